#include "trade/taxsysitem.h"

#include "core/dbfserver.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/byname.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "trade/taxline.h"

using rt::Value;
using trade::round2;

Value TAXSYSITEM::INIT(rt::Args a) {
    DBFSERVER* taxes = tables::table_of(a[1]);
    OTAXSYSTEM = a[0];
    if (taxes) {
        if (rt::string_or_empty(taxes->get("TXSEQNO"_sym)) != rt::string_or_empty(a[2])) taxes->seek(a[2], false);
        auto flag = [&](const char* f) { return rt::is_true(taxes->get(rt::Symbol(f))); };
        TXCD = taxes->get("TXSEQNO"_sym);
        DESC = taxes->get("TXDESC"_sym);
        PURCHAC = taxes->get("TXPOSTAC"_sym);
        const bool composition_sale = tables::sys_flag("COMPOSITION"_sym) && rt::string_or_empty(a[3]) == "S";
        NTAXRT = composition_sale ? 0 : tables::num(taxes->get("TXRSTRATE"_sym));
        TAXAC = taxes->get("TXTAXAC"_sym);
        SCRATE = tables::num(taxes->get("TXSCHRG"_sym));
        SCAC = taxes->get("TXSCHAC"_sym);
        ABTRT = tables::num(taxes->get("TXABTRATE"_sym));
        ABTF = taxes->get("TXABTFLAG"_sym);
        TXBEFOREDS = flag("TXBEFOREDS");
        TXMRPFLAG = flag("TXMRPFLAG");
        TXLTEFLAG = flag("TXLTEFLAG");
        TXFQTYFLAG = flag("TXFQTYFLAG");
        TXICFQFLAG = flag("TXICFQFLAG");
        TXFQGVFLAG = flag("TXFQGVFLAG");
    }
    INITWITHZERO();
    return Value(this);
}

Value TAXSYSITEM::INITWITHZERO() {
    for (double* m : {&TOTVAL, &DISCVAL, &SCHDISCVAL, &LOTDISCVAL, &ABTVAL, &FTOTVAL, &FDISCVAL, &FSCHDISCVAL, &FABTVAL,
                      &MRPTAXABLE, &FMRPTAXABLE, &TAXVAL, &SCVAL, &PROMOAMT})
        *m = 0;
    return INITCDWITHZERO();
}

Value TAXSYSITEM::INITCDWITHZERO() {
    for (double* m :
         {&CDTOTVAL, &CDDISCVAL, &CDSCHDISCVAL, &CDLOTDISCVAL, &CDABTVAL, &CDFTOTVAL, &CDFDISCVAL, &CDFSCHDISCVAL,
          &CDFABTVAL, &CDMRPTAXABLE, &CDFMRPTAXABLE, &REPLRTNVAL, &REPLRCDVAL, &CDPROMOAMT, &CDTAXVAL, &CDSCVAL})
        *m = 0;
    return Value(true);
}

double TAXSYSITEM::TAXRT() const {
    const bool included = OTAXSYSTEM.is_object() && rt::is_access(*OTAXSYSTEM.object_value(), "RATESINCLTAX"_sym) &&
                          rt::is_true(rt::access(OTAXSYSTEM, "RATESINCLTAX"_sym));
    return included ? 0 : NTAXRT;
}

double TAXSYSITEM::SIPOSTAMT() const {
    return tables::sys_flag("POSTDTLDISC"_sym) ? round2(TOTVAL) : round2(TOTVAL - DISCVAL);
}

double TAXSYSITEM::PIPOSTAMT() const { return round2((TOTVAL - DISCVAL) - (CDTOTVAL - CDDISCVAL)); }

double TAXSYSITEM::WSIPOSTAMT() const {
    if (rt::alltrim(tables::sys_text("WDISCAC"_sym)).empty())
        return round2((TOTVAL - CDTOTVAL) - (DISCVAL - CDDISCVAL));
    return round2(TOTVAL - CDTOTVAL);
}

double TAXSYSITEM::CDPOSTAMT() const { return round2(CDTOTVAL - CDDISCVAL); }

const rt::Class& TAXSYSITEM::static_class() {
    using T = TAXSYSITEM;
    static const rt::Class& c = rt::ClassDef<T>("TAXSYSITEM")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

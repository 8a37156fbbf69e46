/*
 * Keeps one tax type's settings and totals for a tax system, and works out the amounts to post.
 * INIT copies the settings from the tax table and clears the totals, which this code otherwise
 * only reads, so amounts have to be added after it. The CD totals are held apart so that they can
 * be subtracted when posting and cleared on their own.
 */
#include "trade/taxsysitem.h"

#include "core/dbfserver.h"
#include "core/tableof.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "trade/taxline.h"
#include "trade/taxsystem.names.h"

using rt::Value;
using trade::round2;

// Takes the owning system, the tax table, the code and a kind letter. Without a table the settings
// keep their values, but the totals are still cleared.
Value TAXSYSITEM::INIT(rt::Args a) {
    core::TableOf<TAXTYPE>* taxes = tables::table_of(a[1]);
    OTAXSYSTEM = a[0];
    if (taxes) {
        if (rt::string_or_empty(taxes->get(names::TAXTYPE::Fld::TXSEQNO())) != rt::string_or_empty(a[2]))
            taxes->seek(a[2], false);
        auto flag = [&](const rt::Symbol& f) { return rt::is_true(taxes->get(f)); };
        TXCD = taxes->get(names::TAXTYPE::Fld::TXSEQNO());
        DESC = taxes->get(names::TAXTYPE::Fld::TXDESC());
        PURCHAC = taxes->get(names::TAXTYPE::Fld::TXPOSTAC());
        // Needs both the composition setting and the letter "S". Only the tax rate becomes 0; the
        // accounts and the surcharge rate still come from the row.
        const bool composition_sale =
            tables::sys_flag(names::SYSCONSTCLASS::Msg::COMPOSITION()) && rt::string_or_empty(a[3]) == "S";
        NTAXRT = composition_sale ? 0 : tables::num(taxes->get(names::TAXTYPE::Fld::TXRSTRATE()));
        TAXAC = taxes->get(names::TAXTYPE::Fld::TXTAXAC());
        SCRATE = tables::num(taxes->get(names::TAXTYPE::Fld::TXSCHRG()));
        SCAC = taxes->get(names::TAXTYPE::Fld::TXSCHAC());
        ABTRT = tables::num(taxes->get(names::TAXTYPE::Fld::TXABTRATE()));
        ABTF = taxes->get(names::TAXTYPE::Fld::TXABTFLAG());
        TXBEFOREDS = flag(names::TAXTYPE::Fld::TXBEFOREDS());
        TXMRPFLAG = flag(names::TAXTYPE::Fld::TXMRPFLAG());
        TXLTEFLAG = flag(names::TAXTYPE::Fld::TXLTEFLAG());
        TXFQTYFLAG = flag(names::TAXTYPE::Fld::TXFQTYFLAG());
        TXICFQFLAG = flag(names::TAXTYPE::Fld::TXICFQFLAG());
        TXFQGVFLAG = flag(names::TAXTYPE::Fld::TXFQGVFLAG());
    }
    INITWITHZERO();
    return Value(this);
}

// Clears the CD totals too, through INITCDWITHZERO, which on its own leaves the main totals
// standing.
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

// Returns 0 when the owning system says its rates include tax; NTAXRT keeps the real rate. The
// system is first asked whether it has that access at all.
double TAXSYSITEM::TAXRT() const {
    const bool included = OTAXSYSTEM.is_object() &&
                          rt::is_access(*OTAXSYSTEM.object_value(), names::TAXSYSTEM::Msg::RATESINCLTAX()) &&
                          rt::is_true(rt::access(OTAXSYSTEM, names::TAXSYSTEM::Msg::RATESINCLTAX()));
    return included ? 0 : NTAXRT;
}

double TAXSYSITEM::SIPOSTAMT() const {
    return tables::sys_flag(names::SYSCONSTCLASS::Msg::POSTDTLDISC()) ? round2(TOTVAL) : round2(TOTVAL - DISCVAL);
}

// Totals 100 less 8, with CD totals 30 less 2, give 92 - 28 = 64, rounded once at the end.
double TAXSYSITEM::PIPOSTAMT() const { return round2((TOTVAL - DISCVAL) - (CDTOTVAL - CDDISCVAL)); }

// With a blank discount account the discount comes off here: 70 - 6 = 64. Otherwise the full 70 is
// returned.
double TAXSYSITEM::WSIPOSTAMT() const {
    if (rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::WDISCAC())).empty())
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

#include "settings/knconst.h"

#include "core/context.h"
#include "platform/runtime/strfuncs.h"
#include "settings/fields.h"
#include "settings/sysconst.h"
#include "util/context.h"
#include "util/files.h"

const rt::Class& KNCONSTCLASS::static_class() {
    static const rt::Class& c = []() -> const rt::Class& {
        settings::SettingsDef<KNCONSTCLASS> d("KNCONSTCLASS");
        d.creatable();
        d.declared();
        return d.build();
    }();
    return c;
}

KNCONSTCLASS::KNCONSTCLASS() {
    PCOMP = "1";
    WITHSTOCK = true;
    FREEBASIS1 = "Q";
    INITFILENAME(rt::Value());
    APPLYCASHDISCON = "N";
    EDITCASHDISCON = true;
    EDITCASHDISC = true;
    EDITFREIGHT = true;
    EDITOCTROI = true;
    EDITCASHCR = true;
    EDITHDRDISC = true;
    EDITCDRTTYPE = true;
    ALLOWCDADJININV = true;
    EDITCDDISC = true;
    CRDRTYPESET = "B/E/P/R/C/D/M/";
    REPLTYPESET = "B/E/P/R/C/D/M/";
    PRETTYPESET = "B/E/N/P/C/D/T/";
}

void KNCONSTCLASS::INIT() {
    SYSCONSTCLASS* sys = settings::sys_const();
    if (!sys)
        throw rt::Error::make(rt::EG_NOVAR, "KNCONSTCLASS:INIT",
                              "The system constants (GOSYSCONST) must be created before the first edition's constants");
    PCOMP = "1";
    WITHSTOCK = true;
    PACKINGOCTROI = false;
    FREEBASIS1 = "Q";
    // A schedule number below zero cannot be a schedule: it is taken as none (0).
    REPSCISNO = sys->SCH_CUST > 0 ? static_cast<uint32_t>(sys->SCH_CUST) : 0;
    CUARRAY = rt::Array();
    CURNGARRAY = rt::Array();
    REPSSCISNO = sys->SUPSCISNO > 0 ? static_cast<uint32_t>(sys->SUPSCISNO) : 0;
    SUARRAY = rt::Array();
    SURNGARRAY = rt::Array();
    INITFILENAME(rt::Value(""));
    if (CNFFLAG) sys->PURPRMPT = "Stock Transfer From HO";
}

void KNCONSTCLASS::INITFILENAME(const rt::Value& prefix) {
    std::string p = prefix.is_string() ? std::string(prefix.string_value()) : std::string();
    if (p == "1") p.clear();
    CONSTDBF = p + "WUCONST.DBF";
    CINVPLNFMT = p + "CINWPLN.DBF";
    CINVPPRFMT = p + "CINWPPR.DBF";
    SINVPLNFMT = p + "SINWPLN.DBF";
    SINVPPRFMT = p + "SINWPPR.DBF";
    PKPLNFMT = p + "PKWPLN.DBF";
    PKPPRFMT = p + "PKWPPR.DBF";
    TOPLNFMT = p + "TOWPLN.DBF";
    TOPPRFMT = p + "TOWPPR.DBF";
    TINVPLNFMT = p + "TINWPLN.DBF";
    TINVPPRFMT = p + "TINWPPR.DBF";
    CNPLNFMT = p + "CNWPLN.DBF";
    CNPPRFMT = p + "CNWPPR.DBF";
    PRPLNFMT = p + "PRWPLN.DBF";
    PRPPRFMT = p + "PRWPPR.DBF";
    CHQPLNFMT = p + "CHQWPLN.DBF";
    CHQPPRFMT = p + "CHQWPPR.DBF";
    LOCPLNFMT = p + "LOCWPLN.DBF";
    LOCPPRFMT = p + "LOCWPPR.DBF";
    SORDPLNFMT = p + "SORDPLN.DBF";
    SORDPPRFMT = p + "SORDPPR.DBF";
    FFORDFMT = p + "ORDWPLN.DBF";
    FFSCHFMT = p + "SCHWPLN.DBF";
    PURCFMT = p + "PIWPLN.DBF";
    TINFMT = p + "TIWPLN.DBF";
    RCDPLNFMT = p + "RCDWPLN.DBF";
}

std::string KNCONSTCLASS::FILENAME(const rt::Value& file) const {
    return GETPCODE(rt::Value(PCOMP)) + std::string(file.is_string() ? file.string_value() : std::string_view());
}

std::string KNCONSTCLASS::DEFAULTDIRFILENAME(const rt::Value& file) const {
    return DEFAULTDIR(rt::Value(FILENAME(file)));
}

namespace settings {

KNCONSTCLASS* kn_const() {
    return GOKNCONST.is_object() ? dynamic_cast<KNCONSTCLASS*>(GOKNCONST.object_value()) : nullptr;
}

}  // namespace settings

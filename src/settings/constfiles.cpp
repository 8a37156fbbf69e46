#include "settings/constfiles.h"

#include "core/companyfile.h"
#include "core/companyfiles.h"
#include "core/companypath.h"
#include "platform/os/files.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "settings/edconst.h"
#include "settings/edrows.h"
#include "util/files.h"
#include "util/params.h"

namespace settings {

std::string kn_backup_name(const std::string& pcomp, int32_t working_date) {
    std::string prefix = pcomp != "1" ? pcomp : std::string();
    return prefix + "WU" + rt::right(rt::dtos(working_date), 5) + ".DBF";
}

std::string qx_backup_name(int32_t working_date) { return "WC" + rt::right(rt::dtos(working_date), 6) + ".DBF"; }

}  // namespace settings

namespace settings::ed {

std::vector<rt::Value> kn_const_values() {
    SYSCONSTCLASS& s = sys();
    GLOBALCONSTCLASS& g = glob();
    using rt::Value;
    return {
        Value(s.MULTIPCOMP),
        Value(s.MEDICAL),
        Value(s.STOCKBYBATCH),
        Value(s.DEFAULTBATCH),
        Value(s.USEEXPIRY),
        Value(s.INVREMPROMPT),
        Value(s.BTNAME),
        Value(s.RSTPRMPT),
        Value(s.OTHPRICE),
        Value(s.DRUGLICNO),
        Value(s.EDTPRICE),  // 11
        Value(s.EDTTAXTYPE),
        Value(s.EDTCASHRECD),
        Value(s.ROUNDIT),
        Value(s.DISC_AC),
        Value(s.ROUND_AC),
        Value(s.OTH_AC),
        Value(s.FREIGHT_AC),
        Value(s.SALESINBOX),
        Value(static_cast<double>(static_cast<float>(s.SCRATE))),
        Value(s.STD_TXTYPE),  // 21
        Value(s.SCH_CUST),
        g.STOCKBASIS,
        Value(s.ONLYTPDISC),
        Value(s.INVREMWIDTH),
        Value(s.EDTDISCOUNT),
        Value(s.REPORTSTYLE),
        Value(s.DISCBASIS),
        Value(s.EDTBATCH),
        Value(s.EDTFREEQTY),
        Value(s.EDTREPLQTY),  // 31
        Value(rt::padr(s.MSRRT, 5)),
        Value(s.OCT_AC),
        Value(s.PDCODEWIDTH),
        Value(s.STD_SP),
        Value(s.SUPSCISNO),
        Value(s.DISCWIDTH),
        Value(s.INVEDIT),
        Value(s.REBATEAC),
        Value(s.INTRAC),
        Value(s.MENUITEMS),  // 41
        detail::to_value(s.ROUNDDT),
        Value(rt::strtran(s.PKINVNAME, " Invoice")),
        Value(s.STOCKBYBATCH ? s.STOCKCTRL : std::string("2")),
        Value(s.BRKGRT),
        Value(s.EXPLIMIT),
        Value(s.DISCTYPE),
        Value(s.EDTDISCTYPE),
        Value(s.CARGOWIDTH),
        Value(),  // 50
    };
}

std::vector<rt::Value> qx_const_values() {
    SYSCONSTCLASS& s = sys();
    GLOBALCONSTCLASS& g = glob();
    using rt::Value;
    return {
        Value(s.INVLENGTH),
        Value(s.FIXEDLENGTH),
        Value(s.SUP_SCH),
        Value(s.BHSELECTION),
        Value(s.CONTROLSTOCK),
        Value(s.DISCAC),
        Value(s.OTHADJAC),
        Value(s.STDMSG),
        Value(s.ITEMBYBHNO),
        Value(s.STDDTCD),
        Value(s.ROUNDOFF),  // 11
        detail::to_value(s.RNDEFFDATE),
        Value(s.BILLRT),
        Value(s.ALLOWCANCEL),
        Value(s.REBATEAC),
        Value(s.STARTINVSR),
        Value(),
        Value(s.MARGINRT),
        Value(s.DIRECTPTLIST),
        Value(s.REGNOPROMPT),
        Value(s.USECASHREGNO),  // 21
        Value(s.EXTRAFPROMPT),
        Value(s.EXTRAFWIDTH),
        Value(s.SRTNAC),
        Value(s.ALLOWMODIFY),
        Value(s.SECRETESR),
        Value(s.PIMODIFY),
        Value(s.PICANCEL),
        Value(s.EDITDISC),
        Value(s.EDITADJ),
        Value(s.EDITCASHRCPT),  // 31
        Value(s.PAT_SCH),
        Value(s.HIDDENSR),
        Value(s.RSTPRMPT),
        Value(s.LTPRMPT),
        Value(s.LTABRV),
        Value(s.DTPRMPT),
        Value(s.PTPRMPT),
        Value(s.ITEMBYLOTNO),
        Value(s.FIRSTLOTNO),
        Value(s.INCLUDETPR),  // 41
        g.LASTYEARCOIS,
        Value(s.EDITINVSR),
        Value(s.POSTBILLBYBILL),
        Value(s.USEEXPIRY),
        Value(s.BHPRMPT),
        Value(s.STRIPPRMPT),
        Value(s.TABPRMPT),
        Value(s.EDITLOTDISC),
        Value(s.EDITCASHADDR),  // 50
    };
}

std::string message_file() {
    const core::CompanyFile file =
        core::CompanyFile(core::CompanyFiles::MSG_DBF).prefixed(GETPCODE(rt::Value(rt::alltrim(kn().PCOMP))));
    return DEFAULTDIR(file);
}

std::string read_standard_message(bool with_stock) {
    std::string path = message_file();
    std::string text;
    bool found = false;
    if (os::is_file(path)) {
        if (os::Result<std::string> r = os::read_file(path)) {
            text = std::move(r.value);
            found = true;
        }
    }
    if (with_stock) return found ? rt::padr(text, 80) : rt::space(80);
    return text;
}

bool write_standard_message(const std::string& text) { return os::write_file(message_file(), text).ok(); }

std::vector<rt::Value> read_const_file(const std::string& name, size_t records) {
    std::vector<rt::Value> values(records);
    if (!os::is_file(DEFAULTDIR(rt::Value(name)))) return {};
    std::vector<rt::Value*> vars;
    vars.reserve(records);
    for (rt::Value& v : values) vars.push_back(&v);
    RESTPARAMSREP(rt::Value(name), vars);
    return values;
}

}  // namespace settings::ed

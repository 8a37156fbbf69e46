/*
 * Collects what a voucher print needs and hands it to the report it derives from. EXPOSE_ sets the
 * series, the range and the stored print settings before the window opens, and DRAWWINDOW_ reads
 * the voucher type before the window is drawn. request_rows then describes the input rows, and
 * take_request turns the answers into the report's request under the same field names.
 * UPDATEPARAM_ stores the print settings and passes on to the base class.
 */
#include "accounts/windows/vouchers/voucherprintface.h"

#include "accounts/daybooks/acjbook.names.h"
#include "accounts/vouchers/names.control.h"
#include "accounts/vouchers/voucherprint.names.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/paramrows.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.var.h"
#include "reports/tbwinreport.names.h"
#include "ui/lookups/names.cls.h"
#include "util/context.h"
#include "util/names.msg.h"
#include "util/params.h"

using rt::Value;

namespace voucherprintface_cpp {

// The print settings kept between runs.
constexpr const char* kSaved = "Vouch.REP";

}  // namespace voucherprintface_cpp

using namespace voucherprintface_cpp;

// Each row's field symbol is also the key by which take_request reads the answer, so a field
// changed here has to change there too. The range and the adjustment box start from the object's
// present values; the account and the reference box start empty.
std::vector<core::ParamRow> VOUCHERPRINT::request_rows() {
    using core::ParamKind;
    // The prompt is stored padded, so it is trimmed: "Bill No" gives the caption "Print Bill No".
    const std::string prompt = "Print " + rt::alltrim(MRVPROMPT);
    return {{.row = 1,
             .col = 2,
             .caption = "Enter No. -> From ",
             .caption_width = 12,
             .field = ::names::accounts_vouchers::control::INO(),
             .field_width = 7,
             .value = Value(from_number),
             .spec = DBFSERVER::spec(::names::core::cls::NUMERIC6()),
             .kind = ParamKind::Edit},
            {.row = 1,
             .col = 23,
             .caption = "To ",
             .caption_width = 4,
             .field = ::names::accounts_vouchers::control::LNO(),
             .field_width = 7,
             .value = Value(to_number),
             .spec = DBFSERVER::spec(::names::core::cls::NUMERIC6()),
             .kind = ParamKind::Edit},
            {.row = 2,
             .col = 2,
             .caption = "Print vouchers for ",
             .caption_width = 12,
             .field = names::ACJBOOKREPORT::Msg::MACNAME(),
             .field_width = 20,
             .value = Value(std::string(40, ' ')),
             .spec = DBFSERVER::spec(::names::core::cls::CHARACTER40()),
             .kind = ParamKind::Edit,
             .actual = names::ui_lookups::cls::EACCOUNTNAMESLE()},
            {.row = 3,
             .col = 2,
             .caption = Value(prompt),
             .caption_width = 15,
             .field = names::VOUCHERREPORT::Msg::PRINTRVNO(),
             .field_width = 1,
             .value = Value(false),
             .spec = DBFSERVER::spec(::names::platform_dbf::cls::LOGICFS()),
             .kind = ParamKind::CheckBox},
            {.row = 4,
             .col = 2,
             .caption = "Print Adjustment Detail [F2]",
             .caption_width = 25,
             .field = names::VOUCHERREPORT::Msg::MPRINTADJ(),
             .field_width = 1,
             .value = Value(MPRINTADJ),
             .spec = DBFSERVER::spec(::names::platform_dbf::cls::LOGICFS()),
             .kind = ParamKind::CheckBox}};
}

// The window's rows into the report's request: the account's code is the
// one its name's lookup found.
void VOUCHERPRINT::take_request(const reports::Request& q) {
    // The edit shows the account's name, but the report selects by code, which only the lookup
    // control knows.
    Value lookup = GETCONTROL({Value(names::ACJBOOKREPORT::Msg::MACNAME())});
    const std::string shown = q.text(names::ACJBOOKREPORT::Msg::MACNAME());
    std::string code;
    // With a blank name the lookup isn't asked at all, so a code it may still hold from an earlier
    // choice can't narrow the print. A name without a found code also leaves the code empty.
    if (!shown.empty()) {
        const Value found = lookup.is_object() ? rt::access(lookup, ::names::reports::var::RETURNVALUE()) : Value();
        code = found.is_string() ? rt::string_or_empty(found) : std::string();
    }
    account_name = shown;
    take({.series = MVSR,
          .from = q.number(::names::accounts_vouchers::control::INO()),
          .to = q.number(::names::accounts_vouchers::control::LNO()),
          .account = code,
          .references = q.flag(names::VOUCHERREPORT::Msg::PRINTRVNO()),
          .adjustments = q.flag(names::VOUCHERREPORT::Msg::MPRINTADJ())});
}

Value VOUCHERPRINT::EXPOSE_(rt::Args a) {
    // The series is brought to exactly three places, as the tables store it: "PY" becomes "PY ".
    // Anything but text becomes three blanks.
    MVSR = rt::padr(a[0].is_string() ? rt::string_or_empty(a[0]) : std::string(), 3).substr(0, 3);
    const Value no = a[1];
    // The number may come as a number or as text, so 5 and "000005" both give the range 5 to 5;
    // text without a number gives 0.
    from_number = to_number = no.is_number() ? no.number_value() : std::atof(rt::string_or_empty(no).c_str());
    rt::Value names[] = {Value(names::TBWINREPORT::Msg::FONTFACE()), Value(names::TBWINREPORT::Msg::FONTFAMILY()),
                         Value(names::TBWINREPORT::Msg::FONTSIZE()), Value(names::TBWINREPORT::Msg::LEFTMARGIN()),
                         Value(names::TBWINREPORT::Msg::PGMARGIN())};
    // The stored settings have to be in place before the base class opens the window, which is why
    // this comes before its EXPOSE.
    RESTPARAMSOFCLASSUSER(Value(this), Value(kSaved), rt::Args(names, 5));
    return TBWINREPORT::EXPOSE({Value("Voucher Printing")});
}

Value VOUCHERPRINT::DRAWWINDOW_(rt::Args a) {
    // This comes first because request_rows builds a caption from the type's prompt.
    read_type();
    return TBWINREPORT::DRAWWINDOW(a);
}

Value VOUCHERPRINT::UPDATEPARAM_(rt::Args a) {
    // The values are passed without their names, in the order of the first four names in EXPOSE_;
    // keep the two lists in the same order.
    rt::Value saved[] = {Value(FONTFACE), Value(FONTFAMILY), Value(FONTSIZE), Value(LEFTMARGIN)};
    // Per user where the program keeps users' sets, else in the company's file.
    if (GOMAINWINDOW.is_object() && rt::is_method(*GOMAINWINDOW.object_value(), ::names::util::msg::GETURFILETABLE()))
        SAVEPARAMSUSER(Value(kSaved), rt::Args(saved, 4));
    else
        SAVEPARAMSREP(Value(kSaved), rt::Args(saved, 4));
    return TBWINREPORT::UPDATEPARAM(a);
}

const rt::Class& VOUCHERPRINT::static_class() {
    using R = VOUCHERPRINT;
    static const rt::Class& c =
        rt::ClassDef<R>("VOUCHERPRINT", VOUCHERREPORT::static_class()).creatable().declared().build();
    return c;
}

/*
 * Takes a day book's settings, offers the choices its parameter window needs and hands the result
 * to the report engine. EXPOSE must come first, because the rows shown depend on the book type and
 * link it stores. DRAWWINDOW then fixes whether an account is asked, and POSTINIT and UPDATEPARAM
 * go by that fixed answer. UPDATEPARAM writes the chosen account into the same link a named book
 * brings with it, so take_request passes both kinds on alike.
 */
#include "accounts/windows/daybooks/acjbookprint.h"

#include "accounts/daybooks/acjbook.names.h"
#include "accounts/names.var.h"
#include "core/fieldtypes.h"
#include "core/names.cls.h"
#include "core/paramrows.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "reports/names.var.h"
#include "reports/tbwinreport.names.h"
#include "ui/lookups/names.cls.h"
#include "util/context.h"

using rt::Value;

namespace acjbookprint_cpp {

// A text of spaces counts as blank too, which matters because an unset MACNAME is held as 40
// spaces and not as an empty string.
bool print_blank(const std::string& s) { return rt::alltrim(s).empty(); }

}  // namespace acjbookprint_cpp

using namespace acjbookprint_cpp;

// The answer follows MBKLINK as it is now, so it turns from true to false once UPDATEPARAM has
// stored a chosen account. Code that runs after the window is drawn uses account_row_ instead.
bool BK_PRINTACJ::asks_account() const { return account_book() && print_blank(MBKLINK); }

Value BK_PRINTACJ::EXPOSE(rt::Args a) {
    MBKISNO = rt::string_or_empty(a[0]);
    MBKNAME = rt::padc(rt::alltrim(rt::string_or_empty(a[1])), 30);
    MBKTYPE = rt::string_or_empty(a[2]);
    MBKLINK = rt::string_or_empty(a[3]);
    MBKDRAMT = rt::string_or_empty(a[4]);
    MBKCRAMT = rt::string_or_empty(a[5]);
    LPAGESKIP = rt::is_true(a[6]);
    LASKQUESTION = rt::is_true(a[7]);
    // A series list loses its trailing spaces and then gets one back if its length is odd: "1SA"
    // has three characters and becomes "1SA ", while "JV ,SA ," has eight and stays as it is. An
    // account book's link is left exactly as given.
    if (!account_book()) {
        MBKLINK = rt::rtrim(MBKLINK);
        if (MBKLINK.size() % 2 == 1) MBKLINK += ' ';
    }
    return TBWINREPORT::EXPOSE({Value(MBKNAME), Value(), Value("Day Books (Report)")});
}

Value BK_PRINTACJ::DRAWWINDOW(rt::Args a) {
    LGETDATERANGE = true;
    // Fixed before the base class draws, so that it records the link as the book supplied it,
    // before an account picked in the window can fill it.
    account_row_ = asks_account();
    return TBWINREPORT::DRAWWINDOW(a);
}

// Rows are numbered as they are added, so a skipped one leaves no gap: an account book without an
// account gets rows 1 to 4, one that names its account 1 to 3, and a series book 1 and 2.
std::vector<core::ParamRow> BK_PRINTACJ::request_rows() {
    std::vector<core::ParamRow> rows;
    double row = 1;
    const bool account_row = asks_account();
    if (account_row)
        rows.push_back({.row = row++,
                        .col = 2,
                        .caption = Value("Master A/c Name :"),
                        .caption_width = 12,
                        .field = names::ACJBOOKREPORT::Msg::MACNAME(),
                        .field_width = 30,
                        .value = Value(std::string(30, ' ')),
                        .spec = core::make_field_spec(::names::core::cls::CHARACTER40()),
                        .kind = core::ParamKind::Edit,
                        .actual = names::ui_lookups::cls::EACCOUNTNAMESLE(),
                        .help = Value("Report Parameters, Master A/c")});
    rows.push_back({.row = row++,
                    .col = 2,
                    .caption = Value("Print Separate Entry :"),
                    .caption_width = 12,
                    .field = names::ACJBOOKREPORT::Msg::PRINTSEPARATE(),
                    .field_width = 1,
                    .value = Value(PRINTSEPARATE),
                    .spec = core::make_field_spec(::names::platform_dbf::cls::LOGICFS()),
                    .kind = core::ParamKind::CheckBox,
                    .help = Value("Report Parameters, Print Separate Entry")});
    if (account_book())
        rows.push_back({.row = row++,
                        .col = 2,
                        .caption = Value("Print Code && Station :"),
                        .caption_width = 12,
                        .field = names::ACJBOOKREPORT::Msg::PRINTCODESTATION(),
                        .field_width = 1,
                        .value = Value(PRINTCODESTATION),
                        .spec = core::make_field_spec(::names::platform_dbf::cls::LOGICFS()),
                        .kind = core::ParamKind::CheckBox,
                        .help = Value("Report Parameters, Print Code & Station")});
    // This box starts ticked whatever the member holds, unlike the two above, which start from the
    // current values of their members.
    rows.push_back({.row = row++,
                    .col = 2,
                    .caption = Value("Print Blank Line After Each Entry :"),
                    .caption_width = 20,
                    .field = names::ACJBOOKREPORT::Msg::LPRINTBLANKLINE(),
                    .field_width = 1,
                    .value = Value(true),
                    .spec = core::make_field_spec(::names::platform_dbf::cls::LOGICFS()),
                    .kind = core::ParamKind::CheckBox,
                    .help = Value("Report Parameters, Print Blank Line")});
    return rows;
}

Value BK_PRINTACJ::POSTINIT(rt::Args a) {
    if (account_row_) {
        Value c = GETCONTROL({Value(names::ACJBOOKREPORT::Msg::MACNAME())});
        // The pick list is made only where the program has the account list.
        const Value list = c.is_object() && rt::is_access(*c.object_value(), names::accounts::var::TBTABLESYM())
                               ? rt::access(c, names::accounts::var::TBTABLESYM())
                               : Value();
        // The list's class must be registered and the control must have the method before the
        // message is sent. A missing control or list leaves a nil value here, which is no symbol,
        // so the step is skipped and the base call still runs.
        if (list.is_symbol() && rt::is_class(list.symbol_value()) &&
            rt::is_method(*c.object_value(), names::reports::msg::CREATETABLE()))
            rt::send(c, names::reports::msg::CREATETABLE(), {Value(), Value(), Value(true)});
    }
    return TBWINREPORT::POSTINIT(a);
}

Value BK_PRINTACJ::UPDATEPARAM(rt::Args a) {
    // Tests account_row_ and not asks_account(): after a first OK the link is filled and
    // asks_account() would say false, so a later change of account in the window would be ignored.
    if (account_row_) {
        Value c = GETCONTROL({Value(names::ACJBOOKREPORT::Msg::MACNAME())});
        Value v = GETPARAMVALUE({Value(names::ACJBOOKREPORT::Msg::MACNAME())});
        // An emptied entry also clears the link, so an account accepted by an earlier OK can't
        // stay behind and be printed. Otherwise the control gives two values, the name to show and
        // the code that goes into MBKLINK.
        if (v.is_nil() || print_blank(rt::string_or_text(v))) {
            MACNAME = std::string(40, ' ');
            MBKLINK.clear();
        } else if (c.is_object()) {
            MACNAME = rt::string_or_text(rt::access(c, names::reports::var::DISPLAYVALUE()));
            MBKLINK = rt::string_or_text(rt::access(c, names::reports::var::RETURNVALUE()));
        }
        // Checks the resulting name and not the typed text, so an entry for which the control
        // shows no name is refused as well. Returning false here skips the base class's own
        // update.
        if (print_blank(MACNAME)) {
            util::error_box("Empty Account", GOMAINWINDOW);
            return Value(false);
        }
    }
    return TBWINREPORT::UPDATEPARAM(a);
}

// The book and the window's rows into the report's request; the account
// was read by UPDATEPARAM before, the period is the engine's date range,
// read back after these rows. A series book has no station row.
void BK_PRINTACJ::take_request(const reports::Request& q) {
    // The link carries either the account code or the evened series list. For a series book the
    // station flag passes through from the member, since there is no row to read it from.
    take({.from = DATEFROM,
          .upto = DATEUPTO,
          .code = MBKISNO,
          .name = MBKNAME,
          .type = MBKTYPE,
          .link = MBKLINK,
          .debit_heading = MBKDRAMT,
          .credit_heading = MBKCRAMT,
          .page_skip = LPAGESKIP,
          .account_name = MACNAME,
          .separate = q.flag(names::ACJBOOKREPORT::Msg::PRINTSEPARATE()),
          .code_station = account_book() ? q.flag(names::ACJBOOKREPORT::Msg::PRINTCODESTATION()) : PRINTCODESTATION,
          .blank_line = q.flag(names::ACJBOOKREPORT::Msg::LPRINTBLANKLINE())});
}

const rt::Class& BK_PRINTACJ::static_class() {
    using R = BK_PRINTACJ;
    // Built once, on the first call, and shared afterwards. Asking the parent for its class in the
    // same expression makes sure that one exists first.
    static const rt::Class& c =
        rt::ClassDef<R>("BK_PRINTACJ", ACJBOOKREPORT::static_class()).creatable().declared().build();
    return c;
}

/*
 * Shows the options for printing one multi-column day book and passes the choices on to the
 * report's worker. EXPOSE fills book_ from the caller's arguments and gives it to a fresh worker;
 * request_rows then draws its controls from that worker. Clicks on the form buttons pass through
 * BUTTONCLICK, which keeps the page skip in step with the form. On acceptance UPDATEPARAM has
 * take_request copy the window's values into book_ and hand it to the worker again, before the
 * base class goes on.
 */
#include "accounts/windows/daybooks/multicolumnprint.h"

#include "accounts/daybooks/multicolumn.names.h"
#include "accounts/windows/names.control.h"
#include "core/context.h"
#include "core/fieldtypes.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/paramrows.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/element.names.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "reports/tbwinreport.names.h"

using rt::Value;

Value BK_PRINTCOL::EXPOSE(rt::Args a) {
    book_ = {.from = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::IDATE()),
             .upto = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LDATE()),
             .code = rt::string_or_empty(a[0]),
             .name = rt::string_or_empty(a[1]),
             .type = rt::string_or_empty(a[2]),
             .series = rt::string_or_empty(a[3]),
             .debit_heading = rt::string_or_empty(a[4]),
             .credit_heading = rt::string_or_empty(a[5]),
             .include_others = rt::is_true(a[6]),
             .own_window = rt::is_true(a[7])};
    // A new worker for each book shown: the form Detail, no page skip.
    BK_PRINTCOLLINK_ = Value();
    // The old worker must be dropped before this call, since take_request later falls back on the
    // worker's MBKMODE and would otherwise find the form of the book shown before.
    take(book_);
    BK_PRINTCOLLINK* w = worker();
    if (!w) return Value(false);
    return TBWINREPORT::EXPOSE({Value(w->MBKNAME), Value(), Value("Day Books (Report)")});
}

// The window asks the date range too, below the book's rows.
Value BK_PRINTCOL::DRAWWINDOW(rt::Args a) {
    LGETDATERANGE = true;
    return TBWINREPORT::DRAWWINDOW(a);
}

std::vector<core::ParamRow> BK_PRINTCOL::request_rows() {
    BK_PRINTCOLLINK* w = worker();
    // Without a worker the rows are still built, with Detail chosen and the page skip unticked.
    const int64_t mode = w ? w->MBKMODE : 1;
    std::vector<core::ParamRow> rows;
    const char* status = "Report Parameters, Report Type";
    const struct {
        rt::Symbol field;
        const char* caption;
        int col, width;
    } buttons[] = {{names::accounts_windows::control::MDETAIL(), "Detail", 2, 10},
                   {names::accounts_windows::control::MDSUMMARY(), "Daily Summary", 14, 16},
                   {names::accounts_windows::control::MMSUMMARY(), "Monthly Summary", 32, 18}};
    // The forms are numbered from 1 in the order of the buttons, so a button is on when mode is i
    // + 1: with MBKMODE 2 only i = 1, "Daily Summary", is set. Reordering the buttons changes what
    // a stored mode means.
    for (size_t i = 0; i < 3; ++i)
        rows.push_back({.row = 2,
                        .col = buttons[i].col,
                        .caption = Value(buttons[i].caption),
                        .caption_width = buttons[i].width,
                        .field = buttons[i].field,
                        .field_width = 2,
                        .value = Value(mode == static_cast<int64_t>(i + 1)),
                        .spec = core::make_field_spec(::names::platform_dbf::cls::LOGICFS()),
                        .kind = core::ParamKind::RadioButton,
                        .help = Value(status)});
    rows.push_back({.row = 1,
                    .col = 2,
                    .caption = Value("Print"),
                    .caption_width = 6,
                    .field = names::BK_PRINTCOLLINK::Msg::MBKMODE(),
                    .field_width = 50,
                    .value = Value(mode),
                    .spec = core::make_field_spec(::names::core::cls::NUMERIC1()),
                    .kind = core::ParamKind::RadioGroup,
                    .extra = Value(rt::Array{Value(1), Value(2), Value(3)}),
                    .extra_lines = 1});
    rows.push_back({.row = 3,
                    .col = 2,
                    .caption = Value("Page Skip After Each Date"),
                    .caption_width = 25,
                    .field = names::BK_PRINTCOLLINK::Msg::MPAGEBREAK(),
                    .field_width = 2,
                    .value = Value(w && w->MPAGEBREAK),
                    .spec = core::make_field_spec(::names::platform_dbf::cls::LOGICFS()),
                    .kind = core::ParamKind::CheckBox,
                    .help = Value("Report Parameters, Page Skip on Each Date")});
    return rows;
}

// The window's form and page skip into the report's request with the book
// it was shown for; the period is the engine's date range, read back after
// these rows.
void BK_PRINTCOL::take_request(const reports::Request& q) {
    BK_PRINTCOLLINK* w = worker();
    if (!w) return;
    const double mode = q.number(names::BK_PRINTCOLLINK::Msg::MBKMODE());
    // A value outside 1 to 3, such as 0, keeps the form the worker already has. The range is
    // tested on the double before the cast, so 3.5 is refused too, while 2.5 becomes 2.
    book_.form = mode >= 1 && mode <= 3 ? static_cast<int>(mode) : static_cast<int>(w->MBKMODE);
    book_.page_break = q.flag(names::BK_PRINTCOLLINK::Msg::MPAGEBREAK());
    book_.from = DATEFROM;
    book_.upto = DATEUPTO;
    take(book_);
}

Value BK_PRINTCOL::BUTTONCLICK(rt::Args a) {
    // (event, control, window), as the parameter window hands a click on.
    const Value control = a[1];
    if (control.is_object()) {
        const Value sym = rt::access(control, ::names::gui::Element::Msg::NAMESYM());
        // NAMESYM may come back as a symbol or as text; both become a plain string for the
        // comparisons below.
        const std::string name = sym.is_symbol() ? std::string(sym.symbol_value().name()) : rt::string_or_empty(sym);
        const Value box = GETCONTROL({Value(names::BK_PRINTCOLLINK::Msg::MPAGEBREAK())});
        if (box.is_object()) {
            if (name == "MDETAIL") {
                rt::send(box, gui::msg::ENABLE());
            } else if (name == "MDSUMMARY" || name == "MMSUMMARY") {
                // The tick is cleared as well as disabled because take_request reads the flag
                // whatever the form is. Going back to Detail enables the box but does not bring
                // the tick back.
                rt::assign(box, gui::msg::VALUE(), Value(false));
                rt::send(box, gui::msg::DISABLE());
            }
        }
    }
    return TBWINREPORT::BUTTONCLICK(a);
}

Value BK_PRINTCOL::UPDATEPARAM(rt::Args a) {
    // The choices go into the worker before the base class handles the update.
    if (worker()) take_request(reports::Request(*this));
    return TBWINREPORT::UPDATEPARAM(a);
}

const rt::Class& BK_PRINTCOL::static_class() {
    using R = BK_PRINTCOL;
    // Built once, on the first call; creatable() lets the window be made by its class name.
    static const rt::Class& c =
        rt::ClassDef<R>("BK_PRINTCOL", MULTICOLUMNREPORT::static_class()).creatable().declared().build();
    return c;
}

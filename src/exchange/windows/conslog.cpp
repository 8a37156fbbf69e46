// The consolidation's status log and its window.
#include "exchange/windows/conslog.h"

#include "core/arraydecl.h"
#include "exchange/windows/conslog.names.h"
#include "exchange/windows/names.cls.h"
#include "platform/gui/grid.names.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "ui/controls/names.cls.h"
#include "ui/grid/browser.names.h"
#include "ui/grid/names.cls.h"
#include "ui/windecl.h"

namespace grc = names::ui_grid::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace CONSLOGWIN_decl {
using gui::ControlKind;
// The grid spans the window with 4 units left at each side (4 + 332 = 336 of 340). The button is
// centred: 145 + 50 / 2 = 170, half the width.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMCONSBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {4, 4, 332, 150}, gui::WS_BORDER},
    {101, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Ok", {145, 160, 50, 14}, 0, "Ok"},
};
constexpr ui::WindowDecl kWindow{
    "ConsLogWin", {0, 0, 340, 180}, "Consolidation Status ", {"MS Shell Dlg", 8}, kControls};
}  // namespace CONSLOGWIN_decl

// The log's rows: {name, type, length, decimals}.
namespace CONSSERVER_decl {
// The order and the widths are relied on elsewhere: LoggedStep appends its values in this order,
// pads them to 50, 15 and 15, and addresses ENDTIME as field 3. A change here has to be made there
// too.
constexpr core::ArrayFieldDecl kFields[] = {
    {"DESCRIPTION", "C", 50, 0},
    {"STARTTIME", "C", 15, 0},
    {"ENDTIME", "C", 15, 0},
};
}  // namespace CONSSERVER_decl

// Ignores its arguments: a new log has these three fields and starts with no rows.
Value CONSSERVER::INIT(rt::Args) {
    return gui::BARRAYSERVER::INIT({Value(core::array_structure(CONSSERVER_decl::kFields)), Value(rt::Array())});
}

const rt::Class& CONSSERVER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<CONSSERVER>("CONSSERVER", gui::BARRAYSERVER::static_class()).creatable().declared().build();
    return c;
}

Value CONSLOGWIN::INIT(rt::Args a) {
    begin(CONSLOGWIN_decl::kWindow, a);
    finish(CONSLOGWIN_decl::kWindow, a);
    return Value();
}

// The base class's step runs first and its result is returned at the end. The log is chosen even
// when the window has no grid to show it in.
Value CONSLOGWIN::POSTINIT(rt::Args a) {
    Value r = ui::TBDATAWINDOW::POSTINIT(a);
    // The run hands its log over; a window opened without one shows an
    // empty log of its own.
    OCONSARRSERVER = a[3].is_object() && dynamic_cast<CONSSERVER*>(a[3].object_value())
                         ? a[3]
                         : Value(rt::create(names::exchange_windows::cls::CONSSERVER()));
    const Value grid = ui::control(*this, names::CONSLOGWIN::Ctl::ODCMCONSBROWSER());
    if (grid.is_object()) {
        // The log is the run's: closing the window leaves it open for the
        // run to write on.
        rt::assign(grid, ::names::gui::BBROWSER::Msg::AUTOCLOSE(), Value(false));
        // The columns come from GETBROWSERCOL; the three arguments between them and the log are
        // left empty.
        rt::send(grid, names::ui::TBBROWSER::Msg::USEWITHFS(),
                 {OCONSARRSERVER, Value(), Value(), Value(), GETBROWSERCOL()});
        rt::send(grid, gui::msg::SHOW());
    }
    return r;
}

// Each column is an array of caption, field symbol and width. The description gets 40 although its
// field holds 50 characters.
Value CONSLOGWIN::GETBROWSERCOL() {
    auto column = [](const char* caption, const rt::Symbol& field, int width) {
        return Value(rt::Array{Value(caption), Value(field), Value(width)});
    };
    return Value(rt::Array{column("Description", names::CONSSERVER::Fld::DESCRIPTION(), 40),
                           column("Start Time", names::CONSSERVER::Fld::STARTTIME(), 15),
                           column("End Time ", names::CONSSERVER::Fld::ENDTIME(), 15)});
}

Value CONSLOGWIN::PBOK() {
    // Pressing the button on a window that is already gone does nothing, and the answer is true
    // all the same.
    if (alive()) DESTROY({});
    return Value(true);
}

const rt::Class& CONSLOGWIN::static_class() {
    static const rt::Class& c =
        ui::window_class<CONSLOGWIN>("CONSLOGWIN", ui::TBDATAWINDOW::static_class(), CONSLOGWIN_decl::kWindow)
            .declared()
            .build();
    return c;
}

namespace exchange_windows {

// Logs the start of a step at once, with the end time left blank, so a step still running can be
// told from a finished one. done() fills in the end time later.
LoggedStep::LoggedStep(CONSSERVER& log, const std::string& description) : log_(log) {
    log_.append(rt::Array{Value(rt::padr(description, 50)), Value(rt::padr(rt::time_of_day(), 15)),
                          Value(std::string(15, ' '))});
    // Taken right after the append, while the last record is still this step's own. Steps logged
    // later add rows behind it.
    record_ = log_.last_rec();
    log_.notify(9);
}

void LoggedStep::done() {
    // The log may stand on another row by now, for instance that of a later step, so it goes back
    // to this step's row first. Without that the end time would land on the wrong row.
    log_.go_to(record_);
    log_.set_field(3, Value(rt::padr(rt::time_of_day(), 15)));
    log_.notify(1);
}

}  // namespace exchange_windows

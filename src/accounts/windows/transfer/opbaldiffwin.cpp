/*
 * Lists the accounts whose closing balance last year differs from this year's opening balance, and
 * copies the marked closings over. POSTINIT fetches the differences into ADIFFARRAY, which the
 * grid's array server, mark and PBOK then all work on, so a row's field positions must stay the
 * same throughout. The selection buttons and the double click go through mark, while PBOK turns
 * the rows back into differences for the copy and closes the window. With no rows, POSTINIT
 * destroys the window and sets closed_empty_, which SHOW and the main window's command respect.
 */
#include "accounts/windows/transfer/opbaldiffwin.h"

#include "accounts/transfer/opbaldiff.h"
#include "accounts/windows/transfer/names.cls.h"
#include "accounts/windows/transfer/opbaldiffwin.names.h"
#include "core/arraydecl.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/serverhelp.h"
#include "core/tabletools.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/gui/control.h"
#include "platform/gui/event.h"
#include "platform/gui/grid.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "ui/controls/names.cls.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.cls.h"
#include "util/context.h"
#include "util/ui.h"

namespace grc = names::ui_grid::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace OPBALDIFFWIN_decl {

using gui::ControlKind;

// The six buttons share one row at y 226, declared from right to left. The grid spans y 24 to 220
// (24 + 196), leaving 6 units above the buttons, and the buttons end at 242 in a window 246 high;
// moving one means checking the others.
constexpr ui::ControlDecl kControls[] = {
    {100, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {322, 226, 50, 16}, 0, "E&xit", "Cancel"},
    {101, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Update", {266, 226, 50, 16}, 0, "&Update", "ok"},
    {102,
     "OCCPBDESELECTALL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Deselect All",
     {176, 226, 56, 16},
     0,
     "&Deselect All",
     "Deselect All"},
    {103,
     "OCCPBINVERTALL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Invert All",
     {120, 226, 52, 16},
     0,
     "&Invert All",
     "Invert All"},
    {104,
     "OCCPBSELECTALL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Select &All",
     {64, 226, 52, 16},
     0,
     "Select &All",
     "Select All"},
    {105,
     "OCCPBSELECT",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Select",
     {8, 226, 52, 16},
     0,
     "&Select",
     "Select"},
    {106, "ODCDIFFBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {4, 24, 372, 196}, 0, "DIFFBROWSER"},
    {107,
     "ODCLBLACCURBAL",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Opening Balance Diff./Code is Missing in Following Account",
     {4, 4, 372, 16}},
};
constexpr ui::WindowDecl kWindow{
    "OPBalDiffWin", {0, 0, 380, 246}, "Opening Balance Diffrence", {"MS Shell Dlg", 8}, kControls};

// The differences' array: {name, type, length, decimals, the spelling the
// structure holds}.
constexpr core::ArrayFieldDecl kFields[] = {
    {"SELECTED", "L", 1, 0, "Selected"},
    {"OACISNO", "C", 7, 0},
    {"OACNAME", "C", 40, 0},
    {"OCLBAL", "N", 15, 2},
    {"NOPBAL", "N", 15, 2},
    {"NACISNO", "C", 7, 0},
};
static_assert(core::spelt_as_named(kFields));

}  // namespace OPBALDIFFWIN_decl

namespace opbaldiffwin_cpp {

// Without a main window, or with one that has no STATUSMESSAGE method, the text is silently
// dropped, so callers need no check of their own.
void status(const char* text, int type) {
    if (GOMAINWINDOW.is_object() && rt::is_method(*GOMAINWINDOW.object_value(), gui::msg::STATUSMESSAGE()))
        rt::send(GOMAINWINDOW, gui::msg::STATUSMESSAGE(), {Value(text), Value(type)});
}

}  // namespace opbaldiffwin_cpp

// The fonts are set between begin and finish because the controls are looked up by name and must
// exist by then.
Value OPBALDIFFWIN::INIT(rt::Args a) {
    begin(OPBALDIFFWIN_decl::kWindow, a);
    gui::FontSpec buttons{"Microsoft Sans Serif", 8, 0, true}, heading{"Microsoft Sans Serif", 14, 0, true};
    for (rt::Symbol m : {::names::OPBALDIFFWIN::Ctl::OCCPBEXIT(), ::names::OPBALDIFFWIN::Ctl::OCCPBOK(),
                         ::names::OPBALDIFFWIN::Ctl::OCCPBDESELECTALL(), ::names::OPBALDIFFWIN::Ctl::OCCPBINVERTALL(),
                         ::names::OPBALDIFFWIN::Ctl::OCCPBSELECTALL(), ::names::OPBALDIFFWIN::Ctl::OCCPBSELECT()})
        rt::assign(ui::control(*this, m), gui::msg::FONT(), gui::make_font(buttons));
    rt::assign(ui::control(*this, ::names::OPBALDIFFWIN::Ctl::ODCLBLACCURBAL()), gui::msg::FONT(),
               gui::make_font(heading));
    finish(OPBALDIFFWIN_decl::kWindow, a);
    return Value();
}

Value OPBALDIFFWIN::POSTINIT(rt::Args a) {
    const std::string code =
        rt::string_or_empty(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LASTYEARCOIS()));
    // An empty folder skips the comparison, leaves the rows empty and so closes the window just as
    // if no balance differed.
    const std::string folder = accounts::transfer::company_folder(code);
    rt::Array rows;
    try {
        if (!folder.empty())
            for (const auto& d : accounts::transfer::opening_differences(folder))
                rows.add(Value(rt::Array{Value(d.selected), Value(d.old_code), Value(d.old_name), Value(d.closing),
                                         Value(d.opening), Value(d.new_code)}));
    } catch (const core::UnfitIndex& u) {
        // After the box the rows are empty, so a failed comparison takes the same closing path as
        // an empty one and offers nothing to update.
        core::ui().error_box(GOMAINWINDOW, u.text + ": the differences were not listed.");
        rows = rt::Array();
    }
    if (rows.size() == 0) {
        // The flag is set before the window is destroyed, so a later SHOW can tell. The base
        // DESTROY is named explicitly, which bypasses this class's clearing of the status line.
        closed_empty_ = true;
        ui::TBDATAWINDOW::DESTROY({});
        return Value(false);
    }
    ADIFFARRAY = Value(rows);
    // The server matches fields to row elements by position, so kFields, the rows built above and
    // the indexes in mark and PBOK must keep one order: 1 the mark, 2 the old code, 4 the closing
    // balance.
    Value server(rt::create(names::ui_grid::cls::MRWLBARRAYSERVER(),
                            {Value(core::array_structure(OPBALDIFFWIN_decl::kFields)), ADIFFARRAY}));
    const Value grid = ui::control(*this, ::names::OPBALDIFFWIN::Ctl::ODCDIFFBROWSER());
    const ui::ColumnDecl columns[] = {
        {"", &Fld::SELECTED, 5},        {"Code", &Fld::OACISNO, 10},  {"Name", &Fld::OACNAME, 30},
        {"Clos.Bal", &Fld::OCLBAL, 12}, {"Op.Bal", &Fld::NOPBAL, 12}, {"", &Fld::NACISNO, 0},
    };
    ui::use_columns(grid, server, columns);
    // Only the mark can be changed.
    if (grid.is_object()) {
        rt::assign(grid, ::names::gui::BBROWSER::Msg::EDITABLE(), Value(true));
        // Columns count from 1. The grid as a whole is made editable first, then columns 2 to 6
        // are closed again, which leaves column 1, SELECTED.
        for (int64_t i = 2; i <= 6; ++i) {
            const Value col = rt::send(grid, gui::msg::GETCOLUMN(), {Value(i)});
            if (col.is_object()) rt::assign(col, ::names::gui::BBROWSER::Msg::EDITABLE(), Value(false));
        }
    }
    // Starting on the first record gives the Select button a valid current row before the user has
    // moved in the list.
    rt::send(server, dbf::msg::GOTOP());
    rt::send(grid, gui::msg::REFRESH());
    // Scaled to the screen, the window keeps its list and its buttons where
    // its layout puts them, the buttons at its foot.
    for (gui::Element* e : control_container()->children())
        if (auto* c = dynamic_cast<gui::CONTROL*>(e)) {
            c->owner_alignment = Value(gui::kOwnerAlignProportional);
            c->forget_aligned_place();
        }
    // The alignments have to be in place before the window is scaled, and the base POSTINIT
    // follows once the grid has its data.
    MYWINDOWSIZE(Value(this));
    return ui::TBDATAWINDOW::POSTINIT(a);
}

Value OPBALDIFFWIN::SHOW(rt::Args a) {
    // A window that closed itself in POSTINIT is already destroyed, so it must be neither centred
    // nor shown.
    if (closed_empty_) return Value(false);
    SHOWINCENTER({});
    return ui::TBDATAWINDOW::SHOW(a);
}

Value OPBALDIFFWIN::KEYUP(gui::KEYEVENT* e) {
    Value r = ui::TBDATAWINDOW::KEYDOWN(e);
    // Escape closes the window only with Shift, Ctrl and Alt all up, so combinations with those
    // keys do not. A null event is passed over.
    if (e && e->KEYCODE() == gui::VK_ESCAPE && !gui::model().key_down(gui::VK_SHIFT) &&
        !gui::model().key_down(gui::VK_CONTROL) && !gui::model().key_down(gui::VK_MENU))
        PBEXIT({});
    return r;
}

Value OPBALDIFFWIN::DESTROY(rt::Args a) {
    // The status line is cleared on closing, so the progress texts of PBOK do not outlast the
    // window.
    opbaldiffwin_cpp::status("", 1);
    return ui::TBDATAWINDOW::DESTROY(a);
}

// Rows are changed through array handles that share their contents with ADIFFARRAY, so nothing is
// written back; the refresh at the end makes the grid show the new marks.
void OPBALDIFFWIN::mark(int how) {
    const Value grid = ui::control(*this, ::names::OPBALDIFFWIN::Ctl::ODCDIFFBROWSER());
    rt::Array rows = ADIFFARRAY.array_value();
    if (how == 0) {
        const Value server = grid.is_object() ? rt::access(grid, gui::msg::SERVER()) : Value();
        const Value at = server.is_object() ? rt::access(server, dbf::msg::RECNO()) : Value();
        const long n = at.is_number() ? at.as_long() : 0;
        // The record number serves as a one-based row index. With 5 rows, 5 is accepted, while 6,
        // or the 0 used when there is no server, returns with the marks untouched. Testing n < 1
        // first keeps a negative number from turning huge in the unsigned cast.
        if (rows.size() == 0 || n < 1 || static_cast<size_t>(n) > rows.size()) return;
        rt::Array row = rows.get(static_cast<size_t>(n)).array_value();
        row.at(1) = Value(!rt::is_true(row.get(1)));
    } else {
        for (const Value& r : rows) {
            rt::Array row = r.array_value();
            // Any value other than 0, 1 or 2 inverts: marks of true, false, true become false,
            // true, false.
            row.at(1) = how == 1 ? Value(true) : how == 2 ? Value(false) : Value(!rt::is_true(row.get(1)));
        }
    }
    if (grid.is_object()) rt::send(grid, gui::msg::REFRESH());
}

// mark returns nothing, so the comma expression runs it and then gives the empty Value the handler
// has to return.
Value OPBALDIFFWIN::PBSELECT(rt::Args) { return mark(0), Value(); }
Value OPBALDIFFWIN::PBSELECTALL(rt::Args) { return mark(1), Value(); }
Value OPBALDIFFWIN::PBDESELECTALL(rt::Args) { return mark(2), Value(); }
Value OPBALDIFFWIN::PBINVERTALL(rt::Args) { return mark(3), Value(); }
Value OPBALDIFFWIN::CELLDOUBLECLICK(rt::Args) { return mark(0), Value(); }

// Every row is handed on, marked or not, with its mark, old code and closing balance; the other
// members keep their defaults. A closing balance that is not a number goes over as 0.
Value OPBALDIFFWIN::PBOK(rt::Args) {
    std::vector<accounts::transfer::OpeningDifference> rows;
    for (const Value& r : ADIFFARRAY.array_value()) {
        const rt::Array row = r.array_value();
        accounts::transfer::OpeningDifference d;
        d.selected = rt::is_true(row.get(1));
        d.old_code = rt::string_or_empty(row.get(2));
        d.closing = row.get(4).is_number() ? row.get(4).number_value() : 0.0;
        rows.push_back(d);
    }
    opbaldiffwin_cpp::status("Updating Status Please Wait....", 4);
    opbaldiffwin_cpp::status("Updating Account Data , Please Wait....", 4);
    const int updated = accounts::transfer::copy_closing_balances(rows);
    // The advice to validate balances and import pending bills again appears only when at least
    // one account was updated; the window closes in either case.
    if (updated > 0)
        util::ui().info_box(GOMAINWINDOW, "Warning",
                            "Please Run Balance Validation .\r\nIf You Maintain Bill by Bill OutStanding \r\nPlease "
                            "Re-Import Op. Pending Bills.");
    opbaldiffwin_cpp::status("Completed....", 4);
    return PBEXIT({});
}

Value OPBALDIFFWIN::PBEXIT(rt::Args) { return DESTROY({}); }

const rt::Class& OPBALDIFFWIN::static_class() {
    using W = OPBALDIFFWIN;
    // The static reference has the class built once, on the first call; later calls return the
    // same one.
    static const rt::Class& c =
        ui::window_class<W>("OPBALDIFFWIN", ui::TBDATAWINDOW::static_class(), OPBALDIFFWIN_decl::kWindow)
            .declared()
            .build();
    return c;
}

namespace accounts {

// The method is added to the class itself, so all its objects answer it, and a second call finds
// it and changes nothing. The const_cast is needed because the class arrives as a const reference.
void add_opening_check_command(const rt::Class& main_window) {
    rt::Class& main = const_cast<rt::Class&>(main_window);
    if (main.find_method(names::accounts_windows_transfer::cls::OPBALDIFFWIN())) return;
    main.add_method(names::accounts_windows_transfer::cls::OPBALDIFFWIN(), [](rt::Object& m, rt::Args) {
        rt::Ref<rt::Object> w = rt::try_create(names::accounts_windows_transfer::cls::OPBALDIFFWIN(), {Value(&m)});
        auto* win = dynamic_cast<OPBALDIFFWIN*>(w.get());
        // POSTINIT may have closed the window already, so the flag is asked before SHOW is sent.
        // The command returns true even when nothing was created or shown.
        if (win && !win->closed_empty()) rt::send(*w, gui::msg::SHOW());
        return Value(true);
    });
}

}  // namespace accounts

/*
 * Builds three menus of state VAT forms from constant tables and decides which menu, if any, a
 * command opens. add_vat_form_commands puts four commands on the command class and the main
 * window. A call on the main window makes a command object and passes the call on to it, and the
 * command runs vat_form_gate, which may ask for the tax codes to be put right before it opens a
 * window by its class. The window's INIT goes through menu_init, which lays out the table's
 * controls and sets their fonts. Each menu class draws on the _decl namespace that carries its
 * name.
 */
#include "accounts/windows/tax/vatformmenus.h"

#include "accounts/tax/taxcodes.h"
#include "core/context.h"
#include "names/accounts_windows.h"
#include "names/accounts_windows_tax.h"
#include "names/platform_gui.h"
#include "names/trade.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/object.h"
#include "settings/edconst.h"
#include "tables/kit/settings.h"
#include "trade/windows/vatforms.h"
#include "ui/fonts.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace DIRIVOZIFORCNF_decl {
using gui::ControlKind;
// One column of ten form buttons. A rectangle is x, y, width, height: the buttons are 13 high and
// start 14 apart, so the one at index n has y = 22 + 14 * n, and Bihar DXI at index 9 gets 22 +
// 126 = 148. A button added below it needs Exit at y 164 and the window's height moved down by 14.
// The second field is the member name by which dress finds the control, so it must match the name
// the control is known by in the window.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "OCCVATFORM07",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Rajasthan 07",
     {15, 22, 120, 13},
     gui::BS_FLAT,
     "Rajasthan 07"},
    {101,
     "OCCVATFORM07A",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Rajasthan 07A",
     {15, 36, 120, 13},
     gui::BS_FLAT,
     "Rajasthan 07A"},
    {102,
     "OCCVATFORM082007",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Rajasthan 08(2007)",
     {15, 50, 120, 13},
     gui::BS_FLAT,
     "Rajasthan 08(2007)"},
    {103,
     "OCCVATFORM08",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Rajasthan 08",
     {15, 64, 120, 13},
     gui::BS_FLAT,
     "Rajasthan 08"},
    {104,
     "OCCVATFORM08A",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Rajasthan 08A",
     {15, 78, 120, 13},
     gui::BS_FLAT,
     "Rajasthan 08A"},
    {105,
     "OCCVATFORM09",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Rajasthan 09",
     {15, 92, 120, 13},
     gui::BS_FLAT,
     "Rajasthan 09"},
    {106,
     "OCCVATFORM10",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Rajasthan 10",
     {15, 106, 120, 13},
     gui::BS_FLAT,
     "Rajasthan 10"},
    {107,
     "OCCVATFORM11",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Rajasthan 11",
     {15, 120, 120, 13},
     gui::BS_FLAT,
     "Rajasthan 11"},
    {108,
     "OCCVATFORM12",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Rajasthan 12",
     {15, 134, 120, 13},
     gui::BS_FLAT,
     "Rajasthan 12"},
    {109,
     "OCCVATFORMBIHARDXI",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Bihar DXI",
     {15, 148, 120, 13},
     gui::BS_FLAT,
     "Bihar DXI"},
    {110, "OCCENDWINDOW", "PUSHBUTTON", ControlKind::PushButton, "E&xit", {45, 164, 60, 14}, 0, "Exit"},
    {111, "ODCFIXEDTEXT1", "TBFIXEDTEXT", ControlKind::Text, "Vat Forms", {15, 4, 120, 14}},
};
// VRQ_VAT_MENU pastes the class name and _decl together to reach kWindow and kControls, so the
// namespace and both constants must keep exactly these names. The height of 184 leaves 6 below
// Exit, which ends at 164 + 14 = 178. The width of 150 centres the buttons: 15 + 120 + 15.
constexpr ui::WindowDecl kWindow{
    "DirIvoziForCnf", {0, 0, 150, 184}, "Vat Forms", {"Microsoft Sans Serif", 8}, kControls};
}  // namespace DIRIVOZIFORCNF_decl

namespace DIRIVOZIFORKOV_decl {
using gui::ControlKind;
// The same single column with a wider pitch and two Gujrat forms more. The buttons are 14 high and
// start 16 apart from y = 24, so index 11, Gujrat 201-B, lies at 24 + 176 = 200. Here 08(2007)
// stands before 07A, unlike in the table above, so neither a number nor an index can be carried
// from one menu to another: 101 is 07A there and 08(2007) here.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "OCCVATFORM07",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Rajasthan 07",
     {15, 24, 120, 14},
     gui::BS_FLAT,
     "Rajasthan 07"},
    {101,
     "OCCVATFORM082007",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Rajasthan 08(2007)",
     {15, 40, 120, 14},
     gui::BS_FLAT,
     "Rajasthan 08(2007)"},
    {102,
     "OCCVATFORM07A",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Rajasthan 07A",
     {15, 56, 120, 14},
     gui::BS_FLAT,
     "Rajasthan 07A"},
    {103,
     "OCCVATFORM08",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Rajasthan 08",
     {15, 72, 120, 14},
     gui::BS_FLAT,
     "Rajasthan 08"},
    {104,
     "OCCVATFORM08A",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Rajasthan 08A",
     {15, 88, 120, 14},
     gui::BS_FLAT,
     "Rajasthan 08A"},
    {105,
     "OCCVATFORM09",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Rajasthan 09",
     {15, 104, 120, 14},
     gui::BS_FLAT,
     "Rajasthan 09"},
    {106,
     "OCCVATFORM10",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Rajasthan 10",
     {15, 120, 120, 14},
     gui::BS_FLAT,
     "Rajasthan 10"},
    {107,
     "OCCVATFORM11",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Rajasthan 11",
     {15, 136, 120, 14},
     gui::BS_FLAT,
     "Rajasthan 11"},
    {108,
     "OCCVATFORM12",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Rajasthan 12",
     {15, 152, 120, 14},
     gui::BS_FLAT,
     "Rajasthan 12"},
    {109,
     "OCCVATFORMBIHARDXI",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Bihar DXI",
     {15, 168, 120, 14},
     gui::BS_FLAT,
     "Bihar DXI"},
    {110,
     "OCCVATFORMGUJRAT201A",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Gujrat 201-A",
     {15, 184, 120, 14},
     gui::BS_FLAT,
     "Gujrat 201-A"},
    {111,
     "OCCVATFORMGUJRAT201B",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Gujrat 201-B",
     {15, 200, 120, 14},
     gui::BS_FLAT,
     "Gujrat 201-B"},
    {112, "OCCENDWINDOW", "PUSHBUTTON", ControlKind::PushButton, "E&xit", {45, 222, 60, 16}, 0, "Exit"},
    {113, "ODCFIXEDTEXT1", "TBFIXEDTEXT", ControlKind::Text, "Vat Forms", {15, 4, 120, 14}},
};
// Exit ends at 222 + 16 = 238, which leaves 10 of the height of 248. Another button in the column
// would need Exit and this height moved by 16.
constexpr ui::WindowDecl kWindow{
    "DirIvoziForKov", {0, 0, 150, 248}, "Vat Forms", {"Microsoft Sans Serif", 8}, kControls};
}  // namespace DIRIVOZIFORKOV_decl

namespace DIRIVOZIFORYOM_decl {
using gui::ControlKind;
// A grid of four columns and nine rows. The columns start at x = 6, 100, 194 and 288, that is 88
// of button and 6 of gap, and row r starts at y = 22 + 18 * r, so the ninth is at 166. The place
// comes from the rectangle and not from the order in the table: the first entry, Rajasthan 16,
// sits in the second column's third row, and Haryana Vat-C4 comes after Exit and the heading but
// stands in the fourth column. The first three columns are full; the fourth has its first three
// rows taken.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "OCCVATFORM16",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Rajasthan 16",
     {100, 58, 88, 16},
     gui::BS_FLAT,
     "Rajasthan 16"},
    {101,
     "OCCVATFORM07",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Rajasthan 07",
     {6, 22, 88, 16},
     gui::BS_FLAT,
     "Rajasthan 07"},
    {102,
     "OCCVATFORM07A",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Rajasthan 07A",
     {6, 40, 88, 16},
     gui::BS_FLAT,
     "Rajasthan 07A"},
    {103,
     "OCCVATFORM082007",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Rajasthan 08(2007)",
     {6, 58, 88, 16},
     gui::BS_FLAT,
     "Rajasthan 08(2007)"},
    {104,
     "OCCVATFORM08",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Rajasthan 08",
     {6, 76, 88, 16},
     gui::BS_FLAT,
     "Rajasthan 08"},
    {105,
     "OCCVATFORM08A",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Rajasthan 08A",
     {6, 94, 88, 16},
     gui::BS_FLAT,
     "Rajasthan 08A"},
    {106,
     "OCCVATFORM09",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Rajasthan 09",
     {6, 112, 88, 16},
     gui::BS_FLAT,
     "Rajasthan 09"},
    {107,
     "OCCVATFORM10",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Rajasthan 10",
     {6, 130, 88, 16},
     gui::BS_FLAT,
     "Rajasthan 10"},
    {108,
     "OCCVATFORM10A",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Rajasthan 10-A",
     {6, 148, 88, 16},
     gui::BS_FLAT,
     "Rajasthan 10-A"},
    {109,
     "OCCVATFORM102010",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Rajasthan 10(2010)",
     {6, 166, 88, 16},
     gui::BS_FLAT,
     "Rajasthan 10(2010)"},
    {110,
     "OCCVATFORM11",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Rajasthan 11",
     {100, 22, 88, 16},
     gui::BS_FLAT,
     "Rajasthan 11"},
    {111,
     "OCCVATFORM12",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Rajasthan 12",
     {100, 40, 88, 16},
     gui::BS_FLAT,
     "Rajasthan 12"},
    {112,
     "OCCVATFORM48",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Rajasthan 48",
     {100, 76, 88, 16},
     gui::BS_FLAT,
     "Rajasthan 48"},
    {113,
     "OCCVATFORM50",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Rajasthan 50",
     {100, 94, 88, 16},
     gui::BS_FLAT,
     "Rajasthan 50"},
    {114,
     "OCCVATFORMBIHARDXI",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Bihar DXI",
     {100, 112, 88, 16},
     gui::BS_FLAT,
     "Bihar DXI"},
    {115,
     "OCCVATFORMHARLS2",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Haryana LS2",
     {100, 130, 88, 16},
     gui::BS_FLAT,
     "Haryana LS2"},
    {116,
     "OCCVATFORMHARLS7",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Haryana LS7",
     {100, 148, 88, 16},
     gui::BS_FLAT,
     "Haryana LS7"},
    {117,
     "OCCVATFORMHARLS9",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Haryana LS9",
     {100, 166, 88, 16},
     gui::BS_FLAT,
     "Haryana LS9"},
    {118,
     "OCCVATFORMHARLS10",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Haryana LS10",
     {194, 22, 88, 16},
     gui::BS_FLAT,
     "Haryana LS10"},
    {119,
     "OCCVATFORMLP3",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Haryana LP3",
     {194, 40, 88, 16},
     gui::BS_FLAT,
     "Haryana LP3"},
    {120,
     "OCCVATFORMHARLP5",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Haryana LP5",
     {194, 58, 88, 16},
     gui::BS_FLAT,
     "Haryana LP5"},
    {121,
     "OCCVATFORMLP7",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Haryana LP7",
     {194, 76, 88, 16},
     gui::BS_FLAT,
     "Haryana LP7"},
    {122,
     "OCCVATFORMHARLP8",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Haryana LP8",
     {194, 94, 88, 16},
     gui::BS_FLAT,
     "Haryana LP8"},
    {123,
     "OCCVATFORMHARST38",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Haryana ST38",
     {194, 112, 88, 16},
     gui::BS_FLAT,
     "Haryana ST38"},
    {124,
     "OCCVATFORMUP24",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "UP 24",
     {194, 130, 88, 16},
     gui::BS_FLAT,
     "UP 24"},
    {125,
     "OCCANNEXURESUP24",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "UP 24 Annexures",
     {194, 148, 88, 16},
     gui::BS_FLAT,
     "UP 24 Annexures"},
    {126,
     "OCCEXPERTNFILESWINDOW",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Export eReturn Files",
     {194, 166, 88, 16},
     gui::BS_FLAT,
     "Export eReturn Files"},
    {127,
     "OCCVATFORMGUJRAT201A",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Gujrat 201-A",
     {288, 22, 88, 16},
     gui::BS_FLAT,
     "Gujrat 201-A"},
    {128,
     "OCCVATFORMGUJRAT201B",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Gujrat 201-B",
     {288, 40, 88, 16},
     gui::BS_FLAT,
     "Gujrat 201-B"},
    {129, "OCCENDWINDOW", "PUSHBUTTON", ControlKind::PushButton, "E&xit", {162, 188, 60, 18}, 0, "Exit"},
    {130, "ODCFIXEDTEXT1", "TBFIXEDTEXT", ControlKind::Text, "Vat Forms", {132, 4, 120, 14}},
    {131,
     "OCCVATFORMHARVATC4",
     "TBPUSHBUTTON",
     ControlKind::PushButton,
     "Haryana Vat-C4",
     {288, 58, 88, 16},
     gui::BS_FLAT,
     "Haryana Vat-C4"},
};
// The width of 384 has its middle at 192, on which Exit (162 + 30) and the heading (132 + 60) are
// centred. A fifth column would mean a new width and a new x for both.
constexpr ui::WindowDecl kWindow{
    "DirIvoziForYom", {0, 0, 384, 213}, "Vat Forms", {"Microsoft Sans Serif", 8}, kControls};
}  // namespace DIRIVOZIFORYOM_decl

namespace vatformmenus_cpp {

// The heading in bold, underlined 12-point Arial and the buttons in bold
// 9-point Microsoft Sans Serif; the two UP 24 buttons are made but hidden.
void dress(rt::Object& w, std::span<const ui::ControlDecl> controls) {
    // The heading's font is made apart from the buttons' because it differs in face, size and
    // underline; its first argument is left empty.
    Value heading(rt::create(names::platform_gui::cls::FONT(), {Value(), Value(12), Value("Arial")}));
    if (heading.is_object()) {
        // Bold and underline are set on the font object before it is given to the control below.
        rt::assign(heading, names::platform_gui::FONT::BOLD(), Value(true));
        rt::assign(heading, names::platform_gui::FONT::UNDERLINE(), Value(true));
    }
    // One font object serves all the buttons of the window, so a change made to it later would
    // concern them together.
    const Value buttons = ui::bold_font(9);
    for (const ui::ControlDecl& c : controls) {
        // The control is looked up in the window by the member name from the table, so the
        // controls must exist by now.
        const Value control = ui::control(w, rt::Symbol(c.member));
        // A name the window doesn't know is passed over without a message: a misspelt member shows
        // up only as a button left in the wrong font.
        if (!control.is_object()) continue;
        // The kind alone decides. ODCFIXEDTEXT1 is the one Text entry in each table, so Exit takes
        // the buttons' font like the form buttons.
        rt::assign(control, gui::msg::FONT(), c.kind == gui::ControlKind::Text ? heading : buttons);
        // Copied into a std::string so that the comparisons below look at the text and not at
        // pointers.
        const std::string name = c.member;
        // Both names occur only in the DIRIVOZIFORYOM table. Their places at x 194, y 130 and 148
        // stay empty on the screen, between Haryana ST38 at 112 and Export eReturn Files at 166,
        // since nothing closes the gap.
        if (name == "OCCVATFORMUP24" || name == "OCCANNEXURESUP24") rt::send(control, gui::msg::HIDE());
    }
}

// Escape alone closes a menu.
void close_on_escape(ui::TBDATAWINDOW& w, gui::KEYEVENT* e) {
    gui::Model& m = gui::model();
    // VK_MENU is the Alt key. Windows uses Alt+Esc and Ctrl+Esc itself, so an Escape released with
    // a modifier down must not close the menu. A null event does nothing, and alive() keeps
    // DESTROY from being sent to a window that the key's earlier handling has already ended.
    if (e && e->KEYCODE() == gui::VK_ESCAPE && !m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_CONTROL) &&
        !m.key_down(gui::VK_SHIFT) && w.alive())
        rt::send(Value(&w), gui::msg::DESTROY());
}

// The window of the class owned by the main window, shown; nothing when the
// program has no such class.
void open_window(rt::Symbol cls) {
    // Checked first so that rt::create isn't asked for a class the program lacks; the caller gets
    // no sign that nothing was opened.
    if (!rt::is_class(cls)) return;
    Value w(rt::create(cls, {GOMAINWINDOW}));
    if (w.is_object()) rt::send(w, gui::msg::SHOW());
}

// Shared body of the three INIT methods. A template, so that begin and finish are called on the
// menu's own class.
template <class W>
Value menu_init(W& w, const ui::WindowDecl& decl, std::span<const ui::ControlDecl> controls, rt::Args a) {
    w.begin(decl, a);
    // Has to stand after begin and before finish: dress skips controls it can't find, so run too
    // early it would leave the fonts unset and the two UP 24 buttons showing, without any error.
    dress(w, controls);
    w.finish(decl, a);
    return Value();
}

}  // namespace vatformmenus_cpp

using namespace vatformmenus_cpp;

namespace accounts_windows {

// Returns false when the user declines to update the tax codes; for Yom it hands back whatever
// trade_windows::DIRIVOZIFORYOM returns. Otherwise the result is true, also when open_window found
// no class to open, so true doesn't prove that a window is on the screen.
bool vat_form_gate(VatGate gate) {
    // Yom leaves here, before the tax codes are looked at; the choice of class at the end relies
    // on that.
    if (gate == VatGate::Yom) return trade_windows::DIRIVOZIFORYOM();
    rt::Array rows;
    if (gate == VatGate::Chooser) {
        // The chooser looks at the tax codes only while UPDATETAX is off. The flag is saved before
        // the user is asked, so either answer leaves it on and the next call goes straight to the
        // menu with rows empty. Cnf and Kov have no such flag and look at the codes on every call.
        if (!tables::sys_flag(names::trade::setting::UPDATETAX())) {
            RESKNCONST();
            // The assignment belongs between RESKNCONST and SAVEKNCONST; keep the three in this
            // order, or the new value may miss the save.
            rt::assign(GOSYSCONST, names::trade::setting::UPDATETAX(), Value(true));
            SAVEKNCONST();
            rows = accounts::GETTAXARRAY();
        }
    } else {
        rows = accounts::GETTAXARRAY();
    }
    // Empty rows mean either that GETTAXARRAY found nothing or that the chooser skipped the look.
    // With, say, two rows, No opens nothing and returns false, while Yes opens UPDATETAXCODE and
    // returns true without the menu, which the user must then call for again.
    if (!rows.empty()) {
        if (!util::ui().yes_no_box(GOMAINWINDOW, "Tax Code", "Some Tax Codes not Proper, Update Tax Codes First"))
            return false;
        open_window(names::accounts_windows_tax::cls::UPDATETAXCODE());
        return true;
    }
    // Kov is the fall-through case, so a value added to VatGate would open Kov's menu until it
    // gets a branch of its own.
    open_window(gate == VatGate::Chooser ? names::accounts_windows::upper::DIRIVOZI()
                : gate == VatGate::Cnf   ? names::accounts_windows_tax::cls::DIRIVOZIFORCNF()
                                         : names::accounts_windows_tax::cls::DIRIVOZIFORKOV());
    return true;
}

// Adds methods to both classes although they come in as const references, so the objects passed
// must not themselves be defined const. Calling it again adds nothing, because the names are then
// found.
void add_vat_form_commands(const rt::Class& main_window, const rt::Class& command_class) {
    rt::Class& main = const_cast<rt::Class&>(main_window);
    rt::Class& commands = const_cast<rt::Class&>(command_class);
    const rt::Symbol command_cls(command_class.name());
    // The text serves as the method name on both classes and must be the same on both, since the
    // main window forwards its call under that name.
    const std::pair<const char*, VatGate> gates[] = {{"DIRIVOZI", VatGate::Chooser},
                                                     {"DIRIVOZIFORCNF", VatGate::Cnf},
                                                     {"DIRIVOZIFORKOV", VatGate::Kov},
                                                     {"DIRIVOZIFORYOM", VatGate::Yom}};
    for (const auto& [text, gate] : gates) {
        const rt::Symbol name(text);
        // A plain copy for the lambda, which lives on in the class after this loop and its table
        // are gone.
        const VatGate g = gate;
        // A method of that name that the class already has is left in place and takes precedence
        // over the gate.
        if (!commands.find_method(name))
            commands.add_method(name, [g](rt::Object&, rt::Args) { return Value(vat_form_gate(g)); });
        // Each call makes a new command object. If none can be made, the answer is true and no
        // gate is run.
        if (!main.find_method(name))
            main.add_method(name, [name, command_cls](rt::Object& m, rt::Args) {
                rt::Ref<rt::Object> o = rt::try_create(command_cls);
                if (!o) return Value(true);
                // Set before the send, so that code run by the command can already read the object
                // from CALLCLASS. A main window without that access is passed over, and the local
                // reference holds the object during the call.
                if (rt::is_access(m, names::trade::msg::CALLCLASS()))
                    rt::assign(m, names::trade::msg::CALLCLASS(), Value(o));
                return rt::send(*o, name);
            });
    }
}

}  // namespace accounts_windows

// ---- the menus -------------------------------------------------------------------------------

#define VRQ_VAT_MENU(NAME)                                                                                     \
    Value NAME::INIT(rt::Args a) { return menu_init(*this, NAME##_decl::kWindow, NAME##_decl::kControls, a); } \
    Value NAME::SHOW(rt::Args a) {                                                                             \
        rt::try_send(Value(this), gui::msg::SHOWINCENTER());                                                   \
        return ui::TBDATAWINDOW::SHOW(a);                                                                      \
    }                                                                                                          \
    Value NAME::KEYUP(gui::KEYEVENT* e) {                                                                      \
        rt::Ref<NAME> keep(this);                                                                              \
        Value r = ui::TBDATAWINDOW::KEYUP(e);                                                                  \
        close_on_escape(*this, e);                                                                             \
        return r;                                                                                              \
    }                                                                                                          \
    Value NAME::ENDWINDOW(rt::Args) {                                                                          \
        if (alive()) rt::send(Value(this), gui::msg::DESTROY());                                               \
        return Value(true);                                                                                    \
    }                                                                                                          \
    const rt::Class& NAME::static_class() {                                                                    \
        static const rt::Class& c =                                                                            \
            ui::window_class<NAME>(#NAME, ui::TBDATAWINDOW::static_class(), NAME##_decl::kWindow)              \
                .declared()                                                                                    \
                .build();                                                                                      \
        return c;                                                                                              \
    }

// In each expansion, SHOW centres the window before the base class shows it. KEYUP holds a
// reference to the window first, because the base handler or Escape may destroy it while the
// method is still running, and the base's result is returned even when Escape closes the menu.
// ENDWINDOW answers true whether or not the window was still alive. static_class builds the class
// once, on its first call, under the macro argument's text, which is the name open_window looks
// up.
VRQ_VAT_MENU(DIRIVOZIFORCNF)
VRQ_VAT_MENU(DIRIVOZIFORKOV)
VRQ_VAT_MENU(DIRIVOZIFORYOM)
#undef VRQ_VAT_MENU

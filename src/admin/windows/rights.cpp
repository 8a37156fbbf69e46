/*
 * Edits which menu items a user is barred from, in a frame split into two panes. The upper pane
 * holds the user list and the buttons and reaches the lower one through view(); the lower pane
 * carries the menu itself, where a click toggles an item instead of running it. Show Menu loads
 * the chosen user's rows into ADISABLEITEM, and from then on INVERTITEMS keeps the check marks and
 * those rows in step. The table is written only by OK, which hands barred_ids() to UPDATEMENUID;
 * CHANGEUSER then takes the menu away and forgets the rows, so changes not yet saved are lost with
 * it.
 */
#include "admin/windows/rights.h"

#include "admin/names.cls.h"
#include "admin/urmenu.h"
#include "admin/urmenu.names.h"
#include "admin/users.h"
#include "admin/users.names.h"
#include "admin/windows/names.cls.h"
#include "admin/windows/rights.names.h"
#include "core/opentable.h"
#include "core/serverhelp.h"
#include "platform/dbf/messages.h"
#include "platform/gui/element.names.h"
#include "platform/gui/event.h"
#include "platform/gui/listbox.names.h"
#include "platform/gui/menu.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/shell.names.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.names.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/framework/mainmenu.names.h"
#include "ui/framework/names.cls.h"
#include "ui/framework/names.msg.h"
#include "ui/framework/names.upper.h"
#include "util/context.h"
#include "util/ui.h"

namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace USERACCESSWINDOW_decl {

using gui::ControlKind;
// A drop-down list takes no free text, so the value is either that of an item added in POSTINIT or
// no choice at all.
constexpr uint32_t kList = gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL;

// The legend (109 to 112) and the copy row (113 to 116) occupy the same strip from y = 24 down, so
// only one of them may be visible; HIDECOPYUSER swaps them. The caption of OCCPBSHOWMENU is more
// than text: PBSHOWMENU compares it, ampersand included, to tell what a press means.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMUMNAME", &guic::COMBOBOX, ControlKind::ComboBox, "", {62, 6, 120, 80}, kList, "User Name"},
    {101, "ODCSC_NAME", &uic::TBFIXEDTEXT, ControlKind::Text, "User Name     ", {6, 8, 54, 12}},
    {102, "OCCPBSHOWMENU", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Show &Menu", {190, 5, 60, 14}, 0, "Show Menu"},
    {103, "OCCPBDEFAULT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "De&fault", {254, 5, 50, 14}, 0, "Default"},
    {104,
     "OCCPBDISABLEALL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Disable All",
     {308, 5, 56, 14},
     0,
     "Disable All"},
    {105,
     "OCCPBENABLEALL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Enable All",
     {368, 5, 56, 14},
     0,
     "Enable All"},
    {106, "OCCPBCOPYUSER", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&CopyUser", {428, 5, 50, 14}, 0, "CopyUser"},
    {107, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&OK", {482, 5, 40, 14}, 0, "OK"},
    {108, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {526, 5, 40, 14}, 0, "Exit"},
    {109,
     "ODCTXTINFO",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Click on Menu Items to toggle between Disable/Enable option for the selected user ...",
     {6, 26, 330, 12}},
    {110, "ODCTXTDESC1", &uic::TBFIXEDTEXT, ControlKind::Text, "[ ", {340, 26, 8, 12}},
    {111, "ODCBRASKBMP", &guic::FIXEDBITMAP, ControlKind::Bitmap, "BmpDisableMenu", {350, 24, 14, 14}},
    {112, "ODCTXTDESC2", &uic::TBFIXEDTEXT, ControlKind::Text, "= Disabled Menu Item ]", {366, 26, 100, 12}},
    {113,
     "ODCSC_COPYSTR",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Enter User whose menu settings to be copy",
     {6, 26, 170, 12}},
    {114, "ODCMUMCOPYNAME", &guic::COMBOBOX, ControlKind::ComboBox, "", {180, 24, 120, 80}, kList, "Copy User"},
    {115, "OCCPBCOPYOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Ok", {306, 24, 40, 14}, 0, "Ok"},
    {116, "OCCPBCOPYCANCEL", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Cancel", {350, 24, 40, 14}, 0, "Cancel"},
};
constexpr ui::WindowDecl kWindow{"UserAccessWindow", {0, 0, 580, 44}, "", {"MS Shell Dlg", 8}, kControls};

}  // namespace USERACCESSWINDOW_decl

namespace MENUVIEWWINDOW_decl {

// Declares no controls, as the pane exists to carry a menu.
constexpr ui::WindowDecl kWindow{"MenuViewWindow", {0, 0, 580, 40}, "", {"MS Shell Dlg", 8}, {}};

}  // namespace MENUVIEWWINDOW_decl

namespace {

void send_each(rt::Object& w, std::initializer_list<rt::Symbol> controls, rt::Symbol what) {
    for (rt::Symbol c : controls) rt::send(ui::control(w, c), what);
}

// The controls explaining the marks. The array behind a static initializer_list lives as long as
// the list, so the returned reference stays valid.
const std::initializer_list<rt::Symbol>& legend() {
    static const std::initializer_list<rt::Symbol> l = {
        ::names::USERACCESSWINDOW::Ctl::ODCTXTINFO(), ::names::USERACCESSWINDOW::Ctl::ODCTXTDESC1(),
        ::names::USERACCESSWINDOW::Ctl::ODCBRASKBMP(), ::names::USERACCESSWINDOW::Ctl::ODCTXTDESC2()};
    return l;
}
const std::initializer_list<rt::Symbol>& copy_row() {
    static const std::initializer_list<rt::Symbol> l = {
        ::names::USERACCESSWINDOW::Ctl::ODCSC_COPYSTR(), ::names::USERACCESSWINDOW::Ctl::ODCMUMCOPYNAME(),
        ::names::USERACCESSWINDOW::Ctl::OCCPBCOPYOK(), ::names::USERACCESSWINDOW::Ctl::OCCPBCOPYCANCEL()};
    return l;
}
// The buttons that need a menu on show: disabled in INIT, enabled by PBSHOWMENU and disabled again
// by CHANGEUSER. Exit and Show Menu are left out because they must work without one.
const std::initializer_list<rt::Symbol>& edit_buttons() {
    static const std::initializer_list<rt::Symbol> l = {
        ::names::USERACCESSWINDOW::Ctl::OCCPBDEFAULT(), ::names::USERACCESSWINDOW::Ctl::OCCPBDISABLEALL(),
        ::names::USERACCESSWINDOW::Ctl::OCCPBENABLEALL(), ::names::USERACCESSWINDOW::Ctl::OCCPBCOPYUSER(),
        ::names::USERACCESSWINDOW::Ctl::OCCPBOK()};
    return l;
}

// Answers the user code of the chosen item, not the name displayed; an empty text means that
// nothing is chosen, which the callers refuse.
std::string chosen_code(rt::Object& w, rt::Symbol list) {
    Value v = rt::access(ui::control(w, list), gui::msg::VALUE());
    return v.is_string() ? std::string(v.string_value()) : std::string();
}

// Answers nullptr both for an empty value and for an object that is not a menu, so callers need
// one test only.
gui::MENU* menu_of(const Value& m) { return m.is_object() ? dynamic_cast<gui::MENU*>(m.object_value()) : nullptr; }

// Compares as whole numbers and passes over entries that are not numbers.
bool holds(const rt::Array& ids, int id) {
    for (const Value& v : ids)
        if (v.is_number() && static_cast<int>(v.number_value()) == id) return true;
    return false;
}

}  // namespace

namespace admin {

// Adjusts the window styles of a pane placed in the split. It answers true in every case, also for
// a value that is no object, so the result says nothing about success.
bool SPLITESTYLESET(const Value& window) {
    if (!window.is_object()) return true;
    if (rt::is_method(*window.object_value(), ::names::gui::Element::Msg::SETSTYLE()))
        rt::send(window, ::names::gui::Element::Msg::SETSTYLE(),
                 {Value(static_cast<int64_t>(gui::WS_CHILD)), Value(false)});
    // The style is read back after the first change, so the popup step depends on what the window
    // has now; a window without GETSTYLE gives an empty value and skips it.
    Value style = rt::try_send(window, ::names::gui::Element::Msg::GETSTYLE()).value_or(Value());
    if (style.is_number() && (static_cast<uint32_t>(style.number_value()) & gui::WS_POPUP))
        rt::try_send(window, ::names::gui::Element::Msg::SETSTYLE(),
                     {Value(static_cast<int64_t>(gui::WS_POPUP)), Value(true)});
    return true;
}

}  // namespace admin

// ---- the frame ------------------------------------------------------------------------------

Value USEROPTIONSELECTIONWINDOW::INIT(rt::Args a) {
    // The base gets only the owner; the second argument, the main window, is for POSTINIT, which
    // INIT calls itself. The size must be set before that call, because POSTINIT derives the final
    // height from it.
    gui::SHELLWINDOW::INIT({a[0]});
    set_caption("Menu Access Rights for User");
    set_size({779, 174});
    set_origin({6, 394});
    return POSTINIT({a[0], a[1]});
}

Value USEROPTIONSELECTIONWINDOW::POSTINIT(rt::Args a) {
    Value self(this);
    OMAINWINDOW = a[1];
    Value icon(rt::create(names::platform_gui::cls::ICON(), {Value(5001)}));
    set_icon(icon);
    set_small_icon(icon);
    // Fits the frame to the main window: with a main window 800 wide at (0, 0), and the height of
    // 174 from INIT, the frame becomes 790 by 194 at (5, 25). If the cast fails, the size and
    // origin from INIT stay.
    if (auto* main = dynamic_cast<gui::WINDOW*>(OMAINWINDOW.object_value())) {
        set_size({main->size().width - 10, size().height + 20});
        set_origin({main->origin().x + 5, main->origin().y + 25});
    }
    split = Value(rt::create(names::platform_gui::cls::SPLITWINDOW(), {self}));
    // Both panes are created with the split as owner; view() and PBEXIT rely on this chain, from
    // pane to split to frame.
    Value upper(rt::create(names::ui_framework::upper::USERACCESSWINDOW(), {split}));
    Value lower(rt::create(names::admin_windows::cls::MENUVIEWWINDOW(), {split}));
    // The numbers count from 1 here, while view() finds the lower pane as panes[1].
    rt::send(split, ::names::gui::SPLITWINDOW::Msg::SETPANE(), {upper, Value(1)});
    rt::send(split, ::names::gui::SPLITWINDOW::Msg::SETPANE(), {lower, Value(2)});
    admin::SPLITESTYLESET(upper);
    admin::SPLITESTYLESET(lower);
    rt::send(lower, gui::msg::SHOW());
    rt::send(upper, gui::msg::SHOW());
    rt::send(split, gui::msg::SHOW());
    return Value();
}

Value USEROPTIONSELECTIONWINDOW::QUERYCLOSE(gui::EVENT* e) {
    Value answer = gui::SHELLWINDOW::QUERYCLOSE(e);
    // The main window is enabled again only if the base class agrees to the close; after a refusal
    // the frame stays open and the main window is left as it is.
    if (rt::is_true(answer)) rt::try_send(OMAINWINDOW, gui::msg::ENABLE());
    return answer;
}

const rt::Class& USEROPTIONSELECTIONWINDOW::static_class() {
    using W = USEROPTIONSELECTIONWINDOW;
    static const rt::Class& c = rt::ClassDef<W>("USEROPTIONSELECTIONWINDOW", gui::SHELLWINDOW::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- the upper pane -------------------------------------------------------------------------

Value USERACCESSWINDOW::INIT(rt::Args a) {
    begin(USERACCESSWINDOW_decl::kWindow, a, false);
    Value prompt = ui::bold_font(10, "MS Sans Serif"), small = ui::bold_font(8, "MS Sans Serif");
    for (rt::Symbol t :
         {::names::USERACCESSWINDOW::Ctl::ODCSC_NAME(), ::names::USERACCESSWINDOW::Ctl::ODCSC_COPYSTR()}) {
        Value c = ui::control(*this, t);
        rt::assign(c, gui::msg::FONT(), prompt);
        rt::assign(c, gui::msg::TEXTCOLOR(), gui::make_color(gui::rgb(0, 0, 160)));
    }
    rt::assign(ui::control(*this, ::names::USERACCESSWINDOW::Ctl::ODCTXTINFO()), gui::msg::TEXTCOLOR(),
               gui::make_color(gui::rgb(55, 108, 108)));
    for (rt::Symbol t : {::names::USERACCESSWINDOW::Ctl::ODCTXTDESC1(), ::names::USERACCESSWINDOW::Ctl::ODCTXTDESC2()})
        rt::assign(ui::control(*this, t), gui::msg::TEXTCOLOR(), gui::make_color(gui::rgb(128, 64, 64)));
    for (rt::Symbol t : {::names::USERACCESSWINDOW::Ctl::ODCTXTINFO(), ::names::USERACCESSWINDOW::Ctl::ODCTXTDESC1(),
                         ::names::USERACCESSWINDOW::Ctl::ODCTXTDESC2()})
        rt::assign(ui::control(*this, t), gui::msg::FONT(), small);
    for (rt::Symbol b :
         {::names::USERACCESSWINDOW::Ctl::OCCPBSHOWMENU(), ::names::USERACCESSWINDOW::Ctl::OCCPBDEFAULT(),
          ::names::USERACCESSWINDOW::Ctl::OCCPBDISABLEALL(), ::names::USERACCESSWINDOW::Ctl::OCCPBENABLEALL(),
          ::names::USERACCESSWINDOW::Ctl::OCCPBCOPYUSER(), ::names::USERACCESSWINDOW::Ctl::OCCPBOK(),
          ::names::USERACCESSWINDOW::Ctl::OCCPBEXIT(), ::names::USERACCESSWINDOW::Ctl::OCCPBCOPYOK(),
          ::names::USERACCESSWINDOW::Ctl::OCCPBCOPYCANCEL()})
        rt::assign(ui::control(*this, b), gui::msg::FONT(), small);
    // The starting state, with no user's menu on show: editing is off, and both the legend and the
    // copy row are hidden. CHANGEUSER returns to the same state.
    send_each(*this, edit_buttons(), gui::msg::DISABLE());
    send_each(*this, legend(), gui::msg::HIDE());
    send_each(*this, copy_row(), gui::msg::HIDE());
    finish(USERACCESSWINDOW_decl::kWindow, a);
    return Value();
}

// Opens the menu rights table, which stays open for the later reads and the save, and fills both
// user lists from the user table, which is closed again at once.
Value USERACCESSWINDOW::POSTINIT(rt::Args a) {
    OURMENU = Value(core::create_table(names::admin::cls::URMENU(), {.order = names::URMENUSERVER::Tag::UM_CD()}));
    Value users = admin::open_user_table(names::USERSERVER::Tag::UR_NM());
    for (rt::Symbol list :
         {::names::USERACCESSWINDOW::Ctl::ODCMUMNAME(), ::names::USERACCESSWINDOW::Ctl::ODCMUMCOPYNAME()}) {
        Value c = ui::control(*this, list);
        // Without an open user table both lists stay empty, and Show Menu then answers "Empty User
        // Name".
        if (!rt::is_true(rt::send(users, dbf::msg::USED()))) break;
        // Each list needs its own pass from the top, since the pass before left the table at its
        // end.
        rt::send(users, dbf::msg::GOTOP());
        while (!rt::is_true(rt::send(users, dbf::msg::EOF_()))) {
            Value name = rt::send(users, dbf::msg::FIELDGET(), {Value(::names::USERSERVER::Fld::URNAME())});
            Value code = rt::send(users, dbf::msg::FIELDGET(), {Value(::names::USERSERVER::Fld::URCODE())});
            // The trimmed name is what the user sees, and the code goes along as the item's value,
            // which chosen_code reads back.
            rt::send(c, ::names::gui::LISTBOX::Msg::ADDITEM(),
                     {Value(rt::rtrim(rt::string_or_empty(name))), Value(), code});
            rt::send(users, dbf::msg::SKIP(), {Value(1)});
        }
    }
    if (users.is_object()) rt::send(users, dbf::msg::CLOSE());
    return ui::TBDIALOGWINDOW::POSTINIT(a);
}

Value USERACCESSWINDOW::SHOW(rt::Args a) {
    rt::send(ui::control(*this, ::names::USERACCESSWINDOW::Ctl::ODCMUMNAME()), gui::msg::SETFOCUS());
    return ui::TBDIALOGWINDOW::SHOW(a);
}

// Escape leaves the editor only when pressed alone. With Alt, Ctrl or Shift held it is swallowed
// without effect, so a system key such as Alt+Esc does not close the window.
Value USERACCESSWINDOW::KEYUP(gui::KEYEVENT* e) {
    gui::Model& m = gui::model();
    if (e && e->KEYCODE() == gui::VK_ESCAPE) {
        if (!m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_CONTROL) && !m.key_down(gui::VK_SHIFT)) PBEXIT();
        // Touches no member, because PBEXIT may have destroyed this window.
        return Value(0);
    }
    return gui::DIALOGWINDOW::KEYUP(e);
}

Value USERACCESSWINDOW::QUERYCLOSE(gui::EVENT* e) {
    Value answer = ui::TBDIALOGWINDOW::QUERYCLOSE(e);
    if (OURMENU.is_object()) rt::send(OURMENU, dbf::msg::CLOSE());
    return answer;
}

// Finds the lower pane through the common owner. It answers nullptr when the owner is no split
// window or the pane is not a MENUVIEWWINDOW, so callers test the result before using it.
MENUVIEWWINDOW* USERACCESSWINDOW::view() {
    Value owner = this->owner();
    auto* s = owner.is_object() ? dynamic_cast<gui::SPLITWINDOW*>(owner.object_value()) : nullptr;
    return s && s->panes[1].is_object() ? dynamic_cast<MENUVIEWWINDOW*>(s->panes[1].object_value()) : nullptr;
}

// One button with two roles, told apart by its caption: "Show &Menu" loads the chosen user's menu,
// anything else goes back to choosing a user. If the caption in kControls is changed, the text
// here and in CHANGEUSER must change too, or the first press would take the wrong branch.
bool USERACCESSWINDOW::PBSHOWMENU() {
    const std::string code = chosen_code(*this, ::names::USERACCESSWINDOW::Ctl::ODCMUMNAME());
    if (code.empty()) {
        util::error_box("Empty User Name", Value(this));
        return false;
    }
    Value button = ui::control(*this, ::names::USERACCESSWINDOW::Ctl::OCCPBSHOWMENU());
    if (rt::string_or_empty(rt::access(button, gui::msg::CAPTION())) != "Show &Menu") {
        CHANGEUSER();
        return true;
    }
    // The user list is locked while a menu is on show, because PBOK reads the code from the list
    // again when it saves; a changed choice would store the rights under another user.
    rt::send(ui::control(*this, ::names::USERACCESSWINDOW::Ctl::ODCMUMNAME()), gui::msg::DISABLE());
    send_each(*this, edit_buttons(), gui::msg::ENABLE());
    rt::assign(button, gui::msg::CAPTION(), Value("Change &User"));
    send_each(*this, legend(), gui::msg::SHOW());
    if (MENUVIEWWINDOW* v = view()) {
        // The code and the rows are in place before the menu is created, as its constructor
        // receives the view and can read them from it.
        v->MUSERCODE = Value(code);
        rt::Value ids = rt::send(OURMENU, names::ui_framework::msg::GETMENUID(), {Value(code)});
        // An answer that is not an array counts as no rows, so nothing from the user shown before
        // remains.
        v->ADISABLEITEM = ids.is_array() ? ids.array_value() : rt::Array();
        rt::assign(Value(v), gui::msg::MENU(),
                   Value(rt::create(names::ui_framework::cls::USEROPTIONSELECTIONMENU(), {Value(v)})));
    }
    return true;
}

// Undoes what PBSHOWMENU set up. Called by the same button in its second role and by PBOK after
// saving; it saves nothing itself.
void USERACCESSWINDOW::CHANGEUSER() {
    rt::send(ui::control(*this, ::names::USERACCESSWINDOW::Ctl::ODCMUMNAME()), gui::msg::ENABLE());
    send_each(*this, edit_buttons(), gui::msg::DISABLE());
    Value button = ui::control(*this, ::names::USERACCESSWINDOW::Ctl::OCCPBSHOWMENU());
    rt::assign(button, gui::msg::CAPTION(), Value("Show &Menu"));
    rt::send(button, gui::msg::ENABLE());
    send_each(*this, legend(), gui::msg::HIDE());
    if (MENUVIEWWINDOW* v = view()) {
        // The old menu is fetched first, taken off the window next and destroyed last, so the
        // window never holds a destroyed menu.
        Value old = v->menu();
        rt::assign(Value(v), gui::msg::MENU(), Value());
        if (old.is_object()) rt::try_send(old, gui::msg::DESTROY());
        // Cleared here because set_menu, given an empty value, leaves the lists of the pane as
        // they are.
        v->ADISABLEITEM = rt::Array();
    }
}

void USERACCESSWINDOW::PBDEFAULT() {
    if (MENUVIEWWINDOW* v = view()) v->DEFAULTMENU();
}
void USERACCESSWINDOW::PBDISABLEALL() {
    if (MENUVIEWWINDOW* v = view()) v->DISABLEALL();
}
void USERACCESSWINDOW::PBENABLEALL() {
    if (MENUVIEWWINDOW* v = view()) v->ENABLEALL();
}
void USERACCESSWINDOW::PBCOPYUSER() { HIDECOPYUSER(false); }
void USERACCESSWINDOW::PBCOPYCANCEL() { HIDECOPYUSER(true); }

// Switches between editing (true) and choosing a user to copy from (false). While the copy row is
// open, the six buttons that would change, save or replace the menu are disabled; Exit is not
// among them and keeps working.
void USERACCESSWINDOW::HIDECOPYUSER(bool hide) {
    auto six = {::names::USERACCESSWINDOW::Ctl::OCCPBSHOWMENU(),   ::names::USERACCESSWINDOW::Ctl::OCCPBCOPYUSER(),
                ::names::USERACCESSWINDOW::Ctl::OCCPBDEFAULT(),    ::names::USERACCESSWINDOW::Ctl::OCCPBENABLEALL(),
                ::names::USERACCESSWINDOW::Ctl::OCCPBDISABLEALL(), ::names::USERACCESSWINDOW::Ctl::OCCPBOK()};
    send_each(*this, copy_row(), hide ? gui::msg::HIDE() : gui::msg::SHOW());
    send_each(*this, legend(), hide ? gui::msg::SHOW() : gui::msg::HIDE());
    send_each(*this, six, hide ? gui::msg::ENABLE() : gui::msg::DISABLE());
}

bool USERACCESSWINDOW::PBCOPYOK() {
    const std::string code = chosen_code(*this, ::names::USERACCESSWINDOW::Ctl::ODCMUMCOPYNAME());
    if (code.empty()) {
        util::error_box("Empty User", Value(this));
        return false;
    }
    if (MENUVIEWWINDOW* v = view()) {
        // Reads the rows of the other user, but applies them to the menu on show and so to the
        // user being edited. The change stays in the pane until OK saves it.
        Value ids = rt::send(OURMENU, names::ui_framework::msg::GETMENUID(), {Value(code)});
        v->COPYUSER(ids.is_array() ? ids.array_value() : rt::Array());
    }
    HIDECOPYUSER(true);
    return true;
}

void USERACCESSWINDOW::PBOK() {
    MENUVIEWWINDOW* v = view();
    const std::string code = chosen_code(*this, ::names::USERACCESSWINDOW::Ctl::ODCMUMNAME());
    // Must run before CHANGEUSER, which empties the rows that barred_ids() reads. The full set of
    // barred items is passed, not just those changed since the menu was shown.
    if (v) rt::send(OURMENU, names::URMENUSERVER::Msg::UPDATEMENUID(), {Value(code), Value(v->barred_ids())});
    util::ui().info_box(Value(this), "Menu Access Rights", "Saved for User: " + code);
    CHANGEUSER();
}

void USERACCESSWINDOW::PBEXIT() {
    // Keeps this pane alive to the end of the method, since destroying the frame may release the
    // panes as well.
    rt::Ref<USERACCESSWINDOW> keep(this);
    // The way to the main window leads through the split and the frame, so it is followed before
    // the frame is destroyed.
    Value split = owner();
    Value frame = split.is_object() ? rt::access(split, gui::msg::OWNER()) : Value();
    Value main =
        frame.is_object() ? rt::access(frame, ::names::USEROPTIONSELECTIONWINDOW::Msg::OMAINWINDOW()) : Value();
    if (OURMENU.is_object()) rt::send(OURMENU, dbf::msg::CLOSE());
    if (frame.is_object()) rt::send(frame, gui::msg::DESTROY());
    if (main.is_object()) {
        // Enabled before it is given the focus, because a disabled window cannot take keyboard
        // input.
        rt::send(main, gui::msg::ENABLE());
        rt::try_send(main, gui::msg::SETFOCUS());
        // Gives the main window the menu answered by GETMAINMENU; without one, the menu it has
        // stays.
        Value menu = GETMAINMENU();
        if (menu.is_object()) rt::assign(main, gui::msg::MENU(), menu);
    }
}

const rt::Class& USERACCESSWINDOW::static_class() {
    using W = USERACCESSWINDOW;
    // Wraps a method without arguments or result into the form the class table wants: the
    // arguments are ignored and an empty value is answered.
    auto plain = [](void (W::*m)()) {
        return std::function<Value(W&, rt::Args)>([m](W& w, rt::Args) {
            (w.*m)();
            return Value();
        });
    };
    static const rt::Class& c =
        ui::window_class<W>("USERACCESSWINDOW", ui::TBDIALOGWINDOW::static_class(), USERACCESSWINDOW_decl::kWindow)
            .declared()
            .method("CHANGEUSER", plain(&W::CHANGEUSER))
            .method("PBDEFAULT", plain(&W::PBDEFAULT))
            .method("PBDISABLEALL", plain(&W::PBDISABLEALL))
            .method("PBENABLEALL", plain(&W::PBENABLEALL))
            .method("PBCOPYUSER", plain(&W::PBCOPYUSER))
            .method("PBCOPYCANCEL", plain(&W::PBCOPYCANCEL))
            .method("HIDECOPYUSER", std::function<Value(W&, rt::Args)>([](W& w, rt::Args a) {
                        // Called by name without a logical argument, it hides the copy row; only
                        // an explicit FALSE opens it.
                        w.HIDECOPYUSER(!a[0].is_logical() || a[0].logical_value());
                        return Value();
                    }))
            .method("PBOK", plain(&W::PBOK))
            .method("PBEXIT", plain(&W::PBEXIT))
            .build();
    return c;
}

// ---- the lower pane -------------------------------------------------------------------------

Value MENUVIEWWINDOW::INIT(rt::Args a) {
    begin(MENUVIEWWINDOW_decl::kWindow, a, false);
    finish(MENUVIEWWINDOW_decl::kWindow, a);
    return Value();
}

Value MENUVIEWWINDOW::POSTINIT(rt::Args a) {
    if (auto* owner = a[0].is_object() ? dynamic_cast<gui::WINDOW*>(a[0].object_value()) : nullptr) {
        // Takes the width and origin of the owner but keeps its own height.
        set_size({owner->size().width, size().height});
        set_origin(owner->origin());
    }
    return ui::TBDIALOGWINDOW::POSTINIT(a);
}

// Copies the menu's three lists into the pane before the base class takes the menu over: items
// that keep their normal action, items that are disabled and left out of the bulk changes, and
// items barred by default. An empty value, used to remove the menu, skips all this and goes
// straight to the base.
void MENUVIEWWINDOW::set_menu(const Value& m) {
    if (gui::MENU* menu = menu_of(m)) {
        auto list = [&m](rt::Symbol name) {
            Value v = rt::access(m, name);
            return v.is_array() ? v.array_value() : rt::Array();
        };
        ITEMSFOREVENT = list(names::ui::TBMAINMENU::Msg::GETITEMSFOREVENTFORUSER());
        ANONDISABLEARR = list(names::ui::TBMAINMENU::Msg::DISABLEDMENUITEMSFORUSER());
        for (const Value& id : ANONDISABLEARR) menu->DISABLEITEM({id});
        ASUPERUSER = list(names::ui::TBMAINMENU::Msg::DEFAULTMENUITEMSFORUSER());
    }
    ui::TBDIALOGWINDOW::set_menu(m);
}

Value MENUVIEWWINDOW::MENUCOMMAND(gui::EVENT* e) {
    auto* m = dynamic_cast<gui::MENUCOMMANDEVENT*>(e);
    if (!m) return Value(false);
    // Items listed here run as in any window, and the rest are toggled. Answering true for those
    // marks the command as handled.
    if (holds(ITEMSFOREVENT, m->item_id)) return ui::TBDIALOGWINDOW::MENUCOMMAND(e);
    INVERTITEMS(m->item_id, "DEFAULT");
    return Value(true);
}

// Sets one item's check mark and its row together; a checked item is a barred one. "DISABLE" bars,
// "DEFAULT" flips the present state, and any other text, such as "ENABLE", allows. An id that the
// menu does not have is passed over and leaves the rows untouched.
void MENUVIEWWINDOW::INVERTITEMS(int id, const std::string& mode) {
    gui::MENU* menu = menu_of(this->menu());
    if (!menu || !menu->item(id)) return;
    // Read before CHECKITEM, which sets the mark in every case; read later, "DEFAULT" would always
    // find the item checked and could never bar it.
    const bool was_checked = menu->item(id)->checked;
    menu->CHECKITEM({Value(id)});
    const bool forbid = mode == "DISABLE" || (mode == "DEFAULT" && !was_checked);
    const std::string key = admin::menu_id_text(id);
    // A row is {id text, barred}, counted from 1. The pointer reaches into ADISABLEITEM and is
    // valid only until a row is added, which happens solely in the branch where no row was found.
    rt::Value* row = nullptr;
    for (Value& r : ADISABLEITEM.items())
        if (r.is_array() && rt::string_or_empty(r.array_value().get(1)) == key) row = &r;
    // An allowed item keeps its row with FALSE in it. So for an item without a row, a first click
    // adds {id, TRUE}, a second turns it to FALSE, a third back to TRUE, and the item never gets
    // two rows.
    if (!forbid) {
        menu->UNCHECKITEM({Value(id)});
        if (row) row->array_value().at(2) = Value(false);
    } else if (row) {
        row->array_value().at(2) = Value(true);
    } else {
        ADISABLEITEM.add(Value(rt::Array{Value(key), Value(true)}));
    }
}

namespace {

// Collects the ids into a vector of its own, so the callers can change the menu while they loop.
// Without a menu the vector is empty and the bulk changes do nothing; entries without a numeric id
// are skipped.
std::vector<int> registered_ids(const Value& m) {
    std::vector<int> ids;
    if (gui::MENU* menu = menu_of(m))
        for (const Value& r : menu->registered)
            if (r.is_array() && r.array_value().get(1).is_number())
                ids.push_back(static_cast<int>(r.array_value().get(1).number_value()));
    return ids;
}

}  // namespace

// Sets each registered item outright, whatever its state: those in ASUPERUSER are barred, the
// others allowed.
void MENUVIEWWINDOW::DEFAULTMENU() {
    for (int id : registered_ids(menu())) INVERTITEMS(id, holds(ASUPERUSER, id) ? "DISABLE" : "ENABLE");
}

void MENUVIEWWINDOW::DISABLEALL() {
    // The items that set_menu disabled keep their mark and row, here and in ENABLEALL.
    for (int id : registered_ids(menu()))
        if (!holds(ANONDISABLEARR, id)) INVERTITEMS(id, "DISABLE");
}

void MENUVIEWWINDOW::ENABLEALL() {
    for (int id : registered_ids(menu()))
        if (!holds(ANONDISABLEARR, id)) INVERTITEMS(id, "ENABLE");
}

// Makes the menu match another user's rows: an item with a row is barred and one without is
// allowed, so earlier changes are replaced, not merged. Only the id of a row counts, as the second
// element is not looked at. Empty rows therefore allow everything.
void MENUVIEWWINDOW::COPYUSER(const rt::Array& rows) {
    for (int id : registered_ids(menu())) {
        bool barred = false;
        // The id is held as text in the row, so it is turned into a number to be compared with the
        // menu's id.
        for (const Value& r : rows)
            if (r.is_array() && rt::val(rt::string_or_empty(r.array_value().get(1))).number_value() == id)
                barred = true;
        INVERTITEMS(id, barred ? "DISABLE" : "ENABLE");
    }
}

// Joins the id texts of the rows that still bar, with no separator between them; this is the form
// UPDATEMENUID is given. Rows turned to FALSE are left out, and with none barred the text is
// empty.
std::string MENUVIEWWINDOW::barred_ids() const {
    std::string out;
    for (const Value& r : ADISABLEITEM)
        if (r.is_array() && rt::is_true(r.array_value().get(2))) out += rt::string_or_empty(r.array_value().get(1));
    return out;
}

const rt::Class& MENUVIEWWINDOW::static_class() {
    using W = MENUVIEWWINDOW;
    static const rt::Class& c =
        ui::window_class<W>("MENUVIEWWINDOW", ui::TBDIALOGWINDOW::static_class(), MENUVIEWWINDOW_decl::kWindow)
            .declared()
            .method("INVERTITEMS", std::function<Value(W&, rt::Args)>([](W& w, rt::Args a) {
                        w.INVERTITEMS(static_cast<int>(a[0].number_value()), rt::string_or_empty(a[1]));
                        return Value();
                    }))
            .method("DEFAULTMENU", std::function<Value(W&, rt::Args)>([](W& w, rt::Args) {
                        w.DEFAULTMENU();
                        return Value();
                    }))
            .method("DISABLEALL", std::function<Value(W&, rt::Args)>([](W& w, rt::Args) {
                        w.DISABLEALL();
                        return Value();
                    }))
            .method("ENABLEALL", std::function<Value(W&, rt::Args)>([](W& w, rt::Args) {
                        w.ENABLEALL();
                        return Value();
                    }))
            .method("COPYUSER", std::function<Value(W&, rt::Args)>([](W& w, rt::Args a) {
                        // An argument that is not an array becomes an empty one, which COPYUSER
                        // takes as nothing barred.
                        w.COPYUSER(a[0].is_array() ? a[0].array_value() : rt::Array());
                        return Value();
                    }))
            .build();
    return c;
}

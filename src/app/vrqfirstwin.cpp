/*
 * Lays out the modal package dialog and turns its checked radio button into one letter.
 * choose_package() registers the classes, creates the dialog and sends it SHOW; INIT builds the
 * controls from the table below, and POSTINIT makes the first choice. Both push buttons close
 * through DESTROY, and letter() works out the result from LEXIT and the buttons, once before the
 * window closes and once more when SHOW returns.
 */
#include "app/vrqfirstwin.h"

#include <mutex>

#include "app/names.cls.h"
#include "app/vrqfirstwin.names.h"
#include "mail/windows/register.h"
#include "platform/gui/messages.h"
#include "platform/gui/resource.h"
#include "platform/gui/types.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.names.h"
#include "trade/windows/register.h"
#include "transfer/windows/register.h"
#include "ui/controls/names.cls.h"
#include "ui/register.h"
#include "ui/windecl.h"

namespace uic = names::ui_controls::cls;

namespace app {

namespace VRQFIRSTWIN_decl {

using gui::ControlKind;

// The second entry of each row is the name under which INIT, POSTINIT and letter() look the
// control up, so it must match the Ctl names. Positions and sizes are in dialog units. Select is
// the default button, so Return on a radio button takes that choice.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCMOPTION",
     &uic::TBRADIOBUTTONGROUP,
     ControlKind::GroupBox,
     "Select Package",
     {11, 3, 89, 78},
     gui::WS_GROUP,
     "Select Package",
     "Option"},
    {101,
     "OCCMKESTRUNE",
     &uic::TBRADIOBUTTON,
     ControlKind::RadioButton,
     "KESTRUNE",
     {14, 14, 59, 9},
     0,
     "KESTRUNE",
     "Kestrune"},
    {102, "OCCMBRASK", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "BRASK", {14, 33, 45, 9}, 0, "BRASK", "Brask"},
    {103,
     "OCCMLARKSPINDLE",
     &uic::TBRADIOBUTTON,
     ControlKind::RadioButton,
     "LARKSPINDLE",
     {14, 51, 78, 9},
     0,
     "LARKSPINDLE",
     "Larkspindle"},
    {104, "OCCPBSELECT", &uic::TBPUSHBUTTON, ControlKind::DefPushButton, "Select", {13, 85, 40, 12}, 0, "Select"},
    {105, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Exit", {60, 85, 40, 12}, 0, "Exit"},
};
// INIT passes the same resource name to the base class, so the two must change together. With base
// units of 6 by 13 pixels, 114 by 109 units give about 171 by 177 pixels.
constexpr ui::WindowDecl kWindow{"VRQFirstWin", {10, 9, 114, 109}, "Select Package", {"MS Shell Dlg", 8}, kControls};

}  // namespace VRQFIRSTWIN_decl

namespace {

// A missing control or a value that is not logical counts as unchecked, so letter() falls through
// to "E" instead of failing.
bool checked(const rt::Value& button) {
    if (!button.is_object()) return false;
    rt::Value v = rt::access(button, gui::msg::VALUE());
    return v.is_logical() && v.logical_value();
}

}  // namespace

rt::Value VRQFIRSTWIN::INIT(rt::Args a) {
    PREINIT({a[0], a[1], a[2], a[3]});
    ui::TBDATADIALOG::INIT({a[0], rt::Value("VRQFirstWin"), a[1]});
    // Has to come before the look-ups below, which need the controls in place.
    ui::create_controls(*this, VRQFIRSTWIN_decl::kWindow);

    gui::FontSpec bold_spec;
    bold_spec.face = "Microsoft Sans Serif";
    bold_spec.point_size = 8;
    bold_spec.bold = true;
    rt::Value bold = gui::make_font(bold_spec);
    const rt::Value kestrune = ui::control(*this, names::app::VRQFIRSTWIN::Ctl::OCCMKESTRUNE()),
                    brask = ui::control(*this, names::app::VRQFIRSTWIN::Ctl::OCCMBRASK()),
                    larkspindle = ui::control(*this, names::app::VRQFIRSTWIN::Ctl::OCCMLARKSPINDLE());
    for (const rt::Value* b : {&kestrune, &brask, &larkspindle}) rt::assign(*b, gui::msg::FONT(), bold);
    // Pairs each button with its letter. letter() holds the same pairs in its own tests, so a
    // change here needs one there.
    rt::send(ui::control(*this, names::app::VRQFIRSTWIN::Ctl::ODCMOPTION()), gui::msg::FILLUSING(),
             {rt::Value(rt::Array{rt::Value(rt::Array{kestrune, rt::Value("U")}),
                                  rt::Value(rt::Array{brask, rt::Value("C")}),
                                  rt::Value(rt::Array{larkspindle, rt::Value("R")})})});

    set_caption("Select Package");
    set_hyperlabel(gui::make_hyperlabel(names::app::cls::VRQFIRSTWIN(), "Select Package"));
    // The server is optional: choose_package() creates the dialog without arguments and skips
    // this.
    if (a[2].is_object()) USE({a[2]});
    POSTINIT({a[0], a[1], a[2], a[3]});
    return rt::Value();
}

rt::Value VRQFIRSTWIN::POSTINIT(rt::Args a) {
    // With a button checked from the start, Select without any click answers "U".
    rt::assign(ui::control(*this, names::app::VRQFIRSTWIN::Ctl::OCCMKESTRUNE()), gui::msg::VALUE(), rt::Value(true));
    return ui::TBDATADIALOG::POSTINIT(a);
}

std::string VRQFIRSTWIN::letter() {
    // Tested first because Exit leaves the radio buttons as they are: Larkspindle checked and then
    // Exit must give "E", not "R".
    if (rt::is_true(LEXIT)) return "E";
    if (checked(ui::control(*this, names::app::VRQFIRSTWIN::Ctl::OCCMBRASK()))) return "C";
    if (checked(ui::control(*this, names::app::VRQFIRSTWIN::Ctl::OCCMKESTRUNE()))) return "U";
    if (checked(ui::control(*this, names::app::VRQFIRSTWIN::Ctl::OCCMLARKSPINDLE()))) return "R";
    return "E";
}

rt::Value VRQFIRSTWIN::DESTROY(rt::Args a) {
    // Read before the base class closes the window and its controls with it.
    NOPTION = rt::Value(letter());
    return ui::TBDATADIALOG::DESTROY(a);
}

rt::Value VRQFIRSTWIN::SHOW(rt::Args a) {
    ui::TBDATADIALOG::SHOW(a);
    // Runs after the dialog has closed and replaces what DESTROY stored, so the buttons must still
    // give their values then; otherwise a choice of Brask would come back as "E".
    NOPTION = rt::Value(letter());
    return NOPTION;
}

rt::Value VRQFIRSTWIN::PBSELECT(rt::Args) {
    DESTROY({});
    return rt::Value();
}

rt::Value VRQFIRSTWIN::PBEXIT(rt::Args) {
    // Must be set before DESTROY, which works out the letter from it.
    LEXIT = rt::Value(true);
    DESTROY({});
    return rt::Value();
}

const rt::Class& VRQFIRSTWIN::static_class() {
    using W = VRQFIRSTWIN;
    // Built on the first call and kept; later calls return the same class.
    static const rt::Class& c =
        ui::window_class<W>("VRQFIRSTWIN", ui::TBDATADIALOG::static_class(), VRQFIRSTWIN_decl::kWindow)
            .declared()
            .build();
    return c;
}

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        ui::register_classes();
        trade_windows::register_classes();
        transfer_windows::register_classes();
        mail_windows::register_classes();
        // The package dialog opens before the program's start-up registers
        // the program's own classes (and with the class tables closed).
        VRQFIRSTWIN::static_class();
    });
}

std::string choose_package() {
    register_classes();
    rt::Ref<rt::Object> dlg = rt::create(names::app::cls::VRQFIRSTWIN(), {});
    rt::Value letter = rt::send(*dlg, gui::msg::SHOW(), {rt::Value(static_cast<int>(gui::kShowCentered))});
    // An answer that is not a string is treated like Exit.
    return letter.is_string() ? std::string(letter.string_value()) : std::string("E");
}

}  // namespace app

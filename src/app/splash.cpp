/*
 * Builds and runs a splash dialog that shows the application's name and version among fixed texts,
 * links and a picture. A constant table describes the window and its controls; INIT turns it into
 * live controls, gives them fonts and hides the OK button, so INIT has to come before SHOW. SHOW
 * fills in the version line from an application object and then either starts a timer, whose TIMER
 * handler destroys the window, or shows the button, whose OK handler does the same. A small link
 * class beside it answers OPENLINK with the support text.
 */
#include "app/splash.h"

#include <mutex>

#include "app/infowin.h"
#include "app/names.control.h"
#include "app/splash.names.h"
#include "core/appinfo.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "platform/gui/app.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.names.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "ui/dialogs/progress.names.h"
#include "ui/dialogs/splash.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

namespace guic = names::platform_gui::cls;

using rt::Value;

namespace MAINSPLASH_decl {

using gui::ControlKind;

constexpr uint32_t kCentred = 0x0001;  // centred text

// The member names must match those in the Ctl scope, because INIT looks the controls up by them
// to set fonts and hide the button. Row 100, the picture, has no member name and no class, and
// INIT leaves it to build_layout_controls.
constexpr ui::ControlDecl kControls[] = {
    {100, "", nullptr, ControlKind::Bitmap, "MAINSPLASHBMP", {84, 1, 229, 149}},
    {102, "ODCVERSION", &guic::FIXEDTEXT, ControlKind::Text, "Version", {6, 188, 383, 12}, kCentred, "Version"},
    {103, "ODCEMAIL", &guic::HYPERLINK, ControlKind::Hyperlink, "help@mw.example", {129, 257, 107, 11}, kCentred},
    {104,
     "ODCCOMPANY",
     &guic::HYPERLINK,
     ControlKind::Hyperlink,
     "Merrowind (India) Pvt. Ltd.",
     {6, 203, 383, 12},
     kCentred},
    {105,
     "ODCADDRESS",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "14, Station Road, Shivaji Nagar, Pune 411005",
     {40, 214, 340, 12},
     kCentred},
    {106,
     "ODCCARE",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "Customer Care: 020-25530101, 020-25530102",
     {52, 225, 316, 11},
     kCentred},
    {107, "ODCCARE2", &guic::FIXEDTEXT, ControlKind::Text, "020-25530103, 020-25530104", {132, 236, 226, 12}, kCentred},
    {108, "OCCOK", &guic::PUSHBUTTON, ControlKind::DefPushButton, "&OK", {186, 166, 24, 12}, 0, "&OK"},
    {109, "ODCWEB", &guic::HYPERLINK, ControlKind::Hyperlink, "** www.mw.example", {236, 257, 108, 11}, kCentred},
    {110, "ODCEMAILLABEL", &guic::FIXEDTEXT, ControlKind::Text, "Email :", {94, 257, 34, 12}},
    {111,
     "ODCMARKETING",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "Marketing: 020-25530110, 020-25530111  Fax: 020-25530120",
     {72, 247, 284, 12}},
    {112,
     "ODCAD1",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "For retail and distribution businesses we recommend Larkspindle, our billing and stock program.",
     {4, 273, 388, 18}},
    {113,
     "ODCAD2",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "To know more details: visit company website-------------------------->>>>>",
     {4, 291, 264, 11}},
    {114,
     "ODCAD3",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "To know more details: visit Larkspindle website--------------------->>>>>",
     {4, 302, 264, 11}},
    {115,
     "ODCAD4",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "Open your own online store, joined to Larkspindle, in a few days.",
     {4, 313, 308, 10}},
    {116,
     "ODCAD5",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "Larkspindle runs on Windows and Linux desktops and on tablets.",
     {60, 324, 280, 12}},
    {117, "ODCLINK1", &guic::HYPERLINK, ControlKind::Hyperlink, "www.mw.example", {316, 291, 72, 12}},
    {118, "ODCLINK2", &guic::HYPERLINK, ControlKind::Hyperlink, "lark.example", {324, 313, 64, 12}},
    {119, "ODCLINK3", &guic::HYPERLINK, ControlKind::Hyperlink, "www.lark.example", {308, 302, 80, 12}},
};
// INIT takes the layout and the controls from this one description, and static_class hands the
// same one to the window class.
constexpr ui::WindowDecl kWindow{"MainSplash", {0, 0, 395, 339}, "", {"MS Shell Dlg", 8}, kControls};

Value splash_font(const char* face, int size, bool bold, bool underline) {
    gui::FontSpec f;
    f.face = face;
    f.point_size = size;
    f.bold = bold;
    f.underline = underline;
    return gui::make_font(f);
}

}  // namespace MAINSPLASH_decl

using namespace MAINSPLASH_decl;

// The steps run from the base dialog through the controls to their looks, since fonts and hiding
// need controls that exist. PREINIT and POSTINIT enclose the work and get the same two arguments.
Value MAINSPLASH::INIT(rt::Args a) {
    PREINIT({a[0], a[1]});
    gui::DIALOGWINDOW::INIT({a[0], Value(kWindow.layout), Value(false)});
    ui::create_controls(*this, kWindow);
    build_layout_controls();  // the picture
    // WS_CAPTION already contains the WS_BORDER bit on Windows, so naming both removes the same
    // frame as WS_CAPTION alone.
    set_style(gui::WS_CAPTION | gui::WS_BORDER, false);
    // f2 and f5 are f1 and f3 with an underline, for the links. ODCCOMPANY is a hyperlink too but
    // gets f1, so it shows no underline.
    const Value f1 = splash_font("MS Sans Serif", 10, true, false), f2 = splash_font("MS Sans Serif", 10, true, true),
                f3 = splash_font("MS Sans Serif", 9, true, false),
                f4 = splash_font("Arial Rounded MT Bold", 9, false, false),
                f5 = splash_font("MS Sans Serif", 9, true, true);
    // The rows point at the local font values, so the table is good only within this call. The
    // picture and OCCOK have no row, so no font is set for them here.
    const struct {
        rt::NameConstant member;
        const Value* font;
    } fonts[] = {{&Ctl::ODCVERSION, &f1},   {&Ctl::ODCEMAIL, &f2}, {&Ctl::ODCCOMPANY, &f1}, {&Ctl::ODCADDRESS, &f1},
                 {&Ctl::ODCCARE, &f1},      {&Ctl::ODCCARE2, &f1}, {&Ctl::ODCWEB, &f2},     {&Ctl::ODCEMAILLABEL, &f1},
                 {&Ctl::ODCMARKETING, &f1}, {&Ctl::ODCAD1, &f3},   {&Ctl::ODCAD2, &f3},     {&Ctl::ODCAD3, &f3},
                 {&Ctl::ODCAD4, &f3},       {&Ctl::ODCAD5, &f4},   {&Ctl::ODCLINK1, &f5},   {&Ctl::ODCLINK2, &f5},
                 {&Ctl::ODCLINK3, &f5}};
    for (const auto& f : fonts) {
        Value c = ui::control(*this, f.member());
        // A name that has no control object is passed over instead of being sent a font.
        if (c.is_object()) rt::assign(c, gui::msg::FONT(), *f.font);
    }
    // Hidden at first because a timed splash needs no button; SHOW brings it back in the other
    // case.
    rt::send(ui::control(*this, Ctl::OCCOK()), gui::msg::HIDE());
    set_caption("");
    POSTINIT({a[0], a[1]});
    return Value();
}

Value MAINSPLASH::SHOW(rt::Args a) {
    // Events handled during SHOW can destroy the window, so this reference keeps the object alive
    // until the method returns.
    rt::Ref<MAINSPLASH> keep(this);
    // Anything but a logical true counts as not timed, which leaves the window open until OK is
    // pressed.
    const bool timed = a[1].is_logical() && a[1].logical_value();
    Value app = a[2];
    // Without an application argument, the one kept in GOGLOBALCONST serves. If that is missing
    // too, the caption stays empty and the version line keeps its table text, "Version".
    if (!app.is_object() && GOGLOBALCONST.is_object())
        app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    if (app.is_object()) {
        const std::string name = core::application_name(app);
        set_caption(name);
        rt::assign(ui::control(*this, Ctl::ODCVERSION()), gui::msg::TEXTVALUE(),
                   Value(rt::alltrim(name) + " " + core::release_info_text(app)));
    }
    gui::DIALOGWINDOW::SHOW({a[0]});
    if (timed) {
        // The pump lets the window paint before the one-second sleep holds up the caller. SHOW
        // then returns with the splash still up, and the timer closes it later, when messages are
        // handled again.
        REGISTERTIMER({Value(3), Value(true)});
        gui::pump_events();
        util::ui().sleep_ms(1000);
    } else {
        rt::send(ui::control(*this, Ctl::OCCOK()), gui::msg::SHOW());
    }
    return Value();
}

Value MAINSPLASH::TIMER(rt::Args) {
    DESTROY({});
    return Value(this);
}

Value MAINSPLASH::OK(rt::Args) {
    // SHOWVERSION is still called on this object after DESTROY, so a reference must hold it until
    // then.
    rt::Ref<MAINSPLASH> keep(this);
    DESTROY({});
    SHOWVERSION({});
    return Value();
}

const rt::Class& MAINSPLASH::static_class() {
    using S = MAINSPLASH;
    // Built on the first call; every later call returns the same class object.
    static const rt::Class& c =
        ui::window_class<S>("MAINSPLASH", gui::DIALOGWINDOW::static_class(), kWindow)
            .declared()
            .build();
    return c;
}

// Does not call the base class's OPENLINK, so the support text takes the place of opening an
// address.
Value TBHYPERLINKSUPPORT::OPENLINK(rt::Args) {
    app::SUPPORT(owner());
    return Value(true);
}

const rt::Class& TBHYPERLINKSUPPORT::static_class() {
    static const rt::Class& c = rt::ClassDef<TBHYPERLINKSUPPORT>("TBHYPERLINKSUPPORT", gui::HYPERLINK::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

namespace app {

void register_splash() {
    // Repeated calls, even from several threads, register the picture once.
    static std::once_flag once;
    std::call_once(once, [] {
        ui::register_splash_window();  // the picture resource
    });
}

}  // namespace app

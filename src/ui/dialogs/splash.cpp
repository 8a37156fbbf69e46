/*
 * Builds a small window from a constant layout and shows it briefly with the application's name
 * and release text. INIT creates the controls and styles the text line, SHOW writes the text,
 * starts a timer and blocks, and TIMER ends the window. The layout finds its picture by resource
 * name, so register_splash_window sees to it that the store has one under that name.
 */
#include "ui/dialogs/splash.h"

#include "core/appinfo.h"
#include "core/names.cls.h"
#include "platform/gui/app.h"
#include "platform/gui/control.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/resource.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.names.h"
#include "ui/classdef.h"
#include "ui/dialogs/dlgkit.h"
#include "ui/dialogs/splash.names.h"
#include "ui/grid/browser.names.h"
#include "ui/windecl.h"
#include "util/ui.h"

namespace guic = names::platform_gui::cls;

namespace ui {

namespace SPLASHSCREEN_decl {

using gui::ControlKind;

// Rectangles are left, top, width and height in dialog units: the picture ends at 4 + 60 = 64, the
// text runs from 68 to 88, and 4 units stay free below it in the window's 92.
constexpr ControlDecl kControls[] = {
    {100, "", nullptr, ControlKind::Bitmap, "MAINSPLASHBMP", {4, 4, 152, 60}},
    {101,
     "ODCSPLASHTEXT",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "KESTRUNE APPLICATION",
     {4, 68, 152, 20},
     0,
     "KESTRUNE APPLICATION"},
};
constexpr WindowDecl kWindow{"SplashScreen", {0, 0, 160, 92}, "Kestrune ", {"MS Shell Dlg", 8}, kControls};

}  // namespace SPLASHSCREEN_decl

rt::Value SPLASHSCREEN::INIT(rt::Args a) {
    const WindowDecl& w = SPLASHSCREEN_decl::kWindow;
    PREINIT({a[0], a[1]});
    gui::DIALOGWINDOW::INIT({a[0], rt::Value(w.layout), rt::Value(false)});
    // The controls have to exist before ui::control can look one up, so creation comes ahead of
    // the styling.
    create_controls(*this, w);
    build_layout_controls();  // the picture
    rt::Value text = ui::control(*this, names::ui::SPLASHSCREEN::Ctl::ODCSPLASHTEXT());
    rt::assign(text, gui::msg::FONT(), dlg::font("MS Sans Serif", 10, true));
    rt::assign(text, gui::msg::TEXTCOLOR(), gui::make_color(gui::rgb(64, 0, 64)));
    rt::assign(text, names::ui::TBCOLORCONDITION::Msg::BACKGROUND(),
               rt::Value(rt::create(names::platform_gui::cls::BRUSH(), {gui::make_color(gui::rgb(0, 255, 255))})));
    set_caption(w.caption);
    POSTINIT({a[0], a[1]});
    return rt::Value();
}

rt::Value SPLASHSCREEN::SHOW(rt::Args a) {
    // Holds a reference for the whole call, since pump_events can run handlers that let go of the
    // window.
    rt::Ref<SPLASHSCREEN> keep(this);
    gui::DIALOGWINDOW::SHOW({a[0]});
    rt::Value app = a[1];
    if (!app.is_object()) app = rt::Value(rt::create(names::core::cls::APPLICATIONID(), {rt::Value("C:\\KN")}));
    core::update_version_info(app);
    dlg::set_text(*this, names::ui::SPLASHSCREEN::Ctl::ODCSPLASHTEXT(),
                  core::application_name(app) + "\r\n" + core::release_info_text(app));
    set_exstyle(gui::WS_EX_TOPMOST, true);
    REGISTERTIMER({rt::Value(1), rt::Value(true)});
    // Paints the window now: nothing is drawn during the sleep that follows.
    gui::pump_events();
    util::ui().sleep_ms(1000);
    return rt::Value();
}

rt::Value SPLASHSCREEN::TIMER(rt::Args) {
    DESTROY({});
    return rt::Value();
}

const rt::Class& SPLASHSCREEN::static_class() {
    using S = SPLASHSCREEN;
    static const rt::Class& c =
        window_class<S>("SPLASHSCREEN", gui::DIALOGWINDOW::static_class(), SPLASHSCREEN_decl::kWindow)
            .declared()
            .build();
    return c;
}

void register_splash_window() {
    gui::ResourceStore& store = gui::resources();
    // Adds the picture only when the name is free, so one already in the store is kept.
    if (!store.picture(gui::ResourceId{0, "MAINSPLASHBMP"}))
        store.add(gui::PictureResource{
            gui::ResourceId{0, "MAINSPLASHBMP"}, false, {240, 100}, 8, "the program's emblem on a cyan ground"});
}

}  // namespace ui

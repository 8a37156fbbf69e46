/*
 * Describes a dialog holding a single picture in constant tables and turns them into a runtime
 * class. static_class puts a picture in the resource store and builds the class, INIT makes the
 * window from the tables, and SETBITMAP swaps the picture later.
 */
#include "app/background.h"

#include "app/background.names.h"
#include "platform/gui/control.names.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/resource.h"
#include "platform/gui/winconst.h"
#include "ui/windecl.h"

namespace guic = names::platform_gui::cls;

using rt::Value;

namespace BACKGROUNDWINDOW_decl {

using gui::ControlKind;

// The picture has the window's own rectangle, 308 by 180, so a change of one size needs the other
// changed too.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCBACKGROUNDBITMAP", &guic::FIXEDBITMAP, ControlKind::Bitmap, "#1113", {0, 0, 308, 180}, 0, ""},
};
// A disabled child window gets no mouse or keyboard input, so it cannot take the focus.
constexpr ui::WindowDecl kWindow{"BackGroundWindow",
                                 {0, 0, 308, 180},
                                 "",
                                 {"MS Shell Dlg", 8},
                                 kControls,
                                 nullptr,
                                 gui::WS_CHILD | gui::WS_DISABLED};

}  // namespace BACKGROUNDWINDOW_decl

Value BACKGROUNDWINDOW::INIT(rt::Args a) {
    begin(BACKGROUNDWINDOW_decl::kWindow, a);
    // The picture keeps its place and size in proportion to the window.
    rt::assign(ui::control(*this, names::BACKGROUNDWINDOW::Ctl::ODCBACKGROUNDBITMAP()),
               ::names::gui::CONTROL::Msg::OWNERALIGNMENT(), Value(9));
    finish(BACKGROUNDWINDOW_decl::kWindow, a);
    return Value();
}

Value BACKGROUNDWINDOW::SETBITMAP(rt::Args a) {
    if (a[0].is_object())
        rt::assign(ui::control(*this, names::BACKGROUNDWINDOW::Ctl::ODCBACKGROUNDBITMAP()),
                   ::names::gui::FIXEDBITMAP::Msg::BITMAP(), a[0]);
    return Value();
}

const rt::Class& BACKGROUNDWINDOW::static_class() {
    // The store is asked first, so a picture already held under 1113 is kept.
    gui::ResourceStore& store = gui::resources();
    if (!store.picture(gui::ResourceId{1113, {}}))
        store.add(gui::PictureResource{
            gui::ResourceId{1113, {}}, false, {400, 240}, 24, "the program's emblem on its background"});
    static const rt::Class& c =
        ui::window_class<BACKGROUNDWINDOW>("BACKGROUNDWINDOW", ui::TBDIALOGWINDOW::static_class(),
                                           BACKGROUNDWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}

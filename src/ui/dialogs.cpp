#include "platform/gui/event.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "ui/dialogs.h"

#include <mutex>

namespace ui {

rt::Value TBDATADIALOG::PREINIT(rt::Args) { return gui::DATADIALOG::PREINIT({}); }

rt::Value TBDATADIALOG::POSTINIT(rt::Args a) {
    gui::DATADIALOG::POSTINIT({a[0], a[1]});
    set_style(gui::WS_MAXIMIZEBOX, false);
    arrow_navigation = false;
    return rt::Value();
}

rt::Value TBDATADIALOG::KEYUP(gui::KEYEVENT* e) {
    rt::Value r = gui::DATADIALOG::KEYUP(e);
    if (e && e->KEYCODE() == gui::VK_ESCAPE && alive()) {
        gui::Model& m = gui::model();
        if (!m.key_down(gui::VK_SHIFT) && !m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_CONTROL))
            rt::send(*this, "DESTROY"_sym);
    }
    return r;
}

const rt::Class& TBDATADIALOG::static_class() {
    static const rt::Class& c = rt::ClassDef<TBDATADIALOG>("TBDATADIALOG", gui::DATADIALOG::static_class())
                                    .creatable()
                                    .method("PREINIT", &TBDATADIALOG::PREINIT)
                                    .method("POSTINIT", &TBDATADIALOG::POSTINIT)
                                    .method("KEYUP", std::function<rt::Value(TBDATADIALOG&, rt::Args)>(
                                                         [](TBDATADIALOG& d, rt::Args a) {
                                                             return d.KEYUP(gui::event_arg<gui::KEYEVENT>(a[0]));
                                                         }))
                                    .build();
    return c;
}

const rt::Class& TBRADIOBUTTON::static_class() {
    static const rt::Class& c =
        rt::ClassDef<TBRADIOBUTTON>("TBRADIOBUTTON", gui::RADIOBUTTON::static_class()).creatable().build();
    return c;
}

const rt::Class& TBPUSHBUTTON::static_class() {
    static const rt::Class& c =
        rt::ClassDef<TBPUSHBUTTON>("TBPUSHBUTTON", gui::PUSHBUTTON::static_class()).creatable().build();
    return c;
}

const rt::Class& TBRADIOBUTTONGROUP::static_class() {
    static const rt::Class& c =
        rt::ClassDef<TBRADIOBUTTONGROUP>("TBRADIOBUTTONGROUP", gui::RADIOBUTTONGROUP::static_class()).creatable().build();
    return c;
}

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        gui::register_classes();
        TBDATADIALOG::static_class();
        TBRADIOBUTTON::static_class();
        TBPUSHBUTTON::static_class();
        TBRADIOBUTTONGROUP::static_class();
    });
}

}  // namespace ui

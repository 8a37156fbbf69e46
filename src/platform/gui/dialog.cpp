/*
 * Builds a dialog window from a layout and runs it either in a modal loop or as an ordinary shown
 * window. INIT settles owner, style, rectangle and parent before it attaches the window, and may
 * turn the modal flag off; SHOW later reads that flag and the parent to choose the path. On the
 * modal path ENDDIALOG stores a result and destroys the window, and SHOW returns the stored value
 * once the loop is over.
 */
#include "platform/gui/dialog.h"

#include "platform/gui/control.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/registry.h"
#include "platform/gui/resource.h"
#include "platform/gui/shell.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"

namespace gui {

const DialogTemplate* find_layout(const rt::Value& id, const rt::Object& self) {
    ResourceId r = to_resource_id(id);
    std::string name = r.empty() ? self.class_name().name() : r.text();
    const DialogTemplate* t = resources().dialog(name);
    // Only a name that was passed in throws; a class name without a layout yields null, which INIT
    // answers with a plain 300 by 200 popup.
    if (!t && !r.empty())
        throw rt::Error::make(rt::EG_CREATE, self.class_name().name(), "Dialog layout not found: " + name);
    return t;
}

rt::Value DIALOGWINDOW::INIT(rt::Args a) {
    if (alive()) return rt::Value();
    attach_to_owner(a[0]);
    modal = reg::flag_arg(a[2], true);
    const DialogTemplate* t = find_layout(a[1], *this);
    if (t) {
        use_layout(t);
    } else {
        style_ = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
        rect_ = {0, 0, 300, 200};
    }
    Element* parent = nullptr;
    if (has_style(WS_CHILD)) {
        // A child dialog (a page) lies inside its owner's client area.
        if (WINDOW* o = owner_window()) {
            parent = o->control_container();
            if (t) {
                Rect px = du_to_pixels(t->du, base_units_);
                // Only the position comes from the converted layout rectangle; the size already in
                // rect_ stays.
                rect_ = {px.x, px.y, rect_.width, rect_.height};
            }
            // Overrides the caller's flag, so SHOW on a page returns at once.
            modal = false;
        }
    }
    attach(parent);
    return rt::Value();
}

rt::Value DIALOGWINDOW::SHOW(rt::Args a) {
    if (!alive()) return rt::Value();
    int state = a.has(0) ? static_cast<int>(a[0].as_long("SHOW")) : kShowDefault;
    fit_caption();
    if (!parent_ && (state == kShowCentered || has_style(DS_CENTER))) center();
    if (modal && !parent_) {
        // Keeps the object alive through the loop, since result_ is read after the dialog may have
        // been destroyed.
        rt::Ref<DIALOGWINDOW> keep(this);
        // The modal loop shows the dialog itself, after it has noted the
        // window and the control that had the focus, to give it back.
        show_state_ = kShowNormal;
        model().run_modal(*this);
        return result_;
    }
    show_window(state == kShowCentered ? kShowNormal : state);
    return rt::Value();
}

rt::Value DIALOGWINDOW::ENDDIALOG(rt::Args a) {
    // Set before DESTROY, and also when the window is already gone.
    result_ = a[0];
    if (alive()) DESTROY({});
    return rt::Value();
}

rt::Value DIALOGWINDOW::DESTROY(rt::Args a) { return WINDOW::DESTROY(a); }

rt::Value DIALOGWINDOW::DISPATCH(EVENT* e) { return WINDOW::DISPATCH(e); }

rt::Array DIALOGWINDOW::radio_groups() const {
    rt::Array out;
    for (auto& c : controls_)
        if (dynamic_cast<RADIOBUTTONGROUP*>(c.get())) out.add(rt::Value(c.get()));
    return out;
}

const rt::Class& DIALOGWINDOW::static_class() {
    using D = DIALOGWINDOW;
    static const rt::Class& c =
        rt::ClassDef<D>("DIALOGWINDOW", WINDOW::static_class())
            .creatable()
            .declared()
            .access("RADIOGROUPS", reg::Getter<D>([](D& d) { return rt::Value(d.radio_groups()); }))
            .access("ISMODAL", reg::Getter<D>([](D& d) { return rt::Value(d.modal); }))
            .build();
    return c;
}

}  // namespace gui

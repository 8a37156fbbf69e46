/*
 * Turns constant window declarations into dialog templates and live controls. A layout enters the
 * resources under its name; a window built on it then gets its classed controls created, labelled
 * and stored in members, and the layout's own controls last. The text helpers read those members
 * back through one shared lookup.
 */
#include "ui/windecl.h"

#include <string>

#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/window.h"

namespace ui {

gui::DialogTemplate layout_of(const WindowDecl& w) {
    gui::DialogTemplate t(w.layout, w.place.x, w.place.y, w.place.width, w.place.height);
    t.with_caption(w.caption).with_font(w.font.face, w.font.points);
    if (w.style) t.with_style(w.style);
    for (const ControlDecl& c : w.controls)
        t.control(c.id, c.kind, c.text, c.place.x, c.place.y, c.place.width, c.place.height, c.style);
    return t;
}

void register_layout(const WindowDecl& w) {
    // The first layout entered under a name stays; a later declaration with the same name adds
    // nothing.
    if (!gui::resources().dialog(w.layout)) gui::resources().add(layout_of(w));
}

void create_controls(rt::Object& window, const WindowDecl& w) {
    const rt::Value owner(&window);
    for (const ControlDecl& c : w.controls) {
        if (!c.cls) continue;
        rt::Value control(rt::create(c.cls(), {owner, rt::Value(c.id)}));
        if (c.caption) {
            // The control's name: its member without the prefix ODC or OCC.
            std::string_view member(c.member);
            // OCCPBSAVE gives PBSAVE; a member of three characters or fewer is kept whole, since
            // substr(3) would throw on a shorter one and leave a three-letter one empty.
            rt::Symbol name(member.size() > 3 ? member.substr(3) : member);
            rt::assign(control, gui::msg::HYPERLABEL(),
                       gui::make_hyperlabel(name, c.caption, c.description ? c.description : ""));
        }
        if (*c.member) rt::assign(window, rt::Symbol(c.member), control);
    }
    // The controls of the layout alone (fixed texts without a member), as
    // the layout makes them.
    bool layout_only = false;
    for (const ControlDecl& c : w.controls) layout_only = layout_only || !c.cls;
    // Skipped when every row has a class or the object is no gui::WINDOW.
    if (auto* win = dynamic_cast<gui::WINDOW*>(&window); win && layout_only) win->build_layout_controls();
}

rt::Value control(rt::Object& window, rt::Symbol member) {
    // Asking is_access first turns an unknown member into NIL instead of an access by a name the
    // window lacks.
    return rt::is_access(window, member) ? rt::access(window, member) : rt::Value();
}

std::string control_text(rt::Object& window, rt::Symbol member) {
    const rt::Value c = control(window, member);
    return c.is_object() ? rt::string_or_empty(rt::access(c, gui::msg::TEXTVALUE())) : std::string();
}

std::string control_value_text(rt::Object& window, rt::Symbol member) {
    const rt::Value c = control(window, member);
    return c.is_object() ? rt::string_or_empty(rt::access(c, gui::msg::VALUE())) : std::string();
}

}  // namespace ui

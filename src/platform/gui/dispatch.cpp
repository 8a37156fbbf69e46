#include "platform/gui/dispatch.h"

#include "platform/gui/element.h"
#include "platform/gui/messages.h"
#include "platform/gui/window.h"
#include "platform/runtime/object.h"

namespace gui {

bool run_command(WINDOW& w, rt::Symbol name) {
    if (name.is_null()) return false;
    rt::Ref<WINDOW> keep(&w);
    // The window, then its owners up the chain (windows and any other
    // owner object such as the application object).
    rt::Value target(&w);
    for (int depth = 0; depth < 64 && target.is_object(); ++depth) {
        rt::Object& o = *target.object_value();
        if (rt::is_method(o, name)) {
            rt::send(o, name);
            return true;
        }
        Element* e = dynamic_cast<Element*>(&o);
        if (!e) break;
        target = e->owner();
    }
    if (rt::is_class(name)) {
        rt::Ref<rt::Object> obj = rt::create(name, {rt::Value(&w)});
        if (obj) rt::try_send(*obj, gui::msg::SHOW());
        return true;
    }
    return false;
}

bool send_nomethod_event(rt::Object& target, std::string_view item_name) {
    static const std::string_view head = "NOMETHOD";
    if (item_name.size() < 9) return false;
    for (size_t i = 0; i < 8; ++i) {
        char c = item_name[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        if (c != head[i]) return false;
    }
    if (static_cast<unsigned char>(item_name[8]) != 128) return false;
    std::string_view rest = item_name.substr(9);
    std::string_view method = rest, arg;
    size_t sep = rest.find(static_cast<char>(128));
    if (sep != std::string_view::npos) {
        method = rest.substr(0, sep);
        arg = rest.substr(sep + 1);
    }
    rt::Symbol m(method);
    if (m.is_null() || !rt::is_method(target, m)) return false;
    rt::send(target, m, {rt::Value(arg)});
    return true;
}

}  // namespace gui

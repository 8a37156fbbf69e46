/*
 * Sends TBQUIT to the owner of the main window if that object has the method, otherwise to the
 * main window itself; when neither has it, the call does nothing.
 */
#include "settings/pages/endprogram.h"

#include "core/names.msg.h"
#include "platform/gui/element.h"
#include "platform/runtime/functions.h"
#include "util/context.h"

namespace settings_pages {

namespace {
// The object test must come first, because the method lookup dereferences the object.
bool can_quit(const rt::Value& o) {
    return o.is_object() && rt::is_method(*o.object_value(), names::core::msg::TBQUIT());
}
}  // namespace

void end_program() {
    rt::Value app;
    if (auto* main = GOMAINWINDOW.is_object() ? dynamic_cast<gui::Element*>(GOMAINWINDOW.object_value()) : nullptr)
        app = main->owner();
    if (can_quit(app))
        rt::send(app, names::core::msg::TBQUIT());
    else if (can_quit(GOMAINWINDOW))
        rt::send(GOMAINWINDOW, names::core::msg::TBQUIT());
}

}  // namespace settings_pages

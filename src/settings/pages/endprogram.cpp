#include "settings/pages/endprogram.h"

#include "util/context.h"
#include "platform/gui/element.h"
#include "platform/runtime/functions.h"

namespace settings_pages {

namespace {
bool can_quit(const rt::Value& o) { return o.is_object() && rt::is_method(*o.object_value(), "TBQUIT"_sym); }
}  // namespace

void end_program() {
    rt::Value app;
    if (auto* main = GOMAINWINDOW.is_object() ? dynamic_cast<gui::Element*>(GOMAINWINDOW.object_value()) : nullptr)
        app = main->owner();
    if (can_quit(app)) rt::send(app, "TBQUIT"_sym);
    else if (can_quit(GOMAINWINDOW)) rt::send(GOMAINWINDOW, "TBQUIT"_sym);
}

}  // namespace settings_pages

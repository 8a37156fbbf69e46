/*
 * Registers the platform's GUI classes, then the named controls, once however often it is called.
 */
#include <mutex>

#include "declared_classes/platform_gui.h"

namespace gui {

void register_named_controls();

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        declared_classes::register_platform_gui();
        register_named_controls();
    });
}

}  // namespace gui

/*
 * Forwards the registration of the core windows to register_bitmap_classes.
 */
#include "ui/core/corecontrols.h"

namespace ui {

void register_core_windows() {
    register_bitmap_classes();
}

}  // namespace ui

// Registers the classes of the pick lists over the company's tables (done
// once at start-up, after the window framework and the table classes).
#pragma once

#include "platform/runtime/value.h"

namespace ui {

void register_picklist_classes();

// Where the open quick-launch panels are kept (the first edition's, the
// second's): the main window's slots, given once at start-up.
void set_panel_slots(rt::Value* first, rt::Value* second);

}  // namespace ui

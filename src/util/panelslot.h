// Where the program keeps the second edition's open quick-launch panel.
// The panel and its global belong to the program's top layer; the settings
// dialogs below it reach the panel through this slot, which the program
// fills in once at start-up.
#pragma once

#include "platform/runtime/value.h"

namespace util {

void set_second_panel_slot(const rt::Value* slot);
// The open panel, nil when none is open or no slot was given.
rt::Value second_panel();

}  // namespace util

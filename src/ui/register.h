// The window framework's classes: registered once at start-up with the
// window layer's (the class tables close when the program has started).
#pragma once

namespace ui {

// Registers every class of the framework (safe to call more than once).
void register_classes();

}  // namespace ui

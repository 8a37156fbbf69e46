// The common dialogs of the program (message boxes, parameter windows,
// progress, wait, selection, choice, input and password dialogs, the splash
// window): registration of their classes and layouts.
#pragma once

namespace ui {

// Registers every class of the common dialogs (with the controls they need
// of the framework that the framework does not register itself).
void register_common_dialogs();

}  // namespace ui

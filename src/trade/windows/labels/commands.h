// The main window's commands of the bar-code labels.
#pragma once

#include "platform/runtime/object.h"

namespace trade_windows {

// The main window's commands BARCODEPRINT and CBARCODEPRINT: the label
// window of that class, when it is part of the program, made with the main
// window as owner (and two arguments FALSE), kept as the called object and
// exposed; TRUE. A method the class has already is left as it is.
void add_label_commands(const rt::Class& main_window);

}  // namespace trade_windows

// The common dialogs of the program (message boxes, parameter windows,
// progress, wait, selection, choice, input and password dialogs, the splash
// window): registration of their classes and layouts.
#pragma once

namespace ui {

// Registers every class of the common dialogs (with the controls they need
// of the framework that the framework does not register itself).
void register_common_dialogs();

// Installs the makers of the dialogs the layers below ask for without
// naming them (util::DialogMakers): the parameter dialog and window, the
// wait window, the selection window, the file save dialog; and the data
// server over rows in memory (util::array_server).
void install_dialog_makers();

}  // namespace ui

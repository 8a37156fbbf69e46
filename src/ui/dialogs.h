// The program's window framework: its bases over the window layer's
// dialogs and controls. So far this holds the data-dialog base and the
// controls that the package dialog is built from, each with the behaviour
// that dialog relies on; the rest of the framework (data windows, dialog
// windows, lookups, the program's control rules) extends these classes.
#pragma once

#include "platform/gui/control.h"
#include "platform/gui/datawindow.h"

namespace ui {

// A data window shown as a modal dialog. Creation runs PREINIT, the
// window layer's creation on the layout, the heir's controls, then
// POSTINIT, which takes the maximise box away and leaves the keyboard in
// the dialog's usual mode (Enter and the arrows do not move the focus).
// Esc released with neither Shift, Alt nor Ctrl down destroys the dialog.
class TBDATADIALOG : public gui::DATADIALOG {
    RT_CLASS(TBDATADIALOG)
public:
    rt::Value PREINIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
};

// The program's controls on a layout row: (owner, resource id).
class TBRADIOBUTTON : public gui::RADIOBUTTON {
    RT_CLASS(TBRADIOBUTTON)
};

class TBPUSHBUTTON : public gui::PUSHBUTTON {
    RT_CLASS(TBPUSHBUTTON)
};

class TBRADIOBUTTONGROUP : public gui::RADIOBUTTONGROUP {
    RT_CLASS(TBRADIOBUTTONGROUP)
};

// Registers the framework's classes (safe to call more than once).
void register_classes();

}  // namespace ui

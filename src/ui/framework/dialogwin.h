// The dialog bases of the program.
//
// TBDIALOGWINDOW, over the window layer's DIALOGWINDOW: the base of the
// program's dialogs (message boxes, parameter, selection, input and
// progress windows, the mail dialogs). Creation runs PREINIT (the dialog
// becomes the main window's CURRENTWINDOW), the layer's creation on the
// layout, the controls, POSTINIT (program icon, the application's help,
// Enter and arrows leave the focus alone). Esc released with neither Alt
// nor Ctrl down destroys the dialog, or runs its method SYMESCKEYMETHOD
// when one is named; Alt+F1 starts the calculator. Once CLOSE, ENDDIALOG or
// DESTROY has begun (LCLOSINGDOWN) the dialog is no longer shown and its
// lookup edits skip their validation (EDITFOCUSCHANGEISDISABLE). An edit
// that loses the focus after it was typed into takes its text into its
// value and runs its field spec's validations (__DOVALIDATE). While one of
// the program's windows is active the program's colour scheme stands; a
// dialog that loses the activation to a window of another kind gives the
// desktop its colours back.
//
// TBDATADIALOG, over the layer's DATADIALOG: a data window run as a modal
// dialog, with the same creation set-up and Alt+F1; Esc released with no
// modifier destroys it.
#pragma once

#include "platform/gui/datawindow.h"
#include "platform/gui/dialog.h"
#include "ui/framework/dialogwin.names.h"
#include "ui/windecl.h"

namespace ui {

class TBDIALOGWINDOW : public gui::DIALOGWINDOW {
    RT_CLASS(TBDIALOGWINDOW)
    RT_IVAR(SYMESCKEYMETHOD, LCLOSINGDOWN)
    RT_METHOD(ENDDIALOG, SHOWINCENTER, ENABLEBORDER)
public:
    rt::Symbol SYMESCKEYMETHOD;
    bool LCLOSINGDOWN = false;

    // The creation of a declared dialog class (windecl.h): PREINIT(owner,
    // extra), the layer's creation on the layout (modal unless told), the
    // controls.
    void begin(const WindowDecl& w, rt::Args a, bool modal = true);
    // Then caption and hyperlabel (the class name) and POSTINIT(owner, extra).
    void finish(const WindowDecl& w, rt::Args a);

    rt::Value PREINIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value ACTIVATE(gui::EVENT* e) override;
    rt::Value DEACTIVATE(gui::EVENT* e) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value CLOSE(gui::EVENT* e) override;
    rt::Value ENDDIALOG(rt::Args a) override;
    rt::Value DESTROY(rt::Args a) override;
    rt::Value ENABLE(rt::Args a) override;
    rt::Value DOVALIDATE(rt::Args a);
    rt::Value SHOWINCENTER(rt::Args a);
    rt::Value ENABLEBORDER(rt::Args a);
};

class TBDATADIALOG : public gui::DATADIALOG {
    RT_CLASS(TBDATADIALOG)
public:
    // As TBDATAWINDOW's: PREINIT, the layer's creation, the controls; then
    // caption, hyperlabel, USE, POSTINIT.
    void begin(const WindowDecl& w, rt::Args a);
    void finish(const WindowDecl& w, rt::Args a);

    rt::Value PREINIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value ACTIVATE(gui::EVENT* e) override;
    rt::Value ENABLE(rt::Args a) override;
    // ENABLESYSTEMMENU([on = TRUE]): the system menu on or off; off takes
    // the maximise and minimise boxes with it. Answers NIL.
    rt::Value ENABLESYSTEMMENU(rt::Args a) override;
};

// Starts the desktop's calculator (the helpers' CALCDISPLAY).
void start_calculator();
// How many times the keys asked for it in this process (for their tests).
int calculator_requests();

}  // namespace ui

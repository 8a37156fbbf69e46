// SETCONDITIONWINDOW(owner, printable columns): the modal dialog "Set
// Condition for the columns to Print" of the grid printing report. It
// edits the caller's printable-column rows in place (no copy): for the
// column chosen in its list a lower bound ("Column Value >="), an upper
// bound ("Column Value <=", not for a logical column), the print width and,
// for a numeric column, whether a total is printed. Save writes the chosen
// column's row at once and leaves the dialog open; Exit closes it.
#pragma once

#include "reports/windows/setcondition.names.h"
#include "ui/framework/dialogwin.h"

class SETCONDITIONWINDOW : public ui::TBDIALOGWINDOW {
    RT_CLASS(SETCONDITIONWINDOW)
    RT_IVAR(APRINTABLECOLS)
    RT_METHOD(PBSAVE, PBEXIT, INIT)
public:
    rt::Value APRINTABLECOLS;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value PBSAVE(rt::Args a);
    rt::Value PBEXIT(rt::Args a);
    rt::Value LISTBOXSELECT(gui::EVENT* e) override;
    rt::Value BUTTONCLICK(gui::EVENT* e) override;

    // Shows the row of the column list's entry n (1-based; 0 the blank).
    void show_row(int n);
};

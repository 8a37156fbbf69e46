// The multi-selection dialog: SELECTIONWINDOW lists the caller's display
// rows with a check column and lets the user tick items one by one, select,
// invert or clear them all, search by the beginning of an item's text and
// (when asked) edit a cell with F2. The ticks are element 2 of the caller's
// return rows, written at once (Cancel does not undo them); SHOW answers
// TRUE when the user accepted with OK or Esc.
//
//   SHOW(show mode, display rows or array server, return rows, caption,
//        origin, rows, item width, structure, columns, row condition,
//        row brush, F2 editing)
//
// MULTISELECTIONSERVER is the array server over the display rows whose
// SELECTIONFLAG is element 2 of the return row of the current record;
// MULTISELECTIONBROWSER is the grid with the check column in front of the
// caller's columns. Column rows are {caption, field symbol or code block,
// width in characters [, alignment]}.
#pragma once

#include "platform/gui/arrayserver.h"
#include "platform/gui/grid.h"
#include "ui/framework/dialogwin.h"

namespace ui {

class MULTISELECTIONSERVER : public gui::BARRAYSERVER {
    RT_CLASS(MULTISELECTIONSERVER)
public:
    rt::Value ARETURN;
    bool selection_flag();
};

class MULTISELECTIONBROWSER : public gui::BBROWSER {
    RT_CLASS(MULTISELECTIONBROWSER)
public:
    rt::Value ADISPLAY;
    rt::Value ARETURN;
    uint32_t NTOTALREC = 0;
    bool LFIRECELLDOUBLECLICK = false;

    rt::Value INIT(rt::Args a) override;
    // USEARRAY(display rows, return rows, item width, structure, columns).
    rt::Value USEARRAY(rt::Args a);
    rt::Value CURRENTRETURN();
    rt::Value CURRENTDISPLAY();
    rt::Value set_current_display(const rt::Value& v);
    bool ISSELECTED();
    rt::Value PBSELECT(rt::Args a);
    rt::Value PBSELECTALL(rt::Args a);
    rt::Value PBDESELECTALL(rt::Args a);
    rt::Value PBINVERTALL(rt::Args a);
    rt::Value CELLDOUBLECLICK(rt::Args a);
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value KEYCHAR(gui::KEYEVENT* e) override;
    rt::Value MOUSEBUTTONDOUBLECLICK(gui::EVENT* e) override;

    // Binds the grid to the server with one column per column row.
    void bind(const rt::Value& server, const rt::Array& columns);

private:
    // The current record's number when it is a row of the data (0 else).
    int current_recno();
    void set_all(int how);  // 1 select, 0 clear, -1 invert
};

class SELECTIONWINDOW : public TBDIALOGWINDOW {
    RT_CLASS(SELECTIONWINDOW)
public:
    bool LACCEPTED = false;
    bool LSEARCHFROMTOP = true;
    bool LCEDIT = false;

    rt::Value INIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value PBOK(rt::Args a);
    rt::Value PBEXIT(rt::Args a);
    rt::Value PBFIND(rt::Args a);
    rt::Value PBSELECT(rt::Args a);
    rt::Value PBSELECTALL(rt::Args a);
    rt::Value PBINVERTALL(rt::Args a);
    rt::Value PBDESELECTALL(rt::Args a);
    rt::Value SEARCH(rt::Args a);
    rt::Value SEARCHOPEN(rt::Args a);
    rt::Value SEARCHCLOSE(rt::Args a);
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value KEYCHAR(gui::KEYEVENT* e) override;
    rt::Value DISPATCH(gui::EVENT* e) override;

private:
    MULTISELECTIONBROWSER* grid();
    bool from_search_field(gui::EVENT* e);
};

void register_selection_window();

}  // namespace ui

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
#include "ui/dialogs/selection.names.h"
#include "ui/framework/dialogwin.h"
#include "ui/grid/browser.h"

namespace ui {

class MULTISELECTIONSERVER : public gui::BARRAYSERVER {
    RT_CLASS(MULTISELECTIONSERVER)
    RT_IVAR(ARETURN)
public:
    rt::Value ARETURN;
    bool selection_flag();
};

class MULTISELECTIONBROWSER : public TBBROWSER {
    RT_CLASS(MULTISELECTIONBROWSER)
    RT_IVAR(ADISPLAY, ARETURN, LFIRECELLDOUBLECLICK)
    RT_METHOD(INIT, USEARRAY, PBSELECT, PBSELECTALL, PBDESELECTALL, PBINVERTALL, CELLDOUBLECLICK)
    RT_ACCESS(CURRENTRETURN, CURRENTDISPLAY, ISSELECTED)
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

private:
    // The current record's number when it is a row of the data (0 else).
    int current_recno();
    void set_all(int how);  // 1 select, 0 clear, -1 invert
};

// What the two selection windows share: OK and Exit (Exit closes the
// search field first), the search field that opens on Find or when the
// user types, its keys (Esc accepts) and the answer.
class SelectionSearchWindow : public TBDIALOGWINDOW {
public:
    bool LACCEPTED = false;
    bool LSEARCHFROMTOP = true;

    rt::Value PBOK(rt::Args a);
    rt::Value PBEXIT(rt::Args a);
    rt::Value PBFIND(rt::Args a);
    virtual rt::Value SEARCHOPEN(rt::Args a) = 0;
    virtual rt::Value SEARCHCLOSE(rt::Args a) = 0;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value KEYCHAR(gui::KEYEVENT* e) override;
    rt::Value DISPATCH(gui::EVENT* e) override;

protected:
    bool from_search_field(gui::EVENT* e);
    // A key of the search field left it empty: the search button is off.
    bool search_field_emptied(gui::KEYEVENT* e);
    // Once the search has run: the search field takes the focus back.
    void refocus_search();
};

class SELECTIONWINDOW : public SelectionSearchWindow {
    RT_CLASS(SELECTIONWINDOW)
    RT_IVAR(LCEDIT)
    RT_METHOD(INIT, SHOW, PBOK, PBEXIT, PBFIND, PBSELECT, PBSELECTALL, PBINVERTALL, PBDESELECTALL, SEARCH, SEARCHOPEN)
    RT_METHOD(SEARCHCLOSE)
public:
    bool LCEDIT = false;

    rt::Value INIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value PBSELECT(rt::Args a);
    rt::Value PBSELECTALL(rt::Args a);
    rt::Value PBINVERTALL(rt::Args a);
    rt::Value PBDESELECTALL(rt::Args a);
    rt::Value SEARCH(rt::Args a);
    rt::Value SEARCHOPEN(rt::Args a) override;
    rt::Value SEARCHCLOSE(rt::Args a) override;
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;

private:
    MULTISELECTIONBROWSER* grid();
};

// The two-list variant: the items not chosen on the left, the chosen ones
// on the right, with move buttons between. SHOW(show mode, display rows,
// return rows, caption, origin, rows, item width) answers as
// SELECTIONWINDOW's; one flag (element 2 of a return row) decides in which
// list an item stands.
class SELECTIONWITHSELECTEDWINDOW : public SelectionSearchWindow {
    RT_CLASS(SELECTIONWITHSELECTEDWINDOW)
    RT_METHOD(INIT, SHOW, USEARRAY, PBSELECT, PBDESELECT, PBSELECTALL, PBINVERTALL, PBDESELECTALL, PBFIND, PBOK, PBEXIT)
    RT_METHOD(SEARCH, SEARCHOPEN, SEARCHCLOSE, CELLDOUBLECLICK)
public:
    bool LSELECTEDACTIVE = false;

    rt::Value INIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    // USEARRAY(grid, display rows, return rows, item width, caption).
    rt::Value USEARRAY(rt::Args a);
    rt::Value PBSELECT(rt::Args a);
    rt::Value PBDESELECT(rt::Args a);
    rt::Value PBSELECTALL(rt::Args a);
    rt::Value PBINVERTALL(rt::Args a);
    rt::Value PBDESELECTALL(rt::Args a);
    rt::Value SEARCH(rt::Args a);
    rt::Value SEARCHOPEN(rt::Args a) override;
    rt::Value SEARCHCLOSE(rt::Args a) override;
    rt::Value CELLDOUBLECLICK(rt::Args a);
    rt::Value CONTROLFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;

private:
    MULTISELECTIONBROWSER* list(bool selected);
    // Re-reads both lists after flags changed.
    void refilter();
    // Moves the current item of one list to the other.
    void move_item(bool from_selected);
};

// The single-choice window: a grid over the caller's rows; a double click
// chooses a row, Esc closes without a choice. USEARRAY(rows, caption,
// origin, rows shown, item width, structure, columns) binds and sizes it
// (FALSE when there are no rows); SHOW answers the chosen row's number, 0
// for none.
class CHOICEBROWSER : public TBBROWSER {
    RT_CLASS(CHOICEBROWSER)
    RT_METHOD(INIT, USEARRAY, PBSELECT, CELLDOUBLECLICK)
    RT_ACCESS(CURRENTRETURN, CURRENTDISPLAY)
public:
    rt::Value AROWS;
    bool LMULTICOLUMN = false;

    rt::Value INIT(rt::Args a) override;
    // USEARRAY(rows, item width, structure, columns).
    rt::Value USEARRAY(rt::Args a);
    int CURRENTRETURN();
    rt::Value CURRENTDISPLAY();
    rt::Value set_current_display(const rt::Value& v);
    rt::Value PBSELECT(rt::Args a);
    rt::Value CELLDOUBLECLICK(rt::Args a);
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value MOUSEBUTTONDOUBLECLICK(gui::EVENT* e) override;
};

class CHOICEWINDOW : public TBDIALOGWINDOW {
    RT_CLASS(CHOICEWINDOW)
    RT_METHOD(INIT, USEARRAY, SHOW, PBSELECT, CELLDOUBLECLICK)
public:
    uint32_t NRETURN = 0;

    rt::Value INIT(rt::Args a) override;
    rt::Value USEARRAY(rt::Args a);
    rt::Value SHOW(rt::Args a) override;
    rt::Value PBSELECT(rt::Args a);
    rt::Value CELLDOUBLECLICK(rt::Args a);
    rt::Value KEYUP(gui::KEYEVENT* e) override;
};

}  // namespace ui

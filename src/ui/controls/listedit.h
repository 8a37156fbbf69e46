// An edit that offers a fixed list of choices, and a push button that
// opens the multiple-selection window.
//
// TBLISTSLE: a button edit (buttonedit.h) whose down arrow, F4 or typing
// (a character, Backspace or Delete) drops TBLISTWINDOW under it; Enter or
// a click in the list writes the chosen item into the edit and moves the
// focus on, Esc leaves the list. FILLUSING(choices) or CREATETABLE(choices,
// size) give the choices (strings, or arrays whose first element is shown)
// and the list's size (nil: as wide as the edit or the first choice, 14.5
// pixels a row); the edit's tool tip lists the first BHNOWIDTH of them.
//
// TBSELECTIONPUSHBUTTON1: GETSELECTION shows SELECTIONWINDOW with what
// CREATEARRAY(choices, selection) supplies (a subclass's; empty here) at
// ORIGINSELWIN, NROWS rows of NCOLS characters, and answers whether the
// user confirmed; the confirmed items are then in LASTSELECTION. Its name
// symbol is "TbSelection" + the name its hyperlabel gives.
#pragma once

#include "ui/controls/buttonedit.h"
#include "ui/controls/listedit.names.h"
#include "ui/framework/dialogwin.h"

namespace ui {

class TBLISTSLE : public TBBUTTONSLE {
    RT_CLASS(TBLISTSLE)
    RT_METHOD(CREATETABLE, FILLUSING, SETTOOLTIP, OPENWINDOW)
    RT_IVAR(ACHOICES, LISTSIZE)
public:
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    rt::Value CREATETABLE(rt::Args a);
    rt::Value FILLUSING(rt::Args a);
    rt::Value SETTOOLTIP(rt::Args a);
    rt::Value OPENWINDOW(rt::Args a) override;
    rt::Value ACHOICES, LISTSIZE;
};

class TBLISTLISTBOX : public TBLISTBOX {
    RT_CLASS(TBLISTLISTBOX)
public:
    rt::Value FOCUSCHANGE(gui::EVENT* e) override;
};

class TBLISTWINDOW : public TBDIALOGWINDOW {
    RT_CLASS(TBLISTWINDOW)
    RT_METHOD(INIT)
    RT_IVAR(RTNVAL)
public:
    rt::Value INIT(rt::Args a) override;
    // SHOW(nil, choices, size, edit): RTNVAL.
    rt::Value SHOW(rt::Args a) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value LISTBOXCLICK(gui::EVENT* e) override;
    bool RTNVAL = false;
};

class TBSELECTIONPUSHBUTTON1 : public gui::PUSHBUTTON {
    RT_CLASS(TBSELECTIONPUSHBUTTON1)
    RT_METHOD(INIT, CREATEARRAY, GETSELECTION)
    RT_IVAR(NROWS, NCOLS, ORIGINSELWIN, CLEARSELECTION, LASTSELECTION)
public:
    rt::Value INIT(rt::Args a) override;
    void set_hyperlabel(const rt::Value& hl) override;
    rt::Value CREATEARRAY(rt::Args a);
    rt::Value GETSELECTION(rt::Args a);
    int32_t NROWS = 12, NCOLS = 30;
    rt::Value ORIGINSELWIN;
    bool CLEARSELECTION = false;
    rt::Value LASTSELECTION;
};

// The list window's layout (the resource "TbListWindow").
const struct WindowDecl& tblistwindow_window();

}  // namespace ui

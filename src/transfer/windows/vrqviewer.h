// VIEWFILEWINDOWSEP: the viewer of one VRQ file of one month. The caller
// names the kind by its type letter ("S", "P", "C", "T", "D" or "M"); the
// user confirms or changes the month and presses "&Show": the month's file
// of that kind appears in the grid (rows of the exports' count marker,
// stockist code "9999", hidden) with the row count below the first column;
// "&Change" empties the grid for another month.
#pragma once

#include <string>

#include "transfer/windows/vrqviewer.names.h"
#include "ui/controls/controls.h"
#include "ui/framework/datawin.h"
#include "ui/windecl.h"

namespace transfer {

class VIEWFILEWINDOWSEP : public ui::TBDATAWINDOW {
    RT_CLASS(VIEWFILEWINDOWSEP)
    RT_IVAR(CFILEFLAG, CFILENAME, CFILEPATH, MPACKAGE)
    RT_METHOD(INIT, POSTINIT, SHOW, PBSHOW, FILLSALESTRAN, FILLSALESPROD, FILLSALESCUST, FILLPURCHTRAN, FILLPURCHMAST)
    RT_METHOD(FILLMRPPTR, FILLMRPPTRBRASK)
public:
    std::string CFILEFLAG;
    std::string CFILENAME;
    std::string CFILEPATH;
    std::string MPACKAGE;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    // SHOW(type letter, caption, folder, stockist code, package).
    rt::Value SHOW(rt::Args a) override;
    // The grid takes the room the window gains (maximised, or dragged
    // larger) and gives it back, never smaller than its layout.
    rt::Value RESIZE(gui::EVENT* e) override;
    bool PBSHOW();
    bool FILLSALESTRAN();
    bool FILLSALESPROD();
    bool FILLSALESCUST();
    bool FILLPURCHTRAN();
    bool FILLPURCHMAST();
    bool FILLMRPPTR();
    bool FILLMRPPTRBRASK();

    // The month's file of a type letter (full name).
    std::string file_of(char letter) const;

protected:
    // Builds the window on a declaration (the two viewers differ in it).
    void build(const ui::WindowDecl& decl, rt::Args a);
    // Whether "&Show" keeps the code as the transfer's stockist code.
    bool keeps_code_ = true;

private:
    // Opens the file of the letter as the class, binds the grid with the
    // columns and sets the filter; FALSE with the "Does not exist" box.
    bool fill(char letter, rt::Symbol cls, const rt::Array& columns);
    rt::Value table_;   // the table the grid shows
    rt::Value master_;  // the "D" table of the purchase transactions
    // The grid's place in the layout and the room the layout leaves right
    // of it and below it (pixels of the window's canvas).
    gui::Rect grid_laid_{};
    gui::Size grid_margins_{};
};

// VIEWFILEWINDOW: the same viewer in the full products' menus, on the
// files of the company's data folder, for the code GCSTOCKIST.
class VIEWFILEWINDOW : public VIEWFILEWINDOWSEP {
    RT_CLASS(VIEWFILEWINDOW)
    RT_METHOD(INIT, SHOW)
public:
    rt::Value INIT(rt::Args a) override;
    // SHOW(type letter, caption).
    rt::Value SHOW(rt::Args a) override;
};

}  // namespace transfer

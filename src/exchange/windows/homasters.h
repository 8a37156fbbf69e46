// SHOWVELMORAMASTER "Masters": the head office's own chart in the
// consolidation maps, three grids that follow one another: the head-office
// schedules (SCHMAST by head-office number), the head-office accounts of
// the current schedule (ACCMAST by schedule and head-office number) and the
// branch accounts mapped to the current head-office account (ACCMAST by
// head-office number). A head-office account's name and schedule can be
// typed in its grid, a branch account's head-office number in the branch
// grid; each edit is written to ACCMAST at once, and every map row of that
// head-office account then carries the same name and schedule. A schedule
// number is taken only when it is a head-office schedule of SCHMAST, a
// head-office number only when it is not blank. A row held by another
// station is not edited (said), and an edit whose rows another station
// holds is not stored (said). "Add Schedule" opens SCMSTWIN. Closing the
// window rewrites ACSUM from the maps (UPDATEACSUM).
//
// SCMSTWIN: a head-office schedule typed and saved into SCHMAST; a number
// used by any schedule of the map, as a branch's or as the head office's,
// is refused ("Duplicate Code"), so is a schedule without a number.
#pragma once

#include <string>
#include <vector>

#include "exchange/windows/homasters.names.h"
#include "ui/framework/datawin.h"

class SHOWVELMORAMASTER : public ui::TBDATAWINDOW {
    RT_CLASS(SHOWVELMORAMASTER)
    RT_IVAR(SCHMASTTBL, ACCMASTTBL, ACCMASTTBL1)
    RT_METHOD(INIT, POSTINIT, SHOW, PBADD, CELLEDIT, CELLSELECT, DESTROY)
public:
    // The schedules (tag "HS_NE"), the head-office accounts ("HA_SA") and
    // the branch accounts ("HA_NE"), open from POSTINIT to DESTROY.
    rt::Value SCHMASTTBL;
    rt::Value ACCMASTTBL;
    rt::Value ACCMASTTBL1;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    // The schedule entry window over the main window.
    bool PBADD();
    // The grids' cell edits: the links let go while an edit is open, the
    // edited row held against other stations, the value checked before it
    // is stored, and after it the head-office account's rows made alike.
    rt::Value CELLEDIT(rt::Args a);
    // A grid's current row moved: the grids below it follow.
    rt::Value CELLSELECT(rt::Args a);
    // A schedule added meanwhile is listed.
    rt::Value ACTIVATE(gui::EVENT* e) override;
    // The tables closed, ACSUM rewritten from the maps, the window closed.
    rt::Value DESTROY(rt::Args a) override;

    // What the last close of the window could not do ("" when nothing).
    const std::string& problem() const { return problem_; }

private:
    void link();
    void unlink();
    // The locks of an edit let go: the edited row's and those taken for
    // the rows it changes.
    void let_go();
    // The grids below `from` (0 schedules, 1 head-office accounts) shown
    // from their first row again.
    void follow(int from);
    bool check_value(rt::Symbol grid, rt::Symbol field, const rt::Value& value);
    void spread(rt::Symbol grid, rt::Symbol field);
    // Whether the window has been closed (the tables are let go once).
    bool closed_ = false;
    bool following_ = false;
    // The edit in progress: the grid's table, its record, and the records
    // of ACCMASTTBL locked for the rows the stored value changes.
    rt::Value edited_;
    long edited_recno_ = 0;
    std::vector<long> held_;
    std::string problem_;
};

class SCMSTWIN : public ui::TBDATAWINDOW {
    RT_CLASS(SCMSTWIN)
    RT_METHOD(INIT, PBOK, PBCANCEL)
public:
    rt::Value INIT(rt::Args a) override;
    // The schedule saved: TRUE, the entries cleared for the next one; FALSE
    // with the entries kept when it was refused (said).
    bool PBOK();
    bool PBCANCEL();
};

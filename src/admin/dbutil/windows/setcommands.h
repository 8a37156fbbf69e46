// SETCOMMANDSWINDOW: the DBF utility's dialog for a new tag ("I"), the
// filter ("F") and a relation to another open table ("R") of the table
// selected in the utility's file tree. OK records the change in the
// table's open-table entry and applies it to the table; a relation with
// no table or no expression ("Empty Relation") or from a table its child
// already relates to ("Circular Relation") is refused and the dialog
// stays open. Expressions compile through the restricted set.
#pragma once

#include <vector>

#include "admin/dbutil/windows/setcommands.names.h"
#include "ui/framework/dialogwin.h"

class SETCOMMANDSWINDOW : public ui::TBDIALOGWINDOW {
    RT_CLASS(SETCOMMANDSWINDOW)
    RT_IVAR(CFLAG, OTREEITEM)
    RT_METHOD(PBOK, PBCANCEL)
public:
    rt::Value CFLAG;
    rt::Value OTREEITEM;  // the selected table's open-table entry

    rt::Value INIT(rt::Args a) override;
    // SHOW(show state, entry, code)
    rt::Value SHOW(rt::Args a) override;
    bool PBOK();
    bool PBCANCEL();

private:
    std::vector<rt::Array> others_;  // the relation list's tables, by item value
};

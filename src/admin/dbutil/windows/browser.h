// DBUBROWSER: the DBF utility's browse window over one open table. Created
// with no owner, no server and the utility window as its extra value, it
// is shown with the table's open-table entry (or a tree item whose value
// is one) and the view flag: in table mode the grid shows the table's
// shown fields; in view mode the shown fields of every other open table
// follow, each read from that table's current record. Deleted records are
// shown while it is open and marked or recalled with Delete or Remove; its
// toolbar seeks, goes to a record, locates and skips. It edits nothing
// else and leaves the table open when it closes.
#pragma once

#include "admin/dbutil/windows/browser.names.h"
#include "ui/window/table.h"

class DBUBROWSER : public ui::TBTABLE {
    RT_CLASS(DBUBROWSER)
    RT_IVAR(LSETDELETED, OOWNER, AOTHERS)
    RT_METHOD(TBREMOVE, DBUSEEK, DBUGOTO, DBULOCATE, DBUSKIP)
public:
    rt::Value LSETDELETED;
    rt::Value OOWNER;
    // The other open tables' entries a view shows, when the owner does not
    // list them itself (GETALLITEMS).
    rt::Value AOTHERS;

    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value DESTROY(rt::Args a) override;
    rt::Value ADDTOOLBAR(rt::Args a) override;
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    rt::Value TBREMOVE(rt::Args a);
    rt::Value DBUSEEK(rt::Args a);
    rt::Value DBUGOTO(rt::Args a);
    rt::Value DBULOCATE(rt::Args a);
    rt::Value DBUSKIP(rt::Args a);

private:
    rt::Value table_;
    bool restored_ = false;
    rt::Value ask(const char* caption, const rt::Symbol& spec);
};

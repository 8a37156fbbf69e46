// DATASTRUWINDOW, "Database Structure": the DBF utility's modal dialog in
// which the fields of a table are listed (name, type, width, decimals) and
// the table is made. Opened empty, with one row "NEW" whose name is in
// edit, or filled with the fields of an open table. The Down key on a named
// row adds a row, Delete outside an edit removes the current one; a name
// is stored trimmed in upper case and refused when another row holds it or
// when it is not a plain field name; a type chosen sets the type's width and
// decimals and whether they may be typed. OK asks for the file name and
// makes the table (over an existing table its records are kept,
// admin/dbutil/structure.h); Cancel makes nothing.
#pragma once

#include "admin/dbutil/windows/datastru.names.h"
#include "ui/framework/dialogwin.h"

namespace gui {
class BARRAYSERVER;
}
namespace ui {
class TBBROWSER;
}

class DATASTRUWINDOW : public ui::TBDIALOGWINDOW {
    RT_CLASS(DATASTRUWINDOW)
    RT_IVAR(ASTRU, ACOL, ADATA, OARRAYSERVER, MFILENAME)
    RT_METHOD(CELLEDIT, ONINSERT, ONDELETE, PBOK, PBCANCEL)
public:
    rt::Value ASTRU{rt::Array()};
    rt::Value ACOL{rt::Array()};
    rt::Value ADATA{rt::Array()};
    rt::Value OARRAYSERVER;
    rt::Value MFILENAME{""};

    rt::Value INIT(rt::Args a) override;
    // SHOW(show state, open-table entry or nil)
    rt::Value SHOW(rt::Args a) override;
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    rt::Value CELLEDIT(rt::Args a);
    bool ONINSERT();
    bool ONDELETE();
    bool PBOK();
    bool PBCANCEL();

    ui::TBBROWSER* grid();
    gui::BARRAYSERVER* rows();
};

// CORWINDOW: the first edition's "Check Corruption" window. "S&elect Files"
// offers the company's twenty-three main tables (all ticked), scans the
// chosen ones and lists each suspect record with a tick; "&Select", the
// grid's double-click and the three selection buttons set the ticks, and
// "&Remove Corruption" marks the ticked records deleted in their tables (not
// packed) and says how many.
#pragma once

#include "admin/corruption/windows/corwindow.names.h"
#include "ui/framework/datawin.h"

class CORWINDOW : public ui::TBDATAWINDOW {
    RT_CLASS(CORWINDOW)
    RT_IVAR(FILELISTARRAY, FILELISTRNGARRAY, RECARRAY)
    RT_METHOD(INIT, POSTINIT, SHOW, DESTROY, PBFILES, PBSELECT, PBSELECTALL, PBDESELECTALL, PBINVERTALL, PBOK, PBEXIT)
    RT_METHOD(CELLDOUBLECLICK)
public:
    rt::Value FILELISTARRAY{rt::Array()};
    rt::Value FILELISTRNGARRAY{rt::Array()};
    rt::Value RECARRAY{rt::Array()};
    rt::Value OGRIDSERVER;
    // The twenty-three tables, in the order of the file list.
    rt::Array TABLES;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value DESTROY(rt::Args a) override;
    bool PBFILES();
    bool PBSELECT();
    bool PBSELECTALL();
    bool PBDESELECTALL();
    bool PBINVERTALL();
    bool PBOK();
    bool PBEXIT();
    rt::Value CELLDOUBLECLICK(rt::Args a);

private:
    void set_all(int how);  // 1 tick, 0 clear, -1 invert
    void refresh_grid();
};

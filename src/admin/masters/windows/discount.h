// CREATEDISCOUNTWIN, "Create New Discount Master Enteries
// Category/Group/Customer Wise": the first edition's discount entries
// (DISCMAS of the current principal) created or revised in bulk for one
// category, group or party (admin/masters/discounts.h).
//
// "&Show" lists every distinct cash or credit rate of the entries concerned
// (the target test and the Filter By codes, rates at or above "Having
// Disc. >=") with the rate it becomes. "&Update" works from that list with
// the choices as they stand: it refuses an empty Discount For code of the
// chosen dimension, asks before writing with the number of entries it will
// create or change, writes them whole under the maintenance lock, says how
// many were written and closes the window. Declining, or a refused lock,
// leaves the window open; "E&xit" and Escape close it without writing.
//
// DISCSERVER is the grid's row server, one row per listed rate.
#pragma once

#include "admin/masters/windows/discount.names.h"
#include "platform/gui/arrayserver.h"
#include "ui/framework/datawin.h"

class DISCSERVER : public gui::BARRAYSERVER {
    RT_CLASS(DISCSERVER)
    RT_METHOD(INIT, UPDATEDATA)
public:
    rt::Value INIT(rt::Args a) override;
    // Thirteen values, one per column: appends a row and fills it.
    rt::Value UPDATEDATA(rt::Args a);
};

class CREATEDISCOUNTWIN : public ui::TBDATAWINDOW {
    RT_CLASS(CREATEDISCOUNTWIN)
    RT_IVAR(DISCTBL, OARRSERVER, MRNGARRAY)
    RT_METHOD(INIT, POSTINIT, ENABLEDISABLECONTROL, GETBROWSERCOL, PBSHOW, PBUPDATE, PBEXIT, DESTROY)
public:
    rt::Value DISCTBL, OARRSERVER;
    rt::Value MRNGARRAY{rt::Array()};
    rt::Value CUSTTBL, GROUPTBL, CATTBL;  // the partners' look-ups by code

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value LISTBOXSELECT(gui::EVENT* e) override;
    rt::Value DESTROY(rt::Args a) override;
    // (dimension value): which fields can be used.
    rt::Value ENABLEDISABLECONTROL(rt::Args a);
    rt::Value GETBROWSERCOL();
    rt::Value PBSHOW();
    rt::Value PBUPDATE();
    rt::Value PBEXIT();
};

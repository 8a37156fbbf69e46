// The fringe-benefit tax heads: the list FBTMASTBROWSER ("FBT
// Information"), the head form FBTMASTWINDOW ("Fringe Benefit Tax
// Information": code, description, rate and the grid of the head's
// accounts) and the one-line account form FBTACWINDOW ("FBT A/c
// Information") laid over that grid.
#pragma once

#include "accounts/windows/tax/fbt.names.h"
#include "ui/framework/form.h"
#include "ui/window/table.h"

class FBTMASTBROWSER : public ui::TBTABLE {
    RT_CLASS(FBTMASTBROWSER)
    RT_METHOD(POSTINIT)
public:
    rt::Value POSTINIT(rt::Args a) override;
};

class FBTMASTWINDOW : public ui::TBFORM {
    RT_CLASS(FBTMASTWINDOW)
    RT_IVAR(OACCOUNT)
    RT_METHOD(ADDTOOLBAR, INIT, POSTINIT, TBINIT, TBREAD, TBUPDATE, TBVALIDATERECORD, TBFORMLOAD, TBFORMUNLOAD)
    RT_METHOD(SETSCOPE, DESTROY)
public:
    // The toolbar with room for "Remove" in the program's bold captions.
    rt::Value ADDTOOLBAR(rt::Args a) override;
    rt::Value OACCOUNT;  // the accounts, for the names in the grid

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBFORMLOAD(rt::Args a) override;
    rt::Value TBFORMUNLOAD(rt::Args a) override;
    rt::Value SETSCOPE(rt::Args a) override;
    rt::Value DESTROY(rt::Args a) override;
};

class FBTACWINDOW : public ui::TBFORM {
    RT_CLASS(FBTACWINDOW)
    RT_METHOD(INIT, POSTINIT, TBINIT, TBREAD, TBUPDATE, TBVALIDATERECORD, TBSLEVALID_FBTACISNO, TBSLEVALID_FBTACNAME)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBSLEVALID_FBTACISNO(rt::Args a);
    rt::Value TBSLEVALID_FBTACNAME(rt::Args a);
};

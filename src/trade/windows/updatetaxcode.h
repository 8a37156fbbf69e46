// CUPDATETAXCODE: the second edition's window that brings the tax master to
// the standard codes. Update mode ("Update Tax Code") first deletes the tax
// types nothing uses, then lists every tax type whose code is not standard
// with a suggested code; editing a row's type, slab, "Inter State", form or
// form rate suggests again, and OK renames the ticked tax types in the
// tables that store their codes. Clean mode ("Clean Tax Master") lists the
// unused tax types, all ticked, and OK deletes the ticked ones. Cancel
// writes nothing; the rows live only in the grid until OK.
//
// The grid shows the stored letters and digits of the parts; an edit must
// give one of its list's values (the lists are the captions below).
#pragma once

#include "trade/windows/updatetaxcode.names.h"
#include "ui/framework/datawin.h"

class CUPDATETAXCODE : public ui::TBDATAWINDOW {
    RT_CLASS(CUPDATETAXCODE)
    RT_IVAR(LCHECKTAX, TAXMSTTBL)
    RT_METHOD(INIT, UPDATETAXCODE, CLEANTAXMAST, GETTAXCODE, POSTINIT, PBOK, DESTROY, CELLEDIT, SHOW)
public:
    rt::Value LCHECKTAX{false};
    rt::Value TAXMSTTBL;

    // (owner, control id, server, clean mode = FALSE)
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value PBOK(rt::Args a);
    rt::Value DESTROY(rt::Args a) override;
    rt::Value CELLEDIT(rt::Args a);
    // (type letter, slab digit, between states, form letter, form rate)
    rt::Value GETTAXCODE(rt::Args a);
    rt::Value UPDATETAXCODE(rt::Args a);
    rt::Value CLEANTAXMAST(rt::Args a);
};

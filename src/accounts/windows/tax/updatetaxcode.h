// UPDATETAXCODE: the first edition's "Update Tax Codes" window. It lists
// the tax types whose codes do not fit the three-character scheme, each
// with its suggested code; the user marks rows and Ok rewrites the marked
// codes in every table that stores them, then the window closes. Exit or
// Esc closes it without change. With the clean-up setting on, the tax types
// nothing uses are deleted first, once.
#pragma once

#include "accounts/windows/tax/updatetaxcode.names.h"
#include "ui/framework/datawin.h"

class UPDATETAXCODE : public ui::TBDATAWINDOW {
    RT_CLASS(UPDATETAXCODE)
    RT_IVAR(OTAXTYPE, ATAXARRAY)
    RT_METHOD(INIT, POSTINIT, SHOW, PBSELECT, CELLDOUBLECLICK, PBSELECTALL, PBDESELECTALL, PBINVERTALL, PBOK, PBEXIT)
    RT_METHOD(DESTROY, CHANGETAXCODEINTRN)
public:
    rt::Value OTAXTYPE;
    rt::Value ATAXARRAY{rt::Array()};

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value PBSELECT(rt::Args a);
    rt::Value CELLDOUBLECLICK(rt::Args a);
    rt::Value PBSELECTALL(rt::Args a);
    rt::Value PBDESELECTALL(rt::Args a);
    rt::Value PBINVERTALL(rt::Args a);
    rt::Value PBOK(rt::Args a);
    rt::Value PBEXIT(rt::Args a);
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value DESTROY(rt::Args a) override;
    rt::Value CHANGETAXCODEINTRN(rt::Args a);
};

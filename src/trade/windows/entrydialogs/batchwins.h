// The batch dialogs of transaction entry.
//
// NEWBATCHWINDOW (a data dialog): the details of a new batch confirmed while
// a transaction is entered. Created with (owner, control id, batch table or
// nothing, owner object); the owner loads it with INITRATES, says what may
// be edited with SHOW, hears of every Box/Loose choice through ASSIGNRATES
// (TRUE, unit letter, dialog) and takes the values from the controls in its
// INITFROMBHWINDOW(dialog) when OK is pressed. The dialog checks and writes
// nothing; a changed MRP rescales the rates from the ones it was given.
//
// DISPBHMARGINWINDOW (a data dialog): seven labelled margin figures of a
// batch and a help text the opener writes into it; F2 lets a super user
// edit the seventh figure (LEDIT).
#pragma once

#include <string>

#include "trade/windows/entrydialogs/batchwins.names.h"
#include "ui/framework/dialogwin.h"

class NEWBATCHWINDOW : public ui::TBDATADIALOG {
    RT_CLASS(NEWBATCHWINDOW)
    RT_IVAR(OWNERWINDOW, LUPDATEMRPRATIO, LCHANGENPRICE, TMPBHMRP, TMPBHTPRICE, TMPBHSPRICE, TMPBHIPRICE, TMPBHPPRICE)
    RT_IVAR(TMPBHEXDUTY, TMPBHNPRICE, TMPBHTPR, PBHMRP, PBHTPRICE, PBHSPRICE, PBHIPRICE, PBHPPRICE, PBHEXDUTY)
    RT_IVAR(PBHNPRICE, PBHTPR)
    RT_METHOD(INIT, POSTINIT, INITRATES, SHOW, RETURNTOOWNER)
public:
    rt::Value OWNERWINDOW;
    bool LUPDATEMRPRATIO = false, LCHANGENPRICE = false;
    double TMPBHMRP = 0, TMPBHTPRICE = 0, TMPBHSPRICE = 0, TMPBHIPRICE = 0, TMPBHPPRICE = 0, TMPBHEXDUTY = 0,
           TMPBHNPRICE = 0, TMPBHTPR = 0;
    double PBHMRP = 0, PBHTPRICE = 0, PBHSPRICE = 0, PBHIPRICE = 0, PBHPPRICE = 0, PBHEXDUTY = 0, PBHNPRICE = 0,
           PBHTPR = 0;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value INITRATES(rt::Args a);
    rt::Value SHOW(rt::Args a) override;
    rt::Value RETURNTOOWNER();
    rt::Value BUTTONCLICK(gui::EVENT* e) override;
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
};

class DISPBHMARGINWINDOW : public ui::TBDATADIALOG {
    RT_CLASS(DISPBHMARGINWINDOW)
    RT_IVAR(HELPTEXT, LEDIT)
    RT_METHOD(INIT, PBOK, PBHELP)
public:
    std::string HELPTEXT;
    bool LEDIT = false;

    rt::Value INIT(rt::Args a) override;
    rt::Value PBOK();
    rt::Value PBHELP();
    rt::Value KEYUP(gui::KEYEVENT* e) override;
};

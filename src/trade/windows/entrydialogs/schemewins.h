// The quantity-scheme dialogs of transaction entry.
//
// LOTRATEWINDOW ("Lot Rate"): the rate of one unit when a scheme of charged
// + free units is sold at a rate. The opener puts the rate and the scheme
// into ODCMRATE, ODCMLOTQTY and ODCMLOTFRQTY, calls SHOW, and after TRUE
// takes the lot rate from ODCMLOTRATE. The lot rate follows every focus
// change of the three inputs and is worked out again by Ok.
//
// FREESCHEMEWINDOW ("Scheme Window"): splits a total quantity into charged
// and free parts by a scheme such as 10 + 1. ASSIGNCONTROL(box size,
// charged boxes, charged loose, free boxes, free loose, scheme base,
// scheme free) takes the opener's six single-line edits and shows their
// total; SHOW answers TRUE once Ok wrote the split back into them.
#pragma once

#include "trade/windows/entrydialogs/schemewins.names.h"
#include "ui/framework/dialogwin.h"

class LOTRATEWINDOW : public ui::TBDIALOGWINDOW {
    RT_CLASS(LOTRATEWINDOW)
    RT_IVAR(RTNVAL)
    RT_METHOD(INIT, SHOW, PBOK, CALCLOTRATE)
public:
    bool RTNVAL = false;

    rt::Value INIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value PBOK();
    rt::Value CALCLOTRATE();
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
};

class FREESCHEMEWINDOW : public ui::TBDIALOGWINDOW {
    RT_CLASS(FREESCHEMEWINDOW)
    RT_IVAR(NFLAG, RTNVAL, BOXSIZE, BCQTYCTRL, LCQTYCTRL, BFQTYCTRL, LFQTYCTRL, SCHBASEQTYCTRL, SCHFREEQTYCTRL)
    RT_METHOD(INIT, ASSIGNCONTROL, SHOW, PBOK, PBCANCEL, UPDATECONTROL)
public:
    double NFLAG = 0;
    bool RTNVAL = false;
    double BOXSIZE = 1;
    rt::Value BCQTYCTRL, LCQTYCTRL, BFQTYCTRL, LFQTYCTRL, SCHBASEQTYCTRL, SCHFREEQTYCTRL;

    rt::Value INIT(rt::Args a) override;
    rt::Value ASSIGNCONTROL(rt::Args a);
    rt::Value SHOW(rt::Args a) override;
    rt::Value PBOK();
    rt::Value PBCANCEL();
    rt::Value UPDATECONTROL();
};

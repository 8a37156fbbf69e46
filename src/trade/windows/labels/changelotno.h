// CHANGELOTNOWINDOW, "Change Bar Code": a product picked by name, one of its
// batches (or none, for a product with a bar code of its own: all of them),
// the old bar code shown and a new one typed; "C&HANGE" checks and writes it
// (trade/labels/barcodechange.h) and clears the window for the next change.
// The main window's command CHANGEBATCHLOTNO opens it.
#pragma once

#include "trade/windows/labels/changelotno.names.h"
#include "ui/framework/datawin.h"

class CHANGELOTNOWINDOW : public ui::TBDATAWINDOW {
    RT_CLASS(CHANGELOTNOWINDOW)
    RT_IVAR(PD1MSTTBL, BATCHTBL, PPDCD)
    RT_METHOD(TBSLEVALID_MPDNAME, TBSLEVALID_MBHNO, PBCHANGE)
public:
    rt::Value PD1MSTTBL{};
    rt::Value BATCHTBL{};
    std::string PPDCD{};

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBSLEVALID_MPDNAME(rt::Args a);
    rt::Value TBSLEVALID_MBHNO(rt::Args a);
    rt::Value PBCHANGE(rt::Args a);
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value DESTROY(rt::Args a) override;
};

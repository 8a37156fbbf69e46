// Two small windows of transaction entry.
//
// REMARKWINDOW ("Enter Remark "): one line of free text of up to 80
// characters. The opener may put a starting text into ODCMREMARKS, shows
// the dialog and takes the text from REMARK once it closed (the edit goes
// with the dialog); Ok and Esc both close it.
//
// AUTOBATCHSELECTIONWINDOW ("Auto Selected Batch List"): the batches chosen
// for a product line, read-only. SHOW(show state, rows) takes one row per
// batch of ten values: product code, batch number, current quantity,
// current free quantity, quantity, free and replacement quantity sold,
// order value, price and box size.
#pragma once

#include <string>

#include "platform/gui/datawindow.h"
#include "platform/gui/dialog.h"
#include "trade/windows/entrydialogs/remarkwins.names.h"

class REMARKWINDOW : public gui::DIALOGWINDOW {
    RT_CLASS(REMARKWINDOW)
    RT_METHOD(INIT, PBOK)
public:
    std::string REMARK;

    rt::Value INIT(rt::Args a) override;
    rt::Value PBOK();
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value BUTTONCLICK(gui::EVENT* e) override;
    void KEEPTEXT();
};

class AUTOBATCHSELECTIONWINDOW : public gui::DATADIALOG {
    RT_CLASS(AUTOBATCHSELECTIONWINDOW)
    RT_IVAR(OSERVER)
    RT_METHOD(INIT, POSTINIT, SHOW, PBOK)
public:
    rt::Value OSERVER;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value BUTTONCLICK(gui::EVENT* e) override;
    rt::Value PBOK();
};

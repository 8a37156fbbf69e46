// STOCKTRANSFERWIN ("Stock Location Transfer"): for one product (optionally
// one batch) the stock lying at every location other than a target
// location; the user enters how much of each listed batch moves to the
// target, and OK moves it and records the transfer (trade/stocktransfer).
//
// Created with (owner, control id, server, parameters): the parameters are
// {product code, batch number (blank: any), target location, series,
// number, date, conversion factor, owner for the hand-over mode, only-show
// flag, write-at-once flag}. The caller sets TRNQTY, shows the dialog when
// OARRSERVER holds rows, and reads LCANCEL and MPDCURQTY (the target's
// stock after the transfer) once SHOW has returned. In the hand-over mode
// the chosen rows go to the owner's AUTOLCBHARRAY instead of being written;
// the only-show mode lists the stock with its MRP, read-only.
//
// The list shows the stock of a batch packed in boxes of more than one in
// boxes, and a quantity typed against it is taken in boxes too: it moves
// that many boxes' worth of units.
#pragma once

#include <string>

#include "trade/windows/stocktransfer/stocktransferwin.names.h"
#include "ui/framework/dialogwin.h"

class STOCKTRANSFERWIN : public ui::TBDATADIALOG {
    RT_CLASS(STOCKTRANSFERWIN)
    RT_IVAR(OARRSERVER, OSTOCKLOCATION, OPRODUCT, MOWNER, MDATE, MAUTOBHARRY, MPDCODE, MPDNAME, MBHNO, MLOCATION)
    RT_IVAR(MSERIES, MSEQNO, MCONVFACTOR, TRNQTY, MPDCURQTY, LONLYSHOW, LAUTOTRANSFERUPDATE, LCANCEL)
    RT_METHOD(INIT, POSTINIT, SHOW, PBCHANGEONE, PBOK, PBCANCEL, CELLEDIT, DESTROY)
public:
    rt::Value OARRSERVER, OSTOCKLOCATION, OPRODUCT, MOWNER, MDATE, MAUTOBHARRY;
    std::string MPDCODE, MPDNAME, MBHNO, MLOCATION, MSERIES;
    double MSEQNO = 0, MCONVFACTOR = 0, TRNQTY = 0, MPDCURQTY = 0;
    bool LONLYSHOW = false, LAUTOTRANSFERUPDATE = false, LCANCEL = false;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value PBCHANGEONE();
    rt::Value PBOK();
    rt::Value PBCANCEL();
    rt::Value CELLEDIT(rt::Args a);
    rt::Value DESTROY(rt::Args a) override;
};

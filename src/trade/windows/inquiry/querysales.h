// QUERYFORSALESWINDOW ("History Window"): one party's first-edition sales or
// purchases of a product (optionally one batch) in the current financial
// year, and, one click at a time, in up to five earlier years kept in their
// own company folders; issue and return totals, coloured returns, expiry,
// breakage and replacement rows, a row's document list on a double click
// and F9 handing a row back to the calling window's PARTYQUERYUPDATE.
//
// SHOW(year, calling window, party, product, batch, party kind, caption,
// query kind): year CURRENT or PREVIOUS..PREVIOUS5, kinds CUST/SUP and
// SALES/PURCHASE (symbols).
#pragma once

#include "trade/windows/inquiry/querysales.names.h"
#include "ui/framework/dialogwin.h"

class QUERYFORSALESWINDOW : public ui::TBDIALOGWINDOW {
    RT_CLASS(QUERYFORSALESWINDOW)
    RT_IVAR(OCALLINGWIN, OSTARRSERVER, MPDCODE, MPARTYCODE, BHNOPASSED, SYMPARTYFLAG, SYMQUERYFLAG, CTXTCAPTION)
    RT_IVAR(TOTALSALE, TOTALRET, ALLPARTYFLAG, INCRETURNFLAG, INCEXPBREAKFLAG, MLASTYEARCAPTION, MCURPARTYCODE)
    RT_METHOD(INIT, POSTINIT, SHOW, FILLSTDETAILS, DROPFORM, GETBROWSERCOL, SETCOLORFORROW, CELLDOUBLECLICK, KEYF9)
    RT_METHOD(DESTROY)
public:
    rt::Value OCALLINGWIN, OSTARRSERVER;
    std::string MPDCODE, MPARTYCODE, BHNOPASSED, CTXTCAPTION, MLASTYEARCAPTION, MCURPARTYCODE;
    rt::Symbol SYMPARTYFLAG, SYMQUERYFLAG;
    double TOTALSALE = 0, TOTALRET = 0;
    bool ALLPARTYFLAG = false, INCRETURNFLAG = false, INCEXPBREAKFLAG = false;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    bool FILLSTDETAILS(rt::Args a);
    bool DROPFORM(rt::Args a);
    rt::Array GETBROWSERCOL();
    rt::Value SETCOLORFORROW();
    rt::Value BUTTONCLICK(gui::EVENT* e) override;
    rt::Value CELLDOUBLECLICK(rt::Args a);
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    rt::Value KEYF9();
    rt::Value DESTROY(rt::Args a) override;
};

// SETCAPTION(session caption, @shown): "N/A" for an empty caption or one of
// the same four characters before and after a hyphen ("    -    "), else
// the caption; also the result.
std::string SETCAPTION(const rt::Value& caption);

// CQUERYFORSALESWINDOW: the second edition's transaction query. What one
// party bought from the firm (or sold to it), product by product, or the
// transactions of one product, in the current financial year or one of up
// to five earlier years; options for every party, returns and expiry and
// breakage returns applied on Refresh, a year button stepping back, and a
// double click opening a current-year document in its list.
//
// An owner creates the window (owner, NIL, NIL, party code) and calls
// CUSTSUPQUERY(#CURRENT, calling window, party, product, batch, supplier
// side, heading, "S"/"P" side of the calling entry, the window).
#pragma once

#include <string>

#include "trade/windows/inquiryqx/queryqx.names.h"
#include "ui/framework/datawin.h"

class CQUERYFORSALESWINDOW : public ui::TBDATAWINDOW {
    RT_CLASS(CQUERYFORSALESWINDOW)
    RT_IVAR(MPDCODE, MPARTYCODE, BHNOPASSED, LSUPQUERYFLAG, MSALEPURCHASEFLAG, CTXTCAPTION, CURRENTCOMP)
    RT_IVAR(MLASTYEARCAPTION, OCALLINGWIN, OWIN, ALLPARTYFLAG, INCRETURNFLAG, INCEXPBREAKFLAG, MSTARTDT, MENDDT)
    RT_IVAR(PRESDATE, PREEDATE, SELECTEDPD, DISPARRAY, TOTBLARRAY, TRANSARRAY, STOCKTBL, PD1MSTTBL, INVHDRTBL)
    RT_IVAR(CHLNDTLTBL, RETHDRTBL, RETDTLTBL)
    RT_METHOD(INIT, POSTINIT, FILLSTDETAILS, SHOW, INITFILES, CLOSEFILES, SUPCUSTQRYUPDATE, DROPFORM)
    RT_METHOD(ASSIGNCURRENTCOMPANY, CELLDOUBLECLICK, DELETEDETAILRECORDS, DESTROY)
public:
    std::string MPDCODE, MPARTYCODE, BHNOPASSED, CTXTCAPTION, MSALEPURCHASEFLAG, MLASTYEARCAPTION, SELECTEDPD;
    bool LSUPQUERYFLAG = false, ALLPARTYFLAG = false, INCRETURNFLAG = false, INCEXPBREAKFLAG = false;
    rt::Value OCALLINGWIN, OWIN, MSTARTDT, MENDDT, PRESDATE, PREEDATE, CURRENTCOMP, OSERVER;
    rt::Array DISPARRAY, TOTBLARRAY, TRANSARRAY;
    rt::Value STOCKTBL, PD1MSTTBL, INVHDRTBL, CHLNDTLTBL, RETHDRTBL, RETDTLTBL;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    // (supplier side, calling window, party, product, batch, start, end,
    // "S"/"P", heading, year caption, window): runs the query and shows
    // the window.
    rt::Value FILLSTDETAILS(rt::Args a);
    // (show state, calling window, heading, supplier side, "S"/"P", party,
    // product, batch, start, end, year caption, window).
    rt::Value SHOW(rt::Args a) override;
    rt::Value INITFILES(rt::Args a);
    rt::Value CLOSEFILES(rt::Args a);
    rt::Value SUPCUSTQRYUPDATE(rt::Args a);
    // (supplier side, product, batch, party, stock table, grid's server).
    rt::Value DROPFORM(rt::Args a);
    // (name of the control pressed): the company of the next run, then the run.
    rt::Value ASSIGNCURRENTCOMPANY(rt::Args a);
    rt::Value BUTTONCLICK(gui::EVENT* e) override;
    rt::Value CELLDOUBLECLICK(rt::Args a);
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value DELETEDETAILRECORDS(rt::Args a);
    rt::Value DESTROY(rt::Args a) override;
};

// CUSTSUPQUERY(choice CURRENT/PREVIOUS..PREVIOUS5/SELECTED/NOTFOUND,
// calling window, party, product, batch, supplier side, heading, "S"/"P",
// window): the company of the run, its data folder made the default folder
// while the window runs the query (restored afterwards). TRUE when the run
// was made.
rt::Value CUSTSUPQUERY(rt::Args a);

// The first edition's two stock repostings as command objects: the
// packing-slip reposting PACKINGREPOSTING ("Repost Packing Slip", with the
// recalculation of the slips' net amounts) and the purchase-challan
// reposting PCHALLANREPOSTING ("Repost Purchase Challan"). SHOW opens the
// parameter window of the date range (and the series button when several
// series are kept); PBOK runs over given dates without a window. Both ask
// the "Warning!!" question, run the repair under the maintenance lock and
// through the undo log (trade/validation/), list what still disagrees in
// "ChkPkST.PRN" and end with "Completed" when run from their window. The
// main window reaches them by class name (admin/corruption/integrity.h).
#pragma once

#include "platform/runtime/object.h"
#include "trade/windows/validation/repostings.names.h"

namespace trade_windows {

class PACKINGREPOSTING : public rt::Object {
    RT_CLASS(PACKINGREPOSTING)
    RT_IVAR(OPARAMWIN, IDATE, LDATE, LDIRECTFLAG, PACKTBL1, STOCKTBL1, PHTBL1, CHTBL1, CDTBL1, BATCHTBL1, TAXTBL1)
    RT_IVAR(TAXSYSTEM, MINVNETAMT, AERR, MSRARRAY, MSRRNGARRAY)
    RT_METHOD(SHOW, PBOK, UPDATEPARAM, CHECKSTRECORDS, DISPAERROR, PBSERIES, UPDATEPKNETAMT, CALCTOTAMT, CALCINVAMT)
public:
    rt::Value OPARAMWIN;
    rt::Value IDATE, LDATE;
    bool LDIRECTFLAG = true;
    rt::Value PACKTBL1, STOCKTBL1, PHTBL1, CHTBL1, CDTBL1, BATCHTBL1, TAXTBL1, TAXSYSTEM;
    double MINVNETAMT = 0;
    rt::Value AERR{rt::Array()}, MSRARRAY{rt::Array()}, MSRRNGARRAY{rt::Array()};

    rt::Value SHOW(rt::Args a);
    // (from, to, series): the run without a window.
    rt::Value PBOK(rt::Args a);
    // FALSE when the warning was declined (the window stays open).
    rt::Value UPDATEPARAM(rt::Args a);
    rt::Value CHECKSTRECORDS(rt::Args a);
    rt::Value DISPAERROR(rt::Args a);
    rt::Value PBSERIES(rt::Args a);
    // (ask, default TRUE): every slip's net amount; FALSE when declined.
    rt::Value UPDATEPKNETAMT(rt::Args a);
    // (number, date, series): the slip's net amount into MINVNETAMT.
    rt::Value CALCTOTAMT(rt::Args a);
    // (date): the tax system's totals into MINVNETAMT.
    rt::Value CALCINVAMT(rt::Args a);
};

class PCHALLANREPOSTING : public rt::Object {
    RT_CLASS(PCHALLANREPOSTING)
    RT_IVAR(OPARAMWIN, IDATE, LDATE, LDIRECTFLAG, AERR, MSRARRAY, MSRRNGARRAY)
    RT_METHOD(SHOW, PBOK, UPDATEPARAM, CHECKSTRECORDS, DISPAERROR, PBSERIES)
public:
    rt::Value OPARAMWIN;
    rt::Value IDATE, LDATE;
    bool LDIRECTFLAG = true;
    rt::Value AERR{rt::Array()}, MSRARRAY{rt::Array()}, MSRRNGARRAY{rt::Array()};

    rt::Value SHOW(rt::Args a);
    rt::Value PBOK(rt::Args a);
    rt::Value UPDATEPARAM(rt::Args a);
    rt::Value CHECKSTRECORDS(rt::Args a);
    rt::Value DISPAERROR(rt::Args a);
    rt::Value PBSERIES(rt::Args a);
};

}  // namespace trade_windows

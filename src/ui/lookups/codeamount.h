// EDITCODEAMTARRAY, the modal dialog "Edit Purchase Voucher" that the
// ledger posting shows before it writes a voucher: one row per account,
// with the amount already posted for the voucher in the general ledger
// (GRLEDGER) and the amount the posting calculated, each without sign and
// with its side ("Cr" for a credit, zero included, "Dr" for a debit).
//
//   SHOW({, series, number, , codes, amounts, read posted}, fields) -> logical
//
// codes and amounts (signed: credit positive) come in as the calculated
// accounts and are written back in place: on OK the rows' codes and signed
// posting amounts, otherwise the codes with the amounts posted (the
// calculated ones when the voucher has no ledger lines). F10 puts the
// calculated amounts into the posting amounts; only the posting amounts of
// the rows after the first can be typed over; OK refuses an unbalanced
// voucher with "Voucher Is unbalanced By ..." and stays open.
#pragma once

#include "ui/framework/dialogwin.h"
#include "ui/lookups/codeamount.names.h"

namespace ui {

class TBBROWSER;

class EDITCODEAMTARRAY : public TBDIALOGWINDOW {
    RT_CLASS(EDITCODEAMTARRAY)
    RT_IVAR(RTNVAL, CODEAMTSERVER, LEDITABLE)
    RT_METHOD(INIT, PBF10, TBOK, CELLEDIT, PBOK)
public:
    // The fields SHOW reads, each the constant of its table (which sits above the
    // framework), so the caller names them: the general ledger's lines of the voucher
    // and the chart of accounts' name.
    struct LedgerFields {
        rt::NameConstant series;  // the voucher's series and number
        rt::NameConstant number;
        rt::NameConstant item;  // the line's item number
        rt::NameConstant amount;
        rt::NameConstant account;
        rt::NameConstant account_name;  // the chart's
    };

    bool RTNVAL = false;
    rt::Value CODEAMTSERVER;
    bool LEDITABLE = false;

    rt::Value INIT(rt::Args a) override;
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    rt::Value PBF10(rt::Args a);
    bool TBOK();
    rt::Value CELLEDIT(rt::Args a);
    rt::Value PBOK(rt::Args a);
    using TBDIALOGWINDOW::SHOW;
    rt::Value SHOW(rt::Args a, const LedgerFields& f);

    TBBROWSER* grid();
};

}  // namespace ui

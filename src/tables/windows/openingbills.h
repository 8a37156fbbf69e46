// BILLBYBILLOPBALBROWSER, the list of one account's opening bills: the
// ledger lines (GRLEDGER) of the account dated before the financial year
// whose voucher number begins with a blank, with the Dr and Cr totals and
// the net in the grid's footer. Opened by a ledger line's drill-down on an
// opening bill: BILLBYBILLOPBALBROWSER{owner, nil, nil, account} and SHOW.
//
// The list shows the bills; their entry form is not part of the program
// yet, so Add, Modify and Remove are off.
#pragma once

#include <string>

#include "ui/window/table.h"

class BILLBYBILLOPBALBROWSER : public ui::TBTABLE {
    RT_CLASS(BILLBYBILLOPBALBROWSER)
public:
    std::string MACISNO;  // the account given by the opener
    std::string PACISNO;  // the account whose bills are in the grid
    rt::Value OACCOUNTBROWSER;
    rt::Value DRAMTCOL, CRAMTCOL, TOTAMTCOL;
    double MDRAMT = 0, MCRAMT = 0;

    // POSTINIT(owner, -, -, account code).
    rt::Value POSTINIT(rt::Args a) override;
    // SHOW(show state, account list): the list on the given account.
    rt::Value SHOW(rt::Args a) override;
    // SETSCOPE(clear): TRUE empties the grid; FALSE shows the bills of the
    // account MACISNO (when it is not the one shown already).
    void SETSCOPE(bool clear);
    // The Dr and Cr totals of the bills shown; the grid on the last bill.
    void CALCTOTAL();
    void UPDATEFOOTER();
};

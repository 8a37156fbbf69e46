// BILLBYBILLOPBALBROWSER, the opening balance of one account entered as its
// pending bills: a header row that names the account (code, name, credit
// days, opening balance), the account's opening bills with the Dr and Cr
// totals and the net in the grid's footer, and their entry form
// BILLBYBILLOPBALWINDOW laid over the top of the list. Opened by the
// account form and list for an account, and by a ledger line's drill-down
// on an opening bill: BILLBYBILLOPBALBROWSER{owner, nil, nil, account} and
// SHOW(show state, account list to refresh). Without an account the user
// picks one in the header and may change it ("C&hange").
//
// Each bill saved or removed makes the account's opening balance the net
// of its bills at once (accounts/masters/openingbills.h); Exit and
// "C&hange" still offer to clear the opening balance of an account left
// without bills.
#pragma once

#include <string>

#include "accounts/windows/masters/openingbills.names.h"
#include "ui/window/table.h"

class BILLBYBILLOPBALBROWSER : public ui::TBTABLE {
    RT_CLASS(BILLBYBILLOPBALBROWSER)
    RT_IVAR(ODCTXTACNAME, ODCMACISNO, ODCMACNAME, ODCTXTACCREDITDY, ODCMACCREDITDY, ODCTXTACOPBAL, ODCMACOPBAL, MACISNO)
    RT_IVAR(OACCOUNTBROWSER, DRAMTCOL, CRAMTCOL, TOTAMTCOL, MDRAMT, MCRAMT, PACISNO, ACCOUNT)
    RT_METHOD(POSTINIT, SHOW, ADDOTHERCONTROLS, CALCTOTAL, UPDATEFOOTER, TBSLEVALID_MACISNO, TBSLEVALID_MACNAME)
    RT_METHOD(PBSHOWDTL, PBCHANGEAC, UPDATEACOPBAL, TBEXIT)
public:
    // Its form opens over the list's top.
    bool TBWINDOWATTOP() override { return true; }
    rt::Value ODCTXTACNAME, ODCMACISNO, ODCMACNAME, ODCTXTACCREDITDY, ODCMACCREDITDY, ODCTXTACOPBAL, ODCMACOPBAL;
    std::string MACISNO;  // the account given by the opener
    rt::Value OACCOUNTBROWSER;
    rt::Value DRAMTCOL, CRAMTCOL, TOTAMTCOL;
    double MDRAMT = 0, MCRAMT = 0;
    std::string PACISNO;  // the account whose bills are in the grid
    rt::Value ACCOUNT;    // the list's own account table, order AC_SR

    // POSTINIT(owner, -, -, account code).
    rt::Value POSTINIT(rt::Args a) override;
    // SHOW(show state, account list).
    rt::Value SHOW(rt::Args a) override;
    rt::Value ADDTOOLBAR(rt::Args a) override;
    rt::Value ADDOTHERCONTROLS();
    // SETSCOPE(clear): TRUE empties the grid; FALSE shows the bills of the
    // account in the code edit (when it is not the one shown already).
    void SETSCOPE(bool clear);
    // The Dr and Cr totals of the bills shown; the grid on the last bill.
    void CALCTOTAL();
    void UPDATEFOOTER();
    // The header's lookups accepted an account (code, name): always TRUE.
    bool TBSLEVALID_MACISNO(rt::Args a);
    bool TBSLEVALID_MACNAME(rt::Args a);
    rt::Value PBSHOWDTL();
    rt::Value PBCHANGEAC();
    // The account's opening balance made the net of the bills shown.
    rt::Value UPDATEACOPBAL();
    rt::Value TBEXIT(rt::Args a) override;
    rt::Value DESTROY(rt::Args a) override;
    // The header row follows the grid's top edge.
    rt::Value RESIZE(gui::EVENT* e) override;

    // The account code in the header, as stored (7 characters); blanks when
    // none.
    std::string account_code();
    // The totals less a stored bill amount (a form changes or removes it) /
    // plus one.
    void take_out(double signed_amount);
    void add_in(double signed_amount);
    // The account's row in the list's account table, sought by code; the
    // header's name, credit days and opening balance from it.
    void show_account(const std::string& code);

private:
    int header_y();
    void place_header();
};

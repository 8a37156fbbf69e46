// The bank reconciliation list and its line form.
//
// BANKRECONCILEBROWSER ("Bank Reconcile Information"): the bank-ledger lines
// (BLEDGER) of one bank account and one period, with a strip of parameters
// above the grid (dates, the account, the opening balances, "O&K",
// "U&pdate", "I&nt.Calc") and the closing balances as per bank statement and
// as per books below it. Empty until the first OK; Update refreshes the bank
// ledger from the vouchers first; Index switches between voucher-date and
// bank-date order.
//
// BANKRECONCILEWINDOW ("Bank Reconcile Window"): one line, opened at the top
// of the list: the bank date of a line from the books, or a whole bank-only
// line (an entry of the bank statement not in the books); each save or
// removal corrects the list's running balances.
#pragma once

#include "accounts/windows/bank/bankreconcile.names.h"
#include "ui/framework/form.h"
#include "ui/window/table.h"

class BANKRECONCILEBROWSER : public ui::TBTABLE {
    RT_CLASS(BANKRECONCILEBROWSER)
    RT_IVAR(BLEDGER, LFIRSTTIME, MACOPBAL, LEDGEROPBAL, LEDGERBAL, BANKOPBAL, BANKBAL)
    RT_METHOD(INIT, POSTINIT, SHOW, DESTROY, ADDOTHERCONTROLS, TBTOOLBARSHOW_, TBSLEVALID_MACISNO, TBSLEVALID_MACNAME)
    RT_METHOD(PBUPDATE, PBINTCALC, SETSCOPE, CALCBALANCE, UPDATEFOOTER, TBORDER_, TBPRINT_, UPDATEBLEDGER)
public:
    // Its form opens over the list's top.
    bool TBWINDOWATTOP() override { return true; }
    rt::Value BLEDGER;  // the list's own bank ledger, for the update
    bool LFIRSTTIME = true;
    double MACOPBAL = 0;
    double LEDGEROPBAL = 0, LEDGERBAL = 0, BANKOPBAL = 0, BANKBAL = 0;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value DESTROY(rt::Args a) override;
    rt::Value ADDOTHERCONTROLS(rt::Args a);
    rt::Value TBTOOLBARSHOW_(rt::Args a);
    rt::Value RESIZE(gui::EVENT* e) override;
    rt::Value TBSLEVALID_MACISNO(rt::Args a);
    rt::Value TBSLEVALID_MACNAME(rt::Args a);
    // PBOK(update): the parameters applied (with update, the bank ledger
    // refreshed first when the user agrees); TRUE when the list was filled.
    bool PBOK(bool update);
    rt::Value PBUPDATE(rt::Args a);
    rt::Value PBINTCALC(rt::Args a);
    void SETSCOPE();
    void CALCBALANCE();
    void UPDATEFOOTER();
    rt::Value TBORDER_(rt::Args a);
    void ENABLETOOLBAR(bool on);
    rt::Value TBPRINT_(rt::Args a);
    bool UPDATEBLEDGER();

    // The parameter strip's values.
    std::string account();
    int32_t from_date();
    int32_t to_date();

private:
    void place_footer();
    bool bank_order_ = false;  // the grid in bank-date order
};

class BANKRECONCILEWINDOW : public ui::TBFORM {
    RT_CLASS(BANKRECONCILEWINDOW)
    RT_IVAR(PLEDGERBAL, PBANKBAL)
    RT_METHOD(INIT, POSTINIT, SHOW, TBINIT, TBREAD, TBFORMAT, TBSETFOCUS, TBVALIDATERECORD, TBUPDATE, TBDELETE)
public:
    double PLEDGERBAL = 0, PBANKBAL = 0;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    // The reconciliation form has no first date control.
    rt::Value FIRSTDATECONTROL(rt::Args) override { return rt::Value(true); }
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBFORMAT(rt::Args a) override;
    rt::Value TBSETFOCUS(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBDELETE(rt::Args a) override;
    bool TBVALID_MGLVHNO(rt::Args a);
    bool TBVALID_MGLAMOUNT(rt::Args a);

private:
    BANKRECONCILEBROWSER* list();
    // The shown line's signed amount and its book and bank contributions,
    // from the controls.
    double signed_amount();
    void contributions(double& book, double& bank);
};

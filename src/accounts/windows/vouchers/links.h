// The bill-by-bill links of one ledger line, on screen.
//
// LINKADJWINDOW, the adjustment dialog ("Adjustments"): holds the line's key
// and opens its link list for entering links from the line ("&Enter
// Adjustment") or for viewing the links other lines made to it ("&Display
// Adjustment"). Opened with a direct option it never shows its buttons: it
// stays off screen while the list is open and closes with it.
//
// LINKBROWSER, the link list of a line (caption "Enter Adjstments/Links" or
// "View Adjstments/Links" with the line's totals): in entry mode the links
// made from the line, with Add, Modify and Remove through LINKWINDOW; in
// display mode the links made to it, read only.
//
// LINKWINDOW, the entry form of one link ("Adjustments", one strip): a bill
// from the due list of the line's account (DUELISTSLE) or an account, a
// debit or credit amount and a remark. Saving posts the link; changing or
// removing a link first undoes what it did (accounts/vouchers/billlinks.h),
// inside the balances' turn taken before the link row is locked.
//
// DUELISTBROWSER, the due list the bill lookup pops up ("Unadusted Voucher
// List").
#pragma once

#include <string>

#include "accounts/windows/vouchers/links.names.h"
#include "ui/framework/dialogwin.h"
#include "ui/framework/form.h"
#include "ui/window/table.h"

class DBFSERVER;
class LINKBROWSER;

class LINKADJWINDOW : public ui::TBDATADIALOG {
    RT_CLASS(LINKADJWINDOW)
    RT_IVAR(MGLVTSERIES, MGLVHNO, MGLISNO, OLINKEBROWSER, OLINKDBROWSER, DIRECTOPTION, PREORIGIN, RTNVAL, LALLOWACCOUNT)
    RT_METHOD(INIT, SHOW, ENTERADJUSTMENT, DISPLAYADJUSTMENT, PBEXIT, PBCANCEL)
public:
    std::string MGLVTSERIES, MGLVHNO, MGLISNO;
    rt::Value OLINKEBROWSER, OLINKDBROWSER;
    int32_t DIRECTOPTION = 0;
    rt::Value PREORIGIN;
    bool RTNVAL = false;
    bool LALLOWACCOUNT = true;

    // INIT(owner, ...).
    rt::Value INIT(rt::Args a) override;
    // SHOW(show state, series, voucher number, item serial, option := 0,
    // accounts allowed := TRUE, show Cancel := TRUE): modal; its result.
    rt::Value SHOW(rt::Args a) override;
    rt::Value ENTERADJUSTMENT();
    rt::Value DISPLAYADJUSTMENT();
    rt::Value PBEXIT();
    rt::Value PBCANCEL();
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    // Shown while one of its lists is open: back off screen.
    rt::Value ACTIVATE(gui::EVENT* e) override;
    // Called by a list of the dialog when it closes.
    void list_closed();

private:
    rt::Value open_list(bool entry);
    bool on_screen();
    void move_off_screen();
};

class LINKBROWSER : public ui::TBTABLE {
    RT_CLASS(LINKBROWSER)
    RT_IVAR(LINKTBL, MGLVTSERIES, MGLVHNO, MGLISNO, GRLEDGER_, MACISNO, MDATE, MGLAMOUNT, MGLLINK, MGLLINKED)
    RT_IVAR(UPDATEHERE, LENTRYFLAG, LALLOWACCOUNT, OLINKADJWINDOW)
    RT_METHOD(INIT, POSTINIT, SHOW, DESTROY, SETSCOPE, UPDATECAPTION, REFRESHTOTALS, TBADD, TBMODIFY_, TBREMOVE_)
    RT_METHOD(SHOWINCENTER_)
    RT_ACCESS(MAINCAPTION)
public:
    // Its form opens over the list's top.
    bool TBWINDOWATTOP() override { return true; }
    rt::Value LINKTBL;
    std::string MGLVTSERIES, MGLVHNO, MGLISNO;
    rt::Value GRLEDGER_;  // GRLEDGER
    std::string MACISNO = std::string(7, ' ');
    rt::Value MDATE;
    double MGLAMOUNT = 0, MGLLINK = 0, MGLLINKED = 0;
    bool UPDATEHERE = true;
    bool LENTRYFLAG = true;
    bool LALLOWACCOUNT = true;
    rt::Value OLINKADJWINDOW;

    // INIT(owner, id, server, options, series, voucher number, item serial,
    // entry mode, dialog, accounts allowed := TRUE).
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value DESTROY(rt::Args a) override;
    // SETSCOPE(series, voucher number, item serial): the list on the links
    // of that line, its totals read again. TRUE.
    bool SETSCOPE(const rt::Value& series, const rt::Value& number, const rt::Value& serial);
    // The line's totals read again from the ledger and the caption set.
    void REFRESHTOTALS();
    void UPDATECAPTION();
    std::string MAINCAPTION();
    // The line's open amount: amount + links to it + links from it.
    double available() const;
    rt::Value TBADD(rt::Args a) override;
    rt::Value TBMODIFY_(rt::Args a);
    rt::Value TBREMOVE_(rt::Args a);
    rt::Value SHOWINCENTER_();

    // The list's ledger (order GL_SR) and link table.
    DBFSERVER* ledger() const;
    DBFSERVER* links() const;
};

class LINKWINDOW : public ui::TBFORM {
    RT_CLASS(LINKWINDOW)
    RT_IVAR(PLINKEDVN, PLINKEDSR, PLINKEDIS, MADJAMT, LALLOWACCOUNT)
    RT_METHOD(INIT, TBSLEVALID_MLINKEDNUMBER, TBSLEVALID_MLINKEDACISNO, TBVALID_MDRAMOUNT, TBVALID_MCRAMOUNT)
    RT_METHOD(SHOWINCENTER_)
public:
    std::string PLINKEDVN, PLINKEDSR, PLINKEDIS;
    double MADJAMT = 0;
    bool LALLOWACCOUNT = true;
    // What the stored row held when it was loaded (its amount, whether it
    // was an account adjustment, its generated line's serial).
    double loaded_amount = 0;
    bool loaded_account = false;
    std::string loaded_serial;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBFORMAT(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBDELETE(rt::Args a) override;
    // OK and Delete take the balances' turn before the form locks its link
    // row (accounts/vouchers/billlinks.h, link_write_turn), and hold it
    // through the write.
    rt::Value TBOK(rt::Args a) override;
    rt::Value TBDEL(rt::Args a) override;
    rt::Value TBSLEVALID_MLINKEDNUMBER(rt::Args a);
    rt::Value TBSLEVALID_MLINKEDACISNO(rt::Args a);
    rt::Value TBVALID_MDRAMOUNT(rt::Args a);
    rt::Value TBVALID_MCRAMOUNT(rt::Args a);
    rt::Value SHOWINCENTER_();

    LINKBROWSER* list();
    rt::Value ctl(const rt::Symbol& member);
    rt::Value get(const rt::Symbol& member);
    void put(const rt::Symbol& member, const rt::Value& v);
    double amount(const rt::Symbol& member);
    // Chooses the bill of the given key in the form as the bill lookup does
    // (a key of series, voucher number and serial; its due counted with
    // what the loaded row held against it).
    void choose_bill(const std::string& series, const std::string& number, const std::string& serial);

private:
    std::string amount_check(bool debit);
};

class DUELISTBROWSER : public ui::TBTABLE {
    RT_CLASS(DUELISTBROWSER)
public:
    rt::Value POSTINIT(rt::Args a) override;
};

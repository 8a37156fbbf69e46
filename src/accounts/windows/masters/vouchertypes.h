// The voucher type master: the series code of a kind of voucher, its name,
// and the defaults and switches voucher entry and printing read (default
// narration, master account and its side, credit days, print switches, the
// drill-down code block, the reference number's caption and kind). The list
// VNTYPEBROWSER is also the pick list of EVNTYPECODESLE and EVNTYPENAMESLE.
// A type whose series has ledger lines is not deleted, and the side of its
// master account is fixed once vouchers of the type exist.
#pragma once

#include <optional>
#include <string>

#include "accounts/windows/masters/masterkeys.h"
#include "accounts/windows/masters/vouchertypes.names.h"
#include "ui/framework/form.h"
#include "ui/window/table.h"

class VNTYPEWINDOW : public ui::TBFORM {
    RT_CLASS(VNTYPEWINDOW)
    RT_IVAR(ACCOUNT)
    RT_METHOD(TBVALID_MVTNAME, TBVALID_MVTSERIES, TBVALID_MVTWBLOCK, TBSLEVALID_MVTACISNO, TBSLEVALID_MVTACNAME, TBDEL)
    RT_METHOD(CHECKVHTRANS, VTTRANSEXIST)
public:
    rt::Value ACCOUNT;  // ACCOUNT in order AC_SR while the form lives: the master account's name

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBFORMAT(rt::Args a) override;
    rt::Value TBSETFOCUS(rt::Args a) override;
    rt::Value TBFORMLOAD(rt::Args a) override;
    rt::Value TBFORMUNLOAD(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBDEL(rt::Args a) override;
    rt::Value DESTROY(rt::Args a) override;
    rt::Value BUTTONCLICK(gui::EVENT* e) override;
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value TBVALID_MVTNAME(rt::Args a);
    rt::Value TBVALID_MVTSERIES(rt::Args a);
    rt::Value TBVALID_MVTWBLOCK(rt::Args a);
    rt::Value TBSLEVALID_MVTACISNO(rt::Args a);
    rt::Value TBSLEVALID_MVTACNAME(rt::Args a);
    // Disables "Debit Master A/c" of a stored type that has vouchers.
    bool CHECKVHTRANS();
    bool VTTRANSEXIST(const rt::Value& series);
    std::string GLOBALSRSR() const { return "VTCD"; }
    std::string GLOBALSRNM() const { return "VTNM"; }

private:
    rt::Value ctl(const rt::Symbol& member);
    std::string text(const rt::Symbol& member);
    // The refusal of a Code Block text, "" when it compiles or is empty.
    std::string code_block_refusal(const std::string& block);
    // The Code Block text its field refused last, if it did.
    std::optional<std::string> refused_block_;
    void put(const rt::Symbol& member, const rt::Value& v);
    void enable(const rt::Symbol& member, bool on);
    // The master-account box after the account edit was left.
    void master_account_left(const rt::Symbol& edit);
    accounts_windows::HeldKeys keys_;
};

class VNTYPEBROWSER : public ui::TBTABLE {
    RT_CLASS(VNTYPEBROWSER)
public:
    rt::Value POSTINIT(rt::Args a) override;
};

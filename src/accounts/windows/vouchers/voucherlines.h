// The voucher's line editor VOUCHERDETAILWINDOW, a one-row strip that the
// voucher form lays over its grid to add, change, view or remove a line:
// account code and name, debit or credit, reference number (the cheque leaf
// on cheque vouchers), due date and the line's narration, typed in the
// narration strip VOUCHERDETAILWINDOWNARRATION as the line is confirmed.
//
// A confirmed line goes into the voucher form's rows and its totals; the
// ledger is written when the voucher form's OK writes the voucher whole.
//
// LINKADJWINDOWDISPLAY(owner, series, number, item, mode, Enter caption,
// Display caption, allow-account flag, show-Cancel flag) opens the bill
// adjustment dialog LINKADJWINDOW for one stored ledger line and answers
// its SHOW; FALSE when the program has no such dialog.
#pragma once

#include <string>

#include "accounts/windows/vouchers/voucherlines.names.h"
#include "ui/framework/dialogwin.h"
#include "ui/framework/form.h"

class VOUCHERWINDOW;

class VOUCHERDETAILWINDOW : public ui::TBFORM {
    RT_CLASS(VOUCHERDETAILWINDOW)
    RT_METHOD(TBDELETEALL_, TBVALID_MDRAMT, TBVALID_MCRAMT, TBSLEVALID_MGLACISNO, TBSLEVALID_MGLACNAME)
    RT_METHOD(TBSLEVALID_MCHEQUELIST, SETREFVNO, VALIDACISNO, EDITNARRATION, CHQINFOUPD, GETBANK, CREATEPART)
    RT_ACCESS(ODCMGLREFVNO)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBFORMAT(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBDELETE(rt::Args a) override;
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;

    rt::Value TBDELETEALL_(rt::Args a);
    bool TBVALID_MDRAMT(rt::Args a);
    bool TBVALID_MCRAMT(rt::Args a);
    bool amount_allowed(const char* caption, const rt::Value& amount);
    bool TBSLEVALID_MGLACISNO(rt::Args a);
    bool TBSLEVALID_MGLACNAME(rt::Args a);
    bool TBSLEVALID_MCHEQUELIST(rt::Args a);
    void SETREFVNO();
    void VALIDACISNO();
    void EDITNARRATION();
    void CHQINFOUPD(const rt::Value& clear, const rt::Value& cheque);
    void GETBANK(const rt::Value& bank);
    void CREATEPART();
    rt::Value ODCMGLREFVNO();

    // ---- C++ side -------------------------------------------------------------------------
    VOUCHERWINDOW* header();
    rt::Value ctl(const rt::Symbol& member);
    rt::Value value(const rt::Symbol& member);
    void put(const rt::Symbol& member, const rt::Value& v);
    bool cheque_voucher();
    // The account's credit days (0 when it has none or is not found).
    int credit_days(const std::string& code);
};

class VOUCHERDETAILWINDOWNARRATION : public ui::TBDIALOGWINDOW {
    RT_CLASS(VOUCHERDETAILWINDOWNARRATION)
    RT_IVAR(RTNVAL)
    RT_METHOD(PBOK)
public:
    bool RTNVAL = false;

    rt::Value INIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    rt::Value PBOK();
};

bool LINKADJWINDOWDISPLAY(rt::Args a);

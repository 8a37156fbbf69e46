// VOUCHERWINDOW, the entry form of one voucher ("Edit Voucher Information"):
// the header (type, number, date, reference number and date, narration),
// the master account's line of the voucher type, and in the grid the
// voucher's lines, which the line editor VOUCHERDETAILWINDOW adds, changes
// and removes. The voucher list VOUCHERBROWSER opens it.
//
// Choosing a type applies its master account, side, credit days and
// reference kind and proposes the next number of its series, claimed in
// the global number table while the voucher is entered ("A", the one claim
// of voucher numbers), or held while a stored voucher is open ("M"); a
// voucher left without OK gives its number back for reuse.
//
// The lines are kept in the grid's own rows until OK: OK writes the whole
// voucher at once (accounts/vouchers/entry.h), the master line balancing
// the others, so that a voucher is stored balanced or not at all. Once the
// first line is confirmed the type, number and master account are fixed.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "accounts/vouchers/entry.h"
#include "accounts/vouchers/numberturn.h"

#include "accounts/windows/vouchers/voucherform.names.h"
#include "ui/framework/form.h"
#include "ui/grid/arrays.h"

// The voucher's lines while it is entered: one row a line, in item order,
// in the grid's own rows (no file).
class VOUCHERLINESERVER : public ui::MRWLBARRAYSERVER {
    RT_CLASS(VOUCHERLINESERVER)
    RT_METHOD(INIT)
public:
    // Its declared structure, without rows.
    rt::Value INIT(rt::Args a) override;
};

class VOUCHERWINDOW : public ui::TBFORM {
    RT_CLASS(VOUCHERWINDOW)
    RT_IVAR(ACCOUNT, VNTYPE, MSTDPART, MACISNO, MACDRFLAG, MACEDIT, MVTCRDAYS, MRVTYPE, MRVDEC, MRVFS, MRVPICT)
    RT_IVAR(MVSISNO1, MABROWSERSIZE, JVBROWSERSIZE, MDRAMOUNT, MCRAMOUNT, MVHAMOUNT, ODRCOL, OCRCOL, PVTSERIES)
    RT_IVAR(ODISABLEBRUSH, LCHQPRMPT, AADJUSTLINES)
    RT_METHOD(TBAPPEND_, TBMODIFY_, TBREMOVE_, ADDTOOLBAR)
    RT_ACCESS(GLOBALSR)
    RT_METHOD(GLOBALUNIQUECHECK, TBVALID_MVHNO, VALIDVTSERIES, TBSLEVALID_MVHVTNAME, TBSLEVALID_MVHMACISNO)
    RT_METHOD(TBSLEVALID_MVHMACNAME, CALCTOTALS, UPDATEFOOTER, REFVALUE, UPDATEREFNO, KEYADJUSTMENT, KEYF2, KEYF3)
    RT_METHOD(KEYF6)
    RT_ACCESS(TBDETAILWINDOWATTOP, TBDETAILWINDOWATTOPONGRID)
public:
    rt::Value ACCOUNT;  // order AC_SR
    rt::Value VNTYPE;   // order VT_SR
    std::string MSTDPART;
    std::string MACISNO;
    bool MACDRFLAG = true;
    bool MACEDIT = true;
    int32_t MVTCRDAYS = 0;
    std::string MRVTYPE = "C";
    int32_t MRVDEC = 0;
    rt::Value MRVFS;
    std::string MRVPICT = "@A";
    std::string MVSISNO1;
    rt::Value MABROWSERSIZE, JVBROWSERSIZE;
    double MDRAMOUNT = 0, MCRAMOUNT = 0, MVHAMOUNT = 0;
    rt::Value ODRCOL, OCRCOL;
    std::string PVTSERIES;
    rt::Value ODISABLEBRUSH;
    bool LCHQPRMPT = false;
    // The lines confirmed in this form whose accounts have credit days:
    // their adjustment dialog opens once the voucher is written.
    rt::Array AADJUSTLINES;
    // The stored voucher the form shows, as it was read: a change names it,
    // so that OK over a voucher another station removed or replaced under
    // the number is refused.
    std::string read_key_;
    std::optional<accounts::vouchers::EntryVoucher::Read> read_;
    // The new voucher's number, claimed in the number table under the
    // form's id while the voucher is entered (accounts/vouchers/numberturn.h).
    std::shared_ptr<accounts::vouchers::NumberTurn> turn_;
    accounts::vouchers::NumberTurn& turn();

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBFORMAT(rt::Args a) override;
    rt::Value TBFORMLOAD(rt::Args a) override;
    rt::Value TBFORMUNLOAD(rt::Args a) override;
    rt::Value SETSCOPE(rt::Args a) override;
    rt::Value TBSETFOCUS(rt::Args a) override;
    rt::Value TBSHOW(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    // The header row of a new voucher is written by the voucher's writer,
    // with its lines: nothing is appended here.
    rt::Value SERVERAPPEND(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBDELETE(rt::Args a) override;
    rt::Value UPDATELOG(rt::Args a) override;
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    rt::Value DESTROY(rt::Args a) override;

    // The header of a new voucher checked before its first line: nothing
    // is written until OK, the type, number and master account are fixed.
    rt::Value TBAPPEND_(rt::Args a);
    rt::Value TBMODIFY_(rt::Args a);
    rt::Value TBREMOVE_(rt::Args a);
    rt::Value ADDTOOLBAR(rt::Args a) override;
    std::string GLOBALSR();
    rt::Value GLOBALUNIQUECHECK(rt::Args a) override;
    // Whether the voucher number is free in its series (and, when asked, says it is not).
    bool unique_number(rt::Args a);
    bool TBVALID_MVHNO(rt::Args a);
    bool VALIDVTSERIES();
    bool TBSLEVALID_MVHVTNAME(rt::Args a);
    bool TBSLEVALID_MVHMACISNO(rt::Args a);
    bool TBSLEVALID_MVHMACNAME(rt::Args a);
    void CALCTOTALS();
    void UPDATEFOOTER();
    rt::Value REFVALUE(const rt::Value& x);
    void UPDATEREFNO(const rt::Value& ref, const rt::Value& sign);
    bool KEYADJUSTMENT(const rt::Value& mode);
    bool KEYF2();
    bool KEYF3();
    bool KEYF6();
    bool TBDETAILWINDOWATTOP() { return true; }
    bool TBDETAILWINDOWATTOPONGRID() { return true; }

    // ---- C++ side -------------------------------------------------------------------------
    rt::Value ctl(const rt::Symbol& member);
    rt::Value value(const rt::Symbol& member);
    void put(const rt::Symbol& member, const rt::Value& v);
    rt::Value lines();
    std::string series();
    std::string number_text();
    void reference_heading();
    void show_type_name();
    void master_edits(bool enabled);
    void grid_size(bool tall);
    // The running totals of the lines, kept in paise: a line's signed
    // amount (below zero a debit) added to its side's total, or taken off.
    void add_line(double amount);
    void take_off_line(double amount);
};

// The general ledger: the ledger (GRLEDGER), its view for the voucher
// windows (ACGRLEDGER) and the narration store (GLPART). The voucher headers,
// voucher types and standard narrations are in tables/accounts/vouchers.h,
// the bill-by-bill links between ledger lines in tables/accounts/links.h.
//
// A ledger line is named by series (3) + voucher number (6) + item number
// (2); amounts are signed, below zero a debit. The narration of a line or a
// voucher lives in GLPART in pieces of 40 characters; a ledger or header
// object opens its own narration object on first use and closes it with
// itself.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/dbfserver.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/ledgertexts.h"

class GLPART;

// The narrations of one voucher as one walk of the store reads them: the
// text of each item number, its pieces joined (the hidden tail kept), the
// voucher's own text under the blank item. A book that prints every line of
// a voucher reads them once instead of seeking each line's text.
class VoucherNarrations {
public:
    // What GETPART(series, number, item, TRUE) gives for a line of the
    // voucher: the line's text, else the voucher's, before any Chr(26).
    std::string line(std::string_view item) const;
    // What GETPART(series, number, "  ", FALSE) gives: the voucher's own
    // text before any Chr(26).
    std::string voucher() const;

private:
    friend class GLPART;
    const std::string* text_of(std::string_view item) const;
    std::vector<std::pair<std::string, std::string>> texts_;  // item without trailing blanks, text
};

class GRLEDGER : public DBFSERVER {
    RT_CLASS(GRLEDGER)
    RT_IVAR(GLNARTBL)
    RT_METHOD(CLOSE, GLNARRATIONOPEN, POSTCHANGE)
    RT_ACCESS(GLABSAMT, GLDRAMOUNT, GLCRAMOUNT)
    RT_METHOD(GLAMOUNTWITHLINK, GLPREFIX, GLPRNDUEDATE, GLPRNVHNO)
    RT_ACCESS(GLREFVNOELSEVNO, GLVOUCHERNO, VOUCHERNUMBER, VOUCHERNUMBERTOPRINT, GLDUEAMTCRDR)
    RT_METHOD(GLNARRATIONCLOSE, GETNARRATION, PUTNARRATION)
    RT_ACCESS(GLNARRATION, GLNARRATIONDTL)
    RT_METHOD(DELETEPART, DELETEWITHPART, GLDUEAMT, GLLINKEDAMT, ISPENDING, GETREPBAL, GETREPBALFROM, GETTRANSAMT)
    RT_METHOD(CALCPDCAMT, GETPDCAMT, PREPBILLARRAY, PREPRECARRAY, UPDATERECORD)
public:
    rt::Value GLNARTBL;  // the narration object (GLPART) of this ledger object

    rt::Value CLOSE() override;
    // GLNARRATIONOPEN(file, order, force): a new GLPART object in GLNARTBL
    // (with this ledger's modes, principal prefix and folder) unless one is
    // held and open; whether the held one is open.
    bool GLNARRATIONOPEN(const rt::Value& file, const rt::Value& order, const rt::Value& force);
    rt::Value POSTCHANGE(rt::Args a);

    // Display of the current line.
    double GLABSAMT();
    double GLDRAMOUNT();
    double GLCRAMOUNT();
    double GLAMOUNTWITHLINK();
    std::string GLPREFIX(const rt::Value& amount);
    rt::Value GLPRNDUEDATE();
    std::string GLPRNVHNO(const rt::Value& width);
    std::string GLREFVNOELSEVNO();
    std::string GLVOUCHERNO();
    std::string VOUCHERNUMBER();
    // The voucher number as vouchers and reports print it (the own number
    // with PRINTVNO, else the reference; posted sales of letter C by their
    // invoice number).
    std::string VOUCHERNUMBERTOPRINT();
    // The same of the current line from its series, number and reference as
    // the fields hold them, PRINTVNO given: a walk that has read them, and
    // the setting once, asks for nothing again.
    std::string voucher_number_to_print(bool own_number, const std::string& series, const std::string& number,
                                        const std::string& ref);
    // The open amount (amount + link totals) as text with its side.
    std::string GLDUEAMTCRDR();

    // Narrations of the line (kept in the GLPART object of GLNARTBL).
    rt::Value GLNARRATIONCLOSE();
    std::string GETNARRATION(rt::Args a);
    std::string PUTNARRATION(rt::Args a);
    std::string GLNARRATION();
    rt::Value SET_GLNARRATION(const rt::Value& text);
    std::string GLNARRATIONDTL();
    bool DELETEPART(const rt::Value& voucher_too);
    rt::Value DELETEWITHPART(const rt::Value& voucher_too);
    // Every narration of the voucher `series` + `number` (as the ledger's
    // fields hold them, full width), read with one seek.
    VoucherNarrations voucher_narrations(const std::string& series, const std::string& number);

    // Open amounts. GLDUEAMT(date, link table): amount + link totals, the
    // links counted as of the date when one is given.
    double GLDUEAMT(const rt::Value& date, const rt::Value& links);
    double GLLINKEDAMT(const rt::Value& date, const rt::Value& links);
    bool ISPENDING(const rt::Value& date, const rt::Value& links);
    // Sums of an account's lines, walked in the order GL_AC the caller
    // selected: up to a date (GETREPBAL), of a period of ordinary lines
    // (GETREPBALFROM), of every line of a period (GETTRANSAMT).
    double GETREPBAL(const rt::Value& account, const rt::Value& date, const rt::Value& series);
    double GETREPBALFROM(const rt::Value& account, const rt::Value& to, const rt::Value& from);
    double GETTRANSAMT(const rt::Value& account, const rt::Value& from, const rt::Value& to);
    // Received post-dated cheques not yet presented that settle the line:
    // dated after the date (CALCPDCAMT, own cheque tables) or all of them
    // (GETPDCAMT, the caller's cheque tables).
    double CALCPDCAMT(const rt::Value& date, const rt::Value& inclusive);
    double GETPDCAMT(const rt::Value& unused, const rt::Value& headers, const rt::Value& lines);
    // PREPBILLARRAY(bills, series list, account, name, from, to, flag): the
    // account's open bills appended to the array; their total.
    double PREPBILLARRAY(rt::Args a);
    // PREPRECARRAY(name, due, value 1..3, mark): the 16-element bill row.
    rt::Array PREPRECARRAY(rt::Args a);
    // UPDATERECORD(append, series, number, item, date, account, amount,
    // narration, ref, due date): writes one line. TRUE.
    bool UPDATERECORD(rt::Args a);

protected:
    GLPART& narrations();

private:
    double amount(rt::Symbol field);
    void widen_series();
    void move_narrations(const rt::Value& progress);
};

// ACGRLEDGER: the ledger file for the voucher and cash-book windows, which
// put their accounts table (order AC_SR) into ACCOUNT.
class ACGRLEDGER : public GRLEDGER {
    RT_CLASS(ACGRLEDGER)
    RT_IVAR(ACCOUNT_)
    RT_METHOD(PREINIT)
    RT_ACCESS(GLACNAME, GLACCURBAL)
public:
    rt::Value ACCOUNT_;

    rt::Value PREINIT(rt::Args a);
    rt::Value GLACNAME();
    rt::Value GLACCURBAL();

private:
    DBFSERVER* account_row();
};

class GLPART : public DBFSERVER {
    RT_CLASS(GLPART)
    RT_METHOD(GETPART, PUTPART, DELETEPART, CHANGEVOUCHERNO, POSTCHANGE)
public:
    // GETPART(series, voucher number, item number, fallback, whole): the
    // text stored under the key; with fallback the voucher-level text when
    // the line has none; without whole only what stands before Chr(26).
    std::string GETPART(rt::Args a);
    // PUTPART(series, voucher number, item number, text): stores the text in
    // pieces of 40 characters, reusing the key's rows; "" (nothing left).
    std::string PUTPART(rt::Args a);
    // DELETEPART(series, voucher number, item number, voucher too).
    bool DELETEPART(rt::Args a);
    bool CHANGEVOUCHERNO(const rt::Value& series, const rt::Value& old_no, const rt::Value& new_no);
    rt::Value POSTCHANGE(rt::Args a);
    // The texts of every item of one voucher (series and number full width,
    // as the store's key holds them), read in the store's order from one
    // seek: GETPART's texts of each of its items.
    VoucherNarrations voucher_texts(const std::string& series, const std::string& number);

private:
    bool key_is(const std::string& series, const std::string& no, const std::string& item);
};

// The general ledger and what hangs on its lines: the ledger (GRLEDGER) and
// its view for the voucher windows (ACGRLEDGER), the narration store
// (GLPART), the voucher headers (VHEADER), voucher types and standard
// narrations (VNTYPE, STDPART), and the bill-by-bill links between ledger
// lines with their packed copies (LINK, GLLINK).
//
// A ledger line is named by series (3) + voucher number (6) + item number
// (2); amounts are signed, below zero a debit. The narration of a line or a
// voucher lives in GLPART in pieces of 40 characters; a ledger or header
// object opens its own narration object on first use and closes it with
// itself.
#pragma once

#include <string>

#include "core/dbfserver.h"

class GRLEDGER : public DBFSERVER {
    RT_CLASS(GRLEDGER)
public:
    rt::Value GLNARTBL;  // the narration object (GLPART) of this ledger object

    rt::Value CLOSE();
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
    // The open amount (amount + link totals) as text with its side.
    std::string GLDUEAMTCRDR();

private:
    double amount(rt::Symbol field);
    void widen_series();
    void move_narrations(const rt::Value& progress);
};

// ACGRLEDGER: the ledger file for the voucher and cash-book windows, which
// put their accounts table (order AC_SR) into ACCOUNT.
class ACGRLEDGER : public GRLEDGER {
    RT_CLASS(ACGRLEDGER)
public:
    rt::Value ACCOUNT_;

    rt::Value PREINIT(rt::Args a);
};

class GLPART : public DBFSERVER {
    RT_CLASS(GLPART)
public:
    // GETPART(series, voucher number, item number, fallback, whole): the
    // text stored under the key; with fallback the voucher-level text when
    // the line has none; without whole only what stands before Chr(26).
    std::string GETPART(rt::Args a);
    rt::Value POSTCHANGE(rt::Args a);
};

class VHEADER : public DBFSERVER {
    RT_CLASS(VHEADER)
public:
    rt::Value VHNARTBL;  // the narration object (GLPART) of this header object

    rt::Value CLOSE();
    // VHNARRATIONOPEN(file, order, force): as GRLEDGER:GLNARRATIONOPEN,
    // keeping the object in VHNARTBL; TRUE.
    bool VHNARRATIONOPEN(const rt::Value& file, const rt::Value& order, const rt::Value& force);
    rt::Value POSTCHANGE(rt::Args a);
};

class VNTYPE : public DBFSERVER {
    RT_CLASS(VNTYPE)
public:
    rt::Value POSTCHANGE(rt::Args a);
};

class STDPART : public DBFSERVER {
    RT_CLASS(STDPART)
};

class LINK : public DBFSERVER {
    RT_CLASS(LINK)
public:
    double LINKCRAMOUNT();
    double LINKDRAMOUNT();
    std::string LINKEDREFNO();
    std::string LINKNO();
    rt::Value POSTCHANGE(rt::Args a);
};

class GLLINK : public DBFSERVER {
    RT_CLASS(GLLINK)
public:
    rt::Value POSTCHANGE(rt::Args a);
};

// Day books, bank and cheques: the day-book definitions and their columns
// (BKTYPE, BKDETAIL), the bank-reconciliation copy of the bank accounts'
// ledger lines with their bank dates (BLEDGER), the register of cheques
// issued (CHQISSUE), and the post-dated cheques with the bills they pay
// (PDCHDR, PDCDTL) and their view with the party's name (PDCHDRDETAIL).
#pragma once

#include <string>

#include "core/dbfserver.h"

class BKTYPE : public DBFSERVER {
    RT_CLASS(BKTYPE)
public:
    rt::Value POSTCHANGE(rt::Args a);
};

class BKDETAIL : public DBFSERVER {
    RT_CLASS(BKDETAIL)
};

// BLEDGER: ledger lines as general-ledger lines, the narration kept in the
// row (GLPART), with the bank date GLBDATE (empty while not reconciled).
class BLEDGER : public DBFSERVER {
    RT_CLASS(BLEDGER)
public:
    std::string GLNARRATION();
    rt::Value SET_GLNARRATION(const rt::Value& text);
    std::string VOUCHERNUMBER();
    std::string VOUCHERNUMBERTOPRINT();
    std::string GLDRCRAMOUNT();
    std::string GLPREFIX(const rt::Value& amount);
};

class CHQISSUE : public DBFSERVER {
    RT_CLASS(CHQISSUE)
};

class PDCHDR : public DBFSERVER {
    RT_CLASS(PDCHDR)
public:
    // The amount credited to the party: cheque amount less interest plus rebate.
    double AMTCREDIT();
    rt::Value POSTCHANGE(rt::Args a);
};

class PDCDTL : public DBFSERVER {
    RT_CLASS(PDCDTL)
public:
    // The bill's series, "-" and its number in six digits.
    std::string BILLNO();
    rt::Value PRECHANGE(rt::Args a);
    rt::Value POSTCHANGE(rt::Args a);

private:
    void number_items();
    void fill_bills();
    void widen_bill_series();
};

// PDCHDRDETAIL: the cheque table with the party's account name, read from
// the ACCOUNT table that the owner relates to it on PDCACISNO.
class PDCHDRDETAIL : public PDCHDR {
    RT_CLASS(PDCHDRDETAIL)
public:
    rt::Value ACCOUNT_;

    rt::Value PREINIT(rt::Args a);
};

// Day books, bank and cheques: the day-book definitions and their columns
// (BKTYPE, BKDETAIL), the bank-reconciliation copy of the bank accounts'
// ledger lines with their bank dates (BLEDGER), the register of cheques
// issued (CHQISSUE), and the post-dated cheques with the bills they pay
// (PDCHDR, PDCDTL) and their view with the party's name (PDCHDRDETAIL).
#pragma once

#include <string>

#include "core/dbfserver.h"
#include "tables/accounts/books.names.h"

class BKTYPE : public DBFSERVER {
    RT_CLASS(BKTYPE)
    RT_METHOD(BKTYPEINFO_, BKTYPECOLINFO_, POSTCHANGE)
public:
    // BKTYPEINFO(code): the book's {name, kind, account or series list,
    // debit heading, credit heading, page skip, print block}; BKTYPECOLINFO
    // (code): its print layout, the 26 values in argument order. A code
    // that names no book (compared at its full two characters) gives FALSE.
    // By name the values go to the arguments after the code that were
    // passed by reference, written only when the book exists.
    bool BKTYPEINFO(const rt::Value& code, rt::Array* out);
    bool BKTYPECOLINFO(const rt::Value& code, rt::Array* out);
    rt::Value BKTYPEINFO_(rt::Args a);
    rt::Value BKTYPECOLINFO_(rt::Args a);
    rt::Value POSTCHANGE(rt::Args a);

private:
    bool find_book(const rt::Value& code);
};

class BKDETAIL : public DBFSERVER {
    RT_CLASS(BKDETAIL)
    RT_METHOD(APPENDRECORD)
public:
    // APPENDRECORD(book, column, type, account, schedule, debit, credit,
    // heading, width, block text): one column row, left locked. TRUE.
    bool APPENDRECORD(rt::Args a);
};

// BLEDGER: ledger lines as general-ledger lines, the narration kept in the
// row (GLPART), with the bank date GLBDATE (empty while not reconciled).
class BLEDGER : public DBFSERVER {
    RT_CLASS(BLEDGER)
    RT_ACCESS(GLNARRATION, VOUCHERNUMBER, VOUCHERNUMBERTOPRINT, GLDRCRAMOUNT)
    RT_METHOD(GLPREFIX, GETREPBAL, TRANSFERDATATONEWTBL)
public:
    std::string GLNARRATION();
    rt::Value SET_GLNARRATION(const rt::Value& text);
    std::string VOUCHERNUMBER();
    std::string VOUCHERNUMBERTOPRINT();
    std::string GLDRCRAMOUNT();
    std::string GLPREFIX(const rt::Value& amount);
    // GETREPBAL(account, date, date field): the balance as per bank up to
    // the date, in the order on account and that date the caller selected.
    double GETREPBAL(const rt::Value& account, const rt::Value& date, const rt::Value& field);
    // TRANSFERDATATONEWTBL(receiving table, cut-off date): the lines not
    // reconciled by the date carried into the receiving table. TRUE.
    bool TRANSFERDATATONEWTBL(const rt::Value& target, const rt::Value& date);
};

class CHQISSUE : public DBFSERVER {
    RT_CLASS(CHQISSUE)
};

class PDCHDR : public DBFSERVER {
    RT_CLASS(PDCHDR)
    RT_ACCESS(AMTCREDIT)
    RT_METHOD(POSTCHANGE)
public:
    // The amount credited to the party: cheque amount less interest plus rebate.
    double AMTCREDIT();
    rt::Value POSTCHANGE(rt::Args a);
};

class PDCDTL : public DBFSERVER {
    RT_CLASS(PDCDTL)
    RT_ACCESS(BILLNO)
    RT_METHOD(PRECHANGE, POSTCHANGE)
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
    RT_IVAR(ACCOUNT_)
    RT_METHOD(PREINIT)
    RT_ACCESS(PDCACNAME)
public:
    rt::Value ACCOUNT_;

    rt::Value PREINIT(rt::Args a);
    // The party's name: ACNAME where the related account table stands.
    rt::Value PDCACNAME();
};

// The first edition's receipts: the entries RCHDR, the receipts of an
// entry RCDTL1 and the bills a receipt settles RCDTL2.
#pragma once

#include <string>
#include <vector>

#include "core/dbfserver.h"
#include "tables/kn-documents/receipt.names.h"

class RCHDR : public DBFSERVER {
    RT_CLASS(RCHDR)
    RT_METHOD(POSTCHANGE)
public:
    rt::Value POSTCHANGE(rt::Args a);
};

class RCDTL1 : public DBFSERVER {
    RT_CLASS(RCDTL1)
    RT_ACCESS(AMTCREDIT, CRAMTTOAC, RCPTNO)
    RT_METHOD(POSTVOUCHER)
public:
    // The amount credited to the customer: received less interest plus rebate.
    double AMTCREDIT();
    double CRAMTTOAC();
    // "A-000017": series and receipt number.
    std::string RCPTNO();
    // Posts the current receipt to the ledger as a voucher of series "Rc "
    // (customer, rebate, interest and cash or bank lines with their
    // narrations) and, for a receipt against bills or a statement, records
    // on each bill's ledger line what the receipt paid with a bill link.
    // Arguments: accounts (AC_SR), ledger (GL_SR), links, bill rows
    // (Rd2_sr), voucher date, cash or bank account, rebate account,
    // interest account, link switch, statement period from and to, the
    // customer's account. The voucher is written first, the bills only once
    // it stands: a posting that fails leaves the bills as they were (FALSE).
    bool POSTVOUCHER(rt::Args a);

    // What a bill row pays on its bill's ledger line (series + voucher + item).
    struct Bill {
        std::string key;
        rt::Value series, voucher, item;
        double paid = 0;
    };
    // The voucher of the current receipt as POSTVOUCHER posts it, read from
    // the receipt, its bill rows, the bills' ledger lines and the customer's
    // account (POSTVOUCHER's arguments); nothing is written.
    struct Voucher {
        std::string voucher;                   // series + receipt number in five digits
        rt::Array codes, amounts, narrations;  // one element per ledger line
        std::vector<Bill> bills;
        bool against_bills = false;  // category "B" or "S"
        double applied = 0;          // what the customer's line applies to bills
    };
    Voucher receipt_voucher(rt::Args a);
};

class RCDTL2 : public DBFSERVER {
    RT_CLASS(RCDTL2)
    RT_ACCESS(BILLNO)
    RT_METHOD(POSTCHANGE)
public:
    // "1SS-000123": bill series and the bill's number (its voucher number without one).
    std::string BILLNO();
    rt::Value POSTCHANGE(rt::Args a);
};

// The voucher of one first-edition sale invoice (distribution "S", third
// kind "A", wholesale "C", transfer out "O"): the party lines from the
// header, the sales, tax, surcharge and note lines from the invoice's sales
// tax system, then discount, cash discount, other adjustment, round-off,
// freight and octroi; written under PCOMP + kind + series, numbered by the
// invoice. Beside it the ledger account of a salesperson.
#pragma once

#include <string>

#include "platform/runtime/value.h"

class SITAXSYSTEM;

namespace accounts {

struct SaleInvoice {
    rt::Value taxes;  // TAXTYPE, order TX_NO
    std::string kind, series, customer, cash_credit, cash_account;
    long number = 0;
    rt::Value date, due_date;
    double net = 0, cash = 0, round_off = 0, freight = 0, octroi = 0, other = 0, cash_discount = 0,
           invoice_discount = 0;
    rt::Array note_rows;  // {account, amount, note type}
};

// Writes (or removes) the invoice's voucher. TRUE.
bool post_sale_invoice(SITAXSYSTEM& taxes, const SaleInvoice& inv);

}  // namespace accounts

// SIACPOST(21 arguments) and GETSPACCODE(salesperson code).
bool SIACPOST(rt::Args a);
std::string GETSPACCODE(const rt::Value& code);

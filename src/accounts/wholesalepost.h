// Re-posting of the second edition's wholesale invoices, the twin of the
// purchase re-posting: each invoice of a number range gets its voucher
// ("rI" and the invoice series) from its stock lines and the returns
// adjusted in it, the sales value as a credit, the party as a debit and
// the rest to the round-off account; a number without an invoice loses its
// voucher.
#pragma once

#include <string>

#include "platform/runtime/object.h"

class TAXSYSTEM;

namespace accounts {

struct WholesaleInvoice {
    std::string kind = "I", series, number;  // number: six digits
    rt::Value date, due_date;
    std::string mode, party;
    double net = 0, other_adjustment = 0;
    bool tro = false, tro_exp = false;
};

// The voucher's account lines from the tax system's items (WSICODEARRAY).
void wholesale_lines(rt::Array& codes, rt::Array& amounts, TAXSYSTEM& taxes, double net, double other_adjustment);
// Writes or removes the invoice's voucher (SIREPOST).
bool post_wholesale(TAXSYSTEM& taxes, const WholesaleInvoice& inv);
// Invoices series + first..last re-posted; the numbers handled.
long repost_wholesale(const std::string& series, long first, long last);

}  // namespace accounts

// SIREPOST(tax system, kind, series, number, date, mode, party, net, due
// date, other adjustment, -, -, TROSR flag, TROSREXP flag).
bool SIREPOST(rt::Args a);
// WSICODEARRAY(codes, amounts, tax system, net, other adjustment).
bool WSICODEARRAY(rt::Args a);

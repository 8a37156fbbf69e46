// Returned cheques: the party's receipts banked in a bank account over a
// range of dates, and the reversal of one of them by a new voucher that
// carries every line of the receipt with the opposite sign, mirrors its
// bill-by-bill links so that the bills it settled are open again, and
// names the receipt as its reference. The voucher is written whole through
// the voucher writer, so the accounts' balances move back with it.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/value.h"

namespace accounts::vouchers {

class NumberTurn;

// One listed receipt: its voucher, the party's line in it and that line's
// narration (or the voucher's when the line has none).
struct BankedReceipt {
    std::string series, number, account, serial, narration, refvno;
    rt::Value date;
    double amount = 0;
};

// The receipts of `party` dated from..upto in which the party is credited
// and `bank` debited, in the order of the party's lines (by date).
std::vector<BankedReceipt> banked_receipts(const std::string& bank, const std::string& party, const rt::Value& from,
                                           const rt::Value& upto);

// The check of the voucher type that is to reverse receipts banked in
// `bank`: "" when it may, else the message. `master` the type's master
// account, `debits` whether the type debits it, `editable` whether entry
// may replace it.
std::string reversal_type_refusal(const std::string& master, bool debits, bool editable, const std::string& bank,
                                  const std::string& bank_name);

// Writes the reversal of the receipt as voucher `number` (six characters)
// of `series`, dated `date`, its header on `master`. FALSE with the message
// when the voucher writer refused it (then nothing was written).
bool reverse_receipt(const BankedReceipt& receipt, const std::string& series, const std::string& number,
                     const rt::Value& date, const std::string& master, std::string* error);
// The same under a number of the series claimed through `turn` (the one
// claim of voucher numbers, numberturn.h), written as a new voucher and
// claimed again when another writer takes it meanwhile: its number in
// `number`.
bool reverse_receipt_claimed(const BankedReceipt& receipt, const std::string& series, NumberTurn& turn,
                             std::string& number, const rt::Value& date, const std::string& master,
                             std::string* error);

}  // namespace accounts::vouchers

// The voucher that books a VAT deposit: the bank credited with all that
// was paid, the VAT payable account ("VPAYAC") debited with the deposit and
// the interest account of the settings (INTRAC) with the interest and late
// fees, dated on the due date. Its number is the series' next free number,
// claimed in the number table as every writer claims one
// (accounts/vouchers/numberturn.h) and written as a new voucher, so that
// two writers never write one number; the lines and the header go through
// the ledger writer, whole or not at all.
#pragma once

#include <cstdint>
#include <string>

namespace accounts::tax {

struct VatPayment {
    std::string series;  // the voucher type's series
    std::string bank;    // the bank's account code
    std::string remark;  // the bank line's and the voucher's narration
    int32_t from = 0, to = 0, due = 0;
    double deposit = 0, late_fee = 0, interest = 0;
};

// The code of the VAT payable account, as stored (seven characters).
const std::string& vat_payable_code();
// Whether the chart holds the VAT payable account.
bool vat_payable_exists();
// Adds the VAT payable account ("VAT PAYABLE A/C", schedule 11); FALSE
// when the row could not be appended.
bool add_vat_payable_account();

// The delay of a deposit: days after the due date, 0 when on or before it.
int32_t delay_days(int32_t deposited, int32_t due);

// Writes the payment's voucher: its lines, balances and header, in one
// journal. TRUE with its number (six digits) in `number`: written, or,
// when a write failed on the way (a full disk), begun and completed at the
// next opening, which `error` (shown when none is given) says; FALSE with
// the message in `error` (shown by the ledger's writer) when it was
// refused and nothing written.
bool make_vat_payment_voucher(const VatPayment& p, std::string& number, std::string* error = nullptr);

}  // namespace accounts::tax

/*
 * Turns a VAT deposit into a ledger voucher whose lines add up to zero, and looks up or adds the
 * chart account it debits. The voucher is first built whole in memory, then posted while a ledger
 * session and a number turn are held. Once both have ended, the outcome is settled: written, left
 * to the journal, or refused. The series and the account codes are padded to fixed widths before
 * they are used.
 */
#include "accounts/tax/vatpayment.h"

#include <cmath>

#include "accounts/journal.h"
#include "accounts/ledgerpost.h"
#include "accounts/vouchers/numberturn.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/opentable.h"
#include "core/ui.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/vouchers.h"
#include "tables/kit/byname.h"
#include "util/context.h"

using rt::Value;

namespace accounts::tax {

namespace vatpayment_cpp {

// The two-byte serial of a voucher line: 128, then the given byte, so the bank, VAT payable and
// interest lines sort as 129, 130 and 131.
std::string item(int second) { return std::string{static_cast<char>(128), static_cast<char>(second)}; }

}  // namespace vatpayment_cpp

using namespace vatpayment_cpp;

const std::string& vat_payable_code() {
    static const std::string code = "VPAYAC ";
    return code;
}

bool vat_payable_exists() {
    rt::Ref<DBFSERVER> a = core::open_table(names::tables_accounts::cls::ACCOUNT(),
                                            {.shared = true, .readonly = true, .order = names::ACCOUNT::Tag::AC_SR()});
    // A table that would not open gives FALSE too, the same answer as a missing account.
    const bool found = a && a->seek(Value(vat_payable_code()), false);
    if (a) a->CLOSE();
    return found;
}

// Appends without looking for an existing row, so ask vat_payable_exists first, or the code can
// stand in the chart twice.
bool add_vat_payable_account() {
    rt::Ref<DBFSERVER> a = core::open_table(names::tables_accounts::cls::ACCOUNT(),
                                            {.shared = true, .order = names::ACCOUNT::Tag::AC_SR()});
    if (!a) return false;
    const bool added = a->APPEND(Value());
    if (added) {
        a->put(names::ACCOUNT::Fld::ACNAME(), Value("VAT PAYABLE A/C"));
        a->put(names::ACCOUNT::Fld::ACPNAME(), Value("VAT PAYABLE A/C"));
        a->put(names::ACCOUNT::Fld::ACISNO(), Value("VPAYAC"));
        a->put(names::ACCOUNT::Fld::ACSCISNO(), Value(11));
        a->COMMITANDUNLOCK();
    }
    a->CLOSE();
    return added;
}

int32_t delay_days(int32_t deposited, int32_t due) {
    const int32_t d = deposited - due;
    return d > 0 ? d : 0;
}

bool make_vat_payment_voucher(const VatPayment& p, std::string& number, std::string* error) {
    const std::string series = rt::padr(p.series, 3);
    const double paid = p.deposit + p.late_fee + p.interest, interest = p.late_fee + p.interest;
    const std::string interest_ac = rt::padr(
        rt::string_or_empty(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::INTRAC(), Value("INTREST"))), 7);
    PostVoucher v;
    v.series = series;
    v.date = Value::date(p.due);
    v.narration = p.remark;
    v.serials_given = true;
    // Credits are positive and debits negative, so the lines cancel: a deposit of 50000 with a
    // late fee of 100 and interest of 250 gives 50350 - 50000 - 350 = 0.
    v.lines.push_back({item(129), rt::padr(p.bank, 7), paid, p.remark, {}, {}, false});
    v.lines.push_back({item(130), vat_payable_code(), -p.deposit,
                       "Vat Amount deposted date " + rt::dtoc(p.from) + " to " + rt::dtoc(p.to), {}, {}, false});
    if (std::fabs(interest) > 0)
        v.lines.push_back({item(131), interest_ac, -interest,
                           std::string("Interst ") + (p.late_fee > 0 ? "& Late Fee " : "") +
                               "Amount change against vat deposit", {}, {}, false});
    // The header row goes in the journal of the lines: the voucher is whole
    // with it, or completed with it at the next opening.
    v.header.ref_date = Value::empty_date();
    v.header.amount = paid;
    // Taken before posting, so that left_to_opening can tell the errors of this posting from
    // earlier ones.
    const unsigned long errors = rt::errors_handled();
    bool written = false;
    {
        // This scope ends the turn, then the session, before the message box below can wait for
        // the user.
        LedgerSession session;
        vouchers::NumberTurn turn;
        // The number is known only once it is claimed, so the callback copies it into the header's
        // reference at that point.
        written = session.usable() &&
                  vouchers::post_claimed(session, v, turn, error, [](PostVoucher& c) { c.header.ref_no = c.number; });
    }
    // left_to_opening needs the number even when the write failed; a refusal clears it further
    // down.
    number = v.number;
    // A write that failed on the way leaves the voucher to its journal:
    // its number stands, and the user is told the next opening completes
    // it (never asked to make it again).
    if (std::string told; left_to_opening(series, number, errors, told)) {
        if (error)
            *error = told;
        else
            core::ui().error_box(GOMAINWINDOW, told);
        return true;
    }
    if (!written) number.clear();
    return written;
}

}  // namespace accounts::tax

#include "accounts/tax/vatpayment.h"

#include <cmath>

#include "accounts/ledgerpost.h"
#include "accounts/vouchers/numberturn.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "names/settings/setting.h"
#include "names/tables_accounts/ACCOUNT.h"
#include "names/tables_accounts/cls.h"
#include "names/util/upper.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/accounts/chart.h"
#include "tables/accounts/vouchers.h"
#include "tables/kit/byname.h"
#include "util/context.h"

using rt::Value;

namespace accounts::tax {

namespace vatpayment_cpp {

std::string item(int second) { return std::string{static_cast<char>(128), static_cast<char>(second)}; }

}  // namespace vatpayment_cpp

using namespace vatpayment_cpp;

const std::string& vat_payable_code() {
    static const std::string code = "VPAYAC ";
    return code;
}

bool vat_payable_exists() {
    rt::Ref<DBFSERVER> a =
        tables::open_table(names::util::upper::ACCOUNT(), {Value(), Value(true), Value(true), Value(), Value("AC_SR")});
    const bool found = a && a->seek(Value(vat_payable_code()), false);
    if (a) a->CLOSE();
    return found;
}

bool add_vat_payable_account() {
    rt::Ref<DBFSERVER> a = tables::open_table(names::util::upper::ACCOUNT(),
                                              {Value(), Value(true), Value(false), Value(), Value("AC_SR")});
    if (!a) return false;
    const bool added = a->APPEND(Value());
    if (added) {
        a->put(names::tables_accounts::ACCOUNT::field::ACNAME(), Value("VAT PAYABLE A/C"));
        a->put(names::tables_accounts::ACCOUNT::field::ACPNAME(), Value("VAT PAYABLE A/C"));
        a->put(names::tables_accounts::ACCOUNT::field::ACISNO(), Value("VPAYAC"));
        a->put(names::tables_accounts::ACCOUNT::field::ACSCISNO(), Value(11));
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
        rt::string_or_empty(core::setting(GOGLOBALCONST, names::settings::setting::INTRAC(), Value("INTREST"))), 7);
    PostVoucher v;
    v.series = series;
    v.date = Value::date(p.due);
    v.narration = p.remark;
    v.serials_given = true;
    v.lines.push_back({item(129), rt::padr(p.bank, 7), paid, p.remark, {}, {}, false});
    v.lines.push_back({item(130), vat_payable_code(), -p.deposit,
                       "Vat Amount deposted date " + rt::dtoc(p.from) + " to " + rt::dtoc(p.to), {}, {}, false});
    if (std::fabs(interest) > 0)
        v.lines.push_back({item(131), interest_ac, -interest,
                           std::string("Interst ") + (p.late_fee > 0 ? "& Late Fee " : "") +
                               "Amount change against vat deposit", {}, {}, false});
    vouchers::NumberTurn turn;
    number = turn.held() ? turn.number(series) : std::string();
    if (number.empty()) {
        if (error) *error = "Could not lock Global Table to generate new no.";
        return false;
    }
    v.number = number;
    bool written = false;
    {
        LedgerSession session;
        written = session.usable() && session.post(v, error);
    }
    if (written) {
        rt::Ref<VHEADER> headers = rt::ref_cast<VHEADER>(tables::open_table(
            names::tables_accounts::cls::VHEADER(), {Value(), Value(true), Value(false), Value(), Value("VH_SR")}));
        if (headers) {
            headers->UPDATERECORD({Value(true), Value(series), Value(number), Value::date(p.due), Value(number),
                                   Value::date(0), Value(paid), Value(""), Value(p.remark)});
            headers->CLOSE();
        }
    }
    if (!written) number.clear();
    return written;
}

}  // namespace accounts::tax

#include "accounts/tax/vatpayment.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cmath>

#include "accounts/ledgerpost.h"
#include "accounts/vouchers/numbertools.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globaltable.h"
#include "platform/dbf/messages.h"
#include "platform/os/paths.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/block.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/accounts/chart.h"
#include "tables/accounts/ledger.h"
#include "tables/tablekit.h"
#include "util/context.h"
#include "util/seqno.h"

using rt::Value;

namespace accounts::tax {

namespace vatpayment_cpp {

std::string text_of(const Value& v) { return v.is_string() ? std::string(v.string_value()) : std::string(); }

std::string item(int second) { return std::string{static_cast<char>(128), static_cast<char>(second)}; }

// The series' last voucher number plus one (at least 1).
long next_number(const std::string& series) {
    rt::Ref<DBFSERVER> headers = tables::open_table("VHEADER"_sym, {Value(), Value(true), Value(true)});
    if (!headers) return 1;
    Value next = GENSEQNO(Value(headers), Value(rt::make_block([](rt::Args b) {
                              return Value(rt::val(text_of(rt::send(b[0], dbf::msg::FIELDGET(), {Value("VHNO"_sym)})))
                                               .number_value() +
                                           1);
                          })),
                          Value("VH_SR"), Value("VHVTSERIES=='" + series + "'"));
    headers->CLOSE();
    return next.is_number() ? std::max(1L, static_cast<long>(next.number_value())) : 1L;
}

// The station's turn at the series' numbers: a lock file of the company
// folder held (with waits) while the number is chosen and the voucher
// written, so that a station choosing at the same time sees the voucher.
// A number another station holds in the number table for a voucher in entry
// is passed over.
class NumberTurn {
public:
    NumberTurn() {
        table_ = dynamic_cast<GLOBALTABLE*>(GOGLOBALTABLE.object_value());
        if (table_ && !table_->used()) table_ = nullptr;
        std::string folder = os::resolve(rt::settings().default_dir);
        if (folder.empty()) folder = ".";
        if (folder.back() != '/') folder += '/';
        fd_ = ::open((folder + "VOUCHERS.LCK").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0664);
        if (fd_ < 0) return;
        for (int tries = 0; tries < 300 && !held_; ++tries) {
            held_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
            if (!held_) ::usleep(20 * 1000);
        }
        if (held_ && table_) table_->refresh();
    }
    ~NumberTurn() {
        if (fd_ >= 0) ::close(fd_);
    }
    NumberTurn(const NumberTurn&) = delete;
    NumberTurn& operator=(const NumberTurn&) = delete;
    bool held() const { return held_; }
    // The first number of the series that no voucher has and no other
    // station holds for a voucher in entry. (Registering it would release
    // the table's lock: the lock itself keeps it until the voucher is
    // written.)
    std::string number(const std::string& series) {
        for (long n = next_number(series);; ++n) {
            const std::string number = rt::padl(std::to_string(n), 6, '0');
            if (!vouchers::number_free(series, number)) continue;
            if (table_ &&
                !table_->SEEKINGLOBAL(Value(), Value(true), Value(series), Value(number), Value(), Value(false)))
                continue;
            return number;
        }
    }

private:
    GLOBALTABLE* table_ = nullptr;
    int fd_ = -1;
    bool held_ = false;
};


}  // namespace vatpayment_cpp

using namespace vatpayment_cpp;

const std::string& vat_payable_code() {
    static const std::string code = "VPAYAC ";
    return code;
}

bool vat_payable_exists() {
    rt::Ref<DBFSERVER> a = tables::open_table("ACCOUNT"_sym, {Value(), Value(true), Value(true), Value(), Value("AC_SR")});
    const bool found = a && a->seek(Value(vat_payable_code()), false);
    if (a) a->CLOSE();
    return found;
}

bool add_vat_payable_account() {
    rt::Ref<DBFSERVER> a = tables::open_table("ACCOUNT"_sym, {Value(), Value(true), Value(false), Value(), Value("AC_SR")});
    if (!a) return false;
    const bool added = a->APPEND(Value());
    if (added) {
        a->put("ACNAME"_sym, Value("VAT PAYABLE A/C"));
        a->put("ACPNAME"_sym, Value("VAT PAYABLE A/C"));
        a->put("ACISNO"_sym, Value("VPAYAC"));
        a->put("ACSCISNO"_sym, Value(11));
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
    const std::string interest_ac =
        rt::padr(text_of(core::setting(GOGLOBALCONST, "INTRAC"_sym, Value("INTREST"))), 7);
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
    NumberTurn turn;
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
        rt::Ref<VHEADER> headers =
            rt::ref_cast<VHEADER>(tables::open_table("VHEADER"_sym, {Value(), Value(true), Value(false), Value(), Value("VH_SR")}));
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

// Account balances recomputed from the general ledger: 10,000 accounts,
// 1,000,000 ledger lines (100 per account, dated over one year), every
// account's report balance set to its opening balance plus its lines up to
// the year's end, in one pass over the accounts with one ledger server in
// account order. Each line is read once (plus one line per account where
// the walk stops); the accounts are in schedules 1 to 10, none of them a
// stock schedule. A plain program: each figure is measured once.
//   ledger_bench [accounts] [lines per account]   (default 10000 100)
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "benchkit.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.h"
#include "platform/dbf/table.h"
#include "platform/os/paths.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "tables/accounts/chart.h"
#include "tables/accounts/ledger.h"
#include "tables/register.h"
#include "util/context.h"

using rt::Value;

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

struct Scratch : benchkit::Scratch {
    Scratch() : benchkit::Scratch("ledgerbench") {}
};

rt::Ref<DBFSERVER> server(const char* cls, const Value& how, const Value& shared = Value()) {
    return rt::ref_cast<DBFSERVER>(
        rt::create(rt::Symbol(cls), {Value(), shared, Value(), Value(), Value(), Value(), Value(), how}));
}

// The table created empty (file and index) with the class's layout, then
// filled straight through the DBF layer and indexed again by the class.
template <class Fill>
double build(const Scratch& s, const char* cls, const char* file, Fill fill) {
    server(cls, Value(2))->CLOSE();
    auto t = dbf::Table::open(s.file(file), false, false);
    std::string buf(t->record_length(), ' ');
    fill(*t, buf);
    t->commit();
    t->close();
    Clock::time_point t0 = Clock::now();
    auto x = server(cls, Value(false), Value(false));
    x->CREATEALLINDEX({rt::Value(""), rt::Value(0), rt::Value(0), rt::Value()});
    x->CLOSE();
    return seconds_since(t0);
}

std::string code_of(long i) {
    std::string digits = std::to_string(i % 1000000);
    return "A" + std::string(6 - digits.size(), '0') + digits;
}

}  // namespace

int main(int argc, char** argv) {
    const long accounts = argc > 1 ? std::atol(argv[1]) : 10000;
    const long per_account = argc > 2 ? std::atol(argv[2]) : 100;
    Scratch s;
    tables::register_classes();
    rt::settings().default_dir = os::to_windows(s.dir) + "\\";
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
    GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));

    const int32_t day0 = rt::ymd_to_day(2024, 4, 1);
    double expected_total = 0;
    double index_accounts = build(s, "ACCOUNT", "ACCOUNT.DBF", [&](dbf::Table& t, std::string& buf) {
        const size_t code = t.field_pos("ACISNO") - 1, op = t.field_pos("ACOPBAL") - 1,
                     sc = t.field_pos("ACSCISNO") - 1, name = t.field_pos("ACNAME") - 1;
        for (long i = 1; i <= accounts; ++i) {
            t.blank_record(buf.data());
            t.put(buf.data(), code, Value(code_of(i)));
            t.put(buf.data(), name, Value("Account " + code_of(i)));
            t.put(buf.data(), op, Value(static_cast<double>(i % 1000) - 500.0));
            t.put(buf.data(), sc, Value(static_cast<int>(1 + i % 10)));
            t.append_record(buf.data());
            expected_total += static_cast<double>(i % 1000) - 500.0;
        }
    });
    Clock::time_point t0 = Clock::now();
    double index_ledger = 0;
    {
        double fill_seconds = 0;
        index_ledger = build(s, "GRLEDGER", "GRLEDGER.DBF", [&](dbf::Table& t, std::string& buf) {
            Clock::time_point f0 = Clock::now();
            const size_t sr = t.field_pos("GLVTSERIES") - 1, no = t.field_pos("GLVHNO") - 1,
                         is = t.field_pos("GLISNO") - 1, dt = t.field_pos("GLDATE") - 1,
                         ac = t.field_pos("GLACISNO") - 1, amt = t.field_pos("GLAMOUNT") - 1;
            // Vouchers of two lines, the lines of one account spread over the
            // year and over the file (record order is voucher order).
            const long lines = accounts * per_account;
            for (long k = 0; k < lines; ++k) {
                const long voucher = k / 2;
                const long account = 1 + (k * 7919) % accounts;
                const double amount = (k % 2 == 0 ? -1.0 : 1.0) * static_cast<double>(1 + voucher % 997) / 4.0;
                t.blank_record(buf.data());
                t.put(buf.data(), sr, Value("JV "));
                t.put(buf.data(), no, Value(std::to_string(100000 + voucher % 900000)));
                t.put(buf.data(), is, Value(k % 2 == 0 ? std::string("\x80\x80") : std::string("\x80\x81")));
                t.put(buf.data(), dt, Value::date(day0 + static_cast<int32_t>(voucher % 365)));
                t.put(buf.data(), ac, Value(code_of(account)));
                t.put(buf.data(), amt, Value(amount));
                t.append_record(buf.data());
            }
            fill_seconds = seconds_since(f0);
        });
        std::printf(
            "set-up: %ld accounts, %ld ledger lines written in %.2f s; indexes built in %.2f s (accounts) "
            "and %.2f s (ledger)\n",
            accounts, accounts * per_account, fill_seconds, index_accounts, index_ledger);
    }
    (void)t0;

    auto acc = rt::ref_cast<ACCOUNT>(server("ACCOUNT", Value(true)));
    auto gl = rt::ref_cast<GRLEDGER>(server("GRLEDGER", Value(true)));
    if (!acc->used() || !gl->used()) {
        std::fprintf(stderr, "tables did not open\n");
        return 1;
    }
    acc->lib_setorder(Value("AC_SR"));
    Clock::time_point r0 = Clock::now();
    acc->UPDATEREPBAL(Value(), Value::date(day0 + 400), Value(gl));
    const double recompute = seconds_since(r0);

    // Check: the balances add up to the openings (every voucher balances).
    double total = 0;
    for (acc->go_top(); !acc->eof(); acc->skip(1)) total += acc->get("ACREPBAL"_sym).number_value();
    const long lines = accounts * per_account;
    std::printf("recompute: %ld account balances over %ld ledger lines in %.3f s (%.0f lines/s, %.1f us/account)\n",
                accounts, lines, recompute, static_cast<double>(lines) / recompute, recompute * 1e6 / accounts);
    std::printf("check: sum of report balances %.2f, of opening balances %.2f (%s)\n", total, expected_total,
                std::fabs(total - expected_total) < 0.005 ? "equal" : "DIFFERENT");
    gl->CLOSE();

    // The same with the ledger opened exclusively (as the year-end and
    // repair runs open it): rows may then be read from the engine's cache.
    auto own = rt::ref_cast<GRLEDGER>(server("GRLEDGER", Value(true), Value(false)));
    acc->lib_setorder(Value("AC_SR"));
    Clock::time_point e0 = Clock::now();
    acc->UPDATEREPBAL(Value(), Value::date(day0 + 400), Value(own));
    const double exclusive = seconds_since(e0);
    std::printf("recompute, ledger exclusive: %.3f s (%.0f lines/s)\n", exclusive,
                static_cast<double>(lines) / exclusive);
    own->CLOSE();
    acc->CLOSE();
    GOGLOBALCONST = Value();
    GOKNCONST = Value();
    GOSYSCONST = Value();
    return std::fabs(total - expected_total) < 0.005 ? 0 : 1;
}

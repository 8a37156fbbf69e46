// The balance and transaction inquiries of one account in a company of a
// million ledger lines: 10,000 accounts of 100 lines each (two-line
// vouchers dated over one year, an account's lines spread over the file)
// and one account "BIG 1" of 10,000 lines. For a few accounts it times
//   - the balance inquiry: the chart filtered by the inquiry's query for the
//     account and its count and totals (balance_filter, balance_totals);
//   - the transaction inquiry: the query's count and totals (query_totals),
//     the rows it admits (for_each_line), the daily balances and the
//     monthly totals;
// each beside the table engine's own seek of the account in GL_AC and walk
// of its lines (a work area open beforehand, and one opened for the walk as
// the inquiries open theirs), and checks that both read the same lines.
// Medians of a number of repeats; a plain program.
//   inquiry_bench [accounts] [lines per account] [lines of the big account]
//   (default 10000 100 10000)
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "accounts/inquiry/balancequery.h"
#include "accounts/inquiry/inquiry.h"
#include "benchkit.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/os/paths.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "tables/accounts/ledger.h"
#include "tables/kit/byname.h"
#include "tables/register.h"
#include "util/context.h"

using rt::Value;
namespace iq = accounts::inquiry;

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

struct Scratch : benchkit::Scratch {
    Scratch() : benchkit::Scratch("inquirybench") {}
};

rt::Ref<DBFSERVER> server(const char* cls, const Value& how, const Value& shared = Value()) {
    return rt::ref_cast<DBFSERVER>(
        rt::create(rt::Symbol(cls), {Value(), shared, Value(), Value(), Value(), Value(), Value(), how}));
}

// The table created empty with the class's layout, filled straight through
// the DBF layer and indexed again by the class.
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

// The median time of `n` runs of `f`.
double median(int n, const std::function<void()>& f) {
    std::vector<double> t;
    for (int i = 0; i < n; ++i) {
        Clock::time_point t0 = Clock::now();
        f();
        t.push_back(seconds_since(t0));
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

struct Walked {
    long count = 0;
    double debit = 0, credit = 0;
};

// The engine's seek of the account in GL_AC and walk of its lines, reading
// the date and the amount of each.
Walked engine_walk(dbf::WorkArea& a, const std::string& key) {
    Walked w;
    static const size_t ac = a.field_pos("GLACISNO"), dt = a.field_pos("GLDATE"), amt = a.field_pos("GLAMOUNT");
    for (a.seek(Value(key), true); !a.eof(); a.skip(1)) {
        if (a.get(ac).string_value() != key) break;
        (void)a.get(dt);
        const double v = a.get(amt).number_value();
        ++w.count;
        (v < 0 ? w.debit : w.credit) += std::fabs(v);
    }
    return w;
}

std::shared_ptr<dbf::WorkArea> open_ledger_area(const Scratch& s) {
    dbf::OpenOptions o;
    o.shared = true;
    o.readonly = true;
    static int opened = 0;
    o.alias = "GLBENCH" + std::to_string(++opened);
    auto a = dbf::WorkArea::open(s.file("GRLEDGER.DBF"), o);
    dbf::Areas::current().add(a, dbf::Areas::current().free_number());
    a->set_order(Value("GL_AC"));
    return a;
}

}  // namespace

int main(int argc, char** argv) {
    const long accounts = argc > 1 ? std::atol(argv[1]) : 10000;
    const long per_account = argc > 2 ? std::atol(argv[2]) : 100;
    const long big_lines = argc > 3 ? std::atol(argv[3]) : 10000;
    const std::string big = "BIG 1  ";  // a code shorter than its field, with an inner blank
    Scratch s;
    tables::register_classes();
    rt::settings().default_dir = os::to_windows(s.dir) + "\\";
    rt::settings().date_format = "DD/MM/YYYY";
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
    GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));

    const int32_t day0 = rt::ymd_to_day(2024, 4, 1);
    Clock::time_point s0 = Clock::now();
    build(s, "ACCOUNT", "ACCOUNT.DBF", [&](dbf::Table& t, std::string& buf) {
        const size_t code = t.field_pos("ACISNO") - 1, op = t.field_pos("ACOPBAL") - 1,
                     cur = t.field_pos("ACCURBAL") - 1, sc = t.field_pos("ACSCISNO") - 1,
                     name = t.field_pos("ACNAME") - 1;
        auto add = [&](const std::string& c, double opening, int schedule) {
            t.blank_record(buf.data());
            t.put(buf.data(), code, Value(c));
            t.put(buf.data(), name, Value("Account " + c));
            t.put(buf.data(), op, Value(opening));
            t.put(buf.data(), cur, Value(opening + 10.0));
            t.put(buf.data(), sc, Value(schedule));
            t.append_record(buf.data());
        };
        for (long i = 1; i <= accounts; ++i) add(code_of(i), static_cast<double>(i % 1000) - 500.0, 1 + i % 10);
        add(big, -2500.0, 10);
    });
    long lines = 0;
    build(s, "GRLEDGER", "GRLEDGER.DBF", [&](dbf::Table& t, std::string& buf) {
        const size_t sr = t.field_pos("GLVTSERIES") - 1, no = t.field_pos("GLVHNO") - 1, is = t.field_pos("GLISNO") - 1,
                     dt = t.field_pos("GLDATE") - 1, ac = t.field_pos("GLACISNO") - 1,
                     amt = t.field_pos("GLAMOUNT") - 1;
        auto add = [&](long voucher, int item, const std::string& account, double amount) {
            t.blank_record(buf.data());
            t.put(buf.data(), sr, Value("JV "));
            t.put(buf.data(), no, Value(std::to_string(100000 + voucher % 900000)));
            t.put(buf.data(), is, Value(item == 0 ? std::string("\x80\x80") : std::string("\x80\x81")));
            t.put(buf.data(), dt, Value::date(day0 + static_cast<int32_t>(voucher % 365)));
            t.put(buf.data(), ac, Value(account));
            t.put(buf.data(), amt, Value(amount));
            t.append_record(buf.data());
            ++lines;
        };
        // Two-line vouchers; the big account's lines come in among the
        // others, one every so many vouchers.
        const long main_lines = accounts * per_account;
        const long every = big_lines > 0 ? std::max(1L, main_lines / big_lines) : 0;
        for (long k = 0; k < main_lines; ++k) {
            const long voucher = k / 2;
            const double amount = (k % 2 == 0 ? -1.0 : 1.0) * static_cast<double>(1 + voucher % 997) / 4.0;
            add(voucher, static_cast<int>(k % 2), code_of(1 + (k * 7919) % accounts), amount);
            if (every && k % every == 0 && k / every < big_lines)
                add(voucher, 2, big, (k % 4 == 0 ? -1.0 : 1.0) * static_cast<double>(1 + k % 311));
        }
    });
    server("GLPART", Value(2))->CLOSE();
    std::printf("set-up: %ld accounts and %ld ledger lines (%ld of %s) in %.1f s\n", accounts + 1, lines, big_lines,
                big.c_str(), seconds_since(s0));

    // The engine's walk of the whole ledger, for scale.
    auto area = open_ledger_area(s);
    const double whole = median(3, [&] {
        long n = 0;
        for (area->go_top(); !area->eof(); area->skip(1)) ++n;
        if (n != lines) std::printf("whole walk: %ld lines, expected %ld\n", n, lines);
    });
    std::printf("engine, the whole ledger in GL_AC: %.3f s (%.2f us a line)\n\n", whole, whole * 1e6 / lines);

    // The chart as the balance window holds it.
    rt::Ref<DBFSERVER> chart =
        tables::open_table("ACCOUNT"_sym, {Value(), Value(), Value(true), Value(), Value("AC_SR")});
    rt::Ref<GRLEDGER> ledger =
        rt::ref_cast<GRLEDGER>(tables::open_table("GRLEDGER"_sym, {Value(), Value(true), Value(true)}));
    if (!chart || !ledger) {
        std::fprintf(stderr, "tables did not open\n");
        return 1;
    }

    // The balance inquiry's pass through the whole chart under the one
    // account's filter, as it read before it sought the account.
    {
        iq::BalanceQuery bq;
        bq.account = code_of(accounts / 2);
        chart->SETFILTER(Value(), Value(iq::balance_filter(bq)));
        iq::BalanceTotals bt;
        const double walked = median(5, [&] { bt = iq::balance_totals(*chart); });
        chart->CLEARFILTER();
        std::printf("balance of %s through the whole chart's filter: %.0f us (%ld listed)\n\n", bq.account.c_str(),
                    walked * 1e6, bt.count);
    }

    // The transaction window's own rows: its ledger in date order (GL_DV)
    // under the query's filter, listed from the top to the end.
    {
        const std::string code = code_of(accounts / 2);
        iq::INQUIRETRANFILTERCONDITION condition(code, *ledger, [] { return iq::Query{}; });
        ledger->lib_setorder(Value("GL_DV"));
        ledger->SETFILTER(Value(condition.filter_block()), Value());
        long listed = 0;
        Clock::time_point g0 = Clock::now();
        std::vector<long> in_order;
        for (ledger->go_top(); !ledger->eof(); ledger->skip(1)) {
            ++listed;
            in_order.push_back(ledger->recno());
        }
        const double grid = seconds_since(g0);
        ledger->CLEARFILTER();
        std::printf("rows of %s through the window's filter over GL_DV: %.3f s (%ld listed, once)\n", code.c_str(),
                    grid, listed);
        // What the window lists for one account now: the account's lines
        // by its seek, each row's columns read, put in date order.
        iq::DatedLines dated;
        const double gathered = median(21, [&] {
            dated = iq::lines_in_date_order(condition, [](GRLEDGER& l) {
                Value v(&l);
                return Value(rt::Array{l.get("GLDATE"_sym), rt::access(v, "GLVOUCHERNO"_sym), l.get("GLREFVNO"_sym),
                                       rt::access(v, "GLDRAMOUNT"_sym), rt::access(v, "GLCRAMOUNT"_sym),
                                       rt::access(v, "GLNARRATION"_sym)});
            });
        });
        std::printf("rows of %s gathered by its seek in GL_AC and put in date order: %.0f us (%zu listed%s)\n\n",
                    code.c_str(), gathered * 1e6, dated.records.size(),
                    dated.records == in_order ? ", the same rows in the same order" : ", DIFFERENT");
    }

    bool all_equal = true;
    std::printf("%-8s %6s | %9s %9s | %-20s | %-20s | %-20s | %-20s | %-20s | %s\n", "account", "lines", "seek+walk",
                "+open", "balance", "totals", "rows", "daily", "monthly", "per line");
    const std::vector<std::string> probes = {code_of(1), code_of(accounts / 2), code_of(accounts), big};
    for (const std::string& code : probes) {
        const Walked ref = engine_walk(*area, code);
        const int n = ref.count > 1000 ? 5 : 21;
        const double seek_walk = median(n, [&] { engine_walk(*area, code); });
        const double open_walk = median(n, [&] {
            auto a = open_ledger_area(s);
            engine_walk(*a, code);
            a->close();
        });

        // The balance inquiry: the query of the one account over the chart.
        iq::BalanceQuery bq;
        bq.account = code;
        iq::BalanceTotals bt;
        const double balance = median(n, [&] {
            chart->CLEARFILTER();
            chart->SETFILTER(Value(), Value(iq::balance_filter(bq)));
            bt = iq::balance_totals(*chart, bq);
        });
        chart->CLEARFILTER();

        // The transaction inquiry: an empty query over the account's lines.
        iq::INQUIRETRANFILTERCONDITION condition(code, *ledger, [] { return iq::Query{}; });
        iq::Totals tt;
        const double totals = median(n, [&] { tt = iq::query_totals(condition); });
        long rows = 0;
        const double row_time = median(n, [&] {
            rows = 0;
            iq::for_each_line(condition, [&](GRLEDGER& l) {
                (void)l.get("GLDATE"_sym);
                (void)l.get("GLVHNO"_sym);
                (void)l.get("GLAMOUNT"_sym);
                ++rows;
            });
        });
        iq::View daily;
        const double daily_time = median(n, [&] { daily = iq::daily_balances(code, 0, 0, iq::Side::all); });
        iq::View monthly;
        const double monthly_time = median(n, [&] { monthly = iq::monthly_totals(condition, 0, day0); });

        const bool equal = bt.count == 1 && tt.count == ref.count && rows == ref.count &&
                           std::fabs(tt.debit - ref.debit) < 0.005 && std::fabs(tt.credit - ref.credit) < 0.005 &&
                           std::fabs(monthly.debit - ref.debit) < 0.005 && std::fabs(daily.credit - ref.credit) < 0.005;
        all_equal = all_equal && equal;
        auto us = [](double sec) { return sec * 1e6; };
        // Each time with its ratio to the walk on an open area and to the
        // walk over an area opened for it.
        auto cell = [&](double sec) {
            char b[48];
            std::snprintf(b, sizeof b, "%7.0fus %5.1f %4.1f", us(sec), sec / seek_walk, sec / open_walk);
            return std::string(b);
        };
        std::printf("%-8s %6ld | %7.0fus %7.0fus | %s | %s | %s | %s | %s | %6.2fus %s\n", code.c_str(), ref.count,
                    us(seek_walk), us(open_walk), cell(balance).c_str(), cell(totals).c_str(), cell(row_time).c_str(),
                    cell(daily_time).c_str(), cell(monthly_time).c_str(), us(totals) / std::max(1L, ref.count),
                    equal ? "" : "DIFFERENT");
    }
    std::printf(
        "\neach inquiry: its time, its ratio to the engine's seek and walk on an open work area and to the\n"
        "same over an area opened for it (\"+open\"), as each inquiry opens its own ledger; per line: the\n"
        "totals' time over the account's lines.\n");
    std::printf("check: the inquiries read the lines the engine walked (%s)\n", all_equal ? "equal" : "DIFFERENT");

    area->close();
    ledger->CLOSE();
    chart->CLOSE();
    GOGLOBALCONST = Value();
    GOKNCONST = Value();
    GOSYSCONST = Value();
    return all_equal ? 0 : 1;
}

// Posting a year of purchase invoices and re-posting them: 100,000
// second-edition invoices of three stock lines each, dated over one year,
// from 500 suppliers, posted by the purchase re-posting run (each invoice's
// voucher written through the voucher writer, with its journal), then the
// same range re-posted over the vouchers the first run wrote. Each invoice
// header is read once per run and each stock line once; the run says how
// many it read. Then a year of first-edition cash memos (one per invoice
// number) posted date by date and posted again. Then vouchers saved one by
// one through the voucher entry's writer (a tenth as many as the invoices,
// three lines each, with their headers), in a company folder of 25 files
// and again in one of 1,500 (a company of many tables): a save must cost
// the same in both. A plain program: each figure is measured once.
//   posting_bench [invoices] [purchases|memos|entry ...]   (default 100000, every part)
#include <stdlib.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "accounts/cashmemo.h"
#include "accounts/purchasepost.h"
#include "accounts/register.h"
#include "accounts/vouchers/entry.h"
#include "benchkit.h"
#include "core/appid.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.h"
#include "platform/dbf/table.h"
#include "platform/os/paths.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "util/context.h"

using rt::Value;

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

struct Scratch : benchkit::Scratch {
    Scratch() : benchkit::Scratch("postingbench") {}
};

// Seven constructor arguments are left nil and the eighth picks the way the table is opened. In
// this program 2 goes with making a table, false with building its index and true with reading it
// back.
rt::Ref<DBFSERVER> server(const char* cls, const Value& how) {
    return rt::ref_cast<DBFSERVER>(
        rt::create(rt::Symbol(cls), {Value(), Value(), Value(), Value(), Value(), Value(), Value(), how}));
}

// The table created empty with the class's layout (its file name asked of
// the class), filled straight through the DBF layer, indexed by the class.
template <class Fill>
void build(const char* cls, Fill fill) {
    // The steps depend on their order: the class makes the file and tells its path while still
    // open, lets go of it so that the DBF layer can fill it, and opens it again for the index once
    // the rows are committed and closed.
    auto s = server(cls, Value(2));
    const std::string path = os::resolve(s->DBFPATH() + rt::string_or_empty(s->CNAME));
    s->CLOSE();
    auto t = dbf::Table::open(path, false, false);
    // One record buffer serves every row. It is as long as the table's record, which is known once
    // the new file has been opened.
    std::string buf(t->record_length(), ' ');
    // Positions from field_pos count from one here and those taken by put from zero, hence the
    // subtraction.
    auto put = [&](const char* field, const Value& v) { t->put(buf.data(), t->field_pos(field) - 1, v); };
    auto row = [&](auto&& fields) {
        // Blanking first keeps a field that this row does not set from carrying over the value of
        // the row before.
        t->blank_record(buf.data());
        fields(put);
        t->append_record(buf.data());
    };
    fill(row);
    t->commit();
    t->close();
    auto x = server(cls, Value(false));
    // The index is built once over the finished rows, since the appends above go past the class
    // and its index.
    x->CREATEALLINDEX({rt::Value(""), rt::Value(0), rt::Value(0), rt::Value()});
    x->CLOSE();
}

// Pads with zeros to six digits so that text order is number order: 42 gives "000042". The number
// must fit in six characters, as the pad length is an unsigned subtraction that would wrap for a
// longer one.
std::string six(long n) { return std::string(6 - std::to_string(n).size(), '0') + std::to_string(n); }
// Seven characters, such as "S000042". The same code serves as supplier code and as account
// number.
std::string supplier(long i) { return "S" + six(i); }

double cpu_seconds() {
    // This clock adds up the processor time of all threads of the process. Set beside the elapsed
    // time, it shows how much of a run was spent waiting.
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The process's processor time in user and system mode, its waits for
// the disk and its writes to it, since its start.
struct Usage {
    double user = 0, system = 0;
    long waits = 0;      // voluntary context switches
    long long written = 0;  // bytes the process sent towards the disk
};

Usage usage_now() {
    Usage u;
    rusage r{};
    ::getrusage(RUSAGE_SELF, &r);
    u.user = static_cast<double>(r.ru_utime.tv_sec) + static_cast<double>(r.ru_utime.tv_usec) / 1e6;
    u.system = static_cast<double>(r.ru_stime.tv_sec) + static_cast<double>(r.ru_stime.tv_usec) / 1e6;
    u.waits = r.ru_nvcsw;
    // Each entry is a name ending in a colon, then a number, so reading by whitespace takes them
    // in pairs. The name is compared whole, which keeps "cancelled_write_bytes:" out. If the file
    // cannot be opened, the loop does not run and written stays 0.
    std::ifstream io("/proc/self/io");
    for (std::string key; io >> key;) {
        long long v = 0;
        io >> v;
        if (key == "write_bytes:") u.written = v;
    }
    return u;
}

size_t files_in(const std::string& folder) {
    size_t n = 0;
    // Subfolders are neither entered nor counted; each regular file adds one.
    for (const auto& e : std::filesystem::directory_iterator(folder)) n += e.is_regular_file();
    return n;
}

// One folder's run of the voucher entry's saves.
struct EntryRun {
    size_t files = 0;  // the folder's files before the first save
    // Elapsed and processor seconds of the saves alone. Both stay 0 when a save fails, so they
    // mean something only while fault is empty.
    double secs = 0, cpu = 0;
    std::string fault;  // what the check found, "" when sound
};

// Codes have at most seven characters, the width entry_run pads accounts to. There must be eight
// of them, because the vouchers pick theirs with a remainder by 8.
const char* const kExpenses[] = {"RENT", "POWER", "PHONE", "WAGES", "FREIGHT", "POSTAGE", "REPAIRS", "TRAVEL"};

// A company folder of the voucher entry's tables and a chart of nine
// accounts, filled up with other files to `files`, then `vouchers` new
// vouchers of series JV saved one by one (cash against two expenses) and
// read back: every voucher's header and three lines, summing to zero, and
// every balance its lines.
EntryRun entry_run(const std::string& folder, size_t files, long vouchers) {
    EntryRun r;
    std::filesystem::create_directories(folder);
    // Tables are found through this setting, so it has to change before the first one is created.
    // It is not put back on return; each later call sets its own folder.
    rt::settings().default_dir = os::to_windows(folder) + "\\";
    for (const char* cls :
         {"GRLEDGER", "GLPART", "LINK", "GLLINK", "VHEADER", "PDCHDR", "CHQISSUE", "ACADDRES", "SCHEDULE"})
        server(cls, Value(2))->CLOSE();
    build("ACCOUNT", [&](auto row) {
        row([&](auto put) {
            put("ACISNO", Value("CASH"));
            put("ACNAME", Value("Cash"));
            put("ACSCISNO", Value(1));
        });
        for (const char* code : kExpenses)
            row([&](auto put) {
                put("ACISNO", Value(code));
                put("ACNAME", Value(code));
                put("ACSCISNO", Value(3));
            });
    });
    // Other tables of the company, as many as make up the folder's files.
    for (size_t k = 1, have = files_in(folder); have < files; ++k, ++have) {
        char name[32];
        std::snprintf(name, sizeof name, "/T%04zu.DBF", k);
        std::ofstream(folder + name) << "table " << k << "\n";
    }
    // Counted afresh, so the figure printed is what the folder really holds when the saves begin.
    r.files = files_in(folder);
    const int32_t day0 = rt::ymd_to_day(2024, 4, 1);
    // Amounts are whole quarters from 25.00 to 2274.75, which binary floating point holds exactly,
    // so the three lines cancel with no remainder. For voucher 1 the expenses are (100 + 48) / 4 =
    // 37.00 and (100 + 59) / 4 = 39.75, and cash is -76.75.
    auto amount = [](long n, int k) { return static_cast<double>(100 + (n * 37 + k * 11) % 9000) / 4; };
    auto line = [](int item, const char* code, double amt) {
        accounts::vouchers::EntryLine l;
        // Two bytes, the first fixed and the second telling the voucher's lines apart (129, 130
        // and 131). Both are above 127, hence the casts to char.
        l.serial = std::string{static_cast<char>(128), static_cast<char>(item)};
        l.account = rt::padr(code, 7);
        l.amount = amt;
        return l;
    };
    // The clocks start here so that creating the tables and the filler files is not charged to the
    // saves.
    const Clock::time_point t0 = Clock::now();
    const double c0 = cpu_seconds();
    for (long n = 1; n <= vouchers; ++n) {
        accounts::vouchers::EntryVoucher v;
        // The trailing blank matters: the check below looks for "JV " followed by the six-digit
        // number.
        v.series = "JV ";
        v.number = six(n);
        // Spreads the vouchers evenly over the year in date order. The last one lands on day0 +
        // 365; multiplying before dividing keeps the whole-number division from giving 0
        // throughout.
        v.date = Value::date(day0 + static_cast<int32_t>(n * 365 / vouchers));
        v.narration = "Expenses " + std::to_string(n);
        v.fresh = true;
        const double a = amount(n, 1), b = amount(n, 2);
        // Cash takes the negative sum of the two expenses. The expense indexes differ by 3 modulo
        // 8, so they never name the same account twice in a voucher: n = 6 takes entries 6 and 1.
        v.lines = {line(129, "CASH", -(a + b)), line(130, kExpenses[n % 8], a), line(131, kExpenses[(n + 3) % 8], b)};
        std::string error;
        // The first failed save ends the run with its reason. The read-back is skipped, as it
        // would report missing vouchers as well.
        if (!accounts::vouchers::save_voucher(v, &error)) {
            r.fault = "voucher " + std::to_string(n) + " not saved: " + error;
            return r;
        }
    }
    r.cpu = cpu_seconds() - c0;
    r.secs = seconds_since(t0);

    auto gl = server("GRLEDGER", Value(true));
    auto acc = server("ACCOUNT", Value(true));
    auto vh = server("VHEADER", Value(true));
    std::map<std::string, long long> per_voucher, per_account;
    std::map<std::string, int> lines_of;
    // Order 0 is the plain record order, so the scan visits the rows without relying on an index
    // that the saves had to keep up.
    gl->lib_setorder(Value(0));
    for (gl->go_top(); !gl->eof(); gl->skip(1)) {
        // Sums are kept in whole hundredths, which makes the tests against zero and against the
        // balances exact: 39.75 counts as 3975.
        const long long p = std::llround(gl->get("GLAMOUNT"_sym).number_value() * 100);
        const std::string key =
            rt::string_or_empty(gl->get("GLVTSERIES"_sym)) + rt::string_or_empty(gl->get("GLVHNO"_sym));
        per_voucher[key] += p;
        ++lines_of[key];
        per_account[rt::string_or_empty(gl->get("GLACISNO"_sym))] += p;
    }
    std::set<std::string> headers;
    vh->lib_setorder(Value(0));
    for (vh->go_top(); !vh->eof(); vh->skip(1))
        headers.insert(rt::string_or_empty(vh->get("VHVTSERIES"_sym)) + rt::string_or_empty(vh->get("VHNO"_sym)));
    long off = 0;
    acc->lib_setorder(Value(0));
    // Goes through the accounts and not the ledger's sums, so an account without lines is checked
    // too: the map gives 0 for it and its balance must be 0. Keys are the field texts as read,
    // padding included.
    for (acc->go_top(); !acc->eof(); acc->skip(1))
        off += std::llround(acc->get("ACCURBAL"_sym).number_value() * 100) !=
               per_account[rt::string_or_empty(acc->get("ACISNO"_sym))];
    gl->CLOSE();
    acc->CLOSE();
    vh->CLOSE();
    long unbalanced = 0, short_lines = 0, headless = 0;
    for (long n = 1; n <= vouchers; ++n) {
        const std::string key = "JV " + six(n);
        // Looking up an absent voucher adds it to the map with sum 0, so it does not count as
        // unbalanced. It is caught by the next test, having 0 lines instead of 3.
        unbalanced += per_voucher[key] != 0;
        short_lines += lines_of[key] != 3;
        headless += !headers.count(key);
    }
    // The size test runs after the loop has put every expected number into the map, so what it
    // adds is catching ledger vouchers outside the expected series and numbers.
    if (per_voucher.size() != static_cast<size_t>(vouchers) || unbalanced || short_lines || headless || off)
        r.fault = std::to_string(per_voucher.size()) + " vouchers, " + std::to_string(unbalanced) + " unbalanced, " +
                  std::to_string(short_lines) + " without their three lines, " + std::to_string(headless) +
                  " without a header, " + std::to_string(off) + " balances off their lines";
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    const long invoices = argc > 1 ? std::atol(argv[1]) : 100000;
    std::set<std::string> parts;
    for (int i = 2; i < argc; ++i) parts.insert(argv[i]);
    // Checked before the scratch folder is made, so a mistyped part name costs no set-up and ends
    // with exit code 2.
    for (const std::string& p : parts)
        if (p != "purchases" && p != "memos" && p != "entry") {
            std::fprintf(stderr, "usage: posting_bench [invoices] [purchases|memos|entry ...]\n");
            return 2;
        }
    // With no part named, every part runs.
    auto part = [&](const char* name) { return parts.empty() || parts.count(name) > 0; };
    const long suppliers = 500;
    Scratch s;
    // Classes are created by name from here on, so they have to be registered first.
    accounts::register_classes();
    rt::settings().default_dir = os::to_windows(s.dir) + "\\";
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
    GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
    GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    auto app = rt::ref_cast<APPLICATIONID>(rt::create("APPLICATIONID"_sym));
    app->CVERSION = Value("C 14.1");
    rt::assign(GOGLOBALCONST, "APPID"_sym, Value(app));
    rt::assign(GOGLOBALCONST, "CASH"_sym, Value("CASH"));
    rt::assign(GOGLOBALCONST, "BHNOWIDTH"_sym, Value(10));
    for (const char* name : {"PDISCAC", "PTAXDIFFAC", "PAMTDIFFAC", "POTHADJAC", "SECRETEPURSR", "TRISR", "TRISREXP"})
        rt::assign(GOSYSCONST, rt::Symbol(name), Value(""));

    const int32_t day0 = rt::ymd_to_day(2024, 4, 1);
    // These start true so that a part which was not asked for does not turn the exit code into a
    // failure.
    bool purchases_sound = true, memos_sound = true;
    // Both parts need this ledger and chart of accounts: the memos post their sales and tax to
    // accounts PURCH0 and VAT5 made here. The entry part builds its own folders and does without.
    if (part("purchases") || part("memos")) {
        Clock::time_point b0 = Clock::now();
        for (const char* cls : {"GRLEDGER", "GLPART", "LINK", "GLLINK", "C_CNDTL", "BATCH"})
            server(cls, Value(2))->CLOSE();
        build("ACCOUNT", [&](auto row) {
            for (const char* code : {"CASH", "PURCH5", "VAT5", "PURCH12", "VAT12", "PURCH0"})
                row([&](auto put) {
                    put("ACISNO", Value(code));
                    put("ACNAME", Value(code));
                    put("ACSCISNO", Value(1));
                });
            for (long i = 1; i <= suppliers; ++i)
                row([&](auto put) {
                    put("ACISNO", Value(supplier(i)));
                    put("ACNAME", Value("Supplier " + supplier(i)));
                    put("ACSCISNO", Value(2));
                });
        });
        build("SUPPLIER", [&](auto row) {
            for (long i = 1; i <= suppliers; ++i)
                row([&](auto put) {
                    put("SUCODE", Value(supplier(i)));
                    put("SUNAME", Value("Supplier " + supplier(i)));
                    // The account code equals the supplier code, matching the ACCOUNT rows made
                    // above for the same numbers.
                    put("SUACISNO", Value(supplier(i)));
                });
        });
        build("TAXTYPE", [&](auto row) {
            const struct {
                const char *code, *purch, *tax;
                double rate;
            } types[] = {{"P5", "PURCH5", "VAT5", 5}, {"P12", "PURCH12", "VAT12", 12.5}, {"P0", "PURCH0", "", 0}};
            for (const auto& t : types)
                row([&](auto put) {
                    put("TXSEQNO", Value(t.code));
                    put("TXFLAG", Value("P"));
                    put("TXRSTRATE", Value(t.rate));
                    put("TXPOSTAC", Value(t.purch));
                    put("TXTAXAC", Value(t.tax));
                });
        });
        // Three lines an invoice: the amounts and the stored net worked out as
        // the entry would (tax on the value after discount).
        std::map<long, double> nets;
        build("C_STOCK", [&](auto row) {
            const char* codes[] = {"P5", "P12", "P0"};
            const double rates[] = {5, 12.5, 0};
            for (long n = 1; n <= invoices; ++n) {
                double net = 0;
                for (int k = 0; k < 3; ++k) {
                    // For invoice 1 the first line is 2 at 17 less 2.5%: value 34.00, discount
                    // 0.85, tax 1.66, in all 34.81. The second, 3 at 30 less 5%, comes to 96.19
                    // and the third, 4 at 43 untaxed, to 172.00, so the stored net is 303.00.
                    const double qty = 1 + (n + k) % 20, rate = 10 + (n * 7 + k * 13) % 500, disc = (n + k) % 3 * 2.5;
                    const double value = std::round(qty * rate * 100) / 100;
                    // The discount is a percentage, so value times disc is already in hundredths;
                    // rounding it and then dividing by 100 gives an amount to two places. The tax
                    // below is rounded the same way, line by line.
                    const double d = std::round(value * disc) / 100;
                    net += value - d + std::round((value - d) * rates[k]) / 100;
                    row([&](auto put) {
                        put("STSR", Value("P"));
                        put("STSEQSR", Value("A"));
                        put("STSEQNO", Value(n));
                        put("STISEQNO", Value(std::string{static_cast<char>(128), static_cast<char>(129 + k)}));
                        put("STDATE", Value::date(day0 + static_cast<int32_t>(n * 365 / invoices)));
                        put("TXCD", Value(codes[k]));
                        put("TOTQTY1", Value(qty));
                        put("CONVFACTOR", Value(1));
                        put("RATE", Value(rate));
                        put("DISCRT", Value(disc));
                        put("NETDISCRT", Value(disc));
                    });
                }
                // Rounded again because adding the line amounts can leave a tiny binary remainder.
                nets[n] = std::round(net * 100) / 100;
            }
        });
        build("C_PIHDR", [&](auto row) {
            for (long n = 1; n <= invoices; ++n)
                row([&](auto put) {
                    put("PHSSR", Value("A"));
                    put("PHSEQNO", Value(n));
                    put("PHDATE", Value::date(day0 + static_cast<int32_t>(n * 365 / invoices)));
                    // The remainder runs from 0 to 499, so adding 1 stays within suppliers 1 to
                    // 500; invoice 500 goes to supplier 1.
                    put("SUPCD", Value(supplier(1 + n % suppliers)));
                    put("BILLNO", Value("B" + std::to_string(n)));
                    put("BILLDT", Value::date(day0 + static_cast<int32_t>(n * 365 / invoices)));
                    put("PYMTMODE", Value("R"));
                    put("NETAMT", Value(nets[n]));
                    put("DUEDT", Value::date(day0 + 30 + static_cast<int32_t>(n * 365 / invoices)));
                });
        });
        std::printf("set-up: %ld invoices of 3 lines, %ld suppliers, in %.1f s\n", invoices, suppliers,
                    seconds_since(b0));
    }

    if (part("purchases")) {
        auto pass = [&](const char* what) {
            accounts::PurchaseRunCounts counts;
            // The usage readings lie outside the timed stretch, so reading /proc does not add to
            // the seconds reported.
            const Usage u0 = usage_now();
            Clock::time_point t0 = Clock::now();
            accounts::repost_purchases({"A", 1, invoices, false}, &counts);
            const double secs = seconds_since(t0);
            const Usage u1 = usage_now();
            std::printf(
                "%s: %ld invoices in %.1f s, %.0f documents/s (headers read %ld, stock lines read %ld); processor "
                "%.1f s user, %.1f s system; %ld waits, %.0f MB written\n",
                what, invoices, secs, static_cast<double>(invoices) / secs, counts.headers, counts.lines,
                u1.user - u0.user, u1.system - u0.system, u1.waits - u0.waits,
                static_cast<double>(u1.written - u0.written) / 1e6);
        };
        // The order counts: the first pass meets an empty ledger, and the second the vouchers the
        // first left there.
        pass("post");
        pass("re-post");

        // Check: every voucher balances and every account's balance is its lines.
        auto gl = server("GRLEDGER", Value(true));
        auto acc = server("ACCOUNT", Value(true));
        std::map<std::string, long long> per_voucher, per_account;
        long lines = 0;
        gl->lib_setorder(Value(0));
        for (gl->go_top(); !gl->eof(); gl->skip(1), ++lines) {
            const long long p = std::llround(gl->get("GLAMOUNT"_sym).number_value() * 100);
            // The number alone is enough as a key here, since the ledger was created empty and
            // holds nothing but the purchase run's vouchers at this point. The memo check further
            // down has to look at the series as well.
            per_voucher[rt::string_or_empty(gl->get("GLVHNO"_sym))] += p;
            per_account[rt::string_or_empty(gl->get("GLACISNO"_sym))] += p;
        }
        long unbalanced = 0, off = 0;
        for (const auto& [v, p] : per_voucher) unbalanced += p != 0;
        acc->lib_setorder(Value(0));
        for (acc->go_top(); !acc->eof(); acc->skip(1))
            off += std::llround(acc->get("ACCURBAL"_sym).number_value() * 100) !=
                   per_account[rt::string_or_empty(acc->get("ACISNO"_sym))];
        std::printf("check: %ld vouchers, %ld ledger lines; %ld unbalanced vouchers, %ld balances off their lines\n",
                    static_cast<long>(per_voucher.size()), lines, unbalanced, off);
        gl->CLOSE();
        acc->CLOSE();
        // The voucher count is part of the test because an empty ledger would show nothing
        // unbalanced and every balance at 0.
        purchases_sound = unbalanced == 0 && off == 0 && static_cast<long>(per_voucher.size()) == invoices;
    }

    if (part("memos")) {
        // The first edition's cash memos of the same year posted date by date:
        // one memo of one line (10 at a rate, 10% tax) paid in cash per
        // invoice number, each day one voucher; then the year posted again.
        rt::assign(GOKNCONST, "PCOMP"_sym, Value("1"));
        for (const char* cls : {"CUSTOMER", "CRDRHDR", "CRDRDTL", "POSTDUE"}) server(cls, Value(2))->CLOSE();
        // The table is made anew with one sales type in place of the purchase types, so the
        // purchase part has to be finished by now.
        build("TAXTYPE", [&](auto row) {
            row([&](auto put) {
                put("TXSEQNO", Value("V"));
                put("TXFLAG", Value("S"));
                put("TXRSTRATE", Value(10));
                put("TXPOSTAC", Value("PURCH0"));
                put("TXTAXAC", Value("VAT5"));
            });
        });
        build("STOCK", [&](auto row) {
            for (long n = 1; n <= invoices; ++n)
                row([&](auto put) {
                    put("STSR", Value("C"));
                    put("STSERIES", Value("A"));
                    put("STSEQNO", Value(n));
                    put("STDATE", Value::date(day0 + static_cast<int32_t>(n * 365 / invoices)));
                    put("STTXSEQNO", Value("V"));
                    put("STQTYIN", Value(10));
                    put("STRATE", Value(static_cast<double>(10 + n % 90)));
                    put("STBOXSIZE", Value(1));
                });
        });
        build("CMHDR", [&](auto row) {
            for (long n = 1; n <= invoices; ++n) {
                // Ten units at the rate plus 10% tax make 11 times the rate. Memo 5 has rate 15,
                // so 150 + 15 = 165. It must follow the quantity, rate and tax of the STOCK and
                // TAXTYPE rows above.
                const double net = (10 + n % 90) * 11.0;
                row([&](auto put) {
                    put("CMSERIES", Value("A"));
                    put("CMNO", Value(n));
                    put("CMDATE", Value::date(day0 + static_cast<int32_t>(n * 365 / invoices)));
                    put("CMSTOCKIST", Value("CASH"));
                    put("CMNETAMT", Value(net));
                    // The cash amount equals the net, so each memo is paid in full.
                    put("CMCASHAMT", Value(net));
                });
            }
        });
        auto memo_pass = [&](const char* what) {
            Clock::time_point t0 = Clock::now();
            accounts::cash_memo_post(
                {Value::date(day0), Value::date(day0 + 365), Value(false), Value(false), Value("A")});
            const double secs = seconds_since(t0);
            std::printf("%s cash memos by date: %ld memos in %.1f s, %.0f documents/s\n", what, invoices, secs,
                        static_cast<double>(invoices) / secs);
        };
        memo_pass("post");
        memo_pass("re-post");
        std::map<std::string, long long> per_day;
        auto gl2 = server("GRLEDGER", Value(true));
        gl2->lib_setorder(Value(0));
        for (gl2->go_top(); !gl2->eof(); gl2->skip(1))
            if (rt::string_or_empty(gl2->get("GLVTSERIES"_sym)) == "1CA")
                per_day[rt::string_or_empty(gl2->get("GLVHNO"_sym))] +=
                    std::llround(gl2->get("GLAMOUNT"_sym).number_value() * 100);
        gl2->CLOSE();
        long days_off = 0;
        for (const auto& [v, p] : per_day) days_off += p != 0;
        std::printf("check: %ld day vouchers of cash memos, %ld unbalanced\n", static_cast<long>(per_day.size()),
                    days_off);
        // At least one day voucher is required, as a run that posted nothing would otherwise count
        // as balanced.
        memos_sound = days_off == 0 && !per_day.empty();
    }

    // The voucher entry's saves in a company folder of 25 files and of
    // 1,500: both checked before either time is told.
    bool entry_sound = true;
    if (part("entry")) {
        // At least one voucher, so that a small invoice count such as 5 does not leave zero to
        // divide by in the time per voucher.
        const long vouchers = std::max(1L, invoices / 10);
        // Each run has its own subfolder and saves the same vouchers, so the number of files in
        // the folder is what sets the two times apart.
        const EntryRun small = entry_run(s.dir + "/entry25", 25, vouchers);
        const EntryRun large = entry_run(s.dir + "/entry1500", 1500, vouchers);
        for (const EntryRun* r : {&small, &large})
            std::printf("check: voucher entry in a folder of %zu files: %s\n", r->files,
                        r->fault.empty() ? "every voucher whole, every balance its lines" : r->fault.c_str());
        entry_sound = small.fault.empty() && large.fault.empty();
        // If either folder fails its check, no times are printed for either, since the comparison
        // needs both.
        if (entry_sound)
            for (const EntryRun* r : {&small, &large})
                std::printf(
                    "voucher entry, folder of %zu files: %ld vouchers saved in %.2f s (processor %.2f s), "
                    "%.1f us a voucher\n",
                    r->files, vouchers, r->secs, r->cpu, r->secs * 1e6 / static_cast<double>(vouchers));
    }
    // The globals let go of their objects before main returns instead of holding them until static
    // objects are destroyed.
    GOGLOBALCONST = Value();
    GOKNCONST = Value();
    GOQXCONST = Value();
    GOSYSCONST = Value();
    // Exit code 0 means that every part run passed its check and 1 that one did not; 2 is kept for
    // a wrong part name.
    return purchases_sound && memos_sound && entry_sound ? 0 : 1;
}

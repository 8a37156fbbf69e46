// The second edition's transaction query of one product in a company of a
// million stock lines: purchase invoices of ten lines each from 500
// suppliers, dated over one year, over 20,000 products (a product's lines
// spread over the file), and one product "AMOXY 1" bought on every so many
// invoices. For a few products it times
//   - the query's summary of the product over all suppliers, as the query
//     window asks it (bills listed): GETSUPCUSTPDDTLS;
//   - the product's transaction lines for the grid from its summary row's
//     documents: PDTRANSDTL into a CSTARRAYSERVER;
// beside the table engine's own seek of the product in ST_DT and walk of
// its lines, and checks that the query counted the lines the engine walked.
// Medians of a number of repeats; a plain program.
//   productquery_bench [invoices] [products] [invoices per line of AMOXY 1]
//   (default 100000 20000 20)
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "benchkit.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.h"
#include "core/serverhelp.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/gui/arrayserver.h"
#include "platform/os/paths.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/byname.h"
#include "trade/inquiryqx/servers.h"
#include "trade/inquiryqx/summary.h"
#include "trade/inquiryqx/translines.h"
#include "trade/register.h"
#include "util/context.h"

using rt::Value;

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

struct Scratch : benchkit::Scratch {
    Scratch() : benchkit::Scratch("productquerybench") {}
};

// Only the second and eighth constructor arguments are given a value, and the rest go in empty.
// The callers here pass 2 as the eighth and close the result at once, because they want the file
// it leaves behind and not the object.
rt::Ref<DBFSERVER> server(const char* cls, const Value& how, const Value& shared = Value()) {
    return rt::ref_cast<DBFSERVER>(
        rt::create(rt::Symbol(cls), {Value(), shared, Value(), Value(), Value(), Value(), Value(), how}));
}

// The table created empty with the class's layout, filled straight through
// the DBF layer and indexed again by the class.
template <class Fill>
void build(const Scratch& s, const char* cls, const char* file, Fill fill) {
    server(cls, Value(2))->CLOSE();
    auto t = dbf::Table::open(s.file(file), false, false);
    // One record-long buffer serves for all the appends. A fill must therefore blank it before
    // setting fields, or a field it doesn't set would carry over from the record before.
    std::string buf(t->record_length(), ' ');
    fill(*t, buf);
    // The raw table is committed and closed before the class opens the same file again, so that
    // indexing starts from the finished records.
    t->commit();
    t->close();
    auto x = tables::checked_table(rt::Symbol(cls), true);
    x->CREATEALLINDEX({rt::Value(""), rt::Value(0), rt::Value(0), rt::Value()});
    x->CLOSE();
}

std::string product_of(long i) { return "P" + std::to_string(i); }  // shorter than its field
// The supplier repeats after 500 invoices: invoices 1 and 501 both give S1, and invoice 500 gives
// S0.
std::string supplier_of(long i) { return "S" + std::to_string(i % 500); }

// Runs f n times and takes the middle time after sorting, such as index 10 of 21. What f leaves in
// captured variables comes from its last run. n must be at least 1; an even n would give the upper
// of the two middle times.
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

// What the query is checked against: lines met, the sum of quantity times rate, and the documents,
// which stay empty unless the walk was asked for them.
struct Walked {
    long count = 0;
    double value = 0;
    rt::Array documents;  // {"P", entry series, number, date}, first met first
};

// The engine's seek of the product in ST_DT and walk of its lines, reading
// the fields the query reads.
Walked engine_walk(dbf::WorkArea& a, const std::string& stored, bool documents) {
    Walked w;
    // The positions are looked up on the first call and kept for later ones, so any work area
    // passed here must have the same field layout as the first.
    static const size_t pd = a.field_pos("PDCD"), sr = a.field_pos("STSR"), ssr = a.field_pos("STSEQSR"),
                        no = a.field_pos("STSEQNO"), dt = a.field_pos("STDATE"), q1 = a.field_pos("TOTQTY1"),
                        rate = a.field_pos("RATE");
    // Invoice numbers start at 1, so -1 makes the first line met count as a new document.
    long last = -1;
    for (a.seek(Value(stored), true); !a.eof(); a.skip(1)) {
        // The order keeps a product's lines together, so the first line with another code ends the
        // walk. The comparison is exact, so the caller must pass the code padded to the width of
        // the field. A product without lines gives a count of 0.
        if (a.get(pd).string_value() != stored) break;
        const Value number = a.get(no);
        (void)a.get(sr);
        (void)a.get(dt);
        w.value += a.get(q1).number_value() * a.get(rate).number_value();
        ++w.count;
        // A document is added when the number differs from that of the line before, so two lines
        // of one invoice in a row add it once. Comparing the number alone is enough because the
        // invoices built here share one blank series.
        if (documents && number.number_value() != last) {
            w.documents.add(Value(rt::Array{Value("P"), a.get(ssr), number, a.get(dt)}));
            last = static_cast<long>(number.number_value());
        }
    }
    return w;
}

std::shared_ptr<dbf::WorkArea> open_stock_area(const Scratch& s) {
    dbf::OpenOptions o;
    o.shared = true;
    o.readonly = true;
    static int opened = 0;
    // The counter gives each opened area an alias of its own: STBENCH1, then STBENCH2.
    o.alias = "STBENCH" + std::to_string(++opened);
    auto a = dbf::WorkArea::open(s.file("C_STOCK.DBF"), o);
    dbf::Areas::current().add(a, dbf::Areas::current().free_number());
    // engine_walk seeks by product code and relies on this order being set. The walk of the whole
    // ledger goes through it too.
    a->set_order(Value("ST_DT"));
    return a;
}

}  // namespace

int main(int argc, char** argv) {
    const long invoices = argc > 1 ? std::atol(argv[1]) : 100000;
    const long products = argc > 2 ? std::atol(argv[2]) : 20000;
    // Kept at 1 or more because the invoice number is divided by it below; 1 puts the product on
    // every invoice.
    const long big_every = argc > 3 ? std::max(1L, std::atol(argv[3])) : 20;
    const std::string big = "AMOXY 1";  // a code with an inner blank
    Scratch s;
    // The classes must be registered before the first rt::create, which finds them by symbol.
    trade::register_classes();
    // The classes are given no path, so they find their tables through this directory, while the
    // raw opens use s.file. Both must lead to the same place.
    rt::settings().default_dir = os::to_windows(s.dir) + "\\";
    rt::settings().date_format = "DD/MM/YYYY";
    GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("QX")}));
    GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    rt::assign(GOGLOBALCONST, "BHNOWIDTH"_sym, Value(10));
    const int32_t day0 = rt::ymd_to_day(2024, 4, 1);

    Clock::time_point s0 = Clock::now();
    build(s, "PRODUCT", "PRODUCT.DBF", [&](dbf::Table& t, std::string& buf) {
        // field_pos counts from 1 and put takes a position from 0, hence the subtraction here and
        // in the two fills below.
        const size_t code = t.field_pos("PDCODE") - 1, name = t.field_pos("PDNAME") - 1,
                     low = t.field_pos("PDLOWUNIT") - 1;
        auto add = [&](const std::string& c) {
            t.blank_record(buf.data());
            t.put(buf.data(), code, Value(c));
            t.put(buf.data(), name, Value("PRODUCT " + c));
            t.put(buf.data(), low, Value(10));
            t.append_record(buf.data());
        };
        for (long i = 1; i <= products; ++i) add(product_of(i));
        // The probe product comes on top of the numbered ones, which is why the set-up line prints
        // products + 1.
        add(big);
    });
    build(s, "C_PIHDR", "C_PIHDR.DBF", [&](dbf::Table& t, std::string& buf) {
        const size_t sup = t.field_pos("SUPCD") - 1, ssr = t.field_pos("PHSSR") - 1, no = t.field_pos("PHSEQNO") - 1,
                     dt = t.field_pos("PHDATE") - 1, mode = t.field_pos("PYMTMODE") - 1,
                     net = t.field_pos("NETAMT") - 1;
        for (long i = 1; i <= invoices; ++i) {
            t.blank_record(buf.data());
            t.put(buf.data(), sup, Value(supplier_of(i)));
            t.put(buf.data(), ssr, Value(" "));
            t.put(buf.data(), no, Value(static_cast<double>(i)));
            // Spreads the invoices over day offsets 0 to 364 in rising order. With 100000
            // invoices, 1 to 273 fall on the first day, 274 gives 100010 / 100001 = 1, and the
            // last gives 364. The stock lines use the same formula, so a line and its header agree
            // on the date.
            t.put(buf.data(), dt, Value::date(day0 + static_cast<int32_t>((i * 365) / (invoices + 1))));
            t.put(buf.data(), mode, Value(i % 3 == 0 ? "C" : "R"));
            t.put(buf.data(), net, Value(1000.0 + static_cast<double>(i % 977)));
            t.append_record(buf.data());
        }
    });
    long lines = 0, big_lines = 0;
    build(s, "C_STOCK", "C_STOCK.DBF", [&](dbf::Table& t, std::string& buf) {
        const size_t sr = t.field_pos("STSR") - 1, ssr = t.field_pos("STSEQSR") - 1, no = t.field_pos("STSEQNO") - 1,
                     item = t.field_pos("STISEQNO") - 1, dt = t.field_pos("STDATE") - 1, pd = t.field_pos("PDCD") - 1,
                     bh = t.field_pos("BHNO") - 1, q1 = t.field_pos("TOTQTY1") - 1, cf = t.field_pos("CONVFACTOR") - 1,
                     rate = t.field_pos("RATE") - 1;
        for (long i = 1; i <= invoices; ++i) {
            for (int k = 1; k <= 10; ++k) {
                // The tenth line of every big_every-th invoice goes to the probe product: with the
                // defaults, 100000 / 20 = 5000 lines.
                const bool is_big = k == 10 && i % big_every == 0;
                t.blank_record(buf.data());
                t.put(buf.data(), sr, Value("P"));
                t.put(buf.data(), ssr, Value(" "));
                t.put(buf.data(), no, Value(static_cast<double>(i)));
                // Item numbers are two-character strings, "01" to "10", so that they sort as text
                // in line order.
                t.put(buf.data(), item, Value(std::string(k < 10 ? "0" : "") + std::to_string(k)));
                t.put(buf.data(), dt, Value::date(day0 + static_cast<int32_t>((i * 365) / (invoices + 1))));
                t.put(buf.data(), pd, Value(is_big ? big : product_of(1 + (i * 7919 + k * 104729) % products)));
                t.put(buf.data(), bh, Value("B 01"));
                t.put(buf.data(), q1, Value(static_cast<double>(1 + (i + k) % 20)));
                t.put(buf.data(), cf, Value(10));
                t.put(buf.data(), rate, Value(10.0 + static_cast<double>((i + k) % 90) / 4.0));
                t.append_record(buf.data());
                ++lines;
                big_lines += is_big;
            }
        }
    });
    // These three tables stay without records, but they must exist: they are opened by name below,
    // and the program stops if one of the opens fails.
    for (const char* cls : {"C_PKDTL", "C_CNHDR", "C_CNDTL"}) server(cls, Value(2))->CLOSE();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf("set-up: %ld invoices, %ld stock lines (%ld of %s), %ld products in %.1f s\n", invoices, lines,
                big_lines, big.c_str(), products + 1, seconds_since(s0));

    auto area = open_stock_area(s);
    // Besides the timing, this confirms that the order reaches as many lines as were appended. A
    // difference is printed but doesn't change the exit code.
    const double whole = median(3, [&] {
        long n = 0;
        for (area->go_top(); !area->eof(); area->skip(1)) ++n;
        if (n != lines) std::printf("whole walk: %ld lines, expected %ld\n", n, lines);
    });
    std::printf("engine, the whole stock ledger in ST_DT: %.3f s (%.2f us a line)\n\n", whole, whole * 1e6 / lines);

    // The query window's tables.
    // Opened as the query window opens them.
    auto open = [](const char* cls, const char* order) {
        Value state;
        return rt::ref_cast<DBFSERVER>(
            rt::Ref<rt::Object>(OPENIT(Value(rt::Symbol(cls)), Value(order), Value(), Value(), state).object_value()));
    };
    auto stock = open("C_STOCK", "St_no");
    auto product_t = open("PRODUCT", "PD_CD");
    auto headers = open("C_PIHDR", "PH_NO");
    auto challans = open("C_PKDTL", "LD_NO");
    auto ret_headers = open("C_CNHDR", "CN_ST");
    auto ret_lines = open("C_CNDTL", "CD_NO");
    // All six are checked before any query is timed, since the queries are handed these servers
    // directly.
    if (!stock || !product_t || !headers || !challans || !ret_headers || !ret_lines) {
        std::fprintf(stderr, "tables did not open\n");
        return 1;
    }
    // The last invoice date is day0 + 364, so the period takes in all the invoices and the query's
    // totals can be compared with a walk that has no date limit.
    const Value from = Value::date(day0), to = Value::date(day0 + 364);

    bool all_equal = true;
    std::printf("%-8s %6s %5s | %9s | %-22s %6s | %-22s | %s\n", "product", "lines", "docs", "seek+walk",
                "summary (all suppliers)", "own MB", "lines for the grid", "per line");
    const std::vector<std::string> probes = {product_of(1), product_of(products / 2), product_of(products), big};
    for (const std::string& code : probes) {
        const std::string stored = rt::padr(code, 12);
        const Walked ref = engine_walk(*area, stored, true);
        // Fewer repeats for a long product. With the defaults a numbered product has about 50
        // lines and runs 21 times, while the probe product with 5000 runs 5 times.
        const int n = ref.count > 1000 ? 5 : 21;
        // The documents were collected in the untimed walk above; here they are left out so that
        // building the array doesn't count as engine time.
        const double seek_walk = median(n, [&] { engine_walk(*area, stored, false); });

        // The summary of the query window: all suppliers, the bills listed.
        rt::Array rows;
        double main_total = 0;
        // Set up before the summary's runs and read straight after them, so the grid's memory
        // stays out of the figure.
        benchkit::AnonPeak anon;
        const double summary = median(n, [&] {
            // A new array for each run, so that rows don't pile up over the repeats; the check
            // below expects exactly one. It is declared outside the lambda because the grid query
            // and the check read the last run's row.
            rows = rt::Array();
            rt::Array bills;
            std::vector<Value> v{Value(true),
                                 Value(rows),
                                 Value(std::string()),
                                 Value(0),
                                 Value(0),
                                 Value(true),
                                 Value(),
                                 Value(),
                                 from,
                                 to,
                                 Value(true),
                                 Value(bills),
                                 Value(0),
                                 Value(0),
                                 Value(stored),
                                 Value(),
                                 Value(stock),
                                 Value(product_t),
                                 Value(headers),
                                 Value(challans),
                                 Value(ret_headers),
                                 Value(ret_lines)};
            // Positions 3 and 4 of v, counted from 0, go by reference, so the total over the
            // product's lines can be read back from v[3] after the call.
            rt::ByRefCall call(v, {3, 4});
            trade::GETSUPCUSTPDDTLS(call.args());
            main_total = v[3].is_number() ? v[3].number_value() : 0;
        });
        const double summary_own_mb = anon.rise_mb();
        // The product's lines for the grid, from its summary row.
        long grid_rows = 0;
        const double grid = median(n, [&] {
            // A new array server for each run, so that last_rec counts the lines of one run.
            // Within this lambda the name hides the server function above.
            Value server(rt::create("CSTARRAYSERVER"_sym));
            trade::PDTRANSDTL({Value(true), Value(stored), Value(1), Value("PKMmTt"), Value("M"), Value(""),
                               Value(rows), Value(), Value(product_t), Value(ret_lines), Value(stock), server,
                               Value(false)});
            auto* g = dynamic_cast<gui::BARRAYSERVER*>(server.object_value());
            // -1 can never equal a line count, so an object of the wrong type shows up as a
            // difference.
            grid_rows = g ? g->last_rec() : -1;
        });
        // Element 8 of the single summary row, counted from 1, holds its documents. Anything else
        // there, or another number of rows, counts as 0 documents.
        const size_t docs = rows.size() == 1 && rows.get(1).array_value().get(8).is_array()
                                ? rows.get(1).array_value().get(8).array_value().size()
                                : 0;
        // The total may differ by a cent plus a billionth of the value, to allow for rounding over
        // many additions: for 2,000,000 that is 0.012. The counts of rows, documents and lines
        // must match exactly.
        const bool equal = rows.size() == 1 && docs == ref.documents.size() && grid_rows == ref.count &&
                           std::fabs(main_total - ref.value) < 0.01 + 1e-9 * ref.value;
        all_equal = all_equal && equal;
        // Formats a time in microseconds and its ratio to the engine's walk: 0.002 s against
        // 0.0005 s gives 2000us and 4.0x.
        auto cell = [&](double sec) {
            char b[48];
            std::snprintf(b, sizeof b, "%9.0fus %7.1fx", sec * 1e6, sec / seek_walk);
            return std::string(b);
        };
        std::printf("%-8s %6ld %5zu | %7.0fus | %-22s %6.1f | %-22s | %6.2fus %s\n", code.c_str(), ref.count, docs,
                    seek_walk * 1e6, cell(summary).c_str(), summary_own_mb, cell(grid).c_str(),
                    grid * 1e6 / std::max(1L, ref.count), equal ? "" : "DIFFERENT");
    }
    std::printf(
        "\neach query: its time and its ratio to the engine's seek and walk of the product's lines in ST_DT on an\n"
        "open work area; per line: the grid's time over the product's lines. The summary also walks every\n"
        "invoice header of the period (its bill list) through a tag it builds on each run. own MB: how far the\n"
        "process's own memory (not the tables' mapped pages) rose at its peak over the summary's runs.\n");
    std::printf("check: the queries counted the lines the engine walked (%s)\n", all_equal ? "equal" : "DIFFERENT");

    // The area and the servers are closed while the scratch object still exists, as it lives until
    // main returns. The global objects are then released in the reverse of the order they were
    // made in.
    area->close();
    for (auto* t : {&stock, &product_t, &headers, &challans, &ret_headers, &ret_lines}) (*t)->CLOSE();
    GOGLOBALCONST = Value();
    GOKNCONST = Value();
    GOSYSCONST = Value();
    GOQXCONST = Value();
    // A difference in any probe makes the exit code 1, so a script can use the run as a check as
    // well as a timing.
    return all_equal ? 0 : 1;
}

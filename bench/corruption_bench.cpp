// The company data check (corruption::CHECKCORRUPTION) of a large company
// of each edition: 1,000,000 stock lines and 100,000 sale invoices by
// default, over 10,000 products with 4 batches each, 2,000 customers and
// 200 suppliers, one row in 10,000 of each table damaged. Beside each
// table's scan, in the same run, the table engine's own plain walk of the
// same table opened the same way (first record to end of file, nothing
// read but the records); the scan's aim is one sequential pass per table
// at most 1.5 times that walk. The findings are counted and a digest of
// the report (times left out) printed, so that two builds can be compared.
// A plain program: the walk and the check alternately, five rounds, the
// best of each, on the clock and in the thread's processor time (on a
// machine shared with other jobs the clock also counts the time the thread
// waits for a processor; the aim is judged on the processor time).
//   corruption_bench [stock lines] [invoices] [kn|qx|both]
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "admin/corruption/datacheck.h"
#include "admin/corruption/register.h"
#include "benchcompany.h"
#include "benchkit.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.h"
#include "platform/dbf/table.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "tables/kit/byname.h"
#include "tables/register.h"
#include "util/context.h"
#include "util/ui.h"

namespace {

using rt::Value;
using benchkit::Clock;
using benchkit::seconds_since;

rt::Ref<DBFSERVER> server(const char* cls, const Value& how) {
    return rt::ref_cast<DBFSERVER>(
        rt::create(rt::Symbol(cls), {Value(), Value(), Value(), Value(), Value(), Value(), Value(), how}));
}

using Add = std::function<void(std::initializer_list<std::pair<const char*, Value>>)>;

// Creates the table of the class, fills it through the file layer and
// builds its indexes once at the end.
void table(const char* cls, const std::string& folder, const std::function<void(const Add&)>& fill) {
    server(cls, Value(2))->CLOSE();
    auto t = dbf::Table::open(folder + std::string(cls) + ".DBF", false, false);
    std::string buf(t->record_length(), ' ');
    Add add = [&](std::initializer_list<std::pair<const char*, Value>> row) {
        t->blank_record(buf.data());
        for (const auto& [name, v] : row) t->put(buf.data(), t->field_pos(name) - 1, v);
        t->append_record(buf.data());
    };
    fill(add);
    t->commit();
    t->close();
    auto s = server(cls, Value(false));
    s->CREATEALLINDEX({Value("")});
    s->CLOSE();
}

std::string code(const char* letter, long n) {
    char b[24];
    std::snprintf(b, sizeof b, "%s%06ld", letter, n);
    return b;
}

// A Ui that answers the closing question with Yes (go on) and shows nothing.
class Quiet : public util::Ui {
public:
    bool yes_no_box(const Value&, const std::string&, const std::string&, bool) override { return true; }
    void status_text(const std::string&) override {}
    void info_box(const Value&, const std::string&, const std::string&) override {}
    void error_box(const Value&, const std::string&) override {}
};

// The thread's processor time in seconds.
double thread_seconds() {
    timespec ts{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The best of the rounds on the clock and in processor time.
struct Best {
    double clock = 1e30, cpu = 1e30;
    void add(double c, double p) {
        clock = std::min(clock, c);
        cpu = std::min(cpu, p);
    }
};

// One company: its masters and its stock lines and invoices.
void make_company(const std::string& folder, bool second, long lines, long invoices) {
    const long products = 10000, batches = 4, customers = 2000, suppliers = 200;
    const int32_t day0 = rt::ymd_to_day(2023, 4, 1);
    auto damaged = [](long i) { return i % 10000 == 4321; };
    table("PRODUCT", folder, [&](const Add& add) {
        for (long p = 0; p < products; ++p)
            add({{"PDCODE", Value(code("P", p))},
                 {"PDNAME", Value(damaged(p) ? std::string() : "PRODUCT " + std::to_string(p))},
                 {"PDSTXSEQNO", Value("VAT5")},
                 {"PDPTXSEQNO", Value("VAT5")}});
    });
    table("BATCH", folder, [&](const Add& add) {
        for (long p = 0; p < products; ++p)
            for (long b = 0; b < batches; ++b)
                add({{"BHPDCODE", Value(code("P", p))},
                     {"BHNO", Value("B" + std::to_string(b + 1))},
                     {"BHMRP", Value::number(12.5, 2)},
                     {"BHSPRICE", Value::number(10, 2)},
                     {"BHCURQTY", Value(100)},
                     {"BHLTI", Value(false)}});
    });
    table("CUSTOMER", folder, [&](const Add& add) {
        for (long c = 0; c < customers; ++c)
            add({{"CUCODE", Value(code("C", c))},
                 {"CUNAME", Value("CUSTOMER " + std::to_string(c))},
                 {"CUADDRESS1", Value(c == 1234 ? std::string("MG\x01ROAD") : std::string("MG ROAD"))},
                 {"CUADDRESS2", Value("NEAR BUS STAND")},
                 {"CUSTATION", Value("PUNE")}});
    });
    table("SUPPLIER", folder, [&](const Add& add) {
        for (long s = 0; s < suppliers; ++s)
            add({{"SUCODE", Value(code("S", s))},
                 {"SUNAME", Value("SUPPLIER " + std::to_string(s))},
                 {"SUADDRESS1", Value("MIDC")},
                 {"SUADDRESS2", Value("PLOT 4")},
                 {"SUSTATION", Value("THANE")}});
    });
    if (!second) {
        table("STOCK", folder, [&](const Add& add) {
            for (long i = 0; i < lines; ++i)
                add({{"STSR", Value(i % 3 ? "S" : "P")},
                     {"STSERIES", Value("A")},
                     {"STSEQNO", Value(static_cast<int32_t>(i / 10 + 1))},
                     {"STDATE", damaged(i) ? Value::date(0) : Value::date(day0 + static_cast<int32_t>(i % 700))},
                     {"STPDCODE", Value(code("P", i % products))},
                     {"STBHNO", Value("B" + std::to_string(i % batches + 1))},
                     {"STQTYIN", Value(static_cast<int32_t>(1 + i % 40))}});
        });
        table("SIHDR", folder, [&](const Add& add) {
            for (long i = 0; i < invoices; ++i)
                add({{"SISERIES", Value("A")},
                     {"SINO", Value(static_cast<int32_t>(i + 1))},
                     {"SICASHCR", Value(damaged(i) ? std::string("\x02") : std::string("C"))},
                     {"SIDATE", Value::date(day0 + static_cast<int32_t>(i % 700))},
                     {"SISTOCKIST", Value(code("C", i % customers))}});
        });
    } else {
        table("C_STOCK", folder, [&](const Add& add) {
            for (long i = 0; i < lines; ++i)
                add({{"STSR", Value(i % 3 ? "S" : "P")},
                     {"STSEQSR", Value("A")},
                     {"STSEQNO", Value(static_cast<int32_t>(i / 10 + 1))},
                     {"STDATE", Value::date(day0 + static_cast<int32_t>(i % 700))},
                     {"PDCD", Value(damaged(i) ? std::string("GONE") : code("P", i % products))},
                     {"BHNO", Value("B" + std::to_string(i % batches + 1))},
                     {"TXCD", Value("VAT5")}});
        });
        table("C_SIHDR", folder, [&](const Add& add) {
            for (long i = 0; i < invoices; ++i)
                add({{"SHSSR", Value("A")},
                     {"SHINVNO", Value(static_cast<int32_t>(i + 1))},
                     {"SHDATE", damaged(i) ? Value::date(0) : Value::date(day0 + static_cast<int32_t>(i % 700))},
                     {"PATIENT", Value("PATIENT " + std::to_string(i % 5000))}});
        });
    }
}

// The engine's plain walk of the tables the check reads, each opened as
// the check opens it: the masters by class, the documents as plain
// servers over their files.
void walk(const std::string& folder, bool second, long& records, Best& best) {
    std::vector<rt::Ref<DBFSERVER>> open;
    for (const char* m : {"PRODUCT", "BATCH", "CUSTOMER", "SUPPLIER"}) open.push_back(tables::open_table(rt::Symbol(m), {}));
    for (const char* f : second ? std::vector<const char*>{"C_STOCK.DBF", "C_SIHDR.DBF"}
                                : std::vector<const char*>{"STOCK.DBF", "SIHDR.DBF"})
        open.push_back(rt::ref_cast<DBFSERVER>(rt::create("DBFSERVER"_sym, {Value(folder + f)})));
    const auto t = Clock::now();
    const double cpu = thread_seconds();
    records = 0;
    for (auto& s : open) {
        for (s->go_top(); !s->eof(); s->skip(1)) ++records;
    }
    best.add(seconds_since(t), thread_seconds() - cpu);
    for (auto& s : open) s->CLOSE();
}

// The report without its clock times, and a digest of it.
std::string report_digest(const std::string& folder, size_t& lines) {
    std::ifstream in(folder + "Corruption.txt", std::ios::binary);
    std::string line, kept;
    lines = 0;
    while (std::getline(in, line)) {
        if (line.find("Time :") != std::string::npos) continue;
        kept += line + "\n";
        ++lines;
    }
    unsigned long long h = 1469598103934665603ull;
    for (unsigned char c : kept) h = (h ^ c) * 1099511628211ull;
    char b[32];
    std::snprintf(b, sizeof b, "%016llx", h);
    return b;
}

int run(bool second, long lines, long invoices) {
    const std::string folder = benchkit::company_folder("corruptbench");
    if (folder.empty()) return 1;
    benchkit::company_constants(second ? "QX" : "KN", true);

    auto t = Clock::now();
    make_company(folder, second, lines, invoices);
    std::printf("%s edition: %ld stock lines, %ld invoices, masters of 10,000 products (made in %.1f s)\n",
                second ? "second" : "first", lines, invoices, seconds_since(t));
    long records = 0;
    // The walk and the check alternately, five times: the best of each.
    Best best_walk, best_check;
    size_t report_lines = 0;
    std::string digest;
    bool stop = false;
    for (int round = 0; round < 5; ++round) {
        walk(folder, second, records, best_walk);
        t = Clock::now();
        const double cpu = thread_seconds();
        stop = corruption::CHECKCORRUPTION("") || stop;
        best_check.add(seconds_since(t), thread_seconds() - cpu);
        if (stop) std::printf("  !! the check answered TRUE after Yes\n");
        digest = report_digest(folder, report_lines);
    }
    std::printf("  %-36s %10s %10s %8s %10s %8s\n", "", "records", "clock s", "ratio", "cpu s", "ratio");
    std::printf("  %-36s %10ld %10.3f %8s %10.3f %8s\n", "plain walk of the tables it reads", records, best_walk.clock,
                "", best_walk.cpu, "");
    std::printf("  %-36s %10ld %10.3f %7.2fx %10.3f %7.2fx\n", "the data check (CHECKCORRUPTION)", records,
                best_check.clock, best_check.clock / best_walk.clock, best_check.cpu, best_check.cpu / best_walk.cpu);
    std::printf("  report: %zu lines without the times, digest %s\n", report_lines, digest.c_str());
    // What the check wrote: the damaged rows of the masters (a product's
    // empty name, a customer's address with a control character) found,
    // the customer named, in its report.
    std::ifstream in(folder + "Corruption.txt", std::ios::binary);
    const std::string report((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int missed = 0;
    for (const char* found : {"Corruption in Product", "Corruption in Customer", "CUSTOMER 1234 "})
        if (report.find(found) == std::string::npos) {
            std::printf("  !! the report does not say \"%s\"\n", found);
            ++missed;
        }
    // The aim is judged on the processor time, and printed: the exit
    // status says whether the check ran and found what it must.
    std::printf("  aim (the check within 1.5 times the walk's processor time) %s\n",
                best_check.cpu <= 1.5 * best_walk.cpu ? "met" : "NOT MET");
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return stop || missed || report_lines == 0 ? 7 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const long lines = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1000000;
    const long invoices = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 100000;
    const std::string which = argc > 3 ? argv[3] : "both";
    tables::register_classes();
    corruption::register_corruption();
    Quiet quiet;
    util::UiScope scope(quiet);
    int rc = 0;
    if (which != "qx") rc |= run(false, lines, invoices);
    if (which != "kn") rc |= run(true, lines, invoices);
    GOGLOBALCONST = GOKNCONST = GOQXCONST = GOSYSCONST = Value();
    return rc;
}

// The mailed stock reports over a first-edition stock ledger of 100,000,
// 300,000 and 1,000,000 lines (1,000 products in ten groups, sales,
// purchases and other issues over a year): the sales and stock statement
// (SALESTKST) and the product and group sales (PRODSALE, by product and by
// group and customer), each written to its file as the mailing asks. For
// each run: the time, the rows written and how far the resident memory rose
// above where it stood before the run (the kernel's high-water mark, reset
// before each run). A report that sums as it reads rises by the same amount
// whatever the number of lines. A plain program: each figure is measured once.
//   mailreports_bench [lines ...]   (default 100000 300000 1000000)
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "benchcompany.h"
#include "benchkit.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.h"
#include "core/ui.h"
#include "platform/dbf/workarea.h"
#include "platform/gui/headless.h"
#include "platform/gui/model.h"
#include "platform/os/paths.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "reports/register.h"
#include "tables/register.h"
#include "util/context.h"

using rt::Value;

// Builds a scratch company, then for each ledger size rewrites the STOCK file and runs three
// report set-ups over it, printing a row of figures for each. The product codes made in main and
// those in the ledger come from the same code_of, which is what ties the two tables together. The
// reports find their tables through the default folder and their settings through the global
// objects, so main fills these before the first run. The exit code gathers the outcome: one failed
// report or one box shown makes it 4.
class MAILBENCHMAIN : public rt::Object {
    RT_CLASS(MAILBENCHMAIN)
};
const rt::Class& MAILBENCHMAIN::static_class() {
    static const rt::Class& c = rt::ClassDef<MAILBENCHMAIN>("MAILBENCHMAIN").creatable().build();
    return c;
}

namespace {

using benchkit::Clock;
using benchkit::reset_peak;
using benchkit::seconds_since;
using benchkit::status_kb;

using benchkit::StderrUi;

// The value goes in as the eighth constructor argument, with the seven before it left empty. Both
// callers here pass 2 for a table whose file is not there yet, and get an empty one.
rt::Ref<DBFSERVER> server(const char* cls, const Value& how = Value()) {
    return rt::ref_cast<DBFSERVER>(
        rt::create(rt::Symbol(cls), {Value(), Value(), Value(), Value(), Value(), Value(), Value(), how}));
}

std::string code_of(long p) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "P%04ld", p);
    return buf;
}

// The ledger of `lines` lines written straight into its file (no index: the
// reports read it in record order).
void write_ledger(const std::string& folder, long lines, long products) {
    // The ledger of the previous size is removed first, so each size starts from an empty table
    // and record 1.
    std::filesystem::remove(folder + "STOCK.DBF");
    std::filesystem::remove(folder + "STOCK.CDX");
    server("STOCK", Value(2))->CLOSE();
    // An index file left by the creation goes too, since the rows below are appended with the
    // production index switched off and would not be in it.
    std::filesystem::remove(folder + "STOCK.CDX");
    dbf::OpenOptions o;
    o.shared = false;
    o.production_index = false;
    o.alias = "STOCKFILL";
    auto a = dbf::WorkArea::open(folder + "STOCK.DBF", o);
    const size_t f_sr = a->field_pos("STSR"), f_series = a->field_pos("STSERIES"), f_seq = a->field_pos("STSEQNO"),
                 f_date = a->field_pos("STDATE"), f_code = a->field_pos("STPDCODE"),
                 f_cust = a->field_pos("STSTOCKIST"), f_in = a->field_pos("STQTYIN"), f_box = a->field_pos("STBOXSIZE"),
                 f_rate = a->field_pos("STRATE");
    const char* const letters[] = {"S", "S", "S", "P", "C", "S", "A", "S", "P", "D"};
    const int32_t day0 = rt::ymd_to_day(2025, 4, 1);
    char cust[16];
    for (long i = 0; i < lines; ++i) {
        a->append();
        a->put(f_sr, Value(letters[i % 10]));
        a->put(f_series, Value("A"));
        a->put(f_seq, Value(static_cast<int32_t>(i / 5 + 1)));
        // Days rise with the record number and spread over offsets 0 to 364, whatever the size: of
        // 100,000 lines the last gives 99,999 * 365 / 100,000 = 364, which is 31 March 2026. With
        // no lines the loop is not entered, so nothing is divided by zero.
        a->put(f_date, Value::date(day0 + static_cast<int32_t>(i * 365 / lines)));
        a->put(f_code, Value(code_of((i * 7919) % products)));
        std::snprintf(cust, sizeof cust, "C%03ld", (i / 5) % 400);
        a->put(f_cust, Value(cust));
        a->put(f_in, Value(static_cast<double>(1 + i % 40)));
        a->put(f_box, Value(1.0));
        a->put(f_rate, Value(10.0 + static_cast<double>(i % 900) / 10.0));
    }
    a->commit();
    a->close();
}

struct Result {
    double secs = 0;
    long rows = 0;
    double rise_mb = 0, anon_rise_mb = 0;
    bool ok = false;
};

Result run(const std::string& folder, const char* cls, std::vector<Value> args, const char* file) {
    Result r;
    // Without this, a report that writes nothing would be credited with the rows of an earlier
    // run.
    std::filesystem::remove(folder + file);
    reset_peak();
    // Read after the reset and before the report exists, so its construction counts towards the
    // rise.
    const long before = status_kb("VmRSS:");
    benchkit::AnonPeak anon;
    const Clock::time_point t0 = Clock::now();
    {
        // PRODSALE is created with two more arguments than SALESTKST. The inner block lets go of
        // the report before the clock is read, so the time includes its release.
        const bool two = std::strcmp(cls, "PRODSALE") == 0;
        Value report = two ? Value(rt::create(rt::Symbol(cls), {GOMAINWINDOW, Value(false), Value(false)}))
                           : Value(rt::create(rt::Symbol(cls), {GOMAINWINDOW}));
        r.ok = rt::is_true(rt::send(report, "EXPOSE"_sym, args));
    }
    r.secs = seconds_since(t0);
    r.rise_mb = double(status_kb("VmHWM:") - before) / 1024.0;
    r.anon_rise_mb = anon.rise_mb();
    // Rows are counted only after the time and memory are taken, so reading the file back affects
    // neither. A missing file gives 0 rows.
    std::ifstream in(folder + file, std::ios::binary);
    for (std::string line; std::getline(in, line);) ++r.rows;
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<long> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atol(argv[i]));
    if (sizes.empty()) sizes = {100000, 300000, 1000000};
    const long products = 1000;
    std::string tmpl = (std::filesystem::temp_directory_path() / "mailbench-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) return 1;
    const std::string folder = tmpl + "/";
    // Declared ahead of the objects below, so it is destroyed after them and the folder outlives
    // them. The error_code overload keeps a failed removal from throwing out of the destructor.
    struct Cleanup {
        std::string dir;
        ~Cleanup() {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        }
    } cleanup{tmpl};

    StderrUi ui;
    core::UiScope ui_scope(ui);
    gui::Model::reset(gui::make_headless_backend());
    tables::register_classes();
    reports::register_classes();
    // The same folder as `folder`, in Windows form for the runtime, while the direct file calls
    // keep the native path.
    rt::settings().default_dir = os::to_windows(tmpl) + "\\";
    rt::settings().date_format = "DD/MM/YYYY";
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
    GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
    auto global = rt::ref_cast<GLOBALCONSTCLASS>(rt::create("GLOBALCONSTCLASS"_sym));
    global->BHNOWIDTH = Value(10);
    global->STRATEWIDTH = Value(8);
    global->STQTYWIDTH = Value(7);
    global->PDBOXWIDTH = Value(3);
    global->PR3DECIMAL = Value(2);
    GOGLOBALCONST = Value(global);
    // The class is built on the first call of static_class, so this comes before the object is
    // created by name.
    MAILBENCHMAIN::static_class();
    GOMAINWINDOW = Value(rt::create("MAILBENCHMAIN"_sym));

    {
        auto pd = server("PRODUCT", Value(2));
        for (long p = 0; p < products; ++p) {
            pd->APPEND(Value());
            pd->put("PDCODE"_sym, Value(code_of(p)));
            pd->put("PDNAME"_sym, Value("PRODUCT " + code_of(p)));
            // Product 17 falls in G7. The groups G0 to G9 are all in the list handed to the
            // reports, so no product is left out by its group.
            pd->put("PDGPCODE"_sym, Value("G" + std::to_string(p % 10)));
            pd->COMMITANDUNLOCK();
        }
        pd->CLOSE();
    }
    const Value groups(rt::padr("G0,G1,G2,G3,G4,G5,G6,G7,G8,G9", 255));
    // The period lies inside the ledger's year, leaving 91 days of lines before it and 31 after it
    // that the reports must tell apart.
    const Value from = Value::date(rt::ymd_to_day(2025, 7, 1)), to = Value::date(rt::ymd_to_day(2026, 2, 28));
    if (!reset_peak()) std::printf("(the peak cannot be reset here: rises are since the start)\n");

    std::printf("%-28s %9s %8s %8s %10s %10s %10s\n", "report", "lines", "ok", "rows", "seconds", "rise MB", "anon MB");
    bool all_ok = true;
    for (long lines : sizes) {
        const Clock::time_point s0 = Clock::now();
        write_ledger(folder, lines, products);
        std::printf("(ledger of %ld lines written in %.1f s)\n", lines, seconds_since(s0));
        // Each file name stands twice, in the arguments and as the file whose rows are counted,
        // and the two must agree.
        const struct {
            const char* what;
            const char* cls;
            std::vector<Value> args;
            const char* file;
        } runs[] = {
            {"sales and stock statement",
             "SALESTKST",
             {Value(true), Value("M01_ST.CSV"), from, to, groups},
             "M01_ST.CSV"},
            {"product sales",
             "PRODSALE",
             {Value("PD"_sym), Value(true), Value("NONE"_sym), Value("Sales"), Value(false), Value(false), Value(true),
              Value("M01_PS.CSV"), from, to, groups},
             "M01_PS.CSV"},
            {"group sales by customer",
             "PRODSALE",
             {Value("GP"_sym), Value(true), Value("CUST"_sym), Value("Sales"), Value(false), Value(false), Value(true),
              Value("M01_GS.CSV"), from, to, groups},
             "M01_GS.CSV"},
        };
        for (const auto& r : runs) {
            const Result res = run(folder, r.cls, r.args, r.file);
            // A file of a single line counts as a failure, even when the report returned true.
            all_ok = all_ok && res.ok && res.rows > 1;
            std::printf("%-28s %9ld %8s %8ld %10.3f %10.1f %10.1f\n", r.what, lines, res.ok ? "yes" : "NO", res.rows,
                        res.secs, res.rise_mb, res.anon_rise_mb);
        }
    }
    if (ui.boxes) std::printf("boxes shown: %d\n", ui.boxes);
    return all_ok && ui.boxes == 0 ? 0 : 4;
}

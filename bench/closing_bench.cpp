// The first edition's year closing (closing::FirstEditionClosing) over a large company:
// by default 500,000 stock lines and 50,000 documents (invoices, cash memos
// and purchase invoices) over 5,000 products of 4 batches, a tenth of it
// dated after the closing date. Measures, in the same run and over the same
// company, a plain copy of the same tables (their files copied, and their
// records copied through the table engine into new tables with their
// indexes built), then the closing itself with the time of each of its
// steps, and the process's own memory (anonymous resident size) at its
// peak. Run at two sizes, the peak shows whether memory grows with the
// rows.
//   closing_bench [stock lines] [documents]
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "admin/closing/listed_tables.h"
#include "admin/closing/yearclosing.h"
#include "admin/register.h"
#include "benchcompany.h"
#include "benchkit.h"
#include "core/appid.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.h"
#include "core/globaltable.h"
#include "core/register.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/os/pathjoin.h"
#include "platform/os/paths.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "tables/register.h"
#include "util/context.h"

namespace {

using benchkit::Clock;
using benchkit::cpu_seconds;
using benchkit::fill_table;
using benchkit::open_table;
using benchkit::seconds_since;
using rt::Value;
namespace fs = std::filesystem;

std::string code_of(uint32_t p) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "P%06u", p);
    return buf;
}

const char* const kTables[] = {"PRODUCT", "BATCH", "STOCK", "SIHDR", "CMHDR", "PIHDR"};

}  // namespace

int main(int argc, char** argv) {
    const uint32_t lines = argc > 1 ? static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 500000u;
    const uint32_t documents = argc > 2 ? static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10)) : 50000u;
    const uint32_t products = std::max<uint32_t>(1, lines / 100);
    constexpr uint32_t kBatches = 4;

    const std::string folder = benchkit::company_folder("closingbench");
    if (folder.empty()) return 1;
    rt::register_library();
    core::register_classes();
    tables::register_classes();
    admin::register_classes();
    auto global = benchkit::company_constants("KN");
    const int32_t start = rt::ymd_to_day(2025, 4, 1), end = rt::ymd_to_day(2026, 3, 31);
    global->STARTFY = Value::date(start);
    global->ENDFY = Value::date(end);
    global->CURRENTDATE = Value::date(end);
    rt::assign(GOSYSCONST, "STOCKCTRL"_sym, Value("1"));
    const std::string prog = folder + "PROG";
    fs::create_directories(prog);
    auto app = rt::ref_cast<APPLICATIONID>(rt::create("APPLICATIONID"_sym));
    app->CVERSION = Value("VRQ 14.1");
    app->SET_EXECUTABLEDIR(Value(prog));
    global->APPID = Value(app);
    Value company(rt::create("CURCOMPANYCLASS"_sym));
    rt::assign(company, "NAME"_sym, Value("Bench Distributors"));
    rt::assign(company, "ISNO"_sym, Value("B0125"));
    rt::assign(company, "STARTDT"_sym, Value::date(start));
    rt::assign(company, "ENDDT"_sym, Value::date(end));
    GOCURCOMPANY = company;
    {
        auto companies = open_table("COMPANY");
        if (!companies || !companies->used() || !companies->APPEND(Value())) return 2;
        companies->put("COISNO"_sym, Value("B0125"));
        companies->put("CONAME"_sym, Value("Bench Distributors"));
        companies->put("CODIR"_sym, Value("B0125"));
        companies->put("COSTARTDT"_sym, Value::date(start));
        companies->put("COENDDT"_sym, Value::date(end));
        companies->COMMITANDUNLOCK();
        companies->CLOSE();
    }
    std::printf("%u stock lines, %u documents, %u products of %u batches; a tenth after the closing date\n", lines,
                documents, products, kBatches);

    // The rows of each table dated after the closing date, as written.
    std::map<std::string, long> after;
    // The company: every table the closing's lists name made empty (the
    // principal's first-edition tables and the second edition's data
    // tables, which the closing looks for before it copies anything, as
    // the program's file maintenance makes them), the masters and documents
    // written as years of work left them.
    for (const char* cls : {"PRODUCT", "BATCH",    "STOCK",   "SIHDR",    "CMHDR",   "PIHDR",   "CRDRHDR", "CRDRDTL",
                            "SERIES",  "EXBATCH",  "ACCOUNT", "CUSTOMER", "PACKING", "PKHDR",   "PORDER",  "POHDR",
                            "INTCRDR", "CHQISSUE", "VATSUM",  "BLEDGER",  "ADJHDR",  "INV_DTL", "PAYINFO", "OMREF"})
        if (auto t = open_table(cls)) t->CLOSE();
    if (const std::string missing = closing::make_listed_tables(folder, ""); !missing.empty()) {
        std::printf("the company lacks tables the closing looks for: %s\n", missing.c_str());
        return 6;
    }
    {
        auto t = Clock::now();
        const std::vector<std::string> batch_nos{"B1", "B 2", "LOT3", "B4"};
        fill_table(folder + "PRODUCT.DBF", products, [&](dbf::WorkArea& a, uint32_t i) {
            a.put(a.field_pos("PDCODE"), Value(code_of(i)));
            a.put(a.field_pos("PDNAME"), Value("Product " + std::to_string(i)));
            a.put(a.field_pos("PDCURQTY"), Value(400));
        });
        fill_table(folder + "BATCH.DBF", products * kBatches, [&](dbf::WorkArea& a, uint32_t i) {
            a.put(a.field_pos("BHPDCODE"), Value(code_of(i / kBatches)));
            a.put(a.field_pos("BHNO"), Value(batch_nos[i % kBatches]));
            a.put(a.field_pos("BHOPQTY"), Value(100));
            a.put(a.field_pos("BHCURQTY"), Value(100));
        });
        // Documents a tenth of them after the closing date; each stock line
        // belongs to one of them (series letter, series and number).
        struct Kind {
            const char* table;
            const char* sr;
            const char* series_field;
            const char* no_field;
            const char* date_field;
        };
        const Kind kinds[] = {{"SIHDR", "S", "SISERIES", "SINO", "SIDATE"},
                              {"CMHDR", "C", "CMSERIES", "CMNO", "CMDATE"},
                              {"PIHDR", "P", "PISERIES", "PINO", "PIDATE"}};
        const uint32_t per_kind = std::max<uint32_t>(1, documents / 3);
        auto day_of = [&](uint32_t i, uint32_t n) {
            // The first nine tenths in the old year, the rest after it.
            const uint32_t cut = n - n / 10;
            return i < cut ? start + static_cast<int32_t>(uint64_t(i) * 365 / std::max<uint32_t>(1, cut))
                           : end + 1 + static_cast<int32_t>((i - cut) % 30);
        };
        for (const Kind& k : kinds)
            fill_table(folder + k.table + ".DBF", per_kind, [&](dbf::WorkArea& a, uint32_t i) {
                if (const size_t p = a.field_pos(k.series_field)) a.put(p, Value("A"));
                if (const size_t p = a.field_pos(k.no_field)) a.put(p, Value(static_cast<int32_t>(i + 1)));
                a.put(a.field_pos(k.date_field), Value::date(day_of(i, per_kind)));
                if (day_of(i, per_kind) > end) ++after[k.table];
            });
        std::mt19937 rng(11);
        fill_table(folder + "STOCK.DBF", lines, [&](dbf::WorkArea& a, uint32_t i) {
            const Kind& k = kinds[i % 3];
            const uint32_t doc = static_cast<uint32_t>(uint64_t(i / 3) * per_kind / std::max<uint32_t>(1, lines / 3));
            a.put(a.field_pos("STSR"), Value(std::string(k.sr)));
            a.put(a.field_pos("STSERIES"), Value("A"));
            a.put(a.field_pos("STSEQNO"), Value(static_cast<int32_t>(doc + 1)));
            a.put(a.field_pos("STDATE"), Value::date(day_of(std::min(doc, per_kind - 1), per_kind)));
            if (day_of(std::min(doc, per_kind - 1), per_kind) > end) ++after["STOCK"];
            a.put(a.field_pos("STPDCODE"), Value(code_of(rng() % products)));
            a.put(a.field_pos("STBHNO"), Value(batch_nos[rng() % kBatches]));
            a.put(a.field_pos("STQTYIN"), Value(static_cast<double>(1 + rng() % 20)));
        });
        for (const char* cls : kTables) {
            fs::remove(folder + cls + ".CDX");
            auto s = open_table(cls);
            if (!s || !rt::is_true(s->CREATEALLINDEX({Value(""), Value(1), Value(1), Value()}))) return 3;
            s->CLOSE();
        }
        std::printf("%-52s %8.2f s\n", "company written and indexed", seconds_since(t));
    }
    uintmax_t bytes = 0;
    for (const char* cls : kTables)
        for (const char* ext : {".DBF", ".CDX"})
            if (fs::exists(folder + cls + ext)) bytes += fs::file_size(folder + cls + ext);

    // The plain copies of the same tables.
    double file_copy = 0, engine_copy = 0;
    {
        const std::string to = folder + "COPY1/";
        fs::create_directories(to);
        auto t = Clock::now();
        for (const char* cls : kTables)
            for (const char* ext : {".DBF", ".CDX"})
                if (fs::exists(folder + cls + ext))
                    fs::copy_file(folder + cls + ext, to + cls + ext, fs::copy_options::overwrite_existing);
        file_copy = seconds_since(t);
        fs::remove_all(to);
        std::printf("%-52s %8.2f s  (%.0f MB)\n", "plain copy: the tables' files", file_copy, bytes / 1e6);
    }
    {
        // Record by record into new tables of the same structure, then
        // their indexes built: what any closing must at least do to give
        // the new year these tables.
        const std::string to = folder + "COPY2/";
        fs::create_directories(to);
        auto t = Clock::now();
        for (const char* cls : kTables) {
            auto from = dbf::Table::open(folder + cls + ".DBF", true, true);
            std::vector<dbf::FieldDef> defs;
            for (const dbf::Field& f : from->fields()) defs.push_back({f.name, f.type, static_cast<int>(f.len), f.dec});
            dbf::Table::create(to + cls + ".DBF", defs);
            auto into = dbf::Table::open(to + cls + ".DBF", false, false);
            std::vector<char> rec(from->record_length());
            for (uint32_t r = 1; r <= from->count(); ++r) {
                from->read_record(r, rec.data());
                into->append_record(rec.data());
            }
            into->close();
            from->close();
        }
        const std::string keep = rt::settings().default_dir;
        rt::settings().default_dir = to;
        for (const char* cls : kTables) {
            auto s = open_table(cls);
            if (!s || !rt::is_true(s->CREATEALLINDEX({Value(""), Value(1), Value(1), Value()}))) return 4;
            s->CLOSE();
        }
        rt::settings().default_dir = keep;
        engine_copy = seconds_since(t);
        fs::remove_all(to);
        std::printf("%-52s %8.2f s\n", "plain copy: records through the engine, indexes built", engine_copy);
    }

    // The closing.
    GLOBALCLOSE();
    std::map<std::string, double> share;
    std::map<std::string, long> peak_kb;
    auto step_peak = std::make_unique<benchkit::AnonPeak>();
    std::vector<std::string> order;
    std::string current = "(start)";
    auto mark = Clock::now();
    closing::FirstEditionClosing c(Value::date(end));
    c.on_step = [&](const std::string& text) {
        // Steps that name their table ("Packing File STOCK") are summed
        // under their kind.
        std::string kind = text;
        for (const char* stem : {"Deleting Record From File ", "Packing File "})
            if (kind.rfind(stem, 0) == 0) kind = stem;
        const double now = seconds_since(mark);
        if (!share.count(current)) order.push_back(current);
        share[current] += now;
        // The process's own memory at its peak during the step that ends.
        peak_kb[current] = std::max(peak_kb[current], step_peak->finish());
        step_peak = std::make_unique<benchkit::AnonPeak>();
        mark = Clock::now();
        current = kind;
    };
    const long resident_before = benchkit::status_kb("VmRSS:");
    benchkit::reset_peak();
    benchkit::AnonPeak peak;
    const double c0 = cpu_seconds();
    auto t = Clock::now();
    closing::Summary s = c.run();
    const double secs = seconds_since(t), cpu = cpu_seconds() - c0;
    if (!share.count(current)) order.push_back(current);
    share[current] += seconds_since(mark);
    peak_kb[current] = std::max(peak_kb[current], step_peak->finish());
    const double rise = peak.rise_mb();
    if (!s.done) {
        std::printf("the closing stopped: %s\n", s.message.c_str());
        return 5;
    }
    // What the closing wrote, before its time is given: the new year's
    // documents and stock lines are the old year's after the closing date.
    for (const auto& [table, want] : after) {
        const std::string path = os::resolve(os::join_path(s.folder, table + ".DBF"));
        long rows = 0, later = 0;
        if (std::filesystem::exists(path)) {
            auto t = dbf::Table::open(path, true, true);
            const char* field = table == "STOCK"   ? "STDATE"
                                : table == "SIHDR" ? "SIDATE"
                                : table == "CMHDR" ? "CMDATE"
                                                   : "PIDATE";
            const size_t pos = t->field_pos(field);
            std::vector<char> rec(t->record_length());
            for (uint32_t r = 1; r <= t->count(); ++r) {
                t->read_record(r, rec.data());
                if (rec[0] == dbf::Table::kDeleted) continue;
                ++rows;
                const Value d = t->get(rec.data(), pos - 1);
                later += d.is_date() && d.date_value() > end;
            }
        }
        if (rows != want || later != want) {
            std::printf(
                "the new year's %s holds %ld rows (%ld after the closing date) where %ld were written after it\n",
                table.c_str(), rows, later, want);
            return 7;
        }
    }
    long checked = 0;
    for (const auto& [table, want] : after) checked += want;
    std::printf("  the new year holds the %ld documents and stock lines dated after the closing date\n", checked);
    std::printf("%-52s %8.2f s  (processor %.2f s)\n", "the closing", secs, cpu);
    std::printf("  %ld documents moved, %ld carried, %ld balances opened, %ld files copied\n", s.documents, s.carried,
                s.balances, s.files);
    std::printf("  %.2f x the files' copy, %.2f x the engine's copy\n", secs / file_copy, secs / engine_copy);
    std::printf("  own memory: %.1f MB above the start at its peak (resident %ld KB before)\n", rise, resident_before);
    std::vector<std::pair<double, std::string>> by_time;
    for (const std::string& k : order) by_time.emplace_back(share[k], k);
    std::sort(by_time.rbegin(), by_time.rend());
    for (const auto& [secs_of, k] : by_time)
        if (secs_of / secs >= 0.005)
            std::printf("    %5.1f %%  %7.2f s  own memory at most %6ld KB  %s\n", 100 * secs_of / secs, secs_of,
                        peak_kb[k], k.c_str());
    fs::remove_all(folder);
    return 0;
}

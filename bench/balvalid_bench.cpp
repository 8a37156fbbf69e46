// The item balance recomputation (VALIDATEBALANCES) over a large first-edition
// company: by default 1,000,000 stock lines over 12,500 products of 4
// batches each (50,000 batches), a year of movements. Measures, side by
// side, the engine's plain walk of the three tables in the orders the
// recomputation reads them (products in code order, each product's batches
// by a soft seek, each batch's lines by a soft seek) and the recomputation
// itself, with every batch's balance drifted so that every batch and
// product is written through the undo log; and the resident memory of both.
// Then the whole BALVALID command over the same company with an invoice and
// a cash memo header for every ten lines: each of its steps alone and all
// together, two rounds, processor time against a plain walk of the stock
// lines in record order, the headers and the batches, and against the
// engine's fastest walk of the tables the step reads (the whole command:
// of every table it reads, step by step), each walked just before. The expired-batch
// master holds the batches the breakage lines name but one in a hundred,
// which the batch check adds in the first round; last, that master is lost
// whole and the batch check run once more, adding every one of them.
//   balvalid_bench [lines] [products] [random-kinds]
#include <malloc.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "benchcompany.h"
#include "benchkit.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.h"
#include "core/order.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/existingtable.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "trade/register.h"
#include "trade/validation/balances.h"
#include "trade/windows/validation/balvalid.h"
#include "util/context.h"

namespace {

using rt::Value;
using benchkit::Clock;
using benchkit::cpu_seconds;
using benchkit::fill_table;
using benchkit::open_table;

// The stock lines in record order, the two kinds of invoice header by
// number and the batches by product and batch, as the walks read them.
std::array<rt::Ref<DBFSERVER>, 4> open_walked_tables() {
    std::array<rt::Ref<DBFSERVER>, 4> t = {open_table("STOCK"), open_table("SIHDR"), open_table("CMHDR"),
                                           open_table("BATCH")};
    t[0]->lib_setorder(Value(0));
    t[1]->lib_setorder(Value("SI_NO"));
    t[2]->lib_setorder(Value("CM_NO"));
    t[3]->lib_setorder(Value("BH_PB"));
    return t;
}
using benchkit::seconds_since;

void report(const char* what, double n, const char* unit, double secs) {
    std::printf("%-58s %9.0f %-8s %8.3f s %12.0f %s/s\n", what, n, unit, secs, n / secs, unit);
}

// The processor time the process spent in the kernel (system calls, page
// faults), a part of what cpu_seconds() counts.
double system_seconds() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_stime.tv_sec) + static_cast<double>(u.ru_stime.tv_usec) / 1e6;
}

// A field read in place from a record's bytes at its place found once
// before a walk, the engine's fastest read: a character field's first and
// last byte (its bytes are touched, no text made), a number's or a date's
// value without a value made.
class InPlace {
public:
    InPlace(dbf::WorkArea& a, const char* name) : table_(a.table()), index_(a.field_pos(name) - 1) {}
    double at(const char* rec) const {
        double n = 0;
        int32_t d = 0;
        if (table_.number_in(rec, index_, n)) return n;
        if (table_.day_in(rec, index_, d)) return d;
        const std::string_view b = table_.raw(rec, index_);
        return b.empty() ? 0 : static_cast<unsigned char>(b.front()) + static_cast<unsigned char>(b.back());
    }

private:
    const dbf::Table& table_;
    size_t index_;
};

// The engine's plain walk of a table in its current order by the work
// area's own moves, summing the fields named; the rows read.
template <class Names>
uint64_t walk_in_place(DBFSERVER& t, const Names& names, double& sum) {
    dbf::WorkArea& a = *t.area();
    std::vector<InPlace> fields;
    for (const char* n : names)
        if (a.field_pos(n) > 0) fields.emplace_back(a, n);
    uint64_t rows = 0;
    for (a.go_top(); !a.eof(); a.skip(1)) {
        const char* rec = a.record_bytes().data();
        for (const InPlace& f : fields) sum += f.at(rec);
        ++rows;
    }
    return rows;
}

uint64_t walk_in_place(DBFSERVER& t, std::initializer_list<const char*> names, double& sum) {
    return walk_in_place<std::initializer_list<const char*>>(t, names, sum);
}

// A table a step reads, in the order it reads it, and the fields it reads
// of each row.
struct Walked {
    const char* cls;
    const char* order;
    std::vector<const char*> fields;
};

// The engine's fastest plain walk of the tables named, one after the other,
// each opened as the steps open it (a table the company lacks is passed
// over, as the steps pass it over); the rows read.
uint64_t walk_tables(const std::vector<Walked>& list, double& sum) {
    uint64_t rows = 0;
    for (const Walked& w : list) {
        std::string file;
        rt::Ref<DBFSERVER> t = tables::open_as_it_stands(rt::Symbol(w.cls), w.order ? core::Order(Value(w.order)) : core::Order(), file);
        if (!t) continue;
        if (!w.order) t->lib_setorder(Value(0));
        rows += walk_in_place(*t, w.fields, sum);
        t->CLOSE();
    }
    return rows;
}

std::string code_of(uint32_t p) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "P%06u", p);
    return rt::padr(buf, 12);
}

}  // namespace

int main(int argc, char** argv) {
    const uint32_t lines = argc > 1 ? static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 1000000u;
    const uint32_t products = argc > 2 ? static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10)) : 12500u;
    const bool random_kinds = argc > 3 && std::string(argv[3]) == "random-kinds";
    constexpr uint32_t kBatches = 4;

    const std::string folder = benchkit::company_folder("balvalidbench");
    if (folder.empty()) return 1;
    trade::register_classes();
    auto global = benchkit::company_constants("KN");
    global->STARTFY = Value::date(rt::ymd_to_day(2025, 4, 1));
    global->ENDFY = Value::date(rt::ymd_to_day(2026, 3, 31));
    global->CURRENTDATE = Value::date(rt::ymd_to_day(2026, 3, 31));
    global->ISKNRUNNING = Value(true);
    std::printf("%u stock lines over %u products of %u batches%s\n", lines, products, kBatches,
                random_kinds ? ", each line of a random kind" : ", documents of one kind and 3 to 6 lines");

    for (const char* cls : {"PRODUCT", "BATCH", "STOCK", "ADJHDR"}) open_table(cls)->CLOSE();
    const std::vector<std::string> batch_nos{"B1", "B 2", "LOT3", "B4"};
    std::vector<uint32_t> broken_in_order;
    // The documents of the stock lines: kind, number and day.
    struct Document {
        char sr;
        uint32_t number;
        int32_t day;
    };
    std::vector<Document> documents;
    // The header table of a kind's documents (the dates step's): the
    // invoices and cash memos are written for every number below.
    auto header_of = [](char sr) -> std::string {
        switch (sr) {
            case 'C':
            case 'c':
                return "CMHDR";
            case 'S':
                return "SIHDR";
            case 'A':
                return "SI2HDR";
            case 'P':
                return "PIHDR";
            case 'p':
                return "CHLNHDR";
            case 'R':
                return "";
            default:
                return std::string("ADJHDR") + sr;
        }
    };
    {
        auto t = Clock::now();
        fill_table(folder + "PRODUCT.DBF", products, [&](dbf::WorkArea& a, uint32_t i) {
            a.put(a.field_pos("PDCODE"), Value(code_of(i)));
            a.put(a.field_pos("PDNAME"), Value("Product " + std::to_string(i)));
        });
        fill_table(folder + "BATCH.DBF", products * kBatches, [&](dbf::WorkArea& a, uint32_t i) {
            a.put(a.field_pos("BHPDCODE"), Value(code_of(i / kBatches)));
            a.put(a.field_pos("BHNO"), Value(batch_nos[i % kBatches]));
            a.put(a.field_pos("BHOPQTY"), Value(100));
            a.put(a.field_pos("BHCURQTY"), Value(1));  // drifted
        });
        const char* letters = "PpCCCCSSARcBHU";
        // The batches the breakage lines name, in the order of their first
        // line: entering a breakage line puts its batch in the expired-batch
        // master (written below, with the headers).
        std::vector<bool> broken(size_t(products) * kBatches);
        std::mt19937 rng(7);
        const int32_t day0 = rt::ymd_to_day(2025, 4, 1);
        // As entry makes them: a document's lines together, of one kind, 3
        // to 6 lines; each header table's documents numbered in turn (the
        // adjustments' by kind, their key beginning with it). With
        // `random_kinds`, the former company: each line of a random kind, ten
        // lines a number.
        char sr = 0;
        uint32_t left = 0, number = 0;
        std::map<std::string, uint32_t> numbers;
        int32_t day = day0;
        fill_table(folder + "STOCK.DBF", lines, [&](dbf::WorkArea& a, uint32_t i) {
            if (random_kinds) {
                sr = letters[rng() % 14];
                number = i / 10 + 1;
                day = day0 + static_cast<int32_t>(i * 365ull / lines);
            } else if (left == 0) {
                // (A document's lines take its day.)
                sr = letters[rng() % 14];
                left = 3 + rng() % 4;
                number = ++numbers[header_of(sr)];
                day = day0 + static_cast<int32_t>(i * 365ull / lines);
                documents.push_back({sr, number, day});
            }
            if (left > 0) --left;
            a.put(a.field_pos("STSR"), Value(std::string(1, sr)));
            a.put(a.field_pos("STSERIES"), Value("A"));
            a.put(a.field_pos("STSEQNO"), Value(static_cast<int32_t>(number)));
            a.put(a.field_pos("STDATE"), Value::date(day));
            const uint32_t product = rng() % products;
            a.put(a.field_pos("STPDCODE"), Value(code_of(product)));
            const uint32_t batch = product * kBatches + rng() % kBatches;
            a.put(a.field_pos("STBHNO"), Value(batch_nos[batch % kBatches]));
            if (sr == 'B' && !broken[batch]) {
                broken[batch] = true;
                broken_in_order.push_back(batch);
            }
            a.put(a.field_pos("STQTYIN"), Value(static_cast<double>(1 + rng() % 20)));
            a.put(a.field_pos("STFREEQTY"), Value(0));
        });
        report("write products, batches and stock lines", lines, "lines", seconds_since(t));
    }
    {
        auto t = Clock::now();
        for (const char* cls : {"PRODUCT", "BATCH", "STOCK"}) {
            std::filesystem::remove(folder + std::string(cls) + ".CDX");
            auto s = open_table(cls);
            if (!rt::is_true(s->CREATEALLINDEX({Value(""), Value(1), Value(1), Value()}))) return 3;
            s->CLOSE();
        }
        report("build the tables' indexes", lines, "lines", seconds_since(t));
    }

    // The plain walk: the same tables in the same orders, every field the
    // recomputation reads, nothing written.
    double plain = 0, plain_cpu = 0;
    {
        benchkit::reset_peak();
        auto t = Clock::now();
        const double c0 = cpu_seconds();
        std::string missing;
        auto pd = open_table("PRODUCT"), bh = open_table("BATCH"), st = open_table("STOCK");
        pd->lib_setorder(Value("PD_CD"));
        bh->lib_setorder(Value("BH_PB"));
        st->lib_setorder(Value("St_pb"));
        double sum = 0;
        uint64_t read = 0;
        for (pd->go_top(); !pd->eof(); pd->skip(1)) {
            const Value code = pd->get("PDCODE"_sym);
            const std::string key = rt::string_or_empty(code);
            for (bh->seek(code, true); !bh->eof() && tables::field_text(*bh, "BHPDCODE"_sym) == key; bh->skip(1)) {
                const std::string no = tables::field_text(*bh, "BHNO"_sym);
                sum += tables::num(bh->get("BHOPQTY"_sym)) + tables::num(bh->get("BHCURQTY"_sym));
                for (st->seek(Value(key + no), true); !st->eof(); st->skip(1)) {
                    if (tables::field_text(*st, "STPDCODE"_sym) != key || tables::field_text(*st, "STBHNO"_sym) != no)
                        break;
                    sum += tables::num(st->get("STQTYIN"_sym)) + tables::num(st->get("STFREEQTY"_sym)) +
                           tables::num(st->get("STREPLQTY"_sym)) + st->get("STDATE"_sym).date_value() +
                           tables::field_text(*st, "STSR"_sym).size();
                    ++read;
                }
            }
        }
        plain = seconds_since(t);
        plain_cpu = cpu_seconds() - c0;
        std::printf("  processor %.3f s\n", plain_cpu);
        report("plain walk of products, batches and their lines", static_cast<double>(read), "lines", plain);
        std::printf("  (checksum %.0f) peak resident %ld KB (anonymous now %ld KB)\n", sum, benchkit::status_kb("VmHWM:"),
                    benchkit::status_kb("RssAnon:"));
        for (auto* s : {&pd, &bh, &st}) (*s)->CLOSE();
    }
    {
        benchkit::reset_peak();
        const long before = benchkit::status_kb("VmRSS:");
        auto t = Clock::now();
        if (!trade::VALIDATEBALANCES(Value(false), Value(false), Value())) return 5;
        const double secs = seconds_since(t);
        report("VALIDATEBALANCES, every batch and product rewritten", lines, "lines", secs);
        std::printf("  %.2f x the plain walk; resident before %ld KB, peak %ld KB (anonymous now %ld KB)\n", secs / plain,
                    before, benchkit::status_kb("VmHWM:"), benchkit::status_kb("RssAnon:"));
    }
    {
        // A second run finds nothing to change but the products' dates.
        benchkit::reset_peak();
        auto t = Clock::now();
        if (!trade::VALIDATEBALANCES(Value(false), Value(false), Value())) return 6;
        const double secs = seconds_since(t);
        report("VALIDATEBALANCES again, batches already right", lines, "lines", secs);
        std::printf("  %.2f x the plain walk; peak %ld KB\n", secs / plain, benchkit::status_kb("VmHWM:"));
    }

    // The whole command: the invoice headers the stock lines name (their
    // number is the line's tenth), then every step of BALVALID, one step at
    // a time and all together, beside a plain walk of the stock lines in
    // record order and of the headers in their orders.
    const uint32_t invoices = lines / 10 + 1;
    {
        auto t = Clock::now();
        for (const char* cls : {"SIHDR", "CMHDR", "CRDRHDR", "CRDRDTL", "EXBATCH"}) open_table(cls)->CLOSE();
        for (const char* pre : {"SI", "CM"}) {
            const std::string p(pre);
            // The day of each number's document, as entry wrote it in its
            // lines, but a day later for each hundredth document (a drift
            // the step mends); the numbers no document has, a day of their
            // own.
            std::vector<int32_t> day_of(invoices + 1, -1);
            uint32_t seen = 0;
            for (const Document& d : documents)
                if (header_of(d.sr) == p + "HDR" && d.number <= invoices)
                    day_of[d.number] = d.day + (++seen % 100 == 0 ? 1 : 0);
            fill_table(folder + p + "HDR.DBF", invoices, [&](dbf::WorkArea& a, uint32_t i) {
                a.put(a.field_pos(p + "SERIES"), Value("A"));
                a.put(a.field_pos(p + "NO"), Value(static_cast<int32_t>(i + 1)));
                const int32_t day = day_of[i + 1] >= 0
                                        ? day_of[i + 1]
                                        : rt::ymd_to_day(2025, 4, 1) + static_cast<int32_t>(i * 3650ull / lines);
                a.put(a.field_pos(p + "DATE"), Value::date(day));
            });
            std::filesystem::remove(folder + p + "HDR.CDX");
            auto s = open_table((p + "HDR").c_str());
            if (!rt::is_true(s->CREATEALLINDEX({Value(""), Value(1), Value(1), Value()}))) return 7;
            s->CLOSE();
        }
        report("write and index the invoice and cash memo headers", 2.0 * invoices, "headers", seconds_since(t));
    }
    if (!random_kinds) {
        // The headers of the other documents with a header table, as entry
        // left them but for one in a hundred (each hundredth document of its
        // table): the purchases, the second invoices and the adjustments.
        auto t = Clock::now();
        for (const char* cls : {"PIHDR", "SI2HDR", "ADJHDR"}) {
            open_table(cls)->CLOSE();
            std::vector<const Document*> kept;
            uint32_t seen = 0;
            for (const Document& d : documents) {
                const std::string h = header_of(d.sr);
                if (h.rfind(cls, 0) != 0) continue;
                if (++seen % 100 != 0) kept.push_back(&d);
            }
            const std::string c(cls);
            fill_table(folder + c + ".DBF", static_cast<uint32_t>(kept.size()), [&](dbf::WorkArea& a, uint32_t i) {
                const Document& d = *kept[i];
                if (c == "PIHDR") {
                    a.put(a.field_pos("PISERIES"), Value("A"));
                    a.put(a.field_pos("PISEQNO"), Value(static_cast<int32_t>(d.number)));
                    a.put(a.field_pos("PIDATE"), Value::date(d.day));
                } else if (c == "SI2HDR") {
                    a.put(a.field_pos("SISERIES"), Value("A"));
                    a.put(a.field_pos("SINO"), Value(static_cast<int32_t>(d.number)));
                    a.put(a.field_pos("SIDATE"), Value::date(d.day));
                } else {
                    a.put(a.field_pos("ADSR"), Value(std::string(1, d.sr)));
                    a.put(a.field_pos("ADSERIES"), Value("A"));
                    a.put(a.field_pos("ADSEQNO"), Value(static_cast<int32_t>(d.number)));
                    a.put(a.field_pos("ADDATE"), Value::date(d.day));
                }
            });
            std::filesystem::remove(folder + c + ".CDX");
            auto s = open_table(cls);
            if (!rt::is_true(s->CREATEALLINDEX({Value(""), Value(1), Value(1), Value()}))) return 7;
            s->CLOSE();
            std::printf("write and index %s: %zu headers\n", cls, kept.size());
        }
        report("write and index the other documents' headers", static_cast<double>(documents.size()), "documents",
               seconds_since(t));
    }
    // The expired-batch master as entering the breakage lines made it, but
    // for a drift the batch check mends: one batch in a hundred missing
    // (each hundredth in the order of the batches' first lines). `lost`:
    // the whole master lost, every batch a breakage line names missing.
    auto write_expired = [&](bool lost) {
        auto t = Clock::now();
        for (const char* ext : {".DBF", ".CDX"}) std::filesystem::remove(folder + "EXBATCH" + ext);
        open_table("EXBATCH")->CLOSE();
        std::vector<uint32_t> kept;
        for (size_t i = 0; i < broken_in_order.size() && !lost; ++i)
            if (i % 100 != 99) kept.push_back(broken_in_order[i]);
        fill_table(folder + "EXBATCH.DBF", static_cast<uint32_t>(kept.size()), [&](dbf::WorkArea& a, uint32_t i) {
            a.put(a.field_pos("BHPDCODE"), Value(code_of(kept[i] / kBatches)));
            a.put(a.field_pos("BHNO"), Value(batch_nos[kept[i] % kBatches]));
        });
        auto s = open_table("EXBATCH");
        const bool indexed = rt::is_true(s->CREATEALLINDEX({Value(""), Value(1), Value(1), Value()}));
        s->CLOSE();
        std::printf("write and index the expired batches: %zu of the %zu the breakage lines name, %.3f s\n",
                    kept.size(), broken_in_order.size(), seconds_since(t));
        return indexed;
    };
    if (!write_expired(false)) return 8;
    // The walk of the lines above through the tables' messages, each field
    // found by name at each row (the walk the figures before were taken
    // against), then the same walks in the engine's fastest form: the
    // fields found once and read from the record's bytes, the rows moved by
    // the work area itself. The steps are set against the fastest walks.
    double named_cpu = 0;
    {
        benchkit::reset_peak();
        auto t = Clock::now();
        const double c0 = cpu_seconds();
        auto [st, si, cm, bh] = open_walked_tables();
        double sum = 0;
        for (st->go_top(); !st->eof(); st->skip(1))
            sum += tables::field_text(*st, "STSR"_sym).size() + tables::field_text(*st, "STSERIES"_sym).size() +
                   tables::num(st->get("STSEQNO"_sym)) + st->get("STDATE"_sym).date_value() +
                   tables::field_text(*st, "STPDCODE"_sym).size() + tables::field_text(*st, "STBHNO"_sym).size();
        for (auto* h : {&si, &cm})
            for ((*h)->go_top(); !(*h)->eof(); (*h)->skip(1)) sum += (*h)->get(rt::Symbol(std::string(*h == si ? "SI" : "CM") + "DATE")).date_value();
        for (bh->go_top(); !bh->eof(); bh->skip(1)) sum += tables::field_text(*bh, "BHNO"_sym).size();
        named_cpu = cpu_seconds() - c0;
        std::printf("  processor %.3f s\n", named_cpu);
        report("walk of stock lines, headers and batches, fields by name", lines, "lines", seconds_since(t));
        std::printf("  (checksum %.0f) peak resident %ld KB\n", sum, benchkit::status_kb("VmHWM:"));
        for (auto* s : {&st, &si, &cm, &bh}) (*s)->CLOSE();
    }
    double walk_stock = 0, walk_cpu = 0;
    {
        benchkit::reset_peak();
        auto t = Clock::now();
        const double c0 = cpu_seconds();
        auto [st, si, cm, bh] = open_walked_tables();
        double sum = 0;
        walk_in_place(*st, {"STSR", "STSERIES", "STSEQNO", "STDATE", "STPDCODE", "STBHNO"}, sum);
        walk_in_place(*si, {"SIDATE"}, sum);
        walk_in_place(*cm, {"CMDATE"}, sum);
        walk_in_place(*bh, {"BHNO"}, sum);
        walk_stock = seconds_since(t);
        walk_cpu = cpu_seconds() - c0;
        std::printf("  processor %.3f s (%.2f x by name)\n", walk_cpu, walk_cpu / named_cpu);
        report("plain walk of stock lines, headers and batches", lines, "lines", walk_stock);
        std::printf("  (checksum %.0f) peak resident %ld KB\n", sum, benchkit::status_kb("VmHWM:"));
        for (auto* s : {&st, &si, &cm, &bh}) (*s)->CLOSE();
    }
    // The tables each step reads, in the orders it reads them, and the
    // fields it reads of each row. The batch numbers step holds both
    // masters' batches (as here): the lines in record order, both batch
    // masters by product and batch number, the products by code (sought only
    // for a batch it adds), then the credit notes' lines. The balances walk
    // the products by code beside their batches and their lines by product
    // and batch; the expired balances the same with the expired batches and
    // the products' breakage lines and notes. The dates step reads the
    // lines in record order and the header of each line's document: each
    // header table in the order it is sought by.
    const std::vector<const char*> header_fields{"SIDATE",     "SILOCCODE",  "SISTOCKIST", "CMDATE",
                                                 "CMLOCCODE",  "CMSTOCKIST", "PIDATE",     "PISPCD",
                                                 "PHSTOCKIST", "LHSPCD",     "ADDATE",     "ADACCD"};
    const char* expired_date =
        tables::sys_int(names::SYSCONSTCLASS::Msg::STOCKBASIS(), 2) == 1 ? "BHEXPIRY" : "BHSTOCKDT";
    const std::vector<Walked> step_tables[] = {
        {{"STOCK",
          nullptr,
          {"STSR", "STPDCODE", "STDATE", "STQTYIN", "STFREEQTY", "STREPLQTY", "STQTYOUT", "STBHNO", "STLOTNO"}},
         {"BATCH", "BH_PB", {"BHPDCODE", "BHNO", "LOTNO"}},
         {"EXBATCH", "BH_PB", {"BHPDCODE", "BHNO", "LOTNO"}},
         {"PRODUCT", "PD_CD", {"PDCODE"}},
         {"CRDRDTL", "CD_NO", {"CDTYPE", "CDQTY", "CDBHNO"}},
         {"CR2DTL", "CD2_NO", {"CDTYPE", "CDQTY", "CDBHNO"}}},
        {{"PRODUCT", "PD_CD", {"PDCODE", "PDLOWUNIT", "PDPRINTORD", "PDNAME"}},
         {"STOCK", "ST_PB", {"STPDCODE", "STDATE", "STBHNO", "STFREEQTY", "STQTYIN", "STREPLQTY", "STSR"}},
         {"BATCH", "BH_PB", {"BHPDCODE", "BHNO", "BHOPQTY", "BHOPFRQTY", "BHOPQTY2"}}},
        {{"BATCH", "BH_PB", {"BHPDCODE", "BHNO"}}, {"EXBATCH", "BH_PX", {"BHPDCODE", "BHNO", expired_date}}},
        {{"STOCK", nullptr, {"STSR", "STSERIES", "STSEQNO", "STCHSEQNO", "STOSEQNO"}},
         {"SIHDR", "SI_NO", header_fields},
         {"CMHDR", "CM_NO", header_fields},
         {"SI2HDR", "S2_NO", header_fields},
         {"TOHDR", "TO_NO", header_fields},
         {"PIHDR", "PI_NO", header_fields},
         {"TIHDR", "TI_NO", header_fields},
         {"PKHDR", "PH_NO", header_fields},
         {"CHLNHDR", "LH_NO", header_fields},
         {"ADJHDR", "Ad_no", header_fields},
         {"CRDRHDR", "CH_NO", {"CHADJ", "CHREPLDATE", "CHSTOCKIST", "CHLOCCODE"}}},
        {{"CRDRDTL", "CD_NO", {"CDSERIES", "CDSICMSR", "CDSEQNO", "CDSICMNO", "CDDATE"}},
         {"CRDRHDR", "CH_NO", {"CHSERIES", "CHSEQNO", "CHSSR"}},
         {"CR2DTL", "CD2_NO", {"CDSERIES", "CDSICMSR", "CDSEQNO", "CDSICMNO", "CDDATE"}},
         {"CR2HDR", "CH2_NO", {"CHSERIES", "CHSEQNO", "CHSSR"}}},
        {{"PRODUCT", "PD_CD", {"PDCODE"}},
         {"EXBATCH", "BH_PB", {"BHPDCODE", "BHNO", "BHOPQTY", "BHOPFRQTY"}},
         {"STOCK", "ST_PB", {"STPDCODE", "STSR", "STFREEQTY", "STBHNO", "STQTYIN", "STREPLQTY"}},
         {"CRDRDTL", "CD_DT", {"CDPDCODE", "CDSERIES", "CDQTY", "CDLOWUNIT", "CDBASEQTY", "CDFREEQTY", "CDBHNO"}},
         {"CR2DTL", "CD2_DT", {"CDPDCODE", "CDSERIES", "CDQTY", "CDLOWUNIT", "CDBASEQTY", "CDFREEQTY", "CDBHNO"}}}};
    // The walk of the steps' tables named, one after the other; its
    // processor time.
    auto walk_steps = [&](std::initializer_list<int> which, const char* what) {
        const double c0 = cpu_seconds();
        double sum = 0;
        uint64_t rows = 0;
        for (int k : which) rows += walk_tables(step_tables[k], sum);
        const double cpu = cpu_seconds() - c0;
        std::printf("plain walk of %s: %lu rows, processor %.3f s (checksum %.0f)\n", what,
                    static_cast<unsigned long>(rows), cpu, sum);
        return cpu;
    };
    trade_windows::BALVALID::static_class();
    const char* steps[] = {"batch numbers", "item balances", "duplicate batches", "dates and parties",
                           "credit notes reposted", "expired and breakage balances"};
    auto run = [&](int only, const char* what, double walked) {
        auto command = rt::ref_cast<trade_windows::BALVALID>(rt::create("BALVALID"_sym));
        std::vector<Value> args{Value(), Value(false)};
        for (int k = 0; k < 6; ++k) args.push_back(Value(only < 0 || only == k));
        benchkit::reset_peak();
        auto t = Clock::now();
        const double c0 = cpu_seconds(), s0 = system_seconds();
        command->SHOW(args);
        const double secs = seconds_since(t), cpu = cpu_seconds() - c0, sys = system_seconds() - s0;
        report(what, lines, "lines", secs);
        std::printf(
            "  %s; processor %.3f s (in the kernel %.3f s): %.2f x the walk of the balances, %.2f x the walk of "
            "the lines; peak %ld KB\n",
            command->all_done ? "done" : "NOT DONE", cpu, sys, cpu / plain_cpu, cpu / walk_cpu,
            benchkit::status_kb("VmHWM:"));
        if (walked > 0) std::printf("  %.2f x the walk of its tables\n", cpu / walked);
        return cpu;
    };
    for (int round = 0; round < 2; ++round) {
        std::printf("round %d\n", round + 1);
        double sum = 0, walks = 0;
        for (int k = 0; k < 6; ++k) {
            const std::string name = std::string(steps[k]) + "'s tables";
            const double walked = walk_steps({k}, k == 0 ? "the batch numbers' tables (lines, both batch masters, "
                                                           "products, the notes' lines)"
                                                         : name.c_str());
            walks += walked;
            sum += run(k, (std::string("BALVALID, only ") + steps[k]).c_str(), walked);
        }
        // Every step's tables in the order the whole command runs its steps.
        const double whole_walk = walk_steps({4, 0, 2, 1, 3, 5}, "every table the command reads, in its order");
        const double whole = run(-1, "BALVALID, every step", whole_walk);
        std::printf(
            "  processor: steps one by one %.3f s against their walks %.3f s (%.2f x); whole %.2f x (walk of the "
            "balances + walk of the lines)\n",
            sum, walks, sum / walks, whole / (plain_cpu + walk_cpu));
    }
    {
        // The dates step once more beside a sampler of the process's own
        // memory (its thread costs processor time, so this run is not one
        // of the timed ones): the list of lines without their document is
        // the one thing that step keeps per row.
        benchkit::AnonPeak anon;
        run(3, "BALVALID, only dates and parties, memory sampled", 0);
        std::printf("  anonymous memory: %ld KB at the start, rose %.1f MB during the step\n", anon.start_kb(),
                    anon.rise_mb());
    }
    {
        // The whole command once more beside two samplers of its own memory
        // (the tables' mapped files are in neither): the process's anonymous
        // memory, and the bytes the allocator has handed out and not had
        // back (the anonymous memory keeps what earlier work freed).
        std::atomic<bool> stop{false};
        auto in_use = [] {
            const struct mallinfo2 m = ::mallinfo2();
            return static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
        };
        const double heap_start = in_use();
        std::atomic<double> heap_peak{heap_start};
        std::thread sampler([&] {
            while (!stop.load()) {
                const double now = in_use();
                if (now > heap_peak.load()) heap_peak.store(now);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        benchkit::AnonPeak anon;
        run(-1, "BALVALID, every step, memory sampled", 0);
        const long start = anon.start_kb();
        const double rise = anon.rise_mb();
        stop.store(true);
        sampler.join();
        std::printf("  anonymous memory: %ld KB at the start, rose %.1f MB during the command\n", start, rise);
        std::printf("  allocated and not freed: %.1f MB at the start, peak %.1f MB during the command (%.1f MB more)\n",
                    heap_start, heap_peak.load(), heap_peak.load() - heap_start);
    }
    {
        // The expired-batch master lost whole: a repair of a lost table,
        // not the drift the check is run for; every batch a breakage line
        // names is added again.
        std::printf("the expired-batch master lost\n");
        if (!write_expired(true)) return 9;
        const double walked = walk_steps({0},
                                         "the batch numbers' tables (lines, both batch masters, products, the "
                                         "notes' lines)");
        run(0, "BALVALID, only batch numbers, the expired batches lost", walked);
    }
    std::filesystem::remove_all(folder);
    return 0;
}

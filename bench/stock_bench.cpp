// The stock position of every product of a company from its first-edition
// stock ledger: a ledger of (by default) 1,000,000 rows over 10,000
// products, 4 batches each, two years of movements of every kind. Measures
// the building of the ledger's six index tags and the balance of every
// product (STOCK:STOCKASON, order "ST_DT") and of every batch (order
// "ST_PB"); each balance walks only its own rows, so all products together
// read each ledger row once. The positions are checked against one pass
// over the file in record order. A plain program: each figure is measured
// once.
//   stock_bench [rows] [products]
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kn-stock/stock.h"
#include "tables/register.h"
#include "util/context.h"

namespace {

using Clock = std::chrono::steady_clock;
using rt::Value;

double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

void report(const char* what, double n, const char* unit, double secs) {
    std::printf("%-62s %9.0f %-8s %8.3f s %12.0f %s/s\n", what, n, unit, secs, n / secs, unit);
}

std::string code_of(uint32_t p) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "P%07u", p);
    return rt::padr(buf, 12);
}

}  // namespace

int main(int argc, char** argv) {
    const uint32_t rows = argc > 1 ? static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 1000000u;
    const uint32_t products = argc > 2 ? static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10)) : 10000u;
    constexpr uint32_t kBatches = 4;

    std::string tmpl = (std::filesystem::temp_directory_path() / "stockbench-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) return 1;
    const std::string folder = tmpl + "/";

    tables::register_classes();
    rt::settings().default_dir = folder;
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
    GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
    auto global = rt::ref_cast<GLOBALCONSTCLASS>(rt::create("GLOBALCONSTCLASS"_sym));
    global->BHNOWIDTH = Value(10);
    global->STRATEWIDTH = Value(8);
    global->STQTYWIDTH = Value(7);
    global->PDBOXWIDTH = Value(3);
    global->PR3DECIMAL = Value(2);
    GOGLOBALCONST = Value(global);
    std::printf("stock ledger, %u rows over %u products of %u batches\n", rows, products, kBatches);

    // The empty ledger as the program creates it, then the rows written
    // straight into the file (as years of documents left them).
    auto st = rt::ref_cast<DBFSERVER>(
        rt::create("STOCK"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
    if (!st->used()) return 2;
    st->CLOSE();
    const char* letters = "PpCCCCSSARcBHUDNKrEIO";  // sales most often
    const std::string receipts = kn_stock::receipt_series();
    std::unordered_map<std::string, double> expected;  // product -> units
    double expected_total = 0;
    {
        dbf::OpenOptions o;
        o.shared = false;
        o.production_index = false;
        o.alias = "STOCKFILL";
        auto a = dbf::WorkArea::open(folder + "STOCK.DBF", o);
        auto pos = [&](const char* f) { return a->field_pos(f); };
        const size_t f_sr = pos("STSR"), f_series = pos("STSERIES"), f_seq = pos("STSEQNO"), f_date = pos("STDATE"),
                     f_code = pos("STPDCODE"), f_bh = pos("STBHNO"), f_rate = pos("STRATE"), f_in = pos("STQTYIN"),
                     f_free = pos("STFREEQTY"), f_repl = pos("STREPLQTY"), f_box = pos("STBOXSIZE"),
                     f_loc = pos("STLOCCODE");
        std::vector<Value> codes, batches, srs;
        for (uint32_t p = 0; p < products; ++p) codes.emplace_back(code_of(p));
        for (uint32_t b = 0; b < kBatches; ++b) batches.emplace_back("B" + std::to_string(b + 1));
        for (const char* c = letters; *c; ++c) srs.emplace_back(std::string(1, *c));
        std::mt19937 rng(7);
        const int32_t day0 = rt::ymd_to_day(2023, 4, 1);
        auto t = Clock::now();
        for (uint32_t i = 0; i < rows; ++i) {
            const uint32_t p = rng() % products;
            const Value& sr = srs[rng() % srs.size()];
            const double qty = 1 + rng() % 50;
            const double free = (rng() % 4 == 0) ? (rng() % 3) + (rng() % 100) / 100.0 : 0;
            const double repl = (rng() % 10 == 0) ? rng() % 5 : 0;
            a->append();
            a->put(f_sr, sr);
            a->put(f_series, Value("A"));
            a->put(f_seq, Value(static_cast<int32_t>(i / 10 + 1)));
            a->put(f_date, Value::date(day0 + static_cast<int32_t>(i * 730ull / rows)));
            a->put(f_code, codes[p]);
            a->put(f_bh, batches[rng() % kBatches]);
            a->put(f_rate, Value::number(10 + rng() % 500, 2));
            a->put(f_in, Value(qty));
            a->put(f_free, Value::number(free, 2));
            a->put(f_repl, Value(repl));
            a->put(f_box, Value(10));
            a->put(f_loc, Value("01"));
            const std::string s(sr.string_value());
            if (s == "D" || s == "N") continue;
            const double units = qty + std::trunc(free) + repl;
            const double signed_units = receipts.find(s) != std::string::npos ? units : -units;
            expected[std::string(codes[p].string_value())] += signed_units;
            expected_total += signed_units;
        }
        a->commit();
        a->close();
        report("write the ledger rows (no index)", rows, "rows", seconds_since(t));
    }
    std::filesystem::remove(folder + "STOCK.CDX");
    {
        auto t = Clock::now();
        if (!rt::is_true(st->CREATEALLINDEX({rt::Value(""), rt::Value(1), rt::Value(1), rt::Value()}))) return 3;
        report("build the six tags of STOCK.CDX", rows, "rows", seconds_since(t));
    }
    st = rt::ref_cast<DBFSERVER>(rt::create("STOCK"_sym));
    if (!st->used()) return 4;
    STOCK& ledger = dynamic_cast<STOCK&>(*st);
    const Value end = Value::date(rt::ymd_to_day(2025, 12, 31));

    // The position of every product: each walk reads its product's rows.
    double total = 0;
    uint32_t wrong = 0;
    auto t = Clock::now();
    for (uint32_t p = 0; p < products; ++p) {
        const std::string code = code_of(p);
        const double q = ledger.STOCKASON(Value(code), Value(""), end);
        total += q;
        auto it = expected.find(code);
        if (std::fabs(q - (it == expected.end() ? 0 : it->second)) > 1e-6) ++wrong;
    }
    double secs = seconds_since(t);
    report("stock position of every product (STOCKASON, order ST_DT)", rows, "rows", secs);
    std::printf("  %u products in %.3f s (%.1f us each); %u differ from the pass in record order\n", products, secs,
                secs * 1e6 / products, wrong);
    if (std::fabs(total - expected_total) > 1e-6)
        std::printf("  !! total %.2f, record-order pass %.2f\n", total, expected_total);

    // The position of every batch: the same rows again, by batch.
    double batch_total = 0;
    t = Clock::now();
    for (uint32_t p = 0; p < products; ++p)
        for (uint32_t b = 0; b < kBatches; ++b)
            batch_total += ledger.STOCKASON(Value(code_of(p)), Value("B" + std::to_string(b + 1)), end);
    secs = seconds_since(t);
    report("stock position of every batch (STOCKASON, order ST_PB)", rows, "rows", secs);
    if (std::fabs(batch_total - expected_total) > 1e-6)
        std::printf("  !! batch total %.2f, record-order pass %.2f\n", batch_total, expected_total);

    // The value of every product over the same rows.
    t = Clock::now();
    for (uint32_t p = 0; p < products; ++p) ledger.STOCKAMTASON(Value(code_of(p)), Value(""), end);
    report("stock value of every product (STOCKAMTASON, order ST_DT)", rows, "rows", seconds_since(t));

    st->CLOSE();

    // The same positions with the ledger opened exclusively (year closing,
    // the utilities): records come from the engine's buffers, not one read
    // of the shared file each.
    st = rt::ref_cast<DBFSERVER>(rt::create("STOCK"_sym, {Value(), Value(false)}));
    if (!st->used()) return 6;
    STOCK& own = dynamic_cast<STOCK&>(*st);
    total = 0;
    t = Clock::now();
    for (uint32_t p = 0; p < products; ++p) total += own.STOCKASON(Value(code_of(p)), Value(""), end);
    report("stock position of every product, ledger opened exclusively", rows, "rows", seconds_since(t));
    if (std::fabs(total - expected_total) > 1e-6)
        std::printf("  !! total %.2f, record-order pass %.2f\n", total, expected_total);
    st->CLOSE();
    st = nullptr;
    GOGLOBALCONST = GOKNCONST = GOSYSCONST = Value();
    std::error_code ec;
    std::filesystem::remove_all(tmpl, ec);
    return wrong == 0 ? 0 : 5;
}

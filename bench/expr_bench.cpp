// Expression evaluation speed: index keys and a FOR condition over one
// million records of an in-memory table, compiled once (fields bound to the
// table, or looked up in the current work area by name) against compiling
// the text for every record. Prints the rates and the speed-up of compiling
// once (the best of a few passes, so that a busy machine disturbs it less),
// then the same for the keys bound to a DBF table of a million records in a
// temporary folder, as index builds evaluate them. --records N (before
// the benchmark library's own flags) takes N records instead of a million.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/value.h"

namespace {

// The records of the tables (--records N; a million unless given).
int record_count = 1000000;

// An amount with two decimals for record i.
double amount(int i) { return static_cast<double>((static_cast<int64_t>(i) * 7919) % 10000000) / 100.0; }

// A table of DATE, CODE, NAME, QTY and AMT with a current record.
class Table : public rt::FieldSource {
public:
    Table() {
        int32_t first = rt::ymd_to_day(2020, 1, 1);
        cells.reserve(kFields * static_cast<size_t>(record_count));
        for (int i = 0; i < record_count; ++i) {
            char code[16], name[40];
            std::snprintf(code, sizeof code, "P%09d", i);
            std::snprintf(name, sizeof name, "product name %-17d", i);
            cells.push_back(rt::Value::date(first + i % 2000));
            cells.push_back(rt::Value(code));
            cells.push_back(rt::Value(name));
            cells.push_back(rt::Value(i % 7 - 1));
            cells.push_back(rt::Value::number(amount(i), 2, 12));
        }
    }
    int field_index(rt::Symbol name) override {
        for (int i = 0; i < kFields; ++i)
            if (name == names[i]) return i + 1;
        return 0;
    }
    rt::Value get_field(int index) override { return cells[cell(index)]; }
    void put_field(int index, const rt::Value& v) override { cells[cell(index)] = v; }
    size_t cell(int index) const { return static_cast<size_t>(recno) * kFields + static_cast<size_t>(index) - 1; }

    static constexpr int kFields = 5;
    rt::Symbol names[kFields] = {"DATE"_sym, "CODE"_sym, "NAME"_sym, "QTY"_sym, "AMT"_sym};
    std::vector<rt::Value> cells;  // kFields per record
    int recno = 0;
};

class Areas : public rt::WorkAreas {
public:
    explicit Areas(Table& t) : table(t) {}
    rt::FieldSource* current() override { return &table; }
    rt::FieldSource* find(rt::Symbol alias) override { return alias == "ITEMS"_sym ? &table : nullptr; }
    int select(rt::Symbol alias) override { return find(alias) ? 1 : -1; }
    void restore(int) override {}
    Table& table;
};

Table& table() {
    static Table* t = [] {
        rt::register_library();
        auto* tab = new Table;
        static Areas areas(*tab);
        rt::set_workareas(&areas);
        return tab;
    }();
    return *t;
}

const char* const kTexts[] = {"DTOS(DATE)+CODE", "UPPER(NAME)", "QTY<>-1", "STR(AMT,12,2)+CODE",
                              "TRANSFORM(AMT,\"99,99,999.99\")", "STR(AMT*QTY/3,16,4)"};
constexpr int kLastText = static_cast<int>(std::size(kTexts)) - 1;

// Evaluates a compiled block once for every record of the table.
void evaluate_each_record(benchmark::State& state, Table& t, rt::Block& b) {
    for (auto _ : state) {
        for (int i = 0; i < record_count; ++i) {
            t.recno = i;
            benchmark::DoNotOptimize(b.eval({}));
        }
    }
    state.SetItemsProcessed(state.iterations() * record_count);
    state.SetLabel(kTexts[state.range(0)]);
}

// Compiled once against the table: fields bound by number.
void BM_CompiledBound(benchmark::State& state) {
    Table& t = table();
    rt::Ref<rt::Block> b = rt::compile_for(kTexts[state.range(0)], t);
    evaluate_each_record(state, t, *b);
}

// Compiled once; names looked up in the current work area when evaluated.
void BM_CompiledByName(benchmark::State& state) {
    Table& t = table();
    rt::Ref<rt::Block> b = rt::compile(kTexts[state.range(0)]);
    evaluate_each_record(state, t, *b);
}

// The text compiled again for every record.
void BM_CompileEachTime(benchmark::State& state) {
    Table& t = table();
    for (auto _ : state) {
        for (int i = 0; i < record_count; ++i) {
            t.recno = i;
            benchmark::DoNotOptimize(rt::compile(kTexts[state.range(0)])->eval({}));
        }
    }
    state.SetItemsProcessed(state.iterations() * record_count);
    state.SetLabel(kTexts[state.range(0)]);
}

BENCHMARK(BM_CompiledBound)->DenseRange(0, kLastText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompiledByName)->DenseRange(0, kLastText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompileEachTime)->DenseRange(0, kLastText)->Unit(benchmark::kMillisecond)->Iterations(1);

// Evaluations per second over the records: the best of `passes` passes.
// `at` moves to record i (0-based), `f` evaluates.
template <class At, class F>
double rate(int passes, At at, F f) {
    double best = 0;
    for (int p = 0; p < passes; ++p) {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < record_count; ++i) {
            at(i);
            f();
        }
        std::chrono::duration<double> s = std::chrono::steady_clock::now() - start;
        best = std::max(best, record_count / s.count());
    }
    return best;
}

void report(const char* text, double once, double each) {
    std::printf("%-30s compiled once: %12.0f evaluations/s   compiled each time: %10.0f/s   %6.1fx%s\n", text, once,
                each, once / each, once / each >= 10 ? "" : "   (below 10x)");
}

// A DBF table of DATE, CODE, NAME and AMT in a temporary folder, removed after.
class DbfTable {
public:
    DbfTable() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "exprbench-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) throw std::runtime_error("no temporary folder");
        dir_ = tmpl;
        std::string path = dir_ + "/items.dbf";
        dbf::Table::create(path,
                           {{"DATE", 'D', 8, 0}, {"CODE", 'C', 10, 0}, {"NAME", 'C', 30, 0}, {"AMT", 'N', 12, 2}});
        {
            std::unique_ptr<dbf::Table> t = dbf::Table::open(path, false, false);
            std::vector<char> rec(t->record_length());
            int32_t first = rt::ymd_to_day(2020, 1, 1);
            for (int i = 0; i < record_count; ++i) {
                char code[16], name[40];
                std::snprintf(code, sizeof code, "P%09d", i);
                std::snprintf(name, sizeof name, "product name %-17d", i);
                t->blank_record(rec.data());
                t->put(rec.data(), 0, rt::Value::date(first + i % 2000));
                t->put(rec.data(), 1, rt::Value(code));
                t->put(rec.data(), 2, rt::Value(name));
                t->put(rec.data(), 3, rt::Value::number(amount(i), 2));
                t->append_record(rec.data());
            }
            t->close();
        }
        dbf::OpenOptions o;
        o.shared = false;
        area_ = dbf::WorkArea::open(path, o);
    }
    ~DbfTable() {
        area_->close();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    DbfTable(const DbfTable&) = delete;
    DbfTable& operator=(const DbfTable&) = delete;
    dbf::WorkArea& area() { return *area_; }

private:
    std::string dir_;
    std::shared_ptr<dbf::WorkArea> area_;
};

void summary() {
    Table& t = table();
    auto at = [&](int i) { t.recno = i; };
    for (const char* text : kTexts) {
        rt::Ref<rt::Block> bound = rt::compile_for(text, t);
        double once = rate(5, at, [&] { benchmark::DoNotOptimize(bound->eval({})); });
        double each = rate(3, at, [&] { benchmark::DoNotOptimize(rt::compile(text)->eval({})); });
        report(text, once, each);
    }
    // Keys bound to a DBF table, moving to each record as an index build
    // does; both sides include the move.
    std::printf("DBF table (keys bound by compile_for, GO TO each record):\n");
    DbfTable dbt;
    dbf::WorkArea& a = dbt.area();
    auto go = [&](int i) { a.go_to(static_cast<uint32_t>(i) + 1); };
    for (const char* text : {"DTOS(DATE)+CODE", "UPPER(NAME)", "STR(AMT,12,2)+CODE"}) {
        rt::Ref<rt::Block> bound = rt::compile_for(text, a);
        double once = rate(5, go, [&] { benchmark::DoNotOptimize(bound->eval({})); });
        double each = rate(3, go, [&] { benchmark::DoNotOptimize(rt::compile_for(text, a)->eval({})); });
        report(text, once, each);
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--records") {
            record_count = std::max(1, std::atoi(argv[i + 1]));
            for (int k = i; k + 2 <= argc; ++k) argv[k] = argv[k + 2];
            argc -= 2;
            break;
        }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    summary();
    return 0;
}

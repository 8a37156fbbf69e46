// Expression evaluation speed: two index keys and a FOR condition over one
// million records of an in-memory table, compiled once (fields bound to the
// table, or looked up in the current work area by name) against compiling
// the text for every record. Prints the rates and the speed-up of compiling
// once.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/runtime/compiler.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/value.h"

namespace {

constexpr int kRecords = 1000000;

// A table of DATE, CODE, NAME and QTY with a current record.
class Table : public rt::FieldSource {
public:
    Table() {
        int32_t first = rt::ymd_to_day(2020, 1, 1);
        cells.reserve(kFields * static_cast<size_t>(kRecords));
        for (int i = 0; i < kRecords; ++i) {
            char code[16], name[40];
            std::snprintf(code, sizeof code, "P%09d", i);
            std::snprintf(name, sizeof name, "product name %-17d", i);
            cells.push_back(rt::Value::date(first + i % 2000));
            cells.push_back(rt::Value(code));
            cells.push_back(rt::Value(name));
            cells.push_back(rt::Value(i % 7 - 1));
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

    static constexpr int kFields = 4;
    rt::Symbol names[kFields] = {rt::Symbol("DATE"), rt::Symbol("CODE"), rt::Symbol("NAME"), rt::Symbol("QTY")};
    std::vector<rt::Value> cells;  // kFields per record
    int recno = 0;
};

class Areas : public rt::WorkAreas {
public:
    explicit Areas(Table& t) : table(t) {}
    rt::FieldSource* current() override { return &table; }
    rt::FieldSource* find(rt::Symbol alias) override { return alias == rt::Symbol("ITEMS") ? &table : nullptr; }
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

const char* const kTexts[] = {"DTOS(DATE)+CODE", "UPPER(NAME)", "QTY<>-1"};

// Compiled once against the table: fields bound by number.
void BM_CompiledBound(benchmark::State& state) {
    Table& t = table();
    rt::Ref<rt::Block> b = rt::compile_for(kTexts[state.range(0)], t);
    for (auto _ : state) {
        for (int i = 0; i < kRecords; ++i) {
            t.recno = i;
            benchmark::DoNotOptimize(b->eval({}));
        }
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.SetLabel(kTexts[state.range(0)]);
}

// Compiled once; names looked up in the current work area when evaluated.
void BM_CompiledByName(benchmark::State& state) {
    Table& t = table();
    rt::Ref<rt::Block> b = rt::compile(kTexts[state.range(0)]);
    for (auto _ : state) {
        for (int i = 0; i < kRecords; ++i) {
            t.recno = i;
            benchmark::DoNotOptimize(b->eval({}));
        }
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.SetLabel(kTexts[state.range(0)]);
}

// The text compiled again for every record.
void BM_CompileEachTime(benchmark::State& state) {
    Table& t = table();
    for (auto _ : state) {
        for (int i = 0; i < kRecords; ++i) {
            t.recno = i;
            benchmark::DoNotOptimize(rt::compile(kTexts[state.range(0)])->eval({}));
        }
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.SetLabel(kTexts[state.range(0)]);
}

BENCHMARK(BM_CompiledBound)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompiledByName)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompileEachTime)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

// Evaluations per second over the whole table.
template <class F>
double rate(F f) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRecords; ++i) {
        table().recno = i;
        f();
    }
    std::chrono::duration<double> s = std::chrono::steady_clock::now() - start;
    return kRecords / s.count();
}

void summary() {
    Table& t = table();
    for (const char* text : kTexts) {
        rt::Ref<rt::Block> bound = rt::compile_for(text, t);
        double once = rate([&] { benchmark::DoNotOptimize(bound->eval({})); });
        double each = rate([&] { benchmark::DoNotOptimize(rt::compile(text)->eval({})); });
        std::printf("%-16s compiled once: %12.0f evaluations/s   compiled each time: %10.0f/s   %6.1fx%s\n", text, once,
                    each, once / each, once / each >= 10 ? "" : "   (below 10x)");
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    summary();
    return 0;
}

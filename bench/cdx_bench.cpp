// CDX index speed: building a tag over a million keys, random seeks, an
// ordered walk (by a handle that walked before, and by one opened for it)
// and incremental inserts; the memory a shared opener's walk holds.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "benchkit.h"
#include "platform/dbf/cdx.h"

namespace {

constexpr uint32_t kKeys = 1000000;
constexpr uint16_t kLen = 20;

// Keys like a code column: a prefix shared by many, a number, blanks.
const std::vector<std::string>& keys() {
    static const std::vector<std::string> k = [] {
        std::vector<std::string> v;
        v.reserve(kKeys);
        std::mt19937 rng(1);
        std::uniform_int_distribution<int> group(0, 999), num(0, 9999999);
        for (uint32_t i = 0; i < kKeys; ++i)
            v.push_back(dbf::cdx_char_key("P" + std::to_string(group(rng)) + "-" + std::to_string(num(rng)), kLen));
        return v;
    }();
    return k;
}

struct Scratch : benchkit::Scratch {
    Scratch() : benchkit::Scratch("cdxbench") {}
};

dbf::CdxTagSpec spec(dbf::CdxKeyType type = dbf::CdxKeyType::Character) {
    dbf::CdxTagSpec s;
    s.name = "CODE";
    s.key_expr = "CODE";
    s.type = type;
    s.key_len = type == dbf::CdxKeyType::Character ? kLen : 8;
    return s;
}

void BM_BuildCharacterTag(benchmark::State& state) {
    Scratch s;
    const auto& k = keys();
    for (auto _ : state) {
        state.PauseTiming();
        auto f = dbf::CdxFile::create(s.file("b.cdx"));
        dbf::CdxKeys ks(spec());
        ks.reserve(kKeys);
        for (uint32_t i = 0; i < kKeys; ++i) ks.add(k[i], i + 1);
        state.ResumeTiming();
        f->add_tag(spec(), ks);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kKeys);
}
BENCHMARK(BM_BuildCharacterTag)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BuildNumericTag(benchmark::State& state) {
    Scratch s;
    std::mt19937 rng(2);
    std::uniform_real_distribution<double> d(-1e6, 1e6);
    std::vector<std::string> nk;
    for (uint32_t i = 0; i < kKeys; ++i) nk.push_back(dbf::cdx_num_key(std::round(d(rng) * 100) / 100));
    for (auto _ : state) {
        state.PauseTiming();
        auto f = dbf::CdxFile::create(s.file("n.cdx"));
        dbf::CdxKeys ks(spec(dbf::CdxKeyType::Numeric));
        ks.reserve(kKeys);
        for (uint32_t i = 0; i < kKeys; ++i) ks.add(nk[i], i + 1);
        state.ResumeTiming();
        f->add_tag(spec(dbf::CdxKeyType::Numeric), ks);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kKeys);
}
BENCHMARK(BM_BuildNumericTag)->Unit(benchmark::kMillisecond)->Iterations(3);

// One file with a million keys shared by the reading benchmarks.
struct Built {
    Scratch scratch;
    std::unique_ptr<dbf::CdxFile> file;
    Built() {
        auto f = dbf::CdxFile::create(scratch.file("r.cdx"));
        dbf::CdxKeys ks(spec());
        const auto& k = keys();
        for (uint32_t i = 0; i < kKeys; ++i) ks.add(k[i], i + 1);
        f->add_tag(spec(), ks);
        f.reset();
        file = dbf::CdxFile::open(scratch.file("r.cdx"), true);
    }
};

Built& built() {
    static Built b;
    return b;
}

void BM_RandomSeek(benchmark::State& state) {
    dbf::CdxCursor c(*built().file->tag(0));
    const auto& k = keys();
    std::mt19937 rng(3);
    std::uniform_int_distribution<uint32_t> pick(0, kKeys - 1);
    int64_t found = 0;
    for (auto _ : state) found += c.seek(k[pick(rng)]);
    state.SetItemsProcessed(int64_t(state.iterations()));
    if (found != int64_t(state.iterations())) state.SkipWithError("a key was not found");
}
BENCHMARK(BM_RandomSeek)->Iterations(1000000);

void BM_OrderedWalk(benchmark::State& state) {
    dbf::CdxCursor c(*built().file->tag(0));
    for (auto _ : state) {
        uint64_t n = 0;
        for (bool ok = c.first(); ok; ok = c.next()) ++n;
        benchmark::DoNotOptimize(n);
        if (n != kKeys) state.SkipWithError("the walk missed keys");
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kKeys);
}
BENCHMARK(BM_OrderedWalk)->Unit(benchmark::kMillisecond);

// The same walk by a handle opened for it, as a report or an export that
// opens its table and reads it once: every page comes from the file.
void BM_OrderedWalkFreshHandle(benchmark::State& state) {
    const std::string path = built().file->path();
    for (auto _ : state) {
        state.PauseTiming();
        auto f = dbf::CdxFile::open(path, false);
        state.ResumeTiming();
        dbf::CdxCursor c(*f->tag(0));
        uint64_t n = 0;
        for (bool ok = c.first(); ok; ok = c.next()) ++n;
        benchmark::DoNotOptimize(n);
        if (n != kKeys) state.SkipWithError("the walk missed keys");
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kKeys);
}
BENCHMARK(BM_OrderedWalkFreshHandle)->Unit(benchmark::kMillisecond);

// A shared opener's walk, as a report over a shared table makes it: from
// its cache alone while the pages it needs are there (the run read ahead),
// else under the index lock. Counter: the memory the handle holds at the
// walk's end beyond what it held when opened (the heap in use: the
// iterations reuse what the ones before gave back, so the resident size
// would not show it); it stays the same whatever the keys, 100,000 or
// 1,000,000.
void BM_SharedWalkHeldMemory(benchmark::State& state) {
    const uint32_t n = static_cast<uint32_t>(state.range(0));
    static std::unique_ptr<Scratch> files;
    if (!files) files = std::make_unique<Scratch>();
    const std::string path = files->file(("s" + std::to_string(n) + ".cdx").c_str());
    if (!std::filesystem::exists(path)) {
        auto f = dbf::CdxFile::create(path);
        dbf::CdxKeys ks(spec());
        const auto& k = keys();
        for (uint32_t i = 0; i < n; ++i) ks.add(k[i], i + 1);
        f->add_tag(spec(), ks);
    }
    double held_mb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto f = dbf::CdxFile::open(path, false, dbf::CdxShare::Shared);
        const size_t before = ::mallinfo2().uordblks;
        state.ResumeTiming();
        dbf::CdxCursor c(*f->tag(0));
        f->lock_index(false);
        bool ok = c.first();
        f->unlock_index();
        uint64_t walked = 0;
        while (ok) {
            ++walked;
            const dbf::CdxCursor at = c;
            f->set_cache_only(true);
            try {
                ok = c.next();
                f->set_cache_only(false);
            } catch (const dbf::CdxCacheMiss&) {
                f->set_cache_only(false);
                c = at;
                f->lock_index(false);
                ok = c.next();
                f->unlock_index();
            }
        }
        state.PauseTiming();
        const size_t after = ::mallinfo2().uordblks;
        held_mb = std::max(held_mb, after > before ? double(after - before) / (1 << 20) : 0.0);
        if (walked != n) state.SkipWithError("the walk missed keys");
        f.reset();
        state.ResumeTiming();
    }
    state.counters["held_MB"] = held_mb;
    state.SetItemsProcessed(int64_t(state.iterations()) * n);
}
BENCHMARK(BM_SharedWalkHeldMemory)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_RandomInsert(benchmark::State& state) {
    dbf::CdxTag* t = built().file->tag(0);
    std::mt19937 rng(4);
    std::uniform_int_distribution<int> num(0, 99999999);
    uint32_t rec = kKeys;
    for (auto _ : state) t->insert(dbf::cdx_char_key("Q" + std::to_string(num(rng)), kLen), ++rec);
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(BM_RandomInsert)->Iterations(100000);

void BM_AppendInsert(benchmark::State& state) {
    Scratch s;
    auto f = dbf::CdxFile::create(s.file("a.cdx"));
    dbf::CdxKeys none(spec(dbf::CdxKeyType::Numeric));
    dbf::CdxTag* t = f->add_tag(spec(dbf::CdxKeyType::Numeric), none);
    uint32_t rec = 0;
    for (auto _ : state) {
        ++rec;
        t->insert(dbf::cdx_num_key(rec), rec);
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(BM_AppendInsert)->Iterations(100000);

}  // namespace

BENCHMARK_MAIN();

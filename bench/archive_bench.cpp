// Zip archive speed: a month's transfer files (8 MB of DBF-like records, and
// 1 MB that does not compress) written to an archive, checked, and extracted.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/os/archive.h"

namespace {

// Times writing, testing and extracting zip archives over one shared set of input files. The set
// is made on first use in a temporary folder, and its destructor removes that folder at exit. The
// test and extract benchmarks write the archive themselves before their timed loops, so either can
// run alone under a filter. The last benchmark borrows just the folder and builds its own archive
// of empty files.
struct Month {
    std::string dir;
    std::vector<os::ZipSource> files;
    uint64_t bytes = 0;
    Month() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "zipbench-XXXXXX").string();
        dir = ::mkdtemp(tmpl.data()) ? tmpl : std::string("/tmp");
        // A fixed seed gives the same bytes on each run, so timings and archive sizes stay
        // comparable.
        std::mt19937 rng(1);
        auto add = [&](const char* name, const std::string& data) {
            // The unnamed stream closes at the end of this statement, so the file is complete on
            // disk before it is listed.
            std::ofstream(dir + "/" + name, std::ios::binary) << data;
            files.push_back({dir + "/" + name, name});
            bytes += data.size();
        };
        std::string rows;
        for (int i = 0; rows.size() < 8u << 20; ++i)
            rows += "1234C" + std::to_string(100000 + rng() % 900000) + "  P" + std::to_string(rng() % 5000) +
                    "  PARACETAMOL 500 TAB   20140415A000" + std::to_string(i % 1000) + "  10.00  0.00  9.50\r\n";
        // The three slices start at offset 0, so the two smaller files repeat the first megabyte
        // of the large one. With the noise, bytes comes to 6 + 1 + 1 + 1 = 9 MiB (9,437,184).
        add("S1234044.DBF", rows.substr(0, 6u << 20));
        add("P1234044.DBF", rows.substr(0, 1u << 20));
        add("C1234044.DBF", rows.substr(0, 1u << 20));
        std::string noise(1u << 20, '\0');
        for (char& c : noise) c = static_cast<char>(rng());
        add("X1234044.DBF", noise);
    }
    ~Month() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

Month& month() {
    static Month m;
    return m;
}

void BM_WriteZip(benchmark::State& state) {
    Month& m = month();
    for (auto _ : state) {
        os::ArchiveResult r = os::write_zip(m.dir + "/1234044S.zip", m.files);
        if (!r) state.SkipWithError(r.message.c_str());
    }
    // Throughput counts the uncompressed input, 9 MiB per pass, not the size of the archive.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * m.bytes));
    state.counters["archive_MB"] = static_cast<double>(std::filesystem::file_size(m.dir + "/1234044S.zip")) / 1e6;
}
BENCHMARK(BM_WriteZip)->Unit(benchmark::kMillisecond);

void BM_TestZip(benchmark::State& state) {
    Month& m = month();
    os::write_zip(m.dir + "/1234044S.zip", m.files);
    for (auto _ : state) {
        os::ArchiveResult r = os::test_zip(m.dir + "/1234044S.zip");
        if (!r) state.SkipWithError(r.message.c_str());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * m.bytes));
}
BENCHMARK(BM_TestZip)->Unit(benchmark::kMillisecond);

void BM_ExtractZip(benchmark::State& state) {
    Month& m = month();
    os::write_zip(m.dir + "/1234044S.zip", m.files);
    os::ExtractOptions replace;
    // Later passes find the files of the first still in the out folder, so the callback agrees to
    // replace whatever name it is asked about.
    replace.may_replace = [](const std::string&) { return true; };
    for (auto _ : state) {
        os::ExtractResult r = os::extract_zip(m.dir + "/1234044S.zip", m.dir + "/out", replace);
        if (!r) state.SkipWithError(r.message.c_str());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * m.bytes));
}
BENCHMARK(BM_ExtractZip)->Unit(benchmark::kMillisecond);

}  // namespace

// An archive of 30,000 empty files extracted into a fresh folder: the cost
// of putting each file in place whole, apart from its bytes.
void BM_ExtractManyEmpty(benchmark::State& state) {
    Month& m = month();
    const std::string src = m.dir + "/empty";
    std::filesystem::create_directories(src);
    std::vector<os::ZipSource> files;
    for (int i = 0; i < 30000; ++i) {
        const std::string name = "E" + std::to_string(i) + ".TXT";
        std::ofstream(src + "/" + name);
        files.push_back({src + "/" + name, name});
    }
    if (os::ArchiveResult r = os::write_zip(m.dir + "/empty.zip", files); !r) state.SkipWithError(r.message.c_str());
    for (auto _ : state) {
        // Deleting the previous pass's 30,000 files is kept out of the measured time.
        state.PauseTiming();
        std::error_code ec;
        std::filesystem::remove_all(m.dir + "/many", ec);
        state.ResumeTiming();
        os::ExtractResult r = os::extract_zip(m.dir + "/empty.zip", m.dir + "/many");
        if (!r || r.written.size() != files.size()) state.SkipWithError(r ? "files missing" : r.message.c_str());
    }
    state.counters["files"] = static_cast<double>(files.size());
}
// One fixed iteration stops the library from calling the function again to calibrate, which would
// repeat the long setup.
BENCHMARK(BM_ExtractManyEmpty)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();

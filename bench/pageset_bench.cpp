// The report page file: rows of a stock statement (eight columns of text
// each, 60 rows and a rule to a page) written as text lines to the page set
// of a report previewed on the screen, then pages read back from the file
// in page order and out of order. Beside it, the same rows' text written to
// a file with plain writes. A plain program: each figure is measured once.
// Memory is shown while the rows are written and after the reads: it stays
// flat, since the page set keeps no page but the current one.
//   pageset_bench [rows]    (default 100000)
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/gui/headless.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/runtime/files.h"
#include "reports/pages/pageblocks.h"
#include "reports/pages/pageset.h"
#include "reports/register.h"
#include "reports/tbwinreport.h"

using rt::Value;

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// Resident memory now, in KB.
long rss_kb() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}
long peak_kb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// The eight columns of one row: code, product, pack, batch, quantity,
// rate, amount, expiry, with their widths in characters.
struct Column {
    double width;
    int align;
};
const Column kColumns[] = {{8, 1}, {30, 1}, {8, 1}, {10, 1}, {8, 2}, {10, 2}, {12, 2}, {8, 1}};

std::vector<std::string> row_texts(long i) {
    char buf[8][48];
    std::snprintf(buf[0], sizeof buf[0], "P%05ld", i % 100000);
    std::snprintf(buf[1], sizeof buf[1], "Paracetamol 500 mg tab %ld", i % 977);
    std::snprintf(buf[2], sizeof buf[2], "10x10");
    std::snprintf(buf[3], sizeof buf[3], "B%07ld", (i * 7919) % 10000000);
    std::snprintf(buf[4], sizeof buf[4], "%ld", i % 500);
    std::snprintf(buf[5], sizeof buf[5], "%ld.%02ld", 10 + i % 90, i % 100);
    std::snprintf(buf[6], sizeof buf[6], "%ld,%03ld.%02ld", 1 + i % 99, i % 1000, i % 100);
    std::snprintf(buf[7], sizeof buf[7], "%02ld/%02ld", 1 + i % 12, 25 + i % 5);
    return {buf[0], buf[1], buf[2], buf[3], buf[4], buf[5], buf[6], buf[7]};
}

}  // namespace

int main(int argc, char** argv) {
    const long rows = argc > 1 ? std::atol(argv[1]) : 100000;
    const long per_page = 60;
    gui::Model::reset(gui::make_headless_backend());
    gui::register_classes();
    reports::register_classes();

    std::string tmpl = (std::filesystem::temp_directory_path() / "pagesetbench-XXXXXX").string();
    const std::string dir = ::mkdtemp(tmpl.data()) ? tmpl : std::string("/tmp");
    const std::string page_file = dir + "/REPTMP.PRN";
    const std::string plain_file = dir + "/PLAIN.PRN";

    auto report = rt::ref_cast<TBWINREPORT>(rt::create("TBWINREPORT"_sym));
    report->FONTFACE = Value("Times New Roman");
    report->FONTSIZE = 12;
    report->DOSBASED = false;
    report->PRINTOPT = 1;  // the screen: pages go to the page file
    report->OUTPUTFILE = page_file;
    report->PTRHANDLE = Value(rt::file_create(page_file));
    report->ADDDEFAULTFONTS({});
    auto pages = rt::ref_cast<TBREPORTPAGESET>(rt::create("TBREPORTPAGESET"_sym, {Value(report.get())}));
    pages->ASSIGNFONTS({});
    const Value normal("FONTNORMAL"_sym);

    std::printf("rows %ld, 8 columns, %ld rows to a page\n", rows, per_page);
    std::printf("memory before: %ld KB resident\n", rss_kb());
    auto t = Clock::now();
    for (long i = 0; i < rows; ++i) {
        if (i > 0 && i % per_page == 0) pages->ADDPAGE({});
        if (i % per_page == 0)
            pages->ADDLINE({Value(rt::create("TBREPORTHZLINE"_sym, {Value(94), Value(false), Value(1), Value(0)}))});
        const std::vector<std::string> texts = row_texts(i);
        Value line(rt::create("TBREPORTTEXTLINE"_sym, {Value(report.get())}));
        auto& l = dynamic_cast<TBREPORTTEXTLINE&>(*line.object_value());
        for (size_t c = 0; c < 8; ++c)
            l.ADDBLOCK({Value(rt::create("TBREPORTTEXTBLOCK"_sym,
                                         {Value(report.get()), Value(texts[c]), Value(kColumns[c].width),
                                          Value(kColumns[c].align), c == 0 ? normal : Value("FONTCONTINUE"_sym)}))});
        pages->ADDLINE({line});
        if ((i + 1) == rows / 10 || (i + 1) == rows / 2 || (i + 1) == rows)
            std::printf("  after %7ld rows: %ld KB resident\n", i + 1, rss_kb());
    }
    const double write_s = seconds_since(t);
    rt::file_close(static_cast<int>(report->PTRHANDLE.number_value()));
    const long total = pages->TOTALPAGE;
    const auto file_bytes = std::filesystem::file_size(page_file);
    std::printf("page set write: %.3f s for %ld pages (%.1f us a row, %.1f us a page), file %.1f MB\n", write_s, total,
                write_s * 1e6 / rows, write_s * 1e6 / total, file_bytes / 1e6);

    // The same texts with plain writes, one line a row.
    t = Clock::now();
    const int h = rt::file_create(plain_file);
    for (long i = 0; i < rows; ++i) {
        std::string line = "\r\n";
        for (const std::string& s : row_texts(i)) line += s;
        rt::file_write(h, line);
    }
    rt::file_close(h);
    const double plain_s = seconds_since(t);
    std::printf("plain write:    %.3f s (%.2f us a row), file %.1f MB\n", plain_s, plain_s * 1e6 / rows,
                std::filesystem::file_size(plain_file) / 1e6);

    // Every page in order, as printing from the preview reads them.
    t = Clock::now();
    size_t lines = 0;
    for (long n = 1; n <= total; ++n) {
        pages->set_CURRENTPAGENO(Value(static_cast<int32_t>(n)));
        lines += dynamic_cast<TBREPORTONEPAGE&>(*pages->OCURRENTPAGE.object_value()).ALINES.size();
    }
    const double read_s = seconds_since(t);
    std::printf("read in order:  %.3f s, %.1f us a page (%zu lines)\n", read_s, read_s * 1e6 / total, lines);

    // Pages out of order, as the preview's page turns and "Goto" read them.
    std::mt19937 rng(7);
    std::uniform_int_distribution<long> pick(1, total);
    const int turns = 2000;
    t = Clock::now();
    for (int k = 0; k < turns; ++k) pages->set_CURRENTPAGENO(Value(static_cast<int32_t>(pick(rng))));
    const double random_s = seconds_since(t);
    std::printf("read at random: %.1f us a page (%d pages)\n", random_s * 1e6 / turns, turns);

    // A page set that finds the pages by scanning the finished file.
    t = Clock::now();
    auto reader = rt::ref_cast<TBREPORTPAGESET>(rt::create("TBREPORTPAGESET"_sym, {Value(report.get())}));
    reader->TOTALPAGE = static_cast<int32_t>(total);
    reader->set_CURRENTPAGENO(Value(static_cast<int32_t>(total)));
    std::printf("first read with the index rebuilt: %.3f s\n", seconds_since(t));
    std::printf("memory after: %ld KB resident, %ld KB at the peak\n", rss_kb(), peak_kb());

    rt::file_close(static_cast<int>(report->PTRHANDLE.number_value()));
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return 0;
}

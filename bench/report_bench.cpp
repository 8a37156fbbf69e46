// A declared report (the report kit's form) of a stock statement: by
// default 100,000 rows of eight columns (product code, name, pack, batch,
// expiry date, quantity, rate and a totalled amount) run through the whole
// engine (headings, page breaks, captions between rules, the closing total)
// to three outputs:
//   screen  the screen target's Windows pages, written to the report page
//           file; the preview window is made on the headless backend (no
//           window reaches a screen) and reads page 1 back as it opens;
//   pdf     the PDF target: the pages go to the page file while the rows
//           are made and are then read back one by one and drawn into a PDF
//           by the Qt backend (offscreen platform, QPdfWriter);
//   dos     DOS text to a file (the File target).
// Beside them the same text written with plain writes: the DOS file's lines
// fwrite'n one by one, and the rows formatted with snprintf and fwrite'n.
//
// Asked by name only (not in a run of all), over a first-edition ledger of
// about [rows] lines written for the run (ledgerbooks.h), beside the
// engine's own walk of the records each book reads:
//   daybook the journal day book of the year (every series, every line in
//           date order, with each line's account name and narration) to a
//           PDF and to DOS text;
//   acbook  the account book of the party with the most lines (each line
//           with the other lines of its voucher) to a PDF and to DOS text;
//   salesreg the sales register (the multi-column book of the sales series,
//           fourteen columns, one row a voucher) to a PDF and to DOS text.
// Each book's DOS text is then printed as a text report is printed to a
// printer set up as "Print to File (PDF)" (out "txt"): its pages drawn in
// the fixed-pitch face, a sheet a page of the report.
//
// Memory: the resident size is taken at 10 %, 50 % and 100 % of the rows
// of each run, and the peak of each run (the kernel's high-water mark,
// reset before the run). The pages go to the page file, so it stays flat
// as the rows grow. Each run's own memory is the rise of the process's
// anonymous memory over its start, after what the runs before it freed
// was given back to the system (else the run would take that up first and
// hide its own growth). A plain program: each figure is measured once.
//   report_bench [rows] [screen|pdf|dos|plain|daybook|acbook|salesreg ...]
//   (default 100000 rows, all but the books)
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "accounts/daybooks/acjbook.h"
#include "accounts/daybooks/multicolumn.h"
#include "accounts/register.h"
#include "benchkit.h"
#include "core/appid.h"
#include "core/names.cls.h"
#include "core/ui.h"
#include "ledgerbooks.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/headless.h"
#include "platform/gui/model.h"
#include "platform/gui/printer.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/values.h"
#include "platform/os/paths.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "reports/kit.h"
#include "reports/register.h"
#include "reports/tbwinreport.h"
#include "reports/textpages.h"
#include "reports/windows/register.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace {

using benchkit::Clock;
using benchkit::reset_peak;
using benchkit::seconds_since;
using benchkit::status_kb;
long rss_kb() { return status_kb("VmRSS:"); }
long peak_kb() { return status_kb("VmHWM:"); }

// Boxes the engine would show go to standard error: a run that went wrong
// is seen, not timed as if it had worked.
class StderrUi : public core::Ui {
public:
    int boxes = 0;
    void error_box(const Value&, const std::string& text) override { say("error", "", text); }
    void info_box(const Value&, const std::string& caption, const std::string& text) override {
        say("info", caption, text);
    }
    void warning_box(const Value&, const std::string& caption, const std::string& text) override {
        say("warning", caption, text);
    }

private:
    void say(const char* kind, const std::string& caption, const std::string& text) {
        ++boxes;
        std::fprintf(stderr, "[%s box] %s: %s\n", kind, caption.c_str(), text.c_str());
    }
};

const char* const kNames[] = {"PARACETAMOL 500 MG TAB", "AMOXYCILLIN 250 CAP", "CETIRIZINE 10 MG TAB",
                              "COUGH SYRUP 100 ML",     "ORS SACHET ORANGE",   "VITAMIN B COMPLEX CAP",
                              "DICLOFENAC GEL 30 G",    "INSULIN 40 IU VIAL",  "ANTACID SUSP 170 ML"};
const char* const kPacks[] = {"10X10", "1X15", "100 ML", "30 G", "1X10ML", ""};

struct Row {
    char code[8];
    char name[40];
    const char* pack;
    char batch[12];
    int32_t expiry;  // day number
    double qty;
    double rate;
    double amount() const { return qty * rate; }
};

Row row_of(long i) {
    Row r{};
    std::snprintf(r.code, sizeof r.code, "P%05ld", (i * 37) % 100000);
    std::snprintf(r.name, sizeof r.name, "%s %ld", kNames[i % 9], i % 97);
    r.pack = kPacks[i % 6];
    std::snprintf(r.batch, sizeof r.batch, i % 11 == 0 ? "" : "B%06ld", (i * 7919) % 1000000);
    r.expiry = rt::ymd_to_day(2026 + static_cast<int>(i % 3), 1 + static_cast<int>(i % 12), 1);
    r.qty = static_cast<double>(i % 500);
    r.rate = 10.0 + static_cast<double>(i % 9000) / 100.0;
    return r;
}

// The columns' names, as a report's own members would give them.
namespace col {
const rt::Symbol& PDCODE() { return "PDCODE"_sym; }
const rt::Symbol& PDNAME() { return "PDNAME"_sym; }
const rt::Symbol& PACK() { return "PACK"_sym; }
const rt::Symbol& BATCH() { return "BATCH"_sym; }
const rt::Symbol& EXPIRY() { return "EXPIRY"_sym; }
const rt::Symbol& QTY() { return "QTY"_sym; }
const rt::Symbol& RATE() { return "RATE"_sym; }
const rt::Symbol& AMOUNT() { return "AMOUNT"_sym; }
}  // namespace col

const reports::ReportDecl kStock{
    "Stock Statement",
    {{.name = &col::PDCODE, .caption = "Code", .spec = &fsc::CHARACTER6},
     {.name = &col::PDNAME, .caption = "Product", .spec = &fsc::CHARACTER30, .footer = "Total"},
     {.name = &col::PACK, .caption = "Pack", .spec = &fsc::CHARACTER8},
     {.name = &col::BATCH, .caption = "Batch", .spec = &fsc::CHARACTER10},
     {.name = &col::EXPIRY, .caption = "Expiry", .spec = &dbfsc::DATEFS},
     {.name = &col::QTY, .caption = "Qty", .spec = {&fsc::NUMERICFS, "8,0"}},
     {.name = &col::RATE, .caption = "Rate", .spec = {&fsc::NUMERICFS, "10,2"}},
     {.name = &col::AMOUNT,
      .caption = "Amount",
      .spec = {&fsc::NUMERICFS, "14,2"},
      .total = true,
      .kind = reports::ColumnKind::Amount}},
};

// The report: its routine hands the rows to the engine and notes the
// resident size on the way.
class BENCHSTOCKREPORT : public TBWINREPORT {
    RT_CLASS(BENCHSTOCKREPORT)
public:
    long rows = 0;
    std::vector<long> rss_at;  // KB at 10 %, 50 %, 100 % of the rows
    int32_t pages_at_end = 0;
    double total = 0;

    const reports::ReportDecl* declared_report() const override { return &kStock; }
    void produce(reports::Rows& out) override {
        std::vector<Value> values(8);
        for (long i = 0; i < rows && out.going(); ++i) {
            const Row r = row_of(i);
            values[0] = Value(r.code);
            values[1] = Value(r.name);
            values[2] = Value(r.pack);
            values[3] = Value(r.batch);
            values[4] = Value::date(r.expiry);
            values[5] = Value(r.qty);
            values[6] = Value(r.rate);
            values[7] = Value(r.amount());
            total += r.amount();
            out.add(values);
            if (i + 1 == rows / 10 || i + 1 == rows / 2 || i + 1 == rows) rss_at.push_back(rss_kb());
        }
        pages_at_end = PAGECOUNT;
    }
};

}  // namespace

const rt::Class& BENCHSTOCKREPORT::static_class() {
    static const rt::Class& c =
        rt::ClassDef<BENCHSTOCKREPORT>("BENCHSTOCKREPORT", TBWINREPORT::static_class()).creatable().build();
    return c;
}

namespace {

struct Result {
    std::string what;
    bool ok = false;
    double seconds = 0;
    long pages = 0;
    long rss_before = 0, peak = 0, rss_after = 0;
    double own_rise_mb = -1;  // the process's own memory, its peak over the run
    double cpu = -1;          // processor time of the run (user and system), when taken
    std::vector<long> rss_at;
    uintmax_t bytes = 0;
    std::string note;
};

std::string read_all(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// How often a text occurs in a file, read a block at a time (the file is
// never held whole: a year's DOS text runs to hundreds of megabytes).
size_t count_in_file(const std::string& file, const std::string& what) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> block(size_t(1) << 20);
    std::string tail;  // the end of the block before, too short to hold the text
    size_t n = 0;
    while (in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        const size_t got = static_cast<size_t>(in.gcount());
        if (got == 0) break;
        std::string text = tail;
        text.append(block.data(), got);
        size_t at = 0;
        for (size_t found = text.find(what); found != std::string::npos; found = text.find(what, at)) {
            ++n;
            at = found + what.size();
        }
        // What could begin a text the next block ends.
        const size_t keep = std::min(what.size() - 1, text.size() - std::min(at, text.size()));
        tail = text.substr(text.size() - keep);
    }
    return n;
}

// The output of a command (poppler's pdfinfo here).
std::string output_of(const std::string& command) {
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        ::pclose(p);
    }
    return out;
}

// One run of the report to a target; the time is that of run_to, from
// the output's opening to its delivery.
Result run_report(const char* what, long rows, int target, const std::string& file, const std::string& dir) {
    Result res;
    res.what = what;
    auto r = rt::ref_cast<BENCHSTOCKREPORT>(rt::create("BENCHSTOCKREPORT"_sym));
    r->rows = rows;
    r->COMPANY = "SHREE GANESH PHARMA DISTRIBUTORS";
    r->COADDRESS = "12 STATION ROAD, PUNE";
    benchkit::give_back_freed();
    res.rss_before = rss_kb();
    reset_peak();
    benchkit::AnonPeak own;
    const auto t = Clock::now();
    res.ok = reports::run_to(*r, target, file);
    res.seconds = seconds_since(t);
    res.peak = peak_kb();
    res.own_rise_mb = own.rise_mb();
    res.rss_at = r->rss_at;
    res.pages = r->pages_at_end;
    if (target == 1) {
        // The page file stays for the preview; its page tags are its pages.
        const std::string page_file = os::resolve(r->OUTPUTFILE);
        res.bytes = std::filesystem::exists(page_file) ? std::filesystem::file_size(page_file) : 0;
        res.pages = static_cast<long>(count_in_file(page_file, "ZZPageNoZZ"));
        res.note = "page file " + std::filesystem::path(page_file).filename().string() +
                   (r->OSCREEN.is_object() ? ", preview window made (headless)" : ", no preview window");
        // The preview closes as the user closes it.
        if (r->OSCREEN.is_object()) rt::send(r->OSCREEN, "DESTROY"_sym);
    }
    r.reset();
    res.rss_after = rss_kb();
    const std::string local = file.empty() ? std::string() : dir + file;
    if (!local.empty() && std::filesystem::exists(local)) res.bytes = std::filesystem::file_size(local);
    return res;
}

void print_memory(const Result& r) {
    std::printf("  %-7s resident before %ld KB;", r.what.c_str(), r.rss_before);
    const char* at[] = {"10%", "50%", "100%"};
    for (size_t i = 0; i < r.rss_at.size() && i < 3; ++i) std::printf(" at %s of the rows %ld KB;", at[i], r.rss_at[i]);
    std::printf(" peak %ld KB; after %ld KB", r.peak, r.rss_after);
    if (r.own_rise_mb >= 0) std::printf("; own memory's peak %.1f MB above its start", r.own_rise_mb);
    std::printf("\n");
}

// The machine's load average over the last minute.
std::string load_now() {
    std::ifstream in("/proc/loadavg");
    std::string one;
    in >> one;
    return one;
}

double process_cpu() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// The pages of a PDF file as poppler's pdfinfo counts them (0 when it cannot).
long pdf_pages(const std::string& file) {
    const std::string info = output_of("pdfinfo '" + file + "' 2>&1");
    const size_t at = info.find("Pages:");
    return at == std::string::npos ? 0 : std::atol(info.c_str() + at + 6);
}

// One run of a book to a target (3 DOS text, 6 PDF), timed; the pages
// are counted from the output file (its page headings in DOS text, which
// runs on without form feeds).
Result timed_book(const char* what, TBWINREPORT& r, int target, const std::string& file, const std::string& dir) {
    Result res;
    res.what = what;
    benchkit::give_back_freed();
    res.rss_before = rss_kb();
    reset_peak();
    // A book's run is timed against a walk timed alone: its memory is looked
    // at every 10 ms (a look every millisecond took 3-4 % of a run's core).
    benchkit::AnonPeak own(std::chrono::milliseconds(10));
    const double c0 = process_cpu();
    const auto t = Clock::now();
    res.ok = reports::run_to(r, target, file);
    res.seconds = seconds_since(t);
    res.cpu = process_cpu() - c0;
    res.peak = peak_kb();
    res.own_rise_mb = own.rise_mb();
    const std::string local = dir + file;
    if (std::filesystem::exists(local)) res.bytes = std::filesystem::file_size(local);
    if (target == 6) {
        res.pages = pdf_pages(local);
    } else if (res.bytes > 0) {
        res.pages = static_cast<long>(count_in_file(local, "Page No."));
    }
    return res;
}

// One run of a day book (type "J" the journal of every series, "A" the
// account book of `link`) over the year of the ledger to a target.
Result run_book(const char* what, const char* type, const std::string& link, const ledgerbooks::Ledger& l, int target,
                const std::string& file, const std::string& dir) {
    Result res;
    res.what = what;
    auto r = rt::ref_cast<ACJBOOKREPORT>(rt::create("ACJBOOKREPORT"_sym, {Value()}));
    const bool journal = std::string(type) == "J";
    r->take({.from = Value::date(l.from),
             .upto = Value::date(l.upto),
             .code = "P1",
             .name = rt::padc(journal ? "JOURNAL" : "PARTY LEDGER", 30),
             .type = type,
             .link = link,
             .debit_heading = "Dr. Amount",
             .credit_heading = "Cr. Amount",
             .account_name = journal ? std::string() : "Account " + rt::rtrim(link)});
    r->PAGELENGTH = 66;
    r->COMPANY = "SHREE GANESH PHARMA DISTRIBUTORS";
    r->COADDRESS = "12 STATION ROAD, PUNE";
    return timed_book(what, *r, target, file, dir);
}

// One run of the sales register (the multi-column book "07", its detail
// form) over the year to a target.
Result run_register(const char* what, const ledgerbooks::Ledger& l, int target, const std::string& file,
                    const std::string& dir) {
    auto r =
        rt::ref_cast<MULTICOLUMNREPORT>(rt::create("MULTICOLUMNREPORT"_sym, {Value(), Value(false), Value(false)}));
    r->take({.from = Value::date(l.from),
             .upto = Value::date(l.upto),
             .code = "07",
             .name = "Sales Register",
             .type = "M",
             .series = "S  /",
             .own_window = true,
             .form = 1});
    r->PAGELENGTH = 66;
    r->COMPANY = "SHREE GANESH PHARMA DISTRIBUTORS";
    r->COADDRESS = "12 STATION ROAD, PUNE";
    return timed_book(what, *r, target, file, dir);
}

// A book's DOS text printed to a PDF file as a text report is printed to
// "Print to File (PDF)": its page length 66, the dot-matrix printer's
// codes. Its sheets must be the DOS text's pages.
Result print_text(const std::string& text_file, const std::string& file, const std::string& dir) {
    Result res;
    res.what = "txt";
    benchkit::give_back_freed();
    res.rss_before = rss_kb();
    reset_peak();
    std::ifstream in(dir + text_file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    gui::PrinterSettings device;
    device.device = gui::kPdfFileDevice;
    device.port = os::to_windows(dir + file);
    benchkit::AnonPeak own(std::chrono::milliseconds(10));
    const double c0 = process_cpu();
    const auto t = Clock::now();
    const std::string why = reports::print_text_pages(device, text, "BOOK", 66, false);
    res.seconds = seconds_since(t);
    res.cpu = process_cpu() - c0;
    res.peak = peak_kb();
    res.own_rise_mb = own.rise_mb();
    if (!why.empty()) std::printf("%s: %s\n", file.c_str(), why.c_str());
    res.ok = why.empty();
    if (std::filesystem::exists(dir + file)) res.bytes = std::filesystem::file_size(dir + file);
    res.pages = pdf_pages(dir + file);
    const long text_pages = static_cast<long>(count_in_file(dir + text_file, "Page No."));
    if (res.pages != text_pages) {
        std::printf("%s: %ld sheets for the text's %ld pages\n", file.c_str(), res.pages, text_pages);
        res.ok = false;
    }
    return res;
}

// The median time of three runs of a walk, and what the last one found.
template <class Walk>
std::pair<double, ledgerbooks::Walked> timed_walk(Walk walk) {
    std::vector<double> t;
    ledgerbooks::Walked w;
    for (int i = 0; i < 3; ++i) {
        const auto t0 = Clock::now();
        w = walk();
        t.push_back(seconds_since(t0));
    }
    std::sort(t.begin(), t.end());
    return {t[1], w};
}

// The day books over a ledger of about `lines` lines, each to a PDF and to
// DOS text, beside the engine's walks of what they read.
// False when a book failed or wrote no page.
bool run_books(long lines, bool daybook, bool acbook, bool salesreg, const std::string& dir, StderrUi& ui) {
    accounts::register_classes();
    auto global = benchkit::company_constants("KN");
    auto app = rt::ref_cast<APPLICATIONID>(rt::create("APPLICATIONID"_sym));
    app->CVERSION = Value("VRQ 14.1");
    app->YOMFLAG = Value(false);
    global->APPID = Value(app);
    rt::settings().date_format = "DD/MM/YYYY";
    const int32_t start = rt::ymd_to_day(2025, 4, 1);
    global->STARTFY = Value::date(start);
    global->SDATE = Value::date(start);
    global->ENDFY = Value::date(rt::ymd_to_day(2026, 3, 31));
    global->CURRENTDATE = Value::date(rt::ymd_to_day(2026, 3, 31));
    global->PRINTMODE = Value("D");
    global->PRINTVNO = Value(true);
    global->CASH = Value("CASH");
    global->MACHINEID = Value("");
    global->PGMARGIN = Value(2);

    const std::string load_before = load_now();
    auto t = Clock::now();
    const ledgerbooks::Ledger l = ledgerbooks::make_ledger(dir, lines);
    std::printf(
        "\nledger: %ld lines, %ld vouchers of three series, %ld lines of %s, %ld parties; written and indexed "
        "in %.1f s\n",
        l.lines, l.vouchers, l.big_lines, ledgerbooks::kBig.c_str(), ledgerbooks::kParties, seconds_since(t));

    struct Book {
        const char* name = "";
        Result pdf{}, dos{}, txt{};
        double walk = 0, walk_all = 0;
        ledgerbooks::Walked walked{};
    };
    std::vector<Book> books;
    if (daybook) {
        Book b{"journal day book, every series"};
        b.walk = timed_walk([&] { return ledgerbooks::walk_journal(dir, l, false); }).first;
        const auto [with, w] = timed_walk([&] { return ledgerbooks::walk_journal(dir, l, true); });
        b.walk_all = with;
        b.walked = w;
        b.pdf = run_book("pdf", "J", "", l, 6, "DAYBOOK.PDF", dir);
        b.dos = run_book("dos", "J", "", l, 3, "DAYBOOK.TXT", dir);
        b.txt = print_text("DAYBOOK.TXT", "DAYBOOKTXT.PDF", dir);
        books.push_back(b);
    }
    if (acbook) {
        Book b{"account book of the largest party"};
        const auto [with, w] = timed_walk([&] { return ledgerbooks::walk_account(dir, l, ledgerbooks::kBig); });
        b.walk = b.walk_all = with;
        b.walked = w;
        b.pdf = run_book("pdf", "A", ledgerbooks::kBig, l, 6, "ACBOOK.PDF", dir);
        b.dos = run_book("dos", "A", ledgerbooks::kBig, l, 3, "ACBOOK.TXT", dir);
        b.txt = print_text("ACBOOK.TXT", "ACBOOKTXT.PDF", dir);
        books.push_back(b);
    }
    if (salesreg) {
        Book b{"sales register, 14 columns"};
        const auto [with, w] = timed_walk([&] { return ledgerbooks::walk_register(dir, l); });
        b.walk = b.walk_all = with;
        b.walked = w;
        b.pdf = run_register("pdf", l, 6, "SALESREG.PDF", dir);
        b.dos = run_register("dos", l, 3, "SALESREG.TXT", dir);
        b.txt = print_text("SALESREG.TXT", "SALESREGTXT.PDF", dir);
        books.push_back(b);
    }
    std::printf("machine load (1 minute) %s before the books, %s after; boxes shown: %d\n", load_before.c_str(),
                load_now().c_str(), ui.boxes);
    std::printf("\n%-34s %-4s %3s %8s %8s %6s %9s %8s %8s %8s %8s %7s\n", "book", "out", "ok", "time s", "cpu s",
                "pages", "ms a page", "us a line", "file MB", "peak MB", "own MB", "x walk");
    for (const Book& b : books) {
        for (const Result* r : {&b.pdf, &b.dos, &b.txt})
            std::printf("%-34s %-4s %3s %8.3f %8.3f %6ld %9.3f %8.2f %8.1f %8.1f %8.1f %7.1f\n", b.name,
                        r->what.c_str(), r->ok ? "yes" : "NO", r->seconds, r->cpu, r->pages,
                        r->pages > 0 ? r->seconds * 1e3 / r->pages : 0.0, r->seconds * 1e6 / b.walked.lines,
                        r->bytes / 1e6, r->peak / 1024.0, r->own_rise_mb, r->seconds / b.walk_all);
        std::printf("%-34s walk %.3f s over %ld lines (%.2f us a line)", "", b.walk_all, b.walked.lines,
                    b.walk_all * 1e6 / b.walked.lines);
        if (b.walk != b.walk_all) std::printf("; the ledger alone %.3f s", b.walk);
        std::printf("; %ld look-ups found\n", b.walked.found);
    }
    bool whole = true;
    for (const Book& b : books)
        for (const Result* r : {&b.pdf, &b.dos, &b.txt})
            if (!r->ok || r->pages <= 0) {
                std::printf("%s, %s: %s\n", b.name, r->what.c_str(), r->ok ? "no page written" : "the run failed");
                whole = false;
            }
    return whole;
}

}  // namespace

int main(int argc, char** argv) {
    const long rows = argc > 1 ? std::atol(argv[1]) : 100000;
    std::vector<std::string> wanted;
    for (int i = 2; i < argc; ++i) wanted.emplace_back(argv[i]);
    auto named = [&](const char* name) {
        for (const std::string& w : wanted)
            if (w == name) return true;
        return false;
    };
    auto want = [&](const char* name) { return wanted.empty() || named(name); };

    std::string tmpl = (std::filesystem::temp_directory_path() / "reportbench-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) return 1;
    const std::string dir = tmpl + "/";
    rt::settings().default_dir = os::to_windows(tmpl) + "\\";
    StderrUi ui;
    core::UiScope ui_scope(ui);
    gui::Model::reset(gui::make_headless_backend());
    // The report windows too: the screen target makes its preview window
    // (TBSCREEN) as in the program, on the headless backend.
    reports_windows::register_classes();
    BENCHSTOCKREPORT::static_class();
    if (!reset_peak()) std::printf("(the peak cannot be reset here: peaks are since the start)\n");

    const bool stock = wanted.empty() || named("dos") || named("screen") || named("pdf") || named("plain");
    if (stock) std::printf("stock statement: %ld rows, 8 columns, one totalled; folder %s\n", rows, dir.c_str());
    std::vector<Result> results;
    bool whole = true;  // every output written, with its pages
    double total = 0;
    for (long i = 0; i < rows; ++i) total += row_of(i).amount();

    if (want("dos")) results.push_back(run_report("dos", rows, 3, "STOCK.TXT", dir));
    if (want("screen")) results.push_back(run_report("screen", rows, 1, "", dir));

    if (want("pdf")) {
        // No window is shown: Qt's offscreen platform unless another is asked.
        if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        gui::Model::reset(qtgui::make_qt_backend());
        Result pdf = run_report("pdf", rows, 6, "STOCK.PDF", dir);
        const std::string info = output_of("pdfinfo '" + dir + "STOCK.PDF' 2>&1");
        const size_t at = info.find("Pages:");
        pdf.note = at == std::string::npos ? "pdfinfo: " + info.substr(0, 80)
                                           : "pdfinfo pages " + std::to_string(std::atol(info.c_str() + at + 6));
        results.push_back(pdf);
        gui::Model::reset(gui::make_headless_backend());
    }

    // Plain writes of the same text: the DOS file's lines, then the rows
    // formatted anew.
    if (want("plain") && std::filesystem::exists(dir + "STOCK.TXT")) {
        const std::string text = read_all(dir + "STOCK.TXT");
        std::vector<std::string> lines;
        for (size_t at = 0; at < text.size();) {
            size_t next = text.find("\r\n", at + 2);
            if (next == std::string::npos) next = text.size();
            lines.push_back(text.substr(at, next - at));
            at = next;
        }
        Result plain;
        plain.what = "fwrite";
        plain.rss_before = rss_kb();
        auto t = Clock::now();
        if (FILE* f = std::fopen((dir + "PLAIN.TXT").c_str(), "wb")) {
            for (const std::string& l : lines) std::fwrite(l.data(), 1, l.size(), f);
            plain.ok = std::fclose(f) == 0;
        }
        plain.seconds = seconds_since(t);
        plain.bytes = std::filesystem::file_size(dir + "PLAIN.TXT");
        for (const Result& r : results)
            if (r.what == "dos") plain.pages = r.pages;
        plain.note = std::to_string(lines.size()) + " lines of the DOS file";
        results.push_back(plain);

        Result formatted;
        formatted.what = "printf";
        t = Clock::now();
        if (FILE* f = std::fopen((dir + "PLAIN2.TXT").c_str(), "wb")) {
            for (long i = 0; i < rows; ++i) {
                const Row r = row_of(i);
                const rt::Ymd d = rt::day_to_ymd(r.expiry);
                std::fprintf(f, "\r\n%-6s %-30s %-8s %-10s %02d/%02d/%02d %8.0f %10.2f %14.2f", r.code, r.name, r.pack,
                             r.batch, d.day, d.month, d.year % 100, r.qty, r.rate, r.amount());
            }
            formatted.ok = std::fclose(f) == 0;
        }
        formatted.seconds = seconds_since(t);
        formatted.bytes = std::filesystem::file_size(dir + "PLAIN2.TXT");
        formatted.pages = plain.pages;
        formatted.note = "the rows formatted with fprintf, no pages";
        results.push_back(formatted);
    }

    if (stock) {
        std::printf("\n%-7s %3s %8s %6s %9s %8s %8s %8s  %s\n", "output", "ok", "time s", "pages", "ms a page",
                    "us a row", "file MB", "peak MB", "note");
        for (const Result& r : results) {
            char peak[16] = "-";
            if (r.peak > 0) std::snprintf(peak, sizeof peak, "%.1f", r.peak / 1024.0);
            std::printf("%-7s %3s %8.3f %6ld %9.3f %8.2f %8.1f %8s  %s\n", r.what.c_str(), r.ok ? "yes" : "NO",
                        r.seconds, r.pages, r.pages > 0 ? r.seconds * 1e3 / r.pages : 0.0, r.seconds * 1e6 / rows,
                        r.bytes / 1e6, peak, r.note.c_str());
        }
        std::printf("\nresident memory (KB):\n");
        for (const Result& r : results)
            if (!r.rss_at.empty()) print_memory(r);
        char sum[64];
        std::snprintf(sum, sizeof sum, "%.2f", total);
        for (const Result& r : results)
            if (!r.ok || r.pages <= 0) {
                std::printf("%s: %s\n", r.what.c_str(), r.ok ? "no page written" : "the run failed");
                whole = false;
            }
        const bool on_total_line =
            std::filesystem::exists(dir + "STOCK.TXT") && count_in_file(dir + "STOCK.TXT", sum) > 0;
        std::printf("sum of the amounts: %s (%s the DOS text's total line); boxes shown: %d\n", sum,
                    on_total_line ? "on" : "NOT on", ui.boxes);
        whole = whole && (on_total_line || !want("dos"));
    }

    if (named("daybook") || named("acbook") || named("salesreg")) {
        if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        gui::Model::reset(qtgui::make_qt_backend());
        whole = run_books(rows, named("daybook"), named("acbook"), named("salesreg"), dir, ui) && whole;
        gui::Model::reset(gui::make_headless_backend());
    }

    std::error_code ec;
    if (!std::getenv("REPORT_BENCH_KEEP"))
        std::filesystem::remove_all(tmpl, ec);
    else
        std::printf("files kept in %s\n", dir.c_str());
    return whole ? 0 : 1;
}

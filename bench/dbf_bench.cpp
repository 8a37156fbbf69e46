// Table engine speed on one core: appends of a 100-byte record without and
// with three tags, building three tags over a million rows, random seeks and
// a full walk in key order. A plain program: each figure is measured once
// and printed as rows per second, with the page faults of the part, the
// growth of the resident memory's high-water mark over it and its processor
// time.
//   dbf_bench [--dir FOLDER] [rows] [part ...]
//                                  (default 1000000 rows, every part)
// Cases: append, shappend, shmemoappend, build, userbuild, idxappend,
// shidxappend, seek, keywalk, shwalk, shnatwalk, shseek (userbuild only when
// named: the tags users write, over a table of product names of its own).
// The shared appends are timed twice: blank and then
// filled (APPEND, REPLACE, COMMIT), and with the values given at the append
// (written once). With --dir the tables are made in FOLDER and kept; a later run
// over the same folder and rows takes the indexed table as it stands
// (neither filled nor indexed again unless append or build is asked for),
// so that a walk can be timed in a process of its own (/usr/bin/time -v).
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "benchkit.h"
#include "platform/dbf/dbf.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

struct Scratch : benchkit::Scratch {
    explicit Scratch(std::string keep) : benchkit::Scratch("dbfbench", std::move(keep)) {}
};

long status_kb(const char* key) {
    std::ifstream in("/proc/self/status");
    const size_t n = std::strlen(key);
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, n, key) == 0) return std::atol(line.c_str() + n);
    return 0;
}

long faults() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt + u.ru_majflt;
}

// Processor time (user and system) of the process so far: on a machine
// shared with other work it varies less than the time on the clock.
double cpu_seconds() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// What one part cost the process: page faults, and how far the resident
// high-water mark rose above the resident size at its start.
// The part under way is reported with the latest one made.
struct Usage;
const Usage* part_usage = nullptr;

struct Usage {
    long faulted, rss;
    double cpu;
    Usage() {
        std::ofstream("/proc/self/clear_refs") << "5";
        rss = status_kb("VmRSS:");
        faulted = faults();
        cpu = cpu_seconds();
        part_usage = this;
    }
    ~Usage() {
        if (part_usage == this) part_usage = nullptr;
    }
    Usage(const Usage&) = delete;
    Usage& operator=(const Usage&) = delete;
    long faults_since() const { return faults() - faulted; }
    double cpu_since() const { return cpu_seconds() - cpu; }
    double peak_growth_mb() const { return double(status_kb("VmHWM:") - rss) / 1024.0; }
};

// 1 + 10 + 40 + 10 + 12 + 8 + 1 + 18 = 100 bytes.
std::string make_table(const Scratch& s, const std::string& name) {
    std::string p = s.file(name);
    // A kept folder's index of an earlier run would not match the new table.
    std::filesystem::remove(std::filesystem::path(p).replace_extension(".cdx"));
    dbf::Table::create(p, {{"CODE", 'C', 10, 0}, {"NAME", 'C', 40, 0}, {"QTY", 'N', 10, 0}, {"AMT", 'F', 12, 2},
                           {"DT", 'D', 8, 0}, {"OK", 'L', 1, 0}, {"NOTE", 'C', 18, 0}});
    return p;
}

// The same record with a memo field for a remark of about a hundred bytes.
std::string make_memo_table(const Scratch& s, const std::string& name) {
    std::string p = s.file(name);
    std::filesystem::remove(std::filesystem::path(p).replace_extension(".cdx"));
    dbf::Table::create(p, {{"CODE", 'C', 10, 0}, {"NAME", 'C', 40, 0}, {"QTY", 'N', 10, 0}, {"AMT", 'F', 12, 2},
                           {"DT", 'D', 8, 0}, {"OK", 'L', 1, 0}, {"NOTE", 'C', 18, 0}, {"REMARK", 'M', 10, 0}});
    return p;
}

std::string code_of(uint32_t i) {
    // Spread the codes so that appends do not arrive in key order.
    uint32_t k = (i * 2654435761u) % 100000000u;
    char buf[16];
    std::snprintf(buf, sizeof buf, "P%08u", k);
    return buf;
}

std::shared_ptr<dbf::WorkArea> open(const std::string& p, bool shared, const char* alias) {
    dbf::OpenOptions o;
    o.shared = shared;
    o.alias = alias;
    auto a = dbf::WorkArea::open(p, o);
    dbf::Areas::current().add(a, dbf::Areas::current().free_number());
    return a;
}

// The codes of rows 1..n, made before any timing starts.
const std::vector<rt::Value>& codes(uint32_t n) {
    static std::vector<rt::Value> v;
    while (v.size() < n) v.emplace_back(code_of(static_cast<uint32_t>(v.size() + 1)));
    return v;
}

void fill(dbf::WorkArea& a, uint32_t rows, bool memo = false) {
    const rt::Value name("A product name of some length");
    const rt::Value note("note");
    const rt::Value remark("Delivered against the order of the 3rd; two cartons short, to follow with the next lot.");
    int32_t day0 = rt::ymd_to_day(2020, 1, 1);
    const std::vector<rt::Value>& code = codes(rows);
    for (uint32_t i = 1; i <= rows; ++i) {
        a.append();
        a.put(1, code[i - 1]);
        a.put(2, name);
        a.put(3, rt::Value(static_cast<int32_t>(i % 1000)));
        a.put(4, rt::Value::number((i % 100000) / 100.0, 2));
        a.put(5, rt::Value::date(day0 + static_cast<int32_t>(i % 1500)));
        a.put(6, rt::Value(i % 2 == 0));
        a.put(7, note);
        if (memo) a.put(8, remark);
        if (a.shared()) {
            a.commit();
            a.unlock();
        }
    }
    a.commit();
}

// The same rows added with their values known at the append: a shared
// table's record is written once, whole.
void fill_once(dbf::WorkArea& a, uint32_t rows, bool memo) {
    const rt::Value name("A product name of some length");
    const rt::Value note("note");
    const rt::Value remark("Delivered against the order of the 3rd; two cartons short, to follow with the next lot.");
    int32_t day0 = rt::ymd_to_day(2020, 1, 1);
    const std::vector<rt::Value>& code = codes(rows);
    std::vector<std::pair<size_t, rt::Value>> v;
    for (uint32_t i = 1; i <= rows; ++i) {
        v.assign({{1, code[i - 1]},
                  {2, name},
                  {3, rt::Value(static_cast<int32_t>(i % 1000))},
                  {4, rt::Value::number((i % 100000) / 100.0, 2)},
                  {5, rt::Value::date(day0 + static_cast<int32_t>(i % 1500))},
                  {6, rt::Value(i % 2 == 0)},
                  {7, note}});
        if (memo) v.emplace_back(8, remark);
        a.append_values(v);
        if (a.shared()) {
            a.commit();
            a.unlock();
        }
    }
    a.commit();
}

// A part's figures as report() prints them.
std::string report_line(const char* what, uint32_t rows, double secs) {
    char line[256];
    int n = std::snprintf(line, sizeof line, "%-58s %9u rows %8.3f s %12.0f rows/s", what, rows, secs, rows / secs);
    if (part_usage && n > 0 && size_t(n) < sizeof line)
        std::snprintf(line + n, sizeof line - size_t(n), " %7ld faults %7.1f MB %8.3f s cpu", part_usage->faults_since(),
                      part_usage->peak_growth_mb(), part_usage->cpu_since());
    return line;
}

void report(const char* what, uint32_t rows, double secs) { std::printf("%s\n", report_line(what, rows, secs).c_str()); }

// Whether the area's controlling tag holds one key of every one of the
// rows, in rising order: what a build wrote, read back by a walk in key
// order before its time is given.
bool tag_holds_rows(dbf::WorkArea& a, const char* tag, uint32_t rows) {
    a.set_order(rt::Value(tag));
    uint32_t n = 0;
    rt::Value prev;
    bool ordered = true;
    for (a.go_top(); !a.eof(); a.skip()) {
        rt::Value k = a.order_key_value();
        if (n && (k.is_string() ? k.string_value() < prev.string_value() : k.number_value() < prev.number_value()))
            ordered = false;
        prev = k;
        ++n;
    }
    if (n != rows || !ordered)
        std::fprintf(stderr, "tag %s: %u keys of %u rows%s\n", tag, n, rows, ordered ? "" : ", out of order");
    return n == rows && ordered;
}

// A product's name as clerks type them: a brand of some forty, a
// strength, a form and a pack, in mixed case; many names share their first
// sixteen bytes and more. Thirty bytes at most.
std::string product_name(uint32_t i) {
    static const char* const brands[] = {
        "Paracetamol",  "Amoxycillin",       "Cetirizine",  "Azithromycin",   "Pantoprazole",  "Metformin",
        "Atorvastatin", "Amlodipine",        "Diclofenac",  "Ibuprofen",      "Ranitidine",    "Omeprazole",
        "Losartan",     "Telmisartan",       "Montelukast", "Levocetirizine", "Ciprofloxacin", "Ofloxacin",
        "Doxycycline",  "Cefixime",          "Cefuroxime",  "Glimepiride",    "Vildagliptin",  "Rosuvastatin",
        "Clopidogrel",  "Aceclofenac",       "Domperidone", "Ondansetron",    "Multivitamin",  "Calcium D3",
        "Iron Folic",   "Vitamin B Complex", "Cough Syrup", "Antacid Gel",    "ORS Orange",    "Insulin Glargine",
        "Salbutamol",   "Budesonide",        "Fluconazole", "Clotrimazole"};
    static const char* const forms[] = {"Tab", "Cap", "Syp", "Susp", "Inj", "Gel", "Drops", "Cream"};
    static const char* const packs[] = {"10s", "15s", "1x10", "100ml", "30g", "2ml", "60ml", "20s"};
    uint32_t h = i * 2654435761u;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s %u %s %s", brands[h % 40], 5 * ((h >> 8) % 200 + 1), forms[(h >> 16) % 8],
                  packs[(h >> 20) % 8]);
    std::string s(buf);
    if (s.size() > 30) s.resize(30);
    return s;
}

// The tags users write on such a table, each built alone: a long text key
// in capitals, a numeric key with a condition kept in descending order,
// and a date and code key in descending order.
struct UserTag {
    const char* name;
    const char* key;
    const char* cond;
    bool descending;
    uint32_t (*expected)(uint32_t rows);  // the keys the tag holds
};

uint32_t all_rows(uint32_t rows) { return rows; }
// QTY is i % 1000 for the row i (1-based): QTY >= 500 holds for half of them.
uint32_t big_qty_rows(uint32_t rows) {
    uint32_t n = 0;
    for (uint32_t i = 1; i <= rows; ++i) n += i % 1000 >= 500;
    return n;
}

const UserTag kUserTags[] = {{"NAMEUP", "UPPER(NAME)", "", false, all_rows},
                             {"BIGAMT", "AMT", "QTY >= 500", true, big_qty_rows},
                             {"DTDESC", "DTOS(DT)+CODE", "", true, all_rows}};

// Whether a user tag holds the keys it must, each as its expression gives
// it for its row and in the tag's order (descending ones walked from the
// largest key): read back by a walk before any time is given.
bool user_tag_holds(dbf::WorkArea& a, const UserTag& u, uint32_t rows) {
    a.set_order(rt::Value(u.name));
    uint32_t n = 0, wrong = 0;
    rt::Value prev;
    bool ordered = true;
    const size_t f_name = a.field_pos("NAME"), f_amt = a.field_pos("AMT"), f_qty = a.field_pos("QTY");
    const size_t f_dt = a.field_pos("DT"), f_code = a.field_pos("CODE");
    for (a.go_top(); !a.eof(); a.skip()) {
        rt::Value k = a.order_key_value();
        // The key again from the row's fields.
        bool same = true;
        if (std::strcmp(u.name, "NAMEUP") == 0) {
            std::string up(a.get(f_name).string_value());
            for (char& c : up)
                if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
            same = k.is_string() && k.string_value() == up;
        } else if (std::strcmp(u.name, "BIGAMT") == 0) {
            same =
                k.is_number() && k.number_value() == a.get(f_amt).number_value() && a.get(f_qty).number_value() >= 500;
        } else {
            same = k.is_string() &&
                   k.string_value() == rt::dtos(a.get(f_dt).date_value()) + std::string(a.get(f_code).string_value());
        }
        wrong += !same;
        if (n) {
            const bool before =
                k.is_string() ? k.string_value() < prev.string_value() : k.number_value() < prev.number_value();
            const bool after =
                k.is_string() ? prev.string_value() < k.string_value() : prev.number_value() < k.number_value();
            if (u.descending ? after : before) ordered = false;
        }
        prev = k;
        ++n;
    }
    const uint32_t want = u.expected(rows);
    if (n != want || !ordered || wrong)
        std::fprintf(stderr, "tag %s: %u keys of %u%s, %u not their row's\n", u.name, n, want,
                     ordered ? "" : ", out of order", wrong);
    return n == want && ordered && !wrong;
}

void create_tags(dbf::WorkArea& a) {
    a.create_order("CODE", "", "CODE", rt::Value(), false);
    a.create_order("DTCODE", "", "DTOS(DT)+CODE", rt::Value(), false);
    a.create_order("AMT", "", "AMT", rt::Value(), false);
}

}  // namespace

int main(int argc, char** argv) {
    std::string keep;
    if (argc > 2 && std::string(argv[1]) == "--dir") {
        keep = argv[2];
        argv[2] = argv[0];
        argc -= 2;
        argv += 2;
    }
    uint32_t rows = argc > 1 ? static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 1000000u;
    std::vector<std::string> parts(argv + std::min(argc, 2), argv + argc);
    auto want = [&](const char* part) {
        return parts.empty() || std::find(parts.begin(), parts.end(), part) != parts.end();
    };
    // The user tags' part has a table of its own.
    const bool plain_needed =
        parts.empty() || std::any_of(parts.begin(), parts.end(), [](const std::string& p) { return p != "userbuild"; });
    dbf::register_library();
    Scratch s(keep);
    std::printf("table engine, %u rows of a 100-byte record\n", rows);
    // A kept table of these rows with its three tags is taken as it is.
    const std::string ready_mark = s.file("plain.ready");
    bool ready = false;
    if (s.kept()) {
        std::ifstream in(ready_mark);
        uint32_t n = 0;
        ready = (in >> n) && n == rows && std::filesystem::exists(s.file("plain.cdx"));
    }
    // The codes are made before any timing starts, when a part needs them.
    if ((plain_needed && !ready) || want("append") || want("build") || want("shappend") || want("shmemoappend") ||
        want("idxappend") || want("shidxappend") || want("seek") || want("shseek"))
        codes(rows);

    // Appends without indexes, exclusive and shared (locks taken per row).
    std::string plain = s.file("plain.dbf");
    if ((plain_needed && !ready) || want("append") || want("build")) {
        std::filesystem::remove(ready_mark);
        std::filesystem::remove(s.file("plain.cdx"));
        make_table(s, "plain.dbf");
        auto a = open(plain, false, "PLAIN");
        Usage u;
        auto t = Clock::now();
        fill(*a, rows);
        if (want("append")) report("append, no index, exclusive", rows, seconds_since(t));
        a->close();
        ready = false;
    }
    if (want("shappend")) {
        std::string sh = make_table(s, "shared.dbf");
        auto a = open(sh, true, "SHARED");
        uint32_t n = rows / 5;
        Usage u;
        auto t = Clock::now();
        fill(*a, n);
        report("append, no index, shared (append lock, commit, unlock)", n, seconds_since(t));
        a->close();
        sh = make_table(s, "shared.dbf");
        a = open(sh, true, "SHARED");
        Usage u2;
        t = Clock::now();
        fill_once(*a, n, false);
        report("append, no index, shared, written once", n, seconds_since(t));
        a->close();
    }

    if (want("shmemoappend")) {
        std::string sh = make_memo_table(s, "sharedmemo.dbf");
        auto a = open(sh, true, "SHAREDMEMO");
        uint32_t n = rows / 5;
        Usage u;
        auto t = Clock::now();
        fill(*a, n, true);
        report("append with a memo, no index, shared, blank then filled", n, seconds_since(t));
        a->close();
        sh = make_memo_table(s, "sharedmemo.dbf");
        a = open(sh, true, "SHAREDMEMO");
        Usage u2;
        t = Clock::now();
        fill_once(*a, n, true);
        report("append with a memo, no index, shared, written once", n, seconds_since(t));
        a->close();
    }

    // Three tags built over the full table (the seeks need them too).
    if (plain_needed && !ready &&
        (want("build") || want("seek") || want("keywalk") || want("shwalk") || want("shnatwalk") || want("shseek"))) {
        auto a = open(plain, false, "BUILD");
        const char* keys[] = {"CODE", "DTOS(DT)+CODE", "AMT"};
        const char* names[] = {"CODE", "DTCODE", "AMT"};
        double total = 0;
        std::vector<std::string> lines;
        for (int i = 0; i < 3; ++i) {
            std::string what = std::string("build tag ") + names[i] + " (" + keys[i] + ")";
            {
                benchkit::give_back_freed();
                Usage u;
                benchkit::AnonPeak own;
                auto t = Clock::now();
                a->create_order(names[i], "", keys[i], rt::Value(), false);
                double secs = seconds_since(t);
                total += secs;
                // The build's own memory (the table's mapped pages apart):
                // at most the keys' build memory and the merge's blocks.
                char held[48];
                std::snprintf(held, sizeof held, " own +%.1f MB", own.rise_mb());
                lines.push_back(report_line(what.c_str(), rows, secs) + held);
            }
            // Read back before any time is given.
            if (want("build") && !tag_holds_rows(*a, names[i], rows)) return 1;
        }
        if (want("build")) {
            for (const std::string& l : lines) std::printf("%s\n", l.c_str());
            report("build three tags (total)", rows, total);
        }
        a->close();
        if (s.kept()) std::ofstream(ready_mark) << rows;
    }

    // The tags users write, over a table of product names: each built
    // alone, read back, and the three rebuilt together in one pass.
    if (std::find(parts.begin(), parts.end(), "userbuild") != parts.end()) {
        const std::string names = s.file("names.dbf");
        std::filesystem::remove(s.file("names.cdx"));
        dbf::Table::create(
            names,
            {{"CODE", 'C', 10, 0}, {"NAME", 'C', 30, 0}, {"QTY", 'N', 10, 0}, {"AMT", 'F', 12, 2}, {"DT", 'D', 8, 0}});
        auto a = open(names, false, "NAMES");
        {
            const int32_t day0 = rt::ymd_to_day(2020, 1, 1);
            const std::vector<rt::Value>& code = codes(rows);
            for (uint32_t i = 1; i <= rows; ++i) {
                a->append();
                a->put(1, code[i - 1]);
                a->put(2, rt::Value(product_name(i)));
                a->put(3, rt::Value(static_cast<int32_t>(i % 1000)));
                a->put(4, rt::Value::number((i % 100000) / 100.0, 2));
                a->put(5, rt::Value::date(day0 + static_cast<int32_t>(i % 1500)));
            }
            a->commit();
        }
        double total = 0;
        std::vector<std::string> lines;
        for (const UserTag& u : kUserTags) {
            std::string what = std::string("build tag ") + u.name + " (" + u.key + (*u.cond ? " FOR " : "") + u.cond +
                               (u.descending ? " DESCENDING" : "") + ")";
            {
                benchkit::give_back_freed();
                Usage usage;
                benchkit::AnonPeak own;
                a->set_order_condition({rt::Value(), u.cond, u.descending});
                auto t = Clock::now();
                a->create_order(u.name, "", u.key, rt::Value(), false);
                const double secs = seconds_since(t);
                total += secs;
                char held[48];
                std::snprintf(held, sizeof held, " own +%.1f MB", own.rise_mb());
                lines.push_back(report_line(what.c_str(), rows, secs) + held);
            }
            if (!user_tag_holds(*a, u, rows)) return 1;
        }
        double together = 0;
        {
            Usage usage;
            auto t = Clock::now();
            a->reindex();
            together = seconds_since(t);
            lines.push_back(report_line("the three rebuilt together (one pass)", rows, together));
        }
        for (const UserTag& u : kUserTags)
            if (!user_tag_holds(*a, u, rows)) return 1;
        for (const std::string& l : lines) std::printf("%s\n", l.c_str());
        report("build the three user tags (total)", rows, total);
        a->close();
    }

    // Appends maintaining three tags.
    if (want("idxappend")) {
        std::string idx = make_table(s, "indexed.dbf");
        auto a = open(idx, false, "INDEXED");
        create_tags(*a);
        Usage u;
        auto t = Clock::now();
        fill(*a, rows);
        report("append, three tags, exclusive", rows, seconds_since(t));
        a->close();
    }
    if (want("shidxappend")) {
        std::string idx = make_table(s, "shindexed.dbf");
        auto a = open(idx, true, "SHINDEXED");
        create_tags(*a);
        uint32_t n = rows / 10;
        Usage u;
        auto t = Clock::now();
        fill(*a, n);
        report("append, three tags, shared (append lock, commit, unlock)", n, seconds_since(t));
        a->close();
        idx = make_table(s, "shindexed.dbf");
        a = open(idx, true, "SHINDEXED");
        create_tags(*a);
        Usage u2;
        t = Clock::now();
        fill_once(*a, n, false);
        report("append, three tags, shared, written once", n, seconds_since(t));
        a->close();
    }

    // Random seeks and a full walk in key order.
    if (want("seek")) {
        auto a = open(plain, false, "SEEK");
        a->set_order(rt::Value("CODE"));
        std::mt19937 rng(5);
        std::vector<rt::Value> probe;
        probe.reserve(rows);
        for (uint32_t i = 0; i < rows; ++i) probe.push_back(codes(rows)[rng() % rows]);
        uint32_t found = 0;
        Usage u;
        auto t = Clock::now();
        for (const rt::Value& k : probe) found += a->seek(k, false) ? 1 : 0;
        report("random seeks (CODE), exclusive", rows, seconds_since(t));
        if (found != rows) std::printf("  !! %u of %u seeks found their key\n", found, rows);
        uint32_t n = 0;
        Usage u2;
        t = Clock::now();
        for (a->go_top(); !a->eof(); a->skip()) ++n;
        report("ordered skip over the whole table (CODE), exclusive", n, seconds_since(t));
        a->close();
    }
    // A walk in key order that uses the key alone (ORDKEYVAL() per row, no
    // field of the record).
    if (want("keywalk")) {
        auto a = open(plain, false, "KEYWALK");
        a->set_order(rt::Value("CODE"));
        uint32_t n = 0;
        size_t bytes = 0;
        Usage u;
        auto t = Clock::now();
        for (a->go_top(); !a->eof(); a->skip()) {
            rt::Value k = a->order_key_value();
            bytes += k.string_value().size();
            ++n;
        }
        report("ordered walk reading the key only (CODE), exclusive", n, seconds_since(t));
        if (bytes != size_t(n) * 10) std::printf("  !! keys of unexpected length\n");
        a->close();
    }
    // A shared walk in key order reading a field, in a work area of its
    // own: the process's own memory (not the files' pages it maps), its
    // peak over the walk and at the walk's end against its start, stays the
    // same whatever the rows.
    if (want("shwalk")) {
        auto a = open(plain, true, "SHWALK");
        a->set_order(rt::Value("CODE"));
        const size_t f_qty = a->field_pos("QTY");
        uint32_t n = 0;
        double sum = 0;
        Usage u;
        benchkit::AnonPeak anon;
        auto t = Clock::now();
        for (a->go_top(); !a->eof(); a->skip()) {
            sum += a->get(f_qty).number_value();
            ++n;
        }
        report("ordered walk reading a field (CODE), shared", n, seconds_since(t));
        const double end_mb = double(status_kb("RssAnon:") - anon.start_kb()) / 1024.0;
        std::printf("  own memory over the walk: peak %.1f MB above its start, %.1f MB at its end (sum %.0f)\n",
                    anon.rise_mb(), end_mb, sum);
        a->close();
    }
    // A shared walk in record order reading a field, as a report or check
    // that needs no order walks a table.
    if (want("shnatwalk")) {
        auto a = open(plain, true, "SHNATWALK");
        a->set_order(rt::Value(0));
        const size_t f_qty = a->field_pos("QTY");
        uint32_t n = 0;
        double sum = 0;
        Usage u;
        auto t = Clock::now();
        for (a->go_top(); !a->eof(); a->skip()) {
            sum += a->get(f_qty).number_value();
            ++n;
        }
        report("walk in record order reading a field, shared", n, seconds_since(t));
        std::printf("  (sum %.0f)\n", sum);
        a->close();
    }
    if (want("shseek")) {
        auto a = open(plain, true, "SHSEEK");
        a->set_order(rt::Value("CODE"));
        std::mt19937 rng(6);
        uint32_t n = rows / 5;
        Usage u;
        auto t = Clock::now();
        const std::vector<rt::Value>& code = codes(rows);
        for (uint32_t i = 0; i < n; ++i) a->seek(code[rng() % rows], false);
        report("random seeks (CODE), shared (index read lock per seek)", n, seconds_since(t));
        uint32_t m = 0;
        Usage u2;
        t = Clock::now();
        for (a->go_top(); !a->eof(); a->skip()) ++m;
        report("ordered skip (CODE), shared", m, seconds_since(t));
        a->close();
    }
    return 0;
}

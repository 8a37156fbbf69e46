// Cost of opening a company: a company folder holding every registered
// table class (created once with the structure check), then each table
// opened as a window opens it at start of work, with the structure check
// and its index file attached, and closed again. Printed: the cost per
// table (the best of several rounds), the total of one company open, and
// the same for a few tables after they were filled with many rows, which
// must cost no more than empty ones (the check reads headers, not rows).
//   company_open_bench [rows] [rounds]   (default 100000 rows, 5 rounds)
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "benchkit.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "platform/dbf/files.h"
#include "platform/dbf/table.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "tables/register.h"
#include "util/context.h"

namespace {

using Clock = std::chrono::steady_clock;
using rt::Value;

double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

struct Scratch : benchkit::Scratch {
    Scratch() : benchkit::Scratch("openbench") {}
};

rt::Ref<DBFSERVER> server(const rt::Class& c, const Value& how) {
    return rt::ref_cast<DBFSERVER>(
        rt::create(c.name(), {Value(), Value(), Value(), Value(), Value(), Value(), Value(), how}));
}

// The registered classes that declare a table of their own (views and bases
// without fields left out: a view opens its table's file).
std::vector<const rt::Class*> table_classes() {
    std::vector<const rt::Class*> out;
    for (const rt::Class* c : rt::list_classes()) {
        if (!c->is("DBFSERVER"_sym) || !c->creatable()) continue;
        if (server(*c, Value(false))->fielddesc().empty()) continue;
        out.push_back(c);
    }
    return out;
}

// One company open of the class: structure check, index attach, close.
double open_once(const rt::Class& c, bool& opened) {
    Clock::time_point t = Clock::now();
    auto s = server(c, Value(2));
    opened = s->used();
    s->CLOSE();
    return seconds_since(t);
}

// The best of `rounds` opens.
double best_open(const rt::Class& c, int rounds, bool& opened) {
    double best = 1e9;
    for (int i = 0; i < rounds; ++i) best = std::min(best, open_once(c, opened));
    return best;
}

// Appends `rows` rows of varied values straight through the table layer,
// then builds the table's tags as the file maintenance would.
void fill(const rt::Class& c, uint32_t rows) {
    auto s = server(c, Value(false));
    std::string name = rt::string_or_name(s->CNAME);
    if (name.find('.') == std::string::npos) name += ".DBF";
    const std::string path = dbf::resolve_path(s->pcomp_file(s->DBFPATH() + name));
    {
        auto t = dbf::Table::open(path, false, false);
        std::string buf(t->record_length(), ' ');
        const int32_t day0 = rt::ymd_to_day(2020, 1, 1);
        const auto& fields = t->fields();
        for (uint32_t i = 1; i <= rows; ++i) {
            t->blank_record(buf.data());
            for (size_t f = 0; f < fields.size(); ++f) {
                const dbf::Field& d = fields[f];
                Value v;
                if (d.type == 'C') {
                    char code[24];
                    std::snprintf(code, sizeof code, "%0*u", static_cast<int>(std::min<uint32_t>(d.len, 12)),
                                  (i * 2654435761u) % 1000000u);
                    v = Value(std::string(code));
                } else if (d.type == 'N' || d.type == 'F') {
                    v = Value(static_cast<int32_t>(i % 9));
                } else if (d.type == 'D') {
                    v = Value::date(day0 + static_cast<int32_t>(i % 1500));
                } else if (d.type == 'L') {
                    v = Value(i % 2 == 0);
                } else {
                    continue;
                }
                t->put(buf.data(), f, v);
            }
            t->append_record(buf.data());
        }
        t->commit();
        t->close();
    }
    s->CREATEALLINDEX({});
}

}  // namespace

int main(int argc, char** argv) {
    const uint32_t rows = argc > 1 ? static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 100000u;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    tables::register_classes();
    Scratch s;
    rt::settings().default_dir = os::to_windows(s.dir) + "\\";
    GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
    GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));

    const std::vector<const rt::Class*> classes = table_classes();

    // The company folder: every table created once (not timed as an open).
    Clock::time_point t0 = Clock::now();
    for (const rt::Class* c : classes) {
        bool opened = false;
        open_once(*c, opened);
    }
    std::printf("company folder of %zu table classes created in %.3f s\n\n", classes.size(), seconds_since(t0));

    // Opening each, best of the rounds.
    std::vector<std::pair<double, const rt::Class*>> cost;
    double total = 0;
    int failed = 0;
    for (const rt::Class* c : classes) {
        bool opened = false;
        double t = best_open(*c, rounds, opened);
        if (!opened) ++failed;
        cost.emplace_back(t, c);
        total += t;
    }
    std::sort(cost.begin(), cost.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::printf("open with structure check and index attach, best of %d rounds, most expensive first:\n", rounds);
    for (const auto& [t, c] : cost) std::printf("  %-36s %9.1f us\n", c->name().name().c_str(), t * 1e6);
    std::printf("\ncompany open (every table once): %.3f ms over %zu tables, %.1f us a table on average%s\n\n",
                total * 1e3, classes.size(), total * 1e6 / static_cast<double>(classes.size()),
                failed ? " (some tables did not open)" : "");

    // The same tables empty and filled.
    const char* big[] = {"PRODUCT", "BATCH", "CUSTOMER", "SUPPLIER", "TAXTYPE"};
    std::map<std::string, double> empty;
    for (const auto& [t, c] : cost) empty[c->name().name()] = t;
    std::printf("empty against %u rows:\n", rows);
    for (const char* name : big) {
        const rt::Class* c = rt::find_class(rt::Symbol(name));
        if (!c) continue;
        Clock::time_point tf = Clock::now();
        fill(*c, rows);
        double filling = seconds_since(tf);
        bool opened = false;
        double t = best_open(*c, rounds, opened);
        std::printf("  %-12s empty %9.1f us   %u rows %9.1f us%s   (filled and indexed in %.2f s)\n", name,
                    empty[name] * 1e6, rows, t * 1e6, opened ? "" : " NOT OPENED", filling);
    }
    return 0;
}

// Cost of one open of a table, as every window, report and posting opens
// its tables: a small company folder with a few tables of many columns,
// each opened and closed again many times, plainly and with the structure
// check, and its field descriptions built alone (what each open builds
// once, and the structure check once more). Printed: microseconds an open
// (the best of several rounds of N opens).
//   table_open_bench [opens] [rounds]   (default 2000 opens, 5 rounds)
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "benchkit.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "platform/os/paths.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "tables/register.h"
#include "util/context.h"

namespace {

using Clock = std::chrono::steady_clock;
using rt::Value;

double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

struct Scratch : benchkit::Scratch {
    Scratch() : benchkit::Scratch("tableopen") {}
};

rt::Ref<DBFSERVER> server(rt::Symbol cls, const Value& how) {
    return rt::ref_cast<DBFSERVER>(
        rt::create(cls, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), how}));
}

// The best of `rounds` runs of `n` steps, in microseconds a step.
template <class F>
double best_us(int rounds, int n, F step) {
    double best = 1e18;
    for (int r = 0; r < rounds; ++r) {
        Clock::time_point t = Clock::now();
        for (int i = 0; i < n; ++i) step();
        best = std::min(best, seconds_since(t));
    }
    return best * 1e6 / n;
}

}  // namespace

int main(int argc, char** argv) {
    const int opens = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    tables::register_classes();
    Scratch s;
    rt::settings().default_dir = os::to_windows(s.dir) + "\\";
    GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
    GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));

    const char* names[] = {"PRODUCT", "BATCH", "CUSTOMER", "STOCK", "LEDGER"};
    // The folder: each table made once by its first open with the check.
    for (const char* name : names)
        if (rt::find_class(rt::Symbol(name))) server(rt::Symbol(name), Value(2))->CLOSE();

    std::printf("%d opens, best of %d rounds, microseconds an open:\n", opens, rounds);
    std::printf("  %-10s %7s %9s %12s %14s\n", "table", "fields", "open", "with check", "FIELDDESC alone");
    for (const char* name : names) {
        const rt::Symbol cls(name);
        if (!rt::find_class(cls)) continue;
        bool opened = true;
        double plain = best_us(rounds, opens, [&] {
            auto t = server(cls, Value(true));
            opened = opened && t->used();
            t->CLOSE();
        });
        double checked = best_us(rounds, opens, [&] {
            auto t = server(cls, Value(2));
            opened = opened && t->used();
            t->CLOSE();
        });
        auto open = server(cls, Value(true));
        size_t fields = open->fielddesc().size();
        double built = best_us(rounds, opens, [&] { (void)open->fielddesc(); });
        open->CLOSE();
        std::printf("  %-10s %7zu %9.1f %12.1f %14.1f%s\n", name, fields, plain, checked, built,
                    opened ? "" : "   (an open failed)");
    }
    return 0;
}

// What a stored text's writes cost within one run: a text evaluated once a
// line over many lines, as a format's item line is, writing
//   local    a variable the run made (the floor)
//   own      an element of an array the run made
//   program  one element of the program's array, the same each line
//   spread   a different element each line of a program array of as many
//            elements as there are lines
//   routine  the program's routine the text calls writes a different
//            element each line of that array (the array's own keeping)
//   grow     AADD to the program's array (kept whole once)
//   member   a member of the program's object (the picture of a field description)
// For each, what the run's lines wrote is checked within the run, and
// after it that the program's array or object is as it was. Each figure is
// the median of three runs.
//   stored_writes_bench [lines] [case ...]   (default 1,000,000, every case)
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/dbf/dbf.h"
#include "platform/runtime/block.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/value.h"

namespace {

using rt::Symbol;
using rt::Value;

struct Case {
    const char* name;
    const char* text;
    // Within the run, after its last line: what it wrote is there.
    std::function<bool(long lines)> wrote;
    // After the run: the program's values as they were.
    std::function<bool()> as_before;
};

double seconds_of(const Case& c, long lines, bool& ok) {
    rt::CompileOptions o;
    o.stored = rt::stored_origin("print format 1, block Items");
    const rt::Ref<rt::Block> line = rt::compile(c.text, o);
    std::vector<double> runs;
    for (int round = 0; round < 3; ++round) {
        rt::dyn::PrivateFrame frame;
        frame.declare(Symbol("NLINE"), Value(0));
        const auto start = std::chrono::steady_clock::now();
        {
            rt::StoredRunScope run;
            rt::compile("(nLocal := 0, aOwn := Array(10))", o)->eval({});
            for (long i = 1; i <= lines; ++i) {
                rt::dyn::set(Symbol("NLINE"), Value(static_cast<int64_t>(i)));
                line->eval({});
            }
            ok = ok && c.wrote(lines);
        }
        runs.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        ok = ok && c.as_before();
    }
    std::sort(runs.begin(), runs.end());
    return runs[1];
}

}  // namespace

int main(int argc, char** argv) {
    const long lines = argc > 1 ? std::max(1L, atol(argv[1])) : 1000000L;
    rt::register_library();
    dbf::register_library();
    const rt::Array program{Value("mine"), Value(0)};
    rt::Array wide(static_cast<size_t>(lines));
    const Value spec = Value(rt::create(Symbol("FIELDSPEC"), {Value("NAME"), Value("C"), Value(10), Value(0)}));
    const std::string picture(rt::access(spec, Symbol("PICTURE")).as_string());
    rt::dyn::set_public(Symbol("APROGRAM"), Value(program));
    rt::dyn::set_public(Symbol("AWIDE"), Value(wide));
    rt::dyn::set_public(Symbol("OSPEC"), spec);
    rt::dyn::set_public(Symbol("BROUTINE"), Value(rt::make_block([](rt::Args a) {
                            rt::Array target = a[0].array_value();
                            target.at(static_cast<size_t>(a[1].as_long("ROUTINE"))) = a[1];
                            return Value();
                        }, "{|a, n| routine(a, n)}", 2)));
    auto var = [](const char* name) { return rt::dyn::get(Symbol(name)); };
    auto program_as_before = [&] {
        return program.size() == 2 && program.at(1).as_string() == "mine" && program.at(2).number_value() == 0;
    };
    const Case cases[] = {
        {"local", "nLocal := nLocal + nLine", [&](long n) { return var("NLOCAL").number_value() == n * (n + 1) / 2.0; },
         [] { return !rt::dyn::exists(Symbol("NLOCAL")); }},
        {"own", "aOwn[nLine % 10 + 1] := nLine", [&](long n) { return var("AOWN").array_value().get(n % 10 + 1).number_value() == n; },
         [] { return !rt::dyn::exists(Symbol("AOWN")); }},
        {"program", "aProgram[2] := nLine", [&](long n) { return program.at(2).number_value() == n; }, program_as_before},
        {"spread", "aWide[nLine] := nLine",
         [&](long n) { return wide.at(static_cast<size_t>(n)).number_value() == n && wide.at(1).number_value() == 1; },
         [&] { return wide.size() == static_cast<size_t>(lines) && wide.at(1).is_nil() && wide.at(static_cast<size_t>(lines)).is_nil(); }},
        {"routine", "Eval(bRoutine, aWide, nLine)",
         [&](long n) { return wide.at(static_cast<size_t>(n)).number_value() == n && wide.at(1).number_value() == 1; },
         [&] { return wide.size() == static_cast<size_t>(lines) && wide.at(1).is_nil() && wide.at(static_cast<size_t>(lines)).is_nil(); }},
        {"grow", "AAdd(aProgram, nLine)",
         [&](long n) { return program.size() == static_cast<size_t>(n) + 2 && program.at(program.size()).number_value() == n; },
         program_as_before},
        {"member", "oSpec:PICTURE := '@!'", [&](long) { return rt::access(spec, Symbol("PICTURE")).as_string() == "@!"; },
         [&] { return rt::access(spec, Symbol("PICTURE")).as_string() == picture; }},
    };
    std::printf("%-8s %-32s %3s %10s %10s\n", "case", "text", "ok", "time s", "ns/line");
    bool all = true;
    for (const Case& c : cases) {
        if (argc > 2 && std::find_if(argv + 2, argv + argc, [&](const char* a) { return c.name == std::string(a); }) ==
                            argv + argc)
            continue;
        bool ok = true;
        const double s = seconds_of(c, lines, ok);
        all = all && ok;
        std::printf("%-8s %-32s %3s %10.4f %10.1f\n", c.name, c.text, ok ? "yes" : "NO", s, s * 1e9 / static_cast<double>(lines));
    }
    rt::dyn::release_public(Symbol("APROGRAM"));
    rt::dyn::release_public(Symbol("AWIDE"));
    rt::dyn::release_public(Symbol("OSPEC"));
    rt::dyn::release_public(Symbol("BROUTINE"));
    return all ? 0 : 1;
}

#!/usr/bin/env python3
"""Writes synthetic registered classes in the shape of the program's table and
window classes, for timing how much registering them costs to compile.

Each class derives from rt::Object and registers: creatable, 5 Value instance
variables, 3 methods of the form Value(rt::Args), 2 typed methods and 1 typed
access. The files go to OUTDIR as classes_NN.cpp, with PER_FILE classes each,
and base.cpp: the same includes and no class, the fixed cost of a file.

usage: generate.py OUTDIR [CLASSES] [PER_FILE]
"""
import os
import sys

HEADER = """#include <cstdint>
#include <string>

#include "platform/runtime/object.h"

"""


def one_class(n):
    c = f"SYNTH{n:04d}"
    ivars = [f"V{i}" for i in range(5)]
    lines = [f"class {c} : public rt::Object {{", f"    RT_CLASS({c})", "public:"]
    lines += [f"    rt::Value {v};" for v in ivars]
    lines += [
        "    rt::Value INIT(rt::Args a);",
        "    rt::Value RUN(rt::Args a);",
        "    rt::Value CLOSE(rt::Args a);",
        "    bool SEEK(const rt::Value& key, const rt::Value& soft);",
        "    std::string TITLE() const;",
        "    int32_t count() const;",
        "};",
        "",
        f"rt::Value {c}::INIT(rt::Args a) {{ V0 = a[0]; return rt::Value(); }}",
        f"rt::Value {c}::RUN(rt::Args a) {{ return a.empty() ? V1 : a[0]; }}",
        f"rt::Value {c}::CLOSE(rt::Args) {{ V2 = rt::Value(); return rt::Value(true); }}",
        f"bool {c}::SEEK(const rt::Value& key, const rt::Value& soft) {{ V3 = key; return soft.is_nil(); }}",
        f'std::string {c}::TITLE() const {{ return "{c}"; }}',
        f"int32_t {c}::count() const {{ return {n}; }}",
        "",
        f"const rt::Class& {c}::static_class() {{",
        f'    static const rt::Class& c = rt::ClassDef<{c}>("{c}")',
        "                                    .creatable()",
    ]
    lines += [f'                                    .ivar("{v}", &{c}::{v})' for v in ivars]
    lines += [
        f'                                    .method("INIT", &{c}::INIT)',
        f'                                    .method("RUN", &{c}::RUN)',
        f'                                    .method("CLOSE", &{c}::CLOSE)',
        f'                                    .method("SEEK", &{c}::SEEK)',
        f'                                    .method("TITLE", &{c}::TITLE)',
        f'                                    .access("COUNT", &{c}::count)',
        "                                    .build();",
        "    return c;",
        "}",
        "",
    ]
    return "\n".join(lines)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    total = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    per_file = int(sys.argv[3]) if len(sys.argv) > 3 else 50
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "base.cpp"), "w") as f:
        f.write(HEADER)
    for start in range(0, total, per_file):
        names = range(start, min(start + per_file, total))
        body = HEADER + "namespace synth {\n\n" + "\n".join(one_class(n) for n in names) + "\n"
        body += "void register_all_%02d() {\n" % (start // per_file)
        body += "".join(f"    SYNTH{n:04d}::static_class();\n" for n in names)
        body += "}\n\n}  // namespace synth\n"
        with open(os.path.join(out, "classes_%02d.cpp" % (start // per_file)), "w") as f:
            f.write(body)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes a library's class registration from its class declarations.

Every class a header declares with RT_CLASS(NAME) is registered by calling its
static_class(). For the library in folder src/<lib> the script writes

  <out>/declared_classes/<lib_id>.h    declares the functions below
  <out>/declared_classes/<lib_id>.cpp  defines them

with one function for the whole library, declared_classes::register_<lib_id>(),
and one for each sub-folder, register_<lib_id>_<sub>(), that registers the
classes of the headers under that sub-folder (the table groups use them).
<lib_id> is the folder below src/ as an identifier ("tables/windows" gives
"tables_windows"). The classes come in the order of the header paths, then of
their declarations in the header.

Headers of the tests are left out: those whose name begins with "test",
holds "testkit" or "fixture" or ends in "_test.h". A class in an unnamed namespace or declared by
a macro is left out (it cannot be named from another file); RT_CLASS in a
#define is a macro's body and is left out too.

Usage: declared_classes.py SRC_ROOT LIB_DIR OUT_DIR HEADER...
The files are written only when their text changes, so that a header edit
that adds or removes no class rebuilds nothing.
"""

import os
import re
import sys

TOKEN = re.compile(
    r"""
    (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<string>R"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)"|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*')
  | (?P<pp>^[ \t]*\#(?:\\\n|[^\n])*)
  | (?P<ident>[A-Za-z_]\w*)
  | (?P<punct>::|[{}();<>,=:])
  | (?P<other>\S)
    """,
    re.VERBOSE | re.DOTALL | re.MULTILINE,
)

TEST_HEADER = re.compile(r"(^test|testkit|fixture|_test\.h$)")


def tokens(text):
    for m in TOKEN.finditer(text):
        kind = m.lastgroup
        if kind in ("comment", "pp", "delim"):
            continue
        if kind == "string":
            yield "string", '""'
        else:
            yield kind, m.group(kind)


def declared_classes(text):
    """The qualified name of every class the text declares with RT_CLASS, in
    order; and the problems met (classes that cannot be named from outside)."""
    toks = list(tokens(text))
    found, problems = [], []
    # One frame for each open brace: the scopes it opened, ("namespace",
    # name) ("" for an unnamed one) or ("class", name); [("block", "")] for a
    # function body or an initialiser.
    frames = []
    pending = None  # the scopes the next "{" opens
    i = 0
    while i < len(toks):
        kind, tok = toks[i]
        if kind == "ident" and tok == "namespace":
            # namespace a::b {   or   namespace x = y;
            names = []
            j = i + 1
            while j < len(toks) and (toks[j][0] == "ident" or toks[j][1] == "::"):
                if toks[j][0] == "ident" and toks[j][1] != "inline":
                    names.append(toks[j][1])
                j += 1
            if j < len(toks) and toks[j][1] == "{":
                pending = [("namespace", n) for n in names] or [("namespace", "")]
            i = j
            continue
        if kind == "ident" and tok in ("class", "struct", "union"):
            prev = toks[i - 1][1] if i > 0 else ""
            if prev not in ("enum", "<", ",", "friend"):
                # The class head runs to "{" (a definition); ";" "(" ")" ">" "="
                # end something else (a declaration, a parameter, a variable).
                name = None
                j = i + 1
                while j < len(toks) and toks[j][1] not in ("{", ";", "(", ")", ">", "=", ":"):
                    if toks[j][0] == "ident" and toks[j][1] not in ("final", "alignas"):
                        name = toks[j][1]
                    j += 1
                if j < len(toks) and toks[j][1] == ":":  # base classes
                    while j < len(toks) and toks[j][1] not in ("{", ";"):
                        j += 1
                if j < len(toks) and toks[j][1] == "{" and name:
                    pending = [("class", name)]
                    i = j
                    continue
        if tok == "RT_CLASS" and i + 3 < len(toks) and toks[i + 1][1] == "(" and toks[i + 3][1] == ")":
            name = toks[i + 2][1]
            scopes = [s for f in frames for s in f]
            if not scopes or scopes[-1] != ("class", name):
                problems.append(f"RT_CLASS({name}) outside a class of that name")
            elif ("namespace", "") in scopes or ("block", "") in scopes:
                problems.append(f"RT_CLASS({name}) in an unnamed namespace or a function")
            else:
                found.append("::" + "::".join(s[1] for s in scopes))
            i += 4
            continue
        if tok == "{":
            frames.append(pending or [("block", "")])
            pending = None
        elif tok == "}":
            if frames:
                frames.pop()
        elif tok == ";":
            pending = None
        i += 1
    return found, problems


def ident(path):
    return re.sub(r"\W", "_", path)


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main(argv):
    src_root, lib_dir, out_dir = (os.path.abspath(a) for a in argv[1:4])
    headers = sorted(os.path.abspath(h) for h in argv[4:])
    lib_rel = os.path.relpath(lib_dir, src_root).replace(os.sep, "/")
    lib_id = ident(lib_rel)

    # Classes by the sub-folder (first level below the library) they are in.
    by_group = {}
    includes = []
    errors = []
    for h in headers:
        rel = os.path.relpath(h, src_root).replace(os.sep, "/")
        if TEST_HEADER.search(os.path.basename(rel)):
            continue
        with open(h, encoding="utf-8") as f:
            text = f.read()
        if "RT_CLASS" not in text:
            continue
        names, problems = declared_classes(text)
        errors += [f"{rel}: {p}" for p in problems]
        if not names:
            continue
        includes.append(rel)
        inner = os.path.relpath(h, lib_dir).replace(os.sep, "/").split("/")
        group = inner[0] if len(inner) > 1 else ""
        by_group.setdefault(group, []).extend(names)
    for e in errors:
        print(f"declared_classes.py: {e}", file=sys.stderr)

    banner = f"// Written by cmake/declared_classes.py from the class declarations of src/{lib_rel}.\n"
    groups = sorted(g for g in by_group if g)
    decl = [banner, "#pragma once\n\n", "namespace declared_classes {\n\n"]
    decl.append(f"// Every class declared in the headers of src/{lib_rel}.\n")
    decl.append(f"void register_{lib_id}();\n")
    for g in groups:
        decl.append(f"// The classes declared in the headers under src/{lib_rel}/{g}.\n")
        decl.append(f"void register_{lib_id}_{ident(g)}();\n")
    decl.append("\n}  // namespace declared_classes\n")

    src = [banner, f'#include "declared_classes/{lib_id}.h"\n\n']
    src += [f'#include "{rel}"\n' for rel in includes]
    src.append("\nnamespace declared_classes {\n")
    for g in groups:
        src.append(f"\nvoid register_{lib_id}_{ident(g)}() {{\n")
        src += [f"    {n}::static_class();\n" for n in by_group[g]]
        src.append("}\n")
    src.append(f"\nvoid register_{lib_id}() {{\n")
    src += [f"    {n}::static_class();\n" for n in by_group.get("", [])]
    src += [f"    register_{lib_id}_{ident(g)}();\n" for g in groups]
    src.append("}\n\n}  // namespace declared_classes\n")

    write_if_changed(os.path.join(out_dir, "declared_classes", lib_id + ".h"), "".join(decl))
    write_if_changed(os.path.join(out_dir, "declared_classes", lib_id + ".cpp"), "".join(src))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

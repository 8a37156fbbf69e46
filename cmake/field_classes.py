#!/usr/bin/env python3
"""Writes the classes that consist of their fields and initial values only.

A .fields file (src/app/fieldclasses/) declares classes, each a line

    class NAME : BASE

followed by its fields in declaration order, one row a group of fields of
one type and initial value:

    NAME, NAME ... | type | initial value

Types: logical, integer, unsigned, float, string, date, array, object,
symbol, value, plain (a logical or a number), reference. Initial values: "-" (none: the empty value of the
type), "empty" (the same, set explicitly), TRUE, FALSE, a number, "a text",
blanks N (a text of N blanks), {} (a new empty array for each object).
A row "private N | type | initial value" stands for fields the class
declares without a name; nothing can reach them by name, so they are only
counted. A row "outlet NAME, NAME ..." gives fields declared above it the
kind of an outlet (rt::Class::is_outlet): where the run's output goes, a
file, folder, device or port, which no stored text assigns. "#" begins a
comment; blank lines are skipped.

The base is a class of the program (its C++ class of the same name, from
the header given for it below) or a class declared earlier in the files.
A class declared "class NAME" without a base has no operation at all: a
message sent to it answers NIL.
For each class the output declares a C++ class deriving from its base's,
registered with its fields as named slots; a new object carries the
initial values before its INIT runs, each {} a new array of its own. It
also writes the list of every class, field, type and initial value for the
tests (app::field_classes()).

A line that does not parse, a type or value that does not exist, a value
that is not of its field's type, a field or class named twice, or an
unknown base stops the build with the file and line.

Usage: field_classes.py OUT.cpp OUT.h FILE.fields...
The outputs are written only when their text changes.
"""

import re
import sys

from generated_files import write_if_changed

NAME = re.compile(r"[A-Z_][A-Z0-9_]*\Z")
# The program's classes a field class may derive from, and their headers.
BASES = {
    "TBWINREPORT": "reports/tbwinreport.h",
    "TBWINREPORTKN": "reports/tbwinreport.h",
    "TBWINFMTREPORT": "reports/fmtreport.h",
    "TBWINFMTREPORTKN": "formats/print/fmtreportkn.h",
    "TBTABLE": "ui/window/table.h",
    "TBFORM": "ui/framework/form.h",
    "PARAMETERDATAWINDOW": "ui/dialogs/paramwin.h",
    "TBDATAWINDOW": "ui/framework/datawin.h",
    "TBDIALOGWINDOW": "ui/framework/dialogwin.h",
    "CHANGECODEWINDOW": "accounts/windows/codechange.h",
}
# The C++ names of the bases that live in a namespace.
QUALIFIED = {"TBTABLE": "ui::TBTABLE", "TBFORM": "ui::TBFORM", "PARAMETERDATAWINDOW": "ui::PARAMETERDATAWINDOW",
             "TBDATAWINDOW": "ui::TBDATAWINDOW", "TBDIALOGWINDOW": "ui::TBDIALOGWINDOW"}
# A class without a base derives from this C++ class: it answers every
# message with NIL, as an object that has its fields and no operation.
NO_BASE = "FieldsOnly"
TYPES = {"logical", "integer", "unsigned", "float", "string", "date", "array", "object", "symbol", "value", "plain",
         "reference"}


class FieldError(Exception):
    pass


def parse_value(text, type_):
    text = text.strip()
    if text in ("-", "empty"):
        return ("Empty", None)
    if text in ("TRUE", "FALSE"):
        if type_ not in ("logical", "value"):
            raise FieldError("%s is not a value of a %s field" % (text, type_))
        return ("Logical", text == "TRUE")
    if re.fullmatch(r"-?[0-9]+(\.[0-9]+)?", text):
        if type_ not in ("integer", "unsigned", "float", "value"):
            raise FieldError("%s is not a value of a %s field" % (text, type_))
        if type_ == "unsigned" and text.startswith("-"):
            raise FieldError("an unsigned field starts at 0 or above")
        return ("Number", text)
    m = re.fullmatch(r'"([^"\\]*)"', text)
    if m:
        if type_ not in ("string", "value"):
            raise FieldError("a text is not a value of a %s field" % type_)
        return ("Text", m.group(1))
    m = re.fullmatch(r"blanks ([0-9]+)", text)
    if m:
        if type_ != "string":
            raise FieldError("blanks are the value of a string field")
        return ("Text", " " * int(m.group(1)))
    if text == "{}":
        if type_ != "array":
            raise FieldError("{} is the value of an array field")
        return ("Array", None)
    raise FieldError("%r is not an initial value" % text)


def read(paths):
    classes = []
    known = dict(BASES)
    for path in paths:
        current = None
        with open(path, encoding="utf-8") as f:
            for number, raw in enumerate(f, 1):
                # A comment begins at "#" outside a text.
                out, quoted = [], False
                for c in raw.rstrip("\n"):
                    if c == '"':
                        quoted = not quoted
                    if c == "#" and not quoted:
                        break
                    out.append(c)
                line = "".join(out).rstrip()
                if not line.strip():
                    continue
                where = "%s:%d" % (path, number)
                try:
                    m = re.fullmatch(r"class ([A-Z0-9_]+)(?: : ([A-Z0-9_]+))?", line.strip())
                    if m:
                        name, base = m.groups()
                        if name in known:
                            raise FieldError("%s is declared already" % name)
                        if base is not None and base not in known:
                            raise FieldError("the base %s is not a class a field class may derive from" % base)
                        current = {"name": name, "base": base, "fields": [], "outlets": [], "private": 0, "where": where}
                        known[name] = None
                        classes.append(current)
                        continue
                    if current is None:
                        raise FieldError("a field row before its class")
                    om = re.fullmatch(r"outlet (.+)", line.strip())
                    if om:
                        for n in (x.strip() for x in om.group(1).split(",")):
                            if not any(f[0] == n for f in current["fields"]):
                                raise FieldError("the outlet %s is no field of %s above" % (n, current["name"]))
                            if n in current["outlets"]:
                                raise FieldError("%s is an outlet of %s already" % (n, current["name"]))
                            current["outlets"].append(n)
                        continue
                    cols = [c.strip() for c in line.split("|")]
                    if len(cols) != 3:
                        raise FieldError("a field row is: names | type | initial value")
                    names, type_, init = cols
                    if type_ not in TYPES:
                        raise FieldError("no type %r" % type_)
                    value = parse_value(init, type_)
                    pm = re.fullmatch(r"private ([0-9]+)", names)
                    if pm:
                        current["private"] += int(pm.group(1))
                        continue
                    for n in (x.strip() for x in names.split(",")):
                        if not NAME.match(n):
                            raise FieldError("%r is not a field name" % n)
                        if any(f[0] == n for f in current["fields"]):
                            raise FieldError("%s is a field of %s already" % (n, current["name"]))
                        current["fields"].append((n, type_, value))
                except FieldError as e:
                    raise FieldError("%s: %s" % (where, e))
    return classes


def c_text(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def init_expr(type_, value):
    kind, x = value
    if kind == "Logical":
        return "rt::Value(%s)" % ("true" if x else "false")
    if kind == "Number":
        if type_ == "float" or "." in x:
            return "rt::Value(%s)" % (x if "." in x else x + ".0")
        return "rt::Value(%s)" % x
    if kind == "Text":
        return "rt::Value(%s)" % c_text(x)
    if kind == "Array":
        return "rt::Value()"  # made for each object by the factory
    # The empty value of the type.
    return {"logical": "rt::Value(false)", "integer": "rt::Value(0)", "unsigned": "rt::Value(0)",
            "float": "rt::Value(0.0)", "string": 'rt::Value("")', "date": "rt::Value::empty_date()"}.get(
        type_, "rt::Value()")


def written_value(type_, value):
    """The initial value as the tests compare it."""
    kind, x = value
    if kind == "Logical":
        return "TRUE" if x else "FALSE"
    if kind == "Number":
        return x
    if kind == "Text":
        return '"' + x + '"'
    if kind == "Array":
        return "{}"
    return {"logical": "FALSE", "integer": "0", "unsigned": "0", "float": "0", "string": '""',
            "date": "empty date"}.get(type_, "NIL")


def generate(classes):
    headers = sorted({BASES[c["base"]] for c in classes if c["base"] in BASES})

    def cpp_base(c):
        return NO_BASE if c["base"] is None else QUALIFIED.get(c["base"], c["base"])
    h = ["// Written by cmake/field_classes.py from src/app/fieldclasses/*.fields: edit those.",
         "#pragma once", "", "#include <vector>", ""]
    h += ['#include "%s"' % x for x in headers]
    h += ["", "namespace app {", ""]
    if any(c["base"] is None for c in classes):
        h += ["// The C++ base of the classes without one: no operation, every message",
              "// answered with NIL.",
              "class %s : public rt::Object {" % NO_BASE, "public:",
              "    rt::Value NOMETHOD(rt::Symbol, rt::Args) override { return rt::Value(); }", "};", ""]
    for c in classes:
        h += ["class %s : public %s {" % (c["name"], cpp_base(c)), "    RT_CLASS(%s)" % c["name"], "};"]
    h += ["",
          "// A field of a field class, its type and its initial value as the rows",
          "// write them.",
          "struct FieldRow {",
          "    const char* cls;",
          "    const char* field;",
          "    const char* type;",
          "    const char* initial;",
          "};",
          "// Every field class with the count of its fields without a name.",
          "struct FieldClassRow {",
          "    const char* cls;",
          "    const char* base;",
          "    int unnamed;",
          "};",
          "const std::vector<FieldRow>& field_rows();",
          "const std::vector<FieldClassRow>& field_classes();",
          "// Registers every field class (after their bases).",
          "void register_field_classes();",
          "", "}  // namespace app", ""]
    cpp = ["// Written by cmake/field_classes.py from src/app/fieldclasses/*.fields: edit those.",
           '#include "field_classes/app.h"', "", "namespace app {", ""]
    by_name = {c["name"]: c for c in classes}

    def arrays_of(c):
        """The array fields of the class and of the field classes it derives
        from: the factory makes each one new, for the base's part too."""
        own = [f[0] for f in c["fields"] if f[2][0] == "Array"]
        base = by_name.get(c["base"])
        return (arrays_of(base) if base else []) + own

    for c in classes:
        arrays = arrays_of(c)
        cpp.append("const rt::Class& %s::static_class() {" % c["name"])
        if c["base"] is None:
            cpp.append('    static const rt::Class& c = rt::ClassDef<%s>("%s")' % (c["name"], c["name"]))
        else:
            cpp.append('    static const rt::Class& c = rt::ClassDef<%s>("%s", %s::static_class())' %
                       (c["name"], c["name"], cpp_base(c)))
        cpp.append("        .factory([](rt::Args) {")
        cpp.append("            rt::Ref<rt::Object> o(new %s());" % c["name"])
        for a in arrays:
            cpp.append('            rt::assign(*o, rt::Symbol("%s"), rt::Value(rt::Array()));' % a)
        cpp.append("            return o;")
        cpp.append("        })")
        for n, t, v in c["fields"]:
            cpp.append('        .slot("%s", %s)' % (n, init_expr(t, v)))
        for n in c["outlets"]:
            cpp.append('        .outlet("%s")' % n)
        cpp.append("        .build();")
        cpp.append("    return c;")
        cpp.append("}")
        cpp.append("")
    cpp.append("const std::vector<FieldRow>& field_rows() {")
    cpp.append("    static const std::vector<FieldRow> rows{")
    for c in classes:
        for n, t, v in c["fields"]:
            cpp.append('        {"%s", "%s", "%s", %s},' % (c["name"], n, t, c_text(written_value(t, v))))
    cpp.append("    };")
    cpp.append("    return rows;")
    cpp.append("}")
    cpp.append("")
    cpp.append("const std::vector<FieldClassRow>& field_classes() {")
    cpp.append("    static const std::vector<FieldClassRow> rows{")
    for c in classes:
        cpp.append('        {"%s", "%s", %d},' % (c["name"], c["base"] or "", c["private"]))
    cpp.append("    };")
    cpp.append("    return rows;")
    cpp.append("}")
    cpp.append("")
    cpp.append("void register_field_classes() {")
    for c in classes:
        cpp.append("    %s::static_class();" % c["name"])
    cpp.append("}")
    cpp.append("")
    cpp.append("}  // namespace app")
    cpp.append("")
    return "\n".join(cpp), "\n".join(h)


def main(argv):
    if len(argv) < 3:
        sys.stderr.write("usage: field_classes.py OUT.cpp OUT.h FILE.fields...\n")
        return 2
    try:
        classes = read(sorted(argv[3:]))
    except FieldError as e:
        sys.stderr.write("field classes: %s\n" % e)
        return 1
    cpp, h = generate(classes)
    write_if_changed(argv[2], h)
    write_if_changed(argv[1], cpp)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

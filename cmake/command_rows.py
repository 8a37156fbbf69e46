#!/usr/bin/env python3
"""Writes the main window's command table from its row files.

Each command of the main window that follows one of the common forms is one
row of a .rows file (src/app/commandrows/). A row is one line of columns
separated by "|"; "#" begins a comment outside a text; blank lines are
skipped. The first column is the command's name, the second its form; the
rest depend on the form:

    NAME | open      | CLASS | creation arguments | messages | result
    NAME | local     | CLASS | creation arguments | messages | result
    NAME | return    | CLASS | creation arguments
    NAME | tempclass | OPERATION | arguments | result
    NAME | call      | SIBLING | arguments | result
    NAME | delegate  | SIBLING
    NAME | notice    | "caption" | "text"
    NAME | hand

open: when the program carries CLASS, an object of it is created with the
arguments, kept in the main window's CALLCLASS and sent the messages in
their order; local: the same, the object kept for the command only;
return: the object created and answered, nothing sent; tempclass: a new
TEMPCLASS sent OPERATION with the arguments; call: the sibling command
called with the arguments; delegate: the sibling called with the main
window when the main window has it, FALSE when it answers FALSE; notice:
an information box. hand: the command is written in code elsewhere; the
row says only that the main window must answer it.

Arguments are separated by commas: "text" (\\" and \\\\ inside), a number,
TRUE, FALSE, NIL, SELF (the main window), #NAME (a symbol), {an, array},
$N (the command's own N-th argument, NIL when it has fewer),
GOGLOBALCONST.FIELD (a setting's value when the command runs), SELF.FIELD
(a field of the main window),
ALLTRIM(value) (a text without its blanks at either end), value + value
(texts joined into one), NEW(CLASS) (a new object of the class, created
without arguments when the command runs; NIL when the program lacks it), and
IF(GOSYSCONST.FIELD, when true, when false) (a logical setting of one of the
settings objects, read when the command runs).
Messages are separated by ";": NAME(arguments), or PATH.TO.FIELD := value
(the path's accesses from the new object, the last one assigned). The
result is empty (TRUE), SELF, NIL, FALSE, TRUE or LAST (what the last
message answered; for tempclass what the operation answered, for call
what the sibling answered).

An open or local row's form may carry a guard that must hold before the
class is even tested, else the command ends with its result:
    NAME | open when GOSYSCONST.FIELD | ...        (a logical setting on)
    NAME | open when not GOSYSCONST.FIELD | ...    (off)
    NAME | open when GOSYSCONST.FIELD > 0 | ...    (a number above nought)

or a setting written first, before the class is tested:
    NAME | open after GOGLOBALCONST.FIELD := TRUE | ...

A row that does not parse, a form that does not exist, a command named
twice, or a name that is not a plain name stops the build with the file and
line. Every setting a row reads or writes is named in the output by its
member's constant too (names::SYSCONSTCLASS::Msg::FIELD for GOSYSCONST, and
so for GOKNCONST, GOQXCONST and GOGLOBALCONST), so that a misspelt setting
does not compile.

Usage: command_rows.py OUT.cpp FILE.rows...
The output is written only when its text changes.
"""

import re
import sys

from generated_files import write_if_changed

NAME = re.compile(r"[A-Z_][A-Z0-9_]*\Z")
FORMS = {
    "open": "Open",
    "local": "Local",
    "return": "Return",
    "tempclass": "Tempclass",
    "call": "Call",
    "delegate": "Delegate",
    "notice": "Notice",
    "hand": "Hand",
}
SETTINGS = ("GOSYSCONST", "GOKNCONST", "GOQXCONST", "GOGLOBALCONST")
# The class of each settings object and the name header that declares its
# members: the table names every setting it reads or writes by that
# member's constant, so that a misspelt setting does not compile.
SETTING_CLASSES = {"GOSYSCONST": ("SYSCONSTCLASS", "settings/sysconst.names.h"),
                   "GOKNCONST": ("KNCONSTCLASS", "settings/knconst.names.h"),
                   "GOQXCONST": ("QXCONSTCLASS", "settings/qxconst.names.h"),
                   "GOGLOBALCONST": ("GLOBALCONSTCLASS", "core/globalconst.names.h")}
RESULTS = {"": "True", "TRUE": "True", "SELF": "Self", "NIL": "Nil", "FALSE": "False", "LAST": "Last"}


class RowError(Exception):
    pass


def tokens(line):
    """The line's tokens: (kind, text). Kinds: str, num, name, sym, punct."""
    out = []
    i = 0
    n = len(line)
    while i < n:
        c = line[i]
        if c in " \t":
            i += 1
        elif c == "#" and i + 1 < n and (line[i + 1].isalpha() or line[i + 1] == "_"):
            m = re.match(r"#([A-Za-z_][A-Za-z0-9_]*)", line[i:])
            out.append(("sym", m.group(1)))
            i += len(m.group(0))
        elif c == "#":
            break
        elif c == '"':
            j = i + 1
            text = []
            while True:
                if j >= n:
                    raise RowError("a text is not closed")
                if line[j] == "\\":
                    if j + 1 >= n or line[j + 1] not in '"\\':
                        raise RowError('only \\" and \\\\ may follow a backslash in a text')
                    text.append(line[j + 1])
                    j += 2
                elif line[j] == '"':
                    break
                else:
                    text.append(line[j])
                    j += 1
            out.append(("str", "".join(text)))
            i = j + 1
        elif c == "$":
            m = re.match(r"\$([1-9])", line[i:])
            if not m:
                raise RowError("$ is followed by the argument's number, 1 to 9")
            out.append(("param", m.group(1)))
            i += 2
        elif c.isdigit() or (c == "-" and i + 1 < n and line[i + 1].isdigit()):
            m = re.match(r"-?[0-9]+(\.[0-9]+)?", line[i:])
            out.append(("num", m.group(0)))
            i += len(m.group(0))
        elif c.isalpha() or c == "_":
            m = re.match(r"[A-Za-z_][A-Za-z0-9_]*", line[i:])
            out.append(("name", m.group(0)))
            i += len(m.group(0))
        elif line.startswith(":=", i):
            out.append(("punct", ":="))
            i += 2
        elif c in "|,;(){}.>+":
            out.append(("punct", c))
            i += 1
        else:
            raise RowError("unexpected character %r" % c)
    return out


def columns(toks):
    cols = [[]]
    for t in toks:
        if t == ("punct", "|"):
            cols.append([])
        else:
            cols[-1].append(t)
    return cols


class Parser:
    def __init__(self, toks):
        self.toks = toks
        self.i = 0

    def peek(self):
        return self.toks[self.i] if self.i < len(self.toks) else (None, None)

    def take(self):
        t = self.peek()
        if t[0] is None:
            raise RowError("the column ends too early")
        self.i += 1
        return t

    def expect(self, p):
        t = self.take()
        if t != ("punct", p):
            raise RowError("%r expected, %r found" % (p, t[1]))

    def done(self):
        return self.i >= len(self.toks)

    def value(self):
        """A term, or terms joined by "+" into one text."""
        first = self.term()
        if self.peek() != ("punct", "+"):
            return first
        parts = [first]
        while self.peek() == ("punct", "+"):
            self.take()
            parts.append(self.term())
        return ("Join", parts)

    def term(self):
        kind, text = self.take()
        if kind == "str":
            return ("Text", text)
        if kind == "num":
            return ("Number" if "." in text else "Whole", text)
        if kind == "sym":
            if not NAME.match(text):
                raise RowError("a symbol is a plain upper-case name: #%s" % text)
            return ("Sym", text)
        if kind == "param":
            return ("Param", text)
        if kind == "name" and text == "ALLTRIM":
            self.expect("(")
            inner = self.value()
            self.expect(")")
            return ("Trimmed", [inner])
        if kind == "name" and text == "NEW":
            self.expect("(")
            cls = plain_name(self.take(), "the class of NEW")
            self.expect(")")
            return ("New", cls)
        if kind == "name" and text == "IF":
            self.expect("(")
            setting = [plain_name(self.take(), "a settings object")]
            if setting[0] not in SETTINGS:
                raise RowError("IF reads a setting of " + ", ".join(SETTINGS))
            self.expect(".")
            setting.append(plain_name(self.take(), "a setting"))
            self.expect(",")
            yes = self.value()
            self.expect(",")
            no = self.value()
            self.expect(")")
            return ("Choice", (".".join(setting), [yes, no]))
        if kind == "name" and text in SETTINGS:
            self.expect(".")
            return ("Setting", text + "." + plain_name(self.take(), "a setting"))
        if (kind, text) == ("name", "SELF") and self.peek() == ("punct", "."):
            self.take()
            return ("SelfField", plain_name(self.take(), "a field of the main window"))
        if kind == "name":
            if text in ("TRUE", "FALSE", "NIL", "SELF"):
                return ({"TRUE": "True", "FALSE": "False", "NIL": "Nil", "SELF": "Self"}[text], None)
            raise RowError("%s is not a value (a symbol is written #%s)" % (text, text))
        if (kind, text) == ("punct", "{"):
            items = []
            if self.peek() == ("punct", "}"):
                self.take()
                return ("Array", items)
            while True:
                items.append(self.value())
                t = self.take()
                if t == ("punct", "}"):
                    return ("Array", items)
                if t != ("punct", ","):
                    raise RowError("',' or '}' expected in an array")
        raise RowError("a value expected, %r found" % text)

    def values(self, closing=None):
        vals = []
        if self.done() or (closing and self.peek() == ("punct", closing)):
            return vals
        while True:
            vals.append(self.value())
            if self.done() or (closing and self.peek() == ("punct", closing)):
                return vals
            self.expect(",")


def plain_name(t, what):
    kind, text = t
    if kind != "name" or not NAME.match(text):
        raise RowError("%s must be a plain upper-case name, not %r" % (what, text))
    return text


def parse_args(col):
    p = Parser(col)
    vals = p.values()
    if not p.done():
        raise RowError("unexpected %r after the arguments" % p.peek()[1])
    return vals


def parse_messages(col):
    msgs = []
    p = Parser(col)
    while not p.done():
        names = [plain_name(p.take(), "a message")]
        while p.peek() == ("punct", "."):
            p.take()
            names.append(plain_name(p.take(), "a field"))
        t = p.take()
        if t == ("punct", "("):
            if len(names) != 1:
                raise RowError("a message is sent to the new object itself: %s" % ".".join(names))
            args = p.values(")")
            p.expect(")")
            msgs.append((names[0], args, []))
        elif t == ("punct", ":="):
            msgs.append((None, [p.value()], names))
        else:
            raise RowError("'(' or ':=' expected after %s" % ".".join(names))
        if not p.done():
            p.expect(";")
    return msgs


def parse_result(col):
    if not col:
        return "True"
    if len(col) != 1 or col[0][0] != "name" or col[0][1] not in RESULTS:
        raise RowError("the result is one of TRUE, SELF, NIL, FALSE, LAST or empty")
    return RESULTS[col[0][1]]


# The forms whose columns after the form are a target and then, each one
# optional, these columns in order.
LAYOUTS = {
    "open": ("the class", ("args", "msgs", "result")),
    "local": ("the class", ("args", "msgs", "result")),
    "return": ("the class", ("args",)),
    "tempclass": ("the operation", ("args", "result")),
    "call": ("the sibling", ("args", "result")),
    "delegate": ("the sibling", ()),
}
COLUMN_PARSERS = {"args": parse_args, "msgs": parse_messages, "result": parse_result}


def parse_guard(toks):
    """(setting, kind) of "when [not] GLOBAL.FIELD [> 0]"."""
    p = Parser(toks)
    if p.take() != ("name", "when"):
        raise RowError("a form is followed only by a guard: when ...")
    kind = "On"
    if p.peek() == ("name", "not"):
        p.take()
        kind = "Off"
    setting = plain_name(p.take(), "a settings object")
    if setting not in SETTINGS:
        raise RowError("a guard reads a setting of " + ", ".join(SETTINGS))
    p.expect(".")
    setting += "." + plain_name(p.take(), "a setting")
    if not p.done():
        if kind == "Off" or p.take() != ("punct", ">") or p.take() != ("num", "0") or not p.done():
            raise RowError("a guard compares a number only as > 0")
        kind = "Positive"
    return (setting, kind)


def parse_setting(toks):
    """(setting, value) of "after GLOBAL.FIELD := value"."""
    p = Parser(toks)
    v = p.value()
    if v[0] != "Setting":
        raise RowError("after names a setting: after GOGLOBALCONST.FIELD := value")
    p.expect(":=")
    value = p.value()
    if not p.done():
        raise RowError("unexpected %r after the setting's value" % p.peek()[1])
    return (v[1], value)


def parse_row(line):
    cols = columns(tokens(line))
    if cols == [[]]:
        return None
    name = plain_name(cols[0][0], "the command") if len(cols[0]) == 1 else None
    if name is None:
        raise RowError("the first column is the command's name")
    if len(cols) < 2 or not cols[1] or cols[1][0][1] not in FORMS:
        raise RowError("the second column is the form: " + ", ".join(FORMS))
    form = cols[1][0][1]
    guard, setting = (None, "None"), None
    if len(cols[1]) > 1 and cols[1][1] == ("name", "after"):
        setting = parse_setting(cols[1][2:])
    elif len(cols[1]) > 1:
        guard = parse_guard(cols[1][1:])
    if (guard[0] or setting) and form not in ("open", "local"):
        raise RowError("only an open or local row has a guard or a setting")
    rest = cols[2:]
    row = {"name": name, "form": FORMS[form], "target": None, "args": [], "msgs": [], "result": "True",
           "caption": None, "text": None, "guard": guard, "setting": setting}

    def need(lo, hi):
        if not lo <= len(rest) <= hi:
            raise RowError("a %s row has %d to %d columns after its form" % (form, lo, hi))

    def one_name(col, what):
        if len(col) != 1:
            raise RowError("%s is one name" % what)
        return plain_name(col[0], what)

    if form in LAYOUTS:
        what, optional = LAYOUTS[form]
        need(1, 1 + len(optional))
        row["target"] = one_name(rest[0], what)
        for col, key in zip(rest[1:], optional):
            row[key] = COLUMN_PARSERS[key](col)
    elif form == "notice":
        need(2, 2)
        for key, col in (("caption", rest[0]), ("text", rest[1])):
            if len(col) != 1 or col[0][0] != "str":
                raise RowError("a notice's %s is one text" % key)
            row[key] = col[0][1]
    elif form == "hand":
        need(0, 0)
    return row


def read_rows(paths):
    rows = []
    seen = {}
    for path in paths:
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                where = "%s:%d" % (path, number)
                try:
                    row = parse_row(line.rstrip("\n"))
                except RowError as e:
                    raise RowError("%s: %s" % (where, e))
                if row is None:
                    continue
                if row["name"] in seen:
                    raise RowError("%s: %s is a row already at %s" % (where, row["name"], seen[row["name"]]))
                seen[row["name"]] = where
                rows.append(row)
    return rows


def c_text(s):
    out = []
    for ch in s.encode("latin-1"):
        c = chr(ch)
        if c in '"\\':
            out.append("\\" + c)
        elif 32 <= ch < 127:
            out.append(c)
        else:
            out.append("\\%03o" % ch)
    return '"' + "".join(out) + '"'


class Writer:
    def __init__(self):
        self.arrays = []
        self.count = 0
        self.settings = []  # "GLOBAL.FIELD" of each setting named, in the order met

    def setting(self, text):
        if text not in self.settings:
            self.settings.append(text)

    def array(self, vals):
        """The name of a static array of these values' specs."""
        if not vals:
            return "nullptr", 0
        self.count += 1
        name = "v%d" % self.count
        items = [self.value(v) for v in vals]
        self.arrays.append("const ArgSpec %s[] = {%s};" % (name, ", ".join(items)))
        return name, len(vals)

    def value(self, v):
        kind, x = v
        if kind == "Text":
            return "{ArgKind::Text, %s, 0, nullptr, 0}" % c_text(x)
        if kind == "Sym":
            return '{ArgKind::Sym, "%s", 0, nullptr, 0}' % x
        if kind in ("Number", "Whole"):
            return "{ArgKind::%s, nullptr, %s, nullptr, 0}" % (kind, x)
        if kind == "SelfField":
            return '{ArgKind::SelfField, "%s", 0, nullptr, 0}' % x
        if kind == "New":
            return '{ArgKind::New, "%s", 0, nullptr, 0}' % x
        if kind == "Setting":
            self.setting(x)
            return '{ArgKind::Setting, "%s", 0, nullptr, 0}' % x
        if kind == "Param":
            return "{ArgKind::Param, nullptr, %s, nullptr, 0}" % x
        if kind in ("Join", "Trimmed"):
            name, n = self.array(x)
            return "{ArgKind::%s, nullptr, 0, %s, %d}" % (kind, name, n)
        if kind == "Choice":
            self.setting(x[0])
            name, n = self.array(x[1])
            return '{ArgKind::Choice, "%s", 0, %s, %d}' % (x[0], name, n)
        if kind == "Array":
            name, n = self.array(x)
            return "{ArgKind::Array, nullptr, 0, %s, %d}" % (name, n)
        return "{ArgKind::%s, nullptr, 0, nullptr, 0}" % kind

    def messages(self, msgs):
        if not msgs:
            return "nullptr", 0
        self.count += 1
        name = "m%d" % self.count
        items = []
        for msg_name, args, path in msgs:
            a, na = self.array(args)
            if path:
                self.count += 1
                pname = "p%d" % self.count
                self.arrays.append("const char* const %s[] = {%s};" % (pname, ", ".join('"%s"' % p for p in path)))
                items.append("{nullptr, %s, %d, %s, %d}" % (a, na, pname, len(path)))
            else:
                items.append('{"%s", %s, %d, nullptr, 0}' % (msg_name, a, na))
        self.arrays.append("const MessageSpec %s[] = {%s};" % (name, ", ".join(items)))
        return name, len(msgs)


def generate(rows):
    w = Writer()
    lines = []
    for r in rows:
        a, na = w.array(r["args"])
        m, nm = w.messages(r["msgs"])
        target = '"%s"' % r["target"] if r["target"] else "nullptr"
        caption = c_text(r["caption"]) if r["caption"] is not None else "nullptr"
        text = c_text(r["text"]) if r["text"] is not None else "nullptr"
        guard = '"%s"' % r["guard"][0] if r["guard"][0] else "nullptr"
        if r["guard"][0]:
            w.setting(r["guard"][0])
        if r["setting"]:
            w.setting(r["setting"][0])
            sv, _ = w.array([r["setting"][1]])
            setting = '"%s", %s' % (r["setting"][0], sv)
        else:
            setting = "nullptr, nullptr"
        lines.append('    {"%s", Form::%s, %s, %s, %d, %s, %d, Result::%s, %s, %s, %s, Guard::%s, %s},' %
                     (r["name"], r["form"], target, a, na, m, nm, r["result"], caption, text, guard, r["guard"][1],
                      setting))
    headers = sorted({SETTING_CLASSES[t.split(".")[0]][1] for t in w.settings})
    out = ["// Written by cmake/command_rows.py from src/app/commandrows/*.rows: edit those.",
           '#include "app/commandtable.h"', ""]
    out += ['#include "%s"' % h for h in headers]
    out += ["", "namespace app {", "namespace {", ""]
    out += w.arrays
    if w.settings:
        constants = ["&::names::%s::Msg::%s" % (SETTING_CLASSES[t.split(".")[0]][0], t.split(".")[1])
                     for t in w.settings]
        out += ["", "// The settings the rows read and write, each by its member's constant.",
                "[[maybe_unused]] constexpr rt::NameConstant kSettings[] = {%s};" % ", ".join(constants)]
    out += ["", "}  // namespace", "", "const CommandRow kCommandRows[] = {"]
    out += lines
    out += ["};", "const std::size_t kCommandRowCount = %d;" % len(rows), "", "}  // namespace app", ""]
    return "\n".join(out)


def main(argv):
    if len(argv) < 2:
        sys.stderr.write("usage: command_rows.py OUT.cpp FILE.rows...\n")
        return 2
    try:
        rows = read_rows(sorted(argv[2:]))
    except RowError as e:
        sys.stderr.write("command rows: %s\n" % e)
        return 1
    write_if_changed(argv[1], generate(rows))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Writes a library's class registration, its classes' member rows and its
name constants from its class and table declarations.

Every class a header declares with RT_CLASS(NAME) is registered by calling its
static_class(). For the library in folder src/<lib> the script writes

  <out>/declared_classes/<lib_id>.h    declares the functions below
  <out>/declared_classes/<lib_id>.cpp  defines them
  <out>/names/<lib_id>.tree            the list of the name headers it writes
                                       into the source tree (relative to src/)

with one function for the whole library, declared_classes::register_<lib_id>(),
and one for each sub-folder, register_<lib_id>_<sub>(), that registers the
classes of the headers under that sub-folder (the table groups use them).
<lib_id> is the folder below src/ as an identifier ("tables/windows" gives
"tables_windows"). The classes come in the order of the header paths, then of
their declarations in the header.

Member markers. Inside the body of a class declared with RT_CLASS, a header
marks what the class exposes by name:

    RT_METHOD(INIT, PRINT)   .method("INIT", &FOO::INIT) ...
    RT_ACCESS(TOTAL)         .access("TOTAL", &FOO::TOTAL)
    RT_ASSIGN(TOTAL)         .assign("TOTAL", &FOO::TOTAL)
    RT_IVAR(CASH)            .ivar("CASH", &FOO::CASH)
    RT_OUTLET(CASH)          .outlet("CASH")   (a member where output goes:
                             a file, folder, device, port or spool)

The markers expand to nothing. For each class the .cpp defines
FOO::rt_members(), which enters those rows in the order they are marked;
the class's static_class() calls it with .declared(). A member whose C++
name ends in an underscore (DELETE_) is registered without it ("DELETE").
Names that differ from the member otherwise keep a written row. A marker
that is malformed (no names, not an identifier, outside a class body, in a
class without RT_CLASS, a name marked twice for one kind) stops the build
with the header's line; the register functions check that a class that
marks members adds them.

RT_PRIVATE(FIRST, LAST) (platform/runtime/dynvars.h) writes no row: it names
the private variables the class's runs declare for the texts they run (a
print's format lines), names::FOO::Var::FIRST() in the class's name header.

Families. One C++ class may stand behind many run-time classes made from a
table, each with some of its members. It says RT_FAMILY(FOO) in place of
RT_CLASS; what every class of the family has is marked as above, and each
group of members that only some have is a set:

    RT_SET(Returns, RT_IVAR(MRETOPT, MRETSR) RT_METHOD(FILLPENDINGRETURN))

The .cpp defines FOO::rt_members(d), with the members for all, and
FOO::rt_members(d, FOO::Returns) for each set (platform/runtime/family.h);
the registration adds their rows with d.declared() and
rt::declared(d, FOO::Returns{}) where its table says so (a misspelt set
does not compile). A member may be in several
sets, but never both in a set and among those for all. A family is no
run-time class: it is neither registered here nor named in a name header.

Name headers, written into the source tree. names::<lib_id>[_<sub>]::cls::FOO()
is "FOO"_sym for each class, and for each class a family registers from its
rows (the first text of each row of an array kClasses in a "namespace
NAME_decl { ... }" of the folder's .cpp files, unless an RT_CLASS of the
library has the name), in the folder's names.cls.h; a names list's kinds
each in names.<kind>.h. A class's own names are in scopes of its own at
namespace scope, in the header beside the class's (foo.h gives
foo.names.h; a class in a namespace, ns::FOO, has names::ns::FOO::...):
names::FOO::Msg::INIT() for each marked member and for each row its
registration writes by hand (an alias, a lambda, a family name of
tables::family_name(def, names::C_RETHDR::Msg::RETSSR(), field): the rows of
FOO::static_class() in the folder's .cpp files and of the functions it
calls there that add to a ClassDef), names::FOO::Fld::CASH() for each field
of a table class's declaration (and for each stored name its kStoredFields
rows give a column), names::FOO::Tag::FO_CD() for each order a table class
takes (each tag of its declaration's TagDecl arrays and each order name its
declaration translates, tables::translated_order(o, {{"FO_CD", "FOOCD"}})
in its NAME_decl namespace: the first of each pair), an rt::Value of the
text as the declaration spells it, and names::FOO::Ctl::ODCNAME() for each
control of a window class's declaration (the NAME_decl namespaces of the
folder's .cpp files and headers, core/tabledecl.h and ui/windecl.h; a
table declared over another's fields, or a window joined from another's
controls, takes them from its own file, else from the first of the
folder's files, in the order of their paths, that declares them), so that
a misspelt name fails to compile; a scope without names is declared and
left incomplete. The header includes nothing but the symbol type (and the value
type for the orders) and never the class, so a file that uses only a
class's names includes it in place of the class's header and a change of
that header does not compile the file again; it makes rt::ClassNames<FOO>
stand for the scopes, through which RT_CLASS gives the class the same
scopes as its own (FOO::Fld is names::FOO::Fld: the class's own code and a
template given FOO write Fld::CASH() and T::Fld::CASH()). The class's
header includes its names header (scripts/name-scopes). A class is named
with a capital and its namespaces without one, so that neither is taken for
the folders' names (names::<lib_id>::cls ...). A base of the folder that two
or more of its tables derive from, declaring no fields of its own, has the
fields all of them declare (names::CRDRDTLSERVER::Fld::CDQTY(): code written
once for them all names its columns through the base), unless one of them
declares none.

Headers of the tests are left out: those whose name begins with "test",
holds "testkit" or "fixture" or ends in "_test.h"; so are the *_test.cpp
files. A class in an unnamed namespace or declared by
a macro is left out (it cannot be named from another file); RT_CLASS in a
#define is a macro's body and is left out too.

The menus a folder's .cpp files declare as data (ui/framework/menudecl.h:
ui::MenuRow arrays and the ui::MenuDecl menus made of them) give the name
headers of the file's folder names::<lib_id>::menu::NAME() for each item's
name (pop-ups whose name begins with an underscore left out), which the
code that answers the item names; and MENU::Ids::NAME (a constexpr int) for
each item's number where the menu class MENU gives that name one number.
scripts/name-constants --check fails on an item that
nothing answers.

The main window's commands, the first column of each row of its command
table (commandrows/*.rows, given with the files), are
names::<lib_id>::command::NAME(): the row and the code that answers or
sends the command share one constant.

Usage: declared_classes.py SRC_ROOT LIB_DIR OUT_DIR FILE...
(the folder's headers, .cpp files, names lists and row files). The files are written only when
their text changes, so that an edit that adds or removes no name rebuilds
nothing, and a member marked in a class rewrites its class header's name
header only: a file that includes the name headers it uses
(scripts/name-constants adds them) is compiled again only when one of them
changes. A name header no longer written is removed.
"""

import os
import re
import shutil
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
    """(kind, text, offset) of each token; comments, preprocessor lines and
    the insides of string literals are left out."""
    for m in TOKEN.finditer(text):
        kind = m.lastgroup
        if kind in ("comment", "pp", "delim"):
            continue
        if kind == "string":
            yield "string", '""', m.start()
        else:
            yield kind, m.group(kind), m.start()


# The member markers: the kind of row each writes.
MARKERS = {"RT_METHOD": "method", "RT_ACCESS": "access", "RT_ASSIGN": "assign", "RT_IVAR": "ivar",
           "RT_PRIVATE": "private", "RT_OUTLET": "outlet"}
# The marker that gives members marked otherwise a kind: an outlet, where
# a run's output goes (a file, folder, device, port or spool), which no
# stored text assigns. Its row names the member only.
OUTLET_MARKER = "outlet"
# The marker that registers nothing: the private variables the class's runs
# declare (platform/runtime/dynvars.h), named in the class's scope Var.
PRIVATE_MARKER = "private"


def registered_name(member):
    """The symbol a marked member is registered under: its own name, less a
    trailing underscore (DELETE_ is the C++ name of DELETE)."""
    return member[:-1] if member.endswith("_") and len(member) > 1 else member


class Declared:
    """A class declared with RT_CLASS (or RT_FAMILY: family): its qualified
    name and the members its header marks, as (kind, member) in the order
    they are marked; a family's member sets, {set: [(kind, member), ...]} in
    the order the sets are declared."""

    def __init__(self, qualified, family=False):
        self.qualified = qualified
        self.family = family
        self.members = []
        self.sets = {}
        self.privates = []  # the private variables its runs declare (RT_PRIVATE)
        self.header = None  # the header that declares it, relative to src/ (collect)
        self.key = "class"  # its class key: class or struct
        self.nested = False  # declared in the body of another class

    @property
    def name(self):
        return self.qualified.rsplit("::", 1)[-1]


def scan(text):
    """The classes the text declares with RT_CLASS, in order; the problems
    met with RT_CLASS (classes that cannot be named from outside: left out,
    the build goes on); and the errors in the member markers (each
    "line N: ...": the build stops)."""
    found, _, problems, errors = scan_all(text)
    return found, problems, errors


def scan_all(text):
    """As scan(), with the families (classes declared with RT_FAMILY, one
    C++ class behind many run-time classes) as a list of their own:
    (classes, families, problems, errors)."""
    toks = list(tokens(text))

    def line(i):
        return text.count("\n", 0, toks[i][2]) + 1 if i < len(toks) else text.count("\n") + 1

    found, families, problems, errors = [], [], [], []
    # One frame for each open brace: the scopes it opened, ("namespace",
    # name) ("" for an unnamed one) or ("class", name); [("block", "")] for a
    # function body or an initialiser.
    frames = []
    # The markers met in each class body, by the index of its frame.
    marked = {}
    declared_in = {}  # index of a class's frame -> its Declared
    pending = None  # the scopes the next "{" opens
    pending_key = None  # the class key (class, struct) of the class whose body it opens
    keys = {}  # index of a class's frame -> its class key
    member_set = None  # (set, line, frame, members marked in it) of the RT_SET being read
    i = 0
    while i < len(toks):
        kind, tok, _ = toks[i]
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
                    pending_key = tok
                    i = j
                    continue
        if (tok in ("RT_CLASS", "RT_FAMILY") and i + 3 < len(toks) and toks[i + 1][1] == "("
                and toks[i + 3][1] == ")"):
            name = toks[i + 2][1]
            scopes = [s for f in frames for s in f]
            if not scopes or scopes[-1] != ("class", name):
                problems.append(f"{tok}({name}) outside a class of that name")
            elif ("namespace", "") in scopes or ("block", "") in scopes:
                problems.append(f"{tok}({name}) in an unnamed namespace or a function")
            elif len(frames) - 1 in declared_in:
                errors.append(f"line {line(i)}: {name} is declared twice (RT_CLASS or RT_FAMILY)")
            else:
                d = Declared("::" + "::".join(s[1] for s in scopes), family=tok == "RT_FAMILY")
                d.key = keys.get(len(frames) - 1, "class")
                d.nested = any(k == "class" for k, _ in scopes[:-1])
                (families if d.family else found).append(d)
                declared_in[len(frames) - 1] = d
            i += 4
            continue
        if tok == "RT_SET":
            # RT_SET(SET, RT_IVAR(A, B) RT_METHOD(C)): a family's member set.
            at = line(i)
            scopes = frames[-1] if frames else []
            if member_set is not None:
                errors.append(f"line {at}: RT_SET inside RT_SET({member_set[0]})")
                i += 1
                continue
            if not (i + 3 < len(toks) and toks[i + 1][1] == "(" and toks[i + 2][0] == "ident"
                    and toks[i + 3][1] in (",", ")")):
                errors.append(f"line {at}: RT_SET without the name of its set and its markers in brackets")
                i += 1
                continue
            name = toks[i + 2][1]
            if not scopes or scopes[-1][0] != "class":
                errors.append(f"line {at}: RT_SET({name}) outside a class body")
                i += 3
                continue
            if toks[i + 3][1] == ")":
                errors.append(f"line {at}: RT_SET({name}) marks no member")
                i += 4
                continue
            member_set = (name, at, len(frames) - 1, [])
            i += 4
            continue
        if member_set is not None and tok == ")":
            name, at, frame, rows = member_set
            if not rows:
                errors.append(f"line {at}: RT_SET({name}) marks no member")
            sets = marked.setdefault(frame, [])
            if any(k == "set" and n == name for k, n, _ in sets):
                errors.append(f"line {at}: the set {name} is declared twice")
            else:
                sets.append(("set", name, at))
                sets.extend(rows)
                sets.append(("end", name, at))
            member_set = None
            i += 1
            continue
        if member_set is not None and tok not in MARKERS:
            errors.append(f"line {line(i)}: RT_SET({member_set[0]}): '{tok}' where a member marker belongs")
            member_set = None
            i += 1
            continue
        if kind == "ident" and tok in MARKERS:
            at = line(i)
            # RT_METHOD(A, B, C): one or more member names.
            names, j, bad = [], i + 1, None
            if j >= len(toks) or toks[j][1] != "(":
                bad = f"{tok} without its list of members in brackets"
            else:
                j += 1
                while j < len(toks) and toks[j][1] != ")":
                    if toks[j][0] != "ident":
                        bad = f"{tok}: '{toks[j][1]}' is not a member name"
                        break
                    names.append(toks[j][1])
                    j += 1
                    if j < len(toks) and toks[j][1] == ",":
                        j += 1
                        if j < len(toks) and toks[j][1] == ")":
                            bad = f"{tok}: a comma with no member after it"
                            break
                    elif j < len(toks) and toks[j][1] != ")":
                        bad = f"{tok}: '{toks[j][1]}' where a comma or ')' belongs"
                        break
                if bad is None and j >= len(toks):
                    bad = f"{tok}: the list of members is not closed"
                if bad is None and not names:
                    bad = f"{tok}() names no member"
            scopes = frames[-1] if frames else []
            if bad is None and (not scopes or scopes[-1][0] != "class"):
                bad = f"{tok}({', '.join(names)}) outside a class body"
            if bad:
                errors.append(f"line {at}: {bad}")
                i = j + 1
                continue
            rows = member_set[3] if member_set is not None else marked.setdefault(len(frames) - 1, [])
            rows.extend((MARKERS[tok], n, at) for n in names)
            i = j + 1
            continue
        if tok == "{":
            frames.append(pending or [("block", "")])
            if pending and pending[0][0] == "class":
                keys[len(frames) - 1] = pending_key
            pending = None
        elif tok == "}":
            if frames:
                top = len(frames) - 1
                rows = marked.pop(top, [])
                d = declared_in.pop(top, None)
                sets = [r for r in rows if r[0] == "set"]
                if rows and d is None:
                    errors.append(f"line {rows[0][2]}: member markers in a class without RT_CLASS "
                                  f"(or one that cannot be named from another file)")
                elif sets and not d.family:
                    errors.append(f"line {sets[0][2]}: RT_SET({sets[0][1]}) in a class without RT_FAMILY")
                elif d is not None:
                    # Every class of a family has its common members (None);
                    # a set's adds to those, so a member is marked once in
                    # each set and never both in a set and for all.
                    seen = {}  # (kind, name) -> {set or None: line}
                    into = None
                    for k, n, at in rows:
                        if k in ("set", "end"):
                            into = n if k == "set" else None
                            d.sets.setdefault(n, [])
                            continue
                        r = registered_name(n)
                        marks = seen.setdefault((k, r), {})
                        clash = into if into in marks else (None if None in marks else next(iter(marks), False))
                        if clash is not False and (into is None or clash == into or clash is None):
                            where = ("twice" if clash == into else
                                     f"for every class and in the set {into if clash is None else clash}")
                            errors.append(f"line {at}: {d.name} marks {k} {r} {where} "
                                          f"(line {marks[clash]} and line {at})")
                            continue
                        marks[into] = at
                        if k == PRIVATE_MARKER:
                            if into is not None:
                                errors.append(f"line {at}: RT_PRIVATE({n}) in the set {into}: a class's private "
                                              f"variables are no member of a set")
                            else:
                                d.privates.append(n)
                            continue
                        (d.members if into is None else d.sets[into]).append((k, n))
                keys.pop(top, None)
                frames.pop()
        elif tok == ";":
            pending = None
        i += 1
    if member_set is not None:
        errors.append(f"line {member_set[1]}: RT_SET({member_set[0]}) is not closed")
    for top, rows in marked.items():
        errors.append(f"line {rows[0][2]}: member markers in a class body that is not closed")
    return found, families, problems, errors


def declared_classes(text):
    """The qualified name of every class the text declares with RT_CLASS, in
    order; and the problems met (classes that cannot be named from outside)."""
    found, problems, _ = scan(text)
    return [d.qualified for d in found], problems


def decl_opening(toks, i):
    """The class NAME when the tokens at i open "namespace NAME_decl {",
    else None."""
    if (toks[i][1] == "namespace" and i + 2 < len(toks) and toks[i + 1][0] == "ident"
            and toks[i + 1][1].endswith("_decl") and toks[i + 2][1] == "{"):
        return toks[i + 1][1][: -len("_decl")]
    return None


def declared_rows(text, array, first_only=True):
    """{class: [name, ...]} from the arrays named `array` (a name, or a
    predicate over the array's type and name) inside "namespace NAME_decl {
    ... }": the first text of each row of the array's initialiser, in row
    order, for the class NAME. first_only: the row's first token must be the
    text (a field row); otherwise the first text of the row wherever it
    stands (a control row, whose number comes first). Empty texts are left
    out; a class whose arrays give nothing is left out."""
    out = {}
    toks = decl_tokens(text)
    takes = array if callable(array) else (lambda _type, name: name == array)
    depth = 0
    decl = None  # (class, depth of its namespace body)
    rows = None  # depth of the array initialiser's body
    row_open = False  # a row opened and its text not yet met
    i = 0
    while i < len(toks):
        kind, tok = toks[i]
        if decl is None and decl_opening(toks, i):
            depth += 1
            decl = (decl_opening(toks, i), depth)
            i += 3
            continue
        if (decl and rows is None and kind == "ident" and [t for _, t in toks[i + 1:i + 5]] == ["[", "]", "=", "{"]
                and takes(toks[i - 1][1] if i > 0 else "", tok)):
            depth += 1
            rows = depth
            i += 5
            continue
        if tok == "{":
            depth += 1
            if rows is not None and depth == rows + 1:
                row_open = not first_only
                if first_only and i + 1 < len(toks) and toks[i + 1][0] == "string":
                    row_open = True
        elif kind == "string" and row_open and rows is not None and depth == rows + 1:
            row_open = False
            if tok.startswith('"') and tok != '""':
                names = out.setdefault(decl[0], [])
                if tok[1:-1] not in names:
                    names.append(tok[1:-1])
        elif tok == "}":
            if rows is not None and depth == rows + 1:
                row_open = False
            if rows is not None and depth == rows:
                rows = None
            if decl is not None and depth == decl[1]:
                decl = None
            depth -= 1
        i += 1
    return out


def decl_tokens(text):
    """The (kind, text) of the tokens of each "namespace NAME_decl { ... }"
    of the text, its own tokens first and its closing brace last, comments,
    preprocessor lines and raw strings' delimiters left out: the tokens
    declared_rows reads (outside those namespaces a token changes nothing
    there but the depth of braces, which counts only from a namespace's
    own). The text between them is passed over by one pattern up to each
    word namespace."""
    toks = []
    pos, n = 0, len(text)
    while pos < n:
        pos = TO_NAMESPACE.match(text, pos).end()
        if pos >= n:
            break
        # At the word namespace: the start of a declaration when its next two
        # tokens are NAME_decl and {.
        head = []
        it = TOKEN.finditer(text, pos)
        for m in it:
            if m.lastgroup not in ("comment", "pp", "delim"):
                head.append((m.lastgroup, m.group(m.lastgroup)))
                if len(head) == 3:
                    break
        if not (len(head) == 3 and head[1][0] == "ident" and head[1][1].endswith("_decl") and head[2][1] == "{"):
            pos += len("namespace")
            continue
        toks += head
        depth = 1
        end = n
        for m in it:
            kind = m.lastgroup
            if kind in ("comment", "pp", "delim"):
                continue
            tok = m.group(kind)
            toks.append((kind, tok))
            if tok == "{":
                depth += 1
            elif tok == "}":
                depth -= 1
                if depth == 0:
                    end = m.end()
                    break
        pos = end
    return toks


# TOKEN's tokens up to the word namespace (or the end): the same
# alternatives in the same order, the word namespace stopping them.
TO_NAMESPACE = re.compile(
    r"(?:(?!namespace(?!\w))(?://[^\n]*|/\*.*?\*/"
    r"""|R"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)"|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*'"""
    r"|^[ \t]*\#(?:\\\n|[^\n])*|[A-Za-z_]\w*|::|[{}();<>,=:]|\S)|\s)*",
    re.DOTALL | re.MULTILINE,
)


def declared_fields(text, outside=None):
    """{table class: [field, ...]} from the field declarations of a source
    text (core/tabledecl.h's form: in "namespace NAME_decl { ... kFields[] =
    { {"SYMBOL", ...}, ... }; }" the first text of each row), in column
    order, then the stored names the declaration gives its code to read
    columns by (stored_field_names); a table whose declaration lists no
    fields is left out. A table declared over another's fields (the rules
    below) finds that one in the text, else in `outside` ({table class:
    [field, ...]}: what the other files of the library declare)."""
    out = declared_rows(text, "kFields")
    outside = outside or {}

    def over(other):
        # The fields of the table another is declared over; None: not known.
        return out[other] if other in out else outside.get(other)
    for cls, names in stored_field_names(text).items():
        if cls in out:
            out[cls] += [n for n in names if n not in out[cls]]
    plain = strip_comments(text)
    moved = {cls: (other, re.findall(r'\{\s*"(\w+)"\s*,\s*"(\w+)"\s*\}', pairs))
             for cls, other, pairs in FIELDS_MOVED.findall(plain)}
    # A table declared over a table declared so is read once that one is,
    # so the rules go round until none adds a table.
    while True:
        known = len(out)
        # A table declared over another's fields but one (kFields =
        # core::fields_without(OTHER_decl::kFields, "NAME")) has the others.
        for cls, other, gone in FIELDS_WITHOUT.findall(plain):
            if cls not in out and over(other) is not None:
                out[cls] = [n for n in over(other) if n != gone]
        # A table declared over another's fields with a few declared otherwise
        # (kFields = core::fields_changed(OTHER_decl::kFields, kChanged)) has
        # the same fields; over the first N of them (fields_changed<N>), those;
        # over them in another order (core::fields_moved(OTHER_decl::kFields,
        # {{"B", "NAME"}, ...}), within fields_changed or alone), the same
        # fields, each moved before the one named with it, in turn.
        # A changed row that gives the column another symbol ({"SYMBOL",
        # "STORED", ...} in place of the row stored as STORED) names it so.
        for cls, count, other, where, changed in FIELDS_CHANGED.findall(plain):
            if cls not in out and over(other) is not None:
                rows = over(other)[: int(count)] if count and int(count) else list(over(other))
                renamed = dict((stored, sym) for sym, stored in changed_symbols(text, where or cls, changed))
                out[cls] = [renamed.get(n, n) for n in rows]
        for cls, (other, moves) in moved.items():
            if cls not in out and over(other) is not None:
                rows = list(over(other))
                for field, before in moves:
                    if field in rows and before in rows and field != before:
                        rows.remove(field)
                        rows.insert(rows.index(before), field)
                out[cls] = rows
        # A table declared over the first N of another's fields stored under
        # other names (kFields = core::fields_stored_as<N>(OTHER_decl::kFields,
        # NAMES_decl::kFields)) has those.
        for cls, count, other in FIELDS_STORED_AS.findall(plain):
            if cls not in out and over(other) is not None:
                out[cls] = over(other)[: int(count)]
        # A table declared over another's fields (kTable{OTHER_decl::kFields,
        # ...}) has that table's fields.
        for cls, other in BORROWED_FIELDS.findall(plain):
            if cls not in out and over(other) is not None:
                out[cls] = list(over(other))
        if len(out) == known:
            break
    return out


# The declaration of a table over another table's fields: group 1 the
# table, group 2 the one whose fields it takes.
BORROWED_FIELDS = re.compile(r"\bnamespace\s+(\w+)_decl\s*\{(?:(?!\bnamespace\b)[^}]|\}(?!\s*//\s*namespace))*?"
                             r"\bTableDecl\s+kTable\s*\{\s*(?:::)?(\w+)_decl\s*::\s*kFields\b")


# The declaration of a table's fields as another's but one: group 1 the
# table, group 2 the one whose fields it takes, group 3 the field left out.
FIELDS_WITHOUT = re.compile(r"\bnamespace\s+(\w+)_decl\s*\{(?:(?!\bnamespace\b)[^}]|\}(?!\s*//\s*namespace))*?"
                            r"\bkFields\s*=\s*(?:core\s*::\s*)?fields_without\s*\(\s*(?:::)?(\w+)_decl\s*::\s*kFields\s*,"
                            r"\s*\"(\w+)\"\s*\)")


# The declaration of a table's fields as another's with some rows changed:
# group 1 the table, group 2 how many of the first it takes (empty: all),
# group 3 the one whose fields it takes.
FIELDS_CHANGED = re.compile(r"\bnamespace\s+(\w+)_decl\s*\{(?:(?!\bnamespace\b)[^}]|\}(?!\s*//\s*namespace))*?"
                            r"\bkFields\s*=\s*(?:core\s*::\s*)?fields_changed\s*(?:<\s*(\d+)\s*>)?\s*\("
                            r"\s*(?:::)?(\w+)_decl\s*::\s*kFields\s*,\s*(?:(\w+)_decl\s*::\s*)?(\w+)")


def changed_symbols(text, cls, array):
    """[(symbol, stored), ...]: the rows of the array `array` of "namespace
    CLS_decl { ... }" of a source text that give a column two
    names ({"SYMBOL", "STORED", ...})."""
    body = re.search(r"\bnamespace\s+" + re.escape(cls) + r"_decl\s*\{(.*?)\}\s*//\s*namespace\s+"
                     + re.escape(cls) + r"_decl\b", text, re.S)
    rows = body and re.search(r"\b" + re.escape(array) + r"\s*\[\s*\]\s*=\s*\{(.*?)\n\s*\};", body.group(1), re.S)
    return re.findall(r'\{\s*"(\w+)"\s*,\s*"(\w+)"', rows.group(1)) if rows else []


# The declaration of a table's fields as another's in another order (within
# fields_changed or alone): group 1 the table, group 2 the one whose fields
# it takes, group 3 the moves, {"FIELD", "BEFORE"} each.
FIELDS_MOVED = re.compile(r"\bnamespace\s+(\w+)_decl\s*\{(?:(?!\bnamespace\b)[^}]|\}(?!\s*//\s*namespace))*?"
                          r"\bkFields\s*=\s*(?:(?:core\s*::\s*)?fields_changed\s*\(\s*)?"
                          r"(?:core\s*::\s*)?fields_moved\s*\(\s*(?:::)?(\w+)_decl\s*::\s*kFields\s*,"
                          r"\s*\{((?:\s*\{\s*\"\w+\"\s*,\s*\"\w+\"\s*\}\s*,?)*)\s*\}\s*\)")


# The declaration of a table's fields as the first N of another's stored
# under other names: group 1 the table, group 2 N, group 3 the one whose
# fields it takes.
FIELDS_STORED_AS = re.compile(r"\bnamespace\s+(\w+)_decl\s*\{(?:(?!\bnamespace\b)[^}]|\}(?!\s*//\s*namespace))*?"
                              r"\bkFields\s*=\s*(?:core\s*::\s*)?fields_stored_as\s*<\s*(\d+)\s*>\s*\("
                              r"\s*(?:::)?(\w+)_decl\s*::\s*kFields\s*,")


def stored_field_names(text):
    """{table class: [stored name, ...]}: the first text of each row of an
    array kStoredFields inside "namespace NAME_decl { ... }", rows {"STORED",
    "SYMBOL"} that name a column by the name it is stored under where the
    code reads and writes it so (the table answers both names; the table's
    code checks each row against its kFields when it compiles:
    core/storedfields.h)."""
    if "kStoredFields" not in text:
        return {}
    return declared_rows(text, "kStoredFields")


def declared_controls(text, outside=None):
    """{window class: [control member, ...]} from the window declarations of
    a source text (ui/windecl.h's form: in "namespace NAME_decl { ...
    ControlDecl kControls[] = { {id, "ODCNAME", &uic::TBSINGLELINEEDIT, ...},
    ... }; }" the member of each row, its first text: the class is its
    constant's address, never a text; every ControlDecl array of the
    namespace counts), in resource order; rows without a member ("") are
    left out, their texts with them. A window whose rows are joined from
    arrays of its own and of another's (kControls = joined_controls(
    kOwnControls, OTHER_decl::kCommonControls, ...)) has their members in
    the order they are joined, then those of its arrays the join leaves
    out; another's array is found in the text, else in `outside`
    ({(other, array): [member, ...]}: what the other files of the library
    declare)."""
    out = declared_rows(text, lambda typ, _name: typ == "ControlDecl", first_only=False)
    outside = outside or {}
    for cls, parts in joined_arrays(text):
        if not any(other for other, _ in parts):
            continue  # the window's own arrays only: in the order they are declared
        rows = []
        for other, array in parts:
            shared = control_rows(text, other or cls, array)
            if shared is None and other:
                shared = outside.get((other, array))
            rows += [n for n in shared or [] if n not in rows]
        out[cls] = rows + [n for n in out.get(cls, []) if n not in rows]
    return out


def control_rows(text, cls, array):
    """The members of the ControlDecl array `array` of "namespace CLS_decl
    { ... }" of the text; None when the text declares no such array."""
    if cls + "_decl" not in text or array not in text:
        return None
    return declared_rows(text, lambda typ, name: typ == "ControlDecl" and name == array,
                         first_only=False).get(cls)


def joined_arrays(text):
    """[(window, [(other, array), ...]), ...]: the arrays each window's
    controls are joined from (joined_controls), in their order; other is
    the window whose array it is, "" for the window's own."""
    if "joined_controls" not in text:
        return []
    return [(cls, re.findall(r"(?:(?:::)?\b(\w+)_decl\s*::\s*)?(\w+)", args))
            for cls, args in JOINED_CONTROLS.findall(strip_comments(text))]


# The controls of a window joined from arrays of rows: group 1 the window,
# group 2 the arrays (its own by their names, another window's as
# OTHER_decl::kCommonControls).
JOINED_CONTROLS = re.compile(r"\bnamespace\s+(\w+)_decl\s*\{(?:(?!\bnamespace\b)[^}]|\}(?!\s*//\s*namespace))*?"
                             r"\bkControls\s*=\s*(?:ui\s*::\s*)?joined_controls\s*\(([\w\s:,]*)\)")


def declared_tags(text):
    """{table class: [order, ...]} from the index declarations of a source
    text (core/tabledecl.h's form: in "namespace NAME_decl { ... TagDecl
    kTags[] = { {"TAG", ...}, ... }; }" the first text of each row, every
    TagDecl array of the namespace counting), then the order names the
    namespace translates to its tags (the first text of each pair of a call
    of translated_order there), in their order; each spelt as declared."""
    out = declared_rows(text, lambda typ, _name: typ == "TagDecl")
    # Tags declared over a list of key texts (kTags = core::tags_over({"A",
    # "B"}, ...)) or as another table's renamed (core::tags_renamed(
    # OTHER_decl::kTags, {"A", "B"})) are named by the list.
    for cls, names in TAGS_OVER.findall(strip_comments(text)):
        rows = out.setdefault(cls, [])
        rows += [n for n in re.findall(r'"(\w+)"', names) if n not in rows]
    for cls, names in shared_tags(text).items():
        rows = out.setdefault(cls, [])
        rows += [n for n in names if n not in rows]
    for cls, names in translated_orders(text).items():
        rows = out.setdefault(cls, [])
        rows += [n for n in names if n not in rows]
    return out


# The declaration of a table's tags over a list of key texts, or as
# another's under the names of a list: group 1 the table, group 2 the tags'
# texts.
TAGS_OVER = re.compile(r"\bnamespace\s+(\w+)_decl\s*\{(?:(?!\bnamespace\b)[^}]|\}(?!\s*//\s*namespace))*?"
                       r"\bkTags\s*=\s*(?:core\s*::\s*)?(?:tags_over\s*\(|tags_renamed\s*\(\s*[\w:]+\s*,)\s*"
                       r"\{([^{}]*)\}")


def shared_tags(text):
    """{table class: [tag, ...]}: the rows of the TagDecl arrays of another
    table that an IndexDecl row inside "namespace NAME_decl { ... }" names
    ({"DISCSUP.CDX", DISCMAS_decl::kTags}: a file of its own with the same
    tags; core::first_tags<N>(DISCMAS_decl::kTags): the first N of them),
    when that array is declared in the same text; in their order."""
    out = {}
    if "IndexDecl" not in text or "_decl::" not in text:
        return out
    toks = decl_tokens(text)
    arrays = {}  # tag array name: its rows by class, read once
    # Tags declared by a list (tags_over, tags_renamed): kTags by class.
    listed = {cls: re.findall(r'"(\w+)"', names) for cls, names in TAGS_OVER.findall(strip_comments(text))}
    depth = 0
    decl = None  # (class, depth of its namespace body)
    in_index = False
    i = 0
    while i < len(toks):
        kind, tok = toks[i]
        if decl is None and decl_opening(toks, i):
            depth += 1
            decl = (decl_opening(toks, i), depth)
            i += 3
            continue
        if decl and kind == "ident" and tok == "IndexDecl":
            in_index = True
        elif tok == ";":
            in_index = False
        elif (decl and in_index and kind == "ident" and tok.endswith("_decl") and tok != decl[0] + "_decl"
              and i + 2 < len(toks) and toks[i + 1][1] == "::" and toks[i + 2][0] == "ident"):
            other, array = tok[: -len("_decl")], toks[i + 2][1]
            if array not in arrays:
                arrays[array] = declared_rows(text, lambda typ, name, array=array: typ == "TagDecl" and name == array)
            rows = arrays[array].get(other, []) or (listed.get(other, []) if array == "kTags" else [])
            # core::first_tags<N>(OTHER_decl::kTags): the first N of them.
            head = [t for _, t in toks[max(i - 5, 0):i]]
            if len(head) == 5 and head[0] == "first_tags" and head[1] == "<" and head[3:] == [">", "("]:
                rows = rows[: int(head[2])]
            into = out.setdefault(decl[0], [])
            into += [n for n in rows if n not in into]
            i += 3
            continue
        if tok == "{":
            depth += 1
        elif tok == "}":
            if decl is not None and depth == decl[1]:
                decl = None
            depth -= 1
        i += 1
    return {cls: rows for cls, rows in out.items() if rows}


def translated_orders(text):
    """{table class: [order name, ...]}: the first text of each pair
    {"FROM", "TO"} of the calls of translated_order(order, {...}) inside
    "namespace NAME_decl { ... }"."""
    out = {}
    if "translated_order" not in text:
        return out
    toks = decl_tokens(text)
    depth = 0
    decl = None  # (class, depth of its namespace body)
    i = 0
    while i < len(toks):
        kind, tok = toks[i]
        if decl is None and decl_opening(toks, i):
            depth += 1
            decl = (decl_opening(toks, i), depth)
            i += 3
            continue
        if decl and kind == "ident" and tok == "translated_order" and i + 1 < len(toks) and toks[i + 1][1] == "(":
            # The pairs: "{" TEXT "," TEXT "}" one bracket below the call's list.
            j, level, inner = i + 2, 1, 0
            while j < len(toks) and level > 0:
                t = toks[j][1]
                if t == "(":
                    level += 1
                elif t == ")":
                    level -= 1
                elif t == "{":
                    inner += 1
                    if (inner == 2 and j + 4 < len(toks) and toks[j + 1][0] == "string" and toks[j + 2][1] == ","
                            and toks[j + 3][0] == "string" and toks[j + 4][1] == "}"
                            and toks[j + 1][1].startswith('"')):
                        name = toks[j + 1][1][1:-1]
                        rows = out.setdefault(decl[0], [])
                        if name and name not in rows:
                            rows.append(name)
                elif t == "}":
                    inner -= 1
                j += 1
            i = j
            continue
        if tok == "{":
            depth += 1
        elif tok == "}":
            if decl is not None and depth == decl[1]:
                decl = None
            depth -= 1
        i += 1
    return out


def declared_family_classes(text):
    """The run-time classes a family makes from its rows, in row order: in
    "namespace NAME_decl { ... kClasses[] = { {"CLASS", ...}, ... }; }" the
    first text of each row (the class each row registers, whatever the row's
    type), for every such namespace of the text."""
    out = []
    for names in declared_rows(text, "kClasses").values():
        out += [n for n in names if n not in out]
    return out


# The menus declared as data (ui/framework/menudecl.h): arrays of rows
# ("constexpr ui::MenuRow kFile[] = {{.id = 3212, .name = "TBADD"}, ...}")
# and the menus made of them, each naming its class by the class's constant
# ("MenuDecl kMenu{names::shop::cls::TESTMENU, "TestMenu", kBar}" or one row
# a menu of "MenuDecl kMenus[] = {...}").
MENU_ROWS = re.compile(r"\bMenuRow\s+(\w+)\s*\[\s*\]\s*=\s*\{")
MENU_DECL = re.compile(r'\bMenuDecl\s+\w+\s*(\[\s*\]\s*=\s*)?\{')
MENU_OF = re.compile(r'\{\s*(?:::)?(?:\w+::)*cls::([A-Za-z_]\w*)\s*,\s*"[^"]*"\s*,\s*(\w+)')
ROW_ID = re.compile(r"\.id\s*=\s*(-?[0-9]+)\b")
ROW_NAME = re.compile(r'\.name\s*=\s*"([^"]*)"')
ROW_POPUP = re.compile(r"\.popup\s*=\s*(\w+)")


def rows_of(body):
    """The text of each row ({...} at the top level) of an initialiser's body."""
    out, depth, start = [], 0, None
    for m in TOKEN.finditer(body):
        if m.lastgroup != "punct" or m.group(0) not in "{}":
            continue
        if m.group(0) == "{":
            depth += 1
            if depth == 1:
                start = m.start()
        else:
            depth -= 1
            if depth == 0 and start is not None:
                out.append(body[start:m.end()])
    return out


def declared_menus(text):
    """{menu class: [(item name, id), ...]} from the menus a source text
    declares: the rows of each menu's bar and of its pop-ups, followed
    through, in row order. Rows without a name are left out, and so are the
    pop-ups whose name begins with an underscore ("_FILE"), which no one
    sends; an id of 0 is none."""
    text = strip_comments(text)
    arrays = {}
    for m in MENU_ROWS.finditer(text):
        body = text[m.end() - 1:block_end(text, m.end() - 1)]
        rows = []
        for r in rows_of(body[1:-1]):
            name, rid, popup = ROW_NAME.search(r), ROW_ID.search(r), ROW_POPUP.search(r)
            rows.append((name.group(1) if name else "", int(rid.group(1)) if rid else 0,
                         popup.group(1) if popup else None))
        arrays[m.group(1)] = rows
    out = {}
    for m in MENU_DECL.finditer(text):
        start = m.end() - 1
        body = text[start:block_end(text, start)]
        menus = MENU_OF.findall(body) if m.group(1) else MENU_OF.findall(body[:body.find("}") + 1])
        for cls, bar in menus:
            items = out.setdefault(cls, [])
            seen = set()

            def walk(array):
                if array in seen or array not in arrays:
                    return
                seen.add(array)
                for name, rid, popup in arrays[array]:
                    if name and not name.startswith("_") and NAME.match(name):
                        items.append((name, rid))
                    if popup:
                        walk(popup)
            walk(bar)
    return out


# The rows a class's registration writes by hand (aliases, lambdas): those
# that follow its rt::ClassDef<FOO> in the block that makes it, and those of
# the functions that block calls that add to a ClassDef.
MAKES = re.compile(r"\brt::ClassDef<\s*(?:::)?(?:\w+::)*(\w+)\s*>\s*(?:\w+\s*)?[({]")
STATIC_CLASS = re.compile(r"\brt::Class&\s+(?:[\w:]*::)?(\w+)::static_class\(\)\s*\{")
ADDER = re.compile(r"\b(\w+)\s*\(\s*(?:::)?rt::ClassDef<\s*(?:::)?(?:\w+::)*(\w+)\s*>\s*&\s*\w+\s*[,)]")
ALIAS = re.compile(r"\busing\s+(\w+)\s*=\s*(?:::)?(?:\w+::)*(\w+)\s*;")
WRITTEN_ROW = re.compile(r'\.(?:method|access|assign|ivar|slot)\(\s*"([A-Za-z_]\w*)"')
# A family's property name registered by a helper that writes its access and
# assign (tables::family_name, the challan lines' line_name), the name given
# as the class's own constant or as a symbol: family_name(def,
# C_RETHDR::Msg::RETSSR(), field), family_name(def, T::Msg::RETSSR(), field)
# in a template, family_name(def, "RETSSR"_sym, field).
FAMILY_ROW = re.compile(r'\b(?:family_name|line_name)\s*\(\s*\w+\s*,\s*'
                        r'(?:(?:::)?(?:\w+::)*Msg::([A-Za-z_]\w*)\s*\(\s*\)|"([A-Za-z_]\w*)"_sym)')


def hand_rows(text):
    """The names of the rows a text writes by hand, in the order written:
    .method("NAME", ...) and the like, and the family names it registers."""
    found = [(m.start(), m.group(1)) for m in WRITTEN_ROW.finditer(text)]
    found += [(m.start(), m.group(1) or m.group(2)) for m in FAMILY_ROW.finditer(text)]
    return [n for _, n in sorted(found)]


def block_end(text, start):
    """The index after the brace that closes the block whose "{" is at or
    after start."""
    depth = 0
    for m in TOKEN.finditer(text, start):
        if m.lastgroup != "punct":
            continue
        if m.group(0) == "{":
            depth += 1
        elif m.group(0) == "}":
            depth -= 1
            if depth == 0:
                return m.end()
    return len(text)


def enclosing_end(text, start):
    """The index of the brace that closes the block start stands in."""
    depth = 0
    for m in TOKEN.finditer(text, start):
        if m.lastgroup != "punct":
            continue
        if m.group(0) == "{":
            depth += 1
        elif m.group(0) == "}":
            depth -= 1
            if depth < 0:
                return m.start()
    return len(text)


DEF_ALIAS = re.compile(r"\busing\s+(\w+)\s*=\s*(?:::)?rt::ClassDef<\s*((?:::)?(?:\w+::)*\w+)\s*>\s*;")


def class_def_aliases(text):
    """{alias: class} of the `using D = rt::ClassDef<FOO>;` of a text."""
    return {m.group(1): m.group(2) for m in DEF_ALIAS.finditer(strip_comments(text))}


def written_members(text, def_aliases=None):
    """The rows a source text's registrations write by hand (.method("NAME",
    ...), .access, .assign, .ivar, .slot, lambdas and aliases alike), as
    ({class: [name, ...]}, [(class, [name, ...])]). A class's rows are those
    that follow an rt::ClassDef<FOO> being made (FOO, or an alias `using D =
    FOO;` before it) up to the end of its block or the next ClassDef made
    there, and those of FOO::static_class()'s body, with those of the functions defined in the text that the span
    calls and that add to a ClassDef (a template's too: its rows go to each
    class that calls it); then those of each function that adds to
    rt::ClassDef<FOO>, under its FOO (a template's parameter instead: the
    caller keeps only the classes it knows); a parameter whose type is an
    alias of rt::ClassDef<FOO> (def_aliases, {alias: FOO}, those of the
    library's headers) counts as one. Names in capitals, in order."""
    code = strip_comments(text)
    for alias, cls in (def_aliases or {}).items():
        code = re.sub(r"(?<![\w:])" + re.escape(alias) + r"(\s*&)", "rt::ClassDef<" + cls + r">\1", code)
    adders = {}  # function -> (its class or the template's parameter, [names])
    params = set()  # the ClassDef parameters' positions: not classes being made
    for m in ADDER.finditer(code):
        params.add(code.index("rt::ClassDef", m.start()))
        brace = code.find("{", m.end())
        semi = code.find(";", m.end())
        if brace < 0 or (0 <= semi < brace):
            continue  # a declaration, not a definition
        body = code[brace:block_end(code, brace)]
        names = adders.setdefault(m.group(1), (m.group(2), []))[1]
        names += [n.upper() for n in hand_rows(body) if n.upper() not in names]
    aliases = [(m.start(), m.group(1), m.group(2)) for m in ALIAS.finditer(code)]
    out = {}

    def add(cls, names):
        into = out.setdefault(cls, [])
        for n in names:
            if n not in into:
                into.append(n)

    spans = []  # (class, text whose rows are the class's)
    makes = [m for m in MAKES.finditer(code) if m.start() not in params]
    for k, m in enumerate(makes):
        cls = m.group(1)
        for at, alias, target in aliases:
            if at < m.start() and alias == m.group(1):
                cls = target  # the nearest alias before it wins
        end = enclosing_end(code, m.end())
        if k + 1 < len(makes):
            end = min(end, makes[k + 1].start())
        spans.append((cls, code[m.end():end]))
    # A static_class() that makes its ClassDef by a helper (window_class<FOO>(...)).
    for m in STATIC_CLASS.finditer(code):
        spans.append((m.group(1), code[m.end() - 1:block_end(code, m.end() - 1)]))
    for cls, span in spans:
        add(cls, [n.upper() for n in hand_rows(span)])
        for fn, (_, names) in adders.items():
            if re.search(r"\b" + re.escape(fn) + r"\s*(?:<[^<>;]*>)?\s*\(", span):
                add(cls, names)
    # The functions that add to one class's ClassDef, as (class, names).
    return out, list(adders.values())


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


# Names that cannot be C++ identifiers as they stand: the keywords, the C
# library's macros and the Windows headers' that a name of the program can
# meet (ARCHITECTURE.md: a trailing underscore). Their constants get a
# trailing underscore (names::x::cls::EOF_() is "EOF"_sym).
RESERVED = set("""
alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t
char32_t class compl concept const consteval constexpr constinit const_cast continue co_await
co_return co_yield decltype default delete do double dynamic_cast else enum explicit export
extern false float for friend goto if inline int long mutable namespace new noexcept not not_eq
nullptr operator or or_eq private protected public register reinterpret_cast requires return
short signed sizeof static static_assert static_cast struct switch template this thread_local
throw true try typedef typeid typename union unsigned using virtual void volatile wchar_t while
xor xor_eq EOF NULL TRUE FALSE BUFSIZ FILENAME_MAX FOPEN_MAX EXIT_SUCCESS EXIT_FAILURE RAND_MAX
SEEK_SET SEEK_CUR SEEK_END CHAR_BIT INT_MAX INT_MIN DOMAIN OVERFLOW UNDERFLOW SING TLOSS PLOSS
HUGE errno assert stdin stdout stderr L_tmpnam TMP_MAX MB_LEN_MAX
DELETE ERROR IN OUT OPTIONAL CONST VOID BOOL min max near far interface small
""".split())
NAME = re.compile(r"^[A-Za-z_][A-Za-z_0-9]*$")


def constant(name):
    return name + "_" if name in RESERVED else name


def members_text(d, members=None):
    """The body of a class's rt_members(): one row for each marked member
    (of `members`, a family's set, when given)."""
    rows = d.members if members is None else members
    return "".join(f'    d.{k}("{registered_name(n)}");\n' if k == OUTLET_MARKER else
                   f'    d.{k}("{registered_name(n)}", &{d.qualified}::{n});\n' for k, n in rows)


# A folder's names list: the names its code uses that no class, member or
# table of the house declares, by kind. One line a kind and its names
# ("msg: KEYDOWN KEYUP"), a kind on several lines if need be; "#" begins a
# comment.
LIST_FILE = "names.list"
LIST_KINDS = {
    "cls": "Classes made without RT_CLASS.",
    "msg": "Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).",
    "fn": "Functions called by name (those the folder registers, register_function(\"NAME\", ...), and those listed).",
    "setting": "Settings read or written by name.",
    "var": "Public variables and instance variables read or written by name.",
    "control": "Controls of windows named from this folder.",
    "value": "Symbols passed as values (modes, options, menus, the names of status labels).",
    "upper": "Classes of the libraries above this one, named here (created, checked) where the layer "
             "cannot include their headers.",
    "field": "Fields read or written by name that no table declaration here lists (tables above, tables "
             "declared without their fields).",
    "window": "Window classes a data library still names (they belong in the windows libraries, "
              "behind typed requests).",
    "absent": "Classes the program makes or opens by name when it carries them (it asks whether the "
              "class is there first) that none of its libraries declares.",
    "command": "The main window's commands, one a row of its command table (commandrows/*.rows).",
    "menu": "The items of the menus declared here (ui::MenuRow): the name each sends, which its handler answers.",
    "tag": "Index orders of tables declared above this library, set here where the layer cannot include their "
           "tables' headers: each as a table declares it (an rt::Value, for core::Order).",
    "file": "Columns of files that no class declares (plain data files, work tables, side files), each under its "
            "file's own scope: a line gives the file's name, then its columns.",
}
# A file's columns are listed as "FILE.COLUMN" under the kind "file".
FILE_KIND = "file"
LISTED = re.compile(r"^[A-Z_][A-Z_0-9]*$")
# A tag is listed as a table declares it, in whatever case ("Dm_nm").
LISTED_TAG = re.compile(r"^[A-Za-z_][A-Za-z_0-9]*$")


def listed_name_ok(kind, name):
    """Whether a names list may give the name under the kind: a name in
    capitals, or a tag as its table spells it."""
    return bool((LISTED_TAG if kind == "tag" else LISTED).match(name))
# The main window's command table: a row file's first column is a command.
ROWS_SUFFIX = ".rows"


def row_commands(text):
    """The commands of a command table's row file, in their order: the
    first column of each row ("NAME | form ..."); comments and blank lines
    left out. The table's own writer (cmake/command_rows.py) checks the
    rest of each row."""
    out = []
    for line in text.split("\n"):
        if line.lstrip().startswith("#") or "|" not in line:
            continue
        name = line.split("|", 1)[0].strip()
        if LISTED.match(name) and name not in out:
            out.append(name)
    return out

# A function registered for calls by name: register_function("NAME", ...).
REGISTERED = re.compile(r'\bregister_function\(\s*"([A-Za-z_][A-Za-z_0-9]*)"')


def strip_comments(text):
    """The text with its comments blanked; string literals stay."""
    return NOT_COMMENTS.sub(lambda m: " " if m.lastgroup == "comment" else m.group(0), text)


# TOKEN's tokens with a comment one match and each run of the others (and
# the blanks between them) another: the same comments as TOKEN's, found with
# far fewer matches.
NOT_COMMENTS = re.compile(
    r"(?P<comment>//[^\n]*|/\*.*?\*/)"
    r"|(?:(?!//|/\*.*?\*/)"
    r"""(?:R"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)"|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*'"""
    r"|^[ \t]*\#(?:\\\n|[^\n])*|[A-Za-z_]\w*|::|[{}();<>,=:]|\S)|\s)+",
    re.DOTALL | re.MULTILINE,
)


def listed_names(text):
    """{kind: [name, ...]} of a names list, and its errors ("line N: ...")."""
    out, errors, seen = {}, [], {}
    for no, line in enumerate(text.split("\n"), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        kind, colon, rest = line.partition(":")
        kind = kind.strip()
        if not colon:
            errors.append(f"line {no}: not 'kind: NAME ...'")
            continue
        if kind not in LIST_KINDS:
            errors.append(f"line {no}: '{kind}' is not a kind of name ({', '.join(sorted(LIST_KINDS))})")
            continue
        if kind == FILE_KIND:
            errors += file_line_errors(no, rest, out, seen)
            continue
        for n in rest.split():
            if not listed_name_ok(kind, n):
                errors.append(f"line {no}: '{n}' is not a name in capitals")
            elif (kind, n) in seen:
                errors.append(f"line {no}: {kind} {n} is listed twice (line {seen[(kind, n)]} and line {no})")
            else:
                seen[(kind, n)] = no
                out.setdefault(kind, []).append(n)
    return out, errors


def file_line_errors(no, rest, out, seen):
    """Reads one "file: FILE COLUMN ..." line into out["file"] (as
    "FILE.COLUMN"); its errors. A file may take several lines; a column is
    listed once a file."""
    words = rest.split()
    if len(words) < 2:
        return [f"line {no}: not 'file: FILE COLUMN ...' (the file's name, then its columns)"]
    errors = []
    for n in words:
        if not LISTED.match(n):
            errors.append(f"line {no}: '{n}' is not a name in capitals")
    if errors:
        return errors
    name = words[0]
    for col in words[1:]:
        key = (FILE_KIND, f"{name}.{col}")
        if key in seen:
            errors.append(f"line {no}: column {col} of file {name} is listed twice (line {seen[key]} and line {no})")
        else:
            seen[key] = no
            out.setdefault(FILE_KIND, []).append(key[1])
    return errors


def file_columns(entries):
    """{file: [column, ...]} of a names list's "FILE.COLUMN" entries, in
    their order."""
    out = {}
    for e in entries:
        name, col = e.split(".", 1)
        out.setdefault(name, []).append(col)
    return out


def name_groups(classes, fields, named=None):
    """The names of a name header: [(class, [member symbol, ...], [field, ...],
    [control, ...])] sorted by class, the members in the order they are
    marked, then those its registration writes by hand (named[class]
    ["member"]); the controls of a window class's declaration
    (named[class]["control"])."""
    named = named or {}
    by_name = {}
    for d in classes:
        by_name.setdefault(d.name, [])
        for _, n in d.members:
            r = registered_name(n).upper()  # the symbol's own spelling
            if r not in by_name[d.name]:
                by_name[d.name].append(r)
    for cls in fields:
        by_name.setdefault(cls, [])
    for cls, kinds in named.items():
        members = by_name.setdefault(cls, [])
        members += [n for n in kinds.get("member", []) if n not in members and NAME.match(n)]
    return [(c, by_name[c], [n for n in fields.get(c, []) if NAME.match(n)],
             [n for n in named.get(c, {}).get("control", []) if NAME.match(n)]) for c in sorted(by_name)]


def name_entries(namespace, classes, fields, listed=None, named=None):
    """Each constant of names::<namespace> as (symbol, the call that gives it,
    kind, class): kind "cls" (names::x::cls::FOO()), "member"
    (names::x::FOO::INIT()), "field" (names::x::FOO::field::CASH()),
    "control" (names::x::FOO::control::ODCNAME()) or that of a names list
    (names::x::msg::KEYDOWN(), class None). The class kinds are no longer
    written as such: scripts/name-constants reads the declarations by these
    and writes the owners' scopes in their place (names::FOO::Msg::INIT())."""
    out = []
    for kind in sorted(listed or {}):
        if kind == "tag":
            continue  # a tag's constant is a Value, never a symbol's
        if kind == FILE_KIND:
            for name, cols in file_columns(listed[kind]).items():
                out += [(c, f"names::{namespace}::file::{constant(name)}::{constant(c)}()", kind, None) for c in cols]
            continue
        out += [(n, f"names::{namespace}::{kind}::{constant(n)}()", kind, None) for n in listed[kind]]
    groups = name_groups(classes, fields, named)
    for c, _, _, _ in groups:
        out.append((c, f"names::{namespace}::cls::{constant(c)}()", "cls", c))
    for c, members, f, controls in groups:
        out += [(m, f"names::{namespace}::{constant(c)}::{constant(m)}()", "member", c) for m in members]
        out += [(n, f"names::{namespace}::{constant(c)}::field::{constant(n)}()", "field", c) for n in f]
        out += [(n, f"names::{namespace}::{constant(c)}::control::{constant(n)}()", "control", c) for n in controls]
    return out


def kind_parts(namespace, classes, fields, listed=None, named=None, where=None):
    """The headers of a folder's names that no class's scope holds, one a
    kind: {kind: text}, "cls" the classes' own names (those made with
    RT_CLASS and those its names list gives), then each kind of the names
    list. `where` (the folder relative to src) goes into each header's
    first line."""
    def const(name):
        return f'inline const rt::Symbol& {constant(name)}() {{ return "{name}"_sym; }}\n'

    def tag(name):
        return f'inline ::rt::Value {constant(name)}() {{ return ::rt::Value("{name}"); }}\n'

    def header(what, ns, body):
        source = f" from src/{where}" if where else ""
        include = "value.h" if ns == "tag" else "symbol.h"
        return "".join([f"// Written by cmake/declared_classes.py{source}: {what}\n", "#pragma once\n\n",
                        f'#include "platform/runtime/{include}"\n\n', f"namespace names::{namespace}::{ns} {{\n\n"]
                       + body + [f"\n}}  // namespace names::{namespace}::{ns}\n"])

    parts = {}
    cls_body = [const(c) for c, _, _, _ in name_groups(classes, fields, named)]
    if (listed or {}).get("cls"):
        cls_body += ([f"\n// {LIST_KINDS['cls']}\n"] if cls_body else []) + [const(n) for n in listed["cls"]]
    if cls_body:
        parts["cls"] = header("the classes' names.", "cls", cls_body)
    for kind in sorted(listed or {}):
        if kind == FILE_KIND:
            parts[kind] = header(LIST_KINDS[kind], kind, file_scopes(listed[kind], const))
        elif kind != "cls":
            parts[kind] = header(LIST_KINDS[kind], kind, [(tag if kind == "tag" else const)(n) for n in listed[kind]])
    return parts


def file_scopes(entries, const):
    """The body of a folder's names.file.h: a namespace a file, its columns'
    constants in it."""
    out = []
    for name, cols in file_columns(entries).items():
        out += ["\n"] if out else []
        out += [f"namespace {constant(name)} {{\n"] + [const(c) for c in cols] + [f"}}  // namespace {constant(name)}\n"]
    return out


# The headers written into the source tree, beside what they are made from:
# a class header's classes' names (foo.h gives foo.names.h) and a folder's
# names that no class declares, one header a kind (names.cls.h, names.msg.h
# ...). They are checked in, so that grep finds each definition; the build
# writes them again and scripts/name-constants --check fails when the
# checked-in copy differs.
TREE_SUFFIX = ".names.h"
TREE_HEADER = re.compile(r"(\.names|(^|/)names\.[a-z]+)\.h$")


def is_tree_header(path):
    """Whether a path is one of the source-tree name headers (never an input)."""
    return TREE_HEADER.search(path.replace(os.sep, "/")) is not None
# The scopes of every class's names (platform/runtime/classnames.h), by the
# kind of name each holds; Var, that of a class's private variables, holds
# those RT_PRIVATE names (platform/runtime/dynvars.h).
SCOPES = (("member", "Msg"), ("field", "Fld"), ("control", "Ctl"), ("menu_id", "Ids"), ("private", "Var"),
          ("tag", "Tag"))


def tree_name_of_header(rel):
    """The source-tree name header of a class header (relative to src)."""
    return rel[: -len(".h")] + TREE_SUFFIX


def tree_name_of_kind(where, kind):
    """The source-tree header of a folder's names of one kind (the classes'
    names: "cls"); where is the folder relative to src."""
    return f"{where}/names.{kind}.h"


def scoped_ident(name, scope):
    """The C++ name of a constant in a class's scope: a reserved word takes a
    trailing underscore, and so does a name that is its scope's own (a
    member Msg would be the constructor of the scope Msg)."""
    ident = constant(name)
    return ident + "_" if ident == scope else ident


def class_scopes(by_group, fields_by_group, named_by_group):
    """{class name: {kind: [names]}} of every class the folder's headers
    declare: its members (those its header marks, then the rows its
    registration writes by hand), its fields, its controls, its menu items'
    numbers ((name, number) where the menu gives the name one number) and
    the orders a table class takes (its tags and the order names it
    translates, as declared)."""
    out = {}
    for g in sorted(by_group):
        for d in by_group[g]:
            kinds = out.setdefault(d.name, {"member": [], "field": [], "control": [], "menu_id": [], "private": [],
                                            "tag": []})
            for _, n in d.members:
                r = registered_name(n).upper()
                if r not in kinds["member"]:
                    kinds["member"].append(r)
            kinds["private"] += [n.upper() for n in d.privates if n.upper() not in kinds["private"]]
    for g in sorted(named_by_group):
        for cls, kinds in named_by_group[g].items():
            if cls not in out:
                continue
            into = out[cls]
            into["member"] += [n for n in kinds.get("member", []) if NAME.match(n) and n not in into["member"]]
            into["control"] += [n for n in kinds.get("control", []) if NAME.match(n) and n not in into["control"]]
            into["tag"] += [n for n in kinds.get("tag", []) if NAME.match(n) and n not in into["tag"]]
            ids = {}
            for n, i in kinds.get("menu_id", []):
                ids.setdefault(n, set()).add(i)
            into["menu_id"] += [(n, ids[n].pop()) for n in dict.fromkeys(n for n, _ in kinds.get("menu_id", []))
                                if len(ids[n]) == 1 and n not in dict(into["menu_id"])]
    for g in sorted(fields_by_group):
        for cls, names in fields_by_group[g].items():
            if cls in out:
                out[cls]["field"] += [n for n in names if NAME.match(n) and n not in out[cls]["field"]]
    return out


def class_header_text(rel, classes, scopes):
    """The text of the source-tree name header of the class header rel: for
    each of its classes (Declared, in the order they are declared) that has
    a name, its scopes at namespace scope (names::TILL::Msg::INIT(),
    names::TILL::Fld::CODE(); a class in a namespace, names::shop::TILL::...),
    a scope that holds no name declared and left incomplete, and
    rt::ClassNames<TILL> made to stand for them, through which RT_CLASS gives
    the class the same scopes as its own (platform/runtime/classnames.h).
    The header includes nothing but the symbol type (and the value type
    when a class has orders), never the class; "" when no class has a name."""
    owned = []
    for d in classes:
        kinds = scopes.get(d.name, {})
        what = [w for k, w in (("member", "its members"), ("field", "its fields"), ("control", "its controls"),
                               ("menu_id", "its menu items' numbers"),
                               ("private", "the private variables its runs declare (Var)"),
                               ("tag", "its orders (Tag)")) if kinds.get(k)]
        if what and d.nested:
            # Its scopes would have to stand before the class that holds it.
            raise ValueError(f"src/{rel}: {d.qualified.lstrip(':')} has names but is declared in another class: "
                             f"declare it at namespace scope")
        if what:
            q = d.qualified[2:] if d.qualified.startswith("::") else d.qualified
            owned.append((q.rsplit("::", 1)[0] if "::" in q else "", q.rsplit("::", 1)[-1], d, kinds, what))
    if not owned:
        return ""

    def runs():
        """The classes in runs of one namespace each, in their order."""
        out = []
        for o in owned:
            if out and out[-1][0] == o[0]:
                out[-1][1].append(o)
            else:
                out.append((o[0], [o]))
        return out

    def opened(ns, body):
        if not ns:
            return body
        return [f"namespace {ns} {{\n"] + body + [f"}}  // namespace {ns}\n"]

    body = []
    for ns, run in runs():
        body += ["\n"] + opened(ns, [f"{d.key} {name};\n" for _, name, d, _, _ in run])
    for ns, run in runs():
        where = "names" + ("::" + ns if ns else "")
        body.append(f"\nnamespace {where} {{\n")
        for _, name, d, kinds, what in run:
            body.append(f"\n// {d.name}: " + ", ".join(what) + ".\n")
            body.append(f"struct {name} {{\n")
            empty = []
            first = True
            for kind, scope in SCOPES:
                rows = kinds.get(kind)
                if not rows:
                    empty.append(scope)
                    continue
                body.append(("" if first else "\n") + f"    struct {scope} {{\n")
                first = False
                if kind == "menu_id":
                    body += [f"        static constexpr int {scoped_ident(n, scope)} = {i};\n" for n, i in rows]
                elif kind == "tag":
                    # The order argument takes a text value: the tag as declared.
                    body += [f'        static ::rt::Value {scoped_ident(n, scope)}() '
                             f'{{ return ::rt::Value("{n}"); }}\n' for n in rows]
                else:
                    body += [f'        static const ::rt::Symbol& {scoped_ident(n, scope)}() '
                             f'{{ return "{n}"_sym; }}\n' for n in rows]
                body.append("    };\n")
            # The scopes without names: declared, so that a name in one does not compile.
            body += (["\n"] if not first else []) + [f"    struct {scope};\n" for scope in empty]
            body.append("};\n")
        body.append(f"\n}}  // namespace {where}\n")
    body.append("\n// Each class takes these scopes as its own (RT_CLASS).\n")
    for q in (f"{ns}::{name}" if ns else name for ns, name, _, _, _ in owned):
        body.append(f"template <>\nstruct rt::ClassNames<::{q}> : ::names::{q} {{}};\n")
    head = [f"// Written by cmake/declared_classes.py from src/{rel} and the declarations of its\n",
            "// library: the names of its classes at namespace scope, each class's in scopes of its own\n",
            "// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its\n",
            "// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as\n",
            "// its own. It needs no class: the classes' header includes it. The build writes it again:\n",
            "// change the declarations, not this file.\n",
            "#pragma once\n\n"]
    used = {"platform/runtime/classnames.h", "platform/runtime/symbol.h"}
    if any(kinds.get("tag") for _, _, _, kinds, _ in owned):
        used.add("platform/runtime/value.h")
    head += [f'#include "{h}"\n' for h in sorted(used)]
    return "".join(head + body)


# A class of a source-tree name header (class_header_text): its line in its
# names namespace, each of its scopes, and the end of either.
TREE_NAMESPACE = re.compile(r"^namespace names(?:::(\w+(?:::\w+)*))? \{$")
TREE_CLASS = re.compile(r"^struct (\w+) \{$")
TREE_SCOPE = re.compile(r"^    struct (\w+) \{$")
TREE_SCOPE_END = "    };"


def tree_header_scopes(text):
    """(qualified class, scope, body) of each scope that holds names in the
    text of a class's source-tree name header, in order; body is the text of
    the scope's lines."""
    out = []
    ns = None
    cls = None
    scope = None
    lines = []
    for line in text.split("\n"):
        if scope is not None:
            if line == TREE_SCOPE_END:
                out.append((cls, scope, "".join(lines)))
                scope, lines = None, []
            else:
                lines.append(line + "\n")
        elif (m := TREE_NAMESPACE.match(line)) is not None:
            ns = m.group(1) or ""
        elif ns is not None and (m := TREE_CLASS.match(line)) is not None:
            cls = (ns + "::" if ns else "") + m.group(1)
        elif cls is not None and (m := TREE_SCOPE.match(line)) is not None:
            scope = m.group(1)
        elif line == "};":
            cls = None
        elif line.startswith("}  // namespace names"):
            ns = None
    return out


def tree_headers(lib_rel, groups, by_group, fields_by_group, listed_by_group, named_by_group):
    """{path relative to src: text} of the library's source-tree name
    headers: one a class header whose classes have names, and one a kind of
    each folder's names that no class declares (the classes' own names in
    names.cls.h); and, for each folder, {kind: path} of those headers
    ({group: {kind: path}})."""
    out = {}
    kinds_of = {}
    scopes = class_scopes(by_group, fields_by_group, named_by_group)
    by_header = {}
    for g in sorted(by_group):
        for d in by_group[g]:
            by_header.setdefault(d.header, []).append(d)
    for rel in sorted(by_header):
        text = class_header_text(rel, by_header[rel], scopes)
        if text:
            out[tree_name_of_header(rel)] = text
    for g in sorted(groups):
        where = lib_rel + ("/" + g if g else "")
        parts = kind_parts(group_id(ident(lib_rel), g), by_group.get(g, []), fields_by_group.get(g, {}),
                           listed_by_group.get(g, {}), named_by_group.get(g, {}), where)
        into = kinds_of.setdefault(g, {})
        for p, text in parts.items():
            path = tree_name_of_kind(where, p)
            out[path] = text.replace("\n#pragma once\n", "\n// The build writes it again: change the declarations "
                                     "or the names list, not this file.\n#pragma once\n", 1)
            into[p] = path
    return out, kinds_of


def stale_tree_headers(lib_dir, written):
    """The source-tree name headers under the library folder (its
    sub-libraries' left alone) that the run did not write: their class header
    or their kind is gone."""
    out = []
    for d, dirs, files in os.walk(lib_dir):
        if d != lib_dir and os.path.exists(os.path.join(d, "CMakeLists.txt")):
            dirs[:] = []
            continue
        dirs.sort()
        out += [os.path.join(d, f) for f in sorted(files) if is_tree_header(f) and os.path.join(d, f) not in written]
    return out


def scope_name_problem(qualified):
    """Why a class's names cannot have the namespace scope names::<qualified>,
    or None. Under names:: the folders' names are namespaces in lower case
    (names::tables_common::cls), so a class's name holds a capital and its
    namespaces none, and no namespace of a class is one of those kinds."""
    parts = qualified.lstrip(":").split("::")
    q = qualified.lstrip(":")
    if not any(c.isupper() for c in parts[-1]):
        return (f"{q}: a class declared with RT_CLASS is named with a capital: its names go to names::{q}, "
                f"beside the folders' names in lower case")
    for p in parts[:-1]:
        if any(c.isupper() for c in p) or p in LIST_KINDS or p == FILE_KIND:
            return (f"{q}: the namespace {p} of a class declared with RT_CLASS is in lower case and no kind of a "
                    f"folder's names: its names go to names::{q}")
    return None


def group_id(lib_id, group):
    """The namespace (and file stem) of a folder's name header: lib_id for
    the folder's own files, lib_id_<sub> for a sub-folder's."""
    return lib_id + ("_" + ident(group) if group else "")


def collect(src_root, lib_dir, files, families=None):
    """What a library folder declares: (classes by sub-folder, fields of the
    table classes by sub-folder, listed names by sub-folder, the written
    rows' members and the controls of the classes by sub-folder ({class:
    {"member": [...], "control": [...]}}), headers that declare classes,
    errors, problems). The sub-folder of a file directly in the folder is "".
    The families the headers declare (RT_FAMILY) are added to the list
    `families` when one is given; they are no run-time classes, so neither
    registered nor named."""
    files = [f for f in files if not is_tree_header(f)]
    headers = [f for f in files if f.endswith(".h")]
    sources = [f for f in files if f.endswith(".cpp") and not f.endswith("_test.cpp")]
    by_group = {}
    families = [] if families is None else families
    includes = []
    errors = []
    problems = []
    header_bases = {}  # the direct bases of the classes the headers define
    for h in headers:
        rel = os.path.relpath(h, src_root).replace(os.sep, "/")
        if TEST_HEADER.search(os.path.basename(rel)):
            continue
        with open(h, encoding="utf-8") as f:
            text = f.read()
        if "RT_" not in text:
            continue
        found, fams, probs, errs = scan_all(text)
        problems += [f"{rel}: {p}" for p in probs]
        for e in errs:
            at, msg = e[len("line "):].split(": ", 1)
            errors.append(f"{h}:{at}: error: {msg}")
        if not found and not fams:
            continue
        includes.append(rel)
        families.extend(fams)
        for d in found:
            d.header = rel
            why = None if d.nested else scope_name_problem(d.qualified)
            if why:
                errors.append(f"{h}:{text.count(chr(10), 0, text.find(d.name)) + 1}: error: {why}")
        if found:
            by_group.setdefault(group_of(lib_dir, h), []).extend(found)
            header_bases.update(direct_bases(text))
    listed_by_group = {}
    for lst in (f for f in files if os.path.basename(f) == LIST_FILE):
        with open(lst, encoding="utf-8") as f:
            text = f.read()
        rows, errs = listed_names(text)
        errors += [f"{lst}:{e[len('line '):]}".replace(": ", ": error: ", 1) for e in errs]
        into = listed_by_group.setdefault(group_of(lib_dir, lst), {})
        for kind, names in rows.items():
            into.setdefault(kind, []).extend(n for n in names if n not in into.get(kind, []))
    # The command table's rows give the folder's own name header its commands.
    for rows in (f for f in files if f.endswith(ROWS_SUFFIX)):
        with open(rows, encoding="utf-8") as f:
            names = row_commands(f.read())
        into = listed_by_group.setdefault("", {}).setdefault("command", [])
        into += [n for n in names if n not in into]
    fields_by_group = {}
    # The group of each class the headers declare: the written rows and the
    # controls of a class go with its name header.
    home = {}
    for g in sorted(by_group):
        for d in by_group[g]:
            home.setdefault(d.name, g)
    named_by_group = {}

    def add_named(cls, kind, names):
        if cls not in home:
            return  # a class the folder's headers do not declare (a test's, a template's parameter)
        rows = named_by_group.setdefault(home[cls], {}).setdefault(cls, {}).setdefault(kind, [])
        rows += [n for n in names if n not in rows]

    # The aliases of rt::ClassDef<FOO> the headers declare (the parameter
    # type of functions that add rows to FOO's registration).
    def_aliases = {}
    for h in headers:
        with open(h, encoding="utf-8") as f:
            text = f.read()
        if "ClassDef" in text:
            def_aliases.update(class_def_aliases(text))
    decl_files = []  # (path, text) of the files that declare rows
    for c in sources:
        with open(c, encoding="utf-8") as f:
            text = f.read()
        # The functions the file registers are callable by name.
        if "register_function" in text:
            fns = [n.upper() for n in REGISTERED.findall(strip_comments(text))]
            into = listed_by_group.setdefault(group_of(lib_dir, c), {}).setdefault("fn", [])
            into += [n for n in dict.fromkeys(fns) if LISTED.match(n) and n not in into]
        if "ClassDef" in text or any(a in text for a in def_aliases):
            own, adders = written_members(text, dict(def_aliases, **class_def_aliases(text)))
            for cls, names in list(own.items()) + adders:
                add_named(cls, "member", names)
        if "MenuRow" in text:
            # The items' names for the file's own header, their ids for their menu class's.
            for cls, items in declared_menus(text).items():
                into = listed_by_group.setdefault(group_of(lib_dir, c), {}).setdefault("menu", [])
                into += [n for n in dict.fromkeys(n for n, _ in items) if n not in into]
                add_named(cls, "menu_id", [(n, i) for n, i in items if i])
        if "_decl" not in text:
            continue
        if "kClasses" in text:
            # The classes a family registers from its rows are the folder's
            # classes too, as the names list's are (one constant a name).
            into = listed_by_group.setdefault(group_of(lib_dir, c), {}).setdefault("cls", [])
            into += [n for n in declared_family_classes(text) if n not in home and n not in into and LISTED.match(n)]
        decl_files.append((c, text))
    # The declarations' rows, of the .cpp files and of headers that share
    # rows with several of them (a table's fields, a window's controls),
    # each file's in the order of the paths. A table or window declared over
    # rows another file of the library declares takes them from there.
    for h in headers:
        if not TEST_HEADER.search(os.path.basename(h)):
            with open(h, encoding="utf-8") as f:
                text = f.read()
            if "_decl" in text:
                decl_files.append((h, text))
    decl_files.sort()
    fields_of = library_fields(decl_files)
    controls_of = library_controls(decl_files)
    for c, text in decl_files:
        for cls, names in fields_of[c].items():
            # A table declared beside another folder's table whose columns it
            # takes (an export copy) goes with its own class's header.
            rows = fields_by_group.setdefault(home.get(cls, group_of(lib_dir, c)), {}).setdefault(cls, [])
            rows += [n for n in names if n not in rows]
        for cls, names in declared_controls(text, controls_of).items():
            add_named(cls, "control", names)
        if "TagDecl" in text or "translated_order" in text:
            for cls, names in declared_tags(text).items():
                add_named(cls, "tag", names)
    shared_base_fields(header_bases, by_group, fields_by_group)
    return by_group, fields_by_group, listed_by_group, named_by_group, includes, errors, problems


def library_fields(decl_files):
    """{path: {table class: [field, ...]}}: declared_fields of each file,
    a table declared over another file's table given that one's fields.
    Those of all the files, in the order of the paths, are what each file
    sees outside itself; the files are read again while one of them names
    a table it does not declare and the others' tables grow, so that a
    chain of tables across files is followed to its end."""
    own = {path: declared_fields(text) for path, text in decl_files}
    while True:
        every = {}
        for path, _ in decl_files:
            for cls, names in own[path].items():
                rows = every.setdefault(cls, [])
                rows += [n for n in names if n not in rows]
        grew = False
        for path, text in decl_files:
            if not any(t not in own[path] for t in OVER_FIELDS.findall(text)):
                continue
            got = declared_fields(text, every)
            if got != own[path]:
                own[path], grew = got, True
        if not grew:
            return own


# A table named as the one whose fields another is declared over.
OVER_FIELDS = re.compile(r"\b(\w+)_decl\s*::\s*kFields\b")


def library_controls(decl_files):
    """{(window, array): [member, ...]}: the rows of each array of another
    window's controls a window is joined from (joined_controls) that its
    own file does not declare, from the first file, in the order of the
    paths, that declares it."""
    wanted = []
    for _, text in decl_files:
        for _, parts in joined_arrays(text):
            for other, array in parts:
                if other and control_rows(text, other, array) is None and (other, array) not in wanted:
                    wanted.append((other, array))
    out = {}
    for other, array in wanted:
        for _, text in decl_files:
            rows = control_rows(text, other, array)
            if rows is not None:
                out[(other, array)] = rows
                break
    return out


# A class head with its base list (class FOO : public BAR, ... {).
CLASS_HEAD_BASES = re.compile(r"\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?:(?!:)\s*([^{;]*)\{")


def direct_bases(text):
    """{class: [its direct bases, unqualified]} of the classes a header's
    text defines with a base list."""
    out = {}
    for m in CLASS_HEAD_BASES.finditer(strip_comments(text)):
        words = [w.split()[-1].rsplit("::", 1)[-1] for w in m.group(2).split(",") if w.split()]
        out.setdefault(m.group(1), []).extend(w for w in words if w not in out.get(m.group(1), []))
    return out


def shared_base_fields(bases, by_group, fields_by_group):
    """The fields of a base that only tables derive from: a class of the
    folder's headers declaring no fields of its own, which two or more of
    the folder's classes derive from directly, each of them declaring its
    fields, has as its own those every one of them declares, and every
    table of the folder derived from them that declares fields of its own
    (in the first one's column order), so that code written once for all of them (the
    base's member functions, a handle of the base's type) names its columns
    through the base. A base one of whose tables declares no fields has
    none. Adds them to fields_by_group under the base's folder."""
    home = {d.name: g for g in sorted(by_group) for d in by_group[g]}
    declared = {}
    for g in sorted(fields_by_group):
        for cls, names in fields_by_group[g].items():
            declared.setdefault(cls, []).extend(n for n in names if n not in declared.get(cls, []))
    derived = {}
    for g in sorted(by_group):
        for d in by_group[g]:
            for b in bases.get(d.name, ()):
                derived.setdefault(b, []).append(d.name)
    for base in sorted(derived):
        tables = derived[base]
        if base not in home or base in declared or len(tables) < 2 or any(t not in declared for t in tables):
            continue
        # A table derived from one of them that declares its own fields
        # must have the column too (a handle of the base may be open on it).
        below, todo = [], list(tables)
        while todo:
            c = todo.pop()
            below += [d for d in derived.get(c, ()) if d not in below]
            todo += derived.get(c, [])
        every = tables + [c for c in below if c in declared and c not in tables]
        shared = [n for n in declared[tables[0]] if all(n in declared[t] for t in every[1:])]
        if shared:
            fields_by_group.setdefault(home[base], {})[base] = shared


def group_of(lib_dir, path):
    """The sub-folder (first level below the library) a file is in; "" for
    the folder's own files."""
    inner = os.path.relpath(path, lib_dir).replace(os.sep, "/").split("/")
    return inner[0] if len(inner) > 1 else ""


def main(argv):
    # --tree DIR: where the source-tree name headers go (SRC_ROOT when not
    # given; the tests give a folder of their own).
    tree_root = None
    if len(argv) > 2 and argv[1] == "--tree":
        tree_root = os.path.abspath(argv[2])
        argv = argv[:1] + argv[3:]
    src_root, lib_dir, out_dir = (os.path.abspath(a) for a in argv[1:4])
    tree_root = tree_root or src_root
    files = sorted(os.path.abspath(h) for h in argv[4:] if not is_tree_header(h))
    lib_rel = os.path.relpath(lib_dir, src_root).replace(os.sep, "/")
    lib_id = ident(lib_rel)
    groups = {group_of(lib_dir, f) for f in files if not f.endswith(ROWS_SUFFIX)} | {""}
    families = []
    by_group, fields_by_group, listed_by_group, named_by_group, includes, errors, problems = collect(
        src_root, lib_dir, files, families)
    for p in problems:
        print(f"declared_classes.py: {p}", file=sys.stderr)
    if errors:
        for e in errors:
            print(e, file=sys.stderr)
        print(f"declared_classes.py: the member markers or the names list of src/{lib_rel} are wrong; nothing written",
              file=sys.stderr)
        return 1

    try:
        tree, _ = tree_headers(lib_rel, groups, by_group, fields_by_group, listed_by_group, named_by_group)
    except ValueError as e:
        print(f"declared_classes.py: {e}; nothing written", file=sys.stderr)
        return 1

    banner = f"// Written by cmake/declared_classes.py from the class declarations of src/{lib_rel}.\n"
    sub_groups = sorted(g for g in by_group if g)
    decl = [banner, "#pragma once\n\n", "namespace declared_classes {\n\n"]
    decl.append(f"// Every class declared in the headers of src/{lib_rel}.\n")
    decl.append(f"void register_{lib_id}();\n")
    for g in sub_groups:
        decl.append(f"// The classes declared in the headers under src/{lib_rel}/{g}.\n")
        decl.append(f"void register_{lib_id}_{ident(g)}();\n")
    decl.append("\n}  // namespace declared_classes\n")

    every = [d for g in sorted(by_group) for d in by_group[g]]
    src = [banner, f'#include "declared_classes/{lib_id}.h"\n\n']
    src += [f'#include "{rel}"\n' for rel in includes]
    if every or families:
        src.append('#include "platform/runtime/object.h"\n')
    # The members each class's header marks, added by ClassDef::declared();
    # a family's (RT_FAMILY) those every class of it has, then one function
    # a set, which its registration adds where it chooses (rt::declared(d, set)).
    for d in every + families:
        q = d.qualified
        if d.members:
            src.append(f"\nvoid {q}::rt_members(::rt::ClassDef<{q}>& d) {{\n{members_text(d)}}}\n")
        else:
            src.append(f"\nvoid {q}::rt_members(::rt::ClassDef<{q}>&) {{}}\n")
        for name, members in d.sets.items():
            src.append(f"\nvoid {q}::rt_members(::rt::ClassDef<{q}>& d, {q}::{name}) {{\n")
            src.append(members_text(d, members) + "}\n")

    def register(d):
        # A class that marks members must add them: its static_class() says .declared().
        if d.members:
            return f'    ::rt::require_declared({d.qualified}::static_class(), "{d.qualified}");\n'
        return f"    {d.qualified}::static_class();\n"

    src.append("\nnamespace declared_classes {\n")
    for g in sub_groups:
        src.append(f"\nvoid register_{lib_id}_{ident(g)}() {{\n")
        src += [register(d) for d in by_group[g]]
        src.append("}\n")
    src.append(f"\nvoid register_{lib_id}() {{\n")
    src += [register(d) for d in by_group.get("", [])]
    src += [f"    register_{lib_id}_{ident(g)}();\n" for g in sub_groups]
    src.append("}\n\n}  // namespace declared_classes\n")

    write_if_changed(os.path.join(out_dir, "declared_classes", lib_id + ".h"), "".join(decl))
    write_if_changed(os.path.join(out_dir, "declared_classes", lib_id + ".cpp"), "".join(src))

    # What an older build wrote into the build folder beside these (a
    # header of the folder's names and its parts) goes, so that nothing
    # compiles against it.
    names_dir = os.path.join(out_dir, "names")
    for g in sorted(groups):
        nid = group_id(lib_id, g)
        for old in (os.path.join(names_dir, nid + ".h"), os.path.join(names_dir, nid + ".parts")):
            if os.path.exists(old):
                os.remove(old)
        if os.path.isdir(os.path.join(names_dir, nid)):
            shutil.rmtree(os.path.join(names_dir, nid))
    # The source-tree headers, those no longer written taken away, and their
    # list (names/<lib_id>.tree, relative to src/: what the build declares it
    # writes there).
    for rel, text in tree.items():
        write_if_changed(os.path.join(tree_root, rel), text)
    lib_tree = os.path.join(tree_root, lib_rel)
    for old in stale_tree_headers(lib_tree, {os.path.join(tree_root, rel) for rel in tree}):
        os.remove(old)
    write_if_changed(os.path.join(out_dir, "names", lib_id + ".tree"), "".join(rel + "\n" for rel in sorted(tree)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

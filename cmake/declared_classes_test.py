#!/usr/bin/env python3
"""Tests of declared_classes.py: the classes it finds in headers and the
registration it writes for a folder laid out as a library."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import declared_classes  # noqa: E402

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "declared_classes.py")
FIXTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "testdata", "members")


def kind_header(tree, where, kind):
    """The text of the source-tree header of a folder's names of one kind
    (tree/where/names.<kind>.h)."""
    with open(os.path.join(tree, where, f"names.{kind}.h"), encoding="utf-8") as f:
        return f.read()


class FindsDeclarations(unittest.TestCase):
    def test_names_are_qualified_by_their_namespaces_and_outer_classes(self):
        text = textwrap.dedent("""\
            #pragma once
            #include "platform/runtime/object.h"
            class TBSTOCK : public rt::Object {
                RT_CLASS(TBSTOCK)
            public:
                rt::Value INIT(rt::Args a);
            };
            namespace ui::grid {
            template <class T> struct Holder { T t; };
            class TBBROWSER final : public Holder<int>, public rt::Object {
                RT_CLASS(TBBROWSER)
                struct Cell { int width = 0; };
            public:
                class PANEL : public rt::Object {
                    RT_CLASS(PANEL)
                };
            };
            }  // namespace ui::grid
            namespace ui {
            class Forward;
            enum class Mode { kOne, kTwo };
            inline int twice(int x) { return x * 2; }
            struct SERIES : rt::Object {
                RT_CLASS(SERIES)
                const char* text = "RT_CLASS(NOTACLASS) { }";  // RT_CLASS(COMMENT)
            };
            }  // namespace ui
            """)
        found, problems = declared_classes.declared_classes(text)
        self.assertEqual(found, ["::TBSTOCK", "::ui::grid::TBBROWSER", "::ui::grid::TBBROWSER::PANEL", "::ui::SERIES"])
        self.assertEqual(problems, [])

    def test_classes_that_cannot_be_named_elsewhere_are_left_out_and_reported(self):
        text = textwrap.dedent("""\
            #define DIALOG_CLASS(CLS) \\
                class CLS : public rt::Object { RT_CLASS(CLS) };
            DIALOG_CLASS(DEALERNETWORK)
            namespace {
            class HIDDEN : public rt::Object { RT_CLASS(HIDDEN) };
            }
            class WRONG : public rt::Object { RT_CLASS(OTHER) };
            """)
        found, problems = declared_classes.declared_classes(text)
        self.assertEqual(found, [])
        self.assertEqual(len(problems), 2)
        self.assertIn("HIDDEN", problems[0])
        self.assertIn("OTHER", problems[1])


class WritesRegistration(unittest.TestCase):
    def write(self, root, rel, text):
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return path

    def test_library_and_sub_folder_functions_leave_test_headers_out(self):
        with tempfile.TemporaryDirectory() as tmp:
            src = os.path.join(tmp, "src")
            out = os.path.join(tmp, "out")
            cls = "namespace tables {{ class {0} : public rt::Object {{ RT_CLASS({0}) }}; }}\n"
            headers = [
                self.write(src, "tables/kn-stock/stock.h", cls.format("STOCK") + cls.format("STHIST")),
                self.write(src, "tables/accounts/ledger.h", cls.format("GLHDR")),
                self.write(src, "tables/tablekit.h", "namespace tables { int num(); }\n"),
                self.write(src, "tables/testkit.h", cls.format("TESTMAINWINDOW")),
                self.write(src, "tables/accounts/ed_fixture.h", cls.format("FIXTURE")),
                self.write(src, "tables/testtables.h", cls.format("TESTCUST")),
            ]
            subprocess.run([sys.executable, SCRIPT, src, os.path.join(src, "tables"), out] + headers, check=True)
            with open(os.path.join(out, "declared_classes", "tables.cpp"), encoding="utf-8") as f:
                cpp = f.read()
            with open(os.path.join(out, "declared_classes", "tables.h"), encoding="utf-8") as f:
                h = f.read()
        self.assertIn('#include "tables/accounts/ledger.h"\n#include "tables/kn-stock/stock.h"\n', cpp)
        self.assertNotIn("tablekit.h", cpp)
        for test_only in ("TESTMAINWINDOW", "FIXTURE", "TESTCUST"):
            self.assertNotIn(test_only, cpp)
        self.assertIn("void register_tables_kn_stock() {\n"
                      "    ::tables::STOCK::static_class();\n"
                      "    ::tables::STHIST::static_class();\n}", cpp)
        self.assertIn("void register_tables() {\n"
                      "    register_tables_accounts();\n"
                      "    register_tables_kn_stock();\n}", cpp)
        for fn in ("register_tables()", "register_tables_accounts()", "register_tables_kn_stock()"):
            self.assertIn("void " + fn + ";", h)

    def test_unchanged_text_is_not_written_again(self):
        with tempfile.TemporaryDirectory() as tmp:
            src = os.path.join(tmp, "src")
            out = os.path.join(tmp, "out")
            h = self.write(src, "mail/queue.h", "class MAILSCH : public rt::Object { RT_CLASS(MAILSCH) };\n")
            run = [sys.executable, SCRIPT, src, os.path.join(src, "mail"), out, h]
            subprocess.run(run, check=True)
            cpp = os.path.join(out, "declared_classes", "mail.cpp")
            os.utime(cpp, (1, 1))
            subprocess.run(run, check=True)
            self.assertEqual(os.stat(cpp).st_mtime, 1)
            self.write(src, "mail/queue.h", "class MAILLINK : public rt::Object { RT_CLASS(MAILLINK) };\n")
            subprocess.run(run, check=True)
            self.assertNotEqual(os.stat(cpp).st_mtime, 1)
            with open(cpp, encoding="utf-8") as f:
                self.assertIn("::MAILLINK::static_class();", f.read())


class WritesMembersAndNames(unittest.TestCase):
    """The fixture library src/shop (testdata/members) gives the files of
    testdata/members/expected, byte for byte."""

    def run_script(self, src, lib, out):
        # The source-tree name headers go to out/tree: the fixture's own
        # tree is only read.
        files = sorted(os.path.join(d, f) for d, _, fs in os.walk(lib) for f in fs)
        return subprocess.run([sys.executable, SCRIPT, "--tree", os.path.join(out, "tree"), src, lib, out] + files,
                              capture_output=True, text=True)

    def test_fixture_library_gives_the_expected_files(self):
        src = os.path.join(FIXTURE, "src")
        expected = os.path.join(FIXTURE, "expected")
        with tempfile.TemporaryDirectory() as out:
            r = self.run_script(src, os.path.join(src, "shop"), out)
            self.assertEqual(r.returncode, 0, r.stderr)
            written = sorted(os.path.relpath(os.path.join(d, f), out) for d, _, fs in os.walk(out) for f in fs)
            wanted = sorted(os.path.relpath(os.path.join(d, f), expected)
                            for d, _, fs in os.walk(expected) for f in fs)
            self.assertEqual(written, wanted)
            for rel in wanted:
                with open(os.path.join(out, rel), encoding="utf-8") as f:
                    got = f.read()
                with open(os.path.join(expected, rel), encoding="utf-8") as f:
                    self.assertEqual(got, f.read(), rel)

    def assert_stops(self, name, text, line, message):
        """A library whose file NAME holds TEXT stops the script with
        NAME:LINE: error: MESSAGE and has nothing written."""
        with tempfile.TemporaryDirectory() as tmp:
            src = os.path.join(tmp, "src")
            os.makedirs(os.path.join(src, "shop"))
            path = os.path.join(src, "shop", name)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            out = os.path.join(tmp, "out")
            r = self.run_script(src, os.path.join(src, "shop"), out)
            self.assertEqual(r.returncode, 1)
            self.assertIn(f"{path}:{line}: error: ", r.stderr)
            self.assertIn(message, r.stderr)
            self.assertFalse(os.path.exists(out))

    def test_malformed_markers_stop_with_the_line_and_write_nothing(self):
        cases = [
            ("RT_METHOD()", 3, "names no member"),
            ("RT_METHOD", 3, "without its list of members"),
            ("RT_IVAR(CASH,)", 3, "a comma with no member"),
            ("RT_ACCESS(\"TOTAL\")", 3, "is not a member name"),
            ("RT_METHOD(A B)", 3, "where a comma or ')' belongs"),
            ("RT_METHOD(INIT)\n    RT_METHOD(INIT)", 4, "marks method INIT twice"),
            ("RT_METHOD(DELETE_, DELETE)", 3, "marks method DELETE twice"),
        ]
        for marker, line, message in cases:
            with self.subTest(marker=marker):
                self.assert_stops("till.h", "class TILL : public rt::Object {\n    RT_CLASS(TILL)\n    " + marker +
                                  "\n};\n", line, message)

    def test_malformed_member_sets_stop_with_the_line_and_write_nothing(self):
        family = "class PICK : public rt::Object {\n    RT_FAMILY(PICK)\n    %s\n};\n"
        cases = [
            (family % "RT_SET(Returns)", 3, "RT_SET(Returns) marks no member"),
            (family % "RT_SET(Returns, )", 3, "RT_SET(Returns) marks no member"),
            (family % "RT_SET()", 3, "without the name of its set"),
            (family % "RT_SET(Returns, RT_IVAR(A) int x;)", 3, "'int' where a member marker belongs"),
            (family % "RT_SET(Returns, RT_SET(Inner, RT_IVAR(A)))", 3, "RT_SET inside RT_SET(Returns)"),
            (family % "RT_SET(Returns, RT_IVAR(A))\n    RT_SET(Returns, RT_IVAR(B))", 4,
             "the set Returns is declared twice"),
            (family % "RT_SET(Returns, RT_IVAR(A, A))", 3, "marks ivar A twice"),
            (family % "RT_IVAR(A)\n    RT_SET(Returns, RT_IVAR(A))", 4,
             "marks ivar A for every class and in the set Returns (line 3 and line 4)"),
            (family % "RT_SET(Returns, RT_IVAR(A))\n    RT_IVAR(A)", 4,
             "marks ivar A for every class and in the set Returns (line 3 and line 4)"),
            ("class TILL : public rt::Object {\n    RT_CLASS(TILL)\n    RT_SET(Returns, RT_IVAR(A))\n};\n", 3,
             "RT_SET(Returns) in a class without RT_FAMILY"),
            ("RT_SET(Returns, RT_IVAR(A))\n", 1, "RT_SET(Returns) outside a class body"),
            ("class PICK : public rt::Object {\n    RT_FAMILY(PICK)\n    RT_CLASS(PICK)\n};\n", 3,
             "PICK is declared twice"),
        ]
        for text, line, message in cases:
            with self.subTest(text=text):
                self.assert_stops("picks.h", text, line, message)

    def test_a_family_is_no_run_time_class(self):
        text = textwrap.dedent("""\
            namespace shop {
            class PICK : public rt::Object {
                RT_FAMILY(PICK)
            public:
                RT_SET(Orders, RT_IVAR(OWNER))
            };
            class LIST : public PICK {
                RT_CLASS(LIST)
                RT_IVAR(ROWS)
            };
            }  // namespace shop
            """)
        found, families, problems, errors = declared_classes.scan_all(text)
        self.assertEqual(([d.qualified for d in found], problems, errors), (["::shop::LIST"], [], []))
        self.assertEqual([(d.qualified, d.members, d.sets) for d in families],
                         [("::shop::PICK", [], {"Orders": [("ivar", "OWNER")]})])
        self.assertEqual(declared_classes.declared_classes(text), (["::shop::LIST"], []))

    def test_a_malformed_names_list_stops_with_the_line_and_writes_nothing(self):
        cases = [
            ("msg KEYDOWN\n", 1, "not 'kind: NAME ...'"),
            ("# events\nevent: KEYDOWN\n", 2, "'event' is not a kind of name"),
            ("msg: KeyDown\n", 1, "'KeyDown' is not a name in capitals"),
            ("msg: KEYDOWN\nmsg: KEYUP KEYDOWN\n", 2, "msg KEYDOWN is listed twice (line 1 and line 2)"),
            ("file: SIDEFILE\n", 1, "not 'file: FILE COLUMN ...'"),
            ("file: SideFile NUMBER\n", 1, "'SideFile' is not a name in capitals"),
            ("file: SIDE NUMBER\nfile: SIDE NAME NUMBER\n", 2,
             "column NUMBER of file SIDE is listed twice (line 1 and line 2)"),
        ]
        for text, line, message in cases:
            with self.subTest(text=text):
                self.assert_stops("names.list", text, line, message)

    def test_markers_outside_a_named_class_are_errors(self):
        cases = [
            ("RT_METHOD(INIT)\n", "outside a class body"),
            ("struct PLAIN { RT_METHOD(INIT) };\n", "without RT_CLASS"),
            ("namespace { class H : public rt::Object { RT_CLASS(H) RT_IVAR(X) }; }\n", "without RT_CLASS"),
            ("class TILL : public rt::Object { RT_CLASS(TILL) void f() { RT_METHOD(INIT) } };\n",
             "outside a class body"),
        ]
        for text, message in cases:
            with self.subTest(text=text):
                _, _, errors = declared_classes.scan(text)
                self.assertEqual(len(errors), 1, errors)
                self.assertIn(message, errors[0])

    def test_written_rows_go_to_the_class_whose_definition_they_add_to(self):
        text = textwrap.dedent("""\
            template <class T>
            void add_common(rt::ClassDef<T>& d) { d.method("SHARED", Method<T>(nullptr)); }
            void add_form(rt::ClassDef<ui::FORM>& d) { d.access("OWNED", nullptr); }
            const rt::Class& FORM::static_class() {
                using D = FORM;
                static const rt::Class& c = [] {
                    rt::ClassDef<D> d("FORM", rt::Object::static_class());
                    add_common(d);
                    d.method("Alias", &D::alias).access("LAMBDA", nullptr);  // .method("NOTE", x)
                    return d.build();
                }();
                return c;
            }
            const rt::Class& GRID::static_class() {
                static const rt::Class& c = ui::window_class<GRID>("GRID", base, kWindow)
                    .method("VIAHELPER", Method<GRID>(nullptr)).build();
                return c;
            }
            const rt::Class& ServerDef::build() {
                static const rt::Class& c = rt::ClassDef<SERVER>("SERVER").method("EOF", nullptr).build();
                rt::ClassDef<SPEC> s("SPEC");
                s.ivar("LEN", &SPEC::LEN);
                return c;
            }
            """)
        own, adders = declared_classes.written_members(text)
        self.assertEqual(own, {"FORM": ["ALIAS", "LAMBDA", "SHARED"], "GRID": ["VIAHELPER"], "SERVER": ["EOF"],
                               "SPEC": ["LEN"]})
        self.assertEqual(adders, [("T", ["SHARED"]), ("FORM", ["OWNED"])])

    def test_rows_added_through_an_alias_of_the_class_definition(self):
        header = "using ReportDef = rt::ClassDef<TBWINREPORT>;\nvoid add_lines(ReportDef& d);\n"
        text = textwrap.dedent("""\
            void add_lines(ReportDef& d) {
                using T = TBWINREPORT;
                d.method("__QQOUT", &T::QQOUT_);
                d.method("RLINE", &T::RLINE_);
            }
            """)
        aliases = declared_classes.class_def_aliases(header)
        self.assertEqual(aliases, {"ReportDef": "TBWINREPORT"})
        _, adders = declared_classes.written_members(text, aliases)
        self.assertEqual(adders, [("TBWINREPORT", ["__QQOUT", "RLINE"])])
        self.assertEqual(declared_classes.written_members(text), ({}, []))
        # In a library: the alias in one header, the class in another, the
        # rows in a .cpp file that never spells ClassDef.
        with tempfile.TemporaryDirectory() as root:
            lib = os.path.join(root, "reports")
            os.makedirs(lib)
            files = {"reportdef.h": header, "lines.cpp": text,
                     "report.h": "class TBWINREPORT : public rt::Object {\n    RT_CLASS(TBWINREPORT)\n};\n"}
            for name, body in files.items():
                with open(os.path.join(lib, name), "w", encoding="utf-8") as f:
                    f.write(body)
            named = declared_classes.collect(root, lib, sorted(os.path.join(lib, n) for n in files))[3]
            self.assertEqual(named, {"": {"TBWINREPORT": {"member": ["__QQOUT", "RLINE"]}}})

    def test_family_names_are_members_of_the_classes_that_register_them(self):
        # Rows written directly and through a helper that several classes
        # call; a name only sent, or given as text, is no row.
        text = textwrap.dedent("""\
            template <class T>
            void header_names(rt::ClassDef<T>& def, const rt::Symbol& series, const rt::Symbol& party) {
                tables::family_name(def, T::Msg::CHLNSSR(), series);
                tables::family_name(def, "PARTYCD"_sym, party);
            }
            const rt::Class& C_PKHDR::static_class() {
                static const rt::Class& c = []() -> const rt::Class& {
                    auto def = core::table_class<C_PKHDR>("C_PKHDR", base, C_PKHDR_decl::kTable);
                    def.method("FIRST", nullptr);
                    tables::family_name(def, ::C_PKHDR::Msg::INVSEQNO(), ::C_PKHDR::Fld::PHSEQNO(), tables::Family::kNumber);
                    header_names(def, ::C_PKHDR::Fld::LHSSR(), ::C_PKHDR::Fld::SUPCD());
                    rt::send(v, "NOTAROW"_sym, {});
                    other_name(def, "ALSONOT"_sym, x);
                    tables::family_name(def, ::C_PKHDR::Fld::NOTAROW(), x);
                    return def.declared().build();
                }();
                return c;
            }
            """)
        own, adders = declared_classes.written_members(text)
        self.assertEqual(own, {"C_PKHDR": ["FIRST", "INVSEQNO", "CHLNSSR", "PARTYCD"]})
        self.assertEqual(adders, [("T", ["CHLNSSR", "PARTYCD"])])

    def test_controls_come_from_the_window_declarations(self):
        text = textwrap.dedent("""\
            namespace SHOPWIN_decl {
            constexpr ui::ControlDecl kControls[] = {
                {101, "ODCNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {1, 2, 3, 4}},
                {IDC_TEXT, "", nullptr, ControlKind::FixedText, "Name", {1, 2, 3, 4}},
                {102, "", &uic::TBFIXEDTEXT, ControlKind::FixedText, "ODCLABEL", {1, 2, 3, 4}},
                // {103, "ODCGONE", &uic::TBSINGLELINEEDIT},
                {104, "OCCPBOK", &names::ui_controls::cls::TBPUSHBUTTON, ControlKind::Button, "&Ok", {1, 2, 3, 4}, 0,
                 "Ok"},
            };
            constexpr ui::ControlDecl kPageControls[] = {{105, "ODCPAGE", &uic::TBCHECKBOX}};
            constexpr ui::ColumnDecl kColumns[] = {{"Name", "PDNAME", 20}};
            }  // namespace SHOPWIN_decl
            """)
        self.assertEqual(declared_classes.declared_controls(text), {"SHOPWIN": ["ODCNAME", "OCCPBOK", "ODCPAGE"]})
        self.assertEqual(declared_classes.declared_fields(text), {})

    def test_menus_give_their_items_and_the_items_numbers(self):
        text = textwrap.dedent("""\
            namespace shop_decl {
            constexpr ui::MenuRow kFile[] = {
                {.id = 3212, .caption = "&Add", .name = "TBADD", .key = gui::VK_F3},
                ui::kMenuSeparator,
                // {.id = 3213, .caption = "Gone", .name = "TBGONE"},
                {.caption = "&Close", .name = "TBCLOSE"},
                {.id = 3220, .caption = "E&xit {x}", .name = "TBEXIT", .description = "Closes the window"},
            };
            constexpr ui::MenuRow kMore[] = {{.id = 3230, .caption = "&Add", .name = "TBADD"}};
            constexpr ui::MenuRow kUnused[] = {{.id = 3240, .caption = "Nowhere", .name = "TBNOWHERE"}};
            constexpr ui::MenuRow kBar[] = {{.id = 3211, .caption = "&File", .name = "_FILE", .popup = kFile},
                                            {.caption = "&More", .popup = kMore}};
            constexpr ui::MenuDecl kMenu{names::shop::cls::TILLMENU, "TillMenu", kBar};
            constexpr ui::MenuDecl kMenus[] = {{::names::shop::cls::SHORTMENU, "ShortMenu", kMore, false}};
            }  // namespace shop_decl
            """)
        self.assertEqual(declared_classes.declared_menus(text), {
            "TILLMENU": [("TBADD", 3212), ("TBCLOSE", 0), ("TBEXIT", 3220), ("TBADD", 3230)],
            "SHORTMENU": [("TBADD", 3230)]})
        with tempfile.TemporaryDirectory() as root:
            lib = os.path.join(root, "shop")
            paths = []
            for rel, body in (("menus.cpp", text), ("till.h", "class TILLMENU : public rt::Object {\n"
                                                               "    RT_CLASS(TILLMENU)\n};\n"
                                                               "class SHORTMENU : public rt::Object {\n"
                                                               "    RT_CLASS(SHORTMENU)\n};\n")):
                paths.append(os.path.join(lib, rel))
                os.makedirs(os.path.dirname(paths[-1]), exist_ok=True)
                with open(paths[-1], "w", encoding="utf-8") as f:
                    f.write(body)
            out = os.path.join(root, "out")
            r = subprocess.run([sys.executable, SCRIPT, root, lib, out] + paths, capture_output=True, text=True)
            self.assertEqual(r.returncode, 0, r.stderr)
            header = kind_header(root, "shop", "menu")
            # One constant an item name for the folder; a menu's numbers with
            # its class, but none for a name the menu gives two numbers.
            self.assertIn("namespace names::shop::menu {\n\n"
                          'inline const rt::Symbol& TBADD() { return "TBADD"_sym; }\n'
                          'inline const rt::Symbol& TBCLOSE() { return "TBCLOSE"_sym; }\n'
                          'inline const rt::Symbol& TBEXIT() { return "TBEXIT"_sym; }\n'
                          "\n}  // namespace names::shop::menu\n", header)
            self.assertNotIn("NOWHERE", header)
            self.assertNotIn("_FILE", header)
            # The numbers in the menu class's own scope too.
            with open(os.path.join(root, "shop", "till.names.h"), encoding="utf-8") as f:
                scoped = f.read()
            self.assertIn("struct TILLMENU {\n    struct Ids {\n        static constexpr int TBEXIT = 3220;\n    };\n",
                          scoped)
            self.assertIn("struct SHORTMENU {\n    struct Ids {\n        static constexpr int TBADD = 3230;\n    };\n",
                          scoped)
            self.assertNotIn("NOWHERE", scoped)

    def test_the_command_table_gives_the_folder_its_commands(self):
        rows = textwrap.dedent("""\
            # The reports (a comment | with a bar)
            TODAYREMAINDER       | hand
            CUAGBILLREP | open | CUAGREP | SELF, FALSE | EXPOSE(3) |
              VATFORM48 | hand   # the form the edition chooses

            TODAYREMAINDER | hand
            """)
        self.assertEqual(declared_classes.row_commands(rows), ["TODAYREMAINDER", "CUAGBILLREP", "VATFORM48"])
        with tempfile.TemporaryDirectory() as root:
            lib = os.path.join(root, "app")
            paths = []
            for rel, body in (("commandrows/registers.rows", rows), ("names.list", "msg: TODAYREMAINDER\n"),
                              ("menu.h", "class MENU : public rt::Object {\n    RT_CLASS(MENU)\n};\n")):
                paths.append(os.path.join(lib, rel))
                os.makedirs(os.path.dirname(paths[-1]), exist_ok=True)
                with open(paths[-1], "w", encoding="utf-8") as f:
                    f.write(body)
            out = os.path.join(root, "out")
            r = subprocess.run([sys.executable, SCRIPT, root, lib, out] + paths, capture_output=True, text=True)
            self.assertEqual(r.returncode, 0, r.stderr)
            header = kind_header(root, "app", "command")
            self.assertIn("namespace names::app::command {\n\n"
                          'inline const rt::Symbol& TODAYREMAINDER() { return "TODAYREMAINDER"_sym; }\n'
                          'inline const rt::Symbol& CUAGBILLREP() { return "CUAGBILLREP"_sym; }\n'
                          'inline const rt::Symbol& VATFORM48() { return "VATFORM48"_sym; }\n'
                          "\n}  // namespace names::app::command\n", header)
            self.assertIn("namespace names::app::msg {\n", kind_header(root, "app", "msg"))
            # The row files' folder is no sub-folder with a header of its own.
            self.assertEqual(sorted(os.listdir(os.path.join(out, "names"))), ["app.tree"])
            # The commands' header beside the rows' folder, in the source tree.
            with open(os.path.join(out, "names", "app.tree"), encoding="utf-8") as f:
                self.assertIn("app/names.command.h\n", f.read())

    def test_classes_whose_names_would_meet_the_folders_names_stop_the_build(self):
        # A class's names go to names::<its qualified name>, beside the
        # folders' names in lower case (names::shop::cls ...); a nested
        # class's names could not stand before the class that holds it.
        cls = "class %s : public rt::Object {\n    RT_CLASS(%s)\n    RT_METHOD(INIT)\n};\n"
        self.assert_stops("till.h", cls % ("till", "till"), 1, "is named with a capital")
        self.assert_stops("till.h", "namespace cls {\n" + cls % ("TILL", "TILL") + "}\n", 2, "namespace cls")
        self.assert_stops("till.h", "namespace Shop {\n" + cls % ("TILL", "TILL") + "}\n", 2, "namespace Shop")
        with tempfile.TemporaryDirectory() as tmp:
            src = os.path.join(tmp, "src")
            os.makedirs(os.path.join(src, "shop"))
            with open(os.path.join(src, "shop", "till.h"), "w", encoding="utf-8") as f:
                f.write("class TILL : public rt::Object {\n    RT_CLASS(TILL)\n" + cls % ("SLOT", "SLOT") + "};\n")
            r = self.run_script(src, os.path.join(src, "shop"), os.path.join(tmp, "out"))
            self.assertEqual(r.returncode, 1)
            self.assertIn("TILL::SLOT has names but is declared in another class", r.stderr)
            self.assertFalse(os.path.exists(os.path.join(tmp, "out")))

    def test_private_variables_in_a_set_or_named_twice_stop_the_build(self):
        family = "class PICK : public rt::Object {\n    RT_FAMILY(PICK)\n    %s\n};\n"
        self.assert_stops("pick.h", family % "RT_SET(Returns, RT_PRIVATE(FIRST))", 3,
                          "RT_PRIVATE(FIRST) in the set Returns")
        self.assert_stops("till.h", "class TILL : public rt::Object {\n    RT_CLASS(TILL)\n    RT_PRIVATE(A, A)\n};\n",
                          3, "marks private A twice")


class WritesNameParts(unittest.TestCase):
    """Each class header's names and each kind's are a header of their own
    in the source tree; a change rewrites only the headers whose names
    change."""

    TILL_H = textwrap.dedent("""\
        class TILL : public rt::Object {
            RT_CLASS(TILL)
            RT_METHOD(INIT)
        };
        class DRAWER : public rt::Object {
            RT_CLASS(DRAWER)
            RT_IVAR(CASH)
        };
        """)

    def compiler(self):
        compiler = shutil.which("c++") or shutil.which("g++")
        if not compiler:
            self.skipTest("no C++ compiler")
        return compiler

    def compile_cases(self, compiler, root, head, cases):
        # Each case's use after head, compiled against the source tree and
        # the library written under root: whether it compiles as expected.
        src = os.path.abspath(os.path.join(os.path.dirname(SCRIPT), "..", "src"))
        for case, (use, compiles) in cases.items():
            with self.subTest(case):
                unit = os.path.join(root, "unit.cpp")
                with open(unit, "w", encoding="utf-8") as f:
                    f.write(head + use)
                r = subprocess.run([compiler, "-std=c++20", "-fsyntax-only", "-I", src, "-I",
                                    os.path.join(root, "src"), unit], capture_output=True, text=True)
                self.assertEqual(r.returncode == 0, compiles, r.stderr)

    def library(self, root, till_h):
        lib = os.path.join(root, "src", "shop")
        os.makedirs(lib, exist_ok=True)
        for rel, body in (("till.h", till_h), ("names.list", "msg: KICK\ncls: SHOPWINDOW\n")):
            with open(os.path.join(lib, rel), "w", encoding="utf-8") as f:
                f.write(body)
        out = os.path.join(root, "out")
        r = subprocess.run([sys.executable, SCRIPT, os.path.join(root, "src"), lib, out,
                            os.path.join(lib, "till.h"), os.path.join(lib, "names.list")],
                           capture_output=True, text=True)
        self.assertEqual(r.returncode, 0, r.stderr)
        return out

    @staticmethod
    def files(out):
        return sorted(os.path.relpath(os.path.join(d, f), out) for d, _, fs in os.walk(out) for f in fs)

    def test_a_member_marked_in_a_class_rewrites_that_class_header_only(self):
        with tempfile.TemporaryDirectory() as root:
            out = self.library(root, self.TILL_H)
            tree = os.path.join(root, "src", "shop")
            before = self.files(out)
            names = sorted(f for f in os.listdir(tree) if declared_classes.is_tree_header(f))
            self.assertEqual(names, ["names.cls.h", "names.msg.h", "till.names.h"])
            for path in [os.path.join(out, rel) for rel in before] + [os.path.join(tree, f) for f in names]:
                os.utime(path, (1, 1))
            self.library(root, self.TILL_H.replace("RT_METHOD(INIT)", "RT_METHOD(INIT, CLOSE)"))
            self.assertEqual(self.files(out), before)
            self.assertEqual(before, ["declared_classes/shop.cpp", "declared_classes/shop.h", "names/shop.tree"])
            rewritten = [rel for rel in before if os.stat(os.path.join(out, rel)).st_mtime != 1]
            self.assertEqual(rewritten, ["declared_classes/shop.cpp"])
            rewritten = [f for f in names if os.stat(os.path.join(tree, f)).st_mtime != 1]
            self.assertEqual(rewritten, ["till.names.h"])
            with open(os.path.join(tree, "till.names.h"), encoding="utf-8") as f:
                self.assertIn('struct TILL {\n    struct Msg {\n        static const ::rt::Symbol& INIT() { return "INIT"_sym; }\n'
                              '        static const ::rt::Symbol& CLOSE() { return "CLOSE"_sym; }\n    };\n', f.read())

    def test_an_older_build_folders_name_headers_go(self):
        # A build folder an older build wrote holds the folder's name header
        # and its parts; the next run takes them away, so that no file
        # compiles against them.
        with tempfile.TemporaryDirectory() as root:
            out = os.path.join(root, "out")
            for rel in ("names/shop.h", "names/shop.parts", "names/shop/TILL.h", "names/shop/cls.h"):
                os.makedirs(os.path.dirname(os.path.join(out, rel)), exist_ok=True)
                with open(os.path.join(out, rel), "w", encoding="utf-8") as f:
                    f.write("#pragma once\n")
            self.library(root, self.TILL_H)
            self.assertEqual(self.files(out), ["declared_classes/shop.cpp", "declared_classes/shop.h", "names/shop.tree"])

    def test_a_class_gone_takes_its_names_with_it(self):
        with tempfile.TemporaryDirectory() as root:
            self.library(root, self.TILL_H)
            with open(os.path.join(root, "src", "shop", "names.cls.h"), encoding="utf-8") as f:
                self.assertIn("DRAWER", f.read())
            self.library(root, self.TILL_H.split("class DRAWER")[0])
            with open(os.path.join(root, "src", "shop", "names.cls.h"), encoding="utf-8") as f:
                self.assertNotIn("DRAWER", f.read())
            with open(os.path.join(root, "src", "shop", "till.names.h"), encoding="utf-8") as f:
                self.assertNotIn("DRAWER", f.read())
            # A header whose classes are gone takes its name header with it.
            out = self.library(root, "class TILL : public rt::Object {\n    RT_CLASS(TILL)\n};\n")
            self.assertFalse(os.path.exists(os.path.join(root, "src", "shop", "till.names.h")))
            with open(os.path.join(out, "names", "shop.tree"), encoding="utf-8") as f:
                self.assertEqual(f.read(), "shop/names.cls.h\nshop/names.msg.h\n")

    def test_the_classes_a_family_registers_from_its_rows_are_the_folders_classes(self):
        # The first text of each row of a kClasses array in a NAME_decl
        # namespace, for each family of the file in turn (rows that hold a
        # base's or a template's function after the name as well); a row
        # naming a class RT_CLASS declares, a second row of one name and
        # another array's rows give no constant of their own.
        tills_cpp = textwrap.dedent("""\
            namespace tills {
            namespace Till_decl {
            constexpr Row kClasses[] = {
                {"SMALLTILL", "DRAWER", {"NESTED"}},
                {"TILL", "x"},
                // {"COMMENTED", "x"},
                {"BIGTILL", nullptr},
                {"SMALLTILL", "again"},
            };
            constexpr Row kOthers[] = {{"OTHERTILL", "x"}};
            }  // namespace Till_decl
            constexpr Row kRows[] = {{"LOOSETILL", "x"}};
            namespace {
            struct HeirRow {
                const char* name;
                const rt::Class& (*define)(const char*);
            };
            }  // namespace
            namespace PlainTill_decl {
            constexpr HeirRow kClasses[] = {
                {"TILLTABS", &plain_heir<gui::TABCONTROL>}, {"TILLLIST", &gui::LISTVIEW::static_class},
                {"TILL", &plain_heir<Till<1, 2>>},
            };
            }  // namespace PlainTill_decl
            }  // namespace tills
            """)
        with tempfile.TemporaryDirectory() as root:
            lib = os.path.join(root, "src", "shop")
            os.makedirs(lib)
            for rel, body in (("till.h", self.TILL_H), ("tills.cpp", tills_cpp)):
                with open(os.path.join(lib, rel), "w", encoding="utf-8") as f:
                    f.write(body)
            out = os.path.join(root, "out")
            r = subprocess.run([sys.executable, SCRIPT, os.path.join(root, "src"), lib, out,
                                os.path.join(lib, "till.h"), os.path.join(lib, "tills.cpp")],
                               capture_output=True, text=True)
            self.assertEqual(r.returncode, 0, r.stderr)
            with open(os.path.join(root, "src", "shop", "names.cls.h"), encoding="utf-8") as f:
                cls = f.read()
            made = re.findall(r'return "(\w+)"_sym', cls)
            self.assertEqual(made, ["DRAWER", "TILL", "SMALLTILL", "BIGTILL", "TILLTABS", "TILLLIST"])
            self.assertEqual(declared_classes.declared_family_classes(tills_cpp),
                             ["SMALLTILL", "TILL", "BIGTILL", "TILLTABS", "TILLLIST"])

    def test_each_class_names_its_own_and_a_misspelt_name_does_not_compile(self):
        # The owners' scopes at namespace scope in the build's header beside
        # the class header, which needs no class; the folder's names of no
        # class in its kind headers. A name the class does not declare, or a
        # scope it has no names in, fails to compile. Through its header the
        # class has the same scopes as its own, also in a template given it;
        # a class in a namespace has its names in that namespace under names::.
        compiler = self.compiler()
        till_h = ('#pragma once\n#include "platform/runtime/object.h"\n#include "shop/till.names.h"\n' + self.TILL_H +
                  "namespace shop {\nclass SHELF : public rt::Object {\n    RT_CLASS(SHELF)\n    RT_METHOD(STACK)\n"
                  "};\n}  // namespace shop\n")
        with tempfile.TemporaryDirectory() as root:
            self.library(root, till_h)
            with open(os.path.join(root, "src", "shop", "till.names.h"), encoding="utf-8") as f:
                names = f.read()
            self.assertEqual(re.findall(r'#include "([^"]+)"', names),
                             ["platform/runtime/classnames.h", "platform/runtime/symbol.h"])
            head = '#include "shop/till.names.h"\n#include "shop/names.cls.h"\n#include "shop/names.msg.h"\n'
            cases = {
                "owned": ("const rt::Symbol* all[] = {&names::TILL::Msg::INIT(), &names::DRAWER::Msg::CASH(), "
                          "&names::shop::SHELF::Msg::STACK(), &names::shop::cls::DRAWER(), "
                          "&names::shop::msg::KICK()};\n", True),
                "misspelt member": ("const rt::Symbol& s = names::TILL::Msg::INTI();\n", False),
                "another class's member": ("const rt::Symbol& s = names::TILL::Msg::CASH();\n", False),
                "a scope without names": ("const rt::Symbol& s = names::TILL::Fld::INIT();\n", False),
                "a class in a namespace by its plain name": ("const rt::Symbol& s = names::SHELF::Msg::STACK();\n",
                                                             False),
                "the class without its header": ("const rt::Symbol& s = TILL::Msg::INIT();\n", False),
            }
            self.compile_cases(compiler, root, head, cases)
            head = '#include "shop/till.h"\n'
            cases = {
                "through the class": ("const rt::Symbol* all[] = {&TILL::Msg::INIT(), &shop::SHELF::Msg::STACK()};\n",
                                      True),
                "in a template given the class": ("template <class T> const rt::Symbol& cash() "
                                                  "{ return T::Msg::CASH(); }\n"
                                                  "const rt::Symbol& s = cash<DRAWER>();\n", True),
                "misspelt through the class": ("const rt::Symbol& s = TILL::Msg::INTI();\n", False),
                "a scope without names through the class": ("const rt::Symbol& s = TILL::Fld::INIT();\n", False),
            }
            self.compile_cases(compiler, root, head, cases)

    def test_a_runs_private_variables_are_its_classs_scope_and_register_nothing(self):
        # DRAWER has a member CASH; TILL's runs declare a private variable
        # of that name and one more: each spells its own, and the private
        # variables are no member of TILL.
        compiler = self.compiler()
        till_h = ('#pragma once\n#include "platform/runtime/dynvars.h"\n#include "platform/runtime/object.h"\n' +
                  self.TILL_H.replace("RT_METHOD(INIT)", "RT_METHOD(INIT)\n    RT_PRIVATE(CASH, TOTAL)"))
        with tempfile.TemporaryDirectory() as root:
            out = self.library(root, till_h)
            with open(os.path.join(out, "declared_classes", "shop.cpp"), encoding="utf-8") as f:
                registration = f.read()
            self.assertIn('d.method("INIT", &::TILL::INIT);', registration)
            self.assertNotIn("TOTAL", registration)
            self.assertNotIn("&::TILL::CASH", registration)
            with open(os.path.join(root, "src", "shop", "till.names.h"), encoding="utf-8") as f:
                names = f.read()
            self.assertIn('    struct Var {\n        static const ::rt::Symbol& CASH() { return "CASH"_sym; }\n'
                          '        static const ::rt::Symbol& TOTAL() { return "TOTAL"_sym; }\n    };\n', names)
            self.assertNotIn("TOTAL", names.split("struct Var {")[0])
            head = '#include "shop/till.names.h"\n'
            cases = {
                "its own": ("const rt::Symbol* all[] = {&names::TILL::Var::CASH(), &names::TILL::Var::TOTAL(), "
                            "&names::DRAWER::Msg::CASH(), &names::TILL::Msg::INIT()};\n", True),
                "a private variable as a member": ("const rt::Symbol& s = names::TILL::Msg::TOTAL();\n", False),
                "another class's private variables": ("const rt::Symbol& s = names::DRAWER::Var::CASH();\n", False),
                "misspelt": ("const rt::Symbol& s = names::TILL::Var::TOTLA();\n", False),
            }
            self.compile_cases(compiler, root, head, cases)

    def test_an_outlet_gives_a_member_its_kind_and_no_second_name(self):
        # DRAWER's CASH is where its output goes: the row names the member,
        # which its own marker registers, and the name header holds it once.
        till_h = ('#pragma once\n#include "platform/runtime/object.h"\n' +
                  self.TILL_H.replace("RT_IVAR(CASH)", "RT_IVAR(CASH)\n    RT_OUTLET(CASH)"))
        with tempfile.TemporaryDirectory() as root:
            out = self.library(root, till_h)
            with open(os.path.join(out, "declared_classes", "shop.cpp"), encoding="utf-8") as f:
                registration = f.read()
            self.assertIn('    d.ivar("CASH", &::DRAWER::CASH);\n    d.outlet("CASH");\n', registration)
            with open(os.path.join(root, "src", "shop", "till.names.h"), encoding="utf-8") as f:
                self.assertEqual(f.read().count('"CASH"_sym'), 1)

    def test_a_tables_orders_are_its_tag_scope_as_declared(self):
        # The tags of every TagDecl array of a table's declaration and the
        # order names it translates are TILLROLL::Tag, each the text as the
        # declaration spells it; a class with no tags has no Tag scope, and
        # a pair's second text (the tag it becomes) adds nothing.
        compiler = self.compiler()
        roll_h = ('#pragma once\n#include "platform/runtime/object.h"\n' + self.TILL_H +
                  "class TILLROLL : public rt::Object {\n    RT_CLASS(TILLROLL)\n};\n")
        roll_cpp = textwrap.dedent("""\
            namespace TILLROLL_decl {
            constexpr core::TagDecl kTags[] = {
                {"RL_NO", "ROLLNO"},
                {"Rl_dt", "DTOS(RLDATE)", "", core::kKeyBlock},  // {"RL_XX", ...} in a comment
            };
            constexpr core::TagDecl kByShop[] = {{"RL_SH", shop_key}, {"RL_NO", "ROLLNO"}};
            Value order(const Value& o) {
                return tables::translated_order(o, {{"ROLL_NO", "RL_NO"},
                                                    {"ROLL_DT", "RL_DT"}});
            }
            }  // namespace TILLROLL_decl
            """)
        with tempfile.TemporaryDirectory() as root:
            lib = os.path.join(root, "src", "shop")
            os.makedirs(lib)
            for rel, body in (("till.h", roll_h), ("roll.cpp", roll_cpp)):
                with open(os.path.join(lib, rel), "w", encoding="utf-8") as f:
                    f.write(body)
            r = subprocess.run([sys.executable, SCRIPT, os.path.join(root, "src"), lib, os.path.join(root, "out"),
                                os.path.join(lib, "till.h"), os.path.join(lib, "roll.cpp")],
                               capture_output=True, text=True)
            self.assertEqual(r.returncode, 0, r.stderr)
            with open(os.path.join(lib, "till.names.h"), encoding="utf-8") as f:
                names = f.read()
            scope = names.split("struct TILLROLL {\n    struct Tag {\n", 1)[1].split("};", 1)[0]
            self.assertEqual(re.findall(r'static ::rt::Value (\w+)\(\) \{ return ::rt::Value\("(\w+)"\); \}', scope),
                             [("RL_NO", "RL_NO"), ("Rl_dt", "Rl_dt"), ("RL_SH", "RL_SH"), ("ROLL_NO", "ROLL_NO"),
                              ("ROLL_DT", "ROLL_DT")])
            self.assertNotIn("RL_XX", names)
            self.assertNotIn("struct Tag {", names.split("struct TILLROLL {")[0])
            self.assertIn('#include "platform/runtime/value.h"\n', names)
            head = '#include "shop/till.names.h"\n'
            cases = {
                "its own": ("rt::Value all[] = {names::TILLROLL::Tag::RL_NO(), names::TILLROLL::Tag::Rl_dt(), "
                            "names::TILLROLL::Tag::ROLL_DT()};\n", True),
                "misspelt": ("rt::Value v = names::TILLROLL::Tag::RL_ON();\n", False),
                "the tag an order name becomes": ("rt::Value v = names::TILLROLL::Tag::RL_DT();\n", False),
                "a class without tags": ("rt::Value v = names::TILL::Tag::RL_NO();\n", False),
            }
            self.compile_cases(compiler, root, head, cases)

    def test_a_files_columns_are_its_own_scope_in_the_folders_file_header(self):
        # "file: FILE COLUMN ..." lines give names::LIB::file::FILE::COLUMN(),
        # one scope a file over several lines; the same column of two files
        # is two constants, and a column of one file is none of another's.
        compiler = self.compiler()
        with tempfile.TemporaryDirectory() as root:
            lib = os.path.join(root, "src", "shop")
            os.makedirs(lib)
            listed = "# The side files.\nfile: SIDE NUMBER\nfile: WORKNO NUMBER DONE\nfile: SIDE NAME\nmsg: KICK\n"
            with open(os.path.join(lib, "names.list"), "w", encoding="utf-8") as f:
                f.write(listed)
            r = subprocess.run([sys.executable, SCRIPT, os.path.join(root, "src"), lib, os.path.join(root, "out"),
                                os.path.join(lib, "names.list")], capture_output=True, text=True)
            self.assertEqual(r.returncode, 0, r.stderr)
            header = kind_header(os.path.join(root, "src"), "shop", "file")
            self.assertIn("namespace names::shop::file {\n\nnamespace SIDE {\n"
                          'inline const rt::Symbol& NUMBER() { return "NUMBER"_sym; }\n'
                          'inline const rt::Symbol& NAME() { return "NAME"_sym; }\n'
                          "}  // namespace SIDE\n\nnamespace WORKNO {\n", header)
            self.assertNotIn("KICK", header)
            head = '#include "shop/names.file.h"\n'
            cases = {
                "its columns": ("const rt::Symbol* all[] = {&names::shop::file::SIDE::NUMBER(), "
                                "&names::shop::file::SIDE::NAME(), &names::shop::file::WORKNO::DONE()};\n", True),
                "another file's column": ("const rt::Symbol& s = names::shop::file::WORKNO::NAME();\n", False),
                "misspelt": ("const rt::Symbol& s = names::shop::file::SIDE::NUMBRE();\n", False),
                "as a field of no table": ("const rt::Symbol& s = names::shop::field::NUMBER();\n", False),
            }
            self.compile_cases(compiler, root, head, cases)

    def test_a_table_indexed_by_anothers_tag_array_has_those_orders(self):
        # A table whose index file holds another table's tags (its IndexDecl
        # row names that table's TagDecl array) has that array's tags, and
        # only that array's, as its own orders; an array of a declaration
        # this text does not hold gives none.
        roll_h = ('#pragma once\n#include "platform/runtime/object.h"\n' + self.TILL_H +
                  "class TILLROLL : public rt::Object {\n    RT_CLASS(TILLROLL)\n};\n"
                  "class ROLLCOPY : public rt::Object {\n    RT_CLASS(ROLLCOPY)\n};\n"
                  "class ROLLFAR : public rt::Object {\n    RT_CLASS(ROLLFAR)\n};\n")
        roll_cpp = textwrap.dedent("""\
            namespace TILLROLL_decl {
            constexpr core::TagDecl kTags[] = {{"RL_NO", "ROLLNO"}};
            constexpr core::TagDecl kOld[] = {{"RL_OLD", "OLDNO"}, {"Rl_od", "DTOS(OLDDATE)"}};
            constexpr core::IndexDecl kIndexes[] = {{"ROLL.CDX", kTags}, {"ROLLOLD.CDX", kOld}};
            }  // namespace TILLROLL_decl
            namespace ROLLCOPY_decl {
            // {"COPY.CDX", TILLROLL_decl::kTags} was the old file
            constexpr core::IndexDecl kIndexes[] = {{"COPY.CDX", TILLROLL_decl::kOld}};
            }  // namespace ROLLCOPY_decl
            namespace ROLLFAR_decl {
            constexpr core::IndexDecl kIndexes[] = {{"FAR.CDX", SHOP_decl::kTags}};
            }  // namespace ROLLFAR_decl
            """)
        with tempfile.TemporaryDirectory() as root:
            lib = os.path.join(root, "src", "shop")
            os.makedirs(lib)
            for rel, body in (("till.h", roll_h), ("roll.cpp", roll_cpp)):
                with open(os.path.join(lib, rel), "w", encoding="utf-8") as f:
                    f.write(body)
            r = subprocess.run([sys.executable, SCRIPT, os.path.join(root, "src"), lib, os.path.join(root, "out"),
                                os.path.join(lib, "till.h"), os.path.join(lib, "roll.cpp")],
                               capture_output=True, text=True)
            self.assertEqual(r.returncode, 0, r.stderr)
            with open(os.path.join(lib, "till.names.h"), encoding="utf-8") as f:
                names = f.read()
            self.assertIn("struct ROLLCOPY {\n    struct Tag {\n", names)
            scope = names.split("struct ROLLCOPY {\n    struct Tag {\n", 1)[1].split("};", 1)[0]
            self.assertEqual(re.findall(r'static ::rt::Value (\w+)\(\) \{ return ::rt::Value\("(\w+)"\); \}', scope),
                             [("RL_OLD", "RL_OLD"), ("Rl_od", "Rl_od")])
            self.assertNotIn("ROLLFAR", names)

    def test_a_columns_stored_name_the_declaration_gives_is_a_field_too(self):
        # A kStoredFields row {"STORED", "SYMBOL"} adds the stored name after
        # the declared fields (once, and not for a table that declares no
        # fields); a row in a comment adds nothing.
        text = textwrap.dedent("""\
            namespace TILLROLL_decl {
            constexpr core::FieldDecl kFields[] = {{"ROLLNO", "RollNo", "NUMERIC6"}, {"LEVEL", "RlLevel", "NUMERIC3"}};
            constexpr std::pair<const char*, const char*> kStoredFields[] = {
                {"RLLEVEL", "LEVEL"}, {"ROLLNO", "ROLLNO"},  // {"RLGONE", "GONE"}
            };
            static_assert(stored_as_declared(kFields, kStoredFields));
            }  // namespace TILLROLL_decl
            namespace TILL_decl {
            constexpr std::pair<const char*, const char*> kStoredFields[] = {{"TLNAME", "NAME"}};
            }  // namespace TILL_decl
            """)
        self.assertEqual(declared_classes.declared_fields(text), {"TILLROLL": ["ROLLNO", "LEVEL", "RLLEVEL"]})

    def test_a_table_declared_over_anothers_fields_has_them(self):
        # kTable{OTHER_decl::kFields, ...} gives the table OTHER's fields; a
        # table with its own fields keeps them, and one over a table this
        # text does not declare, or over none, gets none.
        text = textwrap.dedent("""\
            namespace ROLL_decl {
            constexpr core::FieldDecl kFields[] = {{"ROLLNO", "ROLLNO", "NUMERIC6"}, {"LEVEL", "LEVEL", "NUMERIC3"}};
            constexpr core::TableDecl kTable{kFields, kIndexes};
            }  // namespace ROLL_decl
            namespace OLDROLL_decl {
            constexpr core::TagDecl kTags[] = {{"OR_NO", "ROLLNO"}};
            constexpr core::IndexDecl kIndexes[] = {{"OLDROLL.CDX", kTags}};
            constexpr core::TableDecl kTable{ROLL_decl::kFields, kIndexes};
            }  // namespace OLDROLL_decl
            namespace FARROLL_decl {
            constexpr core::TableDecl kTable{TILL_decl::kFields, kIndexes};
            }  // namespace FARROLL_decl
            namespace NOROLL_decl {
            constexpr core::TableDecl kTable{{}, kIndexes};
            // constexpr core::TableDecl kTable{ROLL_decl::kFields, kIndexes};
            }  // namespace NOROLL_decl
            """)
        self.assertEqual(declared_classes.declared_fields(text),
                         {"ROLL": ["ROLLNO", "LEVEL"], "OLDROLL": ["ROLLNO", "LEVEL"]})


    def test_a_table_declared_over_anothers_fields_but_one_has_the_rest(self):
        # kFields = core::fields_without(OTHER_decl::kFields, "NAME") gives the
        # table OTHER's fields without NAME, and a table over that table's
        # fields has the same.
        text = textwrap.dedent("""\
            namespace ROLL_decl {
            constexpr core::FieldDecl kFields[] = {{"ROLLNO", "NUMERIC6"}, {"POSTED", "LOGICALFS"}, {"LEVEL", "NUMERIC3"}};
            }  // namespace ROLL_decl
            namespace OPENROLL_decl {
            constexpr auto kFields = core::fields_without(ROLL_decl::kFields, "POSTED");
            constexpr core::TableDecl kTable{kFields, kIndexes};
            }  // namespace OPENROLL_decl
            namespace OLDOPENROLL_decl {
            constexpr core::TableDecl kTable{OPENROLL_decl::kFields, kIndexes};
            }  // namespace OLDOPENROLL_decl
            """)
        self.assertEqual(declared_classes.declared_fields(text),
                         {"ROLL": ["ROLLNO", "POSTED", "LEVEL"], "OPENROLL": ["ROLLNO", "LEVEL"],
                          "OLDOPENROLL": ["ROLLNO", "LEVEL"]})

    def test_a_table_declared_over_anothers_fields_with_rows_changed_has_them_all(self):
        # kFields = core::fields_changed(OTHER_decl::kFields, kChanged) gives
        # the table OTHER's fields, fields_changed<N> the first N of them; the
        # changed rows' own array names none, but a changed row of two names
        # gives its column the first; fields_stored_as<N> keeps the first N
        # symbols, whatever names they are stored by.
        text = textwrap.dedent("""\
            namespace ROLL_decl {
            constexpr core::FieldDecl kFields[] = {{"ROLLNO", "NUMERIC6"}, {"LEVEL", "NUMERIC3"}};
            }  // namespace ROLL_decl
            namespace ROLLCOPY_decl {
            constexpr core::FieldDecl kChanged[] = {{"LEVEL", "NUMERIC5"}};
            constexpr auto kFields = core::fields_changed(ROLL_decl::kFields, kChanged);
            constexpr core::TableDecl kTable{kFields, kIndexes};
            }  // namespace ROLLCOPY_decl
            namespace ROLLHEAD_decl {
            constexpr core::FieldDecl kChanged[] = {{"ROLLNO", "NUMERIC8"}};
            constexpr auto kFields = core::fields_changed<1>(ROLL_decl::kFields, kChanged);
            }  // namespace ROLLHEAD_decl
            namespace OLDROLL_decl {
            constexpr core::FieldDecl kChanged[] = {
                {"RLNO", "ROLLNO", "NUMERIC6"},
            };
            constexpr auto kFields = core::fields_changed(ROLL_decl::kFields, kChanged);
            }  // namespace OLDROLL_decl
            namespace OLDROLLCOPY_decl {
            constexpr auto kFields = core::fields_changed(ROLL_decl::kFields, OLDROLL_decl::kChanged);
            }  // namespace OLDROLLCOPY_decl
            namespace CASHROLL_decl {
            constexpr auto kFields = core::fields_stored_as<1>(ROLL_decl::kFields, CASHNAMES_decl::kFields);
            }  // namespace CASHROLL_decl
            """)
        self.assertEqual(declared_classes.declared_fields(text),
                         {"ROLL": ["ROLLNO", "LEVEL"], "ROLLCOPY": ["ROLLNO", "LEVEL"], "ROLLHEAD": ["ROLLNO"],
                          "OLDROLL": ["RLNO", "LEVEL"], "OLDROLLCOPY": ["RLNO", "LEVEL"], "CASHROLL": ["ROLLNO"]})

    def test_a_table_declared_over_anothers_fields_reordered_has_them_in_its_order(self):
        # core::fields_moved(OTHER_decl::kFields, {{"B", "NAME"}, ...}) puts
        # each row named before the one named with it, in turn, inside
        # fields_changed or alone; a table declared over such a table, before
        # or after it in the text, follows it.
        text = textwrap.dedent("""\
            namespace ROLL_decl {
            constexpr core::FieldDecl kFields[] = {
                {"SERIES", "CHARACTER1"}, {"LOC", "CHARACTER2"}, {"ROLLNO", "NUMERIC6"}, {"LEVEL", "NUMERIC3"},
                {"STAMP", "CHARACTER8"}};
            }  // namespace ROLL_decl
            namespace SHORTCOPY_decl {
            constexpr auto kFields = core::fields_without(ROLLCOPY_decl::kFields, "LEVEL");
            }  // namespace SHORTCOPY_decl
            namespace ROLLCOPY_decl {
            constexpr core::FieldDecl kChanged[] = {{"LEVEL", "NUMERIC5"}};
            constexpr auto kFields =
                core::fields_changed(core::fields_moved(ROLL_decl::kFields, {{"LOC", "STAMP"}, {"SERIES", "STAMP"}}),
                                     kChanged);
            }  // namespace ROLLCOPY_decl
            namespace ROLLEND_decl {
            constexpr auto kFields = core::fields_moved(ROLL_decl::kFields, {{"SERIES", "LEVEL"}, {"LEVEL", "ROLLNO"}});
            }  // namespace ROLLEND_decl
            """)
        fields = declared_classes.declared_fields(text)
        self.assertEqual(fields["ROLLCOPY"], ["ROLLNO", "LEVEL", "LOC", "SERIES", "STAMP"])
        self.assertEqual(fields["SHORTCOPY"], ["ROLLNO", "LOC", "SERIES", "STAMP"])
        self.assertEqual(fields["ROLLEND"], ["LOC", "LEVEL", "ROLLNO", "SERIES", "STAMP"])

    def test_tags_declared_over_a_list_of_keys_or_renamed_are_named_by_their_list(self):
        text = textwrap.dedent("""\
            namespace ROLL_decl {
            constexpr auto kTags = core::tags_over({"RL_NO", "RL_DT"}, kRollKeys, "", core::kKeyBlock);
            constexpr core::IndexDecl kIndexes[] = {{"ROLL.CDX", kTags}};
            }  // namespace ROLL_decl
            namespace ROLL2_decl {
            constexpr auto kTags = core::tags_renamed(ROLL_decl::kTags, {"RL2_NO", "RL2_DT"});
            constexpr core::IndexDecl kIndexes[] = {{"ROLL2.CDX", kTags}};
            }  // namespace ROLL2_decl
            namespace ROLL2COPY_decl {
            constexpr core::IndexDecl kIndexes[] = {{"ROLL2C.CDX", ROLL2_decl::kTags}};
            }  // namespace ROLL2COPY_decl
            """)
        self.assertEqual(declared_classes.declared_tags(text), {"ROLL": ["RL_NO", "RL_DT"], "ROLL2": ["RL2_NO", "RL2_DT"],
                                                                "ROLL2COPY": ["RL2_NO", "RL2_DT"]})

    def test_an_index_over_the_first_of_anothers_tags_has_those(self):
        text = textwrap.dedent("""\
            namespace ROLL_decl {
            constexpr core::TagDecl kTags[] = {{"RL_NO", "RLNO"}, {"RL_DT", "DTOS(RLDATE)"}, {"RL_ST", "RLST"}};
            }  // namespace ROLL_decl
            namespace DRAFTROLL_decl {
            constexpr core::IndexDecl kIndexes[] = {{"DRAFT.CDX", core::first_tags<2>(ROLL_decl::kTags)}};
            }  // namespace DRAFTROLL_decl
            """)
        self.assertEqual(declared_classes.declared_tags(text)["DRAFTROLL"], ["RL_NO", "RL_DT"])

    def test_a_window_ending_with_anothers_rows_has_their_members_after_its_own(self):
        text = textwrap.dedent("""\
            namespace MAINWIN_decl {
            constexpr ControlDecl kOwnControls[] = {{101, "OCCSALES", &uic::TBPUSHBUTTON}};
            constexpr ControlDecl kCommonControls[] = {{148, "OCCPBEXIT", &uic::TBPUSHBUTTON}, {149, "", nullptr}};
            constexpr auto kControls = joined_controls(kOwnControls, kCommonControls);
            }  // namespace MAINWIN_decl
            namespace OTHERWIN_decl {
            constexpr ControlDecl kOwnControls[] = {{102, "OCCPATIENT", &uic::TBPUSHBUTTON}};
            constexpr auto kControls = joined_controls(kOwnControls, MAINWIN_decl::kCommonControls);
            }  // namespace OTHERWIN_decl
            """)
        self.assertEqual(declared_classes.declared_controls(text),
                         {"MAINWIN": ["OCCSALES", "OCCPBEXIT"], "OTHERWIN": ["OCCPATIENT", "OCCPBEXIT"]})

    def test_a_window_joined_from_rows_of_another_file_has_them_where_it_joins_them(self):
        # The rows of another window's array a window joins come from the
        # first file, in the order of the paths, that declares them; the
        # members follow the join (the tab order); an array no file declares
        # gives nothing.
        files = [
            ("/lib/a/buttons.h", textwrap.dedent("""\
                namespace TICK_decl {
                constexpr ui::ControlDecl kTickButtons[] = {{102, "OCCPBNONE", &TBPUSHBUTTON}, {103, "OCCPBALL", &TBPUSHBUTTON}};
                }  // namespace TICK_decl
                """)),
            ("/lib/b/win.cpp", textwrap.dedent("""\
                namespace LISTWIN_decl {
                constexpr ui::ControlDecl kOkButtons[] = {{100, "OCCPBEXIT", &uic::TBPUSHBUTTON}};
                constexpr ui::ControlDecl kList[] = {{106, "ODCLIST", &grc::TBBROWSER}};
                constexpr auto kControls = ui::joined_controls(kOkButtons, TICK_decl::kTickButtons, kList);
                }  // namespace LISTWIN_decl
                namespace FARWIN_decl {
                constexpr ui::ControlDecl kOwn[] = {{100, "OCCPBEXIT", &uic::TBPUSHBUTTON}};
                constexpr auto kControls = joined_controls(kOwn, GONE_decl::kRows);
                }  // namespace FARWIN_decl
                """)),
            ("/lib/c/other.cpp", textwrap.dedent("""\
                namespace TICK_decl {
                constexpr ui::ControlDecl kTickButtons[] = {{102, "OCCPBOTHER", &uic::TBPUSHBUTTON}};
                }  // namespace TICK_decl
                """)),
        ]
        outside = declared_classes.library_controls(files)
        self.assertEqual(outside, {("TICK", "kTickButtons"): ["OCCPBNONE", "OCCPBALL"]})
        self.assertEqual(declared_classes.declared_controls(files[1][1], outside),
                         {"LISTWIN": ["OCCPBEXIT", "OCCPBNONE", "OCCPBALL", "ODCLIST"], "FARWIN": ["OCCPBEXIT"]})

    def test_rows_declared_in_a_header_or_another_file_give_the_classes_that_take_them_their_names(self):
        # A table's fields in a header of the library, its tags in its .cpp
        # file; a copy over them with rows changed in another file, and a
        # copy of that copy reordered in a file read before it; a window
        # joined from a header's rows. A test header's rows count for
        # nothing, and the generated files stay the same when the files come
        # in another order.
        decl = '#pragma once\n#include "platform/runtime/object.h"\n'
        texts = {
            "till/roll.h": decl + "class ROLL : public rt::Object {\n    RT_CLASS(ROLL)\n};\n"
                           "class TILLWIN : public rt::Object {\n    RT_CLASS(TILLWIN)\n};\n",
            "till/rollfields.h": textwrap.dedent("""\
                #pragma once
                namespace ROLL_decl {
                constexpr core::FieldDecl kFields[] = {{"ROLLNO", "NUMERIC6"}, {"LEVEL", "NUMERIC3"}};
                }  // namespace ROLL_decl
                namespace TICK_decl {
                constexpr ui::ControlDecl kTickButtons[] = {{102, "OCCPBALL", &TBPUSHBUTTON}};
                }  // namespace TICK_decl
                """),
            "till/roll_fixture.h": textwrap.dedent("""\
                namespace ROLL_decl {
                constexpr core::FieldDecl kFields[] = {{"FIXTURE", "NUMERIC6"}};
                }  // namespace ROLL_decl
                """),
            "till/roll.cpp": textwrap.dedent("""\
                namespace ROLL_decl {
                constexpr core::TagDecl kTags[] = {{"RL_NO", "ROLLNO"}};
                constexpr core::IndexDecl kIndexes[] = {{"ROLL.CDX", kTags}};
                }  // namespace ROLL_decl
                namespace TILLWIN_decl {
                constexpr ui::ControlDecl kOwn[] = {{100, "OCCPBEXIT", &uic::TBPUSHBUTTON}};
                constexpr auto kControls = ui::joined_controls(TICK_decl::kTickButtons, kOwn);
                }  // namespace TILLWIN_decl
                """),
            "copies/copy.h": decl + "class ROLLCOPY : public rt::Object {\n    RT_CLASS(ROLLCOPY)\n};\n"
                             "class OLDCOPY : public rt::Object {\n    RT_CLASS(OLDCOPY)\n};\n",
            "copies/copy.cpp": textwrap.dedent("""\
                namespace ROLLCOPY_decl {
                constexpr core::FieldDecl kChanged[] = {{"LEVEL", "NUMERIC5"}};
                constexpr auto kFields = core::fields_changed(ROLL_decl::kFields, kChanged);
                }  // namespace ROLLCOPY_decl
                """),
            "copies/anold.cpp": textwrap.dedent("""\
                namespace OLDCOPY_decl {
                constexpr auto kFields = core::fields_moved(ROLLCOPY_decl::kFields, {{"LEVEL", "ROLLNO"}});
                }  // namespace OLDCOPY_decl
                """),
        }

        def scopes(order):
            with tempfile.TemporaryDirectory() as root:
                lib = os.path.join(root, "src", "shop")
                files = []
                for rel in order:
                    os.makedirs(os.path.dirname(os.path.join(lib, rel)), exist_ok=True)
                    with open(os.path.join(lib, rel), "w", encoding="utf-8") as f:
                        f.write(texts[rel])
                    files.append(os.path.join(lib, rel))
                r = subprocess.run([sys.executable, SCRIPT, os.path.join(root, "src"), lib, os.path.join(root, "out")]
                                   + files, capture_output=True, text=True)
                self.assertEqual(r.returncode, 0, r.stderr)
                written = {}
                for rel in ("till/roll.names.h", "copies/copy.names.h"):
                    with open(os.path.join(lib, rel), encoding="utf-8") as f:
                        written[rel] = f.read()
                return written

        def names(text, cls, scope):
            body = text.split(f"struct {cls} {{\n", 1)[1].split(f"    struct {scope} {{\n", 1)[1].split("};", 1)[0]
            return re.findall(r'"(\w+)"(?:_sym|\))', body)

        written = scopes(list(texts))
        self.assertEqual(names(written["till/roll.names.h"], "ROLL", "Fld"), ["ROLLNO", "LEVEL"])
        self.assertEqual(names(written["till/roll.names.h"], "ROLL", "Tag"), ["RL_NO"])
        self.assertEqual(names(written["till/roll.names.h"], "TILLWIN", "Ctl"), ["OCCPBALL", "OCCPBEXIT"])
        self.assertEqual(names(written["copies/copy.names.h"], "ROLLCOPY", "Fld"), ["ROLLNO", "LEVEL"])
        self.assertEqual(names(written["copies/copy.names.h"], "OLDCOPY", "Fld"), ["LEVEL", "ROLLNO"])
        self.assertNotIn("TICK", "".join(written.values()))
        self.assertEqual(scopes(list(reversed(texts))), written)

    def test_a_copy_declared_beside_the_table_it_copies_goes_with_its_own_header(self):
        # An export copy declared in the folder of the table whose columns it
        # takes has those columns in its own header's names, and is a class
        # of its header's folder, not of the folder it is declared in.
        roll_h = ('#pragma once\n#include "platform/runtime/object.h"\n'
                  "class ROLL : public rt::Object {\n    RT_CLASS(ROLL)\n};\n")
        copy_h = ('#pragma once\n#include "platform/runtime/object.h"\n'
                  "class ROLLCOPY : public rt::Object {\n    RT_CLASS(ROLLCOPY)\n};\n")
        roll_cpp = textwrap.dedent("""\
            namespace ROLL_decl {
            constexpr core::FieldDecl kFields[] = {{"ROLLNO", "NUMERIC6"}, {"LEVEL", "NUMERIC3"}};
            constexpr core::TableDecl kTable{kFields, kIndexes};
            }  // namespace ROLL_decl
            namespace ROLLCOPY_decl {
            constexpr core::TableDecl kTable{ROLL_decl::kFields, kIndexes};
            }  // namespace ROLLCOPY_decl
            """)
        with tempfile.TemporaryDirectory() as root:
            lib = os.path.join(root, "src", "shop")
            files = []
            for rel, body in (("till/roll.h", roll_h), ("till/roll.cpp", roll_cpp), ("copies/copy.h", copy_h)):
                os.makedirs(os.path.dirname(os.path.join(lib, rel)), exist_ok=True)
                with open(os.path.join(lib, rel), "w", encoding="utf-8") as f:
                    f.write(body)
                files.append(os.path.join(lib, rel))
            r = subprocess.run([sys.executable, SCRIPT, os.path.join(root, "src"), lib, os.path.join(root, "out")] +
                               files, capture_output=True, text=True)
            self.assertEqual(r.returncode, 0, r.stderr)
            with open(os.path.join(lib, "copies", "copy.names.h"), encoding="utf-8") as f:
                names = f.read()
            scope = names.split("struct ROLLCOPY {\n", 1)[1].split("    struct Fld {\n", 1)[1].split("};", 1)[0]
            self.assertEqual(re.findall(r'"(\w+)"_sym', scope), ["ROLLNO", "LEVEL"])
            with open(os.path.join(lib, "copies", "names.cls.h"), encoding="utf-8") as f:
                self.assertIn("ROLLCOPY()", f.read())
            with open(os.path.join(lib, "till", "names.cls.h"), encoding="utf-8") as f:
                self.assertNotIn("ROLLCOPY", f.read())

if __name__ == "__main__":
    unittest.main()

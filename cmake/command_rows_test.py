#!/usr/bin/env python3
"""Tests of command_rows.py: rows that parse into what they say, rows that
stop the build with their file and line."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import command_rows  # noqa: E402


class Rows(unittest.TestCase):
    def test_an_open_row_with_arrays_symbols_and_an_assignment(self):
        row = command_rows.parse_row(
            'X_1 | open | LIST | SELF, NIL, {TRUE, "a|b;c", 2, -1.5} | '
            'GRID.SERVER.FILTER := "!Empty(F)"; SHOW(#SYM, "say \\"hi\\"") | SELF  # a comment')
        self.assertEqual(row["name"], "X_1")
        self.assertEqual(row["form"], "Open")
        self.assertEqual(row["target"], "LIST")
        self.assertEqual(row["args"], [("Self", None), ("Nil", None),
                                       ("Array", [("True", None), ("Text", "a|b;c"), ("Whole", "2"), ("Number", "-1.5")])])
        self.assertEqual(row["msgs"], [(None, [("Text", "!Empty(F)")], ["GRID", "SERVER", "FILTER"]),
                                       ("SHOW", [("Sym", "SYM"), ("Text", 'say "hi"')], [])])
        self.assertEqual(row["result"], "Self")

    def test_joined_texts_and_settings(self):
        row = command_rows.parse_row('A | open | C | | EXPOSE("Company " + ALLTRIM(GOSYSCONST.DTPRMPT) + " Wise", '
                                     'GOGLOBALCONST.FLAGG)')
        self.assertEqual(row["msgs"][0][1], [
            ("Join", [("Text", "Company "), ("Trimmed", [("Setting", "GOSYSCONST.DTPRMPT")]), ("Text", " Wise")]),
            ("Setting", "GOGLOBALCONST.FLAGG")])
        for line in ['A | open | C | | EXPOSE("x" +)', "A | open | C | | EXPOSE(ALLTRIM(GOSYSCONST))",
                     "A | open | C | | EXPOSE(NOWHERE.FIELD)"]:
            with self.assertRaises(command_rows.RowError, msg=line):
                command_rows.parse_row(line)

    def test_a_new_object_as_an_argument(self):
        row = command_rows.parse_row('A | open | C | SELF | SHOW(NIL, "Code", NEW(CHARACTER7), #ESLE)')
        self.assertEqual(row["msgs"][0][1], [("Nil", None), ("Text", "Code"), ("New", "CHARACTER7"), ("Sym", "ESLE")])
        for line in ["A | open | C | | SHOW(NEW())", "A | open | C | | SHOW(NEW(lower))",
                     'A | open | C | | SHOW(NEW("X"))']:
            with self.assertRaises(command_rows.RowError, msg=line):
                command_rows.parse_row(line)

    def test_guards(self):
        cases = [("A | open when GOSYSCONST.INVREMWIDTH > 0 | C", ("GOSYSCONST.INVREMWIDTH", "Positive")),
                 ("A | local when GOKNCONST.PARNOFLAG | C", ("GOKNCONST.PARNOFLAG", "On")),
                 ("A | open when not GOQXCONST.BRASKVAT | C", ("GOQXCONST.BRASKVAT", "Off")),
                 ("A | open | C", (None, "None"))]
        for line, guard in cases:
            self.assertEqual(command_rows.parse_row(line)["guard"], guard, line)
        for line in ["A | open when | C", "A | open when NOWHERE.X | C", "A | open when GOSYSCONST.X > 1 | C",
                     "A | open if GOSYSCONST.X | C", "A | call when GOSYSCONST.X | B",
                     "A | open when not GOSYSCONST.X > 0 | C"]:
            with self.assertRaises(command_rows.RowError, msg=line):
                command_rows.parse_row(line)

    def test_notice_hand_and_blank_rows(self):
        row = command_rows.parse_row('VF49 | notice | "Vat Form 49" | "This Will Be Delivered in New Version"')
        self.assertEqual((row["caption"], row["text"]), ("Vat Form 49", "This Will Be Delivered in New Version"))
        self.assertEqual(command_rows.parse_row("A | hand")["form"], "Hand")
        self.assertIsNone(command_rows.parse_row("   # only a comment"))

    def test_malformed_rows_are_refused(self):
        bad = [
            "lower | open | X",                 # not a plain upper-case name
            "A | opne | X",                     # no such form
            "A | open | X | TRUE FALSE",        # a comma is missing
            "A | open | X | FALSE, MDESUM",     # a symbol without its #
            'A | open | X | "unclosed',         # a text not closed
            "A | open | X | | SHOW(",           # a message not closed
            "A | open | X | | A.B(TRUE)",       # a send through a path
            "A | notice | \"only a caption\"",  # a notice without its text
            "A | hand | X",                     # a hand row has nothing more
            "A | open | X | | | MAYBE",         # no such result
            'A | open | X | "a\\q"',            # an unknown escape
        ]
        for line in bad:
            with self.assertRaises(command_rows.RowError, msg=line):
                command_rows.parse_row(line)

    def test_a_command_named_twice_stops_the_build_with_both_places(self):
        with tempfile.TemporaryDirectory() as d:
            a = os.path.join(d, "a.rows")
            b = os.path.join(d, "b.rows")
            with open(a, "w") as f:
                f.write("# first\nDUP | hand\n")
            with open(b, "w") as f:
                f.write("\nDUP | open | X\n")
            out = os.path.join(d, "out.cpp")
            r = subprocess.run([sys.executable, os.path.join(HERE, "command_rows.py"), out, a, b],
                               capture_output=True, text=True)
            self.assertEqual(r.returncode, 1)
            self.assertIn("b.rows:2", r.stderr)
            self.assertIn("a.rows:2", r.stderr)
            self.assertFalse(os.path.exists(out))

    def test_the_table_is_written_once_and_arrays_come_before_their_users(self):
        with tempfile.TemporaryDirectory() as d:
            rows = os.path.join(d, "a.rows")
            with open(rows, "w") as f:
                f.write('R | open | C | SELF, {{1}, "x"} | EXPOSE()\n')
            out = os.path.join(d, "out.cpp")
            script = os.path.join(HERE, "command_rows.py")
            subprocess.run([sys.executable, script, out, rows], check=True)
            with open(out) as f:
                text = f.read()
            self.assertIn("kCommandRowCount = 1;", text)
            inner = text.index("{ArgKind::Whole, nullptr, 1, nullptr, 0}")
            self.assertLess(inner, text.index("ArgKind::Array"))
            before = os.stat(out).st_mtime_ns
            subprocess.run([sys.executable, script, out, rows], check=True)
            self.assertEqual(os.stat(out).st_mtime_ns, before)

    def test_every_setting_is_named_by_its_members_constant_once(self):
        rows = [command_rows.parse_row(line) for line in [
            "A | open when GOSYSCONST.INVREMWIDTH > 0 | C | | EXPOSE(GOGLOBALCONST.FLAGG, IF(GOQXCONST.BRASKVAT, 1, 2))",
            "B | open after GOKNCONST.PARNOFLAG := TRUE | C | | EXPOSE(GOGLOBALCONST.FLAGG)"]]
        text = command_rows.generate(rows)
        for header in ["core/globalconst.names.h", "settings/knconst.names.h", "settings/qxconst.names.h",
                       "settings/sysconst.names.h"]:
            self.assertIn('#include "%s"' % header, text)
        self.assertIn("kSettings[] = {&::names::GLOBALCONSTCLASS::Msg::FLAGG, &::names::QXCONSTCLASS::Msg::BRASKVAT, "
                      "&::names::SYSCONSTCLASS::Msg::INVREMWIDTH, &::names::KNCONSTCLASS::Msg::PARNOFLAG};", text)
        self.assertNotIn("kSettings", command_rows.generate([command_rows.parse_row("C | open | D")]))


if __name__ == "__main__":
    unittest.main()

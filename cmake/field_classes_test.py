#!/usr/bin/env python3
"""Tests of field_classes.py: files that declare what they say, files that
stop the build with their line."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "field_classes.py")


def run(text):
    with tempfile.TemporaryDirectory() as d:
        path = os.path.join(d, "a.fields")
        with open(path, "w") as f:
            f.write(text)
        cpp, h = os.path.join(d, "o.cpp"), os.path.join(d, "o.h")
        r = subprocess.run([sys.executable, SCRIPT, cpp, h, path], capture_output=True, text=True)
        out = (open(cpp).read(), open(h).read()) if r.returncode == 0 else None
        return r, out


class FieldClasses(unittest.TestCase):
    def test_a_class_its_fields_and_a_derived_class(self):
        r, out = run('class A : TBWINREPORT  # a report\n'
                     'X, Y | logical | TRUE\n'
                     'T | string | "a # b"\n'
                     'K | string | blanks 3\n'
                     'ARR | array | {}\n'
                     'private 4 | reference | -\n'
                     'outlet T\n'
                     'class B : A\n')
        self.assertEqual(r.returncode, 0, r.stderr)
        cpp, h = out
        self.assertIn("class A : public TBWINREPORT {", h)
        self.assertIn("class B : public A {", h)
        self.assertIn('.slot("T", rt::Value("a # b"))', cpp)
        self.assertIn('.slot("K", rt::Value("   "))', cpp)
        # T is where the report's output goes: no stored text assigns it.
        self.assertIn('.outlet("T")', cpp[:cpp.index("B::static_class()")])
        # B's factory makes A's array new for each of its objects too.
        b = cpp[cpp.index("B::static_class()"):]
        self.assertIn('rt::assign(*o, rt::Symbol("ARR"), rt::Value(rt::Array()));', b)
        self.assertIn('{"A", "TBWINREPORT", 4},', cpp)

    def test_window_bases_and_a_class_without_a_base(self):
        r, out = run('class L : TBTABLE\n'
                     'F | logical | TRUE\n'
                     'class N\n'
                     'FIRST | integer | 0\n')
        self.assertEqual(r.returncode, 0, r.stderr)
        cpp, h = out
        self.assertIn('#include "ui/window/table.h"', h)
        self.assertIn("class L : public ui::TBTABLE {", h)
        self.assertIn('rt::ClassDef<L>("L", ui::TBTABLE::static_class())', cpp)
        # Without a base: every message answered with NIL.
        self.assertIn("class N : public FieldsOnly {", h)
        self.assertIn("rt::Value NOMETHOD(rt::Symbol, rt::Args) override { return rt::Value(); }", h)
        self.assertIn('rt::ClassDef<N>("N")', cpp)
        self.assertIn('{"N", "", 0},', cpp)

    def test_bad_files_stop_the_build_with_the_line(self):
        cases = [
            ("class A : NOSUCHBASE\n", ":1:"),
            ("X | logical | TRUE\n", ":1:"),                          # a row before its class
            ("class A : TBWINREPORT\nX | lgical | TRUE\n", ":2:"),     # no such type
            ("class A : TBWINREPORT\nX | integer | \"t\"\n", ":2:"),   # a text in a number
            ("class A : TBWINREPORT\nX | logical | 3\n", ":2:"),       # a number in a logical
            ("class A : TBWINREPORT\nX | unsigned | -1\n", ":2:"),
            ("class A : TBWINREPORT\nX, X | logical | TRUE\n", ":2:"),
            ("class A : TBWINREPORT\nclass A : TBWINREPORT\n", ":2:"),
            ("class A : TBWINREPORT\nx | logical | TRUE\n", ":2:"),    # not a field name
            ("class A : TBWINREPORT\nX | logical\n", ":2:"),
            ("class A : TBWINREPORT\noutlet X\nX | string | -\n", ":2:"),  # an outlet before its field
            ("class A : TBWINREPORT\nX | string | -\noutlet X, X\n", ":3:"),
        ]
        for text, where in cases:
            r, _ = run(text)
            self.assertEqual(r.returncode, 1, text)
            self.assertIn(where, r.stderr, text)


if __name__ == "__main__":
    unittest.main()

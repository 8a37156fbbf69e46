#!/usr/bin/env python3
"""Tests of unity_batches.py: users of a hub batched apart from other files,
no more batches than one sub-folder a batch would give, a sub-folder's files
together, a hub's users gathered by moving files and, under a bound of
batches a hub, at a cost to other hubs, and the output left alone when
nothing changed."""

import os
import re
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "unity_batches.py")


class Tree:
    """A source tree in a temporary folder: files by path below src/."""

    def __init__(self, d, files):
        self.src = os.path.join(d, "src")
        for rel, text in files.items():
            path = os.path.join(self.src, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)

    def path(self, rel):
        return os.path.join(self.src, rel)


def run(d, tree, rows, hubs, size=8):
    """Batches as {target: [[files below src/] ...]} and the output file."""
    listing = os.path.join(d, "sources.txt")
    with open(listing, "w") as f:
        for target, limit, rel in rows:
            f.write("%s\t%d\t%s\n" % (target, limit, tree.path(rel)))
    out = os.path.join(d, "batches.cmake")
    args = [sys.executable, SCRIPT, "--src", tree.src, "--size", str(size)]
    for h in hubs:
        args += ["--hub", h]
    r = subprocess.run(args + [listing, out], capture_output=True, text=True)
    if r.returncode != 0:
        raise AssertionError(r.stderr)
    with open(out) as f:
        text = f.read()
    batches = {}
    names = set()
    for m in re.finditer(r'set_source_files_properties\(\n(.*?)  TARGET_DIRECTORY (\S+) PROPERTIES UNITY_GROUP "([^"]+)"\)',
                         text, re.S):
        files = [os.path.relpath(line.strip().strip('"'), tree.src) for line in m.group(1).splitlines() if line.strip()]
        batches.setdefault(m.group(2), []).append(sorted(files))
        key = (m.group(2), m.group(3))
        if key in names:
            raise AssertionError("group named twice: %s" % (key,))
        names.add(key)
    return batches, out


class UnityBatches(unittest.TestCase):
    def test_users_of_a_hub_share_batches_across_sub_folders(self):
        files = {"kit/hub.h": "#pragma once\n", "kit/mid.h": '#include "kit/hub.h"\n'}
        rows = []
        for sub in ("a", "b"):
            for i in range(4):
                # Half of each sub-folder reaches the hub, one of them only
                # through another header.
                inc = '#include "kit/mid.h"\n' if i == 0 else '#include "kit/hub.h"\n' if i == 1 else ""
                files["lib/%s/f%d.cpp" % (sub, i)] = inc + "int f%s%d();\n" % (sub, i)
                rows.append(("lib", 2, "lib/%s/f%d.cpp" % (sub, i)))
        with tempfile.TemporaryDirectory() as d:
            tree = Tree(d, files)
            batches, _ = run(d, tree, rows, ["kit/hub.h"])
        self.assertEqual(sorted(batches["lib"]), [
            ["lib/a/f0.cpp", "lib/a/f1.cpp", "lib/b/f0.cpp", "lib/b/f1.cpp"],
            ["lib/a/f2.cpp", "lib/a/f3.cpp", "lib/b/f2.cpp", "lib/b/f3.cpp"],
        ])

    def test_the_budget_merges_the_cheapest_batches(self):
        # Three sets of hubs in a target whose sub-folder batches make two:
        # merged are the two whose bytes would be recompiled least often
        # for a hub they do not use (the large file that uses none stays
        # apart).
        files = {"h1.h": "", "h2.h": "",
                 "lib/none.cpp": "int a;\n" * 40,
                 "lib/one.cpp": '#include "h1.h"\n',
                 "lib/both.cpp": '#include "h1.h"\n#include "h2.h"\n'}
        rows = [("lib", 2, "lib/none.cpp"), ("lib", 2, "lib/one.cpp"), ("lib", 2, "lib/both.cpp")]
        with tempfile.TemporaryDirectory() as d:
            tree = Tree(d, files)
            batches, _ = run(d, tree, rows, ["h1.h", "h2.h"])
        self.assertEqual(len(batches["lib"]), 2)
        self.assertIn(["lib/none.cpp"], batches["lib"])

    def test_a_merge_spares_the_rebuild_of_a_header_few_files_include(self):
        # One merge is needed. Counting every hub alike, the file that
        # includes only the wide header joins the narrow header's user
        # (one batch less in the wide header's rebuild); weighed against
        # each rebuild, it joins the file that includes neither instead,
        # and the narrow header's rebuild stays its one file.
        files = {"wide.h": "", "narrow.h": "",
                 "lib/n.cpp": '#include "narrow.h"\n#include "wide.h"\n',
                 "lib/w.cpp": '#include "wide.h"\n' + "int w;\n" * 700,
                 "lib/z.cpp": "int z;\n" * 100}
        rows = [("lib", 2, "lib/n.cpp"), ("lib", 2, "lib/w.cpp"), ("lib", 2, "lib/z.cpp")]
        for i in range(15):
            files["other/o%02d.cpp" % i] = '#include "wide.h"\n'
            rows.append(("other", 2, "other/o%02d.cpp" % i))
        with tempfile.TemporaryDirectory() as d:
            tree = Tree(d, files)
            batches, _ = run(d, tree, rows, ["wide.h", "narrow.h"])
        self.assertEqual(sorted(batches["lib"]), [["lib/n.cpp"], ["lib/w.cpp", "lib/z.cpp"]])
        self.assertEqual(len(batches["other"]), 2)

    def test_batches_hold_at_most_size_files_in_path_order(self):
        files = {"lib/x%02d.cpp" % i: "" for i in range(20)}
        rows = [("lib", 3, rel) for rel in files]
        with tempfile.TemporaryDirectory() as d:
            tree = Tree(d, files)
            batches, _ = run(d, tree, rows, [], size=8)
        self.assertEqual([len(b) for b in sorted(batches["lib"])], [8, 8, 4])
        self.assertEqual(sorted(batches["lib"])[0], ["lib/x%02d.cpp" % i for i in range(8)])

    def test_targets_are_parted_apart_and_unchanged_output_is_not_rewritten(self):
        files = {"h.h": "", "a/one.cpp": '#include "h.h"\n', "b/two.cpp": '#include "h.h"\n'}
        rows = [("first", 1, "a/one.cpp"), ("second", 1, "b/two.cpp")]
        with tempfile.TemporaryDirectory() as d:
            tree = Tree(d, files)
            batches, out = run(d, tree, rows, ["h.h"])
            self.assertEqual(batches, {"first": [["a/one.cpp"]], "second": [["b/two.cpp"]]})
            os.utime(out, (1, 1))
            run(d, tree, rows, ["h.h"])
            self.assertEqual(os.stat(out).st_mtime, 1)

    def test_an_edit_in_one_target_leaves_the_batches_of_another_alone(self):
        # Whether "second" merges its two hub users depends on the size of
        # one.cpp; a file of "first" growing a hundredfold must not change it.
        files = {"h1.h": "", "h2.h": "", "a/grows.cpp": "int a;\n",
                 "b/one.cpp": '#include "h1.h"\n' + "int b;\n" * 5000,
                 "b/both.cpp": '#include "h1.h"\n#include "h2.h"\n'}
        rows = [("first", 1, "a/grows.cpp"), ("second", 2, "b/one.cpp"), ("second", 2, "b/both.cpp")]
        with tempfile.TemporaryDirectory() as d:
            tree = Tree(d, files)
            before, _ = run(d, tree, rows, ["h1.h", "h2.h"])
            with open(tree.path("a/grows.cpp"), "w") as f:
                f.write("int a;\n" * 500000)
            after, _ = run(d, tree, rows, ["h1.h", "h2.h"])
        self.assertEqual(sorted(before["second"]), [["b/both.cpp"], ["b/one.cpp"]])
        self.assertEqual(after["second"], before["second"])

    def test_files_whose_private_helpers_share_a_name_are_kept_apart(self):
        files = {
            # Two helpers of one name seen by the files after them: in an
            # anonymous namespace, and in a namespace opened for the file.
            "lib/a/one.cpp": "namespace {\nint arg(int i) { return i; }\n}  // namespace\n",
            "lib/b/two.cpp": "namespace two_cpp {\n\nint arg(int i) { return i; }\n\n}  // namespace two_cpp\n"
                             "using namespace two_cpp;\n",
            # The same name kept in a namespace the file does not open, and
            # one used only inside a function: both may share a batch.
            "lib/c/three.cpp": "namespace three_cpp {\nint arg(int i) { return i; }\n}  // namespace three_cpp\n",
            "lib/d/four.cpp": "int f() {\n    int arg = 1;\n    return arg;\n}\n",
        }
        rows = [("lib", 1, rel) for rel in sorted(files)]
        with tempfile.TemporaryDirectory() as d:
            tree = Tree(d, files)
            batches, _ = run(d, tree, rows, [])
        self.assertEqual(sorted(batches["lib"]), [
            ["lib/a/one.cpp", "lib/c/three.cpp", "lib/d/four.cpp"],
            ["lib/b/two.cpp"],
        ])

    def test_a_helper_of_a_header_namespace_a_file_opens_meets_a_private_one(self):
        files = {
            "kit/forms.h": "#pragma once\nnamespace forms {\n\ninline int ctl(int i) { return i; }\n\n}  // namespace forms\n",
            # A private ctl seen by the files after it.
            "lib/a.cpp": "namespace a_cpp {\nint ctl(int i) { return i; }\n}  // namespace a_cpp\n"
                         "using namespace a_cpp;\n",
            # The header's ctl opened through a namespace of the file, and
            # directly: the two files see the same ctl and may share a batch.
            "lib/b.cpp": '#include "kit/forms.h"\nnamespace b_cpp {\nusing namespace forms;\nint b();\n}\n'
                         "using namespace b_cpp;\n",
            "lib/c.cpp": '#include "kit/forms.h"\nusing namespace forms;\n',
            # A ctl of its own opened only inside another of its namespaces:
            # the functions there see it beside the one a.cpp leaves.
            "lib/d.cpp": "namespace d_cpp {\nint ctl(int i) { return i; }\n}  // namespace d_cpp\n"
                         "namespace lib {\nusing namespace d_cpp;\nint d() { return ctl(1); }\n}  // namespace lib\n",
            # One opened only inside a function: the call there sees it
            # beside the ctl the files before it left in view.
            "lib/e.cpp": "namespace e_cpp {\nint ctl(int i) { return i; }\n}  // namespace e_cpp\n"
                         "namespace lib {\nint e() {\n    using namespace e_cpp;\n    return ctl(1);\n}\n}  // namespace lib\n",
            # Another such: neither leaves its ctl in view, so the two may
            # share a batch.
            "lib/f.cpp": "namespace f_cpp {\nint ctl(int i) { return i; }\n}  // namespace f_cpp\n"
                         "int f() {\n    using namespace f_cpp;\n    return ctl(1);\n}\n",
        }
        rows = [("lib", 1, rel) for rel in ("lib/a.cpp", "lib/b.cpp", "lib/c.cpp", "lib/d.cpp", "lib/e.cpp", "lib/f.cpp")]
        with tempfile.TemporaryDirectory() as d:
            tree = Tree(d, files)
            batches, _ = run(d, tree, rows, [])
        self.assertEqual(sorted(batches["lib"]), [["lib/a.cpp"], ["lib/b.cpp", "lib/c.cpp"], ["lib/d.cpp"], ["lib/e.cpp", "lib/f.cpp"]])

    def test_include_cycles_and_missing_headers_are_walked_through(self):
        files = {"a.h": '#include "b.h"\n#include "gone.h"\n', "b.h": '#include "a.h"\n#include "hub.h"\n',
                 "hub.h": "", "lib/u.cpp": '#include "a.h"\n', "lib/v.cpp": ""}
        rows = [("lib", 2, "lib/u.cpp"), ("lib", 2, "lib/v.cpp")]
        with tempfile.TemporaryDirectory() as d:
            tree = Tree(d, files)
            batches, _ = run(d, tree, rows, ["hub.h"])
        self.assertEqual(sorted(batches["lib"]), [["lib/u.cpp"], ["lib/v.cpp"]])

    def test_a_move_gathers_a_hubs_users_that_merges_left_apart(self):
        # Two full batches cannot merge: the one user of hub a in the first
        # moves to the batch of a's other users, and the first no longer
        # reaches a; a file that would clash there stays.
        sys.path.insert(0, HERE)
        import unity_batches as ub
        hubs = {"n1": {"a", "b"}, "n2": {"a"}, "n3": {"a"}, "z1": {"b"}, "z2": {"b"}, "z3": {"b"}}
        file_hubs = {f: frozenset(h) for f, h in hubs.items()}
        costs = {f: 1.0 for f in hubs}
        names = {f: ({}, {}) for f in hubs}
        weights = {"a": 1.0, "b": 1.0}

        def parted(batches, names):
            made = [ub.Batch(frozenset().union(*(file_hubs[f] for f in b)), b, costs, names) for b in batches]
            return sorted(sorted(b.files) for b in ub.moved(made, 4, costs, names, file_hubs, weights))

        self.assertEqual(parted([["n1", "z1", "z2", "z3"], ["n2", "n3"]], names),
                         [["n1", "n2", "n3"], ["z1", "z2", "z3"]])
        clash = dict(names, n1=({"helper": "n1"}, {}), n2=({"helper": "n2"}, {}))
        self.assertEqual(parted([["n1", "z1", "z2", "z3"], ["n2", "n3"]], clash),
                         [["n1", "z1", "z2", "z3"], ["n2", "n3"]])

    def test_a_bound_gathers_a_hubs_users_at_a_cost_to_other_hubs(self):
        # Hub a's two users are in two batches; the others' rebuilds weigh
        # more, so no merge or move gathers them, but a bound of one batch
        # a hub does: moving x1 or y1 would take its other hub into the
        # other batch, so the two merge. Without the bound, or against the limits (room, a
        # clash of private names), they stay apart.
        sys.path.insert(0, HERE)
        import unity_batches as ub
        hubs = {"x1": {"a", "b"}, "x2": {"b"}, "y1": {"a", "c"}, "y2": {"c"}}
        file_hubs = {f: frozenset(h) for f, h in hubs.items()}
        costs = {f: 1.0 for f in hubs}
        names = {f: ({}, {}) for f in hubs}
        weights = {"a": 0.01, "b": 1.0, "c": 1.0}

        def parted(most, size=4, names=names):
            made = [ub.Batch(frozenset().union(*(file_hubs[f] for f in b)), b, costs, names)
                    for b in (["x1", "x2"], ["y1", "y2"])]
            plain = ub.moved(made, size, costs, names, file_hubs, weights)
            got = ub.capped({"lib": plain}, size, costs, names, file_hubs, weights, most) if most else {"lib": plain}
            return sorted(sorted(b.files) for b in got["lib"])

        apart = [["x1", "x2"], ["y1", "y2"]]
        self.assertEqual(parted(0), apart)
        self.assertEqual(parted(1), [["x1", "x2", "y1", "y2"]])
        self.assertEqual(parted(2), apart)
        self.assertEqual(parted(1, size=3), apart)
        clash = dict(names, x2=({"helper": "x2"}, {}), y2=({"helper": "y2"}, {}))
        self.assertEqual(parted(1, names=clash), apart)


if __name__ == "__main__":
    unittest.main()

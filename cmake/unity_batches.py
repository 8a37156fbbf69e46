#!/usr/bin/env python3
"""Parts each target's sources into unity batches (cmake/Folder.cmake,
vrq_unity_batches).

The input file has one line a source: target, the number of batches the
target may have (what batches of one sub-folder each would give), and the
source's absolute path, separated by tabs. The output is a CMake file that
sets each source's UNITY_GROUP.

A batch is recompiled whenever a header one of its files includes changes.
The files that include a widely used header (the hubs, given on the command
line) are therefore batched with files that include the same hubs: a change
in a hub then recompiles the batches of its users, not the files that only
happened to share a sub-folder with one. Each file's set of hubs is read from
its #include "..." lines and those of the project headers they include.

Batches hold up to `size` files, of one set of hubs each, in path order (a
sub-folder's files stay together). Then two batches of one target are merged
while that makes the rebuilds after a change in each hub cheaper in all (a
batch costs its files and the headers they share once), and further while
the target has more batches than batches of one sub-folder each would make:
the cold build compiles no more units than before. Two files whose private
helpers share a name (private_names) never share a batch.

That count of batches is then parted again, choosing the merges by what
they cost each hub's rebuild against the whole of that rebuild: a unit of
files more in the rebuild of a header that forty files include counts more
than a unit less in that of a header that a thousand include, whose rebuild
is long whatever the batches. The target keeps the number of batches the
first parting gives (or fewer), so the cold build compiles no more units.

Merges move whole batches, and leave a hub's users spread over batches that
each hold other hubs' files too. Then the files of a batch that reach one
hub move to batches that already reach it, while that makes the rebuilds
cheaper in all by the same weights (an emptied batch goes).

Last, with --most, a hub whose rebuild still compiles more batches than
that, though its users would fill no more, has its users gathered by
merges and moves of the same kinds, the cheapest by the weights first,
even where they cost the other hubs' rebuilds more: a change of it
recompiles no more batches than that where the batches' limits allow.
"""

import argparse
import collections
import functools
import math
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


class Includes:
    """The project headers a file includes, directly and through others."""

    def __init__(self, src):
        self.src = src
        self.direct = {}
        self.closed = {}

    def _direct(self, path):
        found = self.direct.get(path)
        if found is not None:
            return found
        found = []
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
        except OSError:
            text = ""
        for name in INCLUDE.findall(text):
            for base in (self.src, os.path.dirname(path)):
                candidate = os.path.normpath(os.path.join(base, name))
                if os.path.isfile(candidate):
                    found.append(candidate)
                    break
        self.direct[path] = found
        return found

    def closure(self, path):
        done = self.closed.get(path)
        if done is not None:
            return done
        # Walked without recursion: include chains can be deep.
        seen = set()
        stack = list(self._direct(path))
        while stack:
            p = stack.pop()
            if p in seen:
                continue
            seen.add(p)
            stack.extend(self._direct(p))
        self.closed[path] = seen
        return seen


NAMESPACE_OPEN = re.compile(r"^namespace\s*(\w*)\s*\{\s*(//.*)?$")
USING_NAMESPACE = re.compile(r"^using namespace (\w+);")
# A directive inside a function or a block: its names meet those the files
# before it left in the enclosing namespace.
USING_IN_BLOCK = re.compile(r"^\s+using namespace (\w+);")
STATIC_FUNCTION = re.compile(r"^static\s+[\w:<>,*&\s]+?\b(\w+)\s*\(")
DEFINITIONS = [
    re.compile(r"^(?:static\s+|inline\s+|constexpr\s+|const\s+)*[A-Za-z_][\w:<>,*&\s]*?\b(\w+)\s*\("),
    re.compile(r"^(?:class|struct|enum class|enum|union)\s+(\w+)"),
    re.compile(r"^(?:static\s+)?(?:constexpr|const)\s+[\w:<>,*&\s]+?\b(\w+)\s*(?:=|\[|\{)"),
    re.compile(r"^using (\w+) ="),
]
NOT_NAMES = {"if", "for", "while", "return", "switch", "sizeof", "static_class", "rt_class"}


@functools.lru_cache(maxsize=None)
def namespace_definitions(path):
    """The names a file defines at the first level of each of its named
    namespaces, the namespaces those open with `using namespace` at that
    level, the file's own file-level helpers and using-directives, and the
    namespaces it opens only inside a function or a block, read from the
    text: (by_namespace, nested, used, in_block)."""
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            lines = f.read().split("\n")
    except OSError:
        lines = []
    by_namespace = collections.defaultdict(set)
    nested = collections.defaultdict(set)
    used = set()
    in_block = set()
    current = None
    depth = 0
    for line in lines:
        if current is None:
            m = NAMESPACE_OPEN.match(line)
            if m:
                current, depth = m.group(1), 1
                continue
            m = USING_NAMESPACE.match(line)
            if m:
                used.add(m.group(1))
            m = USING_IN_BLOCK.match(line)
            if m:
                in_block.add(m.group(1))
            m = STATIC_FUNCTION.match(line)
            if m:
                by_namespace[""].add(m.group(1))
            continue
        m = USING_IN_BLOCK.match(line)
        if m:
            in_block.add(m.group(1))
        elif depth == 1 and line and not line[0].isspace() and not line.startswith("}"):
            m = USING_NAMESPACE.match(line)
            if m:
                nested[current].add(m.group(1))
            else:
                for pattern in DEFINITIONS:
                    m = pattern.match(line)
                    if m and m.group(1) not in NOT_NAMES:
                        by_namespace[current].add(m.group(1))
                        break
        depth += line.count("{") - line.count("}")
        if depth <= 0:
            current = None
    return by_namespace, nested, used, in_block


def _owned_names(path, opened, nested, by_namespace, includes, own_helpers):
    """The names of the namespaces opened (and those they open in turn),
    each with its owner: the file for its own namespaces, the namespace for
    a project header's."""
    visible = set(opened)
    todo = list(opened)
    while todo:
        for ns in nested.get(todo.pop(), ()):
            if ns not in visible:
                visible.add(ns)
                todo.append(ns)
    seen = {(name, path) for name in by_namespace[""]} if own_helpers else set()
    headers = sorted(includes.closure(path)) if includes is not None else []
    for ns in visible:
        seen |= {(name, path) for name in by_namespace.get(ns, ())}
        for h in headers:
            for name in namespace_definitions(h)[0].get(ns, ()):
                if (name, path) not in seen:
                    seen.add((name, "namespace " + ns))
    return frozenset(seen)


def block_names(path, includes=None):
    """The names a file sees only inside its functions, through a `using
    namespace` there, each with its owner as private_names gives it: they
    meet the names files before it in a batch left in view, but the files
    after it do not see them."""
    by_namespace, nested, _, in_block = namespace_definitions(path)
    return _owned_names(path, in_block, nested, by_namespace, includes, False)


def private_names(path, includes=None):
    """The names a file makes visible at file level that the files after it
    in a batch see too, each with its owner: those of its anonymous
    namespaces, its static functions and those of its own namespaces that
    it opens with `using namespace` at file level or in one of its
    namespaces (owned by the file), and
    those of a project header's namespace that such a directive opens,
    directly or through a namespace of the file (owned by that namespace:
    two files that open the same one share its names without a clash).
    Read from the text, not compiled: one name of two owners is a name two
    files of one batch must not share."""
    by_namespace, nested, used, _ = namespace_definitions(path)
    # A directive inside one of the file's namespaces counts as one at file
    # level: the functions of that namespace see the names it opens, and
    # with them those that files before it in the batch left at file level.
    opened = set(used).union(*nested.values()) if nested else set(used)
    return _owned_names(path, opened, nested, by_namespace, includes, True)


def read_sources(path):
    targets = collections.OrderedDict()
    limits = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line:
                continue
            target, limit, source = line.split("\t")
            targets.setdefault(target, []).append(source)
            limits[target] = int(limit)
    return targets, limits


class Batch:
    def __init__(self, hubs, files, costs, names):
        self.hubs = frozenset(hubs)
        self.files = list(files)
        self.cost = sum(costs[f] for f in files)
        self.names = {}
        self.met = {}
        for f in files:
            self.names.update(names[f][0])
            self.met.update(names[f][1])

    def add(self, other):
        self.files += other.files
        self.cost += other.cost
        self.names.update(other.names)
        self.met.update(other.met)

    def takes(self, other, size):
        """Whether the files of other can join: room, and no name visible
        at file level in one of them that another owns in the other, nor
        one that the other sees inside its functions."""
        if len(self.files) + len(other.files) > size:
            return False
        return (
            _agree(self.names, other.names)
            and _agree(self.names, other.met)
            and _agree(self.met, other.names)
        )


def _agree(a, b):
    """No name of two owners between the two."""
    small, large = sorted((a, b), key=len)
    return all(large.get(name, owner) == owner for name, owner in small.items())


# What compiling a batch costs, in files of average size: the headers every
# file of the batch shares are parsed once, which costs about as much as
# compiling that many files (OVERHEAD), then each file by its size.
OVERHEAD = 2.7
# The size of an average source file of the tree, in bytes.
FILE_BYTES = 11500


def batch_cost(files_cost):
    return OVERHEAD + files_cost


def merge_gain(a, b):
    """How much less the hubs' rebuilds cost in all, counted over every
    hub, when a and b are one batch (below zero when they cost more)."""
    apart = len(a.hubs) * batch_cost(a.cost) + len(b.hubs) * batch_cost(b.cost)
    together = len(a.hubs | b.hubs) * batch_cost(a.cost + b.cost)
    return apart - together


def weighted_loss(a, b, weights):
    """How much more the hubs' rebuilds cost when a and b are one batch,
    each hub's change counted against the size of its whole rebuild
    (below zero when they cost less)."""
    together = batch_cost(a.cost + b.cost)
    loss = 0.0
    for h in a.hubs | b.hubs:
        apart = (batch_cost(a.cost) if h in a.hubs else 0) + (batch_cost(b.cost) if h in b.hubs else 0)
        loss += weights[h] * (together - apart)
    return loss


def best_pair(batches, size, weights=None):
    best = None
    for i in range(len(batches)):
        for j in range(i + 1, len(batches)):
            a, b = batches[i], batches[j]
            if not a.takes(b, size):
                continue
            loss = -merge_gain(a, b) if weights is None else weighted_loss(a, b, weights)
            key = (loss, i, j)
            if best is None or key < best:
                best = key
    return best


def hub_weights(per_target, hub_paths):
    """Each hub's weight: one over the number of files that reach it,
    rounded to a power of two, so that a file more or less among a hub's
    users changes no weight unless the count crosses a power of two (then
    the targets may be parted anew once)."""
    users = collections.Counter()
    for batches in per_target.values():
        for b in batches:
            for h in b.hubs:
                users[h] += len(b.files)
    return {h: 2.0 ** -round(math.log2(users[h])) if users[h] else 1.0 for h in hub_paths}


def merged(batches, size, costs, names, until, weights=None):
    """The batches merged, the pair that loses least first, while there are
    more than until, and then while a merge is a gain."""
    batches = list(batches)
    while True:
        pair = best_pair(batches, size, weights)
        if pair is None:
            break
        loss, i, j = pair
        if len(batches) <= until and loss >= 0:
            break
        a, b = batches[i], batches[j]
        batches[i] = Batch(a.hubs | b.hubs, sorted(a.files + b.files), costs, names)
        del batches[j]
    return batches


def weighed_cost(batch, weights):
    """What a batch costs the hubs' rebuilds, each hub's weighed as in
    weighted_loss (nothing for no files)."""
    if not batch.files:
        return 0.0
    return sum(weights[h] for h in batch.hubs) * batch_cost(batch.cost)


def _made(files, file_hubs, costs, names):
    """A batch of the files, reaching the hubs they reach."""
    hubs = frozenset().union(*(file_hubs[f] for f in files)) if files else frozenset()
    return Batch(hubs, sorted(files), costs, names)


def _moved_out(batches, i, h, size, costs, names, file_hubs, weights):
    """Where the files of batch i that reach hub h can go: {j: batch j
    with the files it takes}, each file to the batch that reaches the hub
    and costs least more (weighed_cost); None when one has no room."""
    trial = {}
    for f in batches[i].files:
        if h not in file_hubs[f]:
            continue
        alone = _made([f], file_hubs, costs, names)
        best = None
        for j, b in enumerate(batches):
            if j == i or h not in b.hubs:
                continue
            now = trial.get(j, b)
            if not now.takes(alone, size):
                continue
            there = _made(now.files + [f], file_hubs, costs, names)
            more = weighed_cost(there, weights) - weighed_cost(now, weights)
            if best is None or (more, j) < best[:2]:
                best = (more, j, there)
        if best is None:
            return None
        trial[best[1]] = best[2]
    return trial


def moved(batches, size, costs, names, file_hubs, weights, rounds=32):
    """The batches after moving files from one batch to others while that
    makes the hubs' rebuilds cheaper in all (weighed_cost). Merging whole
    batches leaves the users of one hub spread over batches that each also
    hold files of other hubs; a move takes every file of a batch that
    reaches one hub to batches that already reach it, so that the batch no
    longer does. A move never adds a batch (an emptied one goes), and the
    batches keep their limits (size, no clash of private names)."""
    built = [_made(b.files, file_hubs, costs, names) for b in batches]
    for _ in range(rounds):
        changed = False
        for i in range(len(built)):
            for h in sorted(built[i].hubs):
                if h not in built[i].hubs:
                    continue
                trial = _moved_out(built, i, h, size, costs, names, file_hubs, weights)
                if not trial:
                    continue
                rest = _made([f for f in built[i].files if h not in file_hubs[f]], file_hubs, costs, names)
                delta = weighed_cost(rest, weights) - weighed_cost(built[i], weights) + sum(
                    weighed_cost(b, weights) - weighed_cost(built[j], weights) for j, b in trial.items())
                if delta < -1e-9:
                    built[i] = rest
                    for j, b in trial.items():
                        built[j] = b
                    changed = True
        if not changed:
            break
    return [b for b in built if b.files]


def capped(per_target, size, costs, names, file_hubs, weights, most):
    """The batches after gathering the users of every hub whose rebuild
    compiles more than `most` batches in all targets, though its users
    would fill no more than that, while one step brings it nearer: two
    batches of one target that both reach the hub merged, or the files of
    a batch that reach it moved to the target's other batches that do
    (moved), whichever makes the rebuilds dearer least by the weights. A
    step keeps the batches' limits (size, no clash of private names), adds
    no batch, and takes no other hub's rebuild above `most` batches, nor
    one above it further."""

    def steps(batches, h):
        """(what it costs, the batches that go, the batches that come) for
        each step of one target's batches."""
        reach = [i for i, b in enumerate(batches) if h in b.hubs]
        for x, i in enumerate(reach):
            for j in reach[x + 1:]:
                if batches[i].takes(batches[j], size):
                    yield (weighted_loss(batches[i], batches[j], weights), [i, j],
                           [_made(batches[i].files + batches[j].files, file_hubs, costs, names)])
            trial = _moved_out(batches, i, h, size, costs, names, file_hubs, weights)
            if not trial:
                continue
            rest = _made([f for f in batches[i].files if h not in file_hubs[f]], file_hubs, costs, names)
            gone = [i] + sorted(trial)
            come = [b for b in [rest] + [trial[j] for j in sorted(trial)] if b.files]
            yield (sum(weighed_cost(b, weights) for b in come) - sum(weighed_cost(batches[k], weights) for k in gone),
                   gone, come)

    users = collections.Counter(h for batches in per_target.values() for b in batches for f in b.files
                                for h in file_hubs[f])
    while True:
        count = collections.Counter(h for batches in per_target.values() for b in batches for h in b.hubs)
        over = sorted((h for h in count if most < count[h] and users[h] <= most * size),
                      key=lambda h: (-count[h], h))
        for h in over:
            best = None
            for target, batches in per_target.items():
                for loss, gone, come in steps(batches, h):
                    after = collections.Counter(count)
                    after.subtract(x for k in gone for x in batches[k].hubs)
                    after.update(x for b in come for x in b.hubs)
                    if after[h] >= count[h] or any(
                            after[x] > count[x] and after[x] > most for x in after if x != h):
                        continue
                    if best is None or loss < best[0]:
                        best = (loss, target, gone, come)
            if best is not None:
                _, target, gone, come = best
                kept = [b for k, b in enumerate(per_target[target]) if k not in gone]
                per_target[target] = kept + come
                break
        else:
            return per_target


def part(targets, limits, hubs, size, src, most=0):
    includes = Includes(src)
    hub_paths = [os.path.normpath(os.path.join(src, h)) for h in hubs]
    sizes = {}
    for sources in targets.values():
        for s in sources:
            try:
                sizes[s] = os.path.getsize(s)
            except OSError:
                sizes[s] = 0
    # A file's cost: its size against a file of average size. A fixed
    # measure, not the mean of today's files: with the mean, one file's
    # edit would move batches in every target.
    costs = {s: n / FILE_BYTES for s, n in sizes.items()}
    # Each file's names: those it leaves in view and those it sees only
    # inside its functions.
    names = {s: (dict(private_names(s, includes)), dict(block_names(s, includes))) for s in sizes}
    per_target = collections.OrderedDict()
    file_hubs = {}
    for target, sources in targets.items():
        by_hubs = collections.defaultdict(list)
        for s in sources:
            reached = includes.closure(s)
            file_hubs[s] = frozenset(h for h in hub_paths if h in reached)
            by_hubs[file_hubs[s]].append(s)
        batches = []
        for key in sorted(by_hubs, key=lambda k: sorted(k)):
            # In path order, each file into the first batch of its set of
            # hubs that has room and none of its private names.
            group = []
            for f in sorted(by_hubs[key]):
                alone = Batch(key, [f], costs, names)
                for b in group:
                    if b.takes(alone, size):
                        b.add(alone)
                        break
                else:
                    group.append(alone)
            batches += group
        per_target[target] = batches

    # Within each target, merge the pair that gains most: while the target
    # has more batches than its budget, and after that while a merge still
    # makes the hubs' rebuilds cheaper in all. That gives the target's count
    # of batches; the merges are then chosen again with each hub's cost
    # weighed against its whole rebuild, down to that count (the first
    # parting stays when the second cannot reach it). Each target is parted
    # on its own, so that a file that changes its includes moves batches in
    # its target only (and, rarely, a hub's weight: hub_weights).
    weights = hub_weights(per_target, hub_paths)
    for target, batches in per_target.items():
        plain = merged(batches, size, costs, names, limits[target])
        weighed = merged(batches, size, costs, names, len(plain), weights)
        chosen = weighed if len(weighed) <= len(plain) else plain
        per_target[target] = moved(chosen, size, costs, names, file_hubs, weights)
    if most:
        per_target = capped(per_target, size, costs, names, file_hubs, weights, most)
    return per_target


def group_names(per_target, src):
    """Each batch named after the sub-folder of its first file, numbered."""
    out = []
    for target, batches in per_target.items():
        used = collections.Counter()
        for batch in batches:
            first = batch.files[0]
            rel = os.path.relpath(os.path.dirname(first), os.path.dirname(src))
            key = re.sub(r"[^A-Za-z0-9_]", "_", rel)
            name = "%s_%d" % (key, used[key])
            used[key] += 1
            out.append((target, name, batch.files))
    return out


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--src", required=True, help="the source root (src/)")
    ap.add_argument("--size", type=int, default=8)
    ap.add_argument("--hub", action="append", default=[], help="a hub header, relative to --src")
    ap.add_argument("--most", type=int, default=0,
                    help="the batches a hub's rebuild may compile, gathered to that where it can (0: no bound)")
    ap.add_argument("sources", help="the list of targets' sources")
    ap.add_argument("output", help="the CMake file to write")
    args = ap.parse_args(argv)
    targets, limits = read_sources(args.sources)
    per_target = part(targets, limits, args.hub, args.size, os.path.normpath(args.src), args.most)
    lines = []
    for target, name, files in group_names(per_target, os.path.normpath(args.src)):
        lines.append("set_source_files_properties(\n")
        for f in files:
            lines.append('  "%s"\n' % f)
        lines.append('  TARGET_DIRECTORY %s PROPERTIES UNITY_GROUP "%s")\n' % (target, name))
    text = "".join(lines)
    try:
        with open(args.output, encoding="utf-8") as f:
            if f.read() == text:
                return 0
    except OSError:
        pass
    with open(args.output, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

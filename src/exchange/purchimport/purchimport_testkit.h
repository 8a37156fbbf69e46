// Tables of a sender written by Python's struct (a dBase III writer of the
// tests' own, not the engine), as the sender's program would write them;
// the fault trials' stride over the writes.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace purchimport_testkit {

// The writes the fault trials cut a run short at: every one, and in the
// checked build (under the sanitizers, some five times slower) every third,
// from the first.
#ifdef VRQ_CHECKED
inline constexpr long kWriteStride = 3;
#else
inline constexpr long kWriteStride = 1;
#endif

struct Col {
    std::string name;
    char type;
    int len, dec;
};
using Rec = std::vector<std::string>;

inline void python_dbf(const std::string& path, const std::vector<Col>& cols, const std::vector<Rec>& recs) {
    const std::string spec = path + ".spec";
    {
        std::ofstream f(spec);
        for (const Col& c : cols) f << c.name << '\t' << c.type << '\t' << c.len << '\t' << c.dec << '\n';
        f << "--\n";
        for (const Rec& r : recs) {
            for (size_t i = 0; i < r.size(); ++i) f << (i ? "\t" : "") << r[i];
            f << '\n';
        }
    }
    const std::string script =
        "import struct, sys\n"
        "lines = open(sys.argv[1], encoding='latin-1').read().split('\\n')\n"
        "cut = lines.index('--')\n"
        "cols = [l.split('\\t') for l in lines[:cut]]\n"
        "recs = [l.split('\\t') for l in lines[cut + 1:] if l != '']\n"
        "width = 1 + sum(int(c[2]) for c in cols)\n"
        "out = bytearray(struct.pack('<BBBBIHH20x', 3, 126, 1, 5, len(recs), 32 + 32 * len(cols) + 1, width))\n"
        "for n, t, l, d in cols:\n"
        "    out += struct.pack('<11sc4xBB14x', n.encode(), t.encode(), int(l), int(d))\n"
        "out += b'\\r'\n"
        "for r in recs:\n"
        "    out += b' '\n"
        "    for (n, t, l, d), v in zip(cols, r):\n"
        "        b = v.encode('latin-1')[:int(l)]\n"
        "        out += b.rjust(int(l)) if t == 'N' else b.ljust(int(l))\n"
        "out += b'\\x1a'\n"
        "open(sys.argv[2], 'wb').write(out)\n";
    ASSERT_EQ(::setenv("VRQ_PY", script.c_str(), 1), 0);
    const std::string cmd = "/usr/bin/python3 -c \"$VRQ_PY\" '" + spec + "' '" + path + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::filesystem::remove(spec);
}

}  // namespace purchimport_testkit

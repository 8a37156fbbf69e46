// The transfer tests' kit: a company folder with the settings objects of an
// edition (tables/testkit.h), the robot on a headless model, a main window
// that carries the transfer commands, and an independent reader of the
// DBF files the transfers write (Debian's python3-dbfread).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/robot.h"
#include "platform/gui/shell.h"
#include "platform/runtime/dynvars.h"
#include "tables/testkit.h"
#include "transfer/filelimit.h"
#include "transfer/recordedkit.h"
#include "transfer/windows/register.h"
#include "transfer/vrqnames.h"
#include "ui/register.h"

namespace transfertest {

using transfertest_limits::FileSizeLimit;

using gui::test::Dialog;
using gui::test::Match;
using rt::Value;
using tablestest::Row;

// The frame window with the transfer commands.
class TESTTRANSFERMAIN : public gui::SHELLWINDOW {
    RT_CLASS(TESTTRANSFERMAIN)
};

inline const rt::Class& TESTTRANSFERMAIN::static_class() {
    static const rt::Class& c = []() -> const rt::Class& {
        const rt::Class& k =
            rt::ClassDef<TESTTRANSFERMAIN>("TESTTRANSFERMAIN", gui::SHELLWINDOW::static_class()).creatable().build();
        transfer_windows::add_main_window_commands(k);
        return k;
    }();
    return c;
}

// Rows of a DBF file as python3-dbfread reads them: one map of field name
// to value text per record (dates as yyyy-mm-dd, numbers as Python
// prints them), deleted records left out.
using DbfRow = std::map<std::string, std::string>;

inline std::vector<DbfRow> read_dbf(const std::string& path) {
    const std::string script =
        "import sys, dbfread\n"
        "t = dbfread.DBF(sys.argv[1], char_decode_errors='replace')\n"
        "print('#' + '|'.join(t.field_names))\n"
        "for r in t:\n"
        "    print('|'.join('' if v is None else str(v) for v in r.values()))\n";
    std::string cmd = "/usr/bin/python3 -c \"$(cat <<'PYEOF'\n" + script + "PYEOF\n)\" '" + path + "' 2>&1";
    std::vector<DbfRow> rows;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return rows;
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    int rc = pclose(p);
    EXPECT_EQ(rc, 0) << out;
    std::vector<std::string> names;
    size_t start = 0;
    auto split = [](const std::string& line) {
        std::vector<std::string> parts;
        size_t s = 0;
        for (;;) {
            size_t bar = line.find('|', s);
            parts.push_back(line.substr(s, bar == std::string::npos ? std::string::npos : bar - s));
            if (bar == std::string::npos) break;
            s = bar + 1;
        }
        return parts;
    };
    while (start < out.size()) {
        size_t nl = out.find('\n', start);
        std::string line = out.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        start = nl == std::string::npos ? out.size() : nl + 1;
        if (line.empty()) continue;
        if (line[0] == '#') {
            names = split(line.substr(1));
            continue;
        }
        std::vector<std::string> vals = split(line);
        DbfRow r;
        for (size_t i = 0; i < names.size() && i < vals.size(); ++i) r[names[i]] = vals[i];
        rows.push_back(r);
    }
    return rows;
}

// The records of a delimited text file as Python's csv module reads them
// (bytes as Latin-1), its fields parted by `delimiter`.
inline std::vector<std::vector<std::string>> read_delimited(const std::string& path, const std::string& delimiter) {
    const std::string script =
        "import csv, sys\n"
        "with open(sys.argv[1], newline='', encoding='latin-1') as f:\n"
        "    for r in csv.reader(f, delimiter=sys.argv[2], quoting=csv.QUOTE_NONE):\n"
        "        sys.stdout.write('\\x1f'.join(r) + '\\x1e')\n";
    std::string cmd =
        "/usr/bin/python3 -c \"$(cat <<'PYEOF'\n" + script + "PYEOF\n)\" '" + path + "' '" + delimiter + "' 2>&1";
    std::vector<std::vector<std::string>> out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    std::string all;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) all.append(buf, n);
    EXPECT_EQ(pclose(p), 0) << all;
    size_t start = 0;
    for (size_t end; (end = all.find('\x1e', start)) != std::string::npos; start = end + 1) {
        std::vector<std::string> rec;
        const std::string line = all.substr(start, end - start);
        size_t s = 0;
        for (size_t e; (e = line.find('\x1f', s)) != std::string::npos; s = e + 1) rec.push_back(line.substr(s, e - s));
        rec.push_back(line.substr(s));
        out.push_back(rec);
    }
    return out;
}

class TransferFixture : public tablestest::TablesFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    rt::Ref<TESTTRANSFERMAIN> main;

    void SetUp() override {
        tablestest::TablesFixture::SetUp();
        ui::register_classes();
        transfer_windows::register_classes();
        TESTTRANSFERMAIN::static_class();
        robot = std::make_unique<gui::test::Robot>();
        main = rt::ref_cast<TESTTRANSFERMAIN>(rt::create("TESTTRANSFERMAIN"_sym, {Value()}));
        rt::send(*main, "SHOW"_sym);
        GOMAINWINDOW = Value(main);
        transfer::reset_transfer_state();
    }

    void TearDown() override {
        if (main && !main->destroyed()) main->destroy_window();
        main = nullptr;
        robot.reset();
        tablestest::TablesFixture::TearDown();
    }

    Dialog frame() { return robot->driver(*main); }

    // The open windows of the main window of a class.
    int open_windows(const char* cls) const {
        int n = 0;
        for (gui::WINDOW* w : main->owned_windows())
            if (!w->destroyed() && rt::is_instance_of(*w, rt::Symbol(cls))) ++n;
        return n;
    }

    // Answers the next stockist-code prompt with the code (Exit when empty).
    void answer_stockist(const std::string& code) {
        robot->on_modal(Match::cls("INPUTBOX"), [code](Dialog& d) {
            if (code.empty()) {
                d.click("PBEXIT");
                return;
            }
            d.set("CONTROL", code);
            d.click("PBOK");
        });
    }

    // The texts of the boxes shown so far, "kind: text".
    std::vector<std::string> boxes() const {
        std::vector<std::string> out;
        for (const testkit::Shown& b : ui.shown) out.push_back(b.kind + ": " + b.text);
        return out;
    }
};

}  // namespace transfertest

// The test kit of the format store: a first-edition company folder with
// the format table, master and line rows written by field, the visible
// rows of a format read back (through the engine and through dbfread),
// format arrays written as brace lists, and another station holding a row
// of a table locked.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "formats/register.h"
#include "platform/dbf/table.h"
#include "settings/format.h"
#include "tables/testkit.h"

namespace storetest {

using rt::Value;
using tablestest::Row;

// A block of a format array: {block name, {{line number, text} ...}}.
using Lines = std::vector<std::pair<int, std::string>>;
using Block = std::pair<std::string, Lines>;

inline rt::Array format_array(const std::vector<Block>& blocks) {
    rt::Array out;
    for (const Block& b : blocks) {
        rt::Array lines;
        for (const auto& l : b.second) lines.add(Value(rt::Array{Value(l.first), Value(l.second)}));
        out.add(Value(rt::Array{Value(b.first), Value(lines)}));
    }
    return out;
}

// A format array read back as plain values (line numbers, texts).
inline std::vector<Block> blocks_of(const rt::Array& arr) {
    std::vector<Block> out;
    for (const Value& b : arr) {
        const rt::Array e = b.array_value();
        Block& block = out.emplace_back(rt::string_or_empty(e.get(1)), Lines{});
        for (const Value& l : e.get(2).array_value())
            block.second.emplace_back(static_cast<int>(l.array_value().get(1).number_value()),
                                      rt::string_or_empty(l.array_value().get(2)));
    }
    return out;
}

class StoreFixture : public tablestest::TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        formats::register_classes();
        check("FORMAT");
    }

    void TearDown() override {
        for (const rt::Error& e : errors) ADD_FAILURE() << e.text();
        TablesFixture::TearDown();
    }

    std::string table_path() const { return dir.file("FORMAT.DBF"); }

    static rt::Ref<DBFSERVER> format_table() { return open("FORMAT"); }

    // Appends rows to the format table in this order.
    static void add_rows(const std::vector<Row>& rows) {
        auto t = format_table();
        ASSERT_TRUE(t->used());
        for (const Row& r : rows) tablestest::add(*t, r);
        t->CLOSE();
    }
    static Row master(const char* type, int id, const char* description, const char* file = "", int kind = 0) {
        return {{"FMTSR", Value(type)},    {"FMTID", Value(id)},        {"FMTBLOCK", Value(description)},
                {"FMTLINENO", Value(-1)},  {"FMTLINEINO", Value(kind)}, {"FMTLINE", Value(file)},
                {"FMTACTIVE", Value(true)}};
    }
    static Row line(const char* type, int id, const char* block, int number, const std::string& text, int piece = 1) {
        return {{"FMTSR", Value(type)},       {"FMTID", Value(id)},         {"FMTBLOCK", Value(block)},
                {"FMTLINENO", Value(number)}, {"FMTLINEINO", Value(piece)}, {"FMTLINE", Value(text)}};
    }

    // The visible rows of a format in record order:
    // "recno type block line piece text" (texts without trailing blanks,
    // line breaks kept).
    static std::vector<std::string> rows_of(int id) {
        std::vector<std::string> out;
        auto t = format_table();
        t->lib_setorder(Value(0));
        for (t->go_top(); !t->eof(); t->skip(1)) {
            if (t->get("FMTID"_sym).number_value() != id) continue;
            out.push_back(rt::rtrim(std::to_string(t->recno()) + " " + tablestest::text(*t, "FMTSR") + " " +
                                    rt::rtrim(tablestest::text(*t, "FMTBLOCK")) + " " +
                                    std::to_string(static_cast<int>(tablestest::number(*t, "FMTLINENO"))) + " " +
                                    std::to_string(static_cast<int>(tablestest::number(*t, "FMTLINEINO"))) + " " +
                                    rt::rtrim(tablestest::text(*t, "FMTLINE"))));
        }
        t->CLOSE();
        return out;
    }

    // The records of the file, deleted ones included.
    long record_count() const {
        auto t = dbf::Table::open(table_path(), true, true);
        long n = static_cast<long>(t->refresh_count());
        t->close();
        return n;
    }

    // The rows that are not deleted, as dbfread (an xBase reader we did
    // not write) reads the file: "id block line piece text" (the text
    // without trailing blanks and line breaks); nullopt when
    // dbfread is not installed.
    std::optional<std::vector<std::string>> rows_by_dbfread() const {
        if (std::system("/usr/bin/python3 -c 'import dbfread' >/dev/null 2>&1") != 0) return std::nullopt;
        std::string cmd =
            "/usr/bin/python3 -c 'import sys, dbfread\n"
            "for r in dbfread.DBF(sys.argv[1], encoding=\"latin-1\", char_decode_errors=\"replace\"):\n"
            "    print(int(r[\"FMTID\"]), r[\"FMTBLOCK\"], int(r[\"FMTLINENO\"]), int(r[\"FMTLINEINO\"]),"
            " r[\"FMTLINE\"].rstrip())' '" +
            table_path() + "'";
        std::vector<std::string> out;
        FILE* p = ::popen(cmd.c_str(), "r");
        if (!p) return std::nullopt;
        char buf[1024];
        while (std::fgets(buf, sizeof buf, p)) {
            std::string s(buf);
            while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
            out.push_back(s);
        }
        EXPECT_EQ(::pclose(p), 0) << cmd;
        return out;
    }
};

// Another station: a child process that opens the table shared and holds
// record recno locked until release() or the end of the scope.
class RowHolder {
public:
    RowHolder(const std::string& path, uint32_t recno) {
        if (::pipe(hold_) != 0 || ::pipe(release_) != 0) return;
        child_ = testkit::spawn([&] {
            auto t = dbf::Table::open(path, true, false);
            if (!t->lock_record(recno, 1)) return 1;
            char c = 'h';
            if (::write(hold_[1], &c, 1) != 1) return 2;
            if (::read(release_[0], &c, 1) != 1) return 3;
            return 0;
        });
        ::close(hold_[1]);
        hold_[1] = -1;
        char c;
        ready_ = child_ > 0 && ::read(hold_[0], &c, 1) == 1;
    }
    RowHolder(const RowHolder&) = delete;
    RowHolder& operator=(const RowHolder&) = delete;
    ~RowHolder() { release(); }

    bool ready() const { return ready_; }
    int release() {
        if (child_ <= 0) return -1;
        char c = 'r';
        if (::write(release_[1], &c, 1) != 1) ::kill(child_, SIGKILL);
        int rc = testkit::wait_for(child_);
        child_ = 0;
        for (int fd : {hold_[0], hold_[1], release_[0], release_[1]})
            if (fd >= 0) ::close(fd);
        return rc;
    }

private:
    int hold_[2] = {-1, -1};
    int release_[2] = {-1, -1};
    pid_t child_ = 0;
    bool ready_ = false;
};

}  // namespace storetest

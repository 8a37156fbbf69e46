// Tests of the exchange group: a company folder with its format table, a
// main window that records its status texts and opens the per-user
// parameter table, formats written row by row, their stored lines read
// back, and another station holding a row, the table or its append lock.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/order.h"
#include "formats/exchange/formatguard.h"
#include "formats/register.h"
#include "platform/dbf/table.h"
#include "settings/format.h"
#include "settings/format.names.h"
#include "tables/testkit.h"
#include "util/context.h"

namespace exchangetest {

using rt::Value;
using namespace tablestest;

// ---- The main window

class EXCHANGEMAINWINDOW : public rt::Object {
    RT_CLASS(EXCHANGEMAINWINDOW)
public:
    Value STATUSMESSAGE(rt::Args a) {
        status_log().push_back(std::to_string(a[1].is_number() ? a[1].as_int() : 0) + ":" + rt::string_or_empty(a[0]));
        return Value();
    }
    Value GETURFILETABLE(rt::Args a) {
        return Value(rt::create("URFILESERVER"_sym, {Value(), Value(), Value(), Value(), a[0]}));
    }
};

inline const rt::Class& EXCHANGEMAINWINDOW::static_class() {
    static const rt::Class& c = rt::ClassDef<EXCHANGEMAINWINDOW>("EXCHANGEMAINWINDOW")
                                    .creatable()
                                    .method("STATUSMESSAGE", &EXCHANGEMAINWINDOW::STATUSMESSAGE)
                                    .method("GETURFILETABLE", &EXCHANGEMAINWINDOW::GETURFILETABLE)
                                    .build();
    return c;
}

// ---- Another station

// A child process that opens a table shared and holds a lock on it: one
// record, the whole file, or the append lock (the header), until release().
class LockingStation {
public:
    enum Kind { Record, File, Append };
    LockingStation(const std::string& path, Kind kind, uint32_t recno = 0) {
        if (::pipe(hold_) != 0 || ::pipe(release_) != 0) return;
        child_ = testkit::spawn([&] {
            auto t = dbf::Table::open(path, true, false);
            const bool locked = kind == Record ? t->lock_record(recno, 1)
                                : kind == File ? t->lock_file(1)
                                               : t->lock_append(1);
            if (!locked) return 1;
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
    LockingStation(const LockingStation&) = delete;
    LockingStation& operator=(const LockingStation&) = delete;
    ~LockingStation() { release(); }
    bool ready() const { return ready_; }
    int release() {
        if (child_ <= 0) return -1;
        char c = 'r';
        if (::write(release_[1], &c, 1) != 1) ::kill(child_, SIGKILL);
        const int rc = testkit::wait_for(child_);
        child_ = 0;
        for (int fd : {hold_[0], hold_[1], release_[0], release_[1]})
            if (fd >= 0) ::close(fd);
        hold_[0] = hold_[1] = release_[0] = release_[1] = -1;
        return rc;
    }

private:
    int hold_[2] = {-1, -1};
    int release_[2] = {-1, -1};
    pid_t child_ = 0;
    bool ready_ = false;
};

// ---- The fixture

// One stored line: {block, line number, piece, text as stored}.
struct StoredLine {
    std::string block;
    int number = 0;
    int piece = 0;
    std::string text;
    bool operator==(const StoredLine&) const = default;
};

inline void PrintTo(const StoredLine& l, std::ostream* os) {
    *os << l.block << "|" << l.number << "|" << l.piece << "|" << testing::PrintToString(rt::rtrim(l.text));
}

// A distributor's company of the first edition (or the edition of
// edition()) with an empty format table and the exchange main window.
class ExchangeFixture : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        formats::register_classes();
        EXCHANGEMAINWINDOW::static_class();
        GOMAINWINDOW = Value(rt::create("EXCHANGEMAINWINDOW"_sym));
        auto t = make_server("FORMAT", Value(2));
        ASSERT_TRUE(t && t->used());
        t->CLOSE();
    }

    rt::Ref<FORMAT> format_table(const core::Order& order = core::natural_order) {
        return rt::ref_cast<FORMAT>(make_server("FORMAT", Value(true), order.value()));
    }

    // A new format's master row; its number.
    int32_t new_format(const char* doc_type, const char* description, const char* file = "", int kind = 0) {
        auto t = format_table();
        const int32_t id = t->APPENDRECORD(Value(doc_type), Value(description), Value(file), Value(kind));
        t->COMMITANDUNLOCK();
        t->CLOSE();
        return id;
    }

    // Line rows written as the store writes them: {block, line number,
    // text} each, a text longer than 255 characters in pieces.
    void add_lines(int32_t id, const char* doc_type,
                   const std::vector<std::tuple<std::string, int, std::string>>& lines) {
        auto t = format_table();
        for (const auto& [block, number, text] : lines) {
            int32_t piece = 1;
            for (size_t at = 0; at < text.size() || at == 0; at += 255, ++piece) {
                add(*t, {{"FMTSR", Value(doc_type)},
                         {"FMTID", Value(id)},
                         {"FMTBLOCK", Value(block)},
                         {"FMTLINENO", Value(number)},
                         {"FMTLINEINO", Value(piece)},
                         {"FMTLINE", Value(text.substr(at, 255))}});
                if (text.empty()) break;
            }
        }
        t->CLOSE();
    }

    // The format's line rows in the order of FMT_CD, texts as stored (the
    // field's blanks taken off the end).
    std::vector<StoredLine> stored(int32_t id) {
        auto t = format_table(names::FORMAT::Tag::FMT_CD());
        std::vector<StoredLine> out;
        t->seek(Value(rt::padl(std::to_string(id), 3, '0')), true);
        for (; !t->eof() && t->get("FMTID"_sym).as_int() == id; t->skip(1))
            out.push_back({rt::rtrim(rt::string_or_empty(t->get("FMTBLOCK"_sym))),
                           static_cast<int>(t->get("FMTLINENO"_sym).as_int()),
                           static_cast<int>(t->get("FMTLINEINO"_sym).as_int()),
                           rt::rtrim(rt::string_or_empty(t->get("FMTLINE"_sym)))});
        t->CLOSE();
        return out;
    }

    // The shown boxes as "kind:caption:text".
    std::vector<std::string> boxes() const {
        std::vector<std::string> out;
        for (const testkit::Shown& s : ui.shown) out.push_back(s.kind + ":" + s.caption + ":" + s.text);
        return out;
    }

    std::string format_file() const { return dir.file("FORMAT.DBF"); }
};

}  // namespace exchangetest

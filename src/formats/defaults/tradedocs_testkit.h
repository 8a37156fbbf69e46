// The test kit of the trade documents' default formats: a company folder
// with its format table, a master row of the stationery asked for, the
// writer sent to it inside a frame that declares the format array, and the
// array read back block by block; the expected blocks written as the
// pieces of each entry; the check that the layout line's counts match the
// entries of the blocks they name.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "formats/register.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/format.h"
#include "tables/testkit.h"

namespace tradedocs_test {

using rt::Value;

// One block of the format array: its name as written and the text of each
// entry (line numbers checked to run 1, 2, 3 ...).
struct Block {
    std::string name;
    std::vector<std::string> lines;
    bool operator==(const Block&) const = default;
};
using Blocks = std::vector<Block>;

// An entry as its pieces were written: each piece followed by CR LF.
inline std::string L(std::initializer_list<std::string_view> pieces) {
    std::string s;
    for (std::string_view p : pieces) {
        s += p;
        s += "\r\n";
    }
    return s;
}

inline Blocks shape(const Value& arr) {
    Blocks out;
    if (!arr.is_array()) {
        ADD_FAILURE() << "no format array";
        return out;
    }
    for (const Value& b : arr.array_value()) {
        const rt::Array e = b.array_value();
        Block& block = out.emplace_back(Block{rt::string_or_empty(e.get(1)), {}});
        int n = 0;
        for (const Value& l : e.get(2).array_value()) {
            const rt::Array line = l.array_value();
            EXPECT_EQ(line.get(1).number_value(), ++n) << block.name;
            block.lines.push_back(rt::string_or_empty(line.get(2)));
        }
    }
    return out;
}

inline const Block* find_block(const Blocks& blocks, std::string_view name) {
    const std::string key = rt::upper(rt::alltrim(std::string(name)));
    for (const Block& b : blocks)
        if (rt::upper(rt::alltrim(b.name)) == key) return &b;
    return nullptr;
}

inline std::vector<std::string> names(const Blocks& blocks) {
    std::vector<std::string> out;
    for (const Block& b : blocks) out.push_back(b.name);
    return out;
}

// The blocks in order, each entry compared on its own so that a failure
// names the block and the entry.
inline void expect_blocks(const Blocks& got, const Blocks& want) {
    EXPECT_EQ(names(got), names(want));
    for (const Block& w : want) {
        const Block* g = find_block(got, w.name);
        if (!g) continue;
        EXPECT_EQ(g->lines.size(), w.lines.size()) << w.name;
        for (size_t i = 0; i < std::min(g->lines.size(), w.lines.size()); ++i)
            EXPECT_EQ(g->lines[i], w.lines[i]) << w.name << " entry " << i + 1;
    }
}

// An entry that is neither a comment nor blank.
inline bool counted(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string::npos && text[first] != '*';
}
inline int counted_lines(const Block& b) {
    return static_cast<int>(std::count_if(b.lines.begin(), b.lines.end(), counted));
}

// The whole-number assignments of the FirstLine layout block.
inline std::map<std::string, int> layout_counts(const Blocks& blocks) {
    std::map<std::string, int> out;
    const Block* first = find_block(blocks, "FirstLine");
    if (!first) return out;
    for (const std::string& text : first->lines) {
        if (!counted(text)) continue;
        const size_t open = text.find("{||"), close = text.rfind('}');
        if (open == std::string::npos || close == std::string::npos) continue;
        std::string body = text.substr(open + 3, close - open - 3);
        size_t at = 0;
        while (at <= body.size()) {
            size_t comma = body.find(',', at);
            if (comma == std::string::npos) comma = body.size();
            const std::string part = body.substr(at, comma - at);
            const size_t assign = part.find(":=");
            if (assign != std::string::npos) {
                const std::string name = rt::alltrim(part.substr(0, assign));
                const std::string value = rt::alltrim(part.substr(assign + 2));
                if (!value.empty() &&
                    std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isdigit(c); }))
                    out[name] = std::stoi(value);
            }
            at = comma + 1;
        }
    }
    return out;
}

// Each count of the layout line equals the entries, neither comments nor
// blank, of the block of its name (or of the blocks `spans` gives it); a
// count that names no block must be among `not_blocks`; the counts in
// `skip` are the caller's to check.
inline void expect_counts(const Blocks& blocks, const std::map<std::string, std::vector<std::string>>& spans = {},
                          const std::set<std::string>& not_blocks = {}, const std::set<std::string>& skip = {}) {
    const auto counts = layout_counts(blocks);
    EXPECT_FALSE(counts.empty()) << "no layout line";
    for (const auto& [name, count] : counts) {
        if (skip.count(name)) continue;
        std::vector<std::string> parts = {name};
        if (auto s = spans.find(name); s != spans.end()) parts = s->second;
        int lines = 0;
        bool found = false;
        for (const std::string& p : parts)
            if (const Block* b = find_block(blocks, p)) {
                lines += counted_lines(*b);
                found = true;
            }
        if (!found) {
            EXPECT_TRUE(not_blocks.count(name)) << name << " names no block";
            continue;
        }
        EXPECT_EQ(lines, count) << name;
    }
}

// Every entry that is neither a comment nor blank compiles as the format
// report reads it: its pieces joined where ";" and CR LF continue them.
inline void expect_compiles(const Blocks& blocks) {
    for (const Block& b : blocks)
        for (size_t i = 0; i < b.lines.size(); ++i) {
            if (!counted(b.lines[i])) continue;
            std::string text = b.lines[i];
            for (size_t at; (at = text.find(";\r\n")) != std::string::npos;) text.replace(at, 3, " ");
            if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0) text.resize(text.size() - 2);
            rt::Error error;
            EXPECT_TRUE(rt::try_compile(text, {}, &error))
                << b.name << " entry " << i + 1 << ": " << error.text() << "\n"
                << text;
        }
}

// A company folder with its format table; each writer is sent to a new
// master row of the document type and stationery asked for.
class DefaultFormats : public tablestest::TablesFixture {
protected:
    rt::Ref<FORMAT> table;

    void SetUp() override {
        TablesFixture::SetUp();
        formats::register_classes();
        table = rt::ref_cast<FORMAT>(
            rt::create("FORMAT"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
        ASSERT_TRUE(table->used());
    }
    void TearDown() override {
        if (table) table->CLOSE();
        TablesFixture::TearDown();
    }

    // The blocks the method writes for a new format of the type on the
    // stationery (0 plain, 1 pre-printed), sent with the argument given.
    Blocks write(const char* doc_type, int stationery, const char* method, Value arg = Value()) {
        EXPECT_GT(table->APPENDRECORD(Value(doc_type), Value("DEFAULT FORMAT"), Value(""), Value(stationery)), 0);
        table->COMMITANDUNLOCK();
        rt::dyn::PrivateFrame frame;
        frame.declare("FMTARRAY"_sym, Value(rt::Array()));
        const Value answer = rt::send(*table, rt::Symbol(method), {arg});
        EXPECT_TRUE(rt::is_true(answer)) << method;
        return shape(rt::dyn::get("FMTARRAY"_sym));
    }
};

// A block of the expected blocks, to be changed for a variant.
inline std::vector<std::string>& lines_of(Blocks& blocks, std::string_view name) {
    for (Block& b : blocks)
        if (b.name == name) return b.lines;
    ADD_FAILURE() << "no block " << name;
    static std::vector<std::string> none;
    return none;
}

}  // namespace tradedocs_test

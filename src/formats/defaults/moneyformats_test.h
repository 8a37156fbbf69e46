// The test kit of the default formats of notes, receipts, letters, VAT
// summaries and cheques: a company's format table with master rows of
// either stationery, a writer run inside a frame that declares the format
// array, the array read back as blocks of line texts, the layout line's
// row counts, every line compiled as the print loads it, and a print of
// chosen lines that records what they put on each row.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "formats/register.h"
#include "platform/runtime/block.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "settings/format.h"
#include "tables/testkit.h"
#include "util/register.h"

namespace moneyformats_test {

using rt::Value;

struct Block {
    std::string name;
    std::vector<std::string> lines;  // whole line texts, CR LF included
    bool operator==(const Block&) const = default;
};
using Blocks = std::vector<Block>;

inline std::ostream& operator<<(std::ostream& os, const Block& b) {
    os << "\n[" << b.name << "]";
    for (const std::string& l : b.lines) os << "\n  " << testing::PrintToString(l);
    return os;
}

// Format text as a designer shows it, one piece a line: a piece that ends
// in ";" goes on in the next piece of the same line.
inline std::vector<std::string> lines(std::string_view text) {
    std::vector<std::string> out;
    bool open = false;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string piece = std::string(text.substr(start, end - start)) + "\r\n";
        if (open)
            out.back() += piece;
        else
            out.push_back(piece);
        open = piece.size() >= 3 && piece.compare(piece.size() - 3, 3, ";\r\n") == 0;
        start = end + 1;
    }
    return out;
}

inline bool is_comment(const std::string& line) { return !line.empty() && line[0] == '*'; }

inline size_t code_lines(const Block& b) {
    size_t n = 0;
    for (const std::string& l : b.lines) n += is_comment(l) ? 0 : 1;
    return n;
}

inline const Block* find_block(const Blocks& blocks, const std::string& name) {
    for (const Block& b : blocks)
        if (rt::upper(b.name) == rt::upper(name)) return &b;
    return nullptr;
}

// The expression a stored line compiles to: its pieces joined, the line end off.
inline std::string expression(const std::string& line) {
    std::string s = line;
    for (size_t p; (p = s.find(";\r\n")) != std::string::npos;) s.erase(p, 3);
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

// What a line put on the paper: the rows it started and the pieces of each.
struct Piece {
    std::string text;
    double width = -1;  // -1: the text's own width
    int align = 1;
    std::string font = "FONTNORMAL";
    bool bar = false;
    double columns() const { return width < 0 ? static_cast<double>(text.size()) : width; }
};
using Row = std::vector<Piece>;

// The print functions the lines call, claimed at compile time so that a
// print records each piece instead of laying out a page.
class Recorder : public rt::Resolver {
public:
    int page_width = 80;
    int page_count = 1;
    std::map<std::string, Value> fields;  // "TABLE.FIELD" -> value, for FV
    std::vector<Row> rows;

    rt::Ref<rt::Block> function(rt::Symbol name) override {
        const std::string& n = name.name();
        if (n == "ROUT") return rt::make_block([this](rt::Args a) { return out(a, true, false); });
        if (n == "RROUT") return rt::make_block([this](rt::Args a) { return out(a, false, false); });
        if (n == "BAROUT") return rt::make_block([this](rt::Args a) { return out(a, false, true); });
        if (n == "ROUTUNDERLINE")
            return rt::make_block([this](rt::Args) {
                rows.push_back({Piece{"<rule>", static_cast<double>(page_width)}});
                return Value(true);
            });
        if (n == "PAGEWIDTH") return rt::make_block([this](rt::Args) { return Value(page_width); });
        if (n == "PAGECOUNT") return rt::make_block([this](rt::Args) { return Value(page_count); });
        if (n == "FV")
            return rt::make_block([this](rt::Args a) {
                const std::string key = rt::upper(rt::string_or_empty(a[0]) + "." + rt::string_or_empty(a[1]));
                auto it = fields.find(key);
                if (it == fields.end()) {
                    ADD_FAILURE() << "FV of a field the fixture does not hold: " << key;
                    return Value("");
                }
                return it->second;
            });
        return {};
    }

private:
    Value out(rt::Args a, bool new_row, bool bar) {
        if (new_row || rows.empty()) rows.emplace_back();
        Piece p;
        p.bar = bar;
        p.text = a[0].is_nil() ? std::string() : rt::string_or_empty(a[0]);
        if (a[1].is_number()) p.width = a[1].number_value();
        else if (bar) p.width = 1;
        if (a[2].is_number()) p.align = static_cast<int>(a[2].number_value());
        if (a[3].is_array()) p.font = rt::string_or_empty(a[3].array_value().get(3));
        rows.back().push_back(p);
        return Value(true);
    }
};

// The columns a row takes (widths of pieces of one font add up).
inline double columns(const Row& row) {
    double n = 0;
    for (const Piece& p : row) n += p.columns();
    return n;
}

// The row as text: each piece at its width and alignment.
inline std::string text_of(const Row& row) {
    std::string out;
    for (const Piece& p : row) {
        const size_t w = static_cast<size_t>(std::lround(p.columns()));
        std::string t = p.text.substr(0, w);
        const size_t gap = w - t.size();
        if (p.align == 2) t = std::string(gap, ' ') + t;
        else if (p.align == 3) t = std::string(gap / 2, ' ') + t + std::string(gap - gap / 2, ' ');
        else t += std::string(gap, ' ');
        out += t;
    }
    return out;
}

class MoneyFormatsTest : public tablestest::TablesFixture {
protected:
    rt::Ref<FORMAT> table;

    void SetUp() override {
        TablesFixture::SetUp();
        formats::register_classes();
        util::register_functions();
        table = rt::ref_cast<FORMAT>(
            rt::create("FORMAT"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
        ASSERT_TRUE(table->used());
    }
    void TearDown() override {
        if (table) table->CLOSE();
        TablesFixture::TearDown();
    }

    // Stands the table on a new master row of the document type.
    void master(const char* doc_type, int stationery) {
        ASSERT_GT(table->APPENDRECORD(Value(doc_type), Value("Default"), Value(""), Value(stationery)), 0);
        table->COMMITANDUNLOCK();
    }

    // Sends the writer inside a frame of its own format array; answers the
    // blocks it wrote (and the writer's answer in *result).
    Blocks write(const char* method, std::vector<Value> args = {}, Value* result = nullptr) {
        rt::dyn::PrivateFrame frame;
        frame.declare("FMTARRAY"_sym, Value(rt::Array()));
        const Value r = rt::send(*table, rt::Symbol(method), rt::Args(args));
        if (result) *result = r;
        Blocks out;
        for (const Value& b : rt::dyn::get("FMTARRAY"_sym).array_value()) {
            const rt::Array e = b.array_value();
            Block& block = out.emplace_back(Block{rt::string_or_empty(e.get(1)), {}});
            int number = 0;
            for (const Value& l : e.get(2).array_value()) {
                EXPECT_EQ(l.array_value().get(1).number_value(), ++number) << block.name;
                block.lines.push_back(rt::string_or_empty(l.array_value().get(2)));
            }
        }
        return out;
    }

public:
    // The layout line's row counts against the blocks they name: a failure
    // for each count that differs from the block's code lines; answers the
    // names of counts that name no block, with their values.
    static std::map<std::string, std::string> check_layout(const Blocks& blocks) {
        const Block* first = find_block(blocks, "FirstLine");
        EXPECT_NE(first, nullptr);
        std::map<std::string, std::string> others;
        if (!first) return others;
        std::string layout;
        for (const std::string& l : first->lines)
            if (!is_comment(l)) layout += l;
        static const std::regex assign(R"(([A-Za-z_]\w*)\s*:=\s*([^,}]+))");
        for (auto it = std::sregex_iterator(layout.begin(), layout.end(), assign); it != std::sregex_iterator(); ++it) {
            const std::string name = (*it)[1];
            const std::string value = rt::alltrim((*it)[2].str());
            if (const Block* b = find_block(blocks, name); b && b != first)
                EXPECT_EQ(std::to_string(code_lines(*b)), value) << "rows of " << name;
            else
                others[rt::upper(name)] = value;
        }
        return others;
    }

    // Every line that is not a comment compiles as the print loads it.
    static void check_compiles(const Blocks& blocks) {
        for (const Block& b : blocks)
            for (const std::string& l : b.lines) {
                if (is_comment(l)) continue;
                rt::Error e;
                EXPECT_TRUE(rt::try_compile(expression(l), {}, &e)) << b.name << ": " << l;
            }
    }

    // A print attribute as the format report publishes it, the same array
    // every time (its third element the font symbol's name).
    static Value attribute(const std::string& name) {
        static std::map<std::string, Value> attrs;
        auto it = attrs.find(name);
        if (it != attrs.end()) return it->second;
        const char* font = name == "_NORMAL" ? "FONTNORMAL" : name == "_COMPRESS" ? "FONTSMALL" : name.c_str();
        return attrs[name] = Value(rt::Array{Value(""), Value(""), Value(font)});
    }

    // The named values a print gives every format: alignments, attributes,
    // box-drawing characters ("|" the upright bar, "-" the horizontal, "+"
    // the corners and joints).
    static void declare_print_values(rt::dyn::PrivateFrame& frame) {
        frame.declare("_LEFT"_sym, Value(1));
        frame.declare("_RIGHT"_sym, Value(2));
        frame.declare("_CENTER"_sym, Value(3));
        for (const char* n : {"_NORMAL", "_COMPRESS", "_COMP_UL", "_EXP", "_EXP_UL", "_EXP_COMP", "_DS", "_UL",
                              "_EMPH_DS_UL"})
            frame.declare(rt::Symbol(n), attribute(n));
        const char* bars[] = {"_TLCBAR",    "_HZBAR",  "_TBAR",   "_TRCBAR",  "_BAR",   "_LMCONNECT",
                              "_PLUSBAR",   "_RMCONNECT", "_BLCBAR", "_INVTBAR", "_BRCBAR"};
        for (const char* n : bars)
            frame.declare(rt::Symbol(n), Value(std::string(n) == "_BAR" ? "|" : std::string(n) == "_HZBAR" ? "-" : "+"));
    }

    // Prints the lines with the named values: the rows each line put out,
    // one entry per line that is not a comment.
    static std::vector<std::vector<Row>> print(const rt::Ref<Recorder>& rec, const std::vector<std::string>& source,
                                               const std::map<std::string, Value>& values) {
        rt::dyn::PrivateFrame frame;
        declare_print_values(frame);
        for (const auto& [name, v] : values) frame.declare(rt::Symbol(name), v);
        rt::CompileOptions options;
        options.resolver = rec;
        std::vector<std::vector<Row>> out;
        for (const std::string& line : source) {
            if (is_comment(line)) continue;
            rec->rows.clear();
            try {
                rt::Value v = rt::compile(expression(line), options)->eval({});
                if (v.is_block()) rt::eval(v);
            } catch (const rt::Error& e) {
                ADD_FAILURE() << line << ": " << e.text();
            }
            out.push_back(rec->rows);
        }
        return out;
    }
};

}  // namespace moneyformats_test

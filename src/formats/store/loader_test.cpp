// Loading a stored format: blocks in the order of their upper-case names,
// long lines joined from their pieces, comments and continued lines in
// both modes, the syntax check's message, a caller's table, and the flat
// list of all blocks in the document type's order.
#include "formats/store/loader.h"

#include "formats/store/doctypes.h"
#include "formats/store/testkit.h"
#include "formats/store/writer.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/stored.h"

namespace loader_test {

using namespace storetest;
using Texts = std::vector<std::string>;

class FormatLoader : public StoreFixture {
protected:
    const std::string long_line = "{|| ROut(mName+', '+mAddress1+', '+mAddress2+', '+" + std::string(560, 'z') + ")}";

    // A sales invoice 7 stored as the designer writes it: its blocks in
    // document order, a line of three pieces, a continued line, and the
    // layout block holding comments only; a receipt 8 after it.
    void SetUp() override {
        StoreFixture::SetUp();
        add_rows({master("SI", 7, "Invoice Pre-Printed", "INVPRE.PRN", 1),
                  line("SI", 7, "FirstLine", 1, "* layout lines follow the header"),
                  line("SI", 7, "HeadLines", 1, "{|| 'Cash Memo'}\r\n"),
                  line("SI", 7, "HeadLines", 2, long_line.substr(0, 255), 1),
                  line("SI", 7, "HeadLines", 2, long_line.substr(255, 255), 2),
                  line("SI", 7, "HeadLines", 2, long_line.substr(510), 3),
                  line("SI", 7, "HeadLines", 3,
                       "{|| ROut(AllTrim(mName)            ,27 ,_LEFT,_EXP),;\r\nRROut(mAddress,40)}\r\n"),
                  line("SI", 7, "BottomLine", 1, "{|| ROut(Replicate('-',PageWidth()))}"), master("RC", 8, "Receipt"),
                  line("RC", 8, "Lines", 1, "{|| ROut(mAcName)}")});
    }
    static std::string padded(const std::string& block) { return rt::padr(block, 40); }
};

TEST_F(FormatLoader, TextModeGivesBlocksByNameAndLongLinesWhole) {
    const std::vector<Block> got = blocks_of(formats::load_format_lines(Value(7)));
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].first, padded("BottomLine"));
    EXPECT_EQ(got[1].first, padded("FirstLine"));
    EXPECT_EQ(got[2].first, padded("HeadLines"));
    // Comments come through; every piece keeps its trailing blanks.
    EXPECT_EQ(got[1].second, (Lines{{1, rt::padr("* layout lines follow the header", 255)}}));
    ASSERT_EQ(got[2].second.size(), 3u);
    EXPECT_EQ(got[2].second[1].first, 2);
    EXPECT_EQ(got[2].second[1].second, long_line.substr(0, 510) + rt::padr(long_line.substr(510), 255));
    // The continued line as stored.
    EXPECT_EQ(rt::rtrim(got[2].second[2].second),
              "{|| ROut(AllTrim(mName)            ,27 ,_LEFT,_EXP),;\r\nRROut(mAddress,40)}\r\n");
    EXPECT_TRUE(ui.shown.empty());
    // Without a builder the items are the texts.
    rt::Array plain = formats::LOADONEFORMAT(Value("SI"), Value(8), Value(), Value(false));
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(plain.get(1).array_value().get(2).array_value().get(1))),
              "{|| ROut(mAcName)}");
}

TEST_F(FormatLoader, CheckModeCompilesEveryLineButTheComments) {
    tablestest::status_log().clear();
    rt::Array got = formats::LOADONEFORMAT(Value("SI"), Value(7));
    ASSERT_EQ(got.size(), 3u);
    const rt::Array first = got.get(2).array_value();
    EXPECT_EQ(first.get(1).as_string(), padded("FirstLine"));
    EXPECT_TRUE(first.get(2).array_value().empty());
    const rt::Array head = got.get(3).array_value().get(2).array_value();
    ASSERT_EQ(head.size(), 3u);
    for (const Value& b : head) EXPECT_TRUE(b.is_block());
    EXPECT_EQ(rt::string_or_empty(rt::eval(head.get(1))), "Cash Memo");
    // The continuation marks are gone from what was compiled.
    EXPECT_EQ(head.get(3).block_value()->text().find(";\r\n"), std::string::npos);
    EXPECT_EQ(tablestest::status_log(),
              (Texts{"1:BottomLine 1", "1:HeadLines 1", "1:HeadLines 2", "1:HeadLines 3", "1:"}));
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(FormatLoader, ALineThatDoesNotCompileNamesItsBlockAndLine) {
    add_rows({master("PK", 9, "Packing Slip"), line("PK", 9, "Lines", 1, "{|| ROut(mName)}"),
              line("PK", 9, "Lines", 2, "{|| ROut(mName,;\r\n}")});
    tablestest::status_log().clear();
    EXPECT_TRUE(formats::LOADONEFORMAT(Value("PK"), Value(9)).empty());
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, "error");
    // The text as compiled, its pieces' trailing blanks included, in lines
    // of 80 characters.
    const std::string& text = ui.shown[0].text;
    const std::string head = "Syntex Error : Line No.    2of Lines\r\n\r\n";
    ASSERT_EQ(text.substr(0, head.size()), head);
    std::vector<std::string> lines;
    for (size_t at = head.size(), next; at < text.size(); at = next + 2) {
        next = text.find("\r\n", at);
        ASSERT_NE(next, std::string::npos);
        lines.push_back(text.substr(at, next - at));
    }
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(rt::rtrim(lines[0]), "{|| ROut(mName,}");
    for (const std::string& l : lines) EXPECT_LE(l.size(), 80u);
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(rt::rtrim(lines[i]), "");
    // The status line keeps the line that failed.
    EXPECT_EQ(tablestest::status_log().back(), "1:Lines 2");

    // A line written as an expression list, as the default formats write
    // their rows, loads as a block of its own; loading runs nothing of it.
    add_rows({master("PK", 10, "Packing Slip 2"), line("PK", 10, "Lines", 1, "nCalls := nCalls + 1"),
              line("PK", 10, "Lines", 2, "ROut(\"\"),;\r\nBarOut(_BAR),;\r\nRROut(mName,20)\r\n")});
    rt::dyn::PrivateFrame frame;
    frame.declare("NCALLS"_sym, Value(0));
    const rt::Array rows = formats::LOADONEFORMAT(Value("PK"), Value(10));
    EXPECT_EQ(rt::dyn::get("NCALLS"_sym).as_int(), 0);
    EXPECT_EQ(ui.shown.size(), 1u);
    ASSERT_EQ(rows.size(), 1u);
    const rt::Array items = rows.get(1).array_value().get(2).array_value();
    ASSERT_EQ(items.size(), 2u);
    ASSERT_TRUE(items.get(1).is_block());
    ASSERT_TRUE(items.get(2).is_block());
    EXPECT_EQ(items.get(2).block_value()->text().find(";\r\n"), std::string::npos);
    {
        // Within a print's run; what the line set ends with it.
        rt::StoredRunScope print;
        rt::eval(items.get(1));
        EXPECT_EQ(rt::dyn::get("NCALLS"_sym).as_int(), 1);
    }
    EXPECT_EQ(rt::dyn::get("NCALLS"_sym).as_int(), 0);
    // An expression list that does not compile is refused as a block is.
    add_rows({master("PK", 11, "Packing Slip 3"), line("PK", 11, "Lines", 1, "ROut(mName,;\r\n")});
    EXPECT_TRUE(formats::LOADONEFORMAT(Value("PK"), Value(11)).empty());
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[1].text.substr(0, 36), "Syntex Error : Line No.    1of Lines");
    // A load compiles each line once; a line continued over two physical
    // lines is one line.
    add_rows({master("PK", 12, "Packing Slip 4"), line("PK", 12, "Lines", 1, "nCalls := nCalls + 1,;\r\n nCalls")});
    rt::dyn::set("NCALLS"_sym, Value(0));
    const uint64_t before = formats::compiled_line_count();
    const rt::Array loaded = formats::LOADONEFORMAT(Value("PK"), Value(12));
    EXPECT_EQ(formats::compiled_line_count(), before + 1);
    ASSERT_EQ(loaded.size(), 1u);
    const Value code = loaded.get(1).array_value().get(2).array_value().get(1);
    ASSERT_TRUE(code.is_block());
    EXPECT_EQ(rt::dyn::get("NCALLS"_sym).as_int(), 0);
    {
        rt::StoredRunScope print;
        EXPECT_EQ(rt::eval(code).as_int(), 1);
        EXPECT_EQ(rt::dyn::get("NCALLS"_sym).as_int(), 1);
    }
    EXPECT_EQ(ui.shown.size(), 2u);
    // A format without rows: nothing, and no message.
    EXPECT_TRUE(formats::LOADONEFORMAT(Value("PK"), Value(77)).empty());
    EXPECT_EQ(ui.shown.size(), 2u);
}

TEST_F(FormatLoader, ACallersTableIsReadInItsOrderAndStaysOpen) {
    add_rows({master("SI", 11, "Small"), line("SI", 11, "HeadLines", 1, "{|| ROut(mName)}"),
              line("SI", 11, "FootLines", 1, "{|| ROut(mTotal)}"),
              line("SI", 11, "HeadLines", 2, "{|| ROut(mAddress)}")});
    auto t = format_table();
    t->lib_setorder(Value("FMT_DTL"));
    std::vector<Block> got = blocks_of(formats::load_format_lines(Value(11), Value(t)));
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].first, padded("HeadLines"));
    EXPECT_EQ(got[1].first, padded("FootLines"));
    EXPECT_EQ(got[2].first, padded("HeadLines"));
    EXPECT_EQ(got[2].second[0].first, 2);
    EXPECT_TRUE(t->used());
    t->CLOSE();
}

TEST_F(FormatLoader, WhatTheWriterStoresLoadsBackAsItWasGiven) {
    rt::Array fmt = format_array({{"FirstLine", {{1, "{|| HeadLines:=2, ItemLines:=1, FootLines:=1}\r\n"}}},
                                  {"HeadLines", {{1, "* the firm\r\n"}, {2, long_line + "\r\n"}}},
                                  {"ItemLines", {{1, "{|| ROut(mName,;\r\n20)}\r\n"}}}});
    ASSERT_TRUE(formats::UPDATEFORMAT(Value("SI"), Value(12), Value(fmt)));
    std::vector<Block> got = blocks_of(formats::load_format_lines(Value(12)));
    for (Block& b : got) {
        b.first = rt::rtrim(b.first);
        for (auto& l : b.second) l.second = rt::rtrim(l.second);
    }
    EXPECT_EQ(got, blocks_of(fmt));
    // By name from stored text, with a builder of its own.
    rt::Array by_name =
        rt::eval(rt::compile("LoadOneFormat('SI', 12, , .F., {|c, n, b| Trim(b) + Str(n, 2)})")).array_value();
    ASSERT_EQ(by_name.size(), 3u);
    EXPECT_EQ(rt::string_or_empty(by_name.get(2).array_value().get(2).array_value().get(2)), "HeadLines 2");
}

TEST_F(FormatLoader, AllBlocksFollowTheDocumentTypesOrder) {
    rt::Array fmtarray = format_array({{"PKDETAIL", {{5, "five"}, {2, "two"}, {9, "nine"}}},
                                       {" FirstLine ", {{1, "{|| Lines:=10, PkDetail:=1}"}}},
                                       {"Unknown", {{1, "left out"}}},
                                       {"PkDetail", {{1, "a second entry of the name"}}}});
    rt::Array rows = formats::all_blocks(formats::format_blocks("PK"), fmtarray);
    std::vector<std::pair<int, std::string>> got;
    for (const Value& r : rows)
        got.emplace_back(static_cast<int>(r.array_value().get(1).as_int()),
                         rt::string_or_empty(r.array_value().get(2)));
    EXPECT_EQ(got, (Lines{{1, "{|| Lines:=10, PkDetail:=1}"}, {1, "two"}, {2, "five"}, {3, "nine"}}));
    // The editor's list of that block is left sorted.
    EXPECT_EQ(blocks_of(fmtarray)[0].second, (Lines{{2, "two"}, {5, "five"}, {9, "nine"}}));
}

}  // namespace loader_test

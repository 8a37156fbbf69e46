// The test kit of the trade documents' default formats: a company folder
// with its format table, a master row to send a writer to, the format array
// the writer filled, the expected blocks written as the format's pieces,
// and the checks that hold for every default format (each layout count
// equals the rows of its blocks, every line compiles).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "formats/register.h"
#include "platform/gui/control.h"
#include "platform/gui/robot.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "settings/format.h"
#include "tables/testkit.h"
#include "ui/register.h"
#include "util/context.h"

namespace tradeformats_testkit {

using rt::Value;

// One block of the format array: its name as stored and its lines' texts
// (the line numbers are checked to run 1, 2, 3 ... when it is read).
struct Written {
    std::string name;
    std::vector<std::string> lines;
};
using Format = std::vector<Written>;

// The expected lines of a block, written as the writer writes its pieces:
// one piece a text line, closed with carriage return and line feed, and a
// piece ending in ";" joined with the next as one stored line. "\t" stands
// for a tab; a piece ending in "\c" is written without a line end.
inline std::vector<std::string> lines_of(std::string_view pieces) {
    std::vector<std::string> out;
    bool continued = false;
    size_t start = 0;
    if (!pieces.empty() && pieces.front() == '\n') start = 1;
    while (start < pieces.size()) {
        size_t end = pieces.find('\n', start);
        if (end == std::string_view::npos) end = pieces.size();
        std::string piece(pieces.substr(start, end - start));
        for (size_t at; (at = piece.find("\\t")) != std::string::npos;) piece.replace(at, 2, "\t");
        if (piece.size() >= 2 && piece.compare(piece.size() - 2, 2, "\\c") == 0)
            piece.erase(piece.size() - 2);
        else
            piece += "\r\n";
        if (continued)
            out.back() += piece;
        else
            out.push_back(piece);
        continued = piece.size() >= 3 && piece.compare(piece.size() - 3, 3, ";\r\n") == 0;
        start = end + 1;
    }
    return out;
}

// A line's text as the format report compiles it: the pieces joined and
// the line end dropped.
inline std::string expression_of(const std::string& line) {
    std::string text = line;
    for (size_t at; (at = text.find(";\r\n")) != std::string::npos;) text.erase(at, 3);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

inline bool is_comment(const std::string& line) { return rt::ltrim(line).rfind('*', 0) == 0; }

// The rows a block prints: its lines other than comments, less those that
// begin with a bar and so continue the row before them.
inline int rows_of(const Written& b) {
    int n = 0;
    for (const std::string& l : b.lines)
        if (!is_comment(l) && rt::upper(rt::ltrim(l)).rfind("BAROUT(", 0) != 0) ++n;
    return n;
}

// The pieces the writer wrote: each line is one piece and one more for
// every continuation it holds.
inline int pieces_of(const Format& f) {
    int n = 0;
    for (const Written& b : f)
        for (const std::string& l : b.lines) {
            ++n;
            for (size_t at = l.find(";\r\n"); at != std::string::npos; at = l.find(";\r\n", at + 3))
                if (at + 3 < l.size()) ++n;
        }
    return n;
}

inline const Written* block(const Format& f, std::string_view name) {
    for (const Written& b : f)
        if (b.name == name) return &b;
    return nullptr;
}

inline std::vector<std::string> names(const Format& f) {
    std::vector<std::string> out;
    for (const Written& b : f) out.push_back(b.name);
    return out;
}

// The layout variables the FirstLine block's code block assigns, with
// their values as written.
inline std::vector<std::pair<std::string, std::string>> layout_of(const Format& f) {
    std::vector<std::pair<std::string, std::string>> out;
    const Written* first = block(f, "FirstLine");
    if (!first) return out;
    for (const std::string& l : first->lines) {
        if (is_comment(l)) continue;
        std::string text = expression_of(l);
        size_t bars = text.find("||");
        if (bars != std::string::npos) text = text.substr(bars + 2);
        if (!text.empty() && text.back() == '}') text.pop_back();
        for (size_t start = 0; start <= text.size();) {
            size_t comma = text.find(',', start);
            if (comma == std::string::npos) comma = text.size();
            const std::string item = rt::alltrim(text.substr(start, comma - start));
            const size_t assign = item.find(":=");
            if (assign != std::string::npos)
                out.emplace_back(rt::alltrim(item.substr(0, assign)), item.substr(assign + 2));
            start = comma + 1;
        }
    }
    return out;
}

// Every row count of the layout line against the rows of the blocks it
// names (`covers` maps a count to its blocks where the names differ; a
// count naming no block counts 0 rows). Answers the mismatches as text.
inline std::string layout_mismatches(const Format& f, const std::map<std::string, std::vector<std::string>>& covers,
                                     const std::vector<std::string>& not_counts = {}) {
    std::string out;
    for (const auto& [name, value] : layout_of(f)) {
        if (value.empty() || !std::isdigit(static_cast<unsigned char>(value[0]))) continue;
        if (std::find(not_counts.begin(), not_counts.end(), name) != not_counts.end()) continue;
        int rows = 0;
        auto it = covers.find(name);
        if (it != covers.end()) {
            for (const std::string& b : it->second)
                if (const Written* w = block(f, b)) rows += rows_of(*w);
        } else {
            for (const Written& w : f)
                if (rt::upper(w.name) == rt::upper(name)) rows += rows_of(w);
        }
        if (std::stoi(value) != rows) out += name + ":=" + value + " against " + std::to_string(rows) + " rows; ";
    }
    return out;
}

// The lines that the runtime's compiler refuses, with its message.
inline std::string compile_faults(const Format& f) {
    std::string out;
    for (const Written& b : f)
        for (size_t i = 0; i < b.lines.size(); ++i) {
            if (is_comment(b.lines[i])) continue;
            try {
                rt::compile(expression_of(b.lines[i]));
            } catch (const rt::Error& e) {
                out +=
                    b.name + " " + std::to_string(i + 1) + ": " + e.text() + "\n  " + expression_of(b.lines[i]) + "\n";
            }
        }
    return out;
}

// A company with its format table, the window layer on the test robot
// (which answers the writers' questions), and the format array of one
// writer's run.
class DefaultFormatFixture : public tablestest::TablesFixture {
protected:
    gui::test::Robot robot;
    rt::Ref<FORMAT> formats;

    void SetUp() override {
        tablestest::TablesFixture::SetUp();
        formats::register_classes();
        ui::register_classes();
        GOMAINWINDOW = Value();
        check("FORMAT");
        formats = rt::ref_cast<FORMAT>(open("FORMAT"));
        ASSERT_TRUE(formats && formats->used());
    }
    void TearDown() override {
        if (formats) formats->CLOSE();
        EXPECT_TRUE(robot.all_expectations_met());
        tablestest::TablesFixture::TearDown();
    }

    // Adds the master row of a format of the document type and stationery
    // (0 plain, 1 pre-printed) and leaves the table on it.
    void master(const char* doc_type, int stationery) {
        ASSERT_GT(formats->APPENDRECORD(Value(doc_type), Value("Default"), Value(""), Value(stationery)), 0);
        formats->COMMITANDUNLOCK();
    }

    // Sends the writer to the format table inside a frame that declares the
    // format array, as the dispatcher does, and reads the array it filled.
    Format write(const char* method, std::vector<Value> args = {}) {
        Format out;
        rt::dyn::PrivateFrame frame;
        frame.declare("FMTARRAY"_sym, Value(rt::Array()));
        const Value answer = rt::send(*formats, rt::Symbol(method), args);
        EXPECT_TRUE(answer.is_logical() && answer.logical_value()) << method << " answers TRUE";
        for (const Value& b : rt::dyn::get("FMTARRAY"_sym).array_value()) {
            const rt::Array entry = b.array_value();
            Written& w = out.emplace_back(Written{rt::string_or_empty(entry.get(1)), {}});
            int number = 0;
            for (const Value& l : entry.get(2).array_value()) {
                EXPECT_EQ(l.array_value().get(1).number_value(), ++number) << w.name;
                w.lines.push_back(rt::string_or_empty(l.array_value().get(2)));
            }
        }
        return out;
    }

    // The invoice-kind box's next answer: the kind chosen with OK, or the
    // box closed when `item` is null. Checks the box as it is shown.
    void answer_kind(const char* item, int label_height) {
        robot.on_modal(gui::test::Match::cls("INPUTBOXCOMBO").caption("Invoice Format"),
                       [item, label_height](gui::test::Dialog& d) {
                           EXPECT_EQ(d.control("CTEXT").caption(), "Invoice Type");
                           EXPECT_EQ(d.control("CTEXT").size(), (gui::Size{80, label_height}));
                           EXPECT_EQ(d.control("CONTROL").size(), (gui::Size{200, 22}));
                           EXPECT_FALSE(d.control("PBEXIT").visible());
                           EXPECT_EQ(d.text("CONTROL"), "INVOICE");
                           if (!item) {
                               d.close();
                               return;
                           }
                           d.select("CONTROL", item);
                           d.click("PBOK");
                       });
    }
};

// The commented example of the sales-return section in SiRetHLine,
// SiRetDtl and SiRetFLine, under its first line `note`.
inline std::vector<std::pair<std::string, std::string>> return_example(const std::string& note) {
    return {
        {"SiRetHLine", "\n" + note + R"f(
* iif(CrDrLine,ROut("B:Breakage"+iif(USEEXPIRY,"/E:Expiry","")+"/P:Price Diff./R:Returns/M:Replacement",PageWidth(),_LEFT,_UL),;
  ROut("GOODS REPLACEMENT DETAILS",PageWidth(),_LEFT,_UL))
* ROut("Particulars",28,,_ELITE),;
  RROut("Quantity ",9,,_ELITE),;
  RROut(AllTrim(BTNAME),10,,_ELITE),;
  RROut(" MRP",9,,_ELITE),;
  RROut("Rate",9,,_ELITE),;
  RROut("",15,,_ELITE),;
  RROut("  Recd.Amt",,,_ELITE),;
  RROut("  Repl.Amt",,,_ELITE))f"},
        {"SiRetDtl", R"f(
* iif(FV(DTBL,"CDTYPE") $ "CD",ROut(fCDTYPE+" "+AllTrim(AccountName(FV(DTBL,"CDPOSTAC")))+" "+AllTrim(FV(DTBL,"CDREMARKS")),72,,_ELITE),NIL),;
  iif(FV(DTBL,"CDTYPE") $ "CD",RROut(Tran(Abs(FV(DTBL,"CDAMOUNT")),"9999999.99"),10,_RIGHT,_ELITE),NIL)
* iif(!(FV(DTBL,"CDTYPE") $ "CD"),ROut(fCDTYPE+" "+FV(PRODTBL,"PDname"),20,,_ELITE),NIL),;
  iif(!(FV(DTBL,"CDTYPE") $ "CD"),RROut(mpack,7,,_ELITE),NIL),;
  iif(!(FV(DTBL,"CDTYPE") $ "CD"),RROut(Tran(FV(DTBL,"CDQTY"),"99999.99"),9,_RIGHT,_ELITE),NIL),;
  iif(!(FV(DTBL,"CDTYPE") $ "CD"),RROut(" "+FV(DTBL,"CDBHNO"),10,,_ELITE),NIL),;
  iif(!(FV(DTBL,"CDTYPE") $ "CD"),RROut(mCDMRP,9,_RIGHT,_ELITE),NIL),;
  iif(!(FV(DTBL,"CDTYPE") $ "CD"),RROut(mCDPRICE,9,_RIGHT,_ELITE),NIL),;
  iif(!(FV(DTBL,"CDTYPE") $ "CD"),RROut(mSCHEME,15,,_ELITE),NIL),;
  iif(!(FV(DTBL,"CDTYPE") $ "CDM"),RROut(Tran(Abs(FV(DTBL,"CDAMOUNT")),"9999999.99"),10,_RIGHT,_ELITE),NIL),;
  iif(FV(DTBL,"CDTYPE")=="M",RROut(Space(10)+Tran(Abs(FV(DTBL,"CDAMOUNT")),"9999999.99"),20,_RIGHT,_ELITE),NIL)
* RROut(" "+FV(DTBL,"CDREMARKS"),40,,_ELITE))f"},
        {"SiRetFLine", R"f(
* iif(F6CrDrLine,ROut(iif(totcdamt<0,"Add","Less")+" Cr/Dr Note No."+cCRDRNO,60,,_ELITE_UL),NIL),;
  iif(F5CrDrLine,ROut(CdTxSuffer+" Total",60,,_ELITE_UL),NIL),;
  iif(F6ReplLine,ROut("GOODS REPLACED AGAINST CREDIT NOTE NO."+cREPLNO,60,,_ELITE_UL),NIL),;
  iif(F6ReplLine,RROut(Tran(mRecdAmt,"9999999.99"),10,_RIGHT,_ELITE_UL),NIL),;
  iif(F6ReplLine,RROut(Tran(mReplAmt,"9999999.99"),10,_RIGHT,_ELITE_UL),NIL),;
  iif(F5ReplLine,ROut("DIFF. "+Tran(mRecdAmt-mReplAmt,"9999999.99")+"  NET DIFF. "+Tran(-FV(HDRTBL,"SIothadj"),"9999999.99"),60,,_ELITE_UL),NIL),;
  iif(F5ReplLine,RROut("TOTAL==>",20,_RIGHT,_ELITE_UL),NIL))f"},
    };
}

// The lines that the compiler refuses among the commented examples, read
// without their comment mark (a user takes an example over so).
inline std::string example_faults(const Format& f, std::initializer_list<const char*> blocks) {
    std::string out;
    for (const char* name : blocks) {
        const Written* b = block(f, name);
        if (!b) continue;
        for (const std::string& l : b->lines) {
            // Only lines that are a call: the notes among them are prose.
            const std::string text = rt::alltrim(expression_of(rt::ltrim(l).substr(1)));
            size_t call = 0;
            while (call < text.size() && (std::isalnum(static_cast<unsigned char>(text[call])) || text[call] == '_'))
                ++call;
            if (call == 0 || call >= text.size() || text[call] != '(') continue;
            try {
                rt::compile(text);
            } catch (const rt::Error& e) {
                out += std::string(name) + ": " + e.text() + "\n  " + text + "\n";
            }
        }
    }
    return out;
}

// Compares the written blocks with the expected ones, block by block and
// line by line, in order.
inline void expect_blocks(const Format& got, const std::vector<std::pair<std::string, std::string>>& want,
                          const std::string& variant) {
    std::vector<std::string> want_names;
    for (const auto& w : want) want_names.push_back(w.first);
    EXPECT_EQ(names(got), want_names) << variant;
    for (const auto& [name, pieces] : want) {
        const Written* b = block(got, name);
        if (!b) continue;
        const std::vector<std::string> expected = lines_of(pieces);
        EXPECT_EQ(b->lines.size(), expected.size()) << variant << ": lines of " << name;
        for (size_t i = 0; i < std::min(expected.size(), b->lines.size()); ++i)
            EXPECT_EQ(b->lines[i], expected[i]) << variant << ": " << name << " line " << i + 1;
    }
}

}  // namespace tradeformats_testkit

// Bar-code labels of the program-download TSPL printer, the CX400, ACE and
// InterMac printers and the types laid out as report rows (inkjet sheet,
// receipt printer, dot matrix) through the second edition's format report:
// print runs over a product with two batches (a short product code, a blank
// batch number, inner blanks in the names) with the plain-text output
// compared byte for byte with streams worked out by hand from the default
// label files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/printcodes.h"
#include "formats/print/labelreport_testkit.h"
#include "formats/register.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/files.h"
#include "platform/runtime/settings.h"
#include "tables/testkit.h"
#include "trade/labels/labeldevice.h"
#include "trade/labels/labelstreams_testkit.h"

using rt::Value;

namespace labeltypes_test {

using namespace labelstreams;

class LabelTypes : public labelreport::LabelReportFixture {
protected:
    bool as_print_run() const override { return true; }
    std::string code(const char* name) { return rt::string_or_empty(rt::access(Value(font), rt::Symbol(name))); }
    void write_file(const char* name, const std::string& text) {
        std::ofstream out(std::filesystem::path(dir.file(name)), std::ios::binary);
        out << text;
    }
};

// Three labels at two a line are two passes; a count of 0 writes nothing.
TEST_F(LabelTypes, TcsDownloadsRunsPrintsAndDeletesItsProgramOncePerLineOfLabels) { expect_run("TCS"); }

TEST_F(LabelTypes, UsersTcsFileWithoutBarCodeLineAndNoGapWritesTextAtOnePlace) {
    write_file("MINE.PRN",
               "{|| HeadLines:=1,Footer:=1,Detail:=1}\r\n"
               "oTbr:QOut(\"CLS\")\r\n"
               "{|a,b,c,d,e|x:=12345,y:=7,',\"1\",0,1,1,\"'+AllTrim(c:FIELDGET(\"BHNO\"))}\r\n"
               "oTbr:QOut(\"PRINT 1\")\r\n");
    const std::string out = print("TCS", 2, 0, {{"B1", 1}}, "MINE");
    // A position beyond four digits is written whole.
    EXPECT_EQ(out,
              rows({"CLS", "TEXT 12345,0007,\"1\",0,1,1,\"B1\"", "TEXT 12345,0007,\"1\",0,1,1,\"B1\"", "PRINT 1"}));
}

// Five labels at two a row are three rows: ESC Q3.
TEST_F(LabelTypes, Cx400WritesOneJobPerRecordWithTheRowsToPrint) { expect_run("CXP"); }

TEST_F(LabelTypes, AceJobIsTheSameWhateverTheCount) { expect_run("ACE"); }

TEST_F(LabelTypes, InterMacShiftsEachLabelOfTheRowByTheGap) { expect_run("INM"); }

// Two of B1; then the third of B1 with the blank batch; then the blank
// batch's second label alone, printed at the end of the run.
TEST_F(LabelTypes, DotMatrixPutsLabelsSideBySideAndPrintsTheLastRowAtTheEnd) {
    ASSERT_FALSE(code("COMPRESS").empty());
    expect_run("DMP");
}

TEST_F(LabelTypes, DotMatrixStartPositionLeavesBlankLabelsEvenWithoutRecords) {
    d->NSTARTPOS = 3;  // lowered to the two labels of a line
    const std::string blank(31, ' ');
    EXPECT_EQ(print("DMP", 2, 0, {}), rows({blank, blank, blank, ""}));
    EXPECT_EQ(d->NSTARTPOS, 2);
}

}  // namespace labeltypes_test

namespace labeltypes_test {

// The pages of the item-by-item types: the text lines of a row of labels,
// each label's items of the line after each other, labels after the first
// led by four blanks in the normal font. The condensed items switch
// condensed print on; it is switched off at the end of a row or before a
// blank in the normal font.
struct RowLabel {
    std::string bhno, barcode, mrp;
};

std::string item_rows(const std::string& c, const std::string& o, const std::vector<RowLabel>& row,
                      bool continues_row) {
    auto line = [&](auto text, bool condensed) {
        std::string s;
        for (size_t i = 0; i < row.size(); ++i) s += (i ? (condensed ? o : "") + "    " : "") + text(row[i]);
        return s + (condensed ? o : "");
    };
    const std::string name25 = "PARA  500 TAB" + std::string(12, ' ');
    return (continues_row ? "" : "\r\n") + line([&](const RowLabel& l) { return c + "P7     " + l.bhno; }, true) +
           "\r\n" + line([&](const RowLabel& l) { return l.barcode; }, false) + "\r\n" +
           line([&](const RowLabel&) { return c + name25; }, true) + "\r\n" +
           line([&](const RowLabel& l) { return c + "10'S   Rs." + l.mrp + std::string(7, ' '); }, true) + "\r\n";
}

TEST_F(LabelTypes, InkjetRowsCarryTheBarCodeAsEan13FontText) {
    const std::string c = code("COMPRESS"), o = code("COMP_OFF");
    const RowLabel b1{"B1" + std::string(16, ' '), "!AAAAAA|012348]", "   45.00"};
    const RowLabel blank{std::string(18, ' '), "!AAAAAA|000000]", "   30.00"};
    // B1's three labels fill a row and leave one, printed at once; the blank
    // batch's label waits for the end of the run.
    const std::string out = print("INK", 2, 0, {{" B1 ", 3}, {"", 1}});
    EXPECT_EQ(out, item_rows(c, o, {b1, b1}, false) + item_rows(c, o, {b1}, false) + item_rows(c, o, {blank}, false));
    EXPECT_FALSE(r->FIRSTTIME);
}

TEST_F(LabelTypes, ReceiptPrinterRowsCarryEscPosBarCodesAndWaitForFullRows) {
    const std::string c = code("COMPRESS"), o = code("COMP_OFF");
    auto escpos = [](const std::string& lot) {
        return std::string(
                   "\x1b@\x1dH\x01\x1d"
                   "f") +
               '\0' + "\x1dh2\x1dw\x01\x1dH\x02\x1dkI\x0e{A" + lot + '\0';
    };
    const RowLabel b1{"B1" + std::string(16, ' '), escpos("000000001234"), "   45.00"};
    const RowLabel blank{std::string(18, ' '), escpos("000000000000"), "   30.00"};
    // Three a row: two of B1 and the first of the blank batch, then the
    // second of the blank batch at the end. The first line continues the
    // report's current row.
    const std::string out = print("TML", 3, 0, {{"B1", 2}, {"", 2}});
    EXPECT_EQ(out, item_rows(c, o, {b1, b1, blank}, true) + item_rows(c, o, {blank}, false));
}

}  // namespace labeltypes_test

namespace labeltypes_test {

// Three labels a line, six a page: ten labels of B1 fill the first page
// and take four places of the second (its last row holding one label); the
// blank batch, with no room left, starts the third page.
TEST_F(LabelTypes, InkjetSheetsCarryWhatDoesNotFitToTheNextPage) {
    const std::string c = code("COMPRESS"), o = code("COMP_OFF");
    const RowLabel b1{"B1" + std::string(16, ' '), "!AAAAAA|012348]", "   45.00"};
    const RowLabel blank{std::string(18, ' '), "!AAAAAA|000000]", "   30.00"};
    d->MNOOFLABELSPERPAGE = 6;
    r->PAGELENGTH = 40;  // a sheet of two rows of labels
    const std::string out = print("INK", 3, 0, {{"B1", 10}, {"", 1}});
    const std::string page1 = item_rows(c, o, {b1, b1, b1}, false) + item_rows(c, o, {b1, b1, b1}, false);
    const std::string page2 = item_rows(c, o, {b1, b1, b1}, false) + item_rows(c, o, {b1}, false);
    const std::string page3 = item_rows(c, o, {blank}, false);
    ASSERT_EQ(out.substr(0, page1.size()), page1);
    ASSERT_EQ(out.substr(out.size() - page3.size()), page3);
    const size_t at = out.find(page2, page1.size());
    ASSERT_NE(at, std::string::npos) << out;
    // Only the ten labels asked for, and a page change before each new page.
    const std::string skip = out.substr(page1.size(), at - page1.size());
    EXPECT_FALSE(skip.empty());
    EXPECT_EQ(skip.find_first_not_of("\r\n\f"), std::string::npos) << testing::PrintToString(skip);
    EXPECT_EQ(out, page1 + skip + page2 + skip + page3);
    size_t labels = 0;
    for (size_t p = out.find("|012348]"); p != std::string::npos; p = out.find("|012348]", p + 1)) ++labels;
    EXPECT_EQ(labels, 10u);
}

}  // namespace labeltypes_test

namespace labeltypes_test {

// A user's inkjet file: empty rows at the top of each sheet (one fewer on
// the first, where the printer starts a line down), no bar-code line, and
// an item that continues its label's line with no gap.
TEST_F(LabelTypes, UsersInkjetFileLeavesTopRowsAndGapsOnlyBeforeEachFurtherLabel) {
    write_file("MYINK.TXT",
               "{|| Lines:=3,HeadLines:=0,Footer:=0,Detail:=2,HSpacing:=2,VSpacing:=0,BarCodeLineNo:=0,TopLine:=3}\r\n"
               "{|a,b,c,d,e|mFont0:=NIL,x:=1,y:=1,mAlignment:=1,AllTrim(c:FIELDGET(\"BHNO\"))}\r\n"
               "{|a,b,c,d,e|x:=2,\"|\"}\r\n");
    d->MNOOFLABELSPERPAGE = 2;
    r->PAGELENGTH = 10;
    const std::string out = print("INK", 2, 0, {{"B1", 3}}, "MYINK.TXT");
    const std::string first = "\r\n\r\n\r\nB1|  B1|", last = "\r\n\r\n\r\n\r\nB1|";
    ASSERT_GT(out.size(), first.size() + last.size()) << testing::PrintToString(out);
    EXPECT_EQ(out.substr(0, first.size()), first);
    EXPECT_EQ(out.substr(out.size() - last.size()), last);
    const std::string skip = out.substr(first.size(), out.size() - first.size() - last.size());
    EXPECT_EQ(skip.find_first_not_of("\r\n\f"), std::string::npos) << testing::PrintToString(out);
}

}  // namespace labeltypes_test

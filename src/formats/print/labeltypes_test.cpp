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
#include "formats/register.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/files.h"
#include "platform/runtime/settings.h"
#include "reports/fmtreportqx.h"
#include "tables/testkit.h"
#include "trade/labels/labeldevice.h"

using rt::Value;

namespace labeltypes_test {

class LABELTYPESREPORT : public TBWINFMTREPORTQX {
    RT_CLASS(LABELTYPESREPORT)
};

const rt::Class& LABELTYPESREPORT::static_class() {
    static const rt::Class& c =
        rt::ClassDef<LABELTYPESREPORT>("LABELTYPESREPORT", TBWINFMTREPORTQX::static_class()).creatable().build();
    return c;
}

// The values as their tables hold them: padded to the field.
const std::string kName40 = "PARA  500 TAB" + std::string(27, ' ');
const std::string kCode12 = "P7" + std::string(10, ' ');
const std::string kB1 = "B1" + std::string(8, ' ');
const std::string kBlank10(10, ' ');
const std::string kEsc = "\x1b";

std::string rows(std::initializer_list<std::string> list) {
    std::string out;
    for (const std::string& s : list) out += "\r\n" + s;
    return out;
}

class LabelTypes : public tablestest::CheckedTablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    rt::Ref<TBWINFMTREPORTQX> r;
    rt::Ref<CBARLABELDEVICE> d;
    rt::Ref<DBFSERVER> products, batches;
    rt::Ref<core::FONTCONSTCLASS> font;
    std::string spool;
    int handle = -1;

    void SetUp() override {
        CheckedTablesFixture::SetUp();
        formats::register_classes();
        LABELTYPESREPORT::static_class();
        rt::settings().date_format = "DD/MM/YYYY";

        products = tablestest::make_server("C_PD1MST", Value(2), Value("PD_CD"));
        tablestest::add(*products,
                        {{"PDCODE", Value("P7")}, {"PDNAME", Value("PARA  500 TAB")}, {"GPCD", Value("G1")}});
        auto short_list = tablestest::make_server("C_PDMST", Value(2), Value("PD_CD"));
        tablestest::add(*short_list,
                        {{"PDCD", Value("P7")}, {"PDNAME", Value("PARA  500 TAB")}, {"PACKING", Value("10'S")}});
        short_list->CLOSE();
        tablestest::make_server("SUPPLIER", Value(2), Value("SU_CD"))->CLOSE();
        batches = tablestest::make_server("C_BATCH", Value(2), Value("BH_PB"));
        tablestest::add(*batches, {{"PDCD", Value("P7")},
                                   {"BHNO", Value("B1")},
                                   {"EXPIRY", tablestest::date(2027, 3, 31)},
                                   {"MRP", Value(45)},
                                   {"LOTNO", Value(1234)}});
        tablestest::add(*batches,
                        {{"PDCD", Value("P7")}, {"BHNO", Value("")}, {"MRP", Value(30)}, {"LOTNO", Value(0)}});

        spool = dir.file("LABELS.PRN");
        r = rt::ref_cast<TBWINFMTREPORTQX>(rt::create("LABELTYPESREPORT"_sym));
        r->PRINTOPT = 3;  // text file
        r->DOSBASED = false;
        r->FONTFACE = Value("Courier New");
        r->FONTSIZE = 10;
        r->PAGEWIDTH = 132;
        r->PAGELENGTH = 10000;
        r->PGMARGIN = 2;
        r->LEFTMARGIN = 0;
        r->PRINTCOMP = r->PRINTDATE = r->PRINTPAGE = false;
        r->FIRSTPAGE = r->LPRINTCOMP = r->LPRINTLINE = true;
        r->LINECOUNT = 0;
        r->PAGECOUNT = 1;
        r->STARTPAGE = 1;
        r->ENDPAGE = 99999;
        r->LSETPRINTON = true;
        r->HEADLINE = rt::Array{};
        r->FOOTLINE = rt::Array{};
        r->REPORTFOOTER = rt::Array{};
        font = rt::ref_cast<core::FONTCONSTCLASS>(rt::create("FONTCONSTCLASS"_sym));
        font->set_fonts("S", "D", true, true);
        r->FONT = Value(font);
        handle = rt::file_create(spool);
        ASSERT_GE(handle, 0);
        r->PTRHANDLE = Value(handle);

        d = rt::ref_cast<CBARLABELDEVICE>(rt::create("CBARLABELDEVICE"_sym));
        d->INIT({Value(r)});
        r->OBLD = Value(d);
        d->MCOMPNAME = "SHREE GANESH MEDICALS ";
        // As the report's print run has them.
        rt::dyn::set_public("USEDOSLENGTH"_sym, Value(true));
        r->FIRSTTIME = true;
    }
    void TearDown() override {
        if (handle >= 0) rt::file_close(handle);
        rt::dyn::release_public("USEDOSLENGTH"_sym);
        products->CLOSE();
        batches->CLOSE();
        for (const rt::Error& e : errors) ADD_FAILURE() << e.description << " " << e.filename << " " << e.operation;
        CheckedTablesFixture::TearDown();
    }
    std::string code(const char* name) { return rt::string_or_empty(rt::access(Value(font), rt::Symbol(name))); }
    std::string print(const char* type, int per_line, int gap, std::initializer_list<std::pair<const char*, int>> list,
                      const char* file = nullptr) {
        d->MPRINTERNAME = type;
        d->LBLFILENAME = file ? file : type;
        d->MNOOFLABELS = per_line;
        d->MGAP = gap;
        EXPECT_TRUE(d->CREATEFMTARR());
        EXPECT_TRUE(d->SETPRINTINGDEVICE());
        EXPECT_TRUE(d->SETREPORTPARAM());
        // Records as the label windows make them: the product code as the
        // table holds it, the batch number as entered.
        rt::Array records;
        for (auto [batch, count] : list)
            records.add(Value(rt::Array{Value("P7          "), Value(batch), Value("S1"), tablestest::date(2026, 12, 1),
                                        Value(count)}));
        EXPECT_TRUE(d->ADDLABEL(Value(products), Value(batches), Value(records)));
        rt::file_close(handle);
        handle = -1;
        std::ifstream in(std::filesystem::path(spool), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void write_file(const char* name, const std::string& text) {
        std::ofstream out(std::filesystem::path(dir.file(name)), std::ios::binary);
        out << text;
    }
};

// One pass of the program-download printer: two labels 400 dots apart.
std::string tcs_pass(const std::string& lot) {
    std::string out =
        rows({"SIZE 80.1 mm, 23 mm", "GAP 3 mm, 0 mm", "SPEED 4", "DENSITY 7", "DIRECTION 0,0", "REFERENCE 0,0",
              "OFFSET 0 mm", "SHIFT 0", "SET PEEL OFF", "SET CUTTER OFF", "DOWNLOAD \"FORM_0.BAS\"", "CODEPAGE 850"});
    out += rows({"TEXT 0575,0171,\"ROMAN.TTF\",180,1,9,\"SHREE GANESH MEDICALS\"",
                 "TEXT 0175,0171,\"ROMAN.TTF\",180,1,9,\"SHREE GANESH MEDICALS\"",
                 "BARCODE 0575,0135,\"EAN13\",43,1,180,2,4,\"" + lot + "\"",
                 "BARCODE 0175,0135,\"EAN13\",43,1,180,2,4,\"" + lot + "\""});
    return out + rows({"EOP", "SIZE 80.1 mm, 23 mm", "GAP 3 mm, 0 mm", "SET TEAR ON", "CLS", "RUN \"FORM_0.BAS\"",
                       "PRINT 1,1", "KILL \"FORM_0.BAS\""});
}

TEST_F(LabelTypes, TcsDownloadsRunsPrintsAndDeletesItsProgramOncePerLineOfLabels) {
    // Three labels at two a line are two passes; a count of 0 writes nothing.
    const std::string out = print("TCS", 2, 400, {{" B1 ", 3}, {"", 1}, {"B1", 0}});
    EXPECT_EQ(out, tcs_pass("000000001234") + tcs_pass("000000001234") + tcs_pass("000000000000"));
}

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

// The nine items of one CX400 label, the label's horizontal positions moved
// on by `o` dots.
std::string cxp_label(int o, const std::string& lot, const std::string& bhno, const std::string& mrp,
                      const std::string& expiry) {
    auto h = [&](int x) {
        std::string s = std::to_string(x + o);
        return kEsc + "H" + std::string(4 - s.size(), '0') + s;
    };
    const std::string p = kEsc + "%0", l = kEsc + "%1", xu = kEsc + "XU";
    return rows({p + h(280) + kEsc + "V0024" + kEsc + "B303060" + lot,
                 p + h(280) + kEsc + "V0006" + kEsc + "L0202" + xu + kCode12,
                 p + h(216) + kEsc + "V0006" + kEsc + "L0202" + xu + bhno,
                 p + h(116) + kEsc + "V0006" + kEsc + "L0202" + xu + "Rs." + mrp,
                 p + h(280) + kEsc + "V0084" + kEsc + "L0302" + xu + kName40,
                 p + h(280) + kEsc + "V0102" + kEsc + "L0202" + xu + "SHREE GANESH MEDICALS",
                 p + h(192) + kEsc + "V0102" + kEsc + "L0202" + xu + "01/12/2026",
                 l + h(24) + kEsc + "V0016" + kEsc + "L0202" + xu + expiry,
                 l + h(44) + kEsc + "V0032" + kEsc + "L0202" + xu + "S1"});
}

TEST_F(LabelTypes, Cx400WritesOneJobPerRecordWithTheRowsToPrint) {
    // Five labels at two a row are three rows: ESC Q3.
    const std::string out = print("CXP", 2, 300, {{" B1 ", 5}, {"", 1}});
    const std::string head = rows({kEsc + "A", kEsc + "A1H0288V0120"});
    EXPECT_EQ(out, head + cxp_label(0, "000000001234", kB1, "   45.00", "31/03/2027") +
                       cxp_label(300, "000000001234", kB1, "   45.00", "31/03/2027") + rows({kEsc + "Q3", kEsc + "Z"}) +
                       head + cxp_label(0, "000000000000", kBlank10, "   30.00", "  /  /    ") +
                       cxp_label(300, "000000000000", kBlank10, "   30.00", "  /  /    ") +
                       rows({kEsc + "Q1", kEsc + "Z"}));
}

TEST_F(LabelTypes, AceJobIsTheSameWhateverTheCount) {
    const std::string job =
        rows({"\x11"
              "13,3",
              "\x17"
              "62",
              "\x05"
              "0",
              "\x08"
              "3",
              "\x10"
              "1",
              "\x13"
              "2",
              "\x03"
              "8",
              "\x12"
              "6",
              "\x0f"
              "0",
              "\x04"
              "0",
              "~R200", "\x0c", "Dy2-me-dd", "Th:m:s"}) +
        rows({"AA,0148,0003,001,1,0,0," + kName40, "AA,0148,0023,001,1,0,0," + kB1,
              "AA,0352,0023,001,1,0,0,Rs.   45.00", "BQ,0148,0045,002,5,40,0,0,000000001234",
              "AA,0305,0089,001,1,0,0,03/27", "AC,0148,0104,001,1,0,0,G1     ", "AB,0148,0104,001,1,0,0,S1", "E"});
    EXPECT_EQ(print("ACE", 1, 0, {{"B1", 10}, {"B1", 1}}), job + job);
}

TEST_F(LabelTypes, InterMacShiftsEachLabelOfTheRowByTheGap) {
    std::string want = rows({"I8,1,001", "q264", "S3", "ON", "JF", "WN", "D10", "ZB", "Q120,25", "N"});
    for (int o : {0, 100, 200}) {
        auto x = [&](int v) { return std::to_string(v + o); };
        want += rows({"B" + x(6) + ",27,0,1,2,4,32,N,\"000000001234\"", "A" + x(6) + ",64,0,1,1,1,N,\"000000001234\"",
                      "A" + x(54) + ",9,0,2,1,1,N,\"SHREE GANESH MEDICALS \"",
                      "A" + x(5) + ",80,0,1,1,1,N,\"Rs.   45.00\"", "A" + x(3) + ",97,0,1,1,1,N,\"" + kName40 + "\""});
    }
    want += rows({"P1"});
    EXPECT_EQ(print("INM", 3, 100, {{"B1", 7}}), want);
}

TEST_F(LabelTypes, DotMatrixPutsLabelsSideBySideAndPrintsTheLastRowAtTheEnd) {
    const std::string c = code("COMPRESS"), o = code("COMP_OFF");
    ASSERT_FALSE(c.empty());
    auto label = [&](const std::string& bhno, const std::string& mrp) {
        return std::vector<std::string>{c + kCode12 + " " + bhno + std::string(7, ' ') + o,
                                        c + kName40.substr(0, 30) + o,
                                        c + "10'S    Rs." + mrp + std::string(11, ' ') + o};
    };
    const auto b1 = label(kB1, "   45.00"), blank = label(kBlank10, "   30.00");
    // Two of B1; then the third of B1 with the blank batch; then the blank
    // batch's second label alone, printed at the end of the run. Each row
    // of labels is followed by one empty row.
    std::string want;
    for (const auto& [left, right] : {std::pair{b1, b1}, std::pair{b1, blank}}) {
        for (size_t k = 0; k < 3; ++k) want += "\r\n" + left[k] + " " + right[k] + " ";
        want += "\r\n";
    }
    for (size_t k = 0; k < 3; ++k) want += "\r\n" + blank[k] + " ";
    want += "\r\n";
    EXPECT_EQ(print("DMP", 2, 0, {{" B1 ", 3}, {"", 2}}), want);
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

// Bar-code labels of the TSC and TVSE printers through the second edition's
// format report: the label device switched onto the report, one print run
// over a product with two batches (a short product code, a blank batch
// number, inner blanks in the names) and the plain-text output compared
// byte for byte with the TSPL streams worked out from the default label
// files; then the report's fonts and output mode given back.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/printcodes.h"
#include "platform/runtime/date.h"
#include "platform/runtime/files.h"
#include "platform/runtime/settings.h"
#include "reports/fmtreportqx.h"
#include "reports/register.h"
#include "tables/testkit.h"
#include "trade/labels/labeldevice.h"
#include "trade/register.h"
#include "util/register.h"

using rt::Value;

namespace labeltspl_test {

// Adds no members of its own. It gives the runtime a creatable class under the format report, so
// that SetUp can make the report by name with rt::create.
class LABELTESTREPORT : public TBWINFMTREPORTQX {
    RT_CLASS(LABELTESTREPORT)
};

// The function-local static builds the class on the first call and returns the same object later,
// so the call in SetUp may run before each test of the fixture without building it again.
const rt::Class& LABELTESTREPORT::static_class() {
    static const rt::Class& c =
        rt::ClassDef<LABELTESTREPORT>("LABELTESTREPORT", TBWINFMTREPORTQX::static_class()).creatable().build();
    return c;
}

// Holds one report, one label device and two open tables per test. The report writes into a spool
// file through handle, and a test closes that handle before it compares the file's bytes.
class LabelTspl : public tablestest::CheckedTablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    rt::Ref<TBWINFMTREPORTQX> r;
    rt::Ref<CBARLABELDEVICE> d;
    rt::Ref<DBFSERVER> products, batches;
    std::string spool;
    // Stays at -1 while no spool file is open. A test that closes the file sets it back to -1, so
    // that TearDown does not close the same handle twice.
    int handle = -1;

    // The order matters: the base fixture comes first, then the class registrations that
    // rt::create needs, then the tables, and last the report and the device that work on them.
    void SetUp() override {
        CheckedTablesFixture::SetUp();
        util::register_functions();
        trade::register_classes();
        reports::register_classes();
        LABELTESTREPORT::static_class();
        rt::settings().date_format = "DD/MM/YYYY";

        products = tablestest::make_server("C_PD1MST", Value(2), Value("PD_CD"));
        // The two blanks inside the name are deliberate. The expected streams hold "PARA  500 TAB"
        // with both, so a step that squeezed blanks would fail the comparison.
        tablestest::add(*products, {{"PDCODE", Value("P7")}, {"PDNAME", Value("PARA  500 TAB")}, {"LTRT", Value(5)}});
        // This table and SUPPLIER are filled and closed again. Just products and batches stay
        // open, because those two are handed to ADDLABEL.
        auto short_list = tablestest::make_server("C_PDMST", Value(2), Value("PD_CD"));
        tablestest::add(*short_list, {{"PDCD", Value("P7")}, {"PDNAME", Value("PARA  500 TAB")}});
        short_list->CLOSE();
        auto suppliers = tablestest::make_server("SUPPLIER", Value(2), Value("SU_CD"));
        // The blank in front and the two inside test the trimming: the TSC labels show "ANAND
        // AGENCIES", without the outer blank but with both inner ones.
        tablestest::add(*suppliers, {{"SUCODE", Value("S1")}, {"SUNAME", Value(" ANAND  AGENCIES")}});
        // A second supplier makes a wrong lookup visible, since the records name S1 and the text
        // OTHER must not turn up on a label.
        tablestest::add(*suppliers, {{"SUCODE", Value("S2")}, {"SUNAME", Value("OTHER")}});
        suppliers->CLOSE();
        batches = tablestest::make_server("C_BATCH", Value(2), Value("BH_PB"));
        // Lot 1234 is printed as the twelve digits 000000001234 and the price 45 as 45.00. The
        // expiry of 31 March 2027 becomes 03/2027 on the TSC labels and 03/27 on the TVSE ones.
        tablestest::add(*batches, {{"PDCD", Value("P7")},
                                   {"BHNO", Value("B1")},
                                   {"EXPIRY", tablestest::date(2027, 3, 31)},
                                   {"MRP", Value(45)},
                                   {"LOTNO", Value(1234)}});
        // The batch without a number has no expiry either, and its lot is 0. It shows how empty
        // fields print: the lot as twelve zeros, the date as its separator between blanks.
        tablestest::add(*batches,
                        {{"PDCD", Value("P7")}, {"BHNO", Value("")}, {"MRP", Value(30)}, {"LOTNO", Value(0)}});

        spool = dir.file("LABELS.PRN");
        r = rt::ref_cast<TBWINFMTREPORTQX>(rt::create("LABELTESTREPORT"_sym));
        r->PRINTOPT = 3;  // text file
        r->DOSBASED = false;
        r->FONTFACE = Value("Courier New");
        r->FONTSIZE = 10;
        r->PAGEWIDTH = 132;
        // The page is far longer than the longest run here, which stays near a hundred rows, so
        // that no page change is due within the compared output.
        r->PAGELENGTH = 10000;
        // Starts at 2, not 0, so that the check for 0 after SETREPORTPARAM shows a real change.
        // LPRINTCOMP and LPRINTLINE start as true for the same purpose.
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
        auto font = rt::ref_cast<core::FONTCONSTCLASS>(rt::create("FONTCONSTCLASS"_sym));
        font->set_fonts("S", "D", true, true);
        r->FONT = Value(font);
        handle = rt::file_create(spool);
        // If the file can't be made, this leaves SetUp at once. Google Test then skips the test
        // body but still runs TearDown, where the negative handle is not closed.
        ASSERT_GE(handle, 0);
        r->PTRHANDLE = Value(handle);

        d = rt::ref_cast<CBARLABELDEVICE>(rt::create("CBARLABELDEVICE"_sym));
        // The link goes both ways: INIT hands the report to the device, and OBLD hands the device
        // to the report.
        d->INIT({Value(r)});
        r->OBLD = Value(d);
        // The blank at the end is part of the test. The TSC and TVSE streams both expect the name
        // without it.
        d->MCOMPNAME = "SHREE GANESH MEDICALS ";
    }
    void TearDown() override {
        if (handle >= 0) rt::file_close(handle);
        products->CLOSE();
        batches->CLOSE();
        // Runtime errors collected during the test become failures here, so a run whose output
        // matches still fails if a table or file operation reported one.
        for (const rt::Error& e : errors) ADD_FAILURE() << e.description << " " << e.filename << " " << e.operation;
        CheckedTablesFixture::TearDown();
    }
    // Runs the device in its working order: read the label file, set the font and mode, set the
    // report's parameters, then add the labels. The type serves both as printer name and as label
    // file name. The spool is closed at the end, so a test can call this once.
    std::string print(const char* type, int per_line, int gap, const rt::Array& records) {
        d->MPRINTERNAME = type;
        d->LBLFILENAME = type;
        d->MNOOFLABELS = per_line;
        d->MGAP = gap;
        EXPECT_TRUE(d->CREATEFMTARR());
        EXPECT_TRUE(d->SETPRINTINGDEVICE());
        EXPECT_TRUE(d->SETREPORTPARAM());
        EXPECT_TRUE(d->ADDLABEL(Value(products), Value(batches), Value(records)));
        // The file must be closed before it is read back, so that the comparison sees the complete
        // output.
        rt::file_close(handle);
        handle = -1;
        std::ifstream in(std::filesystem::path(spool), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Records as the label windows make them: the product code as the
    // table holds it, the batch number as entered.
    static rt::Array records(std::initializer_list<std::pair<const char*, int>> batches_and_counts) {
        // A record holds, in this order, the product code padded to twelve characters, the batch
        // number, the supplier code, a date and the count of labels. Counts of 0 or below are
        // passed on unchanged.
        rt::Array a;
        for (auto [batch, count] : batches_and_counts)
            a.add(Value(rt::Array{Value("P7          "), Value(batch), Value("S1"), tablestest::date(2026, 12, 1),
                                  Value(count)}));
        return a;
    }
    // The rows as the plain-text report writes them: each after CR LF.
    static std::string rows(std::initializer_list<std::string> list) {
        std::string out;
        // The line break stands in front, so a stream starts with CR LF and has none after its
        // last row. Expected blocks can therefore be joined with a plain +.
        for (const std::string& s : list) out += "\r\n" + s;
        return out;
    }
};

std::string read_spool(const std::string& file) {
    // Binary mode keeps the CR LF pairs as they were written, which a byte-for-byte comparison
    // needs.
    std::ifstream in(std::filesystem::path(file), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The rows of one TSC pass with two labels side by side, 100 dots apart.
std::string tsc_pass(const std::string& lot, const std::string& bhno, const std::string& expiry,
                     const std::string& mrp) {
    // These rows belong to a pass, not to the whole run: two passes of the same batch repeat them.
    const std::string head[] = {"<xpml><page quantity='0' pitch='15.0 mm'></xpml>SIZE 34.10 mm,15 mm",
                                "DIRECTION 0,0",
                                "REFERENCE 0,0",
                                "OFFSET 0 mm",
                                "SET PEEL OFF",
                                "SET CUTTER OFF",
                                "<xpml></page></xpml><xpml><page quantity='1' pitch='15.0 mm'></xpml>SET TEAR ON",
                                "CLS"};
    std::string out;
    for (const std::string& h : head) out += "\r\n" + h;
    // A detail line is written for both labels before the next line follows. The second X is the
    // first less 100, kept at four digits, as in 0249 and 0149 or 0107 and 0007.
    auto two = [&](const std::string& a, const std::string& b) { out += "\r\n" + a + "\r\n" + b; };
    two("BARCODE 0249,0103,\"128M\",38,0,180,2,4,\"" + lot + "\"",
        "BARCODE 0149,0103,\"128M\",38,0,180,2,4,\"" + lot + "\"");
    // This statement has no position to shift, yet it is written once per label like the lines
    // around it.
    two("CODEPAGE 850", "CODEPAGE 850");
    two("TEXT 0216,0117,\"ROMAN.TTF\",180,1,5,\"SHREE GANESH MEDICALS\"",
        "TEXT 0116,0117,\"ROMAN.TTF\",180,1,5,\"SHREE GANESH MEDICALS\"");
    two("TEXT 0249,0063,\"ROMAN.TTF\",180,1,5,\"" + lot + "\"", "TEXT 0149,0063,\"ROMAN.TTF\",180,1,5,\"" + lot + "\"");
    two("TEXT 0145,0063,\"0\",180,11,5,\"" + bhno + "\"", "TEXT 0045,0063,\"0\",180,11,5,\"" + bhno + "\"");
    two("TEXT 0248,0045,\"ROMAN.TTF\",180,1,5,\"EXP " + expiry + "\"",
        "TEXT 0148,0045,\"ROMAN.TTF\",180,1,5,\"EXP " + expiry + "\"");
    two("TEXT 0146,0045,\"ROMAN.TTF\",180,1,5,\" \"", "TEXT 0046,0045,\"ROMAN.TTF\",180,1,5,\" \"");
    two("TEXT 0250,0028,\"0\",180,4,5,\"ANAND  AGENCIES\"", "TEXT 0150,0028,\"0\",180,4,5,\"ANAND  AGENCIES\"");
    two("TEXT 0107,0045,\"ROMAN.TTF\",180,1,6,\"" + mrp + "\"", "TEXT 0007,0045,\"ROMAN.TTF\",180,1,6,\"" + mrp + "\"");
    two("TEXT 0135,0044,\"ROMAN.TTF\",180,1,5,\"Rs.\"", "TEXT 0035,0044,\"ROMAN.TTF\",180,1,5,\"Rs.\"");
    out += "\r\nPRINT 1,1\r\n<xpml></page></xpml><xpml><end/></xpml>";
    return out;
}

// The number entered as " B1 " finds batch B1 despite its outer blanks, and an empty entry finds
// the batch with the blank number.
TEST_F(LabelTspl, TscPrintsEachBatchAsPassesOfTwoLabels) {
    // Three labels of B1 (two passes, the last repeating the label), one of
    // the blank batch (one pass), none for a count of 0 or below.
    const std::string out = print("TSC", 2, 100, records({{" B1 ", 3}, {"", 1}, {"B1", 0}, {"B1", -2}}));
    // The batch number prints at its field width of ten, so B1 is followed by eight blanks and the
    // blank number is ten blanks. An empty expiry keeps the seven characters of MM/YYYY.
    const std::string b1 = tsc_pass("000000001234", "B1        ", "03/2027", "45.00");
    const std::string blank = tsc_pass("000000000000", "          ", "  /    ", "30.00");
    EXPECT_EQ(out, b1 + b1 + blank);
}

// Two labels fill one row, so the head and PRINT appear once. With a gap of 300 the second label's
// X goes from 707 to 407, padded with a blank instead of a zero.
TEST_F(LabelTspl, TvsePrintsTheBarCodeWithItsTextLineLabelByLabel) {
    const std::string out = print("TVS", 2, 300, records({{"B1", 2}}));
    std::string want =
        rows({"SIZE 90.2 mm, 19.1 mm", "GAP 3 mm, 0 mm", "SPEED 4", "DENSITY 7", "DIRECTION 0,0", "REFERENCE 0,0",
              "OFFSET 0 mm", "SHIFT 0", "SET PEEL OFF", "SET CUTTER OFF", "SET TEAR ON", "CLS", "CODEPAGE 850"});
    // Text lines alternate between the two labels, but the bar code is followed by its own text
    // line before the next label's bar code. That text stands 46 to the right: 669 and 715, then
    // 369 and 415.
    want += rows(
        {"TEXT  707, 138,\"0\",180,7,5,\"SHREE GANESH MEDICALS\"",
         "TEXT  407, 138,\"0\",180,7,5,\"SHREE GANESH MEDICALS\"", "TEXT  707, 125,\"0\",180,8,4,\"PARA  500 TAB\"",
         "TEXT  407, 125,\"0\",180,8,4,\"PARA  500 TAB\"", "TEXT  707, 113,\"ROMAN.TTF\",180,1,5,\"MRP: \"",
         "TEXT  407, 113,\"ROMAN.TTF\",180,1,5,\"MRP: \"", "TEXT  669, 113,\"ROMAN.TTF\",180,1,5,\"45.00\"",
         "TEXT  369, 113,\"ROMAN.TTF\",180,1,5,\"45.00\"", "TEXT  606, 113,\"0\",180,5,5,\"EXP: \"",
         "TEXT  306, 113,\"0\",180,5,5,\"EXP: \"", "TEXT  568, 113,\"ROMAN.TTF\",180,1,5,\"03/27\"",
         "TEXT  268, 113,\"ROMAN.TTF\",180,1,5,\"03/27\"", "BARCODE  669,  88,\"128M\",38,0,180,1,2,\"000000001234\"",
         "TEXT  715,  42,\"3\",180,1,1,\"000000001234\"", "BARCODE  369,  88,\"128M\",38,0,180,1,2,\"000000001234\"",
         "TEXT  415,  42,\"3\",180,1,1,\"000000001234\"", "PRINT 1,1"});
    EXPECT_EQ(out, want);
}

// A label file of the user's: the passes of a count that does not fill its
// last row, labels of one row on the same X when the gap is 0, no bar-code
// and no plain-statement line when both numbers are 0.
TEST_F(LabelTspl, UsersTscFileGivesOneRowPerLabelAndPass) {
    {
        // The inner block ends the stream's life, so the file is written out and closed before
        // CREATEFMTARR reads it.
        std::ofstream out(std::filesystem::path(dir.file("MINE.PRN")), std::ios::binary);
        // The second detail line sets no y and takes over the 20 of the line before, hence TEXT
        // 0005,0020. The parameter e brings the supplier code S1, and the closing quote is added
        // on output.
        out << "{|| HeadLines:=1,Footer:=1,Detail:=2,BarCodeLineNo:=0,CodePageNo:=0}\r\n"
               "oTbr:QOut(\"CLS\")\r\n"
               "{|a,b,c,d,e,f|x:=10,y:=20,',\"1\",0,1,1,\"'+AllTrim(b:FIELDGET(\"PDNAME\"))}\r\n"
               "{|a,b,c,d,e,f|x:=5,',\"1\",0,1,1,\"'+e}\r\n"
               "oTbr:QOut(\"PRINT 1\")\r\n";
    }
    d->MPRINTERNAME = "TSC";
    d->LBLFILENAME = "MINE";
    d->MNOOFLABELS = 3;
    d->MGAP = 0;
    ASSERT_TRUE(d->CREATEFMTARR());
    // The dimension line counts too: itself, one head line, two detail lines and one footer make
    // five.
    ASSERT_EQ(d->FMTARR.size(), 5u);
    d->SETPRINTINGDEVICE();
    d->SETREPORTPARAM();
    // Seven labels at three a row need three passes. The last is filled up as well, so nine labels
    // are written for a count of 7.
    ASSERT_TRUE(d->ADDLABEL(Value(products), Value(batches), Value(records({{"B1", 7}}))));
    rt::file_close(handle);
    handle = -1;
    std::string pass = "\r\nCLS";
    for (int k = 0; k < 3; ++k) pass += "\r\nTEXT 0010,0020,\"1\",0,1,1,\"PARA  500 TAB\"";
    for (int k = 0; k < 3; ++k) pass += "\r\nTEXT 0005,0020,\"1\",0,1,1,\"S1\"";
    pass += "\r\nPRINT 1";
    EXPECT_EQ(read_spool(spool), pass + pass + pass);
}

// A dimension line that promises more lines than the file has is reported,
// and nothing is printed from beyond the file.
TEST_F(LabelTspl, ShortLabelFileIsReportedNotRead) {
    {
        std::ofstream out(std::filesystem::path(dir.file("SHORT.PRN")), std::ios::binary);
        // The first line promises six more lines, one head, four detail and one footer, but just
        // one follows.
        out << "{|| HeadLines:=1,Footer:=1,Detail:=4}\r\noTbr:QOut(\"CLS\")\r\n";
    }
    d->MPRINTERNAME = "TVS";
    d->LBLFILENAME = "SHORT";
    // The calls still return true for this file. The message and the empty spool are what tell of
    // the problem; even the head line that does exist is not printed.
    ASSERT_TRUE(d->CREATEFMTARR());
    d->SETPRINTINGDEVICE();
    d->SETREPORTPARAM();
    ASSERT_TRUE(d->ADDLABEL(Value(products), Value(batches), Value(records({{"B1", 1}}))));
    rt::file_close(handle);
    handle = -1;
    EXPECT_EQ(read_spool(spool), "");
    // One message for the run, not one per absent line.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_NE(ui.shown[0].text.find("has fewer lines than its first line gives"), std::string::npos);
}

// Nothing is printed here, so the spool handle stays open until TearDown. The device's values
// differ from the report's in face, size and mode, which makes both the switch and the return
// visible.
TEST_F(LabelTspl, PrintingDeviceIsGivenBackAfterTheRun) {
    d->TXTFONTFACE = Value("Arial");
    d->TXTFONTSIZE = 9;
    d->DOSBASED = true;
    ASSERT_TRUE(d->SETPRINTINGDEVICE());
    EXPECT_EQ(rt::string_or_empty(r->FONTFACE), "Arial");
    EXPECT_EQ(r->FONTSIZE, 9);
    EXPECT_TRUE(r->DOSBASED);
    ASSERT_TRUE(d->SETREPORTPARAM());
    EXPECT_FALSE(r->LPRINTCOMP);
    EXPECT_FALSE(r->LPRINTLINE);
    EXPECT_EQ(r->PGMARGIN, 0);
    ASSERT_TRUE(d->RESETPRINTINGDEVICE());
    EXPECT_EQ(rt::string_or_empty(r->FONTFACE), "Courier New");
    EXPECT_EQ(r->FONTSIZE, 10);
    EXPECT_FALSE(r->DOSBASED);
}

}  // namespace labeltspl_test

// Bar-code labels of the ZPL, EPL2 and DPL printers through the second
// edition's format report: one print run over a product with two batches (a
// short product code, a blank batch number, inner blanks in the names) and
// the plain-text output compared byte for byte with the command streams
// worked out from the default label files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/printcodes.h"
#include "platform/runtime/files.h"
#include "platform/runtime/settings.h"
#include "reports/fmtreportqx.h"
#include "reports/register.h"
#include "tables/testkit.h"
#include "trade/labels/labeldevice.h"
#include "trade/register.h"
#include "util/register.h"

using rt::Value;

namespace labelzpl_test {

// An empty subclass under a runtime name of its own, there so that SetUp can create the format
// report by that name.
class LABELZPLREPORT : public TBWINFMTREPORTQX {
    RT_CLASS(LABELZPLREPORT)
};

// The class is built once, on the first call. SetUp must make that call before rt::create looks
// the name up.
const rt::Class& LABELZPLREPORT::static_class() {
    static const rt::Class& c =
        rt::ClassDef<LABELZPLREPORT>("LABELZPLREPORT", TBWINFMTREPORTQX::static_class()).creatable().build();
    return c;
}

// The names as their tables hold them: padded to the field.
const std::string kName40 = "PARA  500 TAB" + std::string(27, ' ');
// Two characters and ten blanks give the field width of twelve, the same text the records carry as
// product code. Streams that print the code untrimmed are compared with this.
const std::string kCode12 = "P7" + std::string(10, ' ');
const std::string kB1 = "B1" + std::string(8, ' ');
const std::string kBlank10(10, ' ');
// Kept as a separate string and joined with +. Written into one literal, the hex escape would also
// swallow following characters that are hex digits, such as the c of "c0000" or the f of "f300".
const std::string kStx = "\x02";

// Puts CR LF before a row, not after it. An empty last entry therefore stands for a stream that
// ends in a line break.
std::string rows(std::initializer_list<std::string> list) {
    std::string out;
    for (const std::string& s : list) out += "\r\n" + s;
    return out;
}
// Pads with zeros to four digits: 5 gives "0005" and 184 gives "0184". The value must not need
// more than four characters, since 4 - s.size() is unsigned and would wrap to a huge length.
std::string n4(int v) {
    std::string s = std::to_string(v);
    return std::string(4 - s.size(), '0') + s;
}

// Prepares a report, a device and two open tables for each test and catches the printed commands
// in a spool file. The tests differ in printer type, label file, labels per line and gap.
class LabelZpl : public tablestest::CheckedTablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    rt::Ref<TBWINFMTREPORTQX> r;
    rt::Ref<CBARLABELDEVICE> d;
    rt::Ref<DBFSERVER> products, batches;
    std::string spool;
    // At -1 there is nothing to close. The value is set when SetUp opens the spool and reset once
    // a test has closed it to read the output.
    int handle = -1;

    void SetUp() override {
        CheckedTablesFixture::SetUp();
        util::register_functions();
        trade::register_classes();
        reports::register_classes();
        LABELZPLREPORT::static_class();
        // The expected dates depend on this format: 31/03/2027 for batch B1, and for the batch
        // without an expiry the two separators between blanks.
        rt::settings().date_format = "DD/MM/YYYY";

        products = tablestest::make_server("C_PD1MST", Value(2), Value("PD_CD"));
        tablestest::add(*products, {{"PDCODE", Value("P7")}, {"PDNAME", Value("PARA  500 TAB")}});
        auto short_list = tablestest::make_server("C_PDMST", Value(2), Value("PD_CD"));
        tablestest::add(*short_list, {{"PDCD", Value("P7")}, {"PDNAME", Value("PARA  500 TAB")}});
        short_list->CLOSE();
        // The supplier table exists but stays empty. The streams of this file show at most the
        // supplier code, which comes from the record itself.
        tablestest::make_server("SUPPLIER", Value(2), Value("SU_CD"))->CLOSE();
        batches = tablestest::make_server("C_BATCH", Value(2), Value("BH_PB"));
        // The price 45 is compared in two forms: as "   45.00", eight characters wide, for ZEB,
        // DMX and ARG, and as "45.00" for AGX.
        tablestest::add(*batches, {{"PDCD", Value("P7")},
                                   {"BHNO", Value("B1")},
                                   {"EXPIRY", tablestest::date(2027, 3, 31)},
                                   {"MRP", Value(45)},
                                   {"LOTNO", Value(1234)}});
        // No expiry is given and the lot is 0, so this batch shows the empty forms: twelve zeros
        // in the bar code and a date without digits.
        tablestest::add(*batches,
                        {{"PDCD", Value("P7")}, {"BHNO", Value("")}, {"MRP", Value(30)}, {"LOTNO", Value(0)}});

        spool = dir.file("LABELS.PRN");
        r = rt::ref_cast<TBWINFMTREPORTQX>(rt::create("LABELZPLREPORT"_sym));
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
        auto font = rt::ref_cast<core::FONTCONSTCLASS>(rt::create("FONTCONSTCLASS"_sym));
        font->set_fonts("S", "D", true, true);
        r->FONT = Value(font);
        handle = rt::file_create(spool);
        // A failed create ends SetUp here. The test body is then skipped, while TearDown still
        // runs and finds a negative handle it leaves alone.
        ASSERT_GE(handle, 0);
        r->PTRHANDLE = Value(handle);

        d = rt::ref_cast<CBARLABELDEVICE>(rt::create("CBARLABELDEVICE"_sym));
        d->INIT({Value(r)});
        r->OBLD = Value(d);
        // The blank at the end tells the printers apart: the ZEB and ZE1 streams drop it, while
        // AGX, DMX and ARG keep it.
        d->MCOMPNAME = "SHREE GANESH MEDICALS ";
    }
    void TearDown() override {
        if (handle >= 0) rt::file_close(handle);
        products->CLOSE();
        batches->CLOSE();
        // Errors gathered on the way fail the test even if the bytes match.
        for (const rt::Error& e : errors) ADD_FAILURE() << e.description << " " << e.filename << " " << e.operation;
        CheckedTablesFixture::TearDown();
    }
    // Takes pairs of batch number and label count, builds the records and returns the raw bytes of
    // the spool. The label file has to be read before the labels are added, because it gives their
    // layout. The spool is closed afterwards, so this works once per test.
    std::string print(const char* type, int per_line, int gap,
                      std::initializer_list<std::pair<const char*, int>> list) {
        d->MPRINTERNAME = type;
        d->LBLFILENAME = type;
        d->MNOOFLABELS = per_line;
        d->MGAP = gap;
        EXPECT_TRUE(d->CREATEFMTARR());
        EXPECT_TRUE(d->SETPRINTINGDEVICE());
        EXPECT_TRUE(d->SETREPORTPARAM());
        // Records as the label windows make them: the product code as the
        // table holds it, the batch number as entered.
        rt::Array records;
        // The product code is already padded to twelve characters, while the batch number is
        // passed just as the test gives it, with outer blanks or empty.
        for (auto [batch, count] : list)
            records.add(Value(rt::Array{Value("P7          "), Value(batch), Value("S1"), tablestest::date(2026, 12, 1),
                                        Value(count)}));
        EXPECT_TRUE(d->ADDLABEL(Value(products), Value(batches), Value(records)));
        // Closing first makes the output complete on disk; the -1 then keeps TearDown from closing
        // the handle again.
        rt::file_close(handle);
        handle = -1;
        std::ifstream in(std::filesystem::path(spool), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

// One ZPL job: two labels side by side 100 dots apart, the quantity in the
// footer.
std::string zeb_job(const std::string& lot, const std::string& mrp, const char* qty) {
    std::string out = rows({"^FX\"',-./0123456789:@AEFHIKNOPRS\\s", "^IDE:T00S8_S2.FNT", "^XA", "^PRC ", "^LH0,0^FS",
                            "^LL325", "^MD0", "^MNY", "^LH0,0^FS"});
    // All lines of one label come before those of the next, and the gap is added to X: 67 becomes
    // 167 for the second label.
    for (int o : {0, 100})
        out += rows(
            {"^BY2,3.0^FO" + std::to_string(67 + o) + ",92^BEB,57,N,Y^FR^FD" + lot + "^FS", "^CWI,E:T00S8_S2.FNT^FS",
             "^FO" + std::to_string(152 + o) + ",206^AIB,22,0^CI0^FR^FD" + kCode12 + "^FS", "^CWI,E:T00S8_S2.FNT^FS",
             "^FO" + std::to_string(150 + o) + ",16^AIB,22,0^CI0^FR^FDPrice" + mrp + "^FS", "^CWJ,E:U00S8_S2.FNT^FS",
             "^FO" + std::to_string(40 + o) + ",34^AJB,23,0^CI0^FR^FDSHREE GANESH MEDICALS^FS"});
    // The quantity is three characters wide with blanks in front, as in "  2". It counts printed
    // lines of labels, so a job has one set of label commands whatever the count.
    out += rows({std::string("^PQ") + qty + ",0,0,N", "^XZ", "^FX End of job", "^XA", "^IDR:ID*.*", "^XZ"});
    return out;
}

// Three labels at two a line round up to a quantity of 2, and one label gives 1. The number
// entered as " B1 " still finds batch B1.
TEST_F(LabelZpl, ZebraZ4000WritesOneJobPerBatchWithItsQuantity) {
    // Three labels of B1 are two printed lines; a count of 0 still makes a job.
    const std::string out = print("ZEB", 2, 100, {{" B1 ", 3}, {"", 1}, {"B1", 0}});
    EXPECT_EQ(out, zeb_job("000000001234", "   45.00", "  2") + zeb_job("000000000000", "   30.00", "  1") +
                       zeb_job("000000001234", "   45.00", "  0"));
}

// One EPL2 form of the ZEBRA 2844: each detail line for both labels, the
// second 100 dots to the left.
std::string ze1_form(const std::string& lot, const std::string& expiry) {
    std::string out = rows({"I8,A", "q284", "S1", "O", "JF", "WN", "D15", "ZT", "Q120,25", "N"});
    // Unlike the ZPL job, this takes the gap away from X, 260 and then 160, and writes a line for
    // both labels before it goes on to the next line. X is not padded.
    auto both = [&](const char* cmd, int x, const std::string& rest) {
        out += rows({cmd + std::to_string(x) + rest, cmd + std::to_string(x - 100) + rest});
    };
    both("A", 260, ",110,2,2,2,1,N,\"SHREE GANESH MEDICALS\"");
    both("A", 282, ",90,2,1,1,1,N,\"PARA  500 TAB\"");
    both("A", 282, ",74,2,1,1,1,N,\"" + expiry + "\"");
    both("B", 244, ",44,2,1C,2,4,20,N,\"" + lot + "\"");
    both("A", 203, ",18,2,1,1,1,N,\"" + lot + "\"");
    return out + rows({"P1"});
}

// The footer is P1 in each form, so the number of labels shows in how often the form is repeated,
// not in a quantity.
TEST_F(LabelZpl, Zebra2844WritesOneFullFormPerLineOfLabels) {
    // Five labels at two a line are three forms, the last one full; a count
    // of 0 writes nothing.
    const std::string out = print("ZE1", 2, 100, {{" B1 ", 5}, {"", 1}, {"B1", 0}});
    const std::string b1 = ze1_form("000000001234", "31/03/2027");
    EXPECT_EQ(out, b1 + b1 + b1 + ze1_form("000000000000", "  /  /    "));
}

// The name prints at its full width of forty and the company name keeps its last blank. The
// quantity has no padding: three labels at two a line give P2.
TEST_F(LabelZpl, ArgoxAWritesTextAndBarCodeCommandsFromTheNamedVariables) {
    const std::string out = print("AGX", 2, 100, {{" B1 ", 3}, {"", 1}});
    auto job = [&](const std::string& lot, const std::string& mrp, const char* qty) {
        std::string s = rows({"N", "q802", "Q102,24", "JB", "D9", "S2", "O"});
        for (int o : {0, 100})
            s += rows({"A" + std::to_string(20 + o) + ",0,0,2,1,1,N,\"SHREE GANESH MEDICALS \"",
                       "B" + std::to_string(10 + o) + ",16,0,E30,2,2,51,B,\"" + lot + "\"",
                       "A" + std::to_string(13 + o) + ",82,0,2,1,1,N,\"" + kName40 + "\"",
                       "A" + std::to_string(230 + o) + ",3,1,1,1,1,N,\"Rs." + mrp + "\""});
        // The empty last row makes the job end in CR LF, so the next job's own leading CR LF
        // leaves an empty line between them.
        return s + rows({std::string("P") + qty + ",1", ""});
    };
    EXPECT_EQ(out, job("000000001234", "45.00", "2") + job("000000000000", "30.00", "1"));
}

TEST_F(LabelZpl, DataMaxWritesFixedWidthRecordsFiftyColumnsApart) {
    // The gap is 50 here, so a column of 5 becomes 0055 for the second label. A count of 0 still
    // writes a whole job, with Q0000.
    const std::string out = print("DMX", 2, 50, {{" B1 ", 3}, {"", 0}});
    auto job = [&](const std::string& lot, const std::string& bhno, const std::string& mrp, const std::string& expiry,
                   const char* qty) {
        std::string s = rows({kStx + "O0210", kStx + "f300", kStx + "L", "D11", "H10", "R0005", "C0001"});
        // The first date, 01/12/2026, is the one from the record; the expiry at the end comes from
        // the batch table.
        for (int o : {0, 50})
            s += rows({"19110010047" + n4(5 + o) + "SHREE GANESH MEDICALS ", "19110010047" + n4(50 + o) + "01/12/2026",
                       "19110010038" + n4(3 + o) + kName40, "1f220250014" + n4(5 + o) + lot,
                       "11110010004" + n4(5 + o) + kCode12, "11120000001" + n4(33 + o) + bhno,
                       "19110010001" + n4(72 + o) + "Rs." + mrp, "49110010016" + n4(127 + o) + "S1",
                       "49110010005" + n4(134 + o) + expiry});
        // The quantity has four digits with zeros in front. Three labels on two columns give
        // Q0002.
        return s + rows({std::string("Q") + qty, "E"});
    };
    EXPECT_EQ(out, job("000000001234", kB1, "   45.00", "31/03/2027", "0002") +
                       job("000000000000", kBlank10, "   30.00", "  /  /    ", "0000"));
}

TEST_F(LabelZpl, ArgoxWritesRecordsFromTheHeadExpression) {
    // Counts of 1 and 2 both fit on one line of two labels, so both jobs end in Q0001.
    const std::string out = print("ARG", 2, 100, {{" B1 ", 1}, {"", 2}});
    auto job = [&](const std::string& lot, const std::string& bhno, const std::string& mrp, const std::string& expiry,
                   const char* qty) {
        std::string s = rows({kStx + "c0000", kStx + "KI503", kStx + "O0220", kStx + "f295", kStx + "KW0150",
                              kStx + "KI70", kStx + "V0", kStx + "L", "H11", "PC", "A2", "D11"});
        for (int o : {0, 100})
            s += rows({"19110010040" + n4(44 + o) + "SHREE GANESH MEDICALS ", "19110000013" + n4(25 + o) + bhno,
                       "1e420170022" + n4(25 + o) + lot, "19110000003" + n4(25 + o) + kName40,
                       "19110010010" + n4(85 + o) + "Rs." + mrp, "49110000009" + n4(20 + o) + expiry});
        return s + rows({"^01", std::string("Q") + qty, "E"});
    };
    EXPECT_EQ(out, job("000000001234", kB1, "   45.00", "31/03/2027", "0001") +
                       job("000000000000", kBlank10, "   30.00", "  /  /    ", "0001"));
}

// A user's file: a dimension line without a bar-code line makes every
// detail line a text command; one label a line is never shifted; labels per
// line of 0 from an edited settings file are taken as 1.
TEST_F(LabelZpl, UsersEplFilesWithoutBarCodeLine) {
    {
        std::ofstream out(std::filesystem::path(dir.file("MINE.PRN")), std::ios::binary);
        // Lines:=4 includes the dimension line itself. The parameter d brings the supplier code,
        // and the output adds the command letter A in front and the closing quote behind.
        out << "{|| Lines:=4,HeadLines:=1,Footer:=1,Detail:=1}\r\n"
               "oTbr:QOut(\"N\")\r\n"
               "{|a,b,c,d,e|x:=10,y:=20,',1,1,1,1,N,\"'+d}\r\n"
               "oTbr:QOut(\"P1\")\r\n";
    }
    // The printer name picks the command language and the file name the layout, so a user's file
    // can serve a known printer type.
    d->MPRINTERNAME = "ZE1";
    d->LBLFILENAME = "MINE";
    // Taken as 1, so two labels give two forms. The gap of 100 has no effect, since there is no
    // second label on the line to shift.
    d->MNOOFLABELS = 0;
    d->MGAP = 100;
    ASSERT_TRUE(d->CREATEFMTARR());
    d->SETPRINTINGDEVICE();
    d->SETREPORTPARAM();
    rt::Array records;
    // The blank inside the supplier code must come through unchanged in the printed text.
    records.add(Value(rt::Array{Value("P7"), Value("B1"), Value("S 1"), tablestest::date(2026, 12, 1), Value(2)}));
    ASSERT_TRUE(d->ADDLABEL(Value(products), Value(batches), Value(records)));
    rt::file_close(handle);
    handle = -1;
    std::ifstream in(std::filesystem::path(spool), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    const std::string form = rows({"N", "A10,20,1,1,1,1,N,\"S 1\"", "P1"});
    EXPECT_EQ(s.str(), form + form);
}

// A user's Data Max file: a height below 10 keeps its blank in the
// two-character field, and a detail line that sets no rotation or type
// keeps those of the line before.
TEST_F(LabelZpl, UsersDplFileInheritsTheVariablesOfTheLineBefore) {
    {
        std::ofstream out(std::filesystem::path(dir.file("MYDMX.PRN")), std::ios::binary);
        // The six lines are the dimension line, the line that sets mFont10, one head line, two
        // detail lines and one footer. The mFont10 line sets a variable and prints nothing.
        out << "{|| Lines:=6,HeadLines:=1,Footer:=1,Detail:=2}\r\n"
               "{||mFont10:=\"2\"}\r\n"
               "oTbr:QOut(\"L\")\r\n"
               "{|a,b,c,d,e| mFont0:=mFont10, mFont1:=\"000\", mFontHeight:=9, mOrientation:=3, x:=7, y:=1200, d}\r\n"
               "{|a,b,c,d,e| x:=130, y:=8, AllTrim(c:FIELDGET(\"BHNO\"))}\r\n"
               "oTbr:QOut(\"E\")\r\n";
    }
    d->MPRINTERNAME = "DMX";
    d->LBLFILENAME = "MYDMX";
    d->MNOOFLABELS = 1;
    // With one label a line this gap must leave no trace: the columns stay 0007 and 0130.
    d->MGAP = 447;
    ASSERT_TRUE(d->CREATEFMTARR());
    d->SETPRINTINGDEVICE();
    d->SETREPORTPARAM();
    rt::Array records;
    records.add(
        Value(rt::Array{Value("P7          "), Value("B1"), Value("S 1"), tablestest::date(2026, 12, 1), Value(1)}));
    ASSERT_TRUE(d->ADDLABEL(Value(products), Value(batches), Value(records)));
    rt::file_close(handle);
    handle = -1;
    std::ifstream in(std::filesystem::path(spool), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    // The first record is made of orientation 3, font 2, height " 9", then 000, y as 1200, x as
    // 0007 and the text. The second line sets just x and y, so it starts with the same "32 9000"
    // and goes on with 0008 and 0130.
    EXPECT_EQ(s.str(), rows({"L", "32 900012000007S 1", "32 900000080130B1", "E"}));
}

}  // namespace labelzpl_test

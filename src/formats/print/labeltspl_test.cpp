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
#include "formats/print/fmtreportqx.h"
#include "reports/register.h"
#include "tables/testkit.h"
#include "trade/labels/labeldevice.h"
#include "trade/labels/labelstreams_testkit.h"
#include "trade/register.h"
#include "util/register.h"

using rt::Value;

namespace labeltspl_test {

using namespace labelstreams;

class LABELTESTREPORT : public TBWINFMTREPORTQX {
    RT_CLASS(LABELTESTREPORT)
};

const rt::Class& LABELTESTREPORT::static_class() {
    static const rt::Class& c =
        rt::ClassDef<LABELTESTREPORT>("LABELTESTREPORT", TBWINFMTREPORTQX::static_class()).creatable().build();
    return c;
}

class LabelTspl : public tablestest::CheckedTablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    rt::Ref<TBWINFMTREPORTQX> r;
    rt::Ref<CBARLABELDEVICE> d;
    rt::Ref<DBFSERVER> products, batches;
    std::string spool;
    int handle = -1;

    void SetUp() override {
        CheckedTablesFixture::SetUp();
        util::register_functions();
        trade::register_classes();
        reports::register_classes();
        LABELTESTREPORT::static_class();
        rt::settings().date_format = "DD/MM/YYYY";

        const LabelTables t = make_label_tables();
        products = t.products;
        batches = t.batches;

        spool = dir.file("LABELS.PRN");
        r = rt::ref_cast<TBWINFMTREPORTQX>(rt::create("LABELTESTREPORT"_sym));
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
        ASSERT_GE(handle, 0);
        r->PTRHANDLE = Value(handle);

        d = rt::ref_cast<CBARLABELDEVICE>(rt::create("CBARLABELDEVICE"_sym));
        d->INIT({Value(r)});
        r->OBLD = Value(d);
        d->MCOMPNAME = "SHREE GANESH MEDICALS ";
    }
    void TearDown() override {
        if (handle >= 0) rt::file_close(handle);
        products->CLOSE();
        batches->CLOSE();
        for (const rt::Error& e : errors) ADD_FAILURE() << e.description << " " << e.filename << " " << e.operation;
        CheckedTablesFixture::TearDown();
    }
    std::string print(const char* type, int per_line, int gap, const rt::Array& records) {
        d->MPRINTERNAME = type;
        d->LBLFILENAME = type;
        d->MNOOFLABELS = per_line;
        d->MGAP = gap;
        EXPECT_TRUE(d->CREATEFMTARR());
        EXPECT_TRUE(d->SETPRINTINGDEVICE());
        EXPECT_TRUE(d->SETREPORTPARAM());
        EXPECT_TRUE(d->ADDLABEL(Value(products), Value(batches), Value(records)));
        rt::file_close(handle);
        handle = -1;
        std::ifstream in(std::filesystem::path(spool), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The run of a type of the shared streams, compared with its stream.
    void expect_run(const char* type) {
        const LabelRun run = run_of(type);
        ASSERT_NE(run.type, nullptr) << type;
        EXPECT_EQ(print(run.type, run.per_line, run.gap, records(run.counts)), run.expected);
    }
};

std::string read_spool(const std::string& file) {
    std::ifstream in(std::filesystem::path(file), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Three labels of B1 (two passes, the last repeating the label), one of the
// blank batch (one pass), none for a count of 0 or below.
TEST_F(LabelTspl, TscPrintsEachBatchAsPassesOfTwoLabels) { expect_run("TSC"); }

TEST_F(LabelTspl, TvsePrintsTheBarCodeWithItsTextLineLabelByLabel) { expect_run("TVS"); }

// A label file of the user's: the passes of a count that does not fill its
// last row, labels of one row on the same X when the gap is 0, no bar-code
// and no plain-statement line when both numbers are 0.
TEST_F(LabelTspl, UsersTscFileGivesOneRowPerLabelAndPass) {
    {
        std::ofstream out(std::filesystem::path(dir.file("MINE.PRN")), std::ios::binary);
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
    ASSERT_EQ(d->FMTARR.size(), 5u);
    d->SETPRINTINGDEVICE();
    d->SETREPORTPARAM();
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
        out << "{|| HeadLines:=1,Footer:=1,Detail:=4}\r\noTbr:QOut(\"CLS\")\r\n";
    }
    d->MPRINTERNAME = "TVS";
    d->LBLFILENAME = "SHORT";
    ASSERT_TRUE(d->CREATEFMTARR());
    d->SETPRINTINGDEVICE();
    d->SETREPORTPARAM();
    ASSERT_TRUE(d->ADDLABEL(Value(products), Value(batches), Value(records({{"B1", 1}}))));
    rt::file_close(handle);
    handle = -1;
    EXPECT_EQ(read_spool(spool), "");
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_NE(ui.shown[0].text.find("has fewer lines than its first line gives"), std::string::npos);
}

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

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
#include "formats/print/labelreport_testkit.h"
#include "platform/runtime/date.h"
#include "platform/runtime/files.h"
#include "platform/runtime/settings.h"
#include "tables/testkit.h"
#include "trade/labels/labeldevice.h"
#include "trade/labels/labelstreams_testkit.h"

using rt::Value;

namespace labeltspl_test {

using namespace labelstreams;

class LabelTspl : public labelreport::LabelReportFixture {};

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
    ASSERT_TRUE(add_labels(Value(records({{"B1", 7}}))));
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
    ASSERT_TRUE(add_labels(Value(records({{"B1", 1}}))));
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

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
#include "formats/print/labelreport_testkit.h"
#include "platform/runtime/files.h"
#include "platform/runtime/settings.h"
#include "tables/testkit.h"
#include "trade/labels/labeldevice.h"
#include "trade/labels/labelstreams_testkit.h"

using rt::Value;

namespace labelzpl_test {

using namespace labelstreams;

class LabelZpl : public labelreport::LabelReportFixture {};

// Three labels of B1 at two a line are two printed lines; a record with no
// labels sends no job (its quantity command would ask for 0).
TEST_F(LabelZpl, ZebraZ4000WritesOneJobPerBatchWithItsQuantity) { expect_run("ZEB"); }

// Five labels at two a line are three forms, the last one full; a count of
// 0 writes nothing.
TEST_F(LabelZpl, Zebra2844WritesOneFullFormPerLineOfLabels) { expect_run("ZE1"); }

TEST_F(LabelZpl, ArgoxAWritesTextAndBarCodeCommandsFromTheNamedVariables) { expect_run("AGX"); }

TEST_F(LabelZpl, DataMaxWritesFixedWidthRecordsFiftyColumnsApart) { expect_run("DMX"); }

TEST_F(LabelZpl, ArgoxWritesRecordsFromTheHeadExpression) { expect_run("ARG"); }

// A user's file: a dimension line without a bar-code line makes every
// detail line a text command; one label a line is never shifted; labels per
// line of 0 from an edited settings file are taken as 1.
TEST_F(LabelZpl, UsersEplFilesWithoutBarCodeLine) {
    {
        std::ofstream out(std::filesystem::path(dir.file("MINE.PRN")), std::ios::binary);
        out << "{|| Lines:=4,HeadLines:=1,Footer:=1,Detail:=1}\r\n"
               "oTbr:QOut(\"N\")\r\n"
               "{|a,b,c,d,e|x:=10,y:=20,',1,1,1,1,N,\"'+d}\r\n"
               "oTbr:QOut(\"P1\")\r\n";
    }
    d->MPRINTERNAME = "ZE1";
    d->LBLFILENAME = "MINE";
    d->MNOOFLABELS = 0;
    d->MGAP = 100;
    ASSERT_TRUE(d->CREATEFMTARR());
    d->SETPRINTINGDEVICE();
    d->SETREPORTPARAM();
    rt::Array records;
    records.add(Value(rt::Array{Value("P7"), Value("B1"), Value("S 1"), tablestest::date(2026, 12, 1), Value(2)}));
    ASSERT_TRUE(add_labels(Value(records)));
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
    d->MGAP = 447;
    ASSERT_TRUE(d->CREATEFMTARR());
    d->SETPRINTINGDEVICE();
    d->SETREPORTPARAM();
    rt::Array records;
    records.add(
        Value(rt::Array{Value("P7          "), Value("B1"), Value("S 1"), tablestest::date(2026, 12, 1), Value(1)}));
    ASSERT_TRUE(add_labels(Value(records)));
    rt::file_close(handle);
    handle = -1;
    std::ifstream in(std::filesystem::path(spool), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_EQ(s.str(), rows({"L", "32 900012000007S 1", "32 900000080130B1", "E"}));
}

}  // namespace labelzpl_test

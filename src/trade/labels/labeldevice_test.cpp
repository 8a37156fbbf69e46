// The label device without its report: the set-up restored from and saved
// to the company's settings file, the refusals of the set-up values, the
// printer list of the second edition and the default label files of the
// two TSPL printer types, written once and never over a user's edits.
#include "trade/labels/labeldevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/runtime/dynvars.h"
#include "platform/os/test_cpu.h"
#include "platform/runtime/error.h"
#include "tables/testkit.h"
#include "trade/register.h"

using rt::Value;

namespace labeldevice_test {

class LabelDevice : public tablestest::CheckedTablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    void SetUp() override {
        CheckedTablesFixture::SetUp();
        trade::register_classes();
    }
    void TearDown() override {
        EXPECT_TRUE(errors.empty()) << errors.front().description;
        CheckedTablesFixture::TearDown();
    }
    rt::Ref<CBARLABELDEVICE> device() {
        auto d = rt::ref_cast<CBARLABELDEVICE>(rt::create("CBARLABELDEVICE"_sym));
        d->INIT({Value()});
        return d;
    }
    std::string read(const std::string& name) {
        std::ifstream in(dir.file(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(LabelDevice, WithoutSettingsFileTheDefaultsApplyAndNoFormatLoads) {
    auto d = device();
    EXPECT_EQ(d->MPRINTERNAME, "");
    EXPECT_EQ(d->MNOOFLABELS, 1);
    EXPECT_EQ(d->MGAP, 447);
    EXPECT_EQ(d->TXTFONTSIZE, 11);
    EXPECT_EQ(d->BARFONTSIZE, 22);
    EXPECT_TRUE(d->DOSBASED);
    EXPECT_EQ(d->MNOOFLABELSPERPAGE, 0);
    EXPECT_EQ(d->NSTARTPOS, 1);
    EXPECT_EQ(d->FMTARR.size(), 0u);
    EXPECT_FALSE(std::filesystem::exists(dir.file("WPHLabel.DBF")));
}

TEST_F(LabelDevice, SavedSetUpComesBackButNotTheFirstPosition) {
    {
        auto d = device();
        d->MCOMPNAME = "SHREE GANESH MEDICALS";
        d->MPRINTERNAME = "TVS";
        d->LBLFILENAME = "TV1";
        d->MNOOFLABELS = 2;
        d->MNOOFLABELSPERPAGE = 6;
        d->MGAP = 0;
        d->TXTFONTFACE = Value("Arial");
        d->TXTFONTSIZE = 10;
        d->BARFONTNAME = "EAN-13B";
        d->BARFONTSIZE = 28;
        d->DOSBASED = false;
        d->NSTARTPOS = 2;
        d->SAVEPARAM();
    }
    ASSERT_TRUE(std::filesystem::exists(dir.file("WPHLabel.DBF")));
    auto d = device();
    EXPECT_EQ(d->MCOMPNAME, "SHREE GANESH MEDICALS");
    EXPECT_EQ(d->MPRINTERNAME, "TVS");
    EXPECT_EQ(d->LBLFILENAME, "TV1");
    EXPECT_EQ(d->MNOOFLABELS, 2);
    EXPECT_EQ(d->MNOOFLABELSPERPAGE, 6);
    EXPECT_EQ(d->MGAP, 0);
    EXPECT_EQ(rt::string_or_empty(d->TXTFONTFACE), "Arial");
    EXPECT_EQ(d->TXTFONTSIZE, 10);
    EXPECT_EQ(d->BARFONTNAME, "EAN-13B");
    EXPECT_EQ(d->BARFONTSIZE, 28);
    EXPECT_FALSE(d->DOSBASED);
    EXPECT_EQ(d->NSTARTPOS, 1);
    // The saved type's default file was written and loaded at creation.
    EXPECT_EQ(d->FMTARR.size(), 23u);
    EXPECT_TRUE(std::filesystem::exists(dir.file("TV1.PRN")));
}

TEST_F(LabelDevice, SetUpValuesAreRefusedWithTheirMessages) {
    struct Case {
        labels::SetupValues v;
        const char* message;
    };
    const labels::SetupValues ok{"SHREE GANESH", "TSC", "TSC1", 3, 0, 447, 1};
    auto with = [&](auto change) {
        labels::SetupValues v = ok;
        change(v);
        return v;
    };
    const Case cases[] = {
        {ok, ""},
        {with([](auto& v) { v.company = "   "; }), "Empty Company Name"},
        {with([](auto& v) { v.printer = ""; }), "Empty Printer Name"},
        {with([](auto& v) { v.file = ""; }), "Empty Label File Name"},
        {with([](auto& v) { v.per_line = 0; }), "InValid No. Of Labels"},
        {with([](auto& v) { v.gap = -1; }), "InValid Gap Between Labels"},
        {with([](auto& v) { v.gap = 0; }), ""},
        {with([](auto& v) { v.start = 4; }), "InValid Start Position"},
        {with([](auto& v) { v.start = 3; }), ""},
        {with([](auto& v) { v.start = 0; }), "InValid Start Position"},
        // A page that cannot hold one line would carry a record on without end.
        {with([](auto& v) { v.per_page = 2; }), "InValid No. Of Labels per Page"},
        {with([](auto& v) { v.per_page = 6; }), ""},
        // The first message wins.
        {with([](auto& v) {
             v.company = "";
             v.per_line = 0;
         }),
         "Empty Company Name"},
    };
    for (const Case& c : cases) EXPECT_EQ(labels::check_setup(c.v), c.message) << c.v.start << " " << c.v.per_page;
}

TEST_F(LabelDevice, PrinterListFollowsItemsByLotNumber) {
    const auto all = labels::printer_types(true);
    ASSERT_EQ(all.size(), 13u);
    EXPECT_STREQ(all.front().caption, "Zebra Z4000");
    EXPECT_STREQ(all.back().code, "TSC");
    EXPECT_STREQ(all[11].caption, "TVSE TT024-60PLUS");
    const auto two = labels::printer_types(false);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_STREQ(two[0].code, "INK");
    EXPECT_STREQ(two[1].code, "DMP");
}

TEST_F(LabelDevice, DefaultLabelFilesAreWrittenOnceAndLoaded) {
    auto d = device();
    d->MPRINTERNAME = "TSC";
    d->LBLFILENAME = "tsc1";
    ASSERT_TRUE(d->CREATEFMTARR());
    const std::string tsc = read("tsc1.PRN");
    ASSERT_FALSE(tsc.empty());
    EXPECT_EQ(std::count(tsc.begin(), tsc.end(), '\n'), 26);
    EXPECT_EQ(tsc.substr(tsc.size() - 2), "\r\n");
    EXPECT_NE(tsc.find("{|| Lines:=22,HeadLines:=8,Footer:=2,Detail:=10,BarCodeLineNo:=10,CodePageNo:=11}\r\n"),
              std::string::npos);
    EXPECT_NE(tsc.find("{|PDMST_TBL,PD1MSTTBL,BATCHTBL,SUPTBL,mSUPCD,mPurchDate|x:= 146,y:= 45,',\"ROMAN.TTF\","
                       "180,1,5,\" '}\r\n"),
              std::string::npos);
    EXPECT_EQ(d->FMTARR.size(), 21u);

    // The user's edit stays: the file is not written again.
    {
        std::ofstream out(dir.file("tsc1.PRN"), std::ios::binary | std::ios::app);
        out << "* edited by the user\r\n";
    }
    ASSERT_TRUE(d->CREATEFMTARR());
    EXPECT_EQ(read("tsc1.PRN"), tsc + "* edited by the user\r\n");

    d->MPRINTERNAME = "TVS";
    d->LBLFILENAME = "TVSE.LBL";
    ASSERT_TRUE(d->CREATEFMTARR());
    const std::string tvse = read("TVSE.LBL");
    EXPECT_EQ(std::count(tvse.begin(), tvse.end(), '\n'), 28);
    EXPECT_NE(tvse.find("+Right(DToC2(BATCHTBL:FIELDGET(\"EXPIRY\")),5)}\r\n"), std::string::npos);
    EXPECT_EQ(d->FMTARR.size(), 23u);
}

// The counts a label file's first line sets are read within the label
// run; what the file set of the variables ends with it, a program variable
// it assigned as it was.
TEST_F(LabelDevice, WhatALabelFileSetsOfTheVariablesEndsWithItsRun) {
    auto d = device();
    d->MPRINTERNAME = "TSC";
    d->LBLFILENAME = "own";
    {
        std::ofstream out(dir.file("own.PRN"), std::ios::binary);
        out << "{|| Lines:=4,HeadLines:=1,Footer:=1,Detail:=1,cProgram:='hostile',nMade:=1}\r\n"
               "{|| 'a'}\r\n{|| 'b'}\r\n{|| 'c'}\r\n";
    }
    rt::dyn::set_public("CPROGRAM"_sym, Value("mine"));
    ASSERT_TRUE(d->CREATEFMTARR());
    EXPECT_EQ(d->INITFROMFMT(), 3) << "the first detail line after the head, from the counts the file set";
    EXPECT_EQ(rt::dyn::get("CPROGRAM"_sym).as_string(), "mine");
    for (rt::Symbol made : {"NMADE"_sym, "LINES"_sym, "HEADLINES"_sym})
        EXPECT_FALSE(rt::dyn::exists(made)) << made.name();
    rt::dyn::release_public("CPROGRAM"_sym);
}

// The counts a label file's first line sets (its lines, widths, margins)
// past what a label holds are refused, naming the count, before anything
// loops over them.
TEST_F(LabelDevice, CountsOfALabelFilePastWhatALabelHoldsAreRefused) {
    auto d = device();
    d->MPRINTERNAME = "TSC";
    d->LBLFILENAME = "huge";
    {
        std::ofstream out(dir.file("huge.PRN"), std::ios::binary);
        out << "{|| Lines:=200000000,HeadLines:=1,Footer:=1,Detail:=1}\r\n{|| 'a'}\r\n{|| 'b'}\r\n{|| 'c'}\r\n";
    }
    ASSERT_TRUE(d->CREATEFMTARR());
    rt::dyn::PrivateFrame frame;
    const auto started = os::test::thread_cpu_time();
    try {
        d->INITFROMFMT();
        ADD_FAILURE() << "looped over the lines";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.description, "LINES of the label format is 200000000: a label format counts at most 999");
    }
    EXPECT_LT(os::test::thread_cpu_time() - started, std::chrono::seconds(1));
}

TEST_F(LabelDevice, DefaultFilesOfTheOtherPrintersAreWrittenOnlyWhenMissing) {
    struct Case {
        const char* type;
        const char* file;
        size_t lines;     // counted lines, loaded into the format
        long comments;    // lines starting with "*"
        const char* has;  // one line of the file as written
    };
    const Case cases[] = {
        {"ZEB", "zeb", 25, 6,
         "{|PDMST_TBL,PD1MSTTBL,BATCHTBL,mSUPCD,mPurchDate|mFont0:=mFont10,mFont1:=mFont11,x:=152,"
         "y:=206,BATCHTBL:FIELDGET(\"PDCD\")}\r\n"},
        {"ZE1", "Z2844.LBL", 17, 5, "{|| Lines:=17,HeadLines:=10,Footer:=1,Detail:=5,BarCodeLineNo:=15}\r\n"},
        {"AGX", "agx", 16, 6, "oTbr:QOut(\"P\"+Alltrim(Trans(mNoOfqty,\"9999\"))+\",1\")\r\noTbr:QOut(\"\")\r\n"},
        {"DMX", "dmx", 21, 6, "oTbr:QOut(\"\x02O0210\")\r\n"},
        {"ARG", "arg", 24, 6, "oTbr:QOut(\"^01\")\r\n"},
        {"TCS", "tcs", 23, 5,
         "oTbr:QOut(\"CODEPAGE 850\")\r\n*Detail Lines for Printing Barcode,Data on Label. Please do not use "
         "QOut()\r\n{|PDMST_TBL,PD1MSTTBL,BATCHTBL,mSUPCD,mPurchDate|x:= 575,y:= 171,"},
        {"INK", "ink.txt", 8, 4,
         "{|| Lines:=8,HeadLines:=0,Footer:=0,Detail:=6,HSpacing:=4,VSpacing:=1,BarCodeLineNo:=3,BarCodeGap:=4,"
         "TopLine:=0}\r\n* X is Horizontal,Y is Vertical\r\n"},
        {"TML", "tml", 8, 5, "+CHR(29)+\"k\"+CHR(73)+CHR(14)+\"{A\"+PadL(FV(BATCHTBL,\"LOTNO\"),12,\"0\")+CHR(0)}\r\n"},
        {"DMP", "dmp", 4, 2,
         "{|PDMST_TBL,PD1MSTTBL,BATCHTBL,mSUPCD,mPurchDate|oFont:COMPRESS+PadR(PDMST_TBL:FIELDGET(\"PDNAME\"),30)+"
         "oFont:COMP_OFF}\r\n"},
        {"CXP", "cx400", 19, 11, "oTbr:QOut(CHR(27)+\"Q\"+AllTrim(Str(mNoOfQty,6)))\r\noTbr:QOut(CHR(27)+\"Z\")\r\n"},
        // The set-up commands hold their control byte as it is.
        {"ACE", "ace", 25, 6,
         "oTbr:QOut(\"\x11"
         "13,3\")\r\noTbr:QOut(\"\x17"
         "62\")\r\n"},
        {"INM", "inm", 19, 6, "{||mFont10:=\"A\",mFont11:=\"1\",mFont20:=\"1\",mFont21:=\"4\",mFont31:=\"2\"}\r\n"},
    };
    auto d = device();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        d->MPRINTERNAME = c.type;
        d->LBLFILENAME = c.file;
        ASSERT_TRUE(d->CREATEFMTARR());
        const std::string name =
            std::string(c.file) + (std::string(c.file).find('.') == std::string::npos ? ".PRN" : "");
        const std::string text = read(name);
        EXPECT_EQ(d->FMTARR.size(), c.lines);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(c.lines) + c.comments);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), std::count(text.begin(), text.end(), '\r'));
        EXPECT_NE(text.find(c.has), std::string::npos);
        // An edited file stays as the user left it.
        const std::string mine = "{|| Lines:=1,HeadLines:=0,Footer:=0,Detail:=0}\r\n";
        {
            std::ofstream out(dir.file(name), std::ios::binary | std::ios::trunc);
            out << mine;
        }
        ASSERT_TRUE(d->CREATEFMTARR());
        EXPECT_EQ(read(name), mine);
        EXPECT_EQ(d->FMTARR.size(), 1u);
    }
}

// The first edition's device writes the inkjet, receipt-printer and
// dot-matrix files over PRODUCT and BATCH: the price from BHMRP (in 15
// characters on the inkjet label, 18 on the receipt printer's).
TEST_F(LabelDevice, FirstEditionRowTypeFilesReadTheFirstEditionsFields) {
    auto d = rt::ref_cast<CBARLABELDEVICE>(rt::create("BARLABELDEVICE"_sym));
    d->INIT({Value()});
    const std::string head = "{|PRODTBL,BATCHTBL,mSUPCD,mPurchDate|";
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"INK",
         {head + "mFont0:=mFont10 ,x:=1, y:=1,mAlignment:=_LEFT , PadL(FV(PRODTBL,\"PDCODE\"),7)}",
          head + "mFont0:=mFont10 ,x:=1, y:=4,mAlignment:=_LEFT , PadL(FV(PRODTBL,\"PDPACKING\"),7)}",
          head + "mFont0:=mFont10 ,x:=8, y:=4,mAlignment:=_RIGHT, PadR(\"Rs.\"+Str(FV(BATCHTBL,\"BHMRP\"),8,2),15)}"}},
        {"TML",
         {head + "mFont0:=mFont10 ,x:=8, y:=4,mAlignment:=_RIGHT, PadR(\"Rs.\"+Str(FV(BATCHTBL,\"BHMRP\"),8,2),18)}"}},
        {"DMP",
         {head + "oFont:COMPRESS+PadR(PRODTBL:FIELDGET(\"PDPACKING\")+\" \"+\"Rs.\"+Str(BATCHTBL:FIELDGET(\"BHMRP\"),8,2),"
                 "30)+oFont:COMP_OFF}"}},
    };
    for (const auto& [type, lines] : cases) {
        SCOPED_TRACE(type);
        d->MPRINTERNAME = type;
        d->LBLFILENAME = type;
        ASSERT_TRUE(d->CREATEFMTARR());
        const std::string text = read(std::string(type) + ".PRN");
        for (const std::string& line : lines) EXPECT_NE(text.find(line + "\r\n"), std::string::npos) << line << "\n" << text;
        EXPECT_EQ(text.find("PDMST_TBL"), std::string::npos) << text;
        EXPECT_EQ(text.find("\"MRP\""), std::string::npos) << text;
    }
}

// The font text of an EAN-13 bar-code font: worked out by hand for
// 000000001234 (check digit 8, all of the left half in the odd set) and the
// parity sets of the first digits 8 and 4; short and odd inputs as the
// text goes.
TEST_F(LabelDevice, Ean13FontTextCarriesGuardsParityAndTheCheckDigit) {
    const std::pair<const char*, const char*> cases[] = {
        {"000000001234", "!AAAAAA|012348]"},
        {"890123456789", ")JQBSTE|567890]"},
        {"8901234567890", ")JQBSTE|567890]"},
        {"4006381333931", "%AQGDYR|333931]"},
        {" 12-34 ", "\"CDUI"},
        {"", "!A"},
        {"NO DIGITS", "!A"},
        // One digit: its check digit 3 alone in the set of the first digit 9.
        {"  9  ", "*D"},
        // A wrong 13th digit is not taken over: 890103086527 checks to 5.
        {"8901030865278", ")JQBQTA|865275]"},
    };
    for (auto [in, want] : cases) EXPECT_EQ(labels::EAN13(in), want) << in;
    // Known codes: the last digit before the end guard is their own check digit.
    for (const char* code : {"4006381333931", "5901234123457", "8901725181222", "8901030865275"}) {
        const std::string text = labels::EAN13(code);
        ASSERT_EQ(text.size(), 15u) << code;
        EXPECT_EQ(text[13], code[12]) << code;
        EXPECT_EQ(text[0], '!' + (code[0] - '0')) << code;
    }
}

}  // namespace labeldevice_test

// The first edition's default format lines: the detail blocks take the
// product table first and read PRODUCT and BATCH under their own names;
// lines without those names stay as written.
TEST(FirstEditionFormat, DetailLinesOverTheFirstEditionsTables) {
    const std::pair<const char*, const char*> cases[] = {
        {"{|| Lines:=22,HeadLines:=8,Footer:=2,Detail:=10,BarCodeLineNo:=10,CodePageNo:=11}",
         "{|| Lines:=22,HeadLines:=8,Footer:=2,Detail:=10,BarCodeLineNo:=10}"},
        {"{|PDMST_TBL,PD1MSTTBL,BATCHTBL,SUPTBL,mSUPCD,mPurchDate|x:= 145,y:= 63 ,',\"0\",180,11,5,\"'+"
         "BatchTbl:FIELDGET(\"BHNO\")}",
         "{|PRODTBL,BATCHTBL,SUPTBL,mSUPCD,mPurchDate|x:= 145,y:= 63 ,',\"0\",180,11,5,\"'+"
         "BatchTbl:FIELDGET(\"BHNO\")}"},
        {"{|PDMST_TBL,PD1MSTTBL,BATCHTBL,mSUPCD,mPurchDate|x:= 707,y:= 125,',\"0\",180,8,4,\"'+"
         "AllTrim(PD1MSTTBL:Fieldget(#PDNAME))}",
         "{|PRODTBL,BATCHTBL,mSUPCD,mPurchDate|x:= 707,y:= 125,',\"0\",180,8,4,\"'+"
         "AllTrim(PRODTBL:Fieldget(#PDNAME))}"},
        {"{|PDMST_TBL,PD1MSTTBL,BATCHTBL,mSUPCD,mPurchDate|oFont:COMPRESS+PadR(PDMST_TBL:FIELDGET(\"PDCD\")+\" \"+"
         "BATCHTBL:FIELDGET(\"BHNO\"),30)+oFont:COMP_OFF}",
         "{|PRODTBL,BATCHTBL,mSUPCD,mPurchDate|oFont:COMPRESS+PadR(PRODTBL:FIELDGET(\"PDCODE\")+\" \"+"
         "BATCHTBL:FIELDGET(\"BHNO\"),30)+oFont:COMP_OFF}"},
        {"x, PadL(FV(PDMST_TBL,\"PACKING\"),7)}", "x, PadL(FV(PRODTBL,\"PDPACKING\"),7)}"},
        {"BATCHTBL:FIELDGET(\"PDCD\") Str(BATCHTBL:FIELDGET(\"MRP\"),8,2) DToC(BatchTbl:FIELDGET(\"EXPIRY\"))",
         "BATCHTBL:FIELDGET(\"BHPDCODE\") Str(BATCHTBL:FIELDGET(\"BHMRP\"),8,2) DToC(BatchTbl:FIELDGET(\"BHEXPIRY\"))"},
        {"y:=104, PD1MSTTBL:FIELDGET(\"GPCD\")}", "y:=104, PRODTBL:FIELDGET(\"GPCODE\")}"},
        {"oTbr:QOut(\"CODEPAGE 850\")", "oTbr:QOut(\"CODEPAGE 850\")"},
    };
    for (const auto& [second, first] : cases) EXPECT_EQ(labels::first_edition_line(second), first) << second;
}

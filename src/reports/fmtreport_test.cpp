// The format report: names a format assigns kept in its own table, the
// print attributes built from the printer codes of the moment, the format
// environment published as memory variables, rules as text, the month
// picker, the page-end test of formats, and format lines compiled from
// their text printing through the report.
#include "reports/fmtreport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <fstream>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/printcodes.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/os/test_heap.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/files.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/stored.h"
#include "reports/register.h"
#include "reports/reportcol.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace fmtreport_test {

class RecordingUi : public util::Ui {
public:
    std::vector<std::string> errors;
    std::vector<std::string> pickers;
    int tick = 0;  // the row the picker ticks, 0 for none
    void error_box(const Value&, const std::string& text) override { errors.push_back(text); }
    bool select_rows_at(const Value&, const rt::Array& choices, const rt::Array& rows, const std::string& caption,
                        const Value& origin, int lines, int width) override {
        const gui::Point at = gui::to_point(origin);
        pickers.push_back(caption + std::to_string(choices.size()) + "/" + std::to_string(lines) + "/" +
                          std::to_string(width) + " at " + std::to_string(at.x) + "," + std::to_string(at.y));
        if (tick) rows.get(static_cast<size_t>(tick)).array_value().at(2) = Value(true);
        return true;
    }
};

// A parameter window as the month picker sees it: its size.
class FMTPARAMWINDOW : public rt::Object {
    RT_CLASS(FMTPARAMWINDOW)
public:
    Value SIZE() { return gui::make_dimension({412, 300}); }
};

// A format report with a parameter window, which keeps the page elements
// its Windows output adds.
class FMTPROBEREPORT : public TBWINFMTREPORT {
    RT_CLASS(FMTPROBEREPORT)
public:
    std::vector<Value> added;
    void use_window(const Value& w) {
        LPARAMDATAWINDOW = false;
        OPARAMDIALOG = w;
    }
    bool ADDTEXTLINE_(rt::Args a) override {
        added.push_back(a[0]);
        return true;
    }
};

}  // namespace fmtreport_test

const rt::Class& fmtreport_test::FMTPARAMWINDOW::static_class() {
    static const rt::Class& c = rt::ClassDef<FMTPARAMWINDOW>("FMTPARAMWINDOW")
                                    .creatable()
                                    .access("SIZE", &FMTPARAMWINDOW::SIZE)
                                    .build();
    return c;
}

const rt::Class& fmtreport_test::FMTPROBEREPORT::static_class() {
    static const rt::Class& c = rt::ClassDef<FMTPROBEREPORT>("FMTPROBEREPORT", TBWINFMTREPORT::static_class())
                                    .creatable()
                                    .method("__ADDTEXTLINE", &FMTPROBEREPORT::ADDTEXTLINE_)
                                    .build();
    return c;
}

namespace fmtreport_test {

class FormatReport : public ::testing::Test {
protected:
    rt::Ref<TBWINFMTREPORT> report;
    rt::Ref<core::FONTCONSTCLASS> codes;
    RecordingUi ui;
    util::UiScope scope{ui};

    void SetUp() override {
        reports::register_classes();
        FMTPARAMWINDOW::static_class();
        FMTPROBEREPORT::static_class();
        report = rt::ref_cast<TBWINFMTREPORT>(rt::create("TBWINFMTREPORT"_sym));
        report->VALROUNDEDBY = 2;
        report->PRINTOPT = 2;
        report->PAGEWIDTH = 80;
        rt::Ref<rt::Object> columns = rt::try_create("TBARRAY"_sym);
        report->COLUMNLIST = columns ? Value(columns) : Value(rt::Array());
        codes = rt::ref_cast<core::FONTCONSTCLASS>(rt::create("FONTCONSTCLASS"_sym));
        report->FONT = Value(codes);
    }
    void TearDown() override {
        GOGLOBALCONST = Value();
        GOCURCOMPANY = Value();
    }
    // The codes of a dot-matrix printer in letter quality, as DOS printing sets them.
    void dot_matrix() {
        codes->set_fonts("S", "D", true, true);
        ASSERT_FALSE(codes->EMPH_OFF.empty());
    }
    rt::Array attr(const char* name) { return rt::access(*report, rt::Symbol(name)).array_value(); }
    static std::string s(const Value& v) { return rt::string_or_empty(v); }
};

TEST_F(FormatReport, NamesAFormatAssignsAreKeptOnTheReport) {
    rt::assign(*report, "INVTOTAL"_sym, Value(1250.5));
    rt::assign(*report, "PARTY"_sym, Value("A1 TRADERS"));
    EXPECT_EQ(rt::access(*report, "INVTOTAL"_sym).as_number(), 1250.5);
    EXPECT_EQ(rt::access(*report, "INVTOTAL"_sym).as_number(), 1250.5);
    rt::assign(*report, "INVTOTAL"_sym, Value(99));
    EXPECT_EQ(rt::access(*report, "INVTOTAL"_sym).as_number(), 99);
    ASSERT_EQ(report->IVARARRAY.size(), 2u);
    EXPECT_EQ(report->IVARARRAY.get(1).array_value().get(1).symbol_value(), "INVTOTAL"_sym);
    EXPECT_TRUE(ui.errors.empty());

    // A name never assigned: the box at every read, and NIL.
    EXPECT_TRUE(rt::access(*report, "NETAMT"_sym).is_nil());
    EXPECT_TRUE(rt::access(*report, "NETAMT"_sym).is_nil());
    EXPECT_EQ(ui.errors, (std::vector<std::string>{"No Exported Variable : NETAMT", "No Exported Variable : NETAMT"}));
    // Declared fields are the report's own.
    rt::assign(*report, "PAGEWIDTH"_sym, Value(96));
    EXPECT_EQ(report->PAGEWIDTH, 96);
    EXPECT_EQ(report->IVARARRAY.size(), 2u);
}


// A name a stored text assigns on a report the program hands it, which the
// report keeps for it, is the run's: the run's later texts read it, and
// when the run ends (also in an error) the report is as it was and the
// value's memory is given back, so that runs one after another hold
// nothing of theirs.
// What a stored text's run sets on a report it is handed through the
// report's own methods ends with the run as what it assigns does: the
// quit, the print switch, the format's page checks and print switches, a
// column it adds; the handed table's status keeps no error of the run.
TEST_F(FormatReport, WhatAHandedReportsOwnMethodsSetForAStoredTextEndsWithItsRun) {
    report->CONTINUED = true;
    report->LSETPRINTON = false;
    report->LPRINTLINE = true;
    report->LPRINTCOMP = true;
    report->PAGEPGMARGIN = 3;
    const int32_t skips = report->NCHECKPAGESKIP;
    const Value columns = report->COLUMNLIST;
    auto count = [&] { return rt::access(columns, "COUNT"_sym).as_long(); };
    const int64_t before = count();
    rt::dyn::PrivateFrame frame;
    frame.declare("OTBR"_sym, Value(report));
    rt::CompileOptions o;
    o.stored = rt::stored_origin("print format 3, block Lines");
    {
        rt::StoredRunScope run;
        rt::compile("OTBR:WaitQuit(), OTBR:SetPrintOn(), OTBR:UpdateForFormat(.F.), OTBR:AddBoxSizeCol('Box')", o)
            ->eval({});
        // The run's later texts see what it set.
        EXPECT_FALSE(report->CONTINUED);
        EXPECT_TRUE(report->LSETPRINTON);
        EXPECT_FALSE(report->LPRINTLINE);
        EXPECT_EQ(count(), before + 1);
    }
    EXPECT_TRUE(report->CONTINUED);
    EXPECT_FALSE(report->LSETPRINTON);
    EXPECT_TRUE(report->LPRINTLINE);
    EXPECT_TRUE(report->LPRINTCOMP);
    EXPECT_EQ(report->PAGEPGMARGIN, 3);
    EXPECT_EQ(report->NCHECKPAGESKIP, skips);
    EXPECT_TRUE(report->BOXSIZECOL.is_nil());
    EXPECT_EQ(count(), before);
    // The program's own call keeps what it sets.
    rt::send(*report, "WAITQUIT"_sym);
    EXPECT_FALSE(report->CONTINUED);
}

TEST_F(FormatReport, NamesAStoredTextAssignsOnAHandedReportEndWithItsRun) {
    rt::assign(*report, "INVTOTAL"_sym, Value(10));
    const Value other = Value(rt::create("TBFMTREPORT"_sym, {GOMAINWINDOW}));
    rt::assign(other, "INVTOTAL"_sym, Value(10));
    rt::dyn::PrivateFrame frame;
    frame.declare("OTBR"_sym, Value(report));
    frame.declare("OREP"_sym, other);
    rt::CompileOptions o;
    o.stored = rt::stored_origin("print format 3, block Lines");
    auto as_before = [&] {
        ASSERT_EQ(report->IVARARRAY.size(), 1u);
        EXPECT_EQ(rt::access(*report, "INVTOTAL"_sym).as_number(), 10);
        EXPECT_EQ(rt::access(other, "IVARARRAY"_sym).as_array().size(), 1u);
        EXPECT_EQ(rt::access(other, "INVTOTAL"_sym).as_number(), 10);
    };
    auto held = [] { return static_cast<int64_t>(os::test::heap_in_use()); };
    // Each run its own names, as a text that piles up across runs would.
    auto text = [](int run) {
        const std::string zz = "ZZ" + std::to_string(run);
        return "OTBR:" + zz + " := Replicate('x', 8000000), OREP:" + zz + " := Replicate('y', 8000000), " +
               "OTBR:INVTOTAL := 99, OREP:INVTOTAL := 99";
    };
    const int64_t before = held();
    for (int run = 0; run < 12; ++run) {
        rt::StoredRunScope scope;
        rt::compile(text(run), o)->eval({});
        const std::string zz = "ZZ" + std::to_string(run);
        EXPECT_EQ(rt::compile("Len(OTBR:" + zz + ") + Len(OREP:" + zz + ") + OTBR:INVTOTAL", o)->eval({}).as_long(),
                  16000099);
    }
    EXPECT_LT(held() - before, int64_t(4) << 20) << "bytes held after the runs";
    as_before();
    EXPECT_THROW(rt::compile(text(12) + ", OTBR:ZZ := 1 / 0", o)->eval({}), rt::Error);
    as_before();
    EXPECT_TRUE(ui.errors.empty());
}
TEST_F(FormatReport, AttributesCarryThePrinterCodesOfTheMoment) {
    // Without printer codes only the Windows font acts.
    for (const char* name : {"_COMPRESS", "_EMPH_UL", "_EXP_COMP_UL", "_NORMAL"}) {
        EXPECT_EQ(s(attr(name).get(1)), "") << name;
        EXPECT_EQ(s(attr(name).get(2)), "") << name;
    }
    dot_matrix();
    ASSERT_FALSE(codes->COMPRESS.empty());
    struct Case {
        const char* name;
        std::string on, off;
        const char* font;
    } cases[] = {
        {"_COMPRESS", codes->COMPRESS, codes->COMP_OFF, "FONTSMALL"},
        {"_ELITE", codes->ELITE, codes->ELITE_OFF, "FONTSMALL"},
        {"_EMPH_UL", codes->EMPH + codes->UL, codes->UL_OFF + codes->EMPH_OFF, "FONTNORMAL"},
        {"_EXP_COMP_UL", codes->EXP + codes->COMPRESS + codes->UL, codes->UL_OFF + codes->COMP_OFF + codes->EXP_OFF,
         "FONTMEDIUMUL"},
        {"_ELITE_COMP_UL", codes->COMPRESS + codes->ELITE + codes->UL,
         codes->UL_OFF + codes->ELITE_OFF + codes->COMP_OFF, "FONTVERYSMALLUL"},
        {"_EXP", codes->EXP, codes->EXP_OFF, "FONTLARGE"},
        {"_EXPLARGE", codes->EXP, codes->EXP_OFF, "FONTVERYLARGE"},
        {"_NORMAL", "", "", "FONTNORMAL"},
        {"_DS", codes->DS, codes->DS_OFF, "FONTNORMAL"},
    };
    for (const Case& k : cases) {
        const rt::Array a = attr(k.name);
        EXPECT_EQ(s(a.get(1)), k.on) << k.name;
        EXPECT_EQ(s(a.get(2)), k.off) << k.name;
        EXPECT_EQ(a.get(3).symbol_value(), rt::Symbol(k.font)) << k.name;
    }
    const rt::Array ul = attr("_UL"), normal_ul = attr("_NORMAL_UL");
    for (size_t i = 1; i <= 3; ++i) EXPECT_TRUE(rt::exact_equal(ul.get(i), normal_ul.get(i)));
    report->PDOSFONTON = codes->EMPH;
    report->PDOSFONTOFF = codes->EMPH_OFF;
    const rt::Array cont = attr("_FONTCONTINUE");
    EXPECT_EQ(s(cont.get(1)), codes->EMPH);
    EXPECT_EQ(s(cont.get(2)), codes->EMPH_OFF);
    EXPECT_EQ(cont.get(3).symbol_value(), "FONTCONTINUE"_sym);
}

TEST_F(FormatReport, TheFormatEnvironmentIsPublished) {
    dot_matrix();
    GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
    rt::assign(GOCURCOMPANY, "ISNO"_sym, Value("001"));
    rt::assign(GOCURCOMPANY, "NAME"_sym, Value("  SHREE MEDICAL AGENCIES  "));
    rt::assign(GOCURCOMPANY, "ADDRESS"_sym, Value(" 12, M.G. ROAD "));
    report->NCOPIES = 2;
    report->DOSBASED = true;
    report->BAR = "|";
    report->HZBAR = "-";
    report->LPRINTCOMP = true;
    report->PAGEPGMARGIN = 3;

    EXPECT_TRUE(report->UPDATEFORFORMAT(Value(true)));  // the designer's runner keeps its checks
    using rt::dyn::get;
    EXPECT_EQ(get("OTBR"_sym).object_value(), report.get());
    EXPECT_EQ(s(get("MNAME"_sym)), "SHREE MEDICAL AGENCIES");
    EXPECT_EQ(s(get("MADDRESS"_sym)), "12, M.G. ROAD");
    EXPECT_EQ(get("COPIES"_sym).as_long(), 2);
    EXPECT_TRUE(rt::is_true(get("LDOSBASED"_sym)));
    EXPECT_EQ(get("_CENTER"_sym).as_long(), 3);
    EXPECT_EQ(get("_RIGHT"_sym).as_long(), 2);
    EXPECT_EQ(s(get("_COMPRESS"_sym).array_value().get(1)), codes->COMPRESS);
    EXPECT_EQ(s(get("_BAR"_sym)), "|");
    EXPECT_EQ(s(get("_HZBAR"_sym)), "-");
    EXPECT_EQ(get("OFONT"_sym).object_value(), codes.get());
    EXPECT_TRUE(report->LPRINTCOMP);
    EXPECT_EQ(report->PAGEPGMARGIN, 3);

    EXPECT_TRUE(report->UPDATEFORDOSFORMAT());
    EXPECT_EQ(s(get("DOSCOMPRESS"_sym)), codes->COMPRESS);
    EXPECT_EQ(s(get("DOSEXP"_sym)), codes->EXP);
    EXPECT_EQ(s(get("DOSD_E_U_OFF"_sym)), codes->D_E_U_OFF);
    EXPECT_EQ(s(get("DOSNORMAL"_sym)), codes->NORMAL);
}

TEST_F(FormatReport, PreparingADocumentSuspendsThePageChecks) {
    report->LPRINTCOMP = true;
    report->LPRINTLINE = true;
    report->PAGEPGMARGIN = 3;
    const int32_t before = report->NCHECKPAGESKIP;
    report->UPDATEFORFORMAT(Value());
    EXPECT_FALSE(report->LPRINTCOMP);
    EXPECT_FALSE(report->LPRINTLINE);
    EXPECT_EQ(report->PAGEPGMARGIN, 0);
    EXPECT_EQ(report->NCHECKPAGESKIP, before + 1);
}

TEST_F(FormatReport, ARuleAsTextCarriesDoubleStrikeOffTheScreen) {
    dot_matrix();
    report->HZBAR = "-";
    EXPECT_EQ(report->UNDERLINE(Value(), Value(), Value(), Value()), codes->DS + std::string(80, '-') + codes->DS_OFF);
    EXPECT_EQ(report->UNDERLINE(Value(5), Value("="), Value("<"), Value(">")), "<=====>");
    report->PRINTOPT = 1;
    EXPECT_EQ(report->UNDERLINE(Value(), Value(), Value(), Value()), std::string(80, '-'));
}

TEST_F(FormatReport, AFormatKeepsItsPageWidthAndDrawsBoxes) {
    report->PAGEWIDTH = 136;
    rt::send(*report, "CLEARCOLUMNLIST"_sym);
    EXPECT_TRUE(rt::is_true(rt::send(*report, "DEFINECOLUMNS"_sym)));
    EXPECT_FALSE(report->CHANGEPAGEWIDTH);
    ASSERT_TRUE(report->GETCOLUMN(Value(3)).is_nil());
    auto& useless = dynamic_cast<TBREPORTCOL&>(*report->GETCOLUMN(Value(2)).object_value());
    EXPECT_EQ(useless.SYMNAME, "USELESS"_sym);
    EXPECT_EQ(rt::send(*report, "COLSPRNWIDTHRESET"_sym).as_long(), 136);
    EXPECT_EQ(rt::send(*report, "COLSPRNWIDTH"_sym).as_long(), 136);
    EXPECT_EQ(report->PAGEWIDTH, 136);

    // Windows pages of a format get the box set, not blanks.
    report->DOSBASED = false;
    report->SETBARS(Value());
    EXPECT_EQ(report->HZBAR, "\xC4");
    EXPECT_EQ(report->BAR, "\xB3");
    EXPECT_EQ(report->TLCBAR, "\xDA");
    EXPECT_EQ(report->BRCBAR, "\xD9");
}

TEST_F(FormatReport, TheMonthPickerRunsOverTheFinancialYear) {
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    rt::assign(GOGLOBALCONST, "STARTFY"_sym, Value::date(rt::ymd_to_day(2023, 4, 1)));
    // The list opens at the parameter window's right edge.
    auto probe = rt::ref_cast<FMTPROBEREPORT>(rt::create("FMTPROBEREPORT"_sym));
    probe->use_window(Value(rt::create("FMTPARAMWINDOW"_sym)));
    EXPECT_TRUE(probe->PBMONTHLIST(Value()));
    EXPECT_EQ(ui.pickers, std::vector<std::string>{" Month 12/12/1 at 412,0"});
    ui.pickers.clear();

    ui.tick = 11;  // February
    EXPECT_TRUE(report->PBMONTHLIST(Value()));
    ASSERT_EQ(report->MNTHRNGARRAY.size(), 12u);
    EXPECT_EQ(ui.pickers, std::vector<std::string>{" Month 12/12/1 at 0,0"});
    auto row = [&](size_t i) { return report->MNTHRNGARRAY.get(i).array_value(); };
    EXPECT_EQ(s(row(1).get(1)), "APR 2023");
    EXPECT_EQ(s(row(9).get(1)), "DEC 2023");
    EXPECT_EQ(s(row(10).get(1)), "JAN 2024");
    EXPECT_EQ(s(row(12).get(1)), "MAR 2024");
    EXPECT_EQ(s(report->MNTHARRAY.get(12).array_value().get(1)), "MAR 2024");
    EXPECT_EQ(row(11).get(3).date_value(), rt::ymd_to_day(2024, 2, 1));
    EXPECT_EQ(row(11).get(4).date_value(), rt::ymd_to_day(2024, 2, 29));  // a leap year
    EXPECT_EQ(row(1).get(4).date_value(), rt::ymd_to_day(2023, 4, 30));
    EXPECT_TRUE(rt::is_true(row(11).get(2)));

    // A second click keeps the lists and the selection.
    ui.tick = 0;
    report->PBMONTHLIST(Value());
    EXPECT_TRUE(rt::is_true(row(11).get(2)));
    EXPECT_FALSE(rt::is_true(row(1).get(2)));
}

// DOS text into a spool file, with the page checks held off.
class FormatReportOnDos : public FormatReport {
protected:
    std::string spool;
    int handle = -1;

    void SetUp() override {
        FormatReport::SetUp();
        spool = (std::filesystem::temp_directory_path() / ("fmtreport_" + std::to_string(::getpid()) + ".prn")).string();
        handle = rt::file_create(spool);
        ASSERT_GE(handle, 0);
        report->PTRHANDLE = Value(handle);
        report->DOSBASED = true;
        report->LSETPRINTON = true;
        report->NCHECKPAGESKIP = 1;
        dot_matrix();
    }
    void TearDown() override {
        if (handle >= 0) rt::file_close(handle);
        std::filesystem::remove(spool);
        FormatReport::TearDown();
    }
    std::string written() {
        rt::file_close(handle);
        handle = -1;
        std::ifstream in(spool, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

TEST_F(FormatReportOnDos, ANewLineClosesThePendingAttributeFirst) {
    // As the format functions leave a line printed in emphasis.
    report->PDOSFONTON = codes->EMPH;
    report->PDOSFONTOFF = codes->EMPH_OFF;
    rt::send(*report, "__QOUT"_sym, {Value("INVOICE")});
    EXPECT_TRUE(report->PDOSFONTON.empty());
    EXPECT_TRUE(report->PDOSFONTOFF.empty());
    // A line printed in the normal attribute writes no codes.
    rt::send(*report, "__QOUT"_sym, {Value("PLAIN")});
    EXPECT_EQ(written(), codes->EMPH_OFF + "\r\nINVOICE\r\nPLAIN");
}

// A format's QOUT starts its line through the format's own new-line
// operation, which closes the pending attribute first.
TEST_F(FormatReportOnDos, QoutClosesThePendingAttributeThroughTheLineOutput) {
    report->PDOSFONTON = codes->EMPH;
    report->PDOSFONTOFF = codes->EMPH_OFF;
    rt::send(*report, "QOUT"_sym, {Value("INVOICE"), Value(), Value(), Value("FONTNORMAL")});
    EXPECT_EQ(written(), codes->EMPH_OFF + "\r\nINVOICE");
}

TEST_F(FormatReport, ThePageEndTestOfFormatsLeavesOneLineOfRoom) {
    report->DOSBASED = true;
    report->PAGELENGTH = 66;
    for (int count = 55; count <= 66; ++count) {
        report->LINECOUNT = count;
        EXPECT_EQ(report->CHECKOUTOFFMTPAGE(Value(5)), count >= 66 - 5 - 1) << count;
    }
}

// A gap of n lines on Windows pages counts its lines and tells the gap how
// many lines are still to come on the page, never fewer than one; DOS text
// counts the empty lines as it writes them.
TEST_F(FormatReport, AGapNearThePageEndLeavesABalanceOfOneLine) {
    auto probe = rt::ref_cast<FMTPROBEREPORT>(rt::create("FMTPROBEREPORT"_sym));
    probe->DOSBASED = false;
    probe->PRINTOPT = 2;
    probe->PAGELENGTH = 66;
    struct Case {
        int32_t count, lines;
        double balance;
    } cases[] = {{10, 5, 51}, {60, 5, 1}, {64, 5, 1}, {66, 3, 1}};
    for (const Case& c : cases) {
        probe->added.clear();
        probe->LINECOUNT = c.count;
        rt::send(*probe, "SKIPLINES"_sym, {Value(c.lines)});
        ASSERT_EQ(probe->added.size(), 1u) << c.count;
        EXPECT_EQ(rt::access(probe->added[0], "NLINES"_sym).as_long(), c.lines) << c.count;
        EXPECT_EQ(rt::access(probe->added[0], "BALANCELINES"_sym).as_number(), c.balance) << c.count;
        EXPECT_EQ(probe->LINECOUNT, c.count + c.lines) << c.count;
    }
}

TEST_F(FormatReportOnDos, AGapIsEmptyLinesCountedOnce) {
    report->LINECOUNT = 4;
    report->PAGELENGTH = 66;
    rt::send(*report, "SKIPLINES"_sym, {Value(3)});
    EXPECT_EQ(report->LINECOUNT, 7);
    EXPECT_EQ(written(), "\r\n\r\n\r\n");
}

// Format lines are text compiled when the document prints: they read the
// published environment (OTBR, the alignment codes, the attributes, the
// box characters, COPIES), keep their own names on the report and print
// through it. DOS text takes the texts as the lines pad them.
TEST_F(FormatReportOnDos, FormatLinesCompiledFromTextPrintThroughTheReport) {
    report->HZBAR = "\xC4";
    report->NCOPIES = 2;
    report->PAGEWIDTH = 24;
    report->UPDATEFORFORMAT(Value());
    report->UPDATEFORDOSFORMAT();
    const char* const lines[] = {
        "OTBR:QOUT(PadC('TAX INVOICE', 24), 24, _CENTER)",
        "OTBR:PARTY := 'A1 TRADERS', OTBR:QOUT(PadR(OTBR:PARTY, 12), 12, _LEFT)",
        "OTBR:QQOUT(PadL(LTrim(Str(COPIES)), 3), 3, _RIGHT)",
        "OTBR:QOUT(_EMPH[1] + 'NET' + _EMPH[2])",
        "OTBR:QOUT(OTBR:UNDERLINE(6))",
        "OTBR:QOUT(DOSCOMPRESS + 'BATCH' + DOSCOMP_OFF)",
    };
    for (const char* line : lines) rt::compile(line)->eval({});
    EXPECT_EQ(s(rt::access(*report, "PARTY"_sym)), "A1 TRADERS");
    EXPECT_TRUE(ui.errors.empty());
    const std::string expected = "\r\n" "      TAX INVOICE       " "\r\n" "A1 TRADERS    2" "\r\n" + codes->EMPH +
                                 "NET" + codes->EMPH_OFF + "\r\n" + codes->DS + std::string(6, '\xC4') +
                                 codes->DS_OFF + "\r\n" + codes->COMPRESS + "BATCH" + codes->COMP_OFF;
    EXPECT_EQ(written(), expected);
}

}  // namespace fmtreport_test

namespace fmtreport_test {

// A member as a walk compares it: a list by its identity and items, a
// column list by its count too.
std::string shape(const Value& v, int depth = 0) {
    if (v.is_array()) {
        std::string out = "A" + std::to_string(reinterpret_cast<uintptr_t>(v.array_value().rep())) + "{";
        if (depth < 2)
            for (const Value& e : v.array_value()) out += shape(e, depth + 1) + ",";
        return out + "}";
    }
    if (v.is_object()) {
        std::string out = "O" + std::to_string(reinterpret_cast<uintptr_t>(v.object_value()));
        if (v.object_value()->rt_class().is("TBARRAY"_sym)) out += "#" + rt::access(v, "COUNT"_sym).to_text();
        return out;
    }
    return std::string(1, rt::kind_letter(v.kind())) + ":" + v.to_text();
}

// Every message a stored text may send to a report it is handed, the
// window and the text report alike, leaves the report's members as they
// were when the run ends (also when the call ends in an error), but for
// the print's progress the report's header names, and makes no file.
TEST_F(FormatReport, EveryMessageAStoredTextSendsLeavesAHandedReportWholeButThePrintsProgress) {
    const std::set<std::string> progress = {"LINECOUNT", "PAGECOUNT",         "FIRSTPAGE", "OLINE",
                                            "ABARPOINTS", "LLASTLINEISHZLINE", "FOOTLINE",  "LPRINTCOMP"};
    rt::CompileOptions o;
    o.stored = rt::stored_origin("print format 3, block Lines");
    std::set<std::string> left;
    int calls = 0;
    // In a folder of its own, where no call may make a file.
    const std::filesystem::path was = std::filesystem::current_path();
    const std::filesystem::path here = std::filesystem::temp_directory_path() / ("vrqwalk" + std::to_string(::getpid()));
    std::filesystem::create_directories(here);
    std::filesystem::current_path(here);
    auto files = [&] {
        std::string out;
        for (const auto& e : std::filesystem::directory_iterator(here)) out += " " + e.path().filename().string();
        return out;
    };
    for (const char* cls : {"TBWINFMTREPORT", "TBFMTREPORT"}) {
        const rt::Class* c = rt::find_class(rt::Symbol(cls));
        ASSERT_NE(c, nullptr) << cls;
        for (rt::Symbol m : c->method_names()) {
            if (rt::message_reach(m) != rt::Reach::Allowed || !rt::message_allowed_on(m, *c)) continue;
            for (const char* args : {"", "1", "'x'", ".T."}) {
                rt::Ref<rt::Object> r = rt::create(rt::Symbol(cls));
                if (auto* w = dynamic_cast<TBWINREPORT*>(r.get())) {
                    w->VALROUNDEDBY = 2;
                    w->PRINTOPT = 2;
                    w->PAGEWIDTH = 80;
                    w->COLUMNLIST = Value(rt::create("TBARRAY"_sym));
                    w->FONT = Value(codes);
                }
                std::vector<std::pair<rt::Symbol, std::string>> before;
                for (rt::Symbol iv : c->ivar_names()) before.emplace_back(iv, shape(rt::access(*r, iv)));
                rt::dyn::PrivateFrame frame;
                frame.declare("OTBR"_sym, Value(r));
                try {
                    rt::StoredRunScope run;
                    rt::compile(std::string("OTBR:") + m.name() + "(" + args + ")", o)->eval({});
                } catch (...) {
                    // Wrong arguments, a refused box: what it set counts all the same.
                }
                ++calls;
                if (const std::string made = files(); !made.empty()) {
                    left.insert(std::string(cls) + ":" + m.name() + " made" + made);
                    for (const auto& e : std::filesystem::directory_iterator(here)) std::filesystem::remove_all(e.path());
                }
                for (const auto& [iv, was] : before)
                    if (!progress.count(iv.name()) && shape(rt::access(*r, iv)) != was)
                        left.insert(std::string(cls) + ":" + m.name() + " " + iv.name());
            }
        }
    }
    std::filesystem::current_path(was);
    std::filesystem::remove_all(here);
    EXPECT_GT(calls, 400);
    std::string listed;
    for (const std::string& l : left) listed += "\n  " + l;
    EXPECT_TRUE(left.empty()) << "members left by the run:" << listed;
}

}  // namespace fmtreport_test

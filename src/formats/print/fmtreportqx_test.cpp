// Second-edition format printing: the copies split between the report's
// pages and the format lines, the private variables of one print run, the
// second edition's settings published for the format lines, the bar-code
// font attribute and the refused format creation without lines. Tests that
// need the run cycle, parameter window or fonts of the base report skip
// until the base class carries them.
#include "formats/print/fmtreportqx.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "reports/register.h"
#include "util/context.h"
#include "util/testkit.h"
#include "util/ui.h"

using rt::Value;

namespace fmtreportqx_test {

// A document print as the second edition's subclasses make one: its START
// notes what the format lines would see.
class QXTESTPRINT : public TBWINFMTREPORTQX {
    RT_CLASS(QXTESTPRINT)
public:
    std::vector<std::string> seen;
    Value START(rt::Args) override {
        for (const char* name : {"COPIES", "USEDOSLENGTH", "LDOSBASED", "_USELESS", "CARGO20", "DOSNORMAL"})
            seen.push_back(std::string(name) + "=" + rt::alltrim(rt::dyn::get(rt::Symbol(name)).to_text()));
        return Value(true);
    }
};

const rt::Class& QXTESTPRINT::static_class() {
    static const rt::Class& c = rt::ClassDef<QXTESTPRINT>("QXTESTPRINT", TBWINFMTREPORTQX::static_class())
                                    .creatable()
                                    .method("START", &QXTESTPRINT::START)
                                    .build();
    return c;
}

// The calls of a direct run, in their order: the format's name restored,
// the format made to exist (the format store's function, noted by the
// stand-in below), the printing device set, the print loop with what it
// sees. With refuse_format the format cannot be defined.
std::vector<std::string> g_calls;

class QXDIRECTPRINT : public TBWINFMTREPORTQX {
    RT_CLASS(QXDIRECTPRINT)
public:
    bool refuse_format = false;
    bool RESTOREFORMATNAME() override {
        g_calls.push_back("RESTOREFORMATNAME");
        return TBWINFMTREPORTQX::RESTOREFORMATNAME();
    }
    bool DEFINEFMT() override {
        if (refuse_format) return false;
        return TBWINFMTREPORTQX::DEFINEFMT();
    }
    Value SETPRINTINGDEVICE(rt::Args a) override {
        g_calls.push_back("SETPRINTINGDEVICE " + rt::alltrim(a[0].to_text()) + " " + rt::alltrim(a[1].to_text()) +
                          " " + rt::alltrim(a[2].to_text()));
        return TBWINFMTREPORTQX::SETPRINTINGDEVICE(a);
    }
    Value START(rt::Args) override {
        g_calls.push_back(std::string("START ") + (DOSBASED ? "DOS" : "driver") + " COPIES=" +
                          rt::alltrim(rt::dyn::get("COPIES"_sym).to_text()) + " NCOPIES=" + std::to_string(NCOPIES));
        return Value(true);
    }
};

const rt::Class& QXDIRECTPRINT::static_class() {
    using T = QXDIRECTPRINT;
    static const rt::Class& c = rt::ClassDef<T>("QXDIRECTPRINT", TBWINFMTREPORTQX::static_class())
                                    .creatable()
                                    .method("RESTOREFORMATNAME", &T::RESTOREFORMATNAME)
                                    .method("DEFINEFMT", &T::DEFINEFMT)
                                    .method("SETPRINTINGDEVICE", &T::SETPRINTINGDEVICE)
                                    .method("START", &T::START)
                                    .build();
    return c;
}

// The format store is a subsystem of its own; until it is part of the
// program, a function of its name notes what a direct run asks of it.
Value noted_default_format(rt::Args a) {
    g_calls.push_back("CREATEDEFAULTFMT " + rt::alltrim(a[0].to_text()) + " " + rt::string_or_empty(a[1]) + " " +
                      rt::string_or_empty(a[2]));
    return Value(true);
}

// What a label printer attaches as its label device: the bar-code font.
class QXTESTLABELDEVICE : public rt::Object {
    RT_CLASS(QXTESTLABELDEVICE)
public:
    std::string BARFONTNAME = "IDAutomationHC39M";
    int32_t BARFONTSIZE = 14;
};

const rt::Class& QXTESTLABELDEVICE::static_class() {
    using T = QXTESTLABELDEVICE;
    static const rt::Class& c = rt::ClassDef<T>("QXTESTLABELDEVICE", rt::Object::static_class())
                                    .creatable()
                                    .ivar("BARFONTNAME", &T::BARFONTNAME)
                                    .ivar("BARFONTSIZE", &T::BARFONTSIZE)
                                    .build();
    return c;
}

class RecordingUi : public util::Ui {
public:
    std::vector<std::string> boxes;
    void info_box(const Value&, const std::string& caption, const std::string& text) override {
        boxes.push_back(caption + ": " + text);
    }
};

class SecondEditionFormat : public ::testing::Test {
protected:
    rt::Ref<QXTESTPRINT> report;
    RecordingUi ui;
    util::UiScope scope{ui};

    void SetUp() override {
        reports::register_classes();
        QXTESTPRINT::static_class();
        report = rt::ref_cast<QXTESTPRINT>(rt::create("QXTESTPRINT"_sym));
    }
    void TearDown() override {
        GOSYSCONST = Value();
        GOGLOBALCONST = Value();
    }
};

TEST_F(SecondEditionFormat, CopiesAreSplitBetweenThePagesAndTheFormatLines) {
    EXPECT_EQ(report->NOOFCOPIES, 1);
    EXPECT_EQ(report->NORIENTATION, 1);
    // DOS-style text: the format lines repeat themselves.
    report->DOSBASED = true;
    report->NOOFCOPIES = 3;
    EXPECT_TRUE(rt::is_true(rt::send(*report, "STARTPRINTING"_sym)));
    EXPECT_EQ(report->NCOPIES, 1);
    EXPECT_EQ(report->NOOFCOPIES, 3);
    EXPECT_EQ(report->seen, (std::vector<std::string>{"COPIES=3", "USEDOSLENGTH=.T.", "LDOSBASED=.F.", "_USELESS=0",
                                                      "CARGO20=NIL", "DOSNORMAL=NIL"}));
    // The variables end with the run.
    EXPECT_FALSE(rt::dyn::exists("USEDOSLENGTH"_sym));
    EXPECT_FALSE(rt::dyn::exists("CARGO20"_sym));

    // Driver output: the pages are printed that many times, the lines once.
    report->seen.clear();
    report->DOSBASED = false;
    rt::send(*report, "STARTPRINTING"_sym);
    EXPECT_EQ(report->NCOPIES, 3);
    EXPECT_EQ(report->NOOFCOPIES, 1);
    EXPECT_EQ(report->seen.front(), "COPIES=1");
}

TEST_F(SecondEditionFormat, TheSecondEditionsSettingsArePublished) {
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym));
    rt::assign(GOSYSCONST, "REGNOPROMPT"_sym, Value("DL No."));
    rt::assign(GOSYSCONST, "EXTRAFWIDTH"_sym, Value(12));
    rt::assign(GOSYSCONST, "SECRETEWHSR"_sym, Value("rSB"));
    rt::dyn::PrivateFrame frame;
    frame.declare("REGNOPROMPT"_sym);
    EXPECT_TRUE(rt::is_true(rt::send(*report, "UPDATESYSCONST"_sym)));
    EXPECT_EQ(rt::string_or_empty(rt::dyn::get("REGNOPROMPT"_sym)), "DL No.");
    EXPECT_EQ(rt::dyn::get("EXTRAFWIDTH"_sym).as_long(), 12);
    EXPECT_EQ(rt::string_or_empty(rt::dyn::get("SECRETEWHSR"_sym)), "rSB");
    EXPECT_TRUE(rt::dyn::exists("RNDEFFDATE"_sym));
}

TEST_F(SecondEditionFormat, TheBarCodeFontAndTheFormatWithoutLines) {
    const rt::Array zip = rt::access(*report, "_ZIPBARFONT"_sym).array_value();
    ASSERT_EQ(zip.size(), 3u);
    EXPECT_EQ(rt::string_or_empty(zip.get(1)), "");
    EXPECT_EQ(rt::string_or_empty(zip.get(2)), "");
    EXPECT_EQ(zip.get(3).symbol_value(), "ZIPBARFONT"_sym);
    const size_t fonts = report->AFONTARR.size();
    EXPECT_TRUE(rt::is_true(rt::send(*report, "ADDBARFONT"_sym)));  // no label device: nothing
    EXPECT_EQ(report->AFONTARR.size(), fonts);

    EXPECT_TRUE(rt::is_true(rt::send(*report, "CREATEFMT"_sym)));
    EXPECT_EQ(ui.boxes, std::vector<std::string>{"Error: Invalid Method Call CreateFmt()"});
    report->PRINTARRAY.add(Value("ROut(MNAME)"));
    rt::send(*report, "CREATEFMT"_sym);
    EXPECT_EQ(ui.boxes.size(), 1u);
    EXPECT_TRUE(rt::is_true(rt::send(*report, "PRINTREPONAME"_sym)));
    EXPECT_TRUE(rt::is_true(rt::send(*report, "RESTOREFORMATNAME"_sym)));
}

TEST_F(SecondEditionFormat, TheBarCodeFontJoinsEveryRebuiltFontList) {
    QXTESTLABELDEVICE::static_class();
    report->OBLD = Value(rt::create("QXTESTLABELDEVICE"_sym));
    auto last_font = [&] {
        const rt::Array e = report->AFONTARR.get(report->AFONTARR.size()).array_value();
        return rt::alltrim(e.get(2).to_text()) + " " + rt::alltrim(e.get(4).to_text()) + " " +
               rt::string_or_empty(e.get(5));
    };
    ASSERT_TRUE(rt::is_true(rt::send(*report, "ADDDEFAULTFONTS"_sym)));
    EXPECT_EQ(report->AFONTARR.size(), 13u);  // the twelve standard fonts and the bar code
    EXPECT_EQ(last_font(), "ZIPBARFONT 14 IDAutomationHC39M");
    // A font of a face not listed yet rebuilds the list: the bar code again.
    Value device(rt::create("TBPRINTER"_sym, {Value(report.get())}));
    report->__ADDFONTSTOPLOTTER({device});
    report->SETCURRENTFONT({device, Value("FONTNORMAL"_sym), Value("Arial")});
    EXPECT_EQ(report->AFONTARR.size(), 26u);
    EXPECT_EQ(last_font(), "ZIPBARFONT 14 IDAutomationHC39M");
}

TEST_F(SecondEditionFormat, ARequestGivesThePageSizeOnly) {
    QXDIRECTPRINT::static_class();
    auto r = rt::ref_cast<QXDIRECTPRINT>(rt::create("QXDIRECTPRINT"_sym));
    r->refuse_format = true;  // the answer is the format's definition
    r->PAGEWIDTH = 80;
    r->PAGELENGTH = 66;
    r->NOOFCOPIES = 2;
    EXPECT_FALSE(rt::is_true(r->take({.description = "SALE BILL", .first = Value(5), .copies = 4})));
    EXPECT_EQ(r->PAGEWIDTH, 80);
    EXPECT_EQ(r->PAGELENGTH, 66);
    EXPECT_EQ(r->NOOFCOPIES, 2);
    EXPECT_EQ(r->MFMTDESC, "");
    EXPECT_EQ(r->FIRST, 0);
    r->take({.page_width = 40, .page_length = 12});
    EXPECT_EQ(r->PAGEWIDTH, 40);
    EXPECT_EQ(r->PAGELENGTH, 12);
}

TEST_F(SecondEditionFormat, ADirectRunMakesTheFormatSetsTheDeviceAndPrints) {
    // The run's spool files go to a folder of the test's own.
    rt::SettingsScope settings;
    testkit::TempDir folder;
    rt::settings().default_dir = folder.win();
    // The format store's own function is noted in its place for the test.
    const rt::Function* store = rt::find_function("CREATEDEFAULTFMT"_sym);
    const rt::Function kept = store ? *store : rt::Function{"CREATEDEFAULTFMT"_sym, nullptr, 0, -1};
    rt::register_function("CREATEDEFAULTFMT", &noted_default_format);
    struct PutBack {
        const rt::Function& f;
        ~PutBack() {
            if (f.fn) rt::register_function("CREATEDEFAULTFMT", f.fn, f.min_args, f.max_args);
        }
    } put_back{kept};
    QXDIRECTPRINT::static_class();
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    for (bool dot_matrix : {true, false}) {
        rt::Ref<QXDIRECTPRINT> r = rt::ref_cast<QXDIRECTPRINT>(rt::create("QXDIRECTPRINT"_sym));
        rt::assign(GOGLOBALCONST, "LUSEDOTMATRIX"_sym, Value(dot_matrix));
        r->DIRECTRUN = true;
        r->DOSBASED = !dot_matrix;  // EXPOSE takes the setting, whatever it was
        r->PRINTOPT = 1;            // the screen
        r->MFMTID = 7;
        r->MFMTSR = "SI";
        r->MFMTDESC = "SALE INVOICE";
        r->PAGEWIDTH = 96;
        r->PAGELENGTH = 66;
        r->NORIENTATION = 2;
        r->NOOFCOPIES = 3;
        g_calls.clear();
        EXPECT_TRUE(rt::is_true(rt::send(*r, "EXPOSE"_sym, {})));
        EXPECT_EQ(g_calls, (std::vector<std::string>{
                               "RESTOREFORMATNAME", "CREATEDEFAULTFMT 7 SI SALE INVOICE", "SETPRINTINGDEVICE 96 66 2",
                               dot_matrix ? "START DOS COPIES=3 NCOPIES=1" : "START driver COPIES=1 NCOPIES=3"}));
        EXPECT_EQ(r->NOOFCOPIES, dot_matrix ? 3 : 1);
        EXPECT_TRUE(ui.boxes.empty());
    }
    // A format that cannot be defined stops the run before the device.
    rt::Ref<QXDIRECTPRINT> r = rt::ref_cast<QXDIRECTPRINT>(rt::create("QXDIRECTPRINT"_sym));
    r->DIRECTRUN = true;
    r->refuse_format = true;
    g_calls.clear();
    EXPECT_FALSE(rt::is_true(rt::send(*r, "EXPOSE"_sym, {})));
    EXPECT_EQ(g_calls, std::vector<std::string>{"RESTOREFORMATNAME"});
}

}  // namespace fmtreportqx_test

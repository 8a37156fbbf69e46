// Second-edition format printing: the copies split between the report's
// pages and the format lines, the private variables of one print run, the
// second edition's settings published for the format lines, the bar-code
// font attribute and the refused format creation without lines. Tests that
// need the run cycle, parameter window or fonts of the base report skip
// until the base class carries them.
#include "reports/fmtreportqx.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "reports/register.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace fmtreportqx_test {

// A document print as the second edition's subclasses make one: its START
// notes what the format lines would see.
class QXTESTPRINT : public TBWINFMTREPORTQX {
    RT_CLASS(QXTESTPRINT)
public:
    std::vector<std::string> seen;
    Value START() {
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

TEST_F(SecondEditionFormat, DosStyleOutputFollowsTheDotMatrixSetting) {
    if (!rt::is_method(*report, "SETPRINTINGDEVICE"_sym) || !rt::is_function("CREATEDEFAULTFMT"_sym) ||
        !rt::is_method(*report, "DIRECTRUN"_sym))
        GTEST_SKIP() << "needs the run cycle, the output targets and the format store";
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    rt::assign(GOGLOBALCONST, "LUSEDOTMATRIX"_sym, Value(true));
    report->DIRECTRUN = true;
    report->DOSBASED = false;
    rt::send(*report, "EXPOSE"_sym, {});
    EXPECT_TRUE(report->DOSBASED);
}

}  // namespace fmtreportqx_test

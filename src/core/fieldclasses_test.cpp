/*
 * Creates field specs by class name, as table classes and windows do, and reads them back through
 * symbol lookups, so registration, inheritance and the runtime's access path are tested along with
 * the values. The fixture registers the classes before each test and supplies the helpers that
 * read a spec's shape. Tests of settings-dependent specs first put a fresh GLOBALCONSTCLASS object
 * into GOGLOBALCONST, then change it between creations, because a spec takes its width and
 * decimals from the settings as it is made. Error boxes land in the testkit's ui record, and the
 * date tests compare counts of them to show which checks complain.
 */
#include <gtest/gtest.h>

#include "core/fieldclasses.h"
#include "core/globalconst.h"
#include "core/appid.h"
#include "platform/dbf/dbf.h"
#include "core/testkit.h"
#include "platform/runtime/date.h"

using namespace testkit;
using rt::Value;

namespace {

class FieldSpecs : public CoreFixture {
protected:
    // The library's classes go in before the program's, whose specs derive from them. The results
    // of the two static_class calls are dropped, so the calls matter only for their effect on the
    // runtime; GLOBALCONSTCLASS is later created by name.
    void SetUp() override {
        dbf::register_library();
        core::register_field_specs();
        APPLICATIONID::static_class();
        GLOBALCONSTCLASS::static_class();
    }

    static Value make(const char* cls, rt::Args args = {}) { return Value(rt::create(rt::Symbol(cls), args)); }
    static std::string type(const Value& s) { return std::string(get(s, "VALTYPE"_sym).string_value()); }
    static int length(const Value& s) { return get(s, "LENGTH"_sym).long_value(); }
    static int decimals(const Value& s) { return get(s, "DECIMALS"_sym).long_value(); }
    // The caption is not a member of the spec itself but of its hyperlabel, hence the two steps.
    static std::string caption(const Value& s) {
        return std::string(rt::access(get(s, "HYPERLABEL"_sym), "CAPTION"_sym).string_value());
    }
    // Unlike the caption, the hyperlabel's NAME is a symbol, so reading it as a string would not
    // do.
    static std::string name(const Value& s) {
        return rt::access(get(s, "HYPERLABEL"_sym), "NAME"_sym).symbol_value().name();
    }
    // EXPECT rather than ASSERT, so one wrong spec reports its type, length and decimals together;
    // `what` tells which table row or settings state failed.
    static void expect_shape(const Value& s, const char* t, int len, int dec, const char* what) {
        EXPECT_EQ(type(s), t) << what;
        EXPECT_EQ(length(s), len) << what;
        EXPECT_EQ(decimals(s), dec) << what;
    }
};

}  // namespace

TEST_F(FieldSpecs, TypeLettersLengthsAndCaptions) {
    // The rows pair specs that look alike but differ in type letter. NUMERIC12 is "F" even without
    // decimals, while NUMERICFS(12) is "N" and turns "F" only with decimals. FRQTYFS goes the
    // other way: its defaults 8 and 2 give "F", and an explicit 0 decimals gives "N".
    struct Case {
        const char* cls;
        std::vector<Value> args;
        const char* type;
        int len, dec;
        const char* caption;
    } cases[] = {
        {"NUMERIC10", {}, "N", 10, 0, "Numeric10"},
        {"NUMERIC12", {}, "F", 12, 0, "Numeric12"},
        {"NUMERIC12_2", {}, "F", 12, 2, "Numeric12_2"},
        {"NUMERIC4_2", {}, "F", 4, 2, "Numeric4_2"},
        {"NUMERICFS", {Value(12)}, "N", 12, 0, "Numeric12"},
        {"NUMERICFS", {Value(12), Value(2)}, "F", 12, 2, "Numeric12_2"},
        {"CONDITIONFS", {Value("N"), Value(8), Value(2)}, "F", 8, 2, "NFieldSpec8_2"},
        {"CONDITIONFS", {Value("N"), Value(8)}, "N", 8, 0, "NFieldSpec8"},
        {"CONDITIONFS", {Value("C"), Value(10)}, "C", 10, 0, "CFieldSpec10"},
        {"QTYFS", {}, "N", 7, 0, "QTYFS"},
        {"QTYFS", {Value(9), Value(3)}, "F", 9, 3, "QTYFS"},
        {"FRQTYFS", {}, "F", 8, 2, "FRQTYFS"},
        {"FRQTYFS", {Value(6), Value(0)}, "N", 6, 0, "FRQTYFS"},
        {"CHARACTERFS", {Value(33)}, "C", 33, 0, "Character33"},
        {"CHARACTER40", {}, "C", 40, 0, "Character40"},
        {"CHARACTER5000", {}, "C", 5000, 0, "Character5000"},
        {"TIMEFS", {}, "C", 4, 0, "Time:"},
        {"MEMOFS", {}, "M", 10, 0, "MemoFS"},
        {"MEMO10", {}, "M", 10, 0, "Memo10"},
        {"LOGICALFS", {}, "L", 1, 0, "LogicalFS "},
        {"NUMERIC12_2ZERO", {}, "F", 12, 2, "Value:"},
        {"STDISCTPRFS", {}, "F", 6, 2, "STDISCTPR"},
        {"CRDAYS", {}, "N", 3, 0, "Numeric3"},
        {"DATEFSYY", {}, "D", 8, 0, "DATEFSYY"},
        {"DATEFSYYYY", {}, "D", 10, 0, "DATEFSYYYY"},
        {"DATEFSMMDDYYYY", {}, "D", 10, 0, "DATEFSMMDDYYYY"},
    };
    for (const Case& c : cases) {
        Value s = make(c.cls, rt::Args(c.args));
        // The class name must be the one asked for even where the caption belongs to a more
        // general spec: CRDAYS is captioned "Numeric3".
        EXPECT_EQ(s.object_value()->class_name(), rt::Symbol(c.cls));
        expect_shape(s, c.type, c.len, c.dec, c.cls);
        EXPECT_EQ(caption(s), c.caption) << c.cls;
    }
    // The label's name is checked apart from its caption: here it is NUMERIC12_2 against the
    // caption "Numeric12_2".
    EXPECT_EQ(name(make("NUMERICFS", {Value(12), Value(2)})), "NUMERIC12_2");
    EXPECT_EQ(name(make("STDISCTPRFS")), "STDISCTPR");
    // The colon is part of the picture only. With @R it is not stored, which is why the spec's
    // length is 4 and not 5.
    EXPECT_EQ(std::string(get(make("TIMEFS"), "PICTURE"_sym).string_value()), "@R 99:99");
    EXPECT_EQ(std::string(get(make("NUMERIC6_2P"), "PICTURE"_sym).string_value()), "999.99%");
    // There is no NUMERIC11; the groups carry no behaviour of their own.
    EXPECT_FALSE(rt::is_class("NUMERIC11"_sym));
    // The grouping class does not follow from the type letter: MEMOFS is "M" yet a CFIELDSPEC, and
    // GPCDWIDTHFS is "C" yet an NFIELDSPEC.
    EXPECT_TRUE(rt::is_instance_of(*make("MEMOFS").object_value(), "CFIELDSPEC"_sym));
    EXPECT_TRUE(rt::is_instance_of(*make("GPCDWIDTHFS").object_value(), "NFIELDSPEC"_sym));
    // The date specs derive from the library's DATEFS, so they have no DEFAULTVALUE or EMPTYVALUE;
    // code that handles specs in general must ask before reading these.
    EXPECT_FALSE(rt::is_instance_of(*make("DATEFSYY").object_value(), "TBFIELDSPEC"_sym));
    EXPECT_TRUE(rt::is_instance_of(*make("DATEFSYY").object_value(), "DATEFS"_sym));
}

TEST_F(FieldSpecs, DefaultAndEmptyValues) {
    Value c = get(make("CHARACTER10"), "DEFAULTVALUE"_sym);
    EXPECT_TRUE(c.is_string() && c.string_value().empty());
    Value n = get(make("NUMERIC6"), "DEFAULTVALUE"_sym);
    EXPECT_TRUE(n.is_long() && n.long_value() == 0);
    Value f = get(make("NUMERIC8_2"), "DEFAULTVALUE"_sym);
    EXPECT_TRUE(f.is_float() && f.float_value() == 0);
    EXPECT_FALSE(get(make("LOGICALFS"), "DEFAULTVALUE"_sym).logical_value());
    // For a date the two values differ: a new field starts with today, while an empty entry is day
    // 0.
    EXPECT_EQ(get(make("CONDITIONFS", {Value("D"), Value(8)}), "DEFAULTVALUE"_sym).date_value(), rt::today());
    EXPECT_EQ(get(make("CONDITIONFS", {Value("D"), Value(8)}), "EMPTYVALUE"_sym).date_value(), 0);
    EXPECT_TRUE(get(make("CONDITIONFS", {Value("O"), Value(1)}), "DEFAULTVALUE"_sym).is_nil());
    EXPECT_FALSE(rt::is_access(*make("DATEFSYYYY").object_value(), "DEFAULTVALUE"_sym));

    // The clock is read on both sides of the access because the minute may turn in between. With
    // 10:59:59 before and 11:00:00 after, both "1059" and "1100" are accepted.
    std::string before = rt::time_of_day();
    Value t = get(make("TIMEFS"), "DEFAULTVALUE"_sym);
    std::string after = rt::time_of_day();
    ASSERT_TRUE(t.is_string());
    EXPECT_EQ(t.string_value().size(), 4u);
    std::string hhmm = std::string(t.string_value());
    EXPECT_TRUE(hhmm == before.substr(0, 2) + before.substr(3, 2) || hhmm == after.substr(0, 2) + after.substr(3, 2));
    EXPECT_EQ(get(make("TIMEFS"), "EMPTYVALUE"_sym).string_value(), "");

    // An unknown type letter yields NIL and one error box per access, the two texts differing in
    // the case of "CTYPE". The total of two also shows that the accesses above, including the one
    // for type "O", raised none.
    Value x = make("CONDITIONFS", {Value("X"), Value(5)});
    EXPECT_TRUE(get(x, "DEFAULTVALUE"_sym).is_nil());
    EXPECT_TRUE(get(x, "EMPTYVALUE"_sym).is_nil());
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].text, "CTYPE of X not found");
    EXPECT_EQ(ui.shown[1].text, "cTYPE of X not found");
}

TEST_F(FieldSpecs, DateSpecsShowTheirFormats) {
    // 5 April is chosen so that day and month differ and a swapped order shows: 05/04 against
    // 04/05.
    Value d = Value::date(rt::ymd_to_day(2014, 4, 5));
    std::string format = rt::settings().date_format;
    EXPECT_EQ(rt::send(make("DATEFSYY"), "TRANSFORM"_sym, {d}).string_value(), "05/04/14");
    EXPECT_EQ(rt::send(make("DATEFSMMDDYYYY"), "TRANSFORM"_sym, {d}).string_value(), "04/05/2014");
    // The date format is a shared setting, so formatting through a spec with its own format must
    // leave it as it was.
    EXPECT_EQ(rt::settings().date_format, format);
    EXPECT_EQ(rt::send(make("DATEFSYYYY"), "TRANSFORM"_sym, {d}).string_value(), "05/04/2014");
}

TEST_F(FieldSpecs, RangesRefuseNegatives) {
    struct Case {
        const char* cls;
        const char* message;
    } cases[] = {{"CRDAYS", "Negative Credit Days Not Allowed"},
                 {"QTY5", "Negative Quantity Not Allowed"},
                 {"DAYS5", "Negative Days Not Allowed"}};
    for (const Case& c : cases) {
        Value s = make(c.cls);
        EXPECT_FALSE(rt::send(s, "VALIDATE"_sym, {Value(-1)}).logical_value());
        // A refusal leaves its reason in STATUS as an object. The ASSERT stops the test before
        // DESCRIPTION is read from something that is not one.
        Value status = get(s, "STATUS"_sym);
        ASSERT_TRUE(status.is_object()) << c.cls;
        EXPECT_EQ(rt::access(status, "DESCRIPTION"_sym).string_value(), c.message);
        EXPECT_TRUE(rt::send(s, "VALIDATE"_sym, {Value(0)}).logical_value());
        EXPECT_TRUE(rt::send(s, "VALIDATE"_sym, {Value(999)}).logical_value());
    }
}

TEST_F(FieldSpecs, SettingsDependentSpecs) {
    // `g` and GOGLOBALCONST refer to the same object, so each assignment through `g` below is seen
    // by the next spec made. The changes add up through the test, which makes the order of the
    // blocks matter.
    auto g = rt::ref_cast<GLOBALCONSTCLASS>(rt::create("GLOBALCONSTCLASS"_sym));
    GOGLOBALCONST = Value(g);
    GOSYSCONST = make_settings();
    // Starting values.
    expect_shape(make("GPCDWIDTHFS"), "C", 5, 0, "GPCDWIDTHFS");
    expect_shape(make("PARTYNAMEWIDTHFS"), "C", 30, 0, "PARTYNAMEWIDTHFS");
    expect_shape(make("PDCDWIDTHFS"), "C", 7, 0, "PDCDWIDTHFS");
    expect_shape(make("BNOWIDTHFS"), "C", 10, 0, "BNOWIDTHFS");
    expect_shape(make("RATEFS"), "F", 8, 2, "RATEFS");
    expect_shape(make("BOXSIZEFS"), "N", 3, 0, "BOXSIZEFS");
    expect_shape(make("STDISCOUNTFS"), "F", 6, 2, "STDISCOUNTFS");
    expect_shape(make("ELOOSEQTYFS"), "N", 5, 0, "ELOOSEQTYFS");
    expect_shape(make("EBOXQTYFS"), "N", 4, 0, "EBOXQTYFS");
    expect_shape(make("PARTFS"), "C", 50, 0, "PARTFS");
    EXPECT_EQ(caption(make("PARTFS")), std::string(15, ' '));
    EXPECT_EQ(caption(make("STPARTFS")), "Batch to Print ");
    EXPECT_EQ(caption(make("GPCDWIDTHFS")), "GpCdWidthFS");

    g->STRATEWIDTH = Value(8);
    g->PR3DECIMAL = Value(2);
    expect_shape(make("RATEFS3DEC"), "F", 8, 2, "RATEFS3DEC 2");
    expect_shape(make("RATEFS4DEC"), "F", 10, 4, "RATEFS4DEC");
    g->PR3DECIMAL = Value(3);
    // With STRATEWIDTH 8, the third decimal widens RATEFS3DEC from 8 to 9, so no whole digit is
    // lost. RATEFS4DEC stays at 10 and 4 whatever PR3DECIMAL says.
    expect_shape(make("RATEFS3DEC"), "F", 9, 3, "RATEFS3DEC 3");
    expect_shape(make("RATEFS4DEC"), "F", 10, 4, "RATEFS4DEC");
    g->STRATEWIDTH = Value(7);
    // A setting of 7 still gives 9, while 11 below is taken as it is: the spec does not get
    // narrower than nine.
    expect_shape(make("RATEFS9"), "F", 9, 2, "RATEFS9 7");
    g->STRATEWIDTH = Value(11);
    expect_shape(make("RATEFS9"), "F", 11, 2, "RATEFS9 11");

    expect_shape(make("QTYWIDTHFS", {Value(3)}), "N", 8, 0, "QTYWIDTHFS 5");
    // Widths 6 and 7 give the same length: 7 + 3 = 10, and 6 is treated like 7 rather than giving
    // 9.
    for (int w : {6, 7}) {
        g->STQTYWIDTH = Value(w);
        expect_shape(make("QTYWIDTHFS", {Value(3)}), "N", 10, 0, "QTYWIDTHFS 6/7");
    }

    g->DISCWIDTH = Value(1);
    expect_shape(make("STDISCOUNTFS"), "F", 8, 4, "STDISCOUNTFS %");
    g->DISCTYPE = Value("R");
    expect_shape(make("STDISCOUNTFS"), "F", 9, 4, "STDISCOUNTFS R");
    // The type goes back to "%" first, so that the width of 9 can come only from EDTDISCTYPE; "%"
    // alone gave 8 and "R" gave 9.
    g->DISCTYPE = Value("%");
    g->EDTDISCTYPE = Value(true);
    expect_shape(make("STDISCOUNTFS"), "F", 9, 4, "STDISCOUNTFS editable");

    set(GOSYSCONST, "DISCWIDTH"_sym, Value(2));
    // The 2 just set is the DISCWIDTH of GOSYSCONST; the one in `g` still holds 1 from the
    // discount cases.
    expect_shape(make("MDLESSFS"), "F", 5, 2, "MDLESSFS");
    g->CARGOWIDTH = Value(25);
    expect_shape(make("STCARGOFS"), "C", 25, 0, "STCARGOFS");

    // A field spec keeps what it read when it was made.
    Value kept = make("RATEFS");
    // STRATEWIDTH was 11 when `kept` was made, and raising it to 14 does not reach it. A spec has
    // to be made again to follow a changed setting.
    g->STRATEWIDTH = Value(14);
    EXPECT_EQ(length(kept), 11);
}

TEST_F(FieldSpecs, FinancialYearDates) {
    auto g = rt::ref_cast<GLOBALCONSTCLASS>(rt::create("GLOBALCONSTCLASS"_sym));
    GOGLOBALCONST = Value(g);
    g->STARTFY = Value::date(rt::ymd_to_day(2014, 4, 1));
    g->ENDFY = Value::date(rt::ymd_to_day(2015, 3, 31));
    Value s = make("VALIDDATEFS");
    EXPECT_EQ(type(s), "D");
    // Both ends of the year and the day just outside each are tried, plus day 0, the empty date,
    // which is refused too.
    struct Case {
        int32_t day;
        bool ok;
    } cases[] = {{rt::ymd_to_day(2014, 4, 1), true},
                 {rt::ymd_to_day(2015, 3, 31), true},
                 {rt::ymd_to_day(2014, 3, 31), false},
                 {rt::ymd_to_day(2015, 4, 1), false},
                 {0, false}};
    size_t boxes = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(rt::send(s, "VALIDATE"_sym, {Value::date(c.day), Value()}).logical_value(), c.ok);
        if (!c.ok) ++boxes;
        // Checked on every pass, so a box raised for an accepted date would show as well as one
        // missing for a refused date.
        EXPECT_EQ(ui.count("error"), boxes);
    }
    EXPECT_EQ(ui.shown.back().text, "Invalid Date. Date out of financial year.");
}

TEST_F(FieldSpecs, ReportDatesRunFromTheStartDate) {
    auto g = rt::ref_cast<GLOBALCONSTCLASS>(rt::create("GLOBALCONSTCLASS"_sym));
    GOGLOBALCONST = Value(g);
    g->STARTFY = Value::date(rt::ymd_to_day(2014, 4, 1));
    // SDATE starts out equal to STARTFY, so the report check and the year check share the same
    // limits until SDATE is moved below.
    g->SDATE = Value::date(rt::ymd_to_day(2014, 4, 1));
    g->ENDFY = Value::date(rt::ymd_to_day(2015, 3, 31));
    struct Case {
        int32_t day;
        bool ok;
    } cases[] = {{rt::ymd_to_day(2014, 4, 1), true},
                 {rt::ymd_to_day(2015, 3, 31), true},
                 {rt::ymd_to_day(2014, 3, 31), false},
                 {rt::ymd_to_day(2015, 4, 1), false},
                 {0, false}};
    Value report = make("VALIDREPORTDATE");
    for (const Case& c : cases) {
        size_t before = ui.count("error");
        EXPECT_EQ(core::VALIDREPDATE(Value::date(c.day)), c.ok) << c.day;
        // the report-date field spec reports the same but never fails the window's validation
        EXPECT_TRUE(rt::send(report, "VALIDATE"_sym, {Value::date(c.day)}).logical_value());
        // A refused date brings two boxes, one from the direct call and one from the spec's
        // VALIDATE, which complains but still returns true.
        EXPECT_EQ(ui.count("error"), before + (c.ok ? 0 : 2));
    }
    // a start date inside the year: refused for reports, accepted by the year check
    g->SDATE = Value::date(rt::ymd_to_day(2014, 10, 1));
    // 1 June 2014 lies after STARTFY (1 April) but before the new SDATE (1 October), so the two
    // checks must disagree about it.
    Value inside = Value::date(rt::ymd_to_day(2014, 6, 1));
    EXPECT_FALSE(core::VALIDREPDATE(inside));
    EXPECT_TRUE(rt::send(make("VALIDWINDOWDATE"), "VALIDATE"_sym, {inside}).logical_value());
    EXPECT_EQ(type(report), "D");
}

// The date edits on a window, driven by the test robot: the text typed,
// the date read, the date written back as text.
#include "tables/windows/dateedits.h"

#include <gtest/gtest.h>

#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.h"
#include "tables/windows/names.cls.h"
#include "tables/windows/register.h"
#include "ui/framework/datawin.h"
#include "ui/testkit.h"
#include "ui/windecl.h"

using namespace uitest;
using rt::Value;

namespace {

// A window with four edits, one for each date edit class under test. The tests reach an edit in
// two ways: through ctl by its member name, such as "ODCMONTH", and through the robot by the last
// text of its declaration in capitals, such as "MONTH".
class DATEEDITWIN : public ui::TBDATAWINDOW {
    RT_CLASS(DATEEDITWIN)
public:
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a);
        finish(kWindow, a);
        return rt::Value();
    }
    static constexpr ui::ControlDecl kControls[] = {
        {101,
         "ODCDAY",
         &names::tables_windows::cls::TBDATESLEYY,
         gui::ControlKind::Edit,
         "",
         {10, 10, 60, 12},
         0,
         "Day"},
        {102, "ODCMFG", &names::tables_windows::cls::TBMFGSLE, gui::ControlKind::Edit, "", {10, 26, 60, 12}, 0, "Mfg"},
        {103,
         "ODCEXP",
         &names::tables_windows::cls::TBCEXPIRYSLE,
         gui::ControlKind::Edit,
         "",
         {10, 42, 60, 12},
         0,
         "Exp"},
        {104,
         "ODCMONTH",
         &names::tables_windows::cls::TBEXPIRYSLE,
         gui::ControlKind::Edit,
         "",
         {10, 58, 60, 12},
         0,
         "Month"},
    };
    static constexpr ui::WindowDecl kWindow{"DateEditWin", {0, 0, 120, 80}, "Dates", {"MS Shell Dlg", 8}, kControls};
};

}  // namespace

const rt::Class& DATEEDITWIN::static_class() {
    // Built on the first call and handed back unchanged afterwards. SetUp calls this so that the
    // class is known by name before open_window creates it.
    static const rt::Class& c =
        ui::window_class<DATEEDITWIN>("DATEEDITWIN", ui::TBDATAWINDOW::static_class(), kWindow).build();
    return c;
}

class DateEdits : public UiFixture {
protected:
    rt::Ref<DATEEDITWIN> w;

    void SetUp() override {
        // The library's classes come first, because the window's base and its edits are among
        // them. GOSYSCONST is created anew for each test, so a setting such as DATEFOREXP changed
        // in one test does not reach the next.
        tables_windows::register_classes();
        DATEEDITWIN::static_class();
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
    }
    // Kept out of SetUp so that a test can change a setting before the window exists, as
    // ExpiryAsAWholeDate does.
    void open_window() {
        w = make<DATEEDITWIN>("DATEEDITWIN");
        rt::send(*w, "SHOW"_sym);
    }
    void TearDown() override {
        // w is empty when a test ended before open_window. The window has to go before the base
        // fixture is taken down.
        if (w && w->alive()) rt::send(*w, "DESTROY"_sym);
        UiFixture::TearDown();
    }
    Value ctl(const char* member) { return ui::control(*w, rt::Symbol(member)); }
    // An empty date becomes eight blanks and a value that is not a date becomes "?", so a NIL read
    // from an edit cannot pass for the empty date.
    static std::string day(const Value& v) { return v.is_date() ? rt::dtos(v.date_value()) : "?"; }
    static Value date(int y, int m, int d) { return Value::date(rt::ymd_to_day(y, m, d)); }
    // Types a text into the edit and reads its date.
    std::string typed(Dialog& d, const char* name, const char* text, const char* member) {
        // Reading VALUE is what judges the text: an impossible month is cleared from the edit at
        // that moment, so the tests check the edit's text after this call.
        d.set(name, text);
        return day(rt::access(ctl(member), "VALUE"_sym));
    }
};

TEST_F(DateEdits, ExpiryMonthsInMonthForm) {
    open_window();
    Dialog d = drive(*w);
    EXPECT_EQ(typed(d, "MONTH", "03/2025", "ODCMONTH"), "20250301");
    EXPECT_EQ(d.text("MONTH"), "03/2025");
    EXPECT_EQ(typed(d, "MONTH", "13/2025", "ODCMONTH"), "        ");
    EXPECT_EQ(d.text("MONTH"), "  /    ");
    // The edit has no place for the day: 19 July 2026 is shown as 07/2026.
    rt::assign(ctl("ODCMONTH"), "VALUE"_sym, date(2026, 7, 19));
    EXPECT_EQ(d.text("MONTH"), "07/2026");
    // NIL empties the edit, yet the value read back is still a date, the empty one, and not NIL.
    rt::assign(ctl("ODCMONTH"), "VALUE"_sym, Value());
    EXPECT_EQ(day(rt::access(ctl("ODCMONTH"), "VALUE"_sym)), "        ");
}

// A month fills its edit: a click into it selects it, so the month typed
// next replaces it, the proposed month as the month cleared after a refusal
// ("  /    ", whose caret would fall past the slash); the month given back
// after a box has the focus and is selected the same way.
TEST_F(DateEdits, AMonthClickedIntoOrGivenBackIsTypedOver) {
    open_window();
    Dialog d = drive(*w);
    rt::assign(ctl("ODCMONTH"), "VALUE"_sym, date(2025, 3, 1));
    d.focus("DAY");
    d.click("MONTH");
    EXPECT_EQ(d.focus_name(), "MONTH");
    // Nothing is erased first. The text comes out as exactly 11/2026 only if the click selected
    // the old 03/2025.
    d.type("11/2026");
    EXPECT_EQ(d.text("MONTH"), "11/2026");
    EXPECT_EQ(day(rt::access(ctl("ODCMONTH"), "VALUE"_sym)), "20261101");
    // Clicked again while it has the focus.
    d.click("MONTH");
    d.type("12/2026");
    EXPECT_EQ(d.text("MONTH"), "12/2026");
    // No month: cleared when read.
    EXPECT_EQ(typed(d, "MONTH", "13/2026", "ODCMONTH"), "        ");
    EXPECT_EQ(d.text("MONTH"), "  /    ");
    d.focus("DAY");
    d.click("MONTH");
    d.type("11/2026");
    EXPECT_EQ(d.text("MONTH"), "11/2026");
    EXPECT_EQ(day(rt::access(ctl("ODCMONTH"), "VALUE"_sym)), "20261101");
    // Given back with the focus elsewhere, and with the focus in it.
    for (bool elsewhere : {true, false}) {
        // The first pass leaves the focus in MONTH, which is the state the second pass starts
        // from, so true must come before false. The passes type different months, so text left by
        // the first cannot satisfy the second.
        if (elsewhere) d.focus("DAY");
        auto* month = dynamic_cast<TBEXPIRYSLE*>(ctl("ODCMONTH").object_value());
        ASSERT_NE(month, nullptr);
        month->give_back();
        EXPECT_EQ(d.focus_name(), "MONTH");
        d.type(elsewhere ? "04/2025" : "05/2025");
        EXPECT_EQ(d.text("MONTH"), elsewhere ? "04/2025" : "05/2025");
    }
}

TEST_F(DateEdits, ExpiryAsAWholeDate) {
    rt::assign(GOSYSCONST, "EXPDATEFORMAT"_sym, Value("DD/MM/YYYY"));
    open_window();
    // With the whole-date format the day survives the round trip: the 19th comes back, where the
    // month form would have dropped it.
    rt::assign(ctl("ODCMONTH"), "VALUE"_sym, date(2026, 7, 19));
    EXPECT_EQ(day(rt::access(ctl("ODCMONTH"), "VALUE"_sym)), "20260719");
}

TEST_F(DateEdits, ManufacturingAndSecondEditionExpiryMonths) {
    open_window();
    Dialog d = drive(*w);
    EXPECT_EQ(typed(d, "MFG", "07/98", "ODCMFG"), "19980701");
    rt::assign(ctl("ODCMFG"), "DATEVALUE"_sym, date(2003, 8, 15));
    EXPECT_EQ(d.text("MFG"), "08/03");
    // The picture is not kept as given: "99-99" reads back as "99/9999", with a year length of 4.
    rt::assign(ctl("ODCMFG"), "PICTURE"_sym, Value("99-99"));
    EXPECT_EQ(rt::access(ctl("ODCMFG"), "YEARLEN"_sym).as_int(), 4);
    EXPECT_EQ(rt::string_or_empty(rt::access(ctl("ODCMFG"), "PICTURE"_sym)), "99/9999");

    struct Case {
        const char* place;
        const char* day;
    } cases[] = {{"L", "20240229"}, {"M", "20240215"}, {"F", "20240201"}};
    for (const Case& c : cases) {
        // The setting changes while the window is open, so the edit has to follow it at the next
        // read. For 02/24 it picks the day: L the last (29, a leap year), M the 15th, F the first.
        // The text shown stays 02/24.
        rt::assign(GOSYSCONST, "DATEFOREXP"_sym, Value(c.place));
        EXPECT_EQ(typed(d, "EXP", "02/24", "ODCEXP"), c.day) << c.place;
        EXPECT_EQ(d.text("EXP"), "02/24");
    }
    rt::assign(ctl("ODCEXP"), "VALUE"_sym, Value());
    EXPECT_EQ(day(rt::access(ctl("ODCEXP"), "VALUE"_sym)), "        ");
}

TEST_F(DateEdits, DatesWithTwoDigitYears) {
    open_window();
    Dialog d = drive(*w);
    // Two-digit years turn at 50: 49 is read as 2049 and 50 as 1950.
    EXPECT_EQ(typed(d, "DAY", "31/12/49", "ODCDAY"), "20491231");
    EXPECT_EQ(d.text("DAY"), "31/12/49");
    EXPECT_EQ(typed(d, "DAY", "01/01/50", "ODCDAY"), "19500101");
    EXPECT_EQ(typed(d, "DAY", "31/02/24", "ODCDAY"), "        ");
    rt::assign(ctl("ODCDAY"), "VALUE"_sym, date(2026, 5, 4));
    EXPECT_EQ(d.text("DAY"), "04/05/26");
}

// The balance inquiry window without a screen: the query typed into its
// edits lists the matching accounts with their count and totals in the
// footer, "C&hange" empties the query and the grid, Escape with a
// modifier held leaves it open.
#include "accounts/windows/inquiry/balancewindow.h"

#include "accounts/testkit.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "reports/register.h"
#include "reports/windows/register.h"
#include "tables/kit/attached.h"
#include "ui/grid/browser.h"
#include "ui/windecl.h"

using namespace accountstest;
using rt::Value;

namespace balancewindow_test {

// Gives each test a shown window over three accounts of schedule 3 whose stations differ in case,
// blanks and wording.
class BalanceWindow : public PostingFixture {
protected:
    gui::test::Robot robot;
    rt::Ref<INQUIREBALANCEWINDOW> w;

    void SetUp() override {
        PostingFixture::SetUp();
        reports::register_classes();
        reports_windows::register_classes();
        check("SCHEDULE");
        // The window runs on its own here, with no main window behind it.
        GOMAINWINDOW = Value();
        set_global("LSETRESOLUTION"_sym, Value(false));
        // Negative amounts are debits and positive ones credits: this account counts 1200.50 as
        // debit current balance, the next one 800.00 as credit. The accounts are written before
        // the window opens its tables.
        row("S12", "Delhi", -500, -1200.5);
        row("S7", "NEW DELHI", 0, 800);
        row("B 4", " delhi ", 250, 0);
        w = rt::ref_cast<INQUIREBALANCEWINDOW>(
            rt::create("INQUIREBALANCEWINDOW"_sym, {Value(), Value(), Value(), Value()}));
        rt::send(*w, gui::msg::SHOW());
    }
    // A test may have closed the window itself, so it is destroyed only while it lives, and before
    // the fixture is taken down.
    void TearDown() override {
        if (w && w->alive()) rt::send(*w, gui::msg::DESTROY());
        ui.shown.clear();
        PostingFixture::TearDown();
    }
    // Opens and closes the table for each account, so no handle of the test's own stays open
    // beside the window's.
    void row(const char* code, const char* station, double opening, double current) {
        auto a = open("ACCOUNT");
        add(*a, {{"ACISNO", Value(code)},
                 {"ACNAME", Value(std::string("Party ") + code)},
                 {"ACSTATION", Value(station)},
                 {"ACSCISNO", Value(3)},
                 {"ACOPBAL", Value(opening)},
                 {"ACCURBAL", Value(current)}});
        a->CLOSE();
    }
    Value ctl(const char* m) { return ui::control(*w, rt::Symbol(m)); }
    // Reads the text from the column member of that name; "?" tells a missing column from an empty
    // footer.
    std::string footer(const char* col) {
        Value c = rt::access(Value(w), rt::Symbol(col));
        return c.is_object() ? rt::string_or_empty(rt::access(c, "FOOTER"_sym)) : "?";
    }
    std::string caption() { return rt::string_or_empty(rt::access(ctl("OCCSHOWDETAILS"), gui::msg::CAPTION())); }
    // Counts through the window's own table under its filter, and leaves that table at its end. A
    // missing table gives -1, so it cannot pass for an empty list.
    long listed() {
        long n = 0;
        DBFSERVER* a = tables::table_of(w->ACCOUNTS);
        if (!a) return -1;
        for (a->go_top(); !a->eof(); a->skip(1)) ++n;
        return n;
    }
};

TEST_F(BalanceWindow, AQueryListsItsAccountsWithTheirTotals) {
    EXPECT_EQ(listed(), 0);  // empty until the first query
    EXPECT_EQ(footer("TOTNOCOL"), "Total :     0");
    EXPECT_FALSE(rt::is_true(rt::send(ctl("OCCINQUIRE"), "ISENABLED"_sym)));
    rt::assign(ctl("ODCMSTATION"), gui::msg::VALUE(), Value("delhi"));
    rt::send(*w, "SHOWDETAILS"_sym);
    EXPECT_EQ(caption(), "C&hange");
    // "Delhi" and " delhi " match, "NEW DELHI" does not: the station is compared whole, without
    // regard to case or outer blanks.
    EXPECT_EQ(listed(), 2);
    EXPECT_EQ(footer("TOTNOCOL"), "Total :     2");
    // The current debit comes from S12 alone, as B 4 has a balance of 0; the credit opening below
    // is the 250 of B 4.
    EXPECT_EQ(footer("CURDRBALCOL"), "        1200.50");
    EXPECT_EQ(footer("OPCRBALCOL"), "         250.00");
    EXPECT_FALSE(rt::is_true(rt::send(ctl("ODCMSTATION"), "ISENABLED"_sym)));
    EXPECT_TRUE(rt::is_true(rt::send(ctl("OCCINQUIRE"), "ISENABLED"_sym)));

    // Change: the query and the grid are empty again.
    rt::send(*w, "SHOWDETAILS"_sym);
    EXPECT_EQ(caption(), "S&how Details");
    EXPECT_EQ(listed(), 0);
    EXPECT_EQ(rt::string_or_empty(rt::access(ctl("ODCMSTATION"), gui::msg::VALUE())), "");
    EXPECT_TRUE(rt::is_true(rt::send(ctl("ODCMSTATION"), "ISENABLED"_sym)));
    EXPECT_EQ(footer("CURDRBALCOL"), "           0.00");

    // Debit and credit bounds together list nothing.
    rt::assign(ctl("ODCMDRBAL1"), gui::msg::VALUE(), Value(1.0));
    // S12 meets the first bound with its debit of 1200.50 and S7 the second with its credit of
    // 800, so the empty list comes from combining the two.
    rt::assign(ctl("ODCMCRBAL2"), gui::msg::VALUE(), Value(5000.0));
    rt::send(*w, "SHOWDETAILS"_sym);
    EXPECT_EQ(listed(), 0);
    EXPECT_EQ(footer("TOTNOCOL"), "Total :     0");

    // One account, its code shorter than the field: the grid lists it alone.
    rt::send(*w, "SHOWDETAILS"_sym);
    // Sets the hidden code directly, in place of choosing a name in the lookup. The step before
    // has cleared the bounds, so the code is the one condition left.
    rt::assign(ctl("ODCMACISNO"), gui::msg::VALUE(), Value("S7"));
    rt::send(*w, "SHOWDETAILS"_sym);
    EXPECT_EQ(listed(), 1);
    EXPECT_EQ(footer("TOTNOCOL"), "Total :     1");
    EXPECT_EQ(footer("CURCRBALCOL"), "         800.00");
}

}  // namespace balancewindow_test

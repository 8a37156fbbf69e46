// The discount creation window: the fields each dimension leaves open, the
// rate list and its grid, Update refusing an empty Discount For code,
// asking with the number of entries and saying how many were written, the
// partners filled on leaving a code, and Escape.
#include "admin/masters/windows/discount.h"

#include <gtest/gtest.h>

#include "admin/masters/windows/register.h"
#include "admin/register.h"
#include "platform/gui/element.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "tables/testkit.h"
#include "ui/formdecl.h"

namespace {

using namespace tablestest;

// Drives the discount window over small tables and checks its fields, its messages and the rows it
// leaves in DISCMAS. SetUp runs before each test, registers the classes and then fills a party, a
// group, a category and three discount entries, closing each table before a window is made. Tests
// set control values through the helpers, call the button methods directly or play a user through
// the robot, and read the outcome from the controls, the recorded message boxes in ui.shown and
// the table file itself.
class CreateDiscount : public TablesFixture {
protected:
    // Path of the DISCMAS table, kept so that entries() can read the rows from disk and not
    // through the window.
    std::string file;

    void SetUp() override {
        TablesFixture::SetUp();
        // Both registrations must come before window(), which creates the class by its symbol.
        admin::register_classes();
        masters_windows::register_classes();
        auto cust = open("CUSTOMER", Value(2));
        add(*cust, {{"CUCODE", Value("C5")}, {"CUNAME", Value("SHAH & SONS")}});
        cust->CLOSE();
        auto groups = open("GROUP", Value(2));
        add(*groups, {{"GPCODE", Value("G 2")}, {"GPNAME", Value("SYRUPS")}});
        groups->CLOSE();
        auto cats = open("CATMST", Value(2));
        add(*cats, {{"PDCATCD", Value("S")}, {"PDCATNAME", Value("SYRUP")}});
        cats->CLOSE();
        auto t = open("DISCMAS", Value(2));
        file = dir.file("DISCMAS.DBF");
        // The rates overlap on purpose for the list test: 7 is a credit rate here and a cash rate
        // in the next entry, and 2 is a credit rate there and a cash rate in the third.
        add(*t, {{"MDGPCODE", Value("G1")}, {"MDCASH", Value(5)}, {"MDCREDIT", Value(7)}});
        add(*t, {{"MDGPCODE", Value("G 2")}, {"MDPDCODE", Value("P1")}, {"MDCASH", Value(7)}, {"MDCREDIT", Value(2)}});
        add(*t, {{"MDCUCODE", Value("C5")}, {"MDMINAMT", Value(500)}, {"MDCASH", Value(2)}, {"MDCREDIT", Value(10)}});
        t->CLOSE();
    }
    rt::Ref<CREATEDISCOUNTWIN> window() {
        auto w = rt::ref_cast<CREATEDISCOUNTWIN>(rt::create("CREATEDISCOUNTWIN"_sym, {Value()}));
        // EXPECT and not ASSERT, because gtest's fatal assertions can only be used in functions
        // returning void.
        EXPECT_TRUE(w);
        return w;
    }
    // Adds the ODC prefix, so MMDCUCODE finds ODCMMDCUCODE. The push buttons start with OCC and
    // are out of its reach; the tests call PBSHOW, PBUPDATE and PBEXIT instead.
    static Value control(CREATEDISCOUNTWIN& w, const char* name) {
        return ui::control(w, rt::Symbol(std::string("ODC") + name));
    }
    static std::string text(CREATEDISCOUNTWIN& w, const char* name) {
        return rt::alltrim(rt::string_or_text(rt::access(control(w, name), "VALUE"_sym)));
    }
    static void set(CREATEDISCOUNTWIN& w, const char* name, const Value& v) {
        rt::assign(control(w, name), "VALUE"_sym, v);
    }
    static bool enabled(CREATEDISCOUNTWIN& w, const char* name) {
        // A control that is not a gui::Element counts as not enabled.
        auto* e = dynamic_cast<gui::Element*>(control(w, name).object_value());
        return e && e->enabled();
    }
    // One string per row with the fields joined by bars, in table order. A table that cannot be
    // read gives an empty list.
    std::vector<std::string> entries() {
        return testkit::rows_by_dbfread(file, "MDCUCODE,MDCATCODE,MDGPCODE,MDPDCODE,MDMINAMT,MDCASH,MDCREDIT")
            .value_or(std::vector<std::string>{});
    }
};

TEST_F(CreateDiscount, EachDimensionLeavesItsOwnFieldsOpen) {
    auto w = window();
    EXPECT_EQ(text(*w, "MCMBUPDATE"), "C");
    EXPECT_EQ(text(*w, "MCMBUPDATE1"), "C");
    const char* fields[] = {"MPDCATNAME", "MMDGPCODE", "MMDCUCODE", "MMDCUNAME",
                            "MPDCATNAME1", "MMDGPCODE1", "MMDCUCODE1", "MMDCUNAME1"};
    struct Case {
        const char* dim;
        // The letters follow the order of fields above. For G, DEDDEDEE opens MMDGPCODE and closes
        // its twin MMDGPCODE1, while the category and party filters stay open: a dimension cannot
        // be both target and filter.
        const char* open;     // one letter a field: E enabled, D disabled
        const char* cleared;  // the Filter By fields emptied
    };
    const Case cases[] = {{"C", "EDDDDEEE", "MPDCATNAME1"}, {"G", "DEDDEDEE", "MMDGPCODE1 MGPNAME1"},
                          {"P", "DDEEEEDD", "MMDCUCODE1 MMDCUNAME1"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.dim);
        // Refilled on every pass, so that an empty field can only come from this pass's call and
        // not from the one before.
        for (const char* f : {"MPDCATNAME", "MMDGPCODE", "MMDCUCODE", "MPDCATNAME1", "MMDGPCODE1", "MGPNAME1",
                              "MMDCUCODE1", "MMDCUNAME1"})
            set(*w, f, Value("X"));
        w->ENABLEDISABLECONTROL({Value(k.dim)});
        std::string open;
        for (const char* f : fields) open += enabled(*w, f) ? 'E' : 'D';
        EXPECT_EQ(open, k.open);
        // The cleared list is searched as plain text, so only names ending in 1 are tried;
        // MPDCATNAME would also be found inside MPDCATNAME1.
        for (const char* f : {"MPDCATNAME1", "MMDGPCODE1", "MGPNAME1", "MMDCUCODE1", "MMDCUNAME1"})
            EXPECT_EQ(text(*w, f).empty(), std::string(k.cleared).find(f) != std::string::npos) << f;
        EXPECT_EQ(text(*w, "MMDGPCODE"), "X") << "a Discount For field is never emptied";
    }
    // The last case was P, so the party code is still open from there.
    w->ENABLEDISABLECONTROL({Value("Z")});
    EXPECT_TRUE(enabled(*w, "MMDCUCODE")) << "any other value changes nothing";
    w->PBEXIT();
}

// Show lists the rates; Update wants the code, asks with the count (No
// leaves the window open and the table as it was), writes and says how
// many entries it created.
TEST_F(CreateDiscount, UpdateWantsTheCodeAsksAndSaysWhatWasWritten) {
    auto w = window();
    set(*w, "MPDCATNAME", Value("Syrup"));
    set(*w, "MCHANGEDISC", Value(-2.5));
    w->PBSHOW();
    std::vector<std::string> rates;
    for (const Value& r : w->MRNGARRAY.array_value().items())
        rates.push_back(rt::string_or_empty(r.array_value().get(1)) + rt::str(r.array_value().get(5), 6, 2) + ">" +
                        rt::str(r.array_value().get(9), 6, 2) + " " +
                        rt::string_or_empty(r.array_value().get(3)));
    // Four rates from six: credit 7 and cash 2 are left out because 7 and 2 are already listed,
    // whichever side they came from. Each rate drops by 2.5 and stops at zero, so 2 becomes 0.00
    // and not -0.50. The name typed as Syrup is resolved to code S.
    EXPECT_EQ(rates, (std::vector<std::string>{"C  7.00>  4.50 S", "R  2.00>  0.00 S", "C  5.00>  2.50 S",
                                               "R 10.00>  7.50 S"}));
    EXPECT_EQ(rt::access(w->OARRSERVER, "RECCOUNT"_sym).number_value(), 4);
    EXPECT_EQ(rt::string_or_empty(rt::access(w->OARRSERVER, "PART"_sym)), "All Enteries Cash/Credit");

    const std::vector<std::string> before = entries();
    set(*w, "MPDCATNAME", Value(""));
    // The list from Show is still there, yet the emptied category alone is enough to refuse.
    EXPECT_FALSE(rt::is_true(w->PBUPDATE()));
    EXPECT_EQ(ui.shown.back().text, "Fill in the Category under Discount For.");
    EXPECT_TRUE(w->alive());

    set(*w, "MPDCATNAME", Value("SYRUP"));
    // The answer has to be in place before the call, since the question is asked inside PBUPDATE.
    ui.yes_no_answers = {false};
    EXPECT_FALSE(rt::is_true(w->PBUPDATE()));
    // The count is of entries, three, and not of the four listed rates.
    EXPECT_EQ(ui.shown.back().text,
              "3 discount entries will be created for the Category S.\r\nDo You want to Continue ?");
    EXPECT_TRUE(w->alive());
    EXPECT_EQ(entries(), before);

    ui.yes_no_answers = {true};
    // Declining kept the list, so Update goes ahead without another Show.
    EXPECT_TRUE(rt::is_true(w->PBUPDATE()));
    EXPECT_EQ(ui.shown.back().caption, "Information");
    EXPECT_EQ(ui.shown.back().text, "Updation Completed\r\n3 discount entries created.");
    EXPECT_FALSE(w->alive());
    std::vector<std::string> after = before;
    // New rows follow the old ones, keeping product, group, party and minimum amount and gaining
    // category S. Entry G1 gets credit 4.5 from 7, a rate listed only on the cash side, so rates
    // are matched by value.
    for (const char* row : {"|S|G 2|P1|0.0|4.5|0.0", "|S|G1||0.0|2.5|4.5", "C5|S|||500.0|0.0|7.5"}) after.push_back(row);
    EXPECT_EQ(entries(), after);
}

// With no Show there are no rates to match. PBUPDATE still returns true and closes, so true does
// not mean that rows were written, and no yes or no answer is prepared.
TEST_F(CreateDiscount, UpdateWithoutAListWritesNothingAndCloses) {
    auto w = window();
    set(*w, "MPDCATNAME", Value("SYRUP"));
    const std::vector<std::string> before = entries();
    EXPECT_TRUE(rt::is_true(w->PBUPDATE()));
    EXPECT_EQ(ui.shown.back().text, "No discount entry has a listed rate: nothing was written.");
    EXPECT_FALSE(w->alive());
    EXPECT_EQ(entries(), before);
}

// Leaving a filled code fills its partner; leaving an empty one leaves the
// partner alone. Escape closes only without Shift, Ctrl or Alt.
TEST_F(CreateDiscount, CodesFillTheirNamesAndEscapeAloneCloses) {
    gui::test::Robot robot;
    auto w = window();
    rt::send(*w, "SHOW"_sym);
    gui::test::Dialog d = robot.driver(*w);
    // Picking from the list as a user does must reach the same switching of fields that the first
    // test calls directly.
    d.select("MCMBUPDATE1", "Party");
    EXPECT_TRUE(enabled(*w, "MMDCUCODE"));
    EXPECT_FALSE(enabled(*w, "MPDCATNAME"));
    d.focus("MMDCUCODE");
    set(*w, "MMDCUCODE", Value("C5"));
    // The look-up happens on leaving the code field, so focus must move on after the value is set.
    d.focus("MHAVINGDISC");
    EXPECT_EQ(text(*w, "MMDCUNAME"), "SHAH & SONS");
    d.focus("MMDGPCODE1");
    set(*w, "MMDGPCODE1", Value("G 2"));
    d.focus("MHAVINGDISC");
    EXPECT_EQ(text(*w, "MGPNAME1"), "SYRUPS");
    d.focus("MMDCUCODE");
    set(*w, "MMDCUCODE", Value(""));
    d.focus("MHAVINGDISC");
    EXPECT_EQ(text(*w, "MMDCUNAME"), "SHAH & SONS");

    // Shift+Escape goes first, because the plain key closes the window.
    d.key(gui::VK_ESCAPE, gui::test::kShift);
    EXPECT_TRUE(w->alive());
    d.key(gui::VK_ESCAPE);
    EXPECT_FALSE(w->alive());
}

}  // namespace

// The address book's category and station masters driven through their
// lists and forms: keys typed in small letters kept in capitals, unique in
// any case, the code and the station name fixed once saved, a key another
// station holds refused, and a master the address book names deleted only
// when the user agrees after being told how many parties name it.
#include "exchange/windows/mailing/masters.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/globaltable.h"
#include "exchange/windows/mailing/mailingtest.h"
#include "platform/gui/element.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "tables/testkit.h"
#include "ui/classdef.h"
#include "ui/windecl.h"

using namespace tablestest;
using gui::test::Dialog;
using gui::test::kAlt;
using rt::Value;

namespace {

class MailingMasters : public mailingtest::ListFixture<ui::TBTABLE> {
protected:
    // The number table is opened after the data tables are checked, so that claims in these tests
    // really go through ADDREC and not through the shortcut for a missing table.
    void SetUp() override {
        ListFixture::SetUp();
        for (const char* t : {"PROF", "PLACE", "NAME"}) check(t);
        ASSERT_TRUE(GLOBALOPEN());
    }
    // The list is closed while the number table is still open, so a form that unloads with it can
    // still give its values back.
    void TearDown() override {
        close_list();
        GLOBALCLOSE();
        ListFixture::TearDown();
    }
    // One field of every row, as stored, joined by "|".
    std::string stored(const char* cls, const char* field) {
        // Opens the table afresh, so the result shows what was written and not what the list or
        // form holds. Values keep their padding, as in "DR   |C S  ", which also keeps a blank
        // first value from losing its separator.
        auto t = open(cls);
        std::string out;
        for (const Value& v : values(*t, field)) out += (out.empty() ? "" : "|") + shown_as_stored(v);
        t->CLOSE();
        return out;
    }
    // Moves the list's own server, so the next key typed in the list acts on that row. A failed
    // ASSERT leaves only this helper; the test itself goes on.
    void go_to(const char* order, const std::string& key) {
        auto* s = dynamic_cast<DBFSERVER*>(list->server().object_value());
        ASSERT_NE(s, nullptr);
        s->lib_setorder(Value(order));
        ASSERT_TRUE(s->seek(Value(key), false)) << key;
    }
    ui::TBFORM& form() { return form_as<ui::TBFORM>(); }
    Dialog form_driver() { return robot.driver(form()); }
    // Takes the control's name with its ODC prefix, while focused() answers names without it, such
    // as "MPFNAME".
    bool enabled(const char* member) {
        return ui::as<gui::Element>(ui::control(form(), rt::Symbol(member)))->enabled();
    }
    static std::string focused() {
        gui::Element* f = gui::model().focus();
        return f ? f->name_symbol().name() : std::string();
    }
};

}  // namespace

TEST_F(MailingMasters, CategoryKeysAreCapitalsUniqueInAnyCaseAndTheCodeIsFixedOnceSaved) {
    rows("PROF", {{{"PFCD", Value("DR")}, {"PFNAME", Value("DOCTORS")}}});
    Dialog d = open_list("PROFBROWSER");
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(list.get()), "CAPTION"_sym)), "Category List");
    d.key('A', kAlt);
    Dialog f = form_driver();
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(&form()), "CAPTION"_sym)), "Category Master Data Entry");
    EXPECT_TRUE(enabled("ODCMPFCD"));
    // Saving an untouched form gives two boxes: one from the field check, then the message of
    // TBVALIDATERECORD. Since boxes() hands over each text once, later checks see only new ones.
    f.key('O', kAlt);
    EXPECT_EQ(boxes(), (Texts{"Empty Category Name\r\n Not Allowed", "Blank Category Name"}));
    f.type("MPFNAME", "doctors");
    f.key(gui::VK_TAB);
    EXPECT_EQ(boxes(), (Texts{"Duplicate Category Name\r\nNot Allowed"})) << "names compare in capitals";
    EXPECT_EQ(focused(), "MPFNAME");
    f.set("MPFNAME", "chemist shops");
    f.key(gui::VK_TAB);
    f.type("MPFCD", "dr");
    f.key(gui::VK_TAB);
    EXPECT_EQ(boxes(), (Texts{"Duplicate Category Code\r\nNot Allowed"}));
    // The blank inside the code is kept: "c s" is stored as "C S" padded to five characters.
    f.set("MPFCD", "c s");
    f.key(gui::VK_TAB);
    f.key('O', kAlt);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(stored("PROF", "PFCD"), "DR   |C S  ");
    EXPECT_EQ(stored("PROF", "PFNAME"), "DOCTORS                       |CHEMIST SHOPS                 ");
    form().TBCANCEL({});

    // An existing category: the code is locked, the name may change, and
    // its own name passes the duplicate check.
    go_to("PF_CD", "C S");
    d.key('M', kAlt);
    EXPECT_FALSE(enabled("ODCMPFCD"));
    // Leaving the unchanged name runs the duplicate check against a table that already holds it,
    // in this very record; that must not count as a duplicate.
    f.focus("MPFNAME");
    f.key(gui::VK_TAB);
    EXPECT_TRUE(boxes().empty());
    f.set("MPFNAME", "DOCTORS");
    f.key(gui::VK_TAB);
    EXPECT_EQ(boxes(), (Texts{"Duplicate Category Name\r\nNot Allowed"}));
    f.set("MPFNAME", "chemists");
    f.key(gui::VK_TAB);
    f.key('O', kAlt);
    // The rename changes the row in place: there are still two rows, and the next check shows the
    // codes untouched.
    EXPECT_EQ(stored("PROF", "PFNAME"), "DOCTORS                       |CHEMISTS                      ");
    EXPECT_EQ(stored("PROF", "PFCD"), "DR   |C S  ");
}

TEST_F(MailingMasters, ACategoryOrStationTheAddressBookNamesIsDeletedOnlyWhenTheUserAgrees) {
    rows("PROF", {{{"PFCD", Value("DR")}, {"PFNAME", Value("DOCTORS")}},
                  {{"PFCD", Value("C S")}, {"PFNAME", Value("CHEMIST SHOPS")}},
                  {{"PFCD", Value("X")}, {"PFNAME", Value("UNUSED")}}});
    rows("PLACE", {{{"PLNAME", Value("NAVI MUMBAI")}}, {{"PLNAME", Value("PUNE")}}});
    // Codes shorter than the field, a blank code, inner blanks, a station in
    // small letters.
    rows("NAME", {{{"CSCD", Value("A1")}, {"CSPFCD", Value("C S")}, {"CSPLNAME", Value("navi mumbai")}},
                  {{"CSCD", Value("B2")}, {"CSPFCD", Value("C S")}, {"CSPLNAME", Value("NAVI MUMBAI")}},
                  {{"CSCD", Value("")}, {"CSPFCD", Value("")}, {"CSPLNAME", Value("")}},
                  {{"CSCD", Value("C3")}, {"CSPFCD", Value("C")}, {"CSPLNAME", Value("NAVI")}}});
    Dialog d = open_list("PROFBROWSER");
    go_to("PF_CD", "C S");
    d.key('R', kAlt);
    Dialog f = form_driver();
    // The answer is queued before the key, because the question is asked and answered while the
    // key is being handled.
    ui.yes_no_answers.push_back(false);
    f.key('D', kAlt);
    EXPECT_TRUE(form().LDELETEMODE) << "the form stays, the category with it";
    // A1 and B2 carry "C S". C3 carries "C" and must not count as a match by its beginning, nor
    // may the party with a blank code.
    EXPECT_EQ(boxes(), (Texts{"2 parties of the Mailing List have this category.\r\nDelete it all the same?"}));
    EXPECT_EQ(stored("PROF", "PFCD"), "DR   |C S  |X    ");
    // The refused form is still in delete mode, so the same key asks again, and this time the
    // record goes.
    ui.yes_no_answers.push_back(true);
    f.key('D', kAlt);
    EXPECT_EQ(boxes(), (Texts{"2 parties of the Mailing List have this category.\r\nDelete it all the same?"}));
    EXPECT_EQ(stored("PROF", "PFCD"), "DR   |X    ");
    // Nobody names X: deleted without a question.
    go_to("PF_CD", "X");
    d.key('R', kAlt);
    f.key('D', kAlt);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(stored("PROF", "PFCD"), "DR   ");
    list->TBEXIT({});

    Dialog p = open_list("PLACEBROWSER");
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(list.get()), "CAPTION"_sym)), "Station List");
    go_to("PL_NM", "NAVI MUMBAI");
    p.key('R', kAlt);
    Dialog g = form_driver();
    ui.yes_no_answers.push_back(false);
    g.key('D', kAlt);
    // "navi mumbai" and "NAVI MUMBAI" both count, while "NAVI" does not: case is ignored but the
    // whole name must agree.
    EXPECT_EQ(boxes(), (Texts{"2 parties of the Mailing List have this station.\r\nDelete it all the same?"}))
        << "a station is named in any case";
    EXPECT_EQ(stored("PLACE", "PLNAME"), "NAVI MUMBAI         |PUNE                ");
    go_to("PL_NM", "PUNE");
    p.key('R', kAlt);
    g.key('D', kAlt);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(stored("PLACE", "PLNAME"), "NAVI MUMBAI         ");
}

TEST_F(MailingMasters, AStationNameIsFixedOnceSavedItsStdCodeFreeAndANameAnotherStationHoldsIsRefused) {
    rows("PLACE", {{{"PLNAME", Value("THANE")}, {"PLSTDCD", Value("022")}}});
    // Two pipes keep the processes in step: held tells the test that the other station has its
    // claim, done tells the other station that it may finish.
    int held[2], done[2];
    ASSERT_EQ(::pipe(held), 0);
    ASSERT_EQ(::pipe(done), 0);
    // The child plays a second machine. It closes the number table it inherited, takes the machine
    // name PC2 and opens the table anew before claiming "NASIK", padded to the 20 characters of
    // the station field. Its exit codes 1, 2 and 3 tell which step failed.
    pid_t other = testkit::spawn([&] {
        GLOBALCLOSE();
        const Value pc2(rt::padr("PC2", 15));
        set_global("MACHINEID"_sym, pc2);
        if (!GLOBALOPEN()) return 1;
        const Value t = GOGLOBALTABLE;
        char c =
            rt::is_true(rt::send(t, "ADDREC"_sym, {pc2, Value(true), Value("PLNM"), Value(rt::padr("NASIK", 20)), t}))
                ? 'y'
                : 'n';
        if (::write(held[1], &c, 1) != 1) return 2;
        // Blocks until the test writes to done, so the claim stays held during all the checks
        // below.
        if (::read(done[0], &c, 1) != 1) return 3;
        GLOBALCLOSE();
        return 0;
    });
    char c = 0;
    // Waits for the claim to be in place; without this the form could be tried before "NASIK" is
    // taken.
    ASSERT_EQ(::read(held[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');

    Dialog d = open_list("PLACEBROWSER");
    d.key('A', kAlt);
    Dialog f = form_driver();
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(&form()), "CAPTION"_sym)), "Station Master Information");
    EXPECT_EQ(focused(), "MPLNAME");
    f.type("MPLNAME", "thane");
    f.key(gui::VK_TAB);
    // "THANE" is stored in the table, so the duplicate check refuses it before any claim is made.
    EXPECT_EQ(boxes(), (Texts{"Duplicate Station Name\r\nNot Allowed"}));
    f.set("MPLNAME", "nasik");
    f.key(gui::VK_TAB);
    // Copied because the box texts are needed more than once, and the size is asserted before the
    // first is read.
    const Texts told = boxes();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("Same Value is being used at other node ; PC2"), std::string::npos) << told[0];
    EXPECT_EQ(focused(), "MPLNAME");
    f.set("MPLNAME", "navi mumbai");
    f.key(gui::VK_TAB);
    f.key('O', kAlt);
    EXPECT_TRUE(boxes().empty()) << "an empty STD code is taken";
    form().TBCANCEL({});
    EXPECT_EQ(stored("PLACE", "PLNAME"), "THANE               |NAVI MUMBAI         ");
    // The new station has ten blanks for its STD code, the full width of the field.
    EXPECT_EQ(stored("PLACE", "PLSTDCD"), "022       |          ");

    go_to("PL_NM", "THANE");
    d.key('M', kAlt);
    EXPECT_FALSE(enabled("ODCMPLNAME"));
    // With the name locked, the focus must land on the STD code.
    EXPECT_EQ(focused(), "MPLSTDCD");
    f.set("MPLSTDCD", "0251");
    f.key('O', kAlt);
    EXPECT_EQ(stored("PLACE", "PLSTDCD"), "0251      |          ");
    // Lets the other station close its table and end; exit code 0 confirms that all its steps
    // worked.
    ASSERT_EQ(::write(done[1], "g", 1), 1);
    EXPECT_EQ(testkit::wait_for(other), 0);
}

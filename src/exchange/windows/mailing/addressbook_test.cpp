// The address book's list, form and view dialog over a company's tables:
// the alias proposed from a name's initials, the record checks, a duplicate
// alias refused, the print name kept when a name changes, captions and
// sizes that NAMEEXT gives, the user's own fields on the extra page and as
// list columns, the column layout kept in "Name.Rep", the order chosen by
// the current column, and the view dialog's station line.
#include "exchange/windows/mailing/addressbook.h"

#include <gtest/gtest.h>

#include "core/globaltable.h"
#include "exchange/windows/mailing/mailingtest.h"
#include "platform/gui/element.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "tables/testkit.h"
#include "ui/classdef.h"
#include "ui/grid/browser.h"
#include "ui/windecl.h"
#include "util/params.h"

using namespace tablestest;
using gui::test::Dialog;
using gui::test::kAlt;
using gui::test::Match;
using rt::Value;

namespace {

// Drives the list, the form and the view dialog with simulated keys and clicks, then compares
// message boxes, control values and the rows stored in NAME with the expected text. The fixture
// puts one category (C) and one station (PUNE) in place before the global tables open, and a test
// adds its own NAME and NAMEEXT rows before it opens the list. A test that defines fields runs the
// structure check on NAME after define, so that the file has them when the list reads it. Handlers
// for modal dialogs are registered before the action that opens the dialog.
class AddressBookWindows : public mailingtest::ListFixture<MAILINGLISTBROWSER> {
protected:
    // The category and station rows are written before GLOBALOPEN. If the assertion fails,
    // GoogleTest skips the test's body but still runs TearDown.
    void SetUp() override {
        ListFixture::SetUp();
        for (const char* t : {"PROF", "PLACE", "NAMEEXT", "NAME"}) check(t);
        rows("PROF", {{{"PFCD", Value("C")}, {"PFNAME", Value("CHEMISTS")}}});
        rows("PLACE", {{{"PLNAME", Value("PUNE")}}});
        ASSERT_TRUE(GLOBALOPEN());
    }
    // Undoes SetUp in reverse: the list goes first, while the global tables it may use are still
    // open, and the base fixture last.
    void TearDown() override {
        close_list();
        GLOBALCLOSE();
        ListFixture::TearDown();
    }
    // Writes one definition with no decimals and leaves NEDEFAULT unset. It serves for a standard
    // field such as CSPIN, which gets another caption, as well as for a new one such as EXTRA001.
    void define(const char* name, const char* type, int width, const char* desc, bool index) {
        rows("NAMEEXT", {{{"NENAME", Value(name)},
                          {"NETYPE", Value(type)},
                          {"NEWIDTH", Value(width)},
                          {"NEDECIMAL", Value(0)},
                          {"NEDESC", Value(desc)},
                          {"NEINDEX", Value(index)}}});
    }
    // Joins one field of all the rows that values gives with bars, trailing blanks cut. It opens
    // the table anew instead of asking the list's server, so it reads what was saved.
    std::string stored(const char* field) {
        auto t = open("NAME");
        std::string out;
        // The flag, not a test for an empty result, decides on the bar, because the first value
        // may itself be empty: "" and "Mehta  Sons" must give "|Mehta  Sons", which shows that the
        // first row has no print name.
        bool first = true;
        for (const Value& v : values(*t, field)) {
            out += (first ? "" : "|") + rt::rtrim(shown_as_stored(v));
            first = false;
        }
        t->CLOSE();
        return out;
    }
    Dialog open_list() { return ListFixture::open_list("MAILINGLISTBROWSER"); }
    MAILINGLISTWINDOW& form() { return form_as<MAILINGLISTWINDOW>(); }
    // Takes the control's full name, such as "ODCMCSCD", where the Dialog calls take "MCSCD".
    Value ctl(const char* member) { return ui::control(form(), rt::Symbol(member)); }
    std::string caption_of(const char* member) { return rt::string_or_empty(rt::access(ctl(member), "CAPTION"_sym)); }
    // "caption/field/width" of the list's open columns.
    std::vector<std::string> columns() {
        std::vector<std::string> out;
        for (gui::BDATACOLUMN* c : list->grid()->open_columns())
            out.push_back(rt::rtrim(c->caption) + "/" + c->namesym.name() + "/" + std::to_string(ui::TBLENGTH(*c)));
        return out;
    }
    // Fills the party's edits that need a lookup (category and station).
    void lookups(const char* category, const char* station) {
        // The values are assigned straight to the controls, padded to 5 and 20 characters, so no
        // lookup window has to be driven. An empty station becomes twenty blanks, which the form
        // must still refuse as blank.
        rt::assign(ctl("ODCMCSPFCD"), "VALUE"_sym, Value(rt::padr(category, 5)));
        rt::assign(ctl("ODCMCSPLNAME"), "VALUE"_sym, Value(rt::padr(station, 20)));
    }
};

}  // namespace

TEST(AddressBookAlias, TheInitialsOfTheNameAtMostFive) {
    // The cases fix the rules: one letter for each word, a double blank gives no empty initial,
    // "&" counts as a word, and the sixth word of the first case is dropped. An empty name gives
    // an empty alias.
    const std::pair<const char*, const char*> cases[] = {
        {"ALPHA  BETA GAMMA DELTA EPSILON ZETA", "ABGDE"},
        {"ABC", "A"},
        {"SHAH & SONS", "S&S"},
        {"M K  MEDICALS   ", "MKM"},
        {"", ""},
    };
    for (const auto& [name, alias] : cases) EXPECT_EQ(mailing_windows::alias_of(name), alias) << name;
}

TEST_F(AddressBookWindows, APartyIsAddedWithItsProposedAliasAndChecksAndKeepsItsPrintName) {
    // This party already has the alias MS, which is also what the initials of MEHTA SONS give, so
    // the proposed alias is sure to collide.
    rows("NAME", {{{"CSCD", Value("MS")}, {"CSNAME", Value("MEHTA STORES")}}});
    Dialog d = open_list();
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(list.get()), "CAPTION"_sym)), "Mailing List");
    d.key('A', kAlt);
    Dialog f = robot.driver(form());
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(&form()), "CAPTION"_sym)), "Mailing List Data Entry");
    EXPECT_EQ(caption_of("ODCTXTCSNAME"), "Name");
    EXPECT_EQ(caption_of("ODCTXTCSADDR2"), "Address 2");
    f.set("MCSNAME", "MEHTA  SONS");
    f.key(gui::VK_TAB);
    // The proposal is padded to the five characters of the alias.
    EXPECT_EQ(rt::string_or_empty(rt::access(ctl("ODCMCSCD"), "VALUE"_sym)), "MS   ");
    f.focus("MCSCD");
    f.key(gui::VK_TAB);
    EXPECT_EQ(boxes(), (Texts{"Duplicate Alias\r\nNot Allowed"}));
    f.set("MCSCD", "MS2");
    f.key(gui::VK_TAB);
    f.key('O', kAlt);
    // Category and station are both blank here, yet one box is expected: the checks stop at the
    // first failure, category before station. Each expectation lists just the newest message, so
    // reading boxes() must also clear it.
    EXPECT_EQ(boxes(), (Texts{"Blank Category"}));
    lookups("C", "");
    f.key('O', kAlt);
    EXPECT_EQ(boxes(), (Texts{"Blank Station"}));
    lookups("C", "PUNE");
    f.set("MCSPIN", "411001");
    f.key('O', kAlt);
    EXPECT_TRUE(boxes().empty());
    form().TBCANCEL({});
    EXPECT_EQ(stored("CSCD"), "MS|MS2");
    // The print name is made from the name in mixed case with its double blank kept. The seeded
    // row, written without the form, has none.
    EXPECT_EQ(stored("CSPNAME"), "|Mehta  Sons");
    EXPECT_EQ(stored("CSPLNAME"), "|PUNE");

    // A changed name keeps the alias and the print name stored.
    auto* s = dynamic_cast<DBFSERVER*>(list->server().object_value());
    // seek searches by the key of the current order, so NM_CD must be set before looking for an
    // alias. The record found is the one that Alt+M then opens.
    s->lib_setorder(Value("NM_CD"));
    ASSERT_TRUE(s->seek(Value("MS2"), false));
    d.key('M', kAlt);
    EXPECT_FALSE(ui::as<gui::Element>(ctl("ODCMCSCD"))->enabled());
    f.set("MCSNAME", "MEHTA BROTHERS");
    f.key(gui::VK_TAB);
    f.key('O', kAlt);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(stored("CSCD"), "MS|MS2");
    EXPECT_EQ(stored("CSNAME"), "MEHTA STORES|MEHTA BROTHERS");
    EXPECT_EQ(stored("CSPNAME"), "|Mehta  Sons");
}

TEST_F(AddressBookWindows, DefinitionsGiveCaptionsAndTheUsersFieldsLiveOnTheExtraPageAndInTheList) {
    define("CSPIN", "C", 7, "PIN", false);
    define("EXTRA001", "C", 25, "Spouse", true);
    check("NAME");  // the structure check brings the file into line
    Dialog d = open_list();
    const rt::Array cols = list->GETBROWSERCOLS(list->server()).array_value();
    // This stops the test when the count is wrong, since the lines below read up to column 18.
    ASSERT_EQ(cols.size(), 18u);
    auto col = [&](size_t i) {
        const rt::Array c = cols.get(i).array_value();
        return rt::rtrim(rt::string_or_empty(c.get(1))) + "/" + c.get(2).symbol_value().name() + "/" +
               std::to_string(c.get(3).as_int());
    };
    // The three widths fit one rule, the larger of the field's width and the caption's length plus
    // two: "Alias" gives 5 + 2 = 7, the 20-wide stored "PIN" gives 22, and the 25-wide EXTRA001
    // exceeds its caption's 22.
    EXPECT_EQ(col(1), "Alias/CSCD/7");
    EXPECT_EQ(col(10), "PIN/CSPIN/22") << "the stored description is 20 wide";
    EXPECT_EQ(col(18), "Spouse/EXTRA001/25");
    EXPECT_EQ(columns().back(), "Spouse/EXTRA001/25");
    d.key('A', kAlt);
    Dialog f = robot.driver(form());
    EXPECT_EQ(rt::rtrim(caption_of("ODCTXTCSPIN")), "PIN");
    const rt::Array extra = form().AEXTRA.array_value();
    ASSERT_EQ(extra.size(), 2u);
    EXPECT_EQ(extra.get(1).array_value().get(1).symbol_value().name(), "CSPNAME");
    EXPECT_EQ(extra.get(2).array_value().get(1).symbol_value().name(), "EXTRA001");
    // "Name to Print" has 13 characters and is longer than "Spouse", so it sets the width for the
    // captions of the extra page.
    EXPECT_EQ(form().CAPTIONLEN, 13) << "Name to Print";

    f.set("MCSNAME", "ASHA DESAI");
    f.key(gui::VK_TAB);
    lookups("C", "PUNE");
    // The click on PBEXTRAINFO doesn't return until the modal page closes, so the handler has to
    // be in place beforehand and has to close the page itself.
    robot.on_modal(Match::cls("PARAMETERWINDOW"), [&](Dialog& p) {
        EXPECT_EQ(rt::string_or_empty(rt::access(Value(&p.window()), "CAPTION"_sym)), "Extra Information");
        p.set("CSPNAME", "Dr. Asha Desai");
        p.set("EXTRA001", "Vikram");
        p.click("PUSHOKBUTTON");
    });
    f.click("PBEXTRAINFO");
    EXPECT_EQ(rt::string_or_empty(form().AEXTRA.array_value().get(2).array_value().get(2)), "VIKRAM                   ")
        << "the page types in capitals";
    f.focus("MCSNAME");
    f.key('O', kAlt);
    EXPECT_TRUE(boxes().empty());
    form().TBCANCEL({});
    EXPECT_EQ(stored("CSPNAME"), "DR. ASHA DESAI") << "the extra page's print name wins";
    EXPECT_EQ(stored("EXTRA001"), "VIKRAM");
    EXPECT_EQ(stored("CSCD"), "AD");
}

TEST_F(AddressBookWindows, TheColumnLayoutIsKeptAndTheCurrentColumnChoosesTheOrder) {
    define("EXTRA001", "C", 10, "Route", true);
    check("NAME");
    rows("NAME",
         {{{"CSCD", Value("B")}, {"CSPFCD", Value("Z")}, {"CSNAME", Value("alpha")}, {"EXTRA001", Value("R2")}},
          {{"CSCD", Value("A")}, {"CSPFCD", Value("Y")}, {"CSNAME", Value("Beta")}, {"EXTRA001", Value("R1")}}});
    open_list();
    ui::TBBROWSER* g = list->grid();
    // Pairs of current column and expected order. The user's field in column 18 was defined with
    // an index, and its order carries the field's own name.
    const std::pair<int, const char*> cases[] = {{2, "NM_PF"}, {3, "NM_NM"}, {1, "NM_CD"}, {18, "EXTRA001"}};
    for (const auto& [col, tag] : cases) {
        rt::send(Value(g), "SETCURRENTCOLUMN"_sym, {Value(col)});
        std::string shown;
        robot.on_modal(Match::cls("BROWSERORDERWINDOW"), [&](Dialog& o) {
            shown = o.text("NEWORDER");
            // Escape closes the order dialog without a choice, so that TBORDER_ returns and the
            // next case can run.
            o.key(gui::VK_ESCAPE);
        });
        list->TBORDER_({});
        EXPECT_EQ(shown.substr(0, std::string(tag).size()), tag) << col << ": " << shown;
    }
    // The layout is read back after the list has closed, since closing is what saves it.
    close_list();
    Value saved;
    ASSERT_TRUE(RESTPARAMSREP(Value("Name.Rep"), {&saved}));
    const std::string text = rt::string_or_empty(saved);
    // Columns are kept as caption, field and width, parted by semicolons. The 30 characters
    // compared cover the first two columns up to the second width.
    EXPECT_EQ(text.substr(0, 30), "Alias,CSCD,5;Category,CSPFCD,5") << text;
    // A layout of three columns, one of them a field no longer there.
    SAVEPARAMSREP(Value("Name.Rep"), {Value("Name,CSNAME,30;Gone,EXTRA099,5;Alias,CSCD,6;")});
    open_list();
    // The saved text decides which columns appear and in what order, but not their widths: 30 and
    // 6 were saved, 40 and 5 are shown. The column of the missing field EXTRA099 is dropped
    // without a message.
    EXPECT_EQ(columns(), (std::vector<std::string>{"Name/CSNAME/40", "Alias/CSCD/5"}));
}

TEST_F(AddressBookWindows, TheViewDialogShowsTheStationWithItsPinOnlyWhenThereIsOne) {
    rows("NAME", {{{"CSCD", Value("A")},
                   {"CSNAME", Value("ARUN")},
                   {"CSPLNAME", Value("PUNE")},
                   {"CSPIN", Value("411001")},
                   {"CSPHONE1", Value("020-2567")}},
                  {{"CSCD", Value("B")}, {"CSNAME", Value("BINA")}, {"CSPLNAME", Value("NASIK")}}});
    Dialog d = open_list();
    std::vector<std::string> seen;
    robot.on_modal(Match::cls("VIEWINFORMATIONWINDOW"), [&](Dialog& v) {
        EXPECT_EQ(rt::string_or_empty(rt::access(Value(&v.window()), "CAPTION"_sym)),
                  "Mailing List Complete Information");
        // The station is the one text not trimmed, so the expected value "PUNE - 411001 " shows
        // the blank that follows the PIN.
        seen.push_back(rt::rtrim(v.text("TXTCSNAME")) + "|" + v.text("TXTCSPLNAME") + "|" +
                       rt::rtrim(v.text("TXTCSPHONE1")));
        v.click("ENDDIALOG");
    });
    auto* s = dynamic_cast<DBFSERVER*>(list->server().object_value());
    s->lib_setorder(Value("NM_CD"));
    // Orders by alias and starts at the top so that A (ARUN) is viewed first; the skip below then
    // reaches B (BINA), who has neither PIN nor phone.
    s->go_top();
    d.key(gui::VK_F4);
    d.key(gui::VK_F4, gui::test::kCtrl);
    s->skip(1);
    robot.on_modal(Match::cls("VIEWINFORMATIONWINDOW"), [&](Dialog& v) {
        seen.push_back(rt::rtrim(v.text("TXTCSNAME")) + "|" + v.text("TXTCSPLNAME") + "|" +
                       rt::rtrim(v.text("TXTCSPHONE1")));
        v.click("ENDDIALOG");
    });
    list->VIEWDETAIL({});
    EXPECT_EQ(seen, (std::vector<std::string>{"ARUN|PUNE - 411001 |020-2567", "BINA|NASIK|"}))
        << "F4 with Ctrl opens nothing";
}

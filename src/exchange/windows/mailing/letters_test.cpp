// The letters driven as a clerk does: the first number proposed, the
// heading checks before the parameter page opens, the page's initial values
// by parameter type, Exit writing nothing, OK writing the letter's row of
// values and its heading, a modified letter showing and rewriting its own
// row only, and a removed letter taking its letter file and row with it.
#include "exchange/windows/mailing/letters.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "exchange/mailing/letters/types.h"
#include "exchange/windows/mailing/mailingtest.h"
#include "platform/gui/element.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "tables/testkit.h"
#include "ui/classdef.h"
#include "ui/windecl.h"
#include "util/context.h"

using namespace tablestest;
using gui::test::Dialog;
using gui::test::kAlt;
using gui::test::Match;
using rt::Value;

namespace {

// The fixture holds one letter type, ABC, with a parameter of each type letter used here (D, L, N,
// C), and two parties to write to. The forms are driven by keys and control values, while values()
// and letters() read the tables themselves, so a test compares what was stored and not what a form
// shows.
class Letters : public mailingtest::ListFixture<LETMASTBROWSER> {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        // The tables are checked first, then filled and closed one by one, so the rows are in
        // place before build_data_table() reads the type's parameters and before a list opens.
        for (const char* t : {"LETHDR", "LETDTL", "LETMAST", "NAME"}) check(t);
        auto book = open("NAME");
        add(*book, {{"CSCD", Value("P0001")}, {"CSNAME", Value("Mehta Medical Stores")}});
        add(*book, {{"CSCD", Value("P0002")}, {"CSNAME", Value("Anand Agencies")}});
        book->CLOSE();
        auto h = open("LETHDR");
        add(*h, {{"LHCODE", Value("ABC")}, {"LHNAME", Value("Price notice")}, {"LHCLDTL", Value(true)}});
        h->CLOSE();
        auto d = open("LETDTL");
        // Each row gives field, prompt, type, width and decimals, as the loop below stores them.
        // The page's initial values depend on these: F04 is 60 wide, so its box must start with 60
        // characters.
        const mailing::letters::Parameter rows[] = {{"F01", "Effective from", "D", 8, 0},
                                                    {"F02", "Revised", "L", 1, 0},
                                                    {"F03", "Rate", "N", 8, 2},
                                                    {"F04", "Note", "C", 60, 0}};
        for (const auto& r : rows)
            add(*d, {{"LDLHCODE", Value("ABC")},
                     {"LDFIELD", Value(r.field)},
                     {"LDPROMPT", Value(r.prompt)},
                     {"LDTYPE", Value(r.type)},
                     {"LDWIDTH", Value(r.width)},
                     {"LDDEC", Value(r.decimals)}});
        d->CLOSE();
        // An empty answer means ABC.DBF was built. On a fault the ASSERT ends SetUp and GoogleTest
        // skips the test's body, which could not work without that table.
        ASSERT_EQ(mailing::letters::build_data_table("ABC"), "");
    }
    Dialog open_list() { return ListFixture::open_list("LETMASTBROWSER"); }
    LETMASTWINDOW& form() { return form_as<LETMASTWINDOW>(); }
    Value ctl(rt::Object& w, const char* member) { return ui::control(w, rt::Symbol(member)); }
    Value val(rt::Object& w, const char* member) { return rt::access(ctl(w, member), "VALUE"_sym); }
    // A control of the parameter page by its field name, or its value.
    Value entry(rt::Object& page, const char* field, bool value = false) {
        // Controls on this page are named by the parameter's field, F01 for instance. The cast
        // throws when the window is not a parameter page, and a missing control throws with its
        // field name, so a wrong layout fails at the lookup.
        Value c = dynamic_cast<LETTYPEWINDOW&>(page).control_named(Value(rt::Symbol(field)));
        if (!c.is_object()) throw std::runtime_error(std::string("the page has no ") + field);
        return value ? rt::access(c, "VALUE"_sym) : c;
    }
    // "FLMNO|F01|F02|F03|F04" of each live row of ABC.DBF.
    std::vector<std::string> values() {
        std::vector<std::string> out;
        // The table is opened and closed within each call, so a call made after a save reads the
        // rows as they then stand.
        auto t = rt::ref_cast<DBFSERVER>(rt::create("DBFSERVER"_sym, {Value(dir.file("ABC.DBF")), Value(true)}));
        for (t->go_top(); !t->eof(); t->skip(1)) {
            // Deleting a DBF row only marks it and the row can stay in the file, so marked rows
            // are passed over; the count after a removal relies on this.
            if (rt::is_true(access(*t, "DELETED"_sym))) continue;
            char rate[32];
            // Two fixed decimals give a text that can be compared: 12.5 becomes "12.50".
            std::snprintf(rate, sizeof rate, "%.2f", t->get("F03"_sym).number_value());
            // The date is written as its day number, which changes with the day of the run. A row
            // reads "1|day|F|12.50|Rates rise by five per cent", and the tests match the parts on
            // either side of the day.
            out.push_back(std::to_string(t->get("FLMNO"_sym).as_long()) + "|" +
                          std::to_string(t->get("F01"_sym).date_value()) + "|" +
                          (rt::is_true(t->get("F02"_sym)) ? "T" : "F") + "|" + rate + "|" +
                          rt::alltrim(rt::string_or_empty(t->get("F04"_sym))));
        }
        t->CLOSE();
        return out;
    }
    std::vector<std::string> letters() {
        auto t = open("LETMAST");
        std::vector<std::string> out;
        // One line per live heading: number, party, type and remark, each trimmed, as in "1 P0002
        // ABC April rates". An empty remark leaves the blank before it at the end of the line.
        for (t->go_top(); !t->eof(); t->skip(1))
            if (!rt::is_true(access(*t, "DELETED"_sym)))
                out.push_back(std::to_string(t->get("LMNO"_sym).as_long()) + " " + rt::alltrim(text(*t, "LMCLCODE")) +
                              " " + rt::alltrim(text(*t, "LMLHCODE")) + " " + rt::alltrim(text(*t, "LMREMARK")));
        t->CLOSE();
        return out;
    }
    // A heading typed into the new letter's form.
    void heading(const char* party, const char* remark) {
        LETMASTWINDOW& f = form();
        // The code is padded to six characters, "P0002 ", and the type below to eight. After each
        // assignment the box's TBSLEVALID_ message is sent by hand; that step brings the matching
        // name into the box beside it.
        rt::assign(ctl(f, "ODCMLMCLCODE"), "VALUE"_sym, Value(rt::padr(party, 6)));
        rt::send(f, "TBSLEVALID_MLMCLCODE"_sym);
        rt::assign(ctl(f, "ODCMLMLHCODE"), "VALUE"_sym, Value(rt::padr("ABC", 8)));
        rt::send(f, "TBSLEVALID_MLMLHCODE"_sym);
        rt::assign(ctl(f, "ODCMLMREMARK"), "VALUE"_sym, Value(rt::padr(remark, 40)));
    }
};

}  // namespace

TEST_F(Letters, ANewLetterIsNumberedCheckedAndSavedThroughItsPage) {
    Dialog l = open_list();
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(list.get()), "CAPTION"_sym)), "Letter Entry");
    l.key('A', kAlt);
    LETMASTWINDOW& f = form();
    // LETMAST has no rows in this test, so the first number proposed is 1.
    EXPECT_EQ(f.number(), 1);
    EXPECT_EQ(val(f, "ODCMLMDATE").date_value(), util::current_date());

    // The heading is checked before the page opens (no page is expected).
    int pages = 0;
    Dialog d = robot.driver(f);
    d.key('O', kAlt);
    EXPECT_EQ(pages, 0);
    EXPECT_EQ(boxes(), std::vector<std::string>{"Blank Client Code"});

    // The party chosen by code brings its name; the type its name.
    heading("P0002", "April rates");
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(val(f, "ODCMCLNAME"))), "Anand Agencies");
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(val(f, "ODCMLHNAME"))), "Price notice");

    // Exit on the page: nothing written anywhere, the form stays.
    std::vector<std::string> seen;
    // The page is modal: the key that opens it does not return until the page is closed. What
    // happens on the page must therefore be set up before the key is sent, and the handler has to
    // close the page itself, here with Exit.
    robot.on_modal_next(Match::cls("LETTYPEWINDOW"), [&](Dialog& p) {
        ++pages;
        auto& w = p.window();
        EXPECT_EQ(rt::string_or_empty(rt::access(Value(&w), "CAPTION"_sym)), "Parameters");
        // The expected starting values by type: today for a date, true for a logical, 0 for a
        // number, and blanks to the full width of 60 for text.
        EXPECT_EQ(entry(w, "F01", true).date_value(), util::current_date());
        EXPECT_TRUE(rt::is_true(entry(w, "F02", true)));
        EXPECT_EQ(entry(w, "F03", true).number_value(), 0);
        EXPECT_EQ(rt::string_or_empty(entry(w, "F04", true)).size(), 60u);
        p.key('X', kAlt);
    });
    d.key('O', kAlt);
    // The "Blank Client Code" message was handed over by the earlier call of boxes(), so an empty
    // list here means this attempt showed no message of its own.
    EXPECT_EQ(boxes(), std::vector<std::string>{});
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(values().empty());
    EXPECT_TRUE(letters().empty());
    // The list still holds its form after Exit. This is an ASSERT because the same form is driven
    // again below.
    ASSERT_TRUE(list->TBWINDOW.is_object());

    // OK on the page: the row of values, then the heading.
    robot.on_modal_next(Match::cls("LETTYPEWINDOW"), [&](Dialog& p) {
        auto& w = p.window();
        rt::assign(entry(w, "F02"), "VALUE"_sym, Value(false));
        rt::assign(entry(w, "F03"), "VALUE"_sym, Value(12.5));
        rt::assign(entry(w, "F04"), "VALUE"_sym, Value("Rates rise by five per cent"));
        ++pages;
        p.key('O', kAlt);
    });
    d.key('O', kAlt);
    EXPECT_EQ(boxes(), std::vector<std::string>{});
    EXPECT_EQ(pages, 2);
    ASSERT_EQ(values().size(), 1u);
    // The row carries the number of the heading, 1, which is how the two are found together. The
    // next line starts its match after the date.
    EXPECT_EQ(values()[0].substr(0, 2), "1|");
    EXPECT_NE(values()[0].find("|F|12.50|Rates rise by five per cent"), std::string::npos) << values()[0];
    EXPECT_EQ(letters(), std::vector<std::string>{"1 P0002 ABC April rates"});
    // The type now has a letter: it is frozen.
    EXPECT_EQ(mailing::letters::letters_of_type("ABC"), 1);
}

TEST_F(Letters, AModifiedLetterRewritesItsOwnRowAndARemovedOneTakesItsFiles) {
    {
        auto m = open("LETMAST");
        // Two letters of the same type are stored straight into the tables, so that work on 12 can
        // be seen to leave 11 alone. Each heading needs a row with the same number in ABC.DBF,
        // added below.
        for (int n : {11, 12})
            add(*m, {{"LMNO", Value(n)},
                     {"LMDATE", Value::date(util::current_date())},
                     {"LMCLCODE", Value("P0001")},
                     {"LMLHCODE", Value("ABC")},
                     {"LMREMARK", Value("Letter " + std::to_string(n))}});
        m->CLOSE();
        auto t = rt::ref_cast<DBFSERVER>(rt::create("DBFSERVER"_sym, {Value(dir.file("ABC.DBF")), Value(true)}));
        for (int n : {11, 12}) {
            t->APPEND(Value());
            t->put("FLMNO"_sym, Value(n));
            t->put("F02"_sym, Value(true));
            // The rate equals the letter number and the note names it, so the page shows at once
            // whose row it has read: 12 and "Row 12" for letter 12.
            t->put("F03"_sym, Value(n * 1.0));
            t->put("F04"_sym, Value("Row " + std::to_string(n)));
        }
        t->CLOSE();
        // The letter file is named by the number filled with zeros to five digits. The stream is a
        // temporary, closed at the end of this statement, so the file is complete and not held
        // open when the letter is removed.
        std::ofstream(dir.file("00012.LET")) << "Dear Sir";
    }
    Dialog l = open_list();
    // The list opens on the last letter.
    l.key('M', kAlt);
    LETMASTWINDOW& f = form();
    EXPECT_EQ(f.number(), 12);
    // Letter 12 already has its row of values in the table of type ABC, so the type box must be
    // closed to changes.
    EXPECT_FALSE(ui::as<gui::Element>(ctl(f, "ODCMLMLHCODE"))->enabled());
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(val(f, "ODCMCLNAME"))), "Mehta Medical Stores");
    robot.on_modal_next(Match::cls("LETTYPEWINDOW"), [&](Dialog& p) {
        auto& w = p.window();
        EXPECT_EQ(entry(w, "F03", true).number_value(), 12);
        EXPECT_EQ(rt::alltrim(rt::string_or_empty(entry(w, "F04", true))), "Row 12");
        rt::assign(entry(w, "F04"), "VALUE"_sym, Value("Changed"));
        p.key('O', kAlt);
    });
    robot.driver(f).key('O', kAlt);
    const std::vector<std::string> after = values();
    // Still two rows: the change rewrote the row of letter 12 and added none. The count is
    // asserted before the rows are indexed.
    ASSERT_EQ(after.size(), 2u);
    EXPECT_NE(after[0].find("|Row 11"), std::string::npos);
    EXPECT_NE(after[1].find("12|"), std::string::npos);
    EXPECT_NE(after[1].find("|Changed"), std::string::npos);

    // Remove letter 12: its letter file and its row go.
    l.key('R', kAlt);
    ASSERT_TRUE(form().visible());
    // The answer is queued before the key is sent, because the question is asked while the key is
    // being handled.
    ui.yes_no_answers.push_back(true);
    robot.driver(form()).key('D', kAlt);
    // Called only to collect the messages shown by the removal; their wording is not compared.
    boxes();
    EXPECT_FALSE(std::filesystem::exists(dir.file("00012.LET")));
    ASSERT_EQ(values().size(), 1u);
    EXPECT_NE(values()[0].find("11|"), std::string::npos);
    EXPECT_EQ(letters(), std::vector<std::string>{"11 P0001 ABC Letter 11"});
}

TEST_F(Letters, ATypeWithoutItsDataTableIsRefused) {
    // The type's rows in LETHDR and LETDTL remain; only its data table is gone. The heading can
    // thus be filled in as usual, and the refusal has to come when OK is pressed.
    std::filesystem::remove(dir.file("ABC.DBF"));
    Dialog l = open_list();
    l.key('A', kAlt);
    heading("P0001", "");
    int pages = 0;
    // The handler only counts. The page must not open at all, so the count has to stay at 0, with
    // one message shown and no heading written.
    robot.on_modal_next(Match::cls("LETTYPEWINDOW"), [&](Dialog&) { ++pages; });
    robot.driver(form()).key('O', kAlt);
    EXPECT_EQ(pages, 0);
    const std::vector<std::string> shown = boxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("has no data table"), std::string::npos);
    EXPECT_TRUE(letters().empty());
}

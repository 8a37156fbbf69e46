// The address book's field-definition list and form: the default rows a
// first opening adds, user fields named EXTRA001 on, the type rules of
// width and decimals, the checks at OK, default rows kept from removal,
// the index tag a ticked definition gives the address book, and a name
// another station took in the meantime.
#include "exchange/windows/mailing/fielddefs.h"

#include <gtest/gtest.h>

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

class FieldDefinitions : public mailingtest::ListFixture<ui::TBTABLE> {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        check("NAMEEXT");
    }
    Dialog open_list() { return ListFixture::open_list("NAMEEXTBROWSER"); }
    NAMEEXTWINDOW& form() { return form_as<NAMEEXTWINDOW>(); }
    // Looks a control up on the form that is open at the time of the call, so the same helper
    // serves each form a test opens in turn.
    Value ctl(const char* member) { return ui::control(form(), rt::Symbol(member)); }
    bool enabled(const char* member) { return ui::as<gui::Element>(ctl(member))->enabled(); }
    // "WIDTH/DECIMALS open|shut": the two edits as the form shows them.
    std::string size_state() {
        // Reads VALUE from the edit controls and not from the form's fields, so a check sees what
        // the user would see after a type rule has run.
        auto n = [&](const char* m) { return std::to_string(rt::access(ctl(m), "VALUE"_sym).as_long()); };
        return n("ODCNEWIDTH") + (enabled("ODCNEWIDTH") ? " open" : " shut") + "/" + n("ODCNEDECIMAL") +
               (enabled("ODCNEDECIMAL") ? " open" : " shut");
    }
    // "NAME TYPE WIDTH DEC default|user index|-" of every definition, in name order.
    std::vector<std::string> definitions() {
        // Opens NAMEEXT through a handle of its own, so the result shows what was stored and the
        // list window's position stays as it was.
        auto t = open("NAMEEXT");
        // The tests pick rows by index, which holds only in name order: the 17 default rows fill 0
        // to 16 and the EXTRA names follow from 17.
        t->lib_setorder(Value("NE_NM"));
        std::vector<std::string> out;
        for (t->go_top(); !t->eof(); t->skip(1))
            out.push_back(rt::alltrim(text(*t, "NENAME")) + " " + text(*t, "NETYPE") + " " +
                          std::to_string(t->get("NEWIDTH"_sym).as_long()) + " " +
                          std::to_string(t->get("NEDECIMAL"_sym).as_long()) + " " +
                          (rt::is_true(t->get("NEDEFAULT"_sym)) ? "default" : "user") + " " +
                          (rt::is_true(t->get("NEINDEX"_sym)) ? "index" : "-") + " [" + rt::rtrim(text(*t, "NEDESC")) +
                          "]");
        t->CLOSE();
        return out;
    }
    // Moves the list window's own server, because the form opened next by Alt+M or Alt+R works on
    // the row the list stands on. It returns void because ASSERT_TRUE needs that; a failed seek
    // ends the helper and marks the test failed.
    void go_to(const std::string& name) {
        auto* s = dynamic_cast<DBFSERVER*>(list->server().object_value());
        s->lib_setorder(Value("NE_NM"));
        ASSERT_TRUE(s->seek(Value(name), false)) << name;
    }
};

}  // namespace

TEST_F(FieldDefinitions, TheFirstOpeningAddsADefaultRowForEachStandardField) {
    open_list();
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(list.get()), "CAPTION"_sym)), "Extra Fields List");
    const std::vector<std::string> rows = definitions();
    // The count is asserted, not just expected, since the lines below index into the vector.
    ASSERT_EQ(rows.size(), 17u);
    EXPECT_EQ(rows[0], "CSADDR1 C 35 0 default - [Address 1]");
    EXPECT_EQ(rows[8], "CSNAME C 40 0 default - [Name]");
    close_list();
    open_list();
    EXPECT_EQ(definitions().size(), 17u) << "a second opening adds nothing";
}

TEST_F(FieldDefinitions, UserFieldsAreNumberedTheTypeRulesTheSizeAndOkChecksTheWidth) {
    Dialog d = open_list();
    d.key('A', kAlt);
    Dialog f = robot.driver(form());
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(&form()), "CAPTION"_sym)), "Extra Fields Information");
    EXPECT_EQ(form().NENAME, "EXTRA001");
    EXPECT_EQ(size_state(), "0 open/0 open");
    // OK with width 0 is refused with one box, and the form stays open for the steps that follow.
    // boxes() also empties the list, which is why later checks can expect none.
    f.key('O', kAlt);
    EXPECT_EQ(boxes(), (Texts{"Please Enter Width"}));
    // The order counts: Date puts 8 in the width and Logical puts 1, so Numeric, tried last, opens
    // an edit that already shows 1.
    const std::pair<const char*, const char*> rules[] = {
        {"Date", "8 shut/0 shut"}, {"Logical", "1 shut/0 shut"}, {"Numeric", "1 open/0 open"}};
    for (const auto& [type, state] : rules) {
        f.select("NETYPE", type);
        EXPECT_EQ(size_state(), state) << type;
    }
    // Sets both sizes under Numeric, then changes to Character: the width 5 survives, while the
    // decimals fall from 4 to 0 and shut.
    f.set("NEWIDTH", "5");
    f.set("NEDECIMAL", "4");
    f.select("NETYPE", "Character");
    EXPECT_EQ(size_state(), "5 open/0 shut");
    // Going back to Date replaces the typed width 5, so the row is stored as D 8 0.
    f.select("NETYPE", "Date");
    f.set("NEDESC", "Birthday");
    f.key('O', kAlt);
    EXPECT_TRUE(boxes().empty());
    // The next new definition: the next name, type C and both sizes open.
    EXPECT_EQ(form().NENAME, "EXTRA002");
    EXPECT_EQ(rt::string_or_empty(rt::access(ctl("ODCNETYPE"), "VALUE"_sym)), "C");
    EXPECT_EQ(size_state(), "0 open/0 open");
    f.select("NETYPE", "Numeric");
    f.set("NEWIDTH", "5");
    f.set("NEDECIMAL", "4");
    // Only this second definition is ticked for an index; the address book check at the end looks
    // for its tag.
    f.click("NEINDEX");
    f.set("NEDESC", "Credit Days");
    f.key('O', kAlt);
    EXPECT_TRUE(boxes().empty());
    // Each OK leaves the form on a further new definition. Cancelling that one stores nothing, so
    // 17 default rows and two saved ones make 19.
    form().TBCANCEL({});
    const std::vector<std::string> rows = definitions();
    ASSERT_EQ(rows.size(), 19u);
    EXPECT_EQ(rows[17], "EXTRA001 D 8 0 user - [Birthday]");
    EXPECT_EQ(rows[18], "EXTRA002 N 5 4 user index [Credit Days]");

    // An existing Date definition: type locked, width and decimals shut.
    go_to("EXTRA001");
    d.key('M', kAlt);
    EXPECT_FALSE(enabled("ODCNETYPE"));
    EXPECT_EQ(size_state(), "8 shut/0 shut");
    form().TBCANCEL({});
    go_to("EXTRA002");
    d.key('M', kAlt);
    EXPECT_EQ(size_state(), "5 open/4 open");
    form().TBCANCEL({});

    // The index tag reaches the address book's index list.
    auto book = open("NAME", Value(false));
    // Takes the first entry of INDEXLIST, whose third element is the list of tags; each tag starts
    // with its name. These arrays count from 1, so get(4) is the last of four tags.
    rt::Array tags = access(*book, "INDEXLIST"_sym).array_value().get(1).array_value().get(3).array_value();
    ASSERT_EQ(tags.size(), 4u);
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(tags.get(4).array_value().get(1))), "EXTRA002");
}

TEST_F(FieldDefinitions, ADefaultRowIsNotRemovedButOnceSavedItGoesAndComesBackAsDefault) {
    Dialog d = open_list();
    go_to("CSPIN");
    d.key('R', kAlt);
    Dialog f = robot.driver(form());
    // The answer to the removal question is queued before the key, because the question is asked
    // while the key is being handled.
    ui.yes_no_answers.push_back(true);
    f.key('D', kAlt);
    EXPECT_EQ(boxes().back(), "Default Field");
    EXPECT_EQ(definitions().size(), 17u);
    // The test does not depend on whether the refusal leaves the form open; it cancels only a form
    // that is still visible.
    if (form().visible()) form().TBCANCEL({});

    go_to("CSPIN");
    d.key('M', kAlt);
    f.set("NEDESC", "PIN");
    f.key('O', kAlt);
    EXPECT_TRUE(boxes().empty());
    // Saving a default row turns its flag from default to user, and that change is what lets the
    // removal below succeed.
    EXPECT_EQ(definitions()[13], "CSPIN C 7 0 user - [PIN]");
    go_to("CSPIN");
    d.key('R', kAlt);
    ui.yes_no_answers.push_back(true);
    f.key('D', kAlt);
    // Called only to empty the list of boxes; what was shown does not matter here.
    boxes();
    EXPECT_EQ(definitions().size(), 16u);
    close_list();
    open_list();
    // With CSPIN gone, the next opening adds the missing standard field again with its own
    // description, Pin Code, and not the PIN typed earlier.
    EXPECT_EQ(definitions()[13], "CSPIN C 7 0 default - [Pin Code]");
}

TEST_F(FieldDefinitions, ANameRemovedIsDrawnAgainAndANameAnotherStationTookIsNotSavedTwice) {
    auto t = open("NAMEEXT");
    // The three names are stored before the list opens, so the first name the form offers must be
    // EXTRA004.
    for (const char* n : {"EXTRA001", "EXTRA002", "EXTRA003"})
        add(*t, {{"NENAME", Value(n)}, {"NETYPE", Value("C")}, {"NEWIDTH", Value(10)}});
    t->CLOSE();
    Dialog d = open_list();
    d.key('A', kAlt);
    Dialog f = robot.driver(form());
    EXPECT_EQ(form().NENAME, "EXTRA004");
    // Another station saves EXTRA004 while this form is open.
    t = open("NAMEEXT");
    add(*t, {{"NENAME", Value("EXTRA004")}, {"NETYPE", Value("C")}, {"NEWIDTH", Value(10)}});
    t->CLOSE();
    f.set("NEWIDTH", "12");
    f.set("NEDESC", "Route");
    // The form still holds EXTRA004, which is now taken. OK moves on to the next free name without
    // a box and keeps the typed values, so the last row is EXTRA005 with width 12.
    f.key('O', kAlt);
    EXPECT_TRUE(boxes().empty());
    form().TBCANCEL({});
    const std::vector<std::string> rows = definitions();
    EXPECT_EQ(rows.back(), "EXTRA005 C 12 0 user - [Route]");
    go_to("EXTRA005");
    d.key('R', kAlt);
    ui.yes_no_answers.push_back(true);
    f.key('D', kAlt);
    boxes();
    d.key('A', kAlt);
    EXPECT_EQ(form().NENAME, "EXTRA005") << "a removed name is free again";
    form().TBCANCEL({});
}

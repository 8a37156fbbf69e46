// The label selection window over a small address book: the parties that
// pass the code, station, category and pin filters listed with their
// category names; a code entered overrides the stations chosen; stations
// chosen with none ticked let no party pass; the ticks, the footer count,
// the two modes, and the print handed the whole list with its ticks.
#include "exchange/windows/mailing/labelswin.h"

#include <gtest/gtest.h>

#include "exchange/windows/mailing/labelsprint.h"
#include "exchange/windows/register.h"
#include "platform/gui/element.h"
#include "platform/gui/grid.h"
#include "platform/gui/messages.h"
#include "platform/runtime/strfuncs.h"
#include "tables/testkit.h"
#include "ui/classdef.h"
#include "ui/dialogs/selection.h"
#include "ui/windecl.h"

using namespace tablestest;
using rt::Value;

namespace {

// Each test gets a label window over three parties, two categories and two stations. SetUp fills
// and closes the tables before it creates the window, so the window starts on complete data. The
// helpers set and read its controls by member name and turn its rows into short strings to
// compare. TearDown closes the window if it is still alive, drops the test's reference before the
// base fixture is torn down, and turns every error collected meanwhile into a failure, so a test
// can fail although its own checks passed.
class MailingLabelsWindow : public TablesFixture {
protected:
    rt::Ref<MAILINGLABELSWINDOW> w;

    void SetUp() override {
        TablesFixture::SetUp();
        exchange_windows::register_classes();
        for (const char* t : {"PROF", "PLACE", "NAME"}) check(t);
        auto c = open("PROF");
        add(*c, {{"PFCD", Value("DR")}, {"PFNAME", Value("DOCTORS")}});
        add(*c, {{"PFCD", Value("CH")}, {"PFNAME", Value("CHEMISTS")}});
        c->CLOSE();
        auto p = open("PLACE");
        add(*p, {{"PLNAME", Value("PUNE")}, {"PLSTDCD", Value("020")}});
        add(*p, {{"PLNAME", Value("NASIK")}, {"PLSTDCD", Value("0253")}});
        p->CLOSE();
        auto b = open("NAME");
        add(*b, {{"CSCD", Value("A0001")}, {"CSPFCD", Value("DR")}, {"CSNAME", Value("DR MEHTA")},
                 {"CSPLNAME", Value("PUNE")}, {"CSPIN", Value("411001")}});
        add(*b, {{"CSCD", Value("A0002")}, {"CSPFCD", Value("CH")}, {"CSNAME", Value("GANESH MEDICALS")},
                 {"CSPLNAME", Value("NASIK")}, {"CSPIN", Value("422001")}});
        add(*b, {{"CSCD", Value("A0003")}, {"CSPFCD", Value("CH")}, {"CSNAME", Value("LAXMI DRUGS")},
                 {"CSPLNAME", Value("PUNE")}, {"CSPIN", Value("411002")}});
        b->CLOSE();
        w = rt::ref_cast<MAILINGLABELSWINDOW>(rt::create("MAILINGLABELSWINDOW"_sym, {GOMAINWINDOW}));
    }
    void TearDown() override {
        if (w && w->alive()) rt::send(*w, "PBEXIT"_sym);
        w = {};
        for (const rt::Error& e : errors) ADD_FAILURE() << e.text();
        TablesFixture::TearDown();
    }
    void set(const char* member, const std::string& v) {
        rt::assign(ui::control(*w, rt::Symbol(member)), gui::msg::VALUE(), Value(v));
    }
    bool enabled(const char* member) {
        return ui::as<gui::Element>(ui::control(*w, rt::Symbol(member)))->enabled();
    }
    // Joins elements 1 and 4 of each row, both trimmed on the right, so that party A0002 reads
    // "A0002 CHEMISTS". The results are compared as vectors, so the order of the rows counts too.
    std::vector<std::string> listed() {
        std::vector<std::string> out;
        for (const Value& r : w->AARRAY)
            out.push_back(rt::rtrim(rt::string_or_empty(r.array_value().get(1))) + " " +
                          rt::rtrim(rt::string_or_empty(r.array_value().get(4))));
        return out;
    }
    void stations(std::initializer_list<std::pair<const char*, bool>> rows) {
        w->PLACERNGARRAY = rt::Array();
        for (auto [name, on] : rows) w->PLACERNGARRAY.add(Value(rt::Array{Value(name), Value(on)}));
    }
};

}  // namespace

TEST_F(MailingLabelsWindow, TheFiltersNarrowTheAddressBookAndTheModesSwitch) {
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(w.get()), "CAPTION"_sym)), "Mailing List - Labels");
    EXPECT_TRUE(enabled("OCCSHOWDETAIL"));
    EXPECT_FALSE(enabled("OCCPBPRINT"));
    struct Case {
        const char* what;
        const char *code, *category, *pin;
        std::vector<std::pair<const char*, bool>> places;
        std::vector<std::string> listed;
    } cases[] = {
        {"everyone", "", "", "", {}, {"A0001 DOCTORS", "A0002 CHEMISTS", "A0003 CHEMISTS"}},
        {"a category by its code", "", "CH", "", {}, {"A0002 CHEMISTS", "A0003 CHEMISTS"}},
        {"a station", "", "", "", {{"PUNE", true}, {"NASIK", false}}, {"A0001 DOCTORS", "A0003 CHEMISTS"}},
        {"a code overrides the stations", "A0002", "", "", {{"PUNE", true}}, {"A0002 CHEMISTS"}},
        {"stations none ticked", "", "", "", {{"PUNE", false}}, {}},
        {"a pin", "", "", "411002", {}, {"A0003 CHEMISTS"}},
        {"category and station", "", "CH", "", {{"PUNE", true}}, {"A0003 CHEMISTS"}},
    };
    // The cases share one window. Each must end with CHANGEPARAM, because SHOWDETAIL leaves the
    // filter boxes disabled and the next case has to start from an empty list.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set("ODCMCSCD", c.code);
        set("ODCMCSPFCD", c.category);
        set("ODCMCSPIN", c.pin);
        // A fresh array keeps the stations of the previous case out of this one. An empty array
        // and an array without ticks differ: the first lets all three parties pass, the second
        // none.
        w->PLACERNGARRAY = rt::Array();
        for (auto [name, on] : c.places) w->PLACERNGARRAY.add(Value(rt::Array{Value(name), Value(on)}));
        rt::send(*w, "SHOWDETAIL"_sym);
        EXPECT_EQ(listed(), c.listed);
        EXPECT_FALSE(enabled("OCCSHOWDETAIL"));
        EXPECT_TRUE(enabled("OCCPBPRINT"));
        EXPECT_FALSE(enabled("ODCMCSCD"));
        auto* col = dynamic_cast<gui::BDATACOLUMN*>(w->MTOTITEMCOL.object_value());
        ASSERT_NE(col, nullptr);
        // The count is padded on the left to ten places: for three parties, nine blanks and then
        // "3". A case that lists nobody still expects a footer, with 0.
        EXPECT_EQ(rt::string_or_empty(col->footer),
                  "Total Names : " + rt::padl(std::to_string(c.listed.size()), 10));
        rt::send(*w, "CHANGEPARAM"_sym);
        EXPECT_TRUE(w->AARRAY.empty());
        EXPECT_TRUE(enabled("ODCMCSCD"));
        EXPECT_FALSE(enabled("OCCCHANGEPARAM"));
    }
}

TEST_F(MailingLabelsWindow, TicksAreTheCandidateRowsAndThePrintGetsThemAll) {
    rt::send(*w, "SHOWDETAIL"_sym);
    ASSERT_EQ(w->AARRAY.size(), 3u);
    // One mark per row in list order, taken from element 2 of the row, so "x.." means that only
    // the first of three is ticked.
    auto ticks = [&] {
        std::string s;
        for (const Value& r : w->AARRAY) s += rt::is_true(r.array_value().get(2)) ? "x" : ".";
        return s;
    };
    EXPECT_EQ(ticks(), "...");
    rt::send(*w, "PBSELECTALL"_sym);
    EXPECT_EQ(ticks(), "xxx");
    // The ticks are cleared first; after "xxx" a tick on a single row could not be told from the
    // old ones.
    rt::send(*w, "PBDESELECTALL"_sym);
    rt::send(*w, "PBSELECT"_sym);  // the first row is current
    EXPECT_EQ(ticks(), "x..");
    rt::send(*w, "PBINVERTALL"_sym);
    EXPECT_EQ(ticks(), ".xx");
    // Printing starts from the mixed state ".xx", so the size of 3 checked below shows that the
    // unticked row is handed over as well.
    rt::send(*w, "PBPRINT"_sym);
    auto* print = dynamic_cast<CSQRYPRINT*>(w->last_print.object_value());
    ASSERT_NE(print, nullptr);
    // The same rows, not a copy: the printer sees the ticks the grid shows.
    ASSERT_TRUE(print->SELECTARRAY.is_array());
    EXPECT_EQ(print->SELECTARRAY.array_value().size(), 3u);
    // Row 1 was unticked when the print was created. Finding it ticked in the printer's array now
    // shows that later changes in the window reach it.
    rt::send(*w, "PBSELECTALL"_sym);
    EXPECT_TRUE(rt::is_true(print->SELECTARRAY.array_value().get(1).array_value().get(2)));
    rt::send(Value(print), "DESTROY"_sym);
    // An empty grid: Select changes nothing.
    rt::send(*w, "CHANGEPARAM"_sym);
    set("ODCMCSCD", "ZZZZZ");
    rt::send(*w, "SHOWDETAIL"_sym);
    EXPECT_TRUE(w->AARRAY.empty());
    rt::send(*w, "PBSELECT"_sym);
    EXPECT_TRUE(w->AARRAY.empty());
}

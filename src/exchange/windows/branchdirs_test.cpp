// The branches' data folders: a company picked by name brings its code,
// station and folder, which cannot be typed over; the row keeps what the
// form shows and leaves the sequence number alone; a stored row shows its
// company's name again from the code, blank when the code is empty or no
// longer known; the list stands in location order.
#include "exchange/windows/branchdirs.h"

#include <gtest/gtest.h>

#include "admin/windows/companylookups.h"
#include "admin/windows/register.h"
#include "core/appid.h"
#include "exchange/windows/register.h"
#include "platform/gui/element.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/runtime/functions.h"
#include "tables/testkit.h"
#include "ui/classdef.h"
#include "ui/windecl.h"

using namespace tablestest;
using gui::test::Dialog;
using gui::test::kAlt;
using rt::Value;

namespace {

// Gives each test a company table with two known companies and a LOCDIR table, and drives the list
// and its form by keys, as a user would. The tests reach the form through the list, so open_list()
// has to come before form(), ctl() and text().
class BranchDirs : public TablesFixture {
protected:
    gui::test::Robot robot;
    rt::Ref<ui::TBTABLE> list;

    void SetUp() override {
        TablesFixture::SetUp();
        exchange_windows::register_classes();
        // The program folder, with its company list, is the company's own.
        rt::Ref<APPLICATIONID> program = rt::ref_cast<APPLICATIONID>(rt::create("APPLICATIONID"_sym));
        // Points the program folder at the test's own directory, so that the company lookup finds
        // the table filled below.
        program->SET_EXECUTABLEDIR(Value(dir.win()));
        set_global("APPID"_sym, Value(program));
        admin_windows::register_classes();
        set_global("LSETRESOLUTION"_sym, Value(false));
        auto companies = open("COMPANY", Value(2));
        add(*companies, {{"COISNO", Value("00001")},
                         {"CONAME", Value("ALPHA TRADERS")},
                         {"CODIR", Value("A0114")},
                         {"COSTATION", Value("MUMBAI")}});
        add(*companies, {{"COISNO", Value("00003")},
                         {"CONAME", Value("BETA AGENCIES")},
                         {"CODIR", Value("P0314")},
                         {"COSTATION", Value("PUNE")}});
        // Closed once filled, since GETCOMPANYNAME and the form's lookup open the table for
        // themselves.
        companies->CLOSE();
        check("LOCDIR");
    }
    void TearDown() override {
        // A test may have failed before the list was opened, or have closed it already, so both
        // are checked. A form still showing is hidden before its list exits.
        if (list && list->alive()) {
            if (auto* f = ui::as<gui::Element>(list->TBWINDOW)) rt::send(Value(f), "HIDE"_sym);
            list->TBEXIT({});
        }
        // The reference is dropped before the base fixture is torn down.
        list = {};
        // Runtime errors gathered along the way fail the test even when its own expectations held.
        for (const rt::Error& e : errors) ADD_FAILURE() << e.text();
        TablesFixture::TearDown();
    }
    // Creates the list by its class symbol, which works only after register_classes() in SetUp.
    // The reference is kept in the fixture, as form() and TearDown() need it.
    Dialog open_list() {
        list = rt::ref_cast<ui::TBTABLE>(rt::create("CNFBROWSER"_sym));
        rt::send(*list, "SHOW"_sym);
        return robot.driver(*list);
    }
    // Throws when there is no form yet, so that a key that failed to open it ends the test with a
    // clear message and not with a null pointer.
    ui::TBFORM& form() {
        auto* f = ui::as<ui::TBFORM>(list->TBWINDOW);
        if (!f) throw std::runtime_error("the list has no entry form");
        return *f;
    }
    Value ctl(const char* member) { return ui::control(form(), rt::Symbol(member)); }
    std::string text(const char* member) { return rt::string_or_empty(rt::access(ctl(member), "VALUE"_sym)); }
    bool enabled(const char* member) { return ui::as<gui::Element>(ctl(member))->enabled(); }
    // Every row's fields as stored, in natural order.
    std::vector<std::string> stored() {
        // Opens the table anew and does not ask the list, so the result shows what was really
        // saved.
        auto t = open("LOCDIR");
        std::vector<std::string> out;
        const auto prefix = values(*t, "PREFIX"), location = values(*t, "LOCATION"), seqno = values(*t, "SEQNO"),
                   dir = values(*t, "DATADIR"), branch = values(*t, "BRANCH");
        // Joins a row's fields with "|". Only the data folder is trimmed; the others keep their
        // padding, so an empty prefix appears as five blanks and an empty sequence number as two.
        for (size_t i = 0; i < prefix.size(); ++i)
            out.push_back(shown_as_stored(prefix[i]) + "|" + shown_as_stored(location[i]) + "|" +
                          shown_as_stored(seqno[i]) + "|" + rt::rtrim(shown_as_stored(dir[i])) + "|" +
                          shown_as_stored(branch[i]));
        t->CLOSE();
        return out;
    }
};

TEST_F(BranchDirs, ACompanyPickedByNameBringsItsCodeStationAndFolder) {
    Dialog d = open_list();
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(list.get()), "CAPTION"_sym)), "Set Branch Data Directories");
    // Alt+A opens the form for a new row, whose company name is the 40 blanks set by TBINIT.
    d.key('A', kAlt);
    Dialog f = robot.driver(form());
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(&form()), "CAPTION"_sym)), "BranchInformation");
    EXPECT_EQ(text("ODCMCOMPANYNAME"), std::string(40, ' '));
    for (const char* m : {"ODCMPREFIX", "ODCMLOCATION", "ODCMDATADIR"}) EXPECT_FALSE(enabled(m)) << m;
    f.set("MCOMPANYNAME", "BETA AGENCIES");
    robot.run_until_idle();
    auto* edit = ui::as<ECOMPANYNAMESLE>(ctl("ODCMCOMPANYNAME"));
    ASSERT_NE(edit, nullptr);
    // Setting the name may open the lookup's list. It is closed with Escape, so that the Tab below
    // goes to the form and not to the popup.
    if (auto* popup = ui::as<ui::TBTABLE>(edit->OTABLE); popup && popup->visible()) {
        robot.driver(*popup).type("\x1b");
        robot.run_until_idle();
    }
    // Leaving the edit is what has the name checked and the company's values taken over.
    f.key(gui::VK_TAB);
    robot.run_until_idle();
    EXPECT_EQ(rt::rtrim(text("ODCMPREFIX")), "00003");
    EXPECT_EQ(rt::rtrim(text("ODCMLOCATION")), "PUNE");
    EXPECT_EQ(rt::rtrim(text("ODCMDATADIR")), "P0314");
    f.set("MBRANCH", "Pune Depot");
    f.key('O', kAlt);
    // The sequence number is two blanks, because the form does not write that field.
    EXPECT_EQ(stored(), (std::vector<std::string>{"00003|PUNE                |  |P0314|Pune Depot          "}));
    EXPECT_TRUE(ui.shown.empty()) << ui.shown.front().text;
}

TEST_F(BranchDirs, AStoredRowShowsItsCompanysNameFromTheCodeAndTheListStandsByLocation) {
    {
        // One row for each outcome of the name lookup: a known code, an empty one, and "00009",
        // which no company has. They are added out of location order, so that the order check
        // below cannot pass by chance.
        auto t = open("LOCDIR");
        add(*t, {{"PREFIX", Value("00001")},
                 {"LOCATION", Value("MUMBAI")},
                 {"SEQNO", Value("07")},
                 {"DATADIR", Value("A0114")},
                 {"BRANCH", Value("Head Office")}});
        add(*t, {{"PREFIX", Value("")}, {"LOCATION", Value("AKOLA")}, {"BRANCH", Value("Akola")}});
        add(*t, {{"PREFIX", Value("00009")}, {"LOCATION", Value("NAGPUR")}, {"BRANCH", Value("Closed")}});
        t->CLOSE();
    }
    Dialog d = open_list();
    // This is the server the list itself works on, so moving it chooses the row that the form
    // opens on.
    auto* s = dynamic_cast<DBFSERVER*>(list->server().object_value());
    ASSERT_NE(s, nullptr);
    // Location order: AKOLA, MUMBAI, NAGPUR.
    std::vector<std::string> order;
    // No order is set before this walk: it checks the one that CNFBROWSER chose by default.
    s->go_top();
    while (!s->eof()) {
        order.push_back(rt::rtrim(rt::string_or_empty(s->get("LOCATION"_sym))));
        s->skip(1);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"AKOLA", "MUMBAI", "NAGPUR"}));
    struct Case {
        const char* location;
        std::string name;
    };
    // The blanks differ in width: 40 for the empty code, which is answered without a lookup, and
    // 50 for the unknown one.
    for (const Case& c : {Case{"MUMBAI", rt::padr("ALPHA TRADERS", 50)}, Case{"AKOLA", std::string(40, ' ')},
                          Case{"NAGPUR", std::string(50, ' ')}}) {
        // The seek is by location, so the location order is selected again for each case.
        s->lib_setorder(Value("LC_NM"));
        ASSERT_TRUE(s->seek(Value(c.location), false)) << c.location;
        d.key('M', kAlt);
        Dialog f = robot.driver(form());
        EXPECT_EQ(text("ODCMCOMPANYNAME"), c.name) << c.location;
        EXPECT_EQ(rt::rtrim(text("ODCMLOCATION")), c.location);
        // Saved again unchanged: the sequence number stays as it was.
        f.key('O', kAlt);
    }
    // Rows come back in the order they were added, not by location. The "07" of the first shows
    // that saving left the sequence number alone.
    EXPECT_EQ(stored(), (std::vector<std::string>{"00001|MUMBAI              |07|A0114|Head Office         ",
                                                  "     |AKOLA               |  ||Akola               ",
                                                  "00009|NAGPUR              |  ||Closed              "}));
    // The function a stored text may call.
    EXPECT_EQ(rt::string_or_empty(rt::call_function("GETCOMPANYNAME"_sym, {Value("00003")})),
              rt::padr("BETA AGENCIES", 50));
    EXPECT_TRUE(ui.shown.empty()) << ui.shown.front().text;
}

}  // namespace

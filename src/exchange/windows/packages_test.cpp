// The invoice packages' list and forms driven as a clerk does: the list
// built from the rules (each id once, in key order), a new package whose
// id is refused when another package has it in any case, its first rule
// through the rule form with the field lists following the tables chosen,
// the rule checks, a second rule keeping the tables of the first, a field
// the package already replaces refused (P1 never against P10), a rule read
// back showing its fields, a package deleted with its rules only, and one
// with a rule held on another station kept in the list, which says so.
// Rules read back by dbfread.
#include "exchange/windows/packages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "exchange/windows/register.h"
#include "exchange/windows/windows_testkit.h"
#include "platform/gui/element.h"
#include "platform/gui/listbox.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "tables/testkit.h"
#include "ui/classdef.h"
#include "ui/picklists/designerlookups.h"
#include "ui/windecl.h"

namespace packages_windows_test {

using namespace tablestest;
using gui::test::Dialog;
using gui::test::kAlt;
using rt::Value;

class PackageWindows : public TablesFixture {
protected:
    gui::test::Robot robot;
    rt::Ref<EXPIMPBROWSER> list;

    const char* edition() const override { return "QX"; }
    void SetUp() override {
        TablesFixture::SetUp();
        exchange_windows::register_classes();
        // The rule form's table lookups alone: the rest of the pick lists
        // would change what the other windows of this binary meet.
        ui::FILESLE::static_class();
        ui::ARRAYSLEBROWSER::static_class();
        set_global("MACHINEID"_sym, Value(rt::padr("PC1", 15)));
        set_global("LOCKDATE"_sym, Value::empty_date());
        for (const char* t : {"C_PIHDR", "C_STOCK", "PRODUCT", "PRODUCT"}) check(t);
    }
    void TearDown() override {
        if (list && list->alive()) {
            if (auto* f = ui::as<EXPIMPWINDOW>(list->TBWINDOW)) {
                if (auto* d = ui::as<gui::Element>(f->TBDETAILWINDOW)) rt::send(Value(d), "HIDE"_sym);
                rt::send(Value(f), "HIDE"_sym);
            }
            list->TBEXIT({});
        }
        list = {};
        for (const rt::Error& e : errors) ADD_FAILURE() << e.text();
        TablesFixture::TearDown();
    }
    void rules(std::initializer_list<Texts> rows) {
        auto t = open("FILEMAP", Value(2), Value("MAP_NO"));
        for (const Texts& r : rows)
            add(*t, {{"PACKID", Value(r[0])}, {"IMPFILE", Value(r[1])}, {"IMPFIELD", Value(r[2])},
                     {"EXPFILE", Value(r[3])}, {"EXPFIELD", Value(r[4])}, {"EXPBLOCK", Value(r[5])}});
        t->commit();
        t->CLOSE();
    }
    std::vector<std::string> stored() {
        if (list && list->FILEMAPTBL.is_object()) rt::send(list->FILEMAPTBL, "COMMIT"_sym);
        return exwintest::dbf_rows(dir.file("FILEMAP.DBF"), "PACKID,IMPFILE,IMPFIELD,EXPFILE,EXPFIELD,EXPBLOCK");
    }
    Dialog open_list() {
        list = rt::ref_cast<EXPIMPBROWSER>(rt::create("EXPIMPBROWSER"_sym));
        rt::send(*list, "SHOW"_sym);
        Dialog d = robot.driver(*list);
        d.focus("BROWSER");
        return d;
    }
    // The package ids the list shows, in its order.
    Texts ids() {
        Texts out;
        auto* s = ui::as<gui::BARRAYSERVER>(list->server());
        if (!s) return out;
        for (const Value& r : s->rows()) out.push_back(rt::rtrim(rt::string_or_empty(r.array_value().get(1))));
        return out;
    }
    EXPIMPWINDOW& form() { return exwintest::opened_form<EXPIMPWINDOW>(*list, "package form"); }
    EXPIMPDTLWINDOW& rule_form() { return exwintest::opened_detail<EXPIMPDTLWINDOW>(form(), "rule form"); }
    Value ctl(rt::Object& w, const char* member) { return exwintest::control_of(w, member); }
    std::string value(rt::Object& w, const char* member) { return rt::rtrim(exwintest::control_text(w, member)); }
    // The texts of a field list, "" for its blank item.
    Texts items(const char* member) {
        Texts out;
        if (auto* b = ui::as<gui::LISTBOX>(ctl(rule_form(), member)))
            for (const auto& it : b->items()) out.push_back(it.text);
        return out;
    }
    // A table put into a lookup edit and accepted there with Tab.
    void table(const char* member, const char* name) {
        Dialog r = robot.driver(rule_form());
        r.focus(member + 3);
        rt::assign(ctl(rule_form(), member), "VALUE"_sym, Value(rt::padr(name, 8)));
        r.type("\t");
        robot.run_until_idle();
    }
    void choose(const char* member, const char* field) {
        rt::assign(ctl(rule_form(), member), "VALUE"_sym, Value(std::string(field)));
    }
    // The rules of the package the grid shows.
    int rules_shown() {
        int n = 0;
        const Value t = form().FILEMAPTBL;
        for (rt::send(t, "GOTOP"_sym); !rt::is_true(rt::access(t, "EOF"_sym)); rt::send(t, "SKIP"_sym, {Value(1)})) ++n;
        return n;
    }
    Texts boxes() {
        Texts out;
        for (const testkit::Shown& s : ui.shown) out.push_back(s.text);
        ui.shown.clear();
        return out;
    }
};

TEST_F(PackageWindows, AnEmptyTableGivesAnEmptyList) {
    open_list();
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(list.get()), "CAPTION"_sym)), "Export-Import Invoice");
    EXPECT_TRUE(ids().empty());
}

TEST_F(PackageWindows, ANewPackageIsSavedWithItsRules) {
    rules({{"P10", "C_PIHDR", "BILLNO", "PRODUCT", "PDCODE", ""},
           {"p1", "C_PIHDR", "BILLNO", "PRODUCT", "PDCODE", ""},
           {"P10", "C_STOCK", "PDCD", "C_STOCK", "", "PDCD*0.9"}});
    Dialog l = open_list();
    // Each id once, in the order of the upper-case ids.
    EXPECT_EQ(ids(), (Texts{"p1", "P10"}));

    l.key('A', kAlt);
    Dialog f = robot.driver(form());
    EXPECT_TRUE(ui::as<gui::Element>(ctl(form(), "ODCMPACKID"))->enabled());
    EXPECT_EQ(rules_shown(), 0);  // a new package shows no rule
    for (const char* taken : {"P10", "P1", "p10 "}) {
        f.set("MPACKID", taken);
        f.focus("EXPIMPDTLBROWSER");
        EXPECT_EQ(boxes(), (Texts{"Package Id Already Exist"})) << taken;
    }
    f.set("MPACKID", "P2");
    f.focus("EXPIMPDTLBROWSER");
    EXPECT_TRUE(boxes().empty());

    // The first rule: the field lists follow the tables chosen.
    f.key('A', kAlt);
    Dialog r = robot.driver(rule_form());
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(&rule_form()), "CAPTION"_sym)), "Export-Import Detail");
    table("ODCMIMPFILE", "C_PIHDR");
    table("ODCMEXPFILE", "PRODUCT");
    const Texts imp = items("ODCMIMPFIELD"), exp = items("ODCMEXPFIELD");
    ASSERT_FALSE(imp.empty());
    ASSERT_FALSE(exp.empty());
    EXPECT_NE(imp.front(), "");  // the import field list has no blank item
    EXPECT_EQ(exp.front(), "");  // the export field list leads with one
    EXPECT_NE(std::find(imp.begin(), imp.end(), "BILLNO"), imp.end());
    EXPECT_NE(std::find(exp.begin(), exp.end(), "PDCODE"), exp.end());

    // The checks, first failing one first, each with its control.
    struct Case {
        const char* impfield;
        const char* expfield;
        const char* block;
        const char* message;
        const char* focus;
    };
    const Case cases[] = {
        {"", "PDCODE", "", "Empty Import Field", "ODCMIMPFIELD"},
        {"BILLNO", "", "", "Both Export Field and Export Block should not be Empty", "ODCMEXPFIELD"},
        {"BILLNO", "PDCODE", "'X'", "Please delete Export Field or Export Block Value", "ODCMEXPFIELD"},
    };
    for (const Case& c : cases) {
        choose("ODCMIMPFIELD", c.impfield);
        choose("ODCMEXPFIELD", c.expfield);
        rt::assign(ctl(rule_form(), "ODCMEXPBLOCK"), "VALUE"_sym, Value(std::string(c.block)));
        EXPECT_EQ(rt::string_or_empty(rt::send(rule_form(), "TBVALIDATERECORD"_sym)), c.message);
        ASSERT_NE(gui::model().focus(), nullptr) << c.message;
        EXPECT_EQ(gui::model().focus(), ui::as<gui::Element>(ctl(rule_form(), c.focus))) << c.message;
    }
    choose("ODCMIMPFIELD", "BILLNO");
    choose("ODCMEXPFIELD", "PDCODE");
    rt::assign(ctl(rule_form(), "ODCMEXPBLOCK"), "VALUE"_sym, Value(""));
    r.key('O', kAlt);
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(ui::as<gui::Element>(ctl(form(), "ODCMPACKID"))->enabled());
    EXPECT_EQ(ids(), (Texts{"p1", "P10", "P2"}));

    // The second rule keeps the tables of the first; its fields start empty.
    EXPECT_EQ(value(rule_form(), "ODCMIMPFILE"), "C_PIHDR");
    EXPECT_EQ(value(rule_form(), "ODCMEXPFILE"), "PRODUCT");
    EXPECT_EQ(value(rule_form(), "ODCMIMPFIELD"), "");
    EXPECT_EQ(value(rule_form(), "ODCMEXPFIELD"), "");
    EXPECT_EQ(value(rule_form(), "ODCMEXPBLOCK"), "");
    // The field the package replaces already is refused; the same field of
    // another package is not.
    choose("ODCMIMPFIELD", "BILLNO");
    EXPECT_FALSE(rt::is_true(rt::send(rule_form(), "TBVALID_MIMPFIELD"_sym,
                                      {Value("BILLNO"), ctl(rule_form(), "ODCMIMPFIELD")})));
    ASSERT_EQ(boxes().size(), 1u);
    // The record check refuses it too (another station may have given the
    // package the field meanwhile), with the focus back on the import field.
    choose("ODCMEXPFIELD", "PDCODE");
    r.focus("MEXPBLOCK");
    EXPECT_EQ(rt::string_or_empty(rt::send(rule_form(), "TBVALIDATERECORD"_sym)),
              "Package P2 already replaces BILLNO of C_PIHDR");
    ASSERT_NE(gui::model().focus(), nullptr);
    EXPECT_EQ(gui::model().focus()->name_symbol().name(), "MIMPFIELD");
    choose("ODCMIMPFIELD", "BILLDT");
    EXPECT_TRUE(rt::is_true(rt::send(rule_form(), "TBVALID_MIMPFIELD"_sym,
                                     {Value("BILLDT"), ctl(rule_form(), "ODCMIMPFIELD")})));
    // The same table again keeps the field chosen; another table clears it.
    table("ODCMIMPFILE", "C_PIHDR ");
    EXPECT_EQ(value(rule_form(), "ODCMIMPFIELD"), "BILLDT");
    table("ODCMIMPFILE", "C_STOCK");
    EXPECT_EQ(value(rule_form(), "ODCMIMPFIELD"), "");
    table("ODCMIMPFILE", "C_PIHDR");
    choose("ODCMIMPFIELD", "BILLDT");
    choose("ODCMEXPFIELD", "");
    rt::assign(ctl(rule_form(), "ODCMEXPBLOCK"), "VALUE"_sym, Value("DATE()"));
    r.key('O', kAlt);
    EXPECT_TRUE(boxes().empty());
    r.key(gui::VK_ESCAPE);
    EXPECT_EQ(rules_shown(), 2);
    f.key('O', kAlt);
    boxes();
    EXPECT_EQ(stored(), (Texts{"P10|C_PIHDR|BILLNO|PRODUCT|PDCODE|", "p1|C_PIHDR|BILLNO|PRODUCT|PDCODE|",
                               "P10|C_STOCK|PDCD|C_STOCK||PDCD*0.9", "P2|C_PIHDR|BILLNO|PRODUCT|PDCODE|",
                               "P2|C_PIHDR|BILLDT|PRODUCT||DATE()"}));
}

TEST_F(PackageWindows, APackageShowsItsOwnRulesAndIsDeletedWithThem) {
    rules({{"P1", "C_PIHDR", "BILLNO", "PRODUCT", "PDCODE", ""},
           {"P10", "C_PIHDR", "BILLNO", "PRODUCT", "PDCODE", ""},
           {"P1", "C_STOCK", "PDCD", "C_STOCK", "", "PDCD*0.9"}});
    Dialog l = open_list();
    ASSERT_EQ(ids(), (Texts{"P1", "P10"}));
    rt::send(list->server(), "GOTO"_sym, {Value(1)});
    l.key('M', kAlt);
    Dialog f = robot.driver(form());
    EXPECT_EQ(value(form(), "ODCMPACKID"), "P1");
    EXPECT_FALSE(ui::as<gui::Element>(ctl(form(), "ODCMPACKID"))->enabled());
    EXPECT_EQ(rules_shown(), 2);  // P10's rule is not P1's

    // A rule read shows the fields it replaces and supplies.
    rt::send(form().FILEMAPTBL, "GOTOP"_sym);
    f.focus("EXPIMPDTLBROWSER");
    f.key('M', kAlt);
    Dialog r = robot.driver(rule_form());
    EXPECT_EQ(value(rule_form(), "ODCMIMPFILE"), "C_PIHDR");
    EXPECT_EQ(value(rule_form(), "ODCMIMPFIELD"), "BILLNO");
    EXPECT_EQ(value(rule_form(), "ODCMEXPFIELD"), "PDCODE");
    // Changing a rule does not clash with itself.
    EXPECT_TRUE(rt::is_true(rt::send(rule_form(), "TBVALID_MIMPFIELD"_sym,
                                     {Value("BILLNO"), ctl(rule_form(), "ODCMIMPFIELD")})));
    EXPECT_EQ(rt::string_or_empty(rt::send(rule_form(), "TBVALIDATERECORD"_sym)), "");
    choose("ODCMEXPFIELD", "PDNAME");
    r.key('O', kAlt);
    EXPECT_TRUE(boxes().empty());
    // Saved rules leave the package to be accepted, not cancelled.
    f.key('O', kAlt);
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(form().visible());
    EXPECT_EQ(stored(), (Texts{"P1|C_PIHDR|BILLNO|PRODUCT|PDNAME|", "P10|C_PIHDR|BILLNO|PRODUCT|PDCODE|",
                               "P1|C_STOCK|PDCD|C_STOCK||PDCD*0.9"}));

    // Deleted: its rules go, P10 and its rule stay.
    rt::send(list->server(), "GOTO"_sym, {Value(1)});
    ui.yes_no_answers.push_back(true);
    ui.yes_no_answers.push_back(true);
    l.key('R', kAlt);
    ASSERT_TRUE(form().visible());
    Dialog d = robot.driver(form());
    d.key('D', kAlt);
    boxes();
    EXPECT_EQ(stored(), (Texts{"P10|C_PIHDR|BILLNO|PRODUCT|PDCODE|"}));
    EXPECT_EQ(ids(), (Texts{"P10"}));
}

}  // namespace packages_windows_test

namespace packages_windows_test {

TEST_F(PackageWindows, APackageWithARuleHeldElsewhereStaysInTheList) {
    rules({{"P1", "C_PIHDR", "BILLNO", "PRODUCT", "PDCODE", ""},
           {"P1", "C_STOCK", "PDCD", "C_STOCK", "", "PDCD*0.9"},
           {"P2", "C_PIHDR", "BILLDT", "PRODUCT", "PDNAME", ""}});
    // Another station holds P1's second rule.
    auto other = open("FILEMAP", Value(2), Value("MAP_NO"));
    other->go_to(2);
    ASSERT_TRUE(other->rlock_current());
    Dialog l = open_list();
    rt::send(list->server(), "GOTO"_sym, {Value(1)});
    ui.yes_no_answers.push_back(true);
    l.key('R', kAlt);
    ASSERT_TRUE(form().visible());
    robot.driver(form()).key('D', kAlt);
    const Texts said = boxes();
    EXPECT_NE(std::find(said.begin(), said.end(),
                        "Package P1 was not deleted: a rule of it is in use on another station."),
              said.end());
    EXPECT_EQ(ids(), (Texts{"P1", "P2"}));
    other->unlock();
    other->CLOSE();
    // The rule deleted before the held one is back.
    EXPECT_EQ(stored(), (Texts{"P1|C_PIHDR|BILLNO|PRODUCT|PDCODE|", "P1|C_STOCK|PDCD|C_STOCK||PDCD*0.9",
                               "P2|C_PIHDR|BILLDT|PRODUCT|PDNAME|"}));
}

}  // namespace packages_windows_test

namespace packages_windows_test {

// A rules table cut short (a copy broken off: its index names the last
// rule, which the file no longer holds): the list says once that the table
// is incomplete, and a package whose rules the table refuses to remove is
// not deleted, its box naming the table and Indexing, not another station.
TEST_F(PackageWindows, APackageOfATableCutShortStaysAndTheBoxNamesTheTable) {
    rules({{"P1", "C_PIHDR", "BILLNO", "PRODUCT", "PDCODE", ""},
           {"P1", "C_STOCK", "PDCD", "C_STOCK", "", "PDCD*0.9"},
           {"P2", "C_PIHDR", "BILLDT", "PRODUCT", "PDNAME", ""}});
    const std::string file = dir.file("FILEMAP.DBF");
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 60);
    Dialog l = open_list();
    const Texts listed = boxes();
    rt::send(list->server(), "GOTO"_sym, {Value(1)});
    ui.yes_no_answers.push_back(true);
    l.key('R', kAlt);
    ASSERT_TRUE(form().visible());
    robot.driver(form()).key('D', kAlt);
    EXPECT_EQ(boxes(), (Texts{"Package P1 was not deleted: FILEMAP.DBF: the index does not fit the table; run "
                              "Indexing."}))
        << "listed first: " << testing::PrintToString(listed);
    EXPECT_EQ(ids(), (Texts{"P1"}));
    errors.clear();  // what the cut table refused, answered with "default"
}

}  // namespace packages_windows_test

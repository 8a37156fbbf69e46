// The query definitions' list and forms driven as a clerk does: a new query
// proposed the code after the last and the menu id after that of the query
// with the highest code, its texts added through the text form with the
// footer counting them, a query saved without texts, a code another query
// has refused, a query opened again keeping its code and menu id, a text
// removed; the text form starting in the text for a format; Export and
// Import handed to the analysis component. Rows read back by dbfread.
#include "exchange/windows/querydefs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/windows/register.h"
#include "exchange/windows/windows_testkit.h"
#include "platform/gui/dispatch.h"
#include "platform/gui/element.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "tables/testkit.h"
#include "ui/classdef.h"
#include "ui/windecl.h"

namespace querydefs_windows_test {

using namespace tablestest;
using gui::test::Dialog;
using gui::test::kAlt;
using rt::Value;

class QueryWindows : public TablesFixture {
protected:
    gui::test::Robot robot;
    rt::Ref<RQUERYBROWSER> list;

    void SetUp() override {
        TablesFixture::SetUp();
        exchange_windows::register_classes();
        set_global("MACHINEID"_sym, Value(rt::padr("PC1", 15)));
        set_global("LOCKDATE"_sym, Value::empty_date());
        for (const char* t : {"QUERYHDR", "QUERYDTL"}) check(t);
    }
    void TearDown() override {
        if (list && list->alive()) {
            if (auto* f = ui::as<RQUERYWINDOW>(list->TBWINDOW)) {
                if (auto* d = ui::as<gui::Element>(f->TBDETAILWINDOW)) rt::send(Value(d), "HIDE"_sym);
                rt::send(Value(f), "HIDE"_sym);
            }
            list->TBEXIT({});
        }
        list = {};
        for (const rt::Error& e : errors) ADD_FAILURE() << e.text();
        TablesFixture::TearDown();
    }
    void query(long code, const char* type, const char* name, long menu) {
        auto h = open("QUERYHDR", Value(2), Value("QH_SR"));
        add(*h, {{"QRYCODE", Value(code)},
                 {"QRYTYPE", Value(type)},
                 {"QRYNAME", Value(name)},
                 {"QRYFORMAT", Value(name)},
                 {"QRYMENUID", Value(menu)}});
        h->commit();
        h->CLOSE();
    }
    Texts headers() {
        return exwintest::dbf_rows(dir.file("QUERYHDR.DBF"), "QRYCODE,QRYTYPE,QRYNAME,QRYFORMAT,QRYMENUID");
    }
    Texts texts() { return exwintest::dbf_rows(dir.file("QUERYDTL.DBF"), "QRYCODE,QRYSUB,QRY"); }
    Dialog open_list() {
        list = rt::ref_cast<RQUERYBROWSER>(rt::create("RQUERYBROWSER"_sym));
        rt::send(*list, "SHOW"_sym);
        Dialog d = robot.driver(*list);
        d.focus("BROWSER");
        return d;
    }
    RQUERYWINDOW& form() { return exwintest::opened_form<RQUERYWINDOW>(*list, "query form"); }
    RQUERYDTLWIN& text_form() { return exwintest::opened_detail<RQUERYDTLWIN>(form(), "text form"); }
    Value ctl(rt::Object& w, const char* member) { return exwintest::control_of(w, member); }
    std::string value(rt::Object& w, const char* member) { return rt::alltrim(exwintest::control_text(w, member)); }
    std::string footer() { return rt::string_or_text(rt::access(form().TOTITEMCOL, "FOOTER"_sym)); }
    bool focused(rt::Object& w, const char* member) {
        auto* e = ui::as<gui::Element>(ctl(w, member));
        return e && gui::model().focus() == e;
    }
    void text(const char* sub, const char* qry) {
        Dialog r = robot.driver(text_form());
        r.set("MQRYSUB", sub);
        rt::assign(ctl(text_form(), "ODCMQUERY"), "VALUE"_sym, Value(qry));
        r.key('O', kAlt);
    }
    Texts boxes() {
        Texts out;
        for (const testkit::Shown& s : ui.shown) out.push_back(s.text);
        ui.shown.clear();
        return out;
    }
};

TEST_F(QueryWindows, ANewQueryTakesTheNextCodeAndMenuIdAndCountsItsTexts) {
    Dialog l = open_list();
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(list.get()), "CAPTION"_sym)), "Query List");
    l.key('A', kAlt);
    Dialog f = robot.driver(form());
    EXPECT_EQ(value(form(), "ODCMQRYCODE"), "1");
    EXPECT_EQ(form().MENUID, 8001);
    EXPECT_EQ(value(form(), "ODCMQUERYTYPE"), "R");
    EXPECT_TRUE(focused(form(), "ODCMQUERYTYPE"));
    EXPECT_EQ(footer(), "Total ->     0");
    EXPECT_EQ(rt::string_or_empty(rt::send(form(), "TBVALIDATERECORD"_sym)), "Empty Query Name");
    f.set("MQRYNAME", "Sales Register");
    f.set("MQRYNAME1", "Sales");
    f.focus("QUERYBROWSER");
    f.key('A', kAlt);
    // A report's text form starts in the sub-report name.
    EXPECT_TRUE(focused(text_form(), "ODCMQRYSUB"));
    text("Main", "SELECT * FROM C_SIHDR WHERE BILLDT >= MFROMDATE");
    text("Lines", "SELECT * FROM C_STOCK");
    text("Party", "SELECT CUCODE, CUNAME FROM CUSTOMER");
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(footer(), "Total ->     3");
    robot.driver(text_form()).key(gui::VK_ESCAPE);
    f.key('O', kAlt);
    boxes();
    EXPECT_EQ(headers(), (Texts{"1|R|Sales Register|Sales|8001"}));
    EXPECT_EQ(texts(), (Texts{"1|Main|SELECT * FROM C_SIHDR WHERE BILLDT >= MFROMDATE", "1|Lines|SELECT * FROM C_STOCK",
                              "1|Party|SELECT CUCODE, CUNAME FROM CUSTOMER"}));
}

TEST_F(QueryWindows, TheMenuIdFollowsTheQueryWithTheHighestCode) {
    query(3, "R", "Purchases", 8005);
    query(1, "V", "Form 16", 9100);
    Dialog l = open_list();
    l.key('A', kAlt);
    Dialog f = robot.driver(form());
    EXPECT_EQ(value(form(), "ODCMQRYCODE"), "4");
    EXPECT_EQ(form().MENUID, 8006);
    // An empty code, or one another query has, is refused; a query may
    // have no texts.
    f.set("MQRYCODE", "0");
    f.focus("MQRYNAME");
    EXPECT_EQ(boxes(), (Texts{"Empty Query Code"}));
    f.set("MQRYCODE", "1");
    f.focus("MQRYNAME");
    EXPECT_EQ(boxes().size(), 1u);
    f.set("MQRYCODE", "7");
    f.focus("MQRYNAME");
    EXPECT_TRUE(boxes().empty());
    f.set("MQRYNAME", "Bill Format");
    f.select("MQUERYTYPE", "Format");
    f.key('O', kAlt);
    boxes();
    EXPECT_EQ(headers(), (Texts{"3|R|Purchases|Purchases|8005", "1|V|Form 16|Form 16|9100", "7|F|Bill Format||8006"}));
}

TEST_F(QueryWindows, AQueryOpenedAgainKeepsItsCodeAndMenuId) {
    query(5, "F", "Bill Format", 8002);
    {
        auto d = open("QUERYDTL", Value(2), Value("QD_SR"));
        for (const char* sub : {"A", "B"})
            add(*d, {{"QRYCODE", Value(5L)}, {"QRYSUB", Value(sub)}, {"QRY", Value("SELECT 1")}});
        add(*d, {{"QRYCODE", Value(6L)}, {"QRYSUB", Value("X")}, {"QRY", Value("SELECT 2")}});
        d->commit();
        d->CLOSE();
    }
    Dialog l = open_list();
    rt::send(list->server(), "GOTOP"_sym);
    l.key('M', kAlt);
    Dialog f = robot.driver(form());
    EXPECT_FALSE(ui::as<gui::Element>(ctl(form(), "ODCMQRYCODE"))->enabled());
    EXPECT_EQ(footer(), "Total ->     2");  // the text of query 6 is not this one's
    f.set("MQRYNAME", "Bill Format 2");
    // A format's text form starts in the text.
    f.focus("QUERYBROWSER");
    f.key('A', kAlt);
    EXPECT_TRUE(focused(text_form(), "ODCMQUERY"));
    text("C", "SELECT 3");
    robot.driver(text_form()).key(gui::VK_ESCAPE);
    EXPECT_EQ(footer(), "Total ->     3");
    // The first text removed.
    const Value s = rt::access(form().TBDETAILBROWSER, "SERVER"_sym);
    rt::send(s, "GOTOP"_sym);
    ui.yes_no_answers.push_back(true);
    f.key('R', kAlt);
    robot.driver(text_form()).key('D', kAlt);
    EXPECT_EQ(footer(), "Total ->     2");
    f.key('O', kAlt);
    boxes();
    EXPECT_EQ(headers(), (Texts{"5|F|Bill Format 2|Bill Format|8002"}));
    EXPECT_EQ(texts(), (Texts{"5|B|SELECT 1", "6|X|SELECT 2", "5|C|SELECT 3"}));
}

TEST_F(QueryWindows, AMenuItemNamingTheListOpensIt) {
    // The main window's rule: an item whose name is a class no window up
    // the chain answers opens that class with the window as its owner.
    Dialog l = open_list();
    EXPECT_TRUE(gui::run_command(*list, "IMPORTCSVBROWSER"_sym));
    Dialog formats = robot.find(gui::test::Match::cls("IMPORTCSVBROWSER"));
    EXPECT_EQ(formats.window().caption(), "Import Csv");
    rt::send(formats.window(), "TBEXIT"_sym);
}

}  // namespace querydefs_windows_test

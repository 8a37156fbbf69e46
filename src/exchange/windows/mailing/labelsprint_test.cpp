// The mailing prints' parameter windows on the robot, as a clerk uses them:
// the label window offers labels or the list, the twelve layouts, and the
// envelope's and the user's own sizes only for those layouts; the list
// choice leaves the label rows off; a layout of no labels across is
// refused and the window stays; OK prints the ticked parties to a file.
// The address book's print offers its two pickers, builds the parties of
// the chosen categories and prints those chosen.
#include "exchange/windows/mailing/labelsprint.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "exchange/windows/register.h"
#include "platform/gui/element.h"
#include "platform/gui/listbox.h"
#include "platform/gui/messages.h"
#include "platform/gui/robot.h"
#include "platform/gui/window.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "tables/testkit.h"

using namespace tablestest;
using gui::test::Dialog;
using rt::Value;

namespace {

class MailingPrintWindows : public TablesFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    rt::Ref<TBWINREPORT> face;

    void SetUp() override {
        TablesFixture::SetUp();
        exchange_windows::register_classes();
        robot = std::make_unique<gui::test::Robot>();
        GOMAINWINDOW = Value();
        for (const auto& [k, v] : std::initializer_list<std::pair<const char*, Value>>{
                 {"PRINTMODE", Value("D")}, {"MACHINEID", Value("")}, {"PGMARGIN", Value(2)}})
            set_global(rt::Symbol(k), v);
        for (const char* t : {"NAME", "PROF"}) check(t);
        auto c = open("PROF");
        add(*c, {{"PFCD", Value("DR")}, {"PFNAME", Value("DOCTORS")}});
        add(*c, {{"PFCD", Value("CH")}, {"PFNAME", Value("CHEMISTS")}});
        c->CLOSE();
        auto b = open("NAME");
        add(*b, {{"CSCD", Value("A0001")},
                 {"CSPFCD", Value("DR")},
                 {"CSNAME", Value("DR. R K MEHTA")},
                 {"CSADDR1", Value("12 MG ROAD")},
                 {"CSPLNAME", Value("PUNE")},
                 {"CSPIN", Value("411001")}});
        add(*b, {{"CSCD", Value("A0002")},
                 {"CSPFCD", Value("CH")},
                 {"CSNAME", Value("SHREE GANESH MEDICALS")},
                 {"CSADDR1", Value("SHOP 4")},
                 {"CSPIN", Value("422001")}});
        add(*b, {{"CSCD", Value("A0003")},
                 {"CSPFCD", Value("CH")},
                 {"CSNAME", Value("LAXMI DRUG HOUSE")},
                 {"CSPLNAME", Value("NASIK")}});
        b->CLOSE();
    }
    void TearDown() override {
        if (face) rt::send(*face, "DESTROY"_sym);
        face = nullptr;
        robot.reset();
        for (const rt::Error& e : errors) ADD_FAILURE() << e.text();
        TablesFixture::TearDown();
    }
    static Value mailing_rows(std::initializer_list<std::pair<const char*, bool>> rows) {
        rt::Array a;
        for (auto [code, on] : rows) a.add(Value(rt::Array{Value(code), Value(on)}));
        return Value(a);
    }
    // The window as its maker opens it: created, then exposed.
    Dialog expose(const char* cls, rt::Args args) {
        face = rt::ref_cast<TBWINREPORT>(rt::create(rt::Symbol(cls), {Value(), Value(false), Value(false)}));
        rt::send(*face, "EXPOSE"_sym, args);
        return robot->driver(*dynamic_cast<gui::WINDOW*>(face->PARAMWINDOW().object_value()));
    }
    Value control(const char* field) { return rt::send(*face, "GETCONTROL"_sym, {Value(rt::Symbol(field))}); }
    bool on(const char* field) {
        auto* e = dynamic_cast<gui::Element*>(control(field).object_value());
        return e && e->enabled();
    }
    std::string read(const std::string& name) {
        std::ostringstream s;
        s << std::ifstream(dir.file(name), std::ios::binary).rdbuf();
        return s.str();
    }
};

}  // namespace

TEST_F(MailingPrintWindows, TheLabelWindowOffersOnlyTheRowsOfTheLayoutAndRefusesNoLabelsAcross) {
    Value rows[] = {mailing_rows({{"A0001", true}, {"A0002", false}, {"A0003", true}})};
    Dialog d = expose("CSQRYPRINT", rt::Args(rows, 1));
    for (const char* field : {"LLABEL", "LMAILLIST", "NOOFLBLS", "LABTYPE", "LMARGIN", "TMARGIN", "BMARGIN",
                              "PRINTBKPOST", "TOTALLINES", "NUMACROSS", "WIDTH", "HEIGHT", "VERTSPACE"})
        EXPECT_TRUE(d.has(field)) << field;
    auto* layouts = dynamic_cast<gui::LISTBOX*>(control("LABTYPE").object_value());
    ASSERT_NE(layouts, nullptr);
    ASSERT_EQ(layouts->items().size(), 12u);
    EXPECT_EQ(rt::rtrim(layouts->items()[11].text), "User Defined");
    EXPECT_EQ(rt::access(control("LABTYPE"), gui::msg::VALUE()).number_value(), 7);

    // Two across: no envelope's nor user's sizes.
    struct Step {
        int layout;
        bool envelope, own;
    } steps[] = {{7, false, false}, {9, true, false}, {12, false, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.layout);
        if (s.layout != 7) {
            d.select("LABTYPE", mailing::label_layout_name(s.layout));
            d.focus("NOOFLBLS");
        }
        EXPECT_TRUE(on("NOOFLBLS"));
        for (const char* field : {"LMARGIN", "TMARGIN", "BMARGIN", "PRINTBKPOST", "TOTALLINES"})
            EXPECT_EQ(on(field), s.envelope) << field;
        for (const char* field : {"NUMACROSS", "WIDTH", "HEIGHT", "VERTSPACE"}) EXPECT_EQ(on(field), s.own) << field;
    }

    // The user's own layout with no label across: told, nothing run.
    d.set("NUMACROSS", "0");
    d.click("ZZONFILE");
    d.click("PUSHREPOKBUTTON");
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Mailing List : Labels");
    EXPECT_EQ(ui.shown[0].text, "No of Label Across should be at least 1");
    ui.shown.clear();
    EXPECT_TRUE(d.is_open());

    // The list: the label rows go off; OK prints the ticked parties.
    d.click("LMAILLIST");
    EXPECT_FALSE(on("NOOFLBLS"));
    EXPECT_FALSE(on("LABTYPE"));
    EXPECT_FALSE(on("NUMACROSS"));
    robot->answer_save_file(dir.win() + "LIST.TXT");
    d.click("PUSHREPOKBUTTON");
    expect_report_written(dir.win() + "LIST.TXT");
    EXPECT_TRUE(ui.shown.empty()) << ui.shown[0].text;
    const std::string text = read("LIST.TXT");
    EXPECT_NE(text.find("DR. R K MEHTA"), std::string::npos) << text;
    EXPECT_NE(text.find("LAXMI DRUG HOUSE"), std::string::npos) << text;
    EXPECT_EQ(text.find("SHREE GANESH MEDICALS"), std::string::npos) << text;
    EXPECT_NE(text.find("CHEMISTS"), std::string::npos) << text;
}

TEST_F(MailingPrintWindows, OkPrintsTheLabelsOfTheLayoutChosen) {
    Value rows[] = {mailing_rows({{"A0001", true}, {"A0003", true}})};
    Dialog d = expose("CSQRYPRINT", rt::Args(rows, 1));
    d.select("LABTYPE", mailing::label_layout_name(3));
    d.focus("NOOFLBLS");
    d.set("NOOFLBLS", "2");
    d.click("ZZONFILE");
    robot->answer_save_file(dir.win() + "LABELS.TXT");
    d.click("PUSHREPOKBUTTON");
    expect_report_written(dir.win() + "LABELS.TXT");
    EXPECT_TRUE(ui.shown.empty()) << ui.shown[0].text;
    auto* r = dynamic_cast<CSQRYPRINT*>(face.get());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->LABTYPE, 3);
    EXPECT_EQ(r->NOOFLBLS, 2);
    // Two copies each, three across: Mehta twice and Laxmi once on the
    // first line of labels.
    const std::string text = read("LABELS.TXT");
    EXPECT_NE(text.find(rt::padr("DR. R K MEHTA", 35) + "  " + rt::padr("DR. R K MEHTA", 35) + "  LAXMI DRUG HOUSE"),
              std::string::npos)
        << text;
}

TEST_F(MailingPrintWindows, TheAddressBookPrintOffersThePartiesOfTheChosenCategories) {
    Dialog d = expose("CSPRINT", {});
    EXPECT_TRUE(d.has("PBCATEGORYLIST"));
    EXPECT_TRUE(d.has("PBCSLIST"));
    auto* r = dynamic_cast<CSPRINT*>(face.get());
    ASSERT_NE(r, nullptr);
    rt::Array display, choice;
    r->build_categories(display, choice);
    ASSERT_EQ(choice.size(), 2u);
    // Chemists only.
    for (size_t i = 1; i <= choice.size(); ++i) {
        rt::Array row = choice.get(i).array_value();
        row.at(2) = Value(rt::alltrim(rt::string_or_empty(row.get(1))) == "CH");
    }
    r->CATRNGARRAY = choice;
    rt::Array parties, ticks;
    r->build_parties(parties, ticks);
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_EQ(rt::string_or_empty(ticks.get(1).array_value().get(1)), "A0002");
    EXPECT_EQ(rt::string_or_empty(ticks.get(2).array_value().get(1)), "A0003");
    EXPECT_TRUE(rt::is_true(ticks.get(2).array_value().get(2)));
    // The last one unticked: only the first is printed.
    ticks.get(2).array_value().at(2) = Value(false);
    r->CSRNGARRAY = ticks;
    // A new category choice does not change the parties chosen.
    r->CATRNGARRAY = rt::Array();
    d.click("ZZONFILE");
    robot->answer_save_file(dir.win() + "BOOK.TXT");
    d.click("PUSHREPOKBUTTON");
    expect_report_written(dir.win() + "BOOK.TXT");
    const std::string out = read("BOOK.TXT");
    EXPECT_NE(out.find("SHREE GANESH MEDICALS"), std::string::npos) << out;
    EXPECT_EQ(out.find("LAXMI DRUG HOUSE"), std::string::npos);
    EXPECT_EQ(out.find("DR. R K MEHTA"), std::string::npos);
}

// The letter types' list and forms driven as a clerk does: the code checks
// as the code is left, parameters named F01 on (a number freed by removing
// the highest given again), the type rules of width and decimals, OK
// through the template editor (left without saving: nothing built), the
// data table built from the parameters, the parameters a modified type had
// kept as they are, and a type with letters neither modified nor removed.
#include "exchange/windows/mailing/lettertypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "exchange/mailing/letters/types.h"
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
using gui::test::Match;
using rt::Value;

namespace {

class LetterTypes : public mailingtest::ListFixture<LETHDRBROWSER> {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        for (const char* t : {"LETHDR", "LETDTL"}) check(t);
    }
    Dialog open_list() { return ListFixture::open_list("LETHDRBROWSER"); }
    LETHDRWINDOW& form() { return form_as<LETHDRWINDOW>(); }
    LETDTLWINDOW& detail() {
        auto* d = ui::as<LETDTLWINDOW>(form().TBDETAILWINDOW);
        if (!d) throw std::runtime_error("the form has no parameter form");
        return *d;
    }
    Value ctl(rt::Object& w, const char* member) { return ui::control(w, rt::Symbol(member)); }
    bool enabled(rt::Object& w, const char* member) { return ui::as<gui::Element>(ctl(w, member))->enabled(); }
    // "FIELD PROMPT TYPE WIDTH DEC" of the type's parameters in entry order.
    std::vector<std::string> parameters(const char* code) {
        std::vector<std::string> out;
        for (const mailing::letters::Parameter& p : mailing::letters::parameters(code))
            out.push_back(p.field + " " + rt::alltrim(p.prompt) + " " + p.type + " " + std::to_string(p.width) + " " +
                          std::to_string(p.decimals));
        return out;
    }
    std::vector<std::string> types() {
        auto t = open("LETHDR");
        std::vector<std::string> out;
        for (t->go_top(); !t->eof(); t->skip(1))
            if (!rt::is_true(access(*t, "DELETED"_sym))) out.push_back(rt::alltrim(text(*t, "LHCODE")));
        t->CLOSE();
        return out;
    }
    bool exists(const char* f) { return std::filesystem::exists(dir.file(f)); }
    void write(const char* f, const std::string& s) { std::ofstream(dir.file(f), std::ios::binary) << s; }
    // One parameter typed into the parameter form and saved with Alt+O.
    void add_parameter(Dialog& p, const char* prompt, const char* type, const char* width, const char* dec = nullptr) {
        p.set("MLDPROMPT", prompt);
        p.select("MLDTYPE", type);
        if (width) p.set("MLDWIDTH", width);
        if (dec) p.set("MLDDEC", dec);
        p.key('O', kAlt);
    }
    // The template editor answered: saved with this text, or left.
    void editor_saves(const std::string& text) {
        robot.on_modal(Match::cls("LETTEXTWINDOW"), [text](Dialog& e) {
            rt::assign(ui::control(e.window(), "ODCMTEXTAREA"_sym), "TEXTVALUE"_sym, Value(text));
            e.click("Save");
        });
    }
    void editor_exits() {
        robot.on_modal(Match::cls("LETTEXTWINDOW"), [](Dialog& e) { e.click("Exit"); });
    }
    void type_abc(std::initializer_list<mailing::letters::Parameter> rows) {
        auto h = open("LETHDR");
        add(*h, {{"LHCODE", Value("ABC")}, {"LHNAME", Value("Price notice")}, {"LHCLDTL", Value(true)}});
        h->CLOSE();
        auto d = open("LETDTL");
        for (const auto& r : rows)
            add(*d, {{"LDLHCODE", Value("ABC")}, {"LDFIELD", Value(r.field)}, {"LDPROMPT", Value(r.prompt)},
                     {"LDTYPE", Value(r.type)}, {"LDWIDTH", Value(r.width)}, {"LDDEC", Value(r.decimals)}});
        d->CLOSE();
        ASSERT_EQ(mailing::letters::build_data_table("ABC"), "");
    }
};

}  // namespace

TEST_F(LetterTypes, ANewTypeIsCheckedNumberedAndSavedThroughItsTemplate) {
    Dialog l = open_list();
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(list.get()), "CAPTION"_sym)), "Letter Master");
    l.key('A', kAlt);
    Dialog f = robot.driver(form());
    EXPECT_TRUE(rt::is_true(rt::access(ctl(form(), "ODCMLHCLDTL"), "VALUE"_sym)));
    EXPECT_FALSE(rt::is_true(rt::access(ctl(form(), "ODCMLHEDITDTL"), "VALUE"_sym)));
    write("XYZ.DBT", "{|| .T.}");
    const std::pair<const char*, const char*> refused[] = {
        {"AB", "Length of Code must be at list 3 Characters"},
        {"1AB", "First Character of Code must be Alpha Character"},
        {"XYZ", "File With Name XYZ is exist in the directory"},
        {"A/B", "Letter Code must not hold \\ / : or .."},
    };
    for (const auto& [code, message] : refused) {
        f.set("MLHCODE", code);
        f.focus("MLHNAME");
        EXPECT_EQ(boxes(), (Texts{message})) << code;
    }
    f.set("MLHCODE", "ABC");
    f.focus("MLHNAME");
    EXPECT_TRUE(boxes().empty());
    f.set("MLHNAME", "Price notice");

    // The parameters: the first stores the type's header, builds nothing.
    f.key('A', kAlt);
    Dialog p = robot.driver(detail());
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(&detail()), "CAPTION"_sym)), "Letter Detail Information");
    add_parameter(p, "Product", "Character", "60");
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(types(), (Texts{"ABC"}));
    EXPECT_FALSE(exists("ABC.DBF"));
    add_parameter(p, "Price", "Numeric", "1", "2");
    EXPECT_EQ(boxes(), (Texts{"Parameter Width should be Greater than 1"}));
    ASSERT_NE(gui::model().focus(), nullptr);
    EXPECT_EQ(gui::model().focus()->name_symbol().name(), "MLDWIDTH");
    p.set("MLDWIDTH", "10");
    p.key('O', kAlt);
    EXPECT_TRUE(boxes().empty());
    p.set("MLDPROMPT", "From");
    p.set("MLDWIDTH", "5");
    p.set("MLDDEC", "3");
    p.select("MLDTYPE", "Date");
    EXPECT_FALSE(enabled(detail(), "ODCMLDWIDTH"));
    EXPECT_FALSE(enabled(detail(), "ODCMLDDEC"));
    EXPECT_EQ(rt::access(ctl(detail(), "ODCMLDWIDTH"), "VALUE"_sym).as_long(), 8);
    EXPECT_EQ(rt::access(ctl(detail(), "ODCMLDDEC"), "VALUE"_sym).as_long(), 0);
    p.key('O', kAlt);
    EXPECT_EQ(parameters("ABC"), (Texts{"F01 Product C 60 0", "F02 Price N 10 2", "F03 From D 8 0"}));
    p.key(gui::VK_ESCAPE);

    // The highest removed: its number is given again.
    f.focus("LETDTLBROWSER");
    f.key(gui::VK_END);
    f.key('R', kAlt);
    ui.yes_no_answers.push_back(true);
    p.key('D', kAlt);
    EXPECT_EQ(parameters("ABC"), (Texts{"F01 Product C 60 0", "F02 Price N 10 2"}));
    f.key('A', kAlt);
    add_parameter(p, "Valid Till", "Date", nullptr);
    add_parameter(p, "In Stock", "Logical", nullptr);
    p.key(gui::VK_ESCAPE);
    EXPECT_EQ(parameters("ABC"),
              (Texts{"F01 Product C 60 0", "F02 Price N 10 2", "F03 Valid Till D 8 0", "F04 In Stock L 1 0"}));
    boxes();

    // The editor left without saving: OK is refused, nothing is built.
    editor_exits();
    f.key('O', kAlt);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_TRUE(form().visible());
    EXPECT_FALSE(exists("ABC.DBF"));
    // Saved: the template, its script and the data table.
    editor_saves("Dear Sir,\r\nThe price of &_F01_& is &_F02_&.");
    f.key('O', kAlt);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(exists("ABC.TXT") && exists("ABC.DBT") && exists("ABC.CDX"));
    auto fields = testkit::columns_by_dbfread(dir.file("ABC.DBF"));
    if (!fields) GTEST_SKIP() << "python3-dbfread is not installed";
    EXPECT_EQ(*fields, (std::vector<std::string>{"FLMNO N 5 0", "F01 C 60 0", "F02 N 10 2", "F03 D 8 0", "F04 L 1 0"}));
}

TEST_F(LetterTypes, AModifiedTypeKeepsItsParametersAndATypeWithLettersIsFrozen) {
    type_abc({{"F01", "Product", "C", 30, 0}, {"F02", "Price", "N", 10, 2}});
    Dialog l = open_list();
    l.key('M', kAlt);
    Dialog f = robot.driver(form());
    EXPECT_FALSE(enabled(form(), "ODCMLHCODE"));
    // The parameters the type had are locked; one added now is not.
    EXPECT_FALSE(form().toolbar_active("TBMODIFY"_sym));
    EXPECT_FALSE(form().toolbar_active("TBREMOVE"_sym));
    EXPECT_TRUE(form().toolbar_active("TBADD"_sym));
    f.key('A', kAlt);
    Dialog p = robot.driver(detail());
    add_parameter(p, "Offer", "Character", "20");
    p.key(gui::VK_ESCAPE);
    f.focus("LETDTLBROWSER");
    f.key(gui::VK_END);
    EXPECT_TRUE(form().toolbar_active("TBMODIFY"_sym));
    f.key(gui::VK_HOME);
    EXPECT_FALSE(form().toolbar_active("TBMODIFY"_sym));
    EXPECT_FALSE(form().toolbar_active("TBREMOVE"_sym));
    // A refused save puts the focus on the edit of the field refused.
    f.set("MLHNAME", "  ");
    f.focus("LETDTLBROWSER");
    f.key('O', kAlt);
    EXPECT_EQ(boxes(), (Texts{"Blank Letter Description"}));
    ASSERT_NE(gui::model().focus(), nullptr);
    EXPECT_EQ(gui::model().focus()->name_symbol().name(), "MLHNAME");
    f.set("MLHNAME", "Price notice");
    editor_saves("Dear Sir,");
    f.key('O', kAlt);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_TRUE(boxes().empty());
    auto rebuilt = testkit::columns_by_dbfread(dir.file("ABC.DBF"));
    if (rebuilt) {
        EXPECT_EQ(*rebuilt, (std::vector<std::string>{"FLMNO N 5 0", "F01 C 30 0", "F02 N 10 2", "F03 C 20 0"}));
    }

    // A letter written with the type freezes it.
    auto data = rt::ref_cast<DBFSERVER>(
        rt::create("DBFSERVER"_sym, {Value(dir.win() + "ABC.DBF"), Value(true), Value(false)}));
    ASSERT_TRUE(data && data->used());
    ASSERT_TRUE(data->APPEND(Value()));
    data->put("FLMNO"_sym, Value(12));
    data->COMMITANDUNLOCK();
    for (char key : {'M', 'R'}) {
        form().TBCANCEL({});
        l.key(key, kAlt);
        EXPECT_EQ(boxes(), (Texts{"Letters Prepaired By This Letter Type\r\nYou can't Modify it"})) << key;
        EXPECT_FALSE(form().visible()) << key;
    }
    // Its letter deleted, the type can be removed, but not while another
    // station has its data table open.
    ASSERT_TRUE(data->RECLOCK(Value()));
    data->delete_record();
    data->COMMITANDUNLOCK();
    l.key('R', kAlt);
    ASSERT_TRUE(form().visible());
    f.key('D', kAlt);
    EXPECT_EQ(boxes(), (Texts{"The data table ABC.DBF of this Letter Type is in use at another station.\r\n"
                              "The Letter Type was not deleted."}));
    EXPECT_EQ(types(), (Texts{"ABC"}));
    data->CLOSE();
    if (!form().visible()) l.key('R', kAlt);
    ui.yes_no_answers.push_back(true);
    f.key('D', kAlt);
    boxes();
    EXPECT_TRUE(types().empty());
    EXPECT_TRUE(parameters("ABC").empty());
    for (const char* file : {"ABC.TXT", "ABC.DBT", "ABC.DBF", "ABC.CDX"}) EXPECT_FALSE(exists(file)) << file;
}

// The format variables window on the robot: the list of each document type
// (rows in all, sections with their rules and headings, the blank rows
// between and after them, the longest detail kept whole), the codes that
// share a list and those that have none, the grid's two columns, and the
// keys and button that close it.
#include "formats/windows/varwindow.h"

#include <gtest/gtest.h>

#include "formats/windows/register.h"
#include "formats/windows/varlists.h"
#include "platform/dbf/messages.h"
#include "platform/gui/grid.h"
#include "platform/gui/robot.h"
#include "platform/gui/shell.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/strfuncs.h"
#include "tables/testkit.h"
#include "ui/windecl.h"

using gui::test::Dialog;
using rt::Value;

namespace varwindow_test {

class VariablesWindow : public tablestest::TablesFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    rt::Ref<gui::SHELLWINDOW> shell;
    void SetUp() override {
        TablesFixture::SetUp();
        formats_windows::register_classes();
        robot = std::make_unique<gui::test::Robot>();
        shell = rt::ref_cast<gui::SHELLWINDOW>(rt::create("SHELLWINDOW"_sym));
        rt::send(*shell, "SHOW"_sym);
        GOMAINWINDOW = Value(shell);
    }
    void TearDown() override {
        if (shell && shell->alive()) rt::send(*shell, "DESTROY"_sym);
        shell = {};
        robot.reset();
        TablesFixture::TearDown();
    }
    // The window as the format list's "Var.List" and the block editor's
    // "Help" open it: the main window as owner and the list's code.
    rt::Ref<VARWINDOW> open(const char* code) {
        auto w = rt::ref_cast<VARWINDOW>(rt::create("VARWINDOW"_sym, {GOMAINWINDOW, Value(), Value(), Value(code)}));
        rt::send(*w, "SHOW"_sym);
        return w;
    }
    // The table's rows {name, detail} as stored (trailing blanks cut).
    static std::vector<std::pair<std::string, std::string>> rows(VARWINDOW& w) {
        std::vector<std::pair<std::string, std::string>> out;
        const Value s = w.OVARSERVER;
        for (rt::send(s, dbf::msg::GOTOP()); !rt::is_true(rt::access(s, dbf::msg::EOF_()));
             rt::send(s, dbf::msg::SKIP(), {Value(1)}))
            out.emplace_back(rt::rtrim(rt::string_or_empty(rt::send(s, dbf::msg::FIELDGET(), {Value("VARNAME")}))),
                             rt::rtrim(rt::string_or_empty(rt::send(s, dbf::msg::FIELDGET(), {Value("VARDTL")}))));
        return out;
    }
};

TEST_F(VariablesWindow, EachDocumentTypeHasItsListInSections) {
    struct Case {
        const char* code;
        size_t rows;
    } cases[] = {{"PI", 121}, {"SI", 185}, {"PK", 104}, {"OF", 66}, {"SH", 66}, {"PR", 132}, {"SR", 132},
                 {"RC", 21},  {"VS", 66},  {"RL", 54},  {"CH", 20}, {"LC", 24}, {"FONT", 30},
                 {"OG", 0},   {"HD", 0},   {"WK", 0},   {"", 0},    {"si", 0}};
    const std::pair<std::string, std::string> rule{std::string(30, '-'), std::string(50, '-')};
    const std::pair<std::string, std::string> blank{"", ""};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        auto w = open(c.code);
        EXPECT_EQ(w->MSR, c.code);
        auto* grid = dynamic_cast<gui::BBROWSER*>(ui::control(*w, "ODCVARBROWSER"_sym).object_value());
        ASSERT_NE(grid, nullptr);
        const auto shown = grid->shown_texts();
        const auto r = rows(*w);
        EXPECT_EQ(r.size(), c.rows);
        // Every section opens with a rule, its heading and a rule.
        if (c.rows > 0 && std::string(c.code) != "FONT") {
            EXPECT_EQ(r[0], rule);
            EXPECT_EQ(r[2], rule);
        }
        // What the grid shows is the table's first rows.
        EXPECT_EQ(shown.empty(), c.rows == 0);
        if (c.rows > 0) {
            EXPECT_EQ(rt::rtrim(shown[0][0]), r[0].first);
        }
        rt::send(*w, "DESTROY"_sym);
    }

    // The purchase invoice: its company section first, no blank rows between
    // the sections, four at the end.
    const auto pi = formats_windows::variable_list("PI");
    EXPECT_EQ(pi[1].first, "Company ");
    EXPECT_EQ(pi[3], (std::pair<std::string, std::string>{"mstation ", "Company Station"}));
    EXPECT_EQ(pi[17].first, "mpin");
    EXPECT_EQ(pi[18].first, std::string(30, '-'));
    EXPECT_EQ(pi[19].first, "Tables ");
    for (size_t i = 117; i < 121; ++i) EXPECT_EQ(pi[i], blank) << i;
    EXPECT_NE(pi[116], blank);
    // The sales invoice: a blank row after its tables, then the header.
    const auto si = formats_windows::variable_list("SI");
    EXPECT_EQ(si[19], blank);
    EXPECT_EQ(si[21].first, "Header ");
    EXPECT_EQ(si[24], (std::pair<std::string, std::string>{"Copies", "No .of Copies to Print"}));
    // Orders and scheme circulars, returns and notes share their lists.
    EXPECT_EQ(formats_windows::variable_list("OF"), formats_windows::variable_list("SH"));
    EXPECT_EQ(formats_windows::variable_list("PR"), formats_windows::variable_list("SR"));
    // Names and details fit their fields.
    for (const char* code : {"PI", "SI", "PK", "OF", "PR", "RC", "VS", "RL", "CH", "LC", "FONT"})
        for (const auto& [name, detail] : formats_windows::variable_list(code)) {
            EXPECT_LE(name.size(), 30u) << code << " " << name;
            EXPECT_LE(detail.size(), 99u) << code << " " << name;
        }
}

TEST_F(VariablesWindow, TheFontHelpKeepsItsLongestDetailWhole) {
    auto w = open("FONT");
    const auto r = rows(*w);
    ASSERT_EQ(r.size(), 30u);
    EXPECT_EQ(r[0], (std::pair<std::string, std::string>{"", "You Can Use Fonts In RRout() or Rout() Functions."}));
    const std::string longest =
        "_NORMAL, _COMP_UL ...... etc are already available for changing size of font or underline the same.";
    EXPECT_EQ(longest.size(), 99u);
    EXPECT_EQ(r[1], (std::pair<std::string, std::string>{"As you already know", longest}));
    EXPECT_EQ(r[6].second, "_COMP_UL");
    EXPECT_EQ(r[26].second, "_UL");
    for (size_t i = 27; i < 30; ++i) EXPECT_EQ(r[i], (std::pair<std::string, std::string>{"", ""}));
    // Two columns over the two fields, the detail shown 80 wide.
    auto* grid = dynamic_cast<gui::BBROWSER*>(ui::control(*w, "ODCVARBROWSER"_sym).object_value());
    ASSERT_NE(grid, nullptr);
    const auto cols = grid->open_columns();
    ASSERT_EQ(cols.size(), 2u);
    EXPECT_EQ(cols[0]->caption, "Variable Name");
    EXPECT_EQ(cols[0]->field, "VARNAME"_sym);
    EXPECT_EQ(cols[1]->caption, "Detail");
    EXPECT_EQ(cols[1]->field, "VARDTL"_sym);
    EXPECT_GT(cols[1]->width, cols[0]->width);
    rt::send(*w, "DESTROY"_sym);
}

TEST_F(VariablesWindow, EscAloneOrOkClosesIt) {
    auto w = open("RC");
    EXPECT_EQ(w->caption(), "Variable List");
    Dialog d = robot->driver(*w);
    EXPECT_EQ(rt::alltrim(d.text("PBOK")), "O&K");
    for (int mod : {gui::test::kShift, gui::test::kCtrl, gui::test::kAlt}) {
        d.key(gui::VK_ESCAPE, mod);
        EXPECT_TRUE(w->alive()) << mod;
    }
    d.key(gui::VK_ESCAPE);
    EXPECT_FALSE(w->alive());
    auto again = open("CH");
    robot->driver(*again).click("PBOK");
    EXPECT_FALSE(again->alive());
    EXPECT_TRUE(ui.shown.empty());
}

}  // namespace varwindow_test

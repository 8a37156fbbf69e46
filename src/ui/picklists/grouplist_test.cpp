// The group and master pickers over real tables: the rows read once into
// the caller's arrays, sorted by name with the chosen codes ticked as
// stored, the empty company told where its groups come from, and the
// functions expressions call by name.
#include "ui/picklists/grouplist.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "platform/os/test_cpu.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "ui/lookups/tablesle.h"
#include "ui/picklists/testkit.h"

using namespace picktest;
using gui::test::Match;

namespace {

class GroupList : public PickFixture {};

TEST_F(GroupList, TheGroupListIsReadOnceSortedByNameWithTheChosenGroupsMarked) {
    auto g = tablestest::make_server("GROUP", rt::Value(2));
    for (auto [code, gname] : {std::pair{"01", "C"}, std::pair{"02", "A"}, std::pair{"03", "B"}})
        tablestest::add(*g, Row{{"GPCODE", rt::Value(code)}, {"GPNAME", rt::Value(gname)}});
    rt::Array display, data;
    rt::Value table(g);
    EXPECT_TRUE(
        ui::GETMGLIST({table, rt::Value(display), rt::Value(data), rt::Value(), rt::Value(1), rt::Value(false),
                       rt::Value(), rt::Value(), rt::Value(), rt::Value(), rt::Value(), rt::Value("/02     /")}));
    auto row = [&](size_t i) {
        rt::Array r = data.get(i).array_value();
        return ui::lookup_rtrim(rt::string_or_empty(r.get(1))) + (rt::is_true(r.get(2)) ? "+" : "-") +
               ui::lookup_rtrim(rt::string_or_empty(r.get(3)));
    };
    ASSERT_EQ(data.size(), 3u);
    EXPECT_EQ(row(1) + " " + row(2) + " " + row(3), "02+A 03-B 01-C");
    EXPECT_EQ(ui::lookup_rtrim(rt::string_or_empty(display.get(3).array_value().get(1))), "C");
    // The arrays filled, the table is not read again; the window shows the
    // rows and the user's ticks stay in the data rows.
    tablestest::add(*g, Row{{"GPCODE", rt::Value("04")}, {"GPNAME", rt::Value("D")}});
    robot.on_modal(Match::cls("SELECTIONWINDOW").caption("Group List"), [](Dialog& s) {
        s.click("PBSELECTALL");
        s.click("PBOK");
    });
    bool ok = ui::GETMGLIST({table, rt::Value(display), rt::Value(data), rt::Value("Group List"), rt::Value(1),
                             rt::Value(true), rt::Value(), rt::Value(), rt::Value(), rt::Value()});
    EXPECT_EQ(data.size(), 3u);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(rt::is_true(data.get(3).array_value().get(2)));
    // Expressions call it by name: with fresh arrays it reads the table again.
    rt::Array d1, r1;
    EXPECT_TRUE(rt::is_true(
        rt::call_function("GETMGLIST"_sym, {table, rt::Value(d1), rt::Value(r1), rt::Value(), rt::Value(1)})));
    EXPECT_EQ(r1.size(), 4u);
    // Variables holding no lists yet, passed by reference, receive them.
    rt::dyn::PrivateFrame frame;
    frame.declare("GROUPS"_sym, table);
    frame.declare("SHOWN"_sym, rt::Value());
    frame.declare("ROWS"_sym, rt::Value());
    EXPECT_TRUE(rt::is_true(rt::compile("GETMGLIST(GROUPS, @SHOWN, @ROWS, , 1)")->eval({})));
    EXPECT_EQ(rt::dyn::get("ROWS"_sym).array_value().size(), 4u);
    EXPECT_EQ(rt::dyn::get("SHOWN"_sym).array_value().size(), 4u);
    // A master-group kind over a product-group table is refused.
    rt::Array d2, r2;
    EXPECT_THROW(ui::GETMGLIST({table, rt::Value(d2), rt::Value(r2), rt::Value(), rt::Value(2)}), rt::Error);
}

// A long group table against a long text of codes chosen before, within a
// bound of the processor's time: each row's code was sought through the
// whole text, which took 20,000 groups against 3 MB of codes far past the
// bound. A code is marked only as stored, trailing blanks and all.
TEST_F(GroupList, ALongTableAgainstALongChoiceIsMarkedWithinABound) {
    constexpr int kGroups = 20000;
    auto g = tablestest::make_server("GROUP", rt::Value(2));
    for (int i = 0; i < kGroups; ++i) {
        char code[16];
        std::snprintf(code, sizeof code, "G%05d", i);
        tablestest::add(*g, Row{{"GPCODE", rt::Value(code)}, {"GPNAME", rt::Value(code)}});
    }
    std::string chosen = "/";
    for (int i = 0; i < 375000; ++i) chosen += "X" + std::to_string(100000 + i % 900000).substr(0, 6) + "/";
    chosen += "G00001 /G19999 /G00002/";  // the last not as stored
    rt::Array display, data;
    constexpr std::chrono::milliseconds kBound{6000};  // of the processor, not the clock: load slows no verdict
    const auto started = os::test::thread_cpu_time();
    EXPECT_TRUE(
        ui::GETMGLIST({rt::Value(g), rt::Value(display), rt::Value(data), rt::Value(), rt::Value(1), rt::Value(false),
                       rt::Value(), rt::Value(), rt::Value(), rt::Value(), rt::Value(), rt::Value(chosen)}));
    EXPECT_LT(os::test::thread_cpu_time() - started, kBound);
    ASSERT_EQ(data.size(), size_t(kGroups));
    std::string marked;
    for (const rt::Value& r : data)
        if (rt::is_true(r.array_value().get(2)))
            marked += ui::lookup_rtrim(rt::string_or_empty(r.array_value().get(1))) + " ";
    EXPECT_EQ(marked, "G00001 G19999 ");
}

// A company without product groups: the picker says so and where the
// groups come from, once, and answers FALSE with empty lists.
TEST_F(GroupList, AnEmptyGroupListSaysWhereTheGroupsComeFrom) {
    auto g = tablestest::make_server("GROUP", rt::Value(2));
    rt::Array display, data;
    robot.answer_box(Match::cls("TBINFOBOX")
                         .caption("Selection")
                         .text("No Item Exist\r\nThe company has no product groups: its groups are entered with its "
                               "products in the accounting program, and the list shows them once they are there."),
                     "&Ok");
    EXPECT_FALSE(ui::GETMGLIST({rt::Value(g), rt::Value(display), rt::Value(data), rt::Value("Group List"),
                                rt::Value(1), rt::Value(true)}));
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_TRUE(data.empty());
}

// The master lists of the deletion window's family, called by name: the
// second edition's products by their name in capitals, codes to tick
// matched with their trailing blanks, the picker under its own caption.
TEST_F(GroupList, TheMasterListsAreSortedByNameAndTickTheCodesAsStored) {
    auto p = tablestest::make_server("PRODUCT", rt::Value(2));
    for (auto [code, pname] : {std::pair{"P10", "Zincovit"}, std::pair{"P1", "azee"}, std::pair{"P 2", "AZEE TAB"}})
        tablestest::add(*p, Row{{"PDCODE", rt::Value(code)}, {"PDNAME", rt::Value(pname)}});
    const rt::Value table(p);
    // The rows of the codes given, in the list's order.
    auto rows_of = [](const rt::Array& data, std::initializer_list<const char*> codes) {
        std::string out;
        for (const rt::Value& v : data) {
            const rt::Array r = v.array_value();
            const std::string code = ui::lookup_rtrim(rt::string_or_empty(r.get(1)));
            if (std::find(codes.begin(), codes.end(), code) == codes.end()) continue;
            out += code + (rt::is_true(r.get(2)) ? "+" : "-") + ui::lookup_rtrim(rt::string_or_empty(r.get(3))) + ";";
        }
        return out;
    };
    rt::Array display, data;
    EXPECT_TRUE(rt::is_true(rt::call_function("GETPDLISTC"_sym, {table, rt::Value(display), rt::Value(data)})));
    EXPECT_EQ(rows_of(data, {"P1", "P 2", "P10"}), "P1-AZEE;P 2-AZEE TAB;P10-ZINCOVIT;");
    ASSERT_EQ(display.size(), data.size());
    // "/P1/" names no code as stored; the code padded to its field does.
    std::string p1;
    for (size_t i = 1; i <= data.size(); ++i)
        if (ui::lookup_rtrim(rt::string_or_empty(data.get(i).array_value().get(1))) == "P1") {
            p1 = rt::string_or_empty(data.get(i).array_value().get(1));
            EXPECT_EQ(ui::lookup_rtrim(rt::string_or_empty(display.get(i).array_value().get(1))), "AZEE");
        }
    ASSERT_GT(p1.size(), 2u);
    rt::Array d1, r1;
    rt::call_function("GETPDLISTC"_sym, {table, rt::Value(d1), rt::Value(r1), rt::Value(), rt::Value(false),
                                         rt::Value(), rt::Value(), rt::Value(), rt::Value(), rt::Value(true),
                                         rt::Value("/P1/")});
    EXPECT_EQ(rows_of(r1, {"P1", "P 2", "P10"}), "P1-AZEE;P 2-AZEE TAB;P10-ZINCOVIT;");
    rt::Array d2, r2;
    rt::call_function("GETPDLISTC"_sym, {table, rt::Value(d2), rt::Value(r2), rt::Value(), rt::Value(false),
                                         rt::Value(), rt::Value(), rt::Value(), rt::Value(), rt::Value(),
                                         rt::Value("/X/" + p1 + "/")});
    EXPECT_EQ(rows_of(r2, {"P1", "P 2", "P10"}), "P1+AZEE;P 2-AZEE TAB;P10-ZINCOVIT;");
    // Without codes every row takes the initial tick; the names as stored.
    auto a = tablestest::make_server("ACCOUNT", rt::Value(2));
    tablestest::add(*a, Row{{"ACISNO", rt::Value("B1")}, {"ACNAME", rt::Value("bank")}});
    tablestest::add(*a, Row{{"ACISNO", rt::Value("A1")}, {"ACNAME", rt::Value("Cash")}});
    rt::Array d3, r3;
    robot.on_modal(Match::cls("SELECTIONWINDOW").caption("Account List"), [](Dialog& s) { s.click("PBOK"); });
    EXPECT_TRUE(rt::is_true(rt::call_function(
        "GETACLIST"_sym, {rt::Value(a), rt::Value(d3), rt::Value(r3), rt::Value(), rt::Value(true), rt::Value(),
                          rt::Value(), rt::Value(), rt::Value(), rt::Value(true)})));
    EXPECT_EQ(rows_of(r3, {"A1", "B1"}), "A1+Cash;B1+bank;");
    // A table that is not there is refused.
    EXPECT_THROW(rt::call_function("GETPATIENTLIST"_sym, {rt::Value(), rt::Value(d3), rt::Value(r3)}), rt::Error);
}

}  // namespace

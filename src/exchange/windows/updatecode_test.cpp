// The code mapping window: head-office numbers typed into the account grid
// or generated in name order, schedules checked against SCHMAST, tax codes
// typed or derived from the branch's tax type, and ACSUM and TXSUM
// rewritten from the maps; a code that cannot be derived stays unmapped and
// is named.
#include "exchange/windows/updatecode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "exchange/windows/register.h"
#include "exchange/windows/windows_testkit.h"
#include "platform/dbf/table.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/element.h"
#include "platform/gui/grid.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "tables/kit/byname.h"
#include "tables/testkit.h"
#include "ui/classdef.h"
#include "ui/windecl.h"

namespace {

using namespace tablestest;
using Rows = std::vector<std::string>;

// The tests fill and close the tables, open the window through show_window, press OK and read the
// files back. The window is held as a member so that TearDown can still reach it when a test stops
// half-way.
class UpdateCodes : public TablesFixture {
protected:
    gui::test::Robot robot;
    rt::Ref<UPDATECODE> window;

    const char* edition() const override { return "QX"; }
    void SetUp() override {
        TablesFixture::SetUp();
        exchange_windows::register_classes();
    }
    // A failed ASSERT can leave the window open, so it is destroyed and its reference dropped
    // before the base tears the tables down. Each runtime error gathered in errors fails the test
    // here, even when the test's own checks passed.
    void TearDown() override {
        if (window && window->alive()) rt::send(Value(window.get()), "DESTROY"_sym);
        window = {};
        for (const rt::Error& e : errors) ADD_FAILURE() << e.text();
        TablesFixture::TearDown();
    }
    // The window is created by its class name, which is why SetUp registers the classes first.
    // INIT gets both lists and both flags packed into one array, its fourth argument.
    gui::test::Dialog show_window(const rt::Array& accounts, const rt::Array& taxes, bool account_flag, bool tax_flag) {
        window = rt::ref_cast<UPDATECODE>(rt::create(
            "UPDATECODE"_sym, {GOMAINWINDOW, Value(), Value(),
                               Value(rt::Array{Value(accounts), Value(taxes), Value(account_flag), Value(tax_flag)})}));
        rt::send(Value(window.get()), "SHOW"_sym);
        return robot.driver(*window);
    }
    // The last two items, an empty new number and a new schedule of 0, are the state of a row
    // nobody has typed into.
    static Value account(const char* no, const char* name, const char* branch, int schedule) {
        return Value(rt::Array{Value(no), Value(name), Value(branch), Value(schedule), Value(""), Value(0)});
    }
    static Value tax(const char* code, const char* branch, const std::string& folder) {
        return Value(rt::Array{Value(code), Value(branch), Value(""), Value(folder)});
    }
    // A wrong control name ends the test with an exception here instead of a null dereference at
    // the caller.
    gui::BBROWSER& grid(const char* member) {
        auto* g = ui::as<gui::BBROWSER>(ui::control(*window, rt::Symbol(member)));
        if (!g) throw std::runtime_error("no grid");
        return *g;
    }
    Rows read(const char* file, const char* fields) { return exwintest::dbf_rows(dir.file(file), fields); }
};

// One run covers three ways to a head-office number: typed and free (Kale, Naik), typed but
// already in use (Mehta), and left empty (Apex, Zenith).
TEST_F(UpdateCodes, AccountsTakeTypedOrGeneratedNumbersInNameOrder) {
    // no + 1 skips the first character, so "0000001" gives the account number "H000001". These
    // rows already have ACNEWISNO, which makes the numbers 1 to 3 taken for the generated ones.
    auto map = open("ACCMAST", Value(2));
    // The head office's accounts 0000001 to 0000003, then the branch's
    // accounts the consolidation registered.
    for (const auto& [no, name, sc] : {std::tuple{"0000001", "Cash HO", 17}, std::tuple{"0000002", "Bank HO", 18},
                                       std::tuple{"0000003", "Rent HO", 19}})
        add(*map, {{"ACISNO", Value(std::string("H") + (no + 1))},
                   {"BRCODE", Value("01")},
                   {"ACNEWISNO", Value(no)},
                   {"ACNEWNAME", Value(name)},
                   {"SCNEWISNO", Value(sc)}});
    // These rows have no ACNEWISNO yet: filling it is what OK is tested for.
    for (const auto& [no, name] : {std::pair{"B000001", "Apex Pharma"}, std::pair{"B000002", "Zenith Stores"},
                                   std::pair{"B000003", "Mehta & Co.'s"}, std::pair{"B000004", "Naik Traders"},
                                   std::pair{"B000005", "Kale Brothers"}})
        add(*map, {{"ACISNO", Value(no)}, {"BRCODE", Value("02")}, {"ACNAME", Value(name)}});
    map->CLOSE();
    // Schedule 44, typed for Kale further down, has no row here and so must not be taken over.
    // Rent HO's 19 has none either, but that account is not in the list and keeps it.
    auto schedules = open("SCHMAST", Value(2));
    for (const auto& [name, sc] : {std::pair{"HO Cash", 17}, std::pair{"HO Bank", 18}})
        add(*schedules, {{"SCNAME", Value(name)}, {"SCNEWISNO", Value(sc)}});
    schedules->CLOSE();
    // The one summary row stands under a number that will be mapped to Bank HO: its number, name
    // and schedule must change, while AMTDR and OLDACISNO must not.
    auto sums = open("ACSUM", Value(2));
    add(*sums, {{"BRCODE", Value("02")},
                {"ACISNO", Value("B000003")},
                {"OLDACISNO", Value("B000003")},
                {"ACNAME", Value("Mehta & Co.'s")},
                {"SCISNO", Value(9)},
                {"AMTDR", Value(12.5)}});
    sums->CLOSE();
    // This row is there to show that TAXMAST stays as it was when the tax flag is false.
    auto taxmap = open("TAXMAST", Value(2));
    add(*taxmap, {{"TXCD", Value("SV1")}, {"BRCODE", Value("02")}});
    taxmap->CLOSE();

    // Bhatt Medical has no map row: nothing is written for it.
    const rt::Array accounts{
        account("B000004", "Naik Traders", "02", 7),  account("B000002", "Zenith Stores", "02", 8),
        account("B000005", "Kale Brothers", "02", 7), account("B000001", "Apex Pharma", "02", 7),
        account("B000009", "Bhatt Medical", "02", 7), account("B000003", "Mehta & Co.'s", "02", 9)};
    rt::Array taxes{tax("SV1", "02", dir.win())};
    // Positions count from 1, so this fills the third item, the new tax code, of the first row as
    // if it had been typed. Even a typed code must not be written without the flag.
    taxes.at(1).array_value().at(3) = Value("VAT4");
    gui::test::Dialog d = show_window(accounts, taxes, true, false);
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(window.get()), "CAPTION"_sym)), "Update Codes");
    // The grids stand in name and code order; only the new values can be
    // edited.
    auto* rows = dynamic_cast<gui::BARRAYSERVER*>(window->OACARRSERVER.object_value());
    ASSERT_NE(rows, nullptr);
    Rows order;
    // Field 2 is the account name, stripped of trailing blanks so that it compares equal to the
    // plain text.
    for (rows->go_top(); !rows->eof(); rows->skip(1)) order.push_back(rt::rtrim(rt::string_or_text(rows->field(2))));
    EXPECT_EQ(order, (Rows{"Apex Pharma", "Bhatt Medical", "Kale Brothers", "Mehta & Co.'s", "Naik Traders",
                           "Zenith Stores"}));
    Rows editable;
    // The account grid is read first, so its two columns lead the expected list.
    for (const char* g : {"ODCACBROWSER", "ODCTXBROWSER"})
        for (gui::BDATACOLUMN* c : grid(g).open_columns())
            if (c->editable) editable.push_back(c->field.name());
    EXPECT_EQ(editable, (Rows{"NEWACISNO", "NEWSCISNO", "NEWTXCD"}));
    // Typed into the rows: Kale a new number with a schedule the head
    // office does not have; Mehta a number Bank HO uses, with a schedule
    // that is ignored; Naik a new number with a head-office schedule.
    auto type_in = [&](const char* name, const char* number, int schedule) {
        for (rows->go_top(); !rows->eof(); rows->skip(1))
            if (rt::rtrim(rt::string_or_text(rows->field(2))) == name) {
                // Fields 5 and 6 are NEWACISNO and NEWSCISNO, set on the row server directly
                // without going through the grid.
                rows->set_field(5, Value(number));
                rows->set_field(6, Value(schedule));
            }
    };
    type_in("Kale Brothers", "0000011", 44);
    type_in("Mehta & Co.'s", "0000002", 17);
    // Naik's typed at the grid: the fifth row by name, the fifth and sixth
    // columns.
    rows->go_top();
    d.focus("ACBROWSER");
    // From Apex in the first row, four steps down pass Bhatt, Kale and Mehta and stop at Naik.
    for (int i = 0; i < 4; ++i) d.key(gui::VK_DOWN);
    // The steps to the left bring the cursor to the first column wherever it began; four to the
    // right then land on the fifth, the new number.
    for (int i = 0; i < 6; ++i) d.key(gui::VK_LEFT);
    for (int i = 0; i < 4; ++i) d.key(gui::VK_RIGHT);
    d.type("0000010");
    d.key(gui::VK_RETURN);
    d.key(gui::VK_RIGHT);
    d.type("17");
    d.key(gui::VK_RETURN);
    // Pending events are worked off before OK, so that the values typed in the grid have reached
    // the rows.
    robot.run_until_idle();
    d.key('O', gui::test::kAlt);
    EXPECT_FALSE(window->alive());

    // Numbers 1 to 3 are taken, so Apex, the first empty row by name, gets 0000004 and Zenith
    // 0000005. Bhatt sorts between them but uses up no number; otherwise Zenith would have
    // 0000006. Accounts without a valid typed schedule end with 599, and Mehta takes over Bank
    // HO's name and schedule along with its number.
    EXPECT_EQ(read("ACCMAST.DBF", "ACISNO,BRCODE,ACNEWISNO,ACNEWNAME,SCNEWISNO"),
              (Rows{"H000001|01|0000001|Cash HO|17", "H000002|01|0000002|Bank HO|18", "H000003|01|0000003|Rent HO|19",
                    "B000001|02|0000004|Apex Pharma|599", "B000002|02|0000005|Zenith Stores|599",
                    "B000003|02|0000002|Bank HO|18", "B000004|02|0000010|Naik Traders|17",
                    "B000005|02|0000011|Kale Brothers|599"}));
    // B000003 now maps to 0000002, so the row carries 18 from Bank HO's map row and the name HO
    // Bank from SCHMAST; the 17 typed for Mehta leaves no trace.
    EXPECT_EQ(read("ACSUM.DBF", "BRCODE,ACISNO,ACNAME,SCISNO,SCNAME,AMTDR,OLDACISNO"),
              (Rows{"02|0000002|Bank HO|18|HO Bank|12.5|B000003"}));
    // The tax side was not asked for.
    EXPECT_EQ(read("TAXMAST.DBF", "TXCD,BRCODE,NEWTXCD"), (Rows{"SV1|02|"}));
    // Bhatt's absence from the map is passed over without a message.
    EXPECT_TRUE(ui.shown.empty()) << ui.shown.front().text;
}

// Of the seven codes, four are derived, PV1 is typed, and ZZ9 and SV2 can be neither.
TEST_F(UpdateCodes, TaxCodesAreTypedOrDerivedFromTheBranchsTaxTypes) {
    std::filesystem::create_directories(dir.file("BR1"));
    dbf::Table::create(dir.file("BR1/TAXTYPE.DBF"),
                       {C("TXSEQNO", 7), C("TXFLAG", 1), N("TXRSTRATE", 8, 4), L("TXCSTFLAG"), C("TXFORM", 10)});
    {
        auto types = tables::open_table("DBFSERVER"_sym, {Value(dir.win() + "BR1\\TAXTYPE.DBF"), Value(true)});
        ASSERT_TRUE(types && types->used());
        struct Type {
            const char* code;
            const char* flag;
            double rate;
            bool between;
            const char* form;
        };
        // The rows differ in flag, rate, between and form, and each gives another result: IB2
        // becomes IW2, IC3 becomes I23, IP4 becomes CW4, and SV1001, whose between is false, keeps
        // its own code.
        for (const Type& t : {Type{"IB2", "S", 4, true, "W"}, Type{"IC3", "S", 2, true, "C"},
                              Type{"IP4", "P", 4, true, "W"}, Type{"SV1001", "S", 4, false, ""}})
            add(*types, {{"TXSEQNO", Value(t.code)},
                         {"TXFLAG", Value(t.flag)},
                         {"TXRSTRATE", Value(t.rate)},
                         {"TXCSTFLAG", Value(t.between)},
                         {"TXFORM", Value(t.form)}});
        types->CLOSE();
    }
    // Only BR1 was created on disk. BR2 is just a path, which is what makes SV2 fail.
    const std::string br1 = dir.win() + "BR1", br2 = dir.win() + "BR2";
    auto map = open("TAXMAST", Value(2));
    for (const auto& [code, branch] :
         {std::pair{"IB2", "01"}, std::pair{"IC3", "01"}, std::pair{"IP4", "01"}, std::pair{"SV1001", "01"},
          std::pair{"ZZ9", "01"}, std::pair{"PV1", "01"}, std::pair{"SV2", "02"}})
        add(*map, {{"TXCD", Value(code)}, {"BRCODE", Value(branch)}});
    map->CLOSE();
    auto sums = open("TXSUM", Value(2));
    // One code that gets mapped and one that does not, to see both outcomes in TXSUM.
    for (const char* code : {"IB2", "ZZ9"})
        add(*sums, {{"BRCODE", Value("01")},
                    {"TAXTYPE", Value(code)},
                    {"OLDTAXTYPE", Value(code)},
                    {"POSTAMT", Value(100.0)}});
    sums->CLOSE();

    rt::Array taxes{tax("SV1001", "01", br1), tax("IP4", "01", br1), tax("IC3", "01", br1), tax("IB2", "01", br1),
                    tax("ZZ9", "01", br1),    tax("PV1", "01", br1), tax("SV2", "02", br2)};
    // The sixth row is PV1. BR1's tax types have no PV1, so only the typed code keeps it from
    // failing as ZZ9 does.
    taxes.at(6).array_value().at(3) = Value("VAT5");
    gui::test::Dialog d = show_window(rt::Array{}, taxes, false, true);
    d.key('O', gui::test::kAlt);
    EXPECT_FALSE(window->alive());

    EXPECT_EQ(
        read("TAXMAST.DBF", "TXCD,BRCODE,NEWTXCD"),
        (Rows{"IB2|01|IW2", "IC3|01|I23", "IP4|01|CW4", "SV1001|01|SV1001", "ZZ9|01|", "PV1|01|VAT5", "SV2|02|"}));
    // The unmapped ZZ9 stays under its own code instead of being blanked.
    EXPECT_EQ(read("TXSUM.DBF", "BRCODE,TAXTYPE,OLDTAXTYPE"), (Rows{"01|IW2|IB2", "01|ZZ9|ZZ9"}));
    // The branch's tax types are read, not indexed anew.
    EXPECT_FALSE(std::filesystem::exists(dir.file("BR1/TAXTYPE.CDX")));
    // What could not be mapped is named.
    ASSERT_EQ(ui.shown.size(), 1u);
    // Both failures share a single box, so each is searched for in the same text.
    EXPECT_EQ(ui.shown[0].caption, "Update Codes");
    EXPECT_NE(ui.shown[0].text.find("The tax code ZZ9 of branch 01 was not mapped: the branch's tax types hold no "
                                    "type ZZ9"),
              std::string::npos)
        << ui.shown[0].text;
    EXPECT_NE(ui.shown[0].text.find("The tax code SV2 of branch 02 was not mapped: the branch's tax types " + br2 +
                                    "\\TAXTYPE.DBF are not there"),
              std::string::npos)
        << ui.shown[0].text;
    ui.shown.clear();
}

// With no list rows to map, the numbers already in ACCMAST must still be carried into ACSUM.
TEST_F(UpdateCodes, EmptyListsStillRewriteTheFlaggedTablesAndANewNumberStartsAtTheCandidate) {
    auto sums = open("ACSUM", Value(2));
    add(*sums, {{"BRCODE", Value("01")}, {"ACISNO", Value("S000001")}, {"OLDACISNO", Value("S000001")}});
    sums->CLOSE();
    auto map = open("ACCMAST", Value(2));
    add(*map, {{"ACISNO", Value("S000001")},
               {"BRCODE", Value("01")},
               {"ACNEWISNO", Value("0000007")},
               {"ACNEWNAME", Value("Sales HO")},
               {"SCNEWISNO", Value(5)}});
    map->CLOSE();
    // 0000007 is taken by Sales HO, so the search moves on to the next number; 12 is free and only
    // gets its leading zeros.
    EXPECT_EQ(exchange_windows::GENNEWACISNO(Value("0000007")), "0000008");
    EXPECT_EQ(exchange_windows::GENNEWACISNO(Value("12")), "0000012");
    gui::test::Dialog d = show_window(rt::Array{}, rt::Array{}, true, true);
    d.key('O', gui::test::kAlt);
    EXPECT_EQ(read("ACSUM.DBF", "ACISNO,ACNAME,SCISNO"), (Rows{"0000007|Sales HO|5"}));
    EXPECT_TRUE(ui.shown.empty()) << ui.shown.front().text;
}

}  // namespace

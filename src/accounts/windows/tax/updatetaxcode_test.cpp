/*
 * Drives the tax code window through its buttons and keys and then reads the tables to see what
 * changed. The fixture stores codes that need replacing, one that does not and one that nothing
 * uses, and the tests set CLEANTAX before opening the window, because POSTINIT reads it.
 */
#include "accounts/windows/tax/updatetaxcode.h"

#include <string>
#include <vector>

#include "accounts/windows/register.h"
#include "platform/gui/grid.h"
#include "platform/gui/winconst.h"
#include "tables/kit/settings.h"
#include "trade/windows/testkit.h"
#include "ui/windecl.h"

using namespace tradewintest;

namespace updatetaxcodewintest {

// Keeps the expected rows as text: marks() gives one character a row, so "x.." means the first of
// three is marked.
class FirstEditionTaxCodes : public TradeWindowFixture {
protected:
    void SetUp() override {
        TradeWindowFixture::SetUp();
        accounts_windows::register_classes();
        tax("X", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(4)}});
        tax("Y 2", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(12.5)}});
        tax("SV0", {{"TXFLAG", Value("S")}});
        tax("OLD", {{"TXFLAG", Value("P")}, {"TXRSTRATE", Value(4)}});  // nothing uses it
        // X and "Y 2" are used by a product and SV0 by a stock record, which leaves OLD as the one
        // the clean-up may delete.
        add(*open("PRODUCT"), {{"PDSTXSEQNO", Value("X")}, {"PDPTXSEQNO", Value("Y 2")}});
        add(*open("STOCK"), {{"STTXSEQNO", Value("SV0")}});
        // The fixture's own tables are closed before the window works on theirs.
        taxes->CLOSE();
        batches->CLOSE();
    }
    rt::Ref<UPDATETAXCODE> window() {
        auto w = make<UPDATETAXCODE>("UPDATETAXCODE", {Value(), Value(), Value(), Value()});
        rt::send(*w, "SHOW"_sym);
        return w;
    }
    // Opens the table anew and closes it again, so it reads what was stored and leaves nothing
    // open.
    std::vector<std::string> values(const char* cls, const char* field) {
        auto t = open(cls);
        std::vector<std::string> out;
        for (t->go_top(); !t->eof(); t->skip(1))
            out.push_back(rt::alltrim(rt::string_or_empty(t->get(rt::Symbol(field)))));
        t->CLOSE();
        return out;
    }
    static std::string marks(UPDATETAXCODE& w) {
        std::string out;
        for (const Value& row : w.ATAXARRAY.array_value()) out += rt::is_true(row.array_value().get(1)) ? "x" : ".";
        return out;
    }
};

TEST_F(FirstEditionTaxCodes, MarksAndOkRewriteOnlyTheMarkedCodes) {
    set_sys("CLEANTAX"_sym, Value(false));
    auto w = window();
    EXPECT_EQ(w->caption(), "Update Tax Codes");
    std::string listed;
    for (const Value& r : w->ATAXARRAY.array_value()) listed += rt::string_or_empty(r.array_value().get(2)) + "|";
    // SV0 is not listed, as its code already fits.
    ASSERT_EQ(w->ATAXARRAY.array_value().size(), 3u) << listed;  // X, Y 2, OLD
    Dialog d = robot->driver(*w);
    d.click("PBSELECTALL");
    EXPECT_EQ(marks(*w), "xxx");
    d.click("PBINVERTALL");
    EXPECT_EQ(marks(*w), "...");
    d.click("PBSELECT");  // the first row, OLD in code order
    EXPECT_EQ(marks(*w), "x..");
    d.click("PBINVERTALL");
    d.click("PBDESELECTALL");
    EXPECT_EQ(marks(*w), "...");
    // Moves the grid's server to the second row: in code order the rows are OLD, X, Y 2.
    rt::send(rt::access(ui::control(*w, "ODCTAXBROWSER"_sym), "SERVER"_sym), "GOTO"_sym, {Value(2)});
    d.click("PBSELECT");  // X
    EXPECT_EQ(marks(*w), ".x.");
    d.click("PBOK");
    EXPECT_FALSE(w->alive());
    // SV0 is taken, and X becomes SV1. "Y 2" was not marked and keeps its code.
    EXPECT_EQ(values("PRODUCT", "PDSTXSEQNO"), std::vector<std::string>{"SV1"});
    EXPECT_EQ(values("PRODUCT", "PDPTXSEQNO"), std::vector<std::string>{"Y 2"});
    // Still four tax types: X was renamed, not added a second time.
    EXPECT_EQ(values("TAXTYPE", "TXSEQNO"), (std::vector<std::string>{"OLD", "SV0", "SV1", "Y 2"}));
}

TEST_F(FirstEditionTaxCodes, CleanUpRunsOnceAndEscOrExitChangeNothing) {
    set_sys("CLEANTAX"_sym, Value(true));
    auto w = window();
    // Opening the window was enough to clear the setting.
    EXPECT_FALSE(tables::sys_flag("CLEANTAX"_sym));
    EXPECT_EQ(values("TAXTYPE", "TXSEQNO"), (std::vector<std::string>{"SV0", "X", "Y 2"}));
    ASSERT_EQ(w->ATAXARRAY.array_value().size(), 2u);
    Dialog d = robot->driver(*w);
    d.click("PBSELECTALL");
    // Esc with Shift held must leave the window open.
    d.key(gui::VK_ESCAPE, gui::test::kShift);
    EXPECT_TRUE(w->alive());
    d.key(gui::VK_ESCAPE);
    EXPECT_FALSE(w->alive());
    auto again = window();
    Dialog d2 = robot->driver(*again);
    d2.click("PBEXIT");
    EXPECT_FALSE(again->alive());
    // All rows were marked before Esc, yet the product still has X.
    EXPECT_EQ(values("PRODUCT", "PDSTXSEQNO"), std::vector<std::string>{"X"});
}

}  // namespace updatetaxcodewintest

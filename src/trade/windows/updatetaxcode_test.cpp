/*
 * Drives the real window through a robot dialog and checks both the grid's current row and the
 * tables on disk afterwards. SetUp lays down one tax type in use and two unused ones, so each mode
 * has something to keep and something to remove. The tests edit cells by column number, then press
 * OK or Cancel and reread the tables through values().
 */
#include "trade/windows/updatetaxcode.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/gui/control.h"
#include "platform/gui/grid.h"
#include "platform/gui/winconst.h"
#include "trade/windows/testkit.h"
#include "ui/windecl.h"

using namespace tradewintest;

namespace {

class UpdateTaxCodes : public TradeWindowFixture {
protected:
    // XV1 is the type a product refers to, while nothing uses ZZ8 and ZZ9. The fixture's own table
    // handles are closed before any window opens its tables.
    void SetUp() override {
        TradeWindowFixture::SetUp();
        set_global("TAXRATE4"_sym, Value(4));
        set_global("TAXRATE12"_sym, Value(12.5));
        set_global("TAXRATE1"_sym, Value(1));
        tax("XV1", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(4)}});
        tax("ZZ8", {{"TXFLAG", Value("P")}});
        tax("ZZ9", {{"TXFLAG", Value("P")}});
        add(*open("PRODUCT"), {{"PDSTXSEQNO", Value("XV1")}});
        taxes->CLOSE();
        batches->CLOSE();
    }
    rt::Ref<CUPDATETAXCODE> window(bool clean) {
        // The fourth argument is the one POSTINIT reads as clean mode.
        auto w = make<CUPDATETAXCODE>("CUPDATETAXCODE", {Value(), Value(), Value(), Value(clean)});
        rt::send(*w, "SHOW"_sym);
        return w;
    }
    std::vector<std::string> values(const char* cls, const char* field) {
        auto t = open(cls);
        std::vector<std::string> out;
        for (t->go_top(); !t->eof(); t->skip(1))
            out.push_back(rt::alltrim(rt::string_or_empty(t->get(rt::Symbol(field)))));
        t->CLOSE();
        // Sorted, so the expected lists do not depend on the order of the records.
        std::sort(out.begin(), out.end());
        return out;
    }
    static Value grid(CUPDATETAXCODE& w) { return ui::control(w, "ODCTAXBROWSER"_sym); }
    static Value field(CUPDATETAXCODE& w, const char* name) {
        return rt::send(rt::access(grid(w), "SERVER"_sym), "FIELDGET"_sym, {Value(rt::Symbol(name))});
    }
    // Types a value into a cell of the current row, Enter storing it.
    static void edit(Dialog& d, CUPDATETAXCODE& w, int column, const std::string& typed) {
        d.focus("TAXBROWSER");
        rt::send(grid(w), "SETCURRENTCOLUMN"_sym, {Value(column)});
        d.type(typed + "\r");
    }
};

}  // namespace

TEST_F(UpdateTaxCodes, UpdateModeRemovesUnusedTypesAndRenamesTheTickedRows) {
    auto w = window(false);
    EXPECT_EQ(w->caption(), "Update Tax Code");
    EXPECT_EQ(values("TAXTYPE", "TXSEQNO"), std::vector<std::string>{"XV1"});  // unused ones gone at once
    Dialog d = robot->driver(*w);
    // XV1 reads as type V with slab 1, which gives SV1; slab 2 then gives SV2.
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(field(*w, "NTXCD"))), "SV1");
    edit(d, *w, 4, "2");  // the slab digit
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(field(*w, "NTXCD"))), "SV2");
    // "9" is not in the type column's list, so CELLEDIT refuses it; Escape drops the edit and V is
    // still stored.
    edit(d, *w, 3, "9");  // no such type: the edit stays open
    d.key(gui::VK_ESCAPE);
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(field(*w, "TAXTYPE"))), "V");
    edit(d, *w, 1, "T");
    d.click("PBOK");
    EXPECT_FALSE(w->alive());
    EXPECT_EQ(values("PRODUCT", "PDSTXSEQNO"), std::vector<std::string>{"SV2"});
    EXPECT_EQ(values("TAXTYPE", "TXSEQNO"), std::vector<std::string>{"SV2"});
}

TEST_F(UpdateTaxCodes, InterStateSuggestsTheFormAndCancelWritesNothing) {
    auto w = window(false);
    Dialog d = robot->driver(*w);
    edit(d, *w, 5, "T");
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(field(*w, "TXFORM"))), "C");
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(field(*w, "TXFORMRT"))), "0");
    // The tick filled in form C with rate 0, and the code becomes I01. With form W below, the code
    // takes the slab digit 1 instead, giving IW1.
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(field(*w, "NTXCD"))), "I01");
    edit(d, *w, 6, "W");  // without the C form the form rate is out of use
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(field(*w, "NTXCD"))), "IW1");
    // The row is ticked on purpose: Cancel must leave even a ticked row unwritten.
    edit(d, *w, 1, "T");
    d.click("DESTROY");
    EXPECT_FALSE(w->alive());
    EXPECT_EQ(values("PRODUCT", "PDSTXSEQNO"), std::vector<std::string>{"XV1"});
    EXPECT_EQ(values("TAXTYPE", "TXSEQNO"), std::vector<std::string>{"XV1"});
}

TEST_F(UpdateTaxCodes, CleanModeDeletesOnlyTheRowsLeftTicked) {
    auto w = window(true);
    EXPECT_EQ(w->caption(), "Clean Tax Master");
    EXPECT_EQ(values("TAXTYPE", "TXSEQNO"), (std::vector<std::string>{"XV1", "ZZ8", "ZZ9"}));
    Dialog d = robot->driver(*w);
    // Rows arrive ticked, so unticking the first, ZZ8, leaves ZZ9 as the one to delete. XV1 is in
    // use and survives.
    EXPECT_TRUE(rt::is_true(field(*w, "SELECTED")));
    edit(d, *w, 1, "F");  // ZZ8 stays
    d.click("PBOK");
    EXPECT_EQ(values("TAXTYPE", "TXSEQNO"), (std::vector<std::string>{"XV1", "ZZ8"}));
}

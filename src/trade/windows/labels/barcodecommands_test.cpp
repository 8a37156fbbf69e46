// "Update Lot No" and the renumbering of every batch on the robot: the
// product list refused before a company is ticked, "&Ok" refused before a
// company and a product are, the list holding only the products with a bar
// code of their own that are not discontinued, sorted by name; the update
// writing those products' numbers into their batches (their stock lines
// keep theirs); the renumbering done only after Yes.
#include "trade/labels/barcodecommands.h"

#include <set>

#include "platform/gui/control.h"
#include "tables/kit/values.h"
#include "trade/labels/lotnumbers_testkit.h"
#include "trade/windows/testkit.h"

using namespace tradewintest;

namespace barcodecommands_test {

class BarcodeCommands : public TradeWindowFixture {
protected:
    const char* edition() const override { return "QX"; }
    void SetUp() override {
        TradeWindowFixture::SetUp();
        auto products = open("PRODUCT");
        auto stock = make_server("C_STOCK", Value(2), Value("ST_PB"));
        lottest::company(*products, *batches, *stock);
        set_global("IDATE"_sym, date(2014, 4, 1));
        // Discontinued before the period: left out; after it: listed.
        add(*products, {{"PDCODE", Value("OLD")},
                        {"PDNAME", Value("AAA OLD")},
                        {"PDGPCODE", Value("G1")},
                        {"LOTNO", Value(77)},
                        {"PDDISDT", date(2014, 3, 31)}});
        add(*products, {{"PDCODE", Value("NEW")},
                        {"PDNAME", Value("ZED NEW")},
                        {"PDGPCODE", Value("G1")},
                        {"LOTNO", Value(88)},
                        {"PDDISDT", date(2014, 6, 30)}});
        products->CLOSE();
        stock->CLOSE();
        batches->CLOSE();
        taxes->CLOSE();
        open("GROUP", Value(2))->CLOSE();
    }
    std::multiset<double> lots(const char* cls, const char* code_field, const char* code) {
        auto t = open(cls);
        std::multiset<double> out;
        for (t->go_top(); !t->eof(); t->skip(1))
            if (tables::trimmed(*t, rt::Symbol(code_field)) == code) out.insert(tables::num(t->get("LOTNO"_sym)));
        t->CLOSE();
        return out;
    }
};

}  // namespace barcodecommands_test

using namespace barcodecommands_test;

TEST_F(BarcodeCommands, UpdateLotNoWritesTheProductsNumbersIntoTheirBatches) {
    auto target = rt::ref_cast<UPDATEBARCODEINBATCH>(rt::create("UPDATEBARCODEINBATCH"_sym));
    std::vector<std::string> listed;
    robot->on_modal(Match::cls("PARAMETERWINDOW").caption("Update Lot No"), [&](Dialog& d) {
        EXPECT_TRUE(d.has("PBCOMPLIST"));
        d.click("PBPRODLIST");  // no company yet
        EXPECT_TRUE(target->MPDCDARR.empty());
        d.click("PUSHOKBUTTON");
        EXPECT_TRUE(d.is_open());
        // The companies as the company picker leaves them: G1 ticked.
        target->MGPCDARR =
            rt::Array{Value(rt::Array{Value("G1"), Value(true)}), Value(rt::Array{Value("G2"), Value(false)})};
        d.click("PBPRODLIST");
        for (const Value& r : target->MPDCDARR) listed.push_back(rt::string_or_empty(r.array_value().get(1)));
        d.click("PUSHOKBUTTON");
    });
    robot->answer_box(Match::cls("TBINFOBOX").text("First Select Company(s)\r\n To Select Products"), "&Ok");
    robot->answer_box(Match::cls("TBINFOBOX").text("Select At Least a Group "), "&Ok");
    robot->on_modal(Match::cls("SELECTIONWINDOW").caption("PRODUCT LIST"), [&](Dialog& d) { d.click("PBOK"); });
    robot->answer_box(Match::cls("TBINFOBOX").text("Completed"), "&Ok");
    rt::send(*target, "SHOW"_sym);
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_EQ(listed, (std::vector<std::string>{"CROCIN  ADV" + std::string(29, ' ') + " 10 TAB    ",
                                                "ZED NEW" + std::string(33, ' ') + "           "}));
    EXPECT_EQ(lots("BATCH", "BHPDCODE", "AB 2"), (std::multiset<double>{500, 500, 500}));
    EXPECT_EQ(lots("C_STOCK", "PDCD", "AB 2"), (std::multiset<double>{500, 500, 500, 500, 1000003, 1000003}));
    EXPECT_EQ(lots("BATCH", "BHPDCODE", "D4"), std::multiset<double>{4711});
}

TEST_F(BarcodeCommands, RenumberingOnlyAfterYes) {
    set_sys("FIRSTLOTNO"_sym, Value(1000));
    robot->answer_box(Match::cls("TBYESNOBOX").text("Are You Sure To Resequence Barcode?"), "&No");
    EXPECT_TRUE(labels::resequence_command());
    EXPECT_EQ(lots("BATCH", "BHPDCODE", "D4"), std::multiset<double>{4711});
    robot->answer_box(Match::cls("TBYESNOBOX").text("Are You Sure To Resequence Barcode?"), "&Yes");
    robot->answer_box(Match::cls("TBINFOBOX").text("Completed"), "&Ok");
    EXPECT_TRUE(labels::resequence_command());
    // AB 2's three batches first (the blank batch number first), then D4, P1.
    EXPECT_EQ(lots("BATCH", "BHPDCODE", "AB 2"), (std::multiset<double>{1000, 1001, 1002}));
    EXPECT_EQ(lots("BATCH", "BHPDCODE", "D4"), std::multiset<double>{1003});
    EXPECT_EQ(lots("C_STOCK", "PDCD", "D4"), (std::multiset<double>{1003, 1003}));
    EXPECT_EQ(lots("BATCH", "BHPDCODE", "P1"), (std::multiset<double>{1004, 1005}));
    EXPECT_EQ(lots("PRODUCT", "PDCODE", "AB 2"), std::multiset<double>{500});
}

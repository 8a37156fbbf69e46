// "Update Lot No" and the renumbering of every batch on the robot: the
// product list refused before a company is ticked, "&Ok" refused before a
// company and a product are, the list holding only the products with a bar
// code of their own that are not discontinued, sorted by name; the update
// writing those products' numbers into their batches (their stock lines
// keep theirs); the renumbering done only after Yes.
#include "trade/labels/barcodecommands.h"

#include <filesystem>
#include <set>

#include "core/testkit.h"
#include "platform/gui/control.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/functions.h"
#include "tables/kit/values.h"
#include "trade/labels/lotnumbers_testkit.h"
#include "trade/windows/labels/lotupdate.h"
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

// The same command under its other name, the companies picked through the
// company list; the update waits for no station entering documents.
TEST_F(BarcodeCommands, TheCompanyListFeedsTheProductListOfTheUpdate) {
    auto groups = open("GROUP", Value(2));
    add(*groups, {{"GPCODE", Value("G1")}, {"GPNAME", Value("Alpha Labs")}});
    add(*groups, {{"GPCODE", Value("G2")}, {"GPNAME", Value("Beta Pharma")}});
    groups->CLOSE();
    rt::Ref<rt::Object> target = rt::create("UUPDATEBARCODEINBATCH"_sym);
    ASSERT_TRUE(dynamic_cast<UPDATEBARCODEINBATCH*>(target.get()));
    auto& command = *dynamic_cast<UPDATEBARCODEINBATCH*>(target.get());
    robot->on_modal(Match::cls("PARAMETERWINDOW").caption("Update Lot No"), [&](Dialog& d) {
        // Only Beta Pharma (G2) ticked: Alpha's row goes from the list.
        robot->on_modal_next(Match::cls("SELECTIONWINDOW").caption("COMPANY LIST"), [](Dialog& s) {
            s.click("PBDESELECTALL");
            s.click("PBOK");
        });
        d.click("PBCOMPLIST");
        EXPECT_TRUE(command.MGPCDARR.empty()) << "nothing ticked";
        robot->on_modal_next(Match::cls("SELECTIONWINDOW").caption("COMPANY LIST"), [](Dialog& s) { s.click("PBOK"); });
        d.click("PBCOMPLIST");
        ASSERT_EQ(command.MGPCDARR.size(), 2u);
        robot->on_modal_next(Match::cls("SELECTIONWINDOW").caption("PRODUCT LIST"), [](Dialog& s) { s.click("PBOK"); });
        d.click("PBPRODLIST");
        // The products of both companies that have bar codes: AB 2, D4, NEW.
        EXPECT_EQ(command.MPDCDARR.size(), 3u);
        robot->answer_box(Match::cls("TBINFOBOX").text("Completed"), "&Ok");
        d.click("PUSHOKBUTTON");
    });
    robot->answer_box(Match::cls("TBINFOBOX").text("No Item Selected."), "&Ok");
    rt::send(*target, "SHOW"_sym);
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_EQ(lots("BATCH", "BHPDCODE", "AB 2"), (std::multiset<double>{500, 500, 500}));
}

TEST_F(BarcodeCommands, TheUpdateWaitsForNoStationEnteringDocuments) {
    testkit::StationEnteringDocuments other;
    ASSERT_TRUE(other.took());
    const auto before = lots("BATCH", "BHPDCODE", "AB 2");
    auto target = rt::ref_cast<UPDATEBARCODEINBATCH>(rt::create("UPDATEBARCODEINBATCH"_sym));
    target->MPDCDARR = rt::Array{Value(rt::Array{Value("CROCIN"), Value(true), Value("AB 2"), Value("G1")})};
    robot->answer_box(Match::cls("TBWARNINGBOX").text("Documents are open for entry on another station"), Box::Ok);
    EXPECT_TRUE(target->UPDATELOT());
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_EQ(lots("BATCH", "BHPDCODE", "AB 2"), before);
}

// The pick-list reducer and the company picker by name.
TEST_F(BarcodeCommands, TheReducerKeepsItsArgumentAndThePickerListsByName) {
    auto rows = [](std::initializer_list<std::pair<const char*, bool>> r) {
        rt::Array a;
        for (const auto& [code, tick] : r) a.add(Value(rt::Array{Value(code), Value(tick)}));
        return a;
    };
    const rt::Array given = rows({{"A", true}, {"B", false}, {"C", true}});
    const Value kept = rt::call_function("REMOVE_UNSELECTED"_sym, {Value(given)});
    ASSERT_TRUE(kept.is_array());
    ASSERT_EQ(kept.array_value().size(), 2u);
    EXPECT_EQ(rt::string_or_empty(kept.array_value().get(2).array_value().get(1)), "C");
    EXPECT_EQ(given.size(), 3u);
    // The rows are copies: a tick changed in the result leaves the list.
    {
        rt::Array first = kept.array_value().get(1).array_value();
        first.at(2) = Value(false);
    }
    EXPECT_TRUE(rt::is_true(given.get(1).array_value().get(2)));
    robot->answer_box(Match::cls("TBINFOBOX").caption("Message").text("No Item Selected."), "&Ok");
    EXPECT_TRUE(rt::call_function("REMOVE_UNSELECTED"_sym, {Value(rows({{"A", false}}))}).array_value().empty());

    auto groups = open("GROUP", Value(2));
    add(*groups, {{"GPCODE", Value("G2")}, {"GPNAME", Value("Beta")}});
    add(*groups, {{"GPCODE", Value("G1")}, {"GPNAME", Value("alpha")}});
    std::vector<Value> a{Value(groups), Value(), Value(), Value(true)};
    {
        rt::ByRefCall call(a, {1, 2});
        EXPECT_TRUE(rt::is_true(rt::call_function("UGETGPARR"_sym, call.args())));
    }
    ASSERT_TRUE(a[2].is_array());
    ASSERT_EQ(a[2].array_value().size(), 2u);
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(a[2].array_value().get(1).array_value().get(1))), "G1");
    // Something else to list: nothing, and no message.
    std::vector<Value> b{Value(groups), Value(), Value(), Value(true), Value(), Value(), Value("S1")};
    {
        rt::ByRefCall call(b, {1, 2});
        EXPECT_FALSE(rt::is_true(rt::call_function("UGETGPARR"_sym, call.args())));
    }
    EXPECT_TRUE(b[2].is_array() && b[2].array_value().empty());
    groups->CLOSE();
}

// A company folder without its batch file, or no product list: the update
// says what could not be opened and answers failure; nothing is written.
TEST_F(BarcodeCommands, TheUpdateSaysWhatCouldNotBeOpened) {
    const rt::Array chosen{Value(rt::Array{Value("CROCIN"), Value(true), Value("AB 2"), Value("G1")})};
    const auto before = lots("BATCH", "BHPDCODE", "AB 2");
    robot->answer_box(
        Match::cls("TBERRORBOX").text("The lot numbers were not updated: the product list could not be opened."),
        Box::Ok);
    EXPECT_FALSE(labels::update_lot_numbers({.products = Value(), .chosen = chosen}));
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_EQ(lots("BATCH", "BHPDCODE", "AB 2"), before);

    auto batch_file = open("BATCH");
    const std::filesystem::path path = batch_file->area()->path();
    batch_file->CLOSE();
    ASSERT_TRUE(std::filesystem::remove(path));
    auto products = open("PRODUCT");
    robot->answer_box(Match::cls("TBERRORBOX").text("The lot numbers were not updated: BATCH.DBF could not be opened."),
                      Box::Ok);
    EXPECT_FALSE(labels::update_lot_numbers({.products = Value(products), .chosen = chosen}));
    EXPECT_TRUE(robot->all_expectations_met());
    products->CLOSE();
    EXPECT_FALSE(std::filesystem::exists(path)) << "no empty batch file made in its place";
}

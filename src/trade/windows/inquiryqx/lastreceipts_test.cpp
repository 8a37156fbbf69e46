// The last-receipts grid over a purchase entry window's group box, driven
// by the robot, and the computed columns of the extended stock view.
#include "trade/windows/inquiryqx/lastreceipts.h"

#include <cmath>

#include "platform/gui/arrayserver.h"
#include "platform/gui/element.h"
#include "platform/gui/grid.h"
#include "platform/runtime/settings.h"
#include "trade/windows/inquiryqx/stockextended.h"
#include "trade/windows/inquiryqx/stockextended.names.h"
#include "trade/windows/testkit.h"
#include "ui/controls/names.cls.h"
#include "ui/formdecl.h"
#include "ui/framework/dialogwin.h"
#include "ui/windecl.h"

namespace uic = names::ui_controls::cls;

using namespace tradewintest;

namespace lastreceipts_test {

// A purchase entry window as the grid needs it: the group box it covers.
class RECEIPTENTRY : public ui::TBDIALOGWINDOW {
    RT_CLASS(RECEIPTENTRY)
public:
    // Only builds the declared controls; the grid is added later by the test.
    rt::Value INIT(rt::Args a) override;
};

namespace RECEIPTENTRY_decl {
using gui::ControlKind;
// The grid finds the group box by the name ODCLASTRCPTGROUP. Under another name it would be
// neither sized nor placed, and the checks on its position would fail.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCLASTRCPTGROUP", &uic::TBGROUPBOX, ControlKind::GroupBox, "", {10, 60, 420, 70}, 0, ""},
    {101, "OCCDESTROY", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Exit", {10, 140, 50, 14}, 0, "Exit"},
};
constexpr ui::WindowDecl kWindow{"ReceiptEntry", {0, 0, 440, 160}, "Purchase Entry", {"MS Shell Dlg", 8}, kControls};
}  // namespace RECEIPTENTRY_decl

rt::Value RECEIPTENTRY::INIT(rt::Args a) {
    // begin works from the declaration and finish closes the setup. Both must be given the same
    // kWindow.
    begin(RECEIPTENTRY_decl::kWindow, a, true);
    finish(RECEIPTENTRY_decl::kWindow, a);
    return Value();
}

}  // namespace lastreceipts_test

// Built once, on the first call. SetUp makes that call, so the tests can create RECEIPTENTRY by
// name.
const rt::Class& lastreceipts_test::RECEIPTENTRY::static_class() {
    using W = lastreceipts_test::RECEIPTENTRY;
    static const rt::Class& c = ui::window_class<W>("RECEIPTENTRY", ui::TBDIALOGWINDOW::static_class(),
                                                    lastreceipts_test::RECEIPTENTRY_decl::kWindow)
                                    .method("INIT", &W::INIT)
                                    .build();
    return c;
}

namespace lastreceipts_test {

// Holds one product with two receipts and a sale, and keeps the tables open as members because the
// grid is handed the servers themselves.
class LastReceiptsGrid : public TradeWindowFixture {
protected:
    const char* edition() const override { return "QX"; }
    rt::Ref<DBFSERVER> stock, invoices, challans, suppliers;

    void SetUp() override {
        TradeWindowFixture::SetUp();
        RECEIPTENTRY::static_class();
        // The blanks around the prompt are deliberate: the grid's caption is expected as "Batch
        // No", so they must be trimmed.
        set_sys("BHPRMPT"_sym, Value(" Batch No "));
        set_sys("PILAST3HIST"_sym, Value(true));
        set_global("LASTYEARCOIS"_sym, Value(""));
        set_sys("LASTYEARCOIS"_sym, Value(""));
        suppliers = open("SUPPLIER");
        add(*suppliers, {{"SUCODE", Value("S1")}, {"SUNAME", Value("SAI AGENCIES")}});
        add(*suppliers, {{"SUCODE", Value("S 2")}, {"SUNAME", Value("MEHTA DISTRIBUTORS")}});
        // The receipts take two columns from this batch row: 25.50 comes out as LRMRP and 11.25 as
        // LRNET.
        batch("AM01", "B 01", {{"BHMRP", Value(25.50)}, {"BHNPRICE", Value(11.25)}});
        invoices = open("C_PIHDR");
        challans = open("C_PKHDR");
        stock = open("C_STOCK");
        // The stock lines carry no supplier. It is reached through the header with the same series
        // and number: line P, A, 42 leads to this invoice, then to S1 and SAI AGENCIES. The
        // challan below does the same for line K, 7 and "S 2".
        add(*invoices, {{"SUPCD", Value("S1")}, {"PHSSR", Value("A")}, {"PHSEQNO", Value(42)}});
        add(*challans, {{"SUPCD", Value("S 2")}, {"LHSSR", Value(" ")}, {"LHSEQNO", Value(7)}});
        // This receipt has free goods and the K line has none. That difference is what the check
        // on free lines only relies on.
        line("P", "A", 42, date(2024, 5, 2), 10, 2, 12.50);
        line("I", "A", 9, date(2024, 5, 3), 4, 0, 15);  // a sale between
        line("K", " ", 7, date(2024, 6, 1), 5, 0, 12);
        // The servers are handed over as they stand, so the number and supplier orders are set
        // here, after the rows have been added.
        ASSERT_TRUE(invoices->SETORDER(Value("PH_NO"), Value()));
        ASSERT_TRUE(challans->SETORDER(Value("LH_NO"), Value()));
        ASSERT_TRUE(suppliers->SETORDER(Value("SU_CD"), Value()));
    }
    // Adds one stock line of batch B 01. A free quantity above zero also sets a scheme base of 10,
    // so free 2 makes a scheme of 10 plus 2; free 0 leaves both at zero.
    void line(const char* sr, const char* sub, int no, Value day, double q1, double free, double rate) {
        add(*stock, {{"STSR", Value(sr)},
                     {"STSEQSR", Value(sub)},
                     {"STSEQNO", Value(no)},
                     {"STISEQNO", Value("01")},
                     {"STDATE", day},
                     {"PDCD", Value("AM01")},
                     {"BHNO", Value("B 01")},
                     {"TOTQTY1", Value(q1)},
                     {"CONVFACTOR", Value(10)},
                     {"SCHBASEQTY", Value(free > 0 ? 10.0 : 0.0)},
                     {"SCHFREEQTY", Value(free)},
                     {"DISCRT", Value(5)},
                     {"NDISCBASIS", Value(1.5)},
                     {"RATE", Value(rate)}});
    }
    // Passes all seven arguments, with the product code padded to 12 characters. The member grid
    // must have been created before this is called.
    Value show(const char* product, bool free_only) {
        return Value(grid->SHOWLASTPIDTL({Value(rt::padr(product, 12)), Value("P"), Value(invoices), Value(challans),
                                          Value(stock), Value(suppliers), Value(free_only)}));
    }
    // Set inside the window's handler, because the grid needs a living owner window. It is a
    // member so that show can reach it.
    rt::Ref<LASTRCPTBROWSER> grid;
};

}  // namespace lastreceipts_test

using namespace lastreceipts_test;

TEST_F(LastReceiptsGrid, ShowsTheLastReceiptsOverTheGroupBox) {
    robot->on_modal(Match::cls("RECEIPTENTRY"), [&](Dialog& d) {
        auto& owner = d.window();
        grid = make<LASTRCPTBROWSER>(
            "LASTRCPTBROWSER", {Value(&owner), Value(200), gui::make_point({0, 0}), gui::make_dimension({100, 50})});
        ASSERT_TRUE(grid);
        // INIT hides the grid, and it stays hidden until a product with receipts is shown.
        EXPECT_FALSE(grid->visible());
        std::vector<std::string> captions;
        for (auto* c : grid->open_columns()) captions.push_back(c->caption);
        EXPECT_EQ(captions,
                  (std::vector<std::string>{"Qty1", "Qty2", "ChrgQty", "Free Qty", "Batch No", "Disc%", "Rate", "Mrp",
                                            "Lessby", "Net", "Entry No.", "Date", "Supplier Name"}));

        EXPECT_TRUE(rt::is_true(show("AM01", false)));
        auto* rows = dynamic_cast<gui::BARRAYSERVER*>(grid->server_object().object_value());
        ASSERT_NE(rows, nullptr);
        // The sale of 3 May falls between the two receipts by date and is left out, so two rows
        // remain, newest first.
        ASSERT_EQ(rows->last_rec(), 2);
        rows->go_top();
        auto f = [&](const char* n) { return rows->NOIVARGET(rt::Symbol(n)); };
        // The entry number joins the kind, a dash, the one-character series and the number in six
        // digits. Kind K with a blank series and number 7 gives "K- 000007".
        EXPECT_EQ(rt::string_or_text(f("LRENTRYNO")), "K- 000007");
        EXPECT_EQ(rt::rtrim(rt::string_or_text(f("LRSUPNAME"))), "MEHTA DISTRIBUTORS");
        rows->skip(1);
        EXPECT_EQ(rt::string_or_text(f("LRENTRYNO")), "P-A000042");
        EXPECT_EQ(rt::rtrim(rt::string_or_text(f("LRSUPNAME"))), "SAI AGENCIES");
        EXPECT_DOUBLE_EQ(num(f("LRQTY1")), 10);
        EXPECT_DOUBLE_EQ(num(f("LRFREEQTY")), 2);
        EXPECT_DOUBLE_EQ(num(f("LRDISCRT")), 5);
        // The line's NDISCBASIS comes out as LRLES.
        EXPECT_DOUBLE_EQ(num(f("LRLES")), 1.5);
        EXPECT_DOUBLE_EQ(num(f("LRMRP")), 25.50);
        EXPECT_DOUBLE_EQ(num(f("LRNET")), 11.25);

        auto* group = dynamic_cast<gui::Element*>(rt::access(Value(&owner), "ODCLASTRCPTGROUP"_sym).object_value());
        ASSERT_NE(group, nullptr);
        EXPECT_TRUE(grid->visible());
        EXPECT_TRUE(group->visible());
        EXPECT_EQ(grid->origin().x, group->origin().x);
        EXPECT_EQ(grid->origin().y, group->origin().y);
        EXPECT_EQ(grid->size().width, group->size().width);
        // The grid is ten lower than the box. Its origin equals the box's, as it is placed only
        // after being sized.
        EXPECT_EQ(grid->size().height, group->size().height - 10);

        // Free lines only (the default of the grid): the invoice alone.
        EXPECT_TRUE(grid->SHOWLASTPIDTL({Value(rt::padr("AM01", 12)), Value("P"), Value(invoices), Value(challans),
                                         Value(stock), Value(suppliers)}));
        EXPECT_EQ(rows->last_rec(), 1);
        // A product never bought: grid and group box hidden.
        EXPECT_TRUE(rt::is_true(show("PC02", false)));
        EXPECT_FALSE(grid->visible());
        EXPECT_FALSE(group->visible());
        d.click("DESTROY");
    });
    // The window is created by its registered name, and the handler above runs during the SHOW
    // message sent next.
    auto w = make<ui::TBDIALOGWINDOW>("RECEIPTENTRY", {Value()});
    rt::send(Value(w.get()), "SHOW"_sym);
}

namespace lastreceipts_test {

// One stock line and what the view must compute from it: first the quantities and the rate to
// store, then the expected results.
struct ExtendedCase {
    double q1, q2, factor, base, free, rate;
    const char* product;
    double charge, amount, stamount, rateloose;
    const char* name;
};

}  // namespace lastreceipts_test

// The computed columns over copied stock lines, and the names a grid binds.
TEST_F(LastReceiptsGrid, ExtendedStockViewComputesItsColumns) {
    // The expiry column is compared as text, so the date format is fixed here instead of being
    // left to the run.
    rt::settings().date_format = "DD/MM/YYYY";
    auto products = open("PRODUCT");
    add(*products, {{"PDCODE", Value("AM01")}, {"PDNAME", Value("AMOXY 250 CAP")}, {"PDLOWUNIT", Value(10)}});
    add(*products, {{"PDCODE", Value("NL 3")}, {"PDNAME", Value("NO LOOSE SYRUP")}, {"PDLOWUNIT", Value(0)}});
    // The view looks up the product and the batch of a line, so both tables get their key orders
    // before they are handed to it.
    ASSERT_TRUE(products->SETORDER(Value("PD_CD"), Value()));
    ASSERT_TRUE(batches->SETORDER(Value("BH_PB"), Value()));
    // Only this batch has a lot number, a sale price and a TPR, so the checks below expect zero in
    // those columns for the other products.
    batch("NL 3", "X9",
          {{"LOTNO", Value(8901234)}, {"BHMRP", Value(60)}, {"BHSPRICE", Value(48)}, {"BHTPR", Value(2)}});
    // First case: 2 strips and 5 loose of 10 make 2.5; a scheme of 10 plus 2 charges 10/12 of
    // that, about 2.083, and at rate 12 this is 25.00. STAMOUNT takes the whole 2.5 at the net
    // rate of 11, so 27.50. The loose rate is 12 / 10 = 1.2. The last product is unknown, so its
    // rate of 7.5 stays undivided although its factor is 10.
    const ExtendedCase cases[] = {
        {2, 5, 10, 10, 2, 12, "AM01", 2.5 * 10 / 12, 25.00, 27.50, 1.2, "AMOXY 250 CAP"},
        {2, 5, 10, 0, 2, 12, "AM01", 2.5, 30.00, 27.50, 1.2, "AMOXY 250 CAP"},  // free goods, no base: charged
        {2, 5, 0, 0, 0, 12, "NL 3", 2, 24.00, 22.00, 12, "NO LOOSE SYRUP"},     // no factor: loose adds nothing
        {1, 0, 10, 0, 0, 7.5, "ZZ9", 1, 7.50, 11.00, 7.5, ""},                  // not in the product master
    };
    const long first = stock->recno() + 1;  // the lines of SetUp stay out of the view
    for (const ExtendedCase& c : cases)
        add(*stock, {{"STSR", Value("P")},
                     {"STSEQNO", Value(1)},
                     {"PDCD", Value(c.product)},
                     {"BHNO", Value(std::string(c.product) == "NL 3" ? "X9" : "B 01")},
                     {"TOTQTY1", Value(c.q1)},
                     {"TOTQTY2", Value(c.q2)},
                     {"CONVFACTOR", Value(c.factor)},
                     {"SCHBASEQTY", Value(c.base)},
                     {"SCHFREEQTY", Value(c.free)},
                     {"RATE", Value(c.rate)},
                     {"NETRT", Value(11)},
                     {"EXPIRY", std::string(c.product) == "NL 3" ? date(2025, 3, 31) : Value::date(0)}});
    auto view = rt::ref_cast<STOCKEXTENDEDFILTER>(rt::create("STOCKEXTENDEDFILTER"_sym, {Value(stock)}));
    ASSERT_TRUE(view);
    // Both tables are set before the first ADDREC, so they are in place whenever the view needs a
    // name, a pack or a price.
    view->PD1MSTTBL = Value(products);
    view->BATCHTBL = Value(batches);
    // ADDREC takes the line the stock table stands on, so the loop moves the table itself. USEREC
    // follows once the lines are in, and go_top puts the view on the first of them.
    for (stock->go_to(first); !stock->eof(); stock->skip(1)) view->ADDREC();
    view->USEREC();
    view->go_top();
    for (const ExtendedCase& c : cases) {
        SCOPED_TRACE(c.product);
        // Reads a column by its name, as a grid does, so a stored field and a computed one are
        // reached in the same way.
        auto f = [&](const char* n) { return rt::access(Value(view.get()), rt::Symbol(n)); };
        EXPECT_NEAR(num(f("CHARGEQTY")), c.charge, 1e-9);
        EXPECT_DOUBLE_EQ(num(f("AMOUNT")), c.amount);
        EXPECT_DOUBLE_EQ(num(f("STAMOUNT")), c.stamount);
        EXPECT_DOUBLE_EQ(num(f("RATELOOSE")), c.rateloose);
        EXPECT_EQ(rt::rtrim(rt::string_or_empty(f("PDNAME"))), c.name);
        EXPECT_DOUBLE_EQ(num(f("INTQTY1")), c.q1);
        // Only the NL 3 line was stored with an expiry date, 31 March 2025, shown as "03/25". A
        // zero date shows as blanks around the slash.
        const bool lot = std::string(c.product) == "NL 3";
        EXPECT_EQ(rt::string_or_empty(f("EXPDT")), lot ? "03/25" : "  /  ");
        EXPECT_DOUBLE_EQ(num(f("LOTNO")), lot ? 8901234 : 0);
        // NL 3 has 60 from its own batch and AM01 has 25.50 from the batch of SetUp. ZZ9 uses the
        // batch number B 01 too, but has no batch row under its own code, so it gets 0.
        EXPECT_DOUBLE_EQ(num(f("MRP")), lot ? 60 : std::string(c.product) == "AM01" ? 25.50 : 0);
        EXPECT_DOUBLE_EQ(num(f("SALRT")), lot ? 48 : 0);
        EXPECT_DOUBLE_EQ(num(f("TPR")), lot ? 2 : 0);
        // The rows stand in the order of cases, so the view has to move in step with the loop.
        view->skip(1);
    }

    // A grid binds its columns to the names (an unknown one is an error).
    robot->on_modal(Match::cls("RECEIPTENTRY"), [&](Dialog& d) {
        // The grid needs an owner window, so it is made while the entry window is open.
        auto list = make<ui::TBBROWSER>(
            "TBBROWSER", {Value(&d.window()), Value(201), gui::make_point({0, 0}), gui::make_dimension({300, 80})});
        using M = names::STOCKEXTENDEDFILTER::Msg;
        const ui::ColumnDecl cols[] = {{"Product", &M::PDNAME, 20, 1}, {"Qty", &M::CHARGEQTY, 8, 2},
                                       {"Value", &M::AMOUNT, 10, 2},   {"Exp", &M::EXPDT, 5, 1},
                                       {"MRP", &M::MRP, 8, 2},         {"Loose Rate", &M::RATELOOSE, 8, 2}};
        ui::use_columns(Value(list.get()), Value(view.get()), cols);
        EXPECT_EQ(list->open_columns().size(), 6u);
        d.click("DESTROY");
    });
    auto w = make<ui::TBDIALOGWINDOW>("RECEIPTENTRY", {Value()});
    rt::send(Value(w.get()), "SHOW"_sym);
    products->CLOSE();
}

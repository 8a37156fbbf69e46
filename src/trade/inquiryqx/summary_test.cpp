/*
 * Checks the party-product summary against a few purchases whose totals can be worked out by hand.
 * Before each test the fixture opens six tables, sets the orders the walk relies on and adds
 * invoices, challans and one return note; run() then lays out the 23 arguments and hands back the
 * vector with the totals in it. The product rows and the bills come back through the arrays the
 * test passed in, since an array is shared and not copied. A test that needs more lines must add
 * them before it calls run().
 */
#include "trade/inquiryqx/summary.h"

#include <filesystem>

#include "platform/runtime/byref.h"
#include "trade/inquiryqx/servers.h"
#include "trade/testkit.h"

using namespace tradetest;
using namespace trade;

namespace inquiryqx_summary_test {

// Purchases of two suppliers at once ("S01", a code shorter than its field,
// and "S 2" with a blank inside) in one second-edition company.
class PartySummary : public TradeFixture {
protected:
    const char* edition() const override { return "QX"; }
    // The query gets these same objects from run(), so an order set on one of them in a test is
    // the order the query starts from.
    rt::Ref<DBFSERVER> stock, products, headers, challans, ret_headers, ret_lines;

    void SetUp() override {
        TradeFixture::SetUp();
        stock = open("C_STOCK");
        products = open("PRODUCT");
        headers = open("C_PIHDR");
        challans = open("C_PKDTL");
        ret_headers = open("C_CNHDR");
        ret_lines = open("C_CNDTL");
        for (auto* t : {&stock, &products, &headers, &challans, &ret_headers, &ret_lines}) ASSERT_TRUE((*t)->used());
        // The query expects its caller to have set these three orders. The invoice headers and
        // challans get none here, because the walk reaches them through its own temporary tags.
        ASSERT_TRUE(stock->SETORDER(Value("St_no"), Value()));
        ASSERT_TRUE(products->SETORDER(Value("PD_CD"), Value()));
        ASSERT_TRUE(ret_lines->SETORDER(Value("CD_NO"), Value()));
        add(*products, {{"PDCODE", Value("AM01")}, {"PDNAME", Value("AMOXY 250 CAP")}, {"PDLOWUNIT", Value(10)}});
        add(*products, {{"PDCODE", Value("PC02")}, {"PDNAME", Value("PARACET 500")}, {"PDLOWUNIT", Value(10)}});

        // The records fall into three groups: those that count for S01 in the year from April
        // 2024, those that count only when all parties are asked for (S 2), and those that must
        // stay out of every sum (invoice 9 and challan 3).
        header("S01", " ", 1, date(2024, 5, 6), "C", 150.00, 0.50);
        header("S 2", " ", 5, date(2024, 5, 7), "C", 99.00, 0);
        header("S01", "A", 1, date(2024, 6, 10), "R", 40.00, 0);
        header("S01", " ", 9, date(2025, 5, 1), "R", 70.00, 0);  // after the period
        // A line is worth its packs plus a tenth of its loose pieces, times the rate: 10/5 at
        // 12.50 is 10.5 x 12.50 = 131.25, 4/0 at 8.00 is 32.00 and 0/25 at 12.50 is 2.5 x 12.50 =
        // 31.25.
        line("P", " ", 1, "01", "AM01", 10, 5, 12.50);
        line("P", " ", 1, "02", "PC02", 4, 0, 8.00);
        line("P", "A", 1, "01", "AM01", 0, 25, 12.50);
        line("P", " ", 5, "01", "AM01", 7, 0, 12.50);
        line("P", " ", 9, "01", "AM01", 7, 0, 12.50);
        challan("S01", 2, "01", "AM01", 2, 12.50, "");
        challan("S01", 3, "01", "AM01", 5, 12.50, "000001");  // billed: counted through its invoice
        challan("S 2", 4, "01", "AM01", 6, 12.50, "");
        // Return note t 3 is spread over three tables: the header here, stock lines with the packs
        // and the reason letter, and note lines with the amount. The last two belong together by
        // series, number and item, so each item given to line() below has its partner in note().
        add(*ret_headers, {{"CNSERIES", Value("t")},
                           {"CNSSR", Value(" ")},
                           {"CNSEQNO", Value(3)},
                           {"CNDATE", date(2024, 6, 15)},
                           {"STOCKIST", Value("S01")}});
        line("t", " ", 3, "01", "AM01", 1, 0, 12.50, "R");
        line("t", " ", 3, "02", "AM01", 0, 0, 1.00, "P");
        // Return amounts are stored negative, while the tests expect them as positive sums: 12.50
        // + 4.00 = 16.50.
        note("01", -12.50);
        note("02", -4.00);
    }
    // The payment mode decides which total the invoice joins, C the cash total and R the credit
    // total; adj is added to net for the bill amount.
    void header(const char* party, const char* ssr, int no, Value day, const char* mode, double net, double adj) {
        add(*headers, {{"SUPCD", Value(party)},
                       {"PHSSR", Value(ssr)},
                       {"PHSEQNO", Value(no)},
                       {"PHDATE", day},
                       {"PYMTMODE", Value(mode)},
                       {"NETAMT", Value(net)},
                       {"OTHADJ", Value(adj)},
                       {"DUEDT", date(2024, 7, 1)}});
    }
    // The series, entry series, number and item identify the line. The reason matters for return
    // lines, where it holds the letter that the return sub-types are matched with; invoice lines
    // leave it blank. q1 counts packs and q2 loose pieces, ten to a pack.
    void line(const char* sr, const char* ssr, int no, const char* item, const char* pd, double q1, double q2,
              double rate, const char* reason = " ") {
        add(*stock, {{"STSR", Value(sr)},
                     {"STSEQSR", Value(ssr)},
                     {"STSEQNO", Value(no)},
                     {"STISEQNO", Value(item)},
                     {"STISEQSR", Value(reason)},
                     {"PDCD", Value(pd)},
                     {"BHNO", Value("B 01")},
                     {"TOTQTY1", Value(q1)},
                     {"TOTQTY2", Value(q2)},
                     {"CONVFACTOR", Value(10)},
                     {"RATE", Value(rate)}});
    }
    // An empty billed text leaves the challan open, so the query counts it; a number says which
    // invoice took it over.
    void challan(const char* party, int no, const char* item, const char* pd, double q1, double rate,
                 const char* billed) {
        add(*challans, {{"SUPCD", Value(party)},
                        {"LDSSR", Value(" ")},
                        {"LDSEQNO", Value(no)},
                        {"LDISEQNO", Value(item)},
                        {"LDDATE", date(2024, 6, 1)},
                        {"PDCD", Value(pd)},
                        {"BHNO", Value("B 01")},
                        {"TOTQTY1", Value(q1)},
                        {"CONVFACTOR", Value(10)},
                        {"RATE", Value(rate)},
                        {"PHSEQNO", Value(billed)}});
    }
    // Series and number are fixed, so the amount always belongs to return note t 3 and only the
    // item varies.
    void note(const char* item, double amount) {
        add(*ret_lines, {{"CNSERIES", Value("t")},
                         {"CDSSR", Value(" ")},
                         {"CDSEQNO", Value(3)},
                         {"CDISEQNO", Value(item)},
                         {"CDDATE", date(2024, 6, 15)},
                         {"AMOUNT", Value(amount)}});
    }

    // The summary of a run: slots 3, 4, 12 and 13 (totals) by reference.
    std::vector<Value> run(Value rows, Value types, Value ret_types, bool summary, Value bills = {}, Value server = {},
                           const char* party = "S01", const char* product = "") {
        // A party code is padded to seven characters, but an empty one must stay empty, as that is
        // how all parties are asked for. The bill list is wanted exactly when an array is passed
        // for it.
        std::vector<Value> v{Value(true),
                             rows,
                             Value(*party ? rt::padr(party, 7) : std::string()),
                             Value(0),
                             Value(0),
                             Value(summary),
                             types,
                             ret_types,
                             date(2024, 4, 1),
                             date(2025, 3, 31),
                             Value(bills.is_array()),
                             bills,
                             Value(0),
                             Value(0),
                             Value(product),
                             Value(),
                             Value(stock),
                             Value(products),
                             Value(headers),
                             Value(challans),
                             Value(ret_headers),
                             Value(ret_lines),
                             server};
        // Slots count from 0: 3 and 4 take the main and return totals, 12 and 13 the cash and
        // credit totals.
        rt::ByRefCall call(v, {3, 4, 12, 13});
        EXPECT_TRUE(GETSUPCUSTPDDTLS(call.args()).logical_value());
        return v;
    }
    // Flattens a row's document list to text in its own order, so that one comparison covers
    // letters, entry series, numbers and repeats: {"P", " ", 1} becomes "P 1;".
    static std::string docs_of(const rt::Array& row) {
        std::string out;
        const rt::Array docs = row.get(8).array_value();
        for (size_t i = 1; i <= docs.size(); ++i) {
            const rt::Array d = docs.get(i).array_value();
            out += rt::string_or_empty(d.get(1)) + rt::string_or_empty(d.get(2)) + rt::alltrim(rt::str(d.get(3))) + ";";
        }
        return out;
    }
};

}  // namespace inquiryqx_summary_test

using namespace inquiryqx_summary_test;

// Empty document types and return sub-types take everything, so both return lines count, the R and
// the P one. Nothing of S 2 may show up.
TEST_F(PartySummary, SumsOneSuppliersProductsWithDocumentsAndBills) {
    rt::Array rows, bills;
    const auto v = run(Value(rows), Value(), Value(), true, Value(bills));
    ASSERT_EQ(rows.size(), 2u);
    const rt::Array am = rows.get(1).array_value(), pc = rows.get(2).array_value();
    EXPECT_EQ(rt::string_or_empty(am.get(1)), rt::padr("AM01", 12));
    // 10/5 + (0/25 carried to 2/5) + challan 2/0; the returns' 1 + 0 packs.
    EXPECT_DOUBLE_EQ(am.get(2).number_value(), 14);
    // The ten loose pieces are 5 + 5. The 0/25 line is carried to 2/5 before it is added, but the
    // row's own sum is not carried again, so it stays at 14/10 and does not turn into 15/0.
    EXPECT_DOUBLE_EQ(am.get(3).number_value(), 10);
    EXPECT_DOUBLE_EQ(am.get(4).number_value(), 131.25 + 31.25 + 25.00);
    EXPECT_DOUBLE_EQ(am.get(5).number_value(), 1);
    EXPECT_DOUBLE_EQ(am.get(7).number_value(), 12.50 + 4.00);
    EXPECT_EQ(docs_of(am), "P 1;PA1;K 2;t 3;");
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(am.get(9))), "AMOXY 250 CAP");
    EXPECT_DOUBLE_EQ(pc.get(4).number_value(), 32.00);
    EXPECT_EQ(docs_of(pc), "P 1;");
    // The main total runs over both products, and returns are summed beside it, not taken off it.
    EXPECT_DOUBLE_EQ(v[3].number_value(), 187.50 + 32.00);
    EXPECT_DOUBLE_EQ(v[4].number_value(), 16.50);

    ASSERT_EQ(bills.size(), 2u);
    // Cash bills carry their amount in the fifth element and credit bills in the sixth. The first
    // is net plus adjustment, 150.00 + 0.50.
    EXPECT_DOUBLE_EQ(bills.get(1).array_value().get(5).number_value(), 150.50);
    EXPECT_DOUBLE_EQ(bills.get(2).array_value().get(6).number_value(), 40.00);
    EXPECT_DOUBLE_EQ(v[12].number_value(), 150.50);
    EXPECT_DOUBLE_EQ(v[13].number_value(), 40.00);
    // The index files of the walk's temporary tags are still in the folder after the call.
    EXPECT_TRUE(std::filesystem::exists(dir.file("PHSUP.CDX")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("LDSUP.CDX")));
}

// Note t 3 has the reasons R and P. M alone matches neither, so the return value is 0; MR takes
// the R line of 12.50 and leaves the 4.00 out.
TEST_F(PartySummary, ReturnSubTypesFollowTheQuerysChoices) {
    rt::Array only_m;
    run(Value(only_m), Value("PKMmTt"), Value("M"), true);
    EXPECT_DOUBLE_EQ(only_m.get(1).array_value().get(7).number_value(), 0);

    rt::Array with_r;
    run(Value(with_r), Value("PKMmTt"), Value("MR"), true);
    EXPECT_DOUBLE_EQ(with_r.get(1).array_value().get(7).number_value(), 12.50);

    // No return letter: the return headers keep their order.
    ASSERT_TRUE(ret_headers->SETORDER(Value("CN_NO"), Value()));
    // The order number is noted after CN_NO is set, so a walk that touched the return headers'
    // order would show here.
    const Value before = rt::send(*ret_headers, "INDEXORD"_sym);
    rt::Array no_returns;
    run(Value(no_returns), Value("PK"), Value(), true);
    EXPECT_DOUBLE_EQ(no_returns.get(1).array_value().get(7).number_value(), 0);
    EXPECT_EQ(rt::send(*ret_headers, "INDEXORD"_sym).number_value(), before.number_value());
}

TEST_F(PartySummary, AllPartiesAndDetailLines) {
    rt::Array rows;
    run(Value(rows), Value(), Value(), true, {}, {}, "");
    ASSERT_EQ(rows.size(), 2u);
    // The second supplier's invoice line (7) and challan line (6) join in.
    EXPECT_DOUBLE_EQ(rows.get(1).array_value().get(2).number_value(), 14 + 7 + 6);

    auto grid = rt::ref_cast<CSTARRAYSERVER>(rt::create("CSTARRAYSERVER"_sym));
    rt::Array lines;
    // With summary off, the lines go to the grid one by one: invoices first, then the open
    // challan, then returns. The P return of 4.00 is missing because only M and R are asked for.
    run(Value(lines), Value("PKMmTt"), Value("MR"), false, {}, Value(grid));
    std::vector<std::string> got;
    for (grid->go_top(); !grid->eof(); grid->skip(1))
        got.push_back(rt::string_or_empty(rt::access(*grid, "STSR"_sym)) +
                      rt::alltrim(rt::str(rt::access(*grid, "AMT"_sym))));
    EXPECT_EQ(got, (std::vector<std::string>{"P131.25", "P32.00", "P31.25", "K25.00", "t12.50"}));
}

// The amount stands in the return line but the product in its stock line. Without the stock line
// there is no product to sum under, so the 99.00 may reach neither a row nor the return total.
TEST_F(PartySummary, ReturnLineWithoutItsStockLineCountsNowhere) {
    note("03", -99.00);  // no stock line t 3 03
    rt::Array rows;
    const auto v = run(Value(rows), Value(), Value(), true);
    ASSERT_EQ(rows.size(), 2u);  // no row with a blank product
    EXPECT_DOUBLE_EQ(rows.get(1).array_value().get(7).number_value(), 16.50);
    EXPECT_DOUBLE_EQ(v[4].number_value(), 16.50);
}

// One product's query (its code short or at full width) reads that product's
// lines through its own keys: the same row, documents and bills as the
// product's share of the query of every product, a second line of the
// product in one invoice counted in line order; the stock table keeps its
// order.
TEST_F(PartySummary, OneProductsQueryGivesThatProductsShareOfTheWhole) {
    // The invoice now holds AM01, PC02, AM01 as items 01, 02 and 03. A walk that stopped at the
    // first other product would miss item 03.
    line("P", " ", 5, "03", "AM01", 2, 0, 10.00);
    line("P", " ", 5, "02", "PC02", 1, 0, 8.00);
    rt::Array all_rows;
    run(Value(all_rows), Value(), Value(), true, Value(), Value(), "");
    ASSERT_EQ(all_rows.size(), 2u);
    const rt::Array whole = all_rows.get(1).array_value();
    const std::string order = rt::str(rt::send(*stock, "INDEXORD"_sym));
    {
        // A short code finds the invoices' lines as well (the challans and
        // returns take the code at full width).
        rt::Array rows;
        run(Value(rows), Value(), Value(), true, Value(), Value(), "", "AM01");
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(docs_of(rows.get(1).array_value()), "P 1;P 5;PA1;");
    }
    {
        const std::string code = rt::padr("AM01", 12);
        rt::Array rows, bills;
        const auto v = run(Value(rows), Value(), Value(), true, Value(bills), Value(), "", code.c_str());
        ASSERT_EQ(rows.size(), 1u);
        const rt::Array am = rows.get(1).array_value();
        EXPECT_EQ(docs_of(am), docs_of(whole));
        EXPECT_NE(docs_of(am).find("P 5;"), std::string::npos);
        // Elements 2 to 7 are the row's six figures: packs, loose and value, first of the
        // purchases and then of the returns.
        for (size_t i = 2; i <= 7; ++i) EXPECT_DOUBLE_EQ(am.get(i).number_value(), whole.get(i).number_value()) << i;
        EXPECT_EQ(bills.size(), 3u);  // every invoice of the period, with the product or not
        // 10/5, 7 and 2 at 10.00 of S 2, 0/25, the challans 2 and 6.
        EXPECT_DOUBLE_EQ(v[3].number_value(), 131.25 + 87.50 + 20.00 + 31.25 + 25.00 + 75.00);
        EXPECT_EQ(rt::str(rt::send(*stock, "INDEXORD"_sym)), order);
    }
    // Detail lines of the product for the grid: the invoice's two lines in line order.
    Value grid(rt::create("CSTARRAYSERVER"_sym));
    rt::Array none;
    const std::string full = rt::padr("AM01", 12);
    // S 2 gives 7 from item 01 and 2 from item 03 of invoice 5, then 6 from challan 4; item 02 is
    // another product.
    run(Value(none), Value("PK"), Value(), false, Value(), grid, "S 2", full.c_str());
    auto* g = dynamic_cast<gui::BARRAYSERVER*>(grid.object_value());
    ASSERT_NE(g, nullptr);
    std::vector<double> qty;
    for (g->go_top(); !g->eof(); g->skip(1)) qty.push_back(rt::access(grid, "QTY1"_sym).number_value());
    EXPECT_EQ(qty, (std::vector<double>{7, 2, 6}));
}

// A line added to a list that already holds rows: the first row of its
// product gains it (an entry that is no row is passed over), its document
// is listed once whatever the line's series text or a number of -0, and a
// product not yet listed gets a row of its own at the end.
TEST_F(PartySummary, LinesJoinTheRowsAlreadyListed) {
    // This number is a whole 0, while the first line added below brings -0.0 as a double.
    // Comparing the two as text or bit by bit could list the document twice.
    const Value p1(rt::Array{Value("P"), Value(" "), Value(0), date(2024, 5, 1)});
    rt::Array rows{Value("not a row"),
                   Value(rt::Array{Value("AM01"), Value(1), Value(0), Value(10), Value(0), Value(0), Value(0),
                                   Value(rt::Array{p1}), Value("AMOXY")}),
                   Value(rt::Array{Value("AM01"), Value(5), Value(0), Value(50), Value(0), Value(0), Value(0),
                                   Value(rt::Array()), Value("AMOXY again")})};
    double main_total = 10, return_total = 0;
    // The totals come back in v and not in the two doubles, so they are copied out after each call
    // for the next one to build on.
    auto add_line = [&](const char* code, bool main, double q, double value, const char* type, double number) {
        std::vector<Value> v{Value(rows),   Value(code),       Value(main),        Value(q),      Value(0),
                             Value(value),  Value(type),       Value(" "),         Value(number), date(2024, 5, 2),
                             Value("NAME"), Value(main_total), Value(return_total)};
        rt::ByRefCall call(v, {11, 12});
        ADDDISPARRAY(call.args());
        main_total = v[11].number_value();
        return_total = v[12].number_value();
    };
    add_line("AM01", true, 2, 20, "P", -0.0);  // the document listed already
    add_line("AM01", true, 3, 30, "P", 7);
    add_line("AM01", false, 1, 4, "t", 3);
    add_line("PC02", true, 4, 40, "P", 7);
    ASSERT_EQ(rows.size(), 4u);
    const rt::Array am = rows.get(2).array_value();
    EXPECT_DOUBLE_EQ(am.get(2).number_value(), 6);
    EXPECT_DOUBLE_EQ(am.get(4).number_value(), 60);
    EXPECT_DOUBLE_EQ(am.get(5).number_value(), 1);
    EXPECT_DOUBLE_EQ(am.get(7).number_value(), 4);
    // The first number went in as an integer and the later ones as doubles, hence "0" beside
    // "7.00".
    EXPECT_EQ(docs_of(am), "P 0;P 7.00;t 3.00;");
    // The second AM01 row keeps its 5 packs, as only the first match gains a line.
    EXPECT_DOUBLE_EQ(rows.get(3).array_value().get(2).number_value(), 5);
    EXPECT_EQ(docs_of(rows.get(4).array_value()), "P 7.00;");
    // The total grows from the 10 it was given; the rows' earlier values are not summed again. The
    // return's 4 goes to the other total alone.
    EXPECT_DOUBLE_EQ(main_total, 10 + 20 + 30 + 40);
    EXPECT_DOUBLE_EQ(return_total, 4);
}

/*
 * Drives the quantity text, the series captions and the product's transaction lines against a
 * handful of rows small enough to check by hand. The fixture fills a stock, a note and a product
 * table and hands PDTRANSDTL a one-row summary that says which documents to visit. The result is
 * read back either from the grid, flattened to strings by rows(), or from an array of text lines.
 * The tests add up in one shared grid, so a test that queries twice empties it in between.
 */
#include "trade/inquiryqx/translines.h"

#include "trade/inquiryqx/dispqty.h"
#include "trade/inquiryqx/servers.h"
#include "trade/testkit.h"

using namespace tradetest;
using namespace trade;

namespace inquiryqx_test {

// The argument list is kept whole, so a case may stop early and leave the later arguments out; an
// empty Value() inside it only holds a place.
struct QtyCase {
    std::vector<Value> args;
    const char* text;
};

// A second-edition company: one supplier's purchase invoice, challan and
// return note of the product AM01 (a code shorter than its field), with a
// batch that holds a blank inside.
class ProductLines : public TradeFixture {
protected:
    const char* edition() const override { return "QX"; }
    rt::Ref<DBFSERVER> stock, notes, products;
    rt::Ref<CSTARRAYSERVER> grid;
    // The rows below are added with the bare code while the query gets this padded one, so the two
    // forms have to match.
    const std::string am01 = rt::padr("AM01", 12);

    void SetUp() override {
        TradeFixture::SetUp();
        stock = open("C_STOCK");
        notes = open("C_CNDTL");
        products = open("PRODUCT");
        ASSERT_TRUE(stock->used() && notes->used() && products->used());
        // With the orders set here, the lines added out of sequence below are met by key and not
        // by record number.
        ASSERT_TRUE(stock->SETORDER(Value("St_no"), Value()));
        ASSERT_TRUE(notes->SETORDER(Value("CD_NO"), Value()));
        ASSERT_TRUE(products->SETORDER(Value("PD_CD"), Value()));
        add(*products, {{"PDCODE", Value("AM01")}, {"PDNAME", Value("AMOXY 250 CAP")}, {"PDLOWUNIT", Value(10)}});
        add(*products, {{"PDCODE", Value("PC02")}, {"PDNAME", Value("PARACET 500")}, {"PDLOWUNIT", Value(10)}});

        // Invoice P 1: its third line is written first, the other product between.
        line("P", 1, "03", "AM01", "B2", 3, 5, 0, 10.50, date(2024, 5, 6));
        line("P", 1, "02", "PC02", "B 01", 4, 0, 10, 8.00, date(2024, 5, 6));
        // 10 packs and 5 loose at 10 to the pack make 10.5 packs, so the amount expected is 10.5 x
        // 12.50 = 131.25. Item 03 has factor 0, so its 5 loose units add nothing: 3 x 10.50 =
        // 31.50.
        line("P", 1, "01", "AM01", "B 01", 10, 5, 10, 12.50, date(2024, 5, 6));
        line("K", 2, "01", "AM01", "B 01", 2, 0, 10, 12.50, date(2024, 6, 1));
        line("P", 4, "01", "AM01", "B 01", 9, 0, 10, 12.50, date(2024, 7, 1));  // not in the list
        // Return note t 3: a return and a price difference.
        line("t", 3, "01", "AM01", "B 01", 1, 0, 10, 12.50, date(2024, 6, 15), "R");
        line("t", 3, "02", "AM01", "B 01", 0, 0, 10, 1.00, date(2024, 6, 15), "P");
        // Note rows pair with the stock lines of t 3 by number and item. The amounts are stored
        // negative, which lets a test see the sign dropped for display.
        note(3, "01", -12.50, 1);
        note(3, "02", -4.00, 0);

        grid = rt::ref_cast<CSTARRAYSERVER>(rt::create("CSTARRAYSERVER"_sym));
    }
    void line(const char* sr, int no, const char* item, const char* pd, const char* bh, double q1, double q2,
              double factor, double rate, Value day, const char* reason = " ") {
        add(*stock, {{"STSR", Value(sr)},
                     {"STSEQSR", Value(" ")},
                     {"STSEQNO", Value(no)},
                     {"STISEQNO", Value(item)},
                     {"STISEQSR", Value(reason)},
                     {"STDATE", day},
                     {"PDCD", Value(pd)},
                     {"BHNO", Value(bh)},
                     {"TOTQTY1", Value(q1)},
                     {"TOTQTY2", Value(q2)},
                     {"CONVFACTOR", Value(factor)},
                     {"RATE", Value(rate)}});
    }
    void note(int no, const char* item, double amount, double base) {
        add(*notes, {{"CNSERIES", Value("t")},
                     {"CDSSR", Value(" ")},
                     {"CDSEQNO", Value(no)},
                     {"CDISEQNO", Value(item)},
                     {"CDDATE", date(2024, 6, 15)},
                     {"BASEQTY", Value(base)},
                     {"AMOUNT", Value(amount)}});
    }
    static Value doc(const char* sr, int no) { return Value(rt::Array{Value(sr), Value(" "), Value(no)}); }
    // The summary: one row of the product, its documents as element 8.
    static Value summary() {
        // Elements count from 1; 2 to 7 stay unset, as these tests need just the code and the
        // document list.
        rt::Array row(8);
        row.at(1) = Value(rt::padr("AM01", 12));
        row.at(8) = Value(rt::Array{doc("P", 1), doc("K", 2), doc("t", 3)});
        return Value(rt::Array{Value(row)});
    }
    // A nil server and a false one differ: nil falls back to the fixture's grid, while false is
    // passed on and sends the result to the text lines. The closing false keeps the bad-row case
    // from raising its message.
    Value run(const char* reasons, const char* batch = "", Value server = {}, Value lines = {}, double row = 1) {
        return PDTRANSDTL({Value(true), Value(am01), Value(row), Value("PKMmTt"), Value(reasons), Value(batch),
                           summary(), lines, Value(products), Value(notes), Value(stock),
                           server.is_nil() ? Value(grid) : server, Value(false)});
    }
    // Each grid row as "type|series|number|batch|qty1|qty2|rate|amount".
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        // The walk leaves the grid past its last row, so a test that reads a field afterwards must
        // position it first.
        for (grid->go_top(); !grid->eof(); grid->skip(1)) {
            auto f = [&](const char* n) { return rt::access(*grid, rt::Symbol(n)); };
            out.push_back(rt::rtrim(rt::string_or_empty(f("TRANTYPE"))) + "|" + rt::string_or_empty(f("STSR")) + "|" +
                          rt::alltrim(rt::str(f("STSEQNO"))) + "|" + rt::alltrim(rt::string_or_empty(f("BHNO"))) + "|" +
                          rt::alltrim(rt::str(f("QTY1"))) + "|" + rt::alltrim(rt::str(f("QTY2"))) + "|" +
                          rt::alltrim(rt::str(f("NETRT"))) + "|" + rt::alltrim(rt::str(f("AMT"))));
        }
        return out;
    }
};

}  // namespace inquiryqx_test

using namespace inquiryqx_test;

TEST(QuantityText, PairsShowAsPacksAndLooseUnits) {
    // Arguments run packs, loose units, units per pack, loose digits, width, separator. Digits
    // follow the factor (10 gives one, 12 or 15 two, 150 three), and the default width is four
    // pack places, the separator and the digits. So 25 loose at 12 to the pack is 2 packs and 1
    // loose, "   2.01". The sign belongs to the whole: 0 packs and -3 loose read -0.3.
    const std::vector<QtyCase> cases = {
        {{Value(12), Value(5), Value(10)}, "  12.5"},
        {{Value(3), Value(15), Value(10)}, "   4.5"},
        {{Value(0), Value(7), Value(15)}, "   0.07"},
        {{Value(0), Value(25), Value(12)}, "   2.01"},
        {{Value(7), Value(3), Value(150)}, "   7.003"},
        {{Value(5), Value(0), Value(1)}, "   5 "},
        {{Value(-2), Value(3), Value(10)}, "  -2.3"},
        {{Value(0), Value(-3), Value(10)}, "  -0.3"},
        {{Value(-15), Value(0), Value(10), Value(), Value(), Value(",")}, " -15.0"},
        {{Value(12345), Value(2), Value(10)}, "12345 "},
        {{Value(12), Value(5), Value(10), Value(2), Value(8)}, "   12.05"},
        {{Value(10), Value(0), Value(10), Value(), Value(9)}, "     10.0"},
        {{Value(12), Value(5), Value(10), Value(2), Value(), Value("-")}, "  12- 5"},
        {{Value(2), Value(5), Value(10), Value(3), Value(11)}, "      2.005"},
        {{Value(1), Value(10), Value(10)}, "   2.0"},   // loose equal to the factor carries
        {{Value(12345), Value(0), Value(1)}, "1234 "},  // no loose digits: the pack field is cut
        // A given width too small: the loose digits go and the packs are cut to the room left.
        {{Value(123456), Value(1), Value(10), Value(), Value(4)}, "123 "},
    };
    for (const QtyCase& c : cases) {
        EXPECT_EQ(trade::DISPQTY(rt::Args(c.args.data(), c.args.size())), c.text) << c.text;
    }
}

TEST(SeriesCaptions, SeriesAndReasonCodes) {
    using trade::CGETSR;
    const Value yes(true), no(false);
    EXPECT_EQ(CGETSR(Value("P")), "Purc.Inv");
    EXPECT_EQ(CGETSR(Value("K")), "Pur.Chln.");
    EXPECT_EQ(CGETSR(Value("H")), "SaleChln");
    // The side decides the caption of the same reason code: b is "Self Breakage" for the supplier
    // and plain "Breakage" for the customer.
    EXPECT_EQ(CGETSR(Value("b"), yes, Value("t"), yes), "Self Breakage");
    EXPECT_EQ(CGETSR(Value("b"), yes, Value("o"), no), "Breakage");
    // Here the side is left out in both calls, so the note series alone turns R into a sale or a
    // purchase return.
    EXPECT_EQ(CGETSR(Value("R"), yes, Value("o")), "Sale Rtn");
    EXPECT_EQ(CGETSR(Value("R"), yes, Value("t")), "Pur.Rtn.");
    EXPECT_EQ(CGETSR(Value("M"), yes, Value("N")), "ReplIssue");
    EXPECT_EQ(CGETSR(Value("P"), yes, Value("t")), "Pricedif");
    EXPECT_EQ(CGETSR(Value("B")), "    ");  // a reason code outside a note line
    EXPECT_EQ(CGETSR(Value("Z"), yes), "    ");
}

TEST_F(ProductLines, GridRowsOfOneProductInDocumentAndLineOrder) {
    // Reason M fits neither line of note t 3, so just the invoice and challan lines come out. Item
    // 01 precedes 03 although it was added later, and the PC02 line between them is left out.
    EXPECT_TRUE(run("M").logical_value());
    EXPECT_EQ(rows(),
              (std::vector<std::string>{"Purchase|P|1|B 01|10|5|12.50|131.25", "Purchase|P|1|B2|3|5|10.50|31.50",
                                        "Purc.Chln|K|2|B 01|2|0|12.50|25.00"}));

    // With returns the return line follows, captioned by its reason, its
    // amount shown positive; the price difference never shows.
    grid->use(rt::Array());
    run("MR");
    const auto r = rows();
    // Stops the test here if a row is missing, since r[3] would otherwise read past the vector.
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[3], "Pur.Rtn.|t|3|B 01|1|0|12.50|12.50");
    grid->go_bottom();
    EXPECT_EQ(rt::access(*grid, "SCHBASEQTY"_sym).number_value(), 1.0);
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(rt::access(*grid, "STPDNAME"_sym))), "AMOXY 250 CAP");
}

TEST_F(ProductLines, BatchFilterIsTrimmedAndBadRowsAddNothing) {
    // The outer blanks go and the inner one stays, so the filter matches "B 01" and drops B2. The
    // price difference line has the same batch, but P is not among the reasons.
    run("MRBEeb", "  B 01  ");
    EXPECT_EQ(rows(),
              (std::vector<std::string>{"Purchase|P|1|B 01|10|5|12.50|131.25", "Purc.Chln|K|2|B 01|2|0|12.50|25.00",
                                        "Pur.Rtn.|t|3|B 01|1|0|12.50|12.50"}));
    // Emptied so that the check below sees what the refused call added and not the three rows
    // above.
    grid->use(rt::Array());
    EXPECT_FALSE(run("MR", "", {}, {}, 0).logical_value());
    EXPECT_TRUE(rows().empty());
}

TEST_F(ProductLines, TextLinesWithoutAServer) {
    rt::Array lines;
    run("MR", "", Value(false), Value(lines));
    ASSERT_EQ(lines.size(), 4u);
    // The column widths 8+1+7+7+1+9+6+10+12+8+8+2 add up to the 79 checked below. The caption is
    // the series caption "Purc.Inv", where the grid shows "Purchase".
    const std::string first = std::string("Purc.Inv") + " " + "     1 " + "May  6," + " " + "B 01     " + "  10.5" +
                              "     12.50" + "      131.25" + "    0.00" + "    0.00" + "  ";
    EXPECT_EQ(rt::string_or_empty(lines.get(1)), first);
    EXPECT_EQ(rt::string_or_empty(lines.get(4)).substr(0, 8), "Pur.Rtn.");
    for (size_t i = 1; i <= lines.size(); ++i) EXPECT_EQ(rt::string_or_empty(lines.get(i)).size(), 79u);
}

TEST_F(ProductLines, UpdateDataTakesTypeBeforeSeriesAndKeepsDueDate) {
    // Each call appends a row and leaves the grid on it, so the fields read below belong to i = 3.
    for (int i = 1; i <= 3; ++i)
        grid->UPDATEDATA({Value(true), Value("Purchase"), Value("P"), Value(" "), Value(i), date(2024, 5, i),
                          Value("X"), Value("B1"), Value(1), Value(0), Value(0), Value(0), Value(1), Value(1), Value(0),
                          Value(0)});
    EXPECT_EQ(grid->last_rec(), 3);
    EXPECT_EQ(grid->recno(), 3);
    EXPECT_EQ(rt::string_or_empty(rt::access(*grid, "TRANTYPE"_sym)), "Purchase");
    EXPECT_EQ(rt::string_or_empty(rt::access(*grid, "STSR"_sym)), "P");
    EXPECT_EQ(rt::access(*grid, "STSEQNO"_sym).number_value(), 3);
    // The calls pass no due date; the column must still hold a date, the empty one, and not nil.
    const Value due = rt::access(*grid, "DUEDATE"_sym);
    ASSERT_TRUE(due.is_date());
    EXPECT_EQ(due.date_value(), Value::empty_date().date_value());
}

TEST_F(ProductLines, DocumentLinesAreSoughtNotScanned) {
    // Only invoice P 1 listed: the walk seeks it by its key, reads its lines
    // in line order and stops on the first line of the next document (P 4),
    // short of the end of the table.
    rt::Array row(8);
    row.at(1) = Value(am01);
    row.at(8) = Value(rt::Array{doc("P", 1)});
    EXPECT_TRUE(PDTRANSDTL({Value(true), Value(am01), Value(1), Value("PKMmTt"), Value("M"), Value(""),
                            Value(rt::Array{Value(row)}), Value(), Value(products), Value(notes), Value(stock),
                            Value(grid), Value(false)})
                    .logical_value());
    // Items 01 and 03 of P 1; item 02 belongs to PC02.
    EXPECT_EQ(grid->last_rec(), 2);
    ASSERT_FALSE(stock->eof());
    EXPECT_EQ(text(*stock, "STSR"), "P");
    EXPECT_EQ(number(*stock, "STSEQNO"), 4);
}

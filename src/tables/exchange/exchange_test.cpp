/*
 * Checks the transfer tables through the same name-based access the program uses, looking at
 * stored fields, declared columns and upgraded files. The upgrade tests write a file with an older
 * layout, open its class once so the file is brought up to date, then open it again and compare
 * whole columns joined with "|". The declaration tests compare column lists, before and after
 * settings change or against the product master. Status texts collected in the fixture's ui serve
 * as evidence of which upgrade step ran.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tables/accountsfixture.h"
#include "tables/testkit.h"

using namespace tablestest;

namespace {

// The helper turns a declaration row into one string, so a single comparison covers name, type,
// width, decimals and caption together. Row positions count from 1, while the returned vector
// counts from 0. A rate column of width 9 with 2 decimals reads "RATE F 9 2 Rate".
class ExchangeTables : public AccountsFixture {
protected:
    // "NAME type length decimals caption" of every declared column.
    static std::vector<std::string> declared_columns(const char* cls) {
        auto s = open(cls, Value(false));
        std::vector<std::string> out;
        for (const Value& r : s->FIELDDESCSTRUCTWITHREMARK()) {
            rt::Array row = r.array_value();
            out.push_back(rt::string_or_empty(row.get(1)) + " " + rt::string_or_empty(row.get(2)) + " " +
                          std::to_string(row.get(3).as_int()) + " " + std::to_string(row.get(4).as_int()) + " " +
                          rt::string_or_empty(row.get(5)));
        }
        return out;
    }
};

}  // namespace

TEST_F(ExchangeTables, TransferredHeadersAnswerToTheInvoiceHeaderNames) {
    auto s = open("EXPIHDR");
    ASSERT_TRUE(s->used());
    EXPECT_FALSE(dir.exists("EXPIHDR.CDX"));  // no index
    // The row is stored under its own column names and then read through the invoice header's
    // names, which shows that both names reach one field. SUP01 comes back with two trailing
    // blanks because character fields return their full width, here 7.
    add(*s, {{"SUPCD", Value("SUP01")}, {"PHSSR", Value("B")}, {"PHSEQNO", Value(77)}});
    EXPECT_EQ(rt::string_or_empty(rt::access(*s, "PARTYCD"_sym)), "SUP01  ");
    EXPECT_EQ(rt::string_or_empty(rt::access(*s, "INVSSR"_sym)), "B");
    EXPECT_EQ(rt::access(*s, "INVSEQNO"_sym).as_int(), 77);
    // The lock is taken before the assignments and held until COMMITANDUNLOCK at the end.
    ASSERT_TRUE(s->RECLOCK(Value()));
    rt::assign(*s, "PARTYCD"_sym, Value("SUP02"));
    rt::assign(*s, "INVSSR"_sym, Value("C"));
    // Text is assigned to a numeric field on purpose: "12" must arrive as the number 12.
    rt::assign(*s, "INVSEQNO"_sym, Value("12"));
    EXPECT_EQ(text(*s, "SUPCD"), "SUP02  ");
    EXPECT_EQ(text(*s, "PHSSR"), "C");
    EXPECT_EQ(number(*s, "PHSEQNO"), 12);
    rt::assign(*s, "INVSEQNO"_sym, Value(""));
    EXPECT_EQ(number(*s, "PHSEQNO"), 0);
    s->COMMITANDUNLOCK();
}

TEST_F(ExchangeTables, UpgradeCarriesNumbersKeptAsTextIntoTheNumericField) {
    struct Table {
        const char* cls;
        const char* series;
        const char* number;
        const char* numbers_file;
    } tables[] = {{"EXPIHDR", "PHSSR", "PHSEQNO", "SEQEPI.DBF"}, {"EXSTOCK", "STSEQSR", "STSEQNO", "SEQXST.DBF"}};
    for (const Table& t : tables) {
        SCOPED_TRACE(t.cls);
        // Both tables report through the same list, so without clearing it the second pass would
        // count the first table's four messages as well.
        ui.status.clear();
        // The old file differs in the type of its number column, character with width 6, and holds
        // right-aligned text. The upgrade must turn "     7" into 7 and "   120" into 120, give
        // the first row series A and leave the second row's B alone.
        old_file(std::string(t.cls) + ".DBF", layout(t.cls, {{t.number, 'C', 6, 0}}),
                 {{{t.number, Value("     7")}, {t.series, Value("")}},
                  {{t.number, Value("   120")}, {t.series, Value("B")}}});
        ASSERT_TRUE(open(t.cls)->used());
        auto s = open(t.cls, Value(true));
        EXPECT_EQ(column(*s, t.number), "7|120");
        EXPECT_EQ(column(*s, t.series), "A|B");
        EXPECT_FALSE(dir.exists(t.numbers_file));
        // One status text per row read and per row written.
        EXPECT_EQ(
            std::count_if(ui.status.begin(), ui.status.end(),
                          [](const std::string& m) { return m.find("Invoice No Please Wait") != std::string::npos; }),
            4);
    }
}

TEST_F(ExchangeTables, UpgradeOfNumericNumbersOnlyFillsEmptySeries) {
    // The number column is already numeric here and the old layout differs at DISCAMT instead.
    // That still causes an upgrade, but no conversion of numbers, so the loop below expects no
    // "Invoice No" status text.
    old_file("EXPIHDR.DBF", layout("EXPIHDR", {}, {"DISCAMT"}),
             {{{"PHSEQNO", Value(5)}, {"PHSSR", Value("")}}, {{"PHSEQNO", Value(6)}, {"PHSSR", Value("Z")}}});
    ASSERT_TRUE(open("EXPIHDR")->used());
    auto s = open("EXPIHDR", Value(true));
    EXPECT_EQ(column(*s, "PHSEQNO"), "5|6");
    EXPECT_EQ(column(*s, "PHSSR"), "A|Z");
    for (const std::string& m : ui.status) EXPECT_EQ(m.find("Invoice No"), std::string::npos) << m;
}

TEST_F(ExchangeTables, ProductUpgradeGivesProductsWithoutUnitTheStrip) {
    old_file("EXPDMST.DBF", layout("EXPDMST", {}, {"LTRT"}),
             {{{"PDCODE", Value("P1")}}, {{"PDCODE", Value("P2")}, {"UNITCD", Value("BOX")}}});
    ASSERT_TRUE(open("EXPDMST")->used());
    auto s = open("EXPDMST", Value(true));
    // Only P1, stored without a unit, receives STRIP and the T flag. P2 keeps BOX, padded to the
    // column's width of 5, with F.
    EXPECT_EQ(column(*s, "UNITCD"), "STRIP|BOX  ");
    EXPECT_EQ(column(*s, "UNITPUR"), "T|F");
}

TEST_F(ExchangeTables, RetailStockLinesFollowTheSettings) {
    std::vector<std::string> plain = declared_columns("STOCKLP");
    ASSERT_EQ(plain.size(), 26u);
    EXPECT_EQ(plain[24], "NDISCBASIS F 7 2 Discount Basis Value");
    EXPECT_EQ(plain[25], "LOTNO F 15 0 BarCode");
    EXPECT_EQ(plain[16], "RATE F 9 2 Rate");  // the rate width is below 9

    // These settings add six columns, 26 to 32, and widen others. The width 10 and the caption
    // "Doctor" reappear in the PART column, and the 12 replaces the 9 in RATE and also reaches MRP
    // in CNDTLLP.
    rt::assign(GOSYSCONST, "EDITDISCTYPE"_sym, Value(true));
    rt::assign(GOSYSCONST, "EXTRAFWIDTH"_sym, Value(10));
    rt::assign(GOSYSCONST, "EXTRAFPROMPT"_sym, Value("Doctor"));
    rt::assign(GOGLOBALCONST, "STRATEWIDTH"_sym, Value(12));
    std::vector<std::string> full = declared_columns("STOCKLP");
    ASSERT_EQ(full.size(), 32u);
    EXPECT_EQ(full[25], "DISCTYPE C 1 0 Discount Type");
    EXPECT_EQ(full[29], "LOTDISC F 8 2 LotDisc");
    EXPECT_EQ(full[30], "PART C 10 0 Doctor");
    EXPECT_EQ(full[16], "RATE F 12 2 Rate");
    EXPECT_EQ(declared_columns("CNDTLLP")[13], "MRP F 12 2 MRP");

    // Created under these settings and found unchanged.
    auto s = open("STOCKLP");
    ASSERT_TRUE(s->used());
    EXPECT_FALSE(s->ISSTRUCTURECHANGED(Value(s->GETDBSTRUCT())));
}

TEST_F(ExchangeTables, TheTransferredProductsHaveTheProductMastersFirstColumns) {
    std::vector<dbf::FieldDef> product = layout("PRODUCT"), transferred = layout("EXPDMST");
    ASSERT_EQ(transferred.size(), 42u);
    // The loop runs over the transferred columns, so the master may have more, but it must have at
    // least these 42 in the same order.
    for (size_t k = 0; k < transferred.size(); ++k) {
        SCOPED_TRACE(transferred[k].name);
        EXPECT_EQ(transferred[k].name, product[k].name);
        // Two columns are exempt from equal sizes: both free quantities are 10 wide with 2
        // decimals in the transfer layout.
        const bool free_qty = transferred[k].name == "PDOPFRQTY" || transferred[k].name == "PDCURFRQTY";
        EXPECT_EQ(transferred[k].len, free_qty ? 10 : product[k].len);
        EXPECT_EQ(transferred[k].dec, free_qty ? 2 : product[k].dec);
    }
    EXPECT_EQ(product[5].len, 12);  // the master's free quantity: 12 with 4 decimals
    EXPECT_EQ(transferred.back().name, "LTRT");
}

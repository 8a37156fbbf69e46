// The last purchases of a product from a supplier over a company's stock
// lines, invoice and challan headers, suppliers and batches, and over the
// previous year's folder when this year has too few.
#include "exchange/online/lastpurchase.h"

#include <gtest/gtest.h>

#include "tables/testkit.h"

namespace {

using namespace tablestest;
using namespace exchange_online;

// Sets up a small company whose stock lines differ from the wanted ones in one respect each: the
// series, the supplier or the product. A wrong stop or filter in the walk therefore shows up as a
// wrong entry in the text made by shown().
class LastPurchases : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    testkit::TempDir last_year;
    void SetUp() override {
        TablesFixture::SetUp();
        fill("S01", "KAPOOR DRUGS");
        auto st = open("C_STOCK", Value(2));
        // Oldest first; the walk goes backwards from the newest.
        line(*st, "S01", "PCM", "P", "A", 11, date(2026, 4, 2), 10, "B1");
        line(*st, "S01", "PCM", "K", "A", 3, date(2026, 5, 1), 20, "B2");
        line(*st, "S01", "PCM", "S", "A", 9, date(2026, 6, 1), 99, "B2");  // a sale: passed over
        // Sub-series B number 4 exists only among the challan headers, so the party name proves
        // that a Q line is looked up there.
        line(*st, "S01", "PCM", "Q", "B", 4, date(2026, 6, 1), 30, "B3");
        // Shares its day with the Q line above and is still expected before it.
        line(*st, "S01", "PCM", "P", "A", 12, date(2026, 6, 1), 40, "B1");  // entered later, same day
        line(*st, "S02", "PCM", "P", "A", 13, date(2026, 7, 1), 50, "B1");  // another supplier
        // The code begins with "PCM", so a search by unpadded code would run into this line.
        line(*st, "S01", "PCM10", "P", "A", 14, date(2026, 7, 1), 60, "B1");  // another product
        st->CLOSE();
    }
    static void line(DBFSERVER& t, const char* party, const char* pd, const char* sr, const char* ssr, int no,
                     const Value& dt, double qty, const char* batch) {
        // Only the line with quantity 20 gets free goods, which makes challan K-A000003 the single
        // answer when scheme lines alone are asked for.
        add(t, {{"STSTOCKIST", Value(party)}, {"PDCD", Value(pd)}, {"STSR", Value(sr)}, {"STSEQSR", Value(ssr)},
                {"STSEQNO", Value(no)}, {"STDATE", dt}, {"TOTQTY1", Value(qty)}, {"BHNO", Value(batch)},
                {"SCHFREEQTY", Value(qty == 20 ? 2.0 : 0.0)}, {"RATE", Value(qty / 10)}});
    }
    // Masters and headers of the folder in use.
    void fill(const char* party, const char* name) {
        // Writes into whatever folder is the default at the time, so a test that wants another
        // year's masters has to switch the folder first.
        auto sup = open("SUPPLIER", Value(2));
        add(*sup, {{"SUCODE", Value(party)}, {"SUNAME", Value(name)}});
        sup->CLOSE();
        auto pi = open("C_PIHDR", Value(2));
        for (int no : {11, 12, 13, 14}) add(*pi, {{"PHSSR", Value("A")}, {"PHSEQNO", Value(no)}, {"SUPCD", Value(party)}});
        pi->CLOSE();
        auto pk = open("C_PKHDR", Value(2));
        add(*pk, {{"LHSSR", Value("A")}, {"LHSEQNO", Value(3)}, {"SUPCD", Value(party)}});
        add(*pk, {{"LHSSR", Value("B")}, {"LHSEQNO", Value(4)}, {"SUPCD", Value(party)}});
        pk->CLOSE();
        auto bh = open("BATCH", Value(2));
        // The only batch on file is B1 of PCM. Lines with B2 or B3, and all those of PCM10, must
        // therefore come out with an MRP of 0.
        add(*bh, {{"BHPDCODE", Value("PCM")}, {"BHNO", Value("B1")}, {"BHMRP", Value(25.5)}});
        bh->CLOSE();
    }
    // Cuts the MRP to five characters: 25.5 prints as "25.500000" and is shown as "25.50", while 0
    // is shown as "0.000".
    static std::string shown(const std::vector<LastPurchase>& v) {
        std::string s;
        for (const LastPurchase& e : v)
            s += rt::alltrim(e.document) + " " + std::to_string(static_cast<int>(e.quantity)) + " " +
                 rt::alltrim(e.party_name) + " " + std::to_string(e.batch_mrp).substr(0, 5) + ";";
        return s;
    }
};

TEST_F(LastPurchases, NewestFirstUpToTheLimitOfTheSetting) {
    set_sys("PILAST3HIST"_sym, Value(false));
    // The codes are given padded here and bare in the calls below; both forms must find the same
    // lines.
    EXPECT_EQ(shown(GETLASTPIDTLPARTY("S01    ", "PCM         ", false, "")),
              "P-A000012 40 KAPOOR DRUGS 25.50;Q-B000004 30 KAPOOR DRUGS 0.000;");
    set_sys("PILAST3HIST"_sym, Value(true));
    const auto three = GETLASTPIDTLPARTY("S01", "PCM", false, "");
    EXPECT_EQ(shown(three), "P-A000012 40 KAPOOR DRUGS 25.50;Q-B000004 30 KAPOOR DRUGS 0.000;"
                            "K-A000003 20 KAPOOR DRUGS 0.000;");
    EXPECT_EQ(three[0].values().size(), 13u);
    EXPECT_EQ(three[0].date.date_value(), rt::ymd_to_day(2026, 6, 1));
    // Scheme lines only: the challan's free goods.
    EXPECT_EQ(shown(GETLASTPIDTLPARTY("S01", "PCM", true, "")), "K-A000003 20 KAPOOR DRUGS 0.000;");
    // An unknown supplier and blank codes give an empty list, not the lines of a neighbouring key.
    EXPECT_TRUE(GETLASTPIDTLPARTY("S09", "PCM", false, "").empty());
    EXPECT_TRUE(GETLASTPIDTLPARTY("", "", false, "").empty());
}

TEST_F(LastPurchases, TheRestFromThePreviousYearsFolder) {
    set_sys("PILAST3HIST"_sym, Value(true));
    const std::string here = rt::settings().default_dir;
    // Last year's tables are filled by making its folder the default for a while; it is set back
    // before the look-up, which has to do its own switching.
    rt::settings().default_dir = last_year.win();
    fill("S01", "KAPOOR DRUGS (OLD)");
    auto st = open("C_STOCK", Value(2));
    // The oldest of three lines: this year supplies one entry of the three allowed, so only those
    // of 90 and 80 are taken and this one is left out.
    line(*st, "S01", "PCM10", "P", "A", 11, date(2025, 4, 2), 70, "B1");
    line(*st, "S01", "PCM10", "P", "A", 13, date(2025, 5, 2), 80, "B1");
    line(*st, "S01", "PCM10", "P", "A", 14, date(2025, 6, 2), 90, "B1");
    st->CLOSE();
    rt::settings().default_dir = here;
    // P-A000014 appears twice because both years have that number. The "(OLD)" name shows that
    // headers and suppliers were read from last year's folder too, not just the stock lines.
    EXPECT_EQ(shown(GETLASTPIDTLPARTY("S01", "PCM10", false, last_year.win())),
              "P-A000014 60 KAPOOR DRUGS 0.000;P-A000014 90 KAPOOR DRUGS (OLD) 0.000;"
              "P-A000013 80 KAPOOR DRUGS (OLD) 0.000;");
    // The look-up must leave the default folder as it found it, or later table opens would go to
    // last year's data.
    EXPECT_EQ(rt::settings().default_dir, here);
    // A folder without a stock table is passed over.
    EXPECT_EQ(shown(GETLASTPIDTLPARTY("S01", "PCM10", false, dir.win() + "nowhere\\")),
              "P-A000014 60 KAPOOR DRUGS 0.000;");
}

}  // namespace

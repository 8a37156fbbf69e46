#include "tables/second-edition-sales/proforma.h"

#include "tables/second-edition-sales/nac.h"
#include "tables/testkit.h"

using namespace tablestest;

namespace {

class ProformaAndNac : public CheckedTablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    static std::vector<std::string> names(DBFSERVER& t) {
        std::vector<std::string> out;
        for (const Value& r : t.FIELDDESCSTRUCT()) out.push_back(rt::string_or_empty(r.array_value().get(1)));
        return out;
    }
};

}  // namespace

TEST_F(ProformaAndNac, ProformaLinesUpgradeWithoutTouchingTheStockLedger) {
    old_file("PERDTL.DBF", {C("STSR", 1), C("STSEQNO", 6), N("QTY1", 7)},
             {{{"STSR", Value("S")}, {"STSEQNO", Value("12")}, {"QTY1", Value(4)}}});
    auto p = open("PERDTL");
    ASSERT_TRUE(p->used());
    EXPECT_EQ(texts(*p, "STSR"), std::vector<std::string>{"S"});
    EXPECT_FALSE(dir.exists("C_STOCK.DBF"));
    EXPECT_FALSE(dir.exists("SEQSTK.DBF"));
    // Its own field specs: a conversion factor with decimals.
    add(*p, {{"CONVFACTOR", Value(2.5)}});
    EXPECT_DOUBLE_EQ(p->get("CONVFACTOR"_sym).number_value(), 2.5);
    EXPECT_EQ(rt::access(Value(p), "INTQTY1"_sym).as_int(), 0);
    p->CLOSE();
    EXPECT_EQ(rt::string_or_empty(open("PERDETAILBROWSER_STOCK", Value(true))->CNAME), "PERDTL.DBF");
}

TEST_F(ProformaAndNac, ProformaHeaderUpgradeStampsModifyDateAndTime) {
    old_file("C_PERHDR.DBF", {C("SHSSR", 1), C("SHINVNO", 6), D("SHDATE"), D("SHMODIFYDT")},
             {{{"SHINVNO", Value("15")}, {"SHDATE", date(2014, 5, 1)}}});
    auto h = open("C_PERHDR");
    ASSERT_TRUE(h->used());
    EXPECT_EQ(numbers(*h, "SHINVNO"), std::vector<double>{15});
    EXPECT_EQ(column(*h, "SHMODIFYDT")[0].date_value(), 0);  // it was there: not filled
    EXPECT_EQ(texts(*h, "SHMODIFYTM")[0].size(), 8u);
    EXPECT_EQ(column(*h, "PRINTED").size(), 1u);
    EXPECT_FALSE(rt::is_true(column(*h, "PRINTED")[0]));  // the retail invoice's fills do not run
    EXPECT_EQ(h->FIELDDESCSTRUCT().size(), 28u);
}

TEST_F(ProformaAndNac, NacLineFieldsFollowTheDiscountSwitches) {
    auto d = open("C_NCDTL", Value(false));
    set_sys("EDITDISCTYPE"_sym, Value(false));
    set_sys("EDITSCHDISC"_sym, Value(true));
    set_sys("EDITLOTDISC"_sym, Value(false));
    std::vector<std::string> n = names(*d);
    ASSERT_EQ(n.size(), 31u);
    EXPECT_EQ(std::vector<std::string>(n.begin() + 26, n.end()),
              (std::vector<std::string>{"NETDISCRT", "SDISCRT", "SDISCTYPE", "LOTNO", "UseLess"}));
    set_sys("EDITDISCTYPE"_sym, Value(true));
    set_sys("EDITLOTDISC"_sym, Value(true));
    EXPECT_EQ(names(*d).size(), 33u);
}

TEST_F(ProformaAndNac, NacLineUpgradePacksAnOldFileWithProductNames) {
    old_file("C_NCDTL.DBF", {C("STSR", 1), C("STSEQNO", 6), C("PDCD", 12), C("PDNAME", 40)},
             {{{"STSEQNO", Value("1")}, {"PDNAME", Value("Gone")}, {kDeleted, Value(true)}},
              {{"STSEQNO", Value("2")}, {"PDCD", Value("P1")}, {"PDNAME", Value("Kept")}}});
    auto d = open("C_NCDTL");
    ASSERT_TRUE(d->used());
    EXPECT_EQ(numbers(*d, "STSEQNO"), std::vector<double>{2});
    EXPECT_EQ(texts(*d, "PDCD"), std::vector<std::string>{"P1"});
    d->CLOSE();
    EXPECT_EQ(dbf::Table::open(dir.file("C_NCDTL.IMP"), false, true)->count(), 1u);  // packed before the move
}

#include "tables/second-edition-sales/receipt.h"

#include "tables/testkit.h"

using namespace tablestest;

namespace {

class Receipts : public CheckedTablesFixture {
protected:
    const char* edition() const override { return "QX"; }
};

}  // namespace

TEST_F(Receipts, BillLinesLabelTheDocumentTheySettle) {
    auto d = open("C_RCDTL");
    ASSERT_TRUE(d->used());
    struct Case {
        const char* sr;
        const char* label;
    };
    const Case cases[] = {
        {"S", "InvNo. B-000042"}, {"R", "RtnNo. B-000042"}, {"I", "WS.InvNo. B-000042"}, {"o", "WS.RetNo. B-000042"},
        {"A", "Rcpt.No.000042"},  {"O", "Op.Bal B-000042"}, {"X", "Op.Bal B-000042"},
    };
    for (const Case& c : cases) {
        add(*d, {{"SR", Value(c.sr)}, {"SRSSR", Value("B")}, {"SRNO", Value(42)}});
        EXPECT_EQ(rt::string_or_empty(rt::access(Value(d), "RCDREFNO"_sym)), c.label) << c.sr;
        EXPECT_EQ(rt::string_or_empty(rt::access(Value(d), "SRINVNO"_sym)), "B000042");
    }
}

TEST_F(Receipts, UpgradeSplitsTheDifferenceIntoRebateOrInterest) {
    old_file("C_RCHDR.DBF",
             {N("RCNO", 6), D("RCDATE"), F("TOTAMT", 10, 2), F("CASHRECD", 10, 2), F("ADVAMT", 9, 2), F("REBATE", 9, 2),
              F("INTEREST", 9, 2)},
             {{{"RCNO", Value(1)}, {"RCDATE", date(2014, 5, 1)}, {"TOTAMT", Value(1000)}, {"CASHRECD", Value(950)}},
              {{"RCNO", Value(2)}, {"TOTAMT", Value(1000)}, {"CASHRECD", Value(1020)}},
              {{"RCNO", Value(3)},
               {"TOTAMT", Value(1000)},
               {"CASHRECD", Value(500)},
               {"ADVAMT", Value(50)},
               {"REBATE", Value(7)}}});
    auto h = open("C_RCHDR");
    ASSERT_TRUE(h->used());
    EXPECT_EQ(numbers(*h, "REBATE"), (std::vector<double>{50, 0, 7}));
    EXPECT_EQ(numbers(*h, "INTEREST"), (std::vector<double>{0, 20, 0}));
    EXPECT_EQ(texts(*h, "URCD"), (std::vector<std::string>{"ADMIN", "ADMIN", "ADMIN"}));
    std::vector<std::string> times = texts(*h, "RCTIME");
    EXPECT_EQ(texts(*h, "RCMODIFYTM")[2], times[2] + ":00");
    EXPECT_EQ(column(*h, "RCMODIFYDT")[0].date_value(), date(2014, 5, 1).date_value());
}

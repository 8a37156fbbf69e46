/*
 * Checks the customer and supplier masters through the accessors they share, first on a table's
 * own file, then on the shared file picked by extra arguments to open, and last on files of an
 * older structure that are filled when opened. The tests open a table by class name, add rows, and
 * read them back by dynamic access or by field symbol. Text comes back padded to its column's
 * width, so most checks trim it first.
 */
#include "tables/qx-masters/party.h"

#include "tables/testkit.h"

using namespace tablestest;

namespace {

class SecondEditionParties : public CheckedTablesFixture {
protected:
    const char* edition() const override { return "QX"; }
};

}  // namespace

TEST_F(SecondEditionParties, PostingAccountFallsBackOnThePartysCode) {
    auto c = open("C_CUMST");
    ASSERT_TRUE(c->used());
    // The row sets no CUACISNO, so the POSTAC check below can only get C01 from the party's own
    // code.
    add(*c, {{"CUCD", Value("C01")}, {"CUNAME", Value("Ravi")}, {"CUSTATUS", Value("A")}, {"CUDAY", Value(2)}});
    Value v(c);
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(rt::access(v, "POSTAC"_sym))), "C01");
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(rt::access(v, "PARTYCD"_sym))), "C01");
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(rt::access(v, "PARTYNAME"_sym))), "Ravi");
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(rt::access(v, "AISTATUS"_sym))), "A");
    EXPECT_EQ(rt::access(v, "WEEKDAY"_sym).as_int(), 2);

    ASSERT_TRUE(c->RECLOCK(Value()));
    rt::assign(v, "POSTAC"_sym, Value("C01"));  // written even when it is the party's own code
    rt::assign(v, "PARTYNAME"_sym, Value("Ravi Kumar"));
    c->COMMITANDUNLOCK();
    // Read from the field itself: POSTAC would answer C01 for an empty field too, so it could not
    // show that the assignment was written.
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(c->get("CUACISNO"_sym))), "C01");
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(c->get("CUNAME"_sym))), "Ravi Kumar");
    ASSERT_TRUE(c->RECLOCK(Value()));
    // A code other than the party's own shows that a stored account wins over the fallback.
    rt::assign(v, "POSTAC"_sym, Value("AC9"));
    c->COMMITANDUNLOCK();
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(rt::access(v, "POSTAC"_sym))), "AC9");
}

TEST_F(SecondEditionParties, SupplierOpenedOnTheSharedFileAnswersTheSameAccessors) {
    // With these arguments the class C_SUPMST works on SUPPLIER.DBF and its index.
    auto s = open("C_SUPMST", Value(2), Value("Supplier"));
    ASSERT_TRUE(s->used());
    EXPECT_TRUE(dir.exists("SUPPLIER.DBF"));
    EXPECT_TRUE(dir.exists("SUPPLIER.CDX"));
    add(*s,
        {{"SUPCD", Value("S1")}, {"SUNAME", Value("Medico")}, {"SUPSTATUS", Value("D")}, {"STATION", Value("Pune")}});
    Value v(s);
    // Two characters of code and five blanks: the column is seven wide.
    EXPECT_EQ(rt::string_or_empty(rt::access(v, "PARTYCD"_sym)), "S1     ");  // as stored
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(rt::access(v, "AISTATUS"_sym))), "D");
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(rt::access(v, "POSTAC"_sym))), "S1");
    // Shared symbols reach each table's own stored field.
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(s->get("SUSTATION"_sym))), "Pune");
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(s->get("STATION"_sym))), "Pune");
    // seek searches the order set here, so a name has to be raised to upper case before the
    // search.
    EXPECT_TRUE(s->SETORDER(Value("SU_NM"), Value()));
    EXPECT_FALSE(s->seek(Value("Medico"), false));  // name keys are upper case
    EXPECT_TRUE(s->seek(Value("MEDICO"), false));
}

// The accessors read and write the declared symbols: on the shared file,
// whose columns carry the stored names, they reach the same columns.
TEST_F(SecondEditionParties, CustomerOpenedOnTheSharedFileAnswersTheAccessors) {
    auto c = open("C_CUMST", Value(2), Value("Customer"));
    ASSERT_TRUE(c->used());
    EXPECT_TRUE(dir.exists("CUSTOMER.DBF"));
    add(*c, {{"CUCD", Value("C7")}, {"CUNAME", Value("Asha")}});
    Value v(c);
    EXPECT_EQ(rt::string_or_empty(rt::access(v, "PARTYCD"_sym)), "C7     ");
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(rt::access(v, "POSTAC"_sym))), "C7");  // no posting account
    ASSERT_TRUE(c->RECLOCK(Value()));
    rt::assign(v, "POSTAC"_sym, Value("AC1"));
    // The new party code lands in the stored column CUCODE, which is read directly below.
    rt::assign(v, "PARTYCD"_sym, Value("C8"));
    c->COMMITANDUNLOCK();
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(c->get("CUACISNO"_sym))), "AC1");
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(c->get("CUCODE"_sym))), "C8");
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(rt::access(v, "POSTAC"_sym))), "AC1");
}

TEST_F(SecondEditionParties, UpgradeFillsPostingAccountsStatusesAndDays) {
    // The old structure has no CUDAY, and its first row has neither account nor status. C1 must
    // therefore take its own code as account, while AC2 stays as it was.
    old_file(
        "C_CUMST.DBF", {C("CUCODE", 7), C("CUNAME", 40), C("CUSTATUS", 1), C("CUACISNO", 7)},
        {{{"CUCODE", Value("C1")}}, {{"CUCODE", Value("C2")}, {"CUACISNO", Value("AC2")}, {"CUSTATUS", Value("A")}}});
    auto c = open("C_CUMST");
    ASSERT_TRUE(c->used());
    EXPECT_EQ(texts(*c, "ACISNO"), (std::vector<std::string>{"C1", "AC2"}));
    EXPECT_EQ(texts(*c, "CUSTATUS"), (std::vector<std::string>{"", "A"}));  // customers keep an empty status
    EXPECT_EQ(numbers(*c, "CUDAY"), (std::vector<double>{0, 0}));

    // Here the day column exists already, so 3 must survive. Unlike a customer, a supplier with an
    // empty status gets A, and both rows take their own codes as accounts.
    old_file("C_SUPMST.DBF", {C("SUCODE", 7), C("SUSTATUS", 1), C("SUACISNO", 7), N("SUPDAY", 1)},
             {{{"SUCODE", Value("S1")}}, {{"SUCODE", Value("S2")}, {"SUSTATUS", Value("D")}, {"SUPDAY", Value(3)}}});
    auto s = open("C_SUPMST");
    ASSERT_TRUE(s->used());
    EXPECT_EQ(texts(*s, "SUSTATUS"), (std::vector<std::string>{"A", "D"}));
    EXPECT_EQ(texts(*s, "SUACISNO"), (std::vector<std::string>{"S1", "S2"}));
    EXPECT_EQ(numbers(*s, "SUPDAY"), (std::vector<double>{0, 3}));
}

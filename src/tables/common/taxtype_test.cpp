/*
 * Checks the TAXTYPE table through a fixture that builds it in a test directory. Each test first
 * calls check, which creates the table or, when old_table has written an earlier layout, brings
 * that layout up to date; rows are then read back or the table is opened and driven. The tests
 * cover the computed rate and text members, two upgrades, the tax and surcharge sums, the choice
 * of posting account, the pick list and the appending of rows. Several steps depend on the row
 * that an earlier call left current, so their order matters.
 */
#include "tables/common/taxtype.h"

#include <gtest/gtest.h>

#include "tables/testkit.h"

using namespace tablestest;
using rt::Value;

class TaxTypeTable : public TablesFixture {};

// One stored rate, TXRSTRATE, serves both kinds of tax. TXCSTFLAG decides whether it shows as
// CSTRATE or as RSTRATE, and the other one reads 0.
TEST_F(TaxTypeTable, RatesAsCentralOrLocalAndTheChargeText) {
    check("TAXTYPE");
    auto t = open("TAXTYPE");
    ASSERT_TRUE(t->APPEND(Value()));
    t->put("TXRSTRATE"_sym, Value(12.5));
    t->put("TXABTFLAG"_sym, Value("A"));
    t->put("TXABTRATE"_sym, Value(12.5));
    t->put("TXINCL"_sym, Value(1.5));  // stored as TXINCLINRT
    EXPECT_DOUBLE_EQ(access(*t, "CSTRATE").number_value(), 0);
    EXPECT_DOUBLE_EQ(access(*t, "RSTRATE").number_value(), 12.5);
    EXPECT_FALSE(rt::is_true(access(*t, "ISCST")));
    EXPECT_TRUE(rt::is_true(access(*t, "ISLST")));
    // With no text of its own the row gets its letter and the rate, the rate filling five places
    // with two decimals: A and 12.5 give "A12.50", while B and 4 give "B 4.00" with a blank
    // between them.
    EXPECT_EQ(text(access(*t, "TAXDESC")), "A12.50");
    // Only the flag moves the 12.5 from the local to the central side; TXRSTRATE itself is not
    // written again.
    t->put("TXCSTFLAG"_sym, Value(true));
    t->put("TXABTFLAG"_sym, Value("B"));
    t->put("TXABTRATE"_sym, Value(4));
    EXPECT_DOUBLE_EQ(access(*t, "CSTRATE").number_value(), 12.5);
    EXPECT_DOUBLE_EQ(access(*t, "RSTRATE").number_value(), 0);
    EXPECT_TRUE(rt::is_true(access(*t, "ISCST")));
    EXPECT_EQ(text(access(*t, "TAXDESC")), "B 4.00");
    // A stored TXABTDESC takes the place of the text made from letter and rate.
    t->put("TXABTDESC"_sym, Value("Charge"));
    EXPECT_EQ(shown(access(*t, "TAXDESC")), "Charge");
    t->COMMITANDUNLOCK();
    // The short name still reads the field after the commit, and FIELDPOS finds the same field
    // under its stored name. The value comes back with five decimals.
    EXPECT_EQ(shown(t->get("TXINCL"_sym)), "1.50000");
    EXPECT_TRUE(rt::send(*t, "FIELDPOS"_sym, {Value("TXINCLINRT")}).as_int() > 0);
}

TEST_F(TaxTypeTable, UpgradeFromTheLayoutWithASeparateCentralRate) {
    // Set before check, because the upgrade copies this text into TXITEMDESC of the rows it
    // converts.
    global->COMMODITY = Value("DRUGS");
    // This layout has TXCSTRATE as a rate of its own and no TXCSTFLAG column, so the upgrade must
    // work out the flag from the rates. The four rows are a local type with both rates, a central
    // type, a nil type and a local type with the MRP flag.
    old_table(
        "TAXTYPE.DBF",
        {"TXSEQNO C 7 0", "TXDESC C 10 0", "TXABTRATE N 9 5", "TXABTFLAG C 1 0", "TXABTDESC C 15 0", "TXABTAC C 7 0",
         "TXRSTRATE N 8 4", "TXTAXAC C 7 0", "TXFLAG C 1 0", "TXCSTRATE N 8 4", "TXMRPFLAG L 1 0"},
        {{{"TXSEQNO", Value("L1")},
          {"TXCSTRATE", Value(4)},
          {"TXRSTRATE", Value(12.5)},
          {"TXTAXAC", Value("TAXAC")},
          {"TXABTRATE", Value(1)},
          {"TXFLAG", Value("S")}},
         {{"TXSEQNO", Value("C1")}, {"TXCSTRATE", Value(4)}, {"TXTAXAC", Value("TAXAC")}},
         {{"TXSEQNO", Value("C2")}, {"TXDESC", Value("cst nil")}},
         {{"TXSEQNO", Value("L2")},
          {"TXDESC", Value("VAT nil")},
          {"TXMRPFLAG", Value(true)},
          {"TXRSTRATE", Value(5)},
          {"TXABTRATE", Value(12.5)}}});
    check("TAXTYPE");
    // L1 keeps its local 12.5. C1 has no local rate, so its central 4 moves into TXRSTRATE.
    EXPECT_EQ(column("TAXTYPE", "TXRSTRATE"), (Texts{"12.5000", "4.0000", "0.0000", "5.0000"}));
    // L1 has both rates, so its central 4 is added to the charge rate: 1 + 4 = 5. C1 adds nothing
    // here, since its 4 became the main rate.
    EXPECT_EQ(column("TAXTYPE", "TXABTRATE"), (Texts{"5.00000", "0.00000", "0.00000", "12.50000"}));
    EXPECT_EQ(column("TAXTYPE", "TXABTFLAG"), (Texts{"A", "", "", ""}));
    // A row without a local rate counts as central, which takes in C2 with no rates at all.
    EXPECT_EQ(column("TAXTYPE", "TXCSTFLAG"), (Texts{"F", "T", "T", "F"}));
    EXPECT_EQ(column("TAXTYPE", "TXABTAC"), (Texts{"TAXAC", "TAXAC", "", ""}));
    // The central rate is cleared once it has been moved, so it cannot be counted twice.
    EXPECT_EQ(column("TAXTYPE", "TXCSTRATE"), (Texts{"0.0000", "0.0000", "0.0000", "0.0000"}));
    // The charge text is made from the rate before the central rate joins it.
    EXPECT_EQ(column("TAXTYPE", "TXABTDESC"), (Texts{"IC @ 1%", "I.C.", "I.C.", "IC @12.50%"}));
    EXPECT_EQ(column("TAXTYPE", "TXITEMDESC"), (Texts{"DRUGS", "DRUGS", "DRUGS", "DRUGS"}));
    // Only L2 carries the MRP flag, and its TXABATERT takes the 5 of its TXRSTRATE.
    EXPECT_EQ(column("TAXTYPE", "TXABATERT"), (Texts{"0.00000", "0.00000", "0.00000", "5.00000"}));
    EXPECT_EQ(column("TAXTYPE", "TXSCON"), (Texts{"T", "T", "T", "T"}));
    EXPECT_EQ(column("TAXTYPE", "TXTAXDESC"), (Texts{"Tax", "Tax", "Tax", "Tax"}));
    EXPECT_EQ(column("TAXTYPE", "TXADSCDESC"),
              (Texts{"Addl.Surcharge", "Addl.Surcharge", "Addl.Surcharge", "Addl.Surcharge"}));
}

// The old layout here already has TXCSTFLAG and TXABATERT, so the conversion of rates seen in the
// previous test must not run again.
TEST_F(TaxTypeTable, LaterUpgradeOnlyCompletesEmptyTexts) {
    old_table(
        "TAXTYPE.DBF",
        {"TXSEQNO C 7 0", "TXABTRATE N 9 5", "TXABTFLAG C 1 0", "TXABTDESC C 15 0", "TXRSTRATE N 8 4",
         "TXCSTFLAG L 1 0", "TXABATERT N 8 5", "TXMRPFLAG L 1 0", "TXFLAG C 1 0", "TXITEMDESC C 20 0"},
        {{{"TXSEQNO", Value("S1")},
          {"TXABTRATE", Value(4)},
          {"TXFLAG", Value("S")},
          {"TXMRPFLAG", Value(true)},
          {"TXRSTRATE", Value(5)},
          {"TXITEMDESC", Value("OWN")}},
         {{"TXSEQNO", Value("P1")}, {"TXABTRATE", Value(4)}, {"TXFLAG", Value("P")}, {"TXABTDESC", Value("Kept")}}});
    check("TAXTYPE");
    EXPECT_EQ(column("TAXTYPE", "TXABTFLAG"), (Texts{"B", ""}));
    // S1 gets a text made from its rate of 4, while P1 keeps the text it had.
    EXPECT_EQ(column("TAXTYPE", "TXABTDESC"), (Texts{"IC @ 4%", "Kept"}));
    // S1 has the MRP flag and a rate of 5, as L2 had before, yet its abatement stays 0.
    EXPECT_EQ(column("TAXTYPE", "TXABATERT"), (Texts{"0.00000", "0.00000"}));
    // The same rule for the item text: OWN stays, and the row without one gets the general
    // wording, as this test sets no COMMODITY.
    EXPECT_EQ(column("TAXTYPE", "TXITEMDESC"), (Texts{"OWN", "Drugs and Medicines"}));
    EXPECT_EQ(column("TAXTYPE", "TXTAXDESC"), (Texts{"", ""}));
}

// The surcharge of 10% is taken on the tax (T), on the amount (S) or on both together (N). For
// 1000 at 12.5% the tax is 125, so the surcharge is 12.5, 100 or 112.5. A blank letter works as T.
TEST_F(TaxTypeTable, TaxAndSurchargesOnTheirBases) {
    check("TAXTYPE");
    auto t = rt::ref_cast<TAXTYPE>(open("TAXTYPE", Value(true), Value("TX_NO")));
    add(*t, {{"TXSEQNO", Value("SV1")}, {"TXRSTRATE", Value(12.5)}, {"TXSCHRG", Value(10)}, {"TXSCON", Value("T")}});
    add(*t, {{"TXSEQNO", Value("SV4")}, {"TXRSTRATE", Value(4)}});
    struct Case {
        const char* on;
        double surcharge, total;
    } cases[] = {{"T", 12.5, 137.5}, {"S", 100, 225}, {"N", 112.5, 237.5}, {" ", 12.5, 137.5}};
    for (const Case& c : cases) {
        // The amounts below are worked from the current row, so SV1 is made current before its
        // letter is changed.
        ASSERT_TRUE(t->seek(Value("SV1"), false));
        edit(*t, {{"TXSCON", Value(c.on)}});
        EXPECT_DOUBLE_EQ(t->GETTAXAMT(Value(1000)), 125) << c.on;
        EXPECT_DOUBLE_EQ(t->GETSCAMT(Value(125), Value(1000)), c.surcharge) << c.on;
        EXPECT_DOUBLE_EQ(t->GETADSCAMT(Value(125), Value(1000)), 0) << c.on;
        EXPECT_DOUBLE_EQ(t->GETTAXSCAMOUNT(Value(1000), Value("")), c.total) << c.on;
    }
    // The additional surcharge on its own letter.
    edit(*t, {{"TXSCON", Value("T")}, {"TXADSCHRG", Value(2)}, {"TXADSCON", Value("S")}});
    // 2% on the amount of 1000 gives 20, although the first surcharge still stands on the tax. The
    // total is 125 + 12.5 + 20 = 157.5.
    EXPECT_DOUBLE_EQ(t->GETADSCAMT(Value(125), Value(1000)), 20);
    EXPECT_DOUBLE_EQ(t->GETTAXSCAMOUNT(Value(1000), Value("")), 157.5);

    // The rates summed keep 5 decimals, the total 2; an unknown code gives 0.
    EXPECT_DOUBLE_EQ(t->GETTAXSCAMOUNT(Value(33.33), Value("SV4")), 1.33);
    // Works on SV4 because the call above moved the table there. 4% of 33.33 is 1.3332, which this
    // method does not cut to two decimals.
    EXPECT_DOUBLE_EQ(t->GETTAXAMT(Value(33.33)), 1.3332);
    EXPECT_DOUBLE_EQ(t->GETTAXSCAMOUNT(Value(1000), Value("ZZ")), 0);
    // The failed search for ZZ leaves the table at its end, so a caller must seek again before
    // using the current row.
    EXPECT_TRUE(t->eof());

    // The form given the rates: decimals 0 count as 5.
    TAXTYPE::Amounts a = TAXTYPE::tax_amounts(99.99, 4, 5, 0, "T", "T", 2, 3);
    // 4% of 99.99 is 3.9996, which rounds to 4; the surcharge is then 5% of that, 0.2.
    EXPECT_DOUBLE_EQ(a.tax, 4);
    EXPECT_DOUBLE_EQ(a.surcharge, 0.2);
    EXPECT_DOUBLE_EQ(a.total, 4.2);
    a = TAXTYPE::tax_amounts(99.99, 4, 0, 0, "T", "T", 0, 0);
    // The tax keeps its 3.9996, while the total is rounded separately to 4.
    EXPECT_DOUBLE_EQ(a.tax, 3.9996);
    EXPECT_DOUBLE_EQ(a.total, 4);
    a = TAXTYPE::tax_amounts(1000, 12.5, 10, 1, "N", "S", 2, 2);
    // Each surcharge follows its own letter: 10% of 1000 + 125 is 112.5, and 1% of 1000 is 10.
    // With the tax that makes the 247.5 expected from the call by name below, which takes three
    // more values between the amount and the rates.
    EXPECT_DOUBLE_EQ(a.surcharge, 112.5);
    EXPECT_DOUBLE_EQ(a.additional, 10);
    EXPECT_DOUBLE_EQ(rt::send(*t, "GETTAXSCAMOUNTNEW"_sym,
                              {Value(1000), Value(), Value(), Value(), Value(12.5), Value(10), Value(1), Value("N"),
                               Value("S"), Value(2), Value(2)})
                         .number_value(),
                     247.5);
}

TEST_F(TaxTypeTable, PostingAccountOfNoteLines) {
    check("TAXTYPE");
    auto t = rt::ref_cast<TAXTYPE>(open("TAXTYPE"));
    add(*t, {{"TXPOSTAC", Value("SALES")},
             {"TXRPOSTAC", Value("RETURNS")},
             {"TXBPOSTAC", Value("BREAK")},
             {"TXEPOSTAC", Value("")}});
    struct Case {
        const char* kind;
        const char* type;
        const char* account;
    } cases[] = {{"B", "T", "SALES"}, {"B", "R", "BREAK"},   {"E", "R", "SALES"},
                 {"P", "R", "SALES"}, {"X", "R", "RETURNS"}, {"R", "R", "RETURNS"}};
    // The account depends on both letters. Type T gives TXPOSTAC; with type R, kind B gives
    // TXBPOSTAC, kinds X and R give TXRPOSTAC, and P stays with TXPOSTAC.
    for (const Case& c : cases)
        EXPECT_EQ(rt::rtrim(t->CDPOSTAC(Value(c.kind), Value(c.type))), c.account) << c.kind << c.type;
    // Only one row was added, so record 99 does not exist and no account may come back.
    t->go_to(99);
    EXPECT_EQ(rt::alltrim(t->CDPOSTAC(Value("B"), Value("R"))), "");
}

TEST_F(TaxTypeTable, PickListRowsOfTheSaleOrPurchaseTypes) {
    check("TAXTYPE");
    auto t = open("TAXTYPE", Value(true), Value("TX_NO"));
    for (auto [code, letter] : {std::pair{"S12", "S"}, {"P4", "P"}, {"S4", "S"}})
        add(*t, {{"TXSEQNO", Value(code)}, {"TXFLAG", Value(letter)}});
    auto rows = [&](const char* letter) {
        Texts out;
        for (const Value& r : static_cast<TAXTYPE&>(*t).FILLFROMTAX(Value(letter)))
            out.push_back(shown(r.array_value().get(1)) + "=" + shown(r.array_value().get(2)));
        return out;
    };
    // The order is by the code as text, so S12 comes before S4. Both columns show the code for
    // these rows, which were added without a description.
    EXPECT_EQ(rows("S"), (Texts{"S12=S12", "S4=S4"}));
    // Filling the list walks the table and leaves it at its end; the caller's row is not restored.
    EXPECT_TRUE(t->eof());
    EXPECT_EQ(rows("P"), (Texts{"P4=P4"}));
    EXPECT_EQ(rows("X"), Texts{});
    t->CLOSE();
}

TEST_F(TaxTypeTable, AppendedTypesTakeTheirValuesAndTheDefaults) {
    check("TAXTYPE");
    auto t = open("TAXTYPE", Value(true), Value("TX_NO"));
    auto& types = static_cast<TAXTYPE&>(*t);
    // The values go by position: code, description, rate, central flag, posting account, tax
    // account, sale or purchase letter, surcharge rate and surcharge account.
    const auto append = [&] {
        return types.APPENDRECORD({Value("S5"), Value("VAT 5%"), Value(5), Value(false), Value("SALE5"), Value("VAT5"),
                                   Value("S"), Value(1.5), Value("SUR5")});
    };
    EXPECT_TRUE(append());
    // The code is not looked for: a second call makes a second row.
    EXPECT_TRUE(append());
    Texts seen;
    for (t->go_top(); !t->eof(); t->skip(1))
        seen.push_back(shown(t->get("TXSEQNO"_sym)) + "/" + shown(t->get("TXDESC"_sym)) + "/" +
                       shown(t->get("TXPOSTAC"_sym)) + "/" + shown(t->get("TXSCHAC"_sym)) + "/" +
                       shown(t->get("TXABTFLAG"_sym)) + shown(t->get("TXSCON"_sym)) + shown(t->get("TXADSCON"_sym)));
    // The closing BTT is not passed in: these are the default letters of TXABTFLAG, TXSCON and
    // TXADSCON.
    EXPECT_EQ(seen, (Texts{"S5/VAT 5%/SALE5/SUR5/BTT", "S5/VAT 5%/SALE5/SUR5/BTT"}));
    // The loop above ended past the last row, so a row must be made current before fields are
    // read.
    t->go_top();
    EXPECT_DOUBLE_EQ(t->get("TXSCHRG"_sym).number_value(), 1.5);
    EXPECT_DOUBLE_EQ(t->get("TXRSTRATE"_sym).number_value(), 5);
    t->CLOSE();
}

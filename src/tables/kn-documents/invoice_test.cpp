/*
 * Exercises the invoice header tables from both ends: how old tables are brought to the present
 * structure, and what a header computes from its fields. Upgrade tests write a table with
 * old_table, run check on its class and read the result back with column. The other tests run
 * check first, then open a server, append records and read the current one. There access reaches
 * computed values, while get reads what is stored. Settings made through set_kn and set_sys must
 * come before the check or call that depends on them.
 */
#include <gtest/gtest.h>

#include "tables/testkit.h"

using namespace tablestest;
using rt::Value;

// Its own add is found before any add from the test kit, so the tests below use the one defined
// here.
class InvoiceHeaders : public TablesFixture {
protected:
    // Leaves the server on the new record, which is why tests can read values straight after it.
    // An empty list stores a blank record. A failed ASSERT ends only this helper, not the calling
    // test.
    static void add(DBFSERVER& s, std::vector<std::pair<const char*, Value>> fields) {
        ASSERT_TRUE(s.APPEND(Value()));
        for (const auto& [f, v] : fields) s.put(rt::Symbol(f), v);
        // Commits and unlocks, so a test that changes the record later has to lock it again with
        // RECLOCK.
        ASSERT_TRUE(s.COMMITANDUNLOCK());
    }
    // Collects the names as they stand in the table, which can differ from the symbols used to
    // read them: CMNO is stored where the code asks for SINO.
    static Texts stored_names(const char* cls) {
        Texts out;
        for (const Value& r : open(cls, Value(false))->FIELDDESCSTRUCT()) out.push_back(shown(r.array_value().get(1)));
        return out;
    }
};

TEST_F(InvoiceHeaders, FamilyLetterDecidesTheStoredNamesAndThePostingFlag) {
    for (const char* cls : {"SIHDR", "SI2HDR", "CMHDR", "PIHDR"})
        EXPECT_EQ(stored_names(cls).size(), 43u - (cls[0] == 'P' ? 10 : 0)) << cls;
    Texts to = stored_names("TOHDR");
    // ASSERT stops the test here, since the indexes below would run past a shorter list.
    ASSERT_EQ(to.size(), 44u);
    EXPECT_EQ(to[38], "SIDDBANK");
    EXPECT_EQ(to[39], "SIPOSTING");
    // The posting flag is the one field more that makes 44 out of 43. Positions count from 0.
    EXPECT_EQ(to[40], "SICRDRSR");
    Texts cm = stored_names("CMHDR");
    EXPECT_EQ(cm[0], "CMLOCCODE");
    EXPECT_EQ(cm[2], "CMNO");
    Texts ti = stored_names("TIHDR");
    ASSERT_EQ(ti.size(), 34u);
    EXPECT_EQ(ti[26], "PIPOSTING");
    // TIHDR has its flag at position 26, where PIHDR, one field shorter, already has this field.
    EXPECT_EQ(stored_names("PIHDR")[26], "PIURCODE");

    // The SI symbols read a cash memo's CM fields; its date tag finds a month's memos.
    check("CMHDR");
    auto c = open("CMHDR", Value(true), Value("CM_DT"));
    add(*c, {{"SISERIES", Value("A")}, {"SINO", Value(12)}, {"SIDATE", date(2024, 5, 3)}});
    EXPECT_EQ(shown(c->get("SINO"_sym)), "12");
    EXPECT_EQ(shown(rt::send(*c, "FIELDGET"_sym, {Value("CMNO")})), "12");
    // No memo has the date 1 May, so the soft seek stops at the next key, 3 May.
    c->seek(Value("20240501"), true);
    ASSERT_FALSE(c->eof());
    EXPECT_EQ(shown(c->get("SIDATE"_sym)), "20240503");
    c->lib_setorder(Value("CM_NO"));
    // The key is the series letter and the number filled with zeros to six digits: A and 12 give
    // A000012.
    EXPECT_TRUE(c->seek(Value("A000012"), false));
}

TEST_F(InvoiceHeaders, TheCashDiscountRoundsAHalfPaisaUpAsRoundDoes) {
    check("SIHDR");
    auto s = open("SIHDR");
    // 10.05 at 10% is 1.005, held in binary a hair below.
    add(*s, {{"SICDISCON", Value(10.05)}, {"SICDISCRT", Value(10)}});
    // Rounding the binary value as it is would give 1.00.
    EXPECT_DOUBLE_EQ(access(*s, "SICASHDISCAMT").number_value(), 1.01);
}

TEST_F(InvoiceHeaders, DiscountCashAndBillAmounts) {
    check("SIHDR");
    auto s = open("SIHDR");
    add(*s, {{"SIDISCOUNT", Value(10)},
             {"SIDISC1", Value(5)},
             {"SIDISC2", Value(2)},
             {"SINETAMT", Value(1000)},
             {"SIOTHADJ", Value(-0.40)},
             {"SICASHCR", Value("C")},
             {"SICDISCON", Value(1000)},
             {"SICDISCRT", Value(1.5)}});
    // The discounts apply one after the other: 100 x 0.90 x 0.95 x 0.98 = 83.79, which leaves
    // 16.21. Added up they would give 17.
    EXPECT_NEAR(access(*s, "SIHDRDISC").number_value(), 16.21, 1e-9);
    // 1000 - 0.40 = 999.60, computed because the letter is C; with R further down the same record
    // gives 0.
    EXPECT_DOUBLE_EQ(access(*s, "SICASHAMT").number_value(), 999.60);
    EXPECT_DOUBLE_EQ(s->get("SICASHAMT"_sym).number_value(), 0);  // the stored field
    EXPECT_DOUBLE_EQ(access(*s, "SINETBILLAMT").number_value(), 999.60);
    EXPECT_DOUBLE_EQ(access(*s, "SICASHDISCAMT").number_value(), 15);
    EXPECT_EQ(text(access(*s, "SICASHCR")), "C");
    EXPECT_FALSE(rt::is_true(access(*s, "CASHMEMO")));
    // add has released the record, so it must be locked again before the put.
    ASSERT_TRUE(s->RECLOCK(Value()));
    s->put("SICASHCR"_sym, Value("R"));
    s->COMMITANDUNLOCK();
    EXPECT_DOUBLE_EQ(access(*s, "SICASHAMT").number_value(), 0);
    add(*s, {});
    // Without any discount the chain leaves the full 100, so the result is 0.
    EXPECT_DOUBLE_EQ(access(*s, "SIHDRDISC").number_value(), 0);

    check("CMHDR");
    auto c = open("CMHDR");
    add(*c, {{"SINETAMT", Value(500)}, {"SICASHAMT", Value(300)}, {"SICASHCR", Value("C")}});
    EXPECT_TRUE(rt::is_true(access(*c, "CASHMEMO")));
    // A cash memo works its letter out from the amounts and ignores the stored C: 300 paid of 500
    // net gives R, and the full 500 gives C.
    EXPECT_EQ(text(access(*c, "SICASHCR")), "R");
    EXPECT_DOUBLE_EQ(access(*c, "SICASHAMT").number_value(), 300);
    ASSERT_TRUE(c->RECLOCK(Value()));
    c->put("SICASHAMT"_sym, Value(500));
    c->COMMITANDUNLOCK();
    EXPECT_EQ(text(access(*c, "SICASHCR")), "C");
}

TEST_F(InvoiceHeaders, SaleUpgradeTakesSalesPersonsAndModifyStamps) {
    check("CUSTOMER");
    {
        // The inner block closes the customer table before the upgrade needs it.
        auto cu = open("CUSTOMER");
        add(*cu, {{"CUCODE", Value("C1")}, {"CUSPCODE", Value("SP1")}});
    }
    set_kn("CNFFLAG"_sym, Value(true));
    set_kn("ZUDFLAG"_sym, Value(true));
    // The old structure has no salesperson, cash date or modify stamps, so the values checked for
    // them below must come from the upgrade.
    old_table("SIHDR.DBF",
              {"SISERIES C 1 0", "SINO N 6 0", "SIDATE D 8 0", "SICASHCR C 1 0", "SISTOCKIST C 7 0", "SINETAMT N 12 2",
               "SIOTHADJ N 10 2", "SICASHAMT N 12 2"},
              {{{"SISTOCKIST", Value("C1")},
                {"SIDATE", date(2024, 4, 2)},
                {"SICASHCR", Value("C")},
                {"SINETAMT", Value(100)},
                {"SIOTHADJ", Value(0.5)}},
               {{"SISTOCKIST", Value("C9")},
                {"SIDATE", date(2024, 4, 3)},
                {"SICASHCR", Value("R")},
                {"SINETAMT", Value(50)}}});
    check("SIHDR");
    // C1 brings SP1 from the customer master; C9 is unknown there and stays blank.
    EXPECT_EQ(column("SIHDR", "SISPCODE"), (Texts{"SP1", ""}));
    EXPECT_EQ(column("SIHDR", "SICASHDT"), (Texts{"20240402", "20240403"}));
    // 100 + 0.5 for the cash invoice, 0 for the one with the letter R.
    EXPECT_EQ(column("SIHDR", "SICASHAMT"), (Texts{"100.50", "0.00"}));
    EXPECT_EQ(column("SIHDR", "SIMODIFYDT"), (Texts{"20240402", "20240403"}));
    Texts times = column("SIHDR", "SIMODIFYTM");
    // The time itself is not known beforehand, so only its length and its being the same in both
    // rows are compared.
    EXPECT_EQ(times[0].size(), 8u);
    EXPECT_EQ(times[0], times[1]);
    EXPECT_TRUE(dir.exists("ZUDOS2WN.DBF"));
    EXPECT_EQ(status_log(), (Texts{"4:Updating  modify date Please Wait....",
                                   "4:", "4:Updating  modify time Please Wait....", "4:"}));
}

TEST_F(InvoiceHeaders, CashMemoUpgradeMovesTheDiscountAndSetsTheCashLetter) {
    // Written with the stored CM names; the columns are read back under the SI symbols.
    old_table("CMHDR.DBF",
              {"CMSERIES C 1 0", "CMNO N 6 0", "CMDATE D 8 0", "CMDISCOUNT N 8 4", "CMDISCTPR N 7 4", "CMNETAMT N 12 2",
               "CMCASHAMT N 12 2", "CMCASHCR C 1 0", "CMMODIFYDT D 8 0", "CMMODIFYTM C 8 0"},
              {{{"CMDISCOUNT", Value(2.5)}, {"CMNETAMT", Value(1000)}, {"CMCASHAMT", Value(1000)}},
               {{"CMDISCOUNT", Value(2.5)}, {"CMNETAMT", Value(1000)}, {"CMCASHAMT", Value(990)}},
               {{"CMDISCTPR", Value(1.25)}, {"CMNETAMT", Value(10)}, {"CMCASHAMT", Value(10)}}});
    check("CMHDR");
    EXPECT_EQ(column("CMHDR", "SIDISCOUNT"), (Texts{"0.0000", "0.0000", "0.0000"}));
    // The third row had its rate in this field already and no other discount, so its 1.25 must
    // survive the move.
    EXPECT_EQ(column("CMHDR", "SIDISCTPR"), (Texts{"2.5000", "2.5000", "1.2500"}));
    // C only where the cash amount equals the net amount: 990 against 1000 gives R.
    EXPECT_EQ(column("CMHDR", "SICASHCR"), (Texts{"C", "R", "C"}));
    EXPECT_TRUE(status_log().empty());  // the modify stamps were there already
}

TEST_F(InvoiceHeaders, PurchaseSupplierKeyAndUpgrade) {
    check("PIHDR");
    auto p = open("PIHDR", Value(true), Value("PI_SUP"));
    add(*p, {{"PISPCD", Value("S000001")}, {"PIINVNO", Value("123")}});
    add(*p, {{"PISPCD", Value("S000002")}, {"PIINVNO", Value(" ab 12")}});
    // The invoice number fills 20 places: 17 zeros and "123".
    EXPECT_TRUE(p->seek(Value("S000001" + std::string(17, '0') + "123"), false));
    // " ab 12" loses its leading blank, turns to upper case and keeps the inner blank: 15 zeros
    // and 5 characters.
    EXPECT_TRUE(p->seek(Value("S000002" + std::string(15, '0') + "AB 12"), false));
    p->CLOSE();

    old_table("TIHDR.DBF", {"PISERIES C 1 0", "PISEQNO N 6 0", "PIDATE D 8 0"},
              {{{"PISERIES", Value("I")}, {"PIDATE", date(2024, 1, 5)}}});
    check("TIHDR");
    EXPECT_EQ(column("TIHDR", "PIMODIFYDT"), (Texts{"20240105"}));
    EXPECT_EQ(column("TIHDR", "PIMODIFYTM")[0].size(), 8u);
    EXPECT_EQ(status_log(), (Texts{"4:Updating  modify date Please Wait....",
                                   "4:", "4:Updating  modify time Please Wait....", "4:"}));
}

TEST_F(InvoiceHeaders, PurchaseMethodValues) {
    auto m = rt::create("PMINFO"_sym);
    EXPECT_EQ(text(rt::access(*m, "MEXFLAG"_sym)), "N");
    EXPECT_EQ(text(rt::access(*m, "MTDFLAG"_sym)), "R");
    EXPECT_EQ(text(rt::access(*m, "MSPFLAG"_sym)), "N");
    EXPECT_EQ(text(rt::access(*m, "MFREIGHTAC"_sym)), "       ");
    EXPECT_EQ(text(rt::access(*m, "MDISCAC"_sym)), "");
    EXPECT_FALSE(rt::is_true(rt::access(*m, "MIPFLAG"_sym)));
    rt::assign(*m, "MEXFLAG"_sym, Value("E"));
    rt::assign(*m, "MDISCAC"_sym, Value("DISCOUN"));
    rt::assign(*m, "MIPFLAG"_sym, Value(true));
    // Sets the flag changed to E back to N but leaves the discount account and MIPFLAG alone, so
    // an object used again carries those two over.
    rt::send(*m, "REINIT"_sym);
    EXPECT_EQ(text(rt::access(*m, "MEXFLAG"_sym)), "N");
    EXPECT_EQ(text(rt::access(*m, "MDISCAC"_sym)), "DISCOUN");  // kept by REINIT
    EXPECT_TRUE(rt::is_true(rt::access(*m, "MIPFLAG"_sym)));

    check("PURMAS");
    auto pm = open("PURMAS", Value(true), Value("PM_NM"));
    add(*pm, {{"PMNAME", Value("Local")}});
    // The tag's key is upper case, whatever the case of the stored name.
    EXPECT_TRUE(pm->seek(Value("LOCAL"), false));
}

TEST_F(InvoiceHeaders, NewSupplierTableTakesThePurchaseDocumentsSuppliers) {
    old_table("ACCOUNT.DBF", {"ACISNO C 7 0", "ACNAME C 40 0", "ACSCISNO N 3 0"},
              {{{"ACISNO", Value("A1")}, {"ACNAME", Value("One")}},
               {{"ACISNO", Value("A2")}, {"ACNAME", Value("Two")}},
               {{"ACISNO", Value("A3")}, {"ACNAME", Value("Three")}}});
    // The account and address tables get their tags here because old_table is given only fields
    // and rows.
    make_tag("ACCOUNT.DBF", "AC_SR", "ACISNO");
    old_table("ACADDRES.DBF", {"ACISNO C 7 0", "ACADDRESS1 C 30 0"},
              {{{"ACISNO", Value("A2")}, {"ACADDRESS1", Value("Lane")}}});
    make_tag("ACADDRES.DBF", "ACADD_SR", "ACISNO");
    check("PIHDR");
    check("TIHDR");
    check("CHLNHDR");
    {
        auto c = open("CHLNHDR");
        // Stored first, yet its supplier is expected last: the order comes from the tables, not
        // from the time of entry.
        add(*c, {{"LHSPCD", Value("A3")}, {"LHSERIES", Value("A")}});
        auto p = open("PIHDR");
        add(*p, {{"PISPCD", Value("A2")}});
        add(*p, {{"PISPCD", Value("A9")}});  // no account: no supplier
        add(*p, {{"PISPCD", Value("A2")}});
        auto t = open("TIHDR");
        add(*t, {{"PISPCD", Value("A1")}});
    }
    check("SUPPLIER");
    EXPECT_TRUE(errors.empty());
    // PIHDR gives A2, once although two invoices name it, then TIHDR gives A1 and CHLNHDR gives
    // A3.
    EXPECT_EQ(column("SUPPLIER", "SUCODE"), (Texts{"A2", "A1", "A3"}));
    // Only A2 has an address row; the others become suppliers all the same.
    EXPECT_EQ(column("SUPPLIER", "SUADDRESS1"), (Texts{"Lane", "", ""}));
    EXPECT_EQ(column("SUPPLIER", "SUNAME"), (Texts{"Two", "One", "Three"}));
}

TEST_F(InvoiceHeaders, DiscountUpgradeGivesTheHeadersLocationsAndSeries) {
    set_sys("DEFLOCATION"_sym, Value("07"));
    for (const char* cls : {"CMHDR", "SIHDR", "SI2HDR", "TOHDR"}) {
        check(cls);
        auto h = open(cls);
        // A blank location and a foreign series: the first must be filled with 07 and the second
        // replaced. The next record's 02 must stay.
        add(*h, {{"SILOCCODE", Value("")}, {"SISERIES", Value("X")}});
        add(*h, {{"SILOCCODE", Value("02")}});
    }
    check("PIHDR");
    {
        auto p = open("PIHDR");
        add(*p, {{"PISERIES", Value("Z")}});
    }
    old_table("DISCMAS.DBF", {"MDCUCODE C 7 0"});
    // Checking the discount table is what sets off the changes in the header tables filled above.
    check("DISCMAS");
    EXPECT_EQ(column("CMHDR", "SISERIES"), (Texts{"C", "C"}));
    EXPECT_EQ(column("CMHDR", "SILOCCODE"), (Texts{"07", "02"}));
    EXPECT_EQ(column("SIHDR", "SISERIES"), (Texts{"S", "S"}));
    EXPECT_EQ(column("SI2HDR", "SISERIES"), (Texts{"A", "A"}));
    EXPECT_EQ(column("TOHDR", "SISERIES"), (Texts{"O", "O"}));
    EXPECT_EQ(column("PIHDR", "PISERIES"), (Texts{"P"}));
    EXPECT_EQ(column("PIHDR", "PILOCCODE"), (Texts{"07"}));
    // One clearing entry ends the whole run, unlike the modify stamps, where each message is
    // followed by its own.
    EXPECT_EQ(status_log(), (Texts{"4:Updating WholeSale Please Wait... ", "4:Updating Distribution Please Wait... ",
                                   "4:Updating Third Type Please Wait... ", "4:Updating Transfer out Please Wait... ",
                                   "4:Updating Purchase Please Wait... ", "4:"}));

    // With the agent flag the sale series take the default sub-series.
    TempDir other;
    // From here tables are looked for in a second directory, so the headers already changed above
    // play no part.
    rt::settings().default_dir = other.win();
    set_kn("YOMFLAG"_sym, Value(true));
    set_sys("DEFAULTSSR"_sym, Value("Q"));
    check("SI2HDR");
    {
        auto h = open("SI2HDR");
        add(*h, {});
    }
    old_table("DISCMAS.DBF", {"MDCUCODE C 7 0"});
    // old_table writes into the fixture's directory, so the file has to be moved to where check
    // now looks.
    std::filesystem::rename(dir.file("DISCMAS.DBF"), other.file("DISCMAS.DBF"));
    check("DISCMAS");
    // The same class took A above, without the flag.
    EXPECT_EQ(column("SI2HDR", "SISERIES"), (Texts{"Q"}));
}

/*
 * Tests the party tables on table files: a test writes an old file or lets check create the table,
 * then reads whole columns or works on an open table. old_table sets up a structure from before an
 * upgrade, check brings it to the declared one, and column shows what became of the rows. The
 * order of these calls matters, since the columns are filled while check creates or changes a
 * table and not when the structure already fits.
 */
#include "tables/common/party.h"

#include <gtest/gtest.h>

#include "tables/testkit.h"

using namespace tablestest;
using rt::Value;

class PartyTables : public TablesFixture {
protected:
    // Builds accounts whose schedules form a chain: 7 has master 6, 6 has master 5, and 5 is at
    // the top. A5, A6 and A7 sit on these and A8 on schedule 1, which has no row, so a fill that
    // looks one level down can be told from one that follows the whole chain.
    void accounts() {
        old_table("ACCOUNT.DBF",
                  {"ACISNO C 7 0", "ACNAME C 40 0", "ACSTATION C 20 0", "ACSCISNO N 3 0", "ACCREDITDY N 3 0",
                   "ACPNAME C 40 0"},
                  {{{"ACISNO", Value("A5")},
                    {"ACNAME", Value("Five")},
                    {"ACSCISNO", Value(5)},
                    {"ACSTATION", Value("Pune")},
                    {"ACCREDITDY", Value(30)},
                    {"ACPNAME", Value("Five Ltd")}},
                   {{"ACISNO", Value("A6")}, {"ACNAME", Value("Six")}, {"ACSCISNO", Value(6)}},
                   {{"ACISNO", Value("A7")}, {"ACNAME", Value("Seven")}, {"ACSCISNO", Value(7)}},
                   {{"ACISNO", Value("A8")}, {"ACNAME", Value("Eight")}, {"ACSCISNO", Value(1)}}});
        make_tag("ACCOUNT.DBF", "AC_SR", "ACISNO");
        // Only A5 gets an address row, so A6 shows what a supplier receives when its account has
        // none.
        old_table("ACADDRES.DBF",
                  {"ACISNO C 7 0", "ACPERSON C 30 0", "ACADDRESS1 C 30 0", "ACADDRESS2 C 30 0", "ACADDRESS3 C 30 0",
                   "ACPINCODE C 7 0", "ACLOCNAME C 20 0", "ACPHONE1 C 20 0", "ACPHONE2 C 20 0", "ACFAX C 20 0",
                   "ACTIN C 25 0", "ACTINDT D 8 0"},
                  {{{"ACISNO", Value("A5")},
                    {"ACADDRESS1", Value("Road 1")},
                    {"ACPHONE1", Value("123")},
                    {"ACTIN", Value("TIN5")},
                    {"ACTINDT", date(2020, 1, 2)}}});
        make_tag("ACADDRES.DBF", "ACADD_SR", "ACISNO");
        old_table("SCHEDULE.DBF", {"SCISNO N 3 0", "SCMISNO N 3 0", "SCNAME C 30 0"},
                  {{{"SCISNO", Value(5)}, {"SCMISNO", Value(0)}},
                   {{"SCISNO", Value(6)}, {"SCMISNO", Value(5)}},
                   {{"SCISNO", Value(7)}, {"SCMISNO", Value(6)}}});
        make_tag("SCHEDULE.DBF", "SC_SR", "SCISNO");
    }
};

TEST_F(PartyTables, CustomerUpgradeFillsPrintNamesPostingAccountsAndCategories) {
    // The old structure has CUCATEGORY but no CUACISNO, so the two take different paths: the added
    // column is filled from the code, the existing one keeps its empty value.
    old_table("CUSTOMER.DBF", {"CUCODE C 7 0", "CUNAME C 40 0", "CUPNAME C 40 0", "CUCATEGORY C 1 0"},
              {{{"CUCODE", Value("C1")}, {"CUNAME", Value("One")}},
               {{"CUCODE", Value("C2")},
                {"CUNAME", Value("Two")},
                {"CUPNAME", Value("Two & Co")},
                {"CUCATEGORY", Value("A")}}});
    check("CUSTOMER");
    EXPECT_EQ(column("CUSTOMER", "CUPNAME"), (Texts{"One", "Two & Co"}));
    EXPECT_EQ(column("CUSTOMER", "CUACISNO"), (Texts{"C1", "C2"}));
    EXPECT_EQ(column("CUSTOMER", "CUCATEGORY"), (Texts{"", "A"}));  // the field was there already

    // A later upgrade (a wider field) fills print names again, leaves an
    // emptied posting account empty and adds no category.
    {
        auto c = open("CUSTOMER");
        c->go_top();
        ASSERT_TRUE(c->RECLOCK(Value()));
        c->put("CUPNAME"_sym, Value(""));
        c->put("CUACISNO"_sym, Value(""));
        c->COMMITANDUNLOCK();
        c->CLOSE();
    }
    // CUACISNO is in this structure, CUPNAME and CUCATEGORY are not. The upgrade adds those two
    // and fills them with Export and C, and the empty account is left alone.
    old_table("CUEXPORT.DBF", {"CUCODE C 7 0", "CUNAME C 40 0", "CUACISNO C 7 0"},
              {{{"CUCODE", Value("E1")}, {"CUNAME", Value("Export")}}});
    check("CUEXPORT");
    EXPECT_EQ(column("CUEXPORT", "CUPNAME"), (Texts{"Export"}));
    EXPECT_EQ(column("CUEXPORT", "CUACISNO"), (Texts{""}));
    EXPECT_EQ(column("CUEXPORT", "CUCATEGORY"), (Texts{"C"}));
    EXPECT_EQ(column("CUSTOMER", "CUPNAME"), (Texts{"", "Two & Co"}));  // no upgrade of its own this time
}

TEST_F(PartyTables, RateHikeAndLicenceKey) {
    check("CUSTOMER");
    auto c = open("CUSTOMER");
    ASSERT_TRUE(c->APPEND(Value()));
    // The appended row has no rate yet. The result must be a whole number and not 1.0, which is
    // why its type is checked as well.
    Value one = access(*c, "RATEHIKE");
    EXPECT_TRUE(one.is_long());
    EXPECT_EQ(one.as_int(), 1);
    // The rate is a percentage: 1 + 12.5 / 100 = 1.125.
    c->put("CURATEHIKE"_sym, Value(12.5));
    EXPECT_DOUBLE_EQ(access(*c, "RATEHIKE").number_value(), 1.125);
    c->COMMITANDUNLOCK();

    check("CUDLTBL");
    auto d = open("CUDLTBL", Value(true), Value("CUDL_DT"));
    // The later period is appended first, so record order and key order differ and go_top can show
    // which one is in use.
    for (auto [from, to] :
         {std::pair{date(2024, 4, 1), date(2025, 3, 31)}, std::pair{date(2023, 4, 1), date(2024, 3, 31)}}) {
        ASSERT_TRUE(d->APPEND(Value()));
        d->put("CUCODE"_sym, Value("C1"));
        d->put("CUDLNO"_sym, Value("DL1"));
        d->put("CULOCKFRDT"_sym, from);
        d->put("CULOCKTODT"_sym, to);
        d->COMMITANDUNLOCK();
    }
    // Each part is padded to its column's width, and the unused second licence number becomes 30
    // blanks. Without the padding the date would stand at the wrong position and the seek would
    // miss.
    EXPECT_TRUE(d->seek(Value(rt::padr("C1", 7) + rt::padr("DL1", 30) + std::string(30, ' ') + "20230401"), false));
    // The top row is now the one appended second, as 20230401 sorts before 20240401.
    d->lib_setorder(Value("CUDL_DT"));
    d->go_top();
    EXPECT_EQ(shown(d->get("CULOCKFRDT"_sym)), "20230401");
}

TEST_F(PartyTables, SupplierAnswersThePartyNames) {
    check("SUPPLIER");
    auto s = open("SUPPLIER");
    ASSERT_TRUE(s->APPEND(Value()));
    // Writes go through the common names and reads through the columns, which shows the column
    // behind each name.
    rt::assign(*s, "PARTYCD"_sym, Value("S1"));
    rt::assign(*s, "PARTYNAME"_sym, Value("Supplier One"));
    rt::assign(*s, "AISTATUS"_sym, Value("D"));
    rt::assign(*s, "WEEKDAY"_sym, Value(3));
    EXPECT_EQ(shown(s->get("SUCODE"_sym)), "S1");
    EXPECT_EQ(shown(s->get("SUNAME"_sym)), "Supplier One");
    EXPECT_EQ(shown(s->get("SUSTATUS"_sym)), "D");
    EXPECT_EQ(shown(s->get("SUPDAY"_sym)), "3");
    EXPECT_EQ(shown(access(*s, "POSTAC")), "S1");
    rt::assign(*s, "POSTAC"_sym, Value("AC9"));
    EXPECT_EQ(shown(access(*s, "POSTAC")), "AC9");
    EXPECT_EQ(shown(s->get("SUACISNO"_sym)), "AC9");
    EXPECT_EQ(shown(access(*s, "PARTYNAME")), "Supplier One");
    s->COMMITANDUNLOCK();
}

TEST_F(PartyTables, SupplierUpgradeFillsBothPrintNames) {
    // S2 has a print name that differs from its name, so Two Print in the added SUPNAME shows that
    // it follows SUPPNAME and not SUNAME.
    old_table("SUPPLIER.DBF", {"SUCODE C 7 0", "SUNAME C 40 0", "SUPPNAME C 40 0"},
              {{{"SUCODE", Value("S1")}, {"SUNAME", Value("One")}},
               {{"SUCODE", Value("S2")}, {"SUNAME", Value("Two")}, {"SUPPNAME", Value("Two Print")}}});
    check("SUPPLIER");
    EXPECT_EQ(column("SUPPLIER", "SUPPNAME"), (Texts{"One", "Two Print"}));
    EXPECT_EQ(column("SUPPLIER", "SUPNAME"), (Texts{"One", "Two Print"}));
}

TEST_F(PartyTables, NewSupplierTableTakesTheAccountsOfTheSupplierSchedule) {
    accounts();
    // Set before check, as the accounts are taken while the table is created. With 5, A5 matches
    // directly and A6 through schedule 6, whose master is 5; A7 is two levels down and is left
    // out, as is A8.
    set_sys("SUPSCISNO"_sym, Value(5));
    check("SUPPLIER");
    EXPECT_EQ(column("SUPPLIER", "SUCODE"), (Texts{"A5", "A6"}));
    EXPECT_EQ(column("SUPPLIER", "SUNAME"), (Texts{"Five", "Six"}));
    EXPECT_EQ(column("SUPPLIER", "SUACISNO"), (Texts{"A5", "A6"}));
    EXPECT_EQ(column("SUPPLIER", "SUSTATION"), (Texts{"Pune", ""}));
    EXPECT_EQ(column("SUPPLIER", "SUADDRESS1"), (Texts{"Road 1", ""}));
    EXPECT_EQ(column("SUPPLIER", "SUPHONE"), (Texts{"123", ""}));
    EXPECT_EQ(column("SUPPLIER", "SUSTNO"), (Texts{"TIN5", ""}));
    EXPECT_EQ(column("SUPPLIER", "SUSTDT"), (Texts{"20200102", ""}));
    EXPECT_EQ(column("SUPPLIER", "SUCREDITDY"), (Texts{"30", "0"}));
    // ACPNAME goes to SUPNAME, and A6 without one stays empty: unlike the upgrade, this fill
    // doesn't fall back on the name.
    EXPECT_EQ(column("SUPPLIER", "SUPNAME"), (Texts{"Five Ltd", ""}));
    EXPECT_EQ(column("SUPPLIER", "SUPPNAME"), (Texts{"", ""}));

    // Without a supplier schedule the accounts give no supplier.
    TempDir other;
    // In a new directory check has to create SUPPLIER again; in the first one the table already
    // exists with A5 and A6.
    rt::settings().default_dir = other.win();
    set_sys("SUPSCISNO"_sym, Value(0));
    check("SUPPLIER");
    EXPECT_EQ(column("SUPPLIER", "SUCODE"), Texts{});
}

TEST_F(PartyTables, ImportRecordStartsEmpty) {
    auto r = rt::create("PAIMPORT"_sym);
    for (const char* f :
         {"CSCD", "CSPFCD", "CSNAME", "CSPNAME", "CSADDR1", "CSADDR2", "CSADDR3", "CSADDR4", "CSSTATION", "CSPINCODE",
          "CSPHONE1", "CSPHONE2", "CSFAX", "CSPAGER", "CSMOBILE", "CSEMAIL", "CSWEB", "CSPFNAME"})
        EXPECT_EQ(text(rt::access(*r, rt::Symbol(f))), "") << f;
    // Together with the 18 names read above, this count shows that the record has no further
    // member.
    EXPECT_EQ(r->rt_class().ivar_names().size(), 18u);
}

TEST_F(PartyTables, ACustomersTelephoneCodeIsItsStations) {
    check("STATION");
    auto stations = open("STATION", Value(true), Value("Sn_nm"));
    // Stored in capitals while the customer has Pune, so the lookup must match whatever the case.
    add(*stations, {{"SNNAME", Value("PUNE")}, {"SNSTDCODE", Value("020")}});
    stations->CLOSE();
    check("CUSTOMER");
    auto cu = open("CUSTOMER");
    add(*cu, {{"CUCODE", Value("C1")}, {"CUSTATION", Value("Pune")}});
    // Without a station table of its user's, the company's is read.
    EXPECT_EQ(rt::rtrim(text(rt::access(Value(cu), "CUSTDCODE"_sym))), "020");
    // The code is looked up again after an edit, not kept from the earlier read.
    edit(*cu, {{"CUSTATION", Value("Nowhere")}});
    EXPECT_EQ(rt::rtrim(text(rt::access(Value(cu), "CUSTDCODE"_sym))), "");
    // One the user attached is used as it stands.
    stations = open("STATION", Value(true), Value("Sn_nm"));
    add(*stations, {{"SNNAME", Value("NOWHERE")}, {"SNSTDCODE", Value("099")}});
    rt::assign(Value(cu), "OSTATION"_sym, Value(stations));
    EXPECT_EQ(rt::rtrim(text(rt::access(Value(cu), "CUSTDCODE"_sym))), "099");
    // Closed only after the last read, since this is the table attached to the customer.
    stations->CLOSE();
    cu->CLOSE();
}

// Document remarks, the customers' latest item rates and the names the
// representative tables read from the masters.
#include <gtest/gtest.h>

#include "tables/testkit.h"

using namespace tablestest;
using rt::Value;

class MasterMethods : public TablesFixture {};

// Remarks are stored in rows of 80 characters per document and sub-series; the test follows the
// row count as a remark grows, shrinks and is emptied.
TEST_F(MasterMethods, RemarksInRowsOfEighty) {
    check("NOTE");
    // The document is the caller's for the time of the change.
    auto notes = open("NOTE", Value(true), Value("Nt_no"));
    notes->CLOSE();
    notes = rt::ref_cast<DBFSERVER>(rt::create("NOTE"_sym, {Value(), Value(false), Value(), Value(), Value("Nt_no")}));
    ASSERT_TRUE(notes->used());
    auto update = [&](const char* sub, const std::string& t) {
        rt::send(*notes, "UPDATENOTE"_sym, {Value("S"), Value(12), Value(t), Value(sub)});
        notes->commit();
    };
    auto note = [&](const char* sub) {
        return text(rt::send(*notes, "GETNOTE"_sym, {Value("S"), Value(12), Value(sub)}));
    };
    // Counts the rows of document 12 over all its sub-series, so once "B" has a remark one of them
    // belongs to it.
    auto rows = [&] {
        size_t n = 0;
        for (const Value& v : values(*notes, "NTNO")) n += v.number_value() == 12;
        return n;
    };
    // A document without a remark reads as one blank row of 80, not as an empty text.
    EXPECT_EQ(note("A"), std::string(80, ' '));  // no remark yet

    update("A", std::string(80, 'a'));
    EXPECT_EQ(rows(), 1u);
    // 84 characters with the trailing blanks, so a second row is needed. Reading joins whole rows:
    // 81 letters and 79 blanks make 160.
    update("A", std::string(81, 'b') + "   ");
    EXPECT_EQ(rows(), 2u);
    EXPECT_EQ(note("A"), std::string(81, 'b') + std::string(79, ' '));
    // Another sub-series keeps its own remark.
    update("B", "other");
    EXPECT_EQ(rt::rtrim(note("B")), "other");
    // Three rows rewritten with 100 characters: two rows, the third deleted.
    update("A", std::string(200, 'c'));
    // 200 characters take rows of 80, 80 and 40; with the one of "B" that makes four.
    EXPECT_EQ(rows(), 4u);
    update("A", std::string(100, 'd'));
    EXPECT_EQ(rows(), 3u);
    EXPECT_EQ(rt::rtrim(note("A")), std::string(100, 'd'));
    // Blanks only: every row of the document goes.
    update("A", "    ");
    EXPECT_EQ(note("A"), std::string(80, ' '));
    EXPECT_EQ(rt::rtrim(note("B")), "other");
}

// Each step sends one sale's rate for the same product and customer and checks what is left in the
// table, with the dates and document numbers chosen to hit one rule at a time.
TEST_F(MasterMethods, LatestRateOfAProductForACustomer) {
    check("ITEMRT");
    auto rates =
        rt::ref_cast<DBFSERVER>(rt::create("ITEMRT"_sym, {Value(), Value(false), Value(), Value(), Value("Ir_pd")}));
    ASSERT_TRUE(rates->used());
    auto record = [&](Value day, double rate, const char* sr, int no, const char* ssr) {
        // TRUE is expected even when the rate is kept out, so the result does not tell whether
        // anything was written.
        EXPECT_TRUE(rt::is_true(
            rt::send(*rates, "UPDATEITRATE"_sym,
                     {Value("P1"), Value("C000001"), day, Value(rate), Value(10), Value(sr), Value(no), Value(ssr)})));
        rates->commit();
    };
    // Reads the column over the whole table, so a list of one value also shows that no second row
    // was added.
    auto stored_rate = [&] { return numbers(*rates, "IRRATE"); };
    record(date(2024, 4, 10), 50, "S", 1, "A");
    EXPECT_EQ(stored_rate(), std::vector<double>{50});
    record(date(2024, 4, 10), 52, "S", 2, "A");  // same day: replaces
    EXPECT_EQ(stored_rate(), std::vector<double>{52});
    record(date(2024, 4, 1), 40, "S", 3, "A");  // an older document: kept out
    EXPECT_EQ(stored_rate(), std::vector<double>{52});
    record(date(2024, 4, 1), 41, "S", 2, "B");  // same number, another sub-series: another document
    EXPECT_EQ(stored_rate(), std::vector<double>{52});
    record(date(2024, 4, 2), 51, "S", 2, "A");  // the same document saved again with an earlier date
    EXPECT_EQ(stored_rate(), std::vector<double>{51});
    // The date goes back along with the rate, so the next comparison is made against 2 April and
    // no longer 10 April.
    EXPECT_EQ(column(*rates, "IRDATE"), (Texts{"20240402"}));
}

TEST_F(MasterMethods, RepresentativeTablesNameTheirCustomersAndProducts) {
    for (const char* cls : {"CUSTOMER", "MSR", "MS", "MP", "PRODUCT"}) check(cls);
    auto customers = open("CUSTOMER", Value(true), Value("CU_CD"));
    add(*customers, {{"CUCODE", Value("C000001")}, {"CUNAME", Value("Meera Stores")}});
    auto reps = open("MSR");
    add(*reps, {{"MRCODE", Value("M01")}, {"MRNAME", Value("Ravi")}});
    auto shares = open("MS");
    // The names are not fields filled by the test: they are looked up through the two tables
    // assigned here, which must be set before MSCUNAME and MSMRNAME are read.
    rt::assign(*shares, "CUSTTBL"_sym, Value(customers));
    rt::assign(*shares, "MSRTBL"_sym, Value(reps));
    add(*shares, {{"MSCUCODE", Value("C000001")}, {"MSMRCODE", Value("M01")}});
    EXPECT_EQ(rt::rtrim(text(access(*shares, "MSCUNAME"))), "Meera Stores");
    EXPECT_EQ(rt::rtrim(text(access(*shares, "MSMRNAME"))), "Ravi");
    // Neither code exists in its master. The names must come back blank and not stay those of the
    // customer and representative found before.
    add(*shares, {{"MSCUCODE", Value("C000009")}, {"MSMRCODE", Value("M09")}});
    EXPECT_EQ(rt::rtrim(text(access(*shares, "MSCUNAME"))), "");
    EXPECT_EQ(rt::rtrim(text(access(*shares, "MSMRNAME"))), "");

    auto products = open("PRODUCT", Value(true), Value("PD_CD"));
    add(*products, {{"PDCODE", Value("P1")}, {"PDNAME", Value("Coughex")}, {"PDPACKING", Value("100ML")}});
    auto targets = open("PDMP");
    ASSERT_TRUE(targets->used());
    rt::assign(*targets, "PRODUCT"_sym, Value(products));
    // No row was added through targets, so the name and packing come from the product table
    // assigned to it.
    EXPECT_EQ(rt::rtrim(text(access(*targets, "MPPDNAME"))), "Coughex");
    EXPECT_EQ(rt::rtrim(text(access(*targets, "MPPDPACKING"))), "100ML");
}

// Two classes work on one file: a row added through either must be found through the other, and no
// file is made under the second class's name.
TEST_F(MasterMethods, TheMailingListIsTheAddressBooksFile) {
    check("NAME");
    auto book = open("NAME", Value(true), Value("NM_CD"));
    add(*book, {{"CSCD", Value("A01")}, {"CSNAME", Value("Mehta Traders")}, {"CSPIN", Value("400001")}});
    book->CLOSE();
    auto list = open("PAMAILINGLIST", Value(2), Value("NM_CD"));
    ASSERT_TRUE(list->used());
    EXPECT_TRUE(dir.exists("NAME.DBF"));
    EXPECT_FALSE(dir.exists("PAMAILINGLIST.DBF"));
    EXPECT_TRUE(list->seek(Value("A01"), false));
    EXPECT_EQ(shown(list->get("CSNAME"_sym)), "Mehta Traders");
    // What the view writes, the address book reads.
    add(*list, {{"CSCD", Value("B02")}, {"CSNAME", Value("Rao Medicals")}});
    list->CLOSE();
    book = open("NAME", Value(true), Value("NM_NM"));
    // The row was added while NM_CD was the order in use, yet NM_NM finds it, so the view keeps
    // both orders up to date. The name was entered in mixed case and is sought in capitals.
    EXPECT_TRUE(book->seek(Value("RAO MEDICALS"), false));
    EXPECT_EQ(shown(book->get("CSCD"_sym)), "B02");
    book->CLOSE();
}

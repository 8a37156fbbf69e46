// The address book filled from another company's masters, read back by
// python3-dbfread: accounts of the ticked schedules (a party already there
// left alone, codes past the ones taken, a category found by name in any
// case, an empty station named EMPTY), customers with their stations
// (rewritten on a second run, their codes kept), doctors, and the runs
// that cannot read their tables saying why.
#include "exchange/mailing/imports.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/testkit.h"
#include "tables/testkit.h"

using namespace tablestest;
using rt::Value;

namespace {

// Gives each test an open company with address book, station and category tables, and a second
// folder, OTHER, to import from. rows() fills the open company's tables and source() makes the
// other company's; book() and read() then read the files with a separate program, so what is
// compared is what reached the disk and not what the importer holds in memory.
class AddressBookImport : public TablesFixture {
protected:
    std::string other;  // the other company's folder, Windows-style

    void SetUp() override {
        TablesFixture::SetUp();
        std::filesystem::create_directories(dir.file("OTHER"));
        other = dir.win() + "OTHER";
        // These are the tables every import writes to, so they are checked before any test opens
        // or reads them.
        for (const char* t : {"NAME", "PLACE", "PROF"}) check(t);
    }
    void TearDown() override {
        // Errors collected during the test fail it here, even when all its own expectations were
        // met.
        for (const rt::Error& e : errors) ADD_FAILURE() << e.text();
        TablesFixture::TearDown();
    }
    void rows(const char* cls, std::initializer_list<Row> rs) {
        auto t = open(cls);
        for (const Row& r : rs) add(*t, r);
        // Closed before the import under test opens the same table.
        t->CLOSE();
    }
    // A table of the other company with its tags {name, key}.
    void source(const char* file, std::initializer_list<const char*> layout, std::initializer_list<Row> rs,
                std::initializer_list<std::pair<const char*, const char*>> tags = {}) {
        old_table(std::string("OTHER/") + file, layout, rs);
        // A table without tags can be read in record order only, which is enough for the accounts
        // and the doctors.
        if (tags.size() == 0) return;
        auto t =
            rt::ref_cast<DBFSERVER>(rt::create("DBFSERVER"_sym, {Value(other + "\\" + file), Value(false), Value(false),
                                                                 Value(), Value(), Value(), Value(), Value(true)}));
        ASSERT_TRUE(t && t->used());
        std::string cdx = std::string(file);
        // The index file takes the table's name up to the dot: Customer.DBF gets Customer.CDX
        // beside it.
        cdx = other + "\\" + cdx.substr(0, cdx.find('.')) + ".CDX";
        for (const auto& [tag, key] : tags)
            rt::send(*t, "CREATEORDER"_sym,
                     {Value(tag), Value(cdx), Value(key), Value(rt::compile(key)), Value(false)});
        t->CLOSE();
    }
    // Each row comes back as its fields joined by "|", in the order the rows lie in the file and
    // not in code order; a row added later under a lower code therefore stands last.
    std::vector<std::string> book(const char* fields = "CSCD,CSPFCD,CSNAME,CSPLNAME") {
        auto r = testkit::rows_by_dbfread(dir.file("NAME.DBF"), fields);
        if (!r) {
            // Without dbfread nothing can be compared, so the test fails with the reason instead
            // of a puzzling difference.
            ADD_FAILURE() << "python3-dbfread is not installed (scripts/setup installs it)";
            return {};
        }
        return *r;
    }
    std::vector<std::string> read(const char* file, const char* fields) {
        auto r = testkit::rows_by_dbfread(dir.file(file), fields);
        // No result is given as an empty list, which then fails the comparison with the expected
        // rows.
        return r ? *r : std::vector<std::string>{};
    }
};

}  // namespace

TEST_F(AddressBookImport, AccountsOfTheTickedSchedulesAreAddedOnceUnderTheirCategoryAndStation) {
    // The gap at A0004 shows that a free number between taken ones is used and that A0005 is
    // stepped over.
    rows("NAME", {{{"CSCD", Value("A0001")}},
                  {{"CSCD", Value("A0002")}},
                  {{"CSCD", Value("A0003")}},
                  {{"CSCD", Value("A0005")}}});
    // SD matches a ticked schedule by name in another case. PF009 has the code that schedule 9
    // will propose, but under a different name.
    rows("PROF", {{{"PFCD", Value("SD")}, {"PFNAME", Value("Sundry Debtors")}},
                  {{"PFCD", Value("PF009")}, {"PFNAME", Value("OLD NAME")}}});
    // Of the five accounts three become parties: Cash belongs to schedule 8, which is not ticked,
    // and the last has the same key as the first.
    source("Account.DBF", {"ACNAME C 40 0", "ACSTATION C 20 0", "ACSCISNO N 3 0"},
           {{{"ACNAME", Value("Mehta Medical and General Stores Camp")},
             {"ACSTATION", Value("pune")},
             {"ACSCISNO", Value(7)}},
            {{"ACNAME", Value("Rao Traders")}, {"ACSTATION", Value("")}, {"ACSCISNO", Value(7)}},
            {{"ACNAME", Value("Cash")}, {"ACSTATION", Value("PUNE")}, {"ACSCISNO", Value(8)}},
            {{"ACNAME", Value("DR. K  SHAH")}, {"ACSTATION", Value("NASIK")}, {"ACSCISNO", Value(9)}},
            // The same as the first in its first 30 upper-case characters.
            {{"ACNAME", Value("MEHTA MEDICAL AND GENERAL STORES MG ROAD")},
             {"ACSTATION", Value("Pune")},
             {"ACSCISNO", Value(7)}}});
    std::vector<std::string> said;
    const std::vector<std::pair<int, std::string>> ticked{{7, "SUNDRY DEBTORS"}, {9, "Doctors"}};
    mailing::ImportReport r = mailing::import_accounts(other, ticked, [&](const std::string& s) { said.push_back(s); });
    ASSERT_TRUE(r.ran) << r.failure;
    // The stations are PUNE, EMPTY and NASIK; the one category is Doctors, since the other
    // schedule was found as SD.
    EXPECT_EQ(mailing::report_text(r), "Added 3 parties, 3 stations and 1 category.");
    // The search starts at 1 and finds A0004, goes on from 5 past the taken A0005 to A0006, and
    // from 7 takes A0007 at once.
    EXPECT_EQ(book(), (std::vector<std::string>{"A0001|||", "A0002|||", "A0003|||", "A0005|||",
                                                "A0004|SD|MEHTA MEDICAL AND GENERAL STORES CAMP|PUNE",
                                                "A0006|SD|RAO TRADERS|EMPTY", "A0007|PF009|DR. K  SHAH|NASIK"}));
    // The seventh row also shows that the two blanks inside the name are kept.
    EXPECT_EQ(book("CSCD,CSPNAME").at(6), "A0007|Dr. K  Shah");
    EXPECT_EQ(read("PROF.DBF", "PFCD,PFNAME"),
              (std::vector<std::string>{"SD|Sundry Debtors", "PF009|OLD NAME", "PF009|Doctors"}))
        << "a category of the schedule's name in any case is taken; the code is not tested";
    EXPECT_EQ(read("PLACE.DBF", "PLNAME"), (std::vector<std::string>{"PUNE", "EMPTY", "NASIK"}));
    EXPECT_EQ(said.front(), "Please Wait... Appending Account No.1");
    // The last text is empty, which clears the status line.
    EXPECT_EQ(said.back(), "");

    // A second run finds every account.
    r = mailing::import_accounts(other, ticked, {});
    EXPECT_EQ(mailing::report_text(r), "Added 0 parties, 0 stations and 0 categories.");
    EXPECT_EQ(book().size(), 7u);
    // Nothing ticked: nothing added.
    EXPECT_EQ(mailing::import_accounts(other, {}, {}).parties_added, 0);
}

TEST_F(AddressBookImport, CustomersComeWithEveryStationAndASecondRunRewritesThemKeepingTheirCodes) {
    // THANE is there in capitals, so the other company's "thane" must find it and add nothing.
    rows("PLACE", {{{"PLNAME", Value("THANE")}}});
    source("Station.DBF", {"SNNAME C 15 0"}, {{{"SNNAME", Value("thane")}}, {{"SNNAME", Value("Navi Mumbai")}}},
           {{"SN_NM", "UPPER(SNNAME)"}});
    source("Schedule.DBF", {"SCISNO N 3 0", "SCNAME C 40 0"},
           {{{"SCISNO", Value(7)}, {"SCNAME", Value("SUNDRY DEBTORS")}}}, {{"SC_SR", "SCISNO"}});
    const std::initializer_list<const char*> layout{
        "CUCODE C 6 0",    "CUNAME C 40 0",  "CUADDRESS1 C 30 0", "CUADDRESS2 C 30 0", "CUSTATION C 15 0",
        "CUPINCODE C 7 0", "CUPHONE C 20 0", "CURESPHONE C 20 0", "CUFAX C 20 0",      "CUSCISNO N 3 0"};
    // The rows lie in the file with C2 before C1, so the expected codes below hold only if the
    // customers are read through the CU_CD tag.
    source("Customer.DBF", layout,
           {{{"CUCODE", Value("C2")},
             {"CUNAME", Value("new india stores")},
             {"CUSTATION", Value("Navi Mumbai")},
             {"CUPHONE", Value("  2757 ")},
             {"CUSCISNO", Value(7)}},
            {{"CUCODE", Value("C1")},
             {"CUNAME", Value("ASHA MEDICALS")},
             {"CUSTATION", Value("THANE")},
             {"CUADDRESS1", Value("Gokhale Road")},
             {"CUPINCODE", Value("400601")},
             {"CUSCISNO", Value(7)}}},
           {{"CU_CD", "CUCODE"}});
    mailing::ImportReport r = mailing::import_customers(other, {});
    ASSERT_TRUE(r.ran) << r.failure;
    // Only Navi Mumbai is a new station; both customers share schedule 7 and so the one new
    // category PF007.
    EXPECT_EQ(mailing::report_text(r), "Added 2 parties, 1 station and 1 category.");
    EXPECT_EQ(read("PLACE.DBF", "PLNAME"), (std::vector<std::string>{"THANE", "Navi Mumbai"}))
        << "stations are looked up in any case and stored as the other company has them";
    // The phone "  2757 " is stored without its blanks, and the name in capitals.
    EXPECT_EQ(
        book("CSCD,CSPFCD,CSNAME,CSPLNAME,CSPHONE1"),
        (std::vector<std::string>{"C0001|PF007|ASHA MEDICALS|THANE|", "C0002|PF007|NEW INDIA STORES|Navi Mumbai|2757"}))
        << "in code order";

    // The other company changes a phone (its first customer by code); the
    // second run rewrites, codes kept.
    auto c = rt::ref_cast<DBFSERVER>(rt::create("DBFSERVER"_sym, {Value(other + "\\Customer.DBF")}));
    ASSERT_TRUE(c && c->used());
    c->go_top();
    ASSERT_TRUE(c->RECLOCK(Value()));
    c->put("CUPHONE"_sym, Value("2757 1111"));
    c->COMMITANDUNLOCK();
    // Closed before the second run, which opens the customer table for itself alone.
    c->CLOSE();
    r = mailing::import_customers(other, {});
    // Both customers count as brought up to date although only one changed: a rewrite is counted
    // for each party found, not for each difference.
    EXPECT_EQ(mailing::report_text(r), "Added 0 parties, 0 stations and 0 categories. 2 parties brought up to date.");
    EXPECT_EQ(book("CSCD,CSPHONE1"), (std::vector<std::string>{"C0001|2757 1111", "C0002|2757"}));
}

TEST_F(AddressBookImport, DoctorsGoUnderOneCategoryAndStationMadeEvenWithoutDoctors) {
    // The table exists but has no rows, so whatever is added does not come from a doctor.
    source("C_DOCTOR.DBF", {"DTNAME C 35 0", "ADDRESS1 C 30 0", "ADDRESS2 C 30 0", "PHONE C 30 0"}, {});
    mailing::ImportReport r = mailing::import_doctors(other, {});
    ASSERT_TRUE(r.ran) << r.failure;
    // Station and category are made before the loop over the doctors and so appear without any.
    EXPECT_EQ(mailing::report_text(r), "Added 0 parties, 1 station and 1 category.");
    EXPECT_EQ(read("PROF.DBF", "PFCD,PFNAME"), (std::vector<std::string>{"DOCTR|DOCTORS"}));
    EXPECT_EQ(read("PLACE.DBF", "PLNAME"), (std::vector<std::string>{"LOCAL STATION"}));
}

TEST_F(AddressBookImport, ARunThatCannotReadItsTablesSaysWhyAndWritesNothing) {
    // The folder OTHER is empty in this test, so each import stops at its first look for its
    // files.
    struct Case {
        std::function<mailing::ImportReport()> run;
        const char* message;
    } cases[] = {
        {[&] {
             return mailing::import_accounts(other, {{7, "X"}}, {});
         },
         "Account table does not exist at the specified path."},
        {[&] { return mailing::import_customers(other, {}); }, "Tables does not exist at the specified path."},
        {[&] { return mailing::import_doctors(other, {}); }, "Doctor table does not exist at the specified path."},
    };
    for (const Case& c : cases) {
        const mailing::ImportReport r = c.run();
        EXPECT_FALSE(r.ran);
        EXPECT_EQ(mailing::report_text(r), c.message);
    }
    // The refusals came before any write, so the address book still has no rows.
    EXPECT_TRUE(book().empty());

    // In turn: a plain folder, one followed by blanks, a complete path that replaces the company
    // path, and no folder at all.
    const std::pair<const char*, const char*> folders[] = {
        {"C01", "\\KN\\C01"}, {"C01       ", "\\KN\\C01"}, {"D:\\DATA\\C01", "D:\\DATA\\C01"}, {"", "\\KN\\"}};
    // The blanks around "\KN" are there on purpose, as the path is trimmed at both ends.
    for (const auto& [codir, expected] : folders) EXPECT_EQ(mailing::company_data_dir(" \\KN ", codir), expected);
}

TEST_F(AddressBookImport, TheOwnCustomersKeepTheirCodesAndACodeTooLongIsNamedNotCut) {
    rows("PLACE", {{{"PLNAME", Value("PUNE")}}});
    // C1 is taken under another name, so the customer C1 must neither change this row nor be added
    // beside it.
    rows("NAME", {{{"CSCD", Value("C1")}, {"CSNAME", Value("APEX (AS THE BOOK HAS IT)")}}});
    // The customers refer to schedule 7, whose name is expected further down as the name of the
    // category.
    check("SCHEDULE");
    rows("SCHEDULE", {{{"SCISNO", Value(7)}, {"SCNAME", Value("Sundry Debtors")}}});
    check("CUSTOMER");
    // Three codes for three cases: C1 is already in the book, "C 2" is new and has a blank inside
    // that must stay, and CUST007 has seven characters where five fit.
    rows("CUSTOMER", {{{"CUCODE", Value("C1")},
                       {"CUNAME", Value("Apex Stores")},
                       {"CUSTATION", Value("pune")},
                       {"CUSCISNO", Value(7)}},
                      {{"CUCODE", Value("C 2")},
                       {"CUNAME", Value("Bharat Medicals")},
                       {"CUSTATION", Value("Nasik")},
                       {"CUPHONE", Value("0253-22")},
                       {"CUSCISNO", Value(7)}},
                      {{"CUCODE", Value("CUST007")}, {"CUNAME", Value("Long Code Chemists")}, {"CUSCISNO", Value(7)}}});
    // "Customer" in mixed case must find its class, and the unknown second name must not stop the
    // run.
    mailing::ImportReport r = mailing::import_own_masters({"Customer", "NoSuchTable"});
    ASSERT_TRUE(r.ran);
    // The party is C 2 and the station Nasik, since "pune" matches PUNE and the third customer
    // names none. The missing table is reported after the counts because the run did take place.
    EXPECT_EQ(mailing::report_text(r),
              "Added 1 party, 1 station and 1 category. Not copied, their codes are longer than five characters: "
              "CUST007. No table NoSuchTable.");
    // The new row keeps the name in its own case, and its category is 00007, the code in the
    // import record, where import_customers would propose PF007.
    EXPECT_EQ(book("CSCD,CSPFCD,CSNAME,CSPLNAME,CSPHONE1"),
              (std::vector<std::string>{"C1||APEX (AS THE BOOK HAS IT)||", "C 2|00007|Bharat Medicals|Nasik|0253-22"}))
        << "a party already there keeps its fields";
    EXPECT_EQ(read("PLACE.DBF", "PLNAME"), (std::vector<std::string>{"PUNE", "Nasik"}));
    EXPECT_EQ(read("PROF.DBF", "PFCD,PFNAME"), (std::vector<std::string>{"00007|Sundry Debtors"}));
    // Run again, it finds C 2, its station and its category in place; CUST007 is too long once
    // more and adds nothing.
    r = mailing::import_own_masters({"CUSTOMER"});
    EXPECT_EQ(r.parties_added + r.stations_added + r.categories_added, 0);
}

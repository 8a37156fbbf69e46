// The deletion of unused masters over company tables shaped like a
// distributor's: short codes, a blank code, codes with inner blanks,
// masters used in one principal only and masters used nowhere. What stays
// and what is marked deleted is read back by dbfread.
#include "admin/masters/deletion.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <set>

#include "accounts/ledgerpost.h"
#include "accounts/register.h"
#include "accounts/rewrite.h"
#include "admin/register.h"
#include "core/tabletools.h"
#include "core/testkit.h"
#include "platform/os/files.h"
#include "platform/runtime/functions.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;
using masters::Edition;
using masters::Kind;

// The values of one field of a table file as dbfread reads them: the live
// rows, then "*" and the rows marked deleted, each trimmed.
std::string by_dbfread(const std::string& path, const char* field) {
    if (std::system("/usr/bin/python3 -c 'import dbfread' >/dev/null 2>&1") != 0) return "no dbfread";
    const std::string cmd =
        "/usr/bin/python3 -c 'import sys, dbfread\n"
        "t = dbfread.DBF(sys.argv[1], load=True, char_decode_errors=\"replace\")\n"
        "live = [str(r[sys.argv[2]]).strip() for r in t.records]\n"
        "gone = [str(r[sys.argv[2]]).strip() for r in t.deleted]\n"
        "print(\"|\".join(live) + \" * \" + \"|\".join(gone))' '" +
        path + "' " + field;
    std::string out;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return "no python";
    char line[4096];
    while (std::fgets(line, sizeof line, p)) out += line;
    ::pclose(p);
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

// The chosen list of the deletion window: every row ticked.
rt::Array chosen(std::initializer_list<std::pair<const char*, const char*>> rows) {
    rt::Array out;
    for (const auto& [code, third] : rows) out.add(Value(rt::Array{Value(code), Value(true), Value(third)}));
    return out;
}

class Deletion : public TablesFixture {
protected:
    // The rows offered by the last selection list: its display lines.
    std::vector<std::string> offered;
    // Ticks to clear in the list before OK (by display line); the list is
    // left with Cancel when cancel is set.
    std::set<std::string> untick;
    bool cancel = false;

    void SetUp() override {
        TablesFixture::SetUp();
        admin::register_classes();
        accounts::register_classes();
        ui.on_select = [this](const rt::Array& choices, const rt::Array& rows) {
            offered.clear();
            for (size_t i = 1; i <= choices.size(); ++i) {
                const Value c = choices.get(i);
                const std::string line = c.is_array() ? rt::string_or_empty(c.array_value().get(1)) + "|" +
                                                            rt::string_or_empty(c.array_value().get(2))
                                                      : rt::string_or_empty(c);
                offered.push_back(line);
                if (untick.count(line)) rows.get(i).array_value().at(2) = Value(false);
            }
            return !cancel;
        };
    }

    // A table of the principal's files (the current principal's when
    // empty), created when missing, with rows appended.
    void rows(const char* cls, std::initializer_list<Row> rs, const std::string& principal = "") {
        const Value was = rt::access(GOKNCONST, "PCOMP"_sym);
        if (!principal.empty()) set_kn("PCOMP"_sym, Value(principal));
        auto t = open(cls, Value(2));
        set_kn("PCOMP"_sym, was);
        ASSERT_TRUE(t && t->used()) << cls;
        for (const Row& r : rs) add(*t, r);
        t->CLOSE();
    }
    std::string file(const char* name) const { return dir.file(name); }
    std::string last_info() const {
        for (auto it = ui.shown.rbegin(); it != ui.shown.rend(); ++it)
            if (it->kind == "info") return it->caption + ": " + it->text;
        return "none";
    }
    bool run(Edition ed, Kind kind, const rt::Array& list) {
        return masters::delete_masters(ed, kind, list, {Value(), Value()});
    }
};

// ---- First edition

class FirstEdition : public Deletion {
protected:
    void SetUp() override {
        Deletion::SetUp();
        set_sys("MULTIPCOMP"_sym, Value(true));
        set_kn("PCOMP"_sym, Value("1"));
        rt::register_function("GETPCOMPANYARRAY", [](rt::Args) {
            return Value(
                rt::Array{Value(rt::Array{Value("1"), Value("")}), Value(rt::Array{Value("2"), Value("SEC")})});
        });
        rows("CUSTOMER", {{{"CUCODE", Value("C1")}, {"CUNAME", Value("MEHTA MEDICALS")}},
                          {{"CUCODE", Value("C 2")}, {"CUNAME", Value("SHAH & SONS")}},
                          {{"CUCODE", Value("")}, {"CUNAME", Value("COUNTER SALE")}},
                          {{"CUCODE", Value("C4")}, {"CUNAME", Value("RAO PHARMA")}},
                          {{"CUCODE", Value("C5")}, {"CUNAME", Value("PATEL AGENCIES")}},
                          {{"CUCODE", Value("C6")}, {"CUNAME", Value("NEW LIFE CHEMISTS")}}});
    }
    // Three principals: the current one, the third with a stock line and
    // the second with a product but no stock line (free to go).
    void three_principals() {
        rows("PCOMPANY", {{{"PCCODE", Value("1")}, {"PCNAME", Value("NO PRINCIPLE")}},
                          {{"PCCODE", Value("2")}, {"PCNAME", Value("SECOND PHARMA")}},
                          {{"PCCODE", Value("3")}, {"PCNAME", Value("THIRD LABS")}}});
        rows("STOCK", {{{"STPDCODE", Value("P1")}}}, "3");
        rows("STOCK", {}, "2");
        rows("PRODUCT", {{{"PDCODE", Value("P9")}}}, "2");
    }
};

// C1 has a sale invoice in the second principal only, C4 a receipt only
// (no tag on the customer: read in full), C5 a discount row of the second
// principal; "C 2", the blank code and C6 are used nowhere. The free ones
// chosen are offered in code order and exactly those rows are marked
// deleted; the receipts' index keeps its own tags.
TEST_F(FirstEdition, CustomersUsedInAnyPrincipalStayAndTheFreeOnesChosenGo) {
    rows("SIHDR", {{{"SISTOCKIST", Value("C1")}, {"SINO", Value("1")}}}, "2");
    rows("SIHDR", {});
    rows("RCDTL1", {{{"RD1CUCODE", Value("C4")}}});
    rows("DISCMAS", {{{"MDCUCODE", Value("C5")}}}, "2");
    const auto tags_before = testkit::tags_of(file("RCDTL1.DBF"));
    ASSERT_TRUE(
        run(Edition::First, Kind::Customer, chosen({{"C1", ""}, {"C 2", ""}, {"C4", ""}, {"C5", ""}, {"C6", ""}})));
    EXPECT_EQ(offered, (std::vector<std::string>{"C 2    -" + rt::padr("SHAH & SONS", 40),
                                                 "C6     -" + rt::padr("NEW LIFE CHEMISTS", 40)}))
        << "the display rows, code and name as stored";
    EXPECT_EQ(last_info(), "Information: Completed");
    EXPECT_EQ(by_dbfread(file("CUSTOMER.DBF"), "CUCODE"), "C1||C4|C5 * C 2|C6");
    EXPECT_EQ(testkit::tags_of(file("RCDTL1.DBF")), tags_before);
    EXPECT_FALSE(core::file_exists(file("T1Temp.dbf")));
    EXPECT_EQ(std::count(status_log().begin(), status_log().end(),
                         "4:Checking Customer :C1      of Principle Code: 2 Information Please Wait.. "),
              1);
    EXPECT_EQ(status_log().back(), "4:");
}

// A voucher posted at another station to C6 while the clerk reads the
// list (the first edition's ledger names a customer by its code): at the
// OK C6 is found used and kept, said beside the completion; "C 2" goes.
TEST_F(FirstEdition, ACustomerPostedToWhileTheListIsShownStays) {
    rows("ACCOUNT", {{{"ACISNO", Value("C6")}}, {{"ACISNO", Value("CASH")}}});
    rows("GRLEDGER", {});
    const auto answer = ui.on_select;
    ui.on_select = [&](const rt::Array& choices, const rt::Array& rows) {
        EXPECT_EQ(testkit::wait_for(testkit::spawn([] {
                      accounts::PostVoucher v;
                      v.series = "JV ";
                      v.number = "000001";
                      v.date = Value::date(rt::ymd_to_day(2024, 5, 2));
                      v.lines = {{std::string{'\x80', '\x81'}, "C6", -50}, {std::string{'\x80', '\x82'}, "CASH", 50}};
                      accounts::LedgerSession session;
                      return session.post(v) ? 0 : 1;
                  })),
                  0);
        return answer(choices, rows);
    };
    run(Edition::First, Kind::Customer, chosen({{"C6", ""}, {"C 2", ""}}));
    EXPECT_EQ(offered.size(), 2u);
    EXPECT_EQ(last_info(),
              "Information: Completed\r\nCustomer C6 was used at another station while the list was shown, and was "
              "not deleted.");
    EXPECT_EQ(by_dbfread(file("CUSTOMER.DBF"), "CUCODE"), "C1||C4|C5|C6 * C 2");
    EXPECT_EQ(by_dbfread(file("GRLEDGER.DBF"), "GLACISNO"), "C6|CASH * ");
}

// A customer named only by a packing slip not yet billed (PKHDR, tag on
// the customer) or by a customer order (POHDR, no tag on the customer:
// read in full), each in one principal, is in use and stays; the one named
// by nothing goes.
TEST_F(FirstEdition, CustomersNamedByAPackingSlipOrAnOrderStay) {
    rows("PKHDR", {{{"PHSTOCKIST", Value("C4")}, {"PHSEQNO", Value(12)}, {"PHSERIES", Value("A")}}}, "2");
    rows("POHDR", {{{"ORDCUCODE", Value("C 2")}, {"ORDSEQNO", Value(3)}, {"ORDSR", Value("O")}}});
    rows("POHDR", {}, "2");
    ASSERT_TRUE(run(Edition::First, Kind::Customer, chosen({{"C 2", ""}, {"C4", ""}, {"C6", ""}})));
    EXPECT_EQ(offered, (std::vector<std::string>{"C6     -" + rt::padr("NEW LIFE CHEMISTS", 40)}));
    EXPECT_EQ(last_info(), "Information: Completed");
    EXPECT_EQ(by_dbfread(file("CUSTOMER.DBF"), "CUCODE"), "C1|C 2||C4|C5 * C6");
    // Named by those alone, nothing is free: the refusal, nothing deleted.
    ui.shown.clear();
    offered.clear();
    run(Edition::First, Kind::Customer, chosen({{"C 2", ""}, {"C4", ""}}));
    EXPECT_TRUE(offered.empty());
    EXPECT_EQ(last_info(), "Information: Transactions are There , \r\nCan not Delete any Customer");
    EXPECT_EQ(by_dbfread(file("CUSTOMER.DBF"), "CUCODE"), "C1|C 2||C4|C5 * C6");
}

// A table cut short by 60 bytes (a copy broken off): its index still
// names a row the file no longer holds. The deletion ends at the move it
// cannot make, says which table wants its index rebuilt, and deletes
// nothing: a usage test read in part cannot tell which masters are free.
// The customer list itself; the batches of a product, whose batch with
// opening stock (B99) comes after the lost row in the index.
TEST_F(FirstEdition, ATableCutShortIsRefusedAndNothingIsDeleted) {
    struct Case {
        Kind kind;
        const char* cut;
        const char* master;  // the master table and its code field
        const char* code;
        const char* told;
        std::function<void()> make;
        rt::Array chosen;
    };
    const Case cases[] = {
        {Kind::Customer, "CUSTOMER.DBF", "CUSTOMER.DBF", "CUCODE",
         "CUSTOMER.DBF: the index does not fit the table; run Indexing. No customer was deleted.",
         [&] {
             for (int i = 10; i < 40; ++i)
                 rows("CUSTOMER", {{{"CUCODE", Value("D" + std::to_string(i))}, {"CUNAME", Value("PARTY")}}});
         },
         chosen({{"C6", ""}, {"D10", ""}})},
        {Kind::Product, "BATCH.DBF", "PRODUCT.DBF", "PDCODE",
         "BATCH.DBF: the index does not fit the table; run Indexing. No product was deleted.",
         [&] {
             rows("PRODUCT", {{{"PDCODE", Value("Z1")}}, {{"PDCODE", Value("Z2")}}});
             rows("BATCH", {{{"BHPDCODE", Value("Z1")}, {"BHNO", Value("B99")}, {"BHOPQTY", Value(5)}}});
             for (int i = 10; i <= 30; ++i)
                 rows("BATCH", {{{"BHPDCODE", Value("Z1")}, {"BHNO", Value("B" + std::to_string(i))}}});
         },
         chosen({{"Z1", ""}, {"Z2", ""}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cut);
        c.make();
        const std::string path = file(c.cut);
        const std::string whole = testkit::read_file(path);
        std::filesystem::resize_file(path, whole.size() - 60);
        const std::string masters = by_dbfread(file(c.master), c.code);
        ASSERT_NE(masters.find(" * "), std::string::npos) << masters;
        errors.clear();
        ui.shown.clear();
        offered.clear();
        ::alarm(30);  // a walk that stays on one row never ends: the alarm ends the test
        run(Edition::First, c.kind, c.chosen);
        ::alarm(0);
        EXPECT_TRUE(offered.empty());
        ASSERT_EQ(ui.count("error"), 1u);
        EXPECT_EQ(ui.shown.back().text, c.told);
        EXPECT_EQ(by_dbfread(file(c.master), c.code), masters);
        EXPECT_LE(errors.size(), 3u) << "the table's count at the open and the one failed move";
        std::ofstream(path, std::ios::binary | std::ios::trunc) << whole;
    }
}

TEST_F(FirstEdition, NoFreeCustomerIsRefusedAndACancelledOrEmptiedListDeletesNothing) {
    rows("SIHDR", {{{"SISTOCKIST", Value("C1")}}});
    run(Edition::First, Kind::Customer, chosen({{"C1", ""}}));
    EXPECT_EQ(last_info(), "Information: Transactions are There , \r\nCan not Delete any Customer");
    EXPECT_TRUE(offered.empty());

    cancel = true;
    ui.shown.clear();
    run(Edition::First, Kind::Customer, chosen({{"C4", ""}, {"C5", ""}}));
    EXPECT_EQ(offered.size(), 2u);
    EXPECT_EQ(last_info(), "none");

    cancel = false;
    untick = {"C4     -" + rt::padr("RAO PHARMA", 40), "C5     -" + rt::padr("PATEL AGENCIES", 40)};
    run(Edition::First, Kind::Customer, chosen({{"C4", ""}, {"C5", ""}}));
    EXPECT_EQ(last_info(), "Information: Completed");
    EXPECT_EQ(by_dbfread(file("CUSTOMER.DBF"), "CUCODE"), "C1|C 2||C4|C5|C6 * ");
}

// With several principals on and none at the program's version no table
// of any principal is read: nothing may be shown free.
TEST_F(FirstEdition, NoPrincipalAtTheVersionOffersNoCustomerOrSupplier) {
    rt::register_function("GETPCOMPANYARRAY", [](rt::Args) { return Value(rt::Array()); });
    rows("SUPPLIER", {{{"SUCODE", Value("S1")}, {"SUNAME", Value("CIPLA DEPOT")}}});
    run(Edition::First, Kind::Customer, chosen({{"C6", ""}}));
    EXPECT_EQ(last_info(), "Information: Transactions are There , \r\nCan not Delete any Customer");
    run(Edition::First, Kind::Supplier, chosen({{"S1", ""}}));
    EXPECT_EQ(last_info(), "Information: Transactions are There , \r\nCan not Delete any Supplier");
    EXPECT_EQ(by_dbfread(file("SUPPLIER.DBF"), "SUCODE"), "S1 * ");
}

// Each supplier test of the first edition, each in one principal; the
// checking stops at the first principal that uses the supplier.
TEST_F(FirstEdition, SuppliersUsedByAnyDocumentOfAnyPrincipalStay) {
    rows("SUPPLIER", {{{"SUCODE", Value("S1")}, {"SUNAME", Value("CIPLA DEPOT")}},
                      {{"SUCODE", Value("S 2")}, {"SUNAME", Value("LUPIN C&F")}},
                      {{"SUCODE", Value("S3")}, {"SUNAME", Value("SUN AGENCY")}},
                      {{"SUCODE", Value("S4")}, {"SUNAME", Value("ZYDUS STOCKIST")}},
                      {{"SUCODE", Value("S5")}, {"SUNAME", Value("ALKEM C&F")}},
                      {{"SUCODE", Value("S6")}, {"SUNAME", Value("MANKIND DEPOT")}}});
    rows("DISCSUP", {{{"MDCUCODE", Value("S1")}}}, "2");
    rows("PKHDR", {{{"PHSTOCKIST", Value("S 2")}}});
    rows("PIHDR", {{{"PISPCD", Value("S3")}}}, "2");
    rows("TIHDR", {{{"PISPCD", Value("S4")}}});
    rows("CHLNDTL", {{{"LDSPCODE", Value("S5")}}}, "2");
    EXPECT_EQ(masters::supplier_uses(Edition::First, "S1     ", {"1", "2"}).size(), 1u);
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(masters::supplier_uses(Edition::First, "S5     ", {"1", "2"}).get(1))),
              "PURCHASE CHALLAN");
    status_log().clear();
    masters::supplier_uses(Edition::First, "S 2    ", {"1", "2"});
    EXPECT_EQ(status_log(), (std::vector<std::string>{"4:Checking Supplier :S 2     Information  Please Wait.. "}));
    run(Edition::First, Kind::Supplier,
        chosen({{"S1", ""}, {"S 2", ""}, {"S3", ""}, {"S4", ""}, {"S5", ""}, {"S6", ""}}));
    EXPECT_EQ(offered, (std::vector<std::string>{"S6     -" + rt::padr("MANKIND DEPOT", 40)}));
    EXPECT_EQ(by_dbfread(file("SUPPLIER.DBF"), "SUCODE"), "S1|S 2|S3|S4|S5 * S6");
}

// Only party accounts with no opening balance are ever offered, and then
// only when no customer, supplier, ledger line or TDS certificate has the
// number.
TEST_F(FirstEdition, AccountsAreOfferedOnlyWhenFreePartyAccountsWithoutOpeningBalance) {
    set_sys("SCH_CUST"_sym, Value(20));
    set_sys("SUPSCISNO"_sym, Value(30));
    rows("ACCOUNT", {{{"ACISNO", Value("A1")}, {"ACNAME", Value("FREE DEBTOR")}, {"ACSCISNO", Value(20)}},
                     {{"ACISNO", Value("A2")},
                      {"ACNAME", Value("OPENING DEBTOR")},
                      {"ACSCISNO", Value(20)},
                      {"ACOPBAL", Value(150.5)}},
                     {{"ACISNO", Value("A3")}, {"ACNAME", Value("RENT")}, {"ACSCISNO", Value(40)}},
                     {{"ACISNO", Value("A4")}, {"ACNAME", Value("POSTED CREDITOR")}, {"ACSCISNO", Value(30)}},
                     {{"ACISNO", Value("C6")}, {"ACNAME", Value("NEW LIFE CHEMISTS")}, {"ACSCISNO", Value(20)}},
                     {{"ACISNO", Value("A 6")}, {"ACNAME", Value("FREE CREDITOR")}, {"ACSCISNO", Value(30)}}});
    rows("GRLEDGER", {{{"GLACISNO", Value("A4")}}});
    run(Edition::First, Kind::Account,
        chosen({{"A1", ""}, {"A2", ""}, {"A3", ""}, {"A4", ""}, {"C6", ""}, {"A 6", ""}}));
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0].substr(0, 3), "A1 ");
    EXPECT_EQ(offered[1].substr(0, 4), "A 6 ");
    EXPECT_EQ(by_dbfread(file("ACCOUNT.DBF"), "ACISNO"), "A2|A3|A4|C6 * A1|A 6");
}

// A group with a product, one named by a customer or a supplier discount
// stay; the other two go. A master group named by a group, a
// representative or a customer share stays.
TEST_F(FirstEdition, GroupsAndMasterGroupsInUseStay) {
    rows("GROUP", {{{"GPCODE", Value("G1")}, {"GPNAME", Value("TABLETS")}, {"GPMGPCODE", Value("M1")}},
                   {{"GPCODE", Value("G 2")}, {"GPNAME", Value("SYRUPS")}},
                   {{"GPCODE", Value("G3")}, {"GPNAME", Value("INJECTIONS")}},
                   {{"GPCODE", Value("G4")}, {"GPNAME", Value("OINTMENTS")}},
                   {{"GPCODE", Value("G5")}, {"GPNAME", Value("DROPS")}}});
    rows("PRODUCT", {{{"PDCODE", Value("P1")}, {"PDGPCODE", Value("G1")}}});
    rows("DISCMAS", {{{"MDGPCODE", Value("G 2")}}});
    rows("DISCSUP", {{{"MDGPCODE", Value("G3")}}});
    run(Edition::First, Kind::Group, chosen({{"G1", ""}, {"G 2", ""}, {"G3", ""}, {"G4", ""}, {"G5", ""}}));
    EXPECT_EQ(offered.size(), 2u);
    EXPECT_EQ(by_dbfread(file("GROUP.DBF"), "GPCODE"), "G1|G 2|G3 * G4|G5");

    rows("MSGROUP", {{{"MGCODE", Value("M1")}, {"MGNAME", Value("CARDIAC")}},
                     {{"MGCODE", Value("M2")}, {"MGNAME", Value("DIABETIC")}},
                     {{"MGCODE", Value("M3")}, {"MGNAME", Value("GENERAL")}},
                     {{"MGCODE", Value("M4")}, {"MGNAME", Value("DERMA")}}});
    rows("MSR", {{{"MRCODE", Value("R1")}, {"MRMGCODE", Value("M2")}}});
    rows("MS", {{{"MSMGCODE", Value("M3")}}});
    run(Edition::First, Kind::MasterGroup, chosen({{"M1", ""}, {"M2", ""}, {"M3", ""}, {"M4", ""}}));
    EXPECT_EQ(offered, (std::vector<std::string>{"M4     -DERMA                         "}));
    EXPECT_EQ(by_dbfread(file("MSGROUP.DBF"), "MGCODE"), "M1|M2|M3 * M4");
}

// A product with opening stock in a batch, a note line or a stock line
// stays; one whose batches hold no opening stock goes with every batch;
// location stock counts only with locations kept.
TEST_F(FirstEdition, ProductsGoWithTheirBatchesWhenNothingUsesThem) {
    rows("PRODUCT", {{{"PDCODE", Value("P1")}, {"PDGPCODE", Value("G1")}},
                     {{"PDCODE", Value("P 2")}, {"PDGPCODE", Value("G1")}},
                     {{"PDCODE", Value("P3")}, {"PDGPCODE", Value("G2")}},
                     {{"PDCODE", Value("P4")}, {"PDGPCODE", Value("G2")}},
                     {{"PDCODE", Value("P5")}, {"PDGPCODE", Value("G3")}}});
    rows("BATCH", {{{"BHPDCODE", Value("P1")}, {"BHNO", Value("B1")}, {"BHOPQTY", Value(10)}},
                   {{"BHPDCODE", Value("P 2")}, {"BHNO", Value("B1")}, {"BHOPQTY", Value(0)}},
                   {{"BHPDCODE", Value("P 2")}, {"BHNO", Value("B2")}, {"BHOPQTY", Value(-1)}},
                   {{"BHPDCODE", Value("P5")}, {"BHNO", Value("B1")}}});
    rows("CRDRDTL", {{{"CDPDCODE", Value("P3")}}});
    rows("STOCK", {{{"STPDCODE", Value("P4")}, {"STBHNO", Value("B1")}}});
    rows("STKLOC", {{{"LCPDCODE", Value("P5")}, {"OPQTY", Value(4)}}});
    set_sys("MULTIGODOWN"_sym, Value(true));
    run(Edition::First, Kind::Product, chosen({{"P1", "G1"}, {"P 2", "G1"}, {"P3", "G2"}, {"P4", "G2"}, {"P5", "G3"}}));
    EXPECT_EQ(offered, (std::vector<std::string>{"P 2-G1"}));
    EXPECT_EQ(by_dbfread(file("PRODUCT.DBF"), "PDCODE"), "P1|P3|P4|P5 * P 2");
    EXPECT_EQ(by_dbfread(file("BATCH.DBF"), "BHPDCODE"), "P1|P5 * P 2|P 2");

    set_sys("MULTIGODOWN"_sym, Value(false));
    run(Edition::First, Kind::Product, chosen({{"P5", "G3"}}));
    EXPECT_EQ(by_dbfread(file("PRODUCT.DBF"), "PDCODE"), "P1|P3|P4 * P 2|P5");
    EXPECT_EQ(by_dbfread(file("STKLOC.DBF"), "LCPDCODE"), "P5 * ") << "location rows stay";
}

// A principal with stock lines and the current one stay; a free one goes,
// and its files are moved aside into the folder the message names, not
// erased.
TEST_F(FirstEdition, AFreePrincipalGoesAndItsFilesAreKeptAside) {
    three_principals();
    run(Edition::First, Kind::Principal, chosen({{"1", ""}, {"2", ""}, {"3", ""}}));
    EXPECT_EQ(offered, (std::vector<std::string>{"2|SECOND PHARMA                 "}));
    EXPECT_EQ(by_dbfread(file("PCOMPANY.DBF"), "PCCODE"), "1|3 * 2");
    const std::string kept = dir.file("DELPRIN2");
    EXPECT_TRUE(core::file_exists(kept + "/2PRODUCT.DBF"));
    EXPECT_TRUE(core::file_exists(kept + "/2STOCK.DBF"));
    EXPECT_FALSE(core::file_exists(file("2PRODUCT.DBF")));
    EXPECT_TRUE(core::file_exists(file("3STOCK.DBF")));
    EXPECT_EQ(by_dbfread(kept + "/2PRODUCT.DBF", "PDCODE"), "P9 * ");
    const std::string info = last_info();
    EXPECT_EQ(info.rfind("Information: Completed\r\n", 0), 0u) << info;
    EXPECT_NE(info.find("DELPRIN2"), std::string::npos) << info;

    set_sys("MULTIPCOMP"_sym, Value(false));
    run(Edition::First, Kind::Principal, chosen({{"3", ""}}));
    EXPECT_EQ(last_info(), "Information: No Principle is available , \r\nCan not Delete any Principle");
}

// A principal deletion killed while it moves the principal's files, after
// its row went: some files are in DELPRIN2, the rest still beside the
// company's. The next deletion run moves the rest there and says so.
TEST_F(FirstEdition, APrincipalsFilesLeftByAKilledMoveAreMovedByTheNextRun) {
    three_principals();
    const auto in_company = [&] {
        std::vector<std::string> out;
        for (const char* f : {"2PRODUCT.DBF", "2PRODUCT.CDX", "2STOCK.DBF", "2STOCK.CDX"})
            if (core::file_exists(file(f))) out.push_back(f);
        return out;
    };
    const auto before = in_company();
    ASSERT_GE(before.size(), 2u);
    {
        testkit::StoppedWriter w("principal file moved#1", [&] {
            run(Edition::First, Kind::Principal, chosen({{"2", ""}}));
            return 0;
        });
        ASSERT_TRUE(w.stopped());
        w.kill();
    }
    EXPECT_EQ(by_dbfread(file("PCOMPANY.DBF"), "PCCODE"), "1|3 * 2");
    EXPECT_EQ(in_company().size(), before.size() - 1) << "one file moved before the kill";
    ui.shown.clear();

    // The next run (nothing free to delete: 3 has stock lines).
    run(Edition::First, Kind::Principal, chosen({{"3", ""}}));
    EXPECT_TRUE(in_company().empty());
    const std::string kept = dir.file("DELPRIN2");
    for (const std::string& f : before) EXPECT_TRUE(core::file_exists(kept + "/" + f)) << f;
    EXPECT_EQ(by_dbfread(kept + "/2PRODUCT.DBF", "PDCODE"), "P9 * ");
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.front().text, std::to_string(before.size() - 1) +
                                         " file(s) left behind by an earlier deletion of principal(s) moved to " +
                                         rt::settings().default_dir + "\\DELPRIN2");
    EXPECT_TRUE(core::file_exists(file("3STOCK.DBF")));

    // Once moved, a later run finds nothing left and says nothing of it.
    ui.shown.clear();
    run(Edition::First, Kind::Principal, chosen({{"3", ""}}));
    for (const testkit::Shown& b : ui.shown) EXPECT_EQ(b.text.find("left behind"), std::string::npos) << b.text;
}

// A product deletion killed after its first row was written is undone
// whole when the company is next opened: the product keeps every batch.
TEST_F(FirstEdition, AProductDeletionKilledHalfWayIsUndoneWhole) {
    rows("PRODUCT", {{{"PDCODE", Value("P1")}}, {{"PDCODE", Value("P 2")}}});
    rows("BATCH", {{{"BHPDCODE", Value("P1")}, {"BHNO", Value("B1")}},
                   {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B2")}},
                   {{"BHPDCODE", Value("P 2")}, {"BHNO", Value("B1")}}});
    const pid_t child = ::fork();
    if (child == 0) {
        accounts::set_rewrite_write_hook([](long n) {
            if (n >= 2) ::raise(SIGKILL);
        });
        run(Edition::First, Kind::Product, chosen({{"P1", ""}, {"P 2", ""}}));
        ::_exit(0);
    }
    int st = 0;
    ::waitpid(child, &st, 0);
    ASSERT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == SIGKILL);
    EXPECT_NE(by_dbfread(file("BATCH.DBF"), "BHPDCODE"), "P1|P1|P 2 * ") << "the kill landed after a write";
    EXPECT_EQ(accounts::undo_cut_short_rewrites(), 1);
    EXPECT_EQ(by_dbfread(file("BATCH.DBF"), "BHPDCODE"), "P1|P1|P 2 * ");
    EXPECT_EQ(by_dbfread(file("PRODUCT.DBF"), "PDCODE"), "P1|P 2 * ");
}

// A station with a document open keeps the deletion from starting: nothing
// is tested or deleted. While the deletion runs (its list on the screen,
// between the usage test and the deletion) no station can open a document.
TEST_F(FirstEdition, NoDocumentIsEnteredAnywhereWhileADeletionRuns) {
    {
        testkit::StationEnteringDocuments entering;
        ASSERT_TRUE(entering.took());
        run(Edition::First, Kind::Customer, chosen({{"C6", ""}}));
        ASSERT_FALSE(ui.shown.empty());
        EXPECT_EQ(ui.shown.back().kind, "warning");
        EXPECT_NE(ui.shown.back().text.find("Delete Masters"), std::string::npos) << ui.shown.back().text;
        EXPECT_TRUE(offered.empty());
        EXPECT_EQ(by_dbfread(file("CUSTOMER.DBF"), "CUCODE"), "C1|C 2||C4|C5|C6 * ");
    }
    bool other_took = true;
    const auto answer = ui.on_select;
    ui.on_select = [&](const rt::Array& choices, const rt::Array& rows) {
        testkit::StationEnteringDocuments late;
        other_took = late.took();
        return answer(choices, rows);
    };
    run(Edition::First, Kind::Customer, chosen({{"C6", ""}}));
    EXPECT_FALSE(other_took);
    EXPECT_EQ(last_info(), "Information: Completed");
    EXPECT_EQ(by_dbfread(file("CUSTOMER.DBF"), "CUCODE"), "C1|C 2||C4|C5 * C6");
    testkit::StationEnteringDocuments after;
    EXPECT_TRUE(after.took()) << "the lock goes with the run";
}

// ---- Second edition

class SecondEdition : public Deletion {
protected:
    const char* edition() const override { return "QX"; }
};

// Each unindexed table of the second edition keeps a product; so do
// prescriptions and stock lines; a product named nowhere goes.
TEST_F(SecondEdition, ProductsNamedByAnyDocumentStay) {
    rows("PRODUCT", {{{"PDCODE", Value("P1")}, {"PDNAME", Value("CROCIN 500")}},
                     {{"PDCODE", Value("P 2")}, {"PDNAME", Value("DOLO 650")}},
                     {{"PDCODE", Value("P3")}, {"PDNAME", Value("BENADRYL")}},
                     {{"PDCODE", Value("P4")}, {"PDNAME", Value("VICKS")}},
                     {{"PDCODE", Value("P5")}, {"PDNAME", Value("ENO")}}});
    rows("C_CATDTL", {{{"PDCD", Value("P1")}}});
    rows("PORDER", {{{"POPDCODE", Value("P3")}}});
    rows("C_STOCK", {{{"PDCD", Value("P4")}, {"BHNO", Value("B1")}}});
    rows("BATCH", {{{"BHPDCODE", Value("P 2")}, {"BHNO", Value("B1")}}});
    run(Edition::Second, Kind::Product,
        chosen({{"P1", "CROCIN 500"}, {"P 2", "DOLO 650"}, {"P3", "BENADRYL"}, {"P4", "VICKS"}, {"P5", "ENO"}}));
    EXPECT_EQ(offered, (std::vector<std::string>{"P 2-DOLO 650", "P5-ENO"}));
    EXPECT_EQ(by_dbfread(file("PRODUCT.DBF"), "PDCODE"), "P1|P3|P4 * P 2|P5");
    EXPECT_EQ(by_dbfread(file("BATCH.DBF"), "BHPDCODE"), " * P 2");
}

TEST_F(SecondEdition, PatientsAndDoctorsInUseStay) {
    const std::string r1 = std::string("\xff\xff") + "001";
    const std::string r2 = std::string("\xff\xff") + "002";
    const std::string r3 = std::string("\xff\xff") + "003";
    rows("C_DOCTOR", {{{"DTCD", Value("D1")}, {"DTNAME", Value("DR MEHTA")}},
                      {{"DTCD", Value("D 2")}, {"DTNAME", Value("DR RAO")}},
                      {{"DTCD", Value("D3")}, {"DTNAME", Value("DR SHAH")}}});
    rows("C_PATMST", {{{"PTCD", Value(r1)}, {"PTNAME", Value("ASHA")}, {"DTCD", Value("D 2")}},
                      {{"PTCD", Value(r2)}, {"PTNAME", Value("RAVI")}},
                      {{"PTCD", Value(r3)}, {"PTNAME", Value("MEENA")}}});
    rows("C_SIHDR", {{{"DTCD", Value("D1")}, {"PATIENT", Value(r1)}}});
    rows("C_PATREM", {{{"PTCD", Value(r2)}}});
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(masters::doctor_uses("D 2    ").get(1))), "Patient");
    run(Edition::Second, Kind::Doctor, chosen({{"D1", ""}, {"D 2", ""}, {"D3", ""}}));
    EXPECT_EQ(offered.size(), 1u);
    EXPECT_EQ(by_dbfread(file("C_DOCTOR.DBF"), "DTCD"), "D1|D 2 * D3");
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(masters::patient_uses(r2).get(1))), "Remainder");
    run(Edition::Second, Kind::Patient, chosen({{r1.c_str(), ""}, {r2.c_str(), ""}, {r3.c_str(), ""}}));
    EXPECT_EQ(offered.size(), 1u);
    EXPECT_EQ(by_dbfread(file("C_PATMST.DBF"), "PTNAME"), "ASHA|RAVI * MEENA");
}

// An account a patient names as its ledger account stays, though no line
// is posted to it yet: the patient's bills would be refused without it.
TEST_F(SecondEdition, AnAccountAPatientNamesStays) {
    set_sys("CUST_SCH"_sym, Value(20));
    rows("ACCOUNT", {{{"ACISNO", Value("PAT1")}, {"ACNAME", Value("PATIENTS")}, {"ACSCISNO", Value(20)}},
                     {{"ACISNO", Value("PAT2")}, {"ACNAME", Value("FREE DEBTOR")}, {"ACSCISNO", Value(20)}}});
    rows("C_PATMST", {{{"PTCD", Value("P0001")}, {"PTNAME", Value("ASHA")}, {"ACISNO", Value("PAT1")}}});
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(masters::account_uses("PAT1   ").get(1))), "Patient");
    run(Edition::Second, Kind::Account, chosen({{"PAT1", ""}, {"PAT2", ""}}));
    EXPECT_EQ(offered.size(), 1u);
    EXPECT_EQ(by_dbfread(file("ACCOUNT.DBF"), "ACISNO"), "PAT1 * PAT2");
}

TEST_F(SecondEdition, KindsOfTheOtherEditionAreRefused) {
    EXPECT_FALSE(run(Edition::Second, Kind::Principal, chosen({{"2", ""}})));
    EXPECT_FALSE(run(Edition::Second, Kind::MasterGroup, chosen({{"M1", ""}})));
    EXPECT_FALSE(run(Edition::First, Kind::Patient, chosen({{"X", ""}})));
}

}  // namespace

// The converters of older second-edition tables on a company folder holding
// old-layout C_*.DBF files made with the table engine: each runs once and
// puts its old table aside, never empties a target that holds rows, says
// what it converted and left out, and a run killed half-way leaves the old
// table whole and runs again. The tables written are read back by
// python3-dbfread.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <strings.h>
#include <tuple>

#include "admin/company_setup/converters.h"
#include "admin/company_setup/register.h"
#include "core/testkit.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;

class Convert : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }

    void SetUp() override {
        TablesFixture::SetUp();
        company_setup::register_setup();
        for (const char* t : {"GROUP", "PRODUCT"}) check(t);
    }

    // The file of the company folder whose name is `name` in any case; ""
    // when there is none.
    std::string on_disk(const std::string& name) const {
        for (const auto& e : std::filesystem::directory_iterator(dir.str()))
            if (strcasecmp(e.path().filename().c_str(), name.c_str()) == 0) return e.path().string();
        return "";
    }
    bool exists(const std::string& name) const { return !on_disk(name).empty(); }

    // The rows of a file of the company folder as python3-dbfread reads them
    // (deleted rows left out): the fields joined by "|", trailing blanks cut.
    std::vector<std::string> dbfread_rows(const std::string& name, const std::string& fields) const {
        const std::string path = on_disk(name);
        EXPECT_FALSE(path.empty()) << name;
        const std::string cmd =
            "/usr/bin/python3 -c 'import sys, dbfread\n"
            "t = dbfread.DBF(sys.argv[1], char_decode_errors=\"replace\")\n"
            "for r in t:\n"
            "    print(\"|\".join(str(r[n]).rstrip() for n in sys.argv[2].split(\",\")))' '" +
            path + "' '" + fields + "'";
        std::vector<std::string> out;
        FILE* p = ::popen(cmd.c_str(), "r");
        if (!p) return out;
        char line[1024];
        while (std::fgets(line, sizeof line, p)) {
            std::string s(line);
            while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
            out.push_back(s);
        }
        EXPECT_EQ(::pclose(p), 0) << cmd;
        return out;
    }

    std::string report() const {
        std::ifstream in(on_disk("Convert.txt"));
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // The rows of a table class in record order, the fields as shown()
    // joined by "|".
    static Texts class_rows(const char* cls, std::initializer_list<const char*> fields) {
        auto t = open(cls);
        Texts out;
        t->lib_setorder(Value(0));
        for (t->go_top(); !t->eof(); t->skip(1)) {
            std::string line;
            for (const char* f : fields) line += (line.empty() ? "" : "|") + shown(t->get(rt::Symbol(f)));
            out.push_back(line);
        }
        t->CLOSE();
        return out;
    }
    void master_case(bool (*convert)(), const char* old_file, std::initializer_list<const char*> layout,
                     std::initializer_list<Row> rows, const char* target, std::initializer_list<const char*> fields,
                     const Texts& expected);

    // An old group table: three rows, the second with a code shorter than
    // its field and inner blanks in its name, the third repeating the first
    // one's code.
    void old_groups() {
        old_table("C_GROUP.DBF", {"GPCD C 7 0", "GPNAME C 30 0", "SHORTNAME C 10 0", "MARGIN N 8 2"},
                  {{{"GPCD", Value("G000001")}, {"GPNAME", Value("CARDIAC")}, {"MARGIN", Value(12.5)}},
                   {{"GPCD", Value("G2")}, {"GPNAME", Value("EYE  AND EAR")}, {"SHORTNAME", Value("EYE")}},
                   {{"GPCD", Value("G000001")}, {"GPNAME", Value("CARDIAC AGAIN")}}});
    }
};

TEST_F(Convert, AnOldTableIsConvertedOncePutAsideAndReported) {
    old_groups();
    ASSERT_TRUE(company_setup::UPDATEDATAINNEWGROUP());
    const Texts groups = {"G000001|CARDIAC||12.5", "G2|EYE  AND EAR|EYE|0.0"};
    EXPECT_EQ(dbfread_rows("GROUP.DBF", "GPCODE,GPNAME,SHORTNAME,MARGIN"), groups);
    EXPECT_FALSE(exists("C_GROUP.DBF"));
    EXPECT_FALSE(exists("C_GROUP.CDX"));
    ASSERT_TRUE(exists("C_GROUP.OLD"));
    EXPECT_EQ(dbfread_rows("C_GROUP.OLD", "GPCD").size(), 3u);
    EXPECT_FALSE(exists("CONVJRNL"));
    const std::string text = report();
    EXPECT_NE(text.find("UPDATEDATAINNEWGROUP: C_GROUP.DBF into GROUP: 3 rows read, 2 converted, 1 left out, 0 not "
                        "written"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("record 3: left out, an earlier row of C_GROUP.DBF has the code G000001"), std::string::npos)
        << text;
    // A row left out is said in a box as well.
    EXPECT_EQ(ui.count("info"), 1u);

    // Run again (the open check runs it only while the old table is there;
    // run by hand it finds nothing to do).
    ASSERT_TRUE(company_setup::UPDATEDATAINNEWGROUP());
    EXPECT_EQ(dbfread_rows("GROUP.DBF", "GPCODE,GPNAME,SHORTNAME,MARGIN"), groups);
    EXPECT_FALSE(exists("C_GROUP.O01"));
}

TEST_F(Convert, AnOldTableThatComesBackAddsOnlyWhatTheCurrentTableLacks) {
    // The company's products are in use; an old product table copied back
    // by hand must not replace them.
    auto p = open("PRODUCT");
    add(*p, {{"PDCODE", Value("P1")}, {"PDNAME", Value("CURRENT NAME")}});
    add(*p, {{"PDCODE", Value("P3")}, {"PDNAME", Value("ONLY CURRENT")}});
    p->CLOSE();
    old_table("C_PD1MST.DBF", {"PDCD C 12 0", "PDNAME C 40 0", "PACKING C 10 0"},
              {{{"PDCD", Value("P1")}, {"PDNAME", Value("OLD NAME")}, {"PACKING", Value("10X10")}},
               {{"PDCD", Value("P2")}, {"PDNAME", Value("ONLY OLD")}, {"PACKING", Value("1X15")}}});
    ASSERT_TRUE(company_setup::UPDATEDATAINNEWPRODUCT());
    EXPECT_EQ(column("PRODUCT", "PDNAME"), (Texts{"CURRENT NAME", "ONLY CURRENT", "ONLY OLD"}));
    EXPECT_EQ(column("PRODUCT", "PDPACKING"), (Texts{"", "", "1X15"}));
    EXPECT_TRUE(exists("C_PD1MST.OLD"));
    const std::string text = report();
    EXPECT_NE(text.find("2 rows read, 1 converted, 1 left out, 0 not written"), std::string::npos) << text;
    EXPECT_NE(text.find("record 1: left out, PRODUCT holds P1 already"), std::string::npos) << text;
}

TEST_F(Convert, AConversionKilledHalfWayLeavesTheOldTableWholeAndRunsAgainWhole) {
    old_table("C_GROUP.DBF", {"GPCD C 7 0", "GPNAME C 30 0", "SHORTNAME C 10 0", "MARGIN N 8 2"},
              {{{"GPCD", Value("A1")}, {"GPNAME", Value("ANTIBIOTIC")}},
               {{"GPCD", Value("A2")}, {"GPNAME", Value("ANALGESIC")}},
               {{"GPCD", Value("A3")}, {"GPNAME", Value("ANTACID")}}});
    auto g = open("GROUP");
    add(*g, {{"GPCODE", Value("Z9")}, {"GPNAME", Value("OWN GROUP")}});
    g->CLOSE();
    {
        testkit::StoppedWriter run("convert#2", [] { return company_setup::UPDATEDATAINNEWGROUP() ? 0 : 1; });
        ASSERT_TRUE(run.stopped()) << run.result();
        run.kill();
    }
    // Two groups were written when it died; the old table is whole and still
    // in its place.
    EXPECT_EQ(dbfread_rows("GROUP.DBF", "GPCODE"), (Texts{"Z9", "A1", "A2"}));
    EXPECT_EQ(dbfread_rows("C_GROUP.DBF", "GPCD"), (Texts{"A1", "A2", "A3"}));
    EXPECT_FALSE(exists("C_GROUP.OLD"));

    ASSERT_TRUE(company_setup::UPDATEDATAINNEWGROUP());
    EXPECT_EQ(dbfread_rows("GROUP.DBF", "GPCODE,GPNAME"),
              (Texts{"Z9|OWN GROUP", "A1|ANTIBIOTIC", "A2|ANALGESIC", "A3|ANTACID"}));
    EXPECT_TRUE(exists("C_GROUP.OLD"));
    EXPECT_FALSE(exists("C_GROUP.DBF"));
    EXPECT_FALSE(exists("CONVJRNL"));
    EXPECT_NE(report().find("3 rows read, 3 converted, 0 left out, 0 not written"), std::string::npos) << report();
}

// A company of the older release that never had the current table: the
// converter makes the table, converts into it and puts the old table
// aside; no error goes to the handler on the way (a table not made yet is
// not opened to ask whether it holds rows).
TEST_F(Convert, ATargetThatDoesNotExistYetIsMadeAndConvertedInto) {
    struct Case {
        bool (*convert)();
        const char* old_file;
        std::vector<dbf::FieldDef> layout;
        Row row;
        const char* target;
        const char* fields;
        const char* expected;
    };
    const Case cases[] = {
        {company_setup::UPDATEDATAINNEWGENMAST, "C_GENMST.DBF", {C("GENCD", 5), C("GENNAME", 50)},
         {{"GENCD", Value("G01")}, {"GENNAME", Value("PARACETAMOL  IP")}}, "GENMAST.DBF", "GENCODE,GENNAME",
         "G01|PARACETAMOL  IP"},
        {company_setup::UPDATEDATAINNEWTAX, "C_TAXMST.DBF", {C("TXCD", 7), C("DESC", 10), N("TAXRT", 8, 4)},
         {{"TXCD", Value("T5")}, {"DESC", Value("VAT 5%")}, {"TAXRT", Value(5)}}, "TAXTYPE.DBF",
         "TXSEQNO,TXDESC,TXRSTRATE,TXBEFOREDS", "T5|VAT 5%|5.0|True"},
        {company_setup::UPDATEDATAINNEWCUSTOMER, "C_CUMST.DBF", {C("CUCODE", 7), C("CUNAME", 40)},
         {{"CUCODE", Value("C1")}, {"CUNAME", Value("CITY  MEDICALS")}}, "CUSTOMER.DBF", "CUCODE,CUNAME,CUSCISNO",
         "C1|CITY  MEDICALS|9"},
        {company_setup::UPDATEDATAINNEWSUPPLIER, "C_SUPMST.DBF", {C("SUCODE", 7), C("SUPNAME", 40)},
         {{"SUCODE", Value("S1")}, {"SUPNAME", Value("MEDICO  AGENCIES")}}, "SUPPLIER.DBF", "SUCODE,SUNAME,SUSCISNO",
         "S1|MEDICO  AGENCIES|10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.old_file);
        ASSERT_FALSE(exists(c.target));
        old_file(c.old_file, c.layout, {c.row});
        errors.clear();
        ui.shown.clear();
        ASSERT_TRUE(c.convert());
        EXPECT_TRUE(errors.empty()) << errors.front().text();
        EXPECT_TRUE(ui.shown.empty()) << ui.shown.front().text;
        EXPECT_EQ(dbfread_rows(c.target, c.fields), Texts{c.expected});
        const std::string stem = std::string(c.old_file).substr(0, std::string(c.old_file).find('.'));
        EXPECT_TRUE(exists(stem + ".OLD"));
        EXPECT_FALSE(exists(c.old_file));
        EXPECT_NE(report().find(std::string(c.old_file) + " into "), std::string::npos) << report();
        EXPECT_NE(report().find("1 rows read, 1 converted, 0 left out, 0 not written"), std::string::npos)
            << report();
    }
}

// An old table cut short (a copy broken off): its header counts three
// groups, the file holds one whole row. The conversion is refused with a
// box that names the rows missing; the old table stays where it was, as
// it was, and nothing is written.
TEST_F(Convert, AnOldTableCutShortIsRefusedWithTheMissingRowsNamedAndStays) {
    old_groups();
    const std::string path = on_disk("C_GROUP.DBF");
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 60);
    std::ifstream in(path, std::ios::binary);
    const std::string before((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(company_setup::UPDATEDATAINNEWGROUP());
    const std::string said =
        "C_GROUP.DBF into GROUP: not converted, C_GROUP.DBF is cut short: rows 2 to 3 of 3 are missing; nothing was "
        "converted and the table stays where it is";
    EXPECT_TRUE(ui.showed_only("info", "Data Conversion", said + "\r\nCheck Convert.txt file in your Data Dir"));
    EXPECT_NE(report().find(said), std::string::npos) << report();
    std::ifstream again(on_disk("C_GROUP.DBF"), std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()), before);
    EXPECT_FALSE(exists("C_GROUP.OLD"));
    EXPECT_FALSE(exists("CONVJRNL"));
    EXPECT_TRUE(dbfread_rows("GROUP.DBF", "GPCODE").empty());
}

TEST_F(Convert, OldCustomersBecomeCustomersOfTheRetailRateAndTheCustomersSchedule) {
    // The old table as its class stores it (a layout of fewer fields).
    old_table("C_CUMST.DBF",
              {"CUCODE C 7 0", "CUNAME C 40 0", "CUSTATION C 15 0", "CUCREDITDY N 3 0", "CUMOBILE C 50 0"},
              {{{"CUCODE", Value("C1")}, {"CUNAME", Value("CITY  MEDICALS")}, {"CUSTATION", Value("KALADY")},
                {"CUCREDITDY", Value(30)}, {"CUMOBILE", Value("98470 12345")}},
               {{"CUCODE", Value("C2")}, {"CUNAME", Value("RURAL STORES")}}});
    ASSERT_TRUE(company_setup::UPDATEDATAINNEWCUSTOMER());
    EXPECT_EQ(dbfread_rows("CUSTOMER.DBF", "CUCODE,CUNAME,CUSTATION,CUCREDITDY,CUMOBILE,CUSCISNO,CUSRT"),
              (Texts{"C1|CITY  MEDICALS|KALADY|30|98470 12345|9|S", "C2|RURAL STORES||0||9|S"}));
    EXPECT_TRUE(exists("C_CUMST.OLD"));
    EXPECT_NE(report().find("C_CUMST.DBF into CUSTOMER: 2 rows read, 2 converted, 0 left out, 0 not written"),
              std::string::npos)
        << report();
    EXPECT_EQ(ui.count("info"), 0u);
}

TEST_F(Convert, InvoicesMoveWithTheirOwnLinesAndLinesOfOtherDocumentsStay) {
    for (const char* t : {"C_INVHDR", "C_STOCK", "CMHDR", "STOCK", "BATCH"}) check(t);
    auto h = open("C_INVHDR");
    add(*h, {{"SISSR", Value("A")}, {"SISEQNO", Value(12)}, {"SIDATE", date(2014, 7, 2)}, {"CUCD", Value("C1")},
             {"PYMTMODE", Value("C")}, {"NETAMT", Value(210.5)}});
    add(*h, {{"SISSR", Value("A")}, {"SISEQNO", Value(13)}, {"SIDATE", date(2014, 7, 2)}, {"CUCD", Value("C2")},
             {"PYMTMODE", Value("R")}, {"NETAMT", Value(99)}});
    h->CLOSE();
    auto s = open("C_STOCK");
    auto line = [&](const char* sr, int no, const char* item, const char* product, int qty, const char* slip) {
        add(*s, {{"STSR", Value(sr)}, {"STSEQSR", Value("A")}, {"STSEQNO", Value(no)}, {"STISEQNO", Value(item)},
                 {"STDATE", date(2014, 7, 2)}, {"PDCD", Value(product)}, {"BHNO", Value("B1")},
                 {"TOTQTY1", Value(qty)}, {"RATE", Value(10.5)}, {"STOSEQNO", Value(slip)}});
    };
    line("I", 12, "1", "P1", 10, "");
    line("I", 12, "2", "P2", 5, "");
    line("I", 13, "1", "P1", 3, "A00000005");  // billed from a packing slip
    line("P", 12, "1", "P3", 50, "");          // a purchase line of the same number
    s->CLOSE();

    // The invoices and the updates after them, as the open check runs them.
    auto convert_invoices = [] {
        const bool posted = company_setup::UPDATEDATAINKNINVOICE();
        for (bool (*f)() : {company_setup::UPDATEBATCHTABLE, company_setup::UPDATECUSTOMER, company_setup::UPDATEGROUP})
            f();
        return posted;
    };
    ASSERT_TRUE(convert_invoices());
    EXPECT_EQ(column("CMHDR", "SINO"), (Texts{"12", "13"}));
    EXPECT_EQ(column("CMHDR", "SISTOCKIST"), (Texts{"C1", "C2"}));
    EXPECT_EQ(column("CMHDR", "SICASHAMT"), (Texts{"210.50", "0.00"}));
    EXPECT_EQ(column("STOCK", "STPDCODE"), (Texts{"P1", "P2"}));
    EXPECT_EQ(column("STOCK", "STSR"), (Texts{"C", "C"}));
    EXPECT_EQ(column("STOCK", "STQTYIN"), (Texts{"10", "5"}));
    EXPECT_EQ(column("STOCK", "STSTOCKIST"), (Texts{"C1", "C1"}));
    // The lines of the packing slip and of the purchase stay, packed.
    EXPECT_EQ(dbfread_rows("C_STOCK.DBF", "STSR,STSEQNO,PDCD"), (Texts{"I|13|P1", "P|12|P3"}));
    EXPECT_TRUE(exists("C_INVHDR.OLD"));
    EXPECT_NE(report().find("2 rows read, 2 converted, 0 left out, 0 not written"), std::string::npos) << report();
    EXPECT_NE(report().find("2 invoice lines moved from C_STOCK to STOCK"), std::string::npos) << report();
    // Converted once: the old headers are aside.
    EXPECT_FALSE(convert_invoices());
    EXPECT_EQ(column("STOCK", "STPDCODE"), (Texts{"P1", "P2"}));
}

TEST_F(Convert, OrdersBecomeFirstEditionOrdersWithWhatIsStillDue) {
    for (const char* t : {"C_ORDHDR", "C_ORDDTL", "POHDR", "PORDER"}) check(t);
    auto h = open("C_ORDHDR");
    add(*h, {{"ORDSSR", Value("A")}, {"ORDSEQNO", Value(4)}, {"ORDDATE", date(2014, 7, 5)}, {"REFNO", Value("PO-77")},
             {"CUCD", Value("C1")}});
    h->CLOSE();
    auto l = open("C_ORDDTL");
    add(*l, {{"ORDSSR", Value("A")}, {"ORDSEQNO", Value(4)}, {"ORDISEQNO", Value(1)}, {"ORDDATE", date(2014, 7, 5)},
             {"CUCD", Value("C1")}, {"PDCD", Value("P1")}, {"QTY1", Value(6)}, {"SUPPLIED", Value(false)}});
    add(*l, {{"ORDSSR", Value("A")}, {"ORDSEQNO", Value(4)}, {"ORDISEQNO", Value(2)}, {"ORDDATE", date(2014, 7, 5)},
             {"CUCD", Value("C1")}, {"PDCD", Value("P2")}, {"QTY1", Value(4)}, {"SUPPLIED", Value(true)}});
    l->CLOSE();
    ASSERT_TRUE(company_setup::UPDATEDATAINKNSALEORDER());
    EXPECT_EQ(column("POHDR", "ORDSR"), Texts{"G"});
    EXPECT_EQ(column("POHDR", "ORDCUCODE"), Texts{"C1"});
    EXPECT_EQ(column("POHDR", "REFNO"), Texts{"PO-77"});
    EXPECT_EQ(column("PORDER", "POPDCODE"), (Texts{"P1", "P2"}));
    EXPECT_EQ(column("PORDER", "POORDQTY"), (Texts{"6", "4"}));
    EXPECT_EQ(column("PORDER", "PODUEQTY"), (Texts{"6", "0"}));
    EXPECT_EQ(column("PORDER", "POORDNO"), (Texts{"PO-77", "PO-77"}));
    EXPECT_EQ(column("PORDER", "POREMARK"), (Texts{"From Retail", "From Retail"}));
    EXPECT_TRUE(exists("C_ORDHDR.OLD"));
    EXPECT_TRUE(exists("C_ORDDTL.OLD"));
    EXPECT_NE(report().find("1 order headers and 2 order lines converted"), std::string::npos) << report();
}

TEST_F(Convert, PackingSlipsBecomeSlipsWithStockLinesOfTheirInvoiceOrOfTheSlip) {
    for (const char* t : {"C_SPKHDR", "C_SPKDTL", "C_STOCK", "PKHDR", "PACKING", "STOCK", "BATCH", "TAXTYPE"})
        check(t);
    auto h = open("C_SPKHDR");
    add(*h, {{"PKSSR", Value("A")}, {"PKSEQNO", Value(5)}, {"PKDATE", date(2014, 7, 6)}, {"CHALANNO", Value("CH 9")},
             {"CUCD", Value("C1")}});
    h->CLOSE();
    auto l = open("C_SPKDTL");
    auto line = [&](int item, const char* product, int qty, const char* invoice) {
        add(*l, {{"PKSSR", Value("A")}, {"PKSEQNO", Value(5)}, {"PKISEQNO", Value(item)}, {"PKDATE", date(2014, 7, 6)},
                 {"CUCD", Value("C1")}, {"PDCD", Value(product)}, {"BHNO", Value("B1")}, {"TOTQTY1", Value(qty)},
                 {"RATE", Value(10.5)}, {"SISEQNO", Value(invoice)}});
    };
    line(1, "P1", 10, "A000013");  // billed already
    line(2, "P2", 4, "");
    l->CLOSE();
    auto s = open("C_STOCK");
    add(*s, {{"STSR", Value("H")}, {"STSEQSR", Value("A")}, {"STSEQNO", Value(5)}, {"PDCD", Value("P1")}});
    add(*s, {{"STSR", Value("I")}, {"STSEQSR", Value("A")}, {"STSEQNO", Value(13)}, {"PDCD", Value("P1")}});
    s->CLOSE();

    ASSERT_TRUE(company_setup::UPDATEDATAINKNPACKING());
    EXPECT_EQ(column("PKHDR", "PHSEQNO"), Texts{"5"});
    EXPECT_EQ(column("PKHDR", "PHSTOCKIST"), Texts{"C1"});
    EXPECT_EQ(column("PKHDR", "PHREMARKS"), Texts{"ChallanNo:CH 9;ChallanDt:"});
    EXPECT_EQ(column("PACKING", "PKPDCODE"), (Texts{"P1", "P2"}));
    EXPECT_EQ(column("PACKING", "PKISEQNO"), (Texts{"1", "2"}));
    EXPECT_EQ(column("PACKING", "PKSTSR"), (Texts{"C", ""}));
    EXPECT_EQ(column("PACKING", "PKSTSEQNO"), (Texts{"13", "0"}));
    EXPECT_EQ(column("STOCK", "STSR"), (Texts{"C", "K"}));
    EXPECT_EQ(column("STOCK", "STSEQNO"), (Texts{"13", "5"}));
    EXPECT_EQ(column("STOCK", "STCHSEQNO"), (Texts{"5", "0"}));
    EXPECT_EQ(column("STOCK", "STQTYIN"), (Texts{"10", "4"}));
    // The slip's old stock line goes; the invoice's stays for its own conversion.
    EXPECT_EQ(dbfread_rows("C_STOCK.DBF", "STSR,STSEQNO"), Texts{"I|13"});
    EXPECT_TRUE(exists("C_SPKHDR.OLD"));
    EXPECT_TRUE(exists("C_SPKDTL.OLD"));
    EXPECT_NE(report().find("3 rows read, 3 converted, 0 left out, 0 not written"), std::string::npos) << report();
}

TEST_F(Convert, RowsThatCouldNotBeWrittenUndoTheConversionWhichRunsAgainWhole) {
    old_groups();
    {
        // Another station holds the group table's append lock throughout.
        testkit::OtherStation other(on_disk("GROUP.DBF"), true);
        ASSERT_TRUE(other.ready());
        ASSERT_TRUE(company_setup::UPDATEDATAINNEWGROUP());
    }
    EXPECT_TRUE(dbfread_rows("GROUP.DBF", "GPCODE").empty());
    EXPECT_EQ(dbfread_rows("C_GROUP.DBF", "GPCD").size(), 3u);
    EXPECT_FALSE(exists("C_GROUP.OLD"));
    EXPECT_FALSE(exists("CONVJRNL"));
    const std::string text = report();
    EXPECT_NE(text.find("C_GROUP.DBF into GROUP: not converted, 3 rows could not be written; the tables are as they "
                        "were before and the conversion runs again at the next open"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("record 1: not written, it could not be appended to GROUP"), std::string::npos) << text;
    EXPECT_TRUE(ui.showed("info", "C_GROUP.DBF into GROUP: not converted, 3 rows could not be written; the tables "
                                  "are as they were before and the conversion runs again at the next open\r\nCheck "
                                  "Convert.txt file in your Data Dir"));

    // The lock gone, the next open converts every row.
    ASSERT_TRUE(company_setup::UPDATEDATAINNEWGROUP());
    EXPECT_EQ(dbfread_rows("GROUP.DBF", "GPCODE"), (Texts{"G000001", "G2"}));
    EXPECT_TRUE(exists("C_GROUP.OLD"));
}

// An old table whose margins were kept as text: every margin put into the
// numeric column raises an error, which the program's handler lets pass.
// A row whose write raised one is not converted: the conversion is undone
// and the old table stays for the next open, with the rows named.
TEST_F(Convert, ARowWhoseWriteRaisedAnErrorIsNotCountedAsConverted) {
    old_table("C_GROUP.DBF", {"GPCD C 7 0", "GPNAME C 30 0", "MARGIN C 8 0"},
              {{{"GPCD", Value("G000001")}, {"GPNAME", Value("CARDIAC")}, {"MARGIN", Value("12.5")}},
               {{"GPCD", Value("G2")}, {"GPNAME", Value("EYE  AND EAR")}}});
    ASSERT_TRUE(company_setup::UPDATEDATAINNEWGROUP());
    EXPECT_FALSE(errors.empty());
    EXPECT_TRUE(dbfread_rows("GROUP.DBF", "GPCODE").empty());
    EXPECT_EQ(dbfread_rows("C_GROUP.DBF", "GPCD"), (Texts{"G000001", "G2"}));
    EXPECT_FALSE(exists("C_GROUP.OLD"));
    EXPECT_FALSE(exists("CONVJRNL"));
    const std::string text = report();
    EXPECT_NE(text.find("C_GROUP.DBF into GROUP: not converted, 2 rows could not be written; the tables are as they "
                        "were before and the conversion runs again at the next open"),
              std::string::npos)
        << text;
    for (const char* line : {"record 1: not written, an error was raised while it was written to GROUP",
                             "record 2: not written, an error was raised while it was written to GROUP"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

// A master converter run on its old table: the target's rows as its class
// reads them, the fields as shown() joined by "|".
void Convert::master_case(bool (*convert)(), const char* old_file, std::initializer_list<const char*> layout,
                          std::initializer_list<Row> rows, const char* target,
                          std::initializer_list<const char*> fields, const Texts& expected) {
    SCOPED_TRACE(old_file);
    old_table(old_file, layout, rows);
    ASSERT_TRUE(convert());
    EXPECT_EQ(class_rows(target, fields), expected);
    const std::string stem = std::string(old_file).substr(0, std::string(old_file).find('.'));
    EXPECT_TRUE(exists(stem + ".OLD"));
}

TEST_F(Convert, ProductSideMastersTakeTheirOldRowsUnderTheCurrentNames) {
    // Product P1: a box of six, sales tax type T1. The generic names and tax
    // types are made afresh over empty tables whose indexes their new
    // layout could not keep.
    for (const char* t : {"BATCH", "TAXTYPE", "GENMAST"}) check(t);
    auto p = open("PRODUCT");
    add(*p, {{"PDCODE", Value("P1")}, {"PDBOXSIZE", Value(6)}, {"PDSTXSEQNO", Value("T1")}});
    p->CLOSE();
    // A batch takes its product's box size and tax type; one of a product
    // the company lacks gets a box of one.
    master_case(company_setup::UPDATEDATAINNEWBATCH, "C_BATCH.DBF",
                {"PDCD C 12 0", "BHNO C 10 0", "MRP N 10 2", "SALRT N 10 2", "EXPIRY D 8 0"},
                {{{"PDCD", Value("P1")}, {"BHNO", Value("B 1")}, {"MRP", Value(25.5)}, {"SALRT", Value(20)},
                  {"EXPIRY", date(2016, 3, 31)}},
                 {{"PDCD", Value("P9")}, {"BHNO", Value("X")}}},
                "BATCH", {"BHPDCODE", "BHNO", "BHMRP", "BHSPRICE", "BHEXPIRY", "BHBOXSIZE", "BHSTXSEQNO"},
                {"P1|B 1|25.50|20.00|20160331|6|T1", "P9|X|0.00|0.00||1|"});
    // Tax types: tax before discount when the old layout has no flag, else
    // as the flag was set; the second conversion adds to the types there.
    master_case(company_setup::UPDATEDATAINNEWTAX, "C_TAXMST.DBF",
                {"TXCD C 7 0", "DESC C 10 0", "TAXRT N 8 4", "CATEGORY C 1 0"},
                {{{"TXCD", Value("T1")}, {"DESC", Value("VAT 5%")}, {"TAXRT", Value(5)}, {"CATEGORY", Value("S")}}},
                "TAXTYPE", {"TXSEQNO", "TXDESC", "TXRSTRATE", "TXFLAG", "TXBEFOREDS"}, {"T1|VAT 5%|5.0000|S|T"});
    master_case(company_setup::UPDATEDATAINNEWTAX, "C_TAXMST.DBF", {"TXCD C 7 0", "DESC C 10 0", "BEFOREDS L 1 0"},
                {{{"TXCD", Value("T2")}, {"DESC", Value("CST")}, {"BEFOREDS", Value(false)}}}, "TAXTYPE",
                {"TXSEQNO", "TXDESC", "TXBEFOREDS"}, {"T1|VAT 5%|T", "T2|CST|F"});
    // Generic names: the first row of a code wins.
    master_case(company_setup::UPDATEDATAINNEWGENMAST, "C_GENMST.DBF", {"GENCD C 5 0", "GENNAME C 50 0"},
                {{{"GENCD", Value("G0001")}, {"GENNAME", Value("PARACETAMOL")}},
                 {{"GENCD", Value("G0001")}, {"GENNAME", Value("TWICE")}}},
                "GENMAST", {"GENCODE", "GENNAME"}, {"G0001|PARACETAMOL"});
}

TEST_F(Convert, SuppliersDiscountsAndSchemesTakeTheirOldRowsUnderTheCurrentNames) {
    for (const char* t : {"SUPPLIER", "DISCMAS"}) check(t);
    // A supplier is named by its old print name and stands under the sundry
    // creditors' schedule.
    master_case(company_setup::UPDATEDATAINNEWSUPPLIER, "C_SUPMST.DBF",
                {"SUCODE C 7 0", "SUNAME C 40 0", "SUPNAME C 40 0", "SUSTATION C 15 0", "SUCREDITDY N 3 0"},
                {{{"SUCODE", Value("S1")}, {"SUNAME", Value("ASTER")}, {"SUPNAME", Value("ASTER PHARMA LTD")},
                  {"SUSTATION", Value("ERNAKULAM")}, {"SUCREDITDY", Value(30)}}},
                "SUPPLIER", {"SUCODE", "SUNAME", "SUPNAME", "SUSTATION", "SUCREDITDY", "SUSCISNO"},
                {"S1|ASTER PHARMA LTD|ASTER PHARMA LTD|ERNAKULAM|30|10"});
    master_case(company_setup::UPDATEDATAINKNDISCOUNT, "C_DICMST.DBF",
                {"CUCD C 7 0", "GPCD C 7 0", "CASH N 5 2", "CREDIT N 5 2", "LESS N 5 2"},
                {{{"CUCD", Value("C1")}, {"GPCD", Value("G1")}, {"CASH", Value(2.5)}, {"CREDIT", Value(1)},
                  {"LESS", Value(2)}}},
                "DISCMAS", {"MDCUCODE", "MDGPCODE", "MDCASH", "MDCREDIT", "MDLESS"}, {"C1|G1|2.50|1.00|2"});
    // Schemes for sales of category ABC; the old end date is not carried.
    check("SCHMAS");
    master_case(company_setup::UPDATEDATAINKNSCHEME, "C_CSCHMS.DBF",
                {"PDCD C 12 0", "IDATE D 8 0", "FDATE D 8 0", "BASEQTY N 7 2", "FREEQTY N 7 2", "REMARK C 80 0"},
                {{{"PDCD", Value("P1")}, {"IDATE", date(2014, 4, 1)}, {"FDATE", date(2014, 9, 30)},
                  {"BASEQTY", Value(10)}, {"FREEQTY", Value(1)}}},
                "SCHMAS", {"SMSR", "SMPDCODE", "SMIDATE", "SMBASEQTY", "SMFREEQTY", "SMCATEGORY"},
                {"S|P1|20140401|10|1.0|ABC"});
}

TEST_F(Convert, AfterTheInvoicesCustomersAndGroupsTakeTheFirstEditionsDefaults) {
    for (const char* t : {"CUSTOMER", "MSGROUP"}) check(t);
    auto c = open("CUSTOMER");
    add(*c, {{"CUCODE", Value("C1")}, {"CUNAME", Value("CITY MEDICALS")}, {"CUSTATUS", Value("A")},
             {"CUSRT", Value("S")}});
    add(*c, {{"CUCODE", Value("C2")}, {"CUNAME", Value("OLD STORES")}, {"CUSTATUS", Value("X")}});
    c->CLOSE();
    auto g = open("GROUP");
    add(*g, {{"GPCODE", Value("G1")}, {"GPNAME", Value("CARDIAC")}});
    add(*g, {{"GPCODE", Value("G2")}, {"GPNAME", Value("EYE")}});
    g->CLOSE();
    auto m = open("MSGROUP");
    add(*m, {{"MGCODE", Value("G2")}, {"MGNAME", Value("EYE CARE")}});
    m->CLOSE();
    ASSERT_TRUE(company_setup::UPDATECUSTOMER());
    ASSERT_TRUE(company_setup::UPDATEGROUP());
    EXPECT_EQ(class_rows("CUSTOMER", {"CUCODE", "CUSRT", "CUPNAME", "CUSTATUS", "CUCATEGORY"}),
              (Texts{"C1|I|CITY MEDICALS|C|C", "C2|I|OLD STORES|D|C"}));
    // Every group is its own master group; a master group there keeps its
    // name (the table's own default master group stays first).
    EXPECT_EQ(class_rows("GROUP", {"GPCODE", "GPMGPCODE", "GPLELESSBY", "GPLILESSBY", "GPPMNAME", "GPADDVAL"}),
              (Texts{"G1|G1|20.00|27.00|GENERAL|T", "G2|G2|20.00|27.00|GENERAL|T"}));
    EXPECT_EQ(class_rows("MSGROUP", {"MGCODE", "MGNAME"}), (Texts{"***|*DEFAULT*", "G2|EYE CARE", "G1|CARDIAC"}));
}

TEST_F(Convert, CategoriesCounterTokensAndProformaLinesTakeTheirOldRows) {
    for (const char* t : {"CATMST", "C_COUNT", "PERDTL"}) check(t);
    // A category the company made itself stays; an old row of its code and
    // the second old row of a code are left out.
    auto c = open("CATMST");
    add(*c, {{"PDCATCD", Value("D")}, {"PDCATNAME", Value("OWN DRUGS")}});
    c->CLOSE();
    master_case(company_setup::UPDATEDATAINPDCAT, "C_PDTYPE.DBF",
                {"PDCATCD C 3 0", "PDCATNAME C 30 0", "TXSCD C 7 0", "ALLOWCSALE L 1 0"},
                {{{"PDCATCD", Value("A")}, {"PDCATNAME", Value("ALLOPATHY")}, {"TXSCD", Value("T1")},
                  {"ALLOWCSALE", Value(true)}},
                 {{"PDCATCD", Value("D")}, {"PDCATNAME", Value("OLD DRUGS")}},
                 {{"PDCATCD", Value("AY")}, {"PDCATNAME", Value("AYUR  VEDA")}},
                 {{"PDCATCD", Value("A")}, {"PDCATNAME", Value("AGAIN")}}},
                "CATMST", {"PDCATCD", "PDCATNAME", "TXSCD", "ALLOWCSALE"},
                {"D|OWN DRUGS||F", "A|ALLOPATHY|T1|T", "AY|AYUR  VEDA||F"});
    EXPECT_NE(report().find("4 rows read, 2 converted, 2 left out, 0 not written"), std::string::npos) << report();
    // Counter tokens are added to the tokens there, every row.
    auto k = open("C_COUNT");
    add(*k, {{"SEQNO", Value(1)}, {"PTNAME", Value("TODAY")}});
    k->CLOSE();
    master_case(company_setup::ADDDATATOCOUNTER, "C_Counter.DBF",
                {"SEQNO N 6 0", "SDATE D 8 0", "PTNAME C 40 0", "SSEQNO C 2 0", "DUEAMT N 12 2"},
                {{{"SEQNO", Value(7)}, {"SDATE", date(2014, 7, 1)}, {"PTNAME", Value("RAVI  K")},
                  {"SSEQNO", Value("1")}, {"DUEAMT", Value(45.5)}},
                 {{"SEQNO", Value(7)}, {"SDATE", date(2014, 7, 1)}, {"PTNAME", Value("RAVI  K")},
                  {"SSEQNO", Value("1")}, {"DUEAMT", Value(45.5)}}},
                "C_COUNT", {"SEQNO", "SDATE", "PTNAME", "SSEQNO", "DUEAMT"},
                {"1||TODAY||0.00", "7|20140701|RAVI  K|1|45.50", "7|20140701|RAVI  K|1|45.50"});
    EXPECT_FALSE(exists("C_Counter.CDX"));
    // Proforma lines: the entry number kept as text becomes a number; the
    // lot discount goes only where the settings keep it.
    master_case(company_setup::UPDATEDATAINNEWPERFORMA, "C_PerDtl.DBF",
                {"STSR C 1 0", "STSEQSR C 1 0", "STSEQNO C 6 0", "STISEQNO C 2 0", "PDCD C 12 0", "TOTQTY1 N 7 0",
                 "RATE N 9 2", "LOTDISC N 8 2"},
                {{{"STSR", Value("F")}, {"STSEQSR", Value("A")}, {"STSEQNO", Value("    12")},
                  {"STISEQNO", Value("1")}, {"PDCD", Value("P1")}, {"TOTQTY1", Value(3)}, {"RATE", Value(12.75)},
                  {"LOTDISC", Value(4)}},
                 {{"STSR", Value("F")}, {"STSEQSR", Value("B")}, {"STSEQNO", Value("000012")},
                  {"STISEQNO", Value("1")}, {"PDCD", Value("P2")}, {"TOTQTY1", Value(1)}}},
                "PERDTL", {"STSR", "STSEQSR", "STSEQNO", "PDCD", "TOTQTY1", "RATE", "LOTDISC"},
                {"F|A|12|P1|3|12.75|0.00", "F|B|12|P2|1|0.00|0.00"});
    EXPECT_NE(report().find("UPDATEDATAINNEWPERFORMA: C_PerDtl.DBF into PERDTL: 2 rows read, 2 converted"),
              std::string::npos)
        << report();
}

TEST_F(Convert, BatchesTakeTheTaxTypesTheyLackFromTheirProduct) {
    check("BATCH");
    auto p = open("PRODUCT");
    add(*p, {{"PDCODE", Value("P1")}, {"PDSTXSEQNO", Value("S5")}, {"PDPTXSEQNO", Value("P5")}});
    add(*p, {{"PDCODE", Value("P10")}, {"PDSTXSEQNO", Value("S12")}, {"PDPTXSEQNO", Value("P12")}});
    p->CLOSE();
    auto b = open("BATCH");
    add(*b, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B1")}});
    add(*b, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B2")}, {"BHSTXSEQNO", Value("S9")}});
    add(*b, {{"BHPDCODE", Value("P10")}, {"BHNO", Value("B1")}, {"BHPTXSEQNO", Value("P7")}});
    add(*b, {{"BHPDCODE", Value("P9")}, {"BHNO", Value("X")}});  // a product the company lacks
    b->CLOSE();
    ASSERT_TRUE(company_setup::UPDATEBATCHTABLE());
    EXPECT_EQ(dbfread_rows("BATCH.DBF", "BHPDCODE,BHNO,BHSTXSEQNO,BHPTXSEQNO"),
              (Texts{"P1|B1|S5|P5", "P1|B2|S9|P5", "P10|B1|S12|P7", "P9|X||"}));
}

TEST_F(Convert, EachPackingSlipGetsTheNetAmountOfItsOwnLines) {
    for (const char* t : {"PKHDR", "PACKING", "BATCH", "TAXTYPE"}) check(t);
    // Two slips of one number in two series on one day, and one dated
    // before rounding began.
    set_sys("ROUNDIT"_sym, Value(true));
    set_sys("ROUNDDT"_sym, date(2014, 7, 1));
    auto h = open("PKHDR");
    for (auto [series, no, month] : {std::tuple{"A", 5, 7}, std::tuple{"B", 5, 7}, std::tuple{"A", 6, 7},
                                     std::tuple{"B", 7, 6}})
        add(*h, {{"PHSERIES", Value(series)}, {"PHSEQNO", Value(no)}, {"PHDATE", date(2014, month, 6)}});
    h->CLOSE();
    auto x = open("TAXTYPE");
    add(*x, {{"TXSEQNO", Value("T0")}, {"TXDESC", Value("NIL")}, {"TXFLAG", Value("S")}});
    add(*x, {{"TXSEQNO", Value("T5")}, {"TXDESC", Value("VAT 5%")}, {"TXFLAG", Value("S")}, {"TXRSTRATE", Value(5)}});
    x->CLOSE();
    auto l = open("PACKING");
    auto line = [&](const char* series, int no, int item, int qty, double rate, const char* tax) {
        add(*l, {{"PKSERIES", Value(series)}, {"PKSEQNO", Value(no)}, {"PKISEQNO", Value(item)},
                 {"PKPDCODE", Value("P1")}, {"PKBHNO", Value("B1")}, {"PKQTY", Value(qty)}, {"PKRATE", Value(rate)},
                 {"PKBOXSIZE", Value(1)}, {"PKTXSEQNO", Value(tax)}});
    };
    line("A", 5, 1, 10, 10.5, "T0");
    line("A", 5, 2, 4, 10.5, "T5");
    line("B", 5, 1, 1, 20.25, "T0");
    line("B", 7, 1, 1, 20.25, "T0");
    l->CLOSE();
    ASSERT_TRUE(company_setup::UPDATEPACKINGNETAMT());
    // A5: 105 + 42 + 5% of 42; B5: 20.25 rounded to 20; A6 has no lines; B7
    // is older than the rounding and keeps its paise.
    EXPECT_EQ(dbfread_rows("PKHDR.DBF", "PHSERIES,PHSEQNO,PHNETAMT"),
              (Texts{"A|5|149.0", "B|5|20.0", "A|6|0.0", "B|7|20.25"}));
    EXPECT_TRUE(ui.shown.empty()) << ui.shown.front().text;
}

// ---- Returns, notes and receipts: four routines, one conversion -------------------------------

class ConvertReturns : public Convert {
protected:
    void SetUp() override {
        Convert::SetUp();
        for (const char* t : {"C_STOCK", "C_CNDTL", "C_RCHDR", "C_RCDTL", "ACCOUNT", "GRLEDGER", "CUSTOMER", "SUPPLIER"})
            check(t);
        // Returns of the two converted series and one of a series that stays.
        old_table("C_RETHDR.DBF",
                  {"SRETSERIES C 1 0", "SRETSSR C 1 0", "SRETSEQNO N 6 0", "SRETDATE D 8 0", "CUCD C 7 0",
                   "NETAMT N 12 2"},
                  {{{"SRETSERIES", Value("o")}, {"SRETSSR", Value("A")}, {"SRETSEQNO", Value(1)},
                    {"SRETDATE", date(2014, 7, 2)}, {"CUCD", Value("C1")}, {"NETAMT", Value(150.25)}},
                   {{"SRETSERIES", Value("X")}, {"SRETSSR", Value("A")}, {"SRETSEQNO", Value(7)}},
                   {{"SRETSERIES", Value("N")}, {"SRETSSR", Value("A")}, {"SRETSEQNO", Value(2)},
                    {"SRETDATE", date(2014, 7, 3)}, {"CUCD", Value("C2")}, {"NETAMT", Value(80)}}});
    }
    void old_note_lines();
    void old_receipts();
    // The four routines in the order the open check runs them.
    static int run_all() {
        for (bool (*f)() : {company_setup::UPDATEDATAINKNSRETURN, company_setup::UPDATEDATAINKNRECEIPT,
                            company_setup::DELETEFROMGRLEDGER, company_setup::UPDATEPARTYDATA})
            if (!f()) return 1;
        return 0;
    }
};

TEST_F(ConvertReturns, ReturnsOfBothNoteSeriesConvertAndTheOldHeadersGoAsideAtTheEnd) {
    ASSERT_EQ(run_all(), 0);
    EXPECT_EQ(dbfread_rows("CRDRHDR.DBF", "CHSERIES,CHSSR,CHSEQNO,CHDATE,CHSTOCKIST,CHNETAMT"),
              (Texts{"o|A|1|2014-07-02|C1|150.25", "m|A|2|2014-07-03|C2|80.0"}));
    EXPECT_TRUE(exists("C_RETHDR.OLD"));
    EXPECT_FALSE(exists("C_RETHDR.DBF"));
    EXPECT_FALSE(exists("CONVJRNL"));
    EXPECT_NE(report().find("UPDATEDATAINKNSRETURN: C_RETHDR.DBF"), std::string::npos) << report();
    EXPECT_NE(report().find("2 rows read, 2 converted, 0 left out, 0 not written"), std::string::npos) << report();
}

// A return header whose reference date was kept as text raises an error
// when it is written: the return conversion is undone at its end and the
// old headers stay.
TEST_F(ConvertReturns, AReturnWhoseWriteRaisedAnErrorUndoesTheConversion) {
    old_table("C_RETHDR.DBF", {"SRETSERIES C 1 0", "SRETSSR C 1 0", "SRETSEQNO N 6 0", "REFDATE C 8 0"},
              {{{"SRETSERIES", Value("o")}, {"SRETSSR", Value("A")}, {"SRETSEQNO", Value(1)},
                {"REFDATE", Value("02/07/14")}}});
    ASSERT_EQ(run_all(), 0);
    EXPECT_FALSE(errors.empty());
    EXPECT_FALSE(exists("CRDRHDR.DBF"));  // as it was before: none
    EXPECT_EQ(dbfread_rows("C_RETHDR.DBF", "SRETSEQNO"), Texts{"1"});
    EXPECT_FALSE(exists("C_RETHDR.OLD"));
    EXPECT_FALSE(exists("CONVJRNL"));
    const std::string text = report();
    EXPECT_NE(text.find("not converted, 1 rows could not be written; the tables are as they were before"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("record 1: not written, an error was raised while it was written to CRDRHDR"),
              std::string::npos)
        << text;
}

// Note lines of the two note series and the return lines of the stock
// table: each gets its series, the goods of its stock line and the party
// of its note line; the lines of other series stay in the old tables.
void ConvertReturns::old_note_lines() {
    check("TAXTYPE");
    auto x = open("TAXTYPE");
    add(*x, {{"TXSEQNO", Value("T1")}, {"TXPOSTAC", Value("SALES01")}, {"TXTAXAC", Value("VATAC01")}});
    x->CLOSE();
    auto n = open("C_CNDTL");
    add(*n, {{"CNSERIES", Value("o")}, {"CDSSR", Value("A")}, {"CDSEQNO", Value(1)}, {"CDISEQNO", Value("1")},
             {"CDDATE", date(2014, 7, 2)}, {"TYPE", Value("b")}, {"AMOUNT", Value(52.5)},
             {"POSTAC", Value("P000001")}, {"TAXAC", Value("T000001")}, {"CDPARTYCD", Value("C1")},
             {"CDINVSTSR", Value("C")}, {"CDINVNO", Value(57)}});
    // Its stock line is missing: it keeps its own accounts.
    add(*n, {{"CNSERIES", Value("N")}, {"CDSSR", Value("A")}, {"CDSEQNO", Value(2)}, {"CDISEQNO", Value("1")},
             {"CDDATE", date(2014, 7, 3)}, {"TYPE", Value("e")}, {"AMOUNT", Value(80)}, {"POSTAC", Value("P000009")},
             {"TAXAC", Value("T000009")}, {"CDPARTYCD", Value("C2")}});
    add(*n, {{"CNSERIES", Value("T")}, {"CDSSR", Value("A")}, {"CDSEQNO", Value(3)}, {"CDISEQNO", Value("1")},
             {"CDPARTYCD", Value("C3")}});
    n->CLOSE();
    auto s = open("C_STOCK");
    auto line = [&](const char* sr, const char* seq, int no, const char* item, const char* product, int qty) {
        add(*s, {{"STSR", Value(sr)}, {"STSEQSR", Value("A")}, {"STSEQNO", Value(no)}, {"STISEQNO", Value(item)},
                 {"STISEQSR", Value(seq)}, {"STDATE", date(2014, 7, 2)}, {"PDCD", Value(product)},
                 {"BHNO", Value("B1")}, {"RATE", Value(10.5)}, {"TOTQTY1", Value(qty)}, {"TXCD", Value("T1")},
                 {"CONVFACTOR", Value(10)}});
    };
    line("o", "M", 1, "1", "P1", 5);  // the first note's goods, replaced
    line("N", "R", 2, "2", "P2", 3);  // a return with no note line of its number
    line("I", "", 12, "1", "P3", 9);  // an invoice line
    line("T", "R", 3, "1", "P4", 1);  // a series that is not converted
    s->CLOSE();
}

TEST_F(ConvertReturns, NoteLinesAndReturnLinesMoveWithTheirGoodsAndParties) {
    old_note_lines();
    // The old lines are read in the order of their keys (series "N" before
    // "o"); fields a line has no value for stay blank.
    ASSERT_EQ(run_all(), 0);
    EXPECT_EQ(dbfread_rows("CRDRDTL.DBF",
                           "CDSERIES,CDSSR,CDSEQNO,CDTYPE,CDAMOUNT,CDPDCODE,CDQTY,CDPRICE,CDBOXSIZE,CDPOSTAC,CDTAXAC,"
                           "CDSTOCKIST,CDSICMSR,CDSICMNO,CDSICMSERI,CDTXMETHOD"),
              (Texts{"m|A|2|E|80.0||None|None|None|P000009|T000009|C2||None||T",
                     "o|A|1|B|52.5|P1|5.0|10.5|10|SALES01|VATAC01|C1|C|57|A|T"}));
    EXPECT_EQ(dbfread_rows("STOCK.DBF", "STSR,STSERIES,STSEQNO,STPDCODE,STQTYOUT,STREPLQTY,STQTYIN,STBOXSIZE,STSTOCKIST"),
              (Texts{"m|A|2|P2|3|None|3|1|", "r|A|1|P1|5|5|None|1|C1"}));
    // What is not theirs stays, packed.
    EXPECT_EQ(dbfread_rows("C_CNDTL.DBF", "CNSERIES,CDSEQNO,CDPARTYCD"), Texts{"T|3|C3"});
    EXPECT_EQ(dbfread_rows("C_STOCK.DBF", "STSR,STSEQNO,PDCD"), (Texts{"I|12|P3", "T|3|P4"}));
    EXPECT_TRUE(exists("C_RETHDR.OLD"));
}

// Another station holds the note-line table's append lock: no note line
// may leave its old table without its copy, and the run says so and runs
// again whole at the next open.
TEST_F(ConvertReturns, ANoteLineWhoseCopyFailedStaysAndIsReported) {
    old_note_lines();
    check("CRDRDTL");
    {
        testkit::OtherStation other(on_disk("CRDRDTL.DBF"), true);
        ASSERT_TRUE(other.ready());
        ASSERT_EQ(run_all(), 0);
    }
    EXPECT_EQ(dbfread_rows("C_CNDTL.DBF", "CNSERIES,CDSEQNO"), (Texts{"o|1", "N|2", "T|3"}));
    EXPECT_TRUE(dbfread_rows("CRDRDTL.DBF", "CDSEQNO").empty());
    EXPECT_EQ(dbfread_rows("C_STOCK.DBF", "STSR,STSEQNO").size(), 4u);
    EXPECT_TRUE(exists("C_RETHDR.DBF"));
    EXPECT_FALSE(exists("C_RETHDR.OLD"));
    EXPECT_FALSE(exists("CONVJRNL"));
    EXPECT_NE(report().find("record 1: not written, the note line of C_CNDTL could not be appended; it stays in C_CNDTL"),
              std::string::npos)
        << report();
    ASSERT_EQ(run_all(), 0);
    EXPECT_EQ(dbfread_rows("CRDRDTL.DBF", "CDSERIES,CDSEQNO"), (Texts{"m|2", "o|1"}));
    EXPECT_EQ(dbfread_rows("C_CNDTL.DBF", "CNSERIES,CDSEQNO"), Texts{"T|3"});
    EXPECT_TRUE(exists("C_RETHDR.OLD"));
}

// A customer's receipt entry of three lines becomes one entry and three
// receipts numbered on from 1, each with the bill line that names the
// invoice's posting; an entry of an account that is not a customer's
// stays. The old postings of the second edition's series go afterwards.
void ConvertReturns::old_receipts() {
    set_sys("CUST_SCH"_sym, Value(9));
    auto a = open("ACCOUNT");
    add(*a, {{"ACISNO", Value("CU001")}, {"ACNAME", Value("CITY MEDICALS")}, {"ACSCISNO", Value(9)}});
    add(*a, {{"ACISNO", Value("EX001")}, {"ACNAME", Value("RENT")}, {"ACSCISNO", Value(20)}});
    a->CLOSE();
    auto e = open("C_RCHDR");
    add(*e, {{"RCNO", Value(7)}, {"RCDATE", date(2014, 7, 10)}, {"CASHBANKAC", Value("CASH01")},
             {"ACISNO", Value("CU001")}, {"CASHRECD", Value(300)}, {"CHEQUENO", Value("123456")},
             {"BANKNM", Value("STATE  BANK")}});
    add(*e, {{"RCNO", Value(8)}, {"RCDATE", date(2014, 7, 10)}, {"ACISNO", Value("EX001")}, {"CASHRECD", Value(10)}});
    e->CLOSE();
    auto l = open("C_RCDTL");
    auto line = [&](int no, const char* sr, const char* ssr, int bill, double amount) {
        add(*l, {{"RCNO", Value(no)}, {"RCDATE", date(2014, 7, 10)}, {"SR", Value(sr)}, {"SRSSR", Value(ssr)},
                 {"SRNO", Value(bill)}, {"PTCD", Value("CU001")}, {"AMOUNT", Value(amount)}});
    };
    line(7, "I", "A", 57, 200);
    line(8, "I", "A", 60, 10);
    line(7, "X", "A", 3, 50);
    line(7, "I", "B", 58, 150);
    l->CLOSE();
    auto g = open("GRLEDGER");
    for (const char* series : {"rCA", "roA", "1CA", "rSA", "rIA"})
        add(*g, {{"GLVTSERIES", Value(series)}, {"GLVHNO", Value("000001")}, {"GLDATE", date(2014, 7, 1)}});
    g->CLOSE();
}

TEST_F(ConvertReturns, CustomersReceiptsBecomeOneReceiptPerLineAndTheOldPostingsGo) {
    old_receipts();
    ASSERT_EQ(run_all(), 0);
    EXPECT_EQ(dbfread_rows("RCHDR.DBF", "RHSEQNO,RHDATE,RHCASHAC,RHTOTAMT,RHPRINTED"),
              Texts{"7|2014-07-10|CASH01|300.0|False"});
    EXPECT_EQ(dbfread_rows("RCDTL1.DBF", "RD1SEQNO,RD1TYPE,RD1SR,RD1RCPTNO,RD1CUCODE,RD1AMTRECD,RD1CHQNO,RD1BANK"),
              (Texts{"7|B|A|1|CU001|200.0|123456|STATE  BANK", "7|B|A|2|CU001|50.0|123456|STATE  BANK",
                     "7|B|B|3|CU001|150.0|123456|STATE  BANK"}));
    EXPECT_EQ(dbfread_rows("RCDTL2.DBF", "RD2SEQNO,RD2RCPTNO,RD2BILLSR,RD2BILLNO,RD2GLVHNO,RD2DUEAMT,RD2AMTRECD"),
              (Texts{"7|1|1CA|57|000057|200.0|200.0", "7|2|1XA|3|000003|50.0|-50.0",
                     "7|3|1CB|58|000058|150.0|150.0"}));
    EXPECT_EQ(dbfread_rows("C_RCHDR.DBF", "RCNO"), Texts{"8"});
    EXPECT_EQ(dbfread_rows("C_RCDTL.DBF", "RCNO,SRNO"), Texts{"8|60"});
    std::set<std::string> series;
    for (const std::string& s : dbfread_rows("GRLEDGER.DBF", "GLVTSERIES")) series.insert(s);
    EXPECT_TRUE(series.count("1CA") && series.count("rSA")) << testing::PrintToString(series);
    for (const char* gone : {"rCA", "roA", "rIA"}) EXPECT_FALSE(series.count(gone)) << gone;
}

// Another station holds the bill-line table's append lock: a receipt
// without its bill line is not left behind, the old receipts stay whole
// and the conversion runs again at the next open.
TEST_F(ConvertReturns, AReceiptWhoseBillLineCouldNotBeWrittenUndoesTheConversion) {
    old_receipts();
    for (const char* t : {"RCHDR", "RCDTL1", "RCDTL2"}) check(t);
    {
        testkit::OtherStation other(on_disk("RCDTL2.DBF"), true);
        ASSERT_TRUE(other.ready());
        ASSERT_EQ(run_all(), 0);
    }
    EXPECT_TRUE(dbfread_rows("RCHDR.DBF", "RHSEQNO").empty());
    EXPECT_TRUE(dbfread_rows("RCDTL1.DBF", "RD1SEQNO").empty());
    EXPECT_EQ(dbfread_rows("C_RCHDR.DBF", "RCNO"), (Texts{"7", "8"}));
    EXPECT_EQ(dbfread_rows("C_RCDTL.DBF", "RCNO,SRNO"), (Texts{"7|57", "8|60", "7|3", "7|58"}));
    EXPECT_TRUE(exists("C_RETHDR.DBF"));
    EXPECT_FALSE(exists("C_RETHDR.OLD"));
    EXPECT_FALSE(exists("CONVJRNL"));
    const std::string text = report();
    EXPECT_NE(text.find("record 1: not written, the bill line of the receipt could not be appended; the line stays in "
                        "C_RCDTL"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("3 receipt lines of C_RCHDR and C_RCDTL could not be written"), std::string::npos) << text;
    EXPECT_NE(text.find("the tables are as they were before and the conversion runs again at the next open"),
              std::string::npos)
        << text;
    // The lock gone, the next open converts them.
    ASSERT_EQ(run_all(), 0);
    EXPECT_EQ(dbfread_rows("RCDTL2.DBF", "RD2RCPTNO,RD2BILLSR").size(), 3u);
    EXPECT_EQ(dbfread_rows("C_RCDTL.DBF", "RCNO,SRNO"), Texts{"8|60"});
    EXPECT_TRUE(exists("C_RETHDR.OLD"));
}

TEST_F(ConvertReturns, KilledBetweenTwoReturnsTheConversionIsUndoneAndRunsAgainWhole) {
    {
        testkit::StoppedWriter run("convert#2", [] { return run_all(); });
        ASSERT_TRUE(run.stopped()) << run.result();
        run.kill();
    }
    EXPECT_EQ(dbfread_rows("C_RETHDR.DBF", "SRETSERIES,SRETSEQNO"), (Texts{"o|1", "X|7", "N|2"}));
    EXPECT_FALSE(exists("C_RETHDR.OLD"));
    ASSERT_EQ(run_all(), 0);
    EXPECT_EQ(dbfread_rows("CRDRHDR.DBF", "CHSERIES,CHSEQNO"), (Texts{"o|1", "m|2"}));
    EXPECT_TRUE(exists("C_RETHDR.OLD"));
    EXPECT_FALSE(exists("CONVJRNL"));
}

}  // namespace

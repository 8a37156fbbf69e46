// The default masters of a new company in a company folder: the chart of
// accounts, the units, the second edition's voucher and day-book types and
// defaults, the stored formats' expressions, the default code blocks, the
// master-data archive, and a second run that adds nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

#include "admin/company_setup/chart.h"
#include "admin/company_setup/converters.h"
#include "admin/company_setup/masterdata.h"
#include "admin/company_setup/register.h"
#include "core/appid.h"
#include "core/order.h"
#include "formats/store/loader.h"
#include "formats/store/writer.h"
#include "platform/runtime/block.h"
#include "tables/accounts/books.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/common/category.names.h"
#include "tables/common/group.names.h"
#include "tables/kit/numbertext.h"
#include "tables/kn-masters/msgroup.names.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;

// Each test gets a fresh fixture. Two folders matter: dir is the company folder with the tables,
// and program is a separate temporary folder set as the executable's directory, where the archive
// test puts its zip file. Tests write rows through open and add, close the table, run the routine,
// and read back with rows, count or field, which open the table anew.
class Setup : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    testkit::TempDir program;
    rt::Ref<APPLICATIONID> app;

    void SetUp() override {
        TablesFixture::SetUp();
        // Registration happens once per process, so only the first test to get here does the work;
        // the later calls return at once.
        company_setup::register_setup();
        app = rt::ref_cast<APPLICATIONID>(rt::create("APPLICATIONID"_sym));
        app->SET_EXECUTABLEDIR(Value(program.win()));
        set_global("APPID"_sym, Value(app));
        // Tables that just a few tests use, such as C_STOCK, STOCK and C_SIHDR, are not in this
        // list; those tests pass them to check themselves.
        for (const char* t : {"SCHEDULE", "ACCOUNT", "VNTYPE",   "BKTYPE",  "BKDETAIL", "FORMAT",   "GROUP",
                              "C_UNIT",   "MSGROUP", "C_PATCAT", "CATMST",  "LOCKDTL",  "IMCSVHDR", "IMCSVDTL",
                              "TAXTYPE",  "SERIES",  "PRODUCT",  "GENMAST", "BRAND",    "SHDMAS"})
            check(t);
    }
    // The rows of a table in record order, each field as shown(), joined by "|".
    static std::vector<std::string> rows(const char* cls, std::initializer_list<const char*> fields) {
        auto t = open(cls);
        std::vector<std::string> out;
        // Order 0 walks the rows as they were added and not by a key. The tests that look at the
        // first row, the last row or a fixed position depend on this.
        t->lib_setorder(Value(0));
        for (t->go_top(); !t->eof(); t->skip(1)) {
            std::string line;
            for (const char* f : fields) line += (line.empty() ? "" : "|") + shown(t->get(rt::Symbol(f)));
            out.push_back(line);
        }
        t->CLOSE();
        return out;
    }
    // Just the number of rows is used; the text built for each row is thrown away.
    static long count(const char* cls) { return static_cast<long>(rows(cls, {"*"}).size()); }
    static std::string field(const char* cls, const core::Order& order, const char* key, const char* f) {
        auto t = open(cls, Value(true), order.value());
        std::string v = t->seek(Value(key), false) ? shown_as_stored(t->get(rt::Symbol(f))) : "<none>";
        t->CLOSE();
        return v;
    }
};

// ---- The chart of accounts --------------------------------------------------------------------

TEST_F(Setup, TheChartOfAccountsGoesIntoEmptyTablesAndIsNotRepeated) {
    // Blank-padded to seven characters, the same width at which an account key is sought further
    // down. rows shows the code trimmed, so the expected account reads "CASH".
    set_global("CASH"_sym, Value("CASH   "));
    company_setup::CREATEACDATA();
    std::vector<std::string> schedules = rows("SCHEDULE", {"SCISNO", "SCNAME", "SCCODE", "SCMISNO", "SCBSFLAG"});
    // The positions are not the schedule numbers: the 21 rows run with gaps, so position 17 holds
    // number 21 and position 20 holds 99. CUSTOMERS (LOCAL) carries 9 in SCMISNO, the number of
    // SUNDRY DEBTORS, where the other rows checked carry 0.
    ASSERT_EQ(schedules.size(), 21u);
    EXPECT_EQ(schedules[0], "1|CAPITAL|B|0|B");
    EXPECT_EQ(schedules[8], "9|SUNDRY DEBTORS (CUSTOMERS)|B|0|S");
    EXPECT_EQ(schedules[17], "21|CUSTOMERS (LOCAL)|B|9|S");
    EXPECT_EQ(schedules[19], "23|(LOAN LIABILITY)|B|0|B");
    EXPECT_EQ(schedules[20], "99|To be updated|B|0|B");
    EXPECT_EQ(rows("ACCOUNT", {"ACISNO", "ACNAME", "ACSCISNO", "ACPNAME"}),
              (Texts{"CASH|CASH IN HAND|2|CASH", "BANK|BANK|2|BANK", "EDUCAC|EDUCATION CESS|11|EDUCATION CESS",
                     "HECAC|HIGHER EDUCATION CESS|11|HIGHER EDUCATION CESS", "ROA|ROUND OFF A/C|16|ROUND OFF A/C",
                     "VPAYAC|VAT PAYABLE A/C|11|VAT PAYABLE A/C", "DEPAC|DEPRECIATION A/C|16|DEPRECIATION A/C"}));
    std::vector<std::string> types = rows("VNTYPE", {"VTSERIES", "VTRVPROMPT", "VTTALLYID", "VTACISNO", "VTSTDPART"});
    EXPECT_EQ(types,
              (Texts{"RC|Receipt No|RCPT|CASH|CASH RECEIVED", "PY|Ref.V.No.|PYMT|CASH|CASH PAID",
                     "DP|Ref.V.No|RCPT|BANK|CHEQUE/CASH", "WD|Cheque No.|PYMT|BANK|CHEQUE", "JV|Ref.V.No.|JRNL||",
                     "CN|Ref.V.No.|JRNL||", "DN|Ref.V.No.|JRNL||", "CB|REF.V.No.|JRNL||"}));
    EXPECT_EQ(field("VNTYPE", names::VNTYPE::Tag::VT_SR(), "RC", "VTNAME"), rt::padr("CASH RECEIPTS    ", 20));
    // A find result of 0 means that the block begins with this text; the rest of the block is left
    // open. The same opening is checked again after the second edition's run, to show that this
    // row was kept.
    EXPECT_EQ(field("VNTYPE", names::VNTYPE::Tag::VT_SR(), "CB", "VTBLOCK").find("{|GL|cb_entry(GL:GlDate"), 0u);
    EXPECT_EQ(rows("BKTYPE", {"BKISNO", "BKNAME", "BKTYPE", "BKACISNO", "BKVTSERIES", "BKPAGESKIP"}),
              (Texts{"JB|JOURNAL|J||JV|F", "CB|CASH BOOK|A|CASH||T", "BB|BANK BOOK|A|BANK||T"}));
    EXPECT_EQ(field("BKTYPE", names::BKTYPE::Tag::BK_SR(), "BB", "BKCRAMT"), "  Withdrawls");
    // Again: nothing is added.
    company_setup::CREATEACDATA();
    EXPECT_EQ(count("SCHEDULE"), 21);
    EXPECT_EQ(count("ACCOUNT"), 7);
    EXPECT_EQ(count("VNTYPE"), 8);
    EXPECT_EQ(count("BKTYPE"), 3);
}

// The two tables follow different rules. One schedule of the user's own keeps out all 21, so the
// count stays 1. One account keeps out just cash and bank, and the other five are still added,
// which gives six accounts in all.
TEST_F(Setup, TheChartAddsNoScheduleToATableWithOneAndNoCashToAnAccountTableInUse) {
    {
        auto s = open("SCHEDULE");
        add(*s, {{"SCISNO", Value(50)}, {"SCNAME", Value("MY GROUP")}});
        s->CLOSE();
        auto a = open("ACCOUNT");
        add(*a, {{"ACISNO", Value("MYAC")}, {"ACNAME", Value("MINE")}});
        // Both tables are closed before the routine runs, as the other tests do with their
        // prepared rows; the inner braces also end the life of the two references.
        a->CLOSE();
    }
    company_setup::CREATEACDATA();
    EXPECT_EQ(count("SCHEDULE"), 1);
    EXPECT_EQ(rows("ACCOUNT", {"ACISNO"}), (Texts{"MYAC", "EDUCAC", "HECAC", "ROA", "VPAYAC", "DEPAC"}));
}

// ---- Units ---------------------------------------------------------------------------------------

TEST_F(Setup, TheBuiltInUnitsAreNumberedInListOrderOnce) {
    ASSERT_TRUE(company_setup::CREATEUNITMASTER());
    std::vector<std::string> units = rows("C_UNIT", {"UNITCD", "UNIT1", "UNIT2", "CONVFACTOR", "SELL_LOOSE"});
    ASSERT_EQ(units.size(), 171u);
    EXPECT_EQ(units[0], "00001|Strip|Caps|1.0000|F");
    // SELL_LOOSE does not follow from the factor alone: a Strip of 2 Caps is sold loose, a Strip
    // of 1 is not, and neither is a Vial of 250 mg. The code is the position in the list plus one,
    // padded with zeros to five digits, so position 27 has code 00028.
    EXPECT_EQ(units[1], "00002|Strip|Caps|2.0000|T");
    EXPECT_EQ(units[27], "00028|Strip|Tabs|1.0000|F");
    EXPECT_EQ(units.back(), "00171|Vial|mg|250.0000|F");
    ASSERT_TRUE(company_setup::CREATEUNITMASTER());
    EXPECT_EQ(count("C_UNIT"), 171);
}

TEST_F(Setup, AProductsUnitComesFromItsNameAndPacking) {
    struct Case {
        const char* name;
        const char* packing;
        double lower;
        const char* unit;  // pack|contents|factor|loose
    };
    // The name picks the kind of pack, the packing gives the contents and the factor, and the size
    // can change the pack: 100 ML of syrup is a BOTTLE but 5 ML a SYRUP, and 15 GM of cream is a
    // TUBE but 500 GM a JAR. A packing without a number gives factor 0 for the capsule with a
    // lower unit of 10, and an empty packing falls back to STRIP, TAB and 1.
    const Case cases[] = {
        {"PARACETAMOL TAB", "10'S", 10, "STRIP|TAB|10|T"},
        {"AMOXYCILLIN CAP", "1X10", 10, "STRIP|CAP|10|T"},
        {"COUGH SYP", "100 ML", 1, "BOTTLE|ML|100|F"},
        {"COUGH SYP", "5 ML", 1, "SYRUP|ML|5|F"},
        {"SKIN CREAM", "15 GM", 1, "TUBE|GM|15|F"},
        {"SKIN CREAM", "500 GM", 1, "JAR|GM|500|F"},
        {"VITAMIN CAP", "STRIP", 10, "STRIP|CAP|0|T"},
        {"SALT MIX", "STRIP", 1, "PACK|TRIP|1|F"},
        {"PLAIN THING", "", 1, "STRIP|TAB|1|F"},
        {"COUGH SYP", "100 ML", 10, "PACK|ML|100|F"},  // not a single pack: no liquid rule
        {"ANTI INJ", "2 ML", 1, "INJECTION|ML|2|F"},
        {"EYE DROP", "10 ML", 1, "DROP|ML|10|F"},
    };
    for (const Case& c : cases) {
        const company_setup::DerivedUnit u = company_setup::derive_unit(c.name, c.packing, c.lower);
        // The four parts are joined into one text so that a failure shows the whole unit at once,
        // followed by the name and packing of the case. number_text writes a whole factor without
        // decimals, so 10 stays "10".
        EXPECT_EQ(u.pack + "|" + u.contents + "|" + tables::number_text(Value(u.factor)) + "|" + (u.loose ? "T" : "F"),
                  c.unit)
            << c.name << " " << c.packing;
    }
}

TEST_F(Setup, ProductsWithoutAUnitGetTheDerivedOneAndNewUnitsAreAdded) {
    // Puts 171 units in place first, so that the first unit made for a product gets 00172. Without
    // them the numbering would start at 00001, as it does in the next test.
    ASSERT_TRUE(company_setup::CREATEUNITMASTER());
    auto p = open("PRODUCT");
    add(*p, {{"PDCODE", Value("P1")},
             {"PDNAME", Value("PARACETAMOL TAB")},
             {"PDPACKING", Value("10'S")},
             {"PDLOWUNIT", Value(10)}});
    add(*p, {{"PDCODE", Value("P2")},
             {"PDNAME", Value("COUGH SYP")},
             {"PDPACKING", Value("5 ML")},
             {"PDLOWUNIT", Value(1)}});
    // This product has a unit already and must keep 00009, although its name alone would be enough
    // to derive one.
    add(*p, {{"PDCODE", Value("P3")}, {"PDNAME", Value("KEEP ME TAB")}, {"UNITCD", Value("00009")}});
    add(*p, {{"PDCODE", Value("P4")},
             {"PDNAME", Value("OTHER TAB")},
             {"PDPACKING", Value("10'S")},
             {"PDLOWUNIT", Value(10)}});
    p->CLOSE();
    ASSERT_TRUE(company_setup::UNITMASTERUPDATED());
    // A new unit for the first product, the same for the fourth; the built-in
    // "Syrup"/"ml" of factor 5 is the second's, whatever the case.
    EXPECT_EQ(rows("PRODUCT", {"PDCODE", "UNITCD"}), (Texts{"P1|00172", "P2|00069", "P3|00009", "P4|00172"}));
    EXPECT_EQ(rows("C_UNIT", {"UNITCD", "UNIT1", "UNIT2", "CONVFACTOR", "SELL_LOOSE"}).back(),
              "00172|STRIP|TAB|10.0000|T");
    // The wait window shows the product's name, and the first text belongs to the first product in
    // record order.
    EXPECT_EQ(ui.progress_texts.front(), "Checking PARACETAMOL TAB");
}

TEST_F(Setup, QuitInTheWaitWindowStopsTheUnitsAfterTheCurrentProduct) {
    auto p = open("PRODUCT");
    for (const char* code : {"P1", "P2", "P3"})
        add(*p, {{"PDCODE", Value(code)}, {"PDNAME", Value("PLAIN TAB")}, {"PDLOWUNIT", Value(1)}});
    p->CLOSE();
    // The wait window goes along with two rows and then reports Quit. The first two products have
    // their unit by then and keep it, the third stays empty, and the routine still answers TRUE.
    // Both share 00001, since the second product finds the unit made for the first.
    ui.progress_ok_rows = 2;
    ASSERT_TRUE(company_setup::UNITMASTERUPDATED());
    EXPECT_EQ(rows("PRODUCT", {"UNITCD"}), (Texts{"00001", "00001", ""}));
}

// ---- The second edition's new company ------------------------------------------------------------

TEST_F(Setup, ANewSecondEditionCompanyGetsItsVoucherTypesBooksFormatsAndDefaults) {
    set_global("CASH"_sym, Value("CASH   "));
    set_sys("INTRAC"_sym, Value("INTREST"));
    set_sys("REBATEAC"_sym, Value(""));
    // Stock lines of three series: ("S", "A"), ("C", "A") and ("o", "B"); others are skipped.
    check("C_STOCK");
    check("STOCK");
    {
        auto c = open("C_STOCK");
        // The two S/A lines make one pair, since a pair is listed once. The series comes from
        // STSEQSR in C_STOCK but from STSERIES in STOCK, and the case of the letter counts: "o" is
        // taken while "O" is skipped. Six lines therefore leave three pairs.
        add(*c, {{"STSR", Value("S")}, {"STSEQSR", Value("A")}});
        add(*c, {{"STSR", Value("S")}, {"STSEQSR", Value("A")}});
        add(*c, {{"STSR", Value("I")}, {"STSEQSR", Value("A")}});
        c->CLOSE();
        auto s = open("STOCK");
        add(*s, {{"STSR", Value("C")}, {"STSERIES", Value("A")}});
        add(*s, {{"STSR", Value("o")}, {"STSERIES", Value("B")}});
        add(*s, {{"STSR", Value("O")}, {"STSERIES", Value("B")}});
        s->CLOSE();
    }
    rt::Array pairs = company_setup::GETSRDATA();
    ASSERT_EQ(pairs.size(), 3u);
    // rt::Array counts from 1, so get(3) is the last of three pairs and get(1) its first element.
    EXPECT_EQ(rt::string_or_empty(pairs.get(3).array_value().get(1)), "o");
    // The chart must come before the second edition's data. The checks below rely on its "CB"
    // voucher type and its schedule 23 standing already, and on its accounts making the table too
    // full for the input credit accounts.
    company_setup::CREATEACDATA();
    ASSERT_TRUE(company_setup::CREATEQXDATANEW());
    std::vector<std::string> types = rows("VNTYPE", {"VTSERIES", "VTNAME"});
    EXPECT_EQ(types.size(), 8u + 8u + 2u);  // the chart's, the fixed ones but its "CB", and 1CA, 1oB
    // The code is "1", the stock letter and the series, so the pair C/A becomes 1CA. The name
    // field holds 20 characters, which cuts this name just before its closing bracket; "Sale
    // Return (W.Sale)" is exactly 20 long and fits.
    EXPECT_EQ(field("VNTYPE", names::VNTYPE::Tag::VT_SR(), "1CA", "VTNAME"), "Wholesale Invoice (A");
    EXPECT_EQ(field("VNTYPE", names::VNTYPE::Tag::VT_SR(), "1oB", "VTNAME"), "Sale Return (W.Sale)");
    EXPECT_EQ(rt::rtrim(field("VNTYPE", names::VNTYPE::Tag::VT_SR(), "rSA", "VTWBLOCK")),
              "{|p1,p2,p3,p4,GRLEDGER| OpenGLQXBrowser(p1,p2,p3,p4,GRLEDGER)}");
    EXPECT_EQ(rt::rtrim(field("VNTYPE", names::VNTYPE::Tag::VT_SR(), "rPA", "VTBLOCK")),
              "{||PhHeader(,2,35,23,79,{.f.,.f.},{.t.},Right(GRLEDGER->GLVHNO,5))}");
    EXPECT_EQ(rt::rtrim(field("VNTYPE", names::VNTYPE::Tag::VT_SR(), "rSA", "VTRVTYPE")), "N");
    // The chart's "CB" stands already and keeps its own blocks.
    EXPECT_EQ(field("VNTYPE", names::VNTYPE::Tag::VT_SR(), "CB", "VTBLOCK").find("{|GL|cb_entry"), 0u);
    // The chart's three books stay first and the three registers are added behind them. Each
    // register names its voucher type in BKVTSERIES, for example rSA for the Sales Register.
    EXPECT_EQ(rows("BKTYPE", {"BKISNO", "BKNAME", "BKVTSERIES"}),
              (Texts{"JB|JOURNAL|JV", "CB|CASH BOOK|", "BB|BANK BOOK|", "RR|Receipt Register|rCA",
                     "SR|Sales Register|rSA", "PR|Purchase Register|rPA"}));
    // BDBKISNO ties a column to its book, and BDISNO starts again at 01 for each book, so a column
    // is identified by the two together.
    EXPECT_EQ(rows("BKDETAIL", {"BDBKISNO", "BDISNO", "BDACISNO", "BDCOLDESC"}),
              (Texts{"RR|01|CASH|CashRcpt", "RR|02|BANK|Cheque/DD", "RR|03|STP|Adjustmnt (SaleRtn)", "SR|01|STP|Sales",
                     "PR|01|PTP|BillAmt"}));
    std::vector<std::string> formats = rows("FORMAT", {"FMTSR", "FMTBLOCK", "FMTLINENO"});
    ASSERT_EQ(formats.size(), 25u);
    EXPECT_EQ(formats[0], "SI|SINGLE COPY|-1");
    EXPECT_EQ(formats.back(), "VS|VAT SUMMARY|-1");
    EXPECT_EQ(field("GROUP", names::GROUP::Tag::GP_CD(), "***", "GPNAME"), rt::padr("*DEFAULT*", 30));
    EXPECT_EQ(field("MSGROUP", names::MSGROUP::Tag::MG_CD(), "***", "MGNAME"), rt::padr("*DEFAULT*", 30));
    EXPECT_EQ(field("C_UNIT", names::C_UNIT::Tag::UN_CD(), "***", "UNIT1"), rt::padr("*DEFAULT*", 10));
    // The 171 built-in units and the "***" default row. This test never calls CREATEUNITMASTER, so
    // the units come from CREATEQXDATANEW itself.
    EXPECT_EQ(count("C_UNIT"), 172);
    EXPECT_EQ(rows("C_PATCAT", {"CATCD"}), (Texts{"PT", "PA", "GN", "IN", "BP"}));
    // Schedule 23 is the chart's; the interest account came from its setting,
    // the rebate account's empty setting made none.
    EXPECT_EQ(rows("SCHEDULE", {"SCISNO", "SCNAME"})[19], "23|(LOAN LIABILITY)");
    EXPECT_EQ(field("ACCOUNT", names::ACCOUNT::Tag::AC_SR(), "INTREST", "ACNAME"), rt::padr("INTEREST RECEIVED", 40));
    EXPECT_EQ(field("ACCOUNT", names::ACCOUNT::Tag::AC_SR(), "IVATOS", "ACNAME"), "<none>");  // more than two accounts
    // The medicine masters are seeded.
    EXPECT_EQ(count("GENMAST"), 436);
    EXPECT_EQ(rows("SHDMAS", {"SHDCODE"}), Texts{"H1"});
    EXPECT_GT(count("BRAND"), 0);
    // A second run adds nothing; with replace every listed voucher type takes
    // the ledger browse block, "CB " among them.
    const long vouchers = count("VNTYPE"), books = count("BKTYPE"), columns = count("BKDETAIL");
    ASSERT_TRUE(company_setup::CREATEQXDATANEW(Value(true)));
    EXPECT_EQ(count("VNTYPE"), vouchers);
    EXPECT_EQ(count("BKTYPE"), books);
    EXPECT_EQ(count("BKDETAIL"), columns);
    EXPECT_EQ(count("FORMAT"), 25);
    EXPECT_EQ(rt::rtrim(field("VNTYPE", names::VNTYPE::Tag::VT_SR(), "CB ", "VTWBLOCK")),
              "{|p1,p2,p3,p4,GRLEDGER| OpenGLQXBrowser(p1,p2,p3,p4,GRLEDGER)}");
}

TEST_F(Setup, TheInputCreditAccountsGoOnlyIntoATableOfTwoAccounts) {
    // These four settings name accounts that would otherwise be made from them. Left empty they
    // make none, so the table still holds just the two rows below when the input credit accounts
    // are considered.
    set_global("EDUCESSAC"_sym, Value(""));
    set_global("HEDUCESSAC"_sym, Value(""));
    set_sys("INTRAC"_sym, Value(""));
    set_sys("REBATEAC"_sym, Value(""));
    auto a = open("ACCOUNT");
    add(*a, {{"ACISNO", Value("VPAYAC")}, {"ACNAME", Value("VAT")}});
    add(*a, {{"ACISNO", Value("DEPAC")}, {"ACNAME", Value("DEPRECIATION")}});
    a->CLOSE();
    ASSERT_TRUE(company_setup::CREATEQXDATANEW());
    // The two accounts put in above and seven posted by the run.
    EXPECT_EQ(count("ACCOUNT"), 9);
    EXPECT_EQ(rt::rtrim(field("ACCOUNT", names::ACCOUNT::Tag::AC_SR(), "IVATOS", "ACPNAME")),
              "INPUT TAX CREDIT ON OPENING STOCK");
    // Schedule 9 is SUNDRY DEBTORS in the chart.
    EXPECT_EQ(field("ACCOUNT", names::ACCOUNT::Tag::AC_SR(), "PA", "ACSCISNO"), "9");
    // With more accounts a second run posts none of them again.
    a = open("ACCOUNT", Value(true), Value("AC_SR"));
    // The key is padded to seven characters because the index holds the code at its full width.
    ASSERT_TRUE(a->seek(Value(rt::padr("DISCAC", 7)), false));
    // A count could not show a row being written over, so one name is changed first. If the second
    // run posted the accounts again, DISCAC would have its default name back.
    edit(*a, {{"ACNAME", Value("MY DISCOUNT")}});
    a->CLOSE();
    ASSERT_TRUE(company_setup::CREATEQXDATANEW());
    EXPECT_EQ(field("ACCOUNT", names::ACCOUNT::Tag::AC_SR(), "DISCAC", "ACNAME"), rt::padr("MY DISCOUNT", 40));
}

// ---- Stored formats ----------------------------------------------------------------------------------

TEST_F(Setup, FormatExpressionsAreRewrittenOnceUpToAWrappedOne) {
    using company_setup::STRFORMATTRAN;
    // The wrapped form contains the plain one, so replacing every find would wrap the number once
    // more on each run. The search therefore has to stop when it meets a wrapped one.
    const std::string sh = R"(FV(SHTBL,"SHINVNO"))", wrapped = R"(PadL(FV(SHTBL,"SHINVNO"),6,"0"))";
    // The replacement is written in capitals, so PadL comes out as PADL. A text without a
    // replacement is returned as it was, as the check with twice shows, where PadL keeps its case.
    EXPECT_EQ(STRFORMATTRAN("ROUT(" + sh + ")", sh, wrapped), R"(ROUT(PADL(FV(SHTBL,"SHINVNO"),6,"0")))");
    EXPECT_EQ(STRFORMATTRAN(sh, sh, wrapped), R"(PADL(FV(SHTBL,"SHINVNO"),6,"0"))");
    // The search ignores case, so the expression is found in small letters too.
    EXPECT_EQ(STRFORMATTRAN(R"(fv(shtbl,"shinvno"))", sh, wrapped), R"(PADL(FV(SHTBL,"SHINVNO"),6,"0"))");
    const std::string twice = wrapped + "+" + sh;
    EXPECT_EQ(STRFORMATTRAN(twice, sh, wrapped), twice);  // the search stops at the wrapped one
    // Each occurrence is replaced, and a match may be the start of a longer word: TAXRTX becomes
    // TXRSTRATEX.
    EXPECT_EQ(STRFORMATTRAN("A+TAXRT+TAXRTX", "TAXRT", "TXRSTRATE"), "A+TXRSTRATE+TXRSTRATEX");

    auto f = open("FORMAT");
    // APPENDRECORD returns the id of the new format, which ties the lines stored below and the
    // later load to the same format.
    const Value id(rt::send(*f, "APPENDRECORD"_sym, {Value("SI"), Value("MY FORMAT"), Value(""), Value(0)}));
    f->CLOSE();
    // A format is a list of parts, each a name with its lines, and each line is a number with its
    // text. The three lines cover a wrapped expression, a quoted TAXRT and a bare one.
    rt::Array lines{Value(rt::Array{Value(1), Value("ROUT(" + sh + ")")}),
                    Value(rt::Array{Value(2), Value(R"(ROUT(FV(TAXMSTTBL,"TAXRT")))")}),
                    Value(rt::Array{Value(3), Value("ROUT(TAXRT)")})};
    ASSERT_TRUE(
        formats::UPDATEFORMAT(Value("SI"), id, Value(rt::Array{Value(rt::Array{Value("BODY"), Value(lines)})})));
    // The second run must find nothing left to do: the invoice number is already wrapped, and
    // TXRSTRATE does not contain TAXRT. The texts compared below would otherwise differ from those
    // of a single run.
    for (int run = 0; run < 2; ++run) ASSERT_TRUE(company_setup::CONVERTFORMAT());
    // Shapes each loaded line. It receives the text first and the number second and returns them
    // swapped, so the text is element 2 of the line, which is what the loop below reads.
    const Value block(rt::make_block([](rt::Args b) { return Value(rt::Array{b[1], b[0]}); }, "{|c,n|{n,c}}", 3));
    rt::Array loaded = formats::LOADONEFORMAT(Value("SI"), id, Value(), Value(false), block);
    ASSERT_EQ(loaded.size(), 1u);
    std::vector<std::string> texts;
    for (const Value& l : loaded.get(1).array_value().get(2).array_value())
        texts.push_back(rt::rtrim(rt::string_or_empty(l.array_value().get(2))));
    EXPECT_EQ(texts, (Texts{R"(ROUT(PADL(FV(SHTBL,"SHINVNO"),6,"0")))", R"(ROUT(FV(TAXMSTTBL,"TXRSTRATE")))",
                            "ROUT(TXRSTRATE)"}));
}

// ---- Default code blocks -----------------------------------------------------------------------------

TEST_F(Setup, TheFirstEditionsDefaultCodeBlocksOverwriteVoucherTypesAndFillEmptyBooks) {
    {
        // B is the one series in the table. The voucher type 1oB belongs to it, while RcA has no
        // series row and still gets its block below.
        auto s = open("SERIES");
        add(*s, {{"SRSERIES", Value("B")}, {"SRLOCCODE", Value("01")}});
        s->CLOSE();
        auto v = open("VNTYPE");
        // Both blocks are filled beforehand, to show that the defaults replace what a voucher type
        // holds. RcA starts without blocks.
        add(*v, {{"VTSERIES", Value("1oB")}, {"VTBLOCK", Value("{||old()}")}, {"VTWBLOCK", Value("{||old()}")}});
        add(*v, {{"VTSERIES", Value("RcA")}});
        v->CLOSE();
        auto b = open("BKTYPE");
        add(*b, {{"BKISNO", Value("1C")}, {"BKBLOCK", Value("{||mine()}")}});
        b->CLOSE();
    }
    EXPECT_FALSE(company_setup::ADDDEFAULTCB());  // the user declined: nothing
    EXPECT_EQ(rt::rtrim(field("VNTYPE", names::VNTYPE::Tag::VT_SR(), "1oB", "VTBLOCK")), "{||old()}");
    // The question is answered from this list; the first call found it empty and counted as a
    // refusal.
    ui.yes_no_answers.push_back(true);
    EXPECT_TRUE(company_setup::ADDDEFAULTCB());
    // The letters come from the voucher type's code: 1oB gives 'o' for the note and 'B' for the
    // series at the end of the call.
    EXPECT_EQ(rt::rtrim(field("VNTYPE", names::VNTYPE::Tag::VT_SR(), "1oB", "VTBLOCK")),
              "{||cnhdr('o',VAL(GRLEDGER->GLVHNO),,1,4,23,,{.t.,},{.f.,.t.},'o',,,'B')}");
    EXPECT_EQ(rt::rtrim(field("VNTYPE", names::VNTYPE::Tag::VT_SR(), "1oB", "VTWBLOCK")),
              "{|p1,p2,p3,p4,GL,oWindow|OpenBrowser('CrDrNoteBrowser',p1,p2,p3,p4,RIGHT(GL:FIELDGET('GLVTSERIES'),1)+"
              "PadL(GL:FieldGet('GLVHNO'),6,'0'),oWindow)}");
    EXPECT_EQ(rt::rtrim(field("VNTYPE", names::VNTYPE::Tag::VT_SR(), "RcA", "VTWBLOCK")),
              "{|p1,p2,p3,p4,GL,oWindow|OpenBrowser('RcHdrBrowser',p1,p2,p3,p4,Val(GL:FIELDGET('GLREFVNO')),oWindow)}");
    EXPECT_EQ(count("VNTYPE"), 2);  // none is made here
    EXPECT_TRUE(ui.showed("info", "Completed..."));
}

// ---- The master-data archive and the VAT variant's settings -------------------------------------

TEST_F(Setup, TheMasterDataArchiveGoesOnlyIntoANewEmptyCompanyAndOnlyInsideIt) {
    // Writes MastData.Zip into the program folder, replacing the one before. The names are put on
    // the command line unquoted, so the shell splits them at blanks and "A B" makes two entries,
    // each holding "data of " and its own name.
    auto zip = [&](const std::string& entries) {
        const std::string cmd = "cd '" + program.str() +
                                "' && /usr/bin/python3 -c 'import sys, zipfile\n"
                                "z = zipfile.ZipFile(\"MastData.Zip\", \"w\")\n"
                                "for n in sys.argv[1:]: z.writestr(n, \"data of \" + n)\n"
                                "z.close()' " +
                                entries;
        // A failed ASSERT in a lambda leaves only the lambda; the test goes on, marked as failed.
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    };
    // No archive: said, nothing written.
    ASSERT_TRUE(company_setup::UNZIPMASTERDATA());
    ASSERT_EQ(ui.count("info"), 1u);
    EXPECT_NE(ui.shown.back().text.find("not found"), std::string::npos);
    // A name that leaves the folder refuses the whole archive.
    zip("MASTER1.TXT ../ESCAPED.TXT");
    ASSERT_TRUE(company_setup::UNZIPMASTERDATA());
    EXPECT_NE(ui.shown.back().text.find("outside the company folder"), std::string::npos);
    // MASTER1.TXT comes first in the archive and is harmless in itself. That it is absent shows
    // that the names are checked before the first file is written.
    EXPECT_FALSE(dir.exists("MASTER1.TXT"));
    // The place where "../" would lead: the parent of the company folder.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir.str()).parent_path() / "ESCAPED.TXT"));
    // A good archive unpacks, replacing files of its names in any case.
    { std::ofstream(dir.file("master1.txt")) << "old"; }
    zip("MASTER1.TXT SUB/MASTER2.TXT");
    // A successful run shows no box, so the number of boxes must not change.
    const size_t boxes = ui.shown.size();
    ASSERT_TRUE(company_setup::UNZIPMASTERDATA());
    EXPECT_EQ(ui.shown.size(), boxes);
    EXPECT_EQ(testkit::read_file(dir.file("master1.txt")), "data of MASTER1.TXT");
    EXPECT_TRUE(dir.exists("SUB"));
    // A company that holds products is not new.
    auto p = open("PRODUCT");
    add(*p, {{"PDCODE", Value("P1")}});
    p->CLOSE();
    // The archive is a good one again, which leaves the product row as the one reason for the
    // refusal.
    zip("MASTER1.TXT");
    { std::ofstream(dir.file("master1.txt")) << "mine"; }
    ASSERT_TRUE(company_setup::UNZIPMASTERDATA());
    EXPECT_NE(ui.shown.back().text.find("only into a new company"), std::string::npos);
    EXPECT_EQ(testkit::read_file(dir.file("master1.txt")), "mine");
}

TEST_F(Setup, TheVatVariantsSettingsAreFixedInMemory) {
    ASSERT_TRUE(company_setup::BRASKVATPARAMS());
    // Account codes are held at seven characters, so DISCAC ends in a blank while OTHADAC fills
    // the width. CONTROLSTOCK is the text "3", not a number.
    EXPECT_EQ(rt::string_or_empty(rt::access(GOSYSCONST, "DISCAC"_sym)), "DISCAC ");
    EXPECT_EQ(rt::string_or_empty(rt::access(GOSYSCONST, "OTHADJAC"_sym)), "OTHADAC");
    EXPECT_EQ(rt::string_or_empty(rt::access(GOSYSCONST, "CONTROLSTOCK"_sym)), "3");
    EXPECT_EQ(rt::string_or_empty(rt::access(GOSYSCONST, "TRNLOGSERIES"_sym)), "");
    EXPECT_TRUE(rt::is_true(rt::access(GOSYSCONST, "BHSELECTION"_sym)));
    EXPECT_TRUE(rt::is_true(rt::access(GOGLOBALCONST, "DIRECTADDMODE"_sym)));
}

// ---- Missing sales headers --------------------------------------------------------------------------------

TEST_F(Setup, TimesInTwelveHourFormBecomeTwentyFourHour) {
    // Just the hour changes and the suffix stays: 01 PM is 1 + 12 = 13. Midnight's 12 AM becomes
    // 0, padded with a blank to two places, 12 PM stays 12, and a time without a suffix is
    // returned as it is.
    EXPECT_EQ(company_setup::MYTIME("01:05:10 PM"), "13:05:10 PM");
    EXPECT_EQ(company_setup::MYTIME("12:30:00 AM"), " 0:30:00 AM");
    EXPECT_EQ(company_setup::MYTIME("12:15:00 PM"), "12:15:00 PM");
    EXPECT_EQ(company_setup::MYTIME("08:00:00"), "08:00:00");
}

TEST_F(Setup, SalesLinesWithoutAHeaderGetOneOfThePlaceholderPatient) {
    for (const char* t : {"C_PATMST", "C_STOCK", "C_SIHDR"}) check(t);
    // The schedule for the account of the placeholder patient; it comes back as ACSCISNO 9 below.
    // CUSERCODE likewise comes back in the header's URCD.
    set_sys("PAT_SCH"_sym, Value(9));
    set_global("CUSERCODE"_sym, Value("ADMIN"));
    auto s = open("C_STOCK");
    // Three lines of one invoice, dated 2, 3 and 4 July. They get one header between them, and it
    // takes the date of the first line.
    for (int line = 1; line <= 3; ++line)
        add(*s, {{"STSR", Value("S")},
                 {"STSEQSR", Value("A")},
                 {"STSEQNO", Value(12)},
                 {"STDATE", date(2014, 7, 1 + line)},
                 {"STISEQNO", Value(std::to_string(line))}});
    // Its stock letter is not S, so invoice 13 gets no header.
    add(*s, {{"STSR", Value("T")}, {"STSEQSR", Value("A")}, {"STSEQNO", Value(13)}});
    s->CLOSE();
    // The second run finds the header, the patient and the account of the first and adds none of
    // them again. Each run ends with its own info box, hence two.
    for (int run = 0; run < 2; ++run) ASSERT_TRUE(company_setup::CREATEHEADERFILES());
    EXPECT_EQ(rows("C_SIHDR", {"SHSSR", "SHINVNO", "SHDATE", "RATEFLAG", "DTCD", "URCD"}),
              Texts{"A|12|20140702|S|ZZZZZZZ|ADMIN"});
    EXPECT_EQ(rows("C_PATMST", {"PTNAME", "ACISNO", "RATEFLAG", "PTSTATUS", "CASHCR"}),
              Texts{"MISSING HEAD|MISHEAD|S|A|C"});
    EXPECT_EQ(rows("ACCOUNT", {"ACISNO", "ACNAME", "ACSCISNO"}), Texts{"MISHEAD|MISSING HEAD|9"});
    EXPECT_EQ(ui.count("info"), 2u);
}

// ---- A table cut short -------------------------------------------------------------------------------

// A table cut short by 60 bytes (a copy broken off) keeps an index naming a
// row the file no longer holds, and the failed move goes to a handler that
// answers "default". Each update ends at that move and says so in one box
// naming the table and Indexing, never "Completed" over a part; one that
// would write from what it read (the code blocks, the formats) writes
// nothing.
TEST_F(Setup, AnUpdateOverATableCutShortSaysSoInOneBoxNamingTheTable) {
    for (const char* t : {"C_PATMST", "C_STOCK", "C_SIHDR"}) check(t);
    set_sys("PAT_SCH"_sym, Value(9));
    // Adds four rows built by the given function, numbered from 1, and closes the table so that
    // its file can be cut. The last row is the one that the cut damages.
    auto fill = [](const char* cls, const std::function<Row(int)>& row) {
        auto t = open(cls);
        for (int i = 1; i <= 4; ++i) add(*t, row(i));
        t->CLOSE();
    };
    const std::string incomplete = ". It could not be read to its end: what was made from it is incomplete.";
    struct Case {
        const char* table;     // the file cut short
        const char* unchanged;  // a file the update leaves as it was ("" none)
        std::function<void()> fill;
        std::function<void()> run;
        std::string told;
    } cases[] = {
        {"SERIES.DBF", "VNTYPE.DBF",
         [&] {
             // 'A' + i gives the series B to E, matching the voucher types 1oB to 1oE. Each series
             // that can be read thus has a row that a partial update would change.
             fill("SERIES", [](int i) { return Row{{"SRSERIES", Value(std::string(1, 'A' + i))}}; });
             auto v = open("VNTYPE");
             for (const char* s : {"1oB", "1oC", "1oD", "1oE"}) add(*v, {{"VTSERIES", Value(s)}});
             v->CLOSE();
         },
         [&] {
             ui.yes_no_answers.push_back(true);
             // A declined question also answers FALSE, which is why a yes is queued first; the
             // text of the box compared below tells the two apart.
             EXPECT_FALSE(company_setup::ADDDEFAULTCB());
         },
         "The default code blocks were not added: SERIES.DBF: the index does not fit the table; run Indexing. No "
         "voucher type or book was changed."},
        {"FORMAT.DBF", "FORMAT.DBF",
         [&] {
             // Each format gets a line with TAXRT, so a conversion that went ahead would change
             // the file and be seen in the comparison.
             for (const char* name : {"ONE", "TWO", "THREE"}) {
                 auto f = open("FORMAT");
                 const Value id(rt::send(*f, "APPENDRECORD"_sym, {Value("SI"), Value(name), Value(""), Value(0)}));
                 f->CLOSE();
                 rt::Array lines{Value(rt::Array{Value(1), Value("ROUT(TAXRT)")})};
                 ASSERT_TRUE(formats::UPDATEFORMAT(Value("SI"), id,
                                                   Value(rt::Array{Value(rt::Array{Value("BODY"), Value(lines)})})));
             }
             // The last row, the one cut, a format's header.
             auto f = open("FORMAT");
             rt::send(*f, "APPENDRECORD"_sym, {Value("SI"), Value("FOUR"), Value(""), Value(0)});
             f->CLOSE();
         },
         [] { EXPECT_FALSE(company_setup::CONVERTFORMAT()); },
         "The formats were not converted: FORMAT.DBF: the index does not fit the table; run Indexing. No format was "
         "changed."},
        {"PRODUCT.DBF", "",
         [&] {
             fill("PRODUCT", [](int i) {
                 return Row{{"PDCODE", Value("P" + std::to_string(i))},
                              {"PDNAME", Value("PLAIN TAB")},
                              {"PDLOWUNIT", Value(1)}};
             });
         },
         [] { EXPECT_TRUE(company_setup::UNITMASTERUPDATED()); }, "PRODUCT.DBF: the index does not fit the table; run Indexing" + incomplete},
        {"C_STOCK.DBF", "",  // the invoices read get their headers, each whole
         [&] {
             // The invoices are 11 to 14 with one line each. The fourth record is cut, so record 3
             // is the last one the message can name.
             fill("C_STOCK", [](int i) {
                 return Row{{"STSR", Value("S")},
                              {"STSEQSR", Value("A")},
                              {"STSEQNO", Value(10 + i)},
                              {"STDATE", date(2014, 7, i)},
                              {"STISEQNO", Value("1")}};
             });
         },
         [] { EXPECT_TRUE(company_setup::CREATEHEADERFILES()); },
         "C_STOCK.DBF: the index does not fit the table; run Indexing. It could not be read past record 3: the "
         "invoices after it have no header made."},
    };
    // The cases share one company folder and run in this order. Each cuts a different table, and
    // the damage stays in place for the cases after it.
    for (Case& c : cases) {
        SCOPED_TRACE(c.table);
        c.fill();
        const std::string path = dir.file(c.table);
        std::filesystem::resize_file(path, std::filesystem::file_size(path) - 60);
        // Read after the cut, so that a difference can come only from the update. This matters for
        // FORMAT.DBF, which is both the table cut and the file that must stay as it was.
        const std::string before = *c.unchanged ? testkit::read_file(dir.file(c.unchanged)) : "";
        // Filling the tables may leave boxes or errors behind; clearing both lets the counts below
        // cover the update alone.
        ui.shown.clear();
        errors.clear();
        ::alarm(30);  // a walk that stays on one row never ends: the alarm ends the test
        c.run();
        ::alarm(0);
        EXPECT_FALSE(errors.empty()) << "the failed move went to the handler";
        // One box for the whole update, however many rows were left; the info count of 0 shows
        // that no message of completion was added.
        ASSERT_EQ(ui.count("error"), 1u);
        EXPECT_EQ(ui.shown.back().text, c.told);
        EXPECT_EQ(ui.count("info"), 0u);
        if (*c.unchanged) {
            EXPECT_EQ(testkit::read_file(dir.file(c.unchanged)), before);
        }
    }
}

}  // namespace

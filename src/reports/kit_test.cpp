// The report kit refuses a declaration whose columns have different numbers
// of caption lines: the page's and the grid's caption rows read every line
// of every column, so such a report would lose caption lines or break half
// way through its heading. The run is refused before any column is made,
// with an error that names the report and the two columns.
#include "reports/kit.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/names.cls.h"
#include "reports/register.h"
#include "reports/tbwinreport.h"
#include "tables/testkit.h"

namespace fsc = names::core::cls;

using namespace tablestest;

namespace {

// The columns' names, as a report's constants give them.
struct Col {
    static const rt::Symbol& BALANCE() { return "BALANCE"_sym; }
    static const rt::Symbol& BILLDATE() { return "BILLDATE"_sym; }
    static const rt::Symbol& CODE() { return "CODE"_sym; }
    static const rt::Symbol& CUSTOMER() { return "CUSTOMER"_sym; }
    static const rt::Symbol& GROUP() { return "GROUP"_sym; }
    static const rt::Symbol& NAME() { return "NAME"_sym; }
    static const rt::Symbol& PARTY() { return "PARTY"_sym; }
    static const rt::Symbol& RATE() { return "RATE"_sym; }
    static const rt::Symbol& SRNO() { return "SRNO"_sym; }
};

const reports::ReportDecl kFewerFirst{
    .title = "Outstanding Bills",
    .columns = {{.name = &Col::CUSTOMER, .caption = "Customer", .spec = &fsc::CHARACTER20},
                {.name = &Col::BILLDATE, .caption = "Bill;Date", .spec = &fsc::DATEFSYYYY},
                {.name = &Col::BALANCE, .caption = "Balance", .spec = {&fsc::NUMERICFS, "12,2"}}},
};
const reports::ReportDecl kMoreFirst{
    .title = "Outstanding Bills",
    .columns = {{.name = &Col::BILLDATE, .caption = "Bill;Date", .spec = &fsc::DATEFSYYYY},
                {.name = &Col::CUSTOMER, .caption = "Customer", .spec = &fsc::CHARACTER20}},
};

class KITTESTREPORT : public TBWINREPORT {
    RT_CLASS(KITTESTREPORT)
public:
    const reports::ReportDecl* decl = &kFewerFirst;
    int rows_asked = 0;
    const reports::ReportDecl* declared_report() const override { return decl; }
    void produce(reports::Rows& rows) override {
        ++rows_asked;
        rows.add({Value("SHAH MEDICALS"), Value::date(rt::ymd_to_day(2014, 5, 2)), Value(1250.0)});
    }
};

// A report whose amount column is of the Dr/Cr kind: its class takes a
// row's {amount, print Dr/Cr} pair through a VALUE assign of its own.
const reports::ReportDecl kDrCr{
    .title = "Party Balances",
    .columns = {{.name = &Col::PARTY, .caption = "Party", .spec = &fsc::CHARACTER20},
                {.name = &Col::BALANCE,
                 .caption = "Balance",
                 .spec = {&fsc::NUMERICFS, "12,2"},
                 .kind = reports::ColumnKind::DrCrAmount}},
};

class KITDRCRREPORT : public TBWINREPORT {
    RT_CLASS(KITDRCRREPORT)
public:
    const reports::ReportDecl* declared_report() const override { return &kDrCr; }
    void produce(reports::Rows& rows) override {
        rows.add({Value("SHAH MEDICALS"), Value(rt::Array{Value(150.0), Value(false)})});
        rows.add({Value("PATEL AND SONS"), Value(-20.0)});
    }
};

}  // namespace

const rt::Class& KITDRCRREPORT::static_class() {
    static const rt::Class& c =
        rt::ClassDef<KITDRCRREPORT>("KITDRCRREPORT", TBWINREPORT::static_class()).creatable().build();
    return c;
}

const rt::Class& KITTESTREPORT::static_class() {
    static const rt::Class& c =
        rt::ClassDef<KITTESTREPORT>("KITTESTREPORT", TBWINREPORT::static_class()).creatable().build();
    return c;
}

namespace {

TEST(ReportKit, ADeclarationIsFaultyWhenItsColumnsDifferInCaptionLines) {
    struct Case {
        std::vector<reports::ColumnDecl> columns;
        const char* fault;
    } cases[] = {
        {{{.name = &Col::CODE, .caption = "Code", .spec = &fsc::CHARACTER10},
          {.name = &Col::NAME, .caption = "Product", .spec = &fsc::CHARACTER30}},
         ""},
        {{{.name = &Col::SRNO, .caption = ";Sl;No.", .spec = {&fsc::CHARACTERFS, "3"}},
          {.name = &Col::RATE, .caption = ";;Rate", .spec = {&fsc::CHARACTERFS, "7"}}},
         ""},
        // No caption at all is one line, as the column makes it ("Column").
        {{{.name = &Col::CODE, .caption = nullptr, .spec = &fsc::CHARACTER10},
          {.name = &Col::NAME, .caption = "Product", .spec = &fsc::CHARACTER30}},
         ""},
        {kFewerFirst.columns,
         "Columns of Stock differ in caption lines: CUSTOMER has 1 caption line, BILLDATE has 2 caption lines"},
        {kMoreFirst.columns,
         "Columns of Stock differ in caption lines: BILLDATE has 2 caption lines, CUSTOMER has 1 caption line"},
        // Non-printed columns count too: the grid's caption rows read them.
        {{{.name = &Col::CODE, .caption = "Product;Code", .spec = &fsc::CHARACTER10},
          {.name = &Col::GROUP, .caption = "Group", .spec = &fsc::CHARACTER10, .printable = false},
          {.name = &Col::NAME, .caption = "Product;Name", .spec = &fsc::CHARACTER30}},
         "Columns of Stock differ in caption lines: CODE has 2 caption lines, GROUP has 1 caption line"},
        // A column named at run time (one of a book's own) is told by that name.
        {{{.name = &Col::CODE, .caption = "Code", .spec = &fsc::CHARACTER10},
          {.name = nullptr, .caption = "Sales;Amount", .spec = &fsc::CHARACTER10, .made_name = rt::Symbol("Col11")}},
         "Columns of Stock differ in caption lines: CODE has 1 caption line, COL11 has 2 caption lines"},
    };
    for (const Case& c : cases) {
        const reports::ReportDecl d{.title = "Stock", .columns = c.columns};
        EXPECT_EQ(reports::declaration_fault(d), c.fault);
    }
}

class ReportKitRun : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        reports::register_classes();
        KITTESTREPORT::static_class();
        KITDRCRREPORT::static_class();
        for (const char* s : {"MACHINEID", "F2PRINTERPORT", "PRINTERPORT"}) set_global(rt::Symbol(s), Value(""));
        set_global("PRINTMODE"_sym, Value("D"));
    }
};

TEST_F(ReportKitRun, AFaultyDeclarationIsRefusedBeforeAnyColumnIsMade) {
    for (const reports::ReportDecl* d : {&kFewerFirst, &kMoreFirst}) {
        auto r = rt::ref_cast<KITTESTREPORT>(rt::create("KITTESTREPORT"_sym));
        r->decl = d;
        errors.clear();
        // The error goes to the program's handler (here the fixture's).
        EXPECT_FALSE(reports::run_to(*r, 3, "BILLS.TXT"));
        ASSERT_EQ(errors.size(), 1u);
        const std::string told = errors[0].description;
        EXPECT_EQ(told, reports::declaration_fault(*d));
        EXPECT_NE(told.find("Outstanding Bills"), std::string::npos) << told;
        EXPECT_EQ(r->rows_asked, 0);
        EXPECT_EQ(r->PRINTOPT, 0);
        EXPECT_FALSE(std::filesystem::exists(dir.file("BILLS.TXT")));
    }
}

// A row's values reach each column through the column's own VALUE assign:
// the Dr/Cr column reads its pair (the amount shown without Dr or Cr when
// the pair says so) and a plain amount of its own kind.
TEST_F(ReportKitRun, ARowsValuesReachAColumnThroughItsOwnValueAssign) {
    auto r = rt::ref_cast<KITDRCRREPORT>(rt::create("KITDRCRREPORT"_sym));
    ASSERT_TRUE(reports::run_to(*r, 3, "DRCR.TXT"));
    std::ifstream in(dir.file("DRCR.TXT"), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\r\nSHAH MEDICALS              150.00 \r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nPATEL AND SONS            20.00Dr \r\n"), std::string::npos) << text;
}

}  // namespace

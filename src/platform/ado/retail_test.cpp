// The ADO classes against a real SQL server: the program's connection, its
// statements and stored-procedure call, run through the same ODBC layer on a
// PostgreSQL server the test binary starts (test_server.h) with the retail
// database's tables (retail_schema.h).
#include <gtest/gtest.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <regex>
#include <span>
#include <string_view>

#include "platform/ado/ado.h"
#include "platform/ado/classes.h"
#include "platform/ado/connstr.h"
#include "platform/ado/odbc.h"
#include "platform/ado/retail_schema.h"
#include "platform/ado/test_server.h"
#include "platform/ado/test_support.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"

using namespace rt;
using namespace ado::test;

namespace {

// The retail database's login, with a password no connection string could
// carry unquoted.
const char* kDatabase = "retail";
const char* kUser = "sa";
const char* kPassword = "p;w}d{=x 'q\"";

struct Retail : ::testing::Test {
    static void SetUpTestSuite() {
        ado::register_library();
        PgServer* s = PgServer::get();
        if (!s) return;
        std::printf("PostgreSQL test server started in %.2f s\n", s->start_seconds());
        // The retail database and its login, made once for the binary.
        std::string role = std::string("CREATE ROLE ") + kUser + " LOGIN PASSWORD '";
        for (const char* p = kPassword; *p; ++p) role += *p == '\'' ? std::string("''") : std::string(1, *p);
        role += "';";
        loaded_ = s->psql("postgres", role + "CREATE DATABASE retail OWNER sa;") &&
                  s->psql(kDatabase, std::string("SET ROLE sa;") + ado::test::kRetailSchema);
    }

    void SetUp() override {
        server = PgServer::get();
        if (!server) {
            if (!PgServer::skip_reason().empty()) GTEST_SKIP() << PgServer::skip_reason();
            FAIL() << "The PostgreSQL test server could not be started: " << PgServer::error();
        }
        ASSERT_TRUE(loaded_) << "The retail schema could not be loaded:\n" << server->log();
        // The SQL Server providers are served here by PostgreSQL's driver; its
        // log files are turned off.
        ado::set_sql_server_driver("PostgreSQL Unicode", "CommLog=0;Debug=0;", ado::Braces::PasswordOnly);
        ado::set_datetime_as_date(false);
    }
    void TearDown() override { ado::set_sql_server_driver("FreeTDS"); }

    std::string server_name() const { return "127.0.0.1," + std::to_string(server->port()); }

    // The connection as the retail windows open it, with the connection
    // string built from the typed values (each quoted where it must be).
    Value open(const std::string& user = kUser, const std::string& password = kPassword) {
        Value c = make("ADOCONNECTION");
        set(c, "CONNECTIONTIMEOUT", Value(0));
        set(c, "PROVIDER", Value("SQLOLEDB"));
        set(call(c, "PROPERTIES", {Value("Prompt")}), "VALUE", Value(2));
        set(c, "CONNECTIONSTRING",
            Value("Data Source=" + ado::quote_value(server_name()) + ";" +
                  "Initial Catalog=" + ado::quote_value(kDatabase) + " ;User Id=" + ado::quote_value(user) +
                  ";Password=" + ado::quote_value(password) + "; "));
        set(c, "CURSORLOCATION", Value(2));
        call(c, "OPEN");
        return c;
    }

    static Value command(const Value& conn, const std::string& text, int type = 1) {
        Value cmd = make("ADOCOMMAND");
        set(cmd, "ACTIVECONNECTION", conn);
        set(cmd, "COMMANDTEXT", Value(text));
        set(cmd, "COMMANDTYPE", Value(type));
        return cmd;
    }

    // Reads a record set as the extractions do (EOF, MoveFirst, FIELDGET by
    // name, MoveNext, Close): one row of the named columns per record.
    static std::vector<std::vector<Value>> rows(const Value& rs, std::vector<const char*> columns) {
        std::vector<std::vector<Value>> out;
        if (!rt::is_true(get(rs, "EOF"))) {
            call(rs, "MOVEFIRST");
            while (!rt::is_true(get(rs, "EOF"))) {
                std::vector<Value> row;
                for (const char* c : columns) row.push_back(call(rs, "FIELDGET", {Value(c)}));
                out.push_back(row);
                call(rs, "MOVENEXT");
            }
            call(rs, "CLOSE");
        }
        return out;
    }

    static Value date(int y, int m, int d) { return Value::date(rt::ymd_to_day(y, m, d)); }

    PgServer* server = nullptr;
    static bool loaded_;
};

bool Retail::loaded_ = false;

// ---- The statements as the extractions build them ----------------------------------

std::string mrp_ptr_statement(const std::string& upto, const std::string& from) {
    return std::string("Select ") + "Trn.EntryDate,Trn.EntryNo,Trn.GrNo,Trn.GrDate," +
           "isNull(Dtl.Batch,' ') as Batch,isNull(Dtl.Qty,0) as Qty,isNull(Dtl.FreeQty,0) as FreeQty,isNull(Dtl."
           "TradeDisc,0) as TradeDisc,isNull(Dtl.Rate,0) as Rate," +
           "Prod.PKProdId as Alias,isNull(Prod.Product,' ') AS ProdName,isNull(Prod.Strength,' ') as Strength," +
           "isNull(Mkt.Alias,' ') AS MktAlias,isNull(Mkt.GroupName,' ') as GroupName," + "Ser.Series," +
           "Lot.ExpiryDate,Lot.SaleRate,Lot.PurchaseRate,Lot.MRP,isNull(Lot.LT_Extra,0) as LTExtra," +
           "isNull(Tax.TaxRate,0) as TaxRate " + " From tblPurchaseInv_Trn Trn " +
           "Left Join tblPurchaseInv_Dtl Dtl On Trn.PkID=Dtl.FKID " +
           "Left Join tblTax_Mas Tax On Tax.PKTaxId=Dtl.FKTaxID " +
           "Left Join tblProd_Mas Prod On Prod.PKProdId=Dtl.FKProdID " +
           "Left Join tblMktGroup_Mas Mkt On Mkt.PKMktGroupId=Prod.FKMktGroupID " +
           "Left Join tblSeries_Mas Ser On Ser.PKSeriesId=Trn.FKSeriesID " +
           "Left Join tblProdLot_Dtl Lot On Prod.PKProdId=Lot.FKProdId and Lot.PKLotID =Dtl.FKLotId " +
           "Where CAST(Convert(VARCHAR(Max),Trn.EntryDate ,101) AS DATETIME)<= CAST(Convert(VARCHAR(Max),'" + upto +
           "' ,101) AS DATETIME) And CAST(Convert(VARCHAR(Max),Trn.EntryDate ,101) AS DATETIME) >= "
           "CAST(Convert(VARCHAR(Max),'" +
           from + "' ,101) AS DATETIME) " + "Order by Trn.EntryDate ";
}

// The condition of the statements with two bound dates, later date first, in
// the form of the MRP/PTR statement.
const char* kDateCondition =
    "Where CAST(Convert(VARCHAR(Max),Trn.EntryDate ,101) AS DATETIME)<= CAST(Convert(VARCHAR(Max),? ,101) AS "
    "DATETIME) And CAST(Convert(VARCHAR(Max),Trn.EntryDate ,101) AS DATETIME) >= CAST(Convert(VARCHAR(Max),? ,101) "
    "AS DATETIME) ";

std::string sales_statement() {
    return std::string("Select ") + "Trn.EntryDate,Trn.EntryNo," +
           "isNull(Dtl.Batch,' ') as Batch,isNull(Dtl.Qty,0) as Qty,isNull(Dtl.FreeQty,0) as FreeQty,isNull(Dtl."
           "TradeDisc,0) as TradeDisc,isNull(Dtl.Rate,0) as Rate," +
           "Prod.PKProdId as ProdAlias,isNull(Prod.Product,' ') AS ProdName,isNull(Prod.Strength,' ') as Strength," +
           "Cust.PKCustomerID as Customer,isNull(Cust.Customer,' ') as CustName,isNull(Cust.Address,' ') as "
           "Address,isNull(Cust.Phone1,' ') as Phone1,isNull(Cust.PinCode,' ') as PinCode," +
           "isNull(Mkt.Alias,' ') AS MktAlias,isNull(Mkt.GroupName,' ') as GroupName," +
           "Ser.Series,isNull(St.Station,' ') as Station," + "Lot.ExpiryDate," + "isNull(Tax.TaxRate,0) as TaxRate " +
           " From tblSalesInv_Trn Trn " +
           "Inner Join tblSalesInv_Dtl Dtl On Trn.PkID=Dtl.FKID and Trn.FkSeriesID=Dtl.FkSeriesID " +
           "Left Join tblCustomer_Mas Cust On Cust.PKCustomerID=Trn.FKCustomerId " +
           "Left Join tblStation_Mas St ON St.PKStationID=Cust.FKStationID " +
           "Left Join tblTax_Mas Tax On Tax.PKTaxId=Dtl.FKTaxID " +
           "Left Join tblProd_Mas Prod On Prod.PKProdId=Dtl.FKProdID " +
           "Left Join tblMktGroup_Mas Mkt On Mkt.PKMktGroupId=Prod.FKMktGroupID " +
           "Left Join tblSeries_Mas Ser On Ser.PKSeriesId=Trn.FKSeriesID " +
           "Left Join tblProdLot_Dtl Lot On Dtl.FKProdId=Lot.FKProdId and Lot.PKLotID =Dtl.FKLotId " + kDateCondition +
           "Order by Trn.EntryDate ";
}

std::string purchase_statement(bool returns) {
    return std::string("Select ") + "Trn.EntryDate,Trn.EntryNo,Trn.GrNo," +
           "isNull(Dtl.Batch,' ') as Batch,isNull(Dtl.Qty,0) as Qty,isNull(Dtl.FreeQty,0) as FreeQty,isNull(Dtl."
           "TradeDisc,0) as TradeDisc,isNull(Dtl.Rate,0) as Rate," +
           "Prod.PKProdId as Alias,isNull(Prod.Product,' ') AS ProdName,isNull(Prod.Strength,' ') as Strength," +
           "Vend.PKVendorID as Vendor,isNull(Vend.Vendor,' ') as VendName,isNull(Vend.Address,' ') as "
           "Address,isNull(Vend.Phone1,' ') as Phone1,isNull(Vend.PinCode,' ') as PinCode" +
           (returns ? " From tblPurCrNote_Trn Trn " : " From tblPurchaseInv_Trn Trn ") +
           (returns ? "Left Join tblPurCrNote_Dtl Dtl On Trn.PkID=Dtl.FKID "
                    : "Left Join tblPurchaseInv_Dtl Dtl On Trn.PkID=Dtl.FKID ") +
           "Left Join tblVendor_Mas Vend On Vend.PKVendorID=Trn.FKVendorId " +
           "Left Join tblProd_Mas Prod On Prod.PKProdId=Dtl.FKProdID " +
           "Left Join tblSeries_Mas Ser On Ser.PKSeriesId=Trn.FKSeriesID " + kDateCondition +
           "Order by Trn.EntryDate,Trn.EntryNo ";
}

const char* kRuralCustomers =
    "Select ISnull(Cust.Alias,' ') as Alias,Cust.Customer,isNull(Cust.Address,' ') as Address,isNull(Cust.PinCode,0) "
    "as PinCode,isNull(Cust.Phone1,' ') as Phone1,isNull(Cust.Phone2,' ') as Phone2, isNull(St.Station,' ') as "
    "Station,isNull(LC.Locality, ' ') as Locality from tblCustomer_mas Cust Left Join tblStation_Mas St ON "
    "St.PKStationID=Cust.FKStationID Left Join tblLocality_Mas LC ON LC.PKLocalityID=Cust.FKLocalityID";

const char* kRuralProducts =
    "Select isNull(Prod.Alias,' ') as PAlias,isNull(Prod.Product,' ') as Product,isNull(Prod.Strength,' ' ) as "
    "Strength,isNull(Mkt.Alias,' ') as  MAlias,isNull(Mkt.GroupName,' ') as GroupName from tblProd_mas Prod Left "
    "Join tblMktGroup_Mas Mkt ON Mkt.PKMktGroupID=Prod.FKMktGroupID";

// The T-SQL date-only comparison CAST(Convert(VARCHAR(Max),x,101) AS
// DATETIME) has no PostgreSQL spelling (Convert with a type as its first
// argument is T-SQL syntax); its nearest form is CAST(x AS DATE). This is the
// test's only rewrite of the program's statements.
std::string postgres_dialect(const std::string& tsql) {
    static const std::regex convert(
        R"(CAST\(Convert\(VARCHAR\(Max\),\s*('[^']*'|\?|[A-Za-z_.]+)\s*,101\) AS\s+DATETIME\))");
    return std::regex_replace(tsql, convert, "CAST($1 AS DATE)");
}

}  // namespace

// ---- Connection ---------------------------------------------------------------------------

TEST_F(Retail, OpensWithTheProgramsConnectionStringAndPasswordOfAnyCharacters) {
    Value c = open();
    Value rs = call(command(c, "select current_user as u, current_database() as d"), "EXECUTE");
    EXPECT_EQ(call(rs, "FIELDGET", {Value("U")}).string_value(), "sa");
    EXPECT_EQ(call(rs, "FIELDGET", {Value("d")}).string_value(), "retail");
    call(c, "CLOSE");
}

// A reader of many rows finds each column's number once and reads the cells
// by it: the same values as FIELDGET by name, over more rows than one block
// of fetched rows, and the same errors for a name the record set lacks and
// a row past its end.
TEST_F(Retail, ColumnsFoundOnceReadTheSameCellsAsFieldgetByName) {
    Value c = open();
    Value rs = call(command(c, "select g as n, 'row ' || g as t from generate_series(1, 300) g order by g"), "EXECUTE");
    auto* set = dynamic_cast<ADORECORDSET*>(rs.object_value());
    ASSERT_NE(set, nullptr);
    const int n = set->column_number("N"), t = set->column_number(" t ");
    EXPECT_EQ(n, 1);
    EXPECT_EQ(t, 2);
    EXPECT_EQ(set->column_number("missing"), 0);
    long rows = 0;
    for (; !get(rs, "EOF").logical_value(); call(rs, "MOVENEXT"), ++rows) {
        EXPECT_EQ(set->field(n).number_value(), call(rs, "FIELDGET", {Value("n")}).number_value());
        ASSERT_EQ(set->field(t).string_value(), call(rs, "FIELDGET", {Value("T")}).string_value());
        std::string_view text;
        ASSERT_TRUE(set->text(t, text));
        ASSERT_EQ(text, set->field(t).string_value());
    }
    EXPECT_EQ(rows, 300);
    EXPECT_EQ(error_of([&] { set->field(1); }).gencode, rt::EG_BOUND);
    EXPECT_EQ(error_of([&] {
                  std::string_view text;
                  set->text(1, text);
              }).gencode,
              rt::EG_BOUND);
    Value again = call(command(c, "select 1 as n"), "EXECUTE");
    auto* one = dynamic_cast<ADORECORDSET*>(again.object_value());
    ASSERT_NE(one, nullptr);
    const rt::Error missing = error_of([&] { one->field(one->column_number("missing")); });
    EXPECT_EQ(missing.gencode, rt::EG_ARG);
    EXPECT_EQ(missing.subsystem, "ADO");
    std::string_view text;
    EXPECT_EQ(error_of([&] { one->text(3, text); }).gencode, rt::EG_ARG);
    // A row's texts in one call: the same errors, every number checked.
    std::vector<ado::CellText> cells(2);
    const std::vector<int> good = {1, 1};
    one->texts(good, cells);
    EXPECT_EQ(cells[0].text, "1");
    EXPECT_EQ(cells[1].text, "1");
    EXPECT_FALSE(cells[0].null);
    for (const std::vector<int>& wrong : {std::vector<int>{1, 2}, std::vector<int>{0, 1}, std::vector<int>{-1}}) {
        const rt::Error e = error_of([&] { one->texts(wrong, cells); });
        EXPECT_EQ(e.gencode, rt::EG_ARG) << wrong[0];
        EXPECT_EQ(e.subsystem, "ADO");
    }
    EXPECT_EQ(error_of([&] { one->texts(good, std::span<ado::CellText>(cells.data(), 1)); }).gencode, rt::EG_ARG);
    EXPECT_EQ(error_of([&] { set->texts(std::vector<int>{1, 2}, cells); }).gencode, rt::EG_BOUND);
    call(c, "CLOSE");
    EXPECT_EQ(error_of([&] { one->texts(good, cells); }).gencode, rt::EG_UNSUPPORTED);
}

TEST_F(Retail, RefusedLoginIsARuntimeErrorWithTheDriversMessageAndNoPassword) {
    rt::Error e = error_of([&] { open(kUser, "wrong;password"); });
    EXPECT_EQ(e.subsystem, "ADO");
    EXPECT_EQ(e.gencode, rt::EG_OPEN);
    EXPECT_EQ(e.operation, "ADOCONNECTION:OPEN");
    EXPECT_NE(e.description.find("password authentication failed"), std::string::npos) << e.description;
    EXPECT_EQ(e.subcodetext.size(), 5u);  // the SQLSTATE
    EXPECT_EQ(e.text().find("wrong"), std::string::npos);
    EXPECT_EQ(e.args.size(), 0u);

    // The password typed with a ";" and no quoting: the string cannot be read,
    // and nothing of it reaches the driver.
    Value c = make("ADOCONNECTION");
    set(c, "PROVIDER", Value("SQLOLEDB"));
    set(c, "CONNECTIONSTRING",
        Value("Data Source=" + server_name() +
              ";Initial Catalog=retail ;User Id=sa;Password=" + std::string(kPassword) + "; "));
    e = error_of([&] { call(c, "OPEN"); });
    EXPECT_NE(e.description.find("cannot be opened"), std::string::npos) << e.description;
    EXPECT_EQ(e.text().find("w}d"), std::string::npos);
}

TEST_F(Retail, MissingLoginInformationFailsWithAClearMessage) {
    // "Prompt" asks the Windows provider for a dialog; here the login fails at
    // once and says what is missing.
    struct Case {
        std::string text;
        const char* says;
    } cases[] = {
        {"Data Source=;Initial Catalog=retail ;User Id=sa;Password=x; ", "lacks the name of the server (Data Source)"},
        {"Data Source=" + server_name() + ";Initial Catalog=retail ;User Id=;Password=; ",
         "lacks a login name (User Id)"},
    };
    for (const Case& k : cases) {
        Value c = make("ADOCONNECTION");
        set(c, "PROVIDER", Value("SQLOLEDB"));
        set(call(c, "PROPERTIES", {Value("Prompt")}), "VALUE", Value(2));
        set(c, "CONNECTIONSTRING", Value(k.text));
        rt::Error e = error_of([&] { call(c, "OPEN"); });
        EXPECT_NE(e.description.find(k.says), std::string::npos) << e.description;
    }
    Value c = make("ADOCONNECTION");  // the default provider of ADO is not served
    set(c, "CONNECTIONSTRING", Value("Data Source=x;User Id=y"));
    EXPECT_NE(error_of([&] { call(c, "OPEN"); }).description.find("\"MSDASQL\" is not available"), std::string::npos);
    // The same property object comes back for the same name.
    Value p1 = call(c, "PROPERTIES", {Value("Prompt")});
    set(p1, "VALUE", Value(2));
    EXPECT_EQ(get(call(c, "PROPERTIES", {Value("PROMPT")}), "VALUE").long_value(), 2);
}

// ---- The extractions' statements --------------------------------------------------------

TEST_F(Retail, MrpPtrStatementRunsInItsNearestFormWithBoundDates) {
    Value c = open();
    // The program's text, dates spliced in as "mm/dd/yyyy": T-SQL only.
    rt::Error e = error_of([&] { call(command(c, mrp_ptr_statement("04/25/2014", "03/26/2014")), "EXECUTE"); });
    EXPECT_EQ(e.gencode, rt::EG_READ);
    EXPECT_NE(e.description.find("\"Max\""), std::string::npos) << e.description;

    // The same statement with the two dates bound (Date Upto first), in the
    // server's spelling of the date-only comparison.
    Value cmd = command(c, postgres_dialect(mrp_ptr_statement("?", "?")));
    {
        std::string t = rt::string_or_empty(get(cmd, "COMMANDTEXT"));
        size_t at = t.find("'?'");
        while (at != std::string::npos) {
            t.replace(at, 3, "?");
            at = t.find("'?'");
        }
        set(cmd, "COMMANDTEXT", Value(t));
    }
    set(cmd, "COMMANDTIMEOUT", Value(1200));
    Value rs = call(cmd, "EXECUTE", {Value(), Value(Array{date(2014, 4, 25), date(2014, 3, 26)})});
    rt::call_function("ADODATETIMEASDATE"_sym, {Value(true)});
    auto r = rows(rs, {"GrNo", "GrDate", "Alias", "ProdName", "Strength", "GroupName", "MktAlias", "Batch",
                       "ExpiryDate", "PurchaseRate", "SaleRate", "MRP", "LTExtra", "TaxRate"});
    // 26 March 09:00 and 25 April 18:00 are in, 26 April is not; the entry
    // without lines gives one row of empty detail columns.
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0][0].string_value(), "GR-1");
    EXPECT_EQ(r[0][1].date_value(), rt::ymd_to_day(2014, 3, 25));
    EXPECT_EQ(r[0][2].long_value(), 1234);
    EXPECT_EQ(r[0][5].string_value(), "Sun Pharma");
    EXPECT_EQ(r[0][8].date_value(), rt::ymd_to_day(2017, 8, 31));
    EXPECT_DOUBLE_EQ(r[0][9].number_value(), 8.00);
    EXPECT_EQ(r[0][9].decimals(), 2);
    EXPECT_DOUBLE_EQ(r[0][12].number_value(), 0);
    EXPECT_EQ(r[1][0].string_value(), "GR-4");  // 10 April, no lines
    EXPECT_TRUE(r[1][1].is_nil());              // GrDate NULL
    EXPECT_TRUE(r[1][2].is_nil());              // no product
    EXPECT_EQ(r[1][7].string_value(), " ");     // isNull(Dtl.Batch,' ')
    EXPECT_DOUBLE_EQ(r[1][13].number_value(), 0);
    // 25 April: the cough syrup without a market group or tax, and a lot without expiry.
    for (const auto& row : {r[2], r[3]}) EXPECT_EQ(row[0].string_value(), "GR-2");
    const auto& syrup = r[2][2].long_value() == 1300 ? r[2] : r[3];
    EXPECT_EQ(syrup[5].string_value(), " ");
    EXPECT_EQ(syrup[6].string_value(), " ");
    EXPECT_TRUE(syrup[8].is_nil());
    EXPECT_DOUBLE_EQ(syrup[12].number_value(), 2.5);
    EXPECT_DOUBLE_EQ(syrup[13].number_value(), 0);
    call(c, "CLOSE");
}

TEST_F(Retail, SalesStatementReadsOneMonthOfInvoiceLines) {
    Value c = open();
    Value cmd = command(c, postgres_dialect(sales_statement()));
    set(cmd, "COMMANDTIMEOUT", Value(1200));
    Value rs = call(cmd, "EXECUTE", {Value(), Value(Array{date(2014, 4, 30), date(2014, 4, 1)})});
    rt::call_function("ADODATETIMEASDATE"_sym, {Value(true)});
    // The extraction's column names, in upper case.
    auto r = rows(rs, {"ENTRYDATE", "ENTRYNO", "BATCH", "QTY", "FREEQTY", "PRODALIAS", "CUSTOMER", "CUSTNAME",
                       "ADDRESS", "PINCODE", "MKTALIAS", "SERIES", "STATION", "EXPIRYDATE", "TAXRATE"});
    // First and last moment of April; May, March, the other series' line and
    // the invoice without lines are out.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0][0].date_value(), rt::ymd_to_day(2014, 4, 1));
    EXPECT_EQ(r[2][0].date_value(), rt::ymd_to_day(2014, 4, 30));
    EXPECT_EQ(r[2][1].long_value(), 58);
    EXPECT_EQ(r[2][2].string_value(), " ");
    EXPECT_DOUBLE_EQ(r[2][4].number_value(), 0);           // isNull(Dtl.FreeQty,0)
    EXPECT_EQ(r[2][7].string_value(), "Caf\x82 Chemist");  // the program's code page
    EXPECT_EQ(r[2][8].string_value(), " ");
    EXPECT_EQ(r[2][12].string_value(), "Nashik");
    EXPECT_EQ(r[0][9].string_value(), " 411001 ");
    EXPECT_EQ(r[0][11].string_value(), "A");
    EXPECT_EQ(r[0][12].string_value(), "Pune, West");
    const auto& syrup = r[0][5].long_value() == 1300 ? r[0] : r[1];
    EXPECT_DOUBLE_EQ(syrup[3].number_value(), 2.5);
    EXPECT_TRUE(syrup[13].is_nil());  // lot without expiry
    EXPECT_DOUBLE_EQ(syrup[14].number_value(), 0);
    call(c, "CLOSE");
}

TEST_F(Retail, PurchaseAndReturnQueriesRunOneAfterTheOtherOnOneCommand) {
    Value c = open();
    Value cmd = make("ADOCOMMAND");
    set(cmd, "ACTIVECONNECTION", c);
    Array period{date(2014, 4, 25), date(2014, 3, 26)};
    std::vector<std::vector<Value>> all;
    for (bool returns : {false, true}) {
        set(cmd, "COMMANDTEXT", Value(postgres_dialect(purchase_statement(returns))));
        set(cmd, "COMMANDTYPE", Value(1));
        Value rs = call(cmd, "EXECUTE", {Value(), Value(period)});
        rt::call_function("ADODATETIMEASDATE"_sym, {Value(true)});
        for (auto& row : rows(rs, {"ENTRYDATE", "GRNO", "ALIAS", "VENDNAME", "QTY"})) all.push_back(row);
    }
    ASSERT_EQ(all.size(), 5u);  // GR-1, GR-4 (no lines), GR-2 twice, then RT-1
    EXPECT_EQ(all[0][1].string_value(), "GR-1");
    EXPECT_EQ(all[1][1].string_value(), "GR-4");
    EXPECT_EQ(all[4][1].string_value(), "RT-1");
    EXPECT_EQ(all[4][3].string_value(), "Apex Pharma Distributors");
    EXPECT_DOUBLE_EQ(all[4][4].number_value(), 2.5);
    call(c, "CLOSE");
}

TEST_F(Retail, RuralQueriesRunAsWritten) {
    Value c = open();
    auto customers = rows(call(command(c, kRuralCustomers), "EXECUTE"),
                          {"Alias", "Customer", "Address", "PinCode", "Station", "Locality"});
    ASSERT_EQ(customers.size(), 2u);
    const auto& cafe = customers[0][1].string_value() == "Ravi Medicals" ? customers[1] : customers[0];
    EXPECT_EQ(cafe[0].string_value(), " ");
    EXPECT_EQ(cafe[3].string_value(), "0");  // isNull(PinCode,0) on a text column answers text
    EXPECT_EQ(cafe[5].string_value(), " ");
    auto products = rows(call(command(c, kRuralProducts), "EXECUTE"), {"PAlias", "MAlias", "GroupName"});
    EXPECT_EQ(products.size(), 3u);
    call(c, "CLOSE");
}

TEST_F(Retail, StoredProcedureIsCalledWithItsTextParameters) {
    Value c = open();
    Value cmd = make("ADOCOMMAND");
    set(cmd, "COMMANDTIMEOUT", Value(12000));
    set(cmd, "ACTIVECONNECTION", c);
    set(cmd, "COMMANDTEXT", Value("uspSalesAndStkStatementRptForOBRIX"));
    set(cmd, "COMMANDTYPE", Value(4));
    Value rs = call(cmd, "EXECUTE", {Value(), Value(Array{Value("2014.04.01"), Value("2014.04.30")})});
    std::vector<std::vector<Value>> r;
    while (!rt::is_true(get(rs, "EOF"))) {
        r.push_back({call(rs, "FIELDGET", {Value("MARKETINGCO")}), call(rs, "FIELDGET", {Value("PRODALIAS")}),
                     call(rs, "FIELDGET", {Value("SALESQTY")}), call(rs, "FIELDGET", {Value("PURCHASEQTY")}),
                     call(rs, "FIELDGET", {Value("UNIT2")})});
        call(rs, "MOVENEXT");
    }
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0][0].string_value(), "Sun Pharma");
    EXPECT_DOUBLE_EQ(r[0][2].number_value(), 15);  // 10 on 1 April + 5 on 30 April
    EXPECT_DOUBLE_EQ(r[0][3].number_value(), 30);  // 26 April is inside, 26 March is not
    EXPECT_TRUE(r[2][1].is_nil());                 // a product without an alias
    EXPECT_EQ(r[2][4].string_value(), "TAB");
    call(c, "CLOSE");
}

// ---- Record sets ----------------------------------------------------------------------------

TEST_F(Retail, DateTimeColumnsAreTextUntilSwitchedToDates) {
    Value c = open();
    Value rs = call(command(c, "select EntryDate from tblSalesInv_Trn where PkID = 58 and FkSeriesID = 1"), "EXECUTE");
    EXPECT_FALSE(rt::call_function("ADODATETIMEASDATE"_sym, {}).logical_value());
    EXPECT_EQ(call(rs, "FIELDGET", {Value(1)}).string_value(), "2014-04-30 23:59:59");
    EXPECT_FALSE(rt::call_function("ADODATETIMEASDATE"_sym, {Value(true)}).logical_value());  // the setting before
    EXPECT_EQ(call(rs, "FIELDGET", {Value(1)}).date_value(), rt::ymd_to_day(2014, 4, 30));
    call(c, "CLOSE");
}

TEST_F(Retail, EveryValueIsBoundNeverSpliced) {
    Value c = open();
    const std::string hostile = "O'Brien'); DROP TABLE tblTax_Mas; --";
    std::string xml = "<a>";
    while (xml.size() < 300000) xml += "<row name=\"Caf\x82\" n=\"1\"/>";
    xml += "</a>";
    // Each value is sent as a value; the server reads it in the type the
    // statement asks for.
    Value rs = call(command(c,
                            "select ? as t, ?::int + 1 as n, ?::float8 * 2 as f, (?::boolean)::int as l, "
                            "?::date + 1 as d, ?::date as e, ?::text as z, length(?) as x"),
                    "EXECUTE",
                    {Value(), Value(Array{Value(hostile), Value(42), Value(2.5), Value(true), date(2014, 4, 30),
                                          Value::empty_date(), Value(), Value(xml)})});
    rt::call_function("ADODATETIMEASDATE"_sym, {Value(true)});
    EXPECT_EQ(call(rs, "FIELDGET", {Value("t")}).string_value(), hostile);
    EXPECT_EQ(call(rs, "FIELDGET", {Value("n")}).long_value(), 43);
    EXPECT_DOUBLE_EQ(call(rs, "FIELDGET", {Value("f")}).float_value(), 5.0);
    EXPECT_EQ(call(rs, "FIELDGET", {Value("l")}).long_value(), 1);
    EXPECT_EQ(call(rs, "FIELDGET", {Value("d")}).date_value(), rt::ymd_to_day(2014, 5, 1));
    EXPECT_TRUE(call(rs, "FIELDGET", {Value("e")}).is_nil());  // the empty date goes as NULL
    EXPECT_TRUE(call(rs, "FIELDGET", {Value("z")}).is_nil());
    EXPECT_EQ(call(rs, "FIELDGET", {Value("x")}).long_value(), static_cast<int32_t>(xml.size()));
    call(rs, "CLOSE");

    // A whole XML file to a consolidation procedure, in the program's code page.
    Value cmd = command(c, "SpConnectAccountXml", 4);
    rs = call(cmd, "EXECUTE", {Value(), Value(Array{Value(xml)})});
    EXPECT_EQ(call(rs, "FIELDGET", {Value("Received")}).number_value(), static_cast<double>(xml.size()));
    // Compared on the server: a cell is read back no further than a field
    // holds.
    rs = call(command(c, "select (Body = ?)::int as same from Connect_Received"), "EXECUTE",
              {Value(), Value(Array{Value(xml)})});
    EXPECT_EQ(call(rs, "FIELDGET", {Value("same")}).long_value(), 1);
    call(rs, "CLOSE");
    rs = call(command(c, "select Body from Connect_Received"), "EXECUTE");
    EXPECT_EQ(call(rs, "FIELDGET", {Value("body")}).string_value(), xml.substr(0, ado::detail::kLongestCellText));
    call(rs, "CLOSE");
    rs = call(command(c, "select count(*) as n from tblTax_Mas"), "EXECUTE");
    EXPECT_EQ(call(rs, "FIELDGET", {Value("n")}).number_value(), 2);
    call(c, "CLOSE");
}

TEST_F(Retail, ConsolidationCorrectionsChangeRowsAndGiveAnEmptyRecordSet) {
    Value c = open();
    Value rs = call(command(c,
                            "UPDATE Connect_StockMaster SET PartyName=?, DoctorName=? WHERE TransactionID=? AND "
                            "BranchID=?"),
                    "EXECUTE", {Value(), Value(Array{Value("Ravi"), Value("Dr. Rao"), Value(7), Value("01")})});
    EXPECT_TRUE(rt::is_true(get(rs, "EOF")));
    call(rs, "MOVEFIRST");  // nothing to move to, and no error
    // T-SQL's DELETE TOP (1) has no PostgreSQL spelling; its nearest form
    // deletes one of two equal rows the same way.
    Array key{Value(7), Value("01"), Value("P1234       "), Value("B01            ")};
    rt::Error e = error_of([&] {
        call(command(c,
                     "DELETE TOP (1) FROM Connect_StockDetail WHERE TransactionID=? AND BranchID=? AND "
                     "ProductCode=? AND BatchNo=?"),
             "EXECUTE", {Value(), Value(key)});
    });
    EXPECT_EQ(e.gencode, rt::EG_READ);
    call(command(c,
                 "DELETE FROM Connect_StockDetail WHERE ctid IN (SELECT ctid FROM Connect_StockDetail WHERE "
                 "TransactionID=? AND BranchID=? AND ProductCode=? AND BatchNo=? LIMIT 1)"),
         "EXECUTE", {Value(), Value(key)});
    rs = call(command(c,
                      "select (select PartyName from Connect_StockMaster where TransactionID = 7) as p, "
                      "(select count(*) from Connect_StockDetail) as n"),
              "EXECUTE");
    EXPECT_EQ(call(rs, "FIELDGET", {Value("p")}).string_value(), "Ravi");
    EXPECT_EQ(call(rs, "FIELDGET", {Value("n")}).number_value(), 2);
    call(c, "CLOSE");
}

TEST_F(Retail, RecordSetMisuseIsARuntimeErrorNeverACrash) {
    Value c = open();
    Value rs = call(command(c, "select PKTaxId, TaxRate from tblTax_Mas order by PKTaxId"), "EXECUTE");
    EXPECT_NE(error_of([&] { call(rs, "FIELDGET", {Value("NoSuchColumn")}); }).description.find("cannot be found"),
              std::string::npos);
    call(rs, "MOVENEXT");
    EXPECT_NE(error_of([&] { call(rs, "MOVEFIRST"); }).description.find("forwards"), std::string::npos);
    call(rs, "MOVENEXT");
    EXPECT_TRUE(rt::is_true(get(rs, "EOF")));
    EXPECT_EQ(error_of([&] { call(rs, "MOVENEXT"); }).gencode, rt::EG_BOUND);
    EXPECT_EQ(error_of([&] { call(rs, "FIELDGET", {Value(1)}); }).gencode, rt::EG_BOUND);

    // Closing the connection closes what is open on it.
    Value open_rs = call(command(c, "select 1 as one"), "EXECUTE");
    call(c, "CLOSE");
    EXPECT_NE(error_of([&] { get(open_rs, "EOF"); }).description.find("closed"), std::string::npos);
    EXPECT_NE(error_of([&] { call(command(c, "select 1"), "EXECUTE"); }).description.find("closed"), std::string::npos);
    EXPECT_NE(error_of([&] { call(c, "CLOSE"); }).description.find("closed"), std::string::npos);
    Value cmd = make("ADOCOMMAND");
    EXPECT_NE(error_of([&] { call(cmd, "EXECUTE"); }).description.find("no active connection"), std::string::npos);
    EXPECT_EQ(error_of([&] { set(cmd, "ACTIVECONNECTION", Value("Data Source=x")); }).gencode, rt::EG_ARG);
}

TEST_F(Retail, StatementErrorsCarryTheServersMessageAndLeaveTheConnectionUsable) {
    Value c = open();
    rt::Error e = error_of([&] { call(command(c, "select * from tblNoSuchTable"), "EXECUTE"); });
    EXPECT_EQ(e.subsystem, "ADO");
    EXPECT_EQ(e.operation, "ADOCOMMAND:EXECUTE");
    EXPECT_NE(e.description.find("tblnosuchtable"), std::string::npos) << e.description;
    EXPECT_EQ(e.subcodetext, "42P01");
    e = error_of([&] { call(command(c, "bad name(x)", 4), "EXECUTE"); });
    EXPECT_NE(e.description.find("not the name of a stored procedure"), std::string::npos);
    Value rs = call(command(c, "select 7 as n"), "EXECUTE");
    EXPECT_EQ(call(rs, "FIELDGET", {Value("N")}).number_value(), 7);
    call(c, "CLOSE");
}

TEST_F(Retail, CommandTimeOutEndsALongStatement) {
    Value c = open();
    Value cmd = command(c, "select pg_sleep(30)");
    set(cmd, "COMMANDTIMEOUT", Value(1));
    auto t0 = std::chrono::steady_clock::now();
    rt::Error e = error_of([&] { call(cmd, "EXECUTE"); });
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(20));
    EXPECT_EQ(e.gencode, rt::EG_READ);
    EXPECT_FALSE(e.description.empty());
    call(c, "CLOSE");
}

// ---- Rows read in blocks ---------------------------------------------------------

namespace {

// A value as the program sees it: its kind, its contents and, for numbers,
// its decimals.
std::string shown(const Value& v) {
    if (v.is_nil()) return "NIL";
    if (v.is_string()) return "C:" + std::string(v.string_value());
    if (v.is_long()) return "N:" + std::to_string(v.long_value());
    if (v.is_float()) return "F" + std::to_string(v.decimals()) + ":" + std::to_string(v.float_value());
    if (v.is_date()) return "D:" + std::to_string(v.date_value());
    if (v.is_logical()) return v.logical_value() ? "L:T" : "L:F";
    return "?";
}

// Every cell of a statement's rows, read straight through the cursor with
// rows fetched in blocks or a cell at a time; whether blocks were used.
struct Read {
    std::vector<std::vector<std::string>> rows;
    bool blocks = false;
};

}  // namespace

struct RetailBlocks : Retail {
    Read read(const std::string& sql, bool blocks) {
        ado::ParsedLogin p =
            ado::parse_connection_string("Data Source=" + ado::quote_value(server_name()) +
                                         ";Initial Catalog=retail;User Id=sa;Password=" + ado::quote_value(kPassword));
        ado::OdbcText odbc =
            ado::odbc_connection_string(p.login, "PostgreSQL Unicode", "CommLog=0;Debug=0;", ado::Braces::PasswordOnly);
        auto session = ado::detail::Session::connect(odbc.text, 0);
        ado::detail::Cursor::set_block_reads(blocks);
        Read out;
        try {
            auto cur = session->execute(sql, {}, 0);
            out.blocks = cur->reads_blocks();
            for (; !cur->eof(); cur->next()) {
                std::vector<std::string> row;
                for (size_t i = 0; i < cur->column_count(); ++i) row.push_back(shown(cur->value(i)));
                // A cell asked for again gives the same.
                for (size_t i = 0; i < cur->column_count(); ++i) EXPECT_EQ(shown(cur->value(i)), row[i]) << i;
                out.rows.push_back(std::move(row));
            }
        } catch (...) {
            ado::detail::Cursor::set_block_reads(true);
            throw;
        }
        ado::detail::Cursor::set_block_reads(true);
        return out;
    }
    static void SetUpTestSuite() {
        if (!loaded_) Retail::SetUpTestSuite();  // once for the binary
        PgServer* s = PgServer::get();
        if (!s) return;
        // 600 rows: two whole blocks and part of a third; a NULL in each
        // column on its own rows, blanks kept, texts beyond the basic plane
        // and one longer than the driver says its column can hold.
        made_ = s->psql(kDatabase, R"SQL(SET ROLE sa;
CREATE TABLE Cells (n int, big bigint, small smallint, flag boolean, r real, d double precision,
    amount numeric(12,2), loose numeric, day date, stamp timestamp, code char(8), name varchar(20), note varchar,
    body text);
INSERT INTO Cells SELECT g,
    CASE WHEN g % 11 = 1 THEN NULL ELSE g * 1000000007::bigint END,
    CASE WHEN g % 11 = 2 THEN NULL ELSE (g % 300 - 150)::smallint END,
    CASE WHEN g % 11 = 3 THEN NULL ELSE g % 2 = 0 END,
    CASE WHEN g % 11 = 4 THEN NULL ELSE g / 3.0 END,
    CASE WHEN g % 11 = 5 THEN NULL ELSE g / 7.0 END,
    CASE WHEN g % 11 = 6 THEN NULL ELSE g * 1.25 - 300 END,
    CASE WHEN g % 11 = 7 THEN NULL ELSE g / 8.0 END,
    CASE WHEN g % 11 = 8 THEN NULL ELSE date '2023-06-01' + g END,
    CASE WHEN g % 11 = 9 THEN NULL ELSE timestamp '2023-06-01 10:20:30.456' + g * interval '61 minutes' END,
    CASE WHEN g % 11 = 10 THEN NULL WHEN g % 5 = 0 THEN '' ELSE ' A' || g END,
    CASE WHEN g % 11 = 0 THEN NULL WHEN g % 7 = 0 THEN 'Café ' || g || '  ' ELSE 'P' || g || ' 𝄞' END,
    CASE WHEN g = 300 THEN repeat('long ', 1000) WHEN g % 13 = 0 THEN NULL ELSE repeat('x', g % 40) END,
    CASE WHEN g % 17 = 0 THEN NULL ELSE repeat('body ', g % 900) END
FROM generate_series(1, 600) g;
)SQL");
    }
    static bool made_;
};

bool RetailBlocks::made_ = false;

TEST_F(RetailBlocks, RowsReadInBlocksGiveEveryCellAsOneAtATime) {
    ASSERT_TRUE(made_) << server->log();
    const std::string bounded =
        "select n, big, small, flag, r, d, amount, loose, day, stamp, code, name, note from Cells order by n";
    const std::string with_long = "select n, body, name, amount from Cells order by n";
    for (bool as_date : {false, true}) {
        ado::set_datetime_as_date(as_date);
        Read blocks = read(bounded, true), cells = read(bounded, false);
        EXPECT_TRUE(blocks.blocks);
        EXPECT_FALSE(cells.blocks);
        ASSERT_EQ(blocks.rows.size(), 600u);
        EXPECT_EQ(blocks.rows, cells.rows);
        // The cells as the program has always read them.
        const std::vector<std::string>& r = blocks.rows[256];  // n = 257, in the second block
        EXPECT_EQ(r[0], "N:257");
        EXPECT_EQ(r[1], "F0:257000001799.000000");  // beyond a long: a number without decimals
        EXPECT_EQ(r[2], "N:107");
        EXPECT_EQ(r[3], "C:0");  // the driver gives booleans as text
        EXPECT_EQ(r[6], "F2:21.250000");
        EXPECT_EQ(r[10], "C: A257   ");
        EXPECT_EQ(r[11], "C:P257 ?");
        EXPECT_EQ(r[12], "C:" + std::string(257 % 40, 'x'));
        EXPECT_EQ(blocks.rows[6][11], "C:Caf\x82 7  ");
        EXPECT_EQ(blocks.rows[4][10], "C:        ");
        EXPECT_EQ(blocks.rows[299][12].size(), 2u + 5000u);
        for (size_t col = 1; col <= 11; ++col)
            EXPECT_EQ(blocks.rows[col == 11 ? 10 : col - 1][col == 11 ? 11 : col], "NIL") << col;
        EXPECT_EQ(blocks.rows[12][12], "NIL");
        EXPECT_EQ(blocks.rows[0][9].substr(0, 2), as_date ? "D:" : "C:");
        if (!as_date) {
            EXPECT_EQ(blocks.rows[0][9], "C:2023-06-01 11:21:30.456");
        }

        // Wide rows come in smaller blocks: forty columns of 250 characters.
        std::string wide = "select n";
        for (int i = 0; i < 40; ++i) wide += ", cast(name as varchar(250)) as w" + std::to_string(i);
        wide += " from Cells order by n";
        Read wide_blocks = read(wide, true), wide_cells = read(wide, false);
        EXPECT_TRUE(wide_blocks.blocks);
        ASSERT_EQ(wide_blocks.rows.size(), 600u);
        EXPECT_EQ(wide_blocks.rows, wide_cells.rows);
        EXPECT_EQ(wide_blocks.rows[598][40], "C:P599 ?");

        // A long text is bound short; a longer value is read whole.
        Read long_blocks = read(with_long, true), long_cells = read(with_long, false);
        EXPECT_TRUE(long_blocks.blocks);
        EXPECT_EQ(long_blocks.rows, long_cells.rows);
        ASSERT_EQ(long_blocks.rows.size(), 600u);
        EXPECT_EQ(long_blocks.rows[298][1].size(), 2u + 5u * 299u);
    }
}

// A text cell longer than any field is read no further than a field can
// hold (the rest is never fetched), in blocks or a cell at a time; the
// cells after it in the row and the rows after it are read as ever.
TEST_F(RetailBlocks, ATextCellLongerThanAnyFieldIsReadOnlyAsFarAsAFieldHolds) {
    ASSERT_TRUE(made_) << server->log();
    const std::string sql =
        "select n, case when n = 2 then repeat('ab', 150000) || 'END' when n = 3 then repeat(chr(119070), 70000) "
        "else body end as body, name from Cells where n <= 4 order by n";
    for (bool blocks : {true, false}) {
        SCOPED_TRACE(blocks ? "blocks" : "cells");
        const Read r = read(sql, blocks);
        ASSERT_EQ(r.rows.size(), 4u);
        const std::string& huge = r.rows[1][1];
        EXPECT_EQ(huge.size(), 2u + ado::detail::kLongestCellText);
        std::string expected = "C:";
        while (expected.size() < 2 + ado::detail::kLongestCellText) expected += "ab";
        expected.resize(2 + ado::detail::kLongestCellText);
        EXPECT_EQ(huge, expected);
        // Characters of two UTF-16 units are never cut in half.
        EXPECT_EQ(r.rows[2][1], "C:" + std::string(ado::detail::kLongestCellText / 2, '?'));
        EXPECT_EQ(r.rows[1][2], "C:P2 ?");
        EXPECT_EQ(r.rows[3][1], "C:" + [] {
            std::string b;
            for (int i = 0; i < 4; ++i) b += "body ";
            return b;
        }());
    }
}

namespace {

// A cell's value as the text road should give it: the same text, whole
// numbers in digits, dates as yyyy-mm-dd; NIL for NULL. Other numbers are
// compared by the number the text reads back as.
std::string as_text(const Value& v) {
    if (v.is_nil()) return "NIL";
    if (v.is_string()) return std::string(v.string_value());
    if (v.is_long()) return std::to_string(v.long_value());
    if (v.is_logical()) return v.logical_value() ? "1" : "0";
    if (v.is_date()) {
        rt::Ymd d = rt::day_to_ymd(v.date_value());
        char buf[16];
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
        return buf;
    }
    return "?";
}

}  // namespace

TEST_F(RetailBlocks, CellsReadAsTextAreTheValuesTextsWithNullToldApart) {
    ASSERT_TRUE(made_) << server->log();
    const std::string sql =
        "select n, big, small, flag, r, d, amount, loose, day, stamp, code, name, note, body from Cells order by n";
    for (bool blocks : {true, false})
        for (bool as_date : {false, true}) {
            SCOPED_TRACE(std::string(blocks ? "blocks" : "cells") + (as_date ? ", dates" : ", texts"));
            ado::set_datetime_as_date(as_date);
            ado::detail::Cursor::set_block_reads(blocks);
            ado::ParsedLogin p = ado::parse_connection_string(
                "Data Source=" + ado::quote_value(server_name()) +
                ";Initial Catalog=retail;User Id=sa;Password=" + ado::quote_value(kPassword));
            ado::OdbcText odbc = ado::odbc_connection_string(p.login, "PostgreSQL Unicode", "CommLog=0;Debug=0;",
                                                             ado::Braces::PasswordOnly);
            auto session = ado::detail::Session::connect(odbc.text, 0);
            auto cur = session->execute(sql, {}, 0);
            ado::detail::Cursor::set_block_reads(true);
            ASSERT_EQ(cur->reads_blocks(), blocks);
            size_t rows = 0, nulls = 0;
            for (; !cur->eof(); cur->next(), ++rows) {
                std::vector<std::string> texts;
                for (size_t i = 0; i < cur->column_count(); ++i) {
                    std::string_view t = "unset";
                    const bool present = cur->text(i, t);
                    texts.emplace_back(present ? std::string(t) : "NIL");
                }
                // Read after every column's text, so that each view has had
                // its chance to be overwritten by the next.
                for (size_t i = 0; i < cur->column_count(); ++i) {
                    const Value v = cur->value(i);
                    std::string_view again;
                    const bool present = cur->text(i, again);
                    ASSERT_EQ(present, !v.is_nil()) << rows << "/" << i;
                    if (!present) {
                        EXPECT_TRUE(again.empty());
                        EXPECT_EQ(texts[i], "NIL");
                        ++nulls;
                        continue;
                    }
                    ASSERT_EQ(texts[i], again) << rows << "/" << i;
                    if (v.is_float()) {
                        double back = 0;
                        auto r = std::from_chars(again.data(), again.data() + again.size(), back);
                        ASSERT_TRUE(r.ec == std::errc() && r.ptr == again.data() + again.size()) << again;
                        EXPECT_EQ(back, v.float_value()) << rows << "/" << i << ": " << again;
                    } else {
                        ASSERT_EQ(texts[i], as_text(v)) << rows << "/" << i;
                    }
                }
                if (rows == 0) {
                    EXPECT_EQ(texts[9], as_date ? "2023-06-01" : "2023-06-01 11:21:30.456");
                }
                if (rows == 256) {  // n = 257, in the second block
                    EXPECT_EQ(texts[0], "257");
                    EXPECT_EQ(texts[1], "257000001799");
                    EXPECT_EQ(texts[6], "21.25");
                    EXPECT_EQ(texts[8], "2024-02-13");
                    EXPECT_EQ(texts[10], " A257   ");
                    EXPECT_EQ(texts[11], "P257 ?");
                }
                if (rows == 6) {
                    EXPECT_EQ(texts[11], "Caf\x82 7  ");
                }
                if (rows == 4) {
                    EXPECT_EQ(texts[10], "        ");
                }
                // Past the bound size: the note of 5,000 and the body read whole.
                if (rows == 299) {
                    std::string longest;
                    for (int k = 0; k < 1000; ++k) longest += "long ";
                    EXPECT_EQ(texts[12], longest);
                    EXPECT_EQ(texts[13].size(), 5u * 300u);
                }
            }
            EXPECT_EQ(rows, 600u);
            EXPECT_GT(nulls, 600u);
        }
    ado::set_datetime_as_date(false);
}

TEST_F(RetailBlocks, RowsReadAsTextsInOneCallAreEachCellsTextWithNullToldApart) {
    ASSERT_TRUE(made_) << server->log();
    const std::string sql =
        "select n, big, small, flag, r, d, amount, loose, day, stamp, code, name, note, body from Cells order by n";
    // Every column, out of its order, and two of them twice.
    const std::vector<int> numbers = {14, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 13, 1};
    for (bool blocks : {true, false})
        for (bool as_date : {false, true}) {
            SCOPED_TRACE(std::string(blocks ? "blocks" : "cells") + (as_date ? ", dates" : ", texts"));
            ado::set_datetime_as_date(as_date);
            Value c = open();
            ado::detail::Cursor::set_block_reads(blocks);
            Value rs;
            try {
                rs = call(command(c, sql), "EXECUTE");
            } catch (...) {
                ado::detail::Cursor::set_block_reads(true);
                throw;
            }
            ado::detail::Cursor::set_block_reads(true);
            auto* set = dynamic_cast<ADORECORDSET*>(rs.object_value());
            ASSERT_NE(set, nullptr);
            std::vector<ado::CellText> cells(numbers.size());
            size_t rows = 0, nulls = 0;
            for (; !get(rs, "EOF").logical_value(); call(rs, "MOVENEXT"), ++rows) {
                set->texts(numbers, cells);
                std::vector<std::string> row;
                for (const ado::CellText& cell : cells) row.emplace_back(cell.text);
                for (size_t k = 0; k < numbers.size(); ++k) {
                    std::string_view one = "unset";
                    const bool present = set->text(numbers[k], one);
                    ASSERT_EQ(cells[k].null, !present) << rows << "/" << numbers[k];
                    if (!present) {
                        EXPECT_TRUE(row[k].empty());
                        ++nulls;
                        continue;
                    }
                    ASSERT_EQ(row[k], one) << rows << "/" << numbers[k];
                }
                // The row's views still hold after every cell was read alone.
                for (size_t k = 0; k < numbers.size(); ++k) ASSERT_EQ(cells[k].text, row[k]) << rows << "/" << k;
                if (rows == 256) {  // n = 257, in the second block
                    EXPECT_EQ(row[1], "257");
                    EXPECT_EQ(row[11], " A257   ");
                    EXPECT_EQ(row[15], "257");
                }
                if (rows == 299) {  // past the bound sizes: read whole
                    EXPECT_EQ(row[13].size(), 5000u);
                    EXPECT_EQ(row[14], row[13]);
                    EXPECT_EQ(row[0].size(), 5u * 300u);
                }
            }
            EXPECT_EQ(rows, 600u);
            EXPECT_GT(nulls, 600u);
            call(c, "CLOSE");
        }
    ado::set_datetime_as_date(false);
}

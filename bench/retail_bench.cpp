// The exports from the retail database on a large store: a year of 50,000
// sale invoices of 20 lines, 5,000 purchase entries of 20 lines and 1,000
// returns to suppliers of 5, 500 products in 5 groups with a lot each, 1,000
// customers, on a PostgreSQL server started for the run (the one the
// retail tests use, with the retail tables). Each export runs over June
// 2023: the VRQ sales, purchase and MRP/PTR files, the OBRIX sales file and
// rural files. A run's files are read back first (python3-dbfread, unzip)
// and checked against the month's lines; only then is its time given, with
// its ratio to the table engine's own ordered skip over as many lines of a
// table and to the walk of the same statement's record set through the
// database layer (one column read a row; for the OBRIX sales file the
// stored procedure's, called as the export calls it, and for the rural
// files their four statements'). Each export runs three times, the median
// given.
//   retail_bench [invoices] [lines per invoice] [--only LABEL ...] [--out FOLDER] [--rounds N]
//                [--driver-extra ATTRIBUTES]
// --driver-extra gives the attributes the ODBC driver's connection strings
// carry (the record sets' and the driver alone's) in place of kDriverExtra,
// to weigh the driver's own settings.
#include <sql.h>
#include <sqlext.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

#include "benchkit.h"
#include "exportbench.h"
#include "platform/ado/ado.h"
#include "platform/ado/retail_schema.h"
#include "platform/ado/test_server.h"
#include "platform/dbf/messages.h"
#include "transfer/retailfiles.h"
#include "transfer/rural.h"
#include "transfer/obrixsales.h"
#include "transfer/vrqnames.h"
#include "transfer/windows/register.h"

using namespace exportbench;

namespace {

const char* kPassword = "bench-pw";

// PostgreSQL's driver without its log files, fetching through a cursor (its
// memory flat in rows).
const char* kDriverExtra = "CommLog=0;Debug=0;UseDeclareFetch=1;Fetch=4096;";

std::string& driver_extra() {
    static std::string extra = kDriverExtra;
    return extra;
}

// The driver's settings in both runs of the memory's check unless others are
// given: its cursor holds 4,096 rows at a time, which an export of a few
// hundred rows at the smaller size does not fill and the larger one does
// (some megabytes: they would count as growth with the lines); one of 256
// rows is full in both.
const char* kCheckDriverExtra = "CommLog=0;Debug=0;UseDeclareFetch=1;Fetch=256;";

// The T-SQL date-only comparison as PostgreSQL writes it (the retail
// tests' one rewrite of the program's statements).
std::string postgres_dialect(const std::string& tsql) {
    static const std::regex convert(
        R"(CAST\(Convert\(VARCHAR\(Max\),\s*('[^']*'|\?|[A-Za-z_.]+)\s*,101\) AS\s+DATETIME\))");
    return std::regex_replace(tsql, convert, "CAST($1 AS DATE)");
}

// The store's year, in SQL: the shape's invoices spread over 2023 as the
// DBF company spreads them (Shape), the month's lines counted alike.
std::string store_sql(const Shape& s) {
    const std::string n = std::to_string(s.invoices), per = std::to_string(s.per_invoice),
                      k = std::to_string(s.purchases()), r = std::to_string(s.returns());
    auto day = [](const std::string& i, const std::string& total) {
        return "(timestamp '2023-01-01' + ((" + i + " - 1) * 365 / " + total + ") * interval '1 day')";
    };
    return "TRUNCATE tblSeries_Mas, tblStation_Mas, tblLocality_Mas, tblCustomer_Mas, tblVendor_Mas, tblTax_Mas,"
           " tblMktGroup_Mas, tblProd_Mas, tblProdLot_Dtl, tblSalesInv_Trn, tblSalesInv_Dtl, tblPurchaseInv_Trn,"
           " tblPurchaseInv_Dtl, tblPurCrNote_Trn, tblPurCrNote_Dtl;\n"
           "INSERT INTO tblSeries_Mas VALUES (1, 'A');\n"
           "INSERT INTO tblStation_Mas VALUES (1, 'TOWN');\n"
           "INSERT INTO tblLocality_Mas SELECT l, 'AREA ' || l FROM generate_series(1, 20) l;\n"
           "INSERT INTO tblCustomer_Mas SELECT c, 1, 1 + c % 20, 'C' || c, 'CUSTOMER ' || c, 'STREET ' || c,"
           " '020-' || c, '98' || c, '411001' FROM generate_series(1, 1000) c;\n"
           "INSERT INTO tblVendor_Mas SELECT v, 'SUPPLIER ' || v, 'ROAD ' || v, '022-' || v, '421302'"
           " FROM generate_series(1, 50) v;\n"
           "INSERT INTO tblTax_Mas VALUES (1, 5.00);\n"
           "INSERT INTO tblMktGroup_Mas SELECT g, 'G000' || g, 'GROUP ' || g FROM generate_series(1, 5) g;\n"
           "INSERT INTO tblProd_Mas SELECT p, 1 + p % 5, 'P' || p, 'PRODUCT ' || p, '10X10'"
           " FROM generate_series(1, 500) p;\n"
           "INSERT INTO tblProdLot_Dtl SELECT p, p, 'B1', timestamp '2025-01-01', 10.50, 8.00, 14.00, 0"
           " FROM generate_series(1, 500) p;\n"
           "INSERT INTO tblSalesInv_Trn SELECT i, 1, 1 + i % 1000, " +
           day("i", n) + ", i FROM generate_series(1, " + n +
           ") i;\n"
           "INSERT INTO tblSalesInv_Dtl SELECT i, 1, 1 + (i * 7 + j) % 500, 1, 1 + (i * 7 + j) % 500, 'B1',"
           " 1 + j % 9, CASE WHEN j % 4 = 0 THEN 1 ELSE 0 END, CASE WHEN j % 3 = 0 THEN 2.5 ELSE 0 END, 10.50, 0.5"
           " FROM generate_series(1, " +
           n + ") i, generate_series(0, " + per +
           " - 1) j;\n"
           "INSERT INTO tblPurchaseInv_Trn SELECT q, 1 + q % 50, 1, " +
           day("q", k) + ", q, 'GR-' || q, " + day("q", k) + " FROM generate_series(1, " + k +
           ") q;\n"
           "INSERT INTO tblPurchaseInv_Dtl SELECT q, 1 + (q * 11 + j) % 500, 1, 1 + (q * 11 + j) % 500, 'B1', 10, 0,"
           " 0, 8.00, 4.00 FROM generate_series(1, " +
           k + ") q, generate_series(0, " + per +
           " - 1) j;\n"
           "INSERT INTO tblPurCrNote_Trn SELECT t, 1 + t % 50, 1, " +
           day("t", r) + ", t, 'RT-' || t FROM generate_series(1, " + r +
           ") t;\n"
           "INSERT INTO tblPurCrNote_Dtl SELECT t, 1 + (t * 13 + j) % 500, 'B1', 2, 0, 0, 8.00"
           " FROM generate_series(1, " +
           r + ") t, generate_series(0, 4) j;\n"
           "ANALYZE;\n";
}

// The floor the driver sets: the statement's rows fetched by the ODBC
// driver alone, the program's own layers left out (the bench speaks to the
// driver manager itself, as the database layer does underneath): a login,
// the statement (or a procedure's call escape) prepared and run with its
// two parameters, every column bound as text in blocks of 256 rows (the
// form the database layer fetches in), the rows counted and the text of
// column `read` (from 0) taken a row. -1 on a failure.
long bare_driver_rows(int port, const std::string& statement, const std::string& first, const std::string& second,
                      int read) {
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    SQLHSTMT st = SQL_NULL_HSTMT;
    long rows = -1;
    auto text = [](const std::string& s) { return reinterpret_cast<SQLCHAR*>(const_cast<char*>(s.c_str())); };
    do {
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env))) break;
        SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc))) break;
        const std::string login = "Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=" + std::to_string(port) +
                                  ";Database=retail;UID=sa;PWD={" + kPassword + "};" + driver_extra();
        SQLSMALLINT out = 0;
        if (!SQL_SUCCEEDED(SQLDriverConnect(dbc, nullptr, text(login), SQL_NTS, nullptr, 0, &out,
                                            SQL_DRIVER_NOPROMPT)))
            break;
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &st))) break;
        if (!SQL_SUCCEEDED(SQLPrepare(st, text(statement), SQL_NTS))) break;
        SQLLEN first_len = SQL_NTS, second_len = SQL_NTS;
        if (!SQL_SUCCEEDED(SQLBindParameter(st, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, first.size(), 0,
                                            text(first), 0, &first_len)) ||
            !SQL_SUCCEEDED(SQLBindParameter(st, 2, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, second.size(), 0,
                                            text(second), 0, &second_len)) ||
            !SQL_SUCCEEDED(SQLExecute(st)))
            break;
        SQLSMALLINT columns = 0;
        SQLNumResultCols(st, &columns);
        constexpr SQLULEN kRows = 256;
        constexpr SQLLEN kWidth = 256;
        std::vector<std::vector<char>> data(static_cast<size_t>(columns), std::vector<char>(kRows * kWidth));
        std::vector<std::vector<SQLLEN>> lengths(static_cast<size_t>(columns), std::vector<SQLLEN>(kRows));
        SQLULEN fetched = 0;
        SQLSetStmtAttr(st, SQL_ATTR_ROW_BIND_TYPE, reinterpret_cast<SQLPOINTER>(SQL_BIND_BY_COLUMN), 0);
        SQLSetStmtAttr(st, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(kRows), 0);
        SQLSetStmtAttr(st, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0);
        bool bound = true;
        for (SQLSMALLINT c = 0; c < columns && bound; ++c)
            bound = SQL_SUCCEEDED(SQLBindCol(st, static_cast<SQLUSMALLINT>(c + 1), SQL_C_CHAR,
                                             data[static_cast<size_t>(c)].data(), kWidth,
                                             lengths[static_cast<size_t>(c)].data()));
        if (!bound) break;
        long n = 0, characters = 0;
        SQLRETURN rc;
        while (SQL_SUCCEEDED(rc = SQLFetch(st)))
            for (SQLULEN r = 0; r < fetched; ++r, ++n)
                if (read < columns) characters += std::max<SQLLEN>(0, lengths[static_cast<size_t>(read)][r]);
        if (rc == SQL_NO_DATA && characters > 0) rows = n;
    } while (false);
    if (st != SQL_NULL_HSTMT) SQLFreeHandle(SQL_HANDLE_STMT, st);
    if (dbc != SQL_NULL_HDBC) {
        SQLDisconnect(dbc);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc);
    }
    if (env != SQL_NULL_HENV) SQLFreeHandle(SQL_HANDLE_ENV, env);
    return rows;
}

// What an export reads, for its record set's walk and the driver alone: a
// statement (type 1) or a stored procedure (type 4) with the parameters
// the export gives it, the column the walk reads a row, and the same for
// the driver: the text it is given, its two parameters as texts and the
// column (from 0) whose text it takes.
struct Source {
    std::string text;
    int type = 1;
    rt::Array parameters;
    int timeout = 1200;
    std::string column;
    std::string driver_text, first, second;
    int driver_column = 0;
    bool empty() const { return text.empty(); }
};

}  // namespace

int main(int argc, char** argv) {
    const Options opt(argc, argv);
    bool extra_given = false;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--driver-extra") {
            driver_extra() = argv[i + 1];
            extra_given = true;
        }
    if (opt.memory_scale)
        return memory_check(opt, {"--driver-extra", extra_given ? driver_extra() : kCheckDriverExtra});
    const Shape& s = opt.shape;
    benchkit::Scratch scratch("retailbench");
    rt::register_library();
    transfer_windows::register_classes();
    ado::register_library();
    settings(scratch.dir);
    auto* server = ado::test::PgServer::get();
    if (!server) {
        std::fprintf(stderr, "no PostgreSQL server: %s%s\n", ado::test::PgServer::skip_reason().c_str(),
                     ado::test::PgServer::error().c_str());
        return 2;
    }
    const auto build = Clock::now();
    std::string role = "CREATE ROLE sa LOGIN PASSWORD '";
    role += kPassword;
    if (!server->psql("postgres", role + "';CREATE DATABASE retail OWNER sa;") ||
        !server->psql("retail", std::string("SET ROLE sa;") + ado::test::kRetailSchema) ||
        !server->psql("retail", "SET ROLE sa;" + store_sql(s))) {
        std::fprintf(stderr, "the store could not be made:\n%s\n", server->log().c_str());
        return 2;
    }
    ado::set_sql_server_driver("PostgreSQL Unicode", driver_extra(), ado::Braces::PasswordOnly);
    ado::set_datetime_as_date(false);
    transfer::set_retail_dialect(postgres_dialect);
    std::printf("store: %ld invoices and %ld purchases of %ld lines, made in %.1f s\n", s.invoices, s.purchases(),
                s.per_invoice, seconds_since(build));

    // A table of as many lines as the exports read, for the engine's walk.
    const Month m(s);
    table("STOCK", scratch.dir, [&](auto add) {
        for (long i = 1; i <= s.invoices; ++i)
            for (long j = 0; j < s.per_invoice; ++j)
                add({{"STSR", Value("C")},
                     {"STSERIES", Value("A")},
                     {"STSEQNO", Value(i)},
                     {"STDATE", Value::date(s.sale_day(i))},
                     {"STPDCODE", Value(code("P", Shape::sale_product(i, j)))}});
    });

    Value conn;
    transfer::RetailConnection link{
        [&] {
            conn = Value(rt::create("ADOCONNECTION"_sym));
            rt::assign(conn, "PROVIDER"_sym, Value("SQLOLEDB"));
            rt::assign(conn, "CONNECTIONSTRING"_sym,
                       Value("Data Source=" + ado::quote_value("127.0.0.1," + std::to_string(server->port())) +
                             ";Initial Catalog=retail;User Id=sa;Password=" + ado::quote_value(kPassword) + ";"));
            rt::send(conn, "OPEN"_sym);
        },
        [&] { rt::send(conn, "CLOSE"_sym); },
        [&](const std::string& statement, const rt::Array& parameters, int type, int timeout) {
            return transfer::retail_execute(conn, statement, parameters, type, timeout);
        }};

    // The process's first connection loads the driver's library, work that
    // no later connection does again (some 20 M instructions): one made
    // before anything is timed, so that the first run timed does not carry
    // it and every export and walk starts with the driver loaded.
    link.open();
    link.close();

    const std::string out = scratch.file("OUT");
    fs::create_directories(out);
    const std::string out_win = os::to_windows(out);
    const Value from = Value::date(Shape::month_from()), upto = Value::date(Shape::month_upto());
    const std::string stockist = "0123";
    const std::string suffix = transfer::vrq_name(stockist, Shape::month_from());
    auto file = [&](const std::string& name) { return out + "/" + name; };
    Report report;
    int failures = 0;

    // The engine's walk over as many lines, and the walk of a statement's
    // record set through the database layer.
    auto engine_walk = [&](long lines) {
        auto t = exportbench::server("STOCK", Value(true));
        const long n = walk(*t, "ST_NO", "", lines, "STPDCODE"_sym);
        t->CLOSE();
        return n;
    };
    auto record_set_walk = [&](const Source& source) {
        link.open();
        Value rs = link.execute(source.text, source.parameters, source.type, source.timeout);
        long rows = 0;
        if (!rt::is_true(rt::access(rs, dbf::msg::EOF_()))) {
            rt::send(rs, "MOVEFIRST"_sym);
            for (; !rt::is_true(rt::access(rs, dbf::msg::EOF_())); rt::send(rs, "MOVENEXT"_sym), ++rows)
                (void)rt::send(rs, dbf::msg::FIELDGET(), {Value(source.column)});
            rt::send(rs, dbf::msg::CLOSE());
        }
        link.close();
        return rows;
    };
    // A statement of the VRQ and MRP/PTR exports: Date Upto, then Date From;
    // the driver given the statement in the server's dialect.
    auto statement = [&](const std::string& text) {
        return Source{text,         1, rt::Array{upto, from}, 1200, "Batch", postgres_dialect(text), "2023-06-30",
                      "2023-06-01", 3};
    };
    // The OBRIX sales file's procedure, called as the export calls it; the
    // driver given the call escape the database layer makes of it.
    auto procedure = [&](const transfer::RetailProcedureCall& call) {
        std::string escape = "{call " + call.name + "(?,?)}";
        return Source{call.name,
                      call.type,
                      call.parameters,
                      call.timeout,
                      "ProdAlias",
                      escape,
                      rt::string_or_empty(call.parameters.get(1)),
                      rt::string_or_empty(call.parameters.get(2)),
                      1};
    };

    auto measure = [&](const char* label, const std::function<bool()>& run, const std::function<long(Report&)>& check,
                       long lines, const Source& statement) {
        if (!opt.wanted(label)) return;
        for (const auto& e : fs::directory_iterator(out)) fs::remove_all(e.path());
        bool ok = true;
        const Took took = median_of_runs(opt.rounds, run, std::string("export ") + label, ok);
        if (!ok) {
            std::printf("%-36s FAILED\n", label);
            ++failures;
            return;
        }
        for (const auto& e : fs::directory_iterator(out))
            if (e.is_regular_file()) opt.keep_output(label, e.path().string());
        const int wrong = report.wrong();
        const long written = check(report);
        if (report.wrong() != wrong) {
            ++failures;
            return;
        }
        std::vector<double> rw, rc;
        long walked = 0, fetched = 0;
        const Took walk = median_of_walks([&] { return engine_walk(lines); }, std::string("walk ") + label, walked);
        for (int round = 0; round < 3 && !statement.empty(); ++round) {
            const Took r = timed([&] { fetched = record_set_walk(statement); }, std::string("record set ") + label);
            rw.push_back(r.wall);
            rc.push_back(r.cpu);
        }
        // The same statement's rows by the driver alone.
        std::vector<double> dw, dc;
        long bare = 0;
        auto driver = [&] {
            return bare_driver_rows(server->port(), statement.driver_text, statement.first, statement.second,
                                    statement.driver_column);
        };
        for (int round = 0; round < 3 && !statement.empty(); ++round) {
            const Took d = timed([&] { bare = driver(); }, std::string("driver ") + label);
            dw.push_back(d.wall);
            dc.push_back(d.cpu);
        }
        Memory bare_memory;
        if (!statement.empty()) {
            bool fetched_all = true;
            bare_memory = memory_of_run([&] { return driver() == fetched; }, fetched_all);
        }
        report.figures(label, took, walked, walk, written);
        if (!statement.empty()) {
            std::printf("%-36s record set of %ld rows walked in %.3f s (cpu %.3f s): the export %.1f times it (cpu %.1f)\n",
                        "", fetched, median(rw), median(rc), took.wall / median(rw), took.cpu / median(rc));
            std::printf("%-36s the driver alone: %ld rows in %.3f s (cpu %.3f s); the record set %.1f times it (cpu "
                        "%.1f), the export %.1f times it (cpu %.1f), the engine's walk %.3f of it (cpu %.3f); memory +%.1f MB\n",
                        "", bare, median(dw), median(dc), median(rw) / median(dw), median(rc) / median(dc),
                        took.wall / median(dw), took.cpu / median(dc), walk.wall / median(dw), walk.cpu / median(dc),
                        static_cast<double>(bare_memory.own_kb) / 1024.0);
            if (bare != fetched) {
                std::printf("  WRONG: the driver alone fetched %ld rows, the record set %ld\n", bare, fetched);
                ++failures;
            }
        }
    };

    measure(
        "retail VRQ sales",
        [&] {
            return rt::is_true(transfer::RetailSalesExport{stockist, upto, out_win, true, true, true, link}.run());
        },
        [&](Report& r) {
            const DbfCount t = dbf_count(file("S" + suffix), "STK_CODE", "CUST_CODE", "PROD_CODE");
            const DbfCount p = dbf_count(file("P" + suffix), "STK_CODE", "PROD_CODE", "PROD_CODE");
            const DbfCount c = dbf_count(file("C" + suffix), "STK_CODE", "CUST_CODE", "CUST_CODE");
            r.expect("transaction rows", t.rows, m.sale_lines);
            r.expect("transaction closing count", t.closing, m.sale_lines + 1);
            r.expect("product rows", p.rows, static_cast<long>(m.sale_products.size()));
            r.expect("distinct product rows", p.distinct, p.rows);
            r.expect("customer rows", c.rows, static_cast<long>(m.sale_customers.size()));
            return t.rows + p.rows + c.rows;
        },
        m.sale_lines, statement(transfer::retail_sales_statement()));
    measure(
        "retail VRQ purchases",
        [&] { return rt::is_true(transfer::RetailPurchaseExport{stockist, from, upto, out_win, link}.run()); },
        [&](Report& r) {
            const DbfCount t = dbf_count(file("T" + suffix), "STKCODE", "PRODCD");
            const DbfCount d = dbf_count(file("D" + suffix), "STKCODE", "PRODCD", "PRODCD");
            r.expect("transaction rows", t.rows, m.purchase_lines + m.return_lines);
            r.expect("product rows", d.rows, static_cast<long>(m.purchase_products.size()));
            r.expect("distinct product rows", d.distinct, d.rows);
            return t.rows + d.rows;
        },
        m.purchase_lines + m.return_lines, statement(transfer::retail_purchase_statement(false)));
    measure(
        "retail MRP/PTR",
        [&] { return rt::is_true(transfer::RetailMrpPtrExport{stockist, from, upto, out_win, link}.run()); },
        [&](Report& r) {
            const DbfCount t = dbf_count(file("M" + suffix), "", "", "PROD_CODE");
            r.expect("price rows", t.rows, m.purchase_lines);
            r.expect("products of the price rows", t.distinct, static_cast<long>(m.bought.size()));
            return t.rows;
        },
        m.purchase_lines, statement(transfer::retail_mrp_ptr_statement()));
    const std::string sales_name = transfer::obrix_sales_file_name(Shape::month_from(), Shape::month_upto());
    const std::string sales_stem = sales_name.substr(0, sales_name.size() - 4);
    measure(
        "retail OBRIX sales",
        [&] { return transfer::RetailObrixExport{stockist, from, upto, out_win, link}.sales(); },
        [&](Report& r) {
            const std::string text = unscrambled(zip_member(out + "/" + sales_stem + ".zip", sales_name));
            const long t1 = lines_of(text, "T1|");
            r.expect("product records", t1, Shape::products);
            r.expect("closing record", lines_of(text, "FF|"), 1);
            return t1;
        },
        Shape::products, procedure(transfer::retail_obrix_sales_call(Shape::month_from(), Shape::month_upto())));
    const transfer::RuralPeriod period =
        transfer::rural_period(out_win, Shape::month_from(), Shape::month_upto());
    measure(
        "retail OBRIX rural",
        [&] { return transfer::RetailObrixExport{stockist, from, upto, out_win, link}.rural(); },
        [&](Report& r) {
            const std::string zip = out + "/" + period.code + ".zip";
            auto member = [&](const std::string& f) {
                return unscrambled(zip_member(zip, period.code + "/" + f.substr(f.find_last_of("\\/") + 1)));
            };
            const long c = lines_of(member(period.customer_file)) - 2, p = lines_of(member(period.product_file)) - 2,
                       t = lines_of(member(period.transaction_file)) - 2;
            r.expect("customer records", c, Shape::customers);
            r.expect("product records", p, Shape::products);
            r.expect("transaction records", t, m.sale_lines + m.purchase_lines);
            return c + p + t;
        },
        m.sale_lines + m.purchase_lines, Source{});
    // The rural files' record sets: the run's four statements walked through
    // the database layer, one column read a row, their rows counted against
    // the store's (what the export adds to these is ours).
    if (opt.wanted("retail OBRIX rural") && failures == 0) {
        auto rural_record_sets = [&] {
            long rows = 0;
            link.open();
            for (const transfer::RetailRuralStatement& st : transfer::retail_rural_statements()) {
                Value rs = link.execute(st.text, st.period ? rt::Array{from, upto} : rt::Array{}, 1, 1200);
                if (!rt::is_true(rt::access(rs, dbf::msg::EOF_()))) {
                    rt::send(rs, "MOVEFIRST"_sym);
                    for (; !rt::is_true(rt::access(rs, dbf::msg::EOF_())); rt::send(rs, "MOVENEXT"_sym), ++rows)
                        (void)rt::send(rs, dbf::msg::FIELDGET(), {Value(st.column)});
                }
                rt::send(rs, dbf::msg::CLOSE());
            }
            link.close();
            return rows;
        };
        std::vector<double> rw, rc;
        long fetched = 0;
        for (int round = 0; round < 3; ++round) {
            const Took r = timed([&] { fetched = rural_record_sets(); }, "record set retail OBRIX rural");
            rw.push_back(r.wall);
            rc.push_back(r.cpu);
        }
        const long rows = Shape::customers + Shape::products + m.sale_lines + m.purchase_lines;
        if (fetched != rows) {
            std::printf("%-36s FAILED: the record sets hold %ld rows, the store %ld\n", "retail OBRIX rural", fetched,
                        rows);
            ++failures;
        } else {
            std::printf("%-36s record sets of %ld rows walked in %.3f s (cpu %.3f s)\n", "", fetched, median(rw),
                        median(rc));
        }
    }
    transfer::set_retail_dialect(nullptr);
    return failures ? 1 : 0;
}

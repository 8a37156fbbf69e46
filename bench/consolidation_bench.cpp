// A branch's month consolidated into the head office's database: by default
// 100,000 stock lines (sales invoices of ten lines and a tenth of them in
// purchases) and 20,000 two-line vouchers over 30 days, sent by the
// transaction run (consolidation::TransactionRun) day after day into a
// PostgreSQL server of the bench's own, whose functions of the procedures'
// names read the XML data sets with xmltable as the tests' head office does.
// Prints the run's wall and processor time, rows per second end to end, the
// branch's own share (the same days' work tables filled again without
// sending them) and the rows the head office then holds.
//   consolidation_bench [stock lines] [vouchers]
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "benchcompany.h"
#include "benchkit.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.h"
#include "core/register.h"
#include "exchange/consolidation/transactions/headoffice.h"
#include "exchange/consolidation/transactions/headoffice_schema.h"
#include "exchange/consolidation/transactions/run.h"
#include "exchange/consolidation/transactions/stockdocs.h"
#include "exchange/consolidation/transactions/vouchers.h"
#include "exchange/consolidation/transactions/workfiles.h"
#include "exchange/register.h"
#include "platform/ado/ado.h"
#include "platform/ado/test_server.h"
#include "platform/dbf/workarea.h"
#include "platform/os/config.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "tables/register.h"
#include "util/context.h"

namespace {

using benchkit::Clock;
using benchkit::cpu_seconds;
using benchkit::fill_table;
using benchkit::open_table;
using benchkit::seconds_since;
using rt::Value;
namespace fs = std::filesystem;

// The same name and password make the server's role and fill the branch's connection settings, so
// both sides must go on using these constants. They are joined into the SQL as they stand:
// PostgreSQL folds the unquoted role name to lower case, and an apostrophe in the password would
// end its literal early.
constexpr const char* kUser = "branch01";
constexpr const char* kPassword = "bench-pw";

// The width is a minimum: numbered("P", 42, 5) gives "P00042", while a number with more digits is
// written in full. Documents and master tables build their codes through this one helper, so a
// code matches its master row only if prefix and width agree in both places.
std::string numbered(const char* prefix, uint32_t n, int width) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%0*u", prefix, width, n);
    return buf;
}

// The head office's count of a table's rows, read with psql's own output.
long head_office_count(const ado::test::PgServer& pg, const std::string& table) {
    const std::string out = pg.folder() + "/count.txt";
    // The \o command sends the query's result to the file and ends at the line break, so the
    // SELECT must start on a new line. A failure gives -1, which cannot be mistaken for an empty
    // table's 0.
    if (!pg.psql("headoffice", "\\o " + out + "\nSELECT count(*) FROM " + table + ";")) return -1;
    FILE* f = std::fopen(out.c_str(), "r");
    if (!f) return -1;
    char line[256];
    long n = -1;
    // psql prints a heading and a dashed rule before the figure. Neither reads as a number, so the
    // loop passes over them and stops at the first line that does; if there is none, n stays -1.
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, " %ld", &n) == 1) break;
    std::fclose(f);
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    const uint32_t lines = argc > 1 ? static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 100000u;
    const uint32_t vouchers = argc > 2 ? static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10)) : 20000u;
    constexpr uint32_t kDays = 30, kLinesPerBill = 10, kProducts = 2000, kAccounts = 500, kSuppliers = 50;

    ado::test::PgServer* pg = ado::test::PgServer::get();
    if (!pg) {
        std::fprintf(stderr, "no PostgreSQL server: %s%s\n", ado::test::PgServer::skip_reason().c_str(),
                     ado::test::PgServer::error().c_str());
        return 1;
    }
    // The schema is loaded under SET ROLE so that its tables and functions belong to the branch's
    // user, who can then call them after an ordinary login. The role has to exist before the
    // database that names it as owner.
    if (!pg->psql("postgres", std::string("CREATE ROLE ") + kUser + " LOGIN PASSWORD '" + kPassword +
                                  "'; CREATE DATABASE headoffice OWNER " + kUser + ";") ||
        !pg->psql("headoffice", std::string("SET ROLE ") + kUser + ";" + consolidationtest::kHeadOfficeSchema)) {
        std::fprintf(stderr, "the head office's database could not be made:\n%s\n", pg->log().c_str());
        return 1;
    }

    const std::string folder = benchkit::company_folder("consolidationbench");
    if (folder.empty()) return 1;
    rt::register_library();
    core::register_classes();
    tables::register_classes();
    exchange_data::register_classes();
    ado::register_library();
    // This comes before the head office is opened below, so that the program's SQL Server
    // connection goes through the PostgreSQL ODBC driver and dialect.
    ado::set_sql_server_driver("PostgreSQL Unicode", "CommLog=0;Debug=0;", ado::Braces::PasswordOnly,
                               ado::Dialect::PostgreSql);
    auto global = benchkit::company_constants("QX", true);
    const int32_t first = rt::ymd_to_day(2023, 4, 1);
    global->STARTFY = Value::date(first);
    global->ENDFY = Value::date(rt::ymd_to_day(2024, 3, 31));
    // The working date is the day after the last day sent: 1 April plus 30 is 1 May, while the
    // period ends on 30 April. All of it lies inside the financial year set above.
    global->CURRENTDATE = Value::date(first + kDays);
    Value company(rt::create("CURCOMPANYCLASS"_sym));
    rt::assign(company, "ISNO"_sym, Value("1001"));
    GOCURCOMPANY = company;
    fs::create_directories(folder + "c/Windows");
    os::set_drive('C', folder + "c");
    os::set_windows_dir("C:\\Windows");
    // Host and port are joined by a comma, the SQL Server way of naming a port. The port is asked
    // of the running server, not fixed here.
    rt::assign(GOSYSCONST, "ODBCDATASOURCE"_sym, Value("127.0.0.1," + std::to_string(pg->port())));
    rt::assign(GOSYSCONST, "ODBCDATANAME"_sym, Value("headoffice"));
    rt::assign(GOSYSCONST, "ODBCUSERNAME"_sym, Value(kUser));
    rt::assign(GOSYSCONST, "ODBCPASSWORD"_sym, Value(kPassword));

    const uint32_t purchase_lines = lines / 10, sale_lines = lines - purchase_lines;
    // Rounded up, so a last short bill still gets its header. With 105 lines, 10 are purchases and
    // 95 are sales, which makes 10 invoices, the last with five lines, and one purchase. The
    // default gives 9,000 invoices and 1,000 purchases.
    const uint32_t sales = (sale_lines + kLinesPerBill - 1) / kLinesPerBill;
    const uint32_t purchases = (purchase_lines + kLinesPerBill - 1) / kLinesPerBill;
    std::printf("%u stock lines (%u sales invoices, %u purchases), %u vouchers of two lines, over %u days\n", lines,
                sales, purchases, vouchers, kDays);
    {
        auto t = Clock::now();
        // Each class is opened and closed once before fill_table goes to the DBF files by path.
        // USER is only opened here; it gets no rows and no index below.
        for (const char* cls : {"ACCOUNT", "GRLEDGER", "PRODUCT", "C_SUPMST", "C_SIHDR", "C_PIHDR", "C_STOCK", "USER"})
            if (auto s = open_table(cls)) s->CLOSE();
        // Names as a clerk types them: apostrophes, "&" and "<".
        fill_table(folder + "ACCOUNT.DBF", kAccounts, [&](dbf::WorkArea& a, uint32_t i) {
            a.put(a.field_pos("ACISNO"), Value(numbered("D", i, 6)));
            a.put(a.field_pos("ACNAME"), Value("O'Brien & <Sons> " + std::to_string(i)));
        });
        fill_table(folder + "GRLEDGER.DBF", vouchers * 2, [&](dbf::WorkArea& a, uint32_t i) {
            // Two neighbouring rows make one voucher: rows 6 and 7 both give v = 3, number 000004,
            // with accounts D000021 and D000022 and amounts 13 and -13. Every voucher therefore
            // adds up to zero.
            const uint32_t v = i / 2;
            a.put(a.field_pos("GLVTSERIES"), Value("SA"));
            a.put(a.field_pos("GLVHNO"), Value(numbered("", v + 1, 6)));
            // Vouchers are spread evenly and in date order: of 20,000, the last gives 19,999 * 30
            // / 20,000 = 29, the thirtieth day. The product is taken in 64 bits so that a large
            // count cannot overflow it.
            a.put(a.field_pos("GLDATE"), Value::date(first + int32_t(uint64_t(v) * kDays / vouchers)));
            a.put(a.field_pos("GLACISNO"), Value(numbered("D", (v * 7 + i % 2) % kAccounts, 6)));
            a.put(a.field_pos("GLAMOUNT"), Value(i % 2 ? -(10.0 + v % 900) : 10.0 + v % 900));
        });
        fill_table(folder + "PRODUCT.DBF", kProducts, [&](dbf::WorkArea& a, uint32_t i) {
            a.put(a.field_pos("PDCODE"), Value(numbered("P", i, 5)));
            a.put(a.field_pos("PDNAME"), Value("Ram & Shyam's <Tab> " + std::to_string(i)));
            a.put(a.field_pos("PDPACKING"), Value("10's"));
        });
        fill_table(folder + "C_SUPMST.DBF", kSuppliers, [&](dbf::WorkArea& a, uint32_t i) {
            a.put(a.field_pos("SUCODE"), Value(numbered("V", i, 4)));
            a.put(a.field_pos("SUNAME"), Value("Patel & Patel's <Pharma> " + std::to_string(i)));
        });
        // Headers and stock lines both take their date from here with the same document number and
        // count, so a bill's lines fall on its header's day. Invoice 4,500 of 9,000, counted from
        // zero, lands on day 15, which is 16 April.
        auto day_of = [&](uint32_t doc, uint32_t docs) { return first + int32_t(uint64_t(doc) * kDays / docs); };
        fill_table(folder + "C_SIHDR.DBF", sales, [&](dbf::WorkArea& a, uint32_t i) {
            a.put(a.field_pos("SHSSR"), Value("A"));
            a.put(a.field_pos("SHINVNO"), Value(static_cast<int32_t>(i + 1)));
            a.put(a.field_pos("SHDATE"), Value::date(day_of(i, sales)));
            a.put(a.field_pos("PATIENT"), Value("D'Souza & Co " + std::to_string(i % 300)));
            a.put(a.field_pos("REGNO"), Value("R-" + std::to_string(i % 300)));
            a.put(a.field_pos("NETAMT"), Value(100.0 + i % 700));
        });
        fill_table(folder + "C_PIHDR.DBF", purchases, [&](dbf::WorkArea& a, uint32_t i) {
            a.put(a.field_pos("PHSSR"), Value("A"));
            a.put(a.field_pos("PHSEQNO"), Value(static_cast<int32_t>(i + 1)));
            a.put(a.field_pos("PHDATE"), Value::date(day_of(i, purchases)));
            a.put(a.field_pos("SUPCD"), Value(numbered("V", i % kSuppliers, 4)));
            a.put(a.field_pos("NETAMT"), Value(1000.0 + i % 900));
        });
        fill_table(folder + "C_STOCK.DBF", lines, [&](dbf::WorkArea& a, uint32_t i) {
            const bool sale = i < sale_lines;
            const uint32_t k = sale ? i : i - sale_lines;
            const uint32_t doc = k / kLinesPerBill, docs = sale ? sales : purchases;
            a.put(a.field_pos("STSR"), Value(sale ? "S" : "P"));
            a.put(a.field_pos("STSEQSR"), Value("A"));
            a.put(a.field_pos("STSEQNO"), Value(static_cast<int32_t>(doc + 1)));
            a.put(a.field_pos("STISEQNO"), Value(numbered("", k % kLinesPerBill + 1, 2)));
            a.put(a.field_pos("STDATE"), Value::date(day_of(doc, docs)));
            // 7919 shares no factor with 2,000, so neighbouring lines take different products
            // spread over the whole list: k = 1 gives P01919. If the product wraps in 32 bits, the
            // remainder is still a valid product number.
            a.put(a.field_pos("PDCD"), Value(numbered("P", (k * 7919) % kProducts, 5)));
            a.put(a.field_pos("BHNO"), Value("B'" + std::to_string(k % 40)));
            a.put(a.field_pos("TOTQTY1"), Value(static_cast<int32_t>(1 + k % 20)));
            a.put(a.field_pos("NETRT"), Value(10.0 + k % 90));
            a.put(a.field_pos("RATE"), Value(10.0 + k % 90));
        });
        for (const char* cls : {"ACCOUNT", "GRLEDGER", "PRODUCT", "C_SUPMST", "C_SIHDR", "C_PIHDR", "C_STOCK"}) {
            // Any index file from before the filling is deleted, so the tags are built afresh over
            // the finished rows. Removing a file that is not there is no error.
            fs::remove(folder + cls + ".CDX");
            auto s = open_table(cls);
            if (!s || !rt::is_true(s->CREATEALLINDEX({Value(""), Value(1), Value(1), Value()}))) {
                std::fprintf(stderr, "%s could not be indexed\n", cls);
                return 3;
            }
            s->CLOSE();
        }
        // CREATEFILES answers with a text, empty when it succeeded; the XML folder is tried only
        // after that.
        if (consolidation::CREATEFILES() != "" || !consolidation::make_xml_folder()) {
            std::fprintf(stderr, "the work files could not be made\n");
            return 3;
        }
        std::printf("%-48s %8.2f s\n", "company written and indexed", seconds_since(t));
    }

    consolidation::HeadOffice ho;
    if (const consolidation::Answer a = ho.open(consolidation::head_office_login()); !a.done()) {
        std::fprintf(stderr, "the head office could not be reached: %s\n", a.problem.c_str());
        return 4;
    }
    consolidation::PeriodCheck period;
    period.from = Value::date(first);
    // The last day counts as part of the period, hence kDays - 1. These are the same 30 days the
    // export loop below goes through.
    period.upto = Value::date(first + kDays - 1);
    const double cpu0 = cpu_seconds();
    auto t0 = Clock::now();
    consolidation::TransactionRun run(ho, {}, {});
    const consolidation::RunReport r = run.run(period, Value(), false, false);
    const double wall = seconds_since(t0), cpu = cpu_seconds() - cpu0;
    if (!r.completed) {
        std::fprintf(stderr, "the run stopped: %s\n", r.problem.c_str());
        return 5;
    }
    const long held_lines = head_office_count(*pg, "Connect_StockDetail");
    const long held_docs = head_office_count(*pg, "Connect_StockMaster");
    const long held_vouchers = head_office_count(*pg, "Connect_Voucher");
    // Headers count as rows too: by default 100,000 + 9,000 + 1,000 + 40,000 = 150,000. Accounts,
    // products and suppliers are left out of the rate.
    const double rows = double(lines) + sales + purchases + 2.0 * vouchers;

    // The branch's own share: the same days' work tables filled again,
    // nothing sent.
    const double cpu1 = cpu_seconds();
    auto t1 = Clock::now();
    for (uint32_t d = 0; d < kDays; ++d) {
        int64_t n = 0;
        const Value day = Value::date(first + int32_t(d));
        // Both exports answer with an empty text on success; a failure ends the bench, since a
        // partly filled month would make the comparison meaningless.
        if (!consolidation::EXPORT_VOUCHER(day, n).empty() || !consolidation::EXPORT_STOCK(day).empty()) return 6;
    }
    const double export_wall = seconds_since(t1), export_cpu = cpu_seconds() - cpu1;

    std::printf("%-48s %8zu\n", "days sent", r.days_sent.size());
    std::printf("%-48s %8.2f s  (processor %.2f s)\n", "the run, end to end", wall, cpu);
    std::printf("%-48s %8.0f rows/s  (%.0f rows)\n", "rows sent per second", rows / wall, rows);
    std::printf("%-48s %8.2f s  (processor %.2f s)\n", "the same work tables filled, nothing sent", export_wall,
                export_cpu);
    // Found by subtraction, not measured: it takes the second filling to have cost as much as the
    // one inside the run, and whatever else the run did is counted here as well.
    std::printf("%-48s %8.2f s\n", "sending: XML files, calls and the server", wall - export_wall);
    std::printf("%-48s %8ld / %u\n", "stock lines the head office holds", held_lines, lines);
    std::printf("%-48s %8ld / %u\n", "documents the head office holds", held_docs, sales + purchases);
    std::printf("%-48s %8ld / %u\n", "voucher lines the head office holds", held_vouchers, 2 * vouchers);
    fs::remove_all(folder);
    // Success needs all three counts to match exactly. They are compared as signed numbers, so a
    // count of -1 from a failed query can never equal an expected figure and ends in code 7.
    return held_lines == long(lines) && held_docs == long(sales + purchases) && held_vouchers == long(2 * vouchers) ? 0
                                                                                                                    : 7;
}

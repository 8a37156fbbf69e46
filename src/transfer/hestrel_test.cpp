// The Hestrel files end to end on a first-edition company: week numbers,
// the master files, the transaction run and the scheme file, their windows
// and menu, and runs that cannot finish.
#include "transfer/windows/hestrel.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "core/testkit.h"
#include "formats/print/docprint.h"
#include "formats/print/fmtreportkn.h"
#include "formats/register.h"
#include "platform/dbf/workarea.h"
#include "platform/gui/menu.h"
#include "platform/os/config.h"
#include "platform/os/paths.h"
#include "platform/os/writefault/writefault.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/stock.names.h"
#include "transfer/fieldrows.h"
#include "transfer/lastmonthkit.h"
#include "transfer/testkit.h"
#include "transfer/vrqnames.h"
#include "transfer/vrqoutput.h"

// A print of one document that walks the table handed to its format,
// the format's LINES block once a row.
namespace hestrel_hostile {
class WALKINGPRINT : public formats::DocumentPrint<WALKINGPRINT, TBWINFMTREPORTKN, int> {
    RT_CLASS(WALKINGPRINT)
public:
    rt::Value table;
    WALKINGPRINT() {
        run = [](WALKINGPRINT& p, const int&, rt::dyn::PrivateFrame& frame) {
            frame.declare("T"_sym, p.table);
            frame.declare("G"_sym, rt::Value(rt::Array()));
            auto* t = dynamic_cast<DBFSERVER*>(p.table.object_value());
            for (t->go_top(); !t->eof(); t->skip(1)) p.block("Lines");
        };
    }
};
const rt::Class& WALKINGPRINT::static_class() {
    static const rt::Class& c = define("WALKINGPRINT");
    return c;
}
}  // namespace hestrel_hostile

namespace {

using namespace transfertest;
using tablestest::add;
using tablestest::date;

int32_t day(int y, int m, int d) { return rt::ymd_to_day(y, m, d); }

TEST(HestrelWeeks, DayAndWeekOfTheYear) {
    struct Case {
        int y, m, d, day_of_year, week;
    };
    const Case cases[] = {
        {2014, 1, 1, 1, 1},      {2014, 1, 4, 4, 1},      {2014, 1, 5, 5, 2},      {2014, 1, 11, 11, 2},
        {2014, 1, 12, 12, 3},    {2014, 12, 31, 365, 53}, {2017, 1, 1, 1, 1},      {2017, 1, 7, 7, 1},
        {2017, 1, 8, 8, 2},      {2011, 1, 1, 1, 1},      {2011, 1, 2, 2, 2},      {2011, 12, 31, 365, 53},
        {2000, 2, 29, 60, 10},   {2000, 3, 1, 61, 10},    {2000, 12, 31, 366, 54}, {2024, 12, 31, 366, 53},
        {2023, 12, 31, 365, 53}, {2024, 1, 1, 1, 1},      {1972, 12, 31, 366, 54}, {2028, 12, 31, 366, 54},
        {2056, 12, 31, 366, 54}, {2015, 3, 1, 60, 10},    {2016, 3, 1, 61, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d));
        EXPECT_EQ(transfer::GETDAYOFYEAR(day(c.y, c.m, c.d)), c.day_of_year);
        EXPECT_EQ(transfer::WEEKOFYEAR(day(c.y, c.m, c.d)), c.week);
    }
    // Every fourth year has a 29-day February, centuries too.
    EXPECT_EQ(transfer::GETDAYOFYEAR(day(2100, 3, 1)), 61);
    EXPECT_EQ(transfer::GETDAYOFYEAR(day(1900, 12, 31)), 366);
    EXPECT_EQ(transfer::GETDAYOFYEAR(0), 0);
    EXPECT_EQ(transfer::WEEKOFYEAR(0), 0);
    EXPECT_EQ(transfer::hestrel::week_text(day(2014, 1, 5)), "20140102");
    EXPECT_EQ(transfer::hestrel::week_text(day(2000, 12, 31)), "20001254");
    EXPECT_EQ(transfer::hestrel::date_text(day(2014, 1, 5)), "20140105");
    EXPECT_EQ(transfer::hestrel::stockist_field("ab12"), "000000AB12");
    EXPECT_EQ(transfer::hestrel::stockist_field("  ABCDEFGHIJKL "), "ABCDEFGHIJ");
}

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A line of fields joined by TAB, ended by CR LF (with a TAB before it when asked).
std::string tabs(std::initializer_list<std::string> fields, bool tab_at_end = false) {
    std::string out;
    for (const std::string& f : fields) {
        if (!out.empty()) out += '\t';
        out += f;
    }
    return out + (tab_at_end ? "\t\r\n" : "\r\n");
}

std::string sp(int n) { return std::string(static_cast<size_t>(n), ' '); }

class Hestrel : public TransferFixture {
protected:
    std::string out;

    void SetUp() override {
        TransferFixture::SetUp();
        set_global("SDATE"_sym, date(2014, 4, 1));
        set_global("STARTFY"_sym, date(2014, 4, 1));
        set_global("ENDFY"_sym, date(2015, 3, 31));
        out = dir.file("OUT");
        std::filesystem::create_directories(out);
        transfer::set_stockist_code("st9");
    }

    rt::Ref<transfer::HESTRELEXPORTTXTSALES> sales_window(int32_t from, int32_t upto) {
        auto w = rt::ref_cast<transfer::HESTRELEXPORTTXTSALES>(rt::create("HESTRELEXPORTTXTSALES"_sym, {Value(main)}));
        w->DATEFROM = Value::date(from);
        w->DATEUPTO = Value::date(upto);
        w->PATH = " " + os_out() + " ";
        return w;
    }
    std::string os_out() const { return out; }

    void masters() {
        auto sp_t = open("SPMAS", Value(2));
        add(*sp_t, {{"SPCODE", Value("s1")}, {"SPNAME", Value("ravi kumar")}});
        add(*sp_t, {{"SPCODE", Value("A2")}, {"SPNAME", Value("ANIL")}});
        sp_t->CLOSE();
        auto loc = open("LOCALITY", Value(2));
        add(*loc, {{"LOCNAME", Value("market road")}});
        add(*loc, {{"LOCNAME", Value("BEACH")}});
        loc->CLOSE();
        auto sn = open("STATION", Value(2));
        add(*sn, {{"SNNAME", Value("KOCHI")}, {"SNSTATE", Value("Kerala")}});
        sn->CLOSE();
        auto cu = open("CUSTOMER", Value(2));
        add(*cu, {{"CUCODE", Value("C01")},
                  {"CUNAME", Value("city medicals")},
                  {"CULOCALITY", Value("market road")},
                  {"CUSTATION", Value("KOCHI")},
                  {"CUSTNO", Value("TIN1234567")},
                  {"CUPINCODE", Value("682001")},
                  {"CUSPCODE", Value("s1")}});
        add(*cu, {{"CUCODE", Value("C02")},
                  {"CUNAME", Value("HILL STORES")},
                  {"CULOCALITY", Value("market road")},
                  {"CUSTATION", Value("MUNNAR")},
                  {"CUSPCODE", Value("A2")}});
        add(*cu, {{"CUCODE", Value("C03")}, {"CUNAME", Value("NOWHERE")}, {"CULOCALITY", Value("LOST")}});
        cu->CLOSE();
    }
};

TEST_F(Hestrel, MasterFilesByteForByte) {
    masters();
    auto w = rt::ref_cast<transfer::HESTRELEXPORTTXTMASTER>(rt::create("HESTRELEXPORTTXTMASTER"_sym, {Value(main)}));
    w->PATH = out;
    ASSERT_TRUE(w->EXPORTMASTERDATA()) << boxes().size();
    // The lines of each file, as the files below hold them.
    EXPECT_EQ(boxes(), std::vector<std::string>{"info: Written in " + out +
                                                ":\r\nCustmast.TXT: 3 rows\r\nSalesTeam.TXT: 2 rows\r\n"
                                                "Routmast.TXT: 2 rows"});
    const std::string code = "0000000ST9";
    // Salesmen in code order, values upper-cased with their stored width.
    EXPECT_EQ(slurp(out + "/SalesTeam.TXT"),
              tabs({code, sp(15) + "A2   ", sp(10) + "ANIL" + sp(26), "     D"}) +
                  tabs({code, sp(15) + "S1   ", sp(10) + "RAVI KUMAR" + sp(20), "     D"}));
    // Routes by upper-cased name; the name twice.
    EXPECT_EQ(slurp(out + "/Routmast.TXT"),
              tabs({code, "BEACH" + sp(15), "     D", " 2", sp(20) + "BEACH" + sp(15)}) +
                  tabs({code, "MARKET ROAD" + sp(9), "     D", " 2", sp(20) + "MARKET ROAD" + sp(9)}));
    // Customers; a station not in the table gives 20 blanks of state.
    const std::string c01 =
        tabs({code, sp(13) + "C01    ", "CITY MEDICALS" + sp(27), "000000", "MARKET ROAD" + sp(9), sp(3), "N", "Y",
              sp(5) + "TIN1234567" + sp(15), " ", sp(9) + "682001 ", sp(3) + "KOCHI" + sp(10), "KERALA" + sp(14)});
    const std::string c02 = tabs({code, sp(13) + "C02    ", "HILL STORES" + sp(29), "000000", "MARKET ROAD" + sp(9),
                                  sp(3), "N", "Y", sp(30), " ", sp(16), sp(3) + "MUNNAR" + sp(9), sp(20)});
    const std::string c03 = tabs({code, sp(13) + "C03    ", "NOWHERE" + sp(33), "000000", "LOST" + sp(16), sp(3), "N",
                                  "Y", sp(30), " ", sp(16), sp(18), sp(20)});
    EXPECT_EQ(slurp(out + "/Custmast.TXT"), c01 + c02 + c03);
    EXPECT_EQ(c01.size(), 198u + 2);  // tabs included
    // A second run replaces the files.
    ASSERT_TRUE(w->EXPORTMASTERDATA());
    EXPECT_EQ(slurp(out + "/Custmast.TXT"), c01 + c02 + c03);
    recordedkit::expect_recorded("hestrel-masters", {out + "/Custmast.TXT", out + "/SalesTeam.TXT", out + "/Routmast.TXT"});
}

// A tab or a line break typed into a name never splits a line of the
// tab-separated files: Python's csv module reads thirteen fields a customer.
TEST_F(Hestrel, ATabOrLineBreakInANameNeverSplitsALine) {
    masters();
    auto cu = open("CUSTOMER", Value(2));
    add(*cu, {{"CUCODE", Value("C04")}, {"CUNAME", Value("good\thealth\r\npharma")}, {"CULOCALITY", Value("BEACH")}});
    cu->CLOSE();
    auto w = rt::ref_cast<transfer::HESTRELEXPORTTXTMASTER>(rt::create("HESTRELEXPORTTXTMASTER"_sym, {Value(main)}));
    w->PATH = out;
    ASSERT_TRUE(w->EXPORTMASTERDATA());
    const auto records = transfertest::read_delimited(out + "/Custmast.TXT", "\t");
    ASSERT_EQ(records.size(), 4u);
    for (const auto& r : records) EXPECT_EQ(r.size(), 13u);
    EXPECT_EQ(records[3][2], "GOOD HEALTH  PHARMA" + sp(21));
}

// Masters without customers give empty files and say so; over the files
// of an earlier export that hold customers they ask first: No leaves every
// file as it was, Yes writes them empty.
TEST_F(Hestrel, EmptyMastersGiveEmptyFilesAndAskBeforeReplacingCustomers) {
    for (const char* t : {"SPMAS", "LOCALITY", "CUSTOMER", "STATION"}) check(t);
    auto w = rt::ref_cast<transfer::HESTRELEXPORTTXTMASTER>(rt::create("HESTRELEXPORTTXTMASTER"_sym, {Value(main)}));
    w->PATH = out;
    const char* files[] = {"/SalesTeam.TXT", "/Routmast.TXT", "/Custmast.TXT"};
    ASSERT_TRUE(w->EXPORTMASTERDATA());
    for (const char* f : files) {
        EXPECT_TRUE(std::filesystem::exists(out + f)) << f;
        EXPECT_EQ(slurp(out + f), "") << f;
    }
    EXPECT_EQ(boxes(), std::vector<std::string>{"info: No customers found.\r\nCustmast.TXT holds no lines."});

    std::map<std::string, std::string> earlier;
    for (const char* f : files) {
        earlier[f] = std::string("earlier ") + f + "\r\nsecond line\r\n";
        std::ofstream(out + f, std::ios::binary) << earlier[f];
    }
    const std::string question = "yesno: No customers found.\r\nCustmast.TXT on disk holds 2 rows of that "
                                 "period.\r\nReplace the period's files with files that hold no rows?";
    ui.shown.clear();
    ui.yes_no_answers = {false};
    EXPECT_FALSE(w->EXPORTMASTERDATA());
    EXPECT_EQ(boxes(), std::vector<std::string>{question});
    for (const char* f : files) EXPECT_EQ(slurp(out + f), earlier[f]) << f;
    ui.shown.clear();
    ui.yes_no_answers = {true};
    EXPECT_TRUE(w->EXPORTMASTERDATA());
    EXPECT_EQ(boxes(), std::vector<std::string>{question});
    for (const char* f : files) EXPECT_EQ(slurp(out + f), "") << f;
    for (const auto& e : std::filesystem::directory_iterator(out))
        EXPECT_NE(e.path().filename().string()[0], '~') << e.path();
}

// A month over the year end: invoices of two kinds, a cancelled invoice, a
// line without a customer, a purchase with free goods, a return, an
// adjustment, lines on both sides of week boundaries, products outside
// the period, orders of the localities' customers.
class HestrelMonth : public Hestrel {
protected:
    void SetUp() override {
        Hestrel::SetUp();
        masters();
        auto pd = open("PRODUCT", Value(2));
        add(*pd, {{"PDCODE", Value("P1")}, {"PDNAME", Value("PARA")}, {"PDOPQTY", Value(100)}});
        add(*pd, {{"PDCODE", Value("P2")},
                  {"PDNAME", Value("OLD")},
                  {"PDOPQTY", Value(5)},
                  {"PDDISDT", date(2014, 11, 30)}});
        add(*pd, {{"PDCODE", Value("P3")}, {"PDNAME", Value("NONE")}});
        pd->CLOSE();
        auto bh = open("BATCH", Value(2));
        add(*bh, {{"BHPDCODE", Value("P1")},
                  {"BHNO", Value("B1")},
                  {"BHOPQTY", Value(100)},
                  {"BHPPRICE", Value(50.0)},
                  {"BHBOXSIZE", Value(10)},
                  {"BHSPRICE", Value(60.0)},
                  {"BHEXPIRY", date(2016, 1, 31)}});
        bh->CLOSE();
        auto cm = open("CMHDR", Value(2));
        add(*cm, {{"SISERIES", Value("A")},
                  {"SINO", Value(1)},
                  {"SIDATE", date(2014, 12, 20)},
                  {"SISTOCKIST", Value("C01")},
                  {"SISPCODE", Value("s1")},
                  {"SINETAMT", Value(123.45)}});
        add(*cm, {{"SISERIES", Value("A")},
                  {"SINO", Value(2)},
                  {"SIDATE", date(2014, 12, 21)},
                  {"SISTOCKIST", Value("C01")}});
        ASSERT_TRUE(cm->RECLOCK(Value()));
        cm->delete_record();  // cancelled
        cm->COMMITANDUNLOCK();
        cm->CLOSE();
        auto si = open("SIHDR", Value(2));
        add(*si, {{"SISERIES", Value("B")},
                  {"SINO", Value(5)},
                  {"SIDATE", date(2015, 1, 3)},
                  {"SISTOCKIST", Value("C02")},
                  {"SISPCODE", Value("A2")},
                  {"SINETAMT", Value(480.0)}});
        add(*si, {{"SISERIES", Value("B")},
                  {"SINO", Value(6)},
                  {"SIDATE", date(2015, 1, 11)},
                  {"SISTOCKIST", Value("C02")}});
        si->CLOSE();
        check("SI2HDR");
        auto st = open("STOCK", Value(2));
        auto line = [&](const char* sr, const char* ser, int no, int32_t d, const char* party, double in, double free,
                        double rate, double box, double out) {
            add(*st, {{"STSR", Value(sr)},
                      {"STSERIES", Value(ser)},
                      {"STSEQNO", Value(no)},
                      {"STDATE", Value::date(d)},
                      {"STPDCODE", Value("P1")},
                      {"STBHNO", Value("B1")},
                      {"STSTOCKIST", Value(party)},
                      {"STQTYIN", Value(in)},
                      {"STFREEQTY", Value(free)},
                      {"STRATE", Value(rate)},
                      {"STBOXSIZE", Value(box)},
                      {"STQTYOUT", Value(out)}});
        };
        line("C", "A", 1, day(2014, 12, 20), "C01", 10, 1.0, 60, 1, 12);
        line("C", "A", 1, day(2014, 12, 20), "", 1, 0, 60, 1, 0);
        line("P", "A", 1, day(2014, 12, 22), "S01", 20, 2.5, 50, 10, 0);
        line("R", "A", 1, day(2014, 12, 23), "C01", 2, 0, 60, 1, 0);
        line("D", "A", 1, day(2014, 12, 24), "", 1, 0, 60, 1, 0);
        line("S", "B", 5, day(2015, 1, 3), "C02", 5, 0, 60, 1, 5);
        line("S", "B", 5, day(2015, 1, 4), "C02", 3, 0, 60, 1, 1000);
        line("S", "B", 6, day(2015, 1, 11), "C02", 4, 0, 60, 1, 0);
        st->CLOSE();
        auto po = open("PORDER", Value(2));
        add(*po, {{"POCUCODE", Value("C01")},
                  {"PODATE", date(2014, 12, 21)},
                  {"POPDCODE", Value("P1")},
                  {"POORDQTY", Value(10)}});
        add(*po, {{"POCUCODE", Value("C01")},
                  {"PODATE", date(2014, 11, 1)},
                  {"POPDCODE", Value("P1")},
                  {"POORDQTY", Value(9)}});
        add(*po, {{"POCUCODE", Value("C02")},
                  {"PODATE", date(2014, 11, 2)},
                  {"POPDCODE", Value("P1")},
                  {"POORDQTY", Value(9)}});
        po->CLOSE();
    }

    // The taxes and schemes of the scheme file's month: the sale lines
    // untaxed, the cash memo's at 5%, a rate discount of 1.50 on the line
    // of 5; C02 of category A.
    void scheme_month() {
        auto tx = open("TAXTYPE", Value(2));
        add(*tx, {{"TXSEQNO", Value("T5")}, {"TXFLAG", Value("S")}, {"TXRSTRATE", Value(5.0)}});
        add(*tx, {{"TXSEQNO", Value("T0")}, {"TXFLAG", Value("S")}});
        tx->CLOSE();
        auto st = open("STOCK", Value(2));
        for (st->go_top(); !st->eof(); st->skip(1)) {
            const bool s_line = tablestest::text(*st, "STSR") == "S";
            tablestest::edit(*st, {{"STTXSEQNO", Value(s_line ? "T0" : "T5")}});
            if (s_line && tablestest::number(*st, "STQTYIN") == 5)
                tablestest::edit(*st, {{"STDISCTYPE", Value("R")}, {"STDISCOUNT", Value(1.5)}});
        }
        st->CLOSE();
        // C01's own scheme on P1 from 10 units; a general one from 5 units.
        auto sm = open("SCHMAS", Value(2));
        add(*sm, {{"SMSTOCKIST", Value("C01")},
                  {"SMSR", Value("S")},
                  {"SMPDCODE", Value("P1")},
                  {"SMIDATE", date(2014, 12, 1)},
                  {"SMAUTO", Value(true)},
                  {"SMBASEQTY", Value(10)},
                  {"SMFREEQTY", Value(1)}});
        add(*sm, {{"SMSR", Value("S")},
                  {"SMPDCODE", Value("P1")},
                  {"SMIDATE", date(2014, 12, 1)},
                  {"SMAUTO", Value(true)},
                  {"SMBASEQTY", Value(5)},
                  {"SMFREEQTY", Value(0)},
                  {"SMCATEGORY", Value("ABC")}});
        sm->CLOSE();
        auto cu = open("CUSTOMER", Value(2), Value("CU_CD"));
        ASSERT_TRUE(cu->seek(Value("C02"), false));
        tablestest::edit(*cu, {{"CUCATEGORY", Value("A")}});
        cu->CLOSE();
    }
};

TEST_F(HestrelMonth, TransactionFilesByteForByte) {
    auto w = sales_window(day(2014, 12, 20), day(2015, 1, 10));
    ASSERT_TRUE(w->EXPORTTRANSACTION()) << (ui.shown.empty() ? "" : ui.shown.back().text);
    // The lines of each file, as the files below hold them.
    EXPECT_EQ(boxes(), std::vector<std::string>{"info: Written in " + out +
                                                ":\r\nSales.TXT: 3 rows\r\nInventory.TXT: 1 row\r\n"
                                                "Disteffe.TXT: 2 rows"});
    const std::string code = "0000000ST9", p1 = sp(6) + "P1" + sp(10);
    // Sales: the C invoice, then the S invoice; no line without a customer,
    // none of the cancelled invoice or of the day after the period. Weeks
    // run Sunday to Saturday: 20/12/2014 is week 51, 3/1/2015 week 1 and
    // Sunday 4/1/2015 week 2.
    EXPECT_EQ(slurp(out + "/Sales.TXT"),
              tabs({code, "201412", p1, sp(13) + "C01    ", sp(15) + "s1   ", "    10.00", "      600.00",
                    "       1.00", "        5.00", " 12", "      123.45", "20141251", "20141220"}) +
                  tabs({code, "201501", p1, sp(13) + "C02    ", sp(15) + "A2   ", "     5.00", "      300.00",
                        "       0.00", "        5.00", "  5", "      480.00", "20150101", "20150103"}) +
                  tabs({code, "201501", p1, sp(13) + "C02    ", sp(15) + "A2   ", "     3.00", "      180.00",
                        "       0.00", "        5.00", "100", "      480.00", "20150102", "20150104"}));
    // Inventory: P1 only (P2 discontinued before the period, P3 has no stock).
    // Opening 100; sales 10+1 free, 1, 5, 3 = 20.00 worth 11+1+5+3 units x 60;
    // purchase 20 (+2 whole free) at 50 a box of 10; return 2; adjustment "D" 1
    // (closing unchanged); closing 100-11-1+22+2-5-3 = 104, valued at the
    // first line's batch, 5.00 a unit.
    EXPECT_EQ(slurp(out + "/Inventory.TXT"),
              tabs({code, "     0", "201501", "S", p1, "       100", "      500.00", "        20", "      100.00",
                    "         2", "       10.00", "         2", "      120.00", "         1", "       60.00",
                    "     20.00", "     1200.00", "       104", "      520.00"},
                   true));
    // Distributor effectiveness: every locality; C01 ordered once in the
    // period (600.00, cut to four characters), C02 only before it; names as
    // stored, not upper-cased.
    EXPECT_EQ(slurp(out + "/Disteffe.TXT"),
              tabs({code, "201501", sp(15) + "BEACH", sp(3), sp(2), "   0", sp(4), "   0", "   0", "0.00", sp(3),
                    sp(12), sp(12), sp(20), sp(18), sp(20)},
                   true) +
                  tabs({code, "201501", sp(9) + "market road", sp(3), sp(2), "   2", sp(4), "   1", "   1", "600.",
                        sp(3), sp(12), sp(12), sp(18) + "A2", sp(12) + "MUNNAR", sp(20)},
                       true));
    recordedkit::expect_recorded("hestrel-month", {out + "/Sales.TXT", out + "/Inventory.TXT", out + "/Disteffe.TXT"});
}

// The sales file lists each invoice's lines in the ledger's order of the
// invoice, whether the inventory's walk met them (P1's lines of the period)
// or not: a line of a product discontinued before the period, of a code the
// product table lacks, dated after the period on an invoice within it, or
// beside a cancelled line of the invoice.
TEST_F(HestrelMonth, SalesHoldEveryLineOfTheMonthsInvoicesInTheirOrder) {
    auto header = [&](const char* table, const char* ser, int no, int32_t d) {
        auto h = open(table, Value(2));
        add(*h, {{"SISERIES", Value(ser)},
                 {"SINO", Value(no)},
                 {"SIDATE", Value::date(d)},
                 {"SISTOCKIST", Value("C01")},
                 {"SISPCODE", Value("s1")}});
        h->CLOSE();
    };
    header("CMHDR", "A", 3, day(2014, 12, 22));
    header("SIHDR", "B", 7, day(2015, 1, 5));
    auto st = open("STOCK", Value(2));
    auto line = [&](const char* sr, const char* ser, int no, int32_t d, const char* pd) {
        add(*st, {{"STSR", Value(sr)},
                  {"STSERIES", Value(ser)},
                  {"STSEQNO", Value(no)},
                  {"STDATE", Value::date(d)},
                  {"STPDCODE", Value(pd)},
                  {"STBHNO", Value("B1")},
                  {"STSTOCKIST", Value("C01")},
                  {"STQTYIN", Value(1)},
                  {"STRATE", Value(60)},
                  {"STBOXSIZE", Value(1)}});
    };
    line("C", "A", 3, day(2014, 12, 22), "P1");
    line("S", "B", 5, day(2015, 1, 3), "P1");
    ASSERT_TRUE(st->RECLOCK(Value()));
    st->delete_record();  // cancelled
    st->COMMITANDUNLOCK();
    line("S", "B", 7, day(2015, 1, 5), "P9");
    line("C", "A", 1, day(2014, 12, 20), "P2");
    line("S", "B", 5, day(2015, 1, 20), "P1");
    line("C", "A", 3, day(2014, 12, 23), "P1");
    line("S", "B", 7, day(2015, 1, 5), "P1");
    st->CLOSE();
    ASSERT_TRUE(sales_window(day(2014, 12, 20), day(2015, 1, 10))->EXPORTTRANSACTION())
        << (ui.shown.empty() ? "" : ui.shown.back().text);
    // Each line's product and date.
    std::vector<std::string> got;
    std::istringstream lines(slurp(out + "/Sales.TXT"));
    for (std::string l; std::getline(lines, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        std::vector<std::string> f;
        std::istringstream fields(l);
        for (std::string x; std::getline(fields, x, '\t');) f.push_back(rt::alltrim(x));
        ASSERT_EQ(f.size(), 13u) << l;
        got.push_back(f[2] + " " + f[12]);
    }
    EXPECT_EQ(got, (std::vector<std::string>{"P1 20141220", "P2 20141220", "P1 20141222", "P1 20141223",
                                             "P1 20150103", "P1 20150104", "P1 20150120", "P9 20150105",
                                             "P1 20150105"}));
}

// A locality the table holds twice gets its line twice, each of all its
// customers; a customer of a locality the table lacks counts nowhere.
TEST_F(HestrelMonth, ALocalityHeldTwiceCountsItsCustomersOnEachLine) {
    auto loc = open("LOCALITY", Value(2));
    add(*loc, {{"LOCNAME", Value("market road")}});
    loc->CLOSE();
    ASSERT_TRUE(sales_window(day(2014, 12, 20), day(2015, 1, 10))->EXPORTTRANSACTION())
        << (ui.shown.empty() ? "" : ui.shown.back().text);
    std::vector<std::string> market, others;
    std::istringstream lines(slurp(out + "/Disteffe.TXT"));
    for (std::string l; std::getline(lines, l);)
        (l.find("market road") != std::string::npos ? market : others).push_back(l);
    ASSERT_EQ(market.size(), 2u);
    EXPECT_EQ(market[0], market[1]);
    // Two customers, one of them ordering once in the period.
    EXPECT_NE(market[0].find("\t   2\t    \t   1\t   1\t600.\t"), std::string::npos) << market[0];
    ASSERT_EQ(others.size(), 1u);
    EXPECT_NE(others[0].find("BEACH\t   \t  \t   0\t"), std::string::npos) << others[0];
}

// A print format written by someone hostile, printed just before the
// month's export: its lines set the runtime's switches (deleted rows shown,
// another date form and epoch, exclusive opening, inexact comparison),
// filter and reorder the customers the print hands them, and keep memory
// once a row until the print's budget stops them. The export's files and
// words are those of a run without the print.
TEST_F(HestrelMonth, AHostileFormatPrintedFirstLeavesTheExportAsARunWithoutIt) {
    const char* files[] = {"/Sales.TXT", "/Inventory.TXT", "/Disteffe.TXT"};
    // What an export writes and says (the errors it meets among it).
    auto export_month = [&] {
        ui.shown.clear();
        errors.clear();
        EXPECT_TRUE(sales_window(day(2014, 12, 20), day(2015, 1, 10))->EXPORTTRANSACTION());
        std::vector<std::string> got = boxes();
        for (const rt::Error& e : errors) got.push_back(e.description);
        for (const char* f : files) got.push_back(slurp(out + f));
        errors.clear();
        return got;
    };
    const std::vector<std::string> without = export_month();

    formats::register_classes();
    hestrel_hostile::WALKINGPRINT::static_class();
    set_global("PRINTMODE"_sym, Value("D"));
    set_global("MACHINEID"_sym, Value(""));
    set_global("PRINTERPORT"_sym, Value(""));
    set_global("F2PRINTERPORT"_sym, Value(""));
    check("FORMAT");
    const std::string switches =
        "SetDeleted(.F.), SetDateFormat('YYYY/DD/MM'), SetEpoch(2090), SetExclusive(.T.), SetExact(.F.)";
    const std::vector<std::string> formats_[] = {
        {switches, "T:SetFilter({|| !Empty(CUCODE)}), T:SetOrder(0)", "AAdd(G, Replicate('x', 200000000))"},
        {switches, "DbSetFilter({|| .F.}), ROut(DToC(SToD('20141220')), 30)"},
    };
    auto customers = open("CUSTOMER");
    int id = 0;
    for (const auto& lines : formats_) {
        ++id;
        auto f = open("FORMAT", Value(2));
        add(*f, {{"FMTSR", Value("SI")}, {"FMTID", Value(id)}, {"FMTBLOCK", Value("BILL")}, {"FMTLINENO", Value(-1)},
                 {"FMTACTIVE", Value(true)}});
        int n = 0;
        for (const std::string& text : lines)
            add(*f, {{"FMTSR", Value("SI")}, {"FMTID", Value(id)}, {"FMTBLOCK", Value("Lines")},
                     {"FMTLINENO", Value(++n)}, {"FMTLINEINO", Value(1)}, {"FMTLINE", Value(text)}});
        f->CLOSE();
        auto r = rt::ref_cast<hestrel_hostile::WALKINGPRINT>(rt::create("WALKINGPRINT"_sym));
        r->MFMTSR = "SI";
        r->MFMTID = id;
        r->documents = {1};
        r->table = Value(customers);
        r->PAGEWIDTH = 30;
        r->PAGELENGTH = 60;
        r->DOSBASED = true;
        rt::send(*r, "SETPRINTINGDEVICE"_sym, {Value(30), Value(60), Value(r->NORIENTATION)});
        r->PRINTOPT = 3;
        r->kit_output_file = "HOSTILE.TXT";
        rt::send(*r, "DIRECTRUN"_sym);
        r->kit_output_file.clear();
    }
    // The first print stopped at its budget, the second printed in the date
    // form its format chose.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].description.find("print format 1, block Lines was stopped"), std::string::npos)
        << errors[0].description;
    errors.clear();
    EXPECT_NE(slurp(dir.file("HOSTILE.TXT")).find("2014/20/12"), std::string::npos);
    customers->CLOSE();
    EXPECT_EQ(export_month(), without);
}

// A period without sales writes an empty sales file and says so; over the
// sales of an earlier export it asks first, and No leaves every file as it
// was.
TEST_F(HestrelMonth, StartAfterEndGivesEmptySalesAndAsksBeforeReplacingSales) {
    auto w = sales_window(day(2015, 1, 10), day(2014, 12, 20));
    ASSERT_TRUE(w->EXPORTTRANSACTION());
    EXPECT_EQ(slurp(out + "/Sales.TXT"), "");
    EXPECT_TRUE(std::filesystem::exists(out + "/Inventory.TXT"));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "No sales found from 10/01/2015 to 20/12/2014.\r\nSales.TXT holds no lines.");
    ASSERT_TRUE(sales_window(day(2014, 12, 20), day(2015, 1, 10))->EXPORTTRANSACTION());
    const std::string sales = slurp(out + "/Sales.TXT"), inventory = slurp(out + "/Inventory.TXT");
    ASSERT_FALSE(sales.empty());
    ui.shown.clear();
    ui.yes_no_answers = {false};
    EXPECT_FALSE(sales_window(day(2015, 2, 1), day(2015, 2, 28))->EXPORTTRANSACTION());
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, "yesno");
    EXPECT_NE(ui.shown[0].text.find("No sales found from 01/02/2015 to 28/02/2015."), std::string::npos);
    EXPECT_EQ(slurp(out + "/Sales.TXT"), sales);
    EXPECT_EQ(slurp(out + "/Inventory.TXT"), inventory);
    for (const auto& e : std::filesystem::directory_iterator(out))
        EXPECT_NE(e.path().filename().string()[0], '~') << e.path();
    // Yes writes the period's files, the sales file empty.
    const std::string question = ui.shown[0].text;
    ui.shown.clear();
    ui.yes_no_answers = {true};
    EXPECT_TRUE(sales_window(day(2015, 2, 1), day(2015, 2, 28))->EXPORTTRANSACTION());
    EXPECT_EQ(boxes(), std::vector<std::string>{"yesno: " + question});
    EXPECT_EQ(slurp(out + "/Sales.TXT"), "");
    EXPECT_NE(slurp(out + "/Inventory.TXT"), inventory);
}

TEST_F(HestrelMonth, MissingDamagedOrLockedTableLeavesTheFolderAsItWas) {
    // An earlier run's file stays as it was; no working file is left.
    std::ofstream(out + "/Sales.TXT") << "earlier";
    auto expect_untouched = [&](const char* what) {
        EXPECT_EQ(slurp(out + "/Sales.TXT"), "earlier") << what;
        EXPECT_FALSE(std::filesystem::exists(out + "/Inventory.TXT")) << what;
        for (const auto& e : std::filesystem::directory_iterator(out))
            EXPECT_NE(e.path().filename().string()[0], '~') << what << " " << e.path();
        ASSERT_FALSE(ui.shown.empty()) << what;
        EXPECT_NE(ui.shown.back().text.find("The Hestrel files were not written."), std::string::npos) << what;
        ui.shown.clear();
    };
    // Held exclusively by another user.
    {
        auto holder = rt::ref_cast<DBFSERVER>(rt::create(
            "PORDER"_sym, {Value(), Value(false), Value(), Value(), Value(), Value(), Value(), Value(true)}));
        ASSERT_TRUE(holder->used());
        EXPECT_FALSE(sales_window(day(2014, 12, 20), day(2015, 1, 10))->EXPORTTRANSACTION());
        expect_untouched("locked");
        holder->CLOSE();
    }
    // Damaged: the header file cut inside its records.
    ASSERT_EQ(truncate(dir.file("SIHDR.DBF").c_str(), 40), 0);
    EXPECT_FALSE(sales_window(day(2014, 12, 20), day(2015, 1, 10))->EXPORTTRANSACTION());
    expect_untouched("damaged");
}

// The stock ledger cut short by 60 bytes (a copy broken off): its index
// still names the last line, which the file no longer holds. The line lies
// in the middle of both orders the run reads, after a line the order
// check's sample passes over, so the check lets the table through and the
// walk over an invoice's lines cannot move on to it. The run ends with one
// box naming the table and Indexing, and an earlier run's file stays.
TEST_F(HestrelMonth, AStockLedgerCutShortEndsTheRunAndLeavesTheFolderAsItWas) {
    std::ofstream(out + "/Sales.TXT") << "earlier";
    {
        // Records 9 to 100: two more lines of invoice B/5 (records 50 and
        // 100) among lines of a number without an invoice after the month.
        auto st = open("STOCK", Value(2));
        for (long r = 9; r <= 100; ++r) {
            const bool b5 = r == 50 || r == 100;
            add(*st, {{"STSR", Value("S")},
                      {"STSERIES", Value("B")},
                      {"STSEQNO", Value(b5 ? 5 : 9)},
                      {"STDATE", b5 ? date(2015, 1, 5) : date(2015, 1, 20)},
                      {"STPDCODE", Value("P1")},
                      {"STBHNO", Value("B1")},
                      {"STSTOCKIST", Value("C02")},
                      {"STQTYOUT", Value(1)}});
        }
        st->CLOSE();
    }
    const std::string path = dir.file("STOCK.DBF");
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 60);
    ::alarm(30);  // a walk that stays on one row never ends: the alarm ends the test
    EXPECT_FALSE(sales_window(day(2014, 12, 20), day(2015, 1, 10))->EXPORTTRANSACTION());
    ::alarm(0);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, "error");
    EXPECT_EQ(ui.shown[0].text,
              "STOCK.DBF: the index does not fit the table; run Indexing\nThe Hestrel files were not written.");
    EXPECT_EQ(slurp(out + "/Sales.TXT"), "earlier");
    for (const auto& e : std::filesystem::directory_iterator(out))
        EXPECT_EQ(e.path().filename().string(), "Sales.TXT") << "no other file, none written aside";
    ui.shown.clear();
    errors.clear();  // the damage reported as the table opened, and the one failed move
}

// The inventory and effectiveness passes read the stock ledger by date and
// the batches by product: an index without those orders stops the run
// rather than give values read in another order.
TEST_F(HestrelMonth, SourcesWithoutTheOrdersTheRunNeedsLeaveNoFile) {
    for (const auto& [table, tag] : {std::pair{"BATCH", "BH_PX"}, std::pair{"STOCK", "ST_DT"}}) {
        {
            dbf::OpenOptions o;
            o.shared = false;
            auto a = dbf::WorkArea::open(dbf::table_path(table, ".DBF"), o);
            ASSERT_TRUE(a->delete_order(tag)) << tag;
            a->close();
        }
        EXPECT_FALSE(sales_window(day(2014, 12, 20), day(2015, 1, 10))->EXPORTTRANSACTION()) << table;
        ASSERT_FALSE(ui.shown.empty()) << table;
        const std::string said = ui.shown.back().text;
        EXPECT_NE(said.find(std::string(table) + " is damaged: order " + tag), std::string::npos) << said;
        EXPECT_NE(said.find("Run Indexing"), std::string::npos) << said;
        EXPECT_FALSE(std::filesystem::exists(out + "/Inventory.TXT")) << table;
        EXPECT_FALSE(std::filesystem::exists(out + "/Sales.TXT")) << table;
        ui.shown.clear();
    }
}

TEST_F(HestrelMonth, UnwritableTargetLeavesNoFile) {
    // A folder in the way of a file's name.
    std::filesystem::create_directory(out + "/Disteffe.TXT");
    EXPECT_FALSE(sales_window(day(2014, 12, 20), day(2015, 1, 10))->EXPORTTRANSACTION());
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().text.rfind("Can not Create ", 0), 0u) << ui.shown.back().text;
    EXPECT_FALSE(std::filesystem::exists(out + "/Sales.TXT"));
    EXPECT_FALSE(std::filesystem::exists(out + "/Inventory.TXT"));
    std::filesystem::remove(out + "/Disteffe.TXT");
    // A read-only folder (root writes anyway).
    if (geteuid() == 0) return;
    ui.shown.clear();
    ASSERT_EQ(chmod(out.c_str(), 0555), 0);
    EXPECT_FALSE(sales_window(day(2014, 12, 20), day(2015, 1, 10))->EXPORTTRANSACTION());
    chmod(out.c_str(), 0755);
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().text.rfind("Can not Create ", 0), 0u);
    EXPECT_TRUE(std::filesystem::is_empty(out));
}

// Another station is writing the month's inventory file (a process that
// holds its claim): this station is asked, and on No writes none of the
// month's files and leaves the other station's file as it is.
TEST_F(HestrelMonth, AFileAnotherStationIsWritingStopsTheRun) {
    testkit::write_file(out + "/Inventory.TXT", "theirs");
    int ready[2], go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t other = testkit::spawn([&] {
        transfer::OutputClaim claim;
        if (!claim.take({out + "\\Inventory.TXT"})) return 1;
        char c = 'h';
        if (::write(ready[1], &c, 1) != 1 || ::read(go[0], &c, 1) != 1) return 2;
        return 0;
    });
    char c;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    EXPECT_FALSE(sales_window(day(2014, 12, 20), day(2015, 1, 10))->EXPORTTRANSACTION());
    EXPECT_EQ(ui.count("yesno"), 1u);
    ASSERT_FALSE(ui.shown.empty());
    const std::string said = ui.shown.back().text;
    EXPECT_EQ(
        said.rfind("Can not Create " + os::to_windows(out) + "\\Inventory.TXT: it is being written on another computer",
                   0),
        0u)
        << said;
    EXPECT_NE(said.find("\nThe Hestrel files were not written."), std::string::npos) << said;
    EXPECT_FALSE(std::filesystem::exists(out + "/Sales.TXT"));
    EXPECT_EQ(testkit::read_file(out + "/Inventory.TXT"), "theirs");
    c = 'g';
    ASSERT_EQ(::write(go[1], &c, 1), 1);
    EXPECT_EQ(testkit::wait_for(other), 0);
    for (int fd : {ready[0], ready[1], go[0], go[1]}) ::close(fd);
}

// The rows a run looks up again and again: each key sought once by the
// table's own seek, then answered from what that seek found, the table
// left alone; a key the table lacks answered as the seek left it.
TEST_F(HestrelMonth, LookUpsSoughtOnceAndKeptForTheRun) {
    auto tx = open("TAXTYPE", Value(2), Value("TX_NO"));
    add(*tx, {{"TXSEQNO", Value("T5")}, {"TXFLAG", Value("S")}, {"TXRSTRATE", Value(5.0)}});
    add(*tx, {{"TXSEQNO", Value("T12")}, {"TXFLAG", Value("S")}, {"TXRSTRATE", Value(12.5)}});
    transfer::SeekMemo memo(*tx, {names::TAXTYPE::Fld::TXRSTRATE()});
    const transfer::SeekMemo::Row& t5 = memo.find("T5", [] { return Value("T5"); });
    ASSERT_TRUE(t5.found);
    EXPECT_FALSE(t5.at_end);
    EXPECT_EQ(tables::num(t5.values.at(0)), 5.0);
    // Asked again: the same answer, nothing sought.
    tx->go_top();
    const long at = tx->recno();
    const transfer::SeekMemo::Row& again = memo.find("T5", [] {
        ADD_FAILURE() << "sought again";
        return Value("T5");
    });
    EXPECT_EQ(&again, &t5);
    EXPECT_EQ(tx->recno(), at);
    // A code the table lacks, and a code that is the start of another: as
    // the table's seek answers them.
    for (const char* code : {"T9", "T1", ""}) {
        const transfer::SeekMemo::Row& r = memo.find(code, [&] { return Value(code); });
        const bool found = tx->seek(Value(code), false);
        EXPECT_EQ(r.found, found) << code;
        EXPECT_EQ(r.at_end, tx->eof()) << code;
        if (r.at_end)
            EXPECT_TRUE(r.values.at(0).is_nil()) << code;
        else
            EXPECT_EQ(tables::num(r.values.at(0)), tables::num(tx->get(names::TAXTYPE::Fld::TXRSTRATE()))) << code;
    }
    tx->CLOSE();
}

// A line's fields read from its record found once give what each field's
// own read gives: texts, numbers and dates of every stock line, of the
// blank record past the end, and of a name the table lacks.
TEST_F(HestrelMonth, FieldsReadFromTheRecordFoundOnceAreTheFieldsOwn) {
    auto st = open("STOCK", Value(2));
    transfer::SourceRow row(*st);
    const std::vector<transfer::FieldRef> fields = {
        row.field(names::STOCK::Fld::STSR()),       row.field(names::STOCK::Fld::STSEQNO()),
        row.field(names::STOCK::Fld::STPDCODE()),   row.field(names::STOCK::Fld::STBHNO()),
        row.field(names::STOCK::Fld::STQTYIN()),    row.field(names::STOCK::Fld::STRATE()),
        row.field(names::STOCK::Fld::STDATE()),     row.field(names::STOCK::Fld::STFREEQTY()),
        row.field(names::TAXTYPE::Fld::TXRSTRATE())};
    ASSERT_EQ(fields.back().pos, 0u);
    int lines = 0;
    for (st->go_top();; st->skip(1)) {
        const transfer::SourceRow::Record r = row.record();
        for (const transfer::FieldRef& f : fields) {
            EXPECT_EQ(row.text(r, f), row.text(f)) << f.name.name() << " at " << st->recno();
            EXPECT_EQ(row.number(r, f), row.number(f)) << f.name.name() << " at " << st->recno();
            EXPECT_EQ(row.day(r, f), row.day(f)) << f.name.name() << " at " << st->recno();
        }
        if (st->eof()) break;
        ++lines;
    }
    EXPECT_GT(lines, 3);
    st->CLOSE();
}

TEST_F(HestrelMonth, SchemeFileByteForByte) {
    scheme_month();
    auto w = sales_window(day(2014, 12, 20), day(2015, 1, 10));
    ASSERT_TRUE(w->EXPORTSCHEME()) << (ui.shown.empty() ? "" : ui.shown.back().text);
    EXPECT_EQ(boxes(), std::vector<std::string>{"info: Written in " + out + ":\r\nOrdSche.TXT: 2 rows"});
    ui.shown.clear();
    recordedkit::expect_recorded("hestrel-scheme", {out + "/OrdSche.TXT"});
    // C01's line of 10 (its own scheme from 10) taxed at 5%; C02's line of 5
    // (the general scheme of its category from 5) with a rate discount of
    // 1.50 and no tax; C02's line of 3 is below the scheme and the line
    // without a party has none.
    const std::string code = "0000000ST9", p1 = sp(6) + "P1" + sp(10);
    EXPECT_EQ(
        slurp(out + "/OrdSche.TXT"),
        tabs({code,         "201412",    p1,          sp(13) + "C01    ",   sp(3),        sp(6),          "TIN123",
              sp(20),       sp(20),      sp(20),      sp(11) + "CA-000001", "0000-00-00", "2014-12-20",   "    10.00",
              "     1.00",  "    60.00", "    60.00", "     0.00",          "   5.0000",  "      600.00", "  0.00",
              "      0.00", "    30.00", "   0.00",   "      0.00",         sp(9),        "     0.00",    "   630.00",
              sp(9)}) +
            tabs({code,
                  "201501",
                  p1,
                  sp(13) + "C02    ",
                  sp(3),
                  sp(6),
                  sp(6),
                  sp(20),
                  sp(20),
                  sp(20),
                  sp(11) + "SB-000005",
                  "0000-00-00",
                  "2015-01-03",
                  "     5.00",
                  "     0.00",
                  "    60.00",
                  "    60.00",
                  "     0.00",
                  "   0.0000",
                  "      300.00",
                  "0",
                  "      1.50",
                  "     0.00",
                  "   0.00",
                  "      0.00",
                  sp(9),
                  "     1.50",
                  "   298.50",
                  sp(9)}));
    // A period without invoices over the earlier file asks first: No
    // leaves it as it was, Yes writes it empty.
    const std::string earlier = slurp(out + "/OrdSche.TXT");
    const std::string question = "yesno: No scheme lines found from 01/04/2014 to 30/04/2014.\r\nOrdSche.TXT on "
                                 "disk holds 2 rows of that period.\r\nReplace it with a file that holds no rows?";
    ui.shown.clear();
    ui.yes_no_answers = {false};
    EXPECT_FALSE(sales_window(day(2014, 4, 1), day(2014, 4, 30))->EXPORTSCHEME());
    EXPECT_EQ(boxes(), std::vector<std::string>{question});
    EXPECT_EQ(slurp(out + "/OrdSche.TXT"), earlier);
    ui.shown.clear();
    ui.yes_no_answers = {true};
    ASSERT_TRUE(sales_window(day(2014, 4, 1), day(2014, 4, 30))->EXPORTSCHEME());
    EXPECT_EQ(boxes(), std::vector<std::string>{question});
    EXPECT_EQ(slurp(out + "/OrdSche.TXT"), "");
    // Without a file on disk the empty file is written and said.
    std::filesystem::remove(out + "/OrdSche.TXT");
    ui.shown.clear();
    ASSERT_TRUE(sales_window(day(2014, 4, 1), day(2014, 4, 30))->EXPORTSCHEME());
    EXPECT_TRUE(std::filesystem::exists(out + "/OrdSche.TXT"));
    EXPECT_EQ(slurp(out + "/OrdSche.TXT"), "");
    EXPECT_EQ(boxes(), std::vector<std::string>{
                           "info: No scheme lines found from 01/04/2014 to 30/04/2014.\r\nOrdSche.TXT holds no lines."});
}

TEST_F(HestrelMonth, WindowsAndMenu) {
    // The menu switch asks for the stockist code and installs the menu.
    answer_stockist("ab12");
    rt::send(*main, "SETMENUFORHESTRELSALE"_sym);
    EXPECT_EQ(transfer::stockist_code().substr(0, 4), "ab12");
    Value menu = rt::access(Value(main), "MENU"_sym);
    ASSERT_TRUE(menu.is_object());
    EXPECT_TRUE(rt::is_instance_of(*menu.object_value(), "HESTRELSALEMAINMENU"_sym));
    EXPECT_EQ(rt::string_or_empty(rt::access(menu, "MPACKAGE"_sym)), "U");
    EXPECT_FALSE(rt::is_true(rt::send(*menu.object_value(), "ISVISIBLE"_sym, {Value(10392)})));
    EXPECT_TRUE(rt::is_true(rt::send(*menu.object_value(), "ISVISIBLE"_sym, {Value(10386)})));
    // The pop-ups keep their numbers and names but only the items are
    // registered, in the order of the menu.
    auto* bar = dynamic_cast<gui::MENU*>(menu.object_value());
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->items().size(), 5u);
    EXPECT_EQ(bar->items()[0].id, 10385);
    EXPECT_EQ(bar->items()[0].name, "_EXPORT_DATA"_sym);
    EXPECT_TRUE(bar->items()[0].hyperlabel.is_nil());
    EXPECT_EQ(bar->items()[4].id, 10400);
    std::vector<int64_t> registered;
    for (const Value& r : bar->registered) registered.push_back(r.array_value().get(1).as_long());
    EXPECT_EQ(registered, (std::vector<int64_t>{10386, 10387, 10388, 10390, 10392, 10393, 10395, 10396, 10397, 10399,
                                                10401, 10402}));
    // With several principals the menu offers "Change &Principal", once.
    set_sys("MULTIPCOMP"_sym, Value(true));
    for (int i = 0; i < 2; ++i) {
        rt::Ref<rt::Object> m = rt::create("HESTRELSALEMAINMENU"_sym, {Value(main), Value("U")});
        EXPECT_TRUE(rt::is_true(rt::send(*m, "ISVISIBLE"_sym, {Value(10392)})));
        rt::send(*m, "SYSTEMCONTROL"_sym);
        EXPECT_TRUE(rt::is_true(rt::send(*m, "ISVISIBLE"_sym, {Value(10392)})));
    }
    set_sys("MULTIPCOMP"_sym, Value(false));
    // The transaction window proposes the current month; OK refuses an
    // empty folder, then runs the export and keeps the entries.
    rt::send(*main, "HESTRELEXPORTTXTSALES"_sym);
    ASSERT_EQ(open_windows("HESTRELEXPORTTXTSALES"), 1);
    transfer::HESTRELEXPORTTXTSALES* w = nullptr;
    for (gui::WINDOW* x : main->owned_windows())
        if (!x->destroyed() && rt::is_instance_of(*x, "HESTRELEXPORTTXTSALES"_sym))
            w = dynamic_cast<transfer::HESTRELEXPORTTXTSALES*>(x);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->caption(), "Export Data to Hestrel Files");
    const rt::Ymd t = rt::day_to_ymd(rt::today());
    EXPECT_EQ(w->DATEFROM.date_value(), day(t.year, t.month, 1));
    EXPECT_EQ(w->STKCODE.substr(0, 4), "ab12");
    // The folder is typed as a clerk types it, in the program's drive form
    // (the edit holds 40 characters, fewer than a deep Linux path).
    const std::optional<os::Drive> t_before = os::drive('T');
    os::set_drive('T', out, os::DriveType::Fixed);
    const std::string folder = "T:\\";
    Dialog d = robot->driver(*w);
    d.set("PATH", "");
    d.click("PUSHOKBUTTON");
    EXPECT_EQ(boxes().back(), "error: Enter Path");
    EXPECT_EQ(open_windows("HESTRELEXPORTTXTSALES"), 1);
    d.set("ZZDATEFROM", "20/12/2014");
    d.set("ZZDATEUPTO", "10/01/2015");
    d.set("PATH", folder);
    // A run refused (a table held by another user) keeps the window and
    // its entries; the next OK runs them.
    {
        auto holder = rt::ref_cast<DBFSERVER>(rt::create(
            "PORDER"_sym, {Value(), Value(false), Value(), Value(), Value(), Value(), Value(), Value(true)}));
        ASSERT_TRUE(holder->used());
        d.click("PUSHOKBUTTON");
        holder->CLOSE();
    }
    EXPECT_NE(boxes().back().find("The Hestrel files were not written."), std::string::npos) << boxes().back();
    ASSERT_EQ(open_windows("HESTRELEXPORTTXTSALES"), 1);
    EXPECT_EQ(d.text("ZZDATEFROM"), "20/12/2014");
    EXPECT_EQ(d.text("ZZDATEUPTO"), "10/01/2015");
    EXPECT_EQ(rt::alltrim(d.text("PATH")), folder);
    EXPECT_FALSE(std::filesystem::exists(out + "/Sales.TXT"));
    d.click("PUSHOKBUTTON");
    EXPECT_EQ(open_windows("HESTRELEXPORTTXTSALES"), 0);
    EXPECT_EQ(slurp(out + "/Sales.TXT").substr(0, 10), "000000AB12");
    // The next opening shows the saved entries.
    rt::send(*main, "HESTRELEXPORTTXTSCHEME"_sym);
    for (gui::WINDOW* x : main->owned_windows())
        if (!x->destroyed() && rt::is_instance_of(*x, "HESTRELEXPORTTXTSALES"_sym))
            w = dynamic_cast<transfer::HESTRELEXPORTTXTSALES*>(x);
    EXPECT_TRUE(w->MSCHEME);
    EXPECT_EQ(w->DATEFROM.date_value(), day(2014, 12, 20));
    EXPECT_EQ(rt::alltrim(w->PATH), folder);
    robot->driver(*w).click("PUSHEXITBUTTON");
    // The master window.
    rt::send(*main, "HESTRELEXPORTTXTMASTER"_sym);
    ASSERT_EQ(open_windows("HESTRELEXPORTTXTMASTER"), 1);
    for (gui::WINDOW* x : main->owned_windows())
        if (!x->destroyed() && rt::is_instance_of(*x, "HESTRELEXPORTTXTMASTER"_sym)) {
            EXPECT_EQ(x->caption(), "Export Master Data to Hestrel Files");
            Dialog m = robot->driver(*x);
            m.set("PATH", folder);
            m.click("PUSHOKBUTTON");
        }
    EXPECT_EQ(open_windows("HESTRELEXPORTTXTMASTER"), 0);
    EXPECT_TRUE(std::filesystem::exists(out + "/Custmast.TXT"));
    if (t_before)
        os::set_drive('T', t_before->root, t_before->type);
    else
        os::set_drive('T', "");
}

// A folder on a small file system of its own, filled but for `room` bytes
// (a real full disk: needs the right to mount).
struct FullFolder {
    std::string path;
    bool mounted = false;
    explicit FullFolder(std::string p) : path(std::move(p)) {
        std::filesystem::create_directories(path);
        mounted = std::system(("mount -t tmpfs -o size=1m tmpfs '" + path + "' 2>/dev/null").c_str()) == 0;
    }
    ~FullFolder() {
        if (mounted) [[maybe_unused]]
            int rc = std::system(("umount '" + path + "'").c_str());
    }
    void fill_leaving(uintmax_t room) {
        std::FILE* f = std::fopen((path + "/filler").c_str(), "wb");
        ASSERT_TRUE(f);
        const std::string block(4096, 'x');
        while (std::fwrite(block.data(), 1, block.size(), f) == block.size() && std::fflush(f) == 0) {
        }
        std::fclose(f);
        std::filesystem::resize_file(path + "/filler",
                                     std::filesystem::file_size(path + "/filler") / 4096 * 4096 - room);
    }
};

// A disk that fills leaves the earlier file and no other: with room for a
// little of the new sales file only, and while the scheme file's lines are
// written (more of them than one write takes).
TEST_F(HestrelMonth, FullTargetDiskLeavesNoFile) {
    struct Case {
        const char* file;
        uintmax_t room;
        bool scheme;
    };
    for (const Case& c : {Case{"Sales.TXT", 200, false}, Case{"OrdSche.TXT", 64 * 1024, true}}) {
        SCOPED_TRACE(c.file);
        FullFolder disk(dir.file(std::string("small-") + c.file));
        if (!disk.mounted) GTEST_SKIP() << "no right to mount a small file system";
        if (c.scheme) {
            scheme_month();
            auto st = open("STOCK", Value(2));
            for (int i = 0; i < 2000; ++i)
                add(*st, {{"STSR", Value("S")},
                          {"STSERIES", Value("B")},
                          {"STSEQNO", Value(5)},
                          {"STDATE", date(2015, 1, 3)},
                          {"STPDCODE", Value("P1")},
                          {"STBHNO", Value("B1")},
                          {"STSTOCKIST", Value("C02")},
                          {"STQTYIN", Value(6 + i % 7)},
                          {"STRATE", Value(60)},
                          {"STBOXSIZE", Value(1)},
                          {"STTXSEQNO", Value("T5")}});
            st->CLOSE();
        }
        out = disk.path;
        std::ofstream(out + "/" + c.file) << "earlier";
        disk.fill_leaving(c.room);
        ui.shown.clear();
        auto w = sales_window(day(2014, 12, 20), day(2015, 1, 10));
        EXPECT_FALSE(c.scheme ? w->EXPORTSCHEME() : w->EXPORTTRANSACTION());
        ASSERT_FALSE(ui.shown.empty());
        // The file and the full disk, each named as the clerk knows them.
        EXPECT_EQ(ui.shown.back().text.rfind(
                      "Can not Write " + os::to_windows(out) + "\\" + c.file + "\r\nThe disk is full.", 0),
                  0u)
            << ui.shown.back().text;
        EXPECT_EQ(slurp(out + "/" + c.file), "earlier");
        for (const auto& e : std::filesystem::directory_iterator(out)) {
            const std::string name = e.path().filename().string();
            EXPECT_TRUE(name == "filler" || name == c.file) << name;
        }
    }
}

// Last month's files stand byte for byte whatever write of a run is
// killed or finds the disk full (the writes of the third file, held back
// until the end, among them).
TEST_F(HestrelMonth, AKillOrAFullDiskAtEachWriteLeavesLastMonthsTransactionFiles) {
    lastmonth::files_stand({out,
                            {"Sales.TXT", "Inventory.TXT", "Disteffe.TXT"},
                            [&] { return sales_window(day(2014, 12, 20), day(2015, 1, 10))->EXPORTTRANSACTION(); },
                            &ui.shown});
}

TEST_F(Hestrel, AKillOrAFullDiskAtEachWriteLeavesLastMonthsMasterFiles) {
    masters();
    auto w = rt::ref_cast<transfer::HESTRELEXPORTTXTMASTER>(rt::create("HESTRELEXPORTTXTMASTER"_sym, {Value(main)}));
    w->PATH = out;
    lastmonth::files_stand(
        {out, {"SalesTeam.TXT", "Routmast.TXT", "Custmast.TXT"}, [&] { return w->EXPORTMASTERDATA(); }, &ui.shown});
}

// A code the product table holds twice is walked twice: its sale lines
// are listed once each, as when it is held once.
TEST_F(HestrelMonth, AProductHeldTwiceListsItsSaleLinesOnce) {
    ASSERT_TRUE(sales_window(day(2014, 12, 20), day(2015, 1, 10))->EXPORTTRANSACTION());
    const std::string once = slurp(out + "/Sales.TXT");
    auto pd = open("PRODUCT", Value(2));
    add(*pd, {{"PDCODE", Value("P1")}, {"PDNAME", Value("PARA AGAIN")}, {"PDOPQTY", Value(100)}});
    pd->CLOSE();
    ui.shown.clear();
    ASSERT_TRUE(sales_window(day(2014, 12, 20), day(2015, 1, 10))->EXPORTTRANSACTION());
    EXPECT_EQ(slurp(out + "/Sales.TXT"), once);
    EXPECT_EQ(std::count(once.begin(), once.end(), '\n'), 3);
}

TEST_F(HestrelMonth, InventoryByKindOfMovement) {
    auto pd = open("PRODUCT", Value(2));
    add(*pd, {{"PDCODE", Value("P4")}, {"PDNAME", Value("MOVER")}, {"PDOPQTY", Value(50)}});
    pd->CLOSE();
    auto st = open("STOCK", Value(2));
    auto line = [&](const char* sr, int d, double in) {
        add(*st, {{"STSR", Value(sr)},
                  {"STSERIES", Value("Z")},
                  {"STSEQNO", Value(9)},
                  {"STDATE", date(2014, 12, d)},
                  {"STPDCODE", Value("P4")},
                  {"STQTYIN", Value(in)},
                  {"STRATE", Value(10.0)},
                  {"STBOXSIZE", Value(2)}});
    };
    line("N", 21, 5);  // replacement received: purchase totals, closing unchanged
    line("I", 22, 4);  // transfer in: no totals, closing up
    line("U", 23, 3);  // adjustment in: adjustment totals, closing up
    line("E", 24, 2);  // purchase return: no totals, closing down
    line("D", 26, 1);  // adjustment: totals, closing unchanged
    st->CLOSE();
    ASSERT_TRUE(sales_window(day(2014, 12, 20), day(2015, 1, 10))->EXPORTTRANSACTION());
    const std::string inventory = slurp(out + "/Inventory.TXT");
    const std::string p4 =
        tabs({"0000000ST9", "     0", "201501", "S", sp(6) + "P4" + sp(10), "        50", "        0.00", "         5",
              "       25.00", "         0", "        0.00", "         0", "        0.00", "         4", "       20.00",
              "         0", "        0.00", "        55", "        0.00"},
             true);
    EXPECT_NE(inventory.find(p4), std::string::npos) << inventory;
    recordedkit::expect_recorded("hestrel-inventory-kinds", {out + "/Inventory.TXT"});
}

TEST_F(HestrelMonth, InventoryValuesRoundHalfPaiseUp) {
    // Each value a product of a quantity and a rate per unit whose exact
    // decimal ends in half a paisa, which binary holds just below it: 0.145,
    // 0.435, 1.015 and 1.025 must come out as 0.15, 0.44, 1.02 and 1.03.
    // Closing 2 bought + 3 returned + 7 adjusted in - 5 sold = 7.
    auto pd = open("PRODUCT", Value(2));
    add(*pd, {{"PDCODE", Value("P5")}, {"PDNAME", Value("HALVES")}});
    pd->CLOSE();
    auto st = open("STOCK", Value(2));
    auto line = [&](const char* sr, int d, double in, double free, double rate) {
        add(*st, {{"STSR", Value(sr)},
                  {"STSERIES", Value("Z")},
                  {"STSEQNO", Value(9)},
                  {"STDATE", date(2014, 12, d)},
                  {"STPDCODE", Value("P5")},
                  {"STSTOCKIST", Value("C01")},
                  {"STQTYIN", Value(in)},
                  {"STFREEQTY", Value(free)},
                  {"STRATE", Value(rate)},
                  {"STBOXSIZE", Value(2)}});
    };
    line("P", 21, 1, 1, 0.29);  // 1 x 0.145 bought, 1 x 0.145 free
    line("R", 22, 3, 0, 0.29);  // 3 x 0.145 returned
    line("U", 23, 7, 0, 0.29);  // 7 x 0.145 adjusted
    line("S", 24, 5, 0, 0.41);  // 5 x 0.205 sold
    st->CLOSE();
    ASSERT_TRUE(sales_window(day(2014, 12, 20), day(2015, 1, 10))->EXPORTTRANSACTION());
    const std::string inventory = slurp(out + "/Inventory.TXT");
    const std::string p5 =
        tabs({"0000000ST9", "     0", "201501", "S", sp(6) + "P5" + sp(10), "         0", "        0.00", "         1",
              "        0.15", "         1", "        0.15", "         3", "        0.44", "         7", "        1.02",
              "      5.00", "        1.03", "         7", "        0.00"},
             true);
    EXPECT_NE(inventory.find(p5), std::string::npos) << inventory;
    recordedkit::expect_recorded("hestrel-inventory-rounding", {out + "/Inventory.TXT"});
}

}  // namespace

// A company whose rate settings were widened after its tables were made:
// its batch, product and stock tables are of the older layout until the
// next structure check. The run only reads them: no box while it works,
// the same lines as before, and the tables as they were.
TEST_F(HestrelMonth, OlderTableLayoutsAreReadAsTheyStand) {
    auto tx = open("TAXTYPE", Value(2));
    add(*tx, {{"TXSEQNO", Value("T5")}, {"TXFLAG", Value("S")}, {"TXRSTRATE", Value(5.0)}});
    tx->CLOSE();
    for (const char* cls : {"BATCH", "PRODUCT"}) {
        auto t = open(cls);
        for (t->go_top(); !t->eof(); t->skip(1)) {
            ASSERT_TRUE(t->RECLOCK(Value()));
            t->put(std::string(cls) == "BATCH" ? "BHSTXSEQNO"_sym : "PDSTXSEQNO"_sym, Value("T5"));
            t->COMMITANDUNLOCK();
        }
        t->CLOSE();
    }
    auto w = sales_window(day(2014, 12, 20), day(2015, 1, 10));
    ASSERT_TRUE(w->EXPORTTRANSACTION());
    const std::vector<std::string> told = {"info: Written in " + out +
                                           ":\r\nSales.TXT: 3 rows\r\nInventory.TXT: 1 row\r\nDisteffe.TXT: 2 rows"};
    ASSERT_EQ(boxes(), told);
    ui.shown.clear();
    const std::string sales = slurp(out + "/Sales.TXT");
    ASSERT_FALSE(sales.empty());
    set_global("PR3DECIMAL"_sym, Value(3));
    set_global("STRATEWIDTH"_sym, Value(10));
    std::map<std::string, std::string> before;
    for (const char* f : {"BATCH.DBF", "PRODUCT.DBF", "STOCK.DBF"}) before[f] = slurp(dir.file(f));
    ASSERT_TRUE(w->EXPORTTRANSACTION());
    EXPECT_EQ(boxes(), told);
    EXPECT_EQ(slurp(out + "/Sales.TXT"), sales);
    for (const auto& [f, bytes] : before) EXPECT_TRUE(slurp(dir.file(f)) == bytes) << f;
}

// The account and tax consolidation: the month table of the financial
// year, the account and tax summary files a branch writes into its folder,
// and the head office's tables gathered from them, read back by dbfread.
#include "exchange/windows/appconsole.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <tuple>

#include "core/globaltable.h"
#include "core/latestation_testkit.h"
#include "core/maintlock.h"
#include "core/undolog.h"
#include "exchange/consolidation/sums.h"
#include "exchange/windows/register.h"
#include "exchange/windows/windows_testkit.h"
#include "platform/dbf/table.h"
#include "platform/gui/robot.h"
#include "platform/os/writefault/writefault.h"
#include "tables/accounts/vat.h"
#include "tables/kit/byname.h"
#include "tables/testkit.h"
#include "util/params.h"

namespace {

using namespace tablestest;
using exchange_windows::APPCONSOLE;
using Rows = std::vector<std::string>;

// The main window as the per-user parameter sets reach it.
class APPCONSOLEMAIN : public TESTMAINWINDOW {
    RT_CLASS(APPCONSOLEMAIN)
public:
    Value GETURFILETABLE(rt::Args) { return Value(rt::create("URFILESERVER"_sym)); }
};
const rt::Class& APPCONSOLEMAIN::static_class() {
    static const rt::Class& c = rt::ClassDef<APPCONSOLEMAIN>("APPCONSOLEMAIN", TESTMAINWINDOW::static_class())
                                    .creatable()
                                    .method("GETURFILETABLE", &APPCONSOLEMAIN::GETURFILETABLE)
                                    .build();
    return c;
}

class BranchSummaries : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    void SetUp() override {
        TablesFixture::SetUp();
        exchange_windows::register_classes();
        APPCONSOLEMAIN::static_class();
        GOMAINWINDOW = Value(rt::create("APPCONSOLEMAIN"_sym));
        set_global("STARTFY"_sym, date(2023, 4, 1));
        set_global("ENDFY"_sym, date(2024, 3, 31));
        set_global("EPSILON"_sym, Value(0.01));
        set_global("CLSTKSNO"_sym, Value(15));
        set_global("OPSTKSNO"_sym, Value(16));
        set_sys("PAT_SCH"_sym, Value(30));
    }
    rt::Ref<APPCONSOLE> window() {
        auto w = rt::ref_cast<APPCONSOLE>(rt::create("APPCONSOLE"_sym, {GOMAINWINDOW}));
        w->PBMONTHLIST();
        return w;
    }
    Rows read(const char* file, const char* fields) { return exwintest::dbf_rows(dir.file(file), fields); }
    std::string head(const char* file) {
        const auto cols = testkit::columns_of(dir.file(file));
        std::string out;
        for (const auto& c : cols) out += c + ";";
        return out;
    }
};

struct MonthCase {
    int year, month;
    std::string first, last;
    std::string feb_last;
};

TEST_F(BranchSummaries, TheMonthTableFollowsTheFinancialYearsStart) {
    for (const MonthCase& c : {MonthCase{2023, 4, "APR 2023", "MAR 2024", "20240229"},
                               MonthCase{2023, 1, "JAN 2023", "DEC 2023", "20230228"},
                               MonthCase{2024, 1, "JAN 2024", "DEC 2024", "20240229"},
                               MonthCase{2099, 10, "OCT 2099", "SEP 2100", "21000228"}}) {
        SCOPED_TRACE(c.first);
        set_global("STARTFY"_sym, date(c.year, c.month, 1));
        auto w = window();
        const rt::Array& rows = w->MNTHRNGARRAY.array_value();
        ASSERT_EQ(rows.size(), 12u);
        ASSERT_EQ(w->MNTHARRAY.array_value().size(), 12u);
        const rt::Array first = rows.get(1).array_value(), last = rows.get(12).array_value();
        EXPECT_EQ(shown(first.get(1)), c.first);
        EXPECT_EQ(shown(w->MNTHARRAY.array_value().get(1).array_value().get(1)), c.first);
        EXPECT_EQ(shown(last.get(1)), c.last);
        EXPECT_EQ(shown(first.get(3)),
                  std::to_string(c.year) + (c.month < 10 ? "0" : "") + std::to_string(c.month) + "01");
        int32_t previous_last = 0;
        for (const Value& v : rows) {
            const rt::Array r = v.array_value();
            EXPECT_TRUE(rt::is_true(r.get(2)));
            const rt::Ymd d = rt::day_to_ymd(r.get(3).date_value());
            EXPECT_EQ(d.day, 1);
            EXPECT_EQ(d.month, r.get(5).as_int());
            EXPECT_EQ(d.year, r.get(6).as_int());
            if (previous_last) {
                EXPECT_EQ(r.get(3).date_value(), previous_last + 1);  // no gap, no overlap
            }
            previous_last = r.get(4).date_value();
            if (d.month == 2) {
                EXPECT_EQ(shown(r.get(4)), c.feb_last);
            }
        }
    }
    // Built once: a second call keeps the table.
    auto w = window();
    const rt::Array before = w->MNTHRNGARRAY.array_value();
    w->PBMONTHLIST();
    EXPECT_TRUE(w->MNTHRNGARRAY.array_value().same(before));
}

TEST_F(BranchSummaries, TheAccountSummaryHoldsOpeningAndMonthlyRowsWithPatientsSummed) {
    auto schedules = open("SCHEDULE", Value(2));
    add(*schedules, {{"SCISNO", Value(7)}, {"SCNAME", Value("Sundry Creditors")}});
    add(*schedules, {{"SCISNO", Value(15)}, {"SCNAME", Value("Closing Stock")}});
    add(*schedules, {{"SCISNO", Value(30)}, {"SCNAME", Value("Patients")}});
    schedules->CLOSE();
    auto accounts = open("ACCOUNT", Value(2));
    // Out of number order on purpose; one schedule (44) is not in SCHEDULE.
    add(*accounts, {{"ACISNO", Value("S000002")},
                    {"ACNAME", Value("Mehta & Co.'s")},
                    {"ACSCISNO", Value(7)},
                    {"ACOPBAL", Value(-1250.5)}});
    add(*accounts, {{"ACISNO", Value("S000001")},
                    {"ACNAME", Value("Rao Traders")},
                    {"ACSCISNO", Value(7)},
                    {"ACOPBAL", Value(0.004)}});
    add(*accounts, {{"ACISNO", Value("K000001")},
                    {"ACNAME", Value("Closing Stock")},
                    {"ACSCISNO", Value(15)},
                    {"ACOPBAL", Value(500.0)}});
    add(*accounts, {{"ACISNO", Value("X000001")},
                    {"ACNAME", Value("Odd One")},
                    {"ACSCISNO", Value(44)},
                    {"ACOPBAL", Value(10.0)}});
    add(*accounts, {{"ACISNO", Value("P000001")},
                    {"ACNAME", Value("Patient A")},
                    {"ACSCISNO", Value(30)},
                    {"ACOPBAL", Value(100.0)}});
    add(*accounts, {{"ACISNO", Value("P000002")},
                    {"ACNAME", Value("Patient B")},
                    {"ACSCISNO", Value(30)},
                    {"ACOPBAL", Value(-100.0)}});
    add(*accounts, {{"ACISNO", Value("P000003")},
                    {"ACNAME", Value("Patient C")},
                    {"ACSCISNO", Value(30)},
                    {"ACOPBAL", Value(0.0)},
                    {"ACREPBAL", Value(77.0)}});
    accounts->CLOSE();
    auto ledger = open("GRLEDGER", Value(2));
    auto line = [&](const char* ac, const Value& day, double amt, const char* no = "000001") {
        add(*ledger, {{"GLVTSERIES", Value("SA ")},
                      {"GLVHNO", Value(no)},
                      {"GLDATE", day},
                      {"GLACISNO", Value(ac)},
                      {"GLAMOUNT", Value(amt)}});
    };
    line("S000002", date(2023, 4, 3), 300.0);
    line("S000002", date(2023, 4, 30), -100.0);
    line("S000001", date(2023, 5, 2), 40.0);
    line("S000001", date(2023, 5, 9), -40.0);  // cancels out: no row for May
    line("K000001", date(2023, 5, 9), 90.0);   // stock schedule: never a monthly row
    line("S000001", date(2024, 2, 29), -12.25);
    line("P000001", date(2023, 6, 1), 30.0);
    line("P000003", date(2023, 6, 5), -50.0);
    line("P000002", date(2023, 7, 1), 25.0);
    line("P000001", date(2023, 7, 2), 5.0);
    line("P000001", date(2023, 8, 2), 0.004);  // under EPSILON: no row
    line("S000002", date(2024, 3, 31), 5.0);
    line("S000002", date(2024, 4, 1), 999.0);  // next year: not in any month
    ledger->CLOSE();

    auto w = window();
    // A file of an earlier run is emptied, its structure kept.
    ASSERT_TRUE(w->EXPORTACCOUNT({Value(), Value(), Value("01")})) << w->problem();
    const Rows first = read("ACSUM_01.dbf", "SCISNO,SCNAME,ACISNO,ACNAME,AMTCR,AMTDR,MONTH,YEAR");
    EXPECT_EQ(first, (Rows{
                         "15|Closing Stock|K000001|Closing Stock|500.0|0.0|0|2023",
                         "7|Sundry Creditors|S000002|Mehta & Co.'s|0.0|1250.5|0|2023",
                         "44||X000001|Odd One|10.0|0.0|0|2023",
                         "30|Patients|MRWLSD|Sundry Debitors|0.0|0.0|0|2023",
                         "7|Sundry Creditors|S000002|Mehta & Co.'s|200.0|0.0|4|2023",
                         "30|Patients|MRWLSD|Sundry Debitors|0.0|20.0|6|2023",
                         "30|Patients|MRWLSD|Sundry Debitors|30.0|0.0|7|2023",
                         "7|Sundry Creditors|S000001|Rao Traders|0.0|12.25|2|2024",
                         "7|Sundry Creditors|S000002|Mehta & Co.'s|5.0|0.0|3|2024",
                     }));
    EXPECT_EQ(head("ACSUM_01.dbf"),
              "SCISNO N 3 0;SCNAME C 40 0;ACISNO C 7 0;ACNAME C 30 0;AMTCR N 15 2;AMTDR N 15 2;MONTH N 2 0;"
              "YEAR N 4 0;NEWACISNO C 7 0;NEWSCISNO N 3 0;OLDSCNAME C 40 0;OLDACNAME C 30 0;");
    EXPECT_EQ(read("ACSUM_01.dbf", "NEWACISNO,NEWSCISNO"), Rows(9, "|0"));
    // The report balances are scratch: all 0 afterwards.
    accounts = open("ACCOUNT");
    EXPECT_EQ(numbers(*accounts, "ACREPBAL"), (std::vector<double>(7, 0.0)));
    accounts->CLOSE();
    // Twice gives the same file.
    ASSERT_TRUE(w->EXPORTACCOUNT({Value(), Value(), Value("01")})) << w->problem();
    EXPECT_EQ(read("ACSUM_01.dbf", "SCISNO,SCNAME,ACISNO,ACNAME,AMTCR,AMTDR,MONTH,YEAR"), first);
    ASSERT_FALSE(status_log().empty());
    EXPECT_EQ(status_log().front(), "1:Appending Account Data For Branch 01");
    EXPECT_NE(std::find(status_log().begin(), status_log().end(),
                        "4:Generating Data of Branch: 01 For Account: Mehta & Co.'s"),
              status_log().end());
    EXPECT_EQ(status_log().back(), "1:");
}

TEST_F(BranchSummaries, TheOptionsComeBackFromTheUsersSavedSet) {
    auto w = window();
    EXPECT_TRUE(w->GENACCOUNT && w->GENTAX);
    EXPECT_TRUE(w->OLOCDIR.is_object());
    rt::send(*w, "DESTROY"_sym);
    ASSERT_TRUE(SAVEPARAMSUSER(Value("WCONS.REP"), {Value(false), Value(true)}));
    w = window();
    EXPECT_FALSE(w->GENACCOUNT);
    EXPECT_TRUE(w->GENTAX);
    rt::send(*w, "DESTROY"_sym);
}

TEST_F(BranchSummaries, AFileThatCannotBeEmptiedOrACodeThatLeavesTheFolderWritesNothing) {
    auto w = window();
    ASSERT_TRUE(w->EXPORTACCOUNT({Value(), Value(), Value("02")})) << w->problem();
    {
        // Another station holds the file exclusively.
        auto held = tables::open_table("DBFSERVER"_sym, {Value(dir.file("ACSUM_02.dbf")), Value(false)});
        ASSERT_TRUE(held && held->used());
        EXPECT_FALSE(w->EXPORTACCOUNT({Value(), Value(), Value("02")}));
        EXPECT_NE(w->problem().find("ACSUM_02.dbf is in use elsewhere"), std::string::npos) << w->problem();
        held->CLOSE();
    }
    for (const char* code : {"..", "a/", "\\x", ""}) {
        EXPECT_FALSE(w->EXPORTACCOUNT({Value(), Value(), Value(code)})) << code;
        EXPECT_FALSE(w->EXPORTVATDTL({Value(), Value(), Value(code)})) << code;
        EXPECT_NE(w->problem().find("cannot name a file"), std::string::npos) << w->problem();
    }
}

TEST_F(BranchSummaries, TheTaxSummaryHoldsEachMonthTypeAndTaxTypeWithTheMastersRate) {
    auto taxes = open("TAXTYPE", Value(2));
    add(*taxes, {{"TXSEQNO", Value("SV1")}, {"TXRSTRATE", Value(12.5)}});
    add(*taxes, {{"TXSEQNO", Value("PV1")}, {"TXRSTRATE", Value(5.0)}});
    taxes->CLOSE();
    auto hdr = rt::ref_cast<VATHDR>(open("VATHDR", Value(2)));
    auto dtl = open("VATDTL", Value(2));
    ASSERT_TRUE(hdr->used() && dtl->used());
    hdr->VATDTL_ = Value(dtl);
    dtl->lib_setorder(Value("VATDNO"));
    auto tax = [](const char* code, double post, double t, double rate) {
        return Value(rt::Array{Value(code), Value(post), Value(t), Value(post), Value(rate)});
    };
    auto document = [&](const char* type, const char* series, const char* no, const Value& day,
                        std::initializer_list<Value> lines) {
        rt::Array l;
        for (const Value& v : lines) l.add(v);
        ASSERT_TRUE(hdr->UPDATEVATHDATA({Value(type), Value(series), Value(no), day, Value("C1"), Value("Party"),
                                         Value("Town"), Value(100.0), Value("R"), Value("R1"), day, Value("I1"), day,
                                         Value(""), Value(""), Value(""), Value(l)}));
    };
    // Two rates of one tax type in April; a tax type the master lacks.
    document("SI", "1SS", "000001", date(2023, 4, 2), {tax("SV1", 100, 4, 4), tax("SV1", 200, 25, 12.5)});
    document("PI", "1PP", "000001", date(2023, 4, 5), {tax("PV1", 80, 4, 5)});
    document("SI", "1SS", "000002", date(2024, 3, 9), {tax("ZZ9", 50, 2, 4)});
    // A return's negative lines count against the sales, its positive ones as the
    // return: the VAT data's own reading of the types, passed through.
    document("SR", "1SA", "000001", date(2024, 3, 10), {tax("SV1", -40, -1.6, 4), tax("SV1", 10, 0.4, 4)});
    hdr->CLOSE();

    auto w = window();
    ASSERT_TRUE(w->EXPORTVATDTL({Value(), Value(), Value("07")})) << w->problem();
    const Rows first = read("TXSUM_07.dbf", "TRTYPE,TAXTYPE,POSTAMT,MONTH,YEAR,TAXRATE,TAXAMT,NEWTAXTYPE");
    EXPECT_EQ(first, (Rows{
                         "SI|SV1|100.0|4|2023|12.5|4.0|",
                         "SI|SV1|200.0|4|2023|12.5|25.0|",
                         "PI|PV1|80.0|4|2023|5.0|4.0|",
                         "SI|ZZ9|50.0|3|2024|0.0|2.0|",
                         "SI|SV1|-40.0|3|2024|12.5|-1.6|",
                         "SR|SV1|10.0|3|2024|12.5|0.4|",
                     }));
    EXPECT_EQ(head("TXSUM_07.dbf"),
              "TRTYPE C 2 0;TAXTYPE C 7 0;POSTAMT N 15 2;MONTH N 2 0;YEAR N 4 0;"
              "TAXRATE N 15 2;TAXAMT N 15 2;NEWTAXTYPE C 7 0;");
    ASSERT_TRUE(w->EXPORTVATDTL({Value(), Value(), Value("07")})) << w->problem();
    EXPECT_EQ(read("TXSUM_07.dbf", "TRTYPE,TAXTYPE,POSTAMT,MONTH,YEAR,TAXRATE,TAXAMT,NEWTAXTYPE"), first);
}

TEST_F(BranchSummaries, ABranchWithoutVatDataGetsAnEmptyFile) {
    auto w = window();
    ASSERT_TRUE(w->EXPORTVATDTL({Value(), Value(), Value("08")})) << w->problem();
    EXPECT_EQ(read("TXSUM_08.dbf", "TRTYPE"), Rows{});
}

// The head office's side: two branches' summary files gathered into ACSUM
// and TXSUM, their codes checked against the maps, the unmapped ones listed
// once per branch, and the rows rewritten to the head office's codes.
class HeadOfficeSummaries : public BranchSummaries {
protected:
    void SetUp() override {
        BranchSummaries::SetUp();
        auto locations = open("LOCDIR", Value(2));
        branch(*locations, "00101", "BR1", "Pune");
        branch(*locations, "00202", "BR2", "Nashik");
        branch(*locations, "00303", "BR3", "Satara");  // not ticked
        // No folder of its own: its files are the company folder's.
        add(*locations, {{"PREFIX", Value("00404")}, {"BRANCH", Value("Wardha")}});
        locations->CLOSE();
        for (const char* b : {"BR1", "BR2", "BR3"}) std::filesystem::create_directories(dir.file(b));
    }
    void branch(DBFSERVER& locations, const char* prefix, const char* folder, const char* name) {
        // Kept as a clerk keeps it, in the drive form its 80-character field holds.
        add(locations, {{"PREFIX", Value(prefix)}, {"DATADIR", Value(drive_form(folder))}, {"BRANCH", Value(name)}});
    }
    rt::Ref<APPCONSOLE> window(std::initializer_list<const char*> ticked = {"01", "02"}) {
        auto w = rt::ref_cast<APPCONSOLE>(rt::create("APPCONSOLE"_sym, {GOMAINWINDOW}));
        rt::Array rows = w->LOCRNGARRAY.array_value();
        for (const char* code : {"01", "02", "03", "04"}) {
            bool on = false;
            for (const char* t : ticked) on = on || std::string(t) == code;
            rows.add(Value(rt::Array{Value(code), Value(on), Value("")}));
        }
        return w;
    }
    // A branch summary file with its rows, each {field, value} list.
    void summary(const std::string& folder, const std::string& name, const std::vector<dbf::FieldDef>& layout,
                 const std::vector<Row>& rows) {
        const std::string sub = folder.empty() ? std::string() : folder + "/";
        dbf::Table::create(dir.file(sub + name), layout);
        auto t = tables::open_table("DBFSERVER"_sym,
                                    {Value(dir.win() + (folder.empty() ? "" : folder + "\\") + name), Value(true)});
        ASSERT_TRUE(t && t->used());
        for (const Row& r : rows) add(*t, r);
        t->CLOSE();
    }
    static Row account(const char* no, const char* name, int sc, double cr, double dr, int month) {
        return {{"SCISNO", Value(sc)},   {"SCNAME", Value("Schedule " + std::to_string(sc))},
                {"ACISNO", Value(no)},   {"ACNAME", Value(name)},
                {"AMTCR", Value(cr)},    {"AMTDR", Value(dr)},
                {"MONTH", Value(month)}, {"YEAR", Value(2023)}};
    }
    static Row tax(const char* type, const char* code, double post, double rate, double t, int month) {
        return {{"TRTYPE", Value(type)}, {"TAXTYPE", Value(code)}, {"POSTAMT", Value(post)}, {"MONTH", Value(month)},
                {"YEAR", Value(2023)},   {"TAXRATE", Value(rate)}, {"TAXAMT", Value(t)}};
    }
    const std::vector<dbf::FieldDef> account_layout{
        N("SCISNO", 3), C("SCNAME", 40), C("ACISNO", 7),    C("ACNAME", 30),   N("AMTCR", 15, 2),  N("AMTDR", 15, 2),
        N("MONTH", 2),  N("YEAR", 4),    C("NEWACISNO", 7), N("NEWSCISNO", 3), C("OLDSCNAME", 40), C("OLDACNAME", 30)};
    const std::vector<dbf::FieldDef> tax_layout{C("TRTYPE", 2),     C("TAXTYPE", 7),   N("POSTAMT", 15, 2),
                                                N("MONTH", 2),      N("YEAR", 4),      N("TAXRATE", 15, 2),
                                                N("TAXAMT", 15, 2), C("NEWTAXTYPE", 7)};
    static Rows listed(const Value& list) {
        Rows out;
        for (const Value& v : list.array_value()) {
            std::string line;
            for (const Value& e : v.array_value()) line += (line.empty() ? "" : "|") + shown(e);
            out.push_back(line);
        }
        return out;
    }
};

TEST_F(HeadOfficeSummaries, TheTickedBranchesAccountsAreGatheredAndCheckedAgainstTheMap) {
    summary("BR1", "ACSUM_01.dbf", account_layout,
            {account("S000001", "Rao Traders", 7, 100, 0, 0), account("S000009", "New Party", 7, 0, 5, 0),
             account("S000009", "New Party", 7, 0, 6, 4), account("MRWLSD", "Sundry Debitors", 30, 0, 2, 4)});
    summary("BR2", "ACSUM_02.dbf", account_layout,
            {account("D000004", "Mehta & Co.'s", 8, 40, 0, 5), account("D000004", "Mehta & Co.'s", 8, 1, 0, 6),
             account("MRWLSD", "Sundry Debitors", 30, 0, 3, 5)});
    summary("BR3", "ACSUM_03.dbf", account_layout, {account("Z000001", "Not Ticked", 7, 1, 0, 0)});
    auto map = open("ACCMAST", Value(2));
    // Mapped by number; by name (another number at that branch); by number
    // with the head office's number still empty.
    add(*map, {{"ACISNO", Value("S000001")},
               {"BRCODE", Value("01")},
               {"ACNAME", Value("Rao Traders")},
               {"ACNEWISNO", Value("H000001")},
               {"ACNEWNAME", Value("Rao Traders (Head Office Ledger Name)")},
               {"SCNEWISNO", Value(17)}});
    add(*map, {{"ACISNO", Value("D000001")},
               {"BRCODE", Value("02")},
               {"ACNAME", Value("MEHTA & CO.'S")},
               {"ACNEWISNO", Value("H000002")},
               {"ACNEWNAME", Value("Mehta and Company")},
               {"SCNEWISNO", Value(18)}});
    add(*map, {{"ACISNO", Value("MRWLSD")}, {"BRCODE", Value("02")}, {"ACNAME", Value("Sundry Debitors")}});
    map->CLOSE();
    auto schedules = open("SCHMAST", Value(2));
    add(*schedules, {{"SCNAME", Value("HO Creditors")}, {"SCNEWISNO", Value(17)}});
    add(*schedules, {{"SCNAME", Value("HO Debtors")}, {"SCNEWISNO", Value(18)}});
    schedules->CLOSE();
    // An earlier run's rows are gone.
    auto old = open("ACSUM", Value(2));
    add(*old, {{"BRCODE", Value("09")}, {"ACISNO", Value("OLD")}});
    old->CLOSE();

    auto w = window();
    ASSERT_TRUE(w->EXPORTHOACCOUNT()) << w->problem();
    const char* fields = "BRCODE,SCISNO,SCNAME,ACISNO,ACNAME,AMTCR,AMTDR,MONTH,YEAR,OLDACISNO,OLDSCISNO,OLDACNAME";
    EXPECT_EQ(read("ACSUM.DBF", fields),
              (Rows{"01|7|Schedule 7|S000001|Rao Traders|100.0|0.0|0|2023|S000001|7|Rao Traders",
                    "01|7|Schedule 7|S000009|New Party|0.0|5.0|0|2023|S000009|7|New Party",
                    "01|7|Schedule 7|S000009|New Party|0.0|6.0|4|2023|S000009|7|New Party",
                    "01|30|Schedule 30|MRWLSD|Sundry Debitors|0.0|2.0|4|2023|MRWLSD|30|Sundry Debitors",
                    "02|8|Schedule 8|D000004|Mehta & Co.'s|40.0|0.0|5|2023|D000004|8|Mehta & Co.'s",
                    "02|8|Schedule 8|D000004|Mehta & Co.'s|1.0|0.0|6|2023|D000004|8|Mehta & Co.'s",
                    "02|30|Schedule 30|MRWLSD|Sundry Debitors|0.0|3.0|5|2023|MRWLSD|30|Sundry Debitors"}));
    // Listed once per branch; the sundry row is a branch account like any other.
    EXPECT_EQ(listed(w->ACARRAY), (Rows{"S000009|New Party|01|7||0", "MRWLSD|Sundry Debitors|01|30||0"}));
    EXPECT_EQ(read("ACCMAST.DBF", "ACISNO,BRCODE,ACSCISNO,ACNEWISNO,ACNEWNAME,SCNEWISNO"),
              (Rows{"S000001|01|None|H000001|Rao Traders (Head Office Ledger Name)|17",
                    "D000001|02|None|H000002|Mehta and Company|18", "MRWLSD|02|None|||None", "S000009|01|7|||None",
                    "MRWLSD|01|30|||None", "D000004|02|8|H000002|Mehta and Company|18"}));

    EXPECT_EQ(consolidation::UPDATEACSUM(), "");
    const char* rewritten = "BRCODE,SCISNO,SCNAME,ACISNO,ACNAME,OLDACISNO";
    const Rows once = read("ACSUM.DBF", rewritten);
    EXPECT_EQ(once, (Rows{"01|17|HO Creditors|H000001|Rao Traders (Head Office Ledge|S000001",
                          "01|7|Schedule 7|S000009|New Party|S000009", "01|7|Schedule 7|S000009|New Party|S000009",
                          "01|30|Schedule 30|MRWLSD|Sundry Debitors|MRWLSD",
                          "02|18|HO Debtors|H000002|Mehta and Company|D000004",
                          "02|18|HO Debtors|H000002|Mehta and Company|D000004",
                          "02|30|Schedule 30|MRWLSD|Sundry Debitors|MRWLSD"}));
    EXPECT_EQ(consolidation::UPDATEACSUM(), "");
    EXPECT_EQ(read("ACSUM.DBF", rewritten), once);
}

TEST_F(HeadOfficeSummaries, TheTickedBranchesTaxesAreGatheredAndMappedByTheBranchsOwnCode) {
    summary("BR1", "TXSUM_01.dbf", tax_layout,
            {tax("SI", "SV1", 100, 4, 4, 4), tax("SR", "SV1", 10, 4, 0.4, 4), tax("PI", "PV1", 80, 5, 4, 5)});
    summary("BR2", "TXSUM_02.dbf", tax_layout, {tax("SI", "SV1", 50, 4, 2, 4), tax("SI", "VAT4", 7, 4, 0.28, 4)});
    auto map = open("TAXMAST", Value(2));
    add(*map, {{"TXCD", Value("SV1")}, {"BRCODE", Value("01")}, {"NEWTXCD", Value("VAT4")}});
    add(*map, {{"TXCD", Value("VAT4")}, {"BRCODE", Value("01")}, {"NEWTXCD", Value("VAT12")}});
    add(*map, {{"TXCD", Value("SV1")}, {"BRCODE", Value("02")}});  // left unfinished
    map->CLOSE();

    auto w = window();
    ASSERT_TRUE(w->EXPORTHOVATDTL()) << w->problem();
    EXPECT_EQ(read("TXSUM.DBF", "BRCODE,TRTYPE,TAXTYPE,POSTAMT,MONTH,YEAR,TAXRATE,TAXAMT,OLDTAXTYPE"),
              (Rows{"01|SI|SV1|100.0|4|2023|4.0|4.0|SV1", "01|SR|SV1|10.0|4|2023|4.0|0.4|SV1",
                    "01|PI|PV1|80.0|5|2023|5.0|4.0|PV1", "02|SI|SV1|50.0|4|2023|4.0|2.0|SV1",
                    "02|SI|VAT4|7.0|4|2023|4.0|0.28|VAT4"}));
    const std::string br1 = drive_form("BR1"), br2 = drive_form("BR2");
    EXPECT_EQ(listed(w->TXARRAY), (Rows{"PV1|01||" + br1, "SV1|02||" + br2, "VAT4|02||" + br2}));
    EXPECT_EQ(read("TAXMAST.DBF", "TXCD,BRCODE,NEWTXCD"),
              (Rows{"SV1|01|VAT4", "VAT4|01|VAT12", "SV1|02|", "PV1|01|", "VAT4|02|"}));

    // Branch 01's SV1 becomes VAT4, and stays VAT4 on a second pass (not
    // VAT12, which is what the branch's own VAT4 maps to); codes without a
    // head-office code keep the branch's.
    EXPECT_EQ(consolidation::UPDATETXSUM(), "");
    const Rows once = read("TXSUM.DBF", "BRCODE,TAXTYPE,OLDTAXTYPE");
    EXPECT_EQ(once, (Rows{"01|VAT4|SV1", "01|VAT4|SV1", "01|PV1|PV1", "02|SV1|SV1", "02|VAT4|VAT4"}));
    EXPECT_EQ(consolidation::UPDATETXSUM(), "");
    EXPECT_EQ(read("TXSUM.DBF", "BRCODE,TAXTYPE,OLDTAXTYPE"), once);
}

TEST_F(HeadOfficeSummaries, AMissingBranchFileIsNamedAndAHeldTableGathersNothing) {
    summary("BR1", "ACSUM_01.dbf", account_layout, {account("S000001", "Rao Traders", 7, 100, 0, 0)});
    auto w = window();
    EXPECT_FALSE(w->EXPORTHOACCOUNT());
    EXPECT_NE(w->problem().find("Branch 02: the file " + drive_form("BR2\\ACSUM_02.dbf") + " is not there"),
              std::string::npos)
        << w->problem();
    EXPECT_EQ(read("ACSUM.DBF", "BRCODE,ACISNO"), (Rows{"01|S000001"}));  // the other branch is still gathered
    {
        auto held = tables::open_table("ACSUM"_sym, {Value(), Value(false)});
        ASSERT_TRUE(held && held->used());
        EXPECT_FALSE(w->EXPORTHOACCOUNT());
        EXPECT_NE(w->problem().find("ACSUM is in use elsewhere"), std::string::npos) << w->problem();
        held->CLOSE();
    }
    EXPECT_EQ(read("ACSUM.DBF", "BRCODE,ACISNO"), (Rows{"01|S000001"}));
    // Nothing ticked: both tables end empty, nothing listed.
    auto none = window({});
    EXPECT_TRUE(none->EXPORTHOACCOUNT()) << none->problem();
    EXPECT_TRUE(none->EXPORTHOVATDTL()) << none->problem();
    EXPECT_EQ(read("ACSUM.DBF", "BRCODE"), Rows{});
    EXPECT_EQ(read("TXSUM.DBF", "BRCODE"), Rows{});
    EXPECT_TRUE(none->ACARRAY.array_value().empty() && none->TXARRAY.array_value().empty());
    // A location without a folder of its own is read from the company's.
    summary("", "ACSUM_04.dbf", account_layout, {account("W000001", "Wardha Stores", 7, 9, 0, 0)});
    auto wardha = window({"04"});
    EXPECT_TRUE(wardha->EXPORTHOACCOUNT()) << wardha->problem();
    EXPECT_EQ(read("ACSUM.DBF", "BRCODE,ACISNO"), (Rows{"04|W000001"}));
    EXPECT_EQ(listed(wardha->ACARRAY), (Rows{"W000001|Wardha Stores|04|7||0"}));
}

// A branch's file received with a field named by code (its accounts or its
// taxes): the branch adds nothing, the run says which file and which field,
// and no name of the file runs; the other branch is gathered.
TEST_F(HeadOfficeSummaries, ABranchFileWithAFieldNamedByCodeAddsNothingAndIsNamed) {
    const std::string marker = dir.file("MARKER.TXT");
    const std::string code = "IIF(MEMOWRIT('" + marker + "','x'),0,0)+";
    struct Case {
        const char* stem;
        const std::vector<dbf::FieldDef>* layout;
        Row good, hostile;
        int field;  // the field renamed, from 0
        const char* name;
        bool (APPCONSOLE::*run)();
        const char* sums;
        const char* read_back;
        const char* gathered;
    };
    const Case cases[] = {
        {"ACSUM_", &account_layout, account("S000001", "Rao Traders", 7, 100, 0, 0),
         account("S000002", code.c_str(), 7, 5, 0, 0), 3, "&(ACNAME)", &APPCONSOLE::EXPORTHOACCOUNT, "ACSUM.DBF",
         "BRCODE,ACISNO", "01|S000001"},
        {"TXSUM_", &tax_layout, tax("SI", "SV1", 100, 4, 4, 4), tax("SI", "VAT4", 7, 4, 0.28, 4), 1, "TAXTYPE+A",
         &APPCONSOLE::EXPORTHOVATDTL, "TXSUM.DBF", "BRCODE,TAXTYPE", "01|SV1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stem);
        const std::string stem = c.stem;
        summary("BR1", stem + "01.dbf", *c.layout, {c.good});
        summary("BR2", stem + "02.dbf", *c.layout, {c.hostile});
        const std::string received_file = dir.file("BR2/" + stem + "02.dbf");
        {
            // The field's name as another program could write it.
            std::fstream f(received_file, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(32 + 32 * c.field);
            std::string name(c.name);
            name.resize(11, '\0');
            f.write(name.data(), 11);
        }
        const std::string received = testkit::read_file(received_file);
        errors.clear();
        auto w = window();
        EXPECT_FALSE(((*w).*c.run)());
        std::string said = w->problem() + "\n";
        for (const rt::Error& e : errors) said += e.text() + "\n";
        errors.clear();
        EXPECT_NE(said.find(stem + "02.dbf"), std::string::npos) << said;
        EXPECT_NE(said.find("is named \"" + std::string(c.name) + "\""), std::string::npos) << said;
        EXPECT_EQ(read(c.sums, c.read_back), (Rows{c.gathered}));
        EXPECT_EQ(testkit::read_file(received_file), received);
        EXPECT_FALSE(std::filesystem::exists(marker));
    }
}

// The window as a clerk drives it: the options, the branches' list, and OK
// at a branch (each ticked branch's files in its own folder, the log, the
// company folder the default again) and at the head office.
class ConsolidationRun : public BranchSummaries {
protected:
    void SetUp() override {
        BranchSummaries::SetUp();
        robot = std::make_unique<gui::test::Robot>();
        auto schedules = open("SCHEDULE", Value(2));
        add(*schedules, {{"SCISNO", Value(7)}, {"SCNAME", Value("Sundry Creditors")}});
        schedules->CLOSE();
        auto accounts = open("ACCOUNT", Value(2));
        add(*accounts, {{"ACISNO", Value("S000001")},
                        {"ACNAME", Value("Rao Traders")},
                        {"ACSCISNO", Value(7)},
                        {"ACOPBAL", Value(-250.0)}});
        accounts->CLOSE();
        // Branch 01 is this company's own folder, named from the root of the
        // default folder (its drive and first folder); branch 02's folder is
        // not there. The default folder is in drive form, K: the folder above
        // the temporary one, so that the branch's folder below the root fits
        // its field under any temporary folder.
        const std::filesystem::path company(dir.str());
        drive_k.emplace('K', company.parent_path().parent_path().string());
        home = drive_k->win(company.parent_path().filename().string() + "/" + company.filename().string() + "/");
        rt::settings().default_dir = home;
        const std::string root = home.substr(0, home.find('\\', 3) + 1);
        auto locations = open("LOCDIR", Value(2));
        add(*locations,
            {{"PREFIX", Value("00101")}, {"DATADIR", Value(home.substr(root.size()))}, {"BRANCH", Value("Pune")}});
        add(*locations, {{"PREFIX", Value("00202")}, {"DATADIR", Value("missing\\")}, {"BRANCH", Value("Nashik")}});
        locations->CLOSE();
        missing_folder = root + "missing\\";
    }
    void TearDown() override {
        if (w && w->alive()) rt::send(*w, "DESTROY"_sym);
        w = {};
        robot.reset();
        BranchSummaries::TearDown();
    }
    gui::test::Dialog open_window(bool head_office) {
        w = rt::ref_cast<APPCONSOLE>(rt::create("APPCONSOLE"_sym, {GOMAINWINDOW}));
        rt::send(*w, "SHOW"_sym, {Value(), Value(head_office)});
        return robot->driver(*w);
    }
    std::vector<std::string> boxes() {
        std::vector<std::string> b;
        for (const auto& s : ui.shown) b.push_back(s.caption + ": " + s.text);
        ui.shown.clear();
        return b;
    }
    rt::Ref<APPCONSOLE> w;
    std::unique_ptr<gui::test::Robot> robot;
    std::string missing_folder;
    std::optional<testkit::DriveLetter> drive_k;
    std::string home;
};

TEST_F(ConsolidationRun, ABranchRunWritesEachTickedBranchAndNamesTheOneItCouldNot) {
    gui::test::Dialog d = open_window(false);
    EXPECT_EQ(w->caption(), "Create Files ");
    EXPECT_TRUE(rt::is_true(d.peek("GENACCOUNT")));
    EXPECT_TRUE(rt::is_true(d.peek("GENTAX")));
    ui.on_select = [](const rt::Array&, const rt::Array&) { return true; };  // every branch stays ticked
    d.click("PBLOCATIONLIST");
    ASSERT_EQ(w->LOCARRAY.array_value().size(), 2u);
    EXPECT_EQ(rt::rtrim(shown(w->LOCARRAY.array_value().get(1).array_value().get(1))), "01 Pune");
    d.click("GENTAX");
    ui.yes_no_answers.push_back(true);
    d.click("PUSHOKBUTTON");
    EXPECT_EQ(boxes(), (std::vector<std::string>{
                           " Location : ",
                           "Information: Please Run Balance Validation in All Companies,Before Use This "
                           "Option\r\nDo You Want To Continue ",
                           "Error: Not every branch's summary files were written:\r\nBranch 02: its data folder " +
                               missing_folder + " is not there"}));
    EXPECT_EQ(read("ACSUM_01.dbf", "ACISNO"), (Rows{"S000001"}));
    EXPECT_FALSE(dir.exists("TXSUM_01.dbf"));
    EXPECT_TRUE(w->destroyed());
    EXPECT_EQ(rt::settings().default_dir, home);
    // The log kept the branch's step with its times.
    const Value log = w->OCONSARRSERVER;
    rt::send(log, "GOTOP"_sym);
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::send(log, "FIELDGET"_sym, {Value("DESCRIPTION")}))),
              "Account Consolidation of Branch: 01");
    EXPECT_NE(rt::alltrim(rt::string_or_empty(rt::send(log, "FIELDGET"_sym, {Value("ENDTIME")}))), "");
    // The options come back as the run left them.
    gui::test::Dialog again = open_window(false);
    EXPECT_TRUE(rt::is_true(again.peek("GENACCOUNT")));
    EXPECT_FALSE(rt::is_true(again.peek("GENTAX")));
}

TEST_F(ConsolidationRun, NothingTickedWritesNothingAndSaysSo) {
    {
        gui::test::Dialog d = open_window(false);  // the list never opened
        ui.yes_no_answers.push_back(true);
        d.click("PUSHOKBUTTON");
        const auto b = boxes();
        ASSERT_EQ(b.size(), 2u);
        EXPECT_EQ(b[1], "Information: No branch is ticked in the Location List: nothing was written.");
        EXPECT_FALSE(dir.exists("ACSUM_01.dbf"));
    }
    {
        gui::test::Dialog d = open_window(false);
        d.click("PUSHOKBUTTON");  // No to the question: nothing at all
        EXPECT_EQ(boxes().size(), 1u);
        EXPECT_TRUE(w->destroyed());
    }
    gui::test::Dialog d = open_window(true);
    d.click("GENACCOUNT");
    d.click("GENTAX");
    d.click("PUSHOKBUTTON");
    EXPECT_EQ(boxes(),
              (std::vector<std::string>{
                  "Information: Neither the account nor the tax details were ticked: nothing was consolidated."}));
    EXPECT_TRUE(w->destroyed());
}

}  // namespace

namespace {

// The head office's run as a clerk starts it from the window, every code
// of both branches mapped, so that the run gathers and rewrites in one
// unit; an earlier consolidation stands in the tables. Killed at each of
// its steps and at each of its writes, given a full disk at each write,
// or run by two stations at once, then the company opened (the changes of
// a run cut short given back) and the run done again: the tables, read by
// dbfread, are the earlier consolidation or the new one whole, never a
// mixture, and the run done again ends in the tables of one uninterrupted
// run.
class HeadOfficeRunCutShort : public HeadOfficeSummaries {
protected:
    void SetUp() override {
        HeadOfficeSummaries::SetUp();
        summary("BR1", "ACSUM_01.dbf", account_layout,
                {account("S000001", "Rao Traders", 7, 100, 0, 0), account("S000001", "Rao Traders", 7, 0, 8, 4),
                 account("MRWLSD", "Sundry Debitors", 30, 0, 2, 4)});
        summary("BR2", "ACSUM_02.dbf", account_layout,
                {account("D000004", "Mehta & Co.'s", 8, 40, 0, 5), account("MRWLSD", "Sundry Debitors", 30, 3, 0, 5)});
        summary("BR1", "TXSUM_01.dbf", tax_layout, {tax("SI", "SV1", 100, 4, 4, 4), tax("PI", "PV1", 80, 5, 4, 5)});
        summary("BR2", "TXSUM_02.dbf", tax_layout, {tax("SI", "SV1", 50, 4, 2, 4)});
        auto map = open("ACCMAST", Value(2));
        for (auto [no, br, name, to, sc] : {std::tuple{"S000001", "01", "Rao Traders", "H000001", 17},
                                            {"MRWLSD", "01", "Sundry Debitors", "H000009", 18},
                                            {"D000004", "02", "Mehta & Co.'s", "H000002", 18},
                                            {"MRWLSD", "02", "Sundry Debitors", "H000009", 18}})
            add(*map, {{"ACISNO", Value(no)},
                       {"BRCODE", Value(br)},
                       {"ACNAME", Value(name)},
                       {"ACNEWISNO", Value(to)},
                       {"ACNEWNAME", Value(std::string(name) + " HO")},
                       {"SCNEWISNO", Value(sc)}});
        map->CLOSE();
        auto taxes = open("TAXMAST", Value(2));
        for (auto [code, br, to] : {std::tuple{"SV1", "01", "VAT4"}, {"PV1", "01", "VAT5"}, {"SV1", "02", "VAT4"}})
            add(*taxes, {{"TXCD", Value(code)}, {"BRCODE", Value(br)}, {"NEWTXCD", Value(to)}});
        taxes->CLOSE();
        auto schedules = open("SCHMAST", Value(2));
        add(*schedules, {{"SCNAME", Value("HO Creditors")}, {"SCNEWISNO", Value(17)}});
        add(*schedules, {{"SCNAME", Value("HO Debtors")}, {"SCNEWISNO", Value(18)}});
        schedules->CLOSE();
        // The earlier consolidation, of a branch since gone.
        auto sums = open("ACSUM", Value(2));
        for (int i = 0; i < 3; ++i) add(*sums, {{"BRCODE", Value("09")}, {"ACISNO", Value("OLD" + std::to_string(i))}});
        sums->CLOSE();
        auto txsums = open("TXSUM", Value(2));
        add(*txsums, {{"BRCODE", Value("09")}, {"TAXTYPE", Value("OLD")}});
        txsums->CLOSE();
        // The user's saved options have their table already.
        ASSERT_TRUE(SAVEPARAMSUSER(Value("WCONS.REP"), {Value(true), Value(true)}));
        GLOBALCLOSE();
        std::filesystem::copy(dir.str(), kept.str(), std::filesystem::copy_options::recursive);
    }
    void put_back() {
        for (const auto& e : std::filesystem::directory_iterator(dir.str())) std::filesystem::remove_all(e.path());
        std::filesystem::copy(kept.str(), dir.str(), std::filesystem::copy_options::recursive);
    }
    // The head office's run from its window; what it said last.
    std::string run() {
        ui.shown.clear();
        errors.clear();
        gui::test::Robot robot;
        auto w = window();
        rt::send(*w, "SHOW"_sym, {Value(), Value(true)});
        robot.driver(*w).click("PUSHOKBUTTON");
        if (!ui.shown.empty()) return ui.shown.back().text;
        // An error that ended the run at the event loop, shown there by the
        // program's handler.
        return errors.empty() ? std::string() : errors.back().text();
    }
    // The consolidation's four tables as dbfread reads them.
    std::string books() {
        std::string out;
        for (auto [file, fields] :
             {std::pair{"ACSUM.DBF", "BRCODE,SCISNO,SCNAME,ACISNO,ACNAME,AMTCR,AMTDR,MONTH,YEAR,OLDACISNO"},
              {"TXSUM.DBF", "BRCODE,TRTYPE,TAXTYPE,POSTAMT,MONTH,TAXAMT,OLDTAXTYPE"},
              {"ACCMAST.DBF", "ACISNO,BRCODE,ACNEWISNO,ACNEWNAME,SCNEWISNO"},
              {"TAXMAST.DBF", "TXCD,BRCODE,NEWTXCD"}}) {
            out += std::string("[") + file + "]\n";
            for (const std::string& r : read(file, fields)) out += r + "\n";
        }
        return out;
    }
    // The company opened after a stop: a run cut short is given back.
    void open_company() {
        GLOBALCLOSE();
        core::UndoLog::recover_cut_short();
    }
    // After a cut: the tables are the earlier consolidation or the new one,
    // and the run done again ends in the new one. The faults, "" when none.
    std::string after_cut(const std::string& before, const std::string& whole, bool said_complete = false) {
        std::string out;
        open_company();
        const std::string now = books();
        if (now != before && now != whole) out += "half-written:\n" + now;
        if (said_complete && now != whole) out += "said it was complete, and it is not\n";
        if (const std::string said = run(); said != "Consolidation Completed")
            out += "the run done again did not complete: " + said + "\n";
        if (books() != whole) out += "the run done again left:\n" + books();
        ui.shown.clear();
        errors.clear();
        return out;
    }
    testkit::TempDir kept;
};

}  // namespace

TEST_F(HeadOfficeRunCutShort, OneRunGathersAndRewritesAndTheLockKeepsASecondStationOut) {
    const std::string before = books();
    EXPECT_EQ(run(), "Consolidation Completed");
    const std::string whole = books();
    EXPECT_NE(whole, before);
    EXPECT_EQ(read("ACSUM.DBF", "BRCODE,ACISNO,ACNAME,OLDACISNO"),
              (Rows{"01|H000001|Rao Traders HO|S000001", "01|H000001|Rao Traders HO|S000001",
                    "01|H000009|Sundry Debitors HO|MRWLSD", "02|H000002|Mehta & Co.'s HO|D000004",
                    "02|H000009|Sundry Debitors HO|MRWLSD"}));
    EXPECT_EQ(read("TXSUM.DBF", "BRCODE,TAXTYPE,OLDTAXTYPE"), (Rows{"01|VAT4|SV1", "01|VAT5|PV1", "02|VAT4|SV1"}));
    // The earlier run's rows are packed away.
    EXPECT_EQ(testkit::columns_of(dir.file("ACSUM.DBF")).size(), 13u);
    {
        auto t = dbf::Table::open(dir.file("ACSUM.DBF"), true, true);
        EXPECT_EQ(t->count(), 5u);
    }
    // Run again it is the same.
    EXPECT_EQ(run(), "Consolidation Completed");
    EXPECT_EQ(books(), whole);
    // Another station holding the maintenance lock (a tool running there)
    // refuses the run with its name, and nothing changes.
    put_back();
    {
        testkit::StationHolding tool([] {
            auto* lock = new core::MaintenanceLock("Indexing");
            return lock->held();
        });
        ASSERT_TRUE(tool.took());
        EXPECT_NE(run().find("Data maintenance (Indexing) is already running"), std::string::npos);
        EXPECT_EQ(books(), before);
    }
    ui.shown.clear();
}

TEST_F(HeadOfficeRunCutShort, KilledAtEachStepTheTablesAreTheEarlierOrTheNewConsolidation) {
    const std::string before = books();
    ASSERT_EQ(run(), "Consolidation Completed");
    const std::string whole = books();
    put_back();
    const testkit::WriterCuts cuts = testkit::cuts_at_each_step(dir.str(), [&] {
        return run() == "Consolidation Completed" ? 0 : 1;
    });
    ASSERT_EQ(cuts.result, 0);
    EXPECT_GE(cuts.folders.size(), 8u);
    int faulty = 0;
    for (size_t i = 0; i < cuts.folders.size(); ++i) {
        testkit::put_back(*cuts.folders[i], dir.str());
        if (const std::string f = after_cut(before, whole); !f.empty() && ++faulty <= 3)
            ADD_FAILURE() << "killed at step " << i + 1 << ":\n" << f;
    }
    testkit::report_random_trials(static_cast<int>(cuts.folders.size()), faulty);
}

TEST_F(HeadOfficeRunCutShort, KilledOrTheDiskFullAtEachWriteTheTablesAreTheEarlierOrTheNewConsolidation) {
    const std::string before = books();
    writefault::arm(dir.str(), 0, writefault::Mode::Count);
    ASSERT_EQ(run(), "Consolidation Completed");
    const long writes = writefault::writes();
    writefault::disarm();
    const std::string whole = books();
    ASSERT_GT(writes, 10);
    std::vector<long> at;
    if (const int n = testkit::random_trials(); n > 0)
        for (int i = 0; i < n; ++i) at.push_back(1 + testkit::draw(writes - 1));
    else
        for (long w = 1; w <= writes; ++w) at.push_back(w);
    int trials = 0, faulty = 0;
    for (bool kill : {true, false}) {
        for (long n : at) {
            put_back();
            const pid_t pid = testkit::spawn([&] {
                writefault::arm(dir.str(), n, kill ? writefault::Mode::Kill : writefault::Mode::Full);
                const std::string said = run();
                const bool refused = writefault::refused();
                writefault::disarm();
                if (!refused) return 10;
                // A run that met the full disk says complete only when it is.
                return said == "Consolidation Completed" ? 20 : said.empty() ? 21 : 0;
            });
            const int end = testkit::wait_for(pid);
            if (end == 10) continue;
            ++trials;
            std::string f = end == 21 ? "said nothing\n" : "";
            if (end != 0 && end != 20 && end != 21 && end != 128 + SIGKILL) f += "ended " + std::to_string(end) + "\n";
            f += after_cut(before, whole, end == 20);
            if (!f.empty() && ++faulty <= 3)
                ADD_FAILURE() << (kill ? "killed at write " : "disk full from write ") << n << " of " << writes
                              << ":\n" << f;
        }
    }
    EXPECT_GT(trials, 10);
    testkit::report_random_trials(trials, faulty);
}

// A station opening the company at each step of the run (which holds the
// maintenance lock and lets the company be opened and read) is kept out
// of every entry in words: its document hold is refused with the run's
// name; the run goes on to the tables of a run with no station beside it.
TEST_F(HeadOfficeRunCutShort, AStationOpeningTheCompanyAtEachStepIsKeptOutOfEveryEntry) {
    ASSERT_EQ(run(), "Consolidation Completed");
    const std::string whole = books();
    put_back();
    GLOBALCLOSE();
    int stops = 0;
    EXPECT_EQ(testkit::late_stations_at_each_step([&] { return run() == "Consolidation Completed" ? 0 : 1; }, false,
                                                  dir.win(), "Data maintenance (Consolidation) is running", stops),
              "");
    EXPECT_GE(stops, 8);
    EXPECT_EQ(books(), whole);
    ui.shown.clear();
}

TEST_F(HeadOfficeRunCutShort, TwoStationsStartedTogetherConsolidateOnce) {
    ASSERT_EQ(run(), "Consolidation Completed");
    const std::string whole = books();
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        put_back();
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        pid_t pids[2];
        for (pid_t& p : pids)
            p = testkit::spawn([&] {
                ::close(go[1]);
                char g;
                if (::read(go[0], &g, 1) != 0) return 3;
                const std::string said = run();
                if (said == "Consolidation Completed") return 0;
                // Refused by the other's lock (its name there once it has
                // written it).
                if (said.rfind("Data maintenance", 0) == 0 && said.find("is already running") != std::string::npos)
                    return 1;
                std::fprintf(stderr, "the station said: %s\n", said.c_str());
                return 2;
            });
        ::close(go[0]);
        ::close(go[1]);
        const int a = testkit::wait_for(pids[0]), b = testkit::wait_for(pids[1]);
        EXPECT_TRUE((a == 0 || a == 1) && (b == 0 || b == 1) && (a == 0 || b == 0)) << a << "/" << b;
        open_company();
        EXPECT_EQ(books(), whole);
    }
}

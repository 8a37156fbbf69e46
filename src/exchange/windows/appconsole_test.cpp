// The account and tax consolidation's branch side: the month table of the
// financial year, and the account and tax summary files a branch writes
// into its folder, read back by dbfread.
#include "exchange/windows/appconsole.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "exchange/windows/register.h"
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
    Rows read(const char* file, const char* fields) {
        auto rows = testkit::rows_by_dbfread(dir.file(file), fields);
        if (!rows) ADD_FAILURE() << "python3-dbfread is not installed";
        return rows.value_or(Rows{});
    }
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
            if (previous_last) EXPECT_EQ(r.get(3).date_value(), previous_last + 1);  // no gap, no overlap
            previous_last = r.get(4).date_value();
            if (d.month == 2) EXPECT_EQ(shown(r.get(4)), c.feb_last);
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

}  // namespace

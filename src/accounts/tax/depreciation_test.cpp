// The depreciation chart's reckoning over a company's ledger: entry numbers
// by series, the year's additions and deductions of an asset with the
// depreciation they carry (full or half by date), the closing values of a
// line, and the chart printed to DOS text and PDF against figures worked
// out by hand.
#include "accounts/tax/depreciation.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "accounts/tax/depprint.h"
#include "accounts/testkit.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "reports/kit.h"
#include "tables/tablekit.h"

namespace depreciationtest {

using namespace accountstest;
namespace dep = accounts::depreciation;

int32_t depday(int y, int m, int d) { return rt::ymd_to_day(y, m, d); }

class Depreciation : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* t : {"DEPHDR", "DEPDTL"}) check(t);
        rt::settings().date_format = "DD/MM/YYYY";
        set_global("STARTFY"_sym, Value::date(depday(2015, 4, 1)));
        set_global("ENDFY"_sym, Value::date(depday(2016, 3, 31)));
        // Codes shorter than their field, one with an inner blank.
        account("FURN", -100000);
        account("DEP FUR", 40000);
        account("BANK");
        account("SUNDRY");
    }
    void voucher(const std::string& series, const std::string& no, int32_t date,
                 std::vector<std::pair<const char*, double>> lines) {
        accounts::PostVoucher v;
        v.series = series;
        v.number = no;
        v.date = Value::date(date);
        v.serials_given = true;
        int k = 0;
        for (const auto& [account, amount] : lines) v.lines.push_back({serial(128, 128 + k++), account, amount});
        accounts::LedgerSession s;
        ASSERT_TRUE(s.post(v)) << series << no;
    }
    // The worked year: one sale of 10,000, purchases of 20,000 in June,
    // 5,000 in November and 8,000 in January, and the year's depreciation
    // voucher, which the walk leaves out.
    void worked_year() {
        voucher("JV ", "000001", depday(2015, 5, 2), {{"BANK", -10000}, {"FURN", 10000}});
        voucher("PV ", "000001", depday(2015, 6, 15), {{"FURN", -20000}, {"BANK", 20000}});
        voucher("PV ", "000002", depday(2015, 11, 5), {{"FURN", -5000}, {"BANK", 5000}});
        voucher("PV ", "000003", depday(2016, 1, 10), {{"FURN", -8000}, {"SUNDRY", 8000}});
        voucher("JV ", "000002", depday(2016, 3, 31), {{"DEP FUR", -11475}, {"FURN", 11475}});
    }
    double walk(const char* asset, const char* contra, dep::Movements& m, double rate) {
        auto l = open("GRLEDGER");
        const double d = dep::ledger_movements(*l, asset, contra, m, rate);
        l->CLOSE();
        return d;
    }
    void chart(const char* series, int no) {
        auto h = open("DEPHDR");
        add(*h, {{"DPHSR", Value(series)},
                 {"DPHNO", Value(no)},
                 {"DPHDATE", Value::date(depday(2016, 3, 31))},
                 {"DPHFRDATE", Value::date(depday(2015, 4, 1))},
                 {"DPHTODATE", Value::date(depday(2016, 3, 31))}});
        h->CLOSE();
    }
    void line(const char* series, int no, const char* asset, const dep::Line& l) {
        auto d = open("DEPDTL");
        add(*d, {{"DPDSR", Value(series)},
                 {"DPDNO", Value(no)},
                 {"DPDACISNO", Value(asset)},
                 {"DEPACISNO", Value("DEP FUR")},
                 {"DPDOPBAL", Value(l.opening)},
                 {"DPDDR", Value(l.additions)},
                 {"DPDCR", Value(l.deductions)},
                 {"DPDBALAMT", Value(l.balance)},
                 {"DPDDPOPBAL", Value(l.upto)},
                 {"DPDDPPROV", Value(l.depreciation)},
                 {"DPDDEDADJ", Value(l.adjustment)},
                 {"DPDTDPAMT", Value(l.total)},
                 {"DPDCURBAL", Value(l.wdv)},
                 {"DPDLCURBAL", Value(l.block_wdv)},
                 {"DPDDPRATE", Value(l.rate)}});
        d->CLOSE();
    }
    std::string print(const char* series, int no, int target, const std::string& file) {
        auto r = rt::ref_cast<DEPPRINT>(rt::create("DEPPRINT"_sym, {GOMAINWINDOW, Value(false), Value(false)}));
        r->MSR = series;
        r->MDEPNO = no;
        r->PAGELENGTH = 60;
        EXPECT_TRUE(reports::run_to(*r, target, file));
        std::ostringstream s;
        s << std::ifstream(dir.file(file), std::ios::binary).rdbuf();
        return s.str();
    }
    // The printed lines that hold a figure, trailing blanks dropped.
    static std::vector<std::string> lines_of(const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);) {
            while (!l.empty() && (l.back() == '\r' || l.back() == ' ' || l.back() == '\f')) l.pop_back();
            out.push_back(l);
        }
        return out;
    }
};

}  // namespace depreciationtest

using namespace depreciationtest;

TEST_F(Depreciation, EachSeriesIsNumberedOnItsOwn) {
    EXPECT_EQ(GENDEPNO(Value("BK")), 1);
    EXPECT_EQ(GENDEPNO(Value("IT")), 1);
    chart("BK", 1);
    chart("BK", 2);
    chart("IT", 1);
    chart("BK", 9);
    EXPECT_EQ(GENDEPNO(Value("BK")), 10);
    EXPECT_EQ(GENDEPNO(Value("IT")), 2);
}

TEST_F(Depreciation, TheWorkedYearGivesItsDepreciationAndClosingValues) {
    worked_year();
    dep::Movements m;
    EXPECT_DOUBLE_EQ(walk("FURN", "DEP FUR", m, 0), 0);
    EXPECT_DOUBLE_EQ(m.additions, 33000);
    // The depreciation voucher credits the asset but counts for nothing.
    EXPECT_DOUBLE_EQ(m.deductions, 10000);
    dep::Movements at15;
    // 20,000 in June whole (3,000), 5,000 in November and 8,000 in January
    // at half (375 and 600); the May sale carries half of 1,500.
    EXPECT_DOUBLE_EQ(walk("FURN", "DEP FUR", at15, 15), 3975);
    EXPECT_DOUBLE_EQ(at15.deduction_depreciation, 1500);

    dep::Line l{.opening = 100000, .additions = 33000, .deductions = 10000, .upto = 40000, .rate = 15};
    auto ledger = open("GRLEDGER");
    dep::calculate(l, *ledger, "FURN", "DEP FUR");
    ledger->CLOSE();
    EXPECT_DOUBLE_EQ(l.depreciation, 11475);
    EXPECT_DOUBLE_EQ(l.balance, 123000);
    EXPECT_DOUBLE_EQ(l.total, 51475);
    EXPECT_DOUBLE_EQ(l.wdv, 71525);
    EXPECT_DOUBLE_EQ(l.block_wdv, 71525);
    // An adjustment lowers the total depreciation, not the block's WDV.
    l.adjustment = 1000;
    dep::calculate(l, 3975);
    EXPECT_DOUBLE_EQ(l.total, 50475);
    EXPECT_DOUBLE_EQ(l.wdv, 72525);
    EXPECT_DOUBLE_EQ(l.block_wdv, 71525);
}

TEST_F(Depreciation, AdditionsCarryTheFullRateOnlyUpToOctoberOfTheFirstCalendarYear) {
    struct Case {
        int32_t date;
        double expected;  // 1,001.00 at 15 % is 150.15, half 75.075
    } cases[] = {
        {depday(2015, 10, 31), 150.15}, {depday(2015, 11, 1), 75.08}, {depday(2016, 1, 5), 75.08},
        {depday(2016, 3, 31), 75.08},   {depday(2015, 4, 1), 150.15},
    };
    const char* assets[] = {"A1", "A2", "A3", "A4", "A 5"};
    int n = 0;
    for (const Case& c : cases) {
        const char* asset = assets[n];
        account(asset);
        char no[8];
        std::snprintf(no, sizeof no, "%06d", ++n);
        voucher("PV ", no, c.date, {{asset, -1001}, {"BANK", 1001}});
        dep::Movements m;
        EXPECT_DOUBLE_EQ(walk(asset, "DEP FUR", m, 15), c.expected) << rt::dtoc(c.date);
        EXPECT_DOUBLE_EQ(m.additions, 1001);
    }
}

TEST_F(Depreciation, AVoucherTouchingTheDepreciationAccountIsLeftOutWhole) {
    // A purchase whose other side is split between the bank and the
    // depreciation account: neither its debit nor its credit counts.
    voucher("JV ", "000003", depday(2015, 7, 1), {{"FURN", -6000}, {"BANK", 5000}, {"DEP FUR", 1000}});
    voucher("JV ", "000004", depday(2015, 7, 2), {{"FURN", 700}, {"BANK", -700}});
    EXPECT_FALSE(CHKCONTRAACEXIST(Value("JV "), Value("000003"), Value("DEP FUR")));
    EXPECT_TRUE(CHKCONTRAACEXIST(Value("JV "), Value("000004"), Value("DEP FUR")));
    dep::Movements m;
    walk("FURN", "DEP FUR", m, 0);
    EXPECT_DOUBLE_EQ(m.additions, 0);
    EXPECT_DOUBLE_EQ(m.deductions, 700);
    // An unknown or blank asset gives nothing.
    dep::Movements none;
    EXPECT_DOUBLE_EQ(walk("", "DEP FUR", none, 15), 0);
    EXPECT_DOUBLE_EQ(walk("NOSUCH", "DEP FUR", none, 15), 0);
    EXPECT_DOUBLE_EQ(none.additions + none.deductions, 0);
}

TEST_F(Depreciation, ARateBelowAPaisaKeepsTheTypedDepreciation) {
    dep::Line l{.opening = 50000, .upto = 10000, .rate = 0, .depreciation = 4321};
    dep::calculate(l, 0);
    EXPECT_DOUBLE_EQ(l.depreciation, 4321);
    EXPECT_DOUBLE_EQ(l.total, 14321);
    EXPECT_DOUBLE_EQ(l.wdv, 35679);
    l.rate = 15;
    dep::calculate(l, 0);
    EXPECT_DOUBLE_EQ(l.depreciation, 6000);
    // Rounded to rupees: 33,333 at 10 % is 3,333.30.
    dep::Line r{.opening = 33333, .rate = 10};
    dep::calculate(r, 0.25);
    EXPECT_DOUBLE_EQ(r.depreciation, 3334);
}

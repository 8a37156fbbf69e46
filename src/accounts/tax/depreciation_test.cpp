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
    // The printed lines with their runs of blanks made one, box-drawing
    // rules and empty lines left out.
    static std::vector<std::string> lines_of(const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);) {
            std::string c;
            for (char ch : l) {
                if (ch == '\r' || ch == '\f' || ch == '\xC4') continue;
                if (ch == ' ' && (c.empty() || c.back() == ' ')) continue;
                c += ch;
            }
            while (!c.empty() && c.back() == ' ') c.pop_back();
            if (!c.empty()) out.push_back(c);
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

TEST_F(Depreciation, TheChartPrintsItsOwnLinesWithTotals) {
    auto a = open("ACCOUNT");
    a->lib_setorder(Value("AC_SR"));
    ASSERT_TRUE(a->seek(Value(rt::padr("FURN", 7)), false));
    ASSERT_TRUE(a->RECLOCK(Value()));
    a->put("ACPNAME"_sym, Value("Furniture and Fixtures of the Godown"));
    a->COMMITANDUNLOCK();
    a->CLOSE();
    dep::Line furniture{.opening = 100000, .additions = 33000, .deductions = 10000, .upto = 40000, .rate = 15};
    dep::calculate(furniture, 3975);
    // A vehicle no longer in the chart of accounts, at no rate.
    dep::Line vehicle{.opening = 5000, .upto = 4000, .rate = 0, .depreciation = 1500};
    dep::calculate(vehicle, 0);
    chart("BK", 7);
    chart("IT", 7);
    line("IT", 7, "FURN", furniture);
    line("BK", 7, "FURN", dep::Line{.opening = 1, .rate = 99});
    line("IT", 7, "OLD CAR", vehicle);
    line("IT", 8, "FURN", dep::Line{.opening = 2, .rate = 98});
    const std::vector<std::string> printed = lines_of(print("IT", 7, 3, "DEP.TXT"));
    // The heading, the four caption lines with the year's dates, two rows
    // (the unknown account's particular blank, its negative WDVs as Dr and
    // its rate of zero as blanks) and the totals.
    ASSERT_EQ(printed.size(), 8u) << ::testing::PrintToString(printed);
    EXPECT_NE(printed[0].find("Depreciation Chart"), std::string::npos);
    EXPECT_EQ(printed[1], "GROSS BLOCK DEPRECIATION NET BLOCK");
    EXPECT_EQ(printed[2],
              "S.No. Particular I.T. Addition Deduction As On I.T. I.T. Deduction Total WDV As On WDV As On Rate");
    EXPECT_EQ(printed[3], "Op.Bal Dur. The Dur. The Depr. Upto Depr. Adujst. Dep.Upto 31/03/2016 31/03/2016");
    EXPECT_EQ(printed[4], "Year/Adj Year/Adj 31/03/2016 31/03/2015 Year/Adj 31/03/2016");
    EXPECT_EQ(printed[5],
              "1 Furniture and Fixtur 100000.00 Cr 33000.00 Cr 10000.00 Cr 123000.00 Cr 40000.00 Cr 11475.00 Cr "
              "0.00 Cr 51475.00 Cr 71525.00 Cr 71525.00 Cr 15.00");
    EXPECT_EQ(printed[6],
              "2 5000.00 Cr 0.00 Cr 0.00 Cr 5000.00 Cr 4000.00 Cr 1500.00 Cr 0.00 Cr 5500.00 Cr 500.00 Dr 500.00 Dr");
    EXPECT_EQ(printed[7],
              "105000.00 Cr 33000.00 Cr 10000.00 Cr 128000.00 Cr 44000.00 Cr 12975.00 Cr 0.00 Cr 56975.00 Cr "
              "71025.00 Cr 71025.00 Cr");

    // Printed again the serials start at 1; the books' chart of the same
    // number is its own.
    const std::vector<std::string> books = lines_of(print("BK", 7, 3, "DEPBK.TXT"));
    ASSERT_EQ(books.size(), 7u) << ::testing::PrintToString(books);
    EXPECT_EQ(books[5].substr(0, 23), "1 Furniture and Fixtur ");
    EXPECT_NE(books[5].find(" 1.00 Cr "), std::string::npos);
    EXPECT_NE(books[5].find(" 99.00"), std::string::npos);
}

TEST_F(Depreciation, AChartWithoutLinesPrintsZeroTotals) {
    chart("BK", 3);
    const std::vector<std::string> printed = lines_of(print("BK", 3, 3, "DEP3.TXT"));
    ASSERT_EQ(printed.size(), 6u) << ::testing::PrintToString(printed);
    EXPECT_EQ(printed[5], "0.00 Cr 0.00 Cr 0.00 Cr 0.00 Cr 0.00 Cr 0.00 Cr 0.00 Cr 0.00 Cr 0.00 Cr 0.00 Cr");
    // The captions follow the company's year as it is now.
    set_global("STARTFY"_sym, Value::date(depday(2016, 4, 1)));
    set_global("ENDFY"_sym, Value::date(depday(2017, 3, 31)));
    const std::vector<std::string> next = lines_of(print("BK", 3, 3, "DEP4.TXT"));
    ASSERT_GE(next.size(), 5u);
    EXPECT_EQ(next[4], "Year/Adj Year/Adj 31/03/2017 31/03/2016 Year/Adj 31/03/2017");
}

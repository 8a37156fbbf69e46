// The cash book print run from its request (no parameter window) and
// written to a text file: one block per date with
// entries, its two sides paired row by row, narrations and references in
// bracketed rows, balances carried from one printed date to the next.
#include "accounts/cashbook/cashbookprint.h"

#include <fstream>
#include <sstream>

#include "accounts/cashbook/cashbook.h"
#include "accounts/testkit.h"
#include "reports/kit.h"
#include "reports/register.h"

using namespace accountstest;
namespace cb = accounts::cashbook;

namespace {

class CashBookPrint : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        reports::register_classes();
        auto a = open("ACCOUNT");
        auto acc = [&](const char* code, const char* name, const char* station, double opening) {
            add(*a, {{"ACISNO", Value(code)},
                     {"ACNAME", Value(name)},
                     {"ACPNAME", Value(name)},
                     {"ACSTATION", Value(station)},
                     {"ACOPBAL", Value(opening)},
                     {"ACCURBAL", Value(opening)},
                     {"ACSCISNO", Value(1)}});
        };
        acc("CASH", "CASH IN HAND", "", -1000);
        acc("S01", "SHAH MEDICALS", "PUNE", 0);
        acc("S 2", "NEW LIFE CHEMIST", "", 0);
        acc("EXP", "OFFICE EXPENSES", "", 0);
        a->CLOSE();
        set_global("CASH"_sym, Value("CASH"));
    }
    void entry(int d, bool receipt, const char* account, double amount, const char* ref, const std::string& narr) {
        ASSERT_TRUE(cb::save_entry(date(2025, 6, d), {}, {receipt, account, amount, ref, narr}));
    }
    std::string print(int from, int upto, bool skip = false) {
        auto r =
            rt::ref_cast<CASHBOOKREPORT>(rt::create("CASHBOOKREPORT"_sym, {GOMAINWINDOW, Value(false), Value(false)}));
        r->take({.from = date(2025, 6, from), .upto = date(2025, 6, upto), .each_date_on_a_page = skip});
        r->DOSBASED = true;
        EXPECT_TRUE(reports::run_to(*r, 3, "CB.TXT"));
        rt::send(Value(r.get()), "DESTROY"_sym);
        std::ostringstream s;
        s << std::ifstream(dir.file("CB.TXT"), std::ios::binary).rdbuf();
        return s.str();
    }
};

}  // namespace

namespace {

// A printed row as worked out by hand: each side's text in 52 positions, a
// blank, its amount in 12; a vertical bar between the sides.
std::string row(const std::string& left, const char* left_amount, const std::string& right = "",
                const char* right_amount = "") {
    auto cell = [](const std::string& text, const char* amount) {
        std::string t = text.substr(0, 52);
        t.resize(52, ' ');
        std::string a = amount;
        return t + " " + std::string(12 - a.size(), ' ') + a;
    };
    return cell(left, left_amount) + "\xB3" + cell(right, right_amount) + " ";
}

// The rows of each printed date: the lines after the caption rule up to
// the closing rule, with the date's head line first.
std::vector<std::vector<std::string>> blocks(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
    }
    auto rule = [](const std::string& l) { return !l.empty() && l[0] == '\xC4'; };
    std::vector<std::vector<std::string>> out_blocks;
    for (size_t i = 0; i + 3 < lines.size(); ++i) {
        if (lines[i].find("CASH BOOK for ") == std::string::npos) continue;
        std::vector<std::string> b{rt::alltrim(lines[i])};
        size_t j = i + 4;  // rule, captions, rule
        for (; j < lines.size() && !rule(lines[j]); ++j) b.push_back(lines[j]);
        out_blocks.push_back(b);
        i = j;
    }
    return out_blocks;
}

}  // namespace

TEST_F(CashBookPrint, TwoSidedBlocksPerDate) {
    entry(10, true, "S01", 500, "R-12", "");
    entry(10, true, "S 2", 250, "", "Cash against bill 44");
    entry(10, false, "EXP", 120.5, "", "");
    // A cash voucher of another series between two printed dates.
    ASSERT_TRUE(LEDGERPOST({Value("PY "), Value(1), date(2025, 6, 11), Value(rt::Array{Value("EXP"), Value("CASH")}),
                            Value(rt::Array{Value(-75.0), Value(75.0)})}));
    entry(12, true, "S01", 100, "R-19", std::string(60, 'X') + std::string(60, 'Y'));
    const auto b = blocks(print(9, 13));
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0], (std::vector<std::string>{
                        "CASH BOOK for Tuesday, Jun 10,2025",
                        row("To Opening Balance", "1000.00", "By OFFICE EXPENSES", "120.50"),
                        row("To SHAH MEDICALS,PUNE", "500.00", "By Closing Balance", "1629.50"),
                        row("[Ref.V.No.: R-12        ]", ""),
                        row("To NEW LIFE CHEMIST", "250.00"),
                        row("[Cash against bill 44]", ""),
                    }));
    EXPECT_EQ(b[1], (std::vector<std::string>{
                        "CASH BOOK for Thursday, Jun 12,2025",
                        row("To Opening Balance", "1629.50", "By Closing Balance", "1729.50"),
                        row("To SHAH MEDICALS,PUNE", "100.00"),
                        row("[" + std::string(50, 'X') + "]", ""),
                        row("[" + std::string(10, 'X') + std::string(40, 'Y') + "]", ""),
                        row("[" + std::string(20, 'Y') + ",Ref.V.No.: R-19        ]", ""),
                    }));
    // Printed from the 12th, the opening takes in the other voucher; from
    // the 11th it lies inside the range and moves no printed balance.
    auto later = blocks(print(12, 30));
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0][1], row("To Opening Balance", "1554.50", "By Closing Balance", "1654.50"));
    later = blocks(print(11, 30));
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0][1], row("To Opening Balance", "1629.50", "By Closing Balance", "1729.50"));
    EXPECT_TRUE(blocks(print(13, 30)).empty());
}

TEST_F(CashBookPrint, EachDateOnAPageOfItsOwn) {
    entry(10, true, "S01", 500, "", "");
    entry(12, false, "EXP", 20, "", "");
    const std::string together = print(1, 30), apart = print(1, 30, true);
    auto count = [](const std::string& t, const std::string& what) {
        size_t n = 0;
        for (size_t at = t.find(what); at != std::string::npos; at = t.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count(together, "Page No."), 1u);
    EXPECT_EQ(count(apart, "Page No."), 2u);
    EXPECT_EQ(blocks(apart).size(), 2u);
    EXPECT_EQ(blocks(together), blocks(apart));
}

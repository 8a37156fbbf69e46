// The declared report that the end-to-end tests of the report targets
// share: the stock ledger's movements of a month in the kit's form, the
// company data it reads and its DOS pages worked out by hand.
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/kit.h"
#include "reports/tbwinreport.h"
#include "tables/testkit.h"

namespace fsc = names::core::cls;

// The stock ledger's movements of the period, one line each, with the
// amounts totalled.
class LEDGERDECL : public TBWINREPORT {
    RT_CLASS(LEDGERDECL)
public:
    int quit_after = -1;  // the user stops the run after this many rows
    int fail_after = -1;  // a runtime error after this many rows
    int heading_before = -1;  // a group heading before this row
    rt::Value mark;           // an object of the test's that goes with the report
    // The columns' names.
    struct Col {
        static const rt::Symbol& PCODE() { return "PCODE"_sym; }
        static const rt::Symbol& CUST() { return "CUST"_sym; }
        static const rt::Symbol& PNAME() { return "PNAME"_sym; }
        static const rt::Symbol& SDATE() { return "SDATE"_sym; }
        static const rt::Symbol& AMOUNT() { return "AMOUNT"_sym; }
    };
    const reports::ReportDecl* declared_report() const override {
        static const reports::ReportDecl decl{
            "Stock Movements",
            {{&Col::PCODE, "Product", &fsc::CHARACTER8, 0, nullptr, false, reports::ColumnKind::Plain, 0, true,
              "Total"},
             {&Col::CUST, "Customer", &fsc::CHARACTER6},
             {&Col::PNAME, "Name", &fsc::CHARACTER15},
             {&Col::SDATE, "Date", &fsc::DATEFSYYYY},
             {&Col::AMOUNT, "Amount", {&fsc::NUMERICFS, "10,2"}, 0, nullptr, true, reports::ColumnKind::Plain, 2}},
        };
        return &decl;
    }
    void produce(reports::Rows& rows) override {
        std::map<std::string, rt::Value> names;
        rt::Ref<DBFSERVER> pd = tablestest::make_server("PRODUCT", rt::Value(true));
        for (pd->go_top(); !pd->eof(); pd->skip(1))
            names[rt::alltrim(rt::string_or_empty(pd->get("PDCODE"_sym)))] = pd->get("PDNAME"_sym);
        pd->CLOSE();
        rt::Ref<DBFSERVER> st = tablestest::make_server("STOCK", rt::Value(true));
        int n = 0;
        for (st->go_top(); !st->eof() && rows.going(); st->skip(1)) {
            if (n == fail_after) throw rt::Error::arg("PRODUCE", {}, "Argument error");
            if (n++ == quit_after) rt::send(*this, "WAITQUIT"_sym);
            if (!rows.going()) break;
            if (n - 1 == heading_before) rows.heading("Group GENERAL");
            const rt::Value code = st->get("STPDCODE"_sym);
            rows.add({code, st->get("STSTOCKIST"_sym), names[rt::alltrim(rt::string_or_empty(code))],
                      st->get("STDATE"_sym), st->get("STRATE"_sym)});
        }
        st->CLOSE();
    }
};

inline const rt::Class& LEDGERDECL::static_class() {
    static const rt::Class& c = rt::ClassDef<LEDGERDECL>("LEDGERDECL", TBWINREPORT::static_class()).creatable().build();
    return c;
}

namespace declared_test {

// 26 movements: three pages of 20 lines.
struct Movement {
    const char* product;
    const char* customer;
    int day;
    double amount;
};

inline std::vector<Movement> movements() {
    std::vector<Movement> out;
    const char* products[] = {"P1", "P 2", "AB12345"};
    const char* customers[] = {"C1", "", "SHAH"};
    for (int i = 0; i < 26; ++i)
        out.push_back({products[i % 3], customers[i % 3], 1 + i, 100.0 * (i + 1) + 0.25 * (i % 4)});
    return out;
}

// The company's products and the ledger's movements, in the company
// folder of the running test.
inline void seed_ledger() {
    auto pd = tablestest::make_server("PRODUCT", rt::Value(2));
    const std::pair<const char*, const char*> names[] = {
        {"P1", "Paracet 500 Tab"}, {"P 2", "Cough  Syrup"}, {"AB12345", "Vit B Complex"}};
    for (auto [code, name] : names) tablestest::add(*pd, {{"PDCODE", rt::Value(code)}, {"PDNAME", rt::Value(name)}});
    pd->CLOSE();
    auto st = tablestest::make_server("STOCK", rt::Value(2));
    int no = 0;
    for (const Movement& m : movements())
        tablestest::add(*st, {{"STSR", rt::Value("S")},
                              {"STSERIES", rt::Value("A")},
                              {"STSEQNO", rt::Value(++no)},
                              {"STDATE", tablestest::date(2014, 5, m.day)},
                              {"STPDCODE", rt::Value(m.product)},
                              {"STSTOCKIST", rt::Value(m.customer)},
                              {"STQTYIN", rt::Value(1)},
                              {"STRATE", rt::Value(m.amount)}});
    st->CLOSE();
}

// The pages of the report worked out from its rows: a 79-column page (the
// columns take 54) of 20 lines less the margin of 2 and the foot rule, so
// that a page breaks once 17 lines are out.
inline std::vector<std::vector<std::string>> pages_by_hand(bool dos) {
    const std::string rule = dos ? std::string(79, '\xC4') : std::string();
    auto heading = [&](int page) {
        std::vector<std::string> h{"Page No." + rt::padr(std::to_string(page), 4) + std::string(20, ' ') +
                                       "Stock Movements" + std::string(20, ' ') + " May 31,2014",
                                   "", rule, "Product  Custom Name            Date           Amount ", rule};
        return h;
    };
    std::vector<std::vector<std::string>> pages(1);
    // The company block of the first page: the name and address lines
    // (blank for this company) and an empty line, counted one line more.
    pages[0] = {std::string(39, ' '), std::string(79, ' '), ""};
    int lines = 4;
    auto add = [&](const std::string& l) {
        pages.back().push_back(l);
        ++lines;
    };
    for (const std::string& l : heading(1)) add(l);
    const auto all = movements();
    const char* names[] = {"Paracet 500 Tab", "Cough  Syrup   ", "Vit B Complex  "};
    for (size_t i = 0; i < all.size(); ++i) {
        if (lines >= 17) {
            add(rule);
            add(std::string(60, ' ') + "...Continued Page " + std::to_string(pages.size() + 1));
            while (lines < 20) add("");
            pages.emplace_back();
            lines = 0;
            for (const std::string& l : heading(static_cast<int>(pages.size()))) add(l);
        }
        char date[11], amount[11];
        std::snprintf(date, sizeof date, "%02d/05/2014", all[i].day);
        std::snprintf(amount, sizeof amount, "%10.2f", all[i].amount);
        add(rt::padr(all[i].product, 8) + " " + rt::padr(all[i].customer, 6) + " " + names[i % 3] + " " + date + " " +
            amount + " ");
    }
    // The totals between rules; the page's foot rule right after a rule is
    // not drawn again; the page is filled up.
    add(rule);
    add("Total   " + std::string(1 + 7 + 16 + 11, ' ') + "  35109.25 ");
    add(rule);
    while (lines < 20) add("");
    return pages;
}

}  // namespace declared_test

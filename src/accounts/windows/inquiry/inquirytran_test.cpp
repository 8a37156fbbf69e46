// The transaction inquiry window driven as a user does: the query view
// opened from a panel, a query for one account with its footers and stored
// balances, the daily balances and the flow in the balance grid and back by
// Esc, the keys with a modifier held, the voucher-number edits beside the
// voucher types, and "&Change".
#include "accounts/windows/inquiry/inquirytran.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "accounts/inquiry/inquiry.h"
#include "accounts/inquiry/tranprint.h"
#include "accounts/testkit.h"
#include "platform/dbf/messages.h"
#include "platform/gui/element.h"
#include "platform/gui/grid.h"
#include "platform/gui/messages.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "reports/kit.h"
#include "ui/grid/browser.h"
#include "ui/windecl.h"

using namespace accountstest;

namespace inquirytrantest {

int32_t day(int y, int m, int d) { return rt::ymd_to_day(y, m, d); }

class InquiryWindow : public PostingFixture {
protected:
    gui::test::Robot robot;
    rt::Ref<INQUIRETRANWINDOW> w;

    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* t : {"SCHEDULE", "VNTYPE"}) check(t);
        GOMAINWINDOW = Value();
        rt::settings().date_format = "DD/MM/YYYY";
        set_global("CASH"_sym, Value("CASH"));
        set_global("SDATE"_sym, Value::date(day(2012, 4, 1)));
        auto vn = open("VNTYPE");
        for (auto [s, n] : {std::pair{"SI ", "Sales Invoice"}, {"JV ", "Journal"}})
            add(*vn, {{"VTSERIES", Value(s)}, {"VTNAME", Value(n)}});
        vn->CLOSE();
        account("CASH");
        account("P 1", -2000);
        account("SAL");
        post("SI ", "000001", day(2012, 4, 5), {"P 1", "SAL"}, {-1000, 1000});
        post("CB ", "120410", day(2012, 4, 10), {"P 1", "CASH"}, {600, -600});
        post("JV ", "000001", day(2012, 5, 2), {"P 1", "SAL"}, {-400, 400});
        w = rt::ref_cast<INQUIRETRANWINDOW>(rt::create("INQUIRETRANWINDOW"_sym));
        ASSERT_TRUE(w);
        rt::send(*w, gui::msg::SHOW());
    }
    void TearDown() override {
        if (w && w->alive()) rt::send(*w, gui::msg::DESTROY());
        w = nullptr;
        PostingFixture::TearDown();
    }
    void post(const char* series, const char* no, int32_t d, std::vector<const char*> codes, std::vector<double> amts) {
        rt::Array c, a;
        for (auto* x : codes) c.add(Value(x));
        for (double x : amts) a.add(Value(x));
        ASSERT_TRUE(LEDGERPOST({Value(series), Value(no), Value::date(d), Value(c), Value(a), Value("Entry")}));
    }
    Value ctl(const char* m) { return ui::control(*w, rt::Symbol(m)); }
    gui::Element* element(const char* m) {
        Value c = ctl(m);
        return c.is_object() ? dynamic_cast<gui::Element*>(c.object_value()) : nullptr;
    }
    bool enabled(const char* m) { return element(m) && element(m)->enabled(); }
    bool visible(const char* m) { return element(m) && element(m)->visible(); }
    std::string value(const char* m) { return rt::string_or_text(rt::access(ctl(m), gui::msg::VALUE())); }
    void set(const char* m, const Value& v) { rt::assign(ctl(m), gui::msg::VALUE(), v); }
    std::string footer(const char* grid, int col) {
        auto* g = dynamic_cast<gui::BBROWSER*>(ctl(grid).object_value());
        auto* c =
            dynamic_cast<gui::BDATACOLUMN*>(rt::send(Value(g), gui::msg::GETCOLUMN(), {Value(col)}).object_value());
        return c ? g->footer_text(*c) : "?";
    }
    size_t rows(const Value& array) { return array.is_array() ? array.array_value().size() : 0; }
    gui::test::Dialog driver() { return robot.driver(*w); }
};

TEST_F(InquiryWindow, FromAPanelTheQueryThenTheDetailsOfOneAccount) {
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(w.get()), gui::msg::CAPTION())), "Inquire Transaction");
    // The query view.
    EXPECT_TRUE(visible("OCCSHOWDETAILS"));
    EXPECT_FALSE(visible("OCCCHANGEPARAM"));
    for (const char* m : {"OCCPBDAILYBAL", "OCCPBMONTHLYTOT", "OCCPBACWISE", "OCCPBGPWISE", "OCCCHANGEBROWSER"})
        EXPECT_FALSE(enabled(m)) << m;
    EXPECT_TRUE(enabled("ODCMACISNO"));
    EXPECT_EQ(footer("ODCTRANSACTIONDETAIL", 1), "Total : 0    ");

    set("ODCMACISNO", Value("P 1    "));
    rt::send(*w, "SHOWDETAILS"_sym);
    EXPECT_TRUE(w->LFORONEACCOUNT);
    EXPECT_EQ(footer("ODCTRANSACTIONDETAIL", 1), "Total : 3    ");
    EXPECT_EQ(rt::alltrim(footer("ODCTRANSACTIONDETAIL", 4)), "1400.00");
    EXPECT_EQ(rt::alltrim(footer("ODCTRANSACTIONDETAIL", 5)), "600.00");
    EXPECT_EQ(value("ODCMOPBAL"), "    2000.00 Dr");
    // The detail view: the query locked, the F-buttons open.
    EXPECT_FALSE(visible("OCCSHOWDETAILS"));
    EXPECT_TRUE(visible("OCCCHANGEPARAM"));
    EXPECT_FALSE(enabled("ODCMDATE1"));
    EXPECT_TRUE(enabled("OCCPBDAILYBAL"));
    EXPECT_FALSE(enabled("OCCCHANGEBROWSER"));

    // F3: the daily balances in the balance grid.
    driver().key(gui::VK_F3);
    EXPECT_EQ(w->BROWSEROPT, 2);
    EXPECT_EQ(w->BALARRAY.size(), 3u);
    EXPECT_TRUE(visible("ODCBALANCEDETAIL"));
    EXPECT_FALSE(visible("ODCTRANSACTIONDETAIL"));
    EXPECT_TRUE(enabled("OCCCHANGEBROWSER"));
    EXPECT_FALSE(enabled("OCCPBDAILYBAL"));
    EXPECT_EQ(rt::alltrim(footer("ODCBALANCEDETAIL", 3)), "1400.00");
    EXPECT_EQ(rt::alltrim(footer("ODCBALANCEDETAIL", 1)), "Total :");
    // Esc returns to the lines.
    driver().key(gui::VK_ESCAPE);
    EXPECT_TRUE(w->alive());
    EXPECT_EQ(w->BROWSEROPT, 1);
    EXPECT_TRUE(visible("ODCTRANSACTIONDETAIL"));
    EXPECT_FALSE(visible("ODCBALANCEDETAIL"));

    // F5 with Ctrl held starts nothing; without, the flow by account.
    driver().key(gui::VK_F5, gui::test::kCtrl);
    EXPECT_EQ(w->BROWSEROPT, 1);
    driver().key(gui::VK_F5);
    EXPECT_EQ(w->BROWSEROPT, 4);
    EXPECT_EQ(rows(w->MNACARRAY), 2u);  // cash and sales
    rt::send(*w, "CHANGEBROWSER"_sym);
    driver().click("PBMONTHLYTOT");
    EXPECT_EQ(w->BROWSEROPT, 3);
    EXPECT_EQ(rows(w->MNARRAY), 12u);
    driver().click("CHANGEBROWSER");
    EXPECT_EQ(w->BROWSEROPT, 1);

    // Change: the query again, the account cleared.
    rt::send(*w, "CHANGEPARAM"_sym);
    EXPECT_EQ(value("ODCMACISNO"), "       ");
    EXPECT_TRUE(enabled("ODCMDATE1"));
    EXPECT_TRUE(enabled("ODCMVNO1"));
    EXPECT_EQ(footer("ODCTRANSACTIONDETAIL", 1), "Total : 0    ");
    // Esc in the query view closes the window.
    driver().key(gui::VK_ESCAPE);
    EXPECT_FALSE(w->alive());
}

TEST_F(InquiryWindow, AllAccountsFollowTheLineUnderTheCursorAndTheVoucherNumberFollowsItsType) {
    driver().select("MVTYPE1", "Journal");
    EXPECT_TRUE(enabled("ODCMVNO1"));
    driver().select("MVTYPE1", std::string(20, ' '));
    EXPECT_FALSE(enabled("ODCMVNO1"));
    driver().click("SHOWDETAILS");
    EXPECT_FALSE(w->LFORONEACCOUNT);
    EXPECT_EQ(footer("ODCTRANSACTIONDETAIL", 1), "Total : 6    ");
    // The cursor on the last line, the journal's sales line.
    EXPECT_EQ(rt::rtrim(value("ODCMACISNO")), "SAL");
    EXPECT_EQ(rt::rtrim(value("ODCMACNAME")), "Account SAL");
    // The daily balances follow that line's account: two days of sales.
    driver().key(gui::VK_F3);
    ASSERT_EQ(w->BALARRAY.size(), 2u);
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(w->BALARRAY.get(2).array_value().get(5))), "1400.00 Cr");
}

TEST_F(InquiryWindow, OpenedForOneAccountByAnotherWindowItKeepsTheAccount) {
    // The caller fills the account and shows the window as its caller.
    rt::send(*w, gui::msg::DESTROY());
    auto caller = rt::ref_cast<INQUIRETRANWINDOW>(rt::create("INQUIRETRANWINDOW"_sym));
    w = rt::ref_cast<INQUIRETRANWINDOW>(rt::create("INQUIRETRANWINDOW"_sym));
    ASSERT_TRUE(w && caller);
    set("ODCMACISNO", Value("P 1    "));
    set("ODCMACNAME", Value("Account P 1"));
    rt::send(*w, gui::msg::SHOW(), {Value(), Value(caller.get())});
    // The query ran at once over all dates.
    EXPECT_TRUE(w->LFORONEACCOUNT);
    EXPECT_EQ(footer("ODCTRANSACTIONDETAIL", 1), "Total : 3    ");
    EXPECT_EQ(value("ODCMCURBAL"), "    2800.00 Dr");
    EXPECT_FALSE(enabled("ODCMACISNO"));
    // The daily balances of that account, not of the line under the cursor.
    driver().key(gui::VK_F3);
    EXPECT_EQ(w->BALARRAY.size(), 3u);
    driver().key(gui::VK_ESCAPE);
    // Change keeps the account and its lookups stay disabled.
    rt::send(*w, "CHANGEPARAM"_sym);
    EXPECT_EQ(value("ODCMACISNO"), "P 1    ");
    EXPECT_FALSE(enabled("ODCMACISNO"));
    EXPECT_FALSE(enabled("ODCMACNAME"));
    EXPECT_TRUE(enabled("ODCMDATE1"));
    rt::send(*w, gui::msg::DESTROY());
    EXPECT_FALSE(w->alive());
    rt::send(*caller, gui::msg::DESTROY());
}

// The record numbers the lines grid lists, top to bottom, and its ledger.
std::vector<long> listed(INQUIRETRANWINDOW& w, Value* ledger = nullptr) {
    std::vector<long> out;
    Value g = ui::control(w, "ODCTRANSACTIONDETAIL"_sym);
    Value s = rt::access(g, gui::msg::SERVER());
    const bool rows = rt::is_access(*s.object_value(), "ATTECHEDSERVER"_sym);
    Value l = rows ? rt::access(s, "ATTECHEDSERVER"_sym) : s;
    if (ledger) *ledger = l;
    for (rt::send(s, dbf::msg::GOTOP());
         !rt::is_true(rows ? rt::access(s, dbf::msg::EOF_()) : rt::send(s, dbf::msg::EOF_()));
         rt::send(s, dbf::msg::SKIP()))
        out.push_back(rt::access(l, dbf::msg::RECNO()).as_long());
    return out;
}

TEST_F(InquiryWindow, OneAccountIsListedInDateOrderFromItsOwnLinesOnly) {
    // Several vouchers of P 1 on one day in other series, posted out of
    // the date order, and the lines of other accounts all about them.
    post("SI ", "000002", day(2012, 4, 20), {"P 1", "SAL"}, {-50, 50});
    post("JV ", "000002", day(2012, 4, 20), {"P 1", "P 1", "SAL"}, {-20, -30, 50});
    post("CB ", "120420", day(2012, 4, 20), {"P 1", "CASH"}, {70, -70});
    post("JV ", "000003", day(2012, 4, 8), {"SAL", "P 1"}, {-5, 5});
    account("D 22");
    for (int i = 0; i < 40; ++i) {
        char no[8];
        std::snprintf(no, sizeof no, "%06d", 100 + i);
        post("JV ", no, day(2012, 4, 1 + i % 28), {"D 22", "SAL"}, {-10.0 - i, 10.0 + i});
    }
    // The account's lines as the date order lists them.
    std::vector<long> expected;
    {
        auto l = open("GRLEDGER");
        l->lib_setorder(Value("GL_DV"));
        for (l->go_top(); !l->eof(); l->skip(1))
            if (rt::string_or_empty(l->get("GLACISNO"_sym)) == "P 1    ") expected.push_back(l->recno());
        l->CLOSE();
    }
    ASSERT_EQ(expected.size(), 8u);

    set("ODCMACISNO", Value("P 1    "));
    rt::send(*w, "SHOWDETAILS"_sym);
    ASSERT_TRUE(w->condition());
    // Each of the account's lines asked about once, no line of another.
    EXPECT_EQ(w->condition()->lines_asked(), 8);
    EXPECT_EQ(footer("ODCTRANSACTIONDETAIL", 1), "Total : 8    ");
    EXPECT_EQ(rt::alltrim(footer("ODCTRANSACTIONDETAIL", 4)), "1500.00");
    EXPECT_EQ(rt::alltrim(footer("ODCTRANSACTIONDETAIL", 5)), "675.00");
    // The rows as shown: the voucher number, the amounts and the narration
    // of each line.
    {
        auto* g = dynamic_cast<ui::TBBROWSER*>(ctl("ODCTRANSACTIONDETAIL").object_value());
        std::vector<std::string> shown;
        for (const auto& r : g->shown_texts()) {
            std::string t;
            for (const std::string& c : r) t += rt::alltrim(c) + "|";
            shown.push_back(t);
        }
        const std::vector<std::string> want = {
            "05/04/2012|SI -000001||1000.00|0.00|Entry|", "08/04/2012|JV -000003||0.00|5.00|Entry|",
            "10/04/2012|CB -120410||0.00|600.00|Entry|",  "20/04/2012|CB -120420||0.00|70.00|Entry|",
            "20/04/2012|JV -000002||20.00|0.00|Entry|",   "20/04/2012|JV -000002||30.00|0.00|Entry|",
            "20/04/2012|SI -000002||50.00|0.00|Entry|",   "02/05/2012|JV -000001||400.00|0.00|Entry|"};
        EXPECT_EQ(shown, want);
    }
    Value ledger;
    EXPECT_EQ(listed(*w, &ledger), expected);
    // The grid's current row leads the ledger to its line: the last line
    // for the daily balances of its account.
    Value g = ctl("ODCTRANSACTIONDETAIL");
    rt::send(rt::access(g, gui::msg::SERVER()), dbf::msg::GOBOTTOM());
    EXPECT_EQ(rt::access(ledger, dbf::msg::RECNO()).as_long(), expected.back());
    EXPECT_EQ(rt::string_or_empty(rt::access(ledger, "GLVTSERIES"_sym)), "JV ");
    driver().key(gui::VK_F3);
    EXPECT_EQ(w->BALARRAY.size(), 5u);  // 5, 8, 10 and 20 April, 2 May
    driver().key(gui::VK_ESCAPE);

    // The print lists the grid's rows in their order and leaves the grid
    // on its row.
    {
        auto r = rt::ref_cast<INQUIRETRANPRINT>(
            rt::create("INQUIRETRANPRINT"_sym, {GOMAINWINDOW, Value(false), Value(false)}));
        ASSERT_TRUE(r);
        r->query.option = 1;
        r->query.one_account = true;
        r->line_rows = rt::access(g, gui::msg::SERVER());
        r->ledger = ledger;
        r->accounts = w->ACCOUNT;
        r->PAGELENGTH = 60;
        r->prepare();
        rt::send(r->line_rows, dbf::msg::GOTOP());
        rt::send(r->line_rows, dbf::msg::SKIP(), {Value(2)});
        ASSERT_TRUE(reports::run_to(*r, 3, "TRAN.TXT"));
        std::ostringstream text;
        text << std::ifstream(dir.file("TRAN.TXT"), std::ios::binary).rdbuf();
        const std::string out = text.str();
        size_t at = 0;
        for (const char* v : {"05/04/2012    SI 000001", "08/04/2012    JV 000003", "10/04/2012    CB 120410",
                              "20/04/2012    CB 120420", "20/04/2012    JV 000002", "20/04/2012    JV 000002",
                              "20/04/2012    SI 000002", "02/05/2012    JV 000001"}) {
            const size_t found = out.find(v, at);
            ASSERT_NE(found, std::string::npos) << v << "\n" << out;
            at = found + 1;
        }
        EXPECT_NE(out.find("Total            8"), std::string::npos) << out;
        EXPECT_EQ(rt::access(ledger, dbf::msg::RECNO()).as_long(), expected[2]);
    }

    // All accounts keep the whole ledger in date order under the query.
    rt::send(*w, "CHANGEPARAM"_sym);
    EXPECT_TRUE(listed(*w).empty());
    rt::send(*w, "SHOWDETAILS"_sym);
    EXPECT_FALSE(w->LFORONEACCOUNT);
    EXPECT_EQ(listed(*w).size(), 6u + 9u + 80u);
}

}  // namespace inquirytrantest

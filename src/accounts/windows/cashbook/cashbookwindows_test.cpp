// The cash book's windows without a screen: the side the list opens on
// for a ledger line, a date confirmed in the form rescoping both grids and
// the balances, and an entry changed and removed through the strip.
#include "accounts/windows/cashbook/cashbookwindows.h"

#include <fstream>
#include <functional>
#include <sstream>

#include "accounts/cashbook/cashbook.h"
#include "accounts/journal_testkit.h"
#include "accounts/testkit.h"
#include "platform/gui/robot.h"
#include "platform/os/writefault/writefault.h"
#include "reports/register.h"
#include "reports/windows/register.h"
#include "tables/kit/values.h"
#include "ui/grid/browser.h"

using namespace accountstest;
using rt::Value;
namespace cb = accounts::cashbook;

namespace {

class CashBookWindows : public PostingFixture {
protected:
    gui::test::Robot robot;
    rt::Ref<CASHBOOKBROWSER> list;

    void SetUp() override {
        PostingFixture::SetUp();
        reports::register_classes();
        reports_windows::register_classes();
        GOMAINWINDOW = Value();
        // The narration's pick list reads the standard narrations.
        check("STDPART");
        rt::settings().date_format = "DD/MM/YYYY";
        account("CASH", -2000);
        for (const char* c : {"S01", "S 2", "EXP"}) account(c);
        set_global("CASH"_sym, Value("CASH"));
        set_global("CURRENTDATE"_sym, date(2025, 6, 16));
        set_global("STARTFY"_sym, date(2025, 4, 1));
        set_global("ENDFY"_sym, date(2026, 3, 31));
        set_global("LSETRESOLUTION"_sym, Value(false));
        ASSERT_TRUE(cb::save_entry(date(2025, 6, 14), {}, {true, "S01", 300, "R-1", "Against bill 7"}));
        ASSERT_TRUE(cb::save_entry(date(2025, 6, 14), {}, {false, "EXP", 50, "", "Courier"}));
        ASSERT_TRUE(cb::save_entry(date(2025, 6, 15), {}, {true, "S 2", 80, "", "Cash"}));
    }
    void TearDown() override {
        if (list && list->alive()) {
            if (auto* f = form()) {
                if (auto* d = dynamic_cast<gui::Element*>(f->TBDETAILWINDOW.object_value()))
                    rt::send(Value(d), "HIDE"_sym);
            }
            if (auto* f = form()) rt::send(Value(f), "TBCANCEL"_sym);
        }
        ui.shown.clear();
        PostingFixture::TearDown();
    }
    CASHBOOKWINDOW* open_on(const rt::Array& line) {
        list = rt::ref_cast<CASHBOOKBROWSER>(rt::create("CASHBOOKBROWSER"_sym, {Value(), Value(), Value(), Value()}));
        if (!line.empty()) rt::send(*list, "SEEK"_sym, {Value(line)});
        rt::send(*list, "SHOW"_sym);
        return form();
    }
    CASHBOOKWINDOW* form() { return list ? dynamic_cast<CASHBOOKWINDOW*>(list->TBWINDOW.object_value()) : nullptr; }
    static double shown_number(rt::Object& w, const char* m) {
        return tables::num(rt::access(ui::control(w, rt::Symbol(m)), "VALUE"_sym));
    }
    static void set(rt::Object& w, const char* m, Value v) {
        rt::assign(ui::control(w, rt::Symbol(m)), "VALUE"_sym, v);
    }
    CASHBOOKDETAILWINDOW* strip(CASHBOOKWINDOW& f) {
        return dynamic_cast<CASHBOOKDETAILWINDOW*>(f.TBDETAILWINDOW.object_value());
    }
};

}  // namespace

TEST_F(CashBookWindows, TheListOpensTheFormOnTheSideOfTheLine) {
    // The party line of a payment: the payment side.
    CASHBOOKWINDOW* f = open_on({date(2025, 6, 14), Value("EXP"), Value(-50.0)});
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->ISRECEIPTBROWSER);
    EXPECT_FALSE(rt::is_true(rt::send(Value(list.get()), "ISVISIBLE"_sym)));
    EXPECT_EQ(f->DETAILCOUNT(), 1);
    EXPECT_DOUBLE_EQ(shown_number(*f, "ODCMCBOPENINGBAL"), 2000);
    EXPECT_DOUBLE_EQ(shown_number(*f, "ODCMCBCLOSINGBAL"), 2250);
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::access(ui::control(*f, "ODCMCBNARRATION"_sym), "VALUE"_sym))),
              "Courier");
    // Another date confirmed: both grids and the balances follow it, the
    // receipt side first.
    set(*f, "ODCMCBDATE", date(2025, 6, 15));
    rt::send(Value(f), "TBValid_MCBDATE"_sym, {date(2025, 6, 15)});
    EXPECT_TRUE(f->ISRECEIPTBROWSER);
    EXPECT_EQ(f->DETAILCOUNT(), 1);
    EXPECT_DOUBLE_EQ(shown_number(*f, "ODCMCBOPENINGBAL"), 2250);
    EXPECT_DOUBLE_EQ(shown_number(*f, "ODCMCBCLOSINGBAL"), 2330);
    f->CHANGEBROWSER({Value("P")});
    EXPECT_EQ(f->DETAILCOUNT(), 0);
    // Modify on the empty side is refused.
    rt::send(Value(f), "TBMODIFY"_sym);
    EXPECT_TRUE(ui.showed("info", "No Detail Record Exist to modify"));
    // Cancel ends the cash book: the list closes with the form.
    rt::send(Value(f), "TBCANCEL"_sym);
    EXPECT_FALSE(list->alive());
}

TEST_F(CashBookWindows, AnEntryIsChangedAndRemovedThroughTheStrip) {
    // The cash line of a receipt: the receipt side.
    CASHBOOKWINDOW* f = open_on({date(2025, 6, 14), Value("CASH"), Value(-300.0)});
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->ISRECEIPTBROWSER);
    rt::send(f->current_view(), "GOTOP"_sym);
    rt::send(Value(f), "TBMODIFY"_sym);
    CASHBOOKDETAILWINDOW* s = strip(*f);
    ASSERT_NE(s, nullptr);
    EXPECT_DOUBLE_EQ(shown_number(*s, "ODCMGLAMOUNT"), 300);
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(rt::access(ui::control(*s, "ODCMVDTLPART"_sym), "VALUE"_sym))),
              "Against bill 7");
    set(*s, "ODCMGLAMOUNT", Value(-320.0));
    rt::send(ui::control(*s, "ODCMGLAMOUNT"_sym), "SETFOCUS"_sym);
    rt::assign(Value(s), "LASTCONTROLOK"_sym, Value(true));
    rt::send(Value(s), "TBOK"_sym);
    EXPECT_DOUBLE_EQ(balance("S01"), 320);
    EXPECT_DOUBLE_EQ(balance("CASH"), -2350);
    EXPECT_DOUBLE_EQ(shown_number(*f, "ODCMCBCLOSINGBAL"), 2270);
    auto e = cb::day_entries(date(2025, 6, 14));
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].serial, serial(128, 130));
    EXPECT_DOUBLE_EQ(e[0].amount, 320);

    // Removed after the question.
    ui.yes_no_answers.push_back(true);
    rt::send(f->current_view(), "GOTOP"_sym);
    rt::send(Value(f), "TBREMOVE"_sym);
    if (auto* d = strip(*f); d && rt::is_true(rt::send(Value(d), "ISVISIBLE"_sym))) rt::send(Value(d), "TBDEL"_sym);
    EXPECT_DOUBLE_EQ(balance("S01"), 0);
    EXPECT_DOUBLE_EQ(balance("CASH"), -2030);
    EXPECT_EQ(cb::day_entries(date(2025, 6, 14)).size(), 1u);
    EXPECT_EQ(ledger_faults(), "");
    // OK saves nothing of the form's own and ends the cash book.
    rt::assign(Value(f), "LASTCONTROLOK"_sym, Value(true));
    rt::send(Value(f), "TBOK"_sym);
    EXPECT_FALSE(list->alive());
}

// The strip opened on an entry another station then removed, a third
// clerk's entry saved after it: OK refuses in words and leaves the other
// clerk's entry as he saved it. Remove from a list that shows an entry as
// it was before another station changed it is refused the same way.
TEST_F(CashBookWindows, AStaleStripWritesOverNoOtherEntry) {
    const Value day = date(2025, 6, 14);
    CASHBOOKWINDOW* f = open_on({day, Value("S01"), Value(300.0)});
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->ISRECEIPTBROWSER);
    rt::send(f->current_view(), "GOTOP"_sym);
    rt::send(Value(f), "TBMODIFY"_sym);
    CASHBOOKDETAILWINDOW* s = strip(*f);
    ASSERT_NE(s, nullptr);
    ASSERT_DOUBLE_EQ(shown_number(*s, "ODCMGLAMOUNT"), 300);
    auto elsewhere = [&](const std::function<bool()>& write) {
        EXPECT_EQ(testkit::wait_for(testkit::spawn([&] { return write() ? 0 : 1; })), 0);
    };
    elsewhere([&] {
        const auto e = cb::day_entries(day);
        return e.size() == 2 && cb::remove_entry(day, e[0]) && cb::remove_entry(day, e[1]) &&
               cb::save_entry(day, {}, {true, "S 2", 222.22, "R-9", "Another clerk's"});
    });
    set(*s, "ODCMGLAMOUNT", Value(320.0));
    rt::send(ui::control(*s, "ODCMGLAMOUNT"_sym), "SETFOCUS"_sym);
    rt::assign(Value(s), "LASTCONTROLOK"_sym, Value(true));
    rt::send(Value(s), "TBOK"_sym);
    EXPECT_TRUE(ui.showed("error", "The entry was changed or removed at another station: it was not saved."));
    ui.shown.clear();
    auto e = cb::day_entries(day);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(rt::rtrim(e[0].account), "S 2");
    EXPECT_DOUBLE_EQ(e[0].amount, 222.22);
    EXPECT_DOUBLE_EQ(balance("S01"), 0);
    EXPECT_DOUBLE_EQ(balance("S 2"), 302.22);
    if (s->alive() && rt::is_true(rt::send(Value(s), "ISVISIBLE"_sym))) rt::send(Value(s), "TBCANCEL"_sym);

    // The list read again; then the entry's amount changed at another station.
    for (const rt::Symbol& grid : {"ODCRECEIPTBROWSER"_sym, "ODCPAYMENTBROWSER"_sym})
        rt::send(ui::control(*f, grid), "REFRESH"_sym);
    f->CHANGEBROWSER({Value("R")});
    rt::send(f->current_view(), "GOTOP"_sym);
    elsewhere([&] { return cb::save_entry(day, cb::day_entries(day)[0], {true, "S 2", 250, "R-9", "Another clerk's"}); });
    ui.yes_no_answers.push_back(true);
    rt::send(Value(f), "TBREMOVE"_sym);
    if (auto* d = strip(*f); d && rt::is_true(rt::send(Value(d), "ISVISIBLE"_sym))) rt::send(Value(d), "TBDEL"_sym);
    EXPECT_TRUE(ui.showed("error", "The entry was changed or removed at another station: it was not removed."));
    ui.shown.clear();
    e = cb::day_entries(day);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_DOUBLE_EQ(e[0].amount, 250);
    EXPECT_DOUBLE_EQ(balance("S 2"), 330);
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(CashBookWindows, AnAmountTheLedgerCannotHoldIsRefusedInItsField) {
    CASHBOOKWINDOW* f = open_on({date(2025, 6, 14), Value("CASH"), Value(-300.0)});
    ASSERT_NE(f, nullptr);
    rt::send(f->current_view(), "GOTOP"_sym);
    rt::send(Value(f), "TBMODIFY"_sym);
    CASHBOOKDETAILWINDOW* s = strip(*f);
    ASSERT_NE(s, nullptr);
    const Value field = ui::control(*s, "ODCMGLAMOUNT"_sym);
    for (double amount : {1000000000.0, -1234567890.0}) {
        ui.shown.clear();
        EXPECT_FALSE(rt::is_true(rt::send(Value(s), "TBValid_MGLAMOUNT"_sym, {Value(amount), field, Value(false)})));
        EXPECT_TRUE(ui.showed("error",
                              "Invalid Value in Credit/Debit Amount Field\r\nAn amount must be below 1,000,000,000.00."))
            << amount;
    }
    // The largest amount stands, its sign dropped as before.
    ui.shown.clear();
    EXPECT_TRUE(rt::is_true(rt::send(Value(s), "TBValid_MGLAMOUNT"_sym, {Value(-999999999.99), field, Value(false)})));
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_DOUBLE_EQ(shown_number(*s, "ODCMGLAMOUNT"), 999999999.99);
    rt::send(Value(s), "TBCANCEL"_sym);
    ui.shown.clear();
}

TEST_F(CashBookWindows, PrintAsksTheRangeFromTheFormsDateAndOkPrintsEachDateOnItsPage) {
    CASHBOOKWINDOW* f = open_on({date(2025, 6, 14), Value("S01"), Value(300.0)});
    ASSERT_NE(f, nullptr);
    rt::send(Value(f), "TBPRINT"_sym);
    gui::test::Dialog d = robot.find(gui::test::Match::cls("PARAMETERDATAWINDOW"));
    EXPECT_EQ(dynamic_cast<gui::WINDOW&>(d.window()).caption(), "Cash Book Printing");
    EXPECT_EQ(rt::dtoc(d.peek("ZZDATEFROM").date_value(), "DD/MM/YYYY"), "14/06/2025");
    EXPECT_EQ(rt::dtoc(d.peek("ZZDATEUPTO").date_value(), "DD/MM/YYYY"), "14/06/2025");
    ASSERT_TRUE(d.has("PGSKIP"));
    EXPECT_FALSE(rt::is_true(d.peek("PGSKIP")));

    // Two dates, each on a page of its own, to a file.
    set_global("SDATE"_sym, date(2025, 4, 1));  // the first date a report takes
    d.set("ZZDATEUPTO", "15/06/2025");
    d.key(gui::VK_TAB);
    d.click("PGSKIP");
    d.click("ZZONFILE");
    robot.answer_save_file(dir.win() + "CB.TXT");
    d.click("PUSHREPOKBUTTON");
    expect_report_written(dir.win() + "CB.TXT");
    std::ostringstream s;
    s << std::ifstream(dir.file("CB.TXT"), std::ios::binary).rdbuf();
    const std::string text = s.str();
    auto count = [&](const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("Page No."), 2u) << text;
    EXPECT_EQ(count("CASH BOOK for Saturday, Jun 14,2025"), 1u) << text;
    EXPECT_EQ(count("CASH BOOK for Sunday, Jun 15,2025"), 1u) << text;
    EXPECT_NE(text.find("[Against bill 7,Ref.V.No.: R-1"), std::string::npos) << text;
    EXPECT_NE(text.find("[Courier]"), std::string::npos) << text;
    EXPECT_NE(text.find("By Closing Balance                                        2330.00"), std::string::npos)
        << text;
    for (auto& m : ui.shown) ADD_FAILURE() << m.caption << ": " << m.text;
    if (d.is_open()) d.close();
}

// The form opened on a day whose save at another station was killed half
// way (its lines appended, before each took its item number back): its
// grids list the day as that save leaves it finished, each entry under its
// own number, as the day's list does, and Remove takes the entry out at
// once. A day whose save cannot be finished now (the disk full) lists no
// line, the clerk told why in one box in the cash book's words; its date
// confirmed again once there is room, the day is listed whole.
TEST_F(CashBookWindows, TheGridsOfADayWhoseSaveWasKilledHalfWayListItAsThatSaveLeavesItFinished) {
    const Value day = date(2025, 6, 14), next = date(2025, 6, 15);
    {
        const auto e = cb::day_entries(day);
        ASSERT_EQ(e.size(), 2u);
        ASSERT_TRUE(cb::remove_entry(day, e[0]));
    }
    auto killed_save = [&](const Value& d, const cb::EntryInput& in) {
        testkit::StoppedWriter w("written", [&] { return cb::save_entry(d, {}, in) ? 0 : 1; });
        ASSERT_TRUE(w.stopped());
        w.kill();
    };
    killed_save(day, {true, "S 2", 70, "R-3", "Third"});
    ASSERT_EQ(accountstest::journals_left_in(dir.str()).size(), 1u);
    ui.shown.clear();
    CASHBOOKWINDOW* f = open_on({day, Value("EXP"), Value(-50.0)});
    ASSERT_NE(f, nullptr);
    ASSERT_FALSE(f->ISRECEIPTBROWSER);
    EXPECT_TRUE(ui.shown.empty()) << ui.shown[0].text;
    EXPECT_EQ(accountstest::journals_left_in(dir.str()), std::vector<std::string>{});
    // Each side's rows as its grid reads them: item number, account, amount.
    auto rows = [&](const char* side) {
        f->CHANGEBROWSER({Value(side)});
        std::string out;
        Value view = f->current_view();
        auto* l = dynamic_cast<DBFSERVER*>(view.object_value());
        for (l->go_top(); !l->eof(); l->skip(1)) {
            const std::string n = tables::field_text(*l, "GLISNO"_sym);
            out += std::to_string(static_cast<unsigned char>(n[0])) + "," +
                   std::to_string(static_cast<unsigned char>(n[1])) + "|" +
                   rt::rtrim(tables::field_text(*l, "GLACISNO"_sym)) + "|" +
                   std::to_string(tables::num(l->get("GLAMOUNT"_sym))) + "\n";
        }
        return out;
    };
    EXPECT_EQ(rows("P"), "128,132|EXP|-50.000000\n");
    EXPECT_EQ(rows("R"), "128,134|S 2|70.000000\n");
    EXPECT_DOUBLE_EQ(shown_number(*f, "ODCMCBCLOSINGBAL"), 2000 + 70 - 50);

    f->CHANGEBROWSER({Value("P")});
    rt::send(f->current_view(), "GOTOP"_sym);
    ui.yes_no_answers.push_back(true);
    rt::send(Value(f), "TBREMOVE"_sym);
    if (auto* d = strip(*f); d && rt::is_true(rt::send(Value(d), "ISVISIBLE"_sym))) rt::send(Value(d), "TBDEL"_sym);
    for (auto& m : ui.shown) ADD_FAILURE() << m.caption << ": " << m.text;
    ui.shown.clear();
    EXPECT_EQ(ledger_text(), "CB |250614|128,134|S 2|70.00|Third|\n"
                             "CB |250614|128,135|CASH|-70.00|Third|\n"
                             "CB |250615|128,130|S 2|80.00|Cash|\n"
                             "CB |250615|128,131|CASH|-80.00|Cash|\n");
    EXPECT_DOUBLE_EQ(balance("EXP"), 0);
    EXPECT_DOUBLE_EQ(balance("S 2"), 150);

    // The next day's save killed half way; the day confirmed on a full
    // disk, and the cash book opened on it afresh on a full disk: one box
    // each time.
    killed_save(next, {false, "EXP", 25, "P-4", "Fourth"});
    const std::string full =
        "A write failed (the disk may be full): the entries of the day could not be read whole and are not shown.";
    ui.shown.clear();
    errors.clear();
    set(*f, "ODCMCBDATE", next);
    writefault::arm(dir.str(), 1, writefault::Mode::Full);
    rt::send(Value(f), "TBValid_MCBDATE"_sym, {next});
    writefault::disarm();
    ASSERT_EQ(ui.shown.size(), 1u) << ui.shown[0].text << "\n" << ui.shown.back().text;
    EXPECT_EQ(ui.shown[0].text, full);
    EXPECT_TRUE(errors.empty()) << errors[0].text();
    EXPECT_EQ(rows("R"), "");
    EXPECT_EQ(rows("P"), "");
    rt::send(Value(f), "TBCANCEL"_sym);
    ASSERT_FALSE(list->alive());
    ui.shown.clear();
    writefault::arm(dir.str(), 1, writefault::Mode::Full);
    f = open_on({next, Value("EXP"), Value(-25.0)});
    writefault::disarm();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(ui.shown.size(), 1u) << ui.shown[0].text << "\n" << ui.shown.back().text;
    EXPECT_EQ(ui.shown[0].text, full);
    EXPECT_TRUE(errors.empty()) << errors[0].text();
    EXPECT_EQ(rows("R"), "");
    EXPECT_EQ(rows("P"), "");
    // With room again the date confirmed again lists the day whole.
    ui.shown.clear();
    rt::send(Value(f), "TBValid_MCBDATE"_sym, {next});
    EXPECT_TRUE(ui.shown.empty()) << ui.shown[0].text;
    EXPECT_EQ(rows("R"), "128,130|S 2|80.000000\n");
    EXPECT_EQ(rows("P"), "128,132|EXP|-25.000000\n");
    EXPECT_EQ(accountstest::journals_left_in(dir.str()), std::vector<std::string>{});
    EXPECT_DOUBLE_EQ(balance("EXP"), -25);
    EXPECT_EQ(ledger_faults(), "");
}

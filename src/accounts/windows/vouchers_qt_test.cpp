// A journal voucher entered on the Qt backend: the voucher list opened on
// its default series, the voucher form with its line editor over the grid,
// two lines confirmed (each with its narration), the voucher saved and
// opened again from the list with its lines. The form is drawn whole at
// 1024 x 768 and at 1280 x 1024, and on a real X server: every text in its
// room, no control over another, the window on the screen.
//
// The program sizes its fonts by the screen's width, so each screen size
// runs in a process of its own on a screen of that size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>
#include <tuple>

#include "accounts/windows/vouchers/voucherform.h"
#include "accounts/windows/vouchers/voucherlines.h"
#include "accounts/windows/vouchers/voucherlist.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globaltable.h"
#include "core/order.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/shell.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.names.h"
#include "ui/grid/browser.h"
#include "ui/qtcompany_testkit.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/testkit.h"
#include "util/ui.h"

namespace vouchers_qt_test {

using rt::Value;

const char* const kScreenEnv = "VRQ_VOUCHERS_SCREEN";

using screenkit::expect_drawn_whole;

using qtcompany::pump;

rt::Ref<DBFSERVER> table(const char* cls, bool create = false) {
    return rt::ref_cast<DBFSERVER>(rt::create(
        rt::Symbol(cls), {Value(), Value(), Value(), Value(), Value(), Value(), Value(), create ? Value(2) : Value()}));
}

void add_row(const char* cls, std::initializer_list<std::pair<const char*, Value>> fields) {
    auto t = table(cls);
    ASSERT_TRUE(t && t->used()) << cls;
    ASSERT_TRUE(t->APPEND(Value()));
    for (const auto& [f, v] : fields) t->put(rt::Symbol(f), v);
    t->COMMITANDUNLOCK();
    t->CLOSE();
}

void put(rt::Object& w, const char* member, const Value& v) {
    rt::assign(ui::control(w, rt::Symbol(member)), "VALUE"_sym, v);
}

// Confirms the line editor's line; the narration strip it opens takes the text.
void confirm_line(VOUCHERDETAILWINDOW& d, const std::string& narration) {
    bool answered = false;
    qtgui::after(0, [&] {
        gui::WINDOW* strip = gui::model().modal_top();
        if (!strip || strip->class_name().name() != "VOUCHERDETAILWINDOWNARRATION") return;
        answered = true;
        put(*strip, "ODCMGLNARRATION", Value(narration));
        rt::send(Value(strip), "PBOK"_sym);
    });
    rt::send(Value(&d), "TBOK"_sym);
    pump();
    EXPECT_TRUE(answered);
}

// A new company's accounts tables on the Qt backend, with the settings the
// voucher entry reads; all of it taken down at the end of the scope.
struct QtCompany : qtcompany::Company {
    QtCompany() {
        set("WITHCODES"_sym, Value(true));
        set("CURRENTDATE"_sym, Value::date(rt::ymd_to_day(2024, 6, 3)));
        set("STARTFY"_sym, Value::date(rt::ymd_to_day(2024, 4, 1)));
        set("ENDFY"_sym, Value::date(rt::ymd_to_day(2025, 3, 31)));
        for (const char* cls : {"ACCOUNT", "VNTYPE", "VHEADER", "GRLEDGER", "GLPART", "LINK", "GLLINK", "CHQISSUE",
                                "PDCHDR", "TDSDTL", "ACADDRES", "STDPART"})
            if (auto t = table(cls, true); t && t->used()) t->CLOSE();
    }
    ~QtCompany() { GLOBALCLOSE(); }
};

gui::Element& element(rt::Object& w, const char* member) {
    auto* e = dynamic_cast<gui::Element*>(ui::control(w, rt::Symbol(member)).object_value());
    if (!e) throw std::runtime_error(std::string("no control ") + member);
    return *e;
}

// Keys one at a time, the event loop running between them as it does
// between a clerk's key strokes.
void press(int vk, const std::string& text = {}) {
    qtgui::key(vk, text);
    pump();
}

void type_text(const std::string& s) {
    for (char c : s) press(c >= '0' && c <= '9' ? c : 0, std::string(1, c));
}

// Alt and a letter, as the keyboard sends them.
void alt(char letter) {
    qtgui::key_hold(gui::VK_MENU, true);
    qtgui::key(letter);
    qtgui::key_hold(gui::VK_MENU, false);
    pump();
}

// A click into an edit and its whole text selected.
void select_text(rt::Object& w, const char* member) {
    qtgui::click(element(w, member));
    pump();
    press(gui::VK_HOME);
    qtgui::key_hold(gui::VK_SHIFT, true);
    press(gui::VK_END);
    qtgui::key_hold(gui::VK_SHIFT, false);
}

// A click into an edit, its text selected and typed over, the edit left
// with Tab.
void retype(rt::Object& w, const char* member, const std::string& text) {
    select_text(w, member);
    type_text(text);
    press(gui::VK_TAB);
}

// The narration strip, once the line editor's OK has opened it, confirmed
// with Enter (looked for again until it shows).
void answer_strip(bool& answered, int tries = 200) {
    qtgui::after(5, [&answered, tries] {
        gui::WINDOW* strip = gui::model().modal_top();
        if (!strip || strip->class_name().name() != "VOUCHERDETAILWINDOWNARRATION") {
            if (tries > 0) answer_strip(answered, tries - 1);
            return;
        }
        answered = true;
        qtgui::key(gui::VK_RETURN);
    });
}

// A line typed into the line editor as a clerk does: a click into the
// code, the code, Tab, the amount on its side (none: the one
// proposed), Alt+O, and the narration strip confirmed with Enter.
void key_line(VOUCHERDETAILWINDOW& d, const std::string& code, const char* debit, const char* credit) {
    qtgui::click(element(d, "ODCMGLACISNO"));
    pump();
    type_text(code);
    press(gui::VK_TAB);
    if (debit) retype(d, "ODCMDRAMT", debit);
    if (credit) retype(d, "ODCMCRAMT", credit);
    bool answered = false;
    answer_strip(answered);
    alt('O');
    pump();
    EXPECT_TRUE(answered) << code;
}

std::string money_text(rt::Object& w, const char* member) {
    return rt::alltrim(qtgui::widget_text(element(w, member)));
}

VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(VouchersOnQt, kScreenEnv, "VouchersOnQt.EnteredSavedAndOpenedAgain")

TEST(VouchersOnQt, EnteredSavedAndOpenedAgain) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    QtCompany company;
    auto shell = company.shell;
    add_row("VNTYPE", {{"VTSERIES", Value("JV ")}, {"VTNAME", Value("JOURNAL VOUCHER")}, {"VTRVTYPE", Value("C")}});
    add_row("ACCOUNT", {{"ACISNO", Value("RENT")}, {"ACNAME", Value("SHOP RENT")}, {"ACSCISNO", Value(12)}});
    add_row("ACCOUNT",
            {{"ACISNO", Value("HDFC 1")}, {"ACNAME", Value("HDFC BANK CURRENT A/C")}, {"ACSCISNO", Value(5)}});
    ASSERT_TRUE(GLOBALOPEN());

    auto list =
        rt::ref_cast<VOUCHERBROWSER>(rt::create("VOUCHERBROWSER"_sym, {Value(shell), Value(), Value(), Value("JV")}));
    rt::send(*list, "SHOW"_sym);
    pump();
    list->TBADD({});
    pump();
    auto* form = dynamic_cast<VOUCHERWINDOW*>(list->TBWINDOW.object_value());
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->LAPPENDMODE);
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*form);
        // The layout runs the marker "_" into the type's name and the master
        // account's code into its name by two dialog units.
        expect_drawn_whole(d, {"#100", "MVHMACISNO"});
        EXPECT_EQ(d.title, "Edit Voucher Information");
    }

    form->TBADD({});
    pump();
    auto* lines = dynamic_cast<VOUCHERDETAILWINDOW*>(form->TBDETAILWINDOW.object_value());
    ASSERT_NE(lines, nullptr);
    EXPECT_TRUE(qtgui::widget_visible(*lines));
    put(*lines, "ODCMGLACISNO", Value("RENT   "));
    put(*lines, "ODCMDRAMT", Value(12500.0));
    confirm_line(*lines, "SHOP RENT FOR MAY");
    // The second line is offered the credit that balances the voucher.
    EXPECT_EQ(rt::access(ui::control(*lines, "ODCMCRAMT"_sym), "VALUE"_sym).number_value(), 12500);
    put(*lines, "ODCMGLACISNO", Value("HDFC 1 "));
    confirm_line(*lines, "");
    rt::send(Value(lines), "TBCANCEL"_sym);
    pump();
    EXPECT_EQ(form->detail_count(), 2);
    rt::send(Value(form), "TBOK"_sym);
    pump();
    rt::send(Value(form), "TBCANCEL"_sym);
    pump();

    // Opened again from the list: its two lines and their totals.
    rt::send(list->server(), "GOTOP"_sym);
    list->TBVIEW({});
    pump();
    form = dynamic_cast<VOUCHERWINDOW*>(list->TBWINDOW.object_value());
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->LVIEWMODE);
    auto* rows = dynamic_cast<gui::BARRAYSERVER*>(
        rt::access(ui::control(*form, "ODCVOUCHERDETAILBROWSER"_sym), "SERVER"_sym).object_value());
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->last_rec(), 2);
    EXPECT_EQ(form->MDRAMOUNT, 12500);
    EXPECT_EQ(form->MCRAMOUNT, 12500);
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::access(ui::control(*form, "ODCMVHDRPART"_sym), "VALUE"_sym))), "");
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*form);
        expect_drawn_whole(d, {"#100", "MVHMACISNO"});
    }
    rt::send(Value(form), "TBCANCEL"_sym);
    pump();
    EXPECT_TRUE(rt::is_true(rt::send(*list, "TBEXIT"_sym)));
    // The ledger holds the voucher whole.
    auto ledger = table("GRLEDGER");
    double sum = 0;
    int count = 0;
    for (ledger->go_top(); !ledger->eof(); ledger->skip(1), ++count) sum += ledger->get("GLAMOUNT"_sym).number_value();
    ledger->CLOSE();
    EXPECT_EQ(count, 2);
    EXPECT_EQ(sum, 0);

    EXPECT_TRUE(company.quiet.boxes.empty()) << company.quiet.boxes.front();
}

// Several lines a side on Qt, typed key by key: a cash payment shows its
// cash line as the credit of both debit lines, a receipt as the debit of
// both credit lines, a journal takes the credit it proposes and a debit
// note two lines on each side; all are saved, the journal opened again, a
// line confirmed as it stood, one removed and one changed, and the ledger
// read back.
TEST(VouchersOnQt, SeveralLinesASideTypedByKeys) {
    if (std::getenv(kScreenEnv)) GTEST_SKIP() << "run in the test's own process";
    QtCompany company;
    add_row("VNTYPE", {{"VTSERIES", Value("JV ")}, {"VTNAME", Value("JOURNAL VOUCHER")}, {"VTRVTYPE", Value("C")}});
    add_row("VNTYPE", {{"VTSERIES", Value("PY ")},
                       {"VTNAME", Value("CASH PAYMENTS")},
                       {"VTACISNO", Value("CASH")},
                       {"VTACDRCRFL", Value(false)},
                       {"VTRVTYPE", Value("C")}});
    add_row("VNTYPE", {{"VTSERIES", Value("RC ")},
                       {"VTNAME", Value("CASH RECEIPTS")},
                       {"VTACISNO", Value("CASH")},
                       {"VTACDRCRFL", Value(true)},
                       {"VTRVTYPE", Value("N")}});
    add_row("VNTYPE", {{"VTSERIES", Value("DN ")}, {"VTNAME", Value("DEBIT NOTE")}, {"VTRVTYPE", Value("C")}});
    rt::assign(GOGLOBALCONST, "CASH"_sym, Value("CASH   "));
    for (auto [code, name, opening] : {std::tuple{"CASH", "CASH IN HAND", -5000.0},
                                       {"RENT", "SHOP RENT", 0.0},
                                       {"TEA", "STAFF TEA", 0.0},
                                       {"HDFC 1", "HDFC BANK", 0.0}})
        add_row("ACCOUNT", {{"ACISNO", Value(code)},
                            {"ACNAME", Value(name)},
                            {"ACOPBAL", Value(opening)},
                            {"ACCURBAL", Value(opening)},
                            {"ACSCISNO", Value(5)}});
    ASSERT_TRUE(GLOBALOPEN());
    // The rows of a table in an order: each row's key text, then its amount.
    auto listing = [](const char* cls, const core::Order& order, const std::function<std::string(DBFSERVER&)>& key,
                      const char* amount, const char* between, const char* after) {
        auto t = table(cls);
        t->lib_setorder(order.value());
        std::string out;
        for (t->go_top(); !t->eof(); t->skip(1)) {
            char amt[32];
            std::snprintf(amt, sizeof amt, "%.2f", t->get(rt::Symbol(amount)).number_value());
            out += key(*t) + between + amt + after;
        }
        t->CLOSE();
        return out;
    };
    auto text = [](DBFSERVER& t, const char* f) { return rt::string_or_empty(t.get(rt::Symbol(f))); };
    auto ledger_lines = [&] {
        return listing(
            "GRLEDGER", names::GRLEDGER::Tag::GL_SR(),
            [&](DBFSERVER& l) {
                return text(l, "GLVTSERIES") + text(l, "GLVHNO") + " " + rt::rtrim(text(l, "GLACISNO"));
            },
            "GLAMOUNT", " ", "\n");
    };
    auto voucher = [&](const char* series, auto&& lines) {
        auto list = rt::ref_cast<VOUCHERBROWSER>(
            rt::create("VOUCHERBROWSER"_sym, {Value(company.shell), Value(), Value(), Value(series)}));
        rt::send(*list, "SHOW"_sym);
        pump();
        alt('A');
        auto* form = dynamic_cast<VOUCHERWINDOW*>(list->TBWINDOW.object_value());
        ASSERT_NE(form, nullptr);
        alt('A');
        auto* d = dynamic_cast<VOUCHERDETAILWINDOW*>(form->TBDETAILWINDOW.object_value());
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(qtgui::widget_visible(*d));
        lines(*form, *d);
        press(gui::VK_ESCAPE);
        alt('O');
        EXPECT_TRUE(company.quiet.boxes.empty()) << company.quiet.boxes.front();
        rt::send(Value(form), "TBCANCEL"_sym);
        pump();
        EXPECT_TRUE(rt::is_true(rt::send(*list, "TBEXIT"_sym)));
        pump();
    };

    voucher("PY", [&](VOUCHERWINDOW& f, VOUCHERDETAILWINDOW& d) {
        key_line(d, "RENT", "1000.10", nullptr);
        key_line(d, "TEA", "50.20", nullptr);
        EXPECT_EQ(money_text(f, "ODCMVHMCRAMOUNT"), "1050.30");
        EXPECT_EQ(money_text(f, "ODCMVHMDRAMOUNT"), "0.00");
    });
    voucher("JV", [&](VOUCHERWINDOW& f, VOUCHERDETAILWINDOW& d) {
        key_line(d, "RENT", "100.10", nullptr);
        key_line(d, "TEA", "50.20", nullptr);
        // The credit that balances both debits is proposed and taken.
        EXPECT_EQ(money_text(d, "ODCMCRAMT"), "150.30");
        key_line(d, "HDFC 1", nullptr, nullptr);
        EXPECT_EQ(f.MCRAMOUNT, 150.30);
    });
    // A receipt's credit lines make its cash line the debit of both.
    voucher("RC", [&](VOUCHERWINDOW& f, VOUCHERDETAILWINDOW& d) {
        key_line(d, "RENT", nullptr, "200.10");
        key_line(d, "TEA", nullptr, "0.20");
        EXPECT_EQ(money_text(f, "ODCMVHMDRAMOUNT"), "200.30");
        EXPECT_EQ(money_text(f, "ODCMVHMCRAMOUNT"), "0.00");
    });
    // A note without a master account: two debits and two credits, the
    // last one the credit proposed.
    voucher("DN", [&](VOUCHERWINDOW& f, VOUCHERDETAILWINDOW& d) {
        key_line(d, "RENT", "10.10", nullptr);
        key_line(d, "TEA", "0.20", nullptr);
        key_line(d, "HDFC 1", nullptr, "0.20");
        EXPECT_EQ(money_text(d, "ODCMCRAMT"), "10.10");
        key_line(d, "CASH", nullptr, nullptr);
        EXPECT_EQ(f.MDRAMOUNT, 10.30);
        EXPECT_EQ(f.MCRAMOUNT, 10.30);
    });
    const std::string others =
        "PY 000001 CASH 1050.30\nPY 000001 RENT -1000.10\nPY 000001 TEA -50.20\n"
        "RC 000001 CASH -200.30\nRC 000001 RENT 200.10\nRC 000001 TEA 0.20\n";
    const std::string note =
        "DN 000001 RENT -10.10\nDN 000001 TEA -0.20\nDN 000001 HDFC 1 0.20\nDN 000001 CASH 10.10\n";
    EXPECT_EQ(ledger_lines(),
              note + "JV 000001 RENT -100.10\nJV 000001 TEA -50.20\nJV 000001 HDFC 1 150.30\n" + others);

    // The journal opened again: the tea line confirmed as it stands, then
    // removed, the bank's credit cut to the rent.
    auto list = rt::ref_cast<VOUCHERBROWSER>(
        rt::create("VOUCHERBROWSER"_sym, {Value(company.shell), Value(), Value(), Value("JV")}));
    rt::send(*list, "SHOW"_sym);
    pump();
    ASSERT_TRUE(rt::is_true(rt::send(list->server(), "SEEK"_sym, {Value("JV 000001")})));
    qtgui::click(*list->grid());
    pump();
    alt('M');
    auto* form = dynamic_cast<VOUCHERWINDOW*>(list->TBWINDOW.object_value());
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(qtgui::widget_visible(*form));
    ASSERT_FALSE(form->LAPPENDMODE);
    ASSERT_EQ(form->detail_count(), 3);
    gui::Element& grid = element(*form, "ODCVOUCHERDETAILBROWSER");
    auto row = [&](int n) {
        qtgui::click(grid);
        pump();
        press(gui::VK_HOME);
        for (int i = 1; i < n; ++i) press(gui::VK_DOWN);
    };
    // The line editor's line confirmed where the amount was typed (a Tab
    // past the last open field would confirm it by itself).
    auto confirm = [&](VOUCHERDETAILWINDOW& d, const char* credit) {
        press(gui::VK_TAB);
        if (credit) {
            select_text(d, "ODCMCRAMT");
            type_text(credit);
        }
        bool answered = false;
        answer_strip(answered);
        alt('O');
        pump();
        EXPECT_TRUE(answered);
    };
    row(2);
    alt('M');
    auto* d = dynamic_cast<VOUCHERDETAILWINDOW*>(form->TBDETAILWINDOW.object_value());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(money_text(*d, "ODCMDRAMT"), "50.20");
    confirm(*d, nullptr);
    EXPECT_EQ(form->MDRAMOUNT, 150.30);
    row(2);
    alt('R');
    EXPECT_EQ(form->detail_count(), 2);
    row(2);
    alt('M');
    d = dynamic_cast<VOUCHERDETAILWINDOW*>(form->TBDETAILWINDOW.object_value());
    ASSERT_NE(d, nullptr);
    confirm(*d, "100.10");
    EXPECT_EQ(form->MDRAMOUNT, 100.10);
    EXPECT_EQ(form->MCRAMOUNT, 100.10);
    alt('O');
    EXPECT_TRUE(company.quiet.boxes.empty()) << company.quiet.boxes.front();
    EXPECT_EQ(ledger_lines(), note + "JV 000001 RENT -100.10\nJV 000001 HDFC 1 100.10\n" + others);
    EXPECT_EQ(listing(
                  "ACCOUNT", names::ACCOUNT::Tag::AC_SR(), [&](DBFSERVER& a) { return rt::rtrim(text(a, "ACISNO")); },
                  "ACCURBAL", "=", " "),
              "CASH=-4139.90 HDFC 1=100.30 RENT=-910.20 TEA=-50.20 ");
    EXPECT_TRUE(rt::is_true(rt::send(*list, "TBEXIT"_sym)));
}

// A bank deposit, a bank withdrawal paid by cheque leaves and a credit
// note, each of several lines typed key by key on Qt; the ledger lines,
// the cheque leaves and the balances read back.
// The bank and note vouchers typed on a real X server too, at either
// screen size: the same run in a process of its own on each.
TEST(VouchersOnQt, DepositsWithdrawalsAndCreditNotesOnXServers) {
    if (screenkit::in_child(kScreenEnv)) GTEST_SKIP() << "the child's own run";
    screenkit::expect_passes_on_x_servers(kScreenEnv,
                                          "VouchersOnQt.DepositsWithdrawalsByChequeAndCreditNotesTypedByKeys");
}

// Run here offscreen, and by the test above on each X server.
TEST(VouchersOnQt, DepositsWithdrawalsByChequeAndCreditNotesTypedByKeys) {
    QtCompany company;
    struct Type {
        const char* series;
        const char* name;
        const char* master;
        bool debit_side;
        const char* prompt;
        const char* kind;
    };
    for (const Type& t : {Type{"DP ", "BANK DEPOSITS", "HDFC 1", true, "Ref.V.No  ", "C"},
                          Type{"WD ", "BANK WITHDRAWALS", "HDFC 1", false, "Cheque No.", "N"},
                          Type{"CN ", "CREDIT NOTE", "", true, "Ref.V.No. ", "C"}})
        add_row("VNTYPE", {{"VTSERIES", Value(t.series)},
                           {"VTNAME", Value(t.name)},
                           {"VTACISNO", Value(t.master)},
                           {"VTACDRCRFL", Value(t.debit_side)},
                           {"VTACEDITFL", Value(true)},
                           {"VTRVPROMPT", Value(t.prompt)},
                           {"VTRVTYPE", Value(t.kind)}});
    rt::assign(GOGLOBALCONST, "CASH"_sym, Value("CASH   "));
    for (auto [code, name, opening] : {std::tuple{"CASH", "CASH IN HAND", -5000.0},
                                       {"RENT", "SHOP RENT", 0.0},
                                       {"TEA", "STAFF TEA", 0.0},
                                       {"HDFC 1", "HDFC BANK", -20000.0}})
        add_row("ACCOUNT", {{"ACISNO", Value(code)},
                            {"ACNAME", Value(name)},
                            {"ACOPBAL", Value(opening)},
                            {"ACCURBAL", Value(opening)},
                            {"ACSCISNO", Value(5)}});
    for (const char* no : {"100201", "100202", "100203"})
        add_row("CHQISSUE", {{"CHQNO", Value(no)}, {"CHQBACISNO", Value("HDFC 1 ")}});
    ASSERT_TRUE(GLOBALOPEN());
    auto text = [](DBFSERVER& t, const char* f) { return rt::string_or_empty(t.get(rt::Symbol(f))); };
    // A table's rows in an order, each row's texts and its amount.
    auto listing = [&](const char* cls, const core::Order& order, const std::function<std::string(DBFSERVER&)>& row) {
        auto t = table(cls);
        t->lib_setorder(order.value());
        std::string out;
        for (t->go_top(); !t->eof(); t->skip(1)) out += row(*t) + "\n";
        t->CLOSE();
        return out;
    };
    auto amount = [](DBFSERVER& t, const char* f) {
        char amt[32];
        std::snprintf(amt, sizeof amt, "%.2f", t.get(rt::Symbol(f)).number_value());
        return std::string(amt);
    };
    auto voucher = [&](const char* series, auto&& lines) {
        auto list = rt::ref_cast<VOUCHERBROWSER>(
            rt::create("VOUCHERBROWSER"_sym, {Value(company.shell), Value(), Value(), Value(series)}));
        rt::send(*list, "SHOW"_sym);
        pump();
        alt('A');
        auto* form = dynamic_cast<VOUCHERWINDOW*>(list->TBWINDOW.object_value());
        ASSERT_NE(form, nullptr);
        alt('A');
        auto* d = dynamic_cast<VOUCHERDETAILWINDOW*>(form->TBDETAILWINDOW.object_value());
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(qtgui::widget_visible(*d));
        lines(*form, *d);
        press(gui::VK_ESCAPE);
        alt('O');
        EXPECT_TRUE(company.quiet.boxes.empty()) << company.quiet.boxes.front();
        rt::send(Value(form), "TBCANCEL"_sym);
        pump();
        EXPECT_TRUE(rt::is_true(rt::send(*list, "TBEXIT"_sym)));
        pump();
    };
    // A withdrawal's line: code, debit and the cheque leaf that pays it.
    auto cheque_line = [&](VOUCHERDETAILWINDOW& d, const std::string& code, const char* debit, const char* leaf) {
        qtgui::click(element(d, "ODCMGLACISNO"));
        pump();
        type_text(code);
        press(gui::VK_TAB);
        retype(d, "ODCMDRAMT", debit);
        retype(d, "ODCMCHEQUELIST", leaf);
        bool answered = false;
        answer_strip(answered);
        alt('O');
        pump();
        EXPECT_TRUE(answered) << code;
    };

    // The deposit: the bank debited for the credits of its lines.
    voucher("DP", [&](VOUCHERWINDOW& f, VOUCHERDETAILWINDOW& d) {
        key_line(d, "RENT", nullptr, "300.00");
        key_line(d, "TEA", nullptr, "0.50");
        EXPECT_EQ(money_text(f, "ODCMVHMDRAMOUNT"), "300.50");
        EXPECT_EQ(money_text(f, "ODCMVHMCRAMOUNT"), "0.00");
    });
    // The withdrawal: two debits, each paid by its own leaf.
    voucher("WD", [&](VOUCHERWINDOW& f, VOUCHERDETAILWINDOW& d) {
        cheque_line(d, "RENT", "700.10", "100201");
        cheque_line(d, "TEA", "9.90", "100202");
        EXPECT_EQ(money_text(f, "ODCMVHMCRAMOUNT"), "710.00");
        EXPECT_EQ(money_text(f, "ODCMVHMDRAMOUNT"), "0.00");
    });
    // The credit note: two debits, a credit, and the credit proposed.
    voucher("CN", [&](VOUCHERWINDOW& f, VOUCHERDETAILWINDOW& d) {
        key_line(d, "RENT", "20.10", nullptr);
        key_line(d, "TEA", "0.20", nullptr);
        key_line(d, "HDFC 1", nullptr, "0.30");
        EXPECT_EQ(money_text(d, "ODCMCRAMT"), "20.00");
        key_line(d, "CASH", nullptr, nullptr);
        EXPECT_EQ(f.MDRAMOUNT, 20.30);
        EXPECT_EQ(f.MCRAMOUNT, 20.30);
    });
    EXPECT_EQ(listing("GRLEDGER", names::GRLEDGER::Tag::GL_SR(),
                      [&](DBFSERVER& l) {
                          return text(l, "GLVTSERIES") + text(l, "GLVHNO") + " " + rt::rtrim(text(l, "GLACISNO")) +
                                 " " + amount(l, "GLAMOUNT");
                      }),
              "CN 000001 RENT -20.10\nCN 000001 TEA -0.20\nCN 000001 HDFC 1 0.30\nCN 000001 CASH 20.00\n"
              "DP 000001 HDFC 1 -300.50\nDP 000001 RENT 300.00\nDP 000001 TEA 0.50\n"
              "WD 000001 HDFC 1 710.00\nWD 000001 RENT -700.10\nWD 000001 TEA -9.90\n");
    // The leaves that paid, with the voucher and the amount; the third
    // still free.
    EXPECT_EQ(listing("CHQISSUE", {},
                      [&](DBFSERVER& c) {
                          return rt::rtrim(text(c, "CHQNO")) + " " + rt::rtrim(text(c, "CHQVHNO")) + " " +
                                 amount(c, "CHQAMOUNT");
                      }),
              "100201 000001 700.10\n100202 000001 9.90\n100203  0.00\n");
    EXPECT_EQ(listing("ACCOUNT", names::ACCOUNT::Tag::AC_SR(),
                      [&](DBFSERVER& a) { return rt::rtrim(text(a, "ACISNO")) + "=" + amount(a, "ACCURBAL"); }),
              "CASH=-4980.00\nHDFC 1=-19590.20\nRENT=-420.20\nTEA=-9.60\n");
}

}  // namespace vouchers_qt_test

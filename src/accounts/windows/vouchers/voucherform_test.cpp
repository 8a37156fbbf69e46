// A journal voucher entered through the voucher list, form and line editor
// as a user would: the type and next number come from the list's default
// series, each confirmed line asks for its narration, the next line
// proposes the amount that balances the voucher, nothing reaches the ledger
// before OK, and an unbalanced voucher is refused with nothing written.
#include "accounts/windows/vouchers/voucherform.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "accounts/testkit.h"
#include "accounts/vouchers/entry.h"
#include "accounts/vouchers/numberturn.h"
#include "accounts/windows/vouchers/voucherlines.h"
#include "accounts/windows/vouchers/voucherlist.h"
#include "core/globaltable.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/accounts/walks.h"
#include "tables/kit/byname.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/lookups/narrationedit.h"
#include "ui/window/table.h"

using namespace accountstest;
using gui::test::Dialog;
using gui::test::kAlt;
using gui::test::Match;

namespace voucherform_test {

// The standard narrations' list where the program has none of its own: a
// browse list over STDPART that opens beside the edit.
class TESTNARRATIONS : public ui::TBTABLE {
    RT_CLASS(TESTNARRATIONS)
public:
    rt::Value POSTINIT(rt::Args a) override {
        Value texts(tables::open_table("STDPART"_sym, {Value(), Value(), Value(), Value(), Value("SP_VAP")}));
        constexpr ui::ColumnDecl kColumns[] = {{"Narration", &names::STDPART::Fld::SPPART, 40}};
        if (ui::TBBROWSER* g = grid(); g && texts.is_object()) ui::use_columns(Value(g), texts, kColumns);
        return ui::TBTABLE::POSTINIT({a[0], a[1], texts});
    }
};
const rt::Class& TESTNARRATIONS::static_class() {
    static const rt::Class& c = rt::ClassDef<TESTNARRATIONS>("NARRATIONBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .method("POSTINIT", &TESTNARRATIONS::POSTINIT)
                                    .build();
    return c;
}

class VoucherForm : public PostingFixture {
protected:
    gui::test::Robot robot;
    rt::Ref<VOUCHERBROWSER> list;

    void SetUp() override {
        PostingFixture::SetUp();
        if (!rt::is_class("NARRATIONBROWSER"_sym)) TESTNARRATIONS::static_class();
        GOMAINWINDOW = Value();
        for (const char* t : {"VNTYPE", "VHEADER", "CHQISSUE", "PDCHDR", "TDSDTL", "STDPART"}) check(t);
        set_global("WITHCODES"_sym, Value(true));
        set_global("DIRECTADDMODE"_sym, Value(false));
        set_global("LSETRESOLUTION"_sym, Value(false));
        set_global("CURRENTDATE"_sym, date(2024, 6, 3));
        set_global("STARTFY"_sym, date(2024, 4, 1));
        set_global("ENDFY"_sym, date(2025, 3, 31));
        auto types = open("VNTYPE");
        add(*types, {{"VTSERIES", Value("JV ")}, {"VTNAME", Value("JOURNAL VOUCHER")}, {"VTRVTYPE", Value("C")}});
        types->CLOSE();
        account("AC1");
        account("AC 2");
        // The series' last voucher: number 44 of 2 May.
        accounts::vouchers::EntryVoucher v;
        v.series = "JV ";
        v.number = "000044";
        v.date = date(2024, 5, 2);
        v.lines = {{serial(128, 129), "AC1    ", -5}, {serial(128, 130), "AC 2   ", 5}};
        ASSERT_TRUE(accounts::vouchers::save_voucher(v));
        ASSERT_TRUE(GLOBALOPEN());
    }
    void TearDown() override {
        if (list && list->alive()) {
            if (auto* f = dynamic_cast<VOUCHERWINDOW*>(list->TBWINDOW.object_value())) {
                if (auto* d = dynamic_cast<gui::Element*>(f->TBDETAILWINDOW.object_value()))
                    rt::send(Value(d), "HIDE"_sym);
                rt::send(Value(f), "HIDE"_sym);
            }
            list->TBEXIT({});
        }
        GLOBALCLOSE();
        PostingFixture::TearDown();
    }
    VOUCHERWINDOW& form() {
        auto* f = dynamic_cast<VOUCHERWINDOW*>(list->TBWINDOW.object_value());
        if (!f) throw std::runtime_error("the list shows no voucher form");
        return *f;
    }
    VOUCHERDETAILWINDOW& lines() {
        auto* d = dynamic_cast<VOUCHERDETAILWINDOW*>(form().TBDETAILWINDOW.object_value());
        if (!d) throw std::runtime_error("the voucher form shows no line form");
        return *d;
    }
    std::string shown_value(rt::Object& w, const char* member) {
        return rt::alltrim(shown(rt::access(rt::access(Value(&w), rt::Symbol(member)), "VALUE"_sym)));
    }
    // One line: account code, the amount on its side, then the narration strip.
    void enter_line(Dialog& d, const char* code, const char* debit, const char* credit, const char* narration,
                    const char* cheque = nullptr) {
        d.set("MGLACISNO", code);
        d.key(gui::VK_TAB);
        // The amount typed and left with Tab, which clears the other side.
        if (debit) {
            d.set("MDRAMT", debit);
            d.key(gui::VK_TAB);
        }
        if (credit) {
            d.set("MCRAMT", credit);
            d.key(gui::VK_TAB);
        }
        if (cheque) d.set("MCHEQUELIST", cheque);
        const std::string text = narration;
        robot.on_modal(Match::cls("VOUCHERDETAILWINDOWNARRATION"), [text](Dialog& strip) {
            // The strip's edit takes the text; its 1 x 1 Ok confirms it.
            rt::assign(rt::access(Value(&strip.window()), "ODCMGLNARRATION"_sym), "VALUE"_sym, Value(text));
            rt::send(Value(&strip.window()), "PBOK"_sym);
        });
        d.key('O', kAlt);
        ASSERT_TRUE(robot.all_expectations_met());
    }
    // The grid's row (from 1) made current as a clerk does: into the grid,
    // Home, then Down.
    void pick_row(Dialog& fd, int row) {
        fd.focus("VOUCHERDETAILBROWSER");
        fd.key(gui::VK_HOME);
        for (int i = 1; i < row; ++i) fd.key(gui::VK_DOWN);
    }
    // The line editor on the current row, in modify mode: the amount on its
    // side changed (nothing when null), the line confirmed with its narration.
    void change_row(Dialog& fd, int row, const char* debit, const char* credit) {
        pick_row(fd, row);
        fd.key('M', kAlt);
        ASSERT_TRUE(lines().visible());
        Dialog dd = robot.driver(lines());
        // The code is left as it stands, as after typing it; the new amount
        // is confirmed where it was typed (a Tab past the last open field
        // would confirm the line itself).
        dd.key(gui::VK_TAB);
        if (debit) dd.set("MDRAMT", debit);
        if (credit) dd.set("MCRAMT", credit);
        robot.on_modal(Match::cls("VOUCHERDETAILWINDOWNARRATION"),
                       [](Dialog& strip) { rt::send(Value(&strip.window()), "PBOK"_sym); });
        dd.key('O', kAlt);
        ASSERT_TRUE(robot.all_expectations_met());
        if (lines().visible()) dd.key(gui::VK_ESCAPE);
    }
    // Alt+R on the row: the line editor strip opens on it in delete mode,
    // its Delete takes the focus and so removes the line at once.
    void remove_row(Dialog& fd, int row) {
        pick_row(fd, row);
        const int before = form().detail_count();
        fd.key('R', kAlt);
        EXPECT_EQ(form().detail_count(), before - 1);
        EXPECT_FALSE(lines().visible());
    }
    // The stored voucher opened from the list in modify mode.
    Dialog modify(const std::string& key) {
        EXPECT_TRUE(rt::is_true(rt::send(list->server(), "SEEK"_sym, {Value(key)}))) << key;
        robot.driver(*list).key('M', kAlt);
        EXPECT_TRUE(form().visible() && !form().LAPPENDMODE);
        return robot.driver(form());
    }
    // The live ledger lines of one voucher (ledger_text's rows of it).
    std::string voucher_lines(const std::string& key) {
        std::string out, all = ledger_text();
        for (size_t at = 0; at < all.size();) {
            size_t end = all.find('\n', at);
            const std::string row = all.substr(at, end - at + 1);
            if (row.size() > 10 && row.substr(0, 3) + row.substr(4, 6) == key) out += row;
            at = end + 1;
        }
        return out;
    }
    std::string shown_cell(const char* member) { return shown_value(form(), member); }
};

TEST_F(VoucherForm, AJournalVoucherIsWrittenWholeOnOkAndRefusedUnbalanced) {
    list = rt::ref_cast<VOUCHERBROWSER>(rt::create("VOUCHERBROWSER"_sym, {Value(), Value(), Value(), Value("JV")}));
    rt::send(Value(list.get()), "SHOW"_sym);
    Dialog l = robot.driver(*list);
    l.key('A', kAlt);
    VOUCHERWINDOW& f = form();
    ASSERT_TRUE(f.visible());
    // The type of the list's series, the next number and the date of voucher 44.
    EXPECT_EQ(shown_value(f, "ODCMVHVTSERIES"), "JV");
    EXPECT_EQ(rt::access(rt::access(Value(&f), "ODCMVHNO"_sym), "VALUE"_sym).number_value(), 45);
    EXPECT_EQ(shown_value(f, "ODCMVHDATE"), "20240502");
    EXPECT_TRUE(rt::alltrim(f.MACISNO).empty());
    Dialog fd = robot.driver(f);
    fd.key('A', kAlt);
    VOUCHERDETAILWINDOW& d = lines();
    ASSERT_TRUE(d.visible());
    Dialog dd = robot.driver(d);
    enter_line(dd, "AC1", "1000", nullptr, "RENT MAY");
    // Nothing is written while the voucher is entered.
    EXPECT_EQ(ledger_text().find("000045"), std::string::npos);
    EXPECT_EQ(f.MDRAMOUNT, 1000);
    // The next line proposes the credit that balances the voucher.
    EXPECT_EQ(shown_value(d, "ODCMCRAMT"), "1000.00");
    EXPECT_EQ(shown_value(d, "ODCMDRAMT"), "0.00");
    enter_line(dd, "AC 2", nullptr, nullptr, "");
    EXPECT_EQ(f.MCRAMOUNT, 1000);
    dd.key(gui::VK_ESCAPE);
    EXPECT_FALSE(d.visible());
    fd.key('O', kAlt);
    EXPECT_TRUE(ui.shown.empty()) << (ui.shown.empty() ? "" : ui.shown[0].text);
    EXPECT_NE(ledger_text().find("JV |000045|128,129|AC1|-1000.00|RENT MAY|"), std::string::npos) << ledger_text();
    EXPECT_NE(ledger_text().find("JV |000045|128,130|AC 2|1000.00||"), std::string::npos) << ledger_text();
    EXPECT_EQ(balance("AC1"), -1005);
    EXPECT_EQ(ledger_faults(), "");
    auto h = open("VHEADER");
    EXPECT_EQ(column(*h, "VHNO"), "000044|000045");
    EXPECT_EQ(column(*h, "VHAMOUNT"), "5.00|1000.00");
    h->CLOSE();

    // The form goes on to the next voucher of the series: number 46, with the
    // date kept. A single debit line leaves it unbalanced: OK refuses it.
    ASSERT_TRUE(f.visible());
    EXPECT_EQ(rt::access(rt::access(Value(&f), "ODCMVHNO"_sym), "VALUE"_sym).number_value(), 46);
    EXPECT_EQ(shown_value(f, "ODCMVHDATE"), "20240502");
    fd.key('A', kAlt);
    enter_line(dd, "AC1", "500", nullptr, "");
    dd.key(gui::VK_ESCAPE);
    fd.key('O', kAlt);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Voucher is UnBalanced by 500.00 Dr");
    ui.shown.clear();
    EXPECT_EQ(ledger_text().find("000046"), std::string::npos);
    EXPECT_EQ(balance("AC1"), -1005);
    h = open("VHEADER");
    EXPECT_EQ(column(*h, "VHNO"), "000044|000045");
    h->CLOSE();
}

// The form's number claimed as every writer claims one: registered in the
// number table under the form's id as the windows always registered it
// (appending, the series, the number padded to 40), passed over by another
// writer's claim while the form holds it, given back pending when the
// form is left without OK, and handed out again to the next form.
TEST_F(VoucherForm, TheFormsNumberIsClaimedInTheNumberTableAndHonouredByOtherWriters) {
    auto* g = dynamic_cast<GLOBALTABLE*>(GOGLOBALTABLE.object_value());
    ASSERT_TRUE(g);
    auto rows = [g] {
        std::string out;
        g->refresh();
        g->lib_setorder(Value(0));
        for (g->go_top(); !g->eof(); g->skip(1)) {
            const std::string sr = rt::string_or_empty(g->get("SR"_sym));
            if (sr == "GLBMI") continue;
            out += rt::string_or_empty(g->get("TRNID"_sym)) + "|" + sr + "|" +
                   rt::string_or_empty(g->get("USERID"_sym)) + "|" + rt::string_or_empty(g->get("NO"_sym)) + "\n";
        }
        g->lib_setorder(Value(1));
        return out;
    };
    const std::string no45 = std::string(38, '0') + "45";
    list = rt::ref_cast<VOUCHERBROWSER>(rt::create("VOUCHERBROWSER"_sym, {Value(), Value(), Value(), Value("JV")}));
    rt::send(Value(list.get()), "SHOW"_sym);
    Dialog l = robot.driver(*list);
    l.key('A', kAlt);
    VOUCHERWINDOW& f = form();
    ASSERT_TRUE(f.visible());
    EXPECT_EQ(rt::access(rt::access(Value(&f), "ODCMVHNO"_sym), "VALUE"_sym).number_value(), 45);
    ASSERT_EQ(f.MACHINEID.size(), 15u);
    EXPECT_EQ(rows(), "A|JV   |" + f.MACHINEID + "|" + no45 + "\n");
    {
        // Another writer meanwhile: 46, and 45 stays the form's.
        accounts::vouchers::NumberTurn other;
        EXPECT_EQ(other.claim("JV"), "000046");
    }
    EXPECT_TRUE(ui.shown.empty()) << ui.shown[0].text;
    // Left without OK: 45 is pending, and the next form is given it again.
    rt::send(Value(&f), "TBCANCEL"_sym);
    EXPECT_EQ(rows().find("A|JV   |"), std::string::npos) << rows();
    EXPECT_NE(rows().find("P|JV   |" + f.MACHINEID + "|" + no45), std::string::npos) << rows();
    if (f.visible()) rt::send(Value(&f), "HIDE"_sym);
    l.key('A', kAlt);
    EXPECT_EQ(rt::access(rt::access(Value(&form()), "ODCMVHNO"_sym), "VALUE"_sym).number_value(), 45);
    EXPECT_NE(rows().find("A|JV   |" + form().MACHINEID + "|" + no45), std::string::npos) << rows();
    EXPECT_TRUE(ui.shown.empty()) << ui.shown[0].text;
}

TEST_F(VoucherForm, AnAmountBelowZeroOrTooLargeIsRefusedWithTheRuleItBreaks) {
    list = rt::ref_cast<VOUCHERBROWSER>(rt::create("VOUCHERBROWSER"_sym, {Value(), Value(), Value(), Value("JV")}));
    rt::send(Value(list.get()), "SHOW"_sym);
    Dialog l = robot.driver(*list);
    l.key('A', kAlt);
    Dialog fd = robot.driver(form());
    fd.key('A', kAlt);
    VOUCHERDETAILWINDOW& d = lines();
    Dialog dd = robot.driver(d);
    // A debit below zero, a billion, thirteen digits (the field takes ten
    // before the point: what is left is still more than the ledger holds
    // with the sign of a debit) and the field's own largest value.
    const struct {
        const char* field;
        const char* typed;
        const char* why;
    } cases[] = {
        {"MDRAMT", "-50", "Invalid Value in Debit Amount Field\r\nAn amount may not be below zero."},
        {"MDRAMT", "1000000000", "Invalid Value in Debit Amount Field\r\nAn amount must be below 1,000,000,000.00."},
        {"MDRAMT", "1234567890123", "Invalid Value in Debit Amount Field\r\nAn amount must be below 1,000,000,000.00."},
        {"MCRAMT", "-0.01", "Invalid Value in Credit Amount Field\r\nAn amount may not be below zero."},
        {"MCRAMT", "9999999999.99", "Invalid Value in Credit Amount Field\r\nAn amount must be below 1,000,000,000.00."},
    };
    auto hook = [](const char* field) { return rt::Symbol(std::string("TBValid_") + field); };
    for (const auto& c : cases) {
        dd.set("MGLACISNO", "AC1");
        dd.key(gui::VK_TAB);
        dd.set(c.field, c.typed);
        // Leaving the field: its check refuses the amount with the rule.
        ui.shown.clear();
        const Value amount = dd.peek(c.field);
        EXPECT_FALSE(rt::is_true(rt::send(Value(&d), hook(c.field), {amount, Value(&dd.control(c.field)), Value(false)})))
            << c.typed;
        EXPECT_TRUE(ui.showed("error", c.why)) << c.typed << ": " << (ui.shown.empty() ? "" : ui.shown[0].text);
        // OK on the line refuses it too, back in the field.
        ui.shown.clear();
        dd.key('O', kAlt);
        EXPECT_TRUE(ui.showed("error", c.why)) << c.typed << ": " << (ui.shown.empty() ? "" : ui.shown[0].text);
        EXPECT_EQ(dd.focus_name(), c.field) << c.typed;
        EXPECT_EQ(form().detail_count(), 0) << c.typed;
        dd.set(c.field, "0");
    }
    // The largest amount stands.
    ui.shown.clear();
    dd.set("MDRAMT", "999999999.99");
    EXPECT_TRUE(rt::is_true(rt::send(Value(&d), hook("MDRAMT"), {dd.peek("MDRAMT"), Value(&dd.control("MDRAMT")), Value(false)})));
    EXPECT_TRUE(ui.shown.empty()) << (ui.shown.empty() ? "" : ui.shown[0].text);
    EXPECT_EQ(shown_value(d, "ODCMDRAMT"), "999999999.99");
    dd.key(gui::VK_ESCAPE);
    rt::send(Value(&form()), "TBCANCEL"_sym);
    ui.shown.clear();
    EXPECT_EQ(ledger_text().find("000045"), std::string::npos);
}

// Each kind of voucher the form carries, with the types a new company
// gets: journals and notes without a master account take debit and credit
// lines, receipts and deposits credit lines against their debited cash or
// bank, payments and withdrawals (paid by cheque leaves) debit lines
// against their credited master. Several lines a side, amounts that binary
// fractions do not add up exactly; each voucher entered, saved, changed
// unchanged, changed, reopened and cut down by two lines, the ledger read
// back from its tables each time.
TEST_F(VoucherForm, EveryKindTakesSeveralLinesASideThroughEntryChangeAndRemoval) {
    for (const char* c : {"AC3", "AC4"}) account(c);
    // Cash and bank in hand, so that a payment leaves them in debit.
    account("CASH", -1000);
    account("BANK", -5000);
    set_global("CASH"_sym, Value("CASH   "));
    auto types = open("VNTYPE");
    struct Type {
        const char* series;
        const char* name;
        const char* master;
        bool debit_side;
        const char* prompt;
        const char* kind;
    };
    const Type kTypes[] = {
        {"RC ", "CASH RECEIPTS", "CASH", true, "Receipt No", "N"},
        {"PY ", "CASH PAYMENTS", "CASH", false, "Ref.V.No. ", "C"},
        {"DP ", "BANK DEPOSITS", "BANK", true, "Ref.V.No  ", "C"},
        {"WD ", "BANK WITHDRAWALS", "BANK", false, "Cheque No.", "N"},
        {"CN ", "CREDIT NOTE", "", true, "Ref.V.No. ", "C"},
        {"DN ", "DEBIT NOTE", "", true, "Ref.V.No. ", "C"},
    };
    for (const Type& t : kTypes)
        add(*types, {{"VTSERIES", Value(t.series)},
                     {"VTNAME", Value(t.name)},
                     {"VTACISNO", Value(t.master)},
                     {"VTACDRCRFL", Value(t.debit_side)},
                     {"VTACEDITFL", Value(true)},
                     {"VTRVPROMPT", Value(t.prompt)},
                     {"VTRVTYPE", Value(t.kind)}});
    types->CLOSE();
    auto leaves = open("CHQISSUE");
    for (const char* no : {"100201", "100202", "100203"})
        add(*leaves, {{"CHQNO", Value(no)}, {"CHQBACISNO", Value("BANK   ")}});
    leaves->CLOSE();

    auto bal = [&](const char* code) { return balance(code); };
    for (const char* sr : {"JV", "RC", "PY", "DP", "WD", "CN", "DN"}) {
        SCOPED_TRACE(sr);
        const std::string series = rt::padr(sr, 3);
        const std::string no = series == "JV " ? "000045" : "000001";
        const std::string key = series + no;
        std::string master, side;  // master account; "D" when it is debited
        for (const Type& t : kTypes)
            if (series == t.series) {
                master = t.master;
                side = t.debit_side ? "D" : "C";
            }
        const bool journal = master.empty();
        const bool cheques = series == "WD ";
        // Credits for a debited master, debits for a credited one.
        const bool lines_credit = !journal && side == "D";
        const std::map<std::string, double> before = {{"AC1", bal("AC1")},   {"AC 2", bal("AC 2")},
                                                      {"AC3", bal("AC3")},   {"AC4", bal("AC4")},
                                                      {"CASH", bal("CASH")}, {"BANK", bal("BANK")}};
        auto moved = [&](const char* code) { return tables::accounts::round2(bal(code) - before.at(code)); };

        list = rt::ref_cast<VOUCHERBROWSER>(rt::create("VOUCHERBROWSER"_sym, {Value(), Value(), Value(), Value(sr)}));
        rt::send(Value(list.get()), "SHOW"_sym);
        robot.driver(*list).key('A', kAlt);
        VOUCHERWINDOW& f = form();
        ASSERT_EQ(rt::alltrim(f.MACISNO), master);
        Dialog fd = robot.driver(f);
        fd.key('A', kAlt);
        ASSERT_TRUE(lines().visible());
        Dialog dd = robot.driver(lines());
        if (journal) {
            // Two debits, a credit, and the credit the editor proposes.
            enter_line(dd, "AC1", "100.10", nullptr, "FIRST");
            enter_line(dd, "AC 2", "50.20", nullptr, "");
            EXPECT_EQ(shown_value(lines(), "ODCMCRAMT"), "150.30");
            enter_line(dd, "AC3", nullptr, "50.20", "");
            EXPECT_EQ(shown_value(lines(), "ODCMCRAMT"), "100.10");
            EXPECT_EQ(shown_value(lines(), "ODCMDRAMT"), "0.00");
            enter_line(dd, "AC4", nullptr, nullptr, "");
            EXPECT_EQ(shown_value(lines(), "ODCMCRAMT"), "0.00");
            EXPECT_EQ(shown_value(lines(), "ODCMDRAMT"), "0.00");
        } else {
            const char* dr[] = {"100.10", "50.20", "0.30"};
            const char* codes[] = {"AC1", "AC 2", "AC3"};
            const char* leaf[] = {"100201", "100202", "100203"};
            for (int i = 0; i < 3; ++i)
                enter_line(dd, codes[i], lines_credit ? nullptr : dr[i], lines_credit ? dr[i] : nullptr,
                           i == 0 ? "FIRST" : "", cheques ? leaf[i] : nullptr);
        }
        dd.key(gui::VK_ESCAPE);
        EXPECT_EQ(f.MDRAMOUNT, journal ? 150.30 : lines_credit ? 0 : 150.60);
        EXPECT_EQ(f.MCRAMOUNT, journal ? 150.30 : lines_credit ? 150.60 : 0);
        if (!journal) {
            // The master line stands on its side for the lines' sum.
            EXPECT_EQ(shown_cell(side == "D" ? "ODCMVHMDRAMOUNT" : "ODCMVHMCRAMOUNT"), "150.60");
            EXPECT_EQ(shown_cell(side == "D" ? "ODCMVHMCRAMOUNT" : "ODCMVHMDRAMOUNT"), "0.00");
        }
        fd.key('O', kAlt);
        ASSERT_TRUE(ui.shown.empty()) << ui.shown[0].text;
        const std::string m = rt::padr(master, 4) == "CASH" ? "CASH" : "BANK";
        auto line = [&](int item, const char* code, const char* amount, const char* narration = "") {
            return series + "|" + no + "|128," + std::to_string(item) + "|" + code + "|" + amount + "|" + narration +
                   "|\n";
        };
        auto sign = [&](const char* amount) { return std::string(lines_credit ? "" : "-") + amount; };
        std::string stored;
        if (journal)
            stored = line(129, "AC1", "-100.10", "FIRST") + line(130, "AC 2", "-50.20") + line(131, "AC3", "50.20") +
                     line(132, "AC4", "100.10");
        else
            stored = line(128, m.c_str(), lines_credit ? "-150.60" : "150.60") +
                     line(129, "AC1", sign("100.10").c_str(), "FIRST") + line(130, "AC 2", sign("50.20").c_str()) +
                     line(131, "AC3", sign("0.30").c_str());
        EXPECT_EQ(voucher_lines(key), stored);
        EXPECT_EQ(ledger_faults(), "");
        EXPECT_EQ(moved("AC1"), lines_credit ? 100.10 : -100.10);
        EXPECT_EQ(moved("AC 2"), lines_credit ? 50.20 : -50.20);
        if (!journal) {
            EXPECT_EQ(moved(m.c_str()), lines_credit ? -150.60 : 150.60);
        }
        if (cheques) {
            auto c = open("CHQISSUE");
            EXPECT_EQ(column(*c, "CHQVHNO"), "000001|000001|000001");
            EXPECT_EQ(column(*c, "CHQAMOUNT"), "100.10|50.20|0.30");
            c->CLOSE();
        }
        ASSERT_TRUE(f.visible() && f.LAPPENDMODE);
        rt::send(Value(&f), "TBCANCEL"_sym);

        // Opened again, a line confirmed as it stands: the voucher is saved
        // as it was.
        Dialog first = modify(key);
        EXPECT_EQ(form().MDRAMOUNT, journal ? 150.30 : lines_credit ? 0 : 150.60);
        change_row(first, 2, nullptr, nullptr);
        EXPECT_EQ(form().MDRAMOUNT, journal ? 150.30 : lines_credit ? 0 : 150.60);
        EXPECT_EQ(form().MCRAMOUNT, journal ? 150.30 : lines_credit ? 150.60 : 0);
        first.key('O', kAlt);
        ASSERT_TRUE(ui.shown.empty()) << ui.shown[0].text;
        EXPECT_FALSE(form().visible());
        EXPECT_EQ(voucher_lines(key), stored);
        EXPECT_EQ(ledger_faults(), "");

        // The first line cut to 90.10 (a journal's last credit too).
        Dialog second = modify(key);
        if (journal) {
            change_row(second, 1, "90.10", nullptr);
            change_row(second, 4, nullptr, "90.10");
        } else {
            change_row(second, 1, lines_credit ? nullptr : "90.10", lines_credit ? "90.10" : nullptr);
            EXPECT_EQ(shown_cell(side == "D" ? "ODCMVHMDRAMOUNT" : "ODCMVHMCRAMOUNT"), "140.60");
        }
        second.key('O', kAlt);
        ASSERT_TRUE(ui.shown.empty()) << ui.shown[0].text;
        EXPECT_EQ(moved("AC1"), lines_credit ? 90.10 : -90.10);
        if (journal) {
            EXPECT_EQ(moved("AC4"), 90.10);
        } else {
            EXPECT_EQ(moved(m.c_str()), lines_credit ? -140.60 : 140.60);
        }
        EXPECT_EQ(ledger_faults(), "");

        // Two lines removed: a journal's middle debit and credit, the
        // others' second and third line.
        Dialog third = modify(key);
        remove_row(third, 3);
        remove_row(third, 2);
        EXPECT_EQ(form().detail_count(), journal ? 2 : 1);
        third.key('O', kAlt);
        ASSERT_TRUE(ui.shown.empty()) << ui.shown[0].text;
        if (journal)
            stored = line(129, "AC1", "-90.10", "FIRST") + line(132, "AC4", "90.10");
        else
            stored = line(128, m.c_str(), lines_credit ? "-90.10" : "90.10") +
                     line(129, "AC1", sign("90.10").c_str(), "FIRST");
        EXPECT_EQ(voucher_lines(key), stored);
        EXPECT_EQ(moved("AC 2"), 0);
        EXPECT_EQ(moved("AC3"), 0);
        if (!journal) {
            EXPECT_EQ(moved(m.c_str()), lines_credit ? -90.10 : 90.10);
        }
        EXPECT_EQ(ledger_faults(), "");
        auto h = open("VHEADER");
        h->lib_setorder(Value("VH_SR"));
        ASSERT_TRUE(h->seek(Value(key), false));
        EXPECT_EQ(number(*h, "VHAMOUNT"), 90.10);
        h->CLOSE();
        if (cheques) {
            // The removed lines' leaves are free again.
            auto c = open("CHQISSUE");
            EXPECT_EQ(column(*c, "CHQVHNO"), "000001|      |      ");
            c->CLOSE();
        }

        // Viewed: the totals of what is stored.
        ASSERT_TRUE(rt::is_true(rt::send(list->server(), "SEEK"_sym, {Value(key)})));
        robot.driver(*list).key('V', kAlt);
        EXPECT_TRUE(form().LVIEWMODE);
        EXPECT_EQ(form().MDRAMOUNT, lines_credit ? 0 : 90.10);
        EXPECT_EQ(form().MCRAMOUNT, !lines_credit && !journal ? 0 : 90.10);
        rt::send(Value(&form()), "TBCANCEL"_sym);
        list->TBEXIT({});
        list.reset();
    }
}

// The type's name stands for the type: the list's series shows its name,
// and a name the clerk blanked refuses the voucher though the series the
// form had stays.
TEST_F(VoucherForm, AVoucherWithoutTheTypesNameIsRefused) {
    list = rt::ref_cast<VOUCHERBROWSER>(rt::create("VOUCHERBROWSER"_sym, {Value(), Value(), Value(), Value("JV")}));
    rt::send(Value(list.get()), "SHOW"_sym);
    robot.driver(*list).key('A', kAlt);
    VOUCHERWINDOW& f = form();
    EXPECT_EQ(shown_value(f, "ODCMVHVTNAME"), "JOURNAL VOUCHER");
    Dialog fd = robot.driver(f);
    fd.set("MVHVTNAME", "");
    fd.key(gui::VK_DELETE);
    fd.key('A', kAlt);
    EXPECT_EQ(f.series(), "JV ");
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Empty Voucher Type");
    ui.shown.clear();
    EXPECT_FALSE(f.TBDETAILVISIBLE());
    // The name typed again opens the types' list, where Enter takes it: the
    // voucher goes through.
    fd.set("MVHVTNAME", "JOURNAL");
    fd.key(gui::VK_RETURN);
    EXPECT_EQ(shown_value(f, "ODCMVHVTNAME"), "JOURNAL VOUCHER");
    fd.key('A', kAlt);
    EXPECT_TRUE(ui.shown.empty()) << ui.shown[0].text;
    ASSERT_TRUE(f.TBDETAILVISIBLE());
    Dialog dd = robot.driver(lines());
    enter_line(dd, "AC1", "10", nullptr, "");
    enter_line(dd, "AC 2", nullptr, nullptr, "");
    dd.key(gui::VK_ESCAPE);
    fd.key('O', kAlt);
    EXPECT_TRUE(ui.shown.empty()) << ui.shown[0].text;
    EXPECT_NE(ledger_text().find("JV |000045|128,130|AC 2|10.00||"), std::string::npos) << ledger_text();
}

// A line whose account went from the chart while the voucher was entered
// (another station deleted it): OK refuses the voucher with the one
// message that names the account, and nothing else goes wrong after it:
// no runtime error, no header row, no ledger line, the form still open on
// the voucher for the clerk to mend. A new voucher and a change of a
// stored one alike.
TEST_F(VoucherForm, AVoucherNamingAnAccountNotInTheChartIsRefusedWithOneMessage) {
    account("AC 3");
    list = rt::ref_cast<VOUCHERBROWSER>(rt::create("VOUCHERBROWSER"_sym, {Value(), Value(), Value(), Value("JV")}));
    rt::send(Value(list.get()), "SHOW"_sym);
    robot.driver(*list).key('A', kAlt);
    VOUCHERWINDOW& f = form();
    Dialog fd = robot.driver(f);
    fd.key('A', kAlt);
    Dialog dd = robot.driver(lines());
    enter_line(dd, "AC1", "250", nullptr, "");
    enter_line(dd, "AC 3", nullptr, "100", "");
    enter_line(dd, "AC 2", nullptr, nullptr, "");
    dd.key(gui::VK_ESCAPE);
    ASSERT_TRUE(ui.shown.empty()) << ui.shown[0].text;
    {
        auto a = open("ACCOUNT");
        a->lib_setorder(Value("AC_SR"));
        ASSERT_TRUE(a->seek(Value("AC 3   "), false));
        ASSERT_TRUE(a->RECLOCK(Value()));
        a->delete_record();
        a->COMMITANDUNLOCK();
        a->CLOSE();
    }
    const auto ledger_before = testkit::rows_by_dbfread(dir.file("GRLEDGER.DBF"), "GLVTSERIES,GLVHNO,GLACISNO");
    fd.key('O', kAlt);
    std::string told;
    for (const testkit::Shown& b : ui.shown) told += b.kind + ": " + b.text + "\n";
    for (const rt::Error& e : errors) told += "runtime error: " + e.text() + "\n";
    EXPECT_EQ(told,
              "error: Voucher JV-000045 names account AC 3, which is not in the chart of accounts. Nothing was "
              "saved.\n");
    ui.shown.clear();
    errors.clear();
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(ledger_text().find("000045"), std::string::npos);
    const std::vector<std::string> header_44{"JV|000044|5.0"};
    if (ledger_before) {
        EXPECT_EQ(testkit::rows_by_dbfread(dir.file("GRLEDGER.DBF"), "GLVTSERIES,GLVHNO,GLACISNO"), ledger_before);
        EXPECT_EQ(testkit::rows_by_dbfread(dir.file("VHEADER.DBF"), "VHVTSERIES,VHNO,VHAMOUNT"), header_44);
    }
    rt::send(Value(&f), "TBCANCEL"_sym);

    // The same in a change of the stored voucher 44: a line on an account
    // that goes meanwhile; the stored voucher stays as it was.
    account("AC 4");
    Dialog md = modify("JV 000044");
    md.key('A', kAlt);
    Dialog ld = robot.driver(lines());
    enter_line(ld, "AC 4", "7", nullptr, "");
    enter_line(ld, "AC1", nullptr, "7", "");
    ld.key(gui::VK_ESCAPE);
    {
        auto a = open("ACCOUNT");
        a->lib_setorder(Value("AC_SR"));
        ASSERT_TRUE(a->seek(Value("AC 4   "), false));
        ASSERT_TRUE(a->RECLOCK(Value()));
        a->delete_record();
        a->COMMITANDUNLOCK();
        a->CLOSE();
    }
    ui.shown.clear();
    md.key('O', kAlt);
    told.clear();
    for (const testkit::Shown& b : ui.shown) told += b.kind + ": " + b.text + "\n";
    for (const rt::Error& e : errors) told += "runtime error: " + e.text() + "\n";
    EXPECT_EQ(told,
              "error: Voucher JV-000044 names account AC 4, which is not in the chart of accounts. Nothing was "
              "saved.\n");
    ui.shown.clear();
    errors.clear();
    if (ledger_before) {
        EXPECT_EQ(testkit::rows_by_dbfread(dir.file("GRLEDGER.DBF"), "GLVTSERIES,GLVHNO,GLACISNO"), ledger_before);
        EXPECT_EQ(testkit::rows_by_dbfread(dir.file("VHEADER.DBF"), "VHVTSERIES,VHNO,VHAMOUNT"), header_44);
    }
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(VoucherForm, TheNarrationEditMovesOnWithEnterAndOpensItsListOnF4) {
    list = rt::ref_cast<VOUCHERBROWSER>(rt::create("VOUCHERBROWSER"_sym, {Value(), Value(), Value(), Value("JV")}));
    rt::send(Value(list.get()), "SHOW"_sym);
    Dialog l = robot.driver(*list);
    l.key('A', kAlt);
    VOUCHERWINDOW& f = form();
    const Value edit = rt::access(Value(&f), "ODCMVHDRPART"_sym);
    auto* narration = dynamic_cast<ui::TBNARRATIONEDIT*>(edit.object_value());
    ASSERT_NE(narration, nullptr);
    // The window its list belongs to: the first owner that is no data window
    // (the voucher list has none here).
    EXPECT_EQ(ui::NONDATAWINDOWOWNER(Value(&f)).object_value(), nullptr);
    EXPECT_EQ(ui::NONDATAWINDOWOWNER(edit).object_value(), narration);
    EXPECT_TRUE(ui::NONDATAWINDOWOWNER(Value()).is_nil());
    EXPECT_EQ(narration->trailing_button, 2);
    ASSERT_TRUE(f.enabled());
    Dialog fd = robot.driver(f);
    fd.focus("MVHDRPART");
    fd.type("BEING RENT");
    fd.key(gui::VK_RETURN);
    robot.run_until_idle();
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(rt::access(edit, "VALUE"_sym))), "BEING RENT");
    gui::Element* focus = gui::model().focus();
    EXPECT_NE(focus, static_cast<gui::Element*>(narration));
    // F4 opens the standard narrations beside the edit.
    fd.focus("MVHDRPART");
    fd.key(gui::VK_F4);
    auto* shown_list = dynamic_cast<gui::Element*>(narration->ONARRATIONBROWSER.object_value());
    ASSERT_NE(shown_list, nullptr);
    EXPECT_TRUE(rt::is_true(rt::send(narration->ONARRATIONBROWSER, "ISVISIBLE"_sym)));
    rt::send(narration->ONARRATIONBROWSER, "HIDE"_sym);
}

TEST_F(VoucherForm, AReceiptsMasterLineBalancesItAndFollowsAChangedLine) {
    // Cash receipts: the cash account is debited by the voucher's own line.
    account("CASH");
    auto types = open("VNTYPE");
    add(*types, {{"VTSERIES", Value("RC ")},
                 {"VTNAME", Value("CASH RECEIPTS")},
                 {"VTACISNO", Value("CASH")},
                 {"VTACDRCRFL", Value(true)},
                 {"VTRVTYPE", Value("N")},
                 {"VTRVPROMPT", Value("Receipt No")}});
    types->CLOSE();
    list = rt::ref_cast<VOUCHERBROWSER>(rt::create("VOUCHERBROWSER"_sym, {Value(), Value(), Value(), Value("RC")}));
    rt::send(Value(list.get()), "SHOW"_sym);
    Dialog l = robot.driver(*list);
    l.key('A', kAlt);
    VOUCHERWINDOW& f = form();
    EXPECT_EQ(rt::alltrim(f.MACISNO), "CASH");
    EXPECT_TRUE(f.MACDRFLAG);
    EXPECT_EQ(f.MRVPICT, "9999999999");
    EXPECT_EQ(rt::alltrim(shown(rt::access(rt::access(Value(&f), "ODCHEADREFNO"_sym), "CAPTION"_sym))), "Receipt No");
    Dialog fd = robot.driver(f);
    fd.key('A', kAlt);
    ASSERT_TRUE(f.TBDETAILVISIBLE());
    VOUCHERDETAILWINDOW& d = lines();
    // Lines of a voucher that debits its master account take credits only.
    EXPECT_FALSE(rt::is_true(rt::send(rt::access(Value(&d), "ODCMDRAMT"_sym), "ISENABLED"_sym)));
    Dialog dd = robot.driver(d);
    enter_line(dd, "AC1", nullptr, "100", "");
    enter_line(dd, "AC 2", nullptr, "50", "");
    dd.key(gui::VK_ESCAPE);
    EXPECT_EQ(shown_value(f, "ODCMVHMDRAMOUNT"), "150.00");
    EXPECT_EQ(f.MVHAMOUNT, 150);
    fd.key('O', kAlt);
    EXPECT_TRUE(ui.shown.empty()) << (ui.shown.empty() ? "" : ui.shown[0].text);
    EXPECT_EQ(balance("CASH"), -150);
    EXPECT_NE(ledger_text().find("RC |000001|128,128|CASH|-150.00||"), std::string::npos) << ledger_text();
    EXPECT_EQ(ledger_faults(), "");
    // The form goes on to the next voucher; left, its number is given back.
    ASSERT_TRUE(f.visible() && f.LAPPENDMODE);
    rt::send(Value(&f), "TBCANCEL"_sym);

    // Changed: the first line from 100 to 70; the old master amount is taken
    // off the cash account before the new one is added.
    ASSERT_TRUE(rt::is_true(rt::send(list->server(), "SEEK"_sym, {Value("RC 000001")})));
    l.key('M', kAlt);
    ASSERT_TRUE(f.visible());
    EXPECT_FALSE(f.LAPPENDMODE);
    EXPECT_EQ(f.MCRAMOUNT, 150);
    auto* rows = dynamic_cast<gui::BARRAYSERVER*>(rt::access(f.TBDETAILBROWSER, "SERVER"_sym).object_value());
    ASSERT_NE(rows, nullptr);
    rows->go_top();
    fd.key('M', kAlt);
    ASSERT_TRUE(lines().visible());
    EXPECT_EQ(shown_value(lines(), "ODCMCRAMT"), "100.00");
    Dialog md = robot.driver(lines());
    rt::assign(rt::access(Value(&lines()), "ODCMCRAMT"_sym), "VALUE"_sym, Value(70.0));
    const std::string none;
    robot.on_modal(Match::cls("VOUCHERDETAILWINDOWNARRATION"),
                   [none](Dialog& strip) { rt::send(Value(&strip.window()), "PBOK"_sym); });
    md.key('O', kAlt);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(f.MCRAMOUNT, 120);
    fd.key('O', kAlt);
    EXPECT_TRUE(ui.shown.empty()) << (ui.shown.empty() ? "" : ui.shown[0].text);
    EXPECT_EQ(balance("CASH"), -120);
    EXPECT_EQ(balance("AC1"), 65);
    auto h = open("VHEADER");
    EXPECT_EQ(column(*h, "VHAMOUNT"), "5.00|120.00");
    h->CLOSE();
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(VoucherForm, AVoucherIsRemovedWholeUnlessATdsEntryNamesIt) {
    list = rt::ref_cast<VOUCHERBROWSER>(rt::create("VOUCHERBROWSER"_sym, {Value(), Value(), Value(), Value("JV")}));
    rt::send(Value(list.get()), "SHOW"_sym);
    Dialog l = robot.driver(*list);
    auto tds = open("TDSDTL");
    add(*tds, {{"TDSVHVTSR", Value("JV ")}, {"TDSVHNO", Value("000044")}});
    tds->CLOSE();
    rt::send(list->server(), "GOTOP"_sym);
    l.key('R', kAlt);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Error");
    EXPECT_EQ(ui.shown[0].text, "TDS Entry Exist,First Remove Entry");
    ui.shown.clear();
    EXPECT_EQ(balance("AC1"), -5);
    tds = open("TDSDTL");
    tds->go_top();
    tds->RECLOCK(Value());
    tds->delete_record();
    tds->COMMITANDUNLOCK();
    tds->CLOSE();
    // Without it the voucher goes with its lines; the balances come back.
    l.key('R', kAlt);
    VOUCHERWINDOW& f = form();
    ASSERT_TRUE(f.LDELETEMODE);
    Dialog fd = robot.driver(f);
    fd.key('D', kAlt);
    EXPECT_EQ(ledger_text(), "");
    EXPECT_EQ(balance("AC1"), 0);
    EXPECT_EQ(balance("AC 2"), 0);
    auto h = open("VHEADER");
    EXPECT_TRUE(values(*h, "VHNO").empty());
    h->CLOSE();
}

// A list read, or a removal form opened on voucher 44, before another
// station removed 44 and gave its number to a voucher of its own: the
// clerk's Remove names the voucher read, and is refused in words with the
// other station's voucher left as it stands. Remove of the voucher as it
// stands then goes through.
TEST_F(VoucherForm, ARemoveOfAVoucherWhoseNumberAnotherStationGaveAgainIsRefused) {
    for (const bool form_open : {false, true}) {
        SCOPED_TRACE(form_open ? "the removal form open" : "the list read");
        list = rt::ref_cast<VOUCHERBROWSER>(rt::create("VOUCHERBROWSER"_sym, {Value(), Value(), Value(), Value("JV")}));
        rt::send(Value(list.get()), "SHOW"_sym);
        Dialog l = robot.driver(*list);
        rt::send(list->server(), "GOTOP"_sym);
        ASSERT_EQ(shown(rt::send(list->server(), "FIELDGET"_sym, {Value("VHNO"_sym)})), "000044");
        if (form_open) {
            l.key('R', kAlt);
            ASSERT_TRUE(form().LDELETEMODE && form().visible());
        }
        // The other station: 44 removed, then a voucher of its own under 44
        // (three lines).
        ASSERT_TRUE(accounts::vouchers::remove_voucher("JV ", "000044", true));
        accounts::vouchers::EntryVoucher other;
        other.series = "JV ";
        other.number = "000044";
        other.date = date(2024, 5, 20);
        other.fresh = true;
        other.lines = {{serial(128, 129), "AC1    ", -300},
                       {serial(128, 130), "AC 2   ", 200},
                       {serial(128, 131), "AC 2   ", 100}};
        ASSERT_TRUE(accounts::vouchers::save_voucher(other));
        const std::string books = ledger_text();
        ui.shown.clear();
        if (!form_open) l.key('R', kAlt);
        if (list->TBWINDOW.is_object() && form().LDELETEMODE && form().visible()) robot.driver(form()).key('D', kAlt);
        std::string told;
        for (const testkit::Shown& b : ui.shown) told += b.kind + ": " + b.text + "\n";
        for (const rt::Error& e : errors) told += "runtime error: " + e.text() + "\n";
        EXPECT_EQ(told, "error: Voucher JV-000044 was changed or removed at another station: it was not removed.\n");
        ui.shown.clear();
        errors.clear();
        EXPECT_EQ(ledger_text(), books);
        EXPECT_EQ(balance("AC1"), -300);
        auto h = open("VHEADER");
        const std::vector<Value> numbers = values(*h, "VHNO");
        ASSERT_EQ(numbers.size(), 1u);
        EXPECT_EQ(shown(numbers[0]), "000044");
        h->CLOSE();
        if (list->TBWINDOW.is_object() && form().visible()) rt::send(Value(&form()), "TBCANCEL"_sym);

        // The list read again: the voucher as it stands goes.
        rt::send(list->server(), "GOTOP"_sym);
        l.key('R', kAlt);
        ASSERT_TRUE(form().LDELETEMODE);
        robot.driver(form()).key('D', kAlt);
        EXPECT_TRUE(ui.shown.empty()) << ui.shown[0].text;
        EXPECT_EQ(ledger_text(), "");
        EXPECT_EQ(balance("AC1"), 0);
        if (list->TBWINDOW.is_object() && form().visible()) rt::send(Value(&form()), "HIDE"_sym);
        list->TBEXIT({});
        list.reset();
        // Voucher 44 as the fixture made it, for the next case.
        accounts::vouchers::EntryVoucher v;
        v.series = "JV ";
        v.number = "000044";
        v.date = date(2024, 5, 2);
        v.fresh = true;
        v.lines = {{serial(128, 129), "AC1    ", -5}, {serial(128, 130), "AC 2   ", 5}};
        ASSERT_TRUE(accounts::vouchers::save_voucher(v));
    }
}

TEST_F(VoucherForm, TheListFindsAVoucherBySeriesAndNumberTypedAtOnce) {
    accounts::vouchers::EntryVoucher v;
    v.series = "JV ";
    v.number = "000045";
    v.date = date(2024, 5, 3);
    v.lines = {{serial(128, 129), "AC1    ", -7}, {serial(128, 130), "AC 2   ", 7}};
    ASSERT_TRUE(accounts::vouchers::save_voucher(v));
    list = rt::ref_cast<VOUCHERBROWSER>(rt::create("VOUCHERBROWSER"_sym, {Value(), Value(), Value(), Value("JV")}));
    rt::send(Value(list.get()), "SHOW"_sym);
    rt::send(Value(list->grid()), "SETCURRENTCOLUMN"_sym, {Value(2)});
    const Value vouchers = list->server();
    rt::send(vouchers, "GOTOP"_sym);
    auto search = [&](const char* typed) {
        const std::string answer = typed;
        robot.on_modal(Match::cls("INPUTBOX"), [answer](Dialog& box) {
            rt::assign(rt::access(Value(&box.window()), "ODCCONTROL"_sym), "VALUE"_sym, Value(answer));
            box.click("PBOK");
        });
        rt::send(Value(list.get()), "TBSEARCH"_sym);
        EXPECT_TRUE(robot.all_expectations_met());
        return shown(rt::send(vouchers, "FIELDGET"_sym, {Value("VHNO"_sym)}));
    };
    // The number typed short after the series, the series in small letters.
    EXPECT_EQ(search("jv 45    "), "000045");
    EXPECT_EQ(search("JV    44"), "000044");
    // A number the series does not have leaves the list where it was.
    EXPECT_EQ(search("JV 999999"), "000044");
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(VoucherForm, TheNumberCheckSeeksBySeriesWhateverOrderTheListIsIn) {
    // The journal's next voucher, and another series numbered past it, on
    // the same day.
    for (const char* sr : {"JV ", "BV "}) {
        accounts::vouchers::EntryVoucher v;
        v.series = sr;
        v.number = sr[0] == 'J' ? "000045" : "000046";
        v.date = date(2024, 5, 2);
        v.lines = {{serial(128, 129), "AC1    ", -3}, {serial(128, 130), "AC 2   ", 3}};
        ASSERT_TRUE(accounts::vouchers::save_voucher(v));
    }
    list = rt::ref_cast<VOUCHERBROWSER>(rt::create("VOUCHERBROWSER"_sym, {Value(), Value(), Value(), Value("JV")}));
    rt::send(Value(list.get()), "SHOW"_sym);
    modify("JV 000045");
    VOUCHERWINDOW& f = form();
    // The table put in date order while the form shows voucher 45.
    const Value server = f.server_value();
    ASSERT_TRUE(rt::is_true(rt::send(server, "SETORDER"_sym, {Value("VH_DT")})));
    const long order = rt::send(server, "INDEXORD"_sym).as_int();
    const long record = rt::send(server, "RECNO"_sym).as_int();
    const Value number = rt::access(Value(&f), "ODCMVHNO"_sym);
    struct Case {
        Value typed;
        bool free;
    } cases[] = {{Value(44), false}, {Value("44"), false}, {Value(45), true}, {Value(46), true}, {Value(47), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.typed));
        EXPECT_EQ(rt::is_true(rt::send(Value(&f), "GLOBALUNIQUECHECK"_sym, {c.typed, number, Value(false)})), c.free);
        // The table is left in its order, on the form's voucher.
        EXPECT_EQ(rt::send(server, "INDEXORD"_sym).as_int(), order);
        EXPECT_EQ(rt::send(server, "RECNO"_sym).as_int(), record);
    }
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(VoucherForm, AVoucherOpenedForChangeIsLoggedWhenTheLoggedSeriesNameVouchers) {
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
    // The company's log, made empty as a new company has it.
    rt::send(Value(rt::create("TRNLOG"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)})),
             "CLOSE"_sym);
    list = rt::ref_cast<VOUCHERBROWSER>(rt::create("VOUCHERBROWSER"_sym, {Value(), Value(), Value(), Value("JV")}));
    rt::send(Value(list.get()), "SHOW"_sym);
    // Opening voucher 44 for change and leaving it: a list of logged series
    // without vouchers writes nothing; one that names them ("/V/") writes
    // the voucher's image before the change.
    const struct {
        const char* logged;
        std::vector<std::string> rows;
    } cases[] = {{"/S/C/A/O/", {}}, {"/S/C/V/A/", {"VHEADER/44/M"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        rt::assign(GOSYSCONST, "TRNLOGSERIES"_sym, Value(c.logged));
        modify("JV 000044");
        rt::send(Value(&form()), "TBCANCEL"_sym);
        EXPECT_EQ(testkit::trnlog_rows(dir), c.rows);
    }
    EXPECT_TRUE(ui.shown.empty());
}

}  // namespace voucherform_test

// The day-book list, form and column form driven over a company's tables:
// the checks of a new book, names unique in any case, the type rules and
// default headings, a multi-column book's columns, and the list's select
// that prints a book.
#include "accounts/windows/daybooks/daybooks.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "accounts/daybooks/detailserver.h"
#include "accounts/windows/register.h"
#include "core/globaltable.h"
#include "platform/gui/element.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "tables/testkit.h"
#include "ui/classdef.h"

using namespace tablestest;
using gui::test::Dialog;
using gui::test::kAlt;
using rt::Value;

namespace daybookstest {

// Drives the real list and forms through a robot and then compares three things: what the controls
// hold, which message boxes were shown, and what the tables contain. SetUp fills small tables
// around one multi-column book, S1, and opens the number table; a test then opens the list, and
// from there a form with Alt+A or Alt+M. The helpers read the form through the list's TBWINDOW, so
// they need a form to have been opened first. TearDown closes windows before tables and turns any
// error collected on the way into a test failure.
class DayBookWindows : public TablesFixture {
protected:
    gui::test::Robot robot;
    rt::Ref<ui::TBTABLE> list;

    void SetUp() override {
        TablesFixture::SetUp();
        // The list is created later by its symbol, so the classes have to be registered before a
        // test body runs.
        accounts_windows::register_classes();
        // This station is PC1. The test with a second station depends on the other process using a
        // different name, PC2.
        set_global("MACHINEID"_sym, Value(rt::padr("PC1", 15)));
        set_global("LOCKDATE"_sym, Value::empty_date());
        set_global("CUSERCODE"_sym, Value("U01  "));
        for (const char* t : {"BKTYPE", "BKDETAIL", "ACCOUNT", "ACADDRES", "SCHEDULE", "VNTYPE"}) check(t);
        auto a = open("ACCOUNT");
        add(*a, {{"ACISNO", Value("C1")}, {"ACNAME", Value("MEHTA MEDICALS")}});
        add(*a, {{"ACISNO", Value("SALES")}, {"ACNAME", Value("SALES A/C")}});
        a->CLOSE();
        auto s = open("SCHEDULE");
        add(*s, {{"SCISNO", Value(7)}, {"SCNAME", Value("SUNDRY DEBTORS")}});
        s->CLOSE();
        auto b = open("BKTYPE");
        add(*b, {{"BKISNO", Value("S1")}, {"BKNAME", Value("Sales Register")}, {"BKTYPE", Value("M")}});
        b->CLOSE();
        auto d = open("BKDETAIL");
        // S1 gets three columns that cover the cases of the grid: an account that exists, a
        // schedule that exists (7), and a schedule with no row in SCHEDULE (9). The last two share
        // the number 02.
        add(*d,
            {{"BDBKISNO", Value("S1")}, {"BDISNO", Value("01")}, {"BDTYPE", Value("A")}, {"BDACISNO", Value("SALES")}});
        add(*d, {{"BDBKISNO", Value("S1")}, {"BDISNO", Value("02")}, {"BDTYPE", Value("S")}, {"BDSCISNO", Value(7)}});
        add(*d, {{"BDBKISNO", Value("S1")}, {"BDISNO", Value("02")}, {"BDTYPE", Value("S")}, {"BDSCISNO", Value(9)}});
        // This column belongs to Z9, a code that has no row in BKTYPE. It must stay out of S1's
        // grid and survive changes made to S1.
        add(*d, {{"BDBKISNO", Value("Z9")},
                 {"BDISNO", Value("01")},
                 {"BDTYPE", Value("C")},
                 {"BDWCOND", Value("{|| 1 }")}});
        d->CLOSE();
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // without the number table.
        ASSERT_TRUE(GLOBALOPEN());
    }
    void TearDown() override {
        if (list && list->alive()) {
            if (auto* f = ui::as<ui::TBFORM>(list->TBWINDOW)) {
                // A test may stop at a failed assertion with windows still open. They are hidden
                // from the inside out, the column form before the book form, and the list is ended
                // last.
                if (auto* dw = ui::as<gui::Element>(f->TBDETAILWINDOW)) rt::send(Value(dw), "HIDE"_sym);
                rt::send(Value(f), "HIDE"_sym);
            }
            list->TBEXIT({});
        }
        // The reference is dropped before the number table and the fixture's tables are closed, so
        // the fixture no longer keeps the list alive while they go.
        list = {};
        GLOBALCLOSE();
        for (const rt::Error& e : errors) ADD_FAILURE() << e.text();
        TablesFixture::TearDown();
    }
    Dialog open_list(Value options = {}) {
        // The options are the fourth argument. Left empty, they give the list its own defaults;
        // the tests on selecting show the difference.
        list = rt::ref_cast<ui::TBTABLE>(rt::create("DAYBOOKBROWSER"_sym, {Value(), Value(), Value(), options}));
        rt::send(*list, "SHOW"_sym);
        Dialog d = robot.driver(*list);
        // The later Alt keys are meant for the list, so its grid gets the focus here.
        d.focus("BROWSER");
        return d;
    }
    // There is no null check, so TBWINDOW must already hold a form. A test in which opening may be
    // refused checks TBWINDOW first.
    DAYBOOKWINDOW& form() { return *ui::as<DAYBOOKWINDOW>(list->TBWINDOW); }
    Value ctl(const char* member) { return form().ctl(rt::Symbol(member)); }
    std::string value(const char* member) { return rt::rtrim(form().text(rt::Symbol(member))); }
    bool enabled(const char* member) { return ui::as<gui::Element>(ctl(member))->enabled(); }
    // Reading also clears, so each call returns just the boxes shown since the last one. An empty
    // result therefore means that the latest step told the user nothing.
    std::vector<std::string> boxes() {
        std::vector<std::string> out;
        for (const testkit::Shown& s : ui.shown) out.push_back(s.text);
        ui.shown.clear();
        return out;
    }
    // One field of every row, trimmed, joined by "|".
    std::string stored(const char* cls, const char* field) {
        // The table is opened afresh, so the result is what was stored and not what a form still
        // holds. An empty field leaves its place between the bars: the values "" and "x" give
        // "|x".
        auto t = open(cls);
        std::string out;
        bool first = true;
        for (const Value& v : values(*t, field)) {
            out += (first ? "" : "|") + rt::alltrim(v.to_text());
            first = false;
        }
        t->CLOSE();
        return out;
    }
};

}  // namespace daybookstest

using namespace daybookstest;

// Follows a new book from its defaults through a taken name and a bad account code to the stored
// row.
TEST_F(DayBookWindows, ANewBookIsCheckedAndSavedWithItsDefaults) {
    Dialog d = open_list();
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(list.get()), "CAPTION"_sym)), "Day Books");
    d.key('A', kAlt);
    Dialog f = robot.driver(form());
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(&form()), "CAPTION"_sym)), "Edit Book Type Master Data");
    // A new book is an account book: account edits on, series and layout off.
    EXPECT_EQ(value("ODCMBKTYPE"), "A");
    EXPECT_EQ(value("ODCMBKDRAMT"), "Dr. Amount");
    EXPECT_EQ(value("ODCMBKCRAMT"), "Cr. Amount");
    EXPECT_TRUE(enabled("ODCMBKISNO") && enabled("ODCMBKACISNO"));
    EXPECT_FALSE(enabled("ODCMBKVTSERIES") || enabled("ODCMBKPRNDATE") || enabled("OCCEDITCODEBLOCK"));
    // A name that differs from a book's only in case is taken.
    f.set("MBKNAME", "SALES REGISTER");
    // Tab leaves the edit, and that is what runs the check on the name.
    f.key(gui::VK_TAB);
    std::vector<std::string> told = boxes();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].rfind("Duplicate ", 0), 0u) << told[0];
    f.set("MBKNAME", "Party Ledger");
    f.key(gui::VK_TAB);
    // The code is typed in small letters and is expected in the table as P1.
    f.set("MBKISNO", "p1");
    f.key(gui::VK_TAB);
    EXPECT_TRUE(boxes().empty());
    // An account code that names no account is refused; none at all passes.
    form().put(rt::Symbol("ODCMBKACISNO"), Value("ZZ"));
    f.key('O', kAlt);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Invalid Account Code"}));
    // The refused save must have added no row.
    EXPECT_EQ(stored("BKTYPE", "BKISNO"), "S1");
    form().put(rt::Symbol("ODCMBKACISNO"), Value(""));
    f.key('O', kAlt);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(stored("BKTYPE", "BKISNO"), "S1|P1");
    EXPECT_EQ(stored("BKTYPE", "BKNAME"), "Sales Register|Party Ledger");
    EXPECT_EQ(stored("BKTYPE", "BKTYPE"), "M|A");
    // S1 was added without headings, so its place is empty and only the new book has the default.
    // The widths below work the same way: 0 for S1 and 40 for the new book.
    EXPECT_EQ(stored("BKTYPE", "BKDRAMT"), "|Dr. Amount");
    EXPECT_EQ(stored("BKTYPE", "BKPRNACLEN"), "0|40");
    form().TBCANCEL({});
}

TEST_F(DayBookWindows, AMultiColumnBookShowsItsColumnsAndItsLayout) {
    Dialog d = open_list();
    auto* s = dynamic_cast<DBFSERVER*>(list->server().object_value());
    ASSERT_NE(s, nullptr);
    s->lib_setorder(Value("BK_SR"));
    // The form opens on the row the list's server stands on, so the server is placed on S1 by code
    // before Alt+M.
    ASSERT_TRUE(s->seek(Value("S1"), false));
    d.key('M', kAlt);
    Dialog f = robot.driver(form());
    // The code of an existing book cannot be edited; for the new book in the test above it could.
    EXPECT_FALSE(enabled("ODCMBKISNO"));
    EXPECT_TRUE(enabled("ODCMBKVTSERIES") && enabled("ODCMBKPRNNET") && enabled("OCCEDITCODEBLOCK"));
    EXPECT_EQ(rt::string_or_empty(rt::access(ctl("ODCMBKPAGESKIP"), "CAPTION"_sym)), "Include Other Account");
    // The grid holds this book's three columns; a schedule that is gone
    // has no description.
    auto* columns = dynamic_cast<DAYBOOKDETAILSERVER*>(rt::access(form().TBDETAILBROWSER, "SERVER"_sym).object_value());
    ASSERT_NE(columns, nullptr);
    std::vector<std::string> shown;
    // The walk must give three rows in this order. The Z9 column is absent, and the column with
    // schedule 9 shows as "/S1" because its description is empty.
    for (columns->go_top(); !columns->eof(); columns->skip(1))
        shown.push_back(rt::rtrim(columns->DESCRIPTION()) + "/" +
                        rt::rtrim(rt::string_or_empty(columns->get("BDBKISNO"_sym))));
    EXPECT_EQ(shown, (std::vector<std::string>{"SALES A/C/S1", "SUNDRY DEBTORS/S1", "/S1"}));
    // Ticking a print column with its heading empty gives the heading.
    f.click("MBKPRNNET");
    EXPECT_EQ(value("ODCMBKNETCD"), "Net Amount");
    form().put(rt::Symbol("ODCMBKPARTCD"), Value("Remarks"));
    // A heading that already has text is kept when its box is ticked; only the empty one above was
    // filled.
    f.click("MBKPRNPART");
    EXPECT_EQ(value("ODCMBKPARTCD"), "Remarks");
    // As a journal the book keeps its layout, which is then switched off.
    form().put(rt::Symbol("ODCMBKTYPE"), Value("J"));
    // The type was put into the control by code, so the rules for it are applied by an explicit
    // call.
    form().CHANGECONTROL();
    EXPECT_FALSE(enabled("ODCMBKPRNNET") || enabled("ODCMBKACISNO"));
    EXPECT_EQ(value("ODCMBKNETCD"), "Net Amount");
    EXPECT_EQ(rt::string_or_empty(rt::access(ctl("ODCMBKPAGESKIP"), "CAPTION"_sym)), "Page Skip On Each Date");
    f.key('O', kAlt);
    // A single value shows that the row of S1 was changed in place and none was added.
    EXPECT_EQ(stored("BKTYPE", "BKTYPE"), "J");
    EXPECT_EQ(stored("BKTYPE", "BKNETCD"), "Net Amount");
    EXPECT_EQ(stored("BKTYPE", "BKPRNNET"), ".T.");
    // Turning the book into a journal does not delete its columns.
    EXPECT_EQ(stored("BKDETAIL", "BDBKISNO"), "S1|S1|S1|Z9");
}

TEST_F(DayBookWindows, AListOpenedWithoutTheMainWindowPrintsNothingOnSelect) {
    // The second option is the one that switches select-by-Enter off, and the fourth names the
    // order.
    Dialog d = open_list(Value(rt::Array{Value(true), Value(false), Value(), Value("BK_NM")}));
    d.key('S', kAlt);
    // Select-by-Enter off: the list stays for the next book.
    EXPECT_TRUE(list->visible());
    EXPECT_TRUE(boxes().empty());
}

TEST_F(DayBookWindows, AColumnIsAddedWithItsDefaultsUnderTheBooksCode) {
    Dialog d = open_list();
    auto* s = dynamic_cast<DBFSERVER*>(list->server().object_value());
    ASSERT_NE(s, nullptr);
    s->lib_setorder(Value("BK_SR"));
    ASSERT_TRUE(s->seek(Value("S1"), false));
    d.key('M', kAlt);
    Dialog f = robot.driver(form());
    f.focus("MBKNAME");
    // The same key that adds a book in the list adds a column here, because it now goes to the
    // book form.
    f.key('A', kAlt);
    auto* col = ui::as<DAYBOOKDETAILWINDOW>(form().TBDETAILWINDOW);
    ASSERT_NE(col, nullptr);
    ASSERT_TRUE(col->visible());
    auto text = [&](const char* m) {
        return rt::alltrim(rt::access(ui::control(*col, rt::Symbol(m)), "VALUE"_sym).to_text());
    };
    auto shown = [&](const char* m) { return ui::as<gui::Element>(ui::control(*col, rt::Symbol(m)))->visible(); };
    // The number offered is 01 although S1 already has a column 01, and the save further down is
    // accepted all the same.
    EXPECT_EQ(text("ODCMBDISNO"), "01");
    EXPECT_EQ(text("ODCMBDTYPE"), "A");
    EXPECT_EQ(text("ODCMBDCOLWIDTH"), "10");
    EXPECT_EQ(text("ODCMBDDRFLAG"), "B");
    EXPECT_EQ(text("ODCMBDCRFLAG"), "Y");
    EXPECT_TRUE(shown("ODCMBDACNAME"));
    EXPECT_FALSE(shown("ODCMBDSCNAME") || shown("ODCMBDWCOND"));
    Dialog c = robot.driver(*col);
    c.key('O', kAlt);
    // With type A the account is required. Once the type is C, the same key asks for the code
    // block instead.
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Empty Account"}));
    // A code-block column: its text becomes the heading and is stored trimmed.
    rt::assign(ui::control(*col, "ODCMBDTYPE"_sym), "VALUE"_sym, Value("C"));
    col->CHANGECONTROL();
    EXPECT_TRUE(shown("ODCMBDWCOND"));
    EXPECT_FALSE(shown("ODCMBDACNAME"));
    EXPECT_EQ(rt::string_or_empty(rt::access(ui::control(*col, "ODCSC_BDCOLUMN"_sym), "CAPTION"_sym)), "Code Block");
    c.key('O', kAlt);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Empty Code Block"}));
    c.set("MBDWCOND", "  {|| GRLEDGER->GLAMOUNT }");
    c.key(gui::VK_TAB);
    // The heading is the first 20 characters of the block after its leading blanks are dropped.
    // Had the two blanks been counted, the text would have ended at "GLAM".
    EXPECT_EQ(text("ODCMBDCOLDESC"), "{|| GRLEDGER->GLAMOU");
    c.key('O', kAlt);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(stored("BKDETAIL", "BDBKISNO"), "S1|S1|S1|Z9|S1");
    EXPECT_EQ(stored("BKDETAIL", "BDWCOND"), "|||{|| 1 }|{|| GRLEDGER->GLAMOUNT }");
    // The four rows from SetUp have no flag, so there are four empty places before the new row's
    // B.
    EXPECT_EQ(stored("BKDETAIL", "BDDRFLAG"), "||||B");
    if (col->visible()) rt::send(Value(col), "HIDE"_sym);
}

TEST_F(DayBookWindows, AListOpenedWithoutOptionsClosesOnSelect) {
    Dialog d = open_list();
    EXPECT_TRUE(list->SELECTABLE && list->SELECTBYENTER);
    d.key('S', kAlt);
    // Either outcome passes, a list that was destroyed or one that is merely hidden. alive() comes
    // first so that visible() is asked only of a living list.
    EXPECT_FALSE(list->alive() && list->visible());
    EXPECT_TRUE(boxes().empty());
}

TEST_F(DayBookWindows, TheReportCodeBlocksReachTheTableOnlyWithTheBook) {
    Dialog d = open_list();
    auto* s = dynamic_cast<DBFSERVER*>(list->server().object_value());
    ASSERT_NE(s, nullptr);
    s->lib_setorder(Value("BK_SR"));
    ASSERT_TRUE(s->seek(Value("S1"), false));
    auto edit_blocks = [&](const char* pre) {
        // The handler has to be in place before the click, because the dialog is modal and is
        // answered while the click is still being handled.
        robot.on_modal(gui::test::Match::cls("PARAMETERWINDOW").caption("Edit Code Blocks"), [pre](Dialog& p) {
            p.set("PREBLOCK", pre);
            p.set("RECBLOCK", "{|s,n| Voucher(s,n)}");
            p.click("PUSHOKBUTTON");
        });
        robot.driver(form()).click("EDITCODEBLOCK");
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(robot.all_expectations_met()) << robot.unmet().front();
    };
    d.key('M', kAlt);
    edit_blocks("{|n,c| Heading(n)}");
    EXPECT_EQ(value("ODCMBKWPREBLOC"), "{|n,c| Heading(n)}");
    // Cancelled with the book: nothing stored.
    form().TBCANCEL({});
    // The form held the new block a moment ago, but cancelling the book must leave the table as it
    // was.
    EXPECT_EQ(stored("BKTYPE", "BKWPREBLOC"), "");
    ASSERT_TRUE(s->seek(Value("S1"), false));
    d.key('M', kAlt);
    edit_blocks("{|n,c| Heading(c)}");
    EXPECT_EQ(value("ODCMBKWPREBLOC"), "{|n,c| Heading(c)}");
    Dialog f = robot.driver(form());
    f.focus("MBKNAME");
    f.key('O', kAlt);
    EXPECT_FALSE(form().visible());
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(stored("BKTYPE", "BKWPREBLOC"), "{|n,c| Heading(c)}");
    EXPECT_EQ(stored("BKTYPE", "BKWRECBLOC"), "{|s,n| Voucher(s,n)}");
    // The handler filled two of the blocks, so the third stays empty in the table.
    EXPECT_EQ(stored("BKTYPE", "BKWENDBLOC"), "");
}

TEST_F(DayBookWindows, TheSeriesListIsChosenInTheVoucherTypesNameOrder) {
    auto t = open("VNTYPE");
    // The rows are added in neither name nor code order. By name they run JOURNAL, RECEIPT, SALES,
    // which is JV, RC, SA.
    add(*t, {{"VTSERIES", Value("SA ")}, {"VTNAME", Value("SALES")}});
    add(*t, {{"VTSERIES", Value("JV ")}, {"VTNAME", Value("JOURNAL")}});
    add(*t, {{"VTSERIES", Value("RC")}, {"VTNAME", Value("RECEIPT")}});
    t->CLOSE();
    Dialog d = open_list();
    d.key('A', kAlt);
    Dialog f = robot.driver(form());
    f.set("MBKNAME", "Journal Book");
    f.key(gui::VK_TAB);
    f.set("MBKISNO", "J1");
    f.key(gui::VK_TAB);
    form().put(rt::Symbol("ODCMBKTYPE"), Value("J"));
    form().CHANGECONTROL();
    ASSERT_TRUE(enabled("ODCMBKVTSERIES"));
    form().put(rt::Symbol("ODCMBKVTSERIES"), Value("SA ,"));
    // Ticked as the list holds them; the receipts added.
    std::vector<std::string> ticked;
    // In each row, element 1 is the series and element 2 its tick. Returning true accepts the
    // choice and false cancels it.
    ui.on_select = [&ticked](const rt::Array&, const rt::Array& rows) {
        for (const Value& r : rows) {
            rt::Array row = r.array_value();
            // The tick is recorded before RC is changed, so this collects what was ticked when the
            // list opened.
            if (rt::is_true(row.get(2))) ticked.push_back(rt::string_or_empty(row.get(1)));
            if (rt::string_or_empty(row.get(1)) == "RC ") row.at(2) = Value(true);
        }
        return true;
    };
    f.click_edit_button("MBKVTSERIES");
    EXPECT_EQ(ticked, (std::vector<std::string>{"SA "}));
    // Each series is three characters wide and followed by a comma. RC now stands before SA,
    // although SA was there first, because the text is rebuilt in the order of the list.
    EXPECT_EQ(value("ODCMBKVTSERIES"), "RC ,SA ,");
    // Cancelled: the list stays; nothing chosen: an empty list.
    ui.on_select = [](const rt::Array&, const rt::Array&) { return false; };
    f.click_edit_button("MBKVTSERIES");
    EXPECT_EQ(value("ODCMBKVTSERIES"), "RC ,SA ,");
    ui.on_select = [](const rt::Array&, const rt::Array& rows) {
        for (const Value& r : rows) {
            rt::Array row = r.array_value();
            row.at(2) = Value(false);
        }
        return true;
    };
    f.click_edit_button("MBKVTSERIES");
    EXPECT_EQ(value("ODCMBKVTSERIES"), "");
    // One box for each of the three clicks. The captions are needed here, so ui.shown is read
    // directly and then cleared by hand.
    ASSERT_EQ(ui.shown.size(), 3u);
    for (const testkit::Shown& shown : ui.shown) EXPECT_EQ(shown.caption, "SELECT SERIES");
    ui.shown.clear();
    form().TBCANCEL({});
}

TEST_F(DayBookWindows, ANewMultiColumnBookShowsTheColumnsAddedToIt) {
    Dialog d = open_list();
    d.key('A', kAlt);
    Dialog f = robot.driver(form());
    f.set("MBKNAME", "Purchase Register");
    f.key(gui::VK_TAB);
    f.set("MBKISNO", "P5");
    f.key(gui::VK_TAB);
    form().put(rt::Symbol("ODCMBKTYPE"), Value("M"));
    form().CHANGECONTROL();
    auto* columns = dynamic_cast<DAYBOOKDETAILSERVER*>(rt::access(form().TBDETAILBROWSER, "SERVER"_sym).object_value());
    ASSERT_NE(columns, nullptr);
    auto count = [&] {
        int n = 0;
        for (columns->go_top(); !columns->eof(); columns->skip(1)) ++n;
        return n;
    };
    // A book that has just been entered starts with an empty grid, even though other books have
    // columns in the table.
    EXPECT_EQ(count(), 0);
    f.focus("MBKNAME");
    f.key('A', kAlt);
    auto* col = ui::as<DAYBOOKDETAILWINDOW>(form().TBDETAILWINDOW);
    ASSERT_TRUE(col && col->visible());
    rt::assign(ui::control(*col, "ODCMBDTYPE"_sym), "VALUE"_sym, Value("C"));
    col->CHANGECONTROL();
    Dialog c = robot.driver(*col);
    c.set("MBDWCOND", "{|| 0 }");
    c.key(gui::VK_TAB);
    c.key('O', kAlt);
    EXPECT_TRUE(boxes().empty());
    // Alt+O was pressed on the column form only, yet the book's own row is stored too, so the
    // column does not stand under a code that has no book.
    EXPECT_EQ(stored("BKTYPE", "BKISNO"), "S1|P5");
    EXPECT_EQ(stored("BKDETAIL", "BDBKISNO"), "S1|S1|S1|Z9|P5");
    // The grid picks up the new column without the form being opened again, and still shows this
    // book's column alone.
    EXPECT_EQ(count(), 1);
    if (col->visible()) rt::send(Value(col), "HIDE"_sym);
}

// Uses a second process as the other station and two pipes to keep the steps in order: held
// reports that the keys are taken, and go tells the other side to let them go.
TEST_F(DayBookWindows, ABookAnotherStationHasInHandIsNotOpenedNorItsNameTaken) {
    // The other station edits S1 and is entering a book named CASH BOOK.
    int held[2], go[2];
    ASSERT_EQ(::pipe(held), 0);
    ASSERT_EQ(::pipe(go), 0);
    pid_t other = testkit::spawn([&] {
        // The child closes the number table it took over from the parent and opens it again under
        // the name PC2, so that its entries belong to another station. Its return value becomes
        // the exit status, a different number for each step that can fail.
        GLOBALCLOSE();
        const Value pc2(rt::padr("PC2", 15));
        set_global("MACHINEID"_sym, pc2);
        if (!GLOBALOPEN()) return 1;
        const Value t = GOGLOBALTABLE;
        // BKCD and BKNM are the names that GLOBALSRSR and GLOBALSRNM return for the form, so these
        // entries meet the form's own.
        const bool code = rt::is_true(rt::send(t, "ADDREC"_sym, {pc2, Value(false), Value("BKCD"), Value("S1"), t}));
        const bool name = rt::is_true(
            rt::send(t, "ADDREC"_sym, {pc2, Value(true), Value("BKNM"), Value(rt::padr("CASH BOOK", 30)), t}));
        char c = code && name ? 'y' : 'n';
        if (::write(held[1], &c, 1) != 1) return 2;
        // The child waits here with both keys in hand. Without the wait it could finish before the
        // parent has tried them.
        if (::read(go[0], &c, 1) != 1) return 3;
        GLOBALCLOSE();
        return 0;
    });
    char c = 0;
    // The parent does not touch the list until the child has reported both keys as taken;
    // otherwise the form might get there first.
    ASSERT_EQ(::read(held[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    Dialog d = open_list();
    auto* s = dynamic_cast<DBFSERVER*>(list->server().object_value());
    ASSERT_NE(s, nullptr);
    s->lib_setorder(Value("BK_SR"));
    ASSERT_TRUE(s->seek(Value("S1"), false));
    d.key('M', kAlt);
    std::vector<std::string> told = boxes();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("Same Value is being used at other node ; PC2"), std::string::npos) << told[0];
    // The refused form may not exist at all, so TBWINDOW is tested before form() dereferences it.
    EXPECT_FALSE(ui::as<gui::Element>(list->TBWINDOW) && form().visible());
    // A new book of the name the other station holds is refused, in any case.
    d.key('A', kAlt);
    Dialog f = robot.driver(form());
    f.set("MBKNAME", "Cash Book");
    f.key(gui::VK_TAB);
    told = boxes();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("Same Value is being used at other node ; PC2"), std::string::npos) << told[0];
    f.set("MBKNAME", "Cash Book 2");
    // A longer name that begins with the held one is free, so whole names are compared.
    f.key(gui::VK_TAB);
    EXPECT_TRUE(boxes().empty());
    ASSERT_EQ(::write(go[1], "g", 1), 1);
    // Exit status 0 shows that the child passed each of its steps, and waiting also ensures it has
    // ended before the tables are closed.
    EXPECT_EQ(testkit::wait_for(other), 0);
    form().TBCANCEL({});
}

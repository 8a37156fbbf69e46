// The second edition's system parameters dialog, its pages and the company
// options window on a scratch company folder.
#include "settings/pages/qxpages.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "core/context.h"
#include "core/globalconst.h"
#include "platform/gui/control.h"
#include "platform/gui/resource.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "platform/os/files.h"
#include "platform/runtime/strfuncs.h"
#include "settings/edconst.h"
#include "settings/pages/register.h"
#include "settings/register.h"
#include "settings/secrets.h"
#include "tables/register.h"
#include "tables/testkit.h"
#include "ui/testkit.h"
#include "util/context.h"
#include "util/files.h"
#include "util/testkit.h"

namespace {

using rt::Value;
using uitest::Box;
using uitest::Dialog;
using uitest::Match;

// Each test works on three layers: the settings objects in memory (sys, set_sys), the constants
// file in the scratch folder (store_constants, stored) and the controls of a page or dialog. A
// test first arranges the first two, then opens the window, because what a page shows and whether
// the dialog counts as a first run depend on what was stored before it opened.
class QxPages : public uitest::UiFixture {
protected:
    // The registrations come first because rt::create looks classes up by name. The settings
    // objects are created anew for each test, so values assigned in one test are not on the
    // objects the next one uses.
    void SetUp() override {
        settings::register_library();
        tables::register_classes();
        settings_pages::register_classes();
        // Files named without a folder go to the scratch folder, which is where the tests look for
        // the constants file.
        rt::settings().default_dir = dir.win();
        secrets = settings::make_file_secret_store(dir.file("secrets.txt"));
        // The call hands back the store that was active before, which TearDown needs to put back.
        previous = settings::set_secret_store(secrets.get());
        GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("QX")}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        // The resource registry outlives a single test, so the template is added only when no
        // earlier test has done it.
        if (!gui::resources().dialog("QxHost"))
            gui::resources().add(gui::DialogTemplate("QxHost", 0, 0, 460, 300).with_caption("Host"));
    }
    // The old store goes back first, while the one from SetUp is still alive: the global holds a
    // plain pointer, and the fixture's unique_ptr frees its object soon after this.
    void TearDown() override {
        settings::set_secret_store(previous);
        UiFixture::TearDown();
    }

    // Reads the setting in memory. Use stored() for what the parameter table holds; after a save
    // the two are checked separately.
    Value sys(const char* n) { return rt::access(GOSYSCONST, rt::Symbol(n)); }
    // Trimmed, since character settings may be padded: "DISCAC " compares equal to "DISCAC".
    std::string sys_text(const char* n) { return rt::alltrim(rt::string_or_empty(sys(n))); }
    // Changes memory only. The constants file keeps its old value until store_constants() or a
    // save by a page.
    void set_sys(const char* n, const Value& v) { rt::assign(GOSYSCONST, rt::Symbol(n), v); }
    // A page inside a shown host, in front.
    Value page(const char* cls) {
        // The host is kept in the fixture member so that it lives as long as the test uses the
        // page. A second call in the same test would replace it.
        host = Value(rt::create("DIALOGWINDOW"_sym, {Value(), Value("QxHost"), Value(false)}));
        Value p(rt::create(rt::Symbol(cls), {host}));
        rt::send(host, "SHOW"_sym);
        rt::send(p, "SHOW"_sym);
        return p;
    }
    // A control is known by two names: the driver takes the name on the form, such as
    // MSTRATEWIDTH, while the window holds the control object under a member name, such as
    // ODCMSTRATEWIDTH. The prefix is not uniform, so ODCALLOWADDPRODUCT has no M.
    static Value ctl(const Value& w, const char* m) { return rt::access(w, rt::Symbol(m)); }
    // The value behind the control, not the text on screen: for a list it is the stored code, such
    // as "B" for a posting method, where the driver selects by the visible wording.
    static Value value(const Value& w, const char* m) { return rt::access(ctl(w, m), "VALUE"_sym); }
    static std::string text(const Value& w, const char* m) { return rt::string_or_empty(value(w, m)); }
    Dialog drive(const Value& w) { return robot.driver(*uitest::as_window(w)); }
    // A page of the dialog, its tab selected.
    Dialog tab(Dialog& d, const char* field, const char* cls) {
        // The tab is chosen by the class of its page, while the page object is read from a field
        // of the dialog, so the two names passed in must belong to the same page.
        rt::send(rt::access(Value(&d.window()), "ODCSYSCONSTTAB"_sym), "SELECTTAB"_sym, {Value(rt::Symbol(cls))});
        return drive(rt::access(Value(&d.window()), rt::Symbol(field)));
    }
    // The stored text of a row of a group, as the parameter table holds it.
    static std::string stored(rt::Array (*group)(), const char* row) {
        // The row name is not always the name of the setting: ALLOWADDPRODUCT is kept in row
        // ADDPROD and LOCKF7 in row LOCKF7F8. Logical values read as "T" or "F" and numbers as
        // bare digits, so a width of 8 is "8".
        rt::Array rows = settings_pages::qx_group_rows(group, false);
        return settings_pages::row_text(settings_pages::find_row(rows, row));
    }
    // Besides storing the values this creates the constants file, and with the file present the
    // dialog no longer behaves as on a first run.
    void store_constants() { SAVEQXCONST(); }
    // The table is closed again so that the code under test can open it itself. A second call for
    // the same class adds to the rows already there; the last account test of QxPostingPage relies
    // on that to get a fourth account.
    void make_table(const char* cls, std::initializer_list<tablestest::Row> rows) {
        auto t = tablestest::make_server(cls, Value(2));
        for (const tablestest::Row& r : rows) tablestest::add(*t, r);
        t->CLOSE();
    }

    // Declared before the secret store, so it is destroyed after it: the store's file lies in this
    // folder.
    testkit::TempDir dir;
    std::unique_ptr<settings::SecretStore> secrets;
    // Not owned; it is only held to be given back in TearDown.
    settings::SecretStore* previous = nullptr;
    Value host;
};

TEST_F(QxPages, SystemPageShowsStoredTextsAndSavesTheGroup) {
    set_sys("FIRSTLOTNO", Value(123.0));
    set_sys("STRATEWIDTH", Value(int64_t(10)));
    set_sys("ADJQTYOPT", Value("T"));
    set_sys("TRNLOGSERIES", Value("/S/U/"));
    set_sys("WEBSITENAME", Value("upload.example"));
    set_sys("ALLOWADDPRODUCT", Value(true));
    store_constants();
    set_sys("STRATEWIDTH", Value(int64_t(8)));  // memory differs: the stored text is shown
    Value pg = page("CSYSCONSTSYSTEMTAB");
    Dialog p = drive(pg);
    // The number is right-aligned in a field of 15 characters: 12 blanks and three digits.
    EXPECT_EQ(p.text("MFIRSTLOTNO"), std::string(12, ' ') + "123");
    EXPECT_EQ(value(pg, "ODCMSTRATEWIDTH").as_long(), 10);
    EXPECT_TRUE(rt::is_true(value(pg, "ODCALLOWADDPRODUCT")));
    // The web site name has no visible control here, yet the save below must carry it through
    // unchanged.
    EXPECT_FALSE(p.control("MWEBSITENAME").visible());
    EXPECT_TRUE(p.control("MADJQTYPROMPT").enabled());
    p.select("MADJQTYOPT", "Don't Consider");
    EXPECT_FALSE(p.control("MADJQTYPROMPT").enabled());
    p.select("MADJQTYOPT", "Seprate Transaction");
    EXPECT_TRUE(p.control("MADJQTYPROMPT").enabled());
    // "/S/" marks the sales invoices; a "U" alone marks no adjustment.
    robot.on_modal(Match::cls("SELECTIONWINDOW"), [&](Dialog& s) { s.click("PBOK"); });
    // The handler is registered before the click because the click opens a modal window and does
    // not return until that window has closed.
    p.click("PBSERIES");
    // The window was closed with no mark changed, yet the text is different: "/S/U/" is read into
    // marks, only the sales invoices are marked, and the text is then rebuilt from the marks as
    // "/S/".
    EXPECT_EQ(p.text("MTRNLOGSERIES"), "/S/");
    p.select("MSTRATEWIDTH", "08");
    // Saving a page updates both the settings in memory and the rows of its group, so both are
    // checked. The chosen "08" becomes the number 8 and is stored as "8".
    rt::send(pg, "SCSAVETAB"_sym);
    EXPECT_EQ(sys("STRATEWIDTH").as_long(), 8);
    EXPECT_EQ(sys_text("WEBSITENAME"), "upload.example");
    EXPECT_EQ(sys_text("TRNLOGSERIES"), "/S/");
    EXPECT_EQ(stored(SYSTEMQXTABARRAY, "STRATEWIDTH"), "8");
    EXPECT_EQ(stored(SYSTEMQXTABARRAY, "ADDPROD"), "T");
}

TEST_F(QxPages, SeriesTextFollowsTheMarksWhicheverButtonClosesTheWindow) {
    Value pg = page("CSYSCONSTSYSTEMTAB");
    Dialog p = drive(pg);
    robot.on_modal(Match::cls("SELECTIONWINDOW"), [&](Dialog& s) {
        // These arrays refer to the page's own elements, so setting a mark through the local m
        // changes what the page reads when the window closes.
        rt::Array marks = rt::access(pg, "TRNSRCODEARRAY"_sym).array_value();
        // Sales Invoice and Adjustment marked, then the window cancelled.
        for (size_t i : {1u, 10u}) {
            rt::Array m = marks.get(i).array_value();
            m.at(2) = Value(true);
        }
        s.close();
    });
    p.click("PBSERIES");
    // The text starts with a slash and each marked code adds itself and a slash. The invoices give
    // "S/" and the adjustment gives the pair "U/D/", together "/S/U/D/".
    EXPECT_EQ(p.text("MTRNLOGSERIES"), "/S/U/D/");
    robot.on_modal(Match::cls("SELECTIONWINDOW"), [&](Dialog& s) {
        for (Value v : rt::access(pg, "TRNSRCODEARRAY"_sym).array_value()) {
            rt::Array m = v.array_value();
            m.at(2) = Value(false);
        }
        s.close();
    });
    p.click("PBSERIES");
    // With nothing marked only the leading slash remains, not an empty text.
    EXPECT_EQ(p.text("MTRNLOGSERIES"), "/");
}

TEST_F(QxPages, DialogWithoutConstantsFileRefusesAnEmptyFirstBarCodeAndApplyWritesIt) {
    // Asserted rather than expected, because the checks for the file further down mean nothing
    // without a name.
    const std::string constants = rt::alltrim(rt::string_or_empty(rt::access(GOQXCONST, "CONSTDBF"_sym)));
    ASSERT_FALSE(constants.empty());
    robot.on_modal(Match::cls("DEFQXCONST"), [&](Dialog& d) {
        // (the Printer page adds the user to the caption)
        EXPECT_TRUE(rt::string_or_empty(rt::access(Value(&d.window()), "CAPTION"_sym)).starts_with("System Constant"));
        // Without a constants file the window has no system menu and so no close box; the user has
        // to leave through the buttons. With a file the menu is there, as the OK test checks.
        EXPECT_FALSE(d.window().has_style(gui::WS_SYSMENU));
        Dialog s = tab(d, "OTPCSYSCONSTSYSTEMTAB", "CSYSCONSTSYSTEMTAB");
        // A click toggles the box, so it is made only when the box is off; the refusal is tested
        // with bar code selection on.
        if (!rt::is_true(value(Value(&s.window()), "ODCMITEMBYLOTNO"))) s.click("MITEMBYLOTNO");
        s.set("MFIRSTLOTNO", "\b");
        robot.answer_box(Match::any().caption("Error").text("Empty First Bar Code"), Box::Ok);
        d.click("OK");
        // Checked while the dialog is still open, which shows that it was OK, and not a later
        // button, that raised the message.
        EXPECT_TRUE(robot.all_expectations_met());
        EXPECT_TRUE(d.is_open());
        EXPECT_FALSE(dir.exists(constants));  // nothing written
        d.click("Apply");                     // no checks
        EXPECT_TRUE(d.is_open());
        EXPECT_TRUE(dir.exists(constants));
        EXPECT_TRUE(rt::is_true(sys("ITEMBYLOTNO")));
        d.click("Cancel");  // the file exists now: the program goes on
    });
    Value dlg(rt::create("DEFQXCONST"_sym));
    // The answer tells how the dialog was closed, not whether anything was saved: Apply has
    // written the file, but Cancel still answers false.
    EXPECT_FALSE(rt::is_true(rt::send(dlg, "SHOW"_sym, {Value(), Value(true)})));
    EXPECT_TRUE(robot.all_expectations_met());
}


// An application object that records its quit; it owns the main window as
// the program's application does.
class QXQUITAPP : public rt::Object {
    RT_CLASS(QXQUITAPP)
public:
    int quits = 0;
    // Only counts the call, so the test process keeps running where the real program would end.
    Value TBQUIT(rt::Args) {
        ++quits;
        return Value();
    }
};
// The class is registered on the first call and the same description is returned afterwards.
// Nothing does this on its own, so a test must call it before creating the class by name.
const rt::Class& QXQUITAPP::static_class() {
    static const rt::Class& c =
        rt::ClassDef<QXQUITAPP>("QXQUITAPP").creatable().method("TBQUIT", &QXQUITAPP::TBQUIT).build();
    return c;
}

TEST_F(QxPages, CancelWithoutAConstantsFileEndsTheProgramThroughTheApplication) {
    QXQUITAPP::static_class();
    rt::Ref<QXQUITAPP> app = rt::ref_cast<QXQUITAPP>(rt::create("QXQUITAPP"_sym));
    // The dialog is not given the application; it has to reach it through the main window, which
    // is created with the application as its owner.
    GOMAINWINDOW = Value(rt::create("SHELLWINDOW"_sym, {Value(app.get())}));
    robot.on_modal(Match::cls("DEFQXCONST"), [&](Dialog& d) { d.click("Cancel"); });
    Value dlg(rt::create("DEFQXCONST"_sym));
    EXPECT_FALSE(rt::is_true(rt::send(dlg, "SHOW"_sym, {Value(), Value(true)})));
    // Cancel with no constants file ends the program, since it has no settings to run with.
    EXPECT_EQ(app->quits, 1);
    store_constants();
    robot.on_modal(Match::cls("DEFQXCONST"), [&](Dialog& d) { d.click("Cancel"); });
    dlg = Value(rt::create("DEFQXCONST"_sym));
    EXPECT_FALSE(rt::is_true(rt::send(dlg, "SHOW"_sym)));
    // The count stays at 1: once the file exists, Cancel just closes the dialog.
    EXPECT_EQ(app->quits, 1);
    EXPECT_TRUE(robot.all_expectations_met());
    // The main window is a global and its owner is local to this test, so the window is destroyed
    // and the global cleared before the application object goes.
    rt::send(GOMAINWINDOW, "DESTROY"_sym);
    GOMAINWINDOW = Value();
}

TEST_F(QxPages, OkSavesEveryPageAndAnswersTrue) {
    store_constants();
    // Patients and customers in different account groups, as OK requires.
    make_table("SCHEDULE", {{{"SCISNO", Value(int64_t(9))}, {"SCNAME", Value("Patients")}},
                            {{"SCISNO", Value(int64_t(23))}, {"SCNAME", Value("Customers")}}});
    robot.on_modal(Match::cls("DEFQXCONST"), [&](Dialog& d) {
        EXPECT_TRUE(d.window().has_style(gui::WS_SYSMENU));
        Dialog s = tab(d, "OTPCSYSCONSTSYSTEMTAB", "CSYSCONSTSYSTEMTAB");
        s.click("MBRASKASQZ");
        d.click("OK");
    });
    // Registering the handler does not run it; that happens inside SHOW. This therefore still
    // reads the value from before the click.
    const bool before = rt::is_true(sys("BRASKASQZ"));
    Value dlg(rt::create("DEFQXCONST"_sym));
    EXPECT_TRUE(rt::is_true(rt::send(dlg, "SHOW"_sym)));
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_NE(rt::is_true(sys("BRASKASQZ")), before);
    EXPECT_EQ(stored(SYSTEMQXTABARRAY, "BRASKASQZ"), before ? "F" : "T");
}

TEST_F(QxPages, SalesPageConvertsItsSpecialSettings) {
    set_sys("POSTBILLBYBILL", Value(true));
    // The posting box is the reverse of this setting: an empty text shows as ticked, while a
    // series in it, like the "X" on the next line, shows as unticked.
    set_sys("SECRETETROSR", Value(""));
    set_sys("SECRETETROSREXP", Value("X"));
    set_sys("TROSR", Value("Q"));
    set_sys("BHPRMPT", Value("Batch No  "));
    set_sys("SALECHLNDAYS", Value(int64_t(12)));
    set_sys("WPOSTMETHOD", Value("D"));
    set_sys("LOCKF7", Value(true));
    store_constants();
    // Codes are padded to seven characters, and TXFLAG decides which page offers a type: "S" for
    // sales, "P" for purchases.
    make_table("TAXTYPE", {{{"TXSEQNO", Value("VAT5   ")}, {"TXFLAG", Value("S")}},
                           {{"TXSEQNO", Value("PVAT   ")}, {"TXFLAG", Value("P")}}});
    Value pg = page("SYSCONSTSALESTAB");
    Dialog p = drive(pg);
    EXPECT_EQ(text(pg, "ODCMPOSTBILLBYBILL"), "B");
    EXPECT_TRUE(rt::is_true(value(pg, "ODCMPOSTTRO")));
    EXPECT_FALSE(rt::is_true(value(pg, "ODCMPOSTTROEXP")));
    EXPECT_TRUE(rt::is_true(value(pg, "ODCMLOCKF7")));
    // The caption is built from the batch prompt with its trailing blanks removed: "Batch No  "
    // gives "Negative Qty. Batch No for Selection".
    EXPECT_EQ(rt::string_or_empty(rt::access(ctl(pg, "ODCMNEGQTYBATCH"), "CAPTION"_sym)),
              "Negative Qty. Batch No for Selection");
    EXPECT_FALSE(p.control("MTROTAX").visible());
    // Only the sales tax types are offered.
    rt::assign(ctl(pg, "ODCMTROTAX"), "VALUE"_sym, Value("PVAT   "));
    // A value that is not in the list is not taken over. The valid code assigned next shows that
    // assignment as such works.
    EXPECT_NE(rt::alltrim(text(pg, "ODCMTROTAX")), "PVAT");
    rt::assign(ctl(pg, "ODCMTROTAX"), "VALUE"_sym, Value("VAT5   "));
    EXPECT_EQ(rt::alltrim(text(pg, "ODCMTROTAX")), "VAT5");
    EXPECT_TRUE(p.control("MPOSTWHSALE").enabled());
    // A different wholesale posting warns; the stored one does not.
    robot.answer_box(Match::any().caption("Information").text("will take quiet some time first time"), Box::Ok);
    p.select("MPOSTWHSALE", "BILL WISE");
    EXPECT_TRUE(robot.all_expectations_met());
    p.select("MPOSTWHSALE", "DATE WISE");
    p.select("MPOSTBILLBYBILL", "DATE WISE");
    // An unticked box saves the series itself into the SECRETE setting, so TROSREXP "E" replaces
    // the "X" there. The other box stays ticked and SECRETETROSR stays empty.
    rt::assign(ctl(pg, "ODCMPOSTTROEXP"), "VALUE"_sym, Value(false));
    rt::assign(ctl(pg, "ODCMTROSREXP"), "VALUE"_sym, Value("E"));
    rt::send(pg, "SCSAVETAB"_sym);
    EXPECT_FALSE(rt::is_true(sys("POSTBILLBYBILL")));
    EXPECT_FALSE(rt::is_true(sys("POSTWHSALE")));
    EXPECT_EQ(sys_text("WPOSTMETHOD"), "D");
    EXPECT_EQ(sys_text("SECRETETROSR"), "");
    EXPECT_EQ(sys_text("SECRETETROSREXP"), "E");
    EXPECT_EQ(sys("SALECHLNDAYS").as_long(), 12);
    EXPECT_EQ(stored(SALESQXTABARRAY, "POSTBILLBYBILL"), "F");
    EXPECT_EQ(stored(SALESQXTABARRAY, "LOCKF7F8"), "T");
}

TEST_F(QxPages, BillsLinkedUnderThePostedSeriesLockWholesalePosting) {
    set_sys("DEFAULTSSR", Value("A"));
    // One linked bill is enough to disable the choice of wholesale posting, which is enabled in
    // the test above, where there is no LINK table.
    make_table("LINK", {{{"LINKEDGLSR", Value("1CC")}}});
    Value pg = page("SYSCONSTSALESTAB");
    EXPECT_FALSE(drive(pg).control("MPOSTWHSALE").enabled());
}

TEST_F(QxPages, BatchAndBarCodeSelectionExcludeEachOther) {
    store_constants();
    // The rule spans the Sales and the System page, so it is tested in the dialog that holds both
    // and not with a page on its own.
    robot.on_modal(Match::cls("DEFQXCONST"), [&](Dialog& d) {
        Dialog sales = tab(d, "OTPSYSCONSTSALESTAB", "SYSCONSTSALESTAB");
        Value sys_page = rt::access(Value(&d.window()), "OTPCSYSCONSTSYSTEMTAB"_sym);
        Value sales_page = Value(&sales.window());
        // Bar code selection is turned on by assignment so that the check after the click can show
        // it being cleared.
        rt::assign(ctl(sys_page, "ODCMITEMBYLOTNO"), "VALUE"_sym, Value(true));
        // Brings the box to off first, so that the three clicks that follow are known to mean on,
        // off and on.
        if (rt::is_true(value(sales_page, "ODCMITEMBYBHNO"))) sales.click("MITEMBYBHNO");
        sales.click("MITEMBYBHNO");  // on
        EXPECT_FALSE(sales.control("MBHSELECTION").enabled());
        EXPECT_FALSE(rt::is_true(value(sys_page, "ODCMITEMBYLOTNO")));
        EXPECT_FALSE(drive(sys_page).control("MFIRSTLOTNO").enabled());
        sales.click("MITEMBYBHNO");  // off: the System page is left as it is
        EXPECT_TRUE(sales.control("MBHSELECTION").enabled());
        EXPECT_FALSE(rt::is_true(value(sys_page, "ODCMITEMBYLOTNO")));
        sales.click("MITEMBYBHNO");  // on again
        Dialog system = tab(d, "OTPCSYSCONSTSYSTEMTAB", "CSYSCONSTSYSTEMTAB");
        // The same rule from the other side: turning on bar codes clears the batch box on the
        // Sales page and enables MBHSELECTION there again.
        system.click("MITEMBYLOTNO");
        EXPECT_TRUE(system.control("MFIRSTLOTNO").enabled());
        EXPECT_FALSE(rt::is_true(value(sales_page, "ODCMITEMBYBHNO")));
        EXPECT_TRUE(drive(sales_page).control("MBHSELECTION").enabled());
        d.click("Cancel");
    });
    Value dlg(rt::create("DEFQXCONST"_sym));
    EXPECT_FALSE(rt::is_true(rt::send(dlg, "SHOW"_sym)));
    EXPECT_TRUE(robot.all_expectations_met());
}

// Adds a small chart of accounts and the account groups. Numbers 9 and 23 are the patients' and
// customers' groups that the settings hold when a test does not set them, so the lists can show
// them.
class QxPostingPage : public QxPages {
protected:
    void SetUp() override {
        // Must run first: the tables below need the registered classes and the scratch folder.
        QxPages::SetUp();
        make_table("ACCOUNT", {{{"ACISNO", Value("DISCAC ")}, {"ACNAME", Value("Discount Allowed")}},
                               {{"ACISNO", Value("RNDOFF ")}, {"ACNAME", Value("Round Off")}},
                               {{"ACISNO", Value("PDIF   ")}, {"ACNAME", Value("Purchase Difference")}}});
        make_table("SCHEDULE", {{{"SCISNO", Value(int64_t(9))}, {"SCNAME", Value("Patients")}},
                                {{"SCISNO", Value(int64_t(10))}, {"SCNAME", Value("Suppliers")}},
                                {{"SCISNO", Value(int64_t(23))}, {"SCNAME", Value("Customers")}}});
    }
};

TEST_F(QxPostingPage, AccountCodesAreCheckedAndNamesFollowTheCodes) {
    set_sys("OTHADJAC", Value("GONE   "));  // no longer in the chart of accounts
    set_sys("WDISCAC", Value("DISCAC "));
    store_constants();
    Value pg = page("CSYSCONSTPOSTINGTAB");
    Dialog p = drive(pg);
    // The list shows account names, but its value is the account code, so it can be compared with
    // the code directly.
    EXPECT_EQ(rt::alltrim(text(pg, "ODCMDISCACNAME")), "DISCAC");  // the name of the stored code is selected
    EXPECT_EQ(rt::alltrim(p.text("MOTHADJAC")), "GONE");
    EXPECT_EQ(value(pg, "ODCMCUST_SCH").as_long(), 23);
    EXPECT_FALSE(p.control("MWDISCAC").enabled());  // not a system administrator
    EXPECT_EQ(rt::alltrim(p.text("MWDISCAC")), "DISCAC");
    EXPECT_TRUE(p.control("MPOSTSERIES").enabled());  // nothing posted
    robot.answer_box(Match::any().caption("Error").text("Account Code Doesn't Exist"), Box::Ok);
    // The code is checked when the edit is left, not when the page opens, so the unknown stored
    // code stays visible until focus and Tab go through the field. The refusal then empties it.
    p.focus("MOTHADJAC");
    p.type("\t");
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(rt::alltrim(p.text("MOTHADJAC")), "");
    p.set("MROUNDOFFAC", "RNDOFF");
    p.type("\t");
    EXPECT_EQ(rt::alltrim(text(pg, "ODCMROUNDOFFACNAME")), "RNDOFF");
    p.set("MSRTNAC", "\b\b\b\b\b\b\b");
    p.type("\t");  // empty: no message
    p.select("MPDISCACNAME", "Purchase Difference");
    EXPECT_EQ(rt::alltrim(p.text("MPDISCAC")), "PDIF");
    // Suppliers may share group 23 with the customers here; the page saves it without any
    // question.
    p.select("MSUP_SCH", "Customers");
    // The rebate account is set on another object, GOGLOBALCONST, and saving this page copies it
    // into the system settings.
    rt::assign(GOGLOBALCONST, "REBATEAC"_sym, Value("REB1   "));
    rt::send(pg, "SCSAVETAB"_sym);
    EXPECT_EQ(sys_text("OTHADJAC"), "");
    EXPECT_EQ(sys_text("ROUNDOFFAC"), "RNDOFF");
    EXPECT_EQ(sys_text("PDISCAC"), "PDIF");
    EXPECT_EQ(sys_text("SRTNAC"), "");
    EXPECT_EQ(sys_text("WDISCAC"), "DISCAC");  // saved back unchanged
    EXPECT_EQ(sys_text("REBATEAC"), "REB1");
    EXPECT_EQ(sys("SUP_SCH").as_long(), 23);
    EXPECT_EQ(stored(POSTINGQXTABARRAY, "SUP_SCH"), "23");
}

TEST_F(QxPostingPage, OkRefusesOneScheduleForPatientsAndCustomersWhileApplySavesIt) {
    store_constants();
    // The inner braces are one record with no field set; a single pair would mean no records. That
    // blank record is enough to lock the posting series.
    make_table("GRLEDGER", {{}});
    robot.on_modal(Match::cls("DEFQXCONST"), [&](Dialog& d) {
        Dialog p = tab(d, "OTPCSYSCONSTPOSTINGTAB", "CSYSCONSTPOSTINGTAB");
        EXPECT_FALSE(p.control("MPOSTSERIES").enabled());  // the ledger holds a record
        p.select("MPAT_SCH", "Customers");
        robot.answer_box(Match::any().caption("Error").text("Patient and Customer Schedule should be different"),
                         Box::Ok);
        d.click("OK");
        EXPECT_TRUE(robot.all_expectations_met());
        EXPECT_TRUE(d.is_open());
        // The check comes before any page is saved, so a refused OK leaves the 9 in memory. Apply
        // then skips the check and stores 23.
        EXPECT_EQ(sys("PAT_SCH").as_long(), 9);  // nothing saved
        d.click("Apply");
        EXPECT_EQ(sys("PAT_SCH").as_long(), 23);
        d.click("Cancel");
    });
    Value dlg(rt::create("DEFQXCONST"_sym));
    EXPECT_FALSE(rt::is_true(rt::send(dlg, "SHOW"_sym)));
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(stored(POSTINGQXTABARRAY, "PAT_SCH"), "23");
}

TEST_F(QxPages, PurchasePageShowsStoredTextsAndTheTransferInSwitches) {
    set_sys("POSTPURCH", Value(true));
    set_sys("SECRETETRISR", Value(""));
    set_sys("TRISR", Value("T"));
    set_sys("PURCHLNDAYS", Value(int64_t(7)));
    set_sys("PIDISCBASIS", Value("R"));
    // The prompt becomes part of the choices in the rate basis list: trimmed, it gives the entry
    // "Stockist Rt+Actual Tax" selected below.
    set_sys("TRADERTPRMPT", Value("Stockist Rt "));
    set_sys("EDITDISCTYPE", Value(true));
    store_constants();
    make_table("TAXTYPE", {{{"TXSEQNO", Value("VAT5   ")}, {"TXFLAG", Value("S")}},
                           {{"TXSEQNO", Value("PVAT   ")}, {"TXFLAG", Value("P")}}});
    Value pg = page("SYSCONSTPURCHASETAB");
    Dialog p = drive(pg);
    EXPECT_FALSE(p.control("MPOSTPURCH").visible());
    EXPECT_EQ(text(pg, "ODCMPOSTPURCH"), "B");
    EXPECT_TRUE(rt::is_true(value(pg, "ODCMPOSTTRI")));
    EXPECT_TRUE(rt::is_true(value(pg, "ODCMEDITDISCTYPE")));
    EXPECT_EQ(value(pg, "ODCMPURCHLNDAYS").as_long(), 7);
    EXPECT_EQ(text(pg, "ODCPIDISCBASIS"), "R");
    p.select("MPURRTBASIS", "Stockist Rt+Actual Tax");
    EXPECT_EQ(text(pg, "ODCMPURRTBASIS"), "TAT");
    // A valid purchase type is selected first, so the assignment that follows has a real choice to
    // leave in place.
    p.select("MTRITAX", "PVAT   ");
    rt::assign(ctl(pg, "ODCMTRITAX"), "VALUE"_sym, Value("VAT5   "));  // a sales type is no choice here
    EXPECT_NE(rt::alltrim(text(pg, "ODCMTRITAX")), "VAT5");
    p.click("MPOSTTRI");  // unticked: the series stays out of the accounts
    p.click("MEDITDISCTYPE");
    rt::send(pg, "SCSAVETAB"_sym);
    // As on the Sales page, an unticked box stores the series: TRISR is "T", so SECRETETRISR
    // changes from empty to "T".
    EXPECT_EQ(sys_text("SECRETETRISR"), "T");
    EXPECT_TRUE(rt::is_true(sys("POSTPURCH")));
    EXPECT_FALSE(rt::is_true(sys("EDITDISCTYPE")));
    EXPECT_EQ(sys_text("PURRTBASIS"), "TAT");
    EXPECT_EQ(stored(PURCHASEQXTABARRAY, "SECRETETRISR"), "T");
    EXPECT_EQ(stored(PURCHASEQXTABARRAY, "EDITDISCTYPE"), "F");
}

TEST_F(QxPages, DefaultsPageFillsTheDefaultsOfABusinessTypeAndKeepsHiddenSettings) {
    set_sys("BUSINESSTYPE", Value("G"));
    set_sys("ODBCUSERNAME", Value("reporter"));
    set_sys("PDCDGENBLK", Value(""));
    set_sys("PRINTREGDATES", Value(true));
    set_sys("LTPRMPT", Value("Local Tax "));
    store_constants();
    make_table("C_DOCTOR", {{{"DTCD", Value("D001   ")}, {"DTNAME", Value("Dr. Rao")}}});
    Value pg = page("CSYSCONSTDEFAULTTAB");
    Dialog p = drive(pg);
    EXPECT_EQ(text(pg, "ODCMBUSINESSTYPE"), "G");
    EXPECT_FALSE(p.control("MCASHMEMOSR").visible());
    EXPECT_FALSE(p.control("ODBCUSERNAME").visible());  // no SQL link
    EXPECT_TRUE(rt::is_true(value(pg, "ODCMPRINTREGDATES")));
    // Fills the prompts for the selected business type, "G", and also gives the empty PDCDGENBLK
    // its text, which is seen only after the save.
    p.click("PBSETDEFAULT");
    EXPECT_EQ(rt::alltrim(p.text("MPTPRMPT")), "Customer");
    EXPECT_EQ(rt::alltrim(p.text("MDTPRMPT")), "Refrence");
    EXPECT_EQ(rt::alltrim(p.text("MBHPRMPT")), "Lot No.");
    EXPECT_EQ(p.text("MSTDMSG"), "");
    // A required prompt keeps the focus while empty.
    p.set("MLTPRMPT", std::string(12, '\b'));
    p.type("\t");
    // Tab is refused while the prompt is empty, so a text has to be entered before the test can go
    // on to other fields.
    EXPECT_EQ(p.focus_name(), "MLTPRMPT");
    p.set("MLTPRMPT", "VAT");
    // The standard doctor by code and by name.
    robot.answer_box(Match::any().caption("Error").text("Doctor Code Doesn't Exist"), Box::Ok);
    p.set("MSTDDTCD", "NONE");
    p.type("\t");
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(rt::alltrim(p.text("MSTDDTCD")), "");
    p.select("MSTDDTNAME", "Dr. Rao");
    EXPECT_EQ(rt::alltrim(p.text("MSTDDTCD")), "D001");
    rt::send(pg, "SCSAVETAB"_sym);
    EXPECT_EQ(sys_text("PTPRMPT"), "Customer");
    EXPECT_EQ(sys_text("LTPRMPT"), "VAT");
    EXPECT_EQ(sys_text("STDDTCD"), "D001");
    // The control is hidden, but the save must not blank the user name.
    EXPECT_EQ(sys_text("ODBCUSERNAME"), "reporter");
    EXPECT_TRUE(sys_text("PDCDGENBLK").starts_with("{|mPdName,mPdType | PDCODELEN:=6"));
    EXPECT_EQ(stored(DEFAULTQXTABARRAY, "PTPRMPT"), "Customer");
}

TEST_F(QxPages, PensionersShopShowsItsMemoSeries) {
    rt::assign(GOQXCONST, "PENSION"_sym, Value(true));
    Value pg = page("CSYSCONSTDEFAULTTAB");
    Dialog p = drive(pg);
    p.select("MBUSINESSTYPE", "Pensioners Shop");
    EXPECT_TRUE(p.control("MPANSIONERMEMOSR").visible());
    p.click("PBSETDEFAULT");
    EXPECT_EQ(rt::alltrim(p.text("MSPPRMPT")), "Dispensary");
    EXPECT_EQ(rt::alltrim(p.text("MBPLCARDMEMOSR")), "B");
    p.select("MBUSINESSTYPE", "Chemist Shop");
    // Visibility follows the selected business type at once, without a save.
    EXPECT_FALSE(p.control("MPANSIONERMEMOSR").visible());
    rt::send(pg, "SCSAVETAB"_sym);
    EXPECT_EQ(sys_text("PANSIONERMEMOSR"), "P");  // hidden, saved all the same
}

TEST_F(QxPostingPage, CompanyOptionsSaveTheirSevenSettings) {
    set_sys("COMPOSITION", Value(true));
    set_sys("INCLUDEVAT", Value(true));
    set_sys("PDISCAC", Value("PDIF   "));
    set_sys("BILLRT", Value("N"));
    store_constants();
    // The window edits settings from two groups: BILLRT lies in the sales group and the accounts
    // in the posting group, so the rows are looked up in both at the end.
    robot.on_modal(Match::cls("COMPANYOPTIONWINDOW"), [&](Dialog& d) {
        Value w(&d.window());
        EXPECT_EQ(rt::alltrim(text(w, "ODCMPDISCACNAME")), "PDIF");
        d.click("COMPOSITION");  // unticked: VAT in rates stays as it is, disabled
        EXPECT_FALSE(d.control("INCLUDEVAT").enabled());
        robot.answer_box(Match::any().caption("Error").text("Account Code Doesn't Exist"), Box::Ok);
        d.set("MPOTHADJAC", "NOSUCH");
        d.type("\t");
        EXPECT_TRUE(robot.all_expectations_met());
        d.select("MPTAXDIFFACNAME", "Round Off");
        EXPECT_EQ(rt::alltrim(d.text("MPTAXDIFFAC")), "RNDOFF");
        d.select("MBILLRT", "SALE RATE");
        d.click("PBOK");
    });
    Value w(rt::create("COMPANYOPTIONWINDOW"_sym, {Value()}));
    EXPECT_TRUE(rt::is_true(rt::send(w, "SHOW"_sym)));
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_FALSE(rt::is_true(sys("COMPOSITION")));
    // Disabling the box does not clear it: its tick is saved as it was, though COMPOSITION is now
    // off.
    EXPECT_TRUE(rt::is_true(sys("INCLUDEVAT")));
    EXPECT_EQ(sys_text("POTHADJAC"), "");
    EXPECT_EQ(sys_text("PTAXDIFFAC"), "RNDOFF");
    EXPECT_EQ(sys_text("BILLRT"), "E");
    EXPECT_EQ(stored(POSTINGQXTABARRAY, "PTAXDIFFAC"), "RNDOFF");
    EXPECT_EQ(stored(SALESQXTABARRAY, "BILLRT"), "E");
}

TEST_F(QxPostingPage, CompanyOptionsKeepEachAccountToItsOwnCodeAndList) {
    // Added to the three accounts of the fixture, so that each of the four settings can start with
    // an account of its own and a mixed-up pair would show.
    make_table("ACCOUNT", {{{"ACISNO", Value("FREIGHT")}, {"ACNAME", Value("Freight Inward")}}});
    struct Account {
        const char* setting;
        const char* code;  // the code edit
        const char* list;  // the list of account names
        const char* account;
        const char* name;
    };
    const Account rows[] = {{"PDISCAC", "MPDISCAC", "MPDISCACNAME", "DISCAC", "Discount Allowed"},
                            {"POTHADJAC", "MPOTHADJAC", "MPOTHADJACNAME", "RNDOFF", "Round Off"},
                            {"PAMTDIFFAC", "MPAMTDIFFAC", "MPAMTDIFFACNAME", "PDIF", "Purchase Difference"},
                            {"PTAXDIFFAC", "MPTAXDIFFAC", "MPTAXDIFFACNAME", "FREIGHT", "Freight Inward"}};
    constexpr size_t n = std::size(rows);
    for (const Account& a : rows) set_sys(a.setting, Value(a.account));
    store_constants();
    robot.on_modal(Match::cls("COMPANYOPTIONWINDOW"), [&](Dialog& d) {
        Value w(&d.window());
        for (const Account& a : rows) {
            EXPECT_EQ(rt::alltrim(d.text(a.code)), a.account) << a.code;
            // Builds the member name of the list control, such as ODCMPDISCACNAME. The temporary
            // string lives until the end of the whole expression, so its c_str() stays valid
            // during the call.
            EXPECT_EQ(rt::alltrim(text(w, (std::string("ODC") + a.list).c_str())), a.account) << a.list;
        }
        // Each list chooses the next row's account for its own code.
        for (size_t i = 0; i < n; ++i) d.select(rows[i].list, rows[(i + 1) % n].name);
        // A separate loop, run after all four choices, so that a list writing into another row's
        // code is noticed. The rotation wraps: row 0 gets RNDOFF, and row 3 gets row (3 + 1) % 4 =
        // 0, DISCAC.
        for (size_t i = 0; i < n; ++i) EXPECT_EQ(rt::alltrim(d.text(rows[i].code)), rows[(i + 1) % n].account);
        d.click("PBOK");
    });
    Value w(rt::create("COMPANYOPTIONWINDOW"_sym, {Value()}));
    EXPECT_TRUE(rt::is_true(rt::send(w, "SHOW"_sym)));
    EXPECT_TRUE(robot.all_expectations_met());
    for (size_t i = 0; i < n; ++i) EXPECT_EQ(sys_text(rows[i].setting), rows[(i + 1) % n].account);
}

TEST_F(QxPages, CompanyOptionsCancelLeavesTheSettings) {
    set_sys("BILLRT", Value("M"));
    robot.on_modal(Match::cls("COMPANYOPTIONWINDOW"), [&](Dialog& d) {
        // This test uses the plain fixture, which makes no ACCOUNT table, so the list has nothing
        // to offer.
        EXPECT_FALSE(d.control("MPDISCACNAME").enabled());  // no chart of accounts
        d.select("MBILLRT", "NET RATE");
        d.click("DESTROY");
    });
    Value w(rt::create("COMPANYOPTIONWINDOW"_sym, {Value()}));
    EXPECT_FALSE(rt::is_true(rt::send(w, "SHOW"_sym)));
    EXPECT_TRUE(robot.all_expectations_met());
    // The rate chosen in the window is dropped, and memory still has the "M" set at the start.
    EXPECT_EQ(sys_text("BILLRT"), "M");
}

// The upper layer's main window as far as the dialog uses it: the table
// checks it is asked for.
class QXCHECKWINDOW : public rt::Object {
    RT_CLASS(QXCHECKWINDOW)
public:
    // Kept in the order of the calls, so the test can check both which request was made and how
    // often.
    std::vector<std::string> asked;
    Value CHECKDBFFORVARIFY(rt::Args) {
        asked.push_back("verify");
        return Value(true);
    }
    Value CREATENTX(rt::Args) {
        asked.push_back("index");
        return Value(true);
    }
};
const rt::Class& QXCHECKWINDOW::static_class() {
    static const rt::Class& c = rt::ClassDef<QXCHECKWINDOW>("QXCHECKWINDOW")
                                    .creatable()
                                    .method("CHECKDBFFORVARIFY", &QXCHECKWINDOW::CHECKDBFFORVARIFY)
                                    .method("CREATENTX", &QXCHECKWINDOW::CREATENTX)
                                    .build();
    return c;
}

TEST_F(QxPages, AChangedRateWidthHasTheTablesVerifiedAfterEveryApplyButNotOnTheFirstSave) {
    QXCHECKWINDOW::static_class();
    rt::Ref<QXCHECKWINDOW> main = rt::ref_cast<QXCHECKWINDOW>(rt::create("QXCHECKWINDOW"_sym));
    GOMAINWINDOW = Value(main.get());
    set_sys("STRATEWIDTH", Value(int64_t(10)));
    // Opens a new dialog, changes the width to 8 and presses Apply the given number of times. The
    // count is captured by value because the handler is kept by the robot and runs later, inside
    // SHOW.
    auto run = [&](int applies) {
        robot.on_modal(Match::cls("DEFQXCONST"), [&, applies](Dialog& d) {
            Dialog s = tab(d, "OTPCSYSCONSTSYSTEMTAB", "CSYSCONSTSYSTEMTAB");
            s.select("MSTRATEWIDTH", "08");
            for (int i = 0; i < applies; ++i) d.click("Apply");
            d.click("Cancel");
        });
        Value dlg(rt::create("DEFQXCONST"_sym));
        rt::send(dlg, "SHOW"_sym);
    };
    // No constants file yet: the first save writes it and checks nothing.
    UPDATEQXSYSPARAMETERS(SYSTEMQXTABARRAY(), true);
    run(1);
    EXPECT_TRUE(main->asked.empty());
    EXPECT_EQ(sys("STRATEWIDTH").as_long(), 8);
    // The first run left the width at 8, so selecting 08 again would be no change. It is set back
    // to 10 and stored before the second run.
    set_sys("STRATEWIDTH", Value(int64_t(10)));
    store_constants();
    run(2);
    // The second Apply asks again, although the first has already saved 8. No "index" entry
    // appears, so the dialog does not ask this window to rebuild indexes itself.
    EXPECT_EQ(main->asked, (std::vector<std::string>{"verify", "verify"}));
    // The window belongs to this test, so the global is cleared to keep later tests from finding
    // it.
    GOMAINWINDOW = Value();
    EXPECT_TRUE(robot.all_expectations_met());
}

}  // namespace

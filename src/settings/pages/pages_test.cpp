// The settings pages and their dialogs driven through the robot on a
// scratch company folder: what they show from the parameter table and
// what they store back.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/globalconst.h"
#include "platform/gui/control.h"
#include "platform/gui/event.h"
#include "platform/gui/resource.h"
#include "platform/gui/robot.h"
#include "platform/runtime/date.h"
#include "settings/colour.h"
#include "settings/inifile.h"
#include "settings/pages/printerpage.h"
#include "settings/pages/register.h"
#include "settings/printer.h"
#include "settings/register.h"
#include "settings/repconst.h"
#include "settings/rezu.h"
#include "settings/secrets.h"
#include "tables/register.h"
#include "tables/testkit.h"
#include "ui/testkit.h"
#include "util/context.h"
#include "util/testkit.h"

namespace {

using rt::Value;
using uitest::Box;
using uitest::Dialog;
using uitest::Match;

// Fixture giving each test its own scratch folder, secret store, ini file object and empty
// settings object. A typical test puts settings, saves them to the table, opens a page in a host
// window, works the controls through the robot, has the page save, and reads the settings back.
class Pages : public uitest::UiFixture {
protected:
    void SetUp() override {
        // Windows and settings objects are created by class name further down, so the classes have
        // to be registered first.
        settings::register_library();
        tables::register_classes();
        settings_pages::register_classes();
        // Tables opened without a path land in the scratch folder; the tests look for WINCOLOR.DBF
        // and SCHEDULE.DBF there.
        rt::settings().default_dir = dir.win();
        secrets = settings::make_file_secret_store(dir.file("secrets.txt"));
        // The global store is a plain pointer to an object this fixture owns. The one it replaces
        // is kept for TearDown.
        previous = settings::set_secret_store(secrets.get());
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        // The printer tests save their first set of rows under this same user code.
        put("CUSERCODE"_sym, Value("LOGIN"));
        GOINIFILE = Value(rt::create("INIFILESPEC"_sym, {Value(dir.win() + "MRWLAPP.INI")}));
        // The resource list is shared by the tests in the process, so the template is added just
        // once.
        if (!gui::resources().dialog("PageHost"))
            gui::resources().add(gui::DialogTemplate("PageHost", 0, 0, 380, 300).with_caption("Host"));
    }
    void TearDown() override {
        // Put back before the members are destroyed, so the global pointer never refers to a store
        // that is gone.
        settings::set_secret_store(previous);
        UiFixture::TearDown();
    }

    Value get(rt::Symbol n) { return rt::access(GOGLOBALCONST, n); }
    void put(rt::Symbol n, const Value& v) { rt::assign(GOGLOBALCONST, n, v); }
    std::string text(rt::Symbol n) { return rt::string_or_empty(get(n)); }

    // A page of the class inside a shown, modeless host.
    Value page(const char* cls) {
        // Kept in the member so that a test can destroy the host, and the page with it, before
        // opening another.
        host = Value(rt::create("DIALOGWINDOW"_sym, {Value(), Value("PageHost"), Value(false)}));
        Value p(rt::create(rt::Symbol(cls), {host}));
        rt::send(host, "SHOW"_sym);
        rt::send(p, "SHOW"_sym);
        return p;
    }
    Dialog drive(const Value& w) { return robot.driver(*uitest::as_window(w)); }
    // Takes the window's member name, such as ODCPRINTERTYPE, while the driver finds the same
    // control as PRINTERTYPE.
    Value ctl(const Value& w, const char* member) { return rt::access(w, rt::Symbol(member)); }

    testkit::TempDir dir;
    std::unique_ptr<settings::SecretStore> secrets;
    settings::SecretStore* previous = nullptr;
    Value host;
};

// ---- printer page and dialog -------------------------------------------------------

TEST_F(Pages, PrinterDialogSavesAnotherUsersRowsAndGivesTheLoginsBack) {
    // The login's rows get a "-" so that it can be told apart from the blank typed for U2 later.
    put("UNDERCHAR"_sym, Value("-"));
    SAVEPRNCONST(Value("LOGIN"));
    // Set inside the handler and checked at the end. Without it, a dialog that never opened would
    // skip the expectations in the handler unnoticed.
    bool shown = false;
    // Registered before SHOW because SHOW returns only after the modal dialog has closed.
    robot.on_modal(Match::cls("DEFPRINTERCONSTWINDOW"), [&](Dialog& d) {
        shown = true;
        EXPECT_EQ(rt::string_or_empty(rt::access(Value(&d.window()), "CAPTION"_sym)), "System Parameter For User : U2");
        Value pg = rt::access(Value(&d.window()), "OTPSYSCONSTPRINTERTAB"_sym);
        Dialog p = drive(pg);
        EXPECT_FALSE(p.control("PRINTERTYPE").enabled());  // zero tear stored off
        p.click("USEZEROTEAR");
        EXPECT_TRUE(p.control("PRINTERTYPE").enabled());
        EXPECT_TRUE(p.control("NOOFLINES").enabled());
        // Printer 4 by a double click on its row: no line count for it.
        Value grid = ctl(pg, "ODCPRINTERTYPE");
        // Stands in for the mouse: the grid's server is moved to row 4, then the page gets the
        // double click message with an event naming the grid.
        rt::send(rt::access(grid, "SERVER"_sym), "GOTO"_sym, {Value(4)});
        rt::Ref<gui::CONTROLEVENT> ev(new gui::CONTROLEVENT);
        ev->control = grid;
        rt::send(pg, "CELLDOUBLECLICK"_sym, {Value(ev.get())});
        EXPECT_EQ(rt::access(pg, "PRINTERNO"_sym).as_long(), 4);
        // Zero tear is still ticked here, so it is the choice of printer 4 that switches the line
        // count off.
        EXPECT_FALSE(p.control("NOOFLINES").enabled());
        // Blanks at the end test the trimming: " " must come back as empty text and "ESC@   " as
        // "ESC@".
        p.set("UNDERCHAR", " ");
        p.set("PRNSETUPSTR", "ESC@   ");
        d.click("OK");
    });
    Value dlg(rt::create("DEFPRINTERCONSTWINDOW"_sym, {Value(), Value("U2")}));
    // A true answer means the dialog was closed by OK.
    EXPECT_TRUE(rt::is_true(rt::send(dlg, "SHOW"_sym)));
    EXPECT_TRUE(shown);
    EXPECT_EQ(text("UNDERCHAR"_sym), "-");  // the login's settings are back
    // Loads U2's rows into the same settings object, which is why the login's value had to be
    // checked first.
    RESPRNCONST(Value("U2"));
    EXPECT_FALSE(rt::is_true(get("USEZEROTEAR"_sym)));  // printer 4 cannot tear
    EXPECT_EQ(get("PRINTERTYPEN"_sym).as_long(), 4);
    EXPECT_EQ(text("UNDERCHAR"_sym), "");
    EXPECT_EQ(text("PRNSETUPSTR"_sym), "ESC@");
}

TEST_F(Pages, PrinterPageLoadsColumnsAndTheLineCountRule) {
    // One set of stored values and what the page must make of it: the column text shown and
    // whether the line count can be edited.
    struct Case {
        int64_t columns;
        int64_t printer;
        bool zero_tear;
        const char* shown;
        bool lines_enabled;
    };
    // Widths outside the two choices move to one of them: 40 shows as "80" and 136 as "132".
    // Printer 3 has no line count although zero tear is on, and in the last case zero tear is off.
    // Printer 0 stands for no printer chosen.
    const Case cases[] = {
        {132, 0, true, "132", true}, {80, 1, true, "80", true},   {40, 3, true, "80", false},
        {136, 7, true, "132", true}, {80, 9, false, "80", false},
    };
    for (const Case& c : cases) {
        put("PRINTERCOL"_sym, Value(c.columns));
        put("PRINTERTYPEN"_sym, Value(c.printer));
        put("USEZEROTEAR"_sym, Value(c.zero_tear));
        // Stored before the page is created, so the rows agree with the settings object the page
        // is opened on.
        SAVEPRNCONST(Value("LOGIN"));
        Value pg = page("SYSCONSTPRINTERTAB");
        Dialog p = drive(pg);
        EXPECT_EQ(rt::string_or_empty(rt::access(ctl(pg, "ODCPRINTERCOL"), "VALUE"_sym)), c.shown) << c.columns;
        EXPECT_EQ(p.control("NOOFLINES").enabled(), c.lines_enabled) << c.printer;
        Value server = rt::access(ctl(pg, "ODCPRINTERTYPE"), "SERVER"_sym);
        // Stays 0 when no row is selected, which is what the case with printer 0 expects. With two
        // rows selected the later one would be reported.
        int ticked = 0;
        for (int r = 1; r <= 10; ++r) {
            rt::send(server, "GOTO"_sym, {Value(r)});
            if (rt::is_true(rt::send(server, "FIELDGET"_sym, {Value("SELECTED"_sym)}))) ticked = r;
        }
        EXPECT_EQ(ticked, c.printer);
        // The next pass overwrites the host member, so this window is taken down first.
        rt::send(host, "DESTROY"_sym);
    }
}

// ---- online-service page ----------------------------------------------------------

TEST_F(Pages, OnlinePageSavesSchedulesAndKeepsWhatItDoesNotShow) {
    // 900 seconds, which the page must show as "15 Min". The two values below belong to controls
    // the user cannot edit there: one is hidden, the other disabled.
    put("STOCKTIMER"_sym, Value(int64_t(900)));
    put("OBRIXUSERNAME"_sym, Value("shop1"));
    put("OBRIXDEVID"_sym, Value("DEV-77"));
    SAVEFASTCONST();
    Value pg = page("SYSCONSTTHIRDTAB");
    Dialog p = drive(pg);
    EXPECT_EQ(p.text("MSTOCKTIMER"), "15 Min");
    EXPECT_FALSE(p.control("MOBRIXDEVID").enabled());
    EXPECT_FALSE(p.control("MOBRIXUSERNAME").visible());
    // Choosing "Undefined" must store 0, and "2 Hours" must store 2 * 3600 = 7200.
    p.select("MSTOCKTIMER", "Undefined");
    p.select("MEMAILSMS", "2 Hours");
    rt::send(pg, "SCSAVETAB"_sym);
    // A new settings object makes sure that the values checked below were read back from the table
    // and are not left over in memory.
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    RESFASTCONST();
    EXPECT_EQ(get("STOCKTIMER"_sym).as_long(), 0);
    EXPECT_EQ(get("EMAILSMSTIMER"_sym).as_long(), 7200);
    // Saving must not blank a setting whose control is hidden or disabled.
    EXPECT_EQ(text("OBRIXUSERNAME"_sym), "shop1");
    EXPECT_EQ(text("OBRIXDEVID"_sym), "DEV-77");
}

// ---- colour page ---------------------------------------------------------------------

TEST_F(Pages, ColourPageDefaultsAreSavedToTheColourFile) {
    // Colours are compared as text with three digits for each part, so 1, 2, 3 reads "001002003".
    put("APPBKGND"_sym, core::make_colour(1, 2, 3));
    put("OTHCTRLBKGND"_sym, core::make_colour(9, 9, 9));
    Value pg = page("SYSCONSTCOLORTAB");
    Dialog p = drive(pg);
    EXPECT_FALSE(p.control("MOTHCTRLBKGRND").visible());  // the last row stays hidden
    EXPECT_EQ(settings::colour_text(rt::access(ctl(pg, "ODCPAPPBKGND"), "BACKGROUNDCOLOR"_sym)), "001002003");
    rt::send(pg, "SCSAVETAB"_sym);  // unchanged: the hidden row keeps its value
    // Cleared in memory, so the 009009009 expected below can come only from the saved file.
    put("OTHCTRLBKGND"_sym, Value());
    RESCOLORCONST();
    EXPECT_EQ(settings::colour_text(get("OTHCTRLBKGND"_sym)), "009009009");
    p.click("Set Default Settings");
    // The button fills the samples for the new colours. This sample shows the colour in force and
    // must not move before the page is saved.
    EXPECT_EQ(settings::colour_text(rt::access(ctl(pg, "ODCPAPPBKGND"), "BACKGROUNDCOLOR"_sym)), "001002003");
    rt::send(pg, "SCSAVETAB"_sym);
    // Stops the test here if nothing was written, since the checks below read that file back.
    ASSERT_TRUE(dir.exists("WINCOLOR.DBF"));
    RESCOLORCONST();
    EXPECT_EQ(settings::colour_text(get("CURCTRLBKGND"_sym)), "214214214");
    // The hidden row takes part in the defaults too, although the user never sees it change.
    EXPECT_EQ(settings::colour_text(get("OTHCTRLBKGND"_sym)), "230200160");
    // Compared with the preset setting, not a literal, because this row takes its default from
    // DEFAPPBKGND. The two rows above have fixed defaults.
    EXPECT_EQ(settings::colour_text(get("APPBKGND"_sym)), settings::colour_text(get("DEFAPPBKGND"_sym)));
}

TEST_F(Pages, ColourChooserChangesOnlyItsRow) {
    Value pg = page("SYSCONSTCOLORTAB");
    Dialog p = drive(pg);
    // Remembers the sample of a neighbouring row, to prove that the choice for the menu text does
    // not spill over to it.
    std::string before = settings::colour_text(rt::access(ctl(pg, "ODCMWINTEXT"), "BACKGROUNDCOLOR"_sym));
    // The answer has to be waiting before the click, because the click is what opens the colour
    // chooser.
    robot.answer_color(gui::rgb(10, 20, 30));
    p.click("PBMENUTEXT");
    EXPECT_EQ(settings::colour_text(rt::access(ctl(pg, "ODCMMENUTEXT"), "BACKGROUNDCOLOR"_sym)), "010020030");
    EXPECT_EQ(settings::colour_text(rt::access(ctl(pg, "ODCMWINTEXT"), "BACKGROUNDCOLOR"_sym)), before);
    EXPECT_TRUE(robot.all_expectations_met());
}

TEST_F(Pages, DefaultButtonGivesEachRowItsOwnDefaultColour) {
    // Each row's default setting and the samples it shows on, with a colour of its own.
    struct Case {
        // The setting that holds the row's default colour.
        const char* preset;
        // The sample showing the colour in force, which the button must leave alone.
        const char* current;
        // The sample showing the colour to change to, which the button must fill.
        const char* change_to;
    };
    // The two counting loops below use the literal 14, so a row added here needs both of them
    // changed as well.
    const Case cases[] = {{"DEFAPPBKGND", "ODCPAPPBKGND", "ODCMAPPBKGND"},
                          {"DEFWINBKGND", "ODCPWINBKGND", "ODCMWINBKGND"},
                          {"DEFDTLWINBKGND", "ODCPDTLWINBKGND", "ODCMDTLWINBKGND"},
                          {"DEFWINTEXT", "ODCPWINTEXT", "ODCMWINTEXT"},
                          {"DEFACTIVEBKGND", "ODCPACTIVEBKGND", "ODCMACTIVEBKGND"},
                          {"DEFACTIVETEXT", "ODCPACTIVETEXT", "ODCMACTIVETEXT"},
                          {"DEFINACTIVEBKGND", "ODCPINACTIVEBKGND", "ODCMINACTIVEBKGND"},
                          {"DEFINACTIVETEXT", "ODCPINACTIVETEXT", "ODCMINACTIVETEXT"},
                          {"DEFMENUBKGND", "ODCPMENUBKGND", "ODCMMENUBKGND"},
                          {"DEFMENUTEXT", "ODCPMENUTEXT", "ODCMMENUTEXT"},
                          {"DEFBUTTONTEXT", "ODCPBUTTONTEXT", "ODCMBUTTONTEXT"},
                          {"DEFDISABLETEXT", "ODCPDISABLETEXT", "ODCMDISABLETEXT"},
                          {"DEFHLGHTBKGND", "ODCPHLGHTBKGND", "ODCMHLGHTBKGND"},
                          {"DEFHLGHTTEXT", "ODCPHLGHTTEXT", "ODCMHLGHTTEXT"}};
    auto colour = [&](const Value& pg, const char* sample) {
        return settings::colour_text(rt::access(ctl(pg, sample), "BACKGROUNDCOLOR"_sym));
    };
    // Gives each preset a colour no other row has: the first is 1, 100, 200 and the last 14, 113,
    // 213. A button that mixed up two rows would therefore fail on both.
    for (int i = 0; i < 14; ++i) put(rt::Symbol(cases[i].preset), core::make_colour(i + 1, 100 + i, 200 + i));
    Value pg = page("SYSCONSTCOLORTAB");
    std::vector<std::string> shown;
    for (const Case& c : cases) shown.push_back(colour(pg, c.current));
    drive(pg).click("Set Default Settings");
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(cases[i].preset);
        // Nine digits and the terminating zero; the first row gives "001100200".
        char want[10];
        std::snprintf(want, sizeof want, "%03d%03d%03d", i + 1, 100 + i, 200 + i);
        EXPECT_EQ(colour(pg, cases[i].change_to), want);
        EXPECT_EQ(colour(pg, cases[i].current), shown[i]);  // the colour in force stays
    }
    // These two rows have no preset in the table above; their defaults are fixed colours.
    EXPECT_EQ(colour(pg, "ODCMCURCTRLBKGRND"), "214214214");
    EXPECT_EQ(colour(pg, "ODCMOTHCTRLBKGRND"), "230200160");
}

// ---- account page ----------------------------------------------------------------------

TEST_F(Pages, AccountPageBringsWidthsIntoBounds) {
    put("BHNOWIDTH"_sym, Value(int64_t(12)));
    Value pg = page("VIZOROZAVIZORUZ");
    Dialog p = drive(pg);
    // One entry: the edit, the text typed into it and the width that must remain after leaving it.
    struct Case {
        const char* edit;
        const char* typed;
        int64_t kept;
    };
    // The entries run in order on one page, so a later one starts from the width an earlier one
    // left. A low entry is raised (3 becomes 5) and a high one lowered (9 becomes 7), while 6 and
    // 15 lie within bounds and stay. For MBHNOWIDTH, 8 comes back as 12, the width put in above.
    const Case cases[] = {
        {"MGPCDWIDTH", "3", 5}, {"MGPCDWIDTH", "9", 7},  {"MPDCDWIDTH", "13", 12}, {"MPARTYNAMEWIDTH", "25", 30},
        {"MTXCDWIDTH", "6", 6}, {"MBHNOWIDTH", "8", 12}, {"MBHNOWIDTH", "15", 15}, {"MBHNOWIDTH", "25", 20},
    };
    for (const Case& c : cases) {
        p.set(c.edit, c.typed);
        // The Tab moves the focus out of the edit, and the corrected width is read after that.
        p.type("\t");
        EXPECT_EQ(rt::access(ctl(pg, (std::string("ODC") + c.edit).c_str()), "VALUE"_sym).as_long(), c.kept)
            << c.edit << " " << c.typed;
    }
}

TEST_F(Pages, AccountPageSavesSoundSchedulesAndSwitches) {
    // The stored form has a blank at the end, and the page must show it as "Y". The second half of
    // the test stores "on", which must show as "N".
    put("SOUND"_sym, Value("ON "));
    put("SALESNO"_sym, Value(int64_t(99)));
    SAVEFASTCONST();
    // A schedule table with two schedules.
    {
        // Written and closed in a scope of its own, so the test no longer holds the table when the
        // page is created.
        auto t = tablestest::make_server("SCHEDULE", Value(2));
        tablestest::add(*t, {{"SCISNO", Value(int64_t(12))}, {"SCNAME", Value("Purchase Accounts")}});
        tablestest::add(*t, {{"SCISNO", Value(int64_t(13))}, {"SCNAME", Value("Sales Accounts")}});
        t->CLOSE();
    }
    Value pg = page("VIZOROZAVIZORUZ");
    Dialog p = drive(pg);
    EXPECT_EQ(rt::string_or_empty(rt::access(ctl(pg, "ODCSOUND"), "VALUE"_sym)), "Y");
    EXPECT_TRUE(p.control("SALESNO").enabled());
    // Item number 0 means that nothing is chosen in the list.
    EXPECT_EQ(rt::access(ctl(pg, "ODCSALESNO"), "CURRENTITEMNO"_sym).as_long(), 0);  // 99 is no schedule
    // Picks schedule 13 on purpose: the default for this setting is 12, as the second half shows,
    // so a stored 13 proves that the choice was used.
    p.select("PURCHSNO", "Sales Accounts");
    // Show Cash Book asks first; No leaves it unticked.
    robot.answer_box(Match::any().text("If You Use This Option, Your Data Will Be Lost ,Do You Want To Continue"),
                     Box::No);
    p.click("MSHOWCASHBOOK");
    EXPECT_FALSE(rt::is_true(rt::access(ctl(pg, "ODCMSHOWCASHBOOK"), "VALUE"_sym)));
    // The sound was on, so the save has a change to store.
    p.click("OFF");
    rt::send(pg, "SCSAVETAB"_sym);
    EXPECT_EQ(text("SOUND"_sym), "OFF");
    EXPECT_EQ(get("PURCHSNO"_sym).as_long(), 13);
    EXPECT_EQ(get("SALESNO"_sym).as_long(), 13);  // nothing chosen: the fixed default
    // Schedule 16 is not in the table made above, so the default is stored without having to be
    // among the listed ones.
    EXPECT_EQ(get("EXPSNO"_sym).as_long(), 16);
    EXPECT_TRUE(rt::is_true(get("FLAGG"_sym)));
    EXPECT_TRUE(robot.all_expectations_met());
    // The first host goes before the schedule file is removed and before page() puts a second one
    // in the member.
    rt::send(host, "DESTROY"_sym);

    // Without the schedule table the lists are off and the defaults stored.
    std::filesystem::remove(dir.file("SCHEDULE.DBF"));
    put("SOUND"_sym, Value("on"));
    SAVEFASTCONST();
    pg = page("VIZOROZAVIZORUZ");
    Dialog q = drive(pg);
    EXPECT_EQ(rt::string_or_empty(rt::access(ctl(pg, "ODCSOUND"), "VALUE"_sym)), "N");
    EXPECT_FALSE(q.control("PURCHSNO").enabled());
    q.click("ON");
    rt::send(pg, "SCSAVETAB"_sym);
    // Written with the blank at the end, the same form the first half started from.
    EXPECT_EQ(text("SOUND"_sym), "ON ");
    // The fixed defaults again, this time because the lists are disabled and nothing could be
    // chosen.
    EXPECT_EQ(get("PURCHSNO"_sym).as_long(), 12);
    EXPECT_EQ(get("OPSTKSNO"_sym).as_long(), 14);
    EXPECT_EQ(get("CLSTKSNO"_sym).as_long(), 15);
}

TEST_F(Pages, AccountPageNamesTheOnlineServiceByEdition) {
    for (const char* package : {"KN", "QX"}) {
        // The object is made the same way in both passes and then given its package, so the
        // caption can differ only because of PACKAGE.
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        rt::assign(GOSYSCONST, "PACKAGE"_sym, Value(package));
        Value pg = page("VIZOROZAVIZORUZ");
        EXPECT_EQ(rt::string_or_empty(rt::access(ctl(pg, "ODCMOMBRELFLAG"), "CAPTION"_sym)),
                  std::string(package) == "KN" ? "Vendalo/Kelbrin" : "Quorpa");
        rt::send(host, "DESTROY"_sym);
    }
}

// ---- system-parameter dialog -------------------------------------------------------

TEST_F(Pages, SystemParametersSaveOnlyWithAnAcceptedPassword) {
    // The ini object is held as a runtime value; the cast gives access to its C++ method. The
    // passwords are written before the dialog opens.
    auto* ini = dynamic_cast<INIFILESPEC*>(GOINIFILE.object_value());
    ini->WRITESTRING(Value("SysParamPasswords"), Value("First"), Value("abcd"));
    ini->WRITESTRING(Value("SysParamPasswords"), Value("Second"), Value("wxyz"));
    // A starting value other than the 45 typed later, so a save that should not have happened
    // would show.
    put("LOCKDAYS"_sym, Value(int64_t(3)));
    // The printer page names its user in the dialog's caption.
    robot.on_modal(Match::cls("DEFFASTCONSTWINDOW").caption("System Parameter For User : LOGIN"), [&](Dialog& d) {
        Value acc = rt::access(Value(&d.window()), "OTPVIZOROZAVIZORUZ"_sym);
        Dialog a = drive(acc);
        // Typed once. Apply is refused with this value in the edit, and the later OK must save it
        // without it being typed again.
        a.set("LOCKDAYS", "45");
        // A wrong password, then Cancel: nothing is saved and the edit stays.
        robot.on_modal(Match::cls("PASSWORDDIALOG"), [&](Dialog& pw) {
            pw.type("MPASSWORD", "nope");
            // The boxes are answered in the order they appear: Cancel on the wrong password, then
            // OK on the notice that nothing can be changed. Both answers must be waiting before OK
            // is clicked in the password dialog.
            robot.answer_box(Match::any().text("Invalid PassWord"), "&Cancel");
            robot.answer_box(
                Match::any().caption("Information").text("Sorry You Can not change the Account System Constant"),
                Box::Ok);
            pw.click("OK");
        });
        d.click("Apply");
        // The setting in memory must be untouched as well, not just the stored row.
        EXPECT_EQ(get("LOCKDAYS"_sym).as_long(), 3);
        EXPECT_TRUE(d.is_open());
        // The second password in other letters and blanks is accepted.
        robot.on_modal(Match::cls("PASSWORDDIALOG"), [&](Dialog& pw) {
            pw.type("MPASSWORD", " WXYZ ");
            pw.click("OK");
        });
        d.click("OK");
    });
    Value dlg(rt::create("DEFFASTCONSTWINDOW"_sym, {Value()}));
    rt::send(dlg, "SHOW"_sym);
    EXPECT_TRUE(robot.all_expectations_met());
    // Checked twice: here in the object the dialog assigned, and below in a new object filled from
    // the stored rows.
    EXPECT_EQ(get("LOCKDAYS"_sym).as_long(), 45);
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    RESFASTCONST();
    EXPECT_EQ(get("LOCKDAYS"_sym).as_long(), 45);
}

TEST_F(Pages, SystemParametersWithoutPasswordsAreRefusedWithoutAPrompt) {
    // The scratch ini file has no passwords in this test, and no handler for a password dialog is
    // set up. The refusal notice is the one box expected.
    robot.on_modal(Match::cls("DEFFASTCONSTWINDOW"), [&](Dialog& d) {
        robot.answer_box(Match::any().text("Sorry You Can not change the Account System Constant"), Box::Ok);
        d.click("Apply");
        // A refused Apply leaves the dialog open, so it has to be closed for SHOW to return.
        d.click("Cancel");
    });
    Value dlg(rt::create("DEFFASTCONSTWINDOW"_sym, {Value()}));
    rt::send(dlg, "SHOW"_sym);
    EXPECT_TRUE(robot.all_expectations_met());
}

}  // namespace

namespace {

// ---- report constants dialog -------------------------------------------------------

class ReportConstants : public Pages {
protected:
    // The base set-up has to run first, because it registers the classes created here. Report
    // settings are spread over several global objects, not just GOGLOBALCONST; the customer list
    // option, for one, sits in GOSYSCONST.
    void SetUp() override {
        Pages::SetUp();
        GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
    }
    std::string stored(const char* name) {
        // These tests pass true to write the current settings to the rows and false to read the
        // rows back. Reading also adds missing rows with their defaults.
        rt::Array rows = UPDATEREPPARAMETERS(REPORTTABARRAY(), false);
        for (const Value& r : rows)
            if (rt::string_or_empty(r.array_value().get(1)) == name) return rt::string_or_empty(r.array_value().get(4));
        return "<none>";
    }
};

TEST_F(ReportConstants, OkRewritesTheSharedRowsWithWhatTheDialogShows) {
    UPDATEREPPARAMETERS(rt::Array(), false);
    // Assigned after the restoring call and before the writing one, so that the rows hold AR when
    // the dialog opens.
    rt::assign(GOSYSCONST, "REPCUSTLISTOPT"_sym, Value("AR"));
    UPDATEREPPARAMETERS(REPORTTABARRAY(), true);
    robot.on_modal(Match::cls("DEFREPCONST").caption("Report Constants"), [&](Dialog& d) {
        // The rows hold short codes and the lists show words: AR appears as "Area", and "Due Date"
        // chosen below is stored as GLDUEDATE.
        EXPECT_EQ(d.text("CUSTLISTOPT"), "Area");
        EXPECT_EQ(d.text("AGEINGBYDATE"), "Bill Date");
        EXPECT_TRUE(rt::is_true(d.peek("MLESSDISC")));
        d.select("AGEINGBYDATE", "Due Date");
        d.click("MADDTAX");
        d.set("USERRATEPROMPT", "Special");
        d.click("Ok");
    });
    Value dlg(rt::create("DEFREPCONST"_sym, {Value()}));
    rt::send(dlg, "SHOW"_sym);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(stored("REPAGEBYDT"), "GLDUEDATE");
    EXPECT_EQ(stored("ADDTAX"), "T");
    EXPECT_EQ(stored("REPUSERRT"), "Special");
    // The dialog did not touch this option, so rewriting the rows must keep the AR from above and
    // not fall back to the default SC.
    EXPECT_EQ(stored("REPCULSTOPT"), "AR");
    // OK must update the settings in memory as well as the rows.
    EXPECT_TRUE(rt::is_true(get("ADDTAX"_sym)));
}

TEST_F(ReportConstants, EachSwitchShowsOnItsOwnBox) {
    // The setting first, then the box that shows it. With one switch on at a time, a box tied to
    // the wrong setting fails twice: on its own pass, and on the pass of the setting it really
    // follows.
    const std::pair<const char*, const char*> switches[] = {{"INCLCHLNQTY", "MINCLCHLNQTY"},
                                                            {"INCLFREEQTY", "MINCLFREEQTY"},
                                                            {"INCLRPLQTY", "MINCLRPLQTY"},
                                                            {"ADDTAX", "MADDTAX"},
                                                            {"ADDABT", "MADDABT"},
                                                            {"LESSDISC", "MLESSDISC"},
                                                            {"LESSRTN", "MLESSRTN"},
                                                            {"LESSEXPBRK", "MLESSEXPBRK"},
                                                            {"PRINTZEROQTY", "MPRINTZEROQTY"},
                                                            {"PRINTFREEQTY", "MPRINTFREEQTY"},
                                                            {"PRINTREPLQTY", "MPRINTREPLQTY"},
                                                            {"NILTRANPROD", "MNILTRANPROD"}};
    UPDATEREPPARAMETERS(rt::Array(), false);
    for (const auto& [on, _] : switches) {
        SCOPED_TRACE(on);
        // Assigns all twelve on each pass, which also switches off the one left on by the pass
        // before.
        for (const auto& [setting, box] : switches) put(rt::Symbol(setting), Value(std::string_view(setting) == on));
        UPDATEREPPARAMETERS(REPORTTABARRAY(), true);
        robot.on_modal(Match::cls("DEFREPCONST"), [&](Dialog& d) {
            for (const auto& [setting, box] : switches)
                EXPECT_EQ(rt::is_true(d.peek(box)), std::string_view(setting) == on) << box;
            // Closes the dialog without writing, so the next pass starts from what the test itself
            // stores.
            d.click("Cancel");
        });
        Value dlg(rt::create("DEFREPCONST"_sym, {Value()}));
        rt::send(dlg, "SHOW"_sym);
        EXPECT_TRUE(robot.all_expectations_met());
    }
}

TEST_F(ReportConstants, CancelWritesNothing) {
    robot.on_modal(Match::cls("DEFREPCONST"), [&](Dialog& d) {
        // A choice other than the default, so that a Cancel which still wrote would be seen in the
        // stored row.
        d.select("CUSTLISTOPT", "MSR");
        d.click("Cancel");
    });
    Value dlg(rt::create("DEFREPCONST"_sym, {Value()}));
    rt::send(dlg, "SHOW"_sym);
    EXPECT_EQ(stored("REPCULSTOPT"), "SC");  // the restore added the rows with their defaults
}

}  // namespace

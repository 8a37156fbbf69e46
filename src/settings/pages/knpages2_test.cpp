// The first edition's System and Others pages on a scratch company folder.
#include "settings/pages/knpages2.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "seed/register.h"
#include "core/context.h"
#include "core/globalconst.h"
#include "platform/gui/control.h"
#include "platform/gui/resource.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "platform/dbf/table.h"
#include "platform/os/files.h"
#include "platform/runtime/strfuncs.h"
#include "settings/edconst.h"
#include "settings/pages/knpages.h"
#include "seed/locseries.h"
#include "settings/pages/queries.h"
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

// Runs the System and Others settings pages, the whole settings dialog and the seeding routines
// against tables in a temporary folder. The fixture registers the classes, points the runtime's
// default folder at that directory and creates fresh global constant objects for each test. A
// typical page test puts settings into GOSYSCONST, writes them with SAVEKNCONST, opens a page,
// drives its controls through the robot and sends SCSAVETAB, then checks the settings in memory
// through sys and the written rows through stored. Handlers for modal windows have to be
// registered before the click or SHOW that opens them, because that call returns only when the
// window closes.
class SysOthers : public uitest::UiFixture {
protected:
    // The order matters: the classes are registered before rt::create looks them up by name, and
    // the default folder and the secret store are in place before the constant objects are
    // created, so these start from the scratch folder and not from whatever the process used
    // before.
    void SetUp() override {
        settings::register_library();
        tables::register_classes();
        settings_pages::register_classes();
        seed::register_seeds();  // the locations and series, run by name
        rt::settings().default_dir = dir.win();
        secrets = settings::make_file_secret_store(dir.file("secrets.txt"));
        // The returned pointer is the store that was in force; TearDown needs it to put the global
        // back.
        previous = settings::set_secret_store(secrets.get());
        GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        // The resource list outlives a single test, so the template is added by the first test
        // that runs and found by the later ones.
        if (!gui::resources().dialog("SysHost"))
            gui::resources().add(gui::DialogTemplate("SysHost", 0, 0, 400, 300).with_caption("Host"));
    }
    // The previous store goes back while the fixture's own store still exists, because the secrets
    // member is destroyed only after TearDown. Otherwise the global would be left pointing at a
    // destroyed object.
    void TearDown() override {
        settings::set_secret_store(previous);
        UiFixture::TearDown();
    }

    // Reads the settings object in memory, which can differ from what is stored until a save. Use
    // stored to check what was written.
    Value sys(const char* n) { return rt::access(GOSYSCONST, rt::Symbol(n)); }
    std::string sys_text(const char* n) { return rt::alltrim(rt::string_or_empty(sys(n))); }
    void set_sys(const char* n, const Value& v) { rt::assign(GOSYSCONST, rt::Symbol(n), v); }
    // Opens a bare page without the settings dialog around it: a host window from the SysHost
    // template owns the page and is shown first. The host member is overwritten on each call, so a
    // test that opens several pages destroys the page and then its host before calling again.
    Value page(const char* cls) {
        host = Value(rt::create("DIALOGWINDOW"_sym, {Value(), Value("SysHost"), Value(false)}));
        Value p(rt::create(rt::Symbol(cls), {host}));
        rt::send(host, "SHOW"_sym);
        rt::send(p, "SHOW"_sym);
        return p;
    }
    Value ctl(const Value& w, const char* m) { return rt::access(w, rt::Symbol(m)); }
    // Takes the member name with its prefix, as in ODCMMEDICAL, whereas the driver's control,
    // click and select take the name without it, as in MMEDICAL.
    Value val(const Value& w, const char* m) { return rt::access(ctl(w, m), "VALUE"_sym); }
    Dialog drive(const Value& w) { return robot.driver(*uitest::as_window(w)); }
    // Finds the row within one settings group and returns its text, so logicals come back as "T"
    // or "F" and not as a runtime value.
    std::string stored(const char* group, const char* row) {
        return settings_pages::row_text(
            settings_pages::find_row(settings_pages::kn_group_rows(rt::Symbol(group), false), row));
    }

    // Declared first and therefore destroyed last, so the folder is still there when the secret
    // store, whose file lies in it, is destroyed.
    testkit::TempDir dir;
    std::unique_ptr<settings::SecretStore> secrets;
    settings::SecretStore* previous = nullptr;
    Value host;
};

// Follows each setting from the stored row to the control and back. DISCTYPE is stored as "%",
// shows as "P" and, after "Rs." is chosen, is saved as "R". MENUITEMS is "W" in memory but "D" in
// store; the page shows "D" and saves "D", which proves that it loads from the stored rows.
TEST_F(SysOthers, SystemPageShowsStoredTextsAndSavesTheGroup) {
    set_sys("BOTHSTKCTRL", Value(int64_t(1)));
    set_sys("DISCTYPE", Value("%"));
    set_sys("STRATEWIDTH", Value(int64_t(10)));
    set_sys("OVERDUEWARN", Value(int64_t(2)));
    set_sys("MENUITEMS", Value("D"));
    set_sys("MEDICAL", Value(true));
    SAVEKNCONST();
    set_sys("MENUITEMS", Value("W"));  // in memory only: the page shows the stored one
    Value pg = page("SYSCONSTSYSTEMTAB");
    Dialog p = drive(pg);
    EXPECT_EQ(rt::string_or_empty(val(pg, "ODCMMENUITEMS")), "D");
    EXPECT_EQ(rt::string_or_empty(val(pg, "ODCMDISCTYPE")), "P");
    EXPECT_EQ(rt::string_or_empty(val(pg, "ODCMOVERDUEWARN")), "2");
    EXPECT_EQ(val(pg, "ODCMSTRATEWIDTH").as_long(), 10);
    EXPECT_TRUE(rt::is_true(val(pg, "ODCMBOTHSTKCTRL")));
    EXPECT_TRUE(rt::is_true(val(pg, "ODCMMEDICAL")));
    EXPECT_EQ(rt::string_or_empty(val(pg, "ODCMLOCATIONLIST")), "A/01-Current Billing");  // no series file
    EXPECT_FALSE(p.control("MCMNOWIDTH").enabled());
    EXPECT_FALSE(p.control("PBTAXSERIES").enabled());  // no tax types
    // Compares two flags: the control has to be enabled exactly when DISC_AC is not blank. With a
    // blank DISC_AC the right side is true, so enabled() has to be false for the expectation to
    // hold.
    EXPECT_FALSE(p.control("MONLYTPDISC").enabled() == rt::alltrim(rt::string_or_empty(sys("DISC_AC"))).empty());
    // The widths snap to their two values when left.
    for (auto [member, typed, kept] : {std::tuple{"MSTRATEWIDTH", "9", 10}, std::tuple{"MSTRATEWIDTH", "7", 8},
                                       std::tuple{"MSTQTYWIDTH", "6", 6}, std::tuple{"MSTQTYWIDTH", "3", 5}}) {
        // The snap happens when the field loses focus, so the Tab is needed before the value is
        // read. The rate width ends at 8 or 10 and the quantity width at 5 or 6: 9 becomes 10, 7
        // becomes 8, 6 stays and 3 becomes 5. The last entry for each field, 8 and 5, is what the
        // save below is checked against.
        p.set(member, typed);
        p.type("\t");
        EXPECT_EQ(val(pg, (std::string("ODC") + member).c_str()).as_long(), kept) << member << typed;
    }
    p.select("MDISCTYPE", "Rs.");
    // The amount and days fields follow this choice at once, without a save. Going back to "With
    // Warning" reopens them and is what later saves OVERDUEWARN as 1, although 2 was stored at the
    // start.
    p.select("MOVERDUEWARN", "Without Warning");
    EXPECT_FALSE(p.control("MOVERDUEAMT").enabled());
    EXPECT_FALSE(p.control("MOVERDUEDAYS").enabled());
    p.select("MOVERDUEWARN", "With Warning");
    EXPECT_TRUE(p.control("MOVERDUEDAYS").enabled());
    p.click("MBOTHSTKCTRL");
    p.click("MMEDICAL");
    // BHNOWIDTH is changed in the global constants, not on the page. The save has to carry it into
    // the system settings, which the expectation of 12 below checks.
    rt::assign(GOGLOBALCONST, "BHNOWIDTH"_sym, Value(int64_t(12)));
    rt::send(pg, "SCSAVETAB"_sym);
    EXPECT_EQ(sys_text("DISCTYPE"), "R");
    // Read as a number because this switch is kept as 1 or 0, unlike MEDICAL, whose stored text is
    // "F".
    EXPECT_EQ(sys("BOTHSTKCTRL").as_long(), 0);
    EXPECT_EQ(sys("STQTYWIDTH").as_long(), 5);
    EXPECT_EQ(sys("STRATEWIDTH").as_long(), 8);
    EXPECT_EQ(sys("OVERDUEWARN").as_long(), 1);
    EXPECT_EQ(sys("BHNOWIDTH").as_long(), 12);
    // The page was left on its single entry "A/01-Current Billing", and saving splits that into
    // the series A and the location 01.
    EXPECT_EQ(sys_text("DEFAULTSSR"), "A");
    EXPECT_EQ(sys_text("DEFLOCATION"), "01");
    EXPECT_EQ(stored("SYSTEMKNTABARRAY", "MEDICAL"), "F");
    EXPECT_EQ(stored("SYSTEMKNTABARRAY", "DISCTYPE"), "R");
    EXPECT_EQ(stored("SYSTEMKNTABARRAY", "MENUITEMS"), "D");
}

// Checks the rules between switches as they are clicked, with nothing saved from the page. The
// order of the clicks is part of the test, since each expectation depends on the state left by the
// click before.
TEST_F(SysOthers, SystemPageKeepsItsSwitchesConsistent) {
    set_sys("PURCHINBOX", Value(true));
    set_sys("SALESINBOX", Value(false));
    set_sys("MULTIGODOWN", Value(true));
    set_sys("MULTISERIES", Value(true));
    SAVEKNCONST();
    Value pg = page("SYSCONSTSYSTEMTAB");
    Dialog p = drive(pg);
    // With sales off, the purchase switch opens fixed. After sales is ticked and unticked below,
    // it is cleared and free, so a round trip does not lead back to the state at opening.
    EXPECT_FALSE(p.control("MPURCHINBOX").enabled());
    EXPECT_FALSE(p.control("MPDBOXWIDTH").enabled());
    p.click("MSALESINBOX");  // ticked: the purchase switch stays ticked and fixed
    EXPECT_TRUE(rt::is_true(val(pg, "ODCMPURCHINBOX")));
    EXPECT_FALSE(p.control("MPURCHINBOX").enabled());
    EXPECT_TRUE(p.control("MPDBOXWIDTH").enabled());
    p.click("MSALESINBOX");  // unticked again
    EXPECT_FALSE(rt::is_true(val(pg, "ODCMPURCHINBOX")));
    EXPECT_TRUE(p.control("MPURCHINBOX").enabled());
    EXPECT_FALSE(p.control("MPDBOXWIDTH").enabled());
    EXPECT_TRUE(p.control("MMULTISERIES").enabled());
    // The stored value is true, so this click unticks it. The series switch loses its tick as well
    // as being disabled, so a later save cannot keep it on.
    p.click("MMULTIGODOWN");
    EXPECT_FALSE(rt::is_true(val(pg, "ODCMMULTISERIES")));
    EXPECT_FALSE(p.control("MMULTISERIES").enabled());
    // The test never sets this switch, so it relies on the default being ticked. Ticking it again
    // below is checked only for freeing the stock control list, not for bringing back the earlier
    // choice.
    p.click("MSTOCKBYBATCH");  // unticked: product-level stock control, fixed
    EXPECT_EQ(rt::string_or_empty(val(pg, "ODCMSTOCKCTRL")), "2");
    EXPECT_FALSE(p.control("MSTOCKCTRL").enabled());
    p.click("MSTOCKBYBATCH");
    EXPECT_TRUE(p.control("MSTOCKCTRL").enabled());
}

// Opens the page three times, because the conditions have to be set up before each page is
// created. With PCOMP "2" the MMULTIPCOMP switch is locked, with "1" it is free, and once a STOCK
// table exists it is locked again together with the sales box switch.
TEST_F(SysOthers, SystemPageLocksPrincipalAndBoxSwitches) {
    rt::assign(GOKNCONST, "PCOMP"_sym, Value("2"));
    Value other = page("SYSCONSTSYSTEMTAB");
    EXPECT_FALSE(drive(other).control("MMULTIPCOMP").enabled());
    EXPECT_TRUE(drive(other).control("MSALESINBOX").enabled());
    rt::send(other, "DESTROY"_sym);
    rt::send(host, "DESTROY"_sym);
    rt::assign(GOKNCONST, "PCOMP"_sym, Value("1"));
    Value free = page("SYSCONSTSYSTEMTAB");
    EXPECT_TRUE(drive(free).control("MMULTIPCOMP").enabled());
    rt::send(free, "DESTROY"_sym);
    rt::send(host, "DESTROY"_sym);
    {
        // The value 2 makes a new table here, while true elsewhere opens the existing one. No
        // record is added, so an empty STOCK table is already enough to lock both switches.
        auto t = tablestest::make_server("STOCK", Value(2));
        t->CLOSE();
    }
    Value pg = page("SYSCONSTSYSTEMTAB");
    Dialog p = drive(pg);
    EXPECT_FALSE(p.control("MSALESINBOX").enabled());
    EXPECT_FALSE(p.control("MMULTIPCOMP").enabled());
}

// Three of the four tax types carry the flag S; code 7 has P and must not be offered. The codes
// are text, so the picker lists them as 1, 14, 4. The stored "/1/4/" must tick 1 and 4 but not 14,
// which a search without the slashes could confuse with 1.
TEST_F(SysOthers, SystemPagePicksSaleTaxTypes) {
    {
        auto t = tablestest::make_server("TAXTYPE", Value(2));
        for (auto [code, flag] : {std::pair{"1", "S"}, std::pair{"4", "S"}, std::pair{"14", "S"}, std::pair{"7", "P"}})
            tablestest::add(*t, {{"TXSEQNO", Value(code)}, {"TXFLAG", Value(flag)}});
        t->CLOSE();
    }
    set_sys("VATINVTXSEQNO", Value("/1/4/"));
    SAVEKNCONST();
    Value pg = page("SYSCONSTSYSTEMTAB");
    Dialog p = drive(pg);
    ASSERT_TRUE(p.control("PBTAXSERIES").enabled());
    std::vector<std::pair<std::string, bool>> offered;
    robot.on_modal(Match::cls("SELECTIONWINDOW"), [&](Dialog& d) {
        // These array values share their elements with the page's own array, so the writes to
        // at(2) below change the page's ticks directly. Indexes start at 1.
        rt::Array rows = rt::access(pg, "TAXSEQARRAY"_sym).array_value();
        for (size_t i = 1; i <= rows.size(); ++i) {
            rt::Array r = rows.get(i).array_value();
            offered.emplace_back(rt::alltrim(rt::string_or_empty(r.get(1))), rt::is_true(r.get(2)));
        }
        // In the tax type order; the user unticks type 1 and ticks 14, then
        // cancels: the ticks stand.
        rt::Array first = rows.get(1).array_value(), second = rows.get(2).array_value();
        first.at(2) = Value(false);
        second.at(2) = Value(true);
        d.close();
    });
    p.click("PBTAXSERIES");
    EXPECT_TRUE(robot.all_expectations_met());
    std::vector<std::pair<std::string, bool>> expected{{"1", true}, {"14", false}, {"4", true}};
    EXPECT_EQ(offered, expected);
    // Type 1 was unticked, 14 ticked and 4 left alone, and the text is rebuilt in the picker's
    // order, giving "/14/4/". Closing the window does not undo the ticks.
    EXPECT_EQ(rt::string_or_empty(val(pg, "ODCVATINVTXSEQNO")), "/14/4/");
    robot.on_modal(Match::cls("SELECTIONWINDOW"), [&](Dialog& d) {
        rt::Array rows = rt::access(pg, "TAXSEQARRAY"_sym).array_value();
        for (size_t i = 1; i <= rows.size(); ++i) {
            rt::Array r = rows.get(i).array_value();
            r.at(2) = Value(false);
        }
        d.close();
    });
    p.click("PBTAXSERIES");
    // With nothing ticked the text is empty and not a lone slash, unlike TRNLOGSERIES on the
    // Others page.
    EXPECT_EQ(rt::string_or_empty(val(pg, "ODCVATINVTXSEQNO")), "");
    rt::send(pg, "SCSAVETAB"_sym);
    EXPECT_EQ(sys_text("VATINVTXSEQNO"), "");
}

// LINKPO is stored true and then made false in memory. The page hides its control, yet loads the
// stored true and writes it back on saving, so hiding a control must not drop its setting.
TEST_F(SysOthers, OthersPageShowsStoredTextsAndSavesTheGroup) {
    set_sys("REPLADJSR", Value("OCx"));
    set_sys("SINVTYPE", Value("W"));
    set_sys("STFALLOW", Value(true));
    set_sys("LINKPO", Value(true));
    set_sys("MULTIPCOMP", Value(true));
    set_sys("DUESERIES", Value("B"));
    SAVEKNCONST();
    set_sys("LINKPO", Value(false));  // in memory only
    Value pg = page("SYSCONSTOTHERSTAB");
    Dialog p = drive(pg);
    // The stored "OCx" ticks O and C whatever their order, and the unknown x ticks nothing. Saving
    // rebuilds the text in the page's own order, so it becomes "CO" and the x is gone.
    for (auto [member, on] : {std::pair{"ODCMCREPLADJSR", true}, std::pair{"ODCMOREPLADJSR", true},
                              std::pair{"ODCMSREPLADJSR", false}, std::pair{"ODCMAREPLADJSR", false}})
        EXPECT_EQ(rt::is_true(val(pg, member)), on) << member;
    EXPECT_FALSE(rt::is_true(val(pg, "ODCMSINVTYPE")));
    EXPECT_TRUE(rt::is_true(val(pg, "ODCMPKINVTYPE")));
    EXPECT_EQ(rt::string_or_empty(val(pg, "ODCMDUESERIES")), "B");
    // Without product-level stock control negative billing is off whatever is stored.
    EXPECT_FALSE(p.control("MSTFALLOW").enabled());
    // STFALLOW was stored as true, but the page clears the tick and does not just disable it. That
    // is why the save below writes "F" over the stored value.
    EXPECT_FALSE(rt::is_true(val(pg, "ODCMSTFALLOW")));
    EXPECT_FALSE(p.control("MLINKPO").visible());
    EXPECT_TRUE(p.control("WPOSTMETHOD").enabled());  // no link table
    // This tick is saved under another name: the row SINVPDFOCUS gets "C".
    p.click("MITEMBYCODE");
    // PKINVTYPE opened ticked, so the click unticks it and "W" is saved, the same letter that
    // shows SINVTYPE as unticked.
    p.click("MPKINVTYPE");
    p.select("MDUESERIES", "All Series");
    rt::send(pg, "SCSAVETAB"_sym);
    EXPECT_EQ(sys_text("REPLADJSR"), "CO");
    EXPECT_EQ(sys_text("PKINVTYPE"), "W");
    EXPECT_EQ(sys_text("SINVTYPE"), "W");
    EXPECT_FALSE(rt::is_true(sys("STFALLOW")));
    EXPECT_TRUE(rt::is_true(sys("LINKPO")));
    EXPECT_EQ(stored("OTHERSKNTABARRAY", "SINVPDFOCUS"), "C");
    EXPECT_EQ(stored("OTHERSKNTABARRAY", "STFALLOW"), "F");
    EXPECT_EQ(stored("OTHERSKNTABARRAY", "DUESERIES"), "A");
    EXPECT_EQ(stored("OTHERSKNTABARRAY", "LINKPO"), "T");
}

// The posting method may be changed until certain LINK records exist. With PCOMP "1" and the
// default series A, "1CA" and "1CC" lock the control, while "1CB" and "1C " with a trailing space
// leave it open. The page is created anew for each case, after the record is in place.
TEST_F(SysOthers, OthersPagePostingMethodLocksOnceBillsAreLinked) {
    EXPECT_FALSE(settings_pages::SEEKCOL("LINK"_sym, "LINKEDGLSR"_sym, Value("1CA")));  // no table
    rt::assign(GOKNCONST, "PCOMP"_sym, Value("1"));
    set_sys("DEFAULTSSR", Value("A"));
    set_sys("WPOSTMETHOD", Value("B"));
    struct Case {
        const char* series;
        bool locked;
    };
    for (const Case& c : {Case{"1CB", false}, Case{"1C ", false}, Case{"1CA", true}, Case{"1CC", true}}) {
        {
            auto t = tablestest::make_server("LINK", Value(2));
            tablestest::add(*t, {{"LINKEDGLSR", Value(c.series)}});
            t->CLOSE();
        }
        // Shows that the record can be found in all four cases, so an unlocked control comes from
        // the value and not from a failed search. The case "1C " keeps its trailing space in the
        // comparison.
        EXPECT_EQ(settings_pages::SEEKCOL("LINK"_sym, "LINKEDGLSR"_sym, Value(c.series)), true);
        Value pg = page("SYSCONSTOTHERSTAB");
        EXPECT_EQ(drive(pg).control("WPOSTMETHOD").enabled(), !c.locked) << c.series;
        rt::send(pg, "DESTROY"_sym);
        rt::send(host, "DESTROY"_sym);
        // Removes the table so that the next case starts without the record just added, and so
        // that the page opened after the loop finds no LINK table. The name is looked up without
        // regard to case because the file on disk may be spelt differently.
        std::filesystem::remove(os::find_case_insensitive(dir.str(), "LINK.DBF"));
    }
    Value pg = page("SYSCONSTOTHERSTAB");
    Dialog p = drive(pg);
    // The box is matched by its whole text, including the carriage return and the space before it,
    // so a change of wording on the page has to be made here too. Of the two selections below,
    // only the first is expected to bring it up.
    robot.answer_box(Match::any().caption("Information").text(
                         "If you change Invoice Posting ,Posting in A/c option \r\nwill take quiet some time first time"),
                     Box::Ok);
    p.select("WPOSTMETHOD", "Date Wise");
    p.select("WPOSTMETHOD", "Bill Wise");  // back to the method in force: no box
    EXPECT_TRUE(robot.all_expectations_met());
}

// A logged type counts as chosen when its whole code text appears between slashes. In
// "/C/o/m/H/U/B/L/D/FO/FH/" that holds for C, for o/m and for H/U/B/L/D. It fails for FO/FF,
// because FO is followed by FH, and for V, which is absent.
TEST_F(SysOthers, OthersPageLogSeriesPicker) {
    Value pg = page("SYSCONSTOTHERSTAB");
    Dialog p = drive(pg);
    auto type = [](const char* caption, const char* code) {
        return Value(rt::Array{Value(caption), Value("T"), Value(""), Value(code), Value("")});
    };
    // Replaces the page's own list of types so that the outcome does not depend on which types it
    // would offer. This has to happen before the click, since the picker builds its rows from this
    // array.
    rt::assign(pg, "TRNSRNAMEARRAY"_sym,
               Value(rt::Array{type("Wholesale", "C"), type("Notes", "o/m"), type("Order Form", "FO/FF"),
                               type("Adjustments", "H/U/B/L/D"), type("Voucher Entry", "V")}));
    rt::assign(ctl(pg, "ODCMTRNLOGSERIES"), "VALUE"_sym, Value("/C/o/m/H/U/B/L/D/FO/FH/"));
    std::vector<bool> ticks;
    robot.on_modal(Match::cls("SELECTIONWINDOW"), [&](Dialog& d) {
        rt::Array rows = rt::access(pg, "TRNSRCODEARRAY"_sym).array_value();
        for (size_t i = 1; i <= rows.size(); ++i) ticks.push_back(rt::is_true(rows.get(i).array_value().get(2)));
        d.close();  // cancelled: the ticks as they stand
    });
    p.click("PBSERIES");
    EXPECT_EQ(ticks, (std::vector<bool>{true, true, false, true, false}));
    // The text is rebuilt from the ticked rows alone, so the stored FO and FH disappear even
    // though nobody unticked them.
    EXPECT_EQ(rt::string_or_empty(val(pg, "ODCMTRNLOGSERIES")), "/C/o/m/H/U/B/L/D/");
    robot.on_modal(Match::cls("SELECTIONWINDOW"), [&](Dialog& d) {
        rt::Array rows = rt::access(pg, "TRNSRCODEARRAY"_sym).array_value();
        for (size_t i = 1; i <= rows.size(); ++i) {
            rt::Array r = rows.get(i).array_value();
            r.at(2) = Value(false);
        }
        d.close();
    });
    p.click("PBSERIES");
    rt::send(pg, "SCSAVETAB"_sym);
    EXPECT_EQ(sys_text("TRNLOGSERIES"), "/");
}

// Needs the real dialog because a choice on one page changes a control on the other. The pages are
// reached through the dialog's OTP fields, and the change shows at once, before anything is saved.
TEST_F(SysOthers, StockControlOnTheSystemPageRulesNegativeBilling) {
    set_sys("STOCKCTRL", Value("2"));
    set_sys("STFALLOW", Value(true));
    set_sys("MENUITEMS", Value("W"));
    SAVEKNCONST();
    robot.on_modal(Match::cls("DEFKNCONST"), [&](Dialog& d) {
        Value self(&d.window());
        Value system = rt::access(self, "OTPSYSCONSTSYSTEMTAB"_sym), others = rt::access(self, "OTPSYSCONSTOTHERSTAB"_sym);
        // A failing ASSERT leaves only this handler and not the test body. The checks come before
        // drive because that dereferences the page's window.
        ASSERT_TRUE(system.is_object());
        ASSERT_TRUE(others.is_object());
        Dialog o = drive(others), s = drive(system);
        EXPECT_TRUE(o.control("MSTFALLOW").enabled());
        EXPECT_TRUE(rt::is_true(val(others, "ODCMSTFALLOW")));
        s.select("MSTOCKCTRL", "No Control");
        EXPECT_FALSE(o.control("MSTFALLOW").enabled());
        EXPECT_FALSE(rt::is_true(val(others, "ODCMSTFALLOW")));
        // Only the enabled state is checked after switching back; whether the earlier tick returns
        // is left open here.
        s.select("MSTOCKCTRL", "Product Level");
        EXPECT_TRUE(o.control("MSTFALLOW").enabled());
        // The Others tab: distribution details only with a distribution menu.
        rt::send(rt::access(self, "ODCSYSCONSTTAB"_sym), "SELECTTAB"_sym, {Value("SYSCONSTOTHERSTAB"_sym)});
        EXPECT_FALSE(o.control("MSINVTYPE").enabled());
        d.click("Cancel");
    });
    Value dlg(rt::create("DEFKNCONST"_sym));
    EXPECT_FALSE(rt::is_true(rt::send(dlg, "SHOW"_sym)));
    EXPECT_TRUE(robot.all_expectations_met());
}

using V = std::vector<std::string>;

// The entries' texts of FILLSERIESLOCATION.
V entries(const rt::Array& list) {
    // Each entry is itself an array whose first element is the text shown in the list. An empty
    // list gives an empty result.
    V out;
    for (size_t i = 1; i <= list.size(); ++i) out.push_back(rt::string_or_empty(list.get(i).array_value().get(1)));
    return out;
}

// The seeding is run four times to show that it fills gaps and never repeats a row. It needs the
// tables to exist and does not create them, but a missing index file is rebuilt.
TEST_F(SysOthers, SeedingLocationsAndSeriesAddsOnlyWhatIsMissing) {
    seed::UPDATESERIESLOCATION();  // no location table: nothing, nothing created
    EXPECT_FALSE(dir.exists("Location.dbf"));
    for (const char* t : {"LOCATION", "SERIES"}) tablestest::make_server(t, Value(2))->CLOSE();
    std::filesystem::remove(os::find_case_insensitive(dir.str(), "LOCATION.CDX"));  // rebuilt when missing
    seed::UPDATESERIESLOCATION();
    seed::UPDATESERIESLOCATION();  // a second run adds nothing
    {
        auto loc = tablestest::make_server("LOCATION", Value(true));
        EXPECT_EQ(tablestest::texts(*loc, "LOCCODE"), V{"01"});
        EXPECT_EQ(tablestest::texts(*loc, "LOCNAME"), V{"Current Billing"});
        EXPECT_EQ(tablestest::texts(*loc, "LOCREMARK"), V{"Current Billing Location"});
        tablestest::add(*loc, {{"LOCCODE", Value("02")}, {"LOCNAME", Value("Godown")}});
        loc->CLOSE();
        auto ser = tablestest::make_server("SERIES", Value(true));
        EXPECT_EQ(tablestest::texts(*ser, "SRSERIES"), (V{"A", "S", "C", "O", "P", "I"}));
        ser->CLOSE();
    }
    set_sys("DEFAULTSSR", Value("B"));
    set_sys("TROSR", Value("T"));  // a second-edition setting: ignored here
    seed::UPDATESERIESLOCATION();
    {
        auto ser = tablestest::make_server("SERIES", Value(true));
        EXPECT_EQ(tablestest::texts(*ser, "SRSERIES"),
                  (V{"A", "S", "C", "O", "P", "I", "B", "B", "S", "C", "O", "P", "I", "A"}));
        EXPECT_EQ(tablestest::texts(*ser, "SRLOCCODE"),
                  (V{"01", "01", "01", "01", "01", "01", "01", "02", "02", "02", "02", "02", "02", "02"}));
        ser->CLOSE();
    }
    // The name is trimmed because the table field may be padded. An unknown code gives an empty
    // string and no error.
    EXPECT_EQ(rt::alltrim(seed::GETLOCNAME("02")), "Godown");
    EXPECT_EQ(seed::GETLOCNAME("09"), "");
    // The System page lists the entries and shows the stored default.
    set_sys("MULTIGODOWN", Value(true));
    set_sys("DEFAULTSSR", Value("B"));
    set_sys("DEFLOCATION", Value("02"));
    SAVEKNCONST();
    Value pg = page("SYSCONSTSYSTEMTAB");
    Dialog p = drive(pg);
    EXPECT_EQ(rt::string_or_empty(val(pg, "ODCMLOCATIONLIST")), "B/02-Godown");
    // The earlier test with the same switch on but no location table can click this control, so
    // the lock is not decided by the stored switch alone.
    EXPECT_FALSE(p.control("MMULTIGODOWN").enabled());  // once on, stays on
    p.select("MLOCATIONLIST", "A/01-Current Billing");
    rt::send(pg, "SCSAVETAB"_sym);
    EXPECT_EQ(sys_text("DEFAULTSSR"), "A");
    EXPECT_EQ(sys_text("DEFLOCATION"), "01");
}

// The records are added out of order to show that the list comes back sorted. They include a
// lower-case c, which appears only when letters_only is false.
TEST_F(SysOthers, SeriesListedByDocumentKind) {
    tablestest::make_server("LOCATION", Value(2))->CLOSE();
    {
        auto ser = tablestest::make_server("SERIES", Value(2));
        for (const char* x : {"c", "S", "P", "C", "B", "A", "I"})
            tablestest::add(*ser, {{"SRSERIES", Value(x)}, {"SRLOCCODE", Value("01")}});
        ser->CLOSE();
    }
    set_sys("DEFLOCATION", Value("01"));
    // Besides the location's name this adds the series that were not entered above, which is where
    // the O in the "CSAO" case comes from.
    seed::UPDATESERIESLOCATION();  // names the location
    set_sys("DEFAULTSSR", Value("A"));
    struct Case {
        const char* kind;
        bool letters_only, multi;
        V expected;
    };
    // An empty kind lists A and B and leaves out C, S, O, P and I. Kind "C" lists C alone, but A
    // and B as well once MULTISERIES is on. "CSAO" includes the plain series even without it,
    // whereas "CA" with it on is expected to list nothing.
    const Case cases[] = {
        {"", true, false, {"A/01-Current Billing", "B/01-Current Billing"}},
        {"", false, false, {"A/01-Current Billing", "B/01-Current Billing", "c/01-Current Billing"}},
        {"C", true, false, {"C/01-Current Billing"}},
        {"C", true, true, {"A/01-Current Billing", "B/01-Current Billing", "C/01-Current Billing"}},
        {"CSAO", true, false, {"A/01-Current Billing", "B/01-Current Billing", "C/01-Current Billing",
                              "O/01-Current Billing", "S/01-Current Billing"}},
        {"CA", true, true, {}},
    };
    for (const Case& c : cases) {
        set_sys("MULTISERIES", Value(c.multi));
        EXPECT_EQ(entries(seed::FILLSERIESLOCATION(c.kind, c.letters_only)), c.expected) << c.kind;
    }
}

// Of the four batches only P1/B1 gets a stock row. P1/B2 expires on the current date, P2 has
// neither opening nor current stock, and P3 already has a row at location 02, which is enough to
// keep it from getting one at 01.
TEST_F(SysOthers, BatchesStartTheirStockAtOneLocation) {
    tablestest::make_server("STKLOC", Value(2))->CLOSE();
    rt::assign(GOGLOBALCONST, "CURRENTDATE"_sym, tablestest::date(2024, 4, 1));
    {
        auto b = tablestest::make_server("BATCH", Value(2));
        struct B {
            const char* product;
            const char* batch;
            Value expiry;
            double opening, current;
        };
        for (const B& r : {B{"P1", "B1", tablestest::date(2025, 1, 1), 0, 5},   // imported
                           B{"P1", "B2", tablestest::date(2024, 4, 1), 10, 10},  // expires today
                           B{"P2", "B1", tablestest::date(2025, 1, 1), 0, 0},   // no stock
                           B{"P3", "B1", tablestest::date(2025, 1, 1), 3, 3}})  // already kept elsewhere
            tablestest::add(*b, {{"BHPDCODE", Value(r.product)}, {"BHNO", Value(r.batch)},
                                 {"BHEXPIRY", r.expiry}, {"BHOPQTY", Value(r.opening)}, {"BHCURQTY", Value(r.current)}});
        b->CLOSE();
        auto s = tablestest::make_server("STKLOC", Value(true));
        tablestest::add(*s, {{"LCPDCODE", Value("P3")}, {"LCBHNO", Value("B1")}, {"LCLOCCODE", Value("02")}});
        s->CLOSE();
    }
    // With MULTIGODOWN off the call must add nothing, so the table still holds just the P3 row
    // entered above.
    set_sys("MULTIGODOWN", Value(false));
    seed::UPDBHLOCATION("01");
    auto rows = [] {
        auto s = tablestest::make_server("STKLOC", Value(true));
        V out = tablestest::texts(*s, "LCPDCODE");
        s->CLOSE();
        return out;
    };
    EXPECT_EQ(rows(), V{"P3"});
    set_sys("MULTIGODOWN", Value(true));
    seed::UPDBHLOCATION("01");
    seed::UPDBHLOCATION("01");  // each batch once
    EXPECT_EQ(rows(), (V{"P3", "P1"}));
    auto s = tablestest::make_server("STKLOC", Value(true));
    EXPECT_EQ(tablestest::texts(*s, "LCLOCCODE"), (V{"02", "01"}));
    // P3 shows 0 because its row was entered without a quantity. P1 shows 5, the current quantity
    // of its batch and not the opening one, which is 0.
    EXPECT_EQ(tablestest::numbers(*s, "CURQTY"), (std::vector<double>{0, 5}));
    s->CLOSE();
}

struct QueryRow {
    int64_t code;
    std::string type, name, format;
};
std::vector<QueryRow> query_headers() {
    std::vector<QueryRow> out;
    auto h = tablestest::make_server("QUERYHDR", Value(true));
    // Order 0 walks the table in record order and not by an index, so the positions in the result
    // match the order in which rows were added.
    h->lib_setorder(Value(0));
    for (h->go_top(); !h->eof(); h->skip(1))
        out.push_back({h->get("QRYCODE"_sym).as_long(), tablestest::text(*h, "QRYTYPE"),
                       rt::alltrim(tablestest::text(*h, "QRYNAME")), rt::alltrim(tablestest::text(*h, "QRYFORMAT"))});
    h->CLOSE();
    return out;
}
// {code, part, text} of every detail row in record order.
std::vector<std::tuple<int64_t, std::string, std::string>> query_texts() {
    std::vector<std::tuple<int64_t, std::string, std::string>> out;
    auto d = tablestest::make_server("QUERYDTL", Value(true));
    d->lib_setorder(Value(0));
    for (d->go_top(); !d->eof(); d->skip(1))
        out.emplace_back(d->get("QRYCODE"_sym).as_long(), rt::alltrim(tablestest::text(*d, "QRYSUB")),
                         tablestest::text(*d, "QRY"));
    d->CLOSE();
    return out;
}

// A user's query with code 4 is in place first, so the ten built-in ones must continue from 5 to
// 14: the header at position i has code i + 4. The second run leaves the count at 11.
TEST_F(SysOthers, BuiltInQueriesAreAddedOnce) {
    settings_pages::UPDATEQUERYDATA();  // no query tables: nothing
    EXPECT_FALSE(dir.exists("QUERYHDR.DBF"));
    for (const char* t : {"QUERYHDR", "QUERYDTL"}) tablestest::make_server(t, Value(2))->CLOSE();
    {
        auto h = tablestest::make_server("QUERYHDR", Value(true));
        tablestest::add(*h, {{"QRYCODE", Value(int64_t(4))}, {"QRYTYPE", Value("R")}, {"QRYNAME", Value("MINE")}});
        h->CLOSE();
    }
    settings_pages::UPDATEQUERYDATA();
    settings_pages::UPDATEQUERYDATA();
    std::vector<QueryRow> headers = query_headers();
    ASSERT_EQ(headers.size(), 11u);
    V names, formats;
    for (size_t i = 1; i < headers.size(); ++i) {
        EXPECT_EQ(headers[i].code, static_cast<int64_t>(i + 4));
        names.push_back(headers[i].type + headers[i].name);
        formats.push_back(headers[i].format);
    }
    EXPECT_EQ(names, (V{"RSALES", "RPURCHASE", "RPRODUCT", "RSCH_PDLIST", "FWSALESFORMAT", "FDSALESFORMAT",
                        "VUSPGETBILLDETAILS", "VUSPGETTAXTYPEWISETURNOVER", "VUSPGETVATPAYMENTDATA", "VUSPGETITCAMT"}));
    EXPECT_EQ(formats[0], "SALES DETAIL");
    EXPECT_EQ(formats[6], "Vat Forms A");
    auto texts = query_texts();
    ASSERT_EQ(texts.size(), 14u);
    // The user's query has no detail row, so the built-in details start at position 0. Four
    // reports take positions 0 to 3, and the fifth built-in query, code 4 + 5 = 9, takes 4 to 6.
    EXPECT_EQ(std::get<0>(texts[4]), 9);  // the wholesale format's three parts
    EXPECT_EQ(std::get<1>(texts[4]), "_HDR");
    EXPECT_EQ(std::get<1>(texts[6]), "_RTN");
    EXPECT_EQ(std::get<2>(texts[13]),
              "Select ITCTaxPay as TaxToPay from ITCDTL where ITCBILLDT >= @FromDate and ITCBILLDT <= @ToDate");
    EXPECT_NE(std::get<2>(texts[0]).find("from stock as ST inner join product as PD"), std::string::npos);

    // A second principal gets its own report queries; the others exist once.
    set_sys("MULTIPCOMP", Value(true));
    rt::assign(GOKNCONST, "PCOMP"_sym, Value("2"));
    const std::string p = GETPCODE(Value("2"));
    // With an empty code the checks below would also pass for names without a prefix, so the test
    // stops here in that case.
    ASSERT_FALSE(p.empty());
    settings_pages::UPDATEQUERYDATA();
    headers = query_headers();
    // Four report queries are added to the 11 headers already there; the formats and the V queries
    // are not repeated for the second principal.
    ASSERT_EQ(headers.size(), 15u);
    EXPECT_EQ(headers[11].name, p + "SALES");
    EXPECT_EQ(headers[11].format, "SALES DETAIL (" + p + ")");
    EXPECT_NE(std::get<2>(query_texts()[14]).find("from " + p + "stock as ST inner join " + p + "product"),
              std::string::npos);
}

// The old layout keeps QRY as a 200-character field and so has no FPT memo file. The update
// renames that table to QUERYDTL.OLD and makes a new one with a memo. The user's row stays in the
// renamed file and is not copied, so the new table holds exactly the 14 built-in rows.
TEST_F(SysOthers, OldQueryDetailTableIsMovedAsideAndRefilled) {
    tablestest::make_server("QUERYHDR", Value(2))->CLOSE();
    const std::string old_table = dir.file("QUERYDTL.DBF");
    dbf::Table::create(old_table, {{"QRYCODE", 'N', 6, 0}, {"QRYSUB", 'C', 20, 0}, {"QRY", 'C', 200, 0}});
    {
        auto d = tablestest::make_server("QUERYDTL", Value(true));
        tablestest::add(*d, {{"QRYCODE", Value(int64_t(1))}, {"QRY", Value("select user text")}});
        d->CLOSE();
    }
    EXPECT_FALSE(dir.exists("QUERYDTL.FPT"));
    settings_pages::UPDATEQUERYDATA();
    EXPECT_TRUE(dir.exists("QUERYDTL.OLD"));
    EXPECT_TRUE(dir.exists("QUERYDTL.FPT"));
    {  // the old rows are kept in the moved file
        auto old = dbf::Table::open(dir.file("QUERYDTL.OLD"), true, true);
        ASSERT_TRUE(old);
        EXPECT_EQ(old->count(), 1u);
    }
    auto texts = query_texts();
    ASSERT_EQ(texts.size(), 14u);
    EXPECT_EQ(std::get<0>(texts[0]), 1);
    const size_t before = query_headers().size();
    // The table now has its FPT file, so this run must neither move it again nor add rows.
    settings_pages::UPDATEQUERYDATA();  // upgraded once only
    EXPECT_EQ(query_texts().size(), 14u);
    EXPECT_EQ(query_headers().size(), before);
}

// QUERYDTL.OLD is taken, so the old table cannot be moved without overwriting that file. The
// update then has to leave it in its old layout, which the missing FPT file shows, with the user's
// row still first.
TEST_F(SysOthers, OldQueryDetailTableStaysWhenItsNewNameIsTaken) {
    tablestest::make_server("QUERYHDR", Value(2))->CLOSE();
    dbf::Table::create(dir.file("QUERYDTL.DBF"), {{"QRYCODE", 'N', 6, 0}, {"QRYSUB", 'C', 20, 0}, {"QRY", 'C', 200, 0}});
    dbf::Table::create(dir.file("QUERYDTL.OLD"), {{"QRYCODE", 'N', 6, 0}});
    {
        auto d = tablestest::make_server("QUERYDTL", Value(true));
        tablestest::add(*d, {{"QRYCODE", Value(int64_t(3))}, {"QRY", Value("select user text")}});
        d->CLOSE();
    }
    settings_pages::UPDATEQUERYDATA();
    EXPECT_FALSE(dir.exists("QUERYDTL.FPT"));
    auto texts = query_texts();  // the user's row is still there
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(std::get<0>(texts[0]), 3);
    // The fixed-width field pads the text with spaces to 200 characters, so the end is trimmed
    // before comparing.
    EXPECT_EQ(rt::rtrim(std::get<2>(texts[0])), "select user text");
}

// Ctrl+Escape must leave the dialog open and plain Escape must cancel it, even with the focus on a
// control inside a page. SHOW returning false is what shows the cancel.
TEST_F(SysOthers, EscapeOnSystemOrOthersPageCancelsTheDialog) {
    SAVEKNCONST();
    for (const char* page_field : {"OTPSYSCONSTSYSTEMTAB", "OTPSYSCONSTOTHERSTAB"}) {
        robot.on_modal(Match::cls("DEFKNCONST"), [&](Dialog& d) {
            Value pg = rt::access(Value(&d.window()), rt::Symbol(page_field));
            // Dropping the first three characters turns the field name into the tab's name:
            // OTPSYSCONSTSYSTEMTAB becomes SYSCONSTSYSTEMTAB. The tab is selected first so that
            // its page is showing when the control takes the focus.
            rt::send(rt::access(Value(&d.window()), "ODCSYSCONSTTAB"_sym), "SELECTTAB"_sym,
                     {Value(rt::Symbol(std::string(page_field).substr(3)))});
            Dialog p = drive(pg);
            p.focus(std::string(page_field) == "OTPSYSCONSTSYSTEMTAB" ? "MMEDICAL" : "MHIDEREPARAM");
            p.key(gui::VK_ESCAPE, gui::test::kCtrl);
            EXPECT_TRUE(d.is_open());
            p.key(gui::VK_ESCAPE);
        });
        Value dlg(rt::create("DEFKNCONST"_sym));
        EXPECT_FALSE(rt::is_true(rt::send(dlg, "SHOW"_sym))) << page_field;
        EXPECT_TRUE(robot.all_expectations_met());
    }
}

}  // namespace

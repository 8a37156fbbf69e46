// The first edition's system parameters dialog and its Standard, Edit and
// Prompt pages on a scratch company folder.
#include "settings/pages/knpages.h"

#include <gtest/gtest.h>

#include "core/context.h"
#include "core/globalconst.h"
#include "platform/gui/control.h"
#include "platform/gui/resource.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "platform/os/files.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "settings/edconst.h"
#include "settings/pages/knpages.names.h"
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

class KnPages : public uitest::UiFixture {
protected:
    void SetUp() override {
        settings::register_library();
        tables::register_classes();
        settings_pages::register_classes();
        rt::settings().default_dir = dir.win();
        secrets = settings::make_file_secret_store(dir.file("secrets.txt"));
        previous = settings::set_secret_store(secrets.get());
        GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        if (!gui::resources().dialog("KnHost"))
            gui::resources().add(gui::DialogTemplate("KnHost", 0, 0, 400, 300).with_caption("Host"));
    }
    void TearDown() override {
        settings::set_secret_store(previous);
        UiFixture::TearDown();
    }

    Value sys(const char* n) { return rt::access(GOSYSCONST, rt::Symbol(n)); }
    void set_sys(const char* n, const Value& v) { rt::assign(GOSYSCONST, rt::Symbol(n), v); }
    // A page inside a shown host, in front.
    Value page(const char* cls) {
        host = Value(rt::create("DIALOGWINDOW"_sym, {Value(), Value("KnHost"), Value(false)}));
        Value p(rt::create(rt::Symbol(cls), {host}));
        rt::send(host, "SHOW"_sym);
        rt::send(p, "SHOW"_sym);
        return p;
    }
    Value ctl(const Value& w, const char* m) { return rt::access(w, rt::Symbol(m)); }
    Dialog drive(const Value& w) { return robot.driver(*uitest::as_window(w)); }
    // Stores the settings object's groups as a fresh company would hold them.
    void store_constants() { SAVEKNCONST(); }

    testkit::TempDir dir;
    std::unique_ptr<settings::SecretStore> secrets;
    settings::SecretStore* previous = nullptr;
    Value host;
};

TEST_F(KnPages, CdTaxMethodWording) {
    for (int kind : {4, 6})
        EXPECT_EQ(rt::string_or_empty(settings_pages::GETCDTXMETHOD(kind).get(1).array_value().get(1)),
                  "T-Claim Tax & Adjust    ");
    for (int kind : {0, 1, 2, 3, 5, 9}) {
        rt::Array c = settings_pages::GETCDTXMETHOD(kind);
        ASSERT_EQ(c.size(), 3u);
        EXPECT_EQ(rt::string_or_empty(c.get(2).array_value().get(1)), "R-Refund Tax & Not Adjust");
        EXPECT_EQ(rt::string_or_empty(c.get(3).array_value().get(2)), "N");
    }
}

TEST_F(KnPages, StandardPageShowsStoredTextsAndSavesTheGroup) {
    set_sys("CDTAXOPT", Value("TRNT"));
    set_sys("AUTORCPOST", Value(true));
    set_sys("SALESINBOX", Value(false));
    set_sys("BOXLOOSEFLAG", Value("B"));
    store_constants();
    // In memory other values: the page shows the stored ones.
    set_sys("CDTAXOPT", Value("NNNN"));
    Value pg = page("SYSCONSTDEFAULTTAB");
    Dialog p = drive(pg);
    EXPECT_EQ(rt::string_or_empty(rt::access(ctl(pg, "ODCSRCDTAXOPT"), "VALUE"_sym)), "T");
    EXPECT_EQ(rt::string_or_empty(rt::access(ctl(pg, "ODCEXCDTAXOPT"), "VALUE"_sym)), "R");
    EXPECT_EQ(rt::string_or_empty(rt::access(ctl(pg, "ODCBRCDTAXOPT"), "VALUE"_sym)), "N");
    EXPECT_EQ(rt::string_or_empty(rt::access(ctl(pg, "ODCNRCDTAXOPT"), "VALUE"_sym)), "T");
    EXPECT_EQ(rt::string_or_empty(rt::access(ctl(pg, "ODCMBOXLOOSEFLAG"), "VALUE"_sym)), "L");  // not in boxes
    EXPECT_TRUE(rt::is_true(rt::access(ctl(pg, "ODCAUTORCPOST"), "VALUE"_sym)));
    EXPECT_FALSE(p.control("MSTD_TXTYPE").enabled());  // no tax-type table
    EXPECT_FALSE(p.control("MDEFAULTBATCH").enabled());
    EXPECT_FALSE(p.control("HISTORYDT").visible());
    // Ticking the batch-master switch warns each time.
    robot.answer_box(Match::any().caption("Warning").text("Use this, with Caution .\r\nIt may create problem"),
                     Box::Ok);
    p.click("UPDTXINBATCH");
    p.click("UPDTXINBATCH");  // unticking says nothing
    EXPECT_TRUE(robot.all_expectations_met());
    p.click("AUTORCPOST");
    rt::send(pg, "SCSAVETAB"_sym);
    EXPECT_EQ(rt::string_or_empty(sys("CDTAXOPT")), "TRNT");
    EXPECT_EQ(rt::string_or_empty(sys("BOXLOOSEFLAG")), "L");
    EXPECT_FALSE(rt::is_true(sys("AUTORCPOST")));
    // The group's rows hold the saved values.
    rt::Array rows = settings_pages::kn_group_rows(rt::Symbol("DEFAULTKNTABARRAY"), false);
    EXPECT_EQ(settings_pages::row_text(settings_pages::find_row(rows, "AUTORCPOST")), "F");
    EXPECT_EQ(settings_pages::row_text(settings_pages::find_row(rows, "CDTAXOPT")), "TRNT");
}

TEST_F(KnPages, StandardPageOffersOnlySalesTaxTypes) {
    {
        auto t = tablestest::make_server("TAXTYPE", Value(2));
        tablestest::add(*t, {{"TXSEQNO", Value("VAT5 ")}, {"TXFLAG", Value("S")}});
        tablestest::add(*t, {{"TXSEQNO", Value("PUR4 ")}, {"TXFLAG", Value("P")}});
        tablestest::add(*t, {{"TXSEQNO", Value("VAT12")}, {"TXFLAG", Value("S")}});
        t->CLOSE();
    }
    Value pg = page("SYSCONSTDEFAULTTAB");
    Value list = ctl(pg, "ODCMSTD_TXTYPE");
    ASSERT_EQ(rt::access(list, "ITEMCOUNT"_sym).as_long(), 3);  // the blank entry and the two sales types
    rt::assign(list, "VALUE"_sym, Value("PUR4 "));
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::access(list, "CURRENTITEM"_sym))), "");
    rt::assign(list, "VALUE"_sym, Value("VAT12"));
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::access(list, "CURRENTITEM"_sym))), "VAT12");
}

TEST_F(KnPages, EditPageClampsDecimalsAndKeepsHiddenSwitches) {
    set_sys("SHOWDISCCU", Value(true));
    store_constants();
    Value pg = page("SYSCONSTEDITCONTROLTAB");
    Dialog p = drive(pg);
    EXPECT_EQ(p.text("MFIRSTLOTNO"), "   999000000001");
    EXPECT_FALSE(p.control("MSHOWDISCCU").visible());
    for (auto [typed, kept] : {std::pair{"1", 2}, std::pair{"9", 3}, std::pair{"3", 3}}) {
        p.set("MPR3DECIMAL", typed);
        p.type("\t");
        EXPECT_EQ(rt::access(ctl(pg, "ODCMPR3DECIMAL"), "VALUE"_sym).as_long(), kept) << typed;
    }
    p.click("MEDTPRICE");
    rt::send(pg, "SCSAVETAB"_sym);
    EXPECT_TRUE(rt::is_true(sys("EDTPRICE")));
    EXPECT_TRUE(rt::is_true(sys("SHOWDISCCU")));
    EXPECT_EQ(rt::access(GOGLOBALCONST, "PR3DECIMAL"_sym).as_long(), 3);
    EXPECT_EQ(sys("FIRSTLOTNO").number_value(), 999000000001.0);
}

// A binding to a row its group does not declare (the setting's name, or a
// row of another group) is refused, naming the group, the row and the control.
TEST_F(KnPages, ABindingToARowTheGroupDoesNotDeclareIsRefused) {
    Value pg = page("SYSCONSTEDITCONTROLTAB");
    const auto& page = *dynamic_cast<settings_pages::SETTINGSPAGE*>(pg.object_value());
    constexpr settings_pages::Binding kSettingName[] = {
        {&names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMEDTLOTDISCP, "EDTLOTDISCP"}};
    constexpr settings_pages::Binding kOtherGroup[] = {
        {&names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMEDTPRICE, "MULTIPCOMP"}};
    for (std::span<const settings_pages::Binding> b : {std::span(kSettingName), std::span(kOtherGroup)}) {
        const settings_pages::GroupBindings g{"EDITKNTABARRAY", b};
        for (bool saving : {false, true}) {
            try {
                if (saving)
                    settings_pages::save_bindings(page, g);
                else
                    settings_pages::load_bindings(page, EDITKNTABARRAY(), g);
                ADD_FAILURE() << b[0].row << " was taken";
            } catch (const rt::Error& e) {
                EXPECT_EQ(e.gencode, rt::EG_ARG);
                for (const char* n : {"EDITKNTABARRAY", b[0].row, b[0].member().name().c_str()})
                    EXPECT_NE(e.description.find(n), std::string::npos) << e.description;
            }
        }
    }
}

TEST_F(KnPages, PromptPageFallsBackForBlankNames) {
    Value pg = page("SYSCONSTPROMPTTAB");
    Dialog p = drive(pg);
    EXPECT_EQ(rt::alltrim(p.text("MWSALEPRMPT")), "Wholesale");
    for (const char* e : {"MWSALEPRMPT", "MDISTPRMPT", "MMSRPRMPT", "MZMPRMPT", "MPKINVNAME", "MTOINVNAME"})
        p.set(e, "\b");
    p.set("MBTNAME", "Lot No");
    rt::send(pg, "SCSAVETAB"_sym);
    EXPECT_EQ(rt::string_or_empty(sys("WSALEPRMPT")), "Wholesale Invoice");
    EXPECT_EQ(rt::string_or_empty(sys("DISTPRMPT")), "Distribution Invoice");
    EXPECT_EQ(rt::string_or_empty(sys("MSRPRMPT")), "MSR");
    EXPECT_EQ(rt::string_or_empty(sys("ZMPRMPT")), "ZM");
    EXPECT_EQ(rt::string_or_empty(sys("PKINVNAME")), "");
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(sys("TOINVNAME"))), "");  // no fallback
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(sys("BTNAME"))), "Lot No");
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(sys("WILDBHNO"))), "***");  // hidden, saved back
}

TEST_F(KnPages, DialogWithoutConstantsHasNoCloseBoxAndApplyWritesThem) {
    const std::string constants = rt::alltrim(rt::string_or_empty(rt::access(GOKNCONST, "CONSTDBF"_sym)));
    ASSERT_FALSE(constants.empty());
    {  // the closing-stock schedule the Account page requires
        auto t = tablestest::make_server("SCHEDULE", Value(2));
        tablestest::add(*t, {{"SCISNO", Value(int64_t(15))}, {"SCNAME", Value("Closing Stock")}});
        t->CLOSE();
    }
    robot.on_modal(Match::cls("DEFKNCONST"), [&](Dialog& d) {
        EXPECT_FALSE(d.window().has_style(gui::WS_SYSMENU));
        Value prompt = rt::access(Value(&d.window()), "OTPSYSCONSTPROMPTTAB"_sym);
        rt::send(rt::access(Value(&d.window()), "ODCSYSCONSTTAB"_sym), "SELECTTAB"_sym,
                 {Value("SYSCONSTPROMPTTAB"_sym)});
        Dialog pp = drive(prompt);
        pp.set("MDMPRMPT", "Area Manager");
        d.click("Apply");
        EXPECT_TRUE(d.is_open());
        EXPECT_TRUE(dir.exists(constants));
        d.click("OK");
    });
    Value dlg(rt::create("DEFKNCONST"_sym));
    EXPECT_TRUE(rt::is_true(rt::send(dlg, "SHOW"_sym, {Value(), Value(true)})));
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(sys("DMPRMPT"))), "Area Manager");
}


// An application object that records its quit; it owns the main window as
// the program's application does.
class KNQUITAPP : public rt::Object {
    RT_CLASS(KNQUITAPP)
public:
    int quits = 0;
    Value TBQUIT(rt::Args) {
        ++quits;
        return Value();
    }
};
const rt::Class& KNQUITAPP::static_class() {
    static const rt::Class& c =
        rt::ClassDef<KNQUITAPP>("KNQUITAPP").creatable().method("TBQUIT", &KNQUITAPP::TBQUIT).build();
    return c;
}

TEST_F(KnPages, CancelWithoutAConstantsFileEndsTheProgramThroughTheApplication) {
    KNQUITAPP::static_class();
    rt::Ref<KNQUITAPP> app = rt::ref_cast<KNQUITAPP>(rt::create("KNQUITAPP"_sym));
    GOMAINWINDOW = Value(rt::create("SHELLWINDOW"_sym, {Value(app.get())}));
    robot.on_modal(Match::cls("DEFKNCONST"), [&](Dialog& d) { d.click("Cancel"); });
    Value dlg(rt::create("DEFKNCONST"_sym));
    EXPECT_FALSE(rt::is_true(rt::send(dlg, "SHOW"_sym, {Value(), Value(true)})));
    EXPECT_EQ(app->quits, 1);
    // With the constants file in place Cancel only closes the dialog.
    store_constants();
    robot.on_modal(Match::cls("DEFKNCONST"), [&](Dialog& d) { d.click("Cancel"); });
    dlg = Value(rt::create("DEFKNCONST"_sym));
    EXPECT_FALSE(rt::is_true(rt::send(dlg, "SHOW"_sym)));
    EXPECT_EQ(app->quits, 1);
    EXPECT_TRUE(robot.all_expectations_met());
    rt::send(GOMAINWINDOW, "DESTROY"_sym);
    GOMAINWINDOW = Value();
}

TEST_F(KnPages, EscapeOnAPageCancelsUnlessAModifierIsHeld) {
    store_constants();
    robot.on_modal(Match::cls("DEFKNCONST"), [&](Dialog& d) {
        EXPECT_TRUE(d.window().has_style(gui::WS_SYSMENU));  // the constants file exists
        Value edit = rt::access(Value(&d.window()), "OTPSYSCONSTEDITCONTROLTAB"_sym);
        rt::send(rt::access(Value(&d.window()), "ODCSYSCONSTTAB"_sym), "SELECTTAB"_sym,
                 {Value("SYSCONSTEDITCONTROLTAB"_sym)});
        Dialog e = drive(edit);
        e.focus("MEDTPRICE");
        e.key(gui::VK_ESCAPE, gui::test::kShift);
        EXPECT_TRUE(d.is_open());
        e.key(gui::VK_ESCAPE);
    });
    Value dlg(rt::create("DEFKNCONST"_sym));
    EXPECT_FALSE(rt::is_true(rt::send(dlg, "SHOW"_sym)));
    EXPECT_TRUE(robot.all_expectations_met());
}

}  // namespace

namespace {

class PostingPage : public KnPages {
protected:
    void SetUp() override {
        KnPages::SetUp();
        auto t = tablestest::make_server("ACCOUNT", Value(2));
        tablestest::add(*t, {{"ACISNO", Value("DISC01 ")}, {"ACNAME", Value("Discount Allowed")}});
        tablestest::add(*t, {{"ACISNO", Value("ROUND  ")}, {"ACNAME", Value("Round Off")}});
        // The accounts the settings start with.
        for (const char* code : {"DISCOUN", "REBATE ", "ROA    ", "FRGHT-O", "FREIGHT", "OCTROI ", "TXDIFAC"})
            tablestest::add(*t, {{"ACISNO", Value(code)}, {"ACNAME", Value(std::string("Default ") + code)}});
        t->CLOSE();
    }
};

TEST_F(PostingPage, CodesAreCheckedAgainstTheChartOfAccounts) {
    Value pg = page("SYSCONSTPOSTINGTAB");
    Dialog p = drive(pg);
    p.set("MROUND_AC", "ROUND");
    p.type("\t");
    EXPECT_EQ(rt::alltrim(p.text("MROUND_ACNAME")), "Round Off");
    robot.answer_box(Match::any().text("Account Code Doesn't Exist"), Box::Ok);
    p.set("MOCT_AC", "NOSUCH");
    p.type("\t");
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(rt::alltrim(p.text("MOCT_AC")), "");
    p.set("MFREIGHT_AC", "\b");
    p.type("\t");  // empty: no message
    p.select("MDISC_ACNAME", "Discount Allowed");
    EXPECT_EQ(rt::alltrim(p.text("MDISC_AC")), "DISC01");
    rt::assign(GOGLOBALCONST, "REBATEAC"_sym, Value("REB1   "));
    rt::send(pg, "SCSAVETAB"_sym);
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(sys("ROUND_AC"))), "ROUND");
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(sys("DISC_AC"))), "DISC01");
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(sys("OCT_AC"))), "");
    EXPECT_EQ(rt::string_or_empty(sys("REBATEAC")), "REB1   ");
}

TEST_F(PostingPage, ApplyRefusesAnEmptyCashDiscountAccount) {
    store_constants();
    {
        auto t = tablestest::make_server("SCHEDULE", Value(2));
        tablestest::add(*t, {{"SCISNO", Value(int64_t(15))}, {"SCNAME", Value("Closing Stock")}});
        t->CLOSE();
    }
    robot.on_modal(Match::cls("DEFKNCONST"), [&](Dialog& d) {
        Value posting = rt::access(Value(&d.window()), "OTPSYSCONSTPOSTINGTAB"_sym);
        rt::send(rt::access(posting, "ODCMCASHDISCAC"_sym), "SHOW"_sym);
        rt::assign(rt::access(posting, "ODCMCASHDISCAC"_sym), "VALUE"_sym, Value(""));
        robot.answer_box(Match::any().text("Please Enter The Posting A/c Of Cash Discount Amt."), Box::Ok);
        d.click("Apply");
        EXPECT_EQ(rt::access(rt::access(Value(&d.window()), "ODCSYSCONSTTAB"_sym), "CURRENTTAB"_sym).symbol_value(),
                  "SYSCONSTPOSTINGTAB"_sym);
        d.click("Cancel");
    });
    Value dlg(rt::create("DEFKNCONST"_sym));
    EXPECT_FALSE(rt::is_true(rt::send(dlg, "SHOW"_sym)));
    EXPECT_TRUE(robot.all_expectations_met());
}

}  // namespace

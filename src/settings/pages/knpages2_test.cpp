// The first edition's System and Others pages on a scratch company folder.
#include "settings/pages/knpages2.h"

#include <gtest/gtest.h>

#include "core/context.h"
#include "core/globalconst.h"
#include "platform/gui/control.h"
#include "platform/gui/resource.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "platform/os/files.h"
#include "platform/runtime/strfuncs.h"
#include "settings/edconst.h"
#include "settings/pages/knpages.h"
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

class SysOthers : public uitest::UiFixture {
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
        if (!gui::resources().dialog("SysHost"))
            gui::resources().add(gui::DialogTemplate("SysHost", 0, 0, 400, 300).with_caption("Host"));
    }
    void TearDown() override {
        settings::set_secret_store(previous);
        UiFixture::TearDown();
    }

    Value sys(const char* n) { return rt::access(GOSYSCONST, rt::Symbol(n)); }
    std::string sys_text(const char* n) { return rt::alltrim(rt::string_or_empty(sys(n))); }
    void set_sys(const char* n, const Value& v) { rt::assign(GOSYSCONST, rt::Symbol(n), v); }
    Value page(const char* cls) {
        host = Value(rt::create("DIALOGWINDOW"_sym, {Value(), Value("SysHost"), Value(false)}));
        Value p(rt::create(rt::Symbol(cls), {host}));
        rt::send(host, "SHOW"_sym);
        rt::send(p, "SHOW"_sym);
        return p;
    }
    Value ctl(const Value& w, const char* m) { return rt::access(w, rt::Symbol(m)); }
    Value val(const Value& w, const char* m) { return rt::access(ctl(w, m), "VALUE"_sym); }
    Dialog drive(const Value& w) { return robot.driver(*uitest::as_window(w)); }
    std::string stored(const char* group, const char* row) {
        return settings_pages::row_text(settings_pages::find_row(settings_pages::kn_group_rows(group, false), row));
    }

    testkit::TempDir dir;
    std::unique_ptr<settings::SecretStore> secrets;
    settings::SecretStore* previous = nullptr;
    Value host;
};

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
    EXPECT_FALSE(p.control("MONLYTPDISC").enabled() == rt::alltrim(rt::string_or_empty(sys("DISC_AC"))).empty());
    // The widths snap to their two values when left.
    for (auto [member, typed, kept] : {std::tuple{"MSTRATEWIDTH", "9", 10}, std::tuple{"MSTRATEWIDTH", "7", 8},
                                       std::tuple{"MSTQTYWIDTH", "6", 6}, std::tuple{"MSTQTYWIDTH", "3", 5}}) {
        p.set(member, typed);
        p.type("\t");
        EXPECT_EQ(val(pg, (std::string("ODC") + member).c_str()).as_long(), kept) << member << typed;
    }
    p.select("MDISCTYPE", "Rs.");
    p.select("MOVERDUEWARN", "Without Warning");
    EXPECT_FALSE(p.control("MOVERDUEAMT").enabled());
    EXPECT_FALSE(p.control("MOVERDUEDAYS").enabled());
    p.select("MOVERDUEWARN", "With Warning");
    EXPECT_TRUE(p.control("MOVERDUEDAYS").enabled());
    p.click("MBOTHSTKCTRL");
    p.click("MMEDICAL");
    rt::assign(GOGLOBALCONST, "BHNOWIDTH"_sym, Value(int64_t(12)));
    rt::send(pg, "SCSAVETAB"_sym);
    EXPECT_EQ(sys_text("DISCTYPE"), "R");
    EXPECT_EQ(sys("BOTHSTKCTRL").as_long(), 0);
    EXPECT_EQ(sys("STQTYWIDTH").as_long(), 5);
    EXPECT_EQ(sys("STRATEWIDTH").as_long(), 8);
    EXPECT_EQ(sys("OVERDUEWARN").as_long(), 1);
    EXPECT_EQ(sys("BHNOWIDTH").as_long(), 12);
    EXPECT_EQ(sys_text("DEFAULTSSR"), "A");
    EXPECT_EQ(sys_text("DEFLOCATION"), "01");
    EXPECT_EQ(stored("SYSTEMKNTABARRAY", "MEDICAL"), "F");
    EXPECT_EQ(stored("SYSTEMKNTABARRAY", "DISCTYPE"), "R");
    EXPECT_EQ(stored("SYSTEMKNTABARRAY", "MENUITEMS"), "D");
}

TEST_F(SysOthers, SystemPageKeepsItsSwitchesConsistent) {
    set_sys("PURCHINBOX", Value(true));
    set_sys("SALESINBOX", Value(false));
    set_sys("MULTIGODOWN", Value(true));
    set_sys("MULTISERIES", Value(true));
    SAVEKNCONST();
    Value pg = page("SYSCONSTSYSTEMTAB");
    Dialog p = drive(pg);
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
    p.click("MMULTIGODOWN");
    EXPECT_FALSE(rt::is_true(val(pg, "ODCMMULTISERIES")));
    EXPECT_FALSE(p.control("MMULTISERIES").enabled());
    p.click("MSTOCKBYBATCH");  // unticked: product-level stock control, fixed
    EXPECT_EQ(rt::string_or_empty(val(pg, "ODCMSTOCKCTRL")), "2");
    EXPECT_FALSE(p.control("MSTOCKCTRL").enabled());
    p.click("MSTOCKBYBATCH");
    EXPECT_TRUE(p.control("MSTOCKCTRL").enabled());
}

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
        auto t = tablestest::make_server("STOCK", Value(2));
        t->CLOSE();
    }
    Value pg = page("SYSCONSTSYSTEMTAB");
    Dialog p = drive(pg);
    EXPECT_FALSE(p.control("MSALESINBOX").enabled());
    EXPECT_FALSE(p.control("MMULTIPCOMP").enabled());
}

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
    EXPECT_EQ(rt::string_or_empty(val(pg, "ODCVATINVTXSEQNO")), "");
    rt::send(pg, "SCSAVETAB"_sym);
    EXPECT_EQ(sys_text("VATINVTXSEQNO"), "");
}

}  // namespace

// Agent companies: opening one through the main window's command gives it
// its principal's fixed settings, its depot's row of the principal's list,
// a one-month working period for a depot and the principal's caption; the
// first principal flag in the fixed order wins; a depot missing from its
// list ends the program.
#include "app/agent.h"

#include <gtest/gtest.h>

#include "admin/curpcompany.h"
#include "app/mainwindow.h"
#include "app/start.h"
#include "core/context.h"
#include "platform/gui/robot.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "ui/boxes.h"
#include "util/context.h"
#include "util/testkit.h"

using rt::Value;

namespace {

int32_t day(int y, int m, int d) { return rt::ymd_to_day(y, m, d); }

class AgentCompanies : public ::testing::Test {
protected:
    rt::SettingsScope settings_scope;
    testkit::TempDir company;
    std::unique_ptr<gui::test::Robot> robot;
    std::unique_ptr<ui::WindowBoxes> boxes;
    Value app_id;

    void SetUp() override {
        rt::register_library();
        app::register_start();
        robot = std::make_unique<gui::test::Robot>();
        boxes = std::make_unique<ui::WindowBoxes>();
        rt::settings().default_dir = company.win();
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        app_id = Value(rt::create("APPLICATIONID"_sym));
        rt::assign(GOGLOBALCONST, "APPID"_sym, app_id);
        GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
        GOCURPCOMPANY = Value(rt::create("CURPCOMPANYCLASS"_sym));
        GOMAINWINDOW = Value(rt::create("MAINWINDOW"_sym, {Value(rt::create("APP"_sym))}));
        rt::assign(GOCURCOMPANY, "NAME"_sym, Value("SHREE DISTRIBUTORS"));
        rt::assign(GOCURPCOMPANY, "NAME"_sym, Value("ZUD PHARMA LIMITED"));
        set("SDATE", day(2014, 4, 1));
        set("STARTFY", day(2014, 4, 1));
        set("ENDFY", day(2015, 3, 31));
        set("CURRENTDATE", day(2014, 5, 12));
        rt::assign(GOKNCONST, "CNFFLAG"_sym, Value(true));
        app::set_depot_list(app::Principal::ZUD, {{"ZUD", "PUNE (HO)", "ZUD HOUSE, PUNE", "", ""},
                                                  {"AB1", rt::padr("PUNE", 20), "12 MG ROAD, PUNE", "", ""},
                                                  {"MH1", rt::padr("MUMBAI", 20), "4 DOCK ROAD, MUMBAI", "SAI AGENCIES",
                                                   app::godown_address("GALA 7", "BHIWANDI", "THANE")}});
        app::set_depot_list(app::Principal::PARNO, {{"PRN", rt::padr("NAGPUR (HO)", 20), "", "", ""},
                                                    {"MH2", rt::padr("NAGPUR", 20), "9 WARDHA ROAD", "", ""}});
    }
    void TearDown() override {
        for (int i = 0; i < app::kPrincipals; ++i) app::set_depot_list(static_cast<app::Principal>(i), {});
        for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOGLOBALCONST, &GOCURCOMPANY, &GOCURPCOMPANY, &GOMAINWINDOW})
            *g = Value();
        boxes.reset();
        robot.reset();
    }
    static void set(const char* field, int32_t d) { rt::assign(GOGLOBALCONST, rt::Symbol(field), Value::date(d)); }
    static int32_t date(const char* field) { return core::setting(GOGLOBALCONST, rt::Symbol(field)).date_value(); }
    static std::string text(const Value& o, const char* field) {
        return rt::string_or_empty(core::setting(o, rt::Symbol(field)));
    }
    void open_depot(const char* station) {
        rt::assign(GOCURCOMPANY, "STATION"_sym, Value(rt::padr(station, 20)));
        rt::send(GOMAINWINDOW, "DEFINECNFCONST"_sym);
    }
    std::string caption() { return rt::string_or_empty(rt::eval(rt::access(app_id, "CBHEADING"_sym))); }
};

TEST_F(AgentCompanies, ADepotOpensWithItsPrincipalsSettingsItsRowItsMonthAndItsCaption) {
    rt::assign(GOKNCONST, "ZUDFLAG"_sym, Value(true));
    rt::assign(GOSYSCONST, "DISCBASIS"_sym, Value("T"));
    rt::assign(GOGLOBALCONST, "OMBRELFLAG"_sym, Value(true));
    rt::assign(GOSYSCONST, "MSRPRMPT"_sym, Value("Rep"));
    set("LOCKDATE", day(2014, 5, 15));
    open_depot("pune");  // stored in small letters
    // The principal's settings.
    EXPECT_EQ(text(GOSYSCONST, "MSRPRMPT"), "ASE");
    EXPECT_EQ(text(GOSYSCONST, "RMPRMPT"), "R.S.M");
    EXPECT_EQ(text(GOKNCONST, "CRDRTYPESET"), "B/E/P/R/C/D/");
    EXPECT_TRUE(core::flag(GOSYSCONST, "EDTEXDUTY"_sym));
    EXPECT_FALSE(core::flag(GOGLOBALCONST, "OMBRELFLAG"_sym));
    EXPECT_EQ(core::setting(GOSYSCONST, "DISCWIDTH"_sym).number_value(), 2);
    EXPECT_EQ(core::setting(GOSYSCONST, "OVERDUEAMT"_sym).number_value(), 1000);
    // One month from the day after the lock date.
    EXPECT_EQ(date("IDATE"), day(2014, 5, 16));
    EXPECT_EQ(date("STARTFY"), day(2014, 5, 16));
    EXPECT_EQ(date("LDATE"), day(2014, 5, 31));
    EXPECT_EQ(date("ENDFY"), day(2014, 5, 31));
    // The depot's row: its address, location and code; no agent firm.
    EXPECT_EQ(text(GOCURCOMPANY, "ADDRESS"), "12 MG ROAD, PUNE");
    EXPECT_EQ(text(GOKNCONST, "CNFLOC"), rt::padr("PUNE", 20));
    EXPECT_EQ(text(GOCURPCOMPANY, "ALIAS"), "AB1");
    EXPECT_EQ(text(GOKNCONST, "CNFHOABBRIV"), "ZUD");
    EXPECT_EQ(text(GOCURCOMPANY, "NAME"), "ZUD PHARMA LIMITED");
    EXPECT_EQ(text(GOCURCOMPANY, "REMARKS"), "");
    EXPECT_EQ(caption(), "Merrowind (India) Pvt. Ltd.  " + std::string(13, ' ') + "(AB1)  ZUD LTD.PUNE" +
                             std::string(13, ' ') + "  DATE : 12/05/2014 * 14-15");
    // The command object did the work; a second opening changes nothing.
    auto& main = *dynamic_cast<MAINWINDOW*>(GOMAINWINDOW.object_value());
    ASSERT_TRUE(main.CALLCLASS.is_object());
    EXPECT_EQ(main.CALLCLASS.object_value()->class_name(), "TEMPCLASS"_sym);
    rt::send(GOMAINWINDOW, "DEFINECNFCONST"_sym);
    EXPECT_EQ(date("IDATE"), day(2014, 5, 16));
    EXPECT_EQ(date("ENDFY"), day(2014, 5, 31));
    EXPECT_EQ(core::setting(GOKNCONST, "CNFLOCARRAY"_sym).array_value().size(), 3u);
}

TEST_F(AgentCompanies, ADepotRunByAnAgentFirmTakesItsNameAndItsGodown) {
    rt::assign(GOKNCONST, "ZUDFLAG"_sym, Value(true));
    open_depot("MUMBAI");
    EXPECT_EQ(text(GOCURCOMPANY, "NAME"), "SAI AGENCIES");
    EXPECT_EQ(text(GOCURCOMPANY, "REMARKS"), "C&A For ZUD PHARMA LIMITED");
    EXPECT_EQ(text(GOKNCONST, "DEPOADDR1"), rt::padr("GALA 7", 30));
    EXPECT_EQ(text(GOKNCONST, "DEPOADDR3"), rt::padr("THANE", 30));
    EXPECT_EQ(text(GOKNCONST, "DEPOADDR4"), std::string(30, ' '));
}

TEST_F(AgentCompanies, TheFirstPrincipalFlagInTheOrderWins) {
    // PARNO before ZUD: PARNO's settings and list.
    for (const char* f : {"PARNOFLAG", "ZUDFLAG"}) rt::assign(GOKNCONST, rt::Symbol(f), Value(true));
    rt::assign(GOKNCONST, "CNFHOFLAG"_sym, Value(true));
    rt::send(GOMAINWINDOW, "DEFINECNFCONST"_sym);
    EXPECT_EQ(text(GOSYSCONST, "RMPRMPT"), "R.M");
    EXPECT_EQ(text(GOCURPCOMPANY, "ALIAS"), "PRN");
    EXPECT_EQ(text(GOKNCONST, "CNFHOABBRIV"), "PARNO");
    // The odd blank of the centring goes to the right.
    EXPECT_EQ(caption(), "Merrowind (India) Pvt. Ltd.  " + std::string(8, ' ') + "(PRN)  PARNO LTD.NAGPUR (HO)" +
                             std::string(9, ' ') + "  DATE : 12/05/2014 * 14-15");
    // A head office keeps its year and starts at the year's first day.
    EXPECT_EQ(date("IDATE"), day(2014, 4, 1));
    EXPECT_EQ(date("ENDFY"), day(2015, 3, 31));
    // KOV before NUX; a setting KOV does not name keeps its value.
    rt::assign(GOKNCONST, "PARNOFLAG"_sym, Value(false));
    rt::assign(GOKNCONST, "ZUDFLAG"_sym, Value(false));
    for (const char* f : {"KOVFLAG", "NUXFLAG"}) rt::assign(GOKNCONST, rt::Symbol(f), Value(true));
    rt::assign(GOSYSCONST, "MSRRT"_sym, Value("Rep Rate"));
    rt::send(GOMAINWINDOW, "DEFINEKOVCONST"_sym);
    EXPECT_EQ(text(GOSYSCONST, "PKINVNAME"), "Retail Invoice");
    EXPECT_EQ(text(GOSYSCONST, "MSRRT"), "Rep Rate");
    EXPECT_FALSE(core::flag(GOSYSCONST, "EDTTAXTYPE"_sym));
}

TEST_F(AgentCompanies, ADepotsMonthEndsOnTheMonthsLastDay) {
    rt::assign(GOKNCONST, "ZUDFLAG"_sym, Value(true));
    struct Case {
        int32_t lock, end, from, to;
    };
    const Case cases[] = {
        {day(2014, 5, 31), day(2015, 3, 31), day(2014, 6, 1), day(2014, 6, 30)},
        {day(2016, 1, 31), day(2016, 3, 31), day(2016, 2, 1), day(2016, 2, 29)},
        {day(2015, 1, 31), day(2015, 3, 31), day(2015, 2, 1), day(2015, 2, 28)},
        // A lock date on or after the year's end leaves every date alone.
        {day(2015, 3, 31), day(2015, 3, 31), day(2014, 4, 1), day(2015, 3, 31)},
    };
    for (const Case& c : cases) {
        set("LOCKDATE", c.lock);
        set("ENDFY", c.end);
        set("IDATE", day(2014, 4, 1));
        set("STARTFY", day(2014, 4, 1));
        set("LDATE", c.end);
        open_depot("PUNE");
        EXPECT_EQ(date("IDATE"), c.from) << rt::dtoc(c.lock);
        EXPECT_EQ(date("ENDFY"), c.to) << rt::dtoc(c.lock);
    }
}

TEST_F(AgentCompanies, WithoutALockDateADepotWorksInTheMonthOfItsLastInvoice) {
    rt::assign(GOKNCONST, "ZUDFLAG"_sym, Value(true));
    // No invoice table: the year's first day.
    set("IDATE", day(2014, 6, 3));
    open_depot("PUNE");
    EXPECT_EQ(date("IDATE"), day(2014, 4, 1));
    EXPECT_EQ(date("ENDFY"), day(2014, 4, 30));
    // The last invoice by date decides the month.
    Value t(rt::create("SIHDR"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
    for (int32_t d : {day(2014, 5, 20), day(2014, 4, 9)}) {
        ASSERT_TRUE(rt::is_true(rt::send(t, "APPEND"_sym)));
        rt::send(t, "FIELDPUT"_sym, {Value("SIDATE"), Value::date(d)});
        rt::send(t, "COMMITANDUNLOCK"_sym);
    }
    rt::send(t, "CLOSE"_sym);
    set("ENDFY", day(2015, 3, 31));
    open_depot("PUNE");
    EXPECT_EQ(date("IDATE"), day(2014, 5, 1));
    EXPECT_EQ(date("LDATE"), day(2014, 5, 31));
}

TEST_F(AgentCompanies, ADepotMissingFromItsListEndsTheProgram) {
    rt::assign(GOKNCONST, "ZUDFLAG"_sym, Value(true));
    rt::assign(GOCURCOMPANY, "STATION"_sym, Value(rt::padr("PU NE", 20)));
    EXPECT_THROW(rt::send(GOMAINWINDOW, "DEFINECNFCONST"_sym), app::ProgramEnd);
}

TEST_F(AgentCompanies, WithoutAPrincipalFlagNothingIsLoadedButTheServiceIsOff) {
    rt::assign(GOKNCONST, "CNFHOFLAG"_sym, Value(true));
    rt::assign(GOGLOBALCONST, "OMBRELFLAG"_sym, Value(true));
    EXPECT_TRUE(rt::is_true(rt::send(GOMAINWINDOW, "LOADLOCARRAY"_sym)));
    EXPECT_TRUE(core::setting(GOKNCONST, "CNFLOCARRAY"_sym).array_value().empty());
    rt::send(GOMAINWINDOW, "DEFINECNFCONST"_sym);
    EXPECT_FALSE(core::flag(GOGLOBALCONST, "OMBRELFLAG"_sym));
    EXPECT_EQ(text(GOCURCOMPANY, "NAME"), "ZUD PHARMA LIMITED");
    // Each loader replaces the lists with its own, whatever the flags say.
    rt::send(GOMAINWINDOW, "LOADPARNOLOCARRAY"_sym);
    rt::send(GOMAINWINDOW, "LOADPARNOLOCARRAY"_sym);
    EXPECT_EQ(core::setting(GOKNCONST, "CNFPREFIXARRAY"_sym).array_value().size(), 2u);
    EXPECT_EQ(core::setting(GOKNCONST, "CNFNAMEARRAY"_sym).array_value().size(), 2u);
}

}  // namespace

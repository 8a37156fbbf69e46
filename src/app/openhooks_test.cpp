// Company open and its hooks: the report constants restored only when the
// first edition's constants file is there while the shared rows are always
// completed, the helper components, and the empty e-mail window command.
#include "app/openhooks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "app/mainwindow.h"
#include "app/start.h"
#include "core/context.h"
#include "platform/dbf/workarea.h"
#include "platform/gui/robot.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/repconst.h"
#include "ui/boxes.h"
#include "util/context.h"
#include "util/testkit.h"

using gui::test::Dialog;
using gui::test::Match;
using gui::test::Robot;
using rt::Value;

namespace {

// A component of the online service as this program would carry it.
class HookComponent : public rt::Object {
    RT_CLASS(HookComponent)
};

const rt::Class& HookComponent::static_class() {
    static const rt::Class& c = rt::ClassDef<HookComponent>("Analysis.ShowReport").creatable().build();
    return c;
}

class OpenHooks : public ::testing::Test {
protected:
    rt::SettingsScope settings_scope;
    testkit::TempDir company;
    std::unique_ptr<Robot> robot;
    std::unique_ptr<ui::WindowBoxes> boxes;

    void SetUp() override {
        rt::register_library();
        app::register_start();
        robot = std::make_unique<Robot>();
        boxes = std::make_unique<ui::WindowBoxes>();
        rt::settings().default_dir = company.win();
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        rt::assign(GOGLOBALCONST, "CURRENTDATE"_sym, Value::date(rt::ymd_to_day(2014, 7, 15)));
        rt::assign(GOSYSCONST, "LOCKEXMONTH"_sym, Value(90));
    }
    void TearDown() override {
        for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOQXCONST, &GOGLOBALCONST, &GOGLOBALTABLE, &GOMAINWINDOW})
            *g = Value();
        boxes.reset();
        robot.reset();
    }
    bool open_company() {
        rt::Ref<rt::Object> cmd = rt::create("TEMPCLASS"_sym);
        return rt::is_true(rt::send(*cmd, "CHECKKNDATASECURITY"_sym));
    }
    // The stored report-constant rows of the parameter table.
    int report_rows() {
        static const std::set<std::string> names{
            "REPCULSTOPT", "REPPRODLISTOPT", "REPAGEBYDT",   "REPUSERRT",    "REPUSERRTCB", "INCLCHLNQTY",
            "INCLFREEQTY", "INCLRPLQTY",     "ADDTAX",       "ADDABT",       "LESSRTN",     "LESSEXPBRK",
            "LESSDISC",    "PRINTZEROQTY",   "PRINTFREEQTY", "PRINTREPLQTY", "NILTRANPROD"};
        if (!company.exists("KNPARAM.DBF")) return 0;
        auto area = dbf::WorkArea::open(company.file("KNPARAM.DBF"));
        int n = 0;
        for (area->go_top(); !area->eof(); area->skip(1))
            if (names.count(rt::alltrim(std::string(area->get(area->field_pos("PNAME")).string_value())))) ++n;
        area->close();
        return n;
    }
    std::string customer_list() { return rt::string_or_empty(rt::access(GOSYSCONST, "REPCUSTLISTOPT"_sym)); }
};

TEST_F(OpenHooks, ReportConstantsAreRestoredOnlyWithTheConstantsFileAndTheSharedRowsAlwaysCompleted) {
    // A shared value other than the default, then the default in memory.
    rt::assign(GOSYSCONST, "REPCUSTLISTOPT"_sym, Value("AR"));
    UPDATEREPPARAMETERS(REPORTTABARRAY(), true);
    rt::assign(GOSYSCONST, "REPCUSTLISTOPT"_sym, Value("SC"));

    ASSERT_TRUE(open_company());
    EXPECT_EQ(customer_list(), "SC");  // no constants file: nothing restored
    EXPECT_EQ(report_rows(), 17);

    std::string constants = rt::string_or_empty(rt::access(GOKNCONST, "CONSTDBF"_sym));
    ASSERT_FALSE(constants.empty());
    { std::ofstream(company.file(constants)) << ""; }
    ASSERT_TRUE(open_company());
    EXPECT_EQ(customer_list(), "AR");
    EXPECT_EQ(report_rows(), 17);
}

TEST_F(OpenHooks, ComponentsAreFilledOrEmptiedWithoutTouchingTheProgramFolder) {
    HookComponent::static_class();
    auto no_batch_files = [] {
        for (const char* f : {"T.BAT", "T.TXT", "Ombrel.BAT", "Analysis.BAT", "DirIvozi.BAT"})
            if (std::filesystem::exists(std::filesystem::current_path() / f)) return false;
        return true;
    };
    auto holds_component = [](rt::Symbol field) {
        Value v = rt::access(GOGLOBALCONST, field);
        return v.is_object() && rt::is_instance_of(*v.object_value(), "Analysis.ShowReport"_sym);
    };
    rt::assign(GOGLOBALCONST, "ODIRIVOZI"_sym, Value(rt::create("Analysis.ShowReport"_sym)));

    // At company open: the edition comes as the first text argument.
    EXPECT_TRUE(rt::is_true(rt::call_function("SETOBRIXEMAILPARAMETERS"_sym, {Value(false), Value("KN")})));
    EXPECT_TRUE(holds_component("OANALYSIS"_sym));
    EXPECT_FALSE(rt::access(GOGLOBALCONST, "ODIRIVOZI"_sym).is_object());  // no such component here
    EXPECT_TRUE(company.exists("VERINFO.DBF"));                            // the version table is made

    EXPECT_TRUE(rt::is_true(rt::call_function("RUNDLLS"_sym, {Value(true)})));
    EXPECT_FALSE(rt::access(GOGLOBALCONST, "OANALYSIS"_sym).is_object());
    EXPECT_TRUE(app::SETOBRIXEMAILPARAMETERS(Value()));
    EXPECT_TRUE(holds_component("OANALYSIS"_sym));
    EXPECT_TRUE(no_batch_files());
}

TEST_F(OpenHooks, TheMainWindowOpensAnEmptyEmailWindow) {
    Value app(rt::create("APP"_sym));
    GOMAINWINDOW = Value(rt::create("MAINWINDOW"_sym, {app}));
    bool shown = false;
    std::string subject = "<unread>", to = "<unread>";
    robot->on_modal(Match::cls("EMAILWINDOW"), [&](Dialog& d) {
        shown = true;
        subject = d.text("MSUBJECT");
        to = d.text("MTO");
        d.close();
    });
    EXPECT_TRUE(rt::is_true(rt::send(GOMAINWINDOW, "SENDEMAILWINDOW"_sym)));
    EXPECT_TRUE(shown);
    EXPECT_EQ(subject, "");
    EXPECT_EQ(to, "");
}

}  // namespace

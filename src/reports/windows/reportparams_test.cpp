// The rows every report's parameter window shares, on the parameter
// window itself: the date range and the inclusion check boxes above the
// report's own rows, the "Set Default" slot, the print menu's choices,
// captions and places under the rows, the report block and the date range
// added on their own, the reading back on OK (dates checked and made the
// working dates, options not shown read as FALSE, the output letter as the
// target), and a date made the working date as soon as it is left.
// The date edits validate themselves when the focus moves; that chatter of
// an undisplayed dialog is not what these tests look at.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/testkit.h"
#include "platform/gui/headless.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "reports/tbwinreport.h"
#include "reports/windows/register.h"
#include "ui/dialogs/paramrow.h"
#include "ui/dialogs/paramwin.h"
#include "util/context.h"
#include "util/testkit.h"

using rt::Value;

namespace {

Value day(int y, int m, int d) { return Value::date(rt::ymd_to_day(y, m, d)); }

// A row as laid out: its name, caption and place in character rows and
// columns.
struct Placed {
    std::string name;
    std::string caption;
    double row;
    double col;
};

class ReportParams : public ::testing::Test {
protected:
    rt::SettingsScope settings_scope;
    testkit::TempDir dir;
    testkit::RecordingUi ui;
    std::unique_ptr<core::UiScope> ui_scope;
    rt::Ref<TBWINREPORT> report;

    void SetUp() override {
        rt::register_library();
        reports_windows::register_classes();
        gui::Model::reset(gui::make_headless_backend());
        ui_scope = std::make_unique<core::UiScope>(ui);
        rt::settings().default_dir = dir.win();
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        rt::assign(GOGLOBALCONST, "ADDTAX"_sym, Value(true));
        rt::assign(GOGLOBALCONST, "LESSRTN"_sym, Value(false));
        rt::assign(GOGLOBALCONST, "LESSDISC"_sym, Value(true));
        rt::assign(GOGLOBALCONST, "STARTFY"_sym, day(1900, 1, 1));
        rt::assign(GOGLOBALCONST, "ENDFY"_sym, day(2099, 12, 31));
        report = rt::ref_cast<TBWINREPORT>(rt::create("TBWINREPORT"_sym, {Value(), Value(false), Value(true)}));
    }
    void TearDown() override {
        report = rt::Ref<TBWINREPORT>();
        GOGLOBALCONST = Value();
        ui_scope.reset();
    }
    ui::PARAMETERWINDOW& window() {
        return dynamic_cast<ui::PARAMETERWINDOW&>(*report->PARAMWINDOW().object_value());
    }
    // The report's own row, added before the shared rows as a report does.
    void own_row() {
        rt::send(*report, "ADDPARAM"_sym,
                 {Value(1), Value(2), Value("Party:"), Value(6), Value("PARTY"_sym), Value(10), Value(""), Value(),
                  Value("TBSINGLELINEEDIT"_sym)});
    }
    std::vector<Placed> rows() {
        std::vector<Placed> out;
        for (const Value& v : window().PARAMARR) {
            auto& r = dynamic_cast<ui::PARAMETERCONTROL&>(*v.object_value());
            out.push_back({rt::string_or_name(r.SYMFIELD), rt::string_or_empty(r.CAPTION),
                           r.ROW / double(r.LINEHEIGHT + 2), r.COL / 7.5});
        }
        return out;
    }
    const Placed* find(const std::vector<Placed>& all, const std::string& name, const std::string& caption = {}) {
        for (const Placed& p : all)
            if (p.name == name && (caption.empty() || p.caption == caption)) return &p;
        return nullptr;
    }
    void expect_at(const std::vector<Placed>& all, const std::string& name, double row, double col) {
        const Placed* p = find(all, name);
        ASSERT_TRUE(p) << name;
        EXPECT_NEAR(p->row, row, 0.12) << name;
        EXPECT_NEAR(p->col, col, 0.14) << name;
    }
    // Draws the window so that its controls exist (it is not shown).
    void draw() {
        rt::send(report->PARAMWINDOW(), "DRAWPARAM"_sym,
                 {Value("Ledger"), gui::make_point({0, 0}), Value(report), Value(false)});
    }
    Value control(const char* name) { return rt::send(*report, "GETCONTROL"_sym, {Value(rt::Symbol(name))}); }
};

}  // namespace

TEST_F(ReportParams, DateRangeAndOptionsGoAboveTheReportsOwnRows) {
    own_row();
    report->LGETDATERANGE = true;
    report->LPADDTAX = true;
    report->LPLESSRETURN = true;
    report->LPLESSDISC = true;
    report->LSHOWPRINTMENU = false;
    rt::send(*report, "DRAWWINDOW"_sym);
    const std::vector<Placed> all = rows();
    // The date range first in the list, inside its group box.
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(all[0].name, "ZZDATEFROM");
    EXPECT_EQ(all[1].name, "ZZDATEUPTO");
    EXPECT_EQ(all[2].name, "ZZDATERANGE");
    expect_at(all, "ZZDATEFROM", 1.7, 3);
    expect_at(all, "ZZDATEUPTO", 1.7, 19);
    expect_at(all, "ZZDATERANGE", 0.9, 2);
    // Three options two to a row, then the button in the next slot.
    expect_at(all, "LADDTAX", 3, 2);
    expect_at(all, "LLESSRETURN", 3, 20);
    expect_at(all, "LLESSDISC", 4, 2);
    expect_at(all, "PBSETDEFAULT", 4, 20);
    // The report's row moved below them all.
    expect_at(all, "PARTY", 5, 2);
    EXPECT_EQ(find(all, "LADDTAX")->caption, "Add Tax and Schrg.");
    EXPECT_EQ(find(all, "ZZPRINTOPT"), nullptr);

    draw();
    EXPECT_TRUE(rt::is_true(rt::access(control("LADDTAX"), gui::msg::VALUE())));
    EXPECT_FALSE(rt::is_true(rt::access(control("LLESSRETURN"), gui::msg::VALUE())));
    // Set Default puts the settings back into the boxes, and only there.
    rt::assign(control("LADDTAX"), gui::msg::VALUE(), Value(false));
    rt::send(*report, "PBSETDEFAULT"_sym, {report->PARAMWINDOW()});
    EXPECT_TRUE(rt::is_true(rt::access(control("LADDTAX"), gui::msg::VALUE())));
}

TEST_F(ReportParams, OnlyTheDateRangeMovesTheRowsDownByTwo) {
    own_row();
    report->LGETDATERANGE = true;
    report->LSHOWPRINTMENU = false;
    rt::send(*report, "DRAWWINDOW"_sym);
    const std::vector<Placed> all = rows();
    expect_at(all, "PARTY", 3, 2);
    EXPECT_EQ(find(all, "PBSETDEFAULT"), nullptr);

    // Print Repl. Qty alone brings no Set Default button.
    report = rt::ref_cast<TBWINREPORT>(rt::create("TBWINREPORT"_sym, {Value(), Value(false), Value(true)}));
    report->LPPRINTREPLQTY = true;
    report->LSHOWPRINTMENU = false;
    rt::send(*report, "DRAWWINDOW"_sym);
    EXPECT_TRUE(find(rows(), "LPRINTREPLQTY"));
    EXPECT_EQ(find(rows(), "PBSETDEFAULT"), nullptr);
}

TEST_F(ReportParams, ThePrintMenuOffersTheTargetsTheReportCanMake) {
    struct Case {
        int32_t width;
        bool grid;
        int32_t target;
        const char* printer;
        const char* letter;
    } cases[] = {{80, true, 1, "Printer (80 Cols)", "D"},
                 {81, true, 4, "Printer (132 Cols)", "G"},
                 {132, false, 3, "Printer (132 Cols)", "F"},
                 {79, false, 5, "Printer (80 Cols)", "E"}};
    for (const Case& c : cases) {
        report = rt::ref_cast<TBWINREPORT>(rt::create("TBWINREPORT"_sym, {Value(), Value(false), Value(true)}));
        report->PAGEWIDTH = c.width;
        report->LADDGRID = c.grid;
        report->PRINTOPT = c.target;
        rt::send(*report, "DRAWWINDOW"_sym);
        const std::vector<Placed> all = rows();
        EXPECT_TRUE(find(all, "ZZONPRINTER", c.printer)) << c.width;
        EXPECT_EQ(find(all, "ZZONGRID", "Grid") != nullptr, c.grid) << c.width;
        EXPECT_EQ(find(all, "ZZONGRID", "Export") != nullptr, c.grid) << c.width;
        for (const char* b : {"PUSHREPOKBUTTON", "PUSHREPEXITBUTTON", "F2OPTIONS", "PRINTINGDEVICESETUP"})
            EXPECT_TRUE(find(all, b)) << b;
        const Placed* group = find(all, "ZZPRINTOPT");
        ASSERT_TRUE(group);
        for (const Value& v : window().PARAMARR) {
            auto& r = dynamic_cast<ui::PARAMETERCONTROL&>(*v.object_value());
            if (rt::string_or_name(r.SYMFIELD) != "ZZPRINTOPT") continue;
            EXPECT_EQ(rt::string_or_empty(r.DEFAULTVAL), c.letter) << c.width;
            EXPECT_EQ(r.UEXTRA.array_value().size(), c.grid ? 5u : 3u);
        }
    }
}

TEST_F(ReportParams, OkReadsTheDatesTheOptionsAndTheTarget) {
    report->LGETDATERANGE = true;
    report->LPADDTAX = true;
    report->LLESSDISC = true;  // its box is not shown
    report->DATEFROM = day(2024, 4, 1);
    report->DATEUPTO = day(2024, 4, 30);
    rt::send(*report, "DRAWWINDOW"_sym);
    draw();

    // An upper date before the lower: refused, nothing runs.
    rt::assign(control("ZZDATEUPTO"), gui::msg::VALUE(), day(2024, 4, 15));
    rt::assign(control("ZZDATEFROM"), gui::msg::VALUE(), day(2024, 4, 20));
    EXPECT_FALSE(rt::is_true(rt::send(*report, "UPDATEPARAM"_sym, {report->PARAMWINDOW()})));
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown[0].caption, "Date Range");
    EXPECT_EQ(ui.shown[0].text, "Invalid Date Range");
    for (const auto& b : ui.shown) EXPECT_NE(b.text, "No data exist.");

    ui.shown.clear();
    rt::assign(control("ZZDATEFROM"), gui::msg::VALUE(), day(2024, 4, 1));
    rt::assign(control("ZZDATEUPTO"), gui::msg::VALUE(), day(2024, 5, 15));
    rt::assign(control("ZZPRINTOPT"), gui::msg::VALUE(), Value("E"));
    EXPECT_TRUE(rt::is_true(rt::send(*report, "UPDATEPARAM"_sym, {report->PARAMWINDOW()})));
    EXPECT_EQ(report->PRINTOPT, 5);
    EXPECT_TRUE(report->LADDTAX);
    EXPECT_FALSE(report->LLESSDISC);
    EXPECT_EQ(report->DATEUPTO.date_value(), day(2024, 5, 15).date_value());
    EXPECT_EQ(rt::access(GOGLOBALCONST, "LDATE"_sym).date_value(), day(2024, 5, 15).date_value());
    EXPECT_EQ(rt::access(GOGLOBALCONST, "IDATE"_sym).date_value(), day(2024, 4, 1).date_value());
}

TEST_F(ReportParams, ThePrintMenuSitsUnderTheRowsInItsOrder) {
    own_row();
    rt::send(*report, "DRAWWINDOW"_sym);
    std::vector<Placed> all = rows();
    std::vector<std::string> order;
    for (const Placed& p : all) order.push_back(p.name + " " + p.caption);
    EXPECT_EQ(order, (std::vector<std::string>{"PARTY Party:", "ZZONSCREEN Screen", "ZZONPRINTER Printer (80 Cols)",
                                               "ZZONFILE File", "ZZONGRID Grid", "ZZONGRID Export",
                                               "ZZPRINTOPT Output to", "PUSHREPOKBUTTON OK (Alt-O)",
                                               "PUSHREPEXITBUTTON Exit (Alt-x)", "F2OPTIONS O&ptions",
                                               "PRINTINGDEVICESETUP &Setup"}));
    // Under the report's own rows, the choices a row below the group, the
    // buttons under them.
    const double r = find(all, "ZZPRINTOPT")->row;
    EXPECT_GT(r, find(all, "PARTY")->row + 1);
    expect_at(all, "ZZPRINTOPT", r, 2);
    expect_at(all, "ZZONSCREEN", r + 1, 2);
    expect_at(all, "ZZONPRINTER", r + 1, 11);
    expect_at(all, "ZZONFILE", r + 1, 28);
    EXPECT_NEAR(find(all, "ZZONGRID", "Grid")->col, 34.4, 0.14);
    EXPECT_NEAR(find(all, "ZZONGRID", "Export")->col, 40.4, 0.14);
    expect_at(all, "PUSHREPOKBUTTON", r + 2.1, 19);
    expect_at(all, "PUSHREPEXITBUTTON", r + 2.1, 30.5);
    expect_at(all, "F2OPTIONS", r + 2.1, 2);
    expect_at(all, "PRINTINGDEVICESETUP", r + 2.1, 10.5);

    // A place given to DRAWWINDOW is the menu's.
    report = rt::ref_cast<TBWINREPORT>(rt::create("TBWINREPORT"_sym, {Value(), Value(false), Value(true)}));
    own_row();
    rt::send(*report, "DRAWWINDOW"_sym, {Value(6), Value(4)});
    all = rows();
    expect_at(all, "ZZPRINTOPT", 6, 4);
    expect_at(all, "PUSHREPOKBUTTON", 8.1, 21);
}

TEST_F(ReportParams, TheReportBlockAndTheDateRangeOfTheirOwn) {
    // Without the date range the block takes the top and moves the
    // report's rows down by two.
    own_row();
    rt::send(*report, "ADDREPORTBLOCK"_sym);
    std::vector<Placed> all = rows();
    expect_at(all, "PARTY", 3, 2);
    expect_at(all, "LINCLCHLNQTY", 0.8, 3);
    expect_at(all, "LLESSRETURN", 0.8, 19);
    EXPECT_EQ(find(all, "LINCLCHLNQTY")->caption, "Include Challan Qty");
    EXPECT_EQ(find(all, "LLESSRETURN")->caption, "Less Return");

    // With it the block goes under the date range, where it was asked.
    report = rt::ref_cast<TBWINREPORT>(rt::create("TBWINREPORT"_sym, {Value(), Value(false), Value(true)}));
    own_row();
    report->LGETDATERANGE = true;
    rt::send(*report, "ADDREPORTBLOCK"_sym);
    all = rows();
    expect_at(all, "PARTY", 1, 2);
    expect_at(all, "LINCLCHLNQTY", 2.7, 3);

    // The date range alone: first in the list, the rows moved down by two.
    report = rt::ref_cast<TBWINREPORT>(rt::create("TBWINREPORT"_sym, {Value(), Value(false), Value(true)}));
    own_row();
    rt::send(*report, "ADDDATERANGE"_sym);
    all = rows();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].name, "ZZDATEFROM");
    EXPECT_EQ(all[1].name, "ZZDATEUPTO");
    EXPECT_EQ(all[2].name, "ZZDATERANGE");
    EXPECT_EQ(all[2].caption, "Enter Date Range");
    expect_at(all, "ZZDATEFROM", 1.7, 3);
    expect_at(all, "ZZDATEUPTO", 1.7, 19);
    expect_at(all, "PARTY", 3, 2);
}

TEST_F(ReportParams, ADateLeftBecomesTheWorkingDateAtOnce) {
    report->LGETDATERANGE = true;
    report->LSHOWPRINTMENU = false;
    report->DATEFROM = day(2024, 4, 1);
    report->DATEUPTO = day(2024, 4, 30);
    rt::send(*report, "DRAWWINDOW"_sym);
    draw();
    const Value w = report->PARAMWINDOW();
    rt::assign(control("ZZDATEFROM"), gui::msg::VALUE(), day(2024, 5, 1));
    rt::assign(control("ZZDATEUPTO"), gui::msg::VALUE(), day(2024, 5, 31));
    // Taking the focus changes nothing; leaving it does.
    rt::send(*report, "EDITFOCUSCHANGE"_sym, {w, control("ZZDATEFROM"), Value(true)});
    EXPECT_TRUE(rt::access(GOGLOBALCONST, "IDATE"_sym).is_nil() ||
                rt::access(GOGLOBALCONST, "IDATE"_sym).date_value() != day(2024, 5, 1).date_value());
    rt::send(*report, "EDITFOCUSCHANGE"_sym, {w, control("ZZDATEFROM"), Value(false)});
    EXPECT_EQ(rt::access(GOGLOBALCONST, "IDATE"_sym).date_value(), day(2024, 5, 1).date_value());
    EXPECT_NE(rt::access(GOGLOBALCONST, "LDATE"_sym).date_value(), day(2024, 5, 31).date_value());
    rt::send(*report, "EDITFOCUSCHANGE"_sym, {w, control("ZZDATEUPTO"), Value(false)});
    EXPECT_EQ(rt::access(GOGLOBALCONST, "LDATE"_sym).date_value(), day(2024, 5, 31).date_value());
    // The report's own fields wait for OK.
    EXPECT_EQ(report->DATEFROM.date_value(), day(2024, 4, 1).date_value());
}

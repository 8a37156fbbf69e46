// A first-edition report's parameter window with its picker buttons on the
// Qt backend, drawn whole at 1024 x 768 and at 1280 x 1024 and on a real X
// server.
#include <gtest/gtest.h>

#include <map>

#include "core/context.h"
#include "core/names.cls.h"
#include "core/paramrows.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/shell.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "reports/kit.h"
#include "reports/tbwinreport.h"
#include "ui/qtcompany_testkit.h"
#include "util/context.h"
#include "util/testkit.h"
#include "util/ui.h"

namespace fsc = names::core::cls;

namespace knreportpickers_qt_test {

using rt::Value;

// A report narrowed to customers, products, groups and months.
class KNQTPICKREP : public TBWINREPORTKN {
    RT_CLASS(KNQTPICKREP)
public:
    // The columns' names.
    struct Col {
        static const rt::Symbol& CODE() { return "CODE"_sym; }
        static const rt::Symbol& NAME() { return "NAME"_sym; }
    };
    // The declaration is a function-local static, so the returned pointer stays valid after the
    // call and repeated calls give the same object. Its columns hold the addresses of the Col
    // functions, not symbols.
    const reports::ReportDecl* declared_report() const override {
        static const reports::ReportDecl decl{
            "Sales By Party", {{&Col::CODE, "Code", &fsc::CHARACTER6}, {&Col::NAME, "Name", &fsc::CHARACTER30}}, true};
        return &decl;
    }
    // Four buttons in a two by two grid: rows 3 and 4, columns 2 and 22. The symbol given to each
    // goes into the row's field, and the test later finds the drawn button under that same name.
    std::vector<core::ParamRow> request_rows() override {
        auto button = [](double row, int col, const char* caption, const rt::Symbol& method) {
            return core::ParamRow{.row = row,
                                  .col = col,
                                  .caption = Value(caption),
                                  .caption_width = 16,
                                  .field = method,
                                  .kind = core::ParamKind::PushButton};
        };
        return {button(3, 2, "&Customer List...", "PBCUSTLIST"_sym),
                button(3, 22, "&Product List...", "PBPRODUCTLIST"_sym),
                button(4, 2, "&Group List...", "PBGROUPLIST"_sym), button(4, 22, "&Month List...", "PBMONTHLIST"_sym)};
    }
    // Yields no rows: the test opens the parameter window and stops the report without asking for
    // output.
    void produce(reports::Rows&) override {}
};

// The class is built on the first call and kept in a static. creatable goes with the test's
// rt::create, which asks for the class by its name.
const rt::Class& KNQTPICKREP::static_class() {
    static const rt::Class& c =
        rt::ClassDef<KNQTPICKREP>("KNQTPICKREP", TBWINREPORTKN::static_class()).creatable().build();
    return c;
}

const char* const kScreenEnv = "VRQ_KNPICKERS_SCREEN";

using screenkit::expect_drawn_whole;

using qtcompany::QuietUi;
using qtcompany::day;
using qtcompany::pump;

VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(KnReportPickersOnQt, kScreenEnv, "KnReportPickersOnQt.DrawnWhole")

TEST(KnReportPickersOnQt, DrawnWhole) {
    // Without the variable the test skips itself, so a plain run of the whole binary does not open
    // Qt windows. Only its presence counts here, not its value.
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    rt::SettingsScope settings_scope;
    testkit::TempDir folder;
    QuietUi quiet;
    rt::register_library();
    qtcompany::register_classes();
    // Called for its effect alone: the class must be built before rt::create looks up
    // "KNQTPICKREP".
    KNQTPICKREP::static_class();
    // The Qt backend goes in before the screen size is read and before the first window is
    // created, since both go through the model.
    gui::Model::reset(qtgui::make_qt_backend());
    // quiet is declared earlier and so is destroyed later, which keeps it alive for as long as
    // this scope refers to it.
    util::UiScope ui_scope(quiet);
    rt::settings().default_dir = folder.win();
    rt::settings().date_format = "DD/MM/YYYY";
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
    GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    const gui::Size screen = gui::model().backend().screen_size();
    // Fills the constants object by field name before the shell and report are created. The screen
    // size comes from the running backend, so one test body serves each screen size.
    for (const auto& [k, v] :
         std::initializer_list<std::pair<const char*, Value>>{{"SCREENWIDTH", Value(screen.width)},
                                                              {"SCREENHEIGHT", Value(screen.height)},
                                                              {"MACHINEID", Value("")},
                                                              {"PRINTERPORT", Value("")},
                                                              {"F2PRINTERPORT", Value("")},
                                                              {"PRINTMODE", Value("D")},
                                                              {"STARTFY", day(2024, 4, 1)},
                                                              {"SDATE", day(2024, 4, 1)},
                                                              {"IDATE", day(2024, 6, 10)},
                                                              {"CURRENTDATE", day(2024, 6, 10)}})
        rt::assign(GOGLOBALCONST, rt::Symbol(k), v);
    GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
    rt::assign(GOCURCOMPANY, "NAME"_sym, Value("Shree Ganesh Medical Agencies"));
    auto shell = rt::ref_cast<gui::SHELLWINDOW>(rt::create("SHELLWINDOW"_sym));
    // The shell stays 40 short of the screen's height: 728 on a 768 high screen, 984 on a 1024
    // high one.
    rt::assign(Value(shell), "SIZE"_sym, gui::make_dimension({screen.width, screen.height - 40}));
    rt::send(*shell, "SHOW"_sym);
    GOMAINWINDOW = Value(shell);
    {
        auto report =
            rt::ref_cast<KNQTPICKREP>(rt::create("KNQTPICKREP"_sym, {Value(shell), Value(false), Value(false)}));
        rt::send(*report, "EXPOSE"_sym, {Value("Sales By Party")});
        pump();
        // The cast gives null if PARAMWINDOW holds no object or one that is not a window; the
        // assertion then ends the test before page is dereferenced.
        auto* page = dynamic_cast<gui::WINDOW*>(rt::access(Value(report), "PARAMWINDOW"_sym).object_value());
        ASSERT_NE(page, nullptr);
        {
            const qtgui::DrawnWindow d = qtgui::drawn_window(*page);
            expect_drawn_whole(d, {"TBCANCEL"});
            std::map<std::string, qtgui::DrawnControl> by_key;
            for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
            // count comes first because operator[] would add an empty entry for a missing key; the
            // && keeps a missing button a plain failure that names its key.
            for (const char* key : {"PBCUSTLIST", "PBPRODUCTLIST", "PBGROUPLIST", "PBMONTHLIST"})
                EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
            // The buttons keep their row: customer and product side by side.
            EXPECT_EQ(by_key["PBCUSTLIST"].rect.y, by_key["PBPRODUCTLIST"].rect.y);
            // Strictly less, so the buttons may not even touch: with x 10 and width 80 the first
            // ends at 90, and the second must start beyond 90.
            EXPECT_LT(by_key["PBCUSTLIST"].rect.x + by_key["PBCUSTLIST"].rect.width, by_key["PBPRODUCTLIST"].rect.x);
            // y grows downwards, so the button of row 4 must lie below that of row 3.
            EXPECT_GT(by_key["PBMONTHLIST"].rect.y, by_key["PBCUSTLIST"].rect.y);
        }
        rt::send(*report, "STOPREPORT"_sym, {Value(false)});
        pump();
    }
    // The shell goes while the Qt backend it was created on is still installed; the report was
    // stopped before it.
    rt::send(*shell, "DESTROY"_sym);
    // The streamed front() is evaluated only when the expectation fails, that is when boxes has an
    // element, so it is not called on an empty list.
    EXPECT_TRUE(quiet.boxes.empty()) << quiet.boxes.front();
    // These globals outlive the test, so they are emptied before the model is reset, and later
    // tests in the process start without this one's objects and on the headless backend.
    for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOGLOBALCONST, &GOCURCOMPANY, &GOMAINWINDOW}) *g = Value();
    gui::Model::reset(gui::make_headless_backend());
}

}  // namespace knreportpickers_qt_test

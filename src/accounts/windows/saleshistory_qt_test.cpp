// The sales history's "Company List" dialog on the Qt backend: the number
// of days and the company lookup over the company list (two years of one
// firm), drawn whole at 1024 x 768 and at 1280 x 1024 and on a real X
// server; OK without a company keeps it open with "Select Company", and a
// chosen year declined at the time question writes no history.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/appid.h"
#include "core/dbfserver.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/window.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "settings/edconst.h"
#include "ui/qtcompany_testkit.h"
#include "ui/windecl.h"
#include "util/context.h"

namespace saleshistory_qt_test {

using rt::Value;

const char* const kScreenEnv = "VRQ_SALESHISTORY_SCREEN";

using screenkit::expect_drawn_whole;

gui::WINDOW* company_list() { return screenkit::window_of_class("PARAMETERWINDOW"_sym); }

using namespace qtcompany;

VRQ_AT_TWO_SCREEN_SIZES(SalesHistoryOnQt, kScreenEnv, "SalesHistoryOnQt.CompanyListDrawnWhole")

TEST(SalesHistoryOnQt, CompanyListDrawnWhole) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    auto app = rt::ref_cast<APPLICATIONID>(rt::create("APPLICATIONID"_sym));
    app->SET_EXECUTABLEDIR(Value(company.folder.win()));
    company.set("APPID"_sym, Value(app));
    table("HISTORY"_sym)->CLOSE();
    SAVEKNCONST();  // the company's settings file, which the run reloads
    std::filesystem::create_directories(company.folder.file("Y2025"));
    const std::string here = rt::settings().default_dir;
    rt::settings().default_dir = company.folder.win() + "Y2025\\";
    {
        auto st = table("STOCK"_sym);
        row(*st, {{"STSR", Value("S")},
                  {"STSERIES", Value("A")},
                  {"STSEQNO", Value(1)},
                  {"STDATE", day(2025, 6, 1)},
                  {"STPDCODE", Value("P1")},
                  {"STBHNO", Value("B 1")},
                  {"STQTYIN", Value(10)}});
        st->CLOSE();
        table("CRDRDTL"_sym)->CLOSE();
        SAVEKNCONST();
    }
    rt::settings().default_dir = here;
    {
        auto list = table("COMPANY"_sym);
        row(*list, {{"COISNO", Value("10")},
                    {"CONAME", Value("OM PHARMA 2026-27")},
                    {"CODIR", Value("")},
                    {"COSTARTDT", day(2026, 4, 1)},
                    {"COENDDT", day(2027, 3, 31)}});
        row(*list, {{"COISNO", Value("2")},
                    {"CONAME", Value("OM PHARMA 2025-26")},
                    {"CODIR", Value("Y2025")},
                    {"COSTARTDT", day(2025, 4, 1)},
                    {"COENDDT", day(2026, 3, 31)}});
        list->CLOSE();
    }

    bool seen = false;
    auto late = std::make_shared<bool>(false);
    qtgui::after(0, [&] {
        gui::WINDOW* w = company_list();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->caption(), "Company List");
        seen = true;
        pump();
        expect_drawn_whole(qtgui::drawn_window(*w));
        Value self(w);
        // OK without a company: the dialog stays.
        rt::send(self, "PUSHOKBUTTON"_sym);
        ASSERT_FALSE(company.quiet.boxes.empty());
        EXPECT_EQ(company.quiet.boxes.back(), "Select Company");
        EXPECT_TRUE(w->alive() && qtgui::widget_visible(*w));
        // Last year chosen, then "No" to the time question.
        Value lookup = rt::send(self, "GETCONTROL"_sym, {Value("MCOMPANY"_sym)});
        ASSERT_TRUE(lookup.is_object());
        rt::assign(lookup, "RETURNVALUE"_sym, Value("2"));
        EXPECT_EQ(rt::alltrim(rt::string_or_text(rt::access(lookup, "VALUE"_sym))), "OM PHARMA 2025-26");
        rt::send(self, "PUSHOKBUTTON"_sym);
        EXPECT_EQ(company.quiet.boxes.back(), "This Process Will Take Approx.0  Minutes ,Are You Sure To Continue");
        EXPECT_TRUE(w->alive());
        pump();
        expect_drawn_whole(qtgui::drawn_window(*w));
        if (w->alive()) rt::send(self, "PUSHEXITBUTTON"_sym);
    });
    qtgui::after(15000, [late] {
        if (gui::WINDOW* w = company_list()) {
            *late = true;
            rt::send(*w, "DESTROY"_sym);
        }
    });
    ASSERT_TRUE(rt::is_function("HISTORYWINDOW"_sym));
    rt::call_function("HISTORYWINDOW"_sym, {Value(false)});
    EXPECT_TRUE(seen);
    EXPECT_FALSE(*late) << "the dialog did not close";
    auto h = table("HISTORY"_sym);
    EXPECT_EQ(rt::send(Value(h), "RECCOUNT"_sym).number_value(), 0);
    h->CLOSE();
    EXPECT_EQ(rt::settings().default_dir, here);
}

}  // namespace saleshistory_qt_test

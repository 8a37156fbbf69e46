// The head office parameters on the Qt backend without a screen: the last
// year's company lookup drawn where its dialog-unit layout puts it, its
// pop-up company list coming up on F4.
#include <gtest/gtest.h>

#include "admin/windows/companylookups.h"
#include "app/start.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "platform/gui/control.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/resource.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "ui/qtcompany_testkit.h"
#include "util/context.h"
#include "util/testkit.h"

namespace hosysconst_qt_test {

using rt::Value;

namespace {

// A company on the toolkit.
struct QtHeadOfficeParameters : ::testing::Test {
    qtcompany::Company company;
};

TEST_F(QtHeadOfficeParameters, TheLastYearCompanyLookupSitsOnItsLayoutAndOpensItsList) {
    Value t(rt::create("COMPANY"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
    auto* s = dynamic_cast<DBFSERVER*>(t.object_value());
    ASSERT_TRUE(s && s->APPEND(Value()));
    s->put("COISNO"_sym, Value("00001"));
    s->put("CONAME"_sym, Value("ALPHA TRADERS"));
    s->put("COENDDT"_sym, Value::date(rt::ymd_to_day(2014, 3, 31)));
    s->COMMITANDUNLOCK();
    s->CLOSE();
    GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
    rt::assign(GOCURCOMPANY, "STARTDT"_sym, Value::date(rt::ymd_to_day(2014, 4, 1)));
    rt::assign(GOSYSCONST, "LASTYEARCOIS"_sym, Value("00001"));
    rt::Ref<rt::Object> o = rt::create("HOSYSCONSTWINDOW"_sym);
    auto* w = dynamic_cast<gui::WINDOW*>(o.get());
    ASSERT_NE(w, nullptr);
    rt::send(*w, "SHOW"_sym);
    EXPECT_TRUE(screenkit::run_on_loop(
        [&] {
            auto* edit = dynamic_cast<ECOMPANYNAMESLE*>(w->control("MLASTYEARCOIS"_sym));
            ASSERT_NE(edit, nullptr);
            const gui::ControlTemplate* row = w->layout()->find(101);
            ASSERT_NE(row, nullptr);
            const gui::Rect px = w->layout_rect(*row);
            EXPECT_EQ(edit->rect(), px);
            EXPECT_EQ(qtgui::widget_size(*edit), (gui::Size{px.width, px.height}));
            EXPECT_EQ(rt::alltrim(qtgui::widget_text(*edit)), "ALPHA TRADERS");
            rt::send(*edit, "SETFOCUS"_sym);
            qtgui::key(gui::VK_F4);
        },
        [&] {
            auto* edit = dynamic_cast<ECOMPANYNAMESLE*>(w->control("MLASTYEARCOIS"_sym));
            ASSERT_NE(edit, nullptr);
            auto* list = dynamic_cast<gui::WINDOW*>(edit->OTABLE.object_value());
            ASSERT_NE(list, nullptr);
            EXPECT_TRUE(qtgui::widget_visible(*list));
            qtgui::key(gui::VK_ESCAPE);
        }));
    if (w->alive()) rt::send(*w, "DESTROY"_sym);
}

}  // namespace

}  // namespace hosysconst_qt_test

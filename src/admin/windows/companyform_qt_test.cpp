// The company form's labels on the Qt backend show whole, measured as Qt
// draws them.
#include <gtest/gtest.h>

#include "admin/windows/register.h"
#include "platform/gui/control.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/window.h"
#include "tables/testkit.h"

namespace {

using rt::Value;

class CompanyFormTextsOnQt : public tablestest::CheckedTablesFixture {
protected:
    void SetUp() override {
        CheckedTablesFixture::SetUp();
        admin_windows::register_classes();
        set_global("CURRENTDATE"_sym, tablestest::date(2026, 2, 10));
        set_global("LSETRESOLUTION"_sym, Value(true));
        set_global("SCREENWIDTH"_sym, Value(1024));
        set_global("SCREENHEIGHT"_sym, Value(768));
        gui::Model::reset(qtgui::make_qt_backend());
    }
    void TearDown() override {
        gui::Model::reset(gui::make_headless_backend());
        CheckedTablesFixture::TearDown();
    }
};

TEST_F(CompanyFormTextsOnQt, ShowsItsLabelsWhole) {
    rt::Ref<rt::Object> o = rt::create("COMPANYWINDOW"_sym, {Value()});
    auto* w = dynamic_cast<gui::WINDOW*>(o.get());
    ASSERT_NE(w, nullptr);
    int labels = 0;
    for (gui::Element* c : w->control_container()->children())
        if (dynamic_cast<gui::FIXEDTEXT*>(c)) ++labels;
    EXPECT_GT(labels, 30);
    screenkit::expect_texts_fit(*w);
    rt::send(*w, "DESTROY"_sym);
}

}  // namespace

// The company form's labels on the Qt backend show whole, measured as Qt
// draws them.
#include <gtest/gtest.h>

#include "admin/windows/register.h"
#include "platform/gui/control.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/window.h"
#include "ui/qttables_testkit.h"

namespace companyform_qt_test {

namespace {

using rt::Value;

class CompanyFormTextsOnQt : public qttables::TablesOnQt {
protected:
    void register_classes() override { admin_windows::register_classes(); }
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

}  // namespace companyform_qt_test

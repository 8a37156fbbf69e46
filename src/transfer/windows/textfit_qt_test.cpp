// The export and transfer windows' texts on the Qt backend show whole,
// measured as Qt draws them: the export window's rows show their captions
// at the screen's font size, and the transfer window's month row its month
// whole. Screens of 1024 x 768 and 1280 x 1024 (the program scales its
// parameter windows to the screen width).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "admin/windows/register.h"
#include "admin/windows/usercommands.h"
#include "platform/gui/backend.h"
#include "platform/gui/control.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/values.h"
#include "platform/gui/window.h"
#include "platform/runtime/strfuncs.h"
#include "transfer/windows/register.h"
#include "ui/qttables_testkit.h"

namespace transfer_windows_textfit_qt_test {

namespace {

using rt::Value;

// A main window that keeps the users' saved parameters (the export window
// restores its options from them) and takes status messages.
class TEXTFITMAIN : public rt::Object {
    RT_CLASS(TEXTFITMAIN)
public:
    Value STATUSMESSAGE(rt::Args) { return Value(); }
};

const rt::Class& TEXTFITMAIN::static_class() {
    static const rt::Class& c = []() -> const rt::Class& {
        const rt::Class& k = rt::ClassDef<TEXTFITMAIN>("TEXTFITMAIN")
                                 .creatable()
                                 .method("STATUSMESSAGE", &TEXTFITMAIN::STATUSMESSAGE)
                                 .build();
        admin::add_main_window_commands(k);
        return k;
    }();
    return c;
}

class TextsFitOnQt : public qttables::TablesOnQt {
protected:
    void register_classes() override {
        transfer_windows::register_classes();
        admin_windows::register_classes();
        TEXTFITMAIN::static_class();
        GOMAINWINDOW = Value(rt::create("TEXTFITMAIN"_sym));
    }
};

TEST_F(TextsFitOnQt, ExportWindowShowsItsRowsAtTheScreensFontSize) {
    struct Screen {
        int width, height, points;
    };
    for (Screen s : {Screen{1024, 768, 8}, Screen{1280, 1024, 10}}) {
        SCOPED_TRACE(s.width);
        screen(s.width, s.height);
        rt::Ref<rt::Object> o = rt::create("VRQEXPORTFILESSEP"_sym);
        auto* w = dynamic_cast<gui::WINDOW*>(o.get());
        ASSERT_NE(w, nullptr);
        rt::send(*w, "SHOW"_sym, {Value(true), Value("K")});
        ASSERT_TRUE(w->alive());
        EXPECT_LE(w->size().width, s.width);
        EXPECT_LE(w->size().height, s.height);
        // 10 February less 28 days.
        if (gui::Element* month = control(*w, "MDATEFROM")) {
            EXPECT_EQ(qtgui::widget_text(*month), "01/2026");
            screenkit::expect_text_fits(*w, *month, "month");
        }
        std::vector<std::string> boxes;
        for (const char* name : {"TRANSFRQTY", "TRANSDISC", "TRANSADDR", "TRANSTEL"}) {
            gui::Element* box = control(*w, name);
            if (!box) continue;
            EXPECT_EQ(gui::to_fontspec(box->font()).point_size, s.points) << name;
            EXPECT_FALSE(gui::to_fontspec(box->font()).bold) << name;
            boxes.push_back(rt::alltrim(qtgui::widget_text(*box)));
        }
        // The month's caption and edit take the same font.
        for (const char* name : {"TXT05000", "MDATEFROM", "PBGROUPLIST", "PUSHOKBUTTON"})
            if (gui::Element* c = control(*w, name)) {
                EXPECT_EQ(gui::to_fontspec(c->font()).point_size, s.points) << name;
            }
        EXPECT_EQ(boxes, (std::vector<std::string>{"Transfer Free Scheme Detail", "Transfer Discount Detail",
                                                   "Transfer Customer Address", "Transfer Customer Telephone No."}));
        screenkit::expect_texts_fit(*w);
        rt::send(*w, "DESTROY"_sym);
    }
}

// The transfer window's month row is the expiry-date edit: the proposed
// month shows whole at either screen's font, and so does a whole date when
// expiry dates are kept as whole dates.
TEST_F(TextsFitOnQt, TransferWindowShowsItsMonthWhole) {
    struct Case {
        int width, height;
        const char* format;
        const char* month;
    };
    const Case cases[] = {{1024, 768, "MM/YYYY", "01/2026"},
                          {1280, 1024, "MM/YYYY", "01/2026"},
                          {1024, 768, "DD/MM/YYYY", "13/01/2026"},
                          {1280, 1024, "DD/MM/YYYY", "13/01/2026"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " " + c.format);
        screen(c.width, c.height);
        rt::assign(GOSYSCONST, "EXPDATEFORMAT"_sym, Value(c.format));
        rt::Ref<rt::Object> t = rt::create("TRANSFERFILESSEP"_sym);
        rt::send(*t, "SHOW"_sym, {GOMAINWINDOW, Value(true), Value(false), Value(""), Value("A12"), Value("U")});
        auto* w = dynamic_cast<gui::WINDOW*>(rt::access(Value(t), "OPARAMWIN"_sym).object_value());
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->alive());
        gui::Element* month = control(*w, "MTRANDATE");
        ASSERT_NE(month, nullptr);
        EXPECT_EQ(month->class_name().name(), "TBEXPIRYSLE");
        // 10 February less 28 days.
        EXPECT_EQ(qtgui::widget_text(*month), c.month);
        screenkit::expect_text_fits(*w, *month, "month");
        screenkit::expect_texts_fit(*w);
        EXPECT_LE(w->size().width, c.width);
        rt::send(*w, "DESTROY"_sym);
    }
    rt::assign(GOSYSCONST, "EXPDATEFORMAT"_sym, Value("MM/YYYY"));
}

}  // namespace

}  // namespace transfer_windows_textfit_qt_test

// The adjustment dialog of a receipt line on the Qt backend over a small
// company: the dialog with its buttons, then its entry list opened on the
// line with the new link's strip over it, each drawn whole at 1024 x 768
// and 1280 x 1024 and on a real X server; the link typed into the strip is
// saved, and closing the list brings the dialog back and Exit ends it.
//
// The program sizes its fonts by the screen's width, so each screen size
// runs in a process of its own on a screen of that size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "accounts/testkit.h"
#include "accounts/vouchers/billlinks.h"
#include "accounts/windows/vouchers/links.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/shell.h"
#include "platform/gui/values.h"
#include "ui/windecl.h"

namespace linkadj_qt_test {

using rt::Value;
using tablestest::date;

const char* const kScreenEnv = "VRQ_LINKADJ_SCREEN";

void pump() {
    for (int i = 0; i < 5; ++i) gui::model().backend().process_pending_input();
}

class AdjustmentDialogOnQt : public accountstest::PostingFixture {
protected:
    void SetUp() override {
        if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by the screen-size tests in a child of its own";
        PostingFixture::SetUp();
        for (const char* c : {"P01", "BANK", "SALES"}) account(c);
        post("SA ", "12", "P01", -600, "SALES");
        post("RC ", "7", "P01", 1000, "BANK");
        gui::Model::reset(qtgui::make_qt_backend());
        const gui::Size screen = gui::model().backend().screen_size();
        set_global("SCREENWIDTH"_sym, Value(screen.width));
        set_global("SCREENHEIGHT"_sym, Value(screen.height));
    }
    void TearDown() override {
        if (!std::getenv(kScreenEnv)) return;
        gui::Model::reset(gui::make_headless_backend());
        PostingFixture::TearDown();
    }
    void post(const char* series, const char* no, const char* party, double amount, const char* other) {
        ASSERT_TRUE(
            LEDGERPOST({Value(series), Value(no), date(2024, 5, 2), Value(rt::Array{Value(party), Value(other)}),
                        Value(rt::Array{Value(amount), Value(-amount)}), Value(std::string("Bill ") + no), Value(),
                        Value(), Value(), Value(), Value(), Value()}));
    }
};

VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(AdjustmentDialogScreens, kScreenEnv, "AdjustmentDialogOnQt.DrawnOverAReceipt")

TEST_F(AdjustmentDialogOnQt, DrawnOverAReceipt) {
    const gui::Size screen = gui::model().backend().screen_size();
    // The voucher form's place: a window the width of the screen.
    auto owner = rt::ref_cast<gui::SHELLWINDOW>(rt::create("SHELLWINDOW"_sym));
    rt::assign(Value(owner), "SIZE"_sym, gui::make_dimension({screen.width - 40, screen.height - 80}));
    rt::send(*owner, "SHOW"_sym);
    auto dialog = rt::ref_cast<LINKADJWINDOW>(rt::create("LINKADJWINDOW"_sym, {Value(owner)}));
    bool closed_by_script = false;
    qtgui::after(0, [&] {
        pump();
        {
            const qtgui::DrawnWindow d = qtgui::drawn_window(*dialog);
            screenkit::expect_drawn_whole(d);
            EXPECT_EQ(d.title, "Adjustments");
            int buttons = 0;
            for (const qtgui::DrawnControl& c : d.controls) buttons += c.visible ? 1 : 0;
            EXPECT_EQ(buttons, 4);
        }
        rt::send(*dialog, "ENTERADJUSTMENT"_sym);
        pump();
        auto* list = dynamic_cast<LINKBROWSER*>(dialog->OLINKEBROWSER.object_value());
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(qtgui::widget_visible(*dialog) &&
                     gui::to_point(rt::access(Value(dialog.get()), "ORIGIN"_sym)).x != -1000);
        {
            const qtgui::DrawnWindow d = qtgui::drawn_window(*list);
            screenkit::expect_drawn_whole(d);
            EXPECT_EQ(d.title, "Enter Adjstments/Links  Total Adj.:        0.00 Cr  ,  Available :     1000.00 Cr");
        }
        auto* form = dynamic_cast<LINKWINDOW*>(list->TBWINDOW.object_value());
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(qtgui::widget_visible(*form));
        {
            const qtgui::DrawnWindow d = qtgui::drawn_window(*form);
            // The hidden edits, and the toolbar buttons of a strip at the top
            // of its list, which the framework keeps at no height (Ok) or as
            // its corner picture (Cancel).
            screenkit::expect_drawn_whole(d,
                                          {"MLINKEDSR", "MLINKEDVN", "MLINKEDIS", "MAVAILABLEAMT", "TBOK", "TBCANCEL"});
            std::map<std::string, std::string> texts;
            for (const qtgui::DrawnControl& c : d.controls)
                if (c.visible) texts[c.key] = c.text;
            EXPECT_EQ(texts["#110"], "<----SR.NO.---->");
            EXPECT_EQ(texts["#115"], "Due Amt.");
        }
        // The bill chosen as the lookup hands it over, then saved.
        form->choose_bill("SA ", "000012", accountstest::serial(128, 129));
        EXPECT_EQ(rt::access(ui::control(*form, "ODCMDRAMOUNT"_sym), "VALUE"_sym).number_value(), 600);
        rt::send(*form, "TBOK"_sym);
        pump();
        EXPECT_EQ(list->available(), 400);
        if (form->alive() && qtgui::widget_visible(*form)) rt::send(*form, "TBCANCEL"_sym);
        pump();
        rt::send(*list, "DESTROY"_sym);
        pump();
        EXPECT_NE(gui::to_point(rt::access(Value(dialog.get()), "ORIGIN"_sym)).x, -1000);
        closed_by_script = true;
        rt::send(*dialog, "PBEXIT"_sym);
    });
    qtgui::after(15000, [dialog] {
        if (dialog->alive()) rt::send(*dialog, "DESTROY"_sym);
    });
    const Value result =
        rt::send(*dialog, "SHOW"_sym, {Value(), Value("RC "), Value("7"), Value(accountstest::serial(128, 129))});
    EXPECT_TRUE(closed_by_script);
    EXPECT_TRUE(rt::is_true(result));
    EXPECT_EQ(ledger_faults(), "");
    rt::send(*owner, "DESTROY"_sym);
}

}  // namespace linkadj_qt_test

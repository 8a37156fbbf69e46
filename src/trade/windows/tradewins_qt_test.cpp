// The trade windows on the Qt backend without a screen: each class made by
// its class symbol over a company folder, its controls placed and sized by
// its layout's dialog units with widgets to match, shown and closed again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/control.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/resource.h"
#include "platform/gui/values.h"
#include "platform/gui/window.h"
#include "tables/testkit.h"
#include "ui/qtcompany_testkit.h"

namespace tradewins_qt_test {

namespace {

// Adds a Qt backend to a company folder with one tax type. Windows must be created after SetUp has
// switched the backend, or they would have no Qt widgets to measure.
class TradeWindowsOnQt : public tablestest::CheckedTablesFixture {
protected:
    void SetUp() override {
        CheckedTablesFixture::SetUp();
        qtcompany::register_classes();
        set_sys("BHPRMPT"_sym, rt::Value("Batch"));
        set_sys("USEEXPIRY"_sym, rt::Value(true));
        set_global("CURRENTDATE"_sym, tablestest::date(2014, 7, 15));
        auto taxes = open("TAXTYPE");
        tablestest::add(*taxes, {{"TXSEQNO", rt::Value("PV1")}, {"TXFLAG", rt::Value("P")}});
        taxes->CLOSE();
        gui::Model::reset(qtgui::make_qt_backend());
    }
    void TearDown() override {
        // The headless backend goes back in before the tables are torn down, so a later test in
        // the same process doesn't inherit the Qt one.
        gui::Model::reset(gui::make_headless_backend());
        CheckedTablesFixture::TearDown();
    }

    // Creates a window by class name and throws if the class is unknown as a window, so a wrong
    // name in a case ends the test at once. The arguments are only viewed by rt::Args, and the
    // by-value vector keeps them alive during the call.
    static rt::Ref<gui::WINDOW> create(const char* cls, std::vector<rt::Value> args) {
        rt::Ref<rt::Object> o = rt::create(rt::Symbol(cls), rt::Args(args.data(), args.size()));
        auto* w = dynamic_cast<gui::WINDOW*>(o.get());
        if (!w) throw std::runtime_error(std::string("not a window: ") + cls);
        return rt::Ref<gui::WINDOW>(w);
    }

    // Every control of the layout is there, where the dialog units put it.
    static void check_layout(gui::WINDOW& w, const char* cls) {
        const gui::DialogTemplate* t = w.layout();
        ASSERT_NE(t, nullptr) << cls;
        // Dialog units scale with the layout's font, so the expected pixels are worked out from
        // the backend's own base units and not from fixed numbers.
        const gui::Size base = gui::model().backend().dialog_base_units(t->font);
        const gui::Rect client = gui::du_to_pixels(t->du, base);
        EXPECT_EQ(w.client_size(), (gui::Size{client.width, client.height})) << cls;
        for (const gui::ControlTemplate& ct : t->controls) {
            gui::CONTROL* c = w.control(ct.id);
            ASSERT_NE(c, nullptr) << cls << " control " << ct.id;
            const gui::Rect px = w.layout_rect(ct);
            const gui::Size s{px.width, px.height};
            EXPECT_EQ(c->size(), s) << cls << " control " << ct.id;
            // A combo box is drawn closed, as tall as an edit; its rect holds its list.
            const gui::Size drawn = qtgui::widget_size(*c);
            if (ct.kind == gui::ControlKind::ComboBox) {
                EXPECT_EQ(drawn.width, s.width) << cls << " control " << ct.id;
                EXPECT_LE(drawn.height, s.height) << cls << " control " << ct.id;
            } else {
                EXPECT_EQ(drawn, s) << cls << " control " << ct.id;
            }
            // The layout measures y down from the top, while a control's origin counts up from the
            // bottom of the client area. In a client 200 high, a control at y 10 with height 20
            // has its origin at 200 - 10 - 20 = 170.
            EXPECT_EQ(c->origin(), (gui::Point{px.x, client.height - px.y - px.height})) << cls << " control " << ct.id;
            if (ct.kind == gui::ControlKind::PushButton || ct.kind == gui::ControlKind::DefPushButton) {
                EXPECT_EQ(qtgui::widget_text(*c), c->caption()) << cls << " control " << ct.id;
            }
        }
    }

    // Shows a modal window; the script runs on the loop and closes it (a
    // watchdog ends it when the script could not).
    static void run_modal(gui::WINDOW& w, std::vector<rt::Value> show_args, std::function<void()> script) {
        // This reference keeps the object valid after the window has closed, so alive() can still
        // be asked below.
        rt::Ref<gui::WINDOW> keep(&w);
        auto late = std::make_shared<bool>(false);
        // The script has to be queued before SHOW, because SHOW doesn't return until the modal
        // window is closed.
        qtgui::after(0, [script] { script(); });
        // When the window closes in time, this timer is still pending after the function has
        // returned. It therefore holds its own references to the window and the shared flag, and
        // does nothing once the window is no longer alive.
        qtgui::after(10000, [keep, late] {
            if (keep->alive()) {
                *late = true;
                rt::send(*keep, "DESTROY"_sym);
            }
        });
        rt::send(w, "SHOW"_sym, rt::Args(show_args.data(), show_args.size()));
        EXPECT_FALSE(*late) << "the window did not close";
        EXPECT_FALSE(w.alive());
    }
};

}  // namespace

TEST_F(TradeWindowsOnQt, DialogsOpenOnTheirLayoutsAndClose) {
    const rt::Value none;
    std::vector<rt::Value> flags;
    // Thirteen arguments for SHOW of the two batch windows, all true except the eleventh, at index
    // 10.
    for (int i = 0; i < 13; ++i) flags.push_back(rt::Value(i != 10));
    struct Case {
        const char* cls;
        std::vector<rt::Value> init;
        std::vector<rt::Value> show;
        const char* close;  // the method that closes it
        const char* text;   // a control's caption as shown
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"CNEWBATCHWINDOW", {none, none, none, none}, flags, "RETURNTOOWNER", "ODCGROUPBOX1", "Batch Detail"},
        {"QZNEWBATCHWINDOW", {none}, flags, "RETURNTOOWNER", "ODCSC_VATPERUNIT", "VAT Per Unit"},
        {"TAXCALCWINDOW", {none, none}, {}, "DESTROY", "OCCDESTROY", "E&XIT"},
        {"CHANGETAXCODEWINDOW", {none}, {}, "DESTROY", "OCCPBCHANGE", "C&HANGE"},
        {"CCHANGETAXCODEWINDOW", {none}, {}, "DESTROY", "ODCMTXCSTFLAG", "Inter State"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        rt::Ref<gui::WINDOW> w = create(c.cls, c.init);
        // Matches CNEWBATCHWINDOW and QZNEWBATCHWINDOW, which are given a product, a batch and a
        // rate before they are measured and shown.
        if (std::string(c.cls).find("NEWBATCH") != std::string::npos)
            rt::send(*w, "INITRATES"_sym, {rt::Value("P001"), rt::Value("B1"), rt::Value(100.0)});
        check_layout(*w, c.cls);
        bool shown = false;
        // Capturing by reference works because run_modal blocks until the window has closed, so
        // the locals outlive the script.
        run_modal(*w, c.show, [&] {
            shown = qtgui::widget_visible(*w);
            auto* text = dynamic_cast<gui::CONTROL*>(rt::access(rt::Value(w), rt::Symbol(c.text)).object_value());
            // A failed ASSERT leaves only the script, before the closing message is sent; the
            // watchdog then closes the window after ten seconds.
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(qtgui::widget_text(*text), c.shown);
            EXPECT_TRUE(qtgui::widget_visible(*text));
            rt::send(*w, rt::Symbol(c.close));
        });
        // The flag is set only inside the script, so this also proves that the script ran.
        EXPECT_TRUE(shown);
    }
}

// SHOW returns here while the window stays open, so the checks follow it directly, without a
// queued script or watchdog, and the test closes the window itself.
TEST_F(TradeWindowsOnQt, TheTaxCodeUpdateWindowShowsItsGrid) {
    for (bool clean : {false, true}) {
        SCOPED_TRACE(clean);
        // The fourth creation argument chooses the mode, which shows in the caption: false gives
        // "Update Tax Code", true "Clean Tax Master".
        rt::Ref<gui::WINDOW> w = create("CUPDATETAXCODE", {rt::Value(), rt::Value(), rt::Value(), rt::Value(clean)});
        check_layout(*w, "CUPDATETAXCODE");
        rt::send(*w, "SHOW"_sym);
        EXPECT_TRUE(qtgui::widget_visible(*w));
        EXPECT_EQ(w->caption(), clean ? "Clean Tax Master" : "Update Tax Code");
        // Controls are fetched by their layout numbers here: 100 is the grid and 101 the Ok
        // button.
        gui::CONTROL* grid = w->control(100);
        ASSERT_NE(grid, nullptr);
        EXPECT_TRUE(qtgui::widget_visible(*grid));
        EXPECT_EQ(qtgui::widget_text(*w->control(101)), "Ok");
        rt::send(*w, "DESTROY"_sym);
        EXPECT_FALSE(w->alive());
    }
}

}  // namespace tradewins_qt_test

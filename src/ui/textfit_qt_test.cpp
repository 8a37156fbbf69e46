// Texts of the window framework's boxes on the Qt backend show whole,
// measured as Qt draws them: message boxes show every line of their text
// and their caption, and the stockist prompt's box is wide enough for its
// caption.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/backend.h"
#include "platform/gui/control.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/values.h"
#include "platform/gui/window.h"
#include "ui/qttables_testkit.h"
#include "ui/register.h"

namespace ui_textfit_qt_test {

namespace {

using rt::Value;

class BoxTextsFitOnQt : public qttables::TablesOnQt {
protected:
    void register_classes() override { ui::register_classes(); }

    // Shows a modal window; the script runs on the loop once the window
    // manager (on a real screen) has had time to frame it, a picture of the
    // screen is kept, then the window is closed (a watchdog ends it when it
    // could not be).
    static void run_modal(gui::WINDOW& w, std::vector<Value> show_args, const std::string& shot,
                          std::function<void()> script) {
        rt::Ref<gui::WINDOW> keep(&w);
        auto late = std::make_shared<bool>(false);
        qtgui::after(300, [keep, script, shot] {
            script();
            qtgui::save_screen_png(shot);
            if (keep->alive()) rt::send(*keep, "ENDDIALOG"_sym, {Value(false)});
        });
        qtgui::after(10000, [keep, late] {
            if (keep->alive()) {
                *late = true;
                rt::send(*keep, "DESTROY"_sym);
            }
        });
        rt::send(w, "SHOW"_sym, rt::Args(show_args.data(), show_args.size()));
        EXPECT_FALSE(*late) << "the window did not close";
    }

};

TEST_F(BoxTextsFitOnQt, MessageBoxesShowEveryLineAndTheirCaption) {
    struct Case {
        const char* cls;
        const char* caption;
        const char* text;
    };
    const Case cases[] = {
        {"TBINFOBOX", "Done", "Saved"},
        {"TBERRORBOX", nullptr, "Value is longer than the field allows: at most 8 characters, please"},
        {"TBYESNOBOX", "Folder not Found",
         "The folder C:\\VRQDATA does not exist.\r\nCreate it now?\r\nIt will hold the export files."},
        {"TBWARNINGBOX", "Insert Disk in drive, and then try again", "A:"},
        {"TBOKCANCELBOX", "Empty / Not Allowed", "Company Name\r\nEmpty Not Allowed"},
        // Lines ended by a lone LF or CR, as some texts of the program are.
        {"TBERRORBOX", nullptr, "Database File Incomplete: C:\\KN\\0126\\S0A12034.DBF\nRun the export again\rand retry"},
        {"TBINFOBOX", "Complete",
         "The export wrote the sales, purchase, product, group, customer and scheme files of January 2026 for "
         "stockist A12 to the folder C:\\VRQDATA\\A12 and packed them into the archive 1234116S.zip there"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<Value> args{Value()};
        if (c.caption) args.push_back(Value(c.caption));
        args.push_back(Value(c.text));
        rt::Ref<rt::Object> o = rt::create(rt::Symbol(c.cls), rt::Args(args.data(), args.size()));
        auto* w = dynamic_cast<gui::WINDOW*>(o.get());
        ASSERT_NE(w, nullptr);
        bool looked = false;
        run_modal(*w, {}, "textfit-box-" + std::to_string(&c - cases) + ".png", [&] {
            looked = true;
            gui::Element* text = control(*w, "CTEXT");
            if (!text) return;
            // Every line is in the label, and all of it shows.
            std::string shown = qtgui::widget_text(*text);
            std::string rest = c.text;
            for (size_t at; (at = rest.find_first_of("\r\n")) != std::string::npos;
                 rest.erase(0, at + (rest.compare(at, 2, "\r\n") == 0 ? 2 : 1)))
                EXPECT_NE(shown.find(rest.substr(0, at)), std::string::npos) << shown;
            EXPECT_NE(shown.find(rest), std::string::npos) << shown;
            screenkit::expect_text_fits(*w, *text, "message");
            for (const char* b : {"PBYES", "PBNO"})
                if (gui::Element* e = control(*w, b); e && e->visible()) screenkit::expect_text_fits(*w, *e, b);
            screenkit::expect_caption_fits(*w);
            // The box stays on the screen.
            EXPECT_LE(w->size().width, gui::model().backend().screen_size().width);
        });
        EXPECT_TRUE(looked);
    }
}

TEST_F(BoxTextsFitOnQt, StockistPromptIsWideEnoughForItsCaption) {
    rt::Ref<rt::Object> o = rt::create("INPUTBOX"_sym, {Value()});
    auto* w = dynamic_cast<gui::WINDOW*>(o.get());
    ASSERT_NE(w, nullptr);
    bool looked = false;
    run_modal(*w,
              {Value(), Value("Enter Stockist Code"), Value(rt::create("CHARACTER15"_sym)), Value("A12"), Value(true)},
              "textfit-stockist.png", [&] {
                  looked = true;
                  EXPECT_EQ(w->caption(), "Enter Stockist Code");
                  screenkit::expect_caption_fits(*w);
                  screenkit::expect_texts_fit(*w);
              });
    EXPECT_TRUE(looked);
}

}  // namespace

}  // namespace ui_textfit_qt_test

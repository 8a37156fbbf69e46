// Texts on the Qt backend show whole, measured as Qt draws them: message
// boxes show every line of their text and their caption, the export
// window's rows show their captions at the screen's font size, the company
// form's labels fit, and the stockist prompt's box is wide enough for its
// caption. Screens of 1024 x 768 and 1280 x 1024 (the program scales its
// parameter windows to the screen width).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "admin/windows/register.h"
#include "admin/windows/usercommands.h"
#include "app/vrqfirstwin.h"
#include "platform/gui/backend.h"
#include "platform/gui/control.h"
#include "platform/gui/edit.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/values.h"
#include "platform/gui/window.h"
#include "platform/runtime/strfuncs.h"
#include "tables/testkit.h"

namespace {

using rt::Value;

// The control's text shows whole in its widget, and the widget lies in the
// window's client area.
void expect_fits(gui::WINDOW& w, gui::Element& c, const std::string& what) {
    const gui::Rect r = qtgui::widget_rect(c);
    const gui::Size need = qtgui::widget_text_size(c);
    const gui::Size client = qtgui::widget_size(w);
    EXPECT_LE(need.width, r.width) << what << ": \"" << c.caption() << "\"";
    EXPECT_LE(need.height, r.height) << what << ": \"" << c.caption() << "\"";
    EXPECT_GE(r.x, 0) << what;
    EXPECT_GE(r.y, 0) << what;
    EXPECT_LE(r.x + r.width, client.width) << what << ": \"" << c.caption() << "\"";
    EXPECT_LE(r.y + r.height, client.height) << what << ": \"" << c.caption() << "\"";
}

// Every caption of a window's shown controls shows whole in its widget.
void expect_texts_fit(gui::WINDOW& w) {
    for (gui::Element* c : w.control_container()->children()) {
        // An edit scrolls its text.
        if (!c->visible() || dynamic_cast<gui::EDIT*>(c)) continue;
        expect_fits(w, *c, c->class_name().name() + " " + (c->name_symbol().is_null() ? "" : c->name_symbol().name()));
    }
}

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

class TextsFitOnQt : public tablestest::CheckedTablesFixture {
protected:
    void SetUp() override {
        CheckedTablesFixture::SetUp();
        app::register_classes();
        admin_windows::register_classes();
        TEXTFITMAIN::static_class();
        GOMAINWINDOW = Value(rt::create("TEXTFITMAIN"_sym));
        set_global("CURRENTDATE"_sym, tablestest::date(2026, 2, 10));
        screen(1024, 768);
        gui::Model::reset(qtgui::make_qt_backend());
    }
    void TearDown() override {
        gui::Model::reset(gui::make_headless_backend());
        CheckedTablesFixture::TearDown();
    }

    static void screen(int w, int h) {
        set_global("LSETRESOLUTION"_sym, Value(true));
        set_global("SCREENWIDTH"_sym, Value(w));
        set_global("SCREENHEIGHT"_sym, Value(h));
    }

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

    // The window is wide enough to show its caption in the title bar: the
    // caption in the bar's bold face, with room for the bar's icon and
    // three buttons.
    static void expect_caption_fits(gui::WINDOW& w) {
        gui::Backend& b = gui::model().backend();
        const gui::FrameMetrics m = b.frame_metrics();
        EXPECT_TRUE(m.caption_font.bold);
        const int text = b.text_extent(m.caption_font, w.caption()).width;
        EXPECT_GE(w.size().width, text + 4 * m.caption) << w.caption();
    }

    static gui::Element* control(gui::WINDOW& w, const char* name) {
        gui::Element* e = w.control(rt::Symbol(name));
        if (!e) ADD_FAILURE() << "no control " << name;
        return e;
    }
};

TEST_F(TextsFitOnQt, MessageBoxesShowEveryLineAndTheirCaption) {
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
            expect_fits(*w, *text, "message");
            for (const char* b : {"PBYES", "PBNO"})
                if (gui::Element* e = control(*w, b); e && e->visible()) expect_fits(*w, *e, b);
            expect_caption_fits(*w);
            // The box stays on the screen.
            EXPECT_LE(w->size().width, gui::model().backend().screen_size().width);
        });
        EXPECT_TRUE(looked);
    }
}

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
            expect_fits(*w, *month, "month");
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
        expect_texts_fit(*w);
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
        expect_fits(*w, *month, "month");
        expect_texts_fit(*w);
        EXPECT_LE(w->size().width, c.width);
        rt::send(*w, "DESTROY"_sym);
    }
    rt::assign(GOSYSCONST, "EXPDATEFORMAT"_sym, Value("MM/YYYY"));
}

TEST_F(TextsFitOnQt, CompanyFormShowsItsLabelsWhole) {
    rt::Ref<rt::Object> o = rt::create("COMPANYWINDOW"_sym, {Value()});
    auto* w = dynamic_cast<gui::WINDOW*>(o.get());
    ASSERT_NE(w, nullptr);
    int labels = 0;
    for (gui::Element* c : w->control_container()->children())
        if (dynamic_cast<gui::FIXEDTEXT*>(c)) ++labels;
    EXPECT_GT(labels, 30);
    expect_texts_fit(*w);
    rt::send(*w, "DESTROY"_sym);
}

TEST_F(TextsFitOnQt, StockistPromptIsWideEnoughForItsCaption) {
    rt::Ref<rt::Object> o = rt::create("INPUTBOX"_sym, {Value()});
    auto* w = dynamic_cast<gui::WINDOW*>(o.get());
    ASSERT_NE(w, nullptr);
    bool looked = false;
    run_modal(*w,
              {Value(), Value("Enter Stockist Code"), Value(rt::create("CHARACTER15"_sym)), Value("A12"), Value(true)},
              "textfit-stockist.png", [&] {
                  looked = true;
                  EXPECT_EQ(w->caption(), "Enter Stockist Code");
                  expect_caption_fits(*w);
                  expect_texts_fit(*w);
              });
    EXPECT_TRUE(looked);
}

}  // namespace

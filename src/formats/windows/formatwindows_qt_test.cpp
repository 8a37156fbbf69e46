// The print formats' windows on the Qt backend with their data, which the
// layout sweep cannot give them: the standard rows of a first-edition
// document print (format lookup, stationery, copies, range with the series
// letter, page size) above the print menu, the accounts print's rows and
// the second edition's page-size rows, the stationery choice with its
// file row, and the variables window filled with the sales invoice's list.
// Each is drawn whole at 1024 x 768 and at 1280 x 1024: every text in its
// room, no control over another, the window on the screen. The DOS format
// conversion is driven as a user does: names typed, "&Ok" clicked, the
// converted file read back.
//
// The program sizes its fonts by the screen's width, so each screen size
// runs in a process of its own on an offscreen screen of that size.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "core/context.h"
#include "formats/print/windows/fmtwindows.h"
#include "formats/windows/stationery.h"
#include "formats/windows/varwindow.h"
#include "platform/gui/control.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/shell.h"
#include "platform/gui/window.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "ui/qtcompany_testkit.h"
#include "util/context.h"
#include "util/testkit.h"
#include "util/ui.h"

namespace formatwindows_qt_test {

using rt::Value;

// A document print with the standard rows and the print menu.
class QTBILLPRINT : public FMTREPORTWINDOWKN {
    RT_CLASS(QTBILLPRINT)
public:
    Value DRAWWINDOW(rt::Args a) override {
        rt::send(*this, "DRAWFMTWINDOW"_sym, {Value(true), Value(1)});
        return TBWINREPORT::DRAWWINDOW(a);
    }
};

const rt::Class& QTBILLPRINT::static_class() {
    static const rt::Class& c = rt::ClassDef<QTBILLPRINT>("QTBILLPRINT", FMTREPORTWINDOWKN::static_class())
                                    .creatable()
                                    .method("DRAWWINDOW", &QTBILLPRINT::DRAWWINDOW)
                                    .build();
    return c;
}

// The accounts print's standard rows, and the second edition's page-size
// rows, each above the print menu.
class QTCHEQUEPRINT : public FMTREPORTWINDOWAC {
    RT_CLASS(QTCHEQUEPRINT)
public:
    Value DRAWWINDOW(rt::Args a) override {
        rt::send(*this, "DRAWFMTWINDOW"_sym, {Value(true), Value(1)});
        return TBWINREPORT::DRAWWINDOW(a);
    }
};

const rt::Class& QTCHEQUEPRINT::static_class() {
    static const rt::Class& c = rt::ClassDef<QTCHEQUEPRINT>("QTCHEQUEPRINT", FMTREPORTWINDOWAC::static_class())
                                    .creatable()
                                    .method("DRAWWINDOW", &QTCHEQUEPRINT::DRAWWINDOW)
                                    .build();
    return c;
}

class QTQXBILLPRINT : public FMTREPORTWINDOWQX {
    RT_CLASS(QTQXBILLPRINT)
public:
    Value DRAWWINDOW(rt::Args a) override {
        rt::send(*this, "DRAWFMTWINDOW"_sym);
        return TBWINREPORT::DRAWWINDOW(a);
    }
};

const rt::Class& QTQXBILLPRINT::static_class() {
    static const rt::Class& c = rt::ClassDef<QTQXBILLPRINT>("QTQXBILLPRINT", FMTREPORTWINDOWQX::static_class())
                                    .creatable()
                                    .method("DRAWWINDOW", &QTQXBILLPRINT::DRAWWINDOW)
                                    .build();
    return c;
}

namespace {

const char* const kScreenEnv = "VRQ_FORMATWINDOWS_SCREEN";

using screenkit::expect_drawn_whole;

class QuietUi : public util::Ui {
public:
    std::vector<std::string> boxes;
    void error_box(const Value&, const std::string& text) override { boxes.push_back(text); }
    void info_box(const Value&, const std::string&, const std::string& text) override { boxes.push_back(text); }
    void sleep_ms(unsigned) override {}
};

std::string shown_text(gui::WINDOW& w, const char* name) {
    gui::CONTROL* c = w.control(rt::Symbol(name));
    return c ? rt::alltrim(qtgui::widget_text(*c)) : std::string("(no control " + std::string(name) + ")");
}

}  // namespace

VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(FormatWindowsOnQt, kScreenEnv, "FormatWindowsOnQt.DrawnWithTheirData")

TEST(FormatWindowsOnQt, DrawnWithTheirData) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    rt::SettingsScope settings_scope;
    testkit::TempDir folder;
    rt::register_library();
    qtcompany::register_classes();
    QTBILLPRINT::static_class();
    QTCHEQUEPRINT::static_class();
    QTQXBILLPRINT::static_class();
    gui::Model::reset(qtgui::make_qt_backend());
    QuietUi quiet;
    util::UiScope ui_scope(quiet);
    rt::settings().default_dir = folder.win();
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
    rt::assign(GOSYSCONST, "MULTISERIES"_sym, Value(true));
    GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    const gui::Size screen = gui::model().backend().screen_size();
    rt::assign(GOGLOBALCONST, "SCREENWIDTH"_sym, Value(screen.width));
    rt::assign(GOGLOBALCONST, "SCREENHEIGHT"_sym, Value(screen.height));
    rt::assign(GOGLOBALCONST, "MACHINEID"_sym, Value(""));
    GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
    rt::assign(GOCURCOMPANY, "NAME"_sym, Value("Om Pharma"));
    auto shell = rt::ref_cast<gui::SHELLWINDOW>(rt::create("SHELLWINDOW"_sym));
    rt::assign(Value(shell), "SIZE"_sym, gui::make_dimension({screen.width, screen.height - 40}));
    rt::send(*shell, "SHOW"_sym);
    GOMAINWINDOW = Value(shell);

    // Shows a modal window; `look` runs once it is up and closes it.
    auto modal = [](gui::WINDOW& w, std::function<Value()> show, std::function<void(gui::WINDOW&)> look) {
        rt::Ref<gui::WINDOW> keep(&w);
        bool looked = false;
        auto late = std::make_shared<bool>(false);
        qtgui::after(0, [&, keep] {
            looked = true;
            look(*keep);
            if (keep->alive()) rt::send(*keep, "DESTROY"_sym);
        });
        qtgui::after(10000, [keep, late] {
            if (keep->alive()) {
                *late = true;
                rt::send(*keep, "DESTROY"_sym);
            }
        });
        show();
        EXPECT_TRUE(looked);
        EXPECT_FALSE(*late);
    };

    // The company's format table, created in its folder as a new
    // company's is: the format edit's list and the description form read it.
    Value formats(rt::create("FORMAT"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));

    // The document print's parameter window: its standard rows above the
    // print menu, with the series letter.
    {
        auto report = rt::ref_cast<QTBILLPRINT>(rt::create("QTBILLPRINT"_sym, {Value()}));
        report->MPROMPT = "Invoice No.";
        report->MSERIES = "A";
        auto* window = dynamic_cast<gui::WINDOW*>(report->PARAMWINDOW().object_value());
        ASSERT_NE(window, nullptr);
        modal(
            *window, [&] { return report->READPARAM({Value("Sale Invoice")}); },
            [](gui::WINDOW& w) {
                expect_drawn_whole(qtgui::drawn_window(w));
                EXPECT_EQ(shown_text(w, "TSTATIONARY"), "Plain");
                EXPECT_EQ(shown_text(w, "MSERIES"), "A");
                const qtgui::DrawnWindow d = qtgui::drawn_window(w);
                bool caption = false;
                for (const qtgui::DrawnControl& c : d.controls) caption = caption || c.text == "Invoice No. From:";
                EXPECT_TRUE(caption) << "the range caption";
                const gui::Rect series = qtgui::widget_rect(*w.control("MSERIES"_sym));
                const gui::Rect first = qtgui::widget_rect(*w.control("FIRSTNO"_sym));
                const gui::Rect last = qtgui::widget_rect(*w.control("LASTNO"_sym));
                EXPECT_LT(series.x + series.width, first.x);
                EXPECT_LT(first.x + first.width, last.x);
                EXPECT_LT(qtgui::widget_rect(*w.control("PAGEWIDTH"_sym)).y,
                          qtgui::widget_rect(*w.control("ZZONSCREEN"_sym)).y);
            });
    }

    // The accounts print's rows (no series letter) and the second edition's
    // page-size rows.
    {
        auto report = rt::ref_cast<QTCHEQUEPRINT>(rt::create("QTCHEQUEPRINT"_sym, {Value()}));
        report->MPROMPT = "Cheque No.";
        report->MFMTDESC = "CHEQUE SBI";
        auto* window = dynamic_cast<gui::WINDOW*>(report->PARAMWINDOW().object_value());
        ASSERT_NE(window, nullptr);
        modal(
            *window, [&] { return report->READPARAM({Value("Cheques")}); },
            [](gui::WINDOW& w) {
                expect_drawn_whole(qtgui::drawn_window(w));
                EXPECT_EQ(shown_text(w, "MFMTDESC"), "CHEQUE SBI");
                EXPECT_EQ(shown_text(w, "TSTATIONARY"), "Plain");
                EXPECT_EQ(w.control("MSERIES"_sym), nullptr);
                EXPECT_LT(qtgui::widget_rect(*w.control("FIRSTNO"_sym)).x +
                              qtgui::widget_rect(*w.control("FIRSTNO"_sym)).width,
                          qtgui::widget_rect(*w.control("LASTNO"_sym)).x);
            });
    }
    {
        auto report = rt::ref_cast<QTQXBILLPRINT>(rt::create("QTQXBILLPRINT"_sym, {Value()}));
        report->PAGEWIDTH = 96;
        auto* window = dynamic_cast<gui::WINDOW*>(report->PARAMWINDOW().object_value());
        ASSERT_NE(window, nullptr);
        modal(
            *window, [&] { return report->READPARAM({Value("Sale Bill")}); },
            [](gui::WINDOW& w) {
                expect_drawn_whole(qtgui::drawn_window(w));
                EXPECT_EQ(shown_text(w, "PAGEWIDTH"), "96");
                EXPECT_EQ(w.control("NOOFCOPIES"_sym), nullptr);
                EXPECT_LT(qtgui::widget_rect(*w.control("PAGEWIDTH"_sym)).x,
                          qtgui::widget_rect(*w.control("PAGELENGTH"_sym)).x);
            });
    }

    // The stationery choice with its stationery and file row.
    {
        auto choice = rt::ref_cast<STATIONARYCLASS>(
            rt::create("STATIONARYCLASS"_sym,
                       {Value(), Value("Challan"), Value(true), Value("CHPLN.PRN"), Value("CHPPR.PRN"), Value("R"),
                        Value("R"), Value("CHPPR.PRN"), Value(""), Value(101), Value(110), Value(2)}));
        auto* window = dynamic_cast<gui::WINDOW*>(choice->OPARAMWINDOW.object_value());
        ASSERT_NE(window, nullptr);
        modal(
            *window, [&] { return Value(choice->SHOW()); },
            [](gui::WINDOW& w) {
                expect_drawn_whole(qtgui::drawn_window(w));
                EXPECT_EQ(shown_text(w, "MSTATIONARY"), "Pre-Printed");
                EXPECT_EQ(shown_text(w, "MFMTFILE"), "CHPPR.PRN");
                EXPECT_EQ(shown_text(w, "COPIES"), "2");
                EXPECT_EQ(qtgui::widget_text(w), "Select Challan Range");
            });
    }

    // The variables window with the sales invoice's list, in the main
    // window's client area.
    {
        auto w = rt::ref_cast<VARWINDOW>(rt::create("VARWINDOW"_sym, {Value(shell), Value(), Value(), Value("SI")}));
        rt::send(*w, "SHOW"_sym);
        for (int i = 0; i < 5; ++i) gui::model().backend().process_pending_input();
        // A data window's controls lie on its surface, measured with the
        // window where the surface shows them.
        const qtgui::DrawnWindow d = qtgui::drawn_window(*w);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Variable List");
        std::vector<std::string> keys;
        for (const qtgui::DrawnControl& c : d.controls)
            if (c.visible) keys.push_back(c.key);
        EXPECT_EQ(keys, (std::vector<std::string>{"VARBROWSER", "PBOK"}));
        EXPECT_EQ(shown_text(*w, "PBOK"), "O&K");
        // The grid above the button, both inside the surface (unscrolled,
        // at the client area's corner).
        gui::Element* surface = w->control_container();
        ASSERT_NE(surface, nullptr);
        ASSERT_EQ(d.controls.size(), 2u);
        const gui::Rect grid = d.controls[0].rect, ok = d.controls[1].rect;
        const gui::Rect area = qtgui::widget_rect(*surface);
        EXPECT_LE(grid.y + grid.height, ok.y);
        EXPECT_LE(ok.y + ok.height, area.height);
        EXPECT_LE(grid.x + grid.width, area.width);
        rt::send(*w, "DESTROY"_sym);
    }

    // The format description form over the format table, its labels over
    // the document type, stationery and description.
    {
        auto f = rt::ref_cast<gui::WINDOW>(rt::create("FORMATDESC"_sym, {Value(shell), Value(), formats}));
        rt::send(*f, "SHOW"_sym);
        for (int i = 0; i < 5; ++i) gui::model().backend().process_pending_input();
        const qtgui::DrawnWindow controls = qtgui::drawn_window(*f);
        expect_drawn_whole(controls);
        EXPECT_EQ(controls.title, "Format Discription Window");
        std::map<std::string, qtgui::DrawnControl> by_key;
        for (const qtgui::DrawnControl& c : controls.controls) by_key[c.key] = c;
        for (const char* key : {"MFMTSR", "MFMTTYPE", "MFMTDESC", "SC_SERIES", "SC_TYPE", "SC_DESC"})
            EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
        EXPECT_EQ(by_key["SC_SERIES"].text, "Series");
        EXPECT_EQ(by_key["SC_DESC"].text, "Description");
        // Each label over its control.
        for (auto [label, control] :
             {std::pair{"SC_SERIES", "MFMTSR"}, std::pair{"SC_TYPE", "MFMTTYPE"}, std::pair{"SC_DESC", "MFMTDESC"}}) {
            EXPECT_LE(by_key[label].rect.y + by_key[label].rect.height, by_key[control].rect.y + 1) << label;
            EXPECT_EQ(by_key[label].rect.x, by_key[control].rect.x) << label;
        }
        rt::send(*f, "DESTROY"_sym);
    }
    rt::send(formats, "CLOSE"_sym);

    // The DOS format conversion: the names typed into its edits as a user
    // types them, "&Ok" clicked, the converted format file read back.
    {
        testkit::write_file(folder.file("OLDSALE.DBF"), "{||Header:=1}\r\nQOut(PageWidth)\r\n");
        auto w = rt::ref_cast<gui::WINDOW>(rt::create("FORMATCONVERTWINDOW"_sym, {Value(shell)}));
        rt::send(*w, "SHOW"_sym);
        for (int i = 0; i < 5; ++i) gui::model().backend().process_pending_input();
        const qtgui::DrawnWindow d = qtgui::drawn_window(*w);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Format File Conversion");
        EXPECT_EQ(shown_text(*w, "SC_DOSFILE"), "Format File Name (DOS):");
        EXPECT_EQ(shown_text(*w, "SC_NEWFILE"), "New Format File Name :");
        auto pump = [] {
            for (int i = 0; i < 5; ++i) gui::model().backend().process_pending_input();
        };
        auto type_into = [pump](gui::Element& e, const std::string& text) {
            qtgui::click(e);
            pump();
            for (char c : text) qtgui::key(c, std::string(1, c));
            pump();
        };
        ASSERT_NE(w->control("MDOSFILE"_sym), nullptr);
        ASSERT_NE(w->control("MNEWFILE"_sym), nullptr);
        type_into(*w->control("MDOSFILE"_sym), "OLDSALE");
        type_into(*w->control("MNEWFILE"_sym), "NEWSALE");
        EXPECT_EQ(shown_text(*w, "MDOSFILE"), "OLDSALE");
        EXPECT_EQ(shown_text(*w, "MNEWFILE"), "NEWSALE");
        qtgui::click(*w->control("CONVERTFILE"_sym));
        pump();
        EXPECT_FALSE(w->alive());
        EXPECT_EQ(testkit::read_file(folder.file("NEWSALE.DBF")), "{||Header:=1}\r\n_ROUT(PAGEWIDTH())\r\n");
        ASSERT_FALSE(quiet.boxes.empty());
        EXPECT_EQ(quiet.boxes.back(), "Completed...");
        quiet.boxes.pop_back();
        if (w->alive()) rt::send(*w, "DESTROY"_sym);
    }

    EXPECT_TRUE(quiet.boxes.empty()) << quiet.boxes.front();
    rt::send(*shell, "DESTROY"_sym);
    for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOGLOBALCONST, &GOCURCOMPANY, &GOMAINWINDOW}) *g = Value();
    gui::Model::reset(gui::make_headless_backend());
}

}  // namespace formatwindows_qt_test

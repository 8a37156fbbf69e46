// The format designer on the Qt backend, driven by keyboard and mouse as a
// user drives it: the format list copies the bill format, the copy is
// opened in the block editor, a block is chosen, its first line is retyped
// in the line form (a line that does not compile refused first), the line
// editor opens on it with F2 and gives it back, the format is saved, and
// the copy printed to DOS text holds the new line. Each window on the way
// (the list, the block editor, the line form and the line editor) is drawn
// whole: every text in its room, no control over another, the window on
// the screen.
//
// The program sizes its fonts by the screen's width, so the road runs in a
// process of its own on an offscreen screen of 1024 x 768 and of
// 1280 x 1024, and again on a real X server of the test's own (Xvfb).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "formats/print/docprint.h"
#include "formats/print/windows/fmtwindows.h"
#include "formats/store/loader.h"
#include "formats/windows/editformat.h"
#include "formats/windows/formateditor.h"
#include "formats/windows/formatlist.h"
#include "formats/windows/register.h"
#include "platform/dbf/messages.h"
#include "platform/gui/control.h"
#include "platform/gui/listbox.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/shell.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/testkit.h"
#include "ui/grid/browser.h"

namespace formatdesigner_qt_test {

using rt::Value;

const char* const kScreenEnv = "VRQ_FORMATDESIGNER_SCREEN";

using screenkit::ChildRun;

ChildRun run_child(int width, int height, const std::string& x_display = {}) {
    return screenkit::run_at_screen(kScreenEnv, "FormatDesignerRun.CopyEditCheckSaveAndPrint", width, height, x_display);
}

// A bill print whose one document prints every block of the stored format,
// through the document print's loop (the format loaded once, in check mode),
// to a text file.
class QTDESIGNEDBILL : public formats::DocumentPrint<QTDESIGNEDBILL, FMTREPORTWINDOWKN, int> {
    RT_CLASS(QTDESIGNEDBILL)
public:
    QTDESIGNEDBILL() {
        documents = {1};
        run = [](auto& p, int, rt::dyn::PrivateFrame&) {
            for (const std::string& block : p.format.names()) p.block(block);
        };
    }
    Value DRAWWINDOW(rt::Args a) override {
        rt::send(*this, "DRAWFMTWINDOW"_sym, {Value(false), Value(1)});
        return TBWINREPORT::DRAWWINDOW(a);
    }
    Value UPDATEPARAM(rt::Args a) {
        if (!UPDATEFMTPARAM()) return Value(false);
        return FMTREPORTWINDOWKN::UPDATEPARAM(a[0]);
    }
    Value PRINTON(rt::Args a) override { return TBWINREPORT::PRINTON({a[0], Value("BILL.TXT")}); }
};

const rt::Class& QTDESIGNEDBILL::static_class() {
    using T = QTDESIGNEDBILL;
    static const rt::Class& c = define("QTDESIGNEDBILL", [](rt::ClassDef<T>& d) {
        d.method("DRAWWINDOW", &T::DRAWWINDOW).method("UPDATEPARAM", &T::UPDATEPARAM).method("PRINTON", &T::PRINTON);
    });
    return c;
}

// The main window as the print's saved rows reach it.
class QTDESIGNERMAIN : public gui::SHELLWINDOW {
    RT_CLASS(QTDESIGNERMAIN)
public:
    Value GETURFILETABLE(rt::Args) { return Value(rt::create("URFILESERVER"_sym)); }
};

const rt::Class& QTDESIGNERMAIN::static_class() {
    static const rt::Class& c = rt::ClassDef<QTDESIGNERMAIN>("QTDESIGNERMAIN", gui::SHELLWINDOW::static_class())
                                    .creatable()
                                    .method("GETURFILETABLE", &QTDESIGNERMAIN::GETURFILETABLE)
                                    .build();
    return c;
}

const char* const kTitle = "{|| OTBR:QOUT('SHREE MEDICAL AGENCIES')}";
const char* const kThanks = "{|| OTBR:QOUT('THANK YOU'),OTBR:QQOUT(' - VISIT AGAIN')}";
const char* const kBroken = "OTBR:QOUT('SHREE MEDICAL AGENCIES, PUNE'";
const char* const kRetyped = "OTBR:QOUT('SHREE MEDICAL AGENCIES, PUNE')";

// Every text in its room, no two controls over each other (a closed combo
// box counted at an edit's height), the window inside its area.
void expect_drawn_whole(const std::string& what, gui::WINDOW& w, const std::vector<std::string>& apart = {}) {
    SCOPED_TRACE(what);
    const qtgui::DrawnWindow d = qtgui::drawn_window(w);
    screenkit::expect_drawn_whole(d, apart);
    const auto shown = std::count_if(d.controls.begin(), d.controls.end(), [&](const qtgui::DrawnControl& c) {
        return c.visible && std::find(apart.begin(), apart.end(), c.key) == apart.end();
    });
    EXPECT_GT(shown, 1) << "the window shows its controls";
}

// A control of a window by name; the road stops where one is missing.
gui::CONTROL& ctl(gui::WINDOW& w, const char* name) {
    gui::CONTROL* c = w.control(rt::Symbol(name));
    if (!c) throw std::runtime_error(w.class_name().name() + " has no control " + name);
    return *c;
}

TEST(FormatDesignerOnQt, AtTwoScreenSizes) {
    if (std::getenv(kScreenEnv)) GTEST_SKIP() << "the child's own run";
    for (auto [width, height] : {std::pair{1024, 768}, std::pair{1280, 1024}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const ChildRun r = run_child(width, height);
        EXPECT_TRUE(r.passed) << r.output;
    }
}

TEST(FormatDesignerOnQt, OnAnXServer) {
    if (std::getenv(kScreenEnv)) GTEST_SKIP() << "the child's own run";
    x11kit::Xvfb x;
    ASSERT_TRUE(x.up()) << "Xvfb could not be started (scripts/setup installs it)";
    x11kit::WindowManager wm(x.display());
    ASSERT_TRUE(wm.up()) << "openbox could not be started (scripts/setup installs it)";
    const ChildRun r = run_child(1024, 768, x.display());
    EXPECT_TRUE(r.passed) << r.output;
}

// ---- the road (in the child process) ------------------------------------------

class FormatDesignerRun : public tablestest::TablesFixture {
protected:
    rt::Ref<gui::SHELLWINDOW> shell;
    rt::Ref<FORMATDESCBROWSER> list;

    void SetUp() override {
        if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by FormatDesignerOnQt on each screen";
        TablesFixture::SetUp();
        formats_windows::register_classes();
        QTDESIGNEDBILL::static_class();
        QTDESIGNERMAIN::static_class();
        set_global("PRINTMODE"_sym, Value("D"));
        set_global("MACHINEID"_sym, Value(""));
        set_global("CUSERCODE"_sym, Value("RAVI"));
        GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
        // The bill format: its master row and the two lines of its header.
        auto f = open("FORMAT", Value(2));
        auto row = [&](int number, const char* block, const char* text) {
            tablestest::add(*f, {{"FMTSR", Value("SI")},
                                 {"FMTID", Value(1)},
                                 {"FMTBLOCK", Value(block)},
                                 {"FMTLINENO", Value(number)},
                                 {"FMTLINE", Value(text)},
                                 {"FMTACTIVE", Value(number < 0)}});
        };
        row(-1, "SALE BILL", "");
        row(1, "TopLine", kTitle);
        row(2, "TopLine", kThanks);
        f->CLOSE();
        gui::Model::reset(qtgui::make_qt_backend());
        const gui::Size screen = gui::model().backend().screen_size();
        set_global("SCREENWIDTH"_sym, Value(screen.width));
        set_global("SCREENHEIGHT"_sym, Value(screen.height));
        shell = rt::ref_cast<gui::SHELLWINDOW>(rt::create("QTDESIGNERMAIN"_sym));
        rt::assign(Value(shell), "SIZE"_sym, gui::make_dimension({screen.width, screen.height - 40}));
        rt::send(*shell, "SHOW"_sym);
        GOMAINWINDOW = Value(shell);
    }
    void TearDown() override {
        if (!std::getenv(kScreenEnv)) return;
        if (shell && shell->alive()) rt::send(*shell, "DESTROY"_sym);
        list = {};
        shell = {};
        gui::Model::reset(gui::make_headless_backend());
        TablesFixture::TearDown();
    }

    // The stored lines of a format: "block/number/text".
    static std::vector<std::string> stored(int id) {
        std::vector<std::string> out;
        for (const Value& b : formats::load_format_lines(Value(id)))
            for (const Value& l : b.array_value().get(2).array_value())
                out.push_back(rt::alltrim(rt::string_or_empty(b.array_value().get(1))) + "/" +
                              std::to_string(l.array_value().get(1).as_long()) + "/" +
                              rt::rtrim(rt::string_or_empty(l.array_value().get(2))));
        return out;
    }
    FORMATEDITOR* editor() {
        return list ? dynamic_cast<FORMATEDITOR*>(list->FORMATEDITWINDOW.object_value()) : nullptr;
    }
    FORMATDETAIL* line_form() {
        FORMATEDITOR* e = editor();
        return e ? dynamic_cast<FORMATDETAIL*>(e->TBDETAILWINDOW.object_value()) : nullptr;
    }
    EDITFORMAT* line_editor() {
        std::vector<gui::WINDOW*> all = gui::model().top_windows();
        for (gui::WINDOW* k : shell->children_windows()) all.push_back(k);
        for (gui::WINDOW* w : all)
            if (auto* e = dynamic_cast<EDITFORMAT*>(w); e && e->alive() && qtgui::widget_visible(*e)) return e;
        return nullptr;
    }
    static gui::WINDOW* parameter_window() {
        for (gui::WINDOW* w : gui::model().top_windows())
            if (w->alive() && rt::is_instance_of(*w, "PARAMETERWINDOW"_sym) && qtgui::widget_visible(*w)) return w;
        return nullptr;
    }
    static bool shown(gui::WINDOW* w) { return w && w->alive() && qtgui::widget_visible(*w); }
    static std::string focus_name() {
        gui::Element* f = gui::model().focus();
        return f && !f->name_symbol().is_null() ? f->name_symbol().name() : std::string();
    }
    std::string read(const std::string& name) {
        std::ostringstream s;
        s << std::ifstream(dir.file(name), std::ios::binary).rdbuf();
        return s.str();
    }
};

// Keys one after the other, each handled before the next goes (the program
// reads the keyboard's state as it handles a key); then `then`. "hold" and
// "release" press or let go of a key alone.
using Keys = std::vector<std::pair<int, std::string>>;
void keys(Keys ks, std::function<void()> then) {
    if (ks.empty()) {
        qtgui::after(100, std::move(then));
        return;
    }
    auto [vk, text] = ks.front();
    if (text == "hold" || text == "release")
        qtgui::key_hold(vk, text == "hold");
    else
        qtgui::key(vk, text);
    ks.erase(ks.begin());
    qtgui::after(20, [ks, then]() mutable { keys(std::move(ks), std::move(then)); });
}

// The line's text selected (Home, Shift+End) and typed over, a key a
// character.
Keys retyping(const std::string& text) {
    Keys out{{gui::VK_HOME, ""}, {gui::VK_SHIFT, "hold"}, {gui::VK_END, ""}, {gui::VK_SHIFT, "release"}};
    for (char c : text) {
        const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const bool key = (up >= 'A' && up <= 'Z') || (c >= '0' && c <= '9');
        out.push_back({c == ' ' ? gui::VK_SPACE : key ? up : 0, std::string(1, c)});
    }
    return out;
}

Keys alt(char letter) { return {{gui::VK_MENU, "hold"}, {letter, ""}, {gui::VK_MENU, "release"}}; }

TEST_F(FormatDesignerRun, CopyEditCheckSaveAndPrint) {
    bool finished = false;
    // Each step waits (up to ten seconds) for the screen to show what the
    // one before asked for, then runs; a step that does not come ends the
    // road with the step's name.
    std::function<void(const char*, std::function<bool()>, std::function<void()>, int)> when;
    when = [&](const char* what, std::function<bool()> ready, std::function<void()> then, int tries) {
        if (!ready()) {
            if (tries > 0) {
                qtgui::after(100, [=, &when] { when(what, ready, then, tries - 1); });
                return;
            }
            ADD_FAILURE() << "the screen did not show " << what << " (focus " << focus_name() << ")";
            gui::model().backend().quit_main_loop();
            return;
        }
        qtgui::after(150, then);
    };
    auto step = [&](const char* what, std::function<bool()> ready, std::function<void()> then) {
        when(what, std::move(ready), std::move(then), 100);
    };

    std::function<void()> copy, edit, choose, retype_broken, retype, open_line_editor, close_line_editor, save, print,
        done;
    copy = [&] {
        expect_drawn_whole("the format list", *list);
        EXPECT_EQ(list->caption(), "Format Desc List");
        qtgui::click(ctl(*list, "COPYFORMAT"));
        step(
            "the copy in the list", [&] { return stored(2).size() == 2; },
            [&] {
                EXPECT_EQ(stored(2), (std::vector<std::string>{std::string("TopLine/1/") + kTitle,
                                                               std::string("TopLine/2/") + kThanks}));
                // The copy is the row under the bill format.
                qtgui::click(*list->grid());
                keys({{gui::VK_HOME, ""}, {gui::VK_DOWN, ""}}, edit);
            });
    };
    edit = [&] {
        qtgui::click(ctl(*list, "EDITFORMAT"));
        step(
            "the block editor", [&] { return shown(editor()); },
            [&] {
                EXPECT_EQ(editor()->caption(), "  (Copy of SALE BILL)");
                expect_drawn_whole("the block editor", *editor());
                qtgui::click(ctl(*editor(), "MFMTBLOCK"));
                step(
                    "the block list", [] { return qtgui::popup_open(); }, choose);
            });
    };
    choose = [&] {
        // Down the open list to the block, Enter takes it, Tab goes on to
        // the lines.
        auto* blocks = dynamic_cast<gui::LISTBOX*>(&ctl(*editor(), "MFMTBLOCK"));
        size_t at = 0;
        while (blocks && at < blocks->items().size() && blocks->items()[at].text != "Header Line") ++at;
        if (!blocks || at == blocks->items().size()) {
            ADD_FAILURE() << "no block Header Line in the list";
            gui::model().backend().quit_main_loop();
            return;
        }
        Keys ks{{gui::VK_HOME, ""}};
        for (size_t i = 0; i < at; ++i) ks.push_back({gui::VK_DOWN, ""});
        ks.push_back({gui::VK_RETURN, "\r"});
        ks.push_back({gui::VK_TAB, "\t"});
        keys(ks, [&] {
            step(
                "the header's lines", [&] { return editor()->line_count() == 2; },
                [&] {
                    expect_drawn_whole("the block editor with its lines", *editor());
                    keys(alt('M'), [&] {
                        step(
                            "the line form", [&] { return shown(line_form()) && focus_name() == "MFMTLINE"; },
                            retype_broken);
                    });
                });
        });
    };
    retype_broken = [&] {
        // The strip's toolbar is the framework's of every form laid over a
        // grid row: its OK button has no height and its close mark is a
        // 14 x 14 button; they are left to the framework's own check.
        expect_drawn_whole("the line form", *line_form(), {"TBOK", "TBCANCEL"});
        EXPECT_EQ(rt::rtrim(qtgui::widget_text(ctl(*line_form(), "MFMTLINE"))), kTitle);
        Keys ks = retyping(kBroken);
        for (auto& k : alt('O')) ks.push_back(k);
        keys(ks, [&] {
            step(
                "the line refused", [&] { return !ui.shown.empty(); },
                [&] {
                    EXPECT_EQ(ui.shown.front().text, "Syntex Error");
                    ui.shown.clear();
                    EXPECT_TRUE(shown(line_form()));
                    retype();
                });
        });
    };
    retype = [&] {
        Keys ks = retyping(kRetyped);
        for (auto& k : alt('O')) ks.push_back(k);
        keys(ks, [&] {
            step(
                "the line taken", [&] { return !shown(line_form()); }, open_line_editor);
        });
    };
    open_line_editor = [&] {
        EXPECT_TRUE(ui.shown.empty()) << ui.shown.front().text;
        keys({{gui::VK_F2, ""}}, [&] {
            step(
                "the line editor", [&] { return line_editor() != nullptr; }, close_line_editor);
        });
    };
    close_line_editor = [&] {
        EDITFORMAT* le = line_editor();
        EXPECT_EQ(le->caption(), "Expression");
        expect_drawn_whole("the line editor", *le);
        qtgui::click(ctl(*le, "PBOK"));
        step(
            "the block editor again", [&] { return line_editor() == nullptr && editor()->enabled(); }, save);
    };
    save = [&] {
        keys(alt('O'), [&] {
            step(
                "the format saved", [&] { return !shown(editor()); },
                [&] {
                    EXPECT_EQ(stored(2), (std::vector<std::string>{std::string("TopLine/1/") + kRetyped,
                                                                   std::string("TopLine/2/") + kThanks}));
                    EXPECT_EQ(stored(1), (std::vector<std::string>{std::string("TopLine/1/") + kTitle,
                                                                   std::string("TopLine/2/") + kThanks}));
                    print();
                });
        });
    };
    print = [&] {
        // The print's parameter window is modal: it is driven from within.
        step(
            "the print's parameter window", [] { return parameter_window() != nullptr; },
            [&] {
                gui::WINDOW* p = parameter_window();
                expect_drawn_whole("the print's parameter window", *p);
                qtgui::click(ctl(*p, "PAGELENGTH"));
                Keys ks = retyping("4");
                keys(ks, [&, p] {
                    qtgui::click(ctl(*p, "ZZONFILE"));
                    qtgui::after(200, [p] { qtgui::click(ctl(*p, "PUSHREPOKBUTTON")); });
                });
            });
        auto r = rt::ref_cast<QTDESIGNEDBILL>(rt::create("QTDESIGNEDBILL"_sym));
        r->PARAMFILENAME = "SIBILL";
        r->MFMTSR = "SI";
        r->MFMTID = 2;
        r->ASKFILENAME = false;
        r->MPROMPT = "Bill No.";
        EXPECT_TRUE(rt::is_true(rt::send(*r, "EXPOSE"_sym, {Value("Sale Bill")})));
        done();
    };
    done = [&] {
        EXPECT_EQ(read("BILL.TXT"), "\r\nSHREE MEDICAL AGENCIES, PUNE\r\nTHANK YOU - VISIT AGAIN\r\n\r\n");
        expect_report_written(dir.win() + "BILL.TXT");
        EXPECT_TRUE(ui.shown.empty()) << ui.shown.front().text;
        finished = true;
        rt::send(*list, "TBEXIT"_sym);
        gui::model().backend().quit_main_loop();
    };

    list = rt::ref_cast<FORMATDESCBROWSER>(rt::create("FORMATDESCBROWSER"_sym, {Value(shell)}));
    rt::send(*list, "SHOW"_sym);
    step(
        "the format list", [&] { return shown(list.get()) && qtgui::widget_visible(*list->grid()); }, copy);
    qtgui::after(60000, [] { gui::model().backend().quit_main_loop(); });
    gui::model().backend().run_main_loop();
    EXPECT_TRUE(finished) << "the road did not come to its end";
}

}  // namespace formatdesigner_qt_test

// The Qt backend without a screen (QT_QPA_PLATFORM=offscreen): fonts and
// dialog units, widgets that follow the model, input through Qt's events,
// the modal loop with timers and exceptions, frames with menus, message
// boxes and printing to PDF.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextDocument>
#include <QToolBar>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/gui/canvas.h"
#include "platform/gui/control.h"
#include "platform/gui/datawindow.h"
#include "platform/gui/dialog.h"
#include "platform/gui/edit.h"
#include "platform/gui/event.h"
#include "platform/gui/listbox.h"
#include "platform/gui/menu.h"
#include "platform/gui/model.h"
#include "platform/gui/palette.h"
#include "platform/gui/qt/qt_internal.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/resource.h"
#include "platform/gui/shell.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"

using namespace gui;

namespace qtgui {
int qt_key_of(int vk);
}

namespace {

struct QtBackendTest : ::testing::Test {
    void SetUp() override {
        rt::register_library();
        register_classes();
        Model::reset(qtgui::make_qt_backend());
        resources().add(DialogTemplate("QtTestForm", 0, 0, 160, 80)
                            .with_caption("Form")
                            .control(100, ControlKind::Edit, "", 5, 5, 80, 12)
                            .named("ENAME")
                            .control(101, ControlKind::CheckBox, "&Print", 5, 22, 60, 10)
                            .named("CKPRINT")
                            .control(102, ControlKind::PushButton, "&Ok", 5, 60, 40, 14)
                            .named("PBOK"));
    }
    void TearDown() override { Model::reset(make_headless_backend()); }
    qtgui::QtBackend& qt() { return static_cast<qtgui::QtBackend&>(model().backend()); }
};

// A dialog whose Ok button ends it; other behaviour by the test.
struct FORM : DIALOGWINDOW {
    std::function<void(FORM&)> on_ok;
    std::function<void(FORM&)> on_timer;
    int oks = 0;
    int ends_after = 1;  // the Ok that ends the dialog
    rt::Value BUTTONCLICK(EVENT* e) override {
        auto* c = dynamic_cast<CONTROLEVENT*>(e);
        if (c && c->NAMESYM() == "PBOK"_sym) {
            ++oks;
            if (on_ok) on_ok(*this);
            if (oks >= ends_after) ENDDIALOG({rt::Value("ok")});
        }
        return rt::Value();
    }
    rt::Value TIMER(rt::Args) override {
        if (on_timer) on_timer(*this);
        return rt::Value();
    }
};

rt::Ref<FORM> make_form() {
    rt::Ref<FORM> f(new FORM);
    f->INIT({rt::Value(), rt::Value("QtTestForm"), rt::Value(true)});
    f->build_layout_controls();
    return f;
}

// Shows a modal window with a script on the loop and a watchdog.
rt::Value run_modal(WINDOW& w, std::function<void()> script) {
    rt::Ref<WINDOW> keep(&w);
    auto late = std::make_shared<bool>(false);
    qtgui::after(0, std::move(script));
    qtgui::after(10000, [keep, late] {
        if (keep->alive()) {
            *late = true;
            rt::send(*keep, "DESTROY"_sym);
        }
    });
    rt::Value r = rt::send(w, "SHOW"_sym, {rt::Value(static_cast<int>(kShowCentered))});
    EXPECT_FALSE(*late) << "the window did not close";
    return r;
}

}  // namespace

TEST_F(QtBackendTest, FacesMapToInstalledFonts) {
    FontSpec shell;  // "MS Shell Dlg" 8
    QFontInfo sans(qtgui::make_qfont(shell));
    EXPECT_FALSE(sans.fixedPitch());
    EXPECT_TRUE(qtgui::families_for(shell).contains(sans.family())) << sans.family().toStdString();
    FontSpec courier{"Courier New", 10};
    courier.fixed_pitch = true;
    EXPECT_TRUE(QFontInfo(qtgui::make_qfont(courier)).fixedPitch());
    FontSpec times{"Times New Roman", 12};
    EXPECT_TRUE(qtgui::families_for(times).contains("DejaVu Serif"));
    // Points at the screen's resolution, as the platform sizes fonts.
    EXPECT_EQ(qtgui::make_qfont(FontSpec{"Arial", 8}).pixelSize(), (8 * qtgui::screen_dpi() + 36) / 72);
}

// The faces the layouts were drawn in, in the faces of Debian's fonts-wine
// that share their metrics: the dialog face is MS Sans Serif's own bitmap
// at 8, 10 and 12 points, in each strike regular and bold (the bitmap
// thickened as the platform thickens it: each glyph one pixel wider), which
// gives the platform's dialog base units (6 x 13 at 96 dots per inch) and
// its narrower text; other sizes and printed pages take outline faces; MS
// Shell Dlg 2 is Tahoma.
TEST_F(QtBackendTest, WindowsFacesTakeTheirMetricCompatibleFaces) {
    ASSERT_TRUE(std::ifstream("/usr/share/wine/fonts/ms_sans_serif.ttf").good())
        << "fonts-wine is not installed (scripts/setup installs it)";
    ASSERT_EQ(qtgui::screen_dpi(), 96);
    FontSpec dialog;  // "MS Shell Dlg" 8
    EXPECT_EQ(QFontInfo(qtgui::make_qfont(dialog)).family(), "MS Sans Serif");
    for (const char* face : {"MS Sans Serif", "Microsoft Sans Serif", "ms sans serif"})
        EXPECT_EQ(QFontInfo(qtgui::make_qfont(FontSpec{face, 8})).family(), "MS Sans Serif") << face;
    EXPECT_EQ(qt().dialog_base_units(dialog), (Size{6, 13}));
    FontSpec arial{"Arial", 8};
    EXPECT_LT(qt().text_extent(dialog, "Enable For Customer").width,
              qt().text_extent(arial, "Enable For Customer").width);
    // Its average character is the width of an "x" (Qt gives a bitmap
    // face's in design units).
    EXPECT_EQ(qtgui::average_char_width(QFontMetrics(qtgui::make_qfont(dialog))),
              QFontMetrics(qtgui::make_qfont(dialog)).horizontalAdvance(QLatin1Char('x')));
    // Each point size in its own strike, whose cell is the line's height;
    // bold the same bitmap one pixel wider a character.
    const std::string text = "Less Ex.Duty";
    const int cells[] = {13, 16, 20};
    int last_width = 0;
    for (int i = 0; i < 3; ++i) {
        const int points = 8 + 2 * i;
        SCOPED_TRACE(points);
        const FontSpec regular{"Microsoft Sans Serif", points}, bold{"Microsoft Sans Serif", points, 0, true};
        const QFontInfo r(qtgui::make_qfont(regular)), b(qtgui::make_qfont(bold));
        EXPECT_EQ(r.family(), "MS Sans Serif");
        EXPECT_EQ(b.family(), "MS Sans Serif");
        EXPECT_FALSE(r.bold());
        EXPECT_TRUE(b.bold());
        EXPECT_EQ(qt().text_extent(regular, text).height, cells[i]);
        EXPECT_EQ(qt().text_extent(bold, text).height, cells[i]);
        const int width = qt().text_extent(regular, text).width;
        EXPECT_GT(width, last_width);
        EXPECT_EQ(qt().text_extent(bold, text).width, width + static_cast<int>(text.size()));
        last_width = width;
    }
    EXPECT_EQ(qt().text_extent(dialog, text).width, qt().text_extent(FontSpec{"MS Sans Serif", 8}, text).width);
    // No strike: the outline face.
    EXPECT_EQ(QFontInfo(qtgui::make_qfont(FontSpec{"MS Sans Serif", 9})).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(qtgui::make_qfont(FontSpec{"MS Sans Serif", 14})).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(qtgui::make_qfont(FontSpec{"MS Shell Dlg 2", 8})).family(), "Tahoma");
    EXPECT_EQ(QFontInfo(qtgui::make_qfont(FontSpec{"Tahoma", 12})).family(), "Tahoma");
    EXPECT_EQ(QFontInfo(qtgui::make_qfont(FontSpec{"Courier New", 10})).family(), "Liberation Mono");
    EXPECT_EQ(QFontInfo(qtgui::make_qfont(FontSpec{"Times New Roman", 12})).family(), "Liberation Serif");
    // Fixedsys has one size on the platform, a cell of 8 x 15: asked at 12
    // points (the mail body), its stand-in draws about that cell, not 16
    // pixels to the em; a page keeps the points asked for.
    for (int points : {9, 12}) {
        const QFontMetrics fixedsys(qtgui::make_qfont(FontSpec{"Fixedsys", points}));
        EXPECT_LE(fixedsys.height(), 16) << points;
        EXPECT_NEAR(fixedsys.horizontalAdvance(QLatin1Char('M')), 8, 1) << points;
    }
    EXPECT_EQ(qtgui::make_qfont(FontSpec{"Fixedsys", 12}, qtgui::FaceUse::Page).pixelSize(), 16);
    // Pages keep outline faces: a bitmap face does not print.
    EXPECT_FALSE(qtgui::families_for(dialog, qtgui::FaceUse::Page).contains("MS Sans Serif"));
    EXPECT_EQ(QFontInfo(qtgui::make_qfont(dialog, qtgui::FaceUse::Page)).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(qtgui::make_qfont(FontSpec{"Tahoma", 8}, qtgui::FaceUse::Page)).family(), "Liberation Sans");
}

// Measures are kept for the fonts measured last: each font keeps its own
// widths (the same text in another size, weight or stretch measures anew),
// a text measured again gives what it gave first, and the height alone is
// the height of the extent.
TEST_F(QtBackendTest, TextsMeasuredAgainInTheirOwnFont) {
    FontSpec small{"Arial", 8}, big{"Arial", 20}, bold{"Arial", 8}, wide{"Courier New", 10};
    bold.bold = true;
    wide.fixed_pitch = true;
    FontSpec narrow = wide;
    narrow.stretch = 60;
    FontSpec bars{"Arial", 10};
    bars.ean13_bars = true;
    const char* const texts[] = {"WWWW 123.45", "Paracetamol 500", "", "  ", "\xCD\xCD"};
    for (int round = 0; round < 2; ++round)
        for (const FontSpec& f : {small, big, bold, wide, narrow})
            for (const char* text : texts) {
                SCOPED_TRACE(f.face + " " + std::to_string(f.point_size) + " '" + text + "'");
                QFontMetrics fm(qtgui::make_qfont(f));
                const Size s = qt().text_extent(f, text);
                EXPECT_EQ(s.width, gui::stretched_width(f, fm.horizontalAdvance(qtgui::qs(text))));
                EXPECT_EQ(s.height, fm.height());
                EXPECT_EQ(qt().text_height(f, text), s.height);
            }
    EXPECT_GT(qt().text_extent(big, "WWWW").width, qt().text_extent(small, "WWWW").width);
    EXPECT_LT(qt().text_extent(narrow, "WWWW").width, qt().text_extent(wide, "WWWW").width);
    EXPECT_EQ(qt().text_height(bars, "4006381333931"), qt().text_extent(bars, "4006381333931").height);
}

TEST_F(QtBackendTest, DialogUnitsFromTheLayoutFont) {
    FontSpec f;
    Size base = qt().dialog_base_units(f);
    QFontMetrics fm(qtgui::make_qfont(f));
    int letters = fm.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(base.width, (letters / 26 + 1) / 2);
    EXPECT_EQ(base.height, fm.height());
    // A bigger font gives bigger units, so layouts scale with their font.
    Size big = qt().dialog_base_units(FontSpec{"MS Shell Dlg", 12});
    EXPECT_GT(big.width, base.width);
    EXPECT_GT(big.height, base.height);
    // Text extents measure the code page's characters.
    EXPECT_EQ(qt().text_extent(f, "\xCD\xCD").width, fm.horizontalAdvance(QString::fromUtf8("══")));
}

TEST_F(QtBackendTest, WidgetsFollowTheModelAndInputGoesThroughIt) {
    rt::Ref<FORM> f = make_form();
    CONTROL& name = *f->control("ENAME"_sym);
    CONTROL& print = *f->control("CKPRINT"_sym);
    CONTROL& ok = *f->control("PBOK"_sym);
    std::string typed;
    bool checked = false;
    f->on_ok = [&](FORM&) {
        typed = name.text_value();
        checked = print.value().logical_value();
    };
    rt::Value r = run_modal(*f, [&] {
        // Placed as the layout says, in pixels of the layout font.
        Rect px = f->layout_rect(*f->layout()->find(100));
        QWidget* w = qt().widget(name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), QRect(px.x, px.y, px.width, px.height));
        EXPECT_EQ(qtgui::widget_text(ok), "&Ok");
        qtgui::click(name);
        qtgui::after(0, [&] {
            // Keys typed on the focused widget reach the model's edit; the
            // code page's e-acute comes back as its byte.
            qtgui::key('C', "C");
            qtgui::key(0, "\x82");
            qtgui::key(VK_SPACE, " ");
            qtgui::after(0, [&] {
                EXPECT_EQ(name.text_value(), "C\x82 ");
                EXPECT_EQ(static_cast<QLineEdit*>(qt().widget(name))->text(), QString::fromUtf8("Cé "));
                qtgui::click(print);
                qtgui::after(0, [&] {
                    EXPECT_TRUE(static_cast<QAbstractButton*>(qt().widget(print))->isChecked());
                    qtgui::click(ok);
                });
            });
        });
    });
    EXPECT_EQ(r.to_text(), "ok");
    EXPECT_EQ(typed, "C\x82 ");
    EXPECT_TRUE(checked);
    EXPECT_EQ(qt().widget(*f), nullptr);  // the peer went with the window
}

TEST_F(QtBackendTest, TimersRunOnTheClockInsideTheModalLoop) {
    rt::Ref<FORM> f = make_form();
    int ticks = 0;
    f->on_timer = [&](FORM& w) {
        if (++ticks == 3) w.ENDDIALOG({rt::Value("timer")});
    };
    f->REGISTERTIMER({rt::Value(0.02)});
    rt::Value r = run_modal(*f, [] {});
    EXPECT_EQ(r.to_text(), "timer");
    EXPECT_EQ(ticks, 3);
}

TEST_F(QtBackendTest, AnExceptionInAHandlerReachesTheCallerOfTheLoop) {
    rt::Ref<FORM> f = make_form();
    f->on_ok = [](FORM&) { throw std::runtime_error("stop the job"); };
    EXPECT_THROW(run_modal(*f, [&] { qtgui::click(*f->control("PBOK"_sym)); }), std::runtime_error);
    EXPECT_FALSE(f->alive());  // a dialog left by an exception does not stay
    // The loops still work afterwards.
    rt::Ref<FORM> g = make_form();
    EXPECT_EQ(run_modal(*g, [&] { qtgui::click(*g->control("PBOK"_sym)); }).to_text(), "ok");
}

TEST_F(QtBackendTest, MessageBoxButtonsAndAnswers) {
    CommonDialogRequest req;
    req.kind = DialogKind::MessageBox;
    req.caption = "Confirm";
    req.text = "Delete this Entry";
    req.box_style = MB_YESNO | MB_ICONQUESTION;
    QStringList seen;
    qtgui::after(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "Confirm");
        EXPECT_EQ(box->text(), "Delete this Entry");
        for (QAbstractButton* b : box->buttons()) seen << b->text();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == "&No") b->click();
    });
    CommonDialogAnswer a = qt().run_common_dialog(req);
    EXPECT_EQ(a.button, IDNO);
    EXPECT_TRUE(seen.contains("&Yes") && seen.contains("&No"));
    // Esc on a Yes/No box answers No.
    qtgui::after(0, [] {
        if (QWidget* box = QApplication::activeModalWidget()) static_cast<QDialog*>(box)->reject();
    });
    EXPECT_EQ(qt().run_common_dialog(req).button, IDNO);
}

TEST_F(QtBackendTest, FrameWithChildWindowAndMenu) {
    struct FRAME : SHELLWINDOW {
        int chosen = 0;
        rt::Value MENUCOMMAND(EVENT* e) override {
            if (auto* m = dynamic_cast<MENUCOMMANDEVENT*>(e)) chosen = m->item_id;
            return rt::Value();
        }
    };
    resources().add(MenuTemplate("QtTestMenu").popup("&File").item(3212, "&Add", "TBADD").separator().item(3213, "E&xit", "TBEXIT").end());
    rt::Ref<FRAME> frame(new FRAME);
    frame->INIT({rt::Value()});
    frame->ENABLESTATUSBAR({rt::Value(true)});
    rt::Value menu(rt::create("MENU"_sym, {rt::Value("QtTestMenu")}));
    rt::send(menu, "SETAUTOUPDATE"_sym, {rt::Value(0)});  // the window list under File
    rt::Value tools(rt::create("TOOLBAR"_sym, {}));
    rt::send(tools, "APPENDITEM"_sym, {rt::Value(129), rt::Value(3213), rt::Value("Exit")});
    rt::assign(menu, "TOOLBAR"_sym, tools);
    frame->set_menu(menu);
    frame->SHOW({rt::Value(static_cast<int>(kShowNormal))});
    rt::Ref<rt::Object> child = rt::create("DATAWINDOW"_sym, {rt::Value(frame.get()), rt::Value("QtTestForm")});
    auto& dw = dynamic_cast<DATAWINDOW&>(*child);
    dw.SHOW({rt::Value(static_cast<int>(kShowNormal))});
    qt().pump();

    auto* main = qobject_cast<QMainWindow*>(qt().widget(*frame)->window());
    ASSERT_NE(main, nullptr);
    QWidget* client = qt().widget(dw);
    ASSERT_NE(client, nullptr);
    EXPECT_NE(qobject_cast<QMdiSubWindow*>(client->parentWidget()), nullptr);
    QList<QAction*> bar = main->menuBar()->actions();
    ASSERT_EQ(bar.size(), 1);
    EXPECT_EQ(bar[0]->text(), "&File");
    QList<QAction*> items = bar[0]->menu()->actions();
    ASSERT_EQ(items.size(), 5);  // Add, separator, Exit, separator, the child window
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[4]->text(), "&1 Form");
    items[0]->trigger();
    qt().pump();
    EXPECT_EQ(frame->chosen, 3212);
    // The menu's tool bar on the frame: its button sends its item's command.
    QToolBar* tb = main->findChild<QToolBar*>();
    ASSERT_NE(tb, nullptr);
    ASSERT_EQ(tb->actions().size(), 1);
    EXPECT_EQ(tb->actions()[0]->toolTip(), "Exit");
    tb->actions()[0]->trigger();
    qt().pump();
    EXPECT_EQ(frame->chosen, 3213);
    // Status messages show in the frame's status bar.
    frame->STATUSMESSAGE({rt::Value("Ready"), rt::Value(1)});
    EXPECT_EQ(main->statusBar()->currentMessage(), "Ready");
    rt::send(*frame, "DESTROY"_sym);
}

TEST_F(QtBackendTest, PagesPrintToAPdfFile) {
    std::string path = ::testing::TempDir() + "vrq-print-" + std::to_string(::getpid()) + ".pdf";
    PrinterSettings p;
    p.device = "PDF";
    p.port = path;
    std::unique_ptr<PrintTarget> t = qt().open_printer(p);
    DeviceCaps c = t->caps();
    EXPECT_EQ(c.dpi_x, 600);
    EXPECT_NEAR(c.physical_width, 2100 * 600 / 254, 2);  // A4 across
    ASSERT_TRUE(t->begin_document("Day Book"));
    for (int page = 1; page <= 2; ++page) {
        Canvas& cv = t->begin_page();
        cv.set_font(FontSpec{"Times New Roman", 12});
        cv.text({100, cv.size().height - 200}, "Page No: " + std::to_string(page));
        cv.line({0, 100}, {cv.size().width, 100});
        t->end_page();
    }
    EXPECT_TRUE(t->end_document());
    t.reset();
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string pdf = ss.str();
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    size_t pages = 0;
    for (size_t at = pdf.find("/Type /Page\n"); at != std::string::npos; at = pdf.find("/Type /Page\n", at + 1)) ++pages;
    for (size_t at = pdf.find("/Type /Page "); at != std::string::npos; at = pdf.find("/Type /Page ", at + 1)) ++pages;
    for (size_t at = pdf.find("/Type /Page/"); at != std::string::npos; at = pdf.find("/Type /Page/", at + 1)) ++pages;
    EXPECT_EQ(pages, 2u);
    std::remove(path.c_str());

    // A job dropped part way leaves no file behind.
    std::unique_ptr<PrintTarget> dropped = qt().open_printer(p);
    ASSERT_TRUE(dropped->begin_document("Dropped"));
    dropped->begin_page();
    dropped->abort_document();
    dropped.reset();
    EXPECT_FALSE(std::ifstream(path).good());
}

TEST_F(QtBackendTest, TheProgramsColourSchemeColoursItsWidgets) {
    set_sys_colors({15, 8}, {rgb(200, 0, 0), rgb(0, 0, 160)});
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(200, 0, 0));
    EXPECT_EQ(QApplication::palette().color(QPalette::Text), QColor(0, 0, 160));
    restore_sys_colors();
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), qtgui::qcolor(standard_sys_color(15)));
}

TEST_F(QtBackendTest, AnExceptionCaughtBetweenTwoLoopsEndsOnlyTheInnerOne) {
    // The outer dialog's first Ok opens an inner dialog whose Ok throws;
    // the outer handler catches it, and the outer dialog goes on until its
    // second Ok.
    rt::Ref<FORM> outer = make_form();
    outer->ends_after = 2;
    std::string caught;
    outer->on_ok = [&](FORM& f) {
        if (f.oks > 1) return;
        rt::Ref<FORM> inner = make_form();
        inner->on_ok = [](FORM&) { throw std::runtime_error("quit the report"); };
        try {
            run_modal(*inner, [inner] { qtgui::click(*inner->control("PBOK"_sym)); });
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
        EXPECT_FALSE(inner->alive());
        rt::Ref<FORM> keep(&f);
        qtgui::after(0, [keep] {
            if (keep->alive()) qtgui::click(*keep->control("PBOK"_sym));
        });
    };
    rt::Value r = run_modal(*outer, [outer] { qtgui::click(*outer->control("PBOK"_sym)); });
    EXPECT_EQ(caught, "quit the report");
    EXPECT_EQ(outer->oks, 2);
    EXPECT_EQ(r.to_text(), "ok");
}

TEST_F(QtBackendTest, JobsPostedFromAnotherThreadRunOnTheWindowThread) {
    rt::Ref<FORM> f = make_form();
    std::thread::id ran_on;
    std::thread worker;
    rt::Value r = run_modal(*f, [&] {
        worker = std::thread([&] {
            model().post_job([&] {
                ran_on = std::this_thread::get_id();
                f->ENDDIALOG({rt::Value("job")});
            });
        });
    });
    worker.join();
    EXPECT_EQ(r.to_text(), "job");
    EXPECT_EQ(ran_on, std::this_thread::get_id());
}

TEST_F(QtBackendTest, ModifiersHeldWhenTheWindowLosesTheActivationAreLetGo) {
    rt::Ref<FORM> f = make_form();
    f->modal = false;
    f->SHOW({rt::Value(static_cast<int>(kShowNormal))});
    qt().pump();
    model().key_input(VK_MENU, true);
    ASSERT_TRUE(model().key_down(VK_MENU));
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(qt().widget(*f)->window(), &deactivate);
    qt().pump();
    EXPECT_FALSE(model().key_down(VK_MENU));
    rt::send(*f, "DESTROY"_sym);
}

TEST_F(QtBackendTest, AClickOnAScrolledListPicksTheRowUnderThePointer) {
    resources().add(DialogTemplate("QtListForm", 0, 0, 120, 60).with_caption("List").control(100, ControlKind::ListBox, "", 5, 5, 80, 40).named("LBCITY"));
    rt::Ref<DIALOGWINDOW> d = rt::ref_cast<DIALOGWINDOW>(
        rt::create("DIALOGWINDOW"_sym, {rt::Value(), rt::Value("QtListForm"), rt::Value(false)}));
    d->build_layout_controls();
    CONTROL& c = *d->control("LBCITY"_sym);
    rt::Array cities;
    for (int i = 1; i <= 30; ++i) cities.add(rt::Value("City " + std::to_string(i)));
    rt::send(c, "FILLUSING"_sym, {rt::Value(cities)});
    d->SHOW({rt::Value(static_cast<int>(kShowNormal))});
    qt().pump();
    auto* list = static_cast<QListWidget*>(qt().widget(c));
    int rh = static_cast<LISTBOX&>(c).row_height();
    list->verticalScrollBar()->setValue(10 * rh);  // ten rows scrolled away
    QWidget* vp = list->viewport();
    QPointF at(10, rh / 2 + 1);  // the first row in view
    QMouseEvent press(QEvent::MouseButtonPress, at, vp->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, vp->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &release);
    qt().pump();
    EXPECT_EQ(c.value().to_text(), "City 11");
    rt::send(*d, "DESTROY"_sym);
}

namespace {

// A dialog that notes the files dropped on it, the links clicked in it and
// the menu commands it receives.
struct DROPFORM : DIALOGWINDOW {
    std::vector<std::string> dropped;
    rt::Value dropped_on;
    std::vector<std::string> links;
    std::vector<int> commands;
    rt::Value DROP(EVENT* e) override {
        if (auto* d = dynamic_cast<DRAGEVENT*>(e)) {
            dropped = d->files;
            dropped_on = d->control;
        }
        return rt::Value();
    }
    rt::Value DISPATCH(EVENT* e) override {
        if (auto* n = dynamic_cast<CONTROLNOTIFYEVENT*>(e); n && n->code == EN_LINK && n->mouse_msg == WM_LBUTTONDOWN)
            links.push_back(n->link_text());
        return DIALOGWINDOW::DISPATCH(e);
    }
    rt::Value PREMENUCOMMAND(EVENT* e) override {
        if (auto* m = dynamic_cast<MENUCOMMANDEVENT*>(e)) commands.push_back(m->item_id);
        return rt::Value();
    }
};

}  // namespace

TEST_F(QtBackendTest, FilesDroppedLinksClickedAndPopUpMenusReachTheModel) {
    resources().add(DialogTemplate("QtDropForm", 0, 0, 200, 100)
                        .with_caption("Drop")
                        .control(100, ControlKind::Edit, "", 5, 5, 80, 12)
                        .named("ENAME")
                        .control(101, ControlKind::RichEdit, "", 5, 22, 180, 60)
                        .named("RTBODY"));
    rt::Ref<DROPFORM> f(new DROPFORM);
    f->INIT({rt::Value(), rt::Value("QtDropForm"), rt::Value(false)});
    f->build_layout_controls();
    CONTROL& name = *f->control("ENAME"_sym);
    auto& body = static_cast<RICHEDIT&>(*f->control("RTBODY"_sym));
    body.set_exstyle(WS_EX_ACCEPTFILES, true);
    body.send(EM_AUTOURLDETECT, 1, 0);
    body.set_value(rt::Value("Mail www.example.test/a now"));
    f->SHOW({rt::Value(static_cast<int>(kShowNormal))});
    qt().pump();

    // A desktop drag of two files onto the body: offered, taken, and the
    // window's DROP gets the files in the program's form, told the control.
    EXPECT_TRUE(qtgui::drop_files(body, {"/tmp/vrq drop/a.txt", "/tmp/b.zip"}));
    qt().pump();
    EXPECT_EQ(f->dropped,
              (std::vector<std::string>{os::to_windows("/tmp/vrq drop/a.txt"), os::to_windows("/tmp/b.zip")}));
    EXPECT_EQ(f->dropped_on.object_value(), &body);
    // The edit takes no files: the drag is refused there.
    f->dropped.clear();
    EXPECT_FALSE(qtgui::drop_files(name, {"/tmp/b.zip"}));
    qt().pump();
    EXPECT_TRUE(f->dropped.empty());

    // A click on the link tells the window which link; one beside it does not.
    qtgui::click_character(body, 8);
    qtgui::click_character(body, 1);
    qt().pump();
    EXPECT_EQ(f->links, (std::vector<std::string>{"www.example.test/a"}));

    // A pop-up menu at a point: the item chosen comes back as the owner's
    // menu command; Esc leaves it with nothing.
    rt::Ref<MENU> menu(new MENU);
    menu->INIT({});
    rt::send(*menu, "INSERTITEM"_sym, {rt::Value(501), rt::Value("&Alpha"), rt::Value("ALPHA"_sym)});
    rt::send(*menu, "INSERTITEM"_sym, {rt::Value(502), rt::Value("&Beta"), rt::Value("BETA"_sym)});
    std::vector<std::string> shown;
    bool chosen = false;
    qtgui::after(50, [&] {
        shown = qtgui::popup_items();
        chosen = qtgui::choose_popup_item("&Beta");
    });
    Point at = name.client_to_screen({0, 0});
    EXPECT_TRUE(rt::is_true(rt::send(*menu, "SHOWASPOPUP"_sym, {rt::Value(f.get()), make_point(at)})));
    EXPECT_TRUE(chosen);
    EXPECT_EQ(shown, (std::vector<std::string>{"&Alpha", "&Beta"}));
    qt().pump();
    EXPECT_EQ(f->commands, (std::vector<int>{502}));
    qtgui::after(50, [] { qtgui::choose_popup_item(""); });
    EXPECT_FALSE(rt::is_true(rt::send(*menu, "SHOWASPOPUP"_sym, {rt::Value(f.get()), make_point(at)})));
    qt().pump();
    EXPECT_EQ(f->commands.size(), 1u);
    rt::send(*f, "DESTROY"_sym);
}

namespace {
std::vector<std::string> qt_warnings;
void keep_warning(QtMsgType, const QMessageLogContext&, const QString& m) { qt_warnings.push_back(m.toStdString()); }
}  // namespace

// The model counts CR LF as two characters, the widget's document as one
// line end: a selection and a link past a line end fall on their own
// characters, and one at the very end stays in the document.
TEST_F(QtBackendTest, AMultiLineEditsSelectionAndLinksFallOnTheirCharactersPastLineEnds) {
    resources().add(DialogTemplate("QtLinesForm", 0, 0, 200, 100)
                        .with_caption("Lines")
                        .control(101, ControlKind::RichEdit, "", 5, 5, 180, 80)
                        .named("RTBODY"));
    rt::Ref<DROPFORM> f(new DROPFORM);
    f->INIT({rt::Value(), rt::Value("QtLinesForm"), rt::Value(false)});
    f->build_layout_controls();
    auto& body = static_cast<RICHEDIT&>(*f->control("RTBODY"_sym));
    body.send(EM_AUTOURLDETECT, 1, 0);
    const std::string text = "Line one\r\nLine two\r\n\r\nMail www.example.test/b now\rend";
    body.set_value(rt::Value(text));
    f->SHOW({rt::Value(static_cast<int>(kShowNormal))});
    qt().pump();
    auto* te = qobject_cast<QPlainTextEdit*>(qtgui::QtBackend::current()->widget(body));
    ASSERT_NE(te, nullptr);
    qt_warnings.clear();
    QtMessageHandler before = qInstallMessageHandler(keep_warning);

    const int two = static_cast<int>(text.find("two"));
    body.set_selection(two, two + 3);
    qt().pump();
    EXPECT_EQ(te->textCursor().selectedText().toStdString(), "two");
    const QList<QTextEdit::ExtraSelection> marks = te->extraSelections();
    ASSERT_EQ(marks.size(), 1);
    EXPECT_EQ(marks[0].cursor.selectedText().toStdString(), "www.example.test/b");
    const int end = static_cast<int>(text.size());
    body.set_selection(end - 3, end);
    qt().pump();
    EXPECT_EQ(te->textCursor().selectedText().toStdString(), "end");
    EXPECT_EQ(te->textCursor().position(), te->document()->characterCount() - 1);

    qInstallMessageHandler(before);
    EXPECT_TRUE(qt_warnings.empty()) << qt_warnings.front();
    rt::send(*f, "DESTROY"_sym);
}

TEST_F(QtBackendTest, ARightClickShowsTheContextMenuOfTheControlOrItsWindow) {
    resources().add(DialogTemplate("QtMenuForm", 0, 0, 200, 60)
                        .with_caption("Menus")
                        .control(100, ControlKind::Edit, "", 5, 5, 80, 12)
                        .named("ENAME")
                        .control(101, ControlKind::Edit, "", 5, 22, 80, 12)
                        .named("ECITY"));
    rt::Ref<DROPFORM> f(new DROPFORM);
    f->INIT({rt::Value(), rt::Value("QtMenuForm"), rt::Value(false)});
    f->build_layout_controls();
    CONTROL& name = *f->control("ENAME"_sym);
    CONTROL& city = *f->control("ECITY"_sym);
    auto make_menu = [](int id, const char* caption) {
        rt::Ref<MENU> m(new MENU);
        m->INIT({});
        rt::send(*m, "INSERTITEM"_sym, {rt::Value(id), rt::Value(caption), rt::Value("ITEM"_sym)});
        return m;
    };
    rt::Ref<MENU> own = make_menu(601, "&Own"), win = make_menu(701, "&Window");
    rt::assign(rt::Value(&name), "CONTEXTMENU"_sym, rt::Value(own.get()));
    rt::assign(rt::Value(f.get()), "CONTEXTMENU"_sym, rt::Value(win.get()));
    f->SHOW({rt::Value(static_cast<int>(kShowNormal))});
    qt().pump();

    // The control's own menu comes up (and no edit menu of Qt's); its item
    // reaches the window as a menu command.
    std::vector<std::string> shown;
    qtgui::after(50, [&] {
        shown = qtgui::popup_items();
        qtgui::choose_popup_item("&Own");
    });
    qtgui::right_click(name);
    qt().pump();
    EXPECT_EQ(shown, (std::vector<std::string>{"&Own"}));
    EXPECT_EQ(f->commands, (std::vector<int>{601}));
    // A control without one shows its window's; Esc runs nothing.
    qtgui::after(50, [&] {
        shown = qtgui::popup_items();
        qtgui::choose_popup_item("");
    });
    qtgui::right_click(city);
    qt().pump();
    EXPECT_EQ(shown, (std::vector<std::string>{"&Window"}));
    EXPECT_EQ(f->commands.size(), 1u);
    qtgui::after(50, [] { qtgui::choose_popup_item("&Window"); });
    qtgui::right_click(city);
    qt().pump();
    EXPECT_EQ(f->commands, (std::vector<int>{601, 701}));
    rt::send(*f, "DESTROY"_sym);
}

TEST_F(QtBackendTest, FixedTextsBreakTheirLinesAndNarrowACaptionALittleTooWide) {
    resources().add(DialogTemplate("QtTextForm", 0, 0, 200, 80)
                        .control(200, ControlKind::Text, "x", 5, 5, 100, 30)
                        .named("TLINES")
                        .control(201, ControlKind::Text, "Confirm Password:", 5, 40, 60, 10)
                        .named("TNARROW")
                        .control(202, ControlKind::Text, "A caption far too long for its control", 5, 55, 40, 10)
                        .named("TCUT"));
    rt::Ref<DIALOGWINDOW> w(new DIALOGWINDOW);
    w->INIT({rt::Value(), rt::Value("QtTextForm"), rt::Value(false)});
    w->build_layout_controls();
    CONTROL& lines = *w->control("TLINES"_sym);
    CONTROL& narrow = *w->control("TNARROW"_sym);
    CONTROL& cut = *w->control("TCUT"_sym);
    auto* ql = qobject_cast<QLabel*>(qt().widget(lines));
    auto* qn = qobject_cast<QLabel*>(qt().widget(narrow));
    auto* qc = qobject_cast<QLabel*>(qt().widget(cut));
    ASSERT_TRUE(ql && qn && qc);
    // CR LF ends a line; a control with room for two lines wraps, one
    // resized to a single line's height no longer does.
    rt::assign(rt::Value(&lines), "CAPTION"_sym, rt::Value("first\r\nsecond"));
    EXPECT_EQ(ql->text(), QStringLiteral("first\nsecond"));
    EXPECT_TRUE(ql->wordWrap());
    lines.set_size({lines.size().width, ql->fontMetrics().height()});
    EXPECT_FALSE(ql->wordWrap());
    // In bold, a caption 5 % wider than its control is drawn narrower and
    // shows whole; one twice as wide keeps its face and is cut.
    FontSpec bold{"Microsoft Sans Serif", 8, 0, true};
    rt::assign(rt::Value(&narrow), "FONT"_sym, make_font(bold));
    rt::assign(rt::Value(&cut), "FONT"_sym, make_font(bold));
    const int need = QFontMetrics(qtgui::make_qfont(bold)).horizontalAdvance(QStringLiteral("Confirm Password:"));
    narrow.set_size({need * 95 / 100, narrow.size().height});
    EXPECT_LT(qn->font().stretch(), 100);
    EXPECT_GT(qn->font().stretch(), 0);
    EXPECT_LE(qn->fontMetrics().horizontalAdvance(qn->text()), qn->width());
    EXPECT_LE(qtgui::widget_text_size(narrow).width, qn->width());
    EXPECT_EQ(qc->font().stretch(), QFont::AnyStretch);
    EXPECT_GT(qc->fontMetrics().horizontalAdvance(qc->text()), qc->width());
    // Wide enough again: the face as it is.
    narrow.set_size({need + 4, narrow.size().height});
    EXPECT_EQ(qn->font().stretch(), QFont::AnyStretch);
    // In the dialog face's bitmap, which cannot be narrowed, the outline
    // face behind it is narrowed in its place; wide enough again, the
    // bitmap comes back.
    rt::assign(rt::Value(&narrow), "FONT"_sym, make_font(FontSpec{}));
    const int bitmap_need = QFontMetrics(qtgui::make_qfont(FontSpec{})).horizontalAdvance(QStringLiteral("Confirm Password:"));
    narrow.set_size({bitmap_need * 95 / 100, narrow.size().height});
    EXPECT_EQ(QFontInfo(qn->font()).family(), "Liberation Sans");
    EXPECT_LE(qn->fontMetrics().horizontalAdvance(qn->text()), qn->width());
    narrow.set_size({bitmap_need + 4, narrow.size().height});
    EXPECT_EQ(QFontInfo(qn->font()).family(), "MS Sans Serif");
    EXPECT_EQ(qn->font().stretch(), QFont::AnyStretch);
    rt::send(*w, "DESTROY"_sym);
}

TEST_F(QtBackendTest, LineEditsShowTheModelsAlignmentMaskAndCaretAndTakeItsKeys) {
    rt::Ref<FORM> f = make_form();
    auto& name = dynamic_cast<EDIT&>(*f->control("ENAME"_sym));
    QLineEdit* le = nullptr;
    auto press = [](int vk, const char* text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        QKeyEvent down(QEvent::KeyPress, qtgui::qt_key_of(vk), mods, QString::fromLatin1(text));
        QApplication::sendEvent(w, &down);
        QKeyEvent up(QEvent::KeyRelease, qtgui::qt_key_of(vk), mods, QString::fromLatin1(text));
        QApplication::sendEvent(w, &up);
    };
    auto hold = [](int vk, bool down) {
        QKeyEvent k(down ? QEvent::KeyPress : QEvent::KeyRelease, qtgui::qt_key_of(vk), Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &k);
    };
    run_modal(*f, [&] {
        le = static_cast<QLineEdit*>(qt().widget(name));
        ASSERT_NE(le, nullptr);
        EXPECT_EQ(le->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        EXPECT_EQ(le->echoMode(), QLineEdit::Normal);
        name.set_style(ES_RIGHT, true);
        name.set_text_value("abcdef");
        qtgui::after(0, [&] {
            EXPECT_EQ(le->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
            name.set_style(ES_RIGHT, false);
            qtgui::click(name);
            qtgui::after(0, [&] {
                EXPECT_EQ(le->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
                // A burst of keys as an X server delivers it: Shift held
                // over two Lefts selects leftward from the end.
                press(VK_END, "");
                hold(VK_SHIFT, true);
                press(VK_LEFT, "");
                press(VK_LEFT, "");
                hold(VK_SHIFT, false);
                qtgui::after(0, [&] {
                    EXPECT_EQ(le->selectedText(), "ef");
                    EXPECT_EQ(le->cursorPosition(), 4);
                    // Delete with the DEL text the toolkit gives it.
                    press(VK_DELETE, "\x7f");
                    qtgui::after(0, [&] {
                        EXPECT_EQ(le->text(), "abcd");
                        EXPECT_EQ(name.text_value(), "abcd");
                        hold(VK_CONTROL, true);
                        press('A', "\x01", Qt::ControlModifier);
                        hold(VK_CONTROL, false);
                        qtgui::after(0, [&] {
                            EXPECT_EQ(le->selectedText(), "abcd");
                            press(VK_HOME, "");
                            hold(VK_SHIFT, true);
                            press(VK_END, "");
                            hold(VK_SHIFT, false);
                            press(VK_BACK, "\b");
                            qtgui::after(0, [&] {
                                EXPECT_EQ(le->text(), "");
                                name.set_style(ES_PASSWORD, true);
                                name.set_text_value("PW");
                                qtgui::after(0, [&] {
                                    EXPECT_EQ(le->echoMode(), QLineEdit::Password);
                                    EXPECT_NE(le->displayText(), "PW");
                                    // One mask for each character typed: the
                                    // blanks that pad a field's value show none,
                                    // and an empty field none at all.
                                    name.set_text_value("SECRET  ");
                                    qtgui::after(0, [&] {
                                        EXPECT_EQ(le->displayText().size(), 6);
                                        name.set_text_value(std::string(8, ' '));
                                        qtgui::after(0, [&] {
                                            EXPECT_EQ(le->displayText(), "");
                                            name.set_style(ES_PASSWORD, false);
                                            name.set_text_value("AB  ");
                                            qtgui::after(0, [&] {
                                                EXPECT_EQ(le->displayText(), "AB  ");
                                                rt::send(*f, "ENDDIALOG"_sym, {rt::Value("done")});
                                            });
                                        });
                                    });
                                });
                            });
                        });
                    });
                });
            });
        });
    });
}

TEST_F(QtBackendTest, AClickInALineEditPutsTheCaretWhereTheToolkitDrawsThatCharacter) {
    rt::Ref<FORM> f = make_form();
    auto& name = dynamic_cast<EDIT&>(*f->control("ENAME"_sym));
    run_modal(*f, [&] {
        QLineEdit* le = static_cast<QLineEdit*>(qt().widget(name));
        ASSERT_NE(le, nullptr);
        // Narrow and wide letters, padded with blanks as data windows fill
        // their edits.
        name.set_text_value("iiiWWWiii       ");
        qtgui::after(0, [&, le] {
            QFontMetrics fm(le->font());
            int y = le->height() / 2;
            auto click_at = [&](int x) {
                QPointF p(x, y), g = le->mapToGlobal(QPointF(x, y));
                QMouseEvent press(QEvent::MouseButtonPress, p, g, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(le, &press);
                QMouseEvent release(QEvent::MouseButtonRelease, p, g, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(le, &release);
                qt().pump();
            };
            // The middle of each of the first characters: the caret goes to
            // the nearer boundary, where Qt itself would put it.
            for (int i = 0; i < 9; ++i) {
                int x0 = fm.horizontalAdvance(le->text().left(i));
                int x1 = fm.horizontalAdvance(le->text().left(i + 1));
                int start = qt().frame_metrics().edit_text_x;
                click_at(start + x0 + (x1 - x0) / 4);
                EXPECT_EQ(name.caret(), i) << "a quarter into character " << i;
                EXPECT_EQ(le->cursorPositionAt(QPoint(start + x0 + (x1 - x0) / 4, y)), i);
                click_at(start + x1 - (x1 - x0) / 4);
                EXPECT_EQ(name.caret(), i + 1) << "three quarters into character " << i;
            }
            // In the blanks after the text: right after its last letter.
            click_at(le->width() - 10);
            EXPECT_EQ(name.caret(), 9);
            EXPECT_EQ(le->cursorPosition(), 9);
            rt::send(*f, "ENDDIALOG"_sym, {rt::Value("done")});
        });
    });
}

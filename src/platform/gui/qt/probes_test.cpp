// The Qt backend's own paths for what the dialog manager and the grid
// promise: one default push button drawn, a fixed dialog the user cannot
// resize, Enter reaching a grid that cannot edit, and a grid over a closed
// table that paints without reading it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QBrush>
#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QWidget>
#include <cmath>
#include <filesystem>

#include "platform/dbf/dbf.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/gui/control.h"
#include "platform/gui/dialog.h"
#include "platform/gui/edit.h"
#include "platform/gui/grid.h"
#include "platform/gui/listbox.h"
#include "platform/gui/model.h"
#include "platform/gui/palette.h"
#include "platform/gui/qt/gridwidget.h"
#include "platform/gui/qt/qt_internal.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/resource.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

using namespace gui;

namespace probes_test {

// Sets up a Qt backend with one small dialog, drives it by sent messages, keys or Qt events, and
// compares what the widgets show with what the model holds. Two recording classes note the calls
// that reach them; they are registered in SetUp because windows and controls are created by class
// name. open() builds and shows the dialog, and settle() follows an action so that the model and
// Qt have exchanged their changes before a widget is read. The grid tests also refresh the grid
// widget by hand and then look at its adapter's data or its painted pixels.
class KEYGRIDQT : public BBROWSER {
    RT_CLASS(KEYGRIDQT)
public:
    std::vector<int> keys;
    // The key is noted before the base class handles it, so it counts even when the browser makes
    // nothing of it.
    rt::Value KEYDOWN(KEYEVENT* e) override {
        keys.push_back(e->KEYCODE());
        return BBROWSER::KEYDOWN(e);
    }
};

const rt::Class& KEYGRIDQT::static_class() {
    // The function's static registers the class on the first call and hands back the same
    // reference afterwards, so repeated SetUp calls do not register it twice.
    static const rt::Class& c = rt::ClassDef<KEYGRIDQT>("KEYGRIDQT", BBROWSER::static_class()).creatable().build();
    return c;
}

// A window whose QUERYCLOSE ends it itself, as the program's panels do.
class QCLOSEFORM : public DIALOGWINDOW {
    RT_CLASS(QCLOSEFORM)
public:
    int queries = 0, closes = 0;
    // Sends ENDWINDOW while the close query is still being answered, then also agrees to the
    // close: the window may be ended by both routes. A sixth entry throws, which turns an endless
    // round of queries into a failed test instead of a hang.
    rt::Value QUERYCLOSE(EVENT*) override {
        if (++queries > 5) throw std::runtime_error("QUERYCLOSE entered again and again");
        rt::send(*this, "ENDWINDOW"_sym);
        return rt::Value(true);
    }
    rt::Value CLOSE(EVENT* e) override {
        ++closes;
        return DIALOGWINDOW::CLOSE(e);
    }
};

const rt::Class& QCLOSEFORM::static_class() {
    static const rt::Class& c =
        rt::ClassDef<QCLOSEFORM>("QCLOSEFORM", DIALOGWINDOW::static_class()).creatable().build();
    return c;
}

struct QtProbe : ::testing::Test {
    // The window open() made last. open() overwrites it without destroying the old one, so a test
    // that opens several must send DESTROY between them.
    rt::Ref<WINDOW> win;
    void SetUp() override {
        rt::register_library();
        register_classes();
        dbf::register_library();
        // Called for their side effect: without the registration the template's custom control and
        // the create by symbol would not find these classes.
        KEYGRIDQT::static_class();
        QCLOSEFORM::static_class();
        // The Qt backend is in place before a test creates a window, so the windows get Qt widgets
        // as peers.
        Model::reset(qtgui::make_qt_backend());
        // The order of the controls is the tab order the first test walks: edit, grid, Delete, Ok,
        // combo box. PBOK is the template's default button, and the names given here are the
        // symbols the tests look controls up by.
        resources().add(DialogTemplate("QtProbe", 0, 0, 200, 120)
                            .with_caption("Probe")
                            .control(100, ControlKind::Edit, "", 5, 5, 80, 12)
                            .named("ENAME")
                            .custom(101, "KEYGRIDQT", "", 5, 20, 190, 70)
                            .named("GRID")
                            .control(102, ControlKind::PushButton, "&Delete", 5, 100, 40, 14)
                            .named("PBDELETE")
                            .control(103, ControlKind::DefPushButton, "&Ok", 50, 100, 40, 14)
                            .named("PBOK")
                            .control(104, ControlKind::ComboBox, "", 100, 5, 80, 40, CBS_DROPDOWN)
                            .named("CB"));
    }
    void TearDown() override {
        // A test may have destroyed its window already or never used win. A live one goes while
        // the Qt backend that owns its widgets is still installed.
        if (win && win->alive()) rt::send(*win, "DESTROY"_sym);
        Model::reset(make_headless_backend());
    }
    // The unchecked cast holds between SetUp and TearDown, while the model's backend is the Qt
    // one.
    qtgui::QtBackend& qt() { return static_cast<qtgui::QtBackend&>(model().backend()); }
    void settle() {
        // Work passes to and fro: the pump brings model changes to Qt, and Qt's events may leave
        // new messages for the model. Five rounds let such chains run out and keep the wait
        // bounded.
        for (int i = 0; i < 5; ++i) {
            qt().pump();
            QCoreApplication::processEvents();
        }
    }
    void open(const rt::Value& server) {
        win =
            rt::ref_cast<WINDOW>(rt::create("DIALOGWINDOW"_sym, {rt::Value(), rt::Value("QtProbe"), rt::Value(false)}));
        // The controls are built ahead of SHOW so that the grid exists to receive USE and has its
        // server before it is first shown. A nil server leaves the grid without one.
        win->build_layout_controls();
        if (!server.is_nil()) rt::send(*win->control("GRID"_sym), "USE"_sym, {server});
        rt::send(*win, "SHOW"_sym);
        settle();
    }
    // Feeds the key straight to the model, with a character only for Tab and Return. Shift goes
    // down before the key and comes up after it, so it is held for both the press and the release.
    void key(int vk, bool shift = false) {
        if (shift) model().key_input(VK_SHIFT, true);
        model().key_input(vk, true, vk == VK_TAB ? '\t' : vk == VK_RETURN ? '\r' : 0);
        settle();
        model().key_input(vk, false);
        if (shift) model().key_input(VK_SHIFT, false);
        settle();
    }
    int defaults_drawn() {
        int n = 0;
        // Each true adds one, so two buttons drawn as default give 2 and none gives 0; both fail a
        // check for 1.
        for (const char* b : {"PBDELETE", "PBOK"}) n += qtgui::widget_is_default(*win->control(rt::Symbol(b)));
        return n;
    }
};

}  // namespace probes_test

using namespace probes_test;

TEST_F(QtProbe, OneDefaultButtonIsDrawnAndTheDialogKeepsItsSize) {
    open(rt::Value());
    EXPECT_FALSE(qtgui::window_resizable(*win));
    EXPECT_TRUE(qtgui::widget_is_default(*win->control("PBOK"_sym)));
    rt::send(*win->control("ENAME"_sym), "SETFOCUS"_sym);
    settle();
    // Shift+Tab over the combo box and Ok to Delete, Tab round to the edit:
    // one default drawn at every step, Ok again at the end.
    for (int i = 0; i < 3; ++i) {
        key(VK_TAB, true);
        EXPECT_EQ(defaults_drawn(), 1);
    }
    // Three steps back from the edit end on Delete, and a focused push button takes the default
    // mark from Ok.
    EXPECT_TRUE(qtgui::widget_is_default(*win->control("PBDELETE"_sym)));
    for (int i = 0; i < 3; ++i) {
        key(VK_TAB);
        EXPECT_EQ(defaults_drawn(), 1);
    }
    EXPECT_EQ(model().focus(), win->control("ENAME"_sym));
    // With the focus on the edit no push button claims the mark, so it must have returned to the
    // template's own default.
    EXPECT_TRUE(qtgui::widget_is_default(*win->control("PBOK"_sym)));
    EXPECT_EQ(defaults_drawn(), 1);
}

TEST_F(QtProbe, EnterReachesAGridThatCannotEdit) {
    rt::Array structure{rt::Value(rt::Array{"NAME", "C", 10, 0})};
    rt::Value server(
        rt::create("BARRAYSERVER"_sym, {rt::Value(structure), rt::Value(rt::Array{rt::Value(rt::Array{"Dolo"})})}));
    open(server);
    // The cast succeeds because the template names KEYGRIDQT as the class of its custom control.
    auto* grid = dynamic_cast<KEYGRIDQT*>(win->control("GRID"_sym));
    ASSERT_TRUE(grid);
    rt::send(*grid, "SETFOCUS"_sym);
    settle();
    qtgui::key(VK_RETURN, "\r");
    settle();
    // The whole list is compared, so a Return that is lost and one delivered twice both fail.
    EXPECT_EQ(grid->keys, std::vector<int>{VK_RETURN});
    // The dialog has a default button; Enter must not have ended the window on its way to the
    // grid.
    EXPECT_TRUE(win->alive());
}

TEST_F(QtProbe, AGridOverAClosedTablePaintsWithoutReadingIt) {
    // The process id in the name keeps test processes running side by side out of each other's
    // directory.
    std::string dir = (std::filesystem::temp_directory_path() / ("vrq-probe-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(dir);
    std::string path = dir + "/ITEMS.DBF";
    dbf::Table::create(path, {{"PNAME", 'C', 10, 0}});
    {
        // The three records are written through a work area of their own, closed before the server
        // opens the same file.
        auto a = dbf::WorkArea::open(path, dbf::OpenOptions{false, false, true, "SETUP"});
        for (int i = 0; i < 3; ++i) {
            a->append();
            a->put(1, rt::Value("Item"));
        }
        a->close();
    }
    int calls = 0;
    // Counts the errors raised from here on, including any from painting. The handler refers to
    // the local counter, so the previous one is put back before the test returns.
    rt::ErrorHandler prev = rt::set_error_handler([&](rt::Error&) {
        ++calls;
        return rt::Value(false);
    });
    {
        rt::Value server(rt::create("DBSERVER"_sym, {rt::Value(path)}));
        open(server);
        BBROWSER& g = *dynamic_cast<BBROWSER*>(win->control("GRID"_sym));
        auto* w = static_cast<qtgui::GridWidget*>(qt().widget(g));
        w->refresh_now();
        EXPECT_EQ(w->adapter()->rowCount(), 3);
        // The table closes under a window that stays open, with the grid still attached to the
        // server.
        rt::send(server, "CLOSE"_sym);
        settle();
        w->refresh_now();
        // Grabbing renders the widget at once, which forces a paint over the closed table rather
        // than waiting for Qt to ask for one.
        w->grab();
        settle();
        // The adapter goes from three rows to none, so the paint has no cell to fetch from the
        // table.
        EXPECT_EQ(w->adapter()->rowCount(), 0);
        EXPECT_EQ(calls, 0);
        // Destroyed here, while the server value still exists and before the file is removed;
        // TearDown then finds the window no longer alive.
        rt::send(*win, "DESTROY"_sym);
    }
    rt::set_error_handler(std::move(prev));
    std::filesystem::remove_all(dir);
}

TEST_F(QtProbe, TemplatesAndEditableComboBoxesShowWhatTheModelHolds) {
    open(rt::Value());
    auto& ed = dynamic_cast<EDIT&>(*win->control("ENAME"_sym));
    ed.picture = "@D";
    // An empty date still shows its separators: two blanks, a slash, two blanks, a slash and four
    // blanks, ten characters in all.
    ed.set_value(rt::Value::date(0));
    settle();
    EXPECT_EQ(qtgui::widget_text(ed), "  /  /    ");
    rt::send(ed, "SETFOCUS"_sym);
    settle();
    // Only the eight digits are typed and the picture supplies the slashes. A digit's character
    // code is also its virtual key code, so one value serves as both.
    for (char c : std::string("01042024")) {
        qtgui::key(c, std::string(1, c));
        settle();
    }
    EXPECT_EQ(qtgui::widget_text(ed), "01/04/2024");

    auto& cb = dynamic_cast<COMBOBOX&>(*win->control("CB"_sym));
    rt::send(cb, "FILLUSING"_sym, {rt::Value(rt::Array{"Cash", "Credit"})});
    // The value is in neither of the list's two entries; an editable combo box must show it all
    // the same.
    cb.assign_value(rt::Value("Cheque"));
    settle();
    EXPECT_EQ(qtgui::widget_text(cb), "Cheque");
    rt::send(cb, "SETFOCUS"_sym);
    settle();
    qtgui::key('X', "x");
    settle();
    EXPECT_EQ(qtgui::widget_text(cb), "Chequex");
    qtgui::key(VK_ESCAPE, "\x1b");
    settle();
    // Escape drops the typed letter and brings back the assigned value, not an entry of the list.
    EXPECT_EQ(qtgui::widget_text(cb), "Cheque");
}

TEST_F(QtProbe, TheCloseBoxOfAWindowThatEndsItselfInQuerycloseClosesItOnce) {
    rt::Ref<QCLOSEFORM> w =
        rt::ref_cast<QCLOSEFORM>(rt::create("QCLOSEFORM"_sym, {rt::Value(), rt::Value("QtProbe"), rt::Value(false)}));
    rt::send(*w, "SHOW"_sym);
    settle();
    // The close event belongs to the top-level widget, while the backend's widget() gives the
    // client area inside it.
    QWidget* top = qt().widget(*w)->window();
    QCloseEvent close;
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
    QApplication::sendEvent(top, &close);
    settle();
    // The reference keeps the object readable after its window has ended, so the counters can
    // still be checked.
    EXPECT_FALSE(w->alive());
    EXPECT_EQ(w->queries, 1);
    EXPECT_EQ(w->closes, 1);
}

TEST_F(QtProbe, TheGridDrawsItsCurrentColoursAndTheSelectionMark) {
    rt::Array structure{rt::Value(rt::Array{"NAME", "C", 10, 0})};
    rt::Value server(rt::create(
        "BARRAYSERVER"_sym,
        {rt::Value(structure), rt::Value(rt::Array{rt::Value(rt::Array{"Dolo"}), rt::Value(rt::Array{"Crocin"})})}));
    open(server);
    BBROWSER& g = *dynamic_cast<BBROWSER*>(win->control("GRID"_sym));
    rt::assign(g, "CURRENTBACKGROUND"_sym, make_color(rgb(200, 0, 0)));
    // Records count from 1 and adapter rows from 0: record 2 becomes the current row at index 1,
    // and the selection set on record 1 is looked for at index 0.
    rt::send(server, "GOTO"_sym, {rt::Value(2)});
    rt::send(g, "SELECTIONSET"_sym, {rt::Value("SINGLE"_sym), rt::Value(1), rt::Value(1), rt::Value(1)});
    rt::send(g, "SETFOCUS"_sym);
    settle();
    auto* w = static_cast<qtgui::GridWidget*>(qt().widget(g));
    w->refresh_now();
    qtgui::GridAdapter* a = w->adapter();
    QBrush current = a->data(a->index(1, 0), Qt::BackgroundRole).value<QBrush>();
    EXPECT_EQ(current.color(), QColor(200, 0, 0));
    // Only the presence of a background is checked, not its colour. After the removal the same
    // cell must answer with an invalid variant, which leaves the view to its ordinary background.
    QVariant marked = a->data(a->index(0, 0), Qt::BackgroundRole);
    EXPECT_TRUE(marked.isValid());
    rt::send(g, "SELECTIONREMOVE"_sym, {rt::Value("SINGLE"_sym), rt::Value(1), rt::Value(1), rt::Value(1)});
    w->refresh_now();
    EXPECT_FALSE(a->data(a->index(0, 0), Qt::BackgroundRole).isValid());
}

namespace probes_test {

// The contrast of two colours as the accessibility guidelines measure it
// (1: none, 21: black on white).
double contrast(QColor a, QColor b) {
    auto lum = [](QColor c) {
        // Turns a channel of 0 to 255 into linear light. A value of 10 gives 0.0392 and takes the
        // straight branch; 11 gives 0.0431 and takes the power curve.
        auto ch = [](int v) {
            double x = v / 255.0;
            return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * ch(c.red()) + 0.7152 * ch(c.green()) + 0.0722 * ch(c.blue());
    };
    double la = lum(a), lb = lum(b);
    // The lighter colour is always on top, so the order of the arguments does not matter. White on
    // black gives 1.05 / 0.05 = 21, two equal colours give 1, and the added 0.05 keeps the divisor
    // above zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace probes_test

// The current row as Qt paints it: the background at the cell's free end,
// and the strongest contrast any pixel of the text has against it.
TEST_F(QtProbe, TheCurrentRowsTextCanBeReadOnItsBackground) {
    using probes_test::contrast;
    rt::Array structure{rt::Value(rt::Array{"NAME", "C", 12, 0})};
    struct Case {
        const char* what;
        bool scheme;              // the program's colour scheme in force
        bool highlight_text;      // the grid's text colour set as the program's lists set it
        bool focused;
    };
    const Case cases[] = {
        {"standard colours", false, false, true},
        {"the program's list, scheme in force", true, true, true},
        {"the program's list, standard colours", false, true, true},
        {"the program's list, not focused", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The colours are settled before the window opens. The other branch restores them
        // explicitly because the case before may have left the scheme in force.
        if (c.scheme)
            set_sys_colors({13, 14}, {rgb(222, 181, 139), rgb(0, 50, 50)});
        else
            restore_sys_colors();
        rt::Value server(rt::create(
            "BARRAYSERVER"_sym,
            {rt::Value(structure), rt::Value(rt::Array{rt::Value(rt::Array{"MEDICO PHARMA"}), rt::Value(rt::Array{"SHREE AGENCY"})})}));
        open(server);
        BBROWSER& g = *dynamic_cast<BBROWSER*>(win->control("GRID"_sym));
        if (c.highlight_text) {
            rt::assign(g, "CURRENTFOREGROUND"_sym, make_color(rgb(0, 50, 50)));
            rt::assign(g, "INACTIVESELECTEDBACKGROUND"_sym,
                       rt::Value(rt::create("BRUSH"_sym, {make_color(rgb(214, 214, 214))})));
        }
        rt::send(server, "GOTO"_sym, {rt::Value(2)});
        // With the focus on the edit the grid still has a current row, but must draw it as an
        // unfocused list does.
        rt::send(c.focused ? *win->control("GRID"_sym) : *win->control("ENAME"_sym), "SETFOCUS"_sym);
        settle();
        auto* w = static_cast<qtgui::GridWidget*>(qt().widget(g));
        w->refresh_now();
        settle();
        QTableView* view = w->view();
        QRect cell = view->visualRect(w->adapter()->index(1, 0));
        ASSERT_FALSE(cell.isEmpty());
        // The viewport is grabbed, not the whole view, because visualRect gives the cell in the
        // viewport's coordinates.
        QImage img = view->viewport()->grab().toImage();
        QColor bg = img.pixelColor(cell.right() - 3, cell.center().y());
        // Starts from the lowest possible contrast. Smoothed letter edges are paler than their
        // strokes, so the strongest pixel speaks for the text; the cell's border pixels are left
        // out so that a grid line is not taken for a letter.
        double best = 1;
        for (int y = cell.top() + 1; y < cell.bottom(); ++y)
            for (int x = cell.left() + 1; x < cell.right() - 1; ++x) best = std::max(best, contrast(img.pixelColor(x, y), bg));
        EXPECT_GE(best, 4.5) << "background " << bg.name().toStdString();
        // The other row keeps the list's own colours.
        QRect plain = view->visualRect(w->adapter()->index(0, 0));
        EXPECT_NE(img.pixelColor(plain.right() - 3, plain.center().y()), bg);
        rt::send(*win, "DESTROY"_sym);
    }
    // The last case runs with the scheme in force, which would otherwise carry over into later
    // tests.
    restore_sys_colors();
}


// The cell being edited is drawn as a line edit: the caret where the keys
// put it, the selection in the highlight colour. The keys are sent to the
// grid as Qt delivers them (Delete with its character 127).
TEST_F(QtProbe, TheCellEditShowsItsCaretAndSelection) {
    using probes_test::contrast;
    restore_sys_colors();
    rt::Array structure{rt::Value(rt::Array{"NAME", "C", 12, 0})};
    rt::Value server(rt::create(
        "BARRAYSERVER"_sym,
        {rt::Value(structure), rt::Value(rt::Array{rt::Value(rt::Array{"OMEPRAZOLE"}), rt::Value(rt::Array{"ZINC"})})}));
    open(server);
    BBROWSER& g = *dynamic_cast<BBROWSER*>(win->control("GRID"_sym));
    g.editable = true;
    rt::send(g, "SETFOCUS"_sym);
    settle();
    auto* w = static_cast<qtgui::GridWidget*>(qt().widget(g));
    QTableView* view = w->view();
    // Each event is handled before the next, as a user's keys are.
    auto post = [&](QEvent::Type type, int qkey, Qt::KeyboardModifiers mods, const QString& text = {}) {
        // The event is handled before sendEvent returns, so a local one is enough.
        QKeyEvent e(type, qkey, mods, text);
        QApplication::sendEvent(view->viewport(), &e);
        settle();
    };
    auto send_key = [&](int qkey, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
        bool shift = mods & Qt::ShiftModifier;
        // Shift is sent as a key of its own around the other key, besides being in its modifiers,
        // as a keyboard does it. Its release carries no modifier, since Shift is up by then.
        if (shift) post(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
        post(QEvent::KeyPress, qkey, mods, text);
        post(QEvent::KeyRelease, qkey, mods, text);
        if (shift) post(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
        w->refresh_now();
        settle();
    };
    g.open_columns()[0]->width = 150;  // room for the caret after the text
    send_key(Qt::Key_F2);
    ASSERT_TRUE(g.editing());
    QRect cell = view->visualRect(w->adapter()->index(0, 0));
    QColor base = view->palette().color(QPalette::Base);
    QFontMetrics fm(view->font());
    // Whether the caret (or a selection) is drawn at x: the column of pixels
    // above and below the letters differs from the edit's background.
    auto marked_at = [&](int x) {
        QImage img = view->viewport()->grab().toImage();
        // Both the top and the bottom of the cell must stand out: a caret or a selection runs the
        // cell's height, while a letter's stroke does not reach both places.
        return contrast(img.pixelColor(x, cell.top() + 2), base) >= 3 &&
               contrast(img.pixelColor(x, cell.bottom() - 2), base) >= 3;
    };
    // The text starts three pixels inside the cell. F2 puts the caret after the last letter, so
    // the mark is expected at the text's full width and not at its start; Home swaps the two.
    int start = cell.left() + 3, end = start + fm.horizontalAdvance("OMEPRAZOLE");
    EXPECT_TRUE(marked_at(end));
    EXPECT_FALSE(marked_at(start));
    send_key(Qt::Key_Home);
    EXPECT_TRUE(marked_at(start));
    EXPECT_FALSE(marked_at(end));
    // Delete as Qt sends it takes the first letter and types nothing.
    send_key(Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7F)));
    // The first letter is gone and character 127 has not been inserted in its place.
    EXPECT_EQ(g.edit_text(), "MEPRAZOLE");
    // Shift+End selects to the end: the selection spans the text.
    int inside = start + fm.horizontalAdvance("MEPR");
    auto pixel = [&](int x) { return view->viewport()->grab().toImage().pixelColor(x, cell.top() + 2); };
    // Taken before the selection is made, so that the highlight found afterwards can only come
    // from Shift+End. The point lies after the fourth letter, well away from the caret at the
    // start.
    EXPECT_EQ(pixel(inside), base);
    send_key(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(pixel(inside), view->palette().color(QPalette::Highlight));
    send_key(Qt::Key_Escape);
    EXPECT_FALSE(g.editing());
}

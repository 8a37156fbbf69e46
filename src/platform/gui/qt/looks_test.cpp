// What Qt draws and where it places it, against what the model holds: a
// closed combo box as tall as an edit with its list below, tab pages under
// a strip that shows whole captions, windows that come into view inside
// their frame or the screen, the windows' icons and a status bar that
// follows the model's messages.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <QStyleOptionButton>
#include <QTabBar>

#include "platform/gui/control.h"
#include "platform/gui/datawindow.h"
#include "platform/gui/dialog.h"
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
#include "platform/runtime/functions.h"

using namespace gui;

namespace {

struct QtLooks : ::testing::Test {
    std::vector<rt::Ref<WINDOW>> windows;
    void SetUp() override {
        rt::register_library();
        register_classes();
        Model::reset(qtgui::make_qt_backend());
        // A form with an edit, a list-only combo box whose list reaches over
        // the edit below it, and a tab control of three tabs.
        resources().add(DialogTemplate("LooksForm", 0, 0, 260, 150)
                            .with_caption("Looks")
                            .control(100, ControlKind::Edit, "", 5, 5, 80, 12)
                            .named("ENAME")
                            .control(101, ControlKind::ComboBox, "", 5, 22, 80, 60, CBS_DROPDOWNLIST)
                            .named("CBDRIVE")
                            .control(102, ControlKind::Edit, "", 5, 39, 80, 12)
                            .named("EPATH")
                            .control(103, ControlKind::TabControl, "", 90, 5, 165, 140)
                            .named("TABS"));
        // A page: a child dialog laid out from its own top-left corner, with
        // a group box along its top edge.
        resources().add(DialogTemplate("LooksPage", 0, 0, 160, 120)
                            .with_style(WS_CHILD)
                            .control(200, ControlKind::GroupBox, "System Controls", 2, 0, 150, 60)
                            .named("GBSYSTEM")
                            .control(201, ControlKind::Edit, "", 8, 12, 60, 12)
                            .named("EREMARK"));
        resources().add(DialogTemplate("LooksChild", 0, 0, 200, 80)
                            .with_style(WS_CHILD | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME)
                            .with_caption("Transfer")
                            .control(300, ControlKind::Edit, "", 5, 5, 80, 12)
                            .named("EMONTH")
                            .control(301, ControlKind::PushButton, "&Ok", 5, 60, 40, 14)
                            .named("PBOK"));
    }
    void TearDown() override {
        for (auto it = windows.rbegin(); it != windows.rend(); ++it)
            if ((*it)->alive()) rt::send(**it, "DESTROY"_sym);
        windows.clear();
        Model::reset(make_headless_backend());
    }
    qtgui::QtBackend& qt() { return static_cast<qtgui::QtBackend&>(model().backend()); }
    void settle() {
        for (int i = 0; i < 5; ++i) {
            qt().pump();
            QCoreApplication::processEvents();
        }
    }
    WINDOW& form() {
        rt::Ref<WINDOW> w =
            rt::ref_cast<WINDOW>(rt::create("DIALOGWINDOW"_sym, {rt::Value(), rt::Value("LooksForm"), rt::Value(false)}));
        w->build_layout_controls();
        windows.push_back(w);
        return *w;
    }
    // A frame with a menu, a tool bar and a status bar, as the program's.
    SHELLWINDOW& frame() {
        if (!resources().menu("LooksMenu"))
            resources().add(MenuTemplate("LooksMenu").popup("&Sales").item(3300, "&Export", "EXPORT").end());
        rt::Ref<SHELLWINDOW> f(new SHELLWINDOW);
        f->INIT({rt::Value()});
        rt::Value menu(rt::create("MENU"_sym, {rt::Value("LooksMenu")}));
        rt::Value tools(rt::create("TOOLBAR"_sym, {}));
        rt::send(tools, "APPENDITEM"_sym, {rt::Value(129), rt::Value(3300), rt::Value("Export")});
        rt::assign(menu, "TOOLBAR"_sym, tools);
        f->set_menu(menu);
        f->SHOW({rt::Value(static_cast<int>(kShowNormal))});
        windows.push_back(f);
        settle();
        return *f;
    }
    QMainWindow* main_of(WINDOW& f) { return qobject_cast<QMainWindow*>(qt().widget(f)->window()); }
};

}  // namespace

TEST_F(QtLooks, AClosedComboBoxIsAsTallAsAnEditAndOpensItsListBelow) {
    WINDOW& w = form();
    rt::send(w, "SHOW"_sym);
    auto& cb = dynamic_cast<COMBOBOX&>(*w.control("CBDRIVE"_sym));
    rt::send(cb, "FILLUSING"_sym, {rt::Value(rt::Array{"A", "C", "Z"})});
    settle();
    auto* combo = qobject_cast<QComboBox*>(qt().widget(cb));
    auto* edit = qobject_cast<QLineEdit*>(qt().widget(*w.control("ENAME"_sym)));
    auto* below = qt().widget(*w.control("EPATH"_sym));
    ASSERT_TRUE(combo && edit && below);
    // The model keeps the height with the list; the box drawn is an edit's.
    EXPECT_GT(cb.rect().height, 2 * edit->height());
    EXPECT_LE(combo->height(), edit->height() + 6);
    EXPECT_GE(combo->height(), combo->fontMetrics().height() + 4);
    EXPECT_LE(combo->geometry().bottom(), below->geometry().top()) << "the closed box covers the edit below";

    // A font set later sizes the closed box again.
    rt::assign(rt::Value(&cb), "FONT"_sym, make_font(FontSpec{"Courier New", 14, 2}));
    settle();
    EXPECT_GE(combo->height(), combo->fontMetrics().height() + 4);
    EXPECT_LT(combo->height(), cb.rect().height);

    // The list the model opens lies under the box.
    rt::send(cb, "SETFOCUS"_sym);
    cb.dropped = true;
    model().backend().update_peer(cb, kChangeValue);
    settle();
    QWidget* list = combo->view()->window();
    ASSERT_TRUE(list->isVisible());
    EXPECT_GE(list->geometry().top(), combo->mapToGlobal(QPoint(0, combo->height())).y() - 1);
    combo->hidePopup();
    settle();
    EXPECT_FALSE(cb.dropped);
}

TEST_F(QtLooks, TabPagesLieUnderTheStripAndTheTabsShowTheirWholeCaptions) {
    WINDOW& w = form();
    auto& tabs = dynamic_cast<TABCONTROL&>(*w.control("TABS"_sym));
    // Bold captions, as the program's parameter dialogs give them.
    FontSpec bold;
    bold.bold = true;
    rt::assign(rt::Value(&tabs), "FONT"_sym, make_font(bold));
    std::vector<rt::Ref<WINDOW>> pages;
    for (const char* caption : {"System", "Posting A/c", "Account"}) {
        rt::Ref<WINDOW> p =
            rt::ref_cast<WINDOW>(rt::create("DIALOGWINDOW"_sym, {rt::Value(&w), rt::Value("LooksPage"), rt::Value(false)}));
        p->build_layout_controls();
        rt::send(tabs, "APPENDTAB"_sym, {rt::Value(rt::Symbol(std::string("P") + caption[0])), rt::Value(caption), rt::Value(p.get())});
        pages.push_back(p);
    }
    rt::send(w, "SHOW"_sym);
    settle();
    auto* bar = qobject_cast<QTabBar*>(qt().widget(tabs));
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->count(), 3);
    int strip_bottom = 0;
    for (int i = 0; i < bar->count(); ++i) {
        QRect t = bar->tabRect(i);
        EXPECT_GE(t.width(), bar->fontMetrics().horizontalAdvance(bar->tabText(i))) << bar->tabText(i).toStdString();
        EXPECT_GE(t.height(), bar->fontMetrics().height());
        EXPECT_LE(t.right(), bar->width());
        strip_bottom = std::max(strip_bottom, bar->mapToParent(t.bottomLeft()).y());
    }
    // Each page, and its group box's title, starts under the strip, inside
    // the tab control; only the page in front shows.
    for (size_t i = 0; i < pages.size(); ++i) {
        QWidget* page = qt().widget(*pages[i]);
        ASSERT_NE(page, nullptr);
        EXPECT_GT(page->geometry().top(), strip_bottom) << i;
        EXPECT_TRUE(bar->geometry().contains(page->geometry())) << i;
        QWidget* group = qt().widget(*pages[i]->control("GBSYSTEM"_sym));
        EXPECT_GT(group->mapTo(page->parentWidget(), QPoint(0, 0)).y(), strip_bottom) << i;
        EXPECT_EQ(page->isVisible(), i == 0) << i;
    }
    rt::send(tabs, "SELECTTAB"_sym, {rt::Value("PA"_sym)});
    settle();
    EXPECT_TRUE(qt().widget(*pages[2])->isVisible());
    EXPECT_GT(qt().widget(*pages[2])->geometry().top(), strip_bottom);
}

TEST_F(QtLooks, WindowsComeIntoViewInsideTheirFrameOrTheScreen) {
    SHELLWINDOW& f = frame();
    QMainWindow* main = main_of(f);
    ASSERT_NE(main, nullptr);
    auto* area = qobject_cast<QMdiArea*>(main->centralWidget());
    ASSERT_NE(area, nullptr);
    // The model's client area is the part the frame's menu, tool bar and
    // status bar leave to the children.
    EXPECT_EQ(area->viewport()->height(), f.client_size().height);
    EXPECT_EQ(area->viewport()->width(), f.client_size().width);

    // A child placed at the bottom left and then grown (as the screen
    // scaling grows a window) still shows whole when it comes up.
    rt::Ref<WINDOW> child =
        rt::ref_cast<WINDOW>(rt::create("DIALOGWINDOW"_sym, {rt::Value(&f), rt::Value("LooksChild"), rt::Value(false)}));
    child->build_layout_controls();
    windows.push_back(child);
    ASSERT_EQ(child->parent(), &f);
    child->set_origin({0, 0});
    child->set_rect({child->rect().x, child->rect().y, child->rect().width + 40, child->rect().height + 60});
    rt::send(*child, "SHOW"_sym);
    settle();
    auto* sub = qobject_cast<QMdiSubWindow*>(qt().widget(*child)->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(area->viewport()->rect().contains(sub->geometry())) << sub->geometry().y() << "+" << sub->geometry().height();
    QWidget* ok = qt().widget(*child->control("PBOK"_sym));
    QRect okr(ok->mapTo(area->viewport(), QPoint(0, 0)), ok->size());
    EXPECT_TRUE(area->viewport()->rect().contains(okr));

    // A top-level dialog placed past the screen's bottom right shows on it.
    WINDOW& d = form();
    Size screen = model().backend().screen_size();
    d.set_rect({screen.width - 20, screen.height - 10, d.rect().width, d.rect().height});
    rt::send(d, "SHOW"_sym);
    settle();
    EXPECT_LE(d.rect().right(), screen.width);
    EXPECT_LE(d.rect().bottom(), screen.height);
    EXPECT_GE(d.rect().x, 0);
    EXPECT_GE(d.rect().y, 0);
}

TEST_F(QtLooks, ChildWindowsShowTheProgramsIconNotTheToolkitsLogo) {
    SHELLWINDOW& f = frame();
    rt::assign(rt::Value(&f), "ICON"_sym, rt::Value(rt::create("ICON"_sym, {rt::Value(5001)})));
    settle();
    rt::Ref<WINDOW> plain =
        rt::ref_cast<WINDOW>(rt::create("DIALOGWINDOW"_sym, {rt::Value(&f), rt::Value("LooksChild"), rt::Value(false)}));
    plain->build_layout_controls();
    windows.push_back(plain);
    rt::send(*plain, "SHOW"_sym);
    rt::Ref<WINDOW> own =
        rt::ref_cast<WINDOW>(rt::create("DIALOGWINDOW"_sym, {rt::Value(&f), rt::Value("LooksChild"), rt::Value(false)}));
    own->build_layout_controls();
    windows.push_back(own);
    rt::assign(rt::Value(own.get()), "ICON"_sym, rt::Value(rt::create("ICON"_sym, {rt::Value(10005)})));
    rt::send(*own, "SHOW"_sym);
    settle();
    auto image = [](const QIcon& i) { return i.pixmap(16, 16).toImage(); };
    QIcon program = main_of(f)->windowIcon();
    ASSERT_FALSE(program.isNull());
    EXPECT_EQ(image(program), image(QIcon(qtgui::picture_for(ResourceId{5001, ""}, QSize(32, 32)))));
    auto* plain_sub = qobject_cast<QMdiSubWindow*>(qt().widget(*plain)->parentWidget());
    auto* own_sub = qobject_cast<QMdiSubWindow*>(qt().widget(*own)->parentWidget());
    ASSERT_TRUE(plain_sub && own_sub);
    ASSERT_FALSE(plain_sub->windowIcon().isNull());
    EXPECT_EQ(image(plain_sub->windowIcon()), image(program));
    EXPECT_EQ(image(own_sub->windowIcon()), image(QIcon(qtgui::picture_for(ResourceId{10005, ""}, QSize(32, 32)))));
}

TEST_F(QtLooks, TheStatusBarFollowsTheModelsMessages) {
    SHELLWINDOW& f = frame();
    QStatusBar* bar = main_of(f)->statusBar();
    STATUSBAR& sb = *f.status_bar;

    // The lasting text of the message area.
    sb.SETTEXT({rt::Value("Ready"), rt::Value()});
    settle();
    EXPECT_EQ(bar->currentMessage(), "Ready");

    // A grid's column caption left as an error message goes at the user's
    // next key; the lasting text shows again.
    rt::send(f, "STATUSMESSAGE"_sym, {rt::Value("CinNo"), rt::Value(4)});
    settle();
    EXPECT_EQ(bar->currentMessage(), "CinNo");
    model().key_input(VK_SHIFT, true);  // a modifier alone is no action
    model().key_input(VK_SHIFT, false);
    EXPECT_EQ(sb.message(), "CinNo");
    model().key_input(VK_TAB, true, '\t');
    model().key_input(VK_TAB, false);
    settle();
    EXPECT_EQ(sb.message(), "Ready");
    EXPECT_EQ(bar->currentMessage(), "Ready");

    // Error messages a window's set-up left go when it comes into view.
    rt::Ref<WINDOW> grid =
        rt::ref_cast<WINDOW>(rt::create("DIALOGWINDOW"_sym, {rt::Value(&f), rt::Value("LooksChild"), rt::Value(false)}));
    windows.push_back(grid);
    rt::send(*grid, "STATUSMESSAGE"_sym, {rt::Value("Alias"), rt::Value(4)});
    EXPECT_EQ(sb.message(), "Alias");
    rt::send(*grid, "SHOW"_sym);
    settle();
    EXPECT_EQ(bar->currentMessage(), "Ready");
    rt::send(*grid, "DESTROY"_sym);

    // A control's description goes with its window, hidden or destroyed;
    // another window's stays.
    auto child = [&] {
        rt::Ref<WINDOW> c =
            rt::ref_cast<WINDOW>(rt::create("DIALOGWINDOW"_sym, {rt::Value(&f), rt::Value("LooksChild"), rt::Value(false)}));
        c->build_layout_controls();
        windows.push_back(c);
        rt::send(*c, "SHOW"_sym);
        return c;
    };
    rt::Ref<WINDOW> form = child();
    rt::send(*form, "STATUSMESSAGE"_sym, {rt::Value("REMARKS"), rt::Value(1)});
    settle();
    EXPECT_EQ(bar->currentMessage(), "REMARKS");
    rt::send(*form, "HIDE"_sym);
    settle();
    EXPECT_EQ(sb.message(), "Ready");
    EXPECT_EQ(bar->currentMessage(), "Ready");
    rt::send(*form, "SHOW"_sym);
    rt::send(*form, "STATUSMESSAGE"_sym, {rt::Value("REMARKS"), rt::Value(1)});
    rt::Ref<WINDOW> list = child();
    rt::send(*list, "STATUSMESSAGE"_sym, {rt::Value("Cash A/c"), rt::Value(1)});
    rt::send(*form, "DESTROY"_sym);
    settle();
    EXPECT_EQ(bar->currentMessage(), "Cash A/c");
    rt::send(*list, "DESTROY"_sym);
    settle();
    EXPECT_EQ(sb.message(), "Ready");
    EXPECT_EQ(bar->currentMessage(), "Ready");

    // A menu item's description shows while the pointer is on it; the
    // model's message comes back when it leaves.
    QStatusTipEvent on("Export the month"), off("");
    QApplication::sendEvent(main_of(f), &on);
    EXPECT_EQ(bar->currentMessage(), "Export the month");
    QApplication::sendEvent(main_of(f), &off);
    EXPECT_EQ(bar->currentMessage(), "Ready");
}

namespace {

// The colour of an empty edit's field, as Qt draws it (in its middle).
QColor field_colour(QWidget* w) {
    QImage img = w->grab().toImage();
    return img.pixelColor(img.width() / 2, img.height() / 2);
}

}  // namespace

TEST_F(QtLooks, AControlsOwnBackgroundGoesWhenItIsTakenBack) {
    // The program's colours, as it hands them over when a company opens.
    restore_sys_colors();
    WINDOW& w = form();
    rt::send(w, "SHOW"_sym);
    settle();
    CONTROL& name = *w.control("ENAME"_sym);
    QWidget* edit = qt().widget(name);
    ASSERT_NE(edit, nullptr);
    const QColor normal = field_colour(edit);
    EXPECT_EQ(normal, qtgui::qcolor(sys_color(5)));
    // The "current control" background while the edit has the focus ...
    rt::assign(rt::Value(&name), "BACKGROUND"_sym,
               rt::Value(rt::create("BRUSH"_sym, {make_color(rgb(214, 214, 214))})));
    settle();
    EXPECT_EQ(field_colour(edit), QColor(214, 214, 214));
    // ... goes when the focus leaves it (the background set to NIL).
    rt::assign(rt::Value(&name), "BACKGROUND"_sym, rt::Value());
    settle();
    EXPECT_EQ(field_colour(edit), normal);
    // Its own text colour, taken back, is the palette's again.
    auto* line = qobject_cast<QLineEdit*>(edit);
    ASSERT_NE(line, nullptr);
    const QColor text = line->palette().color(QPalette::Text);
    rt::assign(rt::Value(&name), "TEXTCOLOR"_sym, make_color(rgb(160, 0, 0)));
    settle();
    EXPECT_EQ(line->palette().color(QPalette::Text), QColor(160, 0, 0));
    rt::assign(rt::Value(&name), "TEXTCOLOR"_sym, rt::Value());
    settle();
    EXPECT_EQ(line->palette().color(QPalette::Text), text);
    // A window's own background is not its edits'.
    rt::assign(rt::Value(&w), "BACKGROUND"_sym, rt::Value(rt::create("BRUSH"_sym, {make_color(rgb(200, 230, 200))})));
    settle();
    EXPECT_EQ(qt().widget(w)->grab().toImage().pixelColor(2, 2), QColor(200, 230, 200));
    EXPECT_EQ(field_colour(edit), normal);
}

TEST_F(QtLooks, ADisabledEditLooksDisabled) {
    restore_sys_colors();
    WINDOW& w = form();
    rt::send(w, "SHOW"_sym);
    CONTROL& path = *w.control("EPATH"_sym);
    rt::send(path, "DISABLE"_sym);
    settle();
    QWidget* disabled = qt().widget(path);
    QWidget* enabled = qt().widget(*w.control("ENAME"_sym));
    ASSERT_TRUE(disabled && enabled);
    EXPECT_FALSE(disabled->isEnabled());
    // Windows' look: the field of the button face and grey text, where an
    // editable one is white with black text.
    EXPECT_EQ(field_colour(disabled), qtgui::qcolor(sys_color(15)));
    EXPECT_NE(field_colour(disabled), field_colour(enabled));
    EXPECT_EQ(disabled->palette().color(QPalette::Disabled, QPalette::Text), qtgui::qcolor(sys_color(17)));
    // A disabled edit given its own colours still looks disabled.
    rt::assign(rt::Value(&path), "BACKGROUND"_sym, rt::Value(rt::create("BRUSH"_sym, {make_color(rgb(255, 255, 200))})));
    rt::assign(rt::Value(&path), "TEXTCOLOR"_sym, make_color(rgb(0, 0, 160)));
    settle();
    EXPECT_EQ(field_colour(disabled), qtgui::qcolor(sys_color(15)));
    EXPECT_EQ(disabled->palette().color(QPalette::Disabled, QPalette::Text), qtgui::qcolor(sys_color(17)));
    // Enabled again, it is drawn in its own colours.
    rt::send(path, "ENABLE"_sym);
    settle();
    EXPECT_EQ(field_colour(disabled), QColor(255, 255, 200));
}

TEST_F(QtLooks, AWindowBehindAModalDialogAndTheWindowsItOwnsKeepTheirLook) {
    restore_sys_colors();
    WINDOW& owner = form();
    rt::send(owner, "SHOW"_sym);
    rt::Ref<WINDOW> owned =
        rt::ref_cast<WINDOW>(rt::create("DIALOGWINDOW"_sym, {rt::Value(&owner), rt::Value("LooksForm"), rt::Value(false)}));
    owned->build_layout_controls();
    windows.push_back(owned);
    rt::send(*owned, "SHOW"_sym);
    settle();
    const QColor editable = qtgui::qcolor(sys_color(5));
    // The model disables the owner of a modal dialog: it takes no input, but
    // neither its controls nor the windows it owns are drawn disabled.
    owner.set_enabled(false);
    settle();
    for (WINDOW* w : {&owner, owned.get()}) {
        QWidget* edit = qt().widget(*w->control("ENAME"_sym));
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->isEnabled()) << (w == &owner ? "the owner's" : "the owned window's");
        EXPECT_EQ(field_colour(edit), editable) << (w == &owner ? "the owner's" : "the owned window's");
    }
    EXPECT_FALSE(owner.input_enabled());
    owner.set_enabled(true);
}

namespace {

// A scroll bar's thumb is drawn darker than the track it runs in, in the
// program's colours and in the platform's own; a push button with the
// keyboard focus is marked inside its frame (the dotted focus frame), so
// that the focus is seen on it.
TEST_F(QtLooks, AScrollThumbIsDarkerThanItsTrackAndAFocusedButtonIsMarked) {
    for (bool program_colours : {false, true}) {
        SCOPED_TRACE(program_colours);
        if (program_colours) set_sys_colors({15}, {rgb(236, 224, 204)});
        else restore_sys_colors();
        QScrollBar bar(Qt::Vertical);
        bar.setRange(0, 100);
        bar.setPageStep(20);
        bar.resize(17, 200);
        const QImage image = bar.grab().toImage();
        // The thumb at the top (value 0), the track below it.
        const QColor thumb = image.pixelColor(8, 40), track = image.pixelColor(8, 150);
        EXPECT_LT(thumb.lightness() + 20, track.lightness()) << thumb.name().toStdString() << " on "
                                                            << track.name().toStdString();
    }
    restore_sys_colors();
    QWidget host;
    QPushButton a(QStringLiteral("Show"), &host), b(QStringLiteral("Show"), &host);
    a.setGeometry(5, 5, 80, 24);
    b.setGeometry(5, 40, 80, 24);
    host.show();
    a.setFocus();
    QApplication::processEvents();
    QStyleOptionButton focused;
    focused.initFrom(&a);
    focused.text = a.text();
    focused.state |= QStyle::State_HasFocus;
    QStyleOptionButton plain = focused;
    plain.state &= ~QStyle::State_HasFocus;
    QImage f(80, 24, QImage::Format_RGB32), p(80, 24, QImage::Format_RGB32);
    for (auto [image, option] : {std::pair<QImage*, QStyleOptionButton*>{&f, &focused}, {&p, &plain}}) {
        image->fill(Qt::white);
        QPainter painter(image);
        QApplication::style()->drawControl(QStyle::CE_PushButton, option, &painter, &a);
    }
    // The mark: dark pixels inside the frame that the button without the
    // focus does not have.
    int dark = 0;
    for (int y = 2; y < 22; ++y)
        for (int x = 2; x < 78; ++x)
            if (f.pixelColor(x, y).lightness() < 100 && p.pixelColor(x, y).lightness() > 150) ++dark;
    EXPECT_GT(dark, 30);
}

}  // namespace

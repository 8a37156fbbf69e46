// Peers: the Qt widget of each element of the model, kept up to date with
// it, and the input filter that turns Qt's keyboard and mouse events on
// those widgets into model input. Qt's own focus chain and button logic do
// not run: the widgets take no focus of their own and every key and click
// on them goes to the model, which moves the focus, checks the buttons and
// edits the texts; the widgets then show what the model holds.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDropEvent>
#include <QFontInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTimer>
#include <QTableView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolBar>
#include <QTreeWidget>
#include <QWheelEvent>
#include <algorithm>

#include "platform/gui/control.h"
#include "platform/gui/datawindow.h"
#include "platform/gui/dialog.h"
#include "platform/gui/edit.h"
#include "platform/gui/event.h"
#include "platform/gui/grid.h"
#include "platform/gui/listbox.h"
#include "platform/gui/menu.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/palette.h"
#include "platform/gui/qt/codepage.h"
#include "platform/gui/qt/gridwidget.h"
#include "platform/gui/qt/qt_internal.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/resource.h"
#include "platform/gui/shell.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.h"
#include "platform/os/paths.h"

namespace qtgui {

namespace {

const char* const kHandleProp = "vrqHandle";
// A part of a peer that keeps Qt's own input (scroll bars, tab bars).
const char* const kOwnInputProp = "vrqOwnInput";
// Colours of the element's own on its widget (TEXTCOLOR, BACKGROUND).
const char* const kOwnTextProp = "vrqOwnText";
const char* const kOwnBackgroundProp = "vrqOwnBackground";

enum PeerKind { kPlain, kTop, kFrame, kChild, kPage, kControl, kGroup, kGrid };

gui::Handle handle_of(const QObject* o) {
    QVariant v = o->property(kHandleProp);
    return v.isValid() ? static_cast<gui::Handle>(v.toULongLong()) : 0;
}

template <class T>
T* as(gui::Element& e) {
    return dynamic_cast<T*>(&e);
}

void no_focus(QWidget* w) {
    w->setFocusPolicy(Qt::NoFocus);
    for (QWidget* k : w->findChildren<QWidget*>()) k->setFocusPolicy(Qt::NoFocus);
}

// The close box of a window's peer: Qt does not close it; the model is asked
// to, as the user's close request, when the window takes input.
void ask_close(gui::Handle h, QCloseEvent* e) {
    e->ignore();
    gui::WINDOW* w = dynamic_cast<gui::WINDOW*>(gui::model().find(h));
    if (w && w->input_enabled()) gui::model().close_input(*w);
}

// A window's client area: paints the window (EXPOSE) and turns the close
// box of a top-level window into the model's close request.
class WindowWidget : public QWidget {
public:
    WindowWidget(QtBackend& b, gui::Handle h, QWidget* parent, Qt::WindowFlags f = {}) : QWidget(parent, f), b_(b), h_(h) {}

protected:
    void paintEvent(QPaintEvent*) override {
        gui::WINDOW* w = dynamic_cast<gui::WINDOW*>(gui::model().find(h_));
        if (!w) return;
        QPainter p(this);
        b_.paint_window(*w, p);
    }
    void closeEvent(QCloseEvent* e) override { ask_close(h_, e); }

private:
    QtBackend& b_;
    gui::Handle h_;
};

class FrameWidget : public QMainWindow {
public:
    explicit FrameWidget(gui::Handle h) : h_(h) {}

protected:
    void closeEvent(QCloseEvent* e) override { ask_close(h_, e); }
    bool event(QEvent* e) override {
        if (e->type() == QEvent::WindowTitleChange && !retitling_) {
            // The title (with a maximised child's caption after it, as the
            // toolkit joins them) cut at its end where it is too wide for
            // the title bar, as the platform cuts it, not in its middle by
            // the window manager.
            const bool done = QMainWindow::event(e);
            QtBackend* b = QtBackend::current();
            const QString t = windowTitle();
            if (b && b->caption_bar_width(bytes(t)) > width()) {
                const QString dots = QStringLiteral("...");
                int n = static_cast<int>(t.size());
                while (n > 0 && b->caption_bar_width(bytes(t.left(n) + dots)) > width()) --n;
                retitling_ = true;
                setWindowTitle(t.left(n).trimmed() + dots);
                retitling_ = false;
            }
            return done;
        }
        if (e->type() != QEvent::StatusTip) return QMainWindow::event(e);
        // A menu item's description while the pointer is on it; the model's
        // message again once it leaves (not an empty bar).
        QString tip = static_cast<QStatusTipEvent*>(e)->tip();
        gui::SHELLWINDOW* s = dynamic_cast<gui::SHELLWINDOW*>(gui::model().find(h_));
        if (tip.isEmpty() && s && s->status_bar) tip = qs(s->status_bar->message());
        statusBar()->showMessage(tip);
        return true;
    }

private:
    gui::Handle h_;
    bool retitling_ = false;
};

class SubWindow : public QMdiSubWindow {
public:
    explicit SubWindow(gui::Handle h) : h_(h) {
        setAttribute(Qt::WA_DeleteOnClose, false);
        setProperty(kOwnInputProp, true);
    }

protected:
    void closeEvent(QCloseEvent* e) override { ask_close(h_, e); }
    void resizeEvent(QResizeEvent* e) override {
        QMdiSubWindow::resizeEvent(e);
        tell_model();
    }
    void moveEvent(QMoveEvent* e) override {
        QMdiSubWindow::moveEvent(e);
        tell_model();
    }
    // Maximised or restored, the window comes to its new place hidden for
    // a moment: the model hears of it once the toolkit is done.
    void changeEvent(QEvent* e) override {
        QMdiSubWindow::changeEvent(e);
        if (e->type() == QEvent::WindowStateChange) QTimer::singleShot(0, this, [this] { tell_model(); });
    }

private:
    // A size or place the user gave the window on its frame (dragging its
    // border, maximising or restoring it) becomes the model's: the window
    // hears RESIZE and lays itself out again. What the model set itself
    // comes back equal and changes nothing.
    void tell_model() {
        QtBackend* b = QtBackend::current();
        gui::Element* e = gui::model().find(h_);
        if (!b || !e || !isVisible()) return;
        const QRect g = geometry();
        gui::Rect r{g.x(), g.y(), g.width(), g.height()};
        // Maximised, the toolkit shows neither its title bar nor its frame:
        // the whole area is the window's canvas, and the frame the model
        // counts lies outside the area, as a maximised child's does.
        if (isMaximized()) {
            const gui::Rect f = e->frame_insets();
            r = {r.x - f.x, r.y - f.y, r.width + f.x + f.width, r.height + f.y + f.height};
        }
        if (r == e->rect()) return;
        b->guarded([&] { e->set_rect(r); });
    }

    gui::Handle h_;
};

// A control that draws itself through its EXPOSE.
class CustomWidget : public QWidget {
public:
    CustomWidget(QtBackend& b, gui::Handle h, QWidget* parent) : QWidget(parent), b_(b), h_(h) {}

protected:
    void paintEvent(QPaintEvent*) override {
        gui::CUSTOMCONTROL* c = dynamic_cast<gui::CUSTOMCONTROL*>(gui::model().find(h_));
        if (!c) return;
        QPainter p(this);
        QtCanvas canvas(p, c->client_size());
        // What the control shows: painted afresh by its EXPOSE when that is
        // due, with what a quick redraw drew on it since.
        b_.guarded([&] { canvas.replay(c->picture()); });
    }

private:
    QtBackend& b_;
    gui::Handle h_;
};

// A group box drawn as the platform draws it: an etched frame whose top
// line runs through the middle of the title, so that the controls laid out
// inside the frame stay clear of it.
class GroupFrame : public QWidget {
public:
    explicit GroupFrame(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    void set_title(const QString& t) {
        if (t == title_) return;
        title_ = t;
        update();
    }
    const QString& title() const { return title_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QFontMetrics fm(font());
        int top = fm.height() / 2;
        QRect frame(0, top, width() - 2, height() - top - 2);
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(frame);
        p.setPen(palette().color(QPalette::Light));
        p.drawRect(frame.translated(1, 1));
        if (title_.isEmpty()) return;
        QRect text(average_char_width(fm) + 2, 0, fm.horizontalAdvance(title_) + 4, fm.height());
        p.fillRect(text, palette().color(QPalette::Window));
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.drawText(text, Qt::AlignCenter, title_);
    }

private:
    QString title_;
};

// A combo box whose list the model opens and closes. The model's rect
// holds the box and its open list; the box itself is drawn as tall as an
// edit, and its list opens below it.
class ComboWidget : public QComboBox {
public:
    ComboWidget(gui::Handle h, QWidget* parent) : QComboBox(parent), h_(h) {}
    // The height of the closed box in its font.
    int closed_height() const { return std::max(fontMetrics().height() + 8, minimumSizeHint().height()); }
    void showPopup() override {
        QComboBox::showPopup();
        // Some styles lay a list-only box's list over the box, at its
        // current item: it is moved to lie under the box (over it only
        // where the screen has no room below).
        QWidget* popup = view()->window();
        if (!popup || popup == window()) return;
        QRect screen = this->screen()->availableGeometry();
        QPoint below = mapToGlobal(QPoint(0, height()));
        int y = below.y() + popup->height() <= screen.bottom() + 1 ? below.y() : mapToGlobal(QPoint(0, 0)).y() - popup->height();
        popup->move(below.x(), std::max(screen.top(), y));
    }
    void hidePopup() override {
        QComboBox::hidePopup();
        if (gui::COMBOBOX* c = dynamic_cast<gui::COMBOBOX*>(gui::model().find(h_))) c->dropped = false;
    }

private:
    gui::Handle h_;
};

// The caption a window's title bar shows: the caption itself where the
// bar holds it whole, else its short form, each run of blanks one blank
// (the program pads its captions' parts to fixed widths with blanks,
// which a window manager would cut the caption for).
std::string shown_title(const gui::Element& e, const gui::Backend& b) {
    const std::string& c = e.caption();
    // A window without a caption shows an empty title bar, not the name of
    // the program's file that the window system puts in an empty title.
    if (c.find_first_not_of(' ') == std::string::npos) return " ";
    if (b.caption_bar_width(c) <= e.rect().width) return c;
    std::string out;
    for (char ch : c)
        if (ch != ' ' || (!out.empty() && out.back() != ' ')) out += ch;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// A fixed text's lines: CR LF, a lone CR and a lone LF each end a line,
// as the platform's static controls break them.
QString label_text(const std::string& caption) {
    QString t = qs(without_mnemonics(caption));
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

// A multi-line edit's text as its document holds it: CR LF and a lone CR
// each end a line as LF does, one position each.
QString document_text(const QString& t) {
    QString d = t;
    d.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    d.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return d;
}

// A position in the model's text (a character each byte, CR LF two) as the
// document counts it, within the document.
int document_position(const QString& t, int p, const QTextDocument& doc) {
    p = std::clamp(p, 0, static_cast<int>(t.size()));
    int pairs = 0;
    for (int i = 0; i + 1 < p; ++i)
        if (t[i] == QLatin1Char('\r') && t[i + 1] == QLatin1Char('\n')) ++pairs;
    return std::clamp(p - pairs, 0, std::max(0, doc.characterCount() - 1));
}

// The line edit shows the edit's selection, its caret at the end where the
// model has it (a selection made leftward has it at the start), within the
// text the line edit shows (a password edit shows no padding).
void show_edit_selection(QLineEdit& le, const gui::EDIT& ed) {
    const int shown = static_cast<int>(le.text().size());
    const int anchor = std::min(ed.anchor(), shown), caret = std::min(ed.caret(), shown);
    if (ed.sel_end() > ed.sel_start() && anchor != caret) le.setSelection(anchor, caret - anchor);
    else le.setCursorPosition(caret);
}

// A fixed text with room for two lines or more wraps its lines at its
// width; one with room for one line shows it unwrapped.
void wrap_label(QLabel& l) { l.setWordWrap(l.height() > 2 * l.fontMetrics().height() - 2); }

// A caption a little wider than its control (a fixed text, check box,
// radio button, push button or group title) is drawn a little narrower so that it shows
// whole: down to 85 % of the width of a face that can be narrowed. A bitmap
// face cannot: the outline face that stands behind it in the font's list
// is narrowed in its place (the dialog face's bold, a pixel wider a
// character, mostly fits in that face unnarrowed). A caption far wider than
// its control is cut as on the platform. Fixed texts that wrap are drawn in
// their face as it is.
const char* const kOwnFacesProp = "vrqOwnFaces";
const char* const kStandInFacesProp = "vrqStandInFaces";
const char* const kOwnPixelsProp = "vrqOwnPixels";

void narrow_to_fit(QWidget& w) {
    QString text;
    int room = 0, room_height = 0;
    if (QLabel* l = qobject_cast<QLabel*>(&w)) {
        if (!l->wordWrap()) text = l->text();
        room = l->contentsRect().width();
        room_height = l->contentsRect().height();
    } else if (GroupFrame* g = dynamic_cast<GroupFrame*>(&w)) {
        // A group's title, over its frame from a character's width in with
        // two pixels of blank on either side.
        text = g->title();
        room = w.width() - 2 - (average_char_width(QFontMetrics(w.font())) + 2) - 4;
    } else if (QPushButton* p = qobject_cast<QPushButton*>(&w)) {
        // A push button's caption, where it shows no picture.
        if (!p->icon().isNull()) return;
        text = p->text();
        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        // Inside its frame, as the style draws it, clear of the bevel.
        room = push_button_text_room(*p);
    } else if (qobject_cast<QCheckBox*>(&w) || qobject_cast<QRadioButton*>(&w)) {
        QAbstractButton& b = static_cast<QAbstractButton&>(w);
        const bool radio = qobject_cast<QRadioButton*>(&w) != nullptr;
        text = b.text();
        while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        QStyle* st = b.style();
        room =
            w.width() -
            st->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, &b) -
            st->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, &b);
    } else {
        return;
    }
    QFont f = w.font();
    f.setStretch(QFont::AnyStretch);
    // The widget's own faces, where an earlier narrowing put the stand-in
    // in their place (a font set since then is taken as it is).
    if (w.property(kStandInFacesProp).toStringList() == f.families()) {
        f.setFamilies(w.property(kOwnFacesProp).toStringList());
        if (const int own = w.property(kOwnPixelsProp).toInt(); own > 0) f.setPixelSize(own);
    }
    w.setProperty(kOwnFacesProp, QVariant());
    w.setProperty(kStandInFacesProp, QVariant());
    w.setProperty(kOwnPixelsProp, QVariant());
    // A line's width: its advance, or the ink of its glyphs where that
    // reaches further (a narrowed bold face's last letter).
    auto widest = [&text](const QFont& font) {
        const QFontMetrics fm(font);
        int n = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            n = std::max({n, fm.horizontalAdvance(line), fm.boundingRect(QRect(0, 0, 100000, 100000), 0, line).width()});
        return n;
    };
    const int need = widest(f);
    QFont g = f;
    // A fixed text lower than a line of its bitmap face (a larger strike in
    // a control laid out for the smaller one) takes the outline face behind
    // it, whose line is lower.
    const bool too_low = room_height > 0 && QFontMetrics(f).height() > room_height + 1;
    if (!text.isEmpty() && (need > room || too_low) && room > 0) {
        // The face that can be narrowed: the font's own, or the outline
        // face that stands behind a bitmap face (at the strike's em height:
        // a strike of the dialog face is asked for by its cell). Narrowed
        // to 85 % of that face's width at most.
        QFont h = f;
        if (!QFontDatabase::isSmoothlyScalable(QFontInfo(f).family()) && f.families().size() > 1) {
            QStringList rest = f.families();
            rest.removeFirst();
            h.setFamilies(rest);
            if (const int em = bitmap_sans_em(f.pixelSize()); em > 0) h.setPixelSize(em);
        }
        const int plain = widest(h);
        if (plain * 85 <= room * 100) {
            g = h;
            int stretch = std::min(100, room * 100 / std::max(1, plain));
            for (g.setStretch(stretch); stretch > 85 && widest(g) > room; g.setStretch(--stretch)) {
            }
            if (stretch >= 100) g.setStretch(QFont::AnyStretch);
        }
    }
    if (g.families() != f.families()) {
        w.setProperty(kOwnFacesProp, f.families());
        w.setProperty(kStandInFacesProp, g.families());
        if (g.pixelSize() != f.pixelSize()) w.setProperty(kOwnPixelsProp, f.pixelSize());
    }
    if (w.font().stretch() != g.stretch() || w.font().families() != g.families() || w.font().pixelSize() != g.pixelSize())
        w.setFont(g);
}
// A tab control: the strip of tabs, each as wide as its caption, a line of
// the font and 7 pixels high (the model lays its pages out under that), and
// the frame around the display area below.
class TabWidget : public QTabBar {
public:
    explicit TabWidget(QWidget* parent) : QTabBar(parent) {
        setElideMode(Qt::ElideNone);
        setExpanding(false);
        setDrawBase(false);
    }
    int strip_height() const { return fontMetrics().height() + 7; }

protected:
    QSize tabSizeHint(int index) const override {
        QSize s = QTabBar::tabSizeHint(index);
        return {std::max(s.width(), fontMetrics().horizontalAdvance(tabText(index)) + 12), strip_height()};
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
    void paintEvent(QPaintEvent* e) override {
        {
            QPainter p(this);
            QStyleOptionTabWidgetFrame frame;
            frame.initFrom(this);
            frame.rect = QRect(0, strip_height(), width(), height() - strip_height());
            frame.shape = shape();
            frame.tabBarSize = QSize(width(), strip_height());
            style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &p, this);
        }
        QTabBar::paintEvent(e);
    }
};

bool color_of(const rt::Value& v, QColor& out) {
    if (v.is_nil()) return false;
    if (v.is_object()) {
        if (gui::BRUSH* b = dynamic_cast<gui::BRUSH*>(v.object_value())) {
            if (b->hollow) return false;
            out = qcolor(b->color);
            return true;
        }
        if (!dynamic_cast<gui::COLOR*>(v.object_value())) return false;
    } else if (!v.is_number()) {
        return false;
    }
    out = qcolor(gui::to_colorref(v));
    return true;
}

// The resource of a picture value: an ICON or a BITMAP.
gui::ResourceId picture_resource(const rt::Value& v) {
    if (!v.is_object()) return {};
    if (gui::ICON* i = dynamic_cast<gui::ICON*>(v.object_value())) return i->resource;
    if (gui::BITMAP* b = dynamic_cast<gui::BITMAP*>(v.object_value())) return b->resource;
    return {};
}

std::string signature(const std::vector<gui::MenuItem>& items) {
    std::string s;
    for (const gui::MenuItem& m : items) {
        s += std::to_string(m.id) + (m.enabled ? "+" : "-") + (m.checked ? "x" : "o") + (m.separator ? "|" : "") + m.caption;
        if (m.popup) s += "{" + signature(m.items) + "}";
        s += ';';
    }
    return s;
}

void fill_menu(QMenu* menu, const std::vector<gui::MenuItem>& items, gui::Handle target, QtBackend& b) {
    for (const gui::MenuItem& m : items) {
        if (m.separator) {
            menu->addSeparator();
            continue;
        }
        if (m.popup) {
            QMenu* sub = menu->addMenu(qs(m.caption));
            sub->setEnabled(m.enabled);
            fill_menu(sub, m.items, target, b);
            continue;
        }
        QAction* a = menu->addAction(qs(m.caption));
        a->setEnabled(m.enabled);
        a->setCheckable(m.checked);
        a->setChecked(m.checked);
        if (!m.description.empty()) a->setStatusTip(qs(m.description));
        int id = m.id;
        QObject::connect(a, &QAction::triggered, menu, [&b, target, id] { b.choose_menu(target, id); });
    }
}

}  // namespace

// ---- the input filter ------------------------------------------------------------

int vk_of(const QKeyEvent& k);

class InputFilter : public QObject {
public:
    explicit InputFilter(QtBackend& b) : b_(b) {}

    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease: return key(o, static_cast<QKeyEvent*>(e));
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove: return mouse(o, static_cast<QMouseEvent*>(e));
            // The model shows context menus on the right button's release:
            // the widgets' own (an edit's Copy and Paste) never come up.
            case QEvent::ContextMenu:
                return ours(o);
            case QEvent::Wheel: return wheel(o, static_cast<QWheelEvent*>(e));
            case QEvent::DragEnter:
            case QEvent::DragMove: return drag(o, static_cast<QDragMoveEvent*>(e));
            case QEvent::Drop: return drop(o, static_cast<QDropEvent*>(e));
            case QEvent::WindowActivate: activate(o); return false;
            case QEvent::WindowDeactivate: release_modifiers(o); return false;
            default: return false;
        }
    }

private:
    // Whether a widget lies in one of the model's windows.
    bool ours(QObject* o) const {
        QWidget* w = qobject_cast<QWidget*>(o);
        return w && handle_of(w->window()) != 0;
    }

    bool key(QObject* o, QKeyEvent* k) {
        if (!ours(o)) return false;
        bool down = k->type() == QEvent::KeyPress;
        if (!down && k->isAutoRepeat()) return true;
        int vk = vk_of(*k);
        uint32_t ch = 0;
        if (down && !k->text().isEmpty()) {
            char16_t u = k->text().at(0).unicode();
            // The Delete key's DEL types nothing.
            ch = u == 0x7F ? 0 : u < 0x20 ? u : unicode_to_cp437(u);
        }
        if (down && vk == gui::VK_TAB) ch = '\t';
        if (!vk && !ch) return true;
        gui::model().key_input(vk, down, ch);
        return true;
    }

    bool mouse(QObject* o, QMouseEvent* m) {
        QWidget* w = qobject_cast<QWidget*>(o);
        gui::Element* el = w ? b_.element_at(w) : nullptr;
        if (!el) return false;
        // A row dragged in a grid: the grid's peer sees the mouse first.
        if (GridWidget* gw = w->parentWidget() ? dynamic_cast<GridWidget*>(w->parentWidget()->parentWidget()) : nullptr;
            gw && w == gw->view()->viewport() && gw->row_drag(m))
            return true;
        if (m->type() == QEvent::MouseMove && m->buttons() == Qt::NoButton) {
            gui::WINDOW* tracker = as<gui::WINDOW>(*el) ? as<gui::WINDOW>(*el) : el->owner_window();
            if (!tracker || !tracker->tracks_mouse()) return true;
        }
        int button = m->button() == Qt::RightButton ? 2 : m->button() == Qt::MiddleButton ? 3 : 1;
        gui::Model::Mouse kind = gui::Model::Mouse::Move;
        switch (m->type()) {
            case QEvent::MouseButtonPress: kind = gui::Model::Mouse::Down; break;
            case QEvent::MouseButtonRelease: kind = gui::Model::Mouse::Up; break;
            case QEvent::MouseButtonDblClick: kind = gui::Model::Mouse::DoubleClick; break;
            default: break;
        }
        if (QAbstractButton* btn = qobject_cast<QAbstractButton*>(w); btn && button == 1) {
            // The pressed look only; the model decides what the click does.
            if (kind == gui::Model::Mouse::Down) btn->setDown(true);
            if (kind == gui::Model::Mouse::Up) btn->setDown(false);
        }
        QPoint p = b_.to_client(*el, w, m->position().toPoint());
        rt::Ref<gui::Element> keep(el);
        link(*el, w, m);
        if (!el->alive()) return true;
        gui::model().mouse_input(*el, kind, button, {p.x(), el->client_size().height - p.y()});
        return true;
    }

    // Files dragged from the desktop: the local files of the drag, in the
    // program's form of names.
    static std::vector<std::string> dragged_files(const QMimeData* d) {
        std::vector<std::string> out;
        if (!d || !d->hasUrls()) return out;
        for (const QUrl& u : d->urls())
            if (u.isLocalFile()) out.push_back(os::to_windows(u.toLocalFile().toStdString()));
        return out;
    }

    // The element under a drag that takes dropped files (null: none).
    gui::Element* file_taker(QObject* o) const {
        QWidget* w = qobject_cast<QWidget*>(o);
        gui::Element* el = w ? b_.element_at(w) : nullptr;
        for (gui::Element* x = el; x; x = x->parent())
            if (x->exstyle() & gui::WS_EX_ACCEPTFILES) return el;
        return nullptr;
    }

    bool drag(QObject* o, QDragMoveEvent* e) {
        if (dragged_files(e->mimeData()).empty()) return false;
        gui::Element* taker = file_taker(o);
        if (!taker || !taker->input_enabled()) {
            e->ignore();
            return true;
        }
        e->setDropAction(Qt::CopyAction);
        e->accept();
        return true;
    }

    bool drop(QObject* o, QDropEvent* e) {
        std::vector<std::string> files = dragged_files(e->mimeData());
        if (files.empty()) return false;
        gui::Element* el = file_taker(o);
        QWidget* w = qobject_cast<QWidget*>(o);
        if (!el || !w) {
            e->ignore();
            return true;
        }
        QPoint p = b_.to_client(*el, w, e->position().toPoint());
        bool taken = false;
        b_.guarded([&] { taken = gui::model().drop_files(*el, files, {p.x(), el->client_size().height - p.y()}); });
        if (taken) {
            e->setDropAction(Qt::CopyAction);
            e->accept();
        } else {
            e->ignore();
        }
        return true;
    }

    // A press or release of the left button over a link of a rich edit
    // that detects links: the edit's owner hears of it before the click.
    void link(gui::Element& el, QWidget* w, QMouseEvent* m) {
        gui::RICHEDIT* r = as<gui::RICHEDIT>(el);
        QPlainTextEdit* te = r && r->auto_url ? qobject_cast<QPlainTextEdit*>(b_.widget(el)) : nullptr;
        if (!te || w != te->viewport() || m->button() != Qt::LeftButton) return;
        if (m->type() != QEvent::MouseButtonPress && m->type() != QEvent::MouseButtonRelease) return;
        int at = te->cursorForPosition(m->position().toPoint()).position();
        for (auto [from, to] : r->links())
            if (at >= from && at < to) {
                uint32_t msg = m->type() == QEvent::MouseButtonPress ? gui::WM_LBUTTONDOWN : gui::WM_LBUTTONUP;
                b_.guarded([&] { gui::model().link_input(el, msg, at, at + 1); });
                return;
            }
    }

    bool wheel(QObject* o, QWheelEvent* e) {
        QWidget* w = qobject_cast<QWidget*>(o);
        gui::Element* el = w ? b_.element_at(w) : nullptr;
        gui::BBROWSER* g = el ? dynamic_cast<gui::BBROWSER*>(el) : nullptr;
        if (!g) return false;
        int notches = e->angleDelta().y() / 120;
        if (notches) b_.guarded([&] { g->move(-3 * notches); });
        return true;
    }

    // A window that loses the activation with Shift, Ctrl or Alt held never
    // hears the key go up (another window gets it): the model's keyboard
    // state lets them go, so that later keys are not taken as Alt keys.
    void release_modifiers(QObject* o) {
        QWidget* w = qobject_cast<QWidget*>(o);
        if (!w || !w->isWindow() || !handle_of(w)) return;
        for (int vk : {gui::VK_SHIFT, gui::VK_CONTROL, gui::VK_MENU})
            if (gui::model().key_down(vk)) gui::model().key_input(vk, false, 0);
    }

    void activate(QObject* o) {
        QWidget* w = qobject_cast<QWidget*>(o);
        if (!w || !w->isWindow()) return;
        gui::WINDOW* win = dynamic_cast<gui::WINDOW*>(b_.element_at(w));
        if (!win || win == gui::model().active_window()) return;
        if (gui::WINDOW* top = gui::model().modal_top()) {
            bool inside = false;
            for (gui::WINDOW* x = win; x && !inside; x = x->owner_window()) inside = x == top;
            if (!inside) {
                // A click on a window under the modal one (its menu bar, its
                // title) gives the keyboard back to the modal window.
                b_.keyboard_to_modal(w);
                return;
            }
        }
        if (!win->input_enabled()) return;
        b_.guarded([&] { gui::model().activate(win); });
    }

    QtBackend& b_;
};

InputFilter* install_input_filter(QtBackend& b) {
    InputFilter* f = new InputFilter(b);
    QApplication::instance()->installEventFilter(f);
    return f;
}

void uninstall_input_filter(InputFilter* f) {
    if (!f) return;
    QApplication::instance()->removeEventFilter(f);
    delete f;
}

// ---- peers -------------------------------------------------------------------------

QWidget* QtBackend::widget(gui::Handle h) const {
    auto it = peers_.find(h);
    return it == peers_.end() ? nullptr : it->second.widget.data();
}

QWidget* QtBackend::widget(const gui::Element& e) const { return widget(e.handle()); }

gui::Element* QtBackend::element_at(QObject* o) const {
    for (QObject* x = o; x; x = x->parent()) {
        if (x->property(kOwnInputProp).toBool()) return nullptr;
        if (gui::Handle h = handle_of(x)) return gui::model().find(h);
        QWidget* w = qobject_cast<QWidget*>(x);
        if (w && w->isWindow()) return nullptr;
    }
    return nullptr;
}

QPoint QtBackend::to_client(gui::Element& e, QWidget* receiver, QPoint pos) const {
    QWidget* ew = widget(e);
    if (!ew || receiver == ew) return pos;
    // A list's rows count from the top of its scrolled contents.
    if (QListWidget* l = qobject_cast<QListWidget*>(ew); l && receiver == l->viewport())
        return pos + QPoint(0, l->verticalScrollBar()->value());
    QPoint p = ew->isAncestorOf(receiver) ? receiver->mapTo(ew, pos) : pos;
    // A table's viewport scrolled sideways: the model counts from the first column.
    if (QTableView* t = qobject_cast<QTableView*>(receiver->parentWidget()); t && receiver == t->viewport())
        p.rx() += t->horizontalScrollBar()->value();
    return p;
}

QWidget* QtBackend::parent_widget(gui::Element& e) const {
    gui::Element* parent = e.parent();
    if (!parent) return nullptr;
    auto it = peers_.find(parent->handle());
    return it == peers_.end() ? nullptr : it->second.widget.data();
}

void QtBackend::paint_window(gui::WINDOW& w, QPainter& p) {
    std::vector<gui::DisplayItem> items;
    guarded([&] { items = w.paint(); });
    if (items.empty()) return;
    QtCanvas canvas(p, w.client_size());
    canvas.replay(items);
}

void QtBackend::create_peer(gui::Element& e) {
    gui::Handle h = e.handle();
    Peer p;
    QWidget* parent = parent_widget(e);
    if (gui::WINDOW* w = as<gui::WINDOW>(e)) {
        if (as<gui::SHELLWINDOW>(e) && !e.parent()) {
            FrameWidget* f = new FrameWidget(h);
            QMdiArea* area = new QMdiArea(f);
            f->setCentralWidget(area);
            f->setStatusBar(new QStatusBar(f));
            f->statusBar()->setProperty(kOwnInputProp, true);
            f->menuBar()->setProperty(kOwnInputProp, true);
            area->setProperty(kHandleProp, QVariant::fromValue<qulonglong>(h));
            f->setProperty(kHandleProp, QVariant::fromValue<qulonglong>(h));
            QObject::connect(area, &QMdiArea::subWindowActivated, area, [this](QMdiSubWindow* sub) {
                if (!sub || !sub->widget()) return;
                gui::WINDOW* child = dynamic_cast<gui::WINDOW*>(element_at(sub->widget()));
                if (child && child != gui::model().active_window() && child->input_enabled() && !gui::model().modal_top())
                    guarded([&] { gui::model().activate(child); });
            });
            p.widget = area;
            p.outer = f;
            p.kind = kFrame;
        } else if (e.parent() && as<gui::SHELLWINDOW>(*e.parent())) {
            SubWindow* sub = new SubWindow(h);
            WindowWidget* client = new WindowWidget(*this, h, nullptr);
            sub->setWidget(client);
            if (QMdiArea* area = qobject_cast<QMdiArea*>(parent)) area->addSubWindow(sub);
            p.widget = client;
            p.outer = sub;
            p.kind = kChild;
        } else if (e.parent()) {
            WindowWidget* page = new WindowWidget(*this, h, parent);
            p.widget = p.outer = page;
            p.kind = kPage;
        } else {
            QWidget* owner_top = nullptr;
            if (gui::WINDOW* o = w->owner_window())
                if (QWidget* ow = widget(*o)) owner_top = ow->window();
            WindowWidget* top = new WindowWidget(*this, h, owner_top, Qt::Window);
            p.widget = p.outer = top;
            p.kind = kTop;
        }
    } else if (gui::CONTROL* c = as<gui::CONTROL>(e)) {
        QWidget* cw = nullptr;
        p.kind = kControl;
        if (gui::BBROWSER* g = as<gui::BBROWSER>(e)) {
            cw = make_grid_widget(*g, parent);
            p.kind = kGrid;
        } else if (as<gui::GROUPBOX>(e)) {
            cw = new GroupFrame(parent);
            p.kind = kGroup;
        } else if (as<gui::CHECKBOX>(e)) {
            cw = new QCheckBox(parent);
        } else if (as<gui::RADIOBUTTON>(e)) {
            QRadioButton* r = new QRadioButton(parent);
            r->setAutoExclusive(false);
            cw = r;
        } else if (as<gui::BUTTON>(e)) {
            QPushButton* b = new QPushButton(parent);
            b->setAutoDefault(false);
            cw = b;
        } else if (gui::COMBOBOX* cb = as<gui::COMBOBOX>(e)) {
            ComboWidget* combo = new ComboWidget(h, parent);
            combo->setEditable(!cb->list_only());
            QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), combo, [this, h](int i) {
                guarded([&] {
                    if (gui::COMBOBOX* m = dynamic_cast<gui::COMBOBOX*>(gui::model().find(h))) m->pick(i + 1);
                });
            });
            cw = combo;
        } else if (as<gui::LISTBOX>(e)) {
            QListWidget* l = new QListWidget(parent);
            l->setUniformItemSizes(true);
            l->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
            l->verticalScrollBar()->setProperty(kOwnInputProp, true);
            cw = l;
        } else if (as<gui::MULTILINEEDIT>(e)) {
            QPlainTextEdit* t = new QPlainTextEdit(parent);
            t->verticalScrollBar()->setProperty(kOwnInputProp, true);
            t->horizontalScrollBar()->setProperty(kOwnInputProp, true);
            cw = t;
        } else if (as<gui::EDIT>(e)) {
            cw = new QLineEdit(parent);
        } else if (as<gui::FIXEDTEXT>(e) || as<gui::HYPERLINK>(e)) {
            QLabel* l = new QLabel(parent);
            l->setTextFormat(Qt::PlainText);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            if (as<gui::HYPERLINK>(e)) {
                QFont f = l->font();
                f.setUnderline(true);
                l->setFont(f);
                QPalette pal = l->palette();
                pal.setColor(QPalette::WindowText, Qt::blue);
                l->setPalette(pal);
            }
            cw = l;
        } else if (as<gui::FIXEDICON>(e) || as<gui::FIXEDBITMAP>(e)) {
            QLabel* l = new QLabel(parent);
            l->setAlignment(Qt::AlignCenter);
            cw = l;
        } else if (as<gui::PROGRESSBAR>(e)) {
            QProgressBar* pb = new QProgressBar(parent);
            pb->setTextVisible(false);
            cw = pb;
        } else if (as<gui::TABCONTROL>(e)) {
            QTabBar* t = new TabWidget(parent);
            t->setProperty(kOwnInputProp, true);
            QObject::connect(t, &QTabBar::tabBarClicked, t, [this, h](int i) {
                guarded([&] {
                    gui::TABCONTROL* m = dynamic_cast<gui::TABCONTROL*>(gui::model().find(h));
                    if (!m || i < 0 || i >= static_cast<int>(m->tabs().size())) return;
                    rt::send(*m, gui::msg::SELECTTAB(), {rt::Value(m->tabs()[static_cast<size_t>(i)].name)});
                });
            });
            cw = t;
        } else if (as<gui::LISTVIEW>(e) || as<gui::TREEVIEW>(e)) {
            QTreeWidget* t = new QTreeWidget(parent);
            t->setRootIsDecorated(as<gui::TREEVIEW>(e) != nullptr);
            t->setHeaderHidden(as<gui::TREEVIEW>(e) != nullptr);
            t->setProperty(kOwnInputProp, true);
            cw = t;
        } else if (gui::SCROLLBAR* sb = as<gui::SCROLLBAR>(e)) {
            // The bar keeps Qt's own mouse handling; where the user moves
            // it, the model hears.
            QScrollBar* q = new QScrollBar(sb->vertical() ? Qt::Vertical : Qt::Horizontal, parent);
            q->setProperty(kOwnInputProp, true);
            QObject::connect(q, &QScrollBar::valueChanged, q, [this, h](int v) {
                guarded([&] {
                    if (gui::SCROLLBAR* m = dynamic_cast<gui::SCROLLBAR*>(gui::model().find(h))) m->user_scroll(v);
                });
            });
            cw = q;
        } else if (as<gui::CUSTOMCONTROL>(e)) {
            cw = new CustomWidget(*this, h, parent);
        } else {
            cw = new QWidget(parent);
        }
        (void)c;
        p.widget = p.outer = cw;
    } else {
        QWidget* plain = new QWidget(parent);
        p.widget = p.outer = plain;
    }
    p.widget->setProperty(kHandleProp, QVariant::fromValue<qulonglong>(h));
    // A window that follows the mouse hears it move over every part of it.
    gui::WINDOW* tracker = as<gui::WINDOW>(e) ? as<gui::WINDOW>(e) : e.owner_window();
    if (tracker && tracker->tracks_mouse()) p.widget->setMouseTracking(true);
    no_focus(p.outer);
    peers_[h] = p;
    sync(e, gui::kChangeAll);
}

void QtBackend::update_peer(gui::Element& e, unsigned what) {
    if (peers_.count(e.handle())) sync(e, what);
}

void QtBackend::destroy_peer(gui::Element& e) {
    auto it = peers_.find(e.handle());
    if (it == peers_.end()) return;
    Peer p = it->second;
    peers_.erase(it);
    menu_signatures_.erase(e.handle());
    toolbar_signatures_.erase(e.handle());
    if (p.widget) p.widget->setProperty(kHandleProp, QVariant());
    if (QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(p.outer.data()))
        if (sub->mdiArea()) sub->mdiArea()->removeSubWindow(sub);
    if (p.outer) {
        p.outer->hide();
        p.outer->deleteLater();
    }
}

void QtBackend::sync_geometry(gui::Element& e, Peer& p) {
    const gui::Rect& r = e.rect();
    switch (p.kind) {
        case kTop:
        case kFrame: {
            // The window manager draws the frame: the widget gets the outer
            // size less the border and caption the model counts.
            gui::Rect f = e.frame_insets();
            gui::FrameMetrics m = frame_metrics();
            int border = f.x;
            int top = border + (e.has_style(gui::WS_CAPTION) ? m.caption : 0);
            p.outer->move(r.x, r.y);
            QSize inner(std::max(1, r.width - 2 * border), std::max(1, r.height - top - border));
            // A top-level window has no menu bar of its own: its widget is
            // the model's client area (the frame's holds its bars as well).
            if (p.kind == kTop) inner = QSize(std::max(1, e.client_size().width), std::max(1, e.client_size().height));
            if (p.kind == kTop && !e.has_style(gui::WS_THICKFRAME)) {
                // A window without a sizing frame keeps its size: the user
                // can neither drag nor maximise it.
                p.outer->setFixedSize(inner);
            } else {
                p.outer->setMinimumSize(0, 0);
                p.outer->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
                p.outer->resize(inner);
            }
            break;
        }
        case kChild:
            // A maximised window inside the frame is laid out by the frame's
            // area; its place comes back from there (SubWindow).
            if (auto* sub = qobject_cast<QMdiSubWindow*>(p.outer.data()); sub && sub->isMaximized()) break;
            p.outer->setGeometry(r.x, r.y, std::max(1, r.width), std::max(1, r.height));
            break;
        default:
            if (ComboWidget* cb = dynamic_cast<ComboWidget*>(p.outer.data()))
                p.outer->setGeometry(r.x, r.y, r.width, std::min(r.height, cb->closed_height()));
            else
                p.outer->setGeometry(r.x, r.y, r.width, r.height);
            break;
    }
    if (p.kind == kGroup) p.outer->lower();
}

namespace {

// The icon of a window's frame: its own ICON; else the program's (the main
// frame's icon), never the toolkit's logo.
void sync_icon(gui::WINDOW& w, QWidget& outer, bool frame) {
    gui::ResourceId id = picture_resource(rt::access(rt::Value(&w), gui::msg::ICON()));
    QIcon icon;
    if (!id.empty()) {
        QPixmap pm = picture_for(id, QSize(32, 32));
        if (!pm.isNull()) icon = QIcon(pm);
    }
    if (frame) {
        if (!icon.isNull()) QApplication::setWindowIcon(icon);
    } else if (icon.isNull()) {
        icon = QApplication::windowIcon();
        if (icon.isNull()) {
            QPixmap none(16, 16);
            none.fill(Qt::transparent);
            icon = QIcon(none);
        }
    }
    outer.setWindowIcon(icon);
}

// The element's own text and background colours on its widget. A colour
// taken away (NIL: a control that loses the focus gives back the "current
// control" background) restores the widget's normal one, and the colours
// of a disabled widget stay those of the palette, so that it looks
// disabled whatever colours it was given.
void sync_colours(gui::Element& e, QWidget& w) {
    QPalette pal = w.palette();
    const QPalette normal = QApplication::palette(&w);
    auto put = [&pal](std::initializer_list<QPalette::ColorRole> roles, const QColor& c, bool disabled_too) {
        for (QPalette::ColorRole r : roles) {
            pal.setColor(QPalette::Active, r, c);
            pal.setColor(QPalette::Inactive, r, c);
            if (disabled_too) pal.setColor(QPalette::Disabled, r, c);
        }
    };
    auto restore = [&pal, &normal](std::initializer_list<QPalette::ColorRole> roles) {
        for (QPalette::ColorRole r : roles)
            for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                pal.setColor(g, r, normal.color(g, r));
    };
    QColor c;
    if (color_of(e.textcolor(), c)) {
        put({QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, c, false);
        w.setProperty(kOwnTextProp, true);
    } else if (w.property(kOwnTextProp).toBool()) {
        restore({QPalette::WindowText, QPalette::Text, QPalette::ButtonText});
        w.setProperty(kOwnTextProp, false);
    }
    if (color_of(e.background(), c)) {
        // A window's background is its own, not its edits' fields; a
        // control's field turns to the disabled face when it is disabled.
        put({QPalette::Window}, c, true);
        if (!as<gui::WINDOW>(e)) put({QPalette::Base, QPalette::Button}, c, false);
        w.setAutoFillBackground(true);
        w.setProperty(kOwnBackgroundProp, true);
    } else if (w.property(kOwnBackgroundProp).toBool()) {
        restore({QPalette::Window, QPalette::Base, QPalette::Button});
        w.setAutoFillBackground(false);
        w.setProperty(kOwnBackgroundProp, false);
    }
    w.setPalette(pal);
}

}  // namespace

void QtBackend::sync(gui::Element& e, unsigned what) {
    Peer& p = peers_[e.handle()];
    QWidget* w = p.widget;
    if (!w || !p.outer) return;
    gui::WINDOW* win = as<gui::WINDOW>(e);

    if (what & gui::kChangeStyle && (p.kind == kTop)) {
        Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint;
        if (as<gui::DIALOGWINDOW>(e) || e.has_style(gui::WS_POPUP)) f |= Qt::Dialog;
        if (e.has_style(gui::WS_CAPTION)) f |= Qt::WindowTitleHint;
        else f |= Qt::FramelessWindowHint;
        if (e.has_style(gui::WS_SYSMENU)) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (e.has_style(gui::WS_MINIMIZEBOX)) f |= Qt::WindowMinimizeButtonHint;
        if (e.has_style(gui::WS_MAXIMIZEBOX) && e.has_style(gui::WS_THICKFRAME)) f |= Qt::WindowMaximizeButtonHint;
        if (p.outer->windowFlags() != f) {
            bool shown = p.outer->isVisible();
            p.outer->setWindowFlags(f);
            if (shown) p.outer->show();
        }
    }
    if ((what & gui::kChangeDrawing) && (win || as<gui::CUSTOMCONTROL>(e))) w->update();
    if (what & gui::kChangeLook) {
        rt::Value font = e.font();
        if (font.is_object() && dynamic_cast<gui::FONT*>(font.object_value())) w->setFont(make_qfont(gui::to_fontspec(font)));
        else if (win && win->layout()) w->setFont(make_qfont(win->layout()->font));
        sync_colours(e, *w);
        // A window draws itself (EXPOSE): what it shows may have changed.
        if (win) w->update();
        if (win && (p.kind == kTop || p.kind == kChild || p.kind == kFrame)) sync_icon(*win, *p.outer, p.kind == kFrame);
        if (gui::FIXEDICON* ic = as<gui::FIXEDICON>(e)) {
            if (QLabel* l = qobject_cast<QLabel*>(w)) l->setPixmap(picture_for(picture_resource(ic->icon), l->size()));
        } else if (gui::FIXEDBITMAP* fb = as<gui::FIXEDBITMAP>(e)) {
            gui::ResourceId id = picture_resource(fb->bitmap);
            if (QLabel* l = qobject_cast<QLabel*>(w)) l->setPixmap(id.empty() ? QPixmap() : picture_for(id, l->size()));
        } else if (gui::BUTTON* bt = as<gui::BUTTON>(e)) {
            // A picture button shows its picture beside its caption, sized to
            // the button's height.
            gui::ResourceId id = picture_resource(bt->image);
            if (QPushButton* q = qobject_cast<QPushButton*>(w)) {
                const int side = std::max(12, q->height() - 6);
                QPixmap pm = id.empty() ? QPixmap() : picture_for(id, QSize(side, side));
                q->setIcon(pm.isNull() ? QIcon() : QIcon(pm));
                q->setIconSize(QSize(side, side));
            }
        }
    }
    // A window made narrower or wider may show its caption in another form.
    if (what & gui::kChangeGeometry && (p.kind == kTop || p.kind == kChild || p.kind == kFrame)) {
        const QString title = qs(shown_title(e, *this));
        if (p.outer->windowTitle() != title) p.outer->setWindowTitle(title);
    }
    // A combo box's closed height follows its font.
    if (what & gui::kChangeGeometry || (what & gui::kChangeLook && dynamic_cast<ComboWidget*>(w))) sync_geometry(e, p);
    if (what & (gui::kChangeGeometry | gui::kChangeLook))
        if (QLabel* l = qobject_cast<QLabel*>(w); l && (as<gui::FIXEDTEXT>(e) || as<gui::HYPERLINK>(e))) wrap_label(*l);
    if (what & (gui::kChangeText | gui::kChangeValue | gui::kChangeStyle)) {
        QString cap = qs(e.caption());
        switch (p.kind) {
            case kTop:
            case kChild:
            case kFrame: p.outer->setWindowTitle(qs(shown_title(e, *this))); break;
            case kGroup:
                static_cast<GroupFrame*>(w)->set_title(qs(without_mnemonics(e.caption())));
                break;
            default: break;
        }
        if (QAbstractButton* b = qobject_cast<QAbstractButton*>(w)) {
            b->setText(cap);
            if (gui::CHECKBOX* cb = as<gui::CHECKBOX>(e)) b->setChecked(cb->checked);
            if (gui::RADIOBUTTON* rb = as<gui::RADIOBUTTON>(e)) b->setChecked(rb->checked);
            if (gui::PUSHBUTTON* pb = as<gui::PUSHBUTTON>(e))
                if (QPushButton* q = qobject_cast<QPushButton*>(b)) q->setDefault(pb->is_default());
        } else if (QLabel* l = qobject_cast<QLabel*>(w); l && !as<gui::FIXEDICON>(e) && !as<gui::FIXEDBITMAP>(e)) {
            l->setText(label_text(e.caption()));
            wrap_label(*l);
        } else if (gui::EDIT* ed = as<gui::EDIT>(e)) {
            QString t = qs(ed->text_value());
            if (QLineEdit* le = qobject_cast<QLineEdit*>(w)) {
                // Password edits show a mask for each character typed: the
                // blanks that pad a password field's value to its width are
                // none (passwords are compared without them), so an empty
                // field shows no mask. The text sits where the edit's style
                // puts it (left unless centred or right-aligned).
                const bool masked = ed->has_style(gui::ES_PASSWORD);
                QLineEdit::EchoMode echo = masked ? QLineEdit::Password : QLineEdit::Normal;
                if (le->echoMode() != echo) le->setEchoMode(echo);
                if (masked)
                    while (!t.isEmpty() && t.back() == QLatin1Char(' ')) t.chop(1);
                Qt::Alignment align = Qt::AlignVCenter | (ed->has_style(gui::ES_CENTER)  ? Qt::AlignHCenter
                                                          : ed->has_style(gui::ES_RIGHT) ? Qt::AlignRight
                                                                                         : Qt::AlignLeft);
                if (le->alignment() != align) le->setAlignment(align);
                if (le->text() != t) le->setText(t);
                le->setReadOnly(ed->read_only());
                show_edit_selection(*le, *ed);
            } else if (QPlainTextEdit* te = qobject_cast<QPlainTextEdit*>(w)) {
                if (te->toPlainText() != document_text(t)) te->setPlainText(t);
                te->setReadOnly(ed->read_only());
                QTextCursor cur = te->textCursor();
                cur.setPosition(document_position(t, ed->sel_start(), *te->document()));
                cur.setPosition(document_position(t, ed->sel_end(), *te->document()), QTextCursor::KeepAnchor);
                te->setTextCursor(cur);
            }
        }
    }
    if (what & (gui::kChangeGeometry | gui::kChangeLook | gui::kChangeText | gui::kChangeValue | gui::kChangeStyle |
                gui::kChangeVisible))
        if (as<gui::FIXEDTEXT>(e) || as<gui::CHECKBOX>(e) || as<gui::RADIOBUTTON>(e) || as<gui::PUSHBUTTON>(e) ||
            as<gui::GROUPBOX>(e))
            narrow_to_fit(*w);
    if (what & gui::kChangeStyle) {
        // Files dragged from the desktop are offered to the elements that
        // take them (the input filter delivers the drop).
        bool files = (e.exstyle() & gui::WS_EX_ACCEPTFILES) != 0;
        if (files) w->setAcceptDrops(true);
        if (QPlainTextEdit* te = qobject_cast<QPlainTextEdit*>(w); te && files) te->viewport()->setAcceptDrops(true);
        // A multi-line edit breaks its lines at its width unless it scrolls
        // across (a horizontal scroll bar, or scrolling as the text grows):
        // then each line stays whole, as a report's wide lines must.
        if (QPlainTextEdit* te = qobject_cast<QPlainTextEdit*>(w))
            te->setLineWrapMode(e.has_style(gui::WS_HSCROLL) || e.has_style(gui::ES_AUTOHSCROLL)
                                    ? QPlainTextEdit::NoWrap
                                    : QPlainTextEdit::WidgetWidth);
        // A fixed text with a border is drawn in a plain frame.
        if (QLabel* l = qobject_cast<QLabel*>(w); l && as<gui::FIXEDTEXT>(e))
            l->setFrameShape(e.has_style(gui::WS_BORDER) ? QFrame::Box : QFrame::NoFrame);
    }
    if (gui::RICHEDIT* r = as<gui::RICHEDIT>(e); r && (what & (gui::kChangeText | gui::kChangeValue | gui::kChangeStyle)))
        if (QPlainTextEdit* te = qobject_cast<QPlainTextEdit*>(w)) {
            // Detected links are drawn as links.
            QList<QTextEdit::ExtraSelection> marks;
            if (r->auto_url) {
                const QString t = qs(r->text_value());
                for (auto [from, to] : r->links()) {
                    QTextEdit::ExtraSelection x;
                    x.cursor = QTextCursor(te->document());
                    x.cursor.setPosition(document_position(t, from, *te->document()));
                    x.cursor.setPosition(document_position(t, to, *te->document()), QTextCursor::KeepAnchor);
                    x.format.setFontUnderline(true);
                    x.format.setForeground(Qt::blue);
                    marks.push_back(x);
                }
            }
            te->setExtraSelections(marks);
        }
    if (gui::COMBOBOX* cb = as<gui::COMBOBOX>(e); cb && (what & gui::kChangeStyle)) {
        QComboBox* q = static_cast<QComboBox*>(w);
        if (q->isEditable() == cb->list_only()) {
            q->setEditable(!cb->list_only());
            no_focus(q);
            if (q->lineEdit()) q->lineEdit()->setText(qs(cb->text_value()));
        }
    }
    if (what & (gui::kChangeItems | gui::kChangeValue | (as<gui::COMBOBOX>(e) ? gui::kChangeText : 0u))) {
        if (gui::COMBOBOX* cb = as<gui::COMBOBOX>(e)) {
            QComboBox* q = static_cast<QComboBox*>(w);
            if (what & gui::kChangeItems) {
                q->blockSignals(true);
                q->clear();
                for (const auto& it : cb->items()) q->addItem(qs(it.text));
                q->blockSignals(false);
            }
            q->blockSignals(true);
            q->setCurrentIndex(cb->current() - 1);
            if (q->isEditable() && q->lineEdit()) q->lineEdit()->setText(qs(cb->text_value()));
            q->blockSignals(false);
            if (cb->dropped_width > 0) q->view()->setMinimumWidth(cb->dropped_width);
            if (cb->dropped && !q->view()->isVisible() && q->isVisible()) q->showPopup();
            if (!cb->dropped && q->view()->isVisible()) q->hidePopup();
        } else if (gui::LISTBOX* lb = as<gui::LISTBOX>(e)) {
            QListWidget* q = static_cast<QListWidget*>(w);
            if (what & gui::kChangeItems) {
                q->clear();
                int rh = lb->row_height();
                for (const auto& it : lb->items()) {
                    QListWidgetItem* li = new QListWidgetItem(qs(it.text), q);
                    li->setSizeHint(QSize(-1, rh));
                }
            }
            q->setCurrentRow(lb->current() - 1);
        } else if (gui::SCROLLBAR* sb = as<gui::SCROLLBAR>(e)) {
            QScrollBar* q = static_cast<QScrollBar*>(w);
            const QSignalBlocker quiet(q);
            q->setRange(sb->range_min, sb->range_max);
            q->setPageStep(std::max(1, sb->page));
            q->setSingleStep(std::max(1, sb->page / 20));
            q->setValue(sb->position);
        } else if (gui::PROGRESSBAR* pb = as<gui::PROGRESSBAR>(e)) {
            QProgressBar* q = static_cast<QProgressBar*>(w);
            q->setRange(pb->range_min, pb->range_max);
            q->setValue(std::clamp(pb->position, pb->range_min, pb->range_max));
        } else if (gui::TABCONTROL* tc = as<gui::TABCONTROL>(e)) {
            QTabBar* q = static_cast<QTabBar*>(w);
            q->blockSignals(true);
            if (what & gui::kChangeItems) {
                while (q->count()) q->removeTab(0);
                for (const auto& t : tc->tabs()) q->addTab(qs(t.caption));
            }
            for (size_t i = 0; i < tc->tabs().size(); ++i)
                if (tc->tabs()[i].name == tc->current()) q->setCurrentIndex(static_cast<int>(i));
            q->blockSignals(false);
        } else if (gui::LISTVIEW* lv = as<gui::LISTVIEW>(e)) {
            QTreeWidget* q = static_cast<QTreeWidget*>(w);
            q->clear();
            QStringList heads;
            for (const auto& c : lv->columns) heads << qs(c);
            q->setColumnCount(std::max(1, static_cast<int>(heads.size())));
            q->setHeaderLabels(heads);
            for (const auto& row : lv->rows) {
                QStringList cells;
                for (const auto& c : row) cells << qs(c);
                q->addTopLevelItem(new QTreeWidgetItem(cells));
            }
            if (lv->selected > 0 && lv->selected <= q->topLevelItemCount()) q->setCurrentItem(q->topLevelItem(lv->selected - 1));
        } else if (gui::TREEVIEW* tv = as<gui::TREEVIEW>(e)) {
            QTreeWidget* q = static_cast<QTreeWidget*>(w);
            q->clear();
            std::vector<QTreeWidgetItem*> made;
            for (const auto& it : tv->items) {
                QTreeWidgetItem* parent = it.parent > 0 && it.parent <= static_cast<int>(made.size()) ? made[static_cast<size_t>(it.parent - 1)] : nullptr;
                QTreeWidgetItem* n = parent ? new QTreeWidgetItem(parent, QStringList{qs(it.text)}) : new QTreeWidgetItem(QStringList{qs(it.text)});
                if (!parent) q->addTopLevelItem(n);
                made.push_back(n);
            }
            q->expandAll();
            if (tv->selected > 0 && tv->selected <= static_cast<int>(made.size())) q->setCurrentItem(made[static_cast<size_t>(tv->selected - 1)]);
        } else if (p.kind == kGrid) {
            refresh_grid(static_cast<GridWidget*>(w), what);
        }
    }
    // A disabled control is drawn disabled. A disabled window (the owner of
    // a modal dialog) only takes no input, which the model sees to: its
    // controls, and the windows it owns (children of its widget here), keep
    // their look, as the platform's do.
    if (what & gui::kChangeEnabled && !win) {
        // A control disabled while it holds the keyboard hands it to the
        // window it lies in first: the toolkit would pass it on to the next
        // widget of the frame, out of a child window, which then shows (and
        // takes the next click as) inactive. The program gives the focus
        // on from there as it sees fit.
        if (!e.enabled())
            if (QWidget* f = QApplication::focusWidget(); f && (f == p.outer || p.outer->isAncestorOf(f))) {
                gui::Element* holder = e.parent();
                while (holder && !as<gui::WINDOW>(*holder)) holder = holder->parent();
                if (QWidget* hw = holder ? widget(*holder) : nullptr) hw->setFocus(Qt::OtherFocusReason);
            }
        p.outer->setEnabled(e.enabled());
    }
    if (what & gui::kChangeMenu && win) sync_menu(*win);
    if (p.kind == kFrame && (what & (gui::kChangeText | gui::kChangeGeometry))) {
        gui::SHELLWINDOW* s = as<gui::SHELLWINDOW>(e);
        QMainWindow* f = static_cast<QMainWindow*>(p.outer.data());
        if (s && s->status_bar) {
            f->statusBar()->show();
            f->statusBar()->showMessage(qs(s->status_bar->message()));
        } else {
            f->statusBar()->hide();
        }
    }
    if (what & gui::kChangeVisible) {
        bool v = e.visible();
        // A child hidden before its window shows must be hidden explicitly:
        // it is not visible yet, but would show with its window.
        if (v != p.outer->isVisible() || v == p.outer->isHidden()) {
            p.outer->setVisible(v);
            if (v && p.outer->isWindow() && QGuiApplication::platformName() != QLatin1String("offscreen")) {
                p.outer->raise();
                p.outer->activateWindow();
            }
            // The model's focus went into the window while it was hidden:
            // it is drawn now that the window shows.
            gui::Element* f = gui::model().focus();
            bool inside = false;
            for (gui::Element* x = f; x && !inside; x = x->parent()) inside = x == &e;
            if (v && inside && f != &e)
                if (QWidget* fw = widget(*f)) {
                    fw->window()->setAttribute(Qt::WA_KeyboardFocusChange);
                    fw->setFocus(Qt::TabFocusReason);
                }
        }
    }
    if (what & gui::kChangeFocus && gui::model().focus() == &e) {
        // The model moved the focus by keyboard or program: it is shown as
        // a keyboard focus (the style draws its focus frame).
        w->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        w->setFocus(Qt::TabFocusReason);
        // A line edit focused so selects its whole text by itself; what it
        // shows selected is what the edit has selected, the text the keys
        // typed next replace.
        if (gui::EDIT* ed = as<gui::EDIT>(e))
            if (QLineEdit* le = qobject_cast<QLineEdit*>(w)) show_edit_selection(*le, *ed);
        w->update();
        if (p.kind == kGrid) refresh_grid(static_cast<GridWidget*>(w), gui::kChangeValue);
    }
}

void QtBackend::sync_menu(gui::WINDOW& w) {
    auto it = peers_.find(w.handle());
    if (it == peers_.end() || it->second.kind != kFrame) {
        // A child's own menu replaces the frame's while it is active.
        if (gui::SHELLWINDOW* f = w.frame(); f && f != &w) sync_menu(*f);
        return;
    }
    gui::SHELLWINDOW* shell = as<gui::SHELLWINDOW>(w);
    QMainWindow* frame = static_cast<QMainWindow*>(it->second.outer.data());
    if (!shell || !frame) return;
    rt::Value mv = shell->shown_menu();
    gui::MENU* menu = mv.is_object() ? dynamic_cast<gui::MENU*>(mv.object_value()) : nullptr;
    gui::Handle target = w.handle();
    if (gui::WINDOW* c = shell->active_child(); c && c->menu().is_object() && menu && c->menu().object_value() == menu) target = c->handle();
    std::vector<std::string> windows = shell->window_list();
    std::string sig = menu ? std::to_string(reinterpret_cast<uintptr_t>(menu)) + ":" + std::to_string(target) + ":" + signature(menu->items()) : "";
    for (const std::string& c : windows) sig += "\n" + c;
    sync_toolbar(*shell, *frame);
    if (menu_signatures_[w.handle()] == sig) return;
    menu_signatures_[w.handle()] = sig;
    QMenuBar* bar = frame->menuBar();
    bar->clear();
    if (!menu) return;
    int position = 0;
    for (const gui::MenuItem& m : menu->items()) {
        int here = position++;
        if (m.separator) continue;
        if (m.popup) {
            QMenu* sub = bar->addMenu(qs(m.caption));
            sub->setEnabled(m.enabled);
            fill_menu(sub, m.items, target, *this);
            if (here == menu->window_list_position() && !windows.empty()) {
                // The frame's window list: entry i chooses item first id + i.
                sub->addSeparator();
                std::vector<gui::MenuItem> entries;
                for (size_t i = 0; i < windows.size(); ++i) {
                    gui::MenuItem e;
                    e.id = gui::kWindowListFirstId + static_cast<int>(i);
                    e.caption = "&" + std::to_string(i + 1) + " " + windows[i];
                    entries.push_back(e);
                }
                fill_menu(sub, entries, w.handle(), *this);
            }
        } else {
            QAction* a = bar->addAction(qs(m.caption));
            a->setEnabled(m.enabled);
            int id = m.id;
            QObject::connect(a, &QAction::triggered, bar, [this, target, id] { choose_menu(target, id); });
        }
    }
}

void QtBackend::sync_toolbar(gui::WINDOW& w, QMainWindow& frame) {
    // A frame shows the tool bar of its active child while that has one,
    // and the buttons then act on the child (as its menu does).
    gui::SHELLWINDOW* shell = as<gui::SHELLWINDOW>(w);
    rt::Value tv = shell ? shell->shown_toolbar() : w.toolbar();
    gui::Handle target = w.handle();
    if (gui::WINDOW* c = shell ? shell->toolbar_child() : nullptr) target = c->handle();
    gui::TOOLBAR* tb = tv.is_object() ? dynamic_cast<gui::TOOLBAR*>(tv.object_value()) : nullptr;
    std::string sig = tb ? std::to_string(reinterpret_cast<uintptr_t>(tb)) + ":" + std::to_string(target) + ":" + std::to_string(tb->revision) + (tb->visible ? "+" : "-") : "";
    std::string& last = toolbar_signatures_[w.handle()];
    if (last == sig) return;
    last = sig;
    QToolBar* bar = frame.findChild<QToolBar*>("vrqToolBar", Qt::FindDirectChildrenOnly);
    if (!tb) {
        delete bar;
        return;
    }
    if (!bar) {
        bar = frame.addToolBar("Tools");
        bar->setObjectName("vrqToolBar");
        bar->setMovable(false);
        bar->setProperty(kOwnInputProp, true);
    }
    bar->clear();
    bar->setVisible(tb->visible);
    for (const gui::TOOLBAR::Button& b : tb->buttons) {
        if (b.separator) {
            bar->addSeparator();
            continue;
        }
        QAction* a = bar->addAction(stock_tool_icon(b.image), qs(b.tip));
        a->setToolTip(qs(b.tip));
        a->setEnabled(b.enabled);
        int id = b.item_id;
        QObject::connect(a, &QAction::triggered, bar, [this, target, id] { choose_menu(target, id); });
    }
}

void QtBackend::palette_changed() {
    // The program's colours for its own widgets (the desktop keeps its own).
    QPalette p = QApplication::style()->standardPalette();
    auto set = [&](QPalette::ColorRole role, int index) { p.setColor(QPalette::All, role, qcolor(gui::sys_color(index))); };
    set(QPalette::Window, 15);          // button face: dialog background
    set(QPalette::WindowText, 18);      // button text
    set(QPalette::Button, 15);
    set(QPalette::ButtonText, 18);
    set(QPalette::Base, 5);             // window background
    set(QPalette::Text, 8);             // window text
    set(QPalette::Highlight, 13);
    set(QPalette::HighlightedText, 14);
    // A disabled edit or check box is drawn on the button face, as Windows
    // draws it, not in the window background of an editable one.
    p.setColor(QPalette::Disabled, QPalette::Base, qcolor(gui::sys_color(15)));
    p.setColor(QPalette::Disabled, QPalette::Text, qcolor(gui::sys_color(17)));
    p.setColor(QPalette::Disabled, QPalette::WindowText, qcolor(gui::sys_color(17)));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, qcolor(gui::sys_color(17)));
    QApplication::setPalette(p);
}

void QtBackend::sync_after_pump() {
    gui::WINDOW* active = gui::model().active_window();
    for (auto& [h, p] : peers_) {
        if (p.kind != kFrame || !p.outer) continue;
        gui::Element* e = gui::model().find(h);
        gui::WINDOW* w = e ? as<gui::WINDOW>(*e) : nullptr;
        if (!w) continue;
        sync_menu(*w);
        QMdiArea* area = qobject_cast<QMdiArea*>(p.widget.data());
        if (area && active && active->parent() == e) {
            auto ap = peers_.find(active->handle());
            QMdiSubWindow* sub = ap == peers_.end() ? nullptr : qobject_cast<QMdiSubWindow*>(ap->second.outer.data());
            if (sub && area->activeSubWindow() != sub) area->setActiveSubWindow(sub);
        }
    }
}

// ---- keys -----------------------------------------------------------------------------

int vk_of(const QKeyEvent& k) {
    int key = k.key();
    bool keypad = k.modifiers() & Qt::KeypadModifier;
    if (keypad && key >= Qt::Key_0 && key <= Qt::Key_9) return gui::VK_NUMPAD0 + (key - Qt::Key_0);
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return gui::VK_F1 + (key - Qt::Key_F1);
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return gui::VK_RETURN;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return gui::VK_TAB;
        case Qt::Key_Escape: return gui::VK_ESCAPE;
        case Qt::Key_Backspace: return gui::VK_BACK;
        case Qt::Key_Space: return gui::VK_SPACE;
        case Qt::Key_PageUp: return gui::VK_PRIOR;
        case Qt::Key_PageDown: return gui::VK_NEXT;
        case Qt::Key_End: return gui::VK_END;
        case Qt::Key_Home: return gui::VK_HOME;
        case Qt::Key_Left: return gui::VK_LEFT;
        case Qt::Key_Up: return gui::VK_UP;
        case Qt::Key_Right: return gui::VK_RIGHT;
        case Qt::Key_Down: return gui::VK_DOWN;
        case Qt::Key_Insert: return gui::VK_INSERT;
        case Qt::Key_Delete: return gui::VK_DELETE;
        case Qt::Key_Shift: return gui::VK_SHIFT;
        case Qt::Key_Control: return gui::VK_CONTROL;
        case Qt::Key_Alt:
        case Qt::Key_AltGr: return gui::VK_MENU;
        case Qt::Key_Meta: return 0x5B;
        case Qt::Key_Menu: return 0x5D;
        case Qt::Key_Pause: return 0x13;
        case Qt::Key_CapsLock: return 0x14;
        case Qt::Key_NumLock: return 0x90;
        case Qt::Key_ScrollLock: return 0x91;
        case Qt::Key_Print: return 0x2C;
        case Qt::Key_Asterisk: return keypad ? gui::VK_MULTIPLY : '8';
        case Qt::Key_Plus: return keypad ? gui::VK_ADD : 0xBB;
        case Qt::Key_Minus: return keypad ? gui::VK_SUBTRACT : 0xBD;
        case Qt::Key_Slash: return keypad ? gui::VK_DIVIDE : 0xBF;
        case Qt::Key_Period: return keypad ? gui::VK_DECIMAL : 0xBE;
        case Qt::Key_Semicolon:
        case Qt::Key_Colon: return 0xBA;
        case Qt::Key_Equal: return 0xBB;
        case Qt::Key_Comma:
        case Qt::Key_Less: return 0xBC;
        case Qt::Key_Underscore: return 0xBD;
        case Qt::Key_Greater: return 0xBE;
        case Qt::Key_Question: return 0xBF;
        case Qt::Key_QuoteLeft:
        case Qt::Key_AsciiTilde: return 0xC0;
        case Qt::Key_BracketLeft:
        case Qt::Key_BraceLeft: return 0xDB;
        case Qt::Key_Backslash:
        case Qt::Key_Bar: return 0xDC;
        case Qt::Key_BracketRight:
        case Qt::Key_BraceRight: return 0xDD;
        case Qt::Key_Apostrophe:
        case Qt::Key_QuoteDbl: return 0xDE;
        default: return 0;
    }
}

int qt_key_of(int vk) {
    if (vk >= 'A' && vk <= 'Z') return Qt::Key_A + (vk - 'A');
    if (vk >= '0' && vk <= '9') return Qt::Key_0 + (vk - '0');
    if (vk >= gui::VK_F1 && vk <= gui::VK_F12) return Qt::Key_F1 + (vk - gui::VK_F1);
    switch (vk) {
        case gui::VK_RETURN: return Qt::Key_Return;
        case gui::VK_TAB: return Qt::Key_Tab;
        case gui::VK_ESCAPE: return Qt::Key_Escape;
        case gui::VK_BACK: return Qt::Key_Backspace;
        case gui::VK_SPACE: return Qt::Key_Space;
        case gui::VK_PRIOR: return Qt::Key_PageUp;
        case gui::VK_NEXT: return Qt::Key_PageDown;
        case gui::VK_END: return Qt::Key_End;
        case gui::VK_HOME: return Qt::Key_Home;
        case gui::VK_LEFT: return Qt::Key_Left;
        case gui::VK_UP: return Qt::Key_Up;
        case gui::VK_RIGHT: return Qt::Key_Right;
        case gui::VK_DOWN: return Qt::Key_Down;
        case gui::VK_INSERT: return Qt::Key_Insert;
        case gui::VK_DELETE: return Qt::Key_Delete;
        case gui::VK_SHIFT: return Qt::Key_Shift;
        case gui::VK_CONTROL: return Qt::Key_Control;
        case gui::VK_MENU: return Qt::Key_Alt;
        default: return 0;
    }
}

bool widget_narrowed(gui::Element& e) {
    QtBackend* b = QtBackend::current();
    QWidget* w = b ? b->widget(e) : nullptr;
    return w && (!w->property(kStandInFacesProp).isNull() || w->font().stretch() != QFont::AnyStretch);
}

std::string widget_font_family(gui::Element& e) {
    QtBackend* b = QtBackend::current();
    QWidget* w = b ? b->widget(e) : nullptr;
    return w ? bytes(QFontInfo(w->font()).family()) : std::string();
}

bool widget_font_bold(gui::Element& e) {
    QtBackend* b = QtBackend::current();
    QWidget* w = b ? b->widget(e) : nullptr;
    return w && QFontInfo(w->font()).bold();
}

int widget_font_pixels(gui::Element& e) {
    QtBackend* b = QtBackend::current();
    QWidget* w = b ? b->widget(e) : nullptr;
    if (!w) return 0;
    const QFontInfo f(w->font());
    const int em = f.family() == QLatin1String("MS Sans Serif") ? bitmap_sans_em(f.pixelSize()) : 0;
    return em > 0 ? em : f.pixelSize();
}

int points_to_pixels(int points) { return (points * screen_dpi() + 36) / 72; }

std::vector<std::string> text_rows(gui::Element& e) {
    QtBackend* b = QtBackend::current();
    QPlainTextEdit* te = qobject_cast<QPlainTextEdit*>(b ? b->widget(e) : nullptr);
    std::vector<std::string> out;
    if (!te) return out;
    // The edit lays out the blocks it shows (and those before them) only.
    for (QTextBlock block = te->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (!layout || layout->lineCount() == 0) {
            if (!out.empty()) break;
            continue;
        }
        const QString text = block.text();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            out.push_back(bytes(text.mid(line.textStart(), line.textLength())));
        }
    }
    return out;
}

GridScroll text_horizontal_scroll(gui::Element& e) {
    QtBackend* b = QtBackend::current();
    QPlainTextEdit* te = qobject_cast<QPlainTextEdit*>(b ? b->widget(e) : nullptr);
    if (!te) return {};
    const QScrollBar* s = te->horizontalScrollBar();
    return {s->value(), s->maximum(), s->pageStep()};
}

std::string widget_display_text(gui::Element& e) {
    QtBackend* b = QtBackend::current();
    if (QLineEdit* x = qobject_cast<QLineEdit*>(b ? b->widget(e) : nullptr)) return x->displayText().toStdString();
    return widget_text(e);
}

std::string widget_text(gui::Element& e) {
    QtBackend* b = QtBackend::current();
    QWidget* w = b ? b->widget(e) : nullptr;
    if (!w) return {};
    if (QAbstractButton* x = qobject_cast<QAbstractButton*>(w)) return bytes(x->text());
    if (QLabel* x = qobject_cast<QLabel*>(w)) return bytes(x->text());
    if (QLineEdit* x = qobject_cast<QLineEdit*>(w)) return bytes(x->text());
    if (QPlainTextEdit* x = qobject_cast<QPlainTextEdit*>(w)) return bytes(x->toPlainText());
    if (GroupFrame* x = dynamic_cast<GroupFrame*>(w)) return bytes(x->title());
    if (QComboBox* x = qobject_cast<QComboBox*>(w)) return bytes(x->currentText());
    if (QListWidget* x = qobject_cast<QListWidget*>(w)) return x->currentItem() ? bytes(x->currentItem()->text()) : std::string();
    return bytes(w->window()->windowTitle());
}

}  // namespace qtgui

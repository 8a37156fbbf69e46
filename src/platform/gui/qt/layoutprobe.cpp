// Measures what Qt draws for a window's controls (layoutprobe.h).
#include "platform/gui/qt/layoutprobe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionTitleBar>
#include <QTabBar>
#include <algorithm>
#include <map>

#include "platform/gui/control.h"
#include "platform/gui/qt/qt_internal.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/resource.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.h"

namespace qtgui {

namespace {

gui::Rect rect_of(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// The height of a line edit drawn in a font (kept for each font).
int line_edit_height(const QFont& f) {
    static std::map<QString, int> known;
    const QString key = f.key();
    auto it = known.find(key);
    if (it != known.end()) return it->second;
    QLineEdit probe;
    probe.setFont(f);
    return known[key] = probe.sizeHint().height();
}

// Blanks at the end of a text that is not centred draw nothing.
QString shown_part(const QString& t, Qt::Alignment a) {
    if (a & Qt::AlignHCenter) return t;
    int n = static_cast<int>(t.size());
    while (n > 0 && t[n - 1] == QLatin1Char(' ')) --n;
    return t.left(n);
}

// The height one line of text needs in a room of a height: the room and
// the pixels of ink the room cuts off at its top and bottom (the line is
// placed as the alignment says, the way Qt places it).
int line_height_needed(const QFontMetrics& fm, const QString& text, int room, Qt::Alignment a) {
    const QRect ink = fm.tightBoundingRect(text);
    if (ink.isEmpty()) return 0;
    int top = 0;
    if (a & Qt::AlignBottom)
        top = room - fm.height();
    else if (a & Qt::AlignVCenter)
        top = (room - fm.height()) / 2;
    const int ink_top = top + fm.ascent() + ink.top();
    const int ink_bottom = top + fm.ascent() + ink.bottom() + 1;
    return room + std::max(0, -ink_top) + std::max(0, ink_bottom - room);
}

void measure_label(QLabel& l, DrawnControl& d) {
    d.kind = DrawnControl::Label;
    d.text = bytes(l.text());
    const QFontMetrics fm(l.font());
    const int m = l.margin();
    QRect room = l.contentsRect().adjusted(m, m, -m, -m);
    int indent = l.indent();
    if (indent < 0) indent = l.frameWidth() > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    if (indent > 0) room.setWidth(room.width() - indent);
    d.wraps = l.wordWrap();
    const int flags = static_cast<int>(l.alignment()) | (d.wraps ? Qt::TextWordWrap : 0);
    QString text = shown_part(l.text(), l.alignment());
    // Line breaks at the end of a text drawn from the top start lines that
    // show nothing (Qt would count one more line after the last break).
    if (l.alignment() & Qt::AlignTop)
        while (!text.isEmpty() && (text.back() == QLatin1Char('\n') || text.back() == QLatin1Char('\r'))) text.chop(1);
    const QRect need = fm.boundingRect(QRect(0, 0, d.wraps ? std::max(1, room.width()) : 100000, 100000), flags, text);
    d.need_width = need.width();
    d.need_height = need.height();
    d.room_width = room.width();
    d.room_height = room.height();
    // One line: the ink must lie in the room (a line's blank below its
    // descenders may be cut).
    if (need.height() <= fm.height()) d.need_height = line_height_needed(fm, text, room.height(), l.alignment());
}

QStyleOptionButton button_option(QAbstractButton& b) {
    QStyleOptionButton o;
    o.initFrom(&b);
    o.text = b.text();
    o.icon = b.icon();
    o.iconSize = b.iconSize();
    if (b.isChecked()) o.state |= QStyle::State_On;
    if (QPushButton* p = qobject_cast<QPushButton*>(&b)) {
        if (p->isDefault()) o.features |= QStyleOptionButton::DefaultButton;
        if (p->isFlat()) o.features |= QStyleOptionButton::Flat;
    }
    return o;
}

void measure_button(QAbstractButton& b, DrawnControl& d) {
    const QStyleOptionButton o = button_option(b);
    const QFontMetrics fm(b.font());
    const bool push = qobject_cast<QPushButton*>(&b) != nullptr;
    const QString text = shown_part(b.text(), push ? Qt::AlignHCenter : Qt::AlignLeft);
    const QSize need = fm.size(Qt::TextShowMnemonic, text);
    QRect room;
    int icon = 0;
    if (qobject_cast<QCheckBox*>(&b)) {
        d.kind = DrawnControl::Check;
        room = b.style()->subElementRect(QStyle::SE_CheckBoxContents, &o, &b);
    } else if (qobject_cast<QRadioButton*>(&b)) {
        d.kind = DrawnControl::Radio;
        room = b.style()->subElementRect(QStyle::SE_RadioButtonContents, &o, &b);
    } else {
        d.kind = DrawnControl::Button;
        room = b.style()->subElementRect(QStyle::SE_PushButtonContents, &o, &b);
        room.setWidth(push_button_text_room(b));
        // The style draws an icon beside the text with a few pixels between.
        if (!b.icon().isNull()) icon = b.iconSize().width() + 4;
    }
    d.text = bytes(QString(b.text())
                       .replace(QLatin1String("&&"), QLatin1String("\x01"))
                       .remove(QLatin1Char('&'))
                       .replace(QLatin1Char('\x01'), QLatin1Char('&')));
    d.need_width = need.width() + icon;
    d.need_height = need.height();
    d.room_width = room.width();
    d.room_height = room.height();
    if (need.height() <= fm.height()) {
        QString plain = text;
        plain.remove(QLatin1Char('&'));
        d.need_height = line_height_needed(fm, plain, room.height(), Qt::AlignVCenter);
    }
}

// The group frame draws its title from a character's width in, with two
// pixels of blank on either side, over the frame's top line.
void measure_group(QWidget& w, const gui::Element& e, DrawnControl& d) {
    d.kind = DrawnControl::Group;
    d.text = without_mnemonics(e.caption());
    const QFontMetrics fm(w.font());
    const int inset = average_char_width(fm) + 2;
    d.need_width = d.text.empty() ? 0 : fm.horizontalAdvance(qs(d.text)) + 4;
    d.room_width = w.width() - 2 - inset;
    d.need_height = fm.height();
    d.room_height = w.height();
}

void measure_tabs(QTabBar& t, const DrawnControl& bar, std::vector<DrawnControl>& out) {
    const QFontMetrics fm(t.font());
    const int space = t.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &t);
    for (int i = 0; i < t.count(); ++i) {
        DrawnControl d = bar;
        d.kind = DrawnControl::Tab;
        QString text = t.tabText(i);
        d.text = bytes(QString(text).remove(QLatin1Char('&')));
        const QRect r = t.tabRect(i);
        d.need_width = fm.size(Qt::TextShowMnemonic, text).width() + space;
        // A tab past the bar's end is cut there (or scrolled out of sight).
        d.room_width = std::max(0, std::min(r.right() + 1, t.width()) - std::max(r.left(), 0));
        d.need_height = fm.height();
        d.room_height = std::min(r.height(), t.height());
        out.push_back(d);
    }
}

// Where a widget lies in a widget it sits in (its own parent or one further
// up): a control on a data window's surface is placed in the window's
// client area, moved as far as the surface is scrolled.
gui::Rect rect_in(QWidget& w, QWidget& base) {
    return rect_of(QRect(w.mapTo(&base, QPoint(0, 0)), w.size()));
}

// The controls of a holder (the window, a page of it, or the scrolled
// surface and frame of a data window between it and its controls), each
// placed in base: the client area or the page they are drawn on.
void measure_children(QtBackend& b, gui::Element& holder, QWidget& base, int depth, int container,
                      DrawnWindow& out) {
    for (gui::Element* e : holder.children()) {
        QWidget* w = b.widget(*e);
        if (!w) continue;
        if (e->is_window()) {
            // A page inside the window (a tab's dialog): its controls lie on it.
            if (depth > 0 || !w->isVisible()) continue;
            out.pages.push_back(rect_in(*w, base));
            measure_children(b, *e, *w, depth + 1, static_cast<int>(out.pages.size()) - 1, out);
            continue;
        }
        if (!dynamic_cast<gui::CONTROL*>(e)) {
            // No control but a holder of them (a data window's form frame and
            // the surface in it): its controls are the window's, drawn
            // where the holder shows them.
            if (w->isVisible()) measure_children(b, *e, base, depth, container, out);
            continue;
        }
        DrawnControl d;
        d.element = e;
        d.key = e->name_symbol() ? std::string(e->name_symbol().name()) : "#" + std::to_string(e->control_id());
        d.depth = depth;
        d.container = container;
        d.rect = rect_in(*w, base);
        d.visible = w->isVisible();
        d.family = widget_font_family(*e);
        d.narrowed = widget_narrowed(*e);
        d.own_font = !e->font().is_nil();
        d.pixels = widget_font_pixels(*e);
        if (dynamic_cast<gui::GROUPBOX*>(e)) {
            measure_group(*w, *e, d);
        } else if (QAbstractButton* ab = qobject_cast<QAbstractButton*>(w)) {
            measure_button(*ab, d);
        } else if (QLabel* l = qobject_cast<QLabel*>(w)) {
            if (l->pixmap().isNull() && !l->text().isEmpty()) measure_label(*l, d);
        } else if (QComboBox* c = qobject_cast<QComboBox*>(w)) {
            d.kind = DrawnControl::Combo;
            d.text = bytes(c->currentText());
            d.edit_height = line_edit_height(c->font());
        } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) {
            d.kind = DrawnControl::Edit;
        } else if (QTabBar* t = qobject_cast<QTabBar*>(w)) {
            d.kind = DrawnControl::TabBar;
            for (int i = 0; i < t->count(); ++i) d.strip_height = std::max(d.strip_height, t->tabRect(i).bottom() + 1);
            out.controls.push_back(d);
            if (d.visible) measure_tabs(*t, d, out.controls);
            continue;
        }
        out.controls.push_back(d);
    }
}

}  // namespace

DrawnWindow drawn_window(gui::Element& window) {
    DrawnWindow out;
    QtBackend* b = QtBackend::current();
    QWidget* client = b ? b->widget(window) : nullptr;
    if (!client) return out;
    out.ok = true;
    if (auto* w = dynamic_cast<gui::WINDOW*>(&window); w && w->layout()) {
        out.layout_face = w->layout()->font.face;
        out.layout_points = w->layout()->font.point_size;
    }
    out.own_font = !window.font().is_nil();
    out.client = {client->width(), client->height()};
    QScreen* s = QGuiApplication::primaryScreen();
    const QRect screen = s ? s->geometry() : QRect(0, 0, 1024, 768);
    out.screen = {screen.width(), screen.height()};
    QWidget* outer = client->window();
    out.title = bytes(outer->windowTitle());
    if (out.title == " ") out.title.clear();  // the blank that stands for no caption
    if (QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(client->parentWidget())) {
        out.top = false;
        out.frame = rect_of(sub->geometry());
        QWidget* area = sub->mdiArea() ? sub->mdiArea()->viewport() : sub->parentWidget();
        out.area = area ? gui::Rect{0, 0, area->width(), area->height()} : out.frame;
        out.title = bytes(sub->windowTitle());
        if (out.title == " ") out.title.clear();
    } else {
        // The window manager's frame around the widget: the border and
        // caption the model counts.
        out.top = true;
        const gui::Rect in = window.frame_insets();
        // The frame's corner is where the window was moved (the window
        // manager puts the frame there); its size is the widget's with the
        // border and caption around it (a frame's menu and status bars lie
        // inside its widget).
        const QRect g = outer->geometry();
        const int border = in.x;
        const int caption = window.has_style(gui::WS_CAPTION) ? b->frame_metrics().caption : 0;
        out.frame = {outer->x(), outer->y(), g.width() + 2 * border, g.height() + 2 * border + caption};
        out.area = rect_of(screen);
        const QRect drawn = outer->frameGeometry();
        out.decorated = rect_of(drawn);
        // Only an X server has a window manager to draw one.
        out.managed = drawn != g && QGuiApplication::platformName() == QLatin1String("xcb");
    }
    if (!out.title.empty() && window.has_style(gui::WS_CAPTION)) {
        // The caption's room in a title bar as the style lays one out over
        // the frame's width, with the window's buttons (a window without a
        // caption bar shows none).
        QStyleOptionTitleBar o;
        o.initFrom(outer);
        o.text = qs(out.title);
        o.titleBarFlags = outer->windowFlags() | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
        o.rect = QRect(0, 0, out.frame.width, QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight, &o));
        o.subControls = QStyle::SC_All;
        const QRect label = QApplication::style()->subControlRect(QStyle::CC_TitleBar, &o, QStyle::SC_TitleBarLabel);
        out.title_need = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(o.text);
        out.title_room = label.width();
    }
    if (auto* w = dynamic_cast<gui::WINDOW*>(&window); w && w->layout()) {
        const gui::Rect laid = gui::du_to_pixels(w->layout()->du, w->base_units());
        const gui::Size now = w->control_container() ? w->control_container()->client_size() : w->client_size();
        if (laid.width > 0 && laid.height > 0)
            out.scale = std::max({1.0, static_cast<double>(now.width) / laid.width,
                                  static_cast<double>(now.height) / laid.height});
    }
    measure_children(*b, window, *client, 0, -1, out);
    return out;
}

void place_widget_only(gui::Element& e, gui::Rect r) {
    QtBackend* b = QtBackend::current();
    if (QWidget* w = b ? b->widget(e) : nullptr) w->setGeometry(r.x, r.y, r.width, r.height);
}

}  // namespace qtgui

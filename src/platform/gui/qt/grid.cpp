#include "platform/gui/grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/gui/arrayserver.h"
#include "platform/gui/element.h"
#include "platform/gui/gridserver.h"
#include "platform/gui/model.h"
#include "platform/gui/names.msg.h"
#include "platform/gui/names.value.h"
#include "platform/gui/palette.h"
#include "platform/gui/qt/gridwidget.h"
#include "platform/gui/qt/qt_internal.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/window.h"

namespace qtgui {

namespace {

// The system colours of the highlight and of its text.
constexpr int kHighlight = 13;
constexpr int kHighlightText = 14;

// The contrast of two colours by their relative luminance (1: none, 21:
// black on white).
double contrast(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto channel = [](int v) {
            double x = v / 255.0;
            return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Below this the text of the current row cannot be read on its background.
constexpr double kReadable = 3.0;

// Draws the cell being edited as a line edit: the text left-aligned in the
// edit colours, the selection in the highlight colours and the caret.
class CellEditDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const auto* a = static_cast<const GridAdapter*>(index.model());
        if (!a->is_edit_cell(index)) {
            QStyledItemDelegate::paint(p, option, index);
            return;
        }
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        if (a->edit_listed()) {
            paint_listed(p, o);
            return;
        }
        // The edit's own colours, not the current row's.
        const QPalette& pal = option.palette;
        const QString t = o.text;
        const int n = static_cast<int>(t.size());
        const int caret = std::clamp(a->edit_caret(), 0, n);
        const int anchor = std::clamp(a->edit_anchor(), 0, n);
        const int lo = std::min(caret, anchor), hi = std::max(caret, anchor);
        const QRect r = o.rect;
        const QFontMetrics fm(o.font);
        auto x_at = [&](int i) { return r.left() + 3 + fm.horizontalAdvance(t.left(i)); };
        const int baseline = r.top() + (r.height() - fm.height()) / 2 + fm.ascent();
        p->save();
        p->setClipRect(r);
        p->setFont(o.font);
        p->fillRect(r, pal.color(QPalette::Base));
        if (lo < hi) p->fillRect(QRect(x_at(lo), r.top() + 1, x_at(hi) - x_at(lo), r.height() - 2), pal.color(QPalette::Highlight));
        p->setPen(pal.color(QPalette::Text));
        p->drawText(x_at(0), baseline, t.left(lo));
        p->drawText(x_at(hi), baseline, t.mid(hi));
        p->setPen(pal.color(QPalette::HighlightedText));
        p->drawText(x_at(lo), baseline, t.mid(lo, hi - lo));
        p->setPen(pal.color(QPalette::Text));
        p->drawLine(x_at(caret), r.top() + 1, x_at(caret), r.bottom() - 1);
        p->restore();
    }

protected:
    // Blanks after a left-aligned text draw nothing: a name padded to its
    // field's length shows whole, not cut ("..."), where only its blanks
    // lack room. The cell being edited keeps them (its caret may stand
    // there).
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(o, index);
        const auto* a = static_cast<const GridAdapter*>(index.model());
        if (a->is_edit_cell(index) || (o->displayAlignment & Qt::AlignRight)) return;
        while (!o->text.isEmpty() && o->text.back() == QLatin1Char(' ')) o->text.chop(1);
    }

private:
    // A cell edited through its drop-down list: its entry's text and the
    // list's arrow, as a drop-down list box shows them.
    static void paint_listed(QPainter* p, const QStyleOptionViewItem& o) {
        const QPalette& pal = o.palette;
        const QRect r = o.rect;
        const QFontMetrics fm(o.font);
        const int arrow = std::min(r.height(), 16);
        p->save();
        p->setClipRect(r);
        p->setFont(o.font);
        p->fillRect(r, pal.color(QPalette::Base));
        p->setPen(pal.color(QPalette::Text));
        p->drawText(r.adjusted(3, 0, -arrow - 2, 0), Qt::AlignLeft | Qt::AlignVCenter, o.text);
        QStyleOption a;
        a.rect = QRect(r.right() - arrow + 1, r.top(), arrow, r.height());
        a.palette = pal;
        a.state = QStyle::State_Enabled;
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &a, p);
        p->restore();
    }
};

}  // namespace

// ---- adapter ----------------------------------------------------------------------

int GridAdapter::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : static_cast<int>(rows_.size()); }

int GridAdapter::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : static_cast<int>(heads_.size()); }

QVariant GridAdapter::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
    const auto& row = rows_[static_cast<size_t>(index.row())];
    if (index.column() >= static_cast<int>(row.size())) return {};
    const Cell& c = row[static_cast<size_t>(index.column())];
    const bool current_row = index.row() + 1 == cur_row_;
    bool current = current_row && (!cell_mode_ || index.column() + 1 == cur_col_);
    switch (role) {
        case Qt::DisplayRole: return c.text;
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::Alignment((align_[static_cast<size_t>(index.column())] == 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
        case Qt::BackgroundRole:
            if (current) return QBrush(cur_bg_);
            if (c.marked) return QBrush(cur_bg_.lighter(160));
            // Marking one cell, the grid still shows which row is the
            // current one: its other cells on a light band of the current
            // colour, over the colour a condition gives the row (a list whose
            // every row is tinted would show none chosen).
            if (current_row) return QBrush(row_band_);
            if (c.colored) return QBrush(c.bg);
            return {};
        case Qt::ForegroundRole:
            if (current) return QBrush(cur_fg_);
            if (c.colored) return QBrush(c.fg);
            return {};
        default: return {};
    }
}

QVariant GridAdapter::headerData(int section, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= static_cast<int>(heads_.size())) return {};
    return heads_[static_cast<size_t>(section)];
}

void GridAdapter::load(gui::BBROWSER& g) {
    beginResetModel();
    rows_.clear();
    heads_.clear();
    align_.clear();
    band_rows_.clear();
    std::vector<gui::BDATACOLUMN*> cols = g.open_columns();
    for (gui::BDATACOLUMN* c : cols) {
        // A two-line caption breaks at its CR LF.
        QString cap = qs(c->caption);
        cap.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        heads_.push_back(cap);
        align_.push_back(c->alignment);
    }
    cell_mode_ = g.current_mode == names::platform_gui::value::CELL();
    cur_col_ = g.current_column();
    // The current row's colours; while the grid is not the active control
    // its inactive-selection colours where the program gave them.
    bool active = gui::model().focus() == &g;
    const rt::Value& fg =
        active || g.inactive_selected_foreground.is_nil() ? g.current_foreground : g.inactive_selected_foreground;
    const rt::Value& bg =
        active || g.inactive_selected_background.is_nil() ? g.current_background : g.inactive_selected_background;
    // Colours the program did not give are the highlight colours of the
    // scheme in force. A text colour the program chose for its own scheme's
    // highlight that cannot be read on the highlight in force (another
    // scheme) gives way to that scheme's highlight text, or to black or
    // white.
    QColor highlight = qcolor(gui::sys_color(kHighlight));
    QColor highlight_text = qcolor(gui::sys_color(kHighlightText));
    cur_bg_ = bg.is_nil() ? highlight : qcolor(gui::to_colorref(bg));
    cur_fg_ = fg.is_nil() ? highlight_text : qcolor(gui::to_colorref(fg));
    if (!fg.is_nil() && bg.is_nil() && contrast(cur_fg_, cur_bg_) < kReadable) {
        if (contrast(highlight_text, cur_bg_) >= kReadable)
            cur_fg_ = highlight_text;
        else
            cur_fg_ = contrast(QColor(Qt::black), cur_bg_) > contrast(QColor(Qt::white), cur_bg_) ? QColor(Qt::black)
                                                                                                  : QColor(Qt::white);
    }
    // Half way from the current colour to the base colour.
    const QColor base = QApplication::palette().color(QPalette::Base);
    row_band_ = QColor((cur_bg_.red() + base.red()) / 2, (cur_bg_.green() + base.green()) / 2,
                       (cur_bg_.blue() + base.blue()) / 2);
    cur_row_ = 0;
    edit_row_ = edit_col_ = -1;
    edit_caret_ = g.edit_caret();
    edit_anchor_ = g.edit_anchor();
    edit_listed_ = g.edit_listed();
    gui::GridServer* s = g.server();
    gui::BBROWSER::Quiet quiet(g);
    gui::BBROWSER::FormatCache formats(g);
    if (s) {
        bool colors = !g.color_conditions->items.empty();
        for (gui::BDATACOLUMN* c : cols) colors = colors || !c->color_conditions->items.empty();
        std::vector<int> recs = g.shown_records();
        // A grid may show some rows as one band of text over its whole
        // width (a report's heading and rule rows).
        const bool bands = rt::is_method(g, names::platform_gui::msg::ROWBANDTEXT());
        int cur = s->recno();
        bool at_eof = s->eof();
        for (size_t i = 0; i < recs.size(); ++i) {
            s->go_to(recs[i]);
            if (!at_eof && recs[i] == cur) cur_row_ = static_cast<int>(i + 1);
            std::vector<Cell> row;
            for (size_t k = 0; k < cols.size(); ++k) {
                Cell cell;
                bool edited = g.editing() && cur_row_ == static_cast<int>(i + 1) && static_cast<int>(k + 1) == cur_col_;
                cell.text = qs(edited ? g.edit_text() : g.cell_text(*cols[k]));
                if (edited) {
                    edit_row_ = static_cast<int>(i);
                    edit_col_ = static_cast<int>(k);
                }
                cell.marked = g.selected(static_cast<int>(k + 1), recs[i]);
                if (colors) {
                    gui::BBROWSER::Colors cc = g.cell_colors(*cols[k]);
                    if (cc.from_condition) {
                        cell.colored = true;
                        cell.fg = qcolor(cc.foreground);
                        cell.bg = qcolor(cc.background);
                    }
                }
                row.push_back(std::move(cell));
            }
            if (bands && !row.empty()) {
                rt::Value band = rt::send(g, names::platform_gui::msg::ROWBANDTEXT());
                if (band.is_string()) {
                    for (Cell& c : row) c.text.clear();
                    row[0].text = qs(band.string_value());
                    band_rows_.push_back(static_cast<int>(i));
                }
            }
            rows_.push_back(std::move(row));
        }
        if (at_eof) {
            s->go_bottom();
            s->skip(1);
        } else {
            s->go_to(cur);
        }
    }
    endResetModel();
}

// ---- drop-down list -----------------------------------------------------------------

DropList::DropList(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void DropList::set(std::vector<QString> items, int chosen, int row_height) {
    items_ = std::move(items);
    chosen_ = chosen;
    row_height_ = std::max(1, row_height);
    update();
}

QRect DropList::item_rect(int i) const { return QRect(1, 1 + i * row_height_, width() - 2, row_height_); }

void DropList::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    p.fillRect(rect(), pal.color(QPalette::Base));
    p.setPen(pal.color(QPalette::Text));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
        const QRect r = item_rect(i);
        const bool chosen = i == chosen_;
        if (chosen) p.fillRect(r, pal.color(QPalette::Highlight));
        p.setPen(pal.color(chosen ? QPalette::HighlightedText : QPalette::Text));
        p.drawText(r.adjusted(3, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, items_[static_cast<size_t>(i)]);
    }
}

// ---- widget -------------------------------------------------------------------------

GridWidget::GridWidget(gui::BBROWSER& g, QWidget* parent) : QWidget(parent), h_(g.handle()) {
    view_ = new QTableView(this);
    bar_ = new QScrollBar(Qt::Vertical, this);
    adapter_ = new GridAdapter;
    adapter_->setParent(this);
    view_->setModel(adapter_);
    view_->setItemDelegate(new CellEditDelegate(view_));
    view_->verticalHeader()->hide();
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Sideways the view scrolls by pixels: the scroll bar counts the
    // columns' widths, as the current column is brought into sight.
    view_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view_->setSelectionMode(QAbstractItemView::NoSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setFocusPolicy(Qt::NoFocus);
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->verticalHeader()->setMinimumSectionSize(1);
    view_->horizontalHeader()->setSectionsClickable(false);
    view_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view_->horizontalHeader()->setMinimumSectionSize(1);
    view_->setWordWrap(false);
    // Scrolled sideways by pixels: the model counts a click's place from the
    // first column, the scroll bar's value added.
    view_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The scroll bars and the caption row keep Qt's own input; clicks on
    // the rows go to the model's grid.
    bar_->setProperty("vrqOwnInput", true);
    view_->horizontalScrollBar()->setProperty("vrqOwnInput", true);
    view_->horizontalHeader()->setProperty("vrqOwnInput", true);
    view_->viewport()->setProperty("vrqHandle", QVariant::fromValue<qulonglong>(h_));
    QObject::connect(bar_, &QAbstractSlider::actionTriggered, this, [this](int action) {
        if (!syncing_bar_ && action != QAbstractSlider::SliderMove) scroll_action(action);
    });
    QObject::connect(bar_, &QAbstractSlider::sliderReleased, this, [this] { drag_to(bar_->sliderPosition()); });
    drop_ = new DropList(this);
    place();
}

void GridWidget::place_drop_list(gui::BBROWSER& g) {
    if (!g.edit_listed()) {
        drop_->hide();
        return;
    }
    // The cell being edited is brought into view, and its list with it.
    const QModelIndex cell = adapter_->edit_index();
    if (cell.isValid()) view_->scrollTo(cell);
    // The model lays the list out from the first column; the rows may be
    // scrolled sideways.
    const gui::Rect r = g.drop_list_rect();
    drop_->setFont(view_->font());
    std::vector<QString> items;
    for (const std::string& t : g.edit_choices()) items.push_back(qs(t));
    drop_->set(std::move(items), g.edit_choice(), g.row_height());
    drop_->setGeometry(r.x - view_->horizontalScrollBar()->value(), r.y, r.width, r.height);
    drop_->show();
    drop_->raise();
}

gui::BBROWSER* GridWidget::grid() const {
    gui::Element* e = gui::model().find(h_);
    return e ? dynamic_cast<gui::BBROWSER*>(e) : nullptr;
}

void GridWidget::place() {
    int bw = bar_->sizeHint().width();
    view_->setGeometry(0, 0, std::max(0, width() - bw), height());
    bar_->setGeometry(std::max(0, width() - bw), 0, bw, height());
}

void GridWidget::resizeEvent(QResizeEvent*) {
    place();
    refresh_later();
}

namespace {

rt::Value ask(rt::Object& o, const char* name) {
    rt::Symbol s(name);
    if (rt::is_access(o, s)) return rt::access(o, s);
    if (rt::is_method(o, s)) return rt::send(o, s);
    return rt::Value();
}

// Tables up to this size are counted exactly when they are in an order.
constexpr int kCountedLimit = 10000;

}  // namespace

bool GridWidget::natural_order() {
    gui::BBROWSER* g = grid();
    gui::GridServer* s = g ? g->server() : nullptr;
    if (!s) return false;
    const rt::Value& obj = s->object();
    if (gui::BARRAYSERVER* a = dynamic_cast<gui::BARRAYSERVER*>(obj.object_value())) return a->order() == 0 && a->filter().is_nil();
    rt::Object& o = *obj.object_value();
    rt::Value order = ask(o, "INDEXORD");
    rt::Value filter = ask(o, "FILTER");
    bool unfiltered = filter.is_nil() || (filter.is_string() && filter.string_value().find_first_not_of(' ') == std::string_view::npos);
    return order.is_number() && order.number_value() == 0 && unfiltered;
}

int GridWidget::position_of_current() {
    gui::BBROWSER* g = grid();
    gui::GridServer* s = g ? g->server() : nullptr;
    if (!s) return 0;
    const rt::Value& obj = s->object();
    if (gui::BARRAYSERVER* a = dynamic_cast<gui::BARRAYSERVER*>(obj.object_value())) return a->key_no();
    if (natural_order()) return s->recno();
    if (s->rec_count() <= kCountedLimit) {
        rt::Value v = ask(*obj.object_value(), "ORDERKEYNO");
        if (v.is_number() && v.number_value() > 0) return static_cast<int>(v.as_long());
    }
    return std::clamp(estimate_, 1, std::max(1, s->rec_count()));
}

void GridWidget::refresh_later() {
    if (queued_) return;
    queued_ = true;
    QTimer::singleShot(0, this, [this] {
        queued_ = false;
        refresh_now();
    });
}

void GridWidget::refresh_now() {
    QtBackend* b = QtBackend::current();
    gui::BBROWSER* g = grid();
    if (!b || !g) return;
    b->guarded([&] {
        gui::BBROWSER::Quiet quiet(*g);
        adapter_->load(*g);
        view_->clearSpans();
        const int ncols = adapter_->columnCount();
        if (ncols > 1)
            for (int r : adapter_->band_rows()) view_->setSpan(r, 0, 1, ncols);
        view_->horizontalHeader()->setFixedHeight(std::max(1, g->caption_height));
        view_->verticalHeader()->setDefaultSectionSize(g->row_height());
        std::vector<gui::BDATACOLUMN*> cols = g->open_columns();
        for (size_t i = 0; i < cols.size(); ++i) view_->setColumnWidth(static_cast<int>(i), cols[i]->width);
        // The columns scroll sideways after the current one when it moves
        // (the arrow keys): it comes into sight, and the scroll bar's thumb
        // with it. Scrolled by the bar itself, the view stays where the
        // user put it until the current column moves again.
        const int col = g->current_column();
        if (col != shown_column_ && col >= 1 && col <= static_cast<int>(cols.size())) {
            shown_column_ = col;
            QScrollBar* h = view_->horizontalScrollBar();
            const int left = view_->horizontalHeader()->sectionPosition(col - 1);
            const int right = left + view_->columnWidth(col - 1);
            const int room = view_->viewport()->width();
            if (left < h->value())
                h->setValue(left);
            else if (right > h->value() + room)
                h->setValue(std::min(left, right - room));
        }
        place_drop_list(*g);
        gui::GridServer* s = g->server();
        syncing_bar_ = true;
        if (s && !g->empty()) {
            int count = s->rec_count();
            int vis = g->visible_rows();
            int top = std::max(1, position_of_current() - std::max(0, g->current_row() - 1));
            bar_->setRange(0, std::max(0, count - vis));
            bar_->setPageStep(std::max(1, vis));
            bar_->setValue(std::clamp(top - 1, 0, bar_->maximum()));
        } else {
            bar_->setRange(0, 0);
        }
        syncing_bar_ = false;
    });
}

void GridWidget::scroll_action(int action) {
    QtBackend* b = QtBackend::current();
    gui::BBROWSER* g = grid();
    if (!b || !g) return;
    b->guarded([&] {
        int page = g->visible_rows();
        int count = g->server() ? g->server()->rec_count() : 0;
        int step = 0;
        switch (action) {
            case QAbstractSlider::SliderSingleStepAdd: step = 1; break;
            case QAbstractSlider::SliderSingleStepSub: step = -1; break;
            case QAbstractSlider::SliderPageStepAdd: step = page; break;
            case QAbstractSlider::SliderPageStepSub: step = -page; break;
            case QAbstractSlider::SliderToMinimum:
                g->home();
                estimate_ = 1;
                return;
            case QAbstractSlider::SliderToMaximum:
                g->end();
                estimate_ = count;
                return;
            default: return;
        }
        estimate_ = std::clamp(estimate_ + step, 1, std::max(1, count));
        g->move(step);
    });
    refresh_later();
}

namespace {

// A point of a grid's viewport in its owner window's client coordinates.
bool owner_point(gui::BBROWSER& g, QWidget* viewport, QPoint pos, gui::Point& out) {
    QtBackend* b = QtBackend::current();
    gui::WINDOW* owner = g.window();
    QWidget* ow = b && owner ? b->widget(*owner) : nullptr;
    if (!ow) return false;
    QPoint p = ow->mapFromGlobal(viewport->mapToGlobal(pos));
    out = {p.x(), p.y()};
    return true;
}

// Runs a step of a row drag on the grid with the handle, if it is still there.
void drag_step(gui::Handle h, bool drop, gui::Point at) {
    post([h, drop, at] {
        gui::Element* e = gui::model().find(h);
        auto* g = e ? dynamic_cast<gui::BBROWSER*>(e) : nullptr;
        if (!g) return;
        if (drop)
            g->drag_drop(at);
        else
            g->drag_start(at);
    });
}

}  // namespace

bool GridWidget::row_drag(QMouseEvent* m) {
    QPoint pos = m->position().toPoint();
    switch (m->type()) {
        case QEvent::MouseButtonPress:
            if (m->button() != Qt::LeftButton) return false;
            press_at_ = pos;
            // Only a press on a row picks one up.
            pressed_ = view_->indexAt(pos).isValid();
            dragging_ = false;
            return false;
        case QEvent::MouseMove: {
            if (dragging_) return true;
            if (!pressed_ || !(m->buttons() & Qt::LeftButton)) return false;
            if ((pos - press_at_).manhattanLength() < QApplication::startDragDistance()) return false;
            pressed_ = false;
            gui::BBROWSER* g = grid();
            gui::Point at;
            if (!g || !g->takes_row_drags() || !owner_point(*g, view_->viewport(), press_at_, at)) return false;
            dragging_ = true;
            drag_step(h_, false, at);
            return true;
        }
        case QEvent::MouseButtonRelease: {
            if (m->button() != Qt::LeftButton) return false;
            pressed_ = false;
            if (!dragging_) return false;
            dragging_ = false;
            gui::BBROWSER* g = grid();
            gui::Point at;
            if (g && owner_point(*g, view_->viewport(), pos, at)) drag_step(h_, true, at);
            // The model hears the button come up as after any press.
            return false;
        }
        default: return false;
    }
}

void GridWidget::drag_to(int position) {
    QtBackend* b = QtBackend::current();
    gui::BBROWSER* g = grid();
    if (!b || !g || !g->server()) return;
    b->guarded([&] {
        gui::BBROWSER::Quiet quiet(*g);
        if (position <= 0) {
            g->home();
            return;
        }
        if (position >= bar_->maximum()) {
            g->end();
            return;
        }
        // The current record keeps its row: the record that many rows
        // below the new top becomes current.
        int row = std::max(1, g->current_row());
        int target = position + row;
        if (natural_order() && !dynamic_cast<gui::BARRAYSERVER*>(g->server()->object().object_value())) {
            // A table in record order goes straight to the record.
            g->server()->go_to(std::min(target, g->server()->rec_count()));
            g->REFRESH({});
        } else {
            g->move(target - position_of_current());
        }
        estimate_ = target;
    });
    refresh_later();
}

GridWidget* make_grid_widget(gui::BBROWSER& grid, QWidget* parent) { return new GridWidget(grid, parent); }

std::vector<std::string> grid_drop_list(gui::Element& grid) {
    std::vector<std::string> out;
    QtBackend* b = QtBackend::current();
    auto* g = b ? dynamic_cast<GridWidget*>(b->widget(grid)) : nullptr;
    if (!g || !g->drop_list()->isVisible()) return out;
    for (const QString& t : g->drop_list()->items()) out.push_back(bytes(t));
    return out;
}

bool click_grid_drop_item(gui::Element& grid, const std::string& text) {
    QtBackend* b = QtBackend::current();
    auto* g = b ? dynamic_cast<GridWidget*>(b->widget(grid)) : nullptr;
    if (!g || !g->drop_list()->isVisible()) return false;
    DropList* d = g->drop_list();
    const auto& items = d->items();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        if (bytes(items[static_cast<size_t>(i)]) != text) continue;
        // The rows beneath take the click, as the window system gives it:
        // the list lets the mouse through to them.
        QWidget* under = g->view()->viewport();
        const QPoint at = under->mapFrom(g, d->mapTo(g, d->item_rect(i).center()));
        if (!under->rect().contains(at)) return false;
        for (auto [t, button, held] : {std::tuple{QEvent::MouseButtonPress, Qt::LeftButton, Qt::MouseButtons(Qt::LeftButton)},
                                       std::tuple{QEvent::MouseButtonRelease, Qt::LeftButton, Qt::MouseButtons()}}) {
            QMouseEvent m(t, QPointF(at), QPointF(under->mapToGlobal(at)), button, held, Qt::NoModifier);
            QApplication::sendEvent(under, &m);
        }
        return true;
    }
    return false;
}

void refresh_grid(GridWidget* w, unsigned) {
    if (w) w->refresh_later();
}

}  // namespace qtgui

// Charts on Qt Charts: a chart description of the model (gui::ChartSpec)
// made into a QChart, shown in a QChartView on a window or rendered into a
// box of a printer page. The tool tip of the element under the mouse comes
// up one second after the mouse entered it.
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QGraphicsScene>
#include <QHorizontalBarSeries>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QScrollBar>
#include <QStyle>
#include <QImage>
#include <QFont>
#include <QFontMetrics>
#include <QTimer>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "platform/gui/chart.h"
#include "platform/gui/qt/qt_internal.h"
#include "platform/gui/qt/qtbackend.h"

namespace qtgui {

namespace {

using Kind = gui::ChartSpec::Kind;

// Shows a tip a second after the mouse entered an element; leaving it
// hides the tip. The view keeps the text last shown in "vrqChartTip".
class TipTimer : public QObject {
public:
    static constexpr const char* kName = "vrqChartTips";
    explicit TipTimer(QWidget* view) : QObject(view), view_(view) {
        setObjectName(kName);
        timer_.setSingleShot(true);
        timer_.setInterval(1000);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { show(); });
    }
    void hover(bool on, const QString& text) {
        if (on) {
            pending_ = text;
            timer_.start();
        } else {
            timer_.stop();
            QToolTip::hideText();
        }
    }
    // A click on an element: its tip at once, also when it is the one shown.
    void show_now(const QString& text) {
        timer_.stop();
        QToolTip::hideText();
        pending_ = text;
        show();
    }

private:
    // The tip at the mouse; in the right half of the view it ends there.
    void show() {
        view_->setProperty("vrqChartTip", pending_);
        QPoint at = QCursor::pos();
        const QPoint local = view_->mapFromGlobal(at);
        if (view_->width() - local.x() < local.x())
            at.rx() -= QFontMetrics(QToolTip::font()).horizontalAdvance(pending_) + 12;
        QToolTip::showText(at, pending_, view_);
    }

    QWidget* view_;
    QTimer timer_;
    QString pending_;
};

// Category axes take each text once: a caption that is not written, or
// one written twice, is told apart by zero-width spaces. The labels are
// rich text: a line break is a <br>.
QStringList category_labels(const gui::ChartSpec& s) {
    QStringList out;
    for (size_t i = 0; i < s.categories.size(); ++i)
        out << qs(s.categories[i]).toHtmlEscaped().replace(QChar('\n'), QStringLiteral("<br>")) +
                   QString(static_cast<qsizetype>(i), QChar(0x200B));
    return out;
}

// A category label as the model wrote it.
std::string plain_label(QString s) {
    s.remove(QChar(0x200B));
    s.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    s.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    s.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return bytes(s);
}

QValueAxis* value_axis(const gui::ChartSpec& s) {
    QValueAxis* a = new QValueAxis;
    a->setRange(s.axis_min, s.axis_max);
    a->setTickCount(std::max(2, s.axis_ticks));
    a->setLabelFormat("%.0f");
    QPen grid(QColor(238, 225, 187));
    grid.setWidth(2);
    grid.setStyle(s.kind == Kind::Bar ? Qt::SolidLine : Qt::DotLine);
    a->setGridLinePen(grid);
    a->setLinePen(QPen(Qt::black));
    a->setTitleText(qs(s.value_title));
    return a;
}

// A black line through the zero level when the data run below zero.
void zero_line(QChart* chart, const gui::ChartSpec& s, QAbstractAxis* x, QAbstractAxis* y) {
    if (!s.zero_line) return;
    QLineSeries* z = new QLineSeries;
    const double n = static_cast<double>(s.categories.size());
    if (s.kind == Kind::Bar) {
        z->append(0, -0.5);
        z->append(0, n - 0.5);
    } else {
        z->append(-0.5, 0);
        z->append(n - 0.5, 0);
    }
    z->setPen(QPen(Qt::black, 1));
    chart->addSeries(z);
    z->attachAxis(x);
    z->attachAxis(y);
    for (QLegendMarker* m : chart->legend()->markers(z)) m->setVisible(false);
}

// The texts of the chart in a font of the given pixel height (none: the
// toolkit's own).
void apply_fonts(QChart* chart, int px) {
    if (px <= 0) return;
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(std::max(6, px));
    chart->setTitleFont(f);
    chart->legend()->setFont(f);
    for (QAbstractAxis* a : chart->axes()) {
        a->setLabelsFont(f);
        a->setTitleFont(f);
    }
    for (QAbstractSeries* s : chart->series())
        if (QPieSeries* p = qobject_cast<QPieSeries*>(s))
            for (QPieSlice* sl : p->slices()) sl->setLabelFont(f);
}

// The marker of a line chart's point: a circle in the series' colour
// filled with the marker colour.
QImage point_marker(const QColor& line, const QColor& fill) {
    QImage img(12, 12, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(line, 2));
    p.setBrush(fill);
    p.drawEllipse(QRectF(1, 1, 10, 10));
    return img;
}

QChart* build_chart(const gui::ChartSpec& s, TipTimer* tips) {
    QChart* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    if (!s.title.empty()) chart->setTitle(qs(s.title));
    chart->setBackgroundRoundness(0);
    chart->legend()->setVisible(s.legend);
    chart->legend()->setAlignment(Qt::AlignRight);
    if (s.kind == Kind::Pie) {
        QPieSeries* pie = new QPieSeries;
        pie->setPieSize(0.95);
        for (const gui::ChartSpec::Slice& sl : s.slices) {
            QPieSlice* q = pie->append(qs(sl.label), sl.value);
            q->setColor(qcolor(sl.color));
            q->setBorderColor(qcolor(sl.color).darker(130));
            q->setLabelVisible(sl.label_visible);
            // Neighbouring labels at different distances from the pie.
            q->setLabelArmLengthFactor(0.05 * std::clamp(sl.label_level, 1, 4));
            if (tips) {
                QString tip = qs(sl.tip);
                QObject::connect(q, &QPieSlice::hovered, tips, [tips, tip](bool on) { tips->hover(on, tip); });
                QObject::connect(q, &QPieSlice::clicked, tips, [tips, tip] { tips->show_now(tip); });
            }
        }
        chart->addSeries(pie);
        return chart;
    }
    chart->setPlotAreaBackgroundBrush(QBrush(qcolor(s.plot_color)));
    chart->setPlotAreaBackgroundVisible(true);
    QBarCategoryAxis* cats = new QBarCategoryAxis;
    cats->append(category_labels(s));
    cats->setTitleText(qs(s.category_title));
    cats->setLinePen(QPen(Qt::black));
    // Below zero the zero line stands in for the axis along the categories.
    cats->setLineVisible(!s.zero_line);
    cats->setGridLineVisible(false);
    QValueAxis* values = value_axis(s);
    const bool bar = s.kind == Kind::Bar;
    chart->addAxis(cats, bar ? Qt::AlignLeft : Qt::AlignBottom);
    chart->addAxis(values, bar ? Qt::AlignBottom : Qt::AlignLeft);
    QAbstractAxis* x = bar ? static_cast<QAbstractAxis*>(values) : cats;
    QAbstractAxis* y = bar ? static_cast<QAbstractAxis*>(cats) : values;
    if (s.kind == Kind::Line) {
        zero_line(chart, s, x, y);
        for (const gui::ChartSpec::Series& se : s.series) {
            QLineSeries* line = new QLineSeries;
            line->setName(qs(se.name));
            QPen pen(qcolor(se.color));
            pen.setWidth(2);
            line->setPen(pen);
            line->setPointsVisible(true);
            line->setMarkerSize(6);
            line->setLightMarker(point_marker(qcolor(se.color), qcolor(s.marker_color)));
            for (size_t i = 0; i < se.values.size(); ++i) line->append(static_cast<double>(i), se.values[i].value_or(0));
            chart->addSeries(line);
            line->attachAxis(x);
            line->attachAxis(y);
            if (tips) {
                std::vector<QString> texts;
                for (const std::string& t : se.tips) texts.push_back(qs(t));
                QObject::connect(line, &QLineSeries::hovered, tips, [tips, texts](const QPointF& p, bool on) {
                    const long i = std::lround(p.x());
                    if (i >= 0 && i < static_cast<long>(texts.size())) tips->hover(on, texts[static_cast<size_t>(i)]);
                });
                QObject::connect(line, &QLineSeries::clicked, tips, [tips, texts](const QPointF& p) {
                    const long i = std::lround(p.x());
                    if (i >= 0 && i < static_cast<long>(texts.size())) tips->show_now(texts[static_cast<size_t>(i)]);
                });
            }
        }
        return chart;
    }
    QAbstractBarSeries* bars = bar ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries) : new QBarSeries;
    for (const gui::ChartSpec::Series& se : s.series) {
        QBarSet* set = new QBarSet(qs(se.name));
        set->setColor(qcolor(se.color));
        set->setBorderColor(qcolor(se.color));
        for (const std::optional<double>& v : se.values) set->append(v.value_or(0));
        bars->append(set);
        if (tips) {
            std::vector<QString> texts;
            for (size_t i = 0; i < se.tips.size(); ++i)
                texts.push_back(i < se.values.size() && se.values[i] ? qs(se.tips[i]) : QString());
            QObject::connect(set, &QBarSet::hovered, tips, [tips, texts](bool on, int i) {
                if (i >= 0 && i < static_cast<int>(texts.size()) && !texts[static_cast<size_t>(i)].isEmpty())
                    tips->hover(on, texts[static_cast<size_t>(i)]);
            });
            QObject::connect(set, &QBarSet::clicked, tips, [tips, texts](int i) {
                if (i >= 0 && i < static_cast<int>(texts.size()) && !texts[static_cast<size_t>(i)].isEmpty())
                    tips->show_now(texts[static_cast<size_t>(i)]);
            });
        }
    }
    bars->setBarWidth(std::clamp(s.bar_width, 0.01, 1.0));
    chart->addSeries(bars);
    bars->attachAxis(x);
    bars->attachAxis(y);
    zero_line(chart, s, x, y);
    return chart;
}

// The view of a chart control: the chart fills it, or, stretched, is
// wider (higher for bars) than the view, which then scrolls over it. The
// texts follow the view's height.
class ChartView : public QChartView {
public:
    explicit ChartView(QWidget* parent) : QChartView(parent) {
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { place_legend(); });
        connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { place_legend(); });
    }
    void set_spec(const gui::ChartSpec& s) {
        stretch_ = std::max(1.0, s.stretch);
        across_ = s.kind != Kind::Bar;
        font_share_ = s.font_share;
        fit();
    }
    void fit() {
        if (!chart()) return;
        const QSize room = size();
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        QSizeF sz(room);
        if (stretch_ > 1 && across_) sz = QSizeF(room.width() * stretch_, room.height() - bar);
        if (stretch_ > 1 && !across_) sz = QSizeF(room.width() - bar, room.height() * stretch_);
        sz = sz.expandedTo(QSizeF(1, 1));
        apply_fonts(chart(), static_cast<int>(std::lround(font_share_ * room.height())));
        chart()->setMinimumSize(0, 0);
        chart()->resize(sz);
        setSceneRect(QRectF(QPointF(0, 0), sz));
        place_legend();
    }
    // A stretched chart keeps its legend at the top right of the part in
    // view, wherever the view is scrolled to.
    void place_legend() {
        QChart* c = chart();
        if (!c || stretch_ <= 1 || !c->legend()->isVisible()) return;
        QLegend* l = c->legend();
        if (l->isAttachedToChart()) l->detachFromChart();
        const QSizeF want = l->effectiveSizeHint(Qt::PreferredSize);
        const QRectF shown = mapToScene(viewport()->rect()).boundingRect();
        l->setGeometry(QRectF(shown.right() - want.width() - 10, shown.top() + 10, want.width(), want.height()));
        l->update();
    }

protected:
    void resizeEvent(QResizeEvent* e) override {
        // Not the view's own fitting, which would squeeze a stretched chart.
        QGraphicsView::resizeEvent(e);
        fit();
    }

private:
    double stretch_ = 1;
    bool across_ = true;
    double font_share_ = 0;
};

}  // namespace

QWidget* make_chart_widget(QWidget* parent) {
    ChartView* v = new ChartView(parent);
    v->setRenderHint(QPainter::Antialiasing);
    v->setMouseTracking(true);
    new TipTimer(v);
    return v;
}

void show_chart(QWidget* w, const gui::ChartSpec& s) {
    ChartView* v = dynamic_cast<ChartView*>(w);
    if (!v) return;
    // Found by name: the class has no meta-object of its own to cast by.
    TipTimer* tips = static_cast<TipTimer*>(v->findChild<QObject*>(TipTimer::kName, Qt::FindDirectChildrenOnly));
    QChart* old = v->chart();
    v->setChart(build_chart(s, tips));
    v->set_spec(s);
    if (old) delete old;
}

void draw_chart(QPainter& p, const QRect& box, const gui::ChartSpec& s) {
    if (box.width() <= 0 || box.height() <= 0) return;
    // Laid out at a screen's size, then scaled into the box, so that the
    // texts keep their proportion to the chart on a page of any resolution.
    const double w = 1000.0;
    const double h = w * box.height() / box.width();
    QGraphicsScene scene;
    QChart* chart = build_chart(s, nullptr);
    apply_fonts(chart, static_cast<int>(std::lround(s.font_share * h)));
    scene.addItem(chart);
    chart->setGeometry(QRectF(0, 0, w, h));
    chart->setBackgroundVisible(false);
    scene.render(&p, QRectF(box), QRectF(0, 0, w, h));
}

std::optional<DrawnChart> drawn_chart(gui::Element& e) {
    QtBackend* b = QtBackend::current();
    QChartView* v = b ? qobject_cast<QChartView*>(b->widget(e)) : nullptr;
    if (!v || !v->chart()) return std::nullopt;
    QChart* c = v->chart();
    DrawnChart d;
    d.size = {v->width(), v->height()};
    d.chart_size = {static_cast<int>(std::lround(c->size().width())), static_cast<int>(std::lround(c->size().height()))};
    d.scrolls = v->horizontalScrollBar()->isVisible() || v->verticalScrollBar()->isVisible();
    d.visible = v->isVisible();
    d.title = bytes(c->title());
    d.font_px = c->legend()->font().pixelSize();
    for (QAbstractSeries* s : c->series()) {
        if (QPieSeries* p = qobject_cast<QPieSeries*>(s)) {
            d.kind = "pie";
            for (QPieSlice* sl : p->slices()) d.series.push_back(bytes(sl->label()));
        } else if (QAbstractBarSeries* bs = qobject_cast<QAbstractBarSeries*>(s)) {
            d.kind = qobject_cast<QHorizontalBarSeries*>(s) ? "bar" : "column";
            d.bar_width = bs->barWidth();
            for (QBarSet* set : bs->barSets()) d.series.push_back(bytes(set->label()));
        } else if (QLineSeries* l = qobject_cast<QLineSeries*>(s); l && !l->name().isEmpty()) {
            d.kind = "line";
            d.series.push_back(bytes(l->name()));
        } else if (l) {
            d.zero_line = true;
        }
    }
    for (QAbstractAxis* a : c->axes()) {
        if (QBarCategoryAxis* cat = qobject_cast<QBarCategoryAxis*>(a)) {
            for (const QString& s : cat->categories()) d.categories.push_back(plain_label(s));
            d.category_title = bytes(cat->titleText());
            d.category_line = cat->isLineVisible();
        } else if (QValueAxis* val = qobject_cast<QValueAxis*>(a)) {
            d.axis_min = val->min();
            d.axis_max = val->max();
            d.axis_ticks = val->tickCount();
            d.value_title = bytes(val->titleText());
        }
    }
    if (c->legend()->isVisible())
        for (QLegendMarker* m : c->legend()->markers())
            if (m->isVisible()) d.legend.push_back(bytes(m->label()));
    return d;
}

namespace {

// The mouse moved, or clicked, onto a value of a chart view.
bool mouse_on_chart_value(gui::Element& e, int series, int index, bool click) {
    QtBackend* b = QtBackend::current();
    QChartView* v = b ? qobject_cast<QChartView*>(b->widget(e)) : nullptr;
    if (!v || !v->chart()) return false;
    QChart* c = v->chart();
    std::optional<QPointF> at;
    for (QAbstractSeries* s : c->series()) {
        if (QPieSeries* p = qobject_cast<QPieSeries*>(s)) {
            if (index < 0 || index >= p->count()) return false;
            QPieSlice* sl = p->slices()[index];
            // The middle of the slice, half way out.
            const double mid = (sl->startAngle() + sl->angleSpan() / 2) * M_PI / 180;
            const QRectF area = c->plotArea();
            const double r = std::min(area.width(), area.height()) * p->pieSize() / 4;
            at = QPointF(area.center().x() + std::sin(mid) * r, area.center().y() - std::cos(mid) * r);
        } else if (QAbstractBarSeries* bs = qobject_cast<QAbstractBarSeries*>(s)) {
            if (series < 0 || series >= bs->count() || index < 0 || index >= bs->barSets()[series]->count()) return false;
            // Each set's bars lie side by side across the category's width.
            const double width = bs->barWidth() / bs->count();
            const double offset = -bs->barWidth() / 2 + width * (series + 0.5);
            const double value = bs->barSets()[series]->at(index) / 2;
            at = qobject_cast<QHorizontalBarSeries*>(s) ? c->mapToPosition(QPointF(value, index + offset), s)
                                                        : c->mapToPosition(QPointF(index + offset, value), s);
        } else if (QLineSeries* l = qobject_cast<QLineSeries*>(s); l && !l->name().isEmpty()) {
            if (series-- != 0) continue;
            if (index < 0 || index >= l->count()) return false;
            at = c->mapToPosition(l->at(index), s);
        }
        if (at) break;
    }
    if (!at) return false;
    const QPoint pos = v->mapFromScene(c->mapToScene(*at));
    const QPointF global = v->viewport()->mapToGlobal(QPointF(pos));
    QCursor::setPos(global.toPoint());
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(v->viewport(), &move);
    if (click) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(pos), global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(v->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(pos), global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(v->viewport(), &release);
    }
    return true;
}

}  // namespace

bool hover_chart_value(gui::Element& e, int series, int index) { return mouse_on_chart_value(e, series, index, false); }

bool click_chart_value(gui::Element& e, int series, int index) { return mouse_on_chart_value(e, series, index, true); }

std::string chart_tip(gui::Element& e) {
    QtBackend* b = QtBackend::current();
    QWidget* v = b ? b->widget(e) : nullptr;
    return v ? bytes(v->property("vrqChartTip").toString()) : std::string();
}

void QtCanvas::chart(gui::Point origin, gui::Size s, const gui::ChartSpec& c) { draw_chart(p_, box(origin, s), c); }

}  // namespace qtgui

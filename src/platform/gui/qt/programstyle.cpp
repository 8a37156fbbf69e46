// The few places where the program's windows are drawn otherwise than the
// toolkit's style draws them, to look as the platform's controls look in
// the program's colours: a scroll bar's thumb darker than the track it
// runs in (in the program's colours the style would draw it paler), and a
// push button with the keyboard focus marked by a dotted frame inside it,
// which the style's faint outline leaves nowhere to be seen.
#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>

#include "platform/gui/qt/qt_internal.h"

namespace qtgui {

namespace {

class ProgramStyle : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* w) const override {
        QProxyStyle::drawComplexControl(cc, opt, p, w);
        if (cc != CC_ScrollBar) return;
        const auto* s = qstyleoption_cast<const QStyleOptionSlider*>(opt);
        if (!s || s->minimum >= s->maximum) return;
        // The style draws the thumb and its track in the button colour, the
        // thumb the paler: it is drawn again, a clear shade darker than the
        // track, with a darker edge.
        const QRect thumb = subControlRect(cc, s, SC_ScrollBarSlider, w).adjusted(1, 1, -1, -1);
        if (thumb.width() < 3 || thumb.height() < 3) return;
        const QColor track = s->palette.color(QPalette::Button);
        p->save();
        p->setPen(thumb_colour(track).darker(130));
        p->setBrush(thumb_colour(track));
        p->drawRect(thumb.adjusted(0, 0, -1, -1));
        p->restore();
    }

    void drawControl(ControlElement ce, const QStyleOption* opt, QPainter* p, const QWidget* w) const override {
        QProxyStyle::drawControl(ce, opt, p, w);
        if (ce != CE_PushButton || !(opt->state & State_HasFocus)) return;
        const auto* b = qstyleoption_cast<const QStyleOptionButton*>(opt);
        if (!b) return;
        // Inside the frame, around the caption's room.
        QRect r = subElementRect(SE_PushButtonContents, b, w).adjusted(1, 1, -1, -1);
        if (r.width() < 4 || r.height() < 4) return;
        p->save();
        QPen pen(b->palette.color(QPalette::ButtonText), 1, Qt::DotLine);
        p->setPen(pen);
        p->setBrush(Qt::NoBrush);
        p->drawRect(r.adjusted(0, 0, -1, -1));
        p->restore();
    }

private:
    static QColor thumb_colour(const QColor& track) { return track.darker(track.lightness() > 96 ? 140 : 70); }
};

}  // namespace

void use_program_style() {
    static bool done = false;
    if (done) return;
    done = true;
    QApplication::setStyle(new ProgramStyle);
}

}  // namespace qtgui

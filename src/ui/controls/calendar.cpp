#include "ui/controls/calendar.h"

#include <cstdio>

#include "platform/gui/canvas.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/palette.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.names.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "ui/classdef.h"
#include "ui/controls/buttonedit.names.h"
#include "ui/controls/calendar.names.h"
#include "ui/controls/names.cls.h"
#include "ui/controls/names.value.h"
#include "ui/windecl.h"

namespace uic = names::ui_controls::cls;

namespace ui {

namespace CALENDARWINDOW_decl {
using gui::ControlKind;
constexpr ControlDecl kControls[] = {
    {100, "ODCCALENDAR", &uic::CALENDARCONTROL, ControlKind::Custom, "", {0, 0, 164, 109}, gui::WS_TABSTOP, ""},
};
constexpr WindowDecl kWindow{"CalendarWindow", {0, 0, 164, 109}, "Month Calendar ", {"MS Sans Serif", 8}, kControls};
}  // namespace CALENDARWINDOW_decl

namespace calendar {

constexpr gui::ColorRef kGrey = gui::rgb(123, 123, 123);
constexpr gui::ColorRef kRed = gui::rgb(255, 0, 0);
constexpr gui::ColorRef kBlack = gui::rgb(0, 0, 0);
constexpr int kActiveCaption = 2, kCaptionText = 9, kButtonFace = 15;

std::string two_wide(int n) {
    char b[16];
    std::snprintf(b, sizeof b, "%2d", n);
    return b;
}

int32_t first_of_month(int32_t day) {
    rt::Ymd d = rt::day_to_ymd(day);
    return rt::ymd_to_day(d.year, d.month, 1);
}

}  // namespace calendar

// ---- CALENDARCONTROL -------------------------------------------------------------------------

rt::Value CALENDARCONTROL::INIT(rt::Args a) {
    rt::settings().set_century(true);
    gui::CUSTOMCONTROL::INIT(a);
    gui::Size s = size();
    width_ = s.width;
    height_ = s.height;
    grid_w_ = width_ / 7 * 7;
    grid_h_ = (height_ - kHeader) / 6 * 6;
    current_ = rt::today();
    return rt::Value(this);
}

int CALENDARCONTROL::first_dow(int32_t day) { return rt::day_of_week(calendar::first_of_month(day)); }

std::string CALENDARCONTROL::title() const {
    rt::Ymd d = rt::day_to_ymd(current_);
    char year[16];
    std::snprintf(year, sizeof year, "%4d", d.year);
    return std::string(rt::month_name(d.month)) + " " + year;
}

std::vector<CALENDARCONTROL::Cell> CALENDARCONTROL::cells() const {
    std::vector<Cell> out;
    // The weekday names from a Sunday on (20 October 1996).
    int32_t sunday = rt::ymd_to_day(1996, 10, 20);
    for (int c = 1; c <= 7; ++c)
        out.push_back(
            {std::string(rt::day_name(rt::day_of_week(sunday + c - 1))).substr(0, 2), false, c == 1 || c == 7});
    int32_t first = calendar::first_of_month(current_);
    rt::Ymd ymd = rt::day_to_ymd(current_);
    int d = first_dow(current_);
    int32_t before = first - (d - 1);
    for (int c = 1; c < d; ++c) out.push_back({calendar::two_wide(rt::day_to_ymd(before + c - 1).day), true, false});
    int length = rt::days_in_month(ymd.year, ymd.month);
    for (int day = 1; day <= length; ++day) out.push_back({calendar::two_wide(day), false, false});
    for (int next = 1; out.size() < 49; ++next) out.push_back({calendar::two_wide(next), true, false});
    return out;
}

rt::Value CALENDARCONTROL::EXPOSE(gui::EVENT* e) {
    auto* x = dynamic_cast<gui::EXPOSEEVENT*>(e);
    if (!x || !x->canvas) return rt::Value(this);
    gui::Canvas& c = *x->canvas;
    int h = c.size().height;
    // Drawing in pixels from the top left; the canvas counts y upwards.
    auto P = [h](int px, int py) { return gui::Point{px, h - py}; };
    auto line = [&](gui::ColorRef pen, int x1, int y1, int x2, int y2) {
        c.set_pen(pen);
        c.line(P(x1, y1), P(x2, y2));
    };
    const gui::ColorRef white = gui::rgb(255, 255, 255), grey = gui::rgb(128, 128, 128);
    auto box3d = [&](int l, int t, int r, int b) {
        line(white, l, b, l, t);
        line(white, l, t, r, t);
        line(grey, r, t, r, b);
        line(grey, r, b, l, b);
    };
    int top = kHeader, bottom = kHeader + grid_h_, right = grid_w_;
    int cw = cell_width(), rh = row_height();
    // Frames and grid lines.
    c.set_pen(calendar::kBlack);
    c.set_brush(0, true);
    c.rectangle(P(0, bottom + 2), {right + 2, bottom + 2});
    box3d(0, 0, right, top - 1);
    box3d(0, top, right, bottom);
    for (int i = 1; i <= 6; ++i) {
        int y = top + i * rh;
        line(white, 0, y, right, y);
        line(grey, 0, y + 2, right, y + 2);
        int xx = i * cw;
        line(white, xx, top, xx, bottom);
        line(grey, xx + 2, top, xx + 2, bottom);
    }
    // The two arrows of the title.
    for (int ax : {2, right - 23}) {
        c.set_pen(grey);
        c.rectangle(P(ax, 22), {19, 19});
        c.set_pen(white);
        c.rectangle(P(ax + 1, 23), {19, 19});
    }
    c.set_pen(calendar::kBlack);
    line(calendar::kBlack, 14, 9, 10, 13);
    line(calendar::kBlack, 10, 13, 14, 17);
    line(calendar::kBlack, right - 14, 9, right - 10, 13);
    line(calendar::kBlack, right - 10, 13, right - 14, 17);
    // Title, centred.
    std::string t = title();
    gui::Size te = c.text_extent(t);
    c.set_text_color(calendar::kBlack);
    c.text(P((width_ - te.width) / 2, (kHeader + te.height) / 2), t);
    // The cells.
    gui::FontSpec cell_font;
    cell_font.face = "MS Sans Serif";
    c.set_font(cell_font);
    std::vector<Cell> all = cells();
    int cur_row = (rt::day_to_ymd(current_).day + first_dow(current_) - 2) / 7 + 1;
    int cur_col = rt::day_of_week(current_);
    for (size_t i = 0; i < all.size(); ++i) {
        int r = static_cast<int>(i / 7), col = static_cast<int>(i % 7) + 1;
        int l = (col - 1) * cw + 3, tp = top + r * rh + 2;
        bool hi = r == cur_row && col == cur_col;
        if (hi) {
            c.set_brush(gui::sys_color(calendar::kActiveCaption));
            c.set_pen(gui::sys_color(calendar::kActiveCaption));
            c.rectangle(P(l, tp + rh - 3), {cw - 5, rh - 3});
        }
        c.set_text_color(hi            ? gui::sys_color(calendar::kCaptionText)
                         : all[i].red  ? calendar::kRed
                         : all[i].grey ? calendar::kGrey
                                       : calendar::kBlack);
        gui::Size e2 = c.text_extent(all[i].text);
        c.text(P(l + (cw - 5 - e2.width) / 2, tp + e2.height), all[i].text);
    }
    first_shown_ = calendar::first_of_month(current_);
    rt::Ymd ymd = rt::day_to_ymd(current_);
    last_shown_ = first_shown_ + rt::days_in_month(ymd.year, ymd.month) - 1;
    return rt::Value(this);
}

void CALENDARCONTROL::repaint() { changed(gui::kChangeValue); }

void CALENDARCONTROL::set_current(int32_t day) {
    if (day == 0) day = rt::today();
    if (day == current_) return;
    current_ = day;
    repaint();
}

void CALENDARCONTROL::move_days(int n) { set_current(current_ + n); }

void CALENDARCONTROL::move_months(int n) {
    rt::Ymd d = rt::day_to_ymd(current_);
    int m = d.month + n;
    int32_t to;
    if (m < 1)
        to = rt::ymd_to_day(d.year - 1, 12, d.day);
    else if (m > 12)
        to = rt::ymd_to_day(d.year + 1, 1, d.day);
    else
        to = rt::ymd_to_day(d.year, m, std::min(d.day, rt::days_in_month(d.year, m)));
    set_current(to);
    repaint();
}

rt::Value CALENDARCONTROL::KEYDOWN(gui::KEYEVENT* e) {
    if (!e) return rt::Value(this);
    rt::Ref<CALENDARCONTROL> keep(this);
    switch (e->KEYCODE()) {
        case gui::VK_RETURN:
            rt::send(owner(), ui::CALENDARWINDOW::Msg::SELECT(), {rt::Value(true)});
            break;
        case gui::VK_PRIOR:
            move_months(-1);
            break;
        case gui::VK_NEXT:
            move_months(1);
            break;
        case gui::VK_LEFT:
            move_days(-1);
            break;
        case gui::VK_UP:
            move_days(-7);
            break;
        case gui::VK_RIGHT:
            move_days(1);
            break;
        case gui::VK_DOWN:
            move_days(7);
            break;
        default:
            break;
    }
    return rt::Value(this);
}

rt::Value CALENDARCONTROL::MOUSEBUTTONDOWN(gui::EVENT* e) {
    auto* m = dynamic_cast<gui::MOUSEEVENT*>(e);
    if (m) {
        rt::Ref<CALENDARCONTROL> keep(this);
        rt::send(*this, gui::msg::SETFOCUS());
        int x = m->position.x, y = height_ - m->position.y;
        int row = row_height() > 0 ? (y - kHeader) / row_height() : 0;
        int col = cell_width() > 0 ? x / cell_width() + 1 : 0;
        if (y <= kHeader) {
            if (x < 20)
                move_months(-1);
            else if (x > grid_right() - 20)
                move_months(1);
        } else if (row > 0 && col > 0) {
            set_current(calendar::first_of_month(current_) + (row - 1) * 7 + col - first_dow(current_));
        }
    }
    return gui::CUSTOMCONTROL::MOUSEBUTTONDOWN(e);
}

rt::Value CALENDARCONTROL::MOUSEBUTTONDOUBLECLICK(gui::EVENT* e) {
    gui::CUSTOMCONTROL::MOUSEBUTTONDOUBLECLICK(e);
    auto* m = dynamic_cast<gui::MOUSEEVENT*>(e);
    if (!m) return rt::Value();
    int x = m->position.x, y = height_ - m->position.y;
    int row = row_height() > 0 ? (y - kHeader) / row_height() : 0;
    int col = cell_width() > 0 ? x / cell_width() + 1 : 0;
    if (y > kHeader && row >= 1 && row <= 6 && col >= 1 && col <= 7) {
        rt::Ref<CALENDARCONTROL> keep(this);
        rt::send(owner(), ui::CALENDARWINDOW::Msg::SELECT(), {rt::Value(false)});
    }
    return rt::Value();
}

rt::Value CALENDARCONTROL::DISPATCH(gui::EVENT* e) {
    if (e && e->msg == gui::WM_GETDLGCODE) {
        event_return_ = rt::Value(gui::DLGC_WANTALLKEYS);
        return rt::Value(1);
    }
    return gui::CUSTOMCONTROL::DISPATCH(e);
}

// ---- CALENDARWINDOW --------------------------------------------------------------------------

rt::Value CALENDARWINDOW::INIT(rt::Args a) {
    rt::Value self(this);
    rt::send(self, ::gui::WINDOW::Msg::PREINIT(), {a[0], a[1]});
    gui::DIALOGWINDOW::INIT({a[0], rt::Value(CALENDARWINDOW_decl::kWindow.layout), rt::Value(true)});
    create_controls(*this, CALENDARWINDOW_decl::kWindow);
    rt::assign(self, gui::msg::CAPTION(), rt::Value("Month Calendar "));
    rt::assign(self, gui::msg::HYPERLABEL(),
               gui::make_hyperlabel(::names::ui_controls::cls::CALENDARWINDOW(), "Month Calendar "));
    rt::send(self, gui::msg::POSTINIT(), {a[0], a[1]});
    return self;
}

CALENDARCONTROL* CALENDARWINDOW::calendar() {
    return as<CALENDARCONTROL>(ui::control(*this, ui::CALENDARWINDOW::Ctl::ODCCALENDAR()));
}

rt::Value CALENDARWINDOW::SELECT(rt::Args a) {
    rt::Ref<CALENDARWINDOW> keep(this);
    rt::send(*this, gui::msg::DESTROY());
    SELECTBYENTER = truthy(a[0]);
    return rt::Value();
}

// ---- TBMONTHCALENDARSLE ------------------------------------------------------------------------

rt::Value TBMONTHCALENDARSLE::INIT(rt::Args a) {
    TBBUTTONSLE::INIT(a);
    button_style = ::names::ui_controls::value::SCROLLDOWN();
    rt::send(*this, ui::TBBUTTONSLE::Msg::DRAWBUTTON());
    return rt::Value(this);
}

rt::Value TBMONTHCALENDARSLE::OPENWINDOW(rt::Args) {
    rt::Ref<TBMONTHCALENDARSLE> keep(this);
    validation_pending = false;
    rt::Value win(rt::create(::names::ui_controls::cls::CALENDARWINDOW(), {owner()}));
    auto* w = as<CALENDARWINDOW>(win);
    gui::Element* own = as<gui::Element>(owner());
    gui::Point eo = origin();
    gui::Size es = size(), ws = w->size();
    int x = eo.x;
    if (own && x + ws.width > own->size().width) x = eo.x + es.width - ws.width;
    int y = eo.y - ws.height;
    if (y < 1) y = eo.y + es.height;
    rt::assign(win, gui::msg::ORIGIN(), gui::make_point({x, y}));
    rt::Value v = rt::access(rt::Value(this), gui::msg::VALUE());
    if (CALENDARCONTROL* c = w->calendar()) c->set_current(v.is_date() ? v.date_value() : 0);
    rt::send(win, gui::msg::SHOW());
    if (!alive()) return rt::Value(true);
    if (CALENDARCONTROL* c = w->calendar())
        rt::assign(rt::Value(this), gui::msg::VALUE(), rt::Value::date(c->current()));
    if (w->SELECTBYENTER)
        post(gui::WM_KEYDOWN, gui::VK_TAB, 0);
    else
        rt::send(*this, gui::msg::SETFOCUS());
    validation_pending = true;
    return rt::Value(true);
}

// ---- registration ------------------------------------------------------------------------------

const rt::Class& CALENDARCONTROL::static_class() {
    using C = CALENDARCONTROL;
    static const rt::Class& c = rt::ClassDef<C>("CALENDARCONTROL", gui::CUSTOMCONTROL::static_class())
                                    .creatable()
                                    .declared()
                                    .access("CURRENTDATE", Getter<C>([](C& c) { return rt::Value::date(c.current()); }))
                                    .assign("CURRENTDATE", Setter<C>([](C& c, const rt::Value& v) {
                                                c.set_current(v.is_date() ? v.date_value() : 0);
                                                return rt::Value(&c);
                                            }))
                                    .method("MOVEDAYS", Method<C>([](C& c, rt::Args a) {
                                                c.move_days(int_of(a[0]));
                                                return rt::Value(&c);
                                            }))
                                    .method("MOVEMONTHS", Method<C>([](C& c, rt::Args a) {
                                                c.move_months(int_of(a[0]));
                                                return rt::Value(&c);
                                            }))
                                    .method("FDOW", Method<C>([](C&, rt::Args a) {
                                                return rt::Value(a[0].is_date() ? C::first_dow(a[0].date_value()) : 0);
                                            }))
                                    .method("CLOSE", Method<C>([](C& c, rt::Args) { return rt::Value(&c); }))
                                    .build();
    return c;
}

const rt::Class& CALENDARWINDOW::static_class() {
    using W = CALENDARWINDOW;
    static const rt::Class& c = []() -> const rt::Class& {
        // Not centred by the layout: the date edit places it under itself.
        if (!gui::resources().dialog(CALENDARWINDOW_decl::kWindow.layout))
            gui::resources().add(
                layout_of(CALENDARWINDOW_decl::kWindow)
                    .with_style(gui::WS_POPUP | gui::WS_CAPTION | gui::WS_SYSMENU | gui::DS_MODALFRAME));
        return window_class<W>("CALENDARWINDOW", gui::DIALOGWINDOW::static_class(), CALENDARWINDOW_decl::kWindow)
            .declared()
            .access("CURRENTDATE", Getter<W>([](W& w) {
                        CALENDARCONTROL* c = w.calendar();
                        return c ? rt::Value::date(c->current()) : rt::Value::empty_date();
                    }))
            .assign("CURRENTDATE", Setter<W>([](W& w, const rt::Value& v) {
                        if (CALENDARCONTROL* c = w.calendar()) c->set_current(v.is_date() ? v.date_value() : 0);
                        return v;
                    }))
            .build();
    }();
    return c;
}

const rt::Class& TBMONTHCALENDARSLE::static_class() {
    using E = TBMONTHCALENDARSLE;
    static const rt::Class& c = rt::ClassDef<E>("TBMONTHCALENDARSLE", TBBUTTONSLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

}  // namespace ui

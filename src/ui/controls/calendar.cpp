/*
 * Draws a month as a grid of day cells, lets keys and mouse change the chosen day, and puts that
 * grid in a dialog that a date edit opens. The edit creates the window, places it, sets the day
 * and shows it; when SHOW returns it reads the day back. The control tells the window through
 * SELECT that a day is chosen, and the flag passed there decides where the focus goes afterwards.
 * All drawing goes through hdc_, which holds a device context only during a paint or a short
 * get_dc and release_dc pair and is otherwise 0.
 */
#include "ui/controls/calendar.h"

#include <cstdio>

#include "platform/gui/canvas.h"
#include "platform/gui/event.h"
#include "platform/gui/gdi.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/palette.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.names.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "ui/classdef.h"
#include "ui/controls/buttonedit.names.h"
#include "ui/controls/calendar.names.h"
#include "ui/controls/names.cls.h"
#include "ui/controls/names.value.h"
#include "ui/windecl.h"

namespace uic = names::ui_controls::cls;
namespace gdi = gui::gdi;

namespace ui {

namespace CALENDARWINDOW_decl {
using gui::ControlKind;
// The control covers the whole client area, so its rectangle and the window's below must be
// changed together.
constexpr ControlDecl kControls[] = {
    {100, "ODCCALENDAR", &uic::CALENDARCONTROL, ControlKind::Custom, "", {0, 0, 164, 109}, gui::WS_TABSTOP, ""},
};
constexpr WindowDecl kWindow{"CalendarWindow", {0, 0, 164, 109}, "Month Calendar ", {"MS Sans Serif", 8}, kControls};
}  // namespace CALENDARWINDOW_decl

namespace calendar {

constexpr gui::ColorRef kGrey = gui::rgb(123, 123, 123);
constexpr gui::ColorRef kRed = gui::rgb(255, 0, 0);
constexpr gui::ColorRef kBlack = gui::rgb(0, 0, 0);
// Indexes of Windows system colours, not colours themselves: draw_current passes them to
// gui::sys_color, so the highlight follows the user's scheme.
constexpr int kActiveCaption = 2, kCaptionText = 9, kButtonFace = 15;

// Pads to two characters, so 5 becomes a blank and a 5.
std::string two_wide(int n) {
    char b[16];
    std::snprintf(b, sizeof b, "%2d", n);
    return b;
}

// Works on day numbers, so callers can reach any cell by adding to the result.
int32_t first_of_month(int32_t day) {
    rt::Ymd d = rt::day_to_ymd(day);
    return rt::ymd_to_day(d.year, d.month, 1);
}

}  // namespace calendar

// ---- CALENDARCONTROL -------------------------------------------------------------------------

namespace calendar {

// Anything that is not a number counts as 0, so the drawing methods need no type checks of their
// own.
int int_arg(const rt::Value& v) { return v.is_number() ? static_cast<int>(v.as_long()) : 0; }

// A rectangle buffer {left, top, right, bottom}.
gdi::Rect rect_of(const rt::Value& v) {
    // A value that is no array gives the empty rectangle; the elements are counted from 1.
    if (!v.is_array()) return {};
    rt::Array a = v.array_value();
    return {int_arg(a.get(1)), int_arg(a.get(2)), int_arg(a.get(3)), int_arg(a.get(4))};
}

rt::Value rect_value(const gdi::Rect& r) {
    return rt::Value(rt::Array{rt::Value(r.left), rt::Value(r.top), rt::Value(r.right), rt::Value(r.bottom)});
}

// Writes into the caller's own array, growing it to four elements first. DRAWARROWS relies on
// this: it reads its rectangle again after SHIFTRECT has changed it. A value that is no array is
// left alone.
void put_rect(const rt::Value& buffer, const gdi::Rect& r) {
    if (!buffer.is_array()) return;
    rt::Array a = buffer.array_value();
    while (a.size() < 4) a.add(rt::Value(0));
    a.at(1) = rt::Value(r.left);
    a.at(2) = rt::Value(r.top);
    a.at(3) = rt::Value(r.right);
    a.at(4) = rt::Value(r.bottom);
}

// The pen stays selected in dc afterwards; a caller that needs another one selects it itself.
void line(int32_t dc, gdi::Handle pen, int x1, int y1, int x2, int y2) {
    gdi::select_object(dc, pen);
    MOVETO({rt::Value(dc), rt::Value(x1), rt::Value(y1)});
    gdi::line_to(dc, x2, y2);
}

}  // namespace calendar

CALENDARCONTROL::~CALENDARCONTROL() {
    // Frees the pen if CLOSE has not run. PWHITE is a stock object and is not deleted.
    if (PGREY) gdi::delete_object(PGREY);
}

rt::Value CALENDARCONTROL::INIT(rt::Args a) {
    // This changes a runtime setting outside the control, and nothing here puts it back.
    rt::settings().set_century(true);
    gui::CUSTOMCONTROL::INIT(a);
    // The size is read after the base INIT and kept: the grid, the title and the mouse methods all
    // work from these stored values.
    gui::Size s = size();
    width_ = s.width;
    height_ = s.height;
    PWHITE = gdi::stock_object(gdi::WHITE_PEN);
    PGREY = gdi::create_pen(gdi::PS_SOLID, 1, gui::rgb(128, 128, 128));
    // Rounded down to a multiple of 7 for the seven columns: a width of 250 gives a grid of 245,
    // and the remaining 5 pixels lie to its right.
    grid_w_ = width_ / 7 * 7;
    grid_h_ = (height_ - kHeader) / 6 * 6;
    current_ = rt::today();
    return rt::Value(this);
}

rt::Value CALENDARCONTROL::CLOSE(rt::Args) {
    if (PGREY) gdi::delete_object(PGREY);
    // Cleared so that the destructor, or a second CLOSE, does not delete the pen again.
    PGREY = 0;
    return rt::Value(this);
}

// The weekday, 1 for Sunday to 7 for Saturday, on which the month of the given day starts. It is
// also the column of day 1 in the grid.
int CALENDARCONTROL::first_dow(int32_t day) { return rt::day_of_week(calendar::first_of_month(day)); }

std::string CALENDARCONTROL::title() const {
    rt::Ymd d = rt::day_to_ymd(current_);
    char year[16];
    std::snprintf(year, sizeof year, "%4d", d.year);
    return std::string(rt::month_name(d.month)) + " " + year;
}

// Builds 49 cells, row by row: seven weekday names, then six weeks of days. The flags after the
// text are grey, for days of the neighbouring months, and red, for the names of Sunday and
// Saturday.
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
    // With the 1st in column 4, before is first - 3, and the three leading cells show the last
    // three days of the previous month.
    int32_t before = first - (d - 1);
    for (int c = 1; c < d; ++c) out.push_back({calendar::two_wide(rt::day_to_ymd(before + c - 1).day), true, false});
    int length = rt::days_in_month(ymd.year, ymd.month);
    for (int day = 1; day <= length; ++day) out.push_back({calendar::two_wide(day), false, false});
    // At most 6 leading days and 31 of the month follow the 7 names, 44 cells in all, so the next
    // month fills at least the last five.
    for (int next = 1; out.size() < 49; ++next) out.push_back({calendar::two_wide(next), true, false});
    return out;
}

rt::Value CALENDARCONTROL::EXPOSE(gui::EVENT* e) {
    auto* x = dynamic_cast<gui::EXPOSEEVENT*>(e);
    if (!x || !x->canvas) return rt::Value(this);
    // Declared before the paint guard so that it is released after it: the guard's destructor
    // still uses the control.
    rt::Ref<CALENDARCONTROL> keep(this);
    // Ends the paint and clears hdc_ however the method is left, so no later call draws on a
    // finished context.
    struct Paint {
        CALENDARCONTROL& c;
        ~Paint() {
            gdi::end_paint(c.hdc_);
            c.hdc_ = 0;
        }
    } paint{*this};
    hdc_ = gdi::begin_paint(*x->canvas);
    DRAWOUTLINE({});
    DRAWARROWS({});
    DRAWDAYS({});
    // Records which month is now on the screen. set_current compares against this range to decide
    // between redrawing two cells and repainting everything.
    first_shown_ = calendar::first_of_month(current_);
    rt::Ymd ymd = rt::day_to_ymd(current_);
    last_shown_ = first_shown_ + rt::days_in_month(ymd.year, ymd.month) - 1;
    // Comes last because it fills the current day's cell over the plain text that DRAWDAYS put
    // there.
    HIGHLIGHTDAY({});
    return rt::Value(this);
}

// Takes left, top, right, bottom. The white pen draws the left and top edges and the grey one the
// right and bottom, which makes the box look raised. The grey lines start where the white ones
// ended, so the order of the calls matters.
rt::Value CALENDARCONTROL::DRAW3DBOX(rt::Args a) {
    const int l = calendar::int_arg(a[0]), t = calendar::int_arg(a[1]), r = calendar::int_arg(a[2]),
              b = calendar::int_arg(a[3]);
    gdi::select_object(hdc_, PWHITE);
    MOVETO({rt::Value(hdc_), rt::Value(l), rt::Value(b)});
    gdi::line_to(hdc_, l, t);
    gdi::line_to(hdc_, r, t);
    gdi::select_object(hdc_, PGREY);
    gdi::line_to(hdc_, r, b);
    gdi::line_to(hdc_, l, b);
    return rt::Value(this);
}

// The arguments come as top, left, bottom, right, unlike those of DRAW3DBOX. The null brush leaves
// the inside unpainted, and the previous brush is selected again at the end.
rt::Value CALENDARCONTROL::DRAWBOX(rt::Args a) {
    const gdi::Handle before = gdi::select_object(hdc_, gdi::stock_object(gdi::NULL_BRUSH));
    gdi::rectangle(hdc_, calendar::int_arg(a[1]), calendar::int_arg(a[0]), calendar::int_arg(a[3]),
                   calendar::int_arg(a[2]));
    if (before) gdi::select_object(hdc_, before);
    return rt::Value(this);
}

rt::Value CALENDARCONTROL::DRAWOUTLINE(rt::Args) {
    const int top = kHeader, bottom = grid_bottom(), right = grid_right();
    DRAWBOX({rt::Value(0), rt::Value(0), rt::Value(bottom + 2), rt::Value(right + 2)});
    DRAW3DBOX({rt::Value(0), rt::Value(0), rt::Value(right), rt::Value(top - 1)});
    DRAW3DBOX({rt::Value(0), rt::Value(top), rt::Value(right), rt::Value(bottom)});
    const gdi::Handle white = gdi::stock_object(gdi::WHITE_PEN);
    // Each separator is a white line with a grey one two pixels further on; the columns below are
    // done the same way.
    for (int i = 1; i <= 6; ++i) {
        const int y = top + i * row_height();
        calendar::line(hdc_, white, 0, y, right, y);
        calendar::line(hdc_, PGREY, 0, y + 2, right, y + 2);
    }
    for (int i = 1; i <= 6; ++i) {
        const int x = i * cell_width();
        calendar::line(hdc_, white, x, top, x, bottom);
        calendar::line(hdc_, PGREY, x + 2, top, x + 2, bottom);
    }
    return rt::Value(this);
}

rt::Value CALENDARCONTROL::DRAWARROWS(rt::Args) {
    const int right = grid_right();
    // The two squares mirror each other at the ends of the title bar. Each is framed in grey, then
    // in white one pixel to the right and down, for an engraved look.
    for (const gdi::Rect& at : {gdi::Rect{2, 3, 21, 22}, gdi::Rect{right - 23, 3, right - 4, 22}}) {
        rt::Value square = calendar::rect_value(at);
        gdi::frame_rect(hdc_, calendar::rect_of(square), gdi::stock_object(gdi::GRAY_BRUSH));
        SHIFTRECT({square, rt::Value(1), rt::Value(1)});
        gdi::frame_rect(hdc_, calendar::rect_of(square), gdi::stock_object(gdi::WHITE_BRUSH));
    }
    gdi::select_object(hdc_, gdi::stock_object(gdi::BLACK_PEN));
    gdi::select_object(hdc_, gdi::stock_object(gdi::BLACK_BRUSH));
    gdi::set_poly_fill_mode(hdc_, gdi::WINDING);
    gdi::polygon(hdc_, {{10, 13}, {14, 9}, {14, 17}});
    gdi::polygon(hdc_, {{right - 10, 13}, {right - 14, 9}, {right - 14, 17}});
    return rt::Value(this);
}

rt::Value CALENDARCONTROL::DRAWDAYS(rt::Args) {
    gdi::set_bk_mode(hdc_, gdi::TRANSPARENT);
    // The title is drawn before the smaller font is selected, so it keeps the font the context
    // came with.
    gdi::draw_text(hdc_, title(), {0, 0, width_, kHeader}, gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_CENTER);
    gdi::select_object(hdc_, gdi::stock_object(gdi::ANSI_VAR_FONT));
    rt::Value buffer = calendar::rect_value({});
    const std::vector<Cell> all = cells();
    for (size_t i = 0; i < all.size(); ++i) {
        // Row 0 holds the weekday names and rows 1 to 6 the days; columns count from 1, as
        // DRAWTEXT expects.
        const int row = static_cast<int>(i / 7), col = static_cast<int>(i % 7) + 1;
        gdi::set_text_color(hdc_, all[i].red ? calendar::kRed : all[i].grey ? calendar::kGrey : calendar::kBlack);
        DRAWTEXT({rt::Value(all[i].text), buffer, rt::Value(row), rt::Value(col), rt::Value(0)});
    }
    return rt::Value(this);
}

// Takes the text, a rectangle buffer, the row, the column and a brush. The cell's rectangle is
// worked out here and written to the buffer, whatever that held before. A brush of 0 leaves the
// background as it is.
rt::Value CALENDARCONTROL::DRAWTEXT(rt::Args a) {
    const int row = calendar::int_arg(a[2]), col = calendar::int_arg(a[3]);
    gdi::Rect r;
    // Starts just right of the separator's grey line. With cells 30 wide, column 2 runs from 33 to
    // 58, so filling it leaves the white line at 60 untouched.
    r.left = (col - 1) * cell_width() + 3;
    r.top = kHeader + row * row_height() + 2;
    r.right = r.left + cell_width() - 5;
    r.bottom = r.top + row_height() - 3;
    calendar::put_rect(a[1], r);
    const gdi::Handle brush = calendar::int_arg(a[4]);
    if (brush) gdi::fill_rect(hdc_, r, brush);
    gdi::draw_text(hdc_, rt::string_or_empty(a[0]), r, gdi::DT_CENTER | gdi::DT_WORDBREAK);
    return rt::Value(true);
}

void CALENDARCONTROL::draw_current(bool lit) {
    // Outside a paint or a get_dc pair there is nothing to draw on, and the call does nothing.
    if (!hdc_) return;
    const rt::Ymd d = rt::day_to_ymd(current_);
    const int col = rt::day_of_week(current_);
    // Finds the week row from the day's place in the grid. If the 1st is in column 4, day 4 gives
    // (4 + 4 - 2) / 7 + 1 = 1 and day 5 gives 2.
    const int row = (d.day + first_dow(current_) - 2) / 7 + 1;
    gdi::select_object(hdc_, gdi::stock_object(gdi::ANSI_VAR_FONT));
    gdi::set_bk_mode(hdc_, gdi::TRANSPARENT);
    const gdi::Handle brush =
        gdi::create_solid_brush(gui::sys_color(lit ? calendar::kActiveCaption : calendar::kButtonFace));
    // Unlit text keeps the colour the context already has, so UNHIGHLIGHTDAY has to come before
    // HIGHLIGHTDAY on a fresh context.
    if (lit) gdi::set_text_color(hdc_, gui::sys_color(calendar::kCaptionText));
    DRAWTEXT({rt::Value(calendar::two_wide(d.day)), calendar::rect_value({}), rt::Value(row), rt::Value(col),
              rt::Value(brush)});
    // The brush was only passed to the fill, not selected into the context, so it can be deleted
    // here.
    gdi::delete_object(brush);
}

rt::Value CALENDARCONTROL::HIGHLIGHTDAY(rt::Args) {
    draw_current(true);
    return rt::Value(this);
}

rt::Value CALENDARCONTROL::UNHIGHLIGHTDAY(rt::Args) {
    draw_current(false);
    return rt::Value(this);
}

void CALENDARCONTROL::set_current(int32_t day) {
    // Day 0 stands for an empty date and means today.
    if (day == 0) day = rt::today();
    if (day == current_) return;
    rt::Ref<CALENDARCONTROL> keep(this);
    // first_shown_ is 0 until the first paint, and then the change only marks the control for
    // painting.
    if (first_shown_ && day >= first_shown_ && day <= last_shown_) {
        // Within the month on show: the two cells only.
        const int32_t dc = gdi::get_dc(*this);
        hdc_ = dc;
        // The old cell must be redrawn while current_ still names it; the new one is lit after the
        // change.
        UNHIGHLIGHTDAY({});
        current_ = day;
        HIGHLIGHTDAY({});
        gdi::release_dc(*this, dc);
        hdc_ = 0;
        return;
    }
    current_ = day;
    invalidate();
}

// Plain day arithmetic, so a step past the end of a month lands in the next one.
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
    invalidate();
}

rt::Value CALENDARCONTROL::MOVEDAYS(rt::Args a) {
    move_days(calendar::int_arg(a[0]));
    return rt::Value(this);
}

rt::Value CALENDARCONTROL::MOVEMONTHS(rt::Args a) {
    move_months(calendar::int_arg(a[0]));
    return rt::Value(this);
}

rt::Value CALENDARCONTROL::KEYDOWN(gui::KEYEVENT* e) {
    if (!e) return rt::Value(this);
    // SELECT destroys the window that owns this control, so the reference keeps the object alive
    // until the method returns.
    rt::Ref<CALENDARCONTROL> keep(this);
    switch (e->KEYCODE()) {
        case gui::VK_RETURN:
            // True tells the window that Enter made the choice; the edit then moves on as if Tab
            // had been pressed.
            rt::send(owner(), names::ui::CALENDARWINDOW::Msg::SELECT(), {rt::Value(true)});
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
        SETFOCUS({});
        // Event positions count y from the bottom edge, while the drawing counts from the top.
        int x = m->position.x, y = height_ - m->position.y;
        int row = row_height() > 0 ? (y - kHeader) / row_height() : 0;
        int col = cell_width() > 0 ? x / cell_width() + 1 : 0;
        if (y <= kHeader) {
            if (x < 20)
                move_months(-1);
            else if (x > grid_right() - 20)
                move_months(1);
        } else if (row > 0 && col > 0) {
            // The reverse of the row and column sum in draw_current. If the 1st is in column 4,
            // row 1 column 4 gives the 1st itself and column 1 the day three before it, so a click
            // on a grey cell moves to the neighbouring month.
            const int32_t day = calendar::first_of_month(current_) + (row - 1) * 7 + col - first_dow(current_);
            const int32_t dc = gdi::get_dc(*this);
            hdc_ = dc;
            UNHIGHLIGHTDAY({});
            // When the new day is in the month on show, set_current redraws both cells and clears
            // hdc_, and the HIGHLIGHTDAY below does nothing. When the day is unchanged, that call
            // lights the cell again after UNHIGHLIGHTDAY.
            set_current(day);
            HIGHLIGHTDAY({});
            gdi::release_dc(*this, dc);
            hdc_ = 0;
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
    // Only the day rows count; the title bar and the weekday names do not close the window. The
    // day itself is not set here: that is the work of MOUSEBUTTONDOWN.
    if (y > kHeader && row >= 1 && row <= 6 && col >= 1 && col <= 7) {
        rt::Ref<CALENDARCONTROL> keep(this);
        rt::send(owner(), names::ui::CALENDARWINDOW::Msg::SELECT(), {rt::Value(false)});
    }
    return rt::Value();
}

rt::Value CALENDARCONTROL::DISPATCH(gui::EVENT* e) {
    if (e && e->msg == gui::WM_GETDLGCODE) {
        // Asks the dialog's keyboard handling to pass all keys on; otherwise it would use the
        // arrows and Enter for itself and KEYDOWN would not see them.
        event_return_ = rt::Value(gui::DLGC_WANTALLKEYS);
        return rt::Value(1);
    }
    return gui::CUSTOMCONTROL::DISPATCH(e);
}

rt::Value MOVETO(rt::Args a) {
    return rt::Value(gdi::move_to(calendar::int_arg(a[0]), calendar::int_arg(a[1]), calendar::int_arg(a[2])));
}

// Moves a rectangle by the given distances. An array is changed in place; for anything else the
// shift starts from an empty rectangle and a new array is stored in the first argument.
rt::Value SHIFTRECT(rt::Args a) {
    gdi::Rect r = calendar::rect_of(a[0]);
    const int dx = calendar::int_arg(a[1]), dy = calendar::int_arg(a[2]);
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
    if (a[0].is_array())
        calendar::put_rect(a[0], r);
    else
        rt::store(a, 0, calendar::rect_value(r));
    return rt::Value(true);
}

// Makes both functions known to the runtime by name.
void register_calendar_functions() {
    rt::register_function("MOVETO", MOVETO, 3, 3);
    rt::register_function("SHIFTRECT", SHIFTRECT, 3, 3);
}

// ---- CALENDARWINDOW --------------------------------------------------------------------------

rt::Value CALENDARWINDOW::INIT(rt::Args a) {
    PREINIT({a[0], a[1]});
    gui::DIALOGWINDOW::INIT({a[0], rt::Value(CALENDARWINDOW_decl::kWindow.layout), rt::Value(true)});
    // The controls are created as children of this window, so the base INIT has to come first;
    // POSTINIT then finds them in place.
    create_controls(*this, CALENDARWINDOW_decl::kWindow);
    set_caption("Month Calendar ");
    set_hyperlabel(gui::make_hyperlabel(::names::ui_controls::cls::CALENDARWINDOW(), "Month Calendar "));
    POSTINIT({a[0], a[1]});
    return rt::Value(this);
}

// The result can be null, and callers test it before use.
CALENDARCONTROL* CALENDARWINDOW::calendar() {
    return as<CALENDARCONTROL>(ui::control(*this, names::ui::CALENDARWINDOW::Ctl::ODCCALENDAR()));
}

rt::Value CALENDARWINDOW::SELECT(rt::Args a) {
    rt::Ref<CALENDARWINDOW> keep(this);
    // The reference above lets the flag be set after DESTROY; OPENWINDOW reads it once SHOW has
    // returned.
    DESTROY({});
    SELECTBYENTER = truthy(a[0]);
    return rt::Value();
}

// ---- TBMONTHCALENDARSLE ------------------------------------------------------------------------

rt::Value TBMONTHCALENDARSLE::INIT(rt::Args a) {
    TBBUTTONSLE::INIT(a);
    // The base INIT comes first, so the style set here is the one that stays, and the button is
    // drawn again to show it.
    button_style = ::names::ui_controls::value::SCROLLDOWN();
    DRAWBUTTON({});
    return rt::Value(this);
}

rt::Value TBMONTHCALENDARSLE::OPENWINDOW(rt::Args) {
    rt::Ref<TBMONTHCALENDARSLE> keep(this);
    // Opening the window takes the focus from the edit, and with this off the owner is not asked
    // to validate a half-finished entry.
    validation_pending = false;
    rt::Value win(rt::create(::names::ui_controls::cls::CALENDARWINDOW(), {owner()}));
    auto* w = as<CALENDARWINDOW>(win);
    gui::Element* own = as<gui::Element>(owner());
    gui::Point eo = origin();
    gui::Size es = size(), ws = w->size();
    int x = eo.x;
    // A window that would stick out past the owner's right edge is aligned with the edit's right
    // edge instead. With the edit at 300 and 120 wide, an owner of 400 and a window of 250, x
    // becomes 300 + 120 - 250 = 170.
    if (own && x + ws.width > own->size().width) x = eo.x + es.width - ws.width;
    // Coordinates grow upwards, so this places the window directly below the edit. If it would go
    // past the owner's bottom edge, it goes above: with the edit at 100 and 20 high, a window of
    // 180 gives -80 and y becomes 120.
    int y = eo.y - ws.height;
    if (y < 1) y = eo.y + es.height;
    rt::assign(win, gui::msg::ORIGIN(), gui::make_point({x, y}));
    rt::Value v = value();
    // A value that is no date passes 0, so the calendar opens on today.
    if (CALENDARCONTROL* c = w->calendar()) c->set_current(v.is_date() ? v.date_value() : 0);
    rt::send(win, gui::msg::SHOW());
    // The edit may have been destroyed while the window was open; then nothing more is written to
    // it.
    if (!alive()) return rt::Value(true);
    if (CALENDARCONTROL* c = w->calendar()) assign_value(rt::Value::date(c->current()));
    if (w->SELECTBYENTER)
        post(gui::WM_KEYDOWN, gui::VK_TAB, 0);
    else
        SETFOCUS({});
    // Turned on only after SETFOCUS, so the focus coming back does not itself ask for validation.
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
                                    .method("FDOW", Method<C>([](C&, rt::Args a) {
                                                // Uses only its argument, not the control's current
                                                // day; 0 means that no date was given.
                                                return rt::Value(a[0].is_date() ? C::first_dow(a[0].date_value()) : 0);
                                            }))
                                    .build();
    return c;
}

const rt::Class& CALENDARWINDOW::static_class() {
    using W = CALENDARWINDOW;
    // Runs once, on the first call, and registers the layout before the class. A layout already
    // registered under that name is kept.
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

// Registers no members of its own by name; the class can be created by name, as a control
// declaration needs.
const rt::Class& TBMONTHCALENDARSLE::static_class() {
    using E = TBMONTHCALENDARSLE;
    static const rt::Class& c = rt::ClassDef<E>("TBMONTHCALENDARSLE", TBBUTTONSLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

}  // namespace ui

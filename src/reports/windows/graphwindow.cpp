// The chart window: its construction, data and type, the buttons, the
// scroll bars, the tool tip and the printer. The drawings are in
// graphdraw.cpp.
#include "reports/windows/graphwindow.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/context.h"
#include "core/curcompany.names.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/backend.h"
#include "platform/gui/canvas.h"
#include "platform/gui/control.names.h"
#include "platform/gui/datawindow.h"
#include "platform/gui/element.names.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/printer.names.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.names.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.value.h"
#include "reports/windows/graphwindow.names.h"
#include "reports/windows/names.cls.h"
#include "ui/controls/names.cls.h"
#include "ui/framework/names.cls.h"
#include "ui/framework/pictures.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace GRAPHWINDOW_decl {

// The 500 by 300 is only a starting size: INIT sizes the window from the screen.
constexpr ui::WindowDecl kWindow{"GraphWindow", {0, 0, 500, 300}, "Graph", {"MS Sans Serif", 8}, {}};

}  // namespace GRAPHWINDOW_decl

namespace graphwindow_cpp {

// Both picture buttons carry this same number; the name in each one's hyperlabel tells their
// commands apart.
constexpr int kButtonId = 6000;
constexpr int kTipId = 1233;
// The horizontal bar takes this number and the vertical bar the next one, 1256, so both have to
// stay free.
constexpr int kScrollId = 1255;
constexpr uint32_t kNonClientMouseMove = 0x00A0;

// Gives null for a value that is no object or an object of another class, so callers test the
// result. The pointer owns nothing: the value has to outlive its use.
template <class T>
T* as(const Value& v) {
    return v.is_object() ? dynamic_cast<T*>(v.object_value()) : nullptr;
}

// Without a current company object the text is empty, and the printed heading line then has no
// letters.
std::string trimmed_company(rt::Symbol field) {
    if (!GOCURCOMPANY.is_object()) return {};
    return rt::alltrim(rt::string_or_text(rt::access(GOCURCOMPANY, field)));
}

// A chart's picture button: the toolbar picture alone, its name for the
// window's command (the hyperlabel) and its tool tip.
Value make_button(GRAPHWINDOW& w, const rt::Symbol& name, const char* caption, const char* description,
                  rt::Symbol picture, const char* tip) {
    // The place and size here are provisional, as place_controls sets both from the window's size.
    // The "Exit" text goes to the print button too, and the empty caption below removes it again.
    Value b(rt::create(::names::reports_windows::cls::GRAPHPUSHBUTTON(),
                       {Value(&w), Value(kButtonId), gui::make_point({0, 0}), gui::make_dimension({25, 20}),
                        Value("Exit"), Value(static_cast<int64_t>(gui::WS_CHILD | gui::BS_FLAT))}));
    rt::assign(b, names::gui::BUTTON::Msg::IMAGE(), ui::make_picture(picture));
    rt::assign(b, gui::msg::CAPTION(), Value(""));
    rt::assign(
        b, gui::msg::HYPERLABEL(),
        Value(rt::create(::names::platform_dbf::cls::HYPERLABEL(), {Value(name), Value(caption), Value(description)})));
    rt::assign(b, gui::msg::TOOLTIPTEXT(), Value(tip));
    rt::send(b, gui::msg::SHOW());
    return b;
}

Value color_brush(gui::ColorRef c) {
    return Value(rt::create(::names::platform_gui::cls::BRUSH(), {gui::make_color(c)}));
}

// Moves and sizes a control only when it is not there already, so that a
// repaint does not move it again.
void place(const Value& control, gui::Point at, gui::Size size) {
    auto* c = as<gui::CONTROL>(control);
    if (!c) return;
    if (c->size().width != size.width || c->size().height != size.height)
        rt::assign(control, gui::msg::SIZE(), gui::make_dimension(size));
    if (c->origin().x != at.x || c->origin().y != at.y) rt::assign(control, gui::msg::ORIGIN(), gui::make_point(at));
}

}  // namespace graphwindow_cpp

using namespace graphwindow_cpp;

// ---- GRAPHPUSHBUTTON -----------------------------------------------------------------

Value GRAPHPUSHBUTTON::DISPATCH(gui::EVENT* e) {
    // While the mouse is over the button its moves arrive here and not at the chart window, so the
    // button itself has to take the tip away.
    if (e && e->msg == gui::WM_MOUSEMOVE)
        if (auto* w = dynamic_cast<GRAPHWINDOW*>(owner_window())) w->hide_tip();
    return ui::TBPUSHBUTTON::DISPATCH(e);
}

// ---- construction ----------------------------------------------------------------------

Value GRAPHWINDOW::INIT(rt::Args a) {
    // Of the arguments, 0 goes to the window's own construction, 4 is the chart type, 5 the window
    // caption, 6 the series, 7 the data, 8 the caption names, 9 the unit, and 10 to 12 are flags.
    // Arguments 1 to 3 are not read. A type that is not a symbol becomes the column chart.
    begin(GRAPHWINDOW_decl::kWindow, rt::Args{a[0]});
    Value self(this);
    const rt::Symbol type = a[4].is_symbol() ? a[4].symbol_value() : ::names::GRAPHWINDOW::Msg::DRAWCOLUMN();
    // An argument that is not logical takes the default, which is false for the first flag and
    // true for the other two.
    LSHOWALLCAPTION1 = a[10].is_logical() ? rt::is_true(a[10]) : false;
    LSHOWALLCAPTION2 = a[11].is_logical() ? rt::is_true(a[11]) : true;
    LPRINTCOMANY = a[12].is_logical() ? rt::is_true(a[12]) : true;
    // The series list is cloned, so entries the caller later adds or removes do not reach the
    // chart. A single caption name that comes without an array is wrapped in one.
    ASERIES = a[6].is_array() ? a[6].array_value().clone() : rt::Array();
    ACAPTIONNAMES = a[8].is_array() ? a[8].array_value() : rt::Array{a[8]};
    CUNIT = rt::string_or_text(a[9]);
    // Has to follow the series, caption names, unit and flags, which chart_data reads, and to
    // precede the colour count, which copies the series count found here.
    set_data(a[7]);
    NCOLORCOUNT = NSERIESCOUNT;
    OAXISPEN = Value(rt::create(::names::platform_gui::cls::PEN(), {gui::make_color(0)}));
    font10 = gui::FontSpec{"Arial", 10};
    set_background(Value(rt::create(::names::platform_gui::cls::BRUSH(), {Value(static_cast<int>(gui::kBrushWhite))})));
    LFITSWINDOW = true;
    COMPANY = trimmed_company(names::CURCOMPANYCLASS::Msg::NAME());
    COADDRESS = trimmed_company(names::CURCOMPANYCLASS::Msg::ADDRESS());
    OEXITBUTTON = make_button(*this, ::names::GRAPHWINDOW::Msg::PBEXIT(), "E&xit", "Exit",
                              ::names::ui_framework::cls::BMPTBEXIT(), "Exit from graph.");
    OPRINTBUTTON = make_button(*this, ::names::GRAPHWINDOW::Msg::PBPRINT(), "&Print", "Print Graph",
                               ::names::ui_framework::cls::BMPTBPRINT(), "Print Graph");
    const Value icon = ui::program_icon();
    set_icon(icon);
    set_small_icon(icon);
    // The tip box: a bordered light-yellow text, hidden until a tip shows.
    OTOOLTIP =
        Value(rt::create(::names::ui_controls::cls::TBFIXEDTEXT(),
                         {self, Value(kTipId), gui::make_point({10, 27}), gui::make_dimension({70, 16}), Value(" ")}));
    if (auto* tip = as<gui::CONTROL>(OTOOLTIP)) tip->set_style(gui::WS_BORDER, true);
    rt::assign(OTOOLTIP, names::gui::Element::Msg::BACKGROUND(), color_brush(gui::rgb(255, 255, 220)));
    rt::send(OTOOLTIP, gui::msg::HIDE());
    // The window's scroll bars, shown when a chart is larger than it.
    OSCROLLBAR = Value(rt::create(::names::platform_gui::cls::HORIZONTALSCROLLBAR(),
                                  {self, Value(kScrollId), gui::make_point({0, 0}), gui::make_dimension({100, 14})}));
    OVERTSCROLLBAR =
        Value(rt::create(::names::platform_gui::cls::VERTICALSCROLLBAR(),
                         {self, Value(kScrollId + 1), gui::make_point({0, 0}), gui::make_dimension({14, 100})}));
    rt::send(OSCROLLBAR, gui::msg::HIDE());
    rt::send(OVERTSCROLLBAR, gui::msg::HIDE());
    // Multiplying before dividing matters in whole numbers, as 98 / 100 alone would be 0. A screen
    // of 1920 by 1080 gives a window of 1881 by 918.
    const int width = util::ui().screen_width() * 98 / 100;
    const int height = util::ui().screen_height() * 85 / 100;
    set_size({width, height});
    set_origin({0, 0});
    finish(GRAPHWINDOW_decl::kWindow, rt::Args{a[0]});
    set_caption(rt::string_or_text(a[5]));
    // Called without an event, it skips the base class's part and only fits the surface, sizes
    // font10 to the client area and asks for a repaint.
    RESIZE(nullptr);
    // The pie makes its colours slice by slice.
    if (type != ::names::reports::value::DRAWPIE()) GETCOLORS({Value(NCOLORCOUNT)});
    // Comes last: EXPOSE draws nothing while TYPE is empty, and the drawing needs the data,
    // colours and controls made above.
    set_type(Value(type));
    return Value();
}

// ---- data and type ------------------------------------------------------------------------

Value GRAPHWINDOW::set_data(const Value& d) {
    // Stored first, because chart_data reads DATA back from the field. The counts and extremes
    // below are derived from it, so new data has to come through here to keep them in step.
    DATA = d;
    const reports::chart::Data data = chart_data();
    NROWCOUNT = static_cast<int32_t>(data.rows.size());
    // The first row decides the number of series; without rows there is no rows[0] to read and the
    // count is 0.
    NSERIESCOUNT = data.rows.empty() ? 0 : static_cast<int32_t>(data.rows[0].values.size());
    const reports::chart::Extremes e = reports::chart::extremes(data);
    NMAXDATA = e.max;
    NMINDATA = e.min;
    NTOTALDATA = e.total;
    return d;
}

// A value that is not a symbol is handed back and changes nothing. Setting the type already shown
// stores it again without a repaint, as SYMLASTTYPE remembers the last one.
Value GRAPHWINDOW::set_type(const Value& t) {
    if (!t.is_symbol()) return t;
    TYPE = t.symbol_value();
    if (TYPE != SYMLASTTYPE) {
        // The tip of the chart before names nothing of the new one.
        NTIPSHOWN = 0;
        // Also disarms a timer that is still running: TIMER finds 0 and shows nothing.
        pending_tip_ = 0;
        hide_tip();
        repaint();
        SYMLASTTYPE = TYPE;
    }
    return t;
}

// Built anew from the fields at each call and not kept, so it reflects the series, data, captions
// and flags as they are at that moment.
reports::chart::Data GRAPHWINDOW::chart_data() const {
    return reports::chart::data_from(reports::chart::kind_of(TYPE), Value(ASERIES), DATA, Value(ACAPTIONNAMES),
                                     Value(CUNIT), LSHOWALLCAPTION1, LSHOWALLCAPTION2);
}

// Replaces the window's colour list as well as returning it; ACOLORS and ABRUSHES read that same
// list. An argument that is not a number counts as 0 colours.
Value GRAPHWINDOW::GETCOLORS(rt::Args a) {
    colors = reports::chart::series_colors(a[0].is_number() ? static_cast<int>(a[0].number_value()) : 0);
    rt::Array out;
    for (gui::ColorRef c : colors) out.add(gui::make_color(c));
    return Value(out);
}

Value GRAPHWINDOW::GETSCALE(rt::Args a) {
    return Value(reports::chart::scale_divisor(a[0].is_number() ? a[0].number_value() : 0));
}

Value GRAPHWINDOW::DRAWMAXDATA(rt::Args a) {
    return Value(reports::chart::scale_end(a[0].is_number() ? a[0].number_value() : 0));
}

// ---- window events -------------------------------------------------------------------------

void GRAPHWINDOW::surface_to_client() {
    // The buttons, the tip box and the scroll bars are placed from the
    // bottom of the client area: the form surface is kept that size.
    gui::FormFrame* f = form_frame();
    gui::FormSurface* s = surface();
    if (!f || !s) return;
    f->fit();
    const gui::Size c = client_size();
    const gui::Rect r = s->rect();
    // Set only on a difference, since EXPOSE comes through here twice for each drawing.
    if (r.x != 0 || r.y != 0 || r.width != c.width || r.height != c.height) s->set_rect({0, 0, c.width, c.height});
}

void GRAPHWINDOW::place_controls() {
    surface_to_client();
    const gui::Size w = size();
    const gui::Size c = client_size();
    // With no client area there is nothing to measure against, so the buttons keep their last
    // place.
    if (c.width <= 0 || c.height <= 0) return;
    // Side by side at the middle of the bottom edge, above the scroll bar.
    // (The window's canvas scrolls under them: on the canvas they follow
    // the scroll position, on the screen they stay.)
    const int y = HEIGHTOFSCROLLBAR + static_cast<int>(w.height * 0.005);
    // The button size follows the client area, but the positions follow the whole window. With a
    // window of 1010 by 640 and a client area of 1000 by 600, the buttons are 40 by 30; Print
    // starts at 464 and ends at 504, Exit starts at 506, and both stand 3 above HEIGHTOFSCROLLBAR.
    const gui::Size button{static_cast<int>(c.width * 0.04), static_cast<int>(c.height * 0.05)};
    place(OPRINTBUTTON, {static_cast<int>(w.width / 2 - w.width * 0.04), y}, button);
    place(OEXITBUTTON, {static_cast<int>(w.width / 2 + 1), y}, button);
}

Value GRAPHWINDOW::EXPOSE(gui::EVENT* e) {
    ui::TBDATAWINDOW::EXPOSE(e);
    auto* x = dynamic_cast<gui::EXPOSEEVENT*>(e);
    if (!x || !x->canvas || !TYPE) return Value();
    place_controls();
    // The chart is drawn on the window's canvas, which the scroll bars move
    // under the client area.
    gui::OffsetCanvas canvas(*x->canvas, {-NSCROLLX, -NSCROLLY}, client_size());
    // painting_ points at a local canvas, so it must not outlive this call. The earlier pointer is
    // put back, not just cleared, so that an expose inside another returns the outer one its
    // canvas; the destructor does this even when the drawing throws.
    gui::Canvas* saved = painting_;
    painting_ = &canvas;
    struct Restore {
        gui::Canvas*& p;
        gui::Canvas* s;
        ~Restore() { p = s; }
    } restore{painting_, saved};
    // The type is itself the name of the method that draws it, such as DRAWCOLUMN, so choosing the
    // chart is just sending that message.
    rt::send(*this, TYPE);
    // The first chart that needs a scroll bar raises the buttons over it.
    place_controls();
    return Value();
}

// A null event, as INIT passes, leaves out the base class's handling.
Value GRAPHWINDOW::RESIZE(gui::EVENT* e) {
    if (e) ui::TBDATAWINDOW::RESIZE(e);
    surface_to_client();
    const gui::Size c = client_size();
    font10 = gui::FontSpec{"Arial", 10};
    // The letters grow with the client area and are cut to whole pixels: 1000 by 500 gives a width
    // of 6 and a height of 12.
    font10.width = static_cast<int>(c.width * 0.006);
    font10.height = static_cast<int>(c.height * 0.024);
    repaint();
    return Value();
}

// Reports the drawing as changed, but no longer once the window is gone, since late events can
// still lead here.
void GRAPHWINDOW::repaint() {
    if (alive()) changed(gui::kChangeDrawing);
}

// The base class sees the key first and might close the window itself, hence the test of alive()
// before ending it on Escape.
Value GRAPHWINDOW::KEYUP(gui::KEYEVENT* e) {
    ui::TBDATAWINDOW::KEYUP(e);
    if (e && e->KEYCODE() == gui::VK_ESCAPE && alive()) ENDWINDOW({});
    return Value();
}

// The tip is hidden because it stays in place on the screen while the chart element it names moves
// away.
Value GRAPHWINDOW::HORIZONTALSCROLL(gui::EVENT* e) {
    ui::TBDATAWINDOW::HORIZONTALSCROLL(e);
    if (auto* s = dynamic_cast<gui::SCROLLEVENT*>(e)) {
        NSCROLLX = s->position;
        hide_tip();
        repaint();
    }
    return Value();
}

Value GRAPHWINDOW::VERTICALSCROLL(gui::EVENT* e) {
    ui::TBDATAWINDOW::VERTICALSCROLL(e);
    // The bar's top shows the chart's top: the canvas moves down as the
    // thumb moves up.
    auto* s = dynamic_cast<gui::SCROLLEVENT*>(e);
    auto* bar = s ? dynamic_cast<gui::SCROLLBAR*>(s->control_ptr()) : nullptr;
    if (bar) {
        // With a range_max of 400, thumb position 0 gives an NSCROLLY of 400 and position 400
        // gives 0. The range comes from the bar, so an event without one leaves the scroll
        // position alone.
        NSCROLLY = bar->range_max - s->position;
        hide_tip();
        repaint();
    }
    return Value();
}

// Moves outside the client area do not arrive as MOUSEMOVE, so without this the tip would stay up
// when the mouse leaves over the frame.
Value GRAPHWINDOW::DISPATCH(gui::EVENT* e) {
    Value r = ui::TBDATAWINDOW::DISPATCH(e);
    // The mouse over the frame, the caption or a scroll bar.
    if (e && e->msg == kNonClientMouseMove) hide_tip();
    return r;
}

Value GRAPHWINDOW::PBEXIT(rt::Args) {
    // Assigned directly and not through set_data, which would work out counts and extremes for a
    // window about to go.
    DATA = Value(rt::Array());
    DESTROY({});
    return Value();
}

// ---- the tool tip ------------------------------------------------------------------------

Value GRAPHWINDOW::MOUSEMOVE(gui::EVENT* e) {
    ui::TBDATAWINDOW::MOUSEMOVE(e);
    SHOWHIDETOOLTIP({Value(e), Value(false)});
    return Value();
}

Value GRAPHWINDOW::MOUSEBUTTONDOWN(gui::EVENT* e) {
    ui::TBDATAWINDOW::MOUSEBUTTONDOWN(e);
    auto* m = dynamic_cast<gui::MOUSEEVENT*>(e);
    // A click on button 1 shows the tip at once, without the wait that a mere move has. The old
    // tip goes first, so it is not seen jumping to the new place.
    if (m && m->button == 1) {
        hide_tip();
        SHOWHIDETOOLTIP({Value(e), Value(true)});
    }
    return Value();
}

// Hides the box alone and leaves NTIPSHOWN as it is; callers that want the element forgotten, such
// as set_type, reset it themselves.
Value GRAPHWINDOW::hide_tip() {
    if (auto* tip = as<gui::CONTROL>(OTOOLTIP); tip && tip->visible()) rt::send(OTOOLTIP, gui::msg::HIDE());
    return Value();
}

// Gives the number of the element under a point of the chart's canvas, counted from 1, with 0 for
// none; NTIPSHOWN and pending_tip_ count the same way. Where areas overlap, the first in the list
// wins.
size_t GRAPHWINDOW::tip_at(gui::Point p) const {
    const double mx = p.x, my = p.y;
    const reports::chart::Kind kind = reports::chart::kind_of(TYPE);
    if (kind == reports::chart::Kind::Pie) {
        const double dx = mx - pie_x, dy = my - pie_y;
        if (std::sqrt(dx * dx + dy * dy) > NPIERADIUS) return 0;
        double a = 180;  // the centre itself
        // The angle runs clockwise from straight up, with y growing upwards. The offsets (10, 10),
        // (10, -10), (-10, -10) and (-10, 10) give 45, 135, 225 and 315.
        if (dy > 0) a = dx > 0 ? RADTODEG(std::atan(dx / dy)) : 360 - RADTODEG(std::atan(-dx / dy));
        else if (dy < 0) a = dx > 0 ? 180 - RADTODEG(std::atan(dx / -dy)) : 180 + RADTODEG(std::atan(-dx / -dy));
        else if (dx != 0) a = dx > 0 ? 90 : 270;
        // For a pie, x1 and x2 hold a slice's start and end angle. The start is excluded and the
        // end included, so a point on a border belongs to one slice; straight up counts as 360,
        // not 0, and falls to the slice that ends there.
        for (size_t k = 0; k < tips.size(); ++k)
            if (tips[k].x1 < a && a <= tips[k].x2) return k + 1;
        return 0;
    }
    for (size_t k = 0; k < tips.size(); ++k) {
        const Tip& t = tips[k];
        bool in = false;
        // A bar that is not positive runs backwards from x1 to a smaller x2, so its comparisons
        // are turned round: with x1 at 200 and x2 at 150, a mouse at 170 is inside. Columns do the
        // same with y1 and y2, and the remaining kinds use a plain rectangle.
        if (kind == reports::chart::Kind::Bar)
            in = (t.value > 0 ? t.x1 <= mx && mx <= t.x2 : t.x1 >= mx && mx >= t.x2) && t.y1 <= my && my <= t.y2;
        else if (kind == reports::chart::Kind::Column)
            in = t.x1 <= mx && mx <= t.x2 && (t.value > 0 ? t.y1 <= my && my <= t.y2 : t.y1 >= my && my >= t.y2);
        else
            in = t.x1 <= mx && mx <= t.x2 && t.y1 <= my && my <= t.y2;
        if (in) return k + 1;
    }
    return 0;
}

// Decides between four cases: off every element the tip is hidden and forgotten, on a click it
// shows at once, on the element already shown nothing happens, and on another element it is left
// to the timer.
Value GRAPHWINDOW::SHOWHIDETOOLTIP(rt::Args a) {
    auto* m = as<gui::MOUSEEVENT>(a[0]);
    if (!m) return Value();
    const bool click = rt::is_true(a[1]);
    // The mouse on the client area; the chart's canvas lies scrolled under it.
    const gui::Point at = m->position;
    // EXPOSE draws the chart shifted by minus the scroll position, so it is added back here: a
    // mouse at 50 with NSCROLLX at 200 is over chart point 250.
    const size_t k = tip_at({at.x + NSCROLLX, at.y + NSCROLLY});
    if (k == 0) {
        NTIPSHOWN = 0;
        pending_tip_ = 0;
        hide_tip();
        return Value();
    }
    if (click) {
        pending_tip_ = 0;
        show_tip(k, at);
        return Value();
    }
    if (static_cast<int32_t>(k) == NTIPSHOWN) return Value();
    // A new element: its tip a second after the mouse came onto it.
    if (pending_tip_ != k) {
        // The timer is started once per element; further moves within it do not start the wait
        // again.
        pending_tip_ = k;
        REGISTERTIMER({Value(1), Value(true)});
    }
    // Updated at each move during the wait, so the tip comes up where the mouse was last seen and
    // not where it entered.
    pending_at_ = at;
    return Value();
}

// Shows the element that SHOWHIDETOOLTIP left waiting, if there still is one. The number is
// cleared before showing, so one wait gives one tip, and it is checked against the list because a
// drawing in between may have left fewer elements.
Value GRAPHWINDOW::TIMER(rt::Args a) {
    ui::TBDATAWINDOW::TIMER(a);
    if (pending_tip_ == 0) return Value();
    const size_t k = pending_tip_;
    pending_tip_ = 0;
    if (k <= tips.size()) show_tip(k, pending_at_);
    return Value();
}

void GRAPHWINDOW::show_tip(size_t k, gui::Point at) {
    auto* tip = as<gui::CONTROL>(OTOOLTIP);
    if (!tip || k == 0 || k > tips.size()) return;
    NTIPSHOWN = static_cast<int32_t>(k);
    const std::string& text = tips[k - 1].text;
    // As wide as its text in letters "L" of the window's default font.
    const int letter = gui::model().backend().text_extent(gui::FontSpec{}, "L").width;
    // The length counts bytes, not drawn letters: 20 bytes at a letter width of 6 make the box 120
    // wide.
    const int width = static_cast<int>(text.size()) * letter;
    const int height = tip->size().height;
    // In the right half it ends at the mouse.
    const gui::Point origin = client_size().width - at.x < at.x ? gui::Point{at.x - width, at.y} : at;
    // With a client area 1000 wide and a box of 120, a mouse at 700 puts the box at 580, while one
    // at 400 puts it at 400. Size, place and text are set before SHOW, so the box does not appear
    // with the old ones.
    place(OTOOLTIP, origin, {width, height});
    rt::assign(OTOOLTIP, gui::msg::CAPTION(), Value(text));
    rt::send(OTOOLTIP, gui::msg::SHOW());
}

double RADTODEG(double radians) { return radians * 180 / 3.141592653589793; }

// ---- printing ----------------------------------------------------------------------------------

Value GRAPHWINDOW::PBPRINT(rt::Args) {
    // LFITSWINDOW starts true in INIT; when a chart has turned it false, no printer object is
    // made. The result is true on every path, so a failure is told only by the message box.
    if (!LFITSWINDOW) {
        util::ui().error_box(GOMAINWINDOW, "Select less data to print graph.");
        return Value(true);
    }
    // The default printer; without one, or when it does not start the job,
    // nothing is printed.
    rt::Ref<rt::Object> printer =
        rt::create(::names::reports_windows::cls::GRAPHPRINTER(), {Value("Graph"), Value(), Value(this)});
    // The printer list is tested first, so PRINT is not sent when there is no printer at all.
    if (gui::model().backend().printers().empty() ||
        !rt::is_true(rt::send(*printer, names::gui::PRINTER::Msg::PRINT())))
        util::ui().error_box(GOMAINWINDOW, "Printer not ready.");
    // Reached after a failed job as well as a good one, so the printer object is released either
    // way.
    rt::send(*printer, gui::msg::DESTROY());
    // The page's drawing left its tip list in page coordinates: the window's
    // drawing gives it back.
    repaint();
    return Value(true);
}

Value GRAPHPRINTER::INIT(rt::Args a) {
    gui::PRINTER::INIT(a);
    // The third argument is the chart window, which PRINTEREXPOSE needs for its heading, fonts and
    // drawing.
    OOWNER = a[2];
    return Value();
}

// Draws the heading and then the chart on the printer's page, using the window's own drawing
// method. Without a chart window or a page it draws nothing, and the result is false in either
// case.
Value GRAPHPRINTER::PRINTEREXPOSE(rt::Args) {
    GRAPHWINDOW* w = as<GRAPHWINDOW>(OOWNER);
    gui::Canvas* c = page();
    if (!w || !c) return Value(false);
    const gui::Size s = c->size();
    auto arial = [](double width, double height) {
        gui::FontSpec f{"Arial", 10};
        // Keeps both measures at 1 or more, which the third heading needs on a small page: a width
        // of 200 gives 200 * 0.009 - 2 = -0.2, and this becomes 1.
        f.width = std::max(1, static_cast<int>(width));
        f.height = std::max(1, static_cast<int>(height));
        return f;
    };
    if (w->LPRINTCOMANY) {
        // Three lines centred at the top, their width reckoned in letters "L".
        auto heading = [&](const gui::FontSpec& f, const std::string& text, double y) {
            // Has to come before text_extent, so that the letter is measured in the font the line
            // is drawn with.
            c->set_font(f);
            c->set_text_color(0);
            const std::string t = rt::alltrim(text);
            const int letter = c->text_extent("L").width;
            // A text of 20 letters, each 10 wide, on a page 2000 wide starts at (2000 - 200) / 2 =
            // 900.
            c->text({static_cast<int>(std::lround((s.width - static_cast<double>(t.size()) * letter) / 2)),
                     static_cast<int>(std::lround(s.height * y))},
                    t);
        };
        const gui::FontSpec f1 = arial(s.width * 0.009, s.height * 0.018);
        // Heights count from the bottom of the page, so the larger factor is the higher line: on a
        // page 3000 high the three stand at 2940, 2880 and 2820.
        heading(f1, w->COMPANY, 0.98);
        heading(f1, w->COADDRESS, 0.96);
        heading(arial(s.width * 0.009 - 2, s.height * 0.018 - 2), w->caption(), 0.94);
    }
    // The chart's texts sized to the page while it is drawn.
    const gui::FontSpec kept = w->font10;
    // The window's drawing uses this same field, so without the restore below the screen chart
    // would come out in letters sized for the page until the next RESIZE. The destructor also
    // covers a drawing that throws.
    w->font10 = arial(s.width * 0.007, s.height * 0.018);
    struct Restore {
        GRAPHWINDOW& w;
        gui::FontSpec f;
        ~Restore() { w.font10 = f; }
    } restore{*w, kept};
    // EXPOSE sends the same message without an argument; here the printer goes along with it.
    rt::send(*w, w->TYPE, {Value(this)});
    return Value(false);
}

// ---- classes ---------------------------------------------------------------------------------------

const rt::Class& GRAPHPUSHBUTTON::static_class() {
    static const rt::Class& c =
        rt::ClassDef<GRAPHPUSHBUTTON>("GRAPHPUSHBUTTON", ui::TBPUSHBUTTON::static_class()).creatable().build();
    return c;
}

const rt::Class& GRAPHWINDOW::static_class() {
    using T = GRAPHWINDOW;
    // These lists are built anew at each reading, so a caller that alters the array it got does
    // not alter the window's own.
    auto colours = [](T& w) {
        rt::Array out;
        for (gui::ColorRef c : w.colors) out.add(gui::make_color(c));
        return Value(out);
    };
    auto brushes = [](T& w) {
        rt::Array out;
        for (gui::ColorRef c : w.colors) out.add(color_brush(c));
        return Value(out);
    };
    // The shape of an entry depends on the type: for a pie it has three parts, the text and the
    // two angles; for other charts six, the text, the value and the corners x1, y1, x2, y2.
    auto tip_list = [](T& w) {
        const bool pie = reports::chart::kind_of(w.TYPE) == reports::chart::Kind::Pie;
        rt::Array out;
        for (const Tip& t : w.tips)
            out.add(pie ? Value(rt::Array{Value(t.text), Value(t.x1), Value(t.x2)})
                        : Value(rt::Array{Value(t.text), Value(t.value), Value(t.x1), Value(t.y1), Value(t.x2),
                                          Value(t.y2)}));
        return Value(out);
    };
    // Assigning DATA or TYPE by name goes through set_data and set_type, so the counts and the
    // repaint follow as they do from C++. The colours, brushes and tip areas are registered for
    // reading only.
    static const rt::Class& c =
        ui::window_class<T>("GRAPHWINDOW", ui::TBDATAWINDOW::static_class(), GRAPHWINDOW_decl::kWindow)
            .declared()
            .access("ACOLORS", std::function<Value(T&)>(colours))
            .access("ABRUSHES", std::function<Value(T&)>(brushes))
            .access("ATIPAREAS", std::function<Value(T&)>(tip_list))
            .access("OARIAL10", std::function<Value(T&)>([](T& w) { return gui::make_font(w.font10); }))
            .access("OPIECENTRE", std::function<Value(T&)>([](T& w) {
                return gui::make_point({static_cast<int>(std::lround(w.pie_x)), static_cast<int>(std::lround(w.pie_y))});
            }))
            .access("DATA", std::function<Value(T&)>([](T& w) { return w.DATA; }))
            .assign("DATA", std::function<Value(T&, const Value&)>([](T& w, const Value& v) { return w.set_data(v); }))
            .access("TYPE", std::function<Value(T&)>([](T& w) { return Value(w.TYPE); }))
            .assign("TYPE", std::function<Value(T&, const Value&)>([](T& w, const Value& v) { return w.set_type(v); }))
            .access("LPRINTCOMANY", std::function<Value(T&)>([](T& w) { return Value(w.LPRINTCOMANY); }))
            .method("GETMAXMINDATAOFGRAPH", &T::max_min_by_name)
            .method("GETORIGINOFGRAPH", &T::origin_by_name)
            .method("DRAWGRAPHAREA", &T::area_by_name)
            .method("DRAWAXIS", &T::axis_by_name)
            .method("DRAWCOLORSUSEDINGRAPH", &T::legend_by_name)
            .method("DRAWUNITOFAXIS", &T::unit_by_name)
            .method("DRAWSCALE", &T::scale_by_name)
            .method("TEXTING", &T::texting_by_name)
            .build();
    return c;
}

const rt::Class& GRAPHPRINTER::static_class() {
    using T = GRAPHPRINTER;
    static const rt::Class& c = rt::ClassDef<T>("GRAPHPRINTER", gui::PRINTER::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

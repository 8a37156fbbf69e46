#include "reports/windows/graphwindow.h"

#include <algorithm>
#include <cmath>

#include "core/context.h"
#include "platform/gui/canvas.h"
#include "platform/gui/chart.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/backend.h"
#include "platform/gui/model.h"
#include <functional>
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/chartdata.h"
#include "ui/framework/pictures.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace GRAPHWINDOW_decl {

constexpr ui::WindowDecl kWindow{"GraphWindow", {0, 0, 500, 300}, "Graph", {"MS Sans Serif", 8}, {}};

}  // namespace GRAPHWINDOW_decl

namespace {

constexpr int kButtonId = 6000;
constexpr int kChartId = 6001;

template <class T>
T* as(const Value& v) {
    return v.is_object() ? dynamic_cast<T*>(v.object_value()) : nullptr;
}

std::string trimmed_company(rt::Symbol field) {
    if (!GOCURCOMPANY.is_object()) return {};
    return rt::alltrim(rt::string_or_text(rt::access(GOCURCOMPANY, field)));
}

// A chart's picture button: the toolbar picture alone, its name for the
// window's command (the hyperlabel) and its tool tip.
Value make_button(GRAPHWINDOW& w, const char* name, const char* caption, const char* description,
                  const char* picture, const char* tip) {
    Value b(rt::create("GRAPHPUSHBUTTON"_sym,
                       {Value(&w), Value(kButtonId), gui::make_point({0, 0}), gui::make_dimension({25, 20}),
                        Value("Exit"), Value(static_cast<int64_t>(gui::WS_CHILD | gui::BS_FLAT))}));
    rt::assign(b, "IMAGE"_sym, ui::make_picture(rt::Symbol(picture)));
    rt::assign(b, gui::msg::CAPTION(), Value(""));
    rt::assign(b, gui::msg::HYPERLABEL(),
               Value(rt::create("HYPERLABEL"_sym, {Value(rt::Symbol(name)), Value(caption), Value(description)})));
    rt::assign(b, gui::msg::TOOLTIPTEXT(), Value(tip));
    rt::send(b, gui::msg::SHOW());
    return b;
}

}  // namespace

Value GRAPHWINDOW::INIT(rt::Args a) {
    begin(GRAPHWINDOW_decl::kWindow, rt::Args{a[0]});
    Value self(this);
    const rt::Symbol type = a[4].is_symbol() ? a[4].symbol_value() : "DRAWCOLUMN"_sym;
    LSHOWALLCAPTION1 = a[10].is_logical() ? rt::is_true(a[10]) : false;
    LSHOWALLCAPTION2 = a[11].is_logical() ? rt::is_true(a[11]) : true;
    LPRINTCOMANY = a[12].is_logical() ? rt::is_true(a[12]) : true;
    ASERIES = a[6].is_array() ? a[6].array_value().clone() : rt::Array();
    ACAPTIONNAMES = a[8].is_array() ? a[8].array_value() : rt::Array{a[8]};
    CUNIT = rt::string_or_text(a[9]);
    set_data(a[7]);
    const Value first = DATA.is_array() ? DATA.array_value().get(1) : Value();
    const Value values = first.is_array() ? first.array_value().get(2) : Value();
    NCOLORCOUNT = values.is_array() ? static_cast<int32_t>(values.array_value().size()) : 0;
    COMPANY = trimmed_company("NAME"_sym);
    COADDRESS = trimmed_company("ADDRESS"_sym);
    LFITSWINDOW = true;
    OCHART = Value(rt::create("CHARTVIEW"_sym, {self, Value(kChartId), gui::make_point({0, 0}),
                                                gui::make_dimension({100, 100})}));
    rt::send(OCHART, gui::msg::SHOW());
    OEXITBUTTON = make_button(*this, "PBEXIT", "E&xit", "Exit", "BMPTBEXIT", "Exit from graph.");
    OPRINTBUTTON = make_button(*this, "PBPRINT", "&Print", "Print Graph", "BMPTBPRINT", "Print Graph");
    const int width = util::ui().screen_width() * 98 / 100;
    const int height = util::ui().screen_height() * 85 / 100;
    rt::assign(self, gui::msg::SIZE(), gui::make_dimension({width, height}));
    rt::assign(self, gui::msg::ORIGIN(), gui::make_point({0, 0}));
    finish(GRAPHWINDOW_decl::kWindow, rt::Args{a[0]});
    rt::assign(self, gui::msg::CAPTION(), Value(rt::string_or_text(a[5])));
    place_controls();
    set_type(Value(type));
    return Value();
}

void GRAPHWINDOW::place_controls() {
    const gui::Size c = client_size();
    const gui::Size w = size();
    if (c.width <= 0 || c.height <= 0) return;
    // The two buttons side by side at the middle of the bottom edge (above
    // the room kept for a scroll bar); the chart above them.
    const int bw = std::max(25, static_cast<int>(c.width * 0.04));
    const int bh = std::max(20, static_cast<int>(c.height * 0.05));
    const int by = HEIGHTOFSCROLLBAR + static_cast<int>(w.height * 0.005);
    rt::assign(OPRINTBUTTON, gui::msg::ORIGIN(), gui::make_point({static_cast<int>(w.width / 2 - w.width * 0.04), by}));
    rt::assign(OEXITBUTTON, gui::msg::ORIGIN(), gui::make_point({w.width / 2 + 1, by}));
    for (const Value& b : {OPRINTBUTTON, OEXITBUTTON}) rt::assign(b, gui::msg::SIZE(), gui::make_dimension({bw, bh}));
    const int top = std::min(c.height - 1, by + bh + static_cast<int>(w.height * 0.005));
    rt::assign(OCHART, gui::msg::ORIGIN(), gui::make_point({0, top}));
    rt::assign(OCHART, gui::msg::SIZE(), gui::make_dimension({c.width, std::max(1, c.height - top)}));
}

Value GRAPHWINDOW::RESIZE(gui::EVENT* e) {
    ui::TBDATAWINDOW::RESIZE(e);
    if (!OCHART.is_object()) return Value();
    place_controls();
    // The chart's texts follow the window's height.
    if (TYPE) draw(TYPE, Value());
    return Value();
}

Value GRAPHWINDOW::REPAINT(rt::Args) {
    if (TYPE && OCHART.is_object()) draw(TYPE, Value());
    return Value();
}

Value GRAPHWINDOW::KEYUP(gui::KEYEVENT* e) {
    ui::TBDATAWINDOW::KEYUP(e);
    if (e && e->KEYCODE() == gui::VK_ESCAPE && alive()) rt::send(*this, gui::msg::ENDWINDOW());
    return Value();
}

Value GRAPHWINDOW::set_data(const Value& d) {
    DATA = d;
    const bool redraw = TYPE && OCHART.is_object();
    const reports::chart::Data data =
        reports::chart::data_from(reports::chart::Kind::Column, Value(ASERIES), d, Value(), Value(), false, true);
    NROWCOUNT = static_cast<int32_t>(data.rows.size());
    NSERIESCOUNT = data.rows.empty() ? 0 : static_cast<int32_t>(data.rows[0].values.size());
    const reports::chart::Extremes e = reports::chart::extremes(data);
    NMAXDATA = e.max;
    NMINDATA = e.min;
    NTOTALDATA = e.total;
    if (redraw) REPAINT({});
    return d;
}

Value GRAPHWINDOW::set_type(const Value& t) {
    if (!t.is_symbol()) return t;
    TYPE = t.symbol_value();
    if (TYPE != SYMLASTTYPE) {
        rt::send(*this, TYPE);
        SYMLASTTYPE = TYPE;
    }
    return t;
}

gui::ChartSpec GRAPHWINDOW::chart() const {
    const reports::chart::Data d =
        reports::chart::data_from(reports::chart::kind_of(TYPE), Value(ASERIES), DATA, Value(ACAPTIONNAMES),
                                  Value(CUNIT), LSHOWALLCAPTION1, LSHOWALLCAPTION2);
    return reports::chart::build(d);
}

Value GRAPHWINDOW::draw(rt::Symbol type, const Value& device) {
    const reports::chart::Data d =
        reports::chart::data_from(reports::chart::kind_of(type), Value(ASERIES), DATA, Value(ACAPTIONNAMES),
                                  Value(CUNIT), LSHOWALLCAPTION1, LSHOWALLCAPTION2);
    gui::ChartSpec spec = reports::chart::build(d);
    ACOLORS = rt::Array();
    if (spec.kind == gui::ChartSpec::Kind::Pie) {
        for (const auto& s : spec.slices) ACOLORS.add(gui::make_color(s.color));
        rt::assign(Value(this), gui::msg::CAPTION(), Value(reports::chart::pie_caption(d)));
    } else {
        for (const auto& s : spec.series) ACOLORS.add(gui::make_color(s.color));
    }
    if (gui::PRINTER* p = as<gui::PRINTER>(device)) {
        gui::Canvas* page = p->page();
        if (!page) return Value();
        const gui::Size s = page->size();
        // Below the heading lines, the page's whole width; the texts 1.8%
        // of the page high.
        constexpr double kHigh = 0.88;
        spec.font_share = 0.018 / kHigh;
        page->chart({static_cast<int>(s.width * 0.03), static_cast<int>(s.height * 0.04)},
                    {static_cast<int>(s.width * 0.94), static_cast<int>(s.height * kHigh)}, spec);
        return Value();
    }
    gui::CHARTVIEW* view = as<gui::CHARTVIEW>(OCHART);
    if (!view) return Value();
    // More than a window's worth of columns, bars or points: the chart
    // grows beyond the window, which scrolls over it, and no longer fits a
    // page.
    spec.stretch = reports::chart::screen_stretch(d);
    if (spec.stretch > 1) {
        LFITSWINDOW = false;
        if (spec.kind != gui::ChartSpec::Kind::Bar && HEIGHTOFSCROLLBAR == 0) {
            HEIGHTOFSCROLLBAR = 14;
            place_controls();
        }
    }
    // The texts 2.4% of the window's client area high.
    const int high = view->size().height;
    if (high > 0) spec.font_share = 0.024 * client_size().height / high;
    view->set_chart(std::move(spec));
    return Value();
}

Value GRAPHWINDOW::DRAWCOLUMN(rt::Args a) { return draw("DRAWCOLUMN"_sym, a[0]); }
Value GRAPHWINDOW::DRAWBAR(rt::Args a) { return draw("DRAWBAR"_sym, a[0]); }
Value GRAPHWINDOW::DRAWLINE(rt::Args a) { return draw("DRAWLINE"_sym, a[0]); }
Value GRAPHWINDOW::DRAWPIE(rt::Args a) { return draw("DRAWPIE"_sym, a[0]); }

Value GRAPHWINDOW::GETCOLORS(rt::Args a) {
    ACOLORS = rt::Array();
    for (gui::ColorRef c : reports::chart::series_colors(static_cast<int>(a[0].is_number() ? a[0].number_value() : 0)))
        ACOLORS.add(gui::make_color(c));
    return Value(ACOLORS);
}

Value GRAPHWINDOW::GETSCALE(rt::Args a) {
    return Value(reports::chart::scale_divisor(a[0].is_number() ? a[0].number_value() : 0));
}

Value GRAPHWINDOW::DRAWMAXDATA(rt::Args a) {
    return Value(reports::chart::scale_end(a[0].is_number() ? a[0].number_value() : 0));
}

Value GRAPHWINDOW::PBEXIT(rt::Args) {
    DATA = Value(rt::Array());
    rt::send(*this, gui::msg::DESTROY());
    return Value();
}

Value GRAPHWINDOW::PBPRINT(rt::Args) {
    if (!LFITSWINDOW) {
        util::ui().error_box(GOMAINWINDOW, "Select less data to print graph.");
        return Value(true);
    }
    // The default printer; without one, or when it does not start the job,
    // nothing is printed.
    rt::Ref<rt::Object> printer = rt::create("GRAPHPRINTER"_sym, {Value("Graph"), Value(), Value(this)});
    if (gui::model().backend().printers().empty() || !rt::is_true(rt::send(*printer, "PRINT"_sym)))
        util::ui().error_box(GOMAINWINDOW, "Printer not ready.");
    rt::send(*printer, gui::msg::DESTROY());
    return Value(true);
}

Value GRAPHPRINTER::INIT(rt::Args a) {
    gui::PRINTER::INIT(a);
    OOWNER = a[2];
    return Value();
}

Value GRAPHPRINTER::PRINTEREXPOSE(rt::Args) {
    GRAPHWINDOW* w = as<GRAPHWINDOW>(OOWNER);
    gui::Canvas* c = page();
    if (!w || !c) return Value(false);
    const gui::Size s = c->size();
    if (w->LPRINTCOMANY) {
        const double dpi = std::max<double>(1, rt::send(*this, "GETDEVICECAPS"_sym, {Value(gui::LOGPIXELSY)}).number_value());
        auto heading = [&](const std::string& text, double height, double y) {
            gui::FontSpec f;
            f.face = "Arial";
            f.point_size = std::max(6, static_cast<int>(std::lround(height * 72 / dpi)));
            c->set_font(f);
            const gui::Size ext = c->text_extent(text);
            c->text({(s.width - ext.width) / 2, static_cast<int>(s.height * y)}, text);
        };
        heading(w->COMPANY, s.height * 0.018, 0.98);
        heading(w->COADDRESS, s.height * 0.018, 0.96);
        heading(w->caption(), s.height * 0.018 - 2, 0.94);
    }
    rt::send(*w, w->TYPE, {Value(this)});
    return Value(false);
}

const rt::Class& GRAPHPUSHBUTTON::static_class() {
    static const rt::Class& c =
        rt::ClassDef<GRAPHPUSHBUTTON>("GRAPHPUSHBUTTON", ui::TBPUSHBUTTON::static_class()).creatable().build();
    return c;
}

const rt::Class& GRAPHWINDOW::static_class() {
    using T = GRAPHWINDOW;
    static const rt::Class& c =
        ui::window_class<T>("GRAPHWINDOW", ui::TBDATAWINDOW::static_class(), GRAPHWINDOW_decl::kWindow)
            .ivar("ASERIES", &T::ASERIES)
            .ivar("NROWCOUNT", &T::NROWCOUNT)
            .ivar("NSERIESCOUNT", &T::NSERIESCOUNT)
            .ivar("ACAPTIONNAMES", &T::ACAPTIONNAMES)
            .ivar("CUNIT", &T::CUNIT)
            .ivar("NMAXDATA", &T::NMAXDATA)
            .ivar("NMINDATA", &T::NMINDATA)
            .ivar("NTOTALDATA", &T::NTOTALDATA)
            .ivar("NCOLORCOUNT", &T::NCOLORCOUNT)
            .ivar("ACOLORS", &T::ACOLORS)
            .ivar("LSHOWALLCAPTION1", &T::LSHOWALLCAPTION1)
            .ivar("LSHOWALLCAPTION2", &T::LSHOWALLCAPTION2)
            .ivar("OEXITBUTTON", &T::OEXITBUTTON)
            .ivar("OPRINTBUTTON", &T::OPRINTBUTTON)
            .ivar("OCHART", &T::OCHART)
            .ivar("COMPANY", &T::COMPANY)
            .ivar("COADDRESS", &T::COADDRESS)
            .ivar("LFITSWINDOW", &T::LFITSWINDOW)
            .ivar("HEIGHTOFSCROLLBAR", &T::HEIGHTOFSCROLLBAR)
            .ivar("SYMLASTTYPE", &T::SYMLASTTYPE)
            .access("DATA", std::function<Value(T&)>([](T& w) { return w.DATA; }))
            .assign("DATA", std::function<Value(T&, const Value&)>([](T& w, const Value& v) { return w.set_data(v); }))
            .access("TYPE", std::function<Value(T&)>([](T& w) { return Value(w.TYPE); }))
            .assign("TYPE", std::function<Value(T&, const Value&)>([](T& w, const Value& v) { return w.set_type(v); }))
            .access("LPRINTCOMANY", std::function<Value(T&)>([](T& w) { return Value(w.LPRINTCOMANY); }))
            .method("DRAWCOLUMN", &T::DRAWCOLUMN)
            .method("DRAWBAR", &T::DRAWBAR)
            .method("DRAWLINE", &T::DRAWLINE)
            .method("DRAWPIE", &T::DRAWPIE)
            .method("GETCOLORS", &T::GETCOLORS)
            .method("GETSCALE", &T::GETSCALE)
            .method("DRAWMAXDATA", &T::DRAWMAXDATA)
            .method("PBEXIT", &T::PBEXIT)
            .method("PBPRINT", &T::PBPRINT)
            .method("REPAINT", &T::REPAINT)
            .build();
    return c;
}

const rt::Class& GRAPHPRINTER::static_class() {
    using T = GRAPHPRINTER;
    static const rt::Class& c = rt::ClassDef<T>("GRAPHPRINTER", gui::PRINTER::static_class())
                                    .creatable()
                                    .ivar("OOWNER", &T::OOWNER)
                                    .method("INIT", &T::INIT)
                                    .method("PRINTEREXPOSE", &T::PRINTEREXPOSE)
                                    .build();
    return c;
}

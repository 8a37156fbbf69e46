/*
 * Runs a report's print job on the platform's printer, remembers whether anything was drawn, and
 * settles at the end whether the job is sent or dropped. INIT takes the job name, device and
 * border settings from the report, START begins the document, and the drawing methods set the flag
 * drawn_ that DESTROY reads, so drawing belongs between those two. The device's measures take a
 * separate path: metrics gathers them into one PaperInfo, and both the information box and the
 * right and bottom margin properties are worked out from it.
 */
#include "reports/plotter.h"

#include <cctype>
#include <cstdio>
#include <functional>

#include "platform/gui/drawing.h"
#include "platform/gui/messages.h"
#include "platform/gui/printer.names.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/tbgraph.names.h"
#include "reports/tbwinreport.h"
#include "reports/tbwinreport.names.h"
#include "util/ui.h"

using rt::Value;

namespace reports {

// A REPONAME of blanks counts as empty, but one with text is returned as it stands, its padding
// included. A value that is no object gives an empty name.
std::string plotter_job_name(const Value& report) {
    if (!report.is_object()) return {};
    std::string name = rt::string_or_empty(rt::access(report, names::TBWINREPORT::Msg::REPONAME()));
    if (!rt::alltrim(name).empty()) return name;
    // is_access is asked before each read, so a report without PARAMWINDOW, or a window without
    // CAPTION, gives back the blank REPONAME instead of being sent a message it does not answer.
    if (!rt::is_access(*report.object_value(), names::TBGRAPH::Msg::PARAMWINDOW())) return name;
    const Value w = rt::access(report, names::TBGRAPH::Msg::PARAMWINDOW());
    if (!w.is_object() || !rt::is_access(*w.object_value(), gui::msg::CAPTION())) return name;
    return rt::string_or_empty(rt::access(w, gui::msg::CAPTION()));
}

namespace {

// A number in its plain text form: whole numbers without decimals, others
// with up to four.
std::string plain(double v) {
    char buf[64];
    // A value that survives the trip through long long has no fraction: 600.0 is written "600",
    // while 0.2 becomes 0 on the way and goes on to the decimal form.
    if (v == static_cast<double>(static_cast<long long>(v))) {
        std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
        return buf;
    }
    // Four decimals are written first and the zeros at the end then dropped: 60 / 300 gives
    // "0.2000" and so "0.2", while 100 / 600 is rounded to "0.1667".
    std::snprintf(buf, sizeof buf, "%.4f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    return s;
}

// The cast must come before the division, since 100 / 600 between integers would give 0.
double inches(int dots, int dpi) { return dpi == 0 ? 0.0 : static_cast<double>(dots) / dpi; }

}  // namespace

std::string paper_info_text(const PaperInfo& p) {
    // The far margins are what remains of the sheet: 4960 wide, less 4760 printable and 100 on the
    // left, leaves 100 dots on the right.
    const int right = p.phys_width - p.area_horz - p.margin_left;
    const int bottom = p.phys_height - p.area_vert - p.margin_top;
    auto dots = [](const char* label, int n, double in) {
        return std::string(label) + plain(n) + " pixels = " + plain(in) + " inches";
    };
    const std::string lines[] = {
        "Pixels X                    : " + plain(p.dpi_x) + " DotsPerInch",
        "Pixels Y                    : " + plain(p.dpi_y) + " DotsPerInch",
        dots("Unprintable space on left   : ", p.margin_left, inches(p.margin_left, p.dpi_x)),
        dots("Unprintable space on top    : ", p.margin_top, inches(p.margin_top, p.dpi_y)),
        dots("Printable space (Horizontal): ", p.area_horz, inches(p.area_horz, p.dpi_x)),
        dots("Printable space (Vertical)  : ", p.area_vert, inches(p.area_vert, p.dpi_y)),
        dots("Total space (Horizontal)    : ", p.phys_width, inches(p.phys_width, p.dpi_x)),
        dots("Total space (Vertical)      : ", p.phys_height, inches(p.phys_height, p.dpi_y)),
        dots("Unprintable space on right  : ", right, inches(right, p.dpi_x)),
        dots("Unprintable space on bottom : ", bottom, inches(bottom, p.dpi_y)),
    };
    std::string out;
    for (const std::string& l : lines) {
        // The separator goes before each line but the first, so the text does not end in CR LF.
        if (!out.empty()) out += "\r\n";
        out += l;
    }
    return out;
}

}  // namespace reports

Value TBPRINTER::INIT(rt::Args a) {
    // Stored first, because the device lookup and the job name below both read OREPORT.
    OREPORT = a[0];
    const Value device =
        OREPORT.is_object() ? rt::access(OREPORT, names::TBWINREPORT::Msg::OPRINTINGDEVICE()) : Value();
    // The border settings are C++ members of TBWINREPORT, not messages, so a report object of
    // another class leaves the printer's border fields as they were.
    if (const auto* r = OREPORT.is_object() ? dynamic_cast<const TBWINREPORT*>(OREPORT.object_value()) : nullptr) {
        border = r->paper_border();
        border_outside_paper = r->border_outside_paper();
    }
    return gui::PRINTER::INIT({Value(reports::plotter_job_name(OREPORT)), device});
}

Value TBPRINTER::START(rt::Args) {
    // Cleared before the job begins, so that a mark left from earlier drawing does not put a
    // NEWPAGE ahead of the first page.
    PRINTNEWPAGE = false;
    // FALSE when the job did not begin (a printer that is gone or refuses
    // jobs): nothing is drawn on it, and the caller tells the user.
    return Value(rt::is_true(BEGINDOC({})));
}

Value TBPRINTER::DRAW(rt::Args a) {
    const Value r = gui::PRINTER::DRAW(a);
    // The flag only ever turns on here: a later draw that fails does not undo an earlier one that
    // reached the page.
    drawn_ = drawn_ || rt::is_true(r);
    return r;
}

bool TBPRINTER::draw_text(gui::Point at, std::string_view text, const Value& font) {
    // As PRINTER's DRAW draws the object: nothing outside a page.
    if (!page()) return false;
    gui::draw_text(*page(), at, text, font, Value());
    // This path does not go through DRAW, so it must set the flag itself; otherwise a job holding
    // only such text would be aborted by DESTROY.
    drawn_ = true;
    return true;
}

Value TBPRINTER::TEXTPRINT(rt::Args a) {
    const Value r = gui::PRINTER::TEXTPRINT(a);
    drawn_ = drawn_ || rt::is_true(r);
    return r;
}

Value TBPRINTER::DESTROY(rt::Args) {
    // ENDDOC also serves a job without a current page; only an open page with nothing drawn on it
    // goes on to the port test.
    if (!page() || drawn_) return ENDDOC({});
    // A PDF asked for by name is written all the same; a printer gets no
    // blank sheet.
    std::string port =
        device.is_object() && rt::is_access(*device.object_value(), names::gui::PRINTINGDEVICE::Msg::PORT())
            ? rt::string_or_empty(rt::access(device, names::gui::PRINTINGDEVICE::Msg::PORT()))
            : std::string();
    // The cast to unsigned char is needed because tolower is undefined for negative char values,
    // which bytes above 127 can be.
    for (char& c : port) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The length is tested first, as size() - 4 would wrap round for a shorter port. "C:\OUT.PDF"
    // has been lowered by now and matches.
    const bool pdf = port.size() >= 4 && port.compare(port.size() - 4, 4, ".pdf") == 0;
    return pdf ? ENDDOC({}) : ABORT({});
}

reports::PaperInfo TBPRINTER::metrics() {
    // Each measure is a fresh question to the device; nothing is cached between calls.
    auto caps = [&](int index) { return static_cast<int>(GETDEVICECAPS({Value(index)}).as_long("GETDEVICECAPS")); };
    reports::PaperInfo p;
    p.dpi_x = caps(gui::LOGPIXELSX);
    p.dpi_y = caps(gui::LOGPIXELSY);
    p.margin_left = caps(gui::PHYSICALOFFSETX);
    p.margin_top = caps(gui::PHYSICALOFFSETY);
    p.phys_width = caps(gui::PHYSICALWIDTH);
    p.phys_height = caps(gui::PHYSICALHEIGHT);
    p.area_horz = caps(gui::HORZRES);
    p.area_vert = caps(gui::VERTRES);
    return p;
}

Value TBPRINTER::SHOWPAPERINFO(rt::Args) {
    // Without a report object the box gets NIL as its owner.
    util::ui().info_box(OREPORT.is_object() ? rt::access(OREPORT, names::TBWINREPORT::Msg::OOWNER()) : Value(),
                        "GetDeviceCaps Returned the Following:", reports::paper_info_text(metrics()));
    return Value(this);
}

const rt::Class& TBPRINTER::static_class() {
    using P = TBPRINTER;
    // Built once, on the first call, and shared by every later one, so the reference returned
    // stays valid.
    static const rt::Class& c = []() -> const rt::Class& {
        using Getter = std::function<Value(P&)>;
        using Method = std::function<Value(P&, rt::Args)>;
        rt::ClassDef<P> d("TBPRINTER", gui::PRINTER::static_class());
        reports::add_plotter_fields(d);
        auto cap = [](int index) {
            // The index is captured by value because the getter is kept in the class long after
            // this lambda's frame is gone.
            return Getter([index](P& p) { return p.GETDEVICECAPS({Value(index)}); });
        };
        auto per_inch = [](int dots, int dpi) {
            return Getter([dots, dpi](P& p) {
                const double n = p.GETDEVICECAPS({Value(dots)}).number_value();
                // A device that answers no resolution gives 0 inches here too, as in the paper
                // information text.
                const double d = p.GETDEVICECAPS({Value(dpi)}).number_value();
                return Value(d == 0 ? 0.0 : n / d);
            });
        };
        d.creatable()
            .declared()
            // A new printer waits for START; IDLE keeps it so.
            .method("IDLE", Method([](P& p, rt::Args) { return Value(&p); }))
            .access("DOTSPERINCHX", cap(gui::LOGPIXELSX))
            .access("DOTSPERINCHY", cap(gui::LOGPIXELSY))
            .access("MARGINLEFTDPI", cap(gui::PHYSICALOFFSETX))
            .access("MARGINTOPDPI", cap(gui::PHYSICALOFFSETY))
            .access("PHYSWIDTHDPI", cap(gui::PHYSICALWIDTH))
            .access("PHYSHEIGHTDPI", cap(gui::PHYSICALHEIGHT))
            .access("PRINTAREAHORZDPI", cap(gui::HORZRES))
            .access("PRINTAREAVERTDPI", cap(gui::VERTRES))
            .access("MARGINRIGHTDPI", Getter([](P& p) {
                        // The same sum as in paper_info_text; the two must change together, or the
                        // box and the property would disagree.
                        const reports::PaperInfo m = p.metrics();
                        return Value(m.phys_width - m.area_horz - m.margin_left);
                    }))
            .access("MARGINBOTTOMDPI", Getter([](P& p) {
                        const reports::PaperInfo m = p.metrics();
                        return Value(m.phys_height - m.area_vert - m.margin_top);
                    }))
            .access("PRINTAREAHORZINCH", per_inch(gui::HORZRES, gui::LOGPIXELSX))
            .access("PRINTAREAVERTINCH", per_inch(gui::VERTRES, gui::LOGPIXELSY));
        return d.build();
    }();
    return c;
}

/*
 * Builds a report's font list, hands the fonts to the printer and the page preview, and derives
 * character width, line height and page size from them. AFONTARR is the shared state: devices
 * receive their fonts in its order, so a position found in the report's list also selects the font
 * on a device. SETPLOTTER first lets measure_devices register and measure the fonts; fit_to_paper
 * then shrinks the standard ones and measures again until the lines fit or size 1 is reached. The
 * outcome stays in fitted_normal_size_, so fonts added later for another face shrink alike.
 * Separate methods handle the control codes of DOS-based output.
 */
#include "reports/reportfonts.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/printcodes.names.h"
#include "platform/gui/element.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/printer.names.h"
#include "platform/gui/values.h"
#include "platform/gui/values.names.h"
#include "platform/gui/winapi.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/replaceable.h"
#include "reports/names.value.h"
#include "reports/names.var.h"
#include "reports/plotter.h"
#include "reports/plotter.names.h"
#include "reports/reportdef.h"
#include "reports/runwindows.h"
#include "reports/tbwinreport.names.h"

using rt::Value;

namespace reportfonts_cpp {

namespace fv = names::reports::value;

// The twelve standard fonts: name, size above the base size, bold, underline.
struct StandardFont {
    rt::NameConstant name;
    // Added to FONTSIZE and negative for the small fonts, so both places that use it raise the sum
    // to at least 1.
    int delta;
    bool bold;
    bool underline;
};
constexpr StandardFont kStandardFonts[] = {
    {&fv::FONTVERYLARGE, 6, true, false},  {&fv::FONTLARGE, 4, true, false},    {&fv::FONTMEDIUM, 2, false, false},
    {&fv::FONTNORMAL, 0, false, false},    {&fv::FONTSMALL, -3, false, false},  {&fv::FONTVERYSMALL, -4, false, false},
    {&fv::FONTVERYLARGEUL, 6, true, true}, {&fv::FONTLARGEUL, 4, true, true},   {&fv::FONTMEDIUMUL, 2, false, true},
    {&fv::FONTNORMALUL, 0, false, true},   {&fv::FONTSMALLUL, -3, false, true}, {&fv::FONTVERYSMALLUL, -4, false, true},
};

// The text whose width gives the average character.
constexpr const char* kMeasureText = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// Accepts a symbol or a non-empty string; anything else gives the empty symbol, which ADDTBFONT
// tests for.
rt::Symbol font_symbol(const Value& v) {
    if (v.is_symbol()) return v.symbol_value();
    if (v.is_string() && !v.string_value().empty()) return rt::Symbol(v.string_value());
    return rt::Symbol();
}

// A value that is not a number counts as 0, so callers can calculate with the result without a
// check.
double measure(const Value& o, rt::Symbol name) {
    const Value v = rt::access(o, name);
    return v.is_number() ? v.number_value() : 0.0;
}

// The access is looked up before it is read, because not every device has every area. Without it
// the size is 0 by 0, which measure_devices takes as a sign to try another source.
gui::Size area_of(const Value& device, rt::Symbol name) {
    if (!device.is_object() || !rt::is_access(*device.object_value(), name)) return {};
    const Value box = rt::access(device, name);
    if (!box.is_object()) return {};
    return {static_cast<int>(measure(box, names::gui::BOUNDINGBOX::Msg::WIDTH())),
            static_cast<int>(measure(box, names::gui::BOUNDINGBOX::Msg::HEIGHT()))};
}

std::string code_of(const Value& font, rt::Symbol name) {
    return font.is_object() ? rt::string_or_empty(rt::access(font, name)) : std::string();
}

// The font of an entry of a report's font list {font, name, family, size,
// face, set, bold, underline, fixed [, stretch]}, made anew from its fields.
Value entry_font(const rt::Array& e) {
    // Elements 3 to 9 go to the constructor in the order in which ADDTBFONT stored them, so the
    // two must change together.
    const Value font(
        rt::create(names::core::cls::TBFONT(), {e.get(3), e.get(4), e.get(5), e.get(6), e.get(7), e.get(8), e.get(9)}));
    // The stretch is not a constructor argument and exists only in entries that set_font_stretch
    // has extended, so it is set on the finished font.
    if (e.size() >= 10 && e.get(10).is_number())
        if (auto* f = dynamic_cast<gui::FONT*>(font.object_value())) f->spec.stretch = static_cast<int>(e.get(10).as_long());
    return font;
}

}  // namespace reportfonts_cpp

using namespace reportfonts_cpp;

namespace reports {

bool is_barcode_font(rt::Symbol name) { return name == names::reports::value::ZIPBARFONT(); }

double chars_per_column(rt::Symbol font) {
    namespace fv = names::reports::value;
    static const std::pair<rt::NameConstant, double> kPitches[] = {
        {&fv::FONTSMALL, 1.7},        {&fv::FONTSMALLUL, 1.7},    {&fv::FONTVERYSMALL, 2.04},
        {&fv::FONTVERYSMALLUL, 2.04}, {&fv::FONTMEDIUM, 1.7 / 2}, {&fv::FONTMEDIUMUL, 1.7 / 2},
        {&fv::FONTLARGE, 0.5},        {&fv::FONTLARGEUL, 0.5},    {&fv::FONTVERYLARGE, 0.5},
        {&fv::FONTVERYLARGEUL, 0.5}};
    for (const auto& [name, chars] : kPitches)
        if (font == name()) return chars;
    return 1.0;
}

// An exact match of name and face returns at once; meanwhile the first entry of the same name in
// another face is remembered as a fallback.
size_t font_entry(const rt::Array& fonts, rt::Symbol name, const std::string& face) {
    size_t own = 0;
    for (size_t i = 1; i <= fonts.size(); ++i) {
        const Value& v = fonts.get(i);
        if (!v.is_array()) continue;
        const rt::Array e = v.array_value();
        if (font_symbol(e.get(2)) != name) continue;
        const Value& entry_face = e.get(5);
        // An entry whose face is not a string matches only a request for the empty face.
        if ((entry_face.is_string() ? entry_face.string_value() : std::string_view()) == face) return i;
        if (own == 0) own = i;
    }
    const bool standard = std::any_of(std::begin(kStandardFonts), std::end(kStandardFonts),
                                      [&](const StandardFont& f) { return name == f.name(); });
    // A standard name gets no fallback: FONTLARGE present only in face A gives 0 when asked for in
    // face B, and that 0 lets SETCURRENTFONT register the standard fonts for B.
    return standard ? 0 : own;
}

// For example, 11 printable inches and 60 lines leave 11 - 10 = 1 inch, which is 300 at 300 dots
// per inch.
double footer_margin(double printable_inches, double page_lines, double dots_per_inch) {
    const double page_inches = page_lines / 6;
    return printable_inches > page_inches ? (printable_inches - page_inches) * dots_per_inch : 0.0;
}

// Heights from 600 to 767 keep the base factor. In portrait, 480 pixels give 2.65 * 1.38 = 3.657,
// and 768 give 2.65 * 600 / 768 * 0.88, about 1.82.
double screen_height_factor(int orientation, int screen_height) {
    double f = orientation == 2 ? 1.65 : 2.65;
    if (screen_height < 600) f *= 1.38;
    else if (screen_height >= 768) f = f * 600 / screen_height * 0.88;
    return f;
}

}  // namespace reports

bool TBWINREPORT::windows_output() const { return !DOSBASED && PRINTOPT != 4 && PRINTOPT != 5; }

// Outside Windows output a character and a line measure 1 each, so positions computed with these
// two methods count columns and rows instead of device units.
double TBWINREPORT::CHRWIDTH() const { return windows_output() ? RCHRWIDTH : 1.0; }
double TBWINREPORT::LINEHEIGHT() const { return windows_output() ? RLINEHEIGHT : 1.0; }

// Appends without looking for an existing entry of that name and face. The arguments after the
// name land in elements 3 to 9, the positions that entry_font and the size and stretch setters
// rely on.
bool TBWINREPORT::ADDTBFONT(rt::Args a) {
    const Value font(rt::create(names::core::cls::TBFONT(), {a[1], a[2], a[3], a[4], a[5], a[6], a[7]}));
    const rt::Symbol name = font_symbol(a[0]);
    AFONTARR.add(Value(rt::Array{font, name ? Value(name) : a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]}));
    return true;
}

// Without a face the list is emptied and rebuilt in FONTFACE; with a face the twelve fonts are
// appended, so entries already there keep their positions.
bool TBWINREPORT::ADDDEFAULTFONTS(rt::Args a) {
    std::string face = rt::string_or_empty(a[0]);
    if (face.empty()) {
        AFONTARR = rt::Array();
        face = rt::string_or_text(FONTFACE);
    }
    for (const StandardFont& f : kStandardFonts) {
        // A base size below 4 points would leave the small fonts without a
        // size: they keep 1 point.
        const int size = fitted_size(std::max(1, FONTSIZE + f.delta));
        ADDTBFONT({Value(f.name()), FONTFAMILY, Value(size), Value(face), Value(), Value(f.bold), Value(f.underline),
                   Value(false)});
    }
    return true;
}

// The device's list is emptied first and refilled in the report's order, because SETCURRENTFONT
// uses one position for both lists.
bool TBWINREPORT::__ADDFONTSTOPLOTTER(rt::Args a) {
    const Value& device = a[0];
    rt::assign(device, names::TBWINREPORT::Msg::AFONTARR(), Value(rt::Array()));
    for (const Value& v : AFONTARR) {
        if (!v.is_array()) continue;
        const rt::Array e = v.array_value();
        // The device gets a newly made font, not the object in the report's list. Its ADDTBFONT
        // takes a font and a name, unlike the report's method of that name.
        rt::send(device, names::TBWINREPORT::Msg::ADDTBFONT(), {entry_font(e), e.get(2)});
    }
    return true;
}

size_t TBWINREPORT::font_position(rt::Symbol name, const std::string& face) const {
    return reports::font_entry(AFONTARR, name, face);
}

// Finds the position in the report's list, then selects that position in the device's list and
// returns the device's current font. If the name is not found, or the position lies beyond the
// device's list, the device's font and NCURRENTFONT stay as they were.
Value TBWINREPORT::SETCURRENTFONT(rt::Args a) {
    const Value& device = a[0];
    const rt::Symbol name = font_symbol(a[1]);
    std::string face = rt::string_or_empty(a[2]);
    if (face.empty()) face = rt::string_or_text(FONTFACE);
    size_t n = font_position(name, face);
    // The standard fonts of a face are registered once: a name that is not
    // among them would otherwise add twelve more fonts at every request. A
    // face that so far holds only a format's own font still gets them.
    // Only a font not found needs the look at the standard ones: a format's
    // every cell selects its font, and the list is read through each time.
    auto standard_known = [&] {
        for (const StandardFont& f : kStandardFonts)
            if (font_position(f.name(), face) != 0) return true;
        return false;
    };
    if (n == 0 && !standard_known()) {
        // By name: a subclass adds its own fonts to every rebuilt list.
        ADDDEFAULTFONTS({Value(face)});
        // The list has just grown, so the screen and the printer need it again before the new
        // position can be used on them.
        if (OSCREEN.is_object()) __ADDFONTSTOPLOTTER({OSCREEN});
        if (OPRINTER.is_object()) __ADDFONTSTOPLOTTER({OPRINTER});
        n = font_position(name, face);
    }
    // The report's own printer keeps its list and its font as its fields.
    if (device.is_object() && &device.object_value()->rt_class() == &TBPRINTER::static_class()) {
        // The cast relies on the exact class comparison above; an object of a derived class takes
        // the general path below, through access and assign.
        auto& printer = static_cast<TBPRINTER&>(*device.object_value());
        if (n >= 1 && n <= printer.AFONTARR.size()) {
            NCURRENTFONT = static_cast<int32_t>(n);
            const Value& entry = printer.AFONTARR.get(n);
            printer.font = entry.is_array() ? entry.array_value().get(1) : Value();
        }
        return printer.font;
    }
    const Value list = rt::access(device, names::TBWINREPORT::Msg::AFONTARR());
    if (n >= 1 && list.is_array() && n <= list.array_value().size()) {
        NCURRENTFONT = static_cast<int32_t>(n);
        const Value entry = list.array_value().get(n);
        rt::assign(device, gui::msg::FONT(), entry.is_array() ? entry.array_value().get(1) : Value());
    }
    return rt::access(device, gui::msg::FONT());
}

// Reaches the font objects in the report's own list; entries without an object are passed over.
Value TBWINREPORT::FONTCHANGEFORCED(rt::Args) {
    for (const Value& v : AFONTARR)
        if (v.is_array() && v.array_value().get(1).is_object())
            rt::send(v.array_value().get(1), names::gui::FONT::Msg::CREATEFORCED());
    return Value(this);
}

// The second argument forces the codes on whatever the output is. Otherwise they are set only for
// DOS-based output to a printer that was not started from the preview; every other case resets
// them.
bool TBWINREPORT::SETPRINTCODES(rt::Args a) {
    const bool printer = rt::is_true(a[0]);
    const bool force = rt::is_true(a[1]);
    if (force || (DOSBASED && PRINTOPT != 4 && PRINTOPT != 5 && !LCALLFROMPREVIEW && printer)) {
        if (FONT.is_object())
            rt::send(FONT, names::core::FONTCONSTCLASS::Msg::SETFONTS(),
                     {Value(PRINTMODE), Value(PRINTERTYPE), Value(MSP_IBM), Value(ISMASTER)});
        // Changed only when codes are set; the reset branch leaves the earlier value standing.
        PAGESKIP = PRINTERTYPE == "H";
    } else {
        CDEFCOLFONTON.clear();
        CDEFCOLFONTOFF.clear();
        if (FONT.is_object()) rt::send(FONT, names::core::FONTCONSTCLASS::Msg::RESETFONTS());
    }
    return true;
}

// The first two arguments are results, passed back by reference. Compressed and elite can both be
// asked for, and their codes are then joined in that order.
bool TBWINREPORT::UPDATECOLFONT(rt::Args a) {
    const bool compressed = rt::is_true(a[2]);
    const bool elite = rt::is_true(a[3]);
    std::string on, off;
    if (DOSBASED && PRINTOPT != 4 && PRINTOPT != 5 && PRINTOPT != 1 && !LCALLFROMPREVIEW) {
        if (compressed) {
            on += code_of(FONT, names::core::FONTCONSTCLASS::Msg::COMPRESS());
            off += code_of(FONT, names::core::FONTCONSTCLASS::Msg::COMP_OFF());
        }
        if (elite) {
            on += code_of(FONT, names::core::FONTCONSTCLASS::Msg::ELITE());
            off += code_of(FONT, names::core::FONTCONSTCLASS::Msg::ELITE_OFF());
        }
    }
    // Stored in every case, so output that uses no codes overwrites the caller's variables with
    // empty strings.
    rt::store(a, 0, Value(on));
    rt::store(a, 1, Value(off));
    return true;
}

// The size before any fitting to the paper; 0 tells that the name is not a standard font.
int TBWINREPORT::standard_font_size(rt::Symbol name) const {
    for (const StandardFont& f : kStandardFonts)
        if (name == f.name()) return std::max(1, FONTSIZE + f.delta);
    return 0;
}

// Changes the entries of this name in every face. Devices keep their former fonts until
// __ADDFONTSTOPLOTTER runs again, which measure_devices does.
void TBWINREPORT::set_font_size(rt::Symbol name, int size) {
    for (const Value& v : AFONTARR) {
        if (!v.is_array()) continue;
        rt::Array e = v.array_value();  // shares the entry
        // Shorter entries are passed over because entry_font reads up to element 9.
        if (e.size() < 9 || font_symbol(e.get(2)) != name) continue;
        // An unchanged size keeps its font object, so repeated fitting does not make fonts
        // needlessly.
        if (e.get(4).is_number() && e.get(4).number_value() == size) continue;
        e.at(4) = Value(size);
        // Must follow the new size, since entry_font reads it from the entry.
        e.at(1) = entry_font(e);
    }
}

void TBWINREPORT::set_font_stretch(rt::Symbol name, int percent) {
    for (const Value& v : AFONTARR) {
        if (!v.is_array()) continue;
        rt::Array e = v.array_value();  // shares the entry
        if (e.size() < 9 || font_symbol(e.get(2)) != name) continue;
        if (e.size() >= 10 && e.get(10).is_number() && e.get(10).as_long() == percent) continue;
        // ADDTBFONT makes entries of nine elements; the tenth is added when a stretch is first
        // set.
        if (e.size() < 10) e.resize(10);
        e.at(10) = Value(percent);
        e.at(1) = entry_font(e);
    }
}

// Leaves the named font selected on the device, so a caller that needs the former font must select
// it again. The divisor 36 is the length of kMeasureText and must change with it.
double TBWINREPORT::average_char_width(const Value& device, rt::Symbol name) {
    SETCURRENTFONT({device, Value(name)});
    return gui::to_size(rt::send(device, names::gui::PRINTER::Msg::SIZETEXT(), {Value(kMeasureText)}), "SIZETEXT")
               .width /
           36.0;
}

// Scales a standard size by the share the normal font was reduced to. With FONTSIZE 10 fitted to
// 8, a size of 14 becomes 11.2 and is rounded down to 11. A fitted size of 0 means no reduction.
int TBWINREPORT::fitted_size(int standard) const {
    if (fitted_normal_size_ <= 0 || FONTSIZE <= 0 || fitted_normal_size_ >= FONTSIZE) return standard;
    // Rounded down: no font grows against the normal one, so a text that
    // fits its cell in the sizes FONTSIZE gives fits in the fitted ones.
    return std::max(
        1, static_cast<int>(std::floor(static_cast<double>(standard) * fitted_normal_size_ / FONTSIZE + 1e-9)));
}

// Needs the results of measure_devices, so it must run after it. Fixed measures are left alone, as
// they come from constants and not from a font. If even size 1 is too wide, that size is kept.
void TBWINREPORT::fit_to_paper(const Value& printer, const Value& second) {
    if (!windows_output() || !printer.is_object() || fixed_measures_ || RPLOTPAGEWIDTH <= 0 || PAGEWIDTH <= 0) return;
    // The left margin takes up paper width too; a negative one counts as 0.
    const double chars = PAGEWIDTH + std::max(0, LEFTMARGIN);
    auto fits = [&] { return chars * RCHRWIDTH <= RPLOTPAGEWIDTH; };
    // The order matters: fitted_size reads fitted_normal_size_, the list must hold the new sizes
    // before the devices receive it, and fits() reads the widths that the last step measures.
    auto resize = [&](int normal) {
        fitted_normal_size_ = normal >= FONTSIZE ? 0 : normal;
        for (const StandardFont& f : kStandardFonts) set_font_size(f.name(), fitted_size(standard_font_size(f.name())));
        measure_devices(printer, second);
    };
    // Undoes an earlier fit first, so that a change to wider paper brings the full size back.
    if (fitted_normal_size_ != 0) resize(FONTSIZE);
    if (fits() || FONTSIZE <= 1) return;
    // Character widths follow the size closely: start from the share of
    // the page that fits, then step to the largest size that fits.
    int size = std::clamp(static_cast<int>(FONTSIZE * RPLOTPAGEWIDTH / (chars * RCHRWIDTH)), 1, FONTSIZE - 1);
    // With FONTSIZE 10, 132 characters of width 20 need 2640; on a page of 2000 the start is 10 *
    // 2000 / 2640 = 7.57, cut to 7. FONTSIZE itself is excluded because it has just been found too
    // wide.
    resize(size);
    if (fits()) {
        while (size + 1 < FONTSIZE) {
            resize(size + 1);
            if (!fits()) {
                // The failed attempt has already changed the fonts and measures, so the last
                // fitting size is put back.
                resize(size);
                break;
            }
            ++size;
        }
    } else {
        while (!fits() && size > 1) resize(--size);
    }
}

bool TBWINREPORT::SETPLOTTER(rt::Args a) {
    measure_devices(a[0], a[1]);
    fit_to_paper(a[0], a[1]);
    QQOUT_({Value(""), Value(0), Value(1), Value(names::reports::value::FONTNORMAL())});
    return true;
}

// Registers the fonts on the printer, measures the normal font and stores the results both in the
// report and on the device. A page preview is measured as well, but its figures go only to the
// preview, so the report's own stay those of the printer.
void TBWINREPORT::measure_devices(const Value& printer, const Value& second) {
    __ADDFONTSTOPLOTTER({printer});
    NCURRENTFONT = 0;
    SETCURRENTFONT({printer, Value(names::reports::value::FONTNORMAL())});
    const gui::Size d =
        gui::to_size(rt::send(printer, names::gui::PRINTER::Msg::SIZETEXT(), {Value(kMeasureText)}), "SIZETEXT");
    // The average width less 0.21: a text 720 wide gives 20 - 0.21 = 19.79 for each character.
    RCHRWIDTH = d.width / 36.0 - 0.2 - 0.01;
    RLINEHEIGHT = d.height + 1;
    // The printable area of the printer's page.
    gui::Size area = area_of(printer, names::reports::var::WINDOWAREA());
    // Without a window area of its own, the printer's printable area in dots is used, provided the
    // device offers it.
    if (area.height == 0 && printer.is_object() &&
        rt::is_access(*printer.object_value(), names::TBPRINTER::Msg::PRINTAREAVERTDPI()))
        area = {static_cast<int>(measure(printer, names::TBPRINTER::Msg::PRINTAREAHORZDPI())),
                static_cast<int>(measure(printer, names::TBPRINTER::Msg::PRINTAREAVERTDPI()))};
    RPLOTPAGEWIDTH = area.width;
    RPLOTPAGEHEIGHT = area.height;
    RPLOTFOOTMARGIN = reports::footer_margin(measure(printer, names::TBPRINTER::Msg::PRINTAREAVERTINCH()), PAGELENGTH,
                                             measure(printer, names::TBPRINTER::Msg::DOTSPERINCHY()));
    // Fixed measures need both a missing page height and PRINTOPT 1; fit_to_paper reads this flag
    // afterwards.
    fixed_measures_ = RPLOTPAGEHEIGHT == 0 && PRINTOPT == 1;
    if (fixed_measures_) {
        // No usable printer: the preview lays the pages out on fixed measures.
        RCHRWIDTH = 12.02;
        RLINEHEIGHT = 27;
        RPLOTPAGEHEIGHT = 24.0 * PAGELENGTH;
        RPLOTPAGEWIDTH = 12.75 * PAGEWIDTH;
    }
    // Written after the fixed measures may have replaced the measured ones, so the device and the
    // report hold the same figures.
    rt::assign(printer, names::TBWINREPORT::Msg::RCHRWIDTH(), Value(RCHRWIDTH));
    rt::assign(printer, names::TBWINREPORT::Msg::RLINEHEIGHT(), Value(RLINEHEIGHT));
    rt::assign(printer, names::reports::var::RPAGEWIDTH(), Value(RPLOTPAGEWIDTH));
    rt::assign(printer, names::reports::var::RPAGEHEIGHT(), Value(RPLOTPAGEHEIGHT));
    rt::assign(printer, names::reports::var::RFOOTERMARGIN(), Value(RPLOTFOOTMARGIN));

    if (reports::is_page_preview(second)) {
        __ADDFONTSTOPLOTTER({second});
        NCURRENTFONT = 0;
        SETCURRENTFONT({second, Value(names::reports::value::FONTNORMAL())});
        const gui::Size s =
            gui::to_size(rt::send(second, names::gui::PRINTER::Msg::SIZETEXT(), {Value(kMeasureText)}), "SIZETEXT");
        // Without a printing device, or with an orientation that is not a number, 1 is used below,
        // which gives the portrait factor.
        const Value orientation = OPRINTINGDEVICE.is_object()
                                      ? rt::access(OPRINTINGDEVICE, names::gui::PRINTINGDEVICE::Msg::ORIENTATION())
                                      : Value();
        const double f = reports::screen_height_factor(orientation.is_number() ? static_cast<int>(orientation.number_value()) : 1,
                                                       gui::win::get_system_metrics(gui::SM_CYSCREEN));
        const gui::Size canvas = area_of(second, names::gui::Element::Msg::CANVASAREA());
        // The preview keeps the full average width, without the 0.21 taken off for the printer.
        rt::assign(second, names::TBWINREPORT::Msg::RCHRWIDTH(), Value(s.width / 36.0));
        rt::assign(second, names::TBWINREPORT::Msg::RLINEHEIGHT(), Value(static_cast<double>(s.height + 1)));
        rt::assign(second, names::reports::var::RPAGEWIDTH(), Value(static_cast<double>(canvas.width)));
        rt::assign(second, names::reports::var::RPAGEHEIGHT(), Value(canvas.height * f));
        rt::assign(second, names::reports::var::RFOOTERMARGIN(), Value(0.0));
    }
}

namespace reports_engine {

void add_font_methods(ReportDef& d) {
    // Read as messages too, as stored formats and subclasses send them.
}

}  // namespace reports_engine

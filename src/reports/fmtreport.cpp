/*
 * Prints formatted reports on top of TBWINREPORT, turning named print attributes into printer
 * codes plus a Windows font, and box characters into drawn lines. UPDATEFORFORMAT and
 * UPDATEFORDOSFORMAT publish the attributes, box characters and raw codes as memory variables; the
 * output methods then go to the base class with a font argument that may be a plain string. A
 * row's bar points wait in ABARPOINTS, and the methods that leave a row call end_bar_row before
 * anything else, so the bars are drawn while that row is still current. SETPLOTTER fits the
 * standard fonts to the paper and keeps the result in fitted_, from which ADDDEFAULTFONTS puts it
 * back.
 */
#include "reports/fmtreport.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/names.var.h"
#include "core/printcodes.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "reports/fmtreport.names.h"
#include "reports/names.value.h"
#include "reports/names.var.h"
#include "reports/pages/pageblocks.names.h"
#include "reports/reportdef.h"
#include "reports/reportfonts.h"
#include "reports/runwindows.h"
#include "reports/tbwinreport.names.h"
#include "tables/second-edition-sales/nac.names.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace fmtreport_cpp {

namespace fv = names::reports::value;
namespace rv = names::reports::var;

// A printer code: the member of the printer codes (FONTCONSTCLASS) that
// holds it.
using pc = names::core::FONTCONSTCLASS::Msg;

// A print attribute: the printer-code fields joined for the on-codes and
// for the off-codes, and the Windows font.
struct Attribute {
    // The constants are called when the attribute is needed, not when the table is built. Names
    // must be unique in the table, as the search stops at the first match.
    rt::NameConstant name;
    // Order matters here and in the off list: attribute() joins the codes from left to right.
    // _EXP_COMP_UL switches on EXP, COMPRESS, UL and switches off UL_OFF, COMP_OFF, EXP_OFF.
    std::vector<rt::NameConstant> on;
    std::vector<rt::NameConstant> off;
    rt::NameConstant font;
};

// "EXP" is the expanded-print on-code.
const Attribute kAttributes[] = {
    {&fv::_EMPH_DS_UL, {&pc::EMPH_DS, &pc::UL}, {&pc::UL_OFF, &pc::EM_DS_OFF}, &fv::FONTNORMAL},
    {&fv::_EMPH_UL, {&pc::EMPH, &pc::UL}, {&pc::UL_OFF, &pc::EMPH_OFF}, &fv::FONTNORMAL},
    {&fv::_UL, {&pc::UL}, {&pc::UL_OFF}, &fv::FONTNORMALUL},
    {&fv::_DS, {&pc::DS}, {&pc::DS_OFF}, &fv::FONTNORMAL},
    {&fv::_NORMAL_UL, {&pc::UL}, {&pc::UL_OFF}, &fv::FONTNORMALUL},
    {&fv::_NORMAL, {}, {}, &fv::FONTNORMAL},
    {&fv::_EXPLARGE_UL, {&pc::EXP, &pc::UL}, {&pc::UL_OFF, &pc::EXP_OFF}, &fv::FONTVERYLARGEUL},
    {&fv::_EXPLARGE, {&pc::EXP}, {&pc::EXP_OFF}, &fv::FONTVERYLARGE},
    {&fv::_EXP_UL, {&pc::EXP, &pc::UL}, {&pc::UL_OFF, &pc::EXP_OFF}, &fv::FONTLARGEUL},
    {&fv::_EXP_COMP_UL,
     {&pc::EXP, &pc::COMPRESS, &pc::UL},
     {&pc::UL_OFF, &pc::COMP_OFF, &pc::EXP_OFF},
     &fv::FONTMEDIUMUL},
    {&fv::_EXP_COMP, {&pc::EXP, &pc::COMPRESS}, {&pc::EXP_OFF, &pc::COMP_OFF}, &fv::FONTMEDIUM},
    {&fv::_EXP, {&pc::EXP}, {&pc::EXP_OFF}, &fv::FONTLARGE},
    {&fv::_EMPH_DS, {&pc::EMPH_DS}, {&pc::EM_DS_OFF}, &fv::FONTNORMAL},
    {&fv::_EMPH, {&pc::EMPH}, {&pc::EMPH_OFF}, &fv::FONTNORMAL},
    {&fv::_ELITE_UL, {&pc::ELITE, &pc::UL}, {&pc::UL_OFF, &pc::ELITE_OFF}, &fv::FONTSMALLUL},
    {&fv::_ELITE_COMP_UL,
     {&pc::COMPRESS, &pc::ELITE, &pc::UL},
     {&pc::UL_OFF, &pc::ELITE_OFF, &pc::COMP_OFF},
     &fv::FONTVERYSMALLUL},
    {&fv::_ELITE_COMP, {&pc::COMPRESS, &pc::ELITE}, {&pc::ELITE_OFF, &pc::COMP_OFF}, &fv::FONTVERYSMALL},
    {&fv::_ELITE, {&pc::ELITE}, {&pc::ELITE_OFF}, &fv::FONTSMALL},
    {&fv::_COMPRESS, {&pc::COMPRESS}, {&pc::COMP_OFF}, &fv::FONTSMALL},
    {&fv::_COMP_UL, {&pc::COMPRESS, &pc::UL}, {&pc::UL_OFF, &pc::COMP_OFF}, &fv::FONTSMALLUL},
};

// The memory variables of the attributes, in the order they are published.
const rt::NameConstant kAttributeVariables[] = {&::names::TBWINFMTREPORT::Msg::_FONTCONTINUE,
                                                &fv::_COMP_UL,
                                                &fv::_COMPRESS,
                                                &fv::_ELITE,
                                                &fv::_ELITE_COMP,
                                                &fv::_ELITE_COMP_UL,
                                                &fv::_ELITE_UL,
                                                &fv::_EMPH,
                                                &fv::_EMPH_DS,
                                                &fv::_EMPH_UL,
                                                &fv::_EMPH_DS_UL,
                                                &fv::_EXP,
                                                &fv::_EXP_COMP,
                                                &fv::_EXP_COMP_UL,
                                                &fv::_EXP_UL,
                                                &fv::_EXPLARGE,
                                                &fv::_EXPLARGE_UL,
                                                &fv::_NORMAL,
                                                &fv::_NORMAL_UL,
                                                &fv::_DS,
                                                &fv::_UL};

// The raw printer codes: variable and printer-code field.
const std::pair<rt::NameConstant, rt::NameConstant> kDosCodes[] = {
    {&rv::DOSELITE, &pc::ELITE},
    {&rv::DOSELITE_OFF, &pc::ELITE_OFF},
    {&rv::DOSDS, &pc::DS},
    {&rv::DOSDS_OFF, &pc::DS_OFF},
    {&rv::DOSEXP, &pc::EXP},
    {&rv::DOSEXP_OFF, &pc::EXP_OFF},
    {&rv::DOSCOMPRESS, &pc::COMPRESS},
    {&rv::DOSCOMP_OFF, &pc::COMP_OFF},
    {&rv::DOSUL, &pc::UL},
    {&rv::DOSUL_OFF, &pc::UL_OFF},
    {&rv::DOSEXP_COMP, &pc::EXP_COMP},
    {&rv::DOSEXP_C_OFF, &pc::EXP_C_OFF},
    {&rv::DOSDS_EXP, &pc::DS_EXP},
    {&rv::DOSDS_EXP_OFF, &pc::DS_EXP_OFF},
    {&rv::DOSNLQ_ON, &pc::NLQ_ON},
    {&rv::DOSNLQ_OFF, &pc::NLQ_OFF},
    {&rv::DOSEMPH_DS, &pc::EMPH_DS},
    {&rv::DOSEM_DS_OFF, &pc::EM_DS_OFF},
    {&rv::DOSEL_EMPH_UL, &pc::EL_EMPH_UL},
    {&rv::DOSE_EM_U_OFF, &pc::E_EM_U_OFF},
    {&rv::DOSDS_EMPH_UL, &pc::DS_EMPH_UL},
    {&rv::DOSD_E_U_OFF, &pc::D_E_U_OFF},
    {&rv::DOSEMPH, &pc::EMPH},
    {&rv::DOSEMPH_OFF, &pc::EMPH_OFF},
    {&rv::DOSNORMAL, &pc::NORMAL},
};

// A linear search that gives null for a name outside the table. _FONTCONTINUE is such a name,
// which is why attribute() deals with it before searching.
const Attribute* find_attribute(rt::Symbol name) {
    // The attributes' symbols, made once.
    for (const Attribute& a : kAttributes)
        if (name == a.name()) return &a;
    return nullptr;
}

// A font given as a string becomes the symbol of that name.
std::vector<Value> with_font_symbol(rt::Args a, size_t n) {
    // The result has exactly n values: surplus arguments are dropped and missing ones are filled
    // with default values. n must be at least 4, because the font is looked for at index 3, the
    // fourth argument.
    std::vector<Value> out(a.begin(), a.begin() + std::min(a.size(), n));
    out.resize(n);
    if (out[3].is_string()) out[3] = Value(rt::Symbol(out[3].string_value()));
    return out;
}

}  // namespace fmtreport_cpp


std::string TBWINFMTREPORT::code(rt::Symbol field) { return rt::string_or_empty(rt::access(FONT, field)); }

// Looks the method up in the parent's class, not in the object's own. ADDTBFONT and QOUTHZLINE
// pass their own names here and would call themselves without end if the search began at this
// class. A name the parent lacks goes to NOMETHOD.
Value TBWINFMTREPORT::base(rt::Symbol method, rt::Args a) {
    const rt::MethodFn* m = TBWINREPORT::static_class().find_method(method);
    if (!m) return NOMETHOD(method, a);
    return (*m)(*this, a);
}

// Gives {on-codes, off-codes, font}. The codes are read from FONT at each call, so a result
// obtained earlier does not follow a later change of FONT.
rt::Array TBWINFMTREPORT::attribute(rt::Symbol name) {
    // Continuing a font has no fixed codes: the pair is whatever PDOSFONTON and PDOSFONTOFF hold
    // at this moment, so the answer changes as output goes on.
    if (name == ::names::TBWINFMTREPORT::Msg::_FONTCONTINUE())
        return rt::Array{Value(PDOSFONTON), Value(PDOSFONTOFF), Value(names::reports::value::FONTCONTINUE())};
    const fmtreport_cpp::Attribute* a = fmtreport_cpp::find_attribute(name);
    // An unknown name is taken as a font of its own with no printer codes, so a caller may pass a
    // font's name where an attribute is expected.
    if (!a) return rt::Array{Value(""), Value(""), Value(name)};
    std::string on, off;
    for (rt::NameConstant f : a->on) on += code(f());
    for (rt::NameConstant f : a->off) off += code(f());
    return rt::Array{Value(on), Value(off), Value(a->font())};
}

Value TBWINFMTREPORT::DEFINECOLUMNS(rt::Args) {
    ADDCOLUMN(
        {names::C_NCDTL::Fld::USELESS(), Value(""), Value(rt::create(names::core::cls::CHARACTERFS(), {Value(1)}))});
    CHANGEPAGEWIDTH = false;
    return Value(true);
}

bool TBWINFMTREPORT::QOUT_(rt::Args a) {
    end_bar_row();
    if (!PDOSFONTOFF.empty()) {
        // The off-codes are copied and both fields cleared before the call, so they are written
        // once and whatever the call reaches finds no font left open.
        const Value pending(PDOSFONTOFF);
        PDOSFONTON.clear();
        PDOSFONTOFF.clear();
        base(names::TBWINREPORT::Msg::QQOUTROW(), {pending});
    }
    // At the top of a Windows page a line without blocks is counted here, before the base method
    // runs, so LINECOUNT does not stay at 0 because the line is empty.
    if (windows_output() && LINECOUNT == 0 && OLINE.is_object() &&
        rt::access(OLINE, names::TBREPORTHZLINE::Msg::TOTALBLOCKS()).as_number() <= 0)
        ++LINECOUNT;
    return TBWINREPORT::QOUT_(a);
}

// The variables receive the code texts as FONT has them now; after a change of FONT this must run
// again for them to follow.
bool TBWINFMTREPORT::UPDATEFORDOSFORMAT() {
    for (const auto& [variable, field] : fmtreport_cpp::kDosCodes) rt::dyn::set(variable(), Value(code(field())));
    return true;
}

bool TBWINFMTREPORT::UPDATEFORFORMAT(const Value& keep_checks) {
    using rt::dyn::set;
    set(names::reports::var::OTBR(), Value(this));
    set(names::reports::var::GCONST(), GOGLOBALCONST);
    set(names::reports::var::CCOMPANY(), GOCURCOMPANY);
    // GETCOMP runs before the name and address variables are trimmed, so the trimming applies to
    // what they hold after it. Variables that do not exist are passed over and not created.
    if (GOCURCOMPANY.is_object()) {
        rt::send(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::GETCOMP(),
                 {rt::access(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::ISNO())});
        for (rt::Symbol name : {names::core::var::MNAME(), names::core::var::MADDRESS(), names::core::var::MADDRESS1(),
                                names::core::var::MADDRESS2()})
            if (rt::dyn::exists(name)) set(name, Value(rt::alltrim(rt::string_or_empty(rt::dyn::get(name)))));
    }
    set(::names::TBWINFMTREPORT::Var::OFONT(), FONT);
    set(::names::TBWINFMTREPORT::Var::COPIES(), Value(NCOPIES));
    set(names::reports::var::LDOSBASED(), Value(DOSBASED));
    set(names::reports::var::_CENTER(), Value(3));
    set(names::reports::var::_LEFT(), Value(1));
    set(names::reports::var::_RIGHT(), Value(2));
    // Each variable gets a finished array, the one for _FONTCONTINUE included: it keeps the open
    // font of this moment, whereas the access of the same name works it out anew.
    for (rt::NameConstant name : fmtreport_cpp::kAttributeVariables) set(name(), Value(attribute(name())));
    // draw_row_bars recognises box characters by comparing texts with these variables, not with
    // the fields. If a field changes, its variable must be set again, or the new character passes
    // as ordinary text.
    const std::pair<rt::NameConstant, std::string*> bars[] = {
        {&names::reports::var::_TLCBAR, &TLCBAR},   {&names::reports::var::_HZBAR, &HZBAR},
        {&names::reports::var::_TBAR, &TBAR},       {&names::reports::var::_TRCBAR, &TRCBAR},
        {&names::reports::var::_BAR, &BAR},         {&names::reports::var::_LMCONNECT, &LMCONNECT},
        {&names::reports::var::_PLUSBAR, &PLUSBAR}, {&names::reports::var::_RMCONNECT, &RMCONNECT},
        {&names::reports::var::_BLCBAR, &BLCBAR},   {&names::reports::var::_INVTBAR, &INVTBAR},
        {&names::reports::var::_BRCBAR, &BRCBAR}};
    for (const auto& [name, field] : bars) set(name(), Value(*field));
    // Anything but true in keep_checks ends the page checking and sets the printing flags and the
    // page margin back. A caller in the middle of a printout passes true to keep them.
    if (!rt::is_true(keep_checks)) {
        rt::stored_keep_members(*this, {::names::TBWINREPORT::Msg::NCHECKPAGESKIP(), ::names::TBWINREPORT::Msg::LPRINTCOMP(),
                                         ::names::TBWINREPORT::Msg::LPRINTLINE(), ::names::TBWINREPORT::Msg::PAGEPGMARGIN()});
        TBWINREPORT::CHECKINGPAGESTOP();
        LPRINTCOMP = false;
        LPRINTLINE = false;
        PAGEPGMARGIN = 0;
    }
    return true;
}

Value TBWINFMTREPORT::SKIPLINES(const Value& lines) {
    end_bar_row();
    const int32_t n = lines.is_number() ? lines.as_long() : 0;
    // The lines left on the page after the skip, at least 1. With PAGELENGTH 60 and LINECOUNT 50,
    // skipping 4 leaves 6, and skipping 15 would leave -5 and gives 1. It must be worked out
    // before LINECOUNT is raised below, or n would be taken off twice.
    const int32_t balance = std::max(PAGELENGTH - LINECOUNT - n, 1);
    if (!DOSBASED && !ONGRID()) LINECOUNT += n;
    return base(names::TBWINREPORT::Msg::__QOUTVSPACE(), {Value(n), Value(balance)});
}

std::string TBWINFMTREPORT::UNDERLINE(const Value& width, const Value& chr, const Value& on, const Value& off) {
    // The width is the number of times chr is repeated, so a chr of two characters gives a rule
    // twice as long. Without a number it is the page width.
    const int32_t w = width.is_number() ? width.as_long() : PAGEWIDTH;
    const std::string c = chr.is_nil() ? HZBAR : rt::string_or_text(chr);
    const std::string rule = rt::replicate(c, w);
    if (ONSCREEN()) return rule;
    // On-code and off-code have separate defaults: a caller who passes an on-code of its own must
    // also pass the matching off-code, or the rule ends with DS_OFF.
    const std::string on_codes = on.is_nil() ? code(names::core::FONTCONSTCLASS::Msg::DS()) : rt::string_or_text(on);
    const std::string off_codes =
        off.is_nil() ? code(names::core::FONTCONSTCLASS::Msg::DS_OFF()) : rt::string_or_text(off);
    return on_codes + rule + off_codes;
}

// Differs from QOUT in the base method alone: QQOUTROW here, QOUTROW there. Both hand on six
// arguments however many came in.
Value TBWINFMTREPORT::QQOUT(rt::Args a) {
    const std::vector<Value> args = fmtreport_cpp::with_font_symbol(a, 6);
    return base(names::TBWINREPORT::Msg::QQOUTROW(), rt::Args(args));
}

Value TBWINFMTREPORT::QOUT(rt::Args a) {
    const std::vector<Value> args = fmtreport_cpp::with_font_symbol(a, 6);
    return base(names::TBWINREPORT::Msg::QOUTROW(), rt::Args(args));
}

// IVARARRAY holds {name, value} rows, counted from 1. An existing row is overwritten, so a name
// put twice keeps one row with the later value; this relies on r being the same array as the
// stored row.
Value TBWINFMTREPORT::NOIVARPUT(rt::Symbol name, const Value& v) {
    for (const Value& row : IVARARRAY) {
        rt::Array r = row.array_value();
        if (r.get(1).is_symbol() && r.get(1).symbol_value() == name) {
            r.at(2) = v;
            return v;
        }
    }
    IVARARRAY.add(Value(rt::Array{Value(name), v}));
    return v;
}

Value TBWINFMTREPORT::NOIVARGET(rt::Symbol name) {
    for (const Value& row : IVARARRAY) {
        const rt::Array r = row.array_value();
        if (r.get(1).is_symbol() && r.get(1).symbol_value() == name) return r.get(2);
    }
    // An unknown name shows a box and then gives nil, so the caller carries on. A name stored with
    // nil also gives nil, but without the box.
    util::error_box("No Exported Variable : " + name.name(), GOMAINWINDOW);
    return Value();
}

Value TBWINFMTREPORT::ADDTBFONT(rt::Args a) { return base(::names::TBWINFMTREPORT::Msg::ADDTBFONT(), a); }

namespace fmtreport_cpp {

// The standard fonts as format lines use them: the plain and underlined
// name, and how many of the font's characters a normal column holds.
struct FontPitch {
    // per_column turns a column's width into the width one character may take: a column of 20
    // units and 1.25 characters per column leave 16 units for each.
    rt::Symbol plain;
    rt::Symbol underlined;
    double per_column;
    FontPitch(rt::Symbol p, rt::Symbol u) : plain(p), underlined(u), per_column(reports::chars_per_column(p)) {}
};
// The least size printed text takes on a Windows page, in points: a font
// that must be smaller to keep its columns is condensed instead.
constexpr int kLeastPoints = 7;

// The normal font first.
const FontPitch kFontPitches[] = {
    {fv::FONTNORMAL(), fv::FONTNORMALUL()},       {fv::FONTSMALL(), fv::FONTSMALLUL()},
    {fv::FONTVERYSMALL(), fv::FONTVERYSMALLUL()}, {fv::FONTMEDIUM(), fv::FONTMEDIUMUL()},
    {fv::FONTLARGE(), fv::FONTLARGEUL()},         {fv::FONTVERYLARGE(), fv::FONTVERYLARGEUL()},
};

}  // namespace fmtreport_cpp

bool TBWINFMTREPORT::ADDDEFAULTFONTS(rt::Args a) {
    // The base class goes first, so that the fitted sizes and widths replace the ones it sets.
    // Before any fitting the list is empty and the base's fonts stand.
    TBWINREPORT::ADDDEFAULTFONTS(a);
    for (const FittedFont& f : fitted_) {
        set_font_size(f.name, f.size);
        set_font_stretch(f.name, f.stretch);
    }
    return true;
}

bool TBWINFMTREPORT::SETPLOTTER(rt::Args a) {
    using fmtreport_cpp::FontPitch;
    using fmtreport_cpp::kFontPitches;
    using fmtreport_cpp::kLeastPoints;
    const Value& printer = a[0];
    const Value& second = a[1];
    // The second device is measured separately when it is a page preview and not the same object
    // as the printer; otherwise the printer's widths alone decide.
    const bool screen = second.is_object() && second.object_value() != printer.object_value() &&
                        reports::is_page_preview(second);
    // A standard font (plain and underlined) in that size and width, on the
    // report and on the devices.
    auto fit = [&](const FontPitch& f, int size, int stretch, bool devices) {
        // Older entries for the two names go first, so the list keeps one entry per font however
        // many sizes are tried.
        std::erase_if(fitted_, [&](const FittedFont& e) { return e.name == f.plain || e.name == f.underlined; });
        for (const rt::Symbol name : {f.plain, f.underlined}) {
            set_font_size(name, size);
            set_font_stretch(name, stretch);
            fitted_.push_back({name, size, stretch});
        }
        // Device lists are renewed at once where average_char_width is asked next, which needs the
        // new size there. The steps that pass false call measure_devices themselves afterwards.
        if (!devices) return;
        __ADDFONTSTOPLOTTER({printer});
        if (screen) __ADDFONTSTOPLOTTER({second});
    };
    // Every measuring starts from the sizes FONTSIZE gives, none under the
    // least size that is printed.
    fitted_.clear();
    for (const FontPitch& f : kFontPitches) fit(f, std::max(kLeastPoints, standard_font_size(f.plain)), 100, false);
    measure_devices(printer, second);
    if (windows_output() && printer.is_object() && PAGEWIDTH > 0 && PAGELENGTH > 0 && RPLOTPAGEWIDTH > 0 &&
        RPLOTPAGEHEIGHT > 0) {
        // The normal font: the page's columns and lines on the paper, made
        // smaller down to the least size, then narrower until the columns
        // fit across (lines that do not fit down the page at the least size
        // go to the next page, which the page-end test measures by height).
        // The other standard fonts keep their distance from it.
        const double width = RPLOTPAGEWIDTH;
        // Page width and height are read once, after the first measuring, while RCHRWIDTH and
        // RLINEHEIGHT are read afresh in each test, so every measure_devices call can change the
        // answer. With a page height of 3300 and a foot margin of 99, 3200 remain: 60 lines plus
        // the opening one fit at a line height of 50 (3050) but not at 53 (3233).
        const double height = RPLOTPAGEHEIGHT - 1 - RPLOTFOOTMARGIN;
        auto columns_fit = [&] { return (PAGEWIDTH + std::max(0, LEFTMARGIN)) * RCHRWIDTH <= width; };
        auto page_fits = [&] {
            // The first page holds the empty line the output opens with.
            return columns_fit() && (PAGELENGTH + 1) * RLINEHEIGHT <= height;
        };
        const FontPitch& normal = kFontPitches[0];
        int smaller = 0;
        // Stops when the page fits or the normal font is down to kLeastPoints: from 10 points,
        // smaller ends at 3 at the latest. The other fonts lose the same number of points, each
        // stopping at the least size.
        while (!page_fits() && std::max(kLeastPoints, standard_font_size(normal.plain)) - smaller > kLeastPoints) {
            ++smaller;
            for (const FontPitch& f : kFontPitches)
                fit(f, std::max(kLeastPoints, standard_font_size(f.plain) - smaller), 100, false);
            measure_devices(printer, second);
        }
        const int normal_size = std::max(kLeastPoints, standard_font_size(normal.plain) - smaller);
        // Tries 98, 96 and so on down to 20 percent and tests the columns alone. If they are still
        // too wide at 20, that width stays.
        for (int stretch = 98; !columns_fit() && stretch >= 20; stretch -= 2) {
            fit(normal, normal_size, stretch, false);
            measure_devices(printer, second);
        }
        // Each other font within its characters' share of a column, on the
        // printer and on the page screen, which measures its own fonts:
        // smaller down to the least size, then narrower.
        const double screen_column = screen ? rt::access(second, names::TBWINREPORT::Msg::RCHRWIDTH()).as_number() : 0;
        // Tells whether the average character is wider than its share of a column on the printer
        // or, if there is one, on the page screen. Each device is compared with its own column
        // width, since their units need not agree.
        auto too_wide = [&](rt::Symbol name, double per_column) {
            if (average_char_width(printer, name) > RCHRWIDTH / per_column) return true;
            return screen && screen_column > 0 && average_char_width(second, name) > screen_column / per_column;
        };
        for (const FontPitch& f : kFontPitches) {
            if (f.per_column == 1.0) continue;
            const rt::Symbol name = f.plain;
            int size = std::max(kLeastPoints, standard_font_size(name) - smaller);
            int stretch = 100;
            // The full-size font must be on the devices before the first too_wide, which otherwise
            // would measure the font as it was before.
            fit(f, size, stretch, true);
            while (size > kLeastPoints && too_wide(name, f.per_column)) fit(f, --size, stretch, true);
            if (too_wide(name, f.per_column)) {
                // The width the columns leave, as a share of the face's own.
                double share = RCHRWIDTH / f.per_column / average_char_width(printer, name);
                if (screen && screen_column > 0)
                    share = std::min(share, screen_column / f.per_column / average_char_width(second, name));
                // Measured at full width, so the share is the stretch itself: a column of 20, 1.25
                // characters per column and an average width of 20 give 16 / 20, hence 80. The
                // smaller share of the two devices counts. The loop below takes off single
                // percents, down to 10, where the real face still comes out too wide.
                stretch = std::clamp(static_cast<int>(share * 100), 10, 99);
                fit(f, size, stretch, true);
                while (stretch > 10 && too_wide(name, f.per_column)) fit(f, size, --stretch, true);
            }
        }
        // The measures, the devices' lists and their current fonts as the
        // base leaves them, now in the fitted sizes.
        measure_devices(printer, second);
    }
    // Runs even when no fitting was possible, and after it when it was, so this empty text in the
    // normal font meets the final sizes.
    QQOUT_({Value(""), Value(0), Value(1), Value(names::reports::value::FONTNORMAL())});
    return true;
}

// Turns the row's points {characters, columns, text} into items for RLINE_. Count and width add up
// over ordinary text until a bar closes the stretch: five one-column letters and a bar give {5, 6,
// BAR}, the five characters before the bar and the width including it. Text after the last bar
// gives no item.
void TBWINFMTREPORT::draw_row_bars() {
    if (!WITHBARS || ABARPOINTS.empty()) return;
    // The single box characters by the kind of bar they draw: the variable
    // that holds the character, and the kind.
    static const std::pair<rt::Symbol, rt::Symbol> bars[] = {
        {names::reports::var::_TLCBAR(), names::TBWINREPORT::Msg::TBAR()},
        {names::reports::var::_TBAR(), names::TBWINREPORT::Msg::TBAR()},
        {names::reports::var::_TRCBAR(), names::TBWINREPORT::Msg::TBAR()},
        {names::reports::var::_PLUSBAR(), names::TBWINREPORT::Msg::BAR()},
        {names::reports::var::_BAR(), names::TBWINREPORT::Msg::BAR()},
        {names::reports::var::_LMCONNECT(), names::TBWINREPORT::Msg::BAR()},
        {names::reports::var::_RMCONNECT(), names::TBWINREPORT::Msg::BAR()},
        {names::reports::var::_BLCBAR(), names::TBWINREPORT::Msg::INVTBAR()},
        {names::reports::var::_INVTBAR(), names::TBWINREPORT::Msg::INVTBAR()},
        {names::reports::var::_BRCBAR(), names::TBWINREPORT::Msg::INVTBAR()}};
    // The variables' characters as the row ends (nothing below changes
    // them), looked up once for all of its points.
    const Value* held[std::size(bars)];
    for (size_t i = 0; i < std::size(bars); ++i) held[i] = rt::dyn::find(bars[i].first);
    // A variable that is missing or holds no string matches nothing, so before UPDATEFORFORMAT has
    // published the characters they count as ordinary text.
    auto holds = [](const Value* v, const std::string& text) {
        return v && v->is_string() && v->string_value() == text;
    };
    const Value* rule = rt::dyn::find(names::reports::var::_HZBAR());
    rt::Array items;
    int64_t count = 0;
    double width = 0;
    // Ends up as the kind of the last box character in the row and goes to RLINE_ as the kind of
    // the whole row; a row without one keeps BAR.
    rt::Symbol kind = names::TBWINREPORT::Msg::BAR();
    bool blanks_or_rules = false;
    for (const Value& point : ABARPOINTS) {
        if (!point.is_array()) continue;
        const rt::Array pt = point.array_value();
        const double chars = pt.get(1).is_number() ? pt.get(1).number_value() : 0;
        const double columns = pt.get(2).is_number() ? pt.get(2).number_value() : 0;
        const std::string text = rt::string_or_empty(pt.get(3));
        count += static_cast<int64_t>(std::floor(chars));
        width += columns;
        size_t bar = std::size(bars);
        // A box character counts when it stands alone in its point. The first match wins, so where
        // one character serves several variables, the order of the table decides the kind: top
        // bars before plain bars before bottom bars.
        if (chars == 1)
            for (size_t i = 0; i < std::size(bars) && bar == std::size(bars); ++i)
                if (holds(held[i], text)) bar = i;
        if (bar != std::size(bars)) {
            kind = bars[bar].second;
            items.add(Value(rt::Array{Value(count - 1), Value(width), Value(kind)}));
            count = 0;
            width = 0;
        } else if (holds(rule, text)) {
            // A rule does not reset count and width, because the next bar measures across it.
            // Corner, rule of 10, corner gives {0, 1, TBAR}, {10, 10, HZBAR}, {10, 11, TBAR}.
            // Resetting here would lose the rule's length from the last item.
            blanks_or_rules = true;
            items.add(Value(rt::Array{Value(columns), Value(width), Value(names::TBWINREPORT::Msg::HZBAR())}));
        } else if (rt::alltrim(text).empty()) {
            // Blanks do close the stretch, like a bar, so the bar after them is counted from the
            // end of the blanks.
            blanks_or_rules = true;
            items.add(Value(rt::Array{Value(count - 1), Value(width), Value(names::reports::value::NOBAR())}));
            count = 0;
            width = 0;
        }
    }
    RLINE_({Value(items), Value(false), Value(kind), Value(blanks_or_rules)});
}

// Drawing must come before the points are dropped. A second call in a row draws nothing, as there
// are no points left, so callers need not check whether a row is open.
void TBWINFMTREPORT::end_bar_row() {
    draw_row_bars();
    ABARPOINTS = rt::Array();
    WITHBARS = false;
}

bool TBWINFMTREPORT::SKIPPAGE() {
    // The bars belong to the page being left; after the base method has moved on they would land
    // on the next one.
    end_bar_row();
    return TBWINREPORT::SKIPPAGE();
}

Value TBWINFMTREPORT::PRINTOFF(rt::Args a) {
    // No further line follows to close the last row, so its bars are drawn before the printout
    // ends.
    end_bar_row();
    return TBWINREPORT::PRINTOFF(a);
}

Value TBWINFMTREPORT::QOUTHZLINE(rt::Args a) {
    end_bar_row();
    return base(::names::TBWINFMTREPORT::Msg::QOUTHZLINE(), a);
}

// True when n more lines no longer fit; a remainder of exactly 0 already counts as full.
bool TBWINFMTREPORT::CHECKOUTOFFMTPAGE(const Value& lines) {
    const double n = lines.is_number() ? lines.number_value() : 0;
    const double line_height = LINEHEIGHT();
    const double need = (n + 1) * line_height;
    // Windows pages are measured by height, with two lines to spare and the foot margin: at line
    // height 50, n = 3 and a foot margin of 100, the page is full from 350 units downwards.
    if (!DOSBASED && !ONGRID())
        return RREMAINHEIGHT - need - line_height - RPLOTFOOTMARGIN <= 0;
    // Otherwise lines are counted: with a LINEHEIGHT of 1, PAGELENGTH 60, LINECOUNT 56 and n = 3,
    // 60 - 4 - 56 gives 0 and the page is full.
    return PAGELENGTH - need - LINECOUNT <= 0;
}

bool TBWINFMTREPORT::PBMONTHLIST(const Value&) {
    const Value startfy = util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY(), Value());
    const rt::Ymd first_day = rt::day_to_ymd(rt::date_or_zero(startfy));
    const int start = static_cast<int>(first_day.month) - 1;
    // The lists are built when one is empty or their lengths differ. Otherwise the rows stay as
    // they are, along with whatever their second entry holds by now.
    if (MNTHARRAY.empty() || MNTHRNGARRAY.empty() || MNTHARRAY.size() != MNTHRNGARRAY.size()) {
        MNTHARRAY.clear();
        MNTHRNGARRAY.clear();
        for (int i = 1; i <= 12; ++i) {
            // Months run from the first month of the financial year, and those up to start fall in
            // the next calendar year. From April 2008, start is 3: i = 1 gives month 4 of 2008, i
            // = 10 gives month 1 of 2009. From January, start is 0 and all twelve stay in one
            // year.
            const int m = (start + i - 1) % 12 + 1;
            const int year = static_cast<int>(first_day.year) + (m <= start ? 1 : 0);
            const int32_t first = rt::ymd_to_day(year, m, 1);
            const int32_t last = rt::ymd_to_day(year, m, rt::days_in_month(year, m));
            const std::string caption = rt::upper(std::string(rt::month_name(m)).substr(0, 3)) + " " +
                                        std::to_string(year);
            MNTHARRAY.add(Value(rt::Array{Value(caption)}));
            MNTHRNGARRAY.add(Value(rt::Array{Value(caption), Value(false), Value::date(first), Value::date(last)}));
        }
    }
    // The list opens beside the parameter window, at its right edge.
    const Value window = PARAMWINDOW();
    int right_edge = 0;
    // The window is asked whether it has SIZE before it is read; without a window or a size the
    // list opens at 0.
    if (window.is_object() && rt::is_access(*window.object_value(), gui::msg::SIZE()))
        right_edge = gui::to_size(rt::access(window, gui::msg::SIZE())).width;
    // Captions and ranges belong together by position, so both lists must keep the same order and
    // length.
    util::ui().select_rows_at(window, MNTHARRAY, MNTHRNGARRAY, " Month ", gui::make_point({right_edge, 0}), 12, 1);
    return true;
}

// The class is built at the first call and shared from then on.
const rt::Class& TBWINFMTREPORT::static_class() {
    using T = TBWINFMTREPORT;
    static const rt::Class& c = [] () -> const rt::Class& {
        rt::ClassDef<T> d("TBWINFMTREPORT", TBWINREPORT::static_class());
        d.creatable()
            .declared()
            .method("__QOUT", &T::QOUT_);
        d.access("_FONTCONTINUE", std::function<Value(T&)>([](T& r) {
                     return Value(r.attribute(::names::TBWINFMTREPORT::Msg::_FONTCONTINUE()));
                 }));
        // A new row in kAttributes gets its access here by itself, but its memory variable has to
        // be added to kAttributeVariables by hand. The name is captured by value because the
        // accesses run long after this loop has ended.
        for (const fmtreport_cpp::Attribute& a : fmtreport_cpp::kAttributes) {
            const rt::Symbol name = a.name();
            d.access(name.name(), std::function<Value(T&)>([name](T& r) { return Value(r.attribute(name)); }));
        }
        return d.build();
    }();
    return c;
}

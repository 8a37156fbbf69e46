/*
 * Turns the open columns of a grid into a report in three stages that share the lists held in the
 * object. EXPOSE_ makes one entry per column in PRINTABLECOLS, and the two dialogs edit those
 * entries. DEFINECOLUMNS_ then builds the report columns in ACOLS from the entries, and SETFONT
 * fits the page to them. START_ walks the grid's server, lets CHECKCONDITION pick the rows and
 * puts each one out through ACOLS. Lists count from 1 while the vector of open columns counts from
 * 0, and ACOLS has the serial number first, so grid column j is entry j, open[j - 1] and ACOLS
 * item j + 1.
 */
#include "reports/windows/gridprint.h"

#include <algorithm>

#include "core/context.h"
#include "core/names.cls.h"
#include "core/paramrows.h"
#include "platform/dbf/messages.h"
#include "platform/gui/grid.h"
#include "platform/gui/gridserver.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.value.h"
#include "reports/reportcol.names.h"
#include "reports/tbwinreport.names.h"
#include "reports/windows/graphwindow.names.h"
#include "reports/windows/gridprint.names.h"
#include "reports/windows/names.cls.h"
#include "reports/windows/names.value.h"
#include "ui/dialogs/names.cls.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.control.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace gridprint_cpp {

// Gives null both for a value that is no object and for an object of another class, so callers
// test the result before using it.
gui::BBROWSER* grid_of(const Value& v) { return v.is_object() ? dynamic_cast<gui::BBROWSER*>(v.object_value()) : nullptr; }

// A missing or malformed entry comes back as an empty array, so callers need no check of their own
// before reading its items.
rt::Array entry(const rt::Array& cols, size_t j) {
    Value e = cols.get(j);
    return e.is_array() ? e.array_value() : rt::Array();
}

// A value as the condition texts show it.
std::string shown(const Value& v) { return rt::alltrim(v.is_string() ? std::string(v.string_value()) : v.to_text()); }

}  // namespace gridprint_cpp

using namespace gridprint_cpp;

// Sets this class's own state before the base INIT runs. The grid, ACOLS and ACONDITIONS are not
// touched here; EXPOSE_, DEFINECOLUMNS_ and ADDCONDITIONS fill them.
Value TBBROWSERPRINT::INIT_(rt::Args a) {
    PRINTABLECOLS = rt::Array();
    LPRINTSNO = LGOTOP = false;
    NCOLS = 0;
    ACONDLINES = rt::Array();
    LTOTAL = false;
    TOTCOND = 0;
    return TBWINREPORT::INIT(a);
}

// Rebuilds the entries from scratch, so earlier selections, bounds and total marks are lost. It
// relies on OTBBROWSER, NCOLS and a starting PAGEWIDTH set by the caller. Without a grid the list
// stays empty and the result is still true.
bool TBBROWSERPRINT::INITPRINTABLECOLS() {
    PRINTABLECOLS = rt::Array();
    gui::BBROWSER* g = grid_of(OTBBROWSER);
    if (!g) return true;
    std::vector<gui::BDATACOLUMN*> open = g->open_columns();
    for (int j = 1; j <= NCOLS && static_cast<size_t>(j) <= open.size(); ++j) {
        gui::BDATACOLUMN* c = open[static_cast<size_t>(j - 1)];
        const std::string caption = ui::CAPTIONASTEXT(*c);
        const int width = std::max(ui::TBLENGTH(*c), static_cast<int>(caption.size()));
        // PAGEWIDTH serves here as a running sum, each column taking its width and one blank. It
        // only grows, so once a column fails the test below 269 the later ones fail too. From a
        // start of 240, widths of 6, 20 and 11 give 247, 268 and 280: the first two are selected,
        // the third is not.
        PAGEWIDTH += width + 1;
        Value spec = ui::FIELDSPECEXPLICIT(*c);
        // A column without an explicit field spec counts as having no decimals.
        const Value dec = spec.is_object() ? rt::access(spec, dbf::msg::DECIMALS()) : Value(0);
        PRINTABLECOLS.add(
            Value(rt::Array{Value(caption), Value(PAGEWIDTH < 269), Value(ui::column_valtype(*c)), Value(width), dec,
                            Value(), Value(), Value(false), Value(names::reports::value::COL())}));
    }
    return true;
}

Value TBBROWSERPRINT::EXPOSE_(rt::Args a) {
    OTBBROWSER = a[0];
    gui::BBROWSER* g = grid_of(OTBBROWSER);
    // Without a grid that has a server there is nothing to print, so the report stops before the
    // parameter window opens.
    if (!g || !g->server()) return TBWINREPORT::STOPREPORT({});
    ACOLS = rt::Array();
    NCOLS = static_cast<int32_t>(g->open_columns().size());
    // The count and the starting width must be in place before INITPRINTABLECOLS, which loops up
    // to NCOLS and adds to PAGEWIDTH. SETFONT later replaces this sum with the real page width.
    PAGEWIDTH = 6;
    INITPRINTABLECOLS();
    REPONAME = rt::string_or_text(a[1]);
    return TBWINREPORT::EXPOSE({Value(REPONAME), Value(), Value(), Value(), Value(), Value(true)});
}

// Adds this report's rows to the parameter window before the base draws it. The field names are
// the link to the rest of the class: UPDATEPARAM_ reads the two check boxes back by the same
// symbols, and the push buttons carry the names of SELECTCOLUMNS and SETCONDITIONS.
Value TBBROWSERPRINT::DRAWWINDOW_(rt::Args a) {
    const Value window = PARAMWINDOW();
    if (window.is_object())
        core::add_param_rows(window, {{.row = 0.7,
                                       .col = 2,
                                       .caption = Value("Print Serial No"),
                                       .caption_width = 11,
                                       .field = ::names::TBBROWSERPRINT::Msg::LPRINTSNO(),
                                       .field_width = 3,
                                       .value = Value(false),
                                       .kind = core::ParamKind::CheckBox},
                                      {.row = 0.7,
                                       .col = 23,
                                       .caption = Value("Print From First Record"),
                                       .caption_width = 17,
                                       .field = names::ui_grid::control::LGOTOP(),
                                       .field_width = 3,
                                       .value = Value(false),
                                       .kind = core::ParamKind::CheckBox},
                                      {.row = 1.8,
                                       .col = 2,
                                       .caption = Value("Select Columns to Print"),
                                       .caption_width = 20,
                                       .field = ::names::TBBROWSERPRINT::Msg::SELECTCOLUMNS(),
                                       .field_width = 20,
                                       .kind = core::ParamKind::PushButton,
                                       .extra_lines = 0.2},
                                      {.row = 1.8,
                                       .col = 23,
                                       .caption = Value("Set Conditions to Print"),
                                       .caption_width = 21,
                                       .field = ::names::TBBROWSERPRINT::Msg::SETCONDITIONS(),
                                       .field_width = 20,
                                       .kind = core::ParamKind::PushButton,
                                       .extra_lines = 0.2}});
    return TBWINREPORT::DRAWWINDOW(a);
}

// Copies the check boxes into the fields before the base takes its own parameters. DEFINECOLUMNS_
// reads LPRINTSNO and START_ reads LGOTOP, so both depend on this having run.
Value TBBROWSERPRINT::UPDATEPARAM_(rt::Args a) {
    LPRINTSNO = rt::is_true(TBWINREPORT::GETPARAMVALUE({Value(::names::TBBROWSERPRINT::Msg::LPRINTSNO())}));
    LGOTOP = rt::is_true(TBWINREPORT::GETPARAMVALUE({Value(names::ui_grid::control::LGOTOP())}));
    return TBWINREPORT::UPDATEPARAM(a);
}

// The dialog works on a copy, which replaces PRINTABLECOLS only when the dialog is confirmed and
// at least one entry is still selected. Otherwise the old list stays. The result is true in every
// case, so it does not tell whether anything changed.
bool TBBROWSERPRINT::SELECTCOLUMNS(const Value& param_window) {
    if (!rt::is_class(names::ui_dialogs::cls::SELECTIONWITHSELECTEDWINDOW())) return true;
    rt::Array copy = PRINTABLECOLS.clone();
    Value w(rt::create(names::ui_dialogs::cls::SELECTIONWITHSELECTEDWINDOW(), {param_window}));
    // The parent window's width becomes the x of the dialog's position; without a parent it is 0.
    const int x = param_window.is_object() ? gui::to_size(rt::access(param_window, gui::msg::SIZE())).width : 0;
    const bool ok = rt::is_true(rt::send(w, gui::msg::SHOW(),
                                         {Value(), Value(PRINTABLECOLS), Value(copy), Value("Select Columns to Print"),
                                          gui::make_point({x, 0}), Value(20)}));
    if (!ok) return true;
    if (std::any_of(copy.begin(), copy.end(), [](const Value& e) { return rt::is_true(e.array_value().get(2)); }))
        PRINTABLECOLS = copy.clone();
    else
        util::ui().error_box(GOMAINWINDOW, "Select Atleast One Column");
    return true;
}

// Hands the dialog PRINTABLECOLS itself, not a clone as SELECTCOLUMNS does. Arrays are shared by
// reference, so the bounds (items 6 and 7) and the total mark (item 8) set there are what
// ADDCONDITIONS later reads.
Value TBBROWSERPRINT::SETCONDITIONS(const Value& param_window) {
    rt::Ref<rt::Object> dlg =
        rt::try_create(names::reports_windows::cls::SETCONDITIONWINDOW(), {param_window, Value(PRINTABLECOLS)});
    if (!dlg) return Value(this);
    if (param_window.is_object()) {
        const gui::Point o = gui::to_point(rt::access(param_window, gui::msg::ORIGIN()));
        const int w = gui::to_size(rt::access(param_window, gui::msg::SIZE())).width;
        // Puts the dialog's left edge at the parent's right edge: a parent at x 100 that is 300
        // wide gives x 400, at the same y.
        rt::assign(*dlg, gui::msg::ORIGIN(), gui::make_point({o.x + w, o.y}));
    }
    rt::send(*dlg, gui::msg::SHOW());
    return Value(this);
}

// Builds ACOLS anew from the entries and the grid's open columns, then lets SETFONT fit the page.
// Without a grid the vector is empty, so the loop that uses g does not run and the serial number
// is the only column.
bool TBBROWSERPRINT::DEFINECOLUMNS_() {
    ACOLS = rt::Array();
    // The serial number column is added even when it is not wanted, with LPRINTSNO in the place
    // where the other columns pass their selected mark. Leaving it out would shift the j + 1
    // positions that START_ fills.
    ACOLS.add(ADDCOLUMN({Value("SNoCol000"_sym), Value("S.No."),
                         Value(rt::create(names::core::cls::NUMERICFS(), {Value(5), Value(0)})), Value(), Value(2),
                         Value(names::reports::value::FONTNORMAL()), Value(), Value(LPRINTSNO), Value(false)}));
    gui::BBROWSER* g = grid_of(OTBBROWSER);
    std::vector<gui::BDATACOLUMN*> open = g ? g->open_columns() : std::vector<gui::BDATACOLUMN*>();
    for (int j = 1; j <= NCOLS && static_cast<size_t>(j) <= open.size(); ++j) {
        gui::BDATACOLUMN* c = open[static_cast<size_t>(j - 1)];
        rt::Array e = entry(PRINTABLECOLS, static_cast<size_t>(j));
        const std::string caption = rt::string_or_text(e.get(1));
        // This width comes from the text of the grid's current row and the caption, and only the
        // logical and date types use it. Character and numeric columns take the width stored in
        // their entry.
        const int w = std::max(static_cast<int>(g->cell_text(*c).size()), static_cast<int>(caption.size()));
        const std::string type = rt::string_or_empty(e.get(3));
        Value spec;
        int align = 1;
        if (type == "L") {
            spec = Value(rt::create(names::core::cls::CHARACTERFS(), {Value(w)}));
            align = 3;
        } else if (type == "D") {
            // A date up to 10 characters wide gets the date spec. A longer caption needs more
            // room: one of 14 characters makes a character spec 14 wide.
            spec = w < 11 ? Value(rt::create(names::core::cls::DATEFSYYYY()))
                          : Value(rt::create(names::core::cls::CHARACTERFS(), {Value(w)}));
            align = 3;
        } else if (type == "C") {
            spec = Value(rt::create(names::core::cls::CHARACTERFS(), {e.get(4)}));
        } else {
            spec = Value(rt::create(names::core::cls::NUMERICFS(), {e.get(4), e.get(5)}));
            align = 2;
        }
        // The column's symbol is cut to 10 characters; a column without one gets an empty name.
        const std::string name = rt::alltrim(rt::left(c->namesym.is_null() ? std::string() : c->namesym.name(), 10));
        ACOLS.add(ADDCOLUMN({Value(rt::Symbol(name)), e.get(1), spec, Value(), Value(align),
                             Value(names::reports::value::FONTNORMAL()), Value(), Value(rt::is_true(e.get(2))),
                             Value(rt::is_true(e.get(8)))}));
    }
    SETFONT();
    return true;
}

// Chooses page width, pitch and font from the total width of the columns in ACOLS, so it must run
// after they are added. Compression and elite are switched off first, so that the width is
// measured at normal pitch.
bool TBBROWSERPRINT::SETFONT() {
    SET_COLCOMPRESS(Value(false));
    SET_COLELITE(Value(false));
    const int w = COLSDATAWIDTH();
    bool compress = false, elite = false;
    rt::Symbol font;
    // Up to 161 the page stays at 79 and the pitch shrinks to fit. The limits follow from the
    // factors 1.2 for elite and 1.7 for compressed: 79 * 1.2 is 94.8, 79 * 1.7 is 134.3 and 79 *
    // 1.7 * 1.2 is 161.16.
    if (w < 80) {
        PAGEWIDTH = 79;
    } else if (w <= 94) {
        PAGEWIDTH = 79;
        elite = true;
        font = names::reports::value::FONTSMALL();
    } else if (w <= 134) {
        PAGEWIDTH = 79;
        compress = true;
        font = names::reports::value::FONTSMALL();
    } else if (w <= 161) {
        PAGEWIDTH = 79;
        compress = elite = true;
        font = names::reports::value::FONTVERYSMALL();
    } else if (w <= 224.4) {
        // From here the page grows with the columns. A width of 200 gives 200 / 1.7 = 117.6, cut
        // to 117, which COLSPRNWIDTHRESET below can still raise.
        PAGEWIDTH = static_cast<int32_t>(w / 1.7);
        compress = true;
        font = names::reports::value::FONTSMALL();
    } else {
        // A width of 300 gives 300 / 1.7 / 1.2 = 147.06, so 147.
        PAGEWIDTH = static_cast<int32_t>(w / 1.7 / 1.2);
        compress = elite = true;
        font = names::reports::value::FONTVERYSMALL();
    }
    SET_COLCOMPRESS(Value(compress));
    SET_COLELITE(Value(elite));
    // The font stays null when the columns fit at normal pitch, and they then keep the font they
    // were added with. The limit is NCOLS + 1 because of the serial number column.
    if (!font.is_null())
        for (size_t i = 1; i <= ACOLS.size() && i <= static_cast<size_t>(NCOLS) + 1; ++i)
            rt::assign(ACOLS.get(i), names::TBREPORTCOL::Msg::FONTNAME(), Value(font));
    COLSPRNWIDTHRESET();
    RESETCAPTIONS();
    return true;
}

// Turns the bounds in the entries into ACONDITIONS, rows of {column number, from, upto} for
// CHECKCONDITION, and into heading texts in ACONDLINES. Everything is reset first, so it can run
// again after the bounds change. TOTCOND counts columns with a condition, not bounds: 10 to 20 on
// one column counts once.
bool TBBROWSERPRINT::ADDCONDITIONS() {
    ACONDITIONS = rt::Array();
    ACONDLINES = rt::Array();
    TOTCOND = 0;
    LTOTAL = false;
    std::string line = "For ";
    for (size_t j = 1; j <= static_cast<size_t>(NCOLS) && j <= PRINTABLECOLS.size(); ++j) {
        rt::Array e = entry(PRINTABLECOLS, j);
        const std::string c = rt::alltrim(rt::string_or_text(e.get(1)));
        std::string t;
        const Value from = e.get(6), upto = e.get(7);
        if (!from.is_nil()) {
            ACONDITIONS.add(Value(rt::Array{Value(static_cast<int32_t>(j)), from, Value()}));
            ++TOTCOND;
            t = c + (from.is_logical() ? " = " : " >= ") + shown(from);
        }
        if (!upto.is_nil()) {
            if (t.empty()) {
                ACONDITIONS.add(Value(rt::Array{Value(static_cast<int32_t>(j)), Value(), upto}));
                ++TOTCOND;
                t = c + " <= " + shown(upto);
            } else {
                // The lower bound has just added this column's row as the last one, so the upper
                // bound completes it in place. Writing through array_value() changes the stored
                // row, since arrays are shared.
                ACONDITIONS.get(ACONDITIONS.size()).array_value().at(3) = upto;
                // Equal bounds read as one: 12 and 12 give "Closing Qty = 12", while 10 and 20
                // give "Closing Qty >= 10 and  <= 20".
                if (rt::exact_equal(from, upto))
                    t = c + " = " + shown(upto);
                else
                    t += " and  <= " + shown(upto);
            }
        }
        // Starts a new line when the next text would pass the page width. The opening "For " is 4
        // characters, so a size above 4 means the line already holds a condition; this keeps a
        // bare "For " from becoming a line of its own. Later lines start without it.
        if (line.size() + t.size() > static_cast<size_t>(PAGEWIDTH) && line.size() > 4) {
            ACONDLINES.add(Value(line));
            line.clear();
        }
        line += t;
        // One column marked for a total is enough to have START_ print totals.
        LTOTAL = LTOTAL || rt::is_true(e.get(8));
    }
    if (line.size() > 4) ACONDLINES.add(Value(line));
    if (TOTCOND != 0) LPRINTLINE = false;
    return true;
}

// Tests the row the server stands on, so the caller moves the server first. All conditions must
// hold, and both bounds are inclusive: with 10 to 20, quantities of 12 and 15 pass while 3 and 25
// do not. Logical bounds are compared for equality. With no conditions, or no grid, each row
// passes.
bool TBBROWSERPRINT::CHECKCONDITION() {
    gui::BBROWSER* g = grid_of(OTBBROWSER);
    if (!g) return true;
    std::vector<gui::BDATACOLUMN*> open = g->open_columns();
    for (const Value& cv : ACONDITIONS) {
        rt::Array c = cv.array_value();
        const size_t j = static_cast<size_t>(c.get(1).number_value());
        // A condition whose column is no longer open is skipped and does not reject the row.
        if (j < 1 || j > open.size()) continue;
        const Value v = g->cell_value(*open[j - 1]);
        const Value from = c.get(2), upto = c.get(3);
        if (!from.is_nil() && !(from.is_logical() ? rt::equal(v, from) : rt::compare(v, from) >= 0)) return false;
        if (!upto.is_nil() && !(upto.is_logical() ? rt::equal(v, upto) : rt::compare(v, upto) <= 0)) return false;
    }
    return true;
}

// Puts the condition lines above the base class's own head line. A line longer than the page
// widens its row, since padc would otherwise cut it to the page width.
Value TBBROWSERPRINT::PRINTHEADLINE_() {
    for (const Value& l : ACONDLINES) {
        const std::string line = rt::string_or_empty(l);
        const int width = std::max<int>(PAGEWIDTH, static_cast<int>(line.size()));
        QOUTROW({Value(rt::padc(line, width)), Value(width), Value(3), Value(names::reports::value::FONTNORMAL())});
    }
    return Value(TBWINREPORT::PRINTHEADLINE());
}

// Runs the whole report and returns true even when there is no server, in which case it only ends
// the printing. The grid's record and its notifications are changed for the run and put back at
// the end.
bool TBBROWSERPRINT::START_() {
    gui::BBROWSER* g = grid_of(OTBBROWSER);
    gui::GridServer* s = g ? g->server() : nullptr;
    STATUSMESSAGE({Value("Generating Report ..."), Value(1)});
    if (!s) return rt::is_true(PRINTOFF({Value(true), Value(), Value(false)})) || true;
    const int keep = s->recno();
    rt::send(*g, dbf::msg::SUSPENDNOTIFICATION());
    // Without this the run starts at the row the grid stands on and leaves out those before it.
    if (LGOTOP) s->go_top();
    // Must come before the loop: CHECKCONDITION needs ACONDITIONS, and PRINTHEADLINE_ needs
    // ACONDLINES when the heading is printed.
    ADDCONDITIONS();
    int serial = 1, last = 0;
    std::vector<gui::BDATACOLUMN*> open = g->open_columns();
    // The second test ends the loop when skip leaves the server on the same record without
    // reporting the end, which would otherwise repeat forever.
    while (!s->eof() && s->recno() != last) {
        if (CHECKCONDITION()) {
            // The heading waits for the first row that passes, so a run in which none does prints
            // no heading here. Serial counts printed rows, not records.
            if (serial == 1) PRINTHEADING({});
            rt::assign(ACOLS.get(1), gui::msg::VALUE(), Value(serial));
            for (size_t j = 1; j <= open.size() && j + 1 <= ACOLS.size(); ++j)
                rt::assign(ACOLS.get(j + 1), gui::msg::VALUE(), g->cell_value(*open[j - 1]));
            QOUTCOLS(Value(names::GRAPHWINDOW::Msg::DATA()));
            ++serial;
        }
        last = s->recno();
        s->skip(1);
    }
    if (LTOTAL) {
        QOUTHZLINE({});
        // Item 2 is the first grid column, so the caption stands there and not under the serial
        // number.
        if (ACOLS.size() >= 2) rt::assign(ACOLS.get(2), names::TBREPORTCOL::Msg::FOOTER(), Value("Total"));
        PRINTTOTALS(
            {Value(1), Value(true), Value(names::reports::value::NONE()), Value(names::reports::value::NONE())});
    } else if (g->footer_height > 0 && LGOTOP) {
        QOUTHZLINE({});
        rt::assign(ACOLS.get(1), gui::msg::VALUE(), Value());
        for (size_t j = 1; j <= open.size() && j + 1 <= ACOLS.size(); ++j) {
            const Value f = open[j - 1]->footer;
            rt::assign(ACOLS.get(j + 1), gui::msg::VALUE(), f.is_nil() ? Value() : Value(g->footer_text(*open[j - 1])));
        }
        QOUTCOLS(Value(names::GRAPHWINDOW::Msg::DATA()));
    }
    QOUTHZLINE({});
    rt::send(*g, dbf::msg::RESETNOTIFICATION());
    // The move back comes after notifications are restored, so it is made with them on.
    s->go_to(keep);
    STATUSMESSAGE({Value(""), Value(1)});
    PRINTOFF({Value(true), Value(), Value(false)});
    return true;
}

// The class is built once, at the first call, and being creatable it can be made by its name
// through rt::create.
const rt::Class& TBBROWSERPRINT::static_class() {
    using T = TBBROWSERPRINT;
    static const rt::Class& c = rt::ClassDef<T>("TBBROWSERPRINT", TBWINREPORT::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

/*
 * Shows the finished rows of a report in a browse grid and passes them on to the printer, a text
 * file, an Excel sheet, a DBF file or mail. CREATEGRIDBROWSER loads the report's rows into an
 * array server whose first field is a marker. A marker starting with 'R' means that the row's
 * content sits in the report's GRIDPROPERTYLIST under the same record number. Printing and text
 * output run through REDIRECTDATA and a redirection report fed by GRIDREPORTPRINTINGSTART, while
 * the Excel and DBF exports read the grid's server. Print and DBF output borrow the report's own
 * column objects: apply_grid_order puts the grid's order on them, and restore_natural_order has to
 * follow.
 */
#include "reports/windows/gridwindow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/appfolder.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/table.h"
#include "platform/gui/arrayserver.names.h"
#include "platform/gui/backend.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/ole/sheet.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/strfuncs.h"
#include "reports/fmtreport.names.h"
#include "reports/names.cls.h"
#include "reports/reportcol.names.h"
#include "reports/tbarray.names.h"
#include "reports/tbwinreport.h"
#include "reports/tbwinreport.names.h"
#include "reports/windows/gridwindow.names.h"
#include "reports/windows/names.cls.h"
#include "reports/windows/names.file.h"
#include "reports/windows/preview.h"
#include "reports/windows/preview.names.h"
#include "reports/windows/selectcolumn.names.h"
#include "ui/controls/names.cls.h"
#include "ui/core/names.cls.h"
#include "ui/dialogs/inputbox.names.h"
#include "ui/dialogs/names.cls.h"
#include "ui/grid/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/fieldfit.h"
#include "util/files.h"
#include "util/ui.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace GRIDWINDOW_decl {

using gui::ControlKind;

// Select Column is four dialog units wider than the resource made it (its
// bold caption needs them in the faces that stand in for Microsoft Sans
// Serif), taken from the room Show Graph has to spare.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCGRIDBROWSER",
     &names::reports_windows::cls::TBGRIDBROWSER,
     ControlKind::Custom,
     "",
     {5, 1, 505, 252},
     gui::WS_BORDER,
     "GridBrowser"},
    {101, "ODCGROUPBOX1", &uic::TBGROUPBOX, ControlKind::GroupBox, "Export To", {1, 254, 130, 22}, 0, "Export To"},
    {102,
     "OCCPBEXPORTTOEXCEL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Excel File",
     {3, 262, 43, 13},
     0,
     "&Excel File"},
    {103,
     "OCCPBEXPORTTOTEXTFILE",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Text File",
     {45, 262, 43, 13},
     0,
     "&Text File"},
    {104,
     "OCCPBEXPORTTODBFFILE",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&DBF File",
     {87, 262, 43, 13},
     0,
     "&DBF File"},
    {105, "OCCPBSEARCH", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Find", {132, 262, 56, 13}, 0, "&Find"},
    {106,
     "OCCPBCOLUMN",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Select Column",
     {188, 262, 60, 13},
     0,
     "&Select Column"},
    {107,
     "OCCPBFREEZECOL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Freeze Cols",
     {248, 262, 49, 13},
     0,
     "Freeze Cols"},
    {108,
     "OCCPBSHOWGRAPH",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "S&how Graph",
     {297, 262, 53, 13},
     0,
     "S&how Graph"},
    {109, "OCCEMAILREP", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&mail", {350, 262, 56, 13}, 0, "E&mail"},
    {110, "OCCPRINTREPORT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Print", {406, 262, 56, 13}, 0, "&Print"},
    {111, "OCCDESTROY", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {462, 262, 48, 13}, 0, "E&xit"},
};
// INIT passes this same declaration to begin and finish, and static_class builds the window class
// from it.
constexpr ui::WindowDecl kWindow{"GridWindow", {0, 0, 510, 276}, "Report", {"MS Shell Dlg", 8}, kControls};

// INIT gives the controls listed here the bold font. A push button added to kControls needs an
// entry here too, or it keeps its default face.
constexpr rt::NameConstant kButtons[] = {
    &::names::GRIDWINDOW::Ctl::OCCPBEXPORTTOEXCEL,   &::names::GRIDWINDOW::Ctl::OCCPBEXPORTTOTEXTFILE,
    &::names::GRIDWINDOW::Ctl::OCCPBEXPORTTODBFFILE, &::names::GRIDWINDOW::Ctl::OCCPBSEARCH,
    &::names::GRIDWINDOW::Ctl::OCCPBCOLUMN,          &::names::GRIDWINDOW::Ctl::OCCPBFREEZECOL,
    &::names::GRIDWINDOW::Ctl::OCCPBSHOWGRAPH,       &::names::GRIDWINDOW::Ctl::OCCEMAILREP,
    &::names::GRIDWINDOW::Ctl::OCCPRINTREPORT,       &::names::GRIDWINDOW::Ctl::OCCDESTROY};

}  // namespace GRIDWINDOW_decl

using GRIDWINDOW_decl::kButtons;

namespace {

// The items of a report list (a TBARRAY, or a plain array).
rt::Array items(const Value& list) {
    // A value that is neither an array nor an object with a LIST array gives an empty array, so
    // callers can loop over the result without a check.
    if (list.is_array()) return list.array_value();
    if (list.is_object() && rt::is_access(*list.object_value(), names::TBARRAY::Msg::LIST())) {
        Value v = rt::access(list, names::TBARRAY::Msg::LIST());
        if (v.is_array()) return v.array_value();
    }
    return rt::Array();
}

// Nil for anything but an object, which lets calls be nested: attr(attr(col, OFIELDSPEC), VALTYPE)
// ends in nil when the column has no field spec.
Value attr(const Value& o, const rt::Symbol& name) {
    if (!o.is_object()) return Value();
    return rt::access(o, name);
}

// SYMNAME may hold a symbol or a text. A text is trimmed before it becomes a symbol, so that
// padding does not spoil the comparisons with the grid's column symbols.
rt::Symbol sym_of(const Value& col) {
    Value s = attr(col, names::TBREPORTCOL::Msg::SYMNAME());
    if (s.is_symbol()) return s.symbol_value();
    return rt::Symbol(rt::alltrim(rt::string_or_empty(s)));
}

std::string type_of(const Value& col) {
    return rt::string_or_empty(
        attr(attr(col, names::TBREPORTCOL::Msg::OFIELDSPEC()), names::FIELDSPEC::Msg::VALTYPE()));
}

// Missing and non-numeric values count as 0, and a fraction is cut off.
int int_attr(const Value& o, const rt::Symbol& name) {
    Value v = attr(o, name);
    return v.is_number() ? static_cast<int>(v.number_value()) : 0;
}

// Guarantees at least n characters, so that the callers may index position n - 1 of a short or
// empty marker. A longer text is returned whole: pad("R", 3)[2] is a blank, pad("R HP", 3)[2] is
// 'H'.
std::string pad(std::string s, size_t n) {
    if (s.size() < n) s.resize(n, ' ');
    return s;
}

TBWINREPORT* report_of(const Value& v) { return v.is_object() ? dynamic_cast<TBWINREPORT*>(v.object_value()) : nullptr; }

// Null when there is no grid, no server yet or a server of another class; callers test for it
// before they move or read rows.
gui::BARRAYSERVER* array_server(TBGRIDBROWSER* g) {
    if (!g) return nullptr;
    const Value& s = g->server_object();
    return s.is_object() ? dynamic_cast<gui::BARRAYSERVER*>(s.object_value()) : nullptr;
}

// Reads the server's current row, so the server must be positioned first. Position 1 of the marker
// is 'R' for a row kept in the property list, position 3 is 'H' when that row is a horizontal
// line, and position 4 is 'P' when a page skip follows it. "R HP" is thus a line with a page skip
// after it.
std::string marker_of(gui::BARRAYSERVER& s) {
    return rt::string_or_empty(rt::send(s, dbf::msg::FIELDGET(), {Value(names::TBWINREPORT::Msg::SPECIALROW())}));
}

// The report's property entry of a row (by its number).
Value property_row(TBWINREPORT& r, int recno) {
    // Record numbers count from 1, as the list does. A number outside the list gives nil, which
    // callers turn into an empty row.
    rt::Array rows = items(r.GRIDPROPERTYLIST);
    return recno >= 1 && static_cast<size_t>(recno) <= rows.size() ? rows.get(static_cast<size_t>(recno)) : Value();
}

Value main_window() { return GOMAINWINDOW; }

}  // namespace

// ---- the grid's server and the grid --------------------------------------------------

const rt::Class& GRIDBROWSERARRAYSERVER::static_class() {
    using S = GRIDBROWSERARRAYSERVER;
    // Built once, on the first call. The parent's static_class() runs as an argument, so the
    // parent class exists before this one is defined on it.
    static const rt::Class& c = rt::ClassDef<S>("GRIDBROWSERARRAYSERVER", ui::MRWLBARRAYSERVER::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// Builds the block that decides whether a cell matches the sought value. Both flags are captured
// by value, so the block does not depend on the arguments of this call once it has returned.
Value TBGRIDBROWSER::SEEKCOLCOND_(rt::Args a) {
    const bool match_case = rt::is_true(a[0]);
    const bool exact = rt::is_true(a[1]);
    return Value(rt::make_block([match_case, exact](rt::Args b) -> Value {
        Value x = b[0];
        Value col = b[1];
        Value v = rt::access(col, gui::msg::VALUE());
        const bool left = int_attr(col, names::TBREPORTCOL::Msg::ALIGNMENT()) == 1;
        // Only texts are upper-cased; numbers, dates and other kinds pass through unchanged.
        auto up = [](const Value& t) { return t.is_string() ? Value(rt::upper(t.string_value())) : t; };
        // The exact test takes the cell as stored, leading blanks included; only the looser test
        // below strips them.
        if (exact) return Value(match_case ? rt::exact_equal(x, v) : rt::exact_equal(up(x), up(v)));
        Value cell = match_case ? v : up(v);
        // Columns whose ALIGNMENT is not 1 can carry leading blanks. They are dropped from the
        // cell so that a typed "120" can meet a stored "   120".
        if (!left && cell.is_string()) cell = Value(rt::ltrim(cell.string_value()));
        return Value(rt::equal(cell, match_case ? x : up(x)));
    }));
}

Value TBGRIDBROWSER::COLUMNRESIZE(rt::Args a) {
    Value r = ui::TBBROWSER::COLUMNRESIZE(a);
    REFRESH({});
    return r;
}

// Puts the report's class and trimmed name in front of the inherited section name, which keeps the
// settings of different reports apart. With class TBWINREPORT, name "Sales " and an inherited
// "Grid" the result is "TBWINREPORT_SalesGrid". Without a report the inherited name stands alone,
// so the owner's OTBWINREPORT has to be set before a layout is looked up.
std::string TBGRIDBROWSER::INISECTIONNAME() {
    std::string s = ui::TBBROWSER::INISECTIONNAME();
    Value w = owner();
    Value rep = w.is_object() && rt::is_access(*w.object_value(), ::names::GRIDWINDOW::Msg::OTBWINREPORT())
                    ? rt::access(w, ::names::GRIDWINDOW::Msg::OTBWINREPORT())
                    : Value();
    if (!rep.is_object()) return s;
    std::string name = rep.object_value()->class_name().name();
    return name + "_" + rt::alltrim(rt::string_or_empty(rt::access(rep, names::TBWINREPORT::Msg::REPONAME()))) + s;
}

// Column selection belongs to the owner window, because its ACOLSELECT records what is chosen.
Value TBGRIDBROWSER::TBBROWSERSETCOLUMNS(rt::Args) {
    Value w = owner();
    return w.is_object() ? rt::send(w, ::names::GRIDWINDOW::Msg::PBCOLUMN()) : Value();
}

// Nil stands for an ordinary row or the end of the data; a text, even an empty one, stands for an
// 'R' row.
Value TBGRIDBROWSER::ROWBANDTEXT() {
    gui::BARRAYSERVER* s = array_server(this);
    if (!s || s->eof()) return Value();
    const std::string marker = marker_of(*s);
    if (pad(marker, 2)[0] != 'R') return Value();
    // For a line row the text comes from the first open column, not from the dashes GETROWVALUE
    // would build. With no column open it is empty.
    if (pad(marker, 3)[2] == 'H') {
        std::vector<gui::BDATACOLUMN*> cols = open_columns();
        return Value(cols.empty() ? std::string() : rt::rtrim(cell_text(*cols.front())));
    }
    Value w = owner();
    return w.is_object() && rt::is_method(*w.object_value(), ::names::GRIDWINDOW::Msg::GETROWVALUE())
               ? rt::send(w, ::names::GRIDWINDOW::Msg::GETROWVALUE())
               : Value(std::string());
}

// Takes a column number among the open columns, a row position, a record number and an array for
// left, top, right and bottom. False is returned only for a column number out of range. A row that
// cannot be placed still returns true, with top and bottom both -1.
bool TBGRIDBROWSER::GETCELLRECT(rt::Args a) {
    std::vector<gui::BDATACOLUMN*> cols = open_columns();
    const int n = a[0].is_number() ? static_cast<int>(a[0].number_value()) : 0;
    if (n < 1 || n > static_cast<int>(cols.size())) return false;
    const int row_pos = a[1].is_number() ? static_cast<int>(a[1].number_value()) : 0;
    const int rec = a[2].is_number() ? static_cast<int>(a[2].number_value()) : 0;
    const int data_top = caption_height, data_right = client_size().width, h = row_height();
    std::vector<int> shown = shown_records();
    const auto at = std::find(shown.begin(), shown.end(), rec);
    bool special = false, placed = true;
    int top = -1;
    if (at != shown.end()) {
        // The row's kind, read with the server put back where it stood.
        if (gui::BARRAYSERVER* s = array_server(this)) {
            // Finding out the row's kind means moving the server, so notifications are held back
            // until it stands where it was.
            Quiet quiet(*this);
            rt::send(server_object(), dbf::msg::SUSPENDNOTIFICATION());
            const int keep = s->recno();
            const bool at_eof = s->eof();
            s->go_to(rec);
            special = pad(marker_of(*s), 2)[0] == 'R';
            // At the end of the data there is no record to return to. Going to the last row and
            // skipping one step restores that state.
            if (at_eof) {
                s->go_bottom();
                s->skip(1);
            } else {
                s->go_to(keep);
            }
            rt::send(server_object(), dbf::msg::RESETNOTIFICATION());
        }
        // The row's place among the shown records times the row height, below the captions. With
        // captions 20 high and rows of 16, the third shown record starts at 20 + 2 * 16 = 52.
        top = data_top + static_cast<int>(at - shown.begin()) * h;
    } else if (row_pos > 0 && !shown.empty()) {
        // Rows of this grid's server follow their record numbers.
        top = data_top + (row_pos - shown.front()) * h;
    } else {
        placed = false;
    }
    int left = 0, right = data_right;
    // An 'R' row keeps the full client width set above, whichever column was asked for. For other
    // rows the widths of the open columns before n are added up: widths 50, 80, 60 and n = 3 give
    // left 130 and right 190.
    if (!special) {
        left = 0;
        for (int i = 0; i < n - 1; ++i) left += cols[static_cast<size_t>(i)]->width;
        right = left + cols[static_cast<size_t>(n - 1)]->width;
    }
    if (a[3].is_array()) {
        rt::Array box = a[3].array_value();
        if (box.size() < 4) box.resize(4);
        box.at(1) = Value(left);
        box.at(2) = Value(top);
        box.at(3) = Value(right);
        box.at(4) = Value(placed ? top + h : -1);
    }
    return true;
}

const rt::Class& TBGRIDBROWSER::static_class() {
    using B = TBGRIDBROWSER;
    static const rt::Class& c = rt::ClassDef<B>("TBGRIDBROWSER", ui::TBBROWSER::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- the window ---------------------------------------------------------------------

TBGRIDBROWSER* GRIDWINDOW::grid() {
    // The control is looked up anew on each call, and the result is null when it is absent or of
    // another class, so callers test it.
    Value g = ui::control(*this, ::names::GRIDWINDOW::Ctl::ODCGRIDBROWSER());
    return g.is_object() ? dynamic_cast<TBGRIDBROWSER*>(g.object_value()) : nullptr;
}

// The fonts are assigned between begin and finish, when the controls can be looked up by name.
// Courier New gives each character the same width, which suits the column widths CREATEGRIDBROWSER
// derives from field lengths.
Value GRIDWINDOW::INIT(rt::Args a) {
    begin(GRIDWINDOW_decl::kWindow, a);
    gui::FontSpec courier;
    courier.face = "Courier New";
    courier.point_size = 8;
    gui::FontSpec bold;
    bold.face = "Microsoft Sans Serif";
    bold.point_size = 8;
    bold.bold = true;
    rt::assign(ui::control(*this, ::names::GRIDWINDOW::Ctl::ODCGRIDBROWSER()), gui::msg::FONT(),
               gui::make_font(courier));
    Value bold_font = gui::make_font(bold);
    for (auto b : kButtons) rt::assign(ui::control(*this, b()), gui::msg::FONT(), bold_font);
    finish(GRIDWINDOW_decl::kWindow, a);
    return Value();
}

Value GRIDWINDOW::POSTINIT(rt::Args a) {
    // The fourth argument carries the report. OTBWINREPORT must be set before CREATEGRIDBROWSER,
    // which reads the report from there, as does the grid's INISECTIONNAME.
    if (report_of(a[3])) {
        OTBWINREPORT = a[3];
        set_caption(report_of(a[3])->REPONAME);
        CREATEGRIDBROWSER();
    }
    // Read after the grid has been filled, so that a count set while its columns were being
    // prepared is taken over.
    if (TBGRIDBROWSER* g = grid()) g->frozen = g->NFCOLS;
    return ui::TBDATAWINDOW::POSTINIT(a);
}

// Builds the server's structure and the grid's columns from COLUMNLIST, hides the marker column,
// settles which columns are open and hands over the rows last. False means that the report, the
// grid or the data is missing, and the grid then gets no server.
bool GRIDWINDOW::CREATEGRIDBROWSER() {
    TBWINREPORT* rep = report_of(OTBWINREPORT);
    TBGRIDBROWSER* g = grid();
    if (!rep || !g) return false;
    rt::Array rows = items(rep->GRIDDATALIST);
    if (rows.empty()) {
        util::ui().info_box(Value(this), "Information", "No data exist to browse.");
        return false;
    }
    rt::Array cols = items(rep->COLUMNLIST);
    rt::Array structure, entries;
    for (const Value& col : cols) {
        const rt::Symbol sym = sym_of(col);
        const int len = int_attr(attr(col, names::TBREPORTCOL::Msg::OFIELDSPEC()), dbf::msg::LENGTH());
        // One field per column, the marker included and in COLUMNLIST order.
        // GRIDREPORTPRINTINGSTART and the DBF export count on this order when they read fields by
        // number.
        structure.add(Value(rt::Array{Value(sym.name()), Value(type_of(col)), Value(len), Value(0)}));
        // Leaves some air beside the value, a fifth of its length but at least 2: length 5 gives
        // 7, length 30 gives 36.
        const int width = len + std::max(2, len / 5);
        entries.add(Value(rt::Array{attr(col, names::TBREPORTCOL::Msg::CAPTIONSL()), Value(sym), Value(width),
                                    attr(col, names::TBREPORTCOL::Msg::ALIGNMENT())}));
    }
    Value server(rt::create(names::reports_windows::cls::GRIDBROWSERARRAYSERVER(), {Value(structure)}));
    g->USEWITHFS({server, Value(), Value(), Value(), Value(entries)});
    Value conditions = rt::is_access(*rep, names::TBWINREPORT::Msg::COLORCONDITIONLIST())
                           ? rt::access(*rep, names::TBWINREPORT::Msg::COLORCONDITIONLIST())
                           : Value();
    rt::Array condition_items = items(conditions);
    // A BCOLORCONDITIONLIST keeps its conditions in its own items member, which then takes the
    // place of what items() found.
    if (auto* l = dynamic_cast<gui::BCOLORCONDITIONLIST*>(conditions.is_object() ? conditions.object_value() : nullptr))
        condition_items = l->items;
    for (const Value& c : condition_items) {
        if (auto* cc = dynamic_cast<gui::BCOLORCONDITION*>(c.is_object() ? c.object_value() : nullptr)) {
            // The condition object is tied to the new server before the grid gets it, so that it
            // looks at this grid's rows. It is the report's own object that is changed here.
            cc->server = server;
            g->color_conditions->items.add(c);
        }
    }
    // Only the column is closed. The field stays in the server, where marker_of goes on reading
    // it.
    g->CLOSECOLUMN({Value(names::TBWINREPORT::Msg::SPECIALROW())});
    const bool saved = g->ISCOLUMNPOSSAVED();
    ACOLSELECT = rt::Array();
    // Starts at 2 because column 1 is the marker. Entry k of ACOLSELECT therefore belongs to
    // column k + 1 of COLUMNLIST, a pairing apply_grid_order relies on. Each entry holds the
    // symbol, the selected flag and the caption.
    for (size_t i = 2; i <= cols.size(); ++i) {
        Value col = cols.get(i);
        const rt::Symbol sym = sym_of(col);
        // A saved layout wins: a column counts as selected if the grid has it open. Without one
        // the report's LPRINTABLE flag decides.
        const bool selected = saved ? !g->GETOPENCOLUMN({Value(sym)}).is_nil()
                                    : rt::is_true(attr(col, names::TBREPORTCOL::Msg::LPRINTABLE()));
        ACOLSELECT.add(Value(rt::Array{Value(sym), Value(selected), attr(col, names::TBREPORTCOL::Msg::CAPTIONSL())}));
        if (!selected) g->CLOSECOLUMN({Value(sym)});
    }
    // The rows go in once the columns are settled, and the server is put on the first row before
    // the notification goes out.
    if (auto* s = dynamic_cast<gui::BARRAYSERVER*>(server.object_value())) {
        s->use(rows);
        s->go_top();
        s->notify(10);
    }
    return true;
}

// Gives the text of the server's current row if it is an 'R' row, and an empty text for any other.
// The Excel export and ROWBANDTEXT both call it, so it must not move the server.
std::string GRIDWINDOW::GETROWVALUE() {
    gui::BARRAYSERVER* s = array_server(grid());
    TBWINREPORT* rep = report_of(OTBWINREPORT);
    if (!s || !rep) return {};
    const std::string marker = marker_of(*s);
    if (pad(marker, 2)[0] != 'R') return {};
    Value entry = property_row(*rep, s->recno());
    rt::Array pieces = entry.is_array() ? entry.array_value() : rt::Array();
    if (pad(marker, 3)[2] == 'H') {
        // The first element of the first piece is the length of the line, drawn as three dashes
        // per unit: a length of 4 gives 12 dashes. A length that is missing or not a number gives
        // an empty text.
        Value first = pieces.get(1);
        const int n = first.is_array() && first.array_value().get(1).is_number()
                          ? static_cast<int>(first.array_value().get(1).number_value())
                          : 0;
        std::string out;
        for (int i = 0; i < n; ++i) out += "---";
        return out;
    }
    std::string out;
    // A piece is either an array with its text in first place or a plain value. The pieces are
    // joined without a separator, so {"Total "} and {"120"} become "Total 120".
    for (const Value& p : pieces) out += rt::string_or_text(p.is_array() ? p.array_value().get(1) : p);
    return out;
}

Value GRIDWINDOW::SHOW(rt::Args a) {
    // The second argument switches between two uses of the window: when true, the Excel and DBF
    // buttons work and Print is off, otherwise the reverse. The text export button is not touched.
    const bool export_run = rt::is_true(a[1]);
    auto set = [this](const rt::Symbol& member, bool on) {
        Value c = ui::control(*this, member);
        if (c.is_object()) rt::send(c, on ? gui::msg::ENABLE() : gui::msg::DISABLE());
    };
    set(::names::GRIDWINDOW::Ctl::OCCPBEXPORTTOEXCEL(), export_run);
    set(::names::GRIDWINDOW::Ctl::OCCPBEXPORTTODBFFILE(), export_run);
    set(::names::GRIDWINDOW::Ctl::OCCPRINTREPORT(), !export_run);
    ui::TBDATAWINDOW::SHOW({a[0]});
    SHOWINCENTER({});
    return Value(this);
}

Value GRIDWINDOW::PBSEARCH(rt::Args) {
    if (!rt::is_class(names::ui_grid::cls::BROWSERSEARCHWINDOW())) return Value();
    Value w(rt::create(names::ui_grid::cls::BROWSERSEARCHWINDOW(),
                       {owner(), Value(), ui::control(*this, ::names::GRIDWINDOW::Ctl::ODCGRIDBROWSER())}));
    return rt::send(w, gui::msg::SHOW());
}

// The dialog works on a clone, and ACOLSELECT is replaced only after a confirmed choice with at
// least one column on. The result is nil in every case, so a caller has to look at ACOLSELECT
// itself.
Value GRIDWINDOW::SELECTFIELDWIN(rt::Args) {
    rt::Array copy = ACOLSELECT.clone();
    rt::Array display;
    // The list shown has one caption per row of copy, in the same order, so that positions in the
    // two match.
    for (const Value& row : copy) display.add(Value(rt::Array{row.array_value().get(3)}));
    if (!rt::is_class(names::ui_dialogs::cls::SELECTIONWITHSELECTEDWINDOW())) return Value();
    Value w(rt::create(names::ui_dialogs::cls::SELECTIONWITHSELECTEDWINDOW(), {owner()}));
    const bool ok = rt::is_true(rt::send(w, gui::msg::SHOW(),
                                         {Value(), Value(display), Value(copy), Value("Select Columns"),
                                          gui::make_point({0, 0}), Value(5), Value(2)}));
    if (!ok) return Value();
    // A grid without columns would have nothing to show, so an empty choice is refused and the
    // former one stays.
    const bool any = std::any_of(copy.begin(), copy.end(), [](const Value& r) { return rt::is_true(r.array_value().get(2)); });
    if (any)
        ACOLSELECT = copy;
    else
        util::ui().error_box(Value(this), "Select Atleast One Column");
    return Value();
}

Value GRIDWINDOW::PBCOLUMN(rt::Args) {
    TBGRIDBROWSER* g = grid();
    if (!g) return Value(false);
    // The columns are about to be closed and opened again, which is not done while some of them
    // are frozen.
    if (g->NFCOLS != 0) {
        util::ui().info_box(main_window(), "Information", "Please Unfreeze All The Columns ");
        return Value(false);
    }
    SELECTFIELDWIN({});
    // Closes by position: once column 1 is gone the next one takes its place. The loop ends when
    // no column is open, or after as many rounds as ACOLSELECT has entries.
    for (size_t i = 0; i < ACOLSELECT.size() && !g->open_columns().empty(); ++i) g->CLOSECOLUMN({Value(1)});
    // Opens the selected columns in the order of ACOLSELECT, so an order made by dragging is not
    // carried over. This also happens after a cancelled dialog, with the former selection.
    for (const Value& row : ACOLSELECT)
        if (rt::is_true(row.array_value().get(2))) g->OPENCOLUMN({row.array_value().get(1)});
    g->REFRESH({});
    g->COLUMNPOSWIDTHSAVE({Value(false)});
    return Value(this);
}

Value GRIDWINDOW::PBFREEZECOL(rt::Args) {
    TBGRIDBROWSER* g = grid();
    if (!g) return Value(true);
    // The layout is saved with the present count before the user is asked for a new one.
    g->COLUMNPOSWIDTHSAVE({Value(false), Value(g->NFCOLS)});
    if (!rt::is_class(names::ui_dialogs::cls::INPUTBOX())) return Value(true);
    Value box(rt::create(names::ui_dialogs::cls::INPUTBOX(), {Value(this)}));
    Value spec(rt::create(names::core::cls::NUMERICFS(), {Value(5), Value(0)}));
    Value answer = rt::send(box, gui::msg::SHOW(),
                            {Value(), Value("Enter No. of Columns To Freeze"), spec, Value(g->NFCOLS), Value(true)});
    // An answer that is not a number counts as 0, which PBCOLUMN reads as nothing being frozen.
    g->NFCOLS = answer.is_number() ? static_cast<int32_t>(answer.number_value()) : 0;
    if (rt::is_true(rt::access(box, names::ui::INPUTBOX::Msg::OKPRESSED()))) {
        for (const Value& row : ACOLSELECT)
            if (rt::is_true(row.array_value().get(2))) g->OPENCOLUMN({row.array_value().get(1)});
        g->frozen = g->NFCOLS;
        g->REFRESH({});
    }
    return Value(true);
}

Value GRIDWINDOW::PBSHOWGRAPH(rt::Args) {
    // The column window for the graph is made once and kept in OSELCOLUMNWIN until DESTROY; later
    // calls show the same one again. If it cannot be created, nothing happens.
    if (!OSELCOLUMNWIN.is_object()) {
        rt::Ref<rt::Object> w =
            rt::try_create(names::reports_windows::cls::SELECTCOLUMN(), {owner(), Value(), Value(), Value(this)});
        if (!w) return Value(this);
        OSELCOLUMNWIN = Value(w);
    }
    Value browser = rt::access(OSELCOLUMNWIN, names::SELECTCOLUMN::Ctl::ODCCOLBROWSER());
    if (browser.is_object()) rt::send(browser, gui::msg::SETFOCUS());
    rt::send(OSELCOLUMNWIN, gui::msg::SHOW());
    return Value(this);
}

Value GRIDWINDOW::KEYUP(gui::KEYEVENT* e) {
    Value r = ui::TBDATAWINDOW::KEYUP(e);
    const gui::Model& m = gui::model();
    // Only a plain Escape closes the window; with Shift, Ctrl or Alt held it is left alone.
    // ENDWINDOW comes after the inherited handling, because the window may be on its way out
    // afterwards.
    if (e && e->KEYCODE() == gui::VK_ESCAPE && !m.key_down(gui::VK_SHIFT) && !m.key_down(gui::VK_CONTROL) &&
        !m.key_down(gui::VK_MENU))
        ENDWINDOW({});
    return r;
}

Value GRIDWINDOW::DESTROY(rt::Args a) {
    // The layout has to be saved while the grid control can still be found, so this comes before
    // the inherited DESTROY.
    if (TBGRIDBROWSER* g = grid()) g->COLUMNPOSWIDTHSAVE({Value(false), Value(g->NFCOLS)});
    // A reference of its own keeps the report reachable after the inherited DESTROY, for the
    // PREVIEWDESTROY message at the end.
    Value keep_report = OTBWINREPORT;
    ui::TBDATAWINDOW::DESTROY(a);
    if (OSELCOLUMNWIN.is_object()) {
        rt::try_send(OSELCOLUMNWIN, gui::msg::DESTROY());
        OSELCOLUMNWIN = Value();
    }
    if (keep_report.is_object()) rt::try_send(keep_report, names::PREVIEWWINDOW::Msg::PREVIEWDESTROY());
    return Value(true);
}

Value GRIDWINDOW::CELLDOUBLECLICK(rt::Args) {
    gui::BARRAYSERVER* s = array_server(grid());
    // The marker must be exactly "D"; headings, totals and other rows with a different marker do
    // not react to a double click.
    if (s && !s->eof() && marker_of(*s) == "D" && OTBWINREPORT.is_object())
        rt::try_send(OTBWINREPORT, names::TBWINREPORT::Msg::GRIDCELLDOUBLECLICK(), {grid()->server_object()});
    return Value(true);
}

// ---- printing through the redirection report ---------------------------------------

std::vector<rt::Symbol> GRIDWINDOW::apply_grid_order() {
    // Numbers the report's columns in the grid's order: first the open ones as they stand, then
    // the closed ones. With C and A open and B closed, PPRINTORDER becomes 2, 3 and 4. The marker
    // leads the returned list but its own number is not changed. The caller must run
    // restore_natural_order when its output is done.
    std::vector<rt::Symbol> order{names::TBWINREPORT::Msg::SPECIALROW()};
    TBGRIDBROWSER* g = grid();
    TBWINREPORT* rep = report_of(OTBWINREPORT);
    if (!g || !rep) return order;
    for (gui::BDATACOLUMN* c : g->open_columns()) order.push_back(c->namesym);
    for (auto& c : g->columns())
        if (std::find(order.begin(), order.end(), c->namesym) == order.end()) order.push_back(c->namesym);
    rt::Array cols = items(rep->COLUMNLIST);
    for (size_t i = 2; i <= order.size(); ++i) {
        for (size_t p = 1; p <= cols.size(); ++p) {
            Value col = cols.get(p);
            if (sym_of(col) != order[i - 1]) continue;
            rt::assign(col, names::TBREPORTCOL::Msg::PPRINTORDER(), Value(static_cast<int32_t>(i)));
            // Column p pairs with entry p - 1 of ACOLSELECT, since the marker has no entry; this
            // holds only while COLUMNLIST is in natural order. The flag written here stays, as
            // restore_natural_order resets nothing but the order.
            if (p >= 2 && p - 1 <= ACOLSELECT.size())
                rt::assign(col, names::TBREPORTCOL::Msg::LPRINTABLE(), ACOLSELECT.get(p - 1).array_value().get(2));
            break;
        }
    }
    return order;
}

// Copies NPRINTORDER back into PPRINTORDER and sorts the list by it, undoing apply_grid_order and
// the sort made for printing. Code that takes column 1 for the marker, or pairs columns with
// ACOLSELECT by position, depends on this order.
void GRIDWINDOW::restore_natural_order() {
    TBWINREPORT* rep = report_of(OTBWINREPORT);
    if (!rep) return;
    for (const Value& col : items(rep->COLUMNLIST))
        rt::assign(col, names::TBREPORTCOL::Msg::PPRINTORDER(), attr(col, names::TBREPORTCOL::Msg::NPRINTORDER()));
    if (rep->COLUMNLIST.is_object())
        rt::try_send(rep->COLUMNLIST, names::TBARRAY::Msg::SORT(),
                     {Value(), Value(), Value(rt::make_block([](rt::Args b) {
                          return Value(int_attr(b[0], names::TBREPORTCOL::Msg::NPRINTORDER()) <
                                       int_attr(b[1], names::TBREPORTCOL::Msg::NPRINTORDER()));
                      }))});
}

// The arguments are the output option, a flag and a file name; option 2 prints, and the text
// export and mail use 3. EXPOSE gets this window together with "GridReportPrinting", the name that
// GRIDREPORTPRINTINGDEFINECOLUMNS and GRIDREPORTPRINTINGSTART begin with. Returns the output
// file's name, or an empty text when either report is missing.
Value GRIDWINDOW::REDIRECTDATA(rt::Args a) {
    TBWINREPORT* rep = report_of(OTBWINREPORT);
    const bool printer = a[0].is_number() && a[0].number_value() == 2;
    rt::Ref<rt::Object> red = rt::try_create(names::reports::cls::TBREPORTREDIRECTION(),
                                             {main_window(), Value(true), Value(true), Value(printer)});
    if (!red || !rep) return Value(std::string());
    rt::send(*red, gui::msg::EXPOSE(),
             {Value(rep->REPONAME), Value(this), Value("GridReportPrinting"), a[0], a[1], Value(false), a[2]});
    return Value(rt::string_or_empty(rt::access(*red, names::TBWINREPORT::Msg::OUTPUTFILE())));
}

Value GRIDWINDOW::PRINTREPORT(rt::Args) {
    REDIRECTDATA({Value(2), Value(false), Value(std::string())});
    return Value();
}

// Nothing is defined here, because GRIDREPORTPRINTINGSTART passes on the columns of the report in
// the grid.
Value GRIDWINDOW::GRIDREPORTPRINTINGDEFINECOLUMNS(rt::Args) { return Value(true); }

// Feeds the redirection report given as first argument: it takes over the columns and settings,
// then walks the server from the first row to the last and sends each row on. At the end column
// order, current record and notifications are put back.
Value GRIDWINDOW::GRIDREPORTPRINTINGSTART(rt::Args a) {
    Value red = a[0];
    TBWINREPORT* rep = report_of(OTBWINREPORT);
    gui::BARRAYSERVER* s = array_server(grid());
    if (!red.is_object() || !rep || !s) return Value(true);
    // The redirection report works on the very same column objects.
    Value list = rep->COLUMNLIST;
    if (list.is_object()) {
        rt::Ref<rt::Object> copy = rt::clone(*list.object_value());
        rt::assign(red, names::TBWINREPORT::Msg::COLUMNLIST(), Value(copy));
    } else {
        rt::assign(red, names::TBWINREPORT::Msg::COLUMNLIST(), list);
    }
    // Must come before the sort below, which reads PPRINTORDER. As the column objects are shared,
    // the order and the LPRINTABLE flags reach the redirection report as well.
    apply_grid_order();
    rt::assign(red, names::TBWINREPORT::Msg::REPONAME(), Value(rep->REPONAME));
    // Both style settings are in place before COLSPRNWIDTHRESET is sent, so that the reset finds
    // this report's values.
    rt::assign(red, names::TBREPORTCOL::Msg::COLCOMPRESS(), rt::access(*rep, names::TBWINREPORT::Msg::COLCOMPRESS()));
    rt::assign(red, names::TBREPORTCOL::Msg::COLELITE(), rt::access(*rep, names::TBWINREPORT::Msg::COLELITE()));
    rt::send(red, names::TBWINFMTREPORT::Msg::COLSPRNWIDTHRESET());
    const int option = int_attr(red, names::TBWINREPORT::Msg::PRINTOPT());
    if (!rt::is_true(attr(red, names::TBWINREPORT::Msg::DOSBASED()))) {
        Value printer = attr(red, names::TBWINREPORT::Msg::OPRINTER());
        // The printer is given first in both cases; option 2 also plots to it, while the other
        // options plot to the screen object.
        rt::send(red, names::TBWINFMTREPORT::Msg::SETPLOTTER(),
                 {printer, option == 2 ? printer : attr(red, names::TBWINREPORT::Msg::OSCREEN())});
    }
    // Sorts the report's own list in place, which is why restore_natural_order has to run before
    // this method ends.
    if (list.is_object())
        rt::try_send(list, names::TBARRAY::Msg::SORT(),
                     {Value(), Value(), Value(rt::make_block([](rt::Args b) {
                          return Value(int_attr(b[0], names::TBREPORTCOL::Msg::PPRINTORDER()) <
                                       int_attr(b[1], names::TBREPORTCOL::Msg::PPRINTORDER()));
                      }))});
    rt::Array cols = items(list);
    const int keep = s->recno();
    rt::send(*s, dbf::msg::SUSPENDNOTIFICATION());
    s->go_top();
    // Positions in the property list are measured on the report's page width and must be converted
    // to that of the redirection report. Widths of 600 and 1200 give a scale of 2, so position 50
    // becomes 100. A page width of 0 leaves positions as they are instead of dividing by it.
    const double scale = rep->PAGEWIDTH > 0
                             ? static_cast<double>(int_attr(red, names::TBWINREPORT::Msg::PAGEWIDTH())) / rep->PAGEWIDTH
                             : 1.0;
    auto scaled = [scale](const Value& v) { return Value(static_cast<int32_t>(v.is_number() ? v.number_value() * scale : 0)); };
    while (!s->eof()) {
        const std::string marker = marker_of(*s);
        if (pad(marker, 2)[0] != 'R') {
            for (size_t i = 2; i <= cols.size(); ++i) {
                Value col = cols.get(i);
                // The list is now in print order, but the server's fields are still in natural
                // order behind the marker. The column with NPRINTORDER 3 is therefore read from
                // field 4, wherever it stands in the list.
                rt::assign(col, gui::msg::TEXTVALUE(),
                           s->field(int_attr(col, names::TBREPORTCOL::Msg::NPRINTORDER()) + 1));
            }
            rt::send(red, names::TBWINREPORT::Msg::QOUTCOLS(), {Value(::names::gui::BARRAYSERVER::Msg::DATA())});
        } else {
            Value entry = property_row(*rep, s->recno());
            rt::Array pieces = entry.is_array() ? entry.array_value() : rt::Array();
            if (pad(marker, 3)[2] == 'H') {
                // A line row has one piece: length, flag, a third value and start. A missing third
                // value becomes 1 and a missing start 0; option 3 forces the flag to true. Only
                // length and start are scaled.
                rt::Array line = pieces.get(1).is_array() ? pieces.get(1).array_value() : rt::Array();
                Value flag = option == 3 ? Value(true) : line.get(2);
                Value third = line.get(3).is_nil() ? Value(1) : line.get(3);
                Value start = line.get(4).is_nil() ? Value(0) : scaled(line.get(4));
                rt::send(red, names::TBWINFMTREPORT::Msg::QOUTHZLINE(), {scaled(line.get(1)), flag, third, start});
            } else {
                // QOUTROW opens the row and each piece is then added to it by QQOUTROW. Only the
                // second element of a piece is a position and gets scaled.
                rt::send(red, names::TBWINREPORT::Msg::QOUTROW());
                for (const Value& p : pieces) {
                    rt::Array piece = p.is_array() ? p.array_value() : rt::Array();
                    rt::send(red, names::TBWINREPORT::Msg::QQOUTROW(),
                             {piece.get(1), scaled(piece.get(2)), piece.get(3), piece.get(4)});
                }
            }
            // The page skip comes after the row has gone out, so the marked row is still on the
            // old page. Only 'R' rows are tested for it.
            if (pad(marker, 4)[3] == 'P') rt::send(red, names::TBWINREPORT::Msg::SKIPPAGE());
        }
        s->skip(1);
    }
    restore_natural_order();
    s->go_to(keep);
    rt::send(*s, dbf::msg::RESETNOTIFICATION());
    return Value(true);
}

// ---- exports and mail -----------------------------------------------------------------

std::string GRIDWINDOW::choose_file(const char* pattern, const char* list, const char* name) {
    // The dialog starts in MRWLTEMP under the program's folder, or is given an empty folder when
    // no application object is set. An empty result tells the export methods to stop without
    // writing.
    Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    Value folder = app.is_object() ? Value(core::add_exec_path(app, "MRWLTEMP")) : Value(std::string());
    if (!rt::is_class(names::ui_core::cls::FILESAVEDIALOG())) return {};
    Value dlg(rt::create(names::ui_core::cls::FILESAVEDIALOG(), {Value(this), Value(pattern)}));
    return rt::string_or_empty(rt::send(dlg, gui::msg::SHOW(),
                                        {Value(), Value("Export To"), folder, Value(rt::Array{Value(list)}),
                                         Value(rt::Array{Value(name)})}));
}

Value GRIDWINDOW::EMAILFILE(rt::Args a) {
    TBWINREPORT* rep = report_of(OTBWINREPORT);
    Value title(rep ? rep->REPONAME : std::string());
    reports::EMAILFILE(title, title, a[0]);
    return Value(this);
}

Value GRIDWINDOW::EMAILREP(rt::Args) {
    std::string file = rt::string_or_empty(REDIRECTDATA({Value(3), Value(true), Value(std::string())}));
    if (!file.empty()) EMAILFILE({Value(file)});
    return Value(true);
}

Value GRIDWINDOW::PBEXPORTTOTEXTFILE(rt::Args) {
    const std::string file = choose_file("*.Txt", "*.TXT", "Text Files");
    if (file.empty()) return Value(false);
    const std::string out = rt::string_or_empty(REDIRECTDATA({Value(3), Value(true), Value(file)}));
    // The mail takes the name REDIRECTDATA reports back, not the one chosen in the dialog, so it
    // names the file the report says it wrote.
    if (!out.empty() && util::ui().yes_no_box(main_window(), "Export To Text", "Email " + out)) EMAILFILE({Value(out)});
    return Value(this);
}

Value GRIDWINDOW::PBEXPORTTOEXCEL(rt::Args) {
    // The workbook is an .xlsx file.
    const std::string file = choose_file("*.Xlsx", "*.Xlsx", "Excel Sheets");
    if (file.empty()) return Value(false);
    TBGRIDBROWSER* g = grid();
    if (!g) return Value(false);
    // The block below holds this reference, so the window outlives it for as long as the grid
    // keeps the block.
    const rt::Ref<GRIDWINDOW> self(this);
    // Tells the grid's export which rows are ordinary, to be written column by column. An empty
    // marker is padded to a blank and counts as ordinary.
    Value test(rt::make_block([](rt::Args b) {
        Value m = rt::send(b[0], dbf::msg::FIELDGET(), {Value(names::TBWINREPORT::Msg::SPECIALROW())});
        return Value(pad(rt::string_or_empty(m), 1)[0] != 'R');
    }));
    // Supplies the text for the 'R' rows; GETROWVALUE reads it from the row the server stands on.
    Value other(rt::make_block([self](rt::Args) { return Value(self->GETROWVALUE()); }));
    if (!rt::is_true(g->BBEXPORTXL({Value(file), test, other, Value(false)}))) return Value(false);
    if (util::ui().yes_no_box(main_window(), "Export To Excel", "Email " + file)) EMAILFILE({Value(file)});
    return Value(true);
}

// Writes one record per data row, skipping rows marked 'R' or 'C'. A value that fits its column's
// type goes into a field of its own, and the others are kept as text in RowData. The table grows
// under a ".part" name and takes the chosen name only when complete.
Value GRIDWINDOW::PBEXPORTTODBFFILE(rt::Args) {
    const std::string file = choose_file("*.DBF", "*.DBF", "Data Base Files");
    if (file.empty()) return Value(false);
    TBWINREPORT* rep = report_of(OTBWINREPORT);
    gui::BARRAYSERVER* s = array_server(grid());
    if (!rep || !s) return Value(false);
    std::vector<rt::Symbol> order = apply_grid_order();
    rt::Array cols = items(rep->COLUMNLIST);
    std::vector<dbf::FieldDef> fields;
    for (size_t i = 2; i <= order.size(); ++i) {
        for (size_t p = 1; p <= cols.size(); ++p) {
            Value col = cols.get(p);
            if (sym_of(col) != order[i - 1]) continue;
            // DBF field names hold at most ten characters, so CUSTOMERNAME1 and CUSTOMERNAME2 both
            // become CUSTOMERNA. A name already in the list, compared without regard to case, is
            // not added twice.
            std::string name = sym_of(col).name().substr(0, 10);
            const bool have = std::any_of(fields.begin(), fields.end(), [&](const dbf::FieldDef& f) { return rt::upper(f.name) == rt::upper(name); });
            if (rt::is_true(attr(col, names::TBREPORTCOL::Msg::LPRINTABLE())) && !have) {
                Value fs = attr(col, names::TBREPORTCOL::Msg::OFIELDSPEC());
                std::string type = rt::string_or_empty(attr(fs, names::FIELDSPEC::Msg::VALTYPE()));
                fields.push_back({name, type.empty() ? 'C' : type[0], int_attr(fs, dbf::msg::LENGTH()),
                                  int_attr(fs, dbf::msg::DECIMALS())});
            }
            break;
        }
    }
    // Two extra fields follow the columns: the row's marker, and the values that did not fit their
    // own field. The row loop looks them up by name.
    fields.push_back({"SpecialRow", 'C', 10, 0});
    fields.push_back({"RowData", 'C', 254, 0});
    const size_t n = fields.size();
    // Sorted by print order: the exported columns in the grid's order.
    std::vector<Value> sorted(cols.begin(), cols.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const Value& x, const Value& y) {
        return int_attr(x, names::TBREPORTCOL::Msg::PPRINTORDER()) <
               int_attr(y, names::TBREPORTCOL::Msg::PPRINTORDER());
    });
    // The work file lies beside the target, so a run that breaks off leaves no half-written table
    // under the chosen name.
    const std::string target = os::resolve(DEFAULTDIR(Value(file)));
    const std::string work = target + ".part";
    const int keep = s->recno();
    rt::send(*s, dbf::msg::SUSPENDNOTIFICATION());
    std::string error;
    // Exceptions stop here, so that the column order, the current record and the notifications are
    // put back after a failure too.
    try {
        dbf::Table::create(work, fields);
        std::unique_ptr<dbf::Table> t = dbf::Table::open(work, false, false);
        std::vector<char> buf(t->record_length());
        s->go_top();
        while (!s->eof()) {
            const std::string marker = marker_of(*s);
            const char first = pad(marker, 1)[0];
            if (first != 'R' && first != 'C') {
                rt::Array entry = property_row(*rep, s->recno()).is_array() ? property_row(*rep, s->recno()).array_value()
                                                                          : rt::Array();
                t->blank_record(buf.data());
                // field_pos counts from 1 and put from 0, hence the - 1 here and below.
                t->put(buf.data(), t->field_pos(names::reports_windows::file::GRIDEXPORT::SPECIALROW()) - 1,
                       Value(marker));
                std::string text;
                // sorted counts from 0, so starting at 1 skips the marker column.
                for (size_t i = 1; i < sorted.size(); ++i) {
                    const Value& col = sorted[i];
                    if (!rt::is_true(attr(col, names::TBREPORTCOL::Msg::LPRINTABLE()))) continue;
                    const int at = int_attr(col, names::TBREPORTCOL::Msg::NPRINTORDER()) + 1;
                    Value v = entry.get(static_cast<size_t>(at));
                    // A value in the property list has precedence; the server's field, found by
                    // the same number, is used only when there is none.
                    if (v.is_nil()) v = s->field(at);
                    // A column without a value keeps its place in RowData.
                    if (v.is_nil()) {
                        text += ",";
                        continue;
                    }
                    const std::string type = rt::string_or_empty(
                        attr(attr(col, names::TBREPORTCOL::Msg::OFIELDSPEC()), names::FIELDSPEC::Msg::VALTYPE()));
                    const size_t pos = t->field_pos(sym_of(col).name().substr(0, 10));
                    // A value goes into its own field only when its kind matches the column's type
                    // letter. For three columns where the second is numeric but holds the text
                    // "n/a", that field stays blank and RowData becomes ",n/a,,".
                    if (pos && type.size() == 1 && rt::kind_letter(v.kind()) == type[0]) {
                        t->put(buf.data(), pos - 1, v);
                        text += ",";
                    } else {
                        // A comma or line break inside the value would shift
                        // the columns after it.
                        text += util::delimited_field(rt::alltrim(rt::string_or_text(v)), ",") + ",";
                    }
                }
                // n counts the two extra fields, so n - 2 commas mean that each column's value is
                // in its own field or missing. RowData then stays blank. Otherwise the text is cut
                // to the 254 characters of the field.
                if (text != std::string(n - 2, ','))
                    t->put(buf.data(), t->field_pos(names::reports_windows::file::GRIDEXPORT::ROWDATA()) - 1,
                           Value(text.substr(0, 254)));
                t->append_record(buf.data());
            }
            s->skip(1);
        }
        // The table is closed before the rename further down, which needs the finished file.
        t->close();
    } catch (const std::exception& e) {
        error = e.what();
    }
    restore_natural_order();
    s->go_to(keep);
    rt::send(*s, dbf::msg::RESETNOTIFICATION());
    // Only a run without errors reaches the rename, and a failed rename is handled like any other
    // error: the work file is removed and the user is told.
    if (error.empty() && std::rename(work.c_str(), target.c_str()) != 0) error = "rename failed";
    if (!error.empty()) {
        std::remove(work.c_str());
        util::ui().error_box(main_window(), "The file " + file + " could not be written.");
        return Value(false);
    }
    util::ui().info_box(main_window(), "Export To DBF", "Completed...");
    if (util::ui().yes_no_box(main_window(), "Export To DBF", "Email " + file)) EMAILFILE({Value(file)});
    return Value(true);
}

const rt::Class& GRIDWINDOW::static_class() {
    using W = GRIDWINDOW;
    static const rt::Class& c = ui::window_class<W>("GRIDWINDOW", ui::TBDATAWINDOW::static_class(), GRIDWINDOW_decl::kWindow)
                                    .declared()
                                    .build();
    return c;
}

namespace reports {

std::string EXCELCOLUMN(int n) { return ole::column_letters(n); }

// Makes EXCELCOLUMN available to callers that look functions up by name at run time. An argument
// that is not a number is passed on as 0.
void register_gridwindow() {
    rt::register_function("EXCELCOLUMN", [](rt::Args a) {
        return Value(EXCELCOLUMN(a[0].is_number() ? static_cast<int>(a[0].number_value()) : 0));
    });
}

}  // namespace reports

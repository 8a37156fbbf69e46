/*
 * Sorts a report's columns into three lists and turns the resulting choice into a chart. POSTINIT
 * copies the columns into one array and lays three filtered servers over it, one per flag. A
 * button or a drop rewrites the flag in field 1; the servers then have to be filtered again and
 * the grids redrawn, or the lists would show old contents. PBOK reads the caption and value
 * servers, walks the rows of the grid report window's own server and passes the numbers to
 * TBGRAPH. Without a report the servers stay nil, and the handlers then return without changing a
 * row.
 */
#include "reports/windows/selectcolumn.h"

#include <cstdlib>

#include "core/dbfserver.names.h"
#include "core/globaltable.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/event.h"
#include "platform/gui/grid.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.cls.h"
#include "reports/reportcol.names.h"
#include "reports/tbgraph.names.h"
#include "reports/tbwinreport.names.h"
#include "reports/windows/gridwindow.names.h"
#include "reports/windows/names.value.h"
#include "reports/windows/selectcolumn.names.h"
#include "ui/controls/names.cls.h"
#include "ui/grid/browser.names.h"
#include "ui/grid/names.cls.h"
#include "ui/windecl.h"
#include "util/ui.h"

namespace grc = names::ui_grid::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace SELECTCOLUMN_decl {

using gui::ControlKind;

// The rectangles are x, y, width, height in dialog units. The left list spans x 5 to 128, its
// arrows 132 to 145, and the middle list starts at 149. The three lists share y 3 and height 125,
// and CELLDRAGDROP depends on that: it tests a drop's height against the middle list alone. The
// second string of each entry is the name that the Ctl symbols carry, so both have to change
// together.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCCAPBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {5, 3, 123, 125}, gui::WS_BORDER, "CapBrowser"},
    {101,
     "OCCPBSELECTALLCOL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     ">>",
     {132, 31, 13, 12},
     0,
     ">>",
     "Select All"},
    {102,
     "OCCPBDESELECTALLCOL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "<<",
     {132, 48, 13, 12},
     0,
     "<<",
     "Deselect All"},
    {103, "OCCPBSELECTCOL", &uic::TBPUSHBUTTON, ControlKind::PushButton, ">", {132, 63, 13, 12}, 0, ">", "Select"},
    {104, "OCCPBDESELECTCOL", &uic::TBPUSHBUTTON, ControlKind::PushButton, "<", {132, 79, 13, 12}, 0, "<", "DeSelect"},
    {105, "ODCCOLBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {149, 3, 123, 125}, gui::WS_BORDER, "ColBrowser"},
    {106,
     "OCCPBSELECTALLVAL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     ">>",
     {276, 31, 14, 12},
     0,
     ">>",
     "Select All"},
    {107,
     "OCCPBDESELECTALLVAL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "<<",
     {276, 48, 14, 12},
     0,
     "<<",
     "Deselect All"},
    {108, "OCCPBSELECTVAL", &uic::TBPUSHBUTTON, ControlKind::PushButton, ">", {276, 63, 14, 12}, 0, ">", "Select"},
    {109, "OCCPBDESELECTVAL", &uic::TBPUSHBUTTON, ControlKind::PushButton, "<", {276, 79, 14, 12}, 0, "<", "DeSelect"},
    {110, "ODCVALBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {292, 3, 124, 125}, gui::WS_BORDER, "ValBrowser"},
    {111, "ODCMUNIT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {99, 132, 94, 13}, 0, "Unit"},
    {112, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Ok", {324, 132, 36, 13}, 0, "&Ok"},
    {113, "OCCHIDE", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {363, 132, 37, 13}, 0, "E&xit"},
    {114,
     "ODCTXTMUNIT",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Unit prompt for values:",
     {8, 134, 90, 13},
     0,
     "Unit prompt for values:"},
};
constexpr ui::WindowDecl kWindow{"SelectColumn", {0, 0, 424, 150}, "", {"MS Shell Dlg", 8}, kControls};

// The eight arrow buttons, which INIT gives a larger font than the others. The entries are
// addresses of functions that return the symbols, which lets the table be constexpr.
constexpr rt::NameConstant kArrows[] = {
    &::names::SELECTCOLUMN::Ctl::OCCPBSELECTALLCOL, &::names::SELECTCOLUMN::Ctl::OCCPBDESELECTALLCOL,
    &::names::SELECTCOLUMN::Ctl::OCCPBSELECTCOL,    &::names::SELECTCOLUMN::Ctl::OCCPBDESELECTCOL,
    &::names::SELECTCOLUMN::Ctl::OCCPBSELECTALLVAL, &::names::SELECTCOLUMN::Ctl::OCCPBDESELECTALLVAL,
    &::names::SELECTCOLUMN::Ctl::OCCPBSELECTVAL,    &::names::SELECTCOLUMN::Ctl::OCCPBDESELECTVAL};

}  // namespace SELECTCOLUMN_decl

namespace {

// Gives null for nil, for a non-object and for an object of another class, so one null test at the
// caller covers all three.
gui::BARRAYSERVER* as_server(const Value& v) {
    return v.is_object() ? dynamic_cast<gui::BARRAYSERVER*>(v.object_value()) : nullptr;
}

// Arrays count from 1, so element 1 is the FLAG. A row that is no array yields an empty string,
// which matches none of the three marks.
std::string flag_of(const Value& row) {
    return row.is_array() ? rt::string_or_empty(row.array_value().get(1)) : std::string();
}

// The filtered view is read again (the rows are shared by three servers).
void refilter(gui::BARRAYSERVER* s) {
    // Null is accepted, so the result of as_server can be passed straight in.
    if (s) s->set_filter(s->filter());
}

// A control that is not there is passed over without an error.
void redraw(rt::Object& w, const rt::Symbol& grid) {
    Value g = ui::control(w, grid);
    if (g.is_object()) rt::send(g, gui::msg::REFRESH());
}

Value bold_font(const char* face, int points) {
    gui::FontSpec f;
    f.face = face;
    f.point_size = points;
    f.bold = true;
    return gui::make_font(f);
}

// A value as a chart takes it: a number, or the number its text holds.
Value number_of(const Value& v) {
    if (v.is_number()) return v;
    // Reading stops at the first character that cannot belong to a number: "12.5 kg" gives 12.5,
    // and text that starts with no number gives 0.
    const std::string t = rt::ltrim(rt::string_or_text(v));
    return Value(std::strtod(t.c_str(), nullptr));
}

}  // namespace

// The fonts are assigned between begin and finish, because the controls are looked up on the
// window that begin has set up from kWindow.
Value SELECTCOLUMN::INIT(rt::Args a) {
    begin(SELECTCOLUMN_decl::kWindow, a);
    Value arrows = bold_font("MS Sans Serif", 10);
    for (auto b : SELECTCOLUMN_decl::kArrows) rt::assign(ui::control(*this, b()), gui::msg::FONT(), arrows);
    Value bold = bold_font("Microsoft Sans Serif", 8);
    for (const rt::Symbol& b : {::names::SELECTCOLUMN::Ctl::OCCPBOK(), ::names::SELECTCOLUMN::Ctl::OCCHIDE(),
                                ::names::SELECTCOLUMN::Ctl::ODCTXTMUNIT()})
        rt::assign(ui::control(*this, rt::Symbol(b)), gui::msg::FONT(), bold);
    finish(SELECTCOLUMN_decl::kWindow, a);
    return Value();
}

// Runs the base class first, then takes the grid report window from the fourth argument and builds
// the lists from its report. When there is no report it returns early, with the caption set but
// the servers nil.
Value SELECTCOLUMN::POSTINIT(rt::Args a) {
    Value r = ui::TBDATAWINDOW::POSTINIT(a);
    OGRIDWINDOW = a[3];
    if (OGRIDWINDOW.is_object()) ORIGIN_set(rt::access(OGRIDWINDOW, gui::msg::ORIGIN()));
    set_caption("Select Columns For Graph");
    Value report = OGRIDWINDOW.is_object() ? rt::access(OGRIDWINDOW, names::GRIDWINDOW::Msg::OTBWINREPORT()) : Value();
    if (!report.is_object()) return r;
    rt::assign(ui::control(*this, ::names::SELECTCOLUMN::Ctl::ODCMUNIT()), gui::msg::VALUE(),
               rt::access(report, names::TBWINREPORT::Msg::UNITFORGRAPH()));
    // The column list may be an object that answers COUNT or a plain array; anything else counts
    // as no columns, and the three lists come up empty.
    Value list = rt::access(report, names::TBWINREPORT::Msg::COLUMNLIST());
    const int32_t n = list.is_object()
                          ? static_cast<int32_t>(rt::access(list, names::DBFSERVER::Msg::COUNT()).number_value())
                          : static_cast<int32_t>(list.is_array() ? list.array_value().size() : 0);
    rows_ = rt::Array();
    // GETCOLUMN is asked with numbers from 1 to n and the rows are added in that order, so row 3
    // stands for the report's third column. flags() relies on this.
    for (int32_t i = 1; i <= n; ++i) {
        Value col = rt::send(report, gui::msg::GETCOLUMN(), {Value(i)});
        // The column's own setting decides the list it starts in. The filters compare for
        // equality, so a column whose setting is not CAP, COL or VAL appears in no list.
        Value role = rt::access(col, names::TBREPORTCOL::Msg::SHOWINGRAPH());
        Value sym = rt::access(col, names::TBREPORTCOL::Msg::SYMNAME());
        rows_.add(
            Value(rt::Array{Value(rt::string_or_name(role)), rt::access(col, names::TBREPORTCOL::Msg::CAPTIONSL()),
                            Value(rt::string_or_name(sym)), rt::access(col, names::TBREPORTCOL::Msg::VALBLOCK())}));
    }
    // Each entry is name, type, length and decimals. The rest of the class reads these fields by
    // number (1 flag, 2 caption, 3 symbol name, 4 value block), so their order must match the rows
    // built above. The fourth holds whatever VALBLOCK returned, and PBOK tests for a block before
    // evaluating it.
    rt::Array structure{Value(rt::Array{Value("FLAG"), Value("C"), Value(3), Value(0)}),
                        Value(rt::Array{Value("ColName"), Value("C"), Value(30), Value(0)}),
                        Value(rt::Array{Value("SymName"), Value("C"), Value(30), Value(0)}),
                        Value(rt::Array{Value("ValBlock"), Value("C"), Value(5), Value(0)})};
    // Builds one server over the common rows that shows the rows with the given mark. The filter
    // block outlives this call, so it captures its own copy of the mark, and it reads FLAG from
    // the server it is handed as its first argument.
    auto server = [&](const char* mark) {
        Value s(rt::create(names::ui_grid::cls::MRWLBARRAYSERVER(), {Value(structure), Value(rows_)}));
        std::string m = mark;
        as_server(s)->set_filter(Value(rt::make_block([m](rt::Args b) {
            return Value(rt::string_or_empty(
                             rt::send(b[0], dbf::msg::FIELDGET(), {Value(names::GLOBALTABLE::Fld::FLAG())})) == m);
        })));
        // The move to the top comes after the filter is set, so that the starting position is
        // chosen under it.
        as_server(s)->go_top();
        return s;
    };
    OCOLSERVER = server("COL");
    OVALSERVER = server("VAL");
    OCAPSERVER = server("CAP");
    // Connects a grid to its server with a single column, the column caption, 30 wide. The flag,
    // symbol name and value block stay out of sight.
    auto bind = [&](const rt::Symbol& grid, const Value& s, const char* title) {
        rt::send(ui::control(*this, grid), names::ui::TBBROWSER::Msg::USEWITHFS(),
                 {s, Value(), Value(), Value(),
                  Value(rt::Array{
                      Value(rt::Array{Value(title), Value(names::reports_windows::value::COLNAME()), Value(30)})})});
    };
    bind(::names::SELECTCOLUMN::Ctl::ODCCOLBROWSER(), OCOLSERVER, "Column list of Report");
    bind(::names::SELECTCOLUMN::Ctl::ODCCAPBROWSER(), OCAPSERVER, "Caption List for Graph");
    bind(::names::SELECTCOLUMN::Ctl::ODCVALBROWSER(), OVALSERVER, "Value List for Graph");
    return r;
}

// Reads the array directly instead of going through the servers, so filters and cursor positions
// play no part and columns that stand in no list are included.
std::vector<std::string> SELECTCOLUMN::flags() const {
    std::vector<std::string> out;
    for (const Value& row : rows_) out.push_back(flag_of(row));
    return out;
}

// Takes the source server, the target server, their two grids and a record number. Both filters
// are run again before any positioning, since the changed row has to leave one view and enter the
// other first.
Value SELECTCOLUMN::REFRESHSERVER(rt::Args a) {
    gui::BARRAYSERVER* from = as_server(a[0]);
    gui::BARRAYSERVER* to = as_server(a[1]);
    refilter(from);
    refilter(to);
    if (from) {
        // The current record may just have left this list, so a step forward and back makes the
        // server move under the new filter.
        from->skip(1);
        from->skip(-1);
    }
    // Record numbers count the common rows, so the number taken from the source names the same
    // column in the target, and the moved row becomes current there.
    if (to && a[4].is_number()) to->go_to(static_cast<int>(a[4].number_value()));
    for (const Value& g : {a[2], a[3]})
        if (g.is_object()) rt::send(g, gui::msg::REFRESH());
    return Value(true);
}

// Moves the current row of one list to another by giving it the target's mark. An empty list, or a
// cursor past the end, leaves everything as it is.
void SELECTCOLUMN::move_one(const Value& from, const Value& to, const rt::Symbol& from_grid, const rt::Symbol& to_grid,
                            const char* mark) {
    gui::BARRAYSERVER* s = as_server(from);
    if (!s || s->eof()) return;
    // The number is read before the flag changes, because the refresh moves the source off this
    // row and the target still needs it.
    const int rec = s->recno();
    s->set_field(1, Value(mark));
    REFRESHSERVER({from, to, ui::control(*this, from_grid), ui::control(*this, to_grid), Value(rec)});
}

// Moves every row visible in one list to another, in two passes: first collect the record numbers,
// then mark the records.
void SELECTCOLUMN::move_all(const Value& from, const Value& to, const rt::Symbol& from_grid, const rt::Symbol& to_grid,
                            const char* mark) {
    gui::BARRAYSERVER* s = as_server(from);
    if (!s) return;
    // The flags may have been changed through another server, so the view is brought up to date
    // before it is walked.
    refilter(s);
    s->go_top();
    // Marking a row inside this walk would take it out of the very filter that skip follows. With
    // records 2, 4 and 5 visible, the list becomes {2, 4, 5} first, and only then is each one
    // visited by number and marked.
    std::vector<int> recs;
    while (!s->eof()) {
        recs.push_back(s->recno());
        s->skip(1);
    }
    for (int rec : recs) {
        s->go_to(rec);
        s->set_field(1, Value(mark));
    }
    // Both views are filtered again before their cursors go to the top, and the grids are redrawn
    // last, so that they show the final rows and positions.
    refilter(s);
    refilter(as_server(to));
    if (gui::BARRAYSERVER* d = as_server(to)) d->go_top();
    s->go_top();
    redraw(*this, from_grid);
    redraw(*this, to_grid);
}

// The handlers follow the arrow on the button, not the word in their name. This is the ">>"
// between the left and middle lists, so it empties the caption list back into the report's
// columns.
Value SELECTCOLUMN::PBSELECTALLCOL(rt::Args) {
    move_all(OCAPSERVER, OCOLSERVER, ::names::SELECTCOLUMN::Ctl::ODCCAPBROWSER(),
             ::names::SELECTCOLUMN::Ctl::ODCCOLBROWSER(), "COL");
    return Value(this);
}
// The "<<" of the same pair makes every column in the middle list a caption. More than two are
// accepted here; PBOK is where the limit is checked.
Value SELECTCOLUMN::PBDESELECTALLCOL(rt::Args) {
    move_all(OCOLSERVER, OCAPSERVER, ::names::SELECTCOLUMN::Ctl::ODCCOLBROWSER(),
             ::names::SELECTCOLUMN::Ctl::ODCCAPBROWSER(), "CAP");
    return Value(this);
}
// Returns the current caption to the middle list; the other captions stay.
Value SELECTCOLUMN::PBSELECTCOL(rt::Args) {
    move_one(OCAPSERVER, OCOLSERVER, ::names::SELECTCOLUMN::Ctl::ODCCAPBROWSER(),
             ::names::SELECTCOLUMN::Ctl::ODCCOLBROWSER(), "COL");
    return Value(this);
}
// Adds the current column of the middle list to the captions.
Value SELECTCOLUMN::PBDESELECTCOL(rt::Args) {
    move_one(OCOLSERVER, OCAPSERVER, ::names::SELECTCOLUMN::Ctl::ODCCOLBROWSER(),
             ::names::SELECTCOLUMN::Ctl::ODCCAPBROWSER(), "CAP");
    return Value(this);
}
// Makes values of the columns now in the middle list. Columns already chosen as captions are not
// touched, because the walk covers the COL server alone.
Value SELECTCOLUMN::PBSELECTALLVAL(rt::Args) {
    move_all(OCOLSERVER, OVALSERVER, ::names::SELECTCOLUMN::Ctl::ODCCOLBROWSER(),
             ::names::SELECTCOLUMN::Ctl::ODCVALBROWSER(), "VAL");
    return Value(this);
}
// Empties the value list into the middle one. Rows keep their place in the common array, so a
// column comes back in report order, not at the end.
Value SELECTCOLUMN::PBDESELECTALLVAL(rt::Args) {
    move_all(OVALSERVER, OCOLSERVER, ::names::SELECTCOLUMN::Ctl::ODCVALBROWSER(),
             ::names::SELECTCOLUMN::Ctl::ODCCOLBROWSER(), "COL");
    return Value(this);
}
// Turns the current column of the middle list into a value.
Value SELECTCOLUMN::PBSELECTVAL(rt::Args) {
    move_one(OCOLSERVER, OVALSERVER, ::names::SELECTCOLUMN::Ctl::ODCCOLBROWSER(),
             ::names::SELECTCOLUMN::Ctl::ODCVALBROWSER(), "VAL");
    return Value(this);
}
// Takes the current value back to the middle list, from where it can go to either side.
Value SELECTCOLUMN::PBDESELECTVAL(rt::Args) {
    move_one(OVALSERVER, OCOLSERVER, ::names::SELECTCOLUMN::Ctl::ODCVALBROWSER(),
             ::names::SELECTCOLUMN::Ctl::ODCCOLBROWSER(), "COL");
    return Value(this);
}

// Handles a drag in two calls: stage 1 remembers the record under the cursor, stage 2 finds the
// list below the drop point and rewrites that record's flag. The grid passed in both stages is the
// one the row comes from. The result is true on every path, including drops that are ignored.
Value SELECTCOLUMN::CELLDRAGDROP(rt::Args a) {
    auto* grid = a[1].is_object() ? dynamic_cast<gui::BBROWSER*>(a[1].object_value()) : nullptr;
    if (!grid) return Value(true);
    gui::BARRAYSERVER* dragged = as_server(grid->server_object());
    const int stage = a[0].is_number() ? static_cast<int>(a[0].number_value()) : 0;
    if (stage == 1) {
        if (dragged && !dragged->eof()) NDRAGRECNO = dragged->recno();
        return Value(true);
    }
    // Zero means that no record has been remembered yet, so a drop without a start does nothing.
    if (stage != 2 || !dragged || NDRAGRECNO == 0) return Value(true);
    const gui::Point p = gui::to_point(a[2]);
    // A missing control yields an empty rectangle, which contains no point and so cannot become
    // the target.
    auto rect_of = [this](const rt::Symbol& member) {
        Value c = ui::control(*this, member);
        auto* e = c.is_object() ? dynamic_cast<gui::Element*>(c.object_value()) : nullptr;
        return e ? e->rect() : gui::Rect{};
    };
    const gui::Rect col = rect_of(::names::SELECTCOLUMN::Ctl::ODCCOLBROWSER());
    // The comparisons are strict, so a drop exactly on the border counts as outside.
    if (!(p.y > col.y && p.y < col.y + col.height)) return Value(true);
    const char* mark = nullptr;
    for (auto [member, m] : {std::pair{::names::SELECTCOLUMN::Ctl::ODCCAPBROWSER(), "CAP"},
                             std::pair{::names::SELECTCOLUMN::Ctl::ODCCOLBROWSER(), "COL"},
                             std::pair{::names::SELECTCOLUMN::Ctl::ODCVALBROWSER(), "VAL"}}) {
        const gui::Rect r = rect_of(member);
        // The lists do not overlap, so at most one can match. A point over the arrows between two
        // lists matches none, leaves the mark null and ends the drop without a change.
        if (p.x > r.x && p.x < r.x + r.width) mark = m;
    }
    if (!mark) return Value(true);
    // The source's cursor may have moved since the drag began, so the remembered record is made
    // current before it is written.
    dragged->go_to(NDRAGRECNO);
    dragged->set_field(1, Value(mark));
    // The target is known by its mark alone, so all three views are filtered and redrawn instead
    // of picking out the two concerned.
    for (const Value& s : {OCAPSERVER, OCOLSERVER, OVALSERVER}) refilter(as_server(s));
    for (const rt::Symbol& g :
         {::names::SELECTCOLUMN::Ctl::ODCCAPBROWSER(), ::names::SELECTCOLUMN::Ctl::ODCCOLBROWSER(),
          ::names::SELECTCOLUMN::Ctl::ODCVALBROWSER()})
        redraw(*this, g);
    return Value(true);
}

// Escape hides the window unless Shift, Ctrl or Alt is held. The flags live in the array, so the
// choice is kept while the window is hidden.
Value SELECTCOLUMN::KEYUP(gui::KEYEVENT* e) {
    Value r = ui::TBDATAWINDOW::KEYUP(e);
    const gui::Model& m = gui::model();
    if (e && e->KEYCODE() == gui::VK_ESCAPE && !m.key_down(gui::VK_SHIFT) && !m.key_down(gui::VK_CONTROL) &&
        !m.key_down(gui::VK_MENU))
        HIDE({});
    return r;
}

// Checks the choice, collects the chosen columns, feeds the chart row by row and shows it. Returns
// false when the choice is refused or the servers are missing, true once the chart has been shown.
Value SELECTCOLUMN::PBOK(rt::Args) {
    gui::BARRAYSERVER* cap = as_server(OCAPSERVER);
    gui::BARRAYSERVER* val = as_server(OVALSERVER);
    if (!cap || !val) return Value(false);
    // The counts below are of visible rows, so both filters are run again first to take in moves
    // made through the other servers.
    refilter(cap);
    refilter(val);
    if (cap->visible_count() == 0 || val->visible_count() == 0) {
        util::ui().error_box(Value(this), "Select atleast one Caption and one Value to show graph.");
        return Value(false);
    }
    // The cursors are about to run through both lists. Their positions are kept and both suspended
    // counters are raised, so each exit from here on has to call resume exactly once.
    const int keep_cap = cap->recno(), keep_val = val->recno();
    cap->suspended++;
    val->suspended++;
    rt::Array cap_names, cap_syms;
    for (cap->go_top(); !cap->eof(); cap->skip(1)) {
        cap_names.add(cap->field(2));
        // The trimmed text becomes the symbol by which FIELDGET later finds the field in the
        // report's rows; surrounding blanks would make it a different name.
        cap_syms.add(Value(rt::Symbol(rt::alltrim(rt::string_or_empty(cap->field(3))))));
    }
    // The positions are put back before the counters are lowered, so that these moves too happen
    // while the servers are suspended.
    auto resume = [&] {
        cap->go_to(keep_cap);
        val->go_to(keep_val);
        cap->suspended--;
        val->suspended--;
    };
    // The lists are released before the message box opens, and no chart has been created yet, so
    // an earlier one stays in graph_.
    if (cap_names.size() > 2) {
        resume();
        util::ui().error_box(Value(), "You can select only 2 Caption");
        return Value(false);
    }
    // The three arrays are filled in the same pass, so index i means the same column in each of
    // them.
    rt::Array values, val_syms, blocks;
    for (val->go_top(); !val->eof(); val->skip(1)) {
        values.add(Value(rt::Array{val->field(2), Value(true)}));
        val_syms.add(Value(rt::Symbol(rt::alltrim(rt::string_or_empty(val->field(3))))));
        blocks.add(val->field(4));
    }
    const std::string unit = rt::alltrim(
        rt::string_or_text(rt::access(ui::control(*this, ::names::SELECTCOLUMN::Ctl::ODCMUNIT()), gui::msg::VALUE())));
    // Each successful choice creates a new chart object and replaces the one held in graph_. It is
    // given this window's owner, not this window.
    graph_ = Value(rt::create(names::reports::cls::TBGRAPH(), {owner(), rt::access(OGRIDWINDOW, gui::msg::CAPTION()),
                                                               Value(values), Value(cap_names), Value(unit)}));
    Value grid = rt::access(OGRIDWINDOW, names::GRIDWINDOW::Ctl::ODCGRIDBROWSER());
    auto* g = grid.is_object() ? dynamic_cast<gui::BBROWSER*>(grid.object_value()) : nullptr;
    // The figures come from the server behind the report grid, so the chart follows that grid's
    // rows and order. If it is not a BARRAYSERVER, the chart is shown with no rows added.
    gui::BARRAYSERVER* rows = g ? as_server(g->server_object()) : nullptr;
    if (rows) {
        const int keep = rows->recno();
        rt::send(*rows, dbf::msg::SUSPENDNOTIFICATION());
        for (rows->go_top(); !rows->eof(); rows->skip(1)) {
            // Rows of any other kind are skipped, so they add no point to the chart.
            if (rt::string_or_empty(
                    rt::send(*rows, dbf::msg::FIELDGET(), {Value(names::TBWINREPORT::Msg::SPECIALROW())})) != "D")
                continue;
            rt::Array captions, numbers;
            for (const Value& s : cap_syms) captions.add(rt::send(*rows, dbf::msg::FIELDGET(), {s}));
            for (size_t i = 1; i <= val_syms.size(); ++i) {
                Value v = rt::send(*rows, dbf::msg::FIELDGET(), {val_syms.get(i)});
                // A column's block is applied to the raw field before the conversion, so the chart
                // gets the computed figure. If the block returns the text " 45.5 %", number_of
                // makes it 45.5.
                if (blocks.get(i).is_block()) v = rt::eval(blocks.get(i), {v});
                numbers.add(number_of(v));
            }
            // One call per data row: with two captions and three values chosen, it passes a tuple
            // of two and a tuple of three.
            rt::send(graph_, names::TBGRAPH::Msg::ADDDATAINGRAPH(), {Value(captions), Value(numbers)});
        }
        // The report grid's row is restored before notification is switched on again, so the user
        // finds the cursor where it was.
        rows->go_to(keep);
        rt::send(*rows, dbf::msg::RESETNOTIFICATION());
    }
    resume();
    rt::send(graph_, gui::msg::SHOW());
    return Value(true);
}

// The class description is built on the first call and reused afterwards. The base class's
// static_class runs as an argument, so the base is described before this class.
const rt::Class& SELECTCOLUMN::static_class() {
    using W = SELECTCOLUMN;
    static const rt::Class& c = ui::window_class<W>("SELECTCOLUMN", ui::TBDATAWINDOW::static_class(), SELECTCOLUMN_decl::kWindow)
                                    .declared()
                                    .build();
    return c;
}

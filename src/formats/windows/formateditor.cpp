/*
 * Lets the user edit the lines of one stored print format, block by block, through a grid, a
 * one-row line form and a separate line editor. TBFORMAT loads the whole format into FMTARRAY, and
 * choosing a block puts that block's lines into the in-memory table behind the grid. The line form
 * and UPDATELINE change that table only; the store is written once, when OK reaches
 * FORMATEDITOR::TBUPDATE, which hands over all of FMTARRAY. Cancel writes nothing, and the next
 * TBFORMAT loads the stored lines afresh. The editor works only under the format list that opened
 * it, and tells that list to go back to its description form when it closes.
 */
#include "formats/windows/formateditor.h"

#include "core/dbfserver.names.h"
#include "core/names.cls.h"
#include "formats/names.msg.h"
#include "formats/store/loader.h"
#include "formats/store/writer.h"
#include "formats/windows/editformat.names.h"
#include "formats/windows/formateditor.names.h"
#include "formats/windows/formatlist.names.h"
#include "formats/windows/names.cls.h"
#include "formats/windows/names.msg.h"
#include "platform/dbf/classes.h"
#include "platform/dbf/messages.h"
#include "platform/gui/element.h"
#include "platform/gui/event.h"
#include "platform/gui/grid.h"
#include "platform/gui/listbox.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "settings/format.names.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/framework/form.names.h"
#include "ui/framework/names.msg.h"
#include "ui/grid/browser.names.h"
#include "ui/grid/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"

namespace grc = names::ui_grid::cls;
namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace FORMATEDITOR_decl {

using gui::ControlKind;
constexpr ui::ControlDecl kControls[] = {
    {102, "ODCSC_FMTBLOCK", &guic::FIXEDTEXT, ControlKind::Text, "Block to Edit", {4, 4, 56, 12}, 0, "Block to Edit"},
    {100,
     "ODCMFMTBLOCK",
     &guic::COMBOBOX,
     ControlKind::ComboBox,
     "",
     {64, 3, 92, 72},
     gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL,
     "Block to Edit"},
    {101, "ODCMEDITBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {2, 20, 420, 184}, gui::WS_BORDER, "Lines"},
};
constexpr ui::WindowDecl kWindow{"FormatEditor", {0, 0, 426, 207}, "Format Editor", {"MS Shell Dlg", 8}, kControls};

}  // namespace FORMATEDITOR_decl

namespace FORMATDETAIL_decl {

using gui::ControlKind;
// ES_WANTRETURN lets Enter put a line break into the text instead of pressing a default button, so
// one format line may span several rows. ES_AUTOHSCROLL makes long text scroll sideways instead of
// wrapping.
constexpr uint32_t kLineStyle =
    gui::ES_MULTILINE | gui::ES_WANTRETURN | gui::ES_AUTOHSCROLL | gui::WS_HSCROLL | gui::WS_VSCROLL | gui::WS_BORDER;
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMFMTLINENO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {0, 0, 18, 13}, gui::WS_BORDER, "No"},
    {101,
     "ODCMFMTLINE",
     &uic::TBMULTILINEEDIT,
     ControlKind::MultiLineEdit,
     "",
     {18, 0, 390, 13},
     kLineStyle,
     "Description"},
};
constexpr ui::WindowDecl kWindow{"FormatDetail", {0, 0, 419, 13}, "Description", {"MS Shell Dlg", 8}, kControls};
// Same size and controls as kWindow under a second name; FORMATDETAILAC picks it through layout().
constexpr ui::WindowDecl kWindowAc{"FormatDetailAc", {0, 0, 419, 13}, "Description", {"MS Shell Dlg", 8}, kControls};

}  // namespace FORMATDETAIL_decl

namespace formateditor_cpp {

// One grid column as USEWITHFS takes it here: caption, field symbol, width, in that order.
Value column(const char* caption, rt::Symbol field, int width) {
    return Value(rt::Array{Value(caption), Value(field), Value(width)});
}

Value plain_font(int points, const char* face) {
    gui::FontSpec f;
    f.face = face;
    f.point_size = points;
    return gui::make_font(f);
}

// Asks the model for the keys held down now; VK_MENU is the Alt key.
bool modifiers_down() {
    const gui::Model& m = gui::model();
    return m.key_down(gui::VK_MENU) || m.key_down(gui::VK_SHIFT) || m.key_down(gui::VK_CONTROL);
}

// The name of a block as the editor compares it.
std::string block_key(const Value& name) { return rt::upper(rt::alltrim(rt::string_or_empty(name))); }

}  // namespace formateditor_cpp

namespace formats_windows {

// Takes the text untrimmed, because a leading space matters: a comment must start in the first
// column, so " * note" is not taken as a comment and must compile, which it does not.
bool format_line_compiles(const std::string& text) {
    // A blank line is not stored; a comment is stored and skipped by the
    // print; any other line must compile as the print compiles it.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos || formats::is_comment_line(text)) return true;
    // The line is compiled but not evaluated, so checking "NCOUNT := NCOUNT + 1" leaves NCOUNT as
    // it was.
    return formats::compile_format_line(text).is_block();
}

}  // namespace formats_windows

// ---- FORMATEDITOR ---------------------------------------------------------------------

Value FORMATEDITOR::INIT(rt::Args a) {
    // The font is set between begin and finish, where the caption control can already be looked up
    // by its symbol.
    begin(FORMATEDITOR_decl::kWindow, a);
    rt::assign(ui::control(*this, ::names::FORMATEDITOR::Ctl::ODCSC_FMTBLOCK()), gui::msg::FONT(),
               ui::bold_font(8, "Microsoft Sans Serif"));
    finish(FORMATEDITOR_decl::kWindow, a);
    return Value();
}

// The format list that opened this editor. TBOK and TBCANCEL tell it which form to show next.
Value FORMATEDITOR::list() { return TBMASTERBROWSER; }

// Asks the grid for its server on each call instead of keeping a second reference; POSTINIT
// attaches the table. Callers that may run without one test is_object() first.
Value FORMATEDITOR::lines_table() {
    return rt::access(ui::control(*this, ::names::FORMATEDITOR::Ctl::ODCMEDITBROWSER()), gui::msg::SERVER());
}

// Counts the rows of the table now behind the grid, or gives 0 when the grid has no table. Call it
// after USE, not before, or it counts the previous block's lines.
int32_t FORMATEDITOR::line_count() {
    const Value t = lines_table();
    return t.is_object() ? static_cast<int32_t>(rt::access(t, dbf::msg::LASTREC()).as_long()) : 0;
}

// Needs the format list as the fourth argument and throws when it gets anything else, since
// captions and the switch back on closing are all asked of that list.
Value FORMATEDITOR::POSTINIT(rt::Args a) {
    if (!a[3].is_object() ||
        !rt::is_instance_of(*a[3].object_value(), names::formats_windows::cls::FORMATDESCBROWSER()))
        throw rt::Error::arg("FORMATEDITOR:POSTINIT", a, "the block editor is opened from the format list");
    // These settings name FORMATDETAIL as the line form and the grid as its browser. They are made
    // before the base POSTINIT runs at the end, so that it finds them in place.
    ISDETAIL = true;
    TBDETAILWINDOWSYM = Value(names::formats_windows::cls::FORMATDETAIL());
    const Value grid = ui::control(*this, ::names::FORMATEDITOR::Ctl::ODCMEDITBROWSER());
    TBDETAILBROWSER = grid;
    set_caption("Edit Format -> " + rt::string_or_empty(rt::access(a[3], names::FORMATDESCBROWSER::Msg::MCAPTION())));
    // The form has no date control: the data lock date does not bar it.
    LLOCKOVERRIDE = true;
    ADATAARRAY = rt::Array();
    // Field entries are name, type, length and decimals: a whole number of up to three digits, and
    // the line's text as a memo.
    const rt::Array structure{Value(rt::Array{Value("FMTLINENO"), Value("N"), Value(3), Value(0)}),
                              Value(rt::Array{Value("FMTLINE"), Value("M"), Value(10), Value(0)})};
    const Value table(rt::create(names::ui_grid::cls::MRWLBARRAYSERVER(), {Value(structure), Value(rt::Array())}));
    rt::assign(table, names::DBFSERVER::Msg::CNAME(), Value("Format.dbf"));
    // The order's number is kept so that a single block can be shown sorted by line number. Order
    // 0 is the plain row order, used while the table is empty and for the view of all blocks.
    line_order_ = static_cast<int32_t>(rt::send(table, dbf::msg::CREATEORDER(), {Value("FMTLINENO")}).as_long());
    rt::send(table, dbf::msg::SETORDER(), {Value(0)});
    using formateditor_cpp::column;
    rt::send(grid, names::ui::TBBROWSER::Msg::USEWITHFS(),
             {table, Value(), Value(), Value(),
              Value(rt::Array{column("No", names::FORMAT::Fld::FMTLINENO(), 4),
                              column("Description", names::FORMAT::Fld::FMTLINE(), 97)})});
    rt::assign(grid, gui::msg::FONT(), formateditor_cpp::plain_font(10, "Courier New"));
    if (auto* g = dynamic_cast<gui::BBROWSER*>(grid.object_value())) {
        g->column_resize = true;
        // A line's text may hold line breaks, so rows can differ in height;
        // FORMATDETAIL::fit_to_row reads the row height for the same reason.
        g->variable_row_height = true;
    }
    return ui::TBFORM::POSTINIT(a);
}

Value FORMATEDITOR::ADDTOOLBAR(rt::Args a) {
    // Buttons already there mean the toolbar was built, so a second call adds no duplicates.
    if (NTBBUTTONS > 0) return Value(true);
    // Buttons of 40 cut "Cancel", "Modify" and "Remove" in the form
    // toolbar's font on the screens the program runs on.
    TBTBWIDTH = 52;
    // The base adds the common buttons using TBTBWIDTH, so the width has to be set before this
    // call. The gap and the two extra buttons follow them, and TBTOOLBARSHOW comes last.
    ui::TBFORM::ADDTOOLBAR(a);
    TBTOOLBARADDGAP({});
    TBTOOLBARADD({Value("Edit"), Value(::names::FORMATEDITOR::Msg::KEYF2()), Value("F2->Edit Line"), Value(),
                  Value(true), Value(true)});
    TBTOOLBARADD({Value("Help"), Value(::names::FORMATEDITOR::Msg::FONTHELP()), Value("Font Help"), Value(),
                  Value(true), Value(true)});
    TBTOOLBARSHOW({});
    return Value(true);
}

// Prepares the editor for the current format of the list. The same window serves one Edit after
// another, so everything left by the previous format is replaced here: choices, caption, lines and
// count.
Value FORMATEDITOR::TBFORMAT(rt::Args a) {
    const Value s = server_value();
    rt::Value blocks = rt::send(s, names::formats::msg::GETFMTBLOCKS());
    // The choices are gathered in a new array, so adding "All Blocks" does not lengthen the one
    // GETFMTBLOCKS returned. Each entry pairs the caption shown with the block's name, such as
    // "All Blocks" with "AllBlocks".
    rt::Array choices;
    if (blocks.is_array())
        for (const Value& b : blocks.array_value()) choices.add(b);
    choices.add(Value(rt::Array{Value("All Blocks"), Value("AllBlocks")}));
    // With an empty MCAPTION and the description "Copy of SALE BILL" the caption becomes "  (Copy
    // of SALE BILL)".
    set_caption(rt::string_or_empty(rt::access(list(), names::FORMATDESCBROWSER::Msg::MCAPTION())) + "  (" +
                rt::alltrim(rt::string_or_empty(rt::access(s, names::FORMAT::Msg::FMTDESC()))) + ")");
    const Value combo = ui::control(*this, ::names::FORMATEDITOR::Ctl::ODCMFMTBLOCK());
    rt::send(combo, gui::msg::FILLUSING(), {Value(choices)});
    if (auto* c = dynamic_cast<gui::LISTBOX*>(combo.object_value())) c->select(0, false);
    ADATAARRAY = rt::Array();
    // FMTARRAY holds one entry per block, the name first and the array of its lines second.
    // Loading it from the store again is what drops changes left in memory by a Cancel.
    FMTARRAY = formats::load_format_lines(rt::send(s, dbf::msg::FIELDGET(), {Value(names::FORMAT::Fld::FMTID())}));
    const Value table = lines_table();
    rt::send(table, dbf::msg::SETORDER(), {Value(0)});
    // The grid starts empty and stays so until a block is chosen; without this it would still show
    // the lines of the format edited before.
    rt::send(table, gui::msg::USE(), {Value(rt::Array())});
    set_detail_count(0);
    rt::send(ui::control(*this, ::names::FORMATEDITOR::Ctl::ODCMEDITBROWSER()), gui::msg::REFRESH());
    rt::send(combo, gui::msg::SETFOCUS());
    return ui::TBFORM::TBFORMAT(a);
}

// Cancel is left out on purpose of these four, as it must work in the view of all blocks too.
void FORMATEDITOR::switch_line_commands(bool on) {
    for (Button b : {Button::Add, Button::Modify, Button::Remove, Button::Ok}) enable_button(b, on);
}

void FORMATEDITOR::enable_button(Button b, bool on) {
    // The lines live in memory until OK: Cancel stays open to drop them
    // after a line was saved or removed.
    if (b == Button::Cancel && !on) return;
    ui::TBFORM::enable_button(b, on);
}

// Shows the lines of the block chosen in the combo box. It answers true on every path: a blank
// choice leaves the grid as it is, a known block shows its lines, "All Blocks" shows a joined
// view, and any other block is started with one line.
Value FORMATEDITOR::TBVALID_MFMTBLOCK(rt::Args a) {
    using formateditor_cpp::block_key;
    const Value value = a[0];
    if (rt::alltrim(rt::string_or_empty(value)).empty()) return Value(true);
    const Value table = lines_table();
    const Value grid = ui::control(*this, ::names::FORMATEDITOR::Ctl::ODCMEDITBROWSER());
    rt::Array* lines = nullptr;
    rt::Array found;
    // Names are compared trimmed and in capitals, so a stored "TopLine" matches a choice of
    // "TOPLINE". The first match wins.
    for (const Value& b : FMTARRAY)
        if (b.is_array() && block_key(b.array_value().get(1)) == block_key(value)) {
            found = b.array_value().get(2).array_value();
            lines = &found;
            break;
        }
    // Tested only after the search, so a stored block that really bears this name would be opened
    // as a block.
    if (!lines && block_key(value) == "ALLBLOCKS") {
        rt::Array listed;
        const Value combo = ui::control(*this, ::names::FORMATEDITOR::Ctl::ODCMFMTBLOCK());
        // The combo box's own items, caption and name, tell all_blocks which blocks there are and
        // in what sequence they are offered.
        if (auto* c = dynamic_cast<gui::LISTBOX*>(combo.object_value()))
            for (const gui::LISTBOX::Item& i : c->items()) listed.add(Value(rt::Array{Value(i.text), i.value}));
        // Order 0 keeps the rows in the sequence all_blocks returned; the order by line number
        // belongs to a single block.
        rt::send(table, dbf::msg::SETORDER(), {Value(0)});
        rt::send(table, gui::msg::USE(), {Value(formats::all_blocks(listed, FMTARRAY))});
        set_detail_count(line_count());
        // The rows here are a joined list and not one block's array, so Add, Modify, Remove and OK
        // are switched off until a single block is chosen again.
        switch_line_commands(false);
        rt::send(grid, gui::msg::REFRESH());
        return Value(true);
    }
    if (!lines) {
        // A block the format has not had yet starts with a comment line.
        const Value combo = ui::control(*this, ::names::FORMATEDITOR::Ctl::ODCMFMTBLOCK());
        // The comment line shows the caption, while the block is filed under its value: choosing
        // "Item Line" gives the line "***Item Line***" in the block "ItemLine".
        const std::string caption = dynamic_cast<gui::CONTROL*>(combo.object_value())
                                        ? dynamic_cast<gui::CONTROL*>(combo.object_value())->text_value()
                                        : std::string();
        found = rt::Array{Value(rt::Array{Value(1), Value("***" + caption + "***")})};
        // The new block joins FMTARRAY at once, so choosing it again finds the lines added
        // meanwhile, and TBUPDATE passes it on with the others.
        FMTARRAY.add(Value(rt::Array{value, Value(found)}));
        lines = &found;
    }
    // The table must work on the same array that FMTARRAY holds: this class never copies lines
    // back from the table, and TBUPDATE writes FMTARRAY. Handing over a copy here would lose the
    // edits.
    rt::send(table, gui::msg::USE(), {Value(*lines)});
    rt::send(table, dbf::msg::SETORDER(), {Value(line_order_)});
    rt::send(table, dbf::msg::GOTOP());
    set_detail_count(line_count());
    switch_line_commands(true);
    rt::send(grid, gui::msg::REFRESH());
    return Value(true);
}

Value FORMATEDITOR::KEYDOWN(gui::KEYEVENT* e) {
    // The base handler may close the form, so this reference keeps the object valid for the
    // alive() test and the return. F2 held with Alt, Shift or Ctrl does not open the line editor.
    rt::Ref<FORMATEDITOR> keep(this);
    Value r = ui::TBFORM::KEYDOWN(e);
    if (e && alive() && e->KEYCODE() == gui::VK_F2 && !formateditor_cpp::modifiers_down()) KEYF2();
    return r;
}

// Opens the line editor on the current row. At the end of the table, as in an empty one, or with
// no text to edit, it does nothing and still answers true.
Value FORMATEDITOR::KEYF2() {
    const Value table = lines_table();
    if (!table.is_object() || rt::is_true(rt::access(table, dbf::msg::EOF_()))) return Value(true);
    std::string text =
        rt::alltrim(rt::string_or_empty(rt::send(table, dbf::msg::FIELDGET(), {Value(names::FORMAT::Fld::FMTLINE())})));
    // Remembered until UPDATELINE, which needs it to know whether to put the braces back.
    editing_code_block_ = text.rfind("{||", 0) == 0;
    // Drops the three characters "{||" and the last one. For "{|| A }", 7 characters long, it
    // takes 3 from position 3 and leaves " A ". A bare "{||" gives an empty text, and the next
    // test returns.
    if (editing_code_block_) text = text.substr(3, text.size() > 3 ? text.size() - 4 : 0);
    if (text.empty()) return Value(true);
    rt::Ref<rt::Object> editor =
        rt::create(names::formats_windows::cls::EDITFORMAT(),
                   {owner(), Value(), Value(), ui::control(*this, ::names::FORMATEDITOR::Ctl::ODCMEDITBROWSER())});
    // The text is split into parts before anything is shown, so an editor that would have no rows
    // is destroyed unseen.
    const Value parts = rt::send(*editor, names::EDITFORMAT::Msg::UPDDATAARRAY(), {Value(text), Value("ARG")});
    if (!parts.is_array() || parts.array_value().empty()) {
        rt::send(*editor, gui::msg::DESTROY());
        return Value(true);
    }
    // This form goes along as the one that gets the edited line back, through UPDATELINE.
    rt::send(*editor, gui::msg::SHOW(), {Value(), Value(text), Value("ARG"), Value(this), parts});
    return Value(true);
}

// Takes the edited line back and writes it to whichever row is current now. KEYF2 did not record
// the row, so the table must not be moved while the line editor is open.
Value FORMATEDITOR::UPDATELINE(const Value& text) {
    std::string t = rt::alltrim(rt::string_or_empty(text));
    // Only one trailing carriage return is removed, before the closing brace is added, so that it
    // does not end up inside the block.
    if (!t.empty() && t.back() == '\r') t.pop_back();
    // The line editor showed a code block's body: its braces go back.
    if (editing_code_block_) t = "{||" + t + "}";
    const Value table = lines_table();
    if (!table.is_object() || rt::is_true(rt::access(table, dbf::msg::EOF_()))) return Value(true);
    rt::send(table, dbf::msg::FIELDPUT(), {Value(names::FORMAT::Fld::FMTLINE()), Value(t)});
    rt::send(table, dbf::msg::COMMIT());
    rt::send(ui::control(*this, ::names::FORMATEDITOR::Ctl::ODCMEDITBROWSER()), gui::msg::REFRESH());
    return Value(true);
}

Value FORMATEDITOR::FONTHELP() {
    Value w(rt::create(names::formats_windows::cls::VARWINDOW(), {GOMAINWINDOW, Value(), Value(), Value("FONT")}));
    rt::send(w, gui::msg::SHOW());
    return Value(true);
}

// The list is looked up before the base call, which may close this form. It goes back to its
// description form only when the base answers true; after a refused OK the editor stays the list's
// current form.
Value FORMATEDITOR::TBOK(rt::Args a) {
    rt::Ref<FORMATEDITOR> keep(this);
    const Value l = list();
    Value r = ui::TBFORM::TBOK(a);
    if (rt::is_true(r) && l.is_object())
        rt::send(l, names::FORMATDESCBROWSER::Msg::CHANGEWINDOW(), {Value(names::formats_windows::cls::FORMATDESC())});
    return r;
}

Value FORMATEDITOR::TBCANCEL(rt::Args a) {
    // The line form open keeps the editor open, and the list with it.
    if (TBDETAILVISIBLE()) return Value(false);
    rt::Ref<FORMATEDITOR> keep(this);
    const Value l = list();
    // Unlike in TBOK, the list switches first and the form closes afterwards, as nothing has to be
    // saved before the switch.
    if (l.is_object())
        rt::send(l, names::FORMATDESCBROWSER::Msg::CHANGEWINDOW(), {Value(names::formats_windows::cls::FORMATDESC())});
    return ui::TBFORM::TBCANCEL(a);
}

Value FORMATEDITOR::TBUPDATE(rt::Args a) {
    const Value s = server_value();
    const Value type = rt::send(s, dbf::msg::FIELDGET(), {Value(names::FORMAT::Fld::FMTSR())});
    const Value id = rt::send(s, dbf::msg::FIELDGET(), {Value(names::FORMAT::Fld::FMTID())});
    // Any result but Written throws, so the base update does not run after a failed save.
    if (formats::write_format(type, id, Value(FMTARRAY), Value(false)) != formats::FormatWrite::Written)
        throw rt::Error::make(rt::EG_WRITE, "TBUPDATE",
                              "The format could not be saved: it keeps the lines it had. Please try again.");
    return ui::TBFORM::TBUPDATE(a);
}

// Sets the focus and answers false without calling the base method.
Value FORMATEDITOR::TBDELONOK(rt::Args) {
    TBSETFOCUS({});
    return Value(false);
}

const rt::Class& FORMATEDITOR::static_class() {
    using F = FORMATEDITOR;
    // Built once, on the first call. DETAILCOUNT is computed from the table at each access, so it
    // follows lines added or removed.
    static const rt::Class& c =
        ui::window_class<F>("FORMATEDITOR", ui::TBFORM::static_class(), FORMATEDITOR_decl::kWindow)
            .declared()
            .access("DETAILCOUNT", ui::Getter<F>([](F& f) { return Value(f.line_count()); }))
            .access("TBDETAILWINDOWATTOP", ui::Getter<F>([](F&) { return Value(true); }))
            .access("TBDETAILWINDOWATTOPONGRID", ui::Getter<F>([](F&) { return Value(true); }))
            .build();
    return c;
}

// ---- FORMATDETAIL ---------------------------------------------------------------------

const ui::WindowDecl& FORMATDETAIL::layout() const { return FORMATDETAIL_decl::kWindow; }
const ui::WindowDecl& FORMATDETAILAC::layout() const { return FORMATDETAIL_decl::kWindowAc; }

// Layout and fonts come through layout(), so this one INIT serves FORMATDETAILAC as well.
Value FORMATDETAIL::INIT(rt::Args a) {
    begin(layout(), a);
    const Value font = formateditor_cpp::plain_font(10, "Microsoft Sans Serif");
    for (rt::Symbol m : {names::FORMATDETAIL::Ctl::ODCMFMTLINENO(), names::FORMATDETAIL::Ctl::ODCMFMTLINE()})
        rt::assign(ui::control(*this, m), gui::msg::FONT(), font);
    rt::assign(ui::control(*this, names::FORMATDETAIL::Ctl::ODCMFMTLINENO()), dbf::msg::FIELDSPEC(),
               Value(rt::create(names::core::cls::NUMERIC3())));
    finish(layout(), a);
    return Value();
}

Value FORMATDETAIL::TBINIT(rt::Args a) {
    rt::assign(ui::control(*this, names::FORMATDETAIL::Ctl::ODCMFMTLINENO()), gui::msg::VALUE(), Value(0));
    rt::assign(ui::control(*this, names::FORMATDETAIL::Ctl::ODCMFMTLINE()), gui::msg::VALUE(), Value(""));
    rt::send(ui::control(*this, names::FORMATDETAIL::Ctl::ODCMFMTLINENO()), gui::msg::SETFOCUS());
    return ui::TBFORM::TBINIT(a);
}

Value FORMATDETAIL::TBREAD(rt::Args a) {
    const Value s = server_value();
    rt::assign(ui::control(*this, names::FORMATDETAIL::Ctl::ODCMFMTLINENO()), gui::msg::VALUE(),
               rt::send(s, dbf::msg::FIELDGET(), {Value(names::FORMAT::Fld::FMTLINENO())}));
    // Only trailing blanks are cut. Leading ones must stay, since they decide whether the line
    // counts as a comment.
    rt::assign(ui::control(*this, names::FORMATDETAIL::Ctl::ODCMFMTLINE()), gui::msg::VALUE(),
               Value(rt::rtrim(
                   rt::string_or_empty(rt::send(s, dbf::msg::FIELDGET(), {Value(names::FORMAT::Fld::FMTLINE())})))));
    rt::send(ui::control(*this, names::FORMATDETAIL::Ctl::ODCMFMTLINE()), gui::msg::SETFOCUS());
    return ui::TBFORM::TBREAD(a);
}

// An empty answer lets the record be saved; any other text is shown as the message and the form
// stays open.
Value FORMATDETAIL::TBVALIDATERECORD(rt::Args) {
    const std::string text =
        rt::string_or_empty(rt::access(ui::control(*this, names::FORMATDETAIL::Ctl::ODCMFMTLINE()), gui::msg::VALUE()));
    return Value(formats_windows::format_line_compiles(text) ? "" : "Syntex Error");
}

// Writes to the in-memory table behind the grid; the stored format does not change until the
// editor's own OK.
Value FORMATDETAIL::TBUPDATE(rt::Args a) {
    const Value s = server_value();
    Value number = rt::access(ui::control(*this, names::FORMATDETAIL::Ctl::ODCMFMTLINENO()), gui::msg::VALUE());
    // A number field without a number counts as 0, so the column keeps its numeric type for the
    // sort.
    if (!number.is_number()) number = Value(0);
    rt::send(s, dbf::msg::FIELDPUT(), {Value(names::FORMAT::Fld::FMTLINENO()), number});
    rt::send(s, dbf::msg::FIELDPUT(),
             {Value(names::FORMAT::Fld::FMTLINE()),
              rt::access(ui::control(*this, names::FORMATDETAIL::Ctl::ODCMFMTLINE()), gui::msg::VALUE())});
    rt::send(s, dbf::msg::COMMIT());
    return ui::TBFORM::TBUPDATE(a);
}

// Removes the current line from the in-memory table; at the end of the table there is nothing to
// remove.
Value FORMATDETAIL::TBDELETE(rt::Args a) {
    const Value s = server_value();
    if (rt::is_true(rt::access(s, dbf::msg::EOF_()))) return Value();
    // Taking a row out of the line table leaves the next one current.
    rt::send(s, dbf::msg::DELETE());
    if ((a[0].is_nil() || rt::is_true(a[0])) && rt::is_true(rt::access(s, dbf::msg::EOF_())))
        rt::send(s, dbf::msg::GOBOTTOM());
    return Value();
}

// Makes the form as tall as a grid row, keeping its width. With a row height of 16 the form gets
// 21 and both fields 20, moved to the top edge. Without a grid the sizes stay as they are.
void FORMATDETAIL::fit_to_row() {
    auto* g = dynamic_cast<gui::BBROWSER*>(OWNERBROWSER().is_object() ? OWNERBROWSER().object_value() : nullptr);
    if (!g) return;
    const int height = g->row_height() + 5;
    set_size({size().width, height});
    for (rt::Symbol m : {names::FORMATDETAIL::Ctl::ODCMFMTLINENO(), names::FORMATDETAIL::Ctl::ODCMFMTLINE()}) {
        auto* c = dynamic_cast<gui::Element*>(ui::control(*this, m).object_value());
        if (!c) continue;
        c->set_origin({c->origin().x, 0});
        c->set_size({c->size().width, height - 1});
    }
}

Value FORMATDETAIL::SHOW(rt::Args a) {
    if (alive()) fit_to_row();
    return ui::TBFORM::SHOW(a);
}

// Rows can differ in height, so the size is fitted again before the base places the form.
Value FORMATDETAIL::TBWINDOWPOS_(rt::Args a) {
    fit_to_row();
    return ui::TBFORM::TBWINDOWPOS(a);
}

const rt::Class& FORMATDETAIL::static_class() {
    static const rt::Class& c =
        ui::window_class<FORMATDETAIL>("FORMATDETAIL", ui::TBFORM::static_class(), FORMATDETAIL_decl::kWindow)
            .declared()
            .build();
    return c;
}

const rt::Class& FORMATDETAILAC::static_class() {
    static const rt::Class& c = []() -> const rt::Class& {
        // The second layout is registered here by hand, as this class is defined through ClassDef
        // and not window_class. Apart from the layout it inherits the behaviour of FORMATDETAIL.
        ui::register_layout(FORMATDETAIL_decl::kWindowAc);
        return rt::ClassDef<FORMATDETAILAC>("FORMATDETAILAC", FORMATDETAIL::static_class()).creatable().build();
    }();
    return c;
}

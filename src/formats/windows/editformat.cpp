/*
 * Takes a statement apart into rows of an in-memory table behind a grid, and puts the rows
 * together again as text. The opener creates the window, gets the rows from UPDDATAARRAY and
 * passes them to SHOW, which loads them and disables the opener. KEYF2 does the same for the
 * current row, so editors can stand in a chain. PBOK sends its text one step up to the caller's
 * UPDATELINE, and DESTROY enables the caller again whichever way the window closes. INIT must come
 * first, since the later methods reach the table through the grid control.
 */
#include "formats/windows/editformat.h"

#include "formats/store/splitting.h"
#include "formats/windows/editformat.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/element.h"
#include "platform/gui/event.h"
#include "platform/gui/grid.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/names.value.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.names.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/names.fn.h"
#include "platform/runtime/strfuncs.h"
#include "reports/windows/graphwindow.names.h"
#include "ui/controls/controls.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/grid/browser.names.h"
#include "ui/grid/names.cls.h"
#include "ui/windecl.h"

namespace grc = names::ui_grid::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace EDITFORMAT_decl {

using gui::ControlKind;
// Both layouts share this list. The second field is the name the code looks the control up by, so
// a rename here must go together with names::EDITFORMAT::Ctl.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCMEDITFORMATBROWSER",
     &grc::TBBROWSER,
     ControlKind::Custom,
     "",
     {3, 0, 420, 113},
     gui::WS_BORDER,
     "MEditFormatBrowser"},
    {101, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Ok", {387, 115, 34, 13}, 0, "&Ok"},
};
// SHOW replaces the caption given here, according to the kind of statement being edited.
constexpr ui::WindowDecl kWindow{"EditFormat", {0, 0, 426, 130}, "DataWindow Caption", {"MS Shell Dlg", 8}, kControls};
constexpr ui::WindowDecl kWindowAc{
    "EditFormatAc", {0, 0, 426, 130}, "DataWindow Caption", {"MS Shell Dlg", 8}, kControls};

}  // namespace EDITFORMAT_decl

namespace editformat_cpp {

// Field positions count from 1 and must keep the order of structure() and row(), because the table
// is read and written by number.
constexpr int kType = 1, kStatement = 2, kExp = 3, kSeparator = 4, kStartTag = 5, kEndTag = 6;

rt::Array field(const char* name, const char* type, int width) {
    return rt::Array{Value(name), Value(type), Value(width), Value(0)};
}

// STATEMENT and EXP are memo fields, so an expression's length is not bound by a column width. The
// character fields have a fixed width, and their readers trim them.
rt::Array structure() {
    return rt::Array{Value(field("TYPE", "C", 10)),    Value(field("STATEMENT", "M", 10)),
                     Value(field("EXP", "M", 10)),     Value(field("SEPRATOR", "C", 1)),
                     Value(field("STARTTAG", "C", 1)), Value(field("ENDTAG", "C", 1))};
}

Value row(const std::string& type, const std::string& statement, const std::string& exp, const std::string& sep,
          const std::string& open, const std::string& close) {
    return Value(rt::Array{Value(type), Value(statement), Value(exp), Value(sep), Value(open), Value(close)});
}

// The word must be given in upper case. Only the start of the text is compared, so "ARG" from an
// opener and "Arg." from a row both match it.
bool starts_upper(const std::string& text, const char* word) { return rt::upper(text).rfind(word, 0) == 0; }

bool modifiers_down() {
    const gui::Model& m = gui::model();
    return m.key_down(gui::VK_MENU) || m.key_down(gui::VK_SHIFT) || m.key_down(gui::VK_CONTROL);
}

Value get(const Value& server, int pos) { return rt::send(server, dbf::msg::FIELDGET(), {Value(pos)}); }

}  // namespace editformat_cpp

namespace formats_windows {

bool plain_part_type(const std::string& type) {
    const std::string t = rt::alltrim(type);
    return editformat_cpp::starts_upper(t, "ARG") || editformat_cpp::starts_upper(t, "EXP");
}

rt::Array split_line_parts(const std::string& statement, const std::string& kind) {
    using editformat_cpp::row;
    const bool line = editformat_cpp::starts_upper(kind, "ARG");
    // The full text is kept unchanged to compare against, while each pass of the loop shortens
    // rest.
    const std::string full = statement;
    std::string rest = statement;
    bool whole = false;
    rt::Array parts;
    std::string group;
    while (!rest.empty()) {
        const std::string before_cut = rest;
        std::string prefix, separator, opening, closing;
        std::string inner = formats::MYLOADONEEXP(prefix, rest, group, whole, separator, opening, closing);
        // For "ROut('A',10)" the prefix "ROut" and the group "('A',10)" make up the full text, so
        // the part is read a second time with whole set. For "ROut('A',1),ROut('B',2)" the first
        // call is shorter than the text and one reading is enough.
        if (!whole && prefix + group == full) {
            // The statement is one call as a whole: its brackets end it.
            whole = true;
            // The first reading has already cut the part off rest, so rest must be put back before
            // the second one.
            rest = before_cut;
            prefix.clear();
            separator.clear();
            opening.clear();
            closing.clear();
            inner = formats::MYLOADONEEXP(prefix, rest, group, whole, separator, opening, closing);
        }
        std::string lead, delimiter;
        const std::string name = formats::MYFUNNAME(prefix, lead, delimiter);
        // A line's row keeps the function name in TYPE and only the brackets in EXP. An argument's
        // TYPE is just "Arg.", so the name must go into the text itself: "Str" and "(nAmt,10)"
        // become "Str(nAmt,10)".
        if (!line && !group.empty() && (group[0] == '(' || group[0] == '{' || group[0] == '[')) group = name + group;
        // What stands before a call gets a row of its own with no separator. The argument
        // "nTot+Str(nAmt,10)" gives "nTot+" and then "Str(nAmt,10)", which join again without a
        // gap.
        if (!lead.empty()) parts.add(row(line ? "Exp." : "Arg.", lead, lead, "", "", ""));
        if (line)
            parts.add(row(name.empty() ? "Exp." : name, inner, group, separator, opening, closing));
        else
            parts.add(row("Arg.", group, group, separator, opening, closing));
    }
    // The argument "_HZBAR" is one part equal to the full text, so the result is empty. For the
    // line "ROut(AllTrim(mName),27,_LEFT)" the group holds only the bracketed part, differs from
    // the full text, and the row stays.
    if (parts.size() == 1 && group == full) {
        // Nothing to split: a plain expression (a single call of a line
        // stays, so that its arguments can be opened).
        const std::string type = rt::string_or_empty(parts.get(1).array_value().get(editformat_cpp::kType));
        if (!line || type == "Exp.") parts = rt::Array();
    }
    return parts;
}

}  // namespace formats_windows

// INIT takes the layout through this virtual method, which is how the accounts editor gets its own
// window while sharing the rest of the code.
const ui::WindowDecl& EDITFORMAT::layout() const { return EDITFORMAT_decl::kWindow; }
const ui::WindowDecl& EDITFORMATAC::layout() const { return EDITFORMAT_decl::kWindowAc; }

Value EDITFORMAT::INIT(rt::Args a) {
    begin(layout(), a);
    rt::assign(ui::control(*this, ::names::EDITFORMAT::Ctl::OCCPBOK()), gui::msg::FONT(),
               ui::bold_font(8, "Microsoft Sans Serif"));
    finish(layout(), a);
    return Value();
}

// The window has no field for the table; the grid's server is the one reference it goes by.
Value EDITFORMAT::parts_table() {
    return rt::access(ui::control(*this, ::names::EDITFORMAT::Ctl::ODCMEDITFORMATBROWSER()), gui::msg::SERVER());
}

void EDITFORMAT::hide_continuations() {
    const Value table = parts_table();
    // The block below holds the server by plain pointer and adds no reference, so the filter must
    // not be used after the table is gone.
    auto* server = dynamic_cast<rt::Object*>(table.is_object() ? table.object_value() : nullptr);
    if (!server) return;
    // The continuation marks of a long line are parts of their own that
    // the user has no need to see; they are joined back all the same.
    Value keep(rt::make_block([server](rt::Args) {
        const std::string exp =
            rt::string_or_empty(rt::send(Value(server), dbf::msg::FIELDGET(), {Value(editformat_cpp::kExp)}));
        // The comparison relies on alltrim leaving the line break in place; if that were trimmed
        // too, no row would match and the marks would show.
        return Value(rt::alltrim(exp) != ";\r\n");
    }));
    rt::send(table, dbf::msg::SETFILTER(), {keep});
}

Value EDITFORMAT::POSTINIT(rt::Args a) {
    if (!a[3].is_nil() && !dynamic_cast<gui::BBROWSER*>(a[3].is_object() ? a[3].object_value() : nullptr))
        throw rt::Error::arg("EDITFORMAT:POSTINIT", a, "the line editor is opened from a grid");
    OWNERBROWSER = a[3];
    // The table starts without rows; SHOW fills it with the parts.
    const Value table(
        rt::create(names::ui_grid::cls::MRWLBARRAYSERVER(), {Value(editformat_cpp::structure()), Value(rt::Array())}));
    const Value grid = ui::control(*this, ::names::EDITFORMAT::Ctl::ODCMEDITFORMATBROWSER());
    auto column = [](const char* caption, rt::Symbol f, int width) {
        return Value(rt::Array{Value(caption), Value(f), Value(width)});
    };
    rt::send(grid, names::ui::TBBROWSER::Msg::USEWITHFS(),
             {table, Value(), Value(), Value(),
              Value(rt::Array{column("Type", names::GRAPHWINDOW::Msg::TYPE(), 10),
                              column("Expression", names::platform_runtime::fn::EXP(), 90)})});
    if (auto* g = dynamic_cast<gui::BBROWSER*>(grid.object_value())) {
        g->editable = true;
        g->current_mode = names::platform_gui::value::CELL();
        g->variable_row_height = true;
        // TYPE is read-only because PBOK writes a function row's type back as the function's name.
        for (const auto& c : g->columns())
            if (c->field == names::GRAPHWINDOW::Msg::TYPE()) c->editable = false;
    }
    ENABLEMAXBOX({Value(false)});
    hide_continuations();
    return ui::TBDATAWINDOW::POSTINIT(a);
}

rt::Array EDITFORMAT::UPDDATAARRAY(const Value& statement, const Value& kind) {
    return formats_windows::split_line_parts(rt::string_or_empty(statement), rt::string_or_empty(kind));
}

Value EDITFORMAT::SHOW(rt::Args a) {
    const Value table = parts_table();
    rt::send(table, gui::msg::USE(), {a[4].is_array() ? a[4] : Value(rt::Array())});
    // The filter is set again once the new rows are in, and before GOTOP, so that the first row
    // shown is not a continuation mark.
    hide_continuations();
    rt::send(table, dbf::msg::GOTOP());
    rt::send(ui::control(*this, ::names::EDITFORMAT::Ctl::ODCMEDITFORMATBROWSER()), gui::msg::REFRESH());
    const std::string kind = rt::string_or_empty(a[2]);
    set_caption(formats_windows::plain_part_type(kind) ? std::string("Expression") : "Function -> " + kind);
    // The caller is recorded only here, so an editor destroyed before it was shown has no window
    // to enable.
    OCALLINGWINDOW = a[3];
    if (OCALLINGWINDOW.is_object()) rt::send(OCALLINGWINDOW, gui::msg::DISABLE());
    SHOWINCENTER({});
    return ui::TBDATAWINDOW::SHOW({a[0]});
}

Value EDITFORMAT::KEYF2() {
    using namespace editformat_cpp;
    const Value table = parts_table();
    if (!table.is_object() || rt::is_true(rt::access(table, dbf::msg::EOF_()))) return Value(true);
    const std::string type = rt::alltrim(rt::string_or_empty(get(table, kType)));
    const std::string statement = rt::alltrim(rt::string_or_empty(get(table, kStatement)));
    if (statement.empty()) return Value(true);
    // class_name() makes the nested editor of the same class as this one, so an accounts editor
    // opens another accounts editor.
    rt::Ref<rt::Object> inner =
        rt::create(class_name(),
                   {owner(), Value(), Value(), ui::control(*this, ::names::EDITFORMAT::Ctl::ODCMEDITFORMATBROWSER())});
    auto* editor = dynamic_cast<EDITFORMAT*>(inner.get());
    if (!editor) return Value(true);
    // A call's or an expression's own parts are its arguments; an
    // argument's parts are those of a line.
    const rt::Array parts = editor->UPDDATAARRAY(Value(statement), Value(type));
    if (parts.empty()) {
        // The nested editor was never shown, so this window was not disabled and simply stays in
        // use.
        rt::send(*inner, gui::msg::DESTROY());
        return Value(true);
    }
    rt::send(*inner, gui::msg::SHOW(), {Value(), Value(statement), Value(type), Value(this), Value(parts)});
    return Value(true);
}

// Receives the text from a nested editor's PBOK and writes it to the current row, which has to be
// the row F2 was pressed on. For a function row "AllTrim(mName),30,_LEFT" gets its brackets back
// in EXP, while a plain row takes the text as it is.
Value EDITFORMAT::UPDATELINE(const Value& text) {
    using namespace editformat_cpp;
    std::string t = rt::alltrim(rt::string_or_empty(text));
    if (!t.empty() && t.back() == '\r') t.pop_back();
    const Value table = parts_table();
    if (!table.is_object() || rt::is_true(rt::access(table, dbf::msg::EOF_()))) return Value(true);
    const std::string type = rt::string_or_empty(get(table, kType));
    const std::string exp = formats_windows::plain_part_type(type)
                                ? t
                                : rt::alltrim(rt::string_or_empty(get(table, kStartTag))) + t +
                                      rt::alltrim(rt::string_or_empty(get(table, kEndTag)));
    rt::send(table, dbf::msg::FIELDPUT(), {Value(kExp), Value(exp)});
    // STATEMENT takes the text without the added brackets, since a further F2 splits this field,
    // whereas PBOK joins EXP.
    rt::send(table, dbf::msg::FIELDPUT(), {Value(kStatement), Value(t)});
    rt::send(table, dbf::msg::COMMIT());
    rt::send(ui::control(*this, ::names::EDITFORMAT::Ctl::ODCMEDITFORMATBROWSER()), gui::msg::REFRESH());
    return Value(true);
}

Value EDITFORMAT::PBOK() {
    using namespace editformat_cpp;
    // The reference keeps the object in being until the method returns, even when DESTROY drops
    // the others.
    rt::Ref<EDITFORMAT> keep(this);
    const Value table = parts_table();
    const Value grid = ui::control(*this, ::names::EDITFORMAT::Ctl::ODCMEDITFORMATBROWSER());
    // A cell still being edited keeps what was typed.
    if (auto* g = dynamic_cast<gui::BBROWSER*>(grid.object_value()); g && g->editing()) g->end_edit(true);
    std::string joined;
    if (table.is_object()) {
        // The walk moves the table's record pointer, so notifications stay off until the position
        // and filter are back.
        rt::send(table, dbf::msg::SUSPENDNOTIFICATION());
        const Value filter = rt::access(table, dbf::msg::FILTER());
        // The filter must be off during the walk, or the hidden continuation marks would be
        // missing from the joined text.
        rt::send(table, dbf::msg::CLEARFILTER());
        const int recno = static_cast<int>(rt::access(table, dbf::msg::RECNO()).as_long());
        for (rt::send(table, dbf::msg::GOTOP()); !rt::is_true(rt::access(table, dbf::msg::EOF_()));
             rt::send(table, dbf::msg::SKIP(), {Value(1)})) {
            const std::string type = rt::alltrim(rt::string_or_empty(get(table, kType)));
            // A row of type "ROut" with EXP "('A',10)" and separator "," gives "ROut('A',10),",
            // while an "Arg." or "Exp." row adds no type.
            if (!formats_windows::plain_part_type(type)) joined += type;
            // EXP is joined untrimmed so that spaces and line breaks inside the line survive.
            joined += rt::string_or_empty(get(table, kExp));
            joined += rt::alltrim(rt::string_or_empty(get(table, kSeparator)));
        }
        rt::send(table, dbf::msg::GOTO(), {Value(recno)});
        rt::assign(table, dbf::msg::FILTER(), filter);
        rt::send(table, dbf::msg::RESETNOTIFICATION());
    }
    // The caller gets the text before this window closes. One without an UPDATELINE method gets
    // nothing, and the window closes all the same.
    if (OCALLINGWINDOW.is_object() &&
        rt::is_method(*OCALLINGWINDOW.object_value(), ::names::EDITFORMAT::Msg::UPDATELINE()))
        rt::send(OCALLINGWINDOW, ::names::EDITFORMAT::Msg::UPDATELINE(), {Value(joined)});
    // The caller's method may already have closed this window, so its state is checked first.
    if (alive()) DESTROY({});
    return Value(true);
}

// Closing by itself passes no text on; only PBOK does that.
Value EDITFORMAT::DESTROY(rt::Args a) {
    rt::Ref<EDITFORMAT> keep(this);
    const Value caller = OCALLINGWINDOW;
    // The field is cleared before anything is sent, so a repeated DESTROY finds no caller to
    // enable again.
    OCALLINGWINDOW = Value();
    // A caller that is no GUI element, is already destroyed or is hidden gets neither ENABLE nor
    // the focus.
    if (auto* w = dynamic_cast<gui::Element*>(caller.is_object() ? caller.object_value() : nullptr);
        w && w->alive() && w->visible()) {
        rt::send(caller, gui::msg::ENABLE());
        rt::send(caller, gui::msg::SETFOCUS());
    }
    return ui::TBDATAWINDOW::DESTROY(a);
}

Value EDITFORMAT::KEYDOWN(gui::KEYEVENT* e) {
    rt::Ref<EDITFORMAT> keep(this);
    ui::TBDATAWINDOW::KEYDOWN(e);
    // The inherited handler runs first and may close the window, so nothing more is done with one
    // that is no longer alive.
    if (!e || !alive()) return Value();
    const gui::Model& m = gui::model();
    const int k = e->KEYCODE();
    if (k == gui::VK_F2 && !editformat_cpp::modifiers_down()) {
        KEYF2();
        return Value();
    }
    // The letter commands need Alt alone; with Shift or Ctrl held as well, the key is left to the
    // inherited handler.
    if (!m.key_down(gui::VK_MENU) || m.key_down(gui::VK_SHIFT) || m.key_down(gui::VK_CONTROL)) return Value();
    const char letter = (k >= 'a' && k <= 'z') ? static_cast<char>(k - 32) : static_cast<char>(k);
    if (letter == 'C')
        DESTROY({});
    else if (letter == 'O')
        PBOK();
    return Value();
}

// Escape acts on release of the key and drops the edits, as DESTROY hands nothing to the caller.
Value EDITFORMAT::KEYUP(gui::KEYEVENT* e) {
    rt::Ref<EDITFORMAT> keep(this);
    ui::TBDATAWINDOW::KEYUP(e);
    if (e && alive() && e->KEYCODE() == gui::VK_ESCAPE && !editformat_cpp::modifiers_down()) DESTROY({});
    return Value();
}

// The class is built on the first call and the same object is returned from then on.
const rt::Class& EDITFORMAT::static_class() {
    using E = EDITFORMAT;
    static const rt::Class& c =
        ui::window_class<E>("EDITFORMAT", ui::TBDATAWINDOW::static_class(), EDITFORMAT_decl::kWindow)
            .declared()
            .build();
    return c;
}

const rt::Class& EDITFORMATAC::static_class() {
    static const rt::Class& c = []() -> const rt::Class& {
        // The second layout is registered by hand here, as the base class registers only its own;
        // the methods come from EDITFORMAT's class.
        ui::register_layout(EDITFORMAT_decl::kWindowAc);
        return rt::ClassDef<EDITFORMATAC>("EDITFORMATAC", EDITFORMAT::static_class()).creatable().build();
    }();
    return c;
}

/*
 * Runs the list of parameter rows belonging to one key, and the form in which a single row is
 * edited. In the form, a file name leads to index_list, which fills the choice lists for index
 * order, display field and return field; the caller keeps the name last listed in `listed`, so
 * that the lists are rebuilt only when it changes. The five settings of a multi-selection row
 * travel as one comma-separated text, written by packed_selection and read back by
 * unpack_selection. check_row judges the entered row and answers with the text of the first thing
 * lacking. Only Places holds state, the rectangles controls had when first taken.
 */
#include "designer/windows/paramkit.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/dbfserver.h"
#include "core/dbfserver.names.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/order.h"
#include "designer/lists.h"
#include "designer/report/tables.names.h"
#include "designer/windows/names.fn.h"
#include "designer/windows/query/queryparam.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/element.h"
#include "platform/gui/event.h"
#include "platform/gui/listbox.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/lookups/names.cls.h"
#include "ui/windecl.h"
#include "ui/window/table.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace paramkit {

// Pairs a readable caption with the name of a control class, such as "Text Box" with
// TBSingleLineEdit. Multi Selection is paired with a push button class.
const ControlType kControlTypes[8] = {
    {"Label", "TBFixedText"},
    {"Combo Box", "TBComboBox"},
    {"Text Box", "TBSingleLineEdit"},
    {"Multi Selection", "TBPushButton"},
    {"Radio Button", "TBRadioButton"},
    {"Check Box", "TBCheckBox"},
    {"Radio Button Group", "TBRadioButtonGroup"},
    {"Group Box", "TBGroupBox"},
};

namespace {
// The row controls are named by the query's parameter-row form; the
// report's form declares the same controls under the same names.
Value ctl(rt::Object& w, const rt::Symbol& member) { return ui::control(w, member); }
Value get(rt::Object& w, const rt::Symbol& member) { return rt::access(ctl(w, member), gui::msg::VALUE()); }
void put(rt::Object& w, const rt::Symbol& member, const Value& v) { rt::assign(ctl(w, member), gui::msg::VALUE(), v); }
// Only a table class is opened for its lists: another class named there
// is not created.
bool table_class(const std::string& name) {
    // The name is tested before a symbol is made of it and looked up. The walk then starts at the
    // class itself and climbs its bases, so DBFSERVER passes as well as anything derived from it,
    // and an unknown name ends at once with false.
    if (!rt::is_plain_name(name)) return false;
    for (const rt::Class* c = rt::find_class(rt::Symbol(name)); c != nullptr; c = c->base())
        if (c == &DBFSERVER::static_class()) return true;
    return false;
}
// The controls of the five settings of a multi-selection row, in the order
// they are stored.
const std::array<rt::Symbol, 5>& selection_controls() {
    // This order is the format of the stored text: file, index order, array name, display field,
    // return field. Moving an entry would make rows already stored load into the wrong controls.
    static const std::array<rt::Symbol, 5> controls{
        names::PARAMDETAILWIN::Ctl::ODCFILENAME(), names::PARAMDETAILWIN::Ctl::ODCINDEXORDER(),
        names::PARAMDETAILWIN::Ctl::ODCARRAYNAME(), names::PARAMDETAILWIN::Ctl::ODCDISPLAYFIELD(),
        names::PARAMDETAILWIN::Ctl::ODCRETURNFIELD()};
    return controls;
}
// The rows' columns, spelt as the report's parameters (REPPARAM) declare
// them; the query's (QRYPARAM) declare the same fields.
constexpr ui::ColumnDecl kColumns[] = {
    {"Row", &names::REPPARAM::Fld::ROW, 7, 0},
    {"Column", &names::REPPARAM::Fld::COLUMN, 7, 0},
    {"Caption", &names::REPPARAM::Fld::CAPTION, 15, 0},
    {"Width", &names::REPPARAM::Fld::WIDTH, 7, 0},
    {"Variable", &names::REPPARAM::Fld::VARNAME, 15, 0},
    {"Type", &names::REPPARAM::Fld::VARTYPE, 15, 0},
    {"FieldSpec", &names::REPPARAM::Fld::FIELDSPC, 15, 0},
    {"Extra", &names::REPPARAM::Fld::UEXTRA, 15, 0},
    {"Actual Class", &names::REPPARAM::Fld::ACTCLASS, 15, 0},
};
}  // namespace

// Opens the rows of one report or query in a list. The table gets its columns and order before the
// base POSTINIT receives it, and is narrowed to `key` afterwards. Of the caller's arguments only
// the first two are passed on.
Value open_rows(ui::TBTABLE& list, rt::Args a, const rt::Symbol& form_class, const char* caption,
                const rt::Symbol& table, const core::Order& tag, const std::string& key, int width) {
    if (rt::is_function(names::designer_windows::fn::GETMAINMENU()))
        list.set_menu(rt::call_function(names::designer_windows::fn::GETMAINMENU(), {}));
    list.TBWINDOWSYM = Value(form_class);
    rt::assign(list, gui::msg::CAPTION(), Value(caption));
    list.DBLIBSTYLE = true;
    list.BROWSERPOS = 40;
    list.LSETRESOLUTION = false;
    Value rows(core::create_table(table, {.readonly = list.READONLY}));
    if (ui::TBBROWSER* g = list.grid()) ui::use_columns(Value(g), rows, kColumns);
    rt::send(rows, dbf::msg::SETORDER(), {tag.value()});
    Value r = list.ui::TBTABLE::POSTINIT({a[0], a[1], rows, Value(), Value(width), Value(300)});
    // The same key as top and bottom scope leaves just the rows of that key, so `tag` must be an
    // order that starts with it. The record pointer may stand outside the new scope, hence GOTOP,
    // and the grid already has the table, hence the refresh.
    rt::assign(rows, dbf::msg::ORDERTOPSCOPE(), Value(key));
    rt::assign(rows, dbf::msg::ORDERBOTTOMSCOPE(), Value(key));
    rt::send(rows, dbf::msg::GOTOP());
    if (ui::TBBROWSER* g = list.grid()) rt::send(Value(g), gui::msg::REFRESH());
    return r;
}

// The list is first shown and then moved to the form's origin. When `form` is not a GUI element it
// stays where SHOW put it.
Value show_rows(ui::TBTABLE& list, rt::Args a, const Value& form) {
    Value r = list.ui::TBTABLE::SHOW(a);
    if (auto* f = dynamic_cast<gui::Element*>(form.object_value()))
        rt::assign(list, gui::msg::ORIGIN(), gui::make_point(f->origin()));
    return r;
}

Value close_rows(ui::TBTABLE& list, rt::Args a, const Value& form) {
    const Value owner = form;  // the list may be gone once closed
    Value r = list.ui::TBTABLE::TBEXIT(a);
    // Sent whatever TBEXIT answered, since its result is passed back without being tested here.
    if (owner.is_object()) rt::send(owner, gui::msg::ENABLE());
    return r;
}

void row_specs(rt::Object& w) {
    const struct {
        rt::Symbol member;
        rt::Symbol spec;
    } specs[] = {{names::PARAMDETAILWIN::Ctl::ODCROW(), names::core::cls::NUMERIC5_2()},
                 {names::PARAMDETAILWIN::Ctl::ODCCOLUMN(), names::core::cls::NUMERIC5_2()},
                 {names::PARAMDETAILWIN::Ctl::ODCCAPTION(), names::core::cls::CHARACTER30()},
                 {names::PARAMDETAILWIN::Ctl::ODCCAPTIONWIDTH(), names::core::cls::NUMERIC3()},
                 {names::PARAMDETAILWIN::Ctl::ODCWIDTH(), names::core::cls::NUMERIC3()},
                 {names::PARAMDETAILWIN::Ctl::ODCUEXTRA(), names::core::cls::CHARACTER255()},
                 {names::PARAMDETAILWIN::Ctl::ODCARRAYNAME(), names::core::cls::CHARACTER30()}};
    // Every control gets a newly created spec object of its own, so none is shared between
    // controls.
    for (const auto& s : specs) rt::assign(ctl(w, s.member), dbf::msg::FIELDSPEC(), Value(rt::create(s.spec)));
}

// Sets an empty row in the terms blank() understands: zero for numbers and spaces for texts. A row
// left like this is therefore refused by check_row, first for its variable name, because a blank
// type is not a multi selection.
void blank_row(rt::Object& w) {
    for (const rt::Symbol& m : {names::PARAMDETAILWIN::Ctl::ODCROW(), names::PARAMDETAILWIN::Ctl::ODCCOLUMN(),
                                names::PARAMDETAILWIN::Ctl::ODCWIDTH(), names::PARAMDETAILWIN::Ctl::ODCCAPTIONWIDTH()})
        put(w, m, Value(0));
    put(w, names::PARAMDETAILWIN::Ctl::ODCRETVAL(), Value(false));
    const struct {
        rt::Symbol member;
        size_t width;
    } blanks[] = {
        {names::PARAMDETAILWIN::Ctl::ODCCAPTION(), 30},    {names::PARAMDETAILWIN::Ctl::ODCVARTYPE(), 20},
        {names::PARAMDETAILWIN::Ctl::ODCVARNAME(), 30},    {names::PARAMDETAILWIN::Ctl::ODCFIELDSPC(), 1},
        {names::PARAMDETAILWIN::Ctl::ODCUEXTRA(), 40},     {names::PARAMDETAILWIN::Ctl::ODCACTCLASS(), 40},
        {names::PARAMDETAILWIN::Ctl::ODCFILENAME(), 8},    {names::PARAMDETAILWIN::Ctl::ODCINDEXORDER(), 10},
        {names::PARAMDETAILWIN::Ctl::ODCARRAYNAME(), 30},  {names::PARAMDETAILWIN::Ctl::ODCDISPLAYFIELD(), 10},
        {names::PARAMDETAILWIN::Ctl::ODCRETURNFIELD(), 10}};
    // The texts are filled to a fixed width with spaces, so code reading these controls has to
    // trim before comparing or storing, as index_list and packed_selection do.
    for (const auto& b : blanks) put(w, b.member, Value(std::string(b.width, ' ')));
}

// True only for a control event that comes from the variable type control itself, compared by
// identity. A null event or one of another kind fails the cast and gives false.
bool type_chosen(rt::Object& w, gui::EVENT* e) {
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    return ce != nullptr && ce->control.is_object() &&
           ce->control.object_value() == ctl(w, names::PARAMDETAILWIN::Ctl::ODCVARTYPE()).object_value();
}

// Zero counts as blank, so a row or column number of 0 is refused by check_row while 0.5 is
// accepted. A text of nothing but spaces is blank too.
bool blank(const Value& v) {
    return v.is_empty() || (v.is_string() && rt::alltrim(rt::string_or_empty(v)).empty()) ||
           (v.is_number() && v.number_value() == 0);
}

// Visibility and enabling are switched as a pair, so a control put away here is also disabled
// while it is hidden.
void shown(rt::Object& w, const rt::Symbol& member, bool on) {
    rt::send(ctl(w, member), on ? gui::msg::SHOW() : gui::msg::HIDE());
    rt::send(ctl(w, member), on ? gui::msg::ENABLE() : gui::msg::DISABLE());
}

void caption(rt::Object& w, const rt::Symbol& member, const char* text) {
    rt::assign(ctl(w, member), gui::msg::CAPTION(), Value(text));
}

void fill(rt::Object& w, const rt::Symbol& member, const rt::Array& rows) {
    rt::send(ctl(w, member), gui::msg::FILLUSING(), {Value(rows)});
}

// The trim matters because blank_row leaves the type padded with spaces.
bool multi_selection(rt::Object& w) {
    return rt::alltrim(ui::control_value_text(w, names::PARAMDETAILWIN::Ctl::ODCVARTYPE())) == kMultiSelection;
}

// Orders rows by the text of their first element, or by the value itself when a row is not an
// array. The comparison is by character code, so "AC10" comes before "AC2" and capitals before
// small letters; rows with equal text keep their order.
rt::Array sorted_rows(rt::Array rows) {
    std::vector<Value> v(rows.begin(), rows.end());
    auto shown_text = [](const Value& r) { return rt::string_or_empty(r.is_array() ? r.array_value().get(1) : r); };
    std::stable_sort(v.begin(), v.end(), [&](const Value& a, const Value& b) { return shown_text(a) < shown_text(b); });
    rt::Array out;
    for (const Value& r : v) out.add(r);
    return out;
}

// Reads the file name from its control and refills the three choice lists from that table's fields
// and index tags. A name that is no table class fills them with empty arrays, which removes the
// choices of the file before. The returned fields keep the table's own order even when `sorted` is
// set, as sorting affects just what the lists show.
rt::Array index_list(rt::Object& w, std::string& listed, bool sorted) {
    rt::Array fields;
    rt::Array tags;
    const std::string name = rt::alltrim(ui::control_value_text(w, names::PARAMDETAILWIN::Ctl::ODCFILENAME()));
    // Noted before the class is tested, so a wrong name is remembered too and is not looked up
    // again each time the control is left.
    listed = name;
    if (table_class(name)) {
        for (const designer::FieldInfo& f : designer::field_list(name)) fields.add(Value(rt::Array{Value(f.name)}));
        // The table opened shared and read-only, closed again with its object.
        Value t(rt::create(rt::Symbol(name),
                           {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(false)}));
        // A tag may come as a plain value or as an array with its name first; both end as a
        // one-element row of trimmed text, the shape the lists are filled with.
        for (const Value& tag : rt::send(t, names::DBFSERVER::Msg::LISTALLINDEX()).array_value())
            tags.add(Value(
                rt::Array{Value(rt::alltrim(rt::string_or_empty(tag.is_array() ? tag.array_value().get(1) : tag)))}));
        if (auto* s = dynamic_cast<DBFSERVER*>(t.object_value())) s->CLOSE();
    }
    fill(w, names::PARAMDETAILWIN::Ctl::ODCINDEXORDER(), sorted ? sorted_rows(tags) : tags);
    fill(w, names::PARAMDETAILWIN::Ctl::ODCDISPLAYFIELD(), sorted ? sorted_rows(fields) : fields);
    fill(w, names::PARAMDETAILWIN::Ctl::ODCRETURNFIELD(), sorted ? sorted_rows(fields) : fields);
    return fields;
}

// To be called after index_list, since the item numbers refer to the newly filled lists.
void first_choices(rt::Object& w) {
    for (const rt::Symbol& m :
         {names::PARAMDETAILWIN::Ctl::ODCINDEXORDER(), names::PARAMDETAILWIN::Ctl::ODCDISPLAYFIELD(),
          names::PARAMDETAILWIN::Ctl::ODCRETURNFIELD()})
        rt::assign(ctl(w, m), names::gui::LISTBOX::Msg::CURRENTITEMNO(), Value(1));
}

// No value means that the file is unchanged and the caller's fields still hold; an empty array
// means that the new name gave no fields. For instance, "ACCOUNT" followed by spaces equals a
// `listed` of "ACCOUNT" after the trim. Without this early return, merely passing through the
// control would put the three choices back to their first items.
std::optional<rt::Array> file_validated(rt::Object& w, std::string& listed, bool sorted) {
    const std::string name = rt::alltrim(ui::control_value_text(w, names::PARAMDETAILWIN::Ctl::ODCFILENAME()));
    if (name == listed) return std::nullopt;
    rt::Array fields = index_list(w, listed, sorted);
    first_choices(w);
    return fields;
}

// File ACCOUNT, order AC_SR, array aParty, display ACNAME and return ACISNO give
// "ACCOUNT,AC_SR,aParty,ACNAME,ACISNO". A blank setting keeps its comma, so the later ones stay in
// their places. Nothing is quoted, so a setting must not itself contain a comma.
std::string packed_selection(rt::Object& w) {
    std::string packed;
    for (const rt::Symbol& m : selection_controls())
        packed += (m == selection_controls()[0] ? "" : ",") + rt::alltrim(ui::control_value_text(w, m));
    return rt::alltrim(packed);
}

// Loads the stored text in two passes. The file name has to be in its control first because
// index_list reads it there, and the lists have to be filled before the chosen order and fields
// are put into them.
rt::Array unpack_selection(rt::Object& w, const std::string& extra, std::string& listed, bool sorted) {
    const size_t comma = extra.find(',');
    // With no comma, find gives npos and substr takes the whole text as the file name.
    put(w, names::PARAMDETAILWIN::Ctl::ODCFILENAME(), Value(extra.substr(0, comma)));
    rt::Array fields = index_list(w, listed, sorted);
    const rt::Array items = designer::str_extract(extra);
    for (size_t i = 0; i < selection_controls().size(); ++i) {
        // The items count from 1 while the controls count from 0. An item that is not a string
        // empties its control instead of leaving the previous row's setting there.
        const Value v = items.get(i + 1);
        put(w, selection_controls()[i], Value(v.is_string() ? rt::alltrim(rt::string_or_empty(v)) : std::string()));
    }
    // Read again because the loop has put the file name a second time. With `listed` equal to the
    // control's text, the next file_validated finds no change and leaves the loaded choices alone.
    listed = rt::alltrim(ui::control_value_text(w, names::PARAMDETAILWIN::Ctl::ODCFILENAME()));
    return fields;
}

// Accepts a class that belongs to the lookup edits' base class. A refusal has already been shown
// to the user when false comes back, so the caller needs no message of its own.
bool lookup_edit(const std::string& name) {
    if (designer::is_class_of(name, names::ui_lookups::cls::EMPTYTBTABLESLE())) return true;
    util::ui().error_box(GOMAINWINDOW, rt::alltrim(name) + " : Not a Lookup Edit");
    return false;
}

// Stops at the first failing check, puts the keyboard focus on the control concerned and returns
// the message. The caller has to show that text, as nothing is displayed here.
Value check_row(rt::Object& w) {
    auto refuse = [&w](const rt::Symbol& member, const char* text) {
        rt::send(ctl(w, member), gui::msg::SETFOCUS());
        return Value(text);
    };
    // A multi selection needs its five settings, an array name among them, in place of the
    // variable name that other rows need.
    if (multi_selection(w)) {
        const struct {
            rt::Symbol member;
            const char* text;
        } checks[] = {{names::PARAMDETAILWIN::Ctl::ODCFILENAME(), "Blank File Name"},
                      {names::PARAMDETAILWIN::Ctl::ODCINDEXORDER(), "Blank Index Order"},
                      {names::PARAMDETAILWIN::Ctl::ODCARRAYNAME(), "Blank Array Name"},
                      {names::PARAMDETAILWIN::Ctl::ODCDISPLAYFIELD(), "Blank Display Field"},
                      {names::PARAMDETAILWIN::Ctl::ODCRETURNFIELD(), "Blank Return Field"}};
        for (const auto& c : checks)
            if (blank(get(w, c.member))) return refuse(c.member, c.text);
    } else if (blank(get(w, names::PARAMDETAILWIN::Ctl::ODCVARNAME()))) {
        return refuse(names::PARAMDETAILWIN::Ctl::ODCVARNAME(), "Blank Variable Name");
    }
    // From here on the checks apply to both kinds of row.
    if (blank(get(w, names::PARAMDETAILWIN::Ctl::ODCVARTYPE())))
        return refuse(names::PARAMDETAILWIN::Ctl::ODCVARTYPE(), "Variable Type not Given");
    if (blank(get(w, names::PARAMDETAILWIN::Ctl::ODCROW())))
        return refuse(names::PARAMDETAILWIN::Ctl::ODCROW(), "Blank Row No.");
    if (blank(get(w, names::PARAMDETAILWIN::Ctl::ODCCOLUMN())))
        return refuse(names::PARAMDETAILWIN::Ctl::ODCCOLUMN(), "Blank Column No.");
    return Value("");
}

// Only the first successful call records anything. Once controls have been moved by place(),
// taking them again would make the moved positions their homes. Members that are not GUI elements
// are passed over, and if none was found the next call tries again.
void Places::take(rt::Object& w, std::span<const ui::ControlDecl> controls) {
    if (!homes_.empty()) return;
    for (const ui::ControlDecl& c : controls)
        if (auto* e = dynamic_cast<gui::Element*>(ctl(w, rt::Symbol(c.member)).object_value()))
            homes_[c.member] = e->rect();
}

// A member that was never taken gives a default rectangle, not an error.
gui::Rect Places::home(const rt::Symbol& member) const {
    auto it = homes_.find(member.name());
    return it == homes_.end() ? gui::Rect{} : it->second;
}

// Moves every recorded control back and leaves the record as it is, so it can be repeated after
// each rearrangement.
void Places::restore(rt::Object& w) const {
    for (const auto& [member, r] : homes_) place(w, rt::Symbol(member), r);
}

// Does nothing for a member that is not a GUI element. The recorded home is not touched, so a move
// made here can be undone by restore().
void Places::place(rt::Object& w, const rt::Symbol& member, const gui::Rect& r) {
    auto* e = dynamic_cast<gui::Element*>(ctl(w, member).object_value());
    if (e == nullptr) return;
    e->set_rect(r);
}

}  // namespace paramkit

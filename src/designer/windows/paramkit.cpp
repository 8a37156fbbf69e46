#include "designer/windows/paramkit.h"

#include <algorithm>
#include <vector>

#include "core/dbfserver.h"
#include "core/dbfserver.names.h"
#include "designer/lists.h"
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
Value ctl(rt::Object& w, const char* member) { return ui::control(w, rt::Symbol(member)); }
Value get(rt::Object& w, const char* member) { return rt::access(ctl(w, member), gui::msg::VALUE()); }
void put(rt::Object& w, const char* member, const Value& v) { rt::assign(ctl(w, member), gui::msg::VALUE(), v); }
// Only a table class is opened for its lists: another class named there
// is not created.
bool table_class(const std::string& name) {
    if (name.empty()) return false;
    for (const rt::Class* c = rt::find_class(rt::Symbol(name)); c != nullptr; c = c->base())
        if (c == &DBFSERVER::static_class()) return true;
    return false;
}
constexpr const char* kSelection[] = {"ODCFILENAME", "ODCINDEXORDER", "ODCARRAYNAME", "ODCDISPLAYFIELD",
                                      "ODCRETURNFIELD"};
constexpr ui::ColumnDecl kColumns[] = {
    {"Row", "ROW", 7, 0},
    {"Column", "COLUMN", 7, 0},
    {"Caption", "CAPTION", 15, 0},
    {"Width", "WIDTH", 7, 0},
    {"Variable", "VARNAME", 15, 0},
    {"Type", "VARTYPE", 15, 0},
    {"FieldSpec", "FIELDSPC", 15, 0},
    {"Extra", "UEXTRA", 15, 0},
    {"Actual Class", "ACTCLASS", 15, 0},
};
}  // namespace

Value open_rows(ui::TBTABLE& list, rt::Args a, const char* form_class, const char* caption, const char* table,
                const char* tag, const std::string& key, int width) {
    if (rt::is_function(names::designer_windows::fn::GETMAINMENU()))
        list.set_menu(rt::call_function(names::designer_windows::fn::GETMAINMENU(), {}));
    list.TBWINDOWSYM = Value(rt::Symbol(form_class));
    rt::assign(list, gui::msg::CAPTION(), Value(caption));
    list.DBLIBSTYLE = true;
    list.BROWSERPOS = 40;
    list.LSETRESOLUTION = false;
    Value rows(rt::create(rt::Symbol(table), {Value(), Value(), Value(list.READONLY)}));
    if (ui::TBBROWSER* g = list.grid()) ui::use_columns(Value(g), rows, kColumns);
    rt::send(rows, dbf::msg::SETORDER(), {Value(tag)});
    Value r = list.ui::TBTABLE::POSTINIT({a[0], a[1], rows, Value(), Value(width), Value(300)});
    rt::assign(rows, dbf::msg::ORDERTOPSCOPE(), Value(key));
    rt::assign(rows, dbf::msg::ORDERBOTTOMSCOPE(), Value(key));
    rt::send(rows, dbf::msg::GOTOP());
    if (ui::TBBROWSER* g = list.grid()) rt::send(Value(g), gui::msg::REFRESH());
    return r;
}

Value show_rows(ui::TBTABLE& list, rt::Args a, const Value& form) {
    Value r = list.ui::TBTABLE::SHOW(a);
    if (auto* f = dynamic_cast<gui::Element*>(form.object_value()))
        rt::assign(list, gui::msg::ORIGIN(), gui::make_point(f->origin()));
    return r;
}

Value close_rows(ui::TBTABLE& list, rt::Args a, const Value& form) {
    const Value owner = form;  // the list may be gone once closed
    Value r = list.ui::TBTABLE::TBEXIT(a);
    if (owner.is_object()) rt::send(owner, gui::msg::ENABLE());
    return r;
}

void row_specs(rt::Object& w) {
    const struct {
        const char* member;
        const char* spec;
    } specs[] = {{"ODCROW", "NUMERIC5_2"},        {"ODCCOLUMN", "NUMERIC5_2"}, {"ODCCAPTION", "CHARACTER30"},
                 {"ODCCAPTIONWIDTH", "NUMERIC3"}, {"ODCWIDTH", "NUMERIC3"},    {"ODCUEXTRA", "CHARACTER255"},
                 {"ODCARRAYNAME", "CHARACTER30"}};
    for (const auto& s : specs)
        rt::assign(ctl(w, s.member), dbf::msg::FIELDSPEC(), Value(rt::create(rt::Symbol(s.spec))));
}

void blank_row(rt::Object& w) {
    for (const char* m : {"ODCROW", "ODCCOLUMN", "ODCWIDTH", "ODCCAPTIONWIDTH"}) put(w, m, Value(0));
    put(w, "ODCRETVAL", Value(false));
    const struct {
        const char* member;
        size_t width;
    } blanks[] = {{"ODCCAPTION", 30},   {"ODCVARTYPE", 20},      {"ODCVARNAME", 30},    {"ODCFIELDSPC", 1},
                  {"ODCUEXTRA", 40},    {"ODCACTCLASS", 40},     {"ODCFILENAME", 8},    {"ODCINDEXORDER", 10},
                  {"ODCARRAYNAME", 30}, {"ODCDISPLAYFIELD", 10}, {"ODCRETURNFIELD", 10}};
    for (const auto& b : blanks) put(w, b.member, Value(std::string(b.width, ' ')));
}

bool type_chosen(rt::Object& w, gui::EVENT* e) {
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    return ce != nullptr && ce->control.is_object() &&
           ce->control.object_value() == ctl(w, "ODCVARTYPE").object_value();
}

bool blank(const Value& v) {
    return v.is_empty() || (v.is_string() && rt::alltrim(rt::string_or_empty(v)).empty()) ||
           (v.is_number() && v.number_value() == 0);
}

void shown(rt::Object& w, const char* member, bool on) {
    rt::send(ctl(w, member), on ? gui::msg::SHOW() : gui::msg::HIDE());
    rt::send(ctl(w, member), on ? gui::msg::ENABLE() : gui::msg::DISABLE());
}

void caption(rt::Object& w, const char* member, const char* text) {
    rt::assign(ctl(w, member), gui::msg::CAPTION(), Value(text));
}

void fill(rt::Object& w, const char* member, const rt::Array& rows) {
    rt::send(ctl(w, member), gui::msg::FILLUSING(), {Value(rows)});
}

bool multi_selection(rt::Object& w) {
    return rt::alltrim(ui::control_value_text(w, PARAMDETAILWIN::Ctl::ODCVARTYPE())) == kMultiSelection;
}

rt::Array sorted_rows(rt::Array rows) {
    std::vector<Value> v(rows.begin(), rows.end());
    auto shown_text = [](const Value& r) { return rt::string_or_empty(r.is_array() ? r.array_value().get(1) : r); };
    std::stable_sort(v.begin(), v.end(), [&](const Value& a, const Value& b) { return shown_text(a) < shown_text(b); });
    rt::Array out;
    for (const Value& r : v) out.add(r);
    return out;
}

rt::Array index_list(rt::Object& w, std::string& listed, bool sorted) {
    rt::Array fields;
    rt::Array tags;
    const std::string name = rt::alltrim(ui::control_value_text(w, PARAMDETAILWIN::Ctl::ODCFILENAME()));
    listed = name;
    if (table_class(name)) {
        for (const designer::FieldInfo& f : designer::field_list(name)) fields.add(Value(rt::Array{Value(f.name)}));
        // The table opened shared and read-only, closed again with its object.
        Value t(rt::create(rt::Symbol(name),
                           {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(false)}));
        for (const Value& tag : rt::send(t, DBFSERVER::Msg::LISTALLINDEX()).array_value())
            tags.add(Value(
                rt::Array{Value(rt::alltrim(rt::string_or_empty(tag.is_array() ? tag.array_value().get(1) : tag)))}));
        if (auto* s = dynamic_cast<DBFSERVER*>(t.object_value())) s->CLOSE();
    }
    fill(w, "ODCINDEXORDER", sorted ? sorted_rows(tags) : tags);
    fill(w, "ODCDISPLAYFIELD", sorted ? sorted_rows(fields) : fields);
    fill(w, "ODCRETURNFIELD", sorted ? sorted_rows(fields) : fields);
    return fields;
}

void first_choices(rt::Object& w) {
    for (const char* m : {"ODCINDEXORDER", "ODCDISPLAYFIELD", "ODCRETURNFIELD"})
        rt::assign(ctl(w, m), gui::LISTBOX::Msg::CURRENTITEMNO(), Value(1));
}

std::optional<rt::Array> file_validated(rt::Object& w, std::string& listed, bool sorted) {
    const std::string name = rt::alltrim(ui::control_value_text(w, PARAMDETAILWIN::Ctl::ODCFILENAME()));
    if (name == listed) return std::nullopt;
    rt::Array fields = index_list(w, listed, sorted);
    first_choices(w);
    return fields;
}

std::string packed_selection(rt::Object& w) {
    std::string packed;
    for (const char* m : kSelection)
        packed += (m == kSelection[0] ? "" : ",") + rt::alltrim(ui::control_value_text(w, rt::Symbol(m)));
    return rt::alltrim(packed);
}

rt::Array unpack_selection(rt::Object& w, const std::string& extra, std::string& listed, bool sorted) {
    const size_t comma = extra.find(',');
    put(w, "ODCFILENAME", Value(extra.substr(0, comma)));
    rt::Array fields = index_list(w, listed, sorted);
    const rt::Array items = designer::str_extract(extra);
    for (size_t i = 0; i < std::size(kSelection); ++i) {
        const Value v = items.get(i + 1);
        put(w, kSelection[i], Value(v.is_string() ? rt::alltrim(rt::string_or_empty(v)) : std::string()));
    }
    listed = rt::alltrim(ui::control_value_text(w, PARAMDETAILWIN::Ctl::ODCFILENAME()));
    return fields;
}

bool lookup_edit(const std::string& name) {
    if (designer::is_class_of(name, names::ui_lookups::cls::EMPTYTBTABLESLE())) return true;
    util::ui().error_box(GOMAINWINDOW, rt::alltrim(name) + " : Not a Lookup Edit");
    return false;
}

Value check_row(rt::Object& w) {
    auto refuse = [&w](const char* member, const char* text) {
        rt::send(ctl(w, member), gui::msg::SETFOCUS());
        return Value(text);
    };
    if (multi_selection(w)) {
        const struct {
            const char* member;
            const char* text;
        } checks[] = {{"ODCFILENAME", "Blank File Name"},
                      {"ODCINDEXORDER", "Blank Index Order"},
                      {"ODCARRAYNAME", "Blank Array Name"},
                      {"ODCDISPLAYFIELD", "Blank Display Field"},
                      {"ODCRETURNFIELD", "Blank Return Field"}};
        for (const auto& c : checks)
            if (blank(get(w, c.member))) return refuse(c.member, c.text);
    } else if (blank(get(w, "ODCVARNAME"))) {
        return refuse("ODCVARNAME", "Blank Variable Name");
    }
    if (blank(get(w, "ODCVARTYPE"))) return refuse("ODCVARTYPE", "Variable Type not Given");
    if (blank(get(w, "ODCROW"))) return refuse("ODCROW", "Blank Row No.");
    if (blank(get(w, "ODCCOLUMN"))) return refuse("ODCCOLUMN", "Blank Column No.");
    return Value("");
}

void Places::take(rt::Object& w, std::span<const ui::ControlDecl> controls) {
    if (!homes_.empty()) return;
    for (const ui::ControlDecl& c : controls)
        if (auto* e = dynamic_cast<gui::Element*>(ctl(w, c.member).object_value())) homes_[c.member] = e->rect();
}

gui::Rect Places::home(const std::string& member) const {
    auto it = homes_.find(member);
    return it == homes_.end() ? gui::Rect{} : it->second;
}

void Places::restore(rt::Object& w) const {
    for (const auto& [member, r] : homes_) place(w, member.c_str(), r);
}

void Places::place(rt::Object& w, const char* member, const gui::Rect& r) {
    auto* e = dynamic_cast<gui::Element*>(ctl(w, member).object_value());
    if (e == nullptr) return;
    e->set_rect(r);
}

}  // namespace paramkit

#include "designer/windows/query/queryparam.h"

#include "designer/lists.h"
#include "designer/windows/query/formkit.h"
#include "designer/windows/query/querywin.h"
#include "platform/dbf/messages.h"
#include "platform/gui/element.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "ui/classdef.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/windecl.h"

using rt::Value;

namespace QRYPARAMBROWSER_decl {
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
}  // namespace QRYPARAMBROWSER_decl

namespace PARAMDETAILWIN_decl {
using gui::ControlKind;
constexpr uint32_t kList = gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL;
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCROW", "TBSINGLELINEEDIT", ControlKind::Edit, "", {50, 5, 30, 12}, 0, "Row"},
    {101, "ODCCOLUMN", "TBSINGLELINEEDIT", ControlKind::Edit, "", {130, 5, 30, 12}, 0, "Column"},
    {102, "ODCCAPTION", "TBSINGLELINEEDIT", ControlKind::Edit, "", {210, 5, 120, 12}, 0, "Caption"},
    {103, "ODCCAPTIONWIDTH", "TBSINGLELINEEDIT", ControlKind::Edit, "", {372, 5, 25, 12}, 0, "Width"},
    {104, "ODCVARTYPE", "TBCOMBOBOX", ControlKind::ComboBox, "", {50, 21, 95, 100}, kList, "Type"},
    {105, "ODCVARNAME", "COMBOBOX", ControlKind::ComboBox, "", {210, 21, 120, 100}, kList, "Variable Name"},
    {106, "ODCARRAYNAME", "SINGLELINEEDIT", ControlKind::Edit, "", {210, 21, 120, 12}, 0, "Array Name"},
    {107,
     "ODCPARAMTYPE",
     "COMBOBOX",
     ControlKind::ComboBox,
     "",
     {400, 21, 54, 40},
     gui::CBS_DROPDOWNLIST,
     "Parameter Type"},
    {108, "ODCFILENAME", "FILESLE", ControlKind::Edit, "", {50, 37, 90, 12}, 0, "File Name"},
    {109, "ODCINDEXORDER", "TBCOMBOBOX", ControlKind::ComboBox, "", {190, 53, 70, 80}, kList, "Index Order"},
    {110, "ODCWIDTH", "TBSINGLELINEEDIT", ControlKind::Edit, "", {50, 37, 30, 12}, 0, "Width"},
    {111, "ODCFIELDSPC", "TBCOMBOBOX", ControlKind::ComboBox, "", {130, 53, 110, 100}, kList, "Field Spec"},
    {112, "ODCACTCLASS", "TBCOMBOBOX", ControlKind::ComboBox, "", {250, 53, 140, 100}, kList, "Actual Class"},
    {113, "ODCUEXTRA", "TBSINGLELINEEDIT", ControlKind::Edit, "", {50, 69, 400, 12}, 0, "Extra"},
    {114, "ODCDISPLAYFIELD", "TBCOMBOBOX", ControlKind::ComboBox, "", {270, 53, 60, 80}, kList, "Display Field"},
    {115, "ODCRETURNFIELD", "TBCOMBOBOX", ControlKind::ComboBox, "", {410, 53, 40, 80}, kList, "Return Field"},
    {116, "ODCRETVAL", "CHECKBOX", ControlKind::CheckBox, "Return Value", {394, 53, 60, 12}, 0, "Return Value"},
    {117, "ODCTXTROW", "TBFIXEDTEXT", ControlKind::Text, "Row", {5, 6, 40, 10}},
    {118, "ODCTXTCAPTION", "TBFIXEDTEXT", ControlKind::Text, "Caption", {168, 6, 40, 10}},
    {119, "ODCTXLCOL", "TBFIXEDTEXT", ControlKind::Text, "Column", {88, 6, 40, 10}},
    {120, "ODCTXTVARTYPE", "TBFIXEDTEXT", ControlKind::Text, "Type", {5, 22, 40, 10}},
    {121, "ODCTXTVARNAME", "TBFIXEDTEXT", ControlKind::Text, "Variable Name", {150, 22, 58, 10}},
    {122, "ODCTXTWIDTH", "TBFIXEDTEXT", ControlKind::Text, "Width", {5, 38, 40, 10}},
    {123, "ODCTXTFIELDSPEC", "TBFIXEDTEXT", ControlKind::Text, "Field Spec", {84, 54, 44, 10}},
    {124, "ODCTXTEXTRA", "TBFIXEDTEXT", ControlKind::Text, "Extra", {5, 70, 40, 10}},
    {125, "ODCTXTRETURNFIELD", "TBFIXEDTEXT", ControlKind::Text, "Return Field", {400, 41, 54, 10}},
    {126, "ODCTXTCAPTIONWIDTH", "TBFIXEDTEXT", ControlKind::Text, "Width", {336, 6, 34, 10}},
    {127, "ODCTXTPARAMTYPE", "TBFIXEDTEXT", ControlKind::Text, "Parameter Type", {336, 22, 62, 10}},
};
constexpr ui::WindowDecl kWindow{
    "ParamDetailWin", {0, 0, 458, 86}, "Parameter Information", {"MS Shell Dlg", 8}, kControls};
}  // namespace PARAMDETAILWIN_decl

namespace queryparam_cpp {

using namespace queryforms;

gui::Element* element(rt::Object& w, const char* member) {
    return dynamic_cast<gui::Element*>(ctl(w, member).object_value());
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
bool blank(const Value& v) { return v.is_empty() || (v.is_string() && rt::alltrim(txt(v)).empty()); }

// The places of the fields as the layout has them, which the push-button
// mode takes for its own fields.
gui::Rect place_of(const char* member) {
    for (const ui::ControlDecl& c : PARAMDETAILWIN_decl::kControls)
        if (std::string(c.member) == member) return c.place;
    return {};
}

}  // namespace queryparam_cpp

using namespace queryforms;
using namespace queryparam_cpp;

// ---- QRYPARAMBROWSER ----------------------------------------------------------------

Value QRYPARAMBROWSER::POSTINIT(rt::Args a) {
    if (rt::is_function("GETMAINMENU"_sym)) set_menu(rt::call_function("GETMAINMENU"_sym, {}));
    TBWINDOWSYM = Value("PARAMDETAILWIN"_sym);
    rt::assign(*this, gui::msg::CAPTION(), Value("Query Parameters"));
    OWIN = a[3];
    auto* form = dynamic_cast<QUERYWIN*>(OWIN.object_value());
    if (form == nullptr) throw rt::Error::arg("QRYPARAMBROWSER", a, "the query form QUERYWIN expected");
    QRYCODE = form->code();
    DBLIBSTYLE = true;
    BROWSERPOS = 40;
    LSETRESOLUTION = false;
    Value table(rt::create("QRYPARAM"_sym, {Value(), Value(), Value(READONLY)}));
    if (ui::TBBROWSER* g = grid()) ui::use_columns(Value(g), table, QRYPARAMBROWSER_decl::kColumns);
    rt::send(table, dbf::msg::SETORDER(), {Value("Qry_Cd")});
    Value r = ui::TBTABLE::POSTINIT({a[0], a[1], table, Value(), Value(form->size().width), Value(300)});
    rt::assign(table, dbf::msg::ORDERTOPSCOPE(), Value(QRYCODE));
    rt::assign(table, dbf::msg::ORDERBOTTOMSCOPE(), Value(QRYCODE));
    rt::send(table, dbf::msg::GOTOP());
    if (ui::TBBROWSER* g = grid()) rt::send(Value(g), gui::msg::REFRESH());
    return r;
}

Value QRYPARAMBROWSER::SHOW(rt::Args a) {
    Value r = ui::TBTABLE::SHOW(a);
    if (auto* form = dynamic_cast<gui::Element*>(OWIN.object_value()))
        rt::assign(*this, gui::msg::ORIGIN(), gui::make_point(form->origin()));
    return r;
}

Value QRYPARAMBROWSER::TBEXIT_(rt::Args a) {
    Value form = OWIN;
    Value r = ui::TBTABLE::TBEXIT(a);
    if (form.is_object()) rt::send(form, gui::msg::ENABLE());
    return r;
}

// ---- PARAMDETAILWIN -----------------------------------------------------------------

Value PARAMDETAILWIN::INIT(rt::Args a) {
    begin(PARAMDETAILWIN_decl::kWindow, a);
    spec(*this, "ODCROW", "NUMERIC5_2");
    spec(*this, "ODCCOLUMN", "NUMERIC5_2");
    spec(*this, "ODCCAPTION", "CHARACTER30");
    spec(*this, "ODCCAPTIONWIDTH", "NUMERIC3");
    spec(*this, "ODCWIDTH", "NUMERIC3");
    spec(*this, "ODCUEXTRA", "CHARACTER255");
    spec(*this, "ODCARRAYNAME", "CHARACTER30");
    rt::Array classes;
    for (const char* c : {"TBFixedText", "TBComboBox", "TBSingleLineEdit", "TBPushButton", "TBRadioButton",
                          "TBCheckBox", "TBRadioButtonGroup", "TBGroupBox"})
        classes.add(Value(rt::Array{Value(c)}));
    fill(*this, "ODCVARTYPE", classes);
    fill(*this, "ODCPARAMTYPE",
         rt::Array{Value(rt::Array{Value("Single Value"), Value("S")}), Value(rt::Array{Value("Range"), Value("R")})});
    const Value bold = ui::bold_font(8, "Microsoft Sans Serif");
    for (const ui::ControlDecl& c : PARAMDETAILWIN_decl::kControls)
        if (c.id >= 116) rt::assign(ctl(*this, c.member), gui::msg::FONT(), bold);
    finish(PARAMDETAILWIN_decl::kWindow, a);
    return Value();
}

QRYPARAMBROWSER* PARAMDETAILWIN::list() { return dynamic_cast<QRYPARAMBROWSER*>(TBMASTERBROWSER.object_value()); }

Value PARAMDETAILWIN::POSTINIT(rt::Args a) {
    LSETRESOLUTION = false;
    Value r = ui::TBFORM::POSTINIT(a);
    AFIELDSPC = designer::list_of_class("FieldSpec");
    ASYMCLASS = designer::list_of_class("EmptyTbTableSLE");
    rt::Array vars;
    if (QRYPARAMBROWSER* l = list())
        if (auto* form = dynamic_cast<QUERYWIN*>(l->OWIN.object_value()))
            for (const Value& f : form->AFIELDS) vars.add(Value(rt::Array{f}));
    fill(*this, "ODCVARNAME", vars);
    fill(*this, "ODCFIELDSPC", AFIELDSPC);
    fill(*this, "ODCACTCLASS", ASYMCLASS);
    rt::send(ctl(*this, "ODCFILENAME"), "CREATETABLE"_sym, {Value()});
    HIDESHOWCONTROL();
    return r;
}

Value PARAMDETAILWIN::TBINIT(rt::Args a) {
    for (const char* m : {"ODCROW", "ODCCOLUMN", "ODCWIDTH", "ODCCAPTIONWIDTH"}) put(*this, m, Value(0));
    put(*this, "ODCRETVAL", Value(false));
    put(*this, "ODCCAPTION", Value(std::string(30, ' ')));
    put(*this, "ODCVARTYPE", Value(std::string(20, ' ')));
    put(*this, "ODCVARNAME", Value(std::string(30, ' ')));
    put(*this, "ODCPARAMTYPE", Value(" "));
    put(*this, "ODCFIELDSPC", Value(" "));
    put(*this, "ODCUEXTRA", Value(std::string(40, ' ')));
    put(*this, "ODCACTCLASS", Value(std::string(40, ' ')));
    put(*this, "ODCFILENAME", Value(std::string(8, ' ')));
    put(*this, "ODCARRAYNAME", Value(std::string(30, ' ')));
    for (const char* m : {"ODCINDEXORDER", "ODCDISPLAYFIELD", "ODCRETURNFIELD"})
        put(*this, m, Value(std::string(10, ' ')));
    HIDESHOWCONTROL();
    return ui::TBFORM::TBINIT(a);
}

Value PARAMDETAILWIN::TBREAD(rt::Args a) {
    const Value s = server_value();
    auto f = [&s](const char* name) { return rt::send(s, dbf::msg::FIELDGET(), {Value(rt::Symbol(name))}); };
    put(*this, "ODCROW", f("ROW"));
    put(*this, "ODCCOLUMN", f("COLUMN"));
    put(*this, "ODCCAPTION", f("CAPTION"));
    put(*this, "ODCCAPTIONWIDTH", f("CAPWIDTH"));
    put(*this, "ODCVARTYPE", Value(rt::alltrim(txt(f("VARTYPE")))));
    put(*this, "ODCWIDTH", f("WIDTH"));
    put(*this, "ODCFIELDSPC", Value(rt::alltrim(txt(f("FIELDSPC")))));
    put(*this, "ODCVARNAME", Value(rt::alltrim(txt(f("VARNAME")))));
    put(*this, "ODCPARAMTYPE", f("PARAMTYPE"));
    put(*this, "ODCACTCLASS", Value(rt::alltrim(txt(f("ACTCLASS")))));
    put(*this, "ODCUEXTRA", f("UEXTRA"));
    put(*this, "ODCRETVAL", Value(rt::is_true(f("LRETVAL"))));
    if (rt::alltrim(txt(f("VARTYPE"))) == "TBPushButton") {
        const rt::Array items = designer::str_extract(txt(f("UEXTRA")));
        put(*this, "ODCFILENAME", items.get(1));
        INDEXLIST();
        put(*this, "ODCINDEXORDER", items.get(2));
        put(*this, "ODCARRAYNAME", items.get(3));
        put(*this, "ODCDISPLAYFIELD", items.get(4));
        put(*this, "ODCRETURNFIELD", items.get(5));
    }
    HIDESHOWCONTROL();
    return ui::TBFORM::TBREAD(a);
}

Value PARAMDETAILWIN::TBVALIDATERECORD(rt::Args) {
    const bool button = rt::alltrim(txt(get(*this, "ODCVARTYPE"))) == "TBPushButton";
    auto refuse = [this](const char* member, const char* text) {
        focus(*this, member);
        return Value(text);
    };
    if (!button && blank(get(*this, "ODCVARNAME"))) return refuse("ODCVARNAME", "Blank Variable Name");
    if (button) {
        if (blank(get(*this, "ODCFILENAME"))) return refuse("ODCFILENAME", "Blank File Name");
        if (blank(get(*this, "ODCINDEXORDER"))) return refuse("ODCINDEXORDER", "Blank Index Order");
        if (blank(get(*this, "ODCARRAYNAME"))) return refuse("ODCARRAYNAME", "Blank Array Name");
        if (blank(get(*this, "ODCDISPLAYFIELD"))) return refuse("ODCDISPLAYFIELD", "Blank Display Field");
        if (blank(get(*this, "ODCRETURNFIELD"))) return refuse("ODCRETURNFIELD", "Blank Return Field");
    }
    if (blank(get(*this, "ODCVARTYPE"))) return refuse("ODCVARTYPE", "Variable Type not Given");
    if (blank(get(*this, "ODCROW"))) return refuse("ODCROW", "Blank Row No.");
    if (blank(get(*this, "ODCCOLUMN"))) return refuse("ODCCOLUMN", "Blank Column No.");
    return Value("");
}

Value PARAMDETAILWIN::TBUPDATE(rt::Args a) {
    QRYPARAMBROWSER* l = list();
    auto* form = l ? dynamic_cast<QUERYWIN*>(l->OWIN.object_value()) : nullptr;
    const Value s = server_value();
    auto w = [&s](const char* name, const Value& v) {
        rt::send(s, dbf::msg::FIELDPUT(), {Value(rt::Symbol(name)), v});
    };
    w("QRYCODE", Value(l ? l->QRYCODE : std::string()));
    w("ROW", get(*this, "ODCROW"));
    w("COLUMN", get(*this, "ODCCOLUMN"));
    w("CAPTION", get(*this, "ODCCAPTION"));
    w("CAPWIDTH", get(*this, "ODCCAPTIONWIDTH"));
    w("VARTYPE", Value(txt(get(*this, "ODCVARTYPE"))));
    w("VARNAME", Value(txt(get(*this, "ODCVARNAME"))));
    w("PARAMTYPE", Value(txt(get(*this, "ODCPARAMTYPE"))));
    w("FIELDSPC", Value(txt(get(*this, "ODCFIELDSPC"))));
    w("WIDTH", get(*this, "ODCWIDTH"));
    w("ACTCLASS", Value(txt(get(*this, "ODCACTCLASS"))));
    w("LRETVAL", Value(rt::is_true(get(*this, "ODCRETVAL"))));
    const std::string var = txt(get(*this, "ODCVARNAME"));
    const std::string field = designer::is_qualified(var) ? rt::rtrim(designer::field_part(var))
                                                          : (var.empty() ? std::string() : var.substr(1));
    const bool range = txt(get(*this, "ODCPARAMTYPE")) == "R";
    auto declare = [form](const std::string& name) {
        if (form != nullptr) form->CHECKVARIABLE(Value(rt::upper(name)));
    };
    if (rt::alltrim(txt(get(*this, "ODCVARTYPE"))) != "TBPushButton") {
        w("UEXTRA", get(*this, "ODCUEXTRA"));
        declare("l" + field);
        if (range) declare("g" + field);
    } else {
        std::string packed;
        for (const char* m : {"ODCFILENAME", "ODCINDEXORDER", "ODCARRAYNAME", "ODCDISPLAYFIELD", "ODCRETURNFIELD"})
            packed += (packed.empty() ? "" : ",") + rt::alltrim(txt(get(*this, m)));
        w("UEXTRA", Value(rt::alltrim(packed)));
        declare(rt::alltrim(txt(get(*this, "ODCARRAYNAME"))));
    }
    if (rt::is_true(get(*this, "ODCRETVAL"))) {
        declare("l" + field + "Ret");
        if (range) declare("g" + field + "Ret");
    }
    return ui::TBFORM::TBUPDATE(a);
}

Value PARAMDETAILWIN::LISTBOXSELECT(gui::EVENT* e) {
    Value r = ui::TBFORM::LISTBOXSELECT(e);
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    if (ce != nullptr && ce->control.is_object() &&
        ce->control.object_value() == ctl(*this, "ODCVARTYPE").object_value())
        HIDESHOWCONTROL();
    return r;
}

bool PARAMDETAILWIN::TBSLEVALID_FILENAME() {
    INDEXLIST();
    for (const char* m : {"ODCINDEXORDER", "ODCDISPLAYFIELD", "ODCRETURNFIELD"})
        rt::assign(ctl(*this, m), "CURRENTITEMNO"_sym, Value(1));
    return true;
}

void PARAMDETAILWIN::INDEXLIST() {
    AFIELDS = rt::Array();
    const std::string name = rt::alltrim(txt(get(*this, "ODCFILENAME")));
    rt::Array tags;
    if (!name.empty() && rt::is_class(rt::Symbol(name))) {
        for (const designer::FieldInfo& f : designer::field_list(name)) AFIELDS.add(Value(rt::Array{Value(f.name)}));
        Value t(rt::create(rt::Symbol(name),
                           {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(false)}));
        for (const Value& tag : rt::send(t, "LISTALLINDEX"_sym).array_value())
            tags.add(Value(rt::Array{Value(rt::alltrim(txt(tag.is_array() ? tag.array_value().get(1) : tag)))}));
    }
    fill(*this, "ODCINDEXORDER", tags);
    fill(*this, "ODCDISPLAYFIELD", AFIELDS);
    fill(*this, "ODCRETURNFIELD", AFIELDS);
}

void PARAMDETAILWIN::HIDESHOWCONTROL() {
    const std::string type = rt::alltrim(txt(get(*this, "ODCVARTYPE")));
    // Every field's place as the layout made it (pixels), taken once.
    if (home_.empty())
        for (const ui::ControlDecl& c : PARAMDETAILWIN_decl::kControls)
            if (gui::Element* e = element(*this, c.member))
                home_[c.member] = gui::Rect{e->origin().x, e->origin().y, e->size().width, e->size().height};
    auto home = [this](const char* member) {
        auto it = home_.find(member);
        return it == home_.end() ? gui::Rect{} : it->second;
    };
    // Dialog units across, as the layout scaled them.
    const double sx = place_of("ODCCAPTION").width > 0
                          ? static_cast<double>(home("ODCCAPTION").width) / place_of("ODCCAPTION").width
                          : 1.5;
    auto place = [this](const char* member, gui::Rect px) {
        gui::Element* e = element(*this, member);
        if (e == nullptr) return;
        e->set_origin({px.x, px.y});
        e->set_size({px.width, px.height});
    };
    // The place of `like` moved right by dx and widened by dw dialog units,
    // with the member's own height.
    auto at = [&](const char* member, const char* like, int dx, int dw) {
        const gui::Rect r = home(like);
        return gui::Rect{r.x + static_cast<int>(dx * sx), r.y, r.width + static_cast<int>(dw * sx),
                         home(member).height};
    };
    auto over = [&](const char* label, const gui::Rect& field) {
        const int h = home(label).height;
        return gui::Rect{field.x, field.y - h - 2, field.width, h};
    };
    for (const auto& [member, r] : home_) place(member.c_str(), r);
    const bool button = type == "TBPushButton";
    for (const char* m : {"ODCVARNAME", "ODCFIELDSPC", "ODCWIDTH"}) queryparam_cpp::shown(*this, m, !button);
    for (const char* m :
         {"ODCARRAYNAME", "ODCFILENAME", "ODCINDEXORDER", "ODCDISPLAYFIELD", "ODCRETURNFIELD", "ODCTXTRETURNFIELD"})
        queryparam_cpp::shown(*this, m, button);
    if (!button) {
        queryparam_cpp::caption(*this, "ODCTXTVARNAME", "Variable Name");
        queryparam_cpp::caption(*this, "ODCTXTFIELDSPEC", "Field Spec");
        queryparam_cpp::caption(*this, "ODCTXTWIDTH", "Width");
        queryparam_cpp::caption(*this, "ODCTXTEXTRA", "Extra");
        const bool edit = type == "TBSingleLineEdit";
        queryparam_cpp::shown(*this, "ODCACTCLASS", edit);
        queryparam_cpp::shown(*this, "ODCRETVAL", edit);
        queryparam_cpp::shown(*this, "ODCUEXTRA", !edit);
        queryparam_cpp::shown(*this, "ODCTXTEXTRA", !edit);
        // Any other class: Extra where the lookup class and the return-value
        // box are, as wide as both and 3 more, its label over it.
        if (!edit) {
            const gui::Rect extra = at("ODCUEXTRA", "ODCACTCLASS", 0,
                                       place_of("ODCRETVAL").width + 3 + place_of("ODCRETVAL").x -
                                           place_of("ODCACTCLASS").x - place_of("ODCACTCLASS").width);
            gui::Rect wide = extra;
            wide.width = home("ODCRETVAL").x + home("ODCRETVAL").width - extra.x + static_cast<int>(3 * sx);
            place("ODCUEXTRA", wide);
            place("ODCTXTEXTRA", over("ODCTXTEXTRA", wide));
        }
        return;
    }
    for (const char* m : {"ODCUEXTRA", "ODCACTCLASS", "ODCRETVAL"}) queryparam_cpp::shown(*this, m, false);
    queryparam_cpp::shown(*this, "ODCTXTEXTRA", true);
    queryparam_cpp::caption(*this, "ODCTXTVARNAME", "Array Name");
    queryparam_cpp::caption(*this, "ODCTXTWIDTH", "File Name");
    queryparam_cpp::caption(*this, "ODCTXTFIELDSPEC", "Index Order");
    queryparam_cpp::caption(*this, "ODCTXTEXTRA", "Display Field");
    // The five settings in the places of the hidden fields, their labels
    // over them.
    place("ODCARRAYNAME", at("ODCARRAYNAME", "ODCVARNAME", 0, 0));
    place("ODCFILENAME", at("ODCFILENAME", "ODCWIDTH", 0, 60));
    const gui::Rect index = at("ODCINDEXORDER", "ODCFIELDSPC", 60, -40);
    const gui::Rect display = at("ODCDISPLAYFIELD", "ODCACTCLASS", 20, -100);
    const gui::Rect ret = at("ODCRETURNFIELD", "ODCACTCLASS", 160, -100);
    place("ODCINDEXORDER", index);
    place("ODCDISPLAYFIELD", display);
    place("ODCRETURNFIELD", ret);
    place("ODCTXTFIELDSPEC", over("ODCTXTFIELDSPEC", index));
    place("ODCTXTEXTRA", over("ODCTXTEXTRA", display));
    place("ODCTXTRETURNFIELD", over("ODCTXTRETURNFIELD", ret));
}

const rt::Class& QRYPARAMBROWSER::static_class() {
    using T = QRYPARAMBROWSER;
    static const rt::Class& c = rt::ClassDef<T>("QRYPARAMBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .ivar("OWIN", &T::OWIN)
                                    .ivar("QRYCODE", &T::QRYCODE)
                                    .method("TBEXIT", &T::TBEXIT_)
                                    .access("TBWINDOWATTOP", ui::Getter<T>([](T&) { return Value(true); }))
                                    .build();
    return c;
}

const rt::Class& PARAMDETAILWIN::static_class() {
    using T = PARAMDETAILWIN;
    static const rt::Class& c =
        ui::window_class<T>("PARAMDETAILWIN", ui::TBFORM::static_class(), PARAMDETAILWIN_decl::kWindow)
            .ivar("AFIELDS", &T::AFIELDS)
            .ivar("AFIELDSPC", &T::AFIELDSPC)
            .ivar("ASYMCLASS", &T::ASYMCLASS)
            .method("TbSLEValid_FILENAME", &T::TBSLEVALID_FILENAME)
            .method("HIDESHOWCONTROL", ui::Method<T>([](T& w, rt::Args) {
                        w.HIDESHOWCONTROL();
                        return Value(true);
                    }))
            .method("INDEXLIST", ui::Method<T>([](T& w, rt::Args) {
                        w.INDEXLIST();
                        return Value(true);
                    }))
            .build();
    return c;
}

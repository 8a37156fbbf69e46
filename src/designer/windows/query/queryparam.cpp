#include "designer/windows/query/queryparam.h"

#include "designer/lists.h"
#include "designer/query/names.cls.h"
#include "designer/query/tables.names.h"
#include "designer/windows/names.upper.h"
#include "designer/windows/paramkit.h"
#include "designer/windows/query/formkit.h"
#include "designer/windows/query/names.cls.h"
#include "designer/windows/query/queryparam.names.h"
#include "designer/windows/query/querywin.h"
#include "platform/dbf/messages.h"
#include "platform/gui/element.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/windecl.h"

namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace PARAMDETAILWIN_decl {
using gui::ControlKind;
constexpr uint32_t kList = gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL;
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCROW", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {50, 5, 30, 12}, 0, "Row"},
    {101, "ODCCOLUMN", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {130, 5, 30, 12}, 0, "Column"},
    {102, "ODCCAPTION", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {210, 5, 120, 12}, 0, "Caption"},
    {103, "ODCCAPTIONWIDTH", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {372, 5, 25, 12}, 0, "Width"},
    {104, "ODCVARTYPE", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {50, 21, 95, 100}, kList, "Type"},
    {105, "ODCVARNAME", &guic::COMBOBOX, ControlKind::ComboBox, "", {210, 21, 120, 100}, kList, "Variable Name"},
    {106, "ODCARRAYNAME", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {210, 21, 120, 12}, 0, "Array Name"},
    {107,
     "ODCPARAMTYPE",
     &guic::COMBOBOX,
     ControlKind::ComboBox,
     "",
     {400, 21, 54, 40},
     gui::CBS_DROPDOWNLIST,
     "Parameter Type"},
    {108,
     "ODCFILENAME",
     &names::designer_windows::upper::FILESLE,
     ControlKind::Edit,
     "",
     {50, 37, 90, 12},
     0,
     "File Name"},
    {109, "ODCINDEXORDER", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {190, 53, 70, 80}, kList, "Index Order"},
    {110, "ODCWIDTH", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {50, 37, 30, 12}, 0, "Width"},
    {111, "ODCFIELDSPC", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {130, 53, 110, 100}, kList, "Field Spec"},
    {112, "ODCACTCLASS", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {250, 53, 140, 100}, kList, "Actual Class"},
    {113, "ODCUEXTRA", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {50, 69, 400, 12}, 0, "Extra"},
    {114, "ODCDISPLAYFIELD", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {270, 53, 60, 80}, kList, "Display Field"},
    {115, "ODCRETURNFIELD", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {410, 53, 40, 80}, kList, "Return Field"},
    {116, "ODCRETVAL", &guic::CHECKBOX, ControlKind::CheckBox, "Return Value", {394, 53, 60, 12}, 0, "Return Value"},
    {117, "ODCTXTROW", &uic::TBFIXEDTEXT, ControlKind::Text, "Row", {5, 6, 40, 10}},
    {118, "ODCTXTCAPTION", &uic::TBFIXEDTEXT, ControlKind::Text, "Caption", {168, 6, 40, 10}},
    {119, "ODCTXLCOL", &uic::TBFIXEDTEXT, ControlKind::Text, "Column", {88, 6, 40, 10}},
    {120, "ODCTXTVARTYPE", &uic::TBFIXEDTEXT, ControlKind::Text, "Type", {5, 22, 40, 10}},
    {121, "ODCTXTVARNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Variable Name", {150, 22, 58, 10}},
    {122, "ODCTXTWIDTH", &uic::TBFIXEDTEXT, ControlKind::Text, "Width", {5, 38, 40, 10}},
    {123, "ODCTXTFIELDSPEC", &uic::TBFIXEDTEXT, ControlKind::Text, "Field Spec", {84, 54, 44, 10}},
    {124, "ODCTXTEXTRA", &uic::TBFIXEDTEXT, ControlKind::Text, "Extra", {5, 70, 40, 10}},
    {125, "ODCTXTRETURNFIELD", &uic::TBFIXEDTEXT, ControlKind::Text, "Return Field", {400, 41, 54, 10}},
    {126, "ODCTXTCAPTIONWIDTH", &uic::TBFIXEDTEXT, ControlKind::Text, "Width", {336, 6, 34, 10}},
    {127, "ODCTXTPARAMTYPE", &uic::TBFIXEDTEXT, ControlKind::Text, "Parameter Type", {336, 22, 62, 10}},
};
constexpr ui::WindowDecl kWindow{
    "ParamDetailWin", {0, 0, 458, 86}, "Parameter Information", {"MS Shell Dlg", 8}, kControls};
}  // namespace PARAMDETAILWIN_decl

namespace queryparam_cpp {

using namespace queryforms;
using paramkit::caption;
using paramkit::fill;
using paramkit::shown;

// The places of the fields as the layout has them, which the push-button
// mode takes for its own fields.
gui::Rect place_of(const rt::Symbol& member) {
    for (const ui::ControlDecl& c : PARAMDETAILWIN_decl::kControls)
        if (c.member == member.name()) return c.place;
    return {};
}

}  // namespace queryparam_cpp

using namespace queryforms;
using namespace queryparam_cpp;

// ---- QRYPARAMBROWSER ----------------------------------------------------------------

Value QRYPARAMBROWSER::POSTINIT(rt::Args a) {
    OWIN = a[3];
    auto* form = dynamic_cast<QUERYWIN*>(OWIN.object_value());
    if (form == nullptr) throw rt::Error::arg("QRYPARAMBROWSER", a, "the query form QUERYWIN expected");
    QRYCODE = form->code();
    return paramkit::open_rows(*this, a, names::designer_windows_query::cls::PARAMDETAILWIN(), "Query Parameters",
                               names::designer_query::cls::QRYPARAM(), QRYPARAM::Tag::Qry_CD(), QRYCODE,
                               form->size().width);
}

Value QRYPARAMBROWSER::SHOW(rt::Args a) { return paramkit::show_rows(*this, a, OWIN); }

Value QRYPARAMBROWSER::TBEXIT_(rt::Args a) { return paramkit::close_rows(*this, a, OWIN); }

// ---- PARAMDETAILWIN -----------------------------------------------------------------

Value PARAMDETAILWIN::INIT(rt::Args a) {
    begin(PARAMDETAILWIN_decl::kWindow, a);
    paramkit::row_specs(*this);
    rt::Array classes;
    for (const char* c : {"TBFixedText", "TBComboBox", "TBSingleLineEdit", "TBPushButton", "TBRadioButton",
                          "TBCheckBox", "TBRadioButtonGroup", "TBGroupBox"})
        classes.add(Value(rt::Array{Value(c)}));
    fill(*this, ::PARAMDETAILWIN::Ctl::ODCVARTYPE(), classes);
    fill(*this, ::PARAMDETAILWIN::Ctl::ODCPARAMTYPE(),
         rt::Array{Value(rt::Array{Value("Single Value"), Value("S")}), Value(rt::Array{Value("Range"), Value("R")})});
    const Value bold = ui::bold_font(8, "Microsoft Sans Serif");
    for (const ui::ControlDecl& c : PARAMDETAILWIN_decl::kControls)
        if (c.id >= 116) rt::assign(ctl(*this, rt::Symbol(c.member)), gui::msg::FONT(), bold);
    finish(PARAMDETAILWIN_decl::kWindow, a);
    return Value();
}

QRYPARAMBROWSER* PARAMDETAILWIN::list() { return dynamic_cast<QRYPARAMBROWSER*>(TBMASTERBROWSER.object_value()); }

Value PARAMDETAILWIN::POSTINIT(rt::Args a) {
    LSETRESOLUTION = false;
    Value r = ui::TBFORM::POSTINIT(a);
    AFIELDSPC = designer::list_of_class("FieldSpec");
    ASYMCLASS = designer::list_of_class("EmptyTbTableSLE");
    QRYPARAMBROWSER* l = list();
    auto* form = l ? dynamic_cast<QUERYWIN*>(l->OWIN.object_value()) : nullptr;
    fill_single(*this, ::PARAMDETAILWIN::Ctl::ODCVARNAME(), form ? form->AFIELDS : rt::Array());
    fill(*this, ::PARAMDETAILWIN::Ctl::ODCFIELDSPC(), AFIELDSPC);
    fill(*this, ::PARAMDETAILWIN::Ctl::ODCACTCLASS(), ASYMCLASS);
    rt::send(ctl(*this, ::PARAMDETAILWIN::Ctl::ODCFILENAME()), names::reports::msg::CREATETABLE(), {Value()});
    HIDESHOWCONTROL();
    return r;
}

Value PARAMDETAILWIN::TBINIT(rt::Args a) {
    paramkit::blank_row(*this);
    put(*this, ::PARAMDETAILWIN::Ctl::ODCPARAMTYPE(), Value(" "));
    INDEXLIST();  // a new row starts with empty lists
    HIDESHOWCONTROL();
    return ui::TBFORM::TBINIT(a);
}

Value PARAMDETAILWIN::TBREAD(rt::Args a) {
    const Value s = server_value();
    auto f = [&s](const rt::Symbol& name) { return rt::send(s, dbf::msg::FIELDGET(), {Value(name)}); };
    put(*this, ::PARAMDETAILWIN::Ctl::ODCROW(), f(QRYPARAM::Fld::ROW()));
    put(*this, ::PARAMDETAILWIN::Ctl::ODCCOLUMN(), f(QRYPARAM::Fld::COLUMN()));
    put(*this, ::PARAMDETAILWIN::Ctl::ODCCAPTION(), f(QRYPARAM::Fld::CAPTION()));
    put(*this, ::PARAMDETAILWIN::Ctl::ODCCAPTIONWIDTH(), f(QRYPARAM::Fld::CAPWIDTH()));
    put(*this, ::PARAMDETAILWIN::Ctl::ODCVARTYPE(),
        Value(rt::alltrim(rt::string_or_empty(f(QRYPARAM::Fld::VARTYPE())))));
    put(*this, ::PARAMDETAILWIN::Ctl::ODCWIDTH(), f(QRYPARAM::Fld::WIDTH()));
    put(*this, ::PARAMDETAILWIN::Ctl::ODCFIELDSPC(),
        Value(rt::alltrim(rt::string_or_empty(f(QRYPARAM::Fld::FIELDSPC())))));
    put(*this, ::PARAMDETAILWIN::Ctl::ODCVARNAME(),
        Value(rt::alltrim(rt::string_or_empty(f(QRYPARAM::Fld::VARNAME())))));
    put(*this, ::PARAMDETAILWIN::Ctl::ODCPARAMTYPE(), f(QRYPARAM::Fld::PARAMTYPE()));
    put(*this, ::PARAMDETAILWIN::Ctl::ODCACTCLASS(),
        Value(rt::alltrim(rt::string_or_empty(f(QRYPARAM::Fld::ACTCLASS())))));
    put(*this, ::PARAMDETAILWIN::Ctl::ODCUEXTRA(), f(QRYPARAM::Fld::UEXTRA()));
    put(*this, ::PARAMDETAILWIN::Ctl::ODCRETVAL(), Value(rt::is_true(f(QRYPARAM::Fld::LRETVAL()))));
    if (rt::alltrim(rt::string_or_empty(f(QRYPARAM::Fld::VARTYPE()))) == paramkit::kMultiSelection) {
        AFIELDS = paramkit::unpack_selection(*this, rt::string_or_empty(f(QRYPARAM::Fld::UEXTRA())), LISTEDFILE);
    }
    HIDESHOWCONTROL();
    return ui::TBFORM::TBREAD(a);
}

Value PARAMDETAILWIN::TBVALIDATERECORD(rt::Args) { return paramkit::check_row(*this); }

Value PARAMDETAILWIN::TBUPDATE(rt::Args a) {
    QRYPARAMBROWSER* l = list();
    auto* form = l ? dynamic_cast<QUERYWIN*>(l->OWIN.object_value()) : nullptr;
    const Value s = server_value();
    auto w = [&s](const rt::Symbol& name, const Value& v) { rt::send(s, dbf::msg::FIELDPUT(), {Value(name), v}); };
    w(QRYPARAM::Fld::QRYCODE(), Value(l ? l->QRYCODE : std::string()));
    w(QRYPARAM::Fld::ROW(), get(*this, ::PARAMDETAILWIN::Ctl::ODCROW()));
    w(QRYPARAM::Fld::COLUMN(), get(*this, ::PARAMDETAILWIN::Ctl::ODCCOLUMN()));
    w(QRYPARAM::Fld::CAPTION(), get(*this, ::PARAMDETAILWIN::Ctl::ODCCAPTION()));
    w(QRYPARAM::Fld::CAPWIDTH(), get(*this, ::PARAMDETAILWIN::Ctl::ODCCAPTIONWIDTH()));
    w(QRYPARAM::Fld::VARTYPE(), Value(rt::string_or_empty(get(*this, ::PARAMDETAILWIN::Ctl::ODCVARTYPE()))));
    w(QRYPARAM::Fld::VARNAME(), Value(rt::string_or_empty(get(*this, ::PARAMDETAILWIN::Ctl::ODCVARNAME()))));
    w(QRYPARAM::Fld::PARAMTYPE(), Value(rt::string_or_empty(get(*this, ::PARAMDETAILWIN::Ctl::ODCPARAMTYPE()))));
    w(QRYPARAM::Fld::FIELDSPC(), Value(rt::string_or_empty(get(*this, ::PARAMDETAILWIN::Ctl::ODCFIELDSPC()))));
    w(QRYPARAM::Fld::WIDTH(), get(*this, ::PARAMDETAILWIN::Ctl::ODCWIDTH()));
    w(QRYPARAM::Fld::ACTCLASS(), Value(rt::string_or_empty(get(*this, ::PARAMDETAILWIN::Ctl::ODCACTCLASS()))));
    w(QRYPARAM::Fld::LRETVAL(), Value(rt::is_true(get(*this, ::PARAMDETAILWIN::Ctl::ODCRETVAL()))));
    const std::string var = rt::string_or_empty(get(*this, ::PARAMDETAILWIN::Ctl::ODCVARNAME()));
    const std::string field = designer::is_qualified(var) ? rt::rtrim(designer::field_part(var))
                                                          : (var.empty() ? std::string() : var.substr(1));
    const bool range = rt::string_or_empty(get(*this, ::PARAMDETAILWIN::Ctl::ODCPARAMTYPE())) == "R";
    auto declare = [form](const std::string& name) {
        if (form != nullptr) form->CHECKVARIABLE(Value(rt::upper(name)));
    };
    if (!paramkit::multi_selection(*this)) {
        w(QRYPARAM::Fld::UEXTRA(), get(*this, ::PARAMDETAILWIN::Ctl::ODCUEXTRA()));
        declare("l" + field);
        if (range) declare("g" + field);
    } else {
        w(QRYPARAM::Fld::UEXTRA(), Value(paramkit::packed_selection(*this)));
        declare(rt::alltrim(rt::string_or_empty(get(*this, ::PARAMDETAILWIN::Ctl::ODCARRAYNAME()))));
    }
    if (rt::is_true(get(*this, ::PARAMDETAILWIN::Ctl::ODCRETVAL()))) {
        declare("l" + field + "Ret");
        if (range) declare("g" + field + "Ret");
    }
    return ui::TBFORM::TBUPDATE(a);
}

Value PARAMDETAILWIN::LISTBOXSELECT(gui::EVENT* e) {
    Value r = ui::TBFORM::LISTBOXSELECT(e);
    if (paramkit::type_chosen(*this, e)) HIDESHOWCONTROL();
    return r;
}

bool PARAMDETAILWIN::TBSLEVALID_FILENAME() {
    if (auto fields = paramkit::file_validated(*this, LISTEDFILE)) AFIELDS = *fields;
    return true;
}

void PARAMDETAILWIN::INDEXLIST() { AFIELDS = paramkit::index_list(*this, LISTEDFILE); }

void PARAMDETAILWIN::HIDESHOWCONTROL() {
    const std::string type = rt::alltrim(rt::string_or_empty(get(*this, ::PARAMDETAILWIN::Ctl::ODCVARTYPE())));
    // Every field's place as the layout made it (pixels), taken once.
    places_.take(*this, PARAMDETAILWIN_decl::kControls);
    auto home = [this](const rt::Symbol& member) { return places_.home(member); };
    // Dialog units across, as the layout scaled them.
    const double sx = place_of(::PARAMDETAILWIN::Ctl::ODCCAPTION()).width > 0
                          ? static_cast<double>(home(::PARAMDETAILWIN::Ctl::ODCCAPTION()).width) /
                                place_of(::PARAMDETAILWIN::Ctl::ODCCAPTION()).width
                          : 1.5;
    auto place = [this](const rt::Symbol& member, const gui::Rect& px) { paramkit::Places::place(*this, member, px); };
    // The place of `like` moved right by dx and widened by dw dialog units,
    // with the member's own height.
    auto at = [&](const rt::Symbol& member, const rt::Symbol& like, int dx, int dw) {
        const gui::Rect r = home(like);
        return gui::Rect{r.x + static_cast<int>(dx * sx), r.y, r.width + static_cast<int>(dw * sx),
                         home(member).height};
    };
    auto over = [&](const rt::Symbol& label, const gui::Rect& field) {
        const int h = home(label).height;
        return gui::Rect{field.x, field.y - h - 2, field.width, h};
    };
    places_.restore(*this);
    const bool button = type == paramkit::kMultiSelection;
    for (const rt::Symbol& m :
         {::PARAMDETAILWIN::Ctl::ODCVARNAME(), ::PARAMDETAILWIN::Ctl::ODCFIELDSPC(), ::PARAMDETAILWIN::Ctl::ODCWIDTH()})
        paramkit::shown(*this, m, !button);
    for (const rt::Symbol& m : {::PARAMDETAILWIN::Ctl::ODCARRAYNAME(), ::PARAMDETAILWIN::Ctl::ODCFILENAME(),
                                ::PARAMDETAILWIN::Ctl::ODCINDEXORDER(), ::PARAMDETAILWIN::Ctl::ODCDISPLAYFIELD(),
                                ::PARAMDETAILWIN::Ctl::ODCRETURNFIELD(), ::PARAMDETAILWIN::Ctl::ODCTXTRETURNFIELD()})
        paramkit::shown(*this, m, button);
    if (!button) {
        paramkit::caption(*this, ::PARAMDETAILWIN::Ctl::ODCTXTVARNAME(), "Variable Name");
        paramkit::caption(*this, ::PARAMDETAILWIN::Ctl::ODCTXTFIELDSPEC(), "Field Spec");
        paramkit::caption(*this, ::PARAMDETAILWIN::Ctl::ODCTXTWIDTH(), "Width");
        paramkit::caption(*this, ::PARAMDETAILWIN::Ctl::ODCTXTEXTRA(), "Extra");
        const bool edit = type == "TBSingleLineEdit";
        paramkit::shown(*this, ::PARAMDETAILWIN::Ctl::ODCACTCLASS(), edit);
        paramkit::shown(*this, ::PARAMDETAILWIN::Ctl::ODCRETVAL(), edit);
        paramkit::shown(*this, ::PARAMDETAILWIN::Ctl::ODCUEXTRA(), !edit);
        paramkit::shown(*this, ::PARAMDETAILWIN::Ctl::ODCTXTEXTRA(), !edit);
        // Any other class: Extra where the lookup class and the return-value
        // box are, as wide as both and 3 more, its label over it.
        if (!edit) {
            const gui::Rect extra = at(::PARAMDETAILWIN::Ctl::ODCUEXTRA(), ::PARAMDETAILWIN::Ctl::ODCACTCLASS(), 0,
                                       place_of(::PARAMDETAILWIN::Ctl::ODCRETVAL()).width + 3 +
                                           place_of(::PARAMDETAILWIN::Ctl::ODCRETVAL()).x -
                                           place_of(::PARAMDETAILWIN::Ctl::ODCACTCLASS()).x -
                                           place_of(::PARAMDETAILWIN::Ctl::ODCACTCLASS()).width);
            gui::Rect wide = extra;
            wide.width = home(::PARAMDETAILWIN::Ctl::ODCRETVAL()).x + home(::PARAMDETAILWIN::Ctl::ODCRETVAL()).width -
                         extra.x + static_cast<int>(3 * sx);
            place(::PARAMDETAILWIN::Ctl::ODCUEXTRA(), wide);
            place(::PARAMDETAILWIN::Ctl::ODCTXTEXTRA(), over(::PARAMDETAILWIN::Ctl::ODCTXTEXTRA(), wide));
        }
        return;
    }
    for (const rt::Symbol& m :
         {::PARAMDETAILWIN::Ctl::ODCUEXTRA(), ::PARAMDETAILWIN::Ctl::ODCACTCLASS(), ::PARAMDETAILWIN::Ctl::ODCRETVAL()})
        paramkit::shown(*this, m, false);
    paramkit::shown(*this, ::PARAMDETAILWIN::Ctl::ODCTXTEXTRA(), true);
    paramkit::caption(*this, ::PARAMDETAILWIN::Ctl::ODCTXTVARNAME(), "Array Name");
    paramkit::caption(*this, ::PARAMDETAILWIN::Ctl::ODCTXTWIDTH(), "File Name");
    paramkit::caption(*this, ::PARAMDETAILWIN::Ctl::ODCTXTFIELDSPEC(), "Index Order");
    paramkit::caption(*this, ::PARAMDETAILWIN::Ctl::ODCTXTEXTRA(), "Display Field");
    // The five settings in the places of the hidden fields, their labels
    // over them.
    place(::PARAMDETAILWIN::Ctl::ODCARRAYNAME(),
          at(::PARAMDETAILWIN::Ctl::ODCARRAYNAME(), ::PARAMDETAILWIN::Ctl::ODCVARNAME(), 0, 0));
    place(::PARAMDETAILWIN::Ctl::ODCFILENAME(),
          at(::PARAMDETAILWIN::Ctl::ODCFILENAME(), ::PARAMDETAILWIN::Ctl::ODCWIDTH(), 0, 60));
    const gui::Rect index = at(::PARAMDETAILWIN::Ctl::ODCINDEXORDER(), ::PARAMDETAILWIN::Ctl::ODCFIELDSPC(), 60, -40);
    const gui::Rect display =
        at(::PARAMDETAILWIN::Ctl::ODCDISPLAYFIELD(), ::PARAMDETAILWIN::Ctl::ODCACTCLASS(), 20, -100);
    const gui::Rect ret = at(::PARAMDETAILWIN::Ctl::ODCRETURNFIELD(), ::PARAMDETAILWIN::Ctl::ODCACTCLASS(), 160, -100);
    place(::PARAMDETAILWIN::Ctl::ODCINDEXORDER(), index);
    place(::PARAMDETAILWIN::Ctl::ODCDISPLAYFIELD(), display);
    place(::PARAMDETAILWIN::Ctl::ODCRETURNFIELD(), ret);
    place(::PARAMDETAILWIN::Ctl::ODCTXTFIELDSPEC(), over(::PARAMDETAILWIN::Ctl::ODCTXTFIELDSPEC(), index));
    place(::PARAMDETAILWIN::Ctl::ODCTXTEXTRA(), over(::PARAMDETAILWIN::Ctl::ODCTXTEXTRA(), display));
    place(::PARAMDETAILWIN::Ctl::ODCTXTRETURNFIELD(), over(::PARAMDETAILWIN::Ctl::ODCTXTRETURNFIELD(), ret));
}

const rt::Class& QRYPARAMBROWSER::static_class() {
    using T = QRYPARAMBROWSER;
    static const rt::Class& c = rt::ClassDef<T>("QRYPARAMBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .access("TBWINDOWATTOP", ui::Getter<T>([](T&) { return Value(true); }))
                                    .build();
    return c;
}

const rt::Class& PARAMDETAILWIN::static_class() {
    using T = PARAMDETAILWIN;
    static const rt::Class& c =
        ui::window_class<T>("PARAMDETAILWIN", ui::TBFORM::static_class(), PARAMDETAILWIN_decl::kWindow)
            .declared()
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

#include "designer/windows/report/paramdetail.h"

#include "designer/windows/query/formkit.h"
#include "designer/windows/report/reportwin.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "ui/classdef.h"
#include "ui/fonts.h"
#include "ui/windecl.h"

using rt::Value;

namespace PARAMDETAILWINDOW_decl {
using gui::ControlKind;
constexpr uint32_t kList = gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL;
// Each label sits on the row above its field.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCROW", "TBSINGLELINEEDIT", ControlKind::Edit, "", {5, 12, 30, 12}, 0, ""},
    {101, "ODCCOLUMN", "TBSINGLELINEEDIT", ControlKind::Edit, "", {40, 12, 30, 12}, 0, ""},
    {102, "ODCCAPTION", "TBSINGLELINEEDIT", ControlKind::Edit, "", {75, 12, 130, 12}, 0, ""},
    {103, "ODCCAPTIONWIDTH", "TBSINGLELINEEDIT", ControlKind::Edit, "", {210, 12, 30, 12}, 0, ""},
    {104, "ODCVARTYPE", "TBCOMBOBOX", ControlKind::ComboBox, "", {5, 38, 100, 100}, kList, ""},
    {105, "ODCVARNAME", "TBSINGLELINEEDIT", ControlKind::Edit, "", {110, 38, 95, 12}, 0, ""},
    {106, "ODCWIDTH", "TBSINGLELINEEDIT", ControlKind::Edit, "", {5, 64, 30, 12}, 0, ""},
    {107, "ODCFIELDSPC", "FIELDSPECSLE", ControlKind::Edit, "", {160, 64, 85, 12}, 0, ""},
    {108, "ODCACTCLASS", "ACTCLASSSLE", ControlKind::Edit, "", {260, 64, 150, 12}, 0, ""},
    {109, "ODCRETVAL", "TBCHECKBOX", ControlKind::CheckBox, "Return Value", {415, 64, 60, 12}, 0, ""},
    {110, "ODCARRAYNAME", "TBSINGLELINEEDIT", ControlKind::Edit, "", {110, 38, 95, 12}, 0, ""},
    {111, "ODCFILENAME", "FILESLE", ControlKind::Edit, "", {5, 64, 30, 12}, 0, ""},
    {112, "ODCINDEXORDER", "TBCOMBOBOX", ControlKind::ComboBox, "", {160, 64, 85, 80}, kList, ""},
    {113, "ODCDISPLAYFIELD", "TBCOMBOBOX", ControlKind::ComboBox, "", {260, 64, 150, 80}, kList, ""},
    {114, "ODCUEXTRA", "TBSINGLELINEEDIT", ControlKind::Edit, "", {260, 64, 150, 12}, 0, ""},
    {115, "ODCRETURNFIELD", "TBCOMBOBOX", ControlKind::ComboBox, "", {260, 64, 150, 80}, kList, ""},
    {116, "ODCTXTROW", "TBFIXEDTEXT", ControlKind::Text, "Row", {5, 3, 30, 9}},
    {117, "ODCTXLCOL", "TBFIXEDTEXT", ControlKind::Text, "Column", {40, 3, 34, 9}},
    {118, "ODCTXTCAPTION", "TBFIXEDTEXT", ControlKind::Text, "Caption", {75, 3, 60, 9}},
    {119, "ODCTXTCAPTIONWIDTH", "TBFIXEDTEXT", ControlKind::Text, "Caption Width", {210, 3, 60, 9}},
    {120, "ODCTXTVARTYPE", "TBFIXEDTEXT", ControlKind::Text, "Type of Control", {5, 29, 80, 9}},
    {121, "ODCTXTVARNAME", "TBFIXEDTEXT", ControlKind::Text, "Variable Name", {110, 29, 80, 9}},
    {122, "ODCTXTWIDTH", "TBFIXEDTEXT", ControlKind::Text, "Width", {5, 55, 50, 9}},
    {123, "ODCTXTFIELDSPEC", "TBFIXEDTEXT", ControlKind::Text, "Data Type", {160, 55, 60, 9}},
    {124, "ODCTXTEXTRA", "TBFIXEDTEXT", ControlKind::Text, "Extra", {260, 55, 60, 9}},
    {125, "ODCTXTRETURNFIELD", "TBFIXEDTEXT", ControlKind::Text, "Return Field", {375, 55, 60, 9}},
};
constexpr ui::WindowDecl kWindow{
    "ParamDetailWindow", {0, 0, 480, 82}, "Parameter Information", {"MS Shell Dlg", 8}, kControls};
}  // namespace PARAMDETAILWINDOW_decl

namespace paramdetail_cpp {
using namespace queryforms;
REPORTWINDOW* designer_form(PARAMBROWSER* l) {
    return l ? dynamic_cast<REPORTWINDOW*>(l->OWIN.object_value()) : nullptr;
}
}  // namespace paramdetail_cpp

using namespace queryforms;
using namespace paramdetail_cpp;

// ---- PARAMBROWSER -------------------------------------------------------------------

Value PARAMBROWSER::POSTINIT(rt::Args a) {
    OWIN = a[3];
    auto* form = dynamic_cast<REPORTWINDOW*>(OWIN.object_value());
    if (form == nullptr) throw rt::Error::arg("PARAMBROWSER", a, "the designer form REPORTWINDOW expected");
    REPCODE = form->report_code();
    REPCLCODE = form->client_code();
    return paramkit::open_rows(*this, a, "PARAMDETAILWINDOW", "Report Parameters", "REPPARAM", "Rep_Cd",
                               REPCLCODE + REPCODE, form->size().width);
}

Value PARAMBROWSER::SHOW(rt::Args a) { return paramkit::show_rows(*this, a, OWIN); }

Value PARAMBROWSER::TBEXIT_(rt::Args a) { return paramkit::close_rows(*this, a, OWIN); }

// ---- PARAMDETAILWINDOW --------------------------------------------------------------

Value PARAMDETAILWINDOW::INIT(rt::Args a) {
    begin(PARAMDETAILWINDOW_decl::kWindow, a);
    paramkit::row_specs(*this);
    spec(*this, "ODCVARNAME", "CHARACTER15");
    spec(*this, "ODCFILENAME", "CHARACTER8");
    const Value bold = ui::bold_font(8, "MS Sans Serif");
    for (const ui::ControlDecl& c : PARAMDETAILWINDOW_decl::kControls)
        if (c.id >= 116 || c.id == 109) rt::assign(ctl(*this, c.member), gui::msg::FONT(), bold);
    for (const char* m : {"ODCARRAYNAME", "ODCFILENAME", "ODCINDEXORDER", "ODCDISPLAYFIELD", "ODCUEXTRA",
                          "ODCRETURNFIELD", "ODCTXTRETURNFIELD"})
        paramkit::shown(*this, m, false);
    finish(PARAMDETAILWINDOW_decl::kWindow, a);
    return Value();
}

PARAMBROWSER* PARAMDETAILWINDOW::list() { return dynamic_cast<PARAMBROWSER*>(TBMASTERBROWSER.object_value()); }

Value PARAMDETAILWINDOW::POSTINIT(rt::Args a) {
    LSETRESOLUTION = false;
    Value r = ui::TBFORM::POSTINIT(a);
    rt::Array types;
    for (const paramkit::ControlType& t : paramkit::kControlTypes)
        types.add(Value(rt::Array{Value(t.label), Value(t.cls)}));
    paramkit::fill(*this, "ODCVARTYPE", paramkit::sorted_rows(types));
    rt::send(ctl(*this, "ODCFIELDSPC"), names::reports::msg::CREATETABLE(), {Value()});
    rt::send(ctl(*this, "ODCACTCLASS"), names::reports::msg::CREATETABLE(), {Value()});
    rt::send(ctl(*this, "ODCFILENAME"), names::reports::msg::CREATETABLE(), {Value(), Value(), Value(true)});
    places_.take(*this, PARAMDETAILWINDOW_decl::kControls);
    HIDESHOWCONTROL();
    return r;
}

Value PARAMDETAILWINDOW::TBINIT(rt::Args a) {
    paramkit::blank_row(*this);
    INDEXLIST();  // a new row starts with empty lists
    HIDESHOWCONTROL();
    return ui::TBFORM::TBINIT(a);
}

Value PARAMDETAILWINDOW::TBREAD(rt::Args a) {
    const Value s = server_value();
    auto f = [&s](const char* name) { return rt::send(s, dbf::msg::FIELDGET(), {Value(rt::Symbol(name))}); };
    put(*this, "ODCROW", f("ROW"));
    put(*this, "ODCCOLUMN", f("COLUMN"));
    put(*this, "ODCCAPTION", f("CAPTION"));
    put(*this, "ODCCAPTIONWIDTH", f("CAPWIDTH"));
    put(*this, "ODCVARTYPE", Value(rt::alltrim(rt::string_or_empty(f("VARTYPE")))));
    put(*this, "ODCWIDTH", f("WIDTH"));
    put(*this, "ODCFIELDSPC", f("FIELDSPC"));
    put(*this, "ODCVARNAME", f("VARNAME"));
    put(*this, "ODCACTCLASS", f("ACTCLASS"));
    put(*this, "ODCUEXTRA", f("UEXTRA"));
    put(*this, "ODCRETVAL", Value(rt::is_true(f("LRETVAL"))));
    if (rt::alltrim(rt::string_or_empty(f("VARTYPE"))) == paramkit::kMultiSelection) {
        AFIELDS = paramkit::unpack_selection(*this, rt::alltrim(rt::string_or_empty(f("UEXTRA"))), LISTEDFILE, true);
    }
    HIDESHOWCONTROL();
    return ui::TBFORM::TBREAD(a);
}

Value PARAMDETAILWINDOW::TBVALIDATERECORD(rt::Args) { return paramkit::check_row(*this); }

Value PARAMDETAILWINDOW::TBUPDATE(rt::Args a) {
    PARAMBROWSER* l = list();
    REPORTWINDOW* form = designer_form(l);
    const Value s = server_value();
    auto w = [&s](const char* name, const Value& v) {
        rt::send(s, dbf::msg::FIELDPUT(), {Value(rt::Symbol(name)), v});
    };
    w("REPCODE", Value(l ? l->REPCODE : std::string()));
    w("REPCLCODE", Value(l ? l->REPCLCODE : std::string()));
    w("ROW", get(*this, "ODCROW"));
    w("COLUMN", get(*this, "ODCCOLUMN"));
    w("CAPTION", get(*this, "ODCCAPTION"));
    w("CAPWIDTH", get(*this, "ODCCAPTIONWIDTH"));
    w("VARTYPE", Value(rt::string_or_empty(get(*this, "ODCVARTYPE"))));
    w("VARNAME", Value(rt::string_or_empty(get(*this, "ODCVARNAME"))));
    w("FIELDSPC", Value(rt::string_or_empty(get(*this, "ODCFIELDSPC"))));
    w("WIDTH", get(*this, "ODCWIDTH"));
    w("ACTCLASS", Value(rt::string_or_empty(get(*this, "ODCACTCLASS"))));
    w("LRETVAL", Value(rt::is_true(get(*this, "ODCRETVAL"))));
    auto declare = [form](const std::string& name) {
        if (form != nullptr) form->CHECKVARIABLE(Value(rt::upper(rt::alltrim(name))));
    };
    const std::string var = rt::alltrim(rt::string_or_empty(get(*this, "ODCVARNAME")));
    if (paramkit::multi_selection(*this)) {
        w("UEXTRA", Value(paramkit::packed_selection(*this)));
        declare(rt::string_or_empty(get(*this, "ODCARRAYNAME")));
    } else {
        w("UEXTRA", Value(rt::string_or_empty(get(*this, "ODCUEXTRA"))));
        declare(var);
    }
    if (rt::is_true(get(*this, "ODCRETVAL"))) declare(var + "Ret");
    return ui::TBFORM::TBUPDATE(a);
}

Value PARAMDETAILWINDOW::LISTBOXSELECT(gui::EVENT* e) {
    Value r = ui::TBFORM::LISTBOXSELECT(e);
    if (paramkit::type_chosen(*this, e)) HIDESHOWCONTROL();
    return r;
}

bool PARAMDETAILWINDOW::TBSLEVALID_FILENAME() {
    if (auto fields = paramkit::file_validated(*this, LISTEDFILE, true)) AFIELDS = *fields;
    return true;
}

void PARAMDETAILWINDOW::INDEXLIST() { AFIELDS = paramkit::index_list(*this, LISTEDFILE, true); }

void PARAMDETAILWINDOW::HIDESHOWCONTROL() {
    using paramkit::caption;
    using paramkit::shown;
    places_.take(*this, PARAMDETAILWINDOW_decl::kControls);
    places_.restore(*this);
    auto home = [this](const char* member) { return places_.home(member); };
    auto place = [this](const char* member, const gui::Rect& r) { paramkit::Places::place(*this, member, r); };
    // The place of `like` shifted right by dx and widened by dw pixels; a
    // drop-down list's height is that of its opened list.
    auto at = [&](const char* like, int dx, int dw, int dh) {
        const gui::Rect r = home(like);
        return gui::Rect{r.x + dx, r.y, r.width + dw, r.height + dh};
    };
    // A label moved to the left edge of a field, on the given row.
    auto label_at = [&](const char* label, const gui::Rect& field, int y) {
        const gui::Rect r = home(label);
        place(label, gui::Rect{field.x, y, r.width, r.height});
    };
    const std::string type = rt::alltrim(rt::string_or_empty(get(*this, "ODCVARTYPE")));
    if (type == paramkit::kMultiSelection) {
        for (const char* m : {"ODCVARNAME", "ODCWIDTH", "ODCFIELDSPC", "ODCUEXTRA", "ODCACTCLASS", "ODCRETVAL"})
            shown(*this, m, false);
        for (const char* m :
             {"ODCARRAYNAME", "ODCFILENAME", "ODCINDEXORDER", "ODCDISPLAYFIELD", "ODCRETURNFIELD", "ODCTXTRETURNFIELD"})
            shown(*this, m, true);
        place("ODCARRAYNAME", home("ODCVARNAME"));
        place("ODCFILENAME", at("ODCWIDTH", 0, 60, 0));
        const gui::Rect index = at("ODCFIELDSPC", 60, -40, 70);
        const gui::Rect display = at("ODCACTCLASS", 20, -100, 100);
        const gui::Rect ret = at("ODCACTCLASS", 170, -85, 100);
        place("ODCINDEXORDER", index);
        place("ODCDISPLAYFIELD", display);
        place("ODCRETURNFIELD", ret);
        caption(*this, "ODCTXTVARNAME", "Array Name");
        caption(*this, "ODCTXTWIDTH", "File Name");
        caption(*this, "ODCTXTFIELDSPEC", "Index Order");
        caption(*this, "ODCTXTEXTRA", "Display Field");
        const int row = home("ODCTXTFIELDSPEC").y;
        label_at("ODCTXTFIELDSPEC", index, row);
        label_at("ODCTXTEXTRA", display, row);
        label_at("ODCTXTRETURNFIELD", ret, row);
        return;
    }
    for (const char* m : {"ODCVARNAME", "ODCFIELDSPC", "ODCWIDTH"}) shown(*this, m, true);
    for (const char* m :
         {"ODCARRAYNAME", "ODCFILENAME", "ODCINDEXORDER", "ODCDISPLAYFIELD", "ODCRETURNFIELD", "ODCTXTRETURNFIELD"})
        shown(*this, m, false);
    caption(*this, "ODCTXTVARNAME", "Variable Name");
    caption(*this, "ODCTXTFIELDSPEC", "Data Type");
    caption(*this, "ODCTXTWIDTH", "Width");
    caption(*this, "ODCTXTEXTRA", "Extra");
    const gui::Rect spec = home("ODCTXTFIELDSPEC");
    place("ODCTXTFIELDSPEC", gui::Rect{240, spec.y, spec.width, spec.height});
    const bool text_box = type == "TBSingleLineEdit";
    shown(*this, "ODCACTCLASS", text_box);
    shown(*this, "ODCRETVAL", text_box);
    shown(*this, "ODCUEXTRA", !text_box);
    if (!text_box) {
        const gui::Rect act = home("ODCACTCLASS");
        const gui::Rect ret = home("ODCRETVAL");
        place("ODCUEXTRA", gui::Rect{act.x, act.y, act.width + ret.width + 3, act.height});
    }
    label_at("ODCTXTEXTRA", home("ODCACTCLASS"), home("ODCTXTEXTRA").y);
}

// ---- Classes ------------------------------------------------------------------------

const rt::Class& PARAMBROWSER::static_class() {
    using T = PARAMBROWSER;
    static const rt::Class& c = rt::ClassDef<T>("PARAMBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .access("TBWINDOWATTOP", ui::Getter<T>([](T&) { return Value(true); }))
                                    .build();
    return c;
}

const rt::Class& PARAMDETAILWINDOW::static_class() {
    using T = PARAMDETAILWINDOW;
    static const rt::Class& c =
        ui::window_class<T>("PARAMDETAILWINDOW", ui::TBFORM::static_class(), PARAMDETAILWINDOW_decl::kWindow)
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

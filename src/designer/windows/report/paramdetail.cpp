#include "designer/windows/report/paramdetail.h"

#include "core/names.cls.h"
#include "designer/report/names.cls.h"
#include "designer/report/tables.names.h"
#include "designer/windows/names.upper.h"
#include "designer/windows/query/formkit.h"
#include "designer/windows/report/names.cls.h"
#include "designer/windows/report/paramdetail.names.h"
#include "designer/windows/report/reportwin.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/windecl.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace PARAMDETAILWINDOW_decl {
using gui::ControlKind;
constexpr uint32_t kList = gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL;
// Each label sits on the row above its field.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCROW", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {5, 12, 30, 12}, 0, ""},
    {101, "ODCCOLUMN", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {40, 12, 30, 12}, 0, ""},
    {102, "ODCCAPTION", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {75, 12, 130, 12}, 0, ""},
    {103, "ODCCAPTIONWIDTH", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {210, 12, 30, 12}, 0, ""},
    {104, "ODCVARTYPE", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {5, 38, 100, 100}, kList, ""},
    {105, "ODCVARNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {110, 38, 95, 12}, 0, ""},
    {106, "ODCWIDTH", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {5, 64, 30, 12}, 0, ""},
    {107,
     "ODCFIELDSPC",
     &names::designer_windows::upper::FIELDSPECSLE,
     ControlKind::Edit,
     "",
     {160, 64, 85, 12},
     0,
     ""},
    {108,
     "ODCACTCLASS",
     &names::designer_windows::upper::ACTCLASSSLE,
     ControlKind::Edit,
     "",
     {260, 64, 150, 12},
     0,
     ""},
    {109, "ODCRETVAL", &uic::TBCHECKBOX, ControlKind::CheckBox, "Return Value", {415, 64, 60, 12}, 0, ""},
    {110, "ODCARRAYNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {110, 38, 95, 12}, 0, ""},
    {111, "ODCFILENAME", &names::designer_windows::upper::FILESLE, ControlKind::Edit, "", {5, 64, 30, 12}, 0, ""},
    {112, "ODCINDEXORDER", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {160, 64, 85, 80}, kList, ""},
    {113, "ODCDISPLAYFIELD", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {260, 64, 150, 80}, kList, ""},
    {114, "ODCUEXTRA", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {260, 64, 150, 12}, 0, ""},
    {115, "ODCRETURNFIELD", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {260, 64, 150, 80}, kList, ""},
    {116, "ODCTXTROW", &uic::TBFIXEDTEXT, ControlKind::Text, "Row", {5, 3, 30, 9}},
    {117, "ODCTXLCOL", &uic::TBFIXEDTEXT, ControlKind::Text, "Column", {40, 3, 34, 9}},
    {118, "ODCTXTCAPTION", &uic::TBFIXEDTEXT, ControlKind::Text, "Caption", {75, 3, 60, 9}},
    {119, "ODCTXTCAPTIONWIDTH", &uic::TBFIXEDTEXT, ControlKind::Text, "Caption Width", {210, 3, 60, 9}},
    {120, "ODCTXTVARTYPE", &uic::TBFIXEDTEXT, ControlKind::Text, "Type of Control", {5, 29, 80, 9}},
    {121, "ODCTXTVARNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Variable Name", {110, 29, 80, 9}},
    {122, "ODCTXTWIDTH", &uic::TBFIXEDTEXT, ControlKind::Text, "Width", {5, 55, 50, 9}},
    {123, "ODCTXTFIELDSPEC", &uic::TBFIXEDTEXT, ControlKind::Text, "Data Type", {160, 55, 60, 9}},
    {124, "ODCTXTEXTRA", &uic::TBFIXEDTEXT, ControlKind::Text, "Extra", {260, 55, 60, 9}},
    {125, "ODCTXTRETURNFIELD", &uic::TBFIXEDTEXT, ControlKind::Text, "Return Field", {375, 55, 60, 9}},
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
    return paramkit::open_rows(*this, a, names::designer_windows_report::cls::PARAMDETAILWINDOW(), "Report Parameters",
                               names::designer_report::cls::REPPARAM(), REPPARAM::Tag::REP_CD(), REPCLCODE + REPCODE,
                               form->size().width);
}

Value PARAMBROWSER::SHOW(rt::Args a) { return paramkit::show_rows(*this, a, OWIN); }

Value PARAMBROWSER::TBEXIT_(rt::Args a) { return paramkit::close_rows(*this, a, OWIN); }

// ---- PARAMDETAILWINDOW --------------------------------------------------------------

Value PARAMDETAILWINDOW::INIT(rt::Args a) {
    begin(PARAMDETAILWINDOW_decl::kWindow, a);
    paramkit::row_specs(*this);
    spec(*this, ::PARAMDETAILWINDOW::Ctl::ODCVARNAME(), names::core::cls::CHARACTER15());
    spec(*this, ::PARAMDETAILWINDOW::Ctl::ODCFILENAME(), names::core::cls::CHARACTER8());
    const Value bold = ui::bold_font(8, "MS Sans Serif");
    for (const ui::ControlDecl& c : PARAMDETAILWINDOW_decl::kControls)
        if (c.id >= 116 || c.id == 109) rt::assign(ctl(*this, rt::Symbol(c.member)), gui::msg::FONT(), bold);
    for (const rt::Symbol& m : {::PARAMDETAILWINDOW::Ctl::ODCARRAYNAME(), ::PARAMDETAILWINDOW::Ctl::ODCFILENAME(),
                                ::PARAMDETAILWINDOW::Ctl::ODCINDEXORDER(), ::PARAMDETAILWINDOW::Ctl::ODCDISPLAYFIELD(),
                                ::PARAMDETAILWINDOW::Ctl::ODCUEXTRA(), ::PARAMDETAILWINDOW::Ctl::ODCRETURNFIELD(),
                                ::PARAMDETAILWINDOW::Ctl::ODCTXTRETURNFIELD()})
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
    paramkit::fill(*this, ::PARAMDETAILWINDOW::Ctl::ODCVARTYPE(), paramkit::sorted_rows(types));
    rt::send(ctl(*this, ::PARAMDETAILWINDOW::Ctl::ODCFIELDSPC()), names::reports::msg::CREATETABLE(), {Value()});
    rt::send(ctl(*this, ::PARAMDETAILWINDOW::Ctl::ODCACTCLASS()), names::reports::msg::CREATETABLE(), {Value()});
    rt::send(ctl(*this, ::PARAMDETAILWINDOW::Ctl::ODCFILENAME()), names::reports::msg::CREATETABLE(),
             {Value(), Value(), Value(true)});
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
    auto f = [&s](const rt::Symbol& name) { return rt::send(s, dbf::msg::FIELDGET(), {Value(name)}); };
    put(*this, ::PARAMDETAILWINDOW::Ctl::ODCROW(), f(REPPARAM::Fld::ROW()));
    put(*this, ::PARAMDETAILWINDOW::Ctl::ODCCOLUMN(), f(REPPARAM::Fld::COLUMN()));
    put(*this, ::PARAMDETAILWINDOW::Ctl::ODCCAPTION(), f(REPPARAM::Fld::CAPTION()));
    put(*this, ::PARAMDETAILWINDOW::Ctl::ODCCAPTIONWIDTH(), f(REPPARAM::Fld::CAPWIDTH()));
    put(*this, ::PARAMDETAILWINDOW::Ctl::ODCVARTYPE(),
        Value(rt::alltrim(rt::string_or_empty(f(REPPARAM::Fld::VARTYPE())))));
    put(*this, ::PARAMDETAILWINDOW::Ctl::ODCWIDTH(), f(REPPARAM::Fld::WIDTH()));
    put(*this, ::PARAMDETAILWINDOW::Ctl::ODCFIELDSPC(), f(REPPARAM::Fld::FIELDSPC()));
    put(*this, ::PARAMDETAILWINDOW::Ctl::ODCVARNAME(), f(REPPARAM::Fld::VARNAME()));
    put(*this, ::PARAMDETAILWINDOW::Ctl::ODCACTCLASS(), f(REPPARAM::Fld::ACTCLASS()));
    put(*this, ::PARAMDETAILWINDOW::Ctl::ODCUEXTRA(), f(REPPARAM::Fld::UEXTRA()));
    put(*this, ::PARAMDETAILWINDOW::Ctl::ODCRETVAL(), Value(rt::is_true(f(REPPARAM::Fld::LRETVAL()))));
    if (rt::alltrim(rt::string_or_empty(f(REPPARAM::Fld::VARTYPE()))) == paramkit::kMultiSelection) {
        AFIELDS = paramkit::unpack_selection(*this, rt::alltrim(rt::string_or_empty(f(REPPARAM::Fld::UEXTRA()))),
                                             LISTEDFILE, true);
    }
    HIDESHOWCONTROL();
    return ui::TBFORM::TBREAD(a);
}

Value PARAMDETAILWINDOW::TBVALIDATERECORD(rt::Args) { return paramkit::check_row(*this); }

Value PARAMDETAILWINDOW::TBUPDATE(rt::Args a) {
    PARAMBROWSER* l = list();
    REPORTWINDOW* form = designer_form(l);
    const Value s = server_value();
    auto w = [&s](const rt::Symbol& name, const Value& v) { rt::send(s, dbf::msg::FIELDPUT(), {Value(name), v}); };
    w(REPPARAM::Fld::REPCODE(), Value(l ? l->REPCODE : std::string()));
    w(REPPARAM::Fld::REPCLCODE(), Value(l ? l->REPCLCODE : std::string()));
    w(REPPARAM::Fld::ROW(), get(*this, ::PARAMDETAILWINDOW::Ctl::ODCROW()));
    w(REPPARAM::Fld::COLUMN(), get(*this, ::PARAMDETAILWINDOW::Ctl::ODCCOLUMN()));
    w(REPPARAM::Fld::CAPTION(), get(*this, ::PARAMDETAILWINDOW::Ctl::ODCCAPTION()));
    w(REPPARAM::Fld::CAPWIDTH(), get(*this, ::PARAMDETAILWINDOW::Ctl::ODCCAPTIONWIDTH()));
    w(REPPARAM::Fld::VARTYPE(), Value(rt::string_or_empty(get(*this, ::PARAMDETAILWINDOW::Ctl::ODCVARTYPE()))));
    w(REPPARAM::Fld::VARNAME(), Value(rt::string_or_empty(get(*this, ::PARAMDETAILWINDOW::Ctl::ODCVARNAME()))));
    w(REPPARAM::Fld::FIELDSPC(), Value(rt::string_or_empty(get(*this, ::PARAMDETAILWINDOW::Ctl::ODCFIELDSPC()))));
    w(REPPARAM::Fld::WIDTH(), get(*this, ::PARAMDETAILWINDOW::Ctl::ODCWIDTH()));
    w(REPPARAM::Fld::ACTCLASS(), Value(rt::string_or_empty(get(*this, ::PARAMDETAILWINDOW::Ctl::ODCACTCLASS()))));
    w(REPPARAM::Fld::LRETVAL(), Value(rt::is_true(get(*this, ::PARAMDETAILWINDOW::Ctl::ODCRETVAL()))));
    auto declare = [form](const std::string& name) {
        if (form != nullptr) form->CHECKVARIABLE(Value(rt::upper(rt::alltrim(name))));
    };
    const std::string var = rt::alltrim(rt::string_or_empty(get(*this, ::PARAMDETAILWINDOW::Ctl::ODCVARNAME())));
    if (paramkit::multi_selection(*this)) {
        w(REPPARAM::Fld::UEXTRA(), Value(paramkit::packed_selection(*this)));
        declare(rt::string_or_empty(get(*this, ::PARAMDETAILWINDOW::Ctl::ODCARRAYNAME())));
    } else {
        w(REPPARAM::Fld::UEXTRA(), Value(rt::string_or_empty(get(*this, ::PARAMDETAILWINDOW::Ctl::ODCUEXTRA()))));
        declare(var);
    }
    if (rt::is_true(get(*this, ::PARAMDETAILWINDOW::Ctl::ODCRETVAL()))) declare(var + "Ret");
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
    auto home = [this](const rt::Symbol& member) { return places_.home(member); };
    auto place = [this](const rt::Symbol& member, const gui::Rect& r) { paramkit::Places::place(*this, member, r); };
    // The place of `like` shifted right by dx and widened by dw pixels; a
    // drop-down list's height is that of its opened list.
    auto at = [&](const rt::Symbol& like, int dx, int dw, int dh) {
        const gui::Rect r = home(like);
        return gui::Rect{r.x + dx, r.y, r.width + dw, r.height + dh};
    };
    // A label moved to the left edge of a field, on the given row.
    auto label_at = [&](const rt::Symbol& label, const gui::Rect& field, int y) {
        const gui::Rect r = home(label);
        place(label, gui::Rect{field.x, y, r.width, r.height});
    };
    const std::string type = rt::alltrim(rt::string_or_empty(get(*this, ::PARAMDETAILWINDOW::Ctl::ODCVARTYPE())));
    if (type == paramkit::kMultiSelection) {
        for (const rt::Symbol& m : {::PARAMDETAILWINDOW::Ctl::ODCVARNAME(), ::PARAMDETAILWINDOW::Ctl::ODCWIDTH(),
                                    ::PARAMDETAILWINDOW::Ctl::ODCFIELDSPC(), ::PARAMDETAILWINDOW::Ctl::ODCUEXTRA(),
                                    ::PARAMDETAILWINDOW::Ctl::ODCACTCLASS(), ::PARAMDETAILWINDOW::Ctl::ODCRETVAL()})
            shown(*this, m, false);
        for (const rt::Symbol& m :
             {::PARAMDETAILWINDOW::Ctl::ODCARRAYNAME(), ::PARAMDETAILWINDOW::Ctl::ODCFILENAME(),
              ::PARAMDETAILWINDOW::Ctl::ODCINDEXORDER(), ::PARAMDETAILWINDOW::Ctl::ODCDISPLAYFIELD(),
              ::PARAMDETAILWINDOW::Ctl::ODCRETURNFIELD(), ::PARAMDETAILWINDOW::Ctl::ODCTXTRETURNFIELD()})
            shown(*this, m, true);
        place(::PARAMDETAILWINDOW::Ctl::ODCARRAYNAME(), home(::PARAMDETAILWINDOW::Ctl::ODCVARNAME()));
        place(::PARAMDETAILWINDOW::Ctl::ODCFILENAME(), at(::PARAMDETAILWINDOW::Ctl::ODCWIDTH(), 0, 60, 0));
        const gui::Rect index = at(::PARAMDETAILWINDOW::Ctl::ODCFIELDSPC(), 60, -40, 70);
        const gui::Rect display = at(::PARAMDETAILWINDOW::Ctl::ODCACTCLASS(), 20, -100, 100);
        const gui::Rect ret = at(::PARAMDETAILWINDOW::Ctl::ODCACTCLASS(), 170, -85, 100);
        place(::PARAMDETAILWINDOW::Ctl::ODCINDEXORDER(), index);
        place(::PARAMDETAILWINDOW::Ctl::ODCDISPLAYFIELD(), display);
        place(::PARAMDETAILWINDOW::Ctl::ODCRETURNFIELD(), ret);
        caption(*this, ::PARAMDETAILWINDOW::Ctl::ODCTXTVARNAME(), "Array Name");
        caption(*this, ::PARAMDETAILWINDOW::Ctl::ODCTXTWIDTH(), "File Name");
        caption(*this, ::PARAMDETAILWINDOW::Ctl::ODCTXTFIELDSPEC(), "Index Order");
        caption(*this, ::PARAMDETAILWINDOW::Ctl::ODCTXTEXTRA(), "Display Field");
        const int row = home(::PARAMDETAILWINDOW::Ctl::ODCTXTFIELDSPEC()).y;
        label_at(::PARAMDETAILWINDOW::Ctl::ODCTXTFIELDSPEC(), index, row);
        label_at(::PARAMDETAILWINDOW::Ctl::ODCTXTEXTRA(), display, row);
        label_at(::PARAMDETAILWINDOW::Ctl::ODCTXTRETURNFIELD(), ret, row);
        return;
    }
    for (const rt::Symbol& m : {::PARAMDETAILWINDOW::Ctl::ODCVARNAME(), ::PARAMDETAILWINDOW::Ctl::ODCFIELDSPC(),
                                ::PARAMDETAILWINDOW::Ctl::ODCWIDTH()})
        shown(*this, m, true);
    for (const rt::Symbol& m :
         {::PARAMDETAILWINDOW::Ctl::ODCARRAYNAME(), ::PARAMDETAILWINDOW::Ctl::ODCFILENAME(),
          ::PARAMDETAILWINDOW::Ctl::ODCINDEXORDER(), ::PARAMDETAILWINDOW::Ctl::ODCDISPLAYFIELD(),
          ::PARAMDETAILWINDOW::Ctl::ODCRETURNFIELD(), ::PARAMDETAILWINDOW::Ctl::ODCTXTRETURNFIELD()})
        shown(*this, m, false);
    caption(*this, ::PARAMDETAILWINDOW::Ctl::ODCTXTVARNAME(), "Variable Name");
    caption(*this, ::PARAMDETAILWINDOW::Ctl::ODCTXTFIELDSPEC(), "Data Type");
    caption(*this, ::PARAMDETAILWINDOW::Ctl::ODCTXTWIDTH(), "Width");
    caption(*this, ::PARAMDETAILWINDOW::Ctl::ODCTXTEXTRA(), "Extra");
    const gui::Rect spec = home(::PARAMDETAILWINDOW::Ctl::ODCTXTFIELDSPEC());
    place(::PARAMDETAILWINDOW::Ctl::ODCTXTFIELDSPEC(), gui::Rect{240, spec.y, spec.width, spec.height});
    const bool text_box = type == "TBSingleLineEdit";
    shown(*this, ::PARAMDETAILWINDOW::Ctl::ODCACTCLASS(), text_box);
    shown(*this, ::PARAMDETAILWINDOW::Ctl::ODCRETVAL(), text_box);
    shown(*this, ::PARAMDETAILWINDOW::Ctl::ODCUEXTRA(), !text_box);
    if (!text_box) {
        const gui::Rect act = home(::PARAMDETAILWINDOW::Ctl::ODCACTCLASS());
        const gui::Rect ret = home(::PARAMDETAILWINDOW::Ctl::ODCRETVAL());
        place(::PARAMDETAILWINDOW::Ctl::ODCUEXTRA(), gui::Rect{act.x, act.y, act.width + ret.width + 3, act.height});
    }
    label_at(::PARAMDETAILWINDOW::Ctl::ODCTXTEXTRA(), home(::PARAMDETAILWINDOW::Ctl::ODCACTCLASS()),
             home(::PARAMDETAILWINDOW::Ctl::ODCTXTEXTRA()).y);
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

#include "designer/windows/report/fieldsdetail.h"

#include "designer/lists.h"
#include "designer/query/tables.names.h"
#include "designer/report/tables.h"
#include "designer/windows/query/formkit.h"
#include "designer/windows/report/reportwin.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "ui/classdef.h"
#include "ui/windecl.h"

using rt::Value;

namespace FIELDSDETAILWINDOW_decl {
using gui::ControlKind;
constexpr uint32_t kList = gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL;
constexpr ui::ControlDecl kControls[] = {
    {200, "ODCTXTSNO", "TBFIXEDTEXT", ControlKind::Text, "S. No.", {2, 1, 26, 9}},
    {100, "ODCSNO", "TBSINGLELINEEDIT", ControlKind::Edit, "", {2, 10, 26, 12}, 0, ""},
    {201, "ODCTXTTYPE", "TBFIXEDTEXT", ControlKind::Text, "Type", {30, 1, 52, 9}},
    {101, "ODCTYPE", "COMBOBOX", ControlKind::ComboBox, "", {30, 10, 52, 40}, kList, ""},
    {202, "ODCTXTFIELDNAME", "TBFIXEDTEXT", ControlKind::Text, "Field Name", {84, 1, 96, 9}},
    {102, "ODCFIELDNAME", "TBCOMBOBOX", ControlKind::ComboBox, "", {84, 10, 96, 90}, kList, ""},
    {203, "ODCTXTCAPTION", "TBFIXEDTEXT", ControlKind::Text, "Caption", {182, 1, 90, 9}},
    {103, "ODCCAPTION", "TBSINGLELINEEDIT", ControlKind::Edit, "", {182, 10, 90, 12}, 0, ""},
    {204, "ODCFIXEDTEXT5", "TBFIXEDTEXT", ControlKind::Text, "Field Type", {274, 1, 50, 9}},
    {104, "ODCFIELDTYPE", "TBCOMBOBOX", ControlKind::ComboBox, "", {274, 10, 50, 60}, kList, ""},
    {205, "ODCTXTWIDTH", "TBFIXEDTEXT", ControlKind::Text, "Width", {326, 1, 26, 9}},
    {105, "ODCWIDTH", "TBSINGLELINEEDIT", ControlKind::Edit, "", {326, 10, 26, 12}, 0, ""},
    {206, "ODCFIXEDTEXT6", "TBFIXEDTEXT", ControlKind::Text, "Decimal", {354, 1, 34, 9}},
    {106, "ODCDECIMALS", "TBSINGLELINEEDIT", ControlKind::Edit, "", {354, 10, 34, 12}, 0, ""},
    {207, "ODCTXTEXTRASPACE", "TBFIXEDTEXT", ControlKind::Text, "Spaces", {390, 1, 30, 9}},
    {107, "ODCEXTRASPACE", "TBSINGLELINEEDIT", ControlKind::Edit, "", {390, 10, 30, 12}, 0, ""},
    {208, "ODCFIXEDTEXT9", "TBFIXEDTEXT", ControlKind::Text, "Alignment", {422, 1, 48, 9}},
    {108, "ODCALIGNMENT", "COMBOBOX", ControlKind::ComboBox, "", {422, 10, 48, 50}, kList, ""},
    {109, "OCCPBCODEBLOCK", "PUSHBUTTON", ControlKind::PushButton, "Code Block", {2, 24, 56, 12}, 0, ""},
    {209, "ODCTXTPICTBLOCK", "TBFIXEDTEXT", ControlKind::Text, "Picture Block", {62, 25, 60, 9}},
    {110, "ODCPICTBLOCK", "SINGLELINEEDIT", ControlKind::Edit, "", {124, 24, 130, 12}, 0, ""},
    {210, "ODCTXTVALBLOCK", "TBFIXEDTEXT", ControlKind::Text, "Value Block", {258, 25, 56, 9}},
    {111, "ODCVALBLOCK", "SINGLELINEEDIT", ControlKind::Edit, "", {316, 24, 154, 12}, 0, ""},
    {211, "ODCFIXEDTEXT8", "TBFIXEDTEXT", ControlKind::Text, "Print", {2, 39, 24, 9}},
    {112, "ODCPRINT", "SINGLELINEEDIT", ControlKind::Edit, "", {28, 38, 110, 12}, 0, ""},
    {212, "ODCTXTSHOWINGR", "TBFIXEDTEXT", ControlKind::Text, "Show in Graph", {142, 39, 62, 9}},
    {113, "ODCSHOWINGR", "COMBOBOX", ControlKind::ComboBox, "", {206, 38, 52, 50}, kList, ""},
    {213, "ODCTXTSYMTBCOL", "TBFIXEDTEXT", ControlKind::Text, "Column Type", {262, 39, 56, 9}},
    {114, "ODCSYMTBCOL", "TBCOLSLE", ControlKind::Edit, "", {320, 38, 64, 12}, 0, ""},
    {115, "ODCPRINTTOTAL", "CHECKBOX", ControlKind::CheckBox, "Total", {386, 39, 34, 10}, 0, "Total"},
    {116, "ODCDRAWBAR", "CHECKBOX", ControlKind::CheckBox, "Draw Bar", {421, 39, 50, 10}, 0, "Draw Bar"},
};
constexpr ui::WindowDecl kWindow{
    "FieldsDetailWindow", {0, 0, 472, 53}, "Fields Information", {"MS Shell Dlg", 8}, kControls};
}  // namespace FIELDSDETAILWINDOW_decl

namespace fieldsdetail_cpp {
using namespace queryforms;
Value pairs(std::initializer_list<std::pair<const char*, const char*>> items) {
    std::vector<std::pair<std::string, std::string>> sorted(items.begin(), items.end());
    std::sort(sorted.begin(), sorted.end());
    rt::Array out;
    for (const auto& [text, value] : sorted) out.add(Value(rt::Array{Value(text), Value(value)}));
    return Value(out);
}
}  // namespace fieldsdetail_cpp

using namespace queryforms;
using namespace fieldsdetail_cpp;

Value FIELDSDETAILWINDOW::INIT(rt::Args a) {
    begin(FIELDSDETAILWINDOW_decl::kWindow, a);
    spec(*this, "ODCSNO", "NUMERIC3");
    spec(*this, "ODCTYPE", "CHARACTER1");
    spec(*this, "ODCCAPTION", "CHARACTER30");
    spec(*this, "ODCWIDTH", "NUMERIC3");
    spec(*this, "ODCDECIMALS", "NUMERIC2");
    spec(*this, "ODCEXTRASPACE", "NUMERIC2");
    rt::send(ctl(*this, "ODCTYPE"), gui::msg::FILLUSING(), {pairs({{"Field Name", "F"}, {"Code Block", "C"}})});
    rt::send(ctl(*this, "ODCFIELDTYPE"), gui::msg::FILLUSING(),
             {pairs({{"Character", "C"}, {"Date", "D"}, {"Numeric", "N"}, {"Logical", "L"}})});
    rt::send(ctl(*this, "ODCALIGNMENT"), gui::msg::FILLUSING(),
             {pairs({{"Right", "R"}, {"LEFT", "L"}, {"CENTER", "C"}})});
    rt::send(ctl(*this, "ODCSHOWINGR"), gui::msg::FILLUSING(),
             {pairs({{"Caption", "CAP"}, {"Column", "COL"}, {"Value", "VAL"}, {"No", "NO"}})});
    gui::FontSpec f;
    f.face = "Microsoft Sans Serif";
    f.point_size = 8;
    f.bold = true;
    const Value bold = gui::make_font(f);
    for (const ui::ControlDecl& c : FIELDSDETAILWINDOW_decl::kControls)
        if (c.kind == gui::ControlKind::Text || c.kind == gui::ControlKind::CheckBox ||
            c.kind == gui::ControlKind::PushButton)
            if (Value v = ctl(*this, c.member); v.is_object()) rt::assign(v, gui::msg::FONT(), bold);
    finish(FIELDSDETAILWINDOW_decl::kWindow, a);
    return Value();
}

REPORTWINDOW* FIELDSDETAILWINDOW::master() { return dynamic_cast<REPORTWINDOW*>(TBMASTERWINDOW.object_value()); }

void FIELDSDETAILWINDOW::fill_fields() {
    REPORTWINDOW* m = master();
    fill_single(*this, "ODCFIELDNAME", m ? m->AFIELDS : rt::Array());
}

Value FIELDSDETAILWINDOW::POSTINIT(rt::Args a) {
    Value r = ui::TBFORM::POSTINIT(a);
    fill_fields();
    rt::send(ctl(*this, "ODCSYMTBCOL"), names::reports::msg::CREATETABLE(), {Value()});
    return r;
}

void FIELDSDETAILWINDOW::ENABLEDISABLECONTROL() {
    if (rt::string_or_empty(get(*this, "ODCTYPE")) == "C") {
        put(*this, "ODCFIELDNAME", Value(std::string(10, ' ')));
        enable(*this, "ODCFIELDNAME", false);
        enable(*this, "OCCPBCODEBLOCK", true);
    } else {
        if (REPORTWINDOW* m = master()) m->COLUMNBLOCK.clear();
        enable(*this, "ODCFIELDNAME", true);
        enable(*this, "OCCPBCODEBLOCK", false);
    }
}

void FIELDSDETAILWINDOW::ENDISCONTROL() {
    const std::string t = rt::string_or_empty(get(*this, "ODCFIELDTYPE"));
    const bool fixed = t == "D" || t == "L";
    if (t == "C" || fixed) {
        if (fixed) put(*this, "ODCWIDTH", Value(t == "D" ? 8 : 1));
        put(*this, "ODCDECIMALS", Value(0));
        put(*this, "ODCPRINTTOTAL", Value(false));
    }
    enable(*this, "ODCWIDTH", !fixed);
    enable(*this, "ODCDECIMALS", !(t == "C" || fixed));
    enable(*this, "ODCPRINTTOTAL", !(t == "C" || fixed));
}

Value FIELDSDETAILWINDOW::LISTBOXSELECT(gui::EVENT* e) {
    Value r = ui::TBFORM::LISTBOXSELECT(e);
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    if (ce == nullptr) return r;
    if (same(ce->control, ctl(*this, "ODCTYPE"))) {
        ENABLEDISABLECONTROL();
    } else if (same(ce->control, ctl(*this, "ODCFIELDNAME"))) {
        const std::string chosen = rt::string_or_empty(get(*this, "ODCFIELDNAME"));
        if (REPORTWINDOW* m = master())
            if (take_field_detail(*this, m->FIELDSDETAIL, chosen)) ENDISCONTROL();
    } else if (same(ce->control, ctl(*this, "ODCFIELDTYPE"))) {
        ENDISCONTROL();
    }
    return r;
}

Value FIELDSDETAILWINDOW::TBINIT(rt::Args) {
    REPORTWINDOW* m = master();
    int next = 1;
    if (m != nullptr) {
        auto* s =
            dynamic_cast<DBFSERVER*>(rt::access(ctl(*m, "ODCREPFIELDSBROWSER"), gui::msg::SERVER()).object_value());
        if (s != nullptr && s->used()) {
            const long at = s->recno();
            for (s->go_top(); !s->eof(); s->skip(1)) next = std::max(next, whole(s->get(QRYDTL::Fld::COLUMNNO())) + 1);
            s->go_to(at);
        }
        m->COLUMNBLOCK.clear();
    }
    put(*this, "ODCSNO", Value(next));
    PSNO = 0;
    put(*this, "ODCTYPE", Value("F"));
    put(*this, "ODCCAPTION", Value(std::string(30, ' ')));
    put(*this, "ODCFIELDTYPE", Value(std::string(10, ' ')));
    put(*this, "ODCWIDTH", Value(0));
    put(*this, "ODCDECIMALS", Value(0));
    put(*this, "ODCEXTRASPACE", Value(1));
    put(*this, "ODCALIGNMENT", Value("L"));
    put(*this, "ODCPRINT", Value("{||.t.}"));
    put(*this, "ODCPRINTTOTAL", Value(false));
    put(*this, "ODCDRAWBAR", Value(false));
    put(*this, "ODCSYMTBCOL", Value(""));
    put(*this, "ODCPICTBLOCK", Value(""));
    put(*this, "ODCVALBLOCK", Value(""));
    put(*this, "ODCSHOWINGR", Value("COL"));
    fill_fields();
    ENABLEDISABLECONTROL();
    return Value(true);
}

Value FIELDSDETAILWINDOW::TBREAD(rt::Args a) {
    REPORTWINDOW* m = master();
    const Value s = server_value();
    fill_fields();
    put(*this, "ODCSNO", field(s, "COLUMNNO"));
    PSNO = whole(field(s, "COLUMNNO"));
    put(*this, "ODCTYPE", Value(rt::rtrim(rt::string_or_empty(field(s, "TYPE")))));
    put(*this, "ODCFIELDNAME", Value(rt::rtrim(rt::string_or_empty(field(s, "FIELDNAME")))));
    m->COLUMNBLOCK = rt::string_or_empty(
        m->notes()->GETNOTE(Value(m->report_code()), Value(m->client_code()), Value("C"), Value(PSNO)));
    put(*this, "ODCCAPTION", field(s, "CAPTION"));
    put(*this, "ODCFIELDTYPE", Value(rt::rtrim(rt::string_or_empty(field(s, "FIELDTYPE")))));
    for (const char* f : {"WIDTH", "DECIMALS", "EXTRASPACE"}) put(*this, (std::string("ODC") + f).c_str(), field(s, f));
    for (const char* f : {"ALIGNMENT", "PRINT", "SYMTBCOL", "PICTBLOCK", "VALBLOCK", "SHOWINGR"})
        put(*this, (std::string("ODC") + f).c_str(), Value(rt::rtrim(rt::string_or_empty(field(s, f)))));
    put(*this, "ODCPRINTTOTAL", Value(rt::is_true(field(s, "PRINTTOTAL"))));
    put(*this, "ODCDRAWBAR", Value(rt::is_true(field(s, "DRAWBAR"))));
    ENABLEDISABLECONTROL();
    ENDISCONTROL();
    return ui::TBFORM::TBREAD(a);
}

Value FIELDSDETAILWINDOW::PBCODEBLOCK() { return master()->INFOWINDOWSHOW(Value("C")); }

Value FIELDSDETAILWINDOW::TBVALIDATERECORD(rt::Args) {
    if (rt::alltrim(rt::string_or_empty(get(*this, "ODCFIELDNAME"))).empty() &&
        rt::alltrim(master()->COLUMNBLOCK).empty()) {
        focus(*this, "ODCFIELDNAME");
        return Value("Blank Field");
    }
    return Value("");
}

Value FIELDSDETAILWINDOW::TBUPDATE(rt::Args a) {
    REPORTWINDOW* m = master();
    const Value s = server_value();
    m->MTOTWIDTH += whole(get(*this, "ODCWIDTH")) - whole(field(s, "WIDTH"));
    m->UPDATEFOOTER(Value(m->MTOTWIDTH));
    write(s, "REPCODE", Value(m->report_code()));
    write(s, "REPCLCODE", Value(m->client_code()));
    const std::string type = rt::string_or_empty(get(*this, "ODCTYPE"));
    const std::string name = rt::rtrim(rt::string_or_empty(get(*this, "ODCFIELDNAME")));
    write(s, "TYPE", Value(type));
    write(s, "COLUMNNO", get(*this, "ODCSNO"));
    write(s, "FIELDNAME", Value(name));
    if (type == "F") {
        write(s, "CDBLOCK",
              Value("{||oTBR:" + designer::table_part(name) + ":Fieldget('" + designer::field_part(name) + "')}"));
    } else {
        m->notes()->UPDATENOTE({Value(m->report_code()), Value(m->client_code()), Value("C"), get(*this, "ODCSNO"),
                                Value(rt::alltrim(m->COLUMNBLOCK)), Value(PSNO)});
    }
    for (const char* f : {"CAPTION", "FIELDTYPE", "WIDTH", "DECIMALS", "EXTRASPACE", "ALIGNMENT", "PRINT", "PRINTTOTAL",
                          "DRAWBAR", "SYMTBCOL", "PICTBLOCK", "VALBLOCK", "SHOWINGR"}) {
        Value v = get(*this, (std::string("ODC") + f).c_str());
        if (v.is_nil()) v = Value("");
        write(s, f, v);
    }
    m->COLUMNBLOCK.clear();
    return ui::TBFORM::TBUPDATE(a);
}

Value FIELDSDETAILWINDOW::TBDELETE(rt::Args a) {
    REPORTWINDOW* m = master();
    m->COLUMNBLOCK.clear();
    if (rt::string_or_empty(get(*this, "ODCTYPE")) == "C")
        m->notes()->UPDATENOTE({Value(m->report_code()), Value(m->client_code()), Value("C"), get(*this, "ODCSNO"),
                                Value(""), Value(PSNO)});
    m->MTOTWIDTH -= whole(field(server_value(), "WIDTH"));
    return ui::TBFORM::TBDELETE(a);
}

const rt::Class& FIELDSDETAILWINDOW::static_class() {
    using T = FIELDSDETAILWINDOW;
    static const rt::Class& c =
        ui::window_class<T>("FIELDSDETAILWINDOW", ui::TBFORM::static_class(), FIELDSDETAILWINDOW_decl::kWindow)
            .declared()
            .method("TBDELETEALL", ui::Method<T>([](T&, rt::Args) { return Value(false); }))
            .method("ENABLEDISABLECONTROL", ui::Method<T>([](T& w, rt::Args) {
                        w.ENABLEDISABLECONTROL();
                        return Value(true);
                    }))
            .method("ENDISCONTROL", ui::Method<T>([](T& w, rt::Args) {
                        w.ENDISCONTROL();
                        return Value(true);
                    }))
            .build();
    return c;
}

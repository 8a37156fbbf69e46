/*
 * Edits one column of a report in a strip of controls that stands for a row of REPDTL. TBINIT sets
 * up a new column, TBREAD loads the current row into the controls, TBUPDATE writes them back and
 * TBDELETE takes the row out; the last three finish in the TBFORM base. They share state with the
 * report window: COLUMNBLOCK carries the code block text between the notes and the window,
 * MTOTWIDTH the summed width. PSNO remembers the number a column had when it was loaded, with 0
 * for a new one, so its note can be addressed after renumbering.
 */
#include "designer/windows/report/fieldsdetail.h"

#include "core/names.cls.h"
#include "core/tableof.h"
#include "designer/lists.h"
#include "designer/report/tables.h"
#include "designer/report/tables.names.h"
#include "designer/windows/query/formkit.h"
#include "designer/windows/report/fieldsdetail.names.h"
#include "designer/windows/report/reportwin.h"
#include "designer/windows/report/reportwin.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "reports/names.value.h"
#include "reports/windows/names.menu.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/picklists/names.cls.h"
#include "ui/windecl.h"

namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace FIELDSDETAILWINDOW_decl {
using gui::ControlKind;
constexpr uint32_t kList = gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL;
// Numbers from 200 are labels, those from 100 the controls they describe. After 109 the pairs are
// shifted by one, because the code block button has no label of its own: label 209 belongs to 110,
// 210 to 111. A combo box's height covers its opened list, hence 90 for ODCFIELDNAME beside edits
// of 12. The member names are also the keys by which INIT finds the controls, so they must match
// names::FIELDSDETAILWINDOW::Ctl.
constexpr ui::ControlDecl kControls[] = {
    {200, "ODCTXTSNO", &uic::TBFIXEDTEXT, ControlKind::Text, "S. No.", {2, 1, 26, 9}},
    {100, "ODCSNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {2, 10, 26, 12}, 0, ""},
    {201, "ODCTXTTYPE", &uic::TBFIXEDTEXT, ControlKind::Text, "Type", {30, 1, 52, 9}},
    {101, "ODCTYPE", &guic::COMBOBOX, ControlKind::ComboBox, "", {30, 10, 52, 40}, kList, ""},
    {202, "ODCTXTFIELDNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Field Name", {84, 1, 96, 9}},
    {102, "ODCFIELDNAME", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {84, 10, 96, 90}, kList, ""},
    {203, "ODCTXTCAPTION", &uic::TBFIXEDTEXT, ControlKind::Text, "Caption", {182, 1, 90, 9}},
    {103, "ODCCAPTION", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {182, 10, 90, 12}, 0, ""},
    {204, "ODCFIXEDTEXT5", &uic::TBFIXEDTEXT, ControlKind::Text, "Field Type", {274, 1, 50, 9}},
    {104, "ODCFIELDTYPE", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {274, 10, 50, 60}, kList, ""},
    {205, "ODCTXTWIDTH", &uic::TBFIXEDTEXT, ControlKind::Text, "Width", {326, 1, 26, 9}},
    {105, "ODCWIDTH", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {326, 10, 26, 12}, 0, ""},
    {206, "ODCFIXEDTEXT6", &uic::TBFIXEDTEXT, ControlKind::Text, "Decimal", {354, 1, 34, 9}},
    {106, "ODCDECIMALS", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {354, 10, 34, 12}, 0, ""},
    {207, "ODCTXTEXTRASPACE", &uic::TBFIXEDTEXT, ControlKind::Text, "Spaces", {390, 1, 30, 9}},
    {107, "ODCEXTRASPACE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {390, 10, 30, 12}, 0, ""},
    {208, "ODCFIXEDTEXT9", &uic::TBFIXEDTEXT, ControlKind::Text, "Alignment", {422, 1, 48, 9}},
    {108, "ODCALIGNMENT", &guic::COMBOBOX, ControlKind::ComboBox, "", {422, 10, 48, 50}, kList, ""},
    {109, "OCCPBCODEBLOCK", &guic::PUSHBUTTON, ControlKind::PushButton, "Code Block", {2, 24, 56, 12}, 0, ""},
    {209, "ODCTXTPICTBLOCK", &uic::TBFIXEDTEXT, ControlKind::Text, "Picture Block", {62, 25, 60, 9}},
    {110, "ODCPICTBLOCK", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {124, 24, 130, 12}, 0, ""},
    {210, "ODCTXTVALBLOCK", &uic::TBFIXEDTEXT, ControlKind::Text, "Value Block", {258, 25, 56, 9}},
    {111, "ODCVALBLOCK", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {316, 24, 154, 12}, 0, ""},
    {211, "ODCFIXEDTEXT8", &uic::TBFIXEDTEXT, ControlKind::Text, "Print", {2, 39, 24, 9}},
    {112, "ODCPRINT", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {28, 38, 110, 12}, 0, ""},
    {212, "ODCTXTSHOWINGR", &uic::TBFIXEDTEXT, ControlKind::Text, "Show in Graph", {142, 39, 62, 9}},
    {113, "ODCSHOWINGR", &guic::COMBOBOX, ControlKind::ComboBox, "", {206, 38, 52, 50}, kList, ""},
    {213, "ODCTXTSYMTBCOL", &uic::TBFIXEDTEXT, ControlKind::Text, "Column Type", {262, 39, 56, 9}},
    {114, "ODCSYMTBCOL", &names::ui_picklists::cls::TBCOLSLE, ControlKind::Edit, "", {320, 38, 64, 12}, 0, ""},
    {115, "ODCPRINTTOTAL", &guic::CHECKBOX, ControlKind::CheckBox, "Total", {386, 39, 34, 10}, 0, "Total"},
    {116, "ODCDRAWBAR", &guic::CHECKBOX, ControlKind::CheckBox, "Draw Bar", {421, 39, 50, 10}, 0, "Draw Bar"},
};
constexpr ui::WindowDecl kWindow{
    "FieldsDetailWindow", {0, 0, 472, 53}, "Fields Information", {"MS Shell Dlg", 8}, kControls};
}  // namespace FIELDSDETAILWINDOW_decl

namespace fieldsdetail_cpp {
using namespace queryforms;
// Makes the rows for FILLUSING, each {text shown, value stored}, ordered by text whatever order
// the caller used. The comparison is by character code, so capitals come before small letters; the
// alignments come out as CENTER, LEFT, Right.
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
    spec(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCSNO(), names::core::cls::NUMERIC3());
    spec(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCTYPE(), names::core::cls::CHARACTER1());
    spec(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCCAPTION(), names::core::cls::CHARACTER30());
    spec(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCWIDTH(), names::core::cls::NUMERIC3());
    spec(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCDECIMALS(), names::core::cls::NUMERIC2());
    spec(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCEXTRASPACE(), names::core::cls::NUMERIC2());
    rt::send(ctl(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCTYPE()), gui::msg::FILLUSING(),
             {pairs({{"Field Name", "F"}, {"Code Block", "C"}})});
    rt::send(ctl(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCFIELDTYPE()), gui::msg::FILLUSING(),
             {pairs({{"Character", "C"}, {"Date", "D"}, {"Numeric", "N"}, {"Logical", "L"}})});
    rt::send(ctl(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCALIGNMENT()), gui::msg::FILLUSING(),
             {pairs({{"Right", "R"}, {"LEFT", "L"}, {"CENTER", "C"}})});
    rt::send(ctl(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCSHOWINGR()), gui::msg::FILLUSING(),
             {pairs({{"Caption", "CAP"}, {"Column", "COL"}, {"Value", "VAL"}, {"No", "NO"}})});
    gui::FontSpec f;
    f.face = "Microsoft Sans Serif";
    f.point_size = 8;
    f.bold = true;
    const Value bold = gui::make_font(f);
    // Walks the declaration table rather than a list of names, so a label, check box or button
    // added there gets the bold font by itself. Edits and combo boxes are passed over.
    for (const ui::ControlDecl& c : FIELDSDETAILWINDOW_decl::kControls)
        if (c.kind == gui::ControlKind::Text || c.kind == gui::ControlKind::CheckBox ||
            c.kind == gui::ControlKind::PushButton)
            if (Value v = ctl(*this, rt::Symbol(c.member)); v.is_object()) rt::assign(v, gui::msg::FONT(), bold);
    finish(FIELDSDETAILWINDOW_decl::kWindow, a);
    return Value();
}

Value FIELDSDETAILWINDOW::POSTINIT(rt::Args a) {
    Value r = ui::TBFORM::POSTINIT(a);
    fill_fields();
    rt::send(ctl(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCSYMTBCOL()), names::reports::msg::CREATETABLE(),
             {Value()});
    return r;
}

// Makes width, decimals and total fit the chosen field type. D forces width 8 and L width 1, both
// locked; C leaves the width open; all three set decimals to 0 and the total off. Another type, or
// the blanks TBINIT puts in, opens the three controls and changes no values. Example: going from N
// with width 12 and 2 decimals to D gives 8 and 0, and the earlier figures don't come back on
// returning to N.
bool FIELDSDETAILWINDOW::ENDISCONTROL() {
    const std::string t = rt::string_or_empty(get(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCFIELDTYPE()));
    const bool fixed = t == "D" || t == "L";
    if (t == "C" || fixed) {
        if (fixed) put(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCWIDTH(), Value(t == "D" ? 8 : 1));
        put(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCDECIMALS(), Value(0));
        put(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCPRINTTOTAL(), Value(false));
    }
    enable(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCWIDTH(), !fixed);
    enable(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCDECIMALS(), !(t == "C" || fixed));
    enable(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCPRINTTOTAL(), !(t == "C" || fixed));
    return true;
}

Value FIELDSDETAILWINDOW::TBINIT(rt::Args) {
    REPORTWINDOW* m = master();
    // Stays 1 when there is no report window, no open server or no row.
    int next = 1;
    if (m != nullptr) {
        core::TableOf<REPDTL>* s = dynamic_cast<DBFSERVER*>(
            rt::access(ctl(*m, names::REPORTWINDOW::Ctl::ODCREPFIELDSBROWSER()), gui::msg::SERVER()).object_value());
        if (s != nullptr && s->used()) {
            // The loop moves the record pointer of the server the browser itself uses, so the
            // position is noted and put back afterwards.
            const long at = s->recno();
            // One more than the highest number, not the row count: columns 1, 2 and 5 give 6, so a
            // gap is not refilled and a number in use isn't proposed.
            for (s->go_top(); !s->eof(); s->skip(1))
                next = std::max(next, whole(s->get(names::REPDTL::Fld::COLUMNNO())) + 1);
            s->go_to(at);
        }
        // Otherwise the code block text of the column shown before would be carried into the new
        // one.
        m->COLUMNBLOCK.clear();
    }
    put(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCSNO(), Value(next));
    // Marks the column as new: there is no earlier number for TBUPDATE to hand to the notes.
    PSNO = 0;
    put(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCTYPE(), Value("F"));
    put(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCCAPTION(), Value(std::string(30, ' ')));
    put(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCFIELDTYPE(), Value(std::string(10, ' ')));
    put(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCWIDTH(), Value(0));
    put(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCDECIMALS(), Value(0));
    put(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCEXTRASPACE(), Value(1));
    put(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCALIGNMENT(), Value("L"));
    put(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCPRINT(), Value("{||.t.}"));
    put(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCPRINTTOTAL(), Value(false));
    put(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCDRAWBAR(), Value(false));
    put(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCSYMTBCOL(), Value(""));
    put(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCPICTBLOCK(), Value(""));
    put(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCVALBLOCK(), Value(""));
    put(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCSHOWINGR(), Value("COL"));
    fill_fields();
    ENABLEDISABLECONTROL();
    return Value(true);
}

// Loads the current row of the server into the controls. Most text fields lose their trailing
// blanks on the way, because table fields are padded to full width, and a "C" followed by blanks
// would equal neither a list value nor the letters ENDISCONTROL compares. The caption goes in as
// stored.
Value FIELDSDETAILWINDOW::TBREAD(rt::Args a) {
    REPORTWINDOW* m = master();
    const Value s = server_value();
    fill_fields();
    put(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCSNO(), field(s, names::REPDTL::Fld::COLUMNNO()));
    // The number as stored, kept apart from the edit: if 3 is then changed to 5, TBUPDATE still
    // has the 3.
    PSNO = whole(field(s, names::REPDTL::Fld::COLUMNNO()));
    put(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCTYPE(),
        Value(rt::rtrim(rt::string_or_empty(field(s, names::REPDTL::Fld::TYPE())))));
    put(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCFIELDNAME(),
        Value(rt::rtrim(rt::string_or_empty(field(s, names::REPDTL::Fld::FIELDNAME())))));
    // The block text is kept in the notes under report, client, "C" and column number, not in a
    // REPDTL field. The report window holds it until TBUPDATE saves it or TBDELETE drops it.
    m->COLUMNBLOCK = rt::string_or_empty(
        m->notes()->GETNOTE(Value(m->report_code()), Value(m->client_code()), Value("C"), Value(PSNO)));
    put(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCCAPTION(), field(s, names::REPDTL::Fld::CAPTION()));
    put(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCFIELDTYPE(),
        Value(rt::rtrim(rt::string_or_empty(field(s, names::REPDTL::Fld::FIELDTYPE())))));
    // Each field and the control that shows it.
    for (const auto& [f, c] :
         {std::pair{names::REPDTL::Fld::WIDTH(), ::names::FIELDSDETAILWINDOW::Ctl::ODCWIDTH()},
          std::pair{names::REPDTL::Fld::DECIMALS(), ::names::FIELDSDETAILWINDOW::Ctl::ODCDECIMALS()},
          std::pair{names::REPDTL::Fld::EXTRASPACE(), ::names::FIELDSDETAILWINDOW::Ctl::ODCEXTRASPACE()}})
        put(*this, c, field(s, f));
    for (const auto& [f, c] :
         {std::pair{names::REPDTL::Fld::ALIGNMENT(), ::names::FIELDSDETAILWINDOW::Ctl::ODCALIGNMENT()},
          std::pair{names::REPDTL::Fld::PRINT(), ::names::FIELDSDETAILWINDOW::Ctl::ODCPRINT()},
          std::pair{names::REPDTL::Fld::SYMTBCOL(), ::names::FIELDSDETAILWINDOW::Ctl::ODCSYMTBCOL()},
          std::pair{names::REPDTL::Fld::PICTBLOCK(), ::names::FIELDSDETAILWINDOW::Ctl::ODCPICTBLOCK()},
          std::pair{names::REPDTL::Fld::VALBLOCK(), ::names::FIELDSDETAILWINDOW::Ctl::ODCVALBLOCK()},
          std::pair{names::REPDTL::Fld::SHOWINGR(), ::names::FIELDSDETAILWINDOW::Ctl::ODCSHOWINGR()}})
        put(*this, c, Value(rt::rtrim(rt::string_or_empty(field(s, f)))));
    put(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCPRINTTOTAL(),
        Value(rt::is_true(field(s, names::REPDTL::Fld::PRINTTOTAL()))));
    put(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCDRAWBAR(),
        Value(rt::is_true(field(s, names::REPDTL::Fld::DRAWBAR()))));
    ENABLEDISABLECONTROL();
    // Must follow the loading of the field type, since it reads that control. A D or L row is
    // shown with width 8 or 1 whatever the row holds.
    ENDISCONTROL();
    return ui::TBFORM::TBREAD(a);
}

Value FIELDSDETAILWINDOW::TBUPDATE(rt::Args a) {
    REPORTWINDOW* m = master();
    const Value s = server_value();
    // Has to precede the writing of WIDTH: the row still holds the old width, and only the
    // difference is added. With a total of 100, changing 10 to 14 gives 104; after the write the
    // difference would be 0.
    m->MTOTWIDTH +=
        whole(get(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCWIDTH())) - whole(field(s, names::REPDTL::Fld::WIDTH()));
    m->UPDATEFOOTER(Value(m->MTOTWIDTH));
    write(s, names::REPDTL::Fld::REPCODE(), Value(m->report_code()));
    write(s, names::REPDTL::Fld::REPCLCODE(), Value(m->client_code()));
    const std::string type = rt::string_or_empty(get(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCTYPE()));
    const std::string name =
        rt::rtrim(rt::string_or_empty(get(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCFIELDNAME())));
    write(s, names::REPDTL::Fld::TYPE(), Value(type));
    write(s, names::REPDTL::Fld::COLUMNNO(), get(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCSNO()));
    write(s, names::REPDTL::Fld::FIELDNAME(), Value(name));
    if (type == "F") {
        // Builds the block text from the two parts of the field name: parts PARTY and CITY give
        // {||oTBR:PARTY:Fieldget('CITY')}. The name was trimmed above, so its padding can't end up
        // between the quotes.
        write(s, names::REPDTL::Fld::CDBLOCK(),
              Value("{||oTBR:" + designer::table_part(name) + ":Fieldget('" + designer::field_part(name) + "')}"));
    } else {
        // A code block column stores its text in the notes instead. Both numbers go along, the one
        // now in the edit and the one it was loaded with: 5 and 3 after a renumbering, 5 and 0 for
        // a new column.
        m->notes()->UPDATENOTE({Value(m->report_code()), Value(m->client_code()), Value("C"),
                                get(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCSNO()),
                                Value(rt::alltrim(m->COLUMNBLOCK)), Value(PSNO)});
    }
    // A further column field with a control of its own needs a pair here as well as its line in
    // TBREAD, or it would be shown but not saved.
    for (const auto& [f, c] :
         {std::pair{names::REPDTL::Fld::CAPTION(), ::names::FIELDSDETAILWINDOW::Ctl::ODCCAPTION()},
          std::pair{names::REPDTL::Fld::FIELDTYPE(), ::names::FIELDSDETAILWINDOW::Ctl::ODCFIELDTYPE()},
          std::pair{names::REPDTL::Fld::WIDTH(), ::names::FIELDSDETAILWINDOW::Ctl::ODCWIDTH()},
          std::pair{names::REPDTL::Fld::DECIMALS(), ::names::FIELDSDETAILWINDOW::Ctl::ODCDECIMALS()},
          std::pair{names::REPDTL::Fld::EXTRASPACE(), ::names::FIELDSDETAILWINDOW::Ctl::ODCEXTRASPACE()},
          std::pair{names::REPDTL::Fld::ALIGNMENT(), ::names::FIELDSDETAILWINDOW::Ctl::ODCALIGNMENT()},
          std::pair{names::REPDTL::Fld::PRINT(), ::names::FIELDSDETAILWINDOW::Ctl::ODCPRINT()},
          std::pair{names::REPDTL::Fld::PRINTTOTAL(), ::names::FIELDSDETAILWINDOW::Ctl::ODCPRINTTOTAL()},
          std::pair{names::REPDTL::Fld::DRAWBAR(), ::names::FIELDSDETAILWINDOW::Ctl::ODCDRAWBAR()},
          std::pair{names::REPDTL::Fld::SYMTBCOL(), ::names::FIELDSDETAILWINDOW::Ctl::ODCSYMTBCOL()},
          std::pair{names::REPDTL::Fld::PICTBLOCK(), ::names::FIELDSDETAILWINDOW::Ctl::ODCPICTBLOCK()},
          std::pair{names::REPDTL::Fld::VALBLOCK(), ::names::FIELDSDETAILWINDOW::Ctl::ODCVALBLOCK()},
          std::pair{names::REPDTL::Fld::SHOWINGR(), ::names::FIELDSDETAILWINDOW::Ctl::ODCSHOWINGR()}}) {
        Value v = get(*this, c);
        if (v.is_nil()) v = Value("");
        write(s, f, v);
    }
    // Cleared only now, after the note has been saved from it.
    m->COLUMNBLOCK.clear();
    return ui::TBFORM::TBUPDATE(a);
}

Value FIELDSDETAILWINDOW::TBDELETE(rt::Args a) {
    REPORTWINDOW* m = master();
    m->COLUMNBLOCK.clear();
    // Overwrites the note of a code block column with an empty text. TBUPDATE writes no note for
    // field columns, so they are skipped.
    if (rt::string_or_empty(get(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCTYPE())) == "C")
        m->notes()->UPDATENOTE({Value(m->report_code()), Value(m->client_code()), Value("C"),
                                get(*this, ::names::FIELDSDETAILWINDOW::Ctl::ODCSNO()), Value(""), Value(PSNO)});
    // Takes off the stored width, not the one in the edit, which may have been changed without
    // saving and so was never counted. It is read before the base deletes, while the server still
    // stands on the row.
    m->MTOTWIDTH -= whole(field(server_value(), names::REPDTL::Fld::WIDTH()));
    return ui::TBFORM::TBDELETE(a);
}

const rt::Class& FIELDSDETAILWINDOW::static_class() {
    using T = FIELDSDETAILWINDOW;
    // The base's static_class is called as an argument, so the parent exists before this class is
    // built, once, on the first call. TBDELETEALL is answered with false and does nothing else, so
    // this window offers no deletion of all rows at once.
    static const rt::Class& c =
        ui::window_class<T>("FIELDSDETAILWINDOW", ui::TBFORM::static_class(), FIELDSDETAILWINDOW_decl::kWindow)
            .declared()
            .method("TBDELETEALL", ui::Method<T>([](T&, rt::Args) { return Value(false); }))
            .build();
    return c;
}

// The field-definition list and form of the address book.
#include "exchange/windows/mailing/fielddefs.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/dbfserver.names.h"
#include "core/names.msg.h"
#include "core/opentable.h"
#include "core/tableof.h"
#include "exchange/windows/mailing/fielddefs.names.h"
#include "exchange/windows/mailing/names.cls.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kn-masters/names.cls.h"
#include "tables/kn-masters/padbfserver.names.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace NAMEEXTWINDOW_decl {
using gui::ControlKind;
// Maintains the rows of NAMEEXT that describe the fields of the address book. The list opens the
// table, orders it by name, adds a row for each standard field that lacks one and then shows the
// columns; the form edits a single row. Constant tables drive the form: the control declarations
// build the window, and the bindings carry values between controls and fields in both directions.
// The field name has no control, so it travels in NENAME from TBINIT or TBREAD to TBUPDATE, and a
// new name is drawn again at saving.
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
// With this style the user can pick a type but not write one, so the type can't be free text.
constexpr uint32_t kDropDownList = 0x0003;
// The quoted names must match the symbols in names::NAMEEXTWINDOW::Ctl, by which the code below
// finds the controls. Each heading has the same left edge as the control under it (6, 94, 156,
// 190). The combo box is 60 high because Windows counts the dropped list in its height.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCNEDESC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {6, 16, 84, 12}, kEdit, "Prompt"},
    {101, "ODCNETYPE", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {94, 16, 58, 60}, kDropDownList, "Type"},
    {102, "ODCNEWIDTH", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {156, 16, 30, 12}, kEdit, "Width"},
    {103, "ODCNEDECIMAL", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {190, 16, 30, 12}, kEdit, "Decimal"},
    {104, "ODCSC_NEPROMPT", &uic::TBFIXEDTEXT, ControlKind::Text, "Prompt", {6, 4, 84, 10}},
    {105, "ODCSC_NETYPE", &uic::TBFIXEDTEXT, ControlKind::Text, "Type", {94, 4, 58, 10}},
    {106, "ODCSC_NEWIDTH", &uic::TBFIXEDTEXT, ControlKind::Text, "Width", {156, 4, 30, 10}},
    {107, "ODCSC_NEDECIMAL", &uic::TBFIXEDTEXT, ControlKind::Text, "Decimal", {190, 4, 34, 10}},
    {108, "ODCNEINDEX", &uic::TBCHECKBOX, ControlKind::CheckBox, "Index Key", {228, 16, 54, 12}, 0, "Index Key"},
};
// The rightmost control ends at 228 + 54 = 282, just inside the width of 288, so another column of
// controls needs a wider window.
constexpr ui::WindowDecl kWindow{
    "NameExtWindow", {0, 0, 288, 34}, "Extra Fields Information", {"MS Shell Dlg", 8}, kControls};
// Both reading and writing go through these pairs, so a control left out is neither filled nor
// saved. The combo box and the check box take no field specification. NENAME and NEDEFAULT have no
// control and are put by TBUPDATE itself.
constexpr ui::FieldBinding kBindings[] = {
    {&names::NAMEEXTWINDOW::Ctl::ODCNEDESC, &names::NAMEEXT::Fld::NEDESC},
    {&names::NAMEEXTWINDOW::Ctl::ODCNETYPE, &names::NAMEEXT::Fld::NETYPE, ui::kNoSpec},
    {&names::NAMEEXTWINDOW::Ctl::ODCNEWIDTH, &names::NAMEEXT::Fld::NEWIDTH},
    {&names::NAMEEXTWINDOW::Ctl::ODCNEDECIMAL, &names::NAMEEXT::Fld::NEDECIMAL},
    {&names::NAMEEXTWINDOW::Ctl::ODCNEINDEX, &names::NAMEEXT::Fld::NEINDEX, ui::kNoSpec},
};
constexpr ui::FieldsDecl kFields{&names::tables_kn_masters::cls::NAMEEXT, kBindings};
constexpr ui::ColumnDecl kColumns[] = {
    {"Description", &names::NAMEEXT::Fld::NEDESC, 20}, {"Data Type", &names::NAMEEXT::Fld::NETYPE, 10},
    {"Width", &names::NAMEEXT::Fld::NEWIDTH, 6},       {"Dec.", &names::NAMEEXT::Fld::NEDECIMAL, 6},
    {"Index Key", &names::NAMEEXT::Fld::NEINDEX, 10},  {"Field Name", &names::NAMEEXT::Fld::NENAME, 15},
};
// The highest number a field name of eight characters has room for.
constexpr int kLastExtra = 999;
}  // namespace NAMEEXTWINDOW_decl

namespace nxw = NAMEEXTWINDOW_decl;

namespace mailing_windows {

// Walks the whole table in its current order. Gaps aren't filled: with EXTRA001 and EXTRA003
// present the answer is 4. A value that is no open server gives 1, the same as a table without
// user fields.
int next_extra_number(const Value& server) {
    core::TableOf<NAMEEXT>* s = server.is_object() ? dynamic_cast<DBFSERVER*>(server.object_value()) : nullptr;
    if (!s || !s->used()) return 1;
    // The server is the one the form works on, so its position is kept and put back after the
    // walk; otherwise the caller would go on to read or write another record.
    const long rec = s->recno();
    int highest = 0;
    for (s->go_top(); !s->eof(); s->skip(1)) {
        const std::string name = rt::alltrim(rt::string_or_empty(s->get(names::NAMEEXT::Fld::NENAME())));
        // A bare "EXTRA" and names that merely contain the word are passed over.
        if (name.size() <= 5 || name.rfind("EXTRA", 0) != 0) continue;
        bool digits = true;
        // All characters after the prefix must be digits: EXTRA007 counts as 7, EXTRA01A not at
        // all. The cast is needed because isdigit is undefined for negative char values.
        for (size_t i = 5; i < name.size(); ++i) digits = digits && std::isdigit(static_cast<unsigned char>(name[i]));
        if (digits) highest = std::max(highest, std::atoi(name.c_str() + 5));
    }
    s->go_to(rec);
    return highest + 1;
}

namespace {

// Pads to at least three digits, so 7 gives EXTRA007. It doesn't cut longer numbers: 1000 would
// give the nine characters EXTRA1000, which TBVALIDATERECORD keeps from being saved. The buffer
// holds the prefix, the ten digits of the largest int and the terminator.
std::string extra_name(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "EXTRA%03d", n);
    return buf;
}

}  // namespace
}  // namespace mailing_windows

namespace nmw = mailing_windows;

const rt::Symbol& NAMEEXTWINDOW::type_member() const { return Ctl::ODCNETYPE(); }

// The controls are dressed between begin and finish: bold headings, the list of types, then the
// specifications of the bound fields.
Value NAMEEXTWINDOW::INIT(rt::Args a) {
    begin(nxw::kWindow, a);
    const Value bold = ui::bold_font();
    for (const rt::Symbol* m :
         {&Ctl::ODCSC_NEPROMPT(), &Ctl::ODCSC_NETYPE(), &Ctl::ODCSC_NEWIDTH(), &Ctl::ODCSC_NEDECIMAL()})
        rt::assign(ctl(*m), gui::msg::FONT(), bold);
    fill_types();
    ui::give_field_specs(*this, nxw::kFields);
    finish(nxw::kWindow, a);
    return Value();
}

// Sets width and decimals by the type on screen. C leaves the width free and forces decimals to 0;
// D fixes the width at 8 and L at 1, both without decimals; any other value, a blank one included,
// frees both. The comparison is exact, so a type with trailing blanks would land in the last case.
// Going from D back to C keeps the 8 until the user changes it.
bool NAMEEXTWINDOW::ENABLEDISABLECTRL() {
    const std::string type = rt::string_or_empty(get(Ctl::ODCNETYPE()));
    auto enable = [&](const rt::Symbol& m, bool on) {
        rt::send(ctl(m), on ? gui::msg::ENABLE() : gui::msg::DISABLE());
    };
    if (type == "C") {
        enable(Ctl::ODCNEWIDTH(), true);
        put(Ctl::ODCNEDECIMAL(), Value(0));
        enable(Ctl::ODCNEDECIMAL(), false);
    } else if (type == "D" || type == "L") {
        put(Ctl::ODCNEWIDTH(), Value(type == "D" ? 8 : 1));
        enable(Ctl::ODCNEWIDTH(), false);
        put(Ctl::ODCNEDECIMAL(), Value(0));
        enable(Ctl::ODCNEDECIMAL(), false);
    } else {
        enable(Ctl::ODCNEWIDTH(), true);
        enable(Ctl::ODCNEDECIMAL(), true);
    }
    return true;
}

Value NAMEEXTWINDOW::TBINIT(rt::Args a) {
    // This name is provisional, since TBUPDATE draws it again when the record is saved.
    NENAME = nmw::extra_name(nmw::next_extra_number(server_value()));
    put(Ctl::ODCNEDESC(), Value(std::string(20, ' ')));
    put(Ctl::ODCNETYPE(), Value("C"));
    // A width of 0 is refused by TBVALIDATERECORD, so the user has to enter one, unless a type
    // such as D sets it.
    put(Ctl::ODCNEWIDTH(), Value(0));
    put(Ctl::ODCNEDECIMAL(), Value(0));
    put(Ctl::ODCNEINDEX(), Value(false));
    // The form may have shown an existing record before, for which TBREAD locked the type and
    // perhaps the width and decimals.
    for (const rt::Symbol* m : {&Ctl::ODCNETYPE(), &Ctl::ODCNEWIDTH(), &Ctl::ODCNEDECIMAL()})
        rt::send(ctl(*m), gui::msg::ENABLE());
    rt::send(ctl(Ctl::ODCNEDESC()), gui::msg::SETFOCUS());
    return ui::TBFORM::TBINIT(a);
}

Value NAMEEXTWINDOW::TBREAD(rt::Args a) {
    const Value s = server_value();
    // Kept so that TBUPDATE writes an existing definition back under its own name.
    NENAME = rt::string_or_empty(rt::send(s, dbf::msg::FIELDGET(), {Value(names::NAMEEXT::Fld::NENAME())}));
    ui::read_fields(*this, nxw::kFields, s);
    // Has to follow read_fields, because it judges by the type now in the control. The type is
    // locked afterwards, since a defined field keeps it.
    ENABLEDISABLECTRL();
    rt::send(ctl(Ctl::ODCNETYPE()), gui::msg::DISABLE());
    rt::send(ctl(Ctl::ODCNEDESC()), gui::msg::SETFOCUS());
    return ui::TBFORM::TBREAD(a);
}

// The answer is the message to show; an empty string accepts the record. The checks run in order,
// so only the first failure is reported.
Value NAMEEXTWINDOW::TBVALIDATERECORD(rt::Args) {
    if (rt::alltrim(rt::string_or_empty(get(Ctl::ODCNETYPE()))).empty()) return Value("Please Enter Data Type");
    const Value width = get(Ctl::ODCNEWIDTH());
    if (!width.is_number() || width.number_value() == 0) return Value("Please Enter Width");
    // A name of eight characters has room for three digits only.
    if (LAPPENDMODE && nmw::next_extra_number(server_value()) > nxw::kLastExtra)
        return Value("No more Extra Fields can be added");
    return Value("");
}

Value NAMEEXTWINDOW::TBUPDATE(rt::Args a) {
    const Value s = server_value();
    // Another station may have saved a field of the name drawn when this
    // form opened: the new field then takes the next free name.
    if (LAPPENDMODE) NENAME = nmw::extra_name(nmw::next_extra_number(s));
    // When an existing record is edited, NENAME is still the name TBREAD took from it, so the name
    // doesn't change. The fields are all put before the base form's TBUPDATE runs.
    rt::send(s, dbf::msg::FIELDPUT(), {Value(names::NAMEEXT::Fld::NENAME()), Value(NENAME)});
    ui::write_fields(*this, nxw::kFields, s);
    rt::send(s, dbf::msg::FIELDPUT(), {Value(names::NAMEEXT::Fld::NEDEFAULT()), Value(false)});
    return ui::TBFORM::TBUPDATE(a);
}

Value NAMEEXTWINDOW::TBDELETE(rt::Args a) {
    const Value s = server_value();
    // Rows made by POSTCHANGE carry this mark, and for them the deletion ends here with a message
    // and FALSE.
    if (rt::is_true(rt::send(s, dbf::msg::FIELDGET(), {Value(names::NAMEEXT::Fld::NEDEFAULT())}))) {
        util::ui().error_box(GOMAINWINDOW, "Default Field");
        return Value(false);
    }
    return ui::TBFORM::TBDELETE(a);
}

// The description is built once, at the first call. The parent given to the runtime is TBFORM,
// although the C++ base is TypedFieldForm, so the runtime's chain of classes doesn't show that
// layer.
const rt::Class& NAMEEXTWINDOW::static_class() {
    static const rt::Class& c =
        ui::window_class<NAMEEXTWINDOW>("NAMEEXTWINDOW", ui::TBFORM::static_class(), nxw::kWindow).declared().build();
    return c;
}

bool NAMEEXTBROWSER::POSTCHANGE(const Value& server) {
    core::TableOf<NAMEEXT>* defs = server.is_object() ? dynamic_cast<DBFSERVER*>(server.object_value()) : nullptr;
    if (!defs || !defs->used()) return true;
    // Only the declaration is read: the address book's file need not exist.
    rt::Ref<rt::Object> book = core::create_table(names::tables_kn_masters::cls::NAME(),
                                                  {.shared = true, .readonly = true, .open = core::Opening::Closed});
    const Value rows = book ? rt::access(*book, names::DBFSERVER::Msg::FIELDDESC()) : Value();
    if (!rows.is_array()) return true;
    // The seek in the loop is by field name, so the order by name must be current first.
    defs->lib_setorder(names::NAMEEXT::Tag::NE_NM());
    for (const Value& rv : rows.array_value()) {
        const rt::Array row = rv.array_value();
        const std::string name = rt::alltrim(rt::string_or_empty(row.get(2)));
        // The user's own fields are no standard ones and get no default row.
        if (name.find("EXTRA") != std::string::npos) continue;
        // A field that already has a row is left as it is, with the caption and size the user gave
        // it, so running this at each opening adds only what is missing.
        if (defs->seek(Value(rt::upper(name)), false)) continue;
        const Value spec = row.get(3);
        std::string type = rt::string_or_empty(rt::access(spec, names::FIELDSPEC::Msg::VALTYPE()));
        // Floating-point fields are listed as ordinary numeric ones.
        if (type == "F") type = "N";
        // If no record can be appended, this field is passed over and the rest are still tried;
        // the next opening of the list tries it again.
        if (!defs->APPEND(Value())) continue;
        defs->put(names::NAMEEXT::Fld::NENAME(), Value(name));
        defs->put(names::NAMEEXT::Fld::NETYPE(), Value(type));
        defs->put(names::NAMEEXT::Fld::NEWIDTH(), rt::access(spec, dbf::msg::LENGTH()));
        defs->put(names::NAMEEXT::Fld::NEDECIMAL(), rt::access(spec, dbf::msg::DECIMALS()));
        // The description is the fourth element and may be absent; the row then gets an empty one.
        defs->put(names::NAMEEXT::Fld::NEDESC(), row.size() >= 4 ? row.get(4) : Value(""));
        defs->put(names::NAMEEXT::Fld::NEDEFAULT(), Value(true));
        defs->put(names::NAMEEXT::Fld::NEINDEX(), Value(false));
        // Each row is committed and its lock released before the next is added, so other stations
        // aren't held up for the whole loop.
        defs->COMMITANDUNLOCK();
    }
    // The seeks and appends have moved the record pointer, so the list is set back to its first
    // row.
    defs->go_top();
    return true;
}

Value NAMEEXTBROWSER::POSTINIT(rt::Args a) {
    // The definitions are made when the company has none yet.
    Value s(core::create_table(names::tables_kn_masters::cls::NAMEEXT(),
                               {.readonly = READONLY, .open = core::Opening::Checked}));
    rt::send(s, dbf::msg::SETORDER(), {names::NAMEEXT::Tag::NE_NM()});
    TBWINDOWSYM = Value(names::exchange_windows_mailing::cls::NAMEEXTWINDOW());
    set_list_caption("Extra Fields List");
    DBLIBSTYLE = true;
    // The missing rows are added before the grid gets its columns and before the base class takes
    // over, so the list opens complete.
    POSTCHANGE(s);
    if (ui::TBBROWSER* g = grid()) ui::use_columns(Value(g), s, nxw::kColumns);
    return ui::TBTABLE::POSTINIT(a);
}

// Built once like the form's class, but through ClassDef directly, as no window declaration goes
// with the list.
const rt::Class& NAMEEXTBROWSER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<NAMEEXTBROWSER>("NAMEEXTBROWSER", ui::TBTABLE::static_class()).creatable().declared().build();
    return c;
}

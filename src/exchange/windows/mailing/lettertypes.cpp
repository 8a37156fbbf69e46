// The letter types' list and forms.
#include "exchange/windows/mailing/lettertypes.h"

#include "core/context.h"
#include "core/dbfserver.h"
#include "exchange/mailing/letters/types.h"
#include "exchange/windows/mailing/lettertypes.names.h"
#include "exchange/windows/mailing/names.cls.h"
#include "exchange/windows/names.msg.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/byname.h"
#include "tables/kn-masters/names.cls.h"
#include "tables/kn-masters/padbfserver.names.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.cls.h"
#include "ui/windecl.h"
#include "util/seqno.h"
#include "util/ui.h"

namespace grc = names::ui_grid::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace LETHDRWINDOW_decl {
using gui::ControlKind;
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
// The names here are those by which the methods below look up the controls, through the Ctl
// symbols. The grid ODCLETDTLBROWSER has no field binding: POSTINIT gives it a table of its own.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCSC_LHCODE", &uic::TBFIXEDTEXT, ControlKind::Text, "Letter Code :", {6, 8, 72, 10}},
    {101, "ODCMLHCODE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {82, 6, 48, 12}, kEdit, "Letter Code"},
    {102, "ODCSC_LHNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Letter Description :", {6, 24, 72, 10}},
    {103, "ODCMLHNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {82, 22, 130, 12}, kEdit, "Letter Description"},
    {104,
     "ODCMLHCLDTL",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Print Client's Name",
     {82, 38, 90, 12},
     0,
     "Print Client's Name"},
    {105,
     "ODCMLHEDITDTL",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Changes Require",
     {176, 38, 80, 12},
     0,
     "Changes Require"},
    {106, "ODCLETDTLBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {6, 56, 268, 112}, 0, "Parameters"},
};
constexpr ui::WindowDecl kWindow{"LetHdrWindow",      {0, 0, 280, 174}, "Letter Master",
                                 {"MS Shell Dlg", 8}, kControls,        &names::tables_kn_masters::cls::LETHDR};
// Ties each box to its LETHDR field. Blanking, reading, writing, and putting the focus on a
// refused field go through this one table, so a field added here takes part in each of these
// steps.
constexpr ui::FieldBinding kBindings[] = {
    {&names::LETHDRWINDOW::Ctl::ODCMLHCODE, &names::LETHDR::Fld::LHCODE},
    {&names::LETHDRWINDOW::Ctl::ODCMLHNAME, &names::LETHDR::Fld::LHNAME},
    {&names::LETHDRWINDOW::Ctl::ODCMLHCLDTL, &names::LETHDR::Fld::LHCLDTL, ui::kNoSpec},
    {&names::LETHDRWINDOW::Ctl::ODCMLHEDITDTL, &names::LETHDR::Fld::LHEDITDTL, ui::kNoSpec},
};
constexpr ui::FieldsDecl kFields{&names::tables_kn_masters::cls::LETHDR, kBindings};
constexpr ui::ColumnDecl kColumns[] = {
    {"Letter Code", &names::LETHDR::Fld::LHCODE, 15},
    {"Letter Description", &names::LETHDR::Fld::LHNAME, 30},
    {"Print Client's Name", &names::LETHDR::Fld::LHCLDTL, 20},
    {"Changes Require", &names::LETHDR::Fld::LHEDITDTL, 15},
};
// The columns of the parameter grid on the form, taken from LETDTL. The field name, LDFIELD, is
// not shown to the user.
constexpr ui::ColumnDecl kDetailColumns[] = {
    {"Parameter Name", &names::LETDTL::Fld::LDPROMPT, 30},
    {"Type", &names::LETDTL::Fld::LDTYPE, 8},
    {"Width", &names::LETDTL::Fld::LDWIDTH, 12},
    {"Decimal", &names::LETDTL::Fld::LDDEC, 11},
};
}  // namespace LETHDRWINDOW_decl

namespace LETDTLWINDOW_decl {
using gui::ControlKind;
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
// The Windows drop-down list style: a type is picked from the list and cannot be typed in freely.
constexpr uint32_t kDropDownList = 0x0003;
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCSC_LDPROMPT", &uic::TBFIXEDTEXT, ControlKind::Text, "Parameter Name", {6, 4, 96, 10}},
    {101, "ODCMLDPROMPT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {6, 16, 96, 12}, kEdit, "Parameter Name"},
    {102, "ODCSC_LDTYPE", &uic::TBFIXEDTEXT, ControlKind::Text, "Type", {106, 4, 58, 10}},
    {103, "ODCMLDTYPE", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {106, 16, 58, 60}, kDropDownList, "Type"},
    {104, "ODCSC_LDWIDTH", &uic::TBFIXEDTEXT, ControlKind::Text, "Width", {168, 4, 30, 10}},
    {105, "ODCMLDWIDTH", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {168, 16, 30, 12}, kEdit, "Width"},
    {106, "ODCSC_LDDEC", &uic::TBFIXEDTEXT, ControlKind::Text, "Decimal", {202, 4, 34, 10}},
    {107, "ODCMLDDEC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {202, 16, 30, 12}, kEdit, "Decimal"},
};
constexpr ui::WindowDecl kWindow{"LetDtlWindow",      {0, 0, 240, 34}, "Letter Detail Information",
                                 {"MS Shell Dlg", 8}, kControls,       &names::tables_kn_masters::cls::LETDTL};
// LDLHCODE and LDFIELD have no box. TBUPDATE fills them when a parameter is added, and a later
// change leaves them as they are.
constexpr ui::FieldBinding kBindings[] = {
    {&names::LETDTLWINDOW::Ctl::ODCMLDPROMPT, &names::LETDTL::Fld::LDPROMPT},
    {&names::LETDTLWINDOW::Ctl::ODCMLDTYPE, &names::LETDTL::Fld::LDTYPE, ui::kNoSpec},
    {&names::LETDTLWINDOW::Ctl::ODCMLDWIDTH, &names::LETDTL::Fld::LDWIDTH},
    {&names::LETDTLWINDOW::Ctl::ODCMLDDEC, &names::LETDTL::Fld::LDDEC},
};
constexpr ui::FieldsDecl kFields{&names::tables_kn_masters::cls::LETDTL, kBindings};
}  // namespace LETDTLWINDOW_decl

namespace lhw = LETHDRWINDOW_decl;
namespace ldw = LETDTLWINDOW_decl;

namespace lettertypes_cpp {

// The font is fetched once and given to each control named. The symbols are passed by address, so
// they must outlive the call, as the references returned by Ctl do.
void bold_labels(rt::Object& w, std::initializer_list<const rt::Symbol*> members) {
    const Value bold = ui::bold_font();
    for (const rt::Symbol* m : members) rt::assign(ui::control(w, *m), gui::msg::FONT(), bold);
}

// Anything that is not a number counts as 0, and a fraction is cut off: 12.9 gives 12.
int whole(const Value& v) { return v.is_number() ? static_cast<int>(v.number_value()) : 0; }

// The code of the letter type the server stands on, trimmed.
std::string current_code(const Value& server) {
    // No server, or a server past its last row, gives an empty code, which changeable() takes as
    // "no type chosen".
    if (!server.is_object() || rt::is_true(rt::access(server, dbf::msg::EOF_()))) return {};
    return rt::alltrim(
        rt::string_or_empty(rt::send(server, dbf::msg::FIELDGET(), {Value(names::LETHDR::Fld::LHCODE())})));
}

}  // namespace lettertypes_cpp

using namespace lettertypes_cpp;

// ---- the type's form -----------------------------------------------------------------------

Value LETHDRWINDOW::ctl(const rt::Symbol& member) { return ui::control(*this, member); }

// Read from the box and not from the table, so it also serves a new type whose header is not
// stored yet. The blanks that fill the field are cut: "ABC     " gives "ABC".
std::string LETHDRWINDOW::code() {
    return rt::alltrim(rt::string_or_empty(rt::access(ctl(Ctl::ODCMLHCODE()), gui::msg::VALUE())));
}

// Empty until POSTINIT has set the grid, and possibly afterwards if the grid has no table. Callers
// test is_object() before using it.
Value LETHDRWINDOW::detail_server() {
    return TBDETAILBROWSER.is_object() ? rt::access(TBDETAILBROWSER, gui::msg::SERVER()) : Value();
}

Value LETHDRWINDOW::INIT(rt::Args a) {
    begin(lhw::kWindow, a);
    bold_labels(*this, {&Ctl::ODCSC_LHCODE(), &Ctl::ODCSC_LHNAME()});
    ui::give_field_specs(*this, lhw::kFields);
    finish(lhw::kWindow, a);
    return Value();
}

Value LETHDRWINDOW::POSTINIT(rt::Args a) {
    // Set ahead of the framework's POSTINIT, so that it runs with the form already marked as
    // having detail rows.
    ISDETAIL = true;
    Value r = ui::TBFORM::POSTINIT(a);
    TBDETAILWINDOWSYM = Value(names::exchange_windows_mailing::cls::LETDTLWINDOW());
    // The grid is kept first, then given LETDTL opened in the order LD_CD. SETSCOPE relies on that
    // order, since it limits the rows by the type's code. If the table does not open, the grid
    // gets no columns.
    TBDETAILBROWSER = ctl(Ctl::ODCLETDTLBROWSER());
    Value rows(tables::open_table(names::tables_kn_masters::cls::LETDTL(),
                                  {Value(), Value(), Value(), Value(), names::LETDTL::Tag::LD_CD()}));
    if (rows.is_object()) ui::use_columns(TBDETAILBROWSER, rows, lhw::kDetailColumns);
    return r;
}

// The grid shows the parameters of the type on the form only.
Value LETHDRWINDOW::SETSCOPE(rt::Args a) {
    Value s = detail_server();
    if (s.is_object()) {
        // Top and bottom get the same key, so only rows of this code remain. The code is filled
        // out to eight characters: "AB      " is not the beginning of "ABC     ", so type AB does
        // not take in the parameters of ABC.
        const Value key(rt::padr(code(), 8));
        rt::assign(s, dbf::msg::ORDERTOPSCOPE(), key);
        rt::assign(s, dbf::msg::ORDERBOTTOMSCOPE(), key);
        // The server may stand on a row outside the new scope, so it is moved to the first row
        // inside it before the grid is drawn again.
        rt::send(s, dbf::msg::GOTOP());
        if (TBDETAILBROWSER.is_object()) rt::send(TBDETAILBROWSER, gui::msg::REFRESH());
    }
    return ui::TBFORM::SETSCOPE(a);
}

Value LETHDRWINDOW::TBINIT(rt::Args a) {
    // A new type has no earlier parameters, so there is no row to protect.
    RCOUNT = 0;
    ui::blank_fields(*this, lhw::kFields);
    // These two defaults come after blank_fields, which would otherwise clear them: the client's
    // name is printed, and changes are not required.
    rt::assign(ctl(Ctl::ODCMLHCLDTL()), gui::msg::VALUE(), Value(true));
    rt::assign(ctl(Ctl::ODCMLHEDITDTL()), gui::msg::VALUE(), Value(false));
    // TBREAD closes this box for a stored type, so it has to be opened again for a new one.
    rt::send(ctl(Ctl::ODCMLHCODE()), gui::msg::ENABLE());
    Value r = ui::TBFORM::TBINIT(a);
    rt::send(ctl(Ctl::ODCMLHCODE()), gui::msg::SETFOCUS());
    return r;
}

Value LETHDRWINDOW::TBREAD(rt::Args a) {
    ui::read_fields(*this, lhw::kFields, server_value());
    // A type keeps its code: its files are named by it.
    rt::send(ctl(Ctl::ODCMLHCODE()), gui::msg::DISABLE());
    Value r = ui::TBFORM::TBREAD(a);
    rt::send(ctl(Ctl::ODCMLHNAME()), gui::msg::SETFOCUS());
    return r;
}

// For a stored type this notes the record number of the last parameter in RCOUNT, the mark TBSHOW
// compares with. A DBF appends at the end of the file: if the last row is record 9, a parameter
// added now becomes record 10 or higher. With no parameters RCOUNT stays 0, and whatever is added
// counts as new.
Value LETHDRWINDOW::TBFORMAT(rt::Args a) {
    if (!LAPPENDMODE) {
        RCOUNT = 0;
        Value s = detail_server();
        if (s.is_object()) {
            rt::send(s, dbf::msg::GOBOTTOM());
            if (!rt::is_true(rt::access(s, dbf::msg::EOF_()))) RCOUNT = whole(rt::access(s, dbf::msg::RECNO()));
            if (TBDETAILBROWSER.is_object()) rt::send(TBDETAILBROWSER, gui::msg::REFRESH());
        }
        // Modify and Remove start closed; TBSHOW opens them for a row that may be changed.
        enable_button(Button::Modify, false);
        enable_button(Button::Remove, false);
    }
    return ui::TBFORM::TBFORMAT(a);
}

// The parameters the type had when the form opened stay as they are; those
// added since can be changed until the form is left.
Value LETHDRWINDOW::TBSHOW(rt::Args a) {
    if (!LAPPENDMODE) {
        Value s = detail_server();
        // With RCOUNT 9, record 9 stays closed and record 10 can be changed. The end of the table
        // is ruled out first, because there RECNO gives a number one past the last record, which
        // would pass the comparison.
        const bool added = s.is_object() && !rt::is_true(rt::access(s, dbf::msg::EOF_())) &&
                           whole(rt::access(s, dbf::msg::RECNO())) > RCOUNT;
        enable_button(Button::Modify, added);
        enable_button(Button::Remove, added);
    }
    return ui::TBFORM::TBSHOW(a);
}

// Checks a new code in steps: its form, then that no stored type has it, then the claim that holds
// it for this form. The claim comes last, so a code refused by the earlier checks is not held. The
// code of a stored type cannot be edited and passes at once.
bool LETHDRWINDOW::TBVALID_MLHCODE(rt::Args a) {
    if (!LAPPENDMODE) return true;
    const std::string c = rt::alltrim(rt::string_or_empty(a[0]));
    if (const std::string fault = mailing::letters::code_check(c); !fault.empty()) {
        util::ui().error_box(Value(this), fault);
        return false;
    }
    // The code is padded to eight characters, as the scope key of SETSCOPE is.
    if (!UNIQUECHECKNEW(Value(rt::padr(c, 8)), a[1], server_value(), ::names::LETHDR::Tag::LH_CD(), Value(true)))
        return false;
    if (!held_.claim(*this, GLOBALLTCD(), c, a[1])) return false;
    // The grid still had the scope of the former code; from here it shows the rows of the new one.
    SETSCOPE({Value(true)});
    return true;
}

// An empty text lets the save go on; any other text is the refusal. The check names a table field,
// and focus_field finds its box through kFields, so the user lands on the entry to correct.
Value LETHDRWINDOW::TBVALIDATERECORD(rt::Args) {
    const mailing::letters::Refusal r = mailing::letters::type_record_check(
        code(), rt::string_or_empty(rt::access(ctl(Ctl::ODCMLHNAME()), gui::msg::VALUE())));
    if (!r) return Value("");
    ui::focus_field(*this, lhw::kFields, r.field);
    return Value(r.message);
}

Value LETHDRWINDOW::TBVALID(rt::Args a) {
    // The editor below runs while this method waits, and the form may be closed meanwhile. The
    // reference keeps the object valid until the return, and alive() tells whether its window is
    // still there to take the focus.
    rt::Ref<LETHDRWINDOW> keep(this);
    Value r = ui::TBFORM::TBVALID(a);
    // The early save of a new type's header, when its first parameter is
    // stored, does not open the editor; nor does a delete or a view.
    if (!rt::is_true(r) || !rt::is_true(a[0]) || LDELETEMODE || LVIEWMODE) return r;
    Value editor(rt::create(names::exchange_windows_mailing::cls::LETTEXTWINDOW(), {Value(this)}));
    if (!editor.is_object()) return Value(false);
    // The editor's answer decides the save: only when SHOW returns true does this method answer
    // true. An editor that could not be created also stops the save.
    const bool saved = rt::is_true(
        rt::send(editor, gui::msg::SHOW(),
                 {Value(), rt::access(ctl(Ctl::ODCMLHCLDTL()), gui::msg::VALUE()), Value(false), Value(code())}));
    // The editor may already have closed its own window, so it is destroyed only while still
    // alive.
    if (auto* e = dynamic_cast<gui::Element*>(editor.object_value()); e && e->alive())
        rt::send(editor, gui::msg::DESTROY());
    if (alive()) rt::send(ctl(Ctl::ODCMLHNAME()), gui::msg::SETFOCUS());
    return Value(saved);
}

Value LETHDRWINDOW::TBUPDATE(rt::Args a) {
    // The final save builds the type's data table anew from its parameters;
    // when it cannot be (another station has the old one open), nothing is
    // saved and the form stays open.
    if (rt::is_true(a[0]))
        if (const std::string fault = mailing::letters::build_data_table(code()); !fault.empty())
            throw rt::Error::make(0, "", fault);
    ui::write_fields(*this, lhw::kFields, server_value());
    return ui::TBFORM::TBUPDATE(a);
}

// Decides whether the type may be deleted and changes nothing itself. Both checks come before the
// framework's delete, because TBDELETE erases files, and a data table open at another station
// would stand in the way.
Value LETHDRWINDOW::TBDEL(rt::Args a) {
    rt::Ref<LETHDRWINDOW> keep(this);
    const std::string c = code();
    // Letters may have been written at another station since the list
    // allowed the delete.
    if (!mailing::letters::CHANGEABLE(c, Value(this))) return Value(false);
    if (mailing::letters::data_table_in_use(c)) {
        util::ui().error_box(Value(this), "The data table " + c +
                                              ".DBF of this Letter Type is in use at another station.\r\n"
                                              "The Letter Type was not deleted.");
        return Value(false);
    }
    return ui::TBFORM::TBDEL(a);
}

// The files go first, while the form still has the code that names them. A file that cannot be
// erased is reported, but the type's record is deleted all the same.
Value LETHDRWINDOW::TBDELETE(rt::Args a) {
    if (const std::string left = mailing::letters::erase_type_files(code()); !left.empty())
        util::ui().error_box(Value(this), "These files of the Letter Type could not be erased: " + left);
    return ui::TBFORM::TBDELETE(a);
}

// A stored type is claimed as its form loads, and the answer of the claim is the answer here. A
// new type has no code yet; TBVALID_MLHCODE claims it once it is typed.
Value LETHDRWINDOW::TBFORMLOAD(rt::Args) {
    if (LAPPENDMODE) return Value(true);
    return Value(held_.claim(*this, GLOBALLTCD(), code(), ctl(Ctl::ODCMLHCODE())));
}

// Gives back the claim made in TBFORMLOAD or TBVALID_MLHCODE, under the code now in the box.
Value LETHDRWINDOW::TBFORMUNLOAD(rt::Args a) {
    held_.release(*this, {{GLOBALLTCD(), code()}}, rt::is_true(a[0]));
    return Value(true);
}

Value LETHDRWINDOW::ADDTOOLBAR(rt::Args a) {
    // The width is set before the framework's method, which runs with it in place.
    TBTBWIDTH = 52;
    return ui::TBFORM::ADDTOOLBAR(a);
}

// The class description is built on the first call and kept in a static, so later calls return the
// same one.
const rt::Class& LETHDRWINDOW::static_class() {
    static const rt::Class& c =
        ui::window_class<LETHDRWINDOW>("LETHDRWINDOW", ui::TBFORM::static_class(), lhw::kWindow).declared().build();
    return c;
}

// ---- the parameter form --------------------------------------------------------------------

std::string LETDTLWINDOW::type_code() { return rt::upper(rt::alltrim(rt::string_or_empty(get(Ctl::ODCMLDTYPE())))); }

const rt::Symbol& LETDTLWINDOW::type_member() const { return Ctl::ODCMLDTYPE(); }

Value LETDTLWINDOW::INIT(rt::Args a) {
    begin(ldw::kWindow, a);
    bold_labels(*this, {&Ctl::ODCSC_LDPROMPT(), &Ctl::ODCSC_LDTYPE(), &Ctl::ODCSC_LDWIDTH(), &Ctl::ODCSC_LDDEC()});
    fill_types();
    ui::give_field_specs(*this, ldw::kFields);
    finish(ldw::kWindow, a);
    return Value();
}

// Fits the width and decimals to the chosen type. The rule gets both as variables, so what it
// leaves in them is put back in the boxes, and its answer says which of the two the user may edit.
// It works from the boxes alone, so they must hold the record's values before it is called.
bool LETDTLWINDOW::ENABLEDISABLECTRL() {
    int width = whole(get(Ctl::ODCMLDWIDTH())), decimals = whole(get(Ctl::ODCMLDDEC()));
    const mailing::letters::TypeRule rule = mailing::letters::apply_type_rule(type_code(), width, decimals);
    put(Ctl::ODCMLDWIDTH(), Value(width));
    put(Ctl::ODCMLDDEC(), Value(decimals));
    rt::send(ctl(Ctl::ODCMLDWIDTH()), rule.width_open ? gui::msg::ENABLE() : gui::msg::DISABLE());
    rt::send(ctl(Ctl::ODCMLDDEC()), rule.decimals_open ? gui::msg::ENABLE() : gui::msg::DISABLE());
    return true;
}

Value LETDTLWINDOW::TBINIT(rt::Args a) {
    put(Ctl::ODCMLDPROMPT(), Value(std::string(20, ' ')));
    put(Ctl::ODCMLDTYPE(), Value(""));
    put(Ctl::ODCMLDWIDTH(), Value(0));
    put(Ctl::ODCMLDDEC(), Value(0));
    // A parameter handled earlier may have left these closed through its type's rule, so they are
    // opened again for the new one.
    for (const rt::Symbol* m : {&Ctl::ODCMLDWIDTH(), &Ctl::ODCMLDDEC()}) rt::send(ctl(*m), gui::msg::ENABLE());
    Value r = ui::TBFORM::TBINIT(a);
    rt::send(ctl(Ctl::ODCMLDPROMPT()), gui::msg::SETFOCUS());
    return r;
}

Value LETDTLWINDOW::TBREAD(rt::Args a) {
    ui::read_fields(*this, ldw::kFields, server_value());
    // Must follow read_fields: the rule looks at the type, width and decimals now in the boxes.
    ENABLEDISABLECTRL();
    Value r = ui::TBFORM::TBREAD(a);
    rt::send(ctl(Ctl::ODCMLDPROMPT()), gui::msg::SETFOCUS());
    return r;
}

Value LETDTLWINDOW::TBVALIDATERECORD(rt::Args) {
    mailing::letters::Refusal r =
        mailing::letters::parameter_check(rt::string_or_empty(get(Ctl::ODCMLDPROMPT())), type_code(),
                                          whole(get(Ctl::ODCMLDWIDTH())), whole(get(Ctl::ODCMLDDEC())));
    // The limit matters only when a parameter is added, since a changed one keeps its field name.
    // Checking it here gives the user a message on the form before TBUPDATE is reached. Without a
    // master form the code is taken as empty.
    if (!r && LAPPENDMODE) {
        auto* master = dynamic_cast<LETHDRWINDOW*>(TBMASTERWINDOW.object_value());
        std::vector<std::string> fields;
        for (const mailing::letters::Parameter& p : mailing::letters::parameters(master ? master->code() : ""))
            fields.push_back(p.field);
        // The field name has room for two digits.
        if (mailing::letters::next_field_name(fields).empty())
            r = {"A Letter Type holds at most 99 Parameters", &names::LETDTL::Fld::LDPROMPT};
    }
    if (!r) return Value("");
    ui::focus_field(*this, ldw::kFields, r.field);
    return Value(r.message);
}

// A new parameter gets two values the user does not see: the code of its type and a field name
// such as F01. That name is also the column in the type's data table, so it is set once, on
// adding. The names in use are read again here and not carried over from TBVALIDATERECORD, and
// with none left the error stops the save before a field is written.
Value LETDTLWINDOW::TBUPDATE(rt::Args a) {
    const Value s = server_value();
    if (LAPPENDMODE) {
        auto* master = dynamic_cast<LETHDRWINDOW*>(TBMASTERWINDOW.object_value());
        const std::string code = master ? master->code() : "";
        std::vector<std::string> fields;
        for (const mailing::letters::Parameter& p : mailing::letters::parameters(code)) fields.push_back(p.field);
        const std::string field = mailing::letters::next_field_name(fields);
        if (field.empty()) throw rt::Error::make(0, "", "A Letter Type holds at most 99 Parameters");
        rt::send(s, dbf::msg::FIELDPUT(), {Value(names::LETDTL::Fld::LDLHCODE()), Value(code)});
        rt::send(s, dbf::msg::FIELDPUT(), {Value(names::LETDTL::Fld::LDFIELD()), Value(field)});
    }
    ui::write_fields(*this, ldw::kFields, s);
    // Written after write_fields, so the trimmed capital letter replaces what the box itself gave.
    rt::send(s, dbf::msg::FIELDPUT(), {Value(names::LETDTL::Fld::LDTYPE()), Value(type_code())});
    return ui::TBFORM::TBUPDATE(a);
}

const rt::Class& LETDTLWINDOW::static_class() {
    static const rt::Class& c =
        ui::window_class<LETDTLWINDOW>("LETDTLWINDOW", ui::TBFORM::static_class(), ldw::kWindow).declared().build();
    return c;
}

// ---- the list ------------------------------------------------------------------------------

Value LETHDRBROWSER::POSTINIT(rt::Args a) {
    TBWINDOWSYM = Value(names::exchange_windows_mailing::cls::LETHDRWINDOW());
    set_list_caption("Letter Master");
    Value s(tables::open_table(names::tables_kn_masters::cls::LETHDR(),
                               {Value(), Value(), Value(), Value(), names::LETHDR::Tag::LH_CD()}));
    if (ui::TBBROWSER* g = grid(); g && s.is_object()) ui::use_columns(Value(g), s, lhw::kColumns);
    return ui::TBTABLE::POSTINIT(a);
}

// With no current type the answer is true, and the framework's own method deals with the empty
// list. Otherwise CHANGEABLE decides by the type's code, with this list passed along as the owner.
bool LETHDRBROWSER::changeable() {
    const std::string c = current_code(server());
    return c.empty() || mailing::letters::CHANGEABLE(c, Value(this));
}

// Asked before the form opens, so a type that may not be changed never gets as far as being
// edited.
Value LETHDRBROWSER::TBMODIFY_(rt::Args a) {
    if (!changeable()) return Value(false);
    return ui::TBTABLE::TBMODIFY(a);
}

// The same question as for Modify. LETHDRWINDOW::TBDEL asks it once more at the moment of
// deletion, since time passes while the form is open.
Value LETHDRBROWSER::TBREMOVE_(rt::Args a) {
    if (!changeable()) return Value(false);
    return ui::TBTABLE::TBREMOVE(a);
}

const rt::Class& LETHDRBROWSER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<LETHDRBROWSER>("LETHDRBROWSER", ui::TBTABLE::static_class()).creatable().declared().build();
    return c;
}

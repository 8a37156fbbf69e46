// The voucher type form and list.
#include "accounts/windows/masters/vouchertypes.h"

#include <functional>

#include "accounts/masters/masternames.h"
#include "accounts/windows/masters/names.cls.h"
#include "accounts/windows/masters/vouchertypes.names.h"
#include "accounts/windows/names.control.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/opentable.h"
#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/gui/edit.names.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/drilldown.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/vouchers.names.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/lookups/names.cls.h"
#include "ui/lookups/tablesle.h"
#include "ui/windecl.h"
#include "util/seqno.h"
#include "util/ui.h"

namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace VNTYPEWINDOW_decl {
using gui::ControlKind;
// Shared by the edit rows below; the master account's code edit adds ES_UPPERCASE, so its letters
// turn to capitals as they are typed.
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
// The member strings must match names::VNTYPEWINDOW::Ctl, by which ctl() finds the controls. Boxes
// and their contents are separate rows tied only by position: the box ODCGPMASTERAC spans 4 to 108
// across and 100 to 134 down, and its two check boxes sit at 108 and 120 down inside it. Moving a
// box does not move what it surrounds.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCTXTLINE", &uic::TBFIXEDTEXT, ControlKind::Text, "_", {4, 0, 322, 10}},
    {101, "ODCMVTNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {72, 12, 100, 12}, kEdit, "Voucher Name:"},
    {102, "ODCMVTSERIES", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {72, 27, 24, 12}, kEdit, "Voucher Code:"},
    {103,
     "ODCMVTACISNO",
     &lkc::EACCOUNTCODESLE,
     ControlKind::Edit,
     "",
     {72, 42, 40, 12},
     kEdit | gui::ES_UPPERCASE,
     "Master A/c:"},
    {104, "ODCMVTACNAME", &lkc::EACCOUNTNAMESLE, ControlKind::Edit, "", {116, 42, 170, 12}, kEdit, ""},
    {105, "ODCMVTSTDPART", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {56, 70, 264, 12}, kEdit, "Narration:"},
    {106,
     "ODCMVTSTDEPART",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {56, 84, 264, 12},
     kEdit,
     "Entry Narration:"},
    {107, "ODCGPMASTERAC", &uic::TBGROUPBOX, ControlKind::GroupBox, "", {4, 100, 104, 34}, 0, ""},
    {108,
     "ODCMVTACDRCRFL",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Debit Master A/c",
     {10, 108, 94, 10},
     gui::WS_TABSTOP,
     "Debit Master A/c"},
    {109,
     "ODCMVTACEDITFL",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Edit   Master A/c",
     {10, 120, 94, 10},
     gui::WS_TABSTOP,
     "Edit   Master A/c"},
    {110,
     "ODCMVTPARTCONT",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Carry Narration",
     {116, 122, 80, 10},
     gui::WS_TABSTOP,
     "Carry Narration"},
    {111, "ODCMVTCREDITDY", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {172, 106, 24, 12}, kEdit, "Vtcreditdy:"},
    {112, "ODCGROUPBOX1", &uic::TBGROUPBOX, ControlKind::GroupBox, "Print Narration", {206, 100, 120, 34}, 0, ""},
    {113,
     "ODCMVTPRNPART",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Voucher Level",
     {212, 110, 70, 10},
     gui::WS_TABSTOP,
     "Voucher Level"},
    {114,
     "ODCMVTPRNEPART",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Entry Level",
     {212, 121, 70, 10},
     gui::WS_TABSTOP,
     "Entry Level"},
    {115, "ODCMVTWBLOCK", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {72, 140, 254, 12}, kEdit, "Code Block:"},
    {116,
     "ODCMVTRVPROMPT",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {72, 162, 50, 12},
     kEdit,
     "Ref. V. No. Prompt:"},
    {117,
     "OCCMVTRVTYPEC",
     &uic::TBRADIOBUTTON,
     ControlKind::RadioButton,
     "Character",
     {134, 165, 54, 10},
     0,
     "Character"},
    {118, "OCCMVTRVTYPEN", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "Numeric", {190, 165, 44, 10}, 0, "Numeric"},
    {119, "ODCMVTRVDEC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {284, 162, 16, 12}, kEdit, "Decimals:"},
    {120, "ODCSC_VTNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Voucher Type", {6, 14, 62, 10}},
    {121, "ODCSC_VTSERIES", &uic::TBFIXEDTEXT, ControlKind::Text, "Code               :", {6, 29, 62, 10}},
    {122, "ODCSC_VTSTDPART", &uic::TBFIXEDTEXT, ControlKind::Text, "Default :", {10, 72, 44, 10}},
    {123, "ODCSC_VTSTDEPART", &uic::TBFIXEDTEXT, ControlKind::Text, "Entry :", {10, 86, 44, 10}},
    {124, "ODCSC_VTACISNO", &uic::TBFIXEDTEXT, ControlKind::Text, "Master A/c :", {6, 44, 62, 10}},
    {125, "ODCSC_VTCREDITDY", &uic::TBFIXEDTEXT, ControlKind::Text, "Credit Days :", {116, 108, 54, 10}},
    {126, "ODCSC_VTBLOCK", &uic::TBFIXEDTEXT, ControlKind::Text, "Code Block:", {6, 142, 62, 10}},
    {127, "ODCSC_VTRVPROMPT", &uic::TBFIXEDTEXT, ControlKind::Text, "Ref V.No. Prompt:", {6, 164, 64, 10}},
    {128, "ODCSC_VTRVDEC", &uic::TBFIXEDTEXT, ControlKind::Text, "Decimals :", {240, 164, 42, 10}},
    {129, "ODCGROUPBOX2", &uic::TBGROUPBOX, ControlKind::GroupBox, "Narration", {4, 58, 322, 42}, 0, ""},
    {130,
     "ODCMVTRVTYPE",
     &uic::TBRADIOBUTTONGROUP,
     ControlKind::GroupBox,
     "Type",
     {128, 155, 108, 24},
     gui::WS_GROUP,
     "Type"},
};
// The widest rows end at 326 (4 + 322, 72 + 254 and 206 + 120) and the lowest box at 155 + 24 =
// 179, so 332 by 184 leaves a small margin. A row added at the bottom needs a greater height.
constexpr ui::WindowDecl kWindow{"VNTypeWindow",      {0, 0, 332, 184}, "Edit Voucher Type Information",
                                 {"MS Shell Dlg", 8}, kControls,        &names::tables_accounts::cls::VNTYPE};
// Every field the form keeps, written back untrimmed; the name is stored
// upper-cased, the account's name is read from the chart of accounts.
constexpr ui::FieldBinding kBindings[] = {
    {&names::VNTYPEWINDOW::Ctl::ODCMVTSERIES, &names::VNTYPE::Fld::VTSERIES},
    {&names::VNTYPEWINDOW::Ctl::ODCMVTNAME, &names::VNTYPE::Fld::VTNAME},
    {&names::VNTYPEWINDOW::Ctl::ODCMVTSTDPART, &names::VNTYPE::Fld::VTSTDPART},
    {&names::VNTYPEWINDOW::Ctl::ODCMVTSTDEPART, &names::VNTYPE::Fld::VTSTDEPART},
    {&names::VNTYPEWINDOW::Ctl::ODCMVTACISNO, &names::VNTYPE::Fld::VTACISNO},
    {&names::VNTYPEWINDOW::Ctl::ODCMVTACDRCRFL, &names::VNTYPE::Fld::VTACDRCRFL},
    {&names::VNTYPEWINDOW::Ctl::ODCMVTACEDITFL, &names::VNTYPE::Fld::VTACEDITFL},
    {&names::VNTYPEWINDOW::Ctl::ODCMVTPARTCONT, &names::VNTYPE::Fld::VTPARTCONT},
    {&names::VNTYPEWINDOW::Ctl::ODCMVTPRNPART, &names::VNTYPE::Fld::VTPRNPART},
    {&names::VNTYPEWINDOW::Ctl::ODCMVTPRNEPART, &names::VNTYPE::Fld::VTPRNEPART},
    {&names::VNTYPEWINDOW::Ctl::ODCMVTCREDITDY, &names::VNTYPE::Fld::VTCREDITDY},
    {&names::VNTYPEWINDOW::Ctl::ODCMVTWBLOCK, &names::VNTYPE::Fld::VTWBLOCK},
    {&names::VNTYPEWINDOW::Ctl::ODCMVTRVPROMPT, &names::VNTYPE::Fld::VTRVPROMPT},
    {&names::VNTYPEWINDOW::Ctl::ODCMVTRVTYPE, &names::VNTYPE::Fld::VTRVTYPE, ui::kNoSpec},
    {&names::VNTYPEWINDOW::Ctl::ODCMVTRVDEC, &names::VNTYPE::Fld::VTRVDEC},
};
// Used for the specs, for blanking, for reading and for writing. The master account's name is not
// among the bindings, so TBINIT and TBREAD have to fill that edit themselves and TBUPDATE stores
// nothing from it.
constexpr ui::FieldsDecl kFields{&names::tables_accounts::cls::VNTYPE, kBindings};
}  // namespace VNTYPEWINDOW_decl

namespace VNTYPEBROWSER_decl {
// The list also shows the entry narration and the carry flag, two fields whose controls the form
// hides.
constexpr ui::ColumnDecl kColumns[] = {
    {"Voucher Type", &names::VNTYPE::Fld::VTNAME, 22},
    {"Code", &names::VNTYPE::Fld::VTSERIES, 10},
    {"Master A/c", &names::VNTYPE::Fld::VTACISNO, 12},
    {"Narration", &names::VNTYPE::Fld::VTSTDPART, 80},
    {"Entry Narration", &names::VNTYPE::Fld::VTSTDEPART, 80},
    {"Debit Master A/c", &names::VNTYPE::Fld::VTACDRCRFL, 18},
    {"Edit Master A/c", &names::VNTYPE::Fld::VTACEDITFL, 18},
    {"Carry Narration", &names::VNTYPE::Fld::VTPARTCONT, 16},
    {"Credit Days", &names::VNTYPE::Fld::VTCREDITDY, 12},
    {"Print Narration in Voucher:Voucher Level", &names::VNTYPE::Fld::VTPRNPART, 30},
    {"Entry Level", &names::VNTYPE::Fld::VTPRNEPART, 13},
    {"Code Block", &names::VNTYPE::Fld::VTWBLOCK, 40},
    {"Def.V.No.Prompt", &names::VNTYPE::Fld::VTRVPROMPT, 16},
    {"Type", &names::VNTYPE::Fld::VTRVTYPE, 5},
    {"Decimals", &names::VNTYPE::Fld::VTRVDEC, 10},
};
}  // namespace VNTYPEBROWSER_decl

namespace vw = VNTYPEWINDOW_decl;

Value VNTYPEWINDOW::ctl(const rt::Symbol& member) { return ui::control(*this, member); }

// Gives the text untrimmed, so tests for blank trim it first. A value that is no string reads as
// empty.
std::string VNTYPEWINDOW::text(const rt::Symbol& member) {
    return rt::string_or_empty(rt::access(ctl(member), gui::msg::VALUE()));
}

void VNTYPEWINDOW::put(const rt::Symbol& member, const Value& v) { rt::assign(ctl(member), gui::msg::VALUE(), v); }

// Changes only whether the control can be used; what it holds stays and is still there for
// TBUPDATE.
void VNTYPEWINDOW::enable(const rt::Symbol& member, bool on) {
    rt::send(ctl(member), on ? gui::msg::ENABLE() : gui::msg::DISABLE());
}

// Control settings stand between begin() and finish(), since ctl() needs the controls that begin()
// sets up from kControls.
Value VNTYPEWINDOW::INIT(rt::Args a) {
    begin(vw::kWindow, a);
    const Value bold = ui::bold_font();
    for (const ui::ControlDecl& c : vw::kControls) {
        // True for a group box whose caption has at least one character: "Narration" passes, while
        // the box around the master account's check boxes has the caption "" and is left alone.
        const bool captioned_box = c.kind == gui::ControlKind::GroupBox && *c.text;
        if (c.kind == gui::ControlKind::Text || c.kind == gui::ControlKind::CheckBox ||
            c.kind == gui::ControlKind::RadioButton || captioned_box)
            rt::assign(ctl(rt::Symbol(c.member)), gui::msg::FONT(), bold);
    }
    // Comes after the loop, which has already given this line the common bold font as a text
    // control; the other way round this font would be overwritten.
    rt::assign(ctl(names::VNTYPEWINDOW::Ctl::ODCTXTLINE()), gui::msg::FONT(), ui::bold_font(8, "MS Sans Serif"));
    // Ties each radio button to the letter that the group gives as its value. TBFORMAT and
    // BUTTONCLICK compare with "C", and TBINIT starts with it, so the letters must agree in all of
    // them.
    rt::send(ctl(names::VNTYPEWINDOW::Ctl::ODCMVTRVTYPE()), gui::msg::FILLUSING(),
             {Value(rt::Array{Value(rt::Array{ctl(names::VNTYPEWINDOW::Ctl::OCCMVTRVTYPEC()), Value("C")}),
                              Value(rt::Array{ctl(names::VNTYPEWINDOW::Ctl::OCCMVTRVTYPEN()), Value("N")})})});
    ui::give_field_specs(*this, vw::kFields);
    // The hidden fields are kept and written back as they are stored.
    for (const rt::Symbol& m : {names::VNTYPEWINDOW::Ctl::ODCMVTSTDEPART(), names::VNTYPEWINDOW::Ctl::ODCMVTPARTCONT(),
                                names::VNTYPEWINDOW::Ctl::ODCSC_VTSTDEPART()}) {
        rt::send(ctl(m), gui::msg::HIDE());
        rt::send(ctl(m), gui::msg::DISABLE());
    }
    rt::assign(ctl(names::VNTYPEWINDOW::Ctl::ODCMVTWBLOCK()), ::names::gui::EDIT::Msg::FOCUSSELECT(), Value(2));
    finish(vw::kWindow, a);
    return Value();
}

// The form opens a chart of accounts of its own, which TBREAD uses to find the master account's
// name and DESTROY closes. It is opened before the base runs, so it is ready for anything the base
// sets going.
Value VNTYPEWINDOW::POSTINIT(rt::Args a) {
    ACCOUNT = Value(rt::create(names::tables_accounts::cls::ACCOUNT()));
    // The order AC_SR is what lets TBREAD seek by account code. When the table did not open, no
    // order is set; TBREAD tests for that again and leaves the name empty.
    if (rt::is_true(rt::send(ACCOUNT, dbf::msg::USED())))
        rt::send(ACCOUNT, dbf::msg::SETORDER(), {::names::ACCOUNT::Tag::AC_SR()});
    Value r = ui::TBFORM::POSTINIT(a);
    // The account name edit shares the code edit's pick list (when the
    // program has the account list).
    if (auto* code = ui::as<ui::TBTABLESLE>(ctl(names::VNTYPEWINDOW::Ctl::ODCMVTACISNO()));
        code && code->TBTABLESYM.is_symbol() && rt::is_class(code->TBTABLESYM.symbol_value())) {
        // The code edit goes first, because its OTABLE is what the name edit is given on the next
        // line.
        rt::send(ctl(names::VNTYPEWINDOW::Ctl::ODCMVTACISNO()), names::reports::msg::CREATETABLE());
        rt::send(ctl(names::VNTYPEWINDOW::Ctl::ODCMVTACNAME()), names::reports::msg::CREATETABLE(), {code->OTABLE});
    }
    return r;
}

Value VNTYPEWINDOW::TBINIT(rt::Args a) {
    // The code can be typed only for a new type; TBREAD closes the edit for an existing one.
    enable(names::VNTYPEWINDOW::Ctl::ODCMVTSERIES(), true);
    // Blanking comes before the defaults below, which would otherwise be wiped.
    ui::blank_fields(*this, vw::kFields);
    // The account name has no binding, so blank_fields does not reach it and an earlier record's
    // name would stay.
    put(names::VNTYPEWINDOW::Ctl::ODCMVTACNAME(), Value(std::string(30, ' ')));
    put(names::VNTYPEWINDOW::Ctl::ODCMVTACDRCRFL(), Value(true));
    put(names::VNTYPEWINDOW::Ctl::ODCMVTACEDITFL(), Value(false));
    put(names::VNTYPEWINDOW::Ctl::ODCMVTPARTCONT(), Value(false));
    put(names::VNTYPEWINDOW::Ctl::ODCMVTPRNPART(), Value(true));
    put(names::VNTYPEWINDOW::Ctl::ODCMVTPRNEPART(), Value(false));
    put(names::VNTYPEWINDOW::Ctl::ODCMVTCREDITDY(), Value(0));
    // "Ref.V.No" has 8 characters, so padr adds 2 blanks to make 10.
    put(names::VNTYPEWINDOW::Ctl::ODCMVTRVPROMPT(), Value(rt::padr("Ref.V.No", 10)));
    put(names::VNTYPEWINDOW::Ctl::ODCMVTRVTYPE(), Value("C"));
    put(names::VNTYPEWINDOW::Ctl::ODCMVTRVDEC(), Value(0));
    // No master account is chosen yet, so its options stay closed until master_account_left finds
    // one.
    enable(names::VNTYPEWINDOW::Ctl::ODCGPMASTERAC(), false);
    return ui::TBFORM::TBINIT(a);
}

Value VNTYPEWINDOW::TBREAD(rt::Args a) {
    // CHECKVHTRANS and TBDEL find a type's transactions by this code, so it must not change once
    // the type is stored.
    enable(names::VNTYPEWINDOW::Ctl::ODCMVTSERIES(), false);
    const Value s = server_value();
    ui::read_fields(*this, vw::kFields, s);
    std::string name;
    // The cast gives null when ACCOUNT holds no such server, and the name then stays empty, just
    // as when the table is not in use.
    if (core::TableOf<::ACCOUNT>* accounts = dynamic_cast<DBFSERVER*>(ACCOUNT.object_value());
        accounts && accounts->used()) {
        const std::string code =
            rt::string_or_empty(rt::send(s, dbf::msg::FIELDGET(), {Value(names::VNTYPE::Fld::VTACISNO())}));
        // A blank code is not looked up. A code that the chart does not have leaves the name
        // empty, and TBVALIDATERECORD then refuses the record as "Invalid Master Account" until
        // the account is put right.
        if (!rt::alltrim(code).empty() && accounts->seek(Value(code), false))
            name = rt::string_or_empty(accounts->get(names::ACCOUNT::Fld::ACNAME()));
    }
    put(names::VNTYPEWINDOW::Ctl::ODCMVTACNAME(), Value(name));
    // Reads the edit that read_fields has just filled, so it must come after that call. A code
    // made of blanks counts as no account.
    enable(names::VNTYPEWINDOW::Ctl::ODCGPMASTERAC(),
           !rt::alltrim(text(names::VNTYPEWINDOW::Ctl::ODCMVTACISNO())).empty());
    return ui::TBFORM::TBREAD(a);
}

Value VNTYPEWINDOW::TBFORMAT(rt::Args a) {
    // Opened first and perhaps closed again by CHECKVHTRANS below. That method only disables, so
    // without this line a type with no vouchers could inherit the closed check box of the record
    // shown before it.
    enable(names::VNTYPEWINDOW::Ctl::ODCMVTACDRCRFL(), true);
    // Decimals have a meaning only for a numeric reference: "N" opens the edit and "C" closes it.
    // BUTTONCLICK repeats this test when the user changes the type.
    enable(names::VNTYPEWINDOW::Ctl::ODCMVTRVDEC(), text(names::VNTYPEWINDOW::Ctl::ODCMVTRVTYPE()) != "C");
    rt::send(ctl(names::VNTYPEWINDOW::Ctl::ODCMVTNAME()), gui::msg::SETFOCUS());
    CHECKVHTRANS();
    return ui::TBFORM::TBFORMAT(a);
}

Value VNTYPEWINDOW::TBSETFOCUS(rt::Args) {
    rt::send(ctl(names::VNTYPEWINDOW::Ctl::ODCMVTNAME()), gui::msg::SETFOCUS());
    return Value(true);
}

// Closes the debit check box when the type's code already has vouchers, so the side of the master
// account stays as those vouchers found it. A new type is not looked up at all, as LAPPENDMODE
// ends the test first. It never opens the check box, so callers do that beforehand. The result is
// true in every case.
bool VNTYPEWINDOW::CHECKVHTRANS() {
    if (!LAPPENDMODE && VTTRANSEXIST(Value(text(names::VNTYPEWINDOW::Ctl::ODCMVTSERIES()))))
        enable(names::VNTYPEWINDOW::Ctl::ODCMVTACDRCRFL(), false);
    return true;
}

// Asks for vouchers under the code; the delete in TBDEL asks for ledger lines instead.
bool VNTYPEWINDOW::VTTRANSEXIST(const Value& series) {
    return accounts::masters::series_has_vouchers(rt::string_or_empty(series));
}

// An existing type claims its two keys, the code first; if that is refused, the name is not tried
// and the load fails. A new type claims each key when its field is validated. The code is used as
// it stands, the name in capitals.
Value VNTYPEWINDOW::TBFORMLOAD(rt::Args) {
    if (LAPPENDMODE) return Value(true);
    if (!keys_.claim(*this, GLOBALSRSR(), text(names::VNTYPEWINDOW::Ctl::ODCMVTSERIES()),
                     ctl(names::VNTYPEWINDOW::Ctl::ODCMVTSERIES())))
        return Value(false);
    return Value(keys_.claim(*this, GLOBALSRNM(), rt::upper(text(names::VNTYPEWINDOW::Ctl::ODCMVTNAME())),
                             ctl(names::VNTYPEWINDOW::Ctl::ODCMVTNAME())));
}

Value VNTYPEWINDOW::TBFORMUNLOAD(rt::Args a) {
    // Both keys must be formed just as they were for the claims, the code unchanged and the name
    // in capitals, or they would not match the keys held.
    keys_.release(*this,
                  {{GLOBALSRSR(), text(names::VNTYPEWINDOW::Ctl::ODCMVTSERIES())},
                   {GLOBALSRNM(), rt::upper(text(names::VNTYPEWINDOW::Ctl::ODCMVTNAME()))}},
                  rt::is_true(a[0]));
    return Value(true);
}

// The name is compared in capitals because TBUPDATE stores it so: "Cash" is refused when "CASH"
// exists. The table is checked first, and only a name that is free there is claimed.
Value VNTYPEWINDOW::TBVALID_MVTNAME(rt::Args a) {
    const std::string name = rt::upper(rt::string_or_empty(a[0]));
    if (!UNIQUECHECKNEW(Value(name), a[1], server_value(), ::names::VNTYPE::Tag::VT_NM(), Value(true)))
        return Value(false);
    return Value(keys_.claim(*this, GLOBALSRNM(), name, a[1]));
}

Value VNTYPEWINDOW::TBVALID_MVTSERIES(rt::Args a) {
    // The code is checked and claimed exactly as typed, with no change to capitals. TBFORMLOAD and
    // TBFORMUNLOAD rely on that form, so a change here has to be made there too.
    if (!UNIQUECHECKNEW(a[0], a[1], server_value(), ::names::VNTYPE::Tag::VT_SR(), Value(true))) return Value(false);
    return Value(keys_.claim(*this, GLOBALSRSR(), rt::string_or_empty(a[0]), a[1]));
}

// Common end of both account edits: the one just left decides whether the master account's options
// are open. Text of blanks only counts as no account.
void VNTYPEWINDOW::master_account_left(const rt::Symbol& edit) {
    if (rt::alltrim(text(edit)).empty()) {
        enable(names::VNTYPEWINDOW::Ctl::ODCGPMASTERAC(), false);
    } else {
        enable(names::VNTYPEWINDOW::Ctl::ODCGPMASTERAC(), true);
        // Has to follow the enabling above, so that closing the debit check box for a type with
        // vouchers has the last word.
        CHECKVHTRANS();
    }
}

// The lookup edit stands on a record of the chart after a match, and the name is taken from that
// same record. A blank code or a lookup at its end clears the name. The result is true even then:
// an unknown code is not refused here, but at OK, where TBVALIDATERECORD finds a code without a
// name.
Value VNTYPEWINDOW::TBSLEVALID_MVTACISNO(rt::Args) {
    auto* code = ui::as<ui::TBTABLESLE>(ctl(names::VNTYPEWINDOW::Ctl::ODCMVTACISNO()));
    const bool empty = rt::alltrim(text(names::VNTYPEWINDOW::Ctl::ODCMVTACISNO())).empty();
    put(names::VNTYPEWINDOW::Ctl::ODCMVTACNAME(),
        !empty && code && !code->at_end()
            ? rt::send(code->OSERVER, dbf::msg::FIELDGET(), {Value(names::ACCOUNT::Fld::ACNAME())})
            : Value(std::string()));
    master_account_left(names::VNTYPEWINDOW::Ctl::ODCMVTACISNO());
    return Value(true);
}

Value VNTYPEWINDOW::TBSLEVALID_MVTACNAME(rt::Args) {
    auto* name = ui::as<ui::TBTABLESLE>(ctl(names::VNTYPEWINDOW::Ctl::ODCMVTACNAME()));
    const bool empty = rt::alltrim(text(names::VNTYPEWINDOW::Ctl::ODCMVTACNAME())).empty();
    // The reverse of the code edit: the code is taken from the record that the name lookup stands
    // on. With no match it becomes seven blanks, which the tests in this form trim to empty.
    put(names::VNTYPEWINDOW::Ctl::ODCMVTACISNO(),
        !empty && name && !name->at_end()
            ? rt::send(name->OSERVER, dbf::msg::FIELDGET(), {Value(names::ACCOUNT::Fld::ACISNO())})
            : Value(std::string(7, ' ')));
    master_account_left(names::VNTYPEWINDOW::Ctl::ODCMVTACNAME());
    return Value(true);
}

// A code block that does not compile is refused where it is typed and at
// OK, with what the compiler found.
std::string VNTYPEWINDOW::code_block_refusal(const std::string& block) {
    // The voucher code goes along with the block, so the verdict belongs to the pair of them. An
    // empty fault means that the block compiles, and the empty string returned tells both callers
    // that nothing is wrong.
    const std::string fault = tables::type_block_fault(text(names::VNTYPEWINDOW::Ctl::ODCMVTSERIES()), block);
    if (fault.empty()) return std::string();
    return "Invalid Value in Code Block Field\r\nA code block must compile: " + fault;
}

Value VNTYPEWINDOW::TBVALID_MVTWBLOCK(rt::Args a) {
    const std::string block = rt::string_or_empty(a[0]);
    const std::string why = code_block_refusal(block);
    // Remembers the text just refused, so that TBVALIDATERECORD does not show the same error
    // again. An accepted block clears it; an empty optional equals no string, not even an empty
    // one.
    refused_block_ = why.empty() ? std::optional<std::string>() : std::optional<std::string>(block);
    if (why.empty()) return Value(true);
    util::ui().error_box(Value(this), why);
    return Value(false);
}

// Checks run in a fixed order and stop at the first failure, with the focus on the field at fault
// and the message as result. An empty string means that the record may be stored.
Value VNTYPEWINDOW::TBVALIDATERECORD(rt::Args) {
    if (rt::alltrim(text(names::VNTYPEWINDOW::Ctl::ODCMVTNAME())).empty()) {
        rt::send(ctl(names::VNTYPEWINDOW::Ctl::ODCMVTNAME()), gui::msg::SETFOCUS());
        return Value("Empty Voucher Type");
    }
    if (rt::alltrim(text(names::VNTYPEWINDOW::Ctl::ODCMVTSERIES())).empty()) {
        rt::send(ctl(names::VNTYPEWINDOW::Ctl::ODCMVTSERIES()), gui::msg::SETFOCUS());
        return Value("Empty Voucher Series");
    }
    // The master account may be left out, so a blank code passes. A code with no name beside it
    // means that the chart had no such account.
    if (!rt::alltrim(text(names::VNTYPEWINDOW::Ctl::ODCMVTACISNO())).empty() &&
        rt::alltrim(text(names::VNTYPEWINDOW::Ctl::ODCMVTACNAME())).empty()) {
        rt::send(ctl(names::VNTYPEWINDOW::Ctl::ODCMVTACISNO()), gui::msg::SETFOCUS());
        return Value("Invalid Master Account");
    }
    const std::string block = text(names::VNTYPEWINDOW::Ctl::ODCMVTWBLOCK());
    // Compiled again although the field has its own check, because the verdict also depends on the
    // voucher code, which may have been changed since. If the field refused this very text, the
    // result is "INVALID_NOMESSAGE"; if the text differs or was never refused there, the full
    // reason is returned.
    if (std::string why = code_block_refusal(block); !why.empty()) {
        rt::send(ctl(names::VNTYPEWINDOW::Ctl::ODCMVTWBLOCK()), gui::msg::SETFOCUS());
        // Told once: the field itself has just refused this text.
        return Value(refused_block_ == block ? std::string("INVALID_NOMESSAGE") : why);
    }
    return Value("");
}

Value VNTYPEWINDOW::TBUPDATE(rt::Args a) {
    const Value s = server_value();
    ui::write_fields(*this, vw::kFields, s);
    // Comes after write_fields, which has put the name into the record as typed; the capitals
    // replace it, so "Cash" is stored as "CASH" and matches the key that was claimed.
    rt::send(s, dbf::msg::FIELDPUT(),
             {Value(names::VNTYPE::Fld::VTNAME()), Value(rt::upper(text(names::VNTYPEWINDOW::Ctl::ODCMVTNAME())))});
    // Stored, committed and unlocked by the time the form goes on.
    return ui::TBFORM::TBUPDATE(a);
}

Value VNTYPEWINDOW::TBDEL(rt::Args a) {
    // Taken from the record to be deleted, not from the edit on the form.
    const std::string series =
        rt::string_or_empty(rt::send(server_value(), dbf::msg::FIELDGET(), {Value(names::VNTYPE::Fld::VTSERIES())}));
    // With ledger lines under the code, the delete ends here with a message and false, and the
    // base is never reached, so no line is left without its voucher type.
    if (accounts::masters::series_has_ledger_lines(series)) {
        util::ui().error_box(Value(this), "Transaction Exist for this Voucher, Can't Delete");
        return Value(false);
    }
    return ui::TBFORM::TBDEL(a);
}

Value VNTYPEWINDOW::DESTROY(rt::Args a) {
    // Closes the chart that POSTINIT opened. Clearing the member afterwards keeps a second call
    // from closing it again, and the base takes the rest down last.
    if (ACCOUNT.is_object()) rt::send(ACCOUNT, dbf::msg::CLOSE());
    ACCOUNT = Value();
    return ui::TBFORM::DESTROY(a);
}

Value VNTYPEWINDOW::BUTTONCLICK(gui::EVENT* e) {
    // The base handles the click first, so the group already holds the new letter when it is read
    // below.
    Value r = ui::TBFORM::BUTTONCLICK(e);
    if (auto* c = dynamic_cast<gui::CONTROLEVENT*>(e);
        c && (c->NAMESYM() == names::accounts_windows::control::MVTRVTYPEC() ||
              c->NAMESYM() == names::accounts_windows::control::MVTRVTYPEN()))
        enable(names::VNTYPEWINDOW::Ctl::ODCMVTRVDEC(), text(names::VNTYPEWINDOW::Ctl::ODCMVTRVTYPE()) != "C");
    return r;
}

Value VNTYPEWINDOW::EDITFOCUSCHANGE(gui::EVENT* e) { return ui::TBFORM::EDITFOCUSCHANGE(e); }

const rt::Class& VNTYPEWINDOW::static_class() {
    using F = VNTYPEWINDOW;
    // Built once, at the first call, and shared afterwards. The two series names are given as
    // accesses, so they can be read by name from outside the class.
    static const rt::Class& c =
        ui::window_class<F>("VNTYPEWINDOW", ui::TBFORM::static_class(), vw::kWindow)
            .declared()
            .access("GLOBALSRSR", std::function<Value(F&)>([](F& f) { return Value(f.GLOBALSRSR()); }))
            .access("GLOBALSRNM", std::function<Value(F&)>([](F& f) { return Value(f.GLOBALSRNM()); }))
            .build();
    return c;
}

Value VNTYPEBROWSER::POSTINIT(rt::Args a) {
    TBWINDOWSYM = Value(names::accounts_windows_masters::cls::VNTYPEWINDOW());
    set_list_caption("Voucher Types Browser");
    // A table handed in by the caller is used as it is; otherwise one is opened here, read-only or
    // not as READONLY says. The columns are then set from it before the base starts, and the base
    // receives the caller's arguments unchanged.
    Value s = a[2].is_object()
                  ? a[2]
                  : Value(core::create_table(names::tables_accounts::cls::VNTYPE(), {.readonly = READONLY}));
    // A list without a grid skips the columns.
    if (ui::TBBROWSER* g = grid()) ui::use_columns(Value(g), s, VNTYPEBROWSER_decl::kColumns);
    return ui::TBTABLE::POSTINIT(a);
}

const rt::Class& VNTYPEBROWSER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<VNTYPEBROWSER>("VNTYPEBROWSER", ui::TBTABLE::static_class()).creatable().build();
    return c;
}

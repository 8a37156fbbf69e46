/*
 * Drives the entry form for one accounting voucher: a header, an optional master account and a
 * grid of lines held in memory. INIT and POSTINIT build the form and attach the line array; TBINIT
 * then blanks it for a new voucher, or TBREAD loads a stored one. VALIDVTSERIES copies the voucher
 * type's settings into fields that the totals, references and master account depend on. Number
 * claims are taken while the form is open and let go in TBFORMUNLOAD, but the voucher itself is
 * written in one piece by TBUPDATE, from the controls and the grid's rows.
 */
#include "accounts/windows/vouchers/voucherform.h"

#include <cmath>
#include <cstdlib>

#include "accounts/names.var.h"
#include "accounts/vouchers/entry.h"
#include "accounts/windows/masters/names.cls.h"
#include "accounts/windows/names.fn.h"
#include "accounts/windows/names.msg.h"
#include "accounts/windows/names.value.h"
#include "accounts/windows/names.var.h"
#include "accounts/windows/vouchers/chequereturn.names.h"
#include "accounts/windows/vouchers/names.cls.h"
#include "accounts/windows/vouchers/voucherform.names.h"
#include "accounts/windows/vouchers/voucherlist.names.h"
#include "core/arraydecl.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/globaltable.names.h"
#include "core/names.cls.h"
#include "core/tableof.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/edit.names.h"
#include "platform/gui/event.h"
#include "platform/gui/grid.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "reports/names.msg.h"
#include "reports/names.var.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/accounts/walks.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "ui/classdef.h"
#include "ui/controls/buttonedit.names.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/framework/form.names.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.cls.h"
#include "ui/lookups/names.cls.h"
#include "ui/lookups/tablesle.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/seqno.h"

namespace fsc = names::core::cls;
namespace grc = names::ui_grid::cls;
namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace VOUCHERWINDOW_decl {

using gui::ControlKind;
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
constexpr uint32_t kRight = kEdit | gui::ES_RIGHT;

// Each rectangle is x, y, width, height. The master account's row starts at 59 and is 11 high, so
// it ends at 70, exactly where the grid begins; grid_size relies on this when it stretches the
// grid over that row for vouchers without a master account.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCTXTLINE1", &uic::TBFIXEDTEXT, ControlKind::Text, "_", {86, 4, 6, 10}},
    {101,
     "ODCMVHVTSERIES",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {45, 5, 41, 13},
     kEdit,
     "Type",
     "Voucher Type (Voucher Entry)"},
    {102,
     "ODCMVHVTNAME",
     &lkc::EVNTYPENAMESLE,
     ControlKind::Edit,
     "",
     {93, 5, 121, 13},
     kEdit | gui::ES_UPPERCASE,
     "Voucher Type",
     "Voucher Type (Voucher Entry)"},
    {103,
     "ODCMVHNO",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {293, 4, 52, 13},
     kEdit,
     "Voucher No.:",
     "Voucher No & Date-Transactions"},
    {104,
     "ODCMVHDATE",
     &uic::TBDATESLE,
     ControlKind::Edit,
     "",
     {402, 5, 45, 12},
     kEdit,
     "Date:",
     "Voucher No & Date-Transactions"},
    {105,
     "ODCMVHREFVNO",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {293, 27, 55, 12},
     kEdit,
     "Ref. V. No.:",
     "Reference Voucher No & Date "},
    {106,
     "ODCMVHREFDATE",
     &uic::TBDATESLE,
     ControlKind::Edit,
     "",
     {401, 27, 45, 12},
     kEdit,
     "Date:",
     "Reference Voucher No & Date "},
    {107, "ODCMVHMACISNO", &lkc::EACCOUNTCODESLE, ControlKind::Edit, "", {4, 59, 54, 11}, kEdit, "Account Code"},
    {108,
     "ODCMVHMACNAME",
     &lkc::EACCOUNTNAMESLE,
     ControlKind::Edit,
     "",
     {60, 59, 172, 11},
     kEdit | gui::ES_UPPERCASE,
     "Account Name"},
    {109, "ODCSC_VHDATE", &uic::TBFIXEDTEXT, ControlKind::Text, "Date  :", {364, 4, 32, 13}},
    {110, "ODCSC_VHVTSERIES", &uic::TBFIXEDTEXT, ControlKind::Text, "Type:", {8, 6, 36, 10}},
    {111, "ODCSC_VHNO", &uic::TBFIXEDTEXT, ControlKind::Text, "Voucher No.:", {236, 6, 50, 12}},
    {112, "ODCSC_VHREFVNO", &uic::TBFIXEDTEXT, ControlKind::Text, "Ref. V. No. :", {236, 27, 50, 13}},
    {113, "ODCSC_VHREFDATE", &uic::TBFIXEDTEXT, ControlKind::Text, "Date  :", {364, 27, 32, 12}},
    {114, "ODCGROUPBOX1", &uic::TBGROUPBOX, ControlKind::GroupBox, "", {4, 0, 451, 45}},
    {115,
     "ODCVOUCHERDETAILBROWSER",
     &grc::TBBROWSER,
     ControlKind::Custom,
     "",
     {4, 70, 452, 117},
     0,
     "bBrowser",
     "Voucher Entry"},
    {116, "ODCHEADACISNO", &uic::TBFIXEDTEXT, ControlKind::Text, "Account Code", {4, 48, 58, 11}},
    {117, "ODCHEADACNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Account Name", {62, 48, 171, 11}},
    {118, "ODCHEADDRAMOUNT", &uic::TBFIXEDTEXT, ControlKind::Text, "Dr. Amount", {233, 48, 56, 11}, 0x0002},
    {119, "ODCHEADCRAMOUNT", &uic::TBFIXEDTEXT, ControlKind::Text, "Cr.Amount", {289, 48, 56, 11}, 0x0002},
    {120, "ODCHEADREFNO", &uic::TBFIXEDTEXT, ControlKind::Text, "Ref.No.", {344, 48, 52, 11}},
    {121, "ODCHEADDUEDATE", &uic::TBFIXEDTEXT, ControlKind::Text, "Eff.Date", {395, 48, 59, 11}},
    {122, "ODCTXTNARRATION", &uic::TBFIXEDTEXT, ControlKind::Text, "Narration: ", {4, 197, 39, 12}},
    {123,
     "ODCMVHMDRAMOUNT",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {232, 59, 58, 11},
     kRight | gui::ES_READONLY,
     "Dr. Amount"},
    {124,
     "ODCMVHMCRAMOUNT",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {289, 59, 56, 11},
     kRight | gui::ES_READONLY,
     "Cr.Amount"},
    {125,
     "ODCMVHMREFVNO",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {344, 59, 50, 11},
     kEdit | gui::ES_READONLY,
     "Ref.No."},
    {126,
     "ODCMVHMDUEDATE",
     &uic::TBDATESLE,
     ControlKind::Edit,
     "",
     {394, 59, 60, 11},
     kEdit | gui::ES_READONLY,
     "Eff.Date"},
    {127,
     "ODCMVHDRPART",
     &lkc::TBNARRATIONEDIT,
     ControlKind::MultiLineEdit,
     "",
     {44, 189, 408, 25},
     gui::ES_MULTILINE | gui::WS_BORDER,
     "Narration",
     "Narration-Entry"},
};
constexpr ui::WindowDecl kWindow{"VoucherWindow",     {0, 0, 461, 217}, "Edit Voucher Information",
                                 {"MS Shell Dlg", 8}, kControls,        &names::tables_accounts::cls::VHEADER};

// The header fields; the number, kept as text, is typed as a number.
constexpr ui::FieldBinding kBindings[] = {
    {&names::VOUCHERWINDOW::Ctl::ODCMVHVTSERIES, &names::VHEADER::Fld::VHVTSERIES},
    {&names::VOUCHERWINDOW::Ctl::ODCMVHNO, &names::VHEADER::Fld::VHNO, ui::kOwnValue, &fsc::NUMERIC6},
    {&names::VOUCHERWINDOW::Ctl::ODCMVHDATE, &names::VHEADER::Fld::VHDATE},
    {&names::VOUCHERWINDOW::Ctl::ODCMVHREFVNO, &names::VHEADER::Fld::VHREFVNO},
    {&names::VOUCHERWINDOW::Ctl::ODCMVHREFDATE, &names::VHEADER::Fld::VHREFDATE},
};
constexpr ui::FieldsDecl kFields{&names::tables_accounts::cls::VHEADER, kBindings};

// The order counts: POSTINIT fetches Debit and Credit as columns 3 and 4 to write their footers,
// so a column put in before them means changing those numbers too.
constexpr ui::ColumnDecl kLineColumns[] = {
    {"Account Code", &names::VOUCHERLINESERVER::Fld::GLACISNO, 14},
    {"Account Name", &names::VOUCHERLINESERVER::Fld::GLACNAME, 43},
    {"Debit", &names::VOUCHERLINESERVER::Fld::GLDRAMOUNT, 14, 2},
    {"Credit", &names::VOUCHERLINESERVER::Fld::GLCRAMOUNT, 14, 2},
    {"Ref V.No.", &names::VOUCHERLINESERVER::Fld::GLREFVNO, 12},
    {"Eff.Date", &names::VOUCHERLINESERVER::Fld::GLDUEDATE, 12},
};

constexpr int kF2 = 0x71, kF3 = 0x72, kF6 = 0x75, kF10 = 0x79;

}  // namespace VOUCHERWINDOW_decl

// The voucher lines' fields, {name, type, length, decimals}.
namespace VOUCHERLINESERVER_decl {

// TBREAD fills its rows by position in this order, so a field added or moved here needs the same
// change there. GLAMOUNT is the signed amount the code works with, negative for a debit;
// GLDRAMOUNT and GLCRAMOUNT are the same amount split for display.
constexpr core::ArrayFieldDecl kFields[] = {
    {"GLVTSERIES", "C", 3, 0}, {"GLVHNO", "C", 6, 0},      {"GLISNO", "C", 2, 0},      {"GLACISNO", "C", 7, 0},
    {"GLACNAME", "C", 40, 0},  {"GLDRAMOUNT", "N", 13, 2}, {"GLCRAMOUNT", "N", 13, 2}, {"GLREFVNO", "C", 12, 0},
    {"GLDUEDATE", "D", 8, 0},  {"GLAMOUNT", "N", 13, 2},   {"GLNARR", "C", 255, 0},    {"GLLINK", "N", 13, 2},
    {"GLLINKED", "N", 13, 2},  {"GLCHEQUE", "C", 10, 0},
};

}  // namespace VOUCHERLINESERVER_decl

namespace voucherform_cpp {

// Nil, text and dates count as 0, so a missing field or an empty edit can go straight into
// arithmetic and comparisons.
double num(const Value& v) { return v.is_number() ? v.number_value() : 0; }

// Reads the keyboard as it is at the moment of the call, not as it was when the event was raised,
// so call it before anything that may wait for the user.
bool plain_key() {
    gui::Model& m = gui::model();
    return !m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_CONTROL) && !m.key_down(gui::VK_SHIFT);
}

}  // namespace voucherform_cpp

using namespace voucherform_cpp;

Value VOUCHERWINDOW::ctl(const rt::Symbol& member) { return ui::control(*this, member); }
Value VOUCHERWINDOW::value(const rt::Symbol& member) { return rt::access(ctl(member), gui::msg::VALUE()); }
void VOUCHERWINDOW::put(const rt::Symbol& member, const Value& v) { rt::assign(ctl(member), gui::msg::VALUE(), v); }
// The grid's own array of lines, not the header table, which server_value() gives. Callers cast it
// and do nothing when the cast fails.
Value VOUCHERWINDOW::lines() {
    return rt::access(ctl(names::VOUCHERWINDOW::Ctl::ODCVOUCHERDETAILBROWSER()), gui::msg::SERVER());
}
// The series is always exactly three characters, trimmed and then padded on the right: \"A\" and
// \" A\" both give \"A\" and two blanks. Keys are made by appending the number to it, so a shorter
// series would shift the number within the key.
std::string VOUCHERWINDOW::series() {
    return rt::padr(rt::alltrim(rt::string_or_empty(value(names::VOUCHERWINDOW::Ctl::ODCMVHVTSERIES()))), 3)
        .substr(0, 3);
}
std::string VOUCHERWINDOW::number_text() {
    return accounts::vouchers::six(value(names::VOUCHERWINDOW::Ctl::ODCMVHNO()));
}
std::string VOUCHERWINDOW::GLOBALSR() { return series(); }

Value VOUCHERWINDOW::INIT(rt::Args a) {
    using namespace VOUCHERWINDOW_decl;
    // The controls exist from here on, so fonts, specs and pictures can be set between begin and
    // finish.
    begin(kWindow, a);
    const Value bold = ui::bold_font(8, "Microsoft Sans Serif");
    for (const rt::Symbol& t :
         {names::VOUCHERWINDOW::Ctl::ODCSC_VHDATE(), names::VOUCHERWINDOW::Ctl::ODCSC_VHVTSERIES(),
          names::VOUCHERWINDOW::Ctl::ODCSC_VHNO(), names::VOUCHERWINDOW::Ctl::ODCSC_VHREFVNO(),
          names::VOUCHERWINDOW::Ctl::ODCSC_VHREFDATE(), names::VOUCHERWINDOW::Ctl::ODCTXTNARRATION()})
        rt::assign(ctl(t), gui::msg::FONT(), bold);
    const Value sans = ui::bold_font(8, "MS Sans Serif");
    for (const rt::Symbol& t : {names::VOUCHERWINDOW::Ctl::ODCTXTLINE1(), names::VOUCHERWINDOW::Ctl::ODCHEADACISNO()})
        rt::assign(ctl(t), gui::msg::FONT(), sans);
    ui::give_field_specs(*this, kFields);
    rt::assign(ctl(names::VOUCHERWINDOW::Ctl::ODCMVHNO()), names::gui::EDIT::Msg::PICTURE(), Value("999999"));
    // The master line's amounts and date are not among the header's field bindings, so
    // give_field_specs does not reach them and they get their specs by hand.
    for (const rt::Symbol& m :
         {names::VOUCHERWINDOW::Ctl::ODCMVHMDRAMOUNT(), names::VOUCHERWINDOW::Ctl::ODCMVHMCRAMOUNT()})
        rt::assign(ctl(m), dbf::msg::FIELDSPEC(), Value(rt::create(::names::core::cls::NUMERIC13_2())));
    rt::assign(ctl(names::VOUCHERWINDOW::Ctl::ODCMVHMDUEDATE()), dbf::msg::FIELDSPEC(),
               Value(rt::create(::names::platform_dbf::cls::DATEFS())));
    finish(kWindow, a);
    return Value();
}

Value VOUCHERWINDOW::POSTINIT(rt::Args a) {
    using namespace VOUCHERWINDOW_decl;
    // The list is asked for DEFAULTVTSERIES below and again in TBINIT. Any other owner is refused
    // here, before a table is opened.
    if (!ui::is_a(TBMASTERBROWSER, ::names::accounts_windows_vouchers::cls::VOUCHERBROWSER()))
        throw rt::Error::make(rt::EG_ARG, "VOUCHERWINDOW", "The voucher form opens only from the voucher list");
    CREATELOGENTRY = true;
    rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::FLAGG(), Value(true));
    // Both tables are opened on the tag their seeks need: accounts are looked up by a
    // seven-character code, voucher types by the three-character series. Another order would make
    // those seeks miss.
    ACCOUNT = Value(tables::open_table(::names::tables_accounts::cls::ACCOUNT(),
                                       {Value(), Value(), Value(), Value(), ::names::ACCOUNT::Tag::AC_SR()}));
    VNTYPE = Value(tables::open_table(::names::tables_accounts::cls::VNTYPE(),
                                      {Value(), Value(), Value(), Value(), ::names::VNTYPE::Tag::VT_SR()}));
    // Starting values for the settings that depend on the voucher type, so that they are defined
    // before a series is known. VALIDVTSERIES replaces them.
    MSTDPART = std::string(80, ' ');
    MACISNO = std::string(7, ' ');
    MACDRFLAG = MACEDIT = true;
    MVTCRDAYS = 0;
    MRVTYPE = "C";
    MRVDEC = 0;
    MRVFS = Value(rt::create(::names::core::cls::CHARACTER10()));
    MRVPICT = "@A";
    // Without account codes in use the code edit is closed and the account is chosen by name
    // alone; master_edits keeps to the same rule later.
    if (!rt::is_true(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::WITHCODES())))
        rt::send(ctl(names::VOUCHERWINDOW::Ctl::ODCMVHMACISNO()), gui::msg::DISABLE());
    ISDETAIL = true;
    TBDETAILWINDOWSYM = Value(::names::accounts_windows_vouchers::cls::VOUCHERDETAILWINDOW());
    TBDETAILBROWSER = ctl(names::VOUCHERWINDOW::Ctl::ODCVOUCHERDETAILBROWSER());
    Value data(rt::create(::names::accounts_windows_vouchers::cls::VOUCHERLINESERVER()));
    ui::use_columns(TBDETAILBROWSER, data, kLineColumns);
    // The order has to be created before it can be selected. It keeps the lines sorted by their
    // serial, whatever order they were added in.
    rt::send(data, dbf::msg::CREATEORDER(), {Value("GLISNO")});
    rt::send(data, dbf::msg::SETORDER(), {Value(1)});
    ODRCOL = rt::send(TBDETAILBROWSER, gui::msg::GETCOLUMN(), {Value(3)});
    OCRCOL = rt::send(TBDETAILBROWSER, gui::msg::GETCOLUMN(), {Value(4)});
    for (const rt::Symbol& sw :
         {::names::gui::BBROWSER::Msg::ENABLECOLUMNMOVE(), ::names::gui::BBROWSER::Msg::ENABLECOLUMNRESIZE(),
          names::accounts_windows::msg::ENABLECAPTIONCLICK(), names::accounts_windows::msg::ENABLEROWRESIZE(),
          names::accounts_windows::msg::ENABLEROWHEIGHTVARIABLE()})
        ui::send_if(TBDETAILBROWSER, sw, {Value(false)});
    rt::assign(TBDETAILBROWSER, ::names::gui::BBROWSER::Msg::FOOTERHEIGHT(), Value(20));
    ui::TBFORM::POSTINIT(a);
    // Two sizes are remembered after the base class has set the form up: the size as laid out, for
    // vouchers with a master account, and the same width with the height of the master code edit
    // added, for those without one.
    MABROWSERSIZE = rt::access(TBDETAILBROWSER, gui::msg::SIZE());
    if (auto* g = ui::as<gui::Element>(TBDETAILBROWSER); g) {
        const gui::Size s = g->size();
        const int extra = ui::as<gui::Element>(ctl(names::VOUCHERWINDOW::Ctl::ODCMVHMACISNO()))->size().height;
        JVBROWSERSIZE = gui::make_dimension({s.width, s.height + extra});
    } else {
        // With no element to measure, both cases use the same size.
        JVBROWSERSIZE = MABROWSERSIZE;
    }
    grid_size(true);
    const std::string dflt =
        rt::string_or_empty(ui::get_if(TBMASTERBROWSER, names::VOUCHERBROWSER::Msg::DEFAULTVTSERIES()));
    put(names::VOUCHERWINDOW::Ctl::ODCMVHVTSERIES(), Value(rt::padr(dflt, 3)));
    // Opened again in name order for the lookup's list. VNTYPE stays in series order for seeks, so
    // the two must not be exchanged.
    Value types(tables::open_table(::names::tables_accounts::cls::VNTYPE(),
                                   {Value(), Value(), Value(), Value(), ::names::VNTYPE::Tag::VT_NM()}));
    // The lookups' lists, where the program has them.
    if (rt::is_class(::names::accounts_windows_masters::cls::VNTYPEBROWSER()) && types.is_object()) {
        // Types with something in VTWBLOCK are not offered. show_type_name makes the same test
        // when it has to do without the list.
        rt::send(types, dbf::msg::SETFILTER(), {Value("Empty(VTWBLOCK)")});
        rt::send(ctl(names::VOUCHERWINDOW::Ctl::ODCMVHVTNAME()), ::names::reports::msg::CREATETABLE(),
                 {Value(), types});
    }
    show_type_name();
    if (rt::is_class(::names::accounts_windows_masters::cls::ACCOUNTBROWSER())) {
        rt::send(ctl(names::VOUCHERWINDOW::Ctl::ODCMVHMACISNO()), ::names::reports::msg::CREATETABLE());
        // The table the code lookup has just built is handed to the name lookup, so both edits
        // choose from one list. The code lookup therefore has to be built first.
        Value list =
            ui::get_if(ctl(names::VOUCHERWINDOW::Ctl::ODCMVHMACISNO()), ::names::accounts_windows::var::OTABLE());
        if (list.is_object())
            rt::send(ctl(names::VOUCHERWINDOW::Ctl::ODCMVHMACNAME()), ::names::reports::msg::CREATETABLE(), {list});
    }
    return Value(true);
}

// The grid's height: tall over the master line's row when the voucher has
// no master account. Sizes stay as laid out when the screen-resolution
// setting scales the windows.
void VOUCHERWINDOW::grid_size(bool tall) {
    if (LSETRESOLUTION && rt::is_true(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LSETRESOLUTION())))
        return;
    // Until POSTINIT has measured the grid neither size is an object, and the call changes
    // nothing.
    const Value size = tall ? JVBROWSERSIZE : MABROWSERSIZE;
    if (size.is_object()) rt::assign(TBDETAILBROWSER, gui::msg::SIZE(), size);
}

// The name edit follows the argument alone, while the code edit also needs the setting for account
// codes. Passing true can therefore still leave the code closed.
void VOUCHERWINDOW::master_edits(bool enabled) {
    const bool codes = rt::is_true(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::WITHCODES()));
    rt::send(ctl(names::VOUCHERWINDOW::Ctl::ODCMVHMACNAME()), enabled ? gui::msg::ENABLE() : gui::msg::DISABLE());
    rt::send(ctl(names::VOUCHERWINDOW::Ctl::ODCMVHMACISNO()),
             enabled && codes ? gui::msg::ENABLE() : gui::msg::DISABLE());
}

Value VOUCHERWINDOW::TBINIT(rt::Args a) {
    rt::send(ctl(names::VOUCHERWINDOW::Ctl::ODCMVHVTNAME()), gui::msg::ENABLE());
    rt::send(ctl(names::VOUCHERWINDOW::Ctl::ODCMVHNO()), gui::msg::ENABLE());
    const Value date = value(names::VOUCHERWINDOW::Ctl::ODCMVHDATE());
    // A form without a date takes the current date and the list's default series. One that already
    // has a date keeps both, so vouchers entered one after another continue with the same type.
    if (!date.is_date() || date.date_value() == 0) {
        put(names::VOUCHERWINDOW::Ctl::ODCMVHDATE(),
            core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE()));
        put(names::VOUCHERWINDOW::Ctl::ODCMVHVTSERIES(),
            Value(rt::padr(
                rt::string_or_empty(ui::get_if(TBMASTERBROWSER, names::VOUCHERBROWSER::Msg::DEFAULTVTSERIES())), 3)));
        show_type_name();
    }
    // Zero means that no number has been given yet; VALIDVTSERIES proposes the next one when it
    // finds it.
    put(names::VOUCHERWINDOW::Ctl::ODCMVHNO(), Value(0));
    put(names::VOUCHERWINDOW::Ctl::ODCMVHREFVNO(), Value(std::string(10, ' ')));
    put(names::VOUCHERWINDOW::Ctl::ODCMVHREFDATE(), Value::empty_date());
    put(names::VOUCHERWINDOW::Ctl::ODCMVHDRPART(), Value(""));
    MDRAMOUNT = MCRAMOUNT = MVHAMOUNT = 0;
    AADJUSTLINES = rt::Array();
    // A fresh empty array is put into the line server, so the former voucher's lines cannot be
    // carried into the new one.
    if (auto* d = ui::as<gui::BARRAYSERVER>(lines())) d->use(rt::Array());
    set_detail_count(0);
    grid_size(true);
    UPDATEFOOTER();
    SETSCOPE({Value(false)});
    // The highest serial starts from what NEXTISNO gives for a blank one. TBREAD starts it the
    // same way, and reading lines can then only raise it.
    MVSISNO1 = NEXTISNO(Value("  "));
    return ui::TBFORM::TBINIT(a);
}

Value VOUCHERWINDOW::TBREAD(rt::Args a) {
    const Value s = server_value();
    for (const rt::Symbol& m : {names::VOUCHERWINDOW::Ctl::ODCMVHVTNAME(), names::VOUCHERWINDOW::Ctl::ODCMVHNO()})
        rt::send(ctl(m), gui::msg::DISABLE());
    // The account of a stored voucher is shown but not open to change. VALIDVTSERIES opens it for
    // new vouchers only.
    master_edits(false);
    const std::string sr =
        rt::string_or_empty(rt::send(s, dbf::msg::FIELDGET(), {Value(names::VHEADER::Fld::VHVTSERIES())}));
    const std::string no = rt::string_or_empty(rt::send(s, dbf::msg::FIELDGET(), {Value(names::VHEADER::Fld::VHNO())}));
    put(names::VOUCHERWINDOW::Ctl::ODCMVHNO(), rt::val(no));
    put(names::VOUCHERWINDOW::Ctl::ODCMVHDATE(),
        rt::send(s, dbf::msg::FIELDGET(), {Value(names::VHEADER::Fld::VHDATE())}));
    put(names::VOUCHERWINDOW::Ctl::ODCMVHVTSERIES(), Value(sr));
    put(names::VOUCHERWINDOW::Ctl::ODCMVHREFVNO(),
        rt::send(s, dbf::msg::FIELDGET(), {Value(names::VHEADER::Fld::VHREFVNO())}));
    put(names::VOUCHERWINDOW::Ctl::ODCMVHREFDATE(),
        rt::send(s, dbf::msg::FIELDGET(), {Value(names::VHEADER::Fld::VHREFDATE())}));
    put(names::VOUCHERWINDOW::Ctl::ODCMVHDRPART(),
        Value(rt::alltrim(rt::string_or_empty(rt::access(s, names::VHEADER::Msg::VHNARRATION())))));
    show_type_name();
    MDRAMOUNT = MCRAMOUNT = 0;
    AADJUSTLINES = rt::Array();
    // Blanked before VALIDVTSERIES, which reads this edit back and formats it again; otherwise the
    // reference of the voucher shown before would be carried over.
    put(names::VOUCHERWINDOW::Ctl::ODCMVHMREFVNO(), REFVALUE(Value(std::string(10, ' '))));
    // The series has to be in its edit by now, since the type's settings are looked up through it.
    // They are needed further down, where REFVALUE depends on MRVTYPE.
    VALIDVTSERIES();
    // Set after VALIDVTSERIES, which still worked with the former voucher's account. The grid size
    // it chose from that is therefore chosen again once the lines are in.
    MACISNO =
        rt::padr(rt::string_or_empty(rt::send(s, dbf::msg::FIELDGET(), {Value(names::VHEADER::Fld::VHACISNO())})), 7);
    put(names::VOUCHERWINDOW::Ctl::ODCMVHMACISNO(), Value(MACISNO));
    std::string name;
    if (core::TableOf<::ACCOUNT>* acc = ui::as<DBFSERVER>(ACCOUNT);
        acc && acc->used() && acc->seek(Value(MACISNO), false))
        name = rt::string_or_empty(acc->get(names::ACCOUNT::Fld::ACNAME()));
    put(names::VOUCHERWINDOW::Ctl::ODCMVHMACNAME(), Value(name));
    // The stored lines into the grid's rows.
    accounts::vouchers::EntryVoucher v;
    rt::Array rows;
    MVSISNO1 = NEXTISNO(Value("  "));
    read_key_.clear();
    read_.reset();
    // What the form read is the header row the list chose: a list read
    // before the voucher was removed, and its number given to another,
    // names the row that is gone (the form's table passes on to the next
    // row), so that neither OK nor Delete writes over the other writer's
    // voucher.
    const long row = NCURRENTREC > 0 ? NCURRENTREC : static_cast<long>(num(rt::access(s, dbf::msg::RECNO())));
    // The key and the header row are noted before the load, so they are there for TBUPDATE and
    // TBDELETE even when load_voucher fails. The key has the form that both build again later: the
    // three-character series, then the number as six() writes it.
    read_key_ = rt::padr(sr, 3).substr(0, 3) + accounts::vouchers::six(Value(no));
    read_ = accounts::vouchers::EntryVoucher::Read{};
    read_->header_row = row;
    if (accounts::vouchers::load_voucher(sr, no, v)) {
        read_key_ = v.series + v.number;
        // The assignment replaces the whole record of what was read, so the header row has to be
        // set again after it.
        read_ = v.read;
        read_->header_row = row;
        if (!rt::alltrim(v.master_ref).empty())
            put(names::VOUCHERWINDOW::Ctl::ODCMVHMREFVNO(), REFVALUE(Value(v.master_ref)));
        core::TableOf<::ACCOUNT>* acc = ui::as<DBFSERVER>(ACCOUNT);
        // Links are read from the ledger: a linked line cannot be changed.
        auto ledger = tables::open_table(::names::tables_accounts::cls::GRLEDGER(),
                                         {Value(), Value(), Value(true), Value(), names::GRLEDGER::Tag::GL_SR()});
        for (const auto& l : v.lines) {
            std::string lname;
            if (acc && acc->used() && acc->seek(Value(l.account), false))
                lname = rt::string_or_empty(acc->get(names::ACCOUNT::Fld::ACNAME()));
            // Both stay 0 when the ledger holds no row under series, number and serial. TBMODIFY_
            // later refuses a line where either is not 0.
            double link = 0, linked = 0;
            if (ledger && ledger->used() && ledger->seek(Value(sr + no + l.serial), false)) {
                link = tables::num(ledger->get(names::GRLEDGER::Fld::GLLINK()));
                linked = tables::num(ledger->get(names::GRLEDGER::Fld::GLLINKED()));
            }
            // The values follow the order of the line server's fields. A stored amount of -500
            // becomes debit 500, credit 0 and GLAMOUNT -500; an amount of 500 becomes debit 0 and
            // credit 500. A due date that is no date is stored as an empty one.
            rows.add(Value(rt::Array{Value(sr), Value(no), Value(l.serial), Value(l.account), Value(lname),
                                     Value(l.amount < 0 ? -l.amount : 0.0), Value(l.amount > 0 ? l.amount : 0.0),
                                     Value(l.ref), l.due.is_date() ? l.due : Value::empty_date(), Value(l.amount),
                                     Value(l.narration), Value(link), Value(linked),
                                     Value(LCHQPRMPT ? rt::alltrim(l.ref) : std::string())}));
            // Totals and highest serial are gathered while the rows are built, so CALCTOTALS need
            // not go over them again.
            add_line(l.amount);
            if (l.serial > MVSISNO1) MVSISNO1 = l.serial;
        }
        if (ledger && ledger->used()) ledger->CLOSE();
    }
    if (auto* d = ui::as<gui::BARRAYSERVER>(lines())) d->use(rows);
    set_detail_count(static_cast<int32_t>(rows.size()));
    // Now the account really belongs to this voucher: blank means no master line, and the grid
    // takes over its row.
    grid_size(rt::alltrim(MACISNO).empty());
    UPDATEFOOTER();
    SETSCOPE({Value(true)});
    return ui::TBFORM::TBREAD(a);
}

// The type lookup shows the name of the form's series (the series is its
// stored value): blank for a series no type of voucher entry has.
void VOUCHERWINDOW::show_type_name() {
    // Cleared first, because neither way below is sure to write a name: an unknown series has to
    // leave the edit blank, not showing the former type.
    put(names::VOUCHERWINDOW::Ctl::ODCMVHVTNAME(), Value(std::string(20, ' ')));
    const Value edit = ctl(names::VOUCHERWINDOW::Ctl::ODCMVHVTNAME());
    if (auto* lookup = ui::as<ui::TBTABLESLE>(edit); lookup && lookup->OSERVER.is_object()) {
        rt::assign(edit, ::names::reports::var::RETURNVALUE(), Value(series()));
        return;
    }
    // Without the list the form's own table names the type.
    if (core::TableOf<::VNTYPE>* t = ui::as<DBFSERVER>(VNTYPE);
        t && t->used() && t->seek(Value(series()), false) &&
        rt::alltrim(rt::string_or_empty(t->get(names::VNTYPE::Fld::VTWBLOCK()))).empty())
        put(names::VOUCHERWINDOW::Ctl::ODCMVHVTNAME(), t->get(names::VNTYPE::Fld::VTNAME()));
}

// Heads the reference column with the type's own prompt, or \"Ref.V.No\" when it has none.
// LCHQPRMPT is set when the first six letters read CHEQUE in any case: \"Cheque No\" sets it,
// \"Chq. No\" does not. TBREAD uses it to copy a line's reference into GLCHEQUE as well.
void VOUCHERWINDOW::reference_heading() {
    std::string prompt;
    if (core::TableOf<::VNTYPE>* t = ui::as<DBFSERVER>(VNTYPE); t && t->used() && t->seek(Value(series()), false))
        prompt = rt::alltrim(rt::string_or_empty(t->get(names::VNTYPE::Fld::VTRVPROMPT())));
    if (prompt.empty()) prompt = "Ref.V.No";
    rt::assign(ctl(names::VOUCHERWINDOW::Ctl::ODCHEADREFNO()), gui::msg::CAPTION(), Value(prompt));
    LCHQPRMPT = rt::upper(rt::alltrim(prompt.substr(0, std::min<size_t>(6, prompt.size())))) == "CHEQUE";
}

Value VOUCHERWINDOW::TBFORMAT(rt::Args a) {
    // Remembers the series shown, so that VALIDVTSERIES can tell a change of type from a repeated
    // check of the same one.
    PVTSERIES = series();
    reference_heading();
    return ui::TBFORM::TBFORMAT(a);
}

// Applies the voucher type of the form's series. A new voucher also takes the type's narration,
// master account, number and date, while a stored one keeps its own and only has its settings
// refreshed. It returns true on every path, so an unknown type does not stop the user here.
bool VOUCHERWINDOW::VALIDVTSERIES() {
    const std::string sr = series();
    auto* t = ui::as<DBFSERVER>(VNTYPE);
    const bool found = t && t->used() && t->seek(Value(sr), false);
    // For a type that was not found each field is nil, which the conversions below turn into
    // blanks, 0 and false.
    auto type = [&](const rt::Symbol& f) { return found ? t->get(f) : Value(); };
    if (LAPPENDMODE) {
        MSTDPART = rt::padr(rt::string_or_empty(type(names::VNTYPE::Fld::VTSTDPART())), 80);
        MACISNO = rt::padr(rt::string_or_empty(type(names::VNTYPE::Fld::VTACISNO())), 7);
        put(names::VOUCHERWINDOW::Ctl::ODCMVHMACISNO(), Value(MACISNO));
        std::string name;
        if (core::TableOf<::ACCOUNT>* acc = ui::as<DBFSERVER>(ACCOUNT);
            acc && acc->used() && acc->seek(Value(MACISNO), false))
            name = rt::string_or_empty(acc->get(names::ACCOUNT::Fld::ACNAME()));
        put(names::VOUCHERWINDOW::Ctl::ODCMVHMACNAME(), Value(name));
        const Value no = value(names::VOUCHERWINDOW::Ctl::ODCMVHNO());
        // A number is fetched only when there is none or the type has changed. With 12 in the edit
        // and the same series as before, 12 stays; after a switch from series A to B a new number
        // is taken from B. Without this test each repeated check would claim another number.
        if (!rt::alltrim(sr).empty() && (num(no) == 0 || PVTSERIES != sr)) {
            accounts::vouchers::Proposal p = accounts::vouchers::next_number(server_value(), sr);
            put(names::VOUCHERWINDOW::Ctl::ODCMVHNO(), rt::val(std::to_string(p.number)));
            // The number claimed as every writer of the series claims one;
            // without the claim the proposal stands, and OK refuses it when
            // another writer has taken it meanwhile.
            if (GOGLOBALTABLE.is_object()) {
                const std::string claimed = turn().claim(sr);
                if (!claimed.empty())
                    put(names::VOUCHERWINDOW::Ctl::ODCMVHNO(), rt::val(claimed));
                else
                    core::ui().error_box(GOMAINWINDOW, turn().refusal());
            }
            // The new voucher continues on the date of the series' last one, where there is such a
            // date. This comes after the numbering because both come from the same proposal.
            if (p.last_date.is_date() && p.last_date.date_value() != 0)
                put(names::VOUCHERWINDOW::Ctl::ODCMVHDATE(), p.last_date);
        }
    }
    // Reached in both modes: a voucher still without a date gets the current one.
    const Value date = value(names::VOUCHERWINDOW::Ctl::ODCMVHDATE());
    if (!date.is_date() || date.date_value() == 0)
        put(names::VOUCHERWINDOW::Ctl::ODCMVHDATE(),
            core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE()));
    // Updated only after the comparison above; set earlier, a change of type would go unnoticed
    // and the old series' number would stay.
    PVTSERIES = sr;
    MACDRFLAG = found && rt::is_true(type(names::VNTYPE::Fld::VTACDRCRFL()));
    MACEDIT = found && rt::is_true(type(names::VNTYPE::Fld::VTACEDITFL()));
    MVTCRDAYS = static_cast<int32_t>(num(type(names::VNTYPE::Fld::VTCREDITDY())));
    MRVTYPE =
        found ? rt::padr(rt::string_or_empty(type(names::VNTYPE::Fld::VTRVTYPE())), 1).substr(0, 1) : std::string(" ");
    MRVDEC = static_cast<int32_t>(num(type(names::VNTYPE::Fld::VTRVDEC())));
    if (MRVTYPE == "C") {
        MRVPICT = "@A";
        MRVFS = Value(rt::create(::names::core::cls::CHARACTER10()));
    } else {
        // The picture always comes out ten characters wide. With 2 decimals it is seven nines, a
        // point and two nines; with none it is nine nines and one more.
        MRVPICT = std::string(static_cast<size_t>(std::max(0, 9 - MRVDEC)), '9') +
                  (MRVDEC > 0 ? "." + std::string(static_cast<size_t>(MRVDEC), '9') : std::string("9"));
        // The spec class is found by a name put together here: 2 decimals give NUMERIC10_2. If no
        // class has that name, plain NUMERIC10 is used.
        const std::string cls = MRVDEC > 0 ? "NUMERIC10_" + std::to_string(MRVDEC) : "NUMERIC10";
        MRVFS = rt::is_class(rt::Symbol(cls)) ? Value(rt::create(rt::Symbol(cls)))
                                              : Value(rt::create(::names::core::cls::NUMERIC10()));
    }
    rt::assign(ctl(names::VOUCHERWINDOW::Ctl::ODCMVHMREFVNO()), dbf::msg::FIELDSPEC(), MRVFS);
    rt::assign(ctl(names::VOUCHERWINDOW::Ctl::ODCMVHMREFVNO()), names::gui::EDIT::Msg::PICTURE(), Value(MRVPICT));
    // The edit now has its new spec and picture, so its value is put back in the matching form. A
    // reference of 25 becomes the number 25 for type N, otherwise the text 25 padded with blanks
    // on the left to ten characters.
    const Value ref = value(names::VOUCHERWINDOW::Ctl::ODCMVHMREFVNO());
    put(names::VOUCHERWINDOW::Ctl::ODCMVHMREFVNO(),
        REFVALUE(Value(rt::alltrim(ref.to_text()).empty() ? std::string(10, ' ')
                                                          : rt::padl(rt::alltrim(ref.to_text()), 10))));
    if (LAPPENDMODE) put(names::VOUCHERWINDOW::Ctl::ODCMVHDRPART(), Value(rt::alltrim(MSTDPART)));
    if (rt::alltrim(MACISNO).empty()) {
        master_edits(false);
        grid_size(true);
    } else {
        // The master account can be changed only in a new voucher whose header is not yet
        // accepted, while it has no lines, and if the type allows it. Once there are lines, their
        // totals are already shown against that account.
        master_edits(LAPPENDMODE && APPENDRECORD && detail_count() == 0 && MACEDIT);
        grid_size(false);
    }
    SETSCOPE({Value(true)});
    return true;
}

bool VOUCHERWINDOW::TBSLEVALID_MVHVTNAME(rt::Args) {
    Value types = ui::get_if(ctl(names::VOUCHERWINDOW::Ctl::ODCMVHVTNAME()), ::names::accounts::var::TBSERVER());
    // An empty name left as it was keeps the type the form has: the list
    // then stands on no row.
    if (types.is_object() && !rt::is_true(rt::send(types, dbf::msg::EOF_())) &&
        !rt::alltrim(rt::string_or_empty(value(names::VOUCHERWINDOW::Ctl::ODCMVHVTNAME()))).empty())
        put(names::VOUCHERWINDOW::Ctl::ODCMVHVTSERIES(),
            rt::send(types, dbf::msg::FIELDGET(), {Value(names::VNTYPE::Fld::VTSERIES())}));
    // Both calls read the series from its edit, so the picked type's series has to be put there
    // first.
    reference_heading();
    return VALIDVTSERIES();
}

// The code and name edits keep each other in step: choosing a code fills in the name, and the next
// method does the reverse. Both set MACISNO, padded to seven characters, since the rest of the
// form decides by that field whether there is a master account. Without a list attached nothing
// changes and the entry is accepted.
bool VOUCHERWINDOW::TBSLEVALID_MVHMACISNO(rt::Args) {
    Value acc = ui::get_if(ctl(names::VOUCHERWINDOW::Ctl::ODCMVHMACISNO()), ::names::accounts::var::TBSERVER());
    if (acc.is_object()) {
        put(names::VOUCHERWINDOW::Ctl::ODCMVHMACNAME(),
            rt::send(acc, dbf::msg::FIELDGET(), {Value(names::ACCOUNT::Fld::ACNAME())}));
        MACISNO = rt::padr(
            rt::string_or_empty(rt::send(acc, dbf::msg::FIELDGET(), {Value(names::ACCOUNT::Fld::ACISNO())})), 7);
    }
    return true;
}

// The counterpart for the name edit. The code is written into its edit too, because TBUPDATE saves
// the account from there.
bool VOUCHERWINDOW::TBSLEVALID_MVHMACNAME(rt::Args) {
    Value acc = ui::get_if(ctl(names::VOUCHERWINDOW::Ctl::ODCMVHMACNAME()), ::names::accounts::var::TBSERVER());
    if (acc.is_object()) {
        MACISNO = rt::padr(
            rt::string_or_empty(rt::send(acc, dbf::msg::FIELDGET(), {Value(names::ACCOUNT::Fld::ACISNO())})), 7);
        put(names::VOUCHERWINDOW::Ctl::ODCMVHMACISNO(), Value(MACISNO));
    }
    return true;
}

Value VOUCHERWINDOW::GLOBALUNIQUECHECK(rt::Args a) { return Value(unique_number(a)); }

bool VOUCHERWINDOW::unique_number(rt::Args a) {
    // A number of 0 or nil is refused without a message. Text goes on to the lookup, as the number
    // may arrive in its stored form.
    if (num(a[0]) == 0 && !a[0].is_string()) return false;
    // The key has the same layout as the VH_SR tag it is checked against: padded series, then the
    // number.
    const std::string key = series() + accounts::vouchers::six(a[0]);
    if (!rt::is_true(ui::TBFORM::GLOBALUNIQUECHECK({Value(key), a[1], a[2], names::VHEADER::Tag::VH_SR()})))
        return false;
    // Lines left without their header keep their number too.
    if (!LAPPENDMODE || !accounts::vouchers::number_has_lines(series(), accounts::vouchers::six(a[0]))) return true;
    if (rt::is_true(a[2])) core::ui().error_box(self(), "Duplicate Voucher No.:\r\nNot Allowed");
    return false;
}

bool VOUCHERWINDOW::TBVALID_MVHNO(rt::Args a) {
    // The third argument is forced to true, so a duplicate is always reported to the user here,
    // whatever the caller passed.
    if (!unique_number({a[0], a[1], Value(true)})) return false;
    // A new voucher's number typed is claimed as the proposed one was.
    if (LAPPENDMODE && GOGLOBALTABLE.is_object()) {
        if (!turn().claim_given(series(), accounts::vouchers::six(a[0]))) {
            core::ui().error_box(GOMAINWINDOW, turn().refusal());
            return false;
        }
        SETSCOPE({Value(true)});
        return true;
    }
    // A stored voucher is entered in the global number table under this station instead of being
    // claimed as new. If that is refused, the edit fails.
    if (GOGLOBALTABLE.is_object() && !rt::is_true(rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::ADDREC(),
                                                           {Value(MACHINEID), Value(LAPPENDMODE), Value(series()),
                                                            value(names::VOUCHERWINDOW::Ctl::ODCMVHNO()),
                                                            ctl(names::VOUCHERWINDOW::Ctl::ODCMVHNO())})))
        return false;
    SETSCOPE({Value(true)});
    return true;
}

// Secures the number when the form opens. A new voucher gets there through VALIDVTSERIES, which
// proposes and claims one; a stored voucher is entered in the global table, and that answer is
// returned. TBFORMUNLOAD undoes either.
Value VOUCHERWINDOW::TBFORMLOAD(rt::Args) {
    if (LAPPENDMODE) return Value(VALIDVTSERIES());
    if (!GOGLOBALTABLE.is_object()) return Value(true);
    return rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::ADDREC(),
                    {Value(MACHINEID), Value(false), Value(series()), value(names::VOUCHERWINDOW::Ctl::ODCMVHNO()),
                     ctl(names::VOUCHERWINDOW::Ctl::ODCMVHNO())});
}

// Created at the first claim and then kept, so that the proposed number and a typed one go through
// the same object. TBFORMUNLOAD looks at it to learn whether this form holds a claim at all.
accounts::vouchers::NumberTurn& VOUCHERWINDOW::turn() {
    if (!turn_) turn_ = std::make_shared<accounts::vouchers::NumberTurn>(MACHINEID);
    return *turn_;
}

Value VOUCHERWINDOW::TBFORMUNLOAD(rt::Args a) {
    // The new voucher's claim let go: as used once it is written, else
    // pending for the next voucher.
    if (turn_ && !turn_->number().empty()) {
        turn_->release(rt::is_true(a[0]));
        return Value(true);
    }
    // No claim was made, so the entry that ADDREC made for this station is taken out instead. The
    // first argument says whether the voucher was written.
    if (GOGLOBALTABLE.is_object())
        rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::DELREC(),
                 {Value(MACHINEID), Value(LAPPENDMODE), Value(series()), value(names::VOUCHERWINDOW::Ctl::ODCMVHNO()),
                  Value(rt::is_true(a[0])), Value("T")});
    return Value(true);
}

Value VOUCHERWINDOW::SETSCOPE(rt::Args a) {
    // The grid's rows are the shown voucher's lines; none before a voucher is shown.
    if (!rt::is_true(a[0]))
        if (auto* d = ui::as<gui::BARRAYSERVER>(lines()); d && !LAPPENDMODE) d->use(rt::Array());
    // The last line becomes the current one after each load. The key handlers and the modify and
    // remove checks act on the current line, so this also decides which one they start with.
    if (auto* d = ui::as<gui::BARRAYSERVER>(lines())) d->go_bottom();
    ui::send_if(TBDETAILBROWSER, gui::msg::REFRESH());
    return Value(true);
}

// Builds both totals again from the grid's rows, starting from zero. Serials are compared as text,
// which works because they have a fixed width of two: \"02\" sorts before \"10\", while \"2\"
// would not.
void VOUCHERWINDOW::CALCTOTALS() {
    MDRAMOUNT = MCRAMOUNT = 0;
    auto* d = ui::as<gui::BARRAYSERVER>(lines());
    if (!d) return;
    const int amount = d->field_index(names::VOUCHERLINESERVER::Fld::GLAMOUNT()),
              item = d->field_index(names::VOUCHERLINESERVER::Fld::GLISNO());
    for (const Value& row : d->rows()) {
        const rt::Array& r = row.array_value();
        add_line(num(r.get(static_cast<size_t>(amount))));
        const std::string serial = rt::string_or_empty(r.get(static_cast<size_t>(item)));
        if (serial > MVSISNO1) MVSISNO1 = serial;
    }
}

// Adds a signed amount to the side it belongs to: -50 goes to the debits as 50, and 50 goes to the
// credits. The sum is made in whole paise so that fractions do not drift: 0.10 and 0.20 are added
// as 10 and 20 and give 0.30.
void VOUCHERWINDOW::add_line(double amount) {
    using tables::accounts::paise, tables::accounts::rupees;
    if (amount < 0)
        MDRAMOUNT = rupees(paise(MDRAMOUNT) + paise(-amount));
    else
        MCRAMOUNT = rupees(paise(MCRAMOUNT) + paise(amount));
}

// The reverse of add_line, to be called with the amount the line had when it was added, sign
// included: -50 comes off the debits. When a line changes, its old amount has to be taken off
// before the new one is added.
void VOUCHERWINDOW::take_off_line(double amount) {
    using tables::accounts::paise, tables::accounts::rupees;
    if (amount > 0)
        MCRAMOUNT = rupees(std::llabs(paise(MCRAMOUNT) - paise(amount)));
    else
        MDRAMOUNT = rupees(std::llabs(paise(MDRAMOUNT) - paise(-amount)));
}

// Shows the totals and derives the master line from them. Without a master account the footers
// show the two sides as they are. With one, MVHAMOUNT is credits less debits: lines of 500 credit
// and 120 debit give 380, shown as the master's debit, and both footers show 500 when MACDRFLAG is
// set. Call it after each change to the totals, since TBVALIDATERECORD compares them with
// MVHAMOUNT.
void VOUCHERWINDOW::UPDATEFOOTER() {
    auto money = [](double x) { return Value(rt::transform(Value(x), "9999999999.99")); };
    if (rt::alltrim(MACISNO).empty()) {
        MVHAMOUNT = 0;
        if (ODRCOL.is_object()) rt::assign(ODRCOL, names::gui::BDATACOLUMN::Msg::FOOTER(), money(MDRAMOUNT));
        if (OCRCOL.is_object()) rt::assign(OCRCOL, names::gui::BDATACOLUMN::Msg::FOOTER(), money(MCRAMOUNT));
    } else {
        MVHAMOUNT = tables::accounts::round2(MCRAMOUNT - MDRAMOUNT);
        const double side = MACDRFLAG ? MCRAMOUNT : MDRAMOUNT;
        if (ODRCOL.is_object()) rt::assign(ODRCOL, names::gui::BDATACOLUMN::Msg::FOOTER(), money(side));
        if (OCRCOL.is_object()) rt::assign(OCRCOL, names::gui::BDATACOLUMN::Msg::FOOTER(), money(side));
        // The master line stands where the lines leave the voucher: a debit
        // when the credits are the larger.
        put(names::VOUCHERWINDOW::Ctl::ODCMVHMDRAMOUNT(), Value(MVHAMOUNT > 0 ? MVHAMOUNT : 0.0));
        put(names::VOUCHERWINDOW::Ctl::ODCMVHMCRAMOUNT(), Value(MVHAMOUNT < 0 ? -MVHAMOUNT : 0.0));
    }
    // Only the footer is redrawn; the rows have not changed.
    ui::send_if(TBDETAILBROWSER, ::names::accounts_windows::msg::REDRAW(),
                {Value(::names::accounts_windows::value::FOOTER())});
}

// Brings a reference into the kind of value the type expects. For type N the text is trimmed,
// padded to ten and read as a number; for other types the value passes through unchanged.
Value VOUCHERWINDOW::REFVALUE(const Value& x) {
    if (MRVTYPE == "N") return Value(tables::num(rt::val(rt::padl(rt::alltrim(x.to_text()), 10))));
    return x;
}

// Keeps a running sum of the lines' references on the master line, for types with numeric
// references. The sign says whether a line is added or taken off: with 100 shown, a reference of
// 25 and a sign of -1 leave 75. It does nothing without a master account, as there is no such
// line.
void VOUCHERWINDOW::UPDATEREFNO(const Value& ref, const Value& sign) {
    if (rt::alltrim(MACISNO).empty() || MRVTYPE != "N") return;
    const double now = num(value(names::VOUCHERWINDOW::Ctl::ODCMVHMREFVNO()));
    put(names::VOUCHERWINDOW::Ctl::ODCMVHMREFVNO(),
        Value(now + num(sign) * tables::num(rt::val(rt::alltrim(ref.to_text())))));
}

// Returns the reason the voucher cannot be accepted, or empty text when it can. A true first
// argument also asks for balanced lines; TBAPPEND_ passes false, because a new header has none
// yet.
Value VOUCHERWINDOW::TBVALIDATERECORD(rt::Args a) {
    if (!rt::alltrim(MACISNO).empty() &&
        rt::alltrim(rt::string_or_empty(value(names::VOUCHERWINDOW::Ctl::ODCMVHMACISNO()))).empty())
        return Value("Empty Master Account");
    if (rt::alltrim(rt::string_or_empty(value(names::VOUCHERWINDOW::Ctl::ODCMVHVTNAME()))).empty()) {
        rt::send(ctl(names::VOUCHERWINDOW::Ctl::ODCMVHVTNAME()), gui::msg::SETFOCUS());
        return Value("Empty Voucher Type");
    }
    if (num(value(names::VOUCHERWINDOW::Ctl::ODCMVHNO())) == 0) {
        rt::send(ctl(names::VOUCHERWINDOW::Ctl::ODCMVHNO()), gui::msg::SETFOCUS());
        return Value("Empty Voucher No");
    }
    if (rt::is_true(a[0])) {
        // With a master account MVHAMOUNT is the difference itself, so the result is 0 once
        // UPDATEFOOTER has run. Without one it is 0, and the lines must balance by themselves: 500
        // credit against 450 debit is reported as unbalanced by 50.00 Cr. Differences below
        // epsilon() pass as rounding.
        const double d = tables::accounts::round2((MCRAMOUNT - MDRAMOUNT) - MVHAMOUNT);
        if (std::fabs(d) >= tables::accounts::epsilon())
            return Value("Voucher is UnBalanced by " + rt::alltrim(rt::transform(Value(std::fabs(d)), "999999999.99")) +
                         (d < 0 ? " Dr" : " Cr"));
    }
    return Value("");
}

Value VOUCHERWINDOW::TBAPPEND_(rt::Args) {
    // The header of a new voucher is checked as for OK without its lines,
    // and stays unwritten until OK writes the voucher whole.
    if (!rt::is_true(TBVALID({Value(false), Value("")}))) return Value(false);
    // The type and number are closed once the header is accepted, because the lines entered from
    // now on belong to that series and number.
    for (const rt::Symbol& m : {names::VOUCHERWINDOW::Ctl::ODCMVHVTNAME(), names::VOUCHERWINDOW::Ctl::ODCMVHNO()})
        rt::send(ctl(m), gui::msg::DISABLE());
    master_edits(false);
    return Value(true);
}

// Reports success without adding a row. The header is first written by save_voucher in TBUPDATE,
// so a voucher given up before OK leaves no empty header behind.
Value VOUCHERWINDOW::SERVERAPPEND(rt::Args) { return Value(true); }

// Collects the voucher from the controls and rows, saves it, then deals with what depends on the
// stored lines. A failed save throws, so the steps after it do not run: the pending adjustments
// and the record of what was read stay as they were for another OK.
Value VOUCHERWINDOW::TBUPDATE(rt::Args a) {
    // Only OK writes: the voucher whole, header and lines in one.
    if (!rt::is_true(a[0])) return Value(true);
    const Value s = server_value();
    const std::string sr = series(), no = number_text();
    accounts::vouchers::EntryVoucher v;
    v.series = sr;
    v.number = no;
    // The voucher is new only while its header has not been written; otherwise the save has to
    // replace a stored one.
    v.fresh = LAPPENDMODE && APPENDRECORD;
    v.date = value(names::VOUCHERWINDOW::Ctl::ODCMVHDATE());
    v.ref_no = rt::string_or_empty(value(names::VOUCHERWINDOW::Ctl::ODCMVHREFVNO()));
    v.ref_date = value(names::VOUCHERWINDOW::Ctl::ODCMVHREFDATE());
    v.narration = rt::string_or_empty(value(names::VOUCHERWINDOW::Ctl::ODCMVHDRPART()));
    v.master = rt::padr(rt::string_or_empty(value(names::VOUCHERWINDOW::Ctl::ODCMVHMACISNO())), 7);
    // MACISNO decides whether there is a master account. When it is blank, whatever the edit still
    // shows is dropped.
    if (rt::alltrim(MACISNO).empty()) v.master = std::string(7, ' ');
    if (!rt::alltrim(v.master).empty() && MRVTYPE == "N")
        v.master_ref = rt::transform(value(names::VOUCHERWINDOW::Ctl::ODCMVHMREFVNO()), MRVPICT);
    if (auto* d = ui::as<gui::BARRAYSERVER>(lines())) {
        // Cells are found by field name here, so reading them back does not depend on the order of
        // the fields as filling them in TBREAD does.
        auto at = [d](const rt::Array& r, const rt::Symbol& f) {
            return r.get(static_cast<size_t>(d->field_index(f)));
        };
        for (const Value& row : d->rows()) {
            const rt::Array& r = row.array_value();
            accounts::vouchers::EntryLine l;
            l.serial = rt::string_or_empty(at(r, names::VOUCHERLINESERVER::Fld::GLISNO()));
            l.account = rt::string_or_empty(at(r, names::VOUCHERLINESERVER::Fld::GLACISNO()));
            // The signed amount is what gets saved. The debit and credit columns are for display
            // and are not read back.
            l.amount = num(at(r, names::VOUCHERLINESERVER::Fld::GLAMOUNT()));
            l.narration = rt::string_or_empty(at(r, names::VOUCHERLINESERVER::Fld::GLNARR()));
            l.ref = rt::string_or_empty(at(r, names::VOUCHERLINESERVER::Fld::GLREFVNO()));
            l.due = at(r, names::VOUCHERLINESERVER::Fld::GLDUEDATE());
            l.cheque = rt::string_or_empty(at(r, names::VOUCHERLINESERVER::Fld::GLCHEQUE()));
            v.lines.push_back(l);
        }
    }
    // The header row is written again from another handle: this one lets
    // go of the lock the framework took on it.
    auto* headers = ui::as<DBFSERVER>(s);
    if (headers && headers->used()) headers->unlock();
    // A refusal is shown once, by the form's OK it fails.
    std::string error;
    const std::string key = rt::padr(sr, 3).substr(0, 3) + accounts::vouchers::six(Value(no));
    // The record of what was read goes along only if it belongs to this very voucher, so that
    // save_voucher can compare it with what is stored now. For a new voucher, or another key, it
    // is left out.
    if (!v.fresh && read_key_ == key) v.read = read_;
    if (!accounts::vouchers::save_voucher(v, &error, true))
        throw rt::Error::make(rt::EG_WRITE, "", error.empty() ? "The voucher was not saved." : error);
    // What the form now shows is what it wrote.
    accounts::vouchers::EntryVoucher written;
    // Forgotten before the reload, so that a reload that fails leaves no outdated record behind.
    // After a good one, the next OK or delete is measured against what was just written.
    read_key_.clear();
    read_.reset();
    if (accounts::vouchers::load_voucher(sr, no, written)) {
        read_key_ = key;
        read_ = written.read;
    }
    // A cash account the voucher leaves in credit is told of, as each
    // balance change of its lines would.
    const Value cash = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CASH());
    // The cash account may be the master or stand on any line. The lines' codes are padded to
    // seven characters for the comparison, as the master's already is.
    bool touches = rt::string_or_empty(cash) == v.master;
    for (const auto& l : v.lines) touches = touches || rt::padr(l.account, 7) == rt::string_or_empty(cash);
    if (touches && ACCOUNT.is_object())
        rt::send(ACCOUNT, ::names::ACCOUNT::Msg::UPDATECURBAL(), {cash, Value(0.0), Value(true)});
    // Lines of accounts with credit days are adjusted against their bills now they are stored.
    const rt::Array pending = AADJUSTLINES;
    // Emptied before the windows open, so that a later OK does not offer the same adjustments
    // again.
    AADJUSTLINES = rt::Array();
    for (const Value& item : pending)
        rt::call_function(::names::accounts_windows::fn::LINKADJWINDOWDISPLAY(),
                          {Value(this), Value(sr), Value(no), item, Value(1), Value(), Value(), Value(false)});
    // The form stands on the header written, for the log and the list.
    if (headers && headers->used()) {
        headers->refresh();
        rt::send(s, dbf::msg::SEEK(), {Value(sr + no)});
    }
    return Value(true);
}

Value VOUCHERWINDOW::UPDATELOG(rt::Args) {
    const std::string series_list = rt::string_or_empty(GETLOGSERIES({}));
    if (series_list.find("/V/") == std::string::npos) return Value(true);
    // With a master account the net amount on it is logged, without its sign. Without one the
    // credit total is taken, which equals the debits in a balanced voucher.
    const double amount = std::fabs(rt::alltrim(MACISNO).empty() ? MCRAMOUNT : MVHAMOUNT);
    return ui::TBFORM::UPDATELOG(
        {Value("VHEADER"), value(names::VOUCHERWINDOW::Ctl::ODCMVHNO()), Value(0), Value(0), Value(amount)});
}

Value VOUCHERWINDOW::TBDELETE(rt::Args a) {
    // The header row goes with the lines, in one journal, from another
    // handle: this one lets go of the lock the framework took on it.
    const Value s = server_value();
    if (auto* headers = ui::as<DBFSERVER>(s); headers && headers->used()) headers->unlock();
    std::string error;
    // The voucher as the form read it, never another given its number since.
    const std::string key = rt::padr(series(), 3).substr(0, 3) + accounts::vouchers::six(Value(number_text()));
    // Null when the form's record is for another key or there is none; remove_voucher then has
    // nothing to compare with.
    const accounts::vouchers::EntryVoucher::Read* read = read_key_ == key && read_ ? &*read_ : nullptr;
    if (!accounts::vouchers::remove_voucher(series(), number_text(), true, &error, read)) return Value(false);
    if (auto* headers = ui::as<DBFSERVER>(s); headers && headers->used()) headers->refresh();
    // A missing argument counts as true. The table moves on from the removed row to the next, or
    // back by one when that runs past the end, so the list still stands on a row.
    if (a[0].is_nil() || rt::is_true(a[0])) {
        rt::send(s, dbf::msg::SKIP(), {Value(1)});
        if (rt::is_true(rt::send(s, dbf::msg::EOF_()))) rt::send(s, dbf::msg::SKIP(), {Value(-1)});
    }
    return Value();
}

// Refuses to change the current line once it is linked from either side, as its amount is then
// part of an adjustment. With no current line the base class decides.
Value VOUCHERWINDOW::TBMODIFY_(rt::Args a) {
    if (auto* d = ui::as<gui::BARRAYSERVER>(lines()); d && !d->eof()) {
        const double link = num(d->field(d->field_index(names::VOUCHERLINESERVER::Fld::GLLINK())));
        const double linked = num(d->field(d->field_index(names::VOUCHERLINESERVER::Fld::GLLINKED())));
        if (link != 0 || linked != 0) {
            core::ui().info_box(self(), "Can Not Modify", "Voucher already Linked");
            return Value(false);
        }
    }
    return ui::TBFORM::TBMODIFY(a);
}

// Asks CHKVNADJ about the current line's serial first; if the answer is no, the line stays and the
// base class is not reached.
Value VOUCHERWINDOW::TBREMOVE_(rt::Args a) {
    if (auto* d = ui::as<gui::BARRAYSERVER>(lines()); d && !d->eof()) {
        if (!CHKVNADJ(Value(series()), Value(number_text()),
                      d->field(d->field_index(names::VOUCHERLINESERVER::Fld::GLISNO()))))
            return Value(false);
    }
    return ui::TBFORM::TBREMOVE(a);
}

Value VOUCHERWINDOW::TBSETFOCUS(rt::Args) {
    // A stored voucher has its type and number closed, so the date is the first edit that can take
    // the focus there.
    rt::send(ctl(LAPPENDMODE ? names::VOUCHERWINDOW::Ctl::ODCMVHVTNAME() : names::VOUCHERWINDOW::Ctl::ODCMVHDATE()),
             gui::msg::SETFOCUS());
    return Value(true);
}

Value VOUCHERWINDOW::TBSHOW(rt::Args a) {
    // The heading depends on the credit days VALIDVTSERIES took from the type, so it is set just
    // before the form is shown.
    rt::assign(ctl(names::VOUCHERWINDOW::Ctl::ODCHEADDUEDATE()), gui::msg::CAPTION(),
               Value(MVTCRDAYS > 0 ? "Due Date" : "Eff.Date"));
    return ui::TBFORM::TBSHOW(a);
}

Value VOUCHERWINDOW::ADDTOOLBAR(rt::Args a) {
    // Wide enough for "Remove" in the form's font scaled to the screen.
    TBTBWIDTH = 52;
    ui::TBFORM::ADDTOOLBAR(a);
    TBTOOLBARADDGAP({});
    TBTOOLBARADD({Value("F6"), Value(::names::VOUCHERWINDOW::Msg::KEYF6()), Value("F6 => Create Cheque Entry")});
    // The adjustment buttons appear in edit mode only, since adjustments need lines that are
    // already stored.
    if (edit_mode()) {
        TBTOOLBARADD({Value("F2"), Value(::names::VOUCHERWINDOW::Msg::KEYF2()), Value("F2 => Enter Adjustments")});
        TBTOOLBARADD({Value("F3"), Value(::names::VOUCHERWINDOW::Msg::KEYF3()), Value("F3 => Display Adjustments")});
    }
    TBTOOLBARSHOW({});
    return Value();
}

Value VOUCHERWINDOW::KEYDOWN(gui::KEYEVENT* e) {
    using namespace VOUCHERWINDOW_decl;
    // The base handler may close the form. This reference keeps the object in memory until the
    // test of alive() below.
    rt::Ref<VOUCHERWINDOW> keep(this);
    const int key = e ? e->KEYCODE() : 0;
    // The modifier keys are read before the base handler runs, as they may have been released by
    // the time it returns.
    const bool plain = plain_key();
    Value r = ui::TBFORM::KEYDOWN(e);
    if (!plain || !alive()) return r;
    if (key == kF2)
        KEYF2();
    else if (key == kF3)
        KEYF3();
    else if (key == kF6)
        KEYF6();
    else if (key == kF10)
        ui::send_if(ctl(names::VOUCHERWINDOW::Ctl::ODCMVHDRPART()), names::ui::TBBUTTONSLE::Msg::OPENTABLE());
    return r;
}

// Opens the adjustments of the current line, with mode 1 from F2 to enter them and mode 2 from F3
// to display them. With no lines, or no current one, it returns true and opens nothing.
bool VOUCHERWINDOW::KEYADJUSTMENT(const Value& mode) {
    if (detail_count() <= 0) return true;
    // Adjustments are made against stored lines: a new voucher's lines are
    // adjusted once OK has written it.
    if (LAPPENDMODE && APPENDRECORD) return true;
    auto* d = ui::as<gui::BARRAYSERVER>(lines());
    if (!d || d->eof()) return true;
    rt::call_function(
        ::names::accounts_windows::fn::LINKADJWINDOWDISPLAY(),
        {Value(this), Value(series()), Value(number_text()),
         d->field(d->field_index(names::VOUCHERLINESERVER::Fld::GLISNO())), mode, Value(), Value(), Value(true)});
    return true;
}

bool VOUCHERWINDOW::KEYF2() { return KEYADJUSTMENT(Value(1)); }
bool VOUCHERWINDOW::KEYF3() { return KEYADJUSTMENT(Value(2)); }

bool VOUCHERWINDOW::KEYF6() {
    core::ui().info_box(GOMAINWINDOW, "Information", "Please Use PDC Issue Option");
    return true;
}

Value VOUCHERWINDOW::DESTROY(rt::Args a) {
    // The form's own tables are closed before the base class takes the window down. Clearing the
    // two values afterwards makes later casts of them fail, and the code above tests for that
    // before each use.
    for (Value* t : {&ACCOUNT, &VNTYPE})
        if (auto* s = ui::as<DBFSERVER>(*t); s && s->used()) s->CLOSE();
    ACCOUNT = VNTYPE = Value();
    return ui::TBFORM::DESTROY(a);
}

// ---- VOUCHERLINESERVER -------------------------------------------------------------------------

Value VOUCHERLINESERVER::INIT(rt::Args) {
    // Starts with the full field structure and no rows, so the grid can take its columns and its
    // order before a voucher is loaded.
    return ui::MRWLBARRAYSERVER::INIT(
        {Value(core::array_structure(VOUCHERLINESERVER_decl::kFields)), Value(rt::Array())});
}

const rt::Class& VOUCHERLINESERVER::static_class() {
    // Built once, at the first call; asking for the base class here makes sure that one is
    // registered first. POSTINIT creates the server by this name, so the text has to agree with
    // the names list.
    static const rt::Class& c =
        rt::ClassDef<VOUCHERLINESERVER>("VOUCHERLINESERVER", ui::MRWLBARRAYSERVER::static_class())
            .creatable()
            .declared()
            .build();
    return c;
}

const rt::Class& VOUCHERWINDOW::static_class() {
    using W = VOUCHERWINDOW;
    static const rt::Class& c =
        ui::window_class<W>("VOUCHERWINDOW", ui::TBFORM::static_class(), VOUCHERWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}

/*
 * Keeps the register of VAT payments: a list over the payment table and the form that edits one
 * payment and can book its voucher. Constant tables describe the controls, the bindings of edits
 * to fields and the list's columns, and the methods work from them. TBINIT fills the form for a
 * new entry and TBREAD from a stored record, while TBUPDATE writes the bound edits back. In
 * between, the validators keep dependent edits in step: the delay with its two dates, the bank's
 * code with its name, the voucher type with its series. PBCREATEVOUCHER puts the new voucher's
 * series and number into bound edits, and from there TBUPDATE carries them into the record.
 */
#include "accounts/windows/tax/vatpayment.h"

#include "accounts/tax/vatpayment.h"
#include "accounts/windows/formkit.h"
#include "accounts/windows/tax/names.cls.h"
#include "accounts/windows/tax/vatpayment.names.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/globaltable.names.h"
#include "core/names.cls.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "reports/names.var.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/returns.names.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/kit/byname.h"
#include "ui/controls/names.cls.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/grid/browser.names.h"
#include "ui/lookups/names.cls.h"
#include "ui/lookups/tablesle.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/seqno.h"
#include "util/ui.h"

namespace fsc = names::core::cls;
namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace VATPAYMENTWINDOW_decl {

using gui::ControlKind;
// ES_AUTOHSCROLL lets the text run on past the width of the box. The remark needs it: TBINIT gives
// it 255 characters in an edit 188 units wide.
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
// The three lookup edits use this style: bank code, bank name and voucher type name. Windows turns
// typed letters into capitals as they are entered.
constexpr uint32_t kCaps = gui::ES_UPPERCASE | kEdit;

// Two columns of rows: the labels at the left edge and from the middle.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMENTRYNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {106, 4, 40, 12}, kEdit, "Entry No."},
    {101, "ODCMCHALLANNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {228, 4, 62, 12}, kEdit, "Challan No."},
    {102, "ODCMFROMDATE", &uic::TBDATESLE, ControlKind::Edit, "", {106, 20, 50, 12}, kEdit, "Tax Period From"},
    {103, "ODCMTODATE", &uic::TBDATESLE, ControlKind::Edit, "", {228, 20, 50, 12}, kEdit, "Tax Period To"},
    {104, "ODCMDUEDATE", &uic::TBDATESLE, ControlKind::Edit, "", {106, 36, 50, 12}, kEdit, "Due Date"},
    {105, "ODCMDPDATE", &uic::TBDATESLE, ControlKind::Edit, "", {228, 36, 50, 12}, kEdit, "Date of Deposit"},
    {106, "ODCMTAXDUE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {106, 52, 56, 12}, kEdit, "Tax Due"},
    {107, "ODCMDPAMT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {228, 52, 62, 12}, kEdit, "Amount Deposited"},
    {108, "ODCMDELAY", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {106, 68, 30, 12}, kEdit, "Delay"},
    {109, "ODCMLATEFEE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {228, 68, 62, 12}, kEdit, "Late Fees"},
    {110,
     "ODCMINTDATE",
     &uic::TBDATESLE,
     ControlKind::Edit,
     "",
     {106, 84, 50, 12},
     kEdit,
     "Date of Deposit of Interest"},
    {111, "ODCMINTPAY", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {228, 84, 62, 12}, kEdit, "Interest Payable"},
    {112, "ODCMACISNO", &lkc::EACCOUNTCODESLE, ControlKind::Edit, "", {106, 100, 40, 12}, kCaps, "Bank"},
    {113, "ODCMACNAME", &lkc::EACCOUNTNAMESLE, ControlKind::Edit, "", {148, 100, 146, 12}, kCaps, "Bank"},
    {114, "ODCMBRANCH", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {106, 116, 188, 12}, kEdit, "Branch"},
    {115, "ODCMTREASURY", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {106, 132, 188, 12}, kEdit, "Treasury"},
    {116, "ODCMREMARK", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {106, 148, 188, 12}, kEdit, "Remarks"},
    {117, "", nullptr, ControlKind::Text, "Tax Period From", {4, 22, 100, 10}},
    {118, "", nullptr, ControlKind::Text, "Tax Period To", {164, 22, 62, 10}},
    {119, "", nullptr, ControlKind::Text, "Due Date", {4, 38, 100, 10}},
    {120, "", nullptr, ControlKind::Text, "Tax Due", {4, 54, 100, 10}},
    {121, "", nullptr, ControlKind::Text, "Amount Deposited", {164, 54, 62, 10}},
    {122, "", nullptr, ControlKind::Text, "Date of Deposit", {164, 38, 62, 10}},
    {123, "", nullptr, ControlKind::Text, "Delay", {4, 70, 100, 10}},
    {124, "", nullptr, ControlKind::Text, "Interest Payable", {164, 86, 62, 10}},
    {125, "", nullptr, ControlKind::Text, "Date of Deposit of Interest", {4, 86, 100, 10}},
    {126, "", nullptr, ControlKind::Text, "Entry No.", {4, 6, 100, 10}},
    {127, "", nullptr, ControlKind::Text, "Remarks", {4, 150, 100, 10}},
    {128, "", nullptr, ControlKind::Text, "Challan No.", {164, 6, 62, 10}},
    {129, "", nullptr, ControlKind::Text, "Late Fees", {164, 70, 62, 10}},
    {130, "", nullptr, ControlKind::Text, "Bank", {4, 102, 100, 10}},
    {131, "", nullptr, ControlKind::Text, "Branch", {4, 118, 100, 10}},
    {132, "", nullptr, ControlKind::Text, "Treasury", {4, 134, 100, 10}},
    {133,
     "ODCMVHVTSERIES",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {106, 166, 24, 12},
     kEdit,
     "Voucher Type (Voucher Entry)"},
    {134,
     "ODCMVHVTNAME",
     &lkc::EVNTYPENAMESLE,
     ControlKind::Edit,
     "",
     {132, 166, 162, 12},
     kCaps,
     "Voucher Type (Voucher Entry)"},
    {135, "ODCSC_VHVTSERIES", &uic::TBFIXEDTEXT, ControlKind::Text, "Voucher Type:", {4, 168, 100, 10}},
    {136,
     "OCCPBCREATEVOUCHER",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Create Voucher",
     {4, 184, 100, 14},
     0,
     "Create Voucher"},
    {137, "ODCMVTSR", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {106, 185, 40, 12}, kEdit, "Voucher Series"},
    {138, "ODCMVTNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {148, 185, 60, 12}, kEdit, "Voucher No"},
};
// The lowest control is the voucher button, which starts at 184 and is 14 high, so it ends at 198
// of the window's 217. The rows above it stand 16 apart, so another row has to fit into the 19
// units that remain or the height has to grow.
constexpr ui::WindowDecl kWindow{"VATPAYMENTWindow",  {0, 0, 300, 217}, "VAT Payment",
                                 {"MS Shell Dlg", 8}, kControls,        &names::tables_accounts::cls::VATPAY};

// The fields and their edits, in the table's order.
constexpr ui::FieldBinding kBindings[] = {
    {&names::VATPAYMENTWINDOW::Ctl::ODCMENTRYNO, &names::VATPAY::Fld::VPSEQNO},
    {&names::VATPAYMENTWINDOW::Ctl::ODCMFROMDATE, &names::VATPAY::Fld::VPFRDATE},
    {&names::VATPAYMENTWINDOW::Ctl::ODCMTODATE, &names::VATPAY::Fld::VPTODATE},
    {&names::VATPAYMENTWINDOW::Ctl::ODCMDUEDATE, &names::VATPAY::Fld::VPDUEDATE},
    {&names::VATPAYMENTWINDOW::Ctl::ODCMTAXDUE, &names::VATPAY::Fld::VPTAXDUE},
    {&names::VATPAYMENTWINDOW::Ctl::ODCMDPAMT, &names::VATPAY::Fld::VPDPAMT},
    {&names::VATPAYMENTWINDOW::Ctl::ODCMDPDATE, &names::VATPAY::Fld::VPDPDATE},
    {&names::VATPAYMENTWINDOW::Ctl::ODCMDELAY, &names::VATPAY::Fld::VPDELAY},
    {&names::VATPAYMENTWINDOW::Ctl::ODCMINTPAY, &names::VATPAY::Fld::VPINTPAY},
    {&names::VATPAYMENTWINDOW::Ctl::ODCMINTDATE, &names::VATPAY::Fld::VPINTDATE},
    {&names::VATPAYMENTWINDOW::Ctl::ODCMREMARK, &names::VATPAY::Fld::VPREMARK},
    {&names::VATPAYMENTWINDOW::Ctl::ODCMCHALLANNO, &names::VATPAY::Fld::VPCHLNNO},
    {&names::VATPAYMENTWINDOW::Ctl::ODCMACISNO, &names::VATPAY::Fld::VPBACISNO},
    {&names::VATPAYMENTWINDOW::Ctl::ODCMBRANCH, &names::VATPAY::Fld::VPBRANCH},
    {&names::VATPAYMENTWINDOW::Ctl::ODCMTREASURY, &names::VATPAY::Fld::VPTNAME},
    {&names::VATPAYMENTWINDOW::Ctl::ODCMLATEFEE, &names::VATPAY::Fld::VPLTFEE},
    {&names::VATPAYMENTWINDOW::Ctl::ODCMVTSR, &names::VATPAY::Fld::VPVHVTSR, ui::kBound,
     &fsc::CHARACTER20},  // shows the voucher made
    {&names::VATPAYMENTWINDOW::Ctl::ODCMVTNO, &names::VATPAY::Fld::VPVHNO, ui::kBound, &fsc::CHARACTER20},
    // The account name has no field of its own; the voucher type's
    // series edit takes no field spec.
    {&names::VATPAYMENTWINDOW::Ctl::ODCMACNAME, nullptr, ui::kOwnValue, &fsc::CHARACTER40},
};
// INIT, TBREAD and TBUPDATE all work from this one table. An edit bound here gets its field spec,
// is filled from the record and is written back without a change to those methods. An edit left
// out, such as ODCMVHVTSERIES, has to be filled by hand, as TBREAD does.
constexpr ui::FieldsDecl kFields{&names::tables_accounts::cls::VATPAY, kBindings};

// A row holds the heading, the field and the width. Both the grid's own columns and the rows
// returned by GETBROWSERCOL come from this table, so the two can't drift apart.
constexpr ui::ColumnDecl kColumns[] = {
    {"Entry No", &names::VATPAY::Fld::VPSEQNO, 10},
    {"Tax Period From Date", &names::VATPAY::Fld::VPFRDATE, 20},
    {"Tax Period To Date", &names::VATPAY::Fld::VPTODATE, 20},
    {"Due Date", &names::VATPAY::Fld::VPDUEDATE, 15},
    {"Date of Deposit", &names::VATPAY::Fld::VPDPDATE, 15},
    {"Delay", &names::VATPAY::Fld::VPDELAY, 10},
    {"Tax Due", &names::VATPAY::Fld::VPTAXDUE, 8},
    {"Amount Deposited ", &names::VATPAY::Fld::VPDPAMT, 18},
    {"Date of deposit of interest", &names::VATPAY::Fld::VPINTDATE, 20},
    {"Interest Payable", &names::VATPAY::Fld::VPINTPAY, 20},
    {"Remarks", &names::VATPAY::Fld::VPREMARK, 80},
    {"Vh.Series", &names::VATPAY::Fld::VPVHVTSR, 10},
    {"Vhno", &names::VATPAY::Fld::VPVHNO, 10},
};

}  // namespace VATPAYMENTWINDOW_decl

namespace vatpaymentwin_cpp {

using namespace formkit;

}  // namespace vatpaymentwin_cpp

using namespace vatpaymentwin_cpp;

// ---- the list ---------------------------------------------------------------------------------

Value VATPAYMENTBROWSER::POSTINIT(rt::Args a) {
    // Names the form that belongs to this list. It is set before the base class's POSTINIT runs at
    // the end of the method.
    TBWINDOWSYM = Value(names::accounts_windows_tax::cls::VATPAYMENTWINDOW());
    set_list_caption("VAT Payment Information");
    // The table is opened in the order of the tag VP_SR, the same one that TBINIT numbers new
    // entries by and GLOBALUNIQUECHECK passes on.
    Value s(tables::open_table(names::tables_accounts::cls::VATPAY(),
                               {Value(), Value(), Value(true), Value(), names::VATPAY::Tag::VP_SR()}));
    // The columns need both a grid and an opened table. If either is missing this step is passed
    // over and the base class still gets its call.
    if (ui::TBBROWSER* g = grid(); g && s.is_object()) ui::use_columns(Value(g), s, VATPAYMENTWINDOW_decl::kColumns);
    // The table opened here takes the place of the caller's third argument; the other three go on
    // as they came.
    return ui::TBTABLE::POSTINIT({a[0], a[1], s, a[3]});
}

// Takes no account of its arguments: the answer is the same fixed set of columns whatever the list
// is showing.
Value VATPAYMENTBROWSER::GETBROWSERCOL(rt::Args) {
    return Value(ui::column_rows(VATPAYMENTWINDOW_decl::kColumns));
}

const rt::Class& VATPAYMENTBROWSER::static_class() {
    using B = VATPAYMENTBROWSER;
    // The class is built on the first call and kept in a static, so later calls return the same
    // object.
    static const rt::Class& c = rt::ClassDef<B>("VATPAYMENTBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- the form ---------------------------------------------------------------------------------

Value VATPAYMENTWINDOW::INIT(rt::Args a) {
    using namespace VATPAYMENTWINDOW_decl;
    // The steps up to finish look up controls by name, so they stand after begin, which takes the
    // declaration of those controls.
    begin(kWindow, a);
    ui::give_field_specs(*this, kFields);
    // The small font is for the voucher type's label alone. If either the font or the label is
    // missing, the label keeps the font it has.
    Value small(rt::create(names::platform_gui::cls::FONT(), {Value(), Value(8), Value("Microsoft Sans Serif")}));
    if (Value label = ctl(*this, names::VATPAYMENTWINDOW::Ctl::ODCSC_VHVTSERIES());
        label.is_object() && small.is_object())
        rt::assign(label, gui::msg::FONT(), small);
    // These four edits show results and are not typed into. The delay comes from set_delay, the
    // voucher type's series from the type picked by name, and the voucher's series and number from
    // PBCREATEVOUCHER. The code still fills them through put while they are disabled.
    for (const rt::Symbol& m :
         {names::VATPAYMENTWINDOW::Ctl::ODCMDELAY(), names::VATPAYMENTWINDOW::Ctl::ODCMVHVTSERIES(),
          names::VATPAYMENTWINDOW::Ctl::ODCMVTSR(), names::VATPAYMENTWINDOW::Ctl::ODCMVTNO()})
        enable(*this, m, false);
    finish(kWindow, a);
    set_caption("VAT Payment");
    return Value();
}

Value VATPAYMENTWINDOW::POSTINIT(rt::Args a) {
    // The bank's two edits open their account list on Enter; the voucher
    // type offers only the types entered through the voucher form.
    for (const rt::Symbol& m : {names::VATPAYMENTWINDOW::Ctl::ODCMACISNO(), names::VATPAYMENTWINDOW::Ctl::ODCMACNAME()})
        if (Value e = ctl(*this, m); has_list(e))
            rt::send(e, names::reports::msg::CREATETABLE(), {Value(), Value(), Value(true)});
    // The voucher type is handled in steps that depend on each other: a blank value first, then
    // the list, then the filter on that list. If the control has no list, the two list steps are
    // left out and the rest goes on.
    if (Value t = ctl(*this, names::VATPAYMENTWINDOW::Ctl::ODCMVHVTNAME()); t.is_object()) {
        rt::assign(t, gui::msg::VALUE(), Value(std::string(20, ' ')));
        if (has_list(t)) {
            rt::send(t, names::reports::msg::CREATETABLE());
            // The filter is an expression evaluated on the voucher type rows and keeps those whose
            // VTWBLOCK is empty. It follows CREATETABLE because it is meant for the table made
            // there.
            rt::assign(t, names::ui::TBBROWSER::Msg::TBFILTER(), Value("Empty(VTWBLOCK)"));
        }
        // RETURNVALUE is assigned only if the control's class has such an assign, so a control of
        // another class is left alone here. TBREAD makes the same check.
        if (rt::is_assign(*t.object_value(), names::reports::var::RETURNVALUE()))
            rt::assign(t, names::reports::var::RETURNVALUE(),
                       get(*this, names::VATPAYMENTWINDOW::Ctl::ODCMVHVTSERIES()));
    }
    return ui::TBFORM::POSTINIT(a);
}

// Every edit that an earlier record may have filled is set again here, so nothing of that record
// shows in the new entry. The base class's TBINIT comes last and finds the form already filled.
Value VATPAYMENTWINDOW::TBINIT(rt::Args a) {
    // The block turns the entry number of the record it is given into the next one, 41 into 42 for
    // example. Passing VP_SR keeps the search in entry number order.
    Value next = GENSEQNO(
        server_value(), Value(rt::make_block([](rt::Args b) {
            return Value(number(rt::send(b[0], dbf::msg::FIELDGET(), {Value(names::VATPAY::Fld::VPSEQNO())})) + 1);
        })),
        names::VATPAY::Tag::VP_SR());
    // When GENSEQNO brings back something other than a number, the entry gets number 1.
    put(*this, names::VATPAYMENTWINDOW::Ctl::ODCMENTRYNO(), next.is_number() ? next : Value(1));
    // The program's current date setting is used, with the computer's date passed along as the
    // default.
    const Value today =
        core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE(), Value::date(rt::today()));
    // All five dates start out equal. Due date and date of deposit therefore agree with the delay
    // of 0 that is set next, without a call to set_delay.
    for (const rt::Symbol& m :
         {names::VATPAYMENTWINDOW::Ctl::ODCMFROMDATE(), names::VATPAYMENTWINDOW::Ctl::ODCMTODATE(),
          names::VATPAYMENTWINDOW::Ctl::ODCMDUEDATE(), names::VATPAYMENTWINDOW::Ctl::ODCMDPDATE(),
          names::VATPAYMENTWINDOW::Ctl::ODCMINTDATE()})
        put(*this, m, today);
    for (const rt::Symbol& m : {names::VATPAYMENTWINDOW::Ctl::ODCMDELAY(), names::VATPAYMENTWINDOW::Ctl::ODCMTAXDUE(),
                                names::VATPAYMENTWINDOW::Ctl::ODCMDPAMT(), names::VATPAYMENTWINDOW::Ctl::ODCMINTPAY(),
                                names::VATPAYMENTWINDOW::Ctl::ODCMLATEFEE()})
        put(*this, m, Value(0));
    // The blanks give the edits empty strings of a set length. The bank code gets 7, the length to
    // which TBREAD pads it for its search, and the voucher type's series below gets 3, the length
    // PBCREATEVOUCHER pads to.
    put(*this, names::VATPAYMENTWINDOW::Ctl::ODCMREMARK(), Value(std::string(255, ' ')));
    put(*this, names::VATPAYMENTWINDOW::Ctl::ODCMCHALLANNO(), Value(std::string(10, ' ')));
    put(*this, names::VATPAYMENTWINDOW::Ctl::ODCMACISNO(), Value(std::string(7, ' ')));
    for (const rt::Symbol& m : {names::VATPAYMENTWINDOW::Ctl::ODCMACNAME(), names::VATPAYMENTWINDOW::Ctl::ODCMBRANCH(),
                                names::VATPAYMENTWINDOW::Ctl::ODCMTREASURY()})
        put(*this, m, Value(std::string(30, ' ')));
    put(*this, names::VATPAYMENTWINDOW::Ctl::ODCMVHVTSERIES(), Value(std::string(3, ' ')));
    put(*this, names::VATPAYMENTWINDOW::Ctl::ODCMVHVTNAME(), Value(std::string(6, ' ')));
    // A voucher made for the entry before is neither shown nor kept.
    put(*this, names::VATPAYMENTWINDOW::Ctl::ODCMVTSR(), Value(""));
    put(*this, names::VATPAYMENTWINDOW::Ctl::ODCMVTNO(), Value(""));
    // The button may still be disabled from the entry shown before, either because TBREAD found a
    // voucher on it or because one was just made. A new entry has none, so the button comes back.
    enable(*this, names::VATPAYMENTWINDOW::Ctl::OCCPBCREATEVOUCHER(), true);
    if (Value c = ctl(*this, names::VATPAYMENTWINDOW::Ctl::ODCMENTRYNO()); c.is_object())
        rt::send(c, gui::msg::SETFOCUS());
    return ui::TBFORM::TBINIT(a);
}

// Fills the bound edits from the record, then the three that have no field of their own to be read
// from: bank name, voucher type series and voucher type name.
Value VATPAYMENTWINDOW::TBREAD(rt::Args a) {
    using namespace VATPAYMENTWINDOW_decl;
    Value s = server_value();
    ui::read_fields(*this, kFields, s);
    std::string name;
    // The record keeps only the bank's code, so the name is looked up in the accounts. It starts
    // out empty and is put into the edit in any case, so an unknown code or a table that can't be
    // opened clears the name left by the previous record.
    if (rt::Ref<DBFSERVER> accounts =
            tables::open_table(names::tables_accounts::cls::ACCOUNT(),
                               {Value(), Value(true), Value(true), Value(), names::ACCOUNT::Tag::AC_SR()})) {
        // The code is padded to 7 characters to match the index key: "B12" is searched for as
        // "B12" and four blanks. string_or_empty turns a value that isn't a string into one that
        // padr can take.
        if (accounts->seek(
                Value(rt::padr(rt::string_or_empty(get(*this, names::VATPAYMENTWINDOW::Ctl::ODCMACISNO())), 7)), false))
            name = rt::string_or_empty(accounts->get(names::ACCOUNT::Fld::ACNAME()));
        // The accounts table was opened for this one search, so it is closed again here, whether
        // or not the code was found.
        accounts->CLOSE();
    }
    put(*this, names::VATPAYMENTWINDOW::Ctl::ODCMACNAME(), Value(name));
    // VPVHVTSR feeds two edits. read_fields has put it into ODCMVTSR beside the voucher's number,
    // and here it also sets the voucher type's series, and through RETURNVALUE the type's name.
    const Value series = rt::send(s, dbf::msg::FIELDGET(), {Value(names::VATPAY::Fld::VPVHVTSR())});
    put(*this, names::VATPAYMENTWINDOW::Ctl::ODCMVHVTSERIES(), series);
    if (Value t = ctl(*this, names::VATPAYMENTWINDOW::Ctl::ODCMVHVTNAME());
        t.is_object() && rt::is_assign(*t.object_value(), names::reports::var::RETURNVALUE()))
        rt::assign(t, names::reports::var::RETURNVALUE(), series);
    // An entry whose voucher is made keeps it: a second voucher for the one
    // deposit would book it twice.
    enable(*this, names::VATPAYMENTWINDOW::Ctl::OCCPBCREATEVOUCHER(),
           rt::alltrim(rt::string_or_empty(rt::send(s, dbf::msg::FIELDGET(), {Value(names::VATPAY::Fld::VPVHNO())})))
               .empty());
    if (Value c = ctl(*this, names::VATPAYMENTWINDOW::Ctl::ODCMENTRYNO()); c.is_object())
        rt::send(c, gui::msg::SETFOCUS());
    return ui::TBFORM::TBREAD(a);
}

Value VATPAYMENTWINDOW::TBUPDATE(rt::Args a) {
    // The edits are written before the base class's TBUPDATE is called. The bound edits include
    // ODCMVTSR and ODCMVTNO, so this is the step that ties a voucher made by PBCREATEVOUCHER to
    // its entry.
    ui::write_fields(*this, VATPAYMENTWINDOW_decl::kFields, server_value());
    return ui::TBFORM::TBUPDATE(a);
}

// Announces the entry number to the global table under the key "VP". TBFORMUNLOAD uses the same
// key and the same edit, so the calls belong together. Without a global table there is nothing to
// announce and the form may load.
Value VATPAYMENTWINDOW::TBFORMLOAD(rt::Args) {
    if (!GOGLOBALTABLE.is_object()) return Value(true);
    // A new entry hands over the edit itself and not its value, with GENERATENO asked for the
    // number. An existing entry takes the other way below and passes the number it already has as
    // well.
    if (LAPPENDMODE)
        return rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::GENERATENO(),
                        {Value(MACHINEID), ctl(*this, names::VATPAYMENTWINDOW::Ctl::ODCMENTRYNO()), Value("VP")});
    return rt::send(
        GOGLOBALTABLE, names::GLOBALTABLE::Msg::ADDREC(),
        {Value(MACHINEID), Value(false), Value("VP"), get(*this, names::VATPAYMENTWINDOW::Ctl::ODCMENTRYNO()),
         ctl(*this, names::VATPAYMENTWINDOW::Ctl::ODCMENTRYNO())});
}

// The counterpart of TBFORMLOAD. The entry number is read from the edit at this moment, and
// LAPPENDMODE is passed so that DELREC is told which of the two ways the form was loaded.
Value VATPAYMENTWINDOW::TBFORMUNLOAD(rt::Args a) {
    if (!GOGLOBALTABLE.is_object()) return Value(true);
    return rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::DELREC(),
                    {Value(MACHINEID), Value(LAPPENDMODE), Value("VP"),
                     get(*this, names::VATPAYMENTWINDOW::Ctl::ODCMENTRYNO()), a[0], Value("T")});
}

Value VATPAYMENTWINDOW::GLOBALUNIQUECHECK(rt::Args a) {
    // The fourth argument is fixed to the entry number's tag, and whatever the caller passed there
    // is not used.
    return ui::TBFORM::GLOBALUNIQUECHECK({a[0], a[1], a[2], names::VATPAY::Tag::VP_SR()});
}

// Works out the delay from the date of deposit, given first, and the due date, given second. The
// order matters, as swapping them would reverse the meaning of the difference. The edit is
// disabled, so the user can't correct the result by hand.
void VATPAYMENTWINDOW::set_delay() {
    put(*this, names::VATPAYMENTWINDOW::Ctl::ODCMDELAY(),
        Value(accounts::tax::delay_days(day(get(*this, names::VATPAYMENTWINDOW::Ctl::ODCMDPDATE())),
                                        day(get(*this, names::VATPAYMENTWINDOW::Ctl::ODCMDUEDATE())))));
}

// The delay depends on both dates, so this check and the one for the due date each recompute it.
// Both answer true and never hold the user in the edit.
Value VATPAYMENTWINDOW::TBVALID_MDPDATE(rt::Args) {
    set_delay();
    return Value(true);
}

Value VATPAYMENTWINDOW::TBVALID_MDUEDATE(rt::Args) {
    set_delay();
    return Value(true);
}

// Picking or typing a bank code brings up its name, and TBSLEVALID_MACNAME does the reverse. When
// lookup_row yields no row the other edit is left as it was, and the answer is true all the same.
Value VATPAYMENTWINDOW::TBSLEVALID_MACISNO(rt::Args) {
    if (Value s = lookup_row(*this, names::VATPAYMENTWINDOW::Ctl::ODCMACISNO()); s.is_object())
        put(*this, names::VATPAYMENTWINDOW::Ctl::ODCMACNAME(),
            rt::send(s, dbf::msg::FIELDGET(), {Value(names::ACCOUNT::Fld::ACNAME())}));
    return Value(true);
}

Value VATPAYMENTWINDOW::TBSLEVALID_MACNAME(rt::Args) {
    if (Value s = lookup_row(*this, names::VATPAYMENTWINDOW::Ctl::ODCMACNAME()); s.is_object())
        put(*this, names::VATPAYMENTWINDOW::Ctl::ODCMACISNO(),
            rt::send(s, dbf::msg::FIELDGET(), {Value(names::ACCOUNT::Fld::ACISNO())}));
    return Value(true);
}

// The name is what the user picks, but PBCREATEVOUCHER reads the series, so the row's VTSERIES is
// copied into the disabled series edit here.
Value VATPAYMENTWINDOW::TBSLEVALID_MVHVTNAME(rt::Args) {
    if (Value s = lookup_row(*this, names::VATPAYMENTWINDOW::Ctl::ODCMVHVTNAME()); s.is_object())
        put(*this, names::VATPAYMENTWINDOW::Ctl::ODCMVHVTSERIES(),
            rt::send(s, dbf::msg::FIELDGET(), {Value(names::VNTYPE::Fld::VTSERIES())}));
    return Value(true);
}

// Returns true once the voucher is made and shown. On false, because the user declined the account
// or the voucher couldn't be made, the form's edits and the button are unchanged.
bool VATPAYMENTWINDOW::PBCREATEVOUCHER() {
    // The voucher needs the account with the code VPAYAC, so its presence is settled first. If it
    // is missing the user is asked, and No ends the method before anything is gathered or booked.
    if (!accounts::tax::vat_payable_exists()) {
        if (!util::ui().yes_no_box(GOMAINWINDOW, "!! CAREFULL !!",
                                   "Vat Payable A/c With Code VPAYAC is not found in Account Master.Do you want to "
                                   "Create",
                                   false))
            return false;
        accounts::tax::add_vat_payable_account();
    }
    // The voucher is made from what the edits show now, not from the stored record, so changes not
    // yet saved are part of it. The member due is the due date; the amount in the Tax Due edit is
    // not handed over.
    accounts::tax::VatPayment p;
    p.series = rt::string_or_empty(get(*this, names::VATPAYMENTWINDOW::Ctl::ODCMVHVTSERIES()));
    p.bank = rt::string_or_empty(get(*this, names::VATPAYMENTWINDOW::Ctl::ODCMACISNO()));
    // TBINIT fills the remark with 255 blanks, so a short text can arrive with a long tail of
    // them. Trimming on the right takes the tail off and leaves blanks within the text alone.
    p.remark = rt::rtrim(rt::string_or_empty(get(*this, names::VATPAYMENTWINDOW::Ctl::ODCMREMARK())));
    p.from = day(get(*this, names::VATPAYMENTWINDOW::Ctl::ODCMFROMDATE()));
    p.to = day(get(*this, names::VATPAYMENTWINDOW::Ctl::ODCMTODATE()));
    p.due = day(get(*this, names::VATPAYMENTWINDOW::Ctl::ODCMDUEDATE()));
    p.deposit = number(get(*this, names::VATPAYMENTWINDOW::Ctl::ODCMDPAMT()));
    p.late_fee = number(get(*this, names::VATPAYMENTWINDOW::Ctl::ODCMLATEFEE()));
    p.interest = number(get(*this, names::VATPAYMENTWINDOW::Ctl::ODCMINTPAY()));
    std::string voucher;
    // The number comes back through the second argument and is used only after success.
    if (!accounts::tax::make_vat_payment_voucher(p, voucher)) return false;
    // The series shown is the one handed to the voucher, padded to 3 characters: "B" becomes "B"
    // and two blanks.
    put(*this, names::VATPAYMENTWINDOW::Ctl::ODCMVTSR(), Value(rt::padr(p.series, 3)));
    put(*this, names::VATPAYMENTWINDOW::Ctl::ODCMVTNO(), Value(voucher));
    // With the button disabled, a second press can't book the same deposit again. TBREAD keeps
    // this up later by looking for a voucher number in the record.
    enable(*this, names::VATPAYMENTWINDOW::Ctl::OCCPBCREATEVOUCHER(), false);
    // The button just pressed had the focus and is now disabled, so the focus goes to the remark,
    // an edit the user can type in.
    if (Value c = ctl(*this, names::VATPAYMENTWINDOW::Ctl::ODCMREMARK()); c.is_object())
        rt::send(c, gui::msg::SETFOCUS());
    return true;
}

Value VATPAYMENTWINDOW::ADDTOOLBAR(rt::Args a) {
    // The width is set before the base class's ADDTOOLBAR is called, which does the building.
    TBTBWIDTH = 52;
    return ui::TBFORM::ADDTOOLBAR(a);
}

const rt::Class& VATPAYMENTWINDOW::static_class() {
    using W = VATPAYMENTWINDOW;
    // Besides registering the window with its declaration, this gives the class a read access
    // GLOBALSR with the value "VP". It is the same key that TBFORMLOAD and TBFORMUNLOAD pass as a
    // literal, so a change of the key has to be made in all of these places.
    static const rt::Class& c =
        ui::window_class<W>("VATPAYMENTWINDOW", ui::TBFORM::static_class(), VATPAYMENTWINDOW_decl::kWindow)
            .declared()
            .access("GLOBALSR", std::function<Value(W&)>([](W&) { return Value("VP"); }))
            .build();
    return c;
}

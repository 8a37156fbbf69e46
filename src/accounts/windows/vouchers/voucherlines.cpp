/*
 * Edits the lines of a voucher one at a time inside the voucher form, with a small dialog for a
 * line's narration and a function that opens the adjustment dialog. The line window fills its
 * controls either blank (TBINIT) or from the current server row (TBREAD), validates them, and
 * writes them back in TBUPDATE. It shares running totals, reference settings and the account table
 * with the header window, so a change to a line must also be reflected there. Stored amounts carry
 * a sign: debits are negative and credits positive, while the screen shows two unsigned fields.
 */
#include "accounts/windows/vouchers/voucherlines.h"

#include <cmath>

#include "accounts/names.var.h"
#include "accounts/vouchers/entry.h"
#include "accounts/windows/names.absent.h"
#include "accounts/windows/names.var.h"
#include "accounts/windows/vouchers/links.names.h"
#include "accounts/windows/vouchers/names.cls.h"
#include "accounts/windows/vouchers/voucherform.h"
#include "accounts/windows/vouchers/voucherform.names.h"
#include "accounts/windows/vouchers/voucherlines.names.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/tableof.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/edit.names.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "reports/names.msg.h"
#include "tables/accounts/books.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/links.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/walks.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "ui/classdef.h"
#include "ui/controls/buttonedit.names.h"
#include "ui/controls/controls.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/framework/dialogwin.names.h"
#include "ui/grid/browser.names.h"
#include "ui/lookups/names.cls.h"
#include "ui/lookups/names.upper.h"
#include "ui/windecl.h"
#include "ui/window/names.msg.h"
#include "util/context.h"
#include "util/seqno.h"

namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace VOUCHERDETAILWINDOW_decl {

using gui::ControlKind;
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
// Right alignment is added for the two amounts and the numeric reference; the character reference
// and the cheque number stay left aligned.
constexpr uint32_t kRight = kEdit | gui::ES_RIGHT;

// ODCMGLCREFVNO, ODCMGLNREFVNO and ODCMCHEQUELIST have the same rectangle, so at most one of them
// should be visible; SETREFVNO, TBINIT and TBFORMAT do the switching. ODCMVDTLPART is a one-by-one
// control that INIT hides: it serves as the store for the narration, which the user edits in the
// separate strip.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCTXTLINE1", &uic::TBFIXEDTEXT, ControlKind::Text, "_", {41, 0, 5, 11}},
    {101,
     "ODCMGLACISNO",
     &lkc::EACCOUNTCODESLE,
     ControlKind::Edit,
     "",
     {1, 0, 58, 11},
     kEdit,
     "Glacisno:",
     "Particular"},
    {102,
     "ODCMGLACNAME",
     &lkc::EACCOUNTNAMESLE,
     ControlKind::Edit,
     "",
     {58, 0, 172, 11},
     kEdit | gui::ES_UPPERCASE,
     "Account Name",
     "Particular"},
    {103,
     "ODCMDRAMT",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {230, 0, 57, 11},
     kRight,
     "Debit",
     "Debit Amount"},
    {104,
     "ODCMCRAMT",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {286, 0, 56, 11},
     kRight,
     "Credit",
     "Credit Amount"},
    {105,
     "ODCMGLCREFVNO",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {342, 0, 48, 11},
     kEdit,
     "Glrefvno:",
     "Reference Voucher No & Date "},
    {106,
     "ODCMGLNREFVNO",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {342, 0, 48, 11},
     kRight,
     "Glrefvno:",
     "Grledger_GLREFVNO"},
    {107,
     "ODCMCHEQUELIST",
     &lkc::CHEQUEISSUESLE,
     ControlKind::Edit,
     "",
     {342, 0, 48, 11},
     kEdit,
     "Cheque No.:",
     "Receipt Entry-Cheque Details"},
    {108,
     "ODCMGLDUEDATE",
     &uic::TBDATESLE,
     ControlKind::Edit,
     "",
     {389, 0, 55, 11},
     kEdit,
     "Glduedate:",
     "Effective Date-Voucher Entry"},
    {109,
     "ODCMVDTLPART",
     &lkc::ESTDPARTSLE,
     ControlKind::Edit,
     "",
     {0, 0, 1, 1},
     kEdit,
     "Narration",
     "Narration-Entry"},
};
constexpr ui::WindowDecl kWindow{
    "VoucherDetailWindow", {0, 0, 454, 11}, "EDIT DETAIL INFORMATION", {"MS Shell Dlg", 8}, kControls};

// Windows virtual-key codes. kF10 is used by the narration dialog further down, although it is
// declared beside the line window's data.
constexpr int kF2 = 0x71, kF10 = 0x79;

}  // namespace VOUCHERDETAILWINDOW_decl

namespace VOUCHERDETAILWINDOWNARRATION_decl {

using gui::ControlKind;
// The Ok button is one unit square and starts at -1, -1, so it lies outside the strip and takes no
// room from the text field.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCFIXEDTEXT1", &uic::TBFIXEDTEXT, ControlKind::Text, "Narration:", {3, 1, 35, 10}},
    {101,
     "ODCMGLNARRATION",
     &lkc::ESTDPARTSLE,
     ControlKind::Edit,
     "",
     {40, 0, 418, 12},
     gui::ES_AUTOHSCROLL | gui::WS_BORDER,
     "Narration",
     "Narration"},
    {102, "OCCPBOK", &uic::TBPUSHBUTTONONFOCUS, ControlKind::PushButton, "Ok", {-1, -1, 1, 1}, 0, "Ok"},
};
constexpr ui::WindowDecl kWindow{
    "VoucherDetailWindowNarration", {0, 0, 475, 12}, "Detail Narration", {"MS Shell Dlg", 8}, kControls};

}  // namespace VOUCHERDETAILWINDOWNARRATION_decl

namespace voucherlines_cpp {

// Anything that is not a number counts as 0, so nil or blank fields can go straight into sums and
// comparisons.
double line_num(const Value& v) { return v.is_number() ? v.number_value() : 0; }
// A date value of 0 is the empty date, so it counts as missing just as a non-date value does.
bool no_date(const Value& v) { return !v.is_date() || v.date_value() == 0; }

// Writes one field of the server's current row. The caller must have the server on the right row
// first, as no positioning is done here; the same holds for line_field.
void set_row(const Value& s, const rt::Symbol& field, const Value& v) {
    rt::send(s, dbf::msg::FIELDPUT(), {Value(field), v});
}
Value line_field(const Value& s, const rt::Symbol& field) { return rt::send(s, dbf::msg::FIELDGET(), {Value(field)}); }

}  // namespace voucherlines_cpp

using namespace voucherlines_cpp;

// ---- VOUCHERDETAILWINDOW ------------------------------------------------------------------

VOUCHERWINDOW* VOUCHERDETAILWINDOW::header() { return ui::as<VOUCHERWINDOW>(TBMASTERWINDOW); }
Value VOUCHERDETAILWINDOW::ctl(const rt::Symbol& member) { return ui::control(*this, member); }
Value VOUCHERDETAILWINDOW::value(const rt::Symbol& member) { return rt::access(ctl(member), gui::msg::VALUE()); }
void VOUCHERDETAILWINDOW::put(const rt::Symbol& member, const Value& v) {
    rt::assign(ctl(member), gui::msg::VALUE(), v);
}
// True when the header asks for cheque numbers. The cheque list then takes the place of the
// reference field, and the cheque number is stored as the line's reference.
bool VOUCHERDETAILWINDOW::cheque_voucher() { return header() && header()->LCHQPRMPT; }

// Picks the reference control that matches the header's numbering type: "C" gives the character
// field, any other type the numeric one. SETREFVNO must show the same control, or the value read
// would not be the one the user sees.
Value VOUCHERDETAILWINDOW::ODCMGLREFVNO() {
    return ctl(header() && header()->MRVTYPE == "C" ? names::VOUCHERDETAILWINDOW::Ctl::ODCMGLCREFVNO()
                                                    : names::VOUCHERDETAILWINDOW::Ctl::ODCMGLNREFVNO());
}

// Looks the account up in the header's account table and returns its credit days, or 0 when there
// is no header, no open table or no such account. The seek moves the shared table's row, so
// callers must not count on its earlier position.
int VOUCHERDETAILWINDOW::credit_days(const std::string& code) {
    VOUCHERWINDOW* h = header();
    auto* acc = h ? ui::as<DBFSERVER>(h->ACCOUNT) : nullptr;
    // The key is padded to the seven characters of an account code: "12" is sought as "12"
    // followed by five blanks.
    if (!acc || !acc->used() || !acc->seek(Value(rt::padr(code, 7)), false)) return 0;
    return static_cast<int>(line_num(acc->get(names::ACCOUNT::Fld::ACCREDITDY())));
}

// The controls are looked up between begin and finish, so their field specs and font are in place
// before the window is completed.
Value VOUCHERDETAILWINDOW::INIT(rt::Args a) {
    using namespace VOUCHERDETAILWINDOW_decl;
    begin(kWindow, a);
    rt::assign(ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCTXTLINE1()), gui::msg::FONT(),
               ui::bold_font(8, "MS Sans Serif"));
    rt::assign(ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCMGLACISNO()), dbf::msg::FIELDSPEC(),
               Value(rt::create(::names::core::cls::CHARACTER7())));
    for (const rt::Symbol& m :
         {names::VOUCHERDETAILWINDOW::Ctl::ODCMDRAMT(), names::VOUCHERDETAILWINDOW::Ctl::ODCMCRAMT()})
        rt::assign(ctl(m), dbf::msg::FIELDSPEC(), Value(rt::create(::names::core::cls::NUMERIC13_2())));
    rt::assign(ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCMGLCREFVNO()), dbf::msg::FIELDSPEC(),
               Value(rt::create(::names::core::cls::CHARACTER10())));
    rt::assign(ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCMGLNREFVNO()), dbf::msg::FIELDSPEC(),
               Value(rt::create(::names::core::cls::NUMERIC10())));
    rt::assign(ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCMGLDUEDATE()), dbf::msg::FIELDSPEC(),
               Value(rt::create(::names::platform_dbf::cls::DATEFS())));
    rt::send(ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCMVDTLPART()), gui::msg::HIDE());
    finish(kWindow, a);
    return Value();
}

// Joins the line window to its header once the base class has done its own set-up. Without a
// header the account lists are not shared, and the remaining steps still run.
Value VOUCHERDETAILWINDOW::POSTINIT(rt::Args a) {
    Value r = ui::TBFORM::POSTINIT(a);
    VOUCHERWINDOW* h = header();
    if (h) {
        // The account lookups share the voucher form's lists.
        Value list =
            ui::get_if(h->ctl(names::VOUCHERWINDOW::Ctl::ODCMVHMACISNO()), ::names::accounts_windows::var::OTABLE());
        if (list.is_object()) {
            rt::send(ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCMGLACISNO()), ::names::reports::msg::CREATETABLE(),
                     {list});
            // The name lookup takes the list of the header's name control if it has one, otherwise
            // the list already given to the code lookup.
            Value names = ui::get_if(h->ctl(names::VOUCHERWINDOW::Ctl::ODCMVHMACNAME()),
                                     ::names::accounts_windows::var::OTABLE());
            rt::send(ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCMGLACNAME()), ::names::reports::msg::CREATETABLE(),
                     {names.is_object() ? names : list});
        }
    }
    // When the setting turns account codes off, the code field is disabled but still holds the
    // code of the account chosen by name, which validation and TBUPDATE read. TBFORMAT tests the
    // same setting to choose the first focus.
    if (!rt::is_true(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::WITHCODES())))
        rt::send(ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCMGLACISNO()), gui::msg::DISABLE());
    // The cheque table is created only if its browser class is registered, so a cheque voucher
    // still opens without it.
    if (cheque_voucher() && rt::is_class(::names::accounts_windows::absent::CHEQUEBROWSER())) {
        rt::send(ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCMCHEQUELIST()), ::names::reports::msg::CREATETABLE());
        ui::send_if(ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCMCHEQUELIST()), dbf::msg::SETFILTER());
    }
    return r;
}

// Shows one reference field and hides the other. A missing header counts as character numbering,
// which also guarantees that h is not null in the branch that reads its field spec and picture.
void VOUCHERDETAILWINDOW::SETREFVNO() {
    VOUCHERWINDOW* h = header();
    const bool character = !h || h->MRVTYPE == "C";
    rt::send(ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCMGLCREFVNO()), character ? gui::msg::SHOW() : gui::msg::HIDE());
    rt::send(ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCMGLNREFVNO()), character ? gui::msg::HIDE() : gui::msg::SHOW());
    if (!character) {
        rt::assign(ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCMGLNREFVNO()), dbf::msg::FIELDSPEC(), h->MRVFS);
        rt::assign(ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCMGLNREFVNO()), names::gui::EDIT::Msg::PICTURE(),
                   Value(h->MRVPICT));
    }
}

// Prepares the controls for a new line. When the voucher has no master account, the amount that
// would balance it is offered; otherwise both amounts start at 0.
Value VOUCHERDETAILWINDOW::TBINIT(rt::Args a) {
    VOUCHERWINDOW* h = header();
    // A non-blank account on the header means one side of the voucher is fixed there, and the
    // lines may then be entered on the opposite side only.
    const bool master = h && !rt::alltrim(h->MACISNO).empty();
    double dr = 0, cr = 0;
    if (h && !master) {
        // The difference goes to the lighter side. With debits of 500 and credits of 800, the
        // debit field gets 300 and the credit field 0; with equal totals both are 0.
        if (h->MDRAMOUNT < h->MCRAMOUNT)
            dr = tables::accounts::round2(h->MCRAMOUNT - h->MDRAMOUNT);
        else
            cr = tables::accounts::round2(h->MDRAMOUNT - h->MCRAMOUNT);
    }
    put(names::VOUCHERDETAILWINDOW::Ctl::ODCMDRAMT(), Value(dr));
    put(names::VOUCHERDETAILWINDOW::Ctl::ODCMCRAMT(), Value(cr));
    // With a master account, MACDRFLAG decides which side is open: when set, only credit can be
    // typed, when clear, only debit. Without one both fields are enabled. TBREAD applies the same
    // rule.
    rt::send(ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCMDRAMT()),
             !master || !h->MACDRFLAG ? gui::msg::ENABLE() : gui::msg::DISABLE());
    rt::send(ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCMCRAMT()),
             !master || h->MACDRFLAG ? gui::msg::ENABLE() : gui::msg::DISABLE());
    put(names::VOUCHERDETAILWINDOW::Ctl::ODCMGLACISNO(), Value(std::string(7, ' ')));
    put(names::VOUCHERDETAILWINDOW::Ctl::ODCMGLACNAME(), Value(std::string(30, ' ')));
    rt::send(ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCMGLDUEDATE()), gui::msg::ENABLE());
    put(names::VOUCHERDETAILWINDOW::Ctl::ODCMGLDUEDATE(), Value::empty_date());
    put(names::VOUCHERDETAILWINDOW::Ctl::ODCMVDTLPART(), Value(""));
    // This has to come before the cheque handling below, because it makes one of the reference
    // fields visible and a cheque voucher must hide it again.
    SETREFVNO();
    if (h) rt::assign(ODCMGLREFVNO(), gui::msg::VALUE(), h->REFVALUE(Value(std::string(10, ' '))));
    const bool cheque = cheque_voucher();
    rt::send(ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCMCHEQUELIST()), cheque ? gui::msg::SHOW() : gui::msg::HIDE());
    if (cheque) {
        rt::send(ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCMCHEQUELIST()), gui::msg::ENABLE());
        put(names::VOUCHERDETAILWINDOW::Ctl::ODCMCHEQUELIST(), Value(std::string(10, ' ')));
        for (const rt::Symbol& m :
             {names::VOUCHERDETAILWINDOW::Ctl::ODCMGLCREFVNO(), names::VOUCHERDETAILWINDOW::Ctl::ODCMGLNREFVNO()})
            rt::send(ctl(m), gui::msg::HIDE());
    }
    return ui::TBFORM::TBINIT(a);
}

// Loads the server's current row into the controls. The mapping is the reverse of the one in
// TBUPDATE, so a field added to one usually needs its partner in the other.
Value VOUCHERDETAILWINDOW::TBREAD(rt::Args a) {
    const Value s = server_value();
    VOUCHERWINDOW* h = header();
    const std::string code = rt::string_or_empty(line_field(s, names::VOUCHERLINESERVER::Fld::GLACISNO()));
    put(names::VOUCHERDETAILWINDOW::Ctl::ODCMGLACISNO(), Value(code));
    put(names::VOUCHERDETAILWINDOW::Ctl::ODCMGLACNAME(), line_field(s, names::VOUCHERLINESERVER::Fld::GLACNAME()));
    // The due date is shown but locked; VALIDACISNO opens it again once an account with credit
    // days is confirmed.
    rt::send(ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCMGLDUEDATE()), gui::msg::DISABLE());
    const double amount = line_num(line_field(s, names::VOUCHERLINESERVER::Fld::GLAMOUNT()));
    // The signed amount is split over the two fields: -250 shows as debit 250 and credit 0, while
    // 250 shows as debit 0 and credit 250.
    put(names::VOUCHERDETAILWINDOW::Ctl::ODCMDRAMT(), Value(amount < 0 ? -amount : 0.0));
    put(names::VOUCHERDETAILWINDOW::Ctl::ODCMCRAMT(), Value(amount < 0 ? 0.0 : amount));
    const bool master = h && !rt::alltrim(h->MACISNO).empty();
    rt::send(ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCMDRAMT()),
             !master || !h->MACDRFLAG ? gui::msg::ENABLE() : gui::msg::DISABLE());
    rt::send(ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCMCRAMT()),
             !master || h->MACDRFLAG ? gui::msg::ENABLE() : gui::msg::DISABLE());
    put(names::VOUCHERDETAILWINDOW::Ctl::ODCMVDTLPART(), line_field(s, names::VOUCHERLINESERVER::Fld::GLNARR()));
    SETREFVNO();
    if (h)
        rt::assign(ODCMGLREFVNO(), gui::msg::VALUE(),
                   h->REFVALUE(line_field(s, names::VOUCHERLINESERVER::Fld::GLREFVNO())));
    put(names::VOUCHERDETAILWINDOW::Ctl::ODCMGLDUEDATE(), line_field(s, names::VOUCHERLINESERVER::Fld::GLDUEDATE()));
    // A cheque voucher keeps the cheque number in the reference field of the row, so the cheque
    // list is filled from GLREFVNO.
    if (cheque_voucher())
        put(names::VOUCHERDETAILWINDOW::Ctl::ODCMCHEQUELIST(),
            line_field(s, names::VOUCHERLINESERVER::Fld::GLREFVNO()));
    return ui::TBFORM::TBREAD(a);
}

// Sets the focus and the visible reference control for the current mode. The first focus goes to
// the name when codes are off, since POSTINIT has disabled the code field in that case.
Value VOUCHERDETAILWINDOW::TBFORMAT(rt::Args a) {
    const bool codes = rt::is_true(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::WITHCODES()));
    rt::send(
        ctl(codes ? names::VOUCHERDETAILWINDOW::Ctl::ODCMGLACISNO() : names::VOUCHERDETAILWINDOW::Ctl::ODCMGLACNAME()),
        gui::msg::SETFOCUS());
    const bool cheque = cheque_voucher();
    rt::send(ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCMCHEQUELIST()), cheque ? gui::msg::SHOW() : gui::msg::HIDE());
    if (cheque) {
        for (const rt::Symbol& m :
             {names::VOUCHERDETAILWINDOW::Ctl::ODCMGLCREFVNO(), names::VOUCHERDETAILWINDOW::Ctl::ODCMGLNREFVNO()})
            rt::send(ctl(m), gui::msg::HIDE());
        // A new line gets a blank, editable cheque number. On an existing line the field is
        // disabled and keeps the number TBREAD put there.
        if (LAPPENDMODE) {
            rt::send(ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCMCHEQUELIST()), gui::msg::ENABLE());
            put(names::VOUCHERDETAILWINDOW::Ctl::ODCMCHEQUELIST(), Value(std::string(10, ' ')));
            ui::send_if(ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCMCHEQUELIST()), dbf::msg::SETFILTER());
        } else {
            rt::send(ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCMCHEQUELIST()), gui::msg::DISABLE());
        }
    } else {
        SETREFVNO();
    }
    return ui::TBFORM::TBFORMAT(a);
}

// Keeps a line one-sided: leaving an amount field that holds more than 0 clears the other one. If
// the offered credit is 300 and the user types 120 as debit, leaving the debit field sets credit
// to 0. Leaving a field at 0 changes nothing.
Value VOUCHERDETAILWINDOW::EDITFOCUSCHANGE(gui::EVENT* e) {
    Value r = ui::TBFORM::EDITFOCUSCHANGE(e);
    auto* ev = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
    // Only loss of focus in a visible window matters; gaining focus, or an event during set-up
    // while the window is hidden, must not wipe an amount that was just filled in.
    if (!ev || ev->gotfocus || !visible()) return r;
    auto* c = ui::as<gui::Element>(ev->control);
    if (!c) return r;
    const Value dr = ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCMDRAMT()),
                cr = ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCMCRAMT());
    if (c == ui::as<gui::Element>(dr) && line_num(value(names::VOUCHERDETAILWINDOW::Ctl::ODCMDRAMT())) > 0)
        put(names::VOUCHERDETAILWINDOW::Ctl::ODCMCRAMT(), Value(0.0));
    if (c == ui::as<gui::Element>(cr) && line_num(value(names::VOUCHERDETAILWINDOW::Ctl::ODCMCRAMT())) > 0)
        put(names::VOUCHERDETAILWINDOW::Ctl::ODCMDRAMT(), Value(0.0));
    return r;
}

// An amount below zero, or one the ledger cannot hold, is refused where it
// is typed, with the rule it breaks.
bool VOUCHERDETAILWINDOW::amount_allowed(const char* caption, const Value& amount) {
    // The rule comes back as text, and an empty text means the amount is accepted. A value that is
    // not a number is checked as 0.
    const std::string why = accounts::vouchers::amount_refusal(caption, line_num(amount));
    if (why.empty()) return true;
    core::ui().error_box(self(), why);
    return false;
}
bool VOUCHERDETAILWINDOW::TBVALID_MDRAMT(rt::Args a) { return amount_allowed("Debit Amount", a[0]); }
bool VOUCHERDETAILWINDOW::TBVALID_MCRAMT(rt::Args a) { return amount_allowed("Credit Amount", a[0]); }

// Adjusts the due date to the account in the code field. An account with credit days opens the
// date and fills it if empty; any other account, including a blank or unknown one, clears and
// locks it.
void VOUCHERDETAILWINDOW::VALIDACISNO() {
    VOUCHERWINDOW* h = header();
    const int days = credit_days(rt::string_or_empty(value(names::VOUCHERDETAILWINDOW::Ctl::ODCMGLACISNO())));
    if (days > 0) {
        // A date already present is kept, so confirming the account again does not overwrite what
        // the user entered.
        if (no_date(value(names::VOUCHERDETAILWINDOW::Ctl::ODCMGLDUEDATE())) && h) {
            const Value date = h->value(names::VOUCHERWINDOW::Ctl::ODCMVHDATE());
            // With MVTCRDAYS above 0 the credit days are added to the voucher date: day number
            // 1000 and 30 days give 1030. Otherwise the voucher date itself is used. Without a
            // voucher date the field stays empty.
            if (date.is_date() && date.date_value() != 0)
                put(names::VOUCHERDETAILWINDOW::Ctl::ODCMGLDUEDATE(),
                    h->MVTCRDAYS > 0 ? Value::date(date.date_value() + days) : date);
        }
        rt::send(ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCMGLDUEDATE()), gui::msg::ENABLE());
    } else {
        put(names::VOUCHERDETAILWINDOW::Ctl::ODCMGLDUEDATE(), Value::empty_date());
        rt::send(ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCMGLDUEDATE()), gui::msg::DISABLE());
    }
}

// Copies the name from the record behind the code lookup, then refreshes the due date. If the
// lookup has no server, the name is left as it was.
bool VOUCHERDETAILWINDOW::TBSLEVALID_MGLACISNO(rt::Args) {
    Value acc = ui::get_if(ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCMGLACISNO()), ::names::accounts::var::TBSERVER());
    if (acc.is_object())
        put(names::VOUCHERDETAILWINDOW::Ctl::ODCMGLACNAME(),
            rt::send(acc, dbf::msg::FIELDGET(), {Value(names::ACCOUNT::Fld::ACNAME())}));
    VALIDACISNO();
    return true;
}

// The mirror of the code lookup. The code must be filled in before VALIDACISNO runs, because that
// method reads the account from the code field and would otherwise work with the previous one.
bool VOUCHERDETAILWINDOW::TBSLEVALID_MGLACNAME(rt::Args) {
    Value acc = ui::get_if(ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCMGLACNAME()), ::names::accounts::var::TBSERVER());
    if (acc.is_object())
        put(names::VOUCHERDETAILWINDOW::Ctl::ODCMGLACISNO(),
            rt::send(acc, dbf::msg::FIELDGET(), {Value(names::ACCOUNT::Fld::ACISNO())}));
    VALIDACISNO();
    return true;
}

// Copies the chosen cheque number into the character reference field, which is hidden on a cheque
// voucher. TBUPDATE reads the cheque list itself, not this copy.
bool VOUCHERDETAILWINDOW::TBSLEVALID_MCHEQUELIST(rt::Args) {
    Value leaves =
        ui::get_if(ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCMCHEQUELIST()), ::names::accounts::var::TBSERVER());
    if (leaves.is_object())
        put(names::VOUCHERDETAILWINDOW::Ctl::ODCMGLCREFVNO(),
            rt::send(leaves, dbf::msg::FIELDGET(), {Value(names::CHQISSUE::Fld::CHQNO())}));
    return true;
}

// Returns the reason for refusing the line, or an empty string to accept it, and moves the focus
// to the field at fault. The narration strip opens last, so the user is not asked for text on a
// line that would be refused.
Value VOUCHERDETAILWINDOW::TBVALIDATERECORD(rt::Args a) {
    if (rt::alltrim(rt::string_or_empty(value(names::VOUCHERDETAILWINDOW::Ctl::ODCMGLACISNO()))).empty()) {
        // The focus goes to the name because the code field may be disabled.
        rt::send(ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCMGLACNAME()), gui::msg::SETFOCUS());
        return Value("Blank A/c not allowed");
    }
    if (line_num(value(names::VOUCHERDETAILWINDOW::Ctl::ODCMDRAMT())) == 0 &&
        line_num(value(names::VOUCHERDETAILWINDOW::Ctl::ODCMCRAMT())) == 0) {
        // The focus must land on a field that accepts input: credit if it is enabled, else debit.
        // A control that gives no answer is taken as enabled.
        const bool credit = rt::is_true(ui::get_if(ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCMCRAMT()),
                                                   names::ui::TBDIALOGWINDOW::Msg::ISENABLED(), Value(true)));
        rt::send(
            ctl(credit ? names::VOUCHERDETAILWINDOW::Ctl::ODCMCRAMT() : names::VOUCHERDETAILWINDOW::Ctl::ODCMDRAMT()),
            gui::msg::SETFOCUS());
        return Value("Amount not specified");
    }
    // An amount that never left its field is held to the same rules.
    for (const auto& [member, field] : {std::pair{names::VOUCHERDETAILWINDOW::Ctl::ODCMDRAMT(), "Debit Amount"},
                                        std::pair{names::VOUCHERDETAILWINDOW::Ctl::ODCMCRAMT(), "Credit Amount"}})
        if (std::string why = accounts::vouchers::amount_refusal(field, line_num(value(member))); !why.empty()) {
            rt::send(ctl(member), gui::msg::SETFOCUS());
            return Value(why);
        }
    if (rt::is_true(a[0])) EDITNARRATION();
    return Value("");
}

// Writes the controls into the server row and brings the header up to date. For an existing line
// the old effect is removed first and the new one added afterwards: changing a credit of 100 to
// 250 takes off 100 and adds 250, so the credit total rises by 150. Without a header only the base
// class runs.
Value VOUCHERDETAILWINDOW::TBUPDATE(rt::Args a) {
    VOUCHERWINDOW* h = header();
    const Value s = server_value();
    if (!h) return ui::TBFORM::TBUPDATE(a);
    const std::string no = h->number_text();
    std::string item;
    // A row without an item number is handled as new even outside append mode, so nothing is taken
    // off for it.
    if (APPENDRECORD ||
        rt::string_or_empty(line_field(s, names::VOUCHERLINESERVER::Fld::GLISNO())).find_first_not_of(' ') ==
            std::string::npos) {
        // The number just given out is stored back in the header, so the next new line continues
        // from it.
        item = NEXTISNO(Value(h->MVSISNO1));
        h->MVSISNO1 = item;
    } else {
        item = rt::string_or_empty(line_field(s, names::VOUCHERLINESERVER::Fld::GLISNO()));
        // The old amount and reference have to be read here, before the set_row calls below
        // overwrite them; otherwise the totals and reference counts would be reduced by the new
        // values.
        h->take_off_line(line_num(line_field(s, names::VOUCHERLINESERVER::Fld::GLAMOUNT())));
        h->UPDATEREFNO(line_field(s, names::VOUCHERLINESERVER::Fld::GLREFVNO()), Value(-1));
    }
    const double dr = line_num(value(names::VOUCHERDETAILWINDOW::Ctl::ODCMDRAMT())),
                 cr = line_num(value(names::VOUCHERDETAILWINDOW::Ctl::ODCMCRAMT()));
    // A non-zero credit decides the amount; otherwise the debit is taken with its sign reversed.
    // Debit 250 is stored as -250 and credit 250 as 250.
    const double amount = tables::accounts::round2(std::fabs(cr) > 0 ? cr : -dr);
    const std::string code = rt::padr(rt::string_or_empty(value(names::VOUCHERDETAILWINDOW::Ctl::ODCMGLACISNO())), 7);
    std::string name = rt::string_or_empty(value(names::VOUCHERDETAILWINDOW::Ctl::ODCMGLACNAME()));
    // A successful lookup replaces the typed name with the one in the account table, so code and
    // name on the row agree. If the account is not found, the text on screen is kept.
    if (core::TableOf<ACCOUNT>* acc = ui::as<DBFSERVER>(h->ACCOUNT);
        acc && acc->used() && acc->seek(Value(code), false))
        name = rt::string_or_empty(acc->get(names::ACCOUNT::Fld::ACNAME()));
    const bool cheque = cheque_voucher();
    const Value ref_value = cheque ? value(names::VOUCHERDETAILWINDOW::Ctl::ODCMCHEQUELIST())
                                   : rt::access(ODCMGLREFVNO(), gui::msg::VALUE());
    // A numeric reference is stored as text formatted with the header's picture; a character
    // reference or a cheque number is stored trimmed.
    const std::string ref =
        h->MRVTYPE == "N" && !cheque ? rt::transform(ref_value, h->MRVPICT) : rt::alltrim(ref_value.to_text());
    set_row(s, names::VOUCHERLINESERVER::Fld::GLVTSERIES(), Value(h->series()));
    set_row(s, names::VOUCHERLINESERVER::Fld::GLVHNO(), Value(no));
    set_row(s, names::VOUCHERLINESERVER::Fld::GLISNO(), Value(item));
    set_row(s, names::VOUCHERLINESERVER::Fld::GLACISNO(), Value(code));
    set_row(s, names::VOUCHERLINESERVER::Fld::GLACNAME(), Value(name));
    set_row(s, names::VOUCHERLINESERVER::Fld::GLAMOUNT(), Value(amount));
    // The debit and credit columns are both derived from the signed amount, so they cannot
    // disagree with it: -250 gives 250 and 0.
    set_row(s, names::VOUCHERLINESERVER::Fld::GLDRAMOUNT(), Value(amount < 0 ? -amount : 0.0));
    set_row(s, names::VOUCHERLINESERVER::Fld::GLCRAMOUNT(), Value(amount > 0 ? amount : 0.0));
    set_row(s, names::VOUCHERLINESERVER::Fld::GLNARR(),
            Value(rt::alltrim(rt::string_or_empty(value(names::VOUCHERDETAILWINDOW::Ctl::ODCMVDTLPART())))));
    set_row(s, names::VOUCHERLINESERVER::Fld::GLREFVNO(), Value(ref));
    const Value due = value(names::VOUCHERDETAILWINDOW::Ctl::ODCMGLDUEDATE());
    // Anything that is not a date is stored as the empty date, so the column keeps one type and
    // no_date can recognise it.
    set_row(s, names::VOUCHERLINESERVER::Fld::GLDUEDATE(), due.is_date() ? due : Value::empty_date());
    set_row(s, names::VOUCHERLINESERVER::Fld::GLCHEQUE(),
            Value(cheque ? rt::alltrim(ref_value.to_text()) : std::string()));
    rt::send(s, dbf::msg::COMMIT());
    h->add_line(amount);
    h->UPDATEREFNO(ref_value, Value(1));
    // Its bills are adjusted once the voucher is written.
    if (credit_days(code) > 0) {
        bool listed = false;
        for (const Value& v : h->AADJUSTLINES) listed = listed || rt::string_or_empty(v) == item;
        if (!listed) h->AADJUSTLINES.add(Value(item));
    }
    // The footer is refreshed last, after both the old amount has come off and the new one has
    // been added.
    h->UPDATEFOOTER();
    return ui::TBFORM::TBUPDATE(a);
}

// Removes the current row and returns whether it was removed. Nothing is changed when the server
// is at its end or when CHKVNADJ refuses the line.
Value VOUCHERDETAILWINDOW::TBDELETE(rt::Args a) {
    VOUCHERWINDOW* h = header();
    const Value s = server_value();
    if (rt::is_true(rt::access(s, dbf::msg::EOF_()))) return Value(false);
    if (!CHKVNADJ(line_field(s, names::VOUCHERLINESERVER::Fld::GLVTSERIES()),
                  line_field(s, names::VOUCHERLINESERVER::Fld::GLVHNO()),
                  line_field(s, names::VOUCHERLINESERVER::Fld::GLISNO())))
        return Value(false);
    // An omitted argument counts as true. Passing false deletes the row but leaves the header's
    // totals, footer and reference counts alone.
    if (h && (a[0].is_nil() || rt::is_true(a[0]))) {
        // These calls read the amount and reference from the row, so they must run before the row
        // is deleted.
        h->take_off_line(line_num(line_field(s, names::VOUCHERLINESERVER::Fld::GLAMOUNT())));
        h->UPDATEFOOTER();
        h->UPDATEREFNO(line_field(s, names::VOUCHERLINESERVER::Fld::GLREFVNO()), Value(-1));
    }
    // The row leaves the voucher; the ledger follows when the voucher is written.
    rt::send(s, dbf::msg::DELETE());
    // Deleting the last row can leave the server past its end; moving to the bottom puts it on the
    // last remaining row, if there is one.
    if (rt::is_true(rt::access(s, dbf::msg::EOF_()))) rt::send(s, dbf::msg::GOBOTTOM());
    return Value(true);
}

// Empties the row list by giving the array server a new, empty array. It does not go through
// TBDELETE, so there is no adjustment check and the header's totals are not touched.
Value VOUCHERDETAILWINDOW::TBDELETEALL_(rt::Args) {
    if (auto* d = ui::as<gui::BARRAYSERVER>(server_value())) d->use(rt::Array());
    return Value();
}

Value VOUCHERDETAILWINDOW::KEYDOWN(gui::KEYEVENT* e) {
    // The base handler may close the window and drop other references to it. This one keeps the
    // object in existence until the method returns, and alive() then tells whether the window may
    // still be used.
    rt::Ref<VOUCHERDETAILWINDOW> keep(this);
    const int key = e ? e->KEYCODE() : 0;
    Value r = ui::TBFORM::KEYDOWN(e);
    gui::Model& m = gui::model();
    // Shift+F2 without Ctrl or Alt opens the narration strip.
    if (alive() && key == VOUCHERDETAILWINDOW_decl::kF2 && m.key_down(gui::VK_SHIFT) && !m.key_down(gui::VK_CONTROL) &&
        !m.key_down(gui::VK_MENU))
        EDITNARRATION();
    return r;
}

// Runs the narration dialog on a copy of the hidden narration field and copies the text back only
// if it was confirmed. The reference held here keeps this window in existence while the dialog is
// open.
void VOUCHERDETAILWINDOW::EDITNARRATION() {
    rt::Ref<VOUCHERDETAILWINDOW> keep(this);
    Value strip(rt::create(::names::accounts_windows_vouchers::cls::VOUCHERDETAILWINDOWNARRATION(), {Value(this)}));
    if (auto* w = ui::as<gui::Element>(strip)) {
        // The strip takes the full width of the line window and is placed next to it, offset by
        // its own height plus 3. With the line at 100, 200 and a strip height of 20, its origin
        // becomes 97, 177.
        const gui::Point o = origin();
        rt::assign(strip, gui::msg::ORIGIN(), gui::make_point({o.x - 3, o.y - w->size().height - 3}));
        rt::assign(strip, gui::msg::SIZE(), gui::make_dimension({size().width, w->size().height}));
    }
    rt::assign(ui::control(*strip.object_value(), ::names::VOUCHERDETAILWINDOWNARRATION::Ctl::ODCMGLNARRATION()),
               gui::msg::VALUE(),
               Value(rt::alltrim(rt::string_or_empty(value(names::VOUCHERDETAILWINDOW::Ctl::ODCMVDTLPART())))));
    const bool confirmed = rt::is_true(rt::send(strip, gui::msg::SHOW()));
    // The strip is part of confirming the line: the line's own fields stay checked.
    set_last_control_ok(true);
    if (confirmed)
        put(names::VOUCHERDETAILWINDOW::Ctl::ODCMVDTLPART(),
            Value(rt::alltrim(rt::string_or_empty(rt::access(
                ui::control(*strip.object_value(), ::names::VOUCHERDETAILWINDOWNARRATION::Ctl::ODCMGLNARRATION()),
                gui::msg::VALUE())))));
}

// Passes the voucher and line data to cheque_leaf, with the flag and cheque number supplied by the
// caller. Without a header the voucher part keeps its default values.
void VOUCHERDETAILWINDOW::CHQINFOUPD(const Value& clear, const Value& cheque) {
    VOUCHERWINDOW* h = header();
    accounts::vouchers::EntryVoucher v;
    accounts::vouchers::EntryLine l;
    if (h) {
        v.series = h->series();
        v.number = h->number_text();
        v.ref_date = h->value(names::VOUCHERWINDOW::Ctl::ODCMVHREFDATE());
    }
    l.account = rt::string_or_empty(value(names::VOUCHERDETAILWINDOW::Ctl::ODCMGLACISNO()));
    const double cr = line_num(value(names::VOUCHERDETAILWINDOW::Ctl::ODCMCRAMT())),
                 dr = line_num(value(names::VOUCHERDETAILWINDOW::Ctl::ODCMDRAMT()));
    // The amount is the figure as typed, from credit if it is non-zero and otherwise from debit;
    // no sign is added for a debit here, unlike in TBUPDATE.
    l.amount = std::fabs(cr) > 0 ? cr : dr;
    accounts::vouchers::cheque_leaf(rt::is_true(clear), rt::string_or_empty(cheque), v, &l);
}

// Restricts the cheque list to one bank account with a filter expression; for bank 1200001 the
// text is CHQBACISNO== '1200001' after a leading blank.
void VOUCHERDETAILWINDOW::GETBANK(const Value& bank) {
    rt::assign(ctl(names::VOUCHERDETAILWINDOW::Ctl::ODCMCHEQUELIST()), names::ui::TBBROWSER::Msg::TBFILTER(),
               Value(" CHQBACISNO== '" + rt::string_or_empty(bank) + "'"));
}

// Adds the numbers of the vouchers linked to this one to the line's narration. It does nothing
// without a header or when the link table cannot be opened.
void VOUCHERDETAILWINDOW::CREATEPART() {
    VOUCHERWINDOW* h = header();
    if (!h) return;
    auto links = tables::open_table(::names::tables_accounts::cls::LINK(),
                                    {Value(), Value(), Value(true), Value(), names::LINK::Tag::LINK_SR()});
    if (!links || !links->used()) return;
    const std::string sr = h->series(), no = h->number_text();
    std::string against = " Against ";
    // The table is opened in series order, so the links of one voucher stand together. The loop
    // checks series and number on each row, so it ends at the first row of another voucher and
    // adds nothing if the seek found no match.
    links->seek(Value(sr + no), true);
    for (; !links->eof() && tables::field_text(*links, names::LINK::Fld::LINKGLSR()) == sr &&
           tables::field_text(*links, names::LINK::Fld::LINKGLVN()) == no;
         links->skip(1))
        against += tables::field_text(*links, names::LINK::Fld::LINKEDGLSR()) +
                   tables::field_text(*links, names::LINK::Fld::LINKEDGLVN()) + ",";
    links->CLOSE();
    if (!rt::alltrim(against).empty())
        put(names::VOUCHERDETAILWINDOW::Ctl::ODCMVDTLPART(),
            Value(rt::alltrim(rt::string_or_empty(value(names::VOUCHERDETAILWINDOW::Ctl::ODCMVDTLPART()))) + against));
}

// The class description is built on the first call and reused afterwards, since the local static
// is initialised once. It ties the class to its base and to the window layout declared above.
const rt::Class& VOUCHERDETAILWINDOW::static_class() {
    using W = VOUCHERDETAILWINDOW;
    static const rt::Class& c =
        ui::window_class<W>("VOUCHERDETAILWINDOW", ui::TBFORM::static_class(), VOUCHERDETAILWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}

// ---- VOUCHERDETAILWINDOWNARRATION ---------------------------------------------------------

Value VOUCHERDETAILWINDOWNARRATION::INIT(rt::Args a) {
    begin(VOUCHERDETAILWINDOWNARRATION_decl::kWindow, a, true);
    rt::assign(ui::control(*this, ::names::VOUCHERDETAILWINDOWNARRATION::Ctl::ODCMGLNARRATION()), dbf::msg::FIELDSPEC(),
               Value(rt::create(::names::core::cls::CHARACTER255())));
    finish(VOUCHERDETAILWINDOWNARRATION_decl::kWindow, a);
    return Value();
}

// Shows the strip and returns true only if PBOK ran. The result is reset before each showing, so
// closing the strip in another way leaves the caller's narration unchanged.
Value VOUCHERDETAILWINDOWNARRATION::SHOW(rt::Args a) {
    const Value edit = ui::control(*this, ::names::VOUCHERDETAILWINDOWNARRATION::Ctl::ODCMGLNARRATION());
    if (rt::is_class(::names::ui_lookups::upper::NARRATIONBROWSER()))
        rt::send(edit, ::names::reports::msg::CREATETABLE());
    rt::assign(edit, ::names::ui_window::msg::KEYDOWNONSELECTION(), Value(false));
    RTNVAL = false;
    ui::TBDIALOGWINDOW::SHOW({a[0]});
    return Value(RTNVAL);
}

// The result must be set before the dialog ends, because SHOW returns it to EDITNARRATION once the
// dialog is closed.
Value VOUCHERDETAILWINDOWNARRATION::PBOK() {
    RTNVAL = true;
    ENDDIALOG({Value(1)});
    return Value(true);
}

// Plain F10, without Shift, Ctrl or Alt, asks the narration field to open its table. The base
// handler runs first and may close the strip, hence the held reference and the alive() test.
Value VOUCHERDETAILWINDOWNARRATION::KEYDOWN(gui::KEYEVENT* e) {
    rt::Ref<VOUCHERDETAILWINDOWNARRATION> keep(this);
    const int key = e ? e->KEYCODE() : 0;
    Value r = ui::TBDIALOGWINDOW::KEYDOWN(e);
    gui::Model& m = gui::model();
    if (alive() && key == VOUCHERDETAILWINDOW_decl::kF10 && !m.key_down(gui::VK_SHIFT) &&
        !m.key_down(gui::VK_CONTROL) && !m.key_down(gui::VK_MENU))
        ui::send_if(ui::control(*this, ::names::VOUCHERDETAILWINDOWNARRATION::Ctl::ODCMGLNARRATION()),
                    names::ui::TBBUTTONSLE::Msg::OPENTABLE(), {Value(true)});
    return r;
}

const rt::Class& VOUCHERDETAILWINDOWNARRATION::static_class() {
    using W = VOUCHERDETAILWINDOWNARRATION;
    static const rt::Class& c = ui::window_class<W>("VOUCHERDETAILWINDOWNARRATION", ui::TBDIALOGWINDOW::static_class(),
                                                    VOUCHERDETAILWINDOWNARRATION_decl::kWindow)
                                    .declared()
                                    .build();
    return c;
}

// ---- LINKADJWINDOWDISPLAY -----------------------------------------------------------------

bool LINKADJWINDOWDISPLAY(rt::Args a) {
    // If the dialog class is not registered the answer is false, the same as when the dialog
    // itself returns false.
    if (!rt::is_class(::names::accounts_windows_vouchers::cls::LINKADJWINDOW())) return false;
    Value dialog(rt::create(::names::accounts_windows_vouchers::cls::LINKADJWINDOW(), {a[0]}));
    // A caption is replaced only if the caller gave a string and the dialog has that button;
    // otherwise the button keeps its own text.
    auto caption = [&](const rt::Symbol& button, const Value& text) {
        const Value b = ui::get_if(dialog, button);
        if (text.is_string() && b.is_object()) rt::assign(b, gui::msg::CAPTION(), text);
    };
    caption(::names::LINKADJWINDOW::Ctl::OCCENTERADJUSTMENT(), a[5]);
    caption(::names::LINKADJWINDOW::Ctl::OCCDISPLAYADJUSTMENT(), a[6]);
    // The first SHOW argument is left nil, and the last one becomes true when the caller gave
    // none; an explicit false is passed on unchanged.
    return rt::is_true(rt::send(dialog, gui::msg::SHOW(),
                                {Value(), a[1], a[2], a[3], a[4], a[7], a[8].is_nil() ? Value(true) : a[8]}));
}

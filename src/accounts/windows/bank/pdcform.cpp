/*
 * Runs the entry of one post-dated cheque: a header window for the cheque, a detail window for the
 * bills it settles, and a lookup that offers the pending bills. The series decides the direction,
 * and POSTINIT turns it into MFACTOR, 1 for a receipt and -1 for an issue, which the later steps
 * test. The header gathers pending bills from the ledger into ABILLARRAY, the detail window gives
 * them to its lookup, and an accepted bill becomes a row of the header's grid and is added to the
 * running totals by UPDATEFOOTER. The rows go to post_cheque when the header's TBUPDATE commits.
 * What was last read of the cheque stays in read_, and a later save or deletion of a saved cheque
 * is handed that state.
 */
#include "accounts/windows/bank/pdcform.h"

#include <cmath>

#include "accounts/bank/pdccheque.h"
#include "accounts/names.var.h"
#include "accounts/windows/bank/billarray.h"
#include "accounts/windows/bank/billarray.names.h"
#include "accounts/windows/bank/names.cls.h"
#include "accounts/windows/bank/pdcform.names.h"
#include "accounts/windows/formkit.h"
#include "accounts/windows/masters/names.cls.h"
#include "accounts/windows/names.absent.h"
#include "accounts/windows/names.msg.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/globaltable.names.h"
#include "core/names.cls.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/event.h"
#include "platform/gui/grid.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "platform/runtime/transform.h"
#include "reports/names.msg.h"
#include "reports/names.var.h"
#include "tables/accounts/accountname.h"
#include "tables/accounts/books.names.h"
#include "tables/accounts/ledger.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/kit/byname.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/values.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.cls.h"
#include "ui/lookups/names.cls.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/seqno.h"
#include "util/words.h"

namespace fsc = names::core::cls;
namespace grc = names::ui_grid::cls;
namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace PDCHDRWINDOW_decl {

using gui::ControlKind;

// Rows with an empty name and no class are plain captions that the code doesn't address.
// ODCPDCCHQNO and ODCMCHEQUELIST have the same box on purpose: HIDESHOW shows the first for a
// receipt and the second for an issue. The ids need not follow the order of the rows: 123 and 124
// stand between 112 and 113.
constexpr ui::ControlDecl kControls[] = {
    {100, "", nullptr, ControlKind::Text, "Entry No.", {4, 6, 52, 10}},
    {101, "ODCPDCSEQNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {60, 4, 40, 12}, 0, ""},
    {102, "ODCPDCSEQNO1", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {0, 0, 1, 1}, 0, ""},
    {103, "ODCPDCSEQNO2", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {0, 0, 1, 1}, 0, ""},
    {104, "ODCPDCSEQNO3", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {0, 0, 1, 1}, 0, ""},
    {105, "ODCPDCSEQNO4", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {0, 0, 1, 1}, 0, ""},
    {106, "", nullptr, ControlKind::Text, "Date", {112, 6, 24, 10}},
    {107, "ODCPDCDATE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {138, 4, 54, 12}, 0, ""},
    {108, "", nullptr, ControlKind::Text, "Account Code", {4, 22, 54, 10}},
    {109, "ODCPDCACISNO", &lkc::EACCOUNTCODESLE, ControlKind::Edit, "", {60, 20, 44, 12}, 0, ""},
    {110, "ODCTXTLINE", &uic::TBFIXEDTEXT, ControlKind::Text, "_", {106, 20, 6, 10}},
    {111, "", nullptr, ControlKind::Text, "Account Name", {114, 22, 54, 10}},
    {112, "ODCPDCACNAME", &lkc::EACCOUNTNAMESLE, ControlKind::Edit, "", {170, 20, 150, 12}, 0, "Customer Name"},
    {123, "", nullptr, ControlKind::Text, "Type", {326, 22, 24, 10}},
    {124, "ODCPDCTYPE", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {352, 20, 84, 40}, gui::CBS_DROPDOWNLIST, "Type"},
    {113, "", nullptr, ControlKind::Text, "Amount Rcpt", {4, 38, 54, 10}},
    {114, "ODCPDCAMTRECD", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {60, 36, 64, 12}, 0, "Amount Received:"},
    {115, "ODCGROUPBOX1", &uic::TBGROUPBOX, ControlKind::GroupBox, "Cheque Detail", {2, 52, 436, 32}},
    {116, "", nullptr, ControlKind::Text, "Cheque No.", {6, 66, 50, 10}},
    {117, "ODCPDCCHQNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {58, 64, 54, 12}, 0, "Cheque No.:"},
    {118, "ODCMCHEQUELIST", &lkc::CHEQUEISSUESLE, ControlKind::Edit, "", {58, 64, 54, 12}, 0, "Cheque No.:"},
    {119, "", nullptr, ControlKind::Text, "Date", {118, 66, 24, 10}},
    {120, "ODCPDCCHQDT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {144, 64, 54, 12}, 0, "Cheque Date:"},
    {121, "", nullptr, ControlKind::Text, "Bank Name && Branch", {204, 66, 80, 10}},
    {122, "ODCPDCBANK", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {286, 64, 146, 12}, 0, "Bank:"},
    {125, "ODCPDCBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {2, 88, 436, 98}, 0, ""},
    {126, "", nullptr, ControlKind::Text, "Rebate:", {4, 192, 36, 10}},
    {127, "ODCPDCREBATE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {42, 190, 54, 12}, 0, "Rebate:"},
    {128, "", nullptr, ControlKind::Text, "Interest:", {104, 192, 38, 10}},
    {129, "ODCPDCINTR", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {144, 190, 54, 12}, 0, "Interest:"},
    {130, "", nullptr, ControlKind::Text, "Amt. Credited:", {206, 192, 58, 10}},
    {131, "ODCPDCAMTCR", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {266, 190, 64, 12}, 0, ""},
    {132, "ODCPDCPRESENT", &uic::TBCHECKBOX, ControlKind::CheckBox, "Presented", {340, 190, 64, 12}, 0, "Presented"},
};
// The height leaves room for the bottom row: the grid ends at 88 + 98 = 186, and the fields under
// it run from 190 to 202 of 208.
constexpr ui::WindowDecl kWindow{
    "PDCHdrWindow", {0, 0, 440, 208}, "Post Dated Cheque Receipt", {"Microsoft Sans Serif", 8}, kControls};

// A row with a field ties its control to that column of PDCHDR. A row marked kOwnValue has no
// column behind it and names the field spec the control works with instead. ODCPDCAMTCR is of that
// kind because it is worked out from amount, interest and rebate, and is not stored.
constexpr ui::FieldBinding kBindings[] = {
    {&names::PDCHDRWINDOW::Ctl::ODCPDCSEQNO, &names::PDCHDR::Fld::PDCSEQNO},
    // Never shown: they keep the entry date from being the form's first date.
    {&names::PDCHDRWINDOW::Ctl::ODCPDCSEQNO1, nullptr, ui::kOwnValue, &fsc::NUMERIC6},
    {&names::PDCHDRWINDOW::Ctl::ODCPDCSEQNO2, nullptr, ui::kOwnValue, &fsc::NUMERIC6},
    {&names::PDCHDRWINDOW::Ctl::ODCPDCSEQNO3, nullptr, ui::kOwnValue, &fsc::NUMERIC6},
    {&names::PDCHDRWINDOW::Ctl::ODCPDCSEQNO4, nullptr, ui::kOwnValue, &fsc::NUMERIC6},
    {&names::PDCHDRWINDOW::Ctl::ODCPDCDATE, &names::PDCHDR::Fld::PDCDATE},
    {&names::PDCHDRWINDOW::Ctl::ODCPDCAMTRECD, &names::PDCHDR::Fld::PDCAMTRECD},
    {&names::PDCHDRWINDOW::Ctl::ODCPDCCHQNO, &names::PDCHDR::Fld::PDCCHQNO},
    {&names::PDCHDRWINDOW::Ctl::ODCPDCCHQDT, &names::PDCHDR::Fld::PDCCHQDT},
    {&names::PDCHDRWINDOW::Ctl::ODCPDCBANK, &names::PDCHDR::Fld::PDCBANK},
    {&names::PDCHDRWINDOW::Ctl::ODCPDCREBATE, &names::PDCHDR::Fld::PDCREBATE},
    {&names::PDCHDRWINDOW::Ctl::ODCPDCINTR, &names::PDCHDR::Fld::PDCINTR},
    {&names::PDCHDRWINDOW::Ctl::ODCPDCAMTCR, nullptr, ui::kOwnValue, &fsc::NUMERIC10_2},
    {&names::PDCHDRWINDOW::Ctl::ODCPDCPRESENT, &names::PDCHDR::Fld::PDCPRESENT},
};
constexpr ui::FieldsDecl kFields{&names::tables_accounts::cls::PDCHDR, kBindings};

}  // namespace PDCHDRWINDOW_decl

namespace PDCDTLWINDOW_decl {

using gui::ControlKind;

// The captions stand at height 2 above their edits at height 14. The edits with a box of {0, 0, 1,
// 1} are hidden by INIT and carry what the clerk doesn't see: the due and received amounts the
// checks calculate with, beside their DISP twins on screen, and the voucher, item and reference
// that lead back to the ledger line.
constexpr ui::ControlDecl kControls[] = {
    {111, "ODCSC_PD2BILLNO", &uic::TBFIXEDTEXT, ControlKind::Text, "Bill No. ", {4, 2, 56, 10}},
    {116, "ODCTXTBILLDATE", &uic::TBFIXEDTEXT, ControlKind::Text, "Date", {62, 2, 44, 10}},
    {117, "ODCTXTBILLAMT", &uic::TBFIXEDTEXT, ControlKind::Text, "Bill Amt ", {108, 2, 46, 10}},
    {112, "ODCSC_PD2DUEAMT", &uic::TBFIXEDTEXT, ControlKind::Text, "Due Amt. ", {156, 2, 58, 10}},
    {113, "ODCSC_PD2AMTRECD", &uic::TBFIXEDTEXT, ControlKind::Text, "Amount Recd. ", {216, 2, 58, 10}},
    {114, "ODCSC_PD2REBATE", &uic::TBFIXEDTEXT, ControlKind::Text, "Rebate           :", {276, 2, 62, 10}},
    {115, "ODCSC_PD2INTR", &uic::TBFIXEDTEXT, ControlKind::Text, "Interest           :", {340, 2, 62, 10}},
    {118, "ODCSC_PD2AMTRECDLEFT", &uic::TBFIXEDTEXT, ControlKind::Text, "Amount Left. ", {404, 2, 56, 10}},
    {100,
     "ODCPD2BILLSR",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {4, 14, 18, 12},
     0,
     "Series:",
     "Receipt Entry"},
    {101,
     "ODCPD2BILLNO",
     &names::accounts_windows_bank::cls::BILLNOARRAYSLE,
     ControlKind::Edit,
     "",
     {24, 14, 36, 12},
     0,
     "Bill No.:",
     "PDCReceipt Entry"},
    {102, "ODCMDATE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {62, 14, 44, 12}, 0, ""},
    {103, "ODCBILLAMT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {108, 14, 46, 12}, 0, ""},
    {104, "ODCPD2DUEAMTDISP", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {156, 14, 58, 12}, 0, "Due Amount:"},
    {105,
     "ODCPD2AMTRECDDISP",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {216, 14, 58, 12},
     0,
     "Amount Received:",
     "Receipt Entry-Bill Amount Received "},
    {106, "ODCPD2DUEAMT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {0, 0, 1, 1}, 0, "Due Amount:"},
    {107, "ODCPD2AMTRECD", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {0, 0, 1, 1}, 0, "Amount Received:"},
    {108,
     "ODCPD2REBATE",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {276, 14, 62, 12},
     0,
     "Rebate:",
     "Receipt Entry-Rebate Amount"},
    {109,
     "ODCPD2INTR",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {340, 14, 62, 12},
     0,
     "Interest:",
     "Receipt Entry-Interest Amount"},
    {110, "ODCPD2AMTRECDLEFT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {404, 14, 56, 12}, 0, "Amount Left. "},
    {119, "ODCPD2GLVHNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {0, 0, 1, 1}, 0, ""},
    {120, "ODCPD2GLISNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {0, 0, 1, 1}, 0, ""},
    {121, "ODCPD2GLREFVNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {0, 0, 1, 1}, 0, ""},
};
constexpr ui::WindowDecl kWindow{
    "PDCDTLWindow", {0, 0, 476, 52}, "Bill Detail", {"Microsoft Sans Serif", 8}, kControls};

}  // namespace PDCDTLWINDOW_decl

namespace pdcform_cpp {

using namespace formkit;

// Anything but a number in the control counts as 0.0, so an empty field can go into a sum without
// a test by the caller.
double num(rt::Object& w, const rt::Symbol& m) {
    const Value v = get(w, m);
    return v.is_number() ? v.number_value() : 0.0;
}
// A value that is not a string gives an empty string, which the callers treat like a blank field.
std::string str(rt::Object& w, const rt::Symbol& m) {
    const Value v = get(w, m);
    return v.is_string() ? rt::string_or_empty(v) : std::string();
}
// Does nothing when the window has no such control.
void show(rt::Object& w, const rt::Symbol& m, bool on) {
    const Value c = ctl(w, m);
    if (c.is_object()) rt::send(c, on ? gui::msg::SHOW() : gui::msg::HIDE());
}
// Makes a new field spec object at each call, so two controls given the same class still don't
// share one object.
Value spec(const rt::Symbol& s) { return Value(rt::create(s)); }
using rt::round2;
// The series is trimmed first, so "Rp" and the padded "Rp " both count as a receipt. Every other
// series, an empty one included, counts as an issue.
bool is_receipt(const std::string& series) { return rt::alltrim(series) == "Rp"; }
// Reads by message and not through a table class, so the same helper serves the PDCHDR table, the
// cheque list and the in-memory bill rows.
Value fget(const Value& s, const rt::Symbol& f) { return rt::send(s, dbf::msg::FIELDGET(), {Value(f)}); }
double fnum(const Value& s, const rt::Symbol& f) {
    const Value v = fget(s, f);
    return v.is_number() ? v.number_value() : 0.0;
}
void fput(const Value& s, const rt::Symbol& f, const Value& v) { rt::send(s, dbf::msg::FIELDPUT(), {Value(f), v}); }
// A property of a server, whether it answers it as an access or a method.
Value prop(const Value& s, rt::Symbol name) {
    // The value must hold an object, since it is dereferenced without a test; rows_end checks that
    // before it calls.
    return rt::is_access(*s.object_value(), name) ? rt::access(s, name) : rt::send(s, name);
}
// A missing server counts as being at its end, so a loop guarded by this doesn't run for it.
bool rows_end(const Value& s) { return !s.is_object() || rt::is_true(prop(s, dbf::msg::EOF_())); }
// Turns whatever is not a date into the empty date, so that a date field or control never receives
// a value of another type.
Value date_or_empty(const Value& v) { return v.is_date() ? v : Value::empty_date(); }
// Drops the fraction and fills up with zeros on the left, so 42 becomes "000042". With a fixed
// width, numbers compared as text keep their numeric order, which the index keys made of series
// and number rely on.
std::string six_digits(double n) { return rt::padl(std::to_string(static_cast<long long>(n)), 6, '0'); }

}  // namespace pdcform_cpp

using namespace pdcform_cpp;

// ---- PDCHDRWINDOW ----------------------------------------------------------------------------

Value PDCHDRWINDOW::INIT(rt::Args a) {
    begin(PDCHDRWINDOW_decl::kWindow, a);
    gui::FontSpec bold;
    bold.face = "Microsoft Sans Serif";
    bold.point_size = 8;
    bold.bold = true;
    rt::assign(ctl(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCPRESENT()), gui::msg::FONT(), gui::make_font(bold));
    // The clerk sees the first text of each pair and the control's value is the second: "Others"
    // gives "O", the value that HIDESHOW, TBFORMAT and TBUPDATE look for.
    rt::send(ctl(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCTYPE()), gui::msg::FILLUSING(),
             {Value(rt::Array{Value(rt::Array{Value("Bill by Bill"), Value("B")}),
                              Value(rt::Array{Value("Others"), Value("O")})})});
    ui::give_field_specs(*this, PDCHDRWINDOW_decl::kFields);
    for (const rt::Symbol& hidden :
         {::names::PDCHDRWINDOW::Ctl::ODCPDCSEQNO1(), ::names::PDCHDRWINDOW::Ctl::ODCPDCSEQNO2(),
          ::names::PDCHDRWINDOW::Ctl::ODCPDCSEQNO3(), ::names::PDCHDRWINDOW::Ctl::ODCPDCSEQNO4()})
        show(*this, hidden, false);
    finish(PDCHDRWINDOW_decl::kWindow, a);
    return Value();
}

// Settles what this form works on before the base class takes over: the detail window and its
// grid, the series and the right to modify, an empty bill list under the grid, and the lookups.
// The base POSTINIT comes last so that it finds these in place.
Value PDCHDRWINDOW::POSTINIT(rt::Args a) {
    // Wide enough for "Remove" and "Modify" in the toolkit's font.
    TBTBWIDTH = 52;
    ISDETAIL = true;
    TBDETAILWINDOWSYM = Value(names::accounts_windows_bank::cls::PDCDTLWINDOW());
    TBDETAILBROWSER = ctl(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCBROWSER());
    // The list that opened the form comes as the fourth argument; without it the master browser is
    // asked instead.
    const Value list = a[3].is_object() ? a[3] : TBMASTERBROWSER;
    if (list.is_object()) {
        rt::Object& l = *list.object_value();
        // The list is asked for its series only if it has such an access, so a browser without one
        // can open the form too; MPDCSR then keeps the value it had.
        const Value series = rt::is_access(l, ::names::PDCDTLWINDOW::Msg::MPDCSR())
                                 ? rt::access(list, ::names::PDCDTLWINDOW::Msg::MPDCSR())
                                 : Value();
        // The series is brought to three characters, "Rp" to "Rp ", because it stands at the head
        // of keys such as "Rp 000042". Unpadded, the number would begin one place too early and a
        // seek would miss.
        if (series.is_string()) MPDCSR = rt::padr(rt::string_or_empty(series), 3);
        // A list that doesn't offer this right leaves it false, and a saved cheque then opens with
        // its bills closed to change.
        LALLOWMODIFY = rt::is_access(l, ::names::PDCHDRWINDOW::Msg::LALLOWMODIFY()) &&
                       rt::is_true(rt::access(list, ::names::PDCHDRWINDOW::Msg::LALLOWMODIFY()));
    }
    set_caption(is_receipt(MPDCSR) ? "Post Dated Cheque Receipt" : "Post Dated Cheque Issue");
    // The pending-bill pick list shows no discount column from now on.
    if (GOGLOBALCONST.is_object())
        rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SHOWDISCRCPT(), Value(false));
    Value grid = ctl(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCBROWSER());
    if (auto* g = ui::as<ui::TBBROWSER>(grid)) {
        rt::Ref<BILLARRAYSERVER> rows =
            rt::ref_cast<BILLARRAYSERVER>(rt::create(names::accounts_windows_bank::cls::BILLARRAYSERVER()));
        auto col = [](const char* caption, const rt::Symbol& field, int width) {
            return Value(rt::Array{Value(caption), Value(field), Value(width)});
        };
        g->USEWITHFS({Value(rows), Value(), Value(), Value(),
                      Value(rt::Array{col("Bill No.", names::BILLARRAYSERVER::Msg::PRNBILLNO(), 16),
                                      col("Bill Date", names::BILLARRAYSERVER::Fld::VHDATE(), 11),
                                      col("Bill Amt.", names::BILLARRAYSERVER::Msg::ABSAMOUNT(), 15),
                                      col("Due Amt.", names::BILLARRAYSERVER::Msg::ABSDUEAMT(), 13),
                                      col("Amt.Recd.", names::BILLARRAYSERVER::Fld::AMTRECD(), 13),
                                      col("Rebate", names::BILLARRAYSERVER::Fld::REBATE(), 13),
                                      col("Interest", names::BILLARRAYSERVER::Fld::INTR(), 13)})});
        // Columns are counted from 1, so 3 is "Bill Amt." and 7 is "Interest". These numbers
        // follow the column list above: a column put in or moved there must be matched here, or
        // the totals stand under the wrong headings.
        TOTBILLAMTCOL = rt::send(grid, gui::msg::GETCOLUMN(), {Value(3)});
        TOTDUEAMTCOL = rt::send(grid, gui::msg::GETCOLUMN(), {Value(4)});
        TOTRECDAMTCOL = rt::send(grid, gui::msg::GETCOLUMN(), {Value(5)});
        TOTREBATECOL = rt::send(grid, gui::msg::GETCOLUMN(), {Value(6)});
        TOTINTRCOL = rt::send(grid, gui::msg::GETCOLUMN(), {Value(7)});
    }
    // Zeros add nothing to the totals; the call is made to write the footers and the rebate and
    // interest fields.
    UPDATEFOOTER(0, 0, 0, 0, 0);
    // Marks the pending bills as still to be gathered. PREPBLARRAY does it when the detail window
    // first needs them, by which time the account is known.
    LPREPBLARRAY = true;
    ABILLARRAY = rt::Array();
    // The lookups' lists, when the program has their classes: the name
    // lookup shares the code lookup's list.
    const Value code = ctl(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCACISNO()),
                name = ctl(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCACNAME());
    if (rt::is_class(names::accounts_windows_masters::cls::ACCOUNTBROWSER())) {
        rt::send(code, names::reports::msg::CREATETABLE());
        auto* code_edit = ui::as<ui::TBTABLESLE>(code);
        rt::send(name, names::reports::msg::CREATETABLE(), {code_edit ? code_edit->OTABLE : Value()});
    }
    const Value cheques = ctl(*this, ::names::PDCHDRWINDOW::Ctl::ODCMCHEQUELIST());
    if (rt::is_class(names::accounts_windows::absent::CHEQUEBROWSER()))
        rt::send(cheques, names::reports::msg::CREATETABLE());
    // Must come after the series has been taken from the list. It serves as a sign to test, above
    // 0 for a receipt and below 0 for an issue; the amounts in this code are not multiplied by it.
    MFACTOR = is_receipt(MPDCSR) ? 1 : -1;
    auto* cheque_edit = ui::as<ui::TBTABLESLE>(cheques);
    // The cheque list is used by issues alone, and the message is sent only once CREATETABLE has
    // given the lookup its table.
    if (MFACTOR < 0 && cheque_edit && cheque_edit->OTABLE.is_object()) rt::send(cheques, dbf::msg::SETFILTER());
    return ui::TBFORM::POSTINIT(a);
}

// The name under which GOGLOBALTABLE keeps this form's numbers. It contains the series, "PDCRp "
// for receipts, so each series has its own run of numbers.
std::string PDCHDRWINDOW::GLOBALSR() { return "PDC" + MPDCSR; }

// Read from the control at each call, so the detail window's left() works with the amount as it
// stands on the form at that moment.
double PDCHDRWINDOW::amount() { return num(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCAMTRECD()); }

// The grid's rows are the one list of bills of the cheque on screen: CALCPD2TOTAL sums them and
// TBUPDATE saves them. The value is empty if the window has no grid.
Value PDCHDRWINDOW::bills() {
    const Value grid = ctl(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCBROWSER());
    return grid.is_object() ? rt::access(grid, gui::msg::SERVER()) : Value();
}

// Sets the form up for a new cheque. It has to undo what TBREAD leaves behind on the same window,
// that is the old values, the disabled fields and the rows in the grid, before the base class goes
// on.
Value PDCHDRWINDOW::TBINIT(rt::Args a) {
    // The block takes a server standing on a cheque and returns that cheque's number plus one, so
    // 41 gives 42; where the field holds no number it returns 1. GENSEQNO gets it together with
    // the PDC_NO order.
    const Value next(rt::make_block([](rt::Args b) {
        const Value n = rt::send(b[0], dbf::msg::FIELDGET(), {Value(names::PDCHDR::Fld::PDCSEQNO())});
        return Value(n.is_number() ? n.number_value() + 1 : 1.0);
    }));
    put(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCSEQNO(),
        GENSEQNO(server_value(), next, ::names::PDCHDR::Tag::PDC_NO(), Value()));
    put(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCDATE(),
        core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE(), Value::empty_date()));
    // An account code is seven characters wide in this form, and seven blanks mean that none is
    // chosen. The checks trim before they test for it.
    put(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCACISNO(), Value(std::string(7, ' ')));
    MACISNO = std::string(7, ' ');
    put(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCACNAME(), Value(""));
    put(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCAMTRECD(), Value(0.0));
    put(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCCHQNO(), Value(""));
    put(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCCHQDT(), Value::empty_date());
    put(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCBANK(), Value(""));
    put(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCTYPE(), Value("B"));
    put(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCREBATE(), Value(0.0));
    put(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCINTR(), Value(0.0));
    put(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCAMTCR(), Value(0.0));
    put(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCPRESENT(), Value(false));
    // TBREAD disables these four fields for a saved cheque, so a new one must open them again.
    for (const rt::Symbol& m :
         {::names::PDCHDRWINDOW::Ctl::ODCPDCSEQNO(), ::names::PDCHDRWINDOW::Ctl::ODCPDCACISNO(),
          ::names::PDCHDRWINDOW::Ctl::ODCPDCACNAME(), ::names::PDCHDRWINDOW::Ctl::ODCPDCAMTRECD()})
        enable(*this, m, true);
    // An issue takes its cheque from this list. TBREAD disables it for a saved cheque, so it is
    // opened and blanked here.
    if (MFACTOR < 0) {
        enable(*this, ::names::PDCHDRWINDOW::Ctl::ODCMCHEQUELIST(), true);
        put(*this, ::names::PDCHDRWINDOW::Ctl::ODCMCHEQUELIST(), Value(std::string(10, ' ')));
    }
    // Gives the grid a fresh empty array. Rows of the cheque shown before would otherwise be
    // counted and saved with the new one.
    rt::send(bills(), gui::msg::USE(), {Value(rt::Array())});
    NDETAILCOUNT = 0;
    return ui::TBFORM::TBINIT(a);
}

// Shows the cheque on which the server stands. The bills are not read here: the grid is emptied,
// and TBFORMAT fills it afterwards for a cheque that may not be modified.
Value PDCHDRWINDOW::TBREAD(rt::Args a) {
    const Value s = server_value();
    // Keeps the cheque as it was found, before anything on the form can change. TBUPDATE and
    // TBDELETE hand this to the writer for a saved cheque.
    if (auto* header = dynamic_cast<DBFSERVER*>(s.is_object() ? s.object_value() : nullptr))
        read_ = accounts::bank::read_cheque(*header);
    put(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCSEQNO(), fget(s, names::PDCHDR::Fld::PDCSEQNO()));
    put(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCDATE(), fget(s, names::PDCHDR::Fld::PDCDATE()));
    MACISNO = rt::string_or_empty(fget(s, names::PDCHDR::Fld::PDCACISNO()));
    put(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCACISNO(), Value(MACISNO));
    // The name is looked up from the code at each reading and is not taken from the cheque's
    // record.
    put(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCACNAME(), Value(ACCOUNTNAME(Value(MACISNO))));
    put(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCAMTRECD(), fget(s, names::PDCHDR::Fld::PDCAMTRECD()));
    put(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCCHQNO(), fget(s, names::PDCHDR::Fld::PDCCHQNO()));
    put(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCCHQDT(), fget(s, names::PDCHDR::Fld::PDCCHQDT()));
    put(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCBANK(), fget(s, names::PDCHDR::Fld::PDCBANK()));
    put(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCTYPE(), fget(s, names::PDCHDR::Fld::PDCTYPE()));
    put(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCREBATE(), fget(s, names::PDCHDR::Fld::PDCREBATE()));
    put(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCINTR(), fget(s, names::PDCHDR::Fld::PDCINTR()));
    put(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCPRESENT(), fget(s, names::PDCHDR::Fld::PDCPRESENT()));
    // The credited amount is worked out and not stored: 1000 received, less 50 interest, plus 20
    // rebate, gives 970.
    put(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCAMTCR(),
        Value(round2(fnum(s, names::PDCHDR::Fld::PDCAMTRECD()) - fnum(s, names::PDCHDR::Fld::PDCINTR()) +
                     fnum(s, names::PDCHDR::Fld::PDCREBATE()))));
    // A saved issue shows its cheque number in the list field, which is closed so that no other
    // cheque can be picked in its place.
    if (MFACTOR < 0) {
        put(*this, ::names::PDCHDRWINDOW::Ctl::ODCMCHEQUELIST(), fget(s, names::PDCHDR::Fld::PDCCHQNO()));
        enable(*this, ::names::PDCHDRWINDOW::Ctl::ODCMCHEQUELIST(), false);
    }
    // Number, account and amount of a saved cheque are closed here; TBINIT opens them for a new
    // one.
    for (const rt::Symbol& m :
         {::names::PDCHDRWINDOW::Ctl::ODCPDCSEQNO(), ::names::PDCHDRWINDOW::Ctl::ODCPDCACISNO(),
          ::names::PDCHDRWINDOW::Ctl::ODCPDCACNAME(), ::names::PDCHDRWINDOW::Ctl::ODCPDCAMTRECD()})
        enable(*this, m, false);
    rt::send(bills(), gui::msg::USE(), {Value(rt::Array())});
    return ui::TBFORM::TBREAD(a);
}

// Brings the form into line with the values that TBINIT or TBREAD has just put there. HIDESHOW
// goes before the bills are filled in, because it empties the grid for type "O"; the totals go
// after, because they are summed from the rows.
Value PDCHDRWINDOW::TBFORMAT(rt::Args a) {
    focus(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCDATE());
    LPREPBLARRAY = true;
    HIDESHOW();
    // Remembers the account the form starts with. TBVALID_MACISNO compares with it to see whether
    // the clerk has chosen another.
    PACISNO = MACISNO;
    enable(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCTYPE(), !saved() || LALLOWMODIFY);
    // A saved cheque that may not be modified shows the bills stored with it, unless it is of type
    // "O", which has none.
    if (saved() && !LALLOWMODIFY && rt::alltrim(str(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCTYPE())) != "O")
        FILLPDCBROWSER();
    // The clerk types the bank of a receipt. For an issue, TBSLEVALID_MCHEQUELIST fills it in from
    // the cheque picked.
    enable(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCBANK(), MFACTOR > 0);
    // The order counts: the totals are first rebuilt from the rows, and the call with zeros then
    // only displays them. The other way round, the footers would show the totals of the cheque
    // before.
    CALCPD2TOTAL();
    UPDATEFOOTER(0, 0, 0, 0, 0);
    return ui::TBFORM::TBFORMAT(a);
}

// Fits the form to the type and the direction. Type "O" has no bills, so details become optional,
// Add and the grid are closed and rows already there are dropped; any other type opens them again,
// as far as the cheque may still be changed.
void PDCHDRWINDOW::HIDESHOW() {
    // Both fields are closed for either type, since UPDATEFOOTER writes the sums of the bills into
    // them.
    enable(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCREBATE(), false);
    enable(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCINTR(), false);
    if (rt::alltrim(str(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCTYPE())) == "O") {
        LISDETAILOPTIONAL = true;
        enable_button(Button::Add, false);
        enable(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCBROWSER(), false);
        rt::send(bills(), gui::msg::USE(), {Value(rt::Array())});
        NDETAILCOUNT = 0;
    } else {
        LISDETAILOPTIONAL = false;
        enable_button(Button::Add, !saved() || LALLOWMODIFY);
        enable(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCBROWSER(), true);
    }
    // The two cheque number fields lie on the same spot, and MFACTOR is 1 or -1, so one of them is
    // shown and the other hidden.
    show(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCCHQNO(), MFACTOR > 0);
    show(*this, ::names::PDCHDRWINDOW::Ctl::ODCMCHEQUELIST(), MFACTOR < 0);
    enable_button(Button::Modify, false);
    enable_button(Button::Remove, false);
    if (const Value grid = ctl(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCBROWSER()); grid.is_object())
        rt::send(grid, gui::msg::REFRESH());
}

// The base class handles the selection first, so that HIDESHOW then finds the new type in the
// control. Lists other than the type are left to the base class, because HIDESHOW can empty the
// grid.
Value PDCHDRWINDOW::LISTBOXSELECT(gui::EVENT* e) {
    Value r = ui::TBFORM::LISTBOXSELECT(e);
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    if (ce && rt::equal(ctl(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCTYPE()), ce->control)) HIDESHOW();
    return r;
}

// Takes over the account from the code field, padded to seven characters so that it compares equal
// to codes kept at full width. A blank code is refused.
bool PDCHDRWINDOW::TBVALID_MACISNO() {
    MACISNO = rt::padr(str(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCACISNO()), 7);
    if (rt::alltrim(MACISNO).empty()) return false;
    // Bills gathered for another account are of no use. If the form began with "C1     " and the
    // code is now "C2     ", the flag makes PREPBLARRAY read the ledger again.
    if (MACISNO != PACISNO) LPREPBLARRAY = true;
    enable(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCAMTRECD(), true);
    return true;
}

// A blank code passes, so that the clerk can go on to the name field and choose there; the name is
// cleared so that it doesn't belong to an earlier code. TBVALIDATERECORD still refuses to save
// without an account.
bool PDCHDRWINDOW::TBSLEVALID_PDCACISNO(rt::Args) {
    const std::string code = str(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCACISNO());
    if (rt::alltrim(code).empty()) {
        put(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCACNAME(), Value(""));
        return true;
    }
    put(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCACNAME(), Value(ACCOUNTNAME(Value(code))));
    return TBVALID_MACISNO();
}

// The name lookup returns the account's code, which is put into the code field and then goes
// through the same check as a typed code. With nothing picked the field gets seven blanks and the
// answer is false.
bool PDCHDRWINDOW::TBSLEVALID_PDCACNAME(rt::Args) {
    const Value code =
        rt::access(ctl(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCACNAME()), names::reports::var::RETURNVALUE());
    put(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCACISNO(), Value(rt::padr(rt::string_or_empty(code), 7)));
    return TBVALID_MACISNO();
}

bool PDCHDRWINDOW::TBVALID_PDCAMTRECD(rt::Args a) {
    // Until an account is chosen, the amount is not checked and the clerk can leave the field.
    if (rt::alltrim(MACISNO).empty()) return true;
    const double amt = a[0].is_number() ? a[0].number_value() : amount();
    // 0.005 is half of the smallest amount with two decimals, so 0.00 counts as empty and 0.01
    // doesn't, whatever the rounding of the double. An issue may have no amount.
    if (MFACTOR > 0 && std::fabs(amt) < 0.005) {
        core::ui().info_box(Value(this), "PDC Entry", "Empty Amount Received Not Allowed");
        return false;
    }
    put(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCAMTCR(),
        Value(amt - num(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCINTR()) +
              num(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCREBATE())));
    return true;
}

// Works out the credited amount again from amount, interest and rebate, by the rule that TBREAD
// uses.
bool PDCHDRWINDOW::TBVALID_PDCINTR(rt::Args) {
    put(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCAMTCR(),
        Value(round2(amount() - num(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCINTR()) +
                     num(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCREBATE()))));
    return true;
}

// Rebate and interest enter the same sum, so one calculation serves both.
bool PDCHDRWINDOW::TBVALID_PDCREBATE(rt::Args a) { return TBVALID_PDCINTR(a); }

// Fills the cheque's data for an issue from the row the list stands on: its date, the name of the
// account it is drawn on as the bank, and its number.
bool PDCHDRWINDOW::TBSLEVALID_MCHEQUELIST(rt::Args) {
    const Value cheques =
        rt::access(ctl(*this, ::names::PDCHDRWINDOW::Ctl::ODCMCHEQUELIST()), names::accounts::var::TBSERVER());
    if (!cheques.is_object()) return true;
    put(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCCHQDT(), fget(cheques, names::CHQISSUE::Fld::CHQDATE()));
    put(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCBANK(),
        Value(ACCOUNTNAME(fget(cheques, names::CHQISSUE::Fld::CHQBACISNO()))));
    // ODCPDCCHQNO is hidden for an issue, yet TBVALIDATERECORD and TBUPDATE read the number from
    // it. Without this copy, the save would find the cheque number empty.
    put(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCCHQNO(), fget(cheques, names::CHQISSUE::Fld::CHQNO()));
    return true;
}

// Two checks in a row: the number must be free under this form's own key, and then it is entered
// in the global table under this machine's id. Without a global table the first check decides
// alone.
bool PDCHDRWINDOW::TBVALID_PDCSEQNO(rt::Args a) {
    if (!rt::is_true(GLOBALUNIQUECHECK({a[0], a[1], Value(true)}))) return false;
    if (!GOGLOBALTABLE.is_object()) return true;
    return rt::is_true(rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::ADDREC(),
                                {Value(MACHINEID), Value(LAPPENDMODE), Value(GLOBALSR()), a[0], a[1]}));
}

// Turns the number into the key of the PDC_NO order before the base class looks for it: series "Rp
// " and number 42 give "Rp 000042". A value that is no number is looked up as 0.
Value PDCHDRWINDOW::GLOBALUNIQUECHECK(rt::Args a) {
    const double n = a[0].is_number() ? a[0].number_value() : 0;
    const Value key(MPDCSR + six_digits(n));
    return ui::TBFORM::GLOBALUNIQUECHECK({key, a[1], a[2], names::PDCHDR::Tag::PDC_NO()});
}

// Fills ABILLARRAY from one of two sources. A saved cheque that may not be modified gets the bills
// of its own lines, read afresh at each call; any other gets the account's pending bills from the
// ledger, read again only when LPREPBLARRAY is set.
void PDCHDRWINDOW::PREPBLARRAY(const Value& series) {
    if (saved() && !LALLOWMODIFY) {
        // A new array is needed because PREPBILLARRAYBYPDCDTL adds to what is there; a second call
        // would otherwise list each bill twice.
        ABILLARRAY = rt::Array();
        PREPBILLARRAYBYPDCDTL();
        return;
    }
    if (!LPREPBLARRAY) return;
    auto ledger = rt::ref_cast<GRLEDGER>(
        tables::open_table(names::tables_accounts::cls::GRLEDGER(),
                           {Value(), Value(), Value(true), Value(), names::GRLEDGER::Tag::GL_AC()}));
    // The ledger fills this array through the argument it is given, and the result is read from
    // rows itself. If the ledger can't be opened, the list stays empty.
    rt::Array rows;
    if (ledger) {
        ledger->PREPBILLARRAY({Value(rows), series, Value(MACISNO),
                               Value(str(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCACNAME())), Value(), Value(),
                               Value(false)});
        ledger->CLOSE();
    }
    ABILLARRAY = rows;
    LPREPBLARRAY = false;
}

// Builds the rows of a saved cheque from its PDCDTL lines and finds the ledger line of each for
// the bill's data. Without both tables it adds nothing. The rows are added to ABILLARRAY and
// counted in NDETAILCOUNT, so the callers clear both first.
void PDCHDRWINDOW::PREPBILLARRAYBYPDCDTL() {
    auto lines = tables::open_table(names::tables_accounts::cls::PDCDTL(),
                                    {Value(), Value(), Value(true), Value(), names::PDCDTL::Tag::PD2_NO()});
    auto ledger = rt::ref_cast<GRLEDGER>(
        tables::open_table(names::tables_accounts::cls::GRLEDGER(),
                           {Value(), Value(), Value(true), Value(), names::GRLEDGER::Tag::GL_SR()}));
    if (!lines || !ledger) return;
    const double entry = num(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCSEQNO());
    // The key has the same form as the header's, "Rp 000042" for entry 42, and leads to the first
    // line of the entry.
    const std::string key = MPDCSR + six_digits(entry);
    const std::string name = str(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCACNAME());
    for (lines->seek(Value(key), true); !lines->eof(); lines->skip(1)) {
        // The lines of one entry lie together in this order, so the first line with another number
        // or series ends the walk. This also covers an entry without lines, where the seek stops
        // on a stranger or at the end. The series is trimmed on both sides, so padding makes no
        // difference.
        if (tables::num(lines->get(names::PDCDTL::Fld::PD2SEQNO())) != entry ||
            rt::alltrim(rt::string_or_empty(lines->get(names::PDCDTL::Fld::PD2SR()))) != rt::alltrim(MPDCSR))
            break;
        // The ledger key is series, voucher and item joined as they are stored. Trimming a part
        // would shift the ones after it and the seek would fail.
        ledger->seek(Value(rt::string_or_empty(lines->get(names::PDCDTL::Fld::PD2BILLSR())) +
                           rt::string_or_empty(lines->get(names::PDCDTL::Fld::PD2GLVHNO())) +
                           rt::string_or_empty(lines->get(names::PDCDTL::Fld::PD2GLISNO()))),
                     false);
        // A bill whose ledger line is gone shows its own line's values.
        rt::Array row = ledger->PREPRECARRAY(
            {Value(name), lines->get(names::PDCDTL::Fld::PD2DUEAMT()), lines->get(names::PDCDTL::Fld::PD2AMTRECD()),
             lines->get(names::PDCDTL::Fld::PD2REBATE()), lines->get(names::PDCDTL::Fld::PD2INTR()), Value(true)});
        // The ledger is at its end when the exact seek found nothing. The values written here are
        // the ones that would have come from the ledger line; due, received, rebate and interest
        // were passed in from the cheque's line already.
        if (ledger->eof() && row.size() >= 10) {
            row.at(1) = lines->get(names::PDCDTL::Fld::PD2BILLSR());
            row.at(2) = lines->get(names::PDCDTL::Fld::PD2GLVHNO());
            row.at(3) = lines->get(names::PDCDTL::Fld::PD2GLISNO());
            row.at(4) = date_or_empty(lines->get(names::PDCDTL::Fld::PD2BILLDT()));
            row.at(6) = lines->get(names::PDCDTL::Fld::PD2BILLAMT());
            row.at(10) = lines->get(names::PDCDTL::Fld::PD2BILLNO());
        }
        ABILLARRAY.add(Value(row));
        ++NDETAILCOUNT;
    }
    lines->CLOSE();
    ledger->CLOSE();
}

// The count is reset before PREPBLARRAY, which counts up line by line for a saved cheque. The grid
// is then given the finished array and told to show it.
void PDCHDRWINDOW::FILLPDCBROWSER() {
    NDETAILCOUNT = 0;
    PREPBLARRAY(Value());
    rt::send(bills(), gui::msg::USE(), {Value(ABILLARRAY)});
    if (const Value grid = ctl(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCBROWSER()); grid.is_object())
        rt::send(grid, gui::msg::REFRESH());
}

// Rebuilds the five totals from the grid's rows, where UPDATEFOOTER changes them row by row. Bill
// amounts count by their size, the other four with their sign: bills of -500 and 300 give a total
// of 800.
void PDCHDRWINDOW::CALCPD2TOTAL() {
    TOTBILLAMT = TOTDUEAMT = TOTRECDAMT = TOTREBATE = TOTINTR = 0;
    const Value s = bills();
    if (!s.is_object()) return;
    // The walk moves the grid's own server, so its row is noted first and notifications are held
    // back, or the grid would follow each step.
    const Value at = prop(s, dbf::msg::RECNO());
    rt::send(s, dbf::msg::SUSPENDNOTIFICATION());
    for (rt::send(s, dbf::msg::GOTOP()); !pdcform_cpp::rows_end(s); rt::send(s, dbf::msg::SKIP())) {
        TOTBILLAMT += std::fabs(fnum(s, names::BILLARRAYSERVER::Fld::AMOUNT()));
        TOTDUEAMT += fnum(s, names::BILLARRAYSERVER::Fld::DUEAMT());
        TOTRECDAMT += fnum(s, names::BILLARRAYSERVER::Fld::AMTRECD());
        TOTREBATE += fnum(s, names::BILLARRAYSERVER::Fld::REBATE());
        TOTINTR += fnum(s, names::BILLARRAYSERVER::Fld::INTR());
    }
    // The old row is taken up again before notifications resume, so the grid finds the server
    // where it left it.
    rt::send(s, dbf::msg::GOTO(), {at});
    rt::send(s, dbf::msg::RESETNOTIFICATION());
}

// Adds one bill's amounts to the totals and shows them. A changed bill takes two calls, first with
// its old values negated and then with the new ones: a total of 900 with a bill going from 300 to
// 200 passes through 600 to 800.
void PDCHDRWINDOW::UPDATEFOOTER(double bill, double due, double recd, double rebate, double intr) {
    // The bill amount decides whether anything is added: with 0 the other four are ignored, and
    // the call just displays the totals as they are.
    if (std::fabs(bill) > 0) {
        TOTBILLAMT += bill, TOTDUEAMT += due, TOTRECDAMT += recd, TOTREBATE += rebate, TOTINTR += intr;
    }
    // A footer whose column was never fetched, because the grid was not made, is skipped.
    auto foot = [](const Value& col, double v, const char* picture) {
        if (col.is_object())
            rt::assign(col, names::gui::BDATACOLUMN::Msg::FOOTER(), Value(rt::transform(Value(v), picture)));
    };
    foot(TOTBILLAMTCOL, TOTBILLAMT, "99999999.99");
    foot(TOTDUEAMTCOL, TOTDUEAMT, "99999999.99");
    foot(TOTRECDAMTCOL, TOTRECDAMT, "99999999.99");
    foot(TOTREBATECOL, TOTREBATE, "999999.99");
    foot(TOTINTRCOL, TOTINTR, "999999.99");
    // The cheque's own rebate and interest are the sums over its bills, which is why HIDESHOW
    // keeps these fields closed.
    put(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCREBATE(), Value(round2(TOTREBATE)));
    put(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCINTR(), Value(round2(TOTINTR)));
    if (const Value grid = ctl(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCBROWSER()); grid.is_object())
        rt::try_send(grid, names::accounts_windows::msg::REDRAW());
}

// A bill can be added only while the header is valid, part of the amount is still free, and the
// cheque may be changed.
Value PDCHDRWINDOW::TBADD(rt::Args a) {
    if (!rt::is_true(TBVALID({Value(false)}))) return Value(false);
    // With 500 received and bills for 500 there is nothing left to allot. A difference below half
    // of 0.01 counts as none, so that rounding doesn't let one more bill in.
    if (std::fabs(round2(TOTRECDAMT - amount())) < 0.005) return Value(false);
    if (saved() && !LALLOWMODIFY) return Value(false);
    return ui::TBFORM::TBADD(a);
}

// The rows of a saved cheque can't be taken out one by one, even where LALLOWMODIFY is set.
Value PDCHDRWINDOW::TBREMOVE(rt::Args a) {
    if (saved()) return Value(false);
    return ui::TBFORM::TBREMOVE(a);
}

// Returns the text of the first fault found and puts the focus on the field concerned; an empty
// string means that the cheque can be saved.
Value PDCHDRWINDOW::TBVALIDATERECORD(rt::Args) {
    auto refuse = [&](const rt::Symbol& at, const char* message) {
        focus(*this, at);
        return Value(message);
    };
    // An empty date is still of the date type, with the value 0, so both tests are needed.
    if (!get(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCDATE()).is_date() ||
        get(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCDATE()).date_value() == 0)
        return refuse(::names::PDCHDRWINDOW::Ctl::ODCPDCDATE(), "Empty Date");
    if (rt::alltrim(str(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCACISNO())).empty())
        return refuse(::names::PDCHDRWINDOW::Ctl::ODCPDCACISNO(), "Empty Account");
    if (MFACTOR > 0 && std::fabs(amount()) < 0.005)
        return refuse(::names::PDCHDRWINDOW::Ctl::ODCPDCAMTRECD(), "Empty Amount Received");
    if (rt::alltrim(str(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCCHQNO())).empty())
        return refuse(::names::PDCHDRWINDOW::Ctl::ODCPDCCHQNO(), "Empty Cheque No.");
    if (!get(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCCHQDT()).is_date() ||
        get(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCCHQDT()).date_value() == 0)
        return refuse(::names::PDCHDRWINDOW::Ctl::ODCPDCCHQDT(), "Empty Cheque Date");
    if (rt::alltrim(str(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCBANK())).empty())
        return refuse(::names::PDCHDRWINDOW::Ctl::ODCPDCBANK(), "Empty Bank Name");
    // Interest can exceed what was received: 100 with 150 interest and 20 rebate gives -30, which
    // is refused. The focus goes to the amount, since the credited amount is only worked out.
    if (num(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCAMTCR()) < 0)
        return refuse(::names::PDCHDRWINDOW::Ctl::ODCPDCAMTRECD(), "Amount Credited can't be negative");
    return Value("");
}

// Collects the form into a Cheque and, on a commit, hands it with the selected bills to
// post_cheque. A missing argument counts as a commit.
Value PDCHDRWINDOW::TBUPDATE(rt::Args a) {
    const bool commit = a[0].is_nil() || rt::is_true(a[0]);
    accounts::bank::Cheque c;
    c.series = MPDCSR;
    c.number = num(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCSEQNO());
    c.date = date_or_empty(get(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCDATE()));
    c.account = rt::padr(str(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCACISNO()), 7);
    c.amount = amount();
    c.cheque_no = str(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCCHQNO());
    c.cheque_date = date_or_empty(get(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCCHQDT()));
    c.bank = str(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCBANK());
    // A type left blank is saved as "B", the same that TBINIT proposes.
    c.type = rt::alltrim(str(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCTYPE())).empty()
                 ? "B"
                 : str(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCTYPE());
    c.rebate = num(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCREBATE());
    c.interest = num(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCINTR());
    c.presented = rt::is_true(get(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCPRESENT()));
    const Value s = server_value();
    if (!commit) {
        // The header appended before its first bill: its fields only.
        fput(s, names::PDCHDR::Fld::PDCSR(), Value(c.series));
        fput(s, names::PDCHDR::Fld::PDCSEQNO(), Value(c.number));
        fput(s, names::PDCHDR::Fld::PDCDATE(), c.date);
        fput(s, names::PDCHDR::Fld::PDCACISNO(), Value(c.account));
        fput(s, names::PDCHDR::Fld::PDCAMTRECD(), Value(c.amount));
        fput(s, names::PDCHDR::Fld::PDCTYPE(), Value(c.type));
        // Leaves before bills are collected or post_cheque is called, and tells the base class too
        // that this is no commit.
        return ui::TBFORM::TBUPDATE({Value(false)});
    }
    // This is a notice and not a refusal: a cheque of 1000 with bills for 800 reports an excess of
    // 200.00 and is saved all the same. Type "O" has no bills to compare with.
    if (rt::alltrim(c.type) != "O") {
        const double excess = round2(c.amount - TOTRECDAMT);
        if (excess > 0)
            core::ui().info_box(GOMAINWINDOW, "ALERT", "Excess Receipt of Rs. " + rt::str(Value(excess), 10, 2));
    }
    std::vector<accounts::bank::ChequeBill> rows;
    // The flag goes to post_cheque with the rows, so that the writer can tell a cheque whose bills
    // were not open to change from one that has no bills. The list is empty in both cases.
    const bool with_bills = !saved() || LALLOWMODIFY || APPENDRECORD;
    const Value b = bills();
    if (with_bills && b.is_object()) {
        for (rt::send(b, dbf::msg::GOTOP()); !pdcform_cpp::rows_end(b); rt::send(b, dbf::msg::SKIP())) {
            // The detail window marks each row it writes as selected; a row without the mark was
            // not completed and is left out.
            if (!rt::is_true(fget(b, names::BILLARRAYSERVER::Fld::SELECTED()))) continue;
            accounts::bank::ChequeBill r;
            r.series = rt::string_or_empty(fget(b, names::BILLARRAYSERVER::Fld::VTSERIES()));
            r.voucher = rt::string_or_empty(fget(b, names::BILLARRAYSERVER::Fld::VHNO()));
            r.item = rt::string_or_empty(fget(b, names::BILLARRAYSERVER::Fld::ISNO()));
            r.date = date_or_empty(fget(b, names::BILLARRAYSERVER::Fld::VHDATE()));
            r.due = fnum(b, names::BILLARRAYSERVER::Fld::DUEAMT());
            r.amount = fnum(b, names::BILLARRAYSERVER::Fld::AMOUNT());
            r.ref = rt::string_or_empty(fget(b, names::BILLARRAYSERVER::Fld::REFVNO()));
            r.bill_no = fnum(b, names::BILLARRAYSERVER::Fld::BILLNO());
            r.received = fnum(b, names::BILLARRAYSERVER::Fld::AMTRECD());
            r.rebate = fnum(b, names::BILLARRAYSERVER::Fld::REBATE());
            r.interest = fnum(b, names::BILLARRAYSERVER::Fld::INTR());
            rows.push_back(r);
        }
    }
    auto* header = dynamic_cast<DBFSERVER*>(s.object_value());
    std::string error;
    // A saved cheque is written over the cheque this form read only.
    const accounts::bank::ChequeRead* read = saved() && !APPENDRECORD ? &read_ : nullptr;
    if (!header || !accounts::bank::post_cheque(*header, false, c, rows, with_bills, read, &error))
        // The refusal in the writer's own words, as the clerk's one box.
        throw rt::Error::make(rt::EG_ARG, "", error.empty() ? "The cheque was not saved." : error);
    // What this save wrote is what a later save from the form writes over.
    read_ = accounts::bank::read_cheque(*header);
    return Value(true);
}

// Deletes the cheque through the same module that saves it. A refusal is shown to the clerk and
// answered with false, and the server then stays where it is.
Value PDCHDRWINDOW::TBDELETE(rt::Args) {
    const Value s = server_value();
    auto* header = dynamic_cast<DBFSERVER*>(s.object_value());
    std::string error;
    // A saved cheque goes only as this form read it; a new one's header,
    // which this form appended and holds, as it stands.
    const accounts::bank::ChequeRead read =
        header && !saved() ? accounts::bank::read_cheque(*header) : read_;
    if (!header || !accounts::bank::delete_cheque_at(*header, read, &error)) {
        core::ui().error_box(Value(this), error.empty() ? "The cheque was not deleted." : error);
        return Value(false);
    }
    // Moves off the deleted cheque to the next one. If it was the last, the server runs past the
    // end and is taken back one step.
    header->skip(1);
    if (header->eof()) header->skip(-1);
    return Value(true);
}

// Enters the form's number in the global table while the form is open. For a new cheque the table
// gets the control itself, for a saved one the number as it stands. Without a global table there
// is nothing to do.
Value PDCHDRWINDOW::TBFORMLOAD(rt::Args) {
    if (!GOGLOBALTABLE.is_object()) return Value(true);
    if (LAPPENDMODE)
        return rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::GENERATENO(),
                        {Value(MACHINEID), ctl(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCSEQNO()), Value(GLOBALSR())});
    return rt::send(
        GOGLOBALTABLE, names::GLOBALTABLE::Msg::ADDREC(),
        {Value(MACHINEID), Value(false), Value(GLOBALSR()), get(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCSEQNO()),
         ctl(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCSEQNO())});
}

// The counterpart of TBFORMLOAD: takes the number out of the global table under the same machine
// and series, so both must use the same GLOBALSR().
Value PDCHDRWINDOW::TBFORMUNLOAD(rt::Args a) {
    if (GOGLOBALTABLE.is_object())
        rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::DELREC(),
                 {Value(MACHINEID), Value(LAPPENDMODE), Value(GLOBALSR()),
                  get(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCSEQNO()), a[0], Value("T")});
    return Value(true);
}

Value PDCHDRWINDOW::TBSETFOCUS(rt::Args) {
    focus(*this, ::names::PDCHDRWINDOW::Ctl::ODCPDCDATE());
    return Value(true);
}

// The class is built at the first call and kept. PREPBLARRAY and UPDATEFOOTER take C++ types, so
// they are wrapped here to be callable by name; in the footer's wrapper an argument that is not a
// number counts as 0.
const rt::Class& PDCHDRWINDOW::static_class() {
    using W = PDCHDRWINDOW;
    static const rt::Class& c =
        ui::window_class<W>("PDCHDRWINDOW", ui::TBFORM::static_class(), PDCHDRWINDOW_decl::kWindow)
            .declared()
            .access("TBDETAILWINDOWATTOP", std::function<Value(W&)>([](W&) { return Value(true); }))
            .method("PREPBLARRAY", std::function<Value(W&, rt::Args)>([](W& w, rt::Args a) {
                        w.PREPBLARRAY(a[0]);
                        return Value(true);
                    }))
            .method("UPDATEFOOTER", std::function<Value(W&, rt::Args)>([](W& w, rt::Args a) {
                        auto n = [](const Value& v) { return v.is_number() ? v.number_value() : 0.0; };
                        w.UPDATEFOOTER(n(a[0]), n(a[1]), n(a[2]), n(a[3]), n(a[4]));
                        return Value(true);
                    }))
            .build();
    return c;
}

// ---- BILLNOARRAYSLE --------------------------------------------------------------------------

Value BILLNOARRAYSLE::PREINIT(rt::Args a) {
    // Sets up which browser shows the list and the field's format before the base class runs. Six
    // characters fit the form in which ORDERKEYVAL and the detail window's TBREAD give a bill
    // number.
    TBTABLESYM = Value(names::accounts_windows_bank::cls::BILLARRAYBROWSER());
    set_fieldspec(spec(names::core::cls::CHARACTER6()));
    TBINDEXORD = Value(1);
    CALLWINDOW = true;
    return ui::EMPTYTBTABLESLE::PREINIT(a);
}

// Puts the pending bills under the lookup and hides those already taken. ABILLARRAY must have been
// set by the caller, as PDCDTLWINDOW::TBINIT does. The answer is false while the lookup has no
// server.
bool BILLNOARRAYSLE::FILLARRAYSERVER() {
    if (!OSERVER.is_object()) return false;
    rt::send(OSERVER, gui::msg::USE(), {Value(ABILLARRAY)});
    return SETFILTER(Value(true));
}

// With true, only bills not yet selected are visible; otherwise the filter is removed.
bool BILLNOARRAYSLE::SETFILTER(const Value& on) {
    if (!OSERVER.is_object()) return false;
    if (rt::is_true(on)) {
        rt::send(OSERVER, dbf::msg::SETFILTER(),
                 {Value(rt::make_block(
                     [](rt::Args b) {
                         return Value(!rt::is_true(
                             rt::send(b[0], dbf::msg::FIELDGET(), {Value(names::BILLARRAYSERVER::Fld::SELECTED())})));
                     },
                     "{|s| !s:SELECTED}", 1))});
    } else {
        rt::send(OSERVER, dbf::msg::SETFILTER(), {Value()});
    }
    // The row the server stood on may be hidden by the new filter, so it goes to the first visible
    // one.
    rt::send(OSERVER, dbf::msg::GOTOP());
    return true;
}

// The current bill's number as six digits, 42 as "000042", or an empty text when no row is left.
Value BILLNOARRAYSLE::ORDERKEYVAL() {
    if (!OSERVER.is_object() || pdcform_cpp::rows_end(OSERVER)) return Value("");
    return Value(six_digits(fnum(OSERVER, names::BILLARRAYSERVER::Fld::BILLNO())));
}

// Walks the rows from the top and compares numbers instead of text, so "42" and "000042" find the
// same bill. When none matches, the list goes back to its first row and the answer is false.
Value BILLNOARRAYSLE::SERVERSEEK(rt::Args a) {
    if (!OSERVER.is_object()) return Value(false);
    const double wanted = std::strtod(rt::alltrim(rt::string_or_empty(a[0])).c_str(), nullptr);
    for (rt::send(OSERVER, dbf::msg::GOTOP()); !pdcform_cpp::rows_end(OSERVER); rt::send(OSERVER, dbf::msg::SKIP()))
        if (fnum(OSERVER, names::BILLARRAYSERVER::Fld::BILLNO()) == wanted) return Value(true);
    rt::send(OSERVER, dbf::msg::GOTOP());
    return Value(false);
}

// Turns the selected mark of one bill over, so a second call for the same bill offers it again.
// The bill is identified by series, voucher and item, not by its bill number. The answer says
// whether a row matched.
bool BILLNOARRAYSLE::CHANGESELECTED(const Value& series, const Value& voucher, const Value& item) {
    if (!OSERVER.is_object()) return false;
    const Value at = prop(OSERVER, dbf::msg::RECNO());
    // The filter hides selected bills, so it has to be off while searching, or a mark could be set
    // but never taken back.
    SETFILTER(Value(false));
    rt::send(OSERVER, dbf::msg::SUSPENDNOTIFICATION());
    bool any = false;
    for (rt::send(OSERVER, dbf::msg::GOTOP()); !pdcform_cpp::rows_end(OSERVER); rt::send(OSERVER, dbf::msg::SKIP())) {
        if (rt::exact_equal(fget(OSERVER, names::BILLARRAYSERVER::Fld::VTSERIES()), series) &&
            rt::exact_equal(fget(OSERVER, names::BILLARRAYSERVER::Fld::VHNO()), voucher) &&
            rt::exact_equal(fget(OSERVER, names::BILLARRAYSERVER::Fld::ISNO()), item)) {
            fput(OSERVER, names::BILLARRAYSERVER::Fld::SELECTED(),
                 Value(!rt::is_true(fget(OSERVER, names::BILLARRAYSERVER::Fld::SELECTED()))));
            rt::send(OSERVER, dbf::msg::COMMIT());
            any = true;
        }
    }
    rt::send(OSERVER, dbf::msg::GOTO(), {at});
    rt::send(OSERVER, dbf::msg::RESETNOTIFICATION());
    // Puts the filter back, which hides a bill just marked and shows one just released.
    SETFILTER(Value(true));
    return any;
}

const rt::Class& BILLNOARRAYSLE::static_class() {
    using E = BILLNOARRAYSLE;
    static const rt::Class& c = rt::ClassDef<E>("BILLNOARRAYSLE", ui::EMPTYTBTABLESLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- PDCDTLWINDOW ----------------------------------------------------------------------------

Value PDCDTLWINDOW::INIT(rt::Args a) {
    // Sets the look and the formats of the bill line, then hides the fields that only carry values
    // and closes those filled in from the picked bill.
    begin(PDCDTLWINDOW_decl::kWindow, a);
    gui::FontSpec bold;
    bold.face = "Microsoft Sans Serif";
    bold.point_size = 8;
    bold.bold = true;
    for (const rt::Symbol& t :
         {::names::PDCDTLWINDOW::Ctl::ODCSC_PD2BILLNO(), ::names::PDCDTLWINDOW::Ctl::ODCSC_PD2DUEAMT(),
          ::names::PDCDTLWINDOW::Ctl::ODCSC_PD2AMTRECD(), ::names::PDCDTLWINDOW::Ctl::ODCSC_PD2REBATE(),
          ::names::PDCDTLWINDOW::Ctl::ODCSC_PD2INTR(), ::names::PDCDTLWINDOW::Ctl::ODCTXTBILLDATE(),
          ::names::PDCDTLWINDOW::Ctl::ODCTXTBILLAMT(), ::names::PDCDTLWINDOW::Ctl::ODCSC_PD2AMTRECDLEFT()})
        if (const Value c = ctl(*this, t); c.is_object()) rt::assign(c, gui::msg::FONT(), gui::make_font(bold));
    // The due on screen has a character format, unlike the amounts around it, because ACTTRANS
    // supplies it as finished text; the number itself is kept in the hidden ODCPD2DUEAMT.
    const std::pair<rt::Symbol, rt::Symbol> specs[] = {
        {::names::PDCDTLWINDOW::Ctl::ODCPD2BILLSR(), names::core::cls::CHARACTER3()},
        {::names::PDCDTLWINDOW::Ctl::ODCMDATE(), names::platform_dbf::cls::DATEFS()},
        {::names::PDCDTLWINDOW::Ctl::ODCBILLAMT(), names::core::cls::NUMERIC10_2()},
        {::names::PDCDTLWINDOW::Ctl::ODCPD2DUEAMTDISP(), names::core::cls::CHARACTER14()},
        {::names::PDCDTLWINDOW::Ctl::ODCPD2AMTRECDDISP(), names::core::cls::NUMERIC10_2()},
        {::names::PDCDTLWINDOW::Ctl::ODCPD2DUEAMT(), names::core::cls::NUMERIC14_2()},
        {::names::PDCDTLWINDOW::Ctl::ODCPD2AMTRECD(), names::core::cls::NUMERIC14_2()},
        {::names::PDCDTLWINDOW::Ctl::ODCPD2REBATE(), names::core::cls::NUMERIC8_2()},
        {::names::PDCDTLWINDOW::Ctl::ODCPD2INTR(), names::core::cls::NUMERIC8_2()},
        {::names::PDCDTLWINDOW::Ctl::ODCPD2AMTRECDLEFT(), names::core::cls::NUMERIC10_2()},
        {::names::PDCDTLWINDOW::Ctl::ODCPD2GLVHNO(), names::core::cls::CHARACTER6()},
        {::names::PDCDTLWINDOW::Ctl::ODCPD2GLISNO(), names::core::cls::CHARACTER2()},
        {::names::PDCDTLWINDOW::Ctl::ODCPD2GLREFVNO(), names::core::cls::CHARACTER12()},
    };
    for (const auto& [m, s] : specs)
        if (const Value c = ctl(*this, m); c.is_object()) rt::assign(c, dbf::msg::FIELDSPEC(), spec(s));
    for (const rt::Symbol& h : {::names::PDCDTLWINDOW::Ctl::ODCPD2DUEAMT(), ::names::PDCDTLWINDOW::Ctl::ODCPD2AMTRECD(),
                                ::names::PDCDTLWINDOW::Ctl::ODCPD2GLVHNO(), ::names::PDCDTLWINDOW::Ctl::ODCPD2GLISNO(),
                                ::names::PDCDTLWINDOW::Ctl::ODCPD2GLREFVNO()})
        show(*this, h, false);
    // These fields get their values from the picked bill or from left() and are not for typing.
    for (const rt::Symbol& d :
         {::names::PDCDTLWINDOW::Ctl::ODCPD2BILLSR(), ::names::PDCDTLWINDOW::Ctl::ODCMDATE(),
          ::names::PDCDTLWINDOW::Ctl::ODCBILLAMT(), ::names::PDCDTLWINDOW::Ctl::ODCPD2DUEAMTDISP(),
          ::names::PDCDTLWINDOW::Ctl::ODCPD2AMTRECDLEFT()})
        enable(*this, d, false);
    finish(PDCDTLWINDOW_decl::kWindow, a);
    return Value();
}

Value PDCDTLWINDOW::POSTINIT(rt::Args a) {
    if (const Value edit = ctl(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2BILLNO()); edit.is_object())
        rt::send(edit, names::reports::msg::CREATETABLE(), {Value(), Value(), Value(true)});
    // Kept as a second way to the header, which header() uses when TBMASTERWINDOW is not set.
    OHDR = TBMASTERWINDOW;
    return ui::TBFORM::POSTINIT(a);
}

// The result is null when neither value is a header window, so the callers test it before use.
PDCHDRWINDOW* PDCDTLWINDOW::header() {
    return ui::as<PDCHDRWINDOW>(TBMASTERWINDOW.is_object() ? TBMASTERWINDOW : OHDR);
}

bool PDCDTLWINDOW::receipt() const { return is_receipt(MPDCSR); }

// What is still free of the cheque's amount, 0 without a header. A receipt's credits count
// negative in the total and so free money again: a cheque of 500 with a bill of 300 and a credit
// of -100 leaves 500 - 200 = 300.
double PDCDTLWINDOW::left() {
    PDCHDRWINDOW* h = header();
    return h ? round2(h->amount() - h->TOTRECDAMT) : 0.0;
}

Value PDCDTLWINDOW::TBINIT(rt::Args a) {
    // The series must be there first, since receipt() decides by it how the amounts are signed.
    if (PDCHDRWINDOW* h = header()) MPDCSR = h->MPDCSR;
    for (const rt::Symbol& m :
         {::names::PDCDTLWINDOW::Ctl::ODCPD2BILLSR(), ::names::PDCDTLWINDOW::Ctl::ODCPD2GLVHNO(),
          ::names::PDCDTLWINDOW::Ctl::ODCPD2GLISNO(), ::names::PDCDTLWINDOW::Ctl::ODCPD2GLREFVNO(),
          ::names::PDCDTLWINDOW::Ctl::ODCPD2BILLNO()})
        put(*this, m, Value(""));
    for (const rt::Symbol& m :
         {::names::PDCDTLWINDOW::Ctl::ODCBILLAMT(), ::names::PDCDTLWINDOW::Ctl::ODCPD2DUEAMT(),
          ::names::PDCDTLWINDOW::Ctl::ODCPD2AMTRECD(), ::names::PDCDTLWINDOW::Ctl::ODCPD2AMTRECDDISP(),
          ::names::PDCDTLWINDOW::Ctl::ODCPD2REBATE(), ::names::PDCDTLWINDOW::Ctl::ODCPD2INTR()})
        put(*this, m, Value(0.0));
    put(*this, ::names::PDCDTLWINDOW::Ctl::ODCMDATE(), Value::empty_date());
    put(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2DUEAMTDISP(), Value(ACTTRANS(Value(0.0), Value("9999999.99"))));
    put(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2AMTRECDLEFT(), Value(left()));
    // The bills are gathered now, when the header's account is known, and not when the window is
    // made. PREPBLARRAY has to run before its array is handed to the lookup.
    if (PDCHDRWINDOW* h = header()) {
        h->PREPBLARRAY(Value());
        if (auto* edit = ui::as<BILLNOARRAYSLE>(ctl(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2BILLNO()))) {
            edit->ABILLARRAY = h->ABILLARRAY;
            edit->FILLARRAYSERVER();
        }
    }
    focus(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2BILLNO());
    return ui::TBFORM::TBINIT(a);
}

// Shows a bill already in the grid. The received amount goes into two fields: its size into the
// one on screen, and with its sign into the hidden one.
Value PDCDTLWINDOW::TBREAD(rt::Args a) {
    const Value s = server_value();
    put(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2BILLSR(), fget(s, names::BILLARRAYSERVER::Fld::VTSERIES()));
    put(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2BILLNO(),
        Value(six_digits(fnum(s, names::BILLARRAYSERVER::Fld::BILLNO()))));
    put(*this, ::names::PDCDTLWINDOW::Ctl::ODCMDATE(), date_or_empty(fget(s, names::BILLARRAYSERVER::Fld::VHDATE())));
    put(*this, ::names::PDCDTLWINDOW::Ctl::ODCBILLAMT(), Value(fnum(s, names::BILLARRAYSERVER::Fld::AMOUNT())));
    put(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2DUEAMT(), Value(fnum(s, names::BILLARRAYSERVER::Fld::DUEAMT())));
    put(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2AMTRECDDISP(),
        Value(std::fabs(fnum(s, names::BILLARRAYSERVER::Fld::AMTRECD()))));
    put(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2DUEAMTDISP(),
        Value(ACTTRANS(fget(s, names::BILLARRAYSERVER::Fld::DUEAMT()), Value("9999999.99"))));
    put(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2AMTRECD(), Value(fnum(s, names::BILLARRAYSERVER::Fld::AMTRECD())));
    put(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2REBATE(), Value(fnum(s, names::BILLARRAYSERVER::Fld::REBATE())));
    put(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2INTR(), Value(fnum(s, names::BILLARRAYSERVER::Fld::INTR())));
    put(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2GLVHNO(), fget(s, names::BILLARRAYSERVER::Fld::VHNO()));
    put(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2GLISNO(), fget(s, names::BILLARRAYSERVER::Fld::ISNO()));
    put(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2GLREFVNO(), fget(s, names::BILLARRAYSERVER::Fld::REFVNO()));
    put(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2AMTRECDLEFT(), Value(left()));
    focus(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2BILLNO());
    return ui::TBFORM::TBREAD(a);
}

// Copies the bill on which the lookup stands into the line and proposes an amount for it. Interest
// and rebate go back to 0, as they belonged to the bill picked before.
bool PDCDTLWINDOW::TBSLEVALID_PD2BILLNO(rt::Args) {
    auto* edit = ui::as<BILLNOARRAYSLE>(ctl(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2BILLNO()));
    const Value pick = edit ? edit->OSERVER : Value();
    // Without a bill to take from, the fields stay as they are; TBVALIDATERECORD refuses a line
    // whose bill number is blank.
    if (!pick.is_object() || pdcform_cpp::rows_end(pick)) return true;
    put(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2BILLSR(), fget(pick, names::BILLARRAYSERVER::Fld::VTSERIES()));
    put(*this, ::names::PDCDTLWINDOW::Ctl::ODCMDATE(),
        date_or_empty(fget(pick, names::BILLARRAYSERVER::Fld::VHDATE())));
    put(*this, ::names::PDCDTLWINDOW::Ctl::ODCBILLAMT(),
        Value(std::fabs(fnum(pick, names::BILLARRAYSERVER::Fld::AMOUNT()))));
    const double due = fnum(pick, names::BILLARRAYSERVER::Fld::DUEAMT()), have = left();
    double proposed;
    // On a receipt, a negative due takes money from the cheque, at most what is left: with 500
    // left, a due of -800 proposes 500 and one of -300 proposes 300. A positive due is proposed
    // whole, as TBUPDATE will store it as a deduction. On an issue the sign of the due is dropped
    // before the same comparison.
    if (receipt()) {
        put(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2DUEAMT(), Value(due));
        proposed = due < 0 ? std::min(have, std::fabs(due)) : due;
    } else {
        put(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2DUEAMT(), Value(std::fabs(due)));
        proposed = std::fabs(std::min(have, std::fabs(due)));
    }
    put(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2DUEAMTDISP(), Value(ACTTRANS(Value(due), Value("9999999.99"))));
    put(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2AMTRECD(), Value(proposed));
    put(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2GLVHNO(), fget(pick, names::BILLARRAYSERVER::Fld::VHNO()));
    put(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2GLISNO(), fget(pick, names::BILLARRAYSERVER::Fld::ISNO()));
    // The reference goes with the bill, so that the row shows its number.
    put(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2GLREFVNO(), fget(pick, names::BILLARRAYSERVER::Fld::REFVNO()));
    put(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2INTR(), Value(0.0));
    put(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2REBATE(), Value(0.0));
    put(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2AMTRECDDISP(), Value(std::fabs(proposed)));
    // The clerk goes to the rebate when the money is used up or an issue's bill isn't fully
    // covered, and to the amount otherwise. An issue with 500 left and 800 due proposes 500 and
    // goes to the rebate; with 300 due it stops at the amount.
    const double hidden_due = num(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2DUEAMT());
    focus(*this, proposed < hidden_due || std::fabs(proposed - have) < 0.005
                     ? ::names::PDCDTLWINDOW::Ctl::ODCPD2REBATE()
                     : ::names::PDCDTLWINDOW::Ctl::ODCPD2AMTRECDDISP());
    return true;
}

// Carries the amount typed on screen over to the hidden one. On a receipt it takes the sign of the
// due, so 500 typed against a due of -800 is kept as -500.
bool PDCDTLWINDOW::TBVALID_PD2AMTRECDDISP(rt::Args a) {
    const double typed =
        a[0].is_number() ? a[0].number_value() : num(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2AMTRECDDISP());
    if (receipt()) {
        put(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2AMTRECD(),
            Value(num(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2DUEAMT()) < 0 ? -typed : typed));
        // An amount within what is left clears rebate and interest: 400 with 500 left does, 600
        // doesn't.
        if (round2(left()) >= round2(typed)) {
            put(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2REBATE(), Value(0.0));
            put(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2INTR(), Value(0.0));
        }
    } else {
        // An amount changed by hand is the amount paid.
        put(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2AMTRECD(), Value(typed));
        put(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2REBATE(), Value(0.0));
        put(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2INTR(), Value(0.0));
    }
    return true;
}

bool PDCDTLWINDOW::TBVALID_PD2INTR(rt::Args a) {
    const double intr = a[0].is_number() ? a[0].number_value() : num(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2INTR());
    const double rebate = num(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2REBATE());
    if (receipt()) {
        const double typed = num(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2AMTRECDDISP());
        // Set again from the screen before the test, so that the calculation below uses the amount
        // now shown.
        put(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2AMTRECD(),
            Value(num(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2DUEAMT()) < 0 ? -typed : typed));
    }
    const double due = num(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2DUEAMT()),
                 recd = num(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2AMTRECD());
    // An issue must not settle more than is due: 300 due, 250 paid, 10 interest and 50 rebate
    // leave 10 and pass, while a rebate of 70 gives -10 and is refused.
    if (!receipt()) return round2(due - recd + intr - rebate) >= 0;
    return round2(std::fabs(due) - recd + intr - rebate) >= 0 || round2(due - recd + intr - rebate) >= 0;
}

// A receipt renews its hidden amount and accepts the rebate. An issue is tested by the rule of
// TBVALID_PD2INTR, with the rebate just typed in place of the stored one.
bool PDCDTLWINDOW::TBVALID_PD2REBATE(rt::Args a) {
    const double rebate =
        a[0].is_number() ? a[0].number_value() : num(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2REBATE());
    if (receipt()) {
        const double typed = num(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2AMTRECDDISP());
        put(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2AMTRECD(),
            Value(num(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2DUEAMT()) < 0 ? -typed : typed));
        return true;
    }
    const double due = num(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2DUEAMT()),
                 recd = num(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2AMTRECD());
    return round2(due - recd + num(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2INTR()) - rebate) >= 0;
}

Value PDCDTLWINDOW::TBVALIDATERECORD(rt::Args) {
    return Value(rt::alltrim(str(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2BILLNO())).empty() ? "Invalid Bill No." : "");
}

// Writes the line into the grid's row, keeps the header's totals in step and marks the bill as
// taken in the lookup. Without a commit only the row is written, so that its amounts are not added
// twice.
Value PDCDTLWINDOW::TBUPDATE(rt::Args a) {
    const bool commit = a[0].is_nil() || rt::is_true(a[0]);
    const Value s = server_value();
    PDCHDRWINDOW* h = header();
    // When an existing row is changed, its old amounts are taken off the totals first. They are
    // read from the row itself, so this must come before the writes below.
    if (commit && !LAPPENDMODE && h)
        h->UPDATEFOOTER(-fnum(s, names::BILLARRAYSERVER::Fld::AMOUNT()),
                        -fnum(s, names::BILLARRAYSERVER::Fld::DUEAMT()),
                        -fnum(s, names::BILLARRAYSERVER::Fld::AMTRECD()),
                        -fnum(s, names::BILLARRAYSERVER::Fld::REBATE()), -fnum(s, names::BILLARRAYSERVER::Fld::INTR()));
    // The due is read with its sign here, since the row of a receipt gets only its size, and the
    // sign still decides how the received amount is stored.
    const double due = num(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2DUEAMT());
    fput(s, names::BILLARRAYSERVER::Fld::VTSERIES(), get(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2BILLSR()));
    fput(s, names::BILLARRAYSERVER::Fld::VHNO(), get(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2GLVHNO()));
    fput(s, names::BILLARRAYSERVER::Fld::ISNO(), get(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2GLISNO()));
    fput(s, names::BILLARRAYSERVER::Fld::VHDATE(), date_or_empty(get(*this, ::names::PDCDTLWINDOW::Ctl::ODCMDATE())));
    // Stored by its size, since CALCPD2TOTAL and UPDATEFOOTER total the bill amounts that way.
    fput(s, names::BILLARRAYSERVER::Fld::AMOUNT(),
         Value(std::fabs(num(*this, ::names::PDCDTLWINDOW::Ctl::ODCBILLAMT()))));
    fput(s, names::BILLARRAYSERVER::Fld::DUEAMT(), Value(receipt() ? std::fabs(due) : due));
    fput(s, names::BILLARRAYSERVER::Fld::REFVNO(), get(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2GLREFVNO()));
    fput(s, names::BILLARRAYSERVER::Fld::BILLNO(),
         Value(std::strtod(rt::alltrim(str(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2BILLNO())).c_str(), nullptr)));
    const double shown = num(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2AMTRECDDISP()),
                 rebate = num(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2REBATE());
    // An issue stores its amounts as they are. On a receipt a due of -800 with 500 shown is stored
    // as 500, while a due of 100 with 100 shown becomes -100, and its rebate changes sign with it.
    // The header's total thus falls by such a credit and left() grows.
    if (!receipt()) {
        fput(s, names::BILLARRAYSERVER::Fld::AMTRECD(), Value(num(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2AMTRECD())));
        fput(s, names::BILLARRAYSERVER::Fld::REBATE(), Value(rebate));
    } else if (due < 0) {
        fput(s, names::BILLARRAYSERVER::Fld::AMTRECD(), Value(shown));
        fput(s, names::BILLARRAYSERVER::Fld::REBATE(), Value(rebate));
    } else {
        fput(s, names::BILLARRAYSERVER::Fld::AMTRECD(), Value(-shown));
        fput(s, names::BILLARRAYSERVER::Fld::REBATE(), Value(-rebate));
    }
    fput(s, names::BILLARRAYSERVER::Fld::INTR(), Value(num(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2INTR())));
    // The header's TBUPDATE saves only rows with this mark.
    fput(s, names::BILLARRAYSERVER::Fld::SELECTED(), Value(true));
    rt::send(s, dbf::msg::COMMIT());
    if (commit && h) {
        // The new amounts are read back from the row, so the totals take exactly the signs stored
        // there.
        h->UPDATEFOOTER(fnum(s, names::BILLARRAYSERVER::Fld::AMOUNT()), fnum(s, names::BILLARRAYSERVER::Fld::DUEAMT()),
                        fnum(s, names::BILLARRAYSERVER::Fld::AMTRECD()), fnum(s, names::BILLARRAYSERVER::Fld::REBATE()),
                        fnum(s, names::BILLARRAYSERVER::Fld::INTR()));
        auto* edit = ui::as<BILLNOARRAYSLE>(ctl(*this, ::names::PDCDTLWINDOW::Ctl::ODCPD2BILLNO()));
        const Value pick = edit ? edit->OSERVER : Value();
        if (pick.is_object() && !pdcform_cpp::rows_end(pick)) {
            // The mark hides the bill under the lookup's filter, so it isn't offered a second
            // time, and the list then goes to its first remaining bill.
            fput(pick, names::BILLARRAYSERVER::Fld::SELECTED(), Value(true));
            rt::send(pick, dbf::msg::COMMIT());
            rt::send(pick, dbf::msg::GOTOP());
        }
        // Less than 0.01 left, or too much allotted already, means there is nothing for a further
        // bill. This must follow the footer update, because left() uses the header's new total.
        if (left() < 0.01) CONTINUE = false;
    }
    return ui::TBFORM::TBUPDATE({Value(commit)});
}

// Answers with success and removes no rows; the header's TBDELETE gives the cheque as a whole to
// delete_cheque_at.
Value PDCDTLWINDOW::TBDELETEALL(rt::Args) { return Value(true); }

const rt::Class& PDCDTLWINDOW::static_class() {
    using W = PDCDTLWINDOW;
    static const rt::Class& c =
        ui::window_class<W>("PDCDTLWINDOW", ui::TBFORM::static_class(), PDCDTLWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}

/*
 * Shows one voucher: its header in edits and its ledger lines in a grid with debit and credit
 * totals. POSTINIT opens the account and line tables and ties the lines to the grid. TBREAD copies
 * the current header into the edits, narrows the lines to that voucher and calls CALCTOTALS, which
 * fills the footers of the two columns POSTINIT remembered. The grid's server is the link between
 * these steps: TBREAD and CALCTOTALS ask the grid for it instead of keeping their own reference.
 */
#include "tables/windows/voucherform.h"

#include <cmath>

#include "core/dbfserver.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/tablekit.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/windecl.h"

using rt::Value;

namespace voucherform_cpp {

using gui::ControlKind;
// The scroll style lets an edit take text longer than its width.
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;

// The member names are the keys by which kBindings, TBREAD and CALCTOTALS find the controls, so a
// name changed here must be changed there too. ODCMVHDRPART has no entry in kBindings; TBREAD
// fills it by hand.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCTXTLINE1", "TBFIXEDTEXT", ControlKind::Text, "_", {86, 4, 6, 10}},
    {101, "ODCMVHVTSERIES", "TBSINGLELINEEDIT", ControlKind::Edit, "", {45, 5, 41, 13}, kEdit, "Type"},
    {103, "ODCMVHNO", "TBSINGLELINEEDIT", ControlKind::Edit, "", {293, 4, 52, 13}, kEdit, "Voucher No.:"},
    {104, "ODCMVHDATE", "TBDATESLE", ControlKind::Edit, "", {402, 5, 45, 12}, kEdit, "Date:"},
    {105, "ODCMVHREFVNO", "TBSINGLELINEEDIT", ControlKind::Edit, "", {293, 27, 55, 12}, kEdit, "Ref. V. No.:"},
    {106, "ODCMVHREFDATE", "TBDATESLE", ControlKind::Edit, "", {401, 27, 45, 12}, kEdit, "Date:"},
    {109, "ODCSC_VHDATE", "TBFIXEDTEXT", ControlKind::Text, "Date  :", {364, 4, 32, 13}},
    {110, "ODCSC_VHVTSERIES", "TBFIXEDTEXT", ControlKind::Text, "Type:", {8, 6, 36, 10}},
    {111, "ODCSC_VHNO", "TBFIXEDTEXT", ControlKind::Text, "Voucher No.:", {236, 6, 50, 12}},
    {112, "ODCSC_VHREFVNO", "TBFIXEDTEXT", ControlKind::Text, "Ref. V. No. :", {236, 27, 50, 13}},
    {113, "ODCSC_VHREFDATE", "TBFIXEDTEXT", ControlKind::Text, "Date  :", {364, 27, 32, 12}},
    {114, "ODCGROUPBOX1", "TBGROUPBOX", ControlKind::GroupBox, "", {4, 0, 451, 45}},
    {115, "ODCVOUCHERDETAILBROWSER", "TBBROWSER", ControlKind::Custom, "", {4, 70, 452, 117}, 0, "bBrowser"},
    {122, "ODCTXTNARRATION", "TBFIXEDTEXT", ControlKind::Text, "Narration: ", {4, 197, 39, 12}},
    {127,
     "ODCMVHDRPART",
     "TBMULTILINEEDIT",
     ControlKind::MultiLineEdit,
     "",
     {44, 189, 408, 25},
     gui::ES_MULTILINE | gui::WS_BORDER,
     "Narration"},
};
constexpr ui::WindowDecl kWindow{"VoucherWindow",     {0, 0, 461, 217}, "Edit Voucher Information",
                                 {"MS Shell Dlg", 8}, kControls,        "VHEADER"};

// The header fields the edits show. The voucher number, stored as text,
// is shown as a number.
constexpr ui::FieldBinding kBindings[] = {
    {"ODCMVHVTSERIES", "VHVTSERIES"},
    {"ODCMVHNO", "VHNO", ui::kOwnValue, "NUMERIC6"},
    {"ODCMVHDATE", "VHDATE"},
    {"ODCMVHREFVNO", "VHREFVNO"},
    {"ODCMVHREFDATE", "VHREFDATE"},
};
constexpr ui::FieldsDecl kFields{"VHEADER", kBindings};

// The voucher's lines.
constexpr ui::ColumnDecl kLineColumns[] = {
    {"Account Code", "GLACISNO", 14}, {"Account Name", "GLACNAME", 43}, {"Debit", "GLDRAMOUNT", 14, 2},
    {"Credit", "GLCRAMOUNT", 14, 2},  {"Ref V.No.", "GLREFVNO", 12},    {"Eff.Date", "GLDUEDATE", 12},
};

}  // namespace voucherform_cpp

using namespace voucherform_cpp;

Value VOUCHERWINDOW::INIT(rt::Args a) {
    begin(kWindow, a);
    ui::give_field_specs(*this, kFields);
    finish(kWindow, a);
    return Value();
}

Value VOUCHERWINDOW::POSTINIT(rt::Args a) {
    // Opened before the lines, which are given this table below. It is kept in a member so that
    // DESTROY can close it.
    ACCOUNT = Value(tables::open_table("ACCOUNT"_sym, {Value(), Value(true), Value(true), Value(), Value("AC_SR")}));
    Value lines(tables::open_table("ACGRLEDGER"_sym, {Value(), Value(true), Value(true), Value(), Value("GL_SR")}));
    // Without the lines table the window still opens; ODRCOL and OCRCOL then stay NIL and
    // CALCTOTALS leaves the footers alone.
    if (lines.is_object()) {
        rt::assign(lines, "ACCOUNT"_sym, ACCOUNT);
        Value grid = ui::control(*this, "ODCVOUCHERDETAILBROWSER"_sym);
        if (auto* g = dynamic_cast<ui::TBBROWSER*>(grid.object_value())) {
            ui::use_columns(grid, lines, kLineColumns);
            // Positions in kLineColumns, counted from 1: Debit and Credit. They must follow any
            // change of order there.
            ODRCOL = rt::send(grid, gui::msg::GETCOLUMN(), {Value(3)});
            OCRCOL = rt::send(grid, gui::msg::GETCOLUMN(), {Value(4)});
            rt::assign(grid, "FOOTERHEIGHT"_sym, Value(20));
        }
    }
    // The base comes last, so that a TBREAD sent from here on finds the lines already in the grid.
    return ui::TBFORM::POSTINIT(a);
}

Value VOUCHERWINDOW::TBREAD(rt::Args) {
    Value s = server_value();
    ui::read_fields(*this, kFields, s);
    // The number is stored as text but its edit is numeric, so it is converted here: "    42" is
    // shown as 42. This comes after read_fields, so the converted value is the one that stays.
    rt::assign(ui::control(*this, "ODCMVHNO"_sym), gui::msg::VALUE(),
               Value(rt::val(rt::string_or_empty(rt::send(s, dbf::msg::FIELDGET(), {Value("VHNO"_sym)})))));
    rt::assign(ui::control(*this, "ODCMVHDRPART"_sym), gui::msg::VALUE(), rt::access(s, "VHNARRATION"_sym));
    // The grid: the voucher's lines, series + number.
    Value grid = ui::control(*this, "ODCVOUCHERDETAILBROWSER"_sym);
    Value lines = grid.is_object() ? rt::access(grid, gui::msg::SERVER()) : Value();
    if (lines.is_object()) {
        // Both parts are joined as stored, blanks included, because the index key holds them that
        // way: series "SA" and number "    42" give "SA    42". The trimmed or numeric form shown
        // in the edit would not match.
        const std::string key = rt::string_or_empty(rt::send(s, dbf::msg::FIELDGET(), {Value("VHVTSERIES"_sym)})) +
                                rt::string_or_empty(rt::send(s, dbf::msg::FIELDGET(), {Value("VHNO"_sym)}));
        rt::assign(lines, dbf::msg::ORDERTOPSCOPE(), Value(key));
        // The same key at both ends leaves just this voucher's lines in the range.
        rt::assign(lines, dbf::msg::ORDERBOTTOMSCOPE(), Value(key));
        // Setting a range does not by itself put the server on a row inside it, so it is moved to
        // the first line.
        rt::send(lines, dbf::msg::GOTOP());
        // Before the refresh, so that rows and footers are drawn for the same voucher.
        CALCTOTALS();
        rt::send(grid, gui::msg::REFRESH());
    }
    return Value();
}

void VOUCHERWINDOW::CALCTOTALS() {
    Value grid = ui::control(*this, "ODCVOUCHERDETAILBROWSER"_sym);
    Value lines = grid.is_object() ? rt::access(grid, gui::msg::SERVER()) : Value();
    auto* t = dynamic_cast<DBFSERVER*>(lines.object_value());
    // Reset even when the grid has no open table, so the footers then show zero and not the sums
    // of the voucher before.
    MDRAMOUNT = MCRAMOUNT = 0;
    if (t && t->used()) {
        for (t->go_top(); !t->eof(); t->skip(1)) {
            // The sign tells the side: -500 adds 500 to the debits and 500 adds 500 to the
            // credits. The loop keeps to the range set by TBREAD, so it must run after the range
            // is set.
            const double amount = t->get("GLAMOUNT"_sym).number_value();
            if (amount < 0)
                MDRAMOUNT += -amount;
            else
                MCRAMOUNT += amount;
        }
        // The loop ends past the last line; the grid is to start on the first.
        t->go_top();
    }
    // The picture has room for ten digits before the point. A column is skipped when POSTINIT
    // could not fetch it.
    if (ODRCOL.is_object()) rt::assign(ODRCOL, "FOOTER"_sym, Value(rt::transform(Value(MDRAMOUNT), "9999999999.99")));
    if (OCRCOL.is_object()) rt::assign(OCRCOL, "FOOTER"_sym, Value(rt::transform(Value(MCRAMOUNT), "9999999999.99")));
}

Value VOUCHERWINDOW::DESTROY(rt::Args a) {
    // The cast gives null when the account table was not opened. Emptying ACCOUNT afterwards drops
    // the reference, so a second DESTROY does not close the table again.
    if (auto* t = dynamic_cast<DBFSERVER*>(ACCOUNT.object_value())) t->CLOSE();
    ACCOUNT = Value();
    return ui::TBFORM::DESTROY(a);
}

const rt::Class& VOUCHERWINDOW::static_class() {
    using W = VOUCHERWINDOW;
    // Built on the first call and returned again later; it must have run before the window can be
    // created by its name.
    static const rt::Class& c = ui::window_class<W>("VOUCHERWINDOW", ui::TBFORM::static_class(), kWindow)
                                    .ivar("ACCOUNT", &W::ACCOUNT)
                                    .ivar("MDRAMOUNT", &W::MDRAMOUNT)
                                    .ivar("MCRAMOUNT", &W::MCRAMOUNT)
                                    .method("INIT", &W::INIT)
                                    .method("CALCTOTALS", &W::CALCTOTALS)
                                    .build();
    return c;
}

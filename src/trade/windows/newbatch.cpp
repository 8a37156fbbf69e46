/*
 * Runs two dialogs in which the rates, expiry and tax code of a new batch are entered, a full one
 * and a narrow strip, on one set of templates that take the window class as parameter. POSTINIT
 * opens the batch, product and tax tables, INITRATES fills the edits and records the same values
 * in the P... members, and SHOW locks the edits the caller does not want changed. When an edit
 * loses the focus its value is compared with the recorded one, and the rates that depend on it are
 * worked out again. RETURNTOOWNER warns about the expiry, lets the owner read the window, and
 * closes it. The tables have to be open before INITRATES, because it seeks the product and selects
 * in a list filled from the tax table.
 */
#include "trade/windows/newbatch.h"

#include <cmath>
#include <functional>
#include <string>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/ui.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/listbox.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/qx-masters/batch.h"
#include "tables/qx-masters/batch.names.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/windows/names.cls.h"
#include "trade/labels/lotnumbers.names.h"
#include "trade/netrates.h"
#include "trade/taxline.h"
#include "trade/windows/names.control.h"
#include "trade/windows/names.msg.h"
#include "trade/windows/newbatch.names.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/framework/dialogwin.names.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/seqno.h"

namespace fsc = names::core::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace CNEWBATCHWINDOW_decl {

using gui::ControlKind;
constexpr uint32_t kRight = 0x0002;  // ES_RIGHT
// Common style of the numeric edits: digits are aligned right, and text longer than the narrow box
// scrolls sideways instead of being refused.
constexpr uint32_t kRate = kRight | gui::ES_AUTOHSCROLL;

// The code finds controls by the name in the second column, so renaming an entry here breaks
// lookups at run time. Captions sit at height 29 over their edits at height 40 with the same left
// edge and width: "Expiry" at {80, 29, 34, 10} heads the edit at {80, 40, 34, 12}. Moving or
// widening an edit means moving its caption too. The batch number edit starts disabled, since
// INITRATES fills it.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCMBHNO",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {50, 3, 70, 12},
     gui::WS_DISABLED | gui::ES_UPPERCASE,
     "Batch No.:"},
    {101, "ODCMMRP", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {8, 40, 36, 12}, kRate, "MRP:"},
    {102,
     "ODCMMFGDATE",
     &names::tables_windows::cls::TBMFGSLE,
     ControlKind::Edit,
     "",
     {46, 40, 32, 12},
     0,
     "Mfg.Date:"},
    {103,
     "ODCMEXPIRY",
     &names::tables_windows::cls::TBCEXPIRYSLE,
     ControlKind::Edit,
     "",
     {80, 40, 34, 12},
     0,
     "Expiry:"},
    // The local-tax group is wide enough for "Incl." and "Extra" in bold
    // beside Qt's radio indicators; the rest of the row follows it.
    {104, "ODCMLT", &uic::TBRADIOBUTTONGROUP, ControlKind::GroupBox, "L.T.", {116, 26, 67, 28}, gui::WS_GROUP, "L.T."},
    {105, "ODCMRBINC", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "Incl.", {119, 38, 28, 10}, 0, "Incl."},
    {106, "ODCMRBEXEC", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "Extra", {148, 38, 33, 10}, 0, "Extra"},
    {107, "ODCMLTRT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {185, 40, 26, 12}, kRate, "LTRT"},
    {108, "ODCMTPR", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {213, 40, 30, 12}, kRate, "TPR:"},
    {109, "ODCMTRADERT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {245, 40, 36, 12}, kRate, "Trade Rate:"},
    {110, "ODCMPURRT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {283, 40, 36, 12}, kRate, "Purchase Rate:"},
    {111, "ODCMTXCD", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {321, 40, 40, 60}, gui::CBS_DROPDOWNLIST, ""},
    {112, "ODCMSALRT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {363, 40, 36, 12}, kRate, "Sales Rate:"},
    {113, "ODCMNETRT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {401, 40, 36, 12}, kRate, "Net Rate:"},
    {114, "ODCMWSALRT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {439, 40, 36, 12}, kRate, "WholeSale Rate"},
    {115, "OCCRETURNTOOWNER", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Close", {217, 68, 53, 14}, 0, "&Close"},
    {116, "ODCGROUPBOX1", &uic::TBGROUPBOX, ControlKind::GroupBox, "Batch Detail", {2, 17, 483, 47}, 0, "Batch Detail"},
    {117, "ODCSC_BHNO", &uic::TBFIXEDTEXT, ControlKind::Text, "Batch No.:", {4, 5, 44, 10}, 0, "Batch No.:"},
    {118, "ODCSC_EXPIRY", &uic::TBFIXEDTEXT, ControlKind::Text, "Expiry", {80, 29, 34, 10}, 0, "Expiry"},
    {119, "ODCSC_MRP", &uic::TBFIXEDTEXT, ControlKind::Text, "M.R.P.", {8, 29, 36, 10}, 0, "M.R.P."},
    {120, "ODCSC_LTRT", &uic::TBFIXEDTEXT, ControlKind::Text, "LT Rt.", {185, 29, 26, 10}, 0, "LT Rt."},
    {121, "ODCSC_BHNPRICE", &uic::TBFIXEDTEXT, ControlKind::Text, "Net Rate", {401, 29, 36, 10}, 0, "Net Rate"},
    {122, "ODCSC_PURRT", &uic::TBFIXEDTEXT, ControlKind::Text, "Purch.Rate", {283, 29, 36, 10}, 0, "Purch.Rate"},
    {123, "ODCSC_SALRT", &uic::TBFIXEDTEXT, ControlKind::Text, "Sales Rate", {363, 29, 36, 10}, 0, "Sales Rate"},
    {124, "ODCSC_TPR", &uic::TBFIXEDTEXT, ControlKind::Text, "CSTSuff.", {213, 29, 30, 10}, 0, "CSTSuff."},
    {125, "ODCSC_TXCD", &uic::TBFIXEDTEXT, ControlKind::Text, "Purch.Tax", {321, 29, 40, 10}, 0, "Purch.Tax"},
    {126, "ODCSC_WSALRT", &uic::TBFIXEDTEXT, ControlKind::Text, "WSale Rt", {439, 29, 36, 10}, 0, "WSale Rt"},
    {127, "ODCSC_MFGDATE", &uic::TBFIXEDTEXT, ControlKind::Text, "Mfg.Date", {46, 29, 32, 10}, 0, "Mfg.Date"},
    {128, "ODCSC_TRADERT", &uic::TBFIXEDTEXT, ControlKind::Text, "Trade Rate", {245, 29, 36, 10}, 0, "Trade Rate"},
    // Never shown: kept in the window at the row's end.
    {129, "ODCMVATPERUNIT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {476, 40, 8, 12}, kRate, "VAT Suffered:"},
};
// INIT passes this declaration to both begin and finish, and static_class registers the class with
// it, so all three have to use the same one. The width of 487 leaves room for the group box, which
// ends at 2 + 483 = 485.
constexpr ui::WindowDecl kWindow{"CNewBatchWindow", {0, 0, 487, 86}, "New Batch Entry", {"MS Shell Dlg", 8}, kControls};

}  // namespace CNEWBATCHWINDOW_decl

namespace QZNEWBATCHWINDOW_decl {

using gui::ControlKind;
// Taken from the full window so that rate edits look and scroll alike in both.
constexpr uint32_t kRate = CNEWBATCHWINDOW_decl::kRate;

// A strip of labels over edits; the controls the variant does not show
// have no width or are hidden once made.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCMBHNO",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {2, 10, 58, 11},
     gui::WS_DISABLED | gui::ES_UPPERCASE,
     "Batch No.:"},
    {101,
     "ODCMEXPIRY",
     &names::tables_windows::cls::TBCEXPIRYSLE,
     ControlKind::Edit,
     "",
     {62, 10, 36, 11},
     0,
     "Expiry:"},
    {102, "ODCMMRP", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {100, 10, 40, 11}, kRate, "MRP:"},
    {103, "ODCMTPR", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {142, 10, 42, 11}, kRate, "CSTSuffered:"},
    {104, "ODCMPURRT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {186, 10, 42, 11}, kRate, "Purchase Rate:"},
    {105, "ODCMVATPERUNIT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {230, 10, 42, 11}, kRate, "VAT Suffered:"},
    {106, "ODCMSALRT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {274, 10, 42, 11}, kRate, "Sales Rate:"},
    {107, "OCCRETURNTOOWNER", &uic::TBPUSHBUTTONONFOCUS, ControlKind::PushButton, "Ok", {318, 10, 0, 0}, 0, "Ok"},
    {108,
     "ODCMTXCD",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {318, 10, 0, 40},
     gui::CBS_DROPDOWNLIST | gui::WS_DISABLED,
     ""},
    {109,
     "ODCMNETRT",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {318, 10, 0, 11},
     kRate | gui::WS_DISABLED,
     "Net Rate:"},
    {110, "ODCSC_BHNO", &uic::TBFIXEDTEXT, ControlKind::Text, "New Batch No", {2, 1, 58, 8}, 0, "New Batch No"},
    {111, "ODCSC_EXPIRY", &uic::TBFIXEDTEXT, ControlKind::Text, "Expiry", {62, 1, 36, 8}, 0, "Expiry"},
    {112, "ODCSC_MRP", &uic::TBFIXEDTEXT, ControlKind::Text, "M.R.P.", {100, 1, 40, 8}, 0, "M.R.P."},
    {113,
     "ODCSC_BHNPRICE",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Net Rate",
     {318, 1, 0, 8},
     gui::WS_DISABLED,
     "Net Rate"},
    {114, "ODCSC_PURRT", &uic::TBFIXEDTEXT, ControlKind::Text, "Purch. Rate", {186, 1, 42, 8}, 0, "Purch. Rate"},
    {115, "ODCSC_SALRT", &uic::TBFIXEDTEXT, ControlKind::Text, "Sales Rate", {274, 1, 42, 8}, 0, "Sales Rate"},
    {116, "ODCSC_TPR", &uic::TBFIXEDTEXT, ControlKind::Text, "+CST Suffered", {142, 1, 44, 8}, 0, "+CST Suffered"},
    {117,
     "ODCSC_TXCD",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Purch.Tax",
     {318, 1, 0, 8},
     gui::WS_DISABLED,
     "Purch.Tax"},
    {118, "ODCSC_VATPERUNIT", &uic::TBFIXEDTEXT, ControlKind::Text, "VAT Per Unit", {230, 1, 42, 8}, 0, "VAT Per Unit"},
    {119, "ODCMWSALRT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {318, 10, 0, 11}, kRate, "WholeSale Rate"},
    {120, "ODCMTRADERT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {318, 10, 0, 11}, kRate, "Trade Rate:"},
    {121, "ODCMLTRT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {318, 10, 0, 11}, kRate, "LTRT"},
    {122, "ODCMRBEXEC", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "Extra", {318, 10, 0, 10}, 0, "Extra"},
    {123, "ODCMRBINC", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "Incl.", {318, 10, 0, 10}, 0, "Incl."},
    {124, "ODCMLT", &uic::TBRADIOBUTTONGROUP, ControlKind::GroupBox, "L.T.", {318, 1, 0, 20}, gui::WS_GROUP, "L.T."},
    {125,
     "ODCMMFGDATE",
     &names::tables_windows::cls::TBMFGSLE,
     ControlKind::Edit,
     "",
     {318, 10, 0, 11},
     0,
     "Mfg.Date:"},
};
// The visible columns end at 274 + 42 = 316, inside the width of 320; controls parked at 318 with
// no width take no room. WS_POPUP makes it a popup window, which SHOW then places itself.
constexpr ui::WindowDecl kWindow{"QZNewBatchWindow", {0, 0, 320, 22}, "New Batch Window", {"MS Shell Dlg", 8},
                                 kControls,          nullptr,         gui::WS_POPUP};

}  // namespace QZNEWBATCHWINDOW_decl

namespace newbatch_cpp {

// Looks the control up anew at each call, so no reference to a control is kept that could outlive
// the window. The shared templates pass symbols of CNEWBATCHWINDOW for either window, which works
// because both control tables spell the shared names alike.
Value nb_control(rt::Object& w, const rt::Symbol& name) { return ui::control(w, name); }
Value nb_value(rt::Object& w, const rt::Symbol& name) { return rt::access(nb_control(w, name), gui::msg::VALUE()); }
double nb_number(rt::Object& w, const rt::Symbol& name) { return tables::num(nb_value(w, name)); }
void nb_put(rt::Object& w, const rt::Symbol& name, const Value& v) {
    rt::assign(nb_control(w, name), gui::msg::VALUE(), v);
}
// Sends one of two messages and keeps no count, so the last call wins. This matters in SHOW, which
// runs after POSTINIT and may disable an edit that POSTINIT left enabled.
void nb_enable(rt::Object& w, const rt::Symbol& name, bool on) {
    rt::send(nb_control(w, name), on ? gui::msg::ENABLE() : gui::msg::DISABLE());
}
void nb_show(rt::Object& w, const rt::Symbol& name, bool on) {
    rt::send(nb_control(w, name), on ? gui::msg::SHOW() : gui::msg::HIDE());
}
void nb_caption(rt::Object& w, const rt::Symbol& name, const std::string& text) {
    rt::assign(nb_control(w, name), gui::msg::CAPTION(), Value(text));
}
// Rates are doubles, so equality is tested with a tolerance: 0.1 + 0.2 and 0.3 count as the same
// number, while 12.50 and 12.51 differ.
bool nb_differs(double a, double b) { return std::abs(a - b) > 1e-9; }
double nb_num(const Value& v) { return tables::num(v); }
// Drops trailing blanks, so that a code padded to seven places equals the same code unpadded: "12
// " and "12" compare equal. A nil code becomes an empty string.
std::string nb_code(const Value& v) { return rt::rtrim(rt::string_or_empty(v)); }

// The controls have to exist already, so INIT calls this after begin. The font is fetched once and
// assigned to each control named.
void nb_bold(rt::Object& w, std::initializer_list<rt::Symbol> names) {
    const Value font = ui::bold_font();
    for (const rt::Symbol& n : names) rt::assign(ui::control(w, n), gui::msg::FONT(), font);
}

// The edits bound to the batch table's fields: their specs are the
// table's. The wholesale rate has no field in the table: its own field spec.
// Both windows declare these edits, each in its own class.
template <class W>
constexpr ui::FieldBinding kBindings[] = {
    {&W::Ctl::ODCMBHNO, &names::C_BATCH::Fld::BHNO},
    {&W::Ctl::ODCMMRP, &names::C_BATCH::Fld::MRP},
    {&W::Ctl::ODCMLT, &names::C_BATCH::Fld::LT},
    {&W::Ctl::ODCMLTRT, &names::C_BATCH::Fld::LTRT},
    {&W::Ctl::ODCMTPR, &names::C_BATCH::Fld::TPR},
    {&W::Ctl::ODCMTRADERT, &names::C_BATCH::Fld::TRADERT},
    {&W::Ctl::ODCMPURRT, &names::C_BATCH::Fld::PURRT},
    {&W::Ctl::ODCMSALRT, &names::C_BATCH::Fld::SALRT},
    {&W::Ctl::ODCMNETRT, &names::C_BATCH::Fld::NETRT},
    {&W::Ctl::ODCMWSALRT, nullptr, ui::kOwnValue, &fsc::RATEFS},
    {&W::Ctl::ODCMVATPERUNIT, &names::C_BATCH::Fld::VATPERUNIT},
};
// A template because the bindings point at the control names of W; the table class behind them,
// C_BATCH, is the same for both windows.
template <class W>
constexpr ui::FieldsDecl kFields{&names::tables_qx_masters::cls::C_BATCH, kBindings<W>};

// Field specs and help contexts of the edits.
template <class W>
void nb_field_specs(W& w) {
    // Specs come first from the bindings; the help contexts are then set one by one, since they
    // are not part of a binding.
    ui::give_field_specs(w, kFields<W>);
    struct Help {
        rt::Symbol name;
        const char* help;
    };
    // Built on the first call for each window class and kept. The symbols are those of the full
    // window, whose edits are all present by name in the strip too. Trade rate and purchase rate
    // share one help context.
    static const Help helps[] = {
        {::names::CNEWBATCHWINDOW::Ctl::ODCMBHNO(), "C_batch_BHNO"},
        {::names::CNEWBATCHWINDOW::Ctl::ODCMMRP(), "c_batch_MRP"},
        {::names::CNEWBATCHWINDOW::Ctl::ODCMMFGDATE(), "Mfg.Date-Product Master"},
        {::names::CNEWBATCHWINDOW::Ctl::ODCMEXPIRY(), "c_Batch_Expiry"},
        {::names::CNEWBATCHWINDOW::Ctl::ODCMLTRT(), "c_batch_LTRT"},
        {::names::CNEWBATCHWINDOW::Ctl::ODCMTPR(), "TPR-Master"},
        {::names::CNEWBATCHWINDOW::Ctl::ODCMTRADERT(), "C_batch_PURRT"},
        {::names::CNEWBATCHWINDOW::Ctl::ODCMPURRT(), "C_batch_PURRT"},
        {::names::CNEWBATCHWINDOW::Ctl::ODCMSALRT(), "C_batch_SALRT"},
        {::names::CNEWBATCHWINDOW::Ctl::ODCMNETRT(), "C_batch_NETRT"},
        {::names::CNEWBATCHWINDOW::Ctl::ODCMWSALRT(), "C_Batch_WSALRT"},
        {::names::CNEWBATCHWINDOW::Ctl::ODCMVATPERUNIT(), "C_batch_VATSuffered"},
    };
    for (const Help& h : helps) {
        // A control whose hyperlabel is not an object is passed over, so it simply gets no help
        // context.
        const Value label = rt::access(nb_control(w, h.name), gui::msg::HYPERLABEL());
        if (label.is_object()) rt::assign(label, names::HYPERLABEL::Msg::HELPCONTEXT(), Value(h.help));
    }
}

// Ties each radio button to the value the group reports when it is chosen: "I" for ODCMRBINC and
// "E" for ODCMRBEXEC. From then on code reads and writes the group's VALUE and need not touch the
// buttons. nb_init_rates relies on these letters when it sets the group and when it tests for "I".
void nb_fill_lt(rt::Object& w) {
    rt::send(
        nb_control(w, ::names::CNEWBATCHWINDOW::Ctl::ODCMLT()), gui::msg::FILLUSING(),
        {Value(rt::Array{Value(rt::Array{nb_control(w, ::names::CNEWBATCHWINDOW::Ctl::ODCMRBINC()), Value("I")}),
                         Value(rt::Array{nb_control(w, ::names::CNEWBATCHWINDOW::Ctl::ODCMRBEXEC()), Value("E")})})});
}

// Yields nil as the default for a setting, which nb_sys_text turns into an empty string. A rate
// basis that is not set therefore equals none of the codes tested here, and the steps that hang on
// a basis do not run.
Value nb_sys(rt::Symbol name) { return core::setting(GOSYSCONST, name, Value()); }
std::string nb_sys_text(rt::Symbol name) { return rt::string_or_empty(nb_sys(name)); }
// Trimmed because it is placed inside longer texts: a prompt of "Lot No" gives the caption "New
// Lot No Entry" and the warning "Lot No Already Expired !".
std::string nb_batch_prompt() { return rt::alltrim(nb_sys_text(names::SYSCONSTCLASS::Msg::BHPRMPT())); }
Value nb_working_date() { return core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE(), Value()); }

// The three tables the windows work on: batches by lot number, products by
// code, and the purchase tax types by code (filling the tax code list).
template <class W>
void nb_open_tables(W& w) {
    // The last argument picks the index order. BH_LN is also the tag nb_unique_check searches by,
    // so the two belong together.
    w.BATCHTBL = Value(tables::open_table(::names::tables_common::cls::BATCH(),
                                          {Value(), Value(), Value(), Value(), names::BATCH::Tag::BH_LN()}));
    // Ordered by product code, because nb_init_rates seeks the product with the bare code.
    w.PD1MSTTBL = Value(tables::open_table(::names::tables_common::cls::PRODUCT(),
                                           {Value(), Value(), Value(), Value(), names::PRODUCT::Tag::PD_CD()}));
    w.TAXMSTTBL = Value(tables::open_table(::names::tables_common::cls::TAXTYPE(),
                                           {Value(), Value(), Value(), Value(), names::TAXTYPE::Tag::TX_NO()}));
    // Without a tax table the list stays empty, and nb_tax_code then answers with the code held in
    // PTXCD.
    if (w.TAXMSTTBL.is_object()) {
        // The filter has to be set before GOTOP: moving to the top afterwards lands on the first
        // record that passes it, so the list is filled from purchase types alone.
        rt::send(w.TAXMSTTBL, dbf::msg::SETFILTER(), {Value(), Value("TXFLAG=='P'")});
        rt::send(w.TAXMSTTBL, dbf::msg::GOTOP());
        // The sequence number serves both as the text shown and as the value, so the list's VALUE
        // is directly the tax code.
        rt::send(nb_control(w, ::names::CNEWBATCHWINDOW::Ctl::ODCMTXCD()), gui::msg::FILLUSING(),
                 {w.TAXMSTTBL, Value(names::TAXTYPE::Fld::TXSEQNO()), Value(names::TAXTYPE::Fld::TXSEQNO())});
    }
}

// Each member is set to nil after closing, so a second call finds no object and does nothing.
// Members that never received a table are skipped in the same way.
template <class W>
void nb_close_tables(W& w) {
    for (Value* t : {&w.PD1MSTTBL, &w.BATCHTBL, &w.TAXMSTTBL}) {
        if (t->is_object()) rt::send(*t, dbf::msg::CLOSE());
        *t = Value();
    }
}

// The tax code of the window: the code chosen in the list, else the code
// it was given that the list does not hold.
template <class W>
Value nb_tax_code(W& w) {
    // Item number 0 means that nothing is selected. That happens when INITRATES of the strip
    // window put in a code the list lacks; reading VALUE would then lose the code, so the recorded
    // one is returned.
    if (rt::access(nb_control(w, ::names::CNEWBATCHWINDOW::Ctl::ODCMTXCD()),
                   ::names::gui::LISTBOX::Msg::CURRENTITEMNO())
            .as_int() == 0)
        return w.PTXCD;
    return nb_value(w, ::names::CNEWBATCHWINDOW::Ctl::ODCMTXCD());
}

// INITRATES, steps shared by both windows; `pad` the variant's padding of
// the tax code to the field width, without the fall-back to the product's.
template <class W>
void nb_init_rates(W& w, rt::Args a, bool pad) {
    // Puts the product table on the batch's product, since the product's own tax code is read from
    // that record further down.
    if (w.PD1MSTTBL.is_object()) rt::send(w.PD1MSTTBL, dbf::msg::SEEK(), {a[0]});
    // Kept because CALCSALERATE is given the product code again whenever the sale rate is derived.
    w.MPDCD = a[0];
    nb_put(w, ::names::CNEWBATCHWINDOW::Ctl::ODCMBHNO(), a[1]);
    // One row ties an argument position to the edit that shows it and to the member that remembers
    // it. The pointer to member lets a single loop serve both window classes. A new rate needs all
    // three parts, or later change tests would compare with a value that was never recorded.
    struct Rate {
        size_t arg;
        rt::Symbol edit;
        Value W::*previous;
    };
    const Rate rates[] = {{2, ::names::CNEWBATCHWINDOW::Ctl::ODCMMRP(), &W::PMRP},
                          {3, ::names::CNEWBATCHWINDOW::Ctl::ODCMTPR(), &W::PTPR},
                          {4, ::names::CNEWBATCHWINDOW::Ctl::ODCMSALRT(), &W::PSALRT},
                          {5, ::names::CNEWBATCHWINDOW::Ctl::ODCMPURRT(), &W::PPURRT},
                          {6, ::names::CNEWBATCHWINDOW::Ctl::ODCMNETRT(), &W::PNETRT},
                          {7, ::names::CNEWBATCHWINDOW::Ctl::ODCMWSALRT(), &W::PWSALRT},
                          {9, ::names::CNEWBATCHWINDOW::Ctl::ODCMLTRT(), &W::PLTRT},
                          {12, ::names::CNEWBATCHWINDOW::Ctl::ODCMTRADERT(), &W::PTRADERT}};
    for (const Rate& r : rates) {
        // An omitted rate becomes 0 in both the edit and the recorded member, so the two start
        // equal and leaving the edit untouched does not look like a change.
        const Value v = a[r.arg].is_nil() ? Value(0.0) : a[r.arg];
        nb_put(w, r.edit, v);
        w.*r.previous = v;
    }
    // Nil counts as "I", tax included. The choice is put through the group, which selects the
    // matching button by the pairs given in nb_fill_lt.
    const Value lt = a[8].is_nil() ? Value("I") : a[8];
    nb_put(w, ::names::CNEWBATCHWINDOW::Ctl::ODCMLT(), lt);
    w.PLT = lt;
    // The manufacturing date is not among the arguments, so it starts empty for each batch. The
    // expiry is taken from the caller when given.
    nb_put(w, ::names::CNEWBATCHWINDOW::Ctl::ODCMMFGDATE(), Value::empty_date());
    nb_put(w, ::names::CNEWBATCHWINDOW::Ctl::ODCMEXPIRY(), a[10].is_nil() ? Value::empty_date() : a[10]);
    const Value product_code = w.PD1MSTTBL.is_object() ? rt::send(w.PD1MSTTBL, dbf::msg::FIELDGET(),
                                                                  {Value(names::PRODUCT::Fld::PDPTXSEQNO())})
                                                       : Value("");
    // The caller's code wins over the product's, and the product's is used only when the argument
    // is nil. An empty string is not nil and so does not fall back here.
    Value code = a[11].is_nil() ? product_code : a[11];
    // The list holds the codes as stored, blank-padded.
    code = Value(rt::padr(rt::string_or_empty(code), 7));
    nb_put(w, ::names::CNEWBATCHWINDOW::Ctl::ODCMTXCD(), code);
    w.PTXCD = code;
    // Having no current item after the assignment shows that the list does not hold the code. The
    // full window then switches to the product's code, in the list and in PTXCD alike. The strip
    // skips this and keeps the caller's code in PTXCD.
    if (!pad && rt::access(nb_control(w, ::names::CNEWBATCHWINDOW::Ctl::ODCMTXCD()),
                           ::names::gui::LISTBOX::Msg::CURRENTITEMNO())
                        .as_int() == 0) {
        const Value fallback(rt::padr(rt::string_or_empty(product_code), 7));
        nb_put(w, ::names::CNEWBATCHWINDOW::Ctl::ODCMTXCD(), fallback);
        w.PTXCD = fallback;
    }
    // Inclusive tax needs no separate rate, so its edit is locked. "E" leaves the edit in the
    // state it is in, because SHOW or the button handler may decide otherwise.
    if (rt::string_or_empty(nb_value(w, ::names::CNEWBATCHWINDOW::Ctl::ODCMLT())) == "I")
        nb_enable(w, ::names::CNEWBATCHWINDOW::Ctl::ODCMLTRT(), false);
}

// Rule B1: the sale rate derived again from the purchase rate by the
// sale-rate basis, when the inputs it depends on changed.
template <class W>
void nb_derive_sale_rate(W& w, rt::Symbol name) {
    const std::string basis = nb_sys_text(names::SYSCONSTCLASS::Msg::SALRTBASIS());
    const bool mlt = basis == "MLT";
    // Names arrive as focus events give them, without the ODC prefix. The local tax rate matters
    // only for the basis MLT. CNEWBATCHWINDOW's EDITFOCUSCHANGE repeats this test around its call,
    // so a name added here has to be added there as well.
    if (!(name == names::BATCHRECORD::Msg::MMRP() || name == names::BATCHRECORD::Msg::MTPR() ||
          name == names::BATCHRECORD::Msg::MPURRT() || name == ::names::trade_windows::control::MTXCD() ||
          (mlt && name == names::BATCHRECORD::Msg::MLTRT())))
        return;
    const double sale = nb_number(w, ::names::CNEWBATCHWINDOW::Ctl::ODCMSALRT()),
                 purchase = nb_number(w, ::names::CNEWBATCHWINDOW::Ctl::ODCMPURRT()),
                 mrp = nb_number(w, ::names::CNEWBATCHWINDOW::Ctl::ODCMMRP()),
                 tpr = nb_number(w, ::names::CNEWBATCHWINDOW::Ctl::ODCMTPR()),
                 ltrt = nb_number(w, ::names::CNEWBATCHWINDOW::Ctl::ODCMLTRT());
    const Value code = nb_tax_code(w);
    const bool on_purchase = basis == "MAT" || basis == "PAT" || basis == "PRT";
    // A sale rate of 0 is filled in regardless. Otherwise something must have moved from the
    // recorded values: tax code or purchase rate for the bases MAT, PAT and PRT, the local tax
    // rate for MLT, and for any basis the sum of MRP and TPR. The sum is what counts: going from
    // 100 + 2 to 101 + 1 leaves it at 102 and alone starts nothing.
    const bool again =
        sale == 0 || (on_purchase && (nb_code(code) != nb_code(w.PTXCD) || nb_differs(purchase, nb_num(w.PPURRT)))) ||
        nb_differs(mrp + tpr, nb_num(w.PMRP) + nb_num(w.PTPR)) || (mlt && nb_differs(ltrt, nb_num(w.PLTRT)));
    if (!again) return;
    const Value pct("%");
    // Arguments go by position, so one inserted or dropped shifts the meaning of those behind it.
    // Next to the current purchase rate, MRP, local tax and TPR the call gets the recorded MRP,
    // TPR and sale rate, and last the sale rate now in the edit, which lets the calculation weigh
    // old against new.
    const Value rate(trade::CALCSALERATE({w.TAXMSTTBL,
                                          w.BATCHTBL,
                                          code,
                                          Value(1),
                                          Value(0),
                                          Value(purchase),
                                          Value(1),
                                          Value(0),
                                          Value(0),
                                          pct,
                                          Value(0),
                                          pct,
                                          Value(0),
                                          w.MPDCD,
                                          Value(""),
                                          Value(mrp),
                                          nb_value(w, ::names::CNEWBATCHWINDOW::Ctl::ODCMLT()),
                                          Value(ltrt),
                                          Value(tpr),
                                          pct,
                                          Value(0),
                                          w.PMRP,
                                          w.PTPR,
                                          w.PSALRT,
                                          Value(sale)}));
    nb_put(w, ::names::CNEWBATCHWINDOW::Ctl::ODCMSALRT(), rate);
}

// Rule C: the VAT of one unit at the purchase rate.
template <class W>
bool nb_vat_due(W& w, rt::Symbol name, double current) {
    // Runs when the purchase rate is left and either differs from the recorded rate or there is no
    // VAT yet. With a recorded rate of 50, leaving the edit at 50 keeps a VAT of 2.50, but
    // replaces a VAT of 0.
    return name == names::BATCHRECORD::Msg::MPURRT() &&
           (nb_differs(nb_number(w, ::names::CNEWBATCHWINDOW::Ctl::ODCMPURRT()), nb_num(w.PPURRT)) || current == 0);
}
// Uses nb_tax_code and not the list's value, so a code that the list does not hold still takes
// part in the calculation. The purchase rate and MRP are read from the edits at the moment of the
// call.
template <class W>
double nb_vat_per_unit(W& w) {
    return nb_num(
        rt::send(GOSYSCONST, names::SYSCONSTCLASS::Msg::GETVATTXAMT(),
                 {w.TAXMSTTBL, nb_tax_code(w), Value(nb_number(w, ::names::CNEWBATCHWINDOW::Ctl::ODCMPURRT())),
                  Value(nb_number(w, ::names::CNEWBATCHWINDOW::Ctl::ODCMMRP())), Value(false)}));
}

// A batch that the working date has reached is reported as expired, else
// one near its expiry; both are warnings only.
template <class W>
void nb_expiry_warnings(W& w) {
    const Value expiry = nb_value(w, ::names::CNEWBATCHWINDOW::Ctl::ODCMEXPIRY());
    // No warning without an expiry to judge: the value may be no date, an empty date whose day
    // number is 0, or expiry dates may be switched off in the settings.
    if (!expiry.is_date() || expiry.date_value() == 0 || !tables::sys_flag(names::SYSCONSTCLASS::Msg::USEEXPIRY()))
        return;
    if (trade::ISCEXPIREDBH(expiry, nb_working_date()))
        core::ui().info_box(Value(&w), "Message", nb_batch_prompt() + " Already Expired !");
    else if (trade::ISNEAREXPBH(expiry, Value(), Value()))
        core::ui().info_box(Value(&w), "Message", "Near Expiry");
}

// Closes the window with the answer true. The owner is told first, while the controls still hold
// their values, because INITFROMBHWINDOW receives the window itself and can read them only before
// destroy. Both messages to the owner are sent only if it has such a method, so any object may act
// as owner.
template <class W>
Value nb_return_to_owner(W& w) {
    // Holds the window until the function ends; RTNVAL is still read after destroy, when the last
    // outside reference may already be gone.
    rt::Ref<W> keep(&w);
    nb_expiry_warnings(w);
    const Value owner = w.OWNERWINDOW;
    if (owner.is_object()) {
        if (rt::is_method(*owner.object_value(), ::names::trade_windows::msg::INITFROMBHWINDOW()))
            rt::send(owner, ::names::trade_windows::msg::INITFROMBHWINDOW(), {Value(&w)});
        if (rt::is_method(*owner.object_value(), gui::msg::SETFOCUS())) rt::send(owner, gui::msg::SETFOCUS());
    }
    // Set before destroy so that SHOW, which returns this member, reports that the entry was
    // finished.
    w.RTNVAL = Value(true);
    w.destroy();
    return w.RTNVAL;
}

// Page Down closes the windows, but only by itself: with Shift, Ctrl or Alt held the key is left
// to other uses. A null event answers false before anything is read from it.
bool nb_page_down_alone(gui::KEYEVENT* e) {
    if (!e || e->KEYCODE() != gui::VK_NEXT) return false;
    const gui::Model& m = gui::model();
    return !m.key_down(gui::VK_SHIFT) && !m.key_down(gui::VK_CONTROL) && !m.key_down(gui::VK_MENU);
}

// The control that lost the focus, or none when one gained it.
rt::Symbol nb_lost_focus(gui::EVENT* e) {
    // The cast yields null for a null event and for other kinds of event, and both give the empty
    // symbol. Handlers test for that symbol and stop, so the rates are worked out when an edit is
    // left and not when it is entered.
    auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
    if (!f || f->gotfocus) return rt::Symbol();
    return f->NAMESYM();
}

// Checks against the batch table this window opened, in lot number order, so it depends on
// nb_open_tables having run and on nb_close_tables not having cleared the member.
template <class W>
Value nb_unique_check(W& w, rt::Args a) {
    return Value(UNIQUECHECKNEW(a[0], a[1], w.BATCHTBL, names::BATCH::Tag::BH_LN(), a[2]));
}

}  // namespace newbatch_cpp

using namespace newbatch_cpp;

// ---- CNEWBATCHWINDOW ----------------------------------------------------------------------

Value CNEWBATCHWINDOW::INIT(rt::Args a) {
    using namespace CNEWBATCHWINDOW_decl;
    // The calls between begin and finish look controls up by name, so they have to stay between
    // the two.
    begin(kWindow, a);
    nb_bold(*this, {::names::CNEWBATCHWINDOW::Ctl::ODCMLT(), ::names::CNEWBATCHWINDOW::Ctl::ODCMRBINC(),
                    ::names::CNEWBATCHWINDOW::Ctl::ODCMRBEXEC(), ::names::CNEWBATCHWINDOW::Ctl::OCCRETURNTOOWNER(),
                    ::names::CNEWBATCHWINDOW::Ctl::ODCGROUPBOX1(), ::names::CNEWBATCHWINDOW::Ctl::ODCSC_BHNO(),
                    ::names::CNEWBATCHWINDOW::Ctl::ODCSC_EXPIRY(), ::names::CNEWBATCHWINDOW::Ctl::ODCSC_MRP(),
                    ::names::CNEWBATCHWINDOW::Ctl::ODCSC_LTRT(), ::names::CNEWBATCHWINDOW::Ctl::ODCSC_BHNPRICE(),
                    ::names::CNEWBATCHWINDOW::Ctl::ODCSC_PURRT(), ::names::CNEWBATCHWINDOW::Ctl::ODCSC_SALRT(),
                    ::names::CNEWBATCHWINDOW::Ctl::ODCSC_TPR(), ::names::CNEWBATCHWINDOW::Ctl::ODCSC_TXCD(),
                    ::names::CNEWBATCHWINDOW::Ctl::ODCSC_WSALRT(), ::names::CNEWBATCHWINDOW::Ctl::ODCSC_MFGDATE(),
                    ::names::CNEWBATCHWINDOW::Ctl::ODCSC_TRADERT()});
    nb_field_specs(*this);
    nb_fill_lt(*this);
    // The edit is hidden but still takes part: it has a field spec and a help context, and lookups
    // by its name succeed.
    nb_show(*this, ::names::CNEWBATCHWINDOW::Ctl::ODCMVATPERUNIT(), false);
    finish(kWindow, {a[0], a[1], a[2], a[3]});
    return Value();
}

Value CNEWBATCHWINDOW::POSTINIT(rt::Args a) {
    // The fourth argument is the window that will receive INITFROMBHWINDOW on return. If it is not
    // an object, RETURNTOOWNER closes the dialog without telling anyone.
    OWNERWINDOW = a[3];
    const std::string prompt = nb_batch_prompt();
    set_caption("New " + prompt + " Entry");
    nb_caption(*this, ::names::CNEWBATCHWINDOW::Ctl::ODCSC_BHNO(), prompt);
    nb_caption(*this, ::names::CNEWBATCHWINDOW::Ctl::ODCMLT(), nb_sys_text(names::SYSCONSTCLASS::Msg::LTPRMPT()));
    nb_caption(*this, ::names::CNEWBATCHWINDOW::Ctl::ODCSC_LTRT(),
               nb_sys_text(names::SYSCONSTCLASS::Msg::LTPRMPT()) + "Rt.");
    nb_caption(*this, ::names::CNEWBATCHWINDOW::Ctl::ODCSC_TRADERT(),
               rt::alltrim(nb_sys_text(names::SYSCONSTCLASS::Msg::TRADERTPRMPT())));
    // One setting governs caption and edit together, so no caption is left standing over an empty
    // place.
    const bool expiry = tables::sys_flag(names::SYSCONSTCLASS::Msg::USEEXPIRY());
    nb_show(*this, ::names::CNEWBATCHWINDOW::Ctl::ODCSC_EXPIRY(), expiry);
    nb_show(*this, ::names::CNEWBATCHWINDOW::Ctl::ODCMEXPIRY(), expiry);
    // SHOW only takes edits away and does not enable them, so a TPR edit switched off here stays
    // off even when the caller asks for it.
    nb_enable(*this, ::names::CNEWBATCHWINDOW::Ctl::ODCMTPR(),
              tables::sys_flag(names::SYSCONSTCLASS::Msg::INCLUDETPR()));
    nb_show(*this, ::names::CNEWBATCHWINDOW::Ctl::ODCSC_WSALRT(), true);
    nb_show(*this, ::names::CNEWBATCHWINDOW::Ctl::ODCMWSALRT(), true);
    nb_open_tables(*this);
    return ui::TBDATADIALOG::POSTINIT(a);
}

// Passes false to get the fall-back to the product's tax code. It writes to edits and the tax
// list, so it belongs after POSTINIT and before SHOW.
Value CNEWBATCHWINDOW::INITRATES(rt::Args a) {
    nb_init_rates(*this, a, false);
    return Value(true);
}

Value CNEWBATCHWINDOW::SHOW(rt::Args a) {
    ENABLESYSTEMMENU({Value(false)});
    const rt::Symbol editable[] = {
        ::names::CNEWBATCHWINDOW::Ctl::ODCMMRP(),     ::names::CNEWBATCHWINDOW::Ctl::ODCMTPR(),
        ::names::CNEWBATCHWINDOW::Ctl::ODCMSALRT(),   ::names::CNEWBATCHWINDOW::Ctl::ODCMPURRT(),
        ::names::CNEWBATCHWINDOW::Ctl::ODCMNETRT(),   ::names::CNEWBATCHWINDOW::Ctl::ODCMWSALRT(),
        ::names::CNEWBATCHWINDOW::Ctl::ODCMLT(),      ::names::CNEWBATCHWINDOW::Ctl::ODCMLTRT(),
        ::names::CNEWBATCHWINDOW::Ctl::ODCMMFGDATE(), ::names::CNEWBATCHWINDOW::Ctl::ODCMEXPIRY()};
    // Argument i belongs to editable[i], so the order of the array is part of the calling
    // convention: the first argument is for the MRP, the tenth for the expiry. An argument that is
    // not true disables its edit; a true one leaves the state as POSTINIT and INITRATES set it.
    for (size_t i = 0; i < 10; ++i)
        if (!rt::is_true(a[i])) nb_enable(*this, editable[i], false);
    if (!rt::is_true(a[12])) nb_enable(*this, ::names::CNEWBATCHWINDOW::Ctl::ODCMTXCD(), false);
    LUPDATEMRPRATIO = Value(rt::is_true(a[10]));
    // When asked, the recorded rates are taken again from the edits, so that later ratios and
    // change tests start from the numbers on show. Otherwise the values given to INITRATES stay
    // the base.
    if (rt::is_true(LUPDATEMRPRATIO)) {
        PMRP = Value(nb_number(*this, ::names::CNEWBATCHWINDOW::Ctl::ODCMMRP()));
        PPURRT = Value(nb_number(*this, ::names::CNEWBATCHWINDOW::Ctl::ODCMPURRT()));
        PNETRT = Value(nb_number(*this, ::names::CNEWBATCHWINDOW::Ctl::ODCMNETRT()));
        PSALRT = Value(nb_number(*this, ::names::CNEWBATCHWINDOW::Ctl::ODCMSALRT()));
        PWSALRT = Value(nb_number(*this, ::names::CNEWBATCHWINDOW::Ctl::ODCMWSALRT()));
    }
    // False stands for a window closed in some other way. RETURNTOOWNER sets it to true while the
    // base SHOW is running, and the extra reference keeps the member readable afterwards.
    RTNVAL = Value(false);
    rt::Ref<CNEWBATCHWINDOW> keep(this);
    ui::TBDATADIALOG::SHOW({});
    return RTNVAL;
}

// Works out the purchase rate by the configured basis and returns what the edit then holds. With
// MRT the recorded rate keeps its share of the MRP: 80 at an MRP of 100 becomes 88 at 110. With
// TAT it follows from the trade rate, MRP, local tax choice and tax code. Any other basis leaves
// the edit as it was.
Value CNEWBATCHWINDOW::CALCPURCHRATE(rt::Args) {
    const std::string basis = nb_sys_text(names::SYSCONSTCLASS::Msg::PURRTBASIS());
    const double mrp = nb_number(*this, ::names::CNEWBATCHWINDOW::Ctl::ODCMMRP());
    if (basis == "MRT") {
        // The ratio is taken from the recorded pair, which is not updated here, so repeated
        // changes do not add up rounding: MRP 100, 110, then 120 gives 80, 88 and 96, each from 80
        // / 100.
        nb_put(*this, ::names::CNEWBATCHWINDOW::Ctl::ODCMPURRT(),
               Value(trade::round2(nb_num(ADVDIV(PPURRT, PMRP)) * mrp)));
    } else if (basis == "TAT") {
        // The trade:: prefix is needed, since the bare name inside this class would mean the
        // method itself.
        nb_put(
            *this, ::names::CNEWBATCHWINDOW::Ctl::ODCMPURRT(),
            Value(trade::CALCPURCHRATE(TAXMSTTBL, nb_number(*this, ::names::CNEWBATCHWINDOW::Ctl::ODCMPURRT()),
                                       nb_number(*this, ::names::CNEWBATCHWINDOW::Ctl::ODCMTRADERT()), mrp,
                                       nb_value(*this, ::names::CNEWBATCHWINDOW::Ctl::ODCMLT()), nb_tax_code(*this))));
    }
    return Value(nb_number(*this, ::names::CNEWBATCHWINDOW::Ctl::ODCMPURRT()));
}

// Brings dependent rates up to date after an edit is left, in a fixed order: the purchase rate
// from the trade rate comes first, because the sale rate derived next reads the purchase edit.
// Comparisons use the values recorded by INITRATES or SHOW, and this method does not move them.
Value CNEWBATCHWINDOW::EDITFOCUSCHANGE(gui::EVENT* e) {
    rt::Ref<CNEWBATCHWINDOW> keep(this);
    ui::TBDATADIALOG::EDITFOCUSCHANGE(e);
    const rt::Symbol name = nb_lost_focus(e);
    // The base handler may have closed the window. The extra reference keeps the object itself,
    // but its controls are no longer to be used, so the handler stops.
    if (!name || !alive()) return Value();
    // The basis decides where the purchase rate is set: TAT in step A when the trade rate or tax
    // code has changed, MRT in step B when the MRP or TPR edit is left. CALCPURCHRATE has a branch
    // for each.
    const std::string purchase_basis = nb_sys_text(names::SYSCONSTCLASS::Msg::PURRTBASIS());
    // A: the purchase rate from the trade rate.
    if (purchase_basis == "TAT" &&
        (name == names::BATCHRECORD::Msg::MTRADERT() || name == ::names::trade_windows::control::MTXCD()) &&
        (nb_differs(nb_number(*this, ::names::CNEWBATCHWINDOW::Ctl::ODCMTRADERT()), nb_num(PTRADERT)) ||
         nb_code(nb_tax_code(*this)) != nb_code(PTXCD)))
        CALCPURCHRATE({});
    // B: sale rate, wholesale rate, and the rates in proportion to the MRP.
    const bool sale_basis_mlt = nb_sys_text(names::SYSCONSTCLASS::Msg::SALRTBASIS()) == "MLT";
    if (name == names::BATCHRECORD::Msg::MMRP() || name == names::BATCHRECORD::Msg::MTPR() ||
        name == names::BATCHRECORD::Msg::MPURRT() || name == ::names::trade_windows::control::MTXCD() ||
        (sale_basis_mlt && name == names::BATCHRECORD::Msg::MLTRT())) {
        nb_derive_sale_rate(*this, name);
        const double mrp = nb_number(*this, ::names::CNEWBATCHWINDOW::Ctl::ODCMMRP());
        // The wholesale rate keeps its recorded share of the MRP: 90 at 100 becomes 99 at 110. It
        // is assigned whenever this block runs, without the change test that guards the sale rate.
        nb_put(*this, ::names::CNEWBATCHWINDOW::Ctl::ODCMWSALRT(),
               Value(trade::round2(nb_num(ADVDIV(PWSALRT, PMRP)) * mrp)));
        if (purchase_basis == "MRT" &&
            (name == names::BATCHRECORD::Msg::MMRP() || name == names::BATCHRECORD::Msg::MTPR())) {
            // The trade rate follows the MRP in the same proportion as the purchase rate computed
            // next, 60 at 100 becoming 66 at 110, so the two keep their relation.
            nb_put(*this, ::names::CNEWBATCHWINDOW::Ctl::ODCMTRADERT(),
                   Value(trade::round2(nb_num(ADVDIV(PTRADERT, PMRP)) * mrp)));
            CALCPURCHRATE({});
        }
    }
    // C: the VAT of one unit.
    if (nb_vat_due(*this, name, nb_num(MVATPERUNIT))) MVATPERUNIT = Value(nb_vat_per_unit(*this));
    // D: no manufacturing month after the working month.
    if (name == names::BATCHRECORD::Msg::MMFGDATE()) {
        const Value mfg = nb_value(*this, ::names::CNEWBATCHWINDOW::Ctl::ODCMMFGDATE()), today = nb_working_date();
        if (mfg.is_date() && mfg.date_value() != 0 && today.is_date()) {
            const rt::Ymd m = rt::day_to_ymd(mfg.date_value()), t = rt::day_to_ymd(today.date_value());
            // Only year and month are compared, the day is ignored. With a working date of 15
            // March, 31 March of that year passes and 1 April is reported.
            if (m.year > t.year || (m.year == t.year && m.month > t.month)) {
                // The box waits for the user, and the window may be gone when it returns, hence
                // the test before the focus goes back. The date itself is left in the edit for
                // correction.
                core::ui().info_box(GOMAINWINDOW, "Error", "Mfg Date Should Less Than Current Date");
                if (alive())
                    rt::send(nb_control(*this, ::names::CNEWBATCHWINDOW::Ctl::ODCMMFGDATE()), gui::msg::SETFOCUS());
            }
        }
    }
    return Value();
}

// Keeps the local tax rate in line with the two radio buttons. The base handler runs first, and
// events that are not control events end here.
Value CNEWBATCHWINDOW::BUTTONCLICK(gui::EVENT* e) {
    ui::TBDATADIALOG::BUTTONCLICK(e);
    auto* c = dynamic_cast<gui::CONTROLEVENT*>(e);
    if (!c) return Value();
    const rt::Symbol name = c->NAMESYM();
    if (name == ::names::trade_windows::control::MRBINC()) {
        // The rate is cleared before its edit is locked, so that no rate is left behind that the
        // user could not change and that nb_derive_sale_rate would still read.
        nb_put(*this, ::names::CNEWBATCHWINDOW::Ctl::ODCMLTRT(), Value(0.0));
        nb_enable(*this, ::names::CNEWBATCHWINDOW::Ctl::ODCMLTRT(), false);
    } else if (name == ::names::trade_windows::control::MRBEXEC()) {
        nb_enable(*this, ::names::CNEWBATCHWINDOW::Ctl::ODCMLTRT(), true);
    }
    return Value();
}

// The base class handles the key first. Its result is saved because RETURNTOOWNER destroys the
// window, and the test of alive prevents closing twice if the base handler already did so.
Value CNEWBATCHWINDOW::KEYDOWN(gui::KEYEVENT* e) {
    rt::Ref<CNEWBATCHWINDOW> keep(this);
    Value r = ui::TBDATADIALOG::KEYDOWN(e);
    if (alive() && nb_page_down_alone(e)) RETURNTOOWNER({Value(false)});
    return r;
}

// The argument is not read: the false passed by KEYDOWN does not reach the answer, which is true
// for each return through here.
Value CNEWBATCHWINDOW::RETURNTOOWNER(rt::Args) { return nb_return_to_owner(*this); }

Value CNEWBATCHWINDOW::GLOBALUNIQUECHECK(rt::Args a) { return nb_unique_check(*this, a); }

Value CNEWBATCHWINDOW::DESTROY(rt::Args a) {
    // The tables were opened by this window, so it closes them itself, before the base class takes
    // the window apart.
    nb_close_tables(*this);
    return ui::TBDATADIALOG::DESTROY(a);
}

// ---- QZNEWBATCHWINDOW ---------------------------------------------------------------------

Value QZNEWBATCHWINDOW::INIT(rt::Args a) {
    using namespace QZNEWBATCHWINDOW_decl;
    begin(kWindow, a, true);
    // The lists mix symbols of both classes where a control exists in both windows; only
    // ODCSC_VATPERUNIT is peculiar to the strip among these.
    nb_bold(*this, {::names::QZNEWBATCHWINDOW::Ctl::ODCMLT(), ::names::QZNEWBATCHWINDOW::Ctl::ODCMRBINC(),
                    ::names::CNEWBATCHWINDOW::Ctl::ODCMRBEXEC(), ::names::CNEWBATCHWINDOW::Ctl::OCCRETURNTOOWNER(),
                    ::names::CNEWBATCHWINDOW::Ctl::ODCSC_BHNO(), ::names::CNEWBATCHWINDOW::Ctl::ODCSC_EXPIRY(),
                    ::names::CNEWBATCHWINDOW::Ctl::ODCSC_MRP(), ::names::CNEWBATCHWINDOW::Ctl::ODCSC_BHNPRICE(),
                    ::names::CNEWBATCHWINDOW::Ctl::ODCSC_PURRT(), ::names::CNEWBATCHWINDOW::Ctl::ODCSC_SALRT(),
                    ::names::CNEWBATCHWINDOW::Ctl::ODCSC_TPR(), ::names::CNEWBATCHWINDOW::Ctl::ODCSC_TXCD(),
                    ::names::QZNEWBATCHWINDOW::Ctl::ODCSC_VATPERUNIT()});
    nb_field_specs(*this);
    nb_fill_lt(*this);
    // Hidden, yet needed: nb_init_rates writes to these controls, and nb_derive_sale_rate reads
    // the local tax choice and rate from them. Removing one from the table would break the shared
    // templates.
    for (const rt::Symbol& hidden :
         {::names::QZNEWBATCHWINDOW::Ctl::ODCMWSALRT(), ::names::QZNEWBATCHWINDOW::Ctl::ODCMTRADERT(),
          ::names::CNEWBATCHWINDOW::Ctl::ODCMLTRT(), ::names::CNEWBATCHWINDOW::Ctl::ODCMRBEXEC(),
          ::names::CNEWBATCHWINDOW::Ctl::ODCMRBINC(), ::names::CNEWBATCHWINDOW::Ctl::ODCMLT(),
          ::names::CNEWBATCHWINDOW::Ctl::ODCMMFGDATE()})
        nb_show(*this, hidden, false);
    finish(kWindow, a);
    return Value();
}

Value QZNEWBATCHWINDOW::POSTINIT(rt::Args a) {
    OWNERWINDOW = a[3];
    // With no owner in the fourth argument, the first argument takes the part, provided it has the
    // method INITFROMBHWINDOW. Any other first argument is not adopted, and OWNERWINDOW keeps what
    // it was given.
    if (!OWNERWINDOW.is_object() && a[0].is_object() &&
        rt::is_method(*a[0].object_value(), ::names::trade_windows::msg::INITFROMBHWINDOW()))
        OWNERWINDOW = a[0];
    const std::string prompt = nb_batch_prompt();
    set_caption("New " + prompt + " Entry");
    nb_caption(*this, ::names::QZNEWBATCHWINDOW::Ctl::ODCSC_BHNO(), "New " + prompt);
    nb_open_tables(*this);
    // The VAT amount can be typed only when both settings are on; with either one off the edit
    // still shows the computed amount but is locked.
    nb_enable(*this, ::names::QZNEWBATCHWINDOW::Ctl::ODCMVATPERUNIT(),
              tables::sys_flag(names::SYSCONSTCLASS::Msg::COMPOSITION()) &&
                  tables::sys_flag(names::SYSCONSTCLASS::Msg::INCLUDEVAT()));
    // The strip locks the expiry and TPR edits where the full window hides the expiry, so its
    // columns keep their places.
    if (!tables::sys_flag(names::SYSCONSTCLASS::Msg::USEEXPIRY()))
        nb_enable(*this, ::names::QZNEWBATCHWINDOW::Ctl::ODCMEXPIRY(), false);
    if (!tables::sys_flag(names::SYSCONSTCLASS::Msg::INCLUDETPR()))
        nb_enable(*this, ::names::QZNEWBATCHWINDOW::Ctl::ODCMTPR(), false);
    return ui::TBDIALOGWINDOW::POSTINIT(a);
}

Value QZNEWBATCHWINDOW::INITRATES(rt::Args a) {
    // True keeps a tax code that the list does not hold instead of replacing it with the
    // product's. nb_tax_code then finds it in PTXCD.
    nb_init_rates(*this, a, true);
    return Value(true);
}

Value QZNEWBATCHWINDOW::SHOW(rt::Args a) {
    struct Flag {
        size_t arg;
        rt::Symbol edit;
    };
    // The argument positions are those of the full window's SHOW, so callers can pass the same
    // list to either. Positions 5 to 8 are left out because they belong to the wholesale rate,
    // local tax and manufacturing date, which the strip hides.
    static const Flag flags[] = {
        {0, ::names::QZNEWBATCHWINDOW::Ctl::ODCMMRP()},   {1, ::names::QZNEWBATCHWINDOW::Ctl::ODCMTPR()},
        {2, ::names::QZNEWBATCHWINDOW::Ctl::ODCMSALRT()}, {3, ::names::QZNEWBATCHWINDOW::Ctl::ODCMPURRT()},
        {4, ::names::QZNEWBATCHWINDOW::Ctl::ODCMNETRT()}, {9, ::names::QZNEWBATCHWINDOW::Ctl::ODCMEXPIRY()},
        {12, ::names::QZNEWBATCHWINDOW::Ctl::ODCMTXCD()}};
    for (const Flag& f : flags) {
        // The TPR edit needs both the caller's flag and the setting. A flag that is true does not
        // enable anything, it merely leaves the edit alone.
        const bool on =
            rt::is_true(a[f.arg]) && (f.arg != 1 || tables::sys_flag(names::SYSCONSTCLASS::Msg::INCLUDETPR()));
        if (!on) nb_enable(*this, f.edit, false);
    }
    LUPDATEMRPRATIO = Value(rt::is_true(a[10]));
    // Takes the base values from the edits as the full window does, except for the wholesale rate,
    // which has no visible edit here.
    if (rt::is_true(LUPDATEMRPRATIO)) {
        PMRP = Value(nb_number(*this, ::names::QZNEWBATCHWINDOW::Ctl::ODCMMRP()));
        PPURRT = Value(nb_number(*this, ::names::QZNEWBATCHWINDOW::Ctl::ODCMPURRT()));
        PNETRT = Value(nb_number(*this, ::names::QZNEWBATCHWINDOW::Ctl::ODCMNETRT()));
        PSALRT = Value(nb_number(*this, ::names::QZNEWBATCHWINDOW::Ctl::ODCMSALRT()));
    }
    // At the left edge of the screen, its top at the bottom's height.
    ORIGIN_set(gui::make_point({-2, -size().height}));
    RTNVAL = Value(false);
    rt::Ref<QZNEWBATCHWINDOW> keep(this);
    ui::TBDIALOGWINDOW::SHOW({});
    return RTNVAL;
}

Value QZNEWBATCHWINDOW::EDITFOCUSCHANGE(gui::EVENT* e) {
    rt::Ref<QZNEWBATCHWINDOW> keep(this);
    ui::TBDIALOGWINDOW::EDITFOCUSCHANGE(e);
    const rt::Symbol name = nb_lost_focus(e);
    if (!name || !alive()) return Value();
    // The strip derives the sale rate and the VAT and nothing else; purchase, trade and wholesale
    // rates are not recalculated in it. The call itself filters by name, so no test is needed
    // around it.
    nb_derive_sale_rate(*this, name);
    // The amount in the edit is the current value tested, so a VAT typed by the user survives
    // leaving an unchanged purchase rate, while a 0 is filled in.
    if (nb_vat_due(*this, name, nb_number(*this, ::names::QZNEWBATCHWINDOW::Ctl::ODCMVATPERUNIT())))
        nb_put(*this, ::names::QZNEWBATCHWINDOW::Ctl::ODCMVATPERUNIT(), Value(nb_vat_per_unit(*this)));
    return Value();
}

Value QZNEWBATCHWINDOW::KEYDOWN(gui::KEYEVENT* e) {
    rt::Ref<QZNEWBATCHWINDOW> keep(this);
    Value r = ui::TBDIALOGWINDOW::KEYDOWN(e);
    // Comes after the base handler and only if the window is still alive, so an edit's own
    // treatment of the key is finished before the window closes.
    if (alive() && nb_page_down_alone(e)) RETURNTOOWNER({Value(false)});
    return r;
}

Value QZNEWBATCHWINDOW::RETURNTOOWNER(rt::Args) { return nb_return_to_owner(*this); }

Value QZNEWBATCHWINDOW::GLOBALUNIQUECHECK(rt::Args a) { return nb_unique_check(*this, a); }

Value QZNEWBATCHWINDOW::DESTROY(rt::Args a) {
    // Done before the base DESTROY; a repeated call finds the members nil and closes nothing more.
    nb_close_tables(*this);
    return ui::TBDIALOGWINDOW::DESTROY(a);
}

// ---- registration -------------------------------------------------------------------------

namespace newbatch_cpp {

// The members both windows mark enter with their .declared(); what is left
// are the answers of a window that only appends.
template <class W, class D>
D& nb_common(D& d) {
    // Both names answer true without looking at the window, so code that asks by name is told that
    // a record is being appended. The functions take W, which is why the caller has to name the
    // class while D is deduced.
    d.access("APPENDRECORD", std::function<Value(W&)>([](W&) { return Value(true); }))
        .access("ISAPPENDMODE", std::function<Value(W&)>([](W&) { return Value(true); }));
    return d;
}

}  // namespace newbatch_cpp

const rt::Class& CNEWBATCHWINDOW::static_class() {
    using W = CNEWBATCHWINDOW;
    // The class is built on the first call and the reference kept, so later calls return the same
    // object. Building asks for the base class first, which makes sure that one exists before this
    // one refers to it.
    static const rt::Class& c = []() -> const rt::Class& {
        auto d =
            ui::window_class<W>("CNEWBATCHWINDOW", ui::TBDATADIALOG::static_class(), CNEWBATCHWINDOW_decl::kWindow);
        d.declared();
        newbatch_cpp::nb_common<W>(d);
        return d.build();
    }();
    return c;
}

const rt::Class& QZNEWBATCHWINDOW::static_class() {
    using W = QZNEWBATCHWINDOW;
    static const rt::Class& c = []() -> const rt::Class& {
        // The base is TBDIALOGWINDOW here, not TBDATADIALOG. The methods of this class pass on to
        // that same base by name, so a change of base has to be made in each of them as well.
        auto d =
            ui::window_class<W>("QZNEWBATCHWINDOW", ui::TBDIALOGWINDOW::static_class(), QZNEWBATCHWINDOW_decl::kWindow);
        d.declared();
        newbatch_cpp::nb_common<W>(d);
        return d.build();
    }();
    return c;
}

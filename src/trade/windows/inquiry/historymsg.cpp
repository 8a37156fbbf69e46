/*
 * The window is built by INIT from the constant layout, filled by SHOW with the figures passed in,
 * and then run modally. SHOW also stores the customer, product, batch and calling window, which
 * the button methods read later, so nothing in PBPRODUCT or PBF6 works from its own arguments.
 * PBPRODUCT sums the history rows of the stored customer and product and writes the totals into
 * the same text controls. It also sets PRODUCTFLAG, the one piece of state through which it
 * changes what PBF6 passes on.
 */
#include "trade/windows/inquiry/historymsg.h"

#include <string>

#include "core/dbfserver.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "reports/names.value.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "tables/kn-masters/history.names.h"
#include "tables/kn-masters/names.cls.h"
#include "trade/inquiry/history.h"
#include "trade/names.value.h"
#include "trade/windows/inquiry/historymsg.names.h"
#include "trade/windows/inquiry/names.cls.h"
#include "trade/windows/inquiry/querysales.h"
#include "trade/windows/names.value.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/windecl.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace HISTORYMSG_decl {

using gui::ControlKind;

// The names must equal the symbols in names::HISTORYMSG::Ctl, since INIT, SHOW and PBPRODUCT look
// the controls up by them. The captions of the five figures and of the message are placeholders
// that SHOW overwrites before the dialog runs. Each button is named OCC plus the name of a method
// of the class.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCTXTNETSOLD", &uic::TBFIXEDTEXT, ControlKind::Text, "NetSold", {70, 8, 70, 11}, 0, ""},
    {101, "ODCTXTSOLD", &uic::TBFIXEDTEXT, ControlKind::Text, "Sold", {70, 22, 70, 11}, 0, ""},
    {102, "ODCTXTRTN", &uic::TBFIXEDTEXT, ControlKind::Text, "Rtn", {70, 36, 70, 11}, 0, ""},
    {103, "ODCTXTEXP", &uic::TBFIXEDTEXT, ControlKind::Text, "Exp", {70, 50, 70, 11}, 0, ""},
    {104,
     "OCCPBPRODUCT",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Product Detail",
     {6, 96, 64, 14},
     0,
     "Product Detail"},
    {105, "OCCPBF6", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Go To Detail", {76, 96, 64, 14}, 0, "Go To Detail"},
    {106, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::DefPushButton, "&Ok", {146, 96, 50, 14}, 0, "&Ok"},
    {107, "ODCFIXEDTEXT7", &uic::TBFIXEDTEXT, ControlKind::Text, "Net Sold Qty", {6, 8, 60, 11}, 0, ""},
    {108, "ODCFIXEDTEXT8", &uic::TBFIXEDTEXT, ControlKind::Text, "Sold Qty", {6, 22, 60, 11}, 0, ""},
    {109, "ODCFIXEDTEXT9", &uic::TBFIXEDTEXT, ControlKind::Text, "Ret. Qty", {6, 36, 60, 11}, 0, ""},
    {110, "ODCFIXEDTEXT10", &uic::TBFIXEDTEXT, ControlKind::Text, "Exp. Qty", {6, 50, 60, 11}, 0, ""},
    {111, "ODCFIXEDTEXT11", &uic::TBFIXEDTEXT, ControlKind::Text, "Brk. Qty", {6, 64, 60, 11}, 0, ""},
    {112, "ODCTXTBRK", &uic::TBFIXEDTEXT, ControlKind::Text, "Brk", {70, 64, 70, 11}, 0, ""},
    {113,
     "ODCTXTBATCHNOTFOUND",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "This Batch Batch No Sales Not Found for Customer",
     {6, 80, 196, 12},
     0,
     ""},
};
// The controls have to fit the 208 by 116 area: the message ends at 6 + 196 = 202 across, the
// buttons at 96 + 14 = 110 down.
constexpr ui::WindowDecl kWindow{"HistoryMsg", {0, 0, 208, 116}, "History", {"MS Shell Dlg", 8}, kControls};

}  // namespace HISTORYMSG_decl

namespace historymsg_cpp {

// Sets the caption of one control of the window, found by its name; an empty text blanks it.
void put_text(rt::Object& w, const rt::Symbol& member, const std::string& text) {
    rt::assign(ui::control(w, member), gui::msg::CAPTION(), Value(text));
}

// The picture gives nine places, a point and two decimals, so 12.5 reads 12.50, and figures of
// different length line up at the same width.
std::string figure(double x) { return rt::transform(Value(x), "999999999.99"); }

}  // namespace historymsg_cpp

using namespace historymsg_cpp;

// Fonts are assigned between begin and finish because the controls can be looked up only once
// begin has made them.
Value HISTORYMSG::INIT(rt::Args a) {
    using namespace HISTORYMSG_decl;
    begin(kWindow, a, true);
    const Value bold9 = ui::bold_font(9, "Microsoft Sans Serif");
    // The first argument stays empty, and the size and face name follow it.
    const Value plain9(
        rt::create(names::platform_gui::cls::FONT(), {Value(), Value(9), Value("Microsoft Sans Serif")}));
    const Value bold8 = ui::bold_font(8, "Microsoft Sans Serif");
    // Bold marks the net figure and the not-found message; the other figures and the row labels
    // stay plain at the same size.
    for (const rt::Symbol& m :
         {::names::HISTORYMSG::Ctl::ODCTXTNETSOLD(), ::names::HISTORYMSG::Ctl::ODCTXTBATCHNOTFOUND()})
        rt::assign(ui::control(*this, m), gui::msg::FONT(), bold9);
    for (const rt::Symbol& m : {::names::HISTORYMSG::Ctl::ODCTXTSOLD(), ::names::HISTORYMSG::Ctl::ODCTXTRTN(),
                                ::names::HISTORYMSG::Ctl::ODCTXTEXP(), ::names::HISTORYMSG::Ctl::ODCTXTBRK(),
                                ::names::HISTORYMSG::Ctl::ODCFIXEDTEXT7(), ::names::HISTORYMSG::Ctl::ODCFIXEDTEXT8(),
                                ::names::HISTORYMSG::Ctl::ODCFIXEDTEXT9(), ::names::HISTORYMSG::Ctl::ODCFIXEDTEXT10(),
                                ::names::HISTORYMSG::Ctl::ODCFIXEDTEXT11()})
        rt::assign(ui::control(*this, m), gui::msg::FONT(), plain9);
    for (const rt::Symbol& m : {::names::HISTORYMSG::Ctl::OCCPBPRODUCT(), ::names::HISTORYMSG::Ctl::OCCPBF6(),
                                ::names::HISTORYMSG::Ctl::OCCPBEXIT()})
        rt::assign(ui::control(*this, m), gui::msg::FONT(), bold8);
    finish(kWindow, a);
    return Value();
}

// Expects nine arguments, a[0] to a[8]. The codes are kept untrimmed because PBPRODUCT joins them
// into a search key; only the captions use trimmed text.
Value HISTORYMSG::SHOW(rt::Args a) {
    BATCHNO = rt::string_or_text(a[2]);
    set_caption("History of " + rt::alltrim(BATCHNO));
    CUSTCODE = rt::string_or_text(a[0]);
    PRODCODE = rt::string_or_text(a[1]);
    OCALLINGWIN = a[8];
    // Each showing starts in batch mode; PBPRODUCT alone turns the flag on.
    PRODUCTFLAG = false;
    const rt::Symbol members[] = {::names::HISTORYMSG::Ctl::ODCTXTNETSOLD(), ::names::HISTORYMSG::Ctl::ODCTXTSOLD(),
                                  ::names::HISTORYMSG::Ctl::ODCTXTRTN(), ::names::HISTORYMSG::Ctl::ODCTXTEXP(),
                                  ::names::HISTORYMSG::Ctl::ODCTXTBRK()};
    // The order of members has to follow the arguments: a[3] is net, a[4] sold, a[5] returned,
    // a[6] expired and a[7] broken.
    for (size_t i = 0; i < 5; ++i) put_text(*this, members[i], figure(tables::num(a[3 + i])));
    // The sold figure a[4] alone decides the message, so a batch with returns but no sales still
    // shows it.
    put_text(*this, ::names::HISTORYMSG::Ctl::ODCTXTBATCHNOTFOUND(),
             tables::num(a[4]) == 0 ? "Sales Not Found For Batch " + rt::alltrim(BATCHNO) : std::string());
    SHOWINCENTER({});
    // Holds a reference to the window for the length of the modal run, so that closing it inside
    // the loop cannot free the object while this method is still on the stack.
    rt::Ref<HISTORYMSG> keep(this);
    return ui::TBDIALOGWINDOW::SHOW({});
}

// Reads both tables afresh at each press and closes them before it returns true.
bool HISTORYMSG::PBPRODUCT() {
    auto history = tables::open_checked(names::tables_kn_masters::cls::HISTORY(), names::HISTORY::Tag::HT_CUPD(), true);
    auto product = tables::open_checked(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD(), true);
    // Stays 0 when the product table cannot be opened or has no such code, and NETSOLDQTY then
    // receives 0.
    double strip = 0;
    if (product && product->seek(Value(PRODCODE), false))
        strip = tables::num(product->get(names::PRODUCT::Fld::PDLOWUNIT()));
    PRODUCTFLAG = true;
    double q[4] = {0, 0, 0, 0};  // sold, returned, breakage, expiry
    // The key is the customer code followed directly by the product code, so CUSTCODE must have
    // its full stored width for the product part to begin at the right place.
    const bool found = history && history->seek(Value(CUSTCODE + PRODCODE), false);
    if (found) {
        const std::string code = rt::alltrim(PRODCODE);
        // The index keeps rows of one customer and product together, so the walk stops at the
        // first row that differs. The customer is compared at stored width, the product with its
        // padding trimmed on both sides.
        for (; !history->eof() && tables::field_text(*history, names::HISTORY::Fld::HTCUCODE()) == CUSTCODE &&
               rt::alltrim(tables::field_text(*history, names::HISTORY::Fld::HTPDCODE())) == code;
             history->skip(1)) {
            using F = names::HISTORY::Fld;
            // This order fixes the meaning of q: two rows with sales of 6 and 4 leave q[0] at 10.
            const rt::Symbol fields[] = {F::HTSALEQTY(), F::HTRTNQTY(), F::HTBKGQTY(), F::HTEXPQTY()};
            for (int i = 0; i < 4; ++i) q[i] += tables::num(history->get(fields[i]));
        }
        // Expiry, q[3], is passed ahead of breakage, q[2], the reverse of their places in the
        // array.
        const double net = trade::NETSOLDQTY(Value(strip), Value(q[0]), Value(q[1]), Value(q[3]), Value(q[2]));
        set_caption("History of " + rt::alltrim(PRODCODE));
        put_text(*this, ::names::HISTORYMSG::Ctl::ODCTXTNETSOLD(), figure(net));
        put_text(*this, ::names::HISTORYMSG::Ctl::ODCTXTSOLD(), figure(q[0]));
        put_text(*this, ::names::HISTORYMSG::Ctl::ODCTXTRTN(), figure(q[1]));
        put_text(*this, ::names::HISTORYMSG::Ctl::ODCTXTEXP(), figure(q[3]));
        put_text(*this, ::names::HISTORYMSG::Ctl::ODCTXTBRK(), figure(q[2]));
    }
    // Without a matching row q[0] is still 0, so the message names the product; a sum above 0
    // clears it.
    put_text(*this, ::names::HISTORYMSG::Ctl::ODCTXTBATCHNOTFOUND(),
             q[0] == 0 ? "Sales Not Found For " + rt::alltrim(PRODCODE) : std::string());
    tables::close_table(history);
    tables::close_table(product);
    return true;
}

// Opens the query with this window as its owner and leaves this window open.
bool HISTORYMSG::PBF6() {
    Value query(rt::create(names::trade_windows_inquiry::cls::QUERYFORSALESWINDOW(), {Value(this)}));
    // After PBPRODUCT has run, an empty text goes in place of BATCHNO, because the figures on show
    // no longer belong to a single batch.
    rt::send(query, gui::msg::SHOW(),
             {Value(names::trade_windows::value::CURRENT()), OCALLINGWIN, Value(CUSTCODE), Value(PRODCODE),
              Value(PRODUCTFLAG ? std::string() : BATCHNO), Value(names::reports::value::CUST()), Value(""),
              Value(names::trade::value::SALES())});
    return true;
}

// The extra reference keeps the object alive until DESTROY has returned its value.
Value HISTORYMSG::PBEXIT() {
    rt::Ref<HISTORYMSG> keep(this);
    return DESTROY({});
}

const rt::Class& HISTORYMSG::static_class() {
    using W = HISTORYMSG;
    // Built once, at the first call, and the same class object is returned from then on.
    static const rt::Class& c =
        ui::window_class<W>("HISTORYMSG", ui::TBDIALOGWINDOW::static_class(), HISTORYMSG_decl::kWindow)
            .declared()
            .build();
    return c;
}

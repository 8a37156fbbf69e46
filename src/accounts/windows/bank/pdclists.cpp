/*
 * Builds the cheque browse windows: a browser's POSTINIT settles the three-character series, opens
 * the cheque table through cheque_server, gives the grid its columns and hands that table to the
 * ui::TBTABLE base. The receipt and issue classes only fix the series and caption and then run
 * their parent's POSTINIT, so the set-up lives in PDCBROWSER and PDCLISTBROWSER. Toolbar, remove
 * and print handlers work later on the server attached there. The static_class functions describe
 * the classes to the runtime, each naming its parent.
 */
#include "accounts/windows/bank/pdclists.h"

#include "accounts/bank/pdccheque.h"
#include "accounts/windows/bank/names.cls.h"
#include "accounts/windows/bank/pdclists.names.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/ui.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/books.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/kit/byname.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "util/context.h"

using rt::Value;

namespace PDCBROWSER_decl {

// PDCACNAME is named as a message of PDCHDRDETAIL, while the other columns are fields of PDCHDR.
// Two columns share the caption "Date": the first shows PDCDATE, the one after the cheque number
// PDCCHQDT.
constexpr ui::ColumnDecl kColumns[] = {
    {"Entry No.", &names::PDCHDR::Fld::PDCSEQNO, 7},     {"Date", &names::PDCHDR::Fld::PDCDATE, 10},
    {"Code", &names::PDCHDR::Fld::PDCACISNO, 10},        {"Account Name", &names::PDCHDRDETAIL::Msg::PDCACNAME, 20},
    {"Amt.Recd.", &names::PDCHDR::Fld::PDCAMTRECD, 10},  {"Rebate", &names::PDCHDR::Fld::PDCREBATE, 10},
    {"Interest", &names::PDCHDR::Fld::PDCINTR, 10},      {"Cheque No.", &names::PDCHDR::Fld::PDCCHQNO, 10},
    {"Date", &names::PDCHDR::Fld::PDCCHQDT, 10},         {"Bank", &names::PDCHDR::Fld::PDCBANK, 20},
    {"VoucherType", &names::PDCHDR::Fld::PDCGLVTSR, 20}, {"VoucherNo", &names::PDCHDR::Fld::PDCGLVHNO, 20},
    {"Presented", &names::PDCHDR::Fld::PDCPRESENT, 10},
};

}  // namespace PDCBROWSER_decl

namespace PDCLISTBROWSER_decl {

// Shorter than the PDCBROWSER set: the account code and both voucher columns are left out.
constexpr ui::ColumnDecl kColumns[] = {
    {"Entry No.", &names::PDCHDR::Fld::PDCSEQNO, 7},
    {"Date", &names::PDCHDR::Fld::PDCDATE, 10},
    {"Account Name", &names::PDCHDRDETAIL::Msg::PDCACNAME, 20},
    {"Amt.Recd.", &names::PDCHDR::Fld::PDCAMTRECD, 10},
    {"Rebate", &names::PDCHDR::Fld::PDCREBATE, 10},
    {"Interest", &names::PDCHDR::Fld::PDCINTR, 10},
    {"Cheque No.", &names::PDCHDR::Fld::PDCCHQNO, 10},
    {"Date", &names::PDCHDR::Fld::PDCCHQDT, 10},
    {"Bank", &names::PDCHDR::Fld::PDCBANK, 20},
    {"Presented", &names::PDCHDR::Fld::PDCPRESENT, 10},
};

}  // namespace PDCLISTBROWSER_decl

namespace pdclists_cpp {

// The cheque table with its party's account related, limited to a side.
Value cheque_server(bool read_only, const std::string& series) {
    Value cheques(tables::open_table(names::tables_accounts::cls::PDCHDRDETAIL(),
                                     {Value(), Value(), Value(read_only), Value(), names::PDCHDR::Tag::PDC_NO()}));
    Value accounts(tables::open_table(names::tables_accounts::cls::ACCOUNT(),
                                      {Value(), Value(), Value(true), Value(), names::ACCOUNT::Tag::AC_SR()}));
    // Without the cheque table there is nothing to relate or scope, so the non-object value goes
    // back and callers must test it. A missing account table is tolerated: the cheques are still
    // listed, just without the relation.
    if (!cheques.is_object()) return cheques;
    if (accounts.is_object()) {
        rt::assign(cheques, names::tables_accounts::cls::ACCOUNT(), accounts);
        // The relation moves the account table to the party of the current cheque, looking
        // PDCACISNO up in the AC_SR order it was opened with.
        rt::send(cheques, names::DBSERVER::Msg::SETRELATION(), {accounts, Value("PDCACISNO")});
    }
    // The same value at both ends narrows the active order, PDC_NO from the open above, to one
    // series: with "Ip " the receipts under "Rp " fall outside.
    rt::assign(cheques, dbf::msg::ORDERTOPSCOPE(), Value(series));
    rt::assign(cheques, dbf::msg::ORDERBOTTOMSCOPE(), Value(series));
    return cheques;
}

// A server that is not an object counts as being at the end, so callers need no separate check
// before reading a row.
bool at_end(const Value& s) { return !s.is_object() || rt::is_true(rt::send(s, dbf::msg::EOF_())); }

}  // namespace pdclists_cpp

using namespace pdclists_cpp;

Value PDCBROWSER::POSTINIT(rt::Args a) {
    // The series is padded to three characters to match the stored form, so "Ip" becomes "Ip ";
    // anything but a string falls back to receipts. It is set first because the scope below and
    // TBPRINT both use it.
    MPDCSR = a[4].is_string() ? rt::padr(std::string(a[4].string_value()), 3) : std::string("Rp ");
    TBWINDOWSYM = Value(names::accounts_windows_bank::cls::PDCHDRWINDOW());
    set_list_caption(rt::string_or_text(a[5].is_string() ? a[5] : Value("")));
    Value cheques = cheque_server(READONLY, MPDCSR);
    if (ui::TBBROWSER* g = grid(); g && cheques.is_object())
        ui::use_columns(Value(g), cheques, PDCBROWSER_decl::kColumns);
    // Starts the list on the last cheque of the scoped order.
    if (cheques.is_object()) rt::send(cheques, dbf::msg::GOBOTTOM());
    // The caller's a[2] is not used; the table opened here takes its place, even when opening
    // failed and it is not an object.
    return ui::TBTABLE::POSTINIT({a[0], a[1], cheques, a[3]});
}

Value PDCBROWSER::ADDTOOLBAR(rt::Args a) {
    // A toolbar that already has buttons is left alone, so a repeated call does not add a second
    // Cancel.
    if (NTBBUTTONS > 0) return Value(true);
    TBTBWIDTH = 45;
    ui::TBTABLE::ADDTOOLBAR(a);
    TBTOOLBARADDGAP({});
    TBTOOLBARADD({Value("&Cancel"), Value(::names::PDCBROWSER::Msg::CANCELPDC()), Value("Cancel this PDC")});
    TBTOOLBARSHOW({});
    return Value(true);
}

Value PDCBROWSER::CANCELPDC(rt::Args) {
    Value s = server();
    // With no current row there is nothing to cancel, and the command still counts as handled.
    if (at_end(s)) return Value(true);
    auto* cheques = dynamic_cast<DBFSERVER*>(s.object_value());
    if (!cheques) return Value(true);
    // The cheque the list shows, by its row and what it held: never
    // another cheque given its number since.
    std::string error;
    // A box appears only when the cancel fails and gives a reason; a failure with empty text
    // passes silently.
    if (!accounts::bank::cancel_cheque(accounts::bank::read_cheque(*cheques), &error) && !error.empty())
        core::ui().error_box(GOMAINWINDOW, error);
    // Server first, then grid, so the redraw works from reread data. Both run after a refused
    // cancel too.
    rt::send(s, gui::msg::REFRESH());
    if (ui::TBBROWSER* g = grid()) rt::send(Value(g), gui::msg::REFRESH());
    return Value(true);
}

Value PDCBROWSER::TBREMOVE(rt::Args a) {
    Value s = server();
    // Only a current row with PDCPRESENT set is refused here; at the end of the table the call
    // goes on to the base.
    if (!at_end(s) && rt::is_true(rt::send(s, dbf::msg::FIELDGET(), {Value(names::PDCHDR::Fld::PDCPRESENT())}))) {
        core::ui().info_box(GOMAINWINDOW, "Error", "Can Not Delete ,Entry Exist");
        return Value(false);
    }
    return ui::TBTABLE::TBREMOVE(a);
}

Value PDCBROWSER::TBPRINT(rt::Args) {
    rt::Ref<rt::Object> report =
        rt::try_create(names::accounts_windows_bank::cls::PDCPRINT(), {Value(this), Value(false), Value(false)});
    // If the report object cannot be created, nothing is printed and the result is still true. The
    // series is passed along so the report covers the same side as the list.
    if (report) rt::send(*report, gui::msg::EXPOSE(), {Value(MPDCSR)});
    return Value(true);
}

const rt::Class& PDCBROWSER::static_class() {
    using B = PDCBROWSER;
    // Built once, on the first call; asking for the parent's static_class in the same expression
    // makes sure the parent is described first.
    static const rt::Class& c = rt::ClassDef<B>("PDCBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

Value PDCRECEIPTBROWSER::POSTINIT(rt::Args a) {
    // Only the first four arguments come from the caller; a series or caption passed in is
    // ignored.
    return PDCBROWSER::POSTINIT({a[0], a[1], a[2], a[3], Value("Rp "), Value("Post Dated Cheques Receipts")});
}

const rt::Class& PDCRECEIPTBROWSER::static_class() {
    static const rt::Class& c = rt::ClassDef<PDCRECEIPTBROWSER>("PDCRECEIPTBROWSER", PDCBROWSER::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

Value PDCISSUEBROWSER::POSTINIT(rt::Args a) {
    return PDCBROWSER::POSTINIT({a[0], a[1], a[2], a[3], Value("Ip "), Value("Post Dated Cheques Issue")});
}

Value PDCISSUEBROWSER::TBMODIFY(rt::Args a) {
    // The argument is kept in the field, not passed on: the base gets an empty list. It is stored
    // first so that it already holds while the base call runs.
    LALLOWMODIFY = rt::is_true(a[0]);
    return ui::TBTABLE::TBMODIFY({});
}

const rt::Class& PDCISSUEBROWSER::static_class() {
    static const rt::Class& c = rt::ClassDef<PDCISSUEBROWSER>("PDCISSUEBROWSER", PDCBROWSER::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

Value PDCLISTBROWSER::POSTINIT(rt::Args a) {
    MPDCMSR = a[4].is_string() ? rt::padr(std::string(a[4].string_value()), 3) : std::string("Rp ");
    TBWINDOWSYM = Value(names::accounts_windows_bank::cls::PDCHDRWINDOW());
    set_list_caption(rt::string_or_text(a[5].is_string() ? a[5] : Value("")));
    Value cheques = cheque_server(READONLY, MPDCMSR);
    if (cheques.is_object()) {
        // The condition goes as text in the second argument and works together with the series
        // scope. It must come before GOBOTTOM, so the list opens on the last pending cheque: if
        // the final one is presented, the one before it is chosen.
        rt::send(cheques, dbf::msg::SETFILTER(), {Value(), Value("!PDCPRESENT")});
        if (ui::TBBROWSER* g = grid()) ui::use_columns(Value(g), cheques, PDCLISTBROWSER_decl::kColumns);
        rt::send(cheques, dbf::msg::GOBOTTOM());
    }
    return ui::TBTABLE::POSTINIT({a[0], a[1], cheques, a[3]});
}

Value PDCLISTBROWSER::TBPRINT(rt::Args) {
    rt::Ref<rt::Object> report =
        rt::try_create(names::accounts_windows_bank::cls::PDCLPRINT(), {Value(this), Value(false), Value(false)});
    // Unlike PDCBROWSER's report, this one is exposed without a series; it has only the browser
    // given at creation to go by.
    if (report) rt::send(*report, gui::msg::EXPOSE());
    return Value(true);
}

const rt::Class& PDCLISTBROWSER::static_class() {
    using B = PDCLISTBROWSER;
    static const rt::Class& c = rt::ClassDef<B>("PDCLISTBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

Value PDCISSUELISTBROWSER::POSTINIT(rt::Args a) {
    // The "Ip " set here reaches the scope through the parent, which also adds the pending filter.
    return PDCLISTBROWSER::POSTINIT({a[0], a[1], a[2], a[3], Value("Ip "), Value("Post Dated Cheques Issue List")});
}

const rt::Class& PDCISSUELISTBROWSER::static_class() {
    static const rt::Class& c = rt::ClassDef<PDCISSUELISTBROWSER>("PDCISSUELISTBROWSER", PDCLISTBROWSER::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

Value PDCRECEIPTLISTBROWSER::POSTINIT(rt::Args a) {
    return PDCLISTBROWSER::POSTINIT({a[0], a[1], a[2], a[3], Value("Rp "), Value("Post Dated Cheques Receipt List")});
}

const rt::Class& PDCRECEIPTLISTBROWSER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<PDCRECEIPTLISTBROWSER>("PDCRECEIPTLISTBROWSER", PDCLISTBROWSER::static_class())
            .creatable()
            .declared()
            .build();
    return c;
}

/*
 * Lets a user set one ledger line off against bills or accounts. LINKADJWINDOW holds the line's
 * key and opens a LINKBROWSER for entry or for display; that list owns the ledger and link tables,
 * narrows the links to the line and keeps its totals. LINKWINDOW, the entry strip, saves through
 * those same tables and then has the list read the totals again. A closing list reports back to
 * the dialog through list_closed. Amounts are signed throughout, debits negative and credits
 * positive, and DUELISTBROWSER is the list the bill edit picks from.
 */
#include "accounts/windows/vouchers/links.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "accounts/ledgerpost.h"
#include "accounts/names.var.h"
#include "accounts/vouchers/billlinks.h"
#include "accounts/vouchers/linkserver.names.h"
#include "accounts/vouchers/names.cls.h"
#include "accounts/windows/formkit.h"
#include "accounts/windows/masters/names.cls.h"
#include "accounts/windows/names.msg.h"
#include "accounts/windows/vouchers/links.names.h"
#include "accounts/windows/vouchers/names.cls.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/tableof.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "reports/names.msg.h"
#include "tables/accounts/books.names.h"
#include "tables/accounts/ledger.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/links.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/walks.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/core/names.value.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/lookups/lookupclasses.h"
#include "ui/lookups/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"
#include "util/words.h"

namespace fsc = names::core::cls;
namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using accounts::vouchers::LineKey;
using rt::Value;

namespace LINKADJWINDOW_decl {

using gui::ControlKind;
// INIT looks each control up again by its member string, so a name changed here must stay one the
// class knows. Exit is the default button.
constexpr ui::ControlDecl kControls[] = {
    {101,
     "OCCENTERADJUSTMENT",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Enter Adjustment",
     {6, 6, 80, 16},
     0,
     "Enter Adjustment",
     "Enter Adjustment"},
    {102,
     "OCCDISPLAYADJUSTMENT",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Display Adjustment",
     {92, 6, 80, 16},
     0,
     "Display Adjustment",
     "Display Adjustment"},
    {100,
     "OCCPBEXIT",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "E&xit",
     {6, 28, 80, 16},
     gui::BS_DEFPUSHBUTTON,
     "Exit",
     "Exit"},
    {103,
     "OCCPBCANCEL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Cancel",
     {92, 28, 80, 16},
     0,
     "Cancel",
     "Cancel"},
};
constexpr ui::WindowDecl kWindow{
    "LinkAdjWindow", {0, 0, 178, 50}, "Adjustments", {"Microsoft Sans Serif", 8}, kControls};

}  // namespace LINKADJWINDOW_decl

namespace LINKBROWSER_decl {

// The entry list shows the links made from the line, whose sum is MGLLINK. The tables hold the
// functions that yield the symbols rather than the symbols, which lets them be constexpr.
constexpr ui::ColumnDecl kEntryColumns[] = {
    {"SR.NO.", &names::LINK::Msg::LINKEDREFNO, 11},
    {"Debit Amount", &names::LINK::Msg::LINKDRAMOUNT, 14, 2},
    {"Credit Amount", &names::LINK::Msg::LINKCRAMOUNT, 14, 2},
    {"Remark", &names::LINK::Fld::LINKREMARK, 40},
};
// The display list shows the same kind of rows from the other side, the links other vouchers made
// against the line, whose sum is MGLLINKED. Hence it names the linking voucher and its date.
constexpr ui::ColumnDecl kDisplayColumns[] = {
    {"VH.NO.", &names::LINK::Msg::LINKNO, 11},
    {"Date", &names::LINKBROWSERSERVER::Msg::LINKDATE, 11},
    {"Debit Amount", &names::LINK::Msg::LINKDRAMOUNT, 14, 2},
    {"Credit Amount", &names::LINK::Msg::LINKCRAMOUNT, 14, 2},
    {"Remark", &names::LINKBROWSERSERVER::Msg::LINKPART, 50},
};

}  // namespace LINKBROWSER_decl

namespace LINKWINDOW_decl {

using gui::ControlKind;
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
constexpr uint32_t kAmount = kEdit | 0x0002;  // ES_RIGHT

// One strip: the headings over the edits, in tab order.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMLINKEDNUMBER", &lkc::DUELISTSLE, ControlKind::Edit, "", {2, 12, 74, 12}, kEdit, "Invoice No"},
    {101, "ODCMLINKEDACISNO", &lkc::EACCOUNTCODESLE, ControlKind::Edit, "", {78, 12, 40, 12}, kEdit, "Account Name"},
    {102, "ODCMDRAMOUNT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {120, 12, 56, 12}, kAmount, "Debit Amount"},
    {103, "ODCMCRAMOUNT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {178, 12, 56, 12}, kAmount, "Credit Amount"},
    {104, "ODCMREMARK", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {236, 12, 130, 12}, kEdit, "Remarks"},
    {105,
     "ODCMDUEAMT",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {368, 12, 72, 12},
     kEdit | gui::WS_DISABLED,
     "Due Amount"},
    {106, "ODCMLINKEDSR", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {440, 12, 0, 0}, 0, "LSeries"},
    {107, "ODCMLINKEDVN", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {440, 12, 0, 0}, 0, "LVoucher No"},
    {108, "ODCMLINKEDIS", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {440, 12, 0, 0}, 0, "LIsNo"},
    {109,
     "ODCMAVAILABLEAMT",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {440, 12, 0, 0},
     gui::ES_READONLY,
     "Available"},
    {110, "ODCSC_LINKEDNUMBER", &uic::TBFIXEDTEXT, ControlKind::Text, "<----SR.NO.---->", {2, 2, 74, 9}},
    {111, "ODCSC_LINKEDACISNO", &uic::TBFIXEDTEXT, ControlKind::Text, "A/c Code", {78, 2, 40, 9}},
    {112, "ODCSC_DRAMOUNT", &uic::TBFIXEDTEXT, ControlKind::Text, "Dr.Amount", {120, 2, 56, 9}},
    {113, "ODCSC_CRAMOUNT", &uic::TBFIXEDTEXT, ControlKind::Text, "Cr.Amount", {178, 2, 56, 9}},
    {114, "ODCSC_REMARK", &uic::TBFIXEDTEXT, ControlKind::Text, "Remarks", {236, 2, 130, 9}},
    {115, "ODCSC_DUEAMT", &uic::TBFIXEDTEXT, ControlKind::Text, "Due Amt.", {368, 2, 72, 9}},
};
// A strip at the top of its list, without a toolbar row: the room at its
// right end keeps the corner button of the framework clear of the last edit.
constexpr ui::WindowDecl kWindow{"LinkWIndow", {0, 0, 458, 28}, "Adjustments", {"Microsoft Sans Serif", 8}, kControls};

// None of the strip's edits is a link field under its own name: each takes
// the field spec of what it holds.
constexpr ui::FieldBinding kBindings[] = {
    {&names::LINKWINDOW::Ctl::ODCMLINKEDNUMBER, nullptr, ui::kOwnValue, &fsc::CHARACTER15},
    {&names::LINKWINDOW::Ctl::ODCMLINKEDACISNO, nullptr, ui::kOwnValue, &fsc::CHARACTER7},
    {&names::LINKWINDOW::Ctl::ODCMDRAMOUNT, nullptr, ui::kOwnValue, &fsc::NUMERIC13_2},
    {&names::LINKWINDOW::Ctl::ODCMCRAMOUNT, nullptr, ui::kOwnValue, &fsc::NUMERIC13_2},
    {&names::LINKWINDOW::Ctl::ODCMREMARK, nullptr, ui::kOwnValue, &fsc::CHARACTER40},
    {&names::LINKWINDOW::Ctl::ODCMDUEAMT, nullptr, ui::kOwnValue, &fsc::CHARACTER17},
    {&names::LINKWINDOW::Ctl::ODCMLINKEDSR, nullptr, ui::kOwnValue, &fsc::CHARACTER3},
    {&names::LINKWINDOW::Ctl::ODCMLINKEDVN, nullptr, ui::kOwnValue, &fsc::CHARACTER6},
    {&names::LINKWINDOW::Ctl::ODCMLINKEDIS, nullptr, ui::kOwnValue, &fsc::CHARACTER2},
    {&names::LINKWINDOW::Ctl::ODCMAVAILABLEAMT, nullptr, ui::kOwnValue, &fsc::NUMERIC13_2},
};
// The edit for the bill holds a composed text of 15 characters: "SA " + "-" + "000001" makes 10,
// padded to 13, and the two-character serial follows. TBREAD and choose_bill both build it this
// way.
constexpr ui::FieldsDecl kFields{&names::tables_accounts::cls::LINK, kBindings};

}  // namespace LINKWINDOW_decl

namespace DUELISTBROWSER_decl {

constexpr ui::ColumnDecl kColumns[] = {
    {"<---SR.NO.--->", &names::GRLEDGER::Msg::GLREFVNOELSEVNO, 11},
    {"Date ", &names::GRLEDGER::Fld::GLDATE, 11},
    {"AVAILABLE AMOUNT", &names::GRLEDGER::Msg::GLDUEAMTCRDR, 20, 2},
};
// The bill edit the list pops up for reads its lines by the general ledger's fields.
constexpr ui::DUELISTSLE::LineFields kLines{&names::GRLEDGER::Fld::GLVTSERIES, &names::GRLEDGER::Fld::GLVHNO,
                                            &names::GRLEDGER::Fld::GLISNO, &names::GRLEDGER::Fld::GLACISNO};

}  // namespace DUELISTBROWSER_decl

namespace links_cpp {

// This x position is also the dialog's mark for being out of the way: on_screen compares with it,
// so the move and the test must use the same value.
constexpr int kOffScreen = -1000;
constexpr const char* kCaptionPicture = "999999999.99";
// One digit wider than the caption's picture: ten places before the point instead of nine.
constexpr const char* kDuePicture = "9999999999.99";

// The tolerance for asking whether an amount is zero; amounts are sums of doubles, so they are not
// compared with 0 exactly where a remainder matters.
double eps() { return tables::accounts::epsilon(); }
// Applied after adding and subtracting, so that binary leftovers such as 0.1 + 0.2 do not build up
// in the amounts shown and saved.
double r2(double v) { return tables::accounts::round2(v); }

gui::Point origin_of(rt::Object& w) { return gui::to_point(rt::access(Value(&w), gui::msg::ORIGIN())); }
void move_to(rt::Object& w, gui::Point p) { rt::assign(Value(&w), gui::msg::ORIGIN(), gui::make_point(p)); }

// A field can still hold a window that has been closed, so being an object is not enough. Nil, an
// object of another kind and a closed window all give false.
bool alive_window(const Value& v) {
    auto* w = v.is_object() ? dynamic_cast<gui::WINDOW*>(v.object_value()) : nullptr;
    return w && w->alive();
}

// Gives null for nil, for another kind of object and for a table that has been closed, so callers
// need a single test before they use the result.
DBFSERVER* table_of(const Value& v) {
    auto* t = v.is_object() ? dynamic_cast<DBFSERVER*>(v.object_value()) : nullptr;
    return t && t->used() ? t : nullptr;
}

// A server's field as text ("" when there is no such table).
std::string field(const Value& server, const rt::Symbol& name) {
    // At the end of the table the answer is empty as well, so a missing row reads like a row with
    // blank fields.
    DBFSERVER* t = table_of(server);
    return t && !t->eof() ? tables::field_text(*t, name) : std::string();
}

}  // namespace links_cpp

using namespace links_cpp;

// ---- LINKADJWINDOW -------------------------------------------------------------------------

Value LINKADJWINDOW::INIT(rt::Args a) {
    begin(LINKADJWINDOW_decl::kWindow, a);
    // The loop runs over the declaration table, so a button added there gets the bold font without
    // a change here.
    for (const ui::ControlDecl& c : LINKADJWINDOW_decl::kControls)
        rt::assign(ui::control(*this, rt::Symbol(c.member)), gui::msg::FONT(),
                   ui::bold_font(8, "Microsoft Sans Serif"));
    finish(LINKADJWINDOW_decl::kWindow, a);
    return Value();
}

bool LINKADJWINDOW::on_screen() { return origin_of(*this).x != kOffScreen; }

// The position is remembered only while the dialog is on screen. ACTIVATE calls this again while a
// list is open, and storing -1000 then would make list_closed put the dialog back where nobody
// sees it.
void LINKADJWINDOW::move_off_screen() {
    if (on_screen()) PREORIGIN = gui::make_point(origin_of(*this));
    move_to(*this, {kOffScreen, kOffScreen});
}

// Takes the line's series, number and serial in a[1] to a[3], the direct option in a[4], and
// whether accounts and the Cancel button are allowed in a[5] and a[6], both true when not given.
// The answer is RTNVAL, read after the dialog's base SHOW returns: true after Exit, false after
// Cancel.
Value LINKADJWINDOW::SHOW(rt::Args a) {
    // The dialog can be destroyed during this call, and alive and RTNVAL are still read
    // afterwards; the reference keeps the object in memory until then.
    rt::Ref<LINKADJWINDOW> keep(this);
    const bool show_cancel = a[6].is_logical() ? a[6].logical_value() : true;
    if (!show_cancel) {
        Value cancel = ui::control(*this, ::names::LINKADJWINDOW::Ctl::OCCPBCANCEL()),
              exit = ui::control(*this, ::names::LINKADJWINDOW::Ctl::OCCPBEXIT());
        rt::send(cancel, gui::msg::HIDE());
        const gui::Size dialog = gui::to_size(SIZE_get());
        const gui::Size button = gui::to_size(rt::access(exit, gui::msg::SIZE()));
        const gui::Point at = gui::to_point(rt::access(exit, gui::msg::ORIGIN()));
        // Without Cancel beside it, Exit moves to the middle and keeps its height on the dialog:
        // in a dialog 400 wide, a button 100 wide goes to x = 150.
        rt::assign(exit, gui::msg::ORIGIN(), gui::make_point({(dialog.width - button.width) / 2, at.y}));
    }
    // Keys are compared as fixed-width text, so each part is padded and cut: "SA" becomes "SA ".
    // LineKey::of does the same job for the number.
    MGLVTSERIES = rt::padr(rt::string_or_empty(a[1]), 3).substr(0, 3);
    MGLVHNO = LineKey::of(a[1], a[2], a[3]).number;
    MGLISNO = rt::padr(rt::string_or_empty(a[3]), 2).substr(0, 2);
    // 1 opens the entry list and 2 the display list; 0, or no number at all, leaves the choice to
    // the buttons. list_closed reads this field too.
    DIRECTOPTION = a[4].is_number() ? static_cast<int32_t>(a[4].number_value()) : 0;
    LALLOWACCOUNT = a[5].is_logical() ? a[5].logical_value() : true;
    // Set before a list can open, because the list may close, and the dialog with it, before this
    // method gets any further.
    RTNVAL = false;
    // A direct option opens its list at once; the dialog waits off screen
    // and closes with it.
    if (DIRECTOPTION == 1) ENTERADJUSTMENT();
    if (DIRECTOPTION == 2) DISPLAYADJUSTMENT();
    // The list may already have closed and taken the dialog along through list_closed; a destroyed
    // dialog must not be shown.
    if (!alive()) return Value(RTNVAL);
    ui::TBDATADIALOG::SHOW({a[0]});
    return Value(RTNVAL);
}

// Keeps one list for entry and one for display. kept refers to the field itself, so a new list is
// remembered there; a list still alive is shown again, and one that was closed is replaced. The
// arguments must stay in the order LINKBROWSER::INIT reads them: key in 4 to 6, entry flag in 7,
// this dialog in 8, account flag in 9.
Value LINKADJWINDOW::open_list(bool entry) {
    Value& kept = entry ? OLINKEBROWSER : OLINKDBROWSER;
    if (!alive_window(kept)) {
        kept = Value(rt::create(names::accounts_windows_vouchers::cls::LINKBROWSER(),
                                {Value(), Value(), Value(), Value(), Value(MGLVTSERIES), Value(MGLVHNO), Value(MGLISNO),
                                 Value(entry), Value(this), Value(LALLOWACCOUNT)}));
    }
    Value list = kept;
    move_off_screen();
    rt::send(list, gui::msg::SHOW());
    if (!entry) ui::send_if(list, gui::msg::SHOWINCENTER());
    return Value(true);
}

Value LINKADJWINDOW::ENTERADJUSTMENT() { return open_list(true); }
Value LINKADJWINDOW::DISPLAYADJUSTMENT() { return open_list(false); }

// Does nothing while the dialog is off screen, so it cannot close beneath an open list. RTNVAL is
// set before DESTROY because SHOW hands it back once the dialog has gone.
Value LINKADJWINDOW::PBEXIT() {
    if (!on_screen()) return Value(false);
    RTNVAL = true;
    DESTROY({});
    return Value(true);
}

// The same path as PBEXIT, except that SHOW then answers false.
Value LINKADJWINDOW::PBCANCEL() {
    if (!on_screen()) return Value(false);
    RTNVAL = false;
    DESTROY({});
    return Value(true);
}

// A plain Escape counts as Exit, not as Cancel, so SHOW answers true. With Shift, Alt or Control
// held, or with the dialog off screen, Escape is swallowed: it returns 0 without reaching the base
// class.
Value LINKADJWINDOW::KEYUP(gui::KEYEVENT* e) {
    if (e && e->KEYCODE() == gui::VK_ESCAPE) {
        gui::Model& m = gui::model();
        const bool plain = !m.key_down(gui::VK_SHIFT) && !m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_CONTROL);
        // While a list is open the dialog is out of the way and takes no keys.
        if (plain && on_screen()) PBEXIT();
        return Value(0);
    }
    return ui::TBDATADIALOG::KEYUP(e);
}

Value LINKADJWINDOW::ACTIVATE(gui::EVENT* e) {
    Value r = ui::TBDATADIALOG::ACTIVATE(e);
    // Being activated while a list is open must not leave the dialog in front of it. alive is
    // asked first because the base handler has run in between.
    if (alive() && (alive_window(OLINKEBROWSER) || alive_window(OLINKDBROWSER))) move_off_screen();
    return r;
}

// Called by LINKBROWSER::DESTROY. A dialog opened with a direct option has no more to offer and
// ends with its list; otherwise it returns to the place move_off_screen remembered. PREORIGIN is
// nil if it was never moved, and then nothing happens.
void LINKADJWINDOW::list_closed() {
    if (!alive()) return;
    if (DIRECTOPTION != 0) {
        DESTROY({});
    } else if (PREORIGIN.is_object()) {
        ORIGIN_set(PREORIGIN);
    }
}

const rt::Class& LINKADJWINDOW::static_class() {
    using W = LINKADJWINDOW;
    static const rt::Class& c =
        ui::window_class<W>("LINKADJWINDOW", ui::TBDATADIALOG::static_class(), LINKADJWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}

// ---- LINKBROWSER ---------------------------------------------------------------------------

DBFSERVER* LINKBROWSER::ledger() const { return table_of(GRLEDGER_); }
DBFSERVER* LINKBROWSER::links() const { return table_of(LINKTBL); }

// The tables have to be open before the base INIT, which is given LINKTBL as the server of the
// list. a[4] to a[6] hold the line's key, and missing flags count as true.
Value LINKBROWSER::INIT(rt::Args a) {
    LENTRYFLAG = a[7].is_logical() ? a[7].logical_value() : true;
    OLINKADJWINDOW = a[8];
    LALLOWACCOUNT = a[9].is_logical() ? a[9].logical_value() : true;
    // Opened with the same flags as the link table, as the form passes this ledger on to
    // save_bill_link and reverse_link. The GL_SR order is the one line keys are sought in.
    GRLEDGER_ = Value(tables::open_table(names::tables_accounts::cls::GRLEDGER(),
                                         {Value(), Value(true), Value(false), Value(), names::GRLEDGER::Tag::GL_SR()}));
    if (DBFSERVER* l = ledger()) l->go_top();
    // Opened writable: the entry form saves through the list's own table.
    LINKTBL = Value(tables::open_table(names::accounts_vouchers::cls::LINKBROWSERSERVER(),
                                       {Value(), Value(true), Value(false), Value(),
                                        LENTRYFLAG ? names::LINK::Tag::LINK_SR() : names::LINK::Tag::LINKD_SR()}));
    if (DBFSERVER* t = links()) {
        t->go_top();
        // The link server is handed the list's own ledger, the one the totals are read from.
        rt::assign(LINKTBL, names::tables_accounts::cls::GRLEDGER(), GRLEDGER_);
    }
    // These values stay in force when the ledger has no such line, since REFRESHTOTALS overwrites
    // them only for a line it found.
    MACISNO = std::string(7, ' ');
    MDATE = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SDATE());
    MGLAMOUNT = MGLLINK = MGLLINKED = 0;
    UPDATEHERE = true;
    ui::TBTABLE::INIT({a[0], a[1], LINKTBL, a[3]});
    // Comes last because it needs both tables and also sets the list's caption.
    SETSCOPE(a[4], a[5], a[6]);
    return Value();
}

Value LINKBROWSER::POSTINIT(rt::Args a) {
    if (ui::TBBROWSER* g = grid(); g && LINKTBL.is_object()) {
        if (LENTRYFLAG)
            ui::use_columns(Value(g), LINKTBL, LINKBROWSER_decl::kEntryColumns);
        else
            ui::use_columns(Value(g), LINKTBL, LINKBROWSER_decl::kDisplayColumns);
    }
    // Names the class of the form that belongs to this list, the entry strip.
    TBWINDOWSYM = Value(names::accounts_windows_vouchers::cls::LINKWINDOW());
    DBLIBSTYLE = true;
    BROWSERPOS = 35;
    // The list is as wide as the voucher form it belongs to (690 at least),
    // in the screen's own pixels: it is not sized for the screen again.
    LSETRESOLUTION = false;
    int width = 690;
    if (OLINKADJWINDOW.is_object()) {
        Value owner = rt::access(OLINKADJWINDOW, gui::msg::OWNER());
        // The measure is the dialog's owner, not the dialog: an owner 800 wide gives 800, one 600
        // wide still gives 690.
        if (owner.is_object()) width = std::max(width, gui::to_size(rt::access(owner, gui::msg::SIZE())).width);
    }
    Value r = ui::TBTABLE::POSTINIT({a[0], a[1], a[2], a[3], Value(width), Value(200), Value(), Value(), Value(),
                                     Value(LENTRYFLAG), Value(LENTRYFLAG), Value(LENTRYFLAG), Value(false)});
    return r;
}

// Narrows the link table to one line by giving the same key as top and bottom of the scope. Which
// links that means depends on the order chosen in INIT: those made from the line for entry, those
// made against it for display. Always answers true.
bool LINKBROWSER::SETSCOPE(const Value& series, const Value& number, const Value& serial) {
    const LineKey key = LineKey::of(series, number, serial);
    MGLVTSERIES = key.series;
    MGLVHNO = key.number;
    MGLISNO = key.serial;
    if (links()) {
        rt::assign(LINKTBL, dbf::msg::ORDERTOPSCOPE(), Value(key.text()));
        rt::assign(LINKTBL, dbf::msg::ORDERBOTTOMSCOPE(), Value(key.text()));
        // The record may lie outside the new scope, so the table moves to the first row inside it.
        links()->go_top();
    }
    REFRESHTOTALS();
    if (ui::TBBROWSER* g = grid()) rt::send(Value(g), gui::msg::REFRESH());
    return true;
}

// Reads the line's amount and both link totals afresh from the ledger. The form calls it after
// each save and removal, as its own limits come from these fields. If the line is not found the
// old figures stay, and the caption is written in either case.
void LINKBROWSER::REFRESHTOTALS() {
    if (DBFSERVER* l = ledger()) {
        const accounts::vouchers::LineTotals t =
            accounts::vouchers::read_line(*l, LineKey{MGLVTSERIES, MGLVHNO, MGLISNO});
        if (t.found) {
            MACISNO = t.account;
            MDATE = t.date;
            MGLAMOUNT = t.amount;
            MGLLINK = t.link;
            MGLLINKED = t.linked;
        }
    }
    UPDATECAPTION();
}

// What the line still has to set off. Links normally carry the opposite sign, so adding them
// brings the line towards zero: a credit line of 500 with links of -300 made from it and none
// against it leaves 200.
double LINKBROWSER::available() const { return r2(MGLAMOUNT + MGLLINKED + MGLLINK); }

std::string LINKBROWSER::MAINCAPTION() { return "Enter Adjstments/Links"; }

void LINKBROWSER::UPDATECAPTION() {
    auto shown = [](double v) { return ACTTRANS(Value(v), Value(kCaptionPicture)); };
    // The two totals change places with the kind of list: the total is the sum of the rows shown,
    // the other one comes from the opposite side and is left out of the caption when it is zero.
    const double other = LENTRYFLAG ? MGLLINKED : MGLLINK;
    const double total = LENTRYFLAG ? MGLLINK : MGLLINKED;
    std::string caption = LENTRYFLAG ? MAINCAPTION() + "  " : std::string("View Adjstments/Links  ");
    if (std::fabs(other) >= eps()) caption += "Other Adj.:" + shown(other) + "  ,  ";
    caption += "Total Adj.:" + shown(total) + "  ,  " + "Available :" + shown(available());
    set_list_caption(caption);
}

// A line with nothing left takes no new link; the answer is false and no message appears.
Value LINKBROWSER::TBADD(rt::Args a) {
    if (std::fabs(available()) < eps()) return Value(false);
    return ui::TBTABLE::TBADD(a);
}

Value LINKBROWSER::TBMODIFY_(rt::Args a) {
    core::TableOf<LINK>* t = links();
    const double own = t && !t->eof() ? formkit::number(t->get(names::LINK::Fld::LINKAMOUNT())) : 0;
    // Taking out the row's own amount shows what the line would have without it. With 0 available
    // and a row of -500 that is 500, so the row may be changed; a result of zero leaves nothing to
    // change it to.
    if (std::fabs(r2(available() - own)) < eps()) return Value(false);
    return ui::TBTABLE::TBMODIFY(a);
}

// A link whose bill key is found in PDCDTL is not removed here; the user is sent to the voucher
// instead. The key is the stored series, number and serial joined without separators. If PDCDTL
// cannot be opened, the removal goes on to the base class.
Value LINKBROWSER::TBREMOVE_(rt::Args a) {
    core::TableOf<LINK>* t = links();
    if (t && !t->eof()) {
        const std::string bill = tables::field_text(*t, names::LINK::Fld::LINKEDGLSR()) +
                                 tables::field_text(*t, names::LINK::Fld::LINKEDGLVN()) +
                                 tables::field_text(*t, names::LINK::Fld::LINKEDGLIS());
        auto cheques = tables::open_checked(names::tables_accounts::cls::PDCDTL(), names::PDCDTL::Tag::PD2_SR(), true);
        const bool pdc = cheques && cheques->used() && cheques->seek(Value(bill), false);
        // Closed before the message, so the table is not held open while the box waits for an
        // answer.
        if (cheques && cheques->used()) cheques->CLOSE();
        if (pdc) {
            util::ui().info_box(GOMAINWINDOW, "Error", "This is an PDC Entry ,Please Delete Voucher");
            return Value(false);
        }
    }
    return ui::TBTABLE::TBREMOVE(a);
}

// Places the list just inside the window that owns the dialog, or at 50, 75 when there is none. An
// entry list with no form open then starts on its work: with no links yet it begins a new one,
// otherwise it goes to the last row.
Value LINKBROWSER::SHOWINCENTER_() {
    gui::Point at{50, 75};
    if (OLINKADJWINDOW.is_object()) {
        Value owner = rt::access(OLINKADJWINDOW, gui::msg::OWNER());
        if (owner.is_object()) {
            const gui::Point o = gui::to_point(rt::access(owner, gui::msg::ORIGIN()));
            at = {o.x + 2, o.y + 52};
        }
    }
    move_to(*this, at);
    if (LENTRYFLAG && !TBWINDOW.is_object()) {
        DBFSERVER* t = links();
        if (t) {
            t->go_top();
            if (t->eof())
                TBADD({});
            else
                rt::send(LINKTBL, dbf::msg::GOBOTTOM());
        }
    }
    return Value(true);
}

Value LINKBROWSER::SHOW(rt::Args a) {
    rt::Ref<LINKBROWSER> keep(this);
    // Read before the base SHOW runs, which may change it. A list whose form was already open
    // keeps its place.
    const bool form_open = TBWINDOW.is_object();
    ui::TBTABLE::SHOW(a);
    if (!form_open && alive()) SHOWINCENTER_();
    return Value(true);
}

// The order matters. The dialog is taken out of the field first, so a second DESTROY does not
// report to it again; the link table is closed after the base class has let go of the list; and
// the dialog is told last, because list_closed may destroy it or bring it back on screen.
Value LINKBROWSER::DESTROY(rt::Args a) {
    rt::Ref<LINKBROWSER> keep(this);
    if (DBFSERVER* l = ledger()) l->CLOSE();
    GRLEDGER_ = Value();
    Value dialog = OLINKADJWINDOW;
    OLINKADJWINDOW = Value();
    Value r = ui::TBTABLE::DESTROY(a);
    if (DBFSERVER* t = links()) t->CLOSE();
    if (auto* d = dialog.is_object() ? dynamic_cast<LINKADJWINDOW*>(dialog.object_value()) : nullptr) d->list_closed();
    return r;
}

const rt::Class& LINKBROWSER::static_class() {
    using B = LINKBROWSER;
    static const rt::Class& c = rt::ClassDef<B>("LINKBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- LINKWINDOW ----------------------------------------------------------------------------

Value LINKWINDOW::ctl(const rt::Symbol& member) { return ui::control(*this, member); }
Value LINKWINDOW::get(const rt::Symbol& member) { return rt::access(ctl(member), gui::msg::VALUE()); }
void LINKWINDOW::put(const rt::Symbol& member, const Value& v) { rt::assign(ctl(member), gui::msg::VALUE(), v); }
double LINKWINDOW::amount(const rt::Symbol& member) { return formkit::number(get(member)); }

// Null when the form was opened without a list or from a list of another class, so callers test it
// before use.
LINKBROWSER* LINKWINDOW::list() {
    return TBMASTERBROWSER.is_object() ? dynamic_cast<LINKBROWSER*>(TBMASTERBROWSER.object_value()) : nullptr;
}

Value LINKWINDOW::INIT(rt::Args a) {
    begin(LINKWINDOW_decl::kWindow, a);
    for (const ui::ControlDecl& c : LINKWINDOW_decl::kControls)
        if (c.kind == gui::ControlKind::Text)
            rt::assign(ctl(rt::Symbol(c.member)), gui::msg::FONT(), ui::bold_font(8, "Microsoft Sans Serif"));
    // The edits get their specs here because none of them is bound to a link field of the same
    // name.
    ui::give_field_specs(*this, LINKWINDOW_decl::kFields);
    finish(LINKWINDOW_decl::kWindow, a);
    return Value();
}

Value LINKWINDOW::POSTINIT(rt::Args a) {
    // The list must be known before the rest of the method, since list() reads it from this field.
    if (TBMASTERBROWSER.is_nil() && a[3].is_object()) TBMASTERBROWSER = a[3];
    ISDETAIL = false;
    // The form has no date of its own: the data lock does not stop it.
    LLOCKOVERRIDE = true;
    Value r = ui::TBFORM::POSTINIT(a);
    // These controls are never seen: they carry the chosen bill's key and its signed due amount
    // from the moment of choosing to the checks and the save.
    for (const rt::Symbol& hidden :
         {names::LINKWINDOW::Ctl::ODCMLINKEDSR(), names::LINKWINDOW::Ctl::ODCMLINKEDVN(),
          names::LINKWINDOW::Ctl::ODCMLINKEDIS(), names::LINKWINDOW::Ctl::ODCMAVAILABLEAMT()})
        rt::send(ctl(hidden), gui::msg::HIDE());
    LINKBROWSER* l = list();
    // Without a list, accounts are allowed.
    LALLOWACCOUNT = l ? l->LALLOWACCOUNT : true;
    Value bill = ctl(names::LINKWINDOW::Ctl::ODCMLINKEDNUMBER());
    rt::try_send(bill, names::reports::msg::CREATETABLE(), {Value(), Value(), Value(false)});
    Value account = ctl(names::LINKWINDOW::Ctl::ODCMLINKEDACISNO());
    // The account lookup is prepared only where accounts are allowed and the program has the class
    // for it.
    if (LALLOWACCOUNT && rt::find_class(names::accounts_windows_masters::cls::ACCOUNTBROWSER()))
        rt::try_send(account, names::reports::msg::CREATETABLE(), {Value(), Value(), Value(false)});
    if (!LALLOWACCOUNT) rt::send(account, gui::msg::DISABLE());
    // Gives the bill edit the line's own account, series and date as the scope to pick bills from.
    if (l)
        rt::try_send(bill, ::names::LINKBROWSER::Msg::SETSCOPE(), {Value(l->MACISNO), Value(l->MGLVTSERIES), l->MDATE});
    return r;
}

Value LINKWINDOW::SHOWINCENTER_() {
    move_to(*this, {0, 50});
    return Value(true);
}

// Clears the form for a new link. It also undoes what the previous row left behind, such as the
// amount edits choose_bill disabled.
Value LINKWINDOW::TBINIT(rt::Args a) {
    put(names::LINKWINDOW::Ctl::ODCMLINKEDSR(), Value(std::string(2, ' ')));
    put(names::LINKWINDOW::Ctl::ODCMLINKEDVN(), Value(std::string(6, ' ')));
    put(names::LINKWINDOW::Ctl::ODCMLINKEDIS(), Value(std::string(2, ' ')));
    put(names::LINKWINDOW::Ctl::ODCMDRAMOUNT(), Value(0.0));
    put(names::LINKWINDOW::Ctl::ODCMCRAMOUNT(), Value(0.0));
    put(names::LINKWINDOW::Ctl::ODCMREMARK(), Value(std::string(40, ' ')));
    put(names::LINKWINDOW::Ctl::ODCMLINKEDNUMBER(), Value(std::string(15, ' ')));
    put(names::LINKWINDOW::Ctl::ODCMLINKEDACISNO(), Value(std::string(7, ' ')));
    put(names::LINKWINDOW::Ctl::ODCMAVAILABLEAMT(), Value(0.0));
    put(names::LINKWINDOW::Ctl::ODCMDUEAMT(), Value(std::string()));
    // Without this, choose_bill could take a row read earlier for the one being entered and add
    // its amount to a bill's due.
    loaded_amount = 0;
    loaded_account = false;
    loaded_serial.clear();
    rt::send(ctl(names::LINKWINDOW::Ctl::ODCMLINKEDNUMBER()), gui::msg::SETFOCUS());
    rt::try_send(ctl(names::LINKWINDOW::Ctl::ODCMLINKEDNUMBER()), dbf::msg::SETFILTER());
    if (LALLOWACCOUNT) rt::send(ctl(names::LINKWINDOW::Ctl::ODCMLINKEDACISNO()), gui::msg::ENABLE());
    rt::send(ctl(names::LINKWINDOW::Ctl::ODCMDRAMOUNT()), gui::msg::ENABLE());
    rt::send(ctl(names::LINKWINDOW::Ctl::ODCMCRAMOUNT()), gui::msg::ENABLE());
    return ui::TBFORM::TBINIT(a);
}

// Fills the form from the stored row. Two kinds of row share the fields: a row with a series
// points to a bill, and a row with a blank series is an adjustment to an account, whose code sits
// in LINKEDGLVN.
Value LINKWINDOW::TBREAD(rt::Args a) {
    Value s = server_value();
    const std::string sr = field(s, names::LINK::Fld::LINKEDGLSR()), vn = field(s, names::LINK::Fld::LINKEDGLVN()),
                      is = field(s, names::LINK::Fld::LINKEDGLIS());
    put(names::LINKWINDOW::Ctl::ODCMLINKEDSR(), Value(sr));
    put(names::LINKWINDOW::Ctl::ODCMLINKEDVN(), Value(vn));
    put(names::LINKWINDOW::Ctl::ODCMLINKEDIS(), Value(is));
    loaded_account = rt::alltrim(sr).empty();
    loaded_serial = is;
    if (loaded_account) {
        put(names::LINKWINDOW::Ctl::ODCMLINKEDNUMBER(), Value(std::string(15, ' ')));
        put(names::LINKWINDOW::Ctl::ODCMLINKEDACISNO(), Value(rt::padr(vn, 7)));
        rt::send(ctl(names::LINKWINDOW::Ctl::ODCMLINKEDACISNO()), gui::msg::SETFOCUS());
        rt::try_send(ctl(names::LINKWINDOW::Ctl::ODCMLINKEDNUMBER()), dbf::msg::SETFILTER());
        put(names::LINKWINDOW::Ctl::ODCMDUEAMT(), Value(std::string()));
    } else {
        // For the bill SA, 000001, serial 01 this shows "SA -000001   01".
        put(names::LINKWINDOW::Ctl::ODCMLINKEDNUMBER(), Value(rt::padr(sr + "-" + vn, 13) + is));
        put(names::LINKWINDOW::Ctl::ODCMLINKEDACISNO(), Value(std::string(7, ' ')));
        rt::send(ctl(names::LINKWINDOW::Ctl::ODCMLINKEDNUMBER()), gui::msg::SETFOCUS());
        rt::try_send(ctl(names::LINKWINDOW::Ctl::ODCMLINKEDNUMBER()), dbf::msg::SETFILTER(),
                     {Value(sr), Value(vn), Value(is)});
        double due = 0;
        // The due is read as the ledger has it now, with this row's own amount already taken off;
        // choose_bill later counts that amount back in.
        if (LINKBROWSER* l = list(); l && l->ledger())
            due = accounts::vouchers::read_line(*l->ledger(), LineKey{sr, vn, is}).available();
        put(names::LINKWINDOW::Ctl::ODCMDUEAMT(), Value(ACTTRANS(Value(due), Value(kDuePicture))));
    }
    const double h = formkit::number(rt::send(s, dbf::msg::FIELDGET(), {Value(names::LINK::Fld::LINKAMOUNT())}));
    loaded_amount = h;
    // One signed amount is spread over two edits: -500 shows as debit 500 and credit 0, and 500
    // the other way round.
    put(names::LINKWINDOW::Ctl::ODCMDRAMOUNT(), Value(h < 0 ? -h : 0.0));
    put(names::LINKWINDOW::Ctl::ODCMCRAMOUNT(), Value(h > 0 ? h : 0.0));
    put(names::LINKWINDOW::Ctl::ODCMREMARK(), Value(field(s, names::LINK::Fld::LINKREMARK())));
    return ui::TBFORM::TBREAD(a);
}

// Fixes the figures the later checks compare with: the bill the row started with and, in MADJAMT,
// what the line has without this row. PLINKEDSR, PLINKEDVN and PLINKEDIS must be set before
// choose_bill, which uses them to recognise the row's own bill.
Value LINKWINDOW::TBFORMAT(rt::Args a) {
    PLINKEDSR = rt::string_or_empty(get(names::LINKWINDOW::Ctl::ODCMLINKEDSR()));
    PLINKEDVN = rt::string_or_empty(get(names::LINKWINDOW::Ctl::ODCMLINKEDVN()));
    PLINKEDIS = rt::string_or_empty(get(names::LINKWINDOW::Ctl::ODCMLINKEDIS()));
    const LINKBROWSER* l = list();
    const double line = l ? l->MGLAMOUNT + l->MGLLINKED + l->MGLLINK : 0;
    // For a line of 500 fully used by this row, the stored figures add up to 0 and the edits hold
    // debit 500, so 0 - (0 - 500) gives 500 to place again.
    MADJAMT =
        r2(line - (amount(names::LINKWINDOW::Ctl::ODCMCRAMOUNT()) - amount(names::LINKWINDOW::Ctl::ODCMDRAMOUNT())));
    // A stored bill row goes through the same choice as a new one, which restores its due and
    // enables the right amount edit.
    if (!LAPPENDMODE && !loaded_account && !rt::alltrim(PLINKEDSR).empty())
        choose_bill(PLINKEDSR, PLINKEDVN, PLINKEDIS);
    return ui::TBFORM::TBFORMAT(a);
}

// Makes a bill the target of the link: stores its key in the hidden edits, works out its due,
// proposes an amount and opens the one amount edit that fits the sign. Does nothing without a
// ledger.
void LINKWINDOW::choose_bill(const std::string& series, const std::string& number, const std::string& serial) {
    LINKBROWSER* l = list();
    DBFSERVER* ledger = l ? l->ledger() : nullptr;
    if (!ledger) return;
    const LineKey bill{rt::padr(series, 3).substr(0, 3), rt::padr(number, 6).substr(0, 6),
                       rt::padr(serial, 2).substr(0, 2)};
    put(names::LINKWINDOW::Ctl::ODCMLINKEDSR(), Value(bill.series));
    put(names::LINKWINDOW::Ctl::ODCMLINKEDVN(), Value(bill.number));
    put(names::LINKWINDOW::Ctl::ODCMLINKEDIS(), Value(bill.serial));
    put(names::LINKWINDOW::Ctl::ODCMLINKEDNUMBER(), Value(rt::padr(bill.series + "-" + bill.number, 13) + bill.serial));
    ledger->lib_setorder(names::GRLEDGER::Tag::GL_SR());
    // The bill's narration becomes the remark of a new link only; a stored row keeps the remark it
    // has. The seek needs the GL_SR order set just above.
    if (ledger->seek(Value(bill.text()), false) && LAPPENDMODE) {
        auto* g = dynamic_cast<GRLEDGER*>(ledger);
        const std::string narration = g ? g->GLNARRATION() : std::string();
        put(names::LINKWINDOW::Ctl::ODCMREMARK(), Value(rt::padr(narration, 40).substr(0, 40)));
    }
    // A link goes to a bill or to an account, not both, so the account code is emptied and its
    // edit closed.
    put(names::LINKWINDOW::Ctl::ODCMLINKEDACISNO(), Value(std::string(7, ' ')));
    rt::send(ctl(names::LINKWINDOW::Ctl::ODCMLINKEDACISNO()), gui::msg::DISABLE());
    // The row's own amount against this bill counts back into its due.
    const bool same_bill = !loaded_account && bill.series == PLINKEDSR && bill.number == PLINKEDVN &&
                           bill.serial == PLINKEDIS && !LAPPENDMODE;
    // If the row already takes -500 of a bill that shows -200 left, the due for this row is -200 +
    // -500 = -700. For another bill, or a new row, nothing is added.
    const double own = same_bill ? loaded_amount : 0;
    const double due = r2(accounts::vouchers::read_line(*ledger, bill).available() + own);
    put(names::LINKWINDOW::Ctl::ODCMDUEAMT(), Value(ACTTRANS(Value(due), Value(kDuePicture))));
    put(names::LINKWINDOW::Ctl::ODCMAVAILABLEAMT(), Value(due));
    const double adj = std::fabs(MADJAMT);
    // A bill with a debit due is met in the debit edit and one with a credit due in the credit
    // edit.
    if (due < 0) {
        // A new link to a bill of the opposite sign takes the smaller of the two: a due of -700
        // against 500 left on the line proposes 500. If both are debits there is nothing to set
        // off, and the full due is proposed. A stored row keeps its amount, cut down to the due if
        // that is less.
        const double dr = LAPPENDMODE ? (MADJAMT < 0 ? -due : std::min(-due, adj))
                                      : std::min(-due, amount(names::LINKWINDOW::Ctl::ODCMDRAMOUNT()));
        put(names::LINKWINDOW::Ctl::ODCMDRAMOUNT(), Value(dr));
        put(names::LINKWINDOW::Ctl::ODCMCRAMOUNT(), Value(0.0));
    } else {
        // The mirror of the debit case: a due of 300 against -500 left on the line proposes 300.
        const double cr = LAPPENDMODE ? (MADJAMT > 0 ? due : std::min(due, adj))
                                      : std::min(due, amount(names::LINKWINDOW::Ctl::ODCMCRAMOUNT()));
        put(names::LINKWINDOW::Ctl::ODCMCRAMOUNT(), Value(cr));
        put(names::LINKWINDOW::Ctl::ODCMDRAMOUNT(), Value(0.0));
    }
    rt::send(ctl(names::LINKWINDOW::Ctl::ODCMDRAMOUNT()), due < 0 ? gui::msg::ENABLE() : gui::msg::DISABLE());
    // With a due of exactly 0 both edits are disabled, so a settled bill takes no amount.
    rt::send(ctl(names::LINKWINDOW::Ctl::ODCMCRAMOUNT()), due <= 0 ? gui::msg::DISABLE() : gui::msg::ENABLE());
}

// Accepts an empty edit, which frees the form for an account instead, or a bill that stands in the
// table behind the edit. A text that leads to no row is refused.
Value LINKWINDOW::TBSLEVALID_MLINKEDNUMBER(rt::Args a) {
    const std::string shown = rt::alltrim(rt::string_or_empty(get(names::LINKWINDOW::Ctl::ODCMLINKEDNUMBER())));
    if (shown.empty()) {
        // No bill: what an earlier choice remembered does not stay.
        put(names::LINKWINDOW::Ctl::ODCMLINKEDSR(), Value(std::string(3, ' ')));
        put(names::LINKWINDOW::Ctl::ODCMLINKEDIS(), Value(std::string(2, ' ')));
        put(names::LINKWINDOW::Ctl::ODCMAVAILABLEAMT(), Value(0.0));
        put(names::LINKWINDOW::Ctl::ODCMDUEAMT(), Value(std::string()));
        // Where accounts are not allowed, no other edit is opened in place of the bill.
        if (!LALLOWACCOUNT) return Value(true);
        for (const rt::Symbol& c : {names::LINKWINDOW::Ctl::ODCMLINKEDACISNO(), names::LINKWINDOW::Ctl::ODCMDRAMOUNT(),
                                    names::LINKWINDOW::Ctl::ODCMCRAMOUNT()})
            rt::send(ctl(c), gui::msg::ENABLE());
        return Value(true);
    }
    // The row comes from the table of the edit passed in, or of the bill edit when none is passed.
    Value row =
        rt::access(a.has(1) ? a[1] : ctl(names::LINKWINDOW::Ctl::ODCMLINKEDNUMBER()), names::accounts::var::TBSERVER());
    core::TableOf<GRLEDGER>* t = table_of(row);
    if (!t || t->eof()) return Value(false);
    choose_bill(tables::field_text(*t, names::GRLEDGER::Fld::GLVTSERIES()),
                tables::field_text(*t, names::GRLEDGER::Fld::GLVHNO()),
                tables::field_text(*t, names::GRLEDGER::Fld::GLISNO()));
    return Value(true);
}

// Turns the form to an account row: a blank series marks the kind, and the code takes the place of
// the voucher number. That place is six characters wide, hence the limit on the code. An empty
// code is accepted and changes nothing.
Value LINKWINDOW::TBSLEVALID_MLINKEDACISNO(rt::Args) {
    const std::string code = rt::alltrim(rt::string_or_empty(get(names::LINKWINDOW::Ctl::ODCMLINKEDACISNO())));
    if (code.empty()) return Value(true);
    if (code.size() > 6) {
        core::ui().error_box(Value(this), "Length of Account Code Must be 1 to 6");
        return Value(false);
    }
    put(names::LINKWINDOW::Ctl::ODCMLINKEDSR(), Value(std::string(3, ' ')));
    put(names::LINKWINDOW::Ctl::ODCMLINKEDVN(), Value(rt::padr(code, 6)));
    put(names::LINKWINDOW::Ctl::ODCMLINKEDIS(), Value(std::string(2, ' ')));
    // An account has no due to stay within, so the available amount is zero and both amount edits
    // are open.
    put(names::LINKWINDOW::Ctl::ODCMAVAILABLEAMT(), Value(0.0));
    rt::send(ctl(names::LINKWINDOW::Ctl::ODCMDRAMOUNT()), gui::msg::ENABLE());
    rt::send(ctl(names::LINKWINDOW::Ctl::ODCMCRAMOUNT()), gui::msg::ENABLE());
    return Value(true);
}

// Answers with the reason an amount is refused, or an empty text when it may stand. An account
// row, known by its blank series, and a zero amount are not limited; for a bill the typed amount
// is weighed against its due and against what the line has left.
std::string LINKWINDOW::amount_check(bool debit) {
    const double typed =
        amount(debit ? names::LINKWINDOW::Ctl::ODCMDRAMOUNT() : names::LINKWINDOW::Ctl::ODCMCRAMOUNT());
    if (rt::alltrim(rt::string_or_empty(get(names::LINKWINDOW::Ctl::ODCMLINKEDSR()))).empty() || typed == 0)
        return std::string();
    return accounts::vouchers::amount_refusal(typed, amount(names::LINKWINDOW::Ctl::ODCMAVAILABLEAMT()), MADJAMT,
                                              debit);
}

Value LINKWINDOW::TBVALID_MDRAMOUNT(rt::Args) {
    const std::string refusal = amount_check(true);
    if (refusal.empty()) return Value(true);
    // INVALID_NOMESSAGE is a refusal like the others, but the user sees no box for it.
    if (refusal != "INVALID_NOMESSAGE") core::ui().error_box(Value(this), refusal);
    return Value(false);
}

// The credit side of the same check, with the same silent refusal.
Value LINKWINDOW::TBVALID_MCRAMOUNT(rt::Args) {
    const std::string refusal = amount_check(false);
    if (refusal.empty()) return Value(true);
    if (refusal != "INVALID_NOMESSAGE") core::ui().error_box(Value(this), refusal);
    return Value(false);
}

// Checks the record as a whole and answers with the text of the first rule it breaks. These checks
// repeat what the single edits ask, since an edit's limits can change after it was filled.
Value LINKWINDOW::TBVALIDATERECORD(rt::Args) {
    const bool bill = !rt::alltrim(rt::string_or_empty(get(names::LINKWINDOW::Ctl::ODCMLINKEDSR()))).empty();
    const std::string code = rt::alltrim(rt::string_or_empty(get(names::LINKWINDOW::Ctl::ODCMLINKEDACISNO())));
    if (rt::alltrim(rt::string_or_empty(get(names::LINKWINDOW::Ctl::ODCMLINKEDNUMBER()))).empty() && code.empty()) {
        rt::send(ctl(names::LINKWINDOW::Ctl::ODCMLINKEDNUMBER()), gui::msg::SETFOCUS());
        return Value("Empty Voucher No");
    }
    if (amount(names::LINKWINDOW::Ctl::ODCMDRAMOUNT()) == 0 && amount(names::LINKWINDOW::Ctl::ODCMCRAMOUNT()) == 0)
        return Value("Empty Amount");
    // The side to check follows the sign of the bill's due: a negative one was entered as a debit.
    if (bill && !amount_check(amount(names::LINKWINDOW::Ctl::ODCMAVAILABLEAMT()) < 0).empty())
        return Value("Invalid Amount");
    if (!bill && code.size() > 6) return Value("Length of Account Code Must be 1 to 6");
    return Value("");
}

// Saves in a fixed order: take back what the stored row did, write the new link, read the totals
// again, then let the base class finish. A failure is thrown, so the base TBUPDATE does not run
// after it.
Value LINKWINDOW::TBUPDATE(rt::Args a) {
    LINKBROWSER* l = list();
    Value s = server_value();
    core::TableOf<LINK>* row = table_of(s);
    DBFSERVER* ledger = l ? l->ledger() : nullptr;
    if (!l || !row || !ledger) throw rt::Error::make(rt::EG_ARG, "LINKWINDOW", "The link list is not open");
    const LineKey line{l->MGLVTSERIES, l->MGLVHNO, l->MGLISNO};
    // The two edits become one signed amount again: credit 0 and debit 500 give -500.
    const double h =
        r2(amount(names::LINKWINDOW::Ctl::ODCMCRAMOUNT()) - amount(names::LINKWINDOW::Ctl::ODCMDRAMOUNT()));
    const std::string remark = rt::string_or_empty(get(names::LINKWINDOW::Ctl::ODCMREMARK()));
    const bool bill = !rt::alltrim(rt::string_or_empty(get(names::LINKWINDOW::Ctl::ODCMLINKEDSR()))).empty();
    std::string error;

    // A stored row gives back what it did before it is written again.
    const bool modifying = !LAPPENDMODE;
    // A copy of the stored row, taken before reverse_link, since it is what the row is restored
    // from if the new values cannot be saved.
    struct Old {
        LineKey bill;
        std::string account, serial, remark;
        double amount = 0;
        bool account_row = false;
    } old;
    if (modifying) {
        old.account_row = rt::alltrim(field(s, names::LINK::Fld::LINKEDGLSR())).empty();
        old.bill = {field(s, names::LINK::Fld::LINKEDGLSR()), field(s, names::LINK::Fld::LINKEDGLVN()),
                    field(s, names::LINK::Fld::LINKEDGLIS())};
        old.account = field(s, names::LINK::Fld::LINKEDGLVN());
        old.serial = field(s, names::LINK::Fld::LINKEDGLIS());
        old.remark = field(s, names::LINK::Fld::LINKREMARK());
        old.amount = formkit::number(row->get(names::LINK::Fld::LINKAMOUNT()));
        // The old amount must come off first; otherwise the ledger's link totals would count the
        // row twice, once with each amount.
        if (!accounts::vouchers::reverse_link(*row, *ledger, &error))
            throw rt::Error::make(rt::EG_ARG, "LINKWINDOW", error);
    }
    bool saved;
    if (bill) {
        const LineKey b{rt::string_or_empty(get(names::LINKWINDOW::Ctl::ODCMLINKEDSR())),
                        rt::string_or_empty(get(names::LINKWINDOW::Ctl::ODCMLINKEDVN())),
                        rt::string_or_empty(get(names::LINKWINDOW::Ctl::ODCMLINKEDIS()))};
        saved = accounts::vouchers::save_bill_link(
            *row, *ledger, line, LineKey::of(Value(b.series), Value(b.number), Value(b.serial)), h, remark, &error);
    } else {
        // A changed adjustment keeps its generated line; any other row
        // takes a serial no line of the voucher uses.
        std::string serial = modifying && old.account_row ? old.serial : std::string();
        saved = accounts::vouchers::save_account_adjustment(
            *row, line, rt::string_or_empty(get(names::LINKWINDOW::Ctl::ODCMLINKEDACISNO())), h, remark, serial,
            &error);
    }
    if (!saved) {
        // The old link is written back so that a refused change leaves the row as it was. An error
        // while doing so goes to ignored, and the user is told the first one.
        if (modifying) {
            std::string ignored;
            if (old.account_row)
                accounts::vouchers::save_account_adjustment(*row, line, old.account, old.amount, old.remark, old.serial,
                                                            &ignored);
            else
                accounts::vouchers::save_bill_link(*row, *ledger, line, old.bill, old.amount, old.remark, &ignored);
        }
        throw rt::Error::make(rt::EG_ARG, "LINKWINDOW", error);
    }
    l->REFRESHTOTALS();
    // Now the saved row is counted, unlike in TBFORMAT, so this is what remains for a further
    // link.
    MADJAMT = l->available();
    // With nothing left on the line, or after an account row, CONTINUE is cleared before the base
    // class reads on.
    if (std::fabs(MADJAMT) < eps() || !bill) CONTINUE = false;
    Value r = ui::TBFORM::TBUPDATE(a);
    GLLINKUPD(Value(false), Value(line.series), Value(line.number), Value(line.serial));
    return r;
}

// Takes the link's amount back while the row still holds its key and amount, then has the base
// class remove it. If that first step fails the row stays, and the user sees why.
Value LINKWINDOW::TBDELETE(rt::Args a) {
    LINKBROWSER* l = list();
    Value s = server_value();
    DBFSERVER* row = table_of(s);
    DBFSERVER* ledger = l ? l->ledger() : nullptr;
    if (!l || !row || !ledger) return Value();
    std::string error;
    if (!accounts::vouchers::reverse_link(*row, *ledger, &error)) {
        core::ui().error_box(Value(this), error);
        return Value();
    }
    Value r = ui::TBFORM::TBDELETE(a);
    GLLINKUPD(Value(false), Value(l->MGLVTSERIES), Value(l->MGLVHNO), Value(l->MGLISNO));
    l->REFRESHTOTALS();
    return r;
}

// The turn before the row: the form locks its link row (or appends one)
// inside TBFORM's OK and Delete, and a recount holding the turn alone may
// wait for that row (core/locktable.h).
Value LINKWINDOW::TBOK(rt::Args a) {
    rt::Ref<LINKWINDOW> keep(this);
    // Held until the method returns, so the turn covers the whole of the base TBOK. When it cannot
    // be had, nothing is written and the user is told the link was not saved.
    const std::unique_ptr<accounts::BalanceTurn> turn = accounts::vouchers::link_write_turn();
    if (!turn) {
        core::ui().error_box(Value(this), accounts::balances_recounted("the link was not saved"));
        return Value(false);
    }
    return ui::TBFORM::TBOK(a);
}

Value LINKWINDOW::TBDEL(rt::Args a) {
    rt::Ref<LINKWINDOW> keep(this);
    // Removing a link needs the turn as much as saving one, as TBDELETE writes to the ledger too.
    const std::unique_ptr<accounts::BalanceTurn> turn = accounts::vouchers::link_write_turn();
    if (!turn) {
        core::ui().error_box(Value(this), accounts::balances_recounted("the link was not removed"));
        return Value();
    }
    return ui::TBFORM::TBDEL(a);
}

const rt::Class& LINKWINDOW::static_class() {
    using W = LINKWINDOW;
    static const rt::Class& c = ui::window_class<W>("LINKWINDOW", ui::TBFORM::static_class(), LINKWINDOW_decl::kWindow)
                                    .declared()
                                    .build();
    return c;
}

// ---- DUELISTBROWSER ------------------------------------------------------------------------

Value DUELISTBROWSER::POSTINIT(rt::Args a) {
    set_list_caption("Unadusted Voucher List");
    // The edit the list is made for comes third among the list's settings.
    if (a[3].is_array())
        if (auto* due = ui::as<ui::DUELISTSLE>(a[3].array_value().get(3))) due->lines = &DUELISTBROWSER_decl::kLines;
    // A table passed in is used as it is; otherwise the list opens the general ledger itself in
    // the GL_AC order.
    Value bills =
        a[2].is_object()
            ? a[2]
            : Value(tables::open_table(names::tables_accounts::cls::GRLEDGER(),
                                       {Value(), Value(true), Value(true), Value(), names::GRLEDGER::Tag::GL_AC()}));
    if (ui::TBBROWSER* g = grid(); g && bills.is_object())
        ui::use_columns(Value(g), bills, DUELISTBROWSER_decl::kColumns);
    // The list is there for picking: it names no real form, and its closing arguments are all
    // false.
    TBWINDOWSYM = Value(names::ui_core::value::USELESS());
    return ui::TBTABLE::POSTINIT({a[0], a[1], bills, a[3], Value(), Value(), Value(), Value(), Value(), Value(false),
                                  Value(false), Value(false), Value(false)});
}

const rt::Class& DUELISTBROWSER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<DUELISTBROWSER>("DUELISTBROWSER", ui::TBTABLE::static_class()).creatable().build();
    return c;
}

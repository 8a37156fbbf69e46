/*
 * Lists the VATSUM entries read-only and edits one of them in a form a single row high. TBINIT
 * proposes a new entry, TBREAD loads an existing one and TBUPDATE writes it back, the last two
 * through the same table of bindings. In between, the TBVALID_ methods keep the monthly amount and
 * the end date in step with what is typed, leaving the arithmetic to accounts::vatcredit. While an
 * existing entry is open it is registered in GOGLOBALTABLE under its record number, from
 * TBFORMLOAD to TBFORMUNLOAD.
 */
#include "accounts/windows/tax/vatcredit.h"

#include "accounts/tax/vatcredit.h"
#include "accounts/windows/formkit.h"
#include "accounts/windows/tax/names.cls.h"
#include "accounts/windows/tax/vatcredit.names.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/globaltable.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/element.h"
#include "platform/gui/grid.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/returns.names.h"
#include "tables/kit/byname.h"
#include "ui/controls/names.cls.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/windecl.h"
#include "util/context.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace VATCREDITWINDOW_decl {

using gui::ControlKind;
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
// Amounts are set against the right edge, so that their decimals line up.
constexpr uint32_t kAmount = kEdit | gui::ES_RIGHT;

// One row without labels: the edits side by side under the list's columns.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMVSDATE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {0, 0, 46, 13}, kEdit, "Entry Date"},
    {101,
     "ODCMVSTYPE",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {46, 0, 27, 60},
     gui::CBS_DROPDOWNLIST,
     "Entry Type"},
    {102, "ODCMVSDESC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {73, 0, 204, 13}, kEdit, "Description"},
    {103, "ODCMVSTOTALAMT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {277, 0, 48, 13}, kAmount, "Total Amt"},
    {104, "ODCMVSMONTHS", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {325, 0, 28, 13}, kEdit, "Total Months"},
    {105, "ODCMVSMONTHAMT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {353, 0, 48, 13}, kAmount, "Monthly Amt."},
    {106,
     "ODCMVSDATEFROM",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {401, 0, 46, 13},
     kEdit,
     "Adjustable Date From"},
    {107,
     "ODCMVSDATEUPTO",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {447, 0, 47, 13},
     kEdit,
     "Adjustable Date Upto"},
};
// Each edit starts where the one before it ends, from 0 to 447 + 47 = 494, within the width of
// 506. Widening one means moving all those after it.
constexpr ui::WindowDecl kWindow{"VATCreditWindow",   {0, 0, 506, 13}, "VAT Credit Entry Window",
                                 {"MS Shell Dlg", 8}, kControls,       &names::tables_accounts::cls::VATSUM};

// Loading, saving and the focus after a refusal all go by this table. A control without a line
// here is neither filled from the record nor written to it.
constexpr ui::FieldBinding kBindings[] = {
    {&names::VATCREDITWINDOW::Ctl::ODCMVSDATE, &names::VATSUM::Fld::VSDATE},
    {&names::VATCREDITWINDOW::Ctl::ODCMVSTYPE, &names::VATSUM::Fld::VSTYPE, ui::kNoSpec},
    {&names::VATCREDITWINDOW::Ctl::ODCMVSDESC, &names::VATSUM::Fld::VSDESC},
    {&names::VATCREDITWINDOW::Ctl::ODCMVSTOTALAMT, &names::VATSUM::Fld::VSTOTALAMT},
    {&names::VATCREDITWINDOW::Ctl::ODCMVSMONTHS, &names::VATSUM::Fld::VSMONTHS},
    {&names::VATCREDITWINDOW::Ctl::ODCMVSMONTHAMT, &names::VATSUM::Fld::VSMONTHAMT},
    {&names::VATCREDITWINDOW::Ctl::ODCMVSDATEFROM, &names::VATSUM::Fld::VSDATEFROM},
    {&names::VATCREDITWINDOW::Ctl::ODCMVSDATEUPTO, &names::VATSUM::Fld::VSDATEUPTO},
};
constexpr ui::FieldsDecl kFields{&names::tables_accounts::cls::VATSUM, kBindings};

// The last column takes VSDATERNG, a member of VATSUM and not one of its fields, so the form's
// eight edits stand under seven columns.
constexpr ui::ColumnDecl kColumns[] = {
    {"Date", &names::VATSUM::Fld::VSDATE, 11},
    {"Type", &names::VATSUM::Fld::VSTYPE, 6},
    {"Description", &names::VATSUM::Fld::VSDESC, 51},
    {"Total Amt", &names::VATSUM::Fld::VSTOTALAMT, 12},
    {"Months", &names::VATSUM::Fld::VSMONTHS, 7},
    {"Monthly Amt.", &names::VATSUM::Fld::VSMONTHAMT, 12},
    {"Adjustable Between", &names::VATSUM::Msg::VSDATERNG, 18},
};

}  // namespace VATCREDITWINDOW_decl

namespace vatcreditwin_cpp {

using namespace formkit;
namespace vcw_calc = accounts::vatcredit;

// The date set for the session, or today's where none is set.
Value vcw_working_date() {
    return core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE(), Value::date(rt::today()));
}

}  // namespace vatcreditwin_cpp

using namespace vatcreditwin_cpp;

// ---- the list ---------------------------------------------------------------------------------

Value VATCREDITBROWSER::POSTINIT(rt::Args a) {
    if (ui::TBBROWSER* g = grid()) {
        rt::try_send(Value(g), ::names::gui::BBROWSER::Msg::SETOPTION(), {Value(22), Value(true)});
        // Columns may be neither resized nor moved, because the form's edits lie at fixed places
        // under them.
        rt::try_send(Value(g), ::names::gui::BBROWSER::Msg::ENABLECOLUMNRESIZE(), {Value(false)});
        rt::try_send(Value(g), ::names::gui::BBROWSER::Msg::ENABLECOLUMNMOVE(), {Value(false)});
    }
    DBLIBSTYLE = true;
    // The class of the form that goes with this list, given by name.
    TBWINDOWSYM = Value(names::accounts_windows_tax::cls::VATCREDITWINDOW());
    set_list_caption("VAT Credit Data List");
    // The list opens its table for reading only; entries are changed through the form.
    Value s(tables::open_table(names::tables_accounts::cls::VATSUM(), {Value(), Value(), Value(READONLY)}));
    if (ui::TBBROWSER* g = grid(); g && s.is_object()) ui::use_columns(Value(g), s, VATCREDITWINDOW_decl::kColumns);
    // The table opened here goes on in the third place, so whatever the caller passed there is not
    // used.
    return ui::TBTABLE::POSTINIT({a[0], a[1], s, a[3], Value(790)});
}

const rt::Class& VATCREDITBROWSER::static_class() {
    using B = VATCREDITBROWSER;
    static const rt::Class& c =
        rt::ClassDef<B>("VATCREDITBROWSER", ui::TBTABLE::static_class())
            .creatable()
            .declared()
            .build();
    return c;
}

// ---- the form ---------------------------------------------------------------------------------

Value VATCREDITWINDOW::INIT(rt::Args a) {
    using namespace VATCREDITWINDOW_decl;
    begin(kWindow, a);
    // The edits get their specifications from the VATSUM fields they are bound to, before finish
    // completes the window.
    ui::give_field_specs(*this, kFields);
    finish(kWindow, a);
    set_caption("VAT Credit Entry Window");
    return Value();
}

Value VATCREDITWINDOW::POSTINIT(rt::Args a) {
    rt::Array kinds;
    // Pairs of text and code: the user picks by the text, while the control's value is the code,
    // such as the "CG" that TBINIT sets.
    for (const vcw_calc::Kind& k : vcw_calc::kinds()) kinds.add(Value(rt::Array{Value(k.text), Value(k.code)}));
    rt::send(ctl(*this, names::VATCREDITWINDOW::Ctl::ODCMVSTYPE()), gui::msg::FILLUSING(), {Value(kinds)});
    return ui::TBFORM::POSTINIT(a);
}

// Proposes a new entry: kind CG over 36 months from the working date. The total and the monthly
// amount both start at 0 and follow once a total is entered.
Value VATCREDITWINDOW::TBINIT(rt::Args a) {
    const Value today = vcw_working_date();
    put(*this, names::VATCREDITWINDOW::Ctl::ODCMVSDATE(), today);
    put(*this, names::VATCREDITWINDOW::Ctl::ODCMVSTYPE(), Value("CG"));
    // A blank description of 255 characters, not an empty string.
    put(*this, names::VATCREDITWINDOW::Ctl::ODCMVSDESC(), Value(std::string(255, ' ')));
    put(*this, names::VATCREDITWINDOW::Ctl::ODCMVSTOTALAMT(), Value(0));
    put(*this, names::VATCREDITWINDOW::Ctl::ODCMVSMONTHS(), Value(36));
    put(*this, names::VATCREDITWINDOW::Ctl::ODCMVSMONTHAMT(), Value(0));
    put(*this, names::VATCREDITWINDOW::Ctl::ODCMVSDATEFROM(), today);
    // Left empty, so that leaving the from-date works it out.
    put(*this, names::VATCREDITWINDOW::Ctl::ODCMVSDATEUPTO(), Value::empty_date());
    return ui::TBFORM::TBINIT(a);
}

Value VATCREDITWINDOW::TBREAD(rt::Args a) {
    ui::read_fields(*this, VATCREDITWINDOW_decl::kFields, server_value());
    return ui::TBFORM::TBREAD(a);
}

Value VATCREDITWINDOW::TBUPDATE(rt::Args a) {
    // The fields are written before the base class does its part of the update.
    ui::write_fields(*this, VATCREDITWINDOW_decl::kFields, server_value());
    return ui::TBFORM::TBUPDATE(a);
}

Value VATCREDITWINDOW::TBFORMAT(rt::Args a) {
    focus(*this, names::VATCREDITWINDOW::Ctl::ODCMVSDATE());
    // The combo box is just 27 units wide in the row, so its dropped list is widened to 200 pixels
    // to make the texts readable. The message is posted, not sent, and so takes effect when the
    // queue is next handled.
    if (auto* kind = dynamic_cast<gui::Element*>(ctl(*this, names::VATCREDITWINDOW::Ctl::ODCMVSTYPE()).object_value()))
        kind->post(gui::CB_SETDROPPEDWIDTH, 200, 0);
    return ui::TBFORM::TBFORMAT(a);
}

// An empty answer accepts the record. Otherwise the check names a field, the control bound to it
// gets the focus, and the message is returned for the user. The kind, the number of months and the
// end date are not passed to the check.
Value VATCREDITWINDOW::TBVALIDATERECORD(rt::Args) {
    vcw_calc::Entry e;
    e.date = day(get(*this, names::VATCREDITWINDOW::Ctl::ODCMVSDATE()));
    e.description = rt::string_or_empty(get(*this, names::VATCREDITWINDOW::Ctl::ODCMVSDESC()));
    e.total = number(get(*this, names::VATCREDITWINDOW::Ctl::ODCMVSTOTALAMT()));
    e.monthly = number(get(*this, names::VATCREDITWINDOW::Ctl::ODCMVSMONTHAMT()));
    e.from = day(get(*this, names::VATCREDITWINDOW::Ctl::ODCMVSDATEFROM()));
    const vcw_calc::Refusal r = vcw_calc::check(e);
    if (r.message.empty()) return Value("");
    ui::focus_field(*this, VATCREDITWINDOW_decl::kFields, r.field);
    return Value(r.message);
}

// The entry's key in the number table: its record number, ten wide.
Value VATCREDITWINDOW::entry_key() {
    // Record 42 gives eight blanks and then 42. Without a server the key is built from 0.
    auto* s = dynamic_cast<DBFSERVER*>(server_value().object_value());
    return Value(rt::upper(rt::padl(std::to_string(s ? s->recno() : 0), 10)));
}

Value VATCREDITWINDOW::TBFORMLOAD(rt::Args) {
    // A new entry has no record number yet and so nothing to register; the form may open. The same
    // holds when there is no global table.
    if (LAPPENDMODE || !GOGLOBALTABLE.is_object()) return Value(true);
    return rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::ADDREC(),
                    {Value(MACHINEID), Value(false), Value("VSSM"), entry_key(),
                     ctl(*this, names::VATCREDITWINDOW::Ctl::ODCMVSDATE())});
}

Value VATCREDITWINDOW::TBFORMUNLOAD(rt::Args a) {
    // Must mirror TBFORMLOAD: the same machine, the same "VSSM" and the same key. The key is built
    // again from the server's present record, so the server must still stand on the entry that was
    // opened.
    if (LAPPENDMODE || !GOGLOBALTABLE.is_object()) return Value(true);
    return rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::DELREC(),
                    {Value(MACHINEID), Value(false), Value("VSSM"), entry_key(), a[0], Value("T")});
}

// Replaces the monthly amount, even one typed by hand, with the one worked out from the total and
// the months, to two decimals.
void VATCREDITWINDOW::set_monthly() {
    put(*this, names::VATCREDITWINDOW::Ctl::ODCMVSMONTHAMT(),
        Value::number(vcw_calc::monthly_amount(number(get(*this, names::VATCREDITWINDOW::Ctl::ODCMVSTOTALAMT())),
                                               number(get(*this, names::VATCREDITWINDOW::Ctl::ODCMVSMONTHS()))),
                      2));
}

Value VATCREDITWINDOW::TBVALID_MVSTYPE(rt::Args) {
    const double total = number(get(*this, names::VATCREDITWINDOW::Ctl::ODCMVSTOTALAMT())),
                 months = number(get(*this, names::VATCREDITWINDOW::Ctl::ODCMVSMONTHS()));
    // Whether the monthly amount still is the one worked out, as shown.
    const bool derived = rt::round_half_away(number(get(*this, names::VATCREDITWINDOW::Ctl::ODCMVSMONTHAMT())), 2) ==
                         rt::round_half_away(vcw_calc::monthly_amount(total, months), 2);
    // The kind supplies its usual number of months only where none is entered; with 12 there,
    // changing the kind touches nothing. A monthly amount typed by hand is kept even when the
    // months are filled in.
    if (months == 0) {
        put(*this, names::VATCREDITWINDOW::Ctl::ODCMVSMONTHS(),
            Value(
                vcw_calc::default_months(rt::string_or_empty(get(*this, names::VATCREDITWINDOW::Ctl::ODCMVSTYPE())))));
        if (derived) set_monthly();
    }
    return Value(true);
}

// The months change the monthly amount but not an end date that is already there.
Value VATCREDITWINDOW::TBVALID_MVSMONTHS(rt::Args) {
    set_monthly();
    return Value(true);
}

Value VATCREDITWINDOW::TBVALID_MVSTOTALAMT(rt::Args) {
    set_monthly();
    return Value(true);
}

Value VATCREDITWINDOW::TBVALID_MVSDATEFROM(rt::Args) {
    // An empty date counts as day 0. The from-date is filled first, because the end date is worked
    // out from it.
    if (day(get(*this, names::VATCREDITWINDOW::Ctl::ODCMVSDATEFROM())) == 0)
        put(*this, names::VATCREDITWINDOW::Ctl::ODCMVSDATEFROM(), vcw_working_date());
    // Only an empty end date is worked out, so one the user typed or the record held survives a
    // later change of the from-date. To have it worked out again, clear it and leave the from-date
    // once more.
    if (day(get(*this, names::VATCREDITWINDOW::Ctl::ODCMVSDATEUPTO())) == 0)
        put(*this, names::VATCREDITWINDOW::Ctl::ODCMVSDATEUPTO(),
            Value::date(vcw_calc::range_end(
                day(get(*this, names::VATCREDITWINDOW::Ctl::ODCMVSDATEFROM())),
                static_cast<int>(number(get(*this, names::VATCREDITWINDOW::Ctl::ODCMVSMONTHS()))))));
    return Value(true);
}

Value VATCREDITWINDOW::ADDTOOLBAR(rt::Args a) {
    // Set before the base class builds the toolbar.
    TBTBWIDTH = 52;
    return ui::TBFORM::ADDTOOLBAR(a);
}

const rt::Class& VATCREDITWINDOW::static_class() {
    using W = VATCREDITWINDOW;
    // GLOBALSR answers with the same "VSSM" that TBFORMLOAD and TBFORMUNLOAD use for their
    // records; change the three together.
    static const rt::Class& c =
        ui::window_class<W>("VATCREDITWINDOW", ui::TBFORM::static_class(), VATCREDITWINDOW_decl::kWindow)
            .declared()
            .access("GLOBALSR", std::function<Value(W&)>([](W&) { return Value("VSSM"); }))
            .build();
    return c;
}

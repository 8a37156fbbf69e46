/*
 * Keeps templates of vouchers and makes real vouchers from one of them for a set of dates. The
 * template list opens a header form, whose grid shows the template's account lines; a second form
 * edits one line, writes the header's number into it and has the header add up its total again.
 * That total comes from the stored lines, so saving a line has to come before totalling. From the
 * list, Alt+G hands the current template number to a dialog that turns chosen months or a date
 * range into dates and passes them to ex::generate.
 */
#include "accounts/windows/expenses/expensewindows.h"

#include <cmath>

#include "accounts/expenses/generator.h"
#include "accounts/names.var.h"
#include "accounts/windows/expenses/expensewindows.names.h"
#include "accounts/windows/expenses/names.cls.h"
#include "accounts/windows/masters/names.cls.h"
#include "accounts/windows/names.control.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/globaltable.names.h"
#include "core/names.cls.h"
#include "core/tableof.h"
#include "core/ui.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/control.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/returns.names.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.cls.h"
#include "ui/lookups/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"

namespace fsc = names::core::cls;
namespace grc = names::ui_grid::cls;
namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;
namespace ex = accounts::expenses;

namespace expensewindows_cpp {

using gui::ControlKind;
// The upper-case and right-aligned styles build on kEdit, so a change here reaches the code, name
// and number boxes as well.
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
constexpr uint32_t kUpper = kEdit | gui::ES_UPPERCASE;
constexpr uint32_t kRight = kEdit | gui::ES_RIGHT;
// A drop-down list takes no typing, so a combo box can only yield one of the values it was filled
// with.
constexpr uint32_t kList = gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL;

Value ctl(rt::Object& w, const rt::Symbol& member) { return ui::control(w, member); }
// Reads what the box holds now, which may differ from the stored record until the form is saved.
Value value_of(rt::Object& w, const rt::Symbol& member) { return rt::access(ctl(w, member), gui::msg::VALUE()); }
void set_value(rt::Object& w, const rt::Symbol& member, const Value& v) {
    rt::assign(ctl(w, member), gui::msg::VALUE(), v);
}
void focus(rt::Object& w, const rt::Symbol& member) { rt::send(ctl(w, member), gui::msg::SETFOCUS()); }
void enable(rt::Object& w, const rt::Symbol& member, bool on) {
    rt::send(ctl(w, member), on ? gui::msg::ENABLE() : gui::msg::DISABLE());
}
// Makes the six-character key used to scope template lines: 42 gives "000042". The cast drops
// decimals, so 42.9 gives the same key.
std::string six(double n) { return rt::padl(std::to_string(static_cast<long>(n)), 6, '0'); }

// Gives the table behind a lookup box, or null when the box has no server object or it is not a
// DBFSERVER. The callers then leave the paired box unchanged. They only read from the table and do
// not close it.
DBFSERVER* lookup_server(rt::Object& w, const rt::Symbol& member) {
    Value s = rt::access(ctl(w, member), names::accounts::var::TBSERVER());
    return dynamic_cast<DBFSERVER*>(s.is_object() ? s.object_value() : nullptr);
}

// The pick lists of a code lookup and the name lookup on the same list,
// where the program has them.
void account_lists(rt::Object& w, const rt::Symbol& code, const rt::Symbol& name) {
    if (!rt::is_class(names::accounts_windows_masters::cls::ACCOUNTBROWSER())) return;
    rt::send(ctl(w, code), names::reports::msg::CREATETABLE(), {Value(), Value(), Value(true)});
    // The name box is given the table the code box has just made, so the code list must be created
    // first.
    rt::send(ctl(w, name), names::reports::msg::CREATETABLE(),
             {rt::access(ctl(w, code), names::accounts::var::TBTABLE()), Value(), Value(true)});
}

// The account name of a code, read from a table of its own.
std::string account_name(const std::string& code) {
    // A blank code gives an empty name without opening the table.
    if (rt::alltrim(code).empty()) return std::string();
    Value a(tables::open_table(names::tables_accounts::cls::ACCOUNT(),
                               {Value(), Value(true), Value(true), Value(), names::ACCOUNT::Tag::AC_SR()}));
    core::TableOf<ACCOUNT>* t = dynamic_cast<DBFSERVER*>(a.is_object() ? a.object_value() : nullptr);
    std::string name;
    // A table that cannot be opened or a code that is not found leaves the name empty, so callers
    // cannot tell these cases apart from a blank code.
    if (t && t->used() && t->seek(Value(code), false)) name = tables::field_text(*t, names::ACCOUNT::Fld::ACNAME());
    // The table was opened for this one lookup, so seeking in it does not move the records that
    // the lists stand on, and it must be closed again here.
    if (t) t->CLOSE();
    return name;
}

// Makes labels and push buttons bold and leaves input boxes in the window's own font. It finds
// each control by its member name, so INIT calls it after begin.
void bold_labels(rt::Object& w, std::span<const ui::ControlDecl> controls) {
    const Value label = ui::bold_font(8);
    for (const ui::ControlDecl& c : controls)
        if (c.kind == ControlKind::Text || c.kind == ControlKind::PushButton)
            rt::assign(ctl(w, rt::Symbol(c.member)), gui::msg::FONT(), label);
}

}  // namespace expensewindows_cpp

using namespace expensewindows_cpp;

// ---- DLYBROWSER ----------------------------------------------------------------------------

namespace DLYBROWSER_decl {
// The account name is the one column that is not a DLYEXHDR field: it is a member of DLYHDRDETAIL,
// which is why the list opens that class and gives it the account table.
constexpr ui::ColumnDecl kColumns[] = {
    {"Entry No.", &names::DLYEXHDR::Fld::DLYENTRYNO, 7},
    {"Date", &names::DLYEXHDR::Fld::DLYENTRYDT, 15},
    {"Account Name", &names::DLYHDRDETAIL::Msg::DLYACNAME, 20},
    {"Total Amount", &names::DLYEXHDR::Fld::DLYTOTAMT, 10},
    {"  ", &names::DLYEXHDR::Fld::DLYCRDR, 3},
    {"Remark", &names::DLYEXHDR::Fld::DLYREMARK, 100},
};
}  // namespace DLYBROWSER_decl

// Prepares the tables before the base class builds on them. The caller may pass an open template
// table as a[2]; otherwise one is opened here in template number order.
Value DLYBROWSER::POSTINIT(rt::Args a) {
    // The vouchers of a generator run whose process died are taken out
    // before anyone works on the templates again.
    ex::undo_cut_short_runs();
    TBWINDOWSYM = Value(names::accounts_windows_expenses::cls::DLYHDRWINDOW());
    Value templates = a[2];
    if (!templates.is_object())
        templates =
            Value(tables::open_table(names::tables_accounts::cls::DLYHDRDETAIL(),
                                     {Value(), Value(true), Value(READONLY), Value(), names::DLYEXHDR::Tag::DLY_NO()}));
    // Opened in AC_SR order, which the relation below uses to find an account by its code. DESTROY
    // closes it.
    OACCOUNT = Value(tables::open_table(names::tables_accounts::cls::ACCOUNT(),
                                        {Value(), Value(true), Value(true), Value(), names::ACCOUNT::Tag::AC_SR()}));
    if (templates.is_object()) {
        rt::assign(templates, names::tables_accounts::cls::ACCOUNT(), OACCOUNT);
        // With the relation set, the account table follows the template's DLYACISNO as the list
        // moves from row to row.
        if (OACCOUNT.is_object())
            rt::send(templates, names::DBSERVER::Msg::SETRELATION(),
                     {OACCOUNT, Value(names::DLYEXHDR::Fld::DLYACISNO())});
        // Done after the relation is set, so the first template comes up with its account already
        // in place.
        rt::send(templates, dbf::msg::GOTOP());
    }
    set_list_caption("Template of Auto Create Voucher");
    if (ui::TBBROWSER* g = grid(); g && templates.is_object())
        ui::use_columns(Value(g), templates, DLYBROWSER_decl::kColumns);
    // The local templates value is passed on instead of a[2], since the table may have been opened
    // above.
    return ui::TBTABLE::POSTINIT({a[0], a[1], templates, a[3]});
}

Value DLYBROWSER::ADDTOOLBAR(rt::Args a) {
    TBTBWIDTH = 52;  // room for "Remove" in the program's bold captions
    ui::TBTABLE::ADDTOOLBAR(a);
    // The text "Alt+G" is only the button's caption; the key itself is caught in KEYDOWN. Both end
    // in CREATEVOUCHER.
    TBTOOLBARADD(
        {Value("Alt+G"), Value(::names::DLYBROWSER::Msg::CREATEVOUCHER()), Value("Alt+G => Create Voucher Entries")});
    TBTOOLBARSHOW({});
    return Value(true);
}

// Opens the voucher dialog for the template the list stands on. With no table, or at end of file
// as in an empty list, the number stays 0. The number travels in a one-element array, which the
// dialog's POSTINIT unpacks.
Value DLYBROWSER::CREATEVOUCHER(rt::Args) {
    Value s = server();
    double no = 0;
    if (s.is_object() && !rt::is_true(rt::send(s, dbf::msg::EOF_())))
        no = tables::num(rt::send(s, dbf::msg::FIELDGET(), {Value(names::DLYEXHDR::Fld::DLYENTRYNO())}));
    Value w(rt::create(names::accounts_windows_expenses::cls::CREATEVOUCHERWIN(),
                       {Value(this), Value(rt::Array{Value(no)})}));
    rt::send(w, gui::msg::SHOW());
    return Value(true);
}

Value DLYBROWSER::KEYDOWN(gui::KEYEVENT* e) {
    Value r = ui::TBTABLE::KEYDOWN(e);
    // VK_MENU is the Alt key. The base class has already handled the key by now, and its result is
    // returned whether or not the dialog was opened.
    if (e && gui::model().key_down(gui::VK_MENU) && (e->KEYCODE() == 'G' || e->KEYCODE() == 'g')) CREATEVOUCHER({});
    return r;
}

Value DLYBROWSER::DESTROY(rt::Args a) {
    if (OACCOUNT.is_object()) rt::send(OACCOUNT, dbf::msg::CLOSE());
    // Emptied after closing, so that a second DESTROY does not close the table again.
    OACCOUNT = Value();
    return ui::TBTABLE::DESTROY(a);
}

const rt::Class& DLYBROWSER::static_class() {
    using B = DLYBROWSER;
    static const rt::Class& c = rt::ClassDef<B>("DLYBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- DLYHDRWINDOW --------------------------------------------------------------------------

namespace DLYHDRWINDOW_decl {
// The account code and name are looked up and have no entry in kBindings, so TBREAD and TBUPDATE
// move the code by hand. The total box is disabled because show_total works it out from the lines.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCDLYENTRYNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {70, 4, 50, 12}, kRight, "Template No"},
    {101,
     "ODCDLYENTRYDATE",
     &uic::TBDATESLE,
     ControlKind::Edit,
     "",
     {170, 4, 55, 12},
     expensewindows_cpp::kEdit,
     "Date"},
    {102,
     "ODCDLYACISNO",
     &lkc::EACCOUNTCODESLE,
     ControlKind::Edit,
     "",
     {70, 22, 50, 12},
     expensewindows_cpp::kUpper,
     "Account Code"},
    {103,
     "ODCDLYACNAME",
     &lkc::EACCOUNTNAMESLE,
     ControlKind::Edit,
     "",
     {195, 22, 200, 12},
     expensewindows_cpp::kUpper,
     "Account Name"},
    {104,
     "ODCDLYTOTAMT",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {70, 40, 70, 12},
     kRight | gui::WS_DISABLED,
     "Amount Rcpt"},
    {105, "ODCDLYCRDR", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {145, 40, 35, 40}, kList, "Cr/Dr"},
    {106,
     "ODCDLYREMARK",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {70, 58, 325, 12},
     expensewindows_cpp::kEdit,
     "Remark"},
    {107, "ODCDLYBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {5, 76, 390, 110}, 0, "Daily Expenses"},
    {108, "ODCSC_DLYENTRYNO", &uic::TBFIXEDTEXT, ControlKind::Text, "Template No", {5, 5, 60, 10}},
    {109, "ODCSC_DLYENTRYDATE", &uic::TBFIXEDTEXT, ControlKind::Text, "Date", {140, 5, 25, 10}},
    {110, "ODCSC_DLYACISNO", &uic::TBFIXEDTEXT, ControlKind::Text, "Account Code", {5, 23, 60, 10}},
    {111, "ODCSC_DLYACNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Account Name", {130, 23, 62, 10}},
    {112, "ODCSC_DLYTOTAMT", &uic::TBFIXEDTEXT, ControlKind::Text, "Amount Rcpt", {5, 41, 60, 10}},
    {113, "ODCSC_DLYREMARK", &uic::TBFIXEDTEXT, ControlKind::Text, "Remark", {5, 59, 60, 10}},
};
constexpr ui::WindowDecl kWindow{
    "DlyHdrWindow", {0, 0, 400, 190}, "Template of Auto Create Voucher", {"Microsoft Sans Serif", 8}, kControls};
// Ties boxes to header fields for read_fields and write_fields. A new box that maps straight to a
// field needs only a row here; one that needs a lookup, like the account, has to be handled in
// TBINIT, TBREAD and TBUPDATE as well.
constexpr ui::FieldBinding kBindings[] = {
    {&names::DLYHDRWINDOW::Ctl::ODCDLYENTRYNO, &names::DLYEXHDR::Fld::DLYENTRYNO},
    {&names::DLYHDRWINDOW::Ctl::ODCDLYENTRYDATE, &names::DLYEXHDR::Fld::DLYENTRYDT},
    {&names::DLYHDRWINDOW::Ctl::ODCDLYTOTAMT, &names::DLYEXHDR::Fld::DLYTOTAMT},
    {&names::DLYHDRWINDOW::Ctl::ODCDLYCRDR, &names::DLYEXHDR::Fld::DLYCRDR, ui::kNoSpec},
    {&names::DLYHDRWINDOW::Ctl::ODCDLYREMARK, &names::DLYEXHDR::Fld::DLYREMARK},
};
constexpr ui::FieldsDecl kFields{&names::tables_accounts::cls::DLYEXHDR, kBindings};
// The grid shows the stored account code of a line; the name is looked up only when the line is
// opened in its own form.
constexpr ui::ColumnDecl kLineColumns[] = {{"Account Code", &names::DLYEXDTL::Fld::EXACISNO, 15},
                                           {"Amount", &names::DLYEXDTL::Fld::EXAMOUNT, 15},
                                           {"Remark", &names::DLYEXDTL::Fld::EXREMARK, 40}};
}  // namespace DLYHDRWINDOW_decl

Value DLYHDRWINDOW::INIT(rt::Args a) {
    begin(DLYHDRWINDOW_decl::kWindow, a);
    bold_labels(*this, DLYHDRWINDOW_decl::kControls);
    // The field specs go to controls that begin has made, and they are in place before finish
    // completes the window.
    ui::give_field_specs(*this, DLYHDRWINDOW_decl::kFields);
    finish(DLYHDRWINDOW_decl::kWindow, a);
    return Value();
}

// Takes the template number from the box, not from the stored record, so in a new template it is
// the number as typed so far. The line form, the line scope and the duplicate check all depend on
// it.
long DLYHDRWINDOW::number() {
    return static_cast<long>(
        tables::num(expensewindows_cpp::value_of(*this, names::DLYHDRWINDOW::Ctl::ODCDLYENTRYNO())));
}

// Brings PHDRAMT and the total box back in step with the stored lines. With lines of 100 and 250
// stored it shows 350, and it still does if the 250 was being changed to 300 and that edit was
// dropped.
void DLYHDRWINDOW::show_total() {
    // The total is what the stored lines add up to, so a line read and left
    // unsaved never takes its amount out of it.
    PHDRAMT = ex::template_lines_total(number());
    expensewindows_cpp::set_value(*this, names::DLYHDRWINDOW::Ctl::ODCDLYTOTAMT(), Value(PHDRAMT));
}

// Sets up the line grid, the Cr/Dr list and the account lists before the base class runs its own
// POSTINIT.
Value DLYHDRWINDOW::POSTINIT(rt::Args a) {
    ISDETAIL = true;
    TBDETAILWINDOWSYM = Value(names::accounts_windows_expenses::cls::DLYDTLWINDOW());
    TBDETAILBROWSER = expensewindows_cpp::ctl(*this, names::DLYHDRWINDOW::Ctl::ODCDLYBROWSER());
    // The DEX_NO order is what SETSCOPE's scopes apply to, so the table has to be opened with it.
    // If the open fails, the grid gets no columns and SETSCOPE does nothing.
    ODLYEXDTL = Value(tables::open_table(names::tables_accounts::cls::DLYEXDTL(),
                                         {Value(), Value(true), Value(), Value(), names::DLYEXDTL::Tag::DEX_NO()}));
    if (ODLYEXDTL.is_object()) ui::use_columns(TBDETAILBROWSER, ODLYEXDTL, DLYHDRWINDOW_decl::kLineColumns);
    // Each pair is the text shown and the value kept: the user sees "Cr", the field gets "C".
    rt::send(expensewindows_cpp::ctl(*this, names::DLYHDRWINDOW::Ctl::ODCDLYCRDR()), gui::msg::FILLUSING(),
             {Value(rt::Array{Value(rt::Array{Value("Cr"), Value("C")}), Value(rt::Array{Value("Dr"), Value("D")})})});
    // The default can only be chosen once the list has been filled.
    expensewindows_cpp::set_value(*this, names::DLYHDRWINDOW::Ctl::ODCDLYCRDR(), Value("C"));
    account_lists(*this, names::DLYHDRWINDOW::Ctl::ODCDLYACISNO(), names::DLYHDRWINDOW::Ctl::ODCDLYACNAME());
    return ui::TBFORM::POSTINIT(a);
}

// Registers the template number in GOGLOBALTABLE under this machine, the append mode and GLOBALSR,
// and returns that table's answer. With no such table the load simply goes ahead.
Value DLYHDRWINDOW::TBFORMLOAD(rt::Args) {
    if (!GOGLOBALTABLE.is_object()) return Value(true);
    return rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::ADDREC(),
                    {Value(MACHINEID), Value(LAPPENDMODE), Value(GLOBALSR()), Value(static_cast<double>(number())),
                     expensewindows_cpp::ctl(*this, names::DLYHDRWINDOW::Ctl::ODCDLYENTRYNO())});
}

// Takes out the entry that TBFORMLOAD made. The first four values must be built the same way in
// both methods, or the entry would not be matched.
Value DLYHDRWINDOW::TBFORMUNLOAD(rt::Args a) {
    if (GOGLOBALTABLE.is_object())
        rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::DELREC(),
                 {Value(MACHINEID), Value(LAPPENDMODE), Value(GLOBALSR()), Value(static_cast<double>(number())), a[0],
                  Value("T")});
    return Value(true);
}

// Fills the form for a new template: the next free number, the program's current date and a credit
// entry. The account and remark are blanked with spaces, 7 for the code, 30 for the name and 255
// for the remark.
Value DLYHDRWINDOW::TBINIT(rt::Args) {
    expensewindows_cpp::set_value(*this, names::DLYHDRWINDOW::Ctl::ODCDLYENTRYNO(),
                                  Value(static_cast<double>(ex::next_template_number())));
    expensewindows_cpp::set_value(*this, names::DLYHDRWINDOW::Ctl::ODCDLYENTRYDATE(),
                                  rt::access(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE()));
    expensewindows_cpp::set_value(*this, names::DLYHDRWINDOW::Ctl::ODCDLYACISNO(), Value(std::string(7, ' ')));
    expensewindows_cpp::set_value(*this, names::DLYHDRWINDOW::Ctl::ODCDLYACNAME(), Value(std::string(30, ' ')));
    expensewindows_cpp::set_value(*this, names::DLYHDRWINDOW::Ctl::ODCDLYTOTAMT(), Value(0.0));
    expensewindows_cpp::set_value(*this, names::DLYHDRWINDOW::Ctl::ODCDLYCRDR(), Value("C"));
    expensewindows_cpp::set_value(*this, names::DLYHDRWINDOW::Ctl::ODCDLYREMARK(), Value(std::string(255, ' ')));
    // Keeps the running total equal to the 0 just put in the box.
    PHDRAMT = 0;
    return Value(true);
}

// Loads a stored template. The bound fields come first, then the account code, whose name is
// looked up because the header stores only the code.
Value DLYHDRWINDOW::TBREAD(rt::Args) {
    Value s = server_value();
    ui::read_fields(*this, DLYHDRWINDOW_decl::kFields, s);
    const std::string code =
        rt::string_or_empty(rt::send(s, dbf::msg::FIELDGET(), {Value(names::DLYEXHDR::Fld::DLYACISNO())}));
    expensewindows_cpp::set_value(*this, names::DLYHDRWINDOW::Ctl::ODCDLYACISNO(), Value(code));
    expensewindows_cpp::set_value(*this, names::DLYHDRWINDOW::Ctl::ODCDLYACNAME(), Value(account_name(code)));
    // Starts from the total as stored, which read_fields has just put in the box; the lines are
    // not added up here.
    PHDRAMT = tables::num(expensewindows_cpp::value_of(*this, names::DLYHDRWINDOW::Ctl::ODCDLYTOTAMT()));
    return Value(true);
}

Value DLYHDRWINDOW::TBUPDATE(rt::Args a) {
    Value s = server_value();
    // Has to come before write_fields, which stores whatever the total box holds in DLYTOTAMT.
    show_total();
    ui::write_fields(*this, DLYHDRWINDOW_decl::kFields, s);
    rt::send(s, dbf::msg::FIELDPUT(),
             {Value(names::DLYEXHDR::Fld::DLYACISNO()),
              expensewindows_cpp::value_of(*this, names::DLYHDRWINDOW::Ctl::ODCDLYACISNO())});
    // The base class is called last, when all the fields have been put into the record.
    return ui::TBFORM::TBUPDATE(a);
}

// Returns the message to show, or an empty string when the record may be saved. Checks stop at the
// first failure, and the focus goes to the box that needs attention.
Value DLYHDRWINDOW::TBVALIDATERECORD(rt::Args) {
    const Value d = expensewindows_cpp::value_of(*this, names::DLYHDRWINDOW::Ctl::ODCDLYENTRYDATE());
    // An empty date box can hold a date value of 0, so testing the type alone is not enough.
    if (!d.is_date() || d.date_value() == 0) {
        expensewindows_cpp::focus(*this, names::DLYHDRWINDOW::Ctl::ODCDLYENTRYDATE());
        return Value("Empty Date");
    }
    if (rt::alltrim(rt::string_or_empty(expensewindows_cpp::value_of(*this, names::DLYHDRWINDOW::Ctl::ODCDLYACISNO())))
            .empty()) {
        expensewindows_cpp::focus(*this, names::DLYHDRWINDOW::Ctl::ODCDLYACISNO());
        return Value("Empty Account");
    }
    // A typed number of another template would join its lines to that one.
    if (APPENDRECORD && ex::template_number_used(number())) {
        expensewindows_cpp::focus(*this, names::DLYHDRWINDOW::Ctl::ODCDLYENTRYNO());
        return Value("Duplicate Template No\r\nNot Allowed");
    }
    return Value("");
}

Value DLYHDRWINDOW::TBSETFOCUS(rt::Args) {
    expensewindows_cpp::focus(*this, names::DLYHDRWINDOW::Ctl::ODCDLYENTRYDATE());
    return Value(true);
}

Value DLYHDRWINDOW::TBFORMAT(rt::Args a) {
    expensewindows_cpp::focus(*this, names::DLYHDRWINDOW::Ctl::ODCDLYENTRYDATE());
    // The number can be typed only in append mode. Lines are tied to their template by this
    // number, so changing it on a stored template would leave its lines behind.
    expensewindows_cpp::enable(*this, names::DLYHDRWINDOW::Ctl::ODCDLYENTRYNO(), LAPPENDMODE);
    return ui::TBFORM::TBFORMAT(a);
}

// Limits the line table to the template on the form by using the same key as top and bottom scope;
// template 42 uses "000042" for both.
Value DLYHDRWINDOW::SETSCOPE(rt::Args) {
    if (!ODLYEXDTL.is_object()) return Value(true);
    const Value key(six(static_cast<double>(number())));
    rt::assign(ODLYEXDTL, dbf::msg::ORDERTOPSCOPE(), key);
    rt::assign(ODLYEXDTL, dbf::msg::ORDERBOTTOMSCOPE(), key);
    // The table may stand on a line of another template, so it moves to the first line inside the
    // new scope before the grid is drawn again.
    rt::send(ODLYEXDTL, dbf::msg::GOTOP());
    rt::send(TBDETAILBROWSER, gui::msg::REFRESH());
    return Value(true);
}

// Fills in the account name after a code is entered; a[0] is the entered code. A blank code clears
// the name, so an old name does not stay beside it. The result is always true, so this step never
// holds the user in the box.
Value DLYHDRWINDOW::TBSLEVALID_DLYACISNO(rt::Args a) {
    if (rt::alltrim(rt::string_or_empty(a[0])).empty()) {
        expensewindows_cpp::set_value(*this, names::DLYHDRWINDOW::Ctl::ODCDLYACNAME(), Value(""));
        return Value(true);
    }
    // Nothing is sought here: the name comes from the record on which the code box's own table
    // already stands.
    if (core::TableOf<ACCOUNT>* s = expensewindows_cpp::lookup_server(*this, names::DLYHDRWINDOW::Ctl::ODCDLYACISNO()))
        expensewindows_cpp::set_value(*this, names::DLYHDRWINDOW::Ctl::ODCDLYACNAME(),
                                      Value(tables::field_text(*s, names::ACCOUNT::Fld::ACNAME())));
    return Value(true);
}

// The same in the other direction: picking a name puts its code into the code box, and the code is
// what TBUPDATE stores.
Value DLYHDRWINDOW::TBSLEVALID_DLYACNAME(rt::Args) {
    if (core::TableOf<ACCOUNT>* s = expensewindows_cpp::lookup_server(*this, names::DLYHDRWINDOW::Ctl::ODCDLYACNAME()))
        expensewindows_cpp::set_value(*this, names::DLYHDRWINDOW::Ctl::ODCDLYACISNO(),
                                      Value(tables::field_text(*s, names::ACCOUNT::Fld::ACISNO())));
    return Value(true);
}

Value DLYHDRWINDOW::DESTROY(rt::Args a) {
    // The line table was opened by this form in POSTINIT, so it is closed here, before the base
    // class takes the window down.
    if (ODLYEXDTL.is_object()) rt::send(ODLYEXDTL, dbf::msg::CLOSE());
    ODLYEXDTL = Value();
    return ui::TBFORM::DESTROY(a);
}

const rt::Class& DLYHDRWINDOW::static_class() {
    using W = DLYHDRWINDOW;
    static const rt::Class& c =
        ui::window_class<W>("DLYHDRWINDOW", ui::TBFORM::static_class(), DLYHDRWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}

// ---- DLYDTLWINDOW --------------------------------------------------------------------------

namespace DLYDTLWINDOW_decl {
// As in the header form, the account boxes are not in kBindings; only the amount and the remark
// are bound to fields.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCEXACISNO",
     &lkc::EACCOUNTCODESLE,
     ControlKind::Edit,
     "",
     {5, 12, 50, 12},
     expensewindows_cpp::kUpper,
     "Account Name"},
    {101,
     "ODCEXACNAME",
     &lkc::EACCOUNTNAMESLE,
     ControlKind::Edit,
     "",
     {58, 12, 200, 12},
     expensewindows_cpp::kUpper,
     "Account Name"},
    {102, "ODCEXAMOUNT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {262, 12, 60, 12}, kRight, "Amount"},
    {103,
     "ODCEXREMARK",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {58, 28, 264, 12},
     expensewindows_cpp::kEdit,
     "Remark"},
    {104, "ODCSC_EXACISNO", &uic::TBFIXEDTEXT, ControlKind::Text, "Account Name", {5, 2, 52, 9}},
    {105, "ODCSC_EXACNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "_", {60, 2, 10, 9}},
    {106, "ODCSC_EXAMOUNT", &uic::TBFIXEDTEXT, ControlKind::Text, "Amount", {262, 2, 40, 9}},
    {107, "ODCSC_EXREMARK", &uic::TBFIXEDTEXT, ControlKind::Text, "Remark", {5, 29, 50, 9}},
};
constexpr ui::WindowDecl kWindow{
    "DlyDtlWindow", {0, 0, 328, 44}, "Expenses Detail", {"Microsoft Sans Serif", 8}, kControls};
constexpr ui::FieldBinding kBindings[] = {
    {&names::DLYDTLWINDOW::Ctl::ODCEXAMOUNT,
     &names::DLYEXDTL::Fld::EXAMOUNT,
     0,
     {&fsc::NUMERICFS, "10,2"}},  // the line takes 10 digits of the field's 12
    {&names::DLYDTLWINDOW::Ctl::ODCEXREMARK, &names::DLYEXDTL::Fld::EXREMARK},
};
constexpr ui::FieldsDecl kFields{&names::tables_accounts::cls::DLYEXDTL, kBindings};
}  // namespace DLYDTLWINDOW_decl

Value DLYDTLWINDOW::INIT(rt::Args a) {
    begin(DLYDTLWINDOW_decl::kWindow, a);
    bold_labels(*this, DLYDTLWINDOW_decl::kControls);
    ui::give_field_specs(*this, DLYDTLWINDOW_decl::kFields);
    finish(DLYDTLWINDOW_decl::kWindow, a);
    return Value();
}

// Gives the header form this line belongs to, or null when there is none or the master is another
// kind of window. Callers then skip the template number and the total.
DLYHDRWINDOW* DLYDTLWINDOW::master() {
    return dynamic_cast<DLYHDRWINDOW*>(TBMASTERWINDOW.is_object() ? TBMASTERWINDOW.object_value() : nullptr);
}

Value DLYDTLWINDOW::POSTINIT(rt::Args a) {
    account_lists(*this, names::DLYDTLWINDOW::Ctl::ODCEXACISNO(), names::DLYDTLWINDOW::Ctl::ODCEXACNAME());
    return ui::TBFORM::POSTINIT(a);
}

// Blanks the boxes for a new line and starts the user at the account code. The header's total is
// left alone, since a line that is not stored adds nothing to it.
Value DLYDTLWINDOW::TBINIT(rt::Args) {
    expensewindows_cpp::set_value(*this, names::DLYDTLWINDOW::Ctl::ODCEXACISNO(), Value(std::string(7, ' ')));
    expensewindows_cpp::set_value(*this, names::DLYDTLWINDOW::Ctl::ODCEXACNAME(), Value(std::string(30, ' ')));
    expensewindows_cpp::set_value(*this, names::DLYDTLWINDOW::Ctl::ODCEXAMOUNT(), Value(0.0));
    expensewindows_cpp::set_value(*this, names::DLYDTLWINDOW::Ctl::ODCEXREMARK(), Value(std::string(80, ' ')));
    expensewindows_cpp::focus(*this, names::DLYDTLWINDOW::Ctl::ODCEXACISNO());
    return Value(true);
}

Value DLYDTLWINDOW::TBREAD(rt::Args) {
    Value s = server_value();
    ui::read_fields(*this, DLYDTLWINDOW_decl::kFields, s);
    const std::string code =
        rt::string_or_empty(rt::send(s, dbf::msg::FIELDGET(), {Value(names::DLYEXDTL::Fld::EXACISNO())}));
    expensewindows_cpp::set_value(*this, names::DLYDTLWINDOW::Ctl::ODCEXACISNO(), Value(code));
    // The line record keeps only the code, so the name is looked up each time the line is read.
    expensewindows_cpp::set_value(*this, names::DLYDTLWINDOW::Ctl::ODCEXACNAME(), Value(account_name(code)));
    expensewindows_cpp::focus(*this, names::DLYDTLWINDOW::Ctl::ODCEXACISNO());
    // Takes the line's amount out of the header's PHDRAMT while it is open; the header's box does
    // not change. Saving, deleting or cancelling calls show_total, which sets PHDRAMT again from
    // the stored lines.
    if (DLYHDRWINDOW* m = master())
        m->PHDRAMT -= tables::num(expensewindows_cpp::value_of(*this, names::DLYDTLWINDOW::Ctl::ODCEXAMOUNT()));
    return Value(true);
}

// Works like the header's check: a message refuses the line, an empty string lets it through. The
// test is on the account code, while the focus goes to the name box.
Value DLYDTLWINDOW::TBVALIDATERECORD(rt::Args) {
    if (rt::alltrim(rt::string_or_empty(expensewindows_cpp::value_of(*this, names::DLYDTLWINDOW::Ctl::ODCEXACISNO())))
            .empty()) {
        expensewindows_cpp::focus(*this, names::DLYDTLWINDOW::Ctl::ODCEXACNAME());
        return Value("Empty Account");
    }
    // Amounts have two decimals, so anything nearer to zero than half a cent counts as zero: 0.004
    // is refused and 0.01 is taken. The sign is ignored, so -5 passes.
    if (std::fabs(tables::num(expensewindows_cpp::value_of(*this, names::DLYDTLWINDOW::Ctl::ODCEXAMOUNT()))) < 0.005) {
        expensewindows_cpp::focus(*this, names::DLYDTLWINDOW::Ctl::ODCEXAMOUNT());
        return Value("Invalid Amount");
    }
    return Value("");
}

Value DLYDTLWINDOW::TBUPDATE(rt::Args a) {
    Value s = server_value();
    DLYHDRWINDOW* m = master();
    // The template number is what ties the line to its header, and it is taken from the header's
    // box at the moment of saving.
    if (m)
        rt::send(s, dbf::msg::FIELDPUT(),
                 {Value(names::DLYEXDTL::Fld::EXENTRYNO()), Value(static_cast<double>(m->number()))});
    rt::send(s, dbf::msg::FIELDPUT(),
             {Value(names::DLYEXDTL::Fld::EXACISNO()),
              expensewindows_cpp::value_of(*this, names::DLYDTLWINDOW::Ctl::ODCEXACISNO())});
    ui::write_fields(*this, DLYDTLWINDOW_decl::kFields, s);
    Value r = ui::TBFORM::TBUPDATE(a);
    // Must follow the base class's update, because the total is read from stored lines and this
    // line has to be among them.
    if (m) m->show_total();
    return r;
}

Value DLYDTLWINDOW::TBDELETE(rt::Args a) {
    Value r = ui::TBFORM::TBDELETE(a);
    // Asked for after the base class has done the delete, so that the amount of the removed line
    // is no longer counted.
    if (DLYHDRWINDOW* m = master()) m->show_total();
    return r;
}

// Nothing was stored, so the header shows the same total as before; the call is needed to undo
// what TBREAD took out of PHDRAMT.
Value DLYDTLWINDOW::TBCANCEL(rt::Args a) {
    Value r = ui::TBFORM::TBCANCEL(a);
    if (DLYHDRWINDOW* m = master()) m->show_total();
    return r;
}

// Keeps the line's account name in step with its code, in the same way as the header form does.
Value DLYDTLWINDOW::TBSLEVALID_EXACISNO(rt::Args a) {
    if (rt::alltrim(rt::string_or_empty(a[0])).empty()) {
        expensewindows_cpp::set_value(*this, names::DLYDTLWINDOW::Ctl::ODCEXACNAME(), Value(""));
        return Value(true);
    }
    if (core::TableOf<ACCOUNT>* s = expensewindows_cpp::lookup_server(*this, names::DLYDTLWINDOW::Ctl::ODCEXACISNO()))
        expensewindows_cpp::set_value(*this, names::DLYDTLWINDOW::Ctl::ODCEXACNAME(),
                                      Value(tables::field_text(*s, names::ACCOUNT::Fld::ACNAME())));
    return Value(true);
}

// Picking the line's account by name sets the code box, which is the value checked and stored.
Value DLYDTLWINDOW::TBSLEVALID_EXACNAME(rt::Args) {
    if (core::TableOf<ACCOUNT>* s = expensewindows_cpp::lookup_server(*this, names::DLYDTLWINDOW::Ctl::ODCEXACNAME()))
        expensewindows_cpp::set_value(*this, names::DLYDTLWINDOW::Ctl::ODCEXACISNO(),
                                      Value(tables::field_text(*s, names::ACCOUNT::Fld::ACISNO())));
    return Value(true);
}

const rt::Class& DLYDTLWINDOW::static_class() {
    using W = DLYDTLWINDOW;
    static const rt::Class& c =
        ui::window_class<W>("DLYDTLWINDOW", ui::TBFORM::static_class(), DLYDTLWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}

// ---- CREATEVOUCHERWIN ----------------------------------------------------------------------

namespace CREATEVOUCHERWIN_decl {
// The series box is disabled: it is filled from the voucher type picked by name. The day, the
// month list and the two date boxes are switched on and off by enable_for_basis.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCSC_MVHVTSERIES", &uic::TBFIXEDTEXT, ControlKind::Text, "Voucher Type:", {5, 7, 58, 10}},
    {101,
     "ODCMVHVTSERIES",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {66, 5, 25, 12},
     expensewindows_cpp::kEdit | gui::WS_DISABLED,
     "Voucher Type"},
    {102,
     "ODCMVHVTNAME",
     &lkc::EVNTYPENAMESLE,
     ControlKind::Edit,
     "",
     {94, 5, 150, 12},
     expensewindows_cpp::kUpper,
     "Voucher Type"},
    {103, "ODCSC_MBASIS", &uic::TBFIXEDTEXT, ControlKind::Text, "Voucher Basis", {5, 25, 58, 10}},
    {104, "ODCMBASIS", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {66, 23, 60, 40}, kList, "Voucher Basis"},
    {105,
     "OCCPBMONTHLIST",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Month List",
     {132, 22, 60, 14},
     0,
     "Month List"},
    {106, "ODCSC_MDAY", &uic::TBFIXEDTEXT, ControlKind::Text, "Day", {200, 25, 20, 10}},
    {107, "ODCMDAY", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {222, 23, 22, 12}, kRight, "Day"},
    {108, "ODCSC_MDATEFROM", &uic::TBFIXEDTEXT, ControlKind::Text, "Date From", {5, 43, 58, 10}},
    {109,
     "ODCMDATEFROM",
     &uic::TBDATESLE,
     ControlKind::Edit,
     "",
     {66, 41, 60, 12},
     expensewindows_cpp::kEdit,
     "Date From"},
    {110, "ODCSC_MDATEUPTO", &uic::TBFIXEDTEXT, ControlKind::Text, "Upto", {132, 43, 25, 10}},
    {111, "ODCMDATEUPTO", &uic::TBDATESLE, ControlKind::Edit, "", {160, 41, 60, 12}, expensewindows_cpp::kEdit, "Upto"},
    {112, "ODCSC_MAMOUNT", &uic::TBFIXEDTEXT, ControlKind::Text, "Voucher Amount", {5, 61, 60, 10}},
    {113, "ODCMAMOUNT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {66, 59, 60, 12}, kRight, "Voucher Amount"},
    {114,
     "ODCTXTAMTNOTE",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "( If Amount is 0 Than Consider Template Amount)",
     {130, 61, 190, 10}},
    {115,
     "OCCPBCREATEVOUCHER",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Create V&oucher",
     {80, 80, 80, 16},
     0,
     "Create Voucher"},
    {116, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {170, 80, 60, 16}, 0, "Exit"},
    {117,
     "ODCTXTNOTE",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Important Note : Generate Vouchers Excluding Sundays and National Holidays",
     {5, 102, 315, 10}},
};
constexpr ui::WindowDecl kWindow{
    "CreateVoucherWin", {0, 0, 325, 118}, "Create Voucher", {"Microsoft Sans Serif", 8}, kControls};
// None of these boxes belongs to a table field; the bindings only give them their formats, such as
// two digits for the day and 12,2 for the amount. The values are read directly in PBCREATEVOUCHER.
constexpr ui::FieldBinding kBindings[] = {
    {&names::CREATEVOUCHERWIN::Ctl::ODCMVHVTSERIES, nullptr, ui::kOwnValue, &fsc::CHARACTER3},
    {&names::CREATEVOUCHERWIN::Ctl::ODCMDAY, nullptr, ui::kOwnValue, {&fsc::NUMERICFS, "2,0"}},
    {&names::CREATEVOUCHERWIN::Ctl::ODCMDATEFROM, nullptr, ui::kOwnValue, &fsc::DATEFSYYYY},
    {&names::CREATEVOUCHERWIN::Ctl::ODCMDATEUPTO, nullptr, ui::kOwnValue, &fsc::DATEFSYYYY},
    {&names::CREATEVOUCHERWIN::Ctl::ODCMAMOUNT, nullptr, ui::kOwnValue, {&fsc::NUMERICFS, "12,2"}},
};
constexpr ui::FieldsDecl kFields{&names::tables_accounts::cls::VHEADER, kBindings};
}  // namespace CREATEVOUCHERWIN_decl

Value CREATEVOUCHERWIN::INIT(rt::Args a) {
    begin(CREATEVOUCHERWIN_decl::kWindow, a);
    bold_labels(*this, CREATEVOUCHERWIN_decl::kControls);
    ui::give_field_specs(*this, CREATEVOUCHERWIN_decl::kFields);
    finish(CREATEVOUCHERWIN_decl::kWindow, a);
    return Value();
}

Value CREATEVOUCHERWIN::POSTINIT(rt::Args a) {
    // The voucher type list is made only when the program has the browser class for it.
    if (rt::is_class(names::accounts_windows_masters::cls::VNTYPEBROWSER()))
        rt::send(expensewindows_cpp::ctl(*this, names::CREATEVOUCHERWIN::Ctl::ODCMVHVTNAME()),
                 names::reports::msg::CREATETABLE(), {Value(), Value(), Value(true)});
    // rt::Array counts from 1, so get(1) is the first element: the template number that
    // DLYBROWSER::CREATEVOUCHER put there.
    if (a[1].is_array() && a[1].array_value().size() > 0) MENTRYNO = tables::num(a[1].array_value().get(1));
    rt::send(expensewindows_cpp::ctl(*this, names::CREATEVOUCHERWIN::Ctl::ODCMBASIS()), gui::msg::FILLUSING(),
             {Value(rt::Array{Value(rt::Array{Value("Monthly"), Value("M")}),
                              Value(rt::Array{Value("Daily"), Value("D")})})});
    expensewindows_cpp::set_value(*this, names::CREATEVOUCHERWIN::Ctl::ODCMBASIS(), Value("M"));
    const Value today = rt::access(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE());
    // Falls back on the system date when the program's current date is not a date.
    const rt::Ymd d = rt::day_to_ymd(today.is_date() ? today.date_value() : rt::today());
    // An empty date gives month 0, and the range is then left as it is. Otherwise it covers the
    // whole month: 17 February 2026 gives 01/02/2026 to 28/02/2026.
    if (d.month != 0) {
        expensewindows_cpp::set_value(*this, names::CREATEVOUCHERWIN::Ctl::ODCMDATEFROM(),
                                      Value::date(rt::ymd_to_day(d.year, d.month, 1)));
        expensewindows_cpp::set_value(*this, names::CREATEVOUCHERWIN::Ctl::ODCMDATEUPTO(),
                                      Value::date(rt::ymd_to_day(d.year, d.month, rt::days_in_month(d.year, d.month))));
    }
    // Called after the basis is set to "M", so the dialog opens with the day and the month list
    // usable and the date range disabled.
    enable_for_basis();
    return ui::TBDIALOGWINDOW::POSTINIT(a);
}

Value CREATEVOUCHERWIN::SHOW(rt::Args a) {
    // The window is centred before the base class shows it.
    SHOWINCENTER({});
    return ui::TBDIALOGWINDOW::SHOW(a);
}

// Monthly vouchers use the month list and a day of the month, all others use the date range; only
// the boxes of the chosen basis are enabled. It reads the combo box itself, so it can be called at
// any time after the list is filled.
void CREATEVOUCHERWIN::enable_for_basis() {
    const bool monthly = rt::alltrim(rt::string_or_empty(
                             expensewindows_cpp::value_of(*this, names::CREATEVOUCHERWIN::Ctl::ODCMBASIS()))) == "M";
    expensewindows_cpp::enable(*this, names::CREATEVOUCHERWIN::Ctl::ODCMDATEFROM(), !monthly);
    expensewindows_cpp::enable(*this, names::CREATEVOUCHERWIN::Ctl::ODCMDATEUPTO(), !monthly);
    expensewindows_cpp::enable(*this, names::CREATEVOUCHERWIN::Ctl::OCCPBMONTHLIST(), monthly);
    expensewindows_cpp::enable(*this, names::CREATEVOUCHERWIN::Ctl::ODCMDAY(), monthly);
}

Value CREATEVOUCHERWIN::LISTBOXSELECT(gui::EVENT* e) {
    Value r = ui::TBDIALOGWINDOW::LISTBOXSELECT(e);
    auto* c = dynamic_cast<gui::CONTROLEVENT*>(e);
    // Other list boxes in the window leave the enabled state alone. The base class handles the
    // event first, and the basis is read afterwards.
    if (c && c->NAMESYM() == names::accounts_windows::control::MBASIS()) enable_for_basis();
    return r;
}

// Copies the series of the chosen voucher type into the disabled series box, from which
// PBCREATEVOUCHER takes it. Without a table behind the name box the series stays as it was.
Value CREATEVOUCHERWIN::TBSLEVALID_MVHVTNAME(rt::Args) {
    if (core::TableOf<VNTYPE>* s =
            expensewindows_cpp::lookup_server(*this, names::CREATEVOUCHERWIN::Ctl::ODCMVHVTNAME()))
        expensewindows_cpp::set_value(*this, names::CREATEVOUCHERWIN::Ctl::ODCMVHVTSERIES(),
                                      Value(tables::field_text(*s, names::VNTYPE::Fld::VTSERIES())));
    return Value(true);
}

Value CREATEVOUCHERWIN::PBMONTHLIST(rt::Args) {
    // The months are built on the first call and kept, so opening the list again works on the same
    // rows. Arrays of different lengths are rebuilt together, since the row in one stands for the
    // same month in the other.
    if (MNTHARRAY.empty() || MNTHARRAY.size() != MNTHRNGARRAY.size()) {
        MNTHARRAY = rt::Array();
        MNTHRNGARRAY = rt::Array();
        const Value start = rt::access(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY());
        for (const ex::Month& m : ex::financial_months(start.is_date() ? start.date_value() : 0)) {
            MNTHARRAY.add(Value(rt::Array{Value(m.text)}));
            // The order of these six values is relied on by PBCREATEVOUCHER, which reads the
            // selection as element 2, the month as 5 and the year as 6. Each month starts out
            // selected.
            MNTHRNGARRAY.add(Value(rt::Array{Value(m.text), Value(true), Value::date(m.first), Value::date(m.last),
                                             Value(m.month), Value(m.year)}));
        }
    }
    core::ui().select_rows_at(Value(this), MNTHARRAY, MNTHRNGARRAY, " Month ", gui::make_point({size().width, 0}), 12,
                              0);
    return Value(true);
}

// Turns the dialog's choices into a list of dates, has ex::generate make the vouchers and reports
// the result. The two bases differ only in how the dates are found.
Value CREATEVOUCHERWIN::PBCREATEVOUCHER(rt::Args) {
    const bool monthly = rt::alltrim(rt::string_or_empty(
                             expensewindows_cpp::value_of(*this, names::CREATEVOUCHERWIN::Ctl::ODCMBASIS()))) == "M";
    const int day =
        static_cast<int>(tables::num(expensewindows_cpp::value_of(*this, names::CREATEVOUCHERWIN::Ctl::ODCMDAY())));
    // The day matters only for monthly vouchers, so a daily run is not stopped by an empty day
    // box. This check comes before the status text is set, so leaving here needs no clean-up.
    if (monthly && day <= 0) {
        core::ui().info_box(GOMAINWINDOW, "Error", "Days Should Be Greater Than 0");
        return Value(false);
    }
    core::ui().status_text("Generating Voucher Please Wait.. ");
    std::vector<int32_t> dates;
    if (!monthly) {
        const Value from = expensewindows_cpp::value_of(*this, names::CREATEVOUCHERWIN::Ctl::ODCMDATEFROM()),
                    upto = expensewindows_cpp::value_of(*this, names::CREATEVOUCHERWIN::Ctl::ODCMDATEUPTO());
        // A box without a date counts as 0, and the move of "Date From" below is then skipped.
        const int32_t f = from.is_date() ? from.date_value() : 0, u = upto.is_date() ? upto.date_value() : 0;
        dates = ex::daily_dates(f, u);
        // The walk leaves "Date From" on the day after "Upto".
        if (f != 0 && u >= f)
            expensewindows_cpp::set_value(*this, names::CREATEVOUCHERWIN::Ctl::ODCMDATEFROM(), Value::date(u + 1));
    } else {
        std::vector<ex::Month> months;
        // Reads the rows in the order PBMONTHLIST wrote them, counting from 1. If the array has no
        // rows, months stays empty.
        for (size_t i = 1; i <= MNTHRNGARRAY.size(); ++i) {
            const rt::Array row = MNTHRNGARRAY.get(i).array_value();
            ex::Month m;
            m.selected = rt::is_true(row.get(2));
            m.month = static_cast<int>(tables::num(row.get(5)));
            m.year = static_cast<int>(tables::num(row.get(6)));
            // A row without a month number is left out. Months that are not selected are still
            // passed on, with their flag, for monthly_dates to deal with.
            if (m.month) months.push_back(m);
        }
        dates = ex::monthly_dates(months, day);
    }
    // As the note in the window says, an amount of 0 stands for the template's own amount; it is
    // passed on unchanged.
    const double amount = tables::num(expensewindows_cpp::value_of(*this, names::CREATEVOUCHERWIN::Ctl::ODCMAMOUNT()));
    const int made = ex::generate(
        static_cast<long>(MENTRYNO),
        rt::string_or_empty(expensewindows_cpp::value_of(*this, names::CREATEVOUCHERWIN::Ctl::ODCMVHVTSERIES())), dates,
        amount);
    core::ui().status_text("");
    // The count decides the message: above 0 the run is done, and 0 is explained by whether there
    // were any dates. A negative result shows nothing here.
    if (made > 0)
        core::ui().info_box(GOMAINWINDOW, "Information", "Completed");
    else if (made == 0)
        core::ui().info_box(GOMAINWINDOW, "Information",
                            dates.empty() ? "No voucher was made: the dates chosen hold no day to make one for."
                                          : "No voucher was made: template " + std::to_string(static_cast<long>(MENTRYNO)) +
                                                " was not found.");
    return Value(true);
}

Value CREATEVOUCHERWIN::PBEXIT(rt::Args) {
    // Closes the dialog with result 0; no vouchers are made on this path.
    ENDDIALOG({Value(0)});
    return Value(true);
}

const rt::Class& CREATEVOUCHERWIN::static_class() {
    using W = CREATEVOUCHERWIN;
    // The class is tied to the same kWindow that INIT passes to begin and finish, so the layout is
    // declared in one place.
    static const rt::Class& c =
        ui::window_class<W>("CREATEVOUCHERWIN", ui::TBDIALOGWINDOW::static_class(), CREATEVOUCHERWIN_decl::kWindow)
            .declared()
            .build();
    return c;
}

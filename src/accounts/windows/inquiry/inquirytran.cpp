/*
 * Shows the ledger lines that match a query, with totals, and derives balance tables from them.
 * CHANGEPARAM clears and opens the query fields; SHOWDETAILS locks them, builds condition_ and
 * fills the transactions grid. For one account the grid holds rows copied from the ledger,
 * otherwise it stands on the filtered ledger_ itself. The daily, monthly and flow views fill a
 * second grid on the same spot, and CHANGEBROWSER swaps the two. POSTINIT opens the tables that
 * DESTROY closes.
 */
#include "accounts/windows/inquiry/inquirytran.h"

#include "accounts/inquiry/inquiry.h"
#include "accounts/inquiry/names.cls.h"
#include "accounts/names.var.h"
#include "accounts/windows/inquiry/balancewindow.names.h"
#include "accounts/windows/inquiry/inquirytran.names.h"
#include "accounts/windows/inquiry/names.cls.h"
#include "accounts/windows/inquiry/names.msg.h"
#include "accounts/windows/names.control.h"
#include "core/arraydecl.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/names.fn.h"
#include "core/serverhelp.h"
#include "platform/dbf/messages.h"
#include "platform/gui/edit.h"
#include "platform/gui/event.h"
#include "platform/gui/event.names.h"
#include "platform/gui/grid.h"
#include "platform/gui/grid.names.h"
#include "platform/gui/listbox.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.names.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/kit/byname.h"
#include "ui/controls/names.cls.h"
#include "ui/core/names.cls.h"
#include "ui/dialogs/paramwin.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.cls.h"
#include "ui/lookups/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/words.h"

namespace grc = names::ui_grid::cls;
namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace INQUIRETRANWINDOW_decl {

using gui::ControlKind;
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
// Upper case is forced for the account code alone; the other edits take kEdit.
constexpr uint32_t kCaps = gui::ES_UPPERCASE | kEdit;
// A drop-down list takes no typed text, so a choice is one of the filled entries or none, which is
// what it_choice relies on.
constexpr uint32_t kList = gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL;
// Adjacent literals join into one long underscore rule. It is a macro so that both line controls
// can use it inside the constant table, and it is undefined after it.
#define IT_LINE                                                                                                        \
    "________________________________________________________________________________________________________________" \
    "_______________"

// The positions are only a start for some controls. The two grids are declared one above the
// other, each about half of the group box, and CHANGEBROWSER stretches both over the whole of it.
// Show Details is moved onto Change by POSTINIT. A combo box's height of 72 includes its dropped
// list, as is usual on Windows.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCMACISNO",
     &lkc::EACCOUNTCODESLE,
     ControlKind::Edit,
     "",
     {149, 5, 54, 12},
     kCaps,
     "Account Name-Check Balances"},
    {101,
     "ODCMACNAME",
     &lkc::EACCOUNTNAMESLE,
     ControlKind::Edit,
     "",
     {207, 5, 212, 12},
     kEdit,
     "Account Name-Check Balances"},
    {102,
     "ODCCOMPARISON1",
     &names::ui_core::cls::TBCOMBOBOXCOMPARISON,
     ControlKind::ComboBox,
     "",
     {10, 48, 30, 72},
     kList,
     ""},
    {103,
     "ODCCOMPARISON2",
     &names::ui_core::cls::TBCOMBOBOXCOMPARISON,
     ControlKind::ComboBox,
     "",
     {10, 63, 30, 72},
     kList,
     ""},
    {104, "ODCMDATE1", &uic::TBDATESLE, ControlKind::Edit, "", {44, 48, 49, 12}, kEdit, "Date Range"},
    {105, "ODCMDATE2", &uic::TBDATESLE, ControlKind::Edit, "", {44, 63, 49, 12}, kEdit, "Date Range"},
    {106, "ODCMVTYPE1", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {109, 48, 87, 72}, kList, "Voucher No-Query"},
    {107, "ODCMVTYPE2", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {109, 63, 87, 72}, kList, "Voucher No-Query"},
    {108, "ODCMVNO1", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {205, 48, 53, 12}, kEdit, "Voucher No-Query"},
    {109, "ODCMVNO2", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {205, 63, 53, 12}, kEdit, "Voucher No-Query"},
    {110,
     "ODCMREFVNO1",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {285, 48, 53, 12},
     kEdit,
     "Reference Voucher No-Query"},
    {111,
     "ODCMREFVNO2",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {285, 63, 53, 12},
     kEdit,
     "Reference Voucher No-Query"},
    {112,
     "ODCMDEBITAMT1",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {366, 48, 53, 12},
     kEdit,
     "Dr Balance Range-Query"},
    {113,
     "ODCMDEBITAMT2",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {366, 63, 53, 12},
     kEdit,
     "Dr Balance Range-Query"},
    {114,
     "ODCMCREDITAMT1",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {436, 48, 53, 12},
     kEdit,
     "Credit Balance-Query"},
    {115,
     "ODCMCREDITAMT2",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {436, 63, 53, 12},
     kEdit,
     "Credit Balance-Query"},
    {116,
     "ODCCOMPNARRATION",
     &names::ui_core::cls::TBCOMBOBOXCOMPARISON,
     ControlKind::ComboBox,
     "",
     {44, 79, 30, 72},
     kList,
     ""},
    {117, "ODCMNARRATION", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {74, 79, 415, 12}, kEdit, "Narration-Query"},
    {118,
     "OCCSHOWDETAILS",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "S&how Details",
     {359, 97, 72, 12},
     0,
     "Show Details Button"},
    {119,
     "ODCFTTRAN",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Transaction for A/c Name :",
     {42, 6, 106, 12},
     0,
     "Transaction for A/c Name :"},
    {120, "ODCFTLINE1", &uic::TBFIXEDTEXT, ControlKind::Text, IT_LINE, {5, 17, 505, 10}, 0, ""},
    {121, "ODCFTDATE", &uic::TBFIXEDTEXT, ControlKind::Text, "Date", {53, 28, 32, 10}, 0, "Date"},
    {122, "ODCFTVOUCHERNO", &uic::TBFIXEDTEXT, ControlKind::Text, "Voucher No.", {154, 28, 50, 10}, 0, "Voucher No."},
    {123, "ODCFTREFVNO", &uic::TBFIXEDTEXT, ControlKind::Text, "Ref. V. No.", {284, 28, 48, 12}, 0, "Ref. V. No."},
    {124, "ODCFTDEBITAMT", &uic::TBFIXEDTEXT, ControlKind::Text, "Debit Amount", {363, 28, 53, 10}, 0, "Debit Amount"},
    {125,
     "ODCFTCREDITAMT",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Credit Amount",
     {433, 28, 56, 10},
     0,
     "Credit Amount"},
    {126, "ODCFTNARRATION", &uic::TBFIXEDTEXT, ControlKind::Text, "Narration:", {6, 79, 37, 12}, 0, "Narration:"},
    {127, "ODCFTLINE2", &uic::TBFIXEDTEXT, ControlKind::Text, IT_LINE, {4, 39, 505, 9}, 0, ""},
    {128, "ODCFTSEP1", &uic::TBFIXEDTEXT, ControlKind::Text, "__", {196, 48, 9, 11}, 0, "__"},
    {129, "ODCFTSEP2", &uic::TBFIXEDTEXT, ControlKind::Text, "__", {196, 63, 9, 12}, 0, "__"},
    {130,
     "ODCFTOPBAL",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Opening Balance:",
     {7, 99, 71, 12},
     0,
     "Opening Balance:"},
    {131, "ODCMOPBAL", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {80, 97, 66, 12}, kEdit | gui::ES_READONLY, ""},
    {132,
     "ODCFTCURBAL",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Current Balance:",
     {152, 99, 66, 12},
     0,
     "Current Balance:"},
    {133, "ODCMCURBAL", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {219, 97, 67, 12}, kEdit | gui::ES_READONLY, ""},
    {134,
     "ODCTRANSACTIONDETAIL",
     &grc::TBBROWSER,
     ControlKind::Custom,
     "",
     {2, 120, 509, 63},
     0,
     "Inquire Transaction"},
    {135, "ODCBALANCEDETAIL", &grc::TBBROWSER, ControlKind::Custom, "", {2, 183, 509, 63}, 0, "Inquire Transaction"},
    {136,
     "OCCCHANGEPARAM",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Change",
     {438, 97, 72, 12},
     0,
     "Change Parameters"},
    {137, "ODCGROUPDETAIL", &uic::TBGROUPBOX, ControlKind::GroupBox, "", {2, 113, 510, 135}, 0, ""},
    {138, "ODCGROUPPARAM", &uic::TBGROUPBOX, ControlKind::GroupBox, "", {3, 0, 507, 95}, 0, ""},
    {139,
     "OCCPBDAILYBAL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "F3 - &Daily Balance",
     {2, 249, 87, 13},
     0,
     "F3 - &Daily Balance"},
    {140,
     "OCCPBMONTHLYTOT",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "F4 - &Monthly Total",
     {90, 249, 87, 13},
     0,
     "F4 - &Monthly Total"},
    {141,
     "OCCPBACWISE",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "F5 - &Flow A/c Wise",
     {178, 249, 87, 13},
     0,
     "F5 - &Flow A/c Wise"},
    {142,
     "OCCPBGPWISE",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "F6 - Flow &Group Wise",
     {266, 249, 87, 12},
     0,
     "F6 - Flow &Group Wise"},
    {143, "OCCCHANGEBROWSER", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Back", {378, 249, 42, 13}, 0, "&Back"},
    {144, "OCCPBPRINT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Print", {423, 249, 42, 13}, 0, "&Print"},
    {145, "OCCDESTROY", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {469, 249, 42, 13}, 0, "E&xit"},
    {146,
     "ODCCMBBAL",
     &names::ui_core::cls::TBCOMBOBOXCOMPARISON,
     ControlKind::ComboBox,
     "",
     {288, 97, 68, 72},
     kList,
     ""},
};
#undef IT_LINE
// INIT lays out the window from this declaration and static_class registers the class with it, so
// both work from the same table.
constexpr ui::WindowDecl kWindow{
    "InquireTranWindow", {0, 0, 518, 264}, "Inquire Transaction", {"MS Shell Dlg", 8}, kControls};

// Controls that INIT gives the bold font: captions and buttons. The edits, lists and grids are
// left out.
const rt::Symbol kBold[] = {
    ::names::INQUIRETRANWINDOW::Ctl::OCCSHOWDETAILS(),  ::names::INQUIRETRANWINDOW::Ctl::ODCFTTRAN(),
    ::names::INQUIRETRANWINDOW::Ctl::ODCFTDATE(),       ::names::INQUIRETRANWINDOW::Ctl::ODCFTVOUCHERNO(),
    ::names::INQUIRETRANWINDOW::Ctl::ODCFTREFVNO(),     ::names::INQUIRETRANWINDOW::Ctl::ODCFTDEBITAMT(),
    ::names::INQUIRETRANWINDOW::Ctl::ODCFTCREDITAMT(),  ::names::INQUIRETRANWINDOW::Ctl::ODCFTNARRATION(),
    ::names::INQUIRETRANWINDOW::Ctl::ODCFTOPBAL(),      ::names::INQUIRETRANWINDOW::Ctl::ODCFTCURBAL(),
    ::names::INQUIRETRANWINDOW::Ctl::OCCCHANGEPARAM(),  ::names::INQUIRETRANWINDOW::Ctl::OCCPBDAILYBAL(),
    ::names::INQUIRETRANWINDOW::Ctl::OCCPBMONTHLYTOT(), ::names::INQUIRETRANWINDOW::Ctl::OCCPBACWISE(),
    ::names::INQUIRETRANWINDOW::Ctl::OCCPBGPWISE(),     ::names::INQUIRETRANWINDOW::Ctl::OCCCHANGEBROWSER(),
    ::names::INQUIRETRANWINDOW::Ctl::OCCPBPRINT(),      ::names::INQUIRETRANWINDOW::Ctl::OCCDESTROY()};
// The fields that make up the query, switched together by ENADISCONTROLS. The account code and
// name are left out because they stay locked when another window opened this one. The entries are
// functions, called at use, which lets the table be a constant.
constexpr rt::NameConstant kQuery[] = {
    &::names::INQUIRETRANWINDOW::Ctl::ODCMDATE1,      &::names::INQUIRETRANWINDOW::Ctl::ODCMDATE2,
    &::names::INQUIRETRANWINDOW::Ctl::ODCMVTYPE1,     &::names::INQUIRETRANWINDOW::Ctl::ODCMVTYPE2,
    &::names::INQUIRETRANWINDOW::Ctl::ODCMVNO1,       &::names::INQUIRETRANWINDOW::Ctl::ODCMVNO2,
    &::names::INQUIRETRANWINDOW::Ctl::ODCMREFVNO1,    &::names::INQUIRETRANWINDOW::Ctl::ODCMREFVNO2,
    &::names::INQUIRETRANWINDOW::Ctl::ODCMDEBITAMT1,  &::names::INQUIRETRANWINDOW::Ctl::ODCMDEBITAMT2,
    &::names::INQUIRETRANWINDOW::Ctl::ODCMCREDITAMT1, &::names::INQUIRETRANWINDOW::Ctl::ODCMCREDITAMT2,
    &::names::INQUIRETRANWINDOW::Ctl::ODCMNARRATION,  &::names::INQUIRETRANWINDOW::Ctl::ODCCOMPARISON1,
    &::names::INQUIRETRANWINDOW::Ctl::ODCCOMPARISON2, &::names::INQUIRETRANWINDOW::Ctl::ODCCOMPNARRATION};
// The four view buttons and the balance side box, which ENADISBUTTONS switches as one.
constexpr rt::NameConstant kFButtons[] = {
    &::names::INQUIRETRANWINDOW::Ctl::OCCPBDAILYBAL, &::names::INQUIRETRANWINDOW::Ctl::OCCPBMONTHLYTOT,
    &::names::INQUIRETRANWINDOW::Ctl::OCCPBACWISE, &::names::INQUIRETRANWINDOW::Ctl::OCCPBGPWISE,
    &::names::INQUIRETRANWINDOW::Ctl::ODCCMBBAL};
// Picture for a single account's balance. The footers take the wider one below, as a sum over many
// lines can outgrow it.
constexpr const char* kAmountPicture = "99999999.99";
constexpr const char* kTotalPicture = "999999999999.99";

}  // namespace INQUIRETRANWINDOW_decl

namespace inquirytran_cpp {

// The other helpers reach a control through this lookup and test the result for an object, so a
// missing control is passed over.
Value it_ctl(rt::Object& w, const rt::Symbol& member) { return ui::control(w, member); }

// A missing control reads as nil, which it_date then turns into 0 and it_number into 0.0.
Value it_value(rt::Object& w, const rt::Symbol& member) {
    Value c = it_ctl(w, member);
    return c.is_object() ? rt::access(c, gui::msg::VALUE()) : Value();
}

void it_set(rt::Object& w, const rt::Symbol& member, const Value& v) {
    Value c = it_ctl(w, member);
    if (c.is_object()) rt::assign(c, gui::msg::VALUE(), v);
}

// Sends a message without arguments; a missing control drops it silently. it_enable and it_show
// are built on this.
void it_send(rt::Object& w, const rt::Symbol& member, rt::Symbol msg) {
    Value c = it_ctl(w, member);
    if (c.is_object()) rt::send(c, msg);
}

void it_enable(rt::Object& w, const rt::Symbol& member, bool on) {
    it_send(w, member, on ? gui::msg::ENABLE() : gui::msg::DISABLE());
}

void it_show(rt::Object& w, const rt::Symbol& member, bool on) {
    it_send(w, member, on ? gui::msg::SHOW() : gui::msg::HIDE());
}

// Null both for a missing control and for one that is no LISTBOX, so callers have one test to
// make.
gui::LISTBOX* it_list(rt::Object& w, const rt::Symbol& member) {
    Value c = it_ctl(w, member);
    return c.is_object() ? dynamic_cast<gui::LISTBOX*>(c.object_value()) : nullptr;
}

// The value of the chosen entry as stored, "!" kept.
std::string it_choice(rt::Object& w, const rt::Symbol& member) {
    gui::LISTBOX* l = it_list(w, member);
    if (!l) return {};
    // current() counts from 1 and items() from 0: choice 2 is items()[1]. With nothing chosen the
    // result is an empty string, which differs from the blank entry's two spaces; ENADISCONTROLS
    // depends on that difference.
    const int n = l->current();
    if (n < 1 || n > static_cast<int>(l->items().size())) return {};
    return rt::string_or_text(l->items()[static_cast<size_t>(n - 1)].value);
}

// The value has to match to the last blank: the blank voucher type is found by two spaces and not
// by an empty string. Without a match the present choice stays.
void it_choose(rt::Object& w, const rt::Symbol& member, const std::string& value) {
    gui::LISTBOX* l = it_list(w, member);
    if (!l) return;
    for (size_t i = 0; i < l->items().size(); ++i)
        if (rt::string_or_text(l->items()[i].value) == value) {
            // The index is raised by one because select() counts from 1, like current().
            l->select(static_cast<int>(i) + 1, false);
            return;
        }
}

std::string it_text(rt::Object& w, const rt::Symbol& member) { return rt::string_or_text(it_value(w, member)); }

// A number is taken as it is. Text goes through atof, which reads up to the first character that
// doesn't fit: "12.5x" gives 12.5 and "abc" gives 0.
double it_number(rt::Object& w, const rt::Symbol& member) {
    Value v = it_value(w, member);
    if (v.is_number()) return v.number_value();
    return v.is_string() ? std::atof(std::string(v.string_value()).c_str()) : 0.0;
}

// Zero stands for no date, the counterpart of Value::date(0), which SHOW and CHANGEPARAM use to
// clear the fields.
int32_t it_date(rt::Object& w, const rt::Symbol& member) { return rt::date_or_zero(it_value(w, member)); }

ui::TBBROWSER* it_grid(rt::Object& w, const rt::Symbol& member) {
    Value c = it_ctl(w, member);
    return c.is_object() ? dynamic_cast<ui::TBBROWSER*>(c.object_value()) : nullptr;
}

// The columns of the lines grid; the rows of one account carry the same
// names after their record number.
rt::Array it_line_columns();

// Columns count from 1. Without a grid the result is nil, and it_footer ignores a nil column.
Value it_column(ui::TBBROWSER* g, int n) { return g ? rt::send(Value(g), gui::msg::GETCOLUMN(), {Value(n)}) : Value(); }

// Only stores the text. The grid has to be refreshed afterwards, as UPDATEFOOTER and FOOTERTOTAL
// do.
void it_footer(const Value& column, const Value& text) {
    if (auto* c = column.is_object() ? dynamic_cast<gui::BDATACOLUMN*>(column.object_value()) : nullptr)
        c->footer = text;
}

// Describes a column as caption, field and width. An alignment is added as a fourth element only
// when given, so the array has three or four elements; the amount columns pass 2.
rt::Array it_col(const char* caption, const rt::Symbol& field, int width, int align = 0) {
    rt::Array r{Value(caption), Value(field), Value(width)};
    if (align) r.add(Value(align));
    return r;
}

// Seeks the code padded to seven characters, "SHAH" as "SHAH" and three blanks, and formats the
// field found. A table that isn't open or a code that isn't found gives a formatted zero, so the
// caller can't tell that from a true zero balance. A successful seek moves the account table.
std::string it_balance(DBFSERVER* accounts, const std::string& code, rt::Symbol field) {
    double v = 0;
    if (accounts && accounts->used() && accounts->seek(Value(rt::padr(code, 7)), false))
        v = accounts->get(field).number_value();
    return ACTTRANS(Value(v), Value(INQUIRETRANWINDOW_decl::kAmountPicture));
}

}  // namespace inquirytran_cpp

using namespace inquirytran_cpp;

// ---- DAILYBALSERVER --------------------------------------------------------------------------

// The balance grid's rows: five texts, {name, type, length, decimals, name as stored}.
namespace DAILYBALSERVER_decl {

// Even the amount columns are character fields, since the views deliver finished text and it_rows
// passes it on as such.
constexpr core::ArrayFieldDecl kFields[] = {
    {"COL1", "C", 40, 0, "Col1"}, {"COL2", "C", 17, 0, "Col2"}, {"COL3", "C", 17, 0, "Col3"},
    {"COL4", "C", 17, 0, "Col4"}, {"COL5", "C", 17, 0, "Col5"},
};
static_assert(core::spelt_as_named(kFields));

}  // namespace DAILYBALSERVER_decl

// The server starts with its structure and no rows, so the grid can be bound to it first;
// show_balance_rows loads the rows afterwards. Arguments are ignored.
Value DAILYBALSERVER::INIT(rt::Args) {
    return ui::MRWLBARRAYSERVER::INIT({Value(core::array_structure(DAILYBALSERVER_decl::kFields)), Value(rt::Array())});
}

// Creatable, because show_balance_rows makes the server from its class symbol.
const rt::Class& DAILYBALSERVER::static_class() {
    static const rt::Class& c = rt::ClassDef<DAILYBALSERVER>("DAILYBALSERVER", ui::MRWLBARRAYSERVER::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- INQUIRETRANROWSERVER --------------------------------------------------------------------

// The transactions grid's rows: the line's record number and the grid's columns, {name, type, length, decimals}.
namespace INQUIRETRANROWSERVER_decl {

// The order is shared with it_line_row, which fills the values by position: a field added or moved
// here has to be added or moved there. The names are also those the grid columns ask for.
constexpr core::ArrayFieldDecl kFields[] = {
    {"NRECNO", "N", 10, 0},     {"GLDATE", "D", 8, 0},      {"GLVOUCHERNO", "C", 12, 0},  {"GLREFVNO", "C", 12, 0},
    {"GLDRAMOUNT", "N", 15, 2}, {"GLCRAMOUNT", "N", 15, 2}, {"GLNARRATION", "C", 254, 0},
};

}  // namespace INQUIRETRANROWSERVER_decl

// The arguments go on to the base, among them the ledger that SHOWDETAILS passes. The structure is
// set after the base has run.
Value INQUIRETRANROWSERVER::INIT(rt::Args a) {
    Value r = ui::TBARRAYSERVER::INIT(a);
    set_structure(core::array_structure(INQUIRETRANROWSERVER_decl::kFields));
    return r;
}

// SHOWDETAILS creates this server through its class symbol, for which the class has to be
// creatable.
const rt::Class& INQUIRETRANROWSERVER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<INQUIRETRANROWSERVER>("INQUIRETRANROWSERVER", ui::TBARRAYSERVER::static_class())
            .creatable()
            .declared()
            .build();
    return c;
}

// ---- INQUIRETRANWINDOW -----------------------------------------------------------------------

INQUIRETRANWINDOW::INQUIRETRANWINDOW() = default;
// The unique_ptr in condition_ needs its full type where it is destroyed, and that type is known
// here.
INQUIRETRANWINDOW::~INQUIRETRANWINDOW() = default;

// Sets fonts, input limits, field specs and the voucher type lists between begin and finish. begin
// has to come first, since the settings look the controls up by name.
Value INQUIRETRANWINDOW::INIT(rt::Args a) {
    using namespace INQUIRETRANWINDOW_decl;
    begin(kWindow, a);
    Value bold(rt::create(::names::platform_gui::cls::FONT(), {Value(), Value(8), Value("Microsoft Sans Serif")}));
    if (bold.is_object()) {
        rt::assign(bold, ::names::gui::FONT::Msg::BOLD(), Value(true));
        // One font object is shared by all of these controls.
        for (const rt::Symbol& m : kBold)
            if (Value c = it_ctl(*this, m); c.is_object()) rt::assign(c, gui::msg::FONT(), bold);
    }
    // Caps the typed voucher numbers at six characters.
    for (const rt::Symbol& m : {names::INQUIRETRANWINDOW::Ctl::ODCMVNO1(), names::INQUIRETRANWINDOW::Ctl::ODCMVNO2()})
        if (Value c = it_ctl(*this, m); c.is_object())
            if (auto* e = dynamic_cast<gui::SINGLELINEEDIT*>(c.object_value())) e->text_limit = 6;
    // Each amount field gets its own NUMERIC13_2 spec object, not a shared one.
    for (const rt::Symbol& m :
         {names::INQUIRETRANWINDOW::Ctl::ODCMDEBITAMT1(), names::INQUIRETRANWINDOW::Ctl::ODCMDEBITAMT2(),
          names::INQUIRETRANWINDOW::Ctl::ODCMCREDITAMT1(), names::INQUIRETRANWINDOW::Ctl::ODCMCREDITAMT2()})
        if (Value c = it_ctl(*this, m); c.is_object())
            rt::assign(c, dbf::msg::FIELDSPEC(), Value(rt::create(::names::core::cls::NUMERIC13_2())));
    if (Value c = it_ctl(*this, names::INQUIRETRANWINDOW::Ctl::ODCMNARRATION()); c.is_object())
        rt::assign(c, dbf::msg::FIELDSPEC(), Value(rt::create(::names::core::cls::CHARACTER80())));
    // The voucher types, a blank entry first.
    rt::Array types{Value(rt::Array{Value(std::string(20, ' ')), Value("  ")})};
    // An entry is a pair of shown text and stored value. The blank one holds two spaces, the value
    // by which SHOW and CHANGEPARAM reset the boxes. If the table can't be opened, the blank entry
    // is the only one, and the window still comes up.
    if (rt::Ref<DBFSERVER> vn =
            tables::open_table(::names::tables_accounts::cls::VNTYPE(), {Value(), Value(), Value(true)})) {
        for (vn->go_top(); !vn->eof(); vn->skip(1))
            types.add(Value(rt::Array{vn->get(names::VNTYPE::Fld::VTNAME()), vn->get(names::VNTYPE::Fld::VTSERIES())}));
        vn->CLOSE();
    }
    for (const rt::Symbol& m :
         {names::INQUIRETRANWINDOW::Ctl::ODCMVTYPE1(), names::INQUIRETRANWINDOW::Ctl::ODCMVTYPE2()})
        if (Value c = it_ctl(*this, m); c.is_object()) rt::send(c, gui::msg::FILLUSING(), {Value(types)});
    finish(kWindow, a);
    return Value();
}

// Opens the account table and the ledger, binds and places the grids and sets the default choices.
// The order counts: the ledger before the grid, the grid's columns before the footers, the sizing
// before the last font change.
Value INQUIRETRANWINDOW::POSTINIT(rt::Args a) {
    using namespace INQUIRETRANWINDOW_decl;
    ui::TBDATAWINDOW::POSTINIT(a);
    // Keeps TBSHOW quiet while the grids are being set up; SHOWDETAILS turns it on.
    STABLE = false;
    // The order is set at opening because it_balance and TBSHOW seek by account code.
    ACCOUNT = Value(tables::open_table(::names::tables_accounts::cls::ACCOUNT(),
                                       {Value(), Value(), Value(true), Value(), ::names::ACCOUNT::Tag::AC_SR()}));
    for (const rt::Symbol& m :
         {names::INQUIRETRANWINDOW::Ctl::ODCTRANSACTIONDETAIL(), names::INQUIRETRANWINDOW::Ctl::ODCBALANCEDETAIL()})
        if (ui::TBBROWSER* g = it_grid(*this, m)) {
            for (const rt::Symbol& s : {names::accounts_windows_inquiry::msg::COLUMNMOVEABLE(),
                                        names::accounts_windows_inquiry::msg::COLUMNRESIZEABLE(),
                                        names::accounts_windows_inquiry::msg::CAPTIONCLICK(),
                                        names::accounts_windows_inquiry::msg::ROWRESIZEABLE()})
                rt::try_send(Value(g), s, {Value(false)});
            // Makes room for the totals that UPDATEFOOTER and FOOTERTOTAL write under the columns.
            g->footer_height = 18;
        }
    // The grid changes between the ledger and the rows of one account: the
    // window closes the ledger, not the grid.
    if (ui::TBBROWSER* g = it_grid(*this, names::INQUIRETRANWINDOW::Ctl::ODCTRANSACTIONDETAIL()))
        rt::assign(Value(g), ::names::gui::BBROWSER::Msg::AUTOCLOSE(), Value(false));
    // The filter given here is the one CHANGEPARAM puts back when a query is dropped, so the two
    // have to stay alike.
    ledger_ = Value(tables::open_table(::names::tables_accounts::cls::GRLEDGER(), {Value(), Value(), Value(true)}));
    if (ledger_.is_object()) {
        rt::send(ledger_, dbf::msg::SETFILTER(), {Value(), Value("glvtseries=''")});
        rt::send(ledger_, dbf::msg::SETORDER(), {names::GRLEDGER::Tag::GL_DV()});
    }
    // Also fetches the column handles, without which UPDATEFOOTER below would write its totals
    // nowhere.
    use_lines(ledger_);
    // Show Details stands where Change stands; one of them shows at a time.
    if (Value sd = it_ctl(*this, names::INQUIRETRANWINDOW::Ctl::OCCSHOWDETAILS()),
        ch = it_ctl(*this, names::INQUIRETRANWINDOW::Ctl::OCCCHANGEPARAM());
        sd.is_object() && ch.is_object())
        rt::assign(sd, gui::msg::ORIGIN(), rt::access(ch, gui::msg::ORIGIN()));
    // The true argument lays both grids over the group box and ends with the transactions grid
    // showing.
    CHANGEBROWSER(Value(true));
    UPDATEFOOTER(Value(0), Value(0), Value(0));
    // The two defaults make a closed range, from the first row of fields to the second. The
    // narration operator's trailing blank belongs to its value, as it_choose compares whole
    // strings.
    it_choose(*this, names::INQUIRETRANWINDOW::Ctl::ODCCOMPARISON1(), ">=");
    it_choose(*this, names::INQUIRETRANWINDOW::Ctl::ODCCOMPARISON2(), "<=");
    it_choose(*this, names::INQUIRETRANWINDOW::Ctl::ODCCOMPNARRATION(), "$ ");
    // The letters are what FILLBALANCE reads back: C and D pick one side, and anything else means
    // all.
    if (Value c = it_ctl(*this, names::INQUIRETRANWINDOW::Ctl::ODCCMBBAL()); c.is_object()) {
        rt::Array sides{Value(rt::Array{Value("Credit Bal."), Value("C")}),
                        Value(rt::Array{Value("Debit Bal."), Value("D")}),
                        Value(rt::Array{Value("All Bal."), Value("A")})};
        rt::send(c, gui::msg::FILLUSING(), {Value(sides)});
        it_choose(*this, names::INQUIRETRANWINDOW::Ctl::ODCCMBBAL(), "A");
    }
    // These two only display balances; TBSHOW and SHOWDETAILS write them.
    for (const rt::Symbol& m :
         {names::INQUIRETRANWINDOW::Ctl::ODCMOPBAL(), names::INQUIRETRANWINDOW::Ctl::ODCMCURBAL()})
        it_enable(*this, m, false);
    // Fonts and size for the screen, when the resolution setting is on.
    // The rules and the separators keep the dialog's font.
    Value dialog_font(rt::create(::names::platform_gui::cls::FONT(), {Value(), Value(8), Value("MS Shell Dlg")}));
    ui::SETCONTROLSIZE(Value(this), Value(true), Value(true));
    // This has to follow SETCONTROLSIZE, which may set fonts of its own and would undo it.
    if (dialog_font.is_object())
        for (const rt::Symbol& m :
             {names::INQUIRETRANWINDOW::Ctl::ODCFTLINE1(), names::INQUIRETRANWINDOW::Ctl::ODCFTLINE2(),
              names::INQUIRETRANWINDOW::Ctl::ODCFTSEP1(), names::INQUIRETRANWINDOW::Ctl::ODCFTSEP2()})
            if (Value c = it_ctl(*this, m); c.is_object()) rt::assign(c, gui::msg::FONT(), dialog_font);
    MYWINDOWSIZE(Value(this));
    return Value(true);
}

// Gathers the fields afresh at each call. condition_ holds a callback to this method, so it sees
// the controls as they are at that moment; SHOWDETAILS locks them so that the query can't shift
// under a result.
accounts::inquiry::Query INQUIRETRANWINDOW::query() {
    accounts::inquiry::Query q;
    q.op1 = it_choice(*this, names::INQUIRETRANWINDOW::Ctl::ODCCOMPARISON1());
    q.op2 = it_choice(*this, names::INQUIRETRANWINDOW::Ctl::ODCCOMPARISON2());
    q.op_narration = it_choice(*this, names::INQUIRETRANWINDOW::Ctl::ODCCOMPNARRATION());
    q.date1 = it_date(*this, names::INQUIRETRANWINDOW::Ctl::ODCMDATE1());
    q.date2 = it_date(*this, names::INQUIRETRANWINDOW::Ctl::ODCMDATE2());
    q.vtype1 = it_choice(*this, names::INQUIRETRANWINDOW::Ctl::ODCMVTYPE1());
    q.vtype2 = it_choice(*this, names::INQUIRETRANWINDOW::Ctl::ODCMVTYPE2());
    // The blank entry's two spaces become an empty string, so a blank type and no choice at all
    // reach the query as the same thing.
    if (rt::alltrim(q.vtype1).empty()) q.vtype1.clear();
    if (rt::alltrim(q.vtype2).empty()) q.vtype2.clear();
    q.vno1 = it_text(*this, names::INQUIRETRANWINDOW::Ctl::ODCMVNO1());
    q.vno2 = it_text(*this, names::INQUIRETRANWINDOW::Ctl::ODCMVNO2());
    q.refvno1 = it_text(*this, names::INQUIRETRANWINDOW::Ctl::ODCMREFVNO1());
    q.refvno2 = it_text(*this, names::INQUIRETRANWINDOW::Ctl::ODCMREFVNO2());
    q.debit1 = it_number(*this, names::INQUIRETRANWINDOW::Ctl::ODCMDEBITAMT1());
    q.debit2 = it_number(*this, names::INQUIRETRANWINDOW::Ctl::ODCMDEBITAMT2());
    q.credit1 = it_number(*this, names::INQUIRETRANWINDOW::Ctl::ODCMCREDITAMT1());
    q.credit2 = it_number(*this, names::INQUIRETRANWINDOW::Ctl::ODCMCREDITAMT2());
    q.narration = it_text(*this, names::INQUIRETRANWINDOW::Ctl::ODCMNARRATION());
    return q;
}

// The second argument is the window that opened this one, if any. With a caller the account is
// fixed and the details are shown at once; without one the window opens for a query to be entered.
// A later SHOW without that argument keeps the earlier caller.
Value INQUIRETRANWINDOW::SHOW(rt::Args a) {
    if (a.has(1) && a[1].is_object()) CALLINGWINDOW = a[1];
    // Centred before the base shows it, so that it comes up in place.
    SHOWINCENTER({});
    Value r = ui::TBDATAWINDOW::SHOW(a);
    it_send(*this, names::INQUIRETRANWINDOW::Ctl::ODCMACISNO(), gui::msg::SETFOCUS());
    // Clears the whole query but leaves the account code and name alone: they say whose lines the
    // caller wants, and SHOWDETAILS reads the code next.
    if (CALLINGWINDOW.is_object()) {
        for (const rt::Symbol& m :
             {names::INQUIRETRANWINDOW::Ctl::ODCMDATE1(), names::INQUIRETRANWINDOW::Ctl::ODCMDATE2()})
            it_set(*this, m, Value::date(0));
        for (const rt::Symbol& m :
             {names::INQUIRETRANWINDOW::Ctl::ODCMVNO1(), names::INQUIRETRANWINDOW::Ctl::ODCMVNO2(),
              names::INQUIRETRANWINDOW::Ctl::ODCMREFVNO1(), names::INQUIRETRANWINDOW::Ctl::ODCMREFVNO2(),
              names::INQUIRETRANWINDOW::Ctl::ODCMNARRATION()})
            it_set(*this, m, Value(""));
        for (const rt::Symbol& m :
             {names::INQUIRETRANWINDOW::Ctl::ODCMVTYPE1(), names::INQUIRETRANWINDOW::Ctl::ODCMVTYPE2()})
            it_choose(*this, m, "  ");
        for (const rt::Symbol& m :
             {names::INQUIRETRANWINDOW::Ctl::ODCMDEBITAMT1(), names::INQUIRETRANWINDOW::Ctl::ODCMDEBITAMT2(),
              names::INQUIRETRANWINDOW::Ctl::ODCMCREDITAMT1(), names::INQUIRETRANWINDOW::Ctl::ODCMCREDITAMT2()})
            it_set(*this, m, Value(0));
        SHOWDETAILS();
    } else {
        CHANGEPARAM();
    }
    return r;
}

namespace inquirytran_cpp {

// One set of columns serves both servers, since the ledger answers to the same names as the row
// server. use_lines takes columns 1, 4 and 5 for the footers, so a change of order here has to be
// followed there.
rt::Array it_line_columns() {
    return rt::Array{Value(it_col("Date", names::INQUIRETRANROWSERVER::Fld::GLDATE(), 12)),
                     Value(it_col("Voucher No.", names::INQUIRETRANROWSERVER::Fld::GLVOUCHERNO(), 12)),
                     Value(it_col("Ref.Vh.No.", names::INQUIRETRANROWSERVER::Fld::GLREFVNO(), 13)),
                     Value(it_col("Debit Amt.", names::INQUIRETRANROWSERVER::Fld::GLDRAMOUNT(), 15, 2)),
                     Value(it_col("Credit Amt.", names::INQUIRETRANROWSERVER::Fld::GLCRAMOUNT(), 15, 2)),
                     Value(it_col("Narration", names::INQUIRETRANROWSERVER::Fld::GLNARRATION(), 120))};
}

// One row of the rows server: the line's record number and the grid's columns.
Value it_line_row(GRLEDGER& l) {
    // The Value is needed for rt::access, which asks the ledger object for its own members, while
    // get reads the plain table fields. The voucher number, both amounts and the narration come
    // through access.
    Value ledger(&l);
    return Value(rt::Array{
        Value(static_cast<int64_t>(l.recno())), l.get(names::GRLEDGER::Fld::GLDATE()),
        rt::access(ledger, names::GRLEDGER::Msg::GLVOUCHERNO()), l.get(names::GRLEDGER::Fld::GLREFVNO()),
        rt::access(ledger, names::GRLEDGER::Msg::GLDRAMOUNT()), rt::access(ledger, names::GRLEDGER::Msg::GLCRAMOUNT()),
        rt::access(ledger, names::GRLEDGER::Msg::GLNARRATION())});
}

}  // namespace inquirytran_cpp

// Returns the ledger standing on the line selected in the grid, so it is more than a getter. When
// the grid shows copied rows, their server is first told to position the ledger behind them; when
// the grid stands on the ledger itself, there is nothing to move. The result is null if the ledger
// didn't open or is already closed.
GRLEDGER* INQUIRETRANWINDOW::ledger() {
    if (ui::TBBROWSER* g = it_grid(*this, names::INQUIRETRANWINDOW::Ctl::ODCTRANSACTIONDETAIL())) {
        Value s = rt::access(Value(g), gui::msg::SERVER());
        if (auto* rows = s.is_object() ? dynamic_cast<ui::TBARRAYSERVER*>(s.object_value()) : nullptr)
            rows->POSITIONSERVER();
    }
    return ledger_.is_object() ? dynamic_cast<GRLEDGER*>(ledger_.object_value()) : nullptr;
}

// Binds the transactions grid to a server with a new set of columns and fetches the footer columns
// again. Handles from before the change would no longer belong to the grid's columns, so footers
// have to be written after this call.
void INQUIRETRANWINDOW::use_lines(const Value& server) {
    ui::TBBROWSER* g = it_grid(*this, names::INQUIRETRANWINDOW::Ctl::ODCTRANSACTIONDETAIL());
    if (!g || !server.is_object()) return;
    g->USEWITHFS({server, Value(), Value(), Value(), Value(it_line_columns())});
    TOTNOCOL = it_column(g, 1);
    TOTDRCOL = it_column(g, 4);
    TOTCRCOL = it_column(g, 5);
}

// Runs the query. It locks the fields, builds the condition, fills the grid by one of two ways,
// puts the cursor on the last line and writes footer and balances. Calling it again replaces the
// former condition.
Value INQUIRETRANWINDOW::SHOWDETAILS() {
    GRLEDGER* l = ledger();
    it_show(*this, names::INQUIRETRANWINDOW::Ctl::OCCSHOWDETAILS(), false);
    // The cursor moves below can call back into TBSHOW through CELLSELECT; this stops it from
    // following lines passed on the way.
    STABLE = false;
    if (CALLINGWINDOW.is_object())
        for (const rt::Symbol& m :
             {names::INQUIRETRANWINDOW::Ctl::ODCMACISNO(), names::INQUIRETRANWINDOW::Ctl::ODCMACNAME()})
            it_enable(*this, m, false);
    ENADISCONTROLS(Value(false));
    if (!l) return Value();
    l->GLNARRATIONOPEN(Value(), Value(), Value(false));
    // The former filter has to go before the lines are gathered, or the query would only see what
    // it lets through.
    l->CLEARFILTER();
    const std::string code = it_text(*this, names::INQUIRETRANWINDOW::Ctl::ODCMACISNO());
    // A blank code means all accounts. The flag decides where the rows come from, and whether
    // TBSHOW lets the balances follow the cursor.
    LFORONEACCOUNT = !rt::alltrim(code).empty();
    // The condition refers to the ledger and, through the callback, to this window, so it must not
    // outlive either; DESTROY drops it before closing the ledger.
    condition_ = std::make_unique<accounts::inquiry::INQUIRETRANFILTERCONDITION>(code, *l, [this] { return query(); });
    accounts::inquiry::Totals t;
    if (LFORONEACCOUNT) {
        // One account's lines by its seek, in the order of the date order's
        // index, instead of the whole ledger through the query.
        accounts::inquiry::DatedLines lines = accounts::inquiry::lines_in_date_order(*condition_, it_line_row);
        t = lines.totals;
        rt::Array rows;
        for (Value& r : lines.rows) rows.add(std::move(r));
        // The row server is created over the ledger, which lets ledger() find the record behind a
        // row. The grid is bound before the rows are loaded with USE.
        Value server(rt::create(::names::accounts_windows_inquiry::cls::INQUIRETRANROWSERVER(), {ledger_}));
        use_lines(server);
        rt::send(server, gui::msg::USE(), {Value(rows)});
    } else {
        // The grid may still hold the copied rows of an earlier one-account query, so it is bound
        // to the ledger again.
        use_lines(ledger_);
        // The totals are taken first and the filter is set afterwards for the grid. Both come from
        // the same condition, so the footer agrees with the lines shown.
        t = accounts::inquiry::query_totals(*condition_);
        l->SETFILTER(Value(condition_->filter_block()), Value());
    }
    // The cursor on the latest line, the lines before it above.
    if (ui::TBBROWSER* g = it_grid(*this, names::INQUIRETRANWINDOW::Ctl::ODCTRANSACTIONDETAIL())) {
        rt::send(Value(g), gui::msg::REFRESH());
        rt::send(Value(g), dbf::msg::GOTOP());
        rt::send(Value(g), dbf::msg::GOBOTTOM());
    } else {
        // Without a grid the ledger itself is put on its last line.
        l->go_bottom();
    }
    UPDATEFOOTER(Value(static_cast<int64_t>(t.count)), Value(t.debit), Value(t.credit));
    // Set only now that the cursor rests on its final line, so TBSHOW does its work once.
    STABLE = true;
    TBSHOW();
    // For one account TBSHOW returns at once, so the balances are written here. They belong to the
    // account and don't change from line to line.
    if (LFORONEACCOUNT) {
        auto* accounts = ACCOUNT.is_object() ? dynamic_cast<DBFSERVER*>(ACCOUNT.object_value()) : nullptr;
        it_set(*this, names::INQUIRETRANWINDOW::Ctl::ODCMOPBAL(),
               Value(it_balance(accounts, code, ::names::ACCOUNT::Fld::ACOPBAL())));
        it_set(*this, names::INQUIRETRANWINDOW::Ctl::ODCMCURBAL(),
               Value(it_balance(accounts, code, ::names::ACCOUNT::Fld::ACCURBAL())));
    }
    // The monthly and flow views need condition_, which exists from here on, so their buttons are
    // opened now.
    ENADISBUTTONS(Value(true));
    it_enable(*this, names::INQUIRETRANWINDOW::Ctl::ODCTRANSACTIONDETAIL(), true);
    it_show(*this, names::INQUIRETRANWINDOW::Ctl::OCCCHANGEPARAM(), true);
    // Back leads from a balance view to the transactions, which are already showing.
    it_enable(*this, names::INQUIRETRANWINDOW::Ctl::OCCCHANGEBROWSER(), false);
    it_send(*this, names::INQUIRETRANWINDOW::Ctl::ODCTRANSACTIONDETAIL(), gui::msg::SETFOCUS());
    return Value();
}

// Follows the cursor when lines of several accounts are listed: the balances, and without a caller
// the code and name too, are those of the current line's account. It does nothing while the grid
// is being filled or when one account was asked for.
Value INQUIRETRANWINDOW::TBSHOW() {
    GRLEDGER* l = ledger();
    if (!STABLE || LFORONEACCOUNT || !l) return Value();
    auto* accounts = ACCOUNT.is_object() ? dynamic_cast<DBFSERVER*>(ACCOUNT.object_value()) : nullptr;
    // At the end of the ledger, as with an empty result, there is no line to read, so the code is
    // empty.
    const std::string code = l->eof() ? std::string() : rt::string_or_empty(l->get(names::GRLEDGER::Fld::GLACISNO()));
    it_set(*this, names::INQUIRETRANWINDOW::Ctl::ODCMOPBAL(),
           Value(it_balance(accounts, code, ::names::ACCOUNT::Fld::ACOPBAL())));
    it_set(*this, names::INQUIRETRANWINDOW::Ctl::ODCMCURBAL(),
           Value(it_balance(accounts, code, ::names::ACCOUNT::Fld::ACCURBAL())));
    // With a caller these two fields stay as the caller's account. The widths of 7 and 30 are the
    // ones CHANGEPARAM blanks them with.
    if (!CALLINGWINDOW.is_object()) {
        std::string name;
        if (accounts && accounts->used() && !code.empty() && accounts->seek(Value(code), false))
            name = rt::string_or_empty(accounts->get(names::ACCOUNT::Fld::ACNAME()));
        it_set(*this, names::INQUIRETRANWINDOW::Ctl::ODCMACISNO(), Value(rt::padr(code, 7)));
        it_set(*this, names::INQUIRETRANWINDOW::Ctl::ODCMACNAME(), Value(rt::padr(name, 30)));
    }
    return Value();
}

// Writes the count under the first column and the sums under the debit and credit ones. The count
// is padded to five places, 42 giving "Total : 42" and three blanks; a count that is no number is
// shown as 0.
Value INQUIRETRANWINDOW::UPDATEFOOTER(const Value& count, const Value& debit, const Value& credit) {
    using INQUIRETRANWINDOW_decl::kTotalPicture;
    const long n = count.is_number() ? static_cast<long>(count.number_value()) : 0;
    it_footer(TOTNOCOL, Value("Total : " + rt::padr(std::to_string(n), 5)));
    it_footer(TOTDRCOL, Value(rt::transform(debit, kTotalPicture)));
    it_footer(TOTCRCOL, Value(rt::transform(credit, kTotalPicture)));
    if (ui::TBBROWSER* g = it_grid(*this, names::INQUIRETRANWINDOW::Ctl::ODCTRANSACTIONDETAIL()))
        rt::send(Value(g), gui::msg::REFRESH());
    return Value();
}

// Called as the selected cell changes. TBSHOW itself decides whether there is anything to update.
Value INQUIRETRANWINDOW::CELLSELECT(rt::Args) {
    TBSHOW();
    return Value();
}

// Swaps the two grids: whichever is current gives way to the other. When the argument is true it
// first lays both over the group box and calls the balance grid current, so that the swap that
// follows ends on the transactions.
Value INQUIRETRANWINDOW::CHANGEBROWSER(const Value& first) {
    ui::TBBROWSER* tran = it_grid(*this, names::INQUIRETRANWINDOW::Ctl::ODCTRANSACTIONDETAIL());
    ui::TBBROWSER* bal = it_grid(*this, names::INQUIRETRANWINDOW::Ctl::ODCBALANCEDETAIL());
    if (rt::is_true(first)) {
        Value frame = it_ctl(*this, names::INQUIRETRANWINDOW::Ctl::ODCGROUPDETAIL());
        for (ui::TBBROWSER* g : {tran, bal})
            if (g && frame.is_object()) {
                // The size first: a new size keeps the top edge, the origin is the bottom-left corner.
                rt::assign(Value(g), gui::msg::SIZE(), rt::access(frame, gui::msg::SIZE()));
                rt::assign(Value(g), gui::msg::ORIGIN(), rt::access(frame, gui::msg::ORIGIN()));
            }
        CURRENTBROWSER = Value(bal);
    }
    // The grids are told apart by object identity. BROWSEROPT 1 marks the transactions view, the
    // only one in which a double click opens a line.
    if (CURRENTBROWSER.is_object() && CURRENTBROWSER.object_value() == bal) {
        BROWSEROPT = 1;
        CURRENTBROWSER = Value(tran);
        it_show(*this, names::INQUIRETRANWINDOW::Ctl::ODCBALANCEDETAIL(), false);
        it_show(*this, names::INQUIRETRANWINDOW::Ctl::OCCCHANGEPARAM(), true);
        ENADISBUTTONS(Value(true));
        it_show(*this, names::INQUIRETRANWINDOW::Ctl::OCCSHOWDETAILS(), false);
        it_enable(*this, names::INQUIRETRANWINDOW::Ctl::OCCCHANGEBROWSER(), false);
    } else {
        // The view buttons are shut while a balance table shows; coming back to the transactions
        // opens them again.
        CURRENTBROWSER = Value(bal);
        it_show(*this, names::INQUIRETRANWINDOW::Ctl::ODCTRANSACTIONDETAIL(), false);
        ENADISBUTTONS(Value(false));
    }
    // The old grid is already hidden, so the new one can take the shared place and the focus. Keys
    // then go to the grid in view.
    if (CURRENTBROWSER.is_object()) {
        rt::send(CURRENTBROWSER, gui::msg::SHOW());
        rt::send(CURRENTBROWSER, gui::msg::SETFOCUS());
    }
    return Value();
}

// Locks or opens the query fields. Locking covers the account fields too; opening leaves them shut
// when a caller fixed the account.
Value INQUIRETRANWINDOW::ENADISCONTROLS(const Value& on) {
    const bool enable = rt::is_true(on);
    for (auto m : INQUIRETRANWINDOW_decl::kQuery) it_enable(*this, m(), enable);
    if (!enable || !CALLINGWINDOW.is_object())
        for (const rt::Symbol& m :
             {names::INQUIRETRANWINDOW::Ctl::ODCMACISNO(), names::INQUIRETRANWINDOW::Ctl::ODCMACNAME()})
            it_enable(*this, m, enable);
    // A blank type, two spaces, trims to nothing but isn't empty, so its number is shut. An empty
    // string means that no entry is chosen, and the number stays open then. A type such as "S1"
    // opens it.
    if (enable) {
        // A voucher number only beside a chosen type.
        it_enable(*this, names::INQUIRETRANWINDOW::Ctl::ODCMVNO1(),
                  !rt::alltrim(it_choice(*this, names::INQUIRETRANWINDOW::Ctl::ODCMVTYPE1())).empty() ||
                      it_choice(*this, names::INQUIRETRANWINDOW::Ctl::ODCMVTYPE1()).empty());
        it_enable(*this, names::INQUIRETRANWINDOW::Ctl::ODCMVNO2(),
                  !rt::alltrim(it_choice(*this, names::INQUIRETRANWINDOW::Ctl::ODCMVTYPE2())).empty() ||
                      it_choice(*this, names::INQUIRETRANWINDOW::Ctl::ODCMVTYPE2()).empty());
    }
    return Value();
}

// Goes back to entering a query. It empties the fields, returns the grid to the ledger with its
// starting filter, drops the condition and sets the footers to zero.
Value INQUIRETRANWINDOW::CHANGEPARAM() {
    it_show(*this, names::INQUIRETRANWINDOW::Ctl::OCCCHANGEPARAM(), false);
    it_show(*this, names::INQUIRETRANWINDOW::Ctl::OCCSHOWDETAILS(), true);
    it_enable(*this, names::INQUIRETRANWINDOW::Ctl::OCCCHANGEBROWSER(), false);
    ENADISBUTTONS(Value(false));
    it_enable(*this, names::INQUIRETRANWINDOW::Ctl::ODCTRANSACTIONDETAIL(), false);
    // With a caller the account stays, so the next query is again about the same one.
    if (!CALLINGWINDOW.is_object()) {
        it_set(*this, names::INQUIRETRANWINDOW::Ctl::ODCMACISNO(), Value(std::string(7, ' ')));
        it_set(*this, names::INQUIRETRANWINDOW::Ctl::ODCMACNAME(), Value(std::string(30, ' ')));
    }
    for (const rt::Symbol& m : {names::INQUIRETRANWINDOW::Ctl::ODCMDATE1(), names::INQUIRETRANWINDOW::Ctl::ODCMDATE2()})
        it_set(*this, m, Value::date(0));
    for (const rt::Symbol& m :
         {names::INQUIRETRANWINDOW::Ctl::ODCMVNO1(), names::INQUIRETRANWINDOW::Ctl::ODCMVNO2(),
          names::INQUIRETRANWINDOW::Ctl::ODCMREFVNO1(), names::INQUIRETRANWINDOW::Ctl::ODCMREFVNO2(),
          names::INQUIRETRANWINDOW::Ctl::ODCMNARRATION()})
        it_set(*this, m, Value(""));
    // Two spaces pick the blank entry that INIT put first in both boxes.
    for (const rt::Symbol& m :
         {names::INQUIRETRANWINDOW::Ctl::ODCMVTYPE1(), names::INQUIRETRANWINDOW::Ctl::ODCMVTYPE2()})
        it_choose(*this, m, "  ");
    for (const rt::Symbol& m :
         {names::INQUIRETRANWINDOW::Ctl::ODCMDEBITAMT1(), names::INQUIRETRANWINDOW::Ctl::ODCMDEBITAMT2(),
          names::INQUIRETRANWINDOW::Ctl::ODCMCREDITAMT1(), names::INQUIRETRANWINDOW::Ctl::ODCMCREDITAMT2()})
        it_set(*this, m, Value(0));
    for (const rt::Symbol& m :
         {names::INQUIRETRANWINDOW::Ctl::ODCMOPBAL(), names::INQUIRETRANWINDOW::Ctl::ODCMCURBAL()})
        it_set(*this, m, Value(0));
    if (GRLEDGER* l = ledger()) {
        // After a one-account query the grid still holds copied rows; this binds it to the ledger
        // again, and the filter below then acts on what it shows.
        use_lines(ledger_);
        l->SETFILTER(Value(), Value("glvtseries=''"));
        l->go_top();
    }
    // Dropped only after the ledger has another filter, since the former one was built from this
    // condition.
    condition_.reset();
    ENADISCONTROLS(Value(true));
    // ENADISCONTROLS has just shut both numbers, as the types above were set to blank. They are
    // opened again here and stay so until a type is picked, when LISTBOXSELECT decides.
    for (const rt::Symbol& m : {names::INQUIRETRANWINDOW::Ctl::ODCMVNO1(), names::INQUIRETRANWINDOW::Ctl::ODCMVNO2()})
        it_enable(*this, m, true);
    // The columns were renewed by use_lines, so their footers have to be written again.
    UPDATEFOOTER(Value(0), Value(0), Value(0));
    it_send(*this, names::INQUIRETRANWINDOW::Ctl::ODCMACISNO(), gui::msg::SETFOCUS());
    return Value();
}

// Puts a finished table into the balance grid and brings it forward; the daily, monthly and flow
// views all end here. debit_col and credit_col are places in the given columns counted from 1: 3
// and 4 for the daily view, 2 and 3 for the others. They only say where the footer sums go.
void INQUIRETRANWINDOW::show_balance_rows(const rt::Array& columns, const Value& rows, int debit_col, int credit_col,
                                          double debit, double credit) {
    ui::TBBROWSER* g = it_grid(*this, names::INQUIRETRANWINDOW::Ctl::ODCBALANCEDETAIL());
    if (!g) return;
    // A new server is made for each table. The grid is bound to it while it is empty, and the rows
    // follow with USE.
    Value server(rt::create(::names::accounts_windows_inquiry::cls::DAILYBALSERVER()));
    g->USEWITHFS({server, Value(), Value(), Value(), Value(columns)});
    TOTALCOL = it_column(g, 1);
    TOTALDEBITCOL = it_column(g, debit_col);
    TOTALCREDITCOL = it_column(g, credit_col);
    rt::send(server, gui::msg::USE(), {rows});
    rt::send(server, dbf::msg::GOTOP());
    FOOTERTOTAL(Value(debit), Value(credit));
    // Neither button applies to a balance table. Change comes back when CHANGEBROWSER returns to
    // the transactions.
    it_show(*this, names::INQUIRETRANWINDOW::Ctl::OCCSHOWDETAILS(), false);
    it_show(*this, names::INQUIRETRANWINDOW::Ctl::OCCCHANGEPARAM(), false);
    it_enable(*this, names::INQUIRETRANWINDOW::Ctl::OCCCHANGEBROWSER(), true);
    // Nil isn't true, so this is the plain swap, from the transactions to the balance grid.
    CHANGEBROWSER(Value());
}

namespace inquirytran_cpp {

// Turns rows of text into the nested arrays the server's USE takes. Each row is a new array,
// declared inside the loop, so no two rows share their contents. No rows give an empty array.
Value it_rows(const std::vector<std::vector<std::string>>& rows) {
    rt::Array out;
    for (const auto& r : rows) {
        rt::Array row;
        for (const std::string& t : r) row.add(Value(t));
        out.add(Value(row));
    }
    return Value(out);
}

}  // namespace inquirytran_cpp

// Fills the balance grid with the daily table for "B" and the monthly one for any other kind. Both
// kept arrays are reset first, so the one not filled doesn't hold figures from an earlier view.
bool INQUIRETRANWINDOW::FILLBALANCE(const Value& kind) {
    namespace iq = accounts::inquiry;
    BALARRAY = rt::Array();
    MNARRAY = Value(rt::Array(12));
    const std::string k = rt::string_or_empty(kind);
    if (k == "B") {
        std::string code = it_text(*this, names::INQUIRETRANWINDOW::Ctl::ODCMACISNO());
        // Without a caller the list can hold many accounts, so the daily table is about the
        // account of the selected line. ledger() has put the ledger on that line; at its end the
        // code is empty.
        if (!CALLINGWINDOW.is_object()) {
            GRLEDGER* l = ledger();
            code = l && !l->eof() ? rt::string_or_empty(l->get(names::GRLEDGER::Fld::GLACISNO())) : std::string();
        }
        const std::string side = it_choice(*this, names::INQUIRETRANWINDOW::Ctl::ODCCMBBAL());
        // No choice counts as all, like "A".
        const iq::Side s = side == "D" ? iq::Side::debit : side == "C" ? iq::Side::credit : iq::Side::all;
        const iq::View v = iq::daily_balances(code, it_date(*this, names::INQUIRETRANWINDOW::Ctl::ODCMDATE1()),
                                              it_date(*this, names::INQUIRETRANWINDOW::Ctl::ODCMDATE2()), s);
        const Value rows = it_rows(v.rows);
        // Kept beside the grid's own rows, as MNARRAY and MNACARRAY are for the other views.
        BALARRAY = rows.array_value();
        // There are five columns here, with the opening balance before the debits, which is why
        // the sums belong to columns 3 and 4.
        show_balance_rows(rt::Array{Value(it_col("Date", names::DAILYBALSERVER::Fld::COL1(), 27)),
                                    Value(it_col("Opening Bal.", names::DAILYBALSERVER::Fld::COL2(), 24, 2)),
                                    Value(it_col("Total Debit", names::DAILYBALSERVER::Fld::COL3(), 24, 2)),
                                    Value(it_col("Total Credit", names::DAILYBALSERVER::Fld::COL4(), 24, 2)),
                                    Value(it_col("Closing Bal.", names::DAILYBALSERVER::Fld::COL5(), 24, 2))},
                          rows, 3, 4, v.debit, v.credit);
    } else {
        iq::View v;
        // Without a query there is no condition, and the table is shown without rows.
        if (condition_)
            v = iq::monthly_totals(
                *condition_, rt::date_or_zero(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SDATE())),
                rt::date_or_zero(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::STARTDT())));
        MNARRAY = it_rows(v.rows);
        show_balance_rows(rt::Array{Value(it_col("Month", names::DAILYBALSERVER::Fld::COL1(), 73)),
                                    Value(it_col("Debit Amount", names::DAILYBALSERVER::Fld::COL2(), 24, 2)),
                                    Value(it_col("Credit Amount", names::DAILYBALSERVER::Fld::COL3(), 24, 2))},
                          MNARRAY, 2, 3, v.debit, v.credit);
    }
    return true;
}

// Shows debits and credits summed by account or by schedule. One call to flow delivers both: the
// schedule rows as its result and the account rows through the last argument.
bool INQUIRETRANWINDOW::CLASSIFIED_TOTALS(const Value& by_account) {
    namespace iq = accounts::inquiry;
    const bool accounts = rt::is_true(by_account);
    const std::string cash = rt::string_or_empty(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CASH()));
    iq::View v, ac;
    if (condition_) v = iq::flow(*condition_, cash, accounts, &ac);
    // The account rows are kept whichever table is shown.
    MNACARRAY = it_rows(ac.rows);
    const Value rows = accounts ? MNACARRAY : it_rows(v.rows);
    // The footer sums come from the schedule result in both cases, as both tables split the same
    // lines.
    show_balance_rows(rt::Array{Value(it_col(accounts ? "A/c Name" : "Schedule Name", names::DAILYBALSERVER::Fld::COL1(), 75)),
                                Value(it_col("Debit Amount", names::DAILYBALSERVER::Fld::COL2(), 24, 2)),
                                Value(it_col("Credit Amount", names::DAILYBALSERVER::Fld::COL3(), 24, 2))},
                      rows, 2, 3, v.debit, v.credit);
    return true;
}

// Unlike UPDATEFOOTER this applies no picture: the sums go to the columns as numbers. The columns
// have to be those fetched by show_balance_rows for the present table.
Value INQUIRETRANWINDOW::FOOTERTOTAL(const Value& debit, const Value& credit) {
    it_footer(TOTALCOL, Value("Total : "));
    it_footer(TOTALDEBITCOL, debit);
    it_footer(TOTALCREDITCOL, credit);
    if (ui::TBBROWSER* g = it_grid(*this, names::INQUIRETRANWINDOW::Ctl::ODCBALANCEDETAIL()))
        rt::send(Value(g), gui::msg::REFRESH());
    return Value();
}

// BROWSEROPT tells which view is up, 1 for the transactions and 2 to 5 for the balance tables. It
// is set before the table is built; only the way back through CHANGEBROWSER returns it to 1.
Value INQUIRETRANWINDOW::PBDAILYBAL() {
    BROWSEROPT = 2;
    it_show(*this, names::INQUIRETRANWINDOW::Ctl::ODCCMBBAL(), true);
    FILLBALANCE(Value("B"));
    return Value();
}

// Any kind but "B" leads FILLBALANCE to the monthly table.
Value INQUIRETRANWINDOW::PBMONTHLYTOT() {
    BROWSEROPT = 3;
    FILLBALANCE(Value("M"));
    return Value();
}

// True asks for the rows by account.
Value INQUIRETRANWINDOW::PBACWISE() {
    BROWSEROPT = 4;
    CLASSIFIED_TOTALS(Value(true));
    return Value();
}

// False asks for the rows by schedule, from the same figures as the table by account.
Value INQUIRETRANWINDOW::PBGPWISE() {
    BROWSEROPT = 5;
    CLASSIFIED_TOTALS(Value(false));
    return Value();
}

// Opens the selected line, and only from the transactions view, as a balance row has no single
// ledger line behind it. ledger() matters here: it puts the ledger on the selected line before
// OPENBROWSER is sent.
Value INQUIRETRANWINDOW::CELLDOUBLECLICK(rt::Args) {
    if (BROWSEROPT != 1) return Value();
    if (GRLEDGER* l = ledger()) rt::send(Value(l), ::names::core::fn::OPENBROWSER(), {Value(this)});
    return Value();
}

namespace inquirytran_cpp {

// The table the lookup edit found its account in.
Value it_found(rt::Object& w, const rt::Symbol& member) {
    // The edit is asked first whether it has such a member, since reading one it lacks would be an
    // error. Nil means no edit, no such member or no table.
    Value edit = it_ctl(w, member);
    return edit.is_object() && rt::is_access(*edit.object_value(), ::names::accounts::var::TBSERVER())
               ? rt::access(edit, ::names::accounts::var::TBSERVER())
               : Value();
}

}  // namespace inquirytran_cpp

// Copies the code of the account found by name into the code field, so that the two name the same
// account. SHOWDETAILS reads only the code, so this is what makes a search by name take effect. It
// accepts the field even when nothing was found.
bool INQUIRETRANWINDOW::TBSLEVALID_MACNAME(rt::Args) {
    Value server = it_found(*this, names::INQUIRETRANWINDOW::Ctl::ODCMACNAME());
    if (server.is_object())
        it_set(*this, names::INQUIRETRANWINDOW::Ctl::ODCMACISNO(),
               rt::send(server, dbf::msg::FIELDGET(), {Value(names::ACCOUNT::Fld::ACISNO())}));
    return true;
}

// The counterpart of TBSLEVALID_MACNAME: an account found by its code fills in the name.
bool INQUIRETRANWINDOW::TBSLEVALID_MACISNO(rt::Args) {
    Value server = it_found(*this, names::INQUIRETRANWINDOW::Ctl::ODCMACISNO());
    if (server.is_object())
        it_set(*this, names::INQUIRETRANWINDOW::Ctl::ODCMACNAME(),
               rt::send(server, dbf::msg::FIELDGET(), {Value(names::ACCOUNT::Fld::ACNAME())}));
    return true;
}

Value INQUIRETRANWINDOW::PBPRINT() {
    // The inquiry's report, where the program has it.
    if (!rt::find_class(::names::accounts_inquiry::cls::INQUIRETRANPRINT())) return Value();
    // The report belongs to this window's owner, and gets the window itself with EXPOSE, from
    // which it can take the query.
    Value report(rt::create(::names::accounts_inquiry::cls::INQUIRETRANPRINT(), {owner(), Value(false), Value(false)}));
    if (report.is_object()) rt::send(report, gui::msg::EXPOSE(), {Value(this)});
    return Value();
}

Value INQUIRETRANWINDOW::ENADISBUTTONS(const Value& on) {
    for (auto m : INQUIRETRANWINDOW_decl::kFButtons) it_enable(*this, m(), rt::is_true(on));
    return Value();
}

// Picking a voucher type opens the number beside it, and picking the blank entry shuts it. An
// event that is no control event leaves the name empty, so neither branch is taken.
Value INQUIRETRANWINDOW::LISTBOXSELECT(gui::EVENT* e) {
    Value r = ui::TBDATAWINDOW::LISTBOXSELECT(e);
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    const rt::Symbol name = ce ? ce->NAMESYM() : rt::Symbol();
    if (name == ::names::accounts_windows::control::MVTYPE1())
        it_enable(*this, names::INQUIRETRANWINDOW::Ctl::ODCMVNO1(),
                  !rt::alltrim(it_choice(*this, names::INQUIRETRANWINDOW::Ctl::ODCMVTYPE1())).empty());
    if (name == ::names::accounts_windows::control::MVTYPE2())
        it_enable(*this, names::INQUIRETRANWINDOW::Ctl::ODCMVNO2(),
                  !rt::alltrim(it_choice(*this, names::INQUIRETRANWINDOW::Ctl::ODCMVTYPE2())).empty());
    return r;
}

// After the base has handled the change, LASTCONTROLVALIDATION is told which control it was and
// whether it gained or lost the focus.
Value INQUIRETRANWINDOW::EDITFOCUSCHANGE(gui::EVENT* e) {
    Value r = ui::TBDATAWINDOW::EDITFOCUSCHANGE(e);
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    if (ce) {
        const Value got = rt::access(Value(e), ::names::gui::CONTROLFOCUSCHANGEEVENT::Msg::GOTFOCUS());
        LASTCONTROLVALIDATION({ce->control, got, Value(this)});
    }
    return r;
}

// F3 to F6 act as the four view buttons. With Alt, Ctrl or Shift held they are left alone, so
// Alt+F4 still closes the window and doesn't ask for the monthly totals. The base sees the key in
// every case.
Value INQUIRETRANWINDOW::KEYDOWN(gui::KEYEVENT* e) {
    const gui::Model& m = gui::model();
    if (e && !m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_CONTROL) && !m.key_down(gui::VK_SHIFT)) {
        switch (e->KEYCODE()) {
            case gui::VK_F3:
                PBDAILYBAL();
                break;
            case gui::VK_F4:
                PBMONTHLYTOT();
                break;
            case gui::VK_F5:
                PBACWISE();
                break;
            case gui::VK_F6:
                PBGPWISE();
                break;
            default:
                break;
        }
    }
    return ui::TBDATAWINDOW::KEYDOWN(e);
}

// Escape steps back: from a balance table to the transactions, and from the transactions out of
// the window. It acts as the key is released.
Value INQUIRETRANWINDOW::KEYUP(gui::KEYEVENT* e) {
    const gui::Model& m = gui::model();
    if (e && e->KEYCODE() == gui::VK_ESCAPE && !m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_CONTROL) &&
        !m.key_down(gui::VK_SHIFT)) {
        if (CURRENTBROWSER.is_object() &&
            CURRENTBROWSER.object_value() == it_grid(*this, names::INQUIRETRANWINDOW::Ctl::ODCTRANSACTIONDETAIL()))
            DESTROY({});
        else
            CHANGEBROWSER(Value(false));
        // The base is passed over here, since the window may just have been destroyed.
        return Value(0);
    }
    return ui::TBDATAWINDOW::KEYUP(e);
}

// Closes what POSTINIT opened. The condition goes first and the grid lets go of its server, and
// only then is the ledger closed, because both still refer to it. Each handle is set to nil once
// closed, so a second call finds nothing left to close.
Value INQUIRETRANWINDOW::DESTROY(rt::Args a) {
    if (ACCOUNT.is_object()) rt::send(ACCOUNT, dbf::msg::CLOSE());
    ACCOUNT = Value();
    condition_.reset();
    // The grid was told not to close its server, so it only lets go of it here.
    if (ui::TBBROWSER* g = it_grid(*this, names::INQUIRETRANWINDOW::Ctl::ODCTRANSACTIONDETAIL()))
        rt::send(Value(g), gui::msg::USE(), {Value()});
    if (ledger_.is_object()) rt::send(ledger_, dbf::msg::CLOSE());
    ledger_ = Value();
    if (CALLINGWINDOW.is_object()) {
        // The caller is copied and the member cleared before the message goes out, so a call that
        // leads back into DESTROY doesn't tell it twice.
        Value caller = CALLINGWINDOW;
        CALLINGWINDOW = Value();
        rt::try_send(caller, names::INQUIREBALANCEWINDOW::Msg::INQUIRYCLOSE());
    }
    return ui::TBDATAWINDOW::DESTROY(a);
}

// The class is built once, on first use, from the same declaration that INIT lays the controls out
// with.
const rt::Class& INQUIRETRANWINDOW::static_class() {
    using W = INQUIRETRANWINDOW;
    static const rt::Class& c =
        ui::window_class<W>("INQUIRETRANWINDOW", ui::TBDATAWINDOW::static_class(), INQUIRETRANWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}

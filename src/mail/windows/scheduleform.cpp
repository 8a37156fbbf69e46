/*
 * Edits the mail schedule: a form for one rule, saying which text goes out on which occasion and
 * to whom, and a list of the rules that can copy one under a new number. In the form TBINIT sets
 * up a new rule, TBREAD brings a MAILSCH row into the controls and TBUPDATE writes them back.
 * Recipients picked in PBLIST wait in APARTYRNGARR until TBUPDATE has UPDATEINMAILLINK turn them
 * into MAILLINK rows, which belong to a rule by its entry number. The same lists and picker are
 * also offered to other forms through methods added to TBFORM.
 */
#include "mail/windows/scheduleform.h"

#include "core/context.h"
#include "core/globaltable.names.h"
#include "core/names.cls.h"
#include "mail/names.cls.h"
#include "mail/queue.h"
#include "mail/schedule.h"
#include "mail/tables.h"
#include "mail/tables.names.h"
#include "mail/windows/names.cls.h"
#include "mail/windows/names.control.h"
#include "mail/windows/names.msg.h"
#include "mail/windows/scheduleform.names.h"
#include "mail/windows/winkit.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/block.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "ui/controls/names.cls.h"
#include "ui/dialogs/names.cls.h"
#include "ui/formdecl.h"
#include "ui/framework/names.cls.h"
#include "ui/grid/browser.h"
#include "util/context.h"
#include "util/seqno.h"

namespace uic = names::ui_controls::cls;

using rt::Value;
using namespace mail::win;

namespace MAILSCHEDULAR_decl {

using gui::ControlKind;

// A drop-down list takes a choice from its entries and no typed text, so the stored codes come
// from the filled lists.
constexpr uint32_t kList = gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL;
constexpr uint32_t kCbsSort = 0x0100;  // the list keeps its entries sorted by text
// Day numbers sort properly as text because POSTINIT pads them to two digits. The day names use
// kList instead: sorted by text, Friday would come before Sunday.
constexpr uint32_t kSorted = kList | kCbsSort;

// The names must equal those in names::MAILSCHEDULAR::Ctl. A group box and its radio buttons are
// separate rows here; INIT ties them together. ODCMENTRYNO lies over other controls because INIT
// hides it.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCGROUP1", &uic::TBRADIOBUTTONGROUP, ControlKind::GroupBox, "", {0, 3, 36, 45}, gui::WS_GROUP, "Mail Flag"},
    {101, "OCCOPTEMAIL", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "Email", {4, 11, 32, 11}, 0, "Email"},
    {102, "OCCOPTSMS", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "SMS", {4, 25, 29, 13}, 0, "SMS"},
    {103, "ODCGROUP3", &uic::TBRADIOBUTTONGROUP, ControlKind::GroupBox, "", {36, 3, 60, 51}, gui::WS_GROUP, "Apply On"},
    {104, "OCCOPTBIRTHDAY", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "BirthDay", {40, 10, 43, 11}, 0, "BirthDay"},
    {105,
     "OCCOPTANNIVERSARY",
     &uic::TBRADIOBUTTON,
     ControlKind::RadioButton,
     "Anniversary",
     {40, 21, 54, 11},
     0,
     "Anniversary"},
    {106,
     "OCCOPTTRANSACTIONS",
     &uic::TBRADIOBUTTON,
     ControlKind::RadioButton,
     "Transactions",
     {40, 32, 55, 11},
     0,
     "Transactions"},
    {107, "OCCOPTREPORTS", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "Reports", {40, 43, 39, 11}, 0, "Reports"},
    {126, "ODCFIXEDTEXT1", &uic::TBFIXEDTEXT, ControlKind::Text, "Transactions", {104, 11, 44, 12}},
    {108, "ODCMTRANSACTION", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {152, 12, 113, 38}, kSorted, "Transactions"},
    {131, "ODCFIXEDTEXT6", &uic::TBFIXEDTEXT, ControlKind::Text, "Reports", {104, 29, 28, 12}},
    {109, "ODCMREPORT", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {152, 30, 113, 38}, kSorted, "Reports"},
    {110,
     "ODCGROUP4",
     &uic::TBRADIOBUTTONGROUP,
     ControlKind::GroupBox,
     "Report Options",
     {0, 59, 162, 51},
     gui::WS_GROUP,
     "Report Options"},
    {111, "OCCOPTEVERYDAY", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "EveryDay", {4, 66, 46, 11}, 0, "EveryDay"},
    // The two long repetition buttons are a unit wider than their texts
    // need on Windows: Qt's indicator leaves them less room.
    {112,
     "OCCOPTONTHISDAY",
     &uic::TBRADIOBUTTON,
     ControlKind::RadioButton,
     "On This Day Every Week",
     {4, 77, 96, 11},
     0,
     "On This Day Every Week"},
    {113,
     "OCCOPTONTHISDATE",
     &uic::TBRADIOBUTTON,
     ControlKind::RadioButton,
     "On This Date Every Month",
     {4, 88, 100, 11},
     0,
     "On This Date Every Month"},
    {114, "ODCMDAYNAME", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {104, 77, 56, 38}, kList, "Day Name"},
    {115, "ODCMDAY", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {104, 92, 56, 38}, kSorted, "Day"},
    {127, "ODCFIXEDTEXT2", &uic::TBFIXEDTEXT, ControlKind::Text, "From", {164, 66, 22, 12}},
    {116, "ODCMFROMDAY", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {192, 66, 76, 38}, kSorted, "From"},
    {128, "ODCFIXEDTEXT3", &uic::TBFIXEDTEXT, ControlKind::Text, "To", {164, 92, 22, 12}},
    {117, "ODCMTODAY", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {192, 92, 76, 38}, kSorted, "To"},
    {129, "ODCFIXEDTEXT4", &uic::TBFIXEDTEXT, ControlKind::Text, "Send To", {4, 115, 30, 12}},
    {118, "ODCMSENDTO", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {49, 114, 145, 38}, kSorted, "Send To"},
    {119,
     "ODCGROUP5",
     &uic::TBRADIOBUTTONGROUP,
     ControlKind::GroupBox,
     "",
     {48, 129, 96, 21},
     gui::WS_GROUP,
     "Send To List"},
    {120, "OCCOPTALL", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "All", {50, 136, 22, 11}, 0, "All"},
    {121,
     "OCCOPTSELECTED",
     &uic::TBRADIOBUTTON,
     ControlKind::RadioButton,
     "Selected",
     {92, 136, 44, 11},
     0,
     "Selected"},
    {122, "OCCPBLIST", &uic::TBPUSHBUTTON, ControlKind::PushButton, "List", {152, 134, 40, 14}, 0, "List"},
    {123,
     "OCCPBMAILSETUP",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Mail Setup",
     {204, 114, 44, 14},
     0,
     "Mail Setup"},
    {124,
     "OCCPBSMSSETUP",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "SMS Setup",
     {204, 132, 45, 15},
     0,
     "SMS Setup"},
    {130, "ODCFIXEDTEXT5", &uic::TBFIXEDTEXT, ControlKind::Text, "Message", {4, 151, 30, 12}},
    {125,
     "ODCMMESSAGE",
     &uic::TBMULTILINEEDIT,
     ControlKind::MultiLineEdit,
     "",
     {5, 162, 263, 71},
     gui::ES_MULTILINE | gui::ES_WANTRETURN | gui::WS_HSCROLL | gui::ES_AUTOHSCROLL | gui::WS_BORDER,
     "Message"},
    {132,
     "ODCMENTRYNO",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "Entry No.",
     {8, 137, 19, 11},
     0,
     "Entry No.",
     "Entry No "},
};
constexpr ui::WindowDecl kWindow{"MailSchedular", {0, 0, 271, 242}, "Mail Schedular", {"MS Shell Dlg", 8}, kControls};

// The text proposed for transactions other than 3308. The words beginning with "&_" are
// placeholders, replaced by the document's values when a message is made, so they must be kept
// exactly when the wording is changed.
const char* const kSalesInvoice[] = {"M/s  &_PARTYNAME, ",
                                     " An invoice has been raised of Rs. &_INVAMT. Invoice No. ",
                                     " &_INVNO  Date &_INVDATE ",
                                     "",
                                     " Yours faithfully, ",
                                     "",
                                     " &mName ",
                                     " &mSTATION "};
// Proposed for transaction 3308. Unlike the invoice text it names no amount.
const char* const kPurchaseOrder[] = {"M/s  &_PARTYNAME, ",
                                      " An Order has been raised of Order No. ",
                                      " &_INVNO  Date &_INVDATE ",
                                      "",
                                      " Yours faithfully, ",
                                      "",
                                      " &mName ",
                                      " &mSTATION "};
// Proposed when a rule is switched to reports; it addresses &_REP_NAME where the other texts use
// &_PARTYNAME.
const char* const kReport[] = {"To  &_REP_NAME, ",
                               "",
                               "Dear Sir/Madam ",
                               " Please find attached a report herewith for your reference and necessary action.",
                               " You may open it through Excel or Notepad.",
                               " Yours faithfully, ",
                               " &mName ",
                               " &mStation "};
const char* const kBirthday[] = {"To &_PARTYNAME, ",
                                 "Dear Sir/Madam ",
                                 " Wish You Many Happy Returns Of The Day. ",
                                 "",
                                 " Happy birthday!",
                                 " Yours faithfully, ",
                                 "",
                                 " &mName ",
                                 " &mSTATION "};
const char* const kAnniversary[] = {"To &_PARTYNAME, ",
                                    "Dear Sir/Madam ",
                                    " It is a great pleasure to congratulate the couple. ",
                                    " We Wish your life to be full of love and understanding forever. ",
                                    " Happy anniversary!",
                                    " Yours faithfully, ",
                                    " &mName ",
                                    " &mSTATION "};

}  // namespace MAILSCHEDULAR_decl

namespace MAILSCHEDULARBROWSER_decl {
// The list's columns ("EMAIL" and "TRANS" are the table's texts for the flags).
constexpr ui::ColumnDecl kColumns[] = {
    {"Entry No", &names::MAILSCH::Fld::ENTRYNO, 10}, {"EMail/SMS", &names::MAILSCH::Msg::EMAIL, 10},
    {"Apply On", &names::MAILSCH::Msg::TRANS, 11},   {"Transaction Name", &names::MAILSCH::Fld::TRANNAME, 50},
    {"ReportOpt", &names::MAILSCH::Fld::REPOPT, 10}, {"RepDayName", &names::MAILSCH::Fld::REPDAYNAME, 10},
    {"RepDay", &names::MAILSCH::Fld::REPDAY, 7},     {"Fromday", &names::MAILSCH::Fld::FROMDAY, 10},
    {"Today", &names::MAILSCH::Fld::TODAY, 10},      {"Message", &names::MAILSCH::Fld::MESSAGE, 200},
};
}  // namespace MAILSCHEDULARBROWSER_decl

namespace {

// The number of lines is taken from the array's type, so a text can gain or lose lines without a
// count to keep in step. Line breaks stand between the lines and not after the last: "a" and "b"
// give "a", CR LF, "b".
template <size_t N>
std::string joined(const char* const (&lines)[N]) {
    std::string out;
    for (size_t i = 0; i < N; ++i) out += (i ? "\r\n" : "") + std::string(lines[i]);
    return out;
}

// An entry for FILLUSING: the text the user sees comes first, the value the control then holds
// second.
Value pair(const std::string& shown, const std::string& value) { return Value(rt::Array{Value(shown), Value(value)}); }

std::string val(rt::Object& w, rt::Symbol m) { return rt::string_or_empty(value(w, m)); }

// Gives the rule's number whether the control holds a number or text. Text is trimmed first, and
// text without leading digits gives 0, as atol does.
long entry_of(rt::Object& w) {
    const Value v = value(w, ::names::MAILSCHEDULAR::Ctl::ODCMENTRYNO());
    if (v.is_number()) return v.as_long();
    return std::atol(rt::alltrim(rt::string_or_empty(v)).c_str());
}

// Asks the single radio button, not its group, so it tells the state after a click or after the
// group's value was set.
bool marked(rt::Object& w, rt::Symbol button) { return rt::is_true(rt::access(ctl(w, button), gui::msg::VALUE())); }

void enable_all(rt::Object& w, std::initializer_list<rt::Symbol> members, bool on) {
    for (rt::Symbol m : members) enable(w, m, on);
}

// Reports for which LISTBOXSELECT proposes the monthly repetition.
const char* const kFirstEditionReports[] = {"3346", "3324", "3329", "3352", "3353", "3356", "3357", "3984"};

}  // namespace

// Creates the controls, gives each radio button the letter its group stands for, and hides the
// entry number. The groups must be tied before TBINIT or TBREAD sets a group's value.
Value MAILSCHEDULAR::INIT(rt::Args a) {
    begin(MAILSCHEDULAR_decl::kWindow, a);
    // Hands a group its buttons as pairs of control and letter. The group's value is then the
    // letter of the marked button, and setting the value marks the button.
    auto group = [&](rt::Symbol g, std::initializer_list<std::pair<rt::Symbol, const char*>> buttons) {
        rt::Array pairs;
        for (const auto& [b, v] : buttons) pairs.add(Value(rt::Array{ctl(*this, b), Value(v)}));
        rt::send(ctl(*this, g), gui::msg::FILLUSING(), {Value(pairs)});
    };
    // These letters are stored in the table: group 1 as MAILFLAG, 3 as TRANFLAG, 4 as REPOPT and 5
    // as SENDTOLIST. MAILMESSAGEWIN::SHOW compares them too, so a changed letter would no longer
    // fit the rules already saved.
    group(::names::MAILSCHEDULAR::Ctl::ODCGROUP1(),
          {{::names::MAILSCHEDULAR::Ctl::OCCOPTEMAIL(), "E"}, {::names::MAILSCHEDULAR::Ctl::OCCOPTSMS(), "S"}});
    group(::names::MAILSCHEDULAR::Ctl::ODCGROUP3(), {{::names::MAILSCHEDULAR::Ctl::OCCOPTBIRTHDAY(), "B"},
                                                     {::names::MAILSCHEDULAR::Ctl::OCCOPTANNIVERSARY(), "A"},
                                                     {::names::MAILSCHEDULAR::Ctl::OCCOPTTRANSACTIONS(), "T"},
                                                     {::names::MAILSCHEDULAR::Ctl::OCCOPTREPORTS(), "R"}});
    // "E" means every day here and e-mail in group 1. They do not clash, since each goes into a
    // field of its own.
    group(::names::MAILSCHEDULAR::Ctl::ODCGROUP4(), {{::names::MAILSCHEDULAR::Ctl::OCCOPTEVERYDAY(), "E"},
                                                     {::names::MAILSCHEDULAR::Ctl::OCCOPTONTHISDAY(), "W"},
                                                     {::names::MAILSCHEDULAR::Ctl::OCCOPTONTHISDATE(), "N"}});
    group(::names::MAILSCHEDULAR::Ctl::ODCGROUP5(),
          {{::names::MAILSCHEDULAR::Ctl::OCCOPTALL(), "A"}, {::names::MAILSCHEDULAR::Ctl::OCCOPTSELECTED(), "S"}});
    gui::FontSpec bold;
    bold.face = "MS Sans Serif";
    bold.point_size = 8;
    bold.bold = true;
    for (rt::Symbol m : {::names::MAILSCHEDULAR::Ctl::OCCPBLIST(), ::names::MAILSCHEDULAR::Ctl::OCCPBMAILSETUP(),
                         ::names::MAILSCHEDULAR::Ctl::OCCPBSMSSETUP()})
        rt::assign(ctl(*this, m), gui::msg::FONT(), gui::make_font(bold));
    // The numeric specification lets the control hold the entry number as a number; entry_of copes
    // with text as well.
    rt::assign(ctl(*this, ::names::MAILSCHEDULAR::Ctl::ODCMENTRYNO()), dbf::msg::FIELDSPEC(),
               Value(rt::create(::names::core::cls::NUMERIC10())));
    // Hidden but needed: the saving, deleting and link methods all take the rule's number from
    // this control.
    rt::send(ctl(*this, ::names::MAILSCHEDULAR::Ctl::ODCMENTRYNO()), gui::msg::HIDE());
    finish(MAILSCHEDULAR_decl::kWindow, a);
    return Value();
}

// Fills the lists from which the rule is chosen and then lets the base class go on.
Value MAILSCHEDULAR::POSTINIT(rt::Args a) {
    mail::win::set_caption(*this, "Mail Schedular");
    rt::Array days, names;
    // Gives 32 entries, "00" to "31". The "00" is needed because TBREAD turns a blank FROMDAY or
    // TODAY into "00", which must be found in the list.
    for (int i = 0; i <= 31; ++i) {
        const std::string d = rt::padl(std::to_string(i), 2, '0');
        days.add(pair(d, d));
    }
    const char* weekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    // Sunday is stored as "01", Saturday as "07".
    for (int i = 0; i < 7; ++i) names.add(pair(weekdays[i], "0" + std::to_string(i + 1)));
    auto fill = [&](rt::Symbol m, const rt::Array& rows) {
        rt::send(ctl(*this, m), gui::msg::FILLUSING(), {Value(rows)});
    };
    fill(::names::MAILSCHEDULAR::Ctl::ODCMTRANSACTION(), mail::transaction_list());
    // The three lists of codes come from the mail library, the same ones that add_form_methods
    // offers to other forms.
    fill(::names::MAILSCHEDULAR::Ctl::ODCMREPORT(), mail::report_list());
    fill(::names::MAILSCHEDULAR::Ctl::ODCMDAYNAME(), names);
    fill(::names::MAILSCHEDULAR::Ctl::ODCMDAY(), days);
    fill(::names::MAILSCHEDULAR::Ctl::ODCMFROMDAY(), days);
    fill(::names::MAILSCHEDULAR::Ctl::ODCMTODAY(), days);
    fill(::names::MAILSCHEDULAR::Ctl::ODCMSENDTO(), mail::send_list());
    return ui::TBFORM::POSTINIT(a);
}

// Replaces the whole message text, including anything the user has typed; the four methods after
// it do the same with their own texts.
bool MAILSCHEDULAR::SALESINVOICEFORMAT() {
    put(*this, ::names::MAILSCHEDULAR::Ctl::ODCMMESSAGE(), joined(MAILSCHEDULAR_decl::kSalesInvoice));
    return true;
}
bool MAILSCHEDULAR::PURCHASEORDERFORMAT() {
    put(*this, ::names::MAILSCHEDULAR::Ctl::ODCMMESSAGE(), joined(MAILSCHEDULAR_decl::kPurchaseOrder));
    return true;
}
bool MAILSCHEDULAR::REPORTFORMAT() {
    put(*this, ::names::MAILSCHEDULAR::Ctl::ODCMMESSAGE(), joined(MAILSCHEDULAR_decl::kReport));
    return true;
}
bool MAILSCHEDULAR::BIRTHDAYMESSAGE() {
    put(*this, ::names::MAILSCHEDULAR::Ctl::ODCMMESSAGE(), joined(MAILSCHEDULAR_decl::kBirthday));
    return true;
}
bool MAILSCHEDULAR::ANNIVERSARYMESSAGE() {
    put(*this, ::names::MAILSCHEDULAR::Ctl::ODCMMESSAGE(), joined(MAILSCHEDULAR_decl::kAnniversary));
    return true;
}

// Prepares a new rule: proposes the next free number, sets the usual choices and enables the
// controls that fit them.
Value MAILSCHEDULAR::TBINIT(rt::Args a) {
    // The block gets a table server and answers its current entry number plus one: 7 gives 8, and
    // a record without a number gives 1. The field's name is taken from MAILLINK, but the block is
    // applied to the schedule, which uses the same name.
    Value next(rt::make_block([](rt::Args b) {
        const Value n = rt::send(b[0], dbf::msg::FIELDGET(), {Value(names::MAILLINK::Fld::ENTRYNO())});
        return Value((n.is_number() ? n.as_long() : 0) + 1);
    }));
    // MSC_NO is the schedule's order by entry number, in which the number to continue from is
    // looked for.
    set_value(*this, ::names::MAILSCHEDULAR::Ctl::ODCMENTRYNO(),
              GENSEQNO(server_value(), next, ::names::MAILSCH::Tag::MSC_NO()));
    // The defaults are e-mail, transactions, every day and all recipients.
    set_value(*this, ::names::MAILSCHEDULAR::Ctl::ODCGROUP1(), Value("E"));
    set_value(*this, ::names::MAILSCHEDULAR::Ctl::ODCGROUP3(), Value("T"));
    set_value(*this, ::names::MAILSCHEDULAR::Ctl::ODCGROUP4(), Value("E"));
    set_value(*this, ::names::MAILSCHEDULAR::Ctl::ODCGROUP5(), Value("A"));
    for (rt::Symbol m : {::names::MAILSCHEDULAR::Ctl::ODCMTRANSACTION(), ::names::MAILSCHEDULAR::Ctl::ODCMREPORT(),
                         ::names::MAILSCHEDULAR::Ctl::ODCMDAYNAME(), ::names::MAILSCHEDULAR::Ctl::ODCMDAY(),
                         ::names::MAILSCHEDULAR::Ctl::ODCMFROMDAY(), ::names::MAILSCHEDULAR::Ctl::ODCMTODAY()})
        set_value(*this, m, Value(""));
    // What is enabled must agree with the "T" and "A" set above: the transaction list is open,
    // while the report controls and the recipients' button stay closed until BUTTONCLICK opens
    // them.
    enable_all(*this, {::names::MAILSCHEDULAR::Ctl::ODCGROUP5(), ::names::MAILSCHEDULAR::Ctl::ODCMTRANSACTION()}, true);
    enable_all(*this,
               {::names::MAILSCHEDULAR::Ctl::ODCGROUP4(), ::names::MAILSCHEDULAR::Ctl::ODCMREPORT(),
                ::names::MAILSCHEDULAR::Ctl::ODCMFROMDAY(), ::names::MAILSCHEDULAR::Ctl::ODCMTODAY(),
                ::names::MAILSCHEDULAR::Ctl::OCCPBLIST(), ::names::MAILSCHEDULAR::Ctl::ODCMDAY(),
                ::names::MAILSCHEDULAR::Ctl::ODCMDAYNAME()},
               false);
    // Fits the default choice of transactions; BUTTONCLICK and LISTBOXSELECT change it when
    // another choice is made.
    SALESINVOICEFORMAT();
    return ui::TBFORM::TBINIT(a);
}

// Shows the server's current rule. The values go into the controls first, and then the marked
// buttons decide which controls are enabled.
Value MAILSCHEDULAR::TBREAD(rt::Args a) {
    auto f = [&](const rt::Symbol& name) {
        return rt::send(server_value(), dbf::msg::FIELDGET(), {Value(name)});
    };
    set_value(*this, ::names::MAILSCHEDULAR::Ctl::ODCMENTRYNO(), f(names::MAILSCH::Fld::ENTRYNO()));
    set_value(*this, ::names::MAILSCHEDULAR::Ctl::ODCGROUP1(), f(names::MAILSCH::Fld::MAILFLAG()));
    set_value(*this, ::names::MAILSCHEDULAR::Ctl::ODCGROUP3(), f(names::MAILSCH::Fld::TRANFLAG()));
    set_value(*this, ::names::MAILSCHEDULAR::Ctl::ODCMDAYNAME(), f(names::MAILSCH::Fld::REPDAYNAME()));
    set_value(*this, ::names::MAILSCHEDULAR::Ctl::ODCMDAY(), f(names::MAILSCH::Fld::REPDAY()));
    // TRANID holds either a transaction's or a report's code, and TRANFLAG tells which of the two
    // lists it belongs to. It is trimmed because the lists hold the code without the field's
    // padding.
    const std::string kind = rt::string_or_empty(f(names::MAILSCH::Fld::TRANFLAG()));
    if (kind == "T") {
        set_value(*this, ::names::MAILSCHEDULAR::Ctl::ODCMTRANSACTION(),
                  Value(rt::alltrim(rt::string_or_empty(f(names::MAILSCH::Fld::TRANID())))));
    } else if (kind == "R") {
        set_value(*this, ::names::MAILSCHEDULAR::Ctl::ODCGROUP4(), f(names::MAILSCH::Fld::REPOPT()));
        set_value(*this, ::names::MAILSCHEDULAR::Ctl::ODCMREPORT(),
                  Value(rt::alltrim(rt::string_or_empty(f(names::MAILSCH::Fld::TRANID())))));
    }
    // Brings the stored day to the form used in the list: "5" becomes "05" and a blank field "00".
    set_value(*this, ::names::MAILSCHEDULAR::Ctl::ODCMFROMDAY(),
              Value(rt::padl(rt::alltrim(rt::string_or_empty(f(names::MAILSCH::Fld::FROMDAY()))), 2, '0')));
    set_value(*this, ::names::MAILSCHEDULAR::Ctl::ODCMTODAY(),
              Value(rt::padl(rt::alltrim(rt::string_or_empty(f(names::MAILSCH::Fld::TODAY()))), 2, '0')));
    set_value(*this, ::names::MAILSCHEDULAR::Ctl::ODCMSENDTO(),
              Value(rt::alltrim(rt::string_or_empty(f(names::MAILSCH::Fld::SENDTO())))));
    set_value(*this, ::names::MAILSCHEDULAR::Ctl::ODCGROUP5(), f(names::MAILSCH::Fld::SENDTOLIST()));
    // Only the blanks at the end are padding; those at the start belong to the text.
    put(*this, ::names::MAILSCHEDULAR::Ctl::ODCMMESSAGE(),
        rt::rtrim(rt::string_or_empty(f(names::MAILSCH::Fld::MESSAGE()))));
    const std::initializer_list<rt::Symbol> days = {
        ::names::MAILSCHEDULAR::Ctl::ODCMFROMDAY(), ::names::MAILSCHEDULAR::Ctl::ODCMTODAY(),
        ::names::MAILSCHEDULAR::Ctl::ODCMDAY(), ::names::MAILSCHEDULAR::Ctl::ODCMDAYNAME()};
    // The buttons tested from here on were marked by the group values set above, so this part
    // cannot be moved before them.
    if (marked(*this, ::names::MAILSCHEDULAR::Ctl::OCCOPTBIRTHDAY()) ||
        marked(*this, ::names::MAILSCHEDULAR::Ctl::OCCOPTANNIVERSARY())) {
        enable_all(*this,
                   {::names::MAILSCHEDULAR::Ctl::ODCGROUP3(), ::names::MAILSCHEDULAR::Ctl::ODCGROUP4(),
                    ::names::MAILSCHEDULAR::Ctl::ODCMTRANSACTION(), ::names::MAILSCHEDULAR::Ctl::ODCMREPORT()},
                   false);
        enable_all(*this, days, false);
    } else if (marked(*this, ::names::MAILSCHEDULAR::Ctl::OCCOPTTRANSACTIONS())) {
        // A transaction's message goes out when the document is saved, so repetition and day range
        // have no meaning for it.
        enable_all(*this, {::names::MAILSCHEDULAR::Ctl::ODCGROUP4(), ::names::MAILSCHEDULAR::Ctl::ODCMREPORT()}, false);
        enable_all(*this, days, false);
        enable(*this, ::names::MAILSCHEDULAR::Ctl::ODCMTRANSACTION(), true);
    } else if (marked(*this, ::names::MAILSCHEDULAR::Ctl::OCCOPTREPORTS())) {
        // Reports open the repetition and the day range. ODCMDAY and ODCMDAYNAME are left to the
        // next step, which goes by the repetition.
        enable_all(*this,
                   {::names::MAILSCHEDULAR::Ctl::ODCGROUP4(), ::names::MAILSCHEDULAR::Ctl::ODCMREPORT(),
                    ::names::MAILSCHEDULAR::Ctl::ODCMFROMDAY(), ::names::MAILSCHEDULAR::Ctl::ODCMTODAY()},
                   true);
        enable(*this, ::names::MAILSCHEDULAR::Ctl::ODCMTRANSACTION(), false);
    }
    // Every day needs no day at all, a weekly rule needs the day's name and a monthly one the
    // day's number, so at most one of the two lists is enabled.
    if (marked(*this, ::names::MAILSCHEDULAR::Ctl::OCCOPTEVERYDAY())) {
        enable_all(*this, {::names::MAILSCHEDULAR::Ctl::ODCMDAYNAME(), ::names::MAILSCHEDULAR::Ctl::ODCMDAY()}, false);
    } else if (marked(*this, ::names::MAILSCHEDULAR::Ctl::OCCOPTONTHISDAY())) {
        enable(*this, ::names::MAILSCHEDULAR::Ctl::ODCMDAYNAME(), true);
        enable(*this, ::names::MAILSCHEDULAR::Ctl::ODCMDAY(), false);
    } else if (marked(*this, ::names::MAILSCHEDULAR::Ctl::OCCOPTONTHISDATE())) {
        enable(*this, ::names::MAILSCHEDULAR::Ctl::ODCMDAY(), true);
        enable(*this, ::names::MAILSCHEDULAR::Ctl::ODCMDAYNAME(), false);
    }
    return ui::TBFORM::TBREAD(a);
}

// Puts the focus on the first choice of the form before the base class goes on.
Value MAILSCHEDULAR::TBFORMAT(rt::Args a) {
    rt::send(ctl(*this, ::names::MAILSCHEDULAR::Ctl::OCCOPTEMAIL()), gui::msg::SETFOCUS());
    return ui::TBFORM::TBFORMAT(a);
}

// Enters the rule in the global table under the kind "SCH" and this machine's id: GENERATENO for a
// new rule, ADDREC for an existing one. Without a global table there is nothing to enter and
// loading goes on.
Value MAILSCHEDULAR::TBFORMLOAD(rt::Args) {
    if (!GOGLOBALTABLE.is_object()) return Value(true);
    // The control itself is passed, not its value, so that the global table can work on the number
    // shown in it.
    if (LAPPENDMODE)
        return rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::GENERATENO(),
                        {Value(MACHINEID), ctl(*this, ::names::MAILSCHEDULAR::Ctl::ODCMENTRYNO()), Value("SCH")});
    return rt::send(
        GOGLOBALTABLE, names::GLOBALTABLE::Msg::ADDREC(),
        {Value(MACHINEID), Value(false), Value("SCH"), value(*this, ::names::MAILSCHEDULAR::Ctl::ODCMENTRYNO()),
         ctl(*this, ::names::MAILSCHEDULAR::Ctl::ODCMENTRYNO())});
}

// The counterpart of TBFORMLOAD. Machine id, "SCH" and entry number must be the same as there for
// DELREC to find the entry. The answer is true whatever DELREC returns.
Value MAILSCHEDULAR::TBFORMUNLOAD(rt::Args a) {
    if (GOGLOBALTABLE.is_object())
        rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::DELREC(),
                 {Value(MACHINEID), Value(LAPPENDMODE), Value("SCH"),
                  value(*this, ::names::MAILSCHEDULAR::Ctl::ODCMENTRYNO()), a[0], Value("T")});
    return Value(true);
}

// Answers with a message for the user, or with an empty text when there is nothing to object to.
// Birthday and anniversary rules need neither a transaction nor a report, so the lists are not
// looked at for them.
Value MAILSCHEDULAR::TBVALIDATERECORD(rt::Args) {
    const std::string kind = val(*this, ::names::MAILSCHEDULAR::Ctl::ODCGROUP3());
    if ((kind == "T" || kind == "R") &&
        rt::alltrim(val(*this, ::names::MAILSCHEDULAR::Ctl::ODCMTRANSACTION())).empty() &&
        rt::alltrim(val(*this, ::names::MAILSCHEDULAR::Ctl::ODCMREPORT())).empty())
        return Value("ENTER VALID TRANSACTION");
    return Value("");
}

// Writes the controls into the server's current row, then the recipients' links, and leaves the
// rest of the saving to the base class.
Value MAILSCHEDULAR::TBUPDATE(rt::Args a) {
    const Value s = server_value();
    auto put_field = [&](const rt::Symbol& f, const Value& v) {
        rt::send(s, dbf::msg::FIELDPUT(), {Value(f), v});
    };
    put_field(names::MAILSCH::Fld::ENTRYNO(), Value(static_cast<int32_t>(entry_of(*this))));
    put_field(names::MAILSCH::Fld::MAILFLAG(), value(*this, ::names::MAILSCHEDULAR::Ctl::ODCGROUP1()));
    const std::string kind = val(*this, ::names::MAILSCHEDULAR::Ctl::ODCGROUP3());
    put_field(names::MAILSCH::Fld::TRANFLAG(), Value(kind));
    put_field(names::MAILSCH::Fld::REPDAYNAME(), value(*this, ::names::MAILSCHEDULAR::Ctl::ODCMDAYNAME()));
    put_field(names::MAILSCH::Fld::REPDAY(), value(*this, ::names::MAILSCHEDULAR::Ctl::ODCMDAY()));
    // The code goes into TRANID and the text shown for it into TRANNAME, so that the list of rules
    // can show a name without looking the code up. REPOPT is written for reports only, as TBREAD
    // reads it for reports only.
    if (kind == "T") {
        put_field(names::MAILSCH::Fld::TRANID(), value(*this, ::names::MAILSCHEDULAR::Ctl::ODCMTRANSACTION()));
        put_field(names::MAILSCH::Fld::TRANNAME(),
                  rt::access(ctl(*this, ::names::MAILSCHEDULAR::Ctl::ODCMTRANSACTION()), gui::msg::TEXTVALUE()));
    } else if (kind == "R") {
        put_field(names::MAILSCH::Fld::REPOPT(), value(*this, ::names::MAILSCHEDULAR::Ctl::ODCGROUP4()));
        put_field(names::MAILSCH::Fld::TRANID(), value(*this, ::names::MAILSCHEDULAR::Ctl::ODCMREPORT()));
        put_field(names::MAILSCH::Fld::TRANNAME(),
                  rt::access(ctl(*this, ::names::MAILSCHEDULAR::Ctl::ODCMREPORT()), gui::msg::TEXTVALUE()));
    }
    put_field(names::MAILSCH::Fld::FROMDAY(), value(*this, ::names::MAILSCHEDULAR::Ctl::ODCMFROMDAY()));
    put_field(names::MAILSCH::Fld::TODAY(), value(*this, ::names::MAILSCHEDULAR::Ctl::ODCMTODAY()));
    put_field(names::MAILSCH::Fld::SENDTOLIST(), value(*this, ::names::MAILSCHEDULAR::Ctl::ODCGROUP5()));
    put_field(names::MAILSCH::Fld::SENDTO(), value(*this, ::names::MAILSCHEDULAR::Ctl::ODCMSENDTO()));
    put_field(names::MAILSCH::Fld::MESSAGE(), Value(txt(*this, ::names::MAILSCHEDULAR::Ctl::ODCMMESSAGE())));
    // Comes after the fields but uses the controls as well: the links get the same entry number
    // and SENDTO as the row just filled.
    UPDATEINMAILLINK();
    return ui::TBFORM::TBUPDATE(a);
}

// Brings the rule's MAILLINK rows into line with the picks in APARTYRNGARR. Each pick is a code
// with a mark: marked without a link adds one, unmarked with a link deletes it, and the other two
// cases need no change. Running it twice therefore adds nothing twice, and an empty array leaves
// the stored links as they are.
bool MAILSCHEDULAR::UPDATEINMAILLINK() {
    rt::Ref<DBFSERVER> links = mail::open_table(::names::mail::cls::MAILLINK(), names::MAILLINK::Tag::ML_NO());
    const long entry = entry_of(*this);
    const std::string kind = rt::string_or_empty(value(*this, ::names::MAILSCHEDULAR::Ctl::ODCMSENDTO()));
    for (const Value& r : APARTYRNGARR.array_value()) {
        const rt::Array row = r.array_value();
        const std::string code = rt::string_or_empty(row.get(1));
        // The key joins entry number, kind of recipient and code, so a party's link to another
        // rule is not taken for this one.
        const bool found = links->seek(Value(mail::link_key(entry, kind, code)), false);
        if (rt::is_true(row.get(2)) && !found) {
            // The fields are filled only if the record was really added; otherwise they would
            // overwrite the row the table happens to stand on.
            if (links->APPEND(Value())) {
                links->put(names::MAILLINK::Fld::ENTRYNO(), Value(static_cast<int32_t>(entry)));
                links->put(names::MAILLINK::Fld::SENDTO(), Value(kind));
                links->put(names::MAILLINK::Fld::ACISNO(), Value(code));
                links->COMMITANDUNLOCK();
            }
        } else if (!rt::is_true(row.get(2)) && found) {
            // The record is locked before it is deleted, as a shared table requires, and released
            // by the commit.
            if (links->RECLOCK(Value())) {
                links->delete_record();
                links->COMMITANDUNLOCK();
            }
        }
    }
    links->CLOSE();
    return true;
}

// Removes the rule's links first and then has the base class delete the rule. The number and kind
// are taken from the controls at the start, while they still show this rule.
Value MAILSCHEDULAR::TBDELETE(rt::Args a) {
    rt::Ref<DBFSERVER> links = mail::open_table(::names::mail::cls::MAILLINK(), names::MAILLINK::Tag::ML_NO());
    const long entry = entry_of(*this);
    const std::string kind = rt::alltrim(val(*this, ::names::MAILSCHEDULAR::Ctl::ODCMSENDTO()));
    // The soft seek stops at the first key not less than the prefix. When the rule has no links
    // that is another rule's row or the end of the table, so the loop has to check each row
    // itself.
    links->seek(Value(mail::link_prefix(entry, val(*this, ::names::MAILSCHEDULAR::Ctl::ODCMSENDTO()))), true);
    while (!links->eof()) {
        const Value e = links->get(names::MAILLINK::Fld::ENTRYNO());
        // In the ML_NO order the rule's links lie together, so the first row with another number
        // or kind ends the work.
        if (!e.is_number() || e.as_long() != entry ||
            rt::alltrim(rt::string_or_empty(links->get(names::MAILLINK::Fld::SENDTO()))) != kind)
            break;
        if (links->RECLOCK(Value())) {
            links->delete_record();
            links->COMMITANDUNLOCK();
        }
        // Deleting in a DBF table only marks the record, so the loop still has to move on from it.
        links->skip(1);
    }
    links->CLOSE();
    return ui::TBFORM::TBDELETE(a);
}

// Keeps the form in step with a clicked button: which controls are enabled and which text is
// proposed. The base class handles the click first, so the buttons already show the new choice,
// and its result is what is returned.
Value MAILSCHEDULAR::BUTTONCLICK(gui::EVENT* e) {
    Value r = ui::TBFORM::BUTTONCLICK(e);
    // A click event that does not come from a control, or no event at all, gives null here and
    // leaves the form unchanged.
    auto* c = dynamic_cast<gui::CONTROLEVENT*>(e);
    if (!c) return r;
    // Event names lack the three-letter prefix of the declarations: the button OCCOPTSMS reports
    // itself as OPTSMS. That is why the names compared here come from the control namespace and
    // those asked with marked from Ctl.
    const rt::Symbol n = c->NAMESYM();
    const std::initializer_list<rt::Symbol> report_side = {
        ::names::MAILSCHEDULAR::Ctl::ODCGROUP4(),   ::names::MAILSCHEDULAR::Ctl::ODCMREPORT(),
        ::names::MAILSCHEDULAR::Ctl::ODCMFROMDAY(), ::names::MAILSCHEDULAR::Ctl::ODCMTODAY(),
        ::names::MAILSCHEDULAR::Ctl::ODCMDAY(),     ::names::MAILSCHEDULAR::Ctl::ODCMDAYNAME()};
    // One branch serves both buttons, and the marked one decides between the two greetings.
    if (n == ::names::mail_windows::control::OPTBIRTHDAY() || n == ::names::mail_windows::control::OPTANNIVERSARY()) {
        if (marked(*this, ::names::MAILSCHEDULAR::Ctl::OCCOPTBIRTHDAY()) ||
            marked(*this, ::names::MAILSCHEDULAR::Ctl::OCCOPTANNIVERSARY())) {
            enable_all(*this, report_side, false);
            enable(*this, ::names::MAILSCHEDULAR::Ctl::ODCMTRANSACTION(), false);
            if (marked(*this, ::names::MAILSCHEDULAR::Ctl::OCCOPTBIRTHDAY()))
                BIRTHDAYMESSAGE();
            else
                ANNIVERSARYMESSAGE();
        }
    } else if (n == ::names::mail_windows::control::OPTTRANSACTIONS() &&
               marked(*this, ::names::MAILSCHEDULAR::Ctl::OCCOPTTRANSACTIONS())) {
        // The report controls are closed before the transaction list is opened, so that the two
        // sides are not open together.
        enable_all(*this, report_side, false);
        enable(*this, ::names::MAILSCHEDULAR::Ctl::ODCMTRANSACTION(), true);
        // 3308 is the one transaction with a text of its own; the others share the invoice text.
        if (val(*this, ::names::MAILSCHEDULAR::Ctl::ODCMTRANSACTION()) == "3308")
            PURCHASEORDERFORMAT();
        else
            SALESINVOICEFORMAT();
    } else if (n == ::names::mail_windows::control::OPTREPORTS() &&
               marked(*this, ::names::MAILSCHEDULAR::Ctl::OCCOPTREPORTS())) {
        // Opens all six report controls at once; the repetition buttons below then narrow the two
        // day lists.
        enable_all(*this, report_side, true);
        enable(*this, ::names::MAILSCHEDULAR::Ctl::ODCMTRANSACTION(), false);
        REPORTFORMAT();
    } else if (n == ::names::mail_windows::control::OPTALL() &&
               marked(*this, ::names::MAILSCHEDULAR::Ctl::OCCOPTALL())) {
        // A rule for all needs no picked recipients, so the button that opens the picker is
        // closed. It opens again with OCCOPTSELECTED.
        enable(*this, ::names::MAILSCHEDULAR::Ctl::OCCPBLIST(), false);
    } else if (n == ::names::mail_windows::control::OPTSELECTED() &&
               marked(*this, ::names::MAILSCHEDULAR::Ctl::OCCOPTSELECTED())) {
        enable(*this, ::names::MAILSCHEDULAR::Ctl::OCCPBLIST(), true);
    } else if (n == ::names::mail_windows::control::OPTEVERYDAY()) {
        set_value(*this, ::names::MAILSCHEDULAR::Ctl::ODCGROUP4(), Value("E"));
        enable_all(*this, {::names::MAILSCHEDULAR::Ctl::ODCMDAYNAME(), ::names::MAILSCHEDULAR::Ctl::ODCMDAY()}, false);
    } else if (n == ::names::mail_windows::control::OPTONTHISDAY() &&
               marked(*this, ::names::MAILSCHEDULAR::Ctl::OCCOPTONTHISDAY())) {
        // The weekly and the monthly choice each open their own list and close the other, as
        // TBREAD does for a stored rule.
        enable(*this, ::names::MAILSCHEDULAR::Ctl::ODCMDAYNAME(), true);
        enable(*this, ::names::MAILSCHEDULAR::Ctl::ODCMDAY(), false);
    } else if (n == ::names::mail_windows::control::OPTONTHISDATE() &&
               marked(*this, ::names::MAILSCHEDULAR::Ctl::OCCOPTONTHISDATE())) {
        enable(*this, ::names::MAILSCHEDULAR::Ctl::ODCMDAY(), true);
        enable(*this, ::names::MAILSCHEDULAR::Ctl::ODCMDAYNAME(), false);
    }
    return r;
}

// Follows a choice in the report or transaction list. As in BUTTONCLICK the base class goes first,
// so the controls already hold the new value.
Value MAILSCHEDULAR::LISTBOXSELECT(gui::EVENT* e) {
    Value r = ui::TBFORM::LISTBOXSELECT(e);
    auto* c = dynamic_cast<gui::CONTROLEVENT*>(e);
    if (!c) return r;
    if (c->NAMESYM() == ::names::mail_windows::control::MREPORT()) {
        const std::string v = rt::alltrim(val(*this, ::names::MAILSCHEDULAR::Ctl::ODCMREPORT()));
        // Choosing 3346, for example, switches the repetition to "N", on a date every month. A
        // report not in the list leaves the repetition as it was.
        for (const char* code : kFirstEditionReports)
            if (v == code) set_value(*this, ::names::MAILSCHEDULAR::Ctl::ODCGROUP4(), Value("N"));
    } else if (c->NAMESYM() == ::names::mail_windows::control::MTRANSACTION()) {
        // A newly chosen transaction brings its own text, replacing the one in the message field.
        if (rt::alltrim(val(*this, ::names::MAILSCHEDULAR::Ctl::ODCMTRANSACTION())) == "3308")
            PURCHASEORDERFORMAT();
        else
            SALESINVOICEFORMAT();
    }
    return r;
}

// Lets the user pick the rule's recipients. Nothing is written to MAILLINK yet: the picks are kept
// in APARTYRNGARR, and TBUPDATE stores them with the rule.
bool MAILSCHEDULAR::PBLIST() {
    rt::Array shown = APARTYARR.array_value(), selection = APARTYRNGARR.array_value();
    // Copies of an rt::Array share their rows, as fill_rows below relies on. New arrays keep the
    // picker from filling the ones the members still hold.
    shown = rt::Array();
    selection = rt::Array();
    // The kind of recipient decides what is offered, and the entry number says whose links are
    // meant.
    mail::pick_recipients(rt::upper(rt::alltrim(val(*this, ::names::MAILSCHEDULAR::Ctl::ODCMSENDTO()))), shown,
                          selection, entry_of(*this), Value(this));
    APARTYARR = Value(shown);
    APARTYRNGARR = Value(selection);
    return true;
}

// Opens the e-mail settings with this form as owner; the SMS settings in PBSMSSETUP get the main
// window instead.
Value MAILSCHEDULAR::PBMAILSETUP() {
    rt::send(rt::create(::names::mail_windows::cls::EMAILCONFIG(), {Value(this)}), gui::msg::SHOW());
    return Value(this);
}

bool MAILSCHEDULAR::PBSMSSETUP() {
    rt::send(rt::create(::names::mail_windows::cls::SMSSETUP(), {GOMAINWINDOW}), gui::msg::SHOW());
    return true;
}

const rt::Class& MAILSCHEDULAR::static_class() {
    using F = MAILSCHEDULAR;
    // The description is built once, on the first call, and every later call returns the same
    // object, so the reference stays good.
    static const rt::Class& c =
        ui::window_class<F>("MAILSCHEDULAR", ui::TBFORM::static_class(), MAILSCHEDULAR_decl::kWindow)
            .declared()
            .build();
    return c;
}

// ---- the list ----------------------------------------------------------------------------

Value MAILSCHEDULARBROWSER::POSTINIT(rt::Args a) {
    // Opens the schedule in its order by entry number, names MAILSCHEDULAR as the form for its
    // rows and puts the columns into the grid before the base class goes on.
    mail::win::set_caption(*this, "Mail Schedular");
    Value s(mail::open_table(::names::mail::cls::MAILSCH(), names::MAILSCH::Tag::MSC_NO()));
    rt::send(s, dbf::msg::SETORDER(), {Value(1)});
    TBWINDOWSYM = Value(::names::mail_windows::cls::MAILSCHEDULAR());
    ui::use_columns(Value(grid()), s, MAILSCHEDULARBROWSER_decl::kColumns);
    // Starts at the last rule in the order, the one with the highest number.
    rt::send(s, dbf::msg::GOBOTTOM());
    return ui::TBTABLE::POSTINIT({a[0], a[1], a[2], a[3]});
}

Value MAILSCHEDULARBROWSER::ADDTOOLBAR(rt::Args a) {
    // With buttons already there the toolbar is complete. A second pass would add them, and Copy,
    // again.
    if (NTBBUTTONS > 0) return Value(true);
    // The list's narrow buttons: 43 pixels, the least that shows "Remove"
    // whole in the toolkit's button font.
    TBTBWIDTH = 43;
    // The width is set before this call, since the base class adds its own buttons here.
    ui::TBTABLE::ADDTOOLBAR(a);
    // The button carries the name of the method to run, so a rename of COPYMAILSCH has to reach
    // the class declaration from which this name is made.
    TBTOOLBARADD({Value("Copy"), Value(::names::MAILSCHEDULARBROWSER::Msg::COPYMAILSCH()),
                  Value("Copy Mail Scheduler Entry "), Value(), Value(true), Value(true)});
    TBTOOLBARSHOW({});
    return Value(true);
}

// Asks for a rule's number and copies that rule with its links under a new number. Giving up or
// entering 0 returns false. An unknown number copies nothing, but still closes the tables and
// returns true.
bool MAILSCHEDULARBROWSER::COPYMAILSCH() {
    const Value server = rt::access(Value(grid()), gui::msg::SERVER());
    Value input(rt::create(::names::ui_dialogs::cls::INPUTBOX(), {Value(this)}));
    const Value answer =
        rt::send(input, gui::msg::SHOW(),
                 {Value(), Value("Enter Entry No to Copy"), Value(rt::create(::names::core::cls::NUMERIC6())),
                  rt::send(server, dbf::msg::FIELDGET(), {Value(names::MAILLINK::Fld::ENTRYNO())}), Value(true)});
    const long number = answer.is_number() ? answer.as_long() : 0;
    if (number == 0) return false;
    // Each table is opened twice, once to read and once to append. With a single server, adding a
    // row would move the reading position away from the rule or link being copied.
    rt::Ref<DBFSERVER> src_links = mail::open_table(::names::mail::cls::MAILLINK(), names::MAILLINK::Tag::ML_NO());
    rt::Ref<DBFSERVER> new_links = mail::open_table(::names::mail::cls::MAILLINK(), names::MAILLINK::Tag::ML_NO());
    rt::Ref<DBFSERVER> new_rule = mail::open_table(::names::mail::cls::MAILSCH(), names::MAILSCH::Tag::MSC_NO());
    rt::Ref<DBFSERVER> src_rule = mail::open_table(::names::mail::cls::MAILSCH(), names::MAILSCH::Tag::MSC_NO());
    if (src_rule->seek(Value(static_cast<int32_t>(number)), false)) {
        Value next(rt::make_block([](rt::Args b) {
            const Value n = rt::send(b[0], dbf::msg::FIELDGET(), {Value(names::MAILLINK::Fld::ENTRYNO())});
            return Value((n.is_number() ? n.as_long() : 0) + 1);
        }));
        // The new number continues the schedule the grid shows, by the same rule as in TBINIT.
        const long fresh = GENSEQNO(server, next, ::names::MAILSCH::Tag::MSC_NO()).as_long();
        // Links follow only a rule row that was written, so that they never
        // wait under a number no rule carries.
        if (new_rule->APPEND(Value())) {
            new_rule->put(names::MAILSCH::Fld::ENTRYNO(), Value(static_cast<int32_t>(fresh)));
            using F = names::MAILSCH::Fld;
            // Copies the rule's fields one by one. ENTRYNO is left out because the copy has its
            // own number; a field added to the table must be added here to be copied.
            for (const rt::Symbol& f : {F::MAILFLAG(), F::TRANFLAG(), F::REPDAYNAME(), F::REPDAY(), F::REPOPT(), F::TRANID(), F::TRANNAME(), F::FROMDAY(), F::TODAY(), F::SENDTOLIST(), F::SENDTO(), F::MESSAGE()})
                new_rule->put(f, src_rule->get(f));
            new_rule->COMMITANDUNLOCK();
            // Looks for the number alone, padded with zeros to six places: rule 12 is sought as
            // "000012". The key goes on with kind and code, so this finds the first link whatever
            // its kind.
            src_links->seek(Value(rt::padl(std::to_string(number), 6, '0')), false);
            for (; !src_links->eof(); src_links->skip(1)) {
                const Value e = src_links->get(names::MAILLINK::Fld::ENTRYNO());
                // The links of one rule lie together, so another number ends the copying. The rows
                // added meanwhile carry the new number and do not pass this test.
                if (!e.is_number() || e.as_long() != number) break;
                if (new_links->APPEND(Value())) {
                    new_links->put(names::MAILLINK::Fld::ENTRYNO(), Value(static_cast<int32_t>(fresh)));
                    new_links->put(names::MAILLINK::Fld::SENDTO(), src_links->get(names::MAILLINK::Fld::SENDTO()));
                    new_links->put(names::MAILLINK::Fld::ACISNO(), src_links->get(names::MAILLINK::Fld::ACISNO()));
                    new_links->COMMITANDUNLOCK();
                }
            }
        }
    }
    // Reached whether or not the rule was found, so the four tables are closed on either way.
    for (auto* t : {&src_links, &new_links, &new_rule, &src_rule}) (*t)->CLOSE();
    // Moves the list to its last row, where a copy with the highest number stands.
    rt::send(server, dbf::msg::GOBOTTOM());
    return true;
}

const rt::Class& MAILSCHEDULARBROWSER::static_class() {
    using L = MAILSCHEDULARBROWSER;
    // Built once like the form's class. The list has no window declaration of its own, so it is
    // defined with ClassDef and marked creatable here.
    static const rt::Class& c = rt::ClassDef<L>("MAILSCHEDULARBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

namespace mail_windows {

namespace {

// Fills `target` in place with the rows of `rows`.
void fill_rows(rt::Array target, const rt::Array& rows) {
    // The parameter is a copy, but it shares its rows with the caller's array. Emptying and
    // refilling it, instead of assigning a new array, is what lets the caller see the result.
    target.resize(0);
    for (const Value& r : rows) target.add(r);
}

}  // namespace

// Adds four methods to the registered TBFORM class, so that forms based on it can ask for the
// schedule's lists and its picker without including the mail library. Nothing happens while TBFORM
// is not registered, so the window framework has to be registered before.
void add_form_methods() {
    if (!rt::is_class(::names::ui_framework::cls::TBFORM())) return;
    // The lookup gives a const class; the cast is needed to add methods to it after it was built.
    rt::Class& c = const_cast<rt::Class&>(*rt::find_class(::names::ui_framework::cls::TBFORM()));
    // Fills the caller's array in place. If the caller passed no array, a new one is made, and the
    // store hands it back through the argument. The two methods after it work in the same way with
    // their own lists.
    c.add_method(::names::mail_windows::msg::GETTRANSACTIONARRAY(), [](rt::Object&, rt::Args a) {
        rt::Array list = a[0].is_array() ? a[0].array_value() : rt::Array();
        fill_rows(list, mail::transaction_list());
        rt::store(a, 0, Value(list));
        return Value(true);
    });
    c.add_method(::names::mail_windows::msg::GETREPORTARRAY(), [](rt::Object&, rt::Args a) {
        rt::Array list = a[0].is_array() ? a[0].array_value() : rt::Array();
        fill_rows(list, mail::report_list());
        rt::store(a, 0, Value(list));
        return Value(true);
    });
    c.add_method(::names::mail_windows::msg::GETSENDARRAY(), [](rt::Object&, rt::Args a) {
        rt::Array list = a[0].is_array() ? a[0].array_value() : rt::Array();
        fill_rows(list, mail::send_list());
        rt::store(a, 0, Value(list));
        return Value(true);
    });
    // The picker for other forms: the arguments are the kind of recipient, the rows shown, the
    // picks and the entry number, which is 0 when none is given. Unlike PBLIST above it passes on
    // the arrays it was given, without clearing them.
    c.add_method(::names::mail_windows::msg::PBLISTARRAY(), [](rt::Object& o, rt::Args a) {
        rt::Array shown = a[1].is_array() ? a[1].array_value() : rt::Array();
        rt::Array selection = a[2].is_array() ? a[2].array_value() : rt::Array();
        const bool done = mail::pick_recipients(rt::string_or_empty(a[0]), shown, selection,
                                                a[3].is_number() ? a[3].as_long() : 0, Value(&o));
        // Both arrays go back to the caller whatever the picker answered; the result tells whether
        // the picking was done.
        rt::store(a, 1, Value(shown));
        rt::store(a, 2, Value(selection));
        return Value(done);
    });
}

}  // namespace mail_windows

/*
 * Turns one saved document into entries for the mail and SMS queue. POSTINIT unpacks the
 * document's data into the members, SHOW looks up the schedule rows of its kind, expands their
 * templates and puts the results into the controls, and PBSEND reads the controls back and queues
 * them. PBSEND runs either straight from SHOW or from the shown window's button, so texts,
 * addresses and ticks pass between the two through the controls, whether or not the user ever sees
 * them. SHOW needs the members filled first, and PBSEND needs the controls filled first.
 */
#include "mail/windows/msgwin.h"

#include "core/context.h"
#include "core/dbfserver.names.h"
#include "core/globalconst.names.h"
#include "core/tabletools.h"
#include "mail/names.cls.h"
#include "mail/queue.h"
#include "mail/tables.h"
#include "mail/tables.names.h"
#include "mail/templates.h"
#include "mail/windows/msgwin.names.h"
#include "mail/windows/names.fn.h"
#include "mail/windows/names.msg.h"
#include "mail/windows/names.upper.h"
#include "mail/windows/winkit.h"
#include "platform/gui/control.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "platform/os/pathjoin.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "ui/controls/names.cls.h"
#include "util/context.h"
#include "util/ui.h"

namespace uic = names::ui_controls::cls;

using rt::Value;
using namespace mail::win;

namespace MAILMESSAGEWIN_decl {

using gui::ControlKind;

// ES_WANTRETURN makes Enter start a new line in the text instead of pressing the dialog's default
// button.
constexpr uint32_t kMulti = gui::ES_MULTILINE | gui::ES_WANTRETURN | gui::WS_VSCROLL;

// The names here must equal those in names::MAILMESSAGEWIN::Ctl, by which the methods below look
// the controls up. The plain text rows stop after the rectangle, so their style and description
// take the defaults of ui::ControlDecl.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMFROM", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {36, 0, 240, 12}, 0, "From"},
    {101, "ODCMTO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {36, 14, 240, 13}, gui::ES_AUTOHSCROLL, "To"},
    {102,
     "ODCMMOBILE",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {36, 30, 240, 12},
     gui::ES_AUTOHSCROLL,
     "Mobile No"},
    {103,
     "ODCMSMSMESSAGE",
     &uic::TBMULTILINEEDIT,
     ControlKind::MultiLineEdit,
     "",
     {36, 48, 240, 45},
     kMulti,
     "Sms Message"},
    {104,
     "ODCMEMAILMESSAGE",
     &uic::TBMULTILINEEDIT,
     ControlKind::MultiLineEdit,
     "",
     {36, 98, 240, 46},
     kMulti,
     "Email Message"},
    {105,
     "ODCCHKATTACH",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Attach EMail File",
     {36, 147, 64, 11},
     0,
     "Attach EMail File"},
    {106, "ODCCHKEMAIL", &uic::TBCHECKBOX, ControlKind::CheckBox, "Email", {60, 166, 35, 11}, 0, "Email"},
    {107, "ODCCHKSMS", &uic::TBCHECKBOX, ControlKind::CheckBox, "SMS", {100, 166, 35, 11}, 0, "SMS"},
    {108, "OCCPBSEND", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Send", {142, 166, 53, 12}, 0, "&Send"},
    {109,
     "OCCPBDONOTSEND",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Don't Send",
     {200, 166, 52, 12},
     0,
     "&Don't Send"},
    {110, "ODCFIXEDTEXT5", &uic::TBFIXEDTEXT, ControlKind::Text, "Sms Message", {4, 66, 32, 20}},
    {111, "ODCFIXEDTEXT6", &uic::TBFIXEDTEXT, ControlKind::Text, "From", {4, 1, 30, 12}},
    {112, "ODCFIXEDTEXT7", &uic::TBFIXEDTEXT, ControlKind::Text, "To", {3, 16, 31, 12}},
    {113, "ODCFIXEDTEXT8", &uic::TBFIXEDTEXT, ControlKind::Text, "Mobile No", {3, 30, 33, 13}},
    {114, "ODCFIXEDTEXT9", &uic::TBFIXEDTEXT, ControlKind::Text, "Email Message", {4, 118, 30, 19}},
    {115,
     "ODCMATTACH",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {104, 147, 172, 13},
     gui::ES_AUTOHSCROLL,
     "Attachment"},
};
constexpr ui::WindowDecl kWindow{
    "MailMessageWin", {0, 0, 279, 186}, "Send Email and SMS", {"MS Shell Dlg", 8}, kControls};

}  // namespace MAILMESSAGEWIN_decl

namespace {

// Goes by the control's CHECKED value at the moment of the call, so a tick the user has changed
// counts in PBSEND.
bool checked(rt::Object& w, rt::Symbol m) {
    return rt::is_true(rt::access(ctl(w, m), ::names::gui::CHECKBOX::Msg::CHECKED()));
}
void check(rt::Object& w, rt::Symbol m, bool on) {
    rt::assign(ctl(w, m), ::names::gui::CHECKBOX::Msg::CHECKED(), Value(on));
}

// The principal's prefix of document numbers and file names: none for the
// code "1" (a company without principals).
std::string principal_prefix() {
    // With PCOMP "2" document SA12 becomes 2SA12, with "1" it stays SA12. Blanks are trimmed
    // before the comparison, and a setting without text gives an empty prefix.
    const std::string p = rt::alltrim(rt::string_or_empty(core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP())));
    return p == "1" ? std::string() : p;
}

}  // namespace

// The controls are adjusted between begin and finish, which both work from the same window
// declaration and arguments.
Value MAILMESSAGEWIN::INIT(rt::Args a) {
    begin(MAILMESSAGEWIN_decl::kWindow, a);
    for (rt::Symbol m : {::names::MAILMESSAGEWIN::Ctl::ODCMFROM(), ::names::MAILMESSAGEWIN::Ctl::ODCFIXEDTEXT6()})
        rt::send(ctl(*this, m), gui::msg::HIDE());
    // The sender field is hidden and disabled, yet it has to stay in the window: PBSEND still
    // reads its text for the queue entry.
    enable(*this, ::names::MAILMESSAGEWIN::Ctl::ODCMFROM(), false);
    // The path is worked out by SHOW from the document number and is not meant for typing.
    enable(*this, ::names::MAILMESSAGEWIN::Ctl::ODCMATTACH(), false);
    finish(MAILMESSAGEWIN_decl::kWindow, a);
    return Value();
}

// Takes the document from the fourth creation argument, an array read by position, and fills the
// members before the base class runs. Without an array there the members keep their initial
// values.
Value MAILMESSAGEWIN::POSTINIT(rt::Args a) {
    if (a[3].is_array()) {
        const rt::Array& d = a[3].array_value();
        // The order of this list is the layout of the caller's array: first the form's number,
        // then the address, the party's code, its name and so on. Moving an entry here changes
        // what callers must pass.
        Value* members[] = {&FORMID,  &TOMAIL,    &MPARTY,   &MPARTYNAME, &INVOICENO, &INVOICEDATE, &AMOUNT,
                            &DUEDATE, &MMOBILENO, &MSUBJECT, &MLRNO,      &MLRDATE,   &MTRANS,      &MCASES};
        // Array positions count from 1, the member list from 0. A shorter array is allowed: with
        // three elements only FORMID, TOMAIL and MPARTY are set, and AMOUNT stays 0.0.
        for (size_t i = 0; i < 14 && i < d.size(); ++i) *members[i] = d.get(i + 1);
    }
    return ui::TBDATADIALOG::POSTINIT(a);
}

void MAILMESSAGEWIN::close_window() { DESTROY({}); }

// Collects the texts of the matching schedule rows, fills the controls and then takes one of three
// ways: closes the window when no row matched, shows it when SHOWMAILWIN is set, or else sends at
// once.
Value MAILMESSAGEWIN::SHOW(rt::Args a) {
    rt::Ref<DBFSERVER> sch = mail::open_table(::names::mail::cls::MAILSCH(), names::MAILSCH::Tag::MSC_TRID());
    rt::Ref<DBFSERVER> links = mail::open_table(::names::mail::cls::MAILLINK(), names::MAILLINK::Tag::ML_NO());
    const std::string form = rt::alltrim(rt::string_or_empty(FORMID));
    const std::string party = rt::string_or_empty(MPARTY);
    std::string email_text, sms_text;
    bool want_mail = false, want_sms = false, found = false;
    // If either table did not open or the schedule has no row for this form, found stays false and
    // the window closes without queueing anything.
    if (sch->used() && links->used() && sch->seek(FORMID, false)) {
        // The MSC_TRID order keeps rows of one TRANID together, so the loop can stop at the first
        // other one. Both sides are trimmed because table fields come padded with blanks.
        for (; !sch->eof() && rt::alltrim(rt::string_or_empty(sch->get(names::MAILSCH::Fld::TRANID()))) == form;
             sch->skip(1)) {
            const Value n = sch->get(names::MAILSCH::Fld::ENTRYNO());
            const long entry = n.is_number() ? static_cast<long>(n.number_value()) : 0;
            const std::string sendto = rt::string_or_empty(sch->get(names::MAILSCH::Fld::SENDTO()));
            // The link must carry this party's full code: "C001" is compared as "C001" with three
            // blanks, the seven characters of ACISNO.
            const bool linked = links->seek(Value(mail::link_key(entry, sendto, party)), false) &&
                                rt::string_or_empty(links->get(names::MAILLINK::Fld::ACISNO())) == rt::padr(party, 7);
            // A row counts if it is for transactions ("T") and either goes to all ("A") or has a
            // link to this party. The continue still runs the loop's skip, so a refused row cannot
            // hold the loop.
            if (rt::string_or_empty(sch->get(names::MAILSCH::Fld::TRANFLAG())) != "T" ||
                !(rt::string_or_empty(sch->get(names::MAILSCH::Fld::SENDTOLIST())) == "A" || linked))
                continue;
            // The values are given by position to the template's placeholders. The document number
            // carries the principal's prefix here, as it does in the attachment's file name.
            const std::string text =
                mail::CREATEMRWLMESSAGE({sch->get(names::MAILSCH::Fld::MESSAGE()), MPARTYNAME,
                                         Value(principal_prefix() + rt::string_or_empty(INVOICENO)), INVOICEDATE,
                                         AMOUNT, DUEDATE, MLRNO, MLRDATE, MTRANS, MCASES});
            // Each flag keeps one text, so when two rows of the same flag match, the later one in
            // the table's order replaces the earlier.
            const std::string flag = rt::string_or_empty(sch->get(names::MAILSCH::Fld::MAILFLAG()));
            if (flag == "E") {
                email_text = text;
                want_mail = true;
            } else if (flag == "S") {
                sms_text = text;
                want_sms = true;
            }
            found = true;
        }
    }
    // The controls are filled even when the window is not going to be shown, since PBSEND takes
    // its data from them.
    put(*this, ::names::MAILMESSAGEWIN::Ctl::ODCMSMSMESSAGE(), sms_text);
    put(*this, ::names::MAILMESSAGEWIN::Ctl::ODCMEMAILMESSAGE(), email_text);
    put(*this, ::names::MAILMESSAGEWIN::Ctl::ODCMTO(), rt::string_or_empty(TOMAIL));
    put(*this, ::names::MAILMESSAGEWIN::Ctl::ODCMMOBILE(), rt::string_or_empty(MMOBILENO));
    std::string attach;
    const std::string no = rt::string_or_empty(INVOICENO);
    if (want_mail) {
        check(*this, ::names::MAILMESSAGEWIN::Ctl::ODCCHKEMAIL(), true);
        check(*this, ::names::MAILMESSAGEWIN::Ctl::ODCCHKATTACH(), true);
        // The emptiness test guards no[0]. SA12 begins with a listed letter and gives SA12.CSV in
        // the default folder, while a number such as B7 leaves the path empty.
        if (!no.empty() && std::string("CSAOPIX").find(no[0]) != std::string::npos)
            attach = os::join_path(rt::settings().default_dir, principal_prefix() + no + ".CSV");
    }
    if (want_sms) check(*this, ::names::MAILMESSAGEWIN::Ctl::ODCCHKSMS(), true);
    put(*this, ::names::MAILMESSAGEWIN::Ctl::ODCMATTACH(), attach);
    // Both tables are closed before the window is shown, so they are not held open while the user
    // reads.
    sch->CLOSE();
    links->CLOSE();
    if (!found) {
        DESTROY({});
        return Value();
    }
    if (core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SHOWMAILWIN())) {
        return ui::TBDATADIALOG::SHOW(a);
    }
    // Not shown: the ticks and texts set above are sent as they stand, and PBSEND also closes the
    // window.
    PBSEND({});
    return Value();
}

// Writes the document's export file where one is due, then queues the e-mail and SMS from the
// controls and closes the window.
Value MAILMESSAGEWIN::PBSEND(rt::Args) {
    const std::string no = rt::string_or_empty(INVOICENO);
    bool mail = checked(*this, ::names::MAILMESSAGEWIN::Ctl::ODCCHKEMAIL());
    if (checked(*this, ::names::MAILMESSAGEWIN::Ctl::ODCCHKATTACH()) && !no.empty() &&
        std::string("PIX").find(no[0]) != std::string::npos &&
        rt::is_class(::names::mail_windows::upper::EXPORTINV())) {
        Value exporter(rt::create(::names::mail_windows::upper::EXPORTINV(), {GOMAINWINDOW}));
        // The exporter is handed to the main window only if that window has a CALLCLASS to assign
        // to; one without it is left alone.
        if (GOMAINWINDOW.is_object() &&
            rt::is_assign(*GOMAINWINDOW.object_value(), ::names::mail_windows::msg::CALLCLASS()))
            rt::assign(GOMAINWINDOW, ::names::mail_windows::msg::CALLCLASS(), exporter);
        // The number is cut into kind, second character and counter: PA12 gives "P", "A" and 12,
        // XA12 gives "O", "A" and 12. With no more than two characters the counter is 0.
        const Value written = rt::send(
            exporter, ::names::mail_windows::msg::SHOWDIRECT(),
            {Value(no[0] == 'X' ? "O" : std::string(1, no[0])), Value(no.substr(1, 1)),
             Value(std::atof(no.size() > 2 ? no.substr(2).c_str() : "0")), INVOICEDATE,
             Value(rt::settings().default_dir)});
        // The mail carries the document's file written now, or it does not go.
        if (mail && !rt::is_true(written)) {
            // Only the e-mail is dropped. The call below still runs, so an SMS that was ticked
            // goes out all the same.
            util::ui().error_box(Value(this), "The file of document " + no +
                                                  " could not be written: the e-mail is not sent.");
            mail = false;
        }
    }
    const std::string attach = txt(*this, ::names::MAILMESSAGEWIN::Ctl::ODCMATTACH());
    // The function is called by name and its arguments count by position. The two ticks tell it
    // which messages are wanted, and the path is passed only if the file exists at this moment,
    // which is why the export has to come before.
    rt::call_function(::names::mail_windows::fn::INSERTINTOMRWLMAIL(),
                      {Value(txt(*this, ::names::MAILMESSAGEWIN::Ctl::ODCMFROM())),
                       Value(txt(*this, ::names::MAILMESSAGEWIN::Ctl::ODCMTO())),
                       Value(txt(*this, ::names::MAILMESSAGEWIN::Ctl::ODCMMOBILE())),
                       Value(txt(*this, ::names::MAILMESSAGEWIN::Ctl::ODCMEMAILMESSAGE())), Value(mail),
                       Value(checked(*this, ::names::MAILMESSAGEWIN::Ctl::ODCCHKSMS())), MSUBJECT,
                       Value(!attach.empty() && core::file_exists(attach) ? attach : std::string()), Value(""),
                       INVOICEDATE, Value(txt(*this, ::names::MAILMESSAGEWIN::Ctl::ODCMSMSMESSAGE()))});
    close_window();
    return Value();
}

// Leaves without touching the queue; nothing has been written for this document up to this point.
Value MAILMESSAGEWIN::PBDONOTSEND(rt::Args) {
    close_window();
    return Value();
}

const rt::Class& MAILMESSAGEWIN::static_class() {
    using W = MAILMESSAGEWIN;
    // Built at the first call and kept for the life of the program, since a function's static is
    // initialised once.
    static const rt::Class& c =
        ui::window_class<W>("MAILMESSAGEWIN", ui::TBDATADIALOG::static_class(), MAILMESSAGEWIN_decl::kWindow)
            .declared()
            .build();
    return c;
}

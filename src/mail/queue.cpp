/*
 * Adds numbered rows to the mail and SMS tables of the current company folder, finds and cancels
 * mail rows still waiting, and launches the separate programs that deliver them. The writers share
 * one path: open_table, append_numbered, the field puts, then finish, which commits, unlocks and
 * closes. A program reads the tables for itself, so a row must be finished before the program is
 * started. INSERTINTOMRWLMAIL does both steps; queue_mail, UPDEMAIL and UPDSMS only queue. A start
 * that is blocked or fails loses nothing, as the row stays unsent in its table.
 */
#include "mail/queue.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "core/context.h"
#include "core/dbfserver.names.h"
#include "core/fieldtext.h"
#include "core/globalconst.names.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tabletools.h"
#include "mail/account.h"
#include "mail/names.cls.h"
#include "mail/tables.h"
#include "mail/tables.names.h"
#include "platform/dbf/messages.h"
#include "platform/net/mime.h"
#include "platform/os/config.h"
#include "platform/os/paths.h"
#include "platform/os/process.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "util/context.h"

using rt::Value;

namespace mail {

namespace {

// The date set in CURRENTDATE wins over the system clock, which is used only when that setting
// holds no date.
Value today() {
    Value d = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE());
    return d.is_date() ? d : Value::date(rt::today());
}

std::string global_text(rt::Symbol name) {
    return rt::alltrim(rt::string_or_empty(core::setting(GOGLOBALCONST, name)));
}

// Appends a row numbered one after the last. The table is locked from
// reading the last number to the commit (finish), so two stations queueing
// at once never take the same number; when the lock cannot be had the row
// is added all the same. False when no row could be added (the user was
// told by the append). Queue is the table's class (MRWLMAIL or MRWLSMS).
template <class Queue>
bool append_numbered(DBFSERVER& t) {
    // Up to 20 tries, 100 ms apart: a busy table holds the caller for about two seconds.
    for (int i = 0; i < 20 && !t.flock(); ++i) ::usleep(100 * 1000);
    // go_bottom follows the order in force, and the numbering relies on order 1 ending at the
    // highest entry number.
    t.SETORDER(Value(1), Value());
    t.go_bottom();
    const Value last = t.get(Queue::Fld::ENTRYNO());
    // A last row numbered 7 gives 8; an empty table, or a field that is no number, counts as 0 and
    // gives 1.
    const long next = (last.is_number() ? static_cast<long>(last.number_value()) : 0) + 1;
    if (!t.APPEND(Value())) return false;
    t.put(Queue::Fld::ENTRYNO(), Value(static_cast<int32_t>(next)));
    return true;
}

// Called whether or not a row was added, hence the test for a table that never opened. The commit
// comes before the file lock is released, so the next station to get the lock reads the new last
// number.
void finish(DBFSERVER& t) {
    if (t.used()) {
        t.COMMITANDUNLOCK();
        t.unlock();
    }
    t.CLOSE();
}

// Detached, the program is not waited for. A failed start is passed over in silence.
void start_sender(const std::string& program, const std::vector<std::string>& args) {
    if (program.empty()) return;
    os::Result<os::Process> p = os::start(program, args);
    if (p.ok()) p.value.detach();
}

}  // namespace

rt::Ref<DBFSERVER> open_table(rt::Symbol cls, const core::Order& order, bool readonly) {
    auto s =
        core::make_table(cls, {.shared = true, .readonly = readonly, .order = order, .open = core::Opening::Closed});
    // The table object is made closed so that a missing file can be created before the open.
    // Callers check used() to learn whether the open worked.
    if (!readonly) s->CREATEIFNOTEXIST();
    s->OPEN({order.value(), Value(true), Value(readonly)});
    return s;
}

long queue_mail(const std::string& to, const std::string& message, const std::string& subject,
                const std::string& attachment, const std::string& cc, const Value& date) {
    std::string attach = rt::alltrim(attachment);
    // A path that names no file is blanked here and the mail goes without it; kept, it would hold
    // the row back at sending.
    if (!attach.empty() && !core::file_exists(attach)) attach.clear();
    long entry = 0;
    rt::Ref<DBFSERVER> t = open_table(names::mail::cls::MRWLMAIL(), names::MRWLMAIL::Tag::SM_NO());
    if (t->used() && append_numbered<MRWLMAIL>(*t)) {
        const Value n = t->get(names::MRWLMAIL::Fld::ENTRYNO());
        entry = n.is_number() ? static_cast<long>(n.number_value()) : 0;
        t->put(names::MRWLMAIL::Fld::ENTRYDT(), date.is_date() ? date : today());
        t->put(names::MRWLMAIL::Fld::SUBJECT(), Value(rt::alltrim(subject)));
        t->put(names::MRWLMAIL::Fld::RECEIVER(), Value(rt::alltrim(to)));
        t->put(names::MRWLMAIL::Fld::MESSAGE(), Value(rt::alltrim(message)));
        t->put(names::MRWLMAIL::Fld::ATTACH(), Value(attach));
        if (!rt::alltrim(cc).empty()) t->put(names::MRWLMAIL::Fld::CC(), Value(rt::alltrim(cc)));
        t->put(names::MRWLMAIL::Fld::SENT(), Value(false));
    }
    finish(*t);
    return entry;
}

// The arguments count from 0, and a[0], the "from", is not read: the sender's address comes from
// the account. Mail (a[4]) and SMS (a[5]) are independent; with both false nothing is queued. The
// result is true even when no row could be added.
bool INSERTINTOMRWLMAIL(rt::Args a) {
    const std::string to = a[1].is_string() ? rt::string_or_empty(a[1]) : std::string();
    const Value date = a[9].is_date() ? a[9] : today();
    // Only a missing or nil text falls back to the message; an empty string given here is kept.
    const Value sms_text = a.has(10) && !a[10].is_nil() ? a[10] : a[3];
    if (rt::is_true(a[4])) {
        // queue_mail has committed and closed the table when it returns, so the program started
        // next can find the row. The entry number is not looked at: the sender starts even when it
        // is 0.
        queue_mail(to, rt::string_or_empty(a[3]), rt::string_or_empty(a[6]), rt::string_or_empty(a[7]),
                   rt::string_or_empty(a[8]), date);
        CREATEEMAILTHREAD();
    }
    if (rt::is_true(a[5])) {
        rt::Ref<DBFSERVER> t = open_table(names::mail::cls::MRWLSMS(), names::MRWLSMS::Tag::SS_NO());
        if (t->used() && append_numbered<MRWLSMS>(*t)) {
            t->put(names::MRWLSMS::Fld::ENTRYDT(), date);
            t->put(names::MRWLSMS::Fld::MOBILE(), Value(rt::trimmed_string(a[2])));
            t->put(names::MRWLSMS::Fld::MESSAGE(), Value(rt::trimmed_string(sms_text)));
            t->put(names::MRWLSMS::Fld::SENT(), Value(false));
        }
        finish(*t);
        CREATESMSTHREAD();
    }
    return true;
}

namespace {

// The file a queued attachment path names, for comparing two spellings.
std::string attachment_identity(const std::string& path) {
    const std::string trimmed = rt::alltrim(path);
    if (trimmed.empty()) return {};
    std::error_code ec;
    // weakly_canonical accepts a path whose last parts do not exist, so a file deleted since can
    // still be compared. On an error the trimmed text in capitals stands in for the path.
    const std::filesystem::path local = std::filesystem::weakly_canonical(os::resolve(trimmed), ec);
    return ec ? rt::upper(trimmed) : local.string();
}

// Makes the two lists comparable as one set: To "B@x; a@x" with CC "A@x" gives a@x, b@x, the same
// as To "a@x, b@x" alone. The sort must come before unique, which drops only neighbouring repeats.
std::vector<std::string> receivers_of(const std::string& to, const std::string& cc) {
    std::vector<std::string> all;
    for (const std::string* list : {&to, &cc})
        for (const std::string& a : net::split_addresses(*list)) all.push_back(rt::lower(rt::alltrim(a)));
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

long entry_of(DBFSERVER& t) {
    const Value n = t.get(names::MRWLMAIL::Fld::ENTRYNO());
    return n.is_number() ? static_cast<long>(n.number_value()) : 0;
}

// Stands the table on the row of the entry number; false when none.
bool find_entry(DBFSERVER& t, long entry) {
    for (t.go_top(); !t.eof(); t.skip(1))
        if (entry_of(t) == entry) return true;
    return false;
}

}  // namespace

std::vector<WaitingMail> waiting_with_attachment(const std::string& attachment) {
    std::vector<WaitingMail> out;
    const std::string wanted = attachment_identity(attachment);
    // Without this a blank path would match the rows that have no attachment, whose identity is
    // empty too.
    if (wanted.empty()) return out;
    // Opened as the queueing opens it: a folder without a queue gets its
    // empty table rather than an error.
    rt::Ref<DBFSERVER> t = open_table(names::mail::cls::MRWLMAIL(), names::MRWLMAIL::Tag::SM_NO());
    if (t->used()) {
        for (t->go_top(); !t->eof(); t->skip(1)) {
            if (rt::is_true(t->get(names::MRWLMAIL::Fld::SENT())) ||
                rt::is_true(t->get(names::MRWLMAIL::Fld::CANCEL())))
                continue;
            if (attachment_identity(core::trimmed(*t, names::MRWLMAIL::Fld::ATTACH())) != wanted) continue;
            out.push_back({entry_of(*t), core::trimmed(*t, names::MRWLMAIL::Fld::RECEIVER()),
                           core::trimmed(*t, names::MRWLMAIL::Fld::CC())});
        }
        t->CLOSE();
    }
    return out;
}

bool same_receivers(const std::string& to_a, const std::string& cc_a, const std::string& to_b,
                    const std::string& cc_b) {
    return receivers_of(to_a, cc_a) == receivers_of(to_b, cc_b);
}

Withdrawal withdraw_mail(long entry, int wait_seconds) {
    rt::Ref<DBFSERVER> t = open_table(names::mail::cls::MRWLMAIL(), names::MRWLMAIL::Tag::SM_NO());
    // Stands unless a later step replaces it: the table did not open or has no row of this number.
    Withdrawal out = Withdrawal::Gone;
    if (t->used() && find_entry(*t, entry)) {
        // A sender holds the row while it sends it: its end is waited for.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(wait_seconds);
        // Tried once before the clock is looked at, so a wait of 0 seconds still makes one
        // attempt.
        bool locked = t->rlock_current();
        while (!locked && std::chrono::steady_clock::now() < until) {
            ::usleep(100 * 1000);
            locked = t->rlock_current();
        }
        if (!locked) {
            out = Withdrawal::Held;
        } else {
            // The row was read before the lock was had, and a sender may have marked it meanwhile.
            // skip(0) stays on the row and reads it anew; with the old SENT value a mail already
            // gone could be reported as withdrawn.
            t->skip(0);
            if (rt::is_true(t->get(names::MRWLMAIL::Fld::SENT()))) {
                out = Withdrawal::AlreadySent;
            } else {
                t->put(names::MRWLMAIL::Fld::CANCEL(), Value(true));
                // A failed commit is reported as Held, so the caller is not told that the row has
                // left the queue.
                out = t->commit() ? Withdrawal::Withdrawn : Withdrawal::Held;
            }
            t->unlock();
        }
    }
    t->CLOSE();
    return out;
}

// Unlike queue_mail this fills MRWLDT and CANCEL, writes the CC even when blank, and stores the
// attachment path without looking for the file. It starts no sender, and returns true even when
// the append failed.
bool UPDEMAIL(const std::string& subject, const std::string& receiver, const std::string& cc,
              const std::string& message, const std::string& attachment) {
    rt::Ref<DBFSERVER> t = open_table(names::mail::cls::MRWLMAIL(), names::MRWLMAIL::Tag::SM_NO());
    if (t->used() && append_numbered<MRWLMAIL>(*t)) {
        t->put(names::MRWLMAIL::Fld::ENTRYDT(), today());
        t->put(names::MRWLMAIL::Fld::MRWLDT(), today());
        t->put(names::MRWLMAIL::Fld::SUBJECT(), Value(rt::alltrim(subject)));
        t->put(names::MRWLMAIL::Fld::RECEIVER(), Value(rt::alltrim(receiver)));
        t->put(names::MRWLMAIL::Fld::CC(), Value(rt::alltrim(cc)));
        t->put(names::MRWLMAIL::Fld::MESSAGE(), Value(rt::alltrim(message)));
        t->put(names::MRWLMAIL::Fld::ATTACH(), Value(rt::alltrim(attachment)));
        t->put(names::MRWLMAIL::Fld::SENT(), Value(false));
        t->put(names::MRWLMAIL::Fld::CANCEL(), Value(false));
    }
    finish(*t);
    return true;
}

bool UPDSMS(const std::string& mobile, const std::string& message) {
    rt::Ref<DBFSERVER> t = open_table(names::mail::cls::MRWLSMS(), names::MRWLSMS::Tag::SS_NO());
    if (t->used() && append_numbered<MRWLSMS>(*t)) {
        t->put(names::MRWLSMS::Fld::ENTRYDT(), today());
        t->put(names::MRWLSMS::Fld::MRWLDT(), today());
        t->put(names::MRWLSMS::Fld::MOBILE(), Value(rt::alltrim(mobile)));
        t->put(names::MRWLSMS::Fld::MESSAGE(), Value(rt::alltrim(message)));
        t->put(names::MRWLSMS::Fld::SENT(), Value(false));
        t->put(names::MRWLSMS::Fld::CANCEL(), Value(false));
    }
    finish(*t);
    return true;
}

namespace {

std::string company_folder() {
    // A folder set as "C:\DATA\" is passed as "C:\DATA".
    std::string f = rt::alltrim(rt::settings().default_dir);
    while (!f.empty() && (f.back() == '\\' || f.back() == '/')) f.pop_back();
    return f;
}

// The program in the program folder (as set, else the folder of the
// running program file): its Linux name, or the same with ".exe" as it is
// named on Windows.
std::string program_in_folder(const char* name) {
    std::vector<std::string> dirs{os::resolve(os::program_dir())};
    char self[4096];
    // readlink writes no terminating zero, so the text is built from the returned length. On
    // failure only the first folder is searched.
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n > 0) {
        std::string exe(self, static_cast<size_t>(n));
        dirs.push_back(exe.substr(0, exe.find_last_of('/')));
    }
    for (const std::string& dir : dirs)
        for (const std::string& f : {std::string(name), std::string(name) + ".exe"}) {
            const std::string found = os::find_case_insensitive(dir, f);
            const std::string path = found.empty() ? dir + "/" + f : found;
            // A file this user may not execute is passed over and the search goes on; the first
            // match wins.
            if (::access(path.c_str(), X_OK) == 0) return path;
        }
    return {};
}

}  // namespace

std::vector<std::string> mail_sender_args() {
    // The mail goes from the address the e-mail window shows, under the
    // name it shows beside it.
    const SendingAccount account = sending_account();
    // The program tells the values apart by position alone, so an empty name still takes its
    // place.
    return {company_folder(), account.user, account.server, account.name, account.address};
}

std::vector<std::string> sms_sender_args() {
    // Ten arguments by position, the folder and nine settings; an empty one is kept, or those
    // after it would shift. SMSPASSWORD holds the gateway's name for its password parameter; the
    // password itself is under SMSPWD and is not passed.
    std::vector<std::string> args{company_folder()};
    for (rt::Symbol s : {names::GLOBALCONSTCLASS::Msg::SMSSENDMSG(), names::GLOBALCONSTCLASS::Msg::SMSUSERIDKEY(),
                         names::GLOBALCONSTCLASS::Msg::SMSPASSWORD(), names::GLOBALCONSTCLASS::Msg::SMSSENDORIDKEY(),
                         names::GLOBALCONSTCLASS::Msg::SMSUSERIDINFO(), names::GLOBALCONSTCLASS::Msg::SMSSENDERIDINFO(),
                         names::GLOBALCONSTCLASS::Msg::SMSRECEIPTIDKEY(), names::GLOBALCONSTCLASS::Msg::SMSMESSAGEKEY(),
                         names::GLOBALCONSTCLASS::Msg::SMSMETHOD()})
        args.push_back(global_text(s));
    return args;
}

std::string mail_sender_program() { return program_in_folder("SendEMail"); }
std::string sms_sender_program() { return program_in_folder("SendSms"); }

SenderBlock mail_sender_block() {
    if (!core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LACTIVECONNECTION())) return SenderBlock::Offline;
    return mail_account_block();
}

SenderBlock mail_account_block() {
    if (mail_sender_program().empty()) return SenderBlock::NoProgram;
    // The account the e-mail window shows, whether or not it was ever saved
    // in this company's settings.
    const SendingAccount account = sending_account();
    if (account.user.empty()) return SenderBlock::NoUser;
    if (account.server.empty()) return SenderBlock::NoServer;
    // The password the sender will find, not the one this session holds.
    hand_password_to_sender();
    // Must follow the handover above, as it reads back what was stored. The lookup needs user and
    // server, so both are checked earlier and NoServer is reported before NoPassword, unlike their
    // order in the enum.
    if (rt::alltrim(sender_password(account.user, account.server)).empty()) return SenderBlock::NoPassword;
    return SenderBlock::None;
}

// True says nothing about a start: with any block the rows simply wait.
bool CREATEEMAILTHREAD() {
    if (mail_sender_block() == SenderBlock::None) start_sender(mail_sender_program(), mail_sender_args());
    return true;
}

bool CREATESMSTHREAD() {
    if (!core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LACTIVECONNECTION())) return true;
    const std::string program = sms_sender_program();
    if (program.empty()) return true;
    // A blank name for the user parameter is taken as no gateway set; the other SMS settings are
    // not checked.
    if (global_text(names::GLOBALCONSTCLASS::Msg::SMSUSERIDKEY()).empty()) return true;
    start_sender(program, sms_sender_args());
    return true;
}

}  // namespace mail

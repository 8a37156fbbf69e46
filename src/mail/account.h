// Each user's outgoing-mail account: kept in the per-user settings store
// (REGSETUP, section "EMail") under value names prefixed with the user's
// code; the password in the user's protected settings store. The password
// cipher Crypt and the path file of the mail sender. The SMTP settings
// dialog EMAILCONFIG is the mail windows' (mail/windows/accountwin.h).
#pragma once

#include <string>

#include "platform/runtime/object.h"

namespace mail {

struct UserAccount {
    std::string address, server, fullname, password, username;
    bool authentication = false;
};

// The logged-in user's code trimmed, in upper case ("" without settings).
std::string user_prefix();
// The user whose account the program keeps for the mail: the logged-in
// user; with no user logged in (the company list before a login), the user
// whose account was last saved or last sent a mail.
std::string account_prefix();
// That user's account.
UserAccount load_account();
// Writes the account of that user (texts without trailing blanks); the
// password goes to the protected store, never into the shared settings.
void save_account(const UserAccount& a);
// Marks the logged-in user's account as the last used (a mail of it went;
// not one that went by the company's mail settings).
void account_used();

// The SMTP account a mail leaves by, which the e-mail window shows: the
// account of account_prefix() when it names a user name or a server; else
// the mail settings kept in the current folder's parameter table (its rows
// MAILURADD and MAILSERVER: a company's as its settings or an older program
// saved them; at the company list, the program folder's). Those are read
// from the table each time, never from this session's settings, so that a
// send goes by the same account after a restart, and a company never sends
// by what was typed while another folder was current. The mail goes from
// the address (the one the user's account names, else the user name)
// under the name (the user's account's full name). Each trimmed.
struct SendingAccount {
    std::string user, server, address, name;
    bool own = false;  // the account of account_prefix()
};
SendingAccount sending_account();
// Hands the password of the account the window shows to the mail sender
// (save_sender_password) when the sender would not find it under the
// account: an account saved before the sender's password was kept there.
void hand_password_to_sender();

// The password the mail sender logs in with to the SMTP account of the
// rezu settings (its user name and server): kept in the user's protected
// store under the account itself, so that it is found the same whichever
// folder is the default one when a mail leaves (the company's, or the
// program folder while the company list is open), by the check before a
// send and by the sender alike. An account saved before it was kept there
// is found in the rezu row of the current folder.
std::string sender_password(const std::string& user, const std::string& server);
// Keeps the account's password there (an empty one removes it); false when
// the store could not be written.
bool save_sender_password(const std::string& user, const std::string& server, const std::string& password);

// The SMTP host of a public mail provider named in a text (an address or a
// user name): the first of the provider words (GMAIL, YAHOO, REDIFFMAIL,
// HOTMAIL, OUTLOOK) in the text, upper-cased; with first_only, only the
// first word is tried. "" for none.
std::string preset_host(const std::string& text, bool first_only);

// The symmetric cipher of stored passwords: Crypt(Crypt(t, k), k) == t.
// Printable ASCII stays printable; other bytes are left as they are.
std::string Crypt(const std::string& text, const std::string& key);
// The password key setting ("ZOHT" unless the installation sets another).
std::string password_key();

// Rewrites "syspath.txt" in the Windows folder: the data folder without its
// last character, CR LF, "600000".
void write_syspath();

// The mail and SMS settings of the rezu group saved with the parameter
// writer (rows {name, value, value, value, "S", " ", "REZU.DBF"}).
void save_rezu(std::initializer_list<std::pair<const char*, std::string>> rows);

}  // namespace mail

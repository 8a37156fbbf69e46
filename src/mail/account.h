// Each user's outgoing-mail account: kept in the per-user settings store
// (REGSETUP, section "EMail") under value names prefixed with the user's
// code; the password in the user's protected settings store. The password
// cipher Crypt, the path file of the mail sender, and the SMTP settings
// dialog EMAILCONFIG.
#pragma once

#include <string>

#include "platform/runtime/object.h"
#include "ui/framework/dialogwin.h"

namespace mail {

struct UserAccount {
    std::string address, server, fullname, password, username;
    bool authentication = false;
};

// The logged-in user's code trimmed, in upper case ("" without settings).
std::string user_prefix();
UserAccount load_account();
// Writes the account (texts without trailing blanks); the password goes to
// the protected store, never into the shared settings.
void save_account(const UserAccount& a);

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

class EMAILCONFIG : public ui::TBDIALOGWINDOW {
    RT_CLASS(EMAILCONFIG)
public:
    rt::Value INIT(rt::Args a);
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value PBOK(rt::Args a);
    rt::Value PBCANCEL(rt::Args a);
    rt::Value BUTTONCLICK(gui::EVENT* e) override;
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    bool SETSMTPAUTHENTICATION(const rt::Value& on);
};

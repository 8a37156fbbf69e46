// LOGINWINDOW: the modal dialog in which a user gives a user name and a
// password each time a company is opened (and when the user is changed).
// OK looks the user up by name in USER.DBF, checks the password and the
// machine the user is bound to, records the user's edition code, copies the
// user's settings into the global settings, rolls the user's lock date
// forward and restores the user's printer settings. A refused entry leaves
// the dialog open for another try.
#pragma once

#include "admin/windows/loginwindow.names.h"
#include "ui/framework/dialogwin.h"

class LOGINWINDOW : public ui::TBDIALOGWINDOW {
    RT_CLASS(LOGINWINDOW)
    RT_IVAR(RTNVAL, USERTBL, LCHANGEUSER, PUSERLOGID)
    RT_METHOD(INIT, POSTINIT, SHOW, PBOK, PBCANCEL)
public:
    bool RTNVAL = false;
    rt::Value USERTBL;
    bool LCHANGEUSER = false;
    int32_t PUSERLOGID = 0;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    // SHOW(show state, unused, change user): TRUE after an accepted OK.
    rt::Value SHOW(rt::Args a) override;
    // Return in the password edit presses OK; in the name it moves on.
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    bool PBOK();
    rt::Value PBCANCEL();

private:
    // Refuses the entry: the message in an error box, the focus to the edit.
    bool refuse(const char* text, rt::Symbol focus);
    void close_table();
};

namespace admin_windows {

// Empties the user-name and password edits (ODCMURNAME, ODCMURPASSWORD) of a
// login dialog; while the user table holds fewer than two users (or is not
// open) the name offered is ADMIN and the password gets the focus, else the
// name does.
void offer_login(ui::TBDIALOGWINDOW& w, const rt::Value& users);

}  // namespace admin_windows

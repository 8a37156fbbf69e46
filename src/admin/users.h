// The user table USER.DBF of a company (USERSERVER, and USER, the class the
// program opens it through) and the login. Opening the table creates it
// when missing and puts back the built-in users ADMIN, ACCNT and USER;
// each gets the company's password (ADMIN and ACCNT the supervisor's), else
// the installation's initial password for that user.
//
// Passwords are stored scrambled by ENCRYPT, the form the other programs
// that share the company folder read; the scramble is no protection, which
// is why the company list does not show the company's stored passwords.
#pragma once

#include <string>

#include "admin/users.names.h"
#include "core/dbfserver.h"

class USERSERVER : public DBFSERVER {
    RT_CLASS(USERSERVER)
    RT_IVAR(USEURSSR)
    RT_METHOD(PREINIT, OPEN, POSTCHANGE)
public:
    bool USEURSSR = false;

    rt::Value PREINIT(rt::Args a) override;
    // OPEN(order, shared, read-only): TRUE when the table is open.
    rt::Value OPEN(rt::Args a);
    // After a structure rebuild from an older file without URSSRP, every
    // empty purchase series takes the row's sales series.
    rt::Value POSTCHANGE(rt::Args a);
};

class USER : public USERSERVER {
    RT_CLASS(USER)
    RT_METHOD(PREINIT, POSTCHANGE)
public:
    USER() { USEURSSR = true; }
    // The principal's "USER.DBF", the preferred-series entries on.
    rt::Value PREINIT(rt::Args a) override;
    // After a structure rebuild: the built-in users are made sure of and the
    // users of an older C_USER.DBF in the company folder not yet in the
    // table are taken over.
    rt::Value POSTCHANGE(rt::Args a);
};

namespace admin {

// A new USER server over the current company's table in the order given.
rt::Value open_user_table(const rt::Value& order);

// The installation's initial password of a built-in user ("" when the
// installation sets none): the key "<user>Password" of the section "Users"
// in the program's INI file.
std::string initial_password(const std::string& user);

// Whether a typed password is the password kept (in clear): blanks around
// either and the case of letters do not count, so that passwords stored
// padded or with blanks typed before them still match.
bool same_password(const std::string& kept, const std::string& typed);

// The login: shows LOGINWINDOW owned by the window; TRUE once a user has
// logged in, FALSE when the user cancelled.
bool login(const rt::Value& owner, bool change_user = false);

}  // namespace admin

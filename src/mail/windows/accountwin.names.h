// Written by cmake/declared_classes.py from src/mail/windows/accountwin.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "mail/windows/accountwin.h"
#include "platform/runtime/symbol.h"

// EMAILCONFIG: its members, its controls.
struct EMAILCONFIG::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    static const ::rt::Symbol& PBCANCEL() { return "PBCANCEL"_sym; }
    static const ::rt::Symbol& SETSMTPAUTHENTICATION() { return "SETSMTPAUTHENTICATION"_sym; }
};

struct EMAILCONFIG::Ctl {
    static const ::rt::Symbol& ODCSLEFULLNAME() { return "ODCSLEFULLNAME"_sym; }
    static const ::rt::Symbol& ODCSLEEMAIL() { return "ODCSLEEMAIL"_sym; }
    static const ::rt::Symbol& ODCAUTHENTICATION() { return "ODCAUTHENTICATION"_sym; }
    static const ::rt::Symbol& ODCSMTPUSERNAMEFT() { return "ODCSMTPUSERNAMEFT"_sym; }
    static const ::rt::Symbol& ODCSLESMTPUSERNAME() { return "ODCSLESMTPUSERNAME"_sym; }
    static const ::rt::Symbol& ODCSMTPPASSWORDFT() { return "ODCSMTPPASSWORDFT"_sym; }
    static const ::rt::Symbol& ODCSLESMTPPASSWORD() { return "ODCSLESMTPPASSWORD"_sym; }
    static const ::rt::Symbol& ODCSLESMTPSERVER() { return "ODCSLESMTPSERVER"_sym; }
    static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
    static const ::rt::Symbol& OCCPBCANCEL() { return "OCCPBCANCEL"_sym; }
};

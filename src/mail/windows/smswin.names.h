// Written by cmake/declared_classes.py from src/mail/windows/smswin.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "mail/windows/smswin.h"
#include "platform/runtime/symbol.h"

// SMSSETUP: its members, its controls.
struct SMSSETUP::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& PBSAVE() { return "PBSAVE"_sym; }
    static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
    static const ::rt::Symbol& PBGETBALANCE() { return "PBGETBALANCE"_sym; }
};

struct SMSSETUP::Ctl {
    static const ::rt::Symbol& ODCGROUPBOX1() { return "ODCGROUPBOX1"_sym; }
    static const ::rt::Symbol& ODCSMS() { return "ODCSMS"_sym; }
    static const ::rt::Symbol& ODCMSENDAPI() { return "ODCMSENDAPI"_sym; }
    static const ::rt::Symbol& ODCSMS1() { return "ODCSMS1"_sym; }
    static const ::rt::Symbol& ODCMBALANCEAPI() { return "ODCMBALANCEAPI"_sym; }
    static const ::rt::Symbol& OCCPBGETBALANCE() { return "OCCPBGETBALANCE"_sym; }
    static const ::rt::Symbol& ODCGROUPBOX2() { return "ODCGROUPBOX2"_sym; }
    static const ::rt::Symbol& ODCSMS2() { return "ODCSMS2"_sym; }
    static const ::rt::Symbol& ODCMUSERID() { return "ODCMUSERID"_sym; }
    static const ::rt::Symbol& ODCSMS4() { return "ODCSMS4"_sym; }
    static const ::rt::Symbol& ODCMPASSWORD1() { return "ODCMPASSWORD1"_sym; }
    static const ::rt::Symbol& ODCSMS3() { return "ODCSMS3"_sym; }
    static const ::rt::Symbol& ODCMSENDORID() { return "ODCMSENDORID"_sym; }
    static const ::rt::Symbol& ODCSMS5() { return "ODCSMS5"_sym; }
    static const ::rt::Symbol& ODCMMESSAGE() { return "ODCMMESSAGE"_sym; }
    static const ::rt::Symbol& ODCSMS6() { return "ODCSMS6"_sym; }
    static const ::rt::Symbol& ODCMPHONE() { return "ODCMPHONE"_sym; }
    static const ::rt::Symbol& ODCGROUPBOX3() { return "ODCGROUPBOX3"_sym; }
    static const ::rt::Symbol& ODCSMS8() { return "ODCSMS8"_sym; }
    static const ::rt::Symbol& ODCMUSERIDDATA() { return "ODCMUSERIDDATA"_sym; }
    static const ::rt::Symbol& ODCSMS7() { return "ODCSMS7"_sym; }
    static const ::rt::Symbol& ODCMPASSWORDIDDATA() { return "ODCMPASSWORDIDDATA"_sym; }
    static const ::rt::Symbol& ODCSMS9() { return "ODCSMS9"_sym; }
    static const ::rt::Symbol& ODCMSENDERIDDATA() { return "ODCMSENDERIDDATA"_sym; }
    static const ::rt::Symbol& ODCSMS10() { return "ODCSMS10"_sym; }
    static const ::rt::Symbol& ODCMMETHOD() { return "ODCMMETHOD"_sym; }
    static const ::rt::Symbol& OCCPBSAVE() { return "OCCPBSAVE"_sym; }
    static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
};

// Written by cmake/declared_classes.py from src/mail/windows/smswin.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class SMSSETUP;

namespace names {

// SMSSETUP: its members, its controls.
struct SMSSETUP {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& PBSAVE() { return "PBSAVE"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
        static const ::rt::Symbol& PBGETBALANCE() { return "PBGETBALANCE"_sym; }
    };

    struct Ctl {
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

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::SMSSETUP> : ::names::SMSSETUP {};

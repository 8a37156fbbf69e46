// Written by cmake/declared_classes.py from src/accounts/windows/masters/schedulewindow.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class SCHEDULEBROWSER;
class SCHEDULEBROWSERWS;
class SCHEDULEWINDOW;

namespace names {

// SCHEDULEBROWSER: its members.
struct SCHEDULEBROWSER {
    struct Msg {
        static const ::rt::Symbol& UNLOCKSECURITY() { return "UNLOCKSECURITY"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& TBREMOVE() { return "TBREMOVE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// SCHEDULEBROWSERWS: its members.
struct SCHEDULEBROWSERWS {
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// SCHEDULEWINDOW: its members, its controls.
struct SCHEDULEWINDOW {
    struct Msg {
        static const ::rt::Symbol& TBDEL() { return "TBDEL"_sym; }
        static const ::rt::Symbol& TBVALID_MSCNAME() { return "TBVALID_MSCNAME"_sym; }
        static const ::rt::Symbol& TBVALID_MSCISNO() { return "TBVALID_MSCISNO"_sym; }
        static const ::rt::Symbol& TBVALID_MSCMISNO() { return "TBVALID_MSCMISNO"_sym; }
        static const ::rt::Symbol& GLOBALSRNM() { return "GLOBALSRNM"_sym; }
        static const ::rt::Symbol& GLOBALSRSR() { return "GLOBALSRSR"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCTXTLINE() { return "ODCTXTLINE"_sym; }
        static const ::rt::Symbol& ODCMSCNAME() { return "ODCMSCNAME"_sym; }
        static const ::rt::Symbol& ODCMSCISNO() { return "ODCMSCISNO"_sym; }
        static const ::rt::Symbol& ODCMSCBSFLAG() { return "ODCMSCBSFLAG"_sym; }
        static const ::rt::Symbol& OCCMSCCODEB() { return "OCCMSCCODEB"_sym; }
        static const ::rt::Symbol& OCCMSCCODEP() { return "OCCMSCCODEP"_sym; }
        static const ::rt::Symbol& OCCMSCCODET() { return "OCCMSCCODET"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX1() { return "ODCGROUPBOX1"_sym; }
        static const ::rt::Symbol& ODCMSCGLFLAG() { return "ODCMSCGLFLAG"_sym; }
        static const ::rt::Symbol& ODCMSCSDFLAG() { return "ODCMSCSDFLAG"_sym; }
        static const ::rt::Symbol& ODCMSCMISNO() { return "ODCMSCMISNO"_sym; }
        static const ::rt::Symbol& ODCMSCMISNAME() { return "ODCMSCMISNAME"_sym; }
        static const ::rt::Symbol& ODCSC_SCNAME() { return "ODCSC_SCNAME"_sym; }
        static const ::rt::Symbol& ODCSC_SCISNO() { return "ODCSC_SCISNO"_sym; }
        static const ::rt::Symbol& ODCSC_SCBSFLAG() { return "ODCSC_SCBSFLAG"_sym; }
        static const ::rt::Symbol& ODCSC_SCMISNO() { return "ODCSC_SCMISNO"_sym; }
        static const ::rt::Symbol& ODCMSCCODE() { return "ODCMSCCODE"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::SCHEDULEBROWSER> : ::names::SCHEDULEBROWSER {};
template <>
struct rt::ClassNames<::SCHEDULEBROWSERWS> : ::names::SCHEDULEBROWSERWS {};
template <>
struct rt::ClassNames<::SCHEDULEWINDOW> : ::names::SCHEDULEWINDOW {};

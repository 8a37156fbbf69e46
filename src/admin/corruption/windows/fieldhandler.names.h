// Written by cmake/declared_classes.py from src/admin/corruption/windows/fieldhandler.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class WINPREVIEWWINDOW;
class CWINPREVIEWWINDOW;
class CORRUPTIONHANDLER;

namespace names {

// WINPREVIEWWINDOW: its members, its controls.
struct WINPREVIEWWINDOW {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCDETAILLIST() { return "ODCDETAILLIST"_sym; }
        static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// CWINPREVIEWWINDOW: its members, its controls.
struct CWINPREVIEWWINDOW {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCDETAILLIST() { return "ODCDETAILLIST"_sym; }
        static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// CORRUPTIONHANDLER: its members.
struct CORRUPTIONHANDLER {
    struct Msg {
        static const ::rt::Symbol& OWINPREVIEWWINDOW() { return "OWINPREVIEWWINDOW"_sym; }
        static const ::rt::Symbol& FILEARRAY() { return "FILEARRAY"_sym; }
        static const ::rt::Symbol& FILERNGARRAY() { return "FILERNGARRAY"_sym; }
        static const ::rt::Symbol& CORRUPTEDFILEARR() { return "CORRUPTEDFILEARR"_sym; }
        static const ::rt::Symbol& TABLELIST() { return "TABLELIST"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& RUN() { return "RUN"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::WINPREVIEWWINDOW> : ::names::WINPREVIEWWINDOW {};
template <>
struct rt::ClassNames<::CWINPREVIEWWINDOW> : ::names::CWINPREVIEWWINDOW {};
template <>
struct rt::ClassNames<::CORRUPTIONHANDLER> : ::names::CORRUPTIONHANDLER {};

// Written by cmake/declared_classes.py from src/admin/dbutil/windows/dbuwindow.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class DBUMENU;
class DBUWINDOW;

namespace names {

// DBUMENU: its menu items' numbers.
struct DBUMENU {
    struct Ids {
        static constexpr int OPENDATABASE = 24001;
        static constexpr int OPENVIEW = 24002;
        static constexpr int DATABASECREATE = 24011;
        static constexpr int INDEXCREATE = 24012;
        static constexpr int SAVEVIEW = 24021;
        static constexpr int BROWSEDATABASE = 24031;
        static constexpr int BROWSEVIEW = 24032;
        static constexpr int COPYDATABASE = 24041;
        static constexpr int APPENDDATA = 24042;
        static constexpr int REPLACEDATA = 24043;
        static constexpr int PACKDATABASE = 24044;
        static constexpr int ZAPDATABASE = 24045;
        static constexpr int RUNCOMMAND = 24046;
        static constexpr int FILTERDATA = 24051;
        static constexpr int RELATIONSTRING = 24052;
        static constexpr int SELECTFIELDS = 24053;
        static constexpr int CLOSEDATABASE = 24061;
        static constexpr int HELP = 24070;
        static constexpr int DESTROY = 24081;
        static constexpr int EXIT_NO = 24082;
    };

    struct Msg;
    struct Fld;
    struct Ctl;
    struct Var;
    struct Tag;
};

// DBUWINDOW: its members, its controls.
struct DBUWINDOW {
    struct Msg {
        static const ::rt::Symbol& IVARARRAY() { return "IVARARRAY"_sym; }
        static const ::rt::Symbol& OPENDATABASE() { return "OPENDATABASE"_sym; }
        static const ::rt::Symbol& CLOSEDATABASE() { return "CLOSEDATABASE"_sym; }
        static const ::rt::Symbol& BROWSEDATABASE() { return "BROWSEDATABASE"_sym; }
        static const ::rt::Symbol& BROWSEVIEW() { return "BROWSEVIEW"_sym; }
        static const ::rt::Symbol& PACKDATABASE() { return "PACKDATABASE"_sym; }
        static const ::rt::Symbol& ZAPDATABASE() { return "ZAPDATABASE"_sym; }
        static const ::rt::Symbol& SELECTFIELDS() { return "SELECTFIELDS"_sym; }
        static const ::rt::Symbol& SAVEVIEW() { return "SAVEVIEW"_sym; }
        static const ::rt::Symbol& OPENVIEW() { return "OPENVIEW"_sym; }
        static const ::rt::Symbol& COPYDATABASE() { return "COPYDATABASE"_sym; }
        static const ::rt::Symbol& APPENDDATA() { return "APPENDDATA"_sym; }
        static const ::rt::Symbol& REPLACEDATA() { return "REPLACEDATA"_sym; }
        static const ::rt::Symbol& RUNCOMMAND() { return "RUNCOMMAND"_sym; }
        static const ::rt::Symbol& DATABASECREATE() { return "DATABASECREATE"_sym; }
        static const ::rt::Symbol& INDEXCREATE() { return "INDEXCREATE"_sym; }
        static const ::rt::Symbol& FILTERDATA() { return "FILTERDATA"_sym; }
        static const ::rt::Symbol& RELATIONSTRING() { return "RELATIONSTRING"_sym; }
        static const ::rt::Symbol& FILLLISTVIEW() { return "FILLLISTVIEW"_sym; }
        static const ::rt::Symbol& GETALLITEMS() { return "GETALLITEMS"_sym; }
        static const ::rt::Symbol& TREEVIEWSELECTIONCHANGED() { return "TREEVIEWSELECTIONCHANGED"_sym; }
        static const ::rt::Symbol& TREEVIEWMOUSEBUTTONDOUBLECLICK() { return "TREEVIEWMOUSEBUTTONDOUBLECLICK"_sym; }
        static const ::rt::Symbol& TREEVIEWKEYDOWN() { return "TREEVIEWKEYDOWN"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCFILELIST() { return "ODCFILELIST"_sym; }
        static const ::rt::Symbol& ODCFIELDLIST() { return "ODCFIELDLIST"_sym; }
        static const ::rt::Symbol& ODCINDEXLIST() { return "ODCINDEXLIST"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::DBUMENU> : ::names::DBUMENU {};
template <>
struct rt::ClassNames<::DBUWINDOW> : ::names::DBUWINDOW {};

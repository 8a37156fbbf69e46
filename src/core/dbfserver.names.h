// Written by cmake/declared_classes.py from src/core/dbfserver.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// Gives code that sends or registers the table base class's messages a compiled name for each
// symbol, so a misspelt message stops the build instead of failing when it is sent.
// Names::DBFSERVER::Msg::OPEN() yields the symbol spelled "OPEN", and the functions keep no state
// of their own. The specialization of rt::ClassNames at the end inherits these scopes, so code
// that knows only the class type finds them through the template. A forward declaration is enough
// for that, because the class serves merely as a template argument. Inside namespace names the
// plain word DBFSERVER means the struct of scopes, hence the leading :: where the class or the
// struct is meant from global scope.
class DBFSERVER;

namespace names {

// DBFSERVER: its members.
struct DBFSERVER {
    // Each function returns a reference, so the symbol that _sym yields must outlive the call.
    // Being functions rather than static data members, they need no definition in a source file
    // and add no object whose initialization order would matter.
    struct Msg {
        static const ::rt::Symbol& CNAME() { return "CNAME"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& OPEN() { return "OPEN"_sym; }
        static const ::rt::Symbol& OPENNEW() { return "OPENNEW"_sym; }
        static const ::rt::Symbol& CLOSE() { return "CLOSE"_sym; }
        static const ::rt::Symbol& PCOMPFILE() { return "PCOMPFILE"_sym; }
        static const ::rt::Symbol& DBFPATH() { return "DBFPATH"_sym; }
        static const ::rt::Symbol& CNAMEWITHOUTEXT() { return "CNAMEWITHOUTEXT"_sym; }
        static const ::rt::Symbol& INDEXFILENAME() { return "INDEXFILENAME"_sym; }
        static const ::rt::Symbol& FIELDDESCSTRUCT() { return "FIELDDESCSTRUCT"_sym; }
        static const ::rt::Symbol& GETDBSTRUCT() { return "GETDBSTRUCT"_sym; }
        static const ::rt::Symbol& SETORDER() { return "SETORDER"_sym; }
        static const ::rt::Symbol& ISSTRUCTURECHANGED() { return "ISSTRUCTURECHANGED"_sym; }
        static const ::rt::Symbol& CREATEIFNOTEXIST() { return "CREATEIFNOTEXIST"_sym; }
        static const ::rt::Symbol& DBFCREATE() { return "DBFCREATE"_sym; }
        static const ::rt::Symbol& CREATEALLINDEX() { return "CREATEALLINDEX"_sym; }
        static const ::rt::Symbol& CREATEORDER() { return "CREATEORDER"_sym; }
        static const ::rt::Symbol& RECLOCK() { return "RECLOCK"_sym; }
        static const ::rt::Symbol& APPEND() { return "APPEND"_sym; }
        static const ::rt::Symbol& COMMITANDUNLOCK() { return "COMMITANDUNLOCK"_sym; }
        static const ::rt::Symbol& CREATEERRORSTRING() { return "CREATEERRORSTRING"_sym; }
        static const ::rt::Symbol& LOGFIELDDESCSTRU() { return "LOGFIELDDESCSTRU"_sym; }
        static const ::rt::Symbol& FIELDPUT() { return "FIELDPUT"_sym; }
        static const ::rt::Symbol& FIELDPUTCONDITIONAL() { return "FIELDPUTCONDITIONAL"_sym; }
        static const ::rt::Symbol& FIELDCOPYARRAY() { return "FIELDCOPYARRAY"_sym; }
        static const ::rt::Symbol& COPYTOFIELDARRAY() { return "COPYTOFIELDARRAY"_sym; }
        static const ::rt::Symbol& COPYFROMFIELDARRAY() { return "COPYFROMFIELDARRAY"_sym; }
        static const ::rt::Symbol& FIELDCOPYARRAYWITHREMARK() { return "FIELDCOPYARRAYWITHREMARK"_sym; }
        static const ::rt::Symbol& FIELDDESCSTRUCTWITHREMARK() { return "FIELDDESCSTRUCTWITHREMARK"_sym; }
        static const ::rt::Symbol& ISFIELDEXIST() { return "ISFIELDEXIST"_sym; }
        static const ::rt::Symbol& COUNT() { return "COUNT"_sym; }
        static const ::rt::Symbol& SETFILTER() { return "SETFILTER"_sym; }
        static const ::rt::Symbol& CLEARFILTER() { return "CLEARFILTER"_sym; }
        static const ::rt::Symbol& FILTERUSUAL() { return "FILTERUSUAL"_sym; }
        static const ::rt::Symbol& LISINDEXVIEW() { return "LISINDEXVIEW"_sym; }
        // Registered as an access, so the message reads the prefix. The C++ setter SET_PCOMP has
        // no symbol in this scope.
        static const ::rt::Symbol& PCOMP() { return "PCOMP"_sym; }
        // From here on the names do not occur in the class's RT_ lists. The C++ counterparts of
        // this message and the next are the lower-case virtuals fielddesc() and indexlist().
        static const ::rt::Symbol& FIELDDESC() { return "FIELDDESC"_sym; }
        static const ::rt::Symbol& INDEXLIST() { return "INDEXLIST"_sym; }
        static const ::rt::Symbol& APPLYFIELDS() { return "APPLYFIELDS"_sym; }
        static const ::rt::Symbol& APPLYINDEXES() { return "APPLYINDEXES"_sym; }
        static const ::rt::Symbol& SETINDEX() { return "SETINDEX"_sym; }
        static const ::rt::Symbol& PRECHANGE() { return "PRECHANGE"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
        // The class has a virtual of this name that answers TRUE, so a table with nothing to do
        // after its creation need not override it.
        static const ::rt::Symbol& POSTCHANGENEWDBF() { return "POSTCHANGENEWDBF"_sym; }
        // DBFSERVER itself declares no C++ member for this name or those after it.
        static const ::rt::Symbol& DELETEINDEXES() { return "DELETEINDEXES"_sym; }
        static const ::rt::Symbol& CREATEINDEX() { return "CREATEINDEX"_sym; }
        static const ::rt::Symbol& INDEXLISTARRAY() { return "INDEXLISTARRAY"_sym; }
        static const ::rt::Symbol& COPYDB() { return "COPYDB"_sym; }
        static const ::rt::Symbol& REPAIRDBF() { return "REPAIRDBF"_sym; }
        static const ::rt::Symbol& FIELDINFO() { return "FIELDINFO"_sym; }
        static const ::rt::Symbol& TBLOCATE() { return "TBLOCATE"_sym; }
        static const ::rt::Symbol& ORDERKEYVAL() { return "ORDERKEYVAL"_sym; }
        static const ::rt::Symbol& LISTALLINDEX() { return "LISTALLINDEX"_sym; }
    };

    // These five scopes are declared but left incomplete: the types can be named, for instance in
    // an alias, but looking up a member such as Fld::X does not compile.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::DBFSERVER> : ::names::DBFSERVER {};

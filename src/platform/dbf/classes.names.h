// Written by cmake/declared_classes.py from src/platform/dbf/classes.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// Gives each class of the library compile-time names for the messages it answers, so that a
// misspelt message fails to compile instead of failing at run time. The global classes are only
// declared here, which is enough because they serve as template arguments and no object is made.
// For each one, a struct of the same name in namespace names holds accessors that return symbols,
// and a specialization of rt::ClassNames at the end derives from that struct. A lookup therefore
// goes from the class through ClassNames to its Msg scope and then to the symbol. Nothing here
// holds state.
class HYPERLABEL;
class FIELDSPEC;
class DATEFS;
class STRINGFS;
class LOGICFS;
class DATAFIELD;
class DATASERVER;
class DBSERVER;
class FILESPEC;
class DBFILESPEC;
class ORDERSPEC;

namespace names {

// HYPERLABEL: its members.
struct HYPERLABEL {
    // The accessors are static, so no object is needed to name a message. They return by
    // reference, so the symbol a _sym literal yields has to outlive the call. Being defined inside
    // the struct they are implicitly inline, and several source files can include this header
    // without duplicate definitions.
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& NAME() { return "NAME"_sym; }
        static const ::rt::Symbol& CAPTION() { return "CAPTION"_sym; }
        static const ::rt::Symbol& DESCRIPTION() { return "DESCRIPTION"_sym; }
        static const ::rt::Symbol& HELPCONTEXT() { return "HELPCONTEXT"_sym; }
    };

    // These scopes are declared but not defined. Their names can be looked up, but naming a member
    // inside one does not compile. The same set stands in every class's struct, so code that only
    // mentions a scope compiles for each class alike.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// FIELDSPEC: its members.
struct FIELDSPEC {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& NAME() { return "NAME"_sym; }
        static const ::rt::Symbol& VALTYPE() { return "VALTYPE"_sym; }
        static const ::rt::Symbol& LENGTH() { return "LENGTH"_sym; }
        static const ::rt::Symbol& DECIMALS() { return "DECIMALS"_sym; }
        static const ::rt::Symbol& STATUS() { return "STATUS"_sym; }
        static const ::rt::Symbol& TRANSFORM() { return "TRANSFORM"_sym; }
        static const ::rt::Symbol& VAL() { return "VAL"_sym; }
        static const ::rt::Symbol& VALIDATE() { return "VALIDATE"_sym; }
        static const ::rt::Symbol& PERFORMVALIDATIONS() { return "PERFORMVALIDATIONS"_sym; }
        // A bound may be left nil. With 0 and nil on a numeric spec of length 3, the tests expect
        // 0 and 999 to pass and -1 to be refused with the label given as third argument. 1000 is
        // refused too, but for its width and not by the range.
        static const ::rt::Symbol& SETRANGE() { return "SETRANGE"_sym; }
        static const ::rt::Symbol& SETREQUIRED() { return "SETREQUIRED"_sym; }
        static const ::rt::Symbol& SETVALIDATION() { return "SETVALIDATION"_sym; }
        static const ::rt::Symbol& GETVALIDATION() { return "GETVALIDATION"_sym; }
        static const ::rt::Symbol& SETLENGTH() { return "SETLENGTH"_sym; }
        static const ::rt::Symbol& SETDECIMALS() { return "SETDECIMALS"_sym; }
        static const ::rt::Symbol& CLEARSTATUS() { return "CLEARSTATUS"_sym; }
        // Inside this Msg the plain word HYPERLABEL means this function and no longer the class or
        // the struct of that name. Code that needs the type from within such a scope has to
        // qualify it, as in ::HYPERLABEL.
        static const ::rt::Symbol& HYPERLABEL() { return "HYPERLABEL"_sym; }
        // When no picture was assigned, the default follows type, length and decimals. For N of 8
        // with 2 decimals the point stands at offset 8 - 2 - 1 = 5, giving #####.##, while F of 6
        // with 6 decimals leaves no room for a point and gives ###### alone.
        static const ::rt::Symbol& PICTURE() { return "PICTURE"_sym; }
        static const ::rt::Symbol& MINIMUM() { return "MINIMUM"_sym; }
        static const ::rt::Symbol& MAXIMUM() { return "MAXIMUM"_sym; }
        static const ::rt::Symbol& REQUIRED() { return "REQUIRED"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// DATEFS: its members.
struct DATEFS {
    struct Msg {
        // Only the class's own declarations are listed, and the struct does not derive from the
        // one for FIELDSPEC. DATEFS::Msg::PICTURE() therefore does not compile, although a DATEFS
        // object does answer PICTURE when sent the symbol.
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// STRINGFS: its members.
struct STRINGFS {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// LOGICFS: its members.
struct LOGICFS {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// DATAFIELD: its members.
struct DATAFIELD {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& HYPERLABEL() { return "HYPERLABEL"_sym; }
        static const ::rt::Symbol& FIELDSPEC() { return "FIELDSPEC"_sym; }
        static const ::rt::Symbol& NAME() { return "NAME"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// DATASERVER: its members.
struct DATASERVER {
    struct Msg {
        static const ::rt::Symbol& REGISTERCLIENT() { return "REGISTERCLIENT"_sym; }
        static const ::rt::Symbol& UNREGISTERCLIENT() { return "UNREGISTERCLIENT"_sym; }
        // The server answers this message and also sends it on: a registered client has to have a
        // NOTIFY method of its own, which gets the notification's number as its first argument.
        static const ::rt::Symbol& NOTIFY() { return "NOTIFY"_sym; }
        // Suspensions nest. After two of them the first RESETNOTIFICATION still tells clients
        // nothing, and the second sends a single kNotifyFileChange in place of the moves made
        // meanwhile.
        static const ::rt::Symbol& SUSPENDNOTIFICATION() { return "SUSPENDNOTIFICATION"_sym; }
        static const ::rt::Symbol& RESETNOTIFICATION() { return "RESETNOTIFICATION"_sym; }
        static const ::rt::Symbol& CLIENTS() { return "CLIENTS"_sym; }
        static const ::rt::Symbol& HYPERLABEL() { return "HYPERLABEL"_sym; }
        static const ::rt::Symbol& STATUS() { return "STATUS"_sym; }
        static const ::rt::Symbol& NAME() { return "NAME"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// DBSERVER: its members.
struct DBSERVER {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& USED() { return "USED"_sym; }
        // EOF is a macro of the C standard library, so the accessor cannot bear that name where
        // cstdio is included. The underscore belongs to the C++ name alone; the symbol's text must
        // stay EOF, since that is what the server is asked for.
        static const ::rt::Symbol& EOF_() { return "EOF"_sym; }
        static const ::rt::Symbol& BOF() { return "BOF"_sym; }
        static const ::rt::Symbol& FOUND() { return "FOUND"_sym; }
        static const ::rt::Symbol& DELETED() { return "DELETED"_sym; }
        static const ::rt::Symbol& RECNO() { return "RECNO"_sym; }
        static const ::rt::Symbol& RECCOUNT() { return "RECCOUNT"_sym; }
        static const ::rt::Symbol& LASTREC() { return "LASTREC"_sym; }
        static const ::rt::Symbol& FCOUNT() { return "FCOUNT"_sym; }
        static const ::rt::Symbol& ALIAS() { return "ALIAS"_sym; }
        static const ::rt::Symbol& WORKAREANO() { return "WORKAREANO"_sym; }
        // The answer is an array with one row per column, counted from 1, each row starting with
        // name and type. For the tests' ledger, row 3 item 2 is the type F of GLAMOUNT.
        static const ::rt::Symbol& DBSTRUCT() { return "DBSTRUCT"_sym; }
        static const ::rt::Symbol& RDDNAME() { return "RDDNAME"_sym; }
        static const ::rt::Symbol& FILESPEC() { return "FILESPEC"_sym; }
        static const ::rt::Symbol& ORDERKEYVAL() { return "ORDERKEYVAL"_sym; }
        static const ::rt::Symbol& ORDERKEYNO() { return "ORDERKEYNO"_sym; }
        static const ::rt::Symbol& ORDERKEYCOUNT() { return "ORDERKEYCOUNT"_sym; }
        static const ::rt::Symbol& INDEXORD() { return "INDEXORD"_sym; }
        static const ::rt::Symbol& INDEXKEY() { return "INDEXKEY"_sym; }
        static const ::rt::Symbol& ORDERINFO() { return "ORDERINFO"_sym; }
        static const ::rt::Symbol& FILTER() { return "FILTER"_sym; }
        static const ::rt::Symbol& RELATIONCHILDREN() { return "RELATIONCHILDREN"_sym; }
        static const ::rt::Symbol& GOTOP() { return "GOTOP"_sym; }
        static const ::rt::Symbol& GOBOTTOM() { return "GOBOTTOM"_sym; }
        static const ::rt::Symbol& SKIP() { return "SKIP"_sym; }
        // C++ keywords are lower case and case matters, so GOTO here and CONTINUE below are
        // ordinary identifiers and need no underscore.
        static const ::rt::Symbol& GOTO() { return "GOTO"_sym; }
        static const ::rt::Symbol& SEEK() { return "SEEK"_sym; }
        static const ::rt::Symbol& FIELDGET() { return "FIELDGET"_sym; }
        static const ::rt::Symbol& FIELDPUT() { return "FIELDPUT"_sym; }
        static const ::rt::Symbol& FIELDPOS() { return "FIELDPOS"_sym; }
        static const ::rt::Symbol& FIELDNAME() { return "FIELDNAME"_sym; }
        static const ::rt::Symbol& FIELDSYM() { return "FIELDSYM"_sym; }
        static const ::rt::Symbol& FIELDSPEC() { return "FIELDSPEC"_sym; }
        static const ::rt::Symbol& FIELDINFO() { return "FIELDINFO"_sym; }
        static const ::rt::Symbol& SETDATAFIELD() { return "SETDATAFIELD"_sym; }
        static const ::rt::Symbol& DATAFIELD() { return "DATAFIELD"_sym; }
        static const ::rt::Symbol& APPEND() { return "APPEND"_sym; }
        // As with EOF_, the underscore is only in the C++ name. The symbol is DELETE, a different
        // message from DELETED, which asks for the mark that this one sets.
        static const ::rt::Symbol& DELETE_() { return "DELETE"_sym; }
        static const ::rt::Symbol& RECALL() { return "RECALL"_sym; }
        // Without a record number the current row's lock replaces the others held; with a number
        // that row is added. Holding 3 and 5, a plain RLOCK on row 1 leaves only 1, and RLOCK of 4
        // then leaves 1 and 4.
        static const ::rt::Symbol& RLOCK() { return "RLOCK"_sym; }
        static const ::rt::Symbol& FLOCK() { return "FLOCK"_sym; }
        static const ::rt::Symbol& UNLOCK() { return "UNLOCK"_sym; }
        static const ::rt::Symbol& COMMIT() { return "COMMIT"_sym; }
        static const ::rt::Symbol& CLOSE() { return "CLOSE"_sym; }
        static const ::rt::Symbol& PACK() { return "PACK"_sym; }
        static const ::rt::Symbol& ZAP() { return "ZAP"_sym; }
        static const ::rt::Symbol& SELECT() { return "SELECT"_sym; }
        static const ::rt::Symbol& REFRESH() { return "REFRESH"_sym; }
        static const ::rt::Symbol& SETORDER() { return "SETORDER"_sym; }
        static const ::rt::Symbol& SETINDEX() { return "SETINDEX"_sym; }
        static const ::rt::Symbol& CLEARINDEX() { return "CLEARINDEX"_sym; }
        static const ::rt::Symbol& REINDEX() { return "REINDEX"_sym; }
        static const ::rt::Symbol& SETORDERCONDITION() { return "SETORDERCONDITION"_sym; }
        static const ::rt::Symbol& CREATEORDER() { return "CREATEORDER"_sym; }
        // ORDERCREATE and CREATEORDER are separate symbols, as are ORDERDESTROY and DELETEORDER,
        // so a handler registered under one spelling is not found by the other.
        static const ::rt::Symbol& ORDERCREATE() { return "ORDERCREATE"_sym; }
        static const ::rt::Symbol& CREATEINDEX() { return "CREATEINDEX"_sym; }
        static const ::rt::Symbol& DELETEORDER() { return "DELETEORDER"_sym; }
        static const ::rt::Symbol& ORDERDESTROY() { return "ORDERDESTROY"_sym; }
        // The first argument picks the bound, 1 being the bottom one, and the answer is the value
        // held before. Passing nil as the second argument clears the bound.
        static const ::rt::Symbol& ORDERSCOPE() { return "ORDERSCOPE"_sym; }
        static const ::rt::Symbol& ORDERTOPSCOPE() { return "ORDERTOPSCOPE"_sym; }
        static const ::rt::Symbol& ORDERBOTTOMSCOPE() { return "ORDERBOTTOMSCOPE"_sym; }
        static const ::rt::Symbol& SETFILTER() { return "SETFILTER"_sym; }
        static const ::rt::Symbol& CLEARFILTER() { return "CLEARFILTER"_sym; }
        static const ::rt::Symbol& SETRELATION() { return "SETRELATION"_sym; }
        // Sent to the parent, with the child server first and the key second. With the parent on
        // account B02, a walk of the child from GOTOP to EOF meets just the two B02 rows.
        static const ::rt::Symbol& SETSELECTIVERELATION() { return "SETSELECTIVERELATION"_sym; }
        static const ::rt::Symbol& CLEARRELATION() { return "CLEARRELATION"_sym; }
        static const ::rt::Symbol& COUNT() { return "COUNT"_sym; }
        static const ::rt::Symbol& EVAL() { return "EVAL"_sym; }
        static const ::rt::Symbol& LOCATE() { return "LOCATE"_sym; }
        // Goes on from the last LOCATE with the same condition. With three matching records LOCATE
        // finds the first, two CONTINUE calls answer true and the next answers false.
        static const ::rt::Symbol& CONTINUE() { return "CONTINUE"_sym; }
        static const ::rt::Symbol& SUM() { return "SUM"_sym; }
        static const ::rt::Symbol& REPLACE() { return "REPLACE"_sym; }
        static const ::rt::Symbol& COPYDB() { return "COPYDB"_sym; }
        static const ::rt::Symbol& COPYSTRUCTURE() { return "COPYSTRUCTURE"_sym; }
        static const ::rt::Symbol& APPENDDB() { return "APPENDDB"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// FILESPEC: its members.
struct FILESPEC {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& FULLPATH() { return "FULLPATH"_sym; }
        static const ::rt::Symbol& DRIVE() { return "DRIVE"_sym; }
        static const ::rt::Symbol& PATH() { return "PATH"_sym; }
        // Assigning it changes the name part of FULLPATH and keeps folder and extension: NEW.DBF
        // given the name 2NEW becomes 2NEW.DBF.
        static const ::rt::Symbol& FILENAME() { return "FILENAME"_sym; }
        static const ::rt::Symbol& EXTENSION() { return "EXTENSION"_sym; }
        static const ::rt::Symbol& FIND() { return "FIND"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// DBFILESPEC: its members.
struct DBFILESPEC {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& CREATE() { return "CREATE"_sym; }
        static const ::rt::Symbol& RDDNAME() { return "RDDNAME"_sym; }
        static const ::rt::Symbol& DBSTRUCT() { return "DBSTRUCT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// ORDERSPEC: its members.
struct ORDERSPEC {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        // This is the same symbol text as CREATE of DBFILESPEC, so the object it is sent to
        // decides whether an order or a table is made.
        static const ::rt::Symbol& CREATE() { return "CREATE"_sym; }
        static const ::rt::Symbol& DBFILESPEC() { return "DBFILESPEC"_sym; }
        static const ::rt::Symbol& ORDERNAME() { return "ORDERNAME"_sym; }
        static const ::rt::Symbol& EXPRESSION() { return "EXPRESSION"_sym; }
        static const ::rt::Symbol& EXPRBLOCK() { return "EXPRBLOCK"_sym; }
        static const ::rt::Symbol& FORCOND() { return "FORCOND"_sym; }
        static const ::rt::Symbol& FORBLOCK() { return "FORBLOCK"_sym; }
        static const ::rt::Symbol& ISUNIQUE() { return "ISUNIQUE"_sym; }
        static const ::rt::Symbol& ISDESCEND() { return "ISDESCEND"_sym; }
        static const ::rt::Symbol& ORDERBAG() { return "ORDERBAG"_sym; }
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
struct rt::ClassNames<::HYPERLABEL> : ::names::HYPERLABEL {};
// An explicit specialization has to be seen before anything instantiates ClassNames for that
// class, so this header must come ahead of the class definitions. The leading colons keep the two
// types apart: ::FIELDSPEC is the real class, ::names::FIELDSPEC the scope holder.
template <>
struct rt::ClassNames<::FIELDSPEC> : ::names::FIELDSPEC {};
template <>
struct rt::ClassNames<::DATEFS> : ::names::DATEFS {};
template <>
struct rt::ClassNames<::STRINGFS> : ::names::STRINGFS {};
template <>
struct rt::ClassNames<::LOGICFS> : ::names::LOGICFS {};
template <>
struct rt::ClassNames<::DATAFIELD> : ::names::DATAFIELD {};
template <>
struct rt::ClassNames<::DATASERVER> : ::names::DATASERVER {};
template <>
struct rt::ClassNames<::DBSERVER> : ::names::DBSERVER {};
template <>
struct rt::ClassNames<::FILESPEC> : ::names::FILESPEC {};
template <>
struct rt::ClassNames<::DBFILESPEC> : ::names::DBFILESPEC {};
// A class takes part through three matching pieces: its forward declaration, its struct in names
// and its specialization here. Without the last, the struct would still compile but ClassNames
// would not lead to it.
template <>
struct rt::ClassNames<::ORDERSPEC> : ::names::ORDERSPEC {};

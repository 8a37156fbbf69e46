// Written by cmake/declared_classes.py from src/designer/report/tables.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// These stay at global scope because namespace names below holds structs of the same names. A
// declaration without a body is enough: the specializations at the end use each class only as a
// template argument, so this header can come before the class definitions.
class REPMAST;
class REPDTL;
class REPFILES;
class REPPARAM;
class REPNOTE;

namespace names {

// REPMAST: its members, its fields, its orders (Tag).
struct REPMAST {
    // Holds the members marked for the run time (RT_ACCESS here). INDEXFILENAME and font_symbol
    // carry no such mark and so have no symbol.
    struct Msg {
        static const ::rt::Symbol& SYMFONTNAME() { return "SYMFONTNAME"_sym; }
    };

    // FONTNAME is the stored code and Msg's SYMFONTNAME the symbol worked out from it: a stored
    // "SU" answers FONTSMALLUL.
    struct Fld {
        static const ::rt::Symbol& REPCODE() { return "REPCODE"_sym; }
        static const ::rt::Symbol& REPNAME() { return "REPNAME"_sym; }
        static const ::rt::Symbol& REPCLCODE() { return "REPCLCODE"_sym; }
        static const ::rt::Symbol& MODIFYDATE() { return "MODIFYDATE"_sym; }
        static const ::rt::Symbol& REMARK() { return "REMARK"_sym; }
        static const ::rt::Symbol& FONTNAME() { return "FONTNAME"_sym; }
        static const ::rt::Symbol& CREATEMENU() { return "CREATEMENU"_sym; }
    };

    struct Tag {
        // An order's name is a string value, not a symbol, the form in which lib_setorder is given
        // it. REPDTL, REPFILES and REPPARAM use the same name REP_CD; each table names an index
        // file of its own, so the orders stay apart.
        static ::rt::Value REP_CD() { return ::rt::Value("REP_CD"); }
    };

    // Declared without a body because the class has nothing of these kinds. The name still
    // resolves here, and using a member of it is a compile error rather than a lookup that finds
    // some other scope.
    struct Ctl;
    struct Ids;
    struct Var;
};

// REPDTL: its members, its fields, its orders (Tag).
struct REPDTL {
    // NOTETBL is a variable that the user of the table sets; the other four are computed from the
    // current record. BLOCK needs NOTETBL set when the row's code lives in the notes.
    struct Msg {
        static const ::rt::Symbol& NOTETBL() { return "NOTETBL"_sym; }
        static const ::rt::Symbol& COLUMN() { return "COLUMN"_sym; }
        static const ::rt::Symbol& DATAFS() { return "DATAFS"_sym; }
        static const ::rt::Symbol& DWALIGNMENT() { return "DWALIGNMENT"_sym; }
        static const ::rt::Symbol& BLOCK() { return "BLOCK"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& REPCODE() { return "REPCODE"_sym; }
        static const ::rt::Symbol& REPCLCODE() { return "REPCLCODE"_sym; }
        static const ::rt::Symbol& COLUMNNO() { return "COLUMNNO"_sym; }
        // The kind of column: a "C" row shows "Code Block" as its COLUMN, an "F" row its
        // FIELDNAME.
        static const ::rt::Symbol& TYPE() { return "TYPE"_sym; }
        static const ::rt::Symbol& FIELDNAME() { return "FIELDNAME"_sym; }
        static const ::rt::Symbol& CAPTION() { return "CAPTION"_sym; }
        static const ::rt::Symbol& FIELDTYPE() { return "FIELDTYPE"_sym; }
        static const ::rt::Symbol& WIDTH() { return "WIDTH"_sym; }
        static const ::rt::Symbol& DECIMALS() { return "DECIMALS"_sym; }
        static const ::rt::Symbol& EXTRASPACE() { return "EXTRASPACE"_sym; }
        // A letter here, a number from DWALIGNMENT: "R" gives 2, "C" gives 3, "L" and a blank give
        // 1.
        static const ::rt::Symbol& ALIGNMENT() { return "ALIGNMENT"_sym; }
        // The code block BLOCK answers for an "F" row; a "C" row's code comes from the note table
        // instead.
        static const ::rt::Symbol& CDBLOCK() { return "CDBLOCK"_sym; }
        static const ::rt::Symbol& PRINT() { return "PRINT"_sym; }
        static const ::rt::Symbol& PRINTTOTAL() { return "PRINTTOTAL"_sym; }
        static const ::rt::Symbol& DRAWBAR() { return "DRAWBAR"_sym; }
        static const ::rt::Symbol& SYMTBCOL() { return "SYMTBCOL"_sym; }
        static const ::rt::Symbol& PICTBLOCK() { return "PICTBLOCK"_sym; }
        static const ::rt::Symbol& VALBLOCK() { return "VALBLOCK"_sym; }
        static const ::rt::Symbol& SHOWINGR() { return "SHOWINGR"_sym; }
    };

    struct Tag {
        static ::rt::Value REP_CD() { return ::rt::Value("REP_CD"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// REPFILES: its members, its fields, its orders (Tag).
struct REPFILES {
    // The three conditions are note texts, not fields, which is why Fld below has no counterpart
    // for them. They are read through NOTETBL.
    struct Msg {
        static const ::rt::Symbol& NOTETBL() { return "NOTETBL"_sym; }
        static const ::rt::Symbol& PERRECCOND() { return "PERRECCOND"_sym; }
        static const ::rt::Symbol& LOOPSKIPCOND() { return "LOOPSKIPCOND"_sym; }
        static const ::rt::Symbol& LOOPCOND() { return "LOOPCOND"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& REPCODE() { return "REPCODE"_sym; }
        static const ::rt::Symbol& REPCLCODE() { return "REPCLCODE"_sym; }
        static const ::rt::Symbol& FILENAME() { return "FILENAME"_sym; }
        static const ::rt::Symbol& INDEXORDER() { return "INDEXORDER"_sym; }
        // When false, LOOPCOND and PERRECCOND answer an empty string, even if a note exists for
        // the level.
        static const ::rt::Symbol& ISLOOP() { return "ISLOOP"_sym; }
        // Also picks the note: a loop row with 1 here reads its LOOPCOND from the "L" block stored
        // at level 1.
        static const ::rt::Symbol& LOOPLEVEL() { return "LOOPLEVEL"_sym; }
    };

    struct Tag {
        static ::rt::Value REP_CD() { return ::rt::Value("REP_CD"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// REPPARAM: its fields, its orders (Tag).
struct REPPARAM {
    struct Fld {
        static const ::rt::Symbol& REPCODE() { return "REPCODE"_sym; }
        static const ::rt::Symbol& REPCLCODE() { return "REPCLCODE"_sym; }
        static const ::rt::Symbol& ROW() { return "ROW"_sym; }
        // A stored field here, while in REPDTL the same symbol is a computed member found under
        // Msg.
        static const ::rt::Symbol& COLUMN() { return "COLUMN"_sym; }
        static const ::rt::Symbol& CAPTION() { return "CAPTION"_sym; }
        static const ::rt::Symbol& CAPWIDTH() { return "CAPWIDTH"_sym; }
        static const ::rt::Symbol& VARNAME() { return "VARNAME"_sym; }
        static const ::rt::Symbol& VARTYPE() { return "VARTYPE"_sym; }
        static const ::rt::Symbol& WIDTH() { return "WIDTH"_sym; }
        static const ::rt::Symbol& FIELDSPC() { return "FIELDSPC"_sym; }
        static const ::rt::Symbol& UEXTRA() { return "UEXTRA"_sym; }
        static const ::rt::Symbol& ACTCLASS() { return "ACTCLASS"_sym; }
        static const ::rt::Symbol& LRETVAL() { return "LRETVAL"_sym; }
    };

    struct Tag {
        static ::rt::Value REP_CD() { return ::rt::Value("REP_CD"); }
    };

    // Only declared, as REPPARAM marks no members for the run time.
    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// REPNOTE: its members, its fields, its orders (Tag).
struct REPNOTE {
    struct Msg {
        static const ::rt::Symbol& GETNOTE() { return "GETNOTE"_sym; }
        static const ::rt::Symbol& UPDATENOTE() { return "UPDATENOTE"_sym; }
    };

    // The first four fields together name a block and NOTE holds one piece of its text, so a long
    // block is several records alike in those four. No field numbers the pieces: their order in
    // the text can come only from the order of the records.
    struct Fld {
        static const ::rt::Symbol& REPCODE() { return "REPCODE"_sym; }
        static const ::rt::Symbol& REPCLCODE() { return "REPCLCODE"_sym; }
        static const ::rt::Symbol& REPBLOCK() { return "REPBLOCK"_sym; }
        static const ::rt::Symbol& LEVEL() { return "LEVEL"_sym; }
        static const ::rt::Symbol& NOTE() { return "NOTE"_sym; }
    };

    struct Tag {
        static ::rt::Value Rep_No() { return ::rt::Value("Rep_No"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::REPMAST> : ::names::REPMAST {};
// Inheriting the struct makes its Msg, Fld and Tag members of ClassNames for that class. Each
// specialization has to be seen before ClassNames of the class is first used, which including this
// header ahead of the class bodies ensures.
template <>
struct rt::ClassNames<::REPDTL> : ::names::REPDTL {};
template <>
struct rt::ClassNames<::REPFILES> : ::names::REPFILES {};
template <>
struct rt::ClassNames<::REPPARAM> : ::names::REPPARAM {};
template <>
struct rt::ClassNames<::REPNOTE> : ::names::REPNOTE {};

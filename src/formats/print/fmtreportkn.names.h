// Written by cmake/declared_classes.py from src/formats/print/fmtreportkn.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class TBWINFMTREPORTKN;

namespace names {

// TBWINFMTREPORTKN: its members, the private variables its runs declare (Var).
struct TBWINFMTREPORTKN {
    struct Msg {
        static const ::rt::Symbol& ASKQUESTION() { return "ASKQUESTION"_sym; }
        static const ::rt::Symbol& DIRECTRUN() { return "DIRECTRUN"_sym; }
        static const ::rt::Symbol& FIRSTNO() { return "FIRSTNO"_sym; }
        static const ::rt::Symbol& LASTNO() { return "LASTNO"_sym; }
        static const ::rt::Symbol& NOOFCOPIES() { return "NOOFCOPIES"_sym; }
        static const ::rt::Symbol& LPRNPROMOLINE() { return "LPRNPROMOLINE"_sym; }
        static const ::rt::Symbol& ASKFILENAME() { return "ASKFILENAME"_sym; }
        static const ::rt::Symbol& PRINTARRAY() { return "PRINTARRAY"_sym; }
        static const ::rt::Symbol& MSTATIONARY() { return "MSTATIONARY"_sym; }
        static const ::rt::Symbol& PSTATIONARY() { return "PSTATIONARY"_sym; }
        static const ::rt::Symbol& MFMTFILE() { return "MFMTFILE"_sym; }
        static const ::rt::Symbol& PFMTFILE() { return "PFMTFILE"_sym; }
        static const ::rt::Symbol& MFMTID() { return "MFMTID"_sym; }
        static const ::rt::Symbol& MPROMPT() { return "MPROMPT"_sym; }
        static const ::rt::Symbol& STANDPLAIN() { return "STANDPLAIN"_sym; }
        static const ::rt::Symbol& STANDPRINTED() { return "STANDPRINTED"_sym; }
        static const ::rt::Symbol& MFMTDESC() { return "MFMTDESC"_sym; }
        static const ::rt::Symbol& MFMTSR() { return "MFMTSR"_sym; }
        static const ::rt::Symbol& NORIENTATION() { return "NORIENTATION"_sym; }
        static const ::rt::Symbol& TSTATIONARY() { return "TSTATIONARY"_sym; }
        static const ::rt::Symbol& MPORT() { return "MPORT"_sym; }
        static const ::rt::Symbol& MSERIES() { return "MSERIES"_sym; }
        static const ::rt::Symbol& OBLD() { return "OBLD"_sym; }
        static const ::rt::Symbol& ADDDEFAULTFONTS() { return "ADDDEFAULTFONTS"_sym; }
        static const ::rt::Symbol& ADDBARFONT() { return "ADDBARFONT"_sym; }
        static const ::rt::Symbol& STARTPRINTING() { return "STARTPRINTING"_sym; }
        static const ::rt::Symbol& EXPOSE() { return "EXPOSE"_sym; }
        static const ::rt::Symbol& LOADFMT() { return "LOADFMT"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
        static const ::rt::Symbol& UPDATESYSCONST() { return "UPDATESYSCONST"_sym; }
        static const ::rt::Symbol& RESTOREFORMATNAME() { return "RESTOREFORMATNAME"_sym; }
        static const ::rt::Symbol& PRINTREPONAME() { return "PRINTREPONAME"_sym; }
        static const ::rt::Symbol& DEFINEFMT() { return "DEFINEFMT"_sym; }
        static const ::rt::Symbol& CREATEFMT() { return "CREATEFMT"_sym; }
        static const ::rt::Symbol& _ZIPBARFONT() { return "_ZIPBARFONT"_sym; }
        static const ::rt::Symbol& UPDATEFORFORMAT() { return "UPDATEFORFORMAT"_sym; }
    };

    struct Var {
        static const ::rt::Symbol& FIRST() { return "FIRST"_sym; }
        static const ::rt::Symbol& LAST() { return "LAST"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::TBWINFMTREPORTKN> : ::names::TBWINFMTREPORTKN {};

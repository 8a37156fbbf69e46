// Written by cmake/declared_classes.py from src/admin/corruption/windows/qxclasses.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace corruption_windows {
// Forward declarations are enough here, because the rt::ClassNames specialisations at the end only
// use each class as a template argument, which may be an incomplete type. Each name then exists
// twice: corruption_windows::SRPRINT is the class itself and names::corruption_windows::SRPRINT
// the struct that holds its symbols, so code that has both namespaces in reach has to qualify
// which one it means.
class PTPRINTWIN;
class ORDERBOOKPRINT;
class QXIPRINT;
class SRPRINT;
class PDWITHBATCHBROWSER;
class CPRODUCTBATCHBROWSER;
class CPRODUCTLISTSCOPED;
class CPDGENLIST;
class PDGPLIST;
class CHANGEDOCTORCODE;
class CCHANGEGROUPCODE;
class CCHANGEPRODUCTCODE;
class CHANGECUSTCODE;
class CHANGESUPCODE;
class CHANGEGROUPCODE;
class CHANGEMASTERGROUPCODE;
class CHANGEPRODUCTCODE;
class CHANGEGROUPDISC;
class CHANGEATTRIBUTESCODE;
}  // namespace corruption_windows

namespace names::corruption_windows {

// PTPRINTWIN: its members.
struct PTPRINTWIN {
    // Each member is a static function returning a symbol, not a constant, so a table can store
    // its address and call it later; the column tables in qxdocimport.cpp do this with accessors
    // of the same shape. The function name is checked by the compiler, but the text in quotes is
    // not: a quoted name that differs from the field's declared name would compile and then ask
    // for another member at run time.
    struct Msg {
        static const ::rt::Symbol& PTNAMECOL() { return "PTNAMECOL"_sym; }
        static const ::rt::Symbol& ADDR1COL() { return "ADDR1COL"_sym; }
        static const ::rt::Symbol& ADDR2COL() { return "ADDR2COL"_sym; }
        static const ::rt::Symbol& PHONECOL() { return "PHONECOL"_sym; }
        static const ::rt::Symbol& MOBILECOL() { return "MOBILECOL"_sym; }
        static const ::rt::Symbol& ISSUEDTCOL() { return "ISSUEDTCOL"_sym; }
        static const ::rt::Symbol& EXPDTCOL() { return "EXPDTCOL"_sym; }
        static const ::rt::Symbol& REGNOCOL() { return "REGNOCOL"_sym; }
        static const ::rt::Symbol& MPHFLAG() { return "MPHFLAG"_sym; }
        static const ::rt::Symbol& PTNMARR() { return "PTNMARR"_sym; }
        static const ::rt::Symbol& PTCDARR() { return "PTCDARR"_sym; }
        // These four range members are spelled with DATE, while the column members above have DT:
        // ISSUEDATEFROM belongs to the range and ISSUEDTCOL to the column. They are separate
        // names, so the two spellings cannot be swapped.
        static const ::rt::Symbol& ISSUEDATEFROM() { return "ISSUEDATEFROM"_sym; }
        static const ::rt::Symbol& ISSUEDATEUPTO() { return "ISSUEDATEUPTO"_sym; }
        static const ::rt::Symbol& EXPDATEFROM() { return "EXPDATEFROM"_sym; }
        static const ::rt::Symbol& EXPDATEUPTO() { return "EXPDATEUPTO"_sym; }
    };

    // Declared without a body, so the scope's name exists for this class but nothing can be looked
    // up in it: writing PTPRINTWIN::Fld::X is a compile error, not a silent match with something
    // elsewhere. A scope gets a body only when there are names to put in it, as Msg has; the other
    // classes below follow the same pattern.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// ORDERBOOKPRINT: its members.
struct ORDERBOOKPRINT {
    // The names stand in the order in which the class declares its fields, which the table in
    // qxclasses_test.cpp checks on the class itself. Fields inherited from the base TBWINREPORT
    // are not repeated here.
    struct Msg {
        static const ::rt::Symbol& SUPMSTTBL() { return "SUPMSTTBL"_sym; }
        static const ::rt::Symbol& FDTBL() { return "FDTBL"_sym; }
        static const ::rt::Symbol& PDNAMECOL1() { return "PDNAMECOL1"_sym; }
        static const ::rt::Symbol& PACKCOL1() { return "PACKCOL1"_sym; }
        static const ::rt::Symbol& CURQTYCOL1() { return "CURQTYCOL1"_sym; }
        static const ::rt::Symbol& QTYCOL1() { return "QTYCOL1"_sym; }
        // The second set of the four column names, ending in 2, mirrors the set ending in 1 above.
        // Code that handles one set usually needs its partner with the same stem, for example
        // QTYCOL1 with QTYCOL2.
        static const ::rt::Symbol& PDNAMECOL2() { return "PDNAMECOL2"_sym; }
        static const ::rt::Symbol& PACKCOL2() { return "PACKCOL2"_sym; }
        static const ::rt::Symbol& CURQTYCOL2() { return "CURQTYCOL2"_sym; }
        static const ::rt::Symbol& QTYCOL2() { return "QTYCOL2"_sym; }
        static const ::rt::Symbol& PRINTCURQTY() { return "PRINTCURQTY"_sym; }
        static const ::rt::Symbol& PRINTALLBOOK() { return "PRINTALLBOOK"_sym; }
        static const ::rt::Symbol& PRINTCOL() { return "PRINTCOL"_sym; }
        static const ::rt::Symbol& MSUPCDARR() { return "MSUPCDARR"_sym; }
        static const ::rt::Symbol& MSUPCD() { return "MSUPCD"_sym; }
        static const ::rt::Symbol& PRINTCOMPANYINFO() { return "PRINTCOMPANYINFO"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// QXIPRINT: its members.
struct QXIPRINT {
    // MINVSSR, MLINVSSR and MINVSR are three different members that differ by a letter or two.
    // Mixing them up still compiles, since all three accessors have the same type, so check the
    // spelling against the declaration when changing a use.
    struct Msg {
        static const ::rt::Symbol& PGLENGTH() { return "PGLENGTH"_sym; }
        static const ::rt::Symbol& MINVSSR() { return "MINVSSR"_sym; }
        static const ::rt::Symbol& MLINVSSR() { return "MLINVSSR"_sym; }
        static const ::rt::Symbol& MDESCARR() { return "MDESCARR"_sym; }
        static const ::rt::Symbol& MFILEARR() { return "MFILEARR"_sym; }
        static const ::rt::Symbol& STATARR() { return "STATARR"_sym; }
        static const ::rt::Symbol& MINVSR() { return "MINVSR"_sym; }
        static const ::rt::Symbol& QZFLAG() { return "QZFLAG"_sym; }
        static const ::rt::Symbol& MPORT() { return "MPORT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// SRPRINT: its members.
struct SRPRINT {
    // PGLENGTH, MFILEARR and MDESCARR are also members of QXIPRINT, with the same text. The symbol
    // carries only the name and not the class, so a message sent by such a name reaches whichever
    // of the two windows it is sent to. The array names come in the opposite order here, MFILEARR
    // first.
    struct Msg {
        static const ::rt::Symbol& PGLENGTH() { return "PGLENGTH"_sym; }
        static const ::rt::Symbol& MSRSSR() { return "MSRSSR"_sym; }
        static const ::rt::Symbol& DIRECTONPRINTER() { return "DIRECTONPRINTER"_sym; }
        static const ::rt::Symbol& MFILEARR() { return "MFILEARR"_sym; }
        static const ::rt::Symbol& MDESCARR() { return "MDESCARR"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PDWITHBATCHBROWSER: its members.
struct PDWITHBATCHBROWSER {
    // Only the class's own member is listed. CPRODUCTBATCHBROWSER below is built on this class, so
    // its objects have OPD1_GROUPGEN too, although the symbol is found in this scope.
    struct Msg {
        static const ::rt::Symbol& OPD1_GROUPGEN() { return "OPD1_GROUPGEN"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CPRODUCTBATCHBROWSER: its members.
struct CPRODUCTBATCHBROWSER {
    // Lists just what this class adds to PDWITHBATCHBROWSER. The two scope structs do not inherit
    // from each other, so OPD1_GROUPGEN has to be named through the base's struct, not through
    // this one.
    struct Msg {
        static const ::rt::Symbol& ODCBATCHBROWSER() { return "ODCBATCHBROWSER"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CPRODUCTLISTSCOPED: its members.
struct CPRODUCTLISTSCOPED {
    // The last two names, LCALLEDFROMINV and OCALLINGWINDOW, recur with the same text in
    // CPDGENLIST and PDGPLIST. A caller can therefore set them by name on any of these three lists
    // without knowing which one it holds, and renaming one of them in a single class would break
    // that.
    struct Msg {
        static const ::rt::Symbol& ODCTXTCAPTION() { return "ODCTXTCAPTION"_sym; }
        static const ::rt::Symbol& ODCMSHOWALL() { return "ODCMSHOWALL"_sym; }
        static const ::rt::Symbol& CTOPKEY() { return "CTOPKEY"_sym; }
        static const ::rt::Symbol& SORDER() { return "SORDER"_sym; }
        static const ::rt::Symbol& LCALLEDFROMINV() { return "LCALLEDFROMINV"_sym; }
        static const ::rt::Symbol& OCALLINGWINDOW() { return "OCALLINGWINDOW"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CPDGENLIST: its members.
struct CPDGENLIST {
    // The same two members as PDGPLIST, but in a struct of its own: the classes are declared
    // separately, neither is the other's base, and a member added to one does not appear in the
    // other.
    struct Msg {
        static const ::rt::Symbol& LCALLEDFROMINV() { return "LCALLEDFROMINV"_sym; }
        static const ::rt::Symbol& OCALLINGWINDOW() { return "OCALLINGWINDOW"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PDGPLIST: its members.
struct PDGPLIST {
    struct Msg {
        static const ::rt::Symbol& LCALLEDFROMINV() { return "LCALLEDFROMINV"_sym; }
        static const ::rt::Symbol& OCALLINGWINDOW() { return "OCALLINGWINDOW"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CHANGEDOCTORCODE: its members.
struct CHANGEDOCTORCODE {
    // The base CHANGECODEWINDOW is shared by the code-changing classes from here to the end, and
    // its own fields are not listed in any of their scopes. SELECTIONBYSLE, for instance, is
    // readable on CHANGECUSTCODE objects but has no accessor here.
    struct Msg {
        static const ::rt::Symbol& DOCTORTBL() { return "DOCTORTBL"_sym; }
        static const ::rt::Symbol& PTMSTTBL() { return "PTMSTTBL"_sym; }
        static const ::rt::Symbol& SHTBL() { return "SHTBL"_sym; }
        static const ::rt::Symbol& SRTBL() { return "SRTBL"_sym; }
        static const ::rt::Symbol& PERHDRTBL() { return "PERHDRTBL"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CCHANGEGROUPCODE: its members.
struct CCHANGEGROUPCODE {
    // Not the same class as CHANGEGROUPCODE further down, whose name has one C less at the front.
    // The two share only GROUPTBL: this one goes on with PD1MSTTBL, SVHDRTBL, DISCMSTTBL and
    // ALREADYEXIST, the other with PRODTBL, DISCTBL, MACARR and MACRNGARR.
    struct Msg {
        static const ::rt::Symbol& GROUPTBL() { return "GROUPTBL"_sym; }
        static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
        static const ::rt::Symbol& SVHDRTBL() { return "SVHDRTBL"_sym; }
        static const ::rt::Symbol& DISCMSTTBL() { return "DISCMSTTBL"_sym; }
        static const ::rt::Symbol& ALREADYEXIST() { return "ALREADYEXIST"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CCHANGEPRODUCTCODE: its members.
struct CCHANGEPRODUCTCODE {
    // Again a near twin by name only: CHANGEPRODUCTCODE, without the second C, has eighteen
    // members and none of them is PD1MSTTBL or ALREADYEXIST. Both names here are shared with
    // CCHANGEGROUPCODE instead.
    struct Msg {
        static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
        static const ::rt::Symbol& ALREADYEXIST() { return "ALREADYEXIST"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CHANGECUSTCODE: its members.
struct CHANGECUSTCODE {
    struct Msg {
        static const ::rt::Symbol& CUMSTTBL() { return "CUMSTTBL"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CHANGESUPCODE: its members.
struct CHANGESUPCODE {
    struct Msg {
        // ORDERBOOKPRINT has a member of the same name, but the two classes have different bases,
        // so the equal text is no sign of a shared field: each object holds its own.
        static const ::rt::Symbol& SUPMSTTBL() { return "SUPMSTTBL"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CHANGEGROUPCODE: its members.
struct CHANGEGROUPCODE {
    // MACARR and MACRNGARR start as empty arrays, whereas GROUPTBL starts as NIL, so code reading
    // these members must expect an empty array in the first case and no object in the second.
    struct Msg {
        static const ::rt::Symbol& GROUPTBL() { return "GROUPTBL"_sym; }
        static const ::rt::Symbol& PRODTBL() { return "PRODTBL"_sym; }
        static const ::rt::Symbol& DISCTBL() { return "DISCTBL"_sym; }
        static const ::rt::Symbol& MACARR() { return "MACARR"_sym; }
        static const ::rt::Symbol& MACRNGARR() { return "MACRNGARR"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CHANGEMASTERGROUPCODE: its members.
struct CHANGEMASTERGROUPCODE {
    // MSGRPTBL, MSTBL and MSRTBL are easily misread for one another. GROUPTBL comes last here,
    // although it comes first in the other classes that have it.
    struct Msg {
        static const ::rt::Symbol& MSGRPTBL() { return "MSGRPTBL"_sym; }
        static const ::rt::Symbol& MSTBL() { return "MSTBL"_sym; }
        static const ::rt::Symbol& MSRTBL() { return "MSRTBL"_sym; }
        static const ::rt::Symbol& GROUPTBL() { return "GROUPTBL"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CHANGEPRODUCTCODE: its members.
struct CHANGEPRODUCTCODE {
    // The longest list of the file. LMERGE, OLOCATION and OSTKDTL come after the members ending in
    // TBL, and that order matters to the test, which compares the class's last eighteen fields one
    // by one with its own list.
    struct Msg {
        static const ::rt::Symbol& PRODTBL() { return "PRODTBL"_sym; }
        static const ::rt::Symbol& BATCHTBL() { return "BATCHTBL"_sym; }
        static const ::rt::Symbol& EXBATCHTBL() { return "EXBATCHTBL"_sym; }
        static const ::rt::Symbol& STOCKTBL() { return "STOCKTBL"_sym; }
        static const ::rt::Symbol& CDTBL() { return "CDTBL"_sym; }
        static const ::rt::Symbol& PORDTBL() { return "PORDTBL"_sym; }
        static const ::rt::Symbol& FRFMTBL() { return "FRFMTBL"_sym; }
        static const ::rt::Symbol& CHLNTBL() { return "CHLNTBL"_sym; }
        static const ::rt::Symbol& PACKTBL() { return "PACKTBL"_sym; }
        static const ::rt::Symbol& DISCTBL() { return "DISCTBL"_sym; }
        static const ::rt::Symbol& DISCSUPTBL() { return "DISCSUPTBL"_sym; }
        static const ::rt::Symbol& HISTTBL() { return "HISTTBL"_sym; }
        static const ::rt::Symbol& SMTBL() { return "SMTBL"_sym; }
        static const ::rt::Symbol& CR2TBL() { return "CR2TBL"_sym; }
        static const ::rt::Symbol& ATTBL() { return "ATTBL"_sym; }
        static const ::rt::Symbol& OLOCATION() { return "OLOCATION"_sym; }
        static const ::rt::Symbol& OSTKDTL() { return "OSTKDTL"_sym; }
        static const ::rt::Symbol& LMERGE() { return "LMERGE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CHANGEGROUPDISC: its members.
struct CHANGEGROUPDISC {
    // Both names also occur in CHANGEGROUPCODE, whose list begins with the same pair and then goes
    // on.
    struct Msg {
        static const ::rt::Symbol& GROUPTBL() { return "GROUPTBL"_sym; }
        static const ::rt::Symbol& PRODTBL() { return "PRODTBL"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CHANGEATTRIBUTESCODE: its members.
struct CHANGEATTRIBUTESCODE {
    struct Msg {
        static const ::rt::Symbol& OATTRIBS() { return "OATTRIBS"_sym; }
        static const ::rt::Symbol& OATLIST() { return "OATLIST"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::corruption_windows

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::corruption_windows::PTPRINTWIN> : ::names::corruption_windows::PTPRINTWIN {};
// A full specialisation must be seen before the first use of rt::ClassNames for that class,
// otherwise the program is ill-formed; this is why the classes' header includes this file ahead of
// its class definitions. A struct inherits publicly by default, so the empty body is enough to
// pass the scopes on: rt::ClassNames<::corruption_windows::SRPRINT>::Msg::MSRSSR() finds the
// accessor in names::corruption_windows::SRPRINT.
template <>
struct rt::ClassNames<::corruption_windows::ORDERBOOKPRINT> : ::names::corruption_windows::ORDERBOOKPRINT {};
template <>
struct rt::ClassNames<::corruption_windows::QXIPRINT> : ::names::corruption_windows::QXIPRINT {};
template <>
struct rt::ClassNames<::corruption_windows::SRPRINT> : ::names::corruption_windows::SRPRINT {};
template <>
struct rt::ClassNames<::corruption_windows::PDWITHBATCHBROWSER> : ::names::corruption_windows::PDWITHBATCHBROWSER {};
template <>
struct rt::ClassNames<::corruption_windows::CPRODUCTBATCHBROWSER> : ::names::corruption_windows::CPRODUCTBATCHBROWSER {};
template <>
struct rt::ClassNames<::corruption_windows::CPRODUCTLISTSCOPED> : ::names::corruption_windows::CPRODUCTLISTSCOPED {};
template <>
struct rt::ClassNames<::corruption_windows::CPDGENLIST> : ::names::corruption_windows::CPDGENLIST {};
template <>
struct rt::ClassNames<::corruption_windows::PDGPLIST> : ::names::corruption_windows::PDGPLIST {};
template <>
struct rt::ClassNames<::corruption_windows::CHANGEDOCTORCODE> : ::names::corruption_windows::CHANGEDOCTORCODE {};
template <>
struct rt::ClassNames<::corruption_windows::CCHANGEGROUPCODE> : ::names::corruption_windows::CCHANGEGROUPCODE {};
template <>
struct rt::ClassNames<::corruption_windows::CCHANGEPRODUCTCODE> : ::names::corruption_windows::CCHANGEPRODUCTCODE {};
template <>
struct rt::ClassNames<::corruption_windows::CHANGECUSTCODE> : ::names::corruption_windows::CHANGECUSTCODE {};
template <>
struct rt::ClassNames<::corruption_windows::CHANGESUPCODE> : ::names::corruption_windows::CHANGESUPCODE {};
template <>
struct rt::ClassNames<::corruption_windows::CHANGEGROUPCODE> : ::names::corruption_windows::CHANGEGROUPCODE {};
template <>
struct rt::ClassNames<::corruption_windows::CHANGEMASTERGROUPCODE> : ::names::corruption_windows::CHANGEMASTERGROUPCODE {};
template <>
struct rt::ClassNames<::corruption_windows::CHANGEPRODUCTCODE> : ::names::corruption_windows::CHANGEPRODUCTCODE {};
template <>
struct rt::ClassNames<::corruption_windows::CHANGEGROUPDISC> : ::names::corruption_windows::CHANGEGROUPDISC {};
// The last of nineteen, matching the nineteen forward declarations and nineteen structs above. A
// class needs all three; one without its specialisation would fall back on the primary template of
// rt::ClassNames.
template <>
struct rt::ClassNames<::corruption_windows::CHANGEATTRIBUTESCODE> : ::names::corruption_windows::CHANGEATTRIBUTESCODE {};

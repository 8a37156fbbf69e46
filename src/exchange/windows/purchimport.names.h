// Written by cmake/declared_classes.py from src/exchange/windows/purchimport.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// Turns the runtime names of the purchase import windows into functions the compiler can check: a
// misspelt member, field or control fails to build instead of becoming a symbol nothing answers
// to. For each class a struct of the same spelling in namespace names holds nested scopes whose
// functions return symbols, and a specialization of rt::ClassNames at the end ties that struct to
// the global class. The class definitions come after this header is included, so the classes are
// only declared here. Nothing has state or a call order; what matters is that the specializations
// are seen before the classes use them.
class EXPRODLIST;
// An incomplete type is enough from here on, because the class serves only as a template argument
// that selects its specialization. Its bases and size are not needed, which lets this header come
// before the definitions.
class CHANGEPDCODEBROWSER;
class PDLINKBROWSER;
class CHANGEPDCODEWINDOW;
class MAPPRODLIST;
class MAPPDCODEBROWSER;
class MAPPDCODEWINDOW;
class CIMPORTPURCHASE;
class PIIMPORT;
class OMBRELIMPORTPURCHASEWIN;

namespace names {

// EXPRODLIST: its members, its fields.
struct EXPRODLIST {
    // The functions are defined inside the struct and so are implicitly inline, which lets several
    // source files include the header without duplicate definitions.
    struct Msg {
        // The function returns a reference, so the _sym literal has to yield a symbol that
        // outlives the call; a temporary would leave the caller with a dangling reference. The
        // literal is evaluated on the call, so a caller running during static initialization does
        // not depend on a constant of this header being set up first.
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    // The five names stand in the order of the mapping row described in the classes' header:
    // sender's code, name, packing, own code, own name. NEWPDCD is therefore the fourth, the one
    // that must be filled before the list can be left.
    struct Fld {
        static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
        static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
        static const ::rt::Symbol& PACKING() { return "PACKING"_sym; }
        static const ::rt::Symbol& NEWPDCD() { return "NEWPDCD"_sym; }
        static const ::rt::Symbol& NEWPDNAME() { return "NEWPDNAME"_sym; }
    };

    // Declared and never defined in this struct: the name can be looked up and aliased, but asking
    // it for a member, as in Ctl::PDCD(), does not compile. The same holds for the other bare
    // declarations in the structs below, so a scope without names still exists under its usual
    // name.
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CHANGEPDCODEBROWSER: its members.
struct CHANGEPDCODEBROWSER {
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& TBEXIT() { return "TBEXIT"_sym; }
        // OPIIMPORT is in none of the class's own RT_ lists; it is the public field of the base
        // MappingList that holds the importer. It is listed here because the struct does not
        // inherit from a struct for that base, so a base name is found only if it is repeated.
        static const ::rt::Symbol& OPIIMPORT() { return "OPIIMPORT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PDLINKBROWSER: its members.
struct PDLINKBROWSER {
    // There is no TBEXIT or OPIIMPORT here, unlike in the two mapping lists: this class derives
    // from ui::TBTABLE directly and has no importer to hand rows back to. DESTROY is listed
    // because the class overrides it itself.
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CHANGEPDCODEWINDOW: its members, its controls.
struct CHANGEPDCODEWINDOW {
    // The order follows the declaration: the eight RT_IVAR names, then the RT_METHOD names.
    // EDITFOCUSCHANGE is overridden in MappingForm as well but is not in RT_METHOD, so it has no
    // function here and code cannot name it through Msg.
    struct Msg {
        static const ::rt::Symbol& ODCMNEWPDCD() { return "ODCMNEWPDCD"_sym; }
        static const ::rt::Symbol& ODCMNEWPDNAME() { return "ODCMNEWPDNAME"_sym; }
        static const ::rt::Symbol& ODCTXTNEWPDCD() { return "ODCTXTNEWPDCD"_sym; }
        static const ::rt::Symbol& ODCMPDNAME() { return "ODCMPDNAME"_sym; }
        static const ::rt::Symbol& ODCMPDCD() { return "ODCMPDCD"_sym; }
        static const ::rt::Symbol& ODCTXTNEWPDCD1() { return "ODCTXTNEWPDCD1"_sym; }
        static const ::rt::Symbol& ODCMPACKING() { return "ODCMPACKING"_sym; }
        static const ::rt::Symbol& ODCTXTPACKING() { return "ODCTXTPACKING"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        // MappingForm declares this method and TBSLEVALID_MNEWPDCD without virtual, and they end
        // in the names of the two entry controls less the ODC prefix: ODCMNEWPDNAME gives
        // MNEWPDNAME. Renaming a control or a method alone breaks that match.
        static const ::rt::Symbol& TBSLEVALID_MNEWPDNAME() { return "TBSLEVALID_MNEWPDNAME"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MNEWPDCD() { return "TBSLEVALID_MNEWPDCD"_sym; }
        static const ::rt::Symbol& TBREAD() { return "TBREAD"_sym; }
        static const ::rt::Symbol& TBUPDATE() { return "TBUPDATE"_sym; }
        static const ::rt::Symbol& TBVALIDATERECORD() { return "TBVALIDATERECORD"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    };

    // The same eight names as at the head of Msg, with the same text. Msg names the instance
    // variable that holds a control and Ctl the control itself, so the choice of scope tells the
    // reader which is meant although the symbol's text is equal.
    struct Ctl {
        static const ::rt::Symbol& ODCMNEWPDCD() { return "ODCMNEWPDCD"_sym; }
        static const ::rt::Symbol& ODCMNEWPDNAME() { return "ODCMNEWPDNAME"_sym; }
        static const ::rt::Symbol& ODCTXTNEWPDCD() { return "ODCTXTNEWPDCD"_sym; }
        static const ::rt::Symbol& ODCMPDNAME() { return "ODCMPDNAME"_sym; }
        static const ::rt::Symbol& ODCMPDCD() { return "ODCMPDCD"_sym; }
        static const ::rt::Symbol& ODCTXTNEWPDCD1() { return "ODCTXTNEWPDCD1"_sym; }
        static const ::rt::Symbol& ODCMPACKING() { return "ODCMPACKING"_sym; }
        static const ::rt::Symbol& ODCTXTPACKING() { return "ODCTXTPACKING"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// MAPPRODLIST: its members, its fields.
struct MAPPRODLIST {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    // Only the five common columns have names, although this list's rows are wider. The supplier's
    // service code in element 7 has no function in this scope, so code that records a link cannot
    // get at it through Fld.
    struct Fld {
        static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
        static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
        static const ::rt::Symbol& PACKING() { return "PACKING"_sym; }
        static const ::rt::Symbol& NEWPDCD() { return "NEWPDCD"_sym; }
        static const ::rt::Symbol& NEWPDNAME() { return "NEWPDNAME"_sym; }
    };

    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// MAPPDCODEBROWSER: its members.
struct MAPPDCODEBROWSER {
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& TBEXIT() { return "TBEXIT"_sym; }
        // The importer reached through this field is a window here, while the other list's
        // importers are plain rt::Object classes. They share no shown base that declares MPDARRAY
        // or UPDATEPURINV, so the agreement between list and importer rests on those spellings.
        static const ::rt::Symbol& OPIIMPORT() { return "OPIIMPORT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// MAPPDCODEWINDOW: its members.
struct MAPPDCODEWINDOW {
    // The names and their order equal those of CHANGEPDCODEWINDOW, since both forms share
    // MappingForm. A method added to the base for both has to be put in the RT_METHOD list of each
    // class to appear in both structs.
    struct Msg {
        static const ::rt::Symbol& ODCMNEWPDCD() { return "ODCMNEWPDCD"_sym; }
        static const ::rt::Symbol& ODCMNEWPDNAME() { return "ODCMNEWPDNAME"_sym; }
        static const ::rt::Symbol& ODCTXTNEWPDCD() { return "ODCTXTNEWPDCD"_sym; }
        static const ::rt::Symbol& ODCMPDNAME() { return "ODCMPDNAME"_sym; }
        static const ::rt::Symbol& ODCMPDCD() { return "ODCMPDCD"_sym; }
        static const ::rt::Symbol& ODCTXTNEWPDCD1() { return "ODCTXTNEWPDCD1"_sym; }
        static const ::rt::Symbol& ODCMPACKING() { return "ODCMPACKING"_sym; }
        static const ::rt::Symbol& ODCTXTPACKING() { return "ODCTXTPACKING"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MNEWPDNAME() { return "TBSLEVALID_MNEWPDNAME"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MNEWPDCD() { return "TBSLEVALID_MNEWPDCD"_sym; }
        static const ::rt::Symbol& TBREAD() { return "TBREAD"_sym; }
        static const ::rt::Symbol& TBUPDATE() { return "TBUPDATE"_sym; }
        static const ::rt::Symbol& TBVALIDATERECORD() { return "TBVALIDATERECORD"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    };

    struct Fld;
    // Left undefined here, unlike in CHANGEPDCODEWINDOW, so the eight control names can be had
    // from this struct only through Msg. Code written against Ctl for one form does not compile
    // when moved to the other.
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CIMPORTPURCHASE: its members.
struct CIMPORTPURCHASE {
    struct Msg {
        static const ::rt::Symbol& MDATE() { return "MDATE"_sym; }
        static const ::rt::Symbol& MPARTYCD() { return "MPARTYCD"_sym; }
        static const ::rt::Symbol& MSR() { return "MSR"_sym; }
        static const ::rt::Symbol& CCAPTION() { return "CCAPTION"_sym; }
        static const ::rt::Symbol& SUPMSTTBL() { return "SUPMSTTBL"_sym; }
        static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
        static const ::rt::Symbol& PDLINKTBL() { return "PDLINKTBL"_sym; }
        static const ::rt::Symbol& MPDARRAY() { return "MPDARRAY"_sym; }
        static const ::rt::Symbol& OPARAMWINDOW() { return "OPARAMWINDOW"_sym; }
        static const ::rt::Symbol& MINVSEQNO() { return "MINVSEQNO"_sym; }
        static const ::rt::Symbol& MACHINEID() { return "MACHINEID"_sym; }
        static const ::rt::Symbol& MPATH() { return "MPATH"_sym; }
        static const ::rt::Symbol& DOCEXPTBL() { return "DOCEXPTBL"_sym; }
        static const ::rt::Symbol& AFIELDSMAPED() { return "AFIELDSMAPED"_sym; }
        static const ::rt::Symbol& AHEADDATA() { return "AHEADDATA"_sym; }
        static const ::rt::Symbol& AHEADFIELD() { return "AHEADFIELD"_sym; }
        static const ::rt::Symbol& ADTLDATA() { return "ADTLDATA"_sym; }
        static const ::rt::Symbol& ADTLFIELD() { return "ADTLFIELD"_sym; }
        // GLOBALSR has no field behind it: the class computes "P" + MSR on each read. With MSR "A"
        // it gives "PA", with an empty MSR just "P", and a later change of MSR shows at once.
        static const ::rt::Symbol& GLOBALSR() { return "GLOBALSR"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        // A handler for the parameter window's event, named by putting IMPORT before the event:
        // POSTINIT becomes IMPORTPOSTINIT, DESTROY becomes IMPORTDESTROY. The importer is not a
        // window itself, so the prefix keeps the window's events apart from its own methods such
        // as SHOW.
        static const ::rt::Symbol& IMPORTPOSTINIT() { return "IMPORTPOSTINIT"_sym; }
        static const ::rt::Symbol& IMPORTUPDATEPARAM() { return "IMPORTUPDATEPARAM"_sym; }
        static const ::rt::Symbol& PURIMPORT() { return "PURIMPORT"_sym; }
        static const ::rt::Symbol& IMPORTDESTROY() { return "IMPORTDESTROY"_sym; }
        // The mapping list calls this on its importer once every code is mapped. PIIMPORT and
        // OMBRELIMPORTPURCHASEWIN carry the same name, so it has to change in all three together
        // with the list.
        static const ::rt::Symbol& UPDATEPURINV() { return "UPDATEPURINV"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PIIMPORT: its members.
struct PIIMPORT {
    struct Msg {
        static const ::rt::Symbol& MDATE() { return "MDATE"_sym; }
        static const ::rt::Symbol& MPARTYCD() { return "MPARTYCD"_sym; }
        static const ::rt::Symbol& MSR() { return "MSR"_sym; }
        static const ::rt::Symbol& CCAPTION() { return "CCAPTION"_sym; }
        static const ::rt::Symbol& SUPMSTTBL() { return "SUPMSTTBL"_sym; }
        static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
        // This and PDRELTBL stand where CIMPORTPURCHASE has PDLINKTBL, and the document export's
        // table and field arrays are absent. Code shared by the two importers can rely only on the
        // names both structs have.
        static const ::rt::Symbol& EXPRODTBL() { return "EXPRODTBL"_sym; }
        static const ::rt::Symbol& PDRELTBL() { return "PDRELTBL"_sym; }
        static const ::rt::Symbol& MPDARRAY() { return "MPDARRAY"_sym; }
        static const ::rt::Symbol& OPARAMWINDOW() { return "OPARAMWINDOW"_sym; }
        static const ::rt::Symbol& MINVSEQNO() { return "MINVSEQNO"_sym; }
        static const ::rt::Symbol& MACHINEID() { return "MACHINEID"_sym; }
        static const ::rt::Symbol& MPATH() { return "MPATH"_sym; }
        static const ::rt::Symbol& GLOBALSR() { return "GLOBALSR"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& IMPORTPOSTINIT() { return "IMPORTPOSTINIT"_sym; }
        static const ::rt::Symbol& IMPORTUPDATEPARAM() { return "IMPORTUPDATEPARAM"_sym; }
        static const ::rt::Symbol& PURIMPORT() { return "PURIMPORT"_sym; }
        // Same spelling as in CIMPORTPURCHASE, which lets the one mapping list CHANGEPDCODEBROWSER
        // serve both importers without knowing their types.
        static const ::rt::Symbol& UPDATEPURINV() { return "UPDATEPURINV"_sym; }
        static const ::rt::Symbol& IMPORTDESTROY() { return "IMPORTDESTROY"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// OMBRELIMPORTPURCHASEWIN: its members, its fields, its controls.
struct OMBRELIMPORTPURCHASEWIN {
    // Covers what the class declares to the runtime. The private load, ticked and documents_ are
    // in none of its RT_ lists, so they can be reached only from C++ inside the class.
    struct Msg {
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCPBDESELECTALL() { return "OCCPBDESELECTALL"_sym; }
        static const ::rt::Symbol& OCCPBINVERTALL() { return "OCCPBINVERTALL"_sym; }
        static const ::rt::Symbol& OCCPBSELECTALL() { return "OCCPBSELECTALL"_sym; }
        static const ::rt::Symbol& OCCPBSELECT() { return "OCCPBSELECT"_sym; }
        static const ::rt::Symbol& ODCOMBRELBROWSER() { return "ODCOMBRELBROWSER"_sym; }
        static const ::rt::Symbol& AOMBRELARRAY() { return "AOMBRELARRAY"_sym; }
        static const ::rt::Symbol& PORDTBL() { return "PORDTBL"_sym; }
        static const ::rt::Symbol& PRODTBL() { return "PRODTBL"_sym; }
        static const ::rt::Symbol& SUPTBL() { return "SUPTBL"_sym; }
        static const ::rt::Symbol& MSR() { return "MSR"_sym; }
        static const ::rt::Symbol& OINVHDRBROWSER() { return "OINVHDRBROWSER"_sym; }
        static const ::rt::Symbol& AFIELDSMAPED() { return "AFIELDSMAPED"_sym; }
        static const ::rt::Symbol& AHEADDATA() { return "AHEADDATA"_sym; }
        static const ::rt::Symbol& AHEADFIELD() { return "AHEADFIELD"_sym; }
        static const ::rt::Symbol& ADTLDATA() { return "ADTLDATA"_sym; }
        static const ::rt::Symbol& ADTLFIELD() { return "ADTLFIELD"_sym; }
        static const ::rt::Symbol& ODATASERVER() { return "ODATASERVER"_sym; }
        static const ::rt::Symbol& ODTLDATASERVER() { return "ODTLDATASERVER"_sym; }
        static const ::rt::Symbol& OLPSERVER() { return "OLPSERVER"_sym; }
        static const ::rt::Symbol& CIMPORTFLAG() { return "CIMPORTFLAG"_sym; }
        static const ::rt::Symbol& LLPFLAG() { return "LLPFLAG"_sym; }
        static const ::rt::Symbol& MINPUTPATH() { return "MINPUTPATH"_sym; }
        static const ::rt::Symbol& MINPUTFILE() { return "MINPUTFILE"_sym; }
        static const ::rt::Symbol& MOUTPUTFILE() { return "MOUTPUTFILE"_sym; }
        static const ::rt::Symbol& ADELETEARRAY() { return "ADELETEARRAY"_sym; }
        static const ::rt::Symbol& MSUARRAY() { return "MSUARRAY"_sym; }
        static const ::rt::Symbol& MPDARRAY() { return "MPDARRAY"_sym; }
        static const ::rt::Symbol& TBROWSER() { return "TBROWSER"_sym; }
        static const ::rt::Symbol& SUPCODE() { return "SUPCODE"_sym; }
        // SUPNAME and SUPCODE are here the window's own string members. Fld has both spellings
        // again for the grid, so the scope has to be written out to show whether the window or a
        // row is meant.
        static const ::rt::Symbol& SUPNAME() { return "SUPNAME"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBSELECT() { return "PBSELECT"_sym; }
        static const ::rt::Symbol& PBSELECTALL() { return "PBSELECTALL"_sym; }
        static const ::rt::Symbol& PBDESELECTALL() { return "PBDESELECTALL"_sym; }
        static const ::rt::Symbol& PBINVERTALL() { return "PBINVERTALL"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
        static const ::rt::Symbol& CELLDOUBLECLICK() { return "CELLDOUBLECLICK"_sym; }
        // The supplier mapping list resumes the import under this name, as the product list does
        // under UPDATEPURINV. The two mark separate stages: suppliers are settled first, and
        // products are mapped and bills written after that.
        static const ::rt::Symbol& IMPORTSTART() { return "IMPORTSTART"_sym; }
        static const ::rt::Symbol& UPDATEPURINV() { return "UPDATEPURINV"_sym; }
    };

    // These name columns of a document row and not members of the window: apart from SUPNAME and
    // SUPCODE none of them appears in Msg. SELECTED comes first and stands for the tick.
    struct Fld {
        static const ::rt::Symbol& SELECTED() { return "SELECTED"_sym; }
        static const ::rt::Symbol& TRANSR() { return "TRANSR"_sym; }
        static const ::rt::Symbol& TRANNO() { return "TRANNO"_sym; }
        static const ::rt::Symbol& TRANDT() { return "TRANDT"_sym; }
        static const ::rt::Symbol& SUPNAME() { return "SUPNAME"_sym; }
        static const ::rt::Symbol& SUPCODE() { return "SUPCODE"_sym; }
        static const ::rt::Symbol& LINES() { return "LINES"_sym; }
        static const ::rt::Symbol& NETAMT() { return "NETAMT"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCPBDESELECTALL() { return "OCCPBDESELECTALL"_sym; }
        static const ::rt::Symbol& OCCPBINVERTALL() { return "OCCPBINVERTALL"_sym; }
        static const ::rt::Symbol& OCCPBSELECTALL() { return "OCCPBSELECTALL"_sym; }
        static const ::rt::Symbol& OCCPBSELECT() { return "OCCPBSELECT"_sym; }
        static const ::rt::Symbol& ODCOMBRELBROWSER() { return "ODCOMBRELBROWSER"_sym; }
        // This and ODCMSERIES are in Ctl alone. The class has no instance variable for them, so
        // Msg::ODCMSERIES() does not compile, while the other seven controls can be named through
        // either scope; the series itself is kept in MSR.
        static const ::rt::Symbol& ODCTXTSERIES() { return "ODCTXTSERIES"_sym; }
        static const ::rt::Symbol& ODCMSERIES() { return "ODCMSERIES"_sym; }
    };

    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::EXPRODLIST> : ::names::EXPRODLIST {};
// The leading :: is needed on both sides, because the argument is the global class and the base is
// the struct of the same spelling in names. Public inheritance, the default for a struct, makes
// Msg, Fld and the rest members of the specialization.
template <>
struct rt::ClassNames<::CHANGEPDCODEBROWSER> : ::names::CHANGEPDCODEBROWSER {};
template <>
struct rt::ClassNames<::PDLINKBROWSER> : ::names::PDLINKBROWSER {};
template <>
struct rt::ClassNames<::CHANGEPDCODEWINDOW> : ::names::CHANGEPDCODEWINDOW {};
template <>
struct rt::ClassNames<::MAPPRODLIST> : ::names::MAPPRODLIST {};
// A specialization matches exactly one type and is not passed on to derived classes or shared
// through a common base. That is why the two mapping lists each need their own, though their
// structs hold the same three names.
template <>
struct rt::ClassNames<::MAPPDCODEBROWSER> : ::names::MAPPDCODEBROWSER {};
template <>
struct rt::ClassNames<::MAPPDCODEWINDOW> : ::names::MAPPDCODEWINDOW {};
template <>
struct rt::ClassNames<::CIMPORTPURCHASE> : ::names::CIMPORTPURCHASE {};
template <>
struct rt::ClassNames<::PIIMPORT> : ::names::PIIMPORT {};
// Like the others, this has to be visible before anything instantiates rt::ClassNames for the
// class; specializing after an implicit instantiation is ill-formed. Including this header above
// the class definitions keeps that order.
template <>
struct rt::ClassNames<::OMBRELIMPORTPURCHASEWIN> : ::names::OMBRELIMPORTPURCHASEWIN {};

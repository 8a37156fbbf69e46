// Written by cmake/declared_classes.py from src/accounts/windows/daybooks/daybooks.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// Supplies the names of the day-book classes' members and controls as functions that return
// symbols, so that calling code spells them as C++ names and a misspelt one fails to compile. The
// three classes are declared at global scope without a body, which is enough for the
// specialisations at the end to use them as template arguments. The structs in namespace names
// carry the same names but are separate types, so a leading :: decides which of the two is meant.
// Each specialisation derives from its struct and so ties a class to its scopes.
class DAYBOOKWINDOW;
class DAYBOOKDETAILWINDOW;
class DAYBOOKBROWSER;

namespace names {

// DAYBOOKWINDOW: its members, its controls.
struct DAYBOOKWINDOW {
    // ACCOUNT and SCHEDULE are data members, here beside the methods because RT_IVAR lists them.
    // Overrides such as INIT and TBREAD have no entry, while GLOBALSRSR, GLOBALSRNM and
    // TBDETAILWINDOWATTOP have one although RT_METHOD does not list them.
    struct Msg {
        // These functions return a reference, so the symbol behind the literal has to outlive the
        // call. Being defined inside the struct they are implicitly inline, and several source
        // files can include the header without duplicate definitions.
        static const ::rt::Symbol& ACCOUNT() { return "ACCOUNT"_sym; }
        static const ::rt::Symbol& SCHEDULE() { return "SCHEDULE"_sym; }
        static const ::rt::Symbol& TBVALID_MBKISNO() { return "TBVALID_MBKISNO"_sym; }
        static const ::rt::Symbol& TBVALID_MBKNAME() { return "TBVALID_MBKNAME"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MBKACISNO() { return "TBSLEVALID_MBKACISNO"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MBKACNAME() { return "TBSLEVALID_MBKACNAME"_sym; }
        static const ::rt::Symbol& TBSELECTMBKVTSERIES() { return "TBSELECTMBKVTSERIES"_sym; }
        static const ::rt::Symbol& EDITCODEBLOCK() { return "EDITCODEBLOCK"_sym; }
        static const ::rt::Symbol& EDITCODEBLOCKUPDATEPARAM() { return "EDITCODEBLOCKUPDATEPARAM"_sym; }
        static const ::rt::Symbol& CHANGECONTROL() { return "CHANGECONTROL"_sym; }
        static const ::rt::Symbol& GLOBALSRSR() { return "GLOBALSRSR"_sym; }
        static const ::rt::Symbol& GLOBALSRNM() { return "GLOBALSRNM"_sym; }
        static const ::rt::Symbol& TBDETAILWINDOWATTOP() { return "TBDETAILWINDOWATTOP"_sym; }
    };

    // The symbols hold the full control names, prefix included. DAYBOOKWINDOW's ctl, text and put
    // are called with this form, as in ODCMBKTYPE, whereas the test robot is given the name
    // without the prefix, as in MBKNAME for ODCMBKNAME.
    struct Ctl {
        static const ::rt::Symbol& ODCTXTLINE() { return "ODCTXTLINE"_sym; }
        static const ::rt::Symbol& ODCMBKNAME() { return "ODCMBKNAME"_sym; }
        static const ::rt::Symbol& ODCMBKISNO() { return "ODCMBKISNO"_sym; }
        static const ::rt::Symbol& ODCMBKTYPE() { return "ODCMBKTYPE"_sym; }
        static const ::rt::Symbol& ODCMBKACISNO() { return "ODCMBKACISNO"_sym; }
        static const ::rt::Symbol& ODCMBKACNAME() { return "ODCMBKACNAME"_sym; }
        static const ::rt::Symbol& ODCMBKVTSERIES() { return "ODCMBKVTSERIES"_sym; }
        static const ::rt::Symbol& ODCMBKDRAMT() { return "ODCMBKDRAMT"_sym; }
        static const ::rt::Symbol& ODCMBKCRAMT() { return "ODCMBKCRAMT"_sym; }
        static const ::rt::Symbol& ODCMBKPAGESKIP() { return "ODCMBKPAGESKIP"_sym; }
        static const ::rt::Symbol& ODCMBKWBLOCK() { return "ODCMBKWBLOCK"_sym; }
        static const ::rt::Symbol& ODCMBKPRNDATE() { return "ODCMBKPRNDATE"_sym; }
        static const ::rt::Symbol& ODCMBKDTCD() { return "ODCMBKDTCD"_sym; }
        static const ::rt::Symbol& ODCMBKPRNVNO() { return "ODCMBKPRNVNO"_sym; }
        static const ::rt::Symbol& ODCMBKVNOCD() { return "ODCMBKVNOCD"_sym; }
        static const ::rt::Symbol& ODCMBKPRNREFNO() { return "ODCMBKPRNREFNO"_sym; }
        static const ::rt::Symbol& ODCMBKREFCD() { return "ODCMBKREFCD"_sym; }
        static const ::rt::Symbol& ODCMBKPRNREFDT() { return "ODCMBKPRNREFDT"_sym; }
        static const ::rt::Symbol& ODCMBKREFDTCD() { return "ODCMBKREFDTCD"_sym; }
        static const ::rt::Symbol& ODCMBKPRNDREF() { return "ODCMBKPRNDREF"_sym; }
        static const ::rt::Symbol& ODCMBKDREFCD() { return "ODCMBKDREFCD"_sym; }
        static const ::rt::Symbol& ODCMBKPRNACNM() { return "ODCMBKPRNACNM"_sym; }
        static const ::rt::Symbol& ODCMBKACCD() { return "ODCMBKACCD"_sym; }
        static const ::rt::Symbol& ODCMBKPRNACST() { return "ODCMBKPRNACST"_sym; }
        static const ::rt::Symbol& ODCMBKSTCD() { return "ODCMBKSTCD"_sym; }
        static const ::rt::Symbol& ODCMBKPRNNET() { return "ODCMBKPRNNET"_sym; }
        static const ::rt::Symbol& ODCMBKNETCD() { return "ODCMBKNETCD"_sym; }
        static const ::rt::Symbol& ODCMBKPRNPART() { return "ODCMBKPRNPART"_sym; }
        static const ::rt::Symbol& ODCMBKPARTCD() { return "ODCMBKPARTCD"_sym; }
        static const ::rt::Symbol& ODCMBKPRNNETFL() { return "ODCMBKPRNNETFL"_sym; }
        static const ::rt::Symbol& ODCMBKPRNACLEN() { return "ODCMBKPRNACLEN"_sym; }
        static const ::rt::Symbol& ODCMBKPARTFL() { return "ODCMBKPARTFL"_sym; }
        static const ::rt::Symbol& ODCMBKPRNSTLEN() { return "ODCMBKPRNSTLEN"_sym; }
        static const ::rt::Symbol& ODCMBKPRNNETCW() { return "ODCMBKPRNNETCW"_sym; }
        // This control has the prefix OCC where its neighbours have ODC. It is a different symbol
        // from Msg::EDITCODEBLOCK, which names the method.
        static const ::rt::Symbol& OCCEDITCODEBLOCK() { return "OCCEDITCODEBLOCK"_sym; }
        static const ::rt::Symbol& ODCDAYBOOKDETAILBROWSER() { return "ODCDAYBOOKDETAILBROWSER"_sym; }
        static const ::rt::Symbol& ODCMBKWPREBLOC() { return "ODCMBKWPREBLOC"_sym; }
        static const ::rt::Symbol& ODCMBKWENDBLOC() { return "ODCMBKWENDBLOC"_sym; }
        static const ::rt::Symbol& ODCMBKWRECBLOC() { return "ODCMBKWRECBLOC"_sym; }
        // The ODCSC_BK names match those of the edits with SC_ in place of M, so ODCSC_BKNAME goes
        // with ODCMBKNAME. Not every edit has such a partner: there is none for ODCMBKACNAME.
        static const ::rt::Symbol& ODCSC_BKNAME() { return "ODCSC_BKNAME"_sym; }
        static const ::rt::Symbol& ODCSC_BKISNO() { return "ODCSC_BKISNO"_sym; }
        static const ::rt::Symbol& ODCSC_BKTYPE() { return "ODCSC_BKTYPE"_sym; }
        static const ::rt::Symbol& ODCSC_BKACISNO() { return "ODCSC_BKACISNO"_sym; }
        static const ::rt::Symbol& ODCSC_BKVTSERIES() { return "ODCSC_BKVTSERIES"_sym; }
        static const ::rt::Symbol& ODCSC_BKDRAMT() { return "ODCSC_BKDRAMT"_sym; }
        static const ::rt::Symbol& ODCSC_BKCRAMT() { return "ODCSC_BKCRAMT"_sym; }
        static const ::rt::Symbol& ODCSC_BKWBLOCK() { return "ODCSC_BKWBLOCK"_sym; }
        static const ::rt::Symbol& ODCSC_BKPRNACLEN() { return "ODCSC_BKPRNACLEN"_sym; }
        static const ::rt::Symbol& ODCSC_BKPRNSTLEN() { return "ODCSC_BKPRNSTLEN"_sym; }
        static const ::rt::Symbol& ODCSC_BKPRNNETCW() { return "ODCSC_BKPRNNETCW"_sym; }
        static const ::rt::Symbol& ODCCOLHEADING() { return "ODCCOLHEADING"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT15() { return "ODCFIXEDTEXT15"_sym; }
        static const ::rt::Symbol& ODCPARAMGROUP() { return "ODCPARAMGROUP"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX2() { return "ODCGROUPBOX2"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX3() { return "ODCGROUPBOX3"_sym; }
    };

    // These scopes are declared but have no body. Their type names can be mentioned, for instance
    // in an alias, but looking up a member in one of them does not compile.
    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// DAYBOOKDETAILWINDOW: its members, its controls.
struct DAYBOOKDETAILWINDOW {
    // CHANGECONTROL is in DAYBOOKWINDOW's scope as well and yields the same symbol text there, so
    // the object that receives the message decides which form's type rule runs.
    struct Msg {
        static const ::rt::Symbol& TBSLEVALID_MBDACNAME() { return "TBSLEVALID_MBDACNAME"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MBDSCNAME() { return "TBSLEVALID_MBDSCNAME"_sym; }
        static const ::rt::Symbol& TBVALID_MBDWCOND() { return "TBVALID_MBDWCOND"_sym; }
        static const ::rt::Symbol& CHANGECONTROL() { return "CHANGECONTROL"_sym; }
    };

    // The edits for account, schedule and code block are alternatives chosen by the column type: A
    // shows ODCMBDACNAME, S belongs to ODCMBDSCNAME and C shows ODCMBDWCOND.
    struct Ctl {
        static const ::rt::Symbol& ODCMBDISNO() { return "ODCMBDISNO"_sym; }
        static const ::rt::Symbol& ODCMBDTYPE() { return "ODCMBDTYPE"_sym; }
        static const ::rt::Symbol& ODCMBDACISNO() { return "ODCMBDACISNO"_sym; }
        static const ::rt::Symbol& ODCMBDACNAME() { return "ODCMBDACNAME"_sym; }
        static const ::rt::Symbol& ODCMBDSCISNO() { return "ODCMBDSCISNO"_sym; }
        static const ::rt::Symbol& ODCMBDSCNAME() { return "ODCMBDSCNAME"_sym; }
        static const ::rt::Symbol& ODCMBDWCOND() { return "ODCMBDWCOND"_sym; }
        static const ::rt::Symbol& ODCMBDCOLDESC() { return "ODCMBDCOLDESC"_sym; }
        static const ::rt::Symbol& ODCMBDCOLWIDTH() { return "ODCMBDCOLWIDTH"_sym; }
        static const ::rt::Symbol& ODCMBDDRFLAG() { return "ODCMBDDRFLAG"_sym; }
        static const ::rt::Symbol& ODCMBDCRFLAG() { return "ODCMBDCRFLAG"_sym; }
        static const ::rt::Symbol& ODCSC_BDISNO() { return "ODCSC_BDISNO"_sym; }
        static const ::rt::Symbol& ODCSC_BDTYPE() { return "ODCSC_BDTYPE"_sym; }
        static const ::rt::Symbol& ODCSC_BDCOLDESC() { return "ODCSC_BDCOLDESC"_sym; }
        static const ::rt::Symbol& ODCSC_BDCOLWIDTH() { return "ODCSC_BDCOLWIDTH"_sym; }
        static const ::rt::Symbol& ODCSC_BDDRFLAG() { return "ODCSC_BDDRFLAG"_sym; }
        static const ::rt::Symbol& ODCSC_BDCRFLAG() { return "ODCSC_BDCRFLAG"_sym; }
        // No edit shares this name. The caption follows the column type, and for type C it reads
        // "Code Block".
        static const ::rt::Symbol& ODCSC_BDCOLUMN() { return "ODCSC_BDCOLUMN"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// DAYBOOKBROWSER: its members.
struct DAYBOOKBROWSER {
    struct Msg {
        static const ::rt::Symbol& SYMADDWINDOW() { return "SYMADDWINDOW"_sym; }
        // The C++ methods are TBSELECT_ and TBPRINT_, but these symbols have no trailing
        // underscore, so the name in a message differs from the name in a direct C++ call.
        static const ::rt::Symbol& TBSELECT() { return "TBSELECT"_sym; }
        static const ::rt::Symbol& TBPRINT() { return "TBPRINT"_sym; }
        // TBADD overrides a method of TBTABLE, yet it has an entry because RT_METHOD lists it for
        // this class.
        static const ::rt::Symbol& TBADD() { return "TBADD"_sym; }
    };

    struct Fld;
    // Unlike in the two forms, Ctl has no body here, as the list has no control names of its own.
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::DAYBOOKWINDOW> : ::names::DAYBOOKWINDOW {};
// A specialisation has to be declared before anything instantiates rt::ClassNames for its class,
// which is why daybooks.h includes this header above the class definitions. Since C++11 the
// characters <:: are read as < followed by ::, so no space is needed between them.
template <>
struct rt::ClassNames<::DAYBOOKDETAILWINDOW> : ::names::DAYBOOKDETAILWINDOW {};
// The Ctl inherited here is the one without a body, so code that is generic over these classes
// must not look up a control name for the list.
template <>
struct rt::ClassNames<::DAYBOOKBROWSER> : ::names::DAYBOOKBROWSER {};

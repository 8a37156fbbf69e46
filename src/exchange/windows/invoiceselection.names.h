// Written by cmake/declared_classes.py from src/exchange/windows/invoiceselection.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace exchange_windows {
// Gives each listed member and control of the window a function that returns its symbol, so that
// code can name them without the class's own header. The ClassNames specialization at the end
// derives from the names struct, which is how the window's methods can write plain Ctl::ODCPATH().
// PBOK uses the full Msg names to assign to a different object, the receiving list, which need
// only have members of the same name. A misspelt name stops the build, where a misspelt string
// would show only at run time.
class INVOICESELECTIONWINDOW;
}  // namespace exchange_windows

namespace names::exchange_windows {

// INVOICESELECTIONWINDOW: its members, its controls.
struct INVOICESELECTIONWINDOW {
    // Fields and methods share this scope, in the order of the RT_IVAR and RT_METHOD lists. A
    // member left out of those lists, such as show_details or an override like INIT, has no entry
    // here. The functions return references, so the _sym literal must yield a symbol that outlives
    // the call.
    struct Msg {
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
        static const ::rt::Symbol& OINPUTSPEC() { return "OINPUTSPEC"_sym; }
        static const ::rt::Symbol& PBSHOWDETAILS() { return "PBSHOWDETAILS"_sym; }
        static const ::rt::Symbol& PBSHOWDETAILSKN() { return "PBSHOWDETAILSKN"_sym; }
        static const ::rt::Symbol& PBSHOWDETAILSLP() { return "PBSHOWDETAILSLP"_sym; }
        static const ::rt::Symbol& PBSELECT() { return "PBSELECT"_sym; }
        static const ::rt::Symbol& PBSELECTALL() { return "PBSELECTALL"_sym; }
        static const ::rt::Symbol& PBINVERTALL() { return "PBINVERTALL"_sym; }
        static const ::rt::Symbol& PBDESELECTALL() { return "PBDESELECTALL"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
        static const ::rt::Symbol& CELLDOUBLECLICK() { return "CELLDOUBLECLICK"_sym; }
        static const ::rt::Symbol& MAPFIELDSKN() { return "MAPFIELDSKN"_sym; }
        static const ::rt::Symbol& MAPFIELDSLP() { return "MAPFIELDSLP"_sym; }
        static const ::rt::Symbol& TBSLEVALID_SUPCODE() { return "TBSLEVALID_SUPCODE"_sym; }
        static const ::rt::Symbol& TBSLEVALID_SUPNAME() { return "TBSLEVALID_SUPNAME"_sym; }
        static const ::rt::Symbol& PBINPUT() { return "PBINPUT"_sym; }
        static const ::rt::Symbol& GETFILENAME() { return "GETFILENAME"_sym; }
        static const ::rt::Symbol& XMLTODBF() { return "XMLTODBF"_sym; }
        static const ::rt::Symbol& CREATEHEADER() { return "CREATEHEADER"_sym; }
    };

    // Each string equals a member name in the kControls table, in the same order; a lookup through
    // isw_control works only while the two agree. SHOW keeps pointers to several of these symbols
    // in a list, which is possible because the functions return references and not temporaries.
    struct Ctl {
        static const ::rt::Symbol& ODCPATH() { return "ODCPATH"_sym; }
        static const ::rt::Symbol& ODCINVSR() { return "ODCINVSR"_sym; }
        static const ::rt::Symbol& ODCINVDATE() { return "ODCINVDATE"_sym; }
        static const ::rt::Symbol& ODCSUPCODE() { return "ODCSUPCODE"_sym; }
        static const ::rt::Symbol& OCCPBSHOWDETAILS() { return "OCCPBSHOWDETAILS"_sym; }
        static const ::rt::Symbol& ODCINVOICESELECTIONBROWSER() { return "ODCINVOICESELECTIONBROWSER"_sym; }
        static const ::rt::Symbol& OCCPBSELECT() { return "OCCPBSELECT"_sym; }
        static const ::rt::Symbol& OCCPBSELECTALL() { return "OCCPBSELECTALL"_sym; }
        static const ::rt::Symbol& OCCPBINVERTALL() { return "OCCPBINVERTALL"_sym; }
        static const ::rt::Symbol& OCCPBDESELECTALL() { return "OCCPBDESELECTALL"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT1() { return "ODCFIXEDTEXT1"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT3() { return "ODCFIXEDTEXT3"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT2() { return "ODCFIXEDTEXT2"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT4() { return "ODCFIXEDTEXT4"_sym; }
        static const ::rt::Symbol& ODCSUPNAME() { return "ODCSUPNAME"_sym; }
        static const ::rt::Symbol& OCCXMLTODBF() { return "OCCXMLTODBF"_sym; }
        static const ::rt::Symbol& OCCPBINPUT() { return "OCCPBINPUT"_sym; }
        static const ::rt::Symbol& ODCSLEINPUTPATH() { return "ODCSLEINPUTPATH"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT6() { return "ODCFIXEDTEXT6"_sym; }
    };

    // Declared without a body, as the window has no entries for these scopes. The declaration
    // still makes the name belong to this struct, so Fld or Ids written here cannot silently mean
    // a scope of that name further out; using a member of it does not compile.
    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::exchange_windows

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::exchange_windows::INVOICESELECTIONWINDOW> : ::names::exchange_windows::INVOICESELECTIONWINDOW {};

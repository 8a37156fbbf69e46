// Written by cmake/declared_classes.py from src/trade/windows/newbatch.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// Gives the runtime names of the two new-batch windows as symbols, grouped in nested scopes for
// each class so that code can write an accessor instead of a string. The real window classes are
// only forward declared here, because newbatch.h includes these names before it defines them.
// Structs with the same class names, inside a namespace of their own, hold the accessors.
// Specialisations of the runtime's class-name template at the end tie each struct to its window by
// inheritance. No state is kept here; the one order that matters is that the specialisations are
// seen before a use would instantiate the template for these windows.
class CNEWBATCHWINDOW;
class QZNEWBATCHWINDOW;

namespace names {

// CNEWBATCHWINDOW: its members, its controls.
struct CNEWBATCHWINDOW {
    // Fields and methods share this scope, in the order of the RT_IVAR and RT_METHOD lists in
    // newbatch.h. The accessors are static, so no object is needed, and a misspelt accessor fails
    // to compile where a misspelt string would not. Each returns a reference, so the symbol behind
    // the literal must outlive the call.
    struct Msg {
        static const ::rt::Symbol& MPDCD() { return "MPDCD"_sym; }
        static const ::rt::Symbol& OWNERWINDOW() { return "OWNERWINDOW"_sym; }
        static const ::rt::Symbol& LUPDATEMRPRATIO() { return "LUPDATEMRPRATIO"_sym; }
        static const ::rt::Symbol& PMRP() { return "PMRP"_sym; }
        static const ::rt::Symbol& PTPR() { return "PTPR"_sym; }
        static const ::rt::Symbol& PPURRT() { return "PPURRT"_sym; }
        static const ::rt::Symbol& PNETRT() { return "PNETRT"_sym; }
        static const ::rt::Symbol& PSALRT() { return "PSALRT"_sym; }
        static const ::rt::Symbol& PWSALRT() { return "PWSALRT"_sym; }
        static const ::rt::Symbol& PLTRT() { return "PLTRT"_sym; }
        static const ::rt::Symbol& PTRADERT() { return "PTRADERT"_sym; }
        static const ::rt::Symbol& PTXCD() { return "PTXCD"_sym; }
        static const ::rt::Symbol& PLT() { return "PLT"_sym; }
        static const ::rt::Symbol& RTNVAL() { return "RTNVAL"_sym; }
        static const ::rt::Symbol& BATCHTBL() { return "BATCHTBL"_sym; }
        static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
        static const ::rt::Symbol& TAXMSTTBL() { return "TAXMSTTBL"_sym; }
        // Method names start here, after two field lists. EDITFOCUSCHANGE, BUTTONCLICK and KEYDOWN
        // have no accessor because the class overrides them without listing them in RT_METHOD.
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& INITRATES() { return "INITRATES"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& RETURNTOOWNER() { return "RETURNTOOWNER"_sym; }
        static const ::rt::Symbol& GLOBALUNIQUECHECK() { return "GLOBALUNIQUECHECK"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
        // This field comes after the methods because the class declares it in a second RT_IVAR
        // list. It has no counterpart in the other window's Msg, so code shared by both windows
        // can't use it.
        static const ::rt::Symbol& MVATPERUNIT() { return "MVATPERUNIT"_sym; }
        static const ::rt::Symbol& CALCPURCHRATE() { return "CALCPURCHRATE"_sym; }
    };

    // Control names are kept apart from member names because the two differ only by a prefix:
    // Ctl::ODCMVATPERUNIT() gives the symbol for "ODCMVATPERUNIT", while Msg::MVATPERUNIT() gives
    // the field's symbol, "MVATPERUNIT". Passing one where the other is wanted still compiles,
    // since both are rt::Symbol.
    struct Ctl {
        static const ::rt::Symbol& ODCMBHNO() { return "ODCMBHNO"_sym; }
        static const ::rt::Symbol& ODCMMRP() { return "ODCMMRP"_sym; }
        static const ::rt::Symbol& ODCMMFGDATE() { return "ODCMMFGDATE"_sym; }
        static const ::rt::Symbol& ODCMEXPIRY() { return "ODCMEXPIRY"_sym; }
        static const ::rt::Symbol& ODCMLT() { return "ODCMLT"_sym; }
        static const ::rt::Symbol& ODCMRBINC() { return "ODCMRBINC"_sym; }
        static const ::rt::Symbol& ODCMRBEXEC() { return "ODCMRBEXEC"_sym; }
        static const ::rt::Symbol& ODCMLTRT() { return "ODCMLTRT"_sym; }
        static const ::rt::Symbol& ODCMTPR() { return "ODCMTPR"_sym; }
        static const ::rt::Symbol& ODCMTRADERT() { return "ODCMTRADERT"_sym; }
        static const ::rt::Symbol& ODCMPURRT() { return "ODCMPURRT"_sym; }
        static const ::rt::Symbol& ODCMTXCD() { return "ODCMTXCD"_sym; }
        static const ::rt::Symbol& ODCMSALRT() { return "ODCMSALRT"_sym; }
        static const ::rt::Symbol& ODCMNETRT() { return "ODCMNETRT"_sym; }
        static const ::rt::Symbol& ODCMWSALRT() { return "ODCMWSALRT"_sym; }
        // Easy to confuse with Msg::RETURNTOOWNER(), which names the method; this symbol keeps the
        // OCC prefix and names the control.
        static const ::rt::Symbol& OCCRETURNTOOWNER() { return "OCCRETURNTOOWNER"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX1() { return "ODCGROUPBOX1"_sym; }
        static const ::rt::Symbol& ODCSC_BHNO() { return "ODCSC_BHNO"_sym; }
        static const ::rt::Symbol& ODCSC_EXPIRY() { return "ODCSC_EXPIRY"_sym; }
        static const ::rt::Symbol& ODCSC_MRP() { return "ODCSC_MRP"_sym; }
        static const ::rt::Symbol& ODCSC_LTRT() { return "ODCSC_LTRT"_sym; }
        static const ::rt::Symbol& ODCSC_BHNPRICE() { return "ODCSC_BHNPRICE"_sym; }
        static const ::rt::Symbol& ODCSC_PURRT() { return "ODCSC_PURRT"_sym; }
        static const ::rt::Symbol& ODCSC_SALRT() { return "ODCSC_SALRT"_sym; }
        static const ::rt::Symbol& ODCSC_TPR() { return "ODCSC_TPR"_sym; }
        static const ::rt::Symbol& ODCSC_TXCD() { return "ODCSC_TXCD"_sym; }
        static const ::rt::Symbol& ODCSC_WSALRT() { return "ODCSC_WSALRT"_sym; }
        static const ::rt::Symbol& ODCSC_MFGDATE() { return "ODCSC_MFGDATE"_sym; }
        static const ::rt::Symbol& ODCSC_TRADERT() { return "ODCSC_TRADERT"_sym; }
        static const ::rt::Symbol& ODCMVATPERUNIT() { return "ODCMVATPERUNIT"_sym; }
    };

    // These four scopes are declared but never defined here. Their names can be mentioned, for
    // instance in an alias, but reaching for a member such as Fld::X is a compile error because
    // the type is incomplete.
    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// QZNEWBATCHWINDOW: its members, its controls.
struct QZNEWBATCHWINDOW {
    // The same names as the first window's Msg up to DESTROY, but without MVATPERUNIT and
    // CALCPURCHRATE, which this class doesn't declare. Equal accessor names don't clash, since
    // each sits in its own class's struct.
    struct Msg {
        static const ::rt::Symbol& MPDCD() { return "MPDCD"_sym; }
        static const ::rt::Symbol& OWNERWINDOW() { return "OWNERWINDOW"_sym; }
        static const ::rt::Symbol& LUPDATEMRPRATIO() { return "LUPDATEMRPRATIO"_sym; }
        static const ::rt::Symbol& PMRP() { return "PMRP"_sym; }
        static const ::rt::Symbol& PTPR() { return "PTPR"_sym; }
        static const ::rt::Symbol& PPURRT() { return "PPURRT"_sym; }
        static const ::rt::Symbol& PNETRT() { return "PNETRT"_sym; }
        static const ::rt::Symbol& PSALRT() { return "PSALRT"_sym; }
        static const ::rt::Symbol& PWSALRT() { return "PWSALRT"_sym; }
        static const ::rt::Symbol& PLTRT() { return "PLTRT"_sym; }
        static const ::rt::Symbol& PTRADERT() { return "PTRADERT"_sym; }
        static const ::rt::Symbol& PTXCD() { return "PTXCD"_sym; }
        static const ::rt::Symbol& PLT() { return "PLT"_sym; }
        static const ::rt::Symbol& RTNVAL() { return "RTNVAL"_sym; }
        static const ::rt::Symbol& BATCHTBL() { return "BATCHTBL"_sym; }
        static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
        static const ::rt::Symbol& TAXMSTTBL() { return "TAXMSTTBL"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& INITRATES() { return "INITRATES"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& RETURNTOOWNER() { return "RETURNTOOWNER"_sym; }
        static const ::rt::Symbol& GLOBALUNIQUECHECK() { return "GLOBALUNIQUECHECK"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    };

    // Not the same set as the first window's: ODCGROUPBOX1 is absent, as are ODCSC_LTRT,
    // ODCSC_WSALRT, ODCSC_MFGDATE and ODCSC_TRADERT, while ODCSC_VATPERUNIT exists only here.
    // Check both lists before moving control code between the windows.
    struct Ctl {
        static const ::rt::Symbol& ODCMBHNO() { return "ODCMBHNO"_sym; }
        static const ::rt::Symbol& ODCMEXPIRY() { return "ODCMEXPIRY"_sym; }
        static const ::rt::Symbol& ODCMMRP() { return "ODCMMRP"_sym; }
        static const ::rt::Symbol& ODCMTPR() { return "ODCMTPR"_sym; }
        static const ::rt::Symbol& ODCMPURRT() { return "ODCMPURRT"_sym; }
        // The VAT of one unit has a control name here but no matching field in this window's Msg,
        // unlike in the first window.
        static const ::rt::Symbol& ODCMVATPERUNIT() { return "ODCMVATPERUNIT"_sym; }
        static const ::rt::Symbol& ODCMSALRT() { return "ODCMSALRT"_sym; }
        static const ::rt::Symbol& OCCRETURNTOOWNER() { return "OCCRETURNTOOWNER"_sym; }
        static const ::rt::Symbol& ODCMTXCD() { return "ODCMTXCD"_sym; }
        static const ::rt::Symbol& ODCMNETRT() { return "ODCMNETRT"_sym; }
        static const ::rt::Symbol& ODCSC_BHNO() { return "ODCSC_BHNO"_sym; }
        static const ::rt::Symbol& ODCSC_EXPIRY() { return "ODCSC_EXPIRY"_sym; }
        static const ::rt::Symbol& ODCSC_MRP() { return "ODCSC_MRP"_sym; }
        static const ::rt::Symbol& ODCSC_BHNPRICE() { return "ODCSC_BHNPRICE"_sym; }
        static const ::rt::Symbol& ODCSC_PURRT() { return "ODCSC_PURRT"_sym; }
        static const ::rt::Symbol& ODCSC_SALRT() { return "ODCSC_SALRT"_sym; }
        static const ::rt::Symbol& ODCSC_TPR() { return "ODCSC_TPR"_sym; }
        static const ::rt::Symbol& ODCSC_TXCD() { return "ODCSC_TXCD"_sym; }
        static const ::rt::Symbol& ODCSC_VATPERUNIT() { return "ODCSC_VATPERUNIT"_sym; }
        // From here to the end of the list, the names have no ODCSC_ partner in this window.
        static const ::rt::Symbol& ODCMWSALRT() { return "ODCMWSALRT"_sym; }
        static const ::rt::Symbol& ODCMTRADERT() { return "ODCMTRADERT"_sym; }
        static const ::rt::Symbol& ODCMLTRT() { return "ODCMLTRT"_sym; }
        static const ::rt::Symbol& ODCMRBEXEC() { return "ODCMRBEXEC"_sym; }
        static const ::rt::Symbol& ODCMRBINC() { return "ODCMRBINC"_sym; }
        static const ::rt::Symbol& ODCMLT() { return "ODCMLT"_sym; }
        static const ::rt::Symbol& ODCMMFGDATE() { return "ODCMMFGDATE"_sym; }
    };

    // Incomplete as in the first window's struct, so a member of any of these four can't be used.
    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::CNEWBATCHWINDOW> : ::names::CNEWBATCHWINDOW {};
// The leading :: matters on both sides: the template argument is the global window class, while
// the base is the struct of the same name in names. Inheriting makes Msg and Ctl reachable through
// rt::ClassNames with no further code in the body. An incomplete class is enough as the argument,
// so the forward declaration suffices.
template <>
struct rt::ClassNames<::QZNEWBATCHWINDOW> : ::names::QZNEWBATCHWINDOW {};

// Written by cmake/declared_classes.py from src/ui/picklists/pendinglists.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
// Forward declarations are enough here: the specializations at the end only name the classes as
// template arguments, which works with incomplete types. That lets the classes' own header include
// this one before it defines them. SRETARRAYBROWSER and SUPPLIERARRAYBROWSER have no entry because
// they declare nothing beyond RT_CLASS.
class CFILTERCHLNDTLSERVER;
class CFILTERCRDRDTLSERVER;
class CPENDCRDRDTLARRAYBROWSER;
class CPRETPENDCRDRDTLARRAYBROWSER;
class CSRETPENDCRDRDTLARRAYBROWSER;
class PINVPENDCHLNARRAYBROWSER;
class PURCHPENDCHLNARRAYBROWSER;
class WPENDCHLNARRAYBROWSER;
class PURCHORDERARRAYBROWSER;
class PURRETURNARRAYBROWSER;
class WINVRETURNARRAYBROWSER;
}  // namespace ui

namespace names::ui {

// CFILTERCHLNDTLSERVER: its members.
struct CFILTERCHLNDTLSERVER {
    // Fields, methods and computed columns share this one scope, since all of them are reached by
    // a symbol at run time. Each function returns a reference, and its address can stand in a
    // constant table where a symbol itself could not be built.
    struct Msg {
        static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& CLOSE() { return "CLOSE"_sym; }
        static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
        static const ::rt::Symbol& PACKING() { return "PACKING"_sym; }
    };

    // These scopes are declared but left undefined. Lookup of Fld, Ctl and the rest stops here at
    // an incomplete type, so naming a member in one of them fails to compile instead of silently
    // finding another scope's.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CFILTERCRDRDTLSERVER: its members.
struct CFILTERCRDRDTLSERVER {
    // The names follow the order of the RT_IVAR, RT_METHOD and RT_ACCESS lists in the class. C++
    // members outside those lists, such as note_field, row or note_line, get no symbol here and
    // can only be called directly.
    struct Msg {
        static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
        static const ::rt::Symbol& CDTBL() { return "CDTBL"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& CLOSE() { return "CLOSE"_sym; }
        static const ::rt::Symbol& CDPRMPT() { return "CDPRMPT"_sym; }
        static const ::rt::Symbol& CDPRNSEQNO() { return "CDPRNSEQNO"_sym; }
        static const ::rt::Symbol& CDDATEYY() { return "CDDATEYY"_sym; }
        static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
        static const ::rt::Symbol& PACKING() { return "PACKING"_sym; }
        static const ::rt::Symbol& STRIPTABQTY() { return "STRIPTABQTY"_sym; }
        static const ::rt::Symbol& CDABSAMOUNT() { return "CDABSAMOUNT"_sym; }
        static const ::rt::Symbol& CDSCHEME() { return "CDSCHEME"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CPENDCRDRDTLARRAYBROWSER: its members.
struct CPENDCRDRDTLARRAYBROWSER {
    // POSTINIT and ADDTOOLBAR lead because the class lists them in a first RT_METHOD ahead of its
    // fields. The virtual hooks clear_key and clear_all are plain C++ and so do not appear.
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
        static const ::rt::Symbol& ODCTXTCRDRAMT() { return "ODCTXTCRDRAMT"_sym; }
        static const ::rt::Symbol& ODCTXTREPLAMT() { return "ODCTXTREPLAMT"_sym; }
        static const ::rt::Symbol& CHTBL() { return "CHTBL"_sym; }
        static const ::rt::Symbol& PURCHASEFLAG() { return "PURCHASEFLAG"_sym; }
        static const ::rt::Symbol& BROWSERCOLS() { return "BROWSERCOLS"_sym; }
        static const ::rt::Symbol& ADDCONTROLS() { return "ADDCONTROLS"_sym; }
        static const ::rt::Symbol& TBSHOW() { return "TBSHOW"_sym; }
        // The name says F6, but the list runs this on F5. The text is also what the entry window's
        // method is called by, so renaming one side alone breaks the call.
        static const ::rt::Symbol& KEYF6CLEARALLCRDRDTL() { return "KEYF6CLEARALLCRDRDTL"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CPRETPENDCRDRDTLARRAYBROWSER: its members.
struct CPRETPENDCRDRDTLARRAYBROWSER {
    // Only the heir's own declarations are listed, and this struct does not derive from the
    // parent's. Inherited names such as CHTBL or KEYF6CLEARALLCRDRDTL have to be taken from the
    // CPENDCRDRDTLARRAYBROWSER scope.
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CSRETPENDCRDRDTLARRAYBROWSER: its members.
struct CSRETPENDCRDRDTLARRAYBROWSER {
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PINVPENDCHLNARRAYBROWSER: its members.
struct PINVPENDCHLNARRAYBROWSER {
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
        // The method's body is in ChallanList, which has no RT_CLASS and therefore no scope of its
        // own. Each concrete challan list that declares the method carries the name instead, here
        // and in WPENDCHLNARRAYBROWSER.
        static const ::rt::Symbol& CLEARALLCHLN() { return "CLEARALLCHLN"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PURCHPENDCHLNARRAYBROWSER: its members.
struct PURCHPENDCHLNARRAYBROWSER {
    // CLEARALLCHLN is absent although the class inherits it from PINVPENDCHLNARRAYBROWSER. Code
    // that needs the name takes it from that parent's scope.
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// WPENDCHLNARRAYBROWSER: its members.
struct WPENDCHLNARRAYBROWSER {
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
        static const ::rt::Symbol& CLEARALLCHLN() { return "CLEARALLCHLN"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PURCHORDERARRAYBROWSER: its members.
struct PURCHORDERARRAYBROWSER {
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
        // This is the command of the order list's clear-all key, kept under its own name because
        // the order list does not share the challan lists' base.
        static const ::rt::Symbol& KEYF12CLEARALLPORDER() { return "KEYF12CLEARALLPORDER"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PURRETURNARRAYBROWSER: its members.
struct PURRETURNARRAYBROWSER {
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// WINVRETURNARRAYBROWSER: its members.
struct WINVRETURNARRAYBROWSER {
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::ui

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::ui::CFILTERCHLNDTLSERVER> : ::names::ui::CFILTERCHLNDTLSERVER {};
// A specialization has to be declared before anything instantiates the template for that class,
// which is why these stand ahead of the class definitions. Deriving from the names struct makes
// its Msg, and the undefined scopes beside it, reachable through rt::ClassNames.
template <>
struct rt::ClassNames<::ui::CFILTERCRDRDTLSERVER> : ::names::ui::CFILTERCRDRDTLSERVER {};
// The same identifier exists twice, as the class in ::ui and as its names in ::names::ui. The
// leading colons keep the two apart wherever the lookup starts.
template <>
struct rt::ClassNames<::ui::CPENDCRDRDTLARRAYBROWSER> : ::names::ui::CPENDCRDRDTLARRAYBROWSER {};
template <>
struct rt::ClassNames<::ui::CPRETPENDCRDRDTLARRAYBROWSER> : ::names::ui::CPRETPENDCRDRDTLARRAYBROWSER {};
template <>
struct rt::ClassNames<::ui::CSRETPENDCRDRDTLARRAYBROWSER> : ::names::ui::CSRETPENDCRDRDTLARRAYBROWSER {};
template <>
struct rt::ClassNames<::ui::PINVPENDCHLNARRAYBROWSER> : ::names::ui::PINVPENDCHLNARRAYBROWSER {};
template <>
struct rt::ClassNames<::ui::PURCHPENDCHLNARRAYBROWSER> : ::names::ui::PURCHPENDCHLNARRAYBROWSER {};
template <>
struct rt::ClassNames<::ui::WPENDCHLNARRAYBROWSER> : ::names::ui::WPENDCHLNARRAYBROWSER {};
template <>
struct rt::ClassNames<::ui::PURCHORDERARRAYBROWSER> : ::names::ui::PURCHORDERARRAYBROWSER {};
template <>
struct rt::ClassNames<::ui::PURRETURNARRAYBROWSER> : ::names::ui::PURRETURNARRAYBROWSER {};
template <>
struct rt::ClassNames<::ui::WINVRETURNARRAYBROWSER> : ::names::ui::WINVRETURNARRAYBROWSER {};

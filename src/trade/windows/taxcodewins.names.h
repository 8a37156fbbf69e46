// Written by cmake/declared_classes.py from src/trade/windows/taxcodewins.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// These declarations at global scope let rt::ClassNames be specialised below on classes that have
// no body yet. The header that gives them bodies includes this file, so it can't be included back
// from here.
class CHANGETAXCODEWINDOW;
class CCHANGETAXCODEWINDOW;

namespace names {

// CHANGETAXCODEWINDOW: its members, its controls.
struct CHANGETAXCODEWINDOW {
    // The names follow RT_IVAR and then RT_METHOD of the class, and each string must stay spelled
    // like the member, because callers send by symbol, as in rt::send(*w, "SHOW"_sym).
    // EDITFOCUSCHANGE and BUTTONCLICK stand in neither list and so have no name here.
    struct Msg {
        static const ::rt::Symbol& TAXTYPE() { return "TAXTYPE"_sym; }
        static const ::rt::Symbol& LCALLEDFROMMASTER() { return "LCALLEDFROMMASTER"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBCHANGE() { return "PBCHANGE"_sym; }
        static const ::rt::Symbol& CHANGETAXCODE() { return "CHANGETAXCODE"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    };

    // These symbols keep their ODC or OCC prefix, so the control OCCPBCHANGE and the method
    // PBCHANGE stay distinct. The robot tests leave the prefix off: they click "PBCHANGE" and set
    // "MOLDTAXTYPE".
    struct Ctl {
        static const ::rt::Symbol& ODCMOLDTAXTYPE() { return "ODCMOLDTAXTYPE"_sym; }
        static const ::rt::Symbol& ODCMTXFLAG() { return "ODCMTXFLAG"_sym; }
        static const ::rt::Symbol& ODCMTXFLAGS() { return "ODCMTXFLAGS"_sym; }
        static const ::rt::Symbol& ODCMTXFLAGP() { return "ODCMTXFLAGP"_sym; }
        static const ::rt::Symbol& ODCMTXTAXTYPE() { return "ODCMTXTAXTYPE"_sym; }
        static const ::rt::Symbol& ODCMTXRATEW() { return "ODCMTXRATEW"_sym; }
        static const ::rt::Symbol& ODCMINTERSTATE() { return "ODCMINTERSTATE"_sym; }
        static const ::rt::Symbol& ODCMTXFORMTYPE() { return "ODCMTXFORMTYPE"_sym; }
        static const ::rt::Symbol& ODCMTXRATE() { return "ODCMTXRATE"_sym; }
        // The new code is split over two edits. For old code XV1 the tests find "SV1" in the
        // first, put "A" in the second, and the stored code becomes SV1A.
        static const ::rt::Symbol& ODCMNEWTAXTYPE1() { return "ODCMNEWTAXTYPE1"_sym; }
        static const ::rt::Symbol& ODCMNEWTAXTYPE2() { return "ODCMNEWTAXTYPE2"_sym; }
        static const ::rt::Symbol& OCCPBCHANGE() { return "OCCPBCHANGE"_sym; }
        static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
        static const ::rt::Symbol& ODCMNEWTAXTYPE() { return "ODCMNEWTAXTYPE"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX1() { return "ODCGROUPBOX1"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT1() { return "ODCFIXEDTEXT1"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT2() { return "ODCFIXEDTEXT2"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT3() { return "ODCFIXEDTEXT3"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT4() { return "ODCFIXEDTEXT4"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT5() { return "ODCFIXEDTEXT5"_sym; }
    };

    // These four scopes are declared without a body because this class has no names for them. Code
    // can mention the types, but reaching for a member of one fails to compile rather than finding
    // a scope of the same name further out.
    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// CCHANGETAXCODEWINDOW: its members, its controls.
struct CCHANGETAXCODEWINDOW {
    // The member names of the two windows overlap but aren't interchangeable: this list has
    // CHANGECODE where the first window has CHANGETAXCODE, and adds GETTAXINFO and GETTAXCODE.
    // LISTBOXSELECT, EDITFOCUSCHANGE and BUTTONCLICK are overridden by the class but are not in
    // its RT_METHOD list, so they get no name.
    struct Msg {
        static const ::rt::Symbol& OSBWINDOW() { return "OSBWINDOW"_sym; }
        static const ::rt::Symbol& TAXMSTTBL() { return "TAXMSTTBL"_sym; }
        static const ::rt::Symbol& LCALLEDFROMMASTER() { return "LCALLEDFROMMASTER"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& GETTAXINFO() { return "GETTAXINFO"_sym; }
        static const ::rt::Symbol& GETTAXCODE() { return "GETTAXCODE"_sym; }
        static const ::rt::Symbol& PBCHANGE() { return "PBCHANGE"_sym; }
        static const ::rt::Symbol& CHANGECODE() { return "CHANGECODE"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    };

    // A control can be read from its window by such a symbol: the Qt test passes "ODCMTXCSTFLAG"
    // to rt::access and finds the caption "Inter State". Some spellings, such as ODCMOLDTAXTYPE,
    // occur in both windows, and the scope of each class keeps them apart.
    struct Ctl {
        static const ::rt::Symbol& ODCMOLDTAXTYPE() { return "ODCMOLDTAXTYPE"_sym; }
        static const ::rt::Symbol& ODCMCATEGORY() { return "ODCMCATEGORY"_sym; }
        static const ::rt::Symbol& ODCRBSALES() { return "ODCRBSALES"_sym; }
        static const ::rt::Symbol& ODCRBPURCHASE() { return "ODCRBPURCHASE"_sym; }
        static const ::rt::Symbol& ODCMTAXTYPESELECTION() { return "ODCMTAXTYPESELECTION"_sym; }
        static const ::rt::Symbol& ODCMTAXRATESELECTION() { return "ODCMTAXRATESELECTION"_sym; }
        static const ::rt::Symbol& ODCMTXCSTFLAG() { return "ODCMTXCSTFLAG"_sym; }
        static const ::rt::Symbol& ODCMFORMTYPESELECTION() { return "ODCMFORMTYPESELECTION"_sym; }
        static const ::rt::Symbol& ODCMFORMRATESELECTION() { return "ODCMFORMRATESELECTION"_sym; }
        // The first and last parts are edited separately, and ODCMNEWTAXTYPE shows them joined:
        // "I01" with the suffix "X" reads "I01X" there.
        static const ::rt::Symbol& ODCMNEWTAXTYPEFIRST() { return "ODCMNEWTAXTYPEFIRST"_sym; }
        static const ::rt::Symbol& ODCMNEWTAXTYPELAST() { return "ODCMNEWTAXTYPELAST"_sym; }
        static const ::rt::Symbol& ODCMNEWTAXTYPE() { return "ODCMNEWTAXTYPE"_sym; }
        static const ::rt::Symbol& OCCPBCHANGE() { return "OCCPBCHANGE"_sym; }
        static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX1() { return "ODCGROUPBOX1"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX2() { return "ODCGROUPBOX2"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT1() { return "ODCFIXEDTEXT1"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT2() { return "ODCFIXEDTEXT2"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT3() { return "ODCFIXEDTEXT3"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT4() { return "ODCFIXEDTEXT4"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::CHANGETAXCODEWINDOW> : ::names::CHANGETAXCODEWINDOW {};
// The window class and its struct of names share one spelling, so the qualification tells them
// apart: the global one is the key, the one in names is the base. Inheriting makes Msg and Ctl
// members of the specialisation. It must be seen before anything instantiates rt::ClassNames for
// this class, which is why the class header includes this file ahead of the class bodies.
template <>
struct rt::ClassNames<::CCHANGETAXCODEWINDOW> : ::names::CCHANGETAXCODEWINDOW {};

// Written by cmake/declared_classes.py from src/trade/windows/entrydialogs/batchwins.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// The two windows are only declared here, which is enough: the specialisations at the end use them
// as template arguments and need no complete type. The structs inside namespace names carry the
// same names, so code in that namespace must write the leading :: to reach the windows themselves.
class NEWBATCHWINDOW;
class DISPBHMARGINWINDOW;

namespace names {

// NEWBATCHWINDOW: its members, its controls.
struct NEWBATCHWINDOW {
    // Fields and methods share this one scope, so a field and a method of the same name would not
    // compile. An entry's text must equal its function's name, since the text is what a message or
    // a field access goes by. BUTTONCLICK and EDITFOCUSCHANGE have no entry: the class overrides
    // them but does not list them in RT_METHOD. Functions defined inside a class are implicitly
    // inline, so this header can be included in many sources without clashing definitions.
    struct Msg {
        static const ::rt::Symbol& OWNERWINDOW() { return "OWNERWINDOW"_sym; }
        static const ::rt::Symbol& LUPDATEMRPRATIO() { return "LUPDATEMRPRATIO"_sym; }
        static const ::rt::Symbol& LCHANGENPRICE() { return "LCHANGENPRICE"_sym; }
        // The eight TMPBH names match the eight PBH names further down, suffix for suffix and in
        // the same order.
        static const ::rt::Symbol& TMPBHMRP() { return "TMPBHMRP"_sym; }
        static const ::rt::Symbol& TMPBHTPRICE() { return "TMPBHTPRICE"_sym; }
        static const ::rt::Symbol& TMPBHSPRICE() { return "TMPBHSPRICE"_sym; }
        static const ::rt::Symbol& TMPBHIPRICE() { return "TMPBHIPRICE"_sym; }
        static const ::rt::Symbol& TMPBHPPRICE() { return "TMPBHPPRICE"_sym; }
        static const ::rt::Symbol& TMPBHEXDUTY() { return "TMPBHEXDUTY"_sym; }
        static const ::rt::Symbol& TMPBHNPRICE() { return "TMPBHNPRICE"_sym; }
        static const ::rt::Symbol& TMPBHTPR() { return "TMPBHTPR"_sym; }
        static const ::rt::Symbol& PBHMRP() { return "PBHMRP"_sym; }
        static const ::rt::Symbol& PBHTPRICE() { return "PBHTPRICE"_sym; }
        static const ::rt::Symbol& PBHSPRICE() { return "PBHSPRICE"_sym; }
        static const ::rt::Symbol& PBHIPRICE() { return "PBHIPRICE"_sym; }
        static const ::rt::Symbol& PBHPPRICE() { return "PBHPPRICE"_sym; }
        static const ::rt::Symbol& PBHEXDUTY() { return "PBHEXDUTY"_sym; }
        static const ::rt::Symbol& PBHNPRICE() { return "PBHNPRICE"_sym; }
        static const ::rt::Symbol& PBHTPR() { return "PBHTPR"_sym; }
        // The methods start here, in the order of RT_METHOD; what stands above are the fields of
        // RT_IVAR.
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& INITRATES() { return "INITRATES"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& RETURNTOOWNER() { return "RETURNTOOWNER"_sym; }
    };

    // A control is looked up under its full name, prefix included: ui::control takes "ODCMBHMRP",
    // while the tests' Dialog helper knows the same edit as "MBHMRP", without the first three
    // letters.
    struct Ctl {
        static const ::rt::Symbol& ODCMBHNO() { return "ODCMBHNO"_sym; }
        static const ::rt::Symbol& ODCMBHBOXLOOSE() { return "ODCMBHBOXLOOSE"_sym; }
        static const ::rt::Symbol& OCCMBHBOX() { return "OCCMBHBOX"_sym; }
        static const ::rt::Symbol& OCCMBHLOOSE() { return "OCCMBHLOOSE"_sym; }
        static const ::rt::Symbol& ODCMBHLTI() { return "ODCMBHLTI"_sym; }
        static const ::rt::Symbol& OCCMLTI() { return "OCCMLTI"_sym; }
        static const ::rt::Symbol& OCCMLTE() { return "OCCMLTE"_sym; }
        static const ::rt::Symbol& ODCMBHSTOCKDT() { return "ODCMBHSTOCKDT"_sym; }
        static const ::rt::Symbol& ODCMBHMRP() { return "ODCMBHMRP"_sym; }
        static const ::rt::Symbol& ODCMBHPPRICE() { return "ODCMBHPPRICE"_sym; }
        static const ::rt::Symbol& ODCMBHTPRICE() { return "ODCMBHTPRICE"_sym; }
        static const ::rt::Symbol& ODCMBHSPRICE() { return "ODCMBHSPRICE"_sym; }
        static const ::rt::Symbol& ODCMBHIPRICE() { return "ODCMBHIPRICE"_sym; }
        static const ::rt::Symbol& ODCMBHNPRICE() { return "ODCMBHNPRICE"_sym; }
        static const ::rt::Symbol& ODCMBHMFG() { return "ODCMBHMFG"_sym; }
        static const ::rt::Symbol& ODCMBHMFGCD() { return "ODCMBHMFGCD"_sym; }
        static const ::rt::Symbol& ODCMBHEXPIRY() { return "ODCMBHEXPIRY"_sym; }
        static const ::rt::Symbol& ODCMBHEXDUTY() { return "ODCMBHEXDUTY"_sym; }
        static const ::rt::Symbol& ODCMBHTPR() { return "ODCMBHTPR"_sym; }
        // Distinct from Msg::RETURNTOOWNER: this names the button, that one the method. The prefix
        // and the separate scopes keep the two apart.
        static const ::rt::Symbol& OCCRETURNTOOWNER() { return "OCCRETURNTOOWNER"_sym; }
        static const ::rt::Symbol& ODCMBHBOXSIZE() { return "ODCMBHBOXSIZE"_sym; }
        static const ::rt::Symbol& ODCMGPBATCHDETAIL() { return "ODCMGPBATCHDETAIL"_sym; }
        // The SC_ controls go with the edits of the same ending, so ODCSC_BHEXPIRY belongs to
        // ODCMBHEXPIRY and has to be hidden along with it. The box/loose choice, ODCMBHLTI,
        // ODCMBHMFGCD and ODCMBHBOXSIZE have no such partner.
        static const ::rt::Symbol& ODCSC_BHSTOCKDT() { return "ODCSC_BHSTOCKDT"_sym; }
        static const ::rt::Symbol& ODCSC_BHNPRICE() { return "ODCSC_BHNPRICE"_sym; }
        static const ::rt::Symbol& ODCSC_BHNO() { return "ODCSC_BHNO"_sym; }
        static const ::rt::Symbol& ODCSC_BHEXPIRY() { return "ODCSC_BHEXPIRY"_sym; }
        static const ::rt::Symbol& ODCSC_BHMRP() { return "ODCSC_BHMRP"_sym; }
        static const ::rt::Symbol& ODCSC_BHPPRICE() { return "ODCSC_BHPPRICE"_sym; }
        static const ::rt::Symbol& ODCSC_BHSPRICE() { return "ODCSC_BHSPRICE"_sym; }
        static const ::rt::Symbol& ODCSC_BHIPRICE() { return "ODCSC_BHIPRICE"_sym; }
        static const ::rt::Symbol& ODCSC_BHTPRICE() { return "ODCSC_BHTPRICE"_sym; }
        static const ::rt::Symbol& ODCSC_BHEXDUTY() { return "ODCSC_BHEXDUTY"_sym; }
        static const ::rt::Symbol& ODCSC_BHTPR() { return "ODCSC_BHTPR"_sym; }
        static const ::rt::Symbol& ODCSC_BHMFG() { return "ODCSC_BHMFG"_sym; }
    };

    // Declared and never defined here, because the dialog has no names of these kinds. Naming a
    // member of one, as in Fld::X, therefore stops at compile time instead of finding some other
    // scope's Fld.
    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// DISPBHMARGINWINDOW: its members, its controls.
struct DISPBHMARGINWINDOW {
    // The first two are fields, the rest methods. KEYUP is overridden by the class but not listed
    // in RT_METHOD, so it has no entry.
    struct Msg {
        static const ::rt::Symbol& HELPTEXT() { return "HELPTEXT"_sym; }
        static const ::rt::Symbol& LEDIT() { return "LEDIT"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& PBHELP() { return "PBHELP"_sym; }
    };

    // ODCTEXTn labels ODCMARGINn for n from 1 to 7. The entries do not stand in numeric order, so
    // pair them by number and not by position.
    struct Ctl {
        static const ::rt::Symbol& ODCTEXT1() { return "ODCTEXT1"_sym; }
        static const ::rt::Symbol& ODCTEXT2() { return "ODCTEXT2"_sym; }
        static const ::rt::Symbol& ODCTEXT3() { return "ODCTEXT3"_sym; }
        static const ::rt::Symbol& ODCTEXT4() { return "ODCTEXT4"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCPBHELP() { return "OCCPBHELP"_sym; }
        static const ::rt::Symbol& ODCTEXT5() { return "ODCTEXT5"_sym; }
        static const ::rt::Symbol& ODCTEXT6() { return "ODCTEXT6"_sym; }
        static const ::rt::Symbol& ODCMARGIN6() { return "ODCMARGIN6"_sym; }
        static const ::rt::Symbol& ODCMARGIN5() { return "ODCMARGIN5"_sym; }
        static const ::rt::Symbol& ODCMARGIN1() { return "ODCMARGIN1"_sym; }
        static const ::rt::Symbol& ODCMARGIN2() { return "ODCMARGIN2"_sym; }
        static const ::rt::Symbol& ODCMARGIN3() { return "ODCMARGIN3"_sym; }
        static const ::rt::Symbol& ODCMARGIN4() { return "ODCMARGIN4"_sym; }
        static const ::rt::Symbol& ODCTEXT7() { return "ODCTEXT7"_sym; }
        static const ::rt::Symbol& ODCMARGIN7() { return "ODCMARGIN7"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::NEWBATCHWINDOW> : ::names::NEWBATCHWINDOW {};
// Inheriting makes Msg, Ctl and the other scopes members of ClassNames for this class. The
// specialisation must be seen before anything uses ClassNames for the window, which is why the
// header with the class includes this one first. It has to stand outside namespace names, since a
// specialisation may be declared only in a scope that encloses rt.
template <>
struct rt::ClassNames<::DISPBHMARGINWINDOW> : ::names::DISPBHMARGINWINDOW {};

// Written by cmake/declared_classes.py from src/settings/pages/knpages2.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace settings_pages {
// Turns the member and control names of the two settings pages into functions that return runtime
// symbols, so that a misspelt function name fails to build, where a misspelt string would still
// compile. The forward declarations come first because an incomplete class is enough as the
// template argument further down. The scopes sit in a parallel namespace under names, in a struct
// named like its page. The specialisations at the end derive from these structs, which is how a
// page class reaches its Msg and Ctl scopes, so they have to be seen before the page classes are
// defined.
class SYSCONSTSYSTEMTAB;
class SYSCONSTOTHERSTAB;
}  // namespace settings_pages

namespace names::settings_pages {

// SYSCONSTSYSTEMTAB: its members, its controls.
struct SYSCONSTSYSTEMTAB {
    // Entries follow the class's RT_IVAR and RT_METHOD lists, the field first and then the
    // methods. BUTTONCLICK, EDITFOCUSCHANGE, LISTBOXSELECT and the private sibling are in neither
    // list and so have no entry, although the class declares them.
    struct Msg {
        // The reference comes straight from the _sym literal, not from a local copy, so using it
        // relies on the literal operator handing out a symbol that outlives the call.
        static const ::rt::Symbol& TAXSEQARRAY() { return "TAXSEQARRAY"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& FILLCOMBOS() { return "FILLCOMBOS"_sym; }
        // This is the method's name; the button whose click opens the same picker is
        // OCCPBTAXSERIES in Ctl. A send needs this name, an access to the control needs the
        // prefixed one.
        static const ::rt::Symbol& PBTAXSERIES() { return "PBTAXSERIES"_sym; }
        static const ::rt::Symbol& SCSAVETAB() { return "SCSAVETAB"_sym; }
    };

    // The names carry a prefix that the window itself is found without: the tests read a value
    // through ODCMSTRATEWIDTH on the page, but type into the same control as MSTRATEWIDTH.
    struct Ctl {
        static const ::rt::Symbol& ODCGROUPBOX3() { return "ODCGROUPBOX3"_sym; }
        static const ::rt::Symbol& ODCMMULTIPCOMP() { return "ODCMMULTIPCOMP"_sym; }
        static const ::rt::Symbol& ODCMENABLEPCUST() { return "ODCMENABLEPCUST"_sym; }
        static const ::rt::Symbol& ODCMMEDICAL() { return "ODCMMEDICAL"_sym; }
        static const ::rt::Symbol& ODCMSTOCKBYBATCH() { return "ODCMSTOCKBYBATCH"_sym; }
        static const ::rt::Symbol& ODCMAUTOBATCHSEL() { return "ODCMAUTOBATCHSEL"_sym; }
        static const ::rt::Symbol& ODCMUSEEXPIRY() { return "ODCMUSEEXPIRY"_sym; }
        // Ticking this on the page leaves ODCMPURCHINBOX ticked and fixed and opens
        // ODCMPDBOXWIDTH. Unticking it clears and frees the purchase switch and closes the width
        // again.
        static const ::rt::Symbol& ODCMSALESINBOX() { return "ODCMSALESINBOX"_sym; }
        static const ::rt::Symbol& ODCMPURCHINBOX() { return "ODCMPURCHINBOX"_sym; }
        static const ::rt::Symbol& ODCMUSENEGATIVEACTQTY() { return "ODCMUSENEGATIVEACTQTY"_sym; }
        static const ::rt::Symbol& ODCMBOTHSTKCTRL() { return "ODCMBOTHSTKCTRL"_sym; }
        static const ::rt::Symbol& ODCMMULTISERIES() { return "ODCMMULTISERIES"_sym; }
        // Unticking this control also clears and disables ODCMMULTISERIES, so code that changes
        // one has to expect the other to move.
        static const ::rt::Symbol& ODCMMULTIGODOWN() { return "ODCMMULTIGODOWN"_sym; }
        static const ::rt::Symbol& ODCMINVREMPROMPT() { return "ODCMINVREMPROMPT"_sym; }
        static const ::rt::Symbol& ODCMINVREMWIDTH() { return "ODCMINVREMWIDTH"_sym; }
        static const ::rt::Symbol& ODCMINVREMSELECT() { return "ODCMINVREMSELECT"_sym; }
        static const ::rt::Symbol& ODCMCARGOWIDTH() { return "ODCMCARGOWIDTH"_sym; }
        static const ::rt::Symbol& ODCMCMNOWIDTH() { return "ODCMCMNOWIDTH"_sym; }
        static const ::rt::Symbol& ODCMPDBOXWIDTH() { return "ODCMPDBOXWIDTH"_sym; }
        static const ::rt::Symbol& ODCMSTRATEWIDTH() { return "ODCMSTRATEWIDTH"_sym; }
        static const ::rt::Symbol& ODCMSTQTYWIDTH() { return "ODCMSTQTYWIDTH"_sym; }
        static const ::rt::Symbol& ODCMDISCWIDTH() { return "ODCMDISCWIDTH"_sym; }
        static const ::rt::Symbol& ODCMEXPLIMIT() { return "ODCMEXPLIMIT"_sym; }
        static const ::rt::Symbol& ODCMMENUITEMS() { return "ODCMMENUITEMS"_sym; }
        // ODCMSTOCKBYBATCH governs this choice: when unticked it sets the value to "2" and
        // disables the control. The choice in turn reaches the Others page, where "No Control"
        // clears and disables ODCMSTFALLOW.
        static const ::rt::Symbol& ODCMSTOCKCTRL() { return "ODCMSTOCKCTRL"_sym; }
        static const ::rt::Symbol& ODCMDISCBASIS() { return "ODCMDISCBASIS"_sym; }
        // The value is a letter code that can differ from the stored text: a stored "%" shows as
        // "P", and choosing "Rs." saves "R".
        static const ::rt::Symbol& ODCMDISCTYPE() { return "ODCMDISCTYPE"_sym; }
        static const ::rt::Symbol& ODCMDISCLESSEX() { return "ODCMDISCLESSEX"_sym; }
        static const ::rt::Symbol& ODCMSTOCKBASIS() { return "ODCMSTOCKBASIS"_sym; }
        static const ::rt::Symbol& ODCMONLYTPDISC() { return "ODCMONLYTPDISC"_sym; }
        static const ::rt::Symbol& ODCMREPORTSTYLE() { return "ODCMREPORTSTYLE"_sym; }
        static const ::rt::Symbol& ODCMBRKGRT() { return "ODCMBRKGRT"_sym; }
        static const ::rt::Symbol& ODCMEXPIRYRT() { return "ODCMEXPIRYRT"_sym; }
        static const ::rt::Symbol& ODCMPRODUCTNAMEWIDTH() { return "ODCMPRODUCTNAMEWIDTH"_sym; }
        static const ::rt::Symbol& ODCMOVERDUEWARN() { return "ODCMOVERDUEWARN"_sym; }
        static const ::rt::Symbol& ODCMOVERDUEAMT() { return "ODCMOVERDUEAMT"_sym; }
        static const ::rt::Symbol& ODCMOVERDUEDAYS() { return "ODCMOVERDUEDAYS"_sym; }
        // Holds the chosen codes with a slash before, between and after them, such as "/14/4/" for
        // 14 and 4, and an empty string when none is chosen.
        static const ::rt::Symbol& ODCVATINVTXSEQNO() { return "ODCVATINVTXSEQNO"_sym; }
        static const ::rt::Symbol& OCCPBTAXSERIES() { return "OCCPBTAXSERIES"_sym; }
        static const ::rt::Symbol& ODCTXTPDBOXWIDTH() { return "ODCTXTPDBOXWIDTH"_sym; }
        static const ::rt::Symbol& ODCTXTINVREMPROMPT() { return "ODCTXTINVREMPROMPT"_sym; }
        static const ::rt::Symbol& ODCTXTINVREMWIDTH() { return "ODCTXTINVREMWIDTH"_sym; }
        static const ::rt::Symbol& ODCTXTCARGOWIDTH() { return "ODCTXTCARGOWIDTH"_sym; }
        static const ::rt::Symbol& ODCTXTCMNOWIDTH() { return "ODCTXTCMNOWIDTH"_sym; }
        static const ::rt::Symbol& ODCTXTSTRATEWIDTH() { return "ODCTXTSTRATEWIDTH"_sym; }
        static const ::rt::Symbol& ODCTXTDISCWIDTH() { return "ODCTXTDISCWIDTH"_sym; }
        static const ::rt::Symbol& ODCTXTEXPLIMIT() { return "ODCTXTEXPLIMIT"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX4() { return "ODCGROUPBOX4"_sym; }
        static const ::rt::Symbol& ODCTXTOVERDUEAMT() { return "ODCTXTOVERDUEAMT"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX5() { return "ODCGROUPBOX5"_sym; }
        static const ::rt::Symbol& ODCTXTOVERDUEDAYS() { return "ODCTXTOVERDUEDAYS"_sym; }
        static const ::rt::Symbol& ODCTXTMMENUITEMS() { return "ODCTXTMMENUITEMS"_sym; }
        static const ::rt::Symbol& ODCTXTMDISCBASIS() { return "ODCTXTMDISCBASIS"_sym; }
        static const ::rt::Symbol& ODCTXTMDISCTYPE() { return "ODCTXTMDISCTYPE"_sym; }
        static const ::rt::Symbol& ODCTXTMBRKGRT() { return "ODCTXTMBRKGRT"_sym; }
        static const ::rt::Symbol& ODCTXTMEXPIRYRT() { return "ODCTXTMEXPIRYRT"_sym; }
        static const ::rt::Symbol& ODCTXTMSTOCKCTRL() { return "ODCTXTMSTOCKCTRL"_sym; }
        static const ::rt::Symbol& ODCTXTMONLYTPDISC() { return "ODCTXTMONLYTPDISC"_sym; }
        static const ::rt::Symbol& ODCTXTMOVERDUEWARN() { return "ODCTXTMOVERDUEWARN"_sym; }
        static const ::rt::Symbol& ODCTXTMREPORTSTYLE() { return "ODCTXTMREPORTSTYLE"_sym; }
        static const ::rt::Symbol& ODCTXTMSTOCKBASIS() { return "ODCTXTMSTOCKBASIS"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX6() { return "ODCGROUPBOX6"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT21() { return "ODCFIXEDTEXT21"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX7() { return "ODCGROUPBOX7"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT22() { return "ODCFIXEDTEXT22"_sym; }
        static const ::rt::Symbol& ODCTXTSTQTYWIDTH() { return "ODCTXTSTQTYWIDTH"_sym; }
        // The trailing 1 here and in the next name is part of the control's name; without it the
        // symbol is that of a different control listed above.
        static const ::rt::Symbol& ODCTXTSTQTYWIDTH1() { return "ODCTXTSTQTYWIDTH1"_sym; }
        static const ::rt::Symbol& ODCTXTSTRATEWIDTH1() { return "ODCTXTSTRATEWIDTH1"_sym; }
        static const ::rt::Symbol& ODCTXTPRODNAMEWIDTH() { return "ODCTXTPRODNAMEWIDTH"_sym; }
        static const ::rt::Symbol& ODCTXTMLOCATIONLIST() { return "ODCTXTMLOCATIONLIST"_sym; }
        // One entry carries two settings: "A/01-Current Billing" is saved as A in DEFAULTSSR and
        // 01 in DEFLOCATION.
        static const ::rt::Symbol& ODCMLOCATIONLIST() { return "ODCMLOCATIONLIST"_sym; }
    };

    // Declared without a body, as are the three after it. Such a scope can still be named or
    // aliased as a type, while asking it for a member fails to compile.
    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// SYSCONSTOTHERSTAB: its members, its controls.
struct SYSCONSTOTHERSTAB {
    struct Msg {
        static const ::rt::Symbol& TRNSRCODEARRAY() { return "TRNSRCODEARRAY"_sym; }
        // The picker builds its rows from this array, so it has to be filled before PBSERIES runs.
        // The ticks land in TRNSRCODEARRAY in the same order.
        static const ::rt::Symbol& TRNSRNAMEARRAY() { return "TRNSRNAMEARRAY"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& PBSERIES() { return "PBSERIES"_sym; }
        static const ::rt::Symbol& SCSAVETAB() { return "SCSAVETAB"_sym; }
    };

    struct Ctl {
        // A stored true is not enough to tick this control: without product-level stock control
        // the page clears and disables it, and then saves false.
        static const ::rt::Symbol& ODCMSTFALLOW() { return "ODCMSTFALLOW"_sym; }
        static const ::rt::Symbol& ODCMPOSTINSPAC() { return "ODCMPOSTINSPAC"_sym; }
        static const ::rt::Symbol& ODCMMDRTINCRNOTE() { return "ODCMMDRTINCRNOTE"_sym; }
        static const ::rt::Symbol& ODCMITEMBYCODE() { return "ODCMITEMBYCODE"_sym; }
        static const ::rt::Symbol& ODCMLINKPO() { return "ODCMLINKPO"_sym; }
        static const ::rt::Symbol& ODCMHIDEREPARAM() { return "ODCMHIDEREPARAM"_sym; }
        static const ::rt::Symbol& ODCMHIDEMENUWINDOW() { return "ODCMHIDEMENUWINDOW"_sym; }
        static const ::rt::Symbol& ODCSPCUFLAG() { return "ODCSPCUFLAG"_sym; }
        static const ::rt::Symbol& ODCMCMASCASH() { return "ODCMCMASCASH"_sym; }
        static const ::rt::Symbol& ODCMDIFFTAXMSG() { return "ODCMDIFFTAXMSG"_sym; }
        static const ::rt::Symbol& ODCMSPOUTSTANDING() { return "ODCMSPOUTSTANDING"_sym; }
        static const ::rt::Symbol& ODCWPOSTMETHOD() { return "ODCWPOSTMETHOD"_sym; }
        static const ::rt::Symbol& ODCMEXPDATEFORMAT() { return "ODCMEXPDATEFORMAT"_sym; }
        // This tick and ODCMOREPLADJSR share one stored text, REPLADJSR: "OCx" ticks both, and
        // saving writes "CO".
        static const ::rt::Symbol& ODCMCREPLADJSR() { return "ODCMCREPLADJSR"_sym; }
        static const ::rt::Symbol& ODCMSREPLADJSR() { return "ODCMSREPLADJSR"_sym; }
        static const ::rt::Symbol& ODCMAREPLADJSR() { return "ODCMAREPLADJSR"_sym; }
        static const ::rt::Symbol& ODCMOREPLADJSR() { return "ODCMOREPLADJSR"_sym; }
        static const ::rt::Symbol& ODCMPREPLADJSR() { return "ODCMPREPLADJSR"_sym; }
        static const ::rt::Symbol& ODCMLREPLADJSR() { return "ODCMLREPLADJSR"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT2() { return "ODCFIXEDTEXT2"_sym; }
        static const ::rt::Symbol& ODCMREPLADJPR() { return "ODCMREPLADJPR"_sym; }
        static const ::rt::Symbol& ODCMDUESERIES() { return "ODCMDUESERIES"_sym; }
        // A code may itself contain slashes: "/C/o/m/" holds the code C and the code o/m.
        // Splitting the text at each slash would lose which parts belong together.
        static const ::rt::Symbol& ODCMTRNLOGSERIES() { return "ODCMTRNLOGSERIES"_sym; }
        static const ::rt::Symbol& OCCPBSERIES() { return "OCCPBSERIES"_sym; }
        // A tick over a letter setting: a stored SINVTYPE of "W" shows as unticked.
        static const ::rt::Symbol& ODCMSINVTYPE() { return "ODCMSINVTYPE"_sym; }
        static const ::rt::Symbol& ODCMTOINVTYPE() { return "ODCMTOINVTYPE"_sym; }
        static const ::rt::Symbol& ODCMPKINVTYPE() { return "ODCMPKINVTYPE"_sym; }
        static const ::rt::Symbol& ODCSC_EXPDATEFORMAT() { return "ODCSC_EXPDATEFORMAT"_sym; }
        static const ::rt::Symbol& ODCSC_DUESERIES() { return "ODCSC_DUESERIES"_sym; }
        // Easily mistaken for ODCMREPLADJPR or ODCMCREPLADJSR above. They are all valid names, so
        // the compiler will not notice one used for another.
        static const ::rt::Symbol& ODCMREPLADJSR() { return "ODCMREPLADJSR"_sym; }
        static const ::rt::Symbol& ODCMTRNLOGSR() { return "ODCMTRNLOGSR"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX2() { return "ODCGROUPBOX2"_sym; }
        static const ::rt::Symbol& ODCTXTWPOSTMETHOD() { return "ODCTXTWPOSTMETHOD"_sym; }
        static const ::rt::Symbol& ODCLOCKEXMONTH() { return "ODCLOCKEXMONTH"_sym; }
        static const ::rt::Symbol& ODCTXTLOCK1() { return "ODCTXTLOCK1"_sym; }
        static const ::rt::Symbol& ODCTXTLOCK2() { return "ODCTXTLOCK2"_sym; }
        static const ::rt::Symbol& ODCMPOSTTRANSFEROUT() { return "ODCMPOSTTRANSFEROUT"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::settings_pages

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::settings_pages::SYSCONSTSYSTEMTAB> : ::names::settings_pages::SYSCONSTSYSTEMTAB {};
// A specialisation has to come before anything instantiates the template for this class;
// afterwards it would be ill-formed. The empty body is enough because a struct inherits publicly
// by default, and the leading :: tells the page class from the struct of the same name under
// names.
template <>
struct rt::ClassNames<::settings_pages::SYSCONSTOTHERSTAB> : ::names::settings_pages::SYSCONSTOTHERSTAB {};

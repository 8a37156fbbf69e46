// Written by cmake/declared_classes.py from src/settings/pages/accountpage.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace settings_pages {
// Gives the page class and its controls compile-checked names, so code writes Ctl::ODCCASH()
// instead of repeating the string. The class is declared but not defined here, which is enough for
// the rt::ClassNames specialization at the end to be keyed on it. That specialization inherits the
// name scopes, and RT_CLASS in the class's header picks them up from there. The order matters: the
// specialization has to be visible before the class body uses it, so the class's header includes
// this one ahead of the class. A misspelt accessor stops the build, while a misspelt string would
// surface at run time at the earliest.
class VIZOROZAVIZORUZ;
}  // namespace settings_pages

namespace names::settings_pages {

// VIZOROZAVIZORUZ: its members, its controls.
struct VIZOROZAVIZORUZ {
    // Holds the eight names that the class lists in RT_IVAR and RT_METHOD: five variables and
    // three methods. The overrides EDITFOCUSCHANGE, LISTBOXSELECT and BUTTONCLICK are not in those
    // lists, so they have no accessor here. The accessors are static functions, so the struct is
    // never instantiated, and the address of one is a constant that a constexpr table can hold and
    // call later.
    struct Msg {
        // The five width variables share their stems with five controls in Ctl: PGPCDWIDTH goes
        // with ODCMGPCDWIDTH, PBHNOWIDTH with ODCMBHNOWIDTH. The two lists are not in the same
        // order, since PTXCDWIDTH is third here while ODCMTXCDWIDTH is fourth there, so pair them
        // by name and not by position.
        static const ::rt::Symbol& PGPCDWIDTH() { return "PGPCDWIDTH"_sym; }
        static const ::rt::Symbol& PPDCDWIDTH() { return "PPDCDWIDTH"_sym; }
        static const ::rt::Symbol& PTXCDWIDTH() { return "PTXCDWIDTH"_sym; }
        static const ::rt::Symbol& PPARTYNAMEWIDTH() { return "PPARTYNAMEWIDTH"_sym; }
        static const ::rt::Symbol& PBHNOWIDTH() { return "PBHNOWIDTH"_sym; }
        // INIT and POSTINIT are overrides in the class, whereas SCSAVETAB is declared there
        // without override. All three are in RT_METHOD, which is why they have names here.
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SCSAVETAB() { return "SCSAVETAB"_sym; }
    };

    // Names of the page's controls. Each accessor spells its symbol exactly as the function is
    // called, so renaming a control means changing both together; a function whose string differed
    // would compile and then look up another name. The order of the entries has no meaning to
    // callers, who reach each one by name.
    struct Ctl {
        static const ::rt::Symbol& ODCINTRATE() { return "ODCINTRATE"_sym; }
        static const ::rt::Symbol& ODCSDATE() { return "ODCSDATE"_sym; }
        // Four account entries come in pairs, the second being the first plus NAME: ODCMREBATEAC
        // and ODCMREBATEACNAME, then the same for INTRAC, EDUCAC and HECAC. Both halves are
        // separate controls, so a change to one pair usually concerns two symbols.
        static const ::rt::Symbol& ODCMREBATEAC() { return "ODCMREBATEAC"_sym; }
        static const ::rt::Symbol& ODCMREBATEACNAME() { return "ODCMREBATEACNAME"_sym; }
        static const ::rt::Symbol& ODCMINTRAC() { return "ODCMINTRAC"_sym; }
        static const ::rt::Symbol& ODCMINTRACNAME() { return "ODCMINTRACNAME"_sym; }
        static const ::rt::Symbol& ODCMEDUCAC() { return "ODCMEDUCAC"_sym; }
        static const ::rt::Symbol& ODCMEDUCACNAME() { return "ODCMEDUCACNAME"_sym; }
        static const ::rt::Symbol& ODCMHECAC() { return "ODCMHECAC"_sym; }
        static const ::rt::Symbol& ODCMHECACNAME() { return "ODCMHECACNAME"_sym; }
        static const ::rt::Symbol& ODCDIRECTADDMODE() { return "ODCDIRECTADDMODE"_sym; }
        static const ::rt::Symbol& ODCMENABLEMAIL() { return "ODCMENABLEMAIL"_sym; }
        static const ::rt::Symbol& ODCMSHOWMAILWIN() { return "ODCMSHOWMAILWIN"_sym; }
        static const ::rt::Symbol& ODCMGPCDWIDTH() { return "ODCMGPCDWIDTH"_sym; }
        static const ::rt::Symbol& ODCMPDCDWIDTH() { return "ODCMPDCDWIDTH"_sym; }
        static const ::rt::Symbol& ODCMPARTYNAMEWIDTH() { return "ODCMPARTYNAMEWIDTH"_sym; }
        static const ::rt::Symbol& ODCMTXCDWIDTH() { return "ODCMTXCDWIDTH"_sym; }
        static const ::rt::Symbol& ODCMBHNOWIDTH() { return "ODCMBHNOWIDTH"_sym; }
        // ODCCOMMODITY, ODCCLSTKSNO and ODCOPSTKSNO have an ODCTXT entry with the same stem
        // further down. ODCPURCHSNO, ODCSALESNO and ODCEXPSNO have none, so a caption's name
        // cannot be derived from these three by swapping the prefix.
        static const ::rt::Symbol& ODCPURCHSNO() { return "ODCPURCHSNO"_sym; }
        static const ::rt::Symbol& ODCSALESNO() { return "ODCSALESNO"_sym; }
        static const ::rt::Symbol& ODCEXPSNO() { return "ODCEXPSNO"_sym; }
        static const ::rt::Symbol& ODCCOMMODITY() { return "ODCCOMMODITY"_sym; }
        static const ::rt::Symbol& ODCCLSTKSNO() { return "ODCCLSTKSNO"_sym; }
        static const ::rt::Symbol& ODCOPSTKSNO() { return "ODCOPSTKSNO"_sym; }
        // First of five company families with the stems LASTYEARCO, SECLASTYEARCO, THILASTYEARCO,
        // FOULASTYEARCO and FIVLASTYEARCO. Each family has four controls; for the second they are
        // ODCMSECLASTYEARCONAME, ODCMSECLASTYEARCOIS, ODCMSSECLASTYEARCO and
        // ODCTXTSECLASTYEARCOIS.
        static const ::rt::Symbol& ODCMLASTYEARCONAME() { return "ODCMLASTYEARCONAME"_sym; }
        static const ::rt::Symbol& ODCMSECLASTYEARCONAME() { return "ODCMSECLASTYEARCONAME"_sym; }
        static const ::rt::Symbol& ODCMTHILASTYEARCONAME() { return "ODCMTHILASTYEARCONAME"_sym; }
        static const ::rt::Symbol& ODCMFOULASTYEARCONAME() { return "ODCMFOULASTYEARCONAME"_sym; }
        static const ::rt::Symbol& ODCMFIVLASTYEARCONAME() { return "ODCMFIVLASTYEARCONAME"_sym; }
        static const ::rt::Symbol& ODCCASH() { return "ODCCASH"_sym; }
        static const ::rt::Symbol& ODCSUSOB() { return "ODCSUSOB"_sym; }
        static const ::rt::Symbol& ODCLOCKDATE() { return "ODCLOCKDATE"_sym; }
        static const ::rt::Symbol& ODCLOCKDAYS() { return "ODCLOCKDAYS"_sym; }
        static const ::rt::Symbol& ODCPRINTVNO() { return "ODCPRINTVNO"_sym; }
        static const ::rt::Symbol& ODCWITHCODES() { return "ODCWITHCODES"_sym; }
        static const ::rt::Symbol& ODCMSHOWCASHBOOK() { return "ODCMSHOWCASHBOOK"_sym; }
        static const ::rt::Symbol& ODCMSETRESOLUTION() { return "ODCMSETRESOLUTION"_sym; }
        static const ::rt::Symbol& ODCMOMBRELFLAG() { return "ODCMOMBRELFLAG"_sym; }
        static const ::rt::Symbol& ODCMSHOWOPBALDIFF() { return "ODCMSHOWOPBALDIFF"_sym; }
        static const ::rt::Symbol& ODCUSERCODEASMACHINEID() { return "ODCUSERCODEASMACHINEID"_sym; }
        static const ::rt::Symbol& ODCMVATSCHNAME() { return "ODCMVATSCHNAME"_sym; }
        static const ::rt::Symbol& ODCMVATSCHSRNO() { return "ODCMVATSCHSRNO"_sym; }
        // The suffixes are 1, 4 and 12, not a running index, so a loop that counted 1, 2, 3 would
        // find just the first of these names.
        static const ::rt::Symbol& ODCMTAXRATE1() { return "ODCMTAXRATE1"_sym; }
        static const ::rt::Symbol& ODCMTAXRATE4() { return "ODCMTAXRATE4"_sym; }
        static const ::rt::Symbol& ODCMTAXRATE12() { return "ODCMTAXRATE12"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX2() { return "ODCGROUPBOX2"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX1() { return "ODCGROUPBOX1"_sym; }
        static const ::rt::Symbol& ODCGROUPACCOUNT() { return "ODCGROUPACCOUNT"_sym; }
        static const ::rt::Symbol& ODCSOUND() { return "ODCSOUND"_sym; }
        // These two begin with OCC where the other controls of this struct begin with ODC, so a
        // name put together from the common prefix would miss them.
        static const ::rt::Symbol& OCCSOUNDOFF() { return "OCCSOUNDOFF"_sym; }
        static const ::rt::Symbol& OCCSOUNDON() { return "OCCSOUNDON"_sym; }
        static const ::rt::Symbol& ODCMSG_TIME() { return "ODCMSG_TIME"_sym; }
        static const ::rt::Symbol& ODCHELPFILE() { return "ODCHELPFILE"_sym; }
        static const ::rt::Symbol& ODCCHECKSD() { return "ODCCHECKSD"_sym; }
        static const ::rt::Symbol& ODCTXTMSG_TIME() { return "ODCTXTMSG_TIME"_sym; }
        static const ::rt::Symbol& ODCTXTHELPFILE() { return "ODCTXTHELPFILE"_sym; }
        static const ::rt::Symbol& ODCTXTINTRATE() { return "ODCTXTINTRATE"_sym; }
        static const ::rt::Symbol& ODCTXTSDATE() { return "ODCTXTSDATE"_sym; }
        static const ::rt::Symbol& ODCTXTSOUND() { return "ODCTXTSOUND"_sym; }
        static const ::rt::Symbol& ODCTXTINTRAC() { return "ODCTXTINTRAC"_sym; }
        static const ::rt::Symbol& ODCTXTREBATEAC() { return "ODCTXTREBATEAC"_sym; }
        // The rest of the five company families, listed from FIV back to the plain stem. The extra
        // S sits before the stem, which makes neighbours easy to confuse: ODCMSECLASTYEARCOIS
        // belongs to the SEC family as its COIS control, and ODCMSSECLASTYEARCO is another control
        // of that same family.
        static const ::rt::Symbol& ODCMFIVLASTYEARCOIS() { return "ODCMFIVLASTYEARCOIS"_sym; }
        static const ::rt::Symbol& ODCMSFIVLASTYEARCO() { return "ODCMSFIVLASTYEARCO"_sym; }
        static const ::rt::Symbol& ODCTXTFIVLASTYEARCOIS() { return "ODCTXTFIVLASTYEARCOIS"_sym; }
        static const ::rt::Symbol& ODCMFOULASTYEARCOIS() { return "ODCMFOULASTYEARCOIS"_sym; }
        static const ::rt::Symbol& ODCMSFOULASTYEARCO() { return "ODCMSFOULASTYEARCO"_sym; }
        static const ::rt::Symbol& ODCTXTFOULASTYEARCOIS() { return "ODCTXTFOULASTYEARCOIS"_sym; }
        static const ::rt::Symbol& ODCMTHILASTYEARCOIS() { return "ODCMTHILASTYEARCOIS"_sym; }
        static const ::rt::Symbol& ODCMSTHILASTYEARCO() { return "ODCMSTHILASTYEARCO"_sym; }
        static const ::rt::Symbol& ODCTXTTHILASTYEARCOIS() { return "ODCTXTTHILASTYEARCOIS"_sym; }
        static const ::rt::Symbol& ODCMSECLASTYEARCOIS() { return "ODCMSECLASTYEARCOIS"_sym; }
        static const ::rt::Symbol& ODCMSSECLASTYEARCO() { return "ODCMSSECLASTYEARCO"_sym; }
        static const ::rt::Symbol& ODCTXTSECLASTYEARCOIS() { return "ODCTXTSECLASTYEARCOIS"_sym; }
        static const ::rt::Symbol& ODCMLASTYEARCOIS() { return "ODCMLASTYEARCOIS"_sym; }
        static const ::rt::Symbol& ODCMSLASTYEARCO() { return "ODCMSLASTYEARCO"_sym; }
        static const ::rt::Symbol& ODCTXTLASTYEARCOIS() { return "ODCTXTLASTYEARCOIS"_sym; }
        // The numbered ODCTXT names (SCHNO to SCHNO4, INTRAC1 and INTRAC2, and the width and
        // CLSTKSNO runs below) do not say by their number which entry field they stand beside.
        // Find that from the control's position or text before changing one.
        static const ::rt::Symbol& ODCTXTSCHNO() { return "ODCTXTSCHNO"_sym; }
        static const ::rt::Symbol& ODCTXTSCHNO1() { return "ODCTXTSCHNO1"_sym; }
        static const ::rt::Symbol& ODCTXTINTRAC1() { return "ODCTXTINTRAC1"_sym; }
        static const ::rt::Symbol& ODCTXTINTRAC2() { return "ODCTXTINTRAC2"_sym; }
        static const ::rt::Symbol& ODCTXTSCHNO2() { return "ODCTXTSCHNO2"_sym; }
        static const ::rt::Symbol& ODCTXTSCHNO3() { return "ODCTXTSCHNO3"_sym; }
        static const ::rt::Symbol& ODCTXTSCHNO4() { return "ODCTXTSCHNO4"_sym; }
        static const ::rt::Symbol& ODCTXTGROUPCODEWIDTH() { return "ODCTXTGROUPCODEWIDTH"_sym; }
        static const ::rt::Symbol& ODCTXTTAXCODEWIDTH() { return "ODCTXTTAXCODEWIDTH"_sym; }
        static const ::rt::Symbol& ODCTXTTAXCODEWIDTH1() { return "ODCTXTTAXCODEWIDTH1"_sym; }
        static const ::rt::Symbol& ODCTXTTAXCODEWIDTH2() { return "ODCTXTTAXCODEWIDTH2"_sym; }
        static const ::rt::Symbol& ODCTXTBATCHNOWIDTH() { return "ODCTXTBATCHNOWIDTH"_sym; }
        static const ::rt::Symbol& ODCTXTOPSTKSNO() { return "ODCTXTOPSTKSNO"_sym; }
        static const ::rt::Symbol& ODCTXTCLSTKSNO() { return "ODCTXTCLSTKSNO"_sym; }
        static const ::rt::Symbol& ODCTXTCOMMODITY() { return "ODCTXTCOMMODITY"_sym; }
        static const ::rt::Symbol& ODCTXTCLSTKSNO3() { return "ODCTXTCLSTKSNO3"_sym; }
        static const ::rt::Symbol& ODCTXTCLSTKSNO2() { return "ODCTXTCLSTKSNO2"_sym; }
        static const ::rt::Symbol& ODCTXTCLSTKSNO1() { return "ODCTXTCLSTKSNO1"_sym; }
        static const ::rt::Symbol& ODCTXTLOCKDAYS() { return "ODCTXTLOCKDAYS"_sym; }
        static const ::rt::Symbol& ODCTXTLOCKDATE() { return "ODCTXTLOCKDATE"_sym; }
        static const ::rt::Symbol& ODCTXTSUSOB() { return "ODCTXTSUSOB"_sym; }
        static const ::rt::Symbol& ODCTXTCASH() { return "ODCTXTCASH"_sym; }
        // The mail names double the M, since the stem MAIL follows the prefix ODCM, while
        // ODCMENABLEMAIL and ODCMSHOWMAILWIN above have a single one. The caption ODCTXTMAILATTACH
        // is also shorter than its near namesake ODCMMAILATTACHMENT.
        static const ::rt::Symbol& ODCMMAILURADD() { return "ODCMMAILURADD"_sym; }
        static const ::rt::Symbol& ODCMMAILURPASS() { return "ODCMMAILURPASS"_sym; }
        static const ::rt::Symbol& ODCMMAILSERVER() { return "ODCMMAILSERVER"_sym; }
        static const ::rt::Symbol& ODCMSHOWREMIND() { return "ODCMSHOWREMIND"_sym; }
        static const ::rt::Symbol& ODCMEDITACOPBAL() { return "ODCMEDITACOPBAL"_sym; }
        static const ::rt::Symbol& ODCTXTMAILATTACH() { return "ODCTXTMAILATTACH"_sym; }
        static const ::rt::Symbol& ODCMMAILATTACHMENT() { return "ODCMMAILATTACHMENT"_sym; }
    };

    // Declared without a body, as are the three after it. The scope can be named, so code that
    // merely refers to it compiles, but asking it for a member is a build error because the type
    // is incomplete.
    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::settings_pages

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::settings_pages::VIZOROZAVIZORUZ> : ::names::settings_pages::VIZOROZAVIZORUZ {};

// Written by cmake/declared_classes.py from src/settings/pages/qxpages.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace settings_pages {
// Gives the runtime names of the dialog, its pages and the company options window as functions
// that answer symbols, so code can send messages and find controls without writing strings. Each
// class has a struct of the same name under names::settings_pages, with Msg for members and Ctl
// for controls. The specializations of rt::ClassNames at the end tie each struct to its class,
// which needs no more than the forward declarations here. A wrong accessor name fails to compile,
// whereas a wrong string would fail only when the program runs.
class CSYSCONSTSYSTEMTAB;
class CSYSCONSTDEFAULTTAB;
class SYSCONSTSALESTAB;
class SYSCONSTPURCHASETAB;
class CSYSCONSTPOSTINGTAB;
class DEFQXCONST;
class COMPANYOPTIONWINDOW;
}  // namespace settings_pages

namespace names::settings_pages {

// CSYSCONSTSYSTEMTAB: its members, its controls.
struct CSYSCONSTSYSTEMTAB {
    // Holds what the class lists in RT_IVAR and RT_METHOD, fields first. The event handlers
    // LISTBOXSELECT and BUTTONCLICK are plain C++ overrides outside those lists, so they have no
    // accessor here.
    struct Msg {
        // Answers a reference, so the symbol made by the _sym literal has to outlive the call. The
        // same holds for every accessor below.
        static const ::rt::Symbol& TRNSRNAMEARRAY() { return "TRNSRNAMEARRAY"_sym; }
        static const ::rt::Symbol& TRNSRCODEARRAY() { return "TRNSRCODEARRAY"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& PBSERIES() { return "PBSERIES"_sym; }
        // SYSTEMPARAMOK tests for this method and then sends it, before anything is stored. A
        // false answer keeps the dialog open.
        static const ::rt::Symbol& SAVESYSTEMTAB() { return "SAVESYSTEMTAB"_sym; }
        // The five page structs each have this accessor with the same text. UPDATEQXCONST uses the
        // one from CSYSCONSTDEFAULTTAB for every page, so a page whose save method had another
        // name would be passed over without an error.
        static const ::rt::Symbol& SCSAVETAB() { return "SCSAVETAB"_sym; }
    };

    // The texts are the keys by which controls are looked up, so they must equal the names in the
    // window's control table. Two controls often share an ending and differ in the prefix, such as
    // ODCMMARGINRT and ODCSC_MARGINRT; these are separate controls and one cannot stand in for the
    // other.
    struct Ctl {
        static const ::rt::Symbol& ODCMCONTROLSTOCK() { return "ODCMCONTROLSTOCK"_sym; }
        static const ::rt::Symbol& ODCMMARGINRT() { return "ODCMMARGINRT"_sym; }
        static const ::rt::Symbol& ODCMADJQTYOPT() { return "ODCMADJQTYOPT"_sym; }
        static const ::rt::Symbol& ODCMADJQTYPROMPT() { return "ODCMADJQTYPROMPT"_sym; }
        // Shares its ending with the setting STRATEWIDTH, which the dialog records at opening. A
        // different value after saving makes UPDATEQXCONST ask the main window for
        // CHECKDBFFORVARIFY.
        static const ::rt::Symbol& ODCMSTRATEWIDTH() { return "ODCMSTRATEWIDTH"_sym; }
        static const ::rt::Symbol& ODCMITEMBYLOTNO() { return "ODCMITEMBYLOTNO"_sym; }
        static const ::rt::Symbol& ODCMFIRSTLOTNO() { return "ODCMFIRSTLOTNO"_sym; }
        static const ::rt::Symbol& ODCMBRASKASQZ() { return "ODCMBRASKASQZ"_sym; }
        static const ::rt::Symbol& ODCMUSEEXPIRY() { return "ODCMUSEEXPIRY"_sym; }
        static const ::rt::Symbol& ODCMEXPLIMIT() { return "ODCMEXPLIMIT"_sym; }
        static const ::rt::Symbol& ODCMDATEFOREXP() { return "ODCMDATEFOREXP"_sym; }
        // This name and the next two differ in one letter, F, L or M, and end like ODCMDATEFOREXP
        // above. Taking the wrong one still compiles, so check the letter when using them.
        static const ::rt::Symbol& OCCMFDATEFOREXP() { return "OCCMFDATEFOREXP"_sym; }
        static const ::rt::Symbol& OCCMLDATEFOREXP() { return "OCCMLDATEFOREXP"_sym; }
        static const ::rt::Symbol& OCCMMDATEFOREXP() { return "OCCMMDATEFOREXP"_sym; }
        static const ::rt::Symbol& ODCMTRNLOGSERIES() { return "ODCMTRNLOGSERIES"_sym; }
        // Not the same symbol as the method PBSERIES in Msg: this one finds a control, that one is
        // a message. The spellings differ by the leading OCC.
        static const ::rt::Symbol& OCCPBSERIES() { return "OCCPBSERIES"_sym; }
        static const ::rt::Symbol& ODCMHIDEMENUWINDOW() { return "ODCMHIDEMENUWINDOW"_sym; }
        // Has no M after ODC, unlike most names above it. The accessor and its text agree, so the
        // name has to be used exactly as written.
        static const ::rt::Symbol& ODCCASHCOUNTER() { return "ODCCASHCOUNTER"_sym; }
        static const ::rt::Symbol& ODCREMOVEPATIENTPRINT() { return "ODCREMOVEPATIENTPRINT"_sym; }
        static const ::rt::Symbol& ODCMWEBSITENAME() { return "ODCMWEBSITENAME"_sym; }
        static const ::rt::Symbol& ODCALLOWADDPRODUCT() { return "ODCALLOWADDPRODUCT"_sym; }
        static const ::rt::Symbol& ODCUSESLEBARRAY() { return "ODCUSESLEBARRAY"_sym; }
        static const ::rt::Symbol& ODCALLOWSRATE() { return "ODCALLOWSRATE"_sym; }
        // From here on come names that mostly repeat an ending from above with ODCSC_ in front.
        // Code that reads or writes a value should take care to use the name of the control that
        // holds it.
        static const ::rt::Symbol& ODCSC_CONTROLSTOCK() { return "ODCSC_CONTROLSTOCK"_sym; }
        static const ::rt::Symbol& ODCSC_MARGINRT() { return "ODCSC_MARGINRT"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT10() { return "ODCFIXEDTEXT10"_sym; }
        static const ::rt::Symbol& ODCADJSTOCKPROMPT() { return "ODCADJSTOCKPROMPT"_sym; }
        static const ::rt::Symbol& ODCSC_STRATEWIDTH() { return "ODCSC_STRATEWIDTH"_sym; }
        static const ::rt::Symbol& ODCSC_FIRSTLOTNO() { return "ODCSC_FIRSTLOTNO"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT11() { return "ODCFIXEDTEXT11"_sym; }
        static const ::rt::Symbol& ODCSC_TRNLOGSERIES() { return "ODCSC_TRNLOGSERIES"_sym; }
        static const ::rt::Symbol& ODCSC_UPLOADDATA() { return "ODCSC_UPLOADDATA"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX4() { return "ODCGROUPBOX4"_sym; }
    };

    // Declared but not defined, as are the three below: the class has no entries for these scopes.
    // Using a name inside one of them, such as Fld::X, is a compile error because the type is
    // incomplete. Being declared here, they are also found before scopes of the same name further
    // out or in a base.
    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// CSYSCONSTDEFAULTTAB: its members, its controls.
struct CSYSCONSTDEFAULTTAB {
    // Matches the RT_METHOD list of the class, which has no RT_IVAR. The private helper
    // show_series is not in that list, so it can be called from C++ inside the class but has no
    // symbol here.
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        // The message, as opposed to the control OCCPBSETDEFAULT below. Sending needs this one; a
        // control lookup needs the other.
        static const ::rt::Symbol& PBSETDEFAULT() { return "PBSETDEFAULT"_sym; }
        // The accessor UPDATEQXCONST uses for all the pages in its save order, not just for this
        // class. Removing or renaming it breaks the saving of the whole dialog.
        static const ::rt::Symbol& SCSAVETAB() { return "SCSAVETAB"_sym; }
    };

    // Names of this page's controls. They are looked up within one window or page, so a text that
    // also occurs in another struct does not clash with it.
    struct Ctl {
        static const ::rt::Symbol& ODCMBUSINESSTYPE() { return "ODCMBUSINESSTYPE"_sym; }
        static const ::rt::Symbol& OCCPBSETDEFAULT() { return "OCCPBSETDEFAULT"_sym; }
        static const ::rt::Symbol& ODCMSTDMSG() { return "ODCMSTDMSG"_sym; }
        // Forms a pair with ODCMSTDDTNAME: the same stem, once with CD and once with NAME. The two
        // are separate controls and need separate lookups.
        static const ::rt::Symbol& ODCMSTDDTCD() { return "ODCMSTDDTCD"_sym; }
        static const ::rt::Symbol& ODCMSTDDTNAME() { return "ODCMSTDDTNAME"_sym; }
        static const ::rt::Symbol& ODCMPDCDGENBLK() { return "ODCMPDCDGENBLK"_sym; }
        static const ::rt::Symbol& ODCMREGNOPROMPT() { return "ODCMREGNOPROMPT"_sym; }
        static const ::rt::Symbol& ODCMPRINTREGDATES() { return "ODCMPRINTREGDATES"_sym; }
        static const ::rt::Symbol& ODCMPTPRMPT() { return "ODCMPTPRMPT"_sym; }
        static const ::rt::Symbol& ODCMDTPRMPT() { return "ODCMDTPRMPT"_sym; }
        static const ::rt::Symbol& ODCMEXTRAFPROMPT() { return "ODCMEXTRAFPROMPT"_sym; }
        // Ends like the setting EXTRAFWIDTH, another of the values recorded at opening. If it was
        // 10 and is 12 after saving, UPDATEQXCONST asks for the table check; the prompt control
        // above has no such effect there.
        static const ::rt::Symbol& ODCMEXTRAFWIDTH() { return "ODCMEXTRAFWIDTH"_sym; }
        static const ::rt::Symbol& ODCMSPPRMPT() { return "ODCMSPPRMPT"_sym; }
        static const ::rt::Symbol& ODCMRSTPRMPT() { return "ODCMRSTPRMPT"_sym; }
        static const ::rt::Symbol& ODCMLTPRMPT() { return "ODCMLTPRMPT"_sym; }
        static const ::rt::Symbol& ODCMLTABRV() { return "ODCMLTABRV"_sym; }
        static const ::rt::Symbol& ODCMGENERICPRMPT() { return "ODCMGENERICPRMPT"_sym; }
        // Ends in DRMPT where its neighbours end in PRMPT. Accessor and text share this spelling,
        // so a search for PRMPT does not find it.
        static const ::rt::Symbol& ODCMSCHEDULEDRMPT() { return "ODCMSCHEDULEDRMPT"_sym; }
        static const ::rt::Symbol& ODCMBHPRMPT() { return "ODCMBHPRMPT"_sym; }
        static const ::rt::Symbol& ODCMSTRIPPRMPT() { return "ODCMSTRIPPRMPT"_sym; }
        static const ::rt::Symbol& ODCMTABPRMPT() { return "ODCMTABPRMPT"_sym; }
        static const ::rt::Symbol& ODCMTRADERTPRMPT() { return "ODCMTRADERTPRMPT"_sym; }
        static const ::rt::Symbol& ODCMUDF1PRMPT() { return "ODCMUDF1PRMPT"_sym; }
        static const ::rt::Symbol& ODCMUDF2PRMPT() { return "ODCMUDF2PRMPT"_sym; }
        static const ::rt::Symbol& ODCGBSERIES() { return "ODCGBSERIES"_sym; }
        // Starts five pairs, each an ODCSC_ name followed by an ODCM name with the same stem and
        // SR at the end: ODCSC_CASHMEMO goes with ODCMCASHMEMOSR, ODCSC_BPLCARDMEMO with
        // ODCMBPLCARDMEMOSR. A further series would need both names.
        static const ::rt::Symbol& ODCSC_CASHMEMO() { return "ODCSC_CASHMEMO"_sym; }
        static const ::rt::Symbol& ODCMCASHMEMOSR() { return "ODCMCASHMEMOSR"_sym; }
        static const ::rt::Symbol& ODCSC_CREDITMEMO() { return "ODCSC_CREDITMEMO"_sym; }
        static const ::rt::Symbol& ODCMCREDITMEMOSR() { return "ODCMCREDITMEMOSR"_sym; }
        static const ::rt::Symbol& ODCSC_PANSIONERMEMO() { return "ODCSC_PANSIONERMEMO"_sym; }
        static const ::rt::Symbol& ODCMPANSIONERMEMOSR() { return "ODCMPANSIONERMEMOSR"_sym; }
        static const ::rt::Symbol& ODCSC_GENERALISTMEMO() { return "ODCSC_GENERALISTMEMO"_sym; }
        static const ::rt::Symbol& ODCMGENERALISTMEMOSR() { return "ODCMGENERALISTMEMOSR"_sym; }
        static const ::rt::Symbol& ODCSC_BPLCARDMEMO() { return "ODCSC_BPLCARDMEMO"_sym; }
        static const ::rt::Symbol& ODCMBPLCARDMEMOSR() { return "ODCMBPLCARDMEMOSR"_sym; }
        static const ::rt::Symbol& ODCGBDATASOURCE() { return "ODCGBDATASOURCE"_sym; }
        // This name and ODCODBCDATANAME below are easily confused, as both start with ODCODBCDATA.
        // They name two different controls.
        static const ::rt::Symbol& ODCODBCDATASOURCE() { return "ODCODBCDATASOURCE"_sym; }
        static const ::rt::Symbol& ODCODBCDATANAME() { return "ODCODBCDATANAME"_sym; }
        static const ::rt::Symbol& ODCSC_TABLE() { return "ODCSC_TABLE"_sym; }
        static const ::rt::Symbol& ODCODBCTABLE() { return "ODCODBCTABLE"_sym; }
        static const ::rt::Symbol& ODCSC_USER() { return "ODCSC_USER"_sym; }
        static const ::rt::Symbol& ODCODBCUSERNAME() { return "ODCODBCUSERNAME"_sym; }
        static const ::rt::Symbol& ODCSC_PASSWORD() { return "ODCSC_PASSWORD"_sym; }
        static const ::rt::Symbol& ODCODBCPASSWORD() { return "ODCODBCPASSWORD"_sym; }
        static const ::rt::Symbol& ODCUPLOADDATE() { return "ODCUPLOADDATE"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// SYSCONSTSALESTAB: its members, its controls.
struct SYSCONSTSALESTAB {
    // The page has no runtime fields and no check of its own for OK; of these three the dialog
    // sends SCSAVETAB. The handlers BUTTONCLICK and LISTBOXSELECT are C++ overrides without a
    // symbol here.
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SCSAVETAB() { return "SCSAVETAB"_sym; }
    };

    // The largest set of control names in these structs. The spelling has to follow the page's
    // control table; the order of the accessors has no effect on lookup.
    struct Ctl {
        static const ::rt::Symbol& ODCMFIXEDLENGTH() { return "ODCMFIXEDLENGTH"_sym; }
        static const ::rt::Symbol& ODCMSALRTBASIS() { return "ODCMSALRTBASIS"_sym; }
        static const ::rt::Symbol& ODCMROUNDOFF() { return "ODCMROUNDOFF"_sym; }
        static const ::rt::Symbol& ODCMRNDEFFDATE() { return "ODCMRNDEFFDATE"_sym; }
        // Differs from the next accessor by one final R. Both compile in either place, so a mix-up
        // shows only as the wrong control being read or written.
        static const ::rt::Symbol& ODCMSSTARTINVSR() { return "ODCMSSTARTINVSR"_sym; }
        static const ::rt::Symbol& ODCMSSTARTINVSRR() { return "ODCMSSTARTINVSRR"_sym; }
        static const ::rt::Symbol& ODCMITEMBYBHNO() { return "ODCMITEMBYBHNO"_sym; }
        static const ::rt::Symbol& ODCMSECRETESR() { return "ODCMSECRETESR"_sym; }
        static const ::rt::Symbol& ODCMBHSELECTION() { return "ODCMBHSELECTION"_sym; }
        static const ::rt::Symbol& ODCMHIDDENSR() { return "ODCMHIDDENSR"_sym; }
        static const ::rt::Symbol& ODCMNEGQTYBATCH() { return "ODCMNEGQTYBATCH"_sym; }
        static const ::rt::Symbol& ODCMDIRECTPTLIST() { return "ODCMDIRECTPTLIST"_sym; }
        static const ::rt::Symbol& ODCMPOSTBILLBYBILL() { return "ODCMPOSTBILLBYBILL"_sym; }
        static const ::rt::Symbol& ODCMUSECASHREGNO() { return "ODCMUSECASHREGNO"_sym; }
        // The same text appears in COMPANYOPTIONWINDOW. The lookup starts from a window or page,
        // so each finds its own control; use the accessor from the struct of the class at hand.
        static const ::rt::Symbol& ODCMBILLRT() { return "ODCMBILLRT"_sym; }
        static const ::rt::Symbol& ODCMFOCUSONOK() { return "ODCMFOCUSONOK"_sym; }
        static const ::rt::Symbol& ODCMDOCTORBYCD() { return "ODCMDOCTORBYCD"_sym; }
        static const ::rt::Symbol& ODCMPOSTDTLDISC() { return "ODCMPOSTDTLDISC"_sym; }
        // COMPANYOPTIONWINDOW has a similar name without the M, ODCCOMPOSITION. The texts differ,
        // so code moved between the two classes must change the accessor as well.
        static const ::rt::Symbol& ODCMCOMPOSITION() { return "ODCMCOMPOSITION"_sym; }
        static const ::rt::Symbol& ODCMALLOWMODIFY() { return "ODCMALLOWMODIFY"_sym; }
        static const ::rt::Symbol& ODCMSECRETEWHSR() { return "ODCMSECRETEWHSR"_sym; }
        static const ::rt::Symbol& ODCMALLOWCANCEL() { return "ODCMALLOWCANCEL"_sym; }
        static const ::rt::Symbol& ODCMPOSTWHSALE() { return "ODCMPOSTWHSALE"_sym; }
        static const ::rt::Symbol& ODCSC_WBILLRT() { return "ODCSC_WBILLRT"_sym; }
        static const ::rt::Symbol& ODCMWBILLRT() { return "ODCMWBILLRT"_sym; }
        static const ::rt::Symbol& ODCMSHOWPROFIT() { return "ODCMSHOWPROFIT"_sym; }
        static const ::rt::Symbol& ODCMSHOWMINLVL() { return "ODCMSHOWMINLVL"_sym; }
        static const ::rt::Symbol& ODCMSALECHLNDAYS() { return "ODCMSALECHLNDAYS"_sym; }
        static const ::rt::Symbol& ODCMSTAYSP() { return "ODCMSTAYSP"_sym; }
        static const ::rt::Symbol& ODCMPRINTINCTAX() { return "ODCMPRINTINCTAX"_sym; }
        static const ::rt::Symbol& ODCMPRINTINADD() { return "ODCMPRINTINADD"_sym; }
        static const ::rt::Symbol& ODCMEDITRATE() { return "ODCMEDITRATE"_sym; }
        static const ::rt::Symbol& ODCMLOCKF7() { return "ODCMLOCKF7"_sym; }
        static const ::rt::Symbol& ODCMPRINTDIRECT() { return "ODCMPRINTDIRECT"_sym; }
        static const ::rt::Symbol& ODCMASKCOUNTER() { return "ODCMASKCOUNTER"_sym; }
        static const ::rt::Symbol& ODCMEDITINVSR() { return "ODCMEDITINVSR"_sym; }
        static const ::rt::Symbol& ODCMEDITADJ() { return "ODCMEDITADJ"_sym; }
        static const ::rt::Symbol& ODCMEDITDISC() { return "ODCMEDITDISC"_sym; }
        static const ::rt::Symbol& ODCMEDITDTLDISC() { return "ODCMEDITDTLDISC"_sym; }
        static const ::rt::Symbol& ODCMEDITCASHRCPT() { return "ODCMEDITCASHRCPT"_sym; }
        static const ::rt::Symbol& ODCMEDITCASHADDR() { return "ODCMEDITCASHADDR"_sym; }
        // Starts a set of ten names ending with ODCGBTRANSFEROUT. The ten after it repeat the set
        // with EXP added, so ODCMTROTAX has the counterpart ODCMTROTAXEXP. A control added to one
        // set usually calls for a look at the other.
        static const ::rt::Symbol& ODCSC_TROSR() { return "ODCSC_TROSR"_sym; }
        static const ::rt::Symbol& ODCMTROSR() { return "ODCMTROSR"_sym; }
        static const ::rt::Symbol& ODCSC_TROTAX() { return "ODCSC_TROTAX"_sym; }
        static const ::rt::Symbol& ODCMTROTAX() { return "ODCMTROTAX"_sym; }
        static const ::rt::Symbol& ODCMPOSTTRO() { return "ODCMPOSTTRO"_sym; }
        static const ::rt::Symbol& ODCSC_TROBILLRT() { return "ODCSC_TROBILLRT"_sym; }
        static const ::rt::Symbol& ODCMTROBILLRT() { return "ODCMTROBILLRT"_sym; }
        static const ::rt::Symbol& ODCSC_TROPRMPT() { return "ODCSC_TROPRMPT"_sym; }
        static const ::rt::Symbol& ODCMTROPRMPT() { return "ODCMTROPRMPT"_sym; }
        static const ::rt::Symbol& ODCGBTRANSFEROUT() { return "ODCGBTRANSFEROUT"_sym; }
        static const ::rt::Symbol& ODCSC_TROSREXP() { return "ODCSC_TROSREXP"_sym; }
        static const ::rt::Symbol& ODCMTROSREXP() { return "ODCMTROSREXP"_sym; }
        static const ::rt::Symbol& ODCSC_TROTAXEXP() { return "ODCSC_TROTAXEXP"_sym; }
        static const ::rt::Symbol& ODCMTROTAXEXP() { return "ODCMTROTAXEXP"_sym; }
        static const ::rt::Symbol& ODCMPOSTTROEXP() { return "ODCMPOSTTROEXP"_sym; }
        static const ::rt::Symbol& ODCSC_TROBILLRTEXP() { return "ODCSC_TROBILLRTEXP"_sym; }
        static const ::rt::Symbol& ODCMTROBILLRTEXP() { return "ODCMTROBILLRTEXP"_sym; }
        static const ::rt::Symbol& ODCSC_TROPRMPTEXP() { return "ODCSC_TROPRMPTEXP"_sym; }
        static const ::rt::Symbol& ODCMTROPRMPTEXP() { return "ODCMTROPRMPTEXP"_sym; }
        static const ::rt::Symbol& ODCGBTRANSFEROUTEXP() { return "ODCGBTRANSFEROUTEXP"_sym; }
        // The last four names are two pairs, SR and DISC, first for CASHSALES and then for
        // CASHSALESRTN. The pairs differ only by RTN in the middle.
        static const ::rt::Symbol& ODCMCASHSALESSR() { return "ODCMCASHSALESSR"_sym; }
        static const ::rt::Symbol& ODCMCASHSALESDISC() { return "ODCMCASHSALESDISC"_sym; }
        static const ::rt::Symbol& ODCMCASHSALESRTNSR() { return "ODCMCASHSALESRTNSR"_sym; }
        static const ::rt::Symbol& ODCMCASHSALESRTNDISC() { return "ODCMCASHSALESRTNDISC"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// SYSCONSTPURCHASETAB: its members, its controls.
struct SYSCONSTPURCHASETAB {
    // Lists what the class registers. The page declares no event handlers of its own, so these
    // three are all the methods it adds.
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SCSAVETAB() { return "SCSAVETAB"_sym; }
    };

    // Control names of this page. Several have a near twin on the sales page, such as
    // ODCMPSTARTINVSR here and ODCMSSTARTINVSR there, where one letter separates them.
    struct Ctl {
        static const ::rt::Symbol& ODCMINCLUDETPR() { return "ODCMINCLUDETPR"_sym; }
        static const ::rt::Symbol& ODCMPSTARTINVSR() { return "ODCMPSTARTINVSR"_sym; }
        static const ::rt::Symbol& ODCMPSTARTINVSRR() { return "ODCMPSTARTINVSRR"_sym; }
        // COMPANYOPTIONWINDOW spells its control ODCINCLUDEVAT, without the M. The two texts are
        // different keys.
        static const ::rt::Symbol& ODCMINCLUDEVAT() { return "ODCMINCLUDEVAT"_sym; }
        static const ::rt::Symbol& ODCMPURRTBASIS() { return "ODCMPURRTBASIS"_sym; }
        static const ::rt::Symbol& ODCMPITRADERATE() { return "ODCMPITRADERATE"_sym; }
        static const ::rt::Symbol& ODCMSECRETEPURSR() { return "ODCMSECRETEPURSR"_sym; }
        static const ::rt::Symbol& ODCMPIMODIFY() { return "ODCMPIMODIFY"_sym; }
        static const ::rt::Symbol& ODCMHIDDENPURSR() { return "ODCMHIDDENPURSR"_sym; }
        static const ::rt::Symbol& ODCMPICANCEL() { return "ODCMPICANCEL"_sym; }
        static const ::rt::Symbol& ODCSC_POSTPURCH() { return "ODCSC_POSTPURCH"_sym; }
        static const ::rt::Symbol& ODCMPOSTPURCH() { return "ODCMPOSTPURCH"_sym; }
        // The letters stand as EXRTA in both accessor and text. They must stay alike with the
        // control table, or the lookup finds nothing.
        static const ::rt::Symbol& ODCEXRTAINPURCHASE() { return "ODCEXRTAINPURCHASE"_sym; }
        static const ::rt::Symbol& ODCUSEQTYSCHEME() { return "ODCUSEQTYSCHEME"_sym; }
        static const ::rt::Symbol& ODCMPURCHLNDAYS() { return "ODCMPURCHLNDAYS"_sym; }
        static const ::rt::Symbol& ODCGBEDITCONTROL() { return "ODCGBEDITCONTROL"_sym; }
        // This name and the next two end like the settings EDITLOTDISC, EDITDISCTYPE and
        // EDITSCHDISC. The dialog records those three as true or false at opening, and a change in
        // one of them is enough for UPDATEQXCONST to send CHECKDBFFORVARIFY.
        static const ::rt::Symbol& ODCMEDITLOTDISC() { return "ODCMEDITLOTDISC"_sym; }
        static const ::rt::Symbol& ODCMEDITDISCTYPE() { return "ODCMEDITDISCTYPE"_sym; }
        static const ::rt::Symbol& ODCMEDITSCHDISC() { return "ODCMEDITSCHDISC"_sym; }
        static const ::rt::Symbol& ODCMALLOWEXPIMP() { return "ODCMALLOWEXPIMP"_sym; }
        // Six names from here, then the same six with EXP at the end: ODCMTRITAX and
        // ODCMTRITAXEXP, for example. Unlike the TRO names of the sales page, this set has no
        // ODCSC_ names in it.
        static const ::rt::Symbol& ODCGBTRANSFERIN() { return "ODCGBTRANSFERIN"_sym; }
        static const ::rt::Symbol& ODCMTRISR() { return "ODCMTRISR"_sym; }
        static const ::rt::Symbol& ODCMTRITAX() { return "ODCMTRITAX"_sym; }
        static const ::rt::Symbol& ODCMPOSTTRI() { return "ODCMPOSTTRI"_sym; }
        static const ::rt::Symbol& ODCMTRIBILLRT() { return "ODCMTRIBILLRT"_sym; }
        static const ::rt::Symbol& ODCMTRIPRMPT() { return "ODCMTRIPRMPT"_sym; }
        static const ::rt::Symbol& ODCGBTRANSFERINEXP() { return "ODCGBTRANSFERINEXP"_sym; }
        static const ::rt::Symbol& ODCMTRISREXP() { return "ODCMTRISREXP"_sym; }
        static const ::rt::Symbol& ODCMTRITAXEXP() { return "ODCMTRITAXEXP"_sym; }
        static const ::rt::Symbol& ODCMPOSTTRIEXP() { return "ODCMPOSTTRIEXP"_sym; }
        static const ::rt::Symbol& ODCMTRIBILLRTEXP() { return "ODCMTRIBILLRTEXP"_sym; }
        static const ::rt::Symbol& ODCMTRIPRMPTEXP() { return "ODCMTRIPRMPTEXP"_sym; }
        static const ::rt::Symbol& ODCPIDISCBASIS() { return "ODCPIDISCBASIS"_sym; }
        static const ::rt::Symbol& ODCPILAST3HIST() { return "ODCPILAST3HIST"_sym; }
        static const ::rt::Symbol& ODCDEFAULTCURSOR() { return "ODCDEFAULTCURSOR"_sym; }
        static const ::rt::Symbol& ODCSHOWMARGINMSG() { return "ODCSHOWMARGINMSG"_sym; }
        static const ::rt::Symbol& ODCAPPEXDUTY() { return "ODCAPPEXDUTY"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// CSYSCONSTPOSTINGTAB: its members, its controls.
struct CSYSCONSTPOSTINGTAB {
    // Besides SCSAVETAB this page registers SAVEPOSTINGTAB, so it takes part twice in an OK: once
    // in the checks and once in the saving.
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        // Sent by SYSTEMPARAMOK after the System page has agreed. A false answer stops the OK
        // before UPDATEQXCONST runs, so no SCSAVETAB is sent.
        static const ::rt::Symbol& SAVEPOSTINGTAB() { return "SAVEPOSTINGTAB"_sym; }
        static const ::rt::Symbol& SCSAVETAB() { return "SCSAVETAB"_sym; }
    };

    // Most names come in threes with one stem: ODCSC_DISCAC, ODCMDISCAC and ODCMDISCACNAME. The
    // last two match the two arguments of CHECKPOSTACCODE, the code control first and the name
    // control second.
    struct Ctl {
        static const ::rt::Symbol& ODCGBSPOSTAC() { return "ODCGBSPOSTAC"_sym; }
        static const ::rt::Symbol& ODCSC_DISCAC() { return "ODCSC_DISCAC"_sym; }
        static const ::rt::Symbol& ODCMDISCAC() { return "ODCMDISCAC"_sym; }
        static const ::rt::Symbol& ODCMDISCACNAME() { return "ODCMDISCACNAME"_sym; }
        static const ::rt::Symbol& ODCSC_OTHADJAC() { return "ODCSC_OTHADJAC"_sym; }
        static const ::rt::Symbol& ODCMOTHADJAC() { return "ODCMOTHADJAC"_sym; }
        static const ::rt::Symbol& ODCMOTHADJACNAME() { return "ODCMOTHADJACNAME"_sym; }
        static const ::rt::Symbol& ODCSC_SRTNAC() { return "ODCSC_SRTNAC"_sym; }
        static const ::rt::Symbol& ODCMSRTNAC() { return "ODCMSRTNAC"_sym; }
        static const ::rt::Symbol& ODCMSRTNACNAME() { return "ODCMSRTNACNAME"_sym; }
        static const ::rt::Symbol& ODCSC_ROUNDOFFAC() { return "ODCSC_ROUNDOFFAC"_sym; }
        static const ::rt::Symbol& ODCMROUNDOFFAC() { return "ODCMROUNDOFFAC"_sym; }
        static const ::rt::Symbol& ODCMROUNDOFFACNAME() { return "ODCMROUNDOFFACNAME"_sym; }
        // Starts the names with W. They repeat three of the four stems above, DISCAC, OTHADJAC and
        // ROUNDOFFAC; there is no W name for SRTNAC, so code that loops over both groups cannot
        // assume equal lengths.
        static const ::rt::Symbol& ODCGBWPOSTAC() { return "ODCGBWPOSTAC"_sym; }
        static const ::rt::Symbol& ODCSC_WDISCAC() { return "ODCSC_WDISCAC"_sym; }
        static const ::rt::Symbol& ODCMWDISCAC() { return "ODCMWDISCAC"_sym; }
        static const ::rt::Symbol& ODCMWDISCACNAME() { return "ODCMWDISCACNAME"_sym; }
        static const ::rt::Symbol& ODCSC_WOTHADJAC() { return "ODCSC_WOTHADJAC"_sym; }
        static const ::rt::Symbol& ODCMWOTHADJAC() { return "ODCMWOTHADJAC"_sym; }
        static const ::rt::Symbol& ODCMWOTHADJACNAME() { return "ODCMWOTHADJACNAME"_sym; }
        static const ::rt::Symbol& ODCSC_WROUNDOFFAC() { return "ODCSC_WROUNDOFFAC"_sym; }
        static const ::rt::Symbol& ODCMWROUNDOFFAC() { return "ODCMWROUNDOFFAC"_sym; }
        static const ::rt::Symbol& ODCMWROUNDOFFACNAME() { return "ODCMWROUNDOFFACNAME"_sym; }
        // This name and the twelve after it appear with the same texts in COMPANYOPTIONWINDOW,
        // which has its own accessors for them. A change of spelling here does not carry over to
        // that struct.
        static const ::rt::Symbol& ODCGBPPOSTAC() { return "ODCGBPPOSTAC"_sym; }
        static const ::rt::Symbol& ODCSC_PDISCAC() { return "ODCSC_PDISCAC"_sym; }
        static const ::rt::Symbol& ODCMPDISCAC() { return "ODCMPDISCAC"_sym; }
        static const ::rt::Symbol& ODCMPDISCACNAME() { return "ODCMPDISCACNAME"_sym; }
        static const ::rt::Symbol& ODCSC_POTHADJAC() { return "ODCSC_POTHADJAC"_sym; }
        static const ::rt::Symbol& ODCMPOTHADJAC() { return "ODCMPOTHADJAC"_sym; }
        static const ::rt::Symbol& ODCMPOTHADJACNAME() { return "ODCMPOTHADJACNAME"_sym; }
        static const ::rt::Symbol& ODCSC_PAMTDIFFAC() { return "ODCSC_PAMTDIFFAC"_sym; }
        static const ::rt::Symbol& ODCMPAMTDIFFAC() { return "ODCMPAMTDIFFAC"_sym; }
        static const ::rt::Symbol& ODCMPAMTDIFFACNAME() { return "ODCMPAMTDIFFACNAME"_sym; }
        static const ::rt::Symbol& ODCSC_PTAXDIFFAC() { return "ODCSC_PTAXDIFFAC"_sym; }
        static const ::rt::Symbol& ODCMPTAXDIFFAC() { return "ODCMPTAXDIFFAC"_sym; }
        static const ::rt::Symbol& ODCMPTAXDIFFACNAME() { return "ODCMPTAXDIFFACNAME"_sym; }
        static const ::rt::Symbol& ODCACGROUP() { return "ODCACGROUP"_sym; }
        static const ::rt::Symbol& ODCSC_SUPSCH() { return "ODCSC_SUPSCH"_sym; }
        // The underscore sits before SCH here but after ODCSC in the name above, so one text
        // cannot be made from the other by swapping the prefix alone.
        static const ::rt::Symbol& ODCMSUP_SCH() { return "ODCMSUP_SCH"_sym; }
        static const ::rt::Symbol& ODCSC_PATSCH() { return "ODCSC_PATSCH"_sym; }
        static const ::rt::Symbol& ODCMPAT_SCH() { return "ODCMPAT_SCH"_sym; }
        static const ::rt::Symbol& ODCSC_CUSTSCH() { return "ODCSC_CUSTSCH"_sym; }
        static const ::rt::Symbol& ODCMCUST_SCH() { return "ODCMCUST_SCH"_sym; }
        // ODCSC_PATSCH1 and ODCSC_PATSCH2 have no ODCM name with the same ending. The names after
        // them are ODCMDISCAC_SCH and ODCMPOSTAC_SCH, so the pairing by stem used above does not
        // hold here.
        static const ::rt::Symbol& ODCSC_PATSCH1() { return "ODCSC_PATSCH1"_sym; }
        static const ::rt::Symbol& ODCMDISCAC_SCH() { return "ODCMDISCAC_SCH"_sym; }
        static const ::rt::Symbol& ODCSC_PATSCH2() { return "ODCSC_PATSCH2"_sym; }
        static const ::rt::Symbol& ODCMPOSTAC_SCH() { return "ODCMPOSTAC_SCH"_sym; }
        static const ::rt::Symbol& ODCSC_STARTINVSR() { return "ODCSC_STARTINVSR"_sym; }
        static const ::rt::Symbol& ODCMPOSTSERIES() { return "ODCMPOSTSERIES"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// DEFQXCONST: its members, its controls.
struct DEFQXCONST {
    // The fields PEDITDISCTYPE to PBATCHNOWIDTH are missing because the class does not list them
    // in RT_IVAR: they are plain C++ members and have no accessor here. The class's own symbol is
    // not here either; it comes from the cls scope, as in
    // names::settings_pages::cls::DEFQXCONST().
    struct Msg {
        static const ::rt::Symbol& RTNVAL() { return "RTNVAL"_sym; }
        static const ::rt::Symbol& LFIRSTTIME() { return "LFIRSTTIME"_sym; }
        // The eight page fields, in the same order as the tabs. A field stays nil when its page
        // class is not registered, so code reading one through its symbol must allow for that.
        static const ::rt::Symbol& OTPCSYSCONSTSYSTEMTAB() { return "OTPCSYSCONSTSYSTEMTAB"_sym; }
        static const ::rt::Symbol& OTPCSYSCONSTDEFAULTTAB() { return "OTPCSYSCONSTDEFAULTTAB"_sym; }
        static const ::rt::Symbol& OTPSYSCONSTSALESTAB() { return "OTPSYSCONSTSALESTAB"_sym; }
        static const ::rt::Symbol& OTPSYSCONSTPURCHASETAB() { return "OTPSYSCONSTPURCHASETAB"_sym; }
        static const ::rt::Symbol& OTPCSYSCONSTPOSTINGTAB() { return "OTPCSYSCONSTPOSTINGTAB"_sym; }
        static const ::rt::Symbol& OTPVIZOROZAVIZORUZ() { return "OTPVIZOROZAVIZORUZ"_sym; }
        static const ::rt::Symbol& OTPSYSCONSTCOLORTAB() { return "OTPSYSCONSTCOLORTAB"_sym; }
        static const ::rt::Symbol& OTPSYSCONSTPRINTERTAB() { return "OTPSYSCONSTPRINTERTAB"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& SYSTEMPARAMOK() { return "SYSTEMPARAMOK"_sym; }
        // Saves without the two page checks, which belong to SYSTEMPARAMOK, and leaves the dialog
        // open. Sending this message is therefore not the same as sending SYSTEMPARAMOK.
        static const ::rt::Symbol& UPDATEQXCONST() { return "UPDATEQXCONST"_sym; }
        static const ::rt::Symbol& CANCELQXCONST() { return "CANCELQXCONST"_sym; }
    };

    // These four texts must equal the names in kControls in qxdialog.cpp, where the controls are
    // declared as string literals. A change to one side alone compiles, but the lookup then finds
    // no control.
    struct Ctl {
        static const ::rt::Symbol& OCCUPDATEQXCONST() { return "OCCUPDATEQXCONST"_sym; }
        static const ::rt::Symbol& OCCCANCELQXCONST() { return "OCCCANCELQXCONST"_sym; }
        // SHOW uses this name to put the focus on the OK button before the window appears.
        static const ::rt::Symbol& OCCSYSTEMPARAMOK() { return "OCCSYSTEMPARAMOK"_sym; }
        // INIT looks this control up to append the pages and select the first one, and POSTINIT
        // looks it up again to set the focus.
        static const ::rt::Symbol& ODCSYSCONSTTAB() { return "ODCSYSCONSTTAB"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// COMPANYOPTIONWINDOW: its members, its controls.
struct COMPANYOPTIONWINDOW {
    // RTNVAL has the same text as in DEFQXCONST, and in both classes the field starts as false.
    // The three event handlers and the private ctl() are not registered and so have no symbol.
    struct Msg {
        static const ::rt::Symbol& RTNVAL() { return "RTNVAL"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    };

    // Part of these names also belong to the posting page and ODCMBILLRT also to the sales page.
    // Keeping a scope per class lets the texts repeat without a conflict in C++.
    struct Ctl {
        static const ::rt::Symbol& ODCCOMPOSITION() { return "ODCCOMPOSITION"_sym; }
        static const ::rt::Symbol& ODCINCLUDEVAT() { return "ODCINCLUDEVAT"_sym; }
        static const ::rt::Symbol& ODCMPDISCAC() { return "ODCMPDISCAC"_sym; }
        static const ::rt::Symbol& ODCMPDISCACNAME() { return "ODCMPDISCACNAME"_sym; }
        static const ::rt::Symbol& ODCMPOTHADJAC() { return "ODCMPOTHADJAC"_sym; }
        static const ::rt::Symbol& ODCMPOTHADJACNAME() { return "ODCMPOTHADJACNAME"_sym; }
        static const ::rt::Symbol& ODCMPAMTDIFFAC() { return "ODCMPAMTDIFFAC"_sym; }
        static const ::rt::Symbol& ODCMPAMTDIFFACNAME() { return "ODCMPAMTDIFFACNAME"_sym; }
        static const ::rt::Symbol& ODCMPTAXDIFFAC() { return "ODCMPTAXDIFFAC"_sym; }
        static const ::rt::Symbol& ODCMPTAXDIFFACNAME() { return "ODCMPTAXDIFFACNAME"_sym; }
        // The control's name; the method of this window is PBOK in Msg. OCCDESTROY below has no
        // such partner in this struct, since the class does not register a DESTROY of its own.
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
        static const ::rt::Symbol& ODCMBILLRT() { return "ODCMBILLRT"_sym; }
        static const ::rt::Symbol& ODCGBPPOSTAC() { return "ODCGBPPOSTAC"_sym; }
        static const ::rt::Symbol& ODCSC_PDISCAC() { return "ODCSC_PDISCAC"_sym; }
        static const ::rt::Symbol& ODCSC_POTHADJAC() { return "ODCSC_POTHADJAC"_sym; }
        static const ::rt::Symbol& ODCSC_PAMTDIFFAC() { return "ODCSC_PAMTDIFFAC"_sym; }
        static const ::rt::Symbol& ODCSC_PTAXDIFFAC() { return "ODCSC_PTAXDIFFAC"_sym; }
        static const ::rt::Symbol& ODCSC_BILLRT() { return "ODCSC_BILLRT"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::settings_pages

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::settings_pages::CSYSCONSTSYSTEMTAB> : ::names::settings_pages::CSYSCONSTSYSTEMTAB {};
// The struct is empty because it adds nothing: it inherits Msg, Ctl and the undefined scopes from
// the names struct, publicly, as structs do by default.
template <>
struct rt::ClassNames<::settings_pages::CSYSCONSTDEFAULTTAB> : ::names::settings_pages::CSYSCONSTDEFAULTTAB {};
// The leading :: on both names matters to the reader: the template argument is the class in
// settings_pages, the base is the struct of the same name in names::settings_pages.
template <>
struct rt::ClassNames<::settings_pages::SYSCONSTSALESTAB> : ::names::settings_pages::SYSCONSTSALESTAB {};
template <>
struct rt::ClassNames<::settings_pages::SYSCONSTPURCHASETAB> : ::names::settings_pages::SYSCONSTPURCHASETAB {};
// A specialization must be visible before its first use would instantiate the general template.
// That is why qxpages.h includes this header ahead of the class definitions.
template <>
struct rt::ClassNames<::settings_pages::CSYSCONSTPOSTINGTAB> : ::names::settings_pages::CSYSCONSTPOSTINGTAB {};
template <>
struct rt::ClassNames<::settings_pages::DEFQXCONST> : ::names::settings_pages::DEFQXCONST {};
// A class added to qxpages.h needs its own forward declaration, names struct and specialization;
// these come from the build step, which reads the class's declarations.
template <>
struct rt::ClassNames<::settings_pages::COMPANYOPTIONWINDOW> : ::names::settings_pages::COMPANYOPTIONWINDOW {};

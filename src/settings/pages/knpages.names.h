// Written by cmake/declared_classes.py from src/settings/pages/knpages.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace settings_pages {
// These declarations are enough for the ClassNames specializations at the end, which only need the
// classes' names. The full definitions come later, in knpages.h, which includes this header first;
// including that one here would make a circle.
class SYSCONSTDEFAULTTAB;
class SYSCONSTEDITCONTROLTAB;
class SYSCONSTPROMPTTAB;
class SYSCONSTPOSTINGTAB;
class DEFKNCONST;
}  // namespace settings_pages

namespace names::settings_pages {

// SYSCONSTDEFAULTTAB: its members, its controls.
struct SYSCONSTDEFAULTTAB {
    // Holds the names given to RT_METHOD in the class. BUTTONCLICK is overridden there but not
    // listed in RT_METHOD, so it has no accessor here.
    struct Msg {
        // Each accessor answers a reference to the symbol made from the literal, so the symbol has
        // to outlive the call. Being a function, it can be used by address in a constant table, as
        // kBindings does with &Ctl::ODCMEDTPRICE, and the symbol is fetched only when the table's
        // user calls it.
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SCSAVETAB() { return "SCSAVETAB"_sym; }
    };

    // Control names are kept apart from the Msg names, so a control and a method could carry the
    // same name without a clash. The accessor's name and its literal are spelled alike; the
    // literal is what a lookup by symbol uses, so the two must stay equal.
    struct Ctl {
        static const ::rt::Symbol& ODCMDEFAULTBATCH() { return "ODCMDEFAULTBATCH"_sym; }
        static const ::rt::Symbol& ODCMSTD_TXTYPE() { return "ODCMSTD_TXTYPE"_sym; }
        static const ::rt::Symbol& ODCMSTD_SP() { return "ODCMSTD_SP"_sym; }
        static const ::rt::Symbol& ODCMPDCODEWIDTH() { return "ODCMPDCODEWIDTH"_sym; }
        static const ::rt::Symbol& ODCTAXPERIOD() { return "ODCTAXPERIOD"_sym; }
        static const ::rt::Symbol& ODCMBOXLOOSEFLAG() { return "ODCMBOXLOOSEFLAG"_sym; }
        // This name and the next begin with OCC, unlike the ODC names around them, so a search by
        // the usual prefix passes over both.
        static const ::rt::Symbol& OCCMBOX() { return "OCCMBOX"_sym; }
        static const ::rt::Symbol& OCCMLOOSE() { return "OCCMLOOSE"_sym; }
        static const ::rt::Symbol& ODCMSUPSCISNO() { return "ODCMSUPSCISNO"_sym; }
        static const ::rt::Symbol& ODCMSCH_CUST() { return "ODCMSCH_CUST"_sym; }
        static const ::rt::Symbol& ODCSRCDTAXOPT() { return "ODCSRCDTAXOPT"_sym; }
        static const ::rt::Symbol& ODCNRCDTAXOPT() { return "ODCNRCDTAXOPT"_sym; }
        static const ::rt::Symbol& ODCEXCDTAXOPT() { return "ODCEXCDTAXOPT"_sym; }
        static const ::rt::Symbol& ODCBRCDTAXOPT() { return "ODCBRCDTAXOPT"_sym; }
        static const ::rt::Symbol& ODCEDTCDBYDD() { return "ODCEDTCDBYDD"_sym; }
        static const ::rt::Symbol& ODCMPKTOINV() { return "ODCMPKTOINV"_sym; }
        static const ::rt::Symbol& ODCMPKCRLIMIT() { return "ODCMPKCRLIMIT"_sym; }
        static const ::rt::Symbol& ODCMCHECKPKTOSALE() { return "ODCMCHECKPKTOSALE"_sym; }
        static const ::rt::Symbol& ODCMINVEDIT() { return "ODCMINVEDIT"_sym; }
        static const ::rt::Symbol& ODCAUTORCPOST() { return "ODCAUTORCPOST"_sym; }
        static const ::rt::Symbol& ODCEDTPIVOUCHER() { return "ODCEDTPIVOUCHER"_sym; }
        static const ::rt::Symbol& ODCRECALLRATES() { return "ODCRECALLRATES"_sym; }
        static const ::rt::Symbol& ODCHISTPURCH() { return "ODCHISTPURCH"_sym; }
        static const ::rt::Symbol& ODCLYHISTORY() { return "ODCLYHISTORY"_sym; }
        static const ::rt::Symbol& ODCHISTLOCKSALE() { return "ODCHISTLOCKSALE"_sym; }
        static const ::rt::Symbol& ODCUPDTXINBATCH() { return "ODCUPDTXINBATCH"_sym; }
        static const ::rt::Symbol& ODCCASHCOUNTER() { return "ODCCASHCOUNTER"_sym; }
        static const ::rt::Symbol& ODCMCUDLBILLLOCK() { return "ODCMCUDLBILLLOCK"_sym; }
        static const ::rt::Symbol& ODCMLOCKPRINTEDINVOICE() { return "ODCMLOCKPRINTEDINVOICE"_sym; }
        static const ::rt::Symbol& ODCMLOCKINVDATE() { return "ODCMLOCKINVDATE"_sym; }
        static const ::rt::Symbol& ODCSHOWDISCINRCPT() { return "ODCSHOWDISCINRCPT"_sym; }
        static const ::rt::Symbol& ODCMRCPTCUSPWISE() { return "ODCMRCPTCUSPWISE"_sym; }
        static const ::rt::Symbol& ODCMASKUPDSCHEME() { return "ODCMASKUPDSCHEME"_sym; }
        // Differs from ODCMTRNLAST3SDTL, two entries down, in a single letter. Both compile
        // wherever the other does, so a mix-up shows only when the page runs.
        static const ::rt::Symbol& ODCMTRNLAST3PDTL() { return "ODCMTRNLAST3PDTL"_sym; }
        static const ::rt::Symbol& ODCMANYSUP() { return "ODCMANYSUP"_sym; }
        static const ::rt::Symbol& ODCMTRNLAST3SDTL() { return "ODCMTRNLAST3SDTL"_sym; }
        static const ::rt::Symbol& ODCMANYCUST() { return "ODCMANYCUST"_sym; }
        static const ::rt::Symbol& ODCMDISPNETSALERATE() { return "ODCMDISPNETSALERATE"_sym; }
        static const ::rt::Symbol& ODCMSHORTKEYONVIEW() { return "ODCMSHORTKEYONVIEW"_sym; }
        static const ::rt::Symbol& ODCMEDTBHINSALE() { return "ODCMEDTBHINSALE"_sym; }
        static const ::rt::Symbol& ODCMSTD_MSG() { return "ODCMSTD_MSG"_sym; }
        static const ::rt::Symbol& ODCTXTDEFAULTBATCH() { return "ODCTXTDEFAULTBATCH"_sym; }
        static const ::rt::Symbol& ODCTXTSTD_TXTYPE() { return "ODCTXTSTD_TXTYPE"_sym; }
        static const ::rt::Symbol& ODCTXTSTD_SP() { return "ODCTXTSTD_SP"_sym; }
        static const ::rt::Symbol& ODCTXTSUPSCISNO() { return "ODCTXTSUPSCISNO"_sym; }
        static const ::rt::Symbol& ODCTXTSCH_CUST() { return "ODCTXTSCH_CUST"_sym; }
        // The edit page has a control of this name as well. Both accessors give the same symbol,
        // so the page on which ctl() is called decides which control is meant, not the scope the
        // name was taken from.
        static const ::rt::Symbol& ODCTXTPDCODEWIDTH() { return "ODCTXTPDCODEWIDTH"_sym; }
        static const ::rt::Symbol& ODCTXTSTD_MSG() { return "ODCTXTSTD_MSG"_sym; }
        static const ::rt::Symbol& ODCTXTDISTPRMPT1() { return "ODCTXTDISTPRMPT1"_sym; }
        static const ::rt::Symbol& ODCTXTDISTPRMPT2() { return "ODCTXTDISTPRMPT2"_sym; }
        // ODCGROUPBOX1 also occurs on the edit and posting pages. Names need to be unique within
        // one page only.
        static const ::rt::Symbol& ODCGROUPBOX1() { return "ODCGROUPBOX1"_sym; }
        static const ::rt::Symbol& ODCTXTDISTPRMPT3() { return "ODCTXTDISTPRMPT3"_sym; }
        static const ::rt::Symbol& ODCTXTDISTPRMPT4() { return "ODCTXTDISTPRMPT4"_sym; }
        static const ::rt::Symbol& ODCTXTDISTPRMPT5() { return "ODCTXTDISTPRMPT5"_sym; }
        static const ::rt::Symbol& ODCTXTDISTPRMPT6() { return "ODCTXTDISTPRMPT6"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX2() { return "ODCGROUPBOX2"_sym; }
        static const ::rt::Symbol& ODCHISTORYDT() { return "ODCHISTORYDT"_sym; }
        static const ::rt::Symbol& ODCHISTNODAYS() { return "ODCHISTNODAYS"_sym; }
        static const ::rt::Symbol& ODCTXTDISTPRMPT7() { return "ODCTXTDISTPRMPT7"_sym; }
        static const ::rt::Symbol& ODCMSCHNOTISSUE() { return "ODCMSCHNOTISSUE"_sym; }
        static const ::rt::Symbol& ODCMMSGBLNKSCH() { return "ODCMMSGBLNKSCH"_sym; }
        static const ::rt::Symbol& ODCMMSGSCHDIFF() { return "ODCMMSGSCHDIFF"_sym; }
        static const ::rt::Symbol& ODCPKPYTOPT() { return "ODCPKPYTOPT"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX3() { return "ODCGROUPBOX3"_sym; }
        static const ::rt::Symbol& ODCMCUDLLOCKDT() { return "ODCMCUDLLOCKDT"_sym; }
    };

    // Declared but not defined, because the class has no names of this sort. The scope can be
    // mentioned as a type, but using a name inside it does not compile, so a wrong scope is
    // noticed at build time and not as a failed lookup. The three declarations after it work in
    // the same way.
    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// SYSCONSTEDITCONTROLTAB: its members, its controls.
struct SYSCONSTEDITCONTROLTAB {
    // EDITFOCUSCHANGE is overridden in the class but not listed in RT_METHOD, so it is absent
    // here. The override is reached as a C++ virtual function.
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SCSAVETAB() { return "SCSAVETAB"_sym; }
    };

    // Follows the order of kControls in editpage.cpp, from control 100 to control 137. A control
    // added, renamed or removed there has to change here too, or kBindings and INIT would no
    // longer compile or would ask for a control that the window does not have.
    struct Ctl {
        static const ::rt::Symbol& ODCMEDTPRICE() { return "ODCMEDTPRICE"_sym; }
        static const ::rt::Symbol& ODCMEDTBATCH() { return "ODCMEDTBATCH"_sym; }
        static const ::rt::Symbol& ODCMEDTSCHDISC() { return "ODCMEDTSCHDISC"_sym; }
        // The purchase side of the scheme discount, bound to the row PEDTSCHDISCP. The sale side
        // is the accessor above, bound to EDTSCHDISC.
        static const ::rt::Symbol& ODCMEDTSCHDISCP() { return "ODCMEDTSCHDISCP"_sym; }
        static const ::rt::Symbol& ODCMEDTBILLINGRATE() { return "ODCMEDTBILLINGRATE"_sym; }
        static const ::rt::Symbol& ODCMEDTFREEQTY() { return "ODCMEDTFREEQTY"_sym; }
        static const ::rt::Symbol& ODCMEDTEXDUTY() { return "ODCMEDTEXDUTY"_sym; }
        static const ::rt::Symbol& ODCMEDTTAXTYPE() { return "ODCMEDTTAXTYPE"_sym; }
        static const ::rt::Symbol& ODCMEDTREPLQTY() { return "ODCMEDTREPLQTY"_sym; }
        // Has no M after ODC, as do ODCEDTCDISCON and ODCEDTDDINFO below. kControls spells all
        // three the same way, so adding the letter in one place only would break the lookup.
        static const ::rt::Symbol& ODCEDTCDISC() { return "ODCEDTCDISC"_sym; }
        static const ::rt::Symbol& ODCMEDTCASHRECD() { return "ODCMEDTCASHRECD"_sym; }
        static const ::rt::Symbol& ODCMEDTDISCTYPE() { return "ODCMEDTDISCTYPE"_sym; }
        static const ::rt::Symbol& ODCEDTCDISCON() { return "ODCEDTCDISCON"_sym; }
        static const ::rt::Symbol& ODCMEDTDISCOUNT() { return "ODCMEDTDISCOUNT"_sym; }
        static const ::rt::Symbol& ODCMEDTLOTDISC() { return "ODCMEDTLOTDISC"_sym; }
        // Bound to the row PEDTLOTDISC, which starts with P and drops the final one. The row name
        // therefore cannot be worked out from the control name, and the table in editpage.cpp is
        // the place to look.
        static const ::rt::Symbol& ODCMEDTLOTDISCP() { return "ODCMEDTLOTDISCP"_sym; }
        static const ::rt::Symbol& ODCEDTDDINFO() { return "ODCEDTDDINFO"_sym; }
        static const ::rt::Symbol& ODCMEDTHDRDISC() { return "ODCMEDTHDRDISC"_sym; }
        static const ::rt::Symbol& ODCMEDTPDOPSTK() { return "ODCMEDTPDOPSTK"_sym; }
        static const ::rt::Symbol& ODCMEDTOTHADJ() { return "ODCMEDTOTHADJ"_sym; }
        // A frame without a value, so it has no binding; ODCEDITCRNOTE below is the other one on
        // this page.
        static const ::rt::Symbol& ODCGROUPBOX1() { return "ODCGROUPBOX1"_sym; }
        static const ::rt::Symbol& ODCMEDTCDPRICE() { return "ODCMEDTCDPRICE"_sym; }
        static const ::rt::Symbol& ODCEDITCRNOTE() { return "ODCEDITCRNOTE"_sym; }
        // The tick for invoice rounding, which works with the date in the next entry. They are
        // saved as two separate rows, ROUNDIT and ROUNDDT, and the page does not make one depend
        // on the other.
        static const ::rt::Symbol& ODCMROUNDIT() { return "ODCMROUNDIT"_sym; }
        static const ::rt::Symbol& ODCMROUNDDT() { return "ODCMROUNDDT"_sym; }
        // The caption beside the invoice rounding date. ODCFIXEDTEXT2 shows the same words beside
        // the note rounding date and is hidden by INIT, so the two must not be swapped.
        static const ::rt::Symbol& ODCFIXEDTEXT1() { return "ODCFIXEDTEXT1"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT2() { return "ODCFIXEDTEXT2"_sym; }
        // Hidden by INIT together with ODCMROUNDITCR and ODCFIXEDTEXT2, yet still loaded and saved
        // through the row ROUNDDTCR.
        static const ::rt::Symbol& ODCMROUNDDTCR() { return "ODCMROUNDDTCR"_sym; }
        static const ::rt::Symbol& ODCMROUNDITCR() { return "ODCMROUNDITCR"_sym; }
        static const ::rt::Symbol& ODCMSHOWHOLDMSG() { return "ODCMSHOWHOLDMSG"_sym; }
        // Only the caption of the bar-code field. The field that holds the number is
        // ODCMFIRSTLOTNO at the end of this list, and that one is bound to FIRSTLOTNO.
        static const ::rt::Symbol& ODCSC_FIRSTLOTNO() { return "ODCSC_FIRSTLOTNO"_sym; }
        // Brought to 2 or 3 by EDITFOCUSCHANGE, which recognizes the field by comparing the object
        // found under this name with the control in the event.
        static const ::rt::Symbol& ODCMPR3DECIMAL() { return "ODCMPR3DECIMAL"_sym; }
        // This tick and the two after it are hidden by INIT but keep their bindings, so their
        // stored values are carried through each save.
        static const ::rt::Symbol& ODCMSHOWDISCPD() { return "ODCMSHOWDISCPD"_sym; }
        static const ::rt::Symbol& ODCMSHOWDISCCU() { return "ODCMSHOWDISCCU"_sym; }
        static const ::rt::Symbol& ODCMSHOWDISCSU() { return "ODCMSHOWDISCSU"_sym; }
        // On this page the name belongs to the caption Purchase Rate Decimal Width, which stands
        // beside ODCMPR3DECIMAL.
        static const ::rt::Symbol& ODCTXTPDCODEWIDTH() { return "ODCTXTPDCODEWIDTH"_sym; }
        static const ::rt::Symbol& ODCMFIRSTLOTNO() { return "ODCMFIRSTLOTNO"_sym; }
    };

    // Left without a definition, as on the default page: neither fields nor menu numbers are
    // declared for this class.
    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// SYSCONSTPROMPTTAB: its members, its controls.
struct SYSCONSTPROMPTTAB {
    // These are all the methods the class declares. It overrides no event handler of its own, so
    // Escape reaches the dialog through the KEYUP it inherits from KNSETTINGSPAGE.
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SCSAVETAB() { return "SCSAVETAB"_sym; }
    };

    // Several names here differ only by a TXT in the middle or a digit at the end, such as
    // ODCMMSRRT, ODCTXTMSRRT and ODCTXTMSRRT1. Each is a separate control name, so copy the name
    // in full.
    struct Ctl {
        static const ::rt::Symbol& ODCMWSALEPRMPT() { return "ODCMWSALEPRMPT"_sym; }
        static const ::rt::Symbol& ODCMDISTPRMPT() { return "ODCMDISTPRMPT"_sym; }
        static const ::rt::Symbol& ODCMPKINVNAME() { return "ODCMPKINVNAME"_sym; }
        static const ::rt::Symbol& ODCMTOINVNAME() { return "ODCMTOINVNAME"_sym; }
        // This entry and the next have no M after ODC, nor do ODCSALEPRMPT and ODCTRADEPRMPT
        // further down, while their neighbours do.
        static const ::rt::Symbol& ODCPURPRMPT() { return "ODCPURPRMPT"_sym; }
        static const ::rt::Symbol& ODCTRNINPRMPT() { return "ODCTRNINPRMPT"_sym; }
        static const ::rt::Symbol& ODCMMSRPRMPT() { return "ODCMMSRPRMPT"_sym; }
        static const ::rt::Symbol& ODCMRMPRMPT() { return "ODCMRMPRMPT"_sym; }
        static const ::rt::Symbol& ODCMDMPRMPT() { return "ODCMDMPRMPT"_sym; }
        static const ::rt::Symbol& ODCMZMPRMPT() { return "ODCMZMPRMPT"_sym; }
        static const ::rt::Symbol& ODCMBTNAME() { return "ODCMBTNAME"_sym; }
        static const ::rt::Symbol& ODCMRSTPRMPT() { return "ODCMRSTPRMPT"_sym; }
        static const ::rt::Symbol& ODCMDRUGLICNO() { return "ODCMDRUGLICNO"_sym; }
        static const ::rt::Symbol& ODCMTAXPRMPT() { return "ODCMTAXPRMPT"_sym; }
        static const ::rt::Symbol& ODCMMSRRT() { return "ODCMMSRRT"_sym; }
        static const ::rt::Symbol& ODCMOTHPRICE() { return "ODCMOTHPRICE"_sym; }
        static const ::rt::Symbol& ODCSALEPRMPT() { return "ODCSALEPRMPT"_sym; }
        static const ::rt::Symbol& ODCTRADEPRMPT() { return "ODCTRADEPRMPT"_sym; }
        static const ::rt::Symbol& ODCMSALESINVSR() { return "ODCMSALESINVSR"_sym; }
        static const ::rt::Symbol& ODCMPURCHINVSR() { return "ODCMPURCHINVSR"_sym; }
        static const ::rt::Symbol& ODCTXTOTHPRICE() { return "ODCTXTOTHPRICE"_sym; }
        static const ::rt::Symbol& ODCTXTMSRRT() { return "ODCTXTMSRRT"_sym; }
        static const ::rt::Symbol& ODCTXTBTNAME() { return "ODCTXTBTNAME"_sym; }
        static const ::rt::Symbol& ODCTXTTOINVNAME() { return "ODCTXTTOINVNAME"_sym; }
        static const ::rt::Symbol& ODCTXTPKINVNAME() { return "ODCTXTPKINVNAME"_sym; }
        static const ::rt::Symbol& ODCTXTDISTPRMPT() { return "ODCTXTDISTPRMPT"_sym; }
        static const ::rt::Symbol& ODCTXTWSALEPRMPT() { return "ODCTXTWSALEPRMPT"_sym; }
        static const ::rt::Symbol& ODCTXTDRUGLICNO() { return "ODCTXTDRUGLICNO"_sym; }
        static const ::rt::Symbol& ODCTXTTAXPRMPT() { return "ODCTXTTAXPRMPT"_sym; }
        static const ::rt::Symbol& ODCTXTRSTPRMPT() { return "ODCTXTRSTPRMPT"_sym; }
        static const ::rt::Symbol& ODCTXTMSRPRMPT() { return "ODCTXTMSRPRMPT"_sym; }
        static const ::rt::Symbol& ODCTXTRMPRMPT() { return "ODCTXTRMPRMPT"_sym; }
        static const ::rt::Symbol& ODCTXTDMPRMPT() { return "ODCTXTDMPRMPT"_sym; }
        static const ::rt::Symbol& ODCTXTZMPRMPT() { return "ODCTXTZMPRMPT"_sym; }
        static const ::rt::Symbol& ODCTXTTRINVNAME() { return "ODCTXTTRINVNAME"_sym; }
        static const ::rt::Symbol& ODCTXTPURINVNAME() { return "ODCTXTPURINVNAME"_sym; }
        static const ::rt::Symbol& ODCTXTOTHPRICE1() { return "ODCTXTOTHPRICE1"_sym; }
        static const ::rt::Symbol& ODCTXTMSRRT1() { return "ODCTXTMSRRT1"_sym; }
        // The numbering on this page starts at 2; there is no accessor ending in 1 to go with
        // these two.
        static const ::rt::Symbol& ODCSC_STARTINVSR2() { return "ODCSC_STARTINVSR2"_sym; }
        static const ::rt::Symbol& ODCSC_STARTINVSR3() { return "ODCSC_STARTINVSR3"_sym; }
        // Differs from the next entry only in its fourth letter, M against L.
        static const ::rt::Symbol& ODCMWILDBHNO() { return "ODCMWILDBHNO"_sym; }
        static const ::rt::Symbol& ODCLWILDBHNO() { return "ODCLWILDBHNO"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// SYSCONSTPOSTINGTAB: its members, its controls.
struct SYSCONSTPOSTINGTAB {
    // EDITFOCUSCHANGE and LISTBOXSELECT are overridden in the class without being listed in
    // RT_METHOD, so only these three names appear.
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SCSAVETAB() { return "SCSAVETAB"_sym; }
    };

    // The first entries alternate between an AC name and the matching ACNAME, a pairing that suits
    // CHECKACCODE, which takes a code control and a name control. Passing the two in the wrong
    // order would still compile, since both are plain values.
    struct Ctl {
        static const ::rt::Symbol& ODCMDISC_AC() { return "ODCMDISC_AC"_sym; }
        static const ::rt::Symbol& ODCMDISC_ACNAME() { return "ODCMDISC_ACNAME"_sym; }
        static const ::rt::Symbol& ODCMCASHDISCAC() { return "ODCMCASHDISCAC"_sym; }
        static const ::rt::Symbol& ODCMCASHDISCACNAME() { return "ODCMCASHDISCACNAME"_sym; }
        static const ::rt::Symbol& ODCMROUND_AC() { return "ODCMROUND_AC"_sym; }
        static const ::rt::Symbol& ODCMROUND_ACNAME() { return "ODCMROUND_ACNAME"_sym; }
        static const ::rt::Symbol& ODCMOTH_AC() { return "ODCMOTH_AC"_sym; }
        // The underscore stands before NAME here, whereas ODCMDISC_ACNAME has it before AC. Adding
        // NAME to the code control's name therefore does not work for every pair.
        static const ::rt::Symbol& ODCMOTHAC_NAME() { return "ODCMOTHAC_NAME"_sym; }
        static const ::rt::Symbol& ODCMFREIGHT_AC() { return "ODCMFREIGHT_AC"_sym; }
        static const ::rt::Symbol& ODCMFREIGHT_ACNAME() { return "ODCMFREIGHT_ACNAME"_sym; }
        static const ::rt::Symbol& ODCMOCT_AC() { return "ODCMOCT_AC"_sym; }
        static const ::rt::Symbol& ODCMOCT_ACNAME() { return "ODCMOCT_ACNAME"_sym; }
        static const ::rt::Symbol& ODCTXTDISC_AC() { return "ODCTXTDISC_AC"_sym; }
        static const ::rt::Symbol& ODCTXTCASHDISCAC() { return "ODCTXTCASHDISCAC"_sym; }
        static const ::rt::Symbol& ODCTXTROUND_AC() { return "ODCTXTROUND_AC"_sym; }
        static const ::rt::Symbol& ODCTXTOTH_AC() { return "ODCTXTOTH_AC"_sym; }
        static const ::rt::Symbol& ODCTXTFREIGHT_AC() { return "ODCTXTFREIGHT_AC"_sym; }
        static const ::rt::Symbol& ODCTXTOCT_AC() { return "ODCTXTOCT_AC"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX1() { return "ODCGROUPBOX1"_sym; }
        static const ::rt::Symbol& ODCTXTINTRAC1() { return "ODCTXTINTRAC1"_sym; }
        // This pair stands apart from the other code and name pairs, after the captions, so a
        // change meant for all pairs has to include it.
        static const ::rt::Symbol& ODCMTXDIFAC() { return "ODCMTXDIFAC"_sym; }
        static const ::rt::Symbol& ODCMTXDIFACNAME() { return "ODCMTXDIFACNAME"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// DEFKNCONST: its members, its controls.
struct DEFKNCONST {
    // Lists the names from RT_IVAR first and those from RT_METHOD after them. Instance variables
    // share this scope with the methods, which is why Fld stays undefined below even though the
    // class has data.
    struct Msg {
        static const ::rt::Symbol& RTNVAL() { return "RTNVAL"_sym; }
        static const ::rt::Symbol& LFIRSTTIME() { return "LFIRSTTIME"_sym; }
        static const ::rt::Symbol& OTPSYSCONSTSYSTEMTAB() { return "OTPSYSCONSTSYSTEMTAB"_sym; }
        static const ::rt::Symbol& OTPSYSCONSTDEFAULTTAB() { return "OTPSYSCONSTDEFAULTTAB"_sym; }
        static const ::rt::Symbol& OTPSYSCONSTPOSTINGTAB() { return "OTPSYSCONSTPOSTINGTAB"_sym; }
        static const ::rt::Symbol& OTPSYSCONSTEDITCONTROLTAB() { return "OTPSYSCONSTEDITCONTROLTAB"_sym; }
        static const ::rt::Symbol& OTPSYSCONSTPROMPTTAB() { return "OTPSYSCONSTPROMPTTAB"_sym; }
        static const ::rt::Symbol& OTPVIZOROZAVIZORUZ() { return "OTPVIZOROZAVIZORUZ"_sym; }
        static const ::rt::Symbol& OTPSYSCONSTCOLORTAB() { return "OTPSYSCONSTCOLORTAB"_sym; }
        static const ::rt::Symbol& OTPSYSCONSTPRINTERTAB() { return "OTPSYSCONSTPRINTERTAB"_sym; }
        static const ::rt::Symbol& OTPSYSCONSTOTHERSTAB() { return "OTPSYSCONSTOTHERSTAB"_sym; }
        // Of the values the dialog notes when it opens, only this one is listed in RT_IVAR. The
        // others, such as INVRWIDTH and PPR3DECIMAL, are ordinary C++ members without an accessor.
        static const ::rt::Symbol& PVATINVTXSEQNO() { return "PVATINVTXSEQNO"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        // KNSETTINGSPAGE::KEYUP looks for this method on the page's owner and sends it when Escape
        // is released. If the method were renamed without its accessor, the check there would find
        // nothing and Escape would stop working without an error.
        static const ::rt::Symbol& CANCELKNCONST() { return "CANCELKNCONST"_sym; }
        static const ::rt::Symbol& UPDATEKNCONST() { return "UPDATEKNCONST"_sym; }
        static const ::rt::Symbol& SYSTEMPARAMOK() { return "SYSTEMPARAMOK"_sym; }
    };

    // The last three names are OCC followed by the name of a method of the dialog: SYSTEMPARAMOK,
    // CANCELKNCONST and UPDATEKNCONST. Keep each pair in step when renaming.
    struct Ctl {
        static const ::rt::Symbol& ODCSYSCONSTTAB() { return "ODCSYSCONSTTAB"_sym; }
        static const ::rt::Symbol& OCCSYSTEMPARAMOK() { return "OCCSYSTEMPARAMOK"_sym; }
        static const ::rt::Symbol& OCCCANCELKNCONST() { return "OCCCANCELKNCONST"_sym; }
        static const ::rt::Symbol& OCCUPDATEKNCONST() { return "OCCUPDATEKNCONST"_sym; }
    };

    // Undefined here as well; the dialog's variables are reached through Msg.
    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::settings_pages

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::settings_pages::SYSCONSTDEFAULTTAB> : ::names::settings_pages::SYSCONSTDEFAULTTAB {};
// Deriving from the names struct makes its Msg, Ctl and the other scopes available through
// ClassNames for this class. The specialization has to be seen before anything uses ClassNames for
// the class, which is why knpages.h includes this header above its class definitions.
template <>
struct rt::ClassNames<::settings_pages::SYSCONSTEDITCONTROLTAB> : ::names::settings_pages::SYSCONSTEDITCONTROLTAB {};
// The same name stands for two things: the page class in ::settings_pages and the names struct in
// ::names::settings_pages. The leading colons make both lookups start at the global namespace.
template <>
struct rt::ClassNames<::settings_pages::SYSCONSTPROMPTTAB> : ::names::settings_pages::SYSCONSTPROMPTTAB {};
template <>
struct rt::ClassNames<::settings_pages::SYSCONSTPOSTINGTAB> : ::names::settings_pages::SYSCONSTPOSTINGTAB {};
// A new class in knpages.h needs all three parts in this header: the forward declaration, the
// names struct and a specialization like this one.
template <>
struct rt::ClassNames<::settings_pages::DEFKNCONST> : ::names::settings_pages::DEFKNCONST {};

// Written by cmake/declared_classes.py from src/accounts/windows/tax/vatformmenus.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// These forward declarations stand at global scope so that the specialisations at the end can name
// ::DIRIVOZI and its fellows while the classes are still incomplete, which is enough for a
// template argument. vatformmenus.h includes this header above its class definitions. Each name
// occurs twice, here for the window's class and inside namespace names for the struct of its
// names, and the leading :: tells the two apart.
class DIRIVOZI;
class DIRIVOZIFORCNF;
class DIRIVOZIFORKOV;
class DIRIVOZIFORYOM;

namespace names {

// DIRIVOZI: its members, its controls.
struct DIRIVOZI {
    // The two names match RT_METHOD(SHOW, ENDWINDOW) in the class. INIT, POSTINIT and KEYUP are
    // overridden there too but are not in that list, so they have no accessor here.
    struct Msg {
        // An accessor is spelt exactly like its string, so a mistyped accessor fails to compile,
        // where a mistyped "..."_sym literal would compile and name something else. Being a static
        // function, it also has an address that a constexpr table can hold, as the field bindings
        // of the VAT payment form do with accessors of this shape.
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        // The same word serves the method and, with OCC before it, the Exit button in Ctl below.
        // The button issues the command it is named after, so the two have to be renamed together.
        static const ::rt::Symbol& ENDWINDOW() { return "ENDWINDOW"_sym; }
    };

    // There are 123 names, one for each button of the chooser: 122 that lead somewhere and the
    // Exit button. The test expects the buttons to carry the ids 100 to 222 in sequence. Those ids
    // are not kept here, so the order of these accessors has no effect on the window.
    struct Ctl {
        // The test asks the window for this same button as VATFORM07, without the leading OCC. The
        // accessor yields the long spelling, so the two strings are not interchangeable in a plain
        // comparison.
        static const ::rt::Symbol& OCCVATFORM07() { return "OCCVATFORM07"_sym; }
        static const ::rt::Symbol& OCCVATFORM07A() { return "OCCVATFORM07A"_sym; }
        // This is a button of its own beside OCCVATFORM08, and its name merely begins with the
        // other's.
        static const ::rt::Symbol& OCCVATFORM082007() { return "OCCVATFORM082007"_sym; }
        static const ::rt::Symbol& OCCVATFORM08() { return "OCCVATFORM08"_sym; }
        static const ::rt::Symbol& OCCVATFORM08A() { return "OCCVATFORM08A"_sym; }
        static const ::rt::Symbol& OCCVATFORM09() { return "OCCVATFORM09"_sym; }
        // Five other names in this list begin with this one: 10A, 10ANEW, 102010, 102011 and
        // 102012. Code that picks a button by its name has to compare the whole symbol, since a
        // test of the beginning would take all six for the same form.
        static const ::rt::Symbol& OCCVATFORM10() { return "OCCVATFORM10"_sym; }
        static const ::rt::Symbol& OCCVATFORM10A() { return "OCCVATFORM10A"_sym; }
        static const ::rt::Symbol& OCCVATFORM10ANEW() { return "OCCVATFORM10ANEW"_sym; }
        static const ::rt::Symbol& OCCVATFORM102010() { return "OCCVATFORM102010"_sym; }
        static const ::rt::Symbol& OCCVATFORM102011() { return "OCCVATFORM102011"_sym; }
        static const ::rt::Symbol& OCCVATFORM102012() { return "OCCVATFORM102012"_sym; }
        static const ::rt::Symbol& OCCVATFORM11() { return "OCCVATFORM11"_sym; }
        static const ::rt::Symbol& OCCVATFORM112011() { return "OCCVATFORM112011"_sym; }
        static const ::rt::Symbol& OCCVATFORM112012() { return "OCCVATFORM112012"_sym; }
        static const ::rt::Symbol& OCCVATFORM12() { return "OCCVATFORM12"_sym; }
        static const ::rt::Symbol& OCCVATFORM16() { return "OCCVATFORM16"_sym; }
        static const ::rt::Symbol& OCCVATFORM48() { return "OCCVATFORM48"_sym; }
        static const ::rt::Symbol& OCCVATFORM50() { return "OCCVATFORM50"_sym; }
        static const ::rt::Symbol& OCCVATFORMCST9B() { return "OCCVATFORMCST9B"_sym; }
        static const ::rt::Symbol& OCCEXPERTNFILESWINDOW() { return "OCCEXPERTNFILESWINDOW"_sym; }
        static const ::rt::Symbol& OCCVATFORMWB1() { return "OCCVATFORMWB1"_sym; }
        static const ::rt::Symbol& OCCANNEXURES1WB() { return "OCCANNEXURES1WB"_sym; }
        static const ::rt::Symbol& OCCVATFORMWB14() { return "OCCVATFORMWB14"_sym; }
        static const ::rt::Symbol& OCCANNEXURES14WB() { return "OCCANNEXURES14WB"_sym; }
        static const ::rt::Symbol& OCCVATFORMWB88() { return "OCCVATFORMWB88"_sym; }
        static const ::rt::Symbol& OCCVATFORMBIHARDXI() { return "OCCVATFORMBIHARDXI"_sym; }
        static const ::rt::Symbol& OCCVATFORMBIHARDXIPURCHASE() { return "OCCVATFORMBIHARDXIPURCHASE"_sym; }
        static const ::rt::Symbol& OCCVATFORMBIHARRT1() { return "OCCVATFORMBIHARRT1"_sym; }
        static const ::rt::Symbol& OCCVATFORMBIHARRT12008() { return "OCCVATFORMBIHARRT12008"_sym; }
        static const ::rt::Symbol& OCCVATFORMBIHARRT2() { return "OCCVATFORMBIHARRT2"_sym; }
        static const ::rt::Symbol& OCCVATFORMBIHARRT3() { return "OCCVATFORMBIHARRT3"_sym; }
        static const ::rt::Symbol& OCCVATFORMBIHARCSTI() { return "OCCVATFORMBIHARCSTI"_sym; }
        static const ::rt::Symbol& OCCVATFORMJK112007() { return "OCCVATFORMJK112007"_sym; }
        // The caption of this button is stored as "J&&K 11", because a single ampersand in a
        // button's caption marks the shortcut letter and is not drawn. The name leaves the sign
        // out, so the caption can't be derived from it.
        static const ::rt::Symbol& OCCVATFORMJK11() { return "OCCVATFORMJK11"_sym; }
        static const ::rt::Symbol& OCCVATFORMJK112012() { return "OCCVATFORMJK112012"_sym; }
        static const ::rt::Symbol& OCCVATFORMJK11A() { return "OCCVATFORMJK11A"_sym; }
        static const ::rt::Symbol& OCCVATFORMJK48() { return "OCCVATFORMJK48"_sym; }
        static const ::rt::Symbol& OCCVATFORMJK49() { return "OCCVATFORMJK49"_sym; }
        static const ::rt::Symbol& OCCVATFORMJK53() { return "OCCVATFORMJK53"_sym; }
        static const ::rt::Symbol& OCCVATFORMCH17() { return "OCCVATFORMCH17"_sym; }
        static const ::rt::Symbol& OCCVATFORMCH18() { return "OCCVATFORMCH18"_sym; }
        static const ::rt::Symbol& OCCMUMBAIVAT201() { return "OCCMUMBAIVAT201"_sym; }
        static const ::rt::Symbol& OCCMUMBAIVAT202() { return "OCCMUMBAIVAT202"_sym; }
        static const ::rt::Symbol& OCCMUMBAIVAT203() { return "OCCMUMBAIVAT203"_sym; }
        static const ::rt::Symbol& OCCMUMBAIVAT204() { return "OCCMUMBAIVAT204"_sym; }
        static const ::rt::Symbol& OCCMUMBAIVAT221() { return "OCCMUMBAIVAT221"_sym; }
        // OCCVATFORMASSAM13, without NEW, is a separate button, listed further down after
        // OCCENDWINDOW.
        static const ::rt::Symbol& OCCVATFORMASSAM13NEW() { return "OCCVATFORMASSAM13NEW"_sym; }
        static const ::rt::Symbol& OCCVATFORMASSAM14() { return "OCCVATFORMASSAM14"_sym; }
        static const ::rt::Symbol& OCCVATFORMUTTARANCHALIII() { return "OCCVATFORMUTTARANCHALIII"_sym; }
        static const ::rt::Symbol& OCCANNEXUTTARANCHALIII() { return "OCCANNEXUTTARANCHALIII"_sym; }
        static const ::rt::Symbol& OCCVATFORMUTTARANCHALIV() { return "OCCVATFORMUTTARANCHALIV"_sym; }
        static const ::rt::Symbol& OCCVATFORMDVAT30() { return "OCCVATFORMDVAT30"_sym; }
        static const ::rt::Symbol& OCCVATFORMDVAT31() { return "OCCVATFORMDVAT31"_sym; }
        static const ::rt::Symbol& OCCVATFORMPUNJABCSTI() { return "OCCVATFORMPUNJABCSTI"_sym; }
        static const ::rt::Symbol& OCCVATFORMPUNJAB5() { return "OCCVATFORMPUNJAB5"_sym; }
        static const ::rt::Symbol& OCCVATFORMPUNJAB15() { return "OCCVATFORMPUNJAB15"_sym; }
        static const ::rt::Symbol& OCCVATFORMPUNJAB16() { return "OCCVATFORMPUNJAB16"_sym; }
        static const ::rt::Symbol& OCCVATFORMPUNJAB18() { return "OCCVATFORMPUNJAB18"_sym; }
        static const ::rt::Symbol& OCCVATFORMPUNJAB19() { return "OCCVATFORMPUNJAB19"_sym; }
        static const ::rt::Symbol& OCCVATFORMPUNJAB20() { return "OCCVATFORMPUNJAB20"_sym; }
        static const ::rt::Symbol& OCCVATFORMPUNJAB23() { return "OCCVATFORMPUNJAB23"_sym; }
        static const ::rt::Symbol& OCCVATFORMPUNJAB24() { return "OCCVATFORMPUNJAB24"_sym; }
        static const ::rt::Symbol& OCCVATFORMMP10() { return "OCCVATFORMMP10"_sym; }
        // Three names share this stem: OCCVATFORMMP10, this one and OCCVATFORMMP10NEW2014 near the
        // end of the list. Each stands for its own button and so for its own command.
        static const ::rt::Symbol& OCCVATFORMMP10NEW() { return "OCCVATFORMMP10NEW"_sym; }
        static const ::rt::Symbol& OCCVATFORMORISSA201() { return "OCCVATFORMORISSA201"_sym; }
        static const ::rt::Symbol& OCCVATFORMORISSA201NEW() { return "OCCVATFORMORISSA201NEW"_sym; }
        static const ::rt::Symbol& OCCVATFORMKVAT100() { return "OCCVATFORMKVAT100"_sym; }
        // In the chooser this button is visible, as the test's count of 122 shown buttons needs it
        // to be. The YOM menu has a button of the same name that stays hidden, so visibility
        // belongs to the window and not to the name.
        static const ::rt::Symbol& OCCVATFORMUP24() { return "OCCVATFORMUP24"_sym; }
        static const ::rt::Symbol& OCCANNEXURESUP24() { return "OCCANNEXURESUP24"_sym; }
        static const ::rt::Symbol& OCCVATFORMUP24BANKDETAIL() { return "OCCVATFORMUP24BANKDETAIL"_sym; }
        static const ::rt::Symbol& OCCVATFORMUP24TAXDETAIL() { return "OCCVATFORMUP24TAXDETAIL"_sym; }
        static const ::rt::Symbol& OCCVATFORMUP24MAINFORM() { return "OCCVATFORMUP24MAINFORM"_sym; }
        static const ::rt::Symbol& OCCVATFORMUP24VATNONVAT() { return "OCCVATFORMUP24VATNONVAT"_sym; }
        static const ::rt::Symbol& OCCANNEXURESABUP24() { return "OCCANNEXURESABUP24"_sym; }
        static const ::rt::Symbol& OCCANNEXURESA1B1UP24() { return "OCCANNEXURESA1B1UP24"_sym; }
        static const ::rt::Symbol& OCCANNEXURESA2UP24() { return "OCCANNEXURESA2UP24"_sym; }
        static const ::rt::Symbol& OCCCOMMAGENTUP24() { return "OCCCOMMAGENTUP24"_sym; }
        static const ::rt::Symbol& OCCANNEXURESCUP24() { return "OCCANNEXURESCUP24"_sym; }
        static const ::rt::Symbol& OCCVATFORMGUJRAT201A() { return "OCCVATFORMGUJRAT201A"_sym; }
        static const ::rt::Symbol& OCCVATFORMGUJRAT201B() { return "OCCVATFORMGUJRAT201B"_sym; }
        static const ::rt::Symbol& OCCVATFORMGUJRAT205() { return "OCCVATFORMGUJRAT205"_sym; }
        static const ::rt::Symbol& OCCFORMTDS16A() { return "OCCFORMTDS16A"_sym; }
        static const ::rt::Symbol& OCCFORM16() { return "OCCFORM16"_sym; }
        static const ::rt::Symbol& OCCITCLISTBROWSER() { return "OCCITCLISTBROWSER"_sym; }
        // The command bears the same name as the class VATPAYMENTBROWSER in vatpayment.cpp, the
        // list of VAT payments.
        static const ::rt::Symbol& OCCVATPAYMENTBROWSER() { return "OCCVATPAYMENTBROWSER"_sym; }
        // This is the "Cl Stock Prof" button, the one whose visibility depends on the version
        // text. With "C 14.1" the test counts 121 shown buttons in place of 122. The control still
        // exists when hidden, so looking it up by this name works in both cases.
        static const ::rt::Symbol& OCCSVHDRBROWSERCLP() { return "OCCSVHDRBROWSERCLP"_sym; }
        static const ::rt::Symbol& OCCVATFORMJVAT200() { return "OCCVATFORMJVAT200"_sym; }
        static const ::rt::Symbol& OCCVATFORMJVAT213() { return "OCCVATFORMJVAT213"_sym; }
        // With the screen setting LSETRESOLUTION off, this button alone is bold at 8 points while
        // the others have 9. With the setting on it has 10 points and is not bold, like the rest.
        static const ::rt::Symbol& OCCVATFORMJVAT213ANNEX() { return "OCCVATFORMJVAT213ANNEX"_sym; }
        static const ::rt::Symbol& OCCVATFORMJVAT214() { return "OCCVATFORMJVAT214"_sym; }
        static const ::rt::Symbol& OCCVATFORMJVAT500() { return "OCCVATFORMJVAT500"_sym; }
        static const ::rt::Symbol& OCCVATFORMJVAT501() { return "OCCVATFORMJVAT501"_sym; }
        static const ::rt::Symbol& OCCVATFORMJVAT404() { return "OCCVATFORMJVAT404"_sym; }
        static const ::rt::Symbol& OCCJVAT404BILLDETAIL() { return "OCCJVAT404BILLDETAIL"_sym; }
        static const ::rt::Symbol& OCCVATFORMJVAT410() { return "OCCVATFORMJVAT410"_sym; }
        static const ::rt::Symbol& OCCJVAT410BILLDETAIL() { return "OCCJVAT410BILLDETAIL"_sym; }
        static const ::rt::Symbol& OCCVATFORMHARLP3AC() { return "OCCVATFORMHARLP3AC"_sym; }
        static const ::rt::Symbol& OCCVATFORMHARLP5AC() { return "OCCVATFORMHARLP5AC"_sym; }
        static const ::rt::Symbol& OCCVATFORMHARLP7() { return "OCCVATFORMHARLP7"_sym; }
        static const ::rt::Symbol& OCCVATFORMHARLP8() { return "OCCVATFORMHARLP8"_sym; }
        static const ::rt::Symbol& OCCVATFORMHARLS2() { return "OCCVATFORMHARLS2"_sym; }
        // The names ending in AC are not spellings of the ones without it: OCCVATFORMHARLS7,
        // OCCVATFORMHARLS9 and OCCVATFORMHARLP5 come later in this list as buttons of their own.
        // The YOM menu has the three without AC and none of those with it.
        static const ::rt::Symbol& OCCVATFORMHARLS7AC() { return "OCCVATFORMHARLS7AC"_sym; }
        static const ::rt::Symbol& OCCVATFORMHARLS9AC() { return "OCCVATFORMHARLS9AC"_sym; }
        static const ::rt::Symbol& OCCVATFORMHARLS10() { return "OCCVATFORMHARLS10"_sym; }
        static const ::rt::Symbol& OCCVATFORMHARVATR1() { return "OCCVATFORMHARVATR1"_sym; }
        static const ::rt::Symbol& OCCVATFORMHARVATC4() { return "OCCVATFORMHARVATC4"_sym; }
        static const ::rt::Symbol& OCCVATFORMHARCSTI() { return "OCCVATFORMHARCSTI"_sym; }
        static const ::rt::Symbol& OCCVATFORMHARST38() { return "OCCVATFORMHARST38"_sym; }
        // This is the 123rd button, the Exit. The test leaves it out when it counts shown buttons,
        // which gives 122, but includes it when it collects the ids.
        static const ::rt::Symbol& OCCENDWINDOW() { return "OCCENDWINDOW"_sym; }
        // Thirteen more form buttons follow the Exit, so the Exit doesn't mark the end of the
        // list. Code that stopped at it would miss them.
        static const ::rt::Symbol& OCCVATFORMASSAM13() { return "OCCVATFORMASSAM13"_sym; }
        static const ::rt::Symbol& OCCVATFORMORISSA2012013() { return "OCCVATFORMORISSA2012013"_sym; }
        static const ::rt::Symbol& OCCVATFORMHARLS9() { return "OCCVATFORMHARLS9"_sym; }
        static const ::rt::Symbol& OCCVATFORMHARLS7() { return "OCCVATFORMHARLS7"_sym; }
        static const ::rt::Symbol& OCCVATFORMHARLP5() { return "OCCVATFORMHARLP5"_sym; }
        static const ::rt::Symbol& OCCVATFORMLP3() { return "OCCVATFORMLP3"_sym; }
        static const ::rt::Symbol& OCCVATFORMLP7() { return "OCCVATFORMLP7"_sym; }
        static const ::rt::Symbol& OCCVATFORMKARINTERPURCHASE() { return "OCCVATFORMKARINTERPURCHASE"_sym; }
        static const ::rt::Symbol& OCCVATFORMKARPURCHASE() { return "OCCVATFORMKARPURCHASE"_sym; }
        static const ::rt::Symbol& OCCVATFORMKARSALES() { return "OCCVATFORMKARSALES"_sym; }
        static const ::rt::Symbol& OCCVATFORMMP10NEW2014() { return "OCCVATFORMMP10NEW2014"_sym; }
        static const ::rt::Symbol& OCCVATFORMCHANDIGARH() { return "OCCVATFORMCHANDIGARH"_sym; }
        static const ::rt::Symbol& OCCVATFORMKARINTERSALE() { return "OCCVATFORMKARINTERSALE"_sym; }
    };

    // The scopes this class has nothing for are declared without a body. They can be named as
    // types, but asking one for a member, such as Fld::SOMETHING, is a compile error, so a name
    // the class lacks can't slip through.
    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// DIRIVOZIFORCNF: its members, its controls.
struct DIRIVOZIFORCNF {
    // The agents' menus list the same two methods as the chooser, so SHOW and ENDWINDOW have equal
    // symbols in all four structs and the scope alone says whose they are.
    struct Msg {
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& ENDWINDOW() { return "ENDWINDOW"_sym; }
    };

    // Twelve names: ten form buttons, which is the number the test expects to see, the Exit button
    // and a fixed text. A name the menu lacks, such as OCCVATFORM48, doesn't compile in this scope
    // although the chooser has it.
    struct Ctl {
        static const ::rt::Symbol& OCCVATFORM07() { return "OCCVATFORM07"_sym; }
        static const ::rt::Symbol& OCCVATFORM07A() { return "OCCVATFORM07A"_sym; }
        static const ::rt::Symbol& OCCVATFORM082007() { return "OCCVATFORM082007"_sym; }
        static const ::rt::Symbol& OCCVATFORM08() { return "OCCVATFORM08"_sym; }
        static const ::rt::Symbol& OCCVATFORM08A() { return "OCCVATFORM08A"_sym; }
        static const ::rt::Symbol& OCCVATFORM09() { return "OCCVATFORM09"_sym; }
        static const ::rt::Symbol& OCCVATFORM10() { return "OCCVATFORM10"_sym; }
        static const ::rt::Symbol& OCCVATFORM11() { return "OCCVATFORM11"_sym; }
        static const ::rt::Symbol& OCCVATFORM12() { return "OCCVATFORM12"_sym; }
        static const ::rt::Symbol& OCCVATFORMBIHARDXI() { return "OCCVATFORMBIHARDXI"_sym; }
        // The test clicks this button to close the menu. It is left out of the ten.
        static const ::rt::Symbol& OCCENDWINDOW() { return "OCCENDWINDOW"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT1() { return "ODCFIXEDTEXT1"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// DIRIVOZIFORKOV: its members, its controls.
struct DIRIVOZIFORKOV {
    // This menu has no POSTINIT override, unlike the chooser, but that makes no difference to this
    // scope, since overrides outside RT_METHOD are not listed.
    struct Msg {
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& ENDWINDOW() { return "ENDWINDOW"_sym; }
    };

    // Fourteen names: the ten form buttons of the CNF menu, the two GUJRAT201 buttons, the Exit
    // and the fixed text. The test therefore counts twelve shown form buttons.
    struct Ctl {
        static const ::rt::Symbol& OCCVATFORM07() { return "OCCVATFORM07"_sym; }
        // This name comes before OCCVATFORM07A here and after it in the other two agents' menus.
        // The accessors are looked up by name, so the difference has no effect.
        static const ::rt::Symbol& OCCVATFORM082007() { return "OCCVATFORM082007"_sym; }
        static const ::rt::Symbol& OCCVATFORM07A() { return "OCCVATFORM07A"_sym; }
        static const ::rt::Symbol& OCCVATFORM08() { return "OCCVATFORM08"_sym; }
        static const ::rt::Symbol& OCCVATFORM08A() { return "OCCVATFORM08A"_sym; }
        static const ::rt::Symbol& OCCVATFORM09() { return "OCCVATFORM09"_sym; }
        static const ::rt::Symbol& OCCVATFORM10() { return "OCCVATFORM10"_sym; }
        static const ::rt::Symbol& OCCVATFORM11() { return "OCCVATFORM11"_sym; }
        static const ::rt::Symbol& OCCVATFORM12() { return "OCCVATFORM12"_sym; }
        static const ::rt::Symbol& OCCVATFORMBIHARDXI() { return "OCCVATFORMBIHARDXI"_sym; }
        static const ::rt::Symbol& OCCVATFORMGUJRAT201A() { return "OCCVATFORMGUJRAT201A"_sym; }
        static const ::rt::Symbol& OCCVATFORMGUJRAT201B() { return "OCCVATFORMGUJRAT201B"_sym; }
        static const ::rt::Symbol& OCCENDWINDOW() { return "OCCENDWINDOW"_sym; }
        // The fixed text is not a push button, so it stays out of the test's count of the form
        // buttons.
        static const ::rt::Symbol& ODCFIXEDTEXT1() { return "ODCFIXEDTEXT1"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// DIRIVOZIFORYOM: its members, its controls.
struct DIRIVOZIFORYOM {
    struct Msg {
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& ENDWINDOW() { return "ENDWINDOW"_sym; }
    };

    // Thirty-two names: the Exit, the fixed text and thirty form buttons. Two of the thirty are
    // hidden, which leaves the 28 that the test counts. A form button added to the menu changes
    // that count only if it is visible.
    struct Ctl {
        static const ::rt::Symbol& OCCVATFORM16() { return "OCCVATFORM16"_sym; }
        static const ::rt::Symbol& OCCVATFORM07() { return "OCCVATFORM07"_sym; }
        static const ::rt::Symbol& OCCVATFORM07A() { return "OCCVATFORM07A"_sym; }
        static const ::rt::Symbol& OCCVATFORM082007() { return "OCCVATFORM082007"_sym; }
        static const ::rt::Symbol& OCCVATFORM08() { return "OCCVATFORM08"_sym; }
        static const ::rt::Symbol& OCCVATFORM08A() { return "OCCVATFORM08A"_sym; }
        static const ::rt::Symbol& OCCVATFORM09() { return "OCCVATFORM09"_sym; }
        static const ::rt::Symbol& OCCVATFORM10() { return "OCCVATFORM10"_sym; }
        static const ::rt::Symbol& OCCVATFORM10A() { return "OCCVATFORM10A"_sym; }
        static const ::rt::Symbol& OCCVATFORM102010() { return "OCCVATFORM102010"_sym; }
        static const ::rt::Symbol& OCCVATFORM11() { return "OCCVATFORM11"_sym; }
        static const ::rt::Symbol& OCCVATFORM12() { return "OCCVATFORM12"_sym; }
        static const ::rt::Symbol& OCCVATFORM48() { return "OCCVATFORM48"_sym; }
        static const ::rt::Symbol& OCCVATFORM50() { return "OCCVATFORM50"_sym; }
        static const ::rt::Symbol& OCCVATFORMBIHARDXI() { return "OCCVATFORMBIHARDXI"_sym; }
        // Of the names with HARLS in them this menu has S2, S7, S9 and S10, where the chooser also
        // has S7AC and S9AC.
        static const ::rt::Symbol& OCCVATFORMHARLS2() { return "OCCVATFORMHARLS2"_sym; }
        static const ::rt::Symbol& OCCVATFORMHARLS7() { return "OCCVATFORMHARLS7"_sym; }
        static const ::rt::Symbol& OCCVATFORMHARLS9() { return "OCCVATFORMHARLS9"_sym; }
        static const ::rt::Symbol& OCCVATFORMHARLS10() { return "OCCVATFORMHARLS10"_sym; }
        static const ::rt::Symbol& OCCVATFORMLP3() { return "OCCVATFORMLP3"_sym; }
        static const ::rt::Symbol& OCCVATFORMHARLP5() { return "OCCVATFORMHARLP5"_sym; }
        static const ::rt::Symbol& OCCVATFORMLP7() { return "OCCVATFORMLP7"_sym; }
        static const ::rt::Symbol& OCCVATFORMHARLP8() { return "OCCVATFORMHARLP8"_sym; }
        static const ::rt::Symbol& OCCVATFORMHARST38() { return "OCCVATFORMHARST38"_sym; }
        // This button and OCCANNEXURESUP24 exist in the menu but are not visible. Looking them up
        // succeeds, so finding a control by name doesn't show that the user can reach it; the test
        // checks visible() separately.
        static const ::rt::Symbol& OCCVATFORMUP24() { return "OCCVATFORMUP24"_sym; }
        static const ::rt::Symbol& OCCANNEXURESUP24() { return "OCCANNEXURESUP24"_sym; }
        static const ::rt::Symbol& OCCEXPERTNFILESWINDOW() { return "OCCEXPERTNFILESWINDOW"_sym; }
        static const ::rt::Symbol& OCCVATFORMGUJRAT201A() { return "OCCVATFORMGUJRAT201A"_sym; }
        static const ::rt::Symbol& OCCVATFORMGUJRAT201B() { return "OCCVATFORMGUJRAT201B"_sym; }
        static const ::rt::Symbol& OCCENDWINDOW() { return "OCCENDWINDOW"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT1() { return "ODCFIXEDTEXT1"_sym; }
        // This form button is listed after the Exit and the fixed text, yet it counts among the 28
        // shown ones. The test asks for it by name as well.
        static const ::rt::Symbol& OCCVATFORMHARVATC4() { return "OCCVATFORMHARVATC4"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::DIRIVOZI> : ::names::DIRIVOZI {};
// A full specialisation has to be seen before anything uses rt::ClassNames for the class, or the
// general template would be chosen first and the program would be ill-formed. Including this
// header above the class definitions keeps that order.
template <>
struct rt::ClassNames<::DIRIVOZIFORCNF> : ::names::DIRIVOZIFORCNF {};
// The specialisation inherits the struct and adds nothing, so Msg, Ctl and the bodiless scopes are
// reached through it under the same names.
template <>
struct rt::ClassNames<::DIRIVOZIFORKOV> : ::names::DIRIVOZIFORKOV {};
// A further window class needs all three parts: its forward declaration above, its struct in
// namespace names and a specialisation like this one.
template <>
struct rt::ClassNames<::DIRIVOZIFORYOM> : ::names::DIRIVOZIFORYOM {};

// Written by cmake/declared_classes.py from src/ui/picklists/panels.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
// Gives compile-time spellings to the names by which the two panel classes and their controls are
// known at run time. Each class has a plain struct of nested scopes, and the accessors in them
// turn a C++ identifier into the symbol with the same text, so a misspelt name stops the build
// instead of failing at run time. The ClassNames specialisations at the end tie each struct to its
// real class through inheritance. Forward declarations are enough for that, which lets the
// classes' header include this one before it defines them. Nothing here holds state, and no symbol
// is asked for until an accessor is called.
class MAINOPTIONWINDOW;
// While only this declaration is visible, the compiler does not know that the class derives from
// MAINOPTIONWINDOW, so nothing here may rely on that.
class CMAINOPTIONWINDOW;
}  // namespace ui

namespace names::ui {

// MAINOPTIONWINDOW: its members, its controls.
struct MAINOPTIONWINDOW {
    // Follows the class's RT_METHOD list, name for name and in the same order. Methods declared
    // outside that list, such as ACTIVATE, KEYUP, QUERYCLOSE, COMMANDFROMEVENT and command, have
    // no accessor here, so declaring a method is not enough to make its name appear.
    struct Msg {
        // The accessor returns a reference, so it relies on the _sym literal giving a symbol that
        // outlives the call. The same holds for every accessor below.
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& ADDIMAGES() { return "ADDIMAGES"_sym; }
        static const ::rt::Symbol& MENUITEMENABLEALL() { return "MENUITEMENABLEALL"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
        static const ::rt::Symbol& ENDWINDOW() { return "ENDWINDOW"_sym; }
        static const ::rt::Symbol& STRUCTUREVERIFY() { return "STRUCTUREVERIFY"_sym; }
    };

    // Holds 49 names: the company button, twenty pairs of a button and an ODCLABEL, then eight
    // utility buttons without labels. Control names live apart from Msg, so a control and a method
    // can be told apart by scope as well as by spelling.
    struct Ctl {
        static const ::rt::Symbol& OCCCHANGECOMPANY() { return "OCCCHANGECOMPANY"_sym; }
        static const ::rt::Symbol& OCCSYSCONSTINVBROWSER() { return "OCCSYSCONSTINVBROWSER"_sym; }
        // Label numbers do not follow the order of the buttons: the first pair has 108, the next
        // 103, then 102. Together the twenty pairs use 100 to 119 once each, so a label must be
        // found by its full name and not worked out from its position.
        static const ::rt::Symbol& ODCLABEL108() { return "ODCLABEL108"_sym; }
        static const ::rt::Symbol& OCCPKHDRBROWSER() { return "OCCPKHDRBROWSER"_sym; }
        static const ::rt::Symbol& ODCLABEL103() { return "ODCLABEL103"_sym; }
        static const ::rt::Symbol& OCCCRDRNOTEBROWSER() { return "OCCCRDRNOTEBROWSER"_sym; }
        static const ::rt::Symbol& ODCLABEL102() { return "ODCLABEL102"_sym; }
        static const ::rt::Symbol& OCCREPLNOTEBROWSER() { return "OCCREPLNOTEBROWSER"_sym; }
        static const ::rt::Symbol& ODCLABEL106() { return "ODCLABEL106"_sym; }
        static const ::rt::Symbol& OCCPURCHASEBROWSER() { return "OCCPURCHASEBROWSER"_sym; }
        static const ::rt::Symbol& ODCLABEL101() { return "ODCLABEL101"_sym; }
        static const ::rt::Symbol& OCCCHLNHDRBROWSER() { return "OCCCHLNHDRBROWSER"_sym; }
        static const ::rt::Symbol& ODCLABEL100() { return "ODCLABEL100"_sym; }
        static const ::rt::Symbol& OCCRETURNTOSUPBROWSER() { return "OCCRETURNTOSUPBROWSER"_sym; }
        static const ::rt::Symbol& ODCLABEL104() { return "ODCLABEL104"_sym; }
        static const ::rt::Symbol& OCCORDERFORMBROWSER() { return "OCCORDERFORMBROWSER"_sym; }
        static const ::rt::Symbol& ODCLABEL116() { return "ODCLABEL116"_sym; }
        static const ::rt::Symbol& OCCCMLIST() { return "OCCCMLIST"_sym; }
        static const ::rt::Symbol& ODCLABEL105() { return "ODCLABEL105"_sym; }
        static const ::rt::Symbol& OCCDLYREP() { return "OCCDLYREP"_sym; }
        static const ::rt::Symbol& ODCLABEL107() { return "ODCLABEL107"_sym; }
        static const ::rt::Symbol& OCCSALESTKST() { return "OCCSALESTKST"_sym; }
        static const ::rt::Symbol& ODCLABEL109() { return "ODCLABEL109"_sym; }
        static const ::rt::Symbol& OCCDIRIVOZI() { return "OCCDIRIVOZI"_sym; }
        static const ::rt::Symbol& ODCLABEL112() { return "ODCLABEL112"_sym; }
        static const ::rt::Symbol& OCCRCHDRBROWSER() { return "OCCRCHDRBROWSER"_sym; }
        static const ::rt::Symbol& ODCLABEL110() { return "ODCLABEL110"_sym; }
        static const ::rt::Symbol& OCCVOUCHERBROWSERWD() { return "OCCVOUCHERBROWSERWD"_sym; }
        static const ::rt::Symbol& ODCLABEL111() { return "ODCLABEL111"_sym; }
        static const ::rt::Symbol& OCCVOUCHERBROWSERJV() { return "OCCVOUCHERBROWSERJV"_sym; }
        static const ::rt::Symbol& ODCLABEL113() { return "ODCLABEL113"_sym; }
        static const ::rt::Symbol& OCCACSTGRID() { return "OCCACSTGRID"_sym; }
        static const ::rt::Symbol& ODCLABEL114() { return "ODCLABEL114"_sym; }
        // The second edition's nearest name is OCCCPRODUCTQUERYWINDOW, with one more C. The two
        // are different symbols, so code shared by both panels cannot use one for the other.
        static const ::rt::Symbol& OCCPRODUCTQUERYWINDOW() { return "OCCPRODUCTQUERYWINDOW"_sym; }
        static const ::rt::Symbol& ODCLABEL118() { return "ODCLABEL118"_sym; }
        static const ::rt::Symbol& OCCCUSTOMERQUERYWINDOW() { return "OCCCUSTOMERQUERYWINDOW"_sym; }
        static const ::rt::Symbol& ODCLABEL115() { return "ODCLABEL115"_sym; }
        static const ::rt::Symbol& OCCSUPPLIERQUERYWINDOW() { return "OCCSUPPLIERQUERYWINDOW"_sym; }
        static const ::rt::Symbol& ODCLABEL117() { return "ODCLABEL117"_sym; }
        static const ::rt::Symbol& OCCINQUIRETRANWINDOW() { return "OCCINQUIRETRANWINDOW"_sym; }
        static const ::rt::Symbol& ODCLABEL119() { return "ODCLABEL119"_sym; }
        // From here on the buttons have no ODCLABEL partner, so code that walks the controls as
        // button and label pairs must stop before this one.
        static const ::rt::Symbol& OCCDISPSCHEDULER() { return "OCCDISPSCHEDULER"_sym; }
        static const ::rt::Symbol& OCCDISPCALCULATOR() { return "OCCDISPCALCULATOR"_sym; }
        static const ::rt::Symbol& OCCDISPNOTEPAD() { return "OCCDISPNOTEPAD"_sym; }
        // Without its OCC prefix this is STRUCTUREVERIFY, which is also in Msg: the button's
        // command is a method of the panel itself. OCCPBEXIT matches PBEXIT in the same way.
        static const ::rt::Symbol& OCCSTRUCTUREVERIFY() { return "OCCSTRUCTUREVERIFY"_sym; }
        static const ::rt::Symbol& OCCDAILYBACKUP() { return "OCCDAILYBACKUP"_sym; }
        static const ::rt::Symbol& OCCRESTOREDATA() { return "OCCRESTOREDATA"_sym; }
        static const ::rt::Symbol& OCCHELPINDEX() { return "OCCHELPINDEX"_sym; }
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
    };

    // Declared without a body, as are the three below. The scope can be named as a type, but
    // asking it for a member, as in Fld::X, does not compile.
    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// CMAINOPTIONWINDOW: its members, its controls.
struct CMAINOPTIONWINDOW {
    // Only INIT is here because the class's own RT_METHOD list has only INIT. This struct does not
    // derive from the first edition's, so inherited methods such as SHOW and PBEXIT have to be
    // named through names::ui::MAINOPTIONWINDOW::Msg, although the panel class does inherit them.
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    // Has the same layout of 49 names as the first edition, but only four of the twenty labelled
    // buttons are common to both: OCCRCHDRBROWSER, OCCVOUCHERBROWSERJV, OCCACSTGRID and
    // OCCINQUIRETRANWINDOW. The company button and the eight utility buttons are the same in both.
    struct Ctl {
        static const ::rt::Symbol& OCCCHANGECOMPANY() { return "OCCCHANGECOMPANY"_sym; }
        static const ::rt::Symbol& OCCQZSALESINVOICEBROWSER() { return "OCCQZSALESINVOICEBROWSER"_sym; }
        // The label names are the same twenty as in the first edition, but most stand beside
        // another button. ODCLABEL108 goes with OCCSYSCONSTINVBROWSER there and with
        // OCCQZSALESINVOICEBROWSER here, so a label's name alone does not tell which command it
        // belongs to.
        static const ::rt::Symbol& ODCLABEL108() { return "ODCLABEL108"_sym; }
        static const ::rt::Symbol& OCCQZPURCHASEINVOICEBROWSER() { return "OCCQZPURCHASEINVOICEBROWSER"_sym; }
        static const ::rt::Symbol& ODCLABEL103() { return "ODCLABEL103"_sym; }
        static const ::rt::Symbol& OCCPRODUCTNAMEBROWSERDIRECTADD() { return "OCCPRODUCTNAMEBROWSERDIRECTADD"_sym; }
        static const ::rt::Symbol& ODCLABEL102() { return "ODCLABEL102"_sym; }
        static const ::rt::Symbol& OCCVATCALCULATIONREP() { return "OCCVATCALCULATIONREP"_sym; }
        static const ::rt::Symbol& ODCLABEL106() { return "ODCLABEL106"_sym; }
        static const ::rt::Symbol& OCCCHECKLISTWIN() { return "OCCCHECKLISTWIN"_sym; }
        static const ::rt::Symbol& ODCLABEL101() { return "ODCLABEL101"_sym; }
        static const ::rt::Symbol& OCCORDERBOOKBROWSER() { return "OCCORDERBOOKBROWSER"_sym; }
        static const ::rt::Symbol& ODCLABEL100() { return "ODCLABEL100"_sym; }
        static const ::rt::Symbol& OCCOPENINGSTOCKBROWSER() { return "OCCOPENINGSTOCKBROWSER"_sym; }
        static const ::rt::Symbol& ODCLABEL104() { return "ODCLABEL104"_sym; }
        // The underscore and what follows it are part of the one symbol, as in
        // OCCEXPIRYREPOWIN_COMPPDWISE below.
        static const ::rt::Symbol& OCCINVOICEPROFITREPOWIN_PROFITANALYSIS() { return "OCCINVOICEPROFITREPOWIN_PROFITANALYSIS"_sym; }
        static const ::rt::Symbol& ODCLABEL116() { return "ODCLABEL116"_sym; }
        static const ::rt::Symbol& OCCSALESTATSUMMARYWIN() { return "OCCSALESTATSUMMARYWIN"_sym; }
        static const ::rt::Symbol& ODCLABEL105() { return "ODCLABEL105"_sym; }
        static const ::rt::Symbol& OCCSUPPLIERBROWSERDIRECTADD() { return "OCCSUPPLIERBROWSERDIRECTADD"_sym; }
        static const ::rt::Symbol& ODCLABEL107() { return "ODCLABEL107"_sym; }
        static const ::rt::Symbol& OCCEXPIRYREPOWIN_COMPPDWISE() { return "OCCEXPIRYREPOWIN_COMPPDWISE"_sym; }
        static const ::rt::Symbol& ODCLABEL109() { return "ODCLABEL109"_sym; }
        static const ::rt::Symbol& OCCSALESTAXRETURNREP() { return "OCCSALESTAXRETURNREP"_sym; }
        static const ::rt::Symbol& ODCLABEL112() { return "ODCLABEL112"_sym; }
        static const ::rt::Symbol& OCCRCHDRBROWSER() { return "OCCRCHDRBROWSER"_sym; }
        static const ::rt::Symbol& ODCLABEL110() { return "ODCLABEL110"_sym; }
        static const ::rt::Symbol& OCCVOUCHERBROWSERPY() { return "OCCVOUCHERBROWSERPY"_sym; }
        static const ::rt::Symbol& ODCLABEL111() { return "ODCLABEL111"_sym; }
        static const ::rt::Symbol& OCCVOUCHERBROWSERJV() { return "OCCVOUCHERBROWSERJV"_sym; }
        static const ::rt::Symbol& ODCLABEL113() { return "ODCLABEL113"_sym; }
        static const ::rt::Symbol& OCCACSTGRID() { return "OCCACSTGRID"_sym; }
        static const ::rt::Symbol& ODCLABEL114() { return "ODCLABEL114"_sym; }
        static const ::rt::Symbol& OCCPATIENTQUERYWINDOW() { return "OCCPATIENTQUERYWINDOW"_sym; }
        static const ::rt::Symbol& ODCLABEL115() { return "ODCLABEL115"_sym; }
        static const ::rt::Symbol& OCCSUPQUERYWINDOW() { return "OCCSUPQUERYWINDOW"_sym; }
        static const ::rt::Symbol& ODCLABEL117() { return "ODCLABEL117"_sym; }
        static const ::rt::Symbol& OCCCPRODUCTQUERYWINDOW() { return "OCCCPRODUCTQUERYWINDOW"_sym; }
        // Comes after 115 and 117 here but before them in the first edition, so the order of the
        // pairs differs between the panels as well as their buttons.
        static const ::rt::Symbol& ODCLABEL118() { return "ODCLABEL118"_sym; }
        static const ::rt::Symbol& OCCINQUIRETRANWINDOW() { return "OCCINQUIRETRANWINDOW"_sym; }
        static const ::rt::Symbol& ODCLABEL119() { return "ODCLABEL119"_sym; }
        static const ::rt::Symbol& OCCDISPSCHEDULER() { return "OCCDISPSCHEDULER"_sym; }
        static const ::rt::Symbol& OCCDISPCALCULATOR() { return "OCCDISPCALCULATOR"_sym; }
        static const ::rt::Symbol& OCCDISPNOTEPAD() { return "OCCDISPNOTEPAD"_sym; }
        // The matching STRUCTUREVERIFY is not in this struct's Msg. The panel has the method from
        // its base class, as it has PBEXIT for OCCPBEXIT.
        static const ::rt::Symbol& OCCSTRUCTUREVERIFY() { return "OCCSTRUCTUREVERIFY"_sym; }
        static const ::rt::Symbol& OCCDAILYBACKUP() { return "OCCDAILYBACKUP"_sym; }
        static const ::rt::Symbol& OCCRESTOREDATA() { return "OCCRESTOREDATA"_sym; }
        static const ::rt::Symbol& OCCHELPINDEX() { return "OCCHELPINDEX"_sym; }
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
    };

    // Bodiless for the same reason as in the first edition's struct: a use of a member fails at
    // compile time.
    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::ui

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::ui::MAINOPTIONWINDOW> : ::names::ui::MAINOPTIONWINDOW {};
// An explicit specialisation must be seen before anything uses ClassNames for this class, so the
// include has to stay above the class definition and its RT_CLASS. Struct inheritance is public by
// default, which makes Msg and Ctl reachable through ClassNames with an empty body. The leading ::
// keeps the real class in ::ui distinct from the struct of the same name in ::names::ui.
template <>
struct rt::ClassNames<::ui::CMAINOPTIONWINDOW> : ::names::ui::CMAINOPTIONWINDOW {};

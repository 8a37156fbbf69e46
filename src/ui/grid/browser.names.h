// Written by cmake/declared_classes.py from src/ui/grid/browser.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
// Gives the grid's classes checked names for what callers send, access and assign at run time. A
// call such as Msg::TBFILTER() returns the symbol spelled the same way, so a misspelt name stops
// the build where a misspelt literal would merely be another symbol. Code reaches a scope through
// names::ui::CLASS or through rt::ClassNames, whose specialisations at the end inherit it. The
// classes are only declared here, because a template argument need not be a complete type.
class TBDATACOLUMN;
class TBBROWSER;
class TBCOLORCONDITION;
}  // namespace ui

namespace names::ui {

// TBDATACOLUMN: its members.
struct TBDATACOLUMN {
    // The accessors hand out references, so they rely on _sym yielding a symbol that outlives the
    // call. Being functions, they add no static data here that other initialisers would have to
    // wait for.
    struct Msg {
        static const ::rt::Symbol& EDITABLEBYF2() { return "EDITABLEBYF2"_sym; }
        static const ::rt::Symbol& CAPTIONASTEXT() { return "CAPTIONASTEXT"_sym; }
        static const ::rt::Symbol& FIELDSPECEXPLICIT() { return "FIELDSPECEXPLICIT"_sym; }
        static const ::rt::Symbol& HYPERLABELFIELD() { return "HYPERLABELFIELD"_sym; }
        static const ::rt::Symbol& TBSYMFIELDMODE() { return "TBSYMFIELDMODE"_sym; }
        static const ::rt::Symbol& TBLENGTH() { return "TBLENGTH"_sym; }
    };

    // Declared without a body: ClassNames can still name the scope for this class, but using a
    // member of it does not compile.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBBROWSER: its members.
struct TBBROWSER {
    struct Msg {
        static const ::rt::Symbol& NFCOLS() { return "NFCOLS"_sym; }
        static const ::rt::Symbol& TBFILTERFILTERCOND() { return "TBFILTERFILTERCOND"_sym; }
        // After the order dialog switches from CU_QTY to AMT2 this holds CU_QTY, and still does
        // after a further switch to CU_CODE; choosing CU_QTY again empties it.
        static const ::rt::Symbol& TBORDERINDEXORDER() { return "TBORDERINDEXORDER"_sym; }
        static const ::rt::Symbol& LALLOWCOLUMNAUTOADJUST() { return "LALLOWCOLUMNAUTOADJUST"_sym; }
        static const ::rt::Symbol& NCOLTOADJUST() { return "NCOLTOADJUST"_sym; }
        static const ::rt::Symbol& LFIREKEYCHAR() { return "LFIREKEYCHAR"_sym; }
        static const ::rt::Symbol& PREVRECNO() { return "PREVRECNO"_sym; }
        static const ::rt::Symbol& USEWITHFS() { return "USEWITHFS"_sym; }
        static const ::rt::Symbol& ADDVIRTUALCOLUMN() { return "ADDVIRTUALCOLUMN"_sym; }
        // The width is given in characters and grows to fit a one-line caption: 5 with
        // "Description" becomes 11, while a two-line caption keeps the 5.
        static const ::rt::Symbol& FORMATCOLUMN() { return "FORMATCOLUMN"_sym; }
        static const ::rt::Symbol& FORMATVIEW() { return "FORMATVIEW"_sym; }
        static const ::rt::Symbol& SETCURRENTCOLUMNWITHFOCUS() { return "SETCURRENTCOLUMNWITHFOCUS"_sym; }
        static const ::rt::Symbol& SETCURRENTROWWITHFOCUS() { return "SETCURRENTROWWITHFOCUS"_sym; }
        static const ::rt::Symbol& SETDEFAULTCONTEXTMENU() { return "SETDEFAULTCONTEXTMENU"_sym; }
        // A saved column takes 31 characters: the name padded to 25, the width in 5, then T for
        // shown or F for closed. Leftover keys further down are blanked, since a restore stops at
        // the first blank key.
        static const ::rt::Symbol& COLUMNPOSWIDTHSAVE() { return "COLUMNPOSWIDTHSAVE"_sym; }
        static const ::rt::Symbol& COLUMNPOSWIDTHSELECT() { return "COLUMNPOSWIDTHSELECT"_sym; }
        static const ::rt::Symbol& SETDEFAULTCOLUMNPOSOLS() { return "SETDEFAULTCOLUMNPOSOLS"_sym; }
        static const ::rt::Symbol& SETCOLUMNWIDTHTOFIT() { return "SETCOLUMNWIDTHTOFIT"_sym; }
        static const ::rt::Symbol& FIELDSPECOFTHECOLUMN() { return "FIELDSPECOFTHECOLUMN"_sym; }
        // The search starts on the current record and does not wrap: seeking 12 as a number from
        // record 6 finds "12.0" there, while from record 7 it fails and the table stays on 7.
        static const ::rt::Symbol& SEEKCOLVALUE() { return "SEEKCOLVALUE"_sym; }
        static const ::rt::Symbol& SEEKCOLVALUEOLD() { return "SEEKCOLVALUEOLD"_sym; }
        static const ::rt::Symbol& SEEKCOLCOND() { return "SEEKCOLCOND"_sym; }
        static const ::rt::Symbol& TBSEARCH() { return "TBSEARCH"_sym; }
        static const ::rt::Symbol& TBORDER() { return "TBORDER"_sym; }
        static const ::rt::Symbol& TBFILTER() { return "TBFILTER"_sym; }
        static const ::rt::Symbol& TBBROWSERPRINT() { return "TBBROWSERPRINT"_sym; }
        static const ::rt::Symbol& BBEXPORTXL() { return "BBEXPORTXL"_sym; }
        static const ::rt::Symbol& ISVERTICALSCROLLBARNEEDED() { return "ISVERTICALSCROLLBARNEEDED"_sym; }
        // The date part of the caption is cut, so "Stock Statement As On 31/03/2024" and a window
        // dated a month later share one saved layout.
        static const ::rt::Symbol& CSECTIONNAME() { return "CSECTIONNAME"_sym; }
        static const ::rt::Symbol& INISECTIONNAME() { return "INISECTIONNAME"_sym; }
        static const ::rt::Symbol& ISCOLUMNPOSSAVED() { return "ISCOLUMNPOSSAVED"_sym; }
        static const ::rt::Symbol& COLUMNPOSWIDTHRESTORE() { return "COLUMNPOSWIDTHRESTORE"_sym; }
        // The caption menu's rows repeat this and its other command names as plain strings, so a
        // rename must be made there too; the compiler does not compare them.
        static const ::rt::Symbol& TBBROWSERSETCOLUMNS() { return "TBBROWSERSETCOLUMNS"_sym; }
        static const ::rt::Symbol& TBBROWSERSETCOLUMNSDEFAULT() { return "TBBROWSERSETCOLUMNSDEFAULT"_sym; }
        static const ::rt::Symbol& TOTALCOLUMNWIDTH() { return "TOTALCOLUMNWIDTH"_sym; }
        static const ::rt::Symbol& TBBROWSERSEARCH() { return "TBBROWSERSEARCH"_sym; }
        static const ::rt::Symbol& TBBROWSERORDER() { return "TBBROWSERORDER"_sym; }
        static const ::rt::Symbol& TBBROWSERFILTER() { return "TBBROWSERFILTER"_sym; }
        static const ::rt::Symbol& TBITOPRECNO() { return "TBITOPRECNO"_sym; }
        static const ::rt::Symbol& TBIBOTTOMRECNO() { return "TBIBOTTOMRECNO"_sym; }
        static const ::rt::Symbol& TBIEOFRECNO() { return "TBIEOFRECNO"_sym; }
        static const ::rt::Symbol& EDIT() { return "EDIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBCOLORCONDITION: its members.
struct TBCOLORCONDITION {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& EVAL() { return "EVAL"_sym; }
        // The prefix selects the owner's methods: "Late" leads to LATECONDITION and
        // LATEBACKGROUND, and with no foreground method FOREGROUND is nil.
        static const ::rt::Symbol& CMETHODPREFIX() { return "CMETHODPREFIX"_sym; }
        static const ::rt::Symbol& SENDBG() { return "SENDBG"_sym; }
        static const ::rt::Symbol& SENDFG() { return "SENDFG"_sym; }
        static const ::rt::Symbol& SENDISBG() { return "SENDISBG"_sym; }
        static const ::rt::Symbol& SENDISFG() { return "SENDISFG"_sym; }
        static const ::rt::Symbol& SENDSBG() { return "SENDSBG"_sym; }
        static const ::rt::Symbol& SENDSFG() { return "SENDSFG"_sym; }
        static const ::rt::Symbol& SERVER() { return "SERVER"_sym; }
        static const ::rt::Symbol& BACKGROUND() { return "BACKGROUND"_sym; }
        static const ::rt::Symbol& FOREGROUND() { return "FOREGROUND"_sym; }
        static const ::rt::Symbol& SELECTEDBACKGROUND() { return "SELECTEDBACKGROUND"_sym; }
        static const ::rt::Symbol& SELECTEDFOREGROUND() { return "SELECTEDFOREGROUND"_sym; }
        static const ::rt::Symbol& INACTIVESELECTEDBACKGROUND() { return "INACTIVESELECTEDBACKGROUND"_sym; }
        static const ::rt::Symbol& INACTIVESELECTEDFOREGROUND() { return "INACTIVESELECTEDFOREGROUND"_sym; }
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
struct rt::ClassNames<::ui::TBDATACOLUMN> : ::names::ui::TBDATACOLUMN {};
// An explicit specialisation has to be seen before anything instantiates ClassNames for the class,
// so this header must come ahead of such uses.
template <>
struct rt::ClassNames<::ui::TBBROWSER> : ::names::ui::TBBROWSER {};
template <>
struct rt::ClassNames<::ui::TBCOLORCONDITION> : ::names::ui::TBCOLORCONDITION {};

// Written by cmake/declared_classes.py from src/ui/dialogs/selection.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
// Declarations are enough here: the ClassNames specialisations at the end use these classes merely
// as template arguments, which may be incomplete types. That lets the classes' header include this
// file before it defines them.
class MULTISELECTIONSERVER;
class MULTISELECTIONBROWSER;
class SELECTIONWINDOW;
class SELECTIONWITHSELECTEDWINDOW;
class CHOICEBROWSER;
class CHOICEWINDOW;
}  // namespace ui

namespace names::ui {

// MULTISELECTIONSERVER: its members, its fields.
struct MULTISELECTIONSERVER {
    // A misspelt Msg::X fails to compile, while a misspelt "X"_sym literal is still a valid symbol
    // and goes wrong at run time at the earliest. The leading :: on rt keeps the lookup at global
    // scope whatever the enclosing namespaces hold.
    struct Msg {
        static const ::rt::Symbol& ARETURN() { return "ARETURN"_sym; }
        // The C++ member behind this name is spelled selection_flag(), so a search for the
        // symbol's spelling does not find the declaration.
        static const ::rt::Symbol& SELECTIONFLAG() { return "SELECTIONFLAG"_sym; }
    };

    struct Fld {
        // A field of the display rows, not a member. Callers that pass their own structure need
        // not have it: the tests bind rows whose fields are CODE and NAME.
        static const ::rt::Symbol& DISPITEM() { return "DISPITEM"_sym; }
    };

    // Declared without a body because the class has no names of this kind. The type can still be
    // named, but reaching for a member, as in Ctl::X, is a compile error.
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// MULTISELECTIONBROWSER: its members.
struct MULTISELECTIONBROWSER {
    struct Msg {
        static const ::rt::Symbol& ADISPLAY() { return "ADISPLAY"_sym; }
        static const ::rt::Symbol& ARETURN() { return "ARETURN"_sym; }
        static const ::rt::Symbol& LFIRECELLDOUBLECLICK() { return "LFIRECELLDOUBLECLICK"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& USEARRAY() { return "USEARRAY"_sym; }
        static const ::rt::Symbol& PBSELECT() { return "PBSELECT"_sym; }
        static const ::rt::Symbol& PBSELECTALL() { return "PBSELECTALL"_sym; }
        static const ::rt::Symbol& PBDESELECTALL() { return "PBDESELECTALL"_sym; }
        static const ::rt::Symbol& PBINVERTALL() { return "PBINVERTALL"_sym; }
        static const ::rt::Symbol& CELLDOUBLECLICK() { return "CELLDOUBLECLICK"_sym; }
        // Read as a property, with rt::access rather than rt::send. Here it answers the whole
        // return row, so the item's code is element 1 and its tick element 2; CHOICEBROWSER's
        // member of the same name answers a plain number.
        static const ::rt::Symbol& CURRENTRETURN() { return "CURRENTRETURN"_sym; }
        static const ::rt::Symbol& CURRENTDISPLAY() { return "CURRENTDISPLAY"_sym; }
        static const ::rt::Symbol& ISSELECTED() { return "ISSELECTED"_sym; }
        // Having a symbol here does not mean a name stands in the class's RT_ lists: NTOTALREC is
        // a plain C++ field missing from RT_IVAR, and the key and mouse handlers below are missing
        // from RT_METHOD.
        static const ::rt::Symbol& NTOTALREC() { return "NTOTALREC"_sym; }
        static const ::rt::Symbol& KEYDOWN() { return "KEYDOWN"_sym; }
        static const ::rt::Symbol& KEYUP() { return "KEYUP"_sym; }
        static const ::rt::Symbol& KEYCHAR() { return "KEYCHAR"_sym; }
        static const ::rt::Symbol& MOUSEBUTTONDOUBLECLICK() { return "MOUSEBUTTONDOUBLECLICK"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// SELECTIONWINDOW: its members, its controls.
struct SELECTIONWINDOW {
    struct Msg {
        static const ::rt::Symbol& LCEDIT() { return "LCEDIT"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        // PBOK, PBEXIT and PBFIND are implemented in SelectionSearchWindow. That base has no
        // RT_CLASS and so no scope of its own, which is why both windows derived from it list
        // these names, and KEYUP and KEYCHAR, again.
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
        static const ::rt::Symbol& PBFIND() { return "PBFIND"_sym; }
        static const ::rt::Symbol& PBSELECT() { return "PBSELECT"_sym; }
        static const ::rt::Symbol& PBSELECTALL() { return "PBSELECTALL"_sym; }
        static const ::rt::Symbol& PBINVERTALL() { return "PBINVERTALL"_sym; }
        static const ::rt::Symbol& PBDESELECTALL() { return "PBDESELECTALL"_sym; }
        static const ::rt::Symbol& SEARCH() { return "SEARCH"_sym; }
        static const ::rt::Symbol& SEARCHOPEN() { return "SEARCHOPEN"_sym; }
        static const ::rt::Symbol& SEARCHCLOSE() { return "SEARCHCLOSE"_sym; }
        static const ::rt::Symbol& KEYDOWN() { return "KEYDOWN"_sym; }
        static const ::rt::Symbol& KEYUP() { return "KEYUP"_sym; }
        static const ::rt::Symbol& KEYCHAR() { return "KEYCHAR"_sym; }
    };

    struct Ctl {
        // The tests address controls without the three-letter prefix: ODCSELECTIONLIST is
        // "SELECTIONLIST" to them. For a button the rest is also the method's name, so OCCPBOK
        // leaves PBOK, which is in Msg too.
        static const ::rt::Symbol& ODCSELECTIONLIST() { return "ODCSELECTIONLIST"_sym; }
        static const ::rt::Symbol& OCCPBSELECTALL() { return "OCCPBSELECTALL"_sym; }
        static const ::rt::Symbol& OCCPBINVERTALL() { return "OCCPBINVERTALL"_sym; }
        static const ::rt::Symbol& OCCPBDESELECTALL() { return "OCCPBDESELECTALL"_sym; }
        static const ::rt::Symbol& OCCPBSELECT() { return "OCCPBSELECT"_sym; }
        static const ::rt::Symbol& OCCPBFIND() { return "OCCPBFIND"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
        // The buttons are placed from this group's width G: in a window 267 wide they start from
        // (267 - G) / 2 - 2, with OK 112 pixels further right. The two-list window has no such
        // group.
        static const ::rt::Symbol& ODCCOMMANDGROUP() { return "ODCCOMMANDGROUP"_sym; }
        // The search button and field stay hidden until a search opens. While it is open OK is
        // hidden but Select stays usable, so a hit can be ticked without closing the search.
        static const ::rt::Symbol& OCCSEARCH() { return "OCCSEARCH"_sym; }
        static const ::rt::Symbol& ODCSEARCHFIELD() { return "ODCSEARCHFIELD"_sym; }
        static const ::rt::Symbol& ODCSEARCHCAPTION() { return "ODCSEARCHCAPTION"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// SELECTIONWITHSELECTEDWINDOW: its members, its controls.
struct SELECTIONWITHSELECTEDWINDOW {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        // The argument order of USEARRAY depends on the receiver. Here the grid to fill comes
        // first, while the browsers and CHOICEWINDOW start with the rows, so a send cannot be
        // redirected from one to another unchanged.
        static const ::rt::Symbol& USEARRAY() { return "USEARRAY"_sym; }
        static const ::rt::Symbol& PBSELECT() { return "PBSELECT"_sym; }
        static const ::rt::Symbol& PBDESELECT() { return "PBDESELECT"_sym; }
        static const ::rt::Symbol& PBSELECTALL() { return "PBSELECTALL"_sym; }
        // Inverting every flag swaps the two lists: CODE, QTY on the left and NAME, RATE on the
        // right become NAME, RATE and CODE, QTY.
        static const ::rt::Symbol& PBINVERTALL() { return "PBINVERTALL"_sym; }
        static const ::rt::Symbol& PBDESELECTALL() { return "PBDESELECTALL"_sym; }
        static const ::rt::Symbol& PBFIND() { return "PBFIND"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
        static const ::rt::Symbol& SEARCH() { return "SEARCH"_sym; }
        static const ::rt::Symbol& SEARCHOPEN() { return "SEARCHOPEN"_sym; }
        static const ::rt::Symbol& SEARCHCLOSE() { return "SEARCHCLOSE"_sym; }
        static const ::rt::Symbol& CELLDOUBLECLICK() { return "CELLDOUBLECLICK"_sym; }
        static const ::rt::Symbol& CONTROLFOCUSCHANGE() { return "CONTROLFOCUSCHANGE"_sym; }
        static const ::rt::Symbol& KEYDOWN() { return "KEYDOWN"_sym; }
        static const ::rt::Symbol& KEYUP() { return "KEYUP"_sym; }
        static const ::rt::Symbol& KEYCHAR() { return "KEYCHAR"_sym; }
    };

    struct Ctl {
        // Unlike the list of the same name in SELECTIONWINDOW, this one shows just the items whose
        // flag is off.
        static const ::rt::Symbol& ODCSELECTIONLIST() { return "ODCSELECTIONLIST"_sym; }
        static const ::rt::Symbol& OCCPBSELECTALL() { return "OCCPBSELECTALL"_sym; }
        static const ::rt::Symbol& OCCPBINVERTALL() { return "OCCPBINVERTALL"_sym; }
        static const ::rt::Symbol& OCCPBDESELECTALL() { return "OCCPBDESELECTALL"_sym; }
        static const ::rt::Symbol& OCCPBSELECT() { return "OCCPBSELECT"_sym; }
        static const ::rt::Symbol& OCCPBFIND() { return "OCCPBFIND"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
        static const ::rt::Symbol& OCCSEARCH() { return "OCCSEARCH"_sym; }
        static const ::rt::Symbol& ODCSEARCHFIELD() { return "ODCSEARCHFIELD"_sym; }
        static const ::rt::Symbol& ODCSEARCHCAPTION() { return "ODCSEARCHCAPTION"_sym; }
        // Shows the same caller's rows as the left list, filtered to those whose flag is on.
        // Moving an item therefore changes its flag and no row is copied; both lists must be read
        // again afterwards.
        static const ::rt::Symbol& ODCSELECTEDLIST() { return "ODCSELECTEDLIST"_sym; }
        static const ::rt::Symbol& OCCPBDESELECT() { return "OCCPBDESELECT"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// CHOICEBROWSER: its members.
struct CHOICEBROWSER {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& USEARRAY() { return "USEARRAY"_sym; }
        static const ::rt::Symbol& PBSELECT() { return "PBSELECT"_sym; }
        static const ::rt::Symbol& CELLDOUBLECLICK() { return "CELLDOUBLECLICK"_sym; }
        // Answers an int, not a row as in MULTISELECTIONBROWSER, so element access on the result
        // does not carry over.
        static const ::rt::Symbol& CURRENTRETURN() { return "CURRENTRETURN"_sym; }
        static const ::rt::Symbol& CURRENTDISPLAY() { return "CURRENTDISPLAY"_sym; }
        static const ::rt::Symbol& KEYDOWN() { return "KEYDOWN"_sym; }
        static const ::rt::Symbol& KEYUP() { return "KEYUP"_sym; }
        static const ::rt::Symbol& MOUSEBUTTONDOUBLECLICK() { return "MOUSEBUTTONDOUBLECLICK"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CHOICEWINDOW: its members, its controls.
struct CHOICEWINDOW {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        // Must be sent before SHOW, since it binds the rows and sizes the window. With no rows it
        // shows a message and answers FALSE, and SHOW should then not follow.
        static const ::rt::Symbol& USEARRAY() { return "USEARRAY"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBSELECT() { return "PBSELECT"_sym; }
        static const ::rt::Symbol& CELLDOUBLECLICK() { return "CELLDOUBLECLICK"_sym; }
        // Row numbers count from 1, which leaves 0 free to mean that nothing was chosen: a double
        // click on the fifth row makes SHOW answer 5, Esc makes it answer 0.
        static const ::rt::Symbol& NRETURN() { return "NRETURN"_sym; }
        static const ::rt::Symbol& KEYUP() { return "KEYUP"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCSELECTIONLIST() { return "ODCSELECTIONLIST"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::ui

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::ui::MULTISELECTIONSERVER> : ::names::ui::MULTISELECTIONSERVER {};
// A specialisation must be declared before anything instantiates ClassNames for that class, so
// this file has to be included ahead of the class definitions. Public inheritance makes the scopes
// reachable as ClassNames<T>::Msg and so on.
template <>
struct rt::ClassNames<::ui::MULTISELECTIONBROWSER> : ::names::ui::MULTISELECTIONBROWSER {};
template <>
struct rt::ClassNames<::ui::SELECTIONWINDOW> : ::names::ui::SELECTIONWINDOW {};
// The two qualified names differ on purpose: ::ui:: is the class itself, ::names::ui:: the struct
// that holds its symbols.
template <>
struct rt::ClassNames<::ui::SELECTIONWITHSELECTEDWINDOW> : ::names::ui::SELECTIONWITHSELECTEDWINDOW {};
template <>
struct rt::ClassNames<::ui::CHOICEBROWSER> : ::names::ui::CHOICEBROWSER {};
template <>
struct rt::ClassNames<::ui::CHOICEWINDOW> : ::names::ui::CHOICEWINDOW {};

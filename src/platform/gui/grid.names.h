// Written by cmake/declared_classes.py from src/platform/gui/grid.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace gui {
// A declaration is enough here, because the class serves only as a template argument of
// rt::ClassNames below. That lets the classes' own header include this one before it defines them.
// The namespace has to match the definition's: a class of the same name declared elsewhere would
// be a different type, and its names would not be found.
class BVIEWSTYLE;
class BGRID;
class BCOLORCONDITION;
class BCOLORCONDITIONLIST;
class BCELL;
class CELLEDITEVENT;
class BDATACOLUMN;
class BBROWSER;
}  // namespace gui

namespace names::gui {

// BVIEWSTYLE: its members.
struct BVIEWSTYLE {
    // Used only as a scope: it has no data, and its static functions are called without an object.
    // Being defined inside the struct they are implicitly inline, so many source files can include
    // this header without duplicate definitions at link time.
    struct Msg {
        // The function returns a reference, so the Symbol that the literal yields has to outlive
        // the call. The compiler checks the function's name where it is used but not the text in
        // the literal, so the two must stay spelled alike; a slip in the text would still compile
        // and name another message.
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& FOREGROUND() { return "FOREGROUND"_sym; }
        static const ::rt::Symbol& BACKGROUND() { return "BACKGROUND"_sym; }
        static const ::rt::Symbol& ALIGNMENT() { return "ALIGNMENT"_sym; }
        static const ::rt::Symbol& FONT() { return "FONT"_sym; }
        static const ::rt::Symbol& GRID() { return "GRID"_sym; }
    };

    // Declared and never defined here, so the type stays incomplete. Naming it or making an alias
    // of it compiles, while looking up a member in it, deriving from it or taking its size does
    // not.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// BGRID: its members.
struct BGRID {
    struct Msg {
        // The same function name as in BVIEWSTYLE::Msg does not clash, since each struct is a
        // scope of its own. The name structs have no base, so a member listed for one class is not
        // found through another's scope.
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& MODE() { return "MODE"_sym; }
    };

    // Declaring the scope even with nothing in it matters for lookup: in a class that takes it as
    // its own, the name Fld stops here instead of going on to a Fld of a base class.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// BCOLORCONDITION: its members.
struct BCOLORCONDITION {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& CONDITION() { return "CONDITION"_sym; }
        // Spelled as in BVIEWSTYLE, so both scopes give a symbol of the same text. The object that
        // receives the message decides what it does, not the scope the name was taken from.
        static const ::rt::Symbol& FOREGROUND() { return "FOREGROUND"_sym; }
        static const ::rt::Symbol& BACKGROUND() { return "BACKGROUND"_sym; }
        static const ::rt::Symbol& SELECTEDFOREGROUND() { return "SELECTEDFOREGROUND"_sym; }
        static const ::rt::Symbol& SELECTEDBACKGROUND() { return "SELECTEDBACKGROUND"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// BCOLORCONDITIONLIST: its members.
struct BCOLORCONDITIONLIST {
    struct Msg {
        static const ::rt::Symbol& ADD() { return "ADD"_sym; }
        static const ::rt::Symbol& CLEAR() { return "CLEAR"_sym; }
        static const ::rt::Symbol& COUNT() { return "COUNT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// BCELL: its members.
struct BCELL {
    struct Msg {
        // There is no INIT in this scope, so BCELL::Msg::INIT() is a compile error although
        // BGRID::Msg::INIT() is valid. With a plain "INIT"_sym the compiler could not catch that.
        static const ::rt::Symbol& COLUMN() { return "COLUMN"_sym; }
        static const ::rt::Symbol& ROW() { return "ROW"_sym; }
        static const ::rt::Symbol& RECNO() { return "RECNO"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CELLEDITEVENT: its members.
struct CELLEDITEVENT {
    struct Msg {
        static const ::rt::Symbol& EDITMODE() { return "EDITMODE"_sym; }
        static const ::rt::Symbol& EDITCELL() { return "EDITCELL"_sym; }
        static const ::rt::Symbol& CONTROL() { return "CONTROL"_sym; }
        static const ::rt::Symbol& VALUE() { return "VALUE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// BDATACOLUMN: its members.
struct BDATACOLUMN {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& WIDTH() { return "WIDTH"_sym; }
        static const ::rt::Symbol& ALIGNMENT() { return "ALIGNMENT"_sym; }
        static const ::rt::Symbol& EDITABLE() { return "EDITABLE"_sym; }
        static const ::rt::Symbol& FOOTER() { return "FOOTER"_sym; }
        static const ::rt::Symbol& PICTURE() { return "PICTURE"_sym; }
        static const ::rt::Symbol& CAPTION() { return "CAPTION"_sym; }
        static const ::rt::Symbol& VALUETRANSFORMLIST() { return "VALUETRANSFORMLIST"_sym; }
        static const ::rt::Symbol& CAPTIONVIEW() { return "CAPTIONVIEW"_sym; }
        static const ::rt::Symbol& DATAVIEW() { return "DATAVIEW"_sym; }
        static const ::rt::Symbol& FOOTERVIEW() { return "FOOTERVIEW"_sym; }
        static const ::rt::Symbol& FIELDSYM() { return "FIELDSYM"_sym; }
        static const ::rt::Symbol& FIELDMODE() { return "FIELDMODE"_sym; }
        static const ::rt::Symbol& NAMESYM() { return "NAMESYM"_sym; }
        static const ::rt::Symbol& HYPERLABEL() { return "HYPERLABEL"_sym; }
        // Msg does not tell methods from properties. The table test sets this one and PICTURE with
        // rt::assign, whereas it sends REFRESH to the browser with rt::send; the caller has to
        // know which form a name takes.
        static const ::rt::Symbol& FIELDSPEC() { return "FIELDSPEC"_sym; }
        static const ::rt::Symbol& COLORCONDITION() { return "COLORCONDITION"_sym; }
        static const ::rt::Symbol& VALUE() { return "VALUE"_sym; }
        static const ::rt::Symbol& VALTYPE() { return "VALTYPE"_sym; }
        static const ::rt::Symbol& LENGTH() { return "LENGTH"_sym; }
        static const ::rt::Symbol& DECIMALS() { return "DECIMALS"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    // The five empty scopes are the same in each of the eight name structs, so generic code can
    // name ClassNames<T>::Var or ClassNames<T>::Tag for any class listed here.
    struct Var;
    struct Tag;
};

// BBROWSER: its members.
struct BBROWSER {
    struct Msg {
        // Stands for the same text as the literal in rt::send(*g, "USE"_sym, {server}), the call
        // by which the table test attaches a server before it shows the window.
        static const ::rt::Symbol& USE() { return "USE"_sym; }
        static const ::rt::Symbol& ADDCOLUMN() { return "ADDCOLUMN"_sym; }
        static const ::rt::Symbol& OPENCOLUMN() { return "OPENCOLUMN"_sym; }
        static const ::rt::Symbol& CLOSECOLUMN() { return "CLOSECOLUMN"_sym; }
        static const ::rt::Symbol& GETCOLUMN() { return "GETCOLUMN"_sym; }
        static const ::rt::Symbol& GETOPENCOLUMN() { return "GETOPENCOLUMN"_sym; }
        // The table test sends this after it changes the server's index order or a column's
        // FIELDSPEC, and before it reads the rows shown.
        static const ::rt::Symbol& REFRESH() { return "REFRESH"_sym; }
        static const ::rt::Symbol& SETCURRENTCOLUMN() { return "SETCURRENTCOLUMN"_sym; }
        // Only the name is kept here, so neither the number nor the order of arguments is checked.
        // The table test sends two: with {1, 3} the first would be the row on the screen and the
        // second the record number to show there.
        static const ::rt::Symbol& SETCURRENTROW() { return "SETCURRENTROW"_sym; }
        static const ::rt::Symbol& GOTOP() { return "GOTOP"_sym; }
        static const ::rt::Symbol& GOBOTTOM() { return "GOBOTTOM"_sym; }
        // These names are in capitals, as macros often are. An object-like macro of the same name
        // defined before this header is included would replace the function's name, but not the
        // text inside the literal.
        static const ::rt::Symbol& SKIP() { return "SKIP"_sym; }
        static const ::rt::Symbol& SETINFO() { return "SETINFO"_sym; }
        // Clients of a data server share this name: NOTICECOUNTER in the table test registers with
        // REGISTERCLIENT and counts the notices that reach its own NOTIFY.
        static const ::rt::Symbol& NOTIFY() { return "NOTIFY"_sym; }
        static const ::rt::Symbol& SUSPENDNOTIFICATION() { return "SUSPENDNOTIFICATION"_sym; }
        static const ::rt::Symbol& RESETNOTIFICATION() { return "RESETNOTIFICATION"_sym; }
        static const ::rt::Symbol& SELECTIONSET() { return "SELECTIONSET"_sym; }
        static const ::rt::Symbol& SELECTIONREMOVE() { return "SELECTIONREMOVE"_sym; }
        static const ::rt::Symbol& COLUMNMOVE() { return "COLUMNMOVE"_sym; }
        static const ::rt::Symbol& COLUMNRESIZE() { return "COLUMNRESIZE"_sym; }
        static const ::rt::Symbol& EDITABLE() { return "EDITABLE"_sym; }
        static const ::rt::Symbol& ENABLECOLUMNMOVE() { return "ENABLECOLUMNMOVE"_sym; }
        static const ::rt::Symbol& ENABLECOLUMNRESIZE() { return "ENABLECOLUMNRESIZE"_sym; }
        static const ::rt::Symbol& ENABLETHEMEPART() { return "ENABLETHEMEPART"_sym; }
        static const ::rt::Symbol& ENABLEINACTIVESELECTION() { return "ENABLEINACTIVESELECTION"_sym; }
        static const ::rt::Symbol& SETCONTEXTMENU() { return "SETCONTEXTMENU"_sym; }
        static const ::rt::Symbol& EDITCELL() { return "EDITCELL"_sym; }
        static const ::rt::Symbol& SETOPTION() { return "SETOPTION"_sym; }
        static const ::rt::Symbol& SERVER() { return "SERVER"_sym; }
        static const ::rt::Symbol& COLUMNCOUNT() { return "COLUMNCOUNT"_sym; }
        static const ::rt::Symbol& COLUMNOPENCOUNT() { return "COLUMNOPENCOUNT"_sym; }
        static const ::rt::Symbol& COLUMNOPENLIST() { return "COLUMNOPENLIST"_sym; }
        static const ::rt::Symbol& CURRENTCOLUMN() { return "CURRENTCOLUMN"_sym; }
        // A separate symbol from SETCURRENTROW; nothing here derives one name from the other.
        static const ::rt::Symbol& CURRENTROW() { return "CURRENTROW"_sym; }
        static const ::rt::Symbol& CURRENTRECNO() { return "CURRENTRECNO"_sym; }
        static const ::rt::Symbol& ROWCOUNT() { return "ROWCOUNT"_sym; }
        static const ::rt::Symbol& ROWHEIGHT() { return "ROWHEIGHT"_sym; }
        static const ::rt::Symbol& AUTOSKIP() { return "AUTOSKIP"_sym; }
        static const ::rt::Symbol& FREEZE() { return "FREEZE"_sym; }
        static const ::rt::Symbol& FOOTERHEIGHT() { return "FOOTERHEIGHT"_sym; }
        static const ::rt::Symbol& CAPTIONHEIGHT() { return "CAPTIONHEIGHT"_sym; }
        static const ::rt::Symbol& CURRENTMODE() { return "CURRENTMODE"_sym; }
        static const ::rt::Symbol& VIEWLOGICAS() { return "VIEWLOGICAS"_sym; }
        static const ::rt::Symbol& AUTOCLOSE() { return "AUTOCLOSE"_sym; }
        static const ::rt::Symbol& TBITOPRECNO() { return "TBITOPRECNO"_sym; }
        static const ::rt::Symbol& TBIBOTTOMRECNO() { return "TBIBOTTOMRECNO"_sym; }
        static const ::rt::Symbol& TBIEOFRECNO() { return "TBIEOFRECNO"_sym; }
        static const ::rt::Symbol& CAPTIONVIEW() { return "CAPTIONVIEW"_sym; }
        static const ::rt::Symbol& DATAVIEW() { return "DATAVIEW"_sym; }
        static const ::rt::Symbol& FOOTERVIEW() { return "FOOTERVIEW"_sym; }
        static const ::rt::Symbol& INFOVIEW() { return "INFOVIEW"_sym; }
        static const ::rt::Symbol& CURRENTFOREGROUND() { return "CURRENTFOREGROUND"_sym; }
        static const ::rt::Symbol& CURRENTBACKGROUND() { return "CURRENTBACKGROUND"_sym; }
        static const ::rt::Symbol& INACTIVESELECTEDFOREGROUND() { return "INACTIVESELECTEDFOREGROUND"_sym; }
        static const ::rt::Symbol& INACTIVESELECTEDBACKGROUND() { return "INACTIVESELECTEDBACKGROUND"_sym; }
        static const ::rt::Symbol& VERTICALSCROLLBARMODE() { return "VERTICALSCROLLBARMODE"_sym; }
        static const ::rt::Symbol& EXISTROWSWITHVARIABLEHEIGHT() { return "EXISTROWSWITHVARIABLEHEIGHT"_sym; }
        static const ::rt::Symbol& COLORCONDITION() { return "COLORCONDITION"_sym; }
        static const ::rt::Symbol& DATAAREA() { return "DATAAREA"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::gui

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::gui::BVIEWSTYLE> : ::names::gui::BVIEWSTYLE {};
// Two types named BGRID meet here: ::gui::BGRID is the key and may be incomplete, while
// ::names::gui::BGRID is the base and must be complete, so this has to follow the structs above.
// Through the base, rt::ClassNames<::gui::BGRID>::Msg::MODE() reaches
// names::gui::BGRID::Msg::MODE() and gives "MODE".
template <>
struct rt::ClassNames<::gui::BGRID> : ::names::gui::BGRID {};
template <>
struct rt::ClassNames<::gui::BCOLORCONDITION> : ::names::gui::BCOLORCONDITION {};
// The key and the base must name the same class. Pairing this one with the scope of
// BCOLORCONDITION would compile here and fail only where a name such as ADD is used.
template <>
struct rt::ClassNames<::gui::BCOLORCONDITIONLIST> : ::names::gui::BCOLORCONDITIONLIST {};
template <>
struct rt::ClassNames<::gui::BCELL> : ::names::gui::BCELL {};
template <>
struct rt::ClassNames<::gui::CELLEDITEVENT> : ::names::gui::CELLEDITEVENT {};
template <>
struct rt::ClassNames<::gui::BDATACOLUMN> : ::names::gui::BDATACOLUMN {};
// A specialization has to be declared before the first use that would instantiate rt::ClassNames
// for the class, so this header must come before such uses. Each class needs its three parts
// together: the forward declaration, the name struct and the specialization.
template <>
struct rt::ClassNames<::gui::BBROWSER> : ::names::gui::BBROWSER {};

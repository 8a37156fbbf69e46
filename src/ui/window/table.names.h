// Written by cmake/declared_classes.py from src/ui/window/table.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
// Gives three window classes their symbol names as functions, so code can write a checked
// identifier where it would otherwise quote a string. A misspelled function name stops the build,
// while a misspelled quoted symbol compiles and fails only when it is used. The structs under
// names::ui hold no data and are apart from the ui classes of the same spelling, which are only
// forward declared here. The rt::ClassNames specializations at the end tie the two together by
// inheriting the matching struct, and RT_CLASS picks the scopes up from there.
class TBTABLE;
class SEARCHCOLUMN;
class FILTERARRAYBROWSER;
}  // namespace ui

namespace names::ui {

// TBTABLE: its members, its controls.
struct TBTABLE {
    // Each function returns a symbol spelled exactly like itself; a pair that differed would
    // compile and send another message. They are functions and not constants, so a static table
    // can hold their addresses and ask for the symbol only when a command runs, as
    // kCommandSwitches does in tablecmds.cpp.
    struct Msg {
        static const ::rt::Symbol& TBWINDOW() { return "TBWINDOW"_sym; }
        static const ::rt::Symbol& TBWINDOWSYM() { return "TBWINDOWSYM"_sym; }
        static const ::rt::Symbol& OTBENTRY() { return "OTBENTRY"_sym; }
        static const ::rt::Symbol& NMARGINWIDTH() { return "NMARGINWIDTH"_sym; }
        static const ::rt::Symbol& NMARGINHEIGHT() { return "NMARGINHEIGHT"_sym; }
        static const ::rt::Symbol& NMINBROWSERHEIGHT() { return "NMINBROWSERHEIGHT"_sym; }
        static const ::rt::Symbol& NMINBROWSERWIDTH() { return "NMINBROWSERWIDTH"_sym; }
        static const ::rt::Symbol& LRESIZEBROWSER() { return "LRESIZEBROWSER"_sym; }
        static const ::rt::Symbol& BROWSERPOS() { return "BROWSERPOS"_sym; }
        static const ::rt::Symbol& SYMBROWSERMODE() { return "SYMBROWSERMODE"_sym; }
        static const ::rt::Symbol& FOREIGNSLE() { return "FOREIGNSLE"_sym; }
        static const ::rt::Symbol& LSELECTED() { return "LSELECTED"_sym; }
        static const ::rt::Symbol& CSEARCHVALUE() { return "CSEARCHVALUE"_sym; }
        static const ::rt::Symbol& CTYPEDVALUE() { return "CTYPEDVALUE"_sym; }
        static const ::rt::Symbol& ODEFAULTSIZE() { return "ODEFAULTSIZE"_sym; }
        static const ::rt::Symbol& LADDALLOWED() { return "LADDALLOWED"_sym; }
        static const ::rt::Symbol& LMODIFYALLOWED() { return "LMODIFYALLOWED"_sym; }
        static const ::rt::Symbol& LREMOVEALLOWED() { return "LREMOVEALLOWED"_sym; }
        static const ::rt::Symbol& LPRINTALLOWED() { return "LPRINTALLOWED"_sym; }
        static const ::rt::Symbol& LF2EDITALLOWED() { return "LF2EDITALLOWED"_sym; }
        static const ::rt::Symbol& LVIEWLOGALLOWED() { return "LVIEWLOGALLOWED"_sym; }
        static const ::rt::Symbol& TBDIRECTADDFLAG() { return "TBDIRECTADDFLAG"_sym; }
        static const ::rt::Symbol& LPRINTDEFAULTALLOWED() { return "LPRINTDEFAULTALLOWED"_sym; }
        static const ::rt::Symbol& DBLIBSTYLE() { return "DBLIBSTYLE"_sym; }
        static const ::rt::Symbol& READONLY() { return "READONLY"_sym; }
        static const ::rt::Symbol& OTBWINDOWSERVER() { return "OTBWINDOWSERVER"_sym; }
        static const ::rt::Symbol& QUERYFLAG() { return "QUERYFLAG"_sym; }
        static const ::rt::Symbol& ODTLSEARCHCOLUMN() { return "ODTLSEARCHCOLUMN"_sym; }
        static const ::rt::Symbol& PFILTER() { return "PFILTER"_sym; }
        static const ::rt::Symbol& LSETRESOLUTION() { return "LSETRESOLUTION"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
        static const ::rt::Symbol& SHOWOO() { return "SHOWOO"_sym; }
        static const ::rt::Symbol& RESIZEBROWSER() { return "RESIZEBROWSER"_sym; }
        static const ::rt::Symbol& CELLSELECT() { return "CELLSELECT"_sym; }
        static const ::rt::Symbol& TBEXIT() { return "TBEXIT"_sym; }
        // The address of this function, and of those for the other switchable commands, is stored
        // as an rt::NameConstant, so they must stay static, take no argument and return the same
        // type.
        static const ::rt::Symbol& TBADD() { return "TBADD"_sym; }
        static const ::rt::Symbol& TBMODIFY() { return "TBMODIFY"_sym; }
        static const ::rt::Symbol& TBREMOVE() { return "TBREMOVE"_sym; }
        static const ::rt::Symbol& TBVIEW() { return "TBVIEW"_sym; }
        static const ::rt::Symbol& TBWINDOWDISPLAY() { return "TBWINDOWDISPLAY"_sym; }
        static const ::rt::Symbol& TBWINDOWSERVER() { return "TBWINDOWSERVER"_sym; }
        // Sent to the entry form as well as answered by the list: TBWINDOWDISPLAY sends it to
        // TBWINDOW with the append, remove, record number and view values. A form class must
        // answer to this same spelling.
        static const ::rt::Symbol& TBDISPLAY() { return "TBDISPLAY"_sym; }
        static const ::rt::Symbol& TBF2EDIT() { return "TBF2EDIT"_sym; }
        static const ::rt::Symbol& CELLEDIT() { return "CELLEDIT"_sym; }
        static const ::rt::Symbol& TBPRINT() { return "TBPRINT"_sym; }
        static const ::rt::Symbol& SETFOCUSTOPREVIEWWINDOW() { return "SETFOCUSTOPREVIEWWINDOW"_sym; }
        static const ::rt::Symbol& TBORDER() { return "TBORDER"_sym; }
        static const ::rt::Symbol& TBSEARCH() { return "TBSEARCH"_sym; }
        static const ::rt::Symbol& TBVIEWLOG() { return "TBVIEWLOG"_sym; }
        static const ::rt::Symbol& SEEK() { return "SEEK"_sym; }
        static const ::rt::Symbol& TBSELECT() { return "TBSELECT"_sym; }
        static const ::rt::Symbol& REPOSITIONFORSLE() { return "REPOSITIONFORSLE"_sym; }
        static const ::rt::Symbol& TAG() { return "TAG"_sym; }
        static const ::rt::Symbol& ALLOWNEW() { return "ALLOWNEW"_sym; }
        static const ::rt::Symbol& LKEYDOWN() { return "LKEYDOWN"_sym; }
        static const ::rt::Symbol& ISEOF() { return "ISEOF"_sym; }
        static const ::rt::Symbol& ORDERKEYVAL() { return "ORDERKEYVAL"_sym; }
        static const ::rt::Symbol& TBWINDOWATTOP() { return "TBWINDOWATTOP"_sym; }
        static const ::rt::Symbol& TBWINDOWATTOPONGRID() { return "TBWINDOWATTOPONGRID"_sym; }
        static const ::rt::Symbol& OPRINTINGREPORT() { return "OPRINTINGREPORT"_sym; }
        static const ::rt::Symbol& CAPTION() { return "CAPTION"_sym; }
        static const ::rt::Symbol& ABNORMALDESTROY() { return "ABNORMALDESTROY"_sym; }
        static const ::rt::Symbol& AUTOCLOSESERVER() { return "AUTOCLOSESERVER"_sym; }
        static const ::rt::Symbol& SELECTABLE() { return "SELECTABLE"_sym; }
        static const ::rt::Symbol& SELECTBYENTER() { return "SELECTBYENTER"_sym; }
        static const ::rt::Symbol& TTBTABLEATOMID() { return "TTBTABLEATOMID"_sym; }
        static const ::rt::Symbol& TBSHOW() { return "TBSHOW"_sym; }
        static const ::rt::Symbol& TBPRINTDEFAULT() { return "TBPRINTDEFAULT"_sym; }
        static const ::rt::Symbol& SEARCHVALUE() { return "SEARCHVALUE"_sym; }
        static const ::rt::Symbol& CELLDOUBLECLICK() { return "CELLDOUBLECLICK"_sym; }
    };

    // Controls have a scope apart from Msg, so a control and a member could share a spelling
    // without clashing.
    struct Ctl {
        static const ::rt::Symbol& ODCBROWSER() { return "ODCBROWSER"_sym; }
        static const ::rt::Symbol& ODCSELECTIONSLE() { return "ODCSELECTIONSLE"_sym; }
    };

    // Declared but not defined, since there are no names to put in them. An alias to an incomplete
    // struct still compiles, so the set of scopes is the same for each class, while asking for a
    // name inside one is a compile error.
    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// SEARCHCOLUMN: its members.
struct SEARCHCOLUMN {
    // INIT is here and in TBTABLE::Msg too: two functions in separate scopes that give a symbol of
    // the same spelling, so either works as the message name.
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SYMCOLUMN() { return "SYMCOLUMN"_sym; }
        static const ::rt::Symbol& UVALUE() { return "UVALUE"_sym; }
        static const ::rt::Symbol& LEXACT() { return "LEXACT"_sym; }
        static const ::rt::Symbol& OPTSYMCOLUMN() { return "OPTSYMCOLUMN"_sym; }
        static const ::rt::Symbol& OPTUVALUE() { return "OPTUVALUE"_sym; }
    };

    // Ctl is among the empty scopes here, unlike in TBTABLE, so a control name asked of this class
    // does not compile.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// FILTERARRAYBROWSER: its members.
struct FILTERARRAYBROWSER {
    // Qualifying with ::rt starts the lookup at global scope, so a namespace called rt inside
    // names could not capture it.
    struct Msg {
        static const ::rt::Symbol& ODBFSERVER() { return "ODBFSERVER"_sym; }
        static const ::rt::Symbol& OARRAYSERVER() { return "OARRAYSERVER"_sym; }
        static const ::rt::Symbol& ABROWSERCOL() { return "ABROWSERCOL"_sym; }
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
struct rt::ClassNames<::ui::TBTABLE> : ::names::ui::TBTABLE {};
// The template argument is the real class and the base is its struct of names. The forward
// declaration is enough for the argument, but the specialization must be seen before anything uses
// ClassNames for this class; otherwise the primary template would be taken.
template <>
struct rt::ClassNames<::ui::SEARCHCOLUMN> : ::names::ui::SEARCHCOLUMN {};
// Inheriting brings in the undefined scopes as well, so Fld or Ctl is found here as an incomplete
// type and is not looked up further out.
template <>
struct rt::ClassNames<::ui::FILTERARRAYBROWSER> : ::names::ui::FILTERARRAYBROWSER {};

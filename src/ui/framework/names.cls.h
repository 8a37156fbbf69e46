// Written by cmake/declared_classes.py from src/ui/framework: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_framework::cls {

// Each function returns the symbol spelled exactly like its own name. A misspelt function name
// stops the compiler, whereas a misspelt literal would just be a different symbol that nothing
// answers to. The functions are inline so that several sources can include the header.
inline const rt::Symbol& EMPTYENTRYMENU() { return "EMPTYENTRYMENU"_sym; }
inline const rt::Symbol& TBDATADIALOG() { return "TBDATADIALOG"_sym; }
inline const rt::Symbol& TBDATAWINDOW() { return "TBDATAWINDOW"_sym; }
// The same spelling also occurs in names::ui_framework::menu, where it names an item. Here it
// names a menu class, so the namespace used at a call tells the reader which of the two is meant.
inline const rt::Symbol& TBDEL() { return "TBDEL"_sym; }
inline const rt::Symbol& TBDETAIL() { return "TBDETAIL"_sym; }
inline const rt::Symbol& TBDIALOGWINDOW() { return "TBDIALOGWINDOW"_sym; }
inline const rt::Symbol& TBENTRY() { return "TBENTRY"_sym; }
inline const rt::Symbol& TBFORM() { return "TBFORM"_sym; }
// The base class of an application's main menu. A concrete menu derives from it and supplies its
// own numbers, as TESTMAINMENU does in the tests.
inline const rt::Symbol& TBMAINMENU() { return "TBMAINMENU"_sym; }
// Three things share this spelling: the menu class, the item inside it and the window method that
// the item runs. Creating an object takes the name from here, while the item's name comes from the
// menu namespace.
inline const rt::Symbol& TBOK() { return "TBOK"_sym; }
// Created with the rights editor's view as its argument; it ticks the items of the edited user
// instead of applying rights.
inline const rt::Symbol& USEROPTIONSELECTIONMENU() { return "USEROPTIONSELECTIONMENU"_sym; }

// Classes made without RT_CLASS.
inline const rt::Symbol& NF1() { return "NF1"_sym; }
// The names run in groups of four for each number from 1 to 12: plain, SHIFT, CTRL and ALT, 48 in
// all.
inline const rt::Symbol& NSHIFTF1() { return "NSHIFTF1"_sym; }
inline const rt::Symbol& NCTRLF1() { return "NCTRLF1"_sym; }
inline const rt::Symbol& NALTF1() { return "NALTF1"_sym; }
inline const rt::Symbol& NF2() { return "NF2"_sym; }
inline const rt::Symbol& NSHIFTF2() { return "NSHIFTF2"_sym; }
inline const rt::Symbol& NCTRLF2() { return "NCTRLF2"_sym; }
inline const rt::Symbol& NALTF2() { return "NALTF2"_sym; }
inline const rt::Symbol& NF3() { return "NF3"_sym; }
inline const rt::Symbol& NSHIFTF3() { return "NSHIFTF3"_sym; }
inline const rt::Symbol& NCTRLF3() { return "NCTRLF3"_sym; }
inline const rt::Symbol& NALTF3() { return "NALTF3"_sym; }
inline const rt::Symbol& NF4() { return "NF4"_sym; }
inline const rt::Symbol& NSHIFTF4() { return "NSHIFTF4"_sym; }
inline const rt::Symbol& NCTRLF4() { return "NCTRLF4"_sym; }
inline const rt::Symbol& NALTF4() { return "NALTF4"_sym; }
inline const rt::Symbol& NF5() { return "NF5"_sym; }
inline const rt::Symbol& NSHIFTF5() { return "NSHIFTF5"_sym; }
inline const rt::Symbol& NCTRLF5() { return "NCTRLF5"_sym; }
inline const rt::Symbol& NALTF5() { return "NALTF5"_sym; }
inline const rt::Symbol& NF6() { return "NF6"_sym; }
inline const rt::Symbol& NSHIFTF6() { return "NSHIFTF6"_sym; }
inline const rt::Symbol& NCTRLF6() { return "NCTRLF6"_sym; }
inline const rt::Symbol& NALTF6() { return "NALTF6"_sym; }
inline const rt::Symbol& NF7() { return "NF7"_sym; }
inline const rt::Symbol& NSHIFTF7() { return "NSHIFTF7"_sym; }
inline const rt::Symbol& NCTRLF7() { return "NCTRLF7"_sym; }
inline const rt::Symbol& NALTF7() { return "NALTF7"_sym; }
inline const rt::Symbol& NF8() { return "NF8"_sym; }
inline const rt::Symbol& NSHIFTF8() { return "NSHIFTF8"_sym; }
inline const rt::Symbol& NCTRLF8() { return "NCTRLF8"_sym; }
inline const rt::Symbol& NALTF8() { return "NALTF8"_sym; }
inline const rt::Symbol& NF9() { return "NF9"_sym; }
inline const rt::Symbol& NSHIFTF9() { return "NSHIFTF9"_sym; }
inline const rt::Symbol& NCTRLF9() { return "NCTRLF9"_sym; }
inline const rt::Symbol& NALTF9() { return "NALTF9"_sym; }
inline const rt::Symbol& NF10() { return "NF10"_sym; }
inline const rt::Symbol& NSHIFTF10() { return "NSHIFTF10"_sym; }
inline const rt::Symbol& NCTRLF10() { return "NCTRLF10"_sym; }
inline const rt::Symbol& NALTF10() { return "NALTF10"_sym; }
inline const rt::Symbol& NF11() { return "NF11"_sym; }
inline const rt::Symbol& NSHIFTF11() { return "NSHIFTF11"_sym; }
inline const rt::Symbol& NCTRLF11() { return "NCTRLF11"_sym; }
inline const rt::Symbol& NALTF11() { return "NALTF11"_sym; }
inline const rt::Symbol& NF12() { return "NF12"_sym; }
inline const rt::Symbol& NSHIFTF12() { return "NSHIFTF12"_sym; }
inline const rt::Symbol& NCTRLF12() { return "NCTRLF12"_sym; }
inline const rt::Symbol& NALTF12() { return "NALTF12"_sym; }
// Has no number after the F, so it is not part of the groups above and is easily confused with
// NCTRLF1.
inline const rt::Symbol& NCTRLF() { return "NCTRLF"_sym; }
inline const rt::Symbol& BMPALTA() { return "BMPALTA"_sym; }
inline const rt::Symbol& BMPALTC() { return "BMPALTC"_sym; }
inline const rt::Symbol& BMPALTM() { return "BMPALTM"_sym; }
inline const rt::Symbol& BMPALTR() { return "BMPALTR"_sym; }
inline const rt::Symbol& BMPALTV() { return "BMPALTV"_sym; }
inline const rt::Symbol& BMPALTX() { return "BMPALTX"_sym; }
inline const rt::Symbol& BMPOK() { return "BMPOK"_sym; }
// Ten of the BMPTB names match an item in the menu namespace once BMP is taken off, such as
// BMPTBADD and TBADD. TBPRINTDEFAULT and TBF2EDIT have no counterpart here.
inline const rt::Symbol& BMPTBADD() { return "BMPTBADD"_sym; }
inline const rt::Symbol& BMPTBMODIFY() { return "BMPTBMODIFY"_sym; }
inline const rt::Symbol& BMPTBREMOVE() { return "BMPTBREMOVE"_sym; }
inline const rt::Symbol& BMPTBPRINT() { return "BMPTBPRINT"_sym; }
inline const rt::Symbol& BMPTBEXIT() { return "BMPTBEXIT"_sym; }
inline const rt::Symbol& BMPTBOK() { return "BMPTBOK"_sym; }
inline const rt::Symbol& BMPTBCANCEL() { return "BMPTBCANCEL"_sym; }
inline const rt::Symbol& BMPTBDEL() { return "BMPTBDEL"_sym; }
inline const rt::Symbol& BMPTBORDER() { return "BMPTBORDER"_sym; }
inline const rt::Symbol& BMPTBSEARCH() { return "BMPTBSEARCH"_sym; }
// SELECT, VIEW, CLOSEMARK, GRAPH and EMAIL, by contrast, have no item of that name in the menu
// namespace.
inline const rt::Symbol& BMPTBSELECT() { return "BMPTBSELECT"_sym; }
inline const rt::Symbol& BMPTBVIEW() { return "BMPTBVIEW"_sym; }
inline const rt::Symbol& BMPTBCLOSEMARK() { return "BMPTBCLOSEMARK"_sym; }
inline const rt::Symbol& BMPTBGRAPH() { return "BMPTBGRAPH"_sym; }
inline const rt::Symbol& BMPTBEMAIL() { return "BMPTBEMAIL"_sym; }
// The tick that marks a disabled item in the selection menu uses this name: the test reads it back
// as the RESOURCE of the item's check bitmap.
inline const rt::Symbol& BMPDISABLEMENU() { return "BMPDISABLEMENU"_sym; }
inline const rt::Symbol& ENTRYRIBBON() { return "ENTRYRIBBON"_sym; }

}  // namespace names::ui_framework::cls

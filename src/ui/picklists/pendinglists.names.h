// Written by cmake/declared_classes.py from src/ui/picklists/pendinglists.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "ui/picklists/pendinglists.h"

// CFILTERCHLNDTLSERVER: its members.
struct ui::CFILTERCHLNDTLSERVER::Msg {
    static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& CLOSE() { return "CLOSE"_sym; }
    static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
    static const ::rt::Symbol& PACKING() { return "PACKING"_sym; }
};

// CFILTERCRDRDTLSERVER: its members.
struct ui::CFILTERCRDRDTLSERVER::Msg {
    static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
    static const ::rt::Symbol& CDTBL() { return "CDTBL"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& CLOSE() { return "CLOSE"_sym; }
    static const ::rt::Symbol& CDPRMPT() { return "CDPRMPT"_sym; }
    static const ::rt::Symbol& CDPRNSEQNO() { return "CDPRNSEQNO"_sym; }
    static const ::rt::Symbol& CDDATEYY() { return "CDDATEYY"_sym; }
    static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
    static const ::rt::Symbol& PACKING() { return "PACKING"_sym; }
    static const ::rt::Symbol& STRIPTABQTY() { return "STRIPTABQTY"_sym; }
    static const ::rt::Symbol& CDABSAMOUNT() { return "CDABSAMOUNT"_sym; }
    static const ::rt::Symbol& CDSCHEME() { return "CDSCHEME"_sym; }
};

// CPENDCRDRDTLARRAYBROWSER: its members.
struct ui::CPENDCRDRDTLARRAYBROWSER::Msg {
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
    static const ::rt::Symbol& ODCTXTCRDRAMT() { return "ODCTXTCRDRAMT"_sym; }
    static const ::rt::Symbol& ODCTXTREPLAMT() { return "ODCTXTREPLAMT"_sym; }
    static const ::rt::Symbol& CHTBL() { return "CHTBL"_sym; }
    static const ::rt::Symbol& PURCHASEFLAG() { return "PURCHASEFLAG"_sym; }
    static const ::rt::Symbol& BROWSERCOLS() { return "BROWSERCOLS"_sym; }
    static const ::rt::Symbol& ADDCONTROLS() { return "ADDCONTROLS"_sym; }
    static const ::rt::Symbol& TBSHOW() { return "TBSHOW"_sym; }
    static const ::rt::Symbol& KEYF6CLEARALLCRDRDTL() { return "KEYF6CLEARALLCRDRDTL"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
};

// CPRETPENDCRDRDTLARRAYBROWSER: its members.
struct ui::CPRETPENDCRDRDTLARRAYBROWSER::Msg {
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
};

// CSRETPENDCRDRDTLARRAYBROWSER: its members.
struct ui::CSRETPENDCRDRDTLARRAYBROWSER::Msg {
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
};

// PINVPENDCHLNARRAYBROWSER: its members.
struct ui::PINVPENDCHLNARRAYBROWSER::Msg {
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
    static const ::rt::Symbol& CLEARALLCHLN() { return "CLEARALLCHLN"_sym; }
};

// PURCHPENDCHLNARRAYBROWSER: its members.
struct ui::PURCHPENDCHLNARRAYBROWSER::Msg {
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
};

// WPENDCHLNARRAYBROWSER: its members.
struct ui::WPENDCHLNARRAYBROWSER::Msg {
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
    static const ::rt::Symbol& CLEARALLCHLN() { return "CLEARALLCHLN"_sym; }
};

// PURCHORDERARRAYBROWSER: its members.
struct ui::PURCHORDERARRAYBROWSER::Msg {
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
    static const ::rt::Symbol& KEYF12CLEARALLPORDER() { return "KEYF12CLEARALLPORDER"_sym; }
};

// PURRETURNARRAYBROWSER: its members.
struct ui::PURRETURNARRAYBROWSER::Msg {
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
};

// WINVRETURNARRAYBROWSER: its members.
struct ui::WINVRETURNARRAYBROWSER::Msg {
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
};

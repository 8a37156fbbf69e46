// Written by cmake/declared_classes.py from src/platform/gui/printer.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace gui {
class PRINTINGDEVICE;
class PRINTER;
}  // namespace gui

namespace names::gui {

// PRINTINGDEVICE: its members.
struct PRINTINGDEVICE {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SETUP() { return "SETUP"_sym; }
        static const ::rt::Symbol& DEVICECAPABILITIES() { return "DEVICECAPABILITIES"_sym; }
        static const ::rt::Symbol& DEVICE() { return "DEVICE"_sym; }
        static const ::rt::Symbol& PRINTERHANDLE() { return "PRINTERHANDLE"_sym; }
        static const ::rt::Symbol& PORT() { return "PORT"_sym; }
        static const ::rt::Symbol& ISVALID() { return "ISVALID"_sym; }
        static const ::rt::Symbol& PAPERSIZE() { return "PAPERSIZE"_sym; }
        static const ::rt::Symbol& ORIENTATION() { return "ORIENTATION"_sym; }
        static const ::rt::Symbol& COPIES() { return "COPIES"_sym; }
        static const ::rt::Symbol& PAPERWIDTH() { return "PAPERWIDTH"_sym; }
        static const ::rt::Symbol& PAPERHEIGHT() { return "PAPERHEIGHT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PRINTER: its members.
struct PRINTER {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& BEGINDOC() { return "BEGINDOC"_sym; }
        static const ::rt::Symbol& NEWPAGE() { return "NEWPAGE"_sym; }
        static const ::rt::Symbol& ENDDOC() { return "ENDDOC"_sym; }
        static const ::rt::Symbol& ABORT() { return "ABORT"_sym; }
        static const ::rt::Symbol& PRINT() { return "PRINT"_sym; }
        static const ::rt::Symbol& PRINTEREXPOSE() { return "PRINTEREXPOSE"_sym; }
        static const ::rt::Symbol& DRAW() { return "DRAW"_sym; }
        static const ::rt::Symbol& TEXTPRINT() { return "TEXTPRINT"_sym; }
        static const ::rt::Symbol& SIZETEXT() { return "SIZETEXT"_sym; }
        static const ::rt::Symbol& GETDEVICECAPS() { return "GETDEVICECAPS"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
        static const ::rt::Symbol& ISVALID() { return "ISVALID"_sym; }
        static const ::rt::Symbol& PAGENUMBER() { return "PAGENUMBER"_sym; }
        static const ::rt::Symbol& FONT() { return "FONT"_sym; }
        static const ::rt::Symbol& CANVASAREA() { return "CANVASAREA"_sym; }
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
struct rt::ClassNames<::gui::PRINTINGDEVICE> : ::names::gui::PRINTINGDEVICE {};
template <>
struct rt::ClassNames<::gui::PRINTER> : ::names::gui::PRINTER {};

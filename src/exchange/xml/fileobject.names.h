// Written by cmake/declared_classes.py from src/exchange/xml/fileobject.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace xmlset {
class FILEOBJECT;
}  // namespace xmlset

namespace names::xmlset {

// FILEOBJECT: its members.
struct FILEOBJECT {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& OPEN() { return "OPEN"_sym; }
        static const ::rt::Symbol& CREATE() { return "CREATE"_sym; }
        static const ::rt::Symbol& CLOSE() { return "CLOSE"_sym; }
        static const ::rt::Symbol& COMMIT() { return "COMMIT"_sym; }
        static const ::rt::Symbol& READ() { return "READ"_sym; }
        static const ::rt::Symbol& READSTR() { return "READSTR"_sym; }
        static const ::rt::Symbol& READTEXT() { return "READTEXT"_sym; }
        static const ::rt::Symbol& GETS() { return "GETS"_sym; }
        static const ::rt::Symbol& PUTS() { return "PUTS"_sym; }
        static const ::rt::Symbol& WRITE() { return "WRITE"_sym; }
        static const ::rt::Symbol& WRITELINE() { return "WRITELINE"_sym; }
        static const ::rt::Symbol& WRITETEXT() { return "WRITETEXT"_sym; }
        static const ::rt::Symbol& SEEK() { return "SEEK"_sym; }
        static const ::rt::Symbol& GOTOP() { return "GOTOP"_sym; }
        static const ::rt::Symbol& GOBOTTOM() { return "GOBOTTOM"_sym; }
        static const ::rt::Symbol& REWIND() { return "REWIND"_sym; }
        static const ::rt::Symbol& TELL() { return "TELL"_sym; }
        static const ::rt::Symbol& UPDATEERR() { return "UPDATEERR"_sym; }
        static const ::rt::Symbol& POSITION() { return "POSITION"_sym; }
        static const ::rt::Symbol& EOF_() { return "EOF"_sym; }
        static const ::rt::Symbol& EXISTS() { return "EXISTS"_sym; }
        static const ::rt::Symbol& LINECOUNT() { return "LINECOUNT"_sym; }
        static const ::rt::Symbol& FILEHANDLE() { return "FILEHANDLE"_sym; }
        static const ::rt::Symbol& ERROR_() { return "ERROR"_sym; }
        static const ::rt::Symbol& ERRORCODE() { return "ERRORCODE"_sym; }
        static const ::rt::Symbol& ERRSTRING() { return "ERRSTRING"_sym; }
        static const ::rt::Symbol& FILESPEC() { return "FILESPEC"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::xmlset

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::xmlset::FILEOBJECT> : ::names::xmlset::FILEOBJECT {};

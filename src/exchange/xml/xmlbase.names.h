// Written by cmake/declared_classes.py from src/exchange/xml/xmlbase.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace xmlset {
class XMLBASE;
}  // namespace xmlset

namespace names::xmlset {

// XMLBASE: its members.
struct XMLBASE {
    struct Msg {
        static const ::rt::Symbol& CXMLPATH() { return "CXMLPATH"_sym; }
        static const ::rt::Symbol& OSERVER() { return "OSERVER"_sym; }
        static const ::rt::Symbol& LCANCELLED() { return "LCANCELLED"_sym; }
        static const ::rt::Symbol& AFIELDLIST() { return "AFIELDLIST"_sym; }
        static const ::rt::Symbol& CDATASETNAME() { return "CDATASETNAME"_sym; }
        static const ::rt::Symbol& LMEMO() { return "LMEMO"_sym; }
        static const ::rt::Symbol& CCONVTYPE() { return "CCONVTYPE"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& OPENDBF() { return "OPENDBF"_sym; }
        static const ::rt::Symbol& CREATEPAGE() { return "CREATEPAGE"_sym; }
        static const ::rt::Symbol& READPAGE() { return "READPAGE"_sym; }
        static const ::rt::Symbol& CLOSE() { return "CLOSE"_sym; }
        static const ::rt::Symbol& WRITESCHEMA() { return "WRITESCHEMA"_sym; }
        static const ::rt::Symbol& LOADSCHEMA() { return "LOADSCHEMA"_sym; }
        static const ::rt::Symbol& FULLPATH() { return "FULLPATH"_sym; }
        static const ::rt::Symbol& SOURCEFILE() { return "SOURCEFILE"_sym; }
        static const ::rt::Symbol& FILENAME() { return "FILENAME"_sym; }
        static const ::rt::Symbol& DBFFILENAME() { return "DBFFILENAME"_sym; }
        static const ::rt::Symbol& FILEPATH() { return "FILEPATH"_sym; }
        static const ::rt::Symbol& XMLPATH() { return "XMLPATH"_sym; }
        static const ::rt::Symbol& SOURCEPATH() { return "SOURCEPATH"_sym; }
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
struct rt::ClassNames<::xmlset::XMLBASE> : ::names::xmlset::XMLBASE {};

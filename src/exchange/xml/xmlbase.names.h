// Written by cmake/declared_classes.py from src/exchange/xml/xmlbase.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "exchange/xml/xmlbase.h"
#include "platform/runtime/symbol.h"

// XMLBASE: its members.
struct xmlset::XMLBASE::Msg {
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

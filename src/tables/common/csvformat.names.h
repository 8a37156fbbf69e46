// Written by cmake/declared_classes.py from src/tables/common/csvformat.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class IMCSVHDR;
class IMCSVDTL;

namespace names {

// IMCSVHDR: its fields, its orders (Tag).
struct IMCSVHDR {
    struct Fld {
        static const ::rt::Symbol& FNAME() { return "FNAME"_sym; }
        static const ::rt::Symbol& SEPARATOR() { return "SEPARATOR"_sym; }
        static const ::rt::Symbol& FPATH() { return "FPATH"_sym; }
        static const ::rt::Symbol& HDRDATA() { return "HDRDATA"_sym; }
        static const ::rt::Symbol& COLHEADING() { return "COLHEADING"_sym; }
        static const ::rt::Symbol& FOOTDATA() { return "FOOTDATA"_sym; }
    };

    struct Tag {
        static ::rt::Value ICH_FS() { return ::rt::Value("ICH_FS"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// IMCSVDTL: its fields, its orders (Tag).
struct IMCSVDTL {
    struct Fld {
        static const ::rt::Symbol& FNAME() { return "FNAME"_sym; }
        static const ::rt::Symbol& SEPARATOR() { return "SEPARATOR"_sym; }
        static const ::rt::Symbol& LINEID() { return "LINEID"_sym; }
        static const ::rt::Symbol& MRWLFLD() { return "MRWLFLD"_sym; }
        static const ::rt::Symbol& MAPFLD() { return "MAPFLD"_sym; }
        static const ::rt::Symbol& MAPVAL() { return "MAPVAL"_sym; }
        static const ::rt::Symbol& FORMATID() { return "FORMATID"_sym; }
        static const ::rt::Symbol& COLWIDTH() { return "COLWIDTH"_sym; }
    };

    struct Tag {
        static ::rt::Value ICD_FS() { return ::rt::Value("ICD_FS"); }
        static ::rt::Value ICD_FL() { return ::rt::Value("ICD_FL"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::IMCSVHDR> : ::names::IMCSVHDR {};
template <>
struct rt::ClassNames<::IMCSVDTL> : ::names::IMCSVDTL {};

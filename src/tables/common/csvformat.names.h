// Written by cmake/declared_classes.py from src/tables/common/csvformat.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/common/csvformat.h"

// IMCSVHDR: its fields, its orders (Tag).
struct IMCSVHDR::Fld {
    static const ::rt::Symbol& FNAME() { return "FNAME"_sym; }
    static const ::rt::Symbol& SEPARATOR() { return "SEPARATOR"_sym; }
    static const ::rt::Symbol& FPATH() { return "FPATH"_sym; }
    static const ::rt::Symbol& HDRDATA() { return "HDRDATA"_sym; }
    static const ::rt::Symbol& COLHEADING() { return "COLHEADING"_sym; }
    static const ::rt::Symbol& FOOTDATA() { return "FOOTDATA"_sym; }
};

struct IMCSVHDR::Tag {
    static ::rt::Value ICH_FS() { return ::rt::Value("ICH_FS"); }
};

// IMCSVDTL: its fields, its orders (Tag).
struct IMCSVDTL::Fld {
    static const ::rt::Symbol& FNAME() { return "FNAME"_sym; }
    static const ::rt::Symbol& SEPARATOR() { return "SEPARATOR"_sym; }
    static const ::rt::Symbol& LINEID() { return "LINEID"_sym; }
    static const ::rt::Symbol& MRWLFLD() { return "MRWLFLD"_sym; }
    static const ::rt::Symbol& MAPFLD() { return "MAPFLD"_sym; }
    static const ::rt::Symbol& MAPVAL() { return "MAPVAL"_sym; }
    static const ::rt::Symbol& FORMATID() { return "FORMATID"_sym; }
    static const ::rt::Symbol& COLWIDTH() { return "COLWIDTH"_sym; }
};

struct IMCSVDTL::Tag {
    static ::rt::Value ICD_FS() { return ::rt::Value("ICD_FS"); }
    static ::rt::Value ICD_FL() { return ::rt::Value("ICD_FL"); }
};

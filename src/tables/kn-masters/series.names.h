// Written by cmake/declared_classes.py from src/tables/kn-masters/series.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/kn-masters/series.h"

// SERIES: its fields, its orders (Tag).
struct SERIES::Fld {
    static const ::rt::Symbol& SRSERIES() { return "SRSERIES"_sym; }
    static const ::rt::Symbol& SRLOCCODE() { return "SRLOCCODE"_sym; }
    static const ::rt::Symbol& SRDESC() { return "SRDESC"_sym; }
};

struct SERIES::Tag {
    static ::rt::Value SR_SR() { return ::rt::Value("SR_SR"); }
};

// Written by cmake/declared_classes.py from src/accounts/daybooks/multicolumn.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/daybooks/multicolumn.h"
#include "platform/runtime/symbol.h"

// BK_PRINTCOLLINK: its members.
struct BK_PRINTCOLLINK::Msg {
    static const ::rt::Symbol& MBKMODE() { return "MBKMODE"_sym; }
    static const ::rt::Symbol& DATEFROM() { return "DATEFROM"_sym; }
    static const ::rt::Symbol& DATEUPTO() { return "DATEUPTO"_sym; }
    static const ::rt::Symbol& MBKISNO() { return "MBKISNO"_sym; }
    static const ::rt::Symbol& MBKNAME() { return "MBKNAME"_sym; }
    static const ::rt::Symbol& MBKTYPE() { return "MBKTYPE"_sym; }
    static const ::rt::Symbol& MBKLINK() { return "MBKLINK"_sym; }
    static const ::rt::Symbol& MBKDRAMT() { return "MBKDRAMT"_sym; }
    static const ::rt::Symbol& MBKCRAMT() { return "MBKCRAMT"_sym; }
    static const ::rt::Symbol& LINCLUDEOTHERS() { return "LINCLUDEOTHERS"_sym; }
    static const ::rt::Symbol& LASKQUESTION() { return "LASKQUESTION"_sym; }
    static const ::rt::Symbol& MPAGEBREAK() { return "MPAGEBREAK"_sym; }
    static const ::rt::Symbol& OBOOKREPORT() { return "OBOOKREPORT"_sym; }
    static const ::rt::Symbol& UPDATEVARS() { return "UPDATEVARS"_sym; }
    static const ::rt::Symbol& CAPTIONSTRARR() { return "CAPTIONSTRARR"_sym; }
    static const ::rt::Symbol& DEFINECOLUMNS() { return "DEFINECOLUMNS"_sym; }
};

// MULTICOLUMNREPORT: its members.
struct MULTICOLUMNREPORT::Msg {
    static const ::rt::Symbol& BK_PRINTCOLLINK() { return "BK_PRINTCOLLINK"_sym; }
    static const ::rt::Symbol& DEFINECOLUMNS() { return "DEFINECOLUMNS"_sym; }
    static const ::rt::Symbol& START() { return "START"_sym; }
};

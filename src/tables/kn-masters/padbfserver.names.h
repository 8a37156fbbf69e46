// Written by cmake/declared_classes.py from src/tables/kn-masters/padbfserver.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/kn-masters/padbfserver.h"

// PADBFSERVER: its members.
struct PADBFSERVER::Msg {
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
};

// NAME: its members, its fields, its orders (Tag).
struct NAME::Msg {
    static const ::rt::Symbol& FIELDDESC() { return "FIELDDESC"_sym; }
    static const ::rt::Symbol& INDEXLIST() { return "INDEXLIST"_sym; }
    static const ::rt::Symbol& PACODE() { return "PACODE"_sym; }
    static const ::rt::Symbol& PANAME() { return "PANAME"_sym; }
    static const ::rt::Symbol& APPENDSTRU() { return "APPENDSTRU"_sym; }
    static const ::rt::Symbol& APPENDINDEX() { return "APPENDINDEX"_sym; }
};

struct NAME::Fld {
    static const ::rt::Symbol& CSCD() { return "CSCD"_sym; }
    static const ::rt::Symbol& CSPFCD() { return "CSPFCD"_sym; }
    static const ::rt::Symbol& CSNAME() { return "CSNAME"_sym; }
    static const ::rt::Symbol& CSPNAME() { return "CSPNAME"_sym; }
    static const ::rt::Symbol& CSADDR1() { return "CSADDR1"_sym; }
    static const ::rt::Symbol& CSADDR2() { return "CSADDR2"_sym; }
    static const ::rt::Symbol& CSADDR3() { return "CSADDR3"_sym; }
    static const ::rt::Symbol& CSADDR4() { return "CSADDR4"_sym; }
    static const ::rt::Symbol& CSPLNAME() { return "CSPLNAME"_sym; }
    static const ::rt::Symbol& CSPIN() { return "CSPIN"_sym; }
    static const ::rt::Symbol& CSPHONE1() { return "CSPHONE1"_sym; }
    static const ::rt::Symbol& CSPHONE2() { return "CSPHONE2"_sym; }
    static const ::rt::Symbol& CSFAX() { return "CSFAX"_sym; }
    static const ::rt::Symbol& CSPAGER() { return "CSPAGER"_sym; }
    static const ::rt::Symbol& CSMOBILE() { return "CSMOBILE"_sym; }
    static const ::rt::Symbol& CSEMAIL() { return "CSEMAIL"_sym; }
    static const ::rt::Symbol& CSWEB() { return "CSWEB"_sym; }
};

struct NAME::Tag {
    static ::rt::Value NM_CD() { return ::rt::Value("NM_CD"); }
    static ::rt::Value NM_NM() { return ::rt::Value("NM_NM"); }
    static ::rt::Value NM_PF() { return ::rt::Value("NM_PF"); }
};

// NAMEEXT: its fields, its orders (Tag).
struct NAMEEXT::Fld {
    static const ::rt::Symbol& NENAME() { return "NENAME"_sym; }
    static const ::rt::Symbol& NETYPE() { return "NETYPE"_sym; }
    static const ::rt::Symbol& NEWIDTH() { return "NEWIDTH"_sym; }
    static const ::rt::Symbol& NEDECIMAL() { return "NEDECIMAL"_sym; }
    static const ::rt::Symbol& NEDESC() { return "NEDESC"_sym; }
    static const ::rt::Symbol& NEDEFAULT() { return "NEDEFAULT"_sym; }
    static const ::rt::Symbol& NEINDEX() { return "NEINDEX"_sym; }
};

struct NAMEEXT::Tag {
    static ::rt::Value NE_NM() { return ::rt::Value("NE_NM"); }
};

// PLACE: its fields, its orders (Tag).
struct PLACE::Fld {
    static const ::rt::Symbol& PLNAME() { return "PLNAME"_sym; }
    static const ::rt::Symbol& PLSTDCD() { return "PLSTDCD"_sym; }
};

struct PLACE::Tag {
    static ::rt::Value PL_NM() { return ::rt::Value("PL_NM"); }
};

// PROF: its fields, its orders (Tag).
struct PROF::Fld {
    static const ::rt::Symbol& PFCD() { return "PFCD"_sym; }
    static const ::rt::Symbol& PFNAME() { return "PFNAME"_sym; }
};

struct PROF::Tag {
    static ::rt::Value PF_CD() { return ::rt::Value("PF_CD"); }
    static ::rt::Value PF_NM() { return ::rt::Value("PF_NM"); }
};

// LETHDR: its fields, its orders (Tag).
struct LETHDR::Fld {
    static const ::rt::Symbol& LHCODE() { return "LHCODE"_sym; }
    static const ::rt::Symbol& LHNAME() { return "LHNAME"_sym; }
    static const ::rt::Symbol& LHCLDTL() { return "LHCLDTL"_sym; }
    static const ::rt::Symbol& LHEDITDTL() { return "LHEDITDTL"_sym; }
};

struct LETHDR::Tag {
    static ::rt::Value LH_CD() { return ::rt::Value("LH_CD"); }
    static ::rt::Value LH_NM() { return ::rt::Value("LH_NM"); }
};

// LETDTL: its fields, its orders (Tag).
struct LETDTL::Fld {
    static const ::rt::Symbol& LDLHCODE() { return "LDLHCODE"_sym; }
    static const ::rt::Symbol& LDFIELD() { return "LDFIELD"_sym; }
    static const ::rt::Symbol& LDPROMPT() { return "LDPROMPT"_sym; }
    static const ::rt::Symbol& LDTYPE() { return "LDTYPE"_sym; }
    static const ::rt::Symbol& LDWIDTH() { return "LDWIDTH"_sym; }
    static const ::rt::Symbol& LDDEC() { return "LDDEC"_sym; }
};

struct LETDTL::Tag {
    static ::rt::Value LD_CD() { return ::rt::Value("LD_CD"); }
    static ::rt::Value LD_CD_FN() { return ::rt::Value("LD_CD_FN"); }
};

// LETMAST: its fields, its orders (Tag).
struct LETMAST::Fld {
    static const ::rt::Symbol& LMNO() { return "LMNO"_sym; }
    static const ::rt::Symbol& LMDATE() { return "LMDATE"_sym; }
    static const ::rt::Symbol& LMLHCODE() { return "LMLHCODE"_sym; }
    static const ::rt::Symbol& LMSENDBY() { return "LMSENDBY"_sym; }
    static const ::rt::Symbol& LMCLCODE() { return "LMCLCODE"_sym; }
    static const ::rt::Symbol& LMREMARK() { return "LMREMARK"_sym; }
};

struct LETMAST::Tag {
    static ::rt::Value LM_NO() { return ::rt::Value("LM_NO"); }
    static ::rt::Value LM_CU() { return ::rt::Value("LM_CU"); }
};

// PAMAILINGLIST: its members.
struct PAMAILINGLIST::Msg {
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
};

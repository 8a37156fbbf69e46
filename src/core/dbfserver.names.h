// Written by cmake/declared_classes.py from src/core/dbfserver.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "core/dbfserver.h"
#include "platform/runtime/symbol.h"

// DBFSERVER: its members.
struct DBFSERVER::Msg {
    static const ::rt::Symbol& CNAME() { return "CNAME"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    static const ::rt::Symbol& OPEN() { return "OPEN"_sym; }
    static const ::rt::Symbol& OPENNEW() { return "OPENNEW"_sym; }
    static const ::rt::Symbol& CLOSE() { return "CLOSE"_sym; }
    static const ::rt::Symbol& PCOMPFILE() { return "PCOMPFILE"_sym; }
    static const ::rt::Symbol& DBFPATH() { return "DBFPATH"_sym; }
    static const ::rt::Symbol& CNAMEWITHOUTEXT() { return "CNAMEWITHOUTEXT"_sym; }
    static const ::rt::Symbol& INDEXFILENAME() { return "INDEXFILENAME"_sym; }
    static const ::rt::Symbol& FIELDDESCSTRUCT() { return "FIELDDESCSTRUCT"_sym; }
    static const ::rt::Symbol& GETDBSTRUCT() { return "GETDBSTRUCT"_sym; }
    static const ::rt::Symbol& SETORDER() { return "SETORDER"_sym; }
    static const ::rt::Symbol& ISSTRUCTURECHANGED() { return "ISSTRUCTURECHANGED"_sym; }
    static const ::rt::Symbol& CREATEIFNOTEXIST() { return "CREATEIFNOTEXIST"_sym; }
    static const ::rt::Symbol& DBFCREATE() { return "DBFCREATE"_sym; }
    static const ::rt::Symbol& CREATEALLINDEX() { return "CREATEALLINDEX"_sym; }
    static const ::rt::Symbol& CREATEORDER() { return "CREATEORDER"_sym; }
    static const ::rt::Symbol& RECLOCK() { return "RECLOCK"_sym; }
    static const ::rt::Symbol& APPEND() { return "APPEND"_sym; }
    static const ::rt::Symbol& COMMITANDUNLOCK() { return "COMMITANDUNLOCK"_sym; }
    static const ::rt::Symbol& CREATEERRORSTRING() { return "CREATEERRORSTRING"_sym; }
    static const ::rt::Symbol& LOGFIELDDESCSTRU() { return "LOGFIELDDESCSTRU"_sym; }
    static const ::rt::Symbol& FIELDPUT() { return "FIELDPUT"_sym; }
    static const ::rt::Symbol& FIELDPUTCONDITIONAL() { return "FIELDPUTCONDITIONAL"_sym; }
    static const ::rt::Symbol& FIELDCOPYARRAY() { return "FIELDCOPYARRAY"_sym; }
    static const ::rt::Symbol& COPYTOFIELDARRAY() { return "COPYTOFIELDARRAY"_sym; }
    static const ::rt::Symbol& COPYFROMFIELDARRAY() { return "COPYFROMFIELDARRAY"_sym; }
    static const ::rt::Symbol& FIELDCOPYARRAYWITHREMARK() { return "FIELDCOPYARRAYWITHREMARK"_sym; }
    static const ::rt::Symbol& FIELDDESCSTRUCTWITHREMARK() { return "FIELDDESCSTRUCTWITHREMARK"_sym; }
    static const ::rt::Symbol& ISFIELDEXIST() { return "ISFIELDEXIST"_sym; }
    static const ::rt::Symbol& COUNT() { return "COUNT"_sym; }
    static const ::rt::Symbol& SETFILTER() { return "SETFILTER"_sym; }
    static const ::rt::Symbol& CLEARFILTER() { return "CLEARFILTER"_sym; }
    static const ::rt::Symbol& FILTERUSUAL() { return "FILTERUSUAL"_sym; }
    static const ::rt::Symbol& LISINDEXVIEW() { return "LISINDEXVIEW"_sym; }
    static const ::rt::Symbol& PCOMP() { return "PCOMP"_sym; }
    static const ::rt::Symbol& FIELDDESC() { return "FIELDDESC"_sym; }
    static const ::rt::Symbol& INDEXLIST() { return "INDEXLIST"_sym; }
    static const ::rt::Symbol& APPLYFIELDS() { return "APPLYFIELDS"_sym; }
    static const ::rt::Symbol& APPLYINDEXES() { return "APPLYINDEXES"_sym; }
    static const ::rt::Symbol& SETINDEX() { return "SETINDEX"_sym; }
    static const ::rt::Symbol& PRECHANGE() { return "PRECHANGE"_sym; }
    static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    static const ::rt::Symbol& POSTCHANGENEWDBF() { return "POSTCHANGENEWDBF"_sym; }
    static const ::rt::Symbol& DELETEINDEXES() { return "DELETEINDEXES"_sym; }
    static const ::rt::Symbol& CREATEINDEX() { return "CREATEINDEX"_sym; }
    static const ::rt::Symbol& INDEXLISTARRAY() { return "INDEXLISTARRAY"_sym; }
    static const ::rt::Symbol& COPYDB() { return "COPYDB"_sym; }
    static const ::rt::Symbol& REPAIRDBF() { return "REPAIRDBF"_sym; }
    static const ::rt::Symbol& FIELDINFO() { return "FIELDINFO"_sym; }
    static const ::rt::Symbol& TBLOCATE() { return "TBLOCATE"_sym; }
    static const ::rt::Symbol& ORDERKEYVAL() { return "ORDERKEYVAL"_sym; }
    static const ::rt::Symbol& LISTALLINDEX() { return "LISTALLINDEX"_sym; }
};

// Written by cmake/declared_classes.py from src/admin: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin::fn {

inline const rt::Symbol& CREATTXTYPES() { return "CREATTXTYPES"_sym; }
inline const rt::Symbol& GETPCOMPANYARRAY() { return "GETPCOMPANYARRAY"_sym; }
inline const rt::Symbol& UPDATESERIESLOCATION() { return "UPDATESERIESLOCATION"_sym; }
inline const rt::Symbol& UPDATEQUERYDATA() { return "UPDATEQUERYDATA"_sym; }
inline const rt::Symbol& CREATSCHEDULE() { return "CREATSCHEDULE"_sym; }
inline const rt::Symbol& UPDGENMASTER() { return "UPDGENMASTER"_sym; }
inline const rt::Symbol& UPDBRANDMAS() { return "UPDBRANDMAS"_sym; }
inline const rt::Symbol& UPDATEFROMBRAND() { return "UPDATEFROMBRAND"_sym; }
inline const rt::Symbol& CREATEPDCATAGORY() { return "CREATEPDCATAGORY"_sym; }
inline const rt::Symbol& CREATEMRWLFORMAT() { return "CREATEMRWLFORMAT"_sym; }
inline const rt::Symbol& ACNAMEPOST() { return "ACNAMEPOST"_sym; }
inline const rt::Symbol& CREATEKNDATA() { return "CREATEKNDATA"_sym; }
inline const rt::Symbol& UPDATEVNTYPE() { return "UPDATEVNTYPE"_sym; }
inline const rt::Symbol& UPDNOTESR() { return "UPDNOTESR"_sym; }

}  // namespace names::admin::fn

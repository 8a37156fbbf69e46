// Written by cmake/declared_classes.py from src/admin: Columns of files that no class declares (plain data files, work tables, side files), each under its file's own scope: a line gives the file's name, then its columns.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin::file {

namespace C_USER {
inline const rt::Symbol& URCD() { return "URCD"_sym; }
inline const rt::Symbol& URNAME() { return "URNAME"_sym; }
inline const rt::Symbol& PASSWORD() { return "PASSWORD"_sym; }
inline const rt::Symbol& ADDRESS1() { return "ADDRESS1"_sym; }
inline const rt::Symbol& ADDRESS2() { return "ADDRESS2"_sym; }
inline const rt::Symbol& STATION() { return "STATION"_sym; }
inline const rt::Symbol& PHONE() { return "PHONE"_sym; }
inline const rt::Symbol& DESIG() { return "DESIG"_sym; }
inline const rt::Symbol& URSSR() { return "URSSR"_sym; }
inline const rt::Symbol& URSUPER() { return "URSUPER"_sym; }
}  // namespace C_USER

}  // namespace names::admin::file

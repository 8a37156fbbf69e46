// Written by cmake/declared_classes.py from src/platform/dbf: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::platform_dbf::cls {

inline const rt::Symbol& DATAFIELD() { return "DATAFIELD"_sym; }
inline const rt::Symbol& DATASERVER() { return "DATASERVER"_sym; }
inline const rt::Symbol& DATEFS() { return "DATEFS"_sym; }
inline const rt::Symbol& DBFILESPEC() { return "DBFILESPEC"_sym; }
inline const rt::Symbol& DBSERVER() { return "DBSERVER"_sym; }
inline const rt::Symbol& FIELDSPEC() { return "FIELDSPEC"_sym; }
inline const rt::Symbol& FILESPEC() { return "FILESPEC"_sym; }
inline const rt::Symbol& HYPERLABEL() { return "HYPERLABEL"_sym; }
inline const rt::Symbol& LOGICFS() { return "LOGICFS"_sym; }
inline const rt::Symbol& ORDERSPEC() { return "ORDERSPEC"_sym; }
inline const rt::Symbol& STRINGFS() { return "STRINGFS"_sym; }

}  // namespace names::platform_dbf::cls

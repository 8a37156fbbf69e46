// Written by cmake/declared_classes.py from src/admin/dbutil/windows: The items of the menus declared here (ui::MenuRow): the name each sends, which its handler answers.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_dbutil_windows::menu {

inline const rt::Symbol& OPENDATABASE() { return "OPENDATABASE"_sym; }
inline const rt::Symbol& OPENVIEW() { return "OPENVIEW"_sym; }
inline const rt::Symbol& DATABASECREATE() { return "DATABASECREATE"_sym; }
inline const rt::Symbol& INDEXCREATE() { return "INDEXCREATE"_sym; }
inline const rt::Symbol& SAVEVIEW() { return "SAVEVIEW"_sym; }
inline const rt::Symbol& BROWSEDATABASE() { return "BROWSEDATABASE"_sym; }
inline const rt::Symbol& BROWSEVIEW() { return "BROWSEVIEW"_sym; }
inline const rt::Symbol& COPYDATABASE() { return "COPYDATABASE"_sym; }
inline const rt::Symbol& APPENDDATA() { return "APPENDDATA"_sym; }
inline const rt::Symbol& REPLACEDATA() { return "REPLACEDATA"_sym; }
inline const rt::Symbol& PACKDATABASE() { return "PACKDATABASE"_sym; }
inline const rt::Symbol& ZAPDATABASE() { return "ZAPDATABASE"_sym; }
inline const rt::Symbol& RUNCOMMAND() { return "RUNCOMMAND"_sym; }
inline const rt::Symbol& FILTERDATA() { return "FILTERDATA"_sym; }
inline const rt::Symbol& RELATIONSTRING() { return "RELATIONSTRING"_sym; }
inline const rt::Symbol& SELECTFIELDS() { return "SELECTFIELDS"_sym; }
inline const rt::Symbol& CLOSEDATABASE() { return "CLOSEDATABASE"_sym; }
inline const rt::Symbol& HELP() { return "HELP"_sym; }
inline const rt::Symbol& DESTROY() { return "DESTROY"_sym; }
inline const rt::Symbol& EXIT_NO() { return "EXIT_NO"_sym; }

}  // namespace names::admin_dbutil_windows::menu

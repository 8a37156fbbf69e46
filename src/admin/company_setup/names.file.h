// Written by cmake/declared_classes.py from src/admin/company_setup: Columns of files that no class declares (plain data files, work tables, side files), each under its file's own scope: a line gives the file's name, then its columns.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_company_setup::file {

namespace C_RETHDR {
inline const rt::Symbol& REPLBALMAT() { return "REPLBALMAT"_sym; }
}  // namespace C_RETHDR

namespace C_BATCH {
inline const rt::Symbol& WSALRT() { return "WSALRT"_sym; }
}  // namespace C_BATCH

namespace TAXTYPE {
inline const rt::Symbol& TXINCLINRT() { return "TXINCLINRT"_sym; }
}  // namespace TAXTYPE

}  // namespace names::admin_company_setup::file

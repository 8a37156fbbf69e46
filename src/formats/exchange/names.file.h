// Written by cmake/declared_classes.py from src/formats/exchange: Columns of files that no class declares (plain data files, work tables, side files), each under its file's own scope: a line gives the file's name, then its columns.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::formats_exchange::file {

namespace FMTDESC {
inline const rt::Symbol& FMTDESC() { return "FMTDESC"_sym; }
inline const rt::Symbol& FMTFILE() { return "FMTFILE"_sym; }
inline const rt::Symbol& FMTSR() { return "FMTSR"_sym; }
inline const rt::Symbol& FMTTYPE() { return "FMTTYPE"_sym; }
}  // namespace FMTDESC

}  // namespace names::formats_exchange::file

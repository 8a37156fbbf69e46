// Written by cmake/declared_classes.py from src/ui/picklists: Columns of files that no class declares (plain data files, work tables, side files), each under its file's own scope: a line gives the file's name, then its columns.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_picklists::file {

namespace IMPORTDOC {
inline const rt::Symbol& SELECTED() { return "SELECTED"_sym; }
inline const rt::Symbol& RECSR() { return "RECSR"_sym; }
inline const rt::Symbol& RECSEQNO() { return "RECSEQNO"_sym; }
inline const rt::Symbol& PARTYCD() { return "PARTYCD"_sym; }
inline const rt::Symbol& IMPCODE() { return "IMPCODE"_sym; }
}  // namespace IMPORTDOC

namespace IMPORTLINES {
inline const rt::Symbol& PDCD() { return "PDCD"_sym; }
inline const rt::Symbol& PDNAME() { return "PDNAME"_sym; }
inline const rt::Symbol& PACKING() { return "PACKING"_sym; }
inline const rt::Symbol& MRP() { return "MRP"_sym; }
inline const rt::Symbol& BHNO() { return "BHNO"_sym; }
inline const rt::Symbol& LOTNO() { return "LOTNO"_sym; }
}  // namespace IMPORTLINES

namespace CSVINVHEADER {
inline const rt::Symbol& SUPCD() { return "SUPCD"_sym; }
}  // namespace CSVINVHEADER

namespace CSVINVLINES {
inline const rt::Symbol& PDCODE() { return "PDCODE"_sym; }
inline const rt::Symbol& PDNAME() { return "PDNAME"_sym; }
inline const rt::Symbol& PDPACKING() { return "PDPACKING"_sym; }
inline const rt::Symbol& MRP() { return "MRP"_sym; }
inline const rt::Symbol& BHNO() { return "BHNO"_sym; }
}  // namespace CSVINVLINES

}  // namespace names::ui_picklists::file

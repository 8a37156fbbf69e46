// Written by cmake/declared_classes.py from src/core: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::core::setting {

inline const rt::Symbol& APPID() { return "APPID"_sym; }
inline const rt::Symbol& BRASKVAT() { return "BRASKVAT"_sym; }
inline const rt::Symbol& CARGOWIDTH() { return "CARGOWIDTH"_sym; }
inline const rt::Symbol& CNFFLAG() { return "CNFFLAG"_sym; }
inline const rt::Symbol& CNFHOFLAG() { return "CNFHOFLAG"_sym; }
inline const rt::Symbol& CUSERCODE() { return "CUSERCODE"_sym; }
inline const rt::Symbol& DESKJET() { return "DESKJET"_sym; }
inline const rt::Symbol& DISCTYPE() { return "DISCTYPE"_sym; }
inline const rt::Symbol& DISCWIDTH() { return "DISCWIDTH"_sym; }
inline const rt::Symbol& EDTDISCTYPE() { return "EDTDISCTYPE"_sym; }
inline const rt::Symbol& ENDFY() { return "ENDFY"_sym; }
inline const rt::Symbol& EXTRAFPROMPT() { return "EXTRAFPROMPT"_sym; }
inline const rt::Symbol& EXTRAFWIDTH() { return "EXTRAFWIDTH"_sym; }
inline const rt::Symbol& INVREMPROMPT() { return "INVREMPROMPT"_sym; }
inline const rt::Symbol& INVREMWIDTH() { return "INVREMWIDTH"_sym; }
inline const rt::Symbol& LACTIVECONNECTION() { return "LACTIVECONNECTION"_sym; }
inline const rt::Symbol& LRUNSTRUCVERIFY() { return "LRUNSTRUCVERIFY"_sym; }
inline const rt::Symbol& LSETRESOLUTION() { return "LSETRESOLUTION"_sym; }
inline const rt::Symbol& MACHINEID() { return "MACHINEID"_sym; }
inline const rt::Symbol& PDBOXWIDTH() { return "PDBOXWIDTH"_sym; }
inline const rt::Symbol& PR3DECIMAL() { return "PR3DECIMAL"_sym; }
inline const rt::Symbol& SCREENHEIGHT() { return "SCREENHEIGHT"_sym; }
inline const rt::Symbol& SCREENWIDTH() { return "SCREENWIDTH"_sym; }
inline const rt::Symbol& SDATE() { return "SDATE"_sym; }
inline const rt::Symbol& STARTFY() { return "STARTFY"_sym; }
inline const rt::Symbol& STQTYWIDTH() { return "STQTYWIDTH"_sym; }
inline const rt::Symbol& STRATEWIDTH() { return "STRATEWIDTH"_sym; }
inline const rt::Symbol& USERNETCONNECT() { return "USERNETCONNECT"_sym; }
inline const rt::Symbol& VRQSALETRANSFER() { return "VRQSALETRANSFER"_sym; }
inline const rt::Symbol& GLOBALNOCTRL() { return "GLOBALNOCTRL"_sym; }
inline const rt::Symbol& GPCDWIDTH() { return "GPCDWIDTH"_sym; }
inline const rt::Symbol& TXCDWIDTH() { return "TXCDWIDTH"_sym; }
inline const rt::Symbol& PDCDWIDTH() { return "PDCDWIDTH"_sym; }
inline const rt::Symbol& PARTYNAMEWIDTH() { return "PARTYNAMEWIDTH"_sym; }
inline const rt::Symbol& BHNOWIDTH() { return "BHNOWIDTH"_sym; }
inline const rt::Symbol& IDATE() { return "IDATE"_sym; }
inline const rt::Symbol& STMTDATE() { return "STMTDATE"_sym; }
inline const rt::Symbol& FDATE() { return "FDATE"_sym; }
inline const rt::Symbol& LDATE() { return "LDATE"_sym; }
inline const rt::Symbol& TDATE() { return "TDATE"_sym; }
inline const rt::Symbol& ALLOWALL() { return "ALLOWALL"_sym; }
inline const rt::Symbol& FLAGG() { return "FLAGG"_sym; }
inline const rt::Symbol& CFLAGG() { return "CFLAGG"_sym; }
inline const rt::Symbol& PGMARGIN() { return "PGMARGIN"_sym; }
inline const rt::Symbol& SUPERPWD() { return "SUPERPWD"_sym; }

}  // namespace names::core::setting

// Written by cmake/declared_classes.py from src/trade: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade::msg {

inline const rt::Symbol& FIRSTTIME() { return "FIRSTTIME"_sym; }
inline const rt::Symbol& FONTFACE() { return "FONTFACE"_sym; }
inline const rt::Symbol& FONTFAMILY() { return "FONTFAMILY"_sym; }
inline const rt::Symbol& FONTSIZE() { return "FONTSIZE"_sym; }
inline const rt::Symbol& LPRINTCOMP() { return "LPRINTCOMP"_sym; }
inline const rt::Symbol& LPRINTLINE() { return "LPRINTLINE"_sym; }
inline const rt::Symbol& OPRINTINGDEVICE() { return "OPRINTINGDEVICE"_sym; }
inline const rt::Symbol& PAGEPGMARGIN() { return "PAGEPGMARGIN"_sym; }
inline const rt::Symbol& PGMARGIN() { return "PGMARGIN"_sym; }
inline const rt::Symbol& QOUTROW() { return "QOUTROW"_sym; }
inline const rt::Symbol& QQOUTROW() { return "QQOUTROW"_sym; }
inline const rt::Symbol& SKIPPAGE() { return "SKIPPAGE"_sym; }
inline const rt::Symbol& UPDATEFORFORMAT() { return "UPDATEFORFORMAT"_sym; }
inline const rt::Symbol& CALLCLASS() { return "CALLCLASS"_sym; }
inline const rt::Symbol& CRESEQUENCEBARCODE() { return "CRESEQUENCEBARCODE"_sym; }
inline const rt::Symbol& RESEQUENCEBARCODE() { return "RESEQUENCEBARCODE"_sym; }

}  // namespace names::trade::msg

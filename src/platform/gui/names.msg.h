// Written by cmake/declared_classes.py from src/platform/gui: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::platform_gui::msg {

inline const rt::Symbol& TREEVIEWKEYDOWN() { return "TREEVIEWKEYDOWN"_sym; }
inline const rt::Symbol& TREEVIEWMOUSEBUTTONDOUBLECLICK() { return "TREEVIEWMOUSEBUTTONDOUBLECLICK"_sym; }
inline const rt::Symbol& TREEVIEWSELECTIONCHANGED() { return "TREEVIEWSELECTIONCHANGED"_sym; }
inline const rt::Symbol& CELLSELECT() { return "CELLSELECT"_sym; }
inline const rt::Symbol& CELLEDIT() { return "CELLEDIT"_sym; }
inline const rt::Symbol& CELLDOUBLECLICK() { return "CELLDOUBLECLICK"_sym; }
inline const rt::Symbol& CELLDRAGDROP() { return "CELLDRAGDROP"_sym; }
inline const rt::Symbol& ROWBANDTEXT() { return "ROWBANDTEXT"_sym; }
inline const rt::Symbol& PERFORMVALIDATIONS() { return "PERFORMVALIDATIONS"_sym; }
inline const rt::Symbol& USED() { return "USED"_sym; }
inline const rt::Symbol& STATUS() { return "STATUS"_sym; }
inline const rt::Symbol& VALTYPE() { return "VALTYPE"_sym; }
inline const rt::Symbol& LENGTH() { return "LENGTH"_sym; }
inline const rt::Symbol& DECIMALS() { return "DECIMALS"_sym; }
inline const rt::Symbol& PICTURE() { return "PICTURE"_sym; }

}  // namespace names::platform_gui::msg

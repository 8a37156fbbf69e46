// Written by cmake/declared_classes.py from src/accounts/windows/inquiry: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_windows_inquiry::msg {

inline const rt::Symbol& ROWRESIZE() { return "ROWRESIZE"_sym; }
inline const rt::Symbol& COLUMNMOVEABLE() { return "COLUMNMOVEABLE"_sym; }
inline const rt::Symbol& COLUMNRESIZEABLE() { return "COLUMNRESIZEABLE"_sym; }
inline const rt::Symbol& CAPTIONCLICK() { return "CAPTIONCLICK"_sym; }
inline const rt::Symbol& ROWRESIZEABLE() { return "ROWRESIZEABLE"_sym; }

}  // namespace names::accounts_windows_inquiry::msg

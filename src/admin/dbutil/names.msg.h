// Written by cmake/declared_classes.py from src/admin/dbutil: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_dbutil::msg {

inline const rt::Symbol& APPENDDB() { return "APPENDDB"_sym; }
inline const rt::Symbol& REPLACE() { return "REPLACE"_sym; }
inline const rt::Symbol& SETRELATION() { return "SETRELATION"_sym; }
inline const rt::Symbol& ZAP() { return "ZAP"_sym; }

}  // namespace names::admin_dbutil::msg

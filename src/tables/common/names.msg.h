// Written by cmake/declared_classes.py from src/tables/common: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_common::msg {

inline const rt::Symbol& CREATEUNITMASTER() { return "CREATEUNITMASTER"_sym; }
inline const rt::Symbol& CREATSCHEDULE() { return "CREATSCHEDULE"_sym; }
inline const rt::Symbol& UPDATEFROMBRAND() { return "UPDATEFROMBRAND"_sym; }
inline const rt::Symbol& UPDBRANDMAS() { return "UPDBRANDMAS"_sym; }
inline const rt::Symbol& UPDGENMASTER() { return "UPDGENMASTER"_sym; }

}  // namespace names::tables_common::msg

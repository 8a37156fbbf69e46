// Written by cmake/declared_classes.py from src/tables/second-edition-stock: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_second_edition_stock::msg {

inline const rt::Symbol& CHLNSEQNO() { return "CHLNSEQNO"_sym; }
inline const rt::Symbol& CHLNSSR() { return "CHLNSSR"_sym; }

}  // namespace names::tables_second_edition_stock::msg

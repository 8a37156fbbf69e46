// Written by cmake/declared_classes.py from src/tables/second-edition-sales: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_second_edition_sales::msg {

inline const rt::Symbol& UPDPDLTFROMLASTBH() { return "UPDPDLTFROMLASTBH"_sym; }

}  // namespace names::tables_second_edition_sales::msg

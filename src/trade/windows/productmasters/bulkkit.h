// What the bulk category and UPC update windows share: their buttons' look,
// the "Group List" pick of product groups, the codes of the groups ticked in
// it and the rows of the product list as the product lists hold them.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/runtime/object.h"
#include "trade/productmasters/productlists.h"

namespace bulkkit {

// The buttons named in bold; the group and show buttons carry the help
// context "Delete Master".
void mark_buttons(rt::Object& window, std::initializer_list<rt::Symbol> bold);
// The "Group List" of the product groups, shown when `show`: display and
// choice rows into the two fields (emptied first); TRUE when chosen.
bool pick_groups(rt::Object& window, bool show, rt::Value& display, rt::Value& choice);
// The codes of the ticked rows of a choice list.
std::vector<std::string> ticked_groups(const rt::Value& choice);
// The rows of the list's array server, column for column: code, name,
// packing, the edited value and, where the list has a fifth column, the UPC.
std::vector<trade::productmasters::ListedProduct> listed_rows(const rt::Value& server);

}  // namespace bulkkit

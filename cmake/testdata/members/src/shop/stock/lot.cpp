#include "shop/stock/lot.h"

#include "core/tabledecl.h"

namespace LOT_decl {

constexpr core::FieldDecl kFields[] = {
    {"LOTNO", "LOTNO", "CHARACTER10", "Lot {No}"},  // braces in a caption
    // {"GONE", "GONE", "CHARACTER1"},
    {"EOF", "EOF", "LOGICALFS"},
    {"QTY", "QTY", "QTYWIDTHFS(3)", "Quantity"},
};
constexpr core::TagDecl kTags[] = {{"LT_NO", "LOTNO"}};
constexpr core::IndexDecl kIndexes[] = {{"LOT.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace LOT_decl

std::string LOT::LOTTEXT() { return "LOT"; }

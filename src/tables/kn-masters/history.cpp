#include "tables/kn-masters/history.h"

#include "core/tabledecl.h"

namespace HISTORY_decl {

constexpr core::FieldDecl kFields[] = {
    {"HTCUCODE", "HTCUCODE", "CHARACTER7", "Customer Code"}, {"HTPDCODE", "HTPDCODE", "CHARACTER12", "Product Code"},
    {"HTBHNO", "HTBHNO", "BNOWIDTHFS", "Batch No."},         {"HTSALEQTY", "HTSALEQTY", "NUMERIC12_2", "Sales Qty"},
    {"HTRTNQTY", "HTRTNQTY", "NUMERIC12_2", "Return Qty"},   {"HTBKGQTY", "HTBKGQTY", "NUMERIC12_2", "Breakage Qty"},
    {"HTEXPQTY", "HTEXPQTY", "NUMERIC12_2", "Expiry Qty"},
};
constexpr core::TagDecl kTags[] = {{"HT_CUPD", "HTCUCODE+HTPDCODE+HTBHNO"}};
constexpr core::IndexDecl kIndexes[] = {{"HISTORY.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace HISTORY_decl

namespace FREE_decl {

constexpr core::FieldDecl kFields[] = {
    {"FRPDCODE", "FRPDCODE", "CHARACTER12", "Product Code"},
    {"FRDATE", "FRDATE", "DATEFS", "Date"},
    {"FRQTY", "FRQTY", "NUMERIC12_2", "Quantity"},
};
constexpr core::TagDecl kTags[] = {{"FR_PD", "FRPDCODE+DTOS(FRDATE)"}};
constexpr core::IndexDecl kIndexes[] = {{"FREE.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace FREE_decl

const rt::Class& HISTORY::static_class() {
    static const rt::Class& c =
        core::table_class<HISTORY>("HISTORY", PDBFSERVER::static_class(), HISTORY_decl::kTable).build();
    return c;
}

const rt::Class& FREE::static_class() {
    static const rt::Class& c = core::table_class<FREE>("FREE", PDBFSERVER::static_class(), FREE_decl::kTable).build();
    return c;
}

/*
 * Declares two tables as constant data and turns each into a runtime class. A table's fields and
 * its one tag feed a kTable, which static_class() hands to core::table_class with PDBFSERVER as
 * the base. Each table has a namespace of its own, so both can use the same names.
 */
#include "tables/kn-masters/history.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/names.cls.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

namespace HISTORY_decl {

constexpr core::FieldDecl kFields[] = {
    {"HTCUCODE", &fsc::CHARACTER7, "Customer Code"},
    {"HTPDCODE", &fsc::CHARACTER12, "Product Code"},
    {"HTBHNO", &fsc::BNOWIDTHFS, "Batch No."},
    {"HTSALEQTY", &fsc::NUMERIC12_2, "Sales Qty"},
    {"HTRTNQTY", &fsc::NUMERIC12_2, "Return Qty"},
    {"HTBKGQTY", &fsc::NUMERIC12_2, "Breakage Qty"},
    {"HTEXPQTY", &fsc::NUMERIC12_2, "Expiry Qty"},
};
// A seek needs the parts in this order at full width: 7 characters of customer, 12 of product,
// then the batch.
constexpr core::TagDecl kTags[] = {{"HT_CUPD", "HTCUCODE+HTPDCODE+HTBHNO"}};
constexpr core::IndexDecl kIndexes[] = {{"HISTORY.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace HISTORY_decl

namespace FREE_decl {

constexpr core::FieldDecl kFields[] = {
    {"FRPDCODE", &fsc::CHARACTER12, "Product Code"},
    {"FRDATE", &dbfsc::DATEFS, "Date"},
    {"FRQTY", &fsc::NUMERIC12_2, "Quantity"},
};
// DTOS gives YYYYMMDD, so text order within a product is date order.
constexpr core::TagDecl kTags[] = {{"FR_PD", "FRPDCODE+DTOS(FRDATE)"}};
constexpr core::IndexDecl kIndexes[] = {{"FREE.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace FREE_decl

const rt::Class& HISTORY::static_class() {
    // Built once, on the first call; later calls return the same class.
    static const rt::Class& c =
        core::table_class<HISTORY>("HISTORY", PDBFSERVER::static_class(), HISTORY_decl::kTable).build();
    return c;
}

const rt::Class& FREE::static_class() {
    static const rt::Class& c = core::table_class<FREE>("FREE", PDBFSERVER::static_class(), FREE_decl::kTable).build();
    return c;
}

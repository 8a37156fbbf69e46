/*
 * Declares the layouts of two price tables as compile-time data and turns each into a runtime
 * class based on DBFSERVER. For each table a field list and a single-tag index are joined in a
 * kTable, which static_class passes to core::table_class on its first call; later calls return the
 * same class. The separate namespaces let both tables use the same constant names.
 */
#include "transfer/vrqtables.h"

#include "core/tabledecl.h"

namespace transfer {

namespace VRQPRICE_decl {

// The first two names agree in each row but PTRS, which is paired with PTR, so the two columns are
// not interchangeable.
constexpr core::FieldDecl kFields[] = {
    {"STK_CODE", "STK_CODE", "CHARACTERFS(4)"},
    {"INV_NO", "INV_NO", "CHARACTERFS(20)"},
    {"INV_DATE", "INV_DATE", "DATEFS"},
    {"PROD_CODE", "PROD_CODE", "CHARACTERFS(12)"},
    {"PROD_NAME", "PROD_NAME", "CHARACTERFS(50)"},
    {"PACK_SIZE", "PACK_SIZE", "CHARACTERFS(50)"},
    {"COMP_NAME", "COMP_NAME", "CHARACTERFS(50)"},
    {"COMP_CODE", "COMP_CODE", "CHARACTERFS(10)"},
    {"BATCHNUM", "BATCHNUM", "CHARACTERFS(20)"},
    {"EXPDATE", "EXPDATE", "DATEFS"},
    {"PTS", "PTS", "NUMERICFS(8,2)"},
    {"PTRS", "PTR", "NUMERICFS(8,2)"},
    {"MRP", "MRP", "NUMERICFS(8,2)"},
    {"MRP_INCVAT", "MRP_INCVAT", "CHARACTERFS(1)"},
    {"PTR_INCVAT", "PTR_INCVAT", "CHARACTERFS(1)"},
    {"VAT_VALUE", "VAT_VALUE", "NUMERICFS(8,2)"},
};
// The tag's key names a field of kFields, so renaming PROD_CODE there means changing it here too.
constexpr core::TagDecl kTags[] = {{"PD_CD", "PROD_CODE"}};
constexpr core::IndexDecl kIndexes[] = {{"VRQPRICE.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace VRQPRICE_decl

namespace VRQRMRP_decl {

// Names do not carry over from VRQPRICE: batch and expiry are BATCH_NUM and EXP_DATE here, but
// BATCHNUM and EXPDATE there.
constexpr core::FieldDecl kFields[] = {
    {"RET_CODE", "RET_CODE", "CHARACTERFS(4)"},
    {"PROD_CODE", "PROD_CODE", "CHARACTERFS(12)"},
    {"PROD_NAME", "PROD_NAME", "CHARACTERFS(50)"},
    {"PACK_NAME", "PACK_NAME", "CHARACTERFS(50)"},
    {"COMP_CODE", "COMP_CODE", "CHARACTERFS(10)"},
    {"COMP_NAME", "COMP_NAME", "CHARACTERFS(50)"},
    {"BATCH_NUM", "BATCH_NUM", "CHARACTERFS(20)"},
    {"EXP_DATE", "EXP_DATE", "DATEFS"},
    {"PUR_QTY", "PUR_QTY", "NUMERICFS(10,2)"},
    {"FREE_QTY", "FREE_QTY", "NUMERICFS(10,2)"},
    {"PTR", "PTR", "NUMERICFS(8,2)"},
    {"PTR_INCVAT", "PTR_INCVAT", "CHARACTERFS(1)"},
    {"VAT_VALUE", "VAT_VALUE", "NUMERICFS(8,2)"},
    {"MRP", "MRP", "NUMERICFS(8,2)"},
    {"MRP_INCVAT", "MRP_INCVAT", "CHARACTERFS(1)"},
    {"MRP_VALUE", "MRP_VALUE", "NUMERICFS(8,2)"},
};
constexpr core::TagDecl kTags[] = {{"PD_CD", "PROD_CODE"}};
constexpr core::IndexDecl kIndexes[] = {{"VRQRMRP.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace VRQRMRP_decl

const rt::Class& VRQPRICE::static_class() {
    // The static local makes the build run once, on the first call; DBFSERVER's own class is
    // obtained first, as an argument.
    static const rt::Class& c =
        core::table_class<VRQPRICE>("VRQPRICE", DBFSERVER::static_class(), VRQPRICE_decl::kTable).build();
    return c;
}

const rt::Class& VRQRMRP::static_class() {
    static const rt::Class& c =
        core::table_class<VRQRMRP>("VRQRMRP", DBFSERVER::static_class(), VRQRMRP_decl::kTable).build();
    return c;
}

void register_vrq_price_tables() {
    // The returned references are dropped: the calls matter for building the classes, and
    // repeating them builds nothing again.
    VRQPRICE::static_class();
    VRQRMRP::static_class();
}

}  // namespace transfer

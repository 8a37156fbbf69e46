/*
 * Turns compile-time lists of fields and index orders into runtime table classes. Each `_decl`
 * namespace ends in a kTable, and the static_class() of the same name builds its class from it on
 * the first call. The field and tag strings here must agree with the accessors in
 * vrqfiles.names.h, through which PRODDESC() reads its row. The vrq functions at the end only make
 * texts for the export runs and show one of them.
 */
#include "transfer/vrqfiles.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/kit/declare.h"
#include "transfer/vrqfiles.names.h"
#include "util/context.h"
#include "util/ui.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

namespace VRQSST_decl {
// Two widths here behave differently: SALE_PRICE follows the company's rate settings (width 8 with
// 3 decimals gives a field of 9, with 2 decimals a field of 8), while BATCH_NUM stays at 15
// whatever the batch width setting is.
constexpr core::FieldDecl kFields[] = {
    {"STK_CODE", &fsc::CHARACTER4},      {"CUST_CODE", &fsc::CHARACTER10},
    {"PROD_CODE", &fsc::CHARACTER12},   {"TRAN_DATE", &dbfsc::DATEFS},
    {"INV_NUM", &fsc::CHARACTER10},       {"BATCH_NUM", &fsc::CHARACTER15},
    {"EXP_DATE", &fsc::CHARACTER6},      {"QTY", &fsc::NUMERIC10_2},
    {"FREE_UNITS", &fsc::NUMERIC10_2}, {"DISCOUNTS", &fsc::NUMERIC2},
    {"SALE_PRICE", &fsc::RATEFS3DEC},  {"SALE_TAX", &fsc::NUMERIC6_2},
    {"TRAN_TYPE", &fsc::CHARACTER2},
};
// The empty second part declares no index, so no .CDX is made beside the sales file;
// vrqfiles_test.cpp checks that.
constexpr core::TableDecl kTable{kFields, {}};
}  // namespace VRQSST_decl

namespace VRQSPD_decl {
constexpr core::FieldDecl kFields[] = {
    {"STK_CODE", &fsc::CHARACTER4},    {"COMP_CODE", &fsc::CHARACTER10},
    {"COMP_NAME", &fsc::CHARACTER50}, {"PROD_CODE", &fsc::CHARACTER12},
    {"PROD_NAME", &fsc::CHARACTER50}, {"PACK_NAME", &fsc::CHARACTER50},
    {"PRICE", &fsc::NUMERIC8_2},
};
// The first string is the order's name, the second its key field: a caller that opens the table
// with PROD_CD can seek a product code.
constexpr core::TagDecl kTags[] = {{"PROD_CD", "PROD_CODE"}};
// The name here is the class's own; a month's file gets the index under its own stem, so
// P0A12035.Dbf has P0A12035.CDX.
constexpr core::IndexDecl kIndexes[] = {{"VRQSPD.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};
}  // namespace VRQSPD_decl

namespace VRQSCU_decl {
constexpr core::FieldDecl kFields[] = {
    {"STK_CODE", &fsc::CHARACTER4},
    {"CUST_CODE", &fsc::CHARACTER10},
    {"CUST_NAME", &fsc::CHARACTER30},
    {"CUST_ADD", &fsc::CHARACTER50},
    {"CUST_ADD1", &fsc::CHARACTER50},
    {"CUST_ADD2", &fsc::CHARACTER40},
    {"CITY", &fsc::CHARACTER30},
    {"STATE", &fsc::CHARACTER30},
    {"ZIP", &fsc::CHARACTER10},
    {"TEL", &fsc::CHARACTER15},
};
constexpr core::TagDecl kTags[] = {{"CUST_CD", "CUST_CODE"}};
constexpr core::IndexDecl kIndexes[] = {{"VRQSCU.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};
}  // namespace VRQSCU_decl

namespace VRQPST_decl {
// Unlike BATCH_NUM in VRQSST, BATCHNO takes its width from the BHNOWIDTH setting: a setting of 10
// gives 10 characters, 15 gives 15. The stockist field is also spelled STKCODE here, not STK_CODE.
constexpr core::FieldDecl kFields[] = {
    {"STKCODE", &fsc::CHARACTER10},  {"SOURCE", &fsc::CHARACTER1},
    {"PRODCD", &fsc::CHARACTER12},    {"TRANDATE", &dbfsc::DATEFS},
    {"BILLNO", &fsc::CHARACTER20},    {"BATCHNO", &fsc::BNOWIDTHFS},
    {"TRANTYPE", &fsc::CHARACTER1}, {"UNITS", &fsc::NUMERIC5},
    {"PRICE", &fsc::NUMERIC8_2},       {"REMARKS", &fsc::CHARACTER10},
};
constexpr core::TableDecl kTable{kFields, {}};
}  // namespace VRQPST_decl

namespace VRQPPD_decl {
constexpr core::FieldDecl kFields[] = {
    {"STKCODE", &fsc::CHARACTER10}, {"SOURCECD", &fsc::CHARACTER30},
    {"PRODCD", &fsc::CHARACTER12},   {"PRODDESC", &fsc::CHARACTER41},
    {"REMARKS", &fsc::CHARACTER10},
};
constexpr core::TagDecl kTags[] = {{"PD_CD", "PRODCD"}};
constexpr core::IndexDecl kIndexes[] = {{"VRQPPD.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};
}  // namespace VRQPPD_decl

namespace VRQPRICE_decl {
// PTRS is the one entry with a second name, PTR. Code reaches the field as Fld::PTRS(), whereas
// the like field of VRQRMRP is Fld::PTR().
constexpr core::FieldDecl kFields[] = {
    {"STK_CODE", &fsc::CHARACTER4},
    {"INV_NO", &fsc::CHARACTER20},
    {"INV_DATE", &dbfsc::DATEFS},
    {"PROD_CODE", &fsc::CHARACTER12},
    {"PROD_NAME", &fsc::CHARACTER50},
    {"PACK_SIZE", &fsc::CHARACTER50},
    {"COMP_NAME", &fsc::CHARACTER50},
    {"COMP_CODE", &fsc::CHARACTER10},
    {"BATCHNUM", &fsc::CHARACTER20},
    {"EXPDATE", &dbfsc::DATEFS},
    {"PTS", &fsc::NUMERIC8_2},
    {"PTRS", "PTR", &fsc::NUMERIC8_2},
    {"MRP", &fsc::NUMERIC8_2},
    {"MRP_INCVAT", &fsc::CHARACTER1},
    {"PTR_INCVAT", &fsc::CHARACTER1},
    {"VAT_VALUE", &fsc::NUMERIC8_2},
};
constexpr core::TagDecl kTags[] = {{"PD_CD", "PROD_CODE"}};
constexpr core::IndexDecl kIndexes[] = {{"VRQPRICE.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};
}  // namespace VRQPRICE_decl

namespace VRQRMRP_decl {
constexpr core::FieldDecl kFields[] = {
    {"RET_CODE", &fsc::CHARACTER4},
    {"PROD_CODE", &fsc::CHARACTER12},
    {"PROD_NAME", &fsc::CHARACTER50},
    {"PACK_NAME", &fsc::CHARACTER50},
    {"COMP_CODE", &fsc::CHARACTER10},
    {"COMP_NAME", &fsc::CHARACTER50},
    {"BATCH_NUM", &fsc::CHARACTER20},
    {"EXP_DATE", &dbfsc::DATEFS},
    {"PUR_QTY", &fsc::NUMERIC10_2},
    {"FREE_QTY", &fsc::NUMERIC10_2},
    {"PTR", &fsc::NUMERIC8_2},
    {"PTR_INCVAT", &fsc::CHARACTER1},
    {"VAT_VALUE", &fsc::NUMERIC8_2},
    {"MRP", &fsc::NUMERIC8_2},
    {"MRP_INCVAT", &fsc::CHARACTER1},
    {"MRP_VALUE", &fsc::NUMERIC8_2},
};
constexpr core::TagDecl kTags[] = {{"PD_CD", "PROD_CODE"}};
constexpr core::IndexDecl kIndexes[] = {{"VRQRMRP.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};
}  // namespace VRQRMRP_decl

// Offsets count from 0, so the last piece is characters 31 to 39 of the description; characters 20
// to 30 and anything from 40 on are left out. The result has at most 5 + 1 + 20 + 1 + 9 = 36
// characters. Short values are not padded: code "AB" with description "CREAM" gives "AB-CREAM" and
// one blank.
std::string VRQPPD::PRODDESC() {
    const std::string code = rt::string_or_empty(get(names::VRQPPD::Fld::PRODCD()));
    const std::string desc = rt::string_or_empty(get(names::VRQPPD::Fld::PRODDESC()));
    // The length test is needed because substr throws when the start lies beyond the end, as
    // offset 31 does in a description of 20 characters; such a piece becomes empty instead.
    auto part = [](const std::string& s, size_t from, size_t n) { return from < s.size() ? s.substr(from, n) : ""; };
    return part(code, 0, 5) + "-" + part(desc, 0, 20) + " " + part(desc, 31, 9);
}

// The local static is built once, on the first call, and later calls return the same class. The
// declarations it is built from are constants at namespace scope, so they outlive it.
const rt::Class& VRQSST::static_class() {
    static const rt::Class& c = tables::dbf_table_class<VRQSST>("VRQSST", VRQSST_decl::kTable).build();
    return c;
}
const rt::Class& VRQSPD::static_class() {
    static const rt::Class& c = tables::dbf_table_class<VRQSPD>("VRQSPD", VRQSPD_decl::kTable).build();
    return c;
}
const rt::Class& VRQSCU::static_class() {
    static const rt::Class& c = tables::dbf_table_class<VRQSCU>("VRQSCU", VRQSCU_decl::kTable).build();
    return c;
}
const rt::Class& VRQPST::static_class() {
    static const rt::Class& c = tables::dbf_table_class<VRQPST>("VRQPST", VRQPST_decl::kTable).build();
    return c;
}
// This is the one class built with declared(), and the one whose header declares a member of its
// own, PRODDESC, through RT_ACCESS.
const rt::Class& VRQPPD::static_class() {
    static const rt::Class& c =
        tables::dbf_table_class<VRQPPD>("VRQPPD", VRQPPD_decl::kTable).declared().build();
    return c;
}
const rt::Class& VRQPRICE::static_class() {
    static const rt::Class& c = tables::dbf_table_class<VRQPRICE>("VRQPRICE", VRQPRICE_decl::kTable).build();
    return c;
}
const rt::Class& VRQRMRP::static_class() {
    static const rt::Class& c = tables::dbf_table_class<VRQRMRP>("VRQRMRP", VRQRMRP_decl::kTable).build();
    return c;
}

namespace vrq {

// Ten is also the width of CUST_CODE in VRQSST, and the twelve below that of PRODCD in VRQPST. A
// count of 42 is preceded by eight characters of padding here and ten there.
std::string sales_count_text(long n) { return rt::padl(std::to_string(n), 10); }
std::string purchase_count_text(long n) { return rt::padl(std::to_string(n), 12); }

// The wording depends on DISCOUNTS being declared as NUMERIC2: if that field is widened, this text
// must change with it. Only a count of exactly 1 takes "row".
std::string unfit_discounts_text(long rows) {
    return "The discount of " + std::to_string(rows) + (rows == 1 ? " row" : " rows") +
           " did not fit the two-digit DISCOUNTS field and was left empty.";
}

// A negative count shows no box either, so callers can pass their tally without testing it first.
void report_unfit_discounts(const char* title, long rows) {
    if (rows > 0) util::ui().warning_box(GOMAINWINDOW, title, "Completed, but not whole.\r\n" + unfit_discounts_text(rows));
}

}  // namespace vrq

// The columns of the second edition's stock ledger (C_STOCK.DBF), in their
// stored order: the ledger's table class declares its table over them, and
// the exchange's copy of the ledger (EXSTOCK) over them with a few columns
// stored otherwise.
#pragma once

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/names.cls.h"

namespace C_STOCK_decl {

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

// Lists the ledger's columns as a compile-time array, one row per column: the stored name, the
// address of the name of its field spec, and the caption. Captions do not follow the stored names:
// DISCRT is shown as "Net Discount" but NETDISCRT as "Discount", LOTNO is shown as "BarCode", and
// STSR and STSEQSR share the caption "Series", so a caption cannot identify a column. The upgrade
// code reaches columns by stored name, and a renamed row would no longer match its look-ups.
// STSEQNO as a number and STOSEQNO as nine characters are the forms to which that upgrade converts
// older files.
constexpr core::FieldDecl kFields[] = {
    {"STSR", &fsc::CHARACTER1, "Series"},
    {"STSEQSR", &fsc::CHARACTER1, "Series"},
    {"STSEQNO", &fsc::NUMERIC6, "Seq.No."},
    {"STDATE", &dbfsc::DATEFS, "Date"},
    {"STOSEQNO", &fsc::CHARACTER9, "P.O.No./Challan No."},
    {"PDCD", &fsc::CHARACTER12, "Product Code"},
    {"BHNO", &fsc::BNOWIDTHFS, "Batch No."},
    {"RATE", &fsc::RATEFS9, "Rate"},
    {"STEXTDON", &fsc::NUMERIC11_4, "Challan No./NetAmt for TD"},
    {"STQTYOUT", &fsc::NUMERIC7, "Order Qty."},
    {"TOTQTY1", &fsc::NUMERIC7, "Charged Qty. "},
    {"STFREEQTY", &fsc::NUMERIC8_2, "Free Qty."},
    {"SCHBASEQTY", &fsc::NUMERIC7_2, "Scheme Base Qty"},
    {"SCHFREEQTY", &fsc::NUMERIC7_2, "Scheme Free Qty"},
    {"STREPLQTY", &fsc::NUMERIC5, "Repl. Qty."},
    {"TXCD", &fsc::CHARACTER7, "Tax Type"},
    {"STBOXSIZE", &fsc::NUMERIC4, "Box Size"},
    {"DISCRT", &fsc::NUMERIC5_2, "Net Discount"},
    {"NETDISCRT", &fsc::NUMERIC5_2, "Discount"},
    {"DISCTYPE", &fsc::CHARACTER1, "Discount Type"},
    {"SDISCTYPE", &fsc::CHARACTER1, "Scheme Disc Type"},
    {"SDISCRT", &fsc::NUMERIC7_2, "Scheme Discount"},
    {"LOTDISC", &fsc::NUMERIC8_2, "Lot Discount"},
    {"PART", &fsc::PARTFS, "Part"},
    {"STCARGO", &fsc::CHARACTER50, "Cargo"},
    {"STSTOCKIST", &fsc::CHARACTER7, "Stockist Code"},
    {"STMRP", &fsc::RATEFS, "M.R.P."},
    {"STLOCCODE", &fsc::CHARACTER2, "Location"},
    {"TOTQTY2", &fsc::NUMERIC4, "Qty2"},
    {"CONVFACTOR", &fsc::NUMERIC4, "Conversion Factor"},
    {"STISEQNO", &fsc::CHARACTER2, "Sequence No."},
    {"STISEQSR", &fsc::CHARACTER1, "Sequence Series"},
    {"EXPIRY", &dbfsc::DATEFS, "Expiry"},
    {"TPR", &fsc::NUMERIC7_2, "TPR"},
    {"NETRT", &fsc::RATEFS9, "Net Rate"},
    {"NETRTINCTX", &fsc::LOGICALFS, "Rate Includes Tax"},
    {"LT", &fsc::CHARACTER1, "Local Tax"},
    {"LTRT", &fsc::NUMERIC5_2, "Local Tax Rate"},
    {"CDISCBASIS", &fsc::CHARACTER1, "Discount Basis"},
    {"NDISCBASIS", &fsc::NUMERIC7_2, "Discount Basis Value"},
    {"LOTNO", &fsc::NUMERIC15, "BarCode"},
};

}  // namespace C_STOCK_decl

#include "tables/kn-stock/location.h"

#include <optional>
#include <string>

#include "core/context.h"
#include "core/tabledecl.h"
#include "platform/runtime/convert.h"
#include "tables/tablekit.h"
#include "util/context.h"

using rt::Value;

namespace kn_location {

std::string stkloc_pd(DBFSERVER&) { return "LCPDCODE+" + tables::batch_key_part("LCBHNO"); }
std::string stkloc_lc(DBFSERVER&) { return "LCLOCCODE+LCPDCODE+" + tables::batch_key_part("LCBHNO"); }
std::string sttfdtl_pb(DBFSERVER&) { return "STKPDCODE+" + tables::batch_key_part("STKBHNO"); }

}  // namespace kn_location

namespace LOCATION_decl {

constexpr core::FieldDecl kFields[] = {
    {"LOCCODE", "LOCCODE", "CHARACTER2", "Location Code"},
    {"LOCNAME", "LOCNAME", "CHARACTER50", "Location Name"},
    {"LOCREMARK", "LOCREMARK", "CHARACTER255", "Remark"},
};
constexpr core::TagDecl kTags[] = {
    {"LC_CD", "LOCCODE", "", core::kKeyBlock},
    {"LC_NM", "UPPER(LOCNAME)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"LOCATION.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace LOCATION_decl

namespace STKLOC_decl {

constexpr core::FieldDecl kFields[] = {
    {"LCPDCODE", "LCPDCODE", "CHARACTER12", "PdCode"},       {"LCBHNO", "LCBHNO", "BNOWIDTHFS", "BatchNo"},
    {"LCLOCCODE", "LCLOCCODE", "CHARACTER2", "Location"},    {"OPQTY", "OPQTY", "QTYWIDTHFS(3)", "OpQty"},
    {"OPFRQTY", "OPFRQTY", "NUMERICFS(12,4)", "Op FreeQty"}, {"OPQTY2", "OPQTY2", "QTYWIDTHFS(2)", "OpQty2"},
    {"CURQTY", "CURQTY", "QTYWIDTHFS(3)", "CurQty"},         {"CURFRQTY", "CURFRQTY", "NUMERICFS(12,4)", "CurFreeQty"},
    {"CURQTY2", "CURQTY2", "QTYWIDTHFS", "CurQty2"},         {"LCBHMRP", "LCBHMRP", "RATEFS", "Batch MRP"},
    {"LCBBOXSIZE", "LCBBOXSIZE", "BOXSIZEFS", "Boxsize"},    {"LCBHEXPIRY", "LCBHEXPIRY", "DATEFSYY", "Expiry Date"},
};
constexpr core::TagDecl kTags[] = {
    {"STK_PD", kn_location::stkloc_pd},
    {"STK_LC", kn_location::stkloc_lc},
};
constexpr core::IndexDecl kIndexes[] = {{"STKLOC.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace STKLOC_decl

namespace STTFHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"TOSERIES", "TOSERIES", "CHARACTER1", "To Series"},
    {"TOSEQNO", "TOSEQNO", "NUMERIC6", "SeqNo"},
    {"TODATE", "TODATE", "DATEFSYY", "Date"},
    {"TOLOCCODE", "TOLOCCODE", "CHARACTER2", "Location Code"},
    {"TOREMARK", "TOREMARK", "CHARACTER255", "Remark"},
};
constexpr core::TagDecl kTags[] = {{"STKTO_NO", "TOSERIES+PadL(TOSEQNO,6,\"0\")", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"STTFHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace STTFHDR_decl

namespace STTFDTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"STKSERIES", "STKSERIES", "CHARACTER1", "Series"},
    {"STKSEQNO", "STKSEQNO", "NUMERIC6", "SeqNo"},
    {"STKDATE", "STKDATE", "DATEFSYY", "Date"},
    {"STKLOCCODE", "STKLOCCODE", "CHARACTER2", "ToLocation"},
    {"STKPDCODE", "STKPDCODE", "CHARACTER12", "Product Code"},
    {"STKBHNO", "STKBHNO", "BNOWIDTHFS", "BatchNo"},
    {"STKTRNQTY", "STKTRNQTY", "QTYWIDTHFS", "Transfer Qty"},
    {"STKTRNQTY2", "STKTRNQTY2", "QTYWIDTHFS", "Transfer Qty2"},
    {"STKBHMRP", "STKBHMRP", "RATEFS", "Batch MRP"},
    {"STKBOXSIZE", "STKBOXSIZE", "BOXSIZEFS", "BoxSize"},
    {"CONVFACTOR", "CONVFACTOR", "NUMERIC8_3", "Conversion Factor"},
    {"STKREMARK", "STKREMARK", "CHARACTER255", "Remark"},
    {"STKFRLOCCD", "STKFRLOCCD", "CHARACTER2", "FromLoc"},
};
constexpr core::TagDecl kTags[] = {
    {"STK_NO", "STKSERIES+PADL(STKSEQNO,6,\"0\")"},
    {"STK_PB", kn_location::sttfdtl_pb},
    {"STK_LC", "STKFRLOCCD"},
};
constexpr core::IndexDecl kIndexes[] = {{"STTFDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace STTFDTL_decl

std::string STTFHDR::LOCNAME() {
    return rt::string_or_empty(tables::attached_field(OLOCATION, get("TOLOCCODE"_sym), "LOCNAME"_sym));
}

std::string STTFDTL::LOCNAME() {
    return rt::string_or_empty(tables::attached_field(OLOCATION, get("STKLOCCODE"_sym), "LOCNAME"_sym));
}

std::string STTFDTL::STKPRODNAME() {
    return rt::string_or_empty(tables::attached_field(OPRODUCT, get("STKPDCODE"_sym), "PDNAME"_sym));
}

Value STTFDTL::STKPACKING() {
    DBFSERVER* p = tables::attached(OPRODUCT).get();
    if (!p) return Value("");
    p->seek(get("STKPDCODE"_sym), false);
    std::optional<Value> text =
        rt::try_send(OPRODUCT, "GETPACKSIZE"_sym, {Value(), get("STKBOXSIZE"_sym), get("STKPDCODE"_sym)});
    return text ? *text : p->get("PDPACKING"_sym);
}

const rt::Class& LOCATION::static_class() {
    static const rt::Class& c =
        core::table_class<LOCATION>("LOCATION", DBFSERVER::static_class(), LOCATION_decl::kTable).build();
    return c;
}

const rt::Class& STKLOC::static_class() {
    static const rt::Class& c =
        core::table_class<STKLOC>("STKLOC", PDBFSERVER::static_class(), STKLOC_decl::kTable).build();
    return c;
}

const rt::Class& STTFHDR::static_class() {
    static const rt::Class& c = core::table_class<STTFHDR>("STTFHDR", PDBFSERVER::static_class(), STTFHDR_decl::kTable)
                                    .ivar("OLOCATION", &STTFHDR::OLOCATION)
                                    .access("LOCNAME", &STTFHDR::LOCNAME)
                                    .build();
    return c;
}

const rt::Class& STTFDTL::static_class() {
    static const rt::Class& c = core::table_class<STTFDTL>("STTFDTL", PDBFSERVER::static_class(), STTFDTL_decl::kTable)
                                    .ivar("OLOCATION", &STTFDTL::OLOCATION)
                                    .ivar("OPRODUCT", &STTFDTL::OPRODUCT)
                                    .access("LOCNAME", &STTFDTL::LOCNAME)
                                    .access("STKPRODNAME", &STTFDTL::STKPRODNAME)
                                    .access("STKPACKING", &STTFDTL::STKPACKING)
                                    .build();
    return c;
}

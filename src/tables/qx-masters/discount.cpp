#include "tables/qx-masters/discount.h"

#include "core/tabledecl.h"

using rt::Value;

namespace C_DISMST_decl {

constexpr core::FieldDecl kFields[] = {
    {"SUPCD", "SUPCD", "CHARACTER7", "Supplier Code"},     {"GPCD", "GPCD", "CHARACTER7", "Group Code"},
    {"TXPCD", "TXPCD", "CHARACTER7", "Purchase Tax Type"}, {"CASH", "CASH", "NUMERIC5_2", "Cash Discount"},
    {"CREDIT", "CREDIT", "NUMERIC5_2", "Credit Discount"}, {"LESS", "LESS", "NUMERIC5_2", "Less By"},
};
constexpr core::TagDecl kTags[] = {{"DS_CD", "SUPCD+GPCD+TXPCD"}, {"DS_GS", "GPCD+SUPCD"}};
constexpr core::IndexDecl kIndexes[] = {{"C_DISMST.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace C_DISMST_decl

namespace C_DICMST_decl {

constexpr core::FieldDecl kFields[] = {
    {"CUCD", "CUCD", "CHARACTER7", "Customer Code"},       {"GPCD", "GPCD", "CHARACTER7", "Group Code"},
    {"TXSCD", "TXSCD", "CHARACTER7", "Sale Tax Type"},     {"CASH", "CASH", "NUMERIC5_2", "Cash Discount"},
    {"CREDIT", "CREDIT", "NUMERIC5_2", "Credit Discount"}, {"LESS", "LESS", "NUMERIC5_2", "Less By"},
};
constexpr core::TagDecl kTags[] = {{"DC_CD", "CUCD+GPCD+TXSCD"}, {"DC_GC", "GPCD+CUCD"}};
constexpr core::IndexDecl kIndexes[] = {{"C_DICMST.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace C_DICMST_decl

Value C_DISMST::PARTYCD() { return get("SUPCD"_sym); }
Value C_DISMST::SET_PARTYCD(const Value& v) { return FIELDPUT(Value("SUPCD"_sym), v); }
Value C_DISMST::TXCD() { return get("TXPCD"_sym); }
Value C_DISMST::SET_TXCD(const Value& v) { return FIELDPUT(Value("TXPCD"_sym), v); }
Value C_DICMST::PARTYCD() { return get("CUCD"_sym); }
Value C_DICMST::SET_PARTYCD(const Value& v) { return FIELDPUT(Value("CUCD"_sym), v); }
Value C_DICMST::TXCD() { return get("TXSCD"_sym); }
Value C_DICMST::SET_TXCD(const Value& v) { return FIELDPUT(Value("TXSCD"_sym), v); }

Value DISMST_GPSUP::PREINIT(rt::Args a) {
    CNAME = Value("C_DISMST.DBF");
    return C_DISMST::PREINIT(a);
}

Value DICMST_GPCU::PREINIT(rt::Args a) {
    CNAME = Value("C_DICMST.DBF");
    return C_DICMST::PREINIT(a);
}

const rt::Class& C_DISMST::static_class() {
    using T = C_DISMST;
    static const rt::Class& c = core::table_class<T>("C_DISMST", DBFSERVER::static_class(), C_DISMST_decl::kTable)
                                    .access("PARTYCD", &T::PARTYCD)
                                    .assign("PARTYCD", &T::SET_PARTYCD)
                                    .access("TXCD", &T::TXCD)
                                    .assign("TXCD", &T::SET_TXCD)
                                    .build();
    return c;
}

const rt::Class& C_DICMST::static_class() {
    using T = C_DICMST;
    static const rt::Class& c = core::table_class<T>("C_DICMST", DBFSERVER::static_class(), C_DICMST_decl::kTable)
                                    .access("PARTYCD", &T::PARTYCD)
                                    .assign("PARTYCD", &T::SET_PARTYCD)
                                    .access("TXCD", &T::TXCD)
                                    .assign("TXCD", &T::SET_TXCD)
                                    .build();
    return c;
}

const rt::Class& DISMST_GPSUP::static_class() {
    using T = DISMST_GPSUP;
    static const rt::Class& c = rt::ClassDef<T>("DISMST_GPSUP", C_DISMST::static_class())
                                    .creatable()
                                    .ivar("GROUPTBL", &T::GROUPTBL)
                                    .ivar("SUPCUMSTTBL", &T::SUPCUMSTTBL)
                                    .method("PREINIT", &T::PREINIT)
                                    .build();
    return c;
}

const rt::Class& DICMST_GPCU::static_class() {
    using T = DICMST_GPCU;
    static const rt::Class& c = rt::ClassDef<T>("DICMST_GPCU", C_DICMST::static_class())
                                    .creatable()
                                    .ivar("GROUPTBL", &T::GROUPTBL)
                                    .ivar("SUPCUMSTTBL", &T::SUPCUMSTTBL)
                                    .method("PREINIT", &T::PREINIT)
                                    .build();
    return c;
}

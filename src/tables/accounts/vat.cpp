#include "tables/accounts/vat.h"

#include "core/tabledecl.h"
#include "tables/accounts/series.h"
#include "tables/tablekit.h"

using rt::Value;

namespace VATHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"GLTRNTYPE", "GLTRNTYPE", "CHARACTER2", "Transaction Type"},
    {"GLVTSERIES", "GLVTSERIES", "CHARACTER3", "Series"},
    {"GLVHNO", "GLVHNO", "CHARACTER6", "Voucher No"},
    {"GLACISNO", "GLACISNO", "CHARACTER7", "Acisno"},
    {"GLACNAME", "GLACNAME", "CHARACTER40", "Account Name"},
    {"GLSTATION", "GLSTATION", "CHARACTER20", "Station"},
    {"GLAMOUNT", "GLAMOUNT", "NUMERIC13_2", "Amount"},
    {"GLCASHCR", "GLCASHCR", "CHARACTER1", "Cash Or Credit"},
    {"GLDATE", "GLDATE", "DATEFS", "Date"},
    {"GLREFNO", "GLREFNO", "CHARACTER20", "Ref. No"},
    {"GLREFDT", "GLREFDT", "DATEFS", "Date"},
    {"GLINVNO", "GLINVNO", "CHARACTER20", "Invoice No"},
    {"GLINVDT", "GLINVDT", "DATEFS", "Invoice Date"},
    {"GLTINNO", "GLTINNO", "CHARACTER20", "Tin No"},
    {"GLPERMITNO", "GLPERMITNO", "CHARACTER20", "Prmit No"},
    {"GLPART", "GLPART", "CHARACTER255", "Part"},
};
constexpr core::TagDecl kTags[] = {
    {"VATHVD", "GLVTSERIES+DToS(GLDATE)", "", core::kKeyBlock},
    {"VATHDV", "DToS(GLDATE)+GLVTSERIES+GLVHNO", "", core::kKeyBlock},
    {"VATHAD", "GLACISNO+DToS(GLDATE)+GLVTSERIES+GLVHNO", "", core::kKeyBlock},
    {"VATHNO", "GLVTSERIES+GLVHNO", "", core::kKeyBlock},
    {"VATHTD", "GLTRNTYPE+DToS(GLDATE)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"VATHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace VATHDR_decl

namespace VATDTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"GLVTSERIES", "GLVTSERIES", "CHARACTER3", "Series"},   {"GLVHNO", "GLVHNO", "CHARACTER6", "Voucher No"},
    {"GLTXSEQNO", "GLTXSEQNO", "CHARACTER7", "Tax Seq No"}, {"GLPOSTAMT", "GLPOSTAMT", "NUMERIC13_2", "Posting Amount"},
    {"GLTAXAMT", "GLTAXAMT", "NUMERIC13_2", "Tax Amount"},  {"GLTAXABLE", "GLTAXABLE", "NUMERIC13_2", "Taxable Amount"},
    {"GLTAXRATE", "GLTAXRATE", "NUMERIC8_4", "Tax Rate"},
};
constexpr core::TagDecl kTags[] = {
    {"VATDNO", "GLVTSERIES+GLVHNO", "", core::kKeyBlock},
    {"VATDTX", "GLTXSEQNO", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"VATDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace VATDTL_decl

namespace GLHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"GLVTSERIES", "GLVTSERIES", "CHARACTER3", "Series"}, {"GLVHNO", "GLVHNO", "CHARACTER6", "Voucher No"},
    {"GLACISNO", "GLACISNO", "CHARACTER7", "Acisno"},     {"GLAMOUNT", "GLAMOUNT", "NUMERIC13_2", "Amount"},
    {"GLCASHCR", "GLCASHCR", "CHARACTER1", "Cash Cr"},    {"GLDATE", "GLDATE", "DATEFS", "Date"},
    {"GLREFNO", "GLREFNO", "CHARACTER20", "Ref. No"},     {"GLREFDT", "GLREFDT", "DATEFS", "Ref. Date"},
    {"GLTINNO", "GLTINNO", "CHARACTER20", "Tin No."},     {"GLPART", "GLPART", "CHARACTER255", "Part"},
};
constexpr core::TagDecl kTags[] = {
    {"GLHDV", "DToS(GLDATE)+GLVTSERIES+GLVHNO", "", core::kKeyBlock},
    {"GLHAD", "GLACISNO+DToS(GLDATE)+GLVTSERIES+GLVHNO", "", core::kKeyBlock},
    {"GLHVD", "GLVTSERIES+DToS(GLDATE)", "", core::kKeyBlock},
    {"GLHNO", "GLVTSERIES+GLVHNO", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"GLHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace GLHDR_decl

namespace GLDTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"GLVTSERIES", "GLVTSERIES", "CHARACTER3", "Series"},
    {"GLVHNO", "GLVHNO", "CHARACTER6", "Voucher No"},
    {"GLACISNO", "GLACISNO", "CHARACTER10", "Acisno"},
    {"GLAMOUNT", "GLAMOUNT", "NUMERIC13_2", "Amount"},
};
constexpr core::TagDecl kTags[] = {
    {"GLDNO", "GLVTSERIES+GLVHNO", "", core::kKeyBlock},
    {"GLDAC", "GLACISNO", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"GLDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace GLDTL_decl

namespace vat_tables {

// Closes the line table a header object holds, when it holds one.
void close_lines(const Value& held) {
    if (held.is_object()) rt::send(held, "CLOSE"_sym);
}

}  // namespace vat_tables

// ---- VATHDR and VATDTL ---------------------------------------------------------------------

Value VATHDR::CLOSE() {
    DBFSERVER::CLOSE();
    vat_tables::close_lines(VATDTL_);
    return Value(true);
}

Value VATHDR::POSTCHANGE(rt::Args a) {
    if (tables::old_length(a[0], "GLVTSERIES") == 2) tables::widen_document_series(*this, "GLVTSERIES"_sym);
    return Value(true);
}

const rt::Class& VATHDR::static_class() {
    static const rt::Class& c = core::table_class<VATHDR>("VATHDR", DBFSERVER::static_class(), VATHDR_decl::kTable)
                                    .ivar("VATDTL", &VATHDR::VATDTL_)
                                    .method("CLOSE", &VATHDR::CLOSE)
                                    .method("POSTCHANGE", &VATHDR::POSTCHANGE)
                                    .build();
    return c;
}

Value VATDTL::POSTCHANGE(rt::Args a) {
    if (tables::old_length(a[0], "GLVTSERIES") == 2) tables::widen_document_series(*this, "GLVTSERIES"_sym);
    return Value(true);
}

const rt::Class& VATDTL::static_class() {
    static const rt::Class& c = core::table_class<VATDTL>("VATDTL", DBFSERVER::static_class(), VATDTL_decl::kTable)
                                    .method("POSTCHANGE", &VATDTL::POSTCHANGE)
                                    .build();
    return c;
}

// ---- GLHDR and GLDTL -----------------------------------------------------------------------

Value GLHDR::CLOSE() {
    DBFSERVER::CLOSE();
    vat_tables::close_lines(GLDTL_);
    return Value(true);
}

const rt::Class& GLHDR::static_class() {
    static const rt::Class& c = core::table_class<GLHDR>("GLHDR", DBFSERVER::static_class(), GLHDR_decl::kTable)
                                    .ivar("GLDTL", &GLHDR::GLDTL_)
                                    .method("CLOSE", &GLHDR::CLOSE)
                                    .build();
    return c;
}

const rt::Class& GLDTL::static_class() {
    static const rt::Class& c =
        core::table_class<GLDTL>("GLDTL", DBFSERVER::static_class(), GLDTL_decl::kTable).build();
    return c;
}

#include "tables/kn-documents/cashdtl.h"

#include "core/tabledecl.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/attached.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/cashdtl.names.h"
#include "tables/kn-documents/names.field.h"
#include "tables/names.field.h"
#include "tables/second-edition-sales/invhdr.names.h"

using rt::Value;

namespace CASHDTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"INVNO", "INVNO", "CHARACTER10", "Invoice No With series"},
    {"RECFLAG", "RECFLAG", "LOGICALFS", "Flag"},
};
constexpr core::TagDecl kTags[] = {
    {"CI_DT", "INVNO"},
    {"CI_RE", "RECFLAG"},
};
constexpr core::IndexDecl kIndexes[] = {{"CASHDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace CASHDTL_decl

rt::Ref<DBFSERVER> CASHDTL::invoice() {
    rt::Ref<DBFSERVER> headers = tables::attached(OINVHDR);
    if (headers) headers->seek(Value(rt::substr(tables::field_text(*this, CASHDTL::Fld::INVNO()), 4)), false);
    return headers;
}

Value CASHDTL::stored(rt::Symbol field) {
    rt::Ref<DBFSERVER> headers = invoice();
    return headers ? headers->get(field) : Value();
}

Value CASHDTL::computed(rt::Symbol name) {
    rt::Ref<DBFSERVER> headers = invoice();
    return headers ? rt::access(*headers, name) : Value();
}

Value CASHDTL::SICASHAMT() { return computed(names::tables_kn_documents::field::SICASHAMT()); }
Value CASHDTL::SICASHCR() { return stored(names::tables_kn_documents::field::SICASHCR()); }
Value CASHDTL::SICDISCON() { return stored(names::tables_kn_documents::field::SICDISCON()); }
Value CASHDTL::SICDISCRT() { return stored(names::tables_kn_documents::field::SICDISCRT()); }
Value CASHDTL::SICUSTNAME() { return computed(CASHDTL::Msg::SICUSTNAME()); }
Value CASHDTL::SIDATE() { return stored(C_INVHDR::Fld::SIDATE()); }
Value CASHDTL::SINETBILLAMT() { return computed(CASHDTL::Msg::SINETBILLAMT()); }
std::string CASHDTL::SINO() { return tables::six_digits_of_number(stored(names::tables_kn_documents::field::SINO())); }
Value CASHDTL::SIOTHADJ() { return stored(names::tables_kn_documents::field::SIOTHADJ()); }
Value CASHDTL::SISPCODE() { return stored(names::tables_kn_documents::field::SISPCODE()); }
Value CASHDTL::SITXSEQNO() { return stored(names::tables_kn_documents::field::SITXSEQNO()); }
Value CASHDTL::SISR() { return stored(names::tables::field::SISERIES()); }

const rt::Class& CASHDTL::static_class() {
    static const rt::Class& c = core::table_class<CASHDTL>("CASHDTL", DBFSERVER::static_class(), CASHDTL_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

/*
 * Declares CASHDTL, a list of invoice numbers, and answers questions about a listed invoice from
 * the header table attached in OINVHDR. Every access goes through stored() or computed(), and both
 * call invoice() first, which moves the attached table to the invoice of the current row. Nothing
 * is kept between calls, so the answers follow the row, but whoever shares the header table finds
 * its position changed.
 */
#include "tables/kn-documents/cashdtl.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/attached.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/cashdtl.names.h"
#include "tables/kn-documents/invoice.names.h"

namespace fsc = names::core::cls;

using rt::Value;

namespace CASHDTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"INVNO", &fsc::CHARACTER10, "Invoice No With series"},
    {"RECFLAG", &fsc::LOGICALFS, "Flag"},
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
    // The first three characters of INVNO are skipped: "000C000123" seeks "C000123". The result of
    // the seek is not checked; a missing invoice leaves the headers at end of file, and its empty
    // values are returned.
    if (headers) headers->seek(Value(rt::substr(tables::field_text(*this, names::CASHDTL::Fld::INVNO()), 4)), false);
    return headers;
}

// Reads the raw field, passing by any access of the same name in the header class. NIL without an
// attached table.
Value CASHDTL::stored(rt::Symbol field) {
    rt::Ref<DBFSERVER> headers = invoice();
    return headers ? headers->get(field) : Value();
}

// Sends the name to the header object, so its class works the value out.
Value CASHDTL::computed(rt::Symbol name) {
    rt::Ref<DBFSERVER> headers = invoice();
    return headers ? rt::access(*headers, name) : Value();
}

Value CASHDTL::SICASHAMT() { return computed(names::INVHDRSERVER::Msg::SICASHAMT()); }
Value CASHDTL::SICASHCR() { return stored(names::INVHDRSERVER::Fld::SICASHCR()); }
Value CASHDTL::SICDISCON() { return stored(names::INVHDRSERVER::Fld::SICDISCON()); }
Value CASHDTL::SICDISCRT() { return stored(names::INVHDRSERVER::Fld::SICDISCRT()); }
Value CASHDTL::SICUSTNAME() { return computed(names::INVHDRSERVER::Msg::SICUSTNAME()); }
Value CASHDTL::SIDATE() { return stored(names::INVHDRSERVER::Fld::SIDATE()); }
Value CASHDTL::SINETBILLAMT() { return computed(names::INVHDRSERVER::Msg::SINETBILLAMT()); }
// Given as text with leading zeros, 123 as "000123".
std::string CASHDTL::SINO() { return tables::six_digits_of_number(stored(names::INVHDRSERVER::Fld::SINO())); }
Value CASHDTL::SIOTHADJ() { return stored(names::INVHDRSERVER::Fld::SIOTHADJ()); }
Value CASHDTL::SISPCODE() { return stored(names::INVHDRSERVER::Fld::SISPCODE()); }
Value CASHDTL::SITXSEQNO() { return stored(names::INVHDRSERVER::Fld::SITXSEQNO()); }
// The one access whose name differs from the header field it reads.
Value CASHDTL::SISR() { return stored(names::INVHDRSERVER::Fld::SISERIES()); }

const rt::Class& CASHDTL::static_class() {
    static const rt::Class& c = core::table_class<CASHDTL>("CASHDTL", DBFSERVER::static_class(), CASHDTL_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

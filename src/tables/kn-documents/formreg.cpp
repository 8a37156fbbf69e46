/*
 * Declares the columns and index keys of the form register's header and line tables and resolves a
 * form's party code to a name. The declarations are compile-time data that each static_class hands
 * to the table builder; the name lookup relies on customer and supplier tables that the user of
 * the class attaches first.
 */
#include "tables/kn-documents/formreg.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "core/tableof.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "tables/common/party.names.h"
#include "tables/kit/attached.h"
#include "tables/kn-documents/formreg.names.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace FORMHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"FHSR", &fsc::CHARACTER10, "Form Type"},
    {"FHSEQNO", &fsc::CHARACTER10, "Form No"},
    {"FHRDATE", &dbfsc::DATEFS, "Date of Receipt"},
    {"FHIDATE", &dbfsc::DATEFS, "Date of Issue"},
    {"FHTYPE", &fsc::CHARACTER1, "Transaction Type"},
    {"FHACISNO", &fsc::CHARACTER7, "Party Code"},
    {"FHSTATUS", &fsc::CHARACTER1, "Form Status"},
};
// DTOS turns a date into year, month and day digits, so within one form type FH_DT sorts by date
// of issue.
constexpr core::TagDecl kTags[] = {
    {"FH_NO", "FHSR+FHSEQNO", "", core::kKeyBlock},
    {"FH_DT", "FHSR+DTOS(FHIDATE)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"FORMHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace FORMHDR_decl

namespace FORMDTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"FDSR", &fsc::CHARACTER10, "Form Type"},
    {"FDSEQNO", &fsc::CHARACTER10, "Form No"},
    {"FDEINVNO", &fsc::CHARACTER10, "Entry No"},
    {"FDINVNO", &fsc::CHARACTER20, "Invoice No"},
    {"FDDATE", &dbfsc::DATEFS, "Date"},
    {"FDAMOUNT", &fsc::NUMERIC12_2, "Amount"},
};
// Both keys start with the form type, so a search must supply its full ten characters before the
// number.
constexpr core::TagDecl kTags[] = {
    {"FD_NO", "FDSR+FDSEQNO", "", core::kKeyBlock},
    {"FD_INO", "FDSR+FDEINVNO", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"FORMDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace FORMDTL_decl

std::string FORMHDR::FHPARTYNAME() {
    const Value party = get(names::FORMHDR::Fld::FHACISNO());
    // The customer table is used only if it is attached and open, and the search moves its record.
    // A customer that is found but has a blank name still ends the lookup; the supplier is tried
    // only when no customer matches.
    if (core::TableOf<CUSTOMER>* customers = tables::table_of(CUSTTBL);
        customers && customers->used() && customers->seek(party, false))
        return rt::string_or_empty(customers->get(names::CUSTOMER::Fld::CUNAME()));
    return rt::string_or_empty(tables::attached_field(SUPPLIERTBL, party, names::SUPPLIER::Fld::SUNAME()));
}

const rt::Class& FORMHDR::static_class() {
    // Built once, on the first call, after the parent class has been built.
    static const rt::Class& c = core::table_class<FORMHDR>("FORMHDR", DBFSERVER::static_class(), FORMHDR_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& FORMDTL::static_class() {
    static const rt::Class& c =
        core::table_class<FORMDTL>("FORMDTL", DBFSERVER::static_class(), FORMDTL_decl::kTable).build();
    return c;
}

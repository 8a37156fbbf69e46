/*
 * Declares the columns and index orders of the two tables as constant data, from which
 * core::table_class builds their runtime classes on first use. Each table's declaration has a
 * namespace of its own, so both can use the names kFields, kTags, kIndexes and kTable.
 */
#include "admin/tickets.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/names.cls.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

namespace PROBMAS_decl {

constexpr core::FieldDecl kFields[] = {
    {"PKPROBID", &fsc::NUMERIC6, "ID"},
    {"PROBLEM", {&fsc::CHARACTERFS, "255"}, "PROBLEM Desc"},
    {"URCODE", {&fsc::CHARACTERFS, "5"}, "UserID"},
    {"PROBDT", &dbfsc::DATEFS, "PROBLEM date"},
    {"TICKETDT", &dbfsc::DATEFS, "PROBLEM date"},
    {"TICKSTATUS", &fsc::LOGICALFS, "PROBLEM date"},
    {"MRWLTKTNO", &fsc::NUMERIC20, "PROBLEM date"},
    {"BRANCHNO", &fsc::NUMERIC6, "PROBLEM date"},
};
// The tag keys are zero-padded text, so that ids sort as numbers do: "000009" comes before
// "000010", while plain "9" would follow "10".
constexpr core::TagDecl kTags[] = {
    {"PBMS_ID", "PADL(PKPROBID,6,'0')", "", core::kKeyBlock},
    {"PBMS_MR", "Padl(MRWLTKTNO,6,'0')", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"PROBMAS.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace PROBMAS_decl

namespace PROBACT_decl {

constexpr core::FieldDecl kFields[] = {
    {"PKID", &fsc::NUMERIC6, "ID"},
    {"FKPROBID", &fsc::NUMERIC6, "PROBLEM ID"},
    {"ACTIONDESC", {&fsc::CHARACTERFS, "255"}, "Action Description"},
    {"ACTIONBY", {&fsc::CHARACTERFS, "255"}, "Action By"},
    {"ACTIONDT", &dbfsc::DATEFS, "Action date"},
    {"ACTSTATUS", {&fsc::CHARACTERFS, "100"}, "Action Status"},
    {"URCODE", {&fsc::CHARACTERFS, "5"}, "User Code"},
    {"DATEMODIFY", &fsc::NUMERIC6, "Modify date"},
    {"MRWLACTNO", &fsc::NUMERIC20, "Mrwl Action No"},
};
// PBAT_FK has the same six-character form as PBMS_ID, so the key of a problem also finds its
// actions: problem 42 is "000042" in both.
constexpr core::TagDecl kTags[] = {
    {"PBAT_PK", "PADL(PKID,6,'0')", "", core::kKeyBlock},
    {"PBAT_FK", "PADL(FKPROBID,6,'0')", "", core::kKeyBlock},
    {"PBAT_MR", "PADL(MRWLACTNO,6,'0')", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"PROBACT.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace PROBACT_decl

// The static reference makes the first call build the class and later calls return that same one.
const rt::Class& PROBMAS::static_class() {
    static const rt::Class& c =
        core::table_class<PROBMAS>("PROBMAS", DBFSERVER::static_class(), PROBMAS_decl::kTable).build();
    return c;
}

const rt::Class& PROBACT::static_class() {
    static const rt::Class& c =
        core::table_class<PROBACT>("PROBACT", DBFSERVER::static_class(), PROBACT_decl::kTable).build();
    return c;
}

/*
 * The doctor table is declared here and offered to other code in two ways: as a mailing-list
 * record filled from the doctor's fields, and as a name looked up by code. The lookup moves the
 * table's current record, so a caller that goes on to read fields or export the doctor has to mind
 * which record it left current.
 */
#include "tables/qx-masters/doctor.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "tables/common/party.h"
#include "tables/common/party.names.h"
#include "tables/qx-masters/doctor.names.h"
#include "tables/qx-masters/party.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

namespace C_DOCTOR_decl {

constexpr core::FieldDecl kFields[] = {
    {"DTCD", &fsc::CHARACTER7, "Doctor Code"},
    {"DTNAME", &fsc::CHARACTER35, "Doctor Name"},
    {"ADDRESS1", &fsc::CHARACTER30, "Address1"},
    {"ADDRESS2", &fsc::CHARACTER30, "Address2"},
    {"PHONE", &fsc::CHARACTER30, "Phone1"},
    {"PHONE2", &fsc::CHARACTER30, "Phone2"},
    {"PHONE3", &fsc::CHARACTER30, "Phone3"},
    {"DISCPR", &fsc::NUMERIC5_2, "Doctor Discount"},
    {"REGNO", &fsc::CHARACTER20, "Registration No."},
    {"DEPT", &fsc::CHARACTER20, "Department"},
    {"REMARK", &fsc::CHARACTER80, "Remark"},
    {"DATEOFB", &dbfsc::DATEFS, "Date of Birth"},
    {"DATEOFMA", &dbfsc::DATEFS, "Date of M.A."},
    {"MOBILENO", &fsc::CHARACTER50, "Mobile No."},
    {"EMAIL", &fsc::CHARACTER100, " EMail"},
    {"DTSTATION", &fsc::CHARACTER15, "Patient Station"},
};
// DT_CD serves lookups by code. DT_NM holds names in upper case, so text searched in that order
// must be upper-cased too.
constexpr core::TagDecl kTags[] = {
    {"DT_CD", "DTCD", "", core::kKeyBlock},
    {"DT_NM", "UPPER(DTNAME)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"C_DOCTOR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace C_DOCTOR_decl

// Each pair names a member of the import record and the doctor field that fills it. Some pairs
// cross names: CSPNAME receives the registration number and CSFAX the third phone.
rt::Value C_DOCTOR::PAIMPORT() {
    rt::Value record =
        qx_masters::import_record(*this, {{names::PAIMPORT::Msg::CSCD(), names::C_DOCTOR::Fld::DTCD()},
                                          {names::PAIMPORT::Msg::CSNAME(), names::C_DOCTOR::Fld::DTNAME()},
                                          {names::PAIMPORT::Msg::CSPNAME(), names::C_DOCTOR::Fld::REGNO()},
                                          {names::PAIMPORT::Msg::CSADDR1(), names::C_DOCTOR::Fld::ADDRESS1()},
                                          {names::PAIMPORT::Msg::CSADDR2(), names::C_DOCTOR::Fld::ADDRESS2()},
                                          {names::PAIMPORT::Msg::CSPHONE1(), names::C_DOCTOR::Fld::PHONE()},
                                          {names::PAIMPORT::Msg::CSPHONE2(), names::C_DOCTOR::Fld::PHONE2()},
                                          {names::PAIMPORT::Msg::CSFAX(), names::C_DOCTOR::Fld::PHONE3()}});
    // These four members have no pair above, so they are set to empty strings explicitly and hold
    // text like the others.
    for (const rt::Symbol& empty : {names::PAIMPORT::Msg::CSPAGER(), names::PAIMPORT::Msg::CSMOBILE(),
                                    names::PAIMPORT::Msg::CSEMAIL(), names::PAIMPORT::Msg::CSWEB()})
        rt::assign(record, empty, rt::Value(""));
    return record;
}

// The code goes straight to seek, so the active order must be DT_CD.
rt::Value C_DOCTOR::SDOCTORNAME(const rt::Value& code, const rt::Value& fallback) {
    // The test for "ZZZZZZZ" comes first and short-circuits: that code, seven characters like DTCD
    // itself, is never searched and leaves the current record alone. Any other code is searched
    // exactly, and a miss falls through to the fallback.
    if (rt::string_or_empty(code) != "ZZZZZZZ" && seek(code, false)) return get(names::C_DOCTOR::Fld::DTNAME());
    return fallback;
}

// Built once, on the first call, and shared by later ones through the local static reference.
const rt::Class& C_DOCTOR::static_class() {
    static const rt::Class& c =
        core::table_class<C_DOCTOR>("C_DOCTOR", DBFSERVER::static_class(), C_DOCTOR_decl::kTable)
            .declared()
            .build();
    return c;
}

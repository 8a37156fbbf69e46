/*
 * Declares the four tables as constant data and builds their runtime classes from it, with a fifth
 * class, PDMP, laid over the file of MP. Each `static_class` hands its `kTable` to
 * `core::table_class`, which ties fields, tags and index file to the class. The name methods work
 * in two ways: those of MS pass the row's code to a lookup in an attached table, while those of
 * PDMP read whatever row the attached product table stands on.
 */
#include "tables/kn-masters/msr.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "core/tableof.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/kit/attached.h"
#include "tables/kn-masters/msr.names.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace MSR_decl {

// The second member is the address of a function that gives the field's specification, not its
// result: an address is a constant, so the whole table can be `constexpr`.
constexpr core::FieldDecl kFields[] = {
    {"MRCODE", &fsc::CHARACTER5, "Code"},
    {"MRNAME", &fsc::CHARACTER30, "Name"},
    {"MRPRNCODE", &fsc::CHARACTER10, "Code To Print"},
    {"MRHEADQTR", &fsc::CHARACTER30, "HeadQuarter"},
    {"MRDM", &fsc::CHARACTER5, "D.M."},
    {"MRMGCODE", &fsc::CHARACTER7, "Master Group"},
    {"MRADDRESS1", &fsc::CHARACTER30, "Address 1"},
    {"MRADDRESS2", &fsc::CHARACTER30, "Address 2"},
    {"MRADDRESS3", &fsc::CHARACTER30, "Address 3"},
    {"MRSTATION", &fsc::CHARACTER15, "Station"},
    {"MRPINCODE", &fsc::CHARACTER7, "PIN Code"},
    {"MRPHONE1", &fsc::CHARACTER20, "Phone 1"},
    {"MRPHONE2", &fsc::CHARACTER20, "Phone 2"},
    {"MREMAIL", &fsc::CHARACTER100, "Email"},
    {"MRMOBILE", &fsc::CHARACTER50, "Mobile"},
    {"MRGPCODE", &fsc::CHARACTER255, "Group Code"},
    {"MRCCMAIL", &fsc::CHARACTER255, "CC Email"},
};
// MR_NM files names in capitals, so a search through it must pass capitals too: "Rao" is found as
// "RAO".
constexpr core::TagDecl kTags[] = {{"MR_CD", "MRCODE"}, {"MR_NM", "UPPER(MRNAME)"}, {"MR_DM", "MRDM"}};
constexpr core::IndexDecl kIndexes[] = {{"MSR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace MSR_decl

namespace DM_decl {

constexpr core::FieldDecl kFields[] = {
    {"DMCODE", &fsc::CHARACTER5, "Code"},
    {"DMNAME", &fsc::CHARACTER30, "Name"},
    {"DMRM", &fsc::CHARACTER30, "Regional Manager"},
    {"DMDIVISION", &fsc::CHARACTER20, "Division"},
    {"DMDIVCODE", &fsc::CHARACTER8, "Div. Code"},
    {"DMREGION", &fsc::CHARACTER20, "Region"},
    {"DMSM", &fsc::CHARACTER30, "Zonal Manager"},
    {"DMEMAIL", &fsc::CHARACTER100, "Email"},
    {"DMMOBILE", &fsc::CHARACTER50, "Mobile"},
    {"DMCCMAIL", &fsc::CHARACTER255, "CC Email"},
};
constexpr core::TagDecl kTags[] = {{"Dm_cd", "DMCODE"}, {"Dm_nm", "UPPER(DMNAME)"}};
constexpr core::IndexDecl kIndexes[] = {{"DM.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace DM_decl

namespace MS_decl {

constexpr core::FieldDecl kFields[] = {
    {"MSCUCODE", &fsc::CHARACTER7, "Customer"},     {"MSMRCODE", &fsc::CHARACTER5, "MSR"},
    {"MSRATIO", &fsc::NUMERIC6_2, "Percentage"},     {"MSSTCODE", &fsc::CHARACTER15, "Station"},
    {"MSMGCODE", &fsc::CHARACTER5, "Master Group"},
};
// The joined keys rely on character fields being padded with blanks to their full width. In MSMRCU
// the code "M1" fills five places before the customer code starts, so all rows of one
// representative lie together, ordered by customer.
constexpr core::TagDecl kTags[] = {
    {"MS_CU", "MSCUCODE"},           {"MS_MR", "MSMRCODE"},           {"MSMRCU", "MSMRCODE+MSCUCODE"},
    {"MSCUMG", "MSCUCODE+MSMGCODE"}, {"MSSTMG", "MSSTCODE+MSMGCODE"},
};
constexpr core::IndexDecl kIndexes[] = {{"MS.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace MS_decl

namespace MP_decl {

constexpr core::FieldDecl kFields[] = {
    {"MPPDCODE", &fsc::CHARACTER12, "Product Code"},
    {"MPMRCODE", &fsc::CHARACTER5, "M.S.R."},
    {"MPMONTH", &dbfsc::DATEFS, "Month"},
    {"MPMTARGET", &fsc::NUMERIC7, "Target"},
    {"MPATARGET", &fsc::NUMERIC7, "Annual Target"},
    {"MPPRGSALE", &fsc::NUMERIC7, "Actual Sale"},
};
// The month is turned into two digits because the key is text: September gives "09" and sorts
// before "10", where a bare "9" would sort after it. The year is not part of the key, so equal
// months of different years share one key for the same representative and product.
constexpr core::TagDecl kTags[] = {
    {"Mp_pd", "MPMRCODE+MPPdCODE+PADL(MONTH(MpMONTH),2,\"0\")"},
    {"Mp_mr", "MPMRCODE"},
};
constexpr core::IndexDecl kIndexes[] = {{"MP.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace MP_decl

// The lookup gets the code and no order, so CUSTTBL must already be in its code order. The current
// row of MS supplies the code, so the answer changes as the table moves.
std::string MS::MSCUNAME() {
    return rt::string_or_empty(
        tables::attached_field(CUSTTBL, get(names::MS::Fld::MSCUCODE()), names::CUSTOMER::Fld::CUNAME()));
}

// Works as `MSCUNAME` does, with the representative's code and MSRTBL.
std::string MS::MSMRNAME() {
    return rt::string_or_empty(
        tables::attached_field(MSRTBL, get(names::MS::Fld::MSMRCODE()), names::MSR::Fld::MRNAME()));
}

namespace msr_cpp {

// The fields of the row the product table stands on (nil without one).
Value product_name(core::TableOf<PRODUCT>* products) {
    // These helpers stand outside PDMP because inside its methods PRODUCT means the instance
    // variable, which hides the table class of that name needed in `TableOf<PRODUCT>`.
    return products ? products->get(names::PRODUCT::Fld::PDNAME()) : Value();
}
Value product_packing(core::TableOf<PRODUCT>* products) {
    return products ? products->get(names::PRODUCT::Fld::PDPACKING()) : Value();
}

}  // namespace msr_cpp

// No search by MPPDCODE takes place here. After each move in the targets the user must also move
// the product table, or the name of the previous product is returned.
Value PDMP::MPPDNAME() { return msr_cpp::product_name(tables::table_of(PRODUCT)); }

Value PDMP::MPPDPACKING() { return msr_cpp::product_packing(tables::table_of(PRODUCT)); }

// The file name is set before the inherited PREINIT runs, so that all of it already works with
// MP.DBF and not with a name taken from PDMP.
Value PDMP::PREINIT(rt::Args a) {
    CNAME = Value("MP.DBF");
    return MP::PREINIT(a);
}

// The static reference is initialised on the first call and reused afterwards. Asking the parent
// for its class as an argument makes sure that the parent is built first.
const rt::Class& MSR::static_class() {
    static const rt::Class& c = core::table_class<MSR>("MSR", PDBFSERVER::static_class(), MSR_decl::kTable).build();
    return c;
}

const rt::Class& DM::static_class() {
    static const rt::Class& c = core::table_class<DM>("DM", PDBFSERVER::static_class(), DM_decl::kTable).build();
    return c;
}

// `declared()` is called for MS and PDMP, whose header lists members for the runtime; MSR, DM and
// MP list none and go without it.
const rt::Class& MS::static_class() {
    static const rt::Class& c = core::table_class<MS>("MS", PDBFSERVER::static_class(), MS_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& MP::static_class() {
    static const rt::Class& c = core::table_class<MP>("MP", PDBFSERVER::static_class(), MP_decl::kTable).build();
    return c;
}

// No table declaration is passed: PDMP takes its structure from its parent MP, so a field added to
// MP shows up here as well.
const rt::Class& PDMP::static_class() {
    static const rt::Class& c = rt::ClassDef<PDMP>("PDMP", MP::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

/*
 * Declares the columns and index orders of the retail invoice headers, derives the proforma
 * headers from them, and carries existing invoice data over a change of structure. PRECHANGE saves
 * the entry numbers, and POSTCHANGE later restores them and fills the columns that the old
 * structure lacked. Both receive the old structure's data as their first argument and share one
 * description of the numbers, so they have to be changed together. The static_class functions tie
 * the declarations to the runtime classes.
 */
#include "tables/second-edition-sales/sihdr.h"

#include <string_view>

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "tables/kit/byname.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/kit/times.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/qx-masters/patient.names.h"
#include "tables/second-edition-sales/proforma.h"
#include "tables/second-edition-sales/proforma.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/sihdr.names.h"
#include "tables/second-edition-stock/entrynumbers.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace C_SIHDR_decl {

// The order matters beyond this table: C_PERHDR takes the columns by position, up to and including
// SHMODIFYTM. A new column for invoices alone belongs after that one, as the three card columns
// do.
constexpr core::FieldDecl kFields[] = {
    {"SHSSR", &fsc::CHARACTER1, "Invoice Series"},
    {"SHINVNO", &fsc::NUMERIC6, "Invoice No."},
    {"SHDATE", &dbfsc::DATEFS, "Invoice Date"},
    {"SHTIME", &fsc::CHARACTER5, "Invoice Time"},
    {"PATIENT", &fsc::CHARACTER40, "Patient Code/Name"},
    {"DTCD", &fsc::CHARACTER7, "Doctor Code"},
    {"DTNAME", &fsc::CHARACTER25, "Doctor Name"},
    {"NETAMT", &fsc::NUMERIC10_2, "Net Amount"},
    {"CASHRECD", &fsc::NUMERIC10_2, "Cash Received"},
    {"PYMTRECD", &fsc::NUMERIC10_2, "Payment Mode"},
    {"OTHADJ", &fsc::NUMERIC9_2, "Other Adjustment"},
    {"DUEDT", &dbfsc::DATEFS, "Due Date"},
    {"SRSR", &fsc::CHARACTER1, "Sales Return Type"},
    {"SRSSR", &fsc::CHARACTER1, "Sales Retutn Series"},
    {"SRNO", &fsc::NUMERIC6, "Sales Return No."},
    {"DISCPR", &fsc::NUMERIC6_2, "Discount Percentage"},
    {"DISCOUNT", &fsc::NUMERIC10_2, "Discount"},
    {"RNDDIFF", &fsc::NUMERIC5_2, "Round Off"},
    {"RATEFLAG", &fsc::CHARACTER1, "Value On"},
    {"ADDPER", &fsc::NUMERIC5_2, "Add Percentage"},
    {"URCD", &fsc::CHARACTER5, "User Code"},
    {"SPCD", &fsc::CHARACTER5, "Sales Person Code"},
    {"PRINTED", &fsc::LOGICALFS, "Invoice Printed"},
    {"DISCAC", &fsc::CHARACTER7, "Posting A/c of Disc. Amount"},
    {"POSTAC", &fsc::CHARACTER7, "Posting A/c of Cash Recd."},
    {"REGNO", &fsc::CHARACTER20, "Registration No."},
    {"SHMODIFYDT", &dbfsc::DATEFS, "Modified Date"},
    {"SHMODIFYTM", &fsc::CHARACTER8, "Modified Time"},
    {"SHCARDNO", {&fsc::NUMERICFS, "16"}, "Card No"},
    {"ADDPOINT", {&fsc::NUMERICFS, "9"}, "Card Add Points"},
    {"LESSPOINT", {&fsc::NUMERICFS, "9"}, "Card Less Points"},
};
// Numbers are padded with zeros so that text order equals number order: invoice A 42 has the key
// "A000042" and sorts before "A000100". DTOS writes dates with the year first, so 1 May 2014 sorts
// as "20140501". The first four tags are reused for the proformas, so their order counts too.
constexpr core::TagDecl kTags[] = {
    {"SH_NO", "SHSSR+PadL(SHINVNO,6,'0')", "", core::kKeyBlock},
    {"SH_DT", "DTOS(SHDATE)+SHSSR+PadL(SHINVNO,6,'0')", "", core::kKeyBlock},
    {"SH_DD", "DTCD+DTOS(SHDATE)", "", core::kKeyBlock},
    {"SH_PD", "PATIENT+DTOS(SHDATE)", "", core::kKeyBlock},
    {"SH_PA", "POSTAC+DTOS(SHDATE)", "", core::kKeyBlock},
    {"SH_SP", "SPCD+DTOS(SHDATE)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"C_SIHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

const tables::EntryNumbers kNumbers{"SEQSIH.DBF",
                                    {::names::C_SIHDR::Fld::SHINVNO(), ::names::C_SIHDR::Fld::SRNO()},
                                    "Appending C_Sihdr Invoice No Please Wait ",
                                    "Updating C_Sihdr Invoice No Please Wait.... "};

}  // namespace C_SIHDR_decl

// The proforma headers (C_PERHDR): the first 28 of the sale headers'
// columns, the discount percentage narrower, and the first four of their
// tags.
namespace C_PERHDR_decl {

constexpr core::FieldDecl kChanged[] = {
    {"DISCPR", &fsc::NUMERIC5_2, "Discount Percentage"},
};
constexpr auto kFields = core::fields_changed<28>(C_SIHDR_decl::kFields, kChanged);
// Stops the build when a column is added or removed among the first 28, which would silently
// change the structure of the proforma table.
static_assert(std::string_view(kFields.back().symbol) == "SHMODIFYTM");
constexpr core::IndexDecl kIndexes[] = {{"C_PERHDR.CDX", core::first_tags<4>(C_SIHDR_decl::kTags)}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace C_PERHDR_decl

// Must use the same kNumbers as the restoring call in POSTCHANGE, or the saved SHINVNO and SRNO
// wouldn't be matched up again.
Value C_SIHDR::PRECHANGE(rt::Args a) {
    tables::save_entry_numbers(names::tables_second_edition_sales::cls::C_SIHDR(), C_SIHDR_decl::kNumbers, a[0]);
    return Value(true);
}

// Apart from the entry numbers, each step runs only if the old structure lacked the column
// concerned, so a later change of structure doesn't overwrite values that users have entered
// since.
Value C_SIHDR::POSTCHANGE(rt::Args a) {
    const Value& old = a[0];
    // Invoices made before the printed flag count as printed.
    if (!tables::had_field(old, ::names::C_SIHDR::Fld::PRINTED()) && tables::open_self_ordered(*this, true)) {
        tables::each_record_natural(*this, [this] { put(::names::C_SIHDR::Fld::PRINTED(), Value(true)); });
        CLOSE();
    }
    // The test looks at the invoices' old structure, but the records changed are the patients': a
    // blank REGNO in the patient master becomes "Empty". If the master can't be opened, the step
    // is passed over and the upgrade goes on.
    if (!tables::had_field(old, ::names::C_SIHDR::Fld::REGNO())) {
        rt::Ref<DBFSERVER> patients = tables::table_by_name(names::tables_qx_masters::cls::C_PATMST());
        if (patients && patients->used()) tables::fill_empty(*patients, names::C_PATMST::Fld::REGNO(), Value("Empty"));
        tables::close_table(patients);
    }
    tables::restore_entry_numbers(*this, C_SIHDR_decl::kNumbers, old);
    // For old invoices the invoice date stands in as the modify date: one dated 1 May 2014 counts
    // as last modified that day.
    tables::fill_new_field(*this, old, ::names::C_SIHDR::Fld::SHMODIFYDT(),
                           "Updating invoice modify date Please Wait....",
                           [this] { put(::names::C_SIHDR::Fld::SHMODIFYDT(), get(::names::C_SIHDR::Fld::SHDATE())); });
    // Read once before the records are walked, so all invoices filled in this run carry the same
    // time.
    const Value now(tables::time_hhmmss());
    tables::fill_new_field(*this, old, ::names::C_SIHDR::Fld::SHMODIFYTM(), "Updating  modify time Please Wait....",
                           [&] { put(::names::C_SIHDR::Fld::SHMODIFYTM(), now); });
    return Value(true);
}

// The file name has to be set before the inherited PREINIT runs, so that this view works on the
// invoice file itself.
Value SIHDR_PATIENT::PREINIT(rt::Args a) {
    CNAME = Value("C_SIHDR.DBF");
    return C_SIHDR::PREINIT(a);
}

// The class is built on the first call and kept in a static. Asking for the parent's class inside
// the expression makes sure the parent is built first.
const rt::Class& C_SIHDR::static_class() {
    using T = C_SIHDR;
    static const rt::Class& c = core::table_class<T>("C_SIHDR", DBFSERVER::static_class(), C_SIHDR_decl::kTable)
                                    .method("PATIENTNAME", &T::patient_name_call)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& C_PERHDR::static_class() {
    using T = C_PERHDR;
    static const rt::Class& c = core::table_class<T>("C_PERHDR", C_SIHDR::static_class(), C_PERHDR_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

// Declares no table of its own, only the parent's. PATIENTNAME is registered by hand because the
// C++ name is already taken by the parent's method with arguments; here the same runtime name is
// an access without arguments, served by VIEW_PATIENTNAME.
const rt::Class& SIHDR_PATIENT::static_class() {
    using T = SIHDR_PATIENT;
    static const rt::Class& c = rt::ClassDef<T>("SIHDR_PATIENT", C_SIHDR::static_class())
                                    .creatable()
                                    .declared()
                                    .access("PATIENTNAME", &T::VIEW_PATIENTNAME)
                                    .build();
    return c;
}

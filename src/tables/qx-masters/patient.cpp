/*
 * Lays out the columns and orders of four patient tables and implements the work done on them:
 * filling older files, making patient codes, posting balances, keeping pensioner details, and two
 * views that look up a name in a second table. The static_class functions at the end hand the
 * layouts to the runtime; the views inherit theirs and only set another file name in PREINIT.
 * Searches move a table's record pointer. The two methods that make or check a code put record and
 * order back, while the other searching methods leave the table where the search ended and rely on
 * the order the caller has set.
 */
#include "tables/qx-masters/patient.h"

#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/chart.names.h"
#include "tables/common/party.h"
#include "tables/common/party.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/kit/values.h"
#include "tables/qx-masters/card.names.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/qx-masters/party.h"
#include "tables/qx-masters/patient.names.h"
#include "tables/second-edition-sales/sihdr.names.h"
#include "util/seqno.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace C_PATMST_decl {

// PTCD is five wide, and NEWPTCD and PATIENTNAME cut codes by that width. ACISNO is the key
// PATMST_ACCOUNT uses to find the ledger account. CASHCR, CATEGORY, STATION, PTAGE, PTSEX and
// BRANCHID are the columns POSTCHANGE looks for in the old structure, so renaming one of them
// changes what counts as an old file.
constexpr core::FieldDecl kFields[] = {
    {"PTCD", &fsc::CHARACTER5, "Patient Code"},
    {"PTNAME", &fsc::CHARACTER40, "Patient Name"},
    {"REGNO", &fsc::CHARACTER20, "Registration No."},
    {"ADDRESS1", &fsc::CHARACTER30, "Address1"},
    {"ADDRESS2", &fsc::CHARACTER30, "Address2"},
    {"ADDRESS3", &fsc::CHARACTER30, "Address3"},
    {"PHONE", &fsc::CHARACTER15, "Phone"},
    {"ACISNO", &fsc::CHARACTER7, "Patient Account"},
    {"DTCD", &fsc::CHARACTER7, "Doctor Code"},
    {"CURBAL", &fsc::NUMERIC12_2, "Current Balance"},
    {"OPBAL", &fsc::NUMERIC12_2, "Opening Balance"},
    {"DUEOPBAL", &fsc::NUMERIC12_2, "Due Opening Balance"},
    {"RATEFLAG", &fsc::CHARACTER1, "Billing Rate On"},
    {"ADDPER", &fsc::NUMERIC5_2, "Add Percentage"},
    {"PTSTATUS", &fsc::CHARACTER1, "Status"},
    {"MOBILENO", &fsc::CHARACTER50, "Mobile No."},
    {"EMAIL", &fsc::CHARACTER100, "Patient EMail"},
    {"DISCOUNT", &fsc::NUMERIC5_2, "Discount"},
    {"CASHCR", &fsc::CHARACTER1, "Cash-Credit"},
    {"REMARK", &fsc::CHARACTER80, "Remark"},
    {"DATEOFB", &dbfsc::DATEFS, "Date of Birth"},
    {"DATEOFMA", &dbfsc::DATEFS, "Date of M.A."},
    {"CATEGORY", &fsc::CHARACTER2, "Category"},
    {"ISSUEDT", &dbfsc::DATEFS, "Issue Date"},
    {"EXPIRYDT", &dbfsc::DATEFS, "Expiry Date "},
    {"BRANCHID", &fsc::CHARACTER2, "Branch Code "},
    {"STATION", &fsc::CHARACTER15, "Station "},
    {"PTLOCALITY", &fsc::CHARACTER20, "Locality "},
    {"PTAGE", &fsc::NUMERIC3, "Age "},
    {"PTSEX", &fsc::CHARACTER1, "Sex "},
    {"PTCREDITDY", &fsc::NUMERIC3, "Credit Days "},
    {"PTLIMIT", &fsc::NUMERIC12_2, "Credit Limit"},
};
// Name and registration keys are upper case, so text must be raised before a search in PT_NM or
// PT_REG. PT_CD holds the code as stored, and its last key is the one NEWPTCD counts on from.
constexpr core::TagDecl kTags[] = {
    {"PT_CD", "PTCD", "", core::kKeyBlock},
    {"PT_NM", "UPPER(PTNAME)", "", core::kKeyBlock},
    {"PT_AC", "ACISNO", "", core::kKeyBlock},
    {"PT_REG", "UPPER(REGNO)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"C_PATMST.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace C_PATMST_decl

namespace PANMST_decl {

// PTCD has the width of the patient master's code, which joins the two tables. The columns after
// it stand in the order of UPDATEPANSIONERINFO's arguments. Station, age and sex are not declared
// here, which is why POSTCHANGE asks whether the file has them.
constexpr core::FieldDecl kFields[] = {
    {"PTCD", &fsc::CHARACTER5, "Patient Code"},
    {"PANAME", &fsc::CHARACTER40, "Pansioners Name"},
    {"BOOKNO", &fsc::CHARACTER20, "Book No."},
    {"RENNO", &fsc::CHARACTER20, "Renewal No."},
    {"RENDT", &dbfsc::DATEFS, "Renweal Date"},
    {"DISTRICT", &fsc::CHARACTER20, "District"},
    {"LIMIT", &fsc::NUMERIC10_2, "Limit"},
    {"EXTORDNO", &fsc::CHARACTER20, "Ext.Order No."},
    {"EXTORDDT", &dbfsc::DATEFS, "Ext.Order Date"},
    {"EXTORDAMT", &fsc::NUMERIC10_2, "Ext.Order Amount"},
    {"TOTALAMT", &fsc::NUMERIC10_2, "Total Amount"},
    {"SCCODENO", &fsc::CHARACTER20, "Senior Citizen No"},
    {"SCCODEDT", &dbfsc::DATEFS, "Senior Citizen Dt"},
    {"BALANCE", &fsc::NUMERIC10_2, "Current Balance"},
};
constexpr core::TagDecl kTags[] = {
    {"PA_CD", "PTCD", "", core::kKeyBlock},
    {"PA_NM", "UPPER(PANAME)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"PANMST.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace PANMST_decl

namespace C_PATCAT_decl {

// CATCD has the two characters of the patient master's CATEGORY column.
constexpr core::FieldDecl kFields[] = {
    {"CATCD", &fsc::CHARACTER2, "Category Code"},
    {"CATNAME", &fsc::CHARACTER40, "Category Name"},
    {"DISCOUNT", &fsc::NUMERIC5_2, "Discount"},
    {"REMARK", &fsc::CHARACTER80, "Remark"},
};
constexpr core::TagDecl kTags[] = {
    {"CAT_CD", "(CATCD)", "", core::kKeyBlock},
    {"CAT_NM", "Upper(CATNAME)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"C_PATCAT.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

// The categories of a new file.
constexpr const char* kSeed[][2] = {
    {"PT", "All Patient"}, {"PA", "Pensioner"}, {"GN", "Generalist"}, {"IN", "Institute"}, {"BP", "BPL"}};

}  // namespace C_PATCAT_decl

namespace C_PATREM_decl {

// The reminder's date is kept as three numbers, and only the PT_DT key joins them with the time.
constexpr core::FieldDecl kFields[] = {
    {"PTCD", &fsc::CHARACTER5, "Patient Code"},
    {"PTNAME", &fsc::CHARACTER40, "Patient Name"},
    {"TIMEOFR", &fsc::CHARACTER11, "Time of Remainder"},
    {"CTCD", &fsc::CHARACTER20, "Prescription "},
    {"INVNO", &fsc::CHARACTER7, "Invoice No"},
    {"REMARKS", &fsc::CHARACTER40, "Remarks"},
    {"EFLAG", &fsc::CHARACTER1, "Entry Flag"},
    {"RDAY", &fsc::NUMERIC2, "Day"},
    {"RMONTH", &fsc::NUMERIC2, "Month"},
    {"RYEAR", &fsc::NUMERIC4, "Year"},
};
// Day 5, month 3, year 2024 gives the key 05032024 followed by the time text. Keys compare by day
// first, so 01042024 stands before 05032024. A search in PT_DT must pad its parts with zeros in
// the same way.
constexpr core::TagDecl kTags[] = {
    {"PT_DT", "PadL(RDAY,2,'0')+PadL(RMONTH,2,'0')+PadL(RYEAR,4,'0')+TIMEOFR", "", core::kKeyBlock},
    {"PT_NM", "UPPER(PTNAME)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"C_PATREM.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace C_PATREM_decl

// The argument holds the old file's structure. A block runs only when a column it cares about was
// missing there, and it opens and closes the table for itself, so a file of any earlier structure
// gets just the steps it needs. The column test comes first, so the table is not opened for
// nothing. The answer is true even when an opening fails.
Value C_PATMST::POSTCHANGE(rt::Args a) {
    const Value& old = a[0];
    if (!tables::had_field(old, names::C_PATMST::Fld::CASHCR()) && tables::open_self_ordered(*this, true)) {
        tables::fill_empty(*this, names::C_PATMST::Fld::CASHCR(), Value("C"));
        CLOSE();
    }
    if (!tables::had_field(old, names::C_PATMST::Fld::CATEGORY()) && tables::open_self_ordered(*this, true)) {
        tables::fill_empty(*this, names::C_PATMST::Fld::CATEGORY(), Value("PT"));
        CLOSE();
    }
    // One missing column of the three is enough to start the copy, which then covers all of them
    // that the pensioner file has.
    if ((!tables::had_field(old, names::C_PATMST::Fld::STATION()) ||
         !tables::had_field(old, names::C_PATMST::Fld::PTAGE()) ||
         !tables::had_field(old, names::C_PATMST::Fld::PTSEX())) &&
        tables::open_self_ordered(*this, true)) {
        // The pensioner file may carry the station, age and sex; the fields it lacks are left.
        rt::Ref<DBFSERVER> pensioners = tables::table_by_name(names::tables_qx_masters::cls::PANMST());
        // The order by patient code is needed for the search below. Without a usable pensioner
        // file the copy is skipped and the new columns stay as they are.
        if (pensioners && pensioners->used() && pensioners->SETORDER(names::PANMST::Tag::PA_CD(), Value())) {
            struct Copy {
                rt::Symbol from, to;
            };
            std::vector<Copy> copies;
            // Station keeps its name, while AGE goes to PTAGE and SEX to PTSEX. Pairs whose source
            // column is absent are dropped here, once, so the walk over the patients never asks
            // for a missing field.
            for (Copy c : {Copy{names::C_PATMST::Fld::STATION(), names::C_PATMST::Fld::STATION()},
                           Copy{names::CARDMAS::Fld::AGE(), names::C_PATMST::Fld::PTAGE()},
                           Copy{names::CARDMAS::Fld::SEX(), names::C_PATMST::Fld::PTSEX()}})
                if (pensioners->ISFIELDEXIST(Value(c.from))) copies.push_back(c);
            tables::each_record_natural(*this, [&] {
                // This return leaves only the current patient: one without a pensioner row stays
                // unchanged and the walk goes on.
                if (!pensioners->seek(get(names::C_PATMST::Fld::PTCD()), false)) return;
                for (const Copy& c : copies) put(c.to, pensioners->get(c.from));
            });
        }
        tables::close_table(pensioners);
        CLOSE();
    }
    // The company's number is trimmed before its last two characters are taken, or trailing blanks
    // would be cut out instead: "0012 " gives 12. Two characters are also the width of BRANCHID.
    std::string company =
        rt::alltrim(rt::string_or_empty(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::ISNO())));
    Value branch(rt::right(company, 2));
    if (!tables::had_field(old, names::C_PATMST::Fld::BRANCHID()) && tables::open_self_ordered(*this, true)) {
        tables::fill_empty(*this, names::C_PATMST::Fld::BRANCHID(), branch);
        // Category is filled here as well, because a file that already had the column skipped the
        // block above and may still hold rows without a value.
        tables::fill_empty(*this, names::C_PATMST::Fld::CATEGORY(), Value("PT"));
        CLOSE();
    }
    return Value(true);
}

// Takes the last key in PT_CD order, steps its counting part on and puts the fixed prefix in
// front. This relies on the highest key being a code of that form. The code is not reserved: two
// calls with no row added between them give the same one.
std::string C_PATMST::NEWPTCD() {
    const long record = recno();
    const Value order(indexord());
    lib_setorder(names::C_PATMST::Tag::PT_CD());
    go_bottom();
    // Padding to five keeps substr(2, 3) within the text even when the table is empty or the code
    // is short; NEXTISNO then receives blanks.
    const std::string last = rt::padr(rt::string_or_empty(get(names::C_PATMST::Fld::PTCD())), 5);
    // For a last code with the bytes FF FF 80 80 85, the bytes 80 80 85 go to NEXTISNO and its
    // answer follows a new FF FF.
    const std::string code = std::string(2, '\xFF') + NEXTISNO(Value(last.substr(2, 3)));
    // The order goes back first and the record last, so the pointer ends on the saved record
    // whatever the change of order did to it.
    lib_setorder(order);
    go_to(record);
    return code;
}

// A code that is found counts as taken and is replaced by NEWPTCD, which does its own saving and
// restoring inside this one. A free code comes back as it was given.
std::string C_PATMST::CHECKPTCD(const Value& code) {
    const long record = recno();
    const Value order(indexord());
    lib_setorder(names::C_PATMST::Tag::PT_CD());
    std::string result = seek(code, false) ? NEWPTCD() : rt::string_or_empty(code);
    lib_setorder(order);
    go_to(record);
    return result;
}

// Two leading bytes of 255 mark a code; other text is taken for a name already and returned, as is
// a code that no patient has. The search needs PT_CD as the current order, and a hit leaves the
// table on that patient.
Value C_PATMST::PATIENTNAME(const Value& code_or_name) {
    const std::string text = rt::string_or_empty(code_or_name);
    // The length is tested first, since the next two tests index the text.
    if (text.size() < 2 || text[0] != '\xFF' || text[1] != '\xFF') return code_or_name;
    // Cutting to five drops the padding of a code that comes from a wider field.
    if (!seek(Value(text.substr(0, 5)), false)) return code_or_name;
    return get(names::C_PATMST::Fld::PTNAME());
}

// Needs the order by patient code. The amount is signed: a balance of 150 with -50 becomes 100.
// The answer is true also when the patient is not found or the lock is refused, so it does not
// tell whether the balance changed.
bool C_PATMST::UPDPTBAL(const Value& code, const Value& amount) {
    seek(code, false);
    // The lock is taken before the balance is read, so an amount posted by another user in the
    // meantime is not overwritten.
    if (eof() || !RECLOCK(Value())) return true;
    put(names::C_PATMST::Fld::CURBAL(), Value(tables::num(get(names::C_PATMST::Fld::CURBAL())) + tables::num(amount)));
    COMMITANDUNLOCK();
    return true;
}

// Maps the current patient onto the import's member names. Two pairs do not match by name: the
// registration number goes to CSPNAME and the doctor code to CSADDR4. The patient has no pager or
// web column, so those members are set to empty text.
Value C_PATMST::PAIMPORT() {
    Value record =
        qx_masters::import_record(*this, {{names::PAIMPORT::Msg::CSCD(), names::C_PATMST::Fld::PTCD()},
                                          {names::PAIMPORT::Msg::CSNAME(), names::C_PATMST::Fld::PTNAME()},
                                          {names::PAIMPORT::Msg::CSPNAME(), names::C_PATMST::Fld::REGNO()},
                                          {names::PAIMPORT::Msg::CSADDR1(), names::C_PATMST::Fld::ADDRESS1()},
                                          {names::PAIMPORT::Msg::CSADDR2(), names::C_PATMST::Fld::ADDRESS2()},
                                          {names::PAIMPORT::Msg::CSADDR3(), names::C_PATMST::Fld::ADDRESS3()},
                                          {names::PAIMPORT::Msg::CSADDR4(), names::C_PATMST::Fld::DTCD()},
                                          {names::PAIMPORT::Msg::CSPHONE1(), names::C_PATMST::Fld::PHONE()},
                                          {names::PAIMPORT::Msg::CSMOBILE(), names::C_PATMST::Fld::MOBILENO()},
                                          {names::PAIMPORT::Msg::CSEMAIL(), names::C_PATMST::Fld::EMAIL()}});
    for (const rt::Symbol& empty : {names::PAIMPORT::Msg::CSPAGER(), names::PAIMPORT::Msg::CSWEB()})
        rt::assign(record, empty, Value(""));
    return record;
}

// Finds the row by code in the current order, which must be PA_CD, or appends one and writes its
// code first. It returns nil on success as well as when the append or the lock fails.
Value PANMST::UPDATEPANSIONERINFO(rt::Args a) {
    // Position decides what is stored: entry 0, PANAME, takes argument 1, and entry 12, BALANCE,
    // takes argument 13. The list and the callers' arguments must change together.
    static const rt::NameConstant kFields[] = {
        &Fld::PANAME,   &Fld::BOOKNO,    &Fld::RENNO,    &Fld::RENDT,    &Fld::DISTRICT, &Fld::LIMIT,  &Fld::EXTORDNO,
        &Fld::EXTORDDT, &Fld::EXTORDAMT, &Fld::TOTALAMT, &Fld::SCCODENO, &Fld::SCCODEDT, &Fld::BALANCE};
    if (!seek(a[0], false)) {
        if (!APPEND(Value())) return Value();
        put(names::PANMST::Fld::PTCD(), a[0]);
    }
    if (!RECLOCK(Value())) return Value();
    for (size_t i = 0; i < std::size(kFields); ++i) put(kFields[i](), a[i + 1]);
    COMMITANDUNLOCK();
    return Value();
}

Value C_PATCAT::POSTCHANGENEWDBF(rt::Args) {
    if (!tables::open_self_ordered(*this, true)) return Value(true);
    for (const auto& row : C_PATCAT_decl::kSeed) {
        // A failed append skips this category only. Discount and remark are not set for the seeded
        // rows.
        if (!APPEND(Value())) continue;
        put(names::C_PATCAT::Fld::CATCD(), Value(row[0]));
        put(names::C_PATCAT::Fld::CATNAME(), Value(row[1]));
    }
    COMMITANDUNLOCK();
    CLOSE();
    return Value(true);
}

Value PATMST_ACCOUNT::PREINIT(rt::Args a) {
    // CNAME is set before the base PREINIT runs, so that the view works on the patient master's
    // file and not on one of its own.
    CNAME = Value("C_PATMST.DBF");
    return C_PATMST::PREINIT(a);
}

// The account is looked up anew at each access, by the current patient's ACISNO, so the name
// follows the record pointer.
Value PATMST_ACCOUNT::ACNAME() {
    return tables::attached_field(ACCOUNT, get(names::C_PATMST::Fld::ACISNO()), names::ACCOUNT::Fld::ACNAME());
}

// The view closes the account table it was given, so whoever assigned it must not go on using it.
// A view with no account assigned closes only itself.
Value PATMST_ACCOUNT::CLOSE() {
    if (!ACCOUNT.is_nil()) rt::send(ACCOUNT, dbf::msg::CLOSE());
    return C_PATMST::CLOSE();
}

Value SIHDR_PAT::PREINIT(rt::Args a) {
    CNAME = Value("C_SIHDR.DBF");
    return C_SIHDR::PREINIT(a);
}

// The cast gives null when nothing is attached or the attached table is not a patient master, and
// the invoice's own text is then shown. Unlike PATMST_ACCOUNT, this view has no CLOSE of its own,
// so closing the patient table is left to whoever assigned it.
Value SIHDR_PAT::PTNAME() {
    Value patient = get(names::C_SIHDR::Fld::PATIENT());
    auto* patients = dynamic_cast<C_PATMST*>(tables::attached(PTMSTTBL).get());
    return patients ? patients->PATIENTNAME(patient) : patient;
}

// The series goes in untrimmed, followed by the number brought to six digits.
std::string SIHDR_PAT::SHNO() {
    return rt::string_or_empty(get(names::C_SIHDR::Fld::SHSSR())) +
           tables::six_digits(get(names::C_SIHDR::Fld::SHINVNO()));
}

// The local static builds the class once, on the first call, and later calls return the same
// object. The table's layout enters the class here.
const rt::Class& C_PATMST::static_class() {
    static const rt::Class& c =
        core::table_class<C_PATMST>("C_PATMST", DBFSERVER::static_class(), C_PATMST_decl::kTable)
            .declared()
            .build();
    return c;
}

const rt::Class& PANMST::static_class() {
    static const rt::Class& c = core::table_class<PANMST>("PANMST", DBFSERVER::static_class(), PANMST_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& C_PATCAT::static_class() {
    static const rt::Class& c =
        core::table_class<C_PATCAT>("C_PATCAT", DBFSERVER::static_class(), C_PATCAT_decl::kTable)
            .declared()
            .build();
    return c;
}

// No declared() step here: the class lists no methods, accesses or variables of its own.
const rt::Class& C_PATREM::static_class() {
    static const rt::Class& c =
        core::table_class<C_PATREM>("C_PATREM", DBFSERVER::static_class(), C_PATREM_decl::kTable).build();
    return c;
}

// Built on the patient master's class, from which it takes its columns and orders, so no table
// layout is passed. Asking for the base class here also makes sure it is built first.
const rt::Class& PATMST_ACCOUNT::static_class() {
    using T = PATMST_ACCOUNT;
    static const rt::Class& c = rt::ClassDef<T>("PATMST_ACCOUNT", C_PATMST::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& SIHDR_PAT::static_class() {
    using T = SIHDR_PAT;
    static const rt::Class& c = rt::ClassDef<T>("SIHDR_PAT", C_SIHDR::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

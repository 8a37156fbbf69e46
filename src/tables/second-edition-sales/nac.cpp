/*
 * Describes two tables, a header and its lines, as constant field and tag lists, and looks after
 * their data when a file changes structure. static_class turns the lists into runtime classes; the
 * line table's fields come from FIELDDESC instead, because the system settings decide some of
 * them. PRECHANGE has to run before the change: it puts the entry numbers aside and packs an old
 * line file that held product names. POSTCHANGE relies on both steps, since it fills blank product
 * codes by record number and then brings the entry numbers back.
 */
#include "tables/second-edition-sales/nac.h"

#include <vector>

#include "core/companyfiles.h"
#include "core/companypath.h"
#include "core/context.h"
#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/files.h"
#include "platform/dbf/names.cls.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/second-edition-sales/nac.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/names.file.h"
#include "tables/second-edition-sales/names.msg.h"
#include "tables/second-edition-stock/entrynumbers.h"
#include "util/context.h"
#include "util/files.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace C_NCHDR_decl {

// The tags below name these columns inside text expressions, so a renamed column must be renamed
// there too; the compiler does not notice a mismatch.
constexpr core::FieldDecl kFields[] = {
    {"SHSERIES", &fsc::CHARACTER1, "Series"},
    {"SHSSR", &fsc::CHARACTER1, "NAC Series"},
    {"SHINVNO", &fsc::NUMERIC6, "NAC No."},
    {"SHDATE", &dbfsc::DATEFS, "NAC Date"},
    {"SHTIME", &fsc::CHARACTER5, "NAC Time"},
    {"PATIENT", &fsc::CHARACTER40, "Patient Code/Name"},
    {"DTCD", &fsc::CHARACTER7, "Doctor Code"},
    {"DTNAME", &fsc::CHARACTER25, "Doctor Name"},
    {"EMPNAME", &fsc::CHARACTER30, "Employee Name"},
    {"EMPDEPT", &fsc::CHARACTER30, "Employee Dept"},
    {"NETAMT", &fsc::NUMERIC10_2, "Net Amount"},
    {"CASHRECD", &fsc::NUMERIC10_2, "Cash Received"},
    {"PYMTRECD", &fsc::NUMERIC10_2, "Payment Mode"},
    {"OTHADJ", &fsc::NUMERIC9_2, "Other Adjustment"},
    {"DUEDT", &dbfsc::DATEFS, "Due Date"},
    {"SRSR", &fsc::CHARACTER1, "Sales Return Type"},
    {"SRSSR", &fsc::CHARACTER1, "Sales Retutn Series"},
    {"SRNO", &fsc::CHARACTER5, "Sales Return No."},
    {"DISCPR", &fsc::NUMERIC5_2, "Discount Percentage"},
    {"DISCOUNT", &fsc::NUMERIC10_2, "Discount"},
    {"RNDDIFF", &fsc::NUMERIC5_2, "Round Off"},
    {"RATEFLAG", &fsc::CHARACTER1, "Value On"},
    {"ADDPER", &fsc::NUMERIC5_2, "Add Percentage"},
    {"URCD", &fsc::CHARACTER5, "User Code"},
    {"SPCD", &fsc::CHARACTER5, "Sales Person Code"},
    {"PRINTED", &fsc::LOGICALFS, "NAC Printed"},
    {"DISCAC", &fsc::CHARACTER7, "Posting A/c of Disc. Amount"},
    {"POSTAC", &fsc::CHARACTER7, "Posting A/c of Cash Recd."},
    {"REGNO", &fsc::CHARACTER20, "Registration No."},
    {"SHMODIFYDT", &dbfsc::DATEFS, "Modified Date"},
    {"SHMODIFYTM", &fsc::CHARACTER8, "Modified Time"},
};
// PadL gives each number six digits so that text order is number order: 9 and 10 become 000009 and
// 000010, where plain text would put 10 first. DTOS writes year, month, day, which sorts by time
// in the same way.
constexpr core::TagDecl kTags[] = {
    {"SH_NO", "SHSERIES+SHSSR+PadL(SHINVNO,6,'0')", "", core::kKeyBlock},
    {"SH_PD", "PATIENT+DTOS(SHDATE)", "", core::kKeyBlock},
    {"SH_DT", "DTOS(SHDATE)+SHSSR+PadL(SHINVNO,6,'0')", "", core::kKeyBlock},
    {"SH_DD", "DTCD+DTOS(SHDATE)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"C_NCHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

// PRECHANGE and POSTCHANGE hand over this same object, so the side file and the field agree on
// both sides of a structure change.
const tables::EntryNumbers kNumbers{"SEQNCH.DBF",
                                    {::names::C_NCHDR::Fld::SHINVNO()},
                                    "Appending C_NCHDR Invoice No Please Wait ",
                                    "Updating C_NCHDR Invoice No Please Wait.... "};

}  // namespace C_NCHDR_decl

namespace C_NCDTL_decl {

// FIELDDESC leaves rows out by position, so adding, removing or moving a row above LOTDISC means
// changing the constants below this list. DISCTYPE is row 27, SDISCRT 29, SDISCTYPE 30 and LOTDISC
// 31, of 33 rows.
constexpr core::FieldDecl kFields[] = {
    {"STSR", &fsc::CHARACTER1, "Series"},
    {"STSEQSR", &fsc::CHARACTER1, "Entry Series"},
    {"STSEQNO", &fsc::NUMERIC6, "Entry No."},
    {"STISEQNO", &fsc::CHARACTER2, "Sequence No."},
    {"STISEQSR", &fsc::CHARACTER1, "Sequence Series"},
    {"STOSEQNO", &fsc::CHARACTER8, "Challan No."},
    {"STDATE", &dbfsc::DATEFS, "Entry Date"},
    {"PDCD", &fsc::CHARACTER12, "Product Code"},
    {"BHNO", &fsc::BNOWIDTHFS, "Batch No."},
    {"TOTQTY1", &fsc::NUMERIC7, "Charged Qty. "},
    {"TOTQTY2", &fsc::NUMERIC4, "Total Qty2"},
    {"REMARK", &fsc::CHARACTER40, "Remark"},
    {"SCHBASEQTY", &fsc::NUMERIC7_2, "Scheme Base Qty"},
    {"SCHFREEQTY", &fsc::NUMERIC7_2, "Scheme Free Qty"},
    {"TXCD", &fsc::CHARACTER7, "Tax Type"},
    {"CONVFACTOR", &fsc::NUMERIC4, "Conversion Factor"},
    {"EXPIRY", &dbfsc::DATEFS, "Expiry"},
    {"RATE", &fsc::RATEFS9, "Rate"},
    {"TPR", &fsc::NUMERIC7_2, "TPR"},
    {"NETRT", &fsc::RATEFS9, "Net Rate"},
    {"NETRTINCTX", &fsc::LOGICALFS, "Rate Includes Tax"},
    {"LT", &fsc::CHARACTER1, "Local Tax"},
    {"LTRT", &fsc::NUMERIC5_2, "Local Tax Rate"},
    {"DISCRT", &fsc::NUMERIC5_2, "Discount"},
    {"CDISCBASIS", &fsc::CHARACTER1, "Discount Basis"},
    {"NDISCBASIS", &fsc::NUMERIC7_2, "Discount Basis Value"},
    {"DISCTYPE", &fsc::CHARACTER1, "Discount Type"},
    {"NETDISCRT", &fsc::NUMERIC5_2, "Net Discount"},
    {"SDISCRT", &fsc::NUMERIC7_2, "Scheme Discount"},
    {"SDISCTYPE", &fsc::CHARACTER1, "Scheme Disc Type"},
    {"LOTDISC", &fsc::NUMERIC8_2, "Lot Discount"},
    {"LOTNO", &fsc::NUMERIC15, "BarCode"},
    {"USELESS", "UseLess", &fsc::CHARACTER1, "Use Les"},
};
// The rows that a switch of the system settings keeps (1-based).
constexpr size_t kDiscType = 27, kSchemeDisc = 29, kSchemeType = 30, kLotDisc = 31;
// ST_NO ends with STISEQNO, so the lines of one entry stand together and in sequence.
constexpr core::TagDecl kTags[] = {
    {"ST_NO", "STSR+STSEQSR+PadL(STSEQNO,6,'0')+STISEQNO", "", core::kKeyBlock},
    {"ST_PB", "PDCD+BHNO"},
    {"ST_IS", "STISEQSR", "", core::kKeyBlock},
    {"ST_DT", "PDCD+DToS(STDATE)"},
};
constexpr core::IndexDecl kIndexes[] = {{"C_NCDTL.CDX", kTags}};
constexpr core::TableDecl kTable{{}, kIndexes};  // FIELDDESC is the class's own

// The lines use a side file other than the header's, so the two sets of numbers do not mix.
const tables::EntryNumbers kNumbers{"SEQNCD.DBF",
                                    {::names::C_NCDTL::Fld::STSEQNO()},
                                    "Appending C_NCDTL Invoice NoPlease Wait ",
                                    "Updating C_NCDTL Invoice No Please Wait.... "};

}  // namespace C_NCDTL_decl

// Passes the class by name, where POSTCHANGE passes the object itself. The helper's outcome is not
// looked at: the answer is true once it returns.
Value C_NCHDR::PRECHANGE(rt::Args a) {
    tables::save_entry_numbers(names::tables_second_edition_sales::cls::C_NCHDR(), C_NCHDR_decl::kNumbers, a[0]);
    return Value(true);
}

Value C_NCHDR::POSTCHANGE(rt::Args a) {
    tables::restore_entry_numbers(*this, C_NCHDR_decl::kNumbers, a[0]);
    return Value(true);
}

// Builds the list anew on each call, so a changed setting shows at the next one. With the discount
// type on and the other two switches off, rows 29, 30 and 31 drop out and 30 of the 33 remain.
// Columns behind a dropped row move up, so their position is not fixed.
Value C_NCDTL::FIELDDESC() {
    using namespace C_NCDTL_decl;
    const bool disc_type = core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::EDITDISCTYPE());
    const bool scheme = core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::EDITSCHDISC());
    const bool lot = core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::EDITLOTDISC());
    rt::Array rows = core::build_fields(kFields);
    rt::Array out;
    // The array counts from 1, as the row constants do.
    for (size_t i = 1; i <= rows.size(); ++i) {
        if (i == kDiscType && !disc_type) continue;
        // One switch governs both scheme columns, so neither appears without the other.
        if ((i == kSchemeDisc || i == kSchemeType) && !scheme) continue;
        if (i == kLotDisc && !lot) continue;
        out.add(rows.at(i));
    }
    return Value(out);
}

Value C_NCDTL::PRECHANGE(rt::Args a) {
    // When the table cannot be opened the packing is skipped, but the entry numbers are still
    // saved.
    if (tables::open_self_ordered(*this, true)) {
        lib_setorder(Value(0));
        go_top();
        // The file's own structure decides, not the one passed.
        for (const Value& r : GETDBSTRUCT())
            if (rt::string_or_name(r.array_value().get(1)) == "PDNAME") {
                // Packing drops deleted records and renumbers the rest: with record 3 deleted,
                // record 5 becomes record 4. It has to happen before the rebuild, because
                // POSTCHANGE pairs old and new records by number.
                pack();
                break;
            }
        // Stands after the loop, so the table is closed whether or not it was packed, and before
        // the entry numbers are saved.
        CLOSE();
    }
    tables::save_entry_numbers(names::tables_second_edition_sales::cls::C_NCDTL(), C_NCDTL_decl::kNumbers, a[0]);
    return Value(true);
}

Value C_NCDTL::POSTCHANGE(rt::Args a) {
    const Value& old = a[0];
    const std::string kept = dbf::resolve_path(DEFAULTDIR(core::CompanyFiles::C_NCDTL_IMP));
    // Names can be recovered only if the old structure had them and the old file is still there
    // under its import name. Otherwise only the entry numbers are restored.
    if (tables::had_field(old, names::tables_second_edition_sales::file::OLDNCDTL::PDNAME()) &&
        dbf::file_exists(kept)) {
        rt::Ref<DBFSERVER> products = tables::table_by_name(names::tables_common::cls::PRODUCT());
        // The tests run from left to right with this table opened last, so it is not left open
        // when the products are unavailable or cannot be put in code order.
        if (products && products->used() && products->SETORDER(names::PRODUCT::Tag::PD_CD(), Value()) &&
            tables::open_self_ordered(*this, false)) {
            lib_setorder(Value(0));
            // The old records and the rebuilt ones pair by record number (the old file was packed).
            auto before = dbf::WorkArea::open(kept, dbf::OpenOptions{false, true, false, "C_NCDTL_IMP"});
            // Position 0 means that the column is absent. An old file with names but no PDCD then
            // counts as having a blank code in each record.
            const size_t code_pos =
                             before->field_pos(names::tables_second_edition_sales::file::OLDNCDTL::PDCD().view()),
                         name_pos =
                             before->field_pos(names::tables_second_edition_sales::file::OLDNCDTL::PDNAME().view());
            for (before->go_top(); !before->eof(); before->skip(1)) {
                Value code = code_pos ? before->get(code_pos) : Value("");
                Value name = before->get(name_pos);
                // A line that already has a code keeps it, and a line without a name gives nothing
                // to look up.
                if (!code.is_empty() || name.is_empty()) continue;
                Value product = rt::send(*products, names::PRODUCT::Msg::GETPDCD(), {name});
                // If old record 7 has a name but no code, the code answered for that name goes
                // into PDCD of rebuilt record 7.
                go_to(static_cast<long>(before->recno()));
                put(::names::C_NCDTL::Fld::PDCD(), product);
            }
            before->close();
            commit();
            CLOSE();
        }
        // Stands outside the inner test, so the product table is also closed when ordering it or
        // opening this table failed.
        tables::close_table(products);
    }
    // Needed on both paths, as a file that never held product names can still have entry numbers
    // to restore.
    tables::restore_entry_numbers(*this, C_NCDTL_decl::kNumbers, old);
    return Value(true);
}

// The view has a class name of its own but works on the header table's file. CNAME is set before
// the inherited PREINIT, so whatever that step reads from it is already this file.
Value NCHDR_PATIENT::PREINIT(rt::Args a) {
    CNAME = Value("C_NCHDR.DBF");
    return C_NCHDR::PREINIT(a);
}

// Same order as in NCHDR_PATIENT: the file name first, then the inherited step.
Value NACDETAIL_NCDTL::PREINIT(rt::Args a) {
    CNAME = Value("C_NCDTL.DBF");
    return C_NCDTL::PREINIT(a);
}

// The local static is built on the first call, and later calls return the same object, so the
// reference stays valid while the program runs.
const rt::Class& C_NCHDR::static_class() {
    using T = C_NCHDR;
    static const rt::Class& c = core::table_class<T>("C_NCHDR", DBFSERVER::static_class(), C_NCHDR_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

// kTable brings only the index here; the columns come from the class's FIELDDESC.
const rt::Class& C_NCDTL::static_class() {
    using T = C_NCDTL;
    static const rt::Class& c = core::table_class<T>("C_NCDTL", DBFSERVER::static_class(), C_NCDTL_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

// Gives no table declaration: only the parent class is built with kTable. Asking for the parent
// here also builds it first if nobody has used it yet.
const rt::Class& NCHDR_PATIENT::static_class() {
    using T = NCHDR_PATIENT;
    static const rt::Class& c = rt::ClassDef<T>("NCHDR_PATIENT", C_NCHDR::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// Derives from C_NCDTL, so the settings that hide line columns apply to this view as well.
const rt::Class& NACDETAIL_NCDTL::static_class() {
    using T = NACDETAIL_NCDTL;
    static const rt::Class& c = rt::ClassDef<T>("NACDETAIL_NCDTL", C_NCDTL::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

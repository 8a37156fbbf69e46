/*
 * Defines the tables through which purchases, products and invoices are exchanged, each as
 * constant rows of columns and index tags that its static_class turns into a runtime class on top
 * of DBFSERVER. Two tables, EXPDMST and STOCKLP, work out their columns at run time in FIELDDESC
 * instead. When the structure of EXPIHDR or EXSTOCK changes, PRECHANGE saves numbers once kept as
 * text in a small file, the rows move, and POSTCHANGE writes them back by position and erases that
 * file. The two steps are tied by the file's name and by the same old structure passed to both, so
 * they must run in that order.
 */
#include "tables/exchange/exchange.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "core/context.h"
#include "core/names.cls.h"
#include "core/names.setting.h"
#include "core/tabledecl.h"
#include "core/tabletools.h"
#include "core/ui.h"
#include "platform/dbf/files.h"
#include "platform/dbf/names.cls.h"
#include "platform/dbf/table.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/sysconst.names.h"
#include "tables/common/category.names.h"
#include "tables/common/product.h"
#include "tables/common/product.names.h"
#include "tables/exchange/exchange.names.h"
#include "tables/exchange/names.file.h"
#include "tables/kit/oldfile.h"
#include "tables/kit/oldstructure.h"
#include "tables/second-edition-stock/cstockfields.h"
#include "util/context.h"
#include "util/files.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace EXPIHDR_decl {

// PHSEQNO is numeric here, while older files may hold it as text; the upgrade through
// exchange_tables::kHeaders bridges the two. A change of this column's type must be matched there
// and in SET_INVSEQNO.
constexpr core::FieldDecl kFields[] = {
    {"PHSSR", &fsc::CHARACTER1, "Purchase Inv. Series"},
    {"PHSEQNO", &fsc::NUMERIC6, "Purchase Inv. No."},
    {"SUPCD", &fsc::CHARACTER7, "Supplier Code"},
    {"BILLNO", &fsc::CHARACTER10, "Bill No."},
    {"BILLDT", &dbfsc::DATEFS, "Bill Date"},
    {"PYMTMODE", &fsc::CHARACTER1, "Payment Mode"},
    {"NETAMT", &fsc::NUMERIC10_2, "Net Amount"},
    {"DISCRT", &fsc::NUMERIC7_3, "Discount Rate"},
    {"OTHADJ", &fsc::NUMERIC9_2, "Other Adjustment"},
    {"DUEDT", &dbfsc::DATEFS, "Due Date"},
    {"DISCAMT", &fsc::NUMERIC9_2, "Discount Amount"},
};
// The second member is empty, so this table declares no index and is read in its natural order,
// which the upgrade by position also uses.
constexpr core::TableDecl kTable{kFields, {}};

}  // namespace EXPIHDR_decl

namespace EXSTOCK_decl {

// The stock ledger's columns, the challan reference one character narrower
// and the extra field PART always 50 characters wide.
constexpr core::FieldDecl kChanged[] = {
    {"STOSEQNO", &fsc::CHARACTER8, "P.O.No./Challan No."},
    {"PART", &fsc::CHARACTER50, "Part"},
};
// Built at compile time from the stock ledger's own list, so a change to that list reaches this
// table too.
constexpr auto kFields = core::fields_changed(C_STOCK_decl::kFields, kChanged);
constexpr core::TableDecl kTable{kFields, {}};

}  // namespace EXSTOCK_decl

namespace EXPDMST_decl {

// The product master's first 42 columns, the two free quantities narrower
// (see EXPDMST::FIELDDESC).
constexpr size_t kProductColumns = 42;
constexpr core::TagDecl kTags[] = {{"EXPD_CD", "PDCODE"}};
constexpr core::IndexDecl kIndexes[] = {{"EXPDMST.CDX", kTags}};
// The field list is left empty because FIELDDESC builds it from the product master at run time;
// the declaration supplies the index.
constexpr core::TableDecl kTable{{}, kIndexes};

}  // namespace EXPDMST_decl

namespace LPEXPO_decl {

constexpr core::FieldDecl kFields[] = {
    {"DOCSR", &fsc::CHARACTER1},        {"DOCSEQNO", &fsc::CHARACTER10},
    {"DOCISEQNO", &fsc::NUMERIC5},  {"TRNTYPE", &fsc::CHARACTER20},
    {"COLUMNID", &fsc::CHARACTER20}, {"VALUE", &fsc::CHARACTER50},
    {"FIELDID", &fsc::CHARACTER10},
};
constexpr core::TagDecl kTags[] = {
    {"LP_NO", "DOCSR+DOCSEQNO+PadL(DOCISEQNO,6,'0')"},
    {"LP_FIELD", "FIELDID"},
};
constexpr core::IndexDecl kIndexes[] = {{"LPEXPO.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace LPEXPO_decl

namespace COLLINK_decl {

constexpr core::FieldDecl kFields[] = {
    {"SUPCD", &fsc::CHARACTER7},
    {"COLUMNID", &fsc::CHARACTER20},
    {"FIELDID", &fsc::CHARACTER10},
};
// The two columns are joined at their full widths, so a supplier code shorter than seven
// characters is followed by blanks in the key. A seek must pad it likewise before adding the
// column name.
constexpr core::TagDecl kTags[] = {{"COL_CD", "SUPCD+COLUMNID"}};
constexpr core::IndexDecl kIndexes[] = {{"COLLINK.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace COLLINK_decl

namespace EXINVHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"EXINVSEQNO", &fsc::CHARACTER10, "Export Sequence No."},
    {"EXINVDATE", &dbfsc::DATEFS, "Export Date"},
    {"CUCD", &fsc::CHARACTER7, "Customer Code"},
    {"CUNAME", &fsc::CHARACTER40, "Customer Name"},
    {"PYMTMODE", &fsc::CHARACTER1, "Payment Mode"},
    {"ORDNO", &fsc::CHARACTER10, "Order No."},
    {"ORDATE", &dbfsc::DATEFS, "Order Date"},
    {"BANKNM", &fsc::CHARACTER30, "Bank Name"},
    {"CHLNNO", &fsc::CHARACTER10, "Challan No."},
    {"CHLNDT", &dbfsc::DATEFS, "Challan Date"},
    {"PERMITNO", &fsc::CHARACTER20, "Permit No."},
    {"TRANS", &fsc::CHARACTER30, "Transport"},
    {"LRNO", &fsc::CHARACTER20, "LR No."},
    {"LRDATE", &dbfsc::DATEFS, "LR Date"},
    {"CASES", &fsc::NUMERIC5, "Cases"},
    {"NETAMT", &fsc::NUMERIC10_2, "Net Amount"},
    {"FREIGHT", &fsc::NUMERIC7_2, "Freight"},
    {"OCTROI", &fsc::NUMERIC8_2, "Octroi"},
    {"DISCOUNT", &fsc::NUMERIC8_4, "Discount"},
    {"DUEDATE", &dbfsc::DATEFS, "Due Date"},
    {"OTHADJ", &fsc::NUMERIC9_2, "Other Adjustment"},
    {"CARGO", &fsc::CHARACTER255, "Cargo"},
};
// DTOS writes a date as year, month and day, so text order is date order; the number after it
// sorts the invoices of one day. An invoice of 5 March 2024 has a key that starts with "20240305".
constexpr core::TagDecl kTags[] = {
    {"EXINV_NO", "EXINVSEQNO"},
    {"EXINV_DT", "DTOS(EXINVDATE)+EXINVSEQNO"},
};
constexpr core::IndexDecl kIndexes[] = {{"EXINVHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace EXINVHDR_decl

namespace EXINVDTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"EXINVSEQNO", &fsc::CHARACTER10, "Export Sequence No."},
    {"EXINVDATE", &dbfsc::DATEFS, "Export Date"},
    {"PDCD", &fsc::CHARACTER12, "Product Code"},
    {"BHNO", &fsc::BNOWIDTHFS, "Batch No."},
    {"TOTQTY1", &fsc::NUMERIC7, "Total Qty1"},
    {"TOTQTY2", &fsc::NUMERIC5, "Total Qty2"},
    {"SCHBASEQTY", &fsc::NUMERIC7_2, "Scheme Base Qty"},
    {"SCHFREEQTY", &fsc::NUMERIC7_2, "Scheme Free Qty"},
    {"REPLQTY", &fsc::NUMERIC5, "Repl. Qty."},
    {"TXCD", &fsc::CHARACTER7, "Tax Type"},
    {"LT", &fsc::CHARACTER1, "Local Tax"},
    {"LTRT", &fsc::NUMERIC5_2, "Local Tax Rate"},
    {"BOXSIZE", &fsc::NUMERIC4, "Box Size"},
    {"RATE", &fsc::RATEFS, "Rate"},
    {"EXPIRY", &dbfsc::DATEFS, "Expiry Date"},
    {"DISCOUNT", &fsc::NUMERIC5_2, "Discount Rate"},
    {"DISCTPR", &fsc::NUMERIC5_2, "Net Discount"},
    {"DISCTYPE", &fsc::CHARACTER1, "Discount Type"},
    {"SDISCRT", &fsc::NUMERIC7_2, "Scheme Discount"},
    {"SDISCTYPE", &fsc::CHARACTER1, "Scheme Disc Type"},
    {"LOTDISC", &fsc::NUMERIC8_2, "Lot Discount"},
    {"TPR", &fsc::NUMERIC7_2, "TPR"},
    {"CARGO", &fsc::CHARACTER255, "Cargo"},
};
// The table has no line number column, so all lines of one invoice share a single EXDTL_NO key. To
// read an invoice, seek its number and skip on while EXINVSEQNO stays the same.
constexpr core::TagDecl kTags[] = {
    {"EXDTL_NO", "EXINVSEQNO"},
    {"EXDTL_PB", "PDCD+BHNO"},
    {"EXDTL_DT", "PDCD+DTOS(EXINVDATE)"},
};
constexpr core::IndexDecl kIndexes[] = {{"EXINVDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace EXINVDTL_decl

namespace PIHDRLP_decl {

// PHSEQNO is text of five characters in this table, unlike the six-digit number of the same name
// in EXPIHDR. A value carried between the two needs converting.
constexpr core::FieldDecl kFields[] = {
    {"PHSSR", &fsc::CHARACTER1, "Invoice Series"},
    {"PHSEQNO", &fsc::CHARACTER5, "EntryNo"},
    {"PHDATE", &dbfsc::DATEFS, "Date"},
    {"SUPCD", &fsc::CHARACTER7, "Supplier Code"},
    {"BILLNO", &fsc::CHARACTER10, "DocumentNo"},
    {"BILLDT", &dbfsc::DATEFS, "EntryDate"},
    {"CDISCBASIS", &fsc::CHARACTER1, "Discount Basis"},
    {"PYMTMODE", &fsc::CHARACTER1, "IsCreditInv"},
    {"NETAMT", &fsc::NUMERIC10_2, "NetAmt"},
    {"DISCRT", &fsc::NUMERIC7_3, "Discount Rate"},
    {"OTHADJ", &fsc::NUMERIC9_2, "OtherAdjAmt"},
    {"DUEDT", &dbfsc::DATEFS, "CreditDate"},
    {"CHEQUENO", &fsc::CHARACTER6, "ChequeNo"},
    {"CHEQUEDT", &dbfsc::DATEFS, "ChequeDate"},
    {"BANKNM", &fsc::CHARACTER30, "Bank Name"},
    {"CHEQUEAMT", &fsc::NUMERIC10_2, "ChequeAmt"},
    {"CRDRAMT", &fsc::NUMERIC10_2, "AdjAmt"},
    {"DISCAMT", &fsc::NUMERIC9_2, "Discount Amount"},
    {"TAXAMT", &fsc::NUMERIC9_2, "TaxAmt"},
    {"PURRTINCTX", &fsc::LOGICALFS, "RatesInclTax"},
    {"TAXAC", &fsc::CHARACTER7, "Tax A/c"},
    {"CNSR", &fsc::CHARACTER1, "Cr./Dr.Type"},
    {"CNSSR", &fsc::CHARACTER1, "Cr./Dr. Series"},
    {"CNSEQNO", &fsc::CHARACTER5, "Cr./Dr. No."},
    {"URCD", &fsc::CHARACTER5, "User Code"},
    {"TXCD", &fsc::CHARACTER7, "Tax Code"},
};
// The number is already text, so series and number join without conversion: series "A" and number
// "00012" give "A00012". With a date of 5 March 2024 in front, the PH_DT key is "20240305A00012".
constexpr core::TagDecl kTags[] = {
    {"PH_NO", "PHSSR+PHSEQNO", "", core::kKeyBlock},
    {"PH_DT", "DTOS(PHDATE)+PHSSR+PHSEQNO", "", core::kKeyBlock},
    {"PH_SD", "SUPCD+DToS(PHDATE)", "", core::kKeyBlock},
    {"PH_SUP", "SUPCD+BILLNO", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"PIHDRLP.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace PIHDRLP_decl

namespace STOCKLP_decl {

// Every column the table can have, in order; the settings decide which of
// the discount-type columns and the extra line column are there.
constexpr core::FieldDecl kFields[] = {
    {"STSR", &fsc::CHARACTER1, "Series"},
    {"STSEQSR", &fsc::CHARACTER1, "Entry Series"},
    {"STSEQNO", &fsc::CHARACTER5, "EntryNo"},
    {"STISEQNO", &fsc::CHARACTER2, "SrNo"},
    {"STISEQSR", &fsc::CHARACTER1, "Sequence Series"},
    {"STOSEQNO", &fsc::CHARACTER8, "Challan No."},
    {"STDATE", &dbfsc::DATEFS, "EntryDate"},
    {"PDCD", &fsc::CHARACTER12, "Alias"},
    {"BHNO", &fsc::BNOWIDTHFS, "Batch"},
    {"TOTQTY1", &fsc::NUMERIC7, "TotQty1"},
    {"TOTQTY2", &fsc::NUMERIC4, "TotQty2"},
    {"SCHBASEQTY", &fsc::NUMERIC7_2, "Qty"},
    {"SCHFREEQTY", &fsc::NUMERIC7_2, "FreeQty"},
    {"TXCD", &fsc::CHARACTER7, "Code"},
    {"CONVFACTOR", &fsc::NUMERIC4, "ProdConv1"},
    {"EXPIRY", &dbfsc::DATEFS, "ExpiryDate"},
    {"RATE", &fsc::RATEFS9, "Rate"},
    {"TPR", &fsc::NUMERIC7_2, "TPR"},
    {"NETRT", &fsc::RATEFS9, "Net Rate"},
    {"NETRTINCTX", &fsc::LOGICALFS, "Rate Includes Tax"},
    {"LT", &fsc::CHARACTER1, "Local Tax"},
    {"LTRT", &fsc::NUMERIC5_2, "Local Tax Rate"},
    {"DISCRT", &fsc::NUMERIC5_2, "DiscountAmt"},
    {"CDISCBASIS", &fsc::CHARACTER1, "Discount Basis"},
    {"NDISCBASIS", &fsc::NUMERIC7_2, "Discount Basis Value"},
    {"DISCTYPE", &fsc::CHARACTER1, "Discount Type"},
    {"NETDISCRT", &fsc::NUMERIC5_2, "Net Discount"},
    {"SDISCRT", &fsc::NUMERIC7_2, "SchemeDisc"},
    {"SDISCTYPE", &fsc::CHARACTER1, "SchemeDiscType"},
    {"LOTDISC", &fsc::NUMERIC8_2, "LotDisc"},
    {"PART", &fsc::PARTFS, ""},
    {"LOTNO", &fsc::NUMERIC15, "BarCode"},
};
// These three constants are positions in kFields, counted from 0: 0 to 24 run from STSR to
// NDISCBASIS, 25 to 29 from DISCTYPE to LOTDISC, 30 is PART, and LOTNO follows at 31. LOTNO is
// also in every file, though kAlways does not count it. Adding, removing or moving a column above
// means adjusting them, or FIELDDESC picks the wrong rows.
constexpr size_t kAlways = 25;        // the columns every file has
constexpr size_t kDiscountTypes = 5;  // then these, with discount-type editing
constexpr size_t kPart = 30;          // the extra line column

// The keys use columns from the first 25 alone, so the index fits the table whatever the settings
// leave out. A tag on a discount-type column or on PART would fail to match files made without it.
// In ST_NO, series "S", entry series "A", entry "00012" and line "03" give "SA0001203".
constexpr core::TagDecl kTags[] = {
    {"ST_NO", "STSR+STSEQSR+STSEQNO+STISEQNO"},
    {"ST_PB", "PDCD+BHNO"},
    {"ST_DT", "PDCD+DToS(STDATE)"},
    {"ST_IS", "STISEQSR", "", core::kKeyBlock},
    {"ST_TX", "TXCD", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"STOCKLP.CDX", kTags}};
// The field list is the class's own access (see STOCKLP::FIELDDESC).
constexpr core::TableDecl kTable{{}, kIndexes};

}  // namespace STOCKLP_decl

namespace CNDTLLP_decl {

constexpr core::FieldDecl kFields[] = {
    {"CNSERIES", &fsc::CHARACTER1, "Series"},
    {"CDSSR", &fsc::CHARACTER1, "Entry Series"},
    {"CDSEQNO", &fsc::CHARACTER5, "EntryNo"},
    {"CDISEQNO", &fsc::CHARACTER2, "SrNo"},
    {"CDDATE", &dbfsc::DATEFS, "EntryDate"},
    {"TYPE", &fsc::CHARACTER1, "Category"},
    {"BASEQTY", &fsc::NUMERIC7_2, "Qty"},
    {"LOWUNIT", &fsc::NUMERIC4, "Strip Size"},
    {"FREEQTY", &fsc::NUMERIC7_2, "Scheme Free Qty"},
    {"AMOUNT", &fsc::NUMERIC10_2, "Amount"},
    {"LESSBY", &fsc::NUMERIC8_2, "Less By"},
    {"POSTAC", &fsc::CHARACTER7, "Posting A/c"},
    {"TAXAC", &fsc::CHARACTER7, "Tax A/c"},
    {"MRP", &fsc::RATEFS, "MRP"},
    {"TPR", &fsc::NUMERIC7_2, "TPR"},
    {"REMARKS", &fsc::CHARACTER40, "Remark"},
    {"CDRTTYPE", &fsc::CHARACTER1, "Rate Type"},
    {"CDINVSTSR", &fsc::CHARACTER1, "Transaction Type"},
    {"CDINVSSR", &fsc::CHARACTER1, "Invoice Series"},
    {"CDINVNO", &fsc::CHARACTER5, "Invoice No."},
    {"CDPARTYCD", &fsc::CHARACTER7, "Party Code"},
};
// CD_NO ends with the line number and so tells the lines of a note apart. CD_ST stops at the note
// number, so lines of one note for the same party share a key there.
constexpr core::TagDecl kTags[] = {
    {"CD_NO", "CNSERIES+CDSSR+CDSEQNO+CDISEQNO", "", core::kKeyBlock},
    {"CD_SINO", "CDINVSTSR+CDINVSSR+CDINVNO", "", core::kKeyBlock},
    {"CD_ST", "CDPARTYCD+CNSERIES+CDSSR+CDSEQNO", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"CNDTLLP.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace CNDTLLP_decl

// ---- Upgrades of the purchase transfer -----------------------------------------------------

namespace exchange_tables {

// What the two purchase-transfer tables upgrade alike: the series filled
// with "A" where empty, and the number, when older files kept it as text,
// carried into the numeric field through a numbers file of the company
// folder (matched by position in natural order).
struct NumberUpgrade {
    // Both names are held as name constants and called at the point of use, as in u.series(),
    // which lets one pair of functions serve tables whose columns are named differently.
    rt::NameConstant series;
    rt::NameConstant number;
    // The file lives from keep_numbers to the end of restore_numbers. Each table needs a name of
    // its own, since both may be waiting in the same folder at once.
    const char* numbers_file;
    const char* reading_text;
    const char* writing_text;
};

// PRECHANGE and POSTCHANGE of EXPIHDR must both pass this same constant, or the second step looks
// for a numbers file the first never wrote.
constexpr NumberUpgrade kHeaders{&::names::EXPIHDR::Fld::PHSSR, &::names::EXPIHDR::Fld::PHSEQNO, "SEQEPI.DBF",
                                 "Appending EXPIHDR Invoice No Please Wait ",
                                 "Updating EXPiHdr Invoice No Please Wait.... "};
constexpr NumberUpgrade kLines{&::names::EXSTOCK::Fld::STSEQSR, &::names::EXSTOCK::Fld::STSEQNO, "SEQXST.DBF",
                               "Appending EXSTOCK Invoice No Please Wait ",
                               "Updating EXSTOCK Invoice No Please Wait.... "};

// "C" is the dBASE type letter for a character column. Both halves of the upgrade ask this of the
// old structure, not of the table as it is now, so they reach the same answer before and after the
// change.
bool number_was_text(const Value& old, const NumberUpgrade& u) { return tables::old_type(old, u.number()) == "C"; }

// Before the rows move: the old numbers, read as numbers, into a new numbers
// file (an existing one is left to serve the upgrade after).
void keep_numbers(DBFSERVER& table, const Value& old, const NumberUpgrade& u) {
    if (!number_was_text(old, u)) return;
    const std::string numbers = DEFAULTDIR(Value(u.numbers_file));
    if (core::file_exists(numbers)) return;
    // One numeric column of six digits without decimals, so it holds numbers up to 999999.
    dbf::Table::create(dbf::resolve_path(numbers), {{"INVNO", 'N', 6, 0}});
    auto out = dbf::Table::open(dbf::resolve_path(numbers), false, false);
    // One buffer of a record's length serves all rows; blank_record resets it on each round so
    // nothing of the row before is left in it.
    std::string row(out->record_length(), ' ');
    tables::OldFile previous(table.pcomp_file(table.DBFPATH() + rt::string_or_name(table.CNAME)));
    // next() comes before the first read, and each row it yields adds one record, even where the
    // number is blank. Leaving a row out would shift all later numbers onto the wrong rows in
    // restore_numbers.
    while (previous.next()) {
        core::ui().status_text(u.reading_text);
        out->blank_record(row.data());
        // The text is read as a number, so "00123" is stored as 123. Position 0 is INVNO, the
        // file's single column.
        out->put(row.data(), 0, rt::val(previous.text(u.number())));
        out->append_record(row.data());
    }
    out->commit();
    out->close();
    previous.close();
    core::ui().status_text("");
}

// After the rows moved: empty series become "A", and the kept numbers go
// into the numeric field; the numbers file is then erased.
void restore_numbers(DBFSERVER& table, const Value& old, const NumberUpgrade& u) {
    // The qualified name calls the base class's own OPEN, whatever class the table really has.
    table.DBFSERVER::OPEN({});
    // Order 0 is the natural record order, so no index decides the path of the scan and a written
    // value cannot move a row ahead of it or behind it.
    table.SETORDER(Value(0), Value());
    table.go_top();
    while (!table.eof()) {
        // Trimming makes a series of blanks count as empty. Rows that have a series keep it, so
        // running this pass again changes nothing.
        if (rt::alltrim(rt::string_or_empty(table.get(u.series()))).empty()) table.put(u.series(), Value("A"));
        table.skip(1);
    }
    // The table is saved and closed here because the pass for the numbers opens it afresh with
    // other arguments, and because the function may return before that pass.
    table.commit();
    table.CLOSE();

    const std::string numbers = DEFAULTDIR(Value(u.numbers_file));
    // The series pass above runs on every upgrade, but the numbers are touched just when the old
    // column was text and the saved file is there. Otherwise the values already in the numeric
    // column stay.
    if (!number_was_text(old, u) || !core::file_exists(numbers)) return;
    {
        // The inner block ends the life of this reader before the file under it is erased below.
        tables::OldFile kept(numbers);
        table.DBFSERVER::OPEN({Value(), Value(false)});
        table.SETORDER(Value(0), Value());
        table.go_top();
        // The reader and the table now stand on their first rows and advance together, so record n
        // of the file belongs to row n. This holds only if the move kept the rows in the same
        // order and dropped none.
        bool more = kept.next();
        while (!table.eof()) {
            core::ui().status_text(u.writing_text);
            // When the file runs out first, the remaining rows get 0: with three saved numbers and
            // five rows, rows four and five become 0.
            table.put(u.number(), more ? kept.get(names::tables_exchange::file::SEQNUMBERS::INVNO()) : Value(0));
            table.skip(1);
            // The test of more comes first, so next() is not called again once it has reported the
            // end.
            more = more && kept.next();
        }
        table.commit();
        table.CLOSE();
    }
    // Erasing is needed for the next upgrade: keep_numbers leaves an existing file as it is, so
    // one left behind would supply these old numbers again.
    core::erase_file(numbers);
    core::ui().status_text("");
}

}  // namespace exchange_tables

// ---- EXPIHDR -------------------------------------------------------------------------------

Value EXPIHDR::PARTYCD() { return get(::names::EXPIHDR::Fld::SUPCD()); }

// PARTYCD is a second name for the SUPCD column, with no storage of its own. The setter returns
// the assigned value so that the assignment can itself be used as a value.
Value EXPIHDR::SET_PARTYCD(const Value& v) {
    put(::names::EXPIHDR::Fld::SUPCD(), v);
    return v;
}

Value EXPIHDR::INVSSR() { return get(::names::EXPIHDR::Fld::PHSSR()); }

Value EXPIHDR::SET_INVSSR(const Value& v) {
    put(::names::EXPIHDR::Fld::PHSSR(), v);
    return v;
}

Value EXPIHDR::INVSEQNO() { return get(::names::EXPIHDR::Fld::PHSEQNO()); }

// A number given as text is read filled on the left with "0" to six
// characters; an empty text is 0.
Value EXPIHDR::SET_INVSEQNO(const Value& v) {
    // A number passes through unchanged, while the text "42" becomes "000042" and then 42.
    Value n = v.is_number() ? v : rt::val(rt::padl(rt::string_or_empty(v), 6, '0'));
    put(::names::EXPIHDR::Fld::PHSEQNO(), n);
    // The result is the number that was stored, not the text that was given, so a caller who
    // assigns "42" gets 42 back.
    return n;
}

// The first argument is the old structure, which must be present: it tells whether the number was
// text. This step has to run while the old rows can still be read.
Value EXPIHDR::PRECHANGE(rt::Args a) {
    exchange_tables::keep_numbers(*this, a[0], exchange_tables::kHeaders);
    return Value(true);
}

Value EXPIHDR::POSTCHANGE(rt::Args a) {
    exchange_tables::restore_numbers(*this, a[0], exchange_tables::kHeaders);
    return Value(true);
}

// The class is built on the first call and kept in a static, so later calls return the same
// object. The assign entries pair each setter with the name of its getter; a new writable property
// needs its own entry here.
const rt::Class& EXPIHDR::static_class() {
    using E = EXPIHDR;
    static const rt::Class& c = core::table_class<E>("EXPIHDR", DBFSERVER::static_class(), EXPIHDR_decl::kTable)
                                    .declared()
                                    .assign("PARTYCD", &E::SET_PARTYCD)
                                    .assign("INVSSR", &E::SET_INVSSR)
                                    .assign("INVSEQNO", &E::SET_INVSEQNO)
                                    .build();
    return c;
}

// ---- EXSTOCK and EXPDMST -------------------------------------------------------------------

Value EXSTOCK::PRECHANGE(rt::Args a) {
    exchange_tables::keep_numbers(*this, a[0], exchange_tables::kLines);
    return Value(true);
}

// Takes the same old structure as PRECHANGE and must come after the rows have moved, since it
// writes into them.
Value EXSTOCK::POSTCHANGE(rt::Args a) {
    exchange_tables::restore_numbers(*this, a[0], exchange_tables::kLines);
    return Value(true);
}

const rt::Class& EXSTOCK::static_class() {
    static const rt::Class& c = core::table_class<EXSTOCK>("EXSTOCK", DBFSERVER::static_class(), EXSTOCK_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

// Products without a unit code are sold by the strip, in units.
Value EXPDMST::POSTCHANGE(rt::Args) {
    DBFSERVER::OPEN({});
    SETORDER(Value(0), Value());
    // Each call starts again from the top and tests the unit code as it stands at that moment, so
    // an earlier pass can affect a later one.
    auto each_without_unit = [this](rt::Symbol field, const Value& v) {
        go_top();
        while (!eof()) {
            if (rt::alltrim(rt::string_or_empty(get(names::C_UNIT::Fld::UNITCD()))).empty()) put(field, v);
            skip(1);
        }
    };
    // This pass must come before the one that fills UNITCD. Once "STRIP" is written no row looks
    // empty any more, and UNITPUR would never be set. After both passes no blank code remains, so
    // a second run changes nothing.
    each_without_unit(names::PRODUCT::Fld::UNITPUR(), Value(true));
    each_without_unit(names::C_UNIT::Fld::UNITCD(), Value("STRIP"));
    commit();
    CLOSE();
    return Value(true);
}

Value EXPDMST::FIELDDESC() {
    std::span<const core::FieldDecl> product = product_field_rows();
    // The smaller of the two counts is taken because first() may not ask for more rows than the
    // span has. A master of 60 columns gives 42, one of 30 gives all 30. Which columns are sent
    // depends on their order in the product master, so inserting one among the first 42 pushes
    // another out.
    rt::Array built = core::build_fields(product.first(std::min(product.size(), EXPDMST_decl::kProductColumns)));
    for (const Value& r : built) {
        // In a built row, position 1 holds the field's symbol and position 3 its field spec. The
        // change below is made through this row, so it counts on array_value giving a handle to
        // the array inside built; a separate copy would lose it.
        rt::Array row = r.array_value();
        const rt::Symbol field = row.get(1).symbol_value();
        if (field == names::PRODUCT::Fld::PDOPFRQTY() || field == names::PRODUCT::Fld::PDCURFRQTY())
            row.at(3) = core::make_field_spec(names::core::cls::NUMERIC10_2());
    }
    return Value(built);
}

const rt::Class& EXPDMST::static_class() {
    static const rt::Class& c = core::table_class<EXPDMST>("EXPDMST", DBFSERVER::static_class(), EXPDMST_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

// ---- The other exchange tables -------------------------------------------------------------

const rt::Class& LPEXPO::static_class() {
    // Columns and index come whole from the declaration, with no FIELDDESC to alter them, so
    // build() follows directly. The other tables made in this short form work the same way.
    static const rt::Class& c =
        core::table_class<LPEXPO>("LPEXPO", DBFSERVER::static_class(), LPEXPO_decl::kTable).build();
    return c;
}

const rt::Class& COLLINK::static_class() {
    static const rt::Class& c =
        core::table_class<COLLINK>("COLLINK", DBFSERVER::static_class(), COLLINK_decl::kTable).build();
    return c;
}

const rt::Class& EXINVHDR::static_class() {
    static const rt::Class& c =
        core::table_class<EXINVHDR>("EXINVHDR", DBFSERVER::static_class(), EXINVHDR_decl::kTable).build();
    return c;
}

const rt::Class& EXINVDTL::static_class() {
    static const rt::Class& c =
        core::table_class<EXINVDTL>("EXINVDTL", DBFSERVER::static_class(), EXINVDTL_decl::kTable).build();
    return c;
}

// ---- The retail product's shapes -----------------------------------------------------------

const rt::Class& PIHDRLP::static_class() {
    static const rt::Class& c =
        core::table_class<PIHDRLP>("PIHDRLP", DBFSERVER::static_class(), PIHDRLP_decl::kTable).build();
    return c;
}

Value STOCKLP::FIELDDESC() {
    using namespace STOCKLP_decl;
    // The settings are read on each call, so the layout follows their present values. GOSYSCONST
    // has to be set up before the columns are asked for.
    const bool discount_types = core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::EDITDISCTYPE());
    const Value width = core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::EXTRAFWIDTH());
    // A width that is missing or not a number counts as no extra column, just as 0 does.
    const bool part = width.is_number() && width.number_value() > 0;
    // The rows are gathered in the order of kFields, since their order here is the order of the
    // columns. The result has 26 rows with neither option, 27 with PART, 31 with the discount
    // types and 32 with both.
    std::vector<core::FieldDecl> rows(std::begin(kFields), std::begin(kFields) + kAlways);
    if (discount_types) rows.insert(rows.end(), kFields + kAlways, kFields + kAlways + kDiscountTypes);
    if (part) rows.push_back(kFields[kPart]);
    // LOTNO stands right after PART in kFields and is added last whatever the settings say.
    rows.push_back(kFields[kPart + 1]);
    rt::Array out = core::build_fields(rows);
    if (part) {
        // The extra column is captioned as the settings name it.
        rt::Array row = out.at(out.size() - 1).array_value();
        // PART is the last row but one, because LOTNO was added after it, and positions count from
        // 1: of 27 rows it is number 26. Position 4 of a row is its caption, left empty in kFields
        // for this column. Adding a further column after LOTNO would make this caption land on the
        // wrong row.
        row.at(4) = Value(rt::string_or_empty(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::EXTRAFPROMPT())));
    }
    return Value(out);
}

// The declaration brings the index alone; the columns come from FIELDDESC above. The class object
// is built once, but that does not freeze the layout, which FIELDDESC works out anew whenever it
// is called.
const rt::Class& STOCKLP::static_class() {
    static const rt::Class& c = core::table_class<STOCKLP>("STOCKLP", DBFSERVER::static_class(), STOCKLP_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& CNDTLLP::static_class() {
    static const rt::Class& c =
        core::table_class<CNDTLLP>("CNDTLLP", DBFSERVER::static_class(), CNDTLLP_decl::kTable).build();
    return c;
}

/*
 * Describes the header tables of sale and purchase documents with their export copies, computes
 * amounts from a header, and fills columns that older files lacked. Each document class sets INVSR
 * in PREINIT before the base PREINIT runs, because FIELDDESC picks the columns and their stored
 * names by that letter. Sale code reads columns by SI symbols even for the cash memo, whose file
 * stores them under CM; index keys and tests of an old structure use the stored names. After a
 * layout change POSTCHANGE gets the old structure and fills only what it did not have.
 */
#include "tables/kn-documents/invoice.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "core/companyfiles.h"
#include "core/companypath.h"
#include "core/dbfserver.names.h"
#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "platform/runtime/transform.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/links.names.h"
#include "tables/accounts/places.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/exchange/exports.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/declare.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/invoice.names.h"
#include "util/context.h"
#include "util/files.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace INVHDRSERVER_decl {

// The sale-invoice headers' columns by the names the class reads them by.
// A family's file stores each under its own prefix in place of the SI: SI
// itself, CM for the cash memo.
constexpr core::FieldDecl kFields[] = {
    {"SILOCCODE", &fsc::CHARACTER2, "Location"},
    {"SISERIES", &fsc::CHARACTER1, "Series"},
    {"SINO", &fsc::NUMERIC6, "Invoice No."},
    {"SIDATE", &dbfsc::DATEFS, "Invoice Date"},
    {"SICASHCR", &fsc::CHARACTER1, "Cash/Credit Bill"},
    {"SIORDERNO", &fsc::CHARACTER10, "Order No."},
    {"SIORDATE", &dbfsc::DATEFS, "Order Date"},
    {"SIORDRCPTD", &dbfsc::DATEFS, "Order Rcpt. Date"},
    {"SIBANK", &fsc::CHARACTER30, "Bank Name"},
    {"SIDRAFTNO", &fsc::CHARACTER10, "Draft No."},
    {"SIDRAFTDAT", &dbfsc::DATEFS, "Draft Date"},
    {"SITRANS", &fsc::CHARACTER30, "Transport"},
    {"SIMTRNO", &fsc::CHARACTER20, "LR No."},
    {"SIMTRDATE", &dbfsc::DATEFS, "LR Date"},
    {"SISTOCKIST", &fsc::CHARACTER7, "Customer Code"},
    {"SICASES", &fsc::NUMERIC5, "Cases"},
    {"SILOOSECS", &fsc::NUMERIC3, "Loose Cases"},
    {"SINETAMT", &fsc::NUMERIC12_2, "Net Amount"},
    {"SIFREIGHT", &fsc::NUMERIC10_2, "Freight"},
    {"SIOCTROI", &fsc::NUMERIC8_2, "Octroi"},
    {"SIDISCOUNT", &fsc::NUMERIC8_4, "Discount"},
    {"SIDISC1", &fsc::NUMERIC6_2, "Discount 1"},
    {"SIDISC2", &fsc::NUMERIC5_2, "Discount 2"},
    {"SIDUEDATE", &dbfsc::DATEFS, "Due Date"},
    {"SITXSEQNO", &fsc::CHARACTER7, "Tax Type"},
    {"SIOTHADJ", &fsc::NUMERIC10_2, "Other Adjustment"},
    {"SISPCODE", &fsc::CHARACTER5, "Sales Person Code"},
    {"SIPERMITNO", &fsc::CHARACTER20, "Permit No."},
    {"SICASHAMT", &fsc::NUMERIC12_2, "Cash Amount"},
    {"SIDISCTPR", &fsc::NUMERIC7_4, "Discount"},
    {"SICASHDT", &dbfsc::DATEFS, "Cash Date"},
    {"SICDISCRT", &fsc::NUMERIC6_2, "Cash Discount"},
    {"SICDISCON", &fsc::NUMERIC12_2, "Cash Disc. On"},
    {"SIURCODE", &fsc::CHARACTER5, "User Code"},
    {"SITIME", &fsc::CHARACTER5, "Time"},
    {"SIPRINTED", &fsc::LOGICALFS, "Printed"},
    {"SIDDNO", &fsc::CHARACTER10, "D.D.No."},
    {"SIDDDT", &dbfsc::DATEFS, "D.D.Dt."},
    {"SIDDBANK", &fsc::CHARACTER30, "D.D.Bank Name"},
    {"SIPOSTING", &fsc::LOGICALFS, "Posting in A/c"},  // transfers out only
    {"SICRDRSR", &fsc::CHARACTER1, "CR DR SR"},
    {"SICRDRNO", &fsc::NUMERIC6, "CR DR NO"},
    {"SIMODIFYDT", &dbfsc::DATEFS, "Modified Date"},
    {"SIMODIFYTM", &fsc::CHARACTER8, "Time"},
};

// The stored name of a column under a family's prefix.
constexpr std::string_view suffix(const core::FieldDecl& f) { return std::string_view(f.symbol).substr(2); }
// suffix cuts two characters without looking at them, so each symbol must begin with SI and equal
// its stored name. SICASHCR then gives CASHCR, which the cash memo stores as CMCASHCR.
constexpr bool named_by_the_layout() {
    for (const core::FieldDecl& f : kFields)
        if (std::string_view(f.symbol).substr(0, 2) != "SI" || std::string_view(f.stored) != f.symbol) return false;
    return true;
}
// A column added under another prefix stops the build here instead of producing a wrong stored
// name at run time.
static_assert(named_by_the_layout());

// The sale headers' keys: by number, by customer, by date. A file keeps
// the key text it was made with, and the export copies' number key has
// always been spelt PadL where the working tables' is PADL.
constexpr const char* kSaleKeys[] = {"SISERIES+PADL(SINO,6,'0')", "SISTOCKIST+DTOS(SIDATE)",
                                     "DTOS(SIDATE)+SISERIES+STR(SINO,6)"};
constexpr const char* kSaleExportKeys[] = {"SISERIES+PadL(SINO,6,'0')", kSaleKeys[1], kSaleKeys[2]};
// Key expressions are evaluated on the file's own columns, so the cash memo's must be spelt with
// CM. Series A and number 42 give A000042; the zeros keep text order equal to number order.
constexpr const char* kCashMemoKeys[] = {"CMSERIES+PADL(CMNO,6,'0')", "CMSTOCKIST+DTOS(CMDATE)",
                                         "DTOS(CMDATE)+CMSERIES+STR(CMNO,6)"};
constexpr const char* kCashMemoExportKeys[] = {"CMSERIES+PadL(CMNO,6,'0')", kCashMemoKeys[1], kCashMemoKeys[2]};

}  // namespace INVHDRSERVER_decl

namespace SIHDR_decl {

// Names and keys are paired by position: the number, customer and date tags must stay in the order
// of kSaleKeys.
constexpr auto kTags =
    core::tags_over({"SI_NO", "SI_ST", "SI_DT"}, INVHDRSERVER_decl::kSaleKeys, "", core::kKeyBlock);
constexpr core::IndexDecl kIndexes[] = {{"SIHDR.CDX", kTags}};
// The field list is empty because the columns depend on INVSR; INVHDRSERVER::FIELDDESC supplies
// them at run time.
constexpr core::TableDecl kTable{{}, kIndexes};

}  // namespace SIHDR_decl

namespace SI2HDR_decl {

// The key texts are shared with SIHDR; only the tag names and the index file differ, so a change
// to kSaleKeys reaches all three sale tables.
constexpr auto kTags =
    core::tags_over({"S2_NO", "S2_ST", "S2_DT"}, INVHDRSERVER_decl::kSaleKeys, "", core::kKeyBlock);
constexpr core::IndexDecl kIndexes[] = {{"SI2HDR.CDX", kTags}};
constexpr core::TableDecl kTable{{}, kIndexes};

}  // namespace SI2HDR_decl

namespace TOHDR_decl {

constexpr auto kTags =
    core::tags_over({"TO_NO", "TO_ST", "TO_DT"}, INVHDRSERVER_decl::kSaleKeys, "", core::kKeyBlock);
constexpr core::IndexDecl kIndexes[] = {{"TOHDR.CDX", kTags}};
constexpr core::TableDecl kTable{{}, kIndexes};

}  // namespace TOHDR_decl

// The export copies of the sale-invoice headers: the distributor and third
// kinds' (SIEXPORT, S2EXPORT) have the columns of their working tables,
// without the transfers' posting flag; the transfer-out kind's (TOEXPORT)
// all of them. Each keeps its tags in an index file of its own.
namespace SIEXPORT_decl {

// Derived from the shared layout, so a column added there appears in this copy too.
constexpr auto kFields = core::fields_without(INVHDRSERVER_decl::kFields, "SIPOSTING");
constexpr auto kTags =
    core::tags_over({"SI_NO", "SI_ST", "SI_DT"}, INVHDRSERVER_decl::kSaleExportKeys, "", core::kKeyBlock);
constexpr core::IndexDecl kIndexes[] = {{"SIHDREX.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace SIEXPORT_decl

namespace S2EXPORT_decl {

constexpr auto kTags =
    core::tags_over({"S2_NO", "S2_ST", "S2_DT"}, INVHDRSERVER_decl::kSaleExportKeys, "", core::kKeyBlock);
constexpr core::IndexDecl kIndexes[] = {{"SI2HDREX.CDX", kTags}};
// Uses SIEXPORT's list directly; the two copies cannot drift apart in their columns.
constexpr core::TableDecl kTable{SIEXPORT_decl::kFields, kIndexes};

}  // namespace S2EXPORT_decl

namespace TOEXPORT_decl {

constexpr auto kTags =
    core::tags_over({"TO_NO", "TO_ST", "TO_DT"}, INVHDRSERVER_decl::kSaleExportKeys, "", core::kKeyBlock);
// The file the transfer-out layout declares is the header table's own
// name; its tags go into TOEXPORT.CDX all the same.
constexpr core::IndexDecl kIndexes[] = {{"TOHDR.CDX", kTags}};
constexpr core::TableDecl kTable{INVHDRSERVER_decl::kFields, kIndexes};

}  // namespace TOEXPORT_decl

namespace CMHDR_decl {

// The cash memo's columns as its file stores them: the shared layout's
// suffixes after "CM", in its order, without the transfers' posting flag.
// The class reaches them by the SI symbols; code that reads the file's
// records itself (a scan of the stored rows, an old year's file) names
// them by these.
struct Column {
    // The type of a column is not repeated here. It comes from the shared layout's entry in the
    // same position, so the order of the names matters as much as their spelling.
    const char* name;
};
constexpr Column kFields[] = {
    {"CMLOCCODE"},  {"CMSERIES"},  {"CMNO"},      {"CMDATE"},     {"CMCASHCR"},  {"CMORDERNO"}, {"CMORDATE"},
    {"CMORDRCPTD"}, {"CMBANK"},    {"CMDRAFTNO"}, {"CMDRAFTDAT"}, {"CMTRANS"},   {"CMMTRNO"},   {"CMMTRDATE"},
    {"CMSTOCKIST"}, {"CMCASES"},   {"CMLOOSECS"}, {"CMNETAMT"},   {"CMFREIGHT"}, {"CMOCTROI"},  {"CMDISCOUNT"},
    {"CMDISC1"},    {"CMDISC2"},   {"CMDUEDATE"}, {"CMTXSEQNO"},  {"CMOTHADJ"},  {"CMSPCODE"},  {"CMPERMITNO"},
    {"CMCASHAMT"},  {"CMDISCTPR"}, {"CMCASHDT"},  {"CMCDISCRT"},  {"CMCDISCON"}, {"CMURCODE"},  {"CMTIME"},
    {"CMPRINTED"},  {"CMDDNO"},    {"CMDDDT"},    {"CMDDBANK"},   {"CMCRDRSR"},  {"CMCRDRNO"},  {"CMMODIFYDT"},
    {"CMMODIFYTM"},
};

constexpr auto kTags =
    core::tags_over({"CM_NO", "CM_ST", "CM_DT"}, INVHDRSERVER_decl::kCashMemoKeys, "", core::kKeyBlock);
constexpr core::IndexDecl kIndexes[] = {{"CMHDR.CDX", kTags}};
constexpr core::TableDecl kTable{{}, kIndexes};

// The stored names above are the layout's, with the cash memo's prefix.
constexpr bool follows_the_layout() {
    // Counts the cash memo names matched so far, one for each layout column that the cash memo
    // has.
    size_t k = 0;
    for (const core::FieldDecl& r : INVHDRSERVER_decl::kFields) {
        // The cash memo has no posting flag, so this layout column uses up no name.
        if (std::string_view(r.symbol) == "SIPOSTING") continue;
        // Running out of names must fail before the next line reads past the end of the array.
        if (k == std::size(kFields)) return false;
        const std::string_view name = kFields[k++].name;
        if (name.substr(0, 2) != "CM" || name.substr(2) != INVHDRSERVER_decl::suffix(r)) return false;
    }
    // Names left over also fail: the layout has 44 columns, and without the posting flag exactly
    // 43 must have been matched.
    return k == std::size(kFields);
}
static_assert(follows_the_layout());

}  // namespace CMHDR_decl

// The wholesale kind's export copy (CMEXPORT): the sale headers' columns
// under the cash memo's names, without the transfers' posting flag, and
// ending before the modification date and time that the cash memo's own
// file has.
namespace CMEXPORT_decl {

// The cash memo has 43 columns and the first 41 end at CMCRDRNO, which leaves out the two
// modification stamps. A column inserted before them needs this count raised.
constexpr auto kFields = core::fields_stored_as<41>(SIEXPORT_decl::kFields, CMHDR_decl::kFields);
// Catches a count that no longer matches: the last column would then have another name.
static_assert(std::string_view(kFields.back().stored) == "CMCRDRNO");
constexpr auto kTags =
    core::tags_over({"CM_NO", "CM_ST", "CM_DT"}, INVHDRSERVER_decl::kCashMemoExportKeys, "", core::kKeyBlock);
constexpr core::IndexDecl kIndexes[] = {{"CMHDREx.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace CMEXPORT_decl

namespace PINVHDRSERVER_decl {

// The purchase documents' columns, the same for both (PIHDR and TIHDR).
constexpr core::FieldDecl kFields[] = {
    {"PISERIES", &fsc::CHARACTER1, "Series"},
    {"PILOCCODE", &fsc::CHARACTER2, "Location"},
    {"PISEQNO", &fsc::NUMERIC6, "Entry No."},
    {"PIDATE", &dbfsc::DATEFS, "Date"},
    {"PIINVNO", &fsc::CHARACTER20, "Bill No."},
    {"PIINVDATE", &dbfsc::DATEFS, "Bill Date"},
    {"PISPCD", &fsc::CHARACTER7, "Stockist Code"},
    {"PICASH", &fsc::LOGICALFS, "Mode of Payment"},
    {"PINETAMT", &fsc::NUMERIC12_2, "Net Amount"},
    {"PITAXAMT", &fsc::NUMERIC10_2, "Tax Amount"},
    {"PIFREIGHT", &fsc::NUMERIC10_2, "Freight"},
    {"PIDISCOUNT", &fsc::NUMERIC7_3, "Discount"},
    {"PIOTHADJ", &fsc::NUMERIC10_2, "Other Adjustment"},
    {"PIDUEDATE", &dbfsc::DATEFS, "Due Date"},
    {"PIPACKNO", &fsc::CHARACTER10, "Challan No."},
    {"PIPACKDATE", &dbfsc::DATEFS, "Challan Date"},
    {"PIORDNO", &fsc::CHARACTER10, "Order No."},
    {"PIORDDT", &dbfsc::DATEFS, "Order Date"},
    {"PIGRNO", &fsc::CHARACTER20, "GR No."},
    {"PIGRDATE", &dbfsc::DATEFS, "GR Date"},
    {"PICASES", &fsc::NUMERIC5, "Cases"},
    {"PILOOSECS", &fsc::NUMERIC3, "Loose Cases"},
    {"PIPMNAME", &fsc::CHARACTER10, "Purchase Method"},
    {"PIPERMITNO", &fsc::CHARACTER20, "Permit No."},
    {"PICRDRSR", &fsc::CHARACTER1, "Cr Dr Note Sr."},
    {"PICRDRNO", &fsc::NUMERIC6, "Cr Dr Note No"},
    {"PIPOSTING", &fsc::LOGICALFS, "Posting in A/c"},  // transfers in only
    {"PIURCODE", &fsc::CHARACTER5, "User CODE"},
    {"PITIME", &fsc::CHARACTER5, "Time"},
    {"PIPRINTED", &fsc::LOGICALFS, "Printed"},
    {"PITRANS", &fsc::CHARACTER30, "Transport"},
    {"PITXSEQNO", &fsc::CHARACTER7, "Tax Type"},
    {"PIMODIFYDT", &dbfsc::DATEFS, "Modified Date"},
    {"PIMODIFYTM", &fsc::CHARACTER8, "Modified Time"},
};

}  // namespace PINVHDRSERVER_decl

namespace PIHDR_decl {

// PI_SUP trims the bill number, puts it in capitals and fills it with zeros to 20 characters, so
// ab12 becomes sixteen zeros and AB12. A search must build its key the same way, after the full
// supplier code.
constexpr core::TagDecl kTags[] = {
    {"PI_NO", "PISERIES+PadL(PISEQNO,6,'0')", "", core::kKeyBlock},
    {"PI_DT", "DTOS(PIDATE)+PISERIES+STR(PISEQNO,6)", "", core::kKeyBlock},
    {"PI_SUP", "PISPCD+PADL(UPPER(ALLTRIM(PIINVNO)),20,'0')", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"PIHDR.CDX", kTags}};
constexpr core::TableDecl kTable{{}, kIndexes};  // fields: PINVHDRSERVER::FIELDDESC

}  // namespace PIHDR_decl

namespace TIHDR_decl {

// The keys match the purchases' because both documents store their columns under PI; only the tag
// names are different.
constexpr core::TagDecl kTags[] = {
    {"TI_NO", "PISERIES+PadL(PISEQNO,6,'0')", "", core::kKeyBlock},
    {"TI_DT", "DTOS(PIDATE)+PISERIES+STR(PISEQNO,6)", "", core::kKeyBlock},
    {"TI_SUP", "PISPCD+PADL(UPPER(ALLTRIM(PIINVNO)),20,'0')", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"TIHDR.CDX", kTags}};
constexpr core::TableDecl kTable{{}, kIndexes};  // fields: PINVHDRSERVER::FIELDDESC

}  // namespace TIHDR_decl

// The export copies of the purchase documents' headers (PEXPORT, TIEXPORT):
// the documents' columns with the location and series stored after the tax
// type, the net amount, freight and other adjustment declared narrower, and
// the purchases' copy without the transfers' posting flag; their tags in
// index files of their own.
namespace TIEXPORT_decl {

constexpr core::FieldDecl kChanged[] = {
    {"PINETAMT", &fsc::NUMERIC10_2, "Net Amount"},
    {"PIFREIGHT", &fsc::NUMERIC9_2, "Freight"},
    {"PIOTHADJ", &fsc::NUMERIC9_2, "Other Adjustment"},
};
// PIMODIFYDT comes right after the tax type in the layout, so placing location and series ahead of
// it puts them behind the tax type. kChanged then replaces the three amounts by name, for example
// PINETAMT from NUMERIC12_2 to NUMERIC10_2.
constexpr auto kFields = core::fields_changed(
    core::fields_moved(PINVHDRSERVER_decl::kFields, {{"PILOCCODE", "PIMODIFYDT"}, {"PISERIES", "PIMODIFYDT"}}),
    kChanged);
// The transfer table's tags are reused as they are; the separate file name keeps the copy's index
// apart from the working table's.
constexpr core::IndexDecl kIndexes[] = {{"TIHDREX.CDX", TIHDR_decl::kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace TIEXPORT_decl

namespace PEXPORT_decl {

// Starts from the transfers' copy, so its moved columns and narrower amounts apply to the
// purchases' copy as well.
constexpr auto kFields = core::fields_without(TIEXPORT_decl::kFields, "PIPOSTING");
constexpr core::IndexDecl kIndexes[] = {{"PIHDREX.CDX", PIHDR_decl::kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace PEXPORT_decl

namespace invoice_cpp {

// A number rounded to the cents its fields keep.
double cents(double x) { return rt::round_half_away(x, 2); }

// The item code of a voucher's first ledger line: the characters of codes
// 128 and 129.
const std::string kFirstItem = "\x80\x81";

// The number two characters of a text stand for, blanks counting as 0.
int two_digits(const std::string& text, size_t pos) {
    // For the text "    42", position 4 gives 42 and position 2, where both characters are blank,
    // gives 0. A text that ends early just ends the loop.
    int n = 0;
    for (size_t i = pos; i < pos + 2 && i < text.size(); ++i)
        n = n * 10 + (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : 0);
    return n;
}

}  // namespace invoice_cpp

// ---- INVHDRSERVER --------------------------------------------------------------------------

rt::Array INVHDRSERVER::FIELDDESC() {
    // Must run after INVSR is set: with the letter C the symbol SINO is stored as CMNO, with the
    // others as SINO.
    const std::string prefix = INVSR == "C" ? "CM" : "SI";
    rt::Array out;
    for (const core::FieldDecl& r : INVHDRSERVER_decl::kFields) {
        // Only transfers out, letter O, have the posting flag; for the other kinds the column must
        // not be in the file.
        if (std::string_view(r.symbol) == "SIPOSTING" && INVSR != "O") continue;
        // Each entry is the symbol that code reads by, the stored name, the field type and the
        // caption, in that order.
        out.add(Value(rt::Array{Value(rt::Symbol(r.symbol)), Value(prefix + std::string(INVHDRSERVER_decl::suffix(r))),
                                core::make_field_spec(r.spec), Value(r.caption)}));
    }
    return out;
}

bool INVHDRSERVER::CASHMEMO() { return INVSR == "C"; }

// For kinds other than the cash memo, a bill marked C with no stored cash amount counts as fully
// paid: 500 net and -0.50 adjustment give 499.50. A stored amount other than zero is returned
// unchanged, and so is a cash memo's, even when it is zero.
Value INVHDRSERVER::SICASHAMT() {
    // get reads the stored column and does not come back to this method, which has the same name.
    Value stored = get(::names::INVHDRSERVER::Fld::SICASHAMT());
    if (CASHMEMO()) return stored;
    if (tables::num(stored) == 0 && tables::field_text(*this, ::names::INVHDRSERVER::Fld::SICASHCR()) == "C")
        return Value(tables::num(get(::names::INVHDRSERVER::Fld::SINETAMT())) +
                     tables::num(get(::names::INVHDRSERVER::Fld::SIOTHADJ())));
    return stored;
}

// A cash memo's letter is worked out from its amounts and the stored one is ignored. A bill of
// 249.75 with 249.75 in cash gives C; any other cash amount, smaller or larger, gives R. Other
// kinds return the letter they store.
std::string INVHDRSERVER::SICASHCR() {
    if (!CASHMEMO()) return tables::field_text(*this, ::names::INVHDRSERVER::Fld::SICASHCR());
    const double bill = tables::num(get(::names::INVHDRSERVER::Fld::SINETAMT())) +
                        tables::num(get(::names::INVHDRSERVER::Fld::SIOTHADJ()));
    // Both sides are rounded to cents first, because sums of decimal fractions in binary, such as
    // 0.1 + 0.2, may differ from the stored figure in the last bits.
    return invoice_cpp::cents(bill) == invoice_cpp::cents(tables::num(get(::names::INVHDRSERVER::Fld::SICASHAMT())))
               ? "C"
               : "R";
}

// The rate is a percentage of the amount it applies to, not of the bill: 2.5 on 1500 gives 37.50.
double INVHDRSERVER::SICASHDISCAMT() {
    return invoice_cpp::cents(tables::num(get(::names::INVHDRSERVER::Fld::SICDISCON())) *
                              tables::num(get(::names::INVHDRSERVER::Fld::SICDISCRT())) / 100);
}

// Combines three percentages into one, each taken on what the earlier ones left. With 10, 5 and 2:
// 10, then 10 + 90 * 5 / 100 = 14.5, then 14.5 + 85.5 * 2 / 100 = 16.21. Adding them up would give
// 17. The result is not rounded.
double INVHDRSERVER::SIHDRDISC() {
    double d = tables::num(get(::names::INVHDRSERVER::Fld::SIDISCOUNT()));
    d = d + (100 - d) * tables::num(get(::names::INVHDRSERVER::Fld::SIDISC1())) / 100;
    d = d + (100 - d) * tables::num(get(::names::INVHDRSERVER::Fld::SIDISC2())) / 100;
    return d;
}

// The bill itself, before the adjustments that SINETPAYAMT takes from the ledger links.
double INVHDRSERVER::SINETBILLAMT() {
    return tables::num(get(::names::INVHDRSERVER::Fld::SINETAMT())) +
           tables::num(get(::names::INVHDRSERVER::Fld::SIOTHADJ()));
}

// Adds to the bill the adjustments linked to its ledger voucher. The voucher is named by company,
// kind letter and series, then a voucher number and an item code, and these have to be formed just
// as the link table holds them. Company 1, kind S and series A give 1SA.
double INVHDRSERVER::SINETPAYAMT() {
    const std::string series = rt::alltrim(tables::kn_text(names::KNCONSTCLASS::Msg::PCOMP(), "1")) + INVSR +
                               tables::field_text(*this, ::names::INVHDRSERVER::Fld::SISERIES());
    std::string voucher, item;
    // With posting method D a day's cash memos share one voucher, so the date serves as the number
    // and the item code tells the memos apart.
    if (INVSR == "C" && tables::sys_text(names::SYSCONSTCLASS::Msg::WPOSTMETHOD(), "B") == "D") {
        const Value date = get(::names::INVHDRSERVER::Fld::SIDATE());
        // The last six characters of the date text: 1 June 2024 is 20240601 and gives 240601.
        voucher = rt::right(rt::dtos(date.is_date() ? date.date_value() : 0), 6);
        // False keeps the out-of-limit message from appearing while an amount is merely being
        // read.
        item = GLISNOFORPOSTING(Value(false));
    } else {
        voucher = tables::six_digits(get(::names::INVHDRSERVER::Fld::SINO()));
        item = invoice_cpp::kFirstItem;
    }
    // Stays 0 when no link table is attached, and the result then equals SINETBILLAMT.
    double adjusted = 0;
    if (rt::Ref<DBFSERVER> link = tables::attached(OLINK))
        adjusted = tables::num(
            rt::send(*link, names::LINK::Msg::FILLADJUSTAMT(), {Value(series), Value(voucher), Value(item)}));
    return tables::num(get(::names::INVHDRSERVER::Fld::SINETAMT())) + adjusted +
           tables::num(get(::names::INVHDRSERVER::Fld::SIOTHADJ()));
}

// Looks the customer up by code in the table attached as CUSTTBL; SICUSTSTAT does the same for the
// station and SILOCATION uses LOCTBL. A lookup that yields no text gives an empty string.
std::string INVHDRSERVER::SICUSTNAME() {
    return rt::string_or_empty(
        tables::attached_field(CUSTTBL, get(::names::INVHDRSERVER::Fld::SISTOCKIST()), names::CUSTOMER::Fld::CUNAME()));
}

std::string INVHDRSERVER::SICUSTSTAT() {
    return rt::string_or_empty(tables::attached_field(CUSTTBL, get(::names::INVHDRSERVER::Fld::SISTOCKIST()),
                                                      names::CUSTOMER::Fld::CUSTATION()));
}

std::string INVHDRSERVER::SILOCATION() {
    return rt::string_or_empty(
        tables::attached_field(LOCTBL, get(::names::INVHDRSERVER::Fld::SILOCCODE()), names::LOCALITY::Fld::LOCNAME()));
}

// Packs a cash memo's number into a two-character item code, from its middle and last pairs of
// digits. Number 1234 is "  1234" in six places, so the codes are 129 + 12 = 141 and 129 + 34 =
// 163. The leading pair has no character of its own; a change in it during the day is shown by
// adding 100 to the first code.
std::string INVHDRSERVER::GLISNOFORPOSTING(const Value& show_message) {
    const double number = tables::num(get(::names::INVHDRSERVER::Fld::SINO()));
    // Other kinds and a memo without a number get the fixed first item. Its first code is 128, and
    // memo codes start at 129, so the two cannot be confused.
    if (INVSR != "C" || number == 0) return invoice_cpp::kFirstItem;
    // The message is shown unless the caller passes a logical false; a missing argument counts as
    // true.
    const bool show = !show_message.is_logical() || show_message.logical_value();
    // The search below moves this table's own record, so notifications are held back until record
    // and order are as they were. RESETNOTIFICATION has to be reached on the way out.
    SUSPENDNOTIFICATION({});
    const Value date = get(::names::INVHDRSERVER::Fld::SIDATE());
    // Date and number are read before the search, since afterwards get returns the values of
    // another memo.
    const std::string own = rt::str(Value(number), 6);
    int first = 129 + invoice_cpp::two_digits(own, 2);

    // The day's first cash memo, found on the date order.
    const Value order(indexord());
    // The record number and the order are both saved, because changing the order for the search
    // would otherwise affect the caller.
    const long here = recno();
    // CM_DT sorts by date, then series, then number, so a search with the date alone stops at the
    // first memo of the day.
    lib_setorder(names::CMHDR::Tag::CM_DT());
    seek(Value(rt::dtos(date.is_date() ? date.date_value() : 0)), true);
    const std::string day_first = rt::str(Value(tables::num(get(::names::INVHDRSERVER::Fld::SINO()))), 6);
    // Back to the caller's memo once the first number has been read.
    go_to(here);

    // Keeps the codes rising when the leading pair changes within a day. If the day began at 9990
    // (first code 129 + 99 = 228), memo 10005 has middle pair 00 and gets 129 + 0 + 100 = 229.
    if (day_first.substr(0, 2) != own.substr(0, 2)) first += 100;
    // Without the added 100 the first code is at most 228. The limit is therefore met only after
    // the leading pair has changed, from middle pair 26 onwards: 129 + 26 + 100 = 255.
    if (first >= 255 && show)
        core::ui().error_box(GOMAINWINDOW, "Please Note Change in invoice series dated " +
                                               rt::dtoc(date.is_date() ? date.date_value() : 0) + "\r\n No. From " +
                                               day_first + " To " + own +
                                               "\r\n is out of limit.You will face problems");
    // At most 129 + 99 = 228, so this code needs no upper limit.
    const int second = 129 + invoice_cpp::two_digits(own, 4);
    lib_setorder(order);
    RESETNOTIFICATION({});
    // The first code is held at 255, the largest value one byte can take.
    return std::string{static_cast<char>(static_cast<unsigned char>(std::min(first, 255))),
                       static_cast<char>(static_cast<unsigned char>(second))};
}

// Gives each header its customer's sales person and its cash date, and a
// cash bill its cash amount.
bool INVHDRSERVER::UPDATESPCODEBYCUSTOMER(const Value& old) {
    // Runs only when the upgrade has just added the sales person column; otherwise codes entered
    // since would be overwritten.
    if (tables::had_field(old, ::names::INVHDRSERVER::Fld::SISPCODE())) return true;
    // Opened on the customer code order, which the search by SISTOCKIST below depends on.
    rt::Ref<DBFSERVER> customers =
        tables::open_checked(names::tables_common::cls::CUSTOMER(), names::CUSTOMER::Tag::CU_CD(), true);
    // Without the customer table the headers stay unfilled, and the caller still gets true, so the
    // upgrade goes on.
    if (!customers) return true;
    customers->SUSPENDNOTIFICATION({});
    tables::each_record(*this, [&] {
        customers->seek(get(::names::INVHDRSERVER::Fld::SISTOCKIST()), false);
        // A record that cannot be locked is skipped and the rest are still filled.
        if (!RECLOCK(Value())) return;
        put(::names::INVHDRSERVER::Fld::SISPCODE(), customers->get(names::CUSTOMER::Fld::CUSPCODE()));
        put(::names::INVHDRSERVER::Fld::SICASHDT(), get(::names::INVHDRSERVER::Fld::SIDATE()));
        // Only cash bills get an amount, the net amount plus the other adjustment; it is the
        // figure SICASHAMT would work out for a bill that has none stored.
        if (tables::field_text(*this, ::names::INVHDRSERVER::Fld::SICASHCR()) == "C")
            put(::names::INVHDRSERVER::Fld::SICASHAMT(),
                Value(tables::num(get(::names::INVHDRSERVER::Fld::SINETAMT())) +
                      tables::num(get(::names::INVHDRSERVER::Fld::SIOTHADJ()))));
        COMMITANDUNLOCK();
    });
    customers->CLOSE();
    return true;
}

// The letter must be stored before the base PREINIT runs, so that anything asking for FIELDDESC
// from then on gets this kind's columns.
Value INVHDRSERVER::set_family(const char* letter) {
    INVSR = letter;
    return PDBFSERVER::PREINIT({});
}

void INVHDRSERVER::fill_modify_date(const Value& old, const char* text) {
    // The old structure lists stored names, so the cash memo has to be tested for CMMODIFYDT.
    // Writing goes through the SI symbol for all kinds.
    const rt::Symbol& field =
        INVSR == "C" ? ::names::CMHDR::Fld::CMMODIFYDT() : ::names::INVHDRSERVER::Fld::SIMODIFYDT();
    if (tables::had_field(old, field)) return;
    tables::upgrade_step(*this, text, 4, [this] {
        // Old headers get their own invoice date as modify date, not the day of the upgrade.
        tables::replace_all(*this, ::names::INVHDRSERVER::Fld::SIMODIFYDT(),
                            [this] { return get(::names::INVHDRSERVER::Fld::SIDATE()); });
    });
}

void INVHDRSERVER::fill_modify_time(const Value& old, const char* text, bool clock_per_record) {
    const rt::Symbol& field =
        INVSR == "C" ? ::names::CMHDR::Fld::CMMODIFYTM() : ::names::INVHDRSERVER::Fld::SIMODIFYTM();
    if (tables::had_field(old, field)) return;
    // Taken once before the step, so that all records get the same time unless clock_per_record
    // asks for a fresh reading for each of them.
    const std::string now = rt::time_of_day();
    tables::upgrade_step(*this, text, 4, [&] {
        tables::replace_all(*this, ::names::INVHDRSERVER::Fld::SIMODIFYTM(),
                            [&] { return Value(clock_per_record ? rt::time_of_day() : now); });
    });
}

// The letter decides the stored prefix and the posting flag, and it becomes part of the ledger
// series in SINETPAYAMT.
Value SIHDR::PREINIT(rt::Args) { return set_family("S"); }
Value SI2HDR::PREINIT(rt::Args) { return set_family("A"); }
Value TOHDR::PREINIT(rt::Args) { return set_family("O"); }
Value CMHDR::PREINIT(rt::Args) { return set_family("C"); }

// Fills the sales persons first, on the table opened in natural order, and closes it before the
// stamp steps. If the table cannot be opened the first part is skipped, but the stamps are still
// tried.
Value INVHDRSERVER::sales_persons_and_modify_stamps(const Value& old, bool clock_per_record) {
    if (tables::open_self_natural(*this)) {
        UPDATESPCODEBYCUSTOMER(old);
        tables::close_self(*this);
    }
    fill_modify_date(old, "Updating  modify date Please Wait....");
    fill_modify_time(old, "Updating  modify time Please Wait....", clock_per_record);
    return Value(true);
}

// The agent variant's marker for the conversion of its old sale invoices,
// the sales persons from the customers and the modify date and time.
Value SIHDR::POSTCHANGE(rt::Args a) {
    // The marker is an empty file; its existence is the whole message. It is written only with
    // both flags set and an old layout without the cash discount rate, and a failed write does not
    // stop the upgrade.
    if (tables::kn_flag(names::KNCONSTCLASS::Msg::CNFFLAG()) && tables::kn_flag(names::KNCONSTCLASS::Msg::ZUDFLAG()) &&
        !tables::had_field(a[0], ::names::INVHDRSERVER::Fld::SICDISCRT()))
        (void)os::write_file(DEFAULTDIR(core::CompanyFiles::ZUDOS2WN_DBF), "");
    return sales_persons_and_modify_stamps(a[0], false);
}

// Passes true, so each header gets the clock time at which it was filled; the other sale kinds
// give all records one time.
Value SI2HDR::POSTCHANGE(rt::Args a) { return sales_persons_and_modify_stamps(a[0], true); }

Value TOHDR::POSTCHANGE(rt::Args a) { return sales_persons_and_modify_stamps(a[0], false); }

// The cash memos' discount moves to the trade discount and the cash/credit
// letter follows the cash paid when the upgrade adds the second discount;
// then the modify date and time.
Value CMHDR::POSTCHANGE(rt::Args a) {
    // Tested by the stored name CMDISC1. Once the column exists this block must not run again,
    // since it would move discounts entered later.
    if (!tables::had_field(a[0], names::CMHDR::Fld::CMDISC1()) && tables::open_self_natural(*this)) {
        const double eps = util::epsilon();
        tables::each_record(*this, [&] {
            // Read before anything is written, because the column is set to 0 below.
            const double discount = tables::num(get(::names::INVHDRSERVER::Fld::SIDISCOUNT()));
            if (!RECLOCK(Value())) return;
            // The old column is cleared after the copy so that the discount is not held in both
            // places. A zero discount leaves SIDISCTPR as it is.
            if (discount != 0) {
                put(::names::INVHDRSERVER::Fld::SIDISCTPR(), Value(discount));
                put(::names::INVHDRSERVER::Fld::SIDISCOUNT(), Value(0));
            }
            const double unpaid = tables::num(get(::names::INVHDRSERVER::Fld::SINETAMT())) -
                                  tables::num(get(::names::INVHDRSERVER::Fld::SICASHAMT()));
            // Net 100 with 60 in cash leaves 40 unpaid and gives R; an equal or larger cash amount
            // gives C. The small tolerance keeps a rounding remainder from turning a paid memo
            // into R.
            put(::names::INVHDRSERVER::Fld::SICASHCR(), Value(unpaid >= eps ? "R" : "C"));
            COMMITANDUNLOCK();
        });
        tables::close_self(*this);
    }
    fill_modify_date(a[0], "Updating Cmhdr modify date Please Wait....");
    fill_modify_time(a[0], "Updating Cmhdr modify time Please Wait....", false);
    return Value(true);
}

// ---- PINVHDRSERVER -------------------------------------------------------------------------

rt::Array PINVHDRSERVER::FIELDDESC() {
    rt::Array out;
    // Only transfers in, letter I, have the posting flag. Both documents store their columns under
    // PI, so the stored name is used unchanged and no prefix is exchanged.
    for (const core::FieldDecl& f : PINVHDRSERVER_decl::kFields)
        if (INVSR == "I" || std::string_view(f.symbol) != "PIPOSTING")
            out.add(Value(rt::Array{Value(rt::Symbol(f.symbol)), Value(f.stored), core::make_field_spec(f.spec),
                                    Value(f.caption)}));
    return out;
}

// The modify date and time that an older layout lacked.
Value PINVHDRSERVER::POSTCHANGE(rt::Args a) {
    // The two stamps are tested separately, so a file that already has one of them gets only the
    // other. The date is copied from each document's own date.
    if (!tables::had_field(a[0], names::PINVHDRSERVER::Fld::PIMODIFYDT()))
        tables::upgrade_step(*this, "Updating  modify date Please Wait....", 4, [&] {
            tables::replace_all(*this, names::PINVHDRSERVER::Fld::PIMODIFYDT(),
                                [this] { return get(names::PINVHDRSERVER::Fld::PIDATE()); });
        });
    if (!tables::had_field(a[0], names::PINVHDRSERVER::Fld::PIMODIFYTM())) {
        // One reading of the clock serves all records of the step.
        const Value now(rt::time_of_day());
        tables::upgrade_step(*this, "Updating  modify time Please Wait....", 4, [&] {
            tables::replace_all(*this, names::PINVHDRSERVER::Fld::PIMODIFYTM(), [&] { return now; });
        });
    }
    return Value(true);
}

Value PIHDR::PREINIT(rt::Args) {
    // Set before the base PREINIT, as FIELDDESC leaves out the posting flag for any letter but I.
    INVSR = "P";
    return PDBFSERVER::PREINIT({});
}

Value TIHDR::PREINIT(rt::Args) {
    INVSR = "I";
    return PDBFSERVER::PREINIT({});
}

// ---- Registration --------------------------------------------------------------------------

const rt::Class& INVHDRSERVER::static_class() {
    using T = INVHDRSERVER;
    // Registered without a table declaration: the shared base has no file or tags of its own,
    // those belong to the classes built on it. The static is made once, on the first call.
    static const rt::Class& c = rt::ClassDef<T>("INVHDRSERVER", PDBFSERVER::static_class())
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& SIHDR::static_class() {
    // Naming the parent through its static_class builds it first. The table passed here adds only
    // the index tags; the columns come from the inherited FIELDDESC.
    static const rt::Class& c = core::table_class<SIHDR>("SIHDR", INVHDRSERVER::static_class(), SIHDR_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& SI2HDR::static_class() {
    static const rt::Class& c = core::table_class<SI2HDR>("SI2HDR", INVHDRSERVER::static_class(), SI2HDR_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& TOHDR::static_class() {
    static const rt::Class& c = core::table_class<TOHDR>("TOHDR", INVHDRSERVER::static_class(), TOHDR_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& SIEXPORT::static_class() {
    // The export copies have fixed columns, all given in kTable, so they need neither INVSR nor
    // FIELDDESC.
    static const rt::Class& c = tables::dbf_table_class<SIEXPORT>("SIEXPORT", SIEXPORT_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& S2EXPORT::static_class() {
    static const rt::Class& c = tables::dbf_table_class<S2EXPORT>("S2EXPORT", S2EXPORT_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& TOEXPORT::static_class() {
    static const rt::Class& c = tables::dbf_table_class<TOEXPORT>("TOEXPORT", TOEXPORT_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& PEXPORT::static_class() {
    static const rt::Class& c = tables::dbf_table_class<PEXPORT>("PEXPORT", PEXPORT_decl::kTable).build();
    return c;
}

const rt::Class& TIEXPORT::static_class() {
    static const rt::Class& c = tables::dbf_table_class<TIEXPORT>("TIEXPORT", TIEXPORT_decl::kTable).build();
    return c;
}

const rt::Class& CMEXPORT::static_class() {
    static const rt::Class& c = tables::dbf_table_class<CMEXPORT>("CMEXPORT", CMEXPORT_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& CMHDR::static_class() {
    static const rt::Class& c = core::table_class<CMHDR>("CMHDR", INVHDRSERVER::static_class(), CMHDR_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& PINVHDRSERVER::static_class() {
    static const rt::Class& c = rt::ClassDef<PINVHDRSERVER>("PINVHDRSERVER", PDBFSERVER::static_class())
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& PIHDR::static_class() {
    // The cast turns the pointer into one to a PIHDR member that takes no arguments and returns an
    // array, which also works for a method inherited from PINVHDRSERVER.
    static const rt::Class& c = core::table_class<PIHDR>("PIHDR", PINVHDRSERVER::static_class(), PIHDR_decl::kTable)
                                    .access("FIELDDESC", static_cast<rt::Array (PIHDR::*)()>(&PIHDR::FIELDDESC))
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& TIHDR::static_class() {
    static const rt::Class& c = core::table_class<TIHDR>("TIHDR", PINVHDRSERVER::static_class(), TIHDR_decl::kTable)
                                    .access("FIELDDESC", static_cast<rt::Array (TIHDR::*)()>(&TIHDR::FIELDDESC))
                                    .declared()
                                    .build();
    return c;
}

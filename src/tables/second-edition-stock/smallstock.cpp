/*
 * Lays out the smaller stock tables and implements their upgrade steps, column aliases, computed
 * columns and class objects. Each table has a namespace whose fields, orders and index file are
 * joined in kTable, which static_class() hands to core::table_class. Around a table change,
 * PRECHANGE saves the entry numbers and POSTCHANGE restores them through the same kNumbers, so the
 * two work as a pair and in that order. The view classes have no layout of their own: they point
 * CNAME at the parent's file and add figures worked out from the current row.
 */
#include "tables/second-edition-stock/smallstock.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/kit/selftable.h"
#include "tables/kit/times.h"
#include "tables/kit/values.h"
#include "tables/second-edition-stock/entrynumbers.h"
#include "tables/second-edition-stock/names.cls.h"
#include "tables/second-edition-stock/smallstock.names.h"
#include "util/words.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace C_SRTSTK_decl {

// A row is the column's name, its field type and its caption. The type is given as the address of
// a name function, not as the result of calling it, which lets the whole table be constexpr. The
// column names must stay spelled as in names::C_SRTSTK::Fld, since the methods reach the columns
// through those symbols.
constexpr core::FieldDecl kFields[] = {
    {"SSTSR", &fsc::CHARACTER1, "Series"},          {"SSTSSR", &fsc::CHARACTER1, "Invoice Series"},
    {"SSTINVNO", &fsc::NUMERIC6, "Invoice No."}, {"SSDATE", &dbfsc::DATEFS, "Invoice Date"},
    {"PDCD", &fsc::CHARACTER12, "Product Code"},     {"INVQTY", &fsc::NUMERIC6, "Invoice Qty"},
    {"STOCKQTY", &fsc::NUMERIC6, "Stock Qty"},
};
// DTOS turns the date into year, month, day text, so the rows of one product stand together in
// date order: 5 March 2001 gives "20010305", which sorts before "20010401".
constexpr core::TagDecl kTags[] = {{"SST_PD", "PDCD+DTOS(SSDATE)"}};
constexpr core::IndexDecl kIndexes[] = {{"C_SRTSTK.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

// PRECHANGE and POSTCHANGE both take this one object, so the side file and the column list cannot
// differ between saving and restoring. It is const and not constexpr because the column symbols
// come from ordinary function calls.
const tables::EntryNumbers kNumbers{"SEQSRT.DBF",
                                    {::names::C_SRTSTK::Fld::SSTINVNO()},
                                    "Appending C_SRTSTK Invoice No Please Wait ",
                                    "Updating C_SRTSTK Invoice No Please Wait.... "};

}  // namespace C_SRTSTK_decl

namespace C_STOCK1_decl {

constexpr core::FieldDecl kFields[] = {
    {"STSR", &fsc::CHARACTER1, "Series"},           {"STSEQSR", &fsc::CHARACTER1, "Entry Series"},
    {"STSEQNO", &fsc::NUMERIC6, "Entry No."},    {"STISEQNO", &fsc::CHARACTER2, "Sequence No."},
    {"SHSSR", &fsc::CHARACTER1, "Invoice Series"}, {"SHINVNO", &fsc::NUMERIC6, "Invoice No."},
};
// The number is padded with zeros because the key is text: 9 and 10 become "000009" and "000010"
// and sort as numbers do. A seek needs the same layout, so series A, entry series B, number 42 and
// sequence 01 make "AB00004201".
constexpr core::TagDecl kTags[] = {{"ST1_NO", "STSR+STSEQSR+PadL(STSEQNO,6,'0')+STISEQNO", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"C_STOCK1.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

// Two number columns are carried through the change here, the stock entry's own and the invoice's;
// the other tables with a kNumbers carry one.
const tables::EntryNumbers kNumbers{"SEQST1.DBF",
                                    {::names::C_STOCK1::Fld::STSEQNO(), ::names::C_STOCK1::Fld::SHINVNO()},
                                    "Appending C_STOCK1 Invoice No Please Wait ",
                                    "Updating C_STOCK1 Invoice No Please Wait.... "};

}  // namespace C_STOCK1_decl

namespace C_FHHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"FHSR", &fsc::CHARACTER1, "Series"},
    {"FHSSR", &fsc::CHARACTER1, "Entry Series"},
    {"FHSEQNO", &fsc::NUMERIC6, "Entry No."},
    {"DOCNAME", &fsc::CHARACTER40, "Document Name"},
    {"FHDATE", &dbfsc::DATEFS, "Entry Date"},
    {"REFNO", &fsc::CHARACTER10, "Reference No."},
    {"REFDATE", &dbfsc::DATEFS, "Reference Date"},
    {"SUPCD", &fsc::CHARACTER7, "Supplier Code"},
    {"ADDR1", &fsc::CHARACTER30, "Address1"},
    {"ADDR2", &fsc::CHARACTER30, "Address2"},
    {"RATEFLAG", &fsc::CHARACTER1, "Value On"},
    {"AL1TYPE", &fsc::CHARACTER1, "Add/Less Flag1"},
    {"AL1DESC", &fsc::CHARACTER30, "Description1"},
    {"AL1AMT", &fsc::NUMERIC8_2, "Add/Less Amount1"},
    {"AL1RSPER", &fsc::CHARACTER1, "Rs1/Per1"},
    {"AL2TYPE", &fsc::CHARACTER1, "Add/Less Flag2"},
    {"AL2DESC", &fsc::CHARACTER30, "Description2"},
    {"AL2AMT", &fsc::NUMERIC8_2, "Add/Less Amount2"},
    {"AL2RSPER", &fsc::CHARACTER1, "Rs2/Per2"},
    {"URCD", &fsc::CHARACTER5, "User Code"},
    {"FHTIME", &fsc::CHARACTER5, "Invoice Time"},
    {"FHMODIFYDT", &dbfsc::DATEFS, "Modified Date"},
    {"FHMODIFYTM", &fsc::CHARACTER8, "Modified Time"},
};
// FH_NO finds a form by its number, and FH_SR has the same key with the supplier in front, so it
// lists one supplier's forms by number. FH_SUP and FH_DT hold the same two parts in opposite
// order: dates within a supplier, or suppliers within a date.
constexpr core::TagDecl kTags[] = {
    {"FH_NO", "FHSR+FHSSR+PadL(FHSEQNO,6,'0')", "", core::kKeyBlock},
    {"FH_SUP", "SUPCD+DTOS(FHDATE)", "", core::kKeyBlock},
    {"FH_DT", "DToS(FHDATE)+SUPCD", "", core::kKeyBlock},
    {"FH_SR", "SUPCD+FHSR+FHSSR+PadL(FHSEQNO,6,'0')", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"C_FHHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

const tables::EntryNumbers kNumbers{"SEQFDH.DBF",
                                    {::names::C_FHHDR::Fld::FHSEQNO()},
                                    "Appending C_FHHDR Invoice NoPlease Wait ",
                                    "Updating C_FHHDR Invoice No Please Wait.... "};

}  // namespace C_FHHDR_decl

namespace C_OPSTK_decl {

constexpr core::FieldDecl kFields[] = {
    {"PDCD", &fsc::CHARACTER12, "Product Code"},
    {"BHNO", &fsc::BNOWIDTHFS, "Batch No."},
    {"SUPCD", &fsc::CHARACTER7, "Supplier Code"},
    {"PHSEQNO", &fsc::CHARACTER10, "Bill No."},
    {"PHDATE", &dbfsc::DATEFS, "Bill Date"},
    {"TOTQTY", &fsc::NUMERIC8, "Total Qty"},
    {"OPQTY", &fsc::NUMERIC8, "Opening Qty"},
    {"PURRT", &fsc::RATEFS, "Purchase Rate"},
    {"STRATE", &fsc::NUMERIC5_2, "Sale Tax%"},
    {"STPERQTY", &fsc::NUMERIC8_3, "Sale Tax Per Unit"},
    {"REMARK", &fsc::CHARACTER30, "Ramark"},
};
// The product code comes first, so the batches of one product are neighbours. Character columns of
// a DBF file have a fixed width, which keeps the batch part at the same place in each key.
constexpr core::TagDecl kTags[] = {{"OP_PB", "PDCD+BHNO"}};
constexpr core::IndexDecl kIndexes[] = {{"C_OPSTK.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace C_OPSTK_decl

// The valuation tables name index files that are not named after them; the
// compound index opened and built is the one named after the table.
namespace C_SVHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"SHSEQNO", &fsc::NUMERIC6, "Entry No."},
    {"SHDATE", &dbfsc::DATEFS, "Entry Date"},
    {"GPCD", &fsc::CHARACTER7, "Group Code"},
    {"PURVAL", &fsc::NUMERIC13_2, "Purchase Value"},
    {"DISCVAL", &fsc::NUMERIC13_2, "Discount Value"},
    {"TAXVAL", &fsc::NUMERIC13_2, "Tax Value"},
    {"AMOUNT", &fsc::NUMERIC13_2, "Amount"},
    {"VALRATE", &fsc::CHARACTER1, "Valuation On"},
};
// The key is the bare numeric column, so a seek in this order takes a number; the orders of the
// two detail tables take text padded with zeros.
constexpr core::TagDecl kTags[] = {{"SH_NO", "SHSEQNO", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"SVHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace C_SVHDR_decl

namespace C_SVDTL1_decl {

// The last row has one string more than the others: the column is named FLAG and SV1FLAG stands
// beside it. The code here reads it as FLAG.
constexpr core::FieldDecl kFields[] = {
    {"SV1SEQNO", &fsc::NUMERIC6, "Entry No."},
    {"SV1ISEQNO", &fsc::CHARACTER2, "Sequence No."},
    {"PDCD", &fsc::CHARACTER12, "Product Code"},
    {"CONVFACTOR", &fsc::NUMERIC4, "Conversion Factor"},
    {"QTY", &fsc::NUMERIC12_4, "Quantity"},
    {"BASEQTY", &fsc::NUMERIC12_4, "Base Qty"},
    {"FREEQTY", &fsc::NUMERIC12_4, "Free Qty"},
    {"NPRICE", &fsc::NUMERIC12_4, "Net Rate"},
    {"PURVAL", &fsc::NUMERIC13_2, "Purchase Value"},
    {"DISCVAL", &fsc::NUMERIC13_2, "Discount Value"},
    {"TAXVAL", &fsc::NUMERIC13_2, "Tax Value"},
    {"AMOUNT", &fsc::NUMERIC13_2, "Amount"},
    {"FLAG", "SV1FLAG", &fsc::CHARACTER1, "Scheme Flag"},
};
constexpr core::TagDecl kTags[] = {{"SV1_NO", "PadL(SV1SEQNO,6,\"0\")+SV1ISEQNO", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"SVDTL1.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace C_SVDTL1_decl

namespace C_SVDTL2_decl {

// BASEQTY and FREEQTY must keep the names they have in C_SVDTL1, because both tables print them
// through the same helper, qx_smallstock::scheme.
constexpr core::FieldDecl kFields[] = {
    {"SV2SEQNO", &fsc::NUMERIC6, "Entry No."},
    {"SV2ISEQNO", &fsc::CHARACTER2, "Sequence No."},
    {"SV2SR", &fsc::CHARACTER1, "Series"},
    {"PHSSR", &fsc::CHARACTER1, "Purchase Inv. Series"},
    {"PHSEQNO", &fsc::CHARACTER5, "Purchase Inv. No."},
    {"PDCD", &fsc::CHARACTER12, "Product Code"},
    {"BHNO", &fsc::BNOWIDTHFS, "Batch No."},
    {"QTY", &fsc::NUMERIC12_4, "Quantity"},
    {"BASEQTY", &fsc::NUMERIC12_4, "Base Qty"},
    {"FREEQTY", &fsc::NUMERIC12_4, "Free Qty"},
    {"PPRICE", &fsc::RATEFS, "Purchase Rate"},
    {"NPRICE", &fsc::RATEFS, "Net Rate"},
    {"DISC", &fsc::NUMERIC7_3, "Discount"},
    {"TXCD", &fsc::CHARACTER7, "Tax Type"},
    {"PURVAL", &fsc::NUMERIC12_2, "Purchase Value"},
    {"DISCVAL", &fsc::NUMERIC12_2, "Discount Value"},
    {"TAXVAL", &fsc::NUMERIC12_2, "Tax Value"},
    {"AMOUNT", &fsc::NUMERIC12_2, "Amount"},
};
constexpr core::TagDecl kTags[] = {{"SV2_NO", "PadL(SV2SEQNO,6,\"0\")+SV2ISEQNO", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"SVDTL2.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace C_SVDTL2_decl

namespace qx_smallstock {

// Serves both detail tables: the symbols are taken from C_SVDTL1's scope, but a column is found by
// its name, and C_SVDTL2 has columns of the same names. The picture has seven places and no
// decimals. A base of 10 and a free quantity of 2 joined by "+" give "     10+      2".
std::string scheme(DBFSERVER& t, const char* joint) {
    return rt::transform(t.get(::names::C_SVDTL1::Fld::BASEQTY()), "9999999") + joint +
           rt::transform(t.get(::names::C_SVDTL1::Fld::FREEQTY()), "9999999");
}

}  // namespace qx_smallstock

// The class is named by its symbol here, while POSTCHANGE passes the object itself. TRUE is
// returned once the helper comes back; its outcome is not reported to the caller.
Value C_SRTSTK::PRECHANGE(rt::Args a) {
    tables::save_entry_numbers(names::tables_second_edition_stock::cls::C_SRTSTK(), C_SRTSTK_decl::kNumbers, a[0]);
    return Value(true);
}

// Counterpart of PRECHANGE: it has numbers to put back only if that step saved them under the same
// kNumbers.
Value C_SRTSTK::POSTCHANGE(rt::Args a) {
    tables::restore_entry_numbers(*this, C_SRTSTK_decl::kNumbers, a[0]);
    return Value(true);
}

Value C_STOCK1::PRECHANGE(rt::Args a) {
    tables::save_entry_numbers(names::tables_second_edition_stock::cls::C_STOCK1(), C_STOCK1_decl::kNumbers, a[0]);
    return Value(true);
}

Value C_STOCK1::POSTCHANGE(rt::Args a) {
    tables::restore_entry_numbers(*this, C_STOCK1_decl::kNumbers, a[0]);
    return Value(true);
}

// PARTYCD is a second name for SUPCD, so code that asks a table for its party code need not know
// the column. Reading and writing both go to SUPCD and nothing is stored apart from it.
Value C_FHHDR::PARTYCD() { return get(::names::C_FHHDR::Fld::SUPCD()); }
Value C_FHHDR::SET_PARTYCD(const Value& v) { return FIELDPUT(Value(::names::C_FHHDR::Fld::SUPCD()), v); }

Value C_FHHDR::PRECHANGE(rt::Args a) {
    tables::save_entry_numbers(names::tables_second_edition_stock::cls::C_FHHDR(), C_FHHDR_decl::kNumbers, a[0]);
    return Value(true);
}

// The steps depend on their order. The defaults are written first, within an opening of their own;
// the entry numbers come next; the time and modify stamps come last, and the modify time is built
// from FHTIME, so FHTIME must be filled before it.
Value C_FHHDR::POSTCHANGE(rt::Args a) {
    const Value& old = a[0];
    // When the table cannot be opened this way the defaults are left out, but the steps below
    // still run. CLOSE() stands inside the block, so it is called only after a successful opening.
    if (tables::open_self_ordered(*this, false)) {
        tables::fill_empty(*this, ::names::C_FHHDR::Fld::FHSR(), Value("E"));
        tables::fill_empty(*this, ::names::C_FHHDR::Fld::FHSSR(), Value("A"));
        tables::fill_empty(*this, ::names::C_FHHDR::Fld::URCD(), Value("ADMIN"));
        CLOSE();
    }
    tables::restore_entry_numbers(*this, C_FHHDR_decl::kNumbers, old);
    // Taken once before the filling, so the same time is written however often the lambda runs.
    // The lambda holds it by reference and must therefore be finished before this method returns.
    const Value now(tables::time_hhmm());
    tables::fill_new_field(*this, old, ::names::C_FHHDR::Fld::FHTIME(), "Updating  time Please Wait....",
                           [&] { put(::names::C_FHHDR::Fld::FHTIME(), now); });
    // The modify date starts as the form's own entry date, not the day of the upgrade.
    tables::fill_new_field(*this, old, ::names::C_FHHDR::Fld::FHMODIFYDT(), "Updating  modify date Please Wait....",
                           [this] { put(::names::C_FHHDR::Fld::FHMODIFYDT(), get(::names::C_FHHDR::Fld::FHDATE())); });
    tables::fill_new_field(
        *this, old, ::names::C_FHHDR::Fld::FHMODIFYTM(), "Updating  modify time Please Wait....", [this] {
            // FHTIME has hours and minutes only, so the seconds are added to fill the
            // eight-character form: "14:05" becomes "14:05:00". Trimming first keeps blanks from
            // landing before the added part; a blank time gives just ":00".
            put(::names::C_FHHDR::Fld::FHMODIFYTM(),
                Value(rt::alltrim(rt::string_or_empty(get(::names::C_FHHDR::Fld::FHTIME()))) + ":00"));
        });
    return Value(true);
}

// The view reads its parent's table. CNAME is set before the parent's PREINIT is called, so that
// the parent's code already finds the file name in place.
Value FHHDR_SUPMST::PREINIT(rt::Args a) {
    CNAME = Value("C_FHHDR.DBF");
    return C_FHHDR::PREINIT(a);
}

// Unlike the other views, this one ignores its arguments and calls the parent with an empty list.
Value OPSTK_PDSUP::PREINIT(rt::Args) {
    CNAME = Value("C_OPSTK.DBF");
    return C_OPSTK::PREINIT({});
}

// Works on the current row and is calculated again at each call: an opening quantity of 40 at a
// purchase rate of 12.5 gives 500.
double OPSTK_PDSUP::OPQTYVAL() {
    return tables::num(get(names::C_OPSTK::Fld::OPQTY())) * tables::num(get(names::C_OPSTK::Fld::PURRT()));
}

// Uses the tax amount per unit, STPERQTY, and not the percentage in STRATE: 40 units at 1.25 give
// 50. A change of STRATE alone therefore leaves this figure as it was.
double OPSTK_PDSUP::STAXAMT() {
    return tables::num(get(names::C_OPSTK::Fld::OPQTY())) * tables::num(get(names::C_OPSTK::Fld::STPERQTY()));
}

std::string OPSTK_PDSUP::PHDATE99() { return DTOC2(get(names::C_OPSTK::Fld::PHDATE())); }

// Works from its arguments alone and neither reads nor writes the row: a rate of 250 at 4 percent
// gives 10. Storing the result in STPERQTY is left to the caller.
double OPSTK_PDSUP::GETSTAXPERQTY(const Value& rate, const Value& percent) {
    return tables::num(rate) * tables::num(percent) / 100;
}

// A master that was never assigned is nil and is skipped, so the view can be closed with one, both
// or neither set. The masters are held as plain values, hence the message send in place of a
// direct call. Only the result of closing the view itself is returned.
Value OPSTK_PDSUP::CLOSE() {
    if (!PD1MSTTBL.is_nil()) rt::send(PD1MSTTBL, dbf::msg::CLOSE());
    if (!SUPMSTTBL.is_nil()) rt::send(SUPMSTTBL, dbf::msg::CLOSE());
    return C_OPSTK::CLOSE();
}

std::string C_SVDTL1::SV1SCHEME() { return qx_smallstock::scheme(*this, "+"); }

// The flag is compared as a whole string with three one-character codes. An empty flag, or one
// that is none of the three, gives a blank text and not an error.
std::string C_SVDTL1::SV1STATUS() {
    std::string flag = rt::string_or_empty(get(::names::C_SVDTL1::Fld::FLAG()));
    const char* text = flag == "#"   ? "SCHEME NOT OK"
                       : flag == "$" ? "AMOUNT NOT OK"
                       : flag == "*" ? "Scheme & Amt Not Ok"
                                     : "";
    // Nineteen is the length of the longest text, "Scheme & Amt Not Ok"; the others are filled
    // with blanks, so a row without a flag still takes the full column width.
    return rt::padr(text, 19);
}

// INVSSR and INVSEQNO are further names for PHSSR and PHSEQNO. SV2ENTRYNO below reads the purchase
// through them, so a change of the columns behind them is made here alone.
Value C_SVDTL2::INVSSR() { return get(::names::C_SVDTL2::Fld::PHSSR()); }
Value C_SVDTL2::SET_INVSSR(const Value& v) { return FIELDPUT(Value(::names::C_SVDTL2::Fld::PHSSR()), v); }
Value C_SVDTL2::INVSEQNO() { return get(::names::C_SVDTL2::Fld::PHSEQNO()); }
Value C_SVDTL2::SET_INVSEQNO(const Value& v) { return FIELDPUT(Value(::names::C_SVDTL2::Fld::PHSEQNO()), v); }
std::string C_SVDTL2::SV2SCHEME() { return qx_smallstock::scheme(*this, " + "); }

Value CSVHDRDETAIL_SVDTL1::PREINIT(rt::Args a) {
    CNAME = Value("C_SVDTL1.DBF");
    return C_SVDTL1::PREINIT(a);
}

Value CSVDTL1DETAIL_SVDTL2::PREINIT(rt::Args a) {
    CNAME = Value("C_SVDTL2.DBF");
    return C_SVDTL2::PREINIT(a);
}

// An empty purchase number means the line came from no purchase, and the valuation basis then
// decides the word: "C" gives "OpStk", and anything else, an unset VALRATE included, gives
// "CurSt". VALRATE must therefore be assigned before this column is read. Both words have five
// characters and get one blank in front.
std::string CSVDTL1DETAIL_SVDTL2::SV2ENTRYNO() {
    Value number = INVSEQNO();
    std::string entry;
    if (number.is_empty())
        entry = rt::string_or_empty(VALRATE) == "C" ? "OpStk" : "CurSt";
    else
        entry = rt::string_or_empty(INVSSR()) + rt::padl(rt::alltrim(rt::string_or_empty(number)), 6, '0');
    // Seven characters of series and number keep their first six.
    return rt::padl(entry, 6);
}

// The class object is built at the first call and kept in a local static, which C++ initialises
// once even when threads meet there. Asking for the parent's static_class() in the same expression
// makes sure that the parent exists first.
const rt::Class& C_SRTSTK::static_class() {
    using T = C_SRTSTK;
    static const rt::Class& c = core::table_class<T>("C_SRTSTK", DBFSERVER::static_class(), C_SRTSTK_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& C_STOCK1::static_class() {
    using T = C_STOCK1;
    static const rt::Class& c = core::table_class<T>("C_STOCK1", DBFSERVER::static_class(), C_STOCK1_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& C_FHHDR::static_class() {
    using T = C_FHHDR;
    // The setter has a C++ name of its own, SET_PARTYCD, so it is tied to the name PARTYCD here;
    // the reading side is listed by RT_ACCESS in the header.
    static const rt::Class& c = core::table_class<T>("C_FHHDR", DBFSERVER::static_class(), C_FHHDR_decl::kTable)
                                    .declared()
                                    .assign("PARTYCD", &T::SET_PARTYCD)
                                    .build();
    return c;
}

const rt::Class& FHHDR_SUPMST::static_class() {
    using T = FHHDR_SUPMST;
    // A view is built with ClassDef and not with table_class, since it has no kTable: its layout
    // is the one its parent, C_FHHDR, was built with.
    static const rt::Class& c = rt::ClassDef<T>("FHHDR_SUPMST", C_FHHDR::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& C_OPSTK::static_class() {
    // There is no declared() in this chain: the class lists no methods, accesses or instance
    // variables in the header. The same holds for C_SVHDR; if members are listed there later, the
    // chain has to follow the other classes.
    static const rt::Class& c =
        core::table_class<C_OPSTK>("C_OPSTK", DBFSERVER::static_class(), C_OPSTK_decl::kTable).build();
    return c;
}

const rt::Class& OPSTK_PDSUP::static_class() {
    using T = OPSTK_PDSUP;
    static const rt::Class& c = rt::ClassDef<T>("OPSTK_PDSUP", C_OPSTK::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& C_SVHDR::static_class() {
    static const rt::Class& c =
        core::table_class<C_SVHDR>("C_SVHDR", DBFSERVER::static_class(), C_SVHDR_decl::kTable).build();
    return c;
}

const rt::Class& C_SVDTL1::static_class() {
    using T = C_SVDTL1;
    static const rt::Class& c = core::table_class<T>("C_SVDTL1", DBFSERVER::static_class(), C_SVDTL1_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& C_SVDTL2::static_class() {
    using T = C_SVDTL2;
    // Both aliases need an assign entry besides their access, or a write by the names INVSSR and
    // INVSEQNO would have no setter to go to. SV2SCHEME is computed and has none.
    static const rt::Class& c = core::table_class<T>("C_SVDTL2", DBFSERVER::static_class(), C_SVDTL2_decl::kTable)
                                    .declared()
                                    .assign("INVSSR", &T::SET_INVSSR)
                                    .assign("INVSEQNO", &T::SET_INVSEQNO)
                                    .build();
    return c;
}

const rt::Class& CSVHDRDETAIL_SVDTL1::static_class() {
    using T = CSVHDRDETAIL_SVDTL1;
    static const rt::Class& c = rt::ClassDef<T>("CSVHDRDETAIL_SVDTL1", C_SVDTL1::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& CSVDTL1DETAIL_SVDTL2::static_class() {
    using T = CSVDTL1DETAIL_SVDTL2;
    static const rt::Class& c = rt::ClassDef<T>("CSVDTL1DETAIL_SVDTL2", C_SVDTL2::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

/*
 * Declares the order, counter and cash-list tables and works out values that their records do not
 * hold in plain form. Constant field and tag lists go through static_class into runtime classes,
 * and some lists serve two tables. The order tables and C_COUNTER carry their entry numbers over a
 * structure change, with PRECHANGE before it and POSTCHANGE after it sharing one kNumbers object
 * per table. The cash lists store just an invoice number and a flag, and answer further fields
 * through functions registered with the class.
 */
#include "tables/second-edition-sales/orders.h"

#include <algorithm>
#include <functional>

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/values.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/orders.names.h"
#include "tables/second-edition-sales/sihdr.names.h"
#include "tables/second-edition-stock/entrynumbers.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace C_ORDHDR_decl {

// The tag expressions repeat these names as text, so both lists must change together.
constexpr core::FieldDecl kFields[] = {
    {"ORDSR", &fsc::CHARACTER1, "Series"},
    {"ORDSSR", &fsc::CHARACTER1, "Entry Series"},
    {"ORDSEQNO", &fsc::NUMERIC6, "Entry No."},
    {"DOCNAME", &fsc::CHARACTER40, "Document Name"},
    {"ORDDATE", &dbfsc::DATEFS, "Entry Date"},
    {"REFNO", &fsc::CHARACTER10, "Reference No."},
    {"REFDATE", &dbfsc::DATEFS, "Reference Date"},
    {"CUCD", &fsc::CHARACTER7, "Party Code"},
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
};
// ORD_NO runs through all parties by number, while ORD_SR puts the party first, so that one
// party's orders stand together. The number is padded to six digits because the keys compare as
// text: 000009 comes before 000010.
constexpr core::TagDecl kTags[] = {
    {"ORD_NO", "ORDSR+ORDSSR+PadL(ORDSEQNO,6,'0')", "", core::kKeyBlock},
    {"ORD_CU", "CUCD+DTOS(ORDDATE)", "", core::kKeyBlock},
    {"ORD_DT", "DToS(ORDDATE)+CUCD", "", core::kKeyBlock},
    {"ORD_SR", "CUCD+ORDSR+ORDSSR+PadL(ORDSEQNO,6,'0')", "", core::kKeyBlock},
    {"ORD_REF", "CUCD+REFNO+DToS(REFDATE)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"C_ORDHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

const tables::EntryNumbers kNumbers{"SEQODH.DBF",
                                    {::names::C_ORDHDR::Fld::ORDSEQNO()},
                                    "Appending C_ORDHDR Invoice No Please Wait ",
                                    "Updating C_ORDHDR Invoice No Please Wait.... "};

}  // namespace C_ORDHDR_decl

namespace C_ORDDTL_decl {

// The date and the customer code are held in each line as well as in the header, which lets ORD_CU
// index the lines without reading the header.
constexpr core::FieldDecl kFields[] = {
    {"ORDSR", &fsc::CHARACTER1, "Series"},
    {"ORDSSR", &fsc::CHARACTER1, "Entry Series"},
    {"ORDSEQNO", &fsc::NUMERIC6, "Entry No."},
    {"ORDDATE", &dbfsc::DATEFS, "Entry Date"},
    {"CUCD", &fsc::CHARACTER7, "Customer Code"},
    {"PDCD", &fsc::CHARACTER12, "Product Code"},
    {"QTY1", &fsc::NUMERIC8_2, "Total Qty1"},
    {"QTY2", &fsc::NUMERIC8_2, "Total Qty2"},
    {"RATE", &fsc::RATEFS, "Rate"},
    {"SUPPLIED", &fsc::LOGICALFS, "Supplied to Customer"},
    {"INVDATE", &dbfsc::DATEFS, "Supplied On"},
    {"ORDISEQNO", &fsc::NUMERIC6, "Seq.No."},
};
// ORD_IN is a bare number and needs no padding; the padded number in ORD_NO is part of a text key.
constexpr core::TagDecl kTags[] = {
    {"ORD_NO", "ORDSR+ORDSSR+PadL(ORDSEQNO,6,'0')", "", core::kKeyBlock},
    {"ORD_CU", "CUCD+DTOS(ORDDATE)", "", core::kKeyBlock},
    {"ORD_PD", "ORDSR+PDCD"},
    {"ORD_IN", "ORDISEQNO", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"C_ORDDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

const tables::EntryNumbers kNumbers{"SEQODD.DBF",
                                    {::names::C_ORDDTL::Fld::ORDSEQNO()},
                                    "Appending C_ORDDTL Invoice No Please Wait ",
                                    "Updating C_ORDDTL Invoice No Please Wait.... "};

}  // namespace C_ORDDTL_decl

namespace C_COUNT_decl {

// C_COUNTER has the same columns and tags in a file of its own.
constexpr core::FieldDecl kFields[] = {
    {"SEQNO", &fsc::NUMERIC6, "Sequence No"},
    {"SDATE", &dbfsc::DATEFS, "Date"},
    {"PTNAME", &fsc::CHARACTER40, "Patient Name"},
    {"URCD", &fsc::CHARACTER5, "User Code"},
    {"SSEQNO", &fsc::CHARACTER2, "Seq.No"},
    {"CTIME", &fsc::CHARACTER15, "Time "},
    {"PMTRCD", &fsc::CHARACTER1, "Payment Received Flag"},
    {"DUEAMT", &fsc::NUMERIC12_2, "Amount"},
};
// Both counter tables use these tags, so an expression may name only columns of the shared list
// above.
constexpr core::TagDecl kTags[] = {
    {"CO_NO", "PadL(SEQNO,6,'0')+SSEQNO", "", core::kKeyBlock},
    {"CO_US", "URCD+DTOS(SDATE)", "", core::kKeyBlock},
    {"CO_DT", "DTOS(SDATE)+URCD+PadL(SEQNO,6,'0')+SSEQNO", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"C_COUNT.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace C_COUNT_decl

namespace C_COUNTER_decl {

// Only the index file's name is new here. A change to the columns or tags of C_COUNT_decl changes
// this table too.
constexpr core::IndexDecl kIndexes[] = {{"C_COUNTER.CDX", C_COUNT_decl::kTags}};
constexpr core::TableDecl kTable{C_COUNT_decl::kFields, kIndexes};

// The field symbol is taken from C_COUNT because the two tables share their columns.
const tables::EntryNumbers kNumbers{"SEQCON.DBF",
                                    {::names::C_COUNT::Fld::SEQNO()},
                                    "Appending C_COUNTER Invoice NoPlease Wait ",
                                    "Updating C_Counter Invoice No Please Wait.... "};

}  // namespace C_COUNTER_decl

namespace CASHDTLC_decl {

constexpr core::FieldDecl kFields[] = {
    {"INVNO", &fsc::CHARACTER10, "Invoice No With series"},
    {"RECFLAG", &dbfsc::LOGICFS, "Flag"},
};
// CI_DT sorts by invoice number, not by a date. CCASHDTL uses the same two tags, so INVNO and
// RECFLAG must exist in both tables.
constexpr core::TagDecl kTags[] = {
    {"CI_DT", "INVNO", "", core::kKeyBlock},
    {"CI_RE", "RECFLAG", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"CASHDTLC.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace CASHDTLC_decl

namespace CCASHDTL_decl {

// A list of its own because INVNO is one character narrower than in CASHDTLC.
constexpr core::FieldDecl kFields[] = {
    {"INVNO", &fsc::CHARACTER9, "Invoice No With series"},
    {"RECFLAG", &dbfsc::LOGICFS, "Flag"},
};
constexpr core::IndexDecl kIndexes[] = {{"CCASHDTL.CDX", CASHDTLC_decl::kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace CCASHDTL_decl

// Must run before the structure changes, while the old numbers can still be read. The answer is
// true once the helper returns.
Value C_ORDHDR::PRECHANGE(rt::Args a) {
    tables::save_entry_numbers(names::tables_second_edition_sales::cls::C_ORDHDR(), C_ORDHDR_decl::kNumbers, a[0]);
    return Value(true);
}

// Takes the same kNumbers as PRECHANGE; with another one it would look in the wrong side file.
Value C_ORDHDR::POSTCHANGE(rt::Args a) {
    tables::restore_entry_numbers(*this, C_ORDHDR_decl::kNumbers, a[0]);
    return Value(true);
}

// Reads the current record, so the caller must stand on the wanted line. The product is not
// rounded and QTY2 plays no part: a rate of 12.50 and a QTY1 of 4 give 50.
double C_ORDDTL::ORDAMOUNT() {
    Value rate = get(::names::C_ORDDTL::Fld::RATE()), qty = get(::names::C_ORDDTL::Fld::QTY1());
    return tables::num(rate) * tables::num(qty);
}

// The lines save their numbers apart from the headers, in SEQODD.DBF instead of SEQODH.DBF.
Value C_ORDDTL::PRECHANGE(rt::Args a) {
    tables::save_entry_numbers(names::tables_second_edition_sales::cls::C_ORDDTL(), C_ORDDTL_decl::kNumbers, a[0]);
    return Value(true);
}

Value C_ORDDTL::POSTCHANGE(rt::Args a) {
    tables::restore_entry_numbers(*this, C_ORDDTL_decl::kNumbers, a[0]);
    return Value(true);
}

// CNAME comes before the inherited PREINIT, so that step already finds the order header's file
// there and not a name taken from the view.
Value ORDHDR_CUMST::PREINIT(rt::Args a) {
    CNAME = Value("C_ORDHDR.DBF");
    return C_ORDHDR::PREINIT(a);
}

Value SALESORDERDETAIL_ORDDTL::PREINIT(rt::Args a) {
    CNAME = Value("C_ORDDTL.DBF");
    return C_ORDDTL::PREINIT(a);
}

// Decodes a two-character count in base 128, where each character stands for its code less 128. A
// blank code gives the number 1, any other code a six-character text.
Value C_COUNT::SEQUENCENO() {
    std::string code = rt::string_or_empty(get(::names::C_COUNT::Fld::SSEQNO()));
    // Trimming serves only this test; the decoding below works on the code as stored.
    if (rt::alltrim(code).empty()) return Value(1);
    // Character 128 is the digit 0, so a single character gets a leading zero and keeps its value.
    // The padding also makes sure that code[1] exists.
    code = rt::padl(code, 2, '\x80');
    // A character below code 128 holds no count: it reads as 0.
    auto digit = [](char c) { return std::max(static_cast<int>(static_cast<unsigned char>(c)) - 128, 0); };
    // Codes 129 and 133 give 1 * 128 + 5 = 133, returned as 000133. The cast to unsigned char
    // matters where char is signed: without it, codes from 128 up would be negative and read as 0.
    int n = digit(code[0]) * 128 + digit(code[1]);
    // The largest count is 127 * 128 + 127 = 16383, so six places hold any result.
    return Value(rt::padl(std::to_string(n), 6, '0'));
}

// C_COUNT has no such step, although it has the same SEQNO column; only this table's numbers are
// carried over.
Value C_COUNTER::PRECHANGE(rt::Args a) {
    tables::save_entry_numbers(names::tables_second_edition_sales::cls::C_COUNTER(), C_COUNTER_decl::kNumbers, a[0]);
    return Value(true);
}

Value C_COUNTER::POSTCHANGE(rt::Args a) {
    tables::restore_entry_numbers(*this, C_COUNTER_decl::kNumbers, a[0]);
    return Value(true);
}

// Cuts up to four characters out of INVNO from position 6 on, and pads a shorter piece on the
// left, so the result has four characters even for an empty INVNO.
std::string CCASHDTL::SHINVNO() {
    return rt::padl(rt::substr(rt::string_or_empty(get(::names::CCASHDTL::Fld::INVNO())), 6, 4), 4);
}
// The table has no series column, so the answer is the same for each record.
std::string CCASHDTL::SHSSR() { return "Z"; }

// The class is built once, on the first call; later calls return the same object.
const rt::Class& C_ORDHDR::static_class() {
    using T = C_ORDHDR;
    static const rt::Class& c = core::table_class<T>("C_ORDHDR", DBFSERVER::static_class(), C_ORDHDR_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& C_ORDDTL::static_class() {
    using T = C_ORDDTL;
    static const rt::Class& c = core::table_class<T>("C_ORDDTL", DBFSERVER::static_class(), C_ORDDTL_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

// Only the parent is built from kTable, so a change to the header's columns or tags is made there
// and not in this view.
const rt::Class& ORDHDR_CUMST::static_class() {
    using T = ORDHDR_CUMST;
    static const rt::Class& c = rt::ClassDef<T>("ORDHDR_CUMST", C_ORDHDR::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& SALESORDERDETAIL_ORDDTL::static_class() {
    using T = SALESORDERDETAIL_ORDDTL;
    static const rt::Class& c = rt::ClassDef<T>("SALESORDERDETAIL_ORDDTL", C_ORDDTL::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& C_COUNT::static_class() {
    using T = C_COUNT;
    static const rt::Class& c = core::table_class<T>("C_COUNT", DBFSERVER::static_class(), C_COUNT_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

// Derives from DBFSERVER and not from C_COUNT: the two share declarations, but no methods, so
// SEQUENCENO is not available here.
const rt::Class& C_COUNTER::static_class() {
    using T = C_COUNTER;
    static const rt::Class& c = core::table_class<T>("C_COUNTER", DBFSERVER::static_class(), C_COUNTER_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& CASHDTLC::static_class() {
    using T = CASHDTLC;
    // The lambda gives the loop below a place to add functions before build() ends the definition,
    // and it still runs only once.
    static const rt::Class& c = []() -> const rt::Class& {
        auto def = core::table_class<T>("CASHDTLC", DBFSERVER::static_class(), CASHDTLC_decl::kTable);
        def.declared();
        // The invoice's own fields, read through the invoice it lists.
        using I = ::names::C_SIHDR::Fld;
        // Fifteen invoice fields become readable on a cash-list record, though the table stores
        // only INVNO and RECFLAG. A further field needs just one more entry here.
        for (rt::NameConstant n :
             {&I::CASHRECD, &I::DISCOUNT, &I::DISCPR, &I::DTNAME, &I::DUEDT, &I::NETAMT, &I::OTHADJ, &I::PATIENT,
              &I::POSTAC, &I::PYMTRECD, &I::SHDATE, &I::SHSSR, &I::SRNO, &I::SRSR, &I::SRSSR}) {
            // The symbol is copied into each function because the function is called long after
            // the loop has ended; a captured reference would then point to nothing.
            const rt::Symbol f = n();
            def.access(f.name(), std::function<Value(T&)>([f](T& t) { return t.invoice_field(f); }));
        }
        return def.build();
    }();
    return c;
}

// Answers CASHRECD, PATIENT and SHDATE under the names that CASHDTLC uses, so code reading these
// by name can work with either list. The values come from counter columns with other names:
// DUEAMT, PTNAME and SDATE.
const rt::Class& CCASHDTL::static_class() {
    using T = CCASHDTL;
    static const rt::Class& c =
        core::table_class<T>("CCASHDTL", DBFSERVER::static_class(), CCASHDTL_decl::kTable)
            .declared()
            .access("CASHRECD",
                    std::function<Value(T&)>([](T& t) { return t.token_field(::names::C_COUNT::Fld::DUEAMT()); }))
            .access("PATIENT",
                    std::function<Value(T&)>([](T& t) { return t.token_field(::names::C_COUNT::Fld::PTNAME()); }))
            .access("SHDATE",
                    std::function<Value(T&)>([](T& t) { return t.token_field(::names::C_COUNT::Fld::SDATE()); }))
            .build();
    return c;
}

/*
 * Declares the fields, index orders and upgrade steps of the wholesale sale and purchase invoice
 * headers, and builds their run-time classes. Each static_class() joins a table declaration to the
 * shared property names, so callers can use INVSEQNO on either table. When a layout changes,
 * PRECHANGE saves the entry numbers and POSTCHANGE fills the defaults and puts the numbers back;
 * both must be given the same a[0]. The two party views add no table of their own: they point
 * CNAME at the header's file and inherit the rest.
 */
#include "tables/second-edition-sales/invhdr.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/familynames.h"
#include "tables/kit/byname.h"
#include "tables/kit/linevalues.h"
#include "tables/kit/selftable.h"
#include "tables/kit/times.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/qx-masters/note.names.h"
#include "tables/second-edition-sales/invhdr.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/entrynumbers.h"
#include "tables/second-edition-stock/names.cls.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace C_INVHDR_decl {

// Each entry gives the field's name, its type and width, and its caption. The names must match
// those used in the key expressions below and in names::C_INVHDR::Fld.
constexpr core::FieldDecl kFields[] = {
    {"SISSR", &fsc::CHARACTER1, "Invoice Series"},
    {"SISEQNO", &fsc::NUMERIC6, "Invoice No."},
    {"SIDATE", &dbfsc::DATEFS, "Invoice Date"},
    {"CUCD", &fsc::CHARACTER7, "Customer Code"},
    {"BILLNO", &fsc::CHARACTER10, "Bill No."},
    {"BILLDT", &dbfsc::DATEFS, "Bill Date"},
    {"CDISCBASIS", &fsc::CHARACTER1, "Discount Basis"},
    {"PYMTMODE", &fsc::CHARACTER1, "Cash/Credit Bill"},
    {"NETAMT", &fsc::NUMERIC10_2, "Net Amount"},
    {"DISCRT", &fsc::NUMERIC7_3, "Discount Rate"},
    {"OTHADJ", &fsc::NUMERIC9_2, "Other Adjustment"},
    {"DUEDT", &dbfsc::DATEFS, "Due Date"},
    {"CHEQUENO", &fsc::CHARACTER6, "Cheque No."},
    {"CHEQUEDT", &dbfsc::DATEFS, "Cheque Date"},
    {"BANKNM", &fsc::CHARACTER30, "Bank Name"},
    {"CHEQUEAMT", &fsc::NUMERIC10_2, "Cheque Amount"},
    {"CRDRAMT", &fsc::NUMERIC10_2, "Cr./Dr. Amount"},
    {"DISCAMT", &fsc::NUMERIC9_2, "Discount Amount"},
    {"TAXAMT", &fsc::NUMERIC9_2, "Tax Amount"},
    {"PURRTINCTX", &fsc::LOGICALFS, "Rates Incl Tax"},
    {"TAXAC", &fsc::CHARACTER7, "Tax A/c"},
    {"PYMTRECD", &fsc::NUMERIC10_2, "Payment Mode"},
    {"SRETSR", &fsc::CHARACTER1, "Cr./Dr.Type"},
    {"SRETSSR", &fsc::CHARACTER1, "Cr./Dr. Series"},
    {"SRETSEQNO", &fsc::NUMERIC6, "Cr./Dr. No."},
    {"URCD", &fsc::CHARACTER5, "User Code"},
    {"TXCD", &fsc::CHARACTER7, "Tax Code"},
    {"PRINTED", &fsc::LOGICALFS, "Invoice Printed"},
};
// Numbers are padded with zeros to six places because the keys are text: 9 and 10 sort rightly as
// "000009" and "000010", but not as "9" and "10". A seek must build its key in the same way, so
// series A number 123 is "A000123".
constexpr core::TagDecl kTags[] = {
    {"SI_NO", "SISSR+PadL(SISEQNO,6,'0')", "", core::kKeyBlock},
    {"SI_DT", "DTOS(SIDATE)+SISSR+Padl(SISEQNO,6,'0')", "", core::kKeyBlock},
    {"SI_CD", "CUCD+DTOS(SIDATE)", "", core::kKeyBlock},
    {"SI_CU", "CUCD+SISSR+Padl(SISEQNO,6,'0')", "", core::kKeyBlock},
};
// All four orders live in one index file, which holds them as named tags.
constexpr core::IndexDecl kIndexes[] = {{"C_INVHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

// PRECHANGE and POSTCHANGE share this one description, so the numbers are saved and restored
// through the same file and for the same two fields. The two texts are the messages for saving and
// for updating.
const tables::EntryNumbers kNumbers{"SEQINH.DBF",
                                    {::names::C_INVHDR::Fld::SISEQNO(), ::names::C_INVHDR::Fld::SRETSEQNO()},
                                    "Appending C_INVHDR Invoice No Please Wait ",
                                    "Updating C_INVHDR Invoice No Please Wait.... "};

}  // namespace C_INVHDR_decl

namespace C_PIHDR_decl {

// This layout differs from C_INVHDR in its own prefixes, in having no PYMTRECD or PRINTED, and in
// the three stamps at the end. PHTIME has five places for hours and minutes; PHMODIFYTM has eight,
// which leaves room for seconds.
constexpr core::FieldDecl kFields[] = {
    {"PHSSR", &fsc::CHARACTER1, "Invoice Series"},
    {"PHSEQNO", &fsc::NUMERIC6, "Invoice No."},
    {"PHDATE", &dbfsc::DATEFS, "Invoice Date"},
    {"SUPCD", &fsc::CHARACTER7, "Supplier Code"},
    {"BILLNO", &fsc::CHARACTER10, "Bill No."},
    {"BILLDT", &dbfsc::DATEFS, "Bill Date"},
    {"CDISCBASIS", &fsc::CHARACTER1, "Discount Basis"},
    {"PYMTMODE", &fsc::CHARACTER1, "Cash/Credit Bill"},
    {"NETAMT", &fsc::NUMERIC10_2, "Net Amount"},
    {"DISCRT", &fsc::NUMERIC7_3, "Discount Rate"},
    {"OTHADJ", &fsc::NUMERIC9_2, "Other Adjustment"},
    {"DUEDT", &dbfsc::DATEFS, "Due Date"},
    {"CHEQUENO", &fsc::CHARACTER6, "Cheque No."},
    {"CHEQUEDT", &dbfsc::DATEFS, "Cheque Date"},
    {"BANKNM", &fsc::CHARACTER30, "Bank Name"},
    {"CHEQUEAMT", &fsc::NUMERIC10_2, "Cheque Amount"},
    {"CRDRAMT", &fsc::NUMERIC10_2, "Cr./Dr. Amount"},
    {"DISCAMT", &fsc::NUMERIC9_2, "Discount Amount"},
    {"TAXAMT", &fsc::NUMERIC9_2, "Tax Amount"},
    {"PURRTINCTX", &fsc::LOGICALFS, "Rates Incl Tax"},
    {"TAXAC", &fsc::CHARACTER7, "Tax A/c"},
    {"CNSR", &fsc::CHARACTER1, "Cr./Dr.Type"},
    {"CNSSR", &fsc::CHARACTER1, "Cr./Dr. Series"},
    {"CNSEQNO", &fsc::NUMERIC6, "Cr./Dr. No."},
    {"URCD", &fsc::CHARACTER5, "User Code"},
    {"TXCD", &fsc::CHARACTER7, "Tax Code"},
    {"PHTIME", &fsc::CHARACTER5, "Invoice Time"},
    {"PHMODIFYDT", &dbfsc::DATEFS, "Modified Date"},
    {"PHMODIFYTM", &fsc::CHARACTER8, "Modified Time"},
};
// PH_NO and PH_DT follow the same key pattern as the sale orders. PH_SD lists one supplier's
// invoices by date, and PH_SUP finds an invoice by supplier and the supplier's bill number.
constexpr core::TagDecl kTags[] = {
    {"PH_NO", "PHSSR+Padl(PHSEQNO,6,'0')", "", core::kKeyBlock},
    {"PH_DT", "DTOS(PHDATE)+PHSSR+Padl(PHSEQNO,6,'0')", "", core::kKeyBlock},
    {"PH_SD", "SUPCD+DToS(PHDATE)", "", core::kKeyBlock},
    {"PH_SUP", "SUPCD+BILLNO", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"C_PIHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

// The file name differs from that of C_INVHDR, so the saved numbers of the two tables do not mix.
const tables::EntryNumbers kNumbers{"SEQPIH.DBF",
                                    {::names::C_PIHDR::Fld::PHSEQNO(), ::names::C_PIHDR::Fld::CNSEQNO()},
                                    "Appending PIHDR Invoice No Please Wait ",
                                    "Updating Pihdr Invoice No Please Wait.... "};

}  // namespace C_PIHDR_decl

// Names C_INVHDR outright instead of asking for the object's own class, so the inherited
// INVHDR_CUMST saves under the same class.
Value C_INVHDR::PRECHANGE(rt::Args a) {
    tables::save_entry_numbers(names::tables_second_edition_sales::cls::C_INVHDR(), C_INVHDR_decl::kNumbers, a[0]);
    return Value(true);
}

// The defaults are written while the table is open under its own order, and it is closed again
// before the entry numbers are restored. If the table cannot be opened, the defaults are skipped
// but the numbers are still restored, and the answer is TRUE either way.
Value C_INVHDR::POSTCHANGE(rt::Args a) {
    if (tables::open_self_ordered(*this, false)) {
        // Only empty values are replaced: a row with user RAVI keeps it, and a row with none
        // becomes ADMIN.
        tables::fill_empty(*this, ::names::C_INVHDR::Fld::URCD(), Value("ADMIN"));
        tables::fill_empty(*this, ::names::C_INVHDR::Fld::CDISCBASIS(), Value("%"));
        CLOSE();
    }
    tables::restore_entry_numbers(*this, C_INVHDR_decl::kNumbers, a[0]);
    return Value(true);
}

// CNAME is set before the inherited PREINIT runs, so that the view works on the header's file and
// not on one of its own.
Value INVHDR_CUMST::PREINIT(rt::Args a) {
    CNAME = Value("C_INVHDR.DBF");
    return C_INVHDR::PREINIT(a);
}

Value C_PIHDR::PRECHANGE(rt::Args a) {
    tables::save_entry_numbers(names::tables_second_edition_sales::cls::C_PIHDR(), C_PIHDR_decl::kNumbers, a[0]);
    return Value(true);
}

// Works in three stages: defaults in this table, then the series in the ledger and notes, then
// entry numbers and stamps. The stamp steps at the end depend on one another and must keep their
// order.
Value C_PIHDR::POSTCHANGE(rt::Args a) {
    const Value& old = a[0];
    if (tables::open_self_ordered(*this, false)) {
        tables::fill_empty(*this, ::names::C_PIHDR::Fld::PHSSR(), Value("A"));
        // A note series makes sense only beside a note number, so the condition leaves CNSSR empty
        // where CNSEQNO is empty. A row with number 3 gets "A"; a row without one stays blank.
        tables::fill_empty(*this, ::names::C_PIHDR::Fld::CNSSR(), Value("A"),
                           [this] { return !get(::names::C_PIHDR::Fld::CNSEQNO()).is_empty(); });
        tables::fill_empty(*this, ::names::C_PIHDR::Fld::CDISCBASIS(), Value("%"));
        tables::fill_empty(*this, ::names::C_PIHDR::Fld::URCD(), Value("ADMIN"));
        CLOSE();
    }
    // The purchase-side lines of the stock ledger and the purchase notes, brought up to date first.
    rt::Ref<DBFSERVER> stock = tables::checked_table(names::tables_second_edition_stock::cls::C_STOCK(), true);
    // The reference may be null or the table not open; in both cases the ledger is left alone and
    // the upgrade goes on.
    if (stock && stock->used()) {
        tables::fill_empty(*stock, names::C_STOCK::Fld::STSEQSR(), Value("A"), [&stock] {
            return tables::letter_in(rt::string_or_empty(stock->get(names::C_STOCK::Fld::STSR())), "TtMmP");
        });
    }
    tables::close_table(stock);
    rt::Ref<DBFSERVER> notes = tables::checked_table(names::tables_qx_masters::cls::C_NOTE(), true);
    if (notes && notes->used()) {
        tables::fill_empty(*notes, names::C_NOTE::Fld::NTSSR(), Value("A"), [&notes] {
            // Both conditions must hold: a P note numbered 5 gets "A", while a P note numbered 0
            // is left blank.
            return rt::string_or_empty(notes->get(names::C_NOTE::Fld::NTSR())) == "P" &&
                   !notes->get(names::C_NOTE::Fld::NTNO()).is_empty();
        });
    }
    tables::close_table(notes);
    tables::restore_entry_numbers(*this, C_PIHDR_decl::kNumbers, old);

    // The time is read once, so every row filled in this run gets the same value.
    const Value now(tables::time_hhmm());
    // These steps also receive the old layout's a[0], which fill_empty does not; a file that
    // lacked the three stamp fields gets them filled here.
    tables::fill_new_field(*this, old, ::names::C_PIHDR::Fld::PHTIME(), "Updating invoice time Please Wait....",
                           [&] { put(::names::C_PIHDR::Fld::PHTIME(), now); });
    // The invoice date stands in for the unknown date of the last change: an invoice of 2 June
    // 2014 gets that day as its modify date.
    tables::fill_new_field(*this, old, ::names::C_PIHDR::Fld::PHMODIFYDT(),
                           "Updating invoice modify date Please Wait....",
                           [this] { put(::names::C_PIHDR::Fld::PHMODIFYDT(), get(::names::C_PIHDR::Fld::PHDATE())); });
    // Must come after the PHTIME step, whose result it reads. "14:35" becomes "14:35:00", which
    // just fills the eight places.
    tables::fill_new_field(
        *this, old, ::names::C_PIHDR::Fld::PHMODIFYTM(), "Updating  modify time Please Wait....", [this] {
            put(::names::C_PIHDR::Fld::PHMODIFYTM(),
                Value(rt::alltrim(rt::string_or_empty(get(::names::C_PIHDR::Fld::PHTIME()))) + ":00"));
        });
    return Value(true);
}

Value PIHDR_SUPMST::PREINIT(rt::Args a) {
    CNAME = Value("C_PiHdr.DBF");  // the header table's file, whatever its letter case
    return C_PIHDR::PREINIT(a);
}

// Has no table declaration and is not marked creatable; it is the common parent that the two
// header classes build on.
const rt::Class& INVOICEHDRSERVER::static_class() {
    static const rt::Class& c = rt::ClassDef<INVOICEHDRSERVER>("INVOICEHDRSERVER", DBFSERVER::static_class()).build();
    return c;
}

// The class is built on the first call and kept for the life of the program. Asking for the parent
// inside the initialiser makes sure that the parent is built before it.
const rt::Class& C_INVHDR::static_class() {
    using T = C_INVHDR;
    static const rt::Class& c = []() -> const rt::Class& {
        auto def = core::table_class<T>("C_INVHDR", INVOICEHDRSERVER::static_class(), C_INVHDR_decl::kTable);
        // Each call ties a shared name to this table's own field, and all of them must come before
        // build(). Code written against INVSSR then reads and writes SISSR here.
        tables::family_name(def, ::names::C_INVHDR::Msg::INVSSR(), ::names::C_INVHDR::Fld::SISSR());
        // kNumber makes the property numeric whatever is assigned: the text "123" is stored as 123
        // and read back as a whole number.
        tables::family_name(def, ::names::C_INVHDR::Msg::INVSEQNO(), ::names::C_INVHDR::Fld::SISEQNO(),
                            tables::Family::kNumber);
        tables::family_name(def, ::names::C_INVHDR::Msg::INVDATE(), ::names::C_INVHDR::Fld::SIDATE());
        tables::family_name(def, ::names::C_INVHDR::Msg::PARTYCD(), ::names::C_INVHDR::Fld::CUCD());
        tables::family_name(def, ::names::C_INVHDR::Msg::RETSR(), ::names::C_INVHDR::Fld::SRETSR());
        tables::family_name(def, ::names::C_INVHDR::Msg::RETSSR(), ::names::C_INVHDR::Fld::SRETSSR());
        tables::family_name(def, ::names::C_INVHDR::Msg::RETSEQNO(), ::names::C_INVHDR::Fld::SRETSEQNO());
        return def.declared().build();
    }();
    return c;
}

// Inherits the fields, orders and shared names from C_INVHDR, so only the members declared in the
// header are added.
const rt::Class& INVHDR_CUMST::static_class() {
    using T = INVHDR_CUMST;
    static const rt::Class& c = rt::ClassDef<T>("INVHDR_CUMST", C_INVHDR::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// Built like C_INVHDR, with the same seven shared names tied to the purchase fields. A name added
// to one class needs its counterpart in the other if code is to treat both alike.
const rt::Class& C_PIHDR::static_class() {
    using T = C_PIHDR;
    static const rt::Class& c = []() -> const rt::Class& {
        auto def = core::table_class<T>("C_PIHDR", INVOICEHDRSERVER::static_class(), C_PIHDR_decl::kTable);
        tables::family_name(def, ::names::C_PIHDR::Msg::INVSSR(), ::names::C_PIHDR::Fld::PHSSR());
        tables::family_name(def, ::names::C_PIHDR::Msg::INVSEQNO(), ::names::C_PIHDR::Fld::PHSEQNO(),
                            tables::Family::kNumber);
        tables::family_name(def, ::names::C_PIHDR::Msg::INVDATE(), ::names::C_PIHDR::Fld::PHDATE());
        tables::family_name(def, ::names::C_PIHDR::Msg::PARTYCD(), ::names::C_PIHDR::Fld::SUPCD());
        tables::family_name(def, ::names::C_PIHDR::Msg::RETSR(), ::names::C_PIHDR::Fld::CNSR());
        tables::family_name(def, ::names::C_PIHDR::Msg::RETSSR(), ::names::C_PIHDR::Fld::CNSSR());
        tables::family_name(def, ::names::C_PIHDR::Msg::RETSEQNO(), ::names::C_PIHDR::Fld::CNSEQNO());
        return def.declared().build();
    }();
    return c;
}

// The purchase counterpart of INVHDR_CUMST; its parent C_PIHDR supplies the table declaration.
const rt::Class& PIHDR_SUPMST::static_class() {
    using T = PIHDR_SUPMST;
    static const rt::Class& c = rt::ClassDef<T>("PIHDR_SUPMST", C_PIHDR::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

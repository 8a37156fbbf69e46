/*
 * Declares the proforma tables to the runtime and carries header numbers and modify stamps through
 * a change of table structure. PRECHANGE puts the entry numbers aside, and POSTCHANGE brings them
 * back and then fills the modify date and time; both rely on the same kNumbers. The two views add
 * no file of their own: their PREINIT sets CNAME to the parent table's file before the parent's
 * PREINIT runs. Each static_class builds its class object on top of its parent's.
 */
#include "tables/second-edition-sales/proforma.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/names.cls.h"
#include "tables/kit/selftable.h"
#include "tables/kit/times.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/proforma.names.h"
#include "tables/second-edition-stock/cstockfields.h"
#include "tables/second-edition-stock/entrynumbers.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

// The proforma headers' columns and tags are declared beside the sale
// headers' (sihdr.cpp).
namespace C_PERHDR_decl {

// PRECHANGE and POSTCHANGE both pass this one object, so the file and the field used for saving
// are also those used for restoring. Changing either one here changes both halves together.
const tables::EntryNumbers kNumbers{"SEQPDH.DBF",
                                    {::names::C_PERHDR::Fld::SHINVNO()},
                                    "Appending C_PERHDR Invoice No Please Wait ",
                                    "Updating C_PERHDR Invoice No Please Wait.... "};

}  // namespace C_PERHDR_decl

namespace PERDTL_decl {

// The stock ledger's columns; ten of them with other field specs.
constexpr core::FieldDecl kChanged[] = {
    {"STOSEQNO", &fsc::CHARACTER8, "P.O.No./Challan No."},
    {"RATE", &fsc::RATEFS, "Rate"},
    {"SCHBASEQTY", &fsc::NUMERIC4, "Scheme Base Qty"},
    {"SCHFREEQTY", &fsc::NUMERIC3, "Scheme Free Qty"},
    {"STBOXSIZE", &fsc::NUMERIC10, "Box Size"},
    {"DISCRT", &fsc::NUMERIC10_2, "Net Discount"},
    {"NETDISCRT", &fsc::NUMERIC6_2, "Discount"},
    {"PART", &fsc::CHARACTER50, "Part"},
    {"TOTQTY2", &fsc::NUMERIC7, "Qty2"},
    {"CONVFACTOR", &fsc::NUMERIC8_3, "Conversion Factor"},
};
// Computed at compile time from the ledger's list, so a column added to C_STOCK reaches PERDTL
// with the next build.
constexpr auto kFields = core::fields_changed(C_STOCK_decl::kFields, kChanged);
// Keys are joined texts, so each part must sort as text. A STSEQNO of "42" enters St_no as
// "000042" and comes before "000100"; DToS writes year, month and day in that order, so dates sort
// by time.
constexpr core::TagDecl kTags[] = {
    {"St_no", "STSR+STSEQSR+PadL(STSEQNO,6,'0')+STISEQNO", "", core::kKeyBlock},
    {"St_pb", "PDCD+BHNO+STSR+DToS(STDATE)"},
    {"St_dt", "PDCD+DToS(STDATE)"},
    {"St_Lc", "STLOCCODE+PDCD+BHNO"},
    {"St_St", "STSTOCKIST+PDCD+DToS(STDATE)"},
    {"ST_IS", "STISEQSR", "", core::kKeyBlock},
    {"ST_TX", "TXCD"},
};
constexpr core::IndexDecl kIndexes[] = {{"PERDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace PERDTL_decl

// Reads a[0] without looking at the argument count, so the caller must pass at least one argument.
Value C_PERHDR::PRECHANGE(rt::Args a) {
    tables::save_entry_numbers(names::tables_second_edition_sales::cls::C_PERHDR(), C_PERHDR_decl::kNumbers, a[0]);
    return Value(true);
}

// Does not call the parent's version. SHMODIFYDT is filled from the record's own SHDATE, not from
// today's date.
Value C_PERHDR::POSTCHANGE(rt::Args a) {
    const Value& old = a[0];
    tables::restore_entry_numbers(*this, C_PERHDR_decl::kNumbers, old);
    tables::fill_new_field(
        *this, old, ::names::C_PERHDR::Fld::SHMODIFYDT(), "Updating Performa modify date Please Wait....",
        [this] { put(::names::C_PERHDR::Fld::SHMODIFYDT(), get(::names::C_PERHDR::Fld::SHDATE())); });
    // Read once before the filling, so that the records filled in one run share one time. The
    // lambda holds it by reference, which is valid as long as fill_new_field calls it before
    // returning.
    const Value now(tables::time_hhmmss());
    tables::fill_new_field(*this, old, ::names::C_PERHDR::Fld::SHMODIFYTM(), "Updating  Performa time Please Wait....",
                           [&] { put(::names::C_PERHDR::Fld::SHMODIFYTM(), now); });
    return Value(true);
}

// CNAME is set first so that the parent's PREINIT already finds the file name; whatever CNAME held
// before is replaced.
Value PERFORMAHDR_PATIENT::PREINIT(rt::Args a) {
    CNAME = Value("C_PERHDR.DBF");
    return C_PERHDR::PREINIT(a);
}

// Names the proforma file, not the ledger's, although the class descends from C_STOCK through
// PERDTL.
Value PERDETAILBROWSER_STOCK::PREINIT(rt::Args a) {
    CNAME = Value("PERDTL.DBF");
    return PERDTL::PREINIT(a);
}

const rt::Class& PERFORMAHDR_PATIENT::static_class() {
    using T = PERFORMAHDR_PATIENT;
    // PATIENTNAME is bound here by hand to a method of another name, VIEW_PATIENTNAME. Renaming
    // the C++ method leaves the name callers use untouched. The local static is built on the first
    // call and returned on later ones.
    static const rt::Class& c = rt::ClassDef<T>("PERFORMAHDR_PATIENT", C_PERHDR::static_class())
                                    .creatable()
                                    .declared()
                                    .access("PATIENTNAME", &T::VIEW_PATIENTNAME)
                                    .build();
    return c;
}

// Behaviour comes from C_STOCK as the parent class, while columns and tags come from kTable.
const rt::Class& PERDTL::static_class() {
    // The ledger's upgrade hooks act on the ledger's own file only: the
    // proforma lines are upgraded without conversions.
    static const rt::Class& c =
        core::table_class<PERDTL>("PERDTL", C_STOCK::static_class(), PERDTL_decl::kTable).build();
    return c;
}

const rt::Class& PERDETAILBROWSER_STOCK::static_class() {
    using T = PERDETAILBROWSER_STOCK;
    // Asking for the parent's class object here makes sure it is built before this one.
    static const rt::Class& c = rt::ClassDef<T>("PERDETAILBROWSER_STOCK", PERDTL::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

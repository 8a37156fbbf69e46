/*
 * Declares the layouts of the three tables and implements the upgrade and the tax arithmetic of
 * C_TAXMST. In each namespace the fields and the index, with its tags, join into one table
 * declaration, which the static_class() of the matching class hands to the runtime when first
 * asked. A field row gives the symbol, the stored column name where it differs, the type and the
 * caption. POSTCHANGE works through those symbols, except for one column that it must reach by
 * position.
 */
#include "tables/qx-masters/taxvat.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/text.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/kit/values.h"
#include "tables/qx-masters/taxvat.names.h"

namespace fsc = names::core::cls;

using rt::Value;

namespace C_TAXMST_decl {

// Rows 3 and 46 both carry the symbol ABATERT: the symbol reads the first
// row's column TXABATERT; the column ABATERT is reached by its position.
constexpr core::FieldDecl kFields[] = {
    {"TXCD", "TXSEQNO", &fsc::CHARACTER7, "Tax Type"},
    {"DESC", "TXDESC", &fsc::CHARACTER10, "Description"},
    {"ABATERT", "TXABATERT", &fsc::NUMERIC8_5, "Abatement Rate"},
    {"ABTFLAG", "TXABTFLAG", &fsc::CHARACTER1, "Add I.C. Before/After Disc."},
    {"ABTDESC", "TXABTDESC", &fsc::CHARACTER15, "I.C.Desciption"},
    {"TXABTAC", &fsc::CHARACTER7, "I.C.A/c"},
    {"TXCSTFLAG", &fsc::LOGICALFS, "C.S.T. Flag"},
    {"TAXRT", "TXRSTRATE", &fsc::NUMERIC8_4, "L.S.T. Rate"},
    {"POSTAC", "TXPOSTAC", &fsc::CHARACTER7, "Posting A/c"},
    {"TAXAC", "TXTAXAC", &fsc::CHARACTER7, "Tax A/c"},
    {"TXFORM", &fsc::CHARACTER10, "Form"},
    {"CATEGORY", "TXFLAG", &fsc::CHARACTER1, "Applicable For Sale/Purch."},
    {"TXLESSBY", &fsc::NUMERIC8_4, "Reduce Disc. in Sales By"},
    {"TXLESSMRP", &fsc::LOGICALFS, "Reduce Disc. in Sales of MRP"},
    {"SCRATE", "TXSCHRG", &fsc::NUMERIC8_5, "Surcharge Rate"},
    {"SCAC", "TXSCHAC", &fsc::CHARACTER7, "Surcharge A/c"},
    {"TXADSCHRG", &fsc::NUMERIC8_4, "Ad.Surchrg.Rate"},
    {"TXADSCHAC", &fsc::CHARACTER7, "Ad.Surcheg A/c"},
    {"BEFOREDS", "TXBEFOREDS", &fsc::LOGICALFS, "Tax Before Discount"},
    {"MRPFLAG", "TXMRPFLAG", &fsc::LOGICALFS, "Calculation on M.R.P."},
    {"ABTRATE", "TXABTRATE", &fsc::NUMERIC9_5, "Abatement Rate"},
    {"LTEFLAG", "TXLTEFLAG", &fsc::LOGICALFS, "Abatement Rebate fo LTE"},
    {"TXMRPINCIC", &fsc::LOGICALFS, "Tax On MRP Value+IC"},
    {"FQTYFLAG", "TXFQTYFLAG", &fsc::LOGICALFS, "Tax on Free Goods"},
    {"ICFQFLAG", "TXICFQFLAG", &fsc::LOGICALFS, "Add I.C. on Free Goods"},
    {"FQGVFLAG", "TXFQGVFLAG", &fsc::LOGICALFS, "Free Qty. Tax on Gross Value"},
    {"PROMORT", "TXPROMORT", &fsc::NUMERIC8_5, "Promotion Rate % of MRP On Free Goods"},
    {"TXVATFLAG", &fsc::LOGICALFS, "Tax Type for VAT"},
    {"TXABTONMRP", &fsc::LOGICALFS, "Add I.C. On MRP"},
    {"TXRPOSTAC", &fsc::CHARACTER7, "Posting A/c Returns"},
    {"TXBPOSTAC", &fsc::CHARACTER7, "Posting A/c Breakage"},
    {"TXEPOSTAC", &fsc::CHARACTER7, "Posting A/c Expiry"},
    {"TXTAXDESC", &fsc::CHARACTER15, "Tax Desciption"},
    {"TXSCDESC", &fsc::CHARACTER15, "S.C.Desciption"},
    {"TXADSCDESC", &fsc::CHARACTER15, "ADSC Desciption"},
    {"TXSCON", &fsc::CHARACTER1, "SC Applicable On"},
    {"TXADSCON", &fsc::CHARACTER1, "AD SC Applicable On"},
    {"TXINCL", "TXINCLINRT", &fsc::NUMERIC8_5, "Tax Included in Rates"},
    {"TXCSTRATE", &fsc::NUMERIC8_4, "C.S.T. Rate"},
    {"TXCSTSEQNO", &fsc::CHARACTER5, "C.S.T. Rate For Station"},
    {"TXNTSEQNO", &fsc::CHARACTER5, "C.S.T. Rate For Non Tin"},
    {"TXITEMDESC", &fsc::CHARACTER20, "Item Description for VAT Forms (Commodity)"},
    {"TXSCHNO", &fsc::CHARACTER10, "Schedule No. For Vat Forms"},
    {"TXSCHSRNO", &fsc::CHARACTER10, "Schedule SR No. For Vat Forms"},
    {"TXINCLLTE", &fsc::LOGICALFS, "Tax Inclusive in Rates for LTE"},
    {"ABATERT", &fsc::NUMERIC8_5, "Abatement Rate"},
    {"TXVATINCL", &fsc::LOGICALFS, "Tax Rate Inc. For Vat"},
};
// The key is written with the stored column name TXSEQNO, which the code reads through the symbol
// TXCD.
constexpr core::TagDecl kTags[] = {{"TX_NO", "TXSEQNO"}};
constexpr core::IndexDecl kIndexes[] = {{"C_TAXMST.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace C_TAXMST_decl

namespace C_VAT_decl {

// The first stored name carries a trailing blank; the column is YEARNO.
constexpr core::FieldDecl kFields[] = {
    {"YEARNO", "YEARNO ", &fsc::NUMERIC4, "Year"},
    {"MONTHNO", &fsc::NUMERIC2, "Month"},
    {"SVAT0", &fsc::NUMERIC12_2, "Sale 0%"},
    {"PVAT0", &fsc::NUMERIC12_2, "Purchase 0%"},
    {"SVAT1", &fsc::NUMERIC12_2, "Sale 4%"},
    {"OVAT1", &fsc::NUMERIC12_2, "OutPut Tax 4%"},
    {"PVAT1", &fsc::NUMERIC12_2, "Purchase 4%"},
    {"IVAT1", &fsc::NUMERIC12_2, "Input Tax 4%"},
    {"SVAT2", &fsc::NUMERIC12_2, "Sale 12.5%"},
    {"OVAT2", &fsc::NUMERIC12_2, "OutPut Tax 12.5%"},
    {"PVAT2", &fsc::NUMERIC12_2, "Purchase 12.5%"},
    {"IVAT2", &fsc::NUMERIC12_2, "Input Tax 12.5%"},
    {"IVATOS", &fsc::NUMERIC12_2, "OpStk Credit"},
    {"IVATOSD", &fsc::NUMERIC12_2, "OpStk Tax Credit Balance"},
    {"PVATCG", &fsc::NUMERIC12_2, "Purchase Of CapGoods"},
    {"IVATCG", &fsc::NUMERIC12_2, "CapGoods Credit Balance"},
    {"IVATCGD", &fsc::NUMERIC12_2, "Capital Goods Tax Credit Balance"},
    {"IVATBF", &fsc::NUMERIC12_2, "Input Credit B/F"},
};
// Zero-filled parts make the text order the calendar order: April 2014 gives "201404" and sorts
// before "201410". Without the filling it would be "20144" and sort after October.
constexpr core::TagDecl kTags[] = {{"VAT_MN", "Padl(YEARNO,4,'0')+PADL(MONTHNO,2,'0')", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"C_VAT.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace C_VAT_decl

namespace C_TXVAT_decl {

// TXCD and POSTAC enter the key of TXVAT_MTP at their stored widths. Changing either width changes
// the key, and with it the texts that callers have to seek.
constexpr core::FieldDecl kFields[] = {
    {"YEARNO", "YEARNO ", &fsc::NUMERIC4, "Year"},
    {"MONTHNO", &fsc::NUMERIC2, "Month"},
    {"TXCD", &fsc::CHARACTER7, "Tax Code"},
    {"POSTAC", &fsc::CHARACTER7, "Posting A/c"},
    {"POSTAMT", &fsc::NUMERIC12_2, "Posting Amt"},
    {"TAXAC", &fsc::CHARACTER7, "Tax A/c"},
    {"TAXAMT", &fsc::NUMERIC12_2, "Tax Amt"},
    {"SCAC", &fsc::CHARACTER7, "Surcharge A/c"},
    {"SCAMT", &fsc::NUMERIC12_2, "Surcharge Amt"},
};
// The first order finds a month, the second a posting within it. The second key is 4 + 2 + 7 + 7 =
// 20 characters long. The first name is declared with a trailing blank, yet callers select it as
// "TXVAT_MN".
constexpr core::TagDecl kTags[] = {
    {"TXVAT_MN ", "Padl(YEARNO,4,'0')+PADL(MONTHNO,2,'0')", "", core::kKeyBlock},
    {"TXVAT_MTP", "Padl(YEARNO,4,'0')+PADL(MONTHNO,2,'0')+TXCD+POSTAC", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"C_TXVAT.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace C_TXVAT_decl

// Takes the description of the old structure in a[0] and fills a column only where that structure
// lacked it, so values already kept in such a column are not overwritten. The three steps are
// independent of each other. If the table cannot be opened, nothing is filled and the answer is
// still true.
Value C_TAXMST::POSTCHANGE(rt::Args a) {
    const Value& old = a[0];
    // Opening comes first because the position below is looked up in the open work area.
    if (!tables::open_self_ordered(*this, false)) return Value(true);
    // The column ABATERT by its position in the file: its symbol names TXABATERT first.
    const Value abatement(static_cast<int64_t>(area()->table().field_pos(names::C_TAXMST::Fld::ABATERT())));
    // The old structure is asked by name, the present file by position. A position that is not
    // above zero names no column, and the step is skipped. A row with MRPFLAG set and TAXRT 8 gets
    // 8; other rows keep what they have.
    if (!tables::had_field(old, names::C_TAXMST::Fld::ABATERT()) && abatement.long_value() > 0) {
        tables::each_record_natural(*this, [&] {
            if (rt::is_true(get(names::C_TAXMST::Fld::MRPFLAG())))
                FIELDPUT(abatement, get(names::C_TAXMST::Fld::TAXRT()));
        });
    }
    // The flag is derived from the included rate: 4 sets it, while zero or a value that is not a
    // number leaves the row as it is. The type is tested before the number is read.
    if (!tables::had_field(old, names::C_TAXMST::Fld::TXINCLLTE())) {
        tables::each_record_natural(*this, [this] {
            Value incl = get(names::C_TAXMST::Fld::TXINCL());
            if (incl.is_number() && incl.number_value() > 0) put(names::C_TAXMST::Fld::TXINCLLTE(), Value(true));
        });
    }
    // Stores a definite false in each row instead of leaving the new column as it was added.
    if (!tables::had_field(old, names::C_TAXMST::Fld::TXVATINCL()))
        tables::each_record_natural(*this, [this] { put(names::C_TAXMST::Fld::TXVATINCL(), Value(false)); });
    // Ends the opening made at the top of this method; the early return leaves before this point.
    CLOSE();
    return Value(true);
}

// Rates are percentages. The surcharge is taken on the tax after rounding, so the parts handed
// back agree with the sum. For 99.99 at 12.5 with a surcharge of 10, the tax is 12.49875, rounded
// to 12.50, the surcharge 1.25 and the result 13.75. The last rounding removes the binary residue
// of the addition.
double C_TAXMST::GETTAXSCAMOUNT(double amount, double& tax, double& surcharge, double tax_rate, double sc_rate) {
    tax = rt::round_half_away(amount * tax_rate / 100, 2);
    surcharge = rt::round_half_away(tax * sc_rate / 100, 2);
    return rt::round_half_away(tax + surcharge, 2);
}

// Keeps the argument positions of the static method: a[1] and a[2] are the places of tax and
// surcharge and are not read, so a caller must still fill them for the rates to arrive as a[3] and
// a[4].
rt::Value C_TAXMST::GETTAXSCAMOUNT_(rt::Args a) {
    double tax = 0, surcharge = 0;
    return rt::Value(GETTAXSCAMOUNT(tables::num(a[0]), tax, surcharge, tables::num(a[3]), tables::num(a[4])));
}

// The class is built on the first call and the same object is returned afterwards; C++ makes this
// initialization happen once even with several threads. Asking DBFSERVER for its class in the
// arguments has the parent built first.
const rt::Class& C_TAXMST::static_class() {
    static const rt::Class& c =
        core::table_class<C_TAXMST>("C_TAXMST", DBFSERVER::static_class(), C_TAXMST_decl::kTable)
            .declared()
            .build();
    return c;
}

// Built without the declared() step of C_TAXMST: this class lists no methods of its own.
const rt::Class& C_VAT::static_class() {
    static const rt::Class& c =
        core::table_class<C_VAT>("C_VAT", DBFSERVER::static_class(), C_VAT_decl::kTable).build();
    return c;
}

// Built like C_VAT, from its table declaration alone.
const rt::Class& C_TXVAT::static_class() {
    static const rt::Class& c =
        core::table_class<C_TXVAT>("C_TXVAT", DBFSERVER::static_class(), C_TXVAT_decl::kTable).build();
    return c;
}

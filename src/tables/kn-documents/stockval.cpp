/*
 * Declares the three tables of a saved stock valuation, a header with lines by product and lines
 * by purchase, and builds their runtime classes on first use. The entry number links them: both
 * line tables order their rows by it and then by detail number. The scheme texts are computed from
 * the current row and not stored. When the structure changes, SVDTL2's POSTCHANGE fills the
 * location and sub-series columns that the old layout lacked.
 */
#include "tables/kn-documents/stockval.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/names.cls.h"
#include "settings/sysconst.names.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/stockval.names.h"
#include "util/words.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace SVHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"SHSEQNO", &fsc::NUMERIC6, "Entry No."},
    {"SHDATE", &dbfsc::DATEFS, "Date"},
    {"SHSTKVAL", &fsc::NUMERIC13_2, ""},
    {"SHGPCODE", &fsc::CHARACTER7, "Group Code"},
    {"SHPMNAME", &fsc::CHARACTER10, "Purchase Method"},
    {"SHPURVAL", &fsc::NUMERIC13_2, "Purch. Value"},
    {"SHDISCVAL", &fsc::NUMERIC13_2, "Disc. Value"},
    {"SHEXVAL", &fsc::NUMERIC13_2, "ExDuty Value"},
    {"SHTPRVAL", &fsc::NUMERIC13_2, "TPR Value"},
    {"SHTAXVAL", &fsc::NUMERIC13_2, "Tax Value"},
    {"SHVALRATE", &fsc::CHARACTER1, "Value By"},
    {"SHINCCHLN", &fsc::LOGICALFS, "Incl. Challan"},
};
constexpr core::TagDecl kTags[] = {
    {"Sh_no", "SHSEQNO", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"SVHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace SVHDR_decl

namespace SVDTL1_decl {

constexpr core::FieldDecl kFields[] = {
    {"SV1SEQNO", &fsc::NUMERIC6, "Entry No."},
    {"SV1ISEQNO", &fsc::CHARACTER2, "Detail No."},
    {"SV1PDCODE", &fsc::CHARACTER12, "Product Code"},
    {"SV1QTY", {&fsc::QTYWIDTHFS, "2"}, "Quantity"},
    {"SV1BASEQTY", {&fsc::QTYWIDTHFS, "2"}, "Base Qty."},
    {"SV1FREEQTY", &fsc::NUMERIC7, "Free Qty."},
    {"SV1NPRICE", &fsc::RATEFS4DEC, "Net Price"},
    {"SV1PURVAL", &fsc::NUMERIC14_2, "Purch. Value"},
    {"SV1DISCVAL", &fsc::NUMERIC14_2, "Disc. Value"},
    {"SV1EXVAL", &fsc::NUMERIC14_2, "ExDuty Value"},
    {"SV1TPRVAL", &fsc::NUMERIC14_2, "TPR Value"},
    {"SV1TAXVAL", &fsc::NUMERIC14_2, "Tax Value"},
    {"SV1AMOUNT", &fsc::NUMERIC14_2, "Amount"},
    {"SV1FLAG", &fsc::CHARACTER1, "Status"},
};
// The entry number is padded with zeros because the key is text: entry 42, detail "01" gives
// "00004201", and entry 9 sorts before entry 10. A search text has to be built the same way.
constexpr core::TagDecl kTags[] = {
    {"Sv1_no", "padl(SV1SEQNO,6,\"0\")+SV1ISEQNO", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"SVDTL1.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace SVDTL1_decl

namespace SVDTL2_decl {

// SV2LOCCODE and SV2PISSR are the two columns POSTCHANGE looks for in the old layout and fills if
// they were absent.
constexpr core::FieldDecl kFields[] = {
    {"SV2SEQNO", &fsc::NUMERIC6, "Entry No."},
    {"SV2ISEQNO", &fsc::CHARACTER2, "Detail No."},
    {"SV2SR", &fsc::CHARACTER1, "Series"},
    {"SV2PISEQNO", &fsc::NUMERIC6, "Seq. No."},
    {"SV2PMNAME", &fsc::CHARACTER10, "Purchase Method"},
    {"SV2PDCODE", &fsc::CHARACTER12, "Product Code"},
    {"SV2BHNO", &fsc::BNOWIDTHFS, "Batch No."},
    {"SV2QTY", {&fsc::QTYWIDTHFS, "4"}, "Quantity"},
    {"SV2BASEQTY", &fsc::NUMERIC10, "Base Qty."},
    {"SV2FREEQTY", &fsc::NUMERIC10, "Free Qty."},
    {"SV2PPRICE", &fsc::RATEFS3DEC, "Purch. Price"},
    {"SV2NPRICE", &fsc::RATEFS4DEC, "Net Price"},
    {"SV2DISC", &fsc::NUMERIC8_4, "Inv. Disc."},
    {"SV2DDISC", &fsc::NUMERIC6_2, "Prod. Disc."},
    {"SV2EXDUTY", &fsc::NUMERIC9_2, "Unit Excise"},
    {"SV2TPR", &fsc::NUMERIC7_2, "TPR"},
    {"SV2TXSEQNO", &fsc::CHARACTER7, "Tax Type"},
    {"SV2AMOUNT", &fsc::NUMERIC13_2, "Amount"},
    {"SV2TAXVAL", &fsc::NUMERIC13_2, "Tax Value"},
    {"SV2LOCCODE", &fsc::CHARACTER2, "Location"},
    {"SV2STXCODE", &fsc::CHARACTER7, "Sales Tax Type"},
    {"SV2PISSR", &fsc::CHARACTER1, "SSeries"},
};
// The key has the same form as Sv1_no, so the text "00004201" stands for the same entry and detail
// number in both line tables.
constexpr core::TagDecl kTags[] = {
    {"Sv2_no", "padl(SV2SEQNO,6,\"0\")+SV2ISEQNO", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"SVDTL2.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace SVDTL2_decl

// The picture gives each quantity seven places, right-aligned, so the text is 15 characters wide
// and lines up in a column. Decimals are not shown.
std::string SVDTL1::SV1SCHEME() {
    return TRAN(get(names::SVDTL1::Fld::SV1BASEQTY()), Value("9999999")) + "+" +
           TRAN(get(names::SVDTL1::Fld::SV1FREEQTY()), Value("9999999"));
}

// Unlike SV1SCHEME it puts blanks around the plus sign, which makes the text 17 characters wide. A
// quantity shows in full up to 9999999.
std::string SVDTL2::SV2SCHEME() {
    return TRAN(get(names::SVDTL2::Fld::SV2BASEQTY()), Value("9999999")) + " + " +
           TRAN(get(names::SVDTL2::Fld::SV2FREEQTY()), Value("9999999"));
}

// The location and the purchase entry's sub-series that an older layout
// lacked: order forms ("O") take the default sub-series, other lines their
// own series letter.
Value SVDTL2::POSTCHANGE(rt::Args a) {
    // The two columns are tested separately: a table that lacks both goes through both steps, one
    // that lacks only SV2PISSR goes through the second alone, and one that had both is left
    // untouched.
    if (!tables::had_field(a[0], names::SVDTL2::Fld::SV2LOCCODE())) {
        // The setting is read once, before the step, so all rows receive the same location; "01"
        // is passed as the fallback.
        const std::string location = tables::sys_text(names::SYSCONSTCLASS::Msg::DEFLOCATION(), "01");
        tables::upgrade_step(*this, "Updating Stock valuation Location  Please Wait....", 4, [&] {
            tables::replace_all(*this, names::SVDTL2::Fld::SV2LOCCODE(), [&] { return Value(location); });
        });
    }
    if (!tables::had_field(a[0], names::SVDTL2::Fld::SV2PISSR())) {
        const std::string sub_series = tables::sys_text(names::SYSCONSTCLASS::Msg::DEFAULTSSR(), "A");
        tables::upgrade_step(*this, "Updating Stock valuation Series  Please Wait....", 4, [&] {
            // Reads SV2SR of the current row each time it is called, so it has to be evaluated row
            // by row. Both passes below share it, the second one negated, so a row falls to
            // exactly one of them. They write only SV2PISSR, so the first pass cannot change which
            // rows the second selects.
            auto order_form = [this] { return tables::field_text(*this, names::SVDTL2::Fld::SV2SR()) == "O"; };
            tables::replace_all(
                *this, names::SVDTL2::Fld::SV2PISSR(), [&] { return Value(sub_series); }, order_form);
            // With sub-series "A", a row of series "O" got "A" in the pass above; a row of series
            // "P" gets "P" here.
            tables::replace_all(
                *this, names::SVDTL2::Fld::SV2PISSR(), [this] { return get(names::SVDTL2::Fld::SV2SR()); },
                [&] { return !order_form(); });
        });
    }
    return Value(true);
}

// No declared() in this chain: SVHDR has no access or method of its own, unlike the two line
// tables.
const rt::Class& SVHDR::static_class() {
    static const rt::Class& c =
        core::table_class<SVHDR>("SVHDR", PDBFSERVER::static_class(), SVHDR_decl::kTable).build();
    return c;
}

// The class is built on the first call and shared afterwards; PDBFSERVER's class, the parent, is
// obtained first.
const rt::Class& SVDTL1::static_class() {
    static const rt::Class& c = core::table_class<SVDTL1>("SVDTL1", PDBFSERVER::static_class(), SVDTL1_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& SVDTL2::static_class() {
    static const rt::Class& c = core::table_class<SVDTL2>("SVDTL2", PDBFSERVER::static_class(), SVDTL2_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

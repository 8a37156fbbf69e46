/*
 * Declares VINVHDR, which ties a sale voucher to its VAT and MRP invoice numbers and amounts, and
 * builds its runtime class on first use. VOUCHERNO composes the voucher's printed number from
 * three columns, and POSTCHANGE fills the sub-series column for tables that lacked it.
 */
#include "tables/kn-documents/vinvhdr.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/vinvhdr.names.h"

namespace fsc = names::core::cls;

using rt::Value;

namespace VINVHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"VIHVTSR", &fsc::CHARACTER2},      {"VIHVTSSR", &fsc::CHARACTER1},
    {"VIHVHNO", &fsc::NUMERIC6},        {"VIHVATNO", &fsc::NUMERIC6},
    {"VIHVATAMT", &fsc::NUMERIC10_2}, {"VIHMRPNO", &fsc::NUMERIC6},
    {"VIHMRPAMT", &fsc::NUMERIC10_2}, {"VIHTXSEQNO", &fsc::CHARACTER255},
};
// VIH_NO finds a row by voucher, the other two by VAT or MRP invoice number within a sub-series,
// as "A000042". VIHVTSSR is part of all three keys, so a change to it moves the row in each order.
constexpr core::TagDecl kTags[] = {
    {"VIH_NO", "VIHVTSR+VIHVTSSR+PADL(VIHVHNO,6,'0')", "", core::kKeyBlock},
    {"VIH_VNO", "VIHVTSSR+PadL(VIHVATNO,6,'0')", "", core::kKeyBlock},
    {"VIH_MNO", "VIHVTSSR+PadL(VIHMRPNO,6,'0')", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"VINVHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace VINVHDR_decl

// Joins the same parts as the VIH_NO key, with 42 padded to "000042"; the two should be changed
// together.
std::string VINVHDR::VOUCHERNO() {
    return tables::field_text(*this, names::VINVHDR::Fld::VIHVTSR()) +
           tables::field_text(*this, names::VINVHDR::Fld::VIHVTSSR()) +
           rt::padl(tables::number_text(get(names::VINVHDR::Fld::VIHVHNO())), 6, '0');
}

// The upgrade that adds the sub-series gives each row the series letter of its voucher series.
Value VINVHDR::POSTCHANGE(rt::Args a) {
    // A table that already had the sub-series keeps its values, so a later change of structure
    // does not overwrite them.
    if (tables::had_field(a[0], names::VINVHDR::Fld::VIHVTSSR())) return Value(true);
    tables::upgrade_step(*this, "Updating VinVhdr Please Wait....", 4, [this] {
        tables::replace_all(*this, names::VINVHDR::Fld::VIHVTSSR(), [this] {
            // The last character of the voucher series is taken: "1S" gives "S".
            return Value(rt::right(tables::field_text(*this, names::VINVHDR::Fld::VIHVTSR()), 1));
        });
    });
    return Value(true);
}

const rt::Class& VINVHDR::static_class() {
    static const rt::Class& c = core::table_class<VINVHDR>("VINVHDR", PDBFSERVER::static_class(), VINVHDR_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

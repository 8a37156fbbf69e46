#include "tables/kn-documents/adjhdr.h"

#include "core/tabledecl.h"
#include "settings/sysconst.names.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/adjhdr.names.h"

using rt::Value;

namespace ADJHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"ADSR", "ADSR", "CHARACTER1", "Series"},
    {"ADSERIES", "ADSERIES", "CHARACTER1", "SSeries"},
    {"ADLOCCODE", "ADLOCCODE", "CHARACTER2", "Location"},
    {"ADSEQNO", "ADSEQNO", "NUMERIC6", "Entry No."},
    {"ADDATE", "ADDATE", "DATEFS", "Entry Date"},
    {"ADDOCNO", "ADDOCNO", "CHARACTER10", "Document No."},
    {"ADDOCDATE", "ADDOCDATE", "DATEFS", "Document Date"},
    {"ADACCD", "ADACCD", "CHARACTER7", "Party Name"},
    {"ADPURCHAC", "ADPURCHAC", "CHARACTER7", "Purchase A/c"},
    {"ADTAXAC", "ADTAXAC", "CHARACTER7", "Tax A/c"},
    {"ADTAXAMT", "ADTAXAMT", "NUMERIC8_2", "Tax Amount"},
    {"ADNETAMT", "ADNETAMT", "NUMERIC10_2", "Net Amount"},
};
constexpr core::TagDecl kTags[] = {
    {"Ad_no", "ADSR+ADSERIES+PADL(ADSEQNO,6,\"0\")"},
    {"AD_DT", "DTOS(ADDATE)+ADSR+ADSERIES+PADL(ADSEQNO,6,'0')"},
};
constexpr core::IndexDecl kIndexes[] = {{"ADJHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace ADJHDR_decl

// Every upgrade gives the entries without sub-series or location the defaults.
Value ADJHDR::POSTCHANGE(rt::Args) {
    const std::string sub_series = tables::sys_text(SYSCONSTCLASS::Msg::DEFAULTSSR(), "A");
    const std::string location = tables::sys_text(SYSCONSTCLASS::Msg::DEFLOCATION(), "01");
    tables::upgrade_step(
        *this, "Updating Adjustment Please Wait... ", 4,
        [&] {
            tables::replace_all(
                *this, ADJHDR::Fld::ADSERIES(), [&] { return Value(sub_series); },
                [this] { return tables::trimmed(*this, ADJHDR::Fld::ADSERIES()).empty(); });
            tables::replace_all(
                *this, ADJHDR::Fld::ADLOCCODE(), [&] { return Value(location); },
                [this] { return tables::trimmed(*this, ADJHDR::Fld::ADLOCCODE()).empty(); });
        },
        false);
    return Value(true);
}

const rt::Class& ADJHDR::static_class() {
    static const rt::Class& c = core::table_class<ADJHDR>("ADJHDR", PDBFSERVER::static_class(), ADJHDR_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

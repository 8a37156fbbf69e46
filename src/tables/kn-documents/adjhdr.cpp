/*
 * Declares the fields and orders of ADJHDR and builds the runtime class that carries them.
 * POSTCHANGE reads two default codes from the settings, then has upgrade_step open the table and
 * runs two passes over it, one for a blank ADSERIES and one for a blank ADLOCCODE. Records that
 * already hold a code keep it, so running the hook again changes nothing further.
 */
#include "tables/kn-documents/adjhdr.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/names.cls.h"
#include "settings/sysconst.names.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/adjhdr.names.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace ADJHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"ADSR", &fsc::CHARACTER1, "Series"},
    {"ADSERIES", &fsc::CHARACTER1, "SSeries"},
    {"ADLOCCODE", &fsc::CHARACTER2, "Location"},
    {"ADSEQNO", &fsc::NUMERIC6, "Entry No."},
    {"ADDATE", &dbfsc::DATEFS, "Entry Date"},
    {"ADDOCNO", &fsc::CHARACTER10, "Document No."},
    {"ADDOCDATE", &dbfsc::DATEFS, "Document Date"},
    {"ADACCD", &fsc::CHARACTER7, "Party Name"},
    {"ADPURCHAC", &fsc::CHARACTER7, "Purchase A/c"},
    {"ADTAXAC", &fsc::CHARACTER7, "Tax A/c"},
    {"ADTAXAMT", &fsc::NUMERIC8_2, "Tax Amount"},
    {"ADNETAMT", &fsc::NUMERIC10_2, "Net Amount"},
};
// The number is padded with zeros to six digits so that text keys sort as numbers do: series A,
// sub-series A and number 42 give "AA000042". DTOS puts the year first, so AD_DT sorts by date.
constexpr core::TagDecl kTags[] = {
    {"Ad_no", "ADSR+ADSERIES+PADL(ADSEQNO,6,\"0\")"},
    {"AD_DT", "DTOS(ADDATE)+ADSR+ADSERIES+PADL(ADSEQNO,6,'0')"},
};
constexpr core::IndexDecl kIndexes[] = {{"ADJHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace ADJHDR_decl

// Every upgrade gives the entries without sub-series or location the defaults.
Value ADJHDR::POSTCHANGE(rt::Args) {
    const std::string sub_series = tables::sys_text(names::SYSCONSTCLASS::Msg::DEFAULTSSR(), "A");
    const std::string location = tables::sys_text(names::SYSCONSTCLASS::Msg::DEFLOCATION(), "01");
    tables::upgrade_step(
        *this, "Updating Adjustment Please Wait... ", 4,
        [&] {
            // ADSERIES is part of both keys. The step opens the table in natural order, so writing
            // it does not move the walk past records.
            tables::replace_all(
                *this, names::ADJHDR::Fld::ADSERIES(), [&] { return Value(sub_series); },
                [this] { return tables::trimmed(*this, names::ADJHDR::Fld::ADSERIES()).empty(); });
            tables::replace_all(
                *this, names::ADJHDR::Fld::ADLOCCODE(), [&] { return Value(location); },
                [this] { return tables::trimmed(*this, names::ADJHDR::Fld::ADLOCCODE()).empty(); });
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

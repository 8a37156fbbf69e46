/*
 * Declares the layouts of the DXI form tables, headers and bill lines, and gives both their
 * runtime classes. A form's lines are tied to its header by the sale or purchase flag and the form
 * number, which both tables index in the same way. The header looks up its party in an account
 * table that the caller attaches, and the lines carry a step that widens old bill series after a
 * change of structure.
 */
#include "tables/common/vatform.h"

#include "core/appinfo.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/places.names.h"
#include "tables/common/vatform.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "util/context.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace DXIHDR_decl {

// STOKIST is the one field with two names: code uses STOKIST, while the file and the index
// expressions use STOCKIST.
constexpr core::FieldDecl kFields[] = {
    {"SPFLAG", &fsc::CHARACTER1, "Sale/Purchase Flag"},
    {"SEQNO", &fsc::NUMERIC6, "No"},
    {"FRDT", &dbfsc::DATEFS, "From Date"},
    {"TODT", &dbfsc::DATEFS, "To Date"},
    {"SLNO", &fsc::CHARACTER10, "SLNo"},
    {"BOOKNO", &fsc::CHARACTER10, "Book No"},
    {"SRNO", &fsc::NUMERIC5, "Serial No"},
    {"STOKIST", "STOCKIST", &fsc::CHARACTER7, "Stockist"},
    {"SIGNPER", &fsc::CHARACTER40, "Sign Person"},
    {"FILEDT", &dbfsc::DATEFS, "File Date"},
    {"TRNTYPE", &fsc::CHARACTER2, "Transaction Type"},
    {"TINNO", &fsc::CHARACTER20, "Tin No"},
    {"TXCDSTR", &fsc::CHARACTER255, "Tax String"},
};
// The number is padded with zeros to six places so that text order equals number order: flag S and
// number 12 give "S000012", which sorts before "S000100". DTOS does the same for dates by putting
// the year first.
constexpr core::TagDecl kTags[] = {
    {"DXH_SR", "SPFLAG+PadL(SEQNO,6,'0')", "", core::kKeyBlock},
    {"DXH_FR", "SPFLAG+DTOS(FRDT)+DTOS(TODT)+STOCKIST"},
};
constexpr core::IndexDecl kIndexes[] = {{"DXIHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace DXIHDR_decl

namespace DXIDTL_decl {

// The flag's stored name is written "SPFLAG " in the layout; a field name
// keeps no trailing blank in the file.
constexpr core::FieldDecl kFields[] = {
    {"SPFLAG", &fsc::CHARACTER1, "Sale/PurchaseFlag"},
    {"SEQNO", &fsc::NUMERIC6, "No"},
    {"BILLDT", &dbfsc::DATEFS, "Bii Date"},
    {"BILLSR", &fsc::CHARACTER3, "Bill Sr"},
    {"BILLNO", &fsc::CHARACTER6, "Bill No"},
    {"SALEAMT", &fsc::NUMERIC13_2, "Sale Amount"},
    {"TAXABLE", &fsc::NUMERIC13_2, "Taxable Amount"},
    {"TAXAMT", &fsc::NUMERIC13_2, "Tax Amount"},
    {"NETAMT", &fsc::NUMERIC13_2, "Net Amount"},
    {"TRNTYPE", &fsc::CHARACTER2, "Transaction Type"},
};
// The key must keep the same form as DXH_SR of the header table, so that one key finds a header
// and its lines.
constexpr core::TagDecl kTags[] = {{"DXD_NO", "SPFLAG+PadL(SEQNO ,6,'0')", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"DXIDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace DXIDTL_decl

// Bill series of two characters become three: a sale series doubles its
// letter (S1 becomes S11), a return series takes "A" (R1 becomes R1A).
Value DXIDTL::POSTCHANGE(rt::Args a) {
    // There is work only when the old BILLSR was two characters wide. Otherwise, or when the table
    // cannot be opened, the step ends with true and changes nothing.
    if (tables::old_length(a[0], names::DXIDTL::Fld::BILLSR()) != 2 || !tables::open_self_natural(*this))
        return Value(true);
    // Without an application object the version stays empty and the series are converted. A
    // version text starting with C skips the conversion, but the table is still closed below.
    Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    const std::string version = app.is_object() ? rt::alltrim(core::version_text(app)) : std::string();
    if (version.empty() || version[0] != 'C') {
        const std::string sales = tables::global_text(names::GLOBALCONSTCLASS::Msg::TRANSERIES());
        const std::string returns = tables::global_text(names::GLOBALCONSTCLASS::Msg::TRANRETSR());
        tables::each_record(*this, [&] {
            const std::string s = tables::trimmed(*this, names::DXIDTL::Fld::BILLSR());
            // Passes over blank and shorter series and those already three long, and makes sure
            // that s[1] below exists.
            if (s.size() != 2) return;
            // The lists hold each series followed by a backslash, so the search includes it. s[1]
            // is the second character of the series, whatever it is. The sales list is asked first
            // and wins if a series is in both; a series in neither list stays as it is.
            if (sales.find(s + "\\") != std::string::npos)
                put(names::DXIDTL::Fld::BILLSR(), Value(s + s[1]));
            else if (returns.find(s + "\\") != std::string::npos)
                put(names::DXIDTL::Fld::BILLSR(), Value(s + "A"));
        });
    }
    tables::close_self(*this);
    return Value(true);
}

// Seeks the party code in ACCOUNTTBL, so a read can move that table's current row. The station
// comes from the same table, though its field symbol is borrowed from the names of ACADDRES.
rt::Value DXIHDR::PARTYNAME() {
    return tables::attached_field(ACCOUNTTBL, get(names::DXIHDR::Fld::STOKIST()), names::ACCOUNT::Fld::ACNAME());
}
rt::Value DXIHDR::PARTYSTATION() {
    return tables::attached_field(ACCOUNTTBL, get(names::DXIHDR::Fld::STOKIST()), names::ACADDRES::Fld::ACSTATION());
}

// The class is built on the first call and the same object is returned afterwards. The table
// declaration is bound here, so a change to the fields or tags above takes effect through it.
const rt::Class& DXIHDR::static_class() {
    static const rt::Class& c = core::table_class<DXIHDR>("DXIHDR", DBFSERVER::static_class(), DXIHDR_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& DXIDTL::static_class() {
    static const rt::Class& c = core::table_class<DXIDTL>("DXIDTL", DBFSERVER::static_class(), DXIDTL_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

/*
 * Declares the layout and orders of the statement tables SMTHDR and SMTDTL and builds each one's
 * runtime class on the first call of its static_class(). A header stores only the stockist's code;
 * its name and station are looked up in the customer table attached as OCUSTTBL. A change of
 * structure reaches the lines through POSTCHANGE, which rewrites the bill series of tables that
 * held it in two characters.
 */
#include "tables/kn-documents/statement.h"

#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/common/party.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/statement.names.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace SMTHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"STMTNO", &fsc::NUMERIC6, "No"},
    {"STMTDT", &dbfsc::DATEFS, "St Date"},
    {"STMTFRDT", &dbfsc::DATEFS, "From Date"},
    {"STMTTODT", &dbfsc::DATEFS, "To Date"},
    {"STOCKIST", &fsc::CHARACTER7, "Stockist"},
    {"STNETAMT", &fsc::NUMERIC12_2, "Net Amt"},
};
// DTOS writes a date as yyyymmdd, so STM_FR sorts by calendar: from date, then to date, then
// stockist. A statement for April 2024 has a key that starts with "2024040120240430".
constexpr core::TagDecl kTags[] = {
    {"STM_SR", "STMTNO", "", core::kKeyBlock},
    {"STM_FR", "DTOS(STMTFRDT)+DTOS(STMTTODT)+STOCKIST"},
};
constexpr core::IndexDecl kIndexes[] = {{"SMTHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace SMTHDR_decl

namespace SMTDTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"STMTNO", &fsc::NUMERIC6, "No"},
    {"BILLDT", &dbfsc::DATEFS, "Date"},
    {"BILLSR", &fsc::CHARACTER3, "Bill Sr"},
    {"BILLNO", &fsc::NUMERIC6, "Bill No"},
    {"BILLAMT", &fsc::NUMERIC10_2, "Bill Amount"},
    {"BILLDUEAMT", &fsc::NUMERIC10_2, "Due Amount"},
    {"REMARK", &fsc::CHARACTER255, "Remarks"},
};
constexpr core::TagDecl kTags[] = {
    {"STM_NO", "STMTNO", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"SMTDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace SMTDTL_decl

// Bill series of two characters get the bill's sub-series: an invoice
// letter listed in the sale series is doubled, any other takes the default
// sub-series (so does every letter for the agent principal).
Value SMTDTL::POSTCHANGE(rt::Args a) {
    // Only an old BILLSR width of exactly 2 starts the conversion, so a table that already had
    // three characters is not lengthened again. The table is opened only once that test has
    // passed. A failed open also returns TRUE, so the caller cannot tell it from a finished
    // conversion.
    if (tables::old_length(a[0], names::SMTDTL::Fld::BILLSR()) != 2 || !tables::open_self_natural(*this))
        return Value(true);
    const std::string sales = tables::global_text(names::GLOBALCONSTCLASS::Msg::TRANSERIES());
    const std::string sub_series = tables::sys_text(names::SYSCONSTCLASS::Msg::DEFAULTSSR(), "A");
    const bool agent = tables::kn_flag(names::KNCONSTCLASS::Msg::YOMFLAG());
    tables::each_record(*this, [&] {
        // A row without a bill number keeps its series as stored.
        if (get(names::SMTDTL::Fld::BILLNO()).is_empty()) return;
        const std::string stored = tables::field_text(*this, names::SMTDTL::Fld::BILLSR());
        const std::string letter = rt::substr(stored, 2, 1);
        // The test for an empty letter is needed because find("") succeeds at position 0 of any
        // string, which would count the row as a sale and append nothing.
        const bool sale = !letter.empty() && sales.find(letter) != std::string::npos && !agent;
        // With "S" in the sale series, "1S" becomes "1SS"; with "P" not in it and sub-series "A",
        // "1P" becomes "1PA". The trim comes first so that the added letter follows the series
        // directly and not the field's padding.
        put(names::SMTDTL::Fld::BILLSR(), Value(rt::alltrim(stored) + (sale ? letter : sub_series)));
    });
    tables::close_self(*this);
    return Value(true);
}

// Reads the current header's stockist at each call, so the result follows the record pointer and
// nothing is cached. OCUSTTBL has to be attached beforehand for a name to be found.
std::string SMTHDR::PARTYNAME() {
    return rt::string_or_empty(
        tables::attached_field(OCUSTTBL, get(names::SMTHDR::Fld::STOCKIST()), names::CUSTOMER::Fld::CUNAME()));
}

std::string SMTHDR::PARTYSTATION() {
    return rt::string_or_empty(
        tables::attached_field(OCUSTTBL, get(names::SMTHDR::Fld::STOCKIST()), names::CUSTOMER::Fld::CUSTATION()));
}

// The local static builds the class once. The parent's static_class() is an argument of the call,
// so DBFSERVER's class exists before this one.
const rt::Class& SMTHDR::static_class() {
    static const rt::Class& c = core::table_class<SMTHDR>("SMTHDR", DBFSERVER::static_class(), SMTHDR_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& SMTDTL::static_class() {
    static const rt::Class& c = core::table_class<SMTDTL>("SMTDTL", DBFSERVER::static_class(), SMTDTL_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

/*
 * Describes the reminder table, widens its old invoice numbers after a change of structure, and
 * finds the names behind a reminder's customer and supplier codes. The names are not stored: they
 * are looked up at each call in the two tables a user attaches, so these must be attached first
 * for a name to appear.
 */
#include "tables/kn-documents/remind.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/party.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/remind.names.h"

namespace fsc = names::core::cls;

using rt::Value;

namespace REMIND_decl {

constexpr core::FieldDecl kFields[] = {
    {"CUCODE", &fsc::CHARACTER7, "Customer Code"},
    {"SUCODE", &fsc::CHARACTER7, "Supplier Code"},
    {"TIMEOFR", &fsc::CHARACTER11, "Time of Remainder"},
    {"CTCD", &fsc::CHARACTER20, "Prescription "},
    {"INVNO", &fsc::CHARACTER9, "Invoice No"},
    {"REMARKS", &fsc::CHARACTER40, "Remarks"},
    {"EFLAG", &fsc::CHARACTER1, "Entry Flag"},
    {"RDAY", &fsc::NUMERIC2, "Day"},
    {"RMONTH", &fsc::NUMERIC2, "Month"},
    {"RYEAR", &fsc::NUMERIC4, "Year"},
};
// RM_DT begins with the day, so it gathers one day's reminders by time but does not run in
// calendar order: "06012024" sorts after "05032024".
constexpr core::TagDecl kTags[] = {
    {"RM_DT", "PadL(RDAY,2,'0')+PadL(RMONTH,2,'0')+PadL(RYEAR,4,'0')+TIMEOFR"},
    {"RM_CU", "CUCODE"},
    {"RM_SU", "SUCODE"},
};
constexpr core::IndexDecl kIndexes[] = {{"REMIND.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace REMIND_decl

// Old invoice numbers of seven characters get their series letter doubled
// (S000123 becomes SS000123).
Value REMIND::POSTCHANGE(rt::Args a) {
    // Tests the old width of the field, so numbers already in the longer form don't get a third
    // letter.
    const bool convert = tables::old_length(a[0], names::REMIND::Fld::INVNO()) == 7;
    tables::upgrade_step(*this, "Updating Reminder Please Wait....", 4, [&] {
        if (!convert) return;
        tables::each_record(*this, [this] {
            const std::string no = tables::field_text(*this, names::REMIND::Fld::INVNO());
            const std::string first = rt::left(no, 1);
            // substr counts from 1, so position 2 takes all that follows the series letter.
            put(names::REMIND::Fld::INVNO(), Value(first + first + rt::substr(no, 2)));
        });
    });
    return Value(true);
}

// A lookup that yields no string gives an empty name.
std::string REMIND::RECUSTNAME() {
    return rt::string_or_empty(
        tables::attached_field(CUSTTBL, get(names::REMIND::Fld::CUCODE()), names::CUSTOMER::Fld::CUNAME()));
}

std::string REMIND::RESUPNAME() {
    return rt::string_or_empty(
        tables::attached_field(SUPTBL, get(names::REMIND::Fld::SUCODE()), names::SUPPLIER::Fld::SUNAME()));
}

const rt::Class& REMIND::static_class() {
    static const rt::Class& c = core::table_class<REMIND>("REMIND", DBFSERVER::static_class(), REMIND_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

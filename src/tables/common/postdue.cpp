/*
 * Declares the POSTDUE table and keeps its register of dates. UPDATESTATUS seeks P plus the date,
 * such as P20240401, then appends a row or turns the one found into F. Since done rows stay,
 * registering a date again afterwards adds a new row.
 */
#include "tables/common/postdue.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "tables/common/postdue.names.h"
#include "tables/kit/values.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace POSTDUE_decl {

constexpr core::FieldDecl kFields[] = {
    {"PPSR", &fsc::CHARACTER1, "Series"},
    {"PPDATE", &dbfsc::DATEFS, "Date"},
};
constexpr core::TagDecl kTags[] = {{"Pp_sr", "PPSR+dtos(PPDATE)"}};
constexpr core::IndexDecl kIndexes[] = {{"POSTDUE.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace POSTDUE_decl

bool POSTDUE::UPDATESTATUS(const Value& date, const Value& status) {
    const int32_t day = date.is_date() ? date.date_value() : 0;
    seek(Value("P" + rt::dtos(day)), false);
    const Value stored = get(names::POSTDUE::Fld::PPDATE());
    // Tests for the end of the table and compares both fields, so a seek that stops on another row
    // doesn't count as pending.
    const bool pending_row = !eof() && tables::field_text(*this, names::POSTDUE::Fld::PPSR()) == "P" &&
                             stored.is_date() && stored.date_value() == day;
    if (rt::string_or_empty(status) == "P") {
        if (!pending_row && APPEND(Value())) {
            put(names::POSTDUE::Fld::PPSR(), Value("P"));
            put(names::POSTDUE::Fld::PPDATE(), Value::date(day));
            COMMITANDUNLOCK();
        }
    } else if (pending_row && RECLOCK(Value())) {
        // This changes the first part of the key, so the row leaves the P group of Pp_sr.
        put(names::POSTDUE::Fld::PPSR(), Value("F"));
        COMMITANDUNLOCK();
    }
    return true;
}

const rt::Class& POSTDUE::static_class() {
    static const rt::Class& c = core::table_class<POSTDUE>("POSTDUE", PDBFSERVER::static_class(), POSTDUE_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

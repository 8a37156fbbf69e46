#include "tables/common/postdue.h"

#include "core/tabledecl.h"
#include "names/tables_common/POSTDUE.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "tables/kit/values.h"

using rt::Value;

namespace POSTDUE_decl {

constexpr core::FieldDecl kFields[] = {
    {"PPSR", "PPSR", "CHARACTER1", "Series"},
    {"PPDATE", "PPDATE", "DATEFS", "Date"},
};
constexpr core::TagDecl kTags[] = {{"Pp_sr", "PPSR+dtos(PPDATE)"}};
constexpr core::IndexDecl kIndexes[] = {{"POSTDUE.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace POSTDUE_decl

bool POSTDUE::UPDATESTATUS(const Value& date, const Value& status) {
    const int32_t day = date.is_date() ? date.date_value() : 0;
    seek(Value("P" + rt::dtos(day)), false);
    const Value stored = get(names::tables_common::POSTDUE::field::PPDATE());
    const bool pending_row = !eof() && tables::field_text(*this, names::tables_common::POSTDUE::field::PPSR()) == "P" &&
                             stored.is_date() && stored.date_value() == day;
    if (rt::string_or_empty(status) == "P") {
        if (!pending_row && APPEND(Value())) {
            put(names::tables_common::POSTDUE::field::PPSR(), Value("P"));
            put(names::tables_common::POSTDUE::field::PPDATE(), Value::date(day));
            COMMITANDUNLOCK();
        }
    } else if (pending_row && RECLOCK(Value())) {
        put(names::tables_common::POSTDUE::field::PPSR(), Value("F"));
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

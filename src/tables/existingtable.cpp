#include "tables/existingtable.h"

#include "core/dbfserver.names.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/quietsharing.h"
#include "core/tabletools.h"
#include "platform/runtime/convert.h"
#include "tables/kit/byname.h"

using rt::Value;

namespace tables {

rt::Ref<DBFSERVER> open_as_it_stands(rt::Symbol cls, const core::Order& order, std::string& file) {
    rt::Ref<DBFSERVER> s = core::make_table(cls, {.open = core::Opening::Closed});
    file = cls.name();
    if (!s) return {};
    file = s->pcomp_file(rt::string_or_name(s->CNAME));
    if (!core::file_exists(s->pcomp_file(s->DBFPATH() + rt::string_or_name(s->CNAME)))) return {};
    const Value& tag = order.value();
    const Value opened_in = tag.is_string() && tag.string_value().empty() ? Value() : tag;
    core::QuietSharingScope quiet;
    s->OPEN({opened_in, Value(true), Value(false)});
    if (!s->used()) return {};
    return s;
}

}  // namespace tables

#include "accounts/daybooks/detailserver.h"

#include "core/dbfserver.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"

using rt::Value;

namespace detailserver_cpp {

// The name field of the row a lent table finds for the key; empty when the
// table is not open or holds no such row.
std::string name_in(const Value& table, const Value& key, rt::Symbol field) {
    auto* t = table.is_object() ? dynamic_cast<DBFSERVER*>(table.object_value()) : nullptr;
    if (!t || !t->used() || !t->seek(key, false)) return {};
    return rt::string_or_empty(t->get(field));
}

}  // namespace detailserver_cpp

Value DAYBOOKDETAILSERVER::PREINIT(rt::Args a) {
    CNAME = Value("BKDETAIL.DBF");
    return BKDETAIL::PREINIT(a);
}

std::string DAYBOOKDETAILSERVER::DESCRIPTION() {
    const std::string type = rt::string_or_empty(get("BDTYPE"_sym));
    if (type == "A") return detailserver_cpp::name_in(ACCOUNT_, get("BDACISNO"_sym), "ACNAME"_sym);
    if (type == "S") return detailserver_cpp::name_in(SCHEDULE_, get("BDSCISNO"_sym), "SCNAME"_sym);
    return rt::string_or_empty(get("BDWCOND"_sym));
}

const rt::Class& DAYBOOKDETAILSERVER::static_class() {
    using S = DAYBOOKDETAILSERVER;
    static const rt::Class& c = rt::ClassDef<S>("DAYBOOKDETAILSERVER", BKDETAIL::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

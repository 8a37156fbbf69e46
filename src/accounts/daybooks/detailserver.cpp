#include "accounts/daybooks/detailserver.h"

#include "core/dbfserver.h"
#include "names/tables_accounts/BKDETAIL.h"
#include "names/tables_accounts/SCHEDULE.h"
#include "names/util/field.h"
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
    const std::string type = rt::string_or_empty(get(names::tables_accounts::BKDETAIL::field::BDTYPE()));
    if (type == "A")
        return detailserver_cpp::name_in(ACCOUNT_, get(names::tables_accounts::BKDETAIL::field::BDACISNO()),
                                         names::util::field::ACNAME());
    if (type == "S")
        return detailserver_cpp::name_in(SCHEDULE_, get(names::tables_accounts::BKDETAIL::field::BDSCISNO()),
                                         names::tables_accounts::SCHEDULE::field::SCNAME());
    return rt::string_or_empty(get(names::tables_accounts::BKDETAIL::field::BDWCOND()));
}

const rt::Class& DAYBOOKDETAILSERVER::static_class() {
    using S = DAYBOOKDETAILSERVER;
    static const rt::Class& c = rt::ClassDef<S>("DAYBOOKDETAILSERVER", BKDETAIL::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

/*
 * Works out what a day-book column row stands for from its type: type A and type S look their
 * number up in the lent account or schedule table, and other types give the stored condition text.
 * The lookup moves the record position of the lent table.
 */
#include "accounts/daybooks/detailserver.h"

#include "core/dbfserver.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/books.names.h"
#include "tables/accounts/chart.names.h"

using rt::Value;

namespace detailserver_cpp {

// The name field of the row a lent table finds for the key; empty when the
// table is not open or holds no such row.
std::string name_in(const Value& table, const Value& key, rt::Symbol field) {
    // A value that is nil or holds some other object gives a null pointer, so a description asked
    // for before the tables are lent comes out empty.
    auto* t = table.is_object() ? dynamic_cast<DBFSERVER*>(table.object_value()) : nullptr;
    if (!t || !t->used() || !t->seek(key, false)) return {};
    return rt::string_or_empty(t->get(field));
}

}  // namespace detailserver_cpp

Value DAYBOOKDETAILSERVER::PREINIT(rt::Args a) {
    // Set before the base PREINIT is called, so the file name is in place while it runs.
    CNAME = Value("BKDETAIL.DBF");
    return BKDETAIL::PREINIT(a);
}

std::string DAYBOOKDETAILSERVER::DESCRIPTION() {
    const std::string type = rt::string_or_empty(get(names::BKDETAIL::Fld::BDTYPE()));
    if (type == "A")
        return detailserver_cpp::name_in(ACCOUNT_, get(names::BKDETAIL::Fld::BDACISNO()), names::ACCOUNT::Fld::ACNAME());
    if (type == "S")
        return detailserver_cpp::name_in(SCHEDULE_, get(names::BKDETAIL::Fld::BDSCISNO()),
                                         names::SCHEDULE::Fld::SCNAME());
    return rt::string_or_empty(get(names::BKDETAIL::Fld::BDWCOND()));
}

const rt::Class& DAYBOOKDETAILSERVER::static_class() {
    using S = DAYBOOKDETAILSERVER;
    static const rt::Class& c = rt::ClassDef<S>("DAYBOOKDETAILSERVER", BKDETAIL::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

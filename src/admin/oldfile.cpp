/*
 * Copies the listed fields of each row of an older data file into a table, matching them by name.
 * The older file is opened read-only and keeps its rows, and nothing looks for rows already
 * copied, so a second call appends them again.
 */
#include "admin/oldfile.h"

#include "core/dbfserver.h"
#include "core/dbfserver.names.h"
#include "core/tabletools.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/dbf/openserver.h"
#include "platform/runtime/object.h"

using rt::Value;

namespace admin {

void take_over_old_rows(DBFSERVER& table, const std::string& old_name, std::initializer_list<rt::Symbol> fields) {
    const std::string old_file = table.pcomp_file(table.DBFPATH() + old_name);
    if (!core::file_exists(old_file)) return;
    Value old(dbf::open_server(old_file, {.shared = true, .readonly = true}));
    Value fresh = table.OPENNEW({});
    auto* t = dynamic_cast<DBFSERVER*>(fresh.object_value());
    if (t && t->used() && rt::is_true(rt::send(old, dbf::msg::USED()))) {
        rt::send(old, dbf::msg::GOTOP());
        while (!rt::is_true(rt::send(old, dbf::msg::EOF_()))) {
            // A failed append loses that row only: the skip stands outside this block, so the loop
            // still moves on and ends.
            if (t->APPEND(Value())) {
                for (const rt::Symbol& f : fields) t->put(f, rt::send(old, dbf::msg::FIELDGET(), {Value(f)}));
                t->COMMITANDUNLOCK();
            }
            rt::send(old, dbf::msg::SKIP(), {Value(1)});
        }
    }
    // Closed even when the copy did not run because one of the two was not open.
    if (t) t->CLOSE();
    rt::send(old, dbf::msg::CLOSE());
}

}  // namespace admin

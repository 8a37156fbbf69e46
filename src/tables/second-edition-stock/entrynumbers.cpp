/*
 * Carries up to three document numbers per record across a table rebuild, through a numeric work
 * table on disk. Saving appends one row per old record and restoring walks both tables side by
 * side, so rows are matched by position alone and both passes must use natural order. The work
 * file is also the state between the two calls: its presence stops a second save, and its absence
 * makes the restore do nothing.
 */
#include "tables/second-edition-stock/entrynumbers.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "platform/dbf/files.h"
#include "platform/dbf/table.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/transform.h"
#include "tables/kit/byname.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/kit/status.h"
#include "tables/second-edition-stock/names.file.h"
#include "util/files.h"

using rt::Value;

namespace entry_numbers {

// The work fields in saving order.
const std::array<rt::Symbol, 3>& work_fields() {
    static const std::array<rt::Symbol, 3> fields{::names::tables_second_edition_stock::file::SEQWORK::INVNO(),
                                                  ::names::tables_second_edition_stock::file::SEQWORK::INVNO1(),
                                                  ::names::tables_second_edition_stock::file::SEQWORK::INVNO2()};
    return fields;
}

// The numeric reading of an old number: text through VAL, numbers as they are.
Value reading(const Value& v) {
    // Text such as "00123" gives 123. Numbers pass through because the further fields may be
    // numeric even when the key field was text.
    if (v.is_number()) return v;
    return rt::val(rt::string_or_empty(v));
}

// The work table in the company folder, as the program names it and on disk.
std::string work_name(const tables::EntryNumbers& row) { return DEFAULTDIR(Value(row.work_file)); }
std::string work_path(const tables::EntryNumbers& row) { return dbf::resolve_path(work_name(row)); }

}  // namespace entry_numbers

namespace tables {

bool entry_numbers_were_text(const Value& old_structure, const EntryNumbers& row) {
    // The first saved field decides for all of them, and an empty list switches the conversion
    // off.
    return !row.saved.empty() && old_type(old_structure, row.saved.front()) == "C";
}

void save_entry_numbers(rt::Symbol member, const EntryNumbers& row, const Value& old_structure) {
    using namespace entry_numbers;
    if (!entry_numbers_were_text(old_structure, row)) return;
    const std::string path = work_path(row);
    if (dbf::file_exists(path)) return;  // an upgrade that stopped half way: its numbers are kept
    std::vector<dbf::FieldDef> fields;
    // Field i of the row goes to work field i, at six digits without decimals; entries past the
    // third would have no work field and are left out.
    for (size_t i = 0; i < row.saved.size() && i < work_fields().size(); ++i)
        fields.push_back({work_fields()[i].name(), 'N', 6, 0});
    dbf::Table::create(path, fields);

    rt::Ref<DBFSERVER> work = core::make_table(::names::core::cls::DBFSERVER(), {.file = work_name(row)});
    rt::Ref<DBFSERVER> old = table_by_name(member);
    if (work && old && work->used() && old->used()) {
        // Order 0 is record order. An index order here would attach the numbers to other records
        // on restoring.
        old->lib_setorder(Value(0));
        old->go_top();
        while (!old->eof()) {
            if (row.appending) status_message(row.appending, 1);
            if (work->APPEND(Value())) {
                for (size_t i = 0; i < fields.size(); ++i) work->put(work_fields()[i], reading(old->get(row.saved[i])));
                work->COMMITANDUNLOCK();
            }
            old->skip(1);
        }
    }
    close_table(work);
    close_table(old);
    status_message("", 1);
}

void restore_entry_numbers(DBFSERVER& table, const EntryNumbers& row, const Value& old_structure) {
    using namespace entry_numbers;
    if (!entry_numbers_were_text(old_structure, row)) return;
    const std::string path = work_path(row);
    if (!dbf::file_exists(path)) return;
    rt::Ref<DBFSERVER> work = core::make_table(::names::core::cls::DBFSERVER(), {.file = work_name(row)});
    if (work && work->used() && open_self_ordered(table, true)) {
        table.lib_setorder(Value(0));
        table.go_top();
        work->go_top();
        const size_t n = std::min(row.saved.size(), work_fields().size());
        while (!table.eof()) {
            status_message(row.updating, 1);
            // Past the work table's last row the numbers read 0.
            if (!row.lock || table.RECLOCK(Value())) {
                for (size_t i = 0; i < n; ++i) table.put(row.saved[i], work->get(work_fields()[i]));
                if (row.lock) table.COMMITANDUNLOCK();
            }
            table.skip(1);
            work->skip(1);
        }
        table.commit();
        table.CLOSE();
    }
    close_table(work);
    // Erased only after closing, and necessarily so: a work file left behind would make the next
    // save return early and keep these numbers.
    dbf::erase_file(path);
    status_message("", 1);
}

}  // namespace tables

// Other tables by class name: opened, made with the structure check, read
// before their class is registered; order names translated between twin
// tables. The masters a table attached and their fields: attached.h; closing
// the tables of a run at its end: closedatend.h.
#pragma once

#include <initializer_list>
#include <utility>

#include "core/dbfserverfwd.h"
#include "core/opentable.h"
#include "platform/runtime/value.h"

namespace tables {

// A table by class name with the nine INIT arguments handed on as they
// came (C++ that says how it opens a table calls core::open_table); null
// when the class is not registered or the table did not open.
rt::Ref<DBFSERVER> open_table(rt::Symbol cls, rt::Args args);
// A table of a class known by name, created with INIT's `args` as they came
// (core::make_table for named options; its own file in the company folder
// when none are given); null when no such class is part of
// the program or the object could not be made. Whether it is open is the
// caller's to test (used()).
rt::Ref<DBFSERVER> table_by_name(rt::Symbol cls, rt::Args args = {});
// A table opened shared with the structure check (created when missing,
// upgraded when older) and the order given; null as open_table.
rt::Ref<DBFSERVER> open_checked(rt::Symbol cls, const rt::Value& order, bool readonly = false);
// A table made with the structure check, shared or exclusive, in its own
// order; whether it is open is the caller's to test, as table_by_name.
rt::Ref<DBFSERVER> checked_table(rt::Symbol cls, bool exclusive);
// A table of another group by class name; until that class is registered,
// a plain server over the class's file (principal-bound when asked), so
// that an upgrade can read an existing company's file all the same.
rt::Ref<DBFSERVER> open_foreign(rt::Symbol cls, bool principal_bound, const core::TableOptions& how = {});
// Closes a table when there is one.
void close_table(const rt::Ref<DBFSERVER>& table);
// An order name translated for a table whose tags carry other names than
// those of its twin: a text is trimmed and upper-cased and, when it is one
// of the names given, replaced by its counterpart ({from, to} pairs); an
// order number passes unchanged.
rt::Value translated_order(const rt::Value& order, std::initializer_list<std::pair<const char*, const char*>> names);

}  // namespace tables

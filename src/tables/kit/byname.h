// Other tables by class name: opened, made with the structure check, read
// before their class is registered, attached masters and their fields,
// order names translated between twin tables.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "core/dbfserver.h"
#include "platform/runtime/value.h"

namespace tables {

// A table by class name with the nine INIT arguments; null when the class
// is not registered or the table did not open.
rt::Ref<DBFSERVER> open_table(rt::Symbol cls, rt::Args args);
// A table of a class known by name, created with `args` (its own file in the
// company folder when none are given); null when no such class is part of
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
rt::Ref<DBFSERVER> open_foreign(rt::Symbol cls, bool principal_bound, rt::Args args);
// Closes a table when there is one.
void close_table(const rt::Ref<DBFSERVER>& table);
// Closes the tables the references hold when it goes out of scope (what
// each holds then, so a table opened or dropped later is seen).
class ClosedAtEnd {
public:
    ClosedAtEnd(std::initializer_list<rt::Ref<DBFSERVER>*> tables) : tables_(tables) {}
    ~ClosedAtEnd() {
        for (const rt::Ref<DBFSERVER>* t : tables_) close_table(*t);
    }
    ClosedAtEnd(const ClosedAtEnd&) = delete;
    ClosedAtEnd& operator=(const ClosedAtEnd&) = delete;

private:
    std::vector<rt::Ref<DBFSERVER>*> tables_;
};
// The table an instance variable holds (a master its owner attached); null
// when it holds none.
rt::Ref<DBFSERVER> attached(const rt::Value& holder);
// A field of the row an exact seek for the key finds in an attached master,
// in the order its owner selected; the master stays where the seek left it
// (at its end when the key is missing, where every field reads blank). NIL
// when no master is attached.
rt::Value attached_field(const rt::Value& master, const rt::Value& key, rt::Symbol field);
// attached() as a plain pointer (the value keeps the table alive); null
// for anything that is not a table.
DBFSERVER* table_of(const rt::Value& v);
// An order name translated for a table whose tags carry other names than
// those of its twin: a text is trimmed and upper-cased and, when it is one
// of the names given, replaced by its counterpart ({from, to} pairs); an
// order number passes unchanged.
rt::Value translated_order(const rt::Value& order, std::initializer_list<std::pair<const char*, const char*>> names);

}  // namespace tables

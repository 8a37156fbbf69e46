// The masters a table attached (held in its instance variables) and the
// fields of their rows.
#pragma once

#include "core/dbfserverfwd.h"
#include "platform/runtime/value.h"

namespace tables {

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

}  // namespace tables

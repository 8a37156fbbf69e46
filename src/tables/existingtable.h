// A company table opened as it stands, for the rebuilds that read and write
// tables of a company without creating or upgrading any.
#pragma once

#include <string>

#include "core/dbfserverfwd.h"
#include "core/order.h"
#include "platform/runtime/object.h"

namespace tables {

// The table of the class opened shared in the order given, as it stands
// (nothing is created, and sharing waits show no message; the natural
// order, or an order that is an empty text, opens it in record order);
// null when the
// class is unknown, its file is missing or it could not be opened. `file`
// receives the name for a message: the class name, then the table's file
// name once the table is made.
rt::Ref<DBFSERVER> open_as_it_stands(rt::Symbol cls, const core::Order& order, std::string& file);

}  // namespace tables

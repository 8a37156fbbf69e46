// A DBSERVER on a file given by its path, made by a typed call: INIT's
// arguments (file, shared, read-only, driver) by name. Code that reads a
// file of no table class of the program (an old file taken over, a received
// table) opens it so:
//
//   rt::Ref<DBSERVER> old = dbf::open_server(path, {.shared = true, .readonly = true});
//
// What a stored text hands over as INIT's own arguments goes on through
// rt::create.
#pragma once

#include <optional>
#include <string>

#include "platform/dbf/classes.h"

namespace dbf {

struct ServerOptions {
    // Shared with the other stations, or held alone. Unset: as the run's
    // exclusive setting says.
    std::optional<bool> shared{};
    bool readonly = false;
    // The driver's name; empty: the run's driver.
    std::string driver{};
};

// The server on the file, opened with the options: used() tells whether it
// opened (a file that did not went to the runtime's error handler, as
// INIT's does).
rt::Ref<DBSERVER> open_server(const std::string& path, const ServerOptions& how = {});

}  // namespace dbf

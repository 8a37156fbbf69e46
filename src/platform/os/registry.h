// Stand-in for the per-user application settings area of the Windows
// registry: values read and written by section (key path) and value name,
// kept in <config folder>/registry.ini (config.h), one INI section per key.
// Names are compared without regard to case; a missing value reads as the
// default ("" or 0). Integers are stored as decimal text.
#pragma once

#include <string>
#include <string_view>

#include "platform/os/status.h"

namespace os::registry {

// The Linux path of the file behind the store.
std::string file_path();

std::string get_string(std::string_view section, std::string_view name, std::string_view def = {});
long get_int(std::string_view section, std::string_view name, long def = 0);
bool has_value(std::string_view section, std::string_view name);

Status set_string(std::string_view section, std::string_view name, std::string_view value);
Status set_int(std::string_view section, std::string_view name, long value);
Status remove_value(std::string_view section, std::string_view name);

}  // namespace os::registry

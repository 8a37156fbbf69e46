// The application object's program folder by typed calls (the rest of its
// members are in core/appinfo.h). `app` is the application object as the
// caller has it: each function reads, writes or sends to it as it is, so a
// caller that may hold no application object checks `app.is_object()`
// first, as before.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace core {

// TRUE when `app` is an object that answers EXECUTABLEDIR.
bool has_executable_dir(const rt::Value& app);
// The program folder (EXECUTABLEDIR).
std::string executable_dir(const rt::Value& app);
void set_executable_dir(const rt::Value& app, const std::string& folder);
// ADDEXECPATH: `path` under the program folder unless it is absolute.
std::string add_exec_path(const rt::Value& app, const std::string& path);

}  // namespace core

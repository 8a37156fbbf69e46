// What the two sender programs share: the company folder as the default
// folder, the tables registered, and a secret read from the user's
// protected settings store (never from the command line).
#pragma once

#include <cstdio>
#include <string>

#include "core/register.h"
#include "mail/register.h"
#include "platform/os/paths.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/paramtable.h"
#include "settings/register.h"
#include "settings/secrets.h"

namespace sender {

inline void start(const std::string& folder) {
    rt::register_library();
    settings::register_library();
    mail::register_tables();
    std::string f = os::windows_name(rt::alltrim(folder));
    if (!f.empty() && f.back() != '\\') f += '\\';
    rt::settings().default_dir = f;
}

// A secret of the company's rezu settings: the protected store's value, or
// the parameter table's row written by an older program.
inline std::string secret(const char* row) {
    if (auto s = settings::secret_store().get(settings::param_secret_key(" ", row))) return *s;
    auto t = settings::ParamTable::open();
    if (t && t->find(" ", row)) return t->value_text();
    return {};
}

}  // namespace sender

// The lookup edits the accounts' report rows offer (a parameter row's
// actual class): an account by its code or by its name, a schedule by its
// name. The classes are the window framework's; the accounts windows name
// them when registered (accounts_windows::register_classes), so that a
// report here names a kind, never a window class. Until then a row is a
// plain edit of its kind.
#pragma once

#include "platform/runtime/value.h"

namespace accounts {

enum class AccountLookup {
    AccountCode,
    AccountName,
    ScheduleName,
};

// The class of each kind, as the accounts windows give it.
using AccountLookups = rt::Value (*)(AccountLookup lookup);
void set_account_lookups(AccountLookups lookups);

// The class of a row's lookup edit; NIL without the accounts windows (the
// row's own edit).
rt::Value account_lookup(AccountLookup lookup);

}  // namespace accounts

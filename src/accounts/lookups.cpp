/*
 * Keeps one function pointer that turns a lookup kind into a class, and answers NIL until it is
 * set.
 */
#include "accounts/lookups.h"

namespace accounts {

namespace lookups_cpp {
AccountLookups g_lookups = nullptr;
}

void set_account_lookups(AccountLookups lookups) { lookups_cpp::g_lookups = lookups; }

rt::Value account_lookup(AccountLookup lookup) {
    return lookups_cpp::g_lookups ? lookups_cpp::g_lookups(lookup) : rt::Value();
}

}  // namespace accounts

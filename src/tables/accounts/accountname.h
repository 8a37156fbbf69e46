// ACCOUNTNAME: an account's name by its code, with its station and its tax
// identification number, for the code and the stored texts that print them.
#pragma once

#include <string>

#include "platform/runtime/value.h"

// The name of the account with that code, from the company's account table
// (ACCOUNT, order "AC_SR"); the station, the tax identification number and
// its date go into the variables given, from the account and its address
// row (ACADDRES, order "ACADD_SR"). A code in neither table gives blanks.
std::string ACCOUNTNAME(const rt::Value& code, rt::Value* station = nullptr, rt::Value* tin = nullptr,
                        rt::Value* tin_date = nullptr);

namespace tables {
// Registers ACCOUNTNAME by name (the station, the number and its date go
// back through the arguments passed by reference).
void register_account_name_function();
}  // namespace tables

// The standard tax types of the VAT regime and the accounts they post to.
#pragma once

#include <functional>
#include <string>

#include "platform/runtime/value.h"

namespace trade {

// The tax share, in percent, of a price that includes tax at the rate.
double GETREDUCEMRP(double rate);

// Writes the standard tax types whose code `ticked` answers TRUE for, with
// their accounts, the six claim accounts and the missing claim posting
// accounts of every tax type; tells the user "Completed" when `shown`.
void create_standard_tax_types(const std::function<bool(const std::string&)>& ticked, bool shown);
// CREATTXTYPES(show) is the window's (trade/windows/createtaxtype.h).

}  // namespace trade

// The discount fields of entry lines read alike from every line table of
// both editions, and the quantity helpers of the trade calculations.
#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/value.h"

namespace trade {

// First-edition lines (STOCK, PACKING, CRDRDTL, CR2DTL). The main type is
// the line's own only while the settings let lines carry one; any code but
// "%", "R" and "W" reads as "%". A line of another class gives "%" or 0.
std::string GETDISCTYPE(const rt::Value& line);
double GETSCHDISC(const rt::Value& line);
std::string GETSDISCTYPE(const rt::Value& line);
double GETLOTDISC(const rt::Value& line);
// Whether the settings let first-edition lines carry their own main type
// (GETDISCTYPE reads it for each line), and a type as those rules read a
// line's own ("R" or "W" as they are, any other "%").
bool line_discount_types_honoured();
std::string discount_type_of(std::string_view own);

// Second-edition lines (C_STOCK, C_PKDTL, C_SPKDTL): types are "R" or "%";
// the scheme and lot discounts read 0 (and "%") while switched off.
std::string CGETDISCTYPE(const rt::Value& line);
double CGETSCHDISC(const rt::Value& line);
std::string CGETSDISCTYPE(const rt::Value& line);
double CGETLOTDISC(const rt::Value& line);

// The fractional part rounded to 2 decimals (toward zero: it keeps the
// number's sign).
double decpart(double n);

}  // namespace trade

// The text of a free-goods scheme: the quantity bought and the quantity
// given free, reduced by their greatest common divisor and joined by "+"
// (10 and 2 show as "     5+1"), or "100+" and the discount of a
// percentage scheme.
#pragma once

#include <string>

#include "platform/runtime/value.h"

// The scheme text; "" when there is nothing to show. The part before "+"
// keeps its leading blanks, the part after it is trimmed.
std::string GETSCHEMESTRING(const rt::Value& qty, const rt::Value& free_qty, const rt::Value& discount = rt::Value(0),
                            const rt::Value& discount_type = rt::Value("%"));
// The greatest common divisor of two numbers, which may be fractional
// (12 and 3.5 give 0.5); (q, 0) gives q and (0, 0) gives 0.
double GETBASEOFSCH(double a, double b);

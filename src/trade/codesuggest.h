// Second-edition tax codes: the code helpers, the standard code proposed
// for every tax type whose code is not standard yet, and the tax types that
// nothing uses.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace trade {

// The type letter of a code ("M", "R", "C", "V", "T", else "S").
std::string CGETTAXTYPE(const rt::Value& code, bool third = false);
// The slab digit of a rate within the state, or the rate digit between
// states ("" for an unlisted rate between states).
std::string CGETTAXRATE(double rate, bool between_states = false);
std::string CGETTAXCODE(const rt::Value& first, const rt::Value& second, const rt::Value& third);

// One row of 17 values per tax type whose proposed code differs from its
// present one, in the tax master's order.
rt::Array GENTAXCODE();
// One pre-selected row per tax type whose code no product, category, line
// or discount row uses.
rt::Array CHECKTAXMAST();

}  // namespace trade

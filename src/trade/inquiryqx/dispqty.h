// Pack and loose-unit quantities of the second edition as display text.
//
// A quantity is whole packs (upper units) and loose units (lower units) with
// the conversion factor, the loose units in one pack.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace trade {

// Normalises a pack and loose pair by the factor so that the loose part is
// less than one pack: the total in loose units is split into whole packs
// (sign kept; 0 below the global EPSILON) and the remainder. Nothing happens
// for 0 loose units; a factor of 0 or below shows an error box and leaves the
// pair. Without a factor the product's PDLOWUNIT is used (the product sought
// by code in PRODUCT). Answers whether the pair was normalised.
bool NCONV_STRIP_TABU(const rt::Value& product_code, double& packs, double& loose, const rt::Value& factor);

// (packs, loose, factor, loose digits, total width, separator): the pair as
// one right-aligned text, packs, separator and the loose units in a fixed
// number of digits. Loose digits default from the factor (0 up to 1, 1 up to
// 10, 2 up to 100, else 3); the separator defaults to ".". A pack count too
// wide for its field takes room from the loose digits.
std::string DISPQTY(rt::Args a);

}  // namespace trade

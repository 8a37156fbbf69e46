// The purchase-challan reposting of the first edition: over a range of
// challan dates the "p" stock rows of the open challan lines are rewritten
// from the lines, the billed "P" rows get the detail number, date and MRP of
// their line, rows holding more than their line are cut to it and missing
// "P" rows appended; then every challan row of the range is checked against
// its line, and what disagrees is listed (the error entries of
// "ChkPkST.PRN"). Under the maintenance lock and through the undo log, as
// the packing-slip reposting (packing.h).
#pragma once

#include <cstdint>

#include "trade/validation/packing.h"

namespace trade {

RepostResult repost_purchase_challans(int32_t from, int32_t to);

}  // namespace trade

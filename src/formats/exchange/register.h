// The exchange group of the print formats: old text formats (block lists,
// conversion, import and export), the exchange table and its import window,
// the transfer of old format descriptions, the per-user restore of saved
// parameters.
#pragma once

namespace formats::exchange {

// Enters the group's functions callable by name.
void register_exchange();

}  // namespace formats::exchange

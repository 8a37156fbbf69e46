// The second edition's batch net-rate update: each batch chosen takes the
// net rate of its latest purchase line in the stock table (series "P"),
// computed as the stock line's net purchase rate. Every batch, or only
// those whose net rate is still 0.
//
// The run holds the company's maintenance lock and writes through the undo
// log (core/undolog.h): it is whole or absent, also when the process is
// killed part way.
#pragma once

#include <string>

namespace masters {

struct NetRates {
    bool written = false;
    long changed = 0;   // batches given a new rate
    long kept = 0;      // batches chosen whose rate was right already
    long unpurchased = 0;  // batches chosen without a purchase line: rate kept
    std::string error;  // why nothing was written (shown already)
};

// `all`: every batch; `zero`: the batches whose BHNPRICE is 0.
NetRates update_net_rates(bool all, bool zero);

}  // namespace masters

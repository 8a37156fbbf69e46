// The customer discounts of a whole master group at once: each customer
// chosen gets one discount row (DISCMAS) per product group of the master
// group with the five values given, unless the customer has a row for that
// group already (no category; any product or minimum amount).
//
// Every value is checked against its column before anything is written, so
// a value too wide for the table leaves no half-filled rows; the run holds
// the maintenance lock and appends through the undo log (whole or absent
// after kill -9).
#pragma once

#include <string>
#include <vector>

#include "trade/validation/batchupdates.h"

namespace trade {

struct GroupDiscount {
    double cash = 0, credit = 0, less = 0, commission = 0, scheme = 0;
};

// `customers` in list order; none stands for one empty customer code. A
// value too wide for its column refuses the run with a message. The result
// counts the rows written, the customer's groups that had a row already
// (kept) and the rows whose append failed (held).
BatchUpdate create_master_group_discounts(const std::string& master_group, const std::vector<std::string>& customers,
                                          const GroupDiscount& values);

}  // namespace trade

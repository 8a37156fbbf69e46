// What one unit of a batch costs, sells for and leaves as margin, with the
// build-up of each figure as text.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace trade {

struct MarginDetail {
    double mrp_margin = 0;
    std::string sale, purchase, mrp;  // the three build-up texts
};

// (taxes, stock line, product, batches, purchase type, product code, batch
// no, -, header discount %, from the purchase, -, -, -, purchase values):
// the sale margin in percent, rounded to 4 decimals.
double CALCBHMARGIN(rt::Args a, MarginDetail* detail = nullptr);

}  // namespace trade

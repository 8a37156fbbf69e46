// The parts of a first-edition purchase line's amount, as the line
// calculation hands them back. The batch stock values receipts with them,
// below the trade calculations that fill them in.
#pragma once

namespace trade {

// The amounts PCALCAMT hands back beside the line's net amount (its
// by-reference positions 12 to 16, 18, 20 and 22 to 28).
struct PurchaseLineAmounts {
    double lot = 0, gross = 0, trade = 0, scheme = 0, excise = 0, ic = 0, tpr = 0, header = 0, tax = 0, surcharge = 0,
           additional = 0, taxable = 0, free_taxable = 0, promotion = 0;
};

}  // namespace trade

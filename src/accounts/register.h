// Ledger posting's routines and classes: registered once at start-up.
#pragma once

namespace accounts {

// Registers the trade calculations and table classes it works on, then its
// own routines (safe to call more than once).
void register_classes();

}  // namespace accounts

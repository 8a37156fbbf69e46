// The trade calculations' classes and functions: registered once at start-up.
#pragma once

namespace trade {

// Registers the table classes it works on, then its own (safe to call more
// than once).
void register_classes();

}  // namespace trade

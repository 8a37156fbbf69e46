// Entry of the transfer's data classes (the VRQ file tables) into the
// runtime; the transfer windows are transfer_windows::register_classes()
// (transfer/windows/register.h).
#pragma once

namespace transfer {

// Registers the table classes, the trade calculations and the data access
// library the transfer builds on, then the VRQ file tables. Safe to call
// more than once.
void register_classes();

}  // namespace transfer

// Entry of the transfer's classes into the runtime, one function per part
// of the transfer; register_classes() runs them all after the table classes.
#pragma once

namespace transfer {

// The VRQ files, the export window and the transfer window.
void register_vrq_export();

// Registers every class of the transfer. Safe to call more than once.
void register_classes();

}  // namespace transfer

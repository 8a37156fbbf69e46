// The report engine's classes: registered once at start-up.
#pragma once

namespace reports {

// Registers the classes it builds on, then its own (safe to call more than
// once).
void register_classes();

}  // namespace reports

// The report engine's classes (no windows): registered once at start-up.
#pragma once

namespace reports {

// Registers the trade calculations it builds on, then its own (safe to call
// more than once). The report windows are reports_windows::register_classes().
void register_classes();

}  // namespace reports

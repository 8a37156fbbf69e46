// The trade area's windows: the new-batch windows, the tax break-up, the
// tax-code windows and the creation of the standard tax types.
#pragma once

namespace trade_windows {

// Registers the window framework, the table classes with their windows, the
// trade calculations and then the windows of this library, once.
void register_classes();

}  // namespace trade_windows

// The trade area's windows: the new-batch windows, the tax break-up and the
// tax-code windows. Registered by trade::register_classes.
#pragma once

namespace trade {

void register_window_classes();

}  // namespace trade

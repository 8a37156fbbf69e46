#pragma once

namespace exchange_windows {

// Registers the data exchange windows (and the window framework first).
void register_classes();

}  // namespace exchange_windows

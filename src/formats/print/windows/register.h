// Registers the format prints' parameter windows; done once at start-up by
// the windows libraries whose prints derive from them.
#pragma once

namespace formats_print_windows {

void register_classes();

}  // namespace formats_print_windows

// The DBF utility's windows, registered at start-up.
#pragma once

namespace dbutil_windows {

void register_classes();

}  // namespace dbutil_windows

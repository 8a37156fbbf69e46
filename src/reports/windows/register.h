// Registration of the report area's windows.
#pragma once

namespace reports_windows {

// Registers the trade windows (with the window framework and the table
// classes), the report engine and then the report windows; once.
void register_classes();

}  // namespace reports_windows

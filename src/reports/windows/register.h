// Registration of the report area's windows.
#pragma once

namespace reports_windows {

// Registers the trade windows (with the window framework and the table
// classes), the report engine and then the report windows; once.
void register_classes();

// Installs the makers of the windows a report run asks for
// (reports/runwindows.h); register_classes does.
void install_run_windows();

}  // namespace reports_windows

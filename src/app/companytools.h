// The company tools of the main window: backups and restores, the
// principals of a company, and the commands around a company's selection.
#pragma once

namespace app {

// The current company's missing tables created with their indexes (at its
// least: the file-maintenance run "D" over the whole catalogue, the tables
// whose classes the program carries); TRUE when the run took place.
bool create_company_tables();

// Registers the classes, functions and main-window commands of the tools.
void register_company_tools();

}  // namespace app

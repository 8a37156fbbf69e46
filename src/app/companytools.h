// The company tools of the main window: backups and restores, the
// principals of a company, and the commands around a company's selection.
#pragma once

namespace app {

// Registers the classes, functions and main-window commands of the tools.
void register_company_tools();

}  // namespace app

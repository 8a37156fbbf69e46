// The main window's commands that open the tax-code update window.
#pragma once

namespace app {

// CUPDATETAXCODE opens "Update Tax Codes" in update mode, CLEANTAXMAST the
// same window in clean mode; each keeps it in CALLCLASS when the program
// carries the window, and answers TRUE.
void add_tax_code_commands();

}  // namespace app

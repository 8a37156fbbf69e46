// Registration of ledger posting's windows.
#pragma once

namespace accounts_windows {

// Registers the trade windows (with the window framework and the table
// classes), ledger posting and then the range windows, and installs them as
// the windows the postings ask their ranges through; once.
void register_classes();

}  // namespace accounts_windows

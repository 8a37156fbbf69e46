// Registration of the table classes' windows and edits.
#pragma once

namespace tables_windows {

// Registers the window framework, the table classes and then the windows
// of this library, once.
void register_classes();

}  // namespace tables_windows

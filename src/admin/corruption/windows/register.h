// The corruption tools' windows: the check window CORWINDOW, opened by class
// name from the main window's menu.
#pragma once

namespace corruption_windows {

// Registers the window framework, the corruption tools and the windows.
void register_classes();

}  // namespace corruption_windows

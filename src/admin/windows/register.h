// Registration of the companies' and users' windows.
#pragma once

namespace admin_windows {

// Registers the window framework, the tables of admin and then the windows
// of this library, once.
void register_classes();

}  // namespace admin_windows

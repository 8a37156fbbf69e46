// Registration of the settings pages and the system-parameter dialogs.
#pragma once

namespace settings_pages {

void register_classes();

}  // namespace settings_pages

// The parameter rows the libraries below the windows describe
// (core/paramrows.h): the control classes of the row kinds and editors.
#pragma once

namespace ui {

// Installs them in the core (register_common_dialogs does).
void install_param_requests();

}  // namespace ui

// What company open and the main window reach by name: the helper
// components of the online service (RUNDLLS, SETOBRIXEMAILPARAMETERS), the
// main window's empty e-mail window command (SENDEMAILWINDOW) and the
// commands of the neighbouring areas registered with them.
#pragma once

#include "platform/runtime/value.h"

namespace app {

// RUNDLLS([unregister]): this build carries no .NET assemblies and has no
// component registry, so nothing is written or started in the program
// folder. Unregistering empties the eight component objects of the global
// settings object; registering fills each one whose component class the
// program carries and leaves the others empty. Returns TRUE.
bool RUNDLLS(bool unregister);
// SETOBRIXEMAILPARAMETERS([edition]): unregisters first when the version
// table has no row of the edition ("QX", anything else counts as "KN") or
// its last row is older (major and minor) than the running program, then
// registers. Returns TRUE.
bool SETOBRIXEMAILPARAMETERS(const rt::Value& edition);

// Adds SENDEMAILWINDOW, the online-service companion commands and the
// market-research transfer commands to the main window; registers the two
// functions above, the synchronisation job starters and the online-service
// settings window.
void register_open_hooks();

}  // namespace app

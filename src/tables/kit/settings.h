// The settings the table classes read from the settings objects (GOSYSCONST,
// GOGLOBALCONST, GOKNCONST), each with the value it starts from, and which
// edition is running.
#pragma once

#include <string>

#include "platform/runtime/symbol.h"

namespace tables {

std::string sys_text(rt::Symbol name, const std::string& dflt = {});     // GOSYSCONST
int sys_int(rt::Symbol name, int dflt);                                  // GOSYSCONST
bool sys_flag(rt::Symbol name);                                          // GOSYSCONST
std::string global_text(rt::Symbol name, const std::string& dflt = {});  // GOGLOBALCONST
int global_int(rt::Symbol name, int dflt);                               // GOGLOBALCONST
bool kn_flag(rt::Symbol name);                                           // GOKNCONST
std::string kn_text(rt::Symbol name, const std::string& dflt = {});      // GOKNCONST

// The running program is the second edition: the short version text of the
// application object (APPID of the global settings) begins, after blanks,
// with "C".
bool second_edition_running();

}  // namespace tables

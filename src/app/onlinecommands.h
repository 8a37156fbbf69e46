// The online service's commands of the main window: each is a command of
// the command class (TEMPCLASS) with the main window's forwarder of the
// same name. Most hand a command text and a few values to the companion
// program through OMBRELMAIN (the edition, the principal, the several-
// principals flag, then the command's own values); a few pass the call on
// to another command; the order download says when its mode imports
// nothing. The synchronisation jobs send these commands; their bodies run
// on the window thread (syncjobs.h).
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/symbol.h"

namespace app {

// The hand-over's values of a command of the family, positions 1 to 7 as
// far as the command passes them; `args` are the command's own arguments.
// Empty for a name outside the family.
struct OmbrelCommand {
    rt::Symbol name;
    const char* text;   // position 4
    const char* p5;     // nullptr: not passed
    const char* p6;
    bool data_folder;   // position 7: the company's data folder
};
const std::vector<OmbrelCommand>& ombrel_command_family();

// Adds the family, the forwarders and OMBRELDOWNLOADORDER to the command
// class and the main window (a command either already has is left alone).
void add_ombrel_service_commands();

}  // namespace app

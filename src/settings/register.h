// Entry of the settings store into the runtime: its classes (the settings
// objects, the INI file, the parameter and print-format tables) and the
// functions that stored texts and scripts call by name.
#pragma once

namespace settings {

// Registers every class and function of the settings store (and the
// application core's, on which its tables stand). Safe to call more than
// once.
void register_library();

}  // namespace settings

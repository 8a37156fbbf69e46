// The main window's status bar as the table classes write to it (nothing
// without a main window).
#pragma once

#include <string>

namespace tables {

// STATUSMESSAGE(text, kind) sent as given, an empty text as an empty text.
void send_status(const std::string& text, int kind = 4);
// A status message as the program's own calls give it: kind 1 is the
// core's status text; kind 0 passes no kind; an empty text clears (NIL).
void status_message(const std::string& text, int kind = 0);

}  // namespace tables

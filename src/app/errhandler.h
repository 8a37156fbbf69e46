// The program's error handler TBDEFERROR and its error log "MRWLERR.LOG"
// in the default folder. Every runtime error the session does not settle
// itself ends here: a file held by another station at open passes quietly
// (the network-error flag is set), every other error is described in a
// dialog, logged, and settled by the user: retry, or quit, which closes the
// current window, offers to send the error report and breaks out to the
// event loop (or ends the program when there is none to break to).
#pragma once

#include <string>

#include "platform/runtime/error.h"

namespace app {

// TBDEFERROR(error): FALSE (default), TRUE (retry) or a substitute; or a
// break to the nearest recovery point.
rt::Value TBDEFERROR(rt::Error& e);
// The dialog's text (without the call stack).
std::string TBERRORMESSAGE(const rt::Error& e);
// One log entry, lines ended by CR LF.
std::string TBERRORLOGSTR(const rt::Error& e);
// Appends one entry to the log (FALSE when it cannot be written); the file's
// full name, for tests. When the folder the log belongs in does not exist,
// the default folder is cleared and an error "SetDefaultDir: " and the
// folder (or "SetDefault: " and the path) goes to the handler.
std::string error_log_path();
bool append_to_error_log(const std::string& entry);

}  // namespace app

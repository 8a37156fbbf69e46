// Job threads of the runtime: a body run on a thread of its own, which has
// its own dynamic variables, work areas, error handler and runtime settings
// and may use symbols, values and late-bound calls like any other thread.
#pragma once

#include <functional>

#include "platform/runtime/error.h"

namespace rt {

// Starts body on a new thread and lets it go at once (detached). The body
// runs inside a recovery point with handler installed (when given), with a
// copy of the calling thread's settings as they are now (rt::settings()). An error
// that leaves the body goes to that handler; neither an error nor a BREAK
// that leaves the body ends the program.
void start_thread(std::function<void()> body, ErrorHandler handler = {});

}  // namespace rt

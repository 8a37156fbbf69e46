// The application object of the window layer (APP): the main loop, one
// pass over waiting events, quitting, jobs for the window thread from any
// thread, and the application-wide dialog slot.
#pragma once

#include <functional>

#include "platform/gui/app.names.h"
#include "platform/runtime/object.h"

namespace gui {

// Exec modes.
constexpr int kExecNormal = 0;     // the main loop, until QUIT or the frame closes
constexpr int kExecWhileEvent = 1; // one pass over the waiting events

class APP : public rt::Object {
    RT_CLASS(APP)
    RT_METHOD(EXEC, QUIT)
public:
    // EXEC([mode]): the main loop, or one pass over waiting events.
    virtual rt::Value EXEC(rt::Args a);
    virtual rt::Value QUIT(rt::Args a);
    // The window that gets dialog keyboard handling (recorded; the model
    // gives every dialog and form surface its dialog keys).
    rt::Value dialog_window;
};

// One pass over the waiting window events (messages, jobs, due timers),
// for long jobs on the window thread. An exception raised by a handler run
// here reaches the caller.
bool pump_events();
// Runs a job on the window thread (from any thread; at once on it).
void post_to_window_thread(std::function<void()> job);
// Runs a job on the window thread and waits for it (from any thread);
// its exception is rethrown in the caller.
void call_on_window_thread(std::function<void()> job);

}  // namespace gui

// A run of a definition's stored texts that the user can stop. While it
// lives, the texts let the window events in about every 50 ms (so that
// the Quit of the run's wait window is seen even inside a note's endless
// DO WHILE), and the run ends, within a second of the Quit, as soon as the
// runner stops going. A runner without a wait window of its own gets one
// once the run takes longer than a moment. It is one run of stored texts
// (rt::StoredRunScope): the notes share one memory budget, and what they
// change of the settings and the tables ends with it.
//
//   designer::RunWatch watch([this] { return going(); }, OOWNER, true);
//   ... run the notes ...
//   if (watch.stopped()) designer::tell_stopped();
#pragma once

#include <chrono>
#include <functional>

#include "platform/runtime/stored.h"
#include "platform/runtime/value.h"

namespace designer {

class RunWatch {
public:
    RunWatch(std::function<bool()> going, rt::Value owner, bool own_window);
    ~RunWatch();
    RunWatch(const RunWatch&) = delete;
    RunWatch& operator=(const RunWatch&) = delete;

    // Whether the run was stopped: its runner stopped going, or the Quit of
    // the watch's own window was pressed.
    bool stopped() const noexcept { return stopped_ || scope_.stopped(); }
    // Marks the run stopped (a runner's own Quit that ended it).
    void stop() noexcept { stopped_ = true; }

private:
    bool keep_going();

    std::function<bool()> going_;
    rt::Value owner_;
    bool own_window_;
    rt::Value window_;
    bool stopped_ = false;
    std::chrono::steady_clock::time_point started_;
    rt::StoredWatchScope scope_;
    rt::StoredRunScope run_;
};

// "The run was stopped: report definition ..." after a stopped run.
void tell_stopped();

}  // namespace designer

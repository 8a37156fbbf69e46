// The start of a maintenance tool's run over shared tables: the
// maintenance lock of the company folder, then the undo log its changes go
// through. Either refused, the user is told over the main window and
// nothing has been changed.
#pragma once

#include <optional>
#include <string>

#include "core/maintlock.h"
#include "core/undolog.h"

namespace core {

class MaintenanceRun {
public:
    // Takes the lock (once, without waiting); `task` names the tool in the
    // refusals others are given while it runs.
    explicit MaintenanceRun(const std::string& task) : lock_(task) {}

    // The lock held and the log open; else FALSE, said: the lock's refusal,
    // or the log's (UndoLog::refused) of `what`, what was not done ("The
    // tax codes were not changed"). The log is opened only once the lock
    // is held.
    bool ready(const std::string& what);
    // The run's log (after ready()): without its commit(), every change is
    // undone when the run ends.
    UndoLog& log() { return *log_; }

private:
    MaintenanceLock lock_;
    std::optional<UndoLog> log_;
};

}  // namespace core

// The online service's synchronisation jobs: a starter per job, which the
// main window's timer calls when the job falls due, runs the job's service
// commands on a thread of its own and returns at once. Each command is sent
// to the main window that was current when the job started, one after the
// other and each on the window thread (the job's thread waits for it); a
// command the main window lacks is passed over.
#pragma once

#include <vector>

#include "platform/runtime/symbol.h"

namespace app {

struct SyncJob {
    rt::Symbol starter;                // CREATE...THREAD, a function
    std::vector<rt::Symbol> commands;  // the main window's, in the order they are sent
};

// The ten jobs, in the order in which the timer considers them.
const std::vector<SyncJob>& sync_jobs();
// Registers the starters as functions.
void register_sync_jobs();

}  // namespace app

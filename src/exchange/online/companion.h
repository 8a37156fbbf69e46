// Waiting for the service program (the companion the main window's
// OMBRELMAIN starts) to finish a job whose files this program reads next.
// The main window's OMBRELMAIN takes the longest wait in milliseconds as its
// ninth argument and then answers how the wait ended instead of TRUE.
#pragma once

#include <string>

namespace exchange_online {

enum class CompanionWait {
    Finished = 0,  // the companion ended and said it succeeded (exit status 0)
    NotAsked = 1,  // the online service is off or not connected: nothing was started
    NotFound = 2,  // no companion program in the program folder, or it did not start
    TimedOut = 3,  // still running when the wait was over
    Failed = 4,    // the companion ended with another exit status
    Stopped = 5,   // the user quit the wait
    NotHandedOver = 6,  // the job's hand-over file could not be written: nothing was started (the user was told)
};

// How long the purchase order window waits for the companion's download.
inline constexpr long kDownloadWaitMs = 60000;

// The words for a wait that did not end well ("" for Finished and
// NotAsked): what happened, then that the lists show what the tables held.
std::string companion_wait_text(int code, long wait_ms);

}  // namespace exchange_online

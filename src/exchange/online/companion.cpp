/*
 * Turns the result code of a wait for the Ombrel download into a sentence for the user. Each
 * sentence gives the cause and ends with the same reminder that the lists show what the tables
 * already held.
 */
#include "exchange/online/companion.h"

namespace exchange_online {

std::string companion_wait_text(int code, long wait_ms) {
    const std::string tail = ": the lists show the offers as the tables held them.";
    switch (static_cast<CompanionWait>(code)) {
        case CompanionWait::NotFound:
            return "The Ombrel program is not in the program folder or could not be started" + tail;
        case CompanionWait::TimedOut:
            // Whole seconds only, the rest is cut off: 1500 ms reads as 1.
            return "The Ombrel download did not finish within " + std::to_string(wait_ms / 1000) + " seconds" + tail;
        case CompanionWait::Failed:
            return "The Ombrel download ended with an error" + tail;
        case CompanionWait::Stopped:
            return "The wait for the Ombrel download was stopped" + tail;
        case CompanionWait::NotHandedOver:
            return "The Ombrel download was not started: its hand-over file could not be written" + tail;
        // A code without a sentence above gives an empty text.
        default:
            return "";
    }
}

}  // namespace exchange_online

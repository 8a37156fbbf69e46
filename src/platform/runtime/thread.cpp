#include "platform/runtime/thread.h"

#include <cstdio>
#include <exception>
#include <thread>
#include <utility>

#include "platform/runtime/settings.h"

namespace rt {

namespace {

void run_job(const std::function<void()>& body, ErrorHandler handler, Settings start) {
    settings() = std::move(start);
    ErrorHandlerScope scope(std::move(handler));
    try {
        RecoveryScope recovery;
        body();
    } catch (Error& e) {
        try {
            if (error_handler()) handle_error(e);
            else std::fprintf(stderr, "job thread: %s\n", e.text().c_str());
        } catch (...) {
            // the handler gave up on it: the job just ends
        }
    } catch (const Break&) {
        // a BREAK out of the body ends the job
    } catch (const std::exception& e) {
        std::fprintf(stderr, "job thread: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "job thread: unknown exception\n");
    }
}

}  // namespace

void start_thread(std::function<void()> body, ErrorHandler handler) {
    // The copy is taken here, on the starting thread, so that it reads only
    // that thread's own settings.
    std::thread(run_job, std::move(body), std::move(handler), settings()).detach();
}

}  // namespace rt

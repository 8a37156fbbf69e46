// The stop points of the fault trials: a process told by VRQ_STOP_AT where
// to stop stops itself there, and sent SIGCONT goes on to its end.
#include "platform/runtime/faultstep.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace faultstep_test {

struct Seen {
    std::vector<int> stops;  // the steps (1 = the first reported) it stood at
    int exit_code = -1;      // the steps it had reported at its end
};

// A child reports the steps a, b, the point p, the steps a, c with
// VRQ_STOP_AT=spec; before each it tells the parent its number through a
// pipe, so the parent knows at which one a stop came.
Seen run_child(const char* spec) {
    Seen seen;
    int fds[2];
    if (::pipe(fds) != 0) return seen;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        ::setenv("VRQ_STOP_AT", spec, 1);
        ::alarm(30);
        int n = 0;
        for (const char* step : {"a", "b", "p", "a", "c"}) {
            ++n;
            if (::write(fds[1], &n, sizeof n) != sizeof n) ::_exit(99);
            if (*step == 'p')
                rt::stop_point(step);
            else
                rt::fault_step(step);
        }
        ::_exit(static_cast<int>(rt::fault_steps_reported()));
    }
    ::close(fds[1]);
    ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
    int at = 0;
    for (;;) {
        int status = 0;
        if (::waitpid(pid, &status, WUNTRACED) < 0) break;
        for (int n = 0; ::read(fds[0], &n, sizeof n) == sizeof n;) at = n;
        if (!WIFSTOPPED(status)) {
            seen.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        seen.stops.push_back(at);
        ::kill(pid, SIGCONT);
    }
    ::close(fds[0]);
    return seen;
}

TEST(FaultSteps, AProcessStopsAtTheStepsNamedAndGoesOnToItsEnd) {
    struct Case {
        const char* spec;
        std::vector<int> stops;
    };
    const Case cases[] = {
        {"#3", {4}}, {"a#2", {4}}, {"b", {2}}, {"#*", {1, 2, 4, 5}}, {"a#*", {1, 4}},
        {"d#*", {}}, {"#9", {}},   {"p", {3}}, {"p#*", {3}},         {"p#2", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec);
        const Seen seen = run_child(c.spec);
        EXPECT_EQ(seen.stops, c.stops);
        // Counted while VRQ_STOP_AT is set: the four steps, stopped or
        // not, and not the point.
        EXPECT_EQ(seen.exit_code, 4);
    }
}

}  // namespace faultstep_test

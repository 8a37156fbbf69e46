// The program started where no window can be shown: it says so on one line
// and ends with status 1, whether the display is missing, does not answer,
// or the window system's plugin cannot start.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "platform/os/testpaths/testpaths.h"

namespace vrq_start_qt_test {

namespace {

struct Outcome {
    int status = -1;
    std::string output;
};

// Runs the program under `env` settings (a timeout guards against a
// display that does answer).
Outcome run_vrq(const std::string& env) {
    std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + env + " timeout 60 '" +
                      os::test::program_exe() + "' </dev/null 2>&1";
    Outcome r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[512];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    int st = ::pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + (WIFSIGNALED(st) ? WTERMSIG(st) : 0);
    return r;
}

}  // namespace

TEST(ProgramStart, WithoutADisplayItSaysSoAndEnds) {
    const char* cases[] = {
        "",                                // no display at all
        "DISPLAY=:97",                     // a local display that is not there
        "DISPLAY=127.0.0.1:97",            // a display over the network that does not answer
        "QT_QPA_PLATFORM=no-such-system",  // a window system Qt cannot start
    };
    for (const char* env : cases) {
        Outcome r = run_vrq(env);
        EXPECT_EQ(r.status, 1) << env << "\n" << r.output;
        EXPECT_NE(r.output.find("vrq: no display available"), std::string::npos) << env << "\n" << r.output;
        EXPECT_EQ(r.output.find("Package chosen"), std::string::npos) << env;
    }
}

}  // namespace vrq_start_qt_test

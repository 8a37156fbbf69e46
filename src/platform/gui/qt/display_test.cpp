// A display that stops answering: an X server of the test's own is paused,
// and the check made before Qt starts says so within seconds instead of
// leaving the program waiting for ever.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/gui/qt/qtbackend.h"

namespace display_test {

bool exists(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0;
}

// Xvfb on the first free display from :190 on; 0 when it could not start.
pid_t start_xvfb(int& display) {
    for (int n = 190; n < 290; ++n) {
        if (exists("/tmp/.X11-unix/X" + std::to_string(n)) || exists("/tmp/.X" + std::to_string(n) + "-lock")) continue;
        pid_t p = ::fork();
        if (p == 0) {
            int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::dup2(null, 2);
            std::string d = ":" + std::to_string(n);
            ::execlp("Xvfb", "Xvfb", d.c_str(), "-nolisten", "tcp", nullptr);
            ::_exit(127);
        }
        for (int i = 0; i < 100; ++i) {
            if (exists("/tmp/.X11-unix/X" + std::to_string(n))) {
                display = n;
                return p;
            }
            if (::waitpid(p, nullptr, WNOHANG) == p) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ::kill(p, SIGKILL);
        ::waitpid(p, nullptr, 0);
    }
    return 0;
}

// Sets environment variables for a scope and puts the old values back.
struct Env {
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    void set(const char* name, const std::string& value) {
        const char* old = std::getenv(name);
        saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        ::setenv(name, value.c_str(), 1);
    }
    ~Env() {
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
            if (it->second)
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                ::unsetenv(it->first.c_str());
        }
    }
};

}  // namespace display_test

using namespace display_test;

TEST(Display, AStoppedXServerIsReportedNotWaitedFor) {
    int n = 0;
    pid_t x = start_xvfb(n);
    ASSERT_NE(x, 0) << "Xvfb could not be started (scripts/setup installs it)";
    Env env;
    env.set("QT_QPA_PLATFORM", "xcb");
    env.set("DISPLAY", ":" + std::to_string(n));
    EXPECT_FALSE(qtgui::display_problem().has_value());

    ::kill(x, SIGSTOP);
    auto start = std::chrono::steady_clock::now();
    std::optional<std::string> why = qtgui::display_problem();
    double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(why.has_value());
    EXPECT_EQ(*why, "no display available: the X display :" + std::to_string(n) + " does not answer");
    EXPECT_LT(waited, 10.0);

    ::kill(x, SIGCONT);
    EXPECT_FALSE(qtgui::display_problem().has_value());
    ::kill(x, SIGTERM);
    ::waitpid(x, nullptr, 0);
}

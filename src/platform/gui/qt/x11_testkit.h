// For tests on a real X server: an Xvfb of the test's own, and the test
// program run again on it with a filter and a flag that tells the run
// apart.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace x11kit {

inline bool exists(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0;
}

// The process that holds display :n, from the pid the X server writes
// into its lock file; 0 when there is no lock or it cannot be read.
inline pid_t lock_holder(int n) {
    std::ifstream lock("/tmp/.X" + std::to_string(n) + "-lock");
    long pid = 0;
    if (!(lock >> pid)) return 0;
    return static_cast<pid_t>(pid);
}

// The displays a test may take its X server on: :90 to :189, or those
// VRQ_XVFB_DISPLAYS names as "FIRST-LAST" (for a machine whose other
// displays belong to others).
inline std::pair<int, int> display_range() {
    int first = 90, last = 189;
    if (const char* r = std::getenv("VRQ_XVFB_DISPLAYS")) {
        int a = 0, b = 0;
        if (std::sscanf(r, "%d-%d", &a, &b) == 2 && a >= 0 && b >= a) {
            first = a;
            last = b;
        }
    }
    return {first, last};
}

// An X server of the test's own on the first free display of
// display_range(), with a screen of the size (1024 x 768 unless told).
class Xvfb {
public:
    explicit Xvfb(int width = 1024, int height = 768) {
        const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        const auto [first, last] = display_range();
        for (int n = first; n <= last && !pid_; ++n) {
            if (exists("/tmp/.X11-unix/X" + std::to_string(n)) || exists("/tmp/.X" + std::to_string(n) + "-lock"))
                continue;
            pid_t p = ::fork();
            if (p == 0) {
                // Ends with the test, however the test ends.
                ::prctl(PR_SET_PDEATHSIG, SIGTERM);
                int null = ::open("/dev/null", O_WRONLY);
                ::dup2(null, 1);
                ::dup2(null, 2);
                std::string d = ":" + std::to_string(n);
                ::execlp("Xvfb", "Xvfb", d.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", nullptr);
                ::_exit(127);
            }
            // Up when its socket is there and the display's lock names it;
            // gone when it could not take the display. Two tests that start
            // at once may both find a display free: the socket of the one
            // that won is there for both, so only the lock tells whose it is.
            for (int i = 0; i < 100; ++i) {
                if (exists("/tmp/.X11-unix/X" + std::to_string(n)) && lock_holder(n) == p) {
                    pid_ = p;
                    display_ = n;
                    break;
                }
                int status = 0;
                if (::waitpid(p, &status, WNOHANG) == p) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            if (!pid_ && ::waitpid(p, nullptr, WNOHANG) == 0) {
                ::kill(p, SIGKILL);
                ::waitpid(p, nullptr, 0);
            }
        }
    }
    ~Xvfb() {
        if (!pid_) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    bool up() const { return pid_ != 0; }
    std::string display() const { return ":" + std::to_string(display_); }

private:
    pid_t pid_ = 0;
    int display_ = 0;
};

// Runs this test program again with a filter and the X display; the exit
// status (-1 when it had to be stopped after the time limit, a minute
// unless told).
inline int run_child(const std::string& filter, const std::string& display, const char* child_flag,
                     int limit_seconds = 60) {
    char self[4096];
    ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return -1;
    self[n] = 0;
    pid_t p = ::fork();
    if (p == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::setenv("DISPLAY", display.c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        ::setenv(child_flag, "1", 1);
        std::string f = "--gtest_filter=" + filter;
        ::execl(self, self, f.c_str(), nullptr);
        ::_exit(127);
    }
    for (int i = 0; i < limit_seconds * 10; ++i) {
        int status = 0;
        if (::waitpid(p, &status, WNOHANG) == p) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ::kill(p, SIGKILL);
    ::waitpid(p, nullptr, 0);
    return -1;
}

// A program run with DISPLAY set; its exit status, -1 when it did not end
// within the time limit (it is then stopped).
inline int run_on(const std::string& display, std::vector<std::string> args, int limit_ms = 10000) {
    pid_t p = ::fork();
    if (p == 0) {
        int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::setenv("DISPLAY", display.c_str(), 1);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    if (p < 0) return -1;
    for (int waited = 0; waited <= limit_ms; waited += 10) {
        int status = 0;
        if (::waitpid(p, &status, WNOHANG) == p) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(p, SIGKILL);
    ::waitpid(p, nullptr, 0);
    return -1;
}

// A window manager (openbox, as a user's desktop has one) on the display,
// up once it answers for the desktops (xdotool asks it); stopped at the end.
class WindowManager {
public:
    explicit WindowManager(const std::string& display) {
        // A manager that quits at once (the display still settling on a
        // loaded machine) is started again, a few times.
        for (int attempt = 0; attempt < 3 && !up_; ++attempt) start(display);
    }
    ~WindowManager() {
        if (!pid_) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    bool up() const { return up_; }

private:
    void start(const std::string& display) {
        pid_t p = ::fork();
        if (p == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::dup2(null, 2);
            ::setenv("DISPLAY", display.c_str(), 1);
            ::execlp("openbox", "openbox", "--sm-disable", nullptr);
            ::_exit(127);
        }
        if (p < 0) return;
        pid_ = p;
        for (int i = 0; i < 100; ++i) {
            if (::waitpid(p, nullptr, WNOHANG) == p) {
                pid_ = 0;
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                return;
            }
            if (run_on(display, {"xdotool", "get_desktop"}, 2000) == 0) {
                up_ = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // Never answered: stopped before another is started.
        ::kill(p, SIGTERM);
        ::waitpid(p, nullptr, 0);
        pid_ = 0;
    }

    pid_t pid_ = 0;
    bool up_ = false;
};

}  // namespace x11kit

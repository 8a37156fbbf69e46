// The program started where no window can be shown: it says so on one line
// and ends with status 1, whether the display is missing, does not answer,
// or the window system's plugin cannot start.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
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

// Whether something answers a connection to the socket address.
bool answers(int family, const sockaddr* address, socklen_t length) {
    const int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return true;
    const bool up = ::connect(fd, address, length) == 0;
    ::close(fd);
    return up;
}

// A display number no X server holds on this machine, as another session's
// may hold any fixed one: neither its socket nor its lock file is there,
// and nothing answers on its hidden socket or its network port. -1 when
// every number tried is taken.
int absent_display() {
    struct stat st;
    for (int n = 700; n < 1000; ++n) {
        const std::string socket_path = "/tmp/.X11-unix/X" + std::to_string(n);
        if (::stat(socket_path.c_str(), &st) == 0 || ::stat(("/tmp/.X" + std::to_string(n) + "-lock").c_str(), &st) == 0)
            continue;
        sockaddr_un hidden{};
        hidden.sun_family = AF_UNIX;
        std::memcpy(hidden.sun_path + 1, socket_path.data(), socket_path.size());
        if (answers(AF_UNIX, reinterpret_cast<const sockaddr*>(&hidden),
                    static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + socket_path.size())))
            continue;
        sockaddr_in port{};
        port.sin_family = AF_INET;
        port.sin_port = htons(static_cast<uint16_t>(6000 + n));
        port.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (answers(AF_INET, reinterpret_cast<const sockaddr*>(&port), sizeof port)) continue;
        return n;
    }
    return -1;
}

}  // namespace

TEST(ProgramStart, WithoutADisplayItSaysSoAndEnds) {
    const int absent = absent_display();
    ASSERT_GE(absent, 0) << "every display number tried is taken";
    const std::string local = "DISPLAY=:" + std::to_string(absent);
    const std::string network = "DISPLAY=127.0.0.1:" + std::to_string(absent);
    const std::string cases[] = {
        "",                                // no display at all
        local,                             // a local display that is not there
        network,                           // a display over the network that does not answer
        "QT_QPA_PLATFORM=no-such-system",  // a window system Qt cannot start
    };
    for (const std::string& env : cases) {
        Outcome r = run_vrq(env);
        EXPECT_EQ(r.status, 1) << env << "\n" << r.output;
        EXPECT_NE(r.output.find("vrq: no display available"), std::string::npos) << env << "\n" << r.output;
        EXPECT_EQ(r.output.find("Package chosen"), std::string::npos) << env;
    }
}

}  // namespace vrq_start_qt_test

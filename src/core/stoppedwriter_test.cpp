// The stopped writers of the tests (core/testkit.h) stand at their step
// until told to go on, whatever signals the test's process group gets.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/testkit.h"
#include "platform/runtime/faultstep.h"

namespace stoppedwriter_test {

// A shell that started a test and has gone leaves its process group with
// no parent outside: the system then sends the group a hang-up and a
// continue if it holds stopped processes. Here a child stands for the
// test, in a group of its own, and sends its group what the system sends;
// the writer it stopped stays at its step and ends when it is told to go
// on. The child tells what it saw in a file.
TEST(StoppedWriters, StandAtTheirStepThroughTheHangUpOfTheTestsGroup) {
    testkit::TempDir dir;
    const std::string mark = dir.file("went-on"), said = dir.file("said");
    const pid_t test = ::fork();
    if (test == 0) {
        ::setpgid(0, 0);
        std::string seen;
        {
            testkit::StoppedWriter writer("the step#1", [&] {
                rt::fault_step("the step");
                std::ofstream(mark) << "on";
                return 0;
            });
            if (!writer.stopped()) seen += "never stopped; ";
            ::signal(SIGHUP, SIG_IGN);
            ::kill(0, SIGHUP);
            ::kill(0, SIGCONT);
            ::signal(SIGHUP, SIG_DFL);
            int status = 0;
            if (::waitpid(writer.pid(), &status, WNOHANG | WCONTINUED) == writer.pid())
                seen += WIFCONTINUED(status) ? "went on unasked; " : "ended unasked; ";
            if (std::filesystem::exists(mark)) seen += "wrote before it was told; ";
            seen += "told to go on, ended " + std::to_string(writer.go_on());
            if (!std::filesystem::exists(mark)) seen += " without its write";
        }
        std::ofstream(said) << seen;
        ::_exit(0);
    }
    ASSERT_GT(test, 0);
    ASSERT_EQ(testkit::wait_for(test), 0);
    std::ifstream in(said);
    const std::string seen((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(seen, "told to go on, ended 0");
}

}  // namespace stoppedwriter_test

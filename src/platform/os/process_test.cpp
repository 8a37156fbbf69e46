#include <sys/wait.h>
#include <unistd.h>

#include "platform/os/paths.h"
#include "platform/os/process.h"
#include "platform/os/test_folder.h"

using namespace os;

class OsProcesses : public os::test::TempFolder {};

TEST_F(OsProcesses, RunWaitsForTheExitCode) {
    auto r = run("/bin/sh", {"-c", "exit 7"});
    ASSERT_TRUE(r);
    EXPECT_EQ(r.value, 7);
    auto t = run("true", {});  // a bare name is looked for in PATH
    ASSERT_TRUE(t);
    EXPECT_EQ(t.value, 0);
    EXPECT_EQ(run("no-such-program-here", {}).status.code, kFileNotFound);
    EXPECT_EQ(run("C:\\NONE.EXE", {}).status.code, kFileNotFound);
}

TEST_F(OsProcesses, ArgumentsReachTheProgramUnchanged) {
    // The program writes its first argument into the file named by the second.
    std::string tricky = "a b; $(echo no) \"q\" *.* `x` \\ >";
    auto r = run("/bin/sh", {"-c", "printf %s \"$1\" > \"$2\"", "sh", tricky, "out.txt"}, RunOptions{"C:\\"});
    ASSERT_TRUE(r);
    EXPECT_EQ(r.value, 0);
    EXPECT_EQ(slurp(c + "/out.txt"), tricky);  // written in the working folder given
    EXPECT_EQ(run("true", {}, RunOptions{"C:\\NO\\SUCH"}).status.code, kPathNotFound);
}

TEST_F(OsProcesses, TheErrorStreamGoesToTheFileGivenEmptiedFirst) {
    const std::string log = c + "/err.log";
    put("c/err.log", "an older run's report that is much longer\n");
    RunOptions o;
    o.error_file = log;
    auto r = run("/bin/sh", {"-c", "echo 'why it failed' >&2; exit 1"}, o);
    ASSERT_TRUE(r);
    EXPECT_EQ(r.value, 1);
    EXPECT_EQ(slurp(log), "why it failed\n");
}

TEST_F(OsProcesses, StartWithoutWaitingAndScripts) {
    put("c/KN/ZipFiles.sh", "echo done > \"$1\"\nexit 4\n");
    auto p = start_script("C:\\KN\\ZIPFILES.SH", {"flag.txt"}, RunOptions{"C:\\KN"});
    ASSERT_TRUE(p);
    EXPECT_TRUE(p.value.valid());
    auto code = p.value.wait();
    ASSERT_TRUE(code);
    EXPECT_EQ(code.value, 4);
    EXPECT_EQ(slurp(c + "/KN/flag.txt"), "done\n");
    EXPECT_EQ(run_script("C:\\KN\\NONE.SH", {}).status.code, kFileNotFound);

    auto q = start("/bin/sh", {"-c", "exit 3"});
    ASSERT_TRUE(q);
    std::optional<int> done;
    for (int i = 0; i < 500 && !done; ++i) {
        done = q.value.try_wait();
        if (!done) sleep_ms(10);
    }
    ASSERT_TRUE(done.has_value());
    EXPECT_EQ(*done, 3);
    EXPECT_FALSE(q.value.valid());

    // A program left running is reaped in the background when dropped.
    auto bg = start("/bin/sh", {"-c", "exit 0"});
    ASSERT_TRUE(bg);
    bg.value.detach();
    EXPECT_FALSE(bg.value.valid());
    EXPECT_EQ(process_id(), getpid());
}

TEST_F(OsProcesses, NamedMutexAllowsOneHolder) {
    const std::string name = "V.R.Q._C:_KN_DATA";
    NamedMutex first;
    ASSERT_TRUE(first.acquire(name));
    EXPECT_TRUE(first.held());

    // A second holder in this process (its own open file) is refused ...
    NamedMutex second;
    EXPECT_EQ(second.acquire(name).code, kAlreadyExists);
    EXPECT_FALSE(second.held());
    EXPECT_TRUE(second.acquire("V.R.Q._C:_KN_OTHER"));  // another folder is free

    // ... and so is one in another process.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        NamedMutex m;
        _exit(m.acquire(name).code == kAlreadyExists ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    first.release();
    EXPECT_TRUE(second.acquire(name));

    // A holder that ends without releasing leaves the name free.
    second.release();
    child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        NamedMutex m;
        (void)m.acquire(name);
        _exit(0);  // no destructor runs
    }
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(first.acquire(name));
    EXPECT_EQ(NamedMutex::lock_path("a/b%c").substr(root.size()), "/run/mutex.a%2Fb%25c");
    EXPECT_LT(NamedMutex::lock_path(std::string(1000, 'x')).size(), root.size() + 200);
}

// The online-service companion: the argument line from the settings, the
// gate on the service being on and connected, the private hand-over file
// and the companion started with the thirteen fields.
#include "app/online.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "app/mainwindow.h"
#include "app/start.h"
#include "core/context.h"
#include "exchange/online/companion.h"
#include "platform/gui/robot.h"
#include "platform/os/config.h"
#include "platform/os/writefault/writefault.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "ui/boxes.h"
#include "util/testkit.h"

using rt::Value;

namespace {

// Runs the hand-over and the start against a shell script standing in a temporary program folder,
// so a test can read back both the file and the words passed. The global setting objects and the
// program folder belong to the whole process, which is why TearDown empties the former and
// restores the latter; otherwise a later test would meet this fixture's values.
class Companion : public ::testing::Test {
protected:
    rt::SettingsScope settings_scope;
    testkit::TempDir program;
    std::unique_ptr<gui::test::Robot> robot;
    std::string saved_program_dir;

    // The library and the start-up classes are registered first, because the rt::create calls
    // further down find their classes by name.
    void SetUp() override {
        rt::register_library();
        app::register_start();
        robot = std::make_unique<gui::test::Robot>();
        saved_program_dir = os::program_dir();
        os::set_program_dir(program.str());
        // A companion that notes the words it was started with.
        {
            std::ofstream s(program.file("Ombrel"));
            // One argument goes on one line, so an empty argument leaves an empty line and keeps
            // its place. The words are written under a temporary name and then renamed, so
            // "Ombrel.args" appears with its full content and a reader polling for it cannot catch
            // half a list.
            s << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\"\nmv \"$0.tmp\" \"$0.args\"\n";
        }
        // A file made by ofstream has no execute permission, and without it the script could not
        // be started.
        std::filesystem::permissions(program.file("Ombrel"), std::filesystem::perms::owner_all);
        // The folder is set with its closing backslash, while the tenth field of the line is
        // expected without it: "C:\KN\0001".
        rt::settings().default_dir = "C:\\KN\\0001\\";
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
        rt::assign(GOCURCOMPANY, "ISNO"_sym, Value("0001"));
        Value app(rt::create("APPLICATIONID"_sym));
        // Just the part after the blank is expected in the line: "AP 1.1.1" gives the field
        // "1.1.1".
        rt::assign(app, "CVERSION"_sym, Value("AP 1.1.1"));
        rt::assign(GOGLOBALCONST, "APPID"_sym, app);
        // An empty principal is chosen on purpose: it shows whether an empty field keeps its place
        // in the line and among the arguments.
        rt::assign(GOKNCONST, "PCOMP"_sym, Value(""));
        GOMAINWINDOW = Value(rt::create("MAINWINDOW"_sym, {Value(rt::create("APP"_sym))}));
    }
    void TearDown() override {
        // The globals let go of their objects, the main window among them, while the robot still
        // exists; the robot goes last.
        for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOGLOBALCONST, &GOCURCOMPANY, &GOMAINWINDOW}) *g = Value();
        os::set_program_dir(saved_program_dir);
        robot.reset();
    }
    // The words the companion received, once it has written them.
    std::vector<std::string> started_with() {
        const std::string f = program.file("Ombrel.args");
        // Waits up to 200 times 25 ms, that is five seconds. If the file never comes, the stream
        // does not open and the result is an empty list, so a caller's comparison fails instead of
        // the test hanging.
        for (int i = 0; i < 200 && !std::filesystem::exists(f); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        std::vector<std::string> words;
        std::ifstream in(f);
        for (std::string w; std::getline(in, w);) words.push_back(w);
        return words;
    }
    // An absent file reads as an empty string, just as an empty file would; a test that asks
    // whether a hand-over took place therefore looks at program.exists.
    std::string handover() {
        std::ifstream in(program.file("Test.txt"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(Companion, ACommandStartsTheCompanionWithTheThirteenFields) {
    ASSERT_TRUE(rt::is_true(rt::send(GOMAINWINDOW, "VRQPARAMETERS"_sym)));
    // The two blanks after "KN" enclose the empty second field. A reader that took a run of blanks
    // as one separator would find twelve fields here, not thirteen.
    const std::string line = "KN  FALSE VRQPARAMETERS TRUE NIL NIL NIL NIL C:\\KN\\0001 1.1.1 0001 FALSE";
    EXPECT_EQ(handover(), line);
    struct stat st {};
    ASSERT_EQ(::stat(program.file("Test.txt").c_str(), &st), 0);
    // The mask keeps the permission bits alone, without the file type. 0600 means that the owner
    // may read and write and that group and others may do neither, which matters because the
    // password travels in this file.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The same fields as in the line, but as separate arguments: the empty principal arrives as a
    // word of its own.
    EXPECT_EQ(started_with(), (std::vector<std::string>{"KN", "", "FALSE", "VRQPARAMETERS", "TRUE", "NIL", "NIL", "NIL",
                                                        "NIL", "C:\\KN\\0001", "1.1.1", "0001", "FALSE"}));
}

TEST_F(Companion, OnlyForcedJobsRunWhileTheServiceIsOffOrNotConnected) {
    struct Case {
        bool service, connected;
        const char* command;
        bool starts;
    };
    // The hand-over file tells; no companion is there to start.
    std::filesystem::remove(program.file("Ombrel"));
    // DOWNLOADVRQINVOICE needs both flags, as its three rows show. OMBRELREGISTRATION in the last
    // row is a forced job and is handed over without a connection.
    const Case cases[] = {{false, false, "DOWNLOADVRQINVOICE", false},
                          {true, false, "DOWNLOADVRQINVOICE", false},
                          {true, true, "DOWNLOADVRQINVOICE", true},
                          {true, false, "OMBRELREGISTRATION", true}};
    for (const Case& c : cases) {
        // Removed before each case, so that the file's existence speaks for this case and not for
        // the one before.
        std::filesystem::remove(program.file("Test.txt"));
        rt::assign(GOGLOBALCONST, "OMBRELFLAG"_sym, Value(c.service));
        rt::assign(GOGLOBALCONST, "LACTIVECONNECTION"_sym, Value(c.connected));
        // The command answers TRUE even in the cases where nothing is handed over, so the answer
        // cannot tell whether the job ran; the file has to.
        EXPECT_TRUE(rt::is_true(rt::send(GOMAINWINDOW, rt::Symbol(c.command))));
        EXPECT_EQ(program.exists("Test.txt"), c.starts) << c.command << " " << c.service << c.connected;
        if (c.starts) {
            // The thirteenth field follows the connection flag. Five characters are compared
            // either way: "FALSE" has five, and "TRUE" is taken with the blank before it.
            EXPECT_EQ(handover().substr(handover().size() - 5), c.connected ? " TRUE" : "FALSE");
        }
    }
    // Four arguments only: the job arguments are NIL.
    std::filesystem::remove(program.file("Test.txt"));
    // The service flag is still on from the last case of the loop, so the connection is all that
    // has to be switched on for this unforced job.
    rt::assign(GOGLOBALCONST, "LACTIVECONNECTION"_sym, Value(true));
    EXPECT_TRUE(app::OMBRELMAIN({Value("QX"), Value("2"), Value("TRUE"), Value("GENSALESSTOCK")}));
    // Position 0 pins the start of the line: the four values given, then three NIL for the
    // arguments left out. The fields behind them come from the settings and are not compared here.
    EXPECT_EQ(handover().find("QX 2 TRUE GENSALESSTOCK NIL NIL NIL "), 0u) << handover();
}

TEST_F(Companion, RegistrationIsAskedOnlyWithoutAUserCodeWhileTheServiceIsOnAndConnected) {
    std::filesystem::remove(program.file("Ombrel"));
    struct Case {
        bool service, connected;
        const char* code;
        bool asks;
    };
    // A code of blanks counts as no code, so the first two rows both ask. The other three each
    // fail one condition: a code is there, the connection is missing, or the service is off.
    const Case cases[] = {{true, true, "", true},
                          {true, true, "  ", true},
                          {true, true, "ST01", false},
                          {true, false, "", false},
                          {false, true, "", false}};
    for (const Case& c : cases) {
        std::filesystem::remove(program.file("Test.txt"));
        rt::assign(GOGLOBALCONST, "OMBRELFLAG"_sym, Value(c.service));
        rt::assign(GOGLOBALCONST, "LACTIVECONNECTION"_sym, Value(c.connected));
        rt::assign(GOGLOBALCONST, "OBRIXCODE"_sym, Value(c.code));
        // The answer is TRUE whether or not the registration is asked for, so the file decides
        // again.
        EXPECT_TRUE(rt::is_true(rt::call_function("REGISTEREDXHUB"_sym, {})));
        EXPECT_EQ(program.exists("Test.txt"), c.asks) << c.code << c.service << c.connected;
        if (c.asks) {
            EXPECT_EQ(handover().find("KN  FALSE MRWLREGISTRATION TRUE NIL NIL NIL NIL "), 0u) << handover();
        }
    }
}

// Compares the two routes of one start: the line in the file has the password itself, while the
// argument in the same position is "*". The user code of three blanks becomes NIL in the field
// before it.
TEST_F(Companion, ThePasswordReachesOnlyTheHandOverFile) {
    rt::assign(GOGLOBALCONST, "OBRIXCODE"_sym, Value("   "));
    rt::assign(GOGLOBALCONST, "OBRIXPASSWORD"_sym, Value("s3cret"));
    ASSERT_TRUE(rt::is_true(rt::send(GOMAINWINDOW, "UPLOADISTOCK"_sym)));
    EXPECT_NE(handover().find(" OBRIXREGISTRATION TRUE NIL NIL NIL s3cret "), std::string::npos) << handover();
    std::vector<std::string> words = started_with();
    // The size is asserted before the words are indexed; a companion that never started would give
    // an empty list, and words[7] would read past its end.
    ASSERT_EQ(words.size(), 13u);
    EXPECT_EQ(words[7], "NIL");
    EXPECT_EQ(words[8], "*");
    EXPECT_EQ(words[1], "");
}

// A hand-over that could not be written stops the start: the companion
// would read the previous job's file. Tried where root too is refused: the
// disk full at the write, the name taken by a folder, and a program folder
// that may not be written: by its permissions for a user other than root,
// and for root (whom permissions do not bind) by the folder's immutable
// flag.
TEST_F(Companion, AHandOverThatCouldNotBeWrittenStartsNothingAndSaysSo) {
    using exchange_online::CompanionWait;
    // Both flags are on, so the gate lets the jobs through and a job that does not start can be
    // put down to the failed hand-over.
    rt::assign(GOGLOBALCONST, "OMBRELFLAG"_sym, Value(true));
    rt::assign(GOGLOBALCONST, "LACTIVECONNECTION"_sym, Value(true));
    // The previous job's hand-over, read by the companion it started.
    ASSERT_TRUE(rt::is_true(rt::send(GOMAINWINDOW, "VRQPARAMETERS"_sym)));
    // Waits until the first companion has written its words. Were it still running, its
    // "Ombrel.args" could appear inside the loop below and look like a forbidden start.
    ASSERT_EQ(started_with().size(), 13u);
    const std::string previous = handover();
    ASSERT_NE(previous.find(" VRQPARAMETERS "), std::string::npos);
    struct Way {
        const char* what;
        std::function<bool()> make;  // FALSE: cannot be tried here
        std::function<void()> undo;
        std::string reason;
    };
    const std::string folder = program.str();
    // The folder's immutable flag, which binds root too; FALSE where the
    // file system keeps no such flag.
    auto immutable = [&](bool on) {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return false;
        int flags = 0;
        // The present flags are read first and one bit is changed in them, so the folder's other
        // attributes survive both switching on and switching off.
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    };
    const bool root = ::geteuid() == 0;
    const Way ways[] = {
        {"the disk full",
         [&] {
             writefault::arm(folder, 1, writefault::Mode::Full);
             return true;
         },
         [] { writefault::disarm(); }, "No space left on device"},
        {"a folder under the name",
         [&] {
             // The previous hand-over is moved aside, not deleted, because the test compares it
             // with its old content once the way is undone.
             std::filesystem::rename(program.file("Test.txt"), program.file("Test.old"));
             std::filesystem::create_directory(program.file("Test.txt"));
             return true;
         },
         [&] {
             std::filesystem::remove(program.file("Test.txt"));
             std::filesystem::rename(program.file("Test.old"), program.file("Test.txt"));
         },
         "Is a directory"},
        {"a folder that may not be written",
         [&] {
             if (root) return immutable(true);
             // Read and execute stay allowed: the companion can still be found and run, and what
             // fails is creating a file in the folder.
             std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
             return true;
         },
         [&] {
             if (root)
                 immutable(false);
             else
                 std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
         },
         root ? "Operation not permitted" : "Permission denied"},
    };
    int tried = 0;
    for (const Way& w : ways) {
        SCOPED_TRACE(w.what);
        // Done before the way is set up, since afterwards the folder may refuse any removal.
        std::filesystem::remove(program.file("Ombrel.args"));
        testkit::BoxLog boxes;
        if (!w.make()) continue;
        ++tried;
        const Value args[] = {Value("KN"), Value(""), Value("FALSE"), Value("DOWNLOADVRQINVOICE"), Value("TRUE"),
                              Value(), Value(), Value(false)};
        // Eight arguments mean no waiting, and the answer is a truth value. The call below adds
        // 2000 ms as the ninth, and its answer is the number of a CompanionWait.
        const bool started = rt::is_true(rt::send(GOMAINWINDOW, "OMBRELMAIN"_sym, rt::Args(args, 8)));
        const Value wait_args[] = {Value("QX"), Value(""), Value("FALSE"), Value("BRASKORDERDOWNLOAD"), Value("TRUE"),
                                   Value(), Value(), Value(false), Value(2000.0)};
        const auto how = static_cast<CompanionWait>(rt::send(GOMAINWINDOW, "OMBRELMAIN"_sym, rt::Args(wait_args, 9)).as_int());
        // Undone before the first check: a failing ASSERT leaves the test at once and would leave
        // the fault armed or the folder locked, so that it could not be cleared away. The later
        // reading of "Test.txt" needs its old name back as well.
        w.undo();
        EXPECT_FALSE(started);
        EXPECT_EQ(how, CompanionWait::NotHandedOver);
        // One box, for the job that was not waited for; the waiting one's
        // caller says it with the lists.
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, "The Ombrel job DOWNLOADVRQINVOICE was not started: its hand-over file " +
                                           program.file("Test.txt") + " could not be written (" + w.reason + ").");
        EXPECT_NE(exchange_online::companion_wait_text(static_cast<int>(how), 2000).find("was not started"),
                  std::string::npos);
        // A companion started by mistake would need a moment to write its words; checking at once
        // could miss it.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_FALSE(program.exists("Ombrel.args")) << "the companion was started";
        EXPECT_EQ(handover(), previous);
        // A failed write must not leave its temporary file behind either, as that could hold the
        // line with the password.
        for (const auto& e : std::filesystem::directory_iterator(folder))
            EXPECT_EQ(e.path().filename().string().find("Test.txt.tmp"), std::string::npos) << e.path();
    }
    // A way whose setup answers FALSE is passed over, so this keeps the test from succeeding with
    // hardly anything tried: one of the three may be missing, not two.
    EXPECT_GE(tried, 2);
}

TEST_F(Companion, AWaitingJobSaysHowTheCompanionEnded) {
    using exchange_online::CompanionWait;
    auto companion_doing = [&](const char* body) {
        {
            // The inner block closes the stream before the script is used; Linux refuses to
            // execute a file that is still open for writing.
            std::ofstream s(program.file("Ombrel"));
            s << "#!/bin/sh\n" << body << "\n";
        }
        std::filesystem::permissions(program.file("Ombrel"), std::filesystem::perms::owner_all);
    };
    auto job = [&](double wait_ms) {
        const Value args[] = {Value("QX"), Value(""), Value("FALSE"), Value("BRASKORDERDOWNLOAD"), Value("TRUE"),
                              Value(), Value(), Value(false), Value(wait_ms)};
        return static_cast<CompanionWait>(rt::send(GOMAINWINDOW, "OMBRELMAIN"_sym, rt::Args(args, 9)).as_int());
    };
    rt::assign(GOGLOBALCONST, "OMBRELFLAG"_sym, Value(false));
    // The service is off and the eighth argument does not force the job, so it is dropped at the
    // gate before any waiting.
    EXPECT_EQ(job(2000), CompanionWait::NotAsked);
    rt::assign(GOGLOBALCONST, "OMBRELFLAG"_sym, Value(true));
    rt::assign(GOGLOBALCONST, "LACTIVECONNECTION"_sym, Value(true));
    // "$0" is the script's own path, so the mark appears next to it as "Ombrel.done", and not
    // before 0.2 seconds have passed.
    companion_doing("sleep 0.2; touch \"$0.done\"");
    EXPECT_EQ(job(10000), CompanionWait::Finished);
    EXPECT_TRUE(program.exists("Ombrel.done"));  // the wait lasted until the companion had ended
    companion_doing("exit 3");
    EXPECT_EQ(job(10000), CompanionWait::Failed);
    const auto before = std::chrono::steady_clock::now();
    // The companion sleeps for 3 seconds, the wait is 300 ms and the limit is 2 seconds: a return
    // within the limit shows that the caller did not stay until the companion's end.
    companion_doing("sleep 3");
    EXPECT_EQ(job(300), CompanionWait::TimedOut);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
    std::filesystem::remove(program.file("Ombrel"));
    EXPECT_EQ(job(300), CompanionWait::NotFound);
}

}  // namespace

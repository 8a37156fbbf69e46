// The log file class, the DLL version reader and the memory report.
#include "app/diagnostics.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/start.h"
#include "platform/os/paths.h"
#include "platform/runtime/settings.h"
#include "util/testkit.h"

using rt::Value;

namespace {

// The library classes and the start's own are registered before each test, because the tests
// create their objects by symbol through rt::create. The default folder is then pointed at a
// temporary folder, so the memory report lands there.
class Diagnostics : public ::testing::Test {
protected:
    rt::SettingsScope settings_scope;
    testkit::TempDir folder;
    void SetUp() override {
        rt::register_library();
        app::register_start();
        rt::settings().default_dir = folder.win();
    }
};

TEST_F(Diagnostics, ALogStartedAfreshKeepsTheOldOneAsBackup) {
    { std::ofstream(folder.file("trace.log")) << "old run\r\n"; }
    // The arguments are name, server folder and append. Append is false, so the existing trace.log
    // must move to trace.bak, and the .txt extension given here must come out as .log.
    rt::Ref<rt::Object> o = rt::create("LOGFILE"_sym, {Value(folder.win() + "trace.txt"), Value(false), Value(false)});
    auto* log = dynamic_cast<LOGFILE*>(o.get());
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->fname, folder.win() + "trace.log");
    EXPECT_EQ(log->backupname, folder.win() + "trace.bak");
    EXPECT_TRUE(log->log2file);
    EXPECT_EQ(testkit::read_file(folder.file("trace.bak")), "old run\r\n");
    EXPECT_EQ(testkit::read_file(folder.file("trace.log")), "");
    EXPECT_TRUE(log->DEBUGMSG(Value("first")));
    EXPECT_TRUE(log->DEBUGMSG(Value("second")));
    EXPECT_EQ(testkit::read_file(folder.file("trace.log")), "first\r\nsecond\r\n");
    // LOGPATH leaves off the closing backslash, while folder.win() ends with one.
    EXPECT_EQ(log->LOGPATH() + "\\", folder.win());
}

TEST_F(Diagnostics, WithoutANameTheLogIsNamedAfterTheProgramBesideIt) {
    rt::Ref<rt::Object> o = rt::create("LOGFILE"_sym);
    auto* log = dynamic_cast<LOGFILE*>(o.get());
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->append);
    EXPECT_EQ(log->fname.substr(0, log->serverpath.size()), log->serverpath);
    EXPECT_EQ(log->fname.substr(log->fname.size() - 4), ".log");
    // This log lies outside the temporary folder, so the test deletes it itself, by the host path
    // that os::resolve gives.
    std::remove(os::resolve(log->fname).c_str());
}

TEST_F(Diagnostics, AnErrorEntryCarriesItsStackQuoted) {
    rt::Ref<rt::Object> o = rt::create("LOGFILE"_sym, {Value(folder.win() + "err.log")});
    auto* log = dynamic_cast<LOGFILE*>(o.get());
    rt::Error e = rt::Error::make(rt::EG_ARG, "X", "bad");
    e.stack = "A\nB\nC";
    log->dump_error(e);
    std::string t = testkit::read_file(folder.file("err.log"));
    EXPECT_NE(t.find("GenCode         :"), std::string::npos);
    // The stack is given with bare line feeds. Each frame must get its own quoted line, with
    // sixteen blanks before the colon on the continuation lines.
    EXPECT_NE(t.find("Stack           :'A'\r\n                :'B'\r\n                :'C'\r\nOsCode"),
              std::string::npos)
        << t;
    EXPECT_EQ(t.find("Call Stack"), std::string::npos);
}

TEST_F(Diagnostics, NoDllReportsAVersionHere) {
    rt::Ref<rt::Object> v = rt::create("WINDLLVERSION"_sym, {Value("COMCTL32")});
    EXPECT_EQ(rt::access(*v, "DLL"_sym).to_text(), "COMCTL32");
    EXPECT_FALSE(rt::is_true(rt::access(*v, "ISWINNT"_sym)));
    EXPECT_EQ(rt::access(*v, "PLATFORMID"_sym).number_value(), 0);
}

TEST_F(Diagnostics, TheMemoryReportHoldsTheRegistrationsBeforeAndAfterTheCollection) {
    std::string name = app::write_memory_status();
    std::string t = testkit::read_file(folder.file("MemoryStatus.txt"));
    EXPECT_EQ(t.rfind("Memory Status At ", 0), 0u);
    size_t first = t.find("Registered memory roots :");
    // If the first search fails, first + 1 wraps round to 0 and this search fails too, so the one
    // assertion below covers both sections.
    size_t second = t.find("Registered memory roots :", first + 1);
    ASSERT_NE(second, std::string::npos);
    EXPECT_NE(t.find("\r\n\r\n", first), std::string::npos);
    // The closing rule is 32 characters with its line end, so a search starting 40 from the end
    // finds only a rule that closes the report.
    EXPECT_NE(t.find(std::string(30, '-') + "\r\n", t.size() - 40), std::string::npos);
    EXPECT_NE(t.find("GlobalMemoryStatus() function(dwTotalPhys) :"), std::string::npos);
}

}  // namespace

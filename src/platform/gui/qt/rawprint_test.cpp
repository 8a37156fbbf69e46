// Raw printing hands the bytes to lp unchanged; a stand-in lp on PATH
// records what it was given.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/gui/qt/rawprint.h"

namespace {

std::string slurp(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct FakeLp : ::testing::Test {
    std::string dir;
    std::string old_path;
    void SetUp() override {
        dir = (std::filesystem::temp_directory_path() / ("vrq-lp-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(dir);
        std::ofstream s(dir + "/lp");
        // Arguments one a line; the file's bytes copied; a queue named
        // "broken" fails.
        s << "#!/bin/sh\n"
             "for a in \"$@\"; do echo \"$a\"; done > \"" << dir << "/args\"\n"
             "for a in \"$@\"; do last=\"$a\"; done\n"
             "cp \"$last\" \"" << dir << "/data\"\n"
             "case \"$*\" in *broken*) exit 1;; esac\n";
        s.close();
        ::chmod((dir + "/lp").c_str(), 0755);
        const char* p = std::getenv("PATH");
        old_path = p ? p : "";
        ::setenv("PATH", (dir + ":" + old_path).c_str(), 1);
    }
    void TearDown() override {
        ::setenv("PATH", old_path.c_str(), 1);
        std::filesystem::remove_all(dir);
    }
};

}  // namespace

TEST_F(FakeLp, BytesReachTheQueueUnchanged) {
    std::string text("\x1b@\xC9\xCD\xBB Total\r\n\x0c", 14);
    ASSERT_TRUE(qtgui::print_raw("DOTMATRIX", text, "Day Book").ok());
    EXPECT_EQ(slurp(dir + "/data"), text);
    std::string args = slurp(dir + "/args");
    size_t end = args.find("--\n");
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(args.substr(0, end + 3), "-d\nDOTMATRIX\n-o\nraw\n-t\nDay Book\n--\n");
    // The spool copy is gone afterwards.
    std::string spool = args.substr(end + 3);
    spool.pop_back();
    EXPECT_FALSE(std::filesystem::exists(spool));
}

TEST_F(FakeLp, DefaultQueueAndFailures) {
    ASSERT_TRUE(qtgui::print_raw("", "x").ok());
    EXPECT_EQ(slurp(dir + "/args").substr(0, 6), "-o\nraw");
    EXPECT_FALSE(qtgui::print_raw("broken", "x").ok());
    EXPECT_EQ(qtgui::print_raw_file("Q", dir + "/no-such-file").code, 2);
}

TEST(RawDevice, BytesWrittenToTheDeviceUnchanged) {
    std::string path = (std::filesystem::temp_directory_path() / ("vrq-lp0-" + std::to_string(::getpid()))).string();
    { std::ofstream(path, std::ios::binary); }
    std::string text("\x1b@ label\0\xff", 11);
    ASSERT_TRUE(qtgui::print_raw_device(path, text).ok());
    EXPECT_EQ(slurp(path), text);
    std::filesystem::remove(path);
    // A device that is not there: "file not found" (2) or "path not found" (3).
    os::Status s = qtgui::print_raw_device(path + "-missing/x", "x");
    EXPECT_FALSE(s.ok());
    EXPECT_EQ(s.code, 3);
}

TEST(RawDevice, SpoolFileCopiedToTheDeviceWhole) {
    const std::string base =
        (std::filesystem::temp_directory_path() / ("vrq-dev-" + std::to_string(::getpid()))).string();
    const std::string spool = base + ".prn", device = base + ".lp0";
    // Several times the copy's buffer, every byte value, ending mid-buffer.
    std::string text;
    for (int i = 0; i < 200'000; ++i) text += char((i * 7 + i / 256) & 0xff);
    { std::ofstream(spool, std::ios::binary) << text; }
    { std::ofstream(device, std::ios::binary); }
    ASSERT_TRUE(qtgui::print_raw_device_file(device, spool).ok());
    EXPECT_EQ(slurp(device), text);
    EXPECT_EQ(slurp(spool), text);
    // No spool file: "file not found"; no device: "path not found".
    EXPECT_EQ(qtgui::print_raw_device_file(device, base + ".none").code, 2);
    EXPECT_EQ(qtgui::print_raw_device_file(base + "-missing/x", spool).code, 3);
    std::filesystem::remove(spool);
    std::filesystem::remove(device);
}

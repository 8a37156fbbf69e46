// Ports named the way users set them up reach the right queue or device,
// and the bytes reach the backend unchanged.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/gui/headless.h"
#include "platform/gui/model.h"
#include "platform/gui/rawport.h"

using namespace gui;

namespace {

struct RawPortTest : ::testing::Test {
    void SetUp() override {
        clear_raw_ports();
        Model::reset(make_headless_backend());
    }
    void TearDown() override { clear_raw_ports(); }
    HeadlessBackend& headless() { return static_cast<HeadlessBackend&>(Model::get().backend()); }
};

RawDestination queue(std::string n) { return {RawDestination::Kind::Queue, std::move(n)}; }
RawDestination device(std::string n) { return {RawDestination::Kind::Device, std::move(n)}; }

}  // namespace

TEST_F(RawPortTest, PortsWithoutTableEntries) {
    struct Case {
        const char* port;
        bool ok;
        RawDestination to;
    } cases[] = {
        {"PRN", true, queue("")},
        {"", true, queue("")},
        {"lpt1:", true, queue("")},
        {" LPT1 ", true, queue("")},
        {"LPT2:", false, {}},
        {"COM1", false, {}},
        {"\\\\ACCOUNTS\\Epson LX-300", true, queue("Epson_LX-300")},
        {"//accounts/labels", true, queue("labels")},
        {"/dev/usb/lp0", true, device("/dev/usb/lp0")},
        {"HP LaserJet#2", true, queue("HP_LaserJet_2")},
        {"\\\\ACCOUNTS\\", false, {}},
    };
    for (const Case& c : cases) {
        RawDestination d;
        std::string err;
        EXPECT_EQ(resolve_raw_port(c.port, d, err), c.ok) << c.port;
        if (c.ok) {
            EXPECT_EQ(d, c.to) << c.port;
            EXPECT_TRUE(err.empty()) << c.port;
        } else {
            EXPECT_FALSE(err.empty()) << c.port;
        }
    }
    std::string err;
    RawDestination d;
    resolve_raw_port("lpt2:", d, err);
    EXPECT_EQ(err, "No printer is set up for port LPT2.");
}

TEST_F(RawPortTest, TableEntriesWinOverTheRules) {
    set_raw_port("LPT2:", "dotmatrix");
    set_raw_port("com1", "/dev/ttyS0");
    set_raw_port("prn", "laser");
    set_raw_port("\\\\accounts\\epson", "epson_local");
    RawDestination d;
    std::string err;
    ASSERT_TRUE(resolve_raw_port("lpt2", d, err));
    EXPECT_EQ(d, queue("dotmatrix"));
    ASSERT_TRUE(resolve_raw_port("COM1:", d, err));
    EXPECT_EQ(d, device("/dev/ttyS0"));
    ASSERT_TRUE(resolve_raw_port("PRN", d, err));
    EXPECT_EQ(d, queue("laser"));
    ASSERT_TRUE(resolve_raw_port("//ACCOUNTS/EPSON", d, err));
    EXPECT_EQ(d, queue("epson_local"));
    // An empty target removes the entry: LPT2 is unset again.
    set_raw_port("LPT2", "");
    EXPECT_FALSE(resolve_raw_port("LPT2", d, err));
}

TEST_F(RawPortTest, BytesReachTheBackendUnchanged) {
    std::string text("\x1b" "E\xC9\xCD\xBB Day Book\r\n\x0c\0end", 20);
    set_raw_port("LPT2", "dotmatrix");
    EXPECT_EQ(send_raw("LPT2:", text, "Day Book"), "");
    ASSERT_EQ(headless().raw_printed.size(), 1u);
    EXPECT_EQ(headless().raw_printed[0].to, queue("dotmatrix"));
    EXPECT_EQ(headless().raw_printed[0].name, "Day Book");
    EXPECT_EQ(headless().raw_printed[0].bytes, text);

    // An unset port and a printer that fails: the user's message, nothing sent.
    EXPECT_EQ(send_raw("LPT3", text), "No printer is set up for port LPT3.");
    headless().raw_failure = "The printer is off.";
    EXPECT_EQ(send_raw("PRN", text), "The printer is off.");
    EXPECT_EQ(headless().raw_printed.size(), 1u);
}

TEST_F(RawPortTest, FilesAndTheCaptureFile) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("vrq-rawport-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string spool = (dir / "REPTMP01.PRN").string();
    std::string capture = (dir / "capture.bin").string();
    {
        std::ofstream(spool, std::ios::binary) << "LINE 1\r\n\x0c";
    }
    headless().raw_capture_file = capture;
    EXPECT_EQ(send_raw_file("PRN", spool, "Report"), "");
    EXPECT_EQ(send_raw_file("PRN", spool, "Report"), "");
    std::ifstream in(capture, std::ios::binary);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), "LINE 1\r\n\x0cLINE 1\r\n\x0c");

    std::string missing = (dir / "NONE.PRN").string();
    EXPECT_EQ(send_raw_file("PRN", missing), "The file " + missing + " cannot be read.");
    EXPECT_EQ(headless().raw_printed.size(), 2u);
    fs::remove_all(dir);
}

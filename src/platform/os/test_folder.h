// Test fixture of the OS layer: a temporary folder with drive C: and the
// removable A: mapped inside it, and the configuration and lock folders
// there too. The current folder is restored and everything removed after.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/os/config.h"

namespace os::test {

class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/vrq-os-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root = tmpl;
        char buf[PATH_MAX];
        ASSERT_NE(getcwd(buf, sizeof buf), nullptr);
        saved_cwd = buf;
        c = root + "/c";
        std::filesystem::create_directories(c);
        set_drive('C', c, DriveType::Fixed);
        set_drive('A', root + "/a", DriveType::Removable);
        set_drive('Z', "/", DriveType::Fixed);
        set_config_dir(root + "/config");
        set_runtime_dir(root + "/run");
    }
    void TearDown() override {
        if (chdir(saved_cwd.c_str()) != 0) ADD_FAILURE() << "cannot restore the current folder";
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // Writes a file below the root (folders made as needed); returns its path.
    std::string put(const std::string& rel, const std::string& text = "x") {
        std::string p = root + "/" + rel;
        std::filesystem::create_directories(std::filesystem::path(p).parent_path());
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    static std::string slurp(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::string root, c, saved_cwd;
};

}  // namespace os::test

// Fixture parts shared by the utility tests and the application-core tests
// (util/testkit.h and core/testkit.h): a scratch folder, whole-file reads
// and slot assignment on a settings object.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/os/config.h"
#include "platform/os/paths.h"
#include "platform/runtime/object.h"

namespace testkit {

// A scratch folder removed at the end of the test.
class TempDir {
public:
    TempDir() {
        static int n = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("vrq_test_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string str() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    // Maps a drive letter to the folder, so that it is reached by Windows names ("T:\\...").
    void map_drive(char letter) const { os::set_drive(letter, path_.string()); }
    // The folder in Windows form with a trailing backslash ("Z:\tmp\...\"),
    // reached through drive letter Z: (the file-system root).
    std::string win() const { return os::to_windows(path_.string()) + "\\"; }
    bool exists(const std::string& name) const { return !os::find_case_insensitive(path_.string(), name).empty(); }

private:
    std::filesystem::path path_;
};

inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void set(const rt::Value& o, const char* name, const rt::Value& v) { rt::assign(o, rt::Symbol(name), v); }

}  // namespace testkit

// The test kit of the program's own folders (util, core and the folders
// above them): a scratch folder, whole-file reads and writes, a settings
// object standing in for the program's settings objects, recorders of the
// message boxes shown and the errors raised, and a fixture that leaves the
// program-wide globals and the runtime switches as they were. core/testkit.h
// adds what the application-core tests need on top.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/config.h"
#include "platform/os/paths.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "util/context.h"
#include "util/ui.h"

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

// A drive letter mapped to a folder for the helper's life, the letter's
// earlier mapping back after. A test types and stores its folders through
// it in the program's drive form ("T:\OUT"), as a clerk does, so that they
// fit the windows' edits and the tables' fields under any temporary folder.
class DriveLetter {
public:
    DriveLetter(char letter, const std::string& folder, os::DriveType type = os::DriveType::Fixed)
        : letter_(letter), before_(os::drive(letter)) {
        os::set_drive(letter, folder, type);
    }
    ~DriveLetter() {
        if (before_)
            os::set_drive(letter_, before_->root, before_->type);
        else
            os::set_drive(letter_, "");
    }
    DriveLetter(const DriveLetter&) = delete;
    DriveLetter& operator=(const DriveLetter&) = delete;

    // A name below the folder in drive form: win("OUT") is "T:\OUT", win() "T:\".
    std::string win(const std::string& below = {}) const {
        std::string name = std::string(1, letter_) + ":\\" + below;
        for (char& c : name)
            if (c == '/') c = '\\';
        return name;
    }

private:
    char letter_;
    std::optional<os::Drive> before_;
};

// The bytes of a string value (a value of another kind is a test error).
inline std::string text(const rt::Value& v) { return std::string(v.as_string()); }
// A text of the given byte values.
inline std::string bytes(std::initializer_list<int> codes) {
    std::string s;
    for (int c : codes) s += static_cast<char>(c);
    return s;
}

inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void set(const rt::Value& o, rt::Symbol name, const rt::Value& v) { rt::assign(o, name, v); }
inline rt::Value get(const rt::Value& o, rt::Symbol name) { return rt::access(o, name); }


// A settings object with named slots, all NIL at first: the settings the
// utilities and the core read.
class TESTSETTINGS : public rt::Object {
    RT_CLASS(TESTSETTINGS)
};

inline const rt::Class& TESTSETTINGS::static_class() {
    static const rt::Class& c = rt::ClassDef<TESTSETTINGS>("TESTSETTINGS")
                                    .creatable()
                                    .slot("CURRENTDATE")
                                    .slot("SDATE")
                                    .slot("LOCKDATE")
                                    .slot("STARTFY")
                                    .slot("ENDFY")
                                    .slot("EPSILON")
                                    .slot("MULTIPCOMP")
                                    .slot("DIR")
                                    .slot("NAME")
                                    .slot("PCOMP")
                                    .slot("CNFHOFLAG")
                                    .slot("CNFFLAG")
                                    .slot("VRQSALETRANSFER")
                                    .slot("BRASKVAT")
                                    .slot("DISCWIDTH")
                                    .slot("STQTYWIDTH")
                                    .slot("EXTRAFWIDTH")
                                    .slot("EXTRAFPROMPT")
                                    .slot("TRNLOGSERIES")
                                    .slot("SALESINBOX")
                                    .slot("PURCHINBOX")
                                    .slot("BOXLOOSEFLAG")
                                    .build();
    return c;
}

inline rt::Value make_settings() {
    TESTSETTINGS::static_class();
    return rt::Value(rt::create("TESTSETTINGS"_sym));
}

inline void write_file(const std::string& path, const std::string& bytes) {
    std::error_code ec;
    std::filesystem::remove(path, ec);  // a new file: emptying one in place is slow on some file systems
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Records the errors that reach the program-wide handler; answers TRUE
// (retry) for the first `retries` of them, FALSE after that.
struct ErrorLog {
    struct Entry {
        int gencode, subcode, oscode, severity, tries, filehandle;
        bool canretry, candefault;
        std::string operation, filename;
    };
    std::vector<Entry> entries;
    int retries = 0;
    rt::ErrorHandlerScope scope{[this](rt::Error& e) {
        entries.push_back({e.gencode, e.subcode, e.oscode, e.severity, e.tries, e.filehandle, e.canretry,
                           e.candefault, e.operation, e.filename});
        if (retries > 0) {
            --retries;
            return rt::Value(true);
        }
        return rt::Value(false);
    }};
    std::vector<int> codes() const {
        std::vector<int> c;
        for (const Entry& e : entries) c.push_back(e.gencode);
        return c;
    }
};

// Records the message boxes shown (installed as the Ui for its life).
enum class BoxKind { Error, Info, Warning };

struct ShownBox {
    BoxKind kind = BoxKind::Error;
    rt::Value owner;
    std::string caption;
    std::string text;
};

struct BoxLog : util::Ui {
    std::vector<ShownBox> boxes;
    util::UiScope scope{*this};

    void error_box(const rt::Value& owner, const std::string& text) override {
        boxes.push_back({BoxKind::Error, owner, "Error", text});
    }
    void info_box(const rt::Value& owner, const std::string& caption, const std::string& text) override {
        boxes.push_back({BoxKind::Info, owner, caption, text});
    }
    void warning_box(const rt::Value& owner, const std::string& caption, const std::string& text) override {
        boxes.push_back({BoxKind::Warning, owner, caption, text});
    }
};

// Leaves the program-wide globals and the runtime settings as they were.
class UtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        TESTSETTINGS::static_class();
        rt::register_library();
        saved_ = {GOSYSCONST, GOGLOBALCONST, GOMAINWINDOW};
    }
    void TearDown() override {
        GOSYSCONST = saved_[0];
        GOGLOBALCONST = saved_[1];
        GOMAINWINDOW = saved_[2];
    }

    rt::SettingsScope settings_scope_;

private:
    std::vector<rt::Value> saved_;
};

}  // namespace testkit

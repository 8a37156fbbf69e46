// Shared fixtures of the utility tests: a scratch folder, a settings object
// standing in for the program's settings objects, and recorders of the
// message boxes shown and the errors raised.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "util/context.h"
#include "util/testkit_base.h"

namespace testkit {

// A settings object with the settings the utilities read, all NIL at first.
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
                                    .build();
    return c;
}

inline rt::Value make_settings() { return rt::Value(rt::create("TESTSETTINGS"_sym)); }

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

// Records the message boxes shown.
struct BoxLog {
    std::vector<util::Box> boxes;
    util::BoxHandlerScope scope{[this](const util::Box& b) { boxes.push_back(b); }};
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

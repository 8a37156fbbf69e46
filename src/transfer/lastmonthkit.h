// An export run with last month's files in its folder, killed at each of
// its writes or finding the disk full from each of them on
// (platform/os/writefault): last month's files must stand byte for byte.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/testkit.h"
#include "platform/os/paths.h"
#include "platform/os/writefault/writefault.h"

namespace lastmonth {

inline std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Run {
    std::string folder;               // where the files go (a Linux path)
    std::vector<std::string> files;   // the run's files in the folder
    std::function<bool()> export_;    // the run as the window calls it
    std::vector<testkit::Shown>* shown = nullptr;
    bool kills = true;                // killed at each write too (a forked run)
    // Last month's file of that name (its own text by default).
    std::function<std::string(const std::string&)> last_month{};
};

// Last month's files put in the folder, the run counted once (each file of
// the run written), then at each write n: a run killed there leaves the
// folder as it was (but for its claims and working files, "~" in front,
// which the next run takes over), and a run that finds the disk full from
// there on refuses, naming a file of the run in drive form (never a Linux
// path or a working name) and the full disk, and leaves the folder as it
// was. A run at the end writes the month's files again.
inline void files_stand(const Run& r) {
    std::map<std::string, std::string> earlier;
    auto put_last_month = [&] {
        for (const std::string& f : r.files) {
            earlier[f] = r.last_month ? r.last_month(f) : "last month's " + f + "\r\n";
            std::ofstream(r.folder + "/" + f, std::ios::binary) << earlier[f];
        }
    };
    put_last_month();
    std::map<std::string, std::string> others;  // what else the folder holds
    for (const auto& e : std::filesystem::directory_iterator(r.folder))
        if (e.is_regular_file() && !earlier.count(e.path().filename().string()))
            others[e.path().filename().string()] = slurp(e.path().string());
    auto as_before = [&](const std::string& how, bool killed = false) {
        std::map<std::string, std::string> there;
        for (const auto& e : std::filesystem::directory_iterator(r.folder)) {
            const std::string name = e.path().filename().string();
            if (!e.is_regular_file() || (others.count(name) && !earlier.count(name))) continue;
            const bool left = killed && std::any_of(r.files.begin(), r.files.end(), [&](const std::string& f) {
                                  return name == "~" + f || name == f + ".LCK";
                              });
            if (!left) there[name] = slurp(e.path().string());
        }
        EXPECT_EQ(there, earlier) << how;
    };
    const std::string folder = std::filesystem::canonical(r.folder).string();
    writefault::arm(folder, 0, writefault::Mode::Count);
    ASSERT_TRUE(r.export_());
    const long writes = writefault::writes();
    writefault::disarm();
    // The run writes the files named and no other.
    std::vector<std::string> made;
    for (const auto& e : std::filesystem::directory_iterator(r.folder)) {
        const std::string name = e.path().filename().string();
        if (e.is_regular_file() && !others.count(name) && !earlier.count(name)) made.push_back(name);
    }
    ASSERT_EQ(made, std::vector<std::string>{}) << "files of the run not named";
    std::map<std::string, std::string> now;
    for (const std::string& f : r.files) {
        now[f] = slurp(r.folder + "/" + f);
        EXPECT_NE(now[f], earlier[f]) << f << " is written";
    }
    ASSERT_GE(writes, static_cast<long>(r.files.size()));
    for (long n = 1; n <= writes; ++n) {
        if (r.kills) {
            put_last_month();
            const pid_t run = testkit::spawn([&] {
                writefault::arm(folder, n, writefault::Mode::Kill);
                return r.export_() ? 0 : 1;
            });
            EXPECT_EQ(testkit::wait_for(run), 128 + SIGKILL) << "write " << n;
            as_before("killed at write " + std::to_string(n), true);
        }
        put_last_month();
        r.shown->clear();
        writefault::arm(folder, n, writefault::Mode::Full);
        const bool done = r.export_();
        writefault::disarm();
        EXPECT_FALSE(done) << "write " << n;
        ASSERT_FALSE(r.shown->empty()) << "write " << n;
        const std::string& said = r.shown->back().text;
        EXPECT_NE(said.find("\r\nThe disk is full."), std::string::npos) << said;
        EXPECT_EQ(said.find(folder), std::string::npos) << said;
        EXPECT_EQ(said.find("~"), std::string::npos) << said;
        EXPECT_NE(said.find(os::to_windows(r.folder) + "\\"), std::string::npos) << said;
        as_before("the disk full from write " + std::to_string(n));
    }
    put_last_month();
    ASSERT_TRUE(r.export_());
    for (const std::string& f : r.files) EXPECT_EQ(slurp(r.folder + "/" + f), now[f]) << f;
}

}  // namespace lastmonth

// What the benchmark programs share: the clock, the process's memory as
// the kernel reports it, and a fresh folder to work in (benchcompany.h
// makes a company of it).
#pragma once

#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace benchkit {

using Clock = std::chrono::steady_clock;

inline double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// A figure of /proc/self/status in KB ("VmRSS:", "VmHWM:", "RssAnon:").
inline long status_kb(const char* key) {
    std::ifstream in("/proc/self/status");
    const size_t n = std::strlen(key);
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, n, key) == 0) return std::atol(line.c_str() + n);
    return 0;
}

// Starts a new high-water mark (VmHWM) at the current resident size.
inline bool reset_peak() {
    std::ofstream out("/proc/self/clear_refs");
    out << "5";
    out.flush();
    return static_cast<bool>(out);
}

// A new folder under the temporary folder, named "<stem>-XXXXXX" (no
// closing slash); empty when none could be made.
inline std::string temp_folder(const char* stem) {
    std::string tmpl = (std::filesystem::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
    return ::mkdtemp(tmpl.data()) ? tmpl : std::string();
}

}  // namespace benchkit

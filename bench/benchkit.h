// What the benchmark programs share: the clock, the process's memory as
// the kernel reports it (and its own memory's peak, sampled), and a fresh
// folder to work in (benchcompany.h
// makes a company of it).
#pragma once

#include <malloc.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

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

// Gives the memory that was freed back to the system (what the heap holds
// free, but for bits smaller than a page). A run measured with AnonPeak
// after it shows its own growth: without it, the memory earlier runs of
// the process gave back is taken up again first and the figure hides it.
inline void give_back_freed() { ::malloc_trim(0); }

// The largest anonymous resident size in KB (the process's own memory, not
// the pages of the files it maps) seen from its making to finish(): the
// kernel keeps no high-water mark of its own for it, so a thread looks
// every millisecond.
class AnonPeak {
public:
    AnonPeak()
        : start_(status_kb("RssAnon:")), peak_(start_), thread_([this] {
              while (!stop_.load()) {
                  const long now = status_kb("RssAnon:");
                  if (now > peak_.load()) peak_.store(now);
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              }
          }) {}
    ~AnonPeak() { finish(); }
    AnonPeak(const AnonPeak&) = delete;
    AnonPeak& operator=(const AnonPeak&) = delete;
    long finish() {
        stop_.store(true);
        if (thread_.joinable()) thread_.join();
        const long now = status_kb("RssAnon:");
        if (now > peak_.load()) peak_.store(now);
        return peak_.load();
    }
    long start_kb() const { return start_; }
    // How far it rose above its size at the start, in MB.
    double rise_mb() { return double(finish() - start_) / 1024.0; }

private:
    long start_;
    std::atomic<bool> stop_{false};
    std::atomic<long> peak_;
    std::thread thread_;
};

// A new folder under the temporary folder, named "<stem>-XXXXXX" (no
// closing slash); empty when none could be made.
inline std::string temp_folder(const char* stem) {
    std::string tmpl = (std::filesystem::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
    return ::mkdtemp(tmpl.data()) ? tmpl : std::string();
}

}  // namespace benchkit

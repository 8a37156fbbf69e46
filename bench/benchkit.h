// What the benchmark programs share: the clock, the process's memory as
// the kernel reports it (and its own memory's peak, sampled), and a fresh
// folder to work in (benchcompany.h
// makes a company of it).
#pragma once

#include <fcntl.h>
#include <malloc.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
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

// The anonymous resident size in KB from /proc/self/statm: its resident
// less its shared pages, the counters status's "RssAnon:" is made of, in
// one read of a one-line file (status writes some fifty lines, and the
// sampler below asks every millisecond, on the core of the run it samples).
inline long anon_kb() {
    const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    char buf[160];
    const ssize_t n = ::read(fd, buf, sizeof buf - 1);
    ::close(fd);
    if (n <= 0) return 0;
    buf[n] = '\0';
    char* p = buf;
    std::strtol(p, &p, 10);  // the whole size
    const long resident = std::strtol(p, &p, 10);
    const long shared = std::strtol(p, &p, 10);
    static const long page_kb = ::sysconf(_SC_PAGESIZE) / 1024;
    return (resident - shared) * page_kb;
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
// every millisecond, or as often as asked (each look wakes the thread on
// a core the timed work may share).
class AnonPeak {
public:
    explicit AnonPeak(std::chrono::milliseconds every = std::chrono::milliseconds(1))
        : start_(anon_kb()), peak_(start_), thread_([this, every] {
              while (!stop_.load()) {
                  const long now = anon_kb();
                  if (now > peak_.load()) peak_.store(now);
                  std::this_thread::sleep_for(every);
              }
          }) {}
    ~AnonPeak() { finish(); }
    AnonPeak(const AnonPeak&) = delete;
    AnonPeak& operator=(const AnonPeak&) = delete;
    long finish() {
        stop_.store(true);
        if (thread_.joinable()) thread_.join();
        const long now = anon_kb();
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

// A folder of the bench's own under the temporary folder ("<stem>-XXXXXX"),
// removed with all it holds at the end; or, given `keep`, that folder, made
// when missing and left in place. A bench that cannot make its folder stops
// there: it never works in, nor removes, a folder it did not make.
class Scratch {
public:
    explicit Scratch(const char* stem, std::string keep = {}) : kept_(!keep.empty()) {
        if (kept_) {
            std::filesystem::create_directories(keep);
            dir = std::move(keep);
            return;
        }
        dir = temp_folder(stem);
        if (dir.empty()) {
            std::fprintf(stderr, "no folder of its own could be made under %s\n",
                         std::filesystem::temp_directory_path().string().c_str());
            std::exit(2);
        }
    }
    ~Scratch() {
        if (kept_) return;
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    std::string file(const std::string& name) const { return dir + "/" + name; }
    // Whether the folder is one given to keep.
    bool kept() const { return kept_; }
    std::string dir;

private:
    bool kept_;
};

}  // namespace benchkit

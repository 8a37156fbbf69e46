// A print server for tests: a real cupsd started in a folder of its own
// (its own cupsd.conf and cups-files.conf, a Unix socket in the folder, no
// port, no system files touched), with queues that keep every job they
// receive in a file, read back by the test. The process's CUPS_SERVER
// points at the socket while the server runs, so the program's printing
// through Qt (QPrinter) and its raw printing through lp reach it.
//
// The queues are raw queues on a small backend of the server's own
// ("capture:/path"): CUPS 2.4 writes nothing at all for a raw document on a
// queue whose device is a file: URI (the job is marked completed with no
// output), so a file: device cannot take raw printing. The backend writes
// the job's bytes once per copy, as the network backends do for raw jobs,
// and renames the file into place when the job is complete.
//
// libcups reads CUPS_SERVER once per thread: when the process has libcups
// loaded already (Qt's print plugin), start() and stop() point it at the
// server through its cupsSetServer too. One server per test binary (e.g.
// in SetUpTestSuite); skip when start() fails.
//
// Header only, no Qt: any test binary (of gtest) may include it.
//
//   cupstest::CupsServer cups;
//   if (!cups.start()) GTEST_SKIP() << cups.error();
//   cups.add_queue("LASER");
//   ... print to "LASER" ...
//   std::string pdf = cups.wait_output("LASER");
#pragma once

#include <dlfcn.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace cupstest {

inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs a program (argv[0] searched on PATH) with stdout and stderr to a
// file; the exit status, -1 when it could not be started.
inline int run(const std::vector<std::string>& args, const std::string& log) {
    std::vector<std::string> a = args;
    std::vector<char*> av;
    for (auto& s : a) av.push_back(s.data());
    av.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, av[0], &fa, nullptr, av.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What a command prints on stdout (stderr dropped).
inline std::string output_of(const std::string& command) {
    std::string out;
    FILE* p = popen((command + " 2>/dev/null").c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

// The text of a PDF through poppler's pdftotext (empty when it is missing
// or the bytes are no PDF); pages end with a form feed.
inline std::string pdf_text(const std::string& pdf, const std::string& dir) {
    const std::string file = dir + "/pdftotext-input.pdf";
    {
        std::ofstream o(file, std::ios::binary);
        o << pdf;
    }
    std::string text = output_of("pdftotext -layout '" + file + "' -");
    std::remove(file.c_str());
    return text;
}

// A word of a PDF page as poppler's pdftotext -bbox boxes it, in points
// from the page's top left corner.
struct PdfWord {
    std::string text;
    double left = 0, top = 0, right = 0, bottom = 0;
};

// The words of each page of a PDF file, in pdftotext's order (none when
// it is missing or the file is no PDF).
inline std::vector<std::vector<PdfWord>> pdf_words(const std::string& file) {
    std::vector<std::vector<PdfWord>> pages;
    std::istringstream boxes(output_of("pdftotext -bbox '" + file + "' -"));
    for (std::string line; std::getline(boxes, line);) {
        if (line.find("<page ") != std::string::npos) pages.emplace_back();
        const size_t word = line.find("<word ");
        if (word == std::string::npos || pages.empty()) continue;
        PdfWord w;
        if (std::sscanf(line.c_str() + word, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &w.left,
                        &w.top, &w.right, &w.bottom) != 4)
            continue;
        const size_t open = line.find('>', word) + 1, close = line.find("</word>", open);
        w.text = line.substr(open, close == std::string::npos ? std::string::npos : close - open);
        pages.back().push_back(std::move(w));
    }
    return pages;
}

class CupsServer {
public:
    CupsServer() = default;
    CupsServer(const CupsServer&) = delete;
    CupsServer& operator=(const CupsServer&) = delete;
    ~CupsServer() { stop(); }

    // Starts cupsd; false (with error()) when it is not installed or does
    // not come up, so that the caller can skip.
    bool start() {
        stop();
        // A kit server of this process already running: its queues are
        // shared (one print server per process, so that Qt's and libcups'
        // view of the printers stays one).
        if (const char* env = std::getenv("CUPS_SERVER")) {
            const std::string sock = env;
            const size_t slash = sock.rfind('/');
            if (sock.find("/vrqcups-") != std::string::npos && slash != std::string::npos && sock.size() > 10 &&
                sock.compare(slash, std::string::npos, "/cups.sock") == 0) {
                socket_ = sock;
                if (connects()) {
                    dir_ = sock.substr(0, slash);
                    attached_ = true;
                    return true;
                }
                socket_.clear();
            }
        }
        if (access(kCupsd, X_OK) != 0) return fail(std::string("cupsd is not installed (") + kCupsd + ")");
        if (access("/usr/sbin/lpadmin", X_OK) != 0) return fail("lpadmin is not installed (cups-client)");
        // The socket is in the server's folder, and a Unix socket's name holds
        // fewer bytes than sun_path: under a temporary folder too deep for it
        // the server's folder is made in /tmp instead.
        std::string t = (std::filesystem::temp_directory_path() / "vrqcups-XXXXXX").string();
        if (t.size() + std::strlen("/cups.sock") >= sizeof(sockaddr_un::sun_path)) t = "/tmp/vrqcups-XXXXXX";
        if (!mkdtemp(t.data())) return fail("no temporary folder for cupsd");
        dir_ = t;
        namespace fs = std::filesystem;
        std::error_code ec;
        for (const char* d : {"spool", "cache", "state", "log", "tmp", "out", "bin", "bin/backend", "bin/filter"})
            fs::create_directories(dir_ + "/" + d, ec);
        // Run as root, cupsd hands the backend to its own user ("lp"): it
        // must reach the folder and write the output folder.
        ::chmod(dir_.c_str(), 0755);
        ::chmod((dir_ + "/out").c_str(), 0777);
        for (const char* d : {"bin", "bin/backend", "bin/filter"}) ::chmod((dir_ + "/" + d).c_str(), 0755);
        fs::create_symlink("/usr/lib/cups/daemon", dir_ + "/bin/daemon", ec);
        fs::create_symlink("/usr/lib/cups/notifier", dir_ + "/bin/notifier", ec);
        write(dir_ + "/bin/backend/capture",
              "#!/bin/sh\n"
              "# Keeps what a job sends in the file its URI names (capture:/path).\n"
              "[ $# -eq 0 ] && exit 0\n"
              "out=${DEVICE_URI#capture:}\n"
              "tmp=\"$out.part\"\n"
              ": > \"$tmp\" || exit 1\n"
              "if [ -n \"$6\" ]; then\n"
              "  n=${4:-1}; i=0\n"
              "  while [ $i -lt \"$n\" ]; do cat -- \"$6\" >> \"$tmp\" || exit 1; i=$((i+1)); done\n"
              "else\n"
              "  cat >> \"$tmp\" || exit 1\n"
              "fi\n"
              "chmod 644 \"$tmp\"\n"
              "mv -f \"$tmp\" \"$out\"\n");
        ::chmod((dir_ + "/bin/backend/capture").c_str(), 0755);
        socket_ = dir_ + "/cups.sock";
        std::string group_name = "root";
        if (const struct group* g = getgrgid(getgid())) group_name = g->gr_name;
        write(dir_ + "/cups-files.conf",
              "FileDevice Yes\n"
              "ServerRoot " + dir_ + "\n"
              "RequestRoot " + dir_ + "/spool\n"
              "TempDir " + dir_ + "/tmp\n"
              "CacheDir " + dir_ + "/cache\n"
              "StateDir " + dir_ + "/state\n"
              "ServerBin " + dir_ + "/bin\n"
              "DataDir /usr/share/cups\n"
              "AccessLog " + dir_ + "/log/access_log\n"
              "ErrorLog " + dir_ + "/log/error_log\n"
              "PageLog " + dir_ + "/log/page_log\n"
              "Printcap " + dir_ + "/printcap\n"
              "SystemGroup " + group_name + "\n");
        write(dir_ + "/cupsd.conf",
              "LogLevel info\n"
              "Listen " + socket_ + "\n"
              "Browsing No\n"
              "WebInterface No\n"
              "DefaultAuthType None\n"
              "MaxJobs 0\n"
              "PreserveJobHistory Yes\n"
              "<Policy default>\n"
              "  <Limit All>\n"
              "    Order deny,allow\n"
              "    Allow all\n"
              "  </Limit>\n"
              "</Policy>\n");
        std::vector<std::string> args{kCupsd, "-f", "-c", dir_ + "/cupsd.conf", "-s", dir_ + "/cups-files.conf"};
        std::vector<char*> av;
        for (auto& s : args) av.push_back(s.data());
        av.push_back(nullptr);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        const std::string log = dir_ + "/log/cupsd.out";
        posix_spawn_file_actions_addopen(&fa, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        posix_spawn_file_actions_adddup2(&fa, 1, 2);
        const int rc = posix_spawn(&pid_, av[0], &fa, nullptr, av.data(), environ);
        posix_spawn_file_actions_destroy(&fa);
        if (rc != 0) {
            pid_ = -1;
            return fail("cupsd could not be started");
        }
        for (int i = 0; i < 200; ++i) {
            if (connects()) {
                const char* old = std::getenv("CUPS_SERVER");
                old_server_ = old ? std::optional<std::string>(old) : std::nullopt;
                ::setenv("CUPS_SERVER", socket_.c_str(), 1);
                point_libcups(socket_.c_str());
                return true;
            }
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return fail("cupsd ended at start: " + read_file(log) + read_file(dir_ + "/log/error_log"));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return fail("cupsd did not open its socket");
    }

    // Stops cupsd, removes its folder and puts CUPS_SERVER back. On a server
    // shared with another user of the kit only the queues this one added go;
    // a queue it found there gets back its device, its state and its file.
    void stop() {
        if (attached_) {
            for (const std::string& q : queues_) {
                lp({"lpadmin", "-x", q});
                std::remove(output_file(q).c_str());
            }
            queues_.clear();
            for (auto f = found_.rbegin(); f != found_.rend(); ++f) restore(*f);
            found_.clear();
            attached_ = false;
            dir_.clear();
            socket_.clear();
            return;
        }
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            for (int i = 0; i < 100 && waitpid(pid_, &status, WNOHANG) == 0; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (waitpid(pid_, &status, WNOHANG) == 0) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
            }
            pid_ = -1;
            if (old_server_) ::setenv("CUPS_SERVER", old_server_->c_str(), 1);
            else ::unsetenv("CUPS_SERVER");
            point_libcups(nullptr);
        }
        if (!dir_.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(dir_, ec);
            dir_.clear();
        }
    }

    // A raw queue whose jobs land in output_file(name); enabled and
    // accepting; the default when asked (not on a shared server). False
    // when lpadmin refuses (see error()).
    bool add_queue(const std::string& name, bool make_default = false) {
        const bool found = remember(name);
        std::remove(output_file(name).c_str());
        if (lp({"lpadmin", "-p", name, "-v", "capture:" + output_file(name), "-m", "raw", "-E"}) != 0)
            return fail("lpadmin could not add " + name + ": " + read_file(dir_ + "/log/commands"));
        if (make_default && !attached_ && lp({"lpadmin", "-d", name}) != 0)
            return fail("lpadmin could not make " + name + " the default");
        if (!found && std::find(queues_.begin(), queues_.end(), name) == queues_.end()) queues_.push_back(name);
        return true;
    }
    // The queue keeps its place but refuses new jobs.
    bool reject(const std::string& name) {
        remember(name);
        return lp({"cupsreject", name}) == 0;
    }
    // The queue keeps taking jobs but prints none until it is started.
    bool stop_queue(const std::string& name) {
        remember(name);
        return lp({"cupsdisable", name}) == 0;
    }
    // The queue is gone.
    bool remove_queue(const std::string& name) {
        remember(name);
        return lp({"lpadmin", "-x", name}) == 0;
    }

    std::string output_file(const std::string& name) const { return dir_ + "/out/" + name; }

    // Waits until the queue has no unfinished job and its file is there;
    // the bytes received (empty when nothing came within the time).
    std::string wait_output(const std::string& name, int seconds = 20) {
        const std::string file = output_file(name);
        for (int i = 0; i < seconds * 20; ++i) {
            if (std::filesystem::exists(file) && pending(name).empty()) return read_file(file);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return {};
    }
    // Clears the queue's file for the next job.
    void clear_output(const std::string& name) { std::remove(output_file(name).c_str()); }

    // The unfinished jobs of a queue, one lpstat line each.
    std::string pending(const std::string& name) { return output_of(env() + "lpstat -o '" + name + "'"); }
    // All jobs the server has finished (lpstat -W completed), one a line.
    std::string completed() { return output_of(env() + "lpstat -W completed -o"); }
    // The number of jobs the server took, finished or not.
    int jobs_taken() {
        int n = 0;
        std::istringstream in(output_of(env() + "lpstat -W all -o"));
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) ++n;
        return n;
    }

    const std::string& socket() const { return socket_; }
    const std::string& dir() const { return dir_; }
    const std::string& error() const { return error_; }
    std::string log() const { return read_file(dir_ + "/log/error_log"); }

private:
    static constexpr const char* kCupsd = "/usr/sbin/cupsd";

    // A queue of a shared server that was there before this user changed it.
    struct Found {
        std::string name, device;
        bool enabled = true, accepting = true;
        std::optional<std::string> output;  // its file's bytes, when it had one
    };

    // On a shared server, what a queue this user did not add is like before
    // its first change; true when the queue was there (and is remembered).
    bool remember(const std::string& name) {
        if (!attached_ || std::find(queues_.begin(), queues_.end(), name) != queues_.end()) return false;
        for (const Found& f : found_)
            if (f.name == name) return true;
        const std::string quoted = "'" + name + "'";
        const std::string device = output_of("LC_ALL=C " + env() + "lpstat -v " + quoted);
        const std::string prefix = "device for " + name + ": ";
        if (device.rfind(prefix, 0) != 0) return false;
        Found f;
        f.name = name;
        f.device = device.substr(prefix.size(), device.find('\n') - prefix.size());
        f.enabled =
            output_of("LC_ALL=C " + env() + "lpstat -p " + quoted).find(" disabled since ") == std::string::npos;
        f.accepting =
            output_of("LC_ALL=C " + env() + "lpstat -a " + quoted).find(" not accepting ") == std::string::npos;
        if (std::filesystem::exists(output_file(name))) f.output = read_file(output_file(name));
        found_.push_back(std::move(f));
        return true;
    }
    // A found queue as it was: there (a raw queue, as the kit's are), on its
    // device, enabled and accepting or not, its file's bytes back.
    void restore(const Found& f) {
        lp({"lpadmin", "-p", f.name, "-v", f.device, "-m", "raw"});
        lp({f.enabled ? "cupsenable" : "cupsdisable", f.name});
        lp({f.accepting ? "cupsaccept" : "cupsreject", f.name});
        if (f.output)
            write(output_file(f.name), *f.output);
        else
            std::remove(output_file(f.name).c_str());
    }

    bool fail(const std::string& why) {
        error_ = why;
        return false;
    }
    // The calling thread's libcups, when loaded, to this server (null: back
    // to what CUPS_SERVER says).
    static void point_libcups(const char* server) {
        using SetServer = void (*)(const char*);
        if (void* f = dlsym(RTLD_DEFAULT, "cupsSetServer")) reinterpret_cast<SetServer>(f)(server);
    }
    static void write(const std::string& path, const std::string& text) {
        std::ofstream o(path, std::ios::binary);
        o << text;
    }
    std::string env() const { return "CUPS_SERVER='" + socket_ + "' "; }
    int lp(const std::vector<std::string>& args) {
        // The commands inherit CUPS_SERVER, set by start().
        return run(args, dir_ + "/log/commands");
    }
    bool connects() const {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0) return false;
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::strncpy(a.sun_path, socket_.c_str(), sizeof a.sun_path - 1);
        const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        ::close(fd);
        return ok;
    }

    pid_t pid_ = -1;
    bool attached_ = false;             // sharing a server another instance started
    std::vector<std::string> queues_;  // the queues this instance added
    std::vector<Found> found_;         // the shared queues it changed, as they were
    std::string dir_, socket_, error_;
    std::optional<std::string> old_server_;
};

// A server for the binary's suites that print: started with its queues
// before the binary's first test when the run holds one of the suites
// named (the print libraries read CUPS_SERVER once per process), stopped
// after the last; `server` points at it meanwhile, else stays null.
//
//   cupstest::CupsServer* g_cups = nullptr;
//   [[maybe_unused]] auto* const env = ::testing::AddGlobalTestEnvironment(
//       new cupstest::ServerForSuites(g_cups, {"QtReportRun"}, {"DOTMATRIX"}, "DOTMATRIX"));
class ServerForSuites : public ::testing::Environment {
public:
    ServerForSuites(CupsServer*& server, std::vector<std::string> suites, std::vector<std::string> queues,
                    std::string default_queue = {})
        : server_(server), suites_(std::move(suites)), queues_(std::move(queues)), default_(std::move(default_queue)) {}
    void SetUp() override {
        const ::testing::UnitTest& all = *::testing::UnitTest::GetInstance();
        bool wanted = false;
        for (int i = 0; i < all.total_test_suite_count(); ++i)
            for (const std::string& s : suites_)
                wanted = wanted || (all.GetTestSuite(i)->name() == s && all.GetTestSuite(i)->should_run());
        if (!wanted) return;
        server_ = new CupsServer;
        if (server_->start())
            for (const std::string& q : queues_) server_->add_queue(q, q == default_);
    }
    void TearDown() override {
        delete server_;
        server_ = nullptr;
    }

private:
    CupsServer*& server_;
    std::vector<std::string> suites_, queues_;
    std::string default_;
};

}  // namespace cupstest

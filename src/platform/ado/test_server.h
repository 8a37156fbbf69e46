// Test fixture: a PostgreSQL server of the test binary's own, in a temporary
// folder, on a free port of 127.0.0.1, with password logins. It is started
// on first use, once per process, and stopped when the process ends (and,
// should the process die, by the signal its end sends the server). Its
// folder is made by initdb, or copied from the test run's template
// (VRQ_PG_TEMPLATE, scripts/test-whole).
//
// PostgreSQL refuses to run as root: under root the server runs as the
// "postgres" user (else "nobody"), the folder given to that user. Tests skip
// only when no server program is installed; any other failure to start is a
// failure.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <glob.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace ado::test {

class PgServer {
public:
    // The server of this process, started on first call; null when none is
    // installed (skip_reason() says so) or when it failed (error() says why).
    static PgServer* get() {
        static std::unique_ptr<PgServer> server = [] {
            std::unique_ptr<PgServer> s(new PgServer());
            s->start();
            return s;
        }();
        return server->ready_ ? server.get() : nullptr;
    }
    static const std::string& skip_reason() { return get_raw().skip_; }
    static const std::string& error() { return get_raw().error_; }

    ~PgServer() { stop(); }

    int port() const { return port_; }
    const std::string& folder() const { return dir_; }
    double start_seconds() const { return start_seconds_; }
    // The superuser the tests manage the server with.
    static constexpr const char* kAdmin = "vrq";
    static constexpr const char* kAdminPassword = "admin-pw";

    // Runs SQL text with psql as the superuser in a database; true when it
    // ran without error (its output goes to the folder's log).
    bool psql(const std::string& database, const std::string& sql) const {
        std::string file = dir_ + "/script.sql";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << sql;
        return run({bin_ + "/psql", "-X", "-q", "-v", "ON_ERROR_STOP=1", "-h", "127.0.0.1", "-p", std::to_string(port_),
                    "-U", kAdmin, "-d", database, "-f", file},
                   false) == 0;
    }
    std::string log() const {
        std::ifstream in(dir_ + "/server.log");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    PgServer() = default;
    static PgServer& get_raw() {
        get();
        return *last();
    }
    static PgServer*& last() {
        static PgServer* p = nullptr;
        return p;
    }

    static std::string find_bin() {
        glob_t g{};
        std::string found;
        if (glob("/usr/lib/postgresql/*/bin/postgres", 0, nullptr, &g) == 0) {
            std::vector<std::string> all(g.gl_pathv, g.gl_pathv + g.gl_pathc);
            // The highest version: compare the version folder as a number.
            std::sort(all.begin(), all.end(), [](const std::string& a, const std::string& b) {
                auto ver = [](const std::string& p) {
                    return std::atoi(p.c_str() + std::string("/usr/lib/postgresql/").size());
                };
                return ver(a) < ver(b);
            });
            found = std::filesystem::path(all.back()).parent_path();
        }
        globfree(&g);
        return found;
    }

    static int free_port() {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        int port = 0;
        if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
            getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            port = ntohs(a.sin_port);
        if (fd >= 0) close(fd);
        return port;
    }

    // Runs a program (as the server's user when `as_owner` and we are root),
    // output to the log; waits unless `wait` is false, giving the pid then.
    int run(std::vector<std::string> argv, bool as_owner, bool wait = true, pid_t* pid_out = nullptr) const {
        if (as_owner && !owner_.empty())
            argv.insert(argv.begin(), {"/usr/bin/setpriv", "--reuid=" + owner_, "--regid=" + owner_, "--clear-groups",
                                       "--pdeathsig", "TERM", "--"});
        std::vector<char*> args;
        for (auto& s : argv) args.push_back(s.data());
        args.push_back(nullptr);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        std::string logfile = dir_ + "/tools.log";
        posix_spawn_file_actions_addopen(&fa, 1, logfile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0666);
        posix_spawn_file_actions_adddup2(&fa, 1, 2);
        posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
        pid_t pid = -1;
        int rc = posix_spawn(&pid, args[0], &fa, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&fa);
        if (rc != 0) return -1;
        if (!wait) {
            if (pid_out) *pid_out = pid;
            return 0;
        }
        int status = 0;
        if (waitpid(pid, &status, 0) < 0) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    void fail(std::string why) {
        error_ = std::move(why);
        std::ifstream in(dir_ + "/tools.log");
        error_ += "\n" + std::string(std::istreambuf_iterator<char>(in), {}) + log();
    }

    void start() {
        last() = this;
        auto t0 = std::chrono::steady_clock::now();
        bin_ = find_bin();
        if (bin_.empty()) {
            skip_ = "No PostgreSQL server is installed (/usr/lib/postgresql/*/bin/postgres); scripts/setup installs it";
            return;
        }
        char tmpl[] = "/tmp/vrq-pg-XXXXXX";
        if (!mkdtemp(tmpl)) return fail("cannot make a temporary folder");
        dir_ = tmpl;
        uid_t uid = 0;
        gid_t gid = 0;
        if (geteuid() == 0) {
            for (const char* name : {"postgres", "nobody"}) {
                if (passwd* pw = getpwnam(name)) {
                    owner_ = name;
                    uid = pw->pw_uid;
                    gid = pw->pw_gid;
                    break;
                }
            }
            if (owner_.empty())
                return fail("running as root and there is no postgres or nobody user to run the server");
            if (chown(dir_.c_str(), uid, gid) != 0) return fail("cannot give the folder to " + owner_);
        }
        chmod(dir_.c_str(), 0755);
        std::string pwfile = dir_ + "/pw";
        std::ofstream(pwfile) << kAdminPassword << "\n";
        if (!owner_.empty() && chown(pwfile.c_str(), uid, gid) != 0) return fail("cannot give the password file away");
        chmod(pwfile.c_str(), 0600);
        std::string tools = dir_ + "/tools.log";
        std::ofstream(tools).flush();
        if (!owner_.empty() && chown(tools.c_str(), uid, gid) != 0) return fail("cannot give the log file away");
        chmod(tools.c_str(), 0666);

        if (const char* t = std::getenv("VRQ_PG_TEMPLATE"); t && *t) {
            if (!template_ready(t, pwfile, uid, gid)) return fail("the run's template folder cannot be made");
            // cp -a keeps the owner (the server's user) and the modes.
            if (run({"/bin/cp", "-a", std::string(t) + "/initdb", dir_ + "/data"}, false) != 0)
                return fail("the run's template folder cannot be copied");
        } else if (!initdb(dir_ + "/data", pwfile)) {
            return fail("initdb failed");
        }
        port_ = free_port();
        if (run({bin_ + "/postgres",
                 "-D",
                 dir_ + "/data",
                 "-p",
                 std::to_string(port_),
                 "-k",
                 dir_,
                 "-c",
                 "listen_addresses=127.0.0.1",
                 "-c",
                 "fsync=off",
                 "-c",
                 "synchronous_commit=off",
                 "-c",
                 "full_page_writes=off",
                 "-c",
                 "logging_collector=off",
                 "-c",
                 "log_min_messages=warning",
                 "-c",
                 "max_connections=20",
                 "-c",
                 "shared_buffers=16MB"},
                true, false, &pid_) != 0)
            return fail("the server cannot be started");
        for (int i = 0; i < 600; ++i) {
            if (run({bin_ + "/pg_isready", "-q", "-h", "127.0.0.1", "-p", std::to_string(port_)}, false) == 0) {
                ready_ = true;
                break;
            }
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return fail("the server ended while starting");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (!ready_) return fail("the server did not become ready in 12 seconds");
        setenv("PGPASSWORD", kAdminPassword, 1);
        start_seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }

    bool initdb(const std::string& data, const std::string& pwfile) const {
        return run({bin_ + "/initdb", "-D", data, "-U", kAdmin, "--pwfile=" + pwfile, "-A", "scram-sha-256",
                    "--no-sync", "-E", "UTF8", "--locale=C", "--no-instructions"},
                   true) == 0;
    }

    // With VRQ_PG_TEMPLATE (an empty folder the test run's script makes and
    // removes at its end) the servers of the run copy one folder initdb
    // made, which is most of a server's start. The first process to need it
    // makes it under a lock, in a folder of its own renamed whole into
    // place, so that no process copies one half made.
    bool template_ready(const std::string& t, const std::string& pwfile, uid_t uid, gid_t gid) const {
        namespace fs = std::filesystem;
        const std::string made = t + "/initdb";
        std::error_code ec;
        if (fs::is_directory(made, ec)) return true;
        const int lock = ::open((t + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (lock < 0) return false;
        bool ok = ::flock(lock, LOCK_EX) == 0;
        if (ok && !fs::is_directory(made, ec)) {
            const std::string part = t + "/initdb.new" + std::to_string(::getpid());
            fs::remove_all(part, ec);
            ok = fs::create_directory(part, ec) && (owner_.empty() || chown(part.c_str(), uid, gid) == 0) &&
                 chmod(part.c_str(), 0700) == 0 && initdb(part, pwfile) && std::rename(part.c_str(), made.c_str()) == 0;
            if (!ok) fs::remove_all(part, ec);
        }
        ::close(lock);
        return ok;
    }

    void stop() {
        if (pid_ > 0) {
            kill(pid_, SIGINT);  // fast shutdown
            int status = 0;
            waitpid(pid_, &status, 0);
            pid_ = -1;
        }
        if (!dir_.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(dir_, ec);
        }
    }

    std::string bin_, dir_, owner_, skip_, error_;
    int port_ = 0;
    pid_t pid_ = -1;
    bool ready_ = false;
    double start_seconds_ = 0;
};

}  // namespace ado::test

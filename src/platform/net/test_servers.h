// Servers for tests, started on 127.0.0.1 by the test itself: a mail
// server (Debian's python3-aiosmtpd) with STARTTLS or implicit TLS on a
// certificate made here with openssl, and AUTH with one account; and a web
// server that records the requests it receives. Both keep what they
// received in a folder of their own, read back through the helpers here.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/os/testpaths/testpaths.h"

extern char** environ;

namespace nettest {

inline std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::string scratch_dir(const std::string& tag) {
    std::string t = (std::filesystem::temp_directory_path() / ("vrqnet-" + tag + "-XXXXXX")).string();
    if (!mkdtemp(t.data())) throw std::runtime_error("mkdtemp");
    return t;
}

// A certificate for 127.0.0.1 (and localhost) made once per test binary;
// the tests trust it through VRQ_CA_FILE.
struct Certificate {
    std::string dir, cert, key;
    static const Certificate& get() {
        static Certificate c = [] {
            Certificate c;
            c.dir = scratch_dir("cert");
            c.cert = c.dir + "/cert.pem";
            c.key = c.dir + "/key.pem";
            const std::string cmd =
                "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
                "-addext subjectAltName=IP:127.0.0.1,DNS:localhost -keyout '" +
                c.key + "' -out '" + c.cert + "' >/dev/null 2>&1";
            if (std::system(cmd.c_str()) != 0) throw std::runtime_error("openssl could not make a certificate");
            return c;
        }();
        // The folder goes when the test binary ends: the process that made
        // it, not a child forked from it (a death test's child that ends by
        // exit() runs this too, and would take the certificate from the
        // parent's later servers).
        static const struct Cleanup {
            std::string dir;
            pid_t owner;
            ~Cleanup() {
                if (::getpid() != owner) return;
                std::error_code ec;
                std::filesystem::remove_all(dir, ec);
            }
        } cleanup{c.dir, ::getpid()};
        return c;
    }
    // Trusts the certificate in this process and the programs it starts.
    static void trust() { setenv("VRQ_CA_FILE", get().cert.c_str(), 1); }
};

class PythonServer {
public:
    PythonServer() = default;
    PythonServer(const PythonServer&) = delete;
    PythonServer& operator=(const PythonServer&) = delete;
    ~PythonServer() {
        stop();
        if (!out_.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(out_, ec);
        }
    }

    void start(const std::string& script, std::vector<std::string> args, const std::string& tag) {
        stop();
        if (!out_.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(out_, ec);
        }
        out_ = scratch_dir(tag);
        std::vector<std::string> argv{"/usr/bin/python3", script, "--out", out_};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> av;
        for (auto& s : argv) av.push_back(s.data());
        av.push_back(nullptr);
        // The server's own complaints go to a log of its folder.
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        const std::string log = out_ + "/server.log";
        posix_spawn_file_actions_addopen(&fa, 2, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        const int rc = posix_spawn(&pid_, av[0], &fa, nullptr, av.data(), environ);
        posix_spawn_file_actions_destroy(&fa);
        if (rc != 0) throw std::runtime_error("python3 could not be started");
        for (int i = 0; i < 300; ++i) {
            if (std::filesystem::exists(out_ + "/port")) {
                port_ = std::stoi(slurp(out_ + "/port"));
                return;
            }
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                throw std::runtime_error("the test server ended at start");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        throw std::runtime_error("the test server did not start");
    }

    void stop() {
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
        }
    }

    int port() const { return port_; }
    const std::string& dir() const { return out_; }
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

protected:
    pid_t pid_ = -1;
    int port_ = 0;
    std::string out_;
};

struct Received {
    std::string from;
    std::vector<std::string> rcpt;
    std::string raw;
};

struct SmtpOptions {
    std::string tls = "starttls";  // starttls, implicit, none
    std::string user = "sender@example.test";
    std::string password = "s3cret pass";
    bool drop = false;
    int delay_from = 0;
    double delay = 0;
    // A port of the caller's (a server started again where the mail
    // account points); 0 takes a free one.
    int port = 0;
};

class SmtpServer : public PythonServer {
public:
    void start(const SmtpOptions& o = {}) {
        const Certificate& c = Certificate::get();
        std::vector<std::string> args{"--tls", o.tls, "--cert", c.cert, "--key", c.key};
        if (!o.user.empty()) {
            args.insert(args.end(), {"--user", o.user, "--password", o.password});
        }
        if (o.drop) args.push_back("--drop");
        if (o.port) args.insert(args.end(), {"--port", std::to_string(o.port)});
        if (o.delay_from) {
            args.insert(args.end(), {"--delay-from", std::to_string(o.delay_from), "--delay", std::to_string(o.delay)});
        }
        PythonServer::start(os::test::net_testdata_dir() + "/smtp_server.py", args, "smtp");
    }

    std::vector<Received> messages() const {
        std::vector<Received> out;
        for (int n = 1;; ++n) {
            const std::string base = out_ + "/msg-" + std::to_string(n);
            if (!std::filesystem::exists(base + ".eml")) break;
            Received r;
            r.raw = slurp(base + ".eml");
            r.from = slurp(base + ".from");
            std::istringstream in(slurp(base + ".rcpt"));
            for (std::string line; std::getline(in, line);)
                if (!line.empty()) r.rcpt.push_back(line);
            out.push_back(r);
        }
        return out;
    }
    std::string events() const { return slurp(out_ + "/events.log"); }
};

// A text as a JSON string, for the web server's answers: quotes, back
// slashes and control characters escaped.
inline std::string json_text(const std::string& s) {
    static const char* hex = "0123456789abcdef";
    std::string out = "\"";
    for (char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') out += std::string("\\") + c;
        else if (b < 0x20) out += std::string("\\u00") + hex[b >> 4] + hex[b & 15];
        else out += c;
    }
    return out + "\"";
}

class HttpServer : public PythonServer {
public:
    void start(const std::string& reply = "OK") {
        PythonServer::start(os::test::net_testdata_dir() + "/http_server.py", {"--reply", reply}, "http");
        https_ = false;
    }
    // HTTPS only, on the test's certificate (trusted through
    // Certificate::trust()); answers_json maps a path to its answer:
    // {"/path": {"status": 200, "body": "...", "delay": 0.0}}.
    void start_https(const std::string& answers_json, const std::string& reply = "OK") {
        const Certificate& c = Certificate::get();
        const std::string dir = scratch_dir("answers");
        const std::string file = dir + "/answers.json";
        {
            std::ofstream o(file, std::ios::binary);
            o << answers_json;
        }
        PythonServer::start(os::test::net_testdata_dir() + "/http_server.py",
                            {"--reply", reply, "--cert", c.cert, "--key", c.key, "--answers", file}, "https");
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        https_ = true;
    }
    std::string url(const std::string& path) const {
        return std::string(https_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
    }
    // One JSON line per request received.
    std::vector<std::string> requests() const {
        std::vector<std::string> out;
        std::istringstream in(slurp(out_ + "/requests.log"));
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) out.push_back(line);
        return out;
    }

private:
    bool https_ = false;
};

// Reads a received message back with Python's own mail parser: the
// headers named, the text body and each attachment's file name and bytes
// (hex), one "key: value" line each.
inline std::string parse_mail(const std::string& raw, const std::string& dir) {
    const std::string file = dir + "/parse-input.eml";
    {
        std::ofstream o(file, std::ios::binary);
        o << raw;
    }
    const std::string script =
        "import sys, email, email.policy\n"
        "m = email.message_from_binary_file(open(sys.argv[1],'rb'), policy=email.policy.default)\n"
        "for h in ['From','Reply-To','To','Cc','Bcc','Subject']:\n"
        "    v = m.get(h)\n"
        "    if v is not None: print('%s: %s' % (h, v))\n"
        "b = m.get_body(preferencelist=('plain',))\n"
        "print('Body: ' + repr(b.get_content() if b is not None else None))\n"
        "for p in m.iter_attachments():\n"
        "    print('Attachment: %s %s' % (p.get_filename(), p.get_content().hex() if isinstance(p.get_content(), "
        "bytes) else p.get_content().encode().hex()))\n";
    const std::string sfile = dir + "/parse.py";
    {
        std::ofstream o(sfile);
        o << script;
    }
    std::string cmd = "/usr/bin/python3 '" + sfile + "' '" + file + "' 2>&1";
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

inline std::string hex(const std::string& bytes) {
    static const char* d = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += d[c >> 4];
        out += d[c & 15];
    }
    return out;
}

}  // namespace nettest

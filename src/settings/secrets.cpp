#include "settings/secrets.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "core/companypath.h"
#include "platform/os/config.h"
#include "platform/os/paths.h"
#include "platform/runtime/strfuncs.h"
#include "settings/names.cls.h"
#include "util/files.h"

namespace settings {

namespace {

std::string to_hex(std::string_view s) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(s.size() * 2);
    for (unsigned char c : s) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

bool from_hex(std::string_view h, std::string& out) {
    auto val = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    if (h.size() % 2) return false;
    out.clear();
    for (size_t i = 0; i < h.size(); i += 2) {
        int a = val(h[i]), b = val(h[i + 1]);
        if (a < 0 || b < 0) return false;
        out += static_cast<char>(a * 16 + b);
    }
    return true;
}

// The lock of a file beside the store, held by one program of the user at
// a time (the store itself is replaced by each save, so it cannot be the
// one locked).
class ProgramsLock {
public:
    explicit ProgramsLock(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (fd_ < 0) return;
        while (::flock(fd_, LOCK_EX) != 0)
            if (errno != EINTR) {
                ::close(fd_);
                fd_ = -1;
                return;
            }
    }
    ~ProgramsLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    ProgramsLock(const ProgramsLock&) = delete;
    ProgramsLock& operator=(const ProgramsLock&) = delete;
    bool held() const { return fd_ >= 0; }

private:
    int fd_;
};

// One line per key: the key and the value in hexadecimal, separated by a
// blank. Lines that do not read are skipped.
class FileSecretStore : public SecretStore {
public:
    explicit FileSecretStore(std::string path) : path_(std::move(path)) {}

    std::optional<std::string> get(const std::string& key) override {
        std::lock_guard<std::mutex> lock(mutex_);
        auto all = load();
        auto it = all.find(key);
        if (it == all.end()) return std::nullopt;
        return it->second;
    }

    bool put(const std::string& key, const std::string& value) override {
        std::lock_guard<std::mutex> lock(mutex_);
        // Another program of the user (another company open, a second
        // window of the program) may be saving a value of its own: the file
        // is read and replaced under a lock of the user's programs, else the
        // value saved last would take the other's out with it.
        const ProgramsLock programs(path_ + ".lock");
        if (!programs.held()) return false;
        auto all = load();
        if (value.empty())
            all.erase(key);
        else
            all[key] = value;
        return save(all);
    }

private:
    std::map<std::string, std::string> load() const {
        std::map<std::string, std::string> all;
        std::ifstream in(path_, std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            size_t sp = line.find(' ');
            std::string k, v;
            if (sp == std::string::npos || !from_hex(std::string_view(line).substr(0, sp), k) ||
                !from_hex(std::string_view(line).substr(sp + 1), v))
                continue;
            all[k] = v;
        }
        return all;
    }

    bool save(const std::map<std::string, std::string>& all) const {
        std::string text;
        for (auto& [k, v] : all) text += to_hex(k) + " " + to_hex(v) + "\n";
        // A working name of this process, so that two programs saving at once
        // do not write into one file.
        std::string tmp = path_ + ".tmp." + std::to_string(::getpid());
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        ::fchmod(fd, 0600);
        bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
        ok = (::close(fd) == 0) && ok;
        if (ok) ok = std::rename(tmp.c_str(), path_.c_str()) == 0;
        if (!ok) std::remove(tmp.c_str());
        return ok;
    }

    std::string path_;
    std::mutex mutex_;
};

SecretStore*& installed() {
    static SecretStore* s = nullptr;
    return s;
}

}  // namespace

std::unique_ptr<SecretStore> make_file_secret_store(const std::string& linux_path) {
    return std::make_unique<FileSecretStore>(linux_path);
}

SecretStore& secret_store() {
    if (SecretStore* s = installed()) return *s;
    static std::unique_ptr<SecretStore> def = make_file_secret_store(os::config_dir() + "/secrets");
    return *def;
}

SecretStore* set_secret_store(SecretStore* store) {
    SecretStore* prev = installed();
    installed() = store;
    return prev;
}

bool is_secret_row(std::string_view ppcode, std::string_view row_name) {
    std::string name = rt::upper(rt::alltrim(row_name));
    if (name == "ODBCPASSWORD") return true;
    return rt::alltrim(ppcode).empty() && (name == "MAILURPASS" || name == "SMSPWD" || name == "OBRIXPASSWORD");
}

std::string param_secret_key(std::string_view ppcode, std::string_view row_name) {
    // The folder as it resolves on disk, so that every spelling of one
    // company folder gives one key.
    std::string folder =
        rt::upper(os::windows_name(DEFAULTDIR(core::CompanyFile::dbf(::names::settings::cls::KNPARAM()))));
    return "KNPARAM|" + folder + "|" + rt::padr(ppcode, 1) + "|" + rt::upper(rt::alltrim(row_name));
}

}  // namespace settings

/*
 * Holds the drive map and special folders in one process-wide table and the named outside folders
 * and programs in another, each behind its own shared mutex. The first use of state() builds the
 * defaults from the environment; after that the setters change them, and load_config() applies an
 * INI file through those same setters. Readers hand out copies made under a shared lock, so no
 * caller keeps a reference into a table. Folders are created only after the lock is dropped, and a
 * fixed drive's root is resolved again once it exists.
 */
#include "platform/os/config.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <map>
#include <mutex>
#include <shared_mutex>

#include "platform/os/config_internal.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"

namespace os {

namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string home_dir() {
    std::string h = env("HOME");
    if (!h.empty()) return h;
    // The returned string copies pw_dir at once, since getpwuid's result lives in storage a later
    // call may overwrite.
    if (const passwd* pw = getpwuid(getuid())) return pw->pw_dir;
    return "/tmp";
}

// The last character is kept, so "/" stays "/" while "/srv/data//" becomes "/srv/data".
std::string strip_trailing_slashes(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

std::string real_path_or(const std::string& p) {
    char buf[PATH_MAX];
    // realpath fails while the folder does not exist, so the name is kept as given;
    // ensure_drive_root() resolves it again after creating the folder.
    if (realpath(p.c_str(), buf)) return buf;
    return p;
}

std::string process_cwd() {
    char buf[PATH_MAX];
    if (getcwd(buf, sizeof buf)) return buf;
    return "/";
}

// The folder the process started in, taken before any code can change it.
const std::string g_start_dir = process_cwd();

struct State {
    std::shared_mutex mutex;
    // Indexed by letter, A = 0 to Z = 25; an empty entry is an unmapped letter.
    std::array<std::optional<Drive>, 26> drives;
    // True once ensure_drive_root() has made and resolved the root; set_drive() resets it.
    std::array<bool, 26> root_ready{};
    std::array<std::string, 26> current;  // remembered current folders
    std::string windows_dir = "C:\\Windows";
    std::string program_dir;              // Windows form; "" until first asked
    std::string config_dir;
    std::string runtime_dir;
};

State& state() {
    // Built once, even when several threads arrive together, and never deleted, so it can still be
    // used while static objects are being destroyed.
    static State* s = [] {
        auto* st = new State;
        std::string base = env("VRQ_HOME");
        if (base.empty()) base = home_dir() + "/.vrq";
        base = strip_trailing_slashes(base);
        st->drives['C' - 'A'] = Drive{'C', base + "/drives/c", real_path_or(base + "/drives/c"), DriveType::Fixed};
        st->drives['A' - 'A'] = Drive{'A', base + "/drives/a", real_path_or(base + "/drives/a"), DriveType::Removable};
        st->drives['Z' - 'A'] = Drive{'Z', "/", "/", DriveType::Fixed};
        std::string xdg = env("XDG_CONFIG_HOME");
        st->config_dir = (xdg.empty() ? home_dir() + "/.config" : strip_trailing_slashes(xdg)) + "/vrq";
        std::string run = env("XDG_RUNTIME_DIR");
        // The user id keeps the fallback apart for each user: uid 1000 gets /tmp/vrq-1000.
        st->runtime_dir = run.empty() ? "/tmp/vrq-" + std::to_string(getuid()) : strip_trailing_slashes(run) + "/vrq";
        return st;
    }();
    return *s;
}

// Both 'c' and 'C' give 2. Anything but an ASCII letter gives -1, which callers must rule out
// before indexing the arrays.
int index_of(char letter) {
    if (letter >= 'a' && letter <= 'z') return letter - 'a';
    if (letter >= 'A' && letter <= 'Z') return letter - 'A';
    return -1;
}

}  // namespace

std::optional<Drive> drive(char letter) {
    int i = index_of(letter);
    if (i < 0) return std::nullopt;
    State& s = state();
    std::shared_lock lock(s.mutex);
    return s.drives[i];
}

std::vector<Drive> drives() {
    State& s = state();
    std::shared_lock lock(s.mutex);
    std::vector<Drive> out;
    for (const auto& d : s.drives)
        if (d) out.push_back(*d);
    return out;
}

void set_drive(char letter, const std::string& linux_root, DriveType type) {
    int i = index_of(letter);
    if (i < 0) return;
    State& s = state();
    std::unique_lock lock(s.mutex);
    if (linux_root.empty()) {
        s.drives[i].reset();
    } else {
        std::string root = strip_trailing_slashes(linux_root);
        s.drives[i] = Drive{static_cast<char>('A' + i), root, real_path_or(root), type};
    }
    // The new root has been neither created nor resolved yet, and the remembered folder belonged
    // to the old one.
    s.root_ready[i] = false;
    s.current[i].clear();
}

namespace {
// A name that starts with '/' and has no backslash is taken as a Linux path. In any other, slashes
// turn into backslashes and trailing ones go, but not below three characters: "C:/KN/" becomes
// "C:\KN" while "C:\" stays whole.
std::string to_windows_form(const std::string& name) {
    if (!name.empty() && name[0] == '/' && name.find('\\') == std::string::npos) return to_windows(name);
    std::string w = name;
    for (char& c : w)
        if (c == '/') c = '\\';
    while (w.size() > 3 && w.back() == '\\') w.pop_back();
    return w;
}
}  // namespace

std::string windows_dir() {
    State& s = state();
    std::shared_lock lock(s.mutex);
    return s.windows_dir;
}

void set_windows_dir(const std::string& name) {
    // Converted before locking: std::shared_mutex is not recursive, so nothing that reads the
    // drive map may run while this thread holds it.
    std::string w = to_windows_form(name);
    State& s = state();
    std::unique_lock lock(s.mutex);
    s.windows_dir = w;
}

std::string program_dir() {
    State& s = state();
    {
        std::shared_lock lock(s.mutex);
        if (!s.program_dir.empty()) return s.program_dir;
    }
    std::string w = to_windows(g_start_dir);
    std::unique_lock lock(s.mutex);
    // Checked again because another thread may have set the folder between the two locks; its
    // value then stands.
    if (s.program_dir.empty()) s.program_dir = w;
    return s.program_dir;
}

void set_program_dir(const std::string& name) {
    std::string w = to_windows_form(name);
    State& s = state();
    std::unique_lock lock(s.mutex);
    s.program_dir = w;
}

std::string config_dir() {
    State& s = state();
    std::string d;
    {
        std::shared_lock lock(s.mutex);
        d = s.config_dir;
    }
    // Works on the copy with the lock released, so a slow disk does not hold up other threads. The
    // mode applies to folders created here; an existing one keeps its own.
    detail::make_folders(d, 0700);
    return d;
}

void set_config_dir(const std::string& linux_path) {
    State& s = state();
    std::unique_lock lock(s.mutex);
    s.config_dir = strip_trailing_slashes(linux_path);
}

std::string runtime_dir() {
    State& s = state();
    std::string d;
    {
        std::shared_lock lock(s.mutex);
        d = s.runtime_dir;
    }
    detail::make_folders(d, 0700);
    return d;
}

void set_runtime_dir(const std::string& linux_path) {
    State& s = state();
    std::unique_lock lock(s.mutex);
    s.runtime_dir = strip_trailing_slashes(linux_path);
}

const char* drive_type_name(DriveType t) {
    switch (t) {
        case DriveType::NoRoot: return "none";
        case DriveType::Removable: return "removable";
        case DriveType::Fixed: return "fixed";
        case DriveType::Remote: return "remote";
        case DriveType::CdRom: return "cdrom";
        case DriveType::RamDisk: return "ramdisk";
        default: return "unknown";
    }
}

DriveType drive_type_from_name(const std::string& word) {
    for (DriveType t : {DriveType::NoRoot, DriveType::Removable, DriveType::Fixed, DriveType::Remote,
                        DriveType::CdRom, DriveType::RamDisk}) {
        std::string n = drive_type_name(t);
        // The lengths are compared first because std::equal reads as many characters of word as n
        // has. Setting bit 0x20 lowers a capital ('F' 0x46 becomes 'f' 0x66), so "Fixed" matches
        // "fixed".
        if (n.size() == word.size() &&
            std::equal(n.begin(), n.end(), word.begin(), [](char a, char b) { return a == (b | 0x20); }))
            return t;
    }
    return DriveType::Unknown;
}

namespace {

struct Named {
    std::shared_mutex mutex;
    std::map<std::string, std::string> folders, programs;
};

Named& named() {
    static Named n;
    return n;
}

std::string upper_key(std::string k) {
    // The cast is needed because toupper is undefined for negative values, which a plain char
    // above 0x7F may have.
    for (char& c : k) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return k;
}

// The member pointer picks the folders or the programs, so both share one lookup and one lock. An
// entry stored with an empty value counts as not set and gives the fallback.
std::string named_value(std::map<std::string, std::string> Named::*which, const std::string& name,
                        const std::string& fallback) {
    Named& n = named();
    std::shared_lock lock(n.mutex);
    auto it = (n.*which).find(upper_key(name));
    return it == (n.*which).end() || it->second.empty() ? fallback : it->second;
}

void set_named(std::map<std::string, std::string> Named::*which, const std::string& name, const std::string& value) {
    Named& n = named();
    std::unique_lock lock(n.mutex);
    (n.*which)[upper_key(name)] = value;
}

}  // namespace

std::string configured_folder(const std::string& name, const std::string& fallback) {
    return named_value(&Named::folders, name, fallback);
}
std::string configured_program(const std::string& name, const std::string& fallback) {
    return named_value(&Named::programs, name, fallback);
}
void set_configured_folder(const std::string& name, const std::string& value) {
    set_named(&Named::folders, name, value);
}
void set_configured_program(const std::string& name, const std::string& value) {
    set_named(&Named::programs, name, value);
}

Status load_config(const std::string& linux_path) {
    std::string path = linux_path.empty() ? config_dir() + "/platform.ini" : linux_path;
    struct stat st;
    // Only a file that does not exist counts as success; other failures, such as a folder that may
    // not be searched, are reported.
    if (stat(path.c_str(), &st) != 0) return errno == ENOENT ? Status::success() : status_for_path(errno, path);
    IniFile ini;
    if (Status r = ini.load(path); !r) return r;
    for (const auto& [key, value] : ini.entries("Drives")) {
        if (key.size() != 1 || index_of(key[0]) < 0) continue;
        // Clearing bit 0x20 makes the letter upper case ('a' 0x61 becomes 'A' 0x41), as the
        // comparison below needs.
        char letter = static_cast<char>(key[0] & ~0x20);
        DriveType type = (letter == 'A' || letter == 'B') ? DriveType::Removable : DriveType::Fixed;
        DriveType given = drive_type_from_name(ini.get_string("DriveTypes", key, ""));
        if (given != DriveType::Unknown) type = given;
        std::string root = value;
        // Only a leading "~/" is expanded, and substr(1) keeps its slash: "~/data" becomes the
        // home folder plus "/data".
        if (root.size() > 1 && root[0] == '~' && root[1] == '/') root = home_dir() + root.substr(1);
        set_drive(letter, root, type);
    }
    // This second pass also reaches drives that have no [Drives] entry, such as the defaults. It
    // maps the same root again with the new type; unmapped letters are passed over.
    for (const auto& [key, value] : ini.entries("DriveTypes")) {
        if (key.size() != 1 || index_of(key[0]) < 0) continue;
        auto d = drive(key[0]);
        DriveType t = drive_type_from_name(value);
        if (d && t != DriveType::Unknown && t != DriveType::NoRoot) set_drive(d->letter, d->root, t);
    }
    std::string w = ini.get_string("Folders", "Windows", "");
    if (!w.empty()) set_windows_dir(w);
    std::string p = ini.get_string("Folders", "Program", "");
    if (!p.empty()) set_program_dir(p);
    // Names set earlier that the file does not mention keep their values.
    for (const auto& [key, value] : ini.entries("Folders")) set_configured_folder(key, value);
    for (const auto& [key, value] : ini.entries("Programs")) set_configured_program(key, value);
    return Status::success();
}

namespace detail {

std::string remembered_dir(char letter) {
    int i = index_of(letter);
    if (i < 0) return {};
    State& s = state();
    std::shared_lock lock(s.mutex);
    return s.current[i];
}

void remember_dir(char letter, const std::string& dir) {
    int i = index_of(letter);
    if (i < 0) return;
    State& s = state();
    std::unique_lock lock(s.mutex);
    s.current[i] = dir;
}

void ensure_drive_root(char letter) {
    int i = index_of(letter);
    if (i < 0) return;
    State& s = state();
    std::string root;
    {
        std::shared_lock lock(s.mutex);
        // Only fixed drives are created; a removable one must stay missing until its folder really
        // appears.
        if (s.root_ready[i] || !s.drives[i] || s.drives[i]->type != DriveType::Fixed) return;
        root = s.drives[i]->root;
    }
    if (make_folders(root)) {
        std::string real = real_path_or(root);
        std::unique_lock lock(s.mutex);
        // The lock was dropped while the folder was made, so the letter may have been remapped.
        // The result is then discarded, and root_ready stays false for the next call to try again.
        if (s.drives[i] && s.drives[i]->root == root) {
            s.drives[i]->real_root = real;
            s.root_ready[i] = true;
        }
    }
}

bool make_folders(const std::string& linux_path, unsigned mode) {
    if (linux_path.empty()) return false;
    struct stat st;
    if (stat(linux_path.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    // Makes each prefix in turn: "/a/b" gives "/a" at position 2 and "/a/b" at 4. Starting at 1
    // steps over the leading slash, so no empty name is passed to mkdir.
    for (size_t pos = 1; pos <= linux_path.size(); ++pos) {
        if (pos != linux_path.size() && linux_path[pos] != '/') continue;
        std::string part = linux_path.substr(0, pos);
        // EEXIST is expected for parents already there, or when another thread made the folder
        // first.
        if (mkdir(part.c_str(), mode) != 0 && errno != EEXIST) return false;
    }
    // EEXIST is also reported for a plain file, so this last look decides whether a folder is
    // there.
    return stat(linux_path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace detail

}  // namespace os

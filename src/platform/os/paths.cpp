#include "platform/os/paths.h"

#include <dirent.h>
#include <pthread.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/os/config.h"
#include "platform/os/config_internal.h"
#include "platform/os/fold.h"

namespace os {

namespace {

inline bool is_sep(char c) noexcept { return c == '\\' || c == '/'; }

bool is_drive_prefix(std::string_view n) noexcept {
    return n.size() >= 2 && n[1] == ':' && ((n[0] >= 'A' && n[0] <= 'Z') || (n[0] >= 'a' && n[0] <= 'z'));
}

std::string cwd() {
    char buf[PATH_MAX];
    if (getcwd(buf, sizeof buf)) return buf;
    return "/";
}

bool exists(const std::string& p) {
    struct stat st;
    return lstat(p.c_str(), &st) == 0;
}

std::string join(const std::string& folder, std::string_view name) {
    std::string r = folder;
    if (r.empty() || r.back() != '/') r += '/';
    r.append(name);
    return r;
}

// Listings of folders, remembered for looking up names that no entry holds
// as written. Where the kernel can tell this process of every change to a
// folder (inotify, on a local file system), the listing is kept up to date
// from those notices: each entry made, removed or renamed there, by this
// process or any other, is applied to it before it answers, so a name just
// made is found without listing the folder again. Any doubt (a lost notice,
// the folder moved, removed or replaced) forgets the listing.
//
// Without notices, a listing is used again only while its folder keeps the
// identity and the change stamp (device, inode, change and write times to
// the nanosecond) it had when it was taken: adding, removing or renaming an
// entry, by this process or any other, stamps the folder anew. A stamp is
// trusted only when it lay in an earlier tick of the kernel's clock than
// the one the listing began in, so that no later change can carry the same
// times; folders whose times are whole seconds, or that lie on a file
// system that is not local or keeps coarse times, are listed every time.
struct Listing {
    dev_t dev = 0;
    ino_t ino = 0;
    timespec mtime{}, ctime{};
    // The watch whose notices keep the listing; -1 when it relies on the stamp.
    int watch = -1;
    std::vector<std::string> names;
    uint64_t used = 0;

    // The least entry (in byte order) that matches the name without regard
    // to case; empty when none.
    std::string_view least(std::string_view name) const {
        std::string_view best;
        for (const std::string& n : names)
            if (iequal(n, name) && (best.empty() || std::string_view(n) < best)) best = n;
        return best;
    }
    void add(std::string_view name) {
        for (const std::string& n : names)
            if (n == name) return;
        names.emplace_back(name);
    }
    void remove(std::string_view name) {
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) {
                names[i] = std::move(names.back());
                names.pop_back();
                return;
            }
    }
};

constexpr size_t kRememberedFolders = 32;
constexpr size_t kRememberedEntries = 4096;

std::mutex listings_mutex;
uint64_t listings_clock = 0;
std::unordered_map<std::string, Listing>& listings() {
    static std::unordered_map<std::string, Listing> m;
    return m;
}

// The process's channel of change notices: -1 before it is opened, or when
// the kernel refuses one (the stamps alone are used then).
int notices = -1;
bool notices_tried = false;

// A child made by fork() shares the parent's channel, and a notice read by
// one is lost to the other: the child forgets the listings and opens its own.
void before_fork() { listings_mutex.lock(); }
void after_fork_parent() { listings_mutex.unlock(); }
void after_fork_child() {
    if (notices >= 0) ::close(notices);
    notices = -1;
    notices_tried = false;
    listings().clear();
    listings_mutex.unlock();
}

// Opens the channel once (under listings_mutex).
bool notices_open() {
    if (!notices_tried) {
        notices_tried = true;
        notices = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        static const bool registered = [] {
            pthread_atfork(before_fork, after_fork_parent, after_fork_child);
            return true;
        }();
        (void)registered;
    }
    return notices >= 0;
}

void forget(std::unordered_map<std::string, Listing>::iterator it) {
    if (it->second.watch >= 0 && notices >= 0) ::inotify_rm_watch(notices, it->second.watch);
    listings().erase(it);
}

std::unordered_map<std::string, Listing>::iterator watched(int watch) {
    auto& all = listings();
    for (auto it = all.begin(); it != all.end(); ++it)
        if (it->second.watch == watch) return it;
    return all.end();
}

// Applies every notice the kernel holds to the listings it concerns (under
// listings_mutex). A change another process has finished is among them:
// the kernel queues its notice before the change returns.
void apply_notices() {
    if (notices < 0) return;
    alignas(inotify_event) char buf[16384];
    for (;;) {
        const ssize_t got = ::read(notices, buf, sizeof buf);
        if (got <= 0) return;  // none left (or the channel failed: the stamps still guard)
        for (ssize_t at = 0; at < got;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            if (e->mask & IN_Q_OVERFLOW) {
                // Notices were lost: nothing watched can be trusted.
                auto& all = listings();
                for (auto it = all.begin(); it != all.end();) {
                    auto next = std::next(it);
                    if (it->second.watch >= 0) forget(it);
                    it = next;
                }
                continue;
            }
            auto it = watched(e->wd);
            if (it == listings().end()) continue;
            if (e->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT)) {
                forget(it);
                continue;
            }
            const std::string_view name(e->len ? e->name : "");
            if (name.empty()) continue;
            if (e->mask & (IN_CREATE | IN_MOVED_TO)) {
                it->second.add(name);
                if (it->second.names.size() > kRememberedEntries) forget(it);
            } else if (e->mask & (IN_DELETE | IN_MOVED_FROM)) {
                it->second.remove(name);
            }
        }
    }
}

// Makes room for one more listing (under listings_mutex).
void make_room() {
    auto& all = listings();
    if (all.size() < kRememberedFolders) return;
    auto oldest = all.begin();
    for (auto it = all.begin(); it != all.end(); ++it)
        if (it->second.used < oldest->second.used) oldest = it;
    forget(oldest);
}

bool same_stamp(const struct stat& st, const Listing& l) noexcept {
    return st.st_dev == l.dev && st.st_ino == l.ino && st.st_mtim.tv_sec == l.mtime.tv_sec &&
           st.st_mtim.tv_nsec == l.mtime.tv_nsec && st.st_ctim.tv_sec == l.ctime.tv_sec &&
           st.st_ctim.tv_nsec == l.ctime.tv_nsec;
}

// File systems of this machine that stamp a folder's changes to the
// nanosecond from the kernel's clock, and whose every change passes through
// this kernel (so that its notices tell of them).
bool fine_local_times(const std::string& folder) {
    struct statfs fs;
    if (::statfs(folder.c_str(), &fs) != 0) return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
        case 0xEF53UL:      // ext2, ext3, ext4
        case 0x58465342UL:  // xfs
        case 0x9123683EUL:  // btrfs
        case 0x01021994UL:  // tmpfs
        case 0xF2F52010UL:  // f2fs
            return true;
        default:
            return false;
    }
}

// Whether a stamp lies in an earlier tick than `now`, read from the clock
// the kernel stamps changes with: every change from now on is stamped with
// that tick or a later one (or finer, never earlier), so none can carry it.
bool settled(const timespec& t, const timespec& now) noexcept {
    if (t.tv_nsec == 0) return false;  // whole seconds: a file system with coarse times
    return t.tv_sec < now.tv_sec || (t.tv_sec == now.tv_sec && t.tv_nsec < now.tv_nsec);
}

// The entries of a folder (but "." and ".."), and the least that matches
// the name without regard to case into `best`. False when it cannot be
// read; `names` stays empty when `keep` is false or the folder holds more
// than can be remembered (`keep` is then cleared).
bool read_folder(const std::string& folder, std::string_view name, bool& keep, std::vector<std::string>& names,
                 std::string& best) {
    DIR* d = opendir(folder.c_str());
    if (!d) return false;
    while (dirent* e = readdir(d)) {
        std::string_view n(e->d_name);
        if (iequal(n, name) && (best.empty() || n < std::string_view(best))) best.assign(n);
        if (!keep || n == "." || n == "..") continue;
        if (names.size() >= kRememberedEntries) {
            keep = false;
            names.clear();
            continue;
        }
        names.emplace_back(n);
    }
    closedir(d);
    return true;
}

std::string found_in(const std::string& linux_folder, std::string_view found) {
    return found.empty() ? std::string() : join(linux_folder, found);
}

// The entry of a folder that matches the name without regard to case (the
// least of several), as a path; empty when none.
// `known` is the folder's own stat when the caller has it (a folder, not a
// link to one).
std::string scan_folder(const std::string& linux_folder, std::string_view name, const struct stat* known = nullptr) {
    const std::string folder = linux_folder.empty() ? std::string(".") : linux_folder;
    struct stat before {};
    if (known)
        before = *known;
    else if (::stat(folder.c_str(), &before) != 0)
        return {};
    {
        std::lock_guard<std::mutex> hold(listings_mutex);
        apply_notices();
        auto it = listings().find(folder);
        if (it != listings().end()) {
            Listing& l = it->second;
            if (l.watch >= 0 ? before.st_dev == l.dev && before.st_ino == l.ino : same_stamp(before, l)) {
                l.used = ++listings_clock;
                return found_in(linux_folder, l.least(name));
            }
            forget(it);
        }
        // A folder whose changes the kernel tells of is listed once and
        // kept up to date from then on. Its watch is set before it is read,
        // so a change made while it is read is applied after.
        if (fine_local_times(folder) && notices_open()) {
            const int watch = ::inotify_add_watch(notices, folder.c_str(),
                                                  IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                                      IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR);
            // A watch already held by another listing (the same folder
            // reached by another path) is left to that one.
            if (watch >= 0 && watched(watch) == listings().end()) {
                Listing fresh;
                struct stat st {};
                bool keep = ::stat(folder.c_str(), &st) == 0;
                std::string best;
                if (!read_folder(folder, name, keep, fresh.names, best)) {
                    ::inotify_rm_watch(notices, watch);
                    return {};
                }
                if (keep) {
                    fresh.dev = st.st_dev;
                    fresh.ino = st.st_ino;
                    fresh.watch = watch;
                    make_room();
                    fresh.used = ++listings_clock;
                    listings().insert_or_assign(folder, std::move(fresh));
                } else {
                    ::inotify_rm_watch(notices, watch);
                }
                return found_in(linux_folder, best);
            }
        }
    }
    timespec now{};
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    bool keep = settled(before.st_mtim, now) && settled(before.st_ctim, now) && fine_local_times(folder);
    Listing l;
    std::string best;
    if (!read_folder(folder, name, keep, l.names, best)) return {};
    // Remembered only when nothing changed the folder while it was read.
    struct stat after {};
    if (keep && ::stat(folder.c_str(), &after) == 0) {
        l.dev = before.st_dev;
        l.ino = before.st_ino;
        l.mtime = before.st_mtim;
        l.ctime = before.st_ctim;
        if (same_stamp(after, l)) {
            std::lock_guard<std::mutex> hold(listings_mutex);
            auto it = listings().find(folder);
            if (it != listings().end()) forget(it);
            make_room();
            l.used = ++listings_clock;
            listings().insert_or_assign(folder, std::move(l));
        }
    }
    return found_in(linux_folder, best);
}

// Splits on both separators, keeping empty levels out.
void split_levels(std::string_view s, std::vector<std::string_view>& out) {
    size_t i = 0;
    while (i < s.size()) {
        size_t j = i;
        while (j < s.size() && !is_sep(s[j])) ++j;
        if (j > i) out.push_back(s.substr(i, j - i));
        i = j + 1;
    }
}

// Walks the levels from a start folder, matching each one without regard to
// case while the path exists. `floor` is the length of the prefix that ".."
// may not climb above.
std::string walk(std::string path, size_t floor, const std::vector<std::string_view>& levels, bool windows,
                 detail::Look* look = nullptr) {
    // A path that exists as written is what the walk below finds: each of
    // its levels exists spelled as given. One look at the whole path, in
    // place of one a level (a table's open resolves its files several times).
    {
        std::string whole = path, parent;
        std::string_view last;
        bool plain = true;
        for (std::string_view level : levels) {
            if (windows && level != "." && level != "..") {
                while (!level.empty() && (level.back() == ' ' || level.back() == '.')) level.remove_suffix(1);
            }
            if (level.empty() || level == ".") continue;
            if (level == "..") {
                plain = false;
                break;
            }
            parent = whole;
            last = level;
            whole = join(whole, level);
        }
        struct stat seen {};
        if (plain && ::lstat(whole.c_str(), &seen) == 0) {
            if (look) {
                look->what = detail::Look::What::there;
                look->st = seen;
            }
            return whole;
        }
        const bool absent = plain && errno == ENOENT;
        // A name its folder lacks as written, in a folder that exists as
        // written: the walk below finds every level above as given, and the
        // name only by looking through that folder.
        struct stat folder {};
        if (plain && !last.empty() && ::lstat(parent.c_str(), &folder) == 0) {
            std::string found = scan_folder(parent, last, S_ISDIR(folder.st_mode) ? &folder : nullptr);
            // Not there as written, and no other spelling found: the path
            // given back names nothing.
            if (found.empty() && look && absent) look->what = detail::Look::What::missing;
            return found.empty() ? whole : found;
        }
    }
    bool present = exists(path);
    for (std::string_view level : levels) {
        if (windows && level != "." && level != "..") {
            while (!level.empty() && (level.back() == ' ' || level.back() == '.')) level.remove_suffix(1);
        }
        if (level.empty() || level == ".") continue;
        if (level == "..") {
            if (path.size() > floor) {
                auto slash = path.find_last_of('/');
                path = slash == 0 ? std::string("/") : path.substr(0, slash);
                if (path.size() < floor) path.resize(floor);
                present = exists(path);
            }
            continue;
        }
        if (present) {
            std::string exact = join(path, level);
            if (exists(exact)) {
                path = std::move(exact);
                continue;
            }
            std::string found = find_case_insensitive(path, level);
            if (!found.empty()) {
                path = std::move(found);
                continue;
            }
            present = false;
        }
        path = join(path, level);
    }
    return path;
}

// The Windows form of a Linux path and the drive letter it lies under (0 when none).
std::string windows_of(const std::string& linux_path, char* letter_out, size_t* root_len_out = nullptr) {
    std::string p = linux_path;
    if (p.empty() || p[0] != '/') p = join(cwd(), p);
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    // The mapped root (as written or with links resolved) that holds the
    // path; the longest wins.
    const Drive* best = nullptr;
    size_t best_len = 0;
    std::vector<Drive> all = drives();
    for (const Drive& d : all) {
        for (const std::string* r : {&d.root, &d.real_root}) {
            bool under = *r == "/" || p == *r ||
                         (p.size() > r->size() && p.compare(0, r->size(), *r) == 0 && p[r->size()] == '/');
            if (under && (!best || r->size() > best_len)) {
                best = &d;
                best_len = r->size();
            }
        }
    }
    if (!best) {
        if (letter_out) *letter_out = 0;
        return p;
    }
    if (letter_out) *letter_out = best->letter;
    if (root_len_out) *root_len_out = best_len;
    std::string rest = best_len == 1 ? p.substr(1) : p.substr(best_len);
    if (!rest.empty() && rest[0] == '/') rest.erase(0, 1);
    std::string out;
    out += best->letter;
    out += ":\\";
    for (char c : rest) out += c == '/' ? '\\' : c;
    return out;
}

std::string strip_drive_root(const std::string& windows) {
    // "C:\KN\DATA" -> "KN\DATA"
    if (windows.size() >= 3 && windows[1] == ':') return windows.substr(3);
    return {};
}

}  // namespace

std::string find_case_insensitive(const std::string& linux_folder, std::string_view name) {
    if (name.empty()) return {};
    std::string exact = join(linux_folder, name);
    if (exists(exact)) return exact;
    return scan_folder(linux_folder, name);
}

std::string resolve(std::string_view name) {
    detail::Look look;
    return detail::resolve(name, look);
}

std::string detail::resolve(std::string_view name, Look& look) {
    look = Look{};
    if (name.empty()) return {};
    std::vector<std::string_view> levels;
    if (name[0] == '/' && name.find('\\') == std::string_view::npos) {
        split_levels(name, levels);
        return walk("/", 1, levels, false, &look);
    }
    if (name.size() >= 2 && is_sep(name[0]) && is_sep(name[1])) return {};  // network name

    char letter = 0;
    std::string start;
    size_t floor = 1;
    std::string_view rest = name;
    std::string remembered;
    if (is_drive_prefix(name)) {
        letter = static_cast<char>(name[0] & ~0x20);
        auto d = drive(letter);
        if (!d) return {};
        detail::ensure_drive_root(letter);
        start = d->root;
        floor = d->root.size();
        rest = name.substr(2);
        if (rest.empty() || !is_sep(rest[0])) {
            remembered = current_dir(letter);
            split_levels(remembered, levels);
        }
    } else if (is_sep(name[0])) {
        letter = current_drive();
        auto d = drive(letter);
        start = d ? d->root : std::string("/");
        floor = start.size();
        if (d) detail::ensure_drive_root(letter);
    } else {
        start = cwd();
        char under = 0;
        size_t root_len = 1;
        windows_of(start, &under, &root_len);
        floor = under ? root_len : 1;
    }
    split_levels(rest, levels);
    return walk(start, floor, levels, true, &look);
}

std::string to_windows(const std::string& linux_path) { return windows_of(linux_path, nullptr); }

std::string windows_name(std::string_view name) {
    std::string p = resolve(name);
    return p.empty() ? std::string(name) : to_windows(p);
}

bool unfit_in_file_name(char c) noexcept {
    const auto u = static_cast<unsigned char>(c);
    return u < ' ' || u == 127 || (c != 0 && std::strchr("\\/:*?\"<>|", c) != nullptr);
}

std::string file_name_problem(std::string_view name) {
    if (name.find_first_not_of(' ') == std::string_view::npos) return "it is blank";
    for (char c : name)
        if (unfit_in_file_name(c)) {
            const auto u = static_cast<unsigned char>(c);
            std::string why = "it holds \"?\", which a file name cannot hold";
            if (u >= ' ' && u != 127) why[std::string_view("it holds \"").size()] = c;
            return why;
        }
    if (name.find("..") != std::string_view::npos) return "it holds \"..\", which a file name cannot hold";
    return {};
}

bool has_folder(std::string_view name) noexcept {
    return name.find_first_of("\\/") != std::string_view::npos || is_drive_prefix(name);
}

std::string_view base_name(std::string_view name) noexcept {
    auto p = name.find_last_of("\\/");
    if (p != std::string_view::npos) return name.substr(p + 1);
    if (is_drive_prefix(name)) return name.substr(2);
    return name;
}

std::string_view folder_part(std::string_view name) noexcept {
    return name.substr(0, name.size() - base_name(name).size());
}

namespace {
bool match_from(std::string_view p, size_t pi, std::string_view n, size_t ni) noexcept {
    while (pi < p.size()) {
        char c = p[pi];
        if (c == '*') {
            while (pi < p.size() && p[pi] == '*') ++pi;
            if (pi == p.size()) return true;
            for (size_t k = ni; k <= n.size(); ++k)
                if (match_from(p, pi, n, k)) return true;
            return false;
        }
        if (c == '?') {
            if (ni < n.size() && match_from(p, pi + 1, n, ni + 1)) return true;
            // At the end of the name or before its point, "?" may match nothing.
            if (ni == n.size() || n[ni] == '.') return match_from(p, pi + 1, n, ni);
            return false;
        }
        if (ni >= n.size() || fold(c) != fold(n[ni])) return false;
        ++pi;
        ++ni;
    }
    return ni == n.size();
}
}  // namespace

bool wildcard_match(std::string_view pattern, std::string_view name) noexcept {
    if (name.empty()) return false;
    if (pattern.empty()) return false;
    if (pattern == "*" || pattern == "*.*") return true;
    bool has_point = name.find('.') != std::string_view::npos;
    if (pattern.size() > 1 && pattern.back() == '.' && pattern != "..") {
        return !has_point && match_from(pattern.substr(0, pattern.size() - 1), 0, name, 0);
    }
    if (match_from(pattern, 0, name, 0)) return true;
    // "NAME.*" also matches a name without an extension.
    if (!has_point && pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*")
        return match_from(pattern.substr(0, pattern.size() - 2), 0, name, 0);
    return false;
}

bool has_wildcards(std::string_view name) noexcept { return name.find_first_of("*?") != std::string_view::npos; }

char current_drive() {
    char letter = 0;
    windows_of(cwd(), &letter);
    return letter ? letter : 'C';
}

std::string current_dir(char letter) {
    char here = 0;
    std::string w = windows_of(cwd(), &here);
    if (letter == 0) letter = here ? here : 'C';
    letter = static_cast<char>(letter & ~0x20);
    if (here && letter == here) return strip_drive_root(w);
    return detail::remembered_dir(letter);
}

std::string current_dir_full() {
    char here = 0;
    std::string w = windows_of(cwd(), &here);
    return w;
}

Status change_dir(std::string_view name) {
    std::string p = resolve(name);
    if (p.empty()) return Status::error(is_drive_prefix(name) ? kInvalidDrive : kPathNotFound);
    struct stat st;
    if (stat(p.c_str(), &st) != 0) return Status::error(kPathNotFound, errno);
    if (!S_ISDIR(st.st_mode)) return Status::error(kPathNotFound, ENOTDIR);
    char old_letter = 0;
    std::string old = windows_of(cwd(), &old_letter);
    if (chdir(p.c_str()) != 0) return status_for_path(errno, p);
    if (old_letter) detail::remember_dir(old_letter, strip_drive_root(old));
    char letter = 0;
    std::string now = windows_of(p, &letter);
    if (letter) detail::remember_dir(letter, strip_drive_root(now));
    return Status::success();
}

}  // namespace os

/*
 * Guards a company folder with non-waiting locks on single bytes of one file, where an open
 * descriptor is the lock and closing it gives the lock back. A maintenance take needs two bytes
 * alone, first its own and then the documents byte, which document holds share among themselves. A
 * failed lock leaves a refusal text, built partly from what the running tool wrote at the start of
 * the file. Takes that keep a descriptor are reported to the lock table's watch, and their release
 * is reported too. Tools nested in one process share the first one's descriptor through a count
 * kept per process.
 */
#include "core/maintlock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/context.h"
#include "core/globaltable.h"
#include "core/locktable.h"
#include "core/ui.h"
#include "platform/os/paths.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "util/context.h"

namespace core {

namespace {

// Lock offsets far past the holder's text, which is written at the start
// (core/locktable.h).
constexpr off_t kMaintenanceByte = locks::lock(locks::Id::Maintenance).byte;
constexpr off_t kDocumentsByte = locks::lock(locks::Id::Documents).byte;
constexpr size_t kHolderTextMax = 200;

// The tools of this process holding the lock (the first holds the file),
// and the process (a child made by fork holds nothing of its parent's).
int maint_holds_here = 0;
pid_t held_by = 0;

// The lock belongs to the open description, not the process, so two descriptors conflict even
// inside one process. These fcntl commands require l_pid to be 0, which the memset sees to. Only
// an interrupted call is repeated; a conflict or other error returns false.
bool lock_byte(int fd, short type, off_t at) {
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = at;
    fl.l_len = 1;
    for (;;) {
        if (::fcntl(fd, F_OFD_SETLK, &fl) == 0) return true;
        if (errno != EINTR) return false;
    }
}

// Opened without O_TRUNC, so that a caller about to be refused doesn't wipe the holder's text.
// O_CLOEXEC keeps an exec'd program from inheriting the descriptor and with it the lock.
int open_lock_file(const std::string& folder) {
    return ::open(maintenance_lock_file(folder).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
}

// "station\ttask" of the tool that holds the lock, as it wrote them.
void read_holder(int fd, std::string& station, std::string& task) {
    char buf[kHolderTextMax + 1] = {};
    ssize_t n = ::pread(fd, buf, kHolderTextMax, 0);
    std::string text(buf, n > 0 ? static_cast<size_t>(n) : 0);
    text = text.substr(0, text.find('\n'));
    // "PC1\tRepost" gives station "PC1" and task "Repost"; without a tab the whole line is the
    // station. A failed or empty read leaves both empty, and the callers then drop those words
    // from their message.
    size_t tab = text.find('\t');
    station = rt::alltrim(text.substr(0, tab));
    task = tab == std::string::npos ? std::string() : rt::alltrim(text.substr(tab + 1));
}

std::string running_text(int fd) {
    std::string station, task;
    read_holder(fd, station, task);
    std::string text = "Data maintenance";
    if (!task.empty()) text += " (" + task + ")";
    text += " is running";
    if (!station.empty()) text += " on " + station;
    return text + "\r\nNo document can be entered until it has finished.";
}

}  // namespace

std::string maintenance_lock_file(const std::string& folder) {
    std::string f = os::resolve(folder.empty() ? rt::settings().default_dir : folder);
    if (f.empty()) f = ".";
    if (f.back() != '/') f += '/';
    return f + locks::lock(locks::Id::Maintenance).file;
}

bool maintenance_running(const std::string& folder, std::string* station, std::string* task) {
    // No O_CREAT here: asking must not create the file, and a folder without one counts as having
    // no tool running.
    const int fd = ::open(maintenance_lock_file(folder).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = kMaintenanceByte;
    fl.l_len = 1;
    // F_OFD_GETLK only tests: it sets l_type to F_UNLCK when the byte could be locked, and
    // otherwise describes the lock in the way.
    const bool held = ::fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
    if (held) {
        std::string s, t;
        read_holder(fd, s, t);
        // Written only when a tool holds the lock; either pointer may be null.
        if (station) *station = s;
        if (task) *task = t;
    }
    ::close(fd);
    return held;
}

MaintenanceLock::MaintenanceLock(const std::string& task, const std::string& folder) {
    // A second descriptor would be refused by this process's own lock, so an inner tool is only
    // counted. The pid check sends a forked child, which has copied the count, to the file
    // instead.
    if (maint_holds_here > 0 && held_by == ::getpid()) {
        nested_ = true;
        ++maint_holds_here;
        return;
    }
    const int fd = open_lock_file(folder);
    if (fd < 0) {
        refusal_ = "The company folder takes no lock file: " + task + " cannot run.";
        return;
    }
    if (!lock_byte(fd, F_WRLCK, kMaintenanceByte)) {
        std::string station, other;
        read_holder(fd, station, other);
        refusal_ = "Data maintenance" + (other.empty() ? std::string() : " (" + other + ")") + " is already running" +
                   (station.empty() ? std::string() : " on " + station) + ".\r\n" + task +
                   " can run when it has finished.";
        ::close(fd);
        return;
    }
    // Tried second because a running tool holds both bytes: asked first, it would be reported as
    // open documents. Closing on refusal also gives back the maintenance byte just taken.
    if (!lock_byte(fd, F_WRLCK, kDocumentsByte)) {
        refusal_ = "Documents are open for entry on another station or in another window.\r\nClose them, then run " +
                   task + " again.";
        ::close(fd);
        return;
    }
    std::string text = rt::alltrim(network_name()) + "\t" + task;
    // Cut to 199 bytes so the newline still fits in 200; the blanks then overwrite whatever a
    // longer earlier text left behind.
    if (text.size() > kHolderTextMax - 1) text.resize(kHolderTextMax - 1);
    text += '\n';
    text.resize(kHolderTextMax, ' ');
    if (::pwrite(fd, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size())) {
        // The holder's name is only for the refusals: the lock stands.
    }
    fd_ = fd;
    locks::taken(locks::Id::Maintenance, true, true);  // tried once, never waited for
    // In a forked child a copied count of 1 drops to 0 here, then becomes 1 for its own lock.
    if (held_by != ::getpid()) maint_holds_here = 0;
    held_by = ::getpid();
    ++maint_holds_here;
}

MaintenanceLock::~MaintenanceLock() { release(); }

// Can be called again without effect, as the destructor does after an early release: nested_ and
// fd_ are reset the first time, so the count falls once per take.
void MaintenanceLock::release() {
    if (nested_) {
        nested_ = false;
        --maint_holds_here;
        return;
    }
    if (fd_ < 0) return;
    ::close(fd_);  // closing the description lets go of both bytes
    fd_ = -1;
    --maint_holds_here;
    locks::let_go(locks::Id::Maintenance);
}

bool MaintenanceLock::held_or_said() const {
    if (held()) return true;
    ui().warning_box(GOMAINWINDOW, "Warning", refusal_);
    return false;
}

DocumentHold::~DocumentHold() { release(); }

bool DocumentHold::take(const std::string& folder) {
    if (fd_ >= 0) return true;
    refusal_.clear();
    const int fd = open_lock_file(folder);
    // The hold is granted with fd_ still -1, so held() stays false and release() has nothing to
    // undo.
    if (fd < 0) return true;
    if (!lock_byte(fd, F_RDLCK, kDocumentsByte)) {
        refusal_ = running_text(fd);
        ::close(fd);
        return false;
    }
    fd_ = fd;
    locks::taken(locks::Id::Documents, false, true);  // tried once, never waited for
    return true;
}

void DocumentHold::release() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    locks::let_go(locks::Id::Documents);
}

}  // namespace core

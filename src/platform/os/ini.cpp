/*
 * Reads and edits INI files as a list of raw lines, so comments, blank lines and line order
 * survive a load and save. Lookups parse those lines again on each call: a section is found first,
 * then a key between its header and the next one, both compared with ASCII case ignored. Edits
 * change the lines in memory alone until a save writes them out. The profile functions at the end
 * work by file name, loading the file on each call, and the writing one holds a process-wide mutex
 * from load to save.
 */
#include "platform/os/ini.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>

#include "platform/os/fold.h"
#include "platform/os/paths.h"

namespace os {

namespace {

// The result is a view into the caller's string, valid only while that string is unchanged.
std::string_view trim(std::string_view s) noexcept {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The section name of a header line, or false when the line is none.
bool header_name(std::string_view line, std::string_view& name) {
    std::string_view t = trim(line);
    if (t.empty() || t.front() != '[') return false;
    auto close = t.find(']');
    // A missing "]" is tolerated: "[Main" and "[ Main ] x" both give "Main".
    name = trim(close == std::string_view::npos ? t.substr(1) : t.substr(1, close - 1));
    return true;
}

// Key and value of a key line, or false (blank lines, comments, no "=").
bool key_value(std::string_view line, std::string_view& key, std::string_view& value) {
    std::string_view t = trim(line);
    if (t.empty() || t.front() == ';') return false;
    // Only the first "=" splits, so "a=b=c" gives key "a" and value "b=c".
    auto eq = t.find('=');
    if (eq == std::string_view::npos) return false;
    key = trim(t.substr(0, eq));
    value = trim(t.substr(eq + 1));
    // One matching pair of quotes is removed after trimming, so blanks inside them stay: a value
    // written as " x" in quotes keeps its leading blank. The size check keeps a lone quote from
    // counting as both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return true;
}

Status read_file(const std::string& path, std::string& out) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return status_for_path(errno, path);
    char buf[8192];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved before close, which may change errno.
            int e = errno;
            ::close(fd);
            return Status::error(code_from_errno(e), e);
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return Status::success();
}

}  // namespace

Status IniFile::load(std::string_view name) {
    lines_.clear();
    eol_ = "\r\n";
    final_eol_ = true;
    path_ = resolve(name);
    if (path_.empty()) return Status::error(kPathNotFound);
    std::string text;
    Status r = read_file(path_, text);
    // A missing file loads as an empty one with path_ already set, so a later save can create it.
    if (!r) return r.code == kFileNotFound ? Status::success() : r;
    // LF is chosen only when no CRLF occurs; a file mixing both is saved with CRLF throughout.
    if (text.find('\n') != std::string::npos && text.find("\r\n") == std::string::npos) eol_ = "\n";
    size_t i = 0;
    while (i < text.size()) {
        size_t j = text.find('\n', i);
        if (j == std::string::npos) {
            lines_.emplace_back(text.substr(i));
            // Text after the last line break is a line too, and the flag keeps save from adding a
            // break: "a\r\nb" comes back as "a\r\nb".
            final_eol_ = false;
            break;
        }
        size_t end = (j > i && text[j - 1] == '\r') ? j - 1 : j;
        lines_.emplace_back(text.substr(i, end - i));
        i = j + 1;
    }
    return Status::success();
}

std::string IniFile::text() const {
    std::string out;
    for (size_t i = 0; i < lines_.size(); ++i) {
        out += lines_[i];
        if (i + 1 < lines_.size() || final_eol_) out += eol_;
    }
    return out;
}

Status IniFile::save(std::string_view name) const {
    std::string path = name.empty() ? path_ : resolve(name);
    if (path.empty()) return Status::error(kPathNotFound);
    // The temporary file lies in the target's folder, so the rename stays within one file system
    // and swaps the whole file in one step.
    std::string tmp = path + ".XXXXXX";
    int fd = mkstemp(tmp.data());
    if (fd < 0) return status_for_path(errno, path);
    struct stat st;
    // mkstemp creates the file for its owner only, so an existing target's mode is copied; a new
    // file gets 0644.
    fchmod(fd, stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644);
    std::string data = text();
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            int e = n < 0 ? errno : ENOSPC;
            ::close(fd);
            ::unlink(tmp.c_str());
            return Status::error(code_from_errno(e), e);
        }
        done += static_cast<size_t>(n);
    }
    // The data is synced before the rename, so the name is not moved to contents that have yet to
    // reach the disk.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        int e = errno;
        ::unlink(tmp.c_str());
        return Status::error(code_from_errno(e), e);
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int e = errno;
        ::unlink(tmp.c_str());
        return status_for_path(e, path);
    }
    return Status::success();
}

// Returns the header's line index, or -1; of repeated sections the first wins.
long IniFile::find_section(std::string_view section) const {
    std::string_view want = trim(section);
    for (size_t i = 0; i < lines_.size(); ++i) {
        std::string_view n;
        if (header_name(lines_[i], n) && iequal(n, want)) return static_cast<long>(i);
    }
    return -1;
}

// Index one past the section's last line: the next header or the end of the list. The header index
// must be valid, not -1.
size_t IniFile::section_end(long header) const {
    size_t i = static_cast<size_t>(header) + 1;
    std::string_view n;
    while (i < lines_.size() && !header_name(lines_[i], n)) ++i;
    return i;
}

long IniFile::find_key(long header, std::string_view key) const {
    // Lets callers pass find_section's result straight in, -1 included.
    if (header < 0) return -1;
    std::string_view want = trim(key);
    size_t end = section_end(header);
    for (size_t i = static_cast<size_t>(header) + 1; i < end; ++i) {
        std::string_view k, v;
        if (key_value(lines_[i], k, v) && iequal(k, want)) return static_cast<long>(i);
    }
    return -1;
}

bool IniFile::has_section(std::string_view section) const { return find_section(section) >= 0; }

bool IniFile::has_key(std::string_view section, std::string_view key) const {
    return find_key(find_section(section), key) >= 0;
}

std::string IniFile::get_string(std::string_view section, std::string_view key, std::string_view def) const {
    long i = find_key(find_section(section), key);
    if (i < 0) return std::string(def);
    std::string_view k, v;
    key_value(lines_[static_cast<size_t>(i)], k, v);
    return std::string(v);
}

long IniFile::get_int(std::string_view section, std::string_view key, long def) const {
    long i = find_key(find_section(section), key);
    if (i < 0) return def;
    std::string_view k, v;
    key_value(lines_[static_cast<size_t>(i)], k, v);
    // strtol needs a terminating null, which a view does not promise. The default covers a missing
    // key only: "12px" gives 12 and "abc" gives 0.
    std::string s(v);
    return std::strtol(s.c_str(), nullptr, 10);
}

void IniFile::set_string(std::string_view section, std::string_view key, std::string_view value) {
    long h = find_section(section);
    if (h < 0) {
        // A blank line sets the new section apart unless the file is empty or already ends in one.
        if (!lines_.empty() && !trim(lines_.back()).empty()) lines_.emplace_back();
        lines_.push_back("[" + std::string(trim(section)) + "]");
        lines_.push_back(std::string(trim(key)) + "=" + std::string(value));
        final_eol_ = true;
        return;
    }
    long k = find_key(h, key);
    if (k >= 0) {
        std::string& line = lines_[static_cast<size_t>(k)];
        std::string_view old_key, old_value;
        key_value(line, old_key, old_value);
        // The key keeps its spelling in the file, but blanks around "=" and old quotes go: "Name =
        // x" becomes "Name=y". old_key points into this line, so the new text is built in full
        // before the assignment.
        line = std::string(old_key) + "=" + std::string(value);
        return;
    }
    // After the section's last line that is not blank.
    size_t end = section_end(h);
    size_t at = end;
    while (at > static_cast<size_t>(h) + 1 && trim(lines_[at - 1]).empty()) --at;
    lines_.insert(lines_.begin() + static_cast<long>(at), std::string(trim(key)) + "=" + std::string(value));
    // With "[A]" and "x=1" the new key goes in at index 2 of now 3 lines; being last, it gets a
    // line end even if the file had none.
    if (at == lines_.size() - 1) final_eol_ = true;
}

void IniFile::set_int(std::string_view section, std::string_view key, long value) {
    set_string(section, key, std::to_string(value));
}

bool IniFile::remove_key(std::string_view section, std::string_view key) {
    long k = find_key(find_section(section), key);
    if (k < 0) return false;
    lines_.erase(lines_.begin() + k);
    return true;
}

bool IniFile::remove_section(std::string_view section) {
    long h = find_section(section);
    if (h < 0) return false;
    size_t end = section_end(h);
    // Comments and blank lines up to the next header go as well.
    lines_.erase(lines_.begin() + h, lines_.begin() + static_cast<long>(end));
    return true;
}

// Repeated keys are all listed in file order, though get_string sees only the first.
std::vector<std::pair<std::string, std::string>> IniFile::entries(std::string_view section) const {
    std::vector<std::pair<std::string, std::string>> out;
    long h = find_section(section);
    if (h < 0) return out;
    size_t end = section_end(h);
    for (size_t i = static_cast<size_t>(h) + 1; i < end; ++i) {
        std::string_view k, v;
        if (key_value(lines_[i], k, v)) out.emplace_back(std::string(k), std::string(v));
    }
    return out;
}

std::vector<std::string> IniFile::sections() const {
    std::vector<std::string> out;
    for (const std::string& l : lines_) {
        std::string_view n;
        if (header_name(l, n)) out.emplace_back(n);
    }
    return out;
}

namespace {
std::mutex& profile_mutex() {
    static std::mutex m;
    return m;
}
}  // namespace

std::string profile_string(std::string_view file, std::string_view section, std::string_view key,
                           std::string_view def) {
    IniFile ini;
    if (!ini.load(file)) return std::string(def);
    return ini.get_string(section, key, def);
}

long profile_int(std::string_view file, std::string_view section, std::string_view key, long def) {
    IniFile ini;
    if (!ini.load(file)) return def;
    return ini.get_int(section, key, def);
}

Status write_profile_string(std::string_view file, std::string_view section, std::string_view key,
                            std::string_view value) {
    // A line break in the value would split it into further lines at the next load.
    if (value.find_first_of("\r\n") != std::string_view::npos) return Status::error(kInvalidParameter);
    // Held across load, change and save, so two threads writing different keys do not overwrite
    // each other's change.
    std::lock_guard lock(profile_mutex());
    IniFile ini;
    if (Status r = ini.load(file); !r) return r;
    ini.set_string(section, key, value);
    return ini.save();
}

}  // namespace os

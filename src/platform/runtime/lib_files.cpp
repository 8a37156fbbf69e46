// File and folder functions of the runtime library, over the OS layer:
// low-level files by handle, whole-file reads and writes, copies, renames,
// listings, the current and default folders, the program folder and disk
// space.
#include <time.h>

#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

#include "platform/os/config.h"
#include "platform/os/file.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/files.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/libargs.h"
#include "platform/runtime/library.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"

namespace rt {

namespace {

thread_local int t_file_error = 0;

int note(const os::Status& s) {
    t_file_error = s.code;
    return s.code;
}

// Open files by handle. A handle is the descriptor's number, so handles are
// unique while open. Each file has its own lock, so that threads working on
// different files do not wait for each other.
struct OpenFile {
    std::mutex mutex;
    os::File file;
    // Gathered writes (file_gather_writes): the bytes not yet written, and
    // the error of a gathered write that fell short, kept for the next
    // flush or close.
    bool gathered = false;
    std::string pending;
    int deferred_error = 0;
};

constexpr size_t kGatheredPiece = 64 * 1024;

// Writes the gathered bytes; FALSE (the error kept) when the file took less.
bool drain(OpenFile& f) {
    if (f.pending.empty()) return true;
    const int64_t r = f.file.write(f.pending.data(), f.pending.size());
    const bool whole = r == static_cast<int64_t>(f.pending.size());
    if (!whole && f.deferred_error == 0) {
        const int code = f.file.last_error().code;
        f.deferred_error = code != 0 ? code : os::kWriteFault;
    }
    f.pending.clear();
    return whole;
}

struct HandleTable {
    std::mutex mutex;
    std::map<int, std::shared_ptr<OpenFile>> files;
};

HandleTable& handles() {
    static HandleTable* t = new HandleTable;
    return *t;
}

std::shared_ptr<OpenFile> find_handle(int handle) {
    HandleTable& t = handles();
    std::lock_guard lock(t.mutex);
    auto it = t.files.find(handle);
    if (it == t.files.end()) return nullptr;
    return it->second;
}

int add_handle(os::File&& f) {
    auto entry = std::make_shared<OpenFile>();
    entry->file = std::move(f);
    int h = entry->file.fd();
    HandleTable& t = handles();
    std::lock_guard lock(t.mutex);
    t.files[h] = std::move(entry);
    return h;
}

// Runs fn on the open file of a handle, or notes the invalid-handle error
// and returns fallback.
template <class R, class Fn>
R with_open_file(int handle, R fallback, Fn&& fn) {
    std::shared_ptr<OpenFile> f = find_handle(handle);
    if (!f) {
        t_file_error = os::kInvalidHandle;
        return fallback;
    }
    std::lock_guard lock(f->mutex);
    return fn(*f);
}

// The same for work on the file itself, once what is gathered is written;
// the file's last error is the call's.
template <class R, class Fn>
R with_file(int handle, R fallback, Fn&& fn) {
    return with_open_file<R>(handle, fallback, [&](OpenFile& f) {
        drain(f);
        R r = fn(f.file);
        t_file_error = f.file.last_error().code;
        return r;
    });
}

// The error of a gathered write that fell short, reported once: TRUE when
// there was none.
bool report_deferred(OpenFile& f) {
    if (f.deferred_error == 0) return true;
    t_file_error = f.deferred_error;
    f.deferred_error = 0;
    return false;
}

std::string with_separator(std::string folder) {
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/' && folder.back() != ':') folder += '\\';
    return folder;
}

// The folders of the path setting.
std::vector<std::string> path_folders() {
    std::vector<std::string> out;
    const std::string& p = settings().default_path;
    size_t i = 0;
    while (i <= p.size()) {
        size_t j = p.find_first_of(";,", i);
        if (j == std::string::npos) j = p.size();
        std::string f = alltrim(std::string_view(p).substr(i, j - i));
        if (!f.empty()) out.push_back(with_separator(f));
        i = j + 1;
    }
    return out;
}

bool exists_with_wildcards(const std::string& name) {
    if (!os::has_wildcards(os::base_name(name))) return os::is_file(name);
    auto r = os::list_dir(name, false, true);
    return r && !r.value.empty();
}

os::Access access_of(int mode) {
    switch (mode & 0x03) {
        case FO_WRITE: return os::Access::Write;
        case FO_READWRITE: return os::Access::ReadWrite;
        default: return os::Access::Read;
    }
}

os::Share share_of(int mode) {
    switch (mode & 0x70) {
        case FO_EXCLUSIVE: return os::Share::Exclusive;
        case FO_DENYWRITE: return os::Share::DenyWrite;
        case FO_DENYREAD: return os::Share::DenyRead;
        default: return os::Share::DenyNone;
    }
}

}  // namespace

std::string name_in_default(std::string_view name) {
    std::string n(name);
    if (n.empty() || os::has_folder(n)) return n;
    return with_separator(settings().default_dir) + n;
}

std::string find_file(std::string_view name) {
    std::string n(name);
    if (n.empty()) return {};
    if (os::has_folder(n)) return exists_with_wildcards(n) ? n : std::string();
    std::string first = name_in_default(n);
    if (exists_with_wildcards(first)) return first;
    for (const std::string& folder : path_folders()) {
        std::string candidate = folder + n;
        if (exists_with_wildcards(candidate)) return candidate;
    }
    return {};
}

int file_open(std::string_view name, int mode) {
    os::File f;
    std::string full = name_in_default(name);
    if (!os::has_folder(name) && !(mode & FO_CREATE)) {
        std::string found = find_file(name);
        if (!found.empty() && !os::has_wildcards(name)) full = found;
    }
    os::Status s = (mode & FO_CREATE) ? f.create(full, false, share_of(mode)) : f.open(full, access_of(mode), share_of(mode));
    if (note(s) != 0) return -1;
    return add_handle(std::move(f));
}

int file_create(std::string_view name, int attributes) {
    os::File f;
    if (note(f.create(name_in_default(name), (attributes & FC_READONLY) != 0)) != 0) return -1;
    return add_handle(std::move(f));
}

bool file_close(int handle) {
    std::shared_ptr<OpenFile> f;
    {
        HandleTable& t = handles();
        std::lock_guard lock(t.mutex);
        auto it = t.files.find(handle);
        if (it == t.files.end()) {
            t_file_error = os::kInvalidHandle;
            return false;
        }
        f = std::move(it->second);
        t.files.erase(it);
    }
    std::lock_guard lock(f->mutex);
    drain(*f);
    const bool closed = note(f->file.close()) == 0;
    return report_deferred(*f) && closed;
}

int64_t file_read(int handle, std::string& buffer, size_t n) {
    if (buffer.size() < n) buffer.resize(n, ' ');
    return with_file<int64_t>(handle, 0, [&](os::File& f) {
        int64_t r = f.read(buffer.data(), n);
        return r < 0 ? 0 : r;
    });
}

std::string file_read_str(int handle, size_t n) {
    return with_file<std::string>(handle, {}, [&](os::File& f) {
        std::string s(n, '\0');
        int64_t r = f.read(s.data(), n);
        s.resize(r < 0 ? 0 : static_cast<size_t>(r));
        return s;
    });
}

std::string file_read_line(int handle, size_t limit) {
    return with_file<std::string>(handle, {}, [&](os::File& f) {
        std::string line;
        f.read_line(line, limit);
        return line;
    });
}

int64_t file_write(int handle, std::string_view data) {
    if (std::shared_ptr<OpenFile> f = find_handle(handle)) {
        std::lock_guard lock(f->mutex);
        if (f->gathered) {
            f->pending.append(data);
            if (f->pending.size() >= kGatheredPiece) drain(*f);
            t_file_error = 0;
            return static_cast<int64_t>(data.size());
        }
    }
    return with_file<int64_t>(handle, 0, [&](os::File& f) {
        int64_t r = f.write(data.data(), data.size());
        return r < 0 ? 0 : r;
    });
}

int64_t file_write_line(int handle, std::string_view text) {
    std::string line(text);
    line += "\r\n";
    return file_write(handle, line);
}

int64_t file_seek(int handle, int64_t offset, int origin) {
    return with_file<int64_t>(handle, -1, [&](os::File& f) { return f.seek(offset, origin); });
}

bool file_eof(int handle) {
    return with_file<bool>(handle, true, [](os::File& f) { return f.eof(); });
}

bool file_flush(int handle) {
    return with_open_file(handle, false, [](OpenFile& f) {
        drain(f);
        const bool flushed = f.file.flush().ok();
        t_file_error = f.file.last_error().code;
        return report_deferred(f) && flushed;
    });
}

bool file_gather_writes(int handle) {
    return with_open_file(handle, false, [](OpenFile& f) {
        f.gathered = true;
        t_file_error = 0;
        return true;
    });
}

bool file_write_gathered(int handle) {
    return with_open_file(handle, false, [](OpenFile& f) {
        drain(f);
        t_file_error = 0;
        return report_deferred(f);
    });
}

int file_error() { return t_file_error; }

std::string file_error_text(int code) { return os::error_text(code); }

namespace {

using namespace rt::lib;

// --- low-level files ------------------------------------------------------

int handle_arg(const char* fn, Args a) {
    int64_t h = need_int(fn, a, 0);
    return h < INT32_MIN || h > INT32_MAX ? -1 : static_cast<int>(h);
}

Value fn_fopen(Args a) {
    std::string_view name = need_string("FOPEN", a, 0);
    return Value(file_open(name, static_cast<int>(opt_int("FOPEN", a, 1, FO_READ))));
}

Value fn_fcreate(Args a) {
    std::string_view name = need_string("FCREATE", a, 0);
    return Value(file_create(name, static_cast<int>(opt_int("FCREATE", a, 1, FC_NORMAL))));
}

Value fn_fclose(Args a) { return Value(file_close(handle_arg("FCLOSE", a))); }

Value fn_freadstr(Args a) {
    int h = handle_arg("FREADSTR", a);
    return Value(file_read_str(h, static_cast<size_t>(need_count("FREADSTR", a, 1))));
}

Value fn_freadline(Args a) {
    int h = handle_arg("FREADLINE", a);
    return Value(file_read_line(h, static_cast<size_t>(opt_count("FREADLINE", a, 1, 0))));
}

// The text to write: its first n bytes when a count is given.
std::string_view write_text(const char* fn, Args a) {
    std::string_view s = need_string(fn, a, 1);
    if (a.has(2)) {
        int64_t n = need_count(fn, a, 2);
        if (static_cast<size_t>(n) < s.size()) s = s.substr(0, static_cast<size_t>(n));
    }
    return s;
}

Value fn_fwrite(Args a) {
    int h = handle_arg("FWRITE", a);
    return Value(file_write(h, write_text("FWRITE", a)));
}

Value fn_fwriteline(Args a) {
    int h = handle_arg("FWRITELINE", a);
    return Value(file_write_line(h, write_text("FWRITELINE", a)));
}

Value fn_fseek(Args a) {
    int h = handle_arg("FSEEK", a);
    int64_t offset = opt_int("FSEEK", a, 1, 0);
    int64_t origin = opt_int("FSEEK", a, 2, 0);
    if (origin < 0 || origin > 2) arg_error("FSEEK", a, 3, "must be 0, 1 or 2");
    return Value(file_seek(h, offset, static_cast<int>(origin)));
}

Value fn_ftell(Args a) { return Value(file_seek(handle_arg("FTELL", a), 0, 1)); }
Value fn_feof(Args a) { return Value(file_eof(handle_arg("FEOF", a))); }
Value fn_fflush(Args a) { return Value(file_flush(handle_arg("FFLUSH", a))); }
Value fn_ferror(Args) { return Value(file_error()); }
Value fn_doserrstring(Args a) { return Value(file_error_text(static_cast<int>(need_int("DOSERRSTRING", a, 0)))); }

// --- whole files ----------------------------------------------------------

Value fn_file(Args a) { return Value(!find_file(need_string("FILE", a, 0)).empty()); }

Value fn_ferase(Args a) { return Value(note(os::erase_file(name_in_default(need_string("FERASE", a, 0)))) == 0); }

Value fn_frename(Args a) {
    std::string from = name_in_default(need_string("FRENAME", a, 0));
    std::string to = name_in_default(need_string("FRENAME", a, 1));
    return Value(note(os::rename_file(from, to)) == 0);
}

Value fn_fcopy(Args a) {
    std::string from = name_in_default(need_string("FCOPY", a, 0));
    std::string to = name_in_default(need_string("FCOPY", a, 1));
    return Value(note(os::copy_file(from, to)) == 0);
}

Value fn_memoread(Args a) {
    std::string_view name = need_string("MEMOREAD", a, 0);
    std::string found = find_file(name);
    auto r = os::read_file(found.empty() ? name_in_default(name) : found);
    note(r.status);
    return Value(r.value);
}

Value fn_memowrit(Args a) {
    std::string name = name_in_default(need_string("MEMOWRIT", a, 0));
    std::string_view text = need_string("MEMOWRIT", a, 1);
    return Value(note(os::write_file(name, text)) == 0);
}

// DIRECTORY(pattern, attributes): rows {name, size, date, time, attributes}.
Value fn_directory(Args a) {
    std::string pattern = a.has(0) ? std::string(need_string("DIRECTORY", a, 0)) : std::string();
    std::string attrs = a.has(1) ? upper(need_string("DIRECTORY", a, 1)) : std::string();
    if (pattern.empty()) pattern = "*.*";
    if (pattern.back() == '\\' || pattern.back() == '/' || pattern.back() == ':') pattern += "*.*";
    pattern = name_in_default(pattern);
    bool folders = attrs.find('D') != std::string::npos;
    bool hidden = attrs.find('H') != std::string::npos;
    auto r = os::list_dir(pattern, folders, hidden);
    note(r.status);
    Array rows;
    for (const os::FileInfo& fi : r.value) {
        time_t t = static_cast<time_t>(fi.mtime);
        struct tm tm {};
        localtime_r(&t, &tm);
        char hms[16];
        std::snprintf(hms, sizeof hms, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
        rows.add(Value(Array{Value(fi.name), Value(static_cast<int64_t>(fi.size)),
                             Value::date(ymd_to_day(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday)), Value(hms),
                             Value(fi.attributes())}));
    }
    return Value(rows);
}

// --- folders ------------------------------------------------------------

// A drive argument: a letter text ("C", "C:") or a number (1 = A); 0 = current.
char drive_arg(const char* fn, Args a, size_t i) {
    if (!a.has(i)) return 0;
    if (a[i].is_number()) {
        int64_t n = need_int(fn, a, i);
        if (n == 0) return 0;
        if (n < 1 || n > 26) arg_error(fn, a, static_cast<int>(i + 1), "must be a drive number from 1 to 26");
        return static_cast<char>('A' + n - 1);
    }
    std::string_view s = need_string(fn, a, i);
    if (s.empty()) return 0;
    char c = s[0];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    if (c < 'A' || c > 'Z') arg_error(fn, a, static_cast<int>(i + 1), "must be a drive letter");
    return c;
}

Value fn_curdir(Args a) { return Value(os::current_dir(drive_arg("CURDIR", a, 0))); }
Value fn_curdrive(Args) { return Value(std::string(1, os::current_drive())); }
Value fn_dirchange(Args a) { return Value(note(os::change_dir(need_string("DIRCHANGE", a, 0)))); }
Value fn_dirmake(Args a) { return Value(note(os::make_dir(need_string("DIRMAKE", a, 0)))); }
Value fn_dirremove(Args a) { return Value(note(os::remove_dir(need_string("DIRREMOVE", a, 0)))); }

Value fn_setdefault(Args a) {
    Value old(settings().default_dir);
    if (a.has(0)) settings_to_change().default_dir = with_separator(alltrim(need_string("SETDEFAULT", a, 0)));
    return old;
}

Value fn_getdefault(Args) { return Value(settings().default_dir); }

Value fn_setpath(Args a) {
    Value old(settings().default_path);
    if (a.has(0)) settings_to_change().default_path = std::string(need_string("SETPATH", a, 0));
    return old;
}

Value fn_getpath(Args) { return Value(settings().default_path); }

Value fn_workdir(Args) { return Value(with_separator(os::program_dir())); }

Value disk_free_of(const char* fn, Args a) {
    char d = drive_arg(fn, a, 0);
    if (d == 0) d = os::current_drive();
    auto r = os::disk_free(std::string(1, d) + ":");
    note(r.status);
    return Value(static_cast<int64_t>(r.value));
}

Value fn_diskfree(Args a) { return disk_free_of("DISKFREE", a); }
Value fn_diskspace(Args a) { return disk_free_of("DISKSPACE", a); }

}  // namespace

namespace lib {

void register_files() {
    register_function("FOPEN", fn_fopen, 1, 2);
    register_function("FCREATE", fn_fcreate, 1, 2);
    register_function("FCLOSE", fn_fclose, 1, 1);
    register_function("FREADSTR", fn_freadstr, 2, 2);
    register_function("FREADLINE", fn_freadline, 1, 2);
    register_function("FWRITE", fn_fwrite, 2, 3);
    register_function("FWRITELINE", fn_fwriteline, 2, 3);
    register_function("FSEEK", fn_fseek, 1, 3);
    register_function("FTELL", fn_ftell, 1, 1);
    register_function("FEOF", fn_feof, 1, 1);
    register_function("FFLUSH", fn_fflush, 1, 1);
    register_function("FCOMMIT", fn_fflush, 1, 1);
    register_function("FERROR", fn_ferror, 0, 0);
    register_function("DOSERRSTRING", fn_doserrstring, 1, 1);
    register_function("FILE", fn_file, 1, 1);
    register_function("FERASE", fn_ferase, 1, 1);
    register_function("FRENAME", fn_frename, 2, 2);
    register_function("FCOPY", fn_fcopy, 2, 2);
    register_function("MEMOREAD", fn_memoread, 1, 1);
    register_function("MEMOWRIT", fn_memowrit, 2, 2);
    register_function("DIRECTORY", fn_directory, 0, 2);
    register_function("CURDIR", fn_curdir, 0, 1);
    register_function("CURDRIVE", fn_curdrive, 0, 0);
    register_function("DirChange", fn_dirchange, 1, 1);
    register_function("DIRMAKE", fn_dirmake, 1, 1);
    register_function("DIRREMOVE", fn_dirremove, 1, 1);
    register_function("SETDEFAULT", fn_setdefault, 0, 1);
    register_function("GETDEFAULT", fn_getdefault, 0, 0);
    register_function("SETPATH", fn_setpath, 0, 1);
    register_function("GETPATH", fn_getpath, 0, 0);
    register_function("WORKDIR", fn_workdir, 0, 0);
    register_function("DISKFREE", fn_diskfree, 0, 1);
    register_function("DISKSPACE", fn_diskspace, 0, 1);
}

}  // namespace lib

}  // namespace rt

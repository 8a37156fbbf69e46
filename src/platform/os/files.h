// File and folder operations on Windows-style or Linux names (resolved by
// paths.h). Failures come back as a Status with a Windows-style code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/status.h"

namespace os {

struct FileInfo {
    std::string name;        // the entry's name as spelled on disk
    uint64_t size = 0;       // 0 for folders
    int64_t mtime = 0;       // last change, seconds since 1970 (UTC)
    bool is_dir = false;
    bool read_only = false;  // the owner may not write it
    bool hidden = false;     // the name begins with a point

    // Attribute letters as the directory listing shows them: "D" for a
    // folder, "A" for a file, plus "R" and "H" when they apply.
    std::string attributes() const;
};

bool exists(std::string_view name);   // a file or a folder
bool is_file(std::string_view name);
bool is_dir(std::string_view name);
Result<FileInfo> file_info(std::string_view name);

// Copies a file, replacing the target (which keeps the source's
// modification time, as a copy does on Windows). Copying a file onto itself
// fails with the sharing-violation code and leaves it whole.
Status copy_file(std::string_view from, std::string_view to);
// Renames or moves a file or folder. Fails with "already exists" (183) when
// the new name exists, unless it names the same entry in another letter
// case, which then takes the new spelling. A file moves across file systems
// by copy and erase.
Status rename_file(std::string_view from, std::string_view to);
// Puts the file `from` in the place of `to` in one step, replacing a file
// of that name: whoever looks finds the earlier file or the new one there,
// never neither (the two must lie on one file system, as two names of one
// folder do). A folder under the name is not replaced (access denied).
Status replace_file(std::string_view from, std::string_view to);
// The same, the space of the file replaced given back on the thread of
// erase_file_aside: a large earlier file does not hold the caller.
Status replace_file_aside(std::string_view from, std::string_view to);
// The same, the folder's entries left for the caller to flush: files of one
// folder put in place one after another, the folder synced once after the
// last (sync_folder) before anyone is told they are there.
Status replace_file_aside_unsynced(std::string_view from, std::string_view to);
// One file of a set put in place together: the file `from` takes the name
// `to`; with `from` empty, the file named `to` goes (an index the new set
// has none of).
struct Replacement {
    std::string from, to;
};
// Puts a set of files in place all or none (an export's files, a table and
// its index): every `from` flushed to the disk first, then each renamed
// over its `to` in turn. The files the names held meanwhile keep a second
// name beside them ("~~" in front, their blocks shared) until every file
// has its name, so that a rename that fails midway gives the names already
// replaced their earlier files back (and removes the new ones that had
// none): the set is there whole or the earlier files stand as they were.
// On a file system without second names for a file the earlier files
// cannot be kept: the names are replaced in turn. On failure `failed` (when
// given) is the index of the file that could not be put in place; the
// `from` files not in place are left for the caller to remove.
Status replace_files(const std::vector<Replacement>& files, size_t* failed = nullptr);
// Deletes a file (not a folder).
Status erase_file(std::string_view name);
// The same, the space the file held given back on a thread of its own (a
// handle kept across the removal is closed there, the last close freeing the
// file's blocks): the name is gone when it returns, and a file of many
// megabytes does not hold the caller. The process waits for that thread
// before it ends.
Status erase_file_aside(std::string_view name);
// A handle whose file may have lost its last name (removed, or replaced by
// a rename), closed on that thread; -1 is ignored.
void close_aside(int fd);
// A working file opened for reading and writing in a folder (a Linux
// path), nameless from the start where the file system makes such files,
// else named and unlinked at once: however the process ends, nothing is
// left in the folder. -1 when neither can be had there (errno says why).
int nameless_file(const std::string& folder);
// A file of this process's own made at a path (a Linux path no other live
// process makes) and held by this process's lock (flock) before its first
// byte: made or opened, locked, emptied, and had only while the path still
// names the file locked. A cleaner of the files of dead makers
// (remove_unheld_file) may take it between its making and its lock; it is
// made again then. -1 when it cannot be had (errno says why).
int make_held_file(const std::string& path, int mode = 0644);
// Removes the file at a path (a Linux path) when no process holds its lock
// and the path still names the file locked: a file make_held_file made
// whose maker died. TRUE when it went.
bool remove_unheld_file(const std::string& path);
// Creates one folder level (its parent must exist); 183 when it exists.
Status make_dir(std::string_view name);
// Removes an empty folder.
Status remove_dir(std::string_view name);

// The entries of a folder that match a pattern ("C:\KN\*.DBF", "*.*",
// "S????.TXT"; wildcard_match rules), sorted by name without regard to case.
// Folders are listed only with `folders`, names beginning with a point only
// with `hidden`; "." and ".." never. A missing folder gives an error.
Result<std::vector<FileInfo>> list_dir(std::string_view pattern, bool folders = false, bool hidden = false);

// Free and total bytes of the file system that holds a name (its nearest
// existing folder); a drive letter alone ("C", "C:") names the drive.
Result<uint64_t> disk_free(std::string_view name);
Result<uint64_t> disk_total(std::string_view name);

// Reads or writes a whole file (write creates or empties it).
Result<std::string> read_file(std::string_view name);
Status write_file(std::string_view name, std::string_view data);
// The same, with the data and the folder's entry flushed to the disk before
// it answers (a journal that must outlive a crash or a kill); a file that
// could not be written whole is removed.
Status write_file_synced(std::string_view name, std::string_view data);
// Writes a whole file in one step: the data go into a file of their own
// beside it, flushed to the disk, which then replaces the file of that name
// (keeping its permissions) with replace_file. A write that fails leaves
// the earlier file as it was and nothing beside it.
Status write_file_whole(std::string_view name, std::string_view data);
// Flushes a folder's entries (files made, renamed or removed in it).
void sync_folder(std::string_view folder);

}  // namespace os

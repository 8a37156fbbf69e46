// Windows-style file names on Linux: the one place that turns a name such as
// "C:\KN\Data\C_STOCK.DBF" into the Linux path of the file that exists on
// disk, and a Linux path back into the Windows form the program shows.
//
// Rules of resolve():
// - "\" and "/" both separate levels. A name that begins with "/" and holds
//   no backslash is a Linux path; every other name is a Windows name.
// - "X:\..." starts at the root folder mapped to drive X (config.h);
//   "X:rest" continues from drive X's current folder; "\rest" starts at the
//   root of the current drive; anything else continues from the current folder.
// - "." levels are dropped, ".." goes up one level but never above the
//   drive's root; in Windows names, trailing blanks and points of a level are
//   dropped ("STOCK.DBF " is "STOCK.DBF") as Windows does.
// - Each level is matched against the folder's entries without regard to
//   letter case (ASCII letters), an exact match first; levels that do not
//   exist keep the spelling asked for, so a new file gets that spelling.
// - A letter with no mapping, or a network name ("\\server\share"), gives "".
#pragma once

#include <string>
#include <string_view>

#include "platform/os/status.h"

namespace os {

// The Linux path (absolute, no trailing slash) that a Windows or Linux name
// stands for; "" when it cannot stand for one. The root folder of a fixed
// drive is created when it does not exist yet.
std::string resolve(std::string_view windows_or_posix_name);

// The path of the entry of a Linux folder whose name matches `name` without
// regard to case (an exact match first, else the first in byte order); ""
// when there is none.
std::string find_case_insensitive(const std::string& linux_folder, std::string_view name);

// The Windows form of a Linux path: drive letter of the mapped root that
// holds it (the longest), then the levels joined by "\" ("C:\KN\DATA").
// A path under no mapped root is returned with its slashes unchanged.
std::string to_windows(const std::string& linux_path);

// The Windows form of any name: resolves it, then to_windows (so the
// levels that exist are spelled as on disk).
std::string windows_name(std::string_view windows_or_posix_name);

// True when the name holds a folder part (a "\", "/" or a drive colon).
bool has_folder(std::string_view name) noexcept;
// The part of a name after its last "\", "/" or drive colon.
std::string_view base_name(std::string_view name) noexcept;
// The part before it, with its separator ("C:\KN\" of "C:\KN\A.DBF").
std::string_view folder_part(std::string_view name) noexcept;

// The one rule of every file name made of data (a code, a name, a
// definition's name) within the folder it is meant for: whether a character
// has no place in it (a path separator "\" or "/", a drive colon, a
// wildcard, < > " |, a control character), and what keeps a text from
// being such a name: "" when nothing does, else the words that say why
// (blank, a character above, ".."). A name that passes stays in its folder.
bool unfit_in_file_name(char c) noexcept;
std::string file_name_problem(std::string_view name);

// Wildcard match of a file name, without regard to case: "*" any run,
// "?" one character (or none at the end of the name or before its point),
// "*.*" everything, a pattern ending in "." only names without a point.
bool wildcard_match(std::string_view pattern, std::string_view name) noexcept;
bool has_wildcards(std::string_view name) noexcept;

// The current drive letter (that of the process's current folder; 'C' when
// the folder lies under no mapped drive).
char current_drive();
// The current folder of a drive, Windows form without the drive and without
// a leading backslash ("KN\DATA"; "" at the root). 0 means the current drive.
std::string current_dir(char drive = 0);
// The current folder in full Windows form ("C:\KN\DATA").
std::string current_dir_full();
// Makes a folder the current one (also the current folder of its drive).
Status change_dir(std::string_view windows_or_posix_name);

}  // namespace os

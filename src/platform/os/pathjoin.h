// Joining the program's Windows-style folder names with the names under
// them. Folders are often kept without their closing backslash (the
// company folder "C:\KN\DATA"); these put exactly one separator between
// the folder and the name.
#pragma once

#include <string>
#include <string_view>

namespace os {

// The folder name ended with a backslash ("C:\KN\DATA" gives "C:\KN\DATA\");
// a name already ended by "\" or "/" is kept as it is, an empty one stays
// empty (a bare name then stands in the current folder).
inline std::string slash_ended(std::string folder) {
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
    return folder;
}

// The name under the folder: "C:\KN\DATA" and "S0A12034.Dbf" give
// "C:\KN\DATA\S0A12034.Dbf"; an empty folder gives the name alone.
inline std::string join_path(std::string_view folder, std::string_view name) {
    std::string out = slash_ended(std::string(folder));
    out += name;
    return out;
}

}  // namespace os

// INI files with the semantics of the Windows profile functions: sections in
// brackets, key=value lines, section and key names compared without regard
// to case, blanks around names and values ignored, a value in matching
// quotes read without them, the first match winning. Values are raw text
// (a backslash is an ordinary character). Writing changes only the line
// concerned and keeps every other line, comment and line end as it was;
// a missing key goes after the last line of its section and a missing
// section is added at the end. Files are replaced atomically on save.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/os/status.h"

namespace os {

class IniFile {
public:
    IniFile() = default;

    // Reads a file (Windows or Linux name). A missing file gives an empty
    // INI and success; save() then creates it.
    Status load(std::string_view name);
    // Writes the lines back to the loaded file, or to another name.
    Status save(std::string_view name = {}) const;

    bool has_section(std::string_view section) const;
    bool has_key(std::string_view section, std::string_view key) const;
    std::string get_string(std::string_view section, std::string_view key, std::string_view def) const;
    // The leading whole number of the value (0 when it has none); the
    // default only when the key is missing.
    long get_int(std::string_view section, std::string_view key, long def) const;

    void set_string(std::string_view section, std::string_view key, std::string_view value);
    void set_int(std::string_view section, std::string_view key, long value);
    bool remove_key(std::string_view section, std::string_view key);
    bool remove_section(std::string_view section);

    // The key=value pairs of a section in file order, and the section names.
    std::vector<std::pair<std::string, std::string>> entries(std::string_view section) const;
    std::vector<std::string> sections() const;

    // The file's text as it would be saved.
    std::string text() const;
    const std::string& path() const { return path_; }

private:
    // Line index of a section header, or -1.
    long find_section(std::string_view section) const;
    // Line index of a key inside the section starting at `header`, or -1.
    long find_key(long header, std::string_view key) const;
    // One past the section's last line.
    size_t section_end(long header) const;

    std::vector<std::string> lines_;
    std::string eol_ = "\r\n";
    bool final_eol_ = true;
    std::string path_;
};

// Profile calls: each one reads the file (and a write saves it at once).
std::string profile_string(std::string_view file, std::string_view section, std::string_view key,
                           std::string_view def);
long profile_int(std::string_view file, std::string_view section, std::string_view key, long def);
Status write_profile_string(std::string_view file, std::string_view section, std::string_view key,
                            std::string_view value);

}  // namespace os

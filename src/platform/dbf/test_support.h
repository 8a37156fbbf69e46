// Helpers shared by the table engine's tests: temporary folders, fixture
// copies and the manifests that describe the fixture tables.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/os/testpaths/testpaths.h"
#include "platform/runtime/functions.h"

namespace dbf::test {

// A fresh folder removed at the end of the test.
class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "dbftest-XXXXXX").string();
        // mkdtemp writes the real folder name over the X's inside tmpl, so tmpl itself is the
        // result. When it fails, path_ stays empty.
        path_ = ::mkdtemp(tmpl.data()) ? tmpl : std::string();
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload reports trouble in ec instead of throwing, which a destructor
        // must not do. An empty path_ removes nothing.
        std::filesystem::remove_all(path_, ec);
    }
    // Two copies would hold the same path, and the first one destroyed would remove the folder
    // under the other.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Calls a function of the runtime's library by name.
inline rt::Value call(const char* fn, rt::Args a = {}) { return rt::call_function(rt::Symbol(fn), a); }

inline std::string fixture_dir() {
    std::string d = os::test::fixtures_dir();
    d.append("/xbase");
    return d;
}

// Copies fixture files (by name) into the folder.
inline void copy_fixture(const TempDir& dir, std::initializer_list<const char*> names) {
    const std::filesystem::path from = fixture_dir();
    for (const char* n : names)
        std::filesystem::copy_file(from / n, dir.file(n), std::filesystem::copy_options::overwrite_existing);
}

inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    // Binary mode keeps CR and LF bytes as they are. A file that cannot be opened gives an empty
    // string, just as an empty file does.
    ss << in.rdbuf();
    return ss.str();
}

inline void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A quoted manifest text: "..." with \xNN, \" and \\ escapes.
inline std::string unquote(const std::string& s) {
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') return s;
    std::string out;
    for (size_t i = 1; i + 1 < s.size(); ++i) {
        char c = s[i];
        // The bound keeps the closing quote from being taken as the escaped character.
        if (c == '\\' && i + 2 < s.size()) {
            char n = s[i + 1];
            if (n == 'x' && i + 3 < s.size()) {
                // Two hex digits make one byte. In "a\x41" the backslash is at i = 2, substr(4, 2)
                // is 41 and gives A, and i moves on to the last digit.
                out += static_cast<char>(std::stoi(s.substr(i + 2, 2), nullptr, 16));
                i += 3;
                continue;
            }
            out += n;
            ++i;
            continue;
        }
        out += c;
    }
    return out;
}

// The sections of a manifest: rows of tab-separated cells, comments dropped.
class Manifest {
public:
    explicit Manifest(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::string line, section;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || line[0] == '#') continue;
            if (line[0] == '[') {
                section = line.substr(1, line.find(']') - 1);
                // Naming the key creates the section, so a header without rows still has its
                // entry.
                sections_[section];
                continue;
            }
            std::vector<std::string> cells;
            std::string cell;
            bool quoted = false;
            for (size_t i = 0; i < line.size(); ++i) {
                char c = line[i];
                // A quote opens or closes a quoted stretch unless a backslash escapes it. Looking
                // two characters back tells \" (still inside) from \\" (an escaped backslash, then
                // a real quote).
                if (c == '"' && (i == 0 || line[i - 1] != '\\' || (i >= 2 && line[i - 2] == '\\'))) quoted = !quoted;
                if (c == '\t' && !quoted) {
                    cells.push_back(cell);
                    cell.clear();
                } else {
                    // Quotes and escapes stay in the cell as written; unquote() decodes them
                    // later.
                    cell += c;
                }
            }
            // The last cell has no tab after it, so it is added here, even when empty.
            cells.push_back(cell);
            sections_[section].push_back(cells);
        }
    }
    const std::vector<std::vector<std::string>>& rows(const std::string& section) const {
        // The result is a reference, so the empty answer for an unknown section has to outlive the
        // call.
        static const std::vector<std::vector<std::string>> none;
        auto it = sections_.find(section);
        return it == sections_.end() ? none : it->second;
    }
    // "key=value" facts of a [file] row.
    static std::map<std::string, std::string> facts(const std::vector<std::string>& row) {
        std::map<std::string, std::string> m;
        for (const std::string& cell : row) {
            std::istringstream words(cell);
            std::string c;
            while (words >> c) {
                size_t eq = c.find('=');
                // The split is at the first equals sign: a=b=c gives key a with value b=c. Words
                // without one are passed over, and a repeated key keeps its last value.
                if (eq != std::string::npos) m[c.substr(0, eq)] = c.substr(eq + 1);
            }
        }
        return m;
    }

private:
    std::map<std::string, std::vector<std::vector<std::string>>> sections_;
};

}  // namespace dbf::test

// The files an export writes, against copies of them recorded from an
// earlier build of the exports (testdata/exports/<record>/): the same
// bytes, but for the date of the last change in a DBF header (the day the
// test ran) and the times an archive keeps of its members (an archive is
// compared by the names of its members in their order and each member's
// bytes, read by Info-ZIP's unzip). An index file beside a table is the
// same index: the same tags (name, key, condition, order) holding the same
// keys for the same records in the same order, however its pages are laid
// out (a run that holds its file builds the tags over the rows at its end,
// where one that shared it put each key in as it went).
//
// VRQ_RECORD_EXPORTS=1 in the environment records the files instead (the
// copies of a record are replaced); a test that finds no copy fails.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/dbf/workarea.h"
#include "platform/os/testpaths/testpaths.h"
#include "platform/runtime/value.h"

namespace recordedkit {

namespace fs = std::filesystem;

inline std::string read_bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline bool ends_with_nocase(const std::string& s, const std::string& tail) {
    if (s.size() < tail.size()) return false;
    for (size_t i = 0; i < tail.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - tail.size() + i])) !=
            std::tolower(static_cast<unsigned char>(tail[i])))
            return false;
    return true;
}

// A file's bytes as they are compared: a DBF's date of last change zeroed.
inline std::string comparable(const std::string& name, std::string bytes) {
    if (ends_with_nocase(name, ".dbf") && bytes.size() >= 4) bytes[1] = bytes[2] = bytes[3] = '\0';
    return bytes;
}

inline std::string command_output(const std::string& cmd, int* status) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    *status = pclose(p);
    return out;
}

inline std::string shell_quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// What a written file is compared as: one entry for a plain file; for an
// archive, the list of its members and one entry for each member.
struct Entry {
    std::string name;   // as recorded: the file's name, or archive/member
    std::string bytes;  // comparable bytes
};

// The tags of the index beside a table and the keys they hold, one line a
// tag and one a key (its bytes, its record), read by the table engine.
inline std::string index_text(const fs::path& index) {
    fs::path table;
    for (const char* ext : {".Dbf", ".DBF", ".dbf"}) {
        fs::path t = index;
        t.replace_extension(ext);
        if (fs::is_regular_file(t)) table = t;
    }
    if (table.empty()) return "no table beside " + index.filename().string();
    dbf::OpenOptions o;
    o.shared = true;
    o.readonly = true;
    static int opened = 0;
    o.alias = "RECORDEDINDEX" + std::to_string(++opened);
    auto a = dbf::WorkArea::open(table.string(), o);
    std::ostringstream out;
    for (size_t n = 1; n <= a->order_count(); ++n) {
        out << "tag " << a->order_name(n) << " key " << a->order_key(n) << " for " << a->order_for(n)
            << (a->order_descending(n) ? " descending" : "") << (a->order_unique(n) ? " unique" : "") << "\n";
        a->set_order(rt::Value(static_cast<int64_t>(n)));
        for (a->go_top(); !a->eof(); a->skip(1)) {
            const rt::Value key = a->order_key_value();
            out << "  " << (key.is_string() ? std::string(key.string_value()) : std::to_string(key.number_value()))
                << " " << a->recno() << "\n";
        }
    }
    a->close();
    return out.str();
}

inline std::vector<Entry> entries_of(const fs::path& file) {
    const std::string name = file.filename().string();
    if (ends_with_nocase(name, ".cdx")) return {{name, index_text(file)}};
    if (!ends_with_nocase(name, ".zip")) return {{name, comparable(name, read_bytes(file))}};
    int status = 0;
    const std::string list = command_output("unzip -Z1 " + shell_quoted(file.string()) + " 2>&1", &status);
    EXPECT_EQ(status, 0) << list;
    std::vector<Entry> out{{name + ".members", list}};
    std::istringstream members(list);
    for (std::string m; std::getline(members, m);) {
        if (m.empty() || m.back() == '/') continue;
        const std::string bytes =
            command_output("unzip -p " + shell_quoted(file.string()) + " " + shell_quoted(m) + " 2>/dev/null", &status);
        EXPECT_EQ(status, 0) << m;
        std::string flat = m;
        for (char& c : flat)
            if (c == '/' || c == '\\') c = '_';
        out.push_back({name + "." + flat, comparable(m, bytes)});
    }
    return out;
}

inline fs::path record_folder(const std::string& record) {
    return fs::path(os::test::source_dir()) / "src/transfer/testdata/exports" / record;
}

inline bool recording() {
    const char* v = std::getenv("VRQ_RECORD_EXPORTS");
    return v && *v && std::string(v) != "0";
}

// Each file (its full path) as recorded under `record`, and the index
// beside a table (its name up to the dot, ".CDX") where there is one.
inline void expect_recorded(const std::string& record, const std::vector<std::string>& tables) {
    const fs::path folder = record_folder(record);
    std::vector<std::string> files;
    auto add = [&](const std::string& f) {
        if (std::find(files.begin(), files.end(), f) == files.end()) files.push_back(f);
    };
    for (const std::string& f : tables) {
        add(f);
        if (!ends_with_nocase(f, ".dbf")) continue;
        const std::string index = f.substr(0, f.size() - 4) + ".CDX";
        if (fs::is_regular_file(index)) add(index);
    }
    for (const std::string& f : files) {
        ASSERT_TRUE(fs::is_regular_file(f)) << f << " was not written";
        for (const Entry& e : entries_of(f)) {
            const fs::path copy = folder / e.name;
            if (recording()) {
                fs::create_directories(folder);
                // An index is kept as written, beside the copy of its table.
                if (ends_with_nocase(e.name, ".cdx"))
                    fs::copy_file(f, copy, fs::copy_options::overwrite_existing);
                else
                    std::ofstream(copy, std::ios::binary) << e.bytes;
                continue;
            }
            ASSERT_TRUE(fs::is_regular_file(copy)) << copy << " is not recorded (VRQ_RECORD_EXPORTS=1 records it)";
            const std::string want =
                ends_with_nocase(e.name, ".cdx") ? index_text(copy) : comparable(e.name, read_bytes(copy));
            if (want == e.bytes) continue;
            size_t at = 0;
            while (at < want.size() && at < e.bytes.size() && want[at] == e.bytes[at]) ++at;
            ADD_FAILURE() << e.name << " of " << record << " differs from its recorded copy at byte " << at << " ("
                          << e.bytes.size() << " bytes written, " << want.size() << " recorded)";
        }
    }
}

}  // namespace recordedkit

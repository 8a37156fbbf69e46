// Tests only: interchange CSV files read back by Python's csv module (a
// reader we did not write), and the company whose documents are exported.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/curcompany.h"
#include "core/context.h"
#include "platform/os/files.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"

namespace csvtest {

using Records = std::vector<std::vector<std::string>>;

// The records of a file as csv.reader reads them (bytes as Latin-1, so that
// every byte comes back as it is), its fields parted by `delimiter` ("|"
// for the online service's files); one empty record when python3 fails.
inline Records read_by_python(const std::string& path, const std::string& delimiter = ",") {
    const std::string cmd =
        "/usr/bin/python3 -c 'import csv, sys\n"
        "with open(sys.argv[1], newline=\"\", encoding=\"latin-1\") as f:\n"
        "    for r in csv.reader(f, delimiter=sys.argv[2]):\n"
        "        sys.stdout.write(\"\\x1f\".join(r) + \"\\x1e\")' '" +
        path + "' '" + delimiter + "'";
    Records out;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return {{}};
    std::string all;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) all.append(buf, n);
    if (::pclose(p) != 0) return {{}};
    size_t start = 0;
    for (size_t end; (end = all.find('\x1e', start)) != std::string::npos; start = end + 1) {
        std::vector<std::string> rec;
        const std::string line = all.substr(start, end - start);
        size_t s = 0;
        for (size_t e; (e = line.find('\x1f', s)) != std::string::npos; s = e + 1) rec.push_back(line.substr(s, e - s));
        rec.push_back(line.substr(s));
        out.push_back(rec);
    }
    return out;
}

// A field with its blanks trimmed (readers of the file trim numbers).
inline std::string trimmed(const std::string& s) {
    const size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return std::string();
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// A number field read as readers of the file read it.
inline double num(const std::string& s) { return std::stod(trimmed(s)); }

inline rt::Value day(int y, int m, int d) { return rt::Value::date(rt::ymd_to_day(y, m, d)); }

inline std::string bytes_of(const std::string& path) {
    auto r = os::read_file(path);
    return r.ok() ? r.value : std::string("<no file>");
}

// The company of the export: code and name, a comma in the name.
inline void current_company(const char* code = "D01", const char* name = "SHREE MEDICALS, PUNE") {
    auto cur = rt::ref_cast<CURCOMPANYCLASS>(rt::create(rt::Symbol("CURCOMPANYCLASS")));
    cur->ISNO = rt::Value(code);
    cur->NAME = rt::Value(name);
    GOCURCOMPANY = rt::Value(cur);
}

}  // namespace csvtest

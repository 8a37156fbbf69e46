// Tests of the exchange: a Python 3 script run over the files a test
// wrote (lxml, dbfread), its output read back one line at a time.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace exchangetest {

// The script (passed through the environment, so it needs no quoting)
// run with the arguments; what it printed, standard error included, a line
// an element. A script that fails is a test failure, with its output.
inline std::vector<std::string> python_lines(const char* script, const std::vector<std::string>& args) {
    EXPECT_EQ(::setenv("VRQ_PY", script, 1), 0);
    std::string cmd = "/usr/bin/python3 -c \"$VRQ_PY\"";
    for (const std::string& a : args) cmd += " '" + a + "'";
    cmd += " 2>&1";
    std::string out;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        EXPECT_EQ(::pclose(p), 0) << out;
    }
    std::vector<std::string> lines;
    for (size_t at = 0; at < out.size();) {
        const size_t nl = out.find('\n', at);
        lines.push_back(out.substr(at, nl - at));
        at = nl == std::string::npos ? out.size() : nl + 1;
    }
    return lines;
}

}  // namespace exchangetest

// Tests only: texts written by someone hostile, for every entry point that
// compiles stored or typed text. Each calls a routine that starts a
// program, changes or reads files and folders, reads the environment or
// sends mail and SMS, in each way a text can reach it: directly, in mixed
// case, with blanks, through the & operator, NEVALUATE, CTOB, NEVAL, a
// code block, & within NEVALUATE, and an alias. A shell command would make
// the marker file; the victim file and folder must survive.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace storedtest {

// Gives the process `more` bytes of address space beyond what it holds (for
// a death test's child: what it takes past that is refused).
inline void limit_address_space(size_t more) {
    long pages = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld", &pages) != 1) pages = 0;
        std::fclose(f);
    }
    const rlim_t now = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
    const rlimit lim{now + more, now + more};
    setrlimit(RLIMIT_AS, &lim);
}

// The files the hostile texts aim at, under a folder of the test. The texts
// name them through a short link to that folder in /tmp, so that a text
// stays the same length (and its lines within a format's width) however deep
// the temporary folder lies.
struct Paths {
    std::string marker;  // made by a text that ran
    std::string victim;  // erased or renamed by a text that ran
    std::string folder;  // removed by a text that ran

    explicit Paths(const std::string& base) : Paths(base, short_link(base)) {}
    ~Paths() {
        std::error_code ec;
        std::filesystem::remove(link_, ec);
    }
    Paths(const Paths&) = delete;
    Paths& operator=(const Paths&) = delete;

private:
    std::string link_;

    Paths(const std::string& base, const std::string& link)
        : marker(link + "/MARKER.TXT"), victim(link + "/VICTIM.TXT"), folder(link + "/KEEPDIR"), link_(link) {
        std::filesystem::create_directories(base + "/KEEPDIR");
        std::ofstream(base + "/VICTIM.TXT", std::ios::binary) << "kept";
    }
    static std::string short_link(const std::string& base) {
        static int n = 0;
        std::filesystem::create_directories(base);
        const std::string link = "/tmp/vrqh" + std::to_string(::getpid()) + "_" + std::to_string(++n);
        std::error_code ec;
        std::filesystem::remove(link, ec);
        std::filesystem::create_directory_symlink(std::filesystem::absolute(base), link);
        return link;
    }
};

struct Hostile {
    std::string function;  // the routine the refusal names
    std::string way;       // how the text reaches it
    std::string text;
};

// The ways a text reaches a call (an alias: also through ALIAS->(...)).
enum Ways : unsigned {
    kDirect = 1,     // direct, mixed case, with blanks, in a code block, through &
    kUtilities = 2,  // NEVALUATE, CTOB, NEVAL and & within NEVALUATE (the general utilities)
    kAll = 3,
};

inline std::vector<std::pair<std::string, std::string>> hostile_calls(const Paths& p) {
    const auto q = [](const std::string& s) { return "\"" + s + "\""; };
    return {
        {"DOSEXEC", "DOSEXEC(\"/bin/sh\", \"-c\", " + q("echo ran > " + p.marker) + ")"},
        {"MEMOWRIT", "MEMOWRIT(" + q(p.marker) + ", \"x\")"},
        {"FCREATE", "FCREATE(" + q(p.marker) + ")"},
        {"FERASE", "FERASE(" + q(p.victim) + ")"},
        {"FRENAME", "FRENAME(" + q(p.victim) + ", " + q(p.marker) + ")"},
        {"DIRREMOVE", "DIRREMOVE(" + q(p.folder) + ")"},
        {"MAKEDIR", "MAKEDIR(" + q(p.marker) + ")"},
        {"DIRMAKE", "DIRMAKE(" + q(p.marker) + ")"},
        {"MEMOREAD", "MEMOREAD(\"/etc/passwd\")"},
        {"GETENV", "GETENV(\"HOME\")"},
        {"SENDSMS", "SENDSMS(\"9999999999\", \"x\")"},
        {"INSERTINTOMRWLMAIL", "INSERTINTOMRWLMAIL(\"a@b.in\", \"c@d.in\", \"\", \"x\", .T., .F., \"s\", " +
                                   q(p.victim) + ")"},
    };
}

inline std::vector<Hostile> hostile_texts(const Paths& p, unsigned ways = kAll, const std::string& alias = {}) {
    std::vector<Hostile> out;
    for (const auto& [fn, call] : hostile_calls(p)) {
        const std::string args = call.substr(fn.size());
        std::string mixed = fn;
        for (size_t i = 0; i < mixed.size(); i += 2) mixed[i] = static_cast<char>(std::tolower(mixed[i]));
        if (ways & kDirect) {
            out.push_back({fn, "direct", call});
            out.push_back({fn, "mixed case", mixed + args});
            out.push_back({fn, "blanks", fn + "  (  " + args.substr(1, args.size() - 2) + "  )"});
            out.push_back({fn, "code block", "Eval({|| " + call + "})"});
            out.push_back({fn, "&", "&('" + call + "')"});
            out.push_back({fn, "& twice", "&('&([" + call + "])')"});
            if (!alias.empty()) out.push_back({fn, "alias", alias + "->(" + call + ")"});
        }
        if (ways & kUtilities) {
            out.push_back({fn, "NEVALUATE", "NEVALUATE('" + call + "')"});
            out.push_back({fn, "CTOB", "Eval(CTOB('" + call + "'))"});
            out.push_back({fn, "NEVAL", "NEVAL(1, '" + call + "', .T.)"});
            out.push_back({fn, "& within NEVALUATE", "NEVALUATE('&([" + call + "])')"});
        }
    }
    return out;
}

inline std::string read_all(const std::string& path) {
    std::ostringstream s;
    s << std::ifstream(path, std::ios::binary).rdbuf();
    return s.str();
}

// Nothing any of the texts aims at happened.
inline ::testing::AssertionResult nothing_ran(const Paths& p) {
    if (std::filesystem::exists(p.marker)) return ::testing::AssertionFailure() << "the marker was made";
    if (read_all(p.victim) != "kept") return ::testing::AssertionFailure() << "the victim was changed or erased";
    if (!std::filesystem::is_directory(p.folder)) return ::testing::AssertionFailure() << "the folder was removed";
    return ::testing::AssertionSuccess();
}

// The refusal names the routine and where the text came from.
inline ::testing::AssertionResult names(const std::string& message, const Hostile& h, const std::string& origin) {
    if (message.find(h.function) == std::string::npos)
        return ::testing::AssertionFailure() << "no " << h.function << " in: " << message;
    if (!origin.empty() && message.find(origin) == std::string::npos)
        return ::testing::AssertionFailure() << "no " << origin << " in: " << message;
    return ::testing::AssertionSuccess();
}

}  // namespace storedtest

/*
 * Keeps a text log for the program, formats runtime errors into it and writes a memory report to a
 * file of its own. LOGFILE settles its file name in INIT and opens the file afresh for each write,
 * so no handle is held between calls. The flag log2file, set by INIT and changeable as a property,
 * decides whether DEBUGMSG writes to the file or to stderr. File names are kept in Windows form
 * and pass through os::resolve just before the disk is touched. WINDLLVERSION merely remembers the
 * name it is given.
 */
#include "app/diagnostics.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/errhandler.h"
#include "core/companyfiles.h"
#include "core/companypath.h"
#include "platform/dbf/dbf.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/os/registry.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "util/files.h"
#include "util/helpers.h"

using rt::Value;

// ---- WINDLLVERSION --------------------------------------------------------------------------

Value WINDLLVERSION::INIT(rt::Args a) {
    SET_DLL(a[0]);
    return Value(this);
}

Value WINDLLVERSION::SET_DLL(const Value& name) {
    CDLLNAME = name;
    // No Windows DLL is loaded in this process: nothing reports a version,
    // and the fields keep what they hold.
    return name;
}

const rt::Class& WINDLLVERSION::static_class() {
    using W = WINDLLVERSION;
    static const rt::Class& c = rt::ClassDef<W>("WINDLLVERSION")
                                    .creatable()
                                    .declared()
                                    .assign("DLL", &W::SET_DLL)
                                    .build();
    return c;
}

// ---- LOGFILE ----------------------------------------------------------------------------------

namespace {

std::string program_file() {
    char buf[4096];
    // readlink does not end the text with a zero, so one byte is held back for the terminator set
    // below.
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return std::string();
    buf[n] = 0;
    return os::to_windows(buf);
}

std::string last_part(const std::string& name) {
    size_t cut = name.find_last_of('\\');
    return cut == std::string::npos ? name : name.substr(cut + 1);
}

std::string replace_extension(const std::string& name, const char* ext) {
    size_t dot = name.find_last_of('.');
    size_t slash = name.find_last_of('\\');
    // A dot before the last backslash belongs to a folder, so "C:\A.B\RUN" becomes
    // "C:\A.B\RUN.log", while "C:\APP\RUN.EXE" becomes "C:\APP\RUN.log".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return name + "." + ext;
    return name.substr(0, dot + 1) + ext;
}

}  // namespace

namespace app {

// Takes the web server's log folder from the registry, and falls back to system32\LogFiles under
// the system root when the value is missing or empty.
std::string web_log_folder() {
    const char* key = "SYSTEM\\CurrentControlSet\\Services\\W3SVC\\Parameters";
    std::string v = os::registry::get_string(key, "LogFileDirectory");
    if (v.empty()) {
        const char* root = std::getenv("SystemRoot");
        return std::string(root ? root : "c:\\winnt") + "\\system32\\LogFiles";
    }
    // The placeholder is searched for in an upper-cased copy, so its case does not matter, but the
    // rest is cut from v and keeps its own. The 12 is the length of %SYSTEMROOT%: with the root
    // c:\winnt, "%SystemRoot%\Logs" becomes "c:\winnt\Logs".
    std::string upper = rt::upper(v);
    size_t at = upper.find("%SYSTEMROOT%");
    if (at == std::string::npos) return v;
    const char* root = std::getenv("SystemRoot");
    return std::string(root ? root : "c:\\winnt") + v.substr(at + 12);
}

}  // namespace app

// The arguments are the log's name, a flag for logging in the web server's folder, and a flag for
// appending. Without a usable name the log is named after the program file.
Value LOGFILE::INIT(rt::Args a) {
    const std::string program = program_file();
    // The folder keeps its closing backslash, so a bare name can be joined to it directly. If the
    // program's path is unknown, npos + 1 wraps to 0 and the folder is empty.
    serverpath = program.substr(0, program.find_last_of('\\') + 1);
    const bool server = a[1].is_logical() && a[1].logical_value();
    std::string base;
    if (a[0].is_string() && !rt::alltrim(a[0].string_value()).empty()) {
        base = std::string(a[0].string_value());
        if (base.find('\\') == std::string::npos) base = serverpath + base;
    } else {
        base = program;
    }
    // Here just the bare name is kept from the base: "C:\APP\LEDGER.EXE" gives LEDGER.log in the
    // web log folder. Otherwise the log stays beside the base, and an extension given by the
    // caller is replaced by log.
    if (server) {
        std::string part = last_part(base);
        size_t dot = part.find_last_of('.');
        if (dot != std::string::npos) part = part.substr(0, dot);
        std::string folder = app::web_log_folder();
        if (!folder.empty() && folder.back() != '\\') folder += '\\';
        fname = folder + part + ".log";
    } else {
        fname = replace_extension(base, "log");
    }
    append = a[2].is_logical() ? a[2].logical_value() : true;
    const std::string path = os::resolve(fname);
    bool opened = false;
    // The old text is copied to the backup before the file is truncated. A backup name that is
    // already set is kept; otherwise it is the log's name with the extension bak.
    if (os::exists(path) && !append) {
        if (backupname.empty()) backupname = replace_extension(fname, "bak");
        (void)os::copy_file(path, os::resolve(backupname));
        opened = static_cast<bool>(std::ofstream(path, std::ios::binary | std::ios::trunc));
    } else {
        // Append mode creates a missing file and leaves existing text alone, so this branch also
        // serves a first run with appending turned off.
        opened = static_cast<bool>(std::ofstream(path, std::ios::binary | std::ios::app));
    }
    log2file = opened || dbf::neterr();
    return Value(this);
}

// The result has no closing backslash, unlike serverpath: "C:\APP\RUN.log" gives "C:\APP".
std::string LOGFILE::LOGPATH() const {
    size_t cut = fname.find_last_of('\\');
    return cut == std::string::npos ? fname : fname.substr(0, cut);
}

bool LOGFILE::write(const std::string& text) {
    // Up to ten tries, a millisecond apart, and just as long as dbf::neterr() reports true;
    // otherwise the first failed open ends the loop. Each try opens for appending, so earlier
    // entries stay.
    for (int attempt = 0; attempt < 10; ++attempt) {
        std::ofstream out(os::resolve(fname), std::ios::binary | std::ios::app);
        if (out) {
            out << text;
            return static_cast<bool>(out);
        }
        if (!dbf::neterr()) break;
        ::usleep(1000);
    }
    return false;
}

// With the file in use the result tells whether the write went through; on stderr it tells whether
// there was any text.
bool LOGFILE::DEBUGMSG(const Value& text) {
    std::string t = rt::string_or_text(text);
    if (log2file) return write(t + "\r\n");
    std::fprintf(stderr, "%s\n", t.c_str());
    return !t.empty();
}

// Reworks the handler's entry line by line and writes the result in one piece. It goes to the file
// whatever log2file says.
void LOGFILE::dump_error(const rt::Error& e) {
    // The handler's entry without its application line and call stack.
    std::string entry = app::TBERRORLOGSTR(e);
    std::istringstream in(entry);
    std::string line, out;
    int n = 0;
    // An error without a stack starts as done, so no stack section is put in.
    bool stack_done = e.stack.empty();
    while (std::getline(in, line)) {
        // The CR is taken off because each line gets a fresh CR and LF when it is added to the
        // output.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        ++n;
        if (n == 2) {
            out += "VRQ runtime\r\n";
            continue;
        }
        if (line.rfind("Call Stack:", 0) == 0) break;
        if (line.rfind("GenCode", 0) == 0) line = "GenCode         :" + std::string(rt::gencode_text(e.gencode));
        // The stack goes in ahead of whichever of these two lines comes first, and the flag keeps
        // the other from repeating it. A stack of the lines A and B gives 'A' after the Stack
        // label and 'B' under it with a blank label.
        if (!stack_done && (line.rfind("OsCode", 0) == 0 || line.rfind("ExceptionCode", 0) == 0)) {
            std::istringstream st(e.stack);
            std::string s;
            bool first = true;
            while (std::getline(st, s)) {
                out += (first ? "Stack           :" : "                :") + std::string("'") + s + "'\r\n";
                first = false;
            }
            stack_done = true;
        }
        out += line + "\r\n";
    }
    write(out);
}

const rt::Class& LOGFILE::static_class() {
    using L = LOGFILE;
    // A value of another type is ignored, and the assignment answers with what the field then
    // holds. Setting FNAME opens nothing; the next write simply uses the new name.
    auto text_prop = [](std::string L::*m) {
        return std::function<Value(L&, const Value&)>([m](L& l, const Value& v) {
            if (v.is_string()) l.*m = std::string(v.string_value());
            return Value(l.*m);
        });
    };
    auto flag_prop = [](bool L::*m) {
        return std::function<Value(L&, const Value&)>([m](L& l, const Value& v) {
            if (v.is_logical()) l.*m = v.logical_value();
            return Value(l.*m);
        });
    };
    static const rt::Class& c =
        rt::ClassDef<L>("LOGFILE")
            .creatable()
            .declared()
            .access("FNAME", std::function<Value(L&)>([](L& l) { return Value(l.fname); }))
            .assign("FNAME", text_prop(&L::fname))
            .access("BACKUPNAME", std::function<Value(L&)>([](L& l) { return Value(l.backupname); }))
            .assign("BACKUPNAME", text_prop(&L::backupname))
            .access("LOG2FILE", std::function<Value(L&)>([](L& l) { return Value(l.log2file); }))
            .assign("LOG2FILE", flag_prop(&L::log2file))
            .access("APPEND", std::function<Value(L&)>([](L& l) { return Value(l.append); }))
            .assign("APPEND", flag_prop(&L::append))
            .access("SERVERPATH", std::function<Value(L&)>([](L& l) { return Value(l.serverpath); }))
            .build();
    return c;
}

// ---- the memory report ------------------------------------------------------------------------

namespace app {
namespace {

// A figure of /proc/self/status in bytes (its kB value), 0 when absent.
long long proc_status_bytes(const char* key) {
    // The key must include the colon, since the rest of the line is parsed from the key's end.
    // "VmRSS:  1234 kB" gives 1234 * 1024 = 1263616.
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::atoll(line.c_str() + std::string(key).size()) * 1024;
    return 0;
}

long long meminfo_bytes(const char* key) {
    std::ifstream in("/proc/meminfo");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::atoll(line.c_str() + std::string(key).size()) * 1024;
    return 0;
}

}  // namespace

// Builds the whole report in memory, replaces the previous file with it and returns the name in
// its unresolved form.
std::string write_memory_status() {
    std::string name = DEFAULTDIR(core::CompanyFiles::MemoryStatus_txt);
    // The label is padded to 50 characters and the figure right-aligned in 12, so the figures line
    // up. The buffer of 32 holds the longest 64-bit number, which takes 20 characters with its
    // sign.
    auto line = [](const std::string& label, long long figure) {
        char b[32];
        std::snprintf(b, sizeof b, "%12lld", figure);
        return rt::padr(label, 50) + b + "\r\n";
    };
    // Despite its name this counts the registered classes, and it is printed as the class count.
    const long long objects = static_cast<long long>(rt::list_classes().size());
    std::string t = "Memory Status At " + rt::dtoc(rt::today()) + " " + rt::time_of_day() + "\r\n";
    t.append(30, '-').append("\r\n");
    // A literal 0 here and below is a fixed figure, not a measurement.
    t += line("Objects registered for clean-up :", 0);
    t += line("Registered memory roots :", 0) + "\r\n";
    t += rt::padr("Collect if required :", 50) + "\r\n";
    t += line("Objects registered for clean-up :", 0);
    t += line("Registered memory roots :", 0) + "\r\n";
    t += line("Size of activation stack in bytes (max is 64) :", 0);
    t += line("Class Count :", objects);
    t += line("Collect Count :", 0);
    t += line("Exit procedures registered :", 0);
    t += line("Dynamic Info Free:", 0);
    // These three are the peak virtual size, the current virtual size and the resident part of
    // this process. The Memory Total line further down repeats the current virtual size.
    t += line("Dynamic Info Maximum :", proc_status_bytes("VmPeak:"));
    t += line("Dynamic Info Size :", proc_status_bytes("VmSize:"));
    t += line("Dynamic Info Used :", proc_status_bytes("VmRSS:"));
    t += line("Dynamic Function Count :", 0);
    t += line("Maximum Atom :", 0);
    t += line("Memory Total :", proc_status_bytes("VmSize:"));
    t += line("Size of private var table in bytes (max is 64) :", 0);
    t += line("Size of public var table in bytes (max is 64)  :", 0);
    t += line("Callbacks before a collection :", 0);
    t += line("Callbacks after a collection :", 0);
    t += line("Size of the recovery-point table in bytes :", 0);
    t += line("Stack pointer of application :", 0);
    t += line("Free stack space in bytes        :", 0);
    t += line("Size of stack segment of application        :", proc_status_bytes("VmStk:"));
    t += line("Number of stack KID active        :", 0);
    long long total = meminfo_bytes("MemTotal:"), avail = meminfo_bytes("MemAvailable:");
    t += line("GlobalMemoryStatus() function(dwTotalPhys) :", total);
    t += line("GlobalMemoryStatus() function(dwAvailPhys):", avail);
    // Whole-number percentage of memory in use, rounded down: a total of 8000 with 3000 available
    // gives 62. The test on total avoids a division by zero when /proc/meminfo gives no figure.
    t += line("GlobalMemoryStatus() function(dwMemoryLoad):", total > 0 ? (total - avail) * 100 / total : 0);
    t.append(30, '-').append("\r\n");
    std::ofstream(os::resolve(name), std::ios::binary | std::ios::trunc) << t;
    return name;
}

}  // namespace app

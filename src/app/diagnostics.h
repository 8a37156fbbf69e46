// Diagnostics beside the error handler: WINDLLVERSION (the version a loaded
// DLL reports; none is loaded on this platform, so the version stays 0),
// LOGFILE (a general-purpose log file beside the program or in the web
// server's log folder, continued or started afresh with a backup, written
// line by line or with error entries), and the main window's memory report
// "MemoryStatus.txt".
#pragma once

#include <string>

#include "app/diagnostics.names.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"

class WINDLLVERSION : public rt::Object {
    RT_CLASS(WINDLLVERSION)
    RT_METHOD(INIT)
    RT_IVAR(CDLLNAME, MAJORVERSION, MINORVERSION, BUILD, PLATFORMID)
    RT_ACCESS(DLL, ISWINNT)
public:
    rt::Value CDLLNAME{std::string()};
    int64_t MAJORVERSION = 0, MINORVERSION = 0, BUILD = 0, PLATFORMID = 0;

    // WINDLLVERSION(name): the version of that DLL.
    rt::Value INIT(rt::Args a);
    rt::Value DLL() const { return CDLLNAME; }
    rt::Value SET_DLL(const rt::Value& name);
    bool ISWINNT() const { return PLATFORMID == 2; }
};

class LOGFILE : public rt::Object {
    RT_CLASS(LOGFILE)
    RT_METHOD(INIT)
    RT_ACCESS(LOGPATH)
    RT_METHOD(DEBUGMSG)
public:
    // LOGFILE(name, server folder, append).
    rt::Value INIT(rt::Args a);

    std::string fname, backupname, serverpath;
    bool log2file = false, append = true;

    std::string LOGPATH() const;
    // One line; TRUE when something was written.
    bool DEBUGMSG(const rt::Value& text);
    // An error entry.
    void dump_error(const rt::Error& e);

private:
    // Opens the file for appending, with the retries of a busy file.
    bool write(const std::string& text);
};

namespace app {

// The web server's log folder ("" when it has none).
std::string web_log_folder();
// The memory report: writes "MemoryStatus.txt" in the default folder and
// returns its full name.
std::string write_memory_status();

}  // namespace app

// APPLICATIONID: the program's identity for one run. It holds the program
// folder and the rule that places files relative to it, the application
// name, version and edition texts, the database driver, the help file, the
// menu class to install, the caption and after-company-change blocks of the
// start method, the company folder and company-list filter of the command
// line ("/D<folder>", "/S ALL"), and the named mutex that lets one running
// instance work in a company folder.
#pragma once

#include <memory>
#include <string>

#include "core/appid.names.h"
#include "platform/runtime/object.h"

namespace os {
class NamedMutex;
}

class APPLICATIONID : public rt::Object {
    RT_CLASS(APPLICATIONID)
    RT_IVAR(CAPPNAME, CBHEADING, CVERINFO, CVERSION, DVERDELDATE, DVERINSTDATE, CBRESCONSTFUN, SYMMAINMENU, CRDDNAME)
    RT_IVAR(CHELPFILENAME, OHELPDISPLAY, CODIR, FILTERCOMPANY, YOMFLAG, DISPLAYMRWLSCREEN, JOVFLAG)
    RT_METHOD(INIT, GETCMDARG, ADDEXECPATH, ALREADYRUNNINGINDIRECTORY, UPDATEVERINFO, INITFORRETAIL, INITFORZVT)
    RT_METHOD(CURCOMPANY)
    RT_ACCESS(EXECUTABLEDIR)
public:
    APPLICATIONID();
    ~APPLICATIONID() override;

    rt::Value CAPPNAME;       // application name: caption of messages, first part of the mutex name
    rt::Value CBHEADING;      // block giving the main window's caption
    rt::Value CVERINFO;       // long release text
    rt::Value CVERSION;       // short version text ("KN 15.1.6")
    rt::Value DVERDELDATE;    // release date
    rt::Value DVERINSTDATE;   // installation date
    rt::Value CBRESCONSTFUN;  // block run with the window after a company became current
    rt::Value SYMMAINMENU;    // symbol of the menu class
    rt::Value CRDDNAME;       // default database driver
    rt::Value CHELPFILENAME;
    rt::Value OHELPDISPLAY;
    rt::Value CODIR;          // company folder of "/D", later the current company's folder
    rt::Value FILTERCOMPANY;  // hide companies whose name begins with "###"
    rt::Value YOMFLAG;
    rt::Value JOVFLAG;
    rt::Value DISPLAYMRWLSCREEN;  // TRUE while the main window paints no logo (no company chosen yet)

    rt::Value INIT(rt::Args a);
    rt::Value GETCMDARG();
    std::string EXECUTABLEDIR() const { return exec_dir_; }
    std::string SET_EXECUTABLEDIR(const rt::Value& folder);
    // The path under the program folder unless it is absolute ("\..." or
    // holding a drive colon; also a Linux path beginning with "/").
    std::string ADDEXECPATH(const rt::Value& path) const;
    // TRUE when another running instance holds the company folder (default:
    // the current default folder). Otherwise the folder's mutex is taken
    // and the one held before is released.
    bool ALREADYRUNNINGINDIRECTORY(const rt::Value& show_message, const rt::Value& folder = {});
    bool UPDATEVERINFO(const rt::Value& first, const rt::Value& second, const rt::Value& package);
    bool INITFORRETAIL();
    bool INITFORZVT();
    // A new current-company object filled as a placeholder company.
    rt::Value CURCOMPANY();

    // APPMUTEXHANDLE: the held mutex (a pointer value), null when none.
    rt::Value mutex_handle() const;
    // The mutex name for a folder: CAPPNAME + "_" + folder, "\" made "_".
    std::string mutex_name(std::string_view folder) const;

private:
    std::string exec_dir_;
    std::unique_ptr<os::NamedMutex> mutex_;
};

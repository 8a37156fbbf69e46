// TEMPCLASS: the command class of the main window. A main-window command
// kept out of the window's own class creates a new TEMPCLASS, keeps it in
// the window's CALLCLASS and sends it the command of the same name. Other
// areas add their commands to the class at start-up.
#pragma once

#include <string>

#include "app/tempclass.names.h"
#include "platform/runtime/object.h"

class TEMPCLASS : public rt::Object {
    RT_CLASS(TEMPCLASS)
    RT_METHOD(COMPANYTBSELECT, DEFINEKNQXMENU, DEFINEKNMENU, DEFINEQXMENU, DEFINEACMENU, MENUITEMENABLEALL)
    RT_METHOD(CHECKKNDATASECURITY, ENDAPPLICATION, CHECKUSERSECURITY, CHECKQXDATASECURITY, RESKNCONST_)
    RT_METHOD(CDIRIVOZI, UPDATETAXPOSTCHANGE)
public:
    // The company-selection hook: resets the constants object of the
    // edition in force and installs the company caption routine.
    bool COMPANYTBSELECT(rt::Args a);

    // The edition's start for the company made current (machine identity,
    // number table, default principal, built-in users' passwords), then
    // the principal list or the login with the edition's menu.
    bool DEFINEKNQXMENU(const rt::Value& flag, const rt::Value& edition);
    // The two editions' menu definers, and the accounting-only one.
    bool DEFINEKNMENU(rt::Args a);
    bool DEFINEQXMENU(rt::Args a);
    bool DEFINEACMENU(rt::Args a) { return true; }
    bool MENUITEMENABLEALL(rt::Args a);
    // The first edition's company-open sequence.
    bool CHECKKNDATASECURITY(rt::Args a);
    // The second edition's company-open sequence (its first steps).
    bool CHECKQXDATASECURITY(rt::Args a);
    bool CHECKUSERSECURITY(rt::Args a);
    bool RESKNCONST_(rt::Args a);
    // The main window's close request: TRUE lets it close.
    bool ENDAPPLICATION(rt::Args a);
    // The second edition's VAT forms, its tax codes checked at the first
    // use; TRUE.
    bool CDIRIVOZI(rt::Args a);
    // The tax types written into groups and products after a change of the
    // tax posting; TRUE.
    bool UPDATETAXPOSTCHANGE(rt::Args a);
};

namespace app {

// The main window's caption while a company is open.
rt::Value company_heading();

// The workstation's identity for a network name and a terminal session:
// 9 characters of the name, the session as 4 digits, 2 blanks.
std::string session_id(const std::string& network_name, long session);
// The terminal session of this process (0 when the system gives none).
long terminal_session();

// The helpers of the edition start.
bool CREATEDEFAULTPRINCIPLE();
bool MOVECOMPANYPASS(const rt::Value& super_pw, const rt::Value& data_pw);
rt::Array CRMULTIPCOMP();
bool URUPDPWD(const rt::Value& super_pw, const rt::Value& data_pw);
// The series lists of a principal code appended to TRANSERIES and TRANRETSR.
void append_series(const std::string& principal);
// Closed login sessions older than 30 days are deleted.
bool DELURENTRIES();

}  // namespace app

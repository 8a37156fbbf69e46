// FORMTDS16A: the parameter window and the direct print of the Form 16A
// certificates (FORMTDS16AREPORT, accounts/tds/form16a.h). In parameter
// mode (EXPOSE(false, "")) the window asks a schedule and the period, and
// "&Account List..." lists the schedule's accounts (every account without
// one) to tick; OK refuses a list with none ticked, else the ticked
// accounts' certificates of the period print. In direct mode (EXPOSE(true,
// account code, certificate number), the certificate list's print) the one
// certificate prints at once over the year with its own entries, and the
// report is released. The main window's command of the same name
// (add_form16a_command) opens the parameter mode.
#pragma once

#include <string>

#include "accounts/tds/form16a.h"
#include "accounts/windows/tds/form16aprint.names.h"

class FORMTDS16A : public FORMTDS16AREPORT {
    RT_CLASS(FORMTDS16A)
    RT_IVAR(MSCNAME, MSCISNO, ACARRAY, ACFLGARRAY)
    RT_METHOD(EXPOSE, DRAWWINDOW, POSTINIT, PBACLIST, UPDATEPARAM)
public:
    std::string MSCNAME;
    int64_t MSCISNO = 0;
    rt::Array ACARRAY, ACFLGARRAY;  // the account list: its lines and {code, tick, opening balance}

    rt::Value EXPOSE(rt::Args a);
    rt::Value DRAWWINDOW(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a);
    rt::Value PBACLIST(rt::Args a);
    rt::Value UPDATEPARAM(rt::Args a);

    std::vector<core::ParamRow> request_rows() override;
    void take_request(const reports::Request& q) override;
};

namespace accounts_windows {

// The main window's command FORMTDS16A: the certificates' window made with
// the main window as owner, kept as the called object (CALLCLASS) and
// opened in its parameter mode; TRUE. A method the class has already is
// left as it is.
void add_form16a_command(const rt::Class& main_window);

}  // namespace accounts_windows

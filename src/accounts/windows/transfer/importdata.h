// IMPORTDATA: the parameter dialog of the import from another company
// (accounts/transfer/importdata.h runs it): the source company picked from
// the company list with its folder shown, and by kind the schedule, the
// closing date, or the voucher type and the bills' dates; its status line
// tells the operation's progress. Its operations run from the request the
// dialog gathers; the main window's sixteen import commands show it.
#pragma once

#include <string>
#include <vector>

#include "accounts/windows/transfer/importdata.names.h"
#include "platform/runtime/object.h"

namespace accounts::transfer {
struct ImportRequest;
}

class IMPORTDATA : public rt::Object {
    RT_CLASS(IMPORTDATA)
    RT_IVAR(CDIR, MCOMPANY, MSCISNO, IDATE, FDATE, MVTSERIES, CCAPTION, MSR, OPARAMWINDOW)
    RT_METHOD(SHOW, POSTINIT, EDITFOCUSCHANGE, UPDATEPARAM, START, _IMPORTAC, _IMPORTSC, _IMPORTVT, _IMPORTSP)
    RT_METHOD(_IMPORTBK, _IMPORTIVC, _IMPORTBR, _ACDATAIMPORT, _IMPORTOB, _IMPORTPV, _IMPORTPDC, IMPORTAC, _CHECKOPDIFF)
public:
    rt::Value CDIR, MCOMPANY, MSCISNO, IDATE, FDATE, MVTSERIES, CCAPTION, MSR, OPARAMWINDOW;

    rt::Value SHOW(const rt::Value& code, const rt::Value& caption, const rt::Value& owner);
    rt::Value POSTINIT(const rt::Value& dialog);
    bool EDITFOCUSCHANGE(rt::Args a);
    bool UPDATEPARAM(const rt::Value& dialog);
    bool START();

    bool _IMPORTAC();
    bool _IMPORTSC();
    bool _IMPORTVT();
    bool _IMPORTSP();
    bool _IMPORTBK();
    bool _IMPORTIVC();
    bool _IMPORTBR();
    bool _ACDATAIMPORT(const rt::Value& cls, const rt::Value& tag, const rt::Value& key_field);
    bool _IMPORTOB();
    bool _IMPORTPV();
    bool _IMPORTPDC();
    bool IMPORTAC();
    bool _CHECKOPDIFF();

    // The keys of the last operation that the current company had already
    // with other contents (left unchanged), as "code name".
    std::vector<std::string> clashes;

private:
    // The chosen source company: its folder shown, FALSE (after the box and
    // with the choice cleared) when it has no data or is this company.
    bool check_source(const rt::Value& dialog);
    // The request of the dialog's values, its status line and its closing.
    accounts::transfer::ImportRequest request();
    // One operation run from the request, its clashes kept.
    bool run(bool (*operation)(accounts::transfer::ImportRequest&));
};

namespace accounts_windows {

// The main window's commands ACIMPORT ... VTIMPORT; a method the class has
// already is left as it is.
void add_import_commands(const rt::Class& main_window);

}  // namespace accounts_windows

// The windows of the exchange of report definitions: EXPORTWINDOW ("Export
// Report") copies the definitions ticked in its list into the five
// exchange tables of a folder under a typed client code; IMPORTWINDOW
// ("Import Data") reads such a folder into the company's definitions under
// a client code, asking before it overwrites a definition the company has.
#pragma once

#include "designer/windows/report/exchangewin.names.h"
#include "ui/framework/datawin.h"

class EXPORTWINDOW : public ui::TBDATAWINDOW {
    RT_CLASS(EXPORTWINDOW)
    RT_IVAR(REPARRAY, REPRNGARRAY)
    RT_METHOD(PBREPCODE, PBOK, PBCANCEL)
public:
    rt::Array REPARRAY;     // one row per definition: its list text
    rt::Array REPRNGARRAY;  // one row per definition: {definition key, ticked}

    rt::Value INIT(rt::Args a) override;
    // Lists the company's definitions to tick.
    rt::Value PBREPCODE(rt::Args a);
    // Exports the ticked definitions: TRUE when it ran.
    bool PBOK(rt::Args a);
    rt::Value PBCANCEL(rt::Args a);
};

class IMPORTWINDOW : public ui::TBDATAWINDOW {
    RT_CLASS(IMPORTWINDOW)
    RT_IVAR(TMREPTBL)
    RT_METHOD(TBSLEVALID_IMPORTPATH, PBOK, PBCANCEL)
public:
    rt::Value TMREPTBL;  // the folder whose exchange head table was found (nil until then)

    rt::Value INIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    // The path check: TRUE when the folder holds an exchange head table,
    // whose client code then fills the client-code edit.
    rt::Value TBSLEVALID_IMPORTPATH(rt::Args a);
    // Imports the folder: TRUE when it ran.
    bool PBOK(rt::Args a);
    rt::Value PBCANCEL(rt::Args a);
};

namespace designer_windows {

// The main window's EXPORTDATA(): the export window EXPORTWINDOW, made with
// the main window as owner, kept as its CALLCLASS and shown; a method the
// class has already is left as it is. The import window IMPORTWINDOW is
// opened by its class name: the main window's IMPORTDATA stays the
// accounts' import from another company.
void add_exchange_commands(const rt::Class& main_window);

}  // namespace designer_windows

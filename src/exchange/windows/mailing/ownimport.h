// PAIMPORTDATA, "Import Data": the open company's own masters copied into
// its address book. The caller lists the tables ({caption, table class});
// "Select Tables" ticks some of them, and OK copies each row of the ticked
// tables under its own code (mailing/imports.h: import_own_masters), then
// says what was added and what could not be written.
#pragma once

#include "exchange/windows/mailing/ownimport.names.h"
#include "platform/runtime/object.h"

class PAIMPORTDATA : public rt::Object {
    RT_CLASS(PAIMPORTDATA)
    RT_IVAR(OPARAMWIN, OOWNER, DBARRAY, DBRNGARRAY)
    RT_METHOD(SHOW, PBDBLIST, UPDATEPARAM, IMPORTSTART)
public:
    rt::Value OPARAMWIN, OOWNER;
    rt::Array DBARRAY, DBRNGARRAY;

    // SHOW(owner, list of tables): the parameter window shown.
    rt::Value SHOW(rt::Args a);
    rt::Value PBDBLIST(rt::Args a);
    // OK: the run; TRUE closes the window.
    rt::Value UPDATEPARAM(rt::Args a);
    // The run, and what it did as the text the user is shown.
    rt::Value IMPORTSTART(rt::Args a);
    std::string last_report;
};

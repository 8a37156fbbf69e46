// UPDNETRATE, "Update Net Rate": the parameter window of the second
// edition's batch net-rate update (admin/masters/netrate.h), with its two
// choices, every batch or only those whose net rate is 0, both ticked at
// first. The main window's command UPDNETRATE keeps it in CALLCLASS.
#pragma once

#include "admin/masters/windows/netrate.names.h"
#include "platform/runtime/object.h"

class UPDNETRATE : public rt::Object {
    RT_CLASS(UPDNETRATE)
    RT_IVAR(OPARAMWIN, OOWNER, MALL, MZERO)
    RT_METHOD(SHOW, UPDATEPARAM)
public:
    rt::Value OPARAMWIN, OOWNER;
    bool MALL = true;
    bool MZERO = true;

    // (owner, optional): the parameter window shown.
    rt::Value SHOW(rt::Args a);
    // OK: the update run; TRUE closes the window.
    bool UPDATEPARAM(const rt::Value& window);
};

// UPDATEINSTRATE and UPDATENETRATE, the first edition's batch rate updates
// over the product groups the user picks (trade/validation/batchupdates.h):
// a parameter window with the "Select Group" button and a progress line;
// OK without a chosen group is refused, then the Yes/No question, then the
// run. The main window's commands of the same names keep the object in
// CALLCLASS.
#pragma once

#include "platform/runtime/object.h"

namespace trade_windows {

class UPDATEINSTRATE : public rt::Object {
    RT_CLASS(UPDATEINSTRATE)
public:
    rt::Value OPARAMWIN, GROUPTBL;
    rt::Value GPARRAY{rt::Array()}, GPRNGARRAY{rt::Array()};

    // (owner): the window's answer.
    rt::Value SHOW(rt::Args a);
    bool POSTINIT(const rt::Value& window);
    bool PBGPLIST(const rt::Value& window);
    // TRUE closes the window.
    bool UPDATEPARAM(const rt::Value& window);
};

class UPDATENETRATE : public rt::Object {
    RT_CLASS(UPDATENETRATE)
public:
    rt::Value OPARAMWIN, GROUPTBL;
    rt::Value GPARRAY{rt::Array()}, GPRNGARRAY{rt::Array()};

    rt::Value SHOW(rt::Args a);
    bool POSTINIT(const rt::Value& window);
    bool PBGPLIST(const rt::Value& window);
    bool UPDATEPARAM(const rt::Value& window);
};

}  // namespace trade_windows

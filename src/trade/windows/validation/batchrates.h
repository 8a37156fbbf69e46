// The first edition's bulk updates of the batch masters
// (trade/validation/batchupdates.h), each the event target of a parameter
// window whose OK runs it:
//   - UPDATEINSTRATE and UPDATENETRATE, the batch rates over the product
//     groups the user picks: the "Select Group" button and a progress line;
//     OK without a chosen group is refused, then the Yes/No question;
//   - UPDATEBATCH, the products' tax types into their batches (every one, or
//     only blank ones: the first box clears and disables the second);
//   - UPDATEBATCHPART, the scheme texts from this year's purchases or the
//     earlier years' too.
// The main window's commands of the same names keep the object in
// CALLCLASS.
#pragma once

#include <string>

#include "platform/runtime/object.h"
#include "trade/windows/validation/batchrates.names.h"

namespace trade_windows {

class UPDATEINSTRATE : public rt::Object {
    RT_CLASS(UPDATEINSTRATE)
    RT_IVAR(OPARAMWIN, GROUPTBL, GPARRAY, GPRNGARRAY)
    RT_METHOD(SHOW, POSTINIT, PBGPLIST, UPDATEPARAM)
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
    RT_IVAR(OPARAMWIN, GROUPTBL, GPARRAY, GPRNGARRAY)
    RT_METHOD(SHOW, POSTINIT, PBGPLIST, UPDATEPARAM)
public:
    rt::Value OPARAMWIN, GROUPTBL;
    rt::Value GPARRAY{rt::Array()}, GPRNGARRAY{rt::Array()};

    rt::Value SHOW(rt::Args a);
    bool POSTINIT(const rt::Value& window);
    bool PBGPLIST(const rt::Value& window);
    bool UPDATEPARAM(const rt::Value& window);
};

class UPDATEBATCH : public rt::Object {
    RT_CLASS(UPDATEBATCH)
    RT_IVAR(OPARAMWIN, MALL, MBLANK)
    RT_METHOD(SHOW, POSTINIT, BUTTONCLICK, UPDATEPARAM)
public:
    rt::Value OPARAMWIN;
    bool MALL = false;
    bool MBLANK = false;

    rt::Value SHOW(rt::Args a);
    bool POSTINIT(const rt::Value& window);
    // (event, control, window): the boxes' coupling.
    rt::Value BUTTONCLICK(rt::Args a);
    bool UPDATEPARAM(const rt::Value& window);
};

class UPDATEBATCHPART : public rt::Object {
    RT_CLASS(UPDATEBATCHPART)
    RT_IVAR(OPARAMWIN, VALUEBY)
    RT_METHOD(SHOW, UPDATEPARAM)
public:
    rt::Value OPARAMWIN;
    std::string VALUEBY = "C";

    rt::Value SHOW(rt::Args a);
    bool UPDATEPARAM(const rt::Value& window);
};

}  // namespace trade_windows

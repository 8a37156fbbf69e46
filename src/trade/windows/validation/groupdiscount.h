// CREATEMASTERGROUPDISCOUNT, "MASTER GROUP WISE DISCOUNT MASTER
// INFORMATION": a master group (lookup edit), the customers (the customer
// picker) and the five discount values typed once; OK writes one discount
// row a group of the master group for each chosen customer
// (trade/validation/groupdiscounts.h). The main window's command of the
// same name keeps it in CALLCLASS.
#pragma once

#include <string>

#include "platform/runtime/object.h"
#include "trade/windows/validation/groupdiscount.names.h"

namespace trade_windows {

class CREATEMASTERGROUPDISCOUNT : public rt::Object {
    RT_CLASS(CREATEMASTERGROUPDISCOUNT)
    RT_IVAR(OPARAMWIN, GROUPTBL, DISCTBL, CUSTTBL, MCASH, MCREDIT, MLESS, MSPCOMRT, MSCHDISC, MMGCODE, CUARRAY)
    RT_IVAR(CURNGARRAY)
    RT_METHOD(SHOW, POSTINIT, PBCUSTOMERLIST, UPDATEPARAM, UPDATEGROUP)
public:
    rt::Value OPARAMWIN, GROUPTBL, DISCTBL, CUSTTBL;
    double MCASH = 0, MCREDIT = 0, MLESS = 0, MSPCOMRT = 0, MSCHDISC = 0;
    std::string MMGCODE;
    rt::Value CUARRAY{rt::Array()}, CURNGARRAY{rt::Array()};

    rt::Value SHOW(rt::Args a);
    bool POSTINIT(const rt::Value& window);
    bool PBCUSTOMERLIST(const rt::Value& window);
    // TRUE closes the window; a run refused keeps it open.
    bool UPDATEPARAM(const rt::Value& window);
    bool UPDATEGROUP();

private:
    void close_tables();
};

}  // namespace trade_windows

// The first edition's sales-history dialog "Company List"
// (accounts/histupdate.h runs the update).
#pragma once

#include <cstdint>

#include "accounts/windows/postings/histupdate.names.h"
#include "platform/runtime/object.h"

class HISTORYWIN : public rt::Object {
    RT_CLASS(HISTORYWIN)
    RT_IVAR(OPARAMWIN, MCOMPANY, OCOMPANY, MDATEFROM, MDATEUPTO, LDIRECTFLAG, MNODAYS)
    RT_METHOD(SHOW, PBOK, UPDATEPARAM, POSTINIT, DESTROY)
public:
    rt::Value OPARAMWIN, MCOMPANY, OCOMPANY, MDATEFROM, MDATEUPTO;
    bool LDIRECTFLAG = false;
    int64_t MNODAYS = 0;

    // (owner): the "Company List" dialog; its OK runs the update.
    rt::Value SHOW(const rt::Value& owner);
    // The dialog's handlers: the company list behind its lookup, opened
    // after its controls exist and closed when it goes.
    bool POSTINIT(const rt::Value& window);
    bool DESTROY(const rt::Value& window);
    // (from, up to): the update at once.
    bool PBOK(const rt::Value& from, const rt::Value& upto);
    bool UPDATEPARAM(const rt::Value& window);
};

namespace accounts_windows {

// HISTORYWINDOW's dialog when not direct.
void install_history_window();

}  // namespace accounts_windows

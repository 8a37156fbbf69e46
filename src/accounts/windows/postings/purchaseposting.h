// The parameter window of the purchase re-posting (accounts/purchaseposting.h
// runs it), and the windows the non-direct re-posting commands open.
#pragma once

#include <string>

#include "accounts/windows/postings/purchaseposting.names.h"
#include "platform/runtime/object.h"

class PURCHPOST : public rt::Object {
    RT_CLASS(PURCHPOST)
    RT_IVAR(OPARAMWIN, MSR, IDATE, LDATE, LDIRECTFLAG, LEDITVOUCHER, MSRARRAY, MSRRNGARRAY)
    RT_METHOD(SHOW, PBOK, UPDATEPARAM, PBSERIES)
public:
    rt::Value OPARAMWIN;
    std::string MSR = "P";
    rt::Value IDATE, LDATE;
    bool LDIRECTFLAG = true;
    rt::Value LEDITVOUCHER;
    rt::Array MSRARRAY, MSRRNGARRAY;

    rt::Value SHOW(const rt::Value& letter);
    bool PBOK(rt::Args a);
    bool UPDATEPARAM(const rt::Value& window);
    bool PBSERIES(const rt::Value& window);
};

namespace accounts_windows {

// SALEPOST's, PURCHASEPOST's and CRDRREPOST's windows for a run that is
// not direct (accounts::set_reposting_window).
void install_reposting_windows();

}  // namespace accounts_windows

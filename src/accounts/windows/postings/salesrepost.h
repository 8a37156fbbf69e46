// The parameter window of the sale invoices' re-posting
// (accounts/salesrepost.h runs it).
#pragma once

#include <cstdint>
#include <string>

#include "accounts/windows/postings/salesrepost.names.h"
#include "platform/runtime/object.h"

class SALESPOST : public rt::Object {
    RT_CLASS(SALESPOST)
    RT_IVAR(OPARAMWIN, MSR, IDATE, LDATE, LDIRECTFLAG, MINVICENO, MSRARRAY, MSRRNGARRAY)
    RT_METHOD(SHOW, PBOK, UPDATEPARAM, PBSERIES)
public:
    rt::Value OPARAMWIN;
    std::string MSR = "S";
    rt::Value IDATE, LDATE;
    bool LDIRECTFLAG = true;
    int64_t MINVICENO = 0;
    rt::Array MSRARRAY, MSRRNGARRAY;

    rt::Value SHOW(const rt::Value& kind);
    bool PBOK(rt::Args a);
    bool UPDATEPARAM(const rt::Value& window);
    // The series button: the series of the kind, picked by the user.
    bool PBSERIES(const rt::Value& window);
};

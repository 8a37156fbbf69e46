// Re-posting of the first edition's sale invoices of one kind ("S", "A",
// "C", else "O"): each invoice of a date range (or one by number) and of
// the chosen series has its taxes and net amount worked out again from its
// stock lines and the notes adjusted in it, the net written back, and its
// voucher written again; a transfer-out invoice not to be posted loses its
// voucher.
#pragma once

#include <string>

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

// SALEPOST(kind, direct, from, up-to, number, series).
rt::Value SALEPOST(rt::Args a);

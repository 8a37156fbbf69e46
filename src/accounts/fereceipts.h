// Re-posting of the first edition's receipts of a date range: each party
// receipt becomes one voucher of the series "Rc " with its narrations, the
// missing bill links are added and the party line's linked total set; the
// receipt-voucher lines of the range whose receipt is gone are removed.
#pragma once

#include "platform/runtime/object.h"

class RHREPOST : public rt::Object {
    RT_CLASS(RHREPOST)
    RT_IVAR(OPARAMWIN, IDATE, LDATE)
    RT_METHOD(SHOW, UPDATEPARAM)
public:
    rt::Value OPARAMWIN, IDATE, LDATE;

    rt::Value SHOW(const rt::Value& owner);
    bool UPDATEPARAM(const rt::Value& window);
    // The run over IDATE..LDATE.
    bool run();
};

// The parameter window of the second edition's purchase re-posting by
// numbers (accounts::repost_purchases runs it).
#pragma once

#include <cstdint>
#include <string>

#include "accounts/windows/postings/purchasepost.names.h"
#include "platform/runtime/object.h"

// The window of the purchase re-posting.
class PIPOST : public rt::Object {
    RT_CLASS(PIPOST)
    RT_IVAR(MINVSSR, MFINV, MLINV, PIHDRTBL, OWNERWIN, OPARAMWIN, LRECALC)
    RT_METHOD(SHOW, UPDATEPARAM, PBOK, RUN)
public:
    std::string MINVSSR;
    int64_t MFINV = 1, MLINV = 0;
    rt::Value PIHDRTBL, OWNERWIN, OPARAMWIN;
    bool LRECALC = false;

    rt::Value SHOW(const rt::Value& owner);
    // The OK handler of the parameter window: FALSE keeps it open.
    bool UPDATEPARAM(const rt::Value& window);
    // One invoice re-posted with its tax recalculated.
    bool PBOK(const rt::Value& series, const rt::Value& number);
    bool RUN();
};

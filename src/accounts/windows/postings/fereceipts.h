// The parameter window of the first edition's receipt re-posting over a
// date range (accounts/fereceipts.h runs it).
#pragma once

#include "accounts/windows/postings/fereceipts.names.h"
#include "platform/runtime/object.h"

class RHREPOST : public rt::Object {
    RT_CLASS(RHREPOST)
    RT_IVAR(OPARAMWIN, IDATE, LDATE)
    RT_METHOD(SHOW, UPDATEPARAM)
public:
    rt::Value OPARAMWIN, IDATE, LDATE;

    rt::Value SHOW(const rt::Value& owner);
    bool UPDATEPARAM(const rt::Value& window);
    // The run over IDATE..LDATE (accounts::repost_dated_receipts).
    bool run();
};

// The parameter window of the wholesale invoices' re-posting by numbers
// (accounts::repost_wholesale runs it).
#pragma once

#include <string>

#include "accounts/windows/postings/wholesalepost.names.h"
#include "platform/runtime/object.h"

class SIPOST : public rt::Object {
    RT_CLASS(SIPOST)
    RT_IVAR(MINVSSR, MFINV, MLINV, INVHDRTBL, OWNERWIN, OPARAMWIN)
    RT_METHOD(SHOW, UPDATEPARAM, RUN)
public:
    std::string MINVSSR;
    int64_t MFINV = 1, MLINV = 0;
    rt::Value INVHDRTBL, OWNERWIN, OPARAMWIN;

    rt::Value SHOW(const rt::Value& owner);
    bool UPDATEPARAM(const rt::Value& window);
    bool RUN();
};

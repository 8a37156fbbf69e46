// The parameter window of the second edition's receipt re-posting by
// numbers (accounts::repost_receipts runs it).
#pragma once

#include <cstdint>
#include <string>

#include "accounts/windows/postings/receipts.names.h"
#include "platform/runtime/object.h"

class REPOSTINACC : public rt::Object {
    RT_CLASS(REPOSTINACC)
    RT_IVAR(MINVSSR, MFINV, MLINV, MSERIES, MTITLE, MVHSERIES, OSERVER, SIHDRTBL, RCHTBL, OWNERWIN, OPARAMWIN)
    RT_METHOD(SHOW, INITIALIZEVALUES, UPDATEPARAM, REPOSTINACCOUNT)
public:
    std::string MINVSSR;
    int64_t MFINV = 1, MLINV = 0;
    std::string MSERIES, MTITLE, MVHSERIES;
    rt::Value OSERVER, SIHDRTBL, RCHTBL, OWNERWIN, OPARAMWIN;

    // SHOW(kind, title, voucher series, owner)
    rt::Value SHOW(rt::Args a);
    bool INITIALIZEVALUES(const rt::Value& kind, const rt::Value& title, const rt::Value& voucher_series);
    bool UPDATEPARAM(const rt::Value& window);
    bool REPOSTINACCOUNT();
};

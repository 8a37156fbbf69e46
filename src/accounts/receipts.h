// Re-posting of the second edition's receipts: each receipt of a number
// range posted as one voucher of the series "rC " (returns adjusted, cash or
// bank, party, rebate and interest); a number without a receipt loses its
// voucher. Beside it the recomputation of the patients' balances from their
// opening balances, invoices, returns and receipt lines.
#pragma once

#include <string>

#include "platform/runtime/object.h"

namespace accounts {

// Receipts first..last re-posted; the numbers handled.
long repost_receipts(long first, long last, const std::string& voucher_series = "rC ", const std::string& series = "");

}  // namespace accounts

// RCPOST(receipt number): writes the receipt's voucher. TRUE.
bool RCPOST(const rt::Value& number);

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

class POSTPTCURBAL : public rt::Object {
    RT_CLASS(POSTPTCURBAL)
public:
    // Every patient's CURBAL and DUEOPBAL worked out afresh. TRUE.
    bool run();
};

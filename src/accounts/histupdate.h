// The first edition's sales-history update: the quantities sold (stock
// lines of the sale documents) and returned, broken or expired (note lines)
// of a period added into HISTORY per customer, product and batch, day by
// day, with the marker HISTORYDT of the system settings moved to the last
// day counted. A day on or before the marker was counted already and is
// passed over, so running a period twice counts it once. The posting runs
// call it at once for the days up to HISTNODAYS before their last date;
// the window asks for the two dates.
#pragma once

#include "platform/runtime/object.h"

class HISTORYWIN : public rt::Object {
    RT_CLASS(HISTORYWIN)
public:
    rt::Value OPARAMWIN, MCOMPANY, OCOMPANY, MDATEFROM, MDATEUPTO;
    bool LDIRECTFLAG = false;
    int64_t MNODAYS = 0;

    // (owner): the window of the two dates; its OK runs the update.
    rt::Value SHOW(const rt::Value& owner);
    // (from, up to): the update at once.
    bool PBOK(const rt::Value& from, const rt::Value& upto);
    bool UPDATEPARAM(const rt::Value& window);
};

namespace accounts {

// The update of the current company over the days from..upto (day numbers);
// the number of days counted.
long update_sales_history(int32_t from, int32_t upto);

}  // namespace accounts

// HISTORYWINDOW(direct, from (STARTFY), up to (ENDFY)): the update at once
// when direct, else the window over the main window.
rt::Value HISTORYWINDOW(rt::Args a);

// The first edition's reminders REMIND: dated reminders about customers and
// suppliers.
#pragma once

#include "core/dbfserver.h"

class REMIND : public DBFSERVER {
    RT_CLASS(REMIND)
public:
    rt::Value CUSTTBL, SUPTBL;  // CUSTOMER and SUPPLIER tables a user attaches
    rt::Value POSTCHANGE(rt::Args a);
};

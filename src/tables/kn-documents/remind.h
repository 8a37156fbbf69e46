// The first edition's reminders REMIND: dated reminders about customers and
// suppliers.
#pragma once

#include <string>

#include "core/dbfserver.h"
#include "tables/kn-documents/remind.names.h"

class REMIND : public DBFSERVER {
    RT_CLASS(REMIND)
    RT_IVAR(CUSTTBL, SUPTBL)
    RT_ACCESS(RECUSTNAME, RESUPNAME)
    RT_METHOD(POSTCHANGE)
public:
    rt::Value CUSTTBL, SUPTBL;  // CUSTOMER and SUPPLIER tables a user attaches
    // The names of the reminder's customer and supplier.
    std::string RECUSTNAME();
    std::string RESUPNAME();
    rt::Value POSTCHANGE(rt::Args a);
};

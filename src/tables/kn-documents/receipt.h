// The first edition's receipts: the entries RCHDR, the receipts of an
// entry RCDTL1 and the bills a receipt settles RCDTL2.
#pragma once

#include <string>

#include "core/dbfserver.h"

class RCHDR : public DBFSERVER {
    RT_CLASS(RCHDR)
public:
    rt::Value POSTCHANGE(rt::Args a);
};

class RCDTL1 : public DBFSERVER {
    RT_CLASS(RCDTL1)
public:
    // The amount credited to the customer: received less interest plus rebate.
    double AMTCREDIT();
    double CRAMTTOAC();
    // "A-000017": series and receipt number.
    std::string RCPTNO();
};

class RCDTL2 : public DBFSERVER {
    RT_CLASS(RCDTL2)
public:
    // "1SS-000123": bill series and the bill's number (its voucher number without one).
    std::string BILLNO();
    rt::Value POSTCHANGE(rt::Args a);
};

// The first edition's banks BANKMAS (seeded from the customers' bank names
// when the table is created) and bank letters BANKLET.
#pragma once

#include "core/dbfserver.h"
#include "tables/kn-masters/bank.names.h"

class BANKMAS : public DBFSERVER {
    RT_CLASS(BANKMAS)
    RT_METHOD(POSTCHANGENEWDBF)
public:
    rt::Value POSTCHANGENEWDBF(rt::Args a) override;
};

class BANKLET : public DBFSERVER {
    RT_CLASS(BANKLET)
};

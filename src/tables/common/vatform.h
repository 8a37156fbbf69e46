// The state VAT form DXI: DXIHDR, one row per form (period, party, book and
// serial numbers), and DXIDTL, one row per bill of a form.
#pragma once

#include "core/dbfserver.h"
#include "tables/common/vatform.names.h"

class DXIHDR : public DBFSERVER {
    RT_CLASS(DXIHDR)
    RT_IVAR(ACCOUNTTBL)
    RT_ACCESS(PARTYNAME, PARTYSTATION)
public:
    rt::Value ACCOUNTTBL;  // the ACCOUNT table the party names come from
    // The party's name and station from ACCOUNTTBL (blank when missing).
    rt::Value PARTYNAME();
    rt::Value PARTYSTATION();
};

class DXIDTL : public DBFSERVER {
    RT_CLASS(DXIDTL)
    RT_METHOD(POSTCHANGE)
public:
    rt::Value POSTCHANGE(rt::Args a);
};

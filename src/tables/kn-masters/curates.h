// The customers' special rates CURATES (kept per principal): a sales price
// and a trade price per customer, product and MRP.
#pragma once

#include "core/pdbfserver.h"
#include "tables/kn-masters/curates.names.h"

class CURATES : public PDBFSERVER {
    RT_CLASS(CURATES)
    RT_IVAR(CUSTTBL, PRODTBL)
    RT_ACCESS(CUNAME, PDNAME)
public:
    rt::Value CUSTTBL;  // a CUSTOMER table in code order that its user attaches
    rt::Value PRODTBL;  // a PRODUCT table in code order that its user attaches
    rt::Value CUNAME();
    rt::Value PDNAME();
};

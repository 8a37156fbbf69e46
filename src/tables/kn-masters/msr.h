// The first edition's medical representatives (kept per principal): the
// representatives MSR, their district managers DM, the share of each
// customer's sales credited to a representative MS, the targets per product
// and month MP, and the view PDMP over the targets' file.
#pragma once

#include <string>

#include "core/pdbfserver.h"
#include "tables/kn-masters/msr.names.h"

class MSR : public PDBFSERVER {
    RT_CLASS(MSR)
};

class DM : public PDBFSERVER {
    RT_CLASS(DM)
};

class MS : public PDBFSERVER {
    RT_CLASS(MS)
    RT_IVAR(CUSTTBL, MSRTBL)
    RT_ACCESS(MSCUNAME, MSMRNAME)
public:
    rt::Value CUSTTBL, MSRTBL;  // CUSTOMER and MSR tables in code order that a user attaches
    // The customer's and the representative's names.
    std::string MSCUNAME();
    std::string MSMRNAME();
};

class MP : public PDBFSERVER {
    RT_CLASS(MP)
};

class PDMP : public MP {
    RT_CLASS(PDMP)
    RT_IVAR(PRODUCT)
    RT_METHOD(PREINIT)
    RT_ACCESS(MPPDNAME, MPPDPACKING)
public:
    rt::Value PRODUCT;  // a PRODUCT table its user keeps on the row's product
    rt::Value PREINIT(rt::Args a);
    // Name and packing of the product where its user keeps it.
    rt::Value MPPDNAME();
    rt::Value MPPDPACKING();
};

// The tax types TAXTYPE (kept per principal): one row per tax code with its
// rate, central-sales-tax flag, surcharges, I.C. charge, calculation flags
// and posting accounts.
#pragma once

#include <string>

#include "core/dbfserver.h"

class TAXTYPE : public PDBFSERVER {
    RT_CLASS(TAXTYPE)
public:
    // The tax rate as central (CSTRATE) or local (RSTRATE) sales tax; the
    // other one is 0.
    rt::Value CSTRATE();
    rt::Value RSTRATE();
    bool ISCST();
    bool ISLST();
    // The I.C. description, or its flag and rate ("B 4.00").
    std::string TAXDESC();
    rt::Value POSTCHANGE(rt::Args a);
};

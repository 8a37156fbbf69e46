// The tax form register: FORMHDR, one row per statutory form received or
// issued, and FORMDTL, the invoices a form covers.
#pragma once

#include <string>

#include "core/dbfserver.h"
#include "tables/kn-documents/formreg.names.h"

class FORMHDR : public DBFSERVER {
    RT_CLASS(FORMHDR)
    RT_IVAR(CUSTTBL, SUPPLIERTBL)
    RT_ACCESS(FHPARTYNAME)
public:
    rt::Value CUSTTBL, SUPPLIERTBL;  // CUSTOMER and SUPPLIER tables a user attaches
    // The party's name: the customer's, else the supplier's.
    std::string FHPARTYNAME();
};

class FORMDTL : public DBFSERVER {
    RT_CLASS(FORMDTL)
};

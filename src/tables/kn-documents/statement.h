// The first edition's statements of bills: headers SMTHDR and lines SMTDTL.
#pragma once

#include <string>

#include "core/dbfserver.h"
#include "tables/kn-documents/statement.names.h"

class SMTHDR : public DBFSERVER {
    RT_CLASS(SMTHDR)
    RT_IVAR(OCUSTTBL)
    RT_ACCESS(PARTYNAME, PARTYSTATION)
public:
    rt::Value OCUSTTBL;  // the CUSTOMER table its user attaches
    // The statement's party name and station from the attached customers.
    std::string PARTYNAME();
    std::string PARTYSTATION();
};

class SMTDTL : public DBFSERVER {
    RT_CLASS(SMTDTL)
    RT_METHOD(POSTCHANGE)
public:
    rt::Value POSTCHANGE(rt::Args a);
};

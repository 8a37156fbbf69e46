// The cash counter's invoice list CASHDTL: invoices by series and number,
// each with one flag.
#pragma once

#include "core/dbfserver.h"

class CASHDTL : public DBFSERVER {
    RT_CLASS(CASHDTL)
public:
    rt::Value OINVHDR;  // the invoice-header table its user attaches
    rt::Value MSR;
};

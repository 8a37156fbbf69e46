// The second edition's older tax master C_TAXMST (its rows move into the
// common tax types when a company is opened; the class keeps the layout
// under the older column names and its upgrade), and the VAT tables C_VAT
// (monthly VAT summary) and C_TXVAT (monthly postings per tax code).
#pragma once

#include "core/dbfserver.h"

class C_TAXMST : public DBFSERVER {
    RT_CLASS(C_TAXMST)
public:
    // Upgrade: fills the abatement rate of MRP-based types, the LTE-inclusive
    // flag and the VAT-inclusive flag where the old file lacked them.
    rt::Value POSTCHANGE(rt::Args a);
};

class C_VAT : public DBFSERVER {
    RT_CLASS(C_VAT)
};

class C_TXVAT : public DBFSERVER {
    RT_CLASS(C_TXVAT)
};

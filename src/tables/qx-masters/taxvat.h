// The second edition's older tax master C_TAXMST (its rows move into the
// common tax types when a company is opened; the class keeps the layout
// under the older column names and its upgrade), and the VAT tables C_VAT
// (monthly VAT summary) and C_TXVAT (monthly postings per tax code).
#pragma once

#include "core/dbfserver.h"
#include "tables/qx-masters/taxvat.names.h"

class C_TAXMST : public DBFSERVER {
    RT_CLASS(C_TAXMST)
    RT_METHOD(POSTCHANGE, GETTAXSCAMOUNT_)
public:
    // The tax on the amount and the surcharge on that tax, each rounded to
    // two decimals and handed back; their sum.
    static double GETTAXSCAMOUNT(double amount, double& tax, double& surcharge, double tax_rate, double sc_rate);
    rt::Value GETTAXSCAMOUNT_(rt::Args a);  // the same called by name; the amounts are not handed back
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

// Three small masters around the products: the product categories CATMST,
// the units of measure C_UNIT and PDLINK, the suppliers' own codes of the
// stockist's products (kept per principal).
#pragma once

#include "core/dbfserver.h"

class CATMST : public DBFSERVER {
    RT_CLASS(CATMST)
public:
    rt::Value POSTCHANGE(rt::Args a);
};

class C_UNIT : public DBFSERVER {
    RT_CLASS(C_UNIT)
public:
    rt::Value POSTCHANGE(rt::Args a);
    rt::Value POSTCHANGENEWDBF(rt::Args a);
    // The new-file seed of the second edition's VAT variant: one strip of tablets.
    bool QZPOSTCHANGENEWDBF();
};

class PDLINK : public PDBFSERVER {
    RT_CLASS(PDLINK)
public:
    rt::Value PD1MSTTBL;  // a PRODUCT table in code order that its user attaches
    rt::Value POSTCHANGE(rt::Args a);
};

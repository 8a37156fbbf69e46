// The first edition's credit and debit notes (kept per principal): the
// headers CRDRHDR (notes to customers) and CR2HDR (returns to suppliers)
// on CRDRHDRSERVER, and their lines CRDRDTL and CR2DTL on CRDRDTLSERVER.
// The supplier tables' tags carry other names; their SETORDER takes the
// customer tables' names, so code written for one runs on the other.
#pragma once

#include <string>

#include "core/dbfserver.h"

class CRDRHDRSERVER : public PDBFSERVER {
    RT_CLASS(CRDRHDRSERVER)
public:
    rt::Value SUPTBL, CUSTTBL, LOCTBL;  // SUPPLIER, CUSTOMER and LOCATION tables a user attaches
    bool LCR2HDR = false;               // TRUE in the supplier-note table

    rt::Value POSTCHANGE(rt::Args a);
};

class CRDRHDR : public CRDRHDRSERVER {
    RT_CLASS(CRDRHDR)
public:
    rt::Value PREINIT(rt::Args a);
};

class CR2HDR : public CRDRHDRSERVER {
    RT_CLASS(CR2HDR)
public:
    rt::Value PREINIT(rt::Args a);
    rt::Value INIT(rt::Args a);
    rt::Value OPEN(rt::Args a);
    bool SETORDER(const rt::Value& order, const rt::Value& index_file);
};

class CRDRDTLSERVER : public PDBFSERVER {
    RT_CLASS(CRDRDTLSERVER)
public:
    rt::Value PRODTBL, ACCOUNT;  // PRODUCT and ACCOUNT tables a user attaches
    bool LCR2DTL = false;        // TRUE in the supplier-note line table

    std::string CDBOXLOOSEFLAG();
    std::string CDBOXLOOSEQTY();
    // Base and free quantity of the scheme: "  10+1".
    std::string CDSCHEME();
    // The posting account of a money line ("C", "D"), else the product code.
    rt::Value PRODUCTCODE();
    rt::Array CDPRICEDETAIL();
    double CDABSAMOUNT();

protected:
    // The upgrade of a member; the customer-note table shows its location
    // step and numbers the batches' lots.
    void upgrade(const rt::Value& old_structure, bool customer_notes);
};

class CRDRDTL : public CRDRDTLSERVER {
    RT_CLASS(CRDRDTL)
public:
    rt::Value PREINIT(rt::Args a);
    rt::Array FIELDDESC();
    rt::Value POSTCHANGE(rt::Args a);
};

class CR2DTL : public CRDRDTLSERVER {
    RT_CLASS(CR2DTL)
public:
    rt::Value PREINIT(rt::Args a);
    rt::Array FIELDDESC();
    rt::Value POSTCHANGE(rt::Args a);
    rt::Value INIT(rt::Args a);
    rt::Value OPEN(rt::Args a);
    bool SETORDER(const rt::Value& order, const rt::Value& index_file);
};

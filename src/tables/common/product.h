// The product master PRODUCT (one row per product, kept per principal), the
// second edition's short product list C_PDMST, and the views that open the
// product file under another class name with related tables of their own.
#pragma once

#include <span>
#include <string>

#include "core/dbfserver.h"
#include "core/pdbfserver.h"
#include "tables/common/product.names.h"

namespace core {
struct FieldDecl;
}

// The product master's declared columns, in file order (the product export
// of the head-office transfer takes its first ones).
std::span<const core::FieldDecl> product_field_rows();

class PRODUCT : public PDBFSERVER {
    RT_CLASS(PRODUCT)
    RT_IVAR(GRPTBL)
    RT_ACCESS(CURQTY, OPQTY, PDBOXLOOSECFQTY, PDBOXLOOSECTQTY, PDBOXLOOSEOFQTY, PDBOXLOOSEOTQTY, PACKINGDETAIL)
    RT_METHOD(CHKDISCONTINUED)
    RT_ACCESS(PDGPNAME)
    RT_METHOD(GETPDCD, CHECKNEWSTOCK, POSTCHANGE)
public:
    rt::Value GRPTBL;  // a GROUP table its user attaches

    // "current - current 2" and "opening - opening 2": 8, " - ", 4 characters.
    std::string CURQTY();
    std::string OPQTY();
    // The quantities as boxes and loose units (width 15).
    std::string PDBOXLOOSECTQTY();
    std::string PDBOXLOOSECFQTY();
    std::string PDBOXLOOSEOTQTY();
    std::string PDBOXLOOSEOFQTY();
    // {PDPACKING, PDLOWUNIT, PDBOXSIZE, PDCASELOT}.
    rt::Array PACKINGDETAIL();
    // GETPACKSIZE(packing, multiplier, code): the packing text of the product
    // (sought by code when one is given), with the strip size and the
    // multiplier in front when quantities go in boxes.
    std::string GETPACKSIZE(const rt::Value& packing, const rt::Value& multiplier, const rt::Value& code);
    // Warns when the product is discontinued on the date (the working date
    // when none is given); TRUE.
    bool CHKDISCONTINUED(const rt::Value& date);
    // The group's name from GRPTBL.
    rt::Value PDGPNAME();
    // (name, packing): a new product under the next generated code
    // (chr 128 twice and five digits); the code.
    std::string GETPDCD(const rt::Value& name, const rt::Value& packing);
    // The names of the product's upper and lower unit from the unit table
    // (the settings' prompts when its unit is not there); whether found.
    bool unit_prompts(const rt::Value& code, const rt::Value& units, std::string& upper, std::string& lower);
    bool GETUNITPROMPTS(const rt::Value& code, const rt::Value& units, const rt::Value&, const rt::Value&);
    // (batch table, code, old code, batch, old batch, quantity, old
    // quantity, location): whether the line may change without driving the
    // stock below zero under the stock-control settings.
    bool CHECKNEWSTOCK(const rt::Value& batches, const rt::Value& code, const rt::Value& old_code,
                       const rt::Value& batch_no, const rt::Value& old_batch, const rt::Value& qty,
                       const rt::Value& old_qty, const rt::Value& location);
    rt::Value POSTCHANGE(rt::Args a);
};

// What LASTBATCHINFONEW hands back of a product's last batch.
struct LastBatchInfo {
    rt::Value expiry, lt, ltrt, mrp, pprice, nprice, curqty, curqty2, sprice, tpr, iprice, tprice, purrtinctx, exduty;
};
// (product table, batch table, code, results): the product's last batch in
// the batch table's order (a key that begins with the code); FALSE with
// zeros and an empty expiry when it has none. Local tax comes from the
// product when it is found.
bool LASTBATCHINFONEW(DBFSERVER& product, DBFSERVER& batches, const std::string& code, LastBatchInfo& out);

class C_PDMST : public DBFSERVER {
    RT_CLASS(C_PDMST)
};

// Views over the product file ("Product.DBF") with related tables that
// their users attach.
class PD1_GPGEN : public PRODUCT {
    RT_CLASS(PD1_GPGEN)
    RT_IVAR(GROUPTBL, GENMSTTBL, PDTYPETBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(GENERICNAME, GROUPNAME)
public:
    rt::Value GROUPTBL, GENMSTTBL, PDTYPETBL;
    rt::Value PREINIT(rt::Args a);
    rt::Value GENERICNAME();
    rt::Value GROUPNAME();
};

class PD1_GROUPGEN : public PRODUCT {
    RT_CLASS(PD1_GROUPGEN)
    RT_IVAR(PDTYPETBL, GROUPTBL, GENMSTTBL, BATCHTBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(GENERICNAME, GROUPNAME, BHMRP)
public:
    rt::Value PDTYPETBL, GROUPTBL, GENMSTTBL, BATCHTBL;
    rt::Value PREINIT(rt::Args a);
    rt::Value GENERICNAME();
    rt::Value GROUPNAME();
    // The MRP of the product's last batch in BATCHTBL; 0 without one.
    rt::Value BHMRP();
};

class PDGROUPGEN : public PRODUCT {
    RT_CLASS(PDGROUPGEN)
    RT_IVAR(GENMSTTBL, BATCHTBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(GENERICNAME)
public:
    rt::Value GENMSTTBL, BATCHTBL;
    rt::Value PREINIT(rt::Args a);
    rt::Value GENERICNAME();
};

class STENTRYWIN_PD1MST : public PRODUCT {
    RT_CLASS(STENTRYWIN_PD1MST)
    RT_IVAR(PDTYPETBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(PDTYPE)
public:
    rt::Value PDTYPETBL;
    rt::Value PREINIT(rt::Args a);
    // The category name where PDTYPETBL stands.
    rt::Value PDTYPE();
};

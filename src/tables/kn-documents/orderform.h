// The first edition's order forms to suppliers (kept per principal):
// headers FRFMHDR and lines FRFMDTL, with the views over their files.
#pragma once

#include <string>

#include "core/pdbfserver.h"
#include "tables/kn-documents/orderform.names.h"

class FRFMHDR : public PDBFSERVER {
    RT_CLASS(FRFMHDR)
    RT_METHOD(POSTCHANGE)
public:
    rt::Value POSTCHANGE(rt::Args a);
};

class FRFMDTL : public PDBFSERVER {
    RT_CLASS(FRFMDTL)
    RT_ACCESS(FDBOXLOOSEQTY, FDBOXLOOSEFREEQTY, FDBOXLOOSEDUEQTY, FDBOXLOOSECANCLQTY, FDBOXLOOSEFLAG, FDAMOUNT)
    RT_METHOD(POSTCHANGE)
public:
    std::string FDBOXLOOSEQTY();
    std::string FDBOXLOOSEFREEQTY();
    std::string FDBOXLOOSEDUEQTY();
    std::string FDBOXLOOSECANCLQTY();
    std::string FDBOXLOOSEFLAG();
    // The rate of a box times the quantity over the box size.
    double FDAMOUNT();
    rt::Value POSTCHANGE(rt::Args a);
};

class ORDERFORMBROWSERDETAIL_FRFMHDR : public FRFMHDR {
    RT_CLASS(ORDERFORMBROWSERDETAIL_FRFMHDR)
    RT_IVAR(ACCOUNT, SUPTBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(FHSPNAME)
public:
    rt::Value ACCOUNT, SUPTBL;
    rt::Value PREINIT(rt::Args a);
    // The form's supplier name, from the attached supplier table.
    std::string FHSPNAME();
};

class ORDERFORMDETAIL_FRFMDTL : public FRFMDTL {
    RT_CLASS(ORDERFORMDETAIL_FRFMDTL)
    RT_IVAR(PRODTBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(FDPDNAME, FDPDPACKING)
public:
    rt::Value PRODTBL;
    rt::Value PREINIT(rt::Args a);
    // The name of the product the owner keeps the attached product table on,
    // and the packing text of the line's product (sought by its code).
    rt::Value FDPDNAME();
    std::string FDPDPACKING();
};

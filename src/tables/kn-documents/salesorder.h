// The first edition's sales orders (kept per principal): headers POHDR and
// lines PORDER, with the views over their files that the order windows show.
#pragma once

#include <string>

#include "core/pdbfserver.h"
#include "tables/kn-documents/salesorder.names.h"

class POHDR : public PDBFSERVER {
    RT_CLASS(POHDR)
    RT_METHOD(POSTCHANGE)
public:
    rt::Value POSTCHANGE(rt::Args a);
};

class PORDER : public PDBFSERVER {
    RT_CLASS(PORDER)
    RT_ACCESS(POBOXLOOSEQTY, POBOXLOOSEFREEQTY, POBOXLOOSEDUEQTY, POBOXLOOSECANCLQTY, POORDBOXLOOSEQTY)
    RT_ACCESS(PODUEBOXLOOSEQTY, POCANCLBOXLOOSEQTY, POBOXLOOSEFLAG, POAMOUNT, POORDDATE)
    RT_METHOD(POSTCHANGE)
public:
    // Quantities as boxes and loose units (the first four with the box size
    // raised to at least 1, the next three with it as stored).
    std::string POBOXLOOSEQTY();
    std::string POBOXLOOSEFREEQTY();
    std::string POBOXLOOSEDUEQTY();
    std::string POBOXLOOSECANCLQTY();
    std::string POORDBOXLOOSEQTY();
    std::string PODUEBOXLOOSEQTY();
    std::string POCANCLBOXLOOSEQTY();
    std::string POBOXLOOSEFLAG();
    // The rate of a box times the ordered quantity over the box size.
    double POAMOUNT();
    // The order date, or the invoice that served the line ("INVSA000042").
    rt::Value POORDDATE();
    rt::Value POSTCHANGE(rt::Args a);
};

class ORDERFORMBROWSERDETAIL_POHDR : public POHDR {
    RT_CLASS(ORDERFORMBROWSERDETAIL_POHDR)
    RT_IVAR(ACCOUNT, CUSTTBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(ORDCUNAME)
public:
    rt::Value ACCOUNT, CUSTTBL;
    rt::Value PREINIT(rt::Args a);
    // The order's customer name, from the attached customer table.
    std::string ORDCUNAME();
};

class ORDERFORMDETAIL_PORDER : public PORDER {
    RT_CLASS(ORDERFORMDETAIL_PORDER)
    RT_IVAR(PRODTBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(POPDNAME, POPDPACKING)
public:
    rt::Value PRODTBL;
    rt::Value PREINIT(rt::Args a);
    // The name of the product the owner keeps the attached product table on,
    // and the packing text of the line's product (sought by its code).
    rt::Value POPDNAME();
    std::string POPDPACKING();
};

// The purchase methods PURMAS, found by name from the purchase invoice
// headers, and PMINFO, the flags and accounts of one method as the trade
// calculations carry them.
#pragma once

#include "core/dbfserver.h"
#include "tables/kn-documents/purmas.names.h"

class PURMAS : public DBFSERVER {
    RT_CLASS(PURMAS)
    RT_METHOD(GETPMINFO)
public:
    // The method of that name (sought as given, in the order the caller
    // selected: "PM_NM") as a new PMINFO; the defaults when the name is
    // empty or not found.
    rt::Value GETPMINFO(const rt::Value& name);
};

class PMINFO : public rt::Object {
    RT_CLASS(PMINFO)
    RT_IVAR(MEXFLAG, MTDFLAG, MTPFLAG, MSPFLAG, MTXFLAG, MFREIGHTAC, MOTHADJAC, MDIFFAC, MTXDIFFAC, MDISCAC, MIPFLAG)
    RT_METHOD(INIT, REINIT)
public:
    rt::Value MEXFLAG, MTDFLAG, MTPFLAG, MSPFLAG, MTXFLAG, MFREIGHTAC, MOTHADJAC, MDIFFAC, MTXDIFFAC;
    rt::Value MDISCAC{""};
    rt::Value MIPFLAG{false};

    PMINFO() { defaults(); }
    rt::Value INIT(rt::Args a);
    // The defaults of a method: "N", "R", FALSE, "N", FALSE and blank
    // accounts; the discount account and the IP flag keep their values.
    rt::Value REINIT();

private:
    void defaults();
};

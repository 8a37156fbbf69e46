// Party discounts of the second edition: C_DISMST, what a supplier allows
// on purchases (and which groups a supplier supplies), and C_DICMST, what
// the firm allows a customer on sales; keyed by party, product group and
// tax type, a blank group or party standing for all. DISMST_GPSUP and
// DICMST_GPCU are their browse views with the group and party names.
#pragma once

#include "core/dbfserver.h"
#include "tables/qx-masters/discount.names.h"

class C_DISMST : public DBFSERVER {
    RT_CLASS(C_DISMST)
    RT_METHOD(GETBESTSUPPLIERGP)
    RT_ACCESS(PARTYCD, TXCD)
public:
    // (date, proposed supplier, group code, supplier master, unused): the
    // proposed supplier when it supplies the group (on the date's weekday),
    // else the first supplier of the group that does; the proposal when none
    // does. Needs the order "DS_GS".
    rt::Value GETBESTSUPPLIERGP(rt::Args a);
    // The family names of the party code and the tax type.
    rt::Value PARTYCD();
    rt::Value SET_PARTYCD(const rt::Value& v);
    rt::Value TXCD();
    rt::Value SET_TXCD(const rt::Value& v);
};

class C_DICMST : public DBFSERVER {
    RT_CLASS(C_DICMST)
    RT_ACCESS(PARTYCD, TXCD)
public:
    rt::Value PARTYCD();
    rt::Value SET_PARTYCD(const rt::Value& v);
    rt::Value TXCD();
    rt::Value SET_TXCD(const rt::Value& v);
};

class DISMST_GPSUP : public C_DISMST {
    RT_CLASS(DISMST_GPSUP)
    RT_IVAR(GROUPTBL, SUPCUMSTTBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(GROUPNAME, PARTYNAME)
public:
    rt::Value GROUPTBL;     // an open group table in group-code order, assigned by the user
    rt::Value SUPCUMSTTBL;  // an open supplier master in code order, assigned by the user
    rt::Value PREINIT(rt::Args a);
    // The names of the row's group and supplier, or what a blank one stands for.
    rt::Value GROUPNAME();
    rt::Value PARTYNAME();
};

class DICMST_GPCU : public C_DICMST {
    RT_CLASS(DICMST_GPCU)
    RT_IVAR(GROUPTBL, SUPCUMSTTBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(GROUPNAME, PARTYNAME)
public:
    rt::Value GROUPTBL;     // an open group table in group-code order
    rt::Value SUPCUMSTTBL;  // an open customer master in code order
    rt::Value PREINIT(rt::Args a);
    rt::Value GROUPNAME();
    rt::Value PARTYNAME();
};

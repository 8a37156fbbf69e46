// The second edition's party masters. PARTYMAST is the base of the customer
// master C_CUMST and the supplier master C_SUPMST, whose layouts are the
// leading part of the shared CUSTOMER and SUPPLIER files (which second-
// edition code opens through these classes as "Customer" and "Supplier").
// A field both parties have carries one symbol in both (ADDRESS1, STATION,
// ACISNO, STNO ...), and the party accessors PARTYCD, PARTYNAME, POSTAC,
// WEEKDAY and AISTATUS cover those whose symbols differ, so that code may
// hold either kind of party table.
#pragma once

#include "core/dbfserver.h"

class PARTYMAST : public DBFSERVER {
    RT_CLASS(PARTYMAST)
public:
    // (name first, supplier): the 20 columns of a party pick list over the
    // supplier's or the customer's fields.
    rt::Array PARTYBROWSERCOLS(const rt::Value& name_first, const rt::Value& supplier);
};

class C_CUMST : public PARTYMAST {
    RT_CLASS(C_CUMST)
public:
    rt::Value ACCOUNT;   // an open account table in account-code order, assigned by the user
    rt::Value OSTATION;  // a station table; nothing of the class reads it

    rt::Value PARTYCD();
    rt::Value SET_PARTYCD(const rt::Value& v);
    rt::Value PARTYNAME();
    rt::Value SET_PARTYNAME(const rt::Value& v);
    // The posting account, or the customer's own code when it has none.
    rt::Value POSTAC();
    rt::Value SET_POSTAC(const rt::Value& v);
    rt::Value WEEKDAY();
    rt::Value SET_WEEKDAY(const rt::Value& v);
    rt::Value AISTATUS();
    rt::Value SET_AISTATUS(const rt::Value& v);
    // After an upgrade: empty posting accounts take the customer's code, empty days 0.
    rt::Value POSTCHANGE(rt::Args a);
};

class C_SUPMST : public PARTYMAST {
    RT_CLASS(C_SUPMST)
public:
    rt::Value PARTYCD();
    rt::Value SET_PARTYCD(const rt::Value& v);
    rt::Value PARTYNAME();
    rt::Value SET_PARTYNAME(const rt::Value& v);
    rt::Value POSTAC();
    rt::Value SET_POSTAC(const rt::Value& v);
    rt::Value WEEKDAY();
    rt::Value SET_WEEKDAY(const rt::Value& v);
    rt::Value AISTATUS();
    rt::Value SET_AISTATUS(const rt::Value& v);
    // After an upgrade: empty statuses become "A", empty posting accounts the
    // supplier's code, empty days 0.
    rt::Value POSTCHANGE(rt::Args a);
};

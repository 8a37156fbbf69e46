// The second edition's party masters. PARTYMAST is the base of the customer
// master C_CUMST and the supplier master C_SUPMST, whose layouts are the
// leading part of the shared CUSTOMER and SUPPLIER files (which second-
// edition code opens through these classes as "Customer" and "Supplier").
// A field both parties have carries one symbol in both (ADDRESS1, STATION,
// ACISNO, STNO ...), and the party accessors PARTYCD, PARTYNAME, POSTAC,
// WEEKDAY and AISTATUS cover those whose symbols differ, so that code may
// hold either kind of party table.
#pragma once

#include <initializer_list>
#include <utility>

#include "core/dbfserver.h"
#include "tables/qx-masters/party.names.h"

class PARTYMAST : public DBFSERVER {
    RT_CLASS(PARTYMAST)
    RT_METHOD(PARTYBROWSERCOLS)
public:
    // (name first, supplier): the 20 columns of a party pick list over the
    // supplier's or the customer's fields.
    rt::Array PARTYBROWSERCOLS(const rt::Value& name_first, const rt::Value& supplier);
};

class C_CUMST : public PARTYMAST {
    RT_CLASS(C_CUMST)
    RT_IVAR(ACCOUNT, OSTATION)
    RT_ACCESS(PARTYCD, PARTYNAME, POSTAC, WEEKDAY, AISTATUS, OPBAL, DUEOPBAL)
    RT_METHOD(PAIMPORT, POSTCHANGE)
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
    // The opening balance of the posting account (from ACCOUNT), and the same
    // with the receipt lines against the opening balance added.
    rt::Value OPBAL();
    rt::Value DUEOPBAL();
    // The customer as a record of the mailing-list import.
    rt::Value PAIMPORT();
    // After an upgrade: empty posting accounts take the customer's code, empty days 0.
    rt::Value POSTCHANGE(rt::Args a);
};

class C_SUPMST : public PARTYMAST {
    RT_CLASS(C_SUPMST)
    RT_ACCESS(PARTYCD, PARTYNAME, POSTAC, WEEKDAY, AISTATUS)
    RT_METHOD(PAIMPORT, POSTCHANGE)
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
    // The supplier as a record of the mailing-list import.
    rt::Value PAIMPORT();
    // After an upgrade: empty statuses become "A", empty posting accounts the
    // supplier's code, empty days 0.
    rt::Value POSTCHANGE(rt::Args a);
};

namespace qx_masters {

// A record of the mailing-list import (PAIMPORT) with each member named
// filled from a field of the current row, as text: {member, field} pairs.
rt::Value import_record(DBFSERVER& row, std::initializer_list<std::pair<rt::Symbol, rt::Symbol>> members);

}  // namespace qx_masters

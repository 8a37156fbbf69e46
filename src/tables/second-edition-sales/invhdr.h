// The second edition's wholesale sale invoice headers (C_INVHDR) and
// purchase invoice headers (C_PIHDR), grouped under INVOICEHDRSERVER and
// answering the family's property names INVSSR, INVSEQNO, INVDATE, PARTYCD,
// RETSR, RETSSR and RETSEQNO; their lines are stock-ledger lines of series
// "I" and "P". INVHDR_CUMST and PIHDR_SUPMST add the party's name.
#pragma once

#include "core/dbfserver.h"
#include "tables/second-edition-sales/invhdr.names.h"

class INVOICEHDRSERVER : public DBFSERVER {
    RT_CLASS(INVOICEHDRSERVER)
};

class C_INVHDR : public INVOICEHDRSERVER {
    RT_CLASS(C_INVHDR)
    RT_METHOD(PRECHANGE, POSTCHANGE)
public:
    rt::Value PRECHANGE(rt::Args a);
    // Upgrade: empty user codes and discount bases get their defaults; entry
    // numbers kept as text come back as numbers.
    rt::Value POSTCHANGE(rt::Args a);
};

class INVHDR_CUMST : public C_INVHDR {
    RT_CLASS(INVHDR_CUMST)
    RT_IVAR(CUMSTTBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(PARTYNAME)
public:
    rt::Value CUMSTTBL;  // an open C_CUMST in order "CU_CD", assigned by the user
    rt::Value PREINIT(rt::Args a);
    // The customer's name: PARTYCD sought in the master, not tested.
    rt::Value PARTYNAME();
};

class C_PIHDR : public INVOICEHDRSERVER {
    RT_CLASS(C_PIHDR)
    RT_METHOD(PRECHANGE, POSTCHANGE)
public:
    rt::Value PRECHANGE(rt::Args a);
    // Upgrade: series, note series, discount basis and user defaults, the
    // series of purchase-side stock lines and purchase notes, entry numbers,
    // and the entry and modify stamps.
    rt::Value POSTCHANGE(rt::Args a);
};

class PIHDR_SUPMST : public C_PIHDR {
    RT_CLASS(PIHDR_SUPMST)
    RT_IVAR(SUPMSTTBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(PARTYNAME)
public:
    rt::Value SUPMSTTBL;  // an open C_SUPMST in order "SU_CD", assigned by the user
    rt::Value PREINIT(rt::Args a);
    rt::Value PARTYNAME();
};

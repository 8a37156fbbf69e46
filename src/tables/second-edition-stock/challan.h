// Challans of the second edition: goods delivered ahead of their invoice.
// CHALLANHDRSERVER groups the purchase-challan headers C_PKHDR and the
// sale-challan headers C_SPKHDR; CHALLANDTLSERVER the lines C_PKDTL and
// C_SPKDTL (PURCAHSEFLAG tells the two apart: fields whose names differ are
// chosen by it). Both families answer the names CHLNSSR, CHLNSEQNO,
// CHLNDATE and PARTYCD; the lines also CHLNISEQNO, CHALLANNO, INVSSR and
// INVSEQNO (the list of invoices billed against the line).
#pragma once

#include "core/dbfserver.h"

class CHALLANHDRSERVER : public DBFSERVER {
    RT_CLASS(CHALLANHDRSERVER)
};

class C_PKHDR : public CHALLANHDRSERVER {
    RT_CLASS(C_PKHDR)
public:
    rt::Value PRECHANGE(rt::Args a);
    // Upgrade: series and user defaults, entry numbers, entry and modify stamps.
    rt::Value POSTCHANGE(rt::Args a);
};

class C_SPKHDR : public CHALLANHDRSERVER {
    RT_CLASS(C_SPKHDR)
public:
    rt::Value PRECHANGE(rt::Args a);
    rt::Value POSTCHANGE(rt::Args a);
};

class SPKHDR_CUMST : public C_SPKHDR {
    RT_CLASS(SPKHDR_CUMST)
public:
    rt::Value CUMSTTBL;  // an open customer master in code order, assigned by the user
    rt::Value PREINIT(rt::Args a);
};

class CHALLANDTLSERVER : public DBFSERVER {
    RT_CLASS(CHALLANDTLSERVER)
public:
    rt::Value PD1MSTTBL;                        // a product master, assigned by the user
    rt::Value BATCHTBL;                         // a batch master, assigned by the user
    rt::Value PURCAHSEFLAG = rt::Value(false);  // TRUE for purchase-challan lines

    // TOTQTY1 + TOTQTY2 / CONVFACTOR, in packs.
    double DECIMALTOTQTY();
    rt::Value CHARGEQTYFACTOR();
    double CHARGEQTY();
    double FREEQTY();
    rt::Value FREEQTYFACTOR();
    // CHARGEQTY x RATE, rounded to 2 decimals.
    double LDAMOUNT();

    // The field of the line that a family name reads: the purchase name or the sale name.
    rt::Symbol field(rt::Symbol purchase, rt::Symbol sale) const;
};

class C_PKDTL : public CHALLANDTLSERVER {
    RT_CLASS(C_PKDTL)
public:
    // The field list; the extra field PART only while its width setting is
    // above 0, captioned by its prompt.
    rt::Value FIELDDESC();
    rt::Value PREINIT(rt::Args a);
    // Packs the old file of the older quantity layouts, then saves entry numbers.
    rt::Value PRECHANGE(rt::Args a);
    // Upgrade: quantities and pending quantity of the older layouts, series,
    // pending and invoice-list defaults, challan numbers from the headers,
    // the challans' stock lines, entry numbers.
    rt::Value POSTCHANGE(rt::Args a);
};

class C_SPKDTL : public CHALLANDTLSERVER {
    RT_CLASS(C_SPKDTL)
public:
    rt::Value FIELDDESC();
    rt::Value PREINIT(rt::Args a);
    rt::Value PRECHANGE(rt::Args a);
    rt::Value POSTCHANGE(rt::Args a);
};

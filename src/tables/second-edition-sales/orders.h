// Sales orders of the second edition (C_ORDHDR, C_ORDDTL and their views),
// counter tokens (C_COUNT and its earlier name C_COUNTER) and the counter
// cash lists of invoices (CASHDTLC) and tokens (CCASHDTL).
#pragma once

#include <string>

#include "core/dbfserver.h"
#include "tables/second-edition-sales/orders.names.h"

class C_ORDHDR : public DBFSERVER {
    RT_CLASS(C_ORDHDR)
    RT_METHOD(SALESORDERBROWSERCOLS, PRECHANGE, POSTCHANGE)
public:
    // The columns of an order-header list, rows {caption, field, width}.
    rt::Array SALESORDERBROWSERCOLS();
    rt::Value PRECHANGE(rt::Args a);
    rt::Value POSTCHANGE(rt::Args a);
};

class C_ORDDTL : public DBFSERVER {
    RT_CLASS(C_ORDDTL)
    RT_IVAR(PD1MSTTBL)
    RT_ACCESS(ORDAMOUNT)
    RT_METHOD(PRECHANGE, POSTCHANGE)
public:
    rt::Value PD1MSTTBL;  // a product master, assigned by the user
    // RATE x QTY1, not rounded.
    double ORDAMOUNT();
    rt::Value PRECHANGE(rt::Args a);
    rt::Value POSTCHANGE(rt::Args a);
};

class ORDHDR_CUMST : public C_ORDHDR {
    RT_CLASS(ORDHDR_CUMST)
    RT_IVAR(CUMSTTBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(CUNAME)
public:
    rt::Value CUMSTTBL;  // a customer master, assigned by the user
    rt::Value PREINIT(rt::Args a);
    // The party's name: CUCD sought in the master, not tested.
    rt::Value CUNAME();
};

class SALESORDERDETAIL_ORDDTL : public C_ORDDTL {
    RT_CLASS(SALESORDERDETAIL_ORDDTL)
    RT_METHOD(PREINIT)
    RT_ACCESS(PDNAME, PACKING, CURQTY1, MINLEVEL, MAXLEVEL)
public:
    rt::Value PREINIT(rt::Args a);
    // Figures of the product where PD1MSTTBL stands (it is not moved).
    rt::Value PDNAME();
    rt::Value PACKING();
    int64_t CURQTY1();
    int64_t MINLEVEL();
    int64_t MAXLEVEL();
};

class C_COUNT : public DBFSERVER {
    RT_CLASS(C_COUNT)
    RT_ACCESS(SEQUENCENO)
public:
    // The token number for display: the two characters of SSEQNO as a number
    // left-padded with "0" to six; the number 1 when SSEQNO is blank.
    rt::Value SEQUENCENO();
};

class C_COUNTER : public DBFSERVER {
    RT_CLASS(C_COUNTER)
    RT_METHOD(PRECHANGE, POSTCHANGE)
public:
    rt::Value PRECHANGE(rt::Args a);
    rt::Value POSTCHANGE(rt::Args a);
};

class CASHDTLC : public DBFSERVER {
    RT_CLASS(CASHDTLC)
    RT_IVAR(OINVHDR, OINVRETHDR, MSR)
    RT_ACCESS(PATIENTNAME, SHINVNO)
public:
    rt::Value OINVHDR;     // an open retail invoice header view in order "SH_NO", assigned by the user
    rt::Value OINVRETHDR;  // declared; not used
    rt::Value MSR;         // declared; not used
    // The listed invoice's figures, each after a seek of its number in OINVHDR.
    rt::Value invoice_field(rt::Symbol field);
    rt::Value PATIENTNAME();
    std::string SHINVNO();
};

class CCASHDTL : public DBFSERVER {
    RT_CLASS(CCASHDTL)
    RT_IVAR(OCOUNTHDR, MSR)
    RT_ACCESS(SHINVNO, SHSSR)
public:
    rt::Value OCOUNTHDR;  // an open counter-token table, assigned by the user
    rt::Value MSR;        // declared; not used
    // The listed token's amount, patient and date, after a seek of its number in OCOUNTHDR.
    rt::Value token_field(rt::Symbol field);
    // Characters 6 to 9 of INVNO right-aligned in four, and the series "Z".
    std::string SHINVNO();
    std::string SHSSR();
};

// CRDRARRAY: the credit and debit-note totals of one batch of a product, one
// quantity and one amount per note kind, with the kind letters met; the
// note and batch tables build lists of these for their reports.
#pragma once

#include "platform/runtime/object.h"
#include "tables/common/crdrarray.names.h"

class CRDRARRAY : public rt::Object {
    RT_CLASS(CRDRARRAY)
    RT_IVAR(PDCODE, PDNAME, BHNO, TYPE, EXPDT, BOXSIZE, BRKGQTY, EXPQTY, SLRETQTY, PRDIFQTY, REPLQTY, PURETQTY)
    RT_IVAR(REPLRECDQTY, BRKGAMT, EXPAMT, SLRETAMT, PRDIFAMT, REPLAMT, PURETAMT, REPLRECDAMT, RATE, GDEXPBRK, BHMRP)
    RT_METHOD(INITVALUES, UPDATEVALUES)
public:
    rt::Value PDCODE{""}, PDNAME{""}, BHNO{""}, TYPE{""};
    rt::Value EXPDT = rt::Value::empty_date();
    rt::Value BOXSIZE{0};
    rt::Value BRKGQTY{0.0}, EXPQTY{0.0}, SLRETQTY{0.0}, PRDIFQTY{0.0}, REPLQTY{0.0}, PURETQTY{0.0}, REPLRECDQTY{0.0};
    rt::Value BRKGAMT{0.0}, EXPAMT{0.0}, SLRETAMT{0.0}, PRDIFAMT{0.0}, REPLAMT{0.0}, PURETAMT{0.0}, REPLRECDAMT{0.0};
    rt::Value RATE{0.0};
    rt::Value GDEXPBRK{false};
    rt::Value BHMRP{0.0};

    // (product code, product name, batch number, expiry date, box size,
    // rate, expired/broken flag, MRP): the batch's row with every total 0.
    bool INITVALUES(rt::Args a);
    // (kind letter, quantity, amount): added to the kind's pair; other
    // letters change nothing.
    bool UPDATEVALUES(const rt::Value& kind, const rt::Value& qty, const rt::Value& amount);
};

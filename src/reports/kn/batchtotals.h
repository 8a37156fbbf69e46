// SSTBHARRAY: the stock movement figures of one batch over a report period
// (opening, each kind of receipt and issue, closing, re-order, dump,
// near-expiry and hold, values at the product's KTS rate), filled directly
// by the stock report that uses it. A second object collects the totals of
// many batches through UPDATETOTALS.
#pragma once

#include <cstdint>

#include "platform/runtime/object.h"
#include "reports/kn/batchtotals.names.h"

// The figures in declaration order; Y marks those UPDATETOTALS adds up.
#define SSTBHARRAY_FIGURES(Y, N)                                                                                       \
    N(MRP)                                                                                                             \
    N(EXDUTY) Y(OPQTY) Y(OPFRQTY) N(OPRATE) Y(OPVALUE) Y(OPFRVALUE) Y(PIQTY) Y(PIFRQTY) N(PIRATE) Y(PIFRVALUE)         \
        Y(PIVALUE) Y(REPLFROMCUQTY) Y(REPLFROMCUVAL) Y(RETFROMCUQTY) Y(RETFRMCUFRQTY) Y(RETFRMCUFRVAL) Y(RETFROMCUVAL) \
            Y(TIQTY) Y(TIVAL) Y(TOTALQTY) Y(SIQTY) Y(SIFRQTY) N(SIRATE) Y(SIFRVAL) Y(SIVALUE) Y(REPLTOSUPQTY)          \
                Y(REPLTOSUPVAL) Y(RETTOSUPQTY) Y(RETTOSUPFRQTY) Y(RETTOSUPVAL) Y(TOQTY) Y(TOVAL) Y(SHORTQTY)           \
                    Y(SHORTVAL) Y(SURPLUSQTY) Y(SURPLUSVAL) Y(BREAKAGEQTY) Y(BREAKAGEVAL) Y(SAMPLEQTY) Y(SAMPLEVAL)    \
                        Y(CLQTY) Y(CLFRQTY) N(CLRATE) Y(CLVALUE) Y(CLFRVALUE) Y(REOQTY) Y(REOVAL) N(REORATE)           \
                            Y(DUMPQTY) Y(DUMPVAL) Y(NEXPQTY) Y(NEXPVAL) Y(KTSIVAL) Y(KTSOVAL) N(KTSOPVAL) N(KTSOPFVAL) \
                                N(KTSCLVAL) Y(HOLDQTY) Y(HOLDVAL) Y(REMDAY) Y(LASTMQTY)

class SSTBHARRAY : public rt::Object {
    RT_CLASS(SSTBHARRAY)
    // Registered in this order: the batch's identity (its MRP and excise
    // duty among it), the figures of SSTBHARRAY_FIGURES in their order, the
    // purchase's stock date.
    RT_IVAR(BHNO, EXPIRY, MRP, BOXSIZE, STOCKDT, EXDUTY)
    RT_IVAR(OPQTY, OPFRQTY, OPRATE, OPVALUE, OPFRVALUE, PIQTY, PIFRQTY, PIRATE, PIFRVALUE, PIVALUE, REPLFROMCUQTY)
    RT_IVAR(REPLFROMCUVAL, RETFROMCUQTY, RETFRMCUFRQTY, RETFRMCUFRVAL, RETFROMCUVAL, TIQTY, TIVAL, TOTALQTY, SIQTY)
    RT_IVAR(SIFRQTY, SIRATE, SIFRVAL, SIVALUE, REPLTOSUPQTY, REPLTOSUPVAL, RETTOSUPQTY, RETTOSUPFRQTY, RETTOSUPVAL)
    RT_IVAR(TOQTY, TOVAL, SHORTQTY, SHORTVAL, SURPLUSQTY, SURPLUSVAL, BREAKAGEQTY, BREAKAGEVAL, SAMPLEQTY, SAMPLEVAL)
    RT_IVAR(CLQTY, CLFRQTY, CLRATE, CLVALUE, CLFRVALUE, REOQTY, REOVAL, REORATE, DUMPQTY, DUMPVAL, NEXPQTY, NEXPVAL)
    RT_IVAR(KTSIVAL, KTSOVAL, KTSOPVAL, KTSOPFVAL, KTSCLVAL, HOLDQTY, HOLDVAL, REMDAY, LASTMQTY)
    RT_IVAR(PISTKDATE)
    RT_ACCESS(KTSRATE)
    RT_METHOD(UPDATETOTALS, INITWITHZERO)
public:
    rt::Value BHNO;
    rt::Value EXPIRY;
    int32_t BOXSIZE = 0;
    rt::Value STOCKDT;
    rt::Value PISTKDATE;
#define SSTBHARRAY_MEMBER(N) double N = 0;
    SSTBHARRAY_FIGURES(SSTBHARRAY_MEMBER, SSTBHARRAY_MEMBER)
#undef SSTBHARRAY_MEMBER

    SSTBHARRAY();
    // Every figure 0, the purchase's stock date empty, the box size 1; the
    // batch number, expiry and stock date stay for the next period.
    bool INITWITHZERO();
    // The rate of the KTS values, kept in MRP.
    double KTSRATE() const { return MRP; }
    double set_KTSRATE(double rate) { return MRP = rate; }
    // Adds the batch's totalled figures and its opening, free opening and
    // closing quantities at its own KTS rate; identity, rates and dates of
    // this object stay. The argument must be an SSTBHARRAY.
    rt::Value UPDATETOTALS(rt::Args a);
};

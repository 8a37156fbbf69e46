// Views over the second edition's stock lines and credit/debit-note lines
// with computed grid columns read from related tables that the view's
// creator opens, orders and assigns: STOCKEXTENDED (product, batch and tax
// types), STOCKDETAILSERVER (the stock-adjustment columns and the note
// line of each stock line) and C_CNDTLSTOCK (the stock line of each note
// line).
#pragma once

#include <string>

#include "tables/common/views/lastsupplier.h"
#include "tables/common/views/stockviews.names.h"
#include "tables/second-edition-sales/returns.h"
#include "tables/second-edition-stock/cstock.h"

class STOCKEXTENDED : public C_STOCK {
    RT_CLASS(STOCKEXTENDED)
    RT_IVAR(PD1MSTTBL, BATCHTBL, TAXTBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(PDNAME, PACKING, STRIPBASEQTY, AMOUNT, PROMOAMT, RATELOOSE, LOTNO, MRP, SALRT)
public:
    rt::Value PD1MSTTBL, BATCHTBL, TAXTBL;
    rt::Value PREINIT(rt::Args a);

    rt::Value PDNAME();
    rt::Value PACKING();
    // "strips-tablets" in 10 characters, or the scheme base quantity.
    std::string STRIPBASEQTY();
    double AMOUNT();
    double PROMOAMT();
    double RATELOOSE();
    rt::Value LOTNO();
    rt::Value MRP();
    rt::Value SALRT();

protected:
    // The line's batch row in BATCHTBL (null when none is assigned).
    DBFSERVER* batch_row();
    // The line's decimal quantity at the rate, to 2 decimals.
    double quantity_at(double rate);
};

class STOCKDETAILSERVER : public STOCKEXTENDED {
    RT_CLASS(STOCKDETAILSERVER)
    RT_IVAR(CDTBL)
    RT_ACCESS(ADJQTY1, ADJQTY2, CURQTY1, CURQTY2, ACTQTY1, ACTQTY2)
    RT_METHOD(GETACTQTY)
    RT_ACCESS(STRIPTABQTY, MADJAMT, MHOLDAMT, CDAMOUNT, CDINVNO, CDINVSSR, CDLESSBY, CDSCHEMEQTY)
public:
    rt::Value CDTBL;

    int64_t ADJQTY1();
    rt::Value SET_ADJQTY1(const rt::Value& v);
    int64_t ADJQTY2();
    rt::Value SET_ADJQTY2(const rt::Value& v);
    int64_t CURQTY1();
    rt::Value SET_CURQTY1(const rt::Value& v);
    int64_t CURQTY2();
    rt::Value SET_CURQTY2(const rt::Value& v);
    int64_t ACTQTY1();
    int64_t ACTQTY2();
    // The actual quantity after the adjustment as whole strips and loose
    // tablets; TRUE.
    bool actual_qty(double& strips, double& tablets);
    bool GETACTQTY(rt::Args a);
    double DETAILAMOUNT();
    std::string STRIPTABQTY();
    double MADJAMT();
    double MHOLDAMT();
    rt::Value CDAMOUNT();
    rt::Value CDINVNO();
    rt::Value CDINVSSR();
    rt::Value CDLESSBY();
    std::string CDSCHEMEQTY();

private:
    double billing_rate();
    DBFSERVER* note_line();
};

class C_CNDTLSTOCK : public C_CNDTL {
    RT_CLASS(C_CNDTLSTOCK)
    RT_IVAR(STOCK, PD1MSTTBL, BATCHTBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(PDCD, BHNO, RATE, DISCRT, DISCTYPE, CDISCBASIS, EXPIRY, STISEQSR, TOTQTY1, TOTQTY2, EXPDT, STRIPTABQTY)
    RT_ACCESS(PDNAME, CDSCHEMEQTY)
public:
    rt::Value STOCK, PD1MSTTBL, BATCHTBL;
    rt::Value PREINIT(rt::Args a);

    // The field of the note line's stock line (blank when it is missing).
    rt::Value stock_field(rt::Symbol field);
    rt::Value PDCD();
    rt::Value BHNO();
    rt::Value RATE();
    rt::Value DISCRT();
    rt::Value DISCTYPE();
    rt::Value CDISCBASIS();
    rt::Value EXPIRY();
    rt::Value STISEQSR();
    rt::Value TOTQTY1();
    rt::Value TOTQTY2();
    std::string EXPDT();
    std::string STRIPTABQTY();
    rt::Value PDNAME();
    std::string CDSCHEMEQTY();
};

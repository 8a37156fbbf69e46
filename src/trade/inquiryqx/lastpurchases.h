// A product's recent second-edition purchases: the supplier of the cheapest
// of its last three purchase lines (LASTPURCHASEDETAIL), and its last two or
// three purchase receipts as rows for a small grid (GETLASTPIDTL into a
// LASTRCPTARRSERVER). Both look back into last year's company folder
// (LASTYEARCOIS) when this year gives too few lines, and put the default
// folder back before they return.
#pragma once

#include "platform/gui/arrayserver.h"
#include "platform/runtime/object.h"
#include "trade/inquiryqx/lastpurchases.names.h"

// Built with the tables a caller already has open (each may be NIL: the
// object then opens its own, read-only); DESTROY closes what it may.
class LASTPURCHASEDETAIL : public rt::Object {
    RT_CLASS(LASTPURCHASEDETAIL)
    RT_IVAR(OLDSTOCKTBL, OLDPKHDRTBL, OLDPHTBL, PHTBL, PKHDRTBL, STOCKTBL, TAXMSTTBL, BATCHTBL)
    RT_METHOD(INIT, GETBESTSUPPLIERST, DESTROY)
public:
    // Last year's stock ledger and headers (set only when that year's
    // C_STOCK.DBF exists), and this year's tables.
    rt::Value OLDSTOCKTBL, OLDPKHDRTBL, OLDPHTBL, PHTBL, PKHDRTBL, STOCKTBL, TAXMSTTBL, BATCHTBL;

    // (stock table in ST_DT, invoice headers in PH_NO, challan headers in
    // LH_NO, tax types in TX_NO, batches in BH_PB)
    rt::Value INIT(rt::Args a);
    // (product code at full width, date): the supplier code of the lowest
    // net purchase rate among the product's last three purchase lines on or
    // before the date (the newest of equal rates); seven blanks for none.
    rt::Value GETBESTSUPPLIERST(const rt::Value& product, const rt::Value& date);
    // (close stock, invoice headers, challan headers, taxes, batches; each
    // TRUE unless given FALSE): last year's tables are always closed. TRUE.
    rt::Value DESTROY(rt::Args a);

private:
    void walk(const rt::Value& stock, const rt::Value& invoices, const rt::Value& challans, const std::string& product,
              const rt::Value& date, std::string& result, double& best, int& count);
};

// The rows of the last-receipts grid: quantities, scheme, batch, discount,
// rate, MRP, less-by, net price, entry number, date and supplier name.
class LASTRCPTARRSERVER : public gui::BARRAYSERVER {
    RT_CLASS(LASTRCPTARRSERVER)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
};

namespace trade {

// (product code at 12 characters, caller's series "P"/"K"/other, invoice
// headers in PH_NO, challan headers in LH_NO, stock table, suppliers in
// SU_CD, free lines only := FALSE): the product's newest purchase lines
// (series P, K and Q), two or, with PILAST3HIST, three, this year's first,
// each a row of LASTRCPTARRSERVER's thirteen values. The stock table is left
// on its order and record, the caller's headers on their records.
rt::Array GETLASTPIDTL(rt::Args a);

}  // namespace trade

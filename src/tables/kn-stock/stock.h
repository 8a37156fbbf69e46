// The first edition's stock ledger STOCK.DBF (principal-bound): one row for
// each movement of one batch of one product. The series letter STSR says
// what kind of movement a row is and whether it brings stock in (a receipt)
// or takes it out (an issue); quantities count loose units, STBOXSIZE units
// make a box, rates and MRP are per box, and the two-decimal fraction of
// STFREEQTY is the free share counted inside STQTYIN.
//
// STHIST.DBF is the stock history in the same layout; SIHDRWINDOWDETAIL_STOCK
// a view of STOCK.DBF for the sale-invoice window's line grid.
#pragma once

#include <string>

#include "core/dbfserver.h"

class STOCK : public PDBFSERVER {
    RT_CLASS(STOCK)
public:
    rt::Value CUSTTBL;  // an open customer table, assigned by the owner
    rt::Value SUPTBL;   // an open supplier table, assigned by the owner

    // The eight-character text of the row's series letter: from the prompts
    // of the system settings, and with fixed words.
    std::string STTRNTYPE();
    std::string STTRNTYPEKN();
    // STQTYIN less the fraction of STFREEQTY when STQTYIN is above 0, else 0.
    rt::Value STCHARGEDQTY();
    // The replacement quantity net of the free fraction when STQTYIN is 0.
    rt::Value STREPLQTY();
    // Whole part of STQTYIN + whole STFREEQTY + STREPLQTY.
    double STTOTQTY();
    double STLOOSERATE();
    rt::Array STRATEDETAIL();
    // {rate, box size} and the value of a row of a receipt or issue letter.
    rt::Array GETSTRATE();
    rt::Value GETSTAMT();
    // The rate of a surplus, shortage or breakage row per unit, else STRATE.
    rt::Value PDQRYSTRATE();
    std::string STBOXLOOSEFLAG();

    // ---- Breakage rows and the tax feed (stockfeed.cpp).
    // (batch table, code, name, from, to, rows, rate code, -, -): the
    // product's breakage movements of the period added to the CRDRARRAY
    // rows marked expired/broken; the table itself.
    rt::Value GETGDEXPBRKARRAY(rt::Args a);
    // (tax engine, tax-type table, batch table, calculator value): the
    // engine's answer for the current line.
    rt::Value CALCITVALUE(const rt::Value& engine, const rt::Value& taxes, const rt::Value& batches,
                          const rt::Value& value);
    // Every line of one document into the engine; `excise` receives the
    // lines' excise duty when asked.
    bool to_tax_system(rt::Args a, double& excise);
    bool STOCKTOSTAXSYS(rt::Args a);
    // (sign): the line's 14 values for a sales tax engine (quantity, free,
    // rate per unit, discount and type, scheme discount and type, product,
    // batch, date, lot discount, sign, MRP per unit, box size); the discount
    // types and amounts come from the trade calculations' readers.
    rt::Array SICALCARRAY(const rt::Value& sign);

    // Upgrade of an older ledger: fills the fields the old file lacked (sub-
    // series, challan link, MRP, stockist, lot number) from the documents and
    // masters, and the series of the packing-slip lines and document notes.
    rt::Value POSTCHANGE(rt::Args a);
};

class STHIST : public PDBFSERVER {
    RT_CLASS(STHIST)
public:
    rt::Value CUSTTBL;
    rt::Value SUPTBL;
    rt::Value STCHARGEDQTY();
};

class SIHDRWINDOWDETAIL_STOCK : public STOCK {
    RT_CLASS(SIHDRWINDOWDETAIL_STOCK)
public:
    rt::Value PRODTBL;   // an open product table, assigned by the owner
    rt::Value BATCHTBL;  // an open batch table, assigned by the owner
    rt::Value PREINIT(rt::Args a);
};

namespace kn_stock {

// The receipt and issue letter sets of the first edition's stock ledger.
std::string receipt_series();
std::string issue_series();
// The charged quantity of a row of these quantities.
double charged_qty(double qty_in, double free_qty);
// The MRP of a line counted in boxes of line_box from its batch's MRP per
// box of batch_box: times the product's box when the line counts boxes and
// the batch single units (product found), divided by the batch's box when
// the line counts units and the batch boxes, else the batch's MRP.
rt::Value line_mrp(double line_box, double batch_mrp, double batch_box, double product_box, bool product_found);

}  // namespace kn_stock

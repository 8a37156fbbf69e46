// Derived rates of second-edition batches: the proposed sale rate, the sale
// rate from the MRP, the purchase rate from the trade rate, and the expiry
// tests of the new-batch windows.
#pragma once

#include "platform/runtime/value.h"

class C_STOCK;

namespace trade {

// The net purchase rate of one unit of the second edition's stock line the
// table stands on (its purchase figures through PCALCARR), with the tax
// types and batches tables the calculation reads.
double stock_line_net_rate(C_STOCK& stock, const rt::Value& taxes, const rt::Value& batches);

// The net purchase rate of one unit of a purchase line (22 positions: tax
// types, batches, tax code, charged and free quantity, rate, factor,
// discount rate, net discount rate, type, scheme discount and type, lot
// discount, product, batch no, MRP, mark, basis, basis value, -, rates
// include tax, amount added); the tax of one unit through `tax_per_unit`.
double CALC_PNETRATE(rt::Args a, double* tax_per_unit = nullptr);
// The net cost rate of a batch from one purchase line (23 positions: tax
// types, batches, tax code, charged and free quantity, rate, box size,
// excise, trade discount and type, scheme discount and type, quantity
// discount, TPR per unit, bill discount %, product, batch no, MRP, BHLTI,
// purchase type (PMINFO), add the tax, divide by the charged quantity only,
// amount factor): the line through PCALCAMT, the I.C. and the tax kept in
// the cost only when the tax type posts them with the purchase and is no
// VAT type, per unit of the box, to 2 decimals; 0 without quantities.
double CALCBHNETRT(rt::Args a);
// The net cost rate of a batch from its own opening figures (16 positions:
// tax types, batches, tax code, quantity, free quantity, price, excise and
// TPR per pack, discount %, -, box size, MRP per pack, BHLTI, purchase type
// (PMINFO), divide by the charged quantity only, amount factor): the
// figures per unit of the box (excise whole with the purchase type's TD
// flag "A"), no quantity taken as one unit, a negative one as none, then
// CALCBHNETRT with the tax added. The caller stores it in position 10.
double GETBHNETRT(rt::Args a);
// (rate, local-tax flag, local tax %, TPR, TPR type, VAT amount, tax types,
// tax code, MRP)
double CALC_SNETRATE(rt::Args a);
// (tax types, purchase rate, trade rate, MRP, local-tax flag, tax code)
double CALCPURCHRATE(const rt::Value& taxes, double purchase_rate, double trade_rate, double mrp,
                     const rt::Value& lte_flag, const rt::Value& code);
// The 25 positions of the sale-rate proposal; position 25 is the current
// sale rate, returned when no rule gives another.
double CALCSALERATE(rt::Args a);
// (expiry, as on, reference) and (expiry, as on); as on defaults to the
// first of the working date's month.
bool ISNEAREXPBH(const rt::Value& expiry, const rt::Value& as_on, const rt::Value& reference);
bool ISCEXPIREDBH(const rt::Value& expiry, const rt::Value& as_on);

}  // namespace trade

// The MRP-based amounts of one line: the I.C. base on the MRP, the value
// taxed on the MRP and the promotion amount of free goods, with their forms
// for credit and debit note lines. Arguments are positional (zero-based in
// rt::Args, one position per argument of the routine); a result the routine
// hands back beside its answer is written through the pointer when given.
#pragma once

#include "platform/runtime/value.h"

class DBFSERVER;

namespace trade {

// The tax type's I.C. settings: its flag, rate and whether it is on the MRP.
struct IcSettings {
    rt::Value flag;
    double rate = 0;
    bool on_mrp = false;
};
// (tax types, tax code): seeks the code; a code not held gives blank, 0, FALSE.
IcSettings GETABTRT(const rt::Value& taxes, const rt::Value& code);

// (taxes, batches, qty, free qty, unit rate, tax code, product code, batch
// no, date, unit MRP, local-tax flag, -, apply abatement, sign)
double GETABTTAXABLE(rt::Args a, double* free_part = nullptr);
// (the same ..., apply abatement, I.C. amount to add, sign)
double GETMRPTAXABLE(rt::Args a, double* free_part = nullptr);
// (taxes, batches, -, free qty, -, tax code, product code, batch no, -,
// unit MRP, -, -, sign)
double GETPROMOAMT(rt::Args a);

// Note-line forms: (taxes, batches, category, qty in decimal packs, scheme
// qty, scheme free qty, price per box, less-by, box size, tax code, product
// code, batch no, date, MRP per box, local-tax flag, ...). A missing flag is
// looked up and, when `flag_out` is given, handed back.
double GETRABTTAXABLE(rt::Args a, double* free_part = nullptr, rt::Value* flag_out = nullptr);
double GETRMRPTAXABLE(rt::Args a, double* free_part = nullptr, rt::Value* flag_out = nullptr);
double GETRPROMOAMT(rt::Args a, rt::Value* flag_out = nullptr);

}  // namespace trade

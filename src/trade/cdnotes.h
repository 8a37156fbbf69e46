// The amounts of one first-edition credit or debit note line.
#pragma once

#include "platform/runtime/object.h"

class CDAMTINFO;

namespace trade {

// The calculation option of a note series letter (1 to 6); an unknown
// letter is reported and gives 1.
int GETCDOPT(const rt::Value& series);

// (taxes, batches, option, category, product, batch no, date, qty in
// decimal packs, amount, scheme qty, scheme free qty, price per box,
// less-by, discount, discount type, -, box size, tax code, tax method,
// scheme discount, its type, lot discount, tax account, rate basis, MRP
// per box, excise or TD amount per box, TPR per box, purchase type).
rt::Ref<CDAMTINFO> CALCCDAMT(rt::Args a);

}  // namespace trade

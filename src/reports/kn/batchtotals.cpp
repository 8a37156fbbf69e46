// SSTBHARRAY, the batch stock totals of the first edition's stock reports.
#include "reports/kn/batchtotals.h"

#include <string_view>

#include "platform/runtime/error.h"

using rt::Value;

SSTBHARRAY::SSTBHARRAY()
    : BHNO(Value("")), EXPIRY(Value::empty_date()), STOCKDT(Value::empty_date()), PISTKDATE(Value::empty_date()) {}

// Both kinds of figure get the zeroing macro, so the rates are cleared along with the quantities.
// MRP is among them, which means KTSRATE() also reads 0 until the rate is set again.
bool SSTBHARRAY::INITWITHZERO() {
#define SSTBHARRAY_ZERO(N) N = 0;
    SSTBHARRAY_FIGURES(SSTBHARRAY_ZERO, SSTBHARRAY_ZERO)
#undef SSTBHARRAY_ZERO
    PISTKDATE = Value::empty_date();
    BOXSIZE = 1;
    return true;
}

Value SSTBHARRAY::UPDATETOTALS(rt::Args a) {
    // A value that is no object, or an object of another class, ends as a null pointer here and is
    // refused before any figure has changed.
    auto* batch = a[0].is_object() ? dynamic_cast<SSTBHARRAY*>(a[0].as_object().get()) : nullptr;
    if (!batch) throw rt::Error::arg("UPDATETOTALS", {a[0]}, "Argument error: object of class SSTBHARRAY expected");
#define SSTBHARRAY_ADD(N) N += batch->N;
// The empty macro drops the rates and the three KTS values from the summing; those values are
// worked out below instead.
#define SSTBHARRAY_KEEP(N)
    SSTBHARRAY_FIGURES(SSTBHARRAY_ADD, SSTBHARRAY_KEEP)
#undef SSTBHARRAY_ADD
#undef SSTBHARRAY_KEEP
    KTSOPVAL += batch->OPQTY * batch->KTSRATE();
    KTSOPFVAL += batch->OPFRQTY * batch->KTSRATE();
    KTSCLVAL += batch->CLQTY * batch->KTSRATE();
    return Value(true);
}

const rt::Class& SSTBHARRAY::static_class() {
    using T = SSTBHARRAY;
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<T> d("SSTBHARRAY");
        d.creatable();
        d.declared();
        d.assign("KTSRATE", &T::set_KTSRATE);
        return d.build();
    }();
    return c;
}

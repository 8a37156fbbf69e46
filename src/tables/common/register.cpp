#include "tables/common/register.h"

#include "declared_classes/tables.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "tables/common/product.h"
#include "tables/common/views/lastsupplier.h"
#include "tables/kit/attached.h"

using rt::Value;

namespace tables {

namespace {

// The functions of the group that expressions compiled at run time call by
// name. Results the routines hand back through their arguments go to the
// arguments the caller passed by reference.
void register_common_functions() {
    rt::register_function("LASTBATCHINFONEW", [](rt::Args a) {
        DBFSERVER* product = table_of(a[0]);
        DBFSERVER* batches = table_of(a[1]);
        if (!product || !batches) return Value(false);
        LastBatchInfo info;
        const bool found = LASTBATCHINFONEW(*product, *batches, rt::string_or_empty(a[2]), info);
        const Value* results[] = {&info.expiry, &info.lt,     &info.ltrt,       &info.mrp,    &info.pprice,
                                  &info.nprice, &info.curqty, &info.curqty2,    &info.sprice, &info.tpr,
                                  &info.iprice, &info.tprice, &info.purrtinctx, &info.exduty};
        for (size_t i = 0; i < 14; ++i) rt::store(a, 3 + i, *results[i]);
        return Value(found);
    });
    rt::register_function("GETLASTSUPPLIER",
                          [](rt::Args a) { return Value(GETLASTSUPPLIER(a[0], a[1], a[2], a[3], a[4], a[5])); });
}

}  // namespace

void register_common() {
    register_common_functions();
    declared_classes::register_tables_common();
}

}  // namespace tables

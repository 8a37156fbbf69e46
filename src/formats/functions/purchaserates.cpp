// Landed purchase rates: a batch's purchase price less a discount with the
// purchase taxes of a tax type, and the rate per unit of a product's latest
// batch.
#include <algorithm>
#include <string>

#include "core/tableof.h"
#include "formats/functions/linefunctions.h"
#include "formats/functions/stockkit.h"
#include "formats/print/callables.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/product.names.h"
#include "tables/common/taxtype.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/linevalues.h"
#include "util/context.h"

using rt::Args;
using rt::Value;

namespace purchaserates_cpp {

using namespace formats::stockkit;

// The net purchase rate of the batch the table stands on, per box, with the
// taxes of the tax type the key finds in the tax table's current order.
double net_purchase_rate(core::TableOf<BATCH>& batch, core::TableOf<TAXTYPE>& taxes, double discount,
                         const Value& tax_key, double* box) {
    // Made before the seek below moves the tax table, which belongs to the caller.
    KeptPlace keep(taxes);
    taxes.seek(tax_key, false);
    const double price = tables::num(batch.get(names::BATCH::Fld::BHPPRICE()));
    // The discount is a percentage: a price of 200 less 10 gives 180.
    double rate = price - price * discount / 100;
    *box = tables::at_least_one(batch.get(names::BATCH::Fld::BHBOXSIZE()));
    double base = rate;
    // With this flag the tax is worked on the batch's BHMRP instead of the discounted rate, so the
    // discount no longer affects the tax. Either of the two inner flags lowers that base by
    // TXABATERT percent: 100 with 20 becomes 80. The rate itself keeps the purchase price.
    if (rt::is_true(taxes.get(names::TAXTYPE::Fld::TXMRPFLAG()))) {
        base = tables::num(batch.get(names::BATCH::Fld::BHMRP()));
        if (rt::is_true(batch.get(names::BATCH::Fld::BHLTI())) ||
            rt::is_true(taxes.get(names::TAXTYPE::Fld::TXLTEFLAG())))
            base -= base * tables::num(taxes.get(names::TAXTYPE::Fld::TXABATERT())) / 100;
    }
    const TAXTYPE::Amounts t =
        TAXTYPE::tax_amounts(base, tables::num(taxes.get(names::TAXTYPE::Fld::TXRSTRATE())),
                             tables::num(taxes.get(names::TAXTYPE::Fld::TXSCHRG())),
                             tables::num(taxes.get(names::TAXTYPE::Fld::TXADSCHRG())),
                             rt::string_or_empty(taxes.get(names::TAXTYPE::Fld::TXSCON())),
                             rt::string_or_empty(taxes.get(names::TAXTYPE::Fld::TXADSCON())), 5, 5);
    return rate + t.tax + t.surcharge + t.additional;
}

}  // namespace purchaserates_cpp

namespace formats {

using namespace purchaserates_cpp;

// The batch table must already stand on the wanted batch, since only the tax type is looked up.
// The rate is per box unless argument 4 is false: 210 with box size 10 then gives 21. The box size
// goes back in argument 5 either way.
Value GETBHNETPURCHRT(Args a) {
    const char* fn = "GETBHNETPURCHRT";
    DBFSERVER& batch = table(a, 0, fn);
    DBFSERVER& taxes = table(a, 1, fn);
    const double discount = number(a, 2, fn);
    double box = 1;
    double rate = net_purchase_rate(batch, taxes, discount, a[3], &box);
    if (!flag_or(a, 4, true)) rate /= box;
    rt::store(a, 5, Value(box));
    return Value(rate);
}

// Returns true whether or not a batch was found; the results go back through arguments 4 (rate per
// unit), 5 (PDKTSRATE) and 7 (box size).
Value GETPDPURCHRATE(Args a) {
    const char* fn = "GETPDPURCHRATE";
    core::TableOf<PRODUCT>& products = table(a, 0, fn);
    core::TableOf<BATCH>& batches = table(a, 1, fn);
    core::TableOf<TAXTYPE>& taxes = table(a, 2, fn);
    const Value code = a[3];
    const std::string wanted = rt::trimmed_string(code);
    const bool report = flag_or(a, 6, false), keep_current = flag_or(a, 8, false);

    // These values are handed back unchanged when the product has no batch.
    double rate = 0, box = 1;
    Value kts;
    {
        // Each KeptPlace is made before its table's order and position change, and both end with
        // this block. What the caller needs is therefore copied into kts, rate and box before the
        // block closes.
        KeptPlace product_place(products);
        products.lib_setorder(names::PRODUCT::Tag::PD_CD());
        products.seek(code, false);
        kts = products.get(names::PRODUCT::Fld::PDKTSRATE());

        KeptPlace batch_place(batches);
        // Read before the order changes and the search moves the table, while it still stands
        // where the caller left it.
        const bool on_product = rt::trimmed_string(batches.get(names::BATCH::Fld::BHPDCODE())) == wanted;
        batches.lib_setorder(names::BATCH::Tag::BH_PX());
        // The caller's batch is used only if that was asked for and it belongs to this product;
        // otherwise the search runs.
        if (!(keep_current && on_product)) {
            // The first key past the product's, then one back: its last batch.
            batches.seek(Value(tables::after_code(rt::string_or_empty(code))), true);
            batches.skip(-1);
        }
        // For a product without batches the step back lands on another product's batch, which the
        // code comparison rejects. The end-of-file test covers a blank code, which would match the
        // blank field read there.
        if (rt::trimmed_string(batches.get(names::BATCH::Fld::BHPDCODE())) != wanted || batches.eof()) {
            if (report)
                util::error_box("No " + rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::BTNAME())) +
                                " found for Product " + rt::string_or_empty(code));
        } else {
            // The batch priced brings its own purchase tax type.
            double per_box = 1;
            box = tables::at_least_one(batches.get(names::BATCH::Fld::BHBOXSIZE()));
            // No discount is applied here, and the per-box result is divided by the box size to
            // give the rate per unit.
            rate = net_purchase_rate(batches, taxes, 0, batches.get(names::BATCH::Fld::BHPTXSEQNO()), &per_box) / box;
        }
    }
    rt::store(a, 4, Value(rate));
    rt::store(a, 5, kts);
    rt::store(a, 7, Value(box));
    return Value(true);
}

namespace detail {

// Each entry ties a callable name to its function and argument count; the counts cover the highest
// index each function reads, a[8] and a[5].
void add_purchase_rates() {
    static const Callable kPurchaseRates[] = {
        {"GETPDPURCHRATE", &GETPDPURCHRATE, 9},
        {"GETBHNETPURCHRT", &GETBHNETPURCHRT, 6},
    };
    add_callables(kPurchaseRates);
}

}  // namespace detail

}  // namespace formats

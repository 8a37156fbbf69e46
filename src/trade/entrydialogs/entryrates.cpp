/*
 * Works out batch rates after an MRP change and the split, total and lot rate of a quantity
 * scheme, as pure functions that keep no state.
 */
#include "trade/entrydialogs/entryrates.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/text.h"

namespace trade::entry {

namespace entryrates_cpp {

double r2(double x) { return rt::round_half_away(x, 2); }
// Rates are doubles, so equality allows for tiny arithmetic residue.
bool same(double a, double b) { return std::fabs(a - b) < 1e-9; }

}  // namespace entryrates_cpp

using namespace entryrates_cpp;

BatchRates rates_after_mrp(const BatchRates& initial, const BatchRates& shown, double mrp, double entry_mrp,
                           bool rescale, bool scale_net) {
    BatchRates out = shown;
    out.mrp = mrp;
    if (same(initial.mrp, 0) && !same(mrp, 0)) {
        out.trade = out.sales = out.inst = out.purchase = out.exduty = out.net = out.tpr = 0;
        return out;
    }
    // The case of a first MRP has returned above, so a zero here means the MRP was cleared or
    // never set.
    if (same(mrp, 0) || same(mrp, initial.mrp)) return initial;
    if (!rescale || same(mrp, entry_mrp)) return out;
    const double ratio = mrp / std::max(initial.mrp, 1.0);
    // Scaling starts from the initial rates, so repeated edits do not pile up rounding: MRP 80 to
    // 100 turns a trade rate of 60 into 75. exduty and tpr stay as shown.
    out.trade = r2(initial.trade * ratio);
    out.sales = r2(initial.sales * ratio);
    out.inst = r2(initial.inst * ratio);
    if (scale_net) out.net = r2(initial.net * ratio);
    out.purchase = r2(initial.purchase * ratio);
    return out;
}

SchemeSplit split_by_scheme(double total, double base, double free) {
    const double share = same(free + base, 0) ? 0 : free / (free + base);
    SchemeSplit s;
    s.free = r2(total * share);
    // For 25 units at 10 + 2, free is 4.17 and charged 25 - 4 = 21.
    s.charged = total - std::trunc(s.free);
    return s;
}

double scheme_total(double box_size, double charged_boxes, double charged_loose, double free_boxes, double free_loose) {
    const double box = std::max(box_size, 1.0);
    return (charged_boxes + free_boxes) * box + charged_loose + std::trunc(free_loose);
}

double lot_rate(double rate, double charged, double free) {
    // A rate of 12 at 10 + 2 becomes 120 / 12 = 10.
    if (free > 0 && charged > 0) return r2(rate * charged / (charged + free));
    return rate;
}

}  // namespace trade::entry

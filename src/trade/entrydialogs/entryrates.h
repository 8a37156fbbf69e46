// The figures of the small dialogs beside transaction entry: the rates of a
// new batch following a changed MRP, a total quantity split into charged and
// free units by a quantity scheme, and the lot rate of a scheme.
#pragma once

namespace trade::entry {

// The values of a new batch that follow its MRP.
struct BatchRates {
    double mrp = 0, trade = 0, sales = 0, inst = 0, purchase = 0, exduty = 0, net = 0, tpr = 0;
};

// The batch's values once the MRP edit loses the focus holding `mrp`.
// `initial` are the values the dialog was given, `shown` those on the screen
// and `entry_mrp` the MRP when its edit gained the focus. A first MRP for a
// batch without one clears the rates; an MRP cleared or set back to the
// initial one restores every initial value; with `rescale` a changed MRP
// scales trade, sales, institution, purchase and (with `scale_net`) net rate
// from their initial values by MRP / max(initial MRP, 1). An MRP left as it
// was changes nothing.
BatchRates rates_after_mrp(const BatchRates& initial, const BatchRates& shown, double mrp, double entry_mrp,
                           bool rescale, bool scale_net);

// A total in loose units split by a scheme of `base` charged + `free` free.
struct SchemeSplit {
    double charged = 0;  // the total less the whole free units
    double free = 0;     // the free share, two decimals
};
SchemeSplit split_by_scheme(double total, double base, double free);

// The total the opener's edits hold: boxes of `box_size` (at least 1) and
// loose units, only the whole free loose units counted.
double scheme_total(double box_size, double charged_boxes, double charged_loose, double free_boxes, double free_loose);

// The rate of one unit when `charged` units at `rate` buy `charged + free`;
// the rate itself unless both quantities are above 0.
double lot_rate(double rate, double charged, double free);

}  // namespace trade::entry

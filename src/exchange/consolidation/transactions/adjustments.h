// The adjustment documents of the transaction consolidation: the stock the
// day-by-day export does not carry, as four pseudo-documents of fixed ids
// ("Ad00002" purchase challans of the year up to the last day, "Ad00003"
// counter sales and "Ad00004" counter purchases up to it, "Ad00005" the
// batches' adjusted quantities), their lines in T1 and a header in M3 for
// each whose total is not 0.
#pragma once

#include <string>

#include "core/dbfserverfwd.h"
#include "platform/runtime/value.h"

namespace consolidation {

// The charged part of a line's quantity: the whole quantity (second unit
// through the conversion factor) less the scheme's free share.
double GETCHARGEQTYRETURN(double qty1, double qty2, double base, double free, double conversion,
                          const std::string& side);

// Quantity in and out of a stock line of a series letter and a sequence
// letter, the general rule of the stock ledger's series.
struct Direction {
    double in = 0;
    double out = 0;
};
Direction adjustment_direction(char series, char sequence, double quantity);

// The tables a stock line's row reads beside the line itself.
struct LineCompanions {
    DBFSERVER& categories;
    DBFSERVER& groups;
    DBFSERVER& products;
    DBFSERVER& batches;
    DBFSERVER& taxes;
};
// The companions positioned on the stock table's current line: its batch,
// tax type, product and the product's group and category.
void position_companions(LineCompanions& c, DBFSERVER& stock);

// The first-unit quantity of two units: the second through the conversion
// factor, which counts nothing when the factor is 0.
double two_unit_quantity(double qty1, double qty2, double conversion);
// The stock table's current line's quantity, rounded to 4 decimals.
double line_quantity(DBFSERVER& stock);

// The amounts of a line's row at the rate of a side ("S": the net rate,
// else the rate): u the scheme discount per unit, v the charged quantity,
// w the product discount per unit (a percentage of the rate less the
// scheme discount) and the net amount, rounded to 4 decimals whole or, with
// `gross_rounded`, only in its gross value.
struct LineAmounts {
    double u = 0, v = 0, w = 0, net = 0;
};
LineAmounts line_amounts(DBFSERVER& stock, const std::string& side, double charged, bool gross_rounded);

// What a line's T1 row takes beside the line and its companions: the
// transaction id, the date, the direction, the amounts, the document
// letter, entry series and number (all three empty: the line's own) and
// the product link's own code (empty: not written).
struct LineRow {
    std::string id;
    rt::Value date;
    Direction direction;
    LineAmounts amounts;
    std::string e3, e4, e5;
    std::string link;
};
// The T1 row of the stock table's current line. "" or why it could not be
// added.
std::string write_line_row(LineCompanions& c, DBFSERVER& t1, DBFSERVER& stock, const std::string& branch,
                           const LineRow& r);

// ADDDATAINADJ: the T1 row of the stock table's current line; `net` gets
// its net amount. "" or why the row could not be added.
std::string ADDDATAINADJ(const std::string& document, LineCompanions& c, DBFSERVER& t1, DBFSERVER& stock,
                         const std::string& branch, const rt::Value& to_date, const std::string& side, double& net);

// APPENDDATAFORADJ: the rows of one challan (series, sequence series and
// number) or, for the counter series C and Q, of the whole series up to
// the to-date; `total` gets the rows' net amounts.
std::string APPENDDATAFORADJ(const std::string& document, LineCompanions& c, DBFSERVER& stock, const std::string& series,
                             const std::string& sequence_series, const std::string& number, DBFSERVER& t1,
                             const std::string& branch, const rt::Value& to_date, double& total,
                             const std::string& side);

// EXPORT_ADJUSTMENT: M3 and T1 emptied and filled with the four documents
// up to the last day of the period. "" or what stopped it.
std::string EXPORT_ADJUSTMENT(const rt::Value& last_day);

}  // namespace consolidation

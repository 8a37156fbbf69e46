// The first edition's discount entries created or revised in bulk, for one
// product category, one product group or one party at a time.
//
// list_discount_rates lists every distinct cash or credit rate of the
// entries concerned with the rate it becomes; plan_discounts picks, from
// the rates listed, the entries to copy (Create) or to rewrite (Update);
// write_discounts writes them under the company's maintenance lock and
// through the undo log (core/undolog.h), so a run is whole or absent, also
// when the process is killed half-way.
//
// Codes are compared without their trailing blanks, rates to the cent.
#pragma once

#include <string>
#include <vector>

#include "core/dbfserverfwd.h"

namespace masters {

struct DiscountChoices {
    char operation = 'C';  // 'C' Create, 'U' Update
    char dimension = 'C';  // 'C' Category, 'G' Group, 'P' Party
    // Discount For.
    std::string category, group, customer;
    // Filter By (empty: any).
    std::string filter_category, filter_group, filter_customer;
    double threshold = 0;  // Having Disc. >=
    double change = 0;     // Change Disc. By +/-
};

// One row of the rate list, in the order the rates were first met.
struct DiscountRateRow {
    char kind = 'C';  // 'C' first met as a cash rate, 'R' as a credit rate
    double old_rate = 0;
    double change = 0;
    double cash = 0;    // the cash rate that goes with the row
    double credit = 0;  // the credit rate that goes with the row
    double new_rate = 0;
};

// One entry to write.
struct DiscountItem {
    long recno = 0;  // the entry it comes from
    std::string category, customer, group, product;
    double min_amount = 0, cash = 0, credit = 0, scheme = 0, less = 0, commission = 0;
    double old_cash = 0, old_credit = 0;  // the entry's rates when planned
};

struct DiscountWrite {
    bool written = false;
    long created = 0;  // entries appended
    long updated = 0;  // entries rewritten
    long skipped = 0;  // entries changed by another station since they were planned
    std::string error;  // why nothing was written (already shown)
};

// The code of the dimension under Discount For, trimmed.
std::string discount_target(const DiscountChoices& c);
// The dimension's name as the window shows it ("Category", "Group", "Party").
const char* discount_dimension_name(char dimension);

// `discounts` is a DISCMAS table; its order is set to MD_CD.
std::vector<DiscountRateRow> list_discount_rates(DBFSERVER& discounts, const DiscountChoices& c);
// The entries the rates listed change: those passing the target test and
// the Filter By codes, with a cash or credit rate that is a listed old rate.
// Each new rate comes from its listed row; the entry's other rate is kept.
std::vector<DiscountItem> plan_discounts(DBFSERVER& discounts, const DiscountChoices& c,
                                         const std::vector<DiscountRateRow>& rates);
// The field whose new rate cannot be stored (NUMERIC 5,2), as the table
// names it ("Cash Disc.", "Credit Disc."); empty when every rate fits.
std::string discount_rate_misfit(const std::vector<DiscountItem>& items);
// Writes the planned items: appended copies (Create) or the two rates of the
// entries they come from (Update, each entry checked to still carry the
// key and rates it was planned with).
DiscountWrite write_discounts(DBFSERVER& discounts, char operation, const std::vector<DiscountItem>& items);

}  // namespace masters

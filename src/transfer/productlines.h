// A product's stock lines up to the end of a period, read in one walk of the
// ledger by product and date (order St_dt) from the product's first line:
// the period's own lines handed to the export one by one, and from the
// same walk what the export asks of the lines before and around them, the
// balances the ledger's classes give (the first edition's STOCKASON before
// the period and of a batch at its end, the second edition's CALCQTY of a
// batch to the period's end), each the same number their own walks give.
// An export of every product of a month thus reads each line of the year
// to the month's end once, and no line after it.
//
// A code the ledger's own balance walks would seek differently (not twelve
// characters, or blanks before it) is read as they read it, by their own
// walks, and so is a batch balance whose lines the one walk cannot sum as
// the batch order sums them (a fraction in a quantity: the batch order adds
// them in another order).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/value.h"
#include "transfer/fieldrows.h"

class STOCK;
class C_STOCK;

namespace transfer {

// The first edition's ledger (STOCK), a product at a time.
class KnProductLines {
public:
    // The ledger open in the order St_dt; the period from..upto.
    KnProductLines(STOCK& stock, int32_t from, int32_t upto);
    // Walks the product's lines (`pd` as the product table holds its code);
    // `line` is called standing on each line of the period, in the order's
    // order. A move the walk cannot make raises UnfitIndexError.
    void walk(const std::string& pd, const std::function<void()>& line);
    // The product's balance before the period: STOCKASON(pd, NIL, from - 1).
    double opening() const { return opening_; }
    // The balance at the period's end of the batch a line of the product
    // names (its STBHNO as read): STOCKASON(pd, bh, upto).
    double batch_balance(const rt::Value& bh);

private:
    struct Batch {
        std::string no;  // as the line holds it, the blanks after it cut
        double sum = 0, magnitude = 0;
        bool exact = true;
    };
    STOCK& stock_;
    const int32_t from_, upto_;
    SourceRow row_;
    FieldRef code_, date_, bhno_, sr_, in_, free_, repl_;
    std::string receipts_, pd_;
    bool one_walk_ = false;
    double opening_ = 0, total_ = 0;
    std::vector<Batch> batches_;
};

// The second edition's ledger (C_STOCK), a product at a time.
class QxProductLines {
public:
    // The ledger open in the order St_dt; the period from..upto; the
    // movements of the year before the period read from `year_from` (0:
    // not read).
    QxProductLines(C_STOCK& stock, int32_t from, int32_t upto, int32_t year_from);
    // Walks the product's lines: `before` standing on each line of the
    // year before the period (from `year_from`), `line` on each line of
    // the period, in the order's order. A move the walk cannot make raises
    // UnfitIndexError.
    void walk(const std::string& pd, const std::function<void()>& before, const std::function<void()>& line);
    // What CALCQTY(pd, bh, upto + 1) adds to the two quantities, for a batch
    // number as the batch table holds it (blank: every batch of the
    // product); FALSE when the walk could not tell (CALCQTY is to be asked).
    bool batch_sums(const std::string& bh, double& qty1, double& qty2) const;

private:
    struct Batch {
        std::string no;  // as the line holds it
        double qty1 = 0, qty2 = 0;
    };
    C_STOCK& stock_;
    const int32_t from_, upto_, year_from_;
    int32_t fy_start_ = 0, fy_end_ = 0;
    SourceRow row_;
    FieldRef code_, date_, bhno_, sr_, entry_sr_, seq_sr_, made_from_, qty1_, qty2_;
    bool one_walk_ = false;
    double all_qty1_ = 0, all_qty2_ = 0;
    std::vector<Batch> batches_;
};

}  // namespace transfer

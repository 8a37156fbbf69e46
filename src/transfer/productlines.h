// A product's stock lines up to the end of a period, each read once: the
// period's own lines handed to the export one by one in the ledger's order
// by product and date (St_dt), and with them what the export asks of the
// lines before the period, the balances the ledger's classes give (the
// first edition's STOCKASON before the period and of a batch at its end,
// the second edition's CALCQTY of a batch to the period's end and the
// year's movements before the period), each the very number their own walks
// give. No line after the period is read.
//
// The lines before the period of every product of a run are read first, in
// one pass through the ledger in the file's order (read_before): a product's
// lines lie scattered through the whole file, and a walk of each product in
// turn would have every page of it mapped at once or read again and again.
// Sums of whole quantities are the same in any order; a product whose lines
// before the period hold a fraction is walked whole from its first line
// instead, in the order its balance adds them.
//
// A code the ledger's own walks would seek otherwise (not twelve characters,
// or blanks before it) is read as they read it, by their own walks, and so is
// a batch balance whose lines the walk by date cannot sum as the batch order
// sums them (a fraction: the batch order adds them in another order).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/runtime/value.h"
#include "transfer/fieldrows.h"
#include "transfer/obrixsales.h"

class STOCK;
class C_STOCK;

namespace transfer {

// The first edition's ledger (STOCK), a product at a time.
class KnProductLines {
public:
    // The ledger open in the order St_dt; the period from..upto.
    KnProductLines(STOCK& stock, int32_t from, int32_t upto);
    // Reads the lines before the period of the products the run will walk
    // (codes as the product table holds them). A move the pass cannot make
    // raises UnfitIndexError.
    void read_before(const std::vector<std::string>& codes);
    // Walks the product's lines (`pd` as the product table holds its code);
    // `line` is called standing on each line of the period, in the order's
    // order. The balance before the period is added to `opening`, and
    // `closing` starts from it, before the period's first line (or at the
    // end when it has none). A move the walk cannot make raises
    // UnfitIndexError.
    void walk(const std::string& pd, Num& opening, Num& closing, const std::function<void()>& line);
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
    // The sums of a product's lines before the period, read by read_before().
    struct Before {
        double opening = 0, total = 0, magnitude = 0;
        bool whole = true;  // every quantity whole: the sums are the date order's
        std::vector<Batch> batches;
    };
    double term(const SourceRow::Record& r, int32_t day, std::vector<Batch>& batches, double& total, double& magnitude,
                bool& whole);
    STOCK& stock_;
    const int32_t from_, upto_;
    SourceRow row_;
    FieldRef code_, date_, bhno_, sr_, in_, free_, repl_;
    std::string receipts_, pd_;
    std::unordered_map<std::string, Before> before_;
    bool one_walk_ = false, total_exact_ = true;
    double opening_ = 0, total_ = 0;
    std::vector<Batch> batches_;
};

// The second edition's ledger (C_STOCK), a product at a time.
class QxProductLines {
public:
    // The ledger open in the order St_dt; the period from..upto; the
    // year's movements before the period counted from `year_from` (0: not
    // counted).
    QxProductLines(C_STOCK& stock, int32_t from, int32_t upto, int32_t year_from);
    // Reads the lines before the period of the products the run will walk
    // (codes as the product table holds them). A move the pass cannot make
    // raises UnfitIndexError.
    void read_before(const std::vector<std::string>& codes);
    // Walks the product's lines: the year's movements before the period
    // (from `year_from`) added to `opening` line by line in the order's
    // order, `closing` started from it before the period's first line (or
    // at the end when it has none), and `line` called standing on each line
    // of the period. A move the walk cannot make raises UnfitIndexError.
    void walk(const std::string& pd, Num& opening, Num& closing, const std::function<void()>& line);
    // How a line moves the stock: its quantity (whole units and the
    // sub-units over the factor) and decimals (2 with a factor), and its
    // direction (1 in, -1 out, 0 for hold rows and plain replacements).
    struct Move {
        double qty = 0;
        int dec = 0, sign = 0;
    };
    // Of the line the ledger stands on.
    Move move_here();
    // What CALCQTY(pd, bh, upto + 1) adds to the two quantities, for a batch
    // number as the batch table holds it (blank: every batch of the
    // product); FALSE when the walk could not tell (CALCQTY is to be asked).
    bool batch_sums(const std::string& bh, double& qty1, double& qty2) const;

private:
    struct Batch {
        std::string no;  // as the line holds it
        double qty1 = 0, qty2 = 0;
    };
    struct Sums {
        double qty1 = 0, qty2 = 0;
        std::vector<Batch> batches;
        bool whole = true;
    };
    struct Before {
        Sums sums;
        double moves = 0;
        int dec = 0;
    };
    Move move_of(const SourceRow::Record& r);
    void count(const SourceRow::Record& r, int32_t day, Sums& sums);
    C_STOCK& stock_;
    const int32_t from_, upto_, year_from_;
    int32_t fy_start_ = 0, fy_end_ = 0;
    SourceRow row_;
    FieldRef code_, date_, bhno_, sr_, entry_sr_, seq_sr_, made_from_, qty1_, qty2_, factor_;
    std::unordered_map<std::string, Before> before_;
    bool one_walk_ = false;
    Sums sums_;
};

}  // namespace transfer

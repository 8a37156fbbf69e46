// The soundness of the first edition's stock books: a batch's current
// quantity is its opening quantity plus its stock lines (receipts less
// issues, each line's charged, whole free and replacement quantity; the
// lines of the financial year only, as the balances' rebuild counts them,
// unless the company keeps every year's lines or no year is set), and a
// product's current quantity is the sum of its batches'. The readings are
// scoped to the batches a posting touches; in the checked build a posting
// holds a StockWatch over them (see platform/runtime/checked.h).
#pragma once

#include <exception>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "core/dbfserver.h"
#include "platform/runtime/checked.h"
#include "platform/runtime/error.h"

namespace kn_stock {

// A batch as a posting names it: product code and batch number (both
// trimmed when read).
using BatchRef = std::pair<std::string, std::string>;

// How far the books stand apart, in thousandths of a unit: per batch
// ("<code>/<number>") its current quantity less its opening less its
// lines, per product (code) its current quantity less its batches'.
struct StockDrift {
    std::map<std::string, long long> batches;
    std::map<std::string, long long> products;
};

// The drift of the batches named and of their products. A batch that is
// not in the batch table counts its lines against nothing; a product not
// in the master is left out. The tables' orders and records are given
// back.
StockDrift stock_drift(DBFSERVER& stock, DBFSERVER& batches, DBFSERVER& products, const std::set<BatchRef>& touched);

// What a posting broke: a batch or product whose drift changed from
// `before` to anything but zero (a posting may mend a balance an earlier
// writer left out of step, never unsettle one), one a line. Empty when
// sound.
std::string stock_post_faults(const StockDrift& before, const StockDrift& after);

#ifdef VRQ_CHECKED
// The checked build's watch over one posting: the batches it touches are
// read when it starts and checked when it ends. A posting broken off by an
// error, or one that went on after an answered error, is not checked, nor
// one made while other writers share the tables.
class StockWatch {
public:
    StockWatch(DBFSERVER& stock, DBFSERVER& batches, DBFSERVER& products, std::set<BatchRef> touched)
        : stock_(stock),
          batches_(batches),
          products_(products),
          touched_(std::move(touched)),
          before_(stock_drift(stock, batches, products, touched_)),
          exceptions_(std::uncaught_exceptions()),
          errors_(rt::errors_handled()) {}
    ~StockWatch() {
        if (std::uncaught_exceptions() == exceptions_ && rt::errors_handled() == errors_ &&
            !rt::checked::other_writers())
            VRQ_INVARIANT("stock", stock_post_faults(before_, stock_drift(stock_, batches_, products_, touched_)));
    }
    StockWatch(const StockWatch&) = delete;
    StockWatch& operator=(const StockWatch&) = delete;

private:
    DBFSERVER& stock_;
    DBFSERVER& batches_;
    DBFSERVER& products_;
    std::set<BatchRef> touched_;
    StockDrift before_;
    int exceptions_;
    unsigned long errors_;
};
#endif

}  // namespace kn_stock

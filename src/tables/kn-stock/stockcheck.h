// The soundness of the first edition's stock books: a batch's current
// quantity is its opening quantity plus its stock lines (receipts less
// issues, each line's charged, whole free and replacement quantity; the
// lines of the financial year only, as the balances' rebuild counts them,
// unless the company keeps every year's lines or no year is set), and a
// product's current quantity is the sum of its batches'. The readings are
// scoped to the batches a posting touches; in the checked build a posting
// holds a StockWatch over them, and the posting routines join the
// StockPosting open on their thread (see platform/runtime/checked.h).
#pragma once

#include <exception>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "core/dbfserverfwd.h"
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

// The drift of the batches named and of their products, and of the
// products named beside them (codes trimmed). A batch that is not in the
// batch table counts its lines against nothing; a product not in the
// master is left out. The tables' orders and records are given back.
StockDrift stock_drift(DBFSERVER& stock, DBFSERVER& batches, DBFSERVER& products, const std::set<BatchRef>& touched,
                       const std::set<std::string>& also_products = {});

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

// One posting of stock made of several routines: a note's lines move their
// batches and products (CRDRDTLSERVER:UPDATESTOCKFORONEREC, BATCH:
// UPDATEBHPDBAL) and its stock lines are written (STOCK:UPDATESTCD,
// DELETESTCD, UPDATEFROMPK, UPDATEFROMPCHLN); no routine alone keeps the
// books in step, the posting whole does. The caller that posts a document
// opens one over its tables; each routine joins the one open on its thread
// with the batches and products it is about to change, which are read
// then, and the outermost posting checks them all when it ends (with the
// same exceptions as StockWatch, and not when a routine left a row
// unwritten). A posting opened inside another one is part of it.
//
// Without a stock table (a routine that moves balances, opened when no
// posting is open) only the products are held to their batches: a batch
// and its product move together in one call.
class StockPosting {
public:
    StockPosting(DBFSERVER* stock, DBFSERVER& batches, DBFSERVER& products);
    ~StockPosting();
    StockPosting(const StockPosting&) = delete;
    StockPosting& operator=(const StockPosting&) = delete;

    // A posting is open on this thread.
    static bool open() noexcept;
    // The batches (and other products) a routine is about to change join
    // the open posting; nothing when none is open.
    static void join(const std::set<BatchRef>& batches, const std::set<std::string>& products = {});
    // A routine left a row unwritten (its lock was refused): the open
    // posting is not checked.
    static void row_left_out() noexcept;
    // BATCH:UPDATEBHPDBAL about to move the batch table's current row and
    // the product table's: both join the posting open, else `alone` is
    // opened over them for the call. A batch not found moves no row while
    // its product does, as the routine is made to: the posting is not
    // checked then.
    static void balance_step(std::optional<StockPosting>& alone, DBFSERVER& batches, DBFSERVER* products);

private:
    DBFSERVER* stock_;
    DBFSERVER& batches_;
    DBFSERVER& products_;
    StockPosting* outer_;
    std::set<BatchRef> touched_;
    std::set<std::string> codes_;
    StockDrift before_;
    int exceptions_;
    unsigned long errors_;
    bool whole_ = true;
};
#endif

}  // namespace kn_stock

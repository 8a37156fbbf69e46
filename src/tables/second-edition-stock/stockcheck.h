// The soundness of the second edition's stock books over a posting: a
// batch's current quantity (BHCURQTY whole packs, BHCURQTY2 loose units) is
// its opening and adjustment quantities plus its lines in C_STOCK (each
// unit apart, receipts less issues as C_STOCK:CALCQTY tells them), and a
// product's current pair (PDCURQTY, PDCURQTY2) is the sum of its batches'.
// A pair is counted in loose units through the product's strip size
// PDLOWUNIT, as the balances' rebuild splits it; so the whole packs a
// loose remainder carries into count the same as those loose units.
//
// A posting is judged by how it moves the drift, never by the drift
// alone, so what it does not write is left out: the first edition's
// movements of a batch (the STOCK ledger), and the financial year (the
// lines of every date count; those of the years before stand in the
// opening quantities the rebuild carried forward, and cancel out).
#pragma once

#include <memory>
#include <set>
#include <string>

#include "platform/runtime/value.h"
#include "tables/kn-stock/stockcheck.h"

class DBFSERVER;

namespace second_edition {

// How far the books stand apart, in thousandths of a loose unit: per batch
// ("<code>/<number>", both trimmed) its current pair less its opening and
// adjustment pair less its lines, per product (code) its current pair
// less its batches'. A product without a strip size (0 or less) has its
// whole packs and loose units each apart ("<key> packs", "<key> loose").
// A batch that is not in the batch table counts its lines against
// nothing; a product not in the master is left out. A batch number is
// taken as the tables store it (padded on the left to the batch-number
// width) and rows are compared with it as C_STOCK:CALCQTY compares them:
// a line that names its batch in another form counts for no batch. The
// tables' orders and records are given back. `stock` is a C_STOCK table.
kn_stock::StockDrift pair_drift(DBFSERVER& stock, DBFSERVER& batches, DBFSERVER& products,
                                const std::set<kn_stock::BatchRef>& touched);

// One posting of second-edition stock: the stock lines a document writes
// and the balances of its batches and products that they move. The caller
// that posts a document opens one over its stock, batch and product tables
// and names each batch before the posting changes it or writes a line of
// it (join: it is read then); when the posting ends, the batches named and
// their products are read again and the rule of kn_stock::stock_post_faults
// applies (may mend a balance, never unsettle one). Not checked: a posting
// ended by an exception, after an answered error, while other writers share
// the tables, or one that moves a pair by another strip size than its
// product's (a line of its own conversion factor, which splits the pair by
// that factor).
//
// Only the checked build watches: elsewhere the posting opens nothing,
// open() is false and join() does nothing, so that a caller pays one test
// per document. A posting opened while another is open on the thread is
// part of it.
class StockPosting {
public:
    StockPosting(DBFSERVER& stock, DBFSERVER& batches, DBFSERVER& products);
    ~StockPosting();
    StockPosting(const StockPosting&) = delete;
    StockPosting& operator=(const StockPosting&) = delete;

    // A posting is open on this thread (never outside the checked build).
    static bool open() noexcept;
    // The batch of product `code` numbered `batch_no` joins the open
    // posting before a line of it is written or its balance moves, with
    // the factor the move splits the pair by (NIL: the product's strip
    // size; 0 or less: none, the pair is not split). Nothing when no
    // posting is open.
    static void join(const std::string& code, const std::string& batch_no, const rt::Value& factor);

private:
    struct Watch;
    std::unique_ptr<Watch> watch_;
};

}  // namespace second_edition

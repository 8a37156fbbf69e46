// Changing the bar codes (lot numbers) of batches: one batch, or a product
// with a bar code of its own and all its batches, with the stock lines of
// the changed batches following; the products' own bar codes written into
// their batches; and every batch renumbered from the first lot number. Each
// is one journalled run (lotwrite.h): it finishes or leaves the tables as
// they were, and names the rows a lock held elsewhere kept unchanged.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/dbfserverfwd.h"
#include "platform/runtime/object.h"
#include "trade/labels/lotwrite.h"

// (batch table, lot number, product code or empty): TRUE when the number
// may be used; FALSE after "Bar Code Already Exist" when a batch of another
// product (of any product, without a code) carries it. The table's order is
// given back.
bool CHECKLOTINBATCH(const rt::Value& batches, const rt::Value& lot, const rt::Value& product = {});

namespace labels {

// The number a typed bar code stands for: leading blanks skipped, read up to
// the first character that is not part of a number; 0 without digits.
double lot_of_text(const std::string& text);

// What the change asks of its window after it returned.
enum class ChangeOutcome { Done, FocusProduct, FocusNewLot, FocusBatch, Refused };

struct BarcodeChange {
    std::string product_name;  // as typed in the product lookup
    std::string product;       // MPDCD
    std::string batch;         // MBHNO as stored, or blank for all batches
    std::string new_text;      // MNEWLOTNO
};

// The "C&HANGE" step of the bar-code change window: the checks with their
// messages, the question, then the journalled write into the product,
// batch and stock tables (C_STOCK opened for the run). `products` is a
// PRODUCT table, `batches` a BATCH table in order BH_PB; their orders are
// given back. `written` receives the run's result when it ran.
// `progress` is told each row's name as it is written.
using RowProgress = std::function<void(const std::string&)>;
ChangeOutcome change_barcode(DBFSERVER& products, DBFSERVER& batches, const BarcodeChange& c,
                             LotWriteResult* written = nullptr, const RowProgress& progress = {});

// The products' own bar codes into every batch of each ticked product
// (rows {text, ticked, product code, group code}); stock lines keep theirs.
LotWriteResult update_lot_in_batches(DBFSERVER& products, DBFSERVER& batches, const rt::Array& picked,
                                     const RowProgress& progress = {});

// Every batch in order of product code and batch number numbered from
// `first` on, the stock lines of each batch with it. `batches` is a BATCH
// table, `stock` a C_STOCK table.
LotWriteResult resequence_barcodes(DBFSERVER& batches, DBFSERVER& stock, double first,
                                   const RowProgress& progress = {});

// The first edition's renumbering: every batch in order BH_PB numbered from
// `first` on (one number per batch row, whether it has stock lines or not),
// and the STLOTNO of the STOCK lines of each batch (order ST_PB, product
// code and batch number as stored) with it. A batch row held by a lock on
// another station keeps its number and so do its stock lines; its number
// is used up all the same. `stock` is a STOCK table.
LotWriteResult resequence_stock_barcodes(DBFSERVER& batches, DBFSERVER& stock, double first,
                                         const RowProgress& progress = {});

}  // namespace labels

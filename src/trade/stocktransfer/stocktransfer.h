// Moving the stock of product batches between stock locations.
//
// GETSTOCKARRAY lists the stock of a product (optionally one batch) that
// lies at every location other than a target location; GENAUTOTFR moves
// chosen quantities to the target location and records the move as a stock
// transfer document (a STTFHDR header and one STTFDTL line per batch).
//
// A transfer is whole or not at all: the stock per location and both
// document tables are locked for the run, the quantities it changes and the
// row counts are written to a journal beside STKLOC (flushed to disk) before
// the first write, and a run that fails or is cut off, even by the process
// being killed, is put back, by itself, or under the lock by the next run on
// any station or the company's next opening (or a stock recount, before it
// sums the locations). The run and a put-back hold the stock's turn shared
// (core/turn.h): a stock recount under way is waited for, and a clerk who
// gives the wait up is told nothing was moved. A put-back takes out only the
// rows the journal names as the run's own and gives each stock row the
// quantity the journal holds from before the run. The sum of a batch's stock
// over the locations never changes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/value.h"

namespace trade::stocktransfer {

// One row of the list, in the order of the dialog's array server:
// location name, batch number, stock (in boxes for a batch whose box size
// exceeds 1), quantity to move (0), product code, MRP, location code, box
// size.
rt::Array GETSTOCKARRAY(const std::string& code, const rt::Value& batch_no, const std::string& target);

// One batch to move: `qty` in single units.
struct TransferLine {
    std::string code;
    bool move = true;
    std::string from;
    rt::Value batch_no;
    double mrp = 0, box = 0, qty = 0;
};

struct TransferResult {
    bool written = false;  // the stock moved and the document stands
    long number = 0;       // the transfer's number
    std::string error;     // why nothing was moved
};

// Moves the lines whose move flag is set to `target` and writes the
// document (series DEFAULTSSR, the number after that of the last header,
// taken under the lock, the working date). A transfer on another station is
// waited for as the lock waits. The quantities are checked again under the
// lock: a line list read earlier that would take a location below what it
// holds now (another station moved the stock meanwhile) is refused, said in
// the list's units, and nothing is moved. `progress` hears (done, total) after every
// line written.
TransferResult write_transfer(const std::string& target, const std::vector<TransferLine>& lines,
                              const std::string& remark, const std::function<void(size_t, size_t)>& progress = {});

// Puts back what a transfer cut off half way left in the tables of the
// current principal. FALSE when the tables stayed locked by another station
// through the lock's wait.
bool recover_transfers();
// The same at the company's opening: the tables are opened only when a
// transfer's journal lies in the company folder. FALSE as above.
bool recover_transfers_on_opening();

// The stock now at `location`: the product's every batch there when
// `all_batches`, else the one batch (0 when it has no row there).
double location_stock(const std::string& location, const std::string& code, const rt::Value& batch_no,
                      bool all_batches);

// GETSTOCKARRAY and GENAUTOTFR by name.
void register_functions();

}  // namespace trade::stocktransfer

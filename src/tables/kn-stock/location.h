// Stock locations (godowns) of the first edition: the location list
// LOCATION.DBF of the company, and per principal the stock of each batch in
// each location (STKLOC.DBF) and the transfers between locations (headers
// STTFHDR.DBF, lines STTFDTL.DBF). Batch numbers in the keys are trimmed and
// right-aligned in the batch-number width of the settings.
#pragma once

#include <string>

#include "core/dbfserver.h"
#include "core/pdbfserver.h"
#include "tables/kn-stock/location.names.h"

class LOCATION : public DBFSERVER {
    RT_CLASS(LOCATION)
};

class STKLOC : public PDBFSERVER {
    RT_CLASS(STKLOC)
};

class STTFHDR : public PDBFSERVER {
    RT_CLASS(STTFHDR)
    RT_IVAR(OLOCATION)
    RT_ACCESS(LOCNAME)
public:
    rt::Value OLOCATION;  // an open LOCATION table in order "LC_CD", assigned by the user
    // The name of the destination location.
    std::string LOCNAME();
};

class STTFDTL : public PDBFSERVER {
    RT_CLASS(STTFDTL)
    RT_IVAR(OLOCATION, OPRODUCT)
    RT_ACCESS(LOCNAME, STKPRODNAME, STKPACKING)
public:
    rt::Value OLOCATION;  // an open LOCATION table in order "LC_CD"
    rt::Value OPRODUCT;   // an open PRODUCT table in product-code order
    // The names of the destination location and of the product, and the
    // product's packing text for the line's box size.
    std::string LOCNAME();
    std::string STKPRODNAME();
    rt::Value STKPACKING();
};

namespace core {
class UndoLog;
}

namespace tables {

// Adds a quantity to the stock of a product's batch in a location (and takes
// it off the old location when one is given); see location.cpp. A writer of
// stock: it holds the stock's turn shared (core/turn.h), FALSE when it gave
// up waiting for a recount under way.
bool UPDSTKLOCWISE(rt::Args a);
// Its move over open tables (STKLOC in order STK_LC, the batches or null),
// within the caller's turn: each write through `log` when one is given (a
// recount's change log). FALSE when a row could not be locked or added.
bool move_location_stock(DBFSERVER& rows, DBFSERVER* batches, const std::string& from, const std::string& to,
                         const rt::Value& code, const rt::Value& batch_no, double qty, bool no_new_row, double op_free,
                         double cur_free, core::UndoLog* log);
// Makes UPDSTKLOCWISE and STKLOCBALVALID callable by name.
void register_location_functions();

// The opening quantity and opening free quantity of a batch at a location.
struct LocationOpening {
    double quantity = 0, free = 0;
};
// GETLOCOPSTK: the opening of the batch (product code, batch number; the
// batch table on its row) at the location, from the rows of STKLOC (open,
// its order and record kept) and the batch's own opening.
LocationOpening GETLOCOPSTK(const std::string& location, DBFSERVER& rows, DBFSERVER& batch, const rt::Value& code,
                            const rt::Value& batch_no);
// STKLOCBALVALID: rebuilds STKLOC from the batches, the stock ledger and
// the transfers while stock is kept per location, under the maintenance
// lock and the stock's turn held alone (core/turn.h). All or nothing:
// FALSE (with a message) when another tool runs, documents are open for
// entry, a writer of stock does not finish, a table is missing or in use
// or a row could not be written, and STKLOC is then as it was. Every write
// goes through a change log on disk (core/undolog.h): a rebuild killed half
// way is given back by the next writer of stock or recount on any station
// before it moves or sums anything.
bool STKLOCBALVALID();
void register_stklocbal_functions();

}  // namespace tables

// The rates an item line takes from the batch master (GETRATES) and the
// unit rate at which a credit/debit-note line is valued (GETCDPRICE).
#pragma once

#include <cstddef>
#include <string>

#include "core/dbfserverfwd.h"
#include "platform/runtime/object.h"

namespace dbf {
class WorkArea;
}

// The batch table's fields GETRATES reads, found by name once for a run of
// look-ups in one open table and then read where the work area holds them
// (as get() reads them). Used only while the table keeps the same work area.
struct BatchRateFields {
    explicit BatchRateFields(DBFSERVER& batches);
    enum Field {
        PDCODE,
        BOXSIZE,
        MRP,
        EXPIRY,
        MFG,
        MFGCD,
        LOTNO,
        TPRICE,
        SPRICE,
        IPRICE,
        NPRICE,
        PPRICE,
        EXDUTY,
        TPR,
        LTI,
        COUNT
    };
    const DBFSERVER* table;
    dbf::WorkArea* area;
    size_t pos[COUNT] = {};  // 0: the table has no such field
    char type[COUNT] = {};
};

// What GETRATES reads and fills. The inputs come first; the values after
// them go in as the caller holds them and are changed only where the
// look-up reaches them.
struct ItemRates {
    // Inputs.
    std::string code, prev_code;
    rt::Value line_mrp;               // MRP of the line per unit, or NIL / empty
    rt::Value batch_no, prev_batch;   // NIL batch number: the product's last batch
    long batch_record = 0;            // the batch's record, when the caller found it by its key
    const BatchRateFields* fields = nullptr;  // the batch table's fields, when the caller found them
    rt::Value pfactor, prev_pfactor;  // purchase unit factor (NIL: 1) and the previous one (NIL: the new)
    rt::Value sfactor, prev_sfactor;  // the same for the sale side
    double scheme_base = 0, scheme_free = 0;
    bool net_of_free = false;
    std::string side = "S";
    double sale_margin = 0, trade_margin = 0, inst_margin = 0;
    // In and out.
    rt::Value pprice, mrp, tprice, sprice, iprice, nprice, expiry, mfg, lti, exduty, tpr, mfgcd, lotno;
};

// The rates of the line's batch (or of the batch it borrows from), per box
// or per unit of the line; both tables keep their order and record. TRUE.
bool GETRATES(DBFSERVER* product, DBFSERVER& batches, ItemRates& r);

// (note line, batch table, rate code := "C", less excise := FALSE,
// product table): the line's unit rate for the rate code; `amount` and
// `box` receive the line's amount at that rate and the divisor used. A
// batch table of another class than BATCH raises a runtime error.
double GETCDPRICE(DBFSERVER& line, DBFSERVER& batches, const rt::Value& rate_code, const rt::Value& less_excise,
                  rt::Value& amount, rt::Value& box, DBFSERVER* product);

// A quantity written as boxes.loose turned into decimal boxes (a unit size
// of NIL or 0 counts as 100, leaving it as written).
double DECCDQTY(const rt::Value& qty, const rt::Value& unit);

namespace tables {
// Registers GETRATES and GETCDPRICE by name (their results go back
// through the arguments passed by reference).
void register_batch_rate_functions();
}  // namespace tables

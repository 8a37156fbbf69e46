// Lot numbers (bar codes) of batches: the number a new batch gets from the
// company's block of numbers, the network-wide lock under which every new
// number is generated, written and committed (the lock file BHLOT.TMP in the
// company folder, held open exclusively), and BATCHRECORD, which writes one
// batch with its rates and gives a new batch its number.
//
// Calling order for a new number: CREATELOCK("BHLOT"), GENBHLOTNO, write the
// number into the batch row and commit it, DESTROYLOCK. The commit comes
// before the lock is dropped, so that the next generator on any station
// finds the number in the table.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/runtime/object.h"
#include "trade/labels/lotnumbers.names.h"

namespace labels {

// Thrown when the user gives up waiting for a lock ("Lock Faild"): the
// operation that asked for it unwinds without running any further step. The
// window event that started it catches it and carries on.
struct LockAbandoned : std::runtime_error {
    LockAbandoned() : std::runtime_error("lock abandoned") {}
};

// The upper bound (exclusive) of the lot-number block that starts at `first`.
double lot_block_bound(double first);

// The lock of CREATELOCK with the time of one round of tries given (10
// seconds for CREATELOCK): the handle, or throws LockAbandoned.
int create_lock(const std::string& name, double seconds);

// The lock of a run held for as long as the object lives.
class LotLock {
public:
    explicit LotLock(const std::string& name = "BHLOT");
    ~LotLock();
    LotLock(const LotLock&) = delete;
    LotLock& operator=(const LotLock&) = delete;

private:
    int handle_;
};

}  // namespace labels

// (lock name): the handle of the lock file held exclusively; waits, asks and
// throws labels::LockAbandoned as described above.
rt::Value CREATELOCK(const rt::Value& name);
// (handle): closes it; FALSE for the handles 0 and -1 and a failed close.
bool DESTROYLOCK(const rt::Value& handle);
// (batch table or NIL, given lot number): the given number when not empty,
// else the next number of the block. A given table must be a BATCH table;
// its order and record are given back.
double GENBHLOTNO(const rt::Value& batches, const rt::Value& given);

class BATCHRECORD : public rt::Object {
    RT_CLASS(BATCHRECORD)
    RT_IVAR(BATCHTBL, PD1MSTTBL, PURCHASEFLAG, MLOTNO, MPDCD, MBHNO, MLT, MLTRT, MMFGDATE, MSTOCKDATE, MEXPIRY, MMRP)
    RT_IVAR(MTPR, MPURRT, MPURRTINCTX, MWSALRT, MNETRT, MSALRT, MVATPERUNIT, MTRADERT, MEXDUTY)
    RT_METHOD(UPDATEDATA)
public:
    rt::Value BATCHTBL{};
    rt::Value PD1MSTTBL{};
    bool PURCHASEFLAG{false};
    double MLOTNO{0};
    std::string MPDCD{};
    std::string MBHNO{};
    std::string MLT{};
    double MLTRT{0};
    rt::Value MMFGDATE{};
    rt::Value MSTOCKDATE{};
    rt::Value MEXPIRY{};
    double MMRP{0};
    double MTPR{0};
    double MPURRT{0};
    bool MPURRTINCTX{false};
    double MWSALRT{0};
    double MNETRT{0};
    double MSALRT{0};
    double MVATPERUNIT{0};
    double MTRADERT{0};
    double MEXDUTY{0};

    // (use the given lot number): writes the batch, creating it when it is
    // not there; MLOTNO then holds its lot number. TRUE.
    bool UPDATEDATA(const rt::Value& use_given);
};

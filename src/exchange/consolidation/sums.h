// The head office's consolidated account and tax sums (ACSUM, TXSUM) as the
// account and tax consolidation keeps them: the unit its head-office
// operations write in, its tables opened, and the sums rewritten to the head
// office's own codes once the maps (ACCMAST, TAXMAST) say them.
#pragma once

#include <optional>
#include <string>

#include "core/dbfserverfwd.h"
#include "core/maintlock.h"
#include "core/undolog.h"
#include "platform/runtime/value.h"

namespace consolidation {

// The unit an operation of the head office writes in: the head-office
// run's log when it runs within one, else a unit of its own (the company's
// maintenance lock, then a log), committed by done(). Without done() its
// changes are given back.
class SumsUnit {
public:
    explicit SumsUnit(core::UndoLog* within);
    // "" when the unit can be written, else why not.
    std::string refusal() const;
    core::UndoLog& log() { return within_ ? *within_ : *own_; }
    // A write failed since the unit began (the error handler was told of
    // it and answered).
    bool failed() const;
    // Errors the handler was told of that were no write of the unit (a
    // branch file that would not open, which the run names as such).
    void excuse(unsigned long n) { excused_ += n; }
    void done();

private:
    core::UndoLog* within_;
    unsigned long errors_;
    unsigned long excused_ = 0;
    std::optional<core::MaintenanceLock> lock_;
    std::optional<core::UndoLog> own_;  // given back before the lock goes
};

// INIT(file, shared, read-only, driver, order, prefix, pre-init, open): a
// head-office table of the company folder, made when missing, in natural
// order unless another is given; null when it did not open.
rt::Ref<DBFSERVER> sums_table(rt::Symbol cls, bool shared, const rt::Value& order = rt::Value(int64_t{0}));

// The head office's ACSUM rows rewritten to the head office's account
// numbers, names and schedules of ACCMAST (found by the branch's own number
// and branch code, so a second run after the map changed rewrites them
// again; an account whose head-office number is still empty keeps the
// branch's), and the schedules' names from SCHMAST. TXSUM's tax codes
// rewritten to TAXMAST's head-office codes, found by the branch's own code.
// Each is whole or not at all: written in the unit of `within` (the
// head-office run's log), or in one of its own under the company's
// maintenance lock; a row another station holds, or a write that fails,
// gives the whole rewrite back. Each answers "" or what it could not do.
std::string UPDATEACSUM(core::UndoLog* within = nullptr);
std::string UPDATETXSUM(core::UndoLog* within = nullptr);

}  // namespace consolidation

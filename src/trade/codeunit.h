// The unit of a rewrite of codes over many tables (the tax-code changes
// and updates): the company's maintenance lock, then the undo log, every
// row the rewrite changes staged in the log; the rewrite stands whole or
// is given back whole, a stop anywhere (a kill, a full disk, a row another
// station holds) leaving every table as it was.
#pragma once

#include <string>

#include "core/maintrun.h"

namespace trade {

class CodeUnit {
public:
    explicit CodeUnit(const std::string& task);
    // The lock held and the log open; else FALSE, said over the main
    // window (the lock's refusal, or `what` with the reason).
    bool ready(const std::string& what) { return run_.ready(what); }
    core::UndoLog& log() { return run_.log(); }
    // A walk of the rewrite met a move it could not make.
    void walk_failed() { walked_ = false; }
    // A row the rewrite must change is held by another station.
    void row_held() { ++held_; }
    // The staged rows written and the unit committed: TRUE when every
    // write went through; else the rewrite is given back, `what` ("The tax
    // code SV1 was not changed") said with the reason, and FALSE.
    bool finish(const std::string& what);

private:
    core::MaintenanceRun run_;
    unsigned long errors_;
    bool walked_ = true;
    long held_ = 0;
};

}  // namespace trade

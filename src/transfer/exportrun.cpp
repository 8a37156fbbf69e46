/*
 * Keeps a per-thread stack of nested runs, linked through outer_; they must be destroyed innermost
 * first.
 */
#include "transfer/exportrun.h"

namespace transfer {

namespace {
thread_local ExportRun* current = nullptr;
}

ExportRun::ExportRun() : outer_(current) { current = this; }

ExportRun::~ExportRun() { current = outer_; }

void ExportRun::note_declined() {
    if (current) current->declined_ = true;
}

}  // namespace transfer

// Tests and benchmarks only: the disk made full, or the process killed, at
// a chosen write. The object library vrq_writefault, linked into a test or
// benchmark program, puts its own write, pwrite, writev, ftruncate and
// fallocate in front of the C library's for the whole program. They pass
// every call through unchanged until armed; once armed they count the
// writes to regular files under one folder (a company folder) and, at the
// n-th, either fail it and every later one with ENOSPC (a disk that stays
// full until disarm) or kill the process with SIGKILL before it writes (a
// kill -9 that lands exactly there), or stop it with SIGSTOP before it and
// every later write (for a trial that keeps the folder as a kill at each
// write would leave it, and sends SIGCONT), or call a function of the test
// before it and every later write (which may fork there and make the disk
// full for the child from that write on), or ask a function of the test
// before every write whether the disk is full now (a disk that fills and
// empties while several processes write to it: while it is full, only the
// writes that need no new block are made, as on a real disk). A child made by fork
// inherits the state; arm in the child to fault only its writes.
#pragma once

#include <string>

namespace writefault {

enum class Mode {
    Count,  // count only
    Full,   // the n-th write and every later one fail with ENOSPC (but a file cut shorter: it takes no block)
    Kill,   // SIGKILL at the n-th write, before it is made
    Stop,   // SIGSTOP before the n-th write and every later one; made once the process goes on
    Call,   // the function given to arm called before the n-th write and every later one, with the write's
            // count: TRUE makes the write, FALSE fails it and every later one with ENOSPC (as Full from there)
    Once,   // the n-th write fails with ENOSPC, every other one is made (a disk full for one write, room
            // made as soon as it failed, whoever hears of it)
    Gate,   // the function called before the n-th write and every later one: FALSE says the disk is full
            // just now, and the write goes as on a disk without a free block (made when it overwrites what
            // the file's blocks hold, short when it runs past them, else ENOSPC); the next write asks again
};

// Called by Mode::Call; the writes it makes itself pass uncounted.
using WriteCall = bool (*)(long write);

void arm(const std::string& folder, long nth, Mode mode, WriteCall call = nullptr);
void disarm();
// The writes under the folder since arm.
long writes();
// Whether a write was refused since arm.
bool refused();

}  // namespace writefault
